// The agency XML window's read and check commands against the recording message dialog, file
// dialog, memo window and sibling link.
#include "test_tike_xml_apu.h"

#include "link/vl_DDElinkkiFrm.h"
#include "link/vl_srperuslohkot.h"
#include "model/vl_asetukset.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_codec.h"
#include "platform/vl_dde.h"
#include "platform/vl_tiedostodlg.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_tike_xmlFrm.h"
#include "ui/dialogs/vl_tike_xml_tiedotFrm.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Runs the window's read and check buttons over XML files in a temporary folder and compares what
// the window and the recorders hold afterwards. A read test writes its file, sets the path the
// file dialog will return, queues the message answers and only then clicks, because the handler
// passes through its dialogs before it returns. The fixture points the shared globals at a state
// and one base-parcel layer of its own. One test swaps the recording link for a real one that
// talks to a child process, and the last shows the memo without the window.
void kirjoita(const QString &tied, const QByteArray &b)
{
    QFile f(tied);
    // A failed open returns from this helper only; the calling test is marked failed but runs on.
    // The file is flushed and closed when f goes out of scope, so it is complete once the helper
    // returns.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The recorders are plain members, so they are in place before SetUp runs. The globals hold raw
// pointers to objects owned here, which is why TearDown clears them before the members are
// destroyed.
class TikeFormTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = tempDir();
        state = std::make_unique<TState>();
        g_State = state.get();
        state->Tila_DIR = kansio;
        tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        // The layer list owns the layer; taso is a borrowed pointer, valid as long as tasot lives.
        taso = tasot->AddTaso(std::make_unique<TTaso>());
        // A base-parcel layer that is open for editing is what the read command demands: changing
        // either this type or Status2 stops it before the file dialog.
        taso->Data.Tyyppi = Taso_PL;
        taso->Status2 = 1;
        Asetus_Linkki = true;
        tiedosto = kansio + QStringLiteral("/tila.XML");
        // The answer reads valinta when the dialog is asked for, so a test can set it at any time
        // before the click. An empty path stands for a cancelled dialog.
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit.push_back(k);
            return valinta;
        });
        // Every memo shown is answered the same way: the answer queues itself for the next one.
        muistioVastaus = [this](QDialog &d) {
            // Queued before the assertion below, which would return early if another kind of
            // dialog came up; the next memo then still has its answer.
            skripti.vastaa(muistioVastaus);
            auto *f = qobject_cast<Tvl_tike_xml_tiedot_Form *>(&d);
            ASSERT_TRUE(f);
            // The texts are copied out before the click that ends the dialog, since the tests look
            // at them only after the command has returned.
            muistio = f->Memo1->toPlainText();
            muistionOtsikko = f->windowTitle();
            peruuta = f->BitBtn2->text();
            (muistioOK ? f->BitBtn1 : f->BitBtn2)->click();
        };
        // The answer queues itself only when it runs, so the first one has to be put in by hand.
        skripti.vastaa(muistioVastaus);
        form = std::make_unique<Tvl_tike_xml_form>();
    }
    void TearDown() override
    {
        // The window goes first, while the globals it was used with still point at live objects.
        form.reset();
        g_Tasot = nullptr;
        g_State = nullptr;
    }

    // The link answers KIRJOITAPERUSLOHKOT by writing the sibling's file, then OK.
    void sisarVastaa()
    {
        link.Vastaukset.push_back([this](IDDELinkki &l) {
            // Five lines come before the rows: name, year, a blank line, the column names and the
            // dashes. A row is matched by its second field and gives its first, so parcel
            // 1234567890 gets the code 17. Bytes are Windows-1252 because of the ä and ö.
            kirjoita(kansio + QStringLiteral("/srperuslohkot.dat"),
                     vl::toCp1252(QStringLiteral("Sarkamo\r\n2026\r\n\r\nNro;Tunnus;Nimi;Ala;Tila;\r\n----\r\n"
                                                 "17;1234567890;Pelto;5.25;käytössä\r\n"
                                                 "18;555;Muu;1.00;poistettu;\r\n")));
            // This flag is the OK. Without it the window leaves the file unread, even when it is
            // there.
            l.DDEviesti_nappi = true;
        });
    }

    QString kansio, tiedosto, valinta;
    std::unique_ptr<TState> state;
    std::unique_ptr<TTasot> tasot;
    TTaso *taso = nullptr;
    MessageRecorder viestit;
    FakeDDELinkki link;
    std::vector<vl::TTiedostoDlgKutsu> dialogit;
    QString muistio, muistionOtsikko, peruuta;
    bool muistioOK = true;
    vl::TDialogiKasikirjoitus skripti;
    // Kept as a member because the lambda has to name itself to queue itself again.
    vl::TDialogiKasikirjoitus::Dialogi muistioVastaus;
    // Declared last and so destroyed first, before the state, layers and recorders above it.
    std::unique_ptr<Tvl_tike_xml_form> form;
};

