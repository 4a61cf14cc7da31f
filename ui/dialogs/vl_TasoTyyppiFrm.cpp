/*
 * Edits the settings of a map layer, one tab page per kind of layer. A call to one of the
 * _asetukset methods picks the visible pages and proposes a name, the user edits, and Sovella
 * writes the current page's fields to the layer. The current page is the shared state that
 * OKBtnClick, Sovella and the name builders branch on. ET and YN_uusi_taso are set before the
 * _asetukset call, since the page setup and the captions depend on the flag. Moving a layer and
 * fetching pictures or map tiles also start here.
 */
#include "ui/dialogs/vl_TasoTyyppiFrm.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_tiilet.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_kielitekstit.h"
#include "ui/dialogs/vl_kuvaMK_form.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>
#include <QSignalBlocker>

#include <cmath>

// Today's date is asked through a replaceable function, so that a fixed day can be put in its
// place.
std::function<QDate()> Tvl_TasoTyyppiForm::Tanaan = [] { return QDate::currentDate(); };

namespace {

// nimi is the object name of a widget in the form, held as plain text. The compiler does not
// notice when a widget is renamed there, so the row has to be changed with it.
struct TKuvateksti {
    const char *nimi;
    TOminaisuus ominaisuus;
    const char16_t *fi;
    const char16_t *sv;
};

const TKuvateksti Kuvatekstit[] = {
    {"cbLukossa", TOminaisuus::Caption, u"Taso lukittu", u"Nivån låst"},
    {"Kasvulohkotaso", TOminaisuus::Caption, u"Kasvulohko", u"Odlingsskiftenivå"},
    {"CancelBtn", TOminaisuus::Caption, u"Peruuta", u"Ångra"},
    {"TutkimusNumeroLabel", TOminaisuus::Caption, u"Tutkimusnumero:", u"Undersökningsnummer:"},
    {"VuosiLabel", TOminaisuus::Caption, u"Vuosi", u"År"},
    {"KuukausiLabel", TOminaisuus::Caption, u"Kuukausi", u"Månad"},
    {"TTyyppiYleinen", TOminaisuus::Caption, u"Tason tyyppi :     Yleinen", u"Nivåns typ : Allmän"},
    {"TTyyppiKL", TOminaisuus::Caption, u"Tason tyyppi :     Kasvulohkot", u"Nivåns typ :       Odlingsskifte"},
    {"TTyyppiPL", TOminaisuus::Caption, u"Tason tyyppi :     Peruslohkot", u"Nivåns typ :       Basskifte"},
    {"TTyyppiVilj", TOminaisuus::Caption, u"Tason tyyppi :     Viljavuus", u"Nivåns typ :       Analysresultat"},
    {"TTyyppiKuva", TOminaisuus::Caption, u"Tason tyyppi :     Kuva", u"Nivåns typ :       Figur"},
    {"TNimi1", TOminaisuus::Caption, u"Tason nimi :", u"Nivåns namn :"},
    {"TNimi2", TOminaisuus::Caption, u"Tason nimi :", u"Nivåns namn :"},
    {"TNimi3", TOminaisuus::Caption, u"Tason nimi :", u"Nivåns namn :"},
    {"TNimi4", TOminaisuus::Caption, u"Tason nimi :", u"Nivåns namn :"},
    {"TNimi5", TOminaisuus::Caption, u"Tason nimi :", u"Nivåns namn :"},
    {"TasoNimiLabel", TOminaisuus::Caption, u"Tason nimi :", u"Nivåns namn :"},
    {"TSText1", TOminaisuus::Caption, u"Yleistä tasoa käytetään karttatiedon, kuten teiden, ojien yms esittämiseen.",
     u"På den allmänna nivån används kartdata, för att visa vägar, diken osv."},
    {"TSText2", TOminaisuus::Caption, u"Peruslohkotaso sisältää peruslohkot.", u"Basskiftesnivån innehåller basskiftena."},
    {"KuvanSijainti", TOminaisuus::Caption, u" Kuvan sijainti ", u" Figurens placering "},
    {"JPEGasetukset", TOminaisuus::Caption, u" JPEG tiedoston asetukset  ", u" Inställningar för JPEG filen "},
    {"yr", TOminaisuus::Caption, u"yläreuna", u"övre kant"},
    {"ar", TOminaisuus::Caption, u"alareuna", u"nedre kant"},
    {"vr", TOminaisuus::Caption, u"vasen reuna", u"vänster kant"},
    {"o_r", TOminaisuus::Caption, u"oikea reuna", u"höger kant"},
    {"Tark", TOminaisuus::Caption, u"Tarkkuus", u"Noggranhet"},
    {"VariM", TOminaisuus::Caption, u"Värimäärä", u"Färgmängd"},
    {"VariT", TOminaisuus::Caption, u"Väritila", u"Färgplats"},
    {"Opt", TOminaisuus::Caption, u"Optimointi", u"Optimering"},
    {"HaeKuva", TOminaisuus::Caption, u"Hae kuva", u"Hämta figur"},
    {"NaytaKuva", TOminaisuus::Caption, u"Näytä kuva", u"Visa figur"},
    {"Sulje", TOminaisuus::Caption, u"Sulje", u"Stäng"},
    {"KuvaTied", TOminaisuus::Caption, u"Kuvatiedosto :", u"Figurfil:"},
    {"ST1", TOminaisuus::Caption, u"Siirretään karttatasoa ja kaikkia sillä olevia kuvioita.",
     u"Flyttning av kartnivå och alla figurer som finns på den."},
    {"ST2", TOminaisuus::Caption, u"X määrittää paikan pystysuunnassa,  Y vaakasuunnassa.", u"X anger platsen vertikalt, y horisontalt"},
    {"ST3", TOminaisuus::Caption, u"Anna jonkin pisteen vanha ja uusi paikka.", u"Genom att ange en punkts gamla och nya koordinater"},
    {"ST4", TOminaisuus::Caption, u"Koko taso siirtyy vastaavasti.", u"förflyttas hela nivån i motsvarande grad."},
    {"XY_muutos", TOminaisuus::Caption, u" X:n ja Y:n arvojen muutos ", u" Ändring av X: och Y: värden "},
    {"VanhaUusiXY", TOminaisuus::Caption, u" Vanha X/Y -> uusi X/Y ", u" Gammal X/Y -> ny X/Y "},
    {"vx", TOminaisuus::Caption, u"Vanha X:", u"Gammal X:"},
    {"vy", TOminaisuus::Caption, u"Vanha Y:", u"Gammal Y:"},
    {"ux", TOminaisuus::Caption, u"Uusi X:", u"Ny X:"},
    {"uy", TOminaisuus::Caption, u"Uusi Y:", u"Ny Y:"},
    {"Siirra1", TOminaisuus::Caption, u"Siirrä", u"Flytta"},
    {"siirra2", TOminaisuus::Caption, u"Siirrä", u"Flytta"},
    {"XarvoMuutos", TOminaisuus::Caption, u"X:n arvon muutos :", u"Ändring av X: värde :"},
    {"YarvoMuutos", TOminaisuus::Caption, u"Y:n arvon muutos :", u"Ändring av Y: värde :"},
};

// Gives the Finnish text whenever Swedish is not on, also when neither language flag is set.
// Aktivoi therefore tests the flags before it replaces the form's captions, while layer names and
// messages come out in Finnish in that case.
QString t(const char16_t *fi, const char16_t *sv) { return QString::fromUtf16(Kieli_Ruotsi ? sv : fi); }

QString kokonaisena(long double v) { return vl::formatFixed(v, 0); }

// A picture's pixel size from its header (JPEG) or the image reader (BMP); false when unreadable.
bool kuvanKoko(const QString &polku, int &leveys, int &korkeus)
{
    QFile f(polku);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The first 1 << 20 = 1048576 bytes are enough to look for the JPEG size without reading a
    // large picture whole. The content decides here, not the file name; what does not read as JPEG
    // is tried as BMP, which loads the entire picture.
    const QByteArray alku = f.read(1 << 20);
    if (vl::ReadJpegSize(alku, leveys, korkeus))
        return true;
    const QImage kuva(polku, "BMP");
    if (kuva.isNull())
        return false;
    leveys = kuva.width();
    korkeus = kuva.height();
    return true;
}

// Judges by the name's ending alone and in any letter case, so "kartta.Jpeg" counts as JPEG.
bool onJpeg(const QString &nimi)
{
    const QString u = UpperCaseNordic(nimi);
    return u.endsWith(QLatin1String(".JPG")) || u.endsWith(QLatin1String(".JPEG"));
}

} // namespace

