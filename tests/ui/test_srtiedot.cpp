// The field-subsidy program's data on the real main window: the choice box, the parameter-file
// list, the plan/realised buttons, the legend, the menu item and the go-to-sibling buttons,
// with the recording link and, end to end, with the fake sibling run as a real process.
#include "test_piirto_fixture.h"

#include "link/vl_DDElinkkiFrm.h"
#include "link/vl_linkki_sr.h"
#include "model/vl_hooks.h"
#include "platform/vl_codec.h"
#include "platform/vl_dde.h"
#include "support/vl_fake_link.h"
#include "ui/dialogs/vl_Linkki_TulkkiFrm.h"
#include "ui/window/vl_linkki_ikkuna.h"
#include "ui/window/mainfrm_srtiedot.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace vl_test;

namespace {

QString fixture(const char *nimi) { return QStringLiteral(VL_TEST_DATA_DIR "/sarkamo/") + QString::fromUtf8(nimi); }

// PiirtoTest's map with the customer's and the program's folders of their own (SR.FIL and its
// pictures in the program's folder), and growth-parcel layers: 2023 (hidden) without figures
// and 2024 with the parcel "12A", a square of pixels (250, 350) to (450, 550).
class SRtiedotTest : public PiirtoTest {
protected:
    void SetUp() override
    {
        PiirtoTest::SetUp();
        Asetus_Linkki = true;
        Asetus_Rasteritulkki_ikkuna = false;
        tila = tempDir();
        vl3 = tempDir();
        g_State->Tila_DIR = tila;
        g_State->VL3_DIR = vl3;
        for (const char *n : {"SR.FIL", "ohra.bmp", "sata.bmp"})
            QFile::copy(fixture(n), vl3 + u'/' + QString::fromUtf8(n));
        KL23 = taso(2023, "Kasvulohkot 2023");
        KL23->Status = 0; // the layer list shows one growth-parcel layer at a time
        KL = taso(2024, "Kasvulohkot 2024");
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("KASVULOHKO");
        k->KuvioLinkki = QStringLiteral("12");
        k->Kuvio_KL_kir = QStringLiteral("A");
        auto *a = k->AddNew<TAreaData>();
        for (QPoint p : {QPoint(250, 350), QPoint(450, 350), QPoint(450, 550), QPoint(250, 550)})
            a->point_add(mp(p.x(), p.y()));
        a->TunnusPiste = mp(300, 400);
        a->TekstiPiste = mp(300, 400);
        k->Reset_MinMaxXYZ();
        for (const XYZ_Type &p : a->PointList)
            k->SetXYZ(p);
        KL->AddKuvio(std::move(k));
        W->Update_TasoView();
        W->KarttaBox->Invalidate();
        flush();
        S = SRtiedot();
        ASSERT_NE(S, nullptr);
    }

