// The parcel tools on the real main window with the real link installed, against the fake
// sibling program run as a real process in a socket folder of the test's own: base-parcel and
// forest-edge identifiers of drawn and traced figures, growth-parcel identifiers and a sample
// number fetched from the field program.
#include "test_piirto_fixture.h"

#include "link/vl_DDElinkkiFrm.h"
#include "model/vl_hooks.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_viestit.h"
#include "platform/vl_dde.h"
#include "support/vl_fake_link.h"
#include "ui/window/vl_linkki_ikkuna.h"
#include "ui/tools/vl_tool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>

using namespace vl_test;

namespace {

const QString Sarkamo = QStringLiteral("Sarkamo");
const QString Honkamo = QStringLiteral("Honkamo");

bool sama(const XYZ_Type &a, const XYZ_Type &b) { return a.X == b.X && a.Y == b.Y; }

QString teksti(const std::function<void()> &viesti)
{
    MessageRecorder r;
    viesti();
    return r.count() ? r.last().Msg : QString();
}

QStringList rivit(std::initializer_list<const char *> r)
{
    QStringList l;
    for (const char *s : r)
        l << QString::fromUtf8(s);
    return l;
}

// Fixture: PiirtoTest's map with the link started as the program starts it, and on a
// growth-parcel layer of 2024 the base square's graph "PERUSKASVU" with the link code "9".
class SisarusTest : public PiirtoTest {
protected:
    void SetUp() override
    {
        PiirtoTest::SetUp();
        Asetus_Linkki = false;
        Asetus_Linkki_Honkamoon = false;
        kansio = tempDir();
        ddeKansio = kansio + QStringLiteral("/dde");
        vl::AsetaDdeKansio(ddeKansio);
        Kaynnista_DDElinkki(W);
        ASSERT_NE(DDElinkkiform(), nullptr);
        ASSERT_EQ(&DDELinkki(), DDElinkkiform());
        ASSERT_TRUE(DDElinkkiform()->VELMORA && DDElinkkiform()->VELMORA->Kuuntelee());

        KL = taso(2024, "Kasvulohkot");
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("PERUSKASVU");
        k->KuvioLinkki = QStringLiteral("9");
        G = k->AddNew<TPerusKasvuLohko>();
        G->Make_PL_to_KL(PL->Kuviot.front()->Part(0));
        k->Reset_MinMaxXYZ();
        for (const TPKL_PisteTyyppi &p : G->PointList)
            k->SetXYZ(XYZ_Type{p.X, p.Y, 0, 0});
        KL->AddKuvio(std::move(k));
        W->Update_TasoView();
        flush();
    }
    void TearDown() override
    {
        lopeta(Sarkamo);
        lopeta(Honkamo);
        PiirtoTest::TearDown();
        vl::AsetaDdeKansio(QString());
    }

    // Starts the fake sibling serving service with the rules; true once it takes connections.
    bool kaynnista(const QString &service, const QString &saannot = QString())
    {
        const QString saantoTied = kansio + u'/' + service + QStringLiteral(".rules");
        QFile f(saantoTied);
        if (!f.open(QIODevice::WriteOnly) || f.write(saannot.toUtf8()) < 0)
            return false;
        f.close();
        auto p = std::make_unique<QProcess>();
        if (!vl_test::KaynnistaLapsena(*p, QStringLiteral(VL_FAKE_SIBLING),
                                       {QStringLiteral("--service"), service, QStringLiteral("--peer"), Tvl_DDElinkkiform::OmaPalvelu(),
                                        QStringLiteral("--dde-dir"), ddeKansio, QStringLiteral("--rules"), saantoTied,
                                        QStringLiteral("--log"), lokiTied(service)}))
            return false;
        sisaret[service] = std::move(p);
        return vl_test::OdotaSisarta(service);
    }
    void lopeta(const QString &service)
    {
        auto it = sisaret.find(service);
        if (it == sisaret.end())
            return;
        it->second->kill();
        it->second->waitForFinished(3000);
        sisaret.erase(it);
    }
    QString lokiTied(const QString &service) const { return kansio + u'/' + service + QStringLiteral(".log"); }

    // The commands the sibling received, once n have arrived (or a few seconds went by).
    QStringList vastaanotetut(int n, const QString &service = Sarkamo) const
    {
        auto lue = [&] {
            QFile f(lokiTied(service));
            if (!f.open(QIODevice::ReadOnly))
                return QStringList();
            QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
            r.removeAll(QString());
            return r;
        };
        QElapsedTimer t;
        t.start();
        while (lue().size() < n && t.elapsed() < 5000)
            QTest::qWait(10);
        return lue();
    }

