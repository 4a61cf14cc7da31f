/*
 * Prints the map, from the print command to a finished page on a printer or in a PDF. The print
 * window keeps a rendered preview image and draws the real page through the same overlay code,
 * piirraPaalle, with only the scale and some positions differing. Both drawings change the shared
 * view in g_State->KS and the global print flags for a while, and TNakymaTalteen puts them back.
 * Dialogs and progress go through the replaceable functions of saumat(). AsennaTulostus should run
 * before the first TulostaKomento, so that the print window picks up the shared settings dialog
 * and editor instead of making its own.
 */
#include "ui/print/vl_printFrm.h"

#include "platform/vl_tallennus.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include "ui_vl_printFrm.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_canvas.h"
#include "platform/vl_ini.h"
#include "platform/vl_paths.h"
#include "ui/view/vl_kartta.h"
#include "ui/print/vl_nimio.h"
#include "ui/print/vl_nimioeditFrm.h"
#include "ui/print/vl_print_apu.h"
#include "ui/print/vl_print_asetuksetFrm.h"
#include "ui/print/vl_print_tekstit.h"
#include "ui/dialogs/vl_startup.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QRadioButton>
#include <QBuffer>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

// These three own their windows, which are made without a parent; PuraTulostus deletes them and
// sets the pointers back to null.
Tvl_printForm *vl_printForm = nullptr;
Tvl_print_asetuksetForm *vl_print_asetuksetForm = nullptr;
Tvl_nimioeditForm *vl_nimioeditForm = nullptr;