Tvl_TasoTyyppiForm::Tvl_TasoTyyppiForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    for (QComboBox *c : {Scale, PixelFormat, Colorspace, Performance})
        c->setCurrentIndex(0);
    KarttaTiedosto->clear();
    // Shown only while the picture preview is open, in place of OK and cancel.
    Sulje->hide();
    Page->setTabVisible(Page->indexOf(Kaanto), false);
    SiirtoPage->setTabVisible(SiirtoPage->indexOf(SiirtoPiilo), false);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Sulje, &QPushButton::clicked, this, [this] { SuljeClick(); });
    connect(HaeKuva, &QPushButton::clicked, this, [this] { HaeKuvaClick(); });
    connect(NaytaKuva, &QPushButton::clicked, this, [this] { NaytaKuvaClick(); });
    connect(Siirra1, &QPushButton::clicked, this, [this] { Siirra(false); });
    connect(siirra2, &QPushButton::clicked, this, [this] { Siirra(true); });
    connect(WMS_Btn, &QPushButton::clicked, this, [this] { Nayta_WMS_Ikkuna(this, this); });
    // The move page opens at the change of X and Y each time, whichever of its inner pages was
    // used last.
    connect(Page, &QTabWidget::currentChanged, this, [this] {
        if (Page->currentWidget() == Siirto)
            SiirtoPage->setCurrentWidget(XY_muutos);
    });
    // These signals rebuild the proposed layer name as the user types. They also fire while fields
    // are filled by the program, so the handlers first check that their own page is the current
    // one.
    connect(vuosi, &QComboBox::currentTextChanged, this, [this] { kasvuNimi(); });
    connect(vnumero, &QLineEdit::textChanged, this, [this] { Set_viljavuus_tason_nimi(); });
    connect(vvuosi, &QComboBox::currentTextChanged, this, [this] { Set_viljavuus_tason_nimi(); });
    connect(vkuukausi, &QComboBox::currentIndexChanged, this, [this] { Set_viljavuus_tason_nimi(); });
    connect(vPaiva, &QDateEdit::dateChanged, this, [this] { Set_viljavuus_tason_nimi(); });
    // clicked is used because Laske_WMS_alue sets the radio buttons itself: setChecked emits
    // toggled but not clicked, so the calculation does not start itself again.
    connect(RadioButtonKokoAlue, &QRadioButton::clicked, this, [this] { Laske_WMS_alue(false); });
    connect(RadioButtonKokoAlue2, &QRadioButton::clicked, this, [this] { Laske_WMS_alue(false); });
    connect(RadioButtonNayttoAlue, &QRadioButton::clicked, this, [this] { Laske_WMS_alue(true); });
    connect(RadioButtonNayttoAlue2, &QRadioButton::clicked, this, [this] { Laske_WMS_alue(true); });
}

