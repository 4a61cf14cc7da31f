// The administration's base parcels end to end: the real main window with the real link
// against the fake sibling program run as a real process, which writes the WFS GML file and
// the identifier list; the parcels are moved from the agency XML window onto the base-parcel
// layer, saved and read back.
#include "test_piirto_fixture.h"

#include "link/vl_DDElinkkiFrm.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_viestit.h"
#include "platform/vl_dde.h"
#include "support/vl_fake_link.h"
#include "ui/dialogs/vl_tike_xmlFrm.h"
#include "ui/window/vl_linkki_ikkuna.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace vl_test;

namespace {

// Runs the link and a child process over one temporary folder, which holds the message folder, the
// rules, the log and the saved map. SetUp starts the link, and kaynnista then writes the rules and
// starts the sibling, so it has to come before the click that fetches parcels. The test scripts
// the dialog answers first, clicks, and compares the sibling's log and the layer's figures with
// what the rules supplied.
class HallinnonLohkotTest : public PiirtoTest {
protected:
    void SetUp() override
    {
        PiirtoTest::SetUp();
        Asetus_Linkki = false;
        kansio = tempDir();
        g_State->Kartta_DIR = kansio;
        g_State->Tila_DIR = kansio;
        ddeKansio = kansio + QStringLiteral("/dde");
        // The sibling gets this same folder through --dde-dir; with two different folders the ends
        // would not meet.
        vl::AsetaDdeKansio(ddeKansio);
        Kaynnista_DDElinkki(W);
        ASSERT_NE(DDElinkkiform(), nullptr);
    }
    void TearDown() override
    {
        // Null when a test stopped before kaynnista. The wait after the kill is limited to three
        // seconds.
        if (sisar) {
            sisar->kill();
            sisar->waitForFinished(3000);
            sisar.reset();
        }
        PiirtoTest::TearDown();
        // The folder setting outlives the fixture, so it is cleared for the next test.
        vl::AsetaDdeKansio(QString());
    }
    // False when the rules can't be written, the process doesn't start or the service doesn't
    // appear, so callers assert on it.
    bool kaynnista(const QString &saannot)
    {
        const QString saantoTied = kansio + QStringLiteral("/Sarkamo.rules");
        QFile f(saantoTied);
        if (!f.open(QIODevice::WriteOnly) || f.write(saannot.toUtf8()) < 0)
            return false;
        // Closing flushes the buffered rules to disk before the child reads them.
        f.close();
        sisar = std::make_unique<QProcess>();
        if (!vl_test::KaynnistaLapsena(*sisar, QStringLiteral(VL_FAKE_SIBLING),
                                       {QStringLiteral("--service"), QStringLiteral("Sarkamo"), QStringLiteral("--peer"),
                                        Tvl_DDElinkkiform::OmaPalvelu(), QStringLiteral("--dde-dir"), ddeKansio,
                                        QStringLiteral("--rules"), saantoTied, QStringLiteral("--log"), loki()}))
            return false;
        return vl_test::OdotaSisarta(QStringLiteral("Sarkamo"));
    }
    QString loki() const { return kansio + QStringLiteral("/Sarkamo.log"); }
    // Polls the log until it has n lines or five seconds have passed, then returns whatever is
    // there, so a timeout shows up as a shorter list.
    QStringList vastaanotetut(int n) const
    {
        auto lue = [&] {
            QFile f(loki());
            // A log not yet created counts as no messages, and the polling goes on.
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
    // The shown base parcels of the layer with their identifiers and link codes.
    static QStringList lohkot(const TTaso &t)
    {
        QStringList l;
        // The result follows the order of Kuviot, so comparisons check the order too.
        for (const auto &k : t.Kuviot)
            if (!k->GetHide() && !k->Kuvio_PL_tun.isEmpty())
                l << k->Kuvio_PL_tun + u'=' + k->KuvioLinkki;
        return l;
    }

    QString kansio, ddeKansio;
    std::unique_ptr<QProcess> sisar;
    vl::TDialogiKasikirjoitus dialogit;
};

TEST_F(HallinnonLohkotTest, FetchedParcelsAreMovedFromTheWindowSavedAndReadBack)
{
    // The doubled backslashes leave a literal \n in the file, keeping each rule on one line. The
    // written list knows only 1234567890, with code 17; 1234567891 is missing from it and gets 18
    // from the reply to the add message.
    ASSERT_TRUE(kaynnista(QStringLiteral("NOUDAWFS wfs %1\n"
                                         "KIRJOITAPERUSLOHKOT write %1/srperuslohkot.dat 1\\n2\\n3\\n4\\n5\\n17;1234567890;Kotipelto;4.00;käytössä;\\n\n"
                                         "LISÄÄPERUSLOHKO reply 00000000LISÄÄPERUSLOHKO,O,18,1234567891,2.25\n")
                              .arg(kansio)));
    Asetus_Linkki = true;
    muokkaa(2);
    MessageRecorder viestit;
    viestit.setDefaultAnswer(mrOK);
    // Fetch? Yes. Spring? No (summer). Then the plain message and, after the move, the last one.
    viestit.answer({mrYes, mrNo});
    // Stays -1, failing the later check, if the dialog never opens.
    int listattu = -1;
    // Queued before the click, because the window is handled while the click is still running.
    dialogit.vastaa([&](QDialog &d) {
        auto *f = qobject_cast<Tvl_tike_xml_form *>(&d);
        ASSERT_TRUE(f);
        f->Button6->click();
        listattu = f->ComboBox1->count();
        f->Button2->click(); // "Siirrä kaikki kartalle" closes the window
    });
    W->SpeedButton2->click();
    EXPECT_EQ(listattu, 2);
    EXPECT_EQ(dialogit.Naytetyt, QStringList({"Tvl_tike_xml_form"}));
    EXPECT_EQ(vastaanotetut(3), QStringList({"NOUDAWFS", "KIRJOITAPERUSLOHKOT", "LISÄÄPERUSLOHKO,2.25,1234567891,Aho"}));
    EXPECT_TRUE(QFileInfo::exists(kansio + QStringLiteral("/WFS/WFS_Tiltun_lohkot.XML")));
    EXPECT_EQ(lohkot(*PL), QStringList({"1234567890=17", "1234567891=18"}));
    EXPECT_TRUE(PL->Data.Nimi.startsWith(QStringLiteral("Peruslohkot (Vipu ")));
    EXPECT_TRUE(viestit.texts().contains(QStringLiteral("Hallinnon lohkojen nouto onnistui")));
    EXPECT_FALSE(W->SpeedButton2->isChecked());

    const QString kartta = kansio + QStringLiteral("/hallinto.V3K");
    for (int i = 0; i < lista.Count(); ++i) // the fixture's layers have no files of their own yet
        lista.Taso(i)->Data.Tied = QStringLiteral("hallinto_%1.V3T").arg(i);
    ASSERT_TRUE(lista.SaveAs_Kartta(kartta));
    ASSERT_TRUE(W->AvaaKartta(kartta, false));
    TTaso *luettu = nullptr;
    // Searched from g_Tasot, since the map has just been opened again from disk.
    for (int i = 0; i < g_Tasot->Count(); ++i)
        if (g_Tasot->Taso(i)->YN_PL())
            luettu = g_Tasot->Taso(i);
    ASSERT_NE(luettu, nullptr);
    EXPECT_EQ(lohkot(*luettu), QStringList({"1234567890=17", "1234567891=18"}));
}

} // namespace