namespace {

constexpr TPrintTekstiRivi kTekstit[] = {
    {"", TOminaisuus::Caption, u"Kartan tulostus", u"Skrivarens inställning"},
    {"Siirra", TOminaisuus::Caption, u"Siirto", u"Flytta"},
    {"SiirraKartta", TOminaisuus::Caption, u"Kartta", u"Karta"},
    {"SiirraNuoli", TOminaisuus::Caption, u"Pohj.nuoli", u"Nordpil"},
    {"AsetuksetButton", TOminaisuus::Caption, u"Asetukset", u"Inställningar"},
    {"TulostaButton", TOminaisuus::Caption, u"Tulosta", u"Skriv ut"},
    {"SuljeButton", TOminaisuus::Caption, u"Sulje", u"Stäng"},
    {"Maara", TOminaisuus::Hint, u"Siirron suuruuden määrittäminen", u"Storlek på förflyttning"},
    {"ylosButton", TOminaisuus::Hint, u"Siirretään karttaa ylöspäin (myös nuolinäppäimillä)",
     u"Flytta kartan uppåt (också med piltangenten)"},
    {"alasButton", TOminaisuus::Hint, u"Siirretään karttaa alaspäin (myös nuolinäppäimillä)",
     u"Flytta kartan neråt (också med piltangenten)"},
    {"vasemmalleButton", TOminaisuus::Hint, u"Siirretään karttaa vasemmallle  (myös nuolinäppäimillä)",
     u"Flytta kartan till vänster (också med piltangenten)"},
    {"OikealleButton", TOminaisuus::Hint, u"Siirretään karttaa oikealle (myös nuolinäppäimillä)",
     u"Flytta kartan till höger (också med piltangenten)"},
    {"pienennaButton", TOminaisuus::Hint, u"Pienennetään karttaa  (PageDown)", u"Förminska kartan (PageDown)"},
    {"suurennaButton", TOminaisuus::Hint, u"Suurennetaan karttaa (PageUp)", u"Förstora kartan (PageUp)"},
    {"AsetuksetButton", TOminaisuus::Hint, u"Tulostimen asetukset", u"Skrivarens inställning"},
    {"TulostaButton", TOminaisuus::Hint, u"Tulostaa kartan printterille", u"Skriv ut kartan till skrivaren"},
};

QString iniPolku()
{
    return g_State ? vl::localPath(LiitaPolku(g_State->VL3_DIR, QStringLiteral("VL3.INI"))) : QString();
}

// The printer's calibration as the settings hold it in memory (read once at start).
QString lueMittakaavajana(const QString &oletus)
{
    // The test is for null, not for empty: the default stands in for a setting that was never
    // given, while an empty stored text is returned as it is.
    return Asetus_Printeri_Mittakaavajana.isNull() ? oletus : Asetus_Printeri_Mittakaavajana;
}

int R(double v)
{
    // Far beyond any page: kept within the int range (NaN at 0).
    if (!(v == v))
        return 0;
    // Halves go to the even neighbour in the usual rounding mode: 2.5 gives 2 and 3.5 gives 4. The
    // clamp comes before the cast, because converting a double outside the int range is undefined.
    return int(std::nearbyint(std::clamp(v, -1e8, 1e8)));
}

bool oletusEdistyminen(int pct)
{
    // The QPointer turns null when the dialog is deleted, so the next job gets a new dialog that
    // does not remember an earlier cancel.
    static QPointer<QProgressDialog> d;
    if (pct < 0) {
        delete d.data();
        return true;
    }
    if (!d) {
        d = new QProgressDialog;
        d->setWindowTitle(Kieli_Ruotsi ? QStringLiteral("Skriv ut") : QStringLiteral("Tulosta"));
        d->setCancelButtonText(Kieli_Ruotsi ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
        d->setRange(0, 100);
        d->setMinimumDuration(500);
        d->setWindowModality(Qt::ApplicationModal);
        d->setAutoReset(false);
        d->setAutoClose(false);
    }
    // For a modal dialog setValue also processes events. That is how a click on the cancel button
    // gets through in the middle of drawing, so wasCanceled is read after it.
    d->setValue(pct);
    return !d->wasCanceled();
}

TTulostusSaumat oletusSaumat()
{
    TTulostusSaumat s;
    s.KirjoitinSaatavilla = [] {
        // A CUPS printer, or the PDF writer that Qt always has.
        QPrinter p;
        return p.isValid();
    };
    s.TulostusDialogi = [](QPrinter &p, QWidget *parent) {
        QPrintDialog d(&p, parent);
        return d.exec() == QDialog::Accepted;
    };
    s.SivuAsetukset = [](QPrinter &p, QWidget *parent) {
        QPageSetupDialog d(&p, parent);
        return d.exec() == QDialog::Accepted;
    };
    // The program's one dialog seam: a test script answers it, and it never blocks where no
    // window can be shown.
    s.FonttiDialogi = [](QFont &f, QWidget *parent) { return vl::ValitseFontti(f, parent); };
    s.Nayta = [](QDialog &d) { return vl::NaytaDialogi(d); };
    s.Edistyminen = oletusEdistyminen;
    return s;
}

// Built at the first use and handed out by reference, so a function replaced here is used from the
// next call on.
TTulostusSaumat &saumat()
{
    static TTulostusSaumat s = oletusSaumat();
    return s;
}

// The page canvas: counts the drawing calls, reports the progress now and then and, once the
// user cancels, draws nothing more.
class TTulostusCanvas : public TQtCanvas {
public:
    // arvio is the expected number of drawing calls; 0 or less turns off both the progress and the
    // cancelling. Each drawing override asks askel first and skips the drawing when it returns
    // false.
    TTulostusCanvas(QPaintDevice *d, int arvio) : TQtCanvas(d), m_arvio(arvio) {}
    bool Peruttu() const { return m_peruttu; }

protected:
    void doLine(QPoint a, QPoint b) override
    {
        if (askel())
            TQtCanvas::doLine(a, b);
    }
    void doPolyline(std::span<const QPoint> p) override
    {
        if (askel())
            TQtCanvas::doPolyline(p);
    }
    void doPolygon(std::span<const QPoint> p) override
    {
        if (askel())
            TQtCanvas::doPolygon(p);
    }
    void doPolygonFills(std::span<const QPoint> p, std::span<const TBrush> fills) override
    {
        if (askel())
            TQtCanvas::doPolygonFills(p, fills);
    }
    void doRectangle(int x1, int y1, int x2, int y2) override
    {
        if (askel())
            TQtCanvas::doRectangle(x1, y1, x2, y2);
    }
    void doEllipse(int x1, int y1, int x2, int y2) override
    {
        if (askel())
            TQtCanvas::doEllipse(x1, y1, x2, y2);
    }
    void doPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        if (askel())
            TQtCanvas::doPie(x1, y1, x2, y2, x3, y3, x4, y4);
    }
    void doFillRect(const QRect &r) override
    {
        if (askel())
            TQtCanvas::doFillRect(r);
    }
    void doTextOut(int x, int y, const QString &t) override
    {
        if (askel())
            TQtCanvas::doTextOut(x, y, t);
    }
    void doDrawImage(const QRect &r, const QImage &kuva, bool venyta) override
    {
        if (askel())
            TQtCanvas::doDrawImage(r, kuva, venyta);
    }

private:
    bool askel()
    {
        if (m_peruttu)
            return false;
        // Progress is reported at every 256th call. With an estimate of 1000, call 256 reports 25,
        // call 512 reports 51 and call 1024 would give 102 but is held at 99, since the estimate
        // may be exceeded.
        if (m_arvio <= 0 || ++m_n % kVali != 0)
            return true;
        const int pct = int(std::min<qint64>(99, m_n * 100 / m_arvio));
        // A false answer is remembered, so the present call and all later ones draw nothing. The
        // drawing code itself is not interrupted; it runs to its end and the job learns of the
        // cancel from Peruttu.
        if (saumat().Edistyminen && !saumat().Edistyminen(pct))
            m_peruttu = true;
        return !m_peruttu;
    }
    static constexpr qint64 kVali = 256;
    qint64 m_arvio;
    qint64 m_n = 0;
    bool m_peruttu = false;
};

// The drawing calls a map will take, roughly: each figure once in each pass.
int arvioKutsut()
{
    // Without layers the estimate is 0, which makes Tulosta_Tyo run without progress.
    if (!g_Tasot)
        return 0;
    qint64 n = 0;
    for (const auto &t : g_Tasot->TasoList)
        n += qint64(t->Kuviot.size());
    // The count is limited in 64 bits before it is narrowed to int. 500 figures give an estimate
    // of 1000 calls.
    return int(std::min<qint64>(INT_MAX / 4, 2 * n));
}

// Puts the view and the printing flags back however the page drawing ends.
struct TNakymaTalteen {
    // The first member is destroyed last, after the destructor body, so the view is already
    // restored when the pause ends.
    TNaytonPiirtoTauko tauko; // the screen's renders wait until the view is back
    long double zoom;
    int korkeus;
    long double minY;
    TNakymaTalteen()
    {
        // g_State and its KS must exist when this is made; both users check them first.
        const TKarttaState &ks = *g_State->KS;
        zoom = ks.WZoom;
        korkeus = ks.WkokoXY.y();
        minY = ks.WMinXYZ.Y;
    }
    ~TNakymaTalteen()
    {
        // The flags and line widths go back to fixed screen values, not to what they were at the
        // start, so these objects are not meant to be nested with different flags.
        YN_Tulostus = false;
        YN_Esikatselu = false;
        Viivaleveys = 1;
        Viivaleveys2 = 2;
        YN_Varit = true;
        if (g_State && g_State->KS) {
            TKarttaState &ks = *g_State->KS;
            ks.WZoom = zoom;
            ks.WkokoXY.setY(korkeus);
            ks.WMinXYZ.Y = minY;
        }
    }
};

} // namespace