void Tvl_TasoTyyppiForm::showEvent(QShowEvent *e)
{
    // Runs after the caller's _asetukset call, so what it sets here replaces values given earlier.
    Aktivoi();
    QDialog::showEvent(e);
}

void Tvl_TasoTyyppiForm::Aktivoi()
{
    if (Kieli_Suomi || Kieli_Ruotsi) {
        setWindowTitle(t(u"Tason asetukset", u"Nivåns inställningar"));
        for (const TKuvateksti &k : Kuvatekstit)
            AsetaTeksti(this, QString::fromLatin1(k.nimi), k.ominaisuus, -1, t(k.fi, k.sv));
        const int ci = Colorspace->currentIndex(), pi = Performance->currentIndex();
        Colorspace->setItemText(0, t(u"Värikuva", u"Färgbild"));
        Colorspace->setItemText(1, t(u"Harmaasävy", u"Grå nyans"));
        Performance->setItemText(0, t(u"Laatu", u"Kvalitet"));
        Performance->setItemText(1, t(u"Nopeus", u"Snabbhet"));
        Colorspace->setCurrentIndex(ci);
        Performance->setCurrentIndex(pi);
        struct {
            QWidget *sivu;
            const char16_t *fi, *sv;
        } const uudet[] = {{Kasvulohko, u"Kasvulohko", u"Odlingsskifte"}, {Peruslohko, u"Peruslohko", u"Basskifte"},
                           {Viljavuus, u"Viljavuus", u"Analys"},          {Rasteri, u"Kuva", u"Figur"},
                           {Muu, u"Yleinen", u"Allmän"},                  {Metsareuna, u"Ominaisuudet", u"Egenskaper"},
                           {Metsakuvio, u"Ominaisuudet", u"Egenskaper"}};
        // For a new layer the tab names the kind of layer; for an existing one it reads as
        // properties.
        for (const auto &u : uudet)
            Page->setTabText(Page->indexOf(u.sivu), YN_uusi_taso ? t(u.fi, u.sv) : t(u"Ominaisuudet", u"Egenskaper"));
        Page->setTabText(Page->indexOf(Siirto), t(u"Siirto", u"Flyttning"));
    }
    // Offsets of an earlier showing must not remain, or Siirra would apply them to the layer
    // again.
    for (QLineEdit *e : {MuutosX, MuutosY, VanhaX, VanhaY, UusiX, UusiY})
        e->clear();
    // For a new layer the analysis fields start from today, over anything filled in before. The
    // date goes in last: the year and month signals move the old day of vPaiva to the new month,
    // and setDate then puts the whole date right.
    if (YN_uusi_taso) {
        const QDate d = Tanaan();
        vnumero->clear();
        vvuosi->setCurrentText(QString::number(d.year()));
        vkuukausi->setCurrentIndex(d.month() - 1);
        vPaiva->setDate(d);
    }
    WMS_Btn->setVisible(Asetus_WMS);
}

// Pages of the kind shown before must go, because Siirra decides what to move by which pages are
// visible.
void Tvl_TasoTyyppiForm::Piilota_sivut()
{
    for (int i = 0; i < Page->count(); ++i)
        Page->setTabVisible(i, false);
}

// aktiivinen should be one of sivut: it becomes the current page, by which OKBtnClick and Sovella
// choose their work. The name is written over whatever the field held, so a caller with a name of
// its own sets it after this.
void Tvl_TasoTyyppiForm::nayta(std::initializer_list<QWidget *> sivut, QWidget *aktiivinen, const QString &nimi)
{
    Piilota_sivut();
    for (QWidget *s : sivut)
        Page->setTabVisible(Page->indexOf(s), true);
    Page->setCurrentWidget(aktiivinen);
    TasoNimiEdit->setText(nimi);
}

void Tvl_TasoTyyppiForm::Yleinentaso_asetukset() { nayta({Muu, Siirto}, Muu, t(u"Yleinen", u"Allmän")); }

// A change of year replaces the whole name, including one the user has typed.
void Tvl_TasoTyyppiForm::kasvuNimi()
{
    if (Page->currentWidget() == Kasvulohko)
        TasoNimiEdit->setText(t(u"Kasvulohkot ", u"Odlingsskifte ") + vuosi->currentText());
}

// With YN_HKL the year is locked and the four labels are shown. A year already in the field is
// kept and only an empty one becomes the current year, so the name is built from the field and not
// from today's date.
void Tvl_TasoTyyppiForm::Kasvulohko_asetukset(bool YN_HKL)
{
    for (QLabel *l : {LabelHKL1, LabelHKL2, LabelHKL3, LabelHKL4})
        l->setVisible(YN_HKL);
    vuosi->setEnabled(!YN_HKL);
    if (vuosi->currentText().isEmpty())
        vuosi->setCurrentText(QString::number(Tanaan().year()));
    nayta({Kasvulohko, Siirto}, Kasvulohko, t(u"Kasvulohkot ", u"Odlingsskifte ") + vuosi->currentText());
}

void Tvl_TasoTyyppiForm::Peruslohko_asetukset() { nayta({Peruslohko, Siirto}, Peruslohko, t(u"Peruslohkot", u"Basskifte")); }

void Tvl_TasoTyyppiForm::Viljavuus_asetukset()
{
    nayta({Viljavuus, Siirto}, Viljavuus, QString());
    // Must follow nayta, because the name is built only while Viljavuus is the current page. The
    // empty name given above is replaced here.
    Set_viljavuus_tason_nimi();
}

