// The link window against the fake sibling program: sends, waits, answers, cancel, the
// sibling's own commands, activation and the gates of the settings.
#include "test_linkki_apu.h"

#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"

#include "platform/vl_tiedostodlg.h"

#include <QEventLoop>
#include <QLabel>
#include <QLocalSocket>
#include <QListWidget>
#include <QPushButton>

#include <csignal>
#include <sys/prctl.h>

namespace {

using vl_test::LinkkiTest;

// Names of the two siblings. The same string picks the fake program to start, its process in
// sisaret and its log of received commands, so the tests pass these constants and not literals.
const QString Sarkamo = QStringLiteral("Sarkamo");
const QString Honkamo = QStringLiteral("Honkamo");

// Gives each argument field its own value, so a field that lands in the wrong place of a command
// shows in the compared text. Call it again before a send whose text matters, because an answer
// clears fields: after one answered LISÄÄPERUSLOHKO the number 12 is gone.
void taytaArgumentit(IDDELinkki &l)
{
    l.DDEviesti_vl_pa = QStringLiteral("5.25");
    l.DDEviesti_PLNRO = QStringLiteral("12");
    l.DDEviesti_viran = QStringLiteral("1234567890");
    l.DDEviesti_KLNRO = QStringLiteral("3");
    l.DDEviesti_KLtun = QStringLiteral("B");
    l.DDEviesti_vuosi = QStringLiteral("2024");
    l.DDEviesti_MRNRO = QStringLiteral("7");
    l.DDEviesti_MKNRO = QStringLiteral("8");
    l.DDEviesti_MKtun = QStringLiteral("C");
}

// Walks a table against a sibling with no rules of its own, so it gives its default answers. Each
// row holds the event, the free text given with it, the exact command line expected, and the
// fields the answer must have filled.
TEST_F(LinkkiTest, EveryWaitingEventSendsItsTextAndTakesItsAnswer)
{
    ASSERT_TRUE(kaynnista(Sarkamo));
    struct Rivi {
        TDDEEvent e;
        const char *viesti;
        const char *komento;
        std::function<void(const IDDELinkki &)> tarkista;
    };
    const std::vector<Rivi> rivit = {
        {TDDEEvent::LISAAPERUSLOHKO, "", "LISÄÄPERUSLOHKO,5.25,,",
         [](const IDDELinkki &l) {
             // The filled number was 12, so reading 1 here proves that the value came from the
             // answer and is not left over from taytaArgumentit.
             EXPECT_EQ(l.DDEviesti_PLNRO, u"1");
             EXPECT_EQ(l.DDEviesti_viran, u"1234567890");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"5.25");
         }},
        {TDDEEvent::LISAAPERUSLOHKO_XML, "Koti pelto", "LISÄÄPERUSLOHKO,5.25,1234567890,Koti pelto",
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_PLNRO, u"1"); }},
        {TDDEEvent::MUUTAPERUSLOHKO, "", "MUUTAPERUSLOHKO,5.25,12",
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_sr_pa, u"5.25"); }},
        {TDDEEvent::POISTAPERUSLOHKO, "", "POISTAPERUSLOHKO,12", [](const IDDELinkki &) {}},
        {TDDEEvent::LISAAKASVULOHKO, "", "LISÄÄKASVULOHKO,2024,5.25,12",
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_KLNRO, u"1");
             EXPECT_EQ(l.DDEviesti_KL_VT, u"A");
         }},
        {TDDEEvent::MUUTAKASVULOHKO, "", "MUUTAKASVULOHKO,2024,5.25,3,B",
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_KL_VT, u"A"); }},
        {TDDEEvent::POISTAKASVULOHKO, "", "POISTAKASVULOHKO,2024,5.25,3,B", [](const IDDELinkki &) {}},
        {TDDEEvent::VALITSEMAANAYTE, "N5", "VALITSEMAANÄYTE,N5",
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_nayte, u"N1"); }},
        {TDDEEvent::NOUDAWFS, "", "NOUDAWFS",
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_WFS_vuosi, u"2025");
             EXPECT_TRUE(l.DDEviesti_WFS_TILTUNLOHKOT && l.DDEviesti_WFS_PERUSLOHKOT);
         }},
        {TDDEEvent::KIRJOITAPERUSLOHKOT, "", "KIRJOITAPERUSLOHKOT", [](const IDDELinkki &) {}},
        {TDDEEvent::NOUDAWFS2, "2023", "NOUDAWFS2,2023",
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_WFS2_vuosi, u"2023");
             EXPECT_TRUE(l.DDEviesti_WFS2_TILTUNKASVULOHKOT);
         }},
        {TDDEEvent::KIRJOITAKASVULOHKOT, "2023", "KIRJOITAKASVULOHKOT,2023", [](const IDDELinkki &) {}},
        {TDDEEvent::NOUDAWMS, "1,2,3,4", "NOUDAWMS,1,2,3,4",
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u"2025_01\\"); }},
        {TDDEEvent::NOUDAWMS2, "1,2,3,4", "NOUDAWMS2,1,2,3,4",
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u"2025_01\\"); }},
    };
    // Counts the commands sent so far. The sibling's log grows over the whole loop, so row n
    // expects n entries and looks at the last one; a command sent twice would break the size
    // check.
    int n = 0;
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(DDEEventNimi(r.e));
        // Refilled for each row because the answer to the previous row has changed the fields.
        taytaArgumentit(*form);
        sr(r.e, QString::fromUtf8(r.viesti));
        EXPECT_FALSE(form->Odottaa());
        EXPECT_TRUE(form->DDEviesti_nappi) << "SendDDE returns with the answer read";
        r.tarkista(*form);
        // The log is written by another process, so the test waits for the nth entry instead of
        // reading once.
        const QStringList saadut = odotaVastaanotetut(++n);
        ASSERT_EQ(saadut.size(), n);
        EXPECT_EQ(saadut.last(), QString::fromUtf8(r.komento));
    }
    EXPECT_EQ(viestit.count(), 0);
}