    // The user's part in a wait that no answer ends: Peruuta once it has lasted a moment,
    // with the question answered Yes (queue the answer on the recorder). Also ends a wait that
    // a broken test would never end.
    void peruutaOdotus(int ms = 300)
    {
        auto *t = new QTimer(DDElinkkiform());
        t->setInterval(20);
        auto alkoi = std::make_shared<QElapsedTimer>();
        QObject::connect(t, &QTimer::timeout, t, [t, alkoi, ms] {
            Tvl_DDElinkkiform *f = DDElinkkiform();
            if (!f || !f->Odottaa()) {
                alkoi->invalidate();
                return;
            }
            if (!alkoi->isValid())
                alkoi->start();
            if (alkoi->elapsed() >= ms) {
                f->Peruuta->click();
                t->deleteLater();
            }
        });
        t->start();
    }

    void piirra(QToolButton *b, std::initializer_list<QPoint> kulmat)
    {
        b->click();
        QPoint viimeinenP;
        for (QPoint p : kulmat)
            klikkaa(viimeinenP = p);
        oikea(viimeinenP);
    }

    QString kansio, ddeKansio;
    std::map<QString, std::unique_ptr<QProcess>> sisaret;
    TTaso *KL = nullptr;
    TPerusKasvuLohko *G = nullptr;
    vl::TDialogiKasikirjoitus dialogit;
};

TEST_F(SisarusTest, DrawnBaseParcelTakesItsNumberAndIdentifierFromTheSibling)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("LISÄÄPERUSLOHKO reply 00000000LISÄÄPERUSLOHKO,O,17,123-45,1.01\n")));
    Asetus_Linkki = true;
    muokkaa(2);
    MessageRecorder viestit;
    piirra(W->PLPiirraButton, {{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    EXPECT_EQ(vastaanotetut(2), rivit({"LISÄÄPERUSLOHKO,1.00,,", "KIRJOITAPERUSLOHKOT"}));
    TKuvio *k = viimeinen(PL);
    ASSERT_NE(k, PL->Kuviot.front().get());
    EXPECT_FALSE(k->GetHide());
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("17"));
    EXPECT_EQ(vl::BeepCount(), 1);
    EXPECT_EQ(viestit.texts(),
              QStringList{teksti([] { Msg_Pinta_ala_Vertailu(QStringLiteral("1.01"), QStringLiteral("1.00")); })});
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    EXPECT_TRUE(dialogit.Naytetyt.isEmpty());
    klikkaa({150, 250});
    EXPECT_EQ(tyokalu(), dtNone);
    TAreaData *a = k->Part(0)->AsAreaData();
    EXPECT_TRUE(sama(a->TunnusPiste, mp(150, 150)));
    EXPECT_TRUE(sama(a->TekstiPiste, mp(150, 250)));
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("123-45"));
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(1), udPL_Tunnuspiste_edit);

    // The identifier step undone and redone: the points and the sibling's number go and come
    // back (the official identifier is no link code).
    g_UndoStack.Undo(1);
    EXPECT_FALSE(a->OnTekstiPiste());
    EXPECT_TRUE(k->KuvioLinkki.isEmpty());
    g_UndoStack.Redo(1);
    EXPECT_TRUE(sama(a->TekstiPiste, mp(150, 250)));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("17"));

    // With the link switched off the identifier dialog of another parcel starts from what the
    // link last held; cancelled, that parcel keeps its own code.
    Asetus_Linkki = false;
    dialogit.vastaa([](QDialog &d) { vl::Paina(d, "CancelBtn"); });
    W->PLLisaaTunnusButton->click();
    klikkaa({530, 330});
    EXPECT_EQ(dialogit.Naytetyt.size(), 1);
    EXPECT_EQ(PL->Kuviot.front()->KuvioLinkki, QStringLiteral("9"));
    EXPECT_FALSE(PL->Kuviot.front()->GetHide());
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(g_UndoStack.Count(), 2);
}