void Tvl_TasoTyyppiForm::Kuva_asetukset()
{
    // A new picture layer has no move page and starts with empty edges. The empty fields matter:
    // HaeKuvaClick fills a left or top edge from the view only when it does not read as a number.
    if (YN_uusi_taso) {
        nayta({Rasteri}, Rasteri, t(u"Kuvataso", u"Bildnivå"));
        for (QLineEdit *e : {ylareu, alareu, vasreu, oikreu})
            e->clear();
    } else {
        nayta({Rasteri, Siirto}, Rasteri, t(u"Kuvataso", u"Bildnivå"));
    }
}

void Tvl_TasoTyyppiForm::KuvaJPEG_asetukset() { Kuva_asetukset(); }
void Tvl_TasoTyyppiForm::KuvaBMP_asetukset() { Kuva_asetukset(); }

void Tvl_TasoTyyppiForm::Metsareuna_asetukset() { nayta({Metsareuna}, Metsareuna, t(u"Metsänreunat", u"Skogskanter")); }
void Tvl_TasoTyyppiForm::Metsakuvio_asetukset() { nayta({Metsakuvio}, Metsakuvio, t(u"Metsäkuviot", u"Skogsfigurer")); }

bool Tvl_TasoTyyppiForm::WMS_asetukset()
{
    // A fetch of an earlier use never names this layer's folder.
    WMS_hakemisto.clear();
    const QString pvm = QLocale().toString(Tanaan(), QLocale::ShortFormat);
    nayta({WMS}, WMS, Kieli_Ruotsi ? QStringLiteral("WMS") : QStringLiteral("Ilmakuva ") + pvm);
    // False means that the area could not be worked out, for want of a map or of layer extents.
    // The page and the name are already set by then, so the caller has to test the result before
    // showing the dialog.
    return Laske_WMS_alue(false);
}

bool Tvl_TasoTyyppiForm::WMS2_asetukset()
{
    // Same order as in WMS_asetukset: the folder is forgotten first, then the page is set up, and
    // last the area is calculated.
    WMS_hakemisto.clear();
    const QString pvm = QLocale().toString(Tanaan(), QLocale::ShortFormat);
    nayta({WMS2}, WMS2, Kieli_Ruotsi ? QStringLiteral("WMS") : QStringLiteral("Maastokartta ") + pvm);
    return Laske_WMS_alue(false);
}

// The edges come in the order top, bottom, left, right.
void Tvl_TasoTyyppiForm::aseta(const QString &y, const QString &a, const QString &v, const QString &o, const QString &kuva)
{
    ylareu->setText(y);
    alareu->setText(a);
    vasreu->setText(v);
    oikreu->setText(o);
    KarttaTiedosto->setText(kuva);
    BMP_tiedosto = kuva;
    NaytaKuva->setEnabled(true);
}

void Tvl_TasoTyyppiForm::Set_viljavuus_tason_nimi()
{
    if (Page->currentWidget() != Viljavuus)
        return;
    bool ok = false;
    const int v = vvuosi->currentText().toInt(&ok);
    QDate d = vPaiva->date();
    if (ok) {
        const int kk = vkuukausi->currentIndex() + 1;
        // Keeps the day inside the month: 31.1.2023 with the month changed to February gives
        // min(31, 28) = 28. Without the limit the date would be invalid and vPaiva would stay in
        // January.
        const int paiva = std::min(d.day(), QDate(v, kk, 1).daysInMonth());
        const QDate uusi(v, kk, paiva);
        if (uusi.isValid() && uusi != d) {
            // setDate would otherwise signal dateChanged and call this method again from within
            // itself.
            const QSignalBlocker esto(vPaiva);
            vPaiva->setDate(uusi);
            d = uusi;
        }
    }
    TasoNimiEdit->setText(t(u"Viljavuus ", u"Analysresultat ") + QString::number(d.day()) + u'.' +
                          QString::number(d.month()) + u'.' + vvuosi->currentText() + QStringLiteral(" (") +
                          vnumero->text() + u')');
}

// Works out the tile area either for the whole map or, with YN_naytto, for the visible view, and
// fills both tile pages at once. It returns false without a map; for the whole map it also needs
// layer extents, whose absence the user is told of.
bool Tvl_TasoTyyppiForm::Laske_WMS_alue(bool YN_naytto)
{
    if (!g_State || !g_State->KS)
        return false;
    long double w = 0, h = 0;
    TTiilialue a;
    if (!YN_naytto) {
        XYZ_Type mn, mx;
        if (!g_Tasot || !g_Tasot->GetMinMaxXYZ(mn, mx) || mx.X < 0) {
            Msg_Ilmakuva_PL_Puuttuu();
            return false;
        }
        // The sizes get 200 more than the layers' extent: from 1000 to 3000 the width is 3000 -
        // 1000 + 200 = 2200. Note that Laske_Tiilialue takes the Y origin before the X origin.
        w = mx.X - mn.X + 200;
        h = mx.Y - mn.Y + 200;
        a = Laske_Tiilialue(w, h, mn.Y, mn.X, true);
        // The closing bracket ends the one opened in each caption below.
        const QString n = QString::number(a.Maara) + QStringLiteral(" karttapalaa 1*1km)");
        RadioButtonKokoAlue->setText(QStringLiteral("Ilmakuva koko kartan alueelle (") + n);
        RadioButtonKokoAlue2->setText(QStringLiteral("Maastokartta koko kartan alueelle (") + n);
        RadioButtonKokoAlue->setChecked(true);
        RadioButtonKokoAlue2->setChecked(true);
    } else {
        LueLuku(g_State->getKartanLeveys(), w);
        LueLuku(g_State->getKartanKorkeus(), h);
        a = Laske_Tiilialue(w, h, g_State->KS->WMinXYZ.Y, g_State->KS->WMinXYZ.X, false);
        const QString n = QString::number(a.Maara) + QStringLiteral(" karttapalaa 1*1km)");
        RadioButtonNayttoAlue->setText(QStringLiteral("Ilmakuva haetaan näytön alueelle (") + n);
        RadioButtonNayttoAlue2->setText(QStringLiteral("Maastokartta haetaan näytön alueelle (") + n);
        RadioButtonNayttoAlue->setChecked(true);
        RadioButtonNayttoAlue2->setChecked(true);
    }
    // hae_tiilet reads its request back from these fields, so they carry the area from here to the
    // fetch.
    for (QLineEdit *e : {wmsX, wms2X})
        e->setText(kokonaisena(a.X));
    for (QLineEdit *e : {wmsY, wms2Y})
        e->setText(kokonaisena(a.Y));
    for (QLineEdit *e : {wmsW, wms2W})
        e->setText(kokonaisena(a.W));
    for (QLineEdit *e : {wmsH, wms2H})
        e->setText(kokonaisena(a.H));
    return true;
}