// The answer LUEPARTIEDOSTOT carries the kind of link data after a comma, and that kind decides
// which main window method is called. With a kind the window is not brought up; without one it is.
TEST_F(LinkkiTest, PartFileAnswerPicksTheLinkDataAndStartsNoTimer)
{
    // The %1 reaches the sibling as it stands, since there is no arg() call here, and stands for
    // the first argument of the command. "PAK,2024" is therefore answered with
    // "LUEPARTIEDOSTOT,PAK", without the year.
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("NOUDAWFS reply LUEPARTIEDOSTOT\n"
                                                  "KIRJOITAPARTIEDOSTOT reply LUEPARTIEDOSTOT,%1\n")));
    struct Rivi {
        const char *viesti;
        const char *kutsu;
        bool pap;
    };
    for (const Rivi &r : {Rivi{"PAP", "PAP", true}, Rivi{"PAK,2024", "PAK", false}, Rivi{"PAR", "PAR", false},
                          Rivi{"PAT", "PAT", false}}) {
        // Starts from the opposite of the expected value, so that the check below fails if the
        // answer leaves the flag alone. PAP must turn it on, the other three must turn it off.
        YN_PAP_Naytto = !r.pap;
        sr(TDDEEvent::KIRJOITAPARTIED, QString::fromUtf8(r.viesti));
        EXPECT_EQ(ikkuna.n(r.kutsu), 1) << r.viesti;
        EXPECT_EQ(YN_PAP_Naytto, r.pap) << r.viesti;
        // This answer carries no status, so the field stays false even though the data was read.
        EXPECT_FALSE(form->DDEviesti_nappi);
    }
    EXPECT_EQ(odotaVastaanotetut(4).last(), u"KIRJOITAPARTIEDOSTOT,PAT");
    // Longer than the 800 ms activation timer, so a timer started by one of the four answers would
    // have fired by now.
    QTest::qWait(1000);
    EXPECT_EQ(ikkuna.n("TuoEteen"), 0);

    // Without a comma the answer reads nothing and the timer brings the window up.
    sr(TDDEEvent::NOUDAWFS); // answered "LUEPARTIEDOSTOT" by the rule above
    EXPECT_TRUE(odota([&] { return ikkuna.n("TuoEteen") == 1; }));
}

// The forest counterpart of the table above, through the HN events and the Honkamo sibling. The
// area, year and argument filler are shared with the field events, while the parcel numbers have
// forest fields of their own.
TEST_F(LinkkiTest, ForestEventsSendTheirTextAndTheAnswersFillTheForestFields)
{
    ASSERT_TRUE(kaynnista(Honkamo));
    struct Rivi {
        TDDEEvent_HN e;
        const char *viesti;
        const char *komento;
        std::function<void(const IDDELinkki &)> tarkista;
    };
    const std::vector<Rivi> rivit = {
        {TDDEEvent_HN::LISAAMETSA, "", "LISÄÄMETSÄ,5.25",
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_MRNRO, u"1");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"5.25");
         }},
        {TDDEEvent_HN::MUUTAMETSA, "", "MUUTAMETSÄ,5.25,7", [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_sr_pa, u"5.25"); }},
        {TDDEEvent_HN::POISTAMETSA, "", "POISTAMETSÄ,7", [](const IDDELinkki &) {}},
        {TDDEEvent_HN::LISAAMETSAKUVIO, "", "LISÄÄMETSÄKUVIO,2024,5.25,7",
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_MKNRO, u"1");
             EXPECT_EQ(l.DDEviesti_MKtun, u"A");
         }},
        {TDDEEvent_HN::MUUTAMETSAKUVIO, "", "MUUTAMETSÄKUVIO,2024,5.25,8,C", [](const IDDELinkki &) {}},
        {TDDEEvent_HN::POISTAMETSAKUVIO, "", "POISTAMETSÄKUVIO,2024,5.25,8,C", [](const IDDELinkki &) {}},
    };
    int n = 0;
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(DDEEventNimi(r.e));
        taytaArgumentit(*form);
        hn(r.e, QString::fromUtf8(r.viesti));
        EXPECT_TRUE(form->DDEviesti_nappi);
        r.tarkista(*form);
        // The log is asked for by service name: each sibling keeps its own, so the count starts
        // from one here.
        EXPECT_EQ(odotaVastaanotetut(++n, Honkamo).last(), QString::fromUtf8(r.komento));
    }
    // The forest part-file answer names a kind this program does not read: the wait ends, no
    // status.
    hn(TDDEEvent_HN::KIRJOITAPARTIED_HN, QStringLiteral("HNP"));
    EXPECT_FALSE(form->DDEviesti_nappi);
    EXPECT_EQ(odotaVastaanotetut(n + 1, Honkamo).last(), u"KIRJOITAPARTIEDOSTOT,HNP");
}

