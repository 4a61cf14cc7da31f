/*
 * Drives the dialog that lists the open map's layers and lets the user show, hide, reorder, add,
 * fetch, copy, edit and delete them. Rows mirror g_Tasot->TasoList one to one, so a row number
 * serves directly as a list index. Edits go to the live list at once, and closing the dialog takes
 * nothing back. The settings form TasoTyyppiForm lives as long as the dialog and is shared by the
 * operations, which set it up again before use. New layers are built aside and handed over to the
 * list in lisaa; moving or deleting a layer empties the undo stack.
 */
#include "ui/window/vl_tasoMain_frm.h"

#include "model/vl_Undo.h"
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
#include "ui/dialogs/vl_TasoTyyppiFrm.h"
#include "ui/dialogs/vl_TasonTyyppinValintaFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/vl_tasotiedostot.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidgetItem>

namespace {

// Swedish when Kieli_Ruotsi is set, Finnish in every other case, also when neither language flag
// is on.
QString sv(const char16_t *fi, const char16_t *ru) { return QString::fromUtf16(Kieli_Ruotsi ? ru : fi); }

// Day 0 is 30.12.1899 and the fraction, the time of day, is dropped: 2.75 gives 1.1.1900.
// LisaaTaso stores dates with the reverse count.
QDate paivays(long double p) { return QDate(1899, 12, 30).addDays(qint64(std::floor(double(p)))); }

// The map's folder in stored form (the folder of the map file's layer-path rule).
QString karttaKansio()
{
    // The file name x.V3T only carries the path rule; its folder part is all that is kept.
    return g_State ? vl::extractFilePath(g_State->Tee_V3T_Tied(QStringLiteral("x.V3T"))) : QString();
}

QString tallennettuNimi(const QString &polku)
{
    // Without the central state there is no folder to relate the path to, so it is returned
    // unchanged.
    return g_State ? vl::storedName(polku, karttaKansio(), g_State->Tila_DIR) : polku;
}

std::unique_ptr<TTaso> uusiTaso(const QString &nimi)
{
    // The caller owns the layer until lisaa takes it, so an early return on the way frees it. The
    // file name is left for the caller to set.
    auto t = std::make_unique<TTaso>();
    t->Data.Nimi = nimi;
    t->Data.Tyyppi = 0;
    return t;
}

// The next free layer file of the open map; a map without a name yet names its files "UUSI_n".
QString uusiTiedosto()
{
    // g_State must exist here; LisaaTaso and KopioiTaso check it before they call.
    const QString kartta = KarttaNimeton(g_State->KarttaFile) ? QStringLiteral("UUSI") : g_State->KarttaFile;
    return Seuraava_Tasotiedosto(kartta, QStringLiteral(".v3t"));
}

// One layer and several get differently worded questions; an answer other than Yes counts as a
// refusal.
bool kysyKyllaKylla(bool yksi) { return (yksi ? Msg_Kopioidaanko_Taso() : Msg_Kopioidaanko_Tasot_Samalle()) == mrYes; }

int kasvuVuosi(const QString &teksti)
{
    // The result is used as a layer type, where values above 1000 mean a growth-parcel layer of
    // that year. So "2024" gives 2024, while "900" or a text that is no number gives the current
    // year.
    bool ok = false;
    const int v = teksti.trimmed().toInt(&ok);
    return ok && v > 1000 ? v : QDate::currentDate().year();
}

} // namespace