// Loads the picture into Image1 and writes its kind and full pixel size to koko. A missing or
// unreadable file clears the old picture and returns false, so that the preview does not show a
// picture that belongs to another layer.
bool Tvl_TasoTyyppiForm::lataaEsikatselu(const QString &polku, bool esikatselu)
{
    int w = 0, h = 0;
    if (!QFileInfo(polku).isFile() || !kuvanKoko(polku, w, h)) {
        Image1->clear();
        koko->setText(QStringLiteral("Kuvaa ei löydy"));
        return false;
    }
    QImage kuva;
    if (onJpeg(polku)) {
        vl::TJpegOptions o;
        o.Performance = vl::TJpegPerformance::jpBestSpeed;
        // Large JPEG pictures are decoded at a reduced size to save time and memory. In the
        // preview a width of 1600 gives a quarter, 800 a half and 400 the full size; otherwise
        // 1600 gives a half and 800 the full size. The size shown to the user comes from the
        // header and is not affected.
        if (esikatselu)
            o.Scale = w > 1000 ? vl::TJpegScale::jsQuarter : (w <= 400 ? vl::TJpegScale::jsFullSize : vl::TJpegScale::jsHalf);
        else
            o.Scale = w > 1000 ? vl::TJpegScale::jsHalf : vl::TJpegScale::jsFullSize;
        const vl::TJpegResult r =
            vl::DecodeJpegFile(polku, o, [this](vl::TJpegProgressStage s, int p) { KuvaProgress(s, p); });
        kuva = r.image;
        koko->setText(QStringLiteral("JPEG -kuva  ( ") + QString::number(w) + QStringLiteral(" * ") +
                      QString::number(h) + QStringLiteral(" )"));
    } else {
        kuva = QImage(polku, "BMP");
        koko->setText(QStringLiteral("BMP -kuva  ( ") + QString::number(w) + QStringLiteral(" * ") +
                      QString::number(h) + QStringLiteral(" )"));
    }
    // Fits the picture into 480 x 320 without distortion: 1600 x 800 becomes 480 x 240. Smaller
    // pictures are enlarged to the same limits.
    if (!kuva.isNull())
        Image1->setPixmap(QPixmap::fromImage(kuva.scaled(480, 320, Qt::KeepAspectRatio)));
    return true;
}

void Tvl_TasoTyyppiForm::KuvaProgress(vl::TJpegProgressStage stage, int percent)
{
    // The caption and the picture progress window.
    if (stage == vl::TJpegProgressStage::psRunning) {
        setWindowTitle(QString::asprintf("%d%%", percent));
        TasoYlos().Edistyminen(windowTitle(), percent);
    } else {
        setWindowTitle(t(u"Tason asetukset", u"Nivåns inställningar"));
        if (stage == vl::TJpegProgressStage::psEnding)
            TasoYlos().EdistyminenPois();
    }
}