// The check and planning events send their line and come back without waiting. The sibling is made
// to answer late on purpose, with a valid-looking line, to prove that such an answer is not taken
// for the reply to anything.
TEST_F(LinkkiTest, NonWaitingEventsReturnAtOnceAndALaterAnswerDoesNothing)
{
    // The sibling answers the checks anyway, a little later.
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("* delay 100\n* reply 00000000LISÄÄPERUSLOHKO,O,99,X,1\n")));
    // Honkamo stays silent, so the forest checks below would hang in the wait if they were waiting
    // events.
    ASSERT_TRUE(kaynnista(Honkamo, QStringLiteral("* noreply\n")));
    const std::pair<TDDEEvent, const char *> kentta[] = {
        {TDDEEvent::TARKISTAPERUSLOHKO, "TARKISTAPERUSLOHKO,5.25,12"},
        {TDDEEvent::TARKISTAKASVULOHKO, "TARKISTAKASVULOHKO,2024,5.25,3,B"},
        {TDDEEvent::TARKISTALOHKOT, "TARKISTALOHKOT,/koti/tila/lohkot.dat"},
        {TDDEEvent::MUUTAKASVI, "MUUTAKASVI,3,B,2024"},
        {TDDEEvent::SUUNNITTELU, "SUUNNITTELU,3,B,2024"},
        {TDDEEvent::TOTEUTETUT, "TOTEUTUNUT,3,B,2024"},
        {TDDEEvent::VILJAVUUS, "VILJAVUUS,3,B,2024"},
    };
    int n = 0;
    for (const auto &[e, komento] : kentta) {
        taytaArgumentit(*form);
        // Set to true so that the false below is proof that the send itself reset the status.
        form->DDEviesti_nappi = true;
        // The same path goes with each event, but the expected lines show that TARKISTALOHKOT
        // alone puts it in its command. The others build their text from the fields.
        sr(e, QStringLiteral("/koti/tila/lohkot.dat"));
        EXPECT_FALSE(form->DDEviesti_nappi) << DDEEventNimi(e);
        EXPECT_EQ(odotaVastaanotetut(++n).last(), QString::fromUtf8(komento));
        form->CloseDDE();
    }
    // The fields still hold the values of the last taytaArgumentit call, which gives 7 for the
    // parcel and 8 with C for the pattern in the lines expected below.
    for (TDDEEvent_HN e : {TDDEEvent_HN::TARKISTAMETSA, TDDEEvent_HN::TARKISTAMETSAKUVIO}) {
        hn(e);
    }
    EXPECT_EQ(odotaVastaanotetut(2, Honkamo),
              QStringList({QStringLiteral("TARKISTAMETSÄ,5.25,7"), QStringLiteral("TARKISTAMETSÄKUVIO,2024,5.25,8,C")}));

    // The late answers arrive while idle: sibling commands that mean nothing.
    QTest::qWait(600);
    // The late line carries 99 as its number. Had it been read as an answer, the 12 from
    // taytaArgumentit would be replaced.
    EXPECT_EQ(form->DDEviesti_PLNRO, u"12");
    EXPECT_FALSE(form->DDEviesti_nappi);
    EXPECT_EQ(ikkuna.n("VL3DIR_Setup"), 0);

    // With the area check off the parcel-list check sends nothing.
    Asetus_Pinta_ala_tarkistus = false;
    sr(TDDEEvent::TARKISTALOHKOT, QStringLiteral("/koti/tila/lohkot.dat"));
    // Sent right after the suppressed check, as a marker. Once this eighth command is in the log,
    // an unwanted TARKISTALOHKOT would have been logged ahead of it, and the count would be nine.
    sr(TDDEEvent::MUUTAKASVI);
    EXPECT_EQ(odotaVastaanotetut(n + 1).last(), u"MUUTAKASVI,3,B,2024");
    EXPECT_EQ(vastaanotetut().size(), n + 1);
}

// The first line that arrives during a wait ends it, whatever its word. The word of the answer,
// not of the command sent, decides which fields are filled.
TEST_F(LinkkiTest, AnyAnswerEndsTheWaitAndFillsOnlyItsOwnWord)
{
    // Each rule answers with a word that does not match its command: a growth parcel change for an
    // added parcel, a sibling's own command for a change, and a forest answer for a removal.
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("LISÄÄPERUSLOHKO reply 00000000MUUTAKASVULOHKO,O,B1,2.5\n"
                                                  "MUUTAPERUSLOHKO reply LUEYHTEISETINI\n"
                                                  "POISTAPERUSLOHKO reply 00000000LISÄÄMETSÄ,E,4,,1\n")));
    taytaArgumentit(*form);
    sr(TDDEEvent::LISAAPERUSLOHKO);
    EXPECT_TRUE(form->DDEviesti_nappi);
    // B1 comes from the growth parcel answer, although a base parcel was being added. The O before
    // it is what sets DDEviesti_nappi to true.
    EXPECT_EQ(form->DDEviesti_KL_VT, u"B1");
    EXPECT_EQ(form->DDEviesti_PLNRO, u"") << "the reply fields are cleared by any answer";

    // A sibling's own command that arrives during a wait is taken as the answer.
    taytaArgumentit(*form);
    sr(TDDEEvent::MUUTAPERUSLOHKO);
    // LUEYHTEISETINI has no O status, so the wait ends with false. While idle the same line would
    // call VL3DIR_Setup, which must not happen here.
    EXPECT_FALSE(form->DDEviesti_nappi);
    EXPECT_EQ(ikkuna.n("VL3DIR_Setup"), 0);

    sr(TDDEEvent::POISTAPERUSLOHKO);
    // The status E gives false, yet the number after it is still read: "E,4" leaves 4 in the
    // forest field.
    EXPECT_FALSE(form->DDEviesti_nappi);
    EXPECT_EQ(form->DDEviesti_MRNRO, u"4");
}