TEST_F(SisarusTest, DrawnBaseParcelWithoutAnAnswerIsHiddenAndTheUserTold)
{
    struct Tapaus {
        const char *nimi;
        bool kaynnissa; // the sibling runs but stays silent, the user cancels the wait
    };
    for (const Tapaus &t : {Tapaus{"silent", true}, Tapaus{"not running", false}}) {
        SCOPED_TRACE(t.nimi);
        if (t.kaynnissa) {
            ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("LISÄÄPERUSLOHKO noreply\n")));
        }
        Asetus_Linkki = true;
        muokkaa(2);
        g_UndoStack.Clear();
        MessageRecorder viestit;
        viestit.answer(mrYes);
        if (t.kaynnissa)
            peruutaOdotus();
        const size_t ennen = PL->Kuviot.size();
        piirra(W->PLPiirraButton, {{300, 100}, {400, 100}, {400, 200}});
        ASSERT_EQ(PL->Kuviot.size(), ennen + 1);
        EXPECT_TRUE(viimeinen(PL)->GetHide());
        EXPECT_TRUE(viimeinen(PL)->KuvioLinkki.isEmpty());
        EXPECT_EQ(tyokalu(), dtNone);
        EXPECT_FALSE(DDElinkkiform()->Odottaa());
        ASSERT_EQ(g_UndoStack.Count(), 1); // the drawing's own step stays
        if (t.kaynnissa) {
            EXPECT_EQ(viestit.texts(), QStringList{teksti([] { Msg_Oletko_Varma(); })});
            EXPECT_EQ(vastaanotetut(2), rivit({"LISÄÄPERUSLOHKO,0.50,,", "KIRJOITAPERUSLOHKOT"}));
        } else {
            // Told once that the field program does not run.
            EXPECT_EQ(viestit.texts(), QStringList{teksti([] { Msg_Sarkamo_Ei_Kaynnissa(); })});
        }
        lopeta(Sarkamo);
    }
}

TEST_F(SisarusTest, ForestEdgeTakesItsNumberFromTheForestProgramsAnswer)
{
    ASSERT_TRUE(kaynnista(Honkamo, QStringLiteral("LISÄÄMETSÄ reply 00000000LISÄÄMETSÄ,O,31,M-7,1.00\n")));
    Asetus_Linkki_Honkamoon = true;
    muokkaa(2);
    MessageRecorder viestit;
    piirra(W->MRPiirraButton, {{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    EXPECT_EQ(vastaanotetut(1, Honkamo), rivit({"LISÄÄMETSÄ,1.00"}));
    TKuvio *k = viimeinen(PL);
    ASSERT_NE(k, PL->Kuviot.front().get());
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("METSÄREUNA"));
    EXPECT_FALSE(k->GetHide());
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("31"));
    EXPECT_EQ(viestit.count(), 0); // the same area, and nothing goes to the field program
    EXPECT_EQ(vl::BeepCount(), 0);
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    klikkaa({150, 250});
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("M-7"));
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(1), udPL_Tunnuspiste_edit);
    EXPECT_EQ(vastaanotetut(1, Honkamo).size(), 1);
}

TEST_F(SisarusTest, GrowthIdentifierTakesTheSiblingsNumberAndLetters)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("LISÄÄKASVULOHKO reply 00000000LISÄÄKASVULOHKO,O,3,C,c,0.50\n")));
    Asetus_Linkki = true;
    muokkaa(3);
    MessageRecorder viestit;
    viestit.answer(mrOK);
    // Split across the middle, then the identifier of the lower half.
    W->PKLJakoButton->click();
    for (QPoint p : {QPoint(500, 350), QPoint(550, 350), QPoint(600, 350)})
        klikkaa(p);
    EXPECT_EQ(tyokalu(), dtKLTunnusPKL);
    klikkaa({550, 380});
    EXPECT_EQ(vastaanotetut(1), rivit({"LISÄÄKASVULOHKO,2024,0.50,9"}));
    EXPECT_EQ(tyokalu(), dtNone);
    ASSERT_EQ(G->TunnusPointList.size(), 1u);
    const TPKL_TunnusPisteTyyppi &t = G->TunnusPointList[0];
    EXPECT_EQ(t.KL_NRO, QStringLiteral("3"));
    EXPECT_EQ(t.UusiTunnus, QStringLiteral("C"));
    EXPECT_EQ(t.ViranTunnus, QStringLiteral("c"));
    EXPECT_TRUE(sama(t.TunnusPiste, mp(550, 380)));
    EXPECT_EQ(viestit.texts(), QStringList{teksti([] { Msg_Napsauta_Uusi_KL(); })}); // no area message
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(0), udPKL_line_edit);
    EXPECT_EQ(undoLaji(1), udPKL_tunnus_edit);
    g_UndoStack.Undo(1);
    EXPECT_TRUE(G->TunnusPointList.empty());
    g_UndoStack.Redo(1);
    ASSERT_EQ(G->TunnusPointList.size(), 1u);
    EXPECT_EQ(G->TunnusPointList[0].UusiTunnus, QStringLiteral("C"));

    // With the sibling gone the user is told and nothing is added from the earlier answer.
    lopeta(Sarkamo);
    W->PKLLisaaTunnusButton->click();
    klikkaa({550, 320});
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_EQ(viestit.last().Msg, teksti([] { Msg_Sarkamo_Ei_Kaynnissa(); }));
    EXPECT_EQ(G->TunnusPointList.size(), 1u);
    EXPECT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(tyokalu(), dtNone);
}

// ---- Tracing from a fence

