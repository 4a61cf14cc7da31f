/*
 * Fetches base parcels from an XML file or from WFS files into peruslohkoList, previews the chosen
 * one against the map and moves one or all onto the editing layer. A reading starts from putsaa,
 * fills the list and ComboBox1 side by side, and then asks the linked program for its parcels to
 * connect the two. Esikatselu works out the preview and refreshes teeUusiKartta and the parcel
 * name, so both move buttons call it first. The moves go through siirra, which builds the figures
 * on layer Taso, registers them over the link and hides them when the registration fails.
 * kirjaaSiirto then records what became hidden or shown as one undo step.
 */
#include "ui/dialogs/vl_tike_xmlFrm.h"

#include "ui_vl_tike_xmlFrm.h"

#include "link/vl_hkl.h"
#include "link/vl_srperuslohkot.h"
#include "link/vl_wfs.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_tike_koord_eroFrm.h"
#include "ui/dialogs/vl_tike_koord_ero_sweFrm.h"
#include "ui/dialogs/vl_tike_xml_tiedotFrm.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSet>

#include <cmath>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

Tvl_tike_xml_form::Tvl_tike_xml_form(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvl_tike_xml_form>())
{
    ui->setupUi(this);
    Button6 = ui->Button6;
    Button1 = ui->Button1;
    Button4 = ui->Button4;
    Button2 = ui->Button2;
    Button3 = ui->Button3;
    Button5 = ui->Button5;
    Label1 = ui->Label1;
    ComboBox1 = ui->ComboBox1;
    PaintBox1 = ui->PaintBox1;
    StatusBar1 = ui->StatusBar1;
    connect(Button1, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button6Click);
    connect(Button4, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button3Click);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &Tvl_tike_xml_form::ComboBox1Change);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The paint events of PaintBox1 go to eventFilter, which draws the preview in place of the
    // widget's own painting.
    PaintBox1->installEventFilter(this);
}

Tvl_tike_xml_form::~Tvl_tike_xml_form() = default;

// Empties everything a reading fills, but leaves Taso to the caller. The signals of ComboBox1 stay
// blocked to the end of the method, so clearing it does not run ComboBox1Change on half-cleared
// state.
void Tvl_tike_xml_form::putsaa()
{
    peruslohkoList.clear();
    FileName.clear();
    teeUusiKartta = false;
    const QSignalBlocker esto(ComboBox1);
    ComboBox1->clear();
    ComboBox1->setCurrentText(QString());
    piirtoPeruslohkotunnus_nimi.clear();
    piirtoPeruslohkotunnus.clear();
    PaivitaEsikatselu();
}

void Tvl_tike_xml_form::PaivitaEsikatselu()
{
    if (PaintBox1)
        PaintBox1->update();
}

void Tvl_tike_xml_form::Button1Click()
{
    if (Msg_Lue_PL_Tiedostosta() != mrYes)
        return;
    // The old list goes before the layer is checked, so a refused layer leaves the form empty,
    // while a "no" to the first question keeps the earlier parcels.
    putsaa();
    Taso = g_Tasot ? g_Tasot->edit_taso() : -1;
    if (Taso < 0) {
        Msg_Lisaystaso_Ei_Valittu();
        return;
    }
    if (!g_Tasot->Taso(Taso)->YN_PL()) {
        Msg_Hallinnon_Lohkot_Vain_PL();
        return;
    }
    const QString kansio = g_State && !g_State->Tila_DIR.isEmpty() ? vl::localPath(g_State->Tila_DIR) : QString();
    const QString tied = vl::AvaaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Öppna") : QStringLiteral("Avaa"), kansio,
                                                 QStringLiteral("Tiken XML-tiedostot (*.XML)|*.XML"));
    if (!tied.isEmpty()) {
        FileName = tied;
        StatusBar1->showMessage(tied);
        TTikeLuku L = LueTikeXMLTiedosto(tied, true);
        if (NaytaTikeHylkays(L))
            return;
        setWindowTitle(TikeOtsikko(L.Tiedot));
        // Parcels are listed only when the information window is accepted. Otherwise the box stays
        // empty and the count test below ends the reading, though FileName is already set and
        // Button5Click can still check the file.
        if (Tvl_tike_xml_tiedot_Form::Nayta(TikeMuistio(L.Tiedot), this)) {
            for (Tperuslohko &lohko : L.Lohkot) {
                ComboBox1->addItem(TikeComboTeksti(lohko));
                for (int i = 0; i < lohko.ylimaaraiset; ++i)
                    Msg_XML_Ylimaarainen_Reunaviiva(lohko.peruslohkonimi);
                // The record is moved out of L, so its texts have to be used before this line.
                peruslohkoList.push_back(std::move(lohko));
            }
        }
    }
    if (ComboBox1->count() == 0)
        return;
    if (!Asetus_Linkki) {
        Msg_PL_Tunnukset_Ei_Kytketa();
    } else {
        IDDELinkki &l = DDELinkki();
        if (l.OpenDDE()) {
            // Only this request's answer counts.
            l.DDEviesti_nappi = false;
            l.SendDDE(TDDEEvent::KIRJOITAPERUSLOHKOT);
            if (l.DDEviesti_nappi)
                KytkeSRPeruslohkot(peruslohkoList, SRPeruslohkotTiedosto());
        }
    }
    // Adding the first item can select it and run ComboBox1Change before its record is in the
    // list. The selection is therefore taken again here, when the list is complete.
    piirtoPeruslohkotunnus_nimi = ComboBox1->currentText();
    // The identifier is the text before the first space: "123 - Kotipelto" gives "123". The combo
    // texts must therefore begin with an identifier that has no space in it.
    piirtoPeruslohkotunnus = piirtoPeruslohkotunnus_nimi.section(QLatin1Char(' '), 0, 0);
    PaivitaEsikatselu();
}