void PdfAsetukset(QPrinter &P)
{
    // Other output formats are left alone, so this can be called before any job. It is repeated
    // after the print dialog, where the user may have switched the output to PDF.
    if (P.outputFormat() != QPrinter::PdfFormat)
        return;
    P.setResolution(Pdf_Resoluutio);
    // A file has no unprintable edge: the page is the whole sheet.
    P.setFullPage(true);
}

TTulostusSaumat &TulostusSaumat() { return saumat(); }
// Assigns into the same object, so references got earlier from TulostusSaumat stay valid and see
// the real dialogs again.
void ResetTulostusSaumat() { saumat() = oletusSaumat(); }

namespace {

// The settings dialog's share of printing: the dialogs of the seams as they are when used.
TAsetustenTulostus asetustenTulostus()
{
    TAsetustenTulostus t;
    t.FonttiDialogi = [](QFont &f, QWidget *w) { return TulostusSaumat().FonttiDialogi(f, w); };
    t.Nayta = [](QDialog &d) { return TulostusSaumat().Nayta(d); };
    t.TulostusDialogi = [](QPrinter &P, QWidget *w) { return TulostusSaumat().TulostusDialogi(P, w); };
    t.SivuAsetukset = [](QPrinter &P, QWidget *w) { return TulostusSaumat().SivuAsetukset(P, w); };
    t.Tulosta = [](QPrinter &P, const TSivunPiirto &piirra) {
        // The estimate of 0 means that a print started from the settings dialog shows no progress
        // and cannot be cancelled while it is drawn.
        PdfAsetukset(P);
        return Tulosta_Tyo(P, 0, piirra);
    };
    return t;
}

} // namespace

bool Tulosta_Tyo(QPrinter &P, int arvio, const TSivunPiirto &piirra)
{
    // The destructor runs on each way out of the function, the early returns included, so a
    // progress display is closed whatever happens to the job.
    struct Loppu {
        int arvio;
        ~Loppu()
        {
            if (arvio > 0 && saumat().Edistyminen)
                saumat().Edistyminen(-1);
        }
    } loppu{arvio};
    if (P.outputFormat() == QPrinter::PdfFormat) {
        const QString tied = P.outputFileName();
        if (tied.isEmpty())
            return false;
        // The page is made in memory and written by the checked writer, so a cancelled or failed
        // print leaves an earlier file as it was.
        QBuffer f;
        f.open(QIODevice::WriteOnly);
        bool ok = false;
        {
            // The inner block ends the canvas first and the PDF writer after it, both before the
            // buffer is read below. The document is complete only when painting on the writer has
            // ended.
            QPdfWriter pdf(&f);
            pdf.setResolution(P.resolution());
            pdf.setPageLayout(P.pageLayout());
            pdf.setCreator(QStringLiteral("Velmora Pro"));
            pdf.setTitle(P.docName());
            TTulostusCanvas C(&pdf, arvio);
            // Both tests are needed: after a cancel the canvas merely skips calls, so piirra can
            // still return true for a page that is half empty.
            ok = piirra(C, pdf.width(), pdf.height()) && !C.Peruttu();
            C.Flush();
        }
        if (!ok)
            return false;
        QString syy;
        if (!vl::KirjoitaTiedosto(tied, f.data(), &syy)) {
            VL_KirjoitusVirhe(tied, syy);
            return false;
        }
        return true;
    }
    TTulostusCanvas C(&P, arvio);
    // Here the drawing goes straight to the printer with no copy in memory to throw away, so a
    // dropped job is ended with abort.
    const bool ok = piirra(C, P.width(), P.height()) && !C.Peruttu();
    if (!ok)
        P.abort();
    C.Flush();
    return ok;
}