// Picks a picture file, asks how its pixels relate to the ground and works out the edges.
// Cancelling either dialog, or giving a bad scale, returns before a field is changed.
void Tvl_TasoTyyppiForm::HaeKuvaClick()
{
    const QString label = KarttaTiedosto->text();
    QString kansio, nimi;
    // Opens in the folder of the present picture with its name filled in, or, when there is none,
    // in the folder of the map. A label of "_" counts as no picture.
    if (!label.isEmpty() && label != QLatin1String("_") && g_State) {
        const QString polku = vl::localPath(g_State->Tee_rasteri_Tied(label));
        kansio = QFileInfo(polku).absolutePath();
        nimi = QFileInfo(polku).fileName();
    } else if (g_State) {
        kansio = vl::localPath(vl::extractFilePath(g_State->Tee_V3T_Tied(QStringLiteral("x.V3T"))));
    }
    const QString valittu = vl::AvaaTiedostoDialogi(
        t(u"Hae kuva", u"Hämta figur"), kansio,
        QStringLiteral("KUVA tiedostot(*.bmp,*.jpg)|*.bmp;*.jpg|JPEG tiedostot(*.jpg)|*.jpg|BMP tiedostot (*.bmp)|*.bmp"),
        nimi);
    if (valittu.isEmpty())
        return;
    const QString polku = QFileInfo(valittu).absoluteFilePath();
    // The same file name, in any letter case, means that the present picture was found in another
    // place. Only the path changes then; the edges and the JPEG settings stay and no scale is
    // asked.
    if (!label.isEmpty() && vl::extractFileName(label).compare(QFileInfo(polku).fileName(), Qt::CaseInsensitive) == 0) {
        BMP_tiedosto = polku;
        KarttaTiedosto->setText(polku);
        lataaEsikatselu(polku, false);
        return;
    }
    Tvl_kuvaMK_form mk(this);
    if (vl::NaytaDialogi(mk) != QDialog::Accepted)
        return;
    int w = 0, h = 0;
    // Inside this method koko is this flag and hides the label of the same name, which
    // lataaEsikatselu writes.
    const bool koko = kuvanKoko(polku, w, h);
    long double m = 1;
    if (mk.Valinta() == 0) {
        long double mkl = 0, dpi = 0;
        if (!LueLuku(mk.MK_CBox->currentText(), mkl) || !LueLuku(mk.Tarkkuus_CBox->currentText(), dpi) || mkl <= 0 ||
            dpi <= 0) {
            // A zero or unreadable scale or resolution would put the edges at infinity.
            KarttaIkkuna().ShowMessage(t(u" Virhe annetuissa arvoissa", u" Fel i angivna värden"));
            return;
        }
        // Ground metres per pixel: metres per paper millimetre divided by pixels per millimetre. A
        // 1:10000 map at 254 dpi gives (10000 / 1000) / (254 / 25.4) = 10 / 10 = 1. For the other
        // choices of the dialog m stays 1.
        m = (mkl / 1000) / (dpi / 25.4L);
    }
    BMP_tiedosto = polku;
    KarttaTiedosto->setText(polku);
    NaytaKuva->setEnabled(true);
    long double vasen = 0, yla = 0;
    // A left or top edge that already reads as a number is kept, so a new picture can take the old
    // one's place. Otherwise the view's upper left corner is used.
    if (!LueLuku(vasreu->text(), vasen)) {
        vasen = g_State ? g_State->XY_to_XYZ(QPoint(0, 0)).X : 0;
        vasreu->setText(kokonaisena(vasen));
    }
    if (!LueLuku(ylareu->text(), yla)) {
        yla = g_State ? g_State->XY_to_XYZ(QPoint(0, 0)).Y : 0;
        ylareu->setText(kokonaisena(yla));
    }
    if (koko) {
        // The right edge grows from the left one and the bottom falls from the top one, as Y
        // increases upwards. With left 1000, top 5000, 800 x 600 pixels and m = 2 the right edge
        // is 2600 and the bottom 3800. With an unreadable picture size both fields stay as they
        // are.
        oikreu->setText(kokonaisena(vasen + w * m));
        alareu->setText(kokonaisena(yla - h * m));
    }
    const bool jpeg = onJpeg(polku);
    // The decoding settings mean something only for a JPEG picture; for BMP they are greyed out.
    for (QComboBox *c : {Scale, PixelFormat, Colorspace, Performance})
        c->setEnabled(jpeg);
    PixelFormat->setCurrentIndex(0);
    Scale->setCurrentIndex(w > 1000 ? 1 : 0);
    Colorspace->setCurrentIndex(0);
    Performance->setCurrentIndex(1);
    lataaEsikatselu(polku, false);
}

void Tvl_TasoTyyppiForm::NaytaKuvaClick()
{
    const QString label = KarttaTiedosto->text();
    const QString polku = g_State ? vl::localPath(g_State->Tee_rasteri_Tied(label)) : label;
    lataaEsikatselu(polku, true);
    Page->setCurrentWidget(Kuva);
    // Sovella works on the current page and has no branch for Kuva. OK is therefore hidden during
    // the preview, until SuljeClick has brought the picture page back.
    OKBtn->hide();
    CancelBtn->hide();
    Sulje->show();
}

// The counterpart of NaytaKuvaClick: both must change the same three buttons, or the dialog would
// be left without a way to accept it.
void Tvl_TasoTyyppiForm::SuljeClick()
{
    OKBtn->show();
    CancelBtn->show();
    Sulje->hide();
    Page->setCurrentWidget(Rasteri);
}

