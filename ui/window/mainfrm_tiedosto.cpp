// The main window's map file commands: new, open, save, save as, undo all, and the last map.
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_sivut.h"
#include "ui/window/mainfrm_kartat.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_ini.h"
#include "platform/vl_keyboard.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/view/vl_kartta.h"
#include "ui/dialogs/vl_KLTasoTiedostoTyyppiFrm.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/vl_tasotiedostot.h"

#include <QAction>
#include <QFileInfo>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using namespace vl_mainfrm;

// State must exist before this runs, for nothing here tests it. A run with the same last map
// leaves the open map alone, since the name is compared with State->KarttaFile. With Shift held,
// an empty name goes to Viimeinen_Kartta in place of the stored one, and the last argument of
// Lue_Yhteiset turns false.
void TVL4::VL3DIR_Setup()
{
    const QString vanhaVL3 = State->VL3_DIR;
    const bool shift = vl::shiftDown();
    const TPolkuasetukset p = Lue_Yhteiset(vanhaVL3, vanhaVL3, !shift);
    State->SRK_DIR = p.SRK_DIR;
    State->HNK_DIR = p.HNK_DIR;
    State->VL3_DIR = p.VL3_DIR;
    State->Tila_DIR = p.Tila_DIR;
    State->Kartta_DIR = Kartat_Kansio(p.Kartta_DIR);
    SetStatusPanel(0, p.Asiakasnimi);

    // Asked only after the folders are set, because the call takes the new Tila_DIR.
    const QString kartta = Viimeinen_Kartta(State->Tila_DIR, shift ? QString() : p.Kartta);
    if (kartta != State->KarttaFile) {
        // Both trees are rebuilt before the map is opened: avaa_kartta may turn back on a missing
        // file, and the map tree must show the new Kartta_DIR even then.
        KarttaView->clear();
        Update_KarttaView(nullptr, State->Kartta_DIR);
        Update_TasoView();
        avaa_kartta(kartta);
    }
    Puhdista_Tilekansiot(State->Kartta_DIR);
}

// Unlike the menu and the map tree, this opens a map without recording it as the last one. A
// nameless map skips the file test and goes on to AvaaKartta.
void TVL4::avaa_kartta(const QString &tied)
{
    // The new file is checked before the open map is let go, so a missing file leaves the
    // open map as it was.
    if (!KarttaNimeton(tied) && !vl::fileExists(tied)) {
        Msg_Kartta_Ei_Avaudu(tied);
        return;
    }
    AvaaKartta(tied, false);
}

// True means the old map could be let go and the read was run; LueKartta gives no result, so true
// does not tell how the reading went. False comes without State or when CanClose refuses.
bool TVL4::AvaaKartta(const QString &tied, bool muistiin)
{
    if (!State)
        return false;
    // Must stay ahead of the other steps: a refusal here leaves the open map and the recorded last
    // map as they were.
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return false;
    if (KarttaToiminnot.Close_Tasot)
        KarttaToiminnot.Close_Tasot();
    if (muistiin)
        Talleta_Kartta_tiedosto(tied);
    LueKartta(tied);
    return true;
}

// The caller sees to State and to closing the old map. KarttaFile changes before the hooks run, so
// a hook that looks it up finds the new name.
void TVL4::LueKartta(const QString &tied)
{
    KarttaView->setCursor(Qt::WaitCursor);
    State->KarttaFile = tied;
    if (KarttaToiminnot.Read_Kartta)
        KarttaToiminnot.Read_Kartta(tied);
    if (KarttaToiminnot.Read)
        KarttaToiminnot.Read();
    Update_TasoView();
    KarttaBox->Invalidate();
    KarttaView->unsetCursor();
    MerkitseAvoinKartta(tied, true);
    SetStatusPanel(1, tied);
}

namespace {

const QString kKarttaSuodatin = QStringLiteral("Velmora Pro 3 (*.V3K)|*.V3K");

} // namespace

void TVL4::LiitaKarttaKomennot()
{
    connect(mmi_uusi_kartta, &QAction::triggered, this, [this] { UusiKarttaClick(); });
    connect(mmi_avaa_kartta, &QAction::triggered, this, [this] { AvaaKarttaClick(); });
    connect(mmi_talleta_kartta, &QAction::triggered, this, [this] { TalletaKarttaClick(); });
    connect(mmi_talleta_kartta_nimella, &QAction::triggered, this, [this] { TalletaKarttaNimell1Click(); });
    connect(mmi_peruuta_toiminnot, &QAction::triggered, this, [this] { PeruutaToiminnotClick(); });
    connect(TalletaButton, &QToolButton::clicked, this, [this] { TalletaAction(); });
    connect(Talleta2Button, &QToolButton::clicked, this, [this] { TalletaAction(); });
    // Qt sends itemChanged for changes made by code as well as by the user; only column 0 holds
    // the light, so changes in the other columns are dropped here.
    connect(TasoView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *r, int sarake) {
        if (sarake == 0)
            TasoViewValoMuuttui(r);
    });
    connect(KarttaView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *n, int) { KarttaViewClick(n); });
    // A click that did not change the light is a click on the layer's name.
    connect(TasoView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *r, int) {
        // The flag is spent on one click; left set, it would swallow the next click on a name.
        if (ValoPainettu) {
            ValoPainettu = false;
            return;
        }
        TasoViewNimiPainettu(r);
    });
}