TikeLohko lohko(const QString &id, const QString &nimi)
{
    TikeLohko L;
    L.id = id;
    L.nimi = nimi;
    // An outer square and a smaller one inside it, as two separate closed lines. They stay two
    // rings in the list and become one figure when the parcel is built.
    L.reunat = {Nelio(0, 0, 100), Nelio(10, 10, 20)};
    return L;
}

} // namespace

// The first parcel is complete and the second has no date and a repeated line, so a single read
// covers both forms of the list entry, the message about the dropped line and the mapping through
// the sibling's file.
TEST_F(TikeFormTest, ReadCommandListsParcelsAndMapsTheIdentifiers)
{
    TikeLohko toinen = lohko(QStringLiteral("555"), QStringLiteral("Niitty"));
    // Without a date the list entry ends at the name: "555 - Niitty", with no brackets after it.
    toinen.pvm.clear();
    // The start is 0.05 off in x, under the strict 0.1 limit for a repeated line, so it is dropped
    // and reported. At 0.2 it would be kept as a ring.
    toinen.reunat.push_back(Nelio(0.05, 0, 100)); // the outer square listed again
    kirjoita(tiedosto, TikeXML(QStringLiteral("1.2"), {lohko(QStringLiteral("1234567890"), QStringLiteral("Pelto")), toinen}));
    valinta = tiedosto;
    viestit.answer(mrYes);
    sisarVastaa();

    form->show();
    // A real click also covers the connection from the button to its handler, which a direct call
    // of Button1Click passes by.
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    // The size is asserted first because the next lines index the list.
    ASSERT_EQ(dialogit.size(), 1u);
    EXPECT_EQ(dialogit[0].Suodatin, QStringLiteral("Tiken XML-tiedostot (*.XML)|*.XML"));
    EXPECT_EQ(dialogit[0].Kansio, kansio);
    EXPECT_EQ(form->FileName, tiedosto);
    EXPECT_EQ(form->StatusBar1->currentMessage(), tiedosto);
    // The title shows the farm identifier as it stands in the file; the memo groups the same
    // digits as 123-456-789.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TIKE - XML : 123456789 - Väinö Viljelijä  ( 15.03.2024 )"));
    EXPECT_TRUE(muistio.startsWith(QStringLiteral("  Tiedoston päiväys = 15.03.2024\n  VIPU tiedoston versio = 1.2\n\n"
                                                  "  Tilatunnus = 123-456-789\n")));
    EXPECT_TRUE(muistio.endsWith(QStringLiteral("  Talouskeskuksen koordinaatit:\n     X = 6800000.25\n     Y = 3400000.5")));

    ASSERT_EQ(form->ComboBox1->count(), 2);
    EXPECT_EQ(form->ComboBox1->itemText(0), QStringLiteral("1234567890 - Pelto  ( 01.06.2023 )"));
    EXPECT_EQ(form->ComboBox1->itemText(1), QStringLiteral("555 - Niitty"));
    // The read leaves the first parcel selected for drawing: the whole entry here, and the bare
    // identifier in the next field.
    EXPECT_EQ(form->piirtoPeruslohkotunnus_nimi, form->ComboBox1->itemText(0));
    EXPECT_EQ(form->piirtoPeruslohkotunnus, QStringLiteral("1234567890"));

    // The question, then the dropped line of the second parcel named by its name.
    ASSERT_EQ(viestit.count(), 2);
    EXPECT_EQ(viestit.calls()[1].Caption, QStringLiteral("Virhe XML-tiedostossa"));
    EXPECT_TRUE(viestit.calls()[1].Msg.contains(QStringLiteral("Lohkolta Niitty\r")));

    EXPECT_EQ(link.Nimet(), QStringList({QStringLiteral("OpenDDE"), QStringLiteral("SendDDE KIRJOITAPERUSLOHKOT")}));
    ASSERT_EQ(form->peruslohkoList.size(), 2u);
    EXPECT_EQ(form->peruslohkoList[0].srPeruslohkotunnus, QStringLiteral("17"));
    EXPECT_EQ(form->peruslohkoList[1].srPeruslohkotunnus, QStringLiteral("18")); // state not filtered
    EXPECT_EQ(form->peruslohkoList[0].alueList.size(), 2u); // chained, hole not yet joined

    // Building joins the inner square to the outer one, so two rings give one figure. It carries
    // the sibling's code 17, not the agency's identifier.
    TKuvio *k = form->Tee_alue(QStringLiteral("1234567890"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(taso->Kuviot.size(), 1u);
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("17"));
}

// Each case spoils one condition of a read that would otherwise succeed, then checks how far the
// command got: which messages and dialogs came up, and that neither the parcel list nor the link
// was touched.
TEST_F(TikeFormTest, ReadCommandStopsWithItsMessage)
{
    kirjoita(tiedosto, TikeXML(QStringLiteral("1.0"), {lohko(QStringLiteral("1"), QStringLiteral("A"))}));
    const QString v13 = kansio + QStringLiteral("/v13.XML");
    kirjoita(v13, TikeXML(QStringLiteral("1.3"), {lohko(QStringLiteral("1"), QStringLiteral("A"))}));
    const QString muu = kansio + QStringLiteral("/muu.XML");
    // Version 1.0 is one the reader takes, so this file is turned down for its other contents and
    // not for its version.
    kirjoita(muu, TikeXML(QStringLiteral("1.0"), {}, QStringLiteral("other")));
    const QString dtd = kansio + QStringLiteral("/dtd.XML");
    // Content mark and version are the accepted ones here, which leaves the DOCTYPE as the reason
    // for the refusal.
    kirjoita(dtd, "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                  "<r content=\"VIPU_official_spatial_data\" schemaversion=\"1.0\">&e;</r>");

    struct Tapaus {
        const char *nimi;
        // Runs after the loop has restored the defaults, so it states only what differs from a
        // good read.
        std::function<void()> aseta;
        QString viesti; // a piece of the last message; empty: only the question
        // Number of file dialogs expected: 0 when the command stops at the question or the layer
        // check, 1 when it gets as far as choosing a file.
        int dialogeja;
    } tapaukset[] = {
        {"answer No", [&] { viestit.answer(mrNo); }, QString(), 0},
        {"no edit layer", [&] { viestit.answer(mrYes); taso->Status2 = 0; }, QStringLiteral("Lisäystasoa"), 0},
        {"general layer", [&] { viestit.answer(mrYes); taso->Data.Tyyppi = Taso_Yleinen; }, QStringLiteral("vain peruslohkotasolle"), 0},
        {"cancelled dialog", [&] { viestit.answer(mrYes); valinta.clear(); }, QString(), 1},
        {"version 1.3", [&] { viestit.answer(mrYes); valinta = v13; }, QStringLiteral("mahdollista 1.3-muotoisen"), 1},
        {"not the agency's", [&] { viestit.answer(mrYes); valinta = muu; }, QStringLiteral("karttamääritystä"), 1},
        {"doctype", [&] { viestit.answer(mrYes); valinta = dtd; }, QStringLiteral("DOCTYPE"), 1},
        {"memo cancelled", [&] { viestit.answer(mrYes); valinta = tiedosto; muistioOK = false; }, QString(), 1},
    };
    for (Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        viestit.clear();
        dialogit.clear();
        link.Kutsut.clear();
        // Earlier cases change the layer, the chosen path and the memo answer, so all of them are
        // put back before the next case sets its own.
        taso->Status2 = 1;
        taso->Data.Tyyppi = Taso_PL;
        valinta = tiedosto;
        muistioOK = true;
        // A marker that shows whether the command emptied the list.
        form->ComboBox1->addItem(QStringLiteral("old"));
        t.aseta();
        form->Button1Click();
        EXPECT_EQ(int(dialogit.size()), t.dialogeja);
        // Only the answer No keeps the marker. The other cases have emptied the list already, even
        // those that stop at the layer check before a file is chosen.
        EXPECT_EQ(form->ComboBox1->count(), t.nimi == std::string("answer No") ? 1 : 0);
        // Holds for the cancelled memo too, where the file itself was good: nothing is taken over
        // and the sibling is not called until the memo is accepted.
        EXPECT_TRUE(form->peruslohkoList.empty());
        EXPECT_TRUE(link.Kutsut.empty());
        // The opening question is always counted, so a case with a message of its own has two.
        ASSERT_EQ(viestit.count(), t.viesti.isEmpty() ? 1 : 2);
        if (!t.viesti.isEmpty()) {
            EXPECT_TRUE(viestit.last().Msg.contains(t.viesti)) << viestit.last().Msg.toStdString();
        }
        form->putsaa();
    }
}

// The whole way through the real link: the fake sibling program answers KIRJOITAPERUSLOHKOT by
// writing the sibling's parcel file, and the identifiers are mapped from it.
TEST_F(TikeFormTest, ReadCommandMapsTheIdentifiersFromTheFakeSiblingProgram)
{
    const QString ddeKansio = kansio + QStringLiteral("/dde");
    vl::AsetaDdeKansio(ddeKansio);
    const QString sisarenTiedosto = kansio + QStringLiteral("/sisar.dat");
    kirjoita(sisarenTiedosto, vl::toCp1252(QStringLiteral("Sarkamo\r\n2026\r\n\r\nNro;Tunnus;Nimi;Ala;Tila;\r\n----\r\n"
                                                         "17;1234567890;Pelto;5.25;käytössä\r\n")));
    const QString saannot = kansio + QStringLiteral("/Sarkamo.rules");
    // One rule: on this command the child writes the file the window will look for, with the
    // contents of the prepared one. The target path comes from the program's own function, so both
    // sides mean the same file.
    kirjoita(saannot, (QStringLiteral("KIRJOITAPERUSLOHKOT write ") + SRPeruslohkotTiedosto() + QStringLiteral(" @") +
                       sisarenTiedosto + u'\n')
                          .toUtf8());
    const QString loki = kansio + QStringLiteral("/Sarkamo.log");
    Tvl_DDElinkkiform linkki;
    ASSERT_TRUE(linkki.Kaynnista(QStringLiteral("VLTIKE")));
    QProcess sisar;
    ASSERT_TRUE(KaynnistaLapsena(sisar, QStringLiteral(VL_FAKE_SIBLING),
                                 {QStringLiteral("--service"), QStringLiteral("Sarkamo"), QStringLiteral("--peer"),
                                  QStringLiteral("VLTIKE"), QStringLiteral("--dde-dir"), ddeKansio,
                                  QStringLiteral("--rules"), saannot, QStringLiteral("--log"), loki}));
    // Cleans up on every way out, a failed assertion included. Declared after linkki and sisar, it
    // is destroyed before them, so the link is uninstalled while it still exists.
    struct Lopuksi {
        QProcess &p;
        ~Lopuksi()
        {
            p.kill();
            p.waitForFinished(3000);
            InstallDDELinkki(nullptr);
            vl::AsetaDdeKansio(QString());
        }
    } lopuksi{sisar};
    // The child starts on its own time; without this wait the read could send its command before
    // anyone listens.
    ASSERT_TRUE(OdotaSisarta(QStringLiteral("Sarkamo")));
    InstallDDELinkki(&linkki);

    kirjoita(tiedosto, TikeXML(QStringLiteral("1.2"), {lohko(QStringLiteral("1234567890"), QStringLiteral("Pelto")),
                                                       lohko(QStringLiteral("555"), QStringLiteral("Niitty"))}));
    valinta = tiedosto;
    viestit.answer(mrYes);
    form->show();
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    QFile f(loki);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the whole log shows that the command reached the child exactly once and that
    // nothing else did.
    EXPECT_EQ(f.readAll(), QByteArray("KIRJOITAPERUSLOHKOT\n"));
    EXPECT_TRUE(linkki.DDEviesti_nappi);
    ASSERT_EQ(form->peruslohkoList.size(), 2u);
    EXPECT_EQ(form->peruslohkoList[0].srPeruslohkotunnus, QStringLiteral("17"));
    // The child's file has a row for 1234567890 only, so 555 stays in the list without a code.
    EXPECT_TRUE(form->peruslohkoList[1].srPeruslohkotunnus.isEmpty());
    TKuvio *k = form->Tee_alue(QStringLiteral("1234567890"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("17"));
}

// Three reads with the same window: link off, sibling answering without OK, and link that does not
// open. In each the parcels are still read and only the codes are left out.
TEST_F(TikeFormTest, IdentifiersAreMappedOnlyThroughAnAnsweringLink)
{
    kirjoita(tiedosto, TikeXML(QStringLiteral("1.1"), {lohko(QStringLiteral("1234567890"), QStringLiteral("A"))}));
    valinta = tiedosto;

    // Link off: the message, no call.
    Asetus_Linkki = false;
    viestit.answer(mrYes);
    form->Button1Click();
    EXPECT_TRUE(link.Kutsut.empty());
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Peruslohkotunnuksia ei voida kytkeä automaattisesti,")));
    EXPECT_EQ(form->ComboBox1->count(), 1);

    // The sibling answers without OK (a file left from before is not read), or cannot be opened.
    Asetus_Linkki = true;
    // A file with a matching row lies ready, so an empty code below can only mean that it was not
    // read.
    kirjoita(kansio + QStringLiteral("/srperuslohkot.dat"), "1\n2\n3\n4\n5\n17;1234567890;x;1;käytössä;\n");
    link.Vastaukset.push_back([](IDDELinkki &l) { l.DDEviesti_nappi = false; });
    viestit.answer(mrYes);
    form->Button1Click();
    EXPECT_EQ(link.Nimet(), QStringList({QStringLiteral("OpenDDE"), QStringLiteral("SendDDE KIRJOITAPERUSLOHKOT")}));
    ASSERT_EQ(form->peruslohkoList.size(), 1u);
    EXPECT_TRUE(form->peruslohkoList[0].srPeruslohkotunnus.isEmpty());

    link.Kutsut.clear();
    link.OpenTulos = false;
    viestit.answer(mrYes);
    form->Button1Click();
    // A failed open ends the exchange: no command is sent after it.
    EXPECT_EQ(link.Nimet(), QStringList({QStringLiteral("OpenDDE")}));
    EXPECT_EQ(form->piirtoPeruslohkotunnus, QStringLiteral("1234567890"));
}

TEST_F(TikeFormTest, CheckCommandReportsOpenEndsOfTheFileShown)
{
    // Nothing read yet: nothing happens.
    form->Button5Click();
    EXPECT_EQ(viestit.count(), 0);

    TikeLohko auki = lohko(QStringLiteral("1234567890"), QStringLiteral("Pelto"));
    // The far ends lie within 0.009 and 0.015 of each other, inside the joining tolerance, and the
    // first two lines share their start. Only 1000, 0 meets nothing, so that is the point
    // reported.
    auki.reunat = {{1, {{0, 0}, {123.456, 678.9}}}, {1, {{0, 0}, {50, 50}, {123.465, 678.885}}},
                   {1, {{1000, 0}, {123.4549, 678.895}}}};
    TikeLohko kiinni = lohko(QStringLiteral("2"), QStringLiteral("Niitty"));
    kirjoita(tiedosto, TikeXML(QStringLiteral("1.0"), {auki, kiinni}));
    // The check works on the file named here and opens no dialog of its own.
    form->FileName = tiedosto;
    form->Button5Click();
    EXPECT_TRUE(dialogit.empty());
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Caption, QStringLiteral("Virhe XML-tiedostossa"));
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Ohjelma havaitsi kartta-aineistossa mahdollisen virheen.\r"
                                                 "Peruslohko: 1234567890, Pelto\rPisteessä x = 1000.00, y = 0.00"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TIKE - XML : 123456789 - Väinö Viljelijä  ( 15.03.2024 )"));

    // Two ends are open now, 123.456, 678.9 and 0, 0. Only the first found is reported, rounded to
    // two decimals.
    auki.reunat = {{1, {{5, 5}, {123.456, 678.9}}}, {1, {{5, 5}, {0, 0}}}};
    kirjoita(tiedosto, TikeXML(QStringLiteral("1.1"), {auki}));
    viestit.clear();
    form->Button5Click();
    ASSERT_EQ(viestit.count(), 1); // the first line's start meets the second, its end nothing
    EXPECT_TRUE(viestit.last().Msg.endsWith(QStringLiteral("Pisteessä x = 123.46, y = 678.90")));

    // The same path is written over and FileName is left alone: the check reads the file anew at
    // each click.
    kirjoita(tiedosto, TikeXML(QStringLiteral("1.1"), {kiinni}));
    viestit.clear();
    form->Button5Click();
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Kartta-aineisto läpäisi tarkistuksen."));
    EXPECT_EQ(viestit.last().Caption, QStringLiteral("XML-tiedosto OK"));
}

TEST_F(TikeFormTest, MemoFollowsTheLanguage)
{
    TTikeTiedot T;
    T.Paivays = QStringLiteral("20240315");
    T.KeskusX = QStringLiteral("1");
    T.KeskusY = QStringLiteral("2");
    SetKieli(TKieli::Ruotsi);
    EXPECT_TRUE(Tvl_tike_xml_tiedot_Form::Nayta(TikeMuistio(T)));
    EXPECT_EQ(muistionOtsikko, QStringLiteral("Öppna XML-fil"));
    EXPECT_EQ(peruuta, QStringLiteral("Ångra"));
    EXPECT_TRUE(muistio.startsWith(QStringLiteral("  Filens datering = 15.03.2024\n  VIPU = \n")));
    // The memo turns the axes round: KeskusY, here 2, is printed as X and KeskusX, here 1, as Y.
    EXPECT_TRUE(muistio.contains(QStringLiteral("\n  Lägenhets koord:\n     X = 2\n     Y = 1")));

    // The third language: the window is still shown, empty, with its designed captions.
    SetKieli(TKieli::Muu);
    muistioOK = false;
    // The cancel button makes the call return false; with OK, as above, it returns true.
    EXPECT_FALSE(Tvl_tike_xml_tiedot_Form::Nayta(TikeMuistio(T)));
    EXPECT_TRUE(muistio.isEmpty());
    EXPECT_EQ(muistionOtsikko, QStringLiteral("XML -tiedoston avaus"));
    EXPECT_EQ(peruuta, QStringLiteral("Peruuta"));
}