// Moves a layer by given changes or, with vanhaUusi, by the difference between a point's new and
// old place. The fields' X runs vertically and Y horizontally, the reverse of the stored
// coordinates: dn comes from the X fields and goes to Y, de from the Y fields to X. Old X 6700000
// and new X 6700100 thus add 100 to the stored Y.
void Tvl_TasoTyyppiForm::Siirra(bool vanhaUusi)
{
    if (Msg_Oletko_Varma() != mrYes)
        return;
    long double dn = 0, de = 0;
    bool ok = true;
    // Reads one field and gathers any failure in ok, so that several bad fields give one message
    // and nothing is moved. An empty field counts as zero only for the plain changes; an old or
    // new coordinate has to be given. The return must be 0.0L, as both returns of the lambda need
    // the same type.
    const auto luku = [&](QLineEdit *e, bool tyhjaNolla) {
        long double v = 0;
        if (tyhjaNolla && e->text().trimmed().isEmpty())
            return 0.0L;
        if (!LueLuku(e->text(), v))
            ok = false;
        return v;
    };
    if (!vanhaUusi) {
        dn = luku(MuutosX, true);
        de = luku(MuutosY, true);
    } else {
        dn = luku(UusiX, false) - luku(VanhaX, false);
        de = luku(UusiY, false) - luku(VanhaY, false);
    }
    if (!ok) {
        KarttaIkkuna().ShowMessage(vanhaUusi ? t(u"Virhe annetuissa arvoissa", u"Fel i angivna värden")
                                             : t(u" Virhe annetuissa arvoissa", u" Fel i angivna värden"));
        return;
    }
    // For a picture only the edge fields change here, and the layer gets them in Sovella after OK.
    // The figures of other layers are moved at once further down, whichever way the dialog is
    // closed afterwards.
    if (SivuNakyy(Rasteri)) {
        const auto lisaa = [](QLineEdit *e, long double d) {
            long double v = 0;
            LueLuku(e->text(), v);
            e->setText(vl::formatFixed(v + d, 2));
        };
        lisaa(vasreu, de);
        lisaa(oikreu, de);
        lisaa(ylareu, dn);
        lisaa(alareu, dn);
        Page->setCurrentWidget(Rasteri);
        // With the fields empty, a second press of the change button adds zero instead of the same
        // offset again.
        for (QLineEdit *e : {MuutosX, MuutosY, VanhaX, VanhaY, UusiX, UusiY})
            e->clear();
        return;
    }
    // The current page is the move page here, so the kind of layer is told by which of the other
    // pages is visible. Without a layer in ET there is nothing to move.
    if (!ET || !(SivuNakyy(Muu) || SivuNakyy(Peruslohko) || SivuNakyy(Viljavuus) || SivuNakyy(Kasvulohko)))
        return;
    XYZ_Type alku, loppu;
    loppu.X = de;
    loppu.Y = dn;
    for (const auto &k : ET->Kuviot)
        k->move(alku, loppu);
    // The figures have new coordinates, so what was indexed from the old ones is dropped.
    ET->HakuIndeksi.reset();
    // Undo items refer to the figures' old coordinates.
    g_UndoStack.Clear();
    KarttaIkkuna().Invalidate();
}

// Sends the tile request over the link and records the folder named in the answer. Each way out
// after a successful OpenDDE closes the link again. WMS_hakemisto is set only at the end, after
// the folder name has been accepted and Tee_Tiilimerkki has succeeded, so an empty value tells the
// caller that nothing was fetched.
void Tvl_TasoTyyppiForm::hae_tiilet(bool wms2)
{
    for (QComboBox *c : {Scale, PixelFormat, Colorspace, Performance})
        c->setCurrentIndex(0);
    if (!Asetus_Linkki) {
        Msg_PL_Tunnukset_Ei_Kytketa();
        return;
    }
    IDDELinkki &l = DDELinkki();
    if (!l.OpenDDE())
        return;
    // The two tile kinds share this code and differ in the fields, the pages, the event and the
    // messages picked by wms2.
    QLineEdit *x = wms2 ? wms2X : wmsX, *y = wms2 ? wms2Y : wmsY, *w = wms2 ? wms2W : wmsW, *h = wms2 ? wms2H : wmsH;
    Page->setCurrentWidget(wms2 ? WMS2_r : WMS_r);
    QString pyynto;
    int64_t maara = 0;
    // The vertical coordinate goes first, in the same order as in Laske_WMS_alue.
    if (!Tiilipyynto(y->text(), x->text(), w->text(), h->text(), pyynto, maara)) {
        KarttaIkkuna().ShowMessage(t(u" Virhe annetuissa arvoissa", u" Fel i angivna värden"));
        l.CloseDDE();
        return;
    }
    // A request for exactly 50 tiles still goes through; 51 is refused with the count in the
    // message.
    if (maara > 50) {
        if (wms2)
            Msg_Maastokarttoja_Liikaa(QString::number(maara));
        else
            Msg_Ilmakuvia_Liikaa(QString::number(maara));
        l.CloseDDE();
        return;
    }
    l.SendDDE(wms2 ? TDDEEvent::NOUDAWMS2 : TDDEEvent::NOUDAWMS, pyynto);
    l.CloseDDE();
    // Only a plain folder name is taken (anything else leaves nothing recorded).
    if (!l.DDEviesti_nappi || Tiilikansion_nimi(l.DDEviesti_WMS_hakemisto).isEmpty())
        return;
    const int32_t laji = wms2 ? Taso_WMS2 : Taso_WMS;
    const QString nimi = Tiilikansion_nimi(l.DDEviesti_WMS_hakemisto);
    if (!Tee_Tiilimerkki(laji, nimi))
        return;
    WMS_hakemisto = nimi;
    (wms2 ? EditWMS2hakemisto : editWMShakemisto)->setText(nimi);
    (wms2 ? EditWMS2nimi : editWMSnimi)->setText(TasoNimiEdit->text());
    if (wms2)
        Msg_Maastokartta_Noudettu();
    else
        Msg_Ilmakuva_Noudettu();
    Page->setCurrentWidget(wms2 ? WMS2 : WMS);
}

void Tvl_TasoTyyppiForm::OKBtnClick()
{
    if (Page->currentWidget() == WMS)
        hae_tiilet(false);
    else if (Page->currentWidget() == WMS2)
        hae_tiilet(true);
    // The dialog is accepted whatever came of the fetch. For the tile pages the result alone does
    // not tell of success; WMS_hakemisto does.
    accept();
}

// Packs the JPEG settings into the one number kept in the layer's MinTex. The list positions are
// used directly as enum values, so the items of the form must stay in the order of the enums. A
// list with nothing chosen has index -1, which max turns into 0.
int32_t Tvl_TasoTyyppiForm::Pakattu_MinTex() const
{
    vl::TJpegOptions o;
    o.Scale = vl::TJpegScale(std::max(0, Scale->currentIndex()));
    o.PixelFormat = vl::TJpegPixelFormat(std::max(0, PixelFormat->currentIndex()));
    o.Grayscale = Colorspace->currentIndex() == 1;
    o.Performance = vl::TJpegPerformance(std::max(0, Performance->currentIndex()));
    return o.Packed();
}