// Reads the last file again and only reports on it; peruslohkoList stays as it was. An extra
// outline is told but does not count as an error, whereas an open outline end does, with one point
// shown per parcel record. The OK message comes only when no open end was found.
void Tvl_tike_xml_form::Button5Click()
{
    if (FileName.isEmpty())
        return;
    const TTikeLuku L = LueTikeXMLTiedosto(FileName, false);
    if (NaytaTikeHylkays(L))
        return;
    setWindowTitle(TikeOtsikko(L.Tiedot));
    bool virhe = false;
    for (const Tperuslohko &lohko : L.Lohkot) {
        for (int i = 0; i < lohko.ylimaaraiset; ++i)
            Msg_XML_Ylimaarainen_Reunaviiva(lohko.peruslohkonimi);
        if (const auto p = FindOpenEnd(lohko.alueList)) {
            virhe = true;
            Msg_XML_Virhe_Pisteessa(lohko.peruslohkotunnus, lohko.peruslohkonimi,
                                    QStringLiteral("x = ") + vl::formatFixed(p->X, 2) + QStringLiteral(", y = ") +
                                        vl::formatFixed(p->Y, 2));
        }
    }
    if (!virhe)
        Msg_XML_OK();
}

TKuvio *Tvl_tike_xml_form::Tee_alue(const QString &tunnus)
{
    // The leading :: picks the free function, which this method's own name would otherwise hide.
    return ::Tee_alue(peruslohkoList, tunnus, g_Tasot ? g_Tasot->Taso(Taso) : nullptr);
}

// One window is shared by all calls, and parent matters only when it is created. If that parent
// deletes the window, the QPointer turns null and the next call makes a new one instead of using a
// dead pointer.
Tvl_tike_xml_form &vl_tike_xml_form(QWidget *parent)
{
    static QPointer<Tvl_tike_xml_form> ikkuna;
    if (!ikkuna)
        ikkuna = new Tvl_tike_xml_form(parent);
    return *ikkuna;
}