class SisarusJaljitysTest : public SisarusTest {
protected:
    void SetUp() override
    {
        SisarusTest::SetUp();
        // A 100 m square of four lines at pixels x 250..350, y 50..150.
        const QPoint kulmat[] = {{250, 150}, {350, 150}, {350, 50}, {250, 50}};
        for (int i = 0; i < 4; ++i)
            Yleinen->AddKuvio(viivaKuvio(QStringLiteral("VIIVA"), {kulmat[i], kulmat[(i + 1) % 4]}));
        Asetus_Linkki = true;
        muokkaa(2);
    }
    void aita(QToolButton *b = nullptr)
    {
        (b ? b : W->PLMuodostaButton)->click();
        for (QPoint p : {QPoint(240, 40), QPoint(360, 40), QPoint(360, 160)})
            klikkaa(p);
        oikea({240, 160});
    }
};

TEST_F(SisarusJaljitysTest, AnsweredTracedParcelIsKeptWithTheSiblingsNumber)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("LISÄÄPERUSLOHKO reply 00000000LISÄÄPERUSLOHKO,O,18,222-1,1.00\n")));
    MessageRecorder viestit;
    const size_t ennen = PL->Kuviot.size();
    aita();
    EXPECT_EQ(vastaanotetut(2), rivit({"LISÄÄPERUSLOHKO,1.00,,", "KIRJOITAPERUSLOHKOT"}));
    ASSERT_EQ(PL->Kuviot.size(), ennen + 1);
    TKuvio *k = viimeinen(PL);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("18"));
    EXPECT_FALSE(k->GetHide());
    TAreaData *a = k->Part(0)->AsAreaData();
    EXPECT_EQ(a->PointList.size(), 6u);
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    EXPECT_EQ(g_UndoStack.Count(), 0); // a traced figure has no add step
    klikkaa({300, 200});
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_TRUE(sama(a->TunnusPiste, mp(300, 100)));
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("222-1"));
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udPL_Tunnuspiste_edit);
}

TEST_F(SisarusJaljitysTest, UnansweredTracedParcelIsDiscardedAndNoToolKeepsIt)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("LISÄÄPERUSLOHKO noreply\n")));
    MessageRecorder viestit;
    viestit.answer(mrYes);
    peruutaOdotus();
    const size_t ennen = PL->Kuviot.size();
    aita();
    EXPECT_EQ(vastaanotetut(2), rivit({"LISÄÄPERUSLOHKO,1.00,,", "KIRJOITAPERUSLOHKOT"}));
    EXPECT_EQ(PL->Kuviot.size(), ennen);
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(g_Tools->ToolAt(dtPLTunnusPKL)->Kuvio(), nullptr);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_FALSE(W->PLMuodostaButton->isChecked());
    // The map is drawn again with nothing of the discarded figure left to touch.
    W->KarttaBox->Invalidate();
    flush();
    liiku({300, 100});
    EXPECT_EQ(PL->Kuviot.size(), ennen);
}

TEST_F(SisarusJaljitysTest, TracedForestEdgeAcceptedByTheForestProgramIsKept)
{
    ASSERT_TRUE(kaynnista(Honkamo, QStringLiteral("LISÄÄMETSÄ reply 00000000LISÄÄMETSÄ,O,32,M-8,1.00\n")));
    Asetus_Linkki_Honkamoon = true;
    const size_t ennen = PL->Kuviot.size();
    aita(W->MRMuodostaButton);
    EXPECT_EQ(vastaanotetut(1, Honkamo), rivit({"LISÄÄMETSÄ,1.00"}));
    ASSERT_EQ(PL->Kuviot.size(), ennen + 1);
    TKuvio *k = viimeinen(PL);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("METSÄREUNA"));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("32"));
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    klikkaa({300, 200});
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("M-8"));
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udPL_Tunnuspiste_edit);
}

// ---- The sample number from the field program

TEST_F(SisarusTest, SampleNumberFetchedFromTheSibling)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("VALITSEMAANÄYTE reply 00000000VALITSEMAANÄYTE,O,A7\n")));
    Asetus_Linkki = true;
    muokkaa(1);
    W->VALisaaPisteButton->click();
    dialogit.vastaa([](QDialog &d) {
        vl::Kirjoita(d, "edit1", QStringLiteral("5"));
        vl::Paina(d, "Hae_sarkamosta_Button");
    });
    const size_t ennen = Vilj->Kuviot.size();
    klikkaa({340, 300});
    EXPECT_EQ(vastaanotetut(1), rivit({"VALITSEMAANÄYTE,Syksy 2024,5"}));
    ASSERT_EQ(Vilj->Kuviot.size(), ennen + 1);
    TKuvio *k = viimeinen(Vilj);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("VILJPISTE"));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("A7"));
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udDrawPisteViiva);
}

} // namespace