// The caller may open the sibling's file as soon as sr returns, because the answer is sent after
// the file is written. This test keeps that order.
TEST_F(LinkkiTest, FilesTheSiblingWritesAreThereWhenTheAnswerArrives)
{
    const QString malli = kansio + QStringLiteral("/malli.dat");
    QFile m(malli);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    // Bytes of the Windows code page and CR LF line ends, written raw. The copy must match to the
    // byte, so neither side may convert the text. The characters after the hex escapes are not hex
    // digits, which is what ends each escape.
    m.write("otsikko\r\n1;A;\xE4;2.5;k\xE4yt\xF6ss\xE4\r\n");
    // Closed here so that the data is flushed before the sibling, another process, copies it.
    m.close();
    const QString tied = kansio + QStringLiteral("/tila/srperuslohkot.dat");
    // The 300 ms delay makes the file appear late. If sr returned before the answer, opening the
    // file below would fail. The @ tells the sibling to copy a file instead of writing the text
    // itself.
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("KIRJOITAPERUSLOHKOT delay 300\n"
                                                  "KIRJOITAPERUSLOHKOT write %1 @%2\n"
                                                  "KIRJOITAPERUSLOHKOT reply LUEPERUSLOHKOT\n")
                                       .arg(tied, malli)));
    sr(TDDEEvent::KIRJOITAPERUSLOHKOT);
    EXPECT_TRUE(form->DDEviesti_nappi);
    QFile f(tied);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("otsikko\r\n1;A;\xE4;2.5;k\xE4yt\xF6ss\xE4\r\n"));
}

// Without the @ the rest of the rule line is the content. The rule passes through Unicode, so ä
// must come out as the single byte E4 and not as the two bytes of UTF-8.
TEST_F(LinkkiTest, ARuleWritesItsPlainTextAsWindows1252)
{
    const QString tied = kansio + QStringLiteral("/tila/srperuslohkot.dat");
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("KIRJOITAPERUSLOHKOT write %1 1;A;k\u00e4yt\u00f6ss\u00e4\n"
                                                  "KIRJOITAPERUSLOHKOT reply LUEPERUSLOHKOT\n")
                                       .arg(tied)));
    sr(TDDEEvent::KIRJOITAPERUSLOHKOT);
    EXPECT_TRUE(form->DDEviesti_nappi);
    QFile f(tied);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares the start alone, which leaves the line end written by the sibling open.
    EXPECT_TRUE(f.readAll().startsWith(QByteArray("1;A;k\xE4yt\xF6ss\xE4")));
}

// The sibling never answers, so the wait can end through the cancel button alone. The question is
// answered first with No, then with Yes.
TEST_F(LinkkiTest, CancelEndsTheWaitAfterTheQuestionAndKeepsTheFields)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("* noreply\n")));
    taytaArgumentit(*form);
    // A value unlike the area 5.25, so that a change by the cancelled command would be noticed.
    form->DDEviesti_sr_pa = QStringLiteral("vanha");
    viestit.answer({mrNo, mrYes});
    int painettu = 0;
    // Presses while the wait is on; the timer is the test's, so it goes with the test.
    QTimer painaja;
    painaja.setInterval(50);
    QObject::connect(&painaja, &QTimer::timeout, [&] {
        // The timer also runs outside the wait and before the window is up. A press then would be
        // counted without reaching a waiting form, and the total of two would be wrong.
        if (!form->Odottaa() || !form->isVisible()) return;
        EXPECT_EQ(form->windowTitle(), u"Velmora -> Sarkamo");
        EXPECT_EQ(form->Label1->text(), u"Haetaan Sarkamon tietoja");
        ++painettu;
        QTest::mouseClick(form->Peruuta, Qt::LeftButton);
    });
    painaja.start();
    // Blocks until the wait is over but keeps handling events; otherwise the timer above could not
    // press the button.
    sr(TDDEEvent::LISAAPERUSLOHKO);
    painaja.stop();
    EXPECT_EQ(painettu, 2) << "No keeps the wait, Yes ends it";
    EXPECT_EQ(viestit.texts(), QStringList({QStringLiteral("Oletko varma ?"), QStringLiteral("Oletko varma ?")}));
    EXPECT_FALSE(form->DDEviesti_nappi);
    EXPECT_EQ(form->DDEviesti_sr_pa, u"vanha");
    EXPECT_EQ(form->DDEviesti_PLNRO, u"12");
    // Ending the wait by cancel has the main window redrawn once.
    EXPECT_EQ(ikkuna.n("Invalidate"), 1);
    // Cancelling does not take the command back: it had been sent before the window appeared.
    EXPECT_EQ(odotaVastaanotetut(1).last(), u"LISÄÄPERUSLOHKO,5.25,,");
}