Tvl_printForm::Tvl_printForm(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvl_printForm>())
{
    ui->setupUi(this);
    Kehys = ui->Kehys;
    Kehys2 = ui->Kehys2;
    PrintView = ui->PrintView;
    Siirra = ui->Siirra;
    SiirraKartta = ui->SiirraKartta;
    SiirraNuoli = ui->SiirraNuoli;
    Maara = ui->Maara;
    ylosButton = ui->ylosButton;
    alasButton = ui->alasButton;
    vasemmalleButton = ui->vasemmalleButton;
    OikealleButton = ui->OikealleButton;
    suurennaButton = ui->suurennaButton;
    pienennaButton = ui->pienennaButton;
    AsetuksetButton = ui->AsetuksetButton;
    TulostaButton = ui->TulostaButton;
    SuljeButton = ui->SuljeButton;
    MittakaavaButton = ui->MittakaavaButton;

    // Asetukset and Editori are plain pointers that may refer to the shared windows or to this
    // window's own ones; ownership lies in the globals or in m_omaAsetukset and m_omaEditori, so
    // they must not be deleted through these pointers.
    Asetukset = vl_print_asetuksetForm;
    if (!Asetukset) {
        m_omaAsetukset = std::make_unique<Tvl_print_asetuksetForm>(nullptr, asetustenTulostus());
        Asetukset = m_omaAsetukset.get();
    }
    Editori = vl_nimioeditForm;
    if (!Editori) {
        m_omaEditori = std::make_unique<Tvl_nimioeditForm>();
        Editori = m_omaEditori.get();
    }
    // The settings dialog now points at a member of this window, and the destructor has to take
    // that pointer away again.
    Asetukset->Printer = &Printer;
    Asetukset->Editori = Editori;

    connect(ylosButton, &QPushButton::clicked, this, [this] { SiirraClick(0, -1); });
    connect(alasButton, &QPushButton::clicked, this, [this] { SiirraClick(0, 1); });
    connect(vasemmalleButton, &QPushButton::clicked, this, [this] { SiirraClick(-1, 0); });
    connect(OikealleButton, &QPushButton::clicked, this, [this] { SiirraClick(1, 0); });
    connect(suurennaButton, &QPushButton::clicked, this, &Tvl_printForm::suurennaClick);
    connect(pienennaButton, &QPushButton::clicked, this, &Tvl_printForm::pienennaClick);
    connect(AsetuksetButton, &QPushButton::clicked, this, &Tvl_printForm::AsetuksetButtonClick);
    connect(TulostaButton, &QPushButton::clicked, this, &Tvl_printForm::TulostaButtonClick);
    connect(SuljeButton, &QPushButton::clicked, this, &Tvl_printForm::SuljeButtonClick);
    FormCreate();
}

Tvl_printForm::~Tvl_printForm()
{
    // The comparison leaves the dialog alone if it has been given another printer since. It also
    // means that a shared settings dialog has to be alive when the print window is destroyed.
    if (Asetukset && Asetukset->Printer == &Printer)
        Asetukset->Printer = nullptr;
}

void Tvl_printForm::FormCreate()
{
    MittakaavaButton->hide();
    Printer.setPageOrientation(QPageLayout::Landscape);
    // Done before the first fitting below, because the resolution and the full page mode change
    // the page size that the preview is fitted to.
    PdfAsetukset(Printer);
    PohjNuoli = QPoint(30, 30);
    // The window sees the keys before its controls.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // A filter is held once per object, so installing it again does not make PrintView's events
    // arrive twice.
    PrintView->installEventFilter(this);
    if (g_State)
        Varmista_Malli_Nimio(g_State->VL3_DIR);
    Sovita_esikatselu();
}

void Tvl_printForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tvl_printForm::FormActivate()
{
    Aseta_Print_Tekstit(*this, kTekstit);
    // Each opening of the window may show the calibration reminder once more.
    m_muistutettu = false;
    // The fitting comes first, as PrintViewPaint takes the size of its image from PrintView.
    Sovita_esikatselu();
    PrintViewPaint();
}

void Tvl_printForm::SuljeButtonClick() { accept(); }

int Tvl_printForm::SivuLeveys() const { return Printer.width(); }
int Tvl_printForm::SivuKorkeus() const { return Printer.height(); }