Tvl_TasoMain_Form::Tvl_TasoMain_Form(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    TasoTyyppiForm = new Tvl_TasoTyyppiForm(this);
    TyyppiValinta = new Tvl_TasonTyyppinValintaForm(this);
    TasotView->header()->resizeSection(0, 200);
    TasotView->header()->resizeSection(1, 100);
    TasotView->header()->resizeSection(2, 240);
    // Mouse presses in an item view arrive at its viewport, not at the view, so the filter has to
    // sit there.
    TasotView->viewport()->installEventFilter(this);
    connect(NuoliYlosButton, &QPushButton::clicked, this, [this] { Siirra(-1); });
    connect(NuoliAlasButton, &QPushButton::clicked, this, [this] { Siirra(1); });
    connect(TasonNimiButton, &QPushButton::clicked, this, [this] { Ominaisuudet(true); });
    connect(LisaaTasoButton, &QPushButton::clicked, this, [this] { LisaaTaso(); });
    connect(KopioiTasoButton, &QPushButton::clicked, this, [this] { KopioiTaso(); });
    connect(PoistaTasoButton, &QPushButton::clicked, this, [this] { PoistaTaso(); });
    connect(HaeTasoButton, &QPushButton::clicked, this, [this] { HaeTaso(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        KarttaIkkuna().Invalidate();
        accept();
    });
    // False keeps a double-click quiet when no layer is selected; the button reports that case
    // with a message.
    connect(TasotView, &QTreeWidget::itemDoubleClicked, this, [this] { Ominaisuudet(false); });
}

Tvl_TasoMain_Form::~Tvl_TasoMain_Form() = default;

void Tvl_TasoMain_Form::showEvent(QShowEvent *e)
{
    // With neither language flag set, the texts from the form design stay. Doing this at each
    // show, and not in the constructor, picks up the language in force at that moment.
    if (Kieli_Suomi || Kieli_Ruotsi) {
        const bool r = Kieli_Ruotsi;
        setWindowTitle(sv(u"Tasojen asetukset", u"Behandling av nivån"));
        Tila_Label->setText(sv(u"              TILA :", u"LÄGENHET:"));
        Kartta_Label->setText(sv(u"      KARTTA :", u"          KARTA :"));
        TasotView->headerItem()->setText(0, sv(u"KARTAN TASON NIMI", u"NAMN PÅ KARTANS NIVÅ"));
        TasotView->headerItem()->setText(1, sv(u"TYYPPI", u"TYP"));
        TasotView->headerItem()->setText(2, sv(u"KARTAN TASON TIEDOSTO", u"FIL FÖR KARTANS NIVÅ"));
        struct {
            QPushButton *b;
            const char16_t *fi, *ru, *hfi, *hru;
        } const napit[] = {
            {TasonNimiButton, u"Ominaisuudet", u"Egenskaper", u"Ohje tason nimen vaihtoon", u"Info om hur man byter namn på nivån"},
            {LisaaTasoButton, u"Lisää taso", u"Lägg till nivå", u"Uuden tyhjän tason lisäys kartalle (Insert -näppäin)",
             u"Lägg till en ny tom nivå till kartan (Insert- tangenten)"},
            {KopioiTasoButton, u"Kopioi taso", u"Kopiera nivå", u"Valitun tason kopiointi toiseen tiedostoon",
             u"Kopiering av vald nivå till en annan fil"},
            {PoistaTasoButton, u"Poista taso", u"Radera nivå", u"Valitun tason poisto kartalta (Del -näppäin)",
             u"Radering av vald nivå från kartan"},
            {HaeTasoButton, u"Hae taso", u"Hämta nivå", u"Olemassaolevan tason lisäys kartalle",
             u"Lägg till en befintlig nivå till kartan"},
            {OKBtn, u"OK", u"OK", u"Suljetaan tasojen käsittely ikkuna", u"Stäng fönstret för behandling av nivåer"},
            {NuoliAlasButton, nullptr, nullptr, u"Siirretään valittua tasoa alaspäin", u"Flytta den valda kartnivån nedåt"},
            {NuoliYlosButton, nullptr, nullptr, u"Siirretään valittua tasoa ylöspäin", u"Flytta den valda kartnivån uppåt"},
        };
        for (const auto &n : napit) {
            // The arrow buttons have no caption in the table and keep what the form gave them;
            // only their hint is set.
            if (n.fi)
                n.b->setText(QString::fromUtf16(r ? n.ru : n.fi));
            n.b->setToolTip(QString::fromUtf16(r ? n.hru : n.hfi));
        }
    }
    QDialog::showEvent(e);
}

QString Tvl_TasoMain_Form::TyyppiTeksti(const TTaso &t)
{
    const int32_t k = t.Data.Tyyppi;
    // Tested before the switch because the type doubles as the year: 2024 gives "Kasvulohkot
    // 2024", and no named constant can match it.
    if (k > 1000)
        return sv(u"Kasvulohkot ", u"Odlingsskiften ") + QString::number(k);
    switch (k) {
    case Taso_Yleinen: return sv(u"Yleinen", u"Kartnivå");
    case Taso_PL: return sv(u"Peruslohkot", u"Basskiften");
    case Taso_Vilj:
        return sv(u"Viljavuus ", u"Analysresultat ") + QLocale().toString(paivays(t.Data.Paivays), QLocale::ShortFormat) +
               QStringLiteral(" (") + t.Data.Analyysi + u')';
    case Taso_Kuva: return t.YN_JPG() ? sv(u"JPEG kuva", u"JPEG-bild") : sv(u"BMP kuva", u"BMP-bild");
    case Taso_MR: return QStringLiteral("Metsänreunat");
    case Taso_MK: return QStringLiteral("Metsäkuviot");
    case Taso_WMS: return QStringLiteral("Ilmakuva");
    case Taso_WMS2: return QStringLiteral("Maastokartta");
    case Taso_SHP: return QStringLiteral("ShapeFile");
    default: return QStringLiteral("-----");
    }
}

void Tvl_TasoMain_Form::Update_TasotView()
{
    // Clearing also drops the selection, so a caller that wants a row to stay selected calls
    // valitse afterwards. Rows are added in list order, which keeps row number and list index
    // equal.
    TasotView->clear();
    if (!g_Tasot)
        return;
    const QIcon nakyva = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon piilo = style()->standardIcon(QStyle::SP_DialogCancelButton);
    for (const auto &t : g_Tasot->TasoList) {
        auto *r = new QTreeWidgetItem(TasotView);
        r->setText(0, t->Data.Nimi);
        if (Kieli_Suomi || Kieli_Ruotsi) {
            r->setText(1, TyyppiTeksti(*t));
            r->setText(2, t->Data.Tied);
        } else {
            // Without Finnish or Swedish the type texts do not apply, so the file name moves to
            // the second column and the third stays empty.
            r->setText(1, t->Data.Tied);
        }
        // The state image (0 shown, 1 hidden) and the small image (5 locked, 2 otherwise).
        r->setData(0, Qt::UserRole, t->Naytetty() ? 0 : 1);
        r->setData(0, Qt::UserRole + 1, t->Lukossa() ? 5 : 2);
        r->setIcon(0, t->Naytetty() ? nakyva : piilo);
    }
}

bool Tvl_TasoMain_Form::YN_Taso_Tiedosto(const QString &Tied)
{
    if (!g_Tasot)
        return false;
    // An exact, case-sensitive comparison with the names as the layers store them; a full path
    // does not match a layer stored with a shorter one.
    for (const auto &t : g_Tasot->TasoList)
        if (t->Data.Tied == Tied)
            return true;
    return false;
}

QList<int> Tvl_TasoMain_Form::Valitut() const
{
    QList<int> v;
    // Walks the rows from the top, so the result is ascending and first() is the topmost selected
    // layer, whatever order the user clicked in.
    for (int i = 0; i < TasotView->topLevelItemCount(); ++i)
        if (TasotView->topLevelItem(i)->isSelected())
            v << i;
    return v;
}

void Tvl_TasoMain_Form::valitse(int r)
{
    TasotView->clearSelection();
    // A row outside the list gives null here, which leaves nothing selected.
    if (QTreeWidgetItem *i = TasotView->topLevelItem(r)) {
        i->setSelected(true);
        TasotView->setCurrentItem(i);
    }
}

void Tvl_TasoMain_Form::muuttui()
{
    if (g_Tasot)
        g_Tasot->SetMuutos(true);
}

void Tvl_TasoMain_Form::VaihdaNakyvyys(int r)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(r) : nullptr;
    if (!t)
        return;
    // Only the flag and the row change; the map is repainted when the dialog closes. The row is
    // updated in place, because a rebuild would lose the selection.
    t->Status = t->Naytetty() ? 0 : 1;
    QTreeWidgetItem *i = TasotView->topLevelItem(r);
    if (i) {
        i->setData(0, Qt::UserRole, t->Naytetty() ? 0 : 1);
        i->setIcon(0, style()->standardIcon(t->Naytetty() ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton));
    }
}

