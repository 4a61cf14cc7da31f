// The remaining map commands on the real window over maps on disk: removing a map (with and
// without its layer files), the maps folder, the layer-panel height buttons, the growth-parcel
// data sent when a growth-parcel layer is shown, save as with the undo stack, and the next free
// layer-file name.
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_kartat.h"
#include "ui/dialogs/vl_KarttaMainFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/vl_tasotiedostot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace vl_test;

namespace {

void kirjoita(const QString &polku, const QByteArray &b)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

std::unique_ptr<TKuvio> viiva(long double x)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("VIIVA");
    auto *v = k->AddNew<TPolyLineData>();
    v->type_set(0);
    v->PointList = {XYZ_Type{x, 50, 0, 0}, XYZ_Type{x + 100, 150, 0, 0}};
    k->Reset_MinMaxXYZ();
    for (const XYZ_Type &p : v->PointList)
        k->SetXYZ(p);
    return k;
}

struct TTasoKuvaus {
    const char *nimi;
    int32_t laji;
    QString tied;
    int status = 1;
};

class Kartat : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        Kansio = tempDir();
        Tila = Kansio + QStringLiteral("/tila");
        Muu = Kansio + QStringLiteral("/muualla");
        QDir().mkpath(Tila);
        QDir().mkpath(Muu);
        AsetaOhjelmaKansio(Kansio);
        kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
                 "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() +
                     "\r\nKarttajuuri=" + Tila.toUtf8() + "\r\nKartta=" + kartta().toUtf8() + "\r\n");
    }
    void TearDown() override
    {
        W.reset();
        vl::SetTiedostoDlgVastaaja({});
        TasojenHallinta = nullptr;
        AsetaOhjelmaKansio(QString());
    }

    QString kartta() const { return Tila + QStringLiteral("/tila.V3K"); }
    QString tied(const QString &nimi) const { return Tila + QLatin1Char('/') + nimi; }

    // A map file with its layers written through the model, one line a layer.
    void teeKartta(const QString &tiedosto, const std::vector<TTasoKuvaus> &tasot)
    {
        TState s;
        g_State = &s;
        s.Tila_DIR = s.Kartta_DIR = Tila;
        {
            TTasot t;
            g_Tasot = &t;
            s.KS->WZoom = 1;
            s.KS->WkokoXY = QPoint(600, 400);
            long double x = 0;
            for (const TTasoKuvaus &k : tasot) {
                auto l = std::make_unique<TTaso>();
                l->Data.Nimi = QString::fromUtf8(k.nimi);
                l->Data.Tyyppi = k.laji;
                l->Data.Tied = k.tied;
                l->Status = k.status;
                l->AddKuvio(viiva(x += 50));
                t.AddTaso(std::move(l));
            }
            QDir().mkpath(QFileInfo(tiedosto).path());
            EXPECT_TRUE(t.SaveAs_Kartta(tiedosto)) << tiedosto.toStdString();
            g_Tasot = nullptr;
        }
        g_State = nullptr;
    }

    void avaa()
    {
        W = std::make_unique<TVL4>();
        W->resize(1100, 800);
        W->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        ASSERT_EQ(g_State->KarttaFile, kartta());
    }
    bool on(const QString &polku) const { return QFileInfo(polku).isFile(); }

    QString Kansio, Tila, Muu;
    std::unique_ptr<TVL4> W;
};

// Answers the remove-map dialog: the radio item chosen, then "Kartan poisto".
void poistoVastaus(vl::TDialogiKasikirjoitus &k, int kohta, QStringList *rivit = nullptr)
{
    k.vastaa([kohta, rivit](QDialog &d) {
        if (rivit) {
            auto *l = vl::Osa<QListWidget>(d, "Tasot_ListBox");
            for (int i = 0; i < l->count(); ++i)
                *rivit << l->item(i)->text();
        }
        EXPECT_TRUE(vl::Osa<QRadioButton>(d, "PoistoRadio1")->isChecked()); // each time preselected
        vl::Osa<QRadioButton>(d, kohta == 0 ? "PoistoRadio0" : "PoistoRadio1")->setChecked(true);
        vl::Paina(d, "PoistoBtn");
    });
}