void Tvl_printForm::Sovita_esikatselu()
{
    const QSize s = Esikatselun_koko(SivuLeveys(), SivuKorkeus(), x_PVW, y_PVH);
    // Each frame is two pixels wider and higher than what it holds: a preview of 500 x 350 gives
    // Kehys 502 x 352 and Kehys2 504 x 354.
    Kehys2->resize(s.width() + 4, s.height() + 4);
    Kehys->setGeometry(1, 1, s.width() + 2, s.height() + 2);
    PrintView->setGeometry(1, 1, s.width(), s.height());
}

Tvl_printForm::TKalibrointi Tvl_printForm::lueKalibrointi()
{
    TKalibrointi k;
    k.teksti = lueMittakaavajana(Oletus_Mittakaavajana);
    // A decimal comma is accepted: "42,5" is read as "42.5".
    k.teksti.replace(u',', u'.');
    k.luku = Lue_kalibrointi(k.teksti, k.c);
    // A calibration of zero would give no usable scale, so the default takes its place in both the
    // text and the number. A text that is not a number is kept, with luku false.
    if (k.luku && k.c == 0) {
        k.teksti = Oletus_Mittakaavajana;
        Lue_kalibrointi(k.teksti, k.c);
    }
    // Unmeasured is judged by the text being the default, so a value entered exactly like the
    // default also brings the reminder.
    k.muistutus = k.teksti.trimmed() == Oletus_Mittakaavajana;
    // A side effect of every reading: the box in the settings dialog follows the value in use.
    Asetukset->mkm_edit->setText(k.teksti);
    return k;
}

void Tvl_printForm::muistuta()
{
    // Once an opening, and never from inside a paint: the box comes from the event loop.
    if (m_muistutettu || m_muistutusJonossa)
        return;
    // Several previews may be drawn before the event loop runs; this flag keeps them to one queued
    // message. With this window as the timer's context, the call is dropped if the window is
    // destroyed first.
    m_muistutusJonossa = true;
    QTimer::singleShot(0, this, [this] {
        m_muistutusJonossa = false;
        if (m_muistutettu)
            return;
        // Set before the message is shown, so a preview drawn while it is up does not queue
        // another.
        m_muistutettu = true;
        Msg_Aseta_Mittakaavajana();
    });
}

// Draws what lies over the map: scale bar, north arrow, title block and title. q is target pixels
// per preview pixel (1 for the preview). pz is page pixels per metre even when the preview is
// drawn, so that the preview shows the scale number of the printed page.
void Tvl_printForm::piirraPaalle(TCanvas &C, int W, int H, double q, bool paperilla, long double pz, int tiedostonDpi)
{
    Tvl_print_asetuksetForm &A = *Asetukset;
    TKalibrointi k = lueKalibrointi();
    if (paperilla && tiedostonDpi > 0) {
        // At 600 dpi, 1000 pixels are 25400 / 600, about 42.33 mm. This replaces the stored
        // calibration for the drawing, whether or not that could be read.
        k.c = 25400.0L / tiedostonDpi;
        k.luku = true;
        k.muistutus = false;
    }
    long double N = 0;
    const bool onN = k.luku && Mittakaava_N(k.c, pz, N);
    // Starts from a default pen, so the frame pen of PiirraSivu, which may be 5 pixels wide, does
    // not carry over to the overlays.
    C.Pen = TPen{};
    C.Font = TFont{QStringLiteral("System"), paperilla ? 10 : 8, 0, clBlack};
    C.SetBkMode(bkTransparent);
    // The scale text is worked out even with the scale bar switched off, because the title block
    // below is given it too.
    if (paperilla) {
        if (!onN)
            N = 2000;
        mittakaava_text = Mittakaava_teksti(N);
    } else {
        mittakaava_text = onN ? Mittakaava_teksti(N) : QString();
    }
    if (A.MK_Check->isChecked()) {
        if (k.muistutus && !paperilla)
            muistuta();
        if (paperilla) {
            const TJana j = Tulostusjana(N);
            // The bar's length in pixels: at 2.5 pixels per metre a bar of 100 metres is 250
            // pixels and runs from x 200 to x 450.
            const int s = R(double(pz * j.metrit));
            // The distance of the bar's text from the bottom edge: on a page 3000 pixels high it
            // is drawn at y 2840, on one of 3001 at y 2801.
            const int r = H < 3001 ? 160 : 200;
            C.MoveTo(200, H - 100);
            C.LineTo(200, H - 120);
            C.LineTo(200, H - 110);
            C.LineTo(200 + s, H - 110);
            C.LineTo(200 + s, H - 120);
            C.LineTo(200 + s, H - 100);
            C.TextOut(230, H - 100, QStringLiteral("1:") + mittakaava_text);
            C.TextOut(230, H - r, j.teksti);
        } else {
            // The bar is measured with the preview's own zoom, since pz counts page pixels and
            // would make it too long here.
            const long double z = g_State->KS->WZoom;
            const TJana j = Esikatselujana(z);
            const int s = R(double(z * j.metrit));
            C.TextOut(60, H - 23, QStringLiteral("1:") + mittakaava_text);
            C.TextOut(60, H - 42, j.teksti);
            C.MoveTo(50, H - 25);
            C.LineTo(50 + s, H - 25);
            C.MoveTo(50, H - 20);
            C.LineTo(50, H - 30);
            C.MoveTo(50 + s, H - 20);
            C.LineTo(50 + s, H - 30);
        }
    }
    if (A.PohjoisNuoliCheck->isChecked())
        Piirra_pohjoisnuoli(C, PohjNuoli, q, paperilla);

    QStringList rivit;
    // A title block file that cannot be read simply leaves the block out; the rest is still drawn.
    if (g_State && Lue_rivit(Nimio_Tiedosto(g_State->VL3_DIR, Asetus_Nimio), rivit)) {
        const TNimioTiedot t{A.kunta->text(), A.tila->text(), A.pa->text(), A.aika->text(), mittakaava_text};
        Piirra_nimio(W, H, C, q, rivit, t);
    }
    if (A.OtsikkoCheck->isChecked() && g_State) {
        C.Font = TFont::fromQFont(g_State->Print_Otsikko_Font);
        C.SetBkMode(bkTransparent);
        // On paper the place follows the page size: with q 10 the title starts at (300, 100),
        // which matches about (30, 10) in the preview.
        if (paperilla)
            C.TextOut(R(30 * q), R(10 * q), QStringLiteral(" ") + A.OtsikkoEdit->text());
        else
            C.TextOut(30, 11, A.OtsikkoEdit->text());
    }
}