bool Tvl_TasoMain_Form::eventFilter(QObject *o, QEvent *e)
{
    if (o == TasotView->viewport() && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        QTreeWidgetItem *i = TasotView->itemAt(p);
        if (i) {
            const QRect ikoni = TasotView->visualItemRect(i);
            // Offset from the drawn left edge of the row. A press at offset 10 toggles the layer,
            // one at 25 does not, as the zone runs from 3 to 20 with both ends included.
            const int x = p.x() - ikoni.left();
            // The state image at the row's start.
            if (x >= 3 && x <= 12 + 8)
                VaihdaNakyvyys(TasotView->indexOfTopLevelItem(i));
        }
    }
    // The press is not consumed, so the tree still gets it and selects the row as usual, also when
    // it toggled the visibility.
    return QDialog::eventFilter(o, e);
}

void Tvl_TasoMain_Form::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Insert) {
        LisaaTaso();
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        PoistaTaso();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tvl_TasoMain_Form::Siirra(int suunta)
{
    // Moves only the topmost selected layer, one place up (-1) or down (+1).
    const QList<int> v = Valitut();
    if (v.isEmpty() || !g_Tasot) {
        Msg_Valitse_Siirrettava_Taso();
        return;
    }
    const int i = v.first(), j = i + suunta;
    // Already at the end: with three layers, row 2 moved down gives j = 3, which is no place in
    // the list, and nothing changes.
    if (j < 0 || j >= g_Tasot->Count())
        return;
    // The list holds owning pointers, so the layers trade places while the objects themselves stay
    // where they are in memory.
    std::swap(g_Tasot->TasoList[size_t(i)], g_Tasot->TasoList[size_t(j)]);
    g_UndoStack.Clear(); // undo items name layers by their place
    Update_TasotView();
    // The rebuild dropped the selection; restoring it at the new place lets the user press the
    // arrow again to carry the same layer further.
    valitse(j);
    muuttui();
}

void Tvl_TasoMain_Form::Ominaisuudet(bool nappi)
{
    const QList<int> v = Valitut();
    // Several selected layers still open the settings of the topmost one only.
    TTaso *t = g_Tasot && !v.isEmpty() ? g_Tasot->Taso(v.first()) : nullptr;
    if (!t) {
        if (nappi)
            Msg_Napsauta_Tason_Nimi();
        return;
    }
    Tvl_TasoTyyppiForm &d = *TasoTyyppiForm;
    // ET gives the form the layer being edited; the operations that make a new layer set it to
    // null and YN_uusi_taso to true.
    d.ET = t;
    d.YN_uusi_taso = false;
    const int32_t k = t->Data.Tyyppi;
    if (k == Taso_Yleinen) {
        d.Yleinentaso_asetukset();
    } else if (k == Taso_PL) {
        d.Peruslohko_asetukset();
    } else if (k == Taso_MR) {
        d.Metsareuna_asetukset();
    } else if (k == Taso_MK) {
        // The year is the type itself, so the type number goes straight into the year box.
        d.Metsakuvio_asetukset();
    } else if (k > 1000) {
        d.vuosi->setCurrentText(QString::number(k));
        d.Kasvulohko_asetukset(t->HKL());
    } else if (k == Taso_Kuva) {
        d.Kuvataso_asetukset(*t);
    } else if (k == Taso_WMS || k == Taso_WMS2) {
        const bool w2 = k == Taso_WMS2;
        // This branch sets its page up by hand: all pages are hidden first, then the one
        // information page is shown and made current, with the layer's name and folder filled in.
        d.Piilota_sivut();
        QWidget *info = w2 ? d.WMS2_r : d.WMS_r;
        d.Page->setTabVisible(d.Page->indexOf(info), true);
        d.Page->setCurrentWidget(info);
        (w2 ? d.EditWMS2nimi : d.editWMSnimi)->setText(t->Data.Nimi);
        (w2 ? d.EditWMS2hakemisto : d.editWMShakemisto)->setText(t->Data.Tied);
    } else if (k == Taso_Vilj) {
        d.Piilota_sivut();
        d.Page->setTabVisible(d.Page->indexOf(d.Viljavuus), true);
        d.Page->setCurrentWidget(d.Viljavuus);
        const QDate p = paivays(t->Data.Paivays);
        {
            // Filling the fields would otherwise fire their change signals and run handlers on
            // half-filled values. The blockers end with this scope, before Viljavuus_asetukset is
            // called.
            const QSignalBlocker b1(d.vnumero), b2(d.vPaiva), b3(d.vvuosi), b4(d.vkuukausi);
            d.vnumero->setText(t->Data.Analyysi);
            d.vPaiva->setDate(p);
            d.vvuosi->setCurrentText(QString::number(p.year()));
            // The box counts from 0 and months from 1, so March is index 2.
            d.vkuukausi->setCurrentIndex(p.month() - 1);
        }
        d.Viljavuus_asetukset();
    } else {
        d.Yleinentaso_asetukset();
    }
    // Written after the page set-up, so the layer's own name and lock stand whatever the set-up
    // put in these fields.
    d.TasoNimiEdit->setText(t->Data.Nimi);
    d.cbLukossa->setChecked(t->Lukossa());
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    // Reached only when the form was accepted; after a cancel neither the layer nor the list's
    // changed flag is touched.
    d.Sovella(*t);
    Update_TasotView();
    muuttui();
}

void Tvl_TasoMain_Form::lisaa(std::unique_ptr<TTaso> t, bool loppuun)
{
    // A new layer starts out shown. The caller must have checked g_Tasot, which is used here
    // without a test.
    t->Status = 1;
    t->Status2 = 0;
    // Taken before the move, after which t is empty. The object keeps its address inside the list,
    // so the pointer still finds its row below.
    TTaso *p = t.get();
    auto &l = g_Tasot->TasoList;
    // Pictures and map-service layers are added last, the other kinds first; the caller chooses
    // with loppuun.
    l.insert(loppuun ? l.end() : l.begin(), std::move(t));
    Update_TasotView();
    for (int i = 0; i < g_Tasot->Count(); ++i)
        if (g_Tasot->Taso(i) == p)
            valitse(i);
    muuttui();
}

void Tvl_TasoMain_Form::LisaaTaso()
{
    if (!g_Tasot || !g_State)
        return;
    Tvl_TasoTyyppiForm &d = *TasoTyyppiForm;
    auto taso = uusiTaso(QStringLiteral("Uusi taso"));
    // Cancelling the settings form goes back to the choice of type, and cancelling that choice
    // ends the whole operation with nothing added.
    for (;;) {
        if (vl::NaytaDialogi(*TyyppiValinta) != QDialog::Accepted)
            return;
        const int valinta = TyyppiValinta->ItemIndex();
        taso->Data.Tied = uusiTiedosto();
        d.ET = nullptr;
        d.YN_uusi_taso = true;
        switch (valinta) {
        case 0: d.Yleinentaso_asetukset(); break;
        case 1:
            d.Kasvulohko_asetukset(false);
            // Set after the page set-up, since the suggested name takes its year from the year
            // box.
            d.TasoNimiEdit->setText(QStringLiteral("Kasvulohkot ") + d.vuosi->currentText());
            break;
        case 2: d.Peruslohko_asetukset(); break;
        case 3: d.Viljavuus_asetukset(); break;
        case 4:
            d.Kuva_asetukset();
            // The button's enabled state is read again after the form is accepted: if it is still
            // disabled on the picture page, no layer is made.
            d.NaytaKuva->setEnabled(false);
            d.KarttaTiedosto->clear();
            break;
        case 5:
        case 6: {
            const bool w2 = valinta == 6;
            if (!(w2 ? d.WMS2_asetukset() : d.WMS_asetukset()))
                return;
            const XYZ_Type &a = g_State->KS->WMinXYZ;
            // The map's lower corner decides whether its coordinates suit the service. X 3,400,000
            // is refused, as is a Y below 6,500,000, while X 400,000 with Y 6,700,000 goes on. A
            // refusal ends the operation and does not return to the choice of type.
            if ((a.X > 1000000 && a.X < 6000000) || a.Y < 6500000) {
                if (w2)
                    Msg_Maastokartta_Vain_ETRS();
                else
                    Msg_Ilmakuva_Vain_ETRS();
                return;
            }
            d.NaytaKuva->setEnabled(false);
            d.KarttaTiedosto->clear();
            break;
        }
        case 7: d.Metsakuvio_asetukset(); break;
        case 8: d.Metsareuna_asetukset(); break;
        default: return;
        }
        if (vl::NaytaDialogi(d) == QDialog::Accepted)
            break;
    }
    // From here the page that was active at acceptance decides the kind of layer, not the number
    // picked in the type list.
    QWidget *s = d.Aktiivinen();
    const QString nimi = d.TasoNimiEdit->text();
    bool loppuun = false;
    // Shared ending of both ways out below. It enables the picture button again, because the form
    // is reused, and for the map-service pages it also closes this dialog and repaints the map.
    const auto paata = [&] {
        d.NaytaKuva->setEnabled(true);
        if (s == d.WMS || s == d.WMS2) {
            accept();
            KarttaIkkuna().Invalidate();
        }
    };
    if (s == d.WMS_r || s == d.WMS2_r || (s == d.Rasteri && !d.NaytaKuva->isEnabled())) {
        paata();
        return;
    }
    if (s == d.Rasteri) {
        taso->Data.Nimi = nimi.isEmpty() ? QStringLiteral("Kuvataso") : nimi;
        taso->Data.Tyyppi = Taso_Kuva;
        // A field that does not read as a number leaves its bound as the new layer had it.
        long double v = 0;
        if (LueLuku(d.vasreu->text(), v)) taso->Data.MinXYZ.X = v;
        if (LueLuku(d.alareu->text(), v)) taso->Data.MinXYZ.Y = v;
        if (LueLuku(d.oikreu->text(), v)) taso->Data.MaxXYZ.X = v;
        if (LueLuku(d.ylareu->text(), v)) taso->Data.MaxXYZ.Y = v;
        // The form outlives this call, so bounds left in it would turn up in the next picture
        // layer.
        for (QLineEdit *e : {d.ylareu, d.alareu, d.vasreu, d.oikreu})
            e->clear();
        taso->Data.MinTex = d.Pakattu_MinTex();
        taso->Data.Tied = tallennettuNimi(d.BMP_tiedosto);
        loppuun = true;
    } else if (s == d.Muu) {
        taso->Data.Nimi = nimi.isEmpty() ? QStringLiteral("Uusi taso") : nimi;
        taso->Data.Tyyppi = Taso_Yleinen;
    } else if (s == d.Peruslohko) {
        taso->Data.Nimi = nimi;
        taso->Data.Tyyppi = Taso_PL;
    } else if (s == d.Kasvulohko) {
        taso->Data.Nimi = nimi;
        // The year becomes the layer type, and kasvuVuosi keeps it above 1000 so that it is not
        // taken for one of the other kinds.
        taso->Data.Tyyppi = kasvuVuosi(d.vuosi->currentText());
    } else if (s == d.Viljavuus) {
        taso->Data.Tyyppi = Taso_Vilj;
        taso->Data.Analyysi = d.vnumero->text();
        // The reverse of paivays, in whole days: 1.1.1900 is stored as 2.
        taso->Data.Paivays = QDate(1899, 12, 30).daysTo(d.vPaiva->date());
        taso->Data.Nimi = nimi;
    } else if (s == d.Metsareuna) {
        taso->Data.Nimi = nimi;
        taso->Data.Tyyppi = Taso_MR;
    } else if (s == d.Metsakuvio) {
        taso->Data.Nimi = nimi;
        taso->Data.Tyyppi = Taso_MK;
    } else if (s == d.WMS || s == d.WMS2) {
        const int32_t laji = s == d.WMS ? Taso_WMS : Taso_WMS2;
        taso->Data.Nimi = nimi;
        taso->Data.Tyyppi = laji;
        // The folder is taken only when one was named, the service has a root folder and the
        // directory exists under it; otherwise the user gets a message.
        const QString juuri = Tiilijuuri(laji);
        if (!d.WMS_hakemisto.isEmpty() && !juuri.isEmpty() && QFileInfo(vl::localPath(d.WMS_hakemisto, juuri)).isDir())
            taso->Data.Tied = d.WMS_hakemisto;
        else
            Msg_WMS_Hakemisto_Puuttuu();
        loppuun = true;
    } else {
        taso->Data.Nimi = QStringLiteral("Uusi taso");
        taso->Data.Tyyppi = 0;
    }
    if (taso->YN_WMS() || taso->Data.Tyyppi == Taso_Kuva) {
        if (taso->YN_WMS())
            d.WMS_hakemisto = Tiilikansio(taso->Data.Tyyppi, taso->Data.Tied);
        // False keeps the name and type set above; true, as in HaeTaso, lets the file's header
        // supply them.
        taso->ReadKuviot(false);
    }
    lisaa(std::move(taso), loppuun);
    // The layer has been moved away by now; paata uses only the form and the page pointer, so this
    // order is allowed.
    paata();
}

void Tvl_TasoMain_Form::HaeTaso()
{
    if (!g_Tasot || !g_State)
        return;
    auto taso = uusiTaso(QStringLiteral("Haettu taso"));
    const QString valittu = vl::AvaaTiedostoDialogi(
        sv(u"Valitse haluamasi taso kartalle", u"Välj önskad nivå till kartan"), vl::localPath(karttaKansio()),
        QStringLiteral("Kartan taso (*.V3T)|*.V3T|ShapeFile (*.SHP)|*.SHP|Kaikki tiedosto (*.*)|*.*"),
        QStringLiteral("*.v3t"));
    if (!valittu.isEmpty()) {
        // The stored form goes into the layer, and Tee_V3T_Tied below turns it back into a full
        // path to test for the file.
        taso->Data.Tied = tallennettuNimi(valittu);
        // Upper case makes "v3t" and "V3T" the same extension for the comparisons below.
        const QString paate = UpperCaseNordic(QFileInfo(valittu).suffix());
        if (vl::fileExists(g_State->Tee_V3T_Tied(taso->Data.Tied))) {
            if (paate == QLatin1String("V3T")) {
                taso->Data.Nimi.clear(); // the header's name
                taso->ReadKuviot(true);
                if (taso->Data.Nimi.isEmpty())
                    taso->Data.Nimi = QStringLiteral("Haettu taso");
                lisaa(std::move(taso), false);
            } else if (paate == QLatin1String("SHP")) {
                // This branch sets the type itself, and the name stays "Haettu taso" unless the
                // read changes it.
                taso->Data.Tyyppi = Taso_SHP;
                taso->ReadKuviot(true);
                lisaa(std::move(taso), false);
            }
        } else {
            // The named file does not exist, so no header can tell the kind. The user picks it on
            // the form's pages, and the layer keeps the chosen file name. A cancel adds nothing.
            Tvl_TasoTyyppiForm &d = *TasoTyyppiForm;
            d.ET = nullptr;
            d.YN_uusi_taso = true;
            d.Page->setTabVisible(d.Page->indexOf(d.Muu), true);
            d.Page->setCurrentWidget(d.Muu);
            d.TasoNimiEdit->setText(QStringLiteral("Haettu taso"));
            if (vl::NaytaDialogi(d) == QDialog::Accepted) {
                QWidget *s = d.Aktiivinen();
                const QString nimi = d.TasoNimiEdit->text();
                if (s == d.Muu) {
                    taso->Data.Nimi = nimi.isEmpty() ? QStringLiteral("Haettu taso") : nimi;
                    taso->Data.Tyyppi = Taso_Yleinen;
                } else if (s == d.Peruslohko) {
                    taso->Data.Nimi = QStringLiteral("Peruslohkot");
                    taso->Data.Tyyppi = Taso_PL;
                } else if (s == d.Kasvulohko) {
                    // The type is set first because the name repeats it; if the year box cannot be
                    // read, both get the current year.
                    taso->Data.Tyyppi = kasvuVuosi(d.vuosi->currentText());
                    taso->Data.Nimi = QStringLiteral("Kasvulohkot ") + QString::number(taso->Data.Tyyppi);
                } else if (s == d.Metsareuna) {
                    taso->Data.Nimi = QStringLiteral("Metsänreunan viivat");
                    taso->Data.Tyyppi = Taso_MR;
                } else if (s == d.Metsakuvio) {
                    taso->Data.Nimi = QStringLiteral("Metsäkuviot");
                    taso->Data.Tyyppi = Taso_MK;
                } else {
                    taso->Data.Nimi = QStringLiteral("Haettu taso");
                    taso->Data.Tyyppi = 0;
                }
                lisaa(std::move(taso), false);
            }
        }
    }
    Update_TasotView();
    muuttui();
}

void Tvl_TasoMain_Form::KopioiTaso()
{
    const QList<int> v = Valitut();
    if (v.isEmpty() || !g_Tasot || !g_State) {
        Msg_Valitse_Taso();
        return;
    }
    // The year is part of the type, so growth-parcel layers of 2023 and 2024 count as different
    // kinds and cannot be copied into one.
    const int32_t laji = g_Tasot->Taso(v.first())->Data.Tyyppi;
    for (int i : v)
        if (g_Tasot->Taso(i)->Data.Tyyppi != laji) {
            Msg_Kopiointi_Eri_Tyypit();
            return;
        }
    // Every selected layer is checked before anything is read or made, so a refusal leaves no
    // half-made copy.
    for (int i : v) {
        TTaso *t = g_Tasot->Taso(i);
        if (t->YN_BMP() || t->YN_JPG()) {
            Msg_Kopiointi_Kuvataso();
            return;
        }
        // The copy is read from the layers' files and not from memory; unsaved changes would be
        // missing from it, hence the demand for a saved layer.
        if (!vl::fileExists(g_State->Tee_V3T_Tied(t->Data.Tied)) || t->GetMuutosYN()) {
            Msg_Kopiointi_Vain_Talletetut();
            return;
        }
    }
    if (!kysyKyllaKylla(v.size() == 1))
        return;
    auto uusi = uusiTaso(QString());
    const QString tied = uusiTiedosto();
    // The figures of every selected layer; the first file's header gives the kind.
    bool ensin = true;
    for (int i : v) {
        // The new layer borrows each source's file name in turn so that ReadKuviot gathers the
        // figures of them all. Its own name must be set after the last read.
        uusi->Data.Tied = g_Tasot->Taso(i)->Data.Tied;
        uusi->ReadKuviot(ensin);
        ensin = false;
    }
    // The kind comes from the file that was read, not from the list entry tested above.
    const int32_t k = uusi->Data.Tyyppi;
    QString nimi;
    int32_t uusiLaji = k;
    Tvl_TasoTyyppiForm &d = *TasoTyyppiForm;
    d.ET = nullptr;
    d.YN_uusi_taso = true;
    if (k == Taso_Vilj) {
        nimi = QStringLiteral("Viljavuus");
    } else if (k == Taso_PL) {
        nimi = QStringLiteral("Peruslohkot");
    } else if (k == Taso_MR) {
        nimi = QStringLiteral("Metsänreunat");
    } else if (k == Taso_MK) {
        nimi = QStringLiteral("Metsäkuviot");
    } else if (k > 1000) {
        d.Kasvulohko_asetukset(false);
        if (vl::NaytaDialogi(d) == QDialog::Accepted) {
            // The user may change the year of the copy but not its kind, so another active page
            // ends the operation before anything is added.
            if (d.Aktiivinen() != d.Kasvulohko) {
                Msg_KL_Taso_Vain_KL_Tasoksi();
                return;
            }
            uusiLaji = kasvuVuosi(d.vuosi->currentText());
            nimi = QStringLiteral("Kasvulohkot ") + QString::number(uusiLaji);
        }
    } else if (k == Taso_Yleinen) {
        d.Yleinentaso_asetukset();
        nimi = QStringLiteral("Yleinen");
        if (vl::NaytaDialogi(d) == QDialog::Accepted) {
            // An accepted empty name becomes "Kopioitu taso"; a cancelled form leaves "Yleinen".
            nimi = d.TasoNimiEdit->text();
            if (nimi.isEmpty())
                nimi = QStringLiteral("Kopioitu taso");
        }
    }
    uusi->Data.Tied = tied;
    uusi->Data.Nimi = nimi;
    uusi->Data.Tyyppi = uusiLaji;
    uusi->Data.Lukko = d.cbLukossa->isChecked();
    uusi->Muutos = true; // written at the next save
    lisaa(std::move(uusi), false);
}

void Tvl_TasoMain_Form::PoistaTaso()
{
    const QList<int> v = Valitut();
    // Only the topmost selected layer is deleted, even when several are selected.
    TTaso *t = g_Tasot && !v.isEmpty() ? g_Tasot->Taso(v.first()) : nullptr;
    if (!t) {
        Msg_Valitse_Taso();
        return;
    }
    if (t->Lukossa()) {
        Msg_Taso_Lukittu_Poisto();
        return;
    }
    if (Msg_Poistetaanko_Taso() != mrYes)
        return;
    if (t->YN_WMS()) {
        const int v1 = Msg_Poistetaanko_Kuvatiedostot();
        // Yes to the first question deletes the image files. No brings up a second question,
        // whether to keep them, and there only Yes keeps them. Another answer to the first
        // question keeps the files without asking further. The layer itself leaves the list in
        // each case.
        const bool poista = v1 == mrYes || (v1 == mrNo && Msg_Sailytetaanko_Kuvatiedostot() != mrYes);
        if (poista) {
            // Must come before the erase below, which frees the layer that t points to. An empty
            // folder name means there is nothing to delete.
            const QString kansio = Tiilikansio(t->Data.Tyyppi, t->Data.Tied);
            if (!kansio.isEmpty())
                Poista_Tiilikansio(t->Data.Tyyppi, kansio);
        }
    }
    // Undo items may point at the layer's figures.
    g_UndoStack.Clear();
    g_Tasot->TasoList.erase(g_Tasot->TasoList.begin() + v.first());
    Update_TasotView();
    muuttui();
}

void Nayta_Tasojen_hallinta(QWidget *parent, const QString &kartta, const QString &tila)
{
    Tvl_TasoMain_Form f(parent);
    QString polku = kartta;
    // A name with a colon or a leading slash counts as a full path. Otherwise the map folder goes
    // in front: "pelto" under "C:\Kartat" is shown as "C:\Kartat\pelto".
    if (g_State && !kartta.contains(u':') && !kartta.startsWith(u'/'))
        polku = g_State->Kartta_DIR + u'\\' + kartta;
    f.KarttaLabel->setText(polku);
    f.TilaLabel->setText(tila);
    f.Update_TasotView();
    vl::NaytaDialogi(f);
    // Runs however the dialog was closed, and its result is not looked at, because the changes are
    // already in the layer list.
    KarttaIkkuna().Update_TasoView();
    KarttaIkkuna().Invalidate();
}