    void kopioi(const char *fixtureNimi, const QString &nimi) { QFile::copy(fixture(fixtureNimi), tila + u'/' + nimi); }
    QStringList lista() const
    {
        QStringList l;
        for (int i = 0; i < W->SR_NaytaView->topLevelItemCount(); ++i)
            l << W->SR_NaytaView->topLevelItem(i)->text(0);
        return l;
    }
    QStringList tulkit(QTreeWidget *l) const
    {
        QStringList t;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            t << l->topLevelItem(i)->text(0);
        return t;
    }
    // A user's click on entry i of the file list.
    void klikkaaListaa(int i)
    {
        QTreeWidget *l = W->SR_NaytaView;
        const QRect r = l->visualItemRect(l->topLevelItem(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    void valitse(int i) { W->ComboLinkki->setCurrentIndex(i); }
    const TKarttaSRtiedotNaytaItem *viimeinenUndo() const
    {
        return g_UndoStack.Count() ? dynamic_cast<const TKarttaSRtiedotNaytaItem *>(g_UndoStack.Items(g_UndoStack.Count() - 1))
                                   : nullptr;
    }
    // The map as the box shows it, once checked against a fresh render of the same state.
    QImage kartta()
    {
        flush();
        QImage tuore(W->KarttaBox->Kuva().size(), QImage::Format_RGB32);
        tuore.fill(Qt::white);
        W->KarttaBox->GetKasittelija()->KarttaBoxRender(tuore);
        EXPECT_EQ(tuore, W->KarttaBox->Kuva());
        return kuva();
    }
    // Pixels of the hatch picture's green inside the growth parcel.
    static int vihreat(const QImage &k)
    {
        int n = 0;
        for (int y = 351; y < 550; ++y)
            for (int x = 251; x < 450; ++x)
                n += k.pixel(x, y) == qRgb(0, 128, 0);
        return n;
    }

    QString tila, vl3;
    TTaso *KL23 = nullptr, *KL = nullptr;
    TSRtiedot *S = nullptr;
    MessageRecorder viestit;
};

} // namespace

TEST_F(SRtiedotTest, TheChoiceAsksTheSiblingForItsKindAndIsOneUndoItem)
{
    KL23->Status = 1; // both growth-parcel layers shown: 2023, then 2024 in the list
    FakeDDELinkki linkki;
    struct Rivi {
        int valinta;
        const char *laheteto; // the text sent with KIRJOITAPARTIEDOSTOT, nullptr: nothing sent
        bool linkkiOn, menu, suunTot, tulkkiLista;
    };
    const Rivi rivit[] = {
        {1, "PAR", true, false, false, false},
        {2, "PAP", false, true, false, false},
        {3, "PAK,2024", true, true, false, true},
        {4, "PAT", true, true, true, false},
        {0, nullptr, false, false, false, false},
    };
    int edellinen = 0;
    for (const Rivi &r : rivit) {
        linkki.Kutsut.clear();
        valitse(r.valinta);
        const auto l = linkki.Lahetykset();
        if (r.laheteto) {
            ASSERT_EQ(l.size(), 1u) << r.valinta;
            EXPECT_EQ(l[0].event, QStringLiteral("KIRJOITAPARTIED")) << r.valinta;
            EXPECT_EQ(l[0].viesti, QString::fromLatin1(r.laheteto)) << r.valinta;
        } else {
            EXPECT_TRUE(l.empty()) << r.valinta;
        }
        EXPECT_EQ(g_State->LINKKI_ON, r.linkkiOn) << r.valinta;
        EXPECT_EQ(W->mmi_sarkamon_tiedot->isChecked(), r.menu) << r.valinta;
        EXPECT_EQ(!W->Suunnittelu_Toteutunut_panel->isHidden(), r.suunTot) << r.valinta;
        EXPECT_EQ(!W->LinkkiTulkkiView->isHidden(), r.tulkkiLista) << r.valinta;
        EXPECT_EQ(W->SR_NaytaView->isHidden(), r.tulkkiLista) << r.valinta;
        const TKarttaSRtiedotNaytaItem *u = viimeinenUndo();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->KarttaTool, udSRtiedot_HaeTiedot);
        EXPECT_EQ(u->undo_index, edellinen);
        EXPECT_EQ(u->redo_index, r.valinta);
        edellinen = r.valinta;
    }
    EXPECT_EQ(viestit.count(), 0); // the layers the choices need are shown
    EXPECT_EQ(g_UndoStack.Count(), 5);

    // Undo of the last choice asks for the measures again.
    linkki.Kutsut.clear();
    g_UndoStack.Undo();
    EXPECT_EQ(W->ComboLinkki->currentIndex(), 4);
    ASSERT_EQ(linkki.Lahetykset().size(), 1u);
    EXPECT_EQ(linkki.Lahetykset()[0].viesti, QStringLiteral("PAT"));
    EXPECT_EQ(g_UndoStack.Count(), 5); // undo submits nothing
}

TEST_F(SRtiedotTest, WithoutTheSiblingTheChoiceReturnsToNothing)
{
    FakeDDELinkki linkki;
    linkki.OpenTulos = false;
    for (int v : {1, 2, 3, 4}) {
        valitse(v);
        EXPECT_EQ(W->ComboLinkki->currentIndex(), 0) << v;
        EXPECT_FALSE(W->mmi_sarkamon_tiedot->isChecked()) << v;
        EXPECT_FALSE(g_State->LINKKI_ON) << v; // choice 4 set it before the link was tried
        EXPECT_TRUE(linkki.Lahetykset().empty()) << v;
    }
    // The menu item the same way.
    W->mmi_sarkamon_tiedot->trigger();
    EXPECT_FALSE(W->mmi_sarkamon_tiedot->isChecked());
    EXPECT_EQ(W->ComboLinkki->currentIndex(), 0);
    // A choice that needs a growth-parcel layer warns when none is shown.
    linkki.OpenTulos = true;
    KL->Status = KL23->Status = 0;
    viestit.clear();
    valitse(1);
    EXPECT_EQ(viestit.count(), 1);
}

TEST_F(SRtiedotTest, TheParameterFilesAreListedSortedUntickedAndOnlyWithSRFil)
{
    kopioi("Kasvi.PAR", QStringLiteral("b.PAR"));
    kopioi("Pelto.par", QStringLiteral("A.par"));
    kopioi("Pelto.par", QStringLiteral("C.pat")); // another kind
    {
        const QSignalBlocker esto(W->ComboLinkki);
        W->ComboLinkki->setCurrentIndex(1);
    }
    S->Linkki_Valinta_PAR();
    EXPECT_EQ(lista(), (QStringList{"A", "b"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(TSRtiedot::Ruksikuva(W->SR_NaytaView->topLevelItem(i)), TSRtiedot::EiRuksia);
    EXPECT_TRUE(g_State->LinkkiTied.isEmpty());
    EXPECT_TRUE(g_State->LINKKI_Lista.empty());

    QFile::remove(vl3 + QStringLiteral("/SR.FIL"));
    S->Linkki_Valinta_PAR();
    EXPECT_TRUE(lista().isEmpty());
}

TEST_F(SRtiedotTest, AClickedFileIsTheOneTickedAndReadAndUndoBringsTheEarlierMapBack)
{
    FakeDDELinkki linkki;
    kopioi("Pelto.par", QStringLiteral("Pelto.PAR"));
    kopioi("Kasvi.PAR", QStringLiteral("Kasvi.par"));
    valitse(1);
    S->Linkki_Valinta_PAR(); // the sibling's answer
    ASSERT_EQ(lista(), (QStringList{"Kasvi", "Pelto"}));
    const QImage ennen = kartta();
    const int undot = g_UndoStack.Count();

    klikkaaListaa(1);
    EXPECT_EQ(TSRtiedot::Ruksikuva(W->SR_NaytaView->topLevelItem(0)), TSRtiedot::EiRuksia);
    EXPECT_EQ(TSRtiedot::Ruksikuva(W->SR_NaytaView->topLevelItem(1)), TSRtiedot::Ruksi);
    EXPECT_EQ(g_State->LinkkiTied, QStringLiteral("Pelto.par")); // the file is "Pelto.PAR"
    EXPECT_EQ(g_State->LINKKI_Lista.size(), 5u);
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_EQ(tulkit(W->LinkkiTulkkiView), (QStringList{"Ohra", QStringLiteral("Nurmi – monivuotinen")}));
    EXPECT_FALSE(W->LinkkiTulkkiView->topLevelItem(0)->icon(0).isNull()); // hatch 5's picture
    EXPECT_TRUE(W->LinkkiTulkkiView->topLevelItem(1)->icon(0).isNull());  // hatch 7's is missing
    EXPECT_EQ(tulkit(S->TulkkiIkkuna()->LinkkiTulkkiView2), tulkit(W->LinkkiTulkkiView));
    EXPECT_EQ(W->LinkkiTulkkiView->headerItem()->text(0), QStringLiteral("Pelto"));
    ASSERT_EQ(g_UndoStack.Count(), undot + 1);
    EXPECT_EQ(viimeinenUndo()->KarttaTool, udSRtiedot_Ravinteet);
    EXPECT_EQ(viimeinenUndo()->undo_index, -1);
    EXPECT_EQ(viimeinenUndo()->redo_index, 1);
    const QImage jalkeen = kartta();
    EXPECT_GT(vihreat(jalkeen), 50); // the parcel takes hatch 5's picture
    EXPECT_EQ(vihreat(ennen), 0);
    EXPECT_TRUE(g_State->LINKKI_Rasteri[5].Naytetty);

    // The other file: one tick moves.
    klikkaaListaa(0);
    EXPECT_EQ(S->Ruksitut(), QStringList{"Kasvi"});
    EXPECT_EQ(viimeinenUndo()->undo_index, 1);
    EXPECT_EQ(viimeinenUndo()->redo_index, 0);

    g_UndoStack.Undo();
    EXPECT_EQ(S->Ruksitut(), QStringList{"Pelto"});
    EXPECT_EQ(kartta(), jalkeen);
    g_UndoStack.Undo();
    EXPECT_TRUE(S->Ruksitut().isEmpty());
    EXPECT_TRUE(g_State->LinkkiTied.isEmpty());
    EXPECT_FALSE(g_State->LINKKI_ON);
    EXPECT_TRUE(tulkit(W->LinkkiTulkkiView).isEmpty());
    EXPECT_EQ(kartta(), ennen);
    g_UndoStack.Redo();
    EXPECT_EQ(kartta(), jalkeen);
}

TEST_F(SRtiedotTest, MeasuresMergeTheTickedFilesAndThePlanButtonsSwitchTheKind)
{
    FakeDDELinkki linkki;
    valitse(4);
    S->Linkki_Valinta_PAT(); // no *.pat: an empty list, nothing ticked
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_TRUE(S->Ruksitut().isEmpty());

    kopioi("Kevät.pat", QStringLiteral("Kevät.pat"));
    kopioi("Syksy.pat", QStringLiteral("SYKSY.PAT"));
    kopioi("Suunnitelma.pas", QStringLiteral("Suunnitelma.pas"));
    S->Linkki_Valinta_PAT();
    EXPECT_EQ(lista(), (QStringList{QStringLiteral("Kevät"), "SYKSY"}));
    EXPECT_EQ(S->Ruksitut(), QStringList{QStringLiteral("Kevät")}); // the first is ticked
    EXPECT_EQ(g_State->LinkkiTied, QStringLiteral("pat_pas.tmp"));
    EXPECT_EQ(g_State->LINKKI_Lista.size(), 1u);

    const int undot = g_UndoStack.Count();
    klikkaaListaa(1);
    EXPECT_EQ(S->Ruksitut(), (QStringList{QStringLiteral("Kevät"), "SYKSY"}));
    ASSERT_EQ(g_State->LINKKI_Lista.size(), 3u); // both files, no header line as a record
    EXPECT_EQ(g_State->LINKKI_Lista[0]->Tekstit, (QStringList{QStringLiteral("Kylvö 20.5."), "Puinti 30.8."}));
    ASSERT_EQ(g_UndoStack.Count(), undot + 1);
    EXPECT_EQ(viimeinenUndo()->KarttaTool, udSRtiedot_Tapahtumat);
    g_UndoStack.Undo();
    EXPECT_EQ(S->Ruksitut(), QStringList{QStringLiteral("Kevät")});
    EXPECT_EQ(g_State->LINKKI_Lista.size(), 1u);

    // Planned measures.
    W->SuunTot_suunnittelu->click();
    EXPECT_EQ(lista(), QStringList{"Suunnitelma"});
    EXPECT_EQ(g_State->LINKKI_Lista.front()->Tekstit, QStringList{"Lannoitus 2025"});
    EXPECT_EQ(viimeinenUndo()->KarttaTool, udSRtiedot_Tapahtumat_suunTot);
    const int ennenUndo = g_UndoStack.Count();
    g_UndoStack.Undo();
    EXPECT_TRUE(W->SuunTot_toteutunut->isChecked());
    EXPECT_EQ(lista(), (QStringList{QStringLiteral("Kevät"), "SYKSY"}));
    EXPECT_EQ(g_UndoStack.Count(), ennenUndo); // the buttons' handler submitted nothing
}

TEST_F(SRtiedotTest, TheMenuItemAndItsButtonOpenTheShowPageAndAskForParcelData)
{
    FakeDDELinkki linkki;
    W->SRtiedotButton->click();
    EXPECT_TRUE(W->mmi_sarkamon_tiedot->isChecked());
    EXPECT_EQ(W->NaytaDataInfo->currentWidget(), W->SR_Nayta);
    EXPECT_EQ(W->ComboLinkki->currentIndex(), 1);
    EXPECT_TRUE(g_State->LINKKI_ON);
    ASSERT_EQ(linkki.Lahetykset().size(), 1u);
    EXPECT_EQ(linkki.Lahetykset()[0].viesti, QStringLiteral("PAR"));
    W->SRtiedotButton->click(); // already ticked: nothing
    EXPECT_EQ(linkki.Lahetykset().size(), 1u);
    W->mmi_sarkamon_tiedot->trigger(); // unticked
    EXPECT_EQ(W->ComboLinkki->currentIndex(), 0);
    EXPECT_FALSE(g_State->LINKKI_ON);
    EXPECT_EQ(linkki.Lahetykset().size(), 1u);

    // The forest-subsidy program's twin.
    YN_Peltomoodi = false;
    W->mmi_sarkamon_tiedot->trigger();
    ASSERT_EQ(linkki.Lahetykset().size(), 2u);
    EXPECT_EQ(linkki.Lahetykset()[1].event, QStringLiteral("KIRJOITAPARTIED_HN"));
    EXPECT_EQ(linkki.Lahetykset()[1].viesti, QStringLiteral("HNP"));
}

TEST_F(SRtiedotTest, GoToSiblingButtonsAskWhetherTheMapMayBeLeft)
{
    FakeDDELinkki linkki;
    for (QToolButton *b : {W->SRK_Button, W->SRK2_Button, W->HN_Button, W->HN2_Button})
        b->click();
    EXPECT_EQ(linkki.Nimet(), (QStringList{"Aktivoi_SRK", "Aktivoi_SRK", "Aktivoi_HN", "Aktivoi_HN"}));
    bool kysytty = false;
    KarttaToiminnot.CanClose = [&](bool srk) {
        kysytty = srk;
        return false;
    };
    linkki.Kutsut.clear();
    W->SRK_Button->click();
    EXPECT_TRUE(kysytty);
    ASSERT_EQ(linkki.Kutsut.size(), 1u);
    EXPECT_EQ(linkki.Kutsut[0].viesti, QStringLiteral("0"));
    KarttaToiminnot.CanClose = nullptr;

    // The page's settings button sets the captions again and keeps the choice shown.
    valitse(2);
    linkki.Kutsut.clear();
    W->ButtonLinkkiAsetukset->click();
    EXPECT_EQ(W->ComboLinkki->currentIndex(), 2);
    EXPECT_EQ(W->ComboLinkki->itemText(0), QStringLiteral("Ei mitään"));
    EXPECT_TRUE(linkki.Kutsut.empty());
}

TEST_F(SRtiedotTest, InfoTabsResetAndTheLegendWindowPlacesItselfOnce)
{
    QTabWidget *t = W->NaytaDataInfo;
    t->setTabVisible(t->indexOf(W->PisteData), true);
    t->setCurrentWidget(W->PisteData);
    W->OhjeText[5]->setText(QStringLiteral("x"));
    W->PiirraButton->click(); // the redraw button resets the link-data tabs
    EXPECT_FALSE(t->isTabVisible(t->indexOf(W->PisteData)));
    EXPECT_NE(t->currentWidget(), W->PisteData);
    EXPECT_TRUE(W->OhjeText[5]->text().isEmpty());

    W->LinkkiTulkkiView->show();
    emit W->LinkkiTulkkiView->header()->sectionClicked(0);
    Tvl_Linkki_TulkkiForm *f = S->TulkkiIkkuna();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(t->currentWidget(), W->SR_Nayta);
    EXPECT_EQ(f->frameGeometry().right(), W->frameGeometry().right() - 5);
    EXPECT_EQ(f->frameGeometry().top(), W->frameGeometry().top() + 100);
    f->hide();
    f->move(10, 10);
    f->show();
    EXPECT_EQ(f->pos(), QPoint(10, 10)); // only the first showing places it
    f->hide();
}

// ---- end to end with the fake sibling ----------------------------------------------------------

namespace {

class SRtiedotSisarusTest : public SRtiedotTest {
protected:
    void SetUp() override
    {
        SRtiedotTest::SetUp();
        ddeKansio = tempDir() + QStringLiteral("/dde");
        vl::AsetaDdeKansio(ddeKansio);
        Kaynnista_DDElinkki(W);
        ASSERT_NE(DDElinkkiform(), nullptr);
    }
    void TearDown() override
    {
        if (sisar) {
            sisar->kill();
            sisar->waitForFinished(3000);
            sisar.reset();
        }
        SRtiedotTest::TearDown();
        vl::AsetaDdeKansio(QString());
    }
    bool kaynnista(const QString &saannot)
    {
        const QString tied = tempDir() + QStringLiteral("/Sarkamo.rules");
        QFile f(tied);
        if (!f.open(QIODevice::WriteOnly) || f.write(saannot.toUtf8()) < 0)
            return false;
        f.close();
        sisar = std::make_unique<QProcess>();
        sisar->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sisar->start(QStringLiteral(VL_FAKE_SIBLING),
                     {QStringLiteral("--service"), QStringLiteral("Sarkamo"), QStringLiteral("--peer"),
                      Tvl_DDElinkkiform::OmaPalvelu(), QStringLiteral("--dde-dir"), ddeKansio, QStringLiteral("--rules"),
                      tied});
        return sisar->waitForStarted(5000) && OdotaSisarta(QStringLiteral("Sarkamo"));
    }
    QString ddeKansio;
    std::unique_ptr<QProcess> sisar;
};

} // namespace

TEST_F(SRtiedotSisarusTest, TheSiblingWritesTheFilesTheUserChoosesOneAndUndoGoesBack)
{
    const QString a = tila + QStringLiteral("/A.par"), b = tila + QStringLiteral("/B.par");
    ASSERT_TRUE(kaynnista(QStringLiteral("KIRJOITAPARTIEDOSTOT write %1 @%2\n"
                                         "KIRJOITAPARTIEDOSTOT write %3 @%4\n"
                                         "KIRJOITAPARTIEDOSTOT write %5 @%6\n"
                                         "KIRJOITAPARTIEDOSTOT reply LUEPARTIEDOSTOT,%*\n")
                              .arg(b, fixture("Kasvi.PAR"), a, fixture("Pelto.par"),
                                   tila + QStringLiteral("/Nayte.pap"), fixture("Nayte.pap"))));
    const QImage alussa = kartta();
    valitse(1);
    // The answer arrived inside the wait and listed the files, unticked, nothing read.
    EXPECT_EQ(lista(), (QStringList{"A", "B"}));
    EXPECT_TRUE(S->Ruksitut().isEmpty());
    EXPECT_TRUE(g_State->LINKKI_Lista.empty());
    EXPECT_FALSE(DDElinkkiform()->Timer1->isActive()); // no timer activation on this answer
    EXPECT_EQ(viestit.count(), 0);

    klikkaaListaa(0);
    EXPECT_EQ(g_State->LinkkiTied, QStringLiteral("A.par"));
    const QImage hatch = kartta();
    EXPECT_GT(vihreat(hatch), 50);
    // The parcel's texts: the sibling's lines at the text point.
    EXPECT_NE(hatch.copy(305, 400, 140, 60), alussa.copy(305, 400, 140, 60));

    // Undo of the file choice: the map as before it.
    g_UndoStack.Undo();
    EXPECT_EQ(kartta(), alussa);
    g_UndoStack.Redo();
    EXPECT_EQ(kartta(), hatch);

    // The soil-fertility bars: the sibling writes the soil file and answers PAP.
    Vilj->Data.Analyysi = QStringLiteral("AN1");
    valitse(2);
    EXPECT_TRUE(YN_PAP_Naytto);
    EXPECT_EQ(g_State->LinkkiTied, QStringLiteral("Nayte.pap"));
    const QImage palkit = kartta();
    EXPECT_NE(palkit.copy(650, 0, 150, 120), alussa.copy(650, 0, 150, 120)); // bars at the sample point

    // Undo of the choice: the parcel data are asked again (choice 1), the bars go.
    g_UndoStack.Undo();
    EXPECT_EQ(W->ComboLinkki->currentIndex(), 1);
    EXPECT_FALSE(YN_PAP_Naytto);
    EXPECT_NE(kartta().copy(650, 0, 150, 120), palkit.copy(650, 0, 150, 120));
}

TEST_F(SRtiedotTest, TheSiblingsBaseParcelListShowsItsParcelWithOneViewChange)
{
    FakeDDELinkki linkki;
    const QString dat = tila + QStringLiteral("/srperuslohkot.dat");
    auto kirjoita = [&](const QByteArray &rivit) {
        QFile f(dat);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n2\r\n3\r\n4\r\n5\r\n" + rivit);
    };
    kirjoita(vl::toCp1252(QStringLiteral("9;FI9;Koti;1.00;käytössä;\r\n")));
    W->KarttaBox->Invalidate();
    flush();
    ASSERT_EQ(W->ListLohkot->topLevelItemCount(), 1);
    QTreeWidgetItem *rivi = W->ListLohkot->topLevelItem(0);
    W->KarttaBox->Invalidate();
    flush();
    EXPECT_EQ(W->ListLohkot->topLevelItem(0), rivi); // an unchanged file is not read again

    // A second figure of the same number (map 100..150 x 400..450).
    auto toinen = std::make_unique<TKuvio>();
    toinen->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    toinen->KuvioLinkki = QStringLiteral("9");
    auto *a = toinen->AddNew<TAreaData>();
    for (QPoint p : {QPoint(100, 200), QPoint(150, 200), QPoint(150, 150), QPoint(100, 150)})
        a->point_add(mp(p.x(), p.y()));
    PL->AddKuvio(std::move(toinen));

    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    const int undot = g_UndoStack.Count();
    emit W->ListLohkot->itemClicked(rivi, 0);
    // Both parcels (map 100..600 x 200..450) fill the view, then one step out: one view change.
    ASSERT_EQ(g_UndoStack.Count(), undot + 1);
    EXPECT_EQ(static_cast<const TKarttaUndoItem *>(g_UndoStack.Items(undot))->KarttaTool, udZoom);
    const long double lev = g_State->KS->WkokoXY.x() / zoom();
    EXPECT_NE(zoom(), zoom0);
    EXPECT_LT(wmin().X, 100.0L);
    EXPECT_GT(wmin().X + lev, 600.0L);
    EXPECT_LT(lev, 1.3L * 500 * 1.01L); // the figures' width, one step out
    g_UndoStack.Undo();
    EXPECT_EQ(zoom(), zoom0);
    EXPECT_EQ(wmin().X, min0.X);
    EXPECT_EQ(wmin().Y, min0.Y);

    // A changed file is read again; a header click asks the sibling to write it anew.
    kirjoita(vl::toCp1252(QStringLiteral("9;FI9;Koti;1.00;käytössä;\r\n10;FI10;Niitty;2.00;käytössä;\r\n")));
    W->KarttaBox->Invalidate();
    flush();
    EXPECT_EQ(W->ListLohkot->topLevelItemCount(), 2);
    emit W->ListLohkot->header()->sectionClicked(1);
    EXPECT_EQ(linkki.Nimet(), (QStringList{"OpenDDE", "SendDDE KIRJOITAPERUSLOHKOT"}));
}