void Tvl_printForm::PrintViewPaint()
{
    const QSize s = PrintView->size();
    // The size is kept at 1 x 1 or more, so there is an image to paint on even when the box has no
    // area.
    m_kuva = TQtCanvas::MakeImage(std::max(1, s.width()), std::max(1, s.height()));
    if (g_State && g_State->KS) {
        TQtCanvas C(&m_kuva);
        {
            // The block ends before the overlays are drawn, so the map's view height and the
            // preview flag are back by then.
            TNakymaTalteen talteen;
            g_State->KS->WkokoXY.setY(s.height());
            YN_Esikatselu = true;
            KarttaTasot().Draw(C);
        }
        // The zoom the page will have: 0.5 pixels per metre in a preview 500 wide becomes 5 on a
        // page 5000 wide.
        const long double pz = g_State->KS->WZoom * SivuLeveys() / std::max(1, s.width());
        piirraPaalle(C, s.width(), s.height(), 1.0, false, pz);
        C.Flush();
    }
    // Only asks for a repaint; eventFilter then copies the finished image to the box.
    PrintView->update();
    Maara->setFocus();
}

bool Tvl_printForm::PiirraSivu(TCanvas &C, int PW, int PH, int tiedostonDpi)
{
    if (!g_State || !g_State->KS)
        return false;
    Tvl_print_asetuksetForm &A = *Asetukset;
    // The same map section has to fill the page as fills the preview, so the zoom grows with the
    // width: a page of 5000 pixels over a preview of 500 gives q 10. PrintView must therefore be
    // fitted to the printer's current page before this runs.
    const double q = double(PW) / std::max(1, PrintView->width());
    // Made before the first change below. From here on every return gives the screen its zoom,
    // height and flags back.
    TNakymaTalteen talteen;
    TKarttaState &ks = *g_State->KS;
    const long double pz = talteen.zoom * q;
    ks.WZoom = pz;
    ks.WkokoXY.setY(PH);
    YN_Tulostus = true;
    // Colours stay on only when ei_laser_check is ticked.
    if (!A.ei_laser_check->isChecked())
        YN_Varit = false;
    const bool leveat = A.leveaviiva_print_check->isChecked();
    if (leveat) {
        Viivaleveys = 5;
        Viivaleveys2 = 10;
    }
    KarttaTasot().Draw(C);
    // The wide lines and the colour setting apply to the map layers only and are undone before the
    // frame and overlays. The page zoom and YN_Tulostus stay in force until the function returns.
    Viivaleveys = 1;
    Viivaleveys2 = 2;
    YN_Varit = true;

    C.Pen = TPen{clBlack, leveat ? 5 : 1, psSolid, pmCopy};
    C.MoveTo(1, 1);
    C.LineTo(1, PH - 2);
    C.LineTo(PW - 2, PH - 2);
    C.LineTo(PW - 2, 1);
    C.LineTo(1, 1);
    piirraPaalle(C, PW, PH, q, true, pz, tiedostonDpi);
    return true;
}