void TVL4::KarttaViewClick(QTreeWidgetItem *solmu)
{
    if (!State || !solmu)
        return;
    KarttaView->clearSelection();
    QStringList osat;
    // Climbs from the clicked node to its root and puts each name in front, so a node B under A
    // gives A/B and the file A/B.V3K below Kartta_DIR.
    for (QTreeWidgetItem *n = solmu; n; n = n->parent())
        osat.prepend(n->text(0));
    const QString polku = osat.join(QLatin1Char('/'));
    const QString tied = LiitaPolku(State->Kartta_DIR, polku + QStringLiteral(".V3K"));
    // A folder node, or a map removed outside the program, opens nothing.
    if (!vl::fileExists(tied))
        return;
    AvaaKartta(tied, true);
}

void TVL4::UusiKarttaClick()
{
    if (!State || !g_Tasot)
        return;
    QString tied = vl::TallennaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Ny karta") : QStringLiteral("Uusi kartta"),
                                              karttaDialogiKansio(*State),
                                              QStringLiteral("Kartan taso (*.V3K)|*.V3K|Kaikki tiedosto (*.*)|*.*"),
                                              QStringLiteral("*.V3K"));
    if (tied.isEmpty() || tied.contains(QLatin1Char('*')))
        return;
    // The test ignores case: pelto becomes pelto.v3k, while pelto.v3k and PELTO.V3K stay as typed.
    if (!UpperCaseNordic(tied).contains(QLatin1String(".V3K")))
        tied += QStringLiteral(".v3k");
    if (vl::fileExists(tied) && Msg_Kartta_On_Jo() != mrYes)
        return;
    // Both questions, overwriting and closing, are over before the first change to the open map.
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return;
    if (g_Kartta)
        g_Kartta->KarttaSuljettu();
    g_Tasot->Clear();
    g_Tasot->Muutos = false;
    Update_TasoView();
    State->KarttaFile = tied;
    SetStatusPanel(1, tied);

    // The growth-parcel layer's year: a cancelled dialog, or a text that is no year, gives 1997.
    int32_t vuosi = 1997;
    if (!Kieli_Muu) {
        QString teksti;
        bool ok = false;
        if (Tvl_KLTasoTiedostoTyyppiform::Kysy(teksti, this)) {
            // The text 2005 with blanks around it gives 2005; 1000 fails the limit and abc fails
            // the conversion, so both keep 1997.
            const int v = teksti.trimmed().toInt(&ok);
            if (ok && v > 1000)
                vuosi = v;
        }
    }
    struct Uusi {
        QString fi, sv;
        int32_t laji;
    };
    // The year serves twice: for 2005 the layer is named Kasvulohkot 2005 and its type is the
    // number 2005 itself.
    const QString kasvuFi = QStringLiteral("Kasvulohkot ") + QString::number(vuosi);
    const QString kasvuSv = QStringLiteral("Odlingsskiften ") + QString::number(vuosi);
    const Uusi uudet[] = {{QStringLiteral("Salaojat"), QStringLiteral("Täckdiken"), Taso_Yleinen},
                          {QStringLiteral("Tiet"), QStringLiteral("Vägar"), Taso_Yleinen},
                          {QStringLiteral("Tekstit"), QStringLiteral("Texter"), Taso_Yleinen},
                          {kasvuFi, kasvuSv, vuosi},
                          {QStringLiteral("Peruslohkot"), QStringLiteral("Basskiften"), Taso_PL}};
    for (const Uusi &u : uudet) {
        auto t = std::make_unique<TTaso>();
        t->Data.Nimi = Kieli_Muu ? QString() : (Kieli_Ruotsi ? u.sv : u.fi);
        t->Data.Tyyppi = Kieli_Muu ? Taso_Yleinen : u.laji;
        t->Status = 1;
        t->Data.Tied = Seuraava_Tasotiedosto(tied); // shared helper: the first free number
        g_Tasot->AddTaso(std::move(t));
    }
    Update_TasoView();
    // Recorded and read back only once written; a failed write (already told) keeps the new
    // map in memory, changed, so nothing is lost and the next start does not point at nothing.
    const bool tallennettu = g_Tasot->SaveAs_Kartta(tied);
    KarttaView->clear();
    Update_KarttaView(nullptr, State->Kartta_DIR);
    if (tallennettu) {
        Talleta_Kartta_tiedosto(tied);
        LueKartta(tied);
    }
    // The new map's view is a square 500 wide, from 5000 to 5500 both ways.
    if (State->KS) {
        State->KS->WZoom = 1;
        State->KS->WMinXYZ = XYZ_Type{5000, 5000, 0, 0};
        State->KS->WMaxXYZ = XYZ_Type{5500, 5500, 0, 0};
    }
    KarttaBox->Invalidate();
    g_Tasot->SetMuutos(true);
    Update_TasoView();
}