TEST_F(Kartat, RemovalWithItsLayersDeletesOnlyTheMapsOwnUnsharedFiles)
{
    const QString ulkona = Muu + QStringLiteral("/kuva_0.V3T");
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")},
                         {"Jaettu", Taso_Yleinen, QStringLiteral("tila_1.V3T")},
                         {"Ulkona", Taso_Yleinen, ulkona},
                         {"Pellot", Taso_Yleinen, QStringLiteral("tila_2.V3T")}});
    // Another map of the maps folder (in a subfolder) names the second layer's file.
    teeKartta(Tila + QStringLiteral("/vanhat/toinen.V3K"), {{"Jaettu", Taso_Yleinen, QStringLiteral(":TILA:tila_1.V3T")}});
    avaa();
    g_UndoStack.Submit(std::make_unique<TKarttaPoistaUndoItem>(g_Tasot->Taso(0)->Kuviot.at(0).get(), udPoista));

    vl::TDialogiKasikirjoitus k;
    QStringList rivit;
    poistoVastaus(k, 0, &rivit);
    MessageRecorder viestit;
    viestit.answer(mrYes);
    W->mmi_kartan_poisto->trigger();

    ASSERT_EQ(k.Naytetyt, QStringList{QStringLiteral("vl_KartanPoistoform")});
    ASSERT_EQ(rivit.size(), 4);
    EXPECT_EQ(rivit[0], tied(QStringLiteral("tila_0.V3T")) + QStringLiteral(" (Tiet) "));
    // The question names what goes: the map and its own unshared layer files, nothing else.
    ASSERT_EQ(viestit.count(), 1);
    const QString kysymys = viestit.last().Msg;
    EXPECT_TRUE(kysymys.startsWith(QStringLiteral("Tasoa ei saa poistaa,")));
    EXPECT_TRUE(kysymys.contains(kartta()));
    EXPECT_TRUE(kysymys.contains(tied(QStringLiteral("tila_0.V3T"))));
    EXPECT_TRUE(kysymys.contains(tied(QStringLiteral("tila_2.V3T"))));
    EXPECT_FALSE(kysymys.contains(QStringLiteral("tila_1.V3T")));
    EXPECT_FALSE(kysymys.contains(ulkona));

    EXPECT_FALSE(on(kartta()));
    EXPECT_FALSE(on(tied(QStringLiteral("tila_0.V3T"))));
    EXPECT_FALSE(on(tied(QStringLiteral("tila_2.V3T"))));
    EXPECT_TRUE(on(tied(QStringLiteral("tila_1.V3T"))));
    EXPECT_TRUE(on(ulkona));
    EXPECT_TRUE(on(Tila + QStringLiteral("/vanhat/toinen.V3K")));
    // An empty map under the removed name, nothing to undo, nothing changed.
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(g_Tasot->Count(), 0);
    EXPECT_EQ(W->TasoView->topLevelItemCount(), 0);
    EXPECT_EQ(g_State->KarttaFile, kartta());
    EXPECT_FALSE(g_Tasot->Muutos);

    // The menu's save now asks for a name (the file is gone); the toolbar's writes the name.
    int dialogit = 0;
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) {
        ++dialogit;
        return QString();
    });
    W->mmi_talleta_kartta->trigger();
    EXPECT_EQ(dialogit, 1);
    EXPECT_FALSE(on(kartta()));
    W->TalletaButton->click();
    EXPECT_EQ(dialogit, 1);
    EXPECT_TRUE(on(kartta()));
}