namespace {

// The old parcel's area parts, last one found kept (see TikeEsikatselu).
struct TVanhaOsa {
    QString taso, ala;
    TXYZLista pisteet;
};

// The comparison is exact, with no tolerance: a difference in Z alone, or in the last decimal,
// makes two points different.
bool samaPiste(const XYZ_Type &a, const XYZ_Type &b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

// True when each point of mista occurs somewhere in the rings of mihin. Order, starting point and
// repeats do not matter, and an empty mista gives true. The break leaves only the current ring;
// the remaining rings are still looked through without changing the result.
bool kaikkiLoytyvat(const std::vector<XYZ_Type> &mista, const std::vector<TRengas> &mihin)
{
    for (const XYZ_Type &p : mista) {
        bool l = false;
        for (const TRengas &R : mihin)
            for (const XYZ_Type &q : R)
                if (samaPiste(p, q)) {
                    l = true;
                    break;
                }
        if (!l)
            return false;
    }
    return true;
}

// Hidden figures are passed over, so a parcel that was replaced earlier does not count as present.
// The pointers are borrowed: the layer keeps owning the figures.
std::vector<TKuvio *> naytetytTunnuksella(TTaso &T, const QString &tunnus)
{
    std::vector<TKuvio *> k;
    for (const auto &K : T.Kuviot)
        if (!K->GetHide() && K->kuvio_PL_tunnus_get() == tunnus)
            k.push_back(K.get());
    return k;
}

} // namespace

// Works out the preview without drawing it. E.Lohko points into Lista, so the result may be used
// only while that list is unchanged. With several records of one identifier the first is
// previewed; an unknown identifier returns a result with no Lohko.
TTikeEsikatselu TikeEsikatselu(const std::vector<Tperuslohko> &Lista, const QString &tunnus, const QString &tasonNimi,
                               int W, int H)
{
    TTikeEsikatselu E;
    for (const Tperuslohko &L : Lista)
        if (L.peruslohkotunnus == tunnus) {
            E.Lohko = &L;
            break;
        }
    if (!E.Lohko)
        return E;
    const Tperuslohko &L = *E.Lohko;
    // The old parcel: the last area part of a shown figure of the identifier on a base-parcel layer.
    long double vminX = 3e31L, vminY = 3e31L, vmaxX = -3e31L, vmaxY = -3e31L;
    for (int i = 0; g_Tasot && i < g_Tasot->Count(); ++i) {
        TTaso *T = g_Tasot->Taso(i);
        if (!T->YN_PL())
            continue;
        for (TKuvio *K : naytetytTunnuksella(*T, tunnus)) {
            for (const auto &o : K->Parts()) {
                auto *a = dynamic_cast<TAreaData *>(o.get());
                if (!a)
                    continue;
                E.Vanha = true;
                E.VanhaTaso = T->Data.Nimi;
                E.VanhaAla = vl::formatFixed(K->GetAla(), 2);
                E.VanhaPisteet = a->PointList.Lista();
                // The points and texts are replaced by each later part, while the bounds keep
                // growing over all the parts found.
                for (const XYZ_Type &p : E.VanhaPisteet) {
                    vminX = std::min(vminX, p.X);
                    vminY = std::min(vminY, p.Y);
                    vmaxX = std::max(vmaxX, p.X);
                    vmaxY = std::max(vmaxY, p.Y);
                }
            }
        }
    }
    long double maxX = L.maxX, maxY = L.maxY;
    // The bounds start reversed, at 3e31 and -3e31, so an old parcel without points fails this
    // test and is left out of the distance and the scale.
    if (E.Vanha && vminX <= vmaxX) {
        // dx and dy lead from the old parcel's lower left corner to the new one's. More than 200
        // on either axis counts as far, exactly 200 does not. With dx 300 and dy 400 the distance
        // is 500, told as 0.5 km.
        const long double dx = L.minX - vminX, dy = L.minY - vminY;
        E.VanhaMinX = vminX;
        E.VanhaMinY = vminY;
        if (std::fabs(dx) > 200 || std::fabs(dy) > 200) {
            E.Kaukana = true;
            E.Km = vl::formatFixed(std::sqrt(dx * dx + dy * dy) / 1000, 1);
        }
        // The old parcel is drawn moved onto the new one's corner, so its extent is moved likewise
        // before comparing. A new parcel at x 1000 to 1100 and an old one at 400 to 600 give dx
        // 600 and maxX 1200, which leaves room for both.
        maxX = std::max(maxX, vmaxX + dx);
        maxY = std::max(maxY, vmaxY + dy);
    }
    // Both directions are needed: the first test alone would call the parcels alike when the new
    // one has all the old points and some more.
    if (E.Vanha)
        E.Samat = kaikkiLoytyvat(E.VanhaPisteet, L.alueList) && [&] {
            for (const TRengas &R : L.alueList)
                if (!kaikkiLoytyvat(R, {E.VanhaPisteet}))
                    return false;
            return true;
        }();
    const long double w = maxX - L.minX, h = maxY - L.minY;
    // A height under one unit, or no drawing height, ends here without scale or texts, which also
    // keeps h from being a zero divisor below.
    if (h < 1 || H < 1)
        return E;
    // The tighter direction sets the scale. For a 300 x 200 box, a parcel of 100 x 50 has 1.5 < 2
    // and gets 300 / 100 = 3, so it is 150 high; one of 50 x 50 gets 200 / 50 = 4 and is 200 wide.
    // A parcel with no width is scaled by its height.
    E.Mittakaava = (w > 0 && (long double)W / H < w / h) ? W / w : H / h;
    const QString q = QStringLiteral("\"");
    if (!E.Vanha) {
        E.Tekstit.push_back({10, 0x0000FF, QStringLiteral("Uusi siirretään tasolle ") + q + tasonNimi + q +
                                               QStringLiteral(" (ala ") + L.peruslohkoala + QStringLiteral("ha)")});
        return E;
    }
    if (Kieli_Suomi) {
        E.Tekstit.push_back({10, 0x0000FF, QStringLiteral("Uusi siirretään tasolle ") + q + tasonNimi + q +
                                               QStringLiteral(" (ala ") + L.peruslohkoala + QStringLiteral(" ha)")});
        E.Tekstit.push_back({30, 0xFF0000, QStringLiteral("Vanha on tasolla ") + q + E.VanhaTaso + q +
                                               QStringLiteral(" (ala ") + E.VanhaAla + QStringLiteral(" ha)")});
        if (E.Samat)
            E.Tekstit.push_back({50, 0, QStringLiteral("XML-tiedoston ja kartan lohko ovat samanlaisia.")});
        if (E.Kaukana)
            E.Tekstit.push_back(
                {50, 0, QStringLiteral("UUSI JA VANHA LOHKO OVAT KARTALLA ERI PAIKASSA (ero ") + E.Km + QStringLiteral(" km)")});
    } else if (Kieli_Ruotsi) {
        E.Tekstit.push_back({10, 0x0000FF, QStringLiteral("Det nya flyttas till nivån ") + q + tasonNimi + q +
                                               QStringLiteral(" (areal ") + L.peruslohkoala + QStringLiteral(" ha)")});
        E.Tekstit.push_back({30, 0xFF0000, QStringLiteral("Den gamla finns på nivån ") + q + E.VanhaTaso + q +
                                               QStringLiteral(" (areal ") + E.VanhaAla + QStringLiteral(" ha)")});
        if (E.Samat)
            E.Tekstit.push_back({50, 0, QStringLiteral("DET NYA OCH DET GAMLA SKIFTET ÄR LIKADANA !")});
        if (E.Kaukana)
            E.Tekstit.push_back({50, 0, QStringLiteral("DET NYA OCH DET GAMLA SKIFTET FINNS PÅ OLIKA STÄLLEN PÅ KARTAN (diff. ") +
                                            E.Km + QStringLiteral(" km)")});
    }
    return E;
}

// Run at each opening, since the shared window outlives a change of language and a reading has put
// the file's heading in the title. With neither flag set the texts stay as they are.
void Tvl_tike_xml_form::AsetaKieli()
{
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Hallinnon lohkojen nouto"));
        Label1->setText(QStringLiteral("Peruslohko"));
        Button1->setText(QStringLiteral("Lue tiedostosta"));
        Button4->setText(QStringLiteral("Siirrä kartalle"));
        Button2->setText(QStringLiteral("Siirrä kaikki kartalle"));
        Button3->setText(QStringLiteral("Sulje"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Flyttning av Tikes XML-fil"));
        Label1->setText(QStringLiteral("Basskifte"));
        Button1->setText(QStringLiteral("Läs XML-fil"));
        Button4->setText(QStringLiteral("Flytta till kartan"));
        Button2->setText(QStringLiteral("Flytta allt till kartan"));
        Button3->setText(QStringLiteral("Stäng"));
    }
}

// Gives the editing layer's index, or -1 after telling the user why it will not do. It does not
// set Taso; callers store the result themselves, and the moves ask again rather than rely on the
// layer of the reading.
int Tvl_tike_xml_form::muokkausTaso()
{
    const int t = g_Tasot ? g_Tasot->edit_taso() : -1;
    if (t < 0) {
        Msg_Lisaystaso_Ei_Valittu();
        return -1;
    }
    if (!g_Tasot->Taso(t)->YN_PL()) {
        Msg_Hallinnon_Lohkot_Vain_PL();
        return -1;
    }
    return t;
}

void Tvl_tike_xml_form::Button6Click()
{
    if (Msg_Nouda_PL_VIPU() != mrYes)
        return;
    // Any answer but yes selects '2'. The choice is kept in the form because LueWFS passes it on
    // for each file.
    WFS_Karttatilanne = Msg_Valitse_Karttatilanne() == mrYes ? QLatin1Char('1') : QLatin1Char('2');
    if (!Asetus_Linkki)
        return;
    IDDELinkki &l = DDELinkki();
    if (!l.OpenDDE())
        return;
    const QString kansio = WFSKansio(1);
    if (kansio.isEmpty())
        return;
    QDir().mkpath(kansio);
    // Only what the sibling writes now is read.
    TyhjennaWFSKansio(kansio);
    l.DDEviesti_nappi = false;
    l.SendDDE(TDDEEvent::NOUDAWFS);
    // The answer flags are read directly after SendDDE, so the answer must have been handled by
    // the time that call returns.
    if (!l.DDEviesti_nappi)
        return;
    const QString tila = QDir(kansio).filePath(WFS_Tiltun_lohkot());
    // luettu tells whether some file has been read, and so whether the form was already reset.
    // With the farm file read first, eka starts false and the rest add to its parcels; without it
    // the first file of the folder does the reset. A failed file ends the whole fetch before the
    // linking, and parcels listed so far stay.
    bool luettu = false;
    if (l.DDEviesti_WFS_TILTUNLOHKOT) {
        if (!LueWFS(tila, true))
            return;
        luettu = true;
    }
    if (l.DDEviesti_WFS_PERUSLOHKOT) {
        // The farm file is read once; the others follow in name order.
        bool eka = !luettu;
        for (const QString &t : WFSTiedostot(kansio)) {
            if (luettu && QFileInfo(t).fileName().compare(WFS_Tiltun_lohkot(), Qt::CaseInsensitive) == 0)
                continue;
            if (!LueWFS(t, eka))
                return;
            eka = false;
            luettu = true;
        }
    }
    if (luettu)
        wfsSarkamo();
}

// Adds one file's parcels to the list. Only the first call of a fetch may pass true, because that
// empties the form and chooses the layer; a later true would drop the parcels already read.
bool Tvl_tike_xml_form::LueWFS(const QString &tied, bool EkaKutsu_putsaa)
{
    if (EkaKutsu_putsaa) {
        putsaa();
        Taso = muokkausTaso();
        if (Taso < 0)
            return false;
        // The layer is renamed before the file is read, so the new name stays even if the file is
        // then rejected.
        g_Tasot->Taso(Taso)->Data.Nimi = HKL_PL_TasonNimi(g_hkl ? g_hkl->Tanaan() : QDate::currentDate());
        g_Tasot->Taso(Taso)->SetMuutos();
        KarttaIkkuna().Update_TasoView();
    }
    FileName = tied;
    StatusBar1->showMessage(tied);
    TTikeLuku L = LueWFSGMLTiedosto(tied, TWFSLaji::Peruslohkot, WFS_Karttatilanne);
    if (NaytaTikeHylkays(L))
        return false;
    for (Tperuslohko &lohko : L.Lohkot) {
        // A parcel listed by an earlier file is not listed again.
        bool jo = false;
        // The list already holds this file's earlier parcels too, so a repeated identifier within
        // one file is also dropped and the first record wins. The XML reading differs: it keeps
        // every record.
        for (const Tperuslohko &p : peruslohkoList)
            jo = jo || p.peruslohkotunnus == lohko.peruslohkotunnus;
        if (jo)
            continue;
        for (int i = 0; i < lohko.ylimaaraiset; ++i)
            Msg_XML_Ylimaarainen_Reunaviiva(lohko.peruslohkonimi);
        // Blocked so that adding items does not run ComboBox1Change each time; wfsSarkamo calls it
        // once, when all the files are in.
        const QSignalBlocker esto(ComboBox1);
        ComboBox1->addItem(lohko.peruslohkotunnus + QStringLiteral(" - ") + lohko.peruslohkonimi);
        peruslohkoList.push_back(std::move(lohko));
    }
    return true;
}

// Ends a WFS fetch after the last file. The list is linked only if the other program answers, but
// the first preview is made in either case.
void Tvl_tike_xml_form::wfsSarkamo()
{
    if (ComboBox1->count() == 0)
        return;
    if (!Asetus_Linkki) {
        Msg_PL_Tunnukset_Ei_Kytketa();
    } else {
        IDDELinkki &l = DDELinkki();
        if (l.OpenDDE()) {
            KarttaIkkuna().ShowMessage(QStringLiteral("Hallinnon lohkojen nouto onnistui"));
            l.DDEviesti_nappi = false;
            l.SendDDE(TDDEEvent::KIRJOITAPERUSLOHKOT);
            if (l.DDEviesti_nappi)
                KytkeSRPeruslohkot(peruslohkoList, SRPeruslohkotTiedosto());
        }
    }
    ComboBox1Change();
}

void Tvl_tike_xml_form::ComboBox1Change()
{
    piirtoPeruslohkotunnus_nimi = ComboBox1->currentText();
    piirtoPeruslohkotunnus = piirtoPeruslohkotunnus_nimi.section(QLatin1Char(' '), 0, 0);
    // Called for what it stores, teeUusiKartta and the parcel name; the drawing computes its own
    // result again.
    Esikatselu();
    PaivitaEsikatselu();
}

TTikeEsikatselu Tvl_tike_xml_form::Esikatselu()
{
    // There may be no editing layer at this point, so the pointer is tested before the name is
    // read.
    const TTaso *T = g_Tasot ? g_Tasot->Taso(g_Tasot->edit_taso()) : nullptr;
    TTikeEsikatselu E = TikeEsikatselu(peruslohkoList, piirtoPeruslohkotunnus, T ? T->Data.Nimi : QString(),
                                       PaintBox1->width(), PaintBox1->height());
    teeUusiKartta = E.Kaukana;
    // Without a matching record the name of the previous parcel remains, so it is valid only
    // together with a found identifier.
    if (E.Lohko)
        piirtoPeruslohkonimi = E.Lohko->peruslohkonimi;
    return E;
}

bool Tvl_tike_xml_form::eventFilter(QObject *o, QEvent *e)
{
    if (o == PaintBox1 && e->type() == QEvent::Paint) {
        // Qt allows painting on a widget only during its paint event, so Piirra_esikatselu must be
        // reached from here alone; others ask for a redraw through PaivitaEsikatselu. Returning
        // true keeps the widget's own paint handler from running afterwards.
        Piirra_esikatselu();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Tvl_tike_xml_form::Piirra_esikatselu()
{
    const TTikeEsikatselu E = Esikatselu();
    QPainter p(PaintBox1);
    p.fillRect(PaintBox1->rect(), Qt::white);
    if (!E.Lohko || E.Mittakaava <= 0)
        return;
    const int H = PaintBox1->height();
    const long double s = E.Mittakaava;
    // Map y grows upwards and screen y downwards, hence the subtraction from H: at scale 2 and
    // height 200, a point 10 above the lower edge lands on 200 - 20 = 180.
    auto piste = [&](const XYZ_Type &q, long double x0, long double y0) {
        return QPoint(int(std::nearbyint((q.X - x0) * s)), H - int(std::nearbyint((q.Y - y0) * s)));
    };
    p.setPen(QPen(Qt::red, 2));
    for (const TRengas &R : E.Lohko->alueList) {
        QPolygon viiva;
        for (const XYZ_Type &q : R)
            viiva << piste(q, E.Lohko->minX, E.Lohko->minY);
        // A polyline does not join its ends, so an outline left open in the file shows its gap;
        // the old parcel below is drawn as a closed polygon.
        p.drawPolyline(viiva);
    }
    if (E.Vanha && !E.VanhaPisteet.empty()) {
        p.setPen(QPen(Qt::blue, 1));
        QPolygon viiva;
        // The old parcel is placed by its own lower left corner, so both outlines share a corner
        // and can be compared even when they lie kilometres apart.
        for (const XYZ_Type &q : E.VanhaPisteet)
            viiva << piste(q, E.VanhaMinX, E.VanhaMinY);
        p.drawPolygon(viiva);
    }
    for (const auto &t : E.Tekstit) {
        // The lowest byte of Vari is red: 0x0000FF becomes (255, 0, 0), like the new outline, and
        // 0xFF0000 becomes blue, like the old one.
        p.setPen(QColor(int(t.Vari & 0xFF), int((t.Vari >> 8) & 0xFF), int((t.Vari >> 16) & 0xFF)));
        // drawText takes the baseline, so the ascent is added to make t.y the top of the text.
        p.drawText(10, t.y + p.fontMetrics().ascent(), t.Teksti);
    }
}

bool Tvl_tike_xml_form::varoitus()
{
    if (Kieli_Ruotsi) {
        Tvl_tike_koord_ero_swe_Form d(this);
        return vl::NaytaDialogi(d) == QDialog::Accepted;
    }
    Tvl_tike_koord_ero_Form d(this);
    return vl::NaytaDialogi(d) == QDialog::Accepted;
}

// One identifier may have several records, and all of them move together. The pointers lead into
// peruslohkoList, which must not change before siirra returns.
std::vector<TKuvio *> Tvl_tike_xml_form::Siirra_lohko(const QString &tunnus, const QString &nimi)
{
    std::vector<const Tperuslohko *> tietueet;
    for (const Tperuslohko &L : peruslohkoList)
        if (L.peruslohkotunnus == tunnus)
            tietueet.push_back(&L);
    return siirra(tietueet, tunnus, nimi);
}

// Builds the figures of one parcel on layer Taso, which the caller must have set, and registers
// them over the link. The returned list also holds figures that were hidden after a failed
// registration, so callers have to look at GetHide.
std::vector<TKuvio *> Tvl_tike_xml_form::siirra(const std::vector<const Tperuslohko *> &tietueet, const QString &tunnus,
                                                const QString &nimi)
{
    KarttaIkkuna().ResetToolButton();
    std::vector<TKuvio *> kuviot;
    TTaso *T = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (!T)
        return kuviot;
    for (const Tperuslohko *L : tietueet) {
        for (auto &k : RakennaRenkaat(L->alueList, TikePolitiikka(*L))) {
            k->SetMuutos(true);
            // The layer takes over the figure, and the plain pointer kept here is only borrowed
            // from it.
            kuviot.push_back(T->AddKuvio(std::move(k)));
        }
    }
    if (kuviot.empty())
        return kuviot;
    T->SetMuutos();
    TKuvio *viim = kuviot.back();
    TAreaData *a = nullptr;
    // The last area part of the last figure gives the area sent in the registration.
    for (const auto &o : viim->Parts())
        if (auto *x = dynamic_cast<TAreaData *>(o.get()))
            a = x;
    // Every figure of the parcel shares its registration: one command, one link code.
    if (!viim->KuvioLinkki.isEmpty() || !a || !Asetus_Linkki)
        return kuviot;
    IDDELinkki &l = DDELinkki();
    // A parcel the other program did not take is hidden, not removed, so the pointers already
    // collected remain usable.
    auto piilota = [&] {
        for (TKuvio *k : kuviot)
            k->SetHide();
    };
    if (!l.OpenDDE()) {
        piilota();
        return kuviot;
    }
    l.DDEviesti_vl_pa = vl::formatFixed(a->GetAla(), 2);
    l.DDEviesti_viran = tunnus;
    l.DDEviesti_nappi = false;
    const QString etu = QStringLiteral("LISÄÄPERUSLOHKO,") + l.DDEviesti_vl_pa + u',' + tunnus + u',';
    l.SendDDE(TDDEEvent::LISAAPERUSLOHKO_XML, HKL_KomentoNimi(nimi, etu));
    if (!l.DDEviesti_nappi) {
        piilota();
        return kuviot;
    }
    // The areas are compared as numbers, so "3,50" and "3.5" agree. A difference is only told to
    // the user; the figures are linked all the same.
    if (TextToFloatOrZero(CommaToPoint(l.DDEviesti_sr_pa)) != TextToFloatOrZero(l.DDEviesti_vl_pa)) {
        QApplication::beep();
        Msg_Pinta_ala_Vertailu(l.DDEviesti_sr_pa, l.DDEviesti_vl_pa);
    }
    for (TKuvio *k : kuviot)
        k->kuvioLinkki_set(l.DDEviesti_PLNRO);
    return kuviot;
}

namespace {

// Records a move as one undo item: m brings the old figures just hidden, marked true, and the new
// visible ones are added with false. New figures hidden by a failed registration are left out, and
// when nothing changed no item is made.
void kirjaaSiirto(std::vector<TKarttaNakyvyysUndoItem::Muutos> m, const std::vector<TKuvio *> &uudet)
{
    for (TKuvio *k : uudet)
        if (!k->GetHide())
            m.push_back({k, false});
    if (!m.empty())
        g_UndoStack.Submit(std::make_unique<TKarttaNakyvyysUndoItem>(std::move(m)));
}

} // namespace

void Tvl_tike_xml_form::Button4Click()
{
    // Refreshes the warning flag and the name, as the map may have changed since the parcel was
    // chosen.
    Esikatselu();
    if (teeUusiKartta && !varoitus())
        return;
    if (piirtoPeruslohkotunnus.isEmpty())
        return;
    Taso = muokkausTaso();
    if (Taso < 0)
        return;
    std::vector<TKarttaNakyvyysUndoItem::Muutos> m;
    const std::vector<TKuvio *> vanhat = naytetytTunnuksella(*g_Tasot->Taso(Taso), piirtoPeruslohkotunnus);
    // Each old figure is asked about separately. With two old figures, one yes and one no, the
    // first is replaced and the second stays visible beside the new parcel.
    for (TKuvio *k : vanhat)
        if (Msg_Korvataanko_PL(piirtoPeruslohkotunnus_nimi) == mrYes)
            m.push_back({k, true});
    if (!vanhat.empty() && m.empty())
        return; // every old figure kept: nothing to move in
    // Hiding waits until all the questions are answered, so giving up above leaves the map
    // untouched.
    for (const auto &x : m)
        x.TK->SetHide();
    kirjaaSiirto(std::move(m), Siirra_lohko(piirtoPeruslohkotunnus, piirtoPeruslohkonimi));
    KarttaIkkuna().ZoomAll();
    KarttaIkkuna().Invalidate();
    PaivitaEsikatselu();
}

void Tvl_tike_xml_form::Button2Click()
{
    if (peruslohkoList.empty())
        return;
    Esikatselu();
    if (teeUusiKartta && !varoitus())
        return;
    Taso = muokkausTaso();
    if (Taso < 0)
        return;
    TTaso &T = *g_Tasot->Taso(Taso);
    // The whole list is checked before anything is built, so a single identifier already visible
    // on the layer stops the move with nothing half done. Hidden figures do not stop it.
    QSet<QString> tasolla;
    for (const auto &K : T.Kuviot)
        if (!K->GetHide())
            tasolla.insert(K->kuvio_PL_tunnus_get());
    // The records of each identifier, in list order.
    QHash<QString, std::vector<const Tperuslohko *>> tietueet;
    for (const Tperuslohko &L : peruslohkoList) {
        if (tasolla.contains(L.peruslohkotunnus)) {
            Msg_XML_Lohko_Jo_Tasolla();
            return;
        }
        tietueet[L.peruslohkotunnus].push_back(&L);
    }
    int passivoidut = 0;
    std::vector<TKuvio *> uudet;
    QSet<QString> tehdyt;
    for (const Tperuslohko &L : peruslohkoList) {
        if (L.peruslohkonimi.contains(QLatin1String("(passivoitu)"))) {
            // Counts records, not identifiers; the total is told once after the loop.
            ++passivoidut;
            continue;
        }
        if (tehdyt.contains(L.peruslohkotunnus))
            continue; // built with the first record of its identifier
        tehdyt.insert(L.peruslohkotunnus);
        // siirra gets all the records of the identifier at once. For identifiers A, B, A it runs
        // twice, with two records and then one; without tehdyt, A would be built and registered
        // again.
        for (TKuvio *k : siirra(tietueet.value(L.peruslohkotunnus), L.peruslohkotunnus, L.peruslohkonimi))
            uudet.push_back(k);
    }
    if (passivoidut > 0)
        Msg_Passivoidut_PL(QString::number(passivoidut));
    // One item covers every parcel moved, so a single undo takes back the whole run.
    kirjaaSiirto({}, uudet);
    KarttaIkkuna().ZoomAll();
    KarttaIkkuna().Invalidate();
    Msg_Lohkot_Siirretty(T.Data.Nimi);
    PaivitaEsikatselu();
    accept();
}

void Tvl_tike_xml_form::Button3Click() { reject(); }

void NaytaTikeXMLIkkuna(QWidget *parent)
{
    Tvl_tike_xml_form &w = vl_tike_xml_form(parent);
    // The shared window still holds the parcels of its last use, so it is emptied before showing.
    // Without a usable layer it is not opened at all, muokkausTaso having told the reason.
    w.putsaa();
    if ((w.Taso = w.muokkausTaso()) < 0)
        return;
    w.AsetaKieli();
    vl::NaytaDialogi(w);
}