void TVL4::AvaaKarttaClick()
{
    if (!State)
        return;
    const QString tied = vl::AvaaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Öppna karta") : QStringLiteral("Avaa kartta"),
                                                karttaDialogiKansio(*State), kKarttaSuodatin);
    if (tied.isEmpty() || tied.contains(QLatin1Char('*')))
        return;
    AvaaKartta(tied, true);
}

void TVL4::TalletaKarttaClick() { TalletaKartta(true); }

void TVL4::TalletaAction()
{
    // The sizes are kept in the globals even when the ini cannot be loaded; only the writing is
    // skipped then.
    Asetus_Vasenreunaleveys = Vasen_Paneeli_Leveys();
    Asetus_Karttakorkeus = Param1_Panel->height();
    Asetus_Tasokorkeus = Param2_Panel->height();
    if (State) {
        TIniFile ini(vl::localPath(LiitaPolku(State->VL3_DIR, QStringLiteral("VL3.INI"))));
        if (ini.Loaded()) {
            ini.WriteInteger(QStringLiteral("Ikkunakoko"), QStringLiteral("Vasenreunaleveys"), Asetus_Vasenreunaleveys);
            ini.WriteInteger(QStringLiteral("Ikkunakoko"), QStringLiteral("Karttakorkeus"), Asetus_Karttakorkeus);
            ini.WriteInteger(QStringLiteral("Ikkunakoko"), QStringLiteral("Tasokorkeus"), Asetus_Tasokorkeus);
            Kirjoita_Asetustiedosto(ini);
        }
    }
    // No test that the file exists: a removed map is written again under its name.
    TalletaKartta(false);
}

// With vainOlemassa, a named map whose file has gone is sent to save as; without it, the same map
// is written under the name it has.
bool TVL4::TalletaKartta(bool vainOlemassa)
{
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    const QString tied = State ? State->KarttaFile : QString();
    // A map read from an older file is named "UUSI"; a folder name names no file either.
    if (g_Tasot && !KarttaNimeton(tied) && tied != QLatin1String("UUSI") && (!vainOlemassa || vl::fileExists(tied)))
        return g_Tasot->Talleta();
    TalletaKarttaNimell1Click();
    // Save as returns nothing, so success is read from what it left behind: a named map without
    // changes.
    return g_Tasot && State && !KarttaNimeton(State->KarttaFile) && !KarttaMuuttunut();
}

// The map carries a flag of its own besides those of its layers. One changed layer is enough, and
// a map without layers counts as changed only by its own flag.
bool TVL4::KarttaMuuttunut()
{
    if (!g_Tasot)
        return false;
    return g_Tasot->Muutos || std::any_of(g_Tasot->TasoList.begin(), g_Tasot->TasoList.end(),
                                          [](const auto &t) { return t->GetMuutosYN(); });
}

void TVL4::TalletaKarttaNimell1Click()
{
    VieKartta(*this); // save as with its steps (ui/window/mainfrm_kartat.cpp)
}

void TVL4::PeruutaToiminnotClick()
{
    if (!g_Tasot || Msg_Peruuta_Kaikki() != mrYes)
        return;
    if (g_Kartta)
        g_Kartta->KarttaSuljettu();
    g_Tasot->UnDo_Kartta();
    Update_TasoView();
    ResetToolPages();
    ResetToolButton();
    KarttaBox->Invalidate();
}

// Records the map to open at the next start; AvaaKartta and UusiKarttaClick call it. Without State
// there is no folder to find the file in, and the name is dropped without a message.
void TVL4::Talleta_Kartta_tiedosto(const QString &tied)
{
    if (!State)
        return;
    TIniFile ini(vl::localPath(LiitaPolku(State->VL3_DIR, QStringLiteral("yhteiset.ini"))));
    if (!ini.Loaded())
        return; // a file that could not be read whole is left alone
    ini.WriteString(QStringLiteral("Polkuasetukset"), QStringLiteral("Kartta"), tied);
    Kirjoita_Asetustiedosto(ini);
}