TEST_F(Kartat, RemovalKeepsTheLayerFilesUnlessChosenAndConfirmed)
{
    struct Tapaus {
        int kohta;
        int vastaus; // to the question (asked only for the first item)
    };
    for (const Tapaus c : {Tapaus{1, mrNone}, Tapaus{0, mrNo}}) {
        SCOPED_TRACE(c.kohta);
        teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
        avaa();
        // An unsaved change is not offered for saving: that would write the map again.
        g_Tasot->Taso(0)->Kuviot.at(0)->Muutos = true;
        vl::TDialogiKasikirjoitus k;
        poistoVastaus(k, c.kohta);
        MessageRecorder viestit;
        viestit.answer(c.vastaus);
        viestit.setDefaultAnswer(mrYes);
        W->mmi_kartan_poisto->trigger();
        EXPECT_EQ(viestit.count(), c.kohta == 0 ? 1 : 0);
        EXPECT_FALSE(on(kartta())); // the map file goes in every case
        EXPECT_TRUE(on(tied(QStringLiteral("tila_0.V3T"))));
        W.reset();
    }

    // A damaged map elsewhere in the maps folder: what it names is unknown, so no layer file
    // is offered, and its damage asks nothing.
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    {
        const QString rikki = Tila + QStringLiteral("/rikki.V3K");
        teeKartta(rikki, {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
        QFile f(rikki);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.resize(f.size() - 12);
    }
    avaa();
    {
        vl::TDialogiKasikirjoitus k;
        poistoVastaus(k, 0);
        MessageRecorder viestit;
        viestit.setDefaultAnswer(mrYes);
        W->mmi_kartan_poisto->trigger();
        ASSERT_EQ(viestit.count(), 1);
        EXPECT_FALSE(viestit.last().Msg.contains(QStringLiteral("tila_0.V3T")));
        EXPECT_FALSE(on(kartta()));
        EXPECT_TRUE(on(tied(QStringLiteral("tila_0.V3T"))));
    }
    W.reset();
    QFile::remove(Tila + QStringLiteral("/rikki.V3K"));

    // Cancel in the dialog removes nothing. (Its captions follow the language.)
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    avaa();
    SetKieli(TKieli::Ruotsi);
    vl::TDialogiKasikirjoitus k;
    k.vastaa([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ta bort en karta"));
        EXPECT_EQ(vl::Osa<QRadioButton>(d, "PoistoRadio0")->text(), QStringLiteral("Ta bort nivåerna också"));
        vl::Paina(d, "PeruutaBtn");
    });
    W->mmi_kartan_poisto->trigger();
    EXPECT_TRUE(on(kartta()));
    EXPECT_EQ(g_Tasot->Count(), 1);
}

TEST_F(Kartat, MapsFolderIsChosenFromTheButtonsAndTheTreeHeader)
{
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    const QString toinen = Kansio + QStringLiteral("/kartat2");
    kirjoita(toinen + QStringLiteral("/x.v3k"), "");
    kirjoita(toinen + QStringLiteral("/WMS/a.V3K"), "");
    avaa();
    QStringList alut;
    QString vastaus;
    vl::TDialogiKasikirjoitus dialogit;
    auto vastaa = [&] {
        dialogit.vastaa([&](QDialog &d) {
            auto *k = qobject_cast<Tvl_KarttaMain_Form *>(&d);
            ASSERT_TRUE(k);
            alut << k->Kansio();
            if (vastaus.isEmpty()) {
                k->PeruutaButton->click();
            } else {
                k->AsetaKansio(vastaus);
                k->OKButton->click();
            }
        });
    };
    // Cancel: the folder stays.
    vastaa();
    W->KarttaAsetuksetButton->click();
    EXPECT_EQ(g_State->Kartta_DIR, Tila);
    ASSERT_EQ(W->KarttaView->topLevelItemCount(), 1);
    EXPECT_EQ(W->KarttaView->topLevelItem(0)->text(0), QStringLiteral("tila"));

    vastaus = toinen;
    for (QWidget *lahde : std::initializer_list<QWidget *>{W->KarttaAsetukset2Button, W->HC2->viewport()}) {
        g_State->Kartta_DIR = Tila;
        vastaa();
        if (auto *b = qobject_cast<QToolButton *>(lahde))
            b->click();
        else
            QTest::mouseClick(lahde, Qt::LeftButton, {}, QPoint(10, W->HC2->height() / 2));
        EXPECT_EQ(g_State->Kartta_DIR, toinen);
        ASSERT_EQ(W->KarttaView->topLevelItemCount(), 1); // the WMS folder is not listed
        EXPECT_EQ(W->KarttaView->topLevelItem(0)->text(0), QStringLiteral("x"));
    }
    EXPECT_EQ(alut, QStringList({Tila, Tila, Tila}));
    EXPECT_EQ(dialogit.Naytetyt.size(), 3);
}

// The maps dialog over a folder tree: the volume that holds the maps folder is chosen, the tree
// holds folders only, "Hae kartta" opens a map from the chosen folder and "Talleta kartta
// nimellä" saves under a new name, each closing the dialog and leaving the maps folder.
TEST_F(Kartat, MapsDialogShowsFoldersOnlyOpensAndSavesFromTheChosenFolder)
{
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    const QString ala = Tila + QStringLiteral("/alue");
    teeKartta(ala + QStringLiteral("/toinen.V3K"), {{"Tiet", Taso_Yleinen, QStringLiteral("toinen_0.V3T")}});
    avaa();
    Tvl_KarttaMain_Form &d = *KarttaMainDialogi(*W);
    ASSERT_EQ(d.DriveComboBox1->itemText(0), QStringLiteral("/"));
    d.AsetaLevyt({QStringLiteral("/"), Kansio});
    d.AsetaKansio(ala);
    EXPECT_EQ(d.DriveComboBox1->currentText(), Kansio);
    EXPECT_EQ(d.Kansio(), ala);
    const QModelIndex tila = d.Malli->index(Tila);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.Malli->rowCount(tila) > 0; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(d.Malli->rowCount(tila), 1); // "alue", none of the files beside it
    EXPECT_EQ(d.Malli->fileName(d.Malli->index(0, 0, tila)), QStringLiteral("alue"));

    QList<vl::TTiedostoDlgKutsu> kutsut;
    QString vastaus = ala + QStringLiteral("/toinen.V3K");
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        kutsut << k;
        return vastaus;
    });
    vl::TDialogiKasikirjoitus dialogit;
    dialogit.vastaa([&](QDialog &) {
        d.AsetaKansio(ala);
        d.HaeKartta->click();
        EXPECT_FALSE(d.isVisible());
    });
    W->KarttaAsetuksetButton->click();
    ASSERT_EQ(kutsut.size(), 1);
    EXPECT_FALSE(kutsut[0].Tallenna);
    EXPECT_EQ(kutsut[0].Otsikko, QStringLiteral("Avataan kartta / tehdään uusi hakemisto"));
    EXPECT_EQ(kutsut[0].Kansio, ala);
    EXPECT_EQ(kutsut[0].Suodatin, QStringLiteral("Velmora Pro 3 (*.V3K)|*.v3k|Kaikki tiedostot (*.*)|*.*"));
    EXPECT_EQ(g_State->KarttaFile, vastaus);
    EXPECT_EQ(g_State->Kartta_DIR, Tila); // the dialog closed without OK

    vastaus = Tila + QStringLiteral("/kolmas");
    SetKieli(TKieli::Ruotsi);
    dialogit.vastaa([&](QDialog &) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Kartor"));
        EXPECT_EQ(d.VieKartta->text(), QStringLiteral("Spara kartan med namn"));
        d.VieKartta->click();
    });
    W->KarttaAsetuksetButton->click();
    ASSERT_EQ(kutsut.size(), 2);
    EXPECT_TRUE(kutsut[1].Tallenna);
    EXPECT_EQ(kutsut[1].Otsikko, QStringLiteral("Spara karta med namn"));
    EXPECT_TRUE(on(vastaus + QStringLiteral(".v3k")));
    EXPECT_EQ(g_State->KarttaFile, vastaus + QStringLiteral(".v3k"));
    EXPECT_EQ(dialogit.Naytetyt, (QStringList{"vl_KarttaMain_Form", "vl_KarttaMain_Form"}));
}