// Escape must not close the window directly. It goes through the same question as the button, so
// two key presses are needed here too.
TEST_F(LinkkiTest, EscapeAsksLikeTheCancelButton)
{
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("* noreply\n")));
    taytaArgumentit(*form);
    viestit.answer({mrNo, mrYes});
    int painettu = 0;
    QTimer painaja;
    painaja.setInterval(50);
    QObject::connect(&painaja, &QTimer::timeout, [&] {
        if (!form->Odottaa() || !form->isVisible()) return;
        ++painettu;
        QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    painaja.start();
    sr(TDDEEvent::LISAAPERUSLOHKO);
    painaja.stop();
    EXPECT_EQ(painettu, 2) << "No keeps the wait, Yes ends it";
    EXPECT_EQ(viestit.texts(), QStringList({QStringLiteral("Oletko varma ?"), QStringLiteral("Oletko varma ?")}));
    EXPECT_FALSE(form->DDEviesti_nappi);
}

// With the language Muu the confirming question is not shown and so gives no Yes, which leaves the
// wait on after a press. Closing the window ends it without a question.
TEST_F(LinkkiTest, InTheThirdLanguageCancelCannotEndTheWaitButClosingDoes)
{
    ASSERT_TRUE(kaynnista(Honkamo, QStringLiteral("* noreply\n")));
    SetKieli(TKieli::Muu);
    bool suljettu = false;
    // Scheduled before the send, because hn does not return while the wait is on. The flag
    // suljettu proves that the checks inside did run before it returned.
    QTimer::singleShot(100, [&] {
        QTest::mouseClick(form->Peruuta, Qt::LeftButton);
        EXPECT_TRUE(form->Odottaa());
        EXPECT_EQ(form->Label1->text(), u"Haetaan Sarkamon tietoja") << "the designed texts stay";
        suljettu = true;
        form->close();
    });
    hn(TDDEEvent_HN::LISAAMETSA);
    EXPECT_TRUE(suljettu);
    EXPECT_FALSE(form->Odottaa());
    EXPECT_EQ(viestit.count(), 0) << "the question is silent";

    // The same path in Swedish: the title, the label and the button text are set anew for the
    // second wait, and name Honkamo this time.
    SetKieli(TKieli::Ruotsi);
    QTimer::singleShot(100, [&] {
        EXPECT_EQ(form->windowTitle(), u"Velmora -> Honkamo");
        EXPECT_EQ(form->Label1->text(), u"Hämta data från Honkamo");
        EXPECT_EQ(form->Peruuta->text(), u"Ångra");
        form->close();
    });
    hn(TDDEEvent_HN::LISAAMETSA);
}

// Separates three things: opening, which checks the setting and tells the user; sending, which
// does nothing when the setting is off; and the probes SR_Open and HN_Open, which report whether a
// sibling serves and show no message.
TEST_F(LinkkiTest, SettingsGateTheLinkAndAMissingSiblingIsTold)
{
    // Nobody serves: the user is told, nothing waits.
    EXPECT_FALSE(form->OpenDDE());
    EXPECT_FALSE(form->OpenDDE_HN());
    EXPECT_FALSE(form->SR_Open());
    EXPECT_FALSE(form->HN_Open());
    // Four failed calls but two messages, since the probes are silent.
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_TRUE(viestit.texts()[0].startsWith(QStringLiteral("Sarkamo-linkki on käytössä,")));
    EXPECT_TRUE(viestit.texts()[1].startsWith(QStringLiteral("Honkamo-linkki on käytössä,")));

    // The settings off: the message, and no connection even with the sibling up.
    ASSERT_TRUE(kaynnista(Sarkamo));
    ASSERT_TRUE(kaynnista(Honkamo));
    viestit.clear();
    Asetus_Linkki = false;
    Asetus_Linkki_Honkamoon = false;
    EXPECT_FALSE(form->OpenDDE());
    EXPECT_FALSE(form->OpenDDE_HN()) << "field mode: the forest message stays silent";
    // The forest message appears in forest mode alone, so the second call to OpenDDE_HN adds a
    // message where the first did not. Together with the one from OpenDDE that makes two.
    YN_Metsamoodi = true;
    EXPECT_FALSE(form->OpenDDE_HN());
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_TRUE(viestit.texts()[0].contains(QStringLiteral("linkki Sarkamoon ei ole käytössä")));
    EXPECT_TRUE(viestit.texts()[1].contains(QStringLiteral("linkki Honkamoon ei ole käytössä")));
    // A marker value: a send that went ahead would reset or rewrite it.
    form->DDEviesti_nappi = true;
    form->SendDDE(TDDEEvent::LISAAPERUSLOHKO);
    form->SendDDE_HN(TDDEEvent_HN::LISAAMETSA);
    EXPECT_TRUE(form->DDEviesti_nappi) << "nothing sent, the status untouched";
    EXPECT_TRUE(form->SR_Open() && form->HN_Open()) << "the probes consult no setting";
    // Gives a command that was sent by mistake time to reach a log before the logs are found
    // empty.
    QTest::qWait(200);
    EXPECT_TRUE(vastaanotetut(Sarkamo).isEmpty());
    EXPECT_TRUE(vastaanotetut(Honkamo).isEmpty());
}

// If a send fails there will be no answer, so it must report the failure and return instead of
// waiting. Both ways are tried: no conversation opened, and a sibling that died after the opening.
TEST_F(LinkkiTest, ACommandNobodyTookIsToldNotWaitedFor)
{
    ASSERT_TRUE(kaynnista(Sarkamo));
    form->DDEviesti_nappi = true;
    form->SendDDE(TDDEEvent::LISAAPERUSLOHKO); // without opening the conversation first
    EXPECT_FALSE(form->DDEviesti_nappi);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Sarkamo-linkki on käytössä,")));

    // The sibling goes away between the open and the send.
    ASSERT_TRUE(form->OpenDDE());
    sisaret[Sarkamo]->kill();
    // The process must be gone before the send, or it could still take the command.
    sisaret[Sarkamo]->waitForFinished(3000);
    form->SendDDE(TDDEEvent::MUUTAPERUSLOHKO);
    EXPECT_FALSE(form->Odottaa());
    EXPECT_EQ(viestit.count(), 2);
}

// Uses the non-waiting check events as a carrier. The sibling sends the argument back as its own
// command, and it arrives when nothing waits, so it is treated as a command and not as an answer.
TEST_F(LinkkiTest, SiblingCommandsWhileIdleCallTheMainWindow)
{
    // The check commands carry the line for the sibling to send back as its own command.
    ASSERT_TRUE(kaynnista(Sarkamo, QStringLiteral("TARKISTALOHKOT send %*\n"
                                                  "TARKISTAKASVULOHKO reply %1\n"
                                                  "TARKISTAKASVULOHKO reply %2\n")));
    // Differs in case from the "pelto.par" sent below, which must still match. The name muu.par
    // and a command with no name must not start the reading.
    state.LinkkiTied = QStringLiteral("Pelto.PAR");
    struct Rivi {
        const char *rivi;
        const char *kutsu;
        int maara;
    };
    const Rivi rivit[] = {
        {"LUEYHTEISETINI", "VL3DIR_Setup", 1},
        {"TEEPARLINKKI,pelto.par", "Linkki_Luku_Param_tiedostosta", 1},
        {"TEEPARLINKKI,muu.par", "Linkki_Luku_Param_tiedostosta", 0},
        {"TEEPARLINKKI", "Linkki_Luku_Param_tiedostosta", 0},
        {"AKTIVOIVELMORA", "TuoEteen", 1},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.rivi);
        ikkuna.kutsut.clear();
        sr(TDDEEvent::TARKISTALOHKOT, QString::fromUtf8(r.rivi));
        // The 800 ms timer brings the window up once after the command.
        const bool aktivoi = std::string(r.kutsu) == "TuoEteen";
        // AKTIVOIVELMORA calls TuoEteen itself, and the timer calls it again, which makes two. For
        // the other commands the timer's call is the one expected.
        ASSERT_TRUE(odota([&] { return ikkuna.n("TuoEteen") == (aktivoi ? 2 : 1); }));
        // Waiting for the timer first means the command has been handled, so an expected count of
        // zero is a real result and not just an early look.
        EXPECT_EQ(ikkuna.n(r.kutsu), r.maara + (aktivoi ? 1 : 0));
    }

    // Two lines in one execute: only the first is read.
    ikkuna.kutsut.clear();
    // The year is the first argument and the area the second, so the two rules give the lines "x"
    // and "LUEYHTEISETINI" in one execute. The second would call VL3DIR_Setup if it were read.
    form->DDEviesti_vuosi = QStringLiteral("x");
    form->DDEviesti_vl_pa = QStringLiteral("LUEYHTEISETINI");
    sr(TDDEEvent::TARKISTAKASVULOHKO);
    ASSERT_TRUE(odota([&] { return ikkuna.n("TuoEteen") > 0; }));
    EXPECT_EQ(ikkuna.n("VL3DIR_Setup"), 0) << "the first line is the year";

    // Three commands within the timer's interval: one activation.
    ikkuna.kutsut.clear();
    for (int i = 0; i < 3; ++i) {
        sr(TDDEEvent::TARKISTALOHKOT, QStringLiteral("LUEYHTEISETINI"));
    }
    ASSERT_TRUE(odota([&] { return ikkuna.n("VL3DIR_Setup") == 3; }));
    // Longer than the timer's interval, so a second or third activation would show up in the
    // count.
    QTest::qWait(1200);
    EXPECT_EQ(ikkuna.n("TuoEteen"), 1);
}