void Tvl_printForm::TulostaButtonClick()
{
    if (!g_State || !g_State->KS)
        return;
    if (!saumat().TulostusDialogi(Printer, this))
        return;
    // The dialog may have changed the printer, the paper or the output format, so the PDF settings
    // and the preview's shape are renewed before anything is measured from them.
    PdfAsetukset(Printer);
    Sovita_esikatselu();
    const bool tiedostoon = Printer.outputFormat() == QPrinter::PdfFormat && !Printer.outputFileName().isEmpty();
    // Read after PdfAsetukset, which sets the resolution. 0 stands for a physical printer and
    // makes piirraPaalle use the stored calibration.
    const int tiedostonDpi = tiedostoon ? Printer.resolution() : 0;
    // A physical printer's scale rests on its calibration: every print with the scale on is
    // reminded while it is unmeasured.
    if (tiedostonDpi == 0 && Asetukset->MK_Check->isChecked() && lueKalibrointi().muistutus)
        Msg_Aseta_Mittakaavajana();
    // The title also becomes the title of the PDF document, as Tulosta_Tyo reads it from the
    // printer.
    Printer.setDocName(Asetukset->OtsikkoEdit->text());
    Tulosta_Tyo(Printer, arvioKutsut(),
                [this, tiedostonDpi](TCanvas &C, int PW, int PH) { return PiirraSivu(C, PW, PH, tiedostonDpi); });
    // Runs after a failed or cancelled job as well, because the fitting above may have changed the
    // size of the preview box.
    PrintViewPaint();
}