TEST_F(Kartat, LayerSettingsOpenTheManagerWithTheMapFile)
{
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    avaa();
    QStringList kutsut;
    TasojenHallinta = [&](const QString &k, const QString &t) { kutsut << k + QLatin1Char('|') + t; };
    // A bare map name is put under the maps folder; a full path stays.
    g_State->KarttaFile = QStringLiteral("tila.V3K");
    W->TasonAsetuksetButton->click();
    W->TasoView->header()->sectionClicked(1);
    g_State->KarttaFile = QStringLiteral("muu.V3K");
    W->TasoView->header()->sectionClicked(0);
    ASSERT_EQ(kutsut.size(), 3);
    EXPECT_EQ(kutsut[0], kartta() + QLatin1Char('|') + Tila);
    EXPECT_EQ(kutsut[1], kartta() + QLatin1Char('|') + Tila);
    EXPECT_EQ(kutsut[2], QStringLiteral("muu.V3K|") + Tila); // the header keeps the name
}

TEST_F(Kartat, HeightButtonsStepTheLayerPanel)
{
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    avaa();
    W->Aseta_Kartat_Tasot(60, 160);
    QApplication::processEvents();
    ASSERT_EQ(W->Param2_Panel->height(), 160);
    ASSERT_GT(W->NaytaDataInfo->height(), 60 + 34);
    W->TasoAlasButton->click();
    QApplication::processEvents();
    EXPECT_EQ(W->Param2_Panel->height(), 194);
    std::vector<int> korkeudet;
    for (int i = 0; i < 5; ++i) {
        W->TasoYlosButton->click();
        QApplication::processEvents();
        korkeudet.push_back(W->Param2_Panel->height());
    }
    EXPECT_EQ(korkeudet, std::vector<int>({160, 126, 92, 58, 55}));
}