// The main window's reading of the shared path file when its last map is missing: a message
// box, that is a modal loop of its own, in which further commands arrive.
struct LaatikkoIkkuna : vl_test::PaaikkunaLoki {
    // auki is the number of boxes open now, enintaan the highest it has been, laatikot the total
    // opened. One box inside another would bring enintaan to 2.
    int auki = 0, enintaan = 0, laatikot = 0;
    void VL3DIR_Setup() override
    {
        ++laatikot;
        enintaan = std::max(enintaan, ++auki);
        // The nested loop keeps delivering socket data for 200 ms, which gives queued commands the
        // chance to be handled too early.
        QEventLoop laatikko;
        QTimer::singleShot(200, &laatikko, &QEventLoop::quit);
        laatikko.exec();
        --auki;
    }
};

// Commands that arrive while an earlier one is being handled must wait until it is done. Repeats
// of the same command are merged, different ones keep their place in the queue.
TEST_F(LinkkiTest, IdleCommandsWaitTheirTurnAndNeverOpenABoxInsideAnother)
{
    LaatikkoIkkuna laatikko;
    InstallLinkinPaaikkuna(&laatikko);
    // A plain socket in place of the fake sibling, so that the test decides exactly which frames
    // go out in one write.
    QLocalSocket vertainen;
    vertainen.connectToServer(form->VELMORA->Polku());
    ASSERT_TRUE(vertainen.waitForConnected(2000));
    QByteArray tulva;
    for (int i = 0; i < 1000; ++i) tulva += vl::DdeKehys(QStringLiteral("LUEYHTEISETINI"));
    vertainen.write(tulva);
    qint64 kuitatut = 0;
    EXPECT_TRUE(odota([&] {
        // Each command is acknowledged with one byte, so the byte total is the number of commands
        // accepted. A thousand are acknowledged although far fewer boxes are opened.
        kuitatut += vertainen.readAll().size();
        return kuitatut == 1000 && laatikko.auki == 0;
    }, 10000));
    QTest::qWait(500); // anything still waiting has its turn
    EXPECT_EQ(laatikko.auki, 0);
    EXPECT_EQ(laatikko.enintaan, 1) << "a command was handled inside an earlier one's box";
    // The first, then one repeat for each box during which repeats arrived.
    EXPECT_LE(laatikko.laatikot, 4);

    // Different commands wait in order, a few of them.
    laatikko.laatikot = 0;
    laatikko.kutsut.clear();
    state.LinkkiTied = QStringLiteral("pelto.par");
    // The first command opens a box, and the other three arrive behind it. The parameter file
    // command must still be carried out after the box closes.
    vertainen.write(vl::DdeKehys(QStringLiteral("LUEYHTEISETINI")) + vl::DdeKehys(QStringLiteral("AKTIVOIVELMORA")) +
                    vl::DdeKehys(QStringLiteral("TEEPARLINKKI,pelto.par")) +
                    vl::DdeKehys(QStringLiteral("AKTIVOIVELMORA")));
    EXPECT_TRUE(odota([&] { return laatikko.n("Linkki_Luku_Param_tiedostosta") == 1 && laatikko.auki == 0; }));
    EXPECT_EQ(laatikko.laatikot, 1);
    EXPECT_EQ(laatikko.enintaan, 1);
    // The fixture's window is put back because laatikko is destroyed at the end of this test,
    // while the link would still point to it.
    InstallLinkinPaaikkuna(&ikkuna);
}