// The reverse of Pakattu_MinTex; a setting added to one has to be added to the other.
void Tvl_TasoTyyppiForm::Aseta_MinTex(int32_t minTex)
{
    const vl::TJpegOptions o = vl::TJpegOptions::FromPacked(minTex);
    Scale->setCurrentIndex(int(o.Scale));
    PixelFormat->setCurrentIndex(int(o.PixelFormat));
    Colorspace->setCurrentIndex(o.Grayscale ? 1 : 0);
    Performance->setCurrentIndex(int(o.Performance));
}

// Copies the fields of the current page to the layer, so it has to be called after the dialog is
// accepted and before the page is changed. The lock and the change mark at the end apply to every
// page, also to one without a branch here.
void Tvl_TasoTyyppiForm::Sovella(TTaso &taso)
{
    QWidget *s = Page->currentWidget();
    if (s == Muu || s == Peruslohko || s == Metsareuna || s == Metsakuvio) {
        taso.Data.Nimi = TasoNimiEdit->text();
    } else if (s == Kasvulohko) {
        taso.Data.Nimi = TasoNimiEdit->text();
        bool ok = false;
        const int v = vuosi->currentText().trimmed().toInt(&ok);
        // The year itself is stored as the layer's kind: "2024" gives Tyyppi 2024. Numbers up to
        // 1000 are not taken as years.
        if (ok && v > 1000) // a year that does not read keeps the kind
            taso.Data.Tyyppi = v;
    } else if (s == Viljavuus) {
        taso.Data.Nimi = TasoNimiEdit->text();
        taso.Data.Analyysi = vnumero->text();
        // The date is stored as days from 30.12.1899, so 1.1.1900 is 2. Reading it back needs the
        // same starting day.
        taso.Data.Paivays = QDate(1899, 12, 30).daysTo(vPaiva->date());
    } else if (s == Rasteri) {
        taso.SetMuutos();
        // The name "x" only serves to get the map's folder out of the path.
        if (g_State)
            taso.Data.Tied = vl::storedName(KarttaTiedosto->text(), vl::extractFilePath(g_State->Tee_V3T_Tied(QStringLiteral("x"))),
                                            g_State->Tila_DIR);
        taso.Data.Nimi = TasoNimiEdit->text();
        long double v = 0;
        // Left and bottom are the minimum corner, right and top the maximum. Each edge is taken
        // separately, and one that does not read as a number keeps the layer's old value.
        if (LueLuku(vasreu->text(), v)) taso.Data.MinXYZ.X = v;
        if (LueLuku(alareu->text(), v)) taso.Data.MinXYZ.Y = v;
        if (LueLuku(oikreu->text(), v)) taso.Data.MaxXYZ.X = v;
        if (LueLuku(ylareu->text(), v)) taso.Data.MaxXYZ.Y = v;
        taso.Data.MinTex = Pakattu_MinTex();
        // Comes after the file name, the edges and MinTex are in place, because the layer is read
        // again with its new settings. Without the file on disk the settings are still stored but
        // nothing is read.
        if (QFileInfo(taso.PaikallinenTied()).isFile())
            taso.ReadKuviot(false);
        for (QLineEdit *e : {ylareu, alareu, vasreu, oikreu})
            e->clear();
    } else if (s == WMS_r) {
        taso.Data.Nimi = editWMSnimi->text();
        taso.Data.Tied = editWMShakemisto->text();
    } else if (s == WMS2_r) {
        taso.Data.Nimi = EditWMS2nimi->text();
        taso.Data.Tied = EditWMS2hakemisto->text();
    }
    taso.Data.Lukko = cbLukossa->isChecked();
    if (g_Tasot)
        g_Tasot->SetMuutos(true);
}

void Tvl_TasoTyyppiForm::Kuvataso_asetukset(const TTaso &t)
{
    KarttaTiedosto->setText(t.Data.Tied);
    // Has to come before the edges are filled in, as it empties those fields when YN_uusi_taso is
    // set. It also puts in the default name, so the caller sets the layer's own name afterwards.
    Kuva_asetukset();
    const bool jpeg = t.YN_JPG();
    for (QComboBox *c : {Scale, PixelFormat, Colorspace, Performance})
        c->setEnabled(jpeg);
    if (jpeg)
        Aseta_MinTex(t.Data.MinTex);
    vasreu->setText(vl::formatFixed(t.Data.MinXYZ.X, 2));
    alareu->setText(vl::formatFixed(t.Data.MinXYZ.Y, 2));
    oikreu->setText(vl::formatFixed(t.Data.MaxXYZ.X, 2));
    ylareu->setText(vl::formatFixed(t.Data.MaxXYZ.Y, 2));
}

// Opens the settings of an existing picture layer and applies them on OK. A number without a
// layer, or a layer that is neither JPEG nor BMP, returns without showing anything.
void Kuvatason_ominaisuudet(int taso, QWidget *parent)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(taso) : nullptr;
    if (!t || !(t->YN_JPG() || t->YN_BMP()))
        return;
    Tvl_TasoTyyppiForm d(parent);
    d.ET = t;
    // Set before the fields are filled: it keeps the move page available and the edges from being
    // cleared.
    d.YN_uusi_taso = false;
    d.Kuvataso_asetukset(*t);
    d.TasoNimiEdit->setText(t->Data.Nimi);
    d.cbLukossa->setChecked(t->Lukossa());
    // The layer is written only after OK, so a cancelled dialog leaves its name, edges and lock as
    // they were.
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    d.Sovella(*t);
    KarttaIkkuna().Update_TasoView();
    KarttaIkkuna().Invalidate();
}