void Tvl_printForm::AsetuksetButtonClick()
{
    Tvl_print_asetuksetForm &A = *Asetukset;
    const double q = double(SivuLeveys()) / std::max(1, PrintView->width());
    const QString t = lueMittakaavajana(Oletus_Mittakaavajana);
    A.mkm_edit->setText(t);
    // Kept to see at closing whether the user changed the calibration. JanaTulostettu is cleared
    // for the same test, which lets an unchanged value be stored after a test print.
    A.LadattuMittakaavajana = t;
    A.JanaTulostettu = false;
    long double c = 0;
    if (g_State && g_State->KS && Lue_kalibrointi(t, c)) {
        long double N = 0;
        // Shows the scale the page would have at the present zoom, or "?" when none can be worked
        // out.
        A.MK_edit->setText(Mittakaava_N(c, g_State->KS->WZoom * q, N) ? Mittakaava_teksti(N) : QStringLiteral("?"));
    }
    if (saumat().Nayta(A) == QDialog::Accepted) {
        const QString m = A.mkm_edit->text();
        // Only a calibration the user gave (or measured on a test print) is stored.
        if (!m.isEmpty() && (m != A.LadattuMittakaavajana || A.JanaTulostettu)) {
            TIniFile ini(iniPolku());
            ini.WriteString(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"), m);
            // The copy in memory is updated together with the file, since lueMittakaavajana reads
            // the memory and not the file.
            Asetus_Printeri_Mittakaavajana = m;
            Kirjoita_Asetustiedosto(ini);
        }
        long double N = 0, z = 0;
        const double q2 = double(SivuLeveys()) / std::max(1, PrintView->width());
        // The zoom changes only when the scale and the calibration can both be read and
        // Zoom_mittakaavasta accepts them; otherwise the map stays as it is.
        if (g_State && !A.MK_edit->text().isEmpty() && Lue_kalibrointi(A.MK_edit->text(), N) &&
            Lue_kalibrointi(m, c) && Zoom_mittakaavasta(N, c, q2, z))
            g_State->Zoom_mk(z);
    }
    // Done after a cancel too: the dialog works directly on this window's Printer, whose page may
    // have changed before it was closed.
    Sovita_esikatselu();
    PrintViewPaint();
}

void Tvl_printForm::SiirraClick(int dx, int dy)
{
    const int maara = Maara->value();
    // The arrow's place is held in preview pixels, so the step is used as it is, with no zoom in
    // it.
    if (SiirraNuoli->isChecked()) {
        PohjNuoli += QPoint(dx * maara, dy * maara);
    } else if (g_State && g_State->KS) {
        TState &S = *g_State;
        // The step is Maara preview pixels; whole metres as the pan calls take them, and the
        // exact fraction where that would round to nothing.
        const long double m = maara / S.KS->WZoom;
        const long double r = std::nearbyint(m);
        // 20 pixels at a zoom of 0.5 are 40 metres and go to a pan call. At a zoom of 100 they are
        // 0.2 metres, which rounds to 0 and takes the exact branch below. A zoom of 0 gives an
        // infinite step, and neither branch moves anything.
        if (r >= 1 && r <= INT_MAX) {
            const int v = int(r);
            if (dy < 0)
                S.Pan_A(v);
            else if (dy > 0)
                S.Pan_Y(v);
            else if (dx < 0)
                S.Pan_O(v);
            else if (dx > 0)
                S.Pan_V(v);
        } else if (std::isfinite(m)) {
            S.arvot_talteen();
            // The map follows the button, so the view's corner goes the opposite way: up lowers Y,
            // and left raises X.
            S.KS->WMinXYZ.Y += dy < 0 ? -m : dy > 0 ? m : 0;
            S.KS->WMinXYZ.X += dx < 0 ? m : dx > 0 ? -m : 0;
        }
    }
    PrintViewPaint();
}

void Tvl_printForm::suurennaClick()
{
    if (g_State)
        g_State->Zoom_I(Maara->value());
    PrintViewPaint();
}

void Tvl_printForm::pienennaClick()
{
    if (g_State)
        g_State->Zoom_P(Maara->value());
    PrintViewPaint();
}

bool Tvl_printForm::KeyDown(int key)
{
    // The arrow keys are consumed here although PrintViewPaint leaves the focus on Maara, so they
    // move the map or the arrow and not the slider.
    switch (key) {
    case Qt::Key_Up: SiirraClick(0, -1); return true;
    case Qt::Key_Down: SiirraClick(0, 1); return true;
    case Qt::Key_Left: SiirraClick(-1, 0); return true;
    case Qt::Key_Right: SiirraClick(1, 0); return true;
    case Qt::Key_PageUp:
        // The key passes 0 where the button passes the value of Maara, so the slider does not set
        // the step of the keys.
        if (g_State)
            g_State->Zoom_I(0);
        PrintViewPaint();
        return true;
    case Qt::Key_PageDown:
        if (g_State)
            g_State->Zoom_P(0);
        PrintViewPaint();
        return true;
    default: return false;
    }
}

bool Tvl_printForm::eventFilter(QObject *o, QEvent *e)
{
    if (o == PrintView && e->type() == QEvent::Paint) {
        // A paint just copies the image made earlier and draws no map, so uncovering the window is
        // cheap. Returning true keeps PrintView's own painting from running.
        QPainter p(PrintView);
        p.drawImage(0, 0, m_kuva);
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Keys with Ctrl or Alt are passed on, so such combinations neither move nor zoom the map.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QDialog::eventFilter(o, e);
        if (KeyDown(k->key()))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void TulostaKomento(QWidget *parent)
{
    static bool kaynnissa = false;
    // The window is shown modally with events still running, so the command can be triggered again
    // while it is open; the repeat is ignored.
    if (kaynnissa)
        return;
    kaynnissa = true;
    KarttaIkkuna().ResetToolButton();
    if (!saumat().KirjoitinSaatavilla || !saumat().KirjoitinSaatavilla()) {
        Msg_Ei_Kirjoitinta();
    } else {
        if (!vl_printForm)
            vl_printForm = new Tvl_printForm();
        (void)parent;
        // The window is kept after closing, so the printer setup and the arrow's place are the
        // same at the next opening.
        saumat().Nayta(*vl_printForm);
        KarttaIkkuna().Invalidate();
    }
    kaynnissa = false;
}

void PuraTulostus()
{
    // The print window goes first, because its destructor still reads the settings dialog. Null
    // pointers are harmless to delete, so this can be called when nothing was made or more than
    // once.
    delete vl_printForm;
    vl_printForm = nullptr;
    delete vl_print_asetuksetForm;
    vl_print_asetuksetForm = nullptr;
    delete vl_nimioeditForm;
    vl_nimioeditForm = nullptr;
}

void AsennaTulostus(QWidget &w)
{
    if (!vl_nimioeditForm)
        vl_nimioeditForm = new Tvl_nimioeditForm();
    if (!vl_print_asetuksetForm) {
        vl_print_asetuksetForm = new Tvl_print_asetuksetForm(nullptr, asetustenTulostus());
        vl_print_asetuksetForm->Editori = vl_nimioeditForm;
    }
    QWidget *ikkuna = &w;
    auto komento = [ikkuna] { TulostaKomento(ikkuna); };
    QList<QAction *> toiminnot;
    for (const char *n : {"mmi_tulosta", "Tulosta"}) {
        QAction *a = w.findChild<QAction *>(QString::fromLatin1(n));
        // Names that are not found are skipped, so a window with just some of these actions and
        // buttons is connected as far as it goes.
        if (a && !toiminnot.contains(a)) {
            toiminnot << a;
            QObject::connect(a, &QAction::triggered, &w, komento);
        }
    }
    for (const char *n : {"TulostaButton", "Tulosta2Button"}) {
        auto *b = w.findChild<QAbstractButton *>(QString::fromLatin1(n));
        if (!b)
            continue;
        // A button that stands for a connected action already runs the command through it.
        if (auto *tb = qobject_cast<QToolButton *>(b); tb && toiminnot.contains(tb->defaultAction()))
            continue;
        QObject::connect(b, &QAbstractButton::clicked, &w, komento);
    }
    // The print windows have no parent to delete them, so their life is tied here to that of the
    // main window.
    QObject::connect(&w, &QObject::destroyed, [] { PuraTulostus(); });
}