// Emits the signal by hand rather than breaking a real server. Three emits give two messages:
// Finnish and Swedish are told, the language Muu shows nothing.
TEST_F(LinkkiTest, AServerThatCannotListenAgainIsToldInTheChosenLanguage)
{
    emit form->VELMORA->KuunteluKatkesi();
    SetKieli(TKieli::Ruotsi);
    emit form->VELMORA->KuunteluKatkesi();
    SetKieli(TKieli::Muu);
    emit form->VELMORA->KuunteluKatkesi();
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_TRUE(viestit.texts()[0].startsWith(u"Linkki Sarkamoon ja Honkamoon on katkennut"));
    EXPECT_TRUE(viestit.texts()[1].startsWith(u"Länken till Sarkamo och Honkamo är bruten"));
}

// A part that adds its line to the parcel list when its layer is written, as a base parcel does.
class LohkoriviOsa : public TPointData {
public:
    using TPointData::TPointData;
    // Appends to the shared temporary list instead of drawing. This gives the saved list a known
    // content without real parcel geometry.
    void Draw_BMP_PL() override
    {
        QFile f(TTasot::LohkotTmp());
        if (f.open(QIODevice::Append)) f.write(";PL;;1;;A;;1.00;k\r\n");
    }
};

// Follows the whole path from saving the layers to the check command: the layer's part writes the
// list, Talleta sends its path, and the test opens that path just as the sibling received it.
TEST_F(LinkkiTest, TheSavedParcelListIsSentAsAPathTheSiblingCanOpen)
{
    ASSERT_TRUE(kaynnista(Sarkamo));
    RegisterTasoClasses();
    state.Tila_DIR = kansio + QStringLiteral("/tila");
    ASSERT_TRUE(QDir().mkpath(state.Tila_DIR));
    state.KarttaFile = state.Tila_DIR + QStringLiteral("/kartta.V3K");
    TTasot tasot;
    // The global and the link point to objects of this test. Both are cleared before the ASSERT
    // lines further down, because a failed ASSERT returns at once and would leave them dangling.
    g_Tasot = &tasot;
    InstallDDELinkki(form.get());
    Asetus_Linkki = true;
    Asetus_Pinta_ala_tarkistus = true;
    auto taso = std::make_unique<TTaso>();
    taso->Data.Nimi = QStringLiteral("Peruslohkot");
    taso->Data.Tyyppi = 2;
    taso->Data.Tied = QStringLiteral("pl.V3T");
    taso->Status = 1;
    auto kuvio = std::make_unique<TKuvio>();
    kuvio->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    kuvio->AddNew<LohkoriviOsa>();
    taso->AddKuvio(std::move(kuvio));
    tasot.AddTaso(std::move(taso));

    EXPECT_TRUE(tasot.Talleta());
    const QStringList saadut = odotaVastaanotetut(1);
    InstallDDELinkki(nullptr);
    g_Tasot = nullptr;
    ASSERT_EQ(saadut.size(), 1);
    ASSERT_TRUE(saadut[0].startsWith(u"TARKISTALOHKOT,"));
    // "TARKISTALOHKOT," is 15 characters long, so mid(15) leaves the path alone.
    QFile nimetty(saadut[0].mid(15));
    ASSERT_TRUE(nimetty.open(QIODevice::ReadOnly)) << qPrintable(saadut[0]);
    EXPECT_EQ(nimetty.readAll(), QByteArray(";PL;;1;;A;;1.00;k\r\n"));
}

// The fake sibling's log goes through the checked writer: a command it cannot log stops it
// with the reason, so no test reads a log with a command missing.
TEST_F(LinkkiTest, AFakeSiblingThatCannotLogACommandStopsAndSaysWhy)
{
    QProcess p;
    // Kept apart so that the reason can be read from the error output at the end.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // Runs in the child between fork and exec. The kernel then kills the sibling if the test
    // program dies, so that it does not stay behind holding the service name.
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Started directly to choose the log file. On Linux each write to /dev/full fails for lack of
    // space, which makes the first logged command fail without filling a disk.
    p.start(QStringLiteral(VL_FAKE_SIBLING), {QStringLiteral("--service"), Sarkamo, QStringLiteral("--peer"),
                                               QString::fromLatin1(Palvelu), QStringLiteral("--dde-dir"), ddeKansio,
                                               QStringLiteral("--log"), QStringLiteral("/dev/full")});
    ASSERT_TRUE(p.waitForStarted(5000));
    // A started process need not be listening yet, so the test also waits for the service.
    ASSERT_TRUE(vl_test::OdotaSisarta(Sarkamo));
    EXPECT_TRUE(form->OpenDDE());
    form->SendDDE(TDDEEvent::TARKISTALOHKOT, QStringLiteral("/x/lohkot.dat"));
    // Kept in a variable so that a sibling that is still running can be killed before the ASSERT
    // leaves the test.
    const bool loppui = odota([&] { return p.state() == QProcess::NotRunning; });
    if (!loppui) {
        p.kill();
        p.waitForFinished(3000);
    }
    ASSERT_TRUE(loppui);
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("No space left on device"));
}