TEST_F(Kartat, ShowingAGrowthLayerSendsItsYearAndEndsTheOtherOnesEditing)
{
    teeKartta(kartta(), {{"Kasvulohkot 2023", 2023, QStringLiteral("tila_0.V3T"), 1},
                         {"Kasvulohkot 2024", 2024, QStringLiteral("tila_1.V3T"), 0},
                         {"Tiet", Taso_Yleinen, QStringLiteral("tila_2.V3T"), 0}});
    avaa();
    FakeDDELinkki linkki;
    // The 2023 layer is edited; the sibling data shows something else: nothing is sent.
    g_Tasot->Taso(0)->Status2 = 1;
    W->Update_TasoView();
    ASSERT_EQ(W->MuokkausTaso(), 0);
    W->TasoView->topLevelItem(2)->setCheckState(0, Qt::Checked);
    QApplication::processEvents();
    EXPECT_TRUE(linkki.Kutsut.empty());

    // With the growth-parcel data chosen, showing 2024 asks for its parcel file and hides
    // the 2023 layer, whose editing ends.
    {
        const QSignalBlocker esto(W->ComboLinkki); // chosen earlier; only the layer is under test
        W->ComboLinkki->setCurrentIndex(3);
    }
    W->LinkkiTulkkiView->hide();
    W->TasoView->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QApplication::processEvents();
    EXPECT_EQ(linkki.Nimet(), QStringList({QStringLiteral("OpenDDE"), QStringLiteral("SendDDE KIRJOITAPARTIED")}));
    ASSERT_EQ(linkki.Lahetykset().size(), 1u);
    EXPECT_EQ(linkki.Lahetykset()[0].viesti, QStringLiteral("PAK,2024"));
    EXPECT_TRUE(g_State->LINKKI_ON);
    EXPECT_FALSE(W->LinkkiTulkkiView->isHidden());
    EXPECT_TRUE(W->mmi_sarkamon_tiedot->isChecked());
    EXPECT_FALSE(g_Tasot->Taso(0)->Naytetty());
    EXPECT_EQ(g_Tasot->Taso(0)->Status2, 0);
    EXPECT_TRUE(g_Tasot->Taso(1)->Naytetty());
    EXPECT_EQ(W->MuokkausTaso(), -1);
    EXPECT_EQ(W->MenuPageControl->currentWidget(), W->ZoomPage);
}