// Lines are collected while the window is visible. The first command, sent with the window hidden,
// must not turn up later when it is opened.
TEST_F(LinkkiTest, LogLinesOnlyWhileTheLogWindowIsShown)
{
    ASSERT_TRUE(kaynnista(Sarkamo));
    ASSERT_TRUE(kaynnista(Honkamo));
    taytaArgumentit(*form);
    sr(TDDEEvent::POISTAPERUSLOHKO);
    EXPECT_EQ(loki->DDEBox->count(), 0);

    loki->Vaihda();
    ASSERT_TRUE(loki->isVisible());
    taytaArgumentit(*form); // the answer cleared the number
    sr(TDDEEvent::POISTAPERUSLOHKO);
    // The number 7 is still the filled one: Sarkamo's answer just before cleared its own parcel
    // number and not the forest one.
    hn(TDDEEvent_HN::POISTAMETSA);
    form->Aktivoi_SRK(true);
    EXPECT_EQ(loki->Rivit().join(u'|').toStdString(), QStringList({QStringLiteral("SR>>> POISTAPERUSLOHKO,12"),
                                          QStringLiteral("<<< 00000000POISTAPERUSLOHKO,O"),
                                          QStringLiteral("HN>>> POISTAMETSÄ,7"),
                                          QStringLiteral("<<< 00000000POISTAMETSÄ,O")})
                                             .join(u'|')
                                             .toStdString())
        << "activation is not logged";

    // "Tiedostoon" writes the lines.
    const QString tied = kansio + QStringLiteral("/loki.txt");
    // Answers the file dialog with a fixed path, so that no real dialog opens and blocks the test.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) { return tied; });
    QTest::mouseClick(loki->TiedostoonButton, Qt::LeftButton);
    QFile f(tied);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved file uses one byte for Ä, C4, and ends its lines with CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("SR>>> POISTAPERUSLOHKO,12\r\n<<< 00000000POISTAPERUSLOHKO,O\r\n"
                                      "HN>>> POISTAMETS\xC4,7\r\n<<< 00000000POISTAMETS\xC4,O\r\n"));
    QTest::mouseClick(loki->OKButton, Qt::LeftButton);
    EXPECT_FALSE(loki->isVisible());
}

// The word after the command tells the sibling whether to check the parcels. It is TARKISTALOHKOT
// when both the argument and the area check setting are true; the third call passes true with the
// setting off and gets ÄLÄTARKISTALOHKOJA.
TEST_F(LinkkiTest, ActivationTellsTheRunningSiblingOrStartsIt)
{
    ASSERT_TRUE(kaynnista(Sarkamo));
    ASSERT_TRUE(kaynnista(Honkamo));
    Asetus_Linkki = false; // activation consults no link setting
    form->Aktivoi_SRK(true);
    form->Aktivoi_SRK(false);
    Asetus_Pinta_ala_tarkistus = false;
    form->Aktivoi_SRK(true);
    form->Aktivoi_HN(false);
    EXPECT_EQ(odotaVastaanotetut(3), QStringList({QStringLiteral("AKTIVOISARKAMO,TARKISTALOHKOT"),
                                                  QStringLiteral("AKTIVOISARKAMO,ÄLÄTARKISTALOHKOJA"),
                                                  QStringLiteral("AKTIVOISARKAMO,ÄLÄTARKISTALOHKOJA")}));
    EXPECT_EQ(odotaVastaanotetut(1, Honkamo), QStringList({QStringLiteral("AKTIVOIHONKAMO,ÄLÄTARKISTALOHKOJA")}));
    EXPECT_EQ(viestit.count(), 0);
}

// With nobody serving, activation looks for the program in the sibling's folder. The folder name
// has a space in it, so a path that was split at spaces would fail here.
TEST_F(LinkkiTest, ActivationStartsASiblingThatIsNotRunning)
{
    // A program in the sibling's folder, named as on Windows but without ".exe".
    const QString srk = kansio + QStringLiteral("/Sarkamo ohjelma");
    ASSERT_TRUE(QDir().mkpath(srk));
    const QString merkki = kansio + QStringLiteral("/kaynnistetty");
    QFile ohjelma(srk + QStringLiteral("/sarkamo"));
    ASSERT_TRUE(ohjelma.open(QIODevice::WriteOnly));
    // The script writes its argument count to the marker file, which shows both that it ran and
    // how it was called.
    ohjelma.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(merkki).toUtf8());
    ohjelma.close();
    // A newly written file is not executable, and without the execute right it could not be
    // started.
    ohjelma.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    state.SRK_DIR = srk;
    Asetus_Linkki = false;
    form->Aktivoi_SRK(true);
    // The shell creates the marker empty before echo writes to it, so existence is not enough and
    // the size is checked too.
    ASSERT_TRUE(odota([&] { return QFile::exists(merkki) && QFileInfo(merkki).size() > 0; }));
    QFile m(merkki);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll(), QByteArray("0\n")) << "started with no arguments";
    EXPECT_EQ(viestit.count(), 0);

    // No program to start: told, not ignored.
    state.HNK_DIR = kansio + QStringLiteral("/puuttuu");
    // The folder does not exist, so there is neither a running sibling nor a program, and the user
    // gets the same message as for a failed opening.
    form->Aktivoi_HN(false);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Honkamo-linkki on käytössä,")));
}

} // namespace