TEST_F(Kartat, SaveAsWritesReadsBackAndLeavesNothingToUndo)
{
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    avaa();
    TKuvio *k = g_Tasot->Taso(0)->Kuviot.at(0).get();
    k->SetHide();
    g_UndoStack.Submit(std::make_unique<TKarttaPoistaUndoItem>(k, udPoista));
    g_Tasot->Taso(0)->SetMuutos();

    // "*" in the name: nothing written and the undo stack as it was.
    QString vastaus = Tila + QStringLiteral("/*.V3K");
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) { return vastaus; });
    W->mmi_talleta_kartta_nimella->trigger();
    EXPECT_EQ(g_UndoStack.Count(), 1);

    // A name already holding the extension in any case gets no second one.
    vastaus = Tila + QStringLiteral("/PELTO.V3K");
    W->mmi_talleta_kartta_nimella->trigger();
    EXPECT_EQ(g_State->KarttaFile, vastaus);
    EXPECT_TRUE(on(vastaus));

    vastaus = Tila + QStringLiteral("/uusi");
    W->mmi_talleta_kartta_nimella->trigger();
    const QString uusi = vastaus + QStringLiteral(".v3k");
    EXPECT_TRUE(on(uusi));
    EXPECT_EQ(g_State->KarttaFile, uusi);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    // Read again from the new file: the hidden figure was saved as deleted, the flags clear.
    ASSERT_EQ(g_Tasot->Count(), 1);
    EXPECT_NE(g_Tasot->Taso(0)->Kuviot.empty() ? nullptr : g_Tasot->Taso(0)->Kuviot.at(0).get(), k);
    EXPECT_FALSE(g_Tasot->Taso(0)->GetMuutosYN());
    W->mmi_kumoa_toiminto->trigger(); // nothing to undo
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_FALSE(g_Tasot->Taso(0)->GetMuutosYN());

    // Cancel keeps the undo history, and Undo still works.
    g_Tasot->Taso(0)->Kuviot.push_back(viiva(5));
    TKuvio *k2 = g_Tasot->Taso(0)->Kuviot.back().get();
    k2->SetHide();
    g_UndoStack.Submit(std::make_unique<TKarttaPoistaUndoItem>(k2, udPoista));
    vastaus.clear();
    W->mmi_talleta_kartta_nimella->trigger();
    EXPECT_EQ(g_UndoStack.Count(), 1);
    W->mmi_kumoa_toiminto->trigger();
    EXPECT_FALSE(k2->GetHide());

    // The extension is found in any case: "pelto2.V3k" gets none added.
    vastaus = Tila + QStringLiteral("/pelto2.V3k");
    W->mmi_talleta_kartta_nimella->trigger();
    EXPECT_EQ(g_State->KarttaFile, vastaus);
    EXPECT_FALSE(on(vastaus + QStringLiteral(".v3k")));
}

// A map whose extension is in small letters opens from its node of the map tree, and saving it
// writes that same file.
TEST_F(Kartat, MapTreeNodeFindsItsFileWithoutRegardToCase)
{
    teeKartta(kartta(), {{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    const QString yla = Tila + QStringLiteral("/yl\u00e4.v3k");
    teeKartta(yla, {{"Tiet", Taso_Yleinen, QStringLiteral("yla_0.V3T")}});
    avaa();
    QTreeWidgetItem *solmu = nullptr;
    for (int i = 0; i < W->KarttaView->topLevelItemCount(); ++i)
        if (W->KarttaView->topLevelItem(i)->text(0) == QStringLiteral("yl\u00e4"))
            solmu = W->KarttaView->topLevelItem(i);
    ASSERT_TRUE(solmu);
    emit W->KarttaView->itemClicked(solmu, 0);
    EXPECT_EQ(vl::localPath(g_State->KarttaFile), yla);
    ASSERT_EQ(g_Tasot->Count(), 1);
    g_Tasot->Taso(0)->SetMuutos();
    W->TalletaButton->click();
    EXPECT_TRUE(on(yla));
    EXPECT_FALSE(QFileInfo::exists(Tila + QStringLiteral("/yl\u00e4.V3K"))); // no second file
}

TEST_F(Kartat, NextFreeLayerFileSkipsExistingFilesAndNamesWithoutRegardToCase)
{
    TState s;
    g_State = &s;
    s.Tila_DIR = s.Kartta_DIR = Tila;
    s.KarttaFile = kartta();
    TTasot t;
    g_Tasot = &t;
    kirjoita(tied(QStringLiteral("tila_0.v3t")), "");
    auto l = std::make_unique<TTaso>();
    l->Data.Tied = QStringLiteral("TILA_1.V3T");
    t.AddTaso(std::move(l));
    EXPECT_EQ(Seuraava_Tasotiedosto(kartta()), QStringLiteral("tila_2.V3T"));
    EXPECT_EQ(Seuraava_Tasotiedosto(Tila + QStringLiteral("/tila.vanha.V3K"), QStringLiteral(".v3t")),
              QStringLiteral("tila_2.v3t"));
    EXPECT_EQ(Seuraava_Tasotiedosto(QStringLiteral("C:\\Kartat\\pelto.V3K")), QStringLiteral("pelto_0.V3T"));
    g_Tasot = nullptr;
    g_State = nullptr;
}

} // namespace
