// The settings dialogs on the real main window offscreen: what OK writes to VL3.INI and in what
// order, what the next start reads back, the language, the forest link, the calibration, the
// restored defaults with Cancel, the font styles, the overview boxes and the window sizes.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "platform/vl_ini.h"
#include "ui/dialogs/vl_asetus_frm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_ikkunakoot_frm.h"
#include "ui/dialogs/vl_mk_jana_frm.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_asetukset.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// Gives each test its own program folder, and so its own VL3.INI. A test first calls kaynnista()
// to build the main window, then works the dialogs through it, and reads the file back with lue()
// to see what reached the disk.
class AsetusTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        // The base reset comes first because it empties the program folder; in the other order the
        // folder set below would be lost.
        GlobalsTest::SetUp();
        Kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi.clear();
    }
    void TearDown() override
    {
        // The window goes while the program folder is still the test's own, so anything it writes
        // on its way out lands there.
        Ikkuna.reset();
        AsetaOhjelmaKansio(QString());
    }
    TVL4 &kaynnista(const QStringList &komentorivi = {})
    {
        // The old window is destroyed before the new one is built; assigning over it would keep
        // both alive during the constructor. The command line is set before the constructor too,
        // so that the start can read it.
        Ikkuna.reset();
        VL4_Komentorivi = komentorivi;
        Ikkuna = std::make_unique<TVL4>();
        return *Ikkuna;
    }
    QString ini() const { return Kansio + QStringLiteral("/VL3.INI"); }
    QString lue(const QString &osa, const QString &avain) const
    {
        // Opens the file anew on each call, so the answer comes from the disk and not from a
        // window's memory. "<ei>" marks a key that is not there, as distinct from one with an
        // empty value.
        return TIniFile(ini()).ReadString(osa, avain, QStringLiteral("<ei>"));
    }
    void kirjoitaIni(const QByteArray &sisalto)
    {
        // The bytes go to the file as given, with no text conversion, so the caller chooses the
        // encoding and the line ends. A failed open ends only this helper, not the test that
        // called it.
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
    }
    // Opens "&Ohjelman asetukset" and lets vastaus work the dialog.
    void asetukset(const std::function<void(Tvl_asetus_form &)> &vastaus)
    {
        // The answer is queued before the trigger, because the dialog is shown and answered inside
        // trigger(). When that returns, vastaus has run, so it may safely refer to the caller's
        // locals.
        vl::TDialogiKasikirjoitus k;
        k.vastaa([&](QDialog &d) {
            auto *a = qobject_cast<Tvl_asetus_form *>(&d);
            ASSERT_TRUE(a);
            vastaus(*a);
        });
        Ikkuna->mmi_ohjelman_asetukset->trigger();
        // The list must hold exactly this one dialog, so an unexpected second one fails the test.
        // Tests that open a dialog from within the settings use a script of their own.
        EXPECT_EQ(k.Naytetyt, QStringList{QStringLiteral("vl_asetus_form")});
    }

    QString Kansio;
    vl_test::MessageRecorder Viestit;
    std::unique_ptr<TVL4> Ikkuna;
};

} // namespace

// Every key OK writes, in its order within its section, and the sections in the order of their
// first key, into a file that did not exist; the next start reads the same values back.
TEST_F(AsetusTest, OkWritesEveryKeyInItsOrderAndTheNextStartReadsThemBack)
{
    // Starting the program must not create the settings file; only then do all the keys found
    // later come from OK.
    kaynnista();
    ASSERT_FALSE(QFile::exists(ini()));
    asetukset([](Tvl_asetus_form &a) {
        EXPECT_EQ(a.PageControl1->currentWidget(), a.Perusasetukset);
        // The Linkki, Pinta-ala, Tartuntapiste and Pylvään arvo boxes start ticked and the adapter
        // starts at Radio0. Turning them away from their defaults lets the second start tell a
        // value read from the file from a default.
        a.Linkki_Check->setChecked(false);
        a.Pinta_ala_Check->setChecked(false);
        a.Tartuntapiste_Check->setChecked(false);
        a.Naytonohjain_Radio2->setChecked(true);
        a.LN_Virallinen_KL->setChecked(false);
        a.LN_Pylvaan_arvo->setChecked(false);
        a.OKButton->click();
    });
    const TIniFile f(ini());
    EXPECT_EQ(f.ReadSections(), (QStringList{"Setup", "Linkki", "Näyttö", "Ikkunakoko", "Oletusarvot", "Fontti",
                                             "Linkki näytä"}));
    EXPECT_EQ(f.ReadSection("Setup"), (QStringList{"Kokokartta", "Vasenreunaikkunat", "Karttaikkuna", "Tasoikkunat",
                                                   "Tartuntapiste", "PL läpinäkyvä", "Vierityspalkit",
                                                   "Painikevalikko", "Kieli", "Vilj-zoomall"}));
    EXPECT_EQ(f.ReadSection("Linkki"), (QStringList{"Linkki", "Pinta-ala tarkistus", "BMP -kuvat Sarkamoon"}));
    EXPECT_EQ(f.ReadSection("Näyttö"), (QStringList{"Näytönohjainlaatu", "Rasteritulkki ikkuna", "Näkymä ikkuna",
                                                    "Mittakaavajana", "KL-viivaleveys"}));
    EXPECT_EQ(f.ReadSection("Ikkunakoko"), QStringList{"Talleta koko"});
    EXPECT_EQ(f.ReadSection("Oletusarvot"),
              (QStringList{"Väri", "PisteTyyppi", "ViivaTyyppi", "Rasteri", "Fontti_Nimi", "Fontti_Koko"}));
    EXPECT_EQ(f.ReadSection("Fontti"), (QStringList{"YT Nimi", "YT Koko", "YT Tyyli", "LT Nimi", "LT Koko", "LT Tyyli",
                                                    "SR Nimi", "SR Koko", "SR Tyyli", "VP Nimi", "VP Koko", "VP Tyyli"}));
    EXPECT_EQ(f.ReadSection("Linkki näytä"), (QStringList{"Virallinen PL", "Viralallinen KL", "Nimi", "Pinta-ala",
                                                          "Kasvi", "Lajike", "Ravinne", "Teksti", "Rasteri",
                                                          "Pylvään arvo"}));
    // Mixes changed and untouched values: "Tartuntapiste" is 0 because its box was cleared, "Nimi"
    // is 1 because nobody touched it. Boxes are stored as 1 or 0, the adapter as the number of its
    // radio button, the calibration with two decimals.
    const struct {
        const char *osa, *avain, *arvo;
    } arvot[] = {{"Setup", "Kieli", "Suomi"},           {"Setup", "PL läpinäkyvä", "1"},
                 {"Setup", "Tartuntapiste", "0"},       {"Linkki", "Linkki", "0"},
                 {"Linkki", "Pinta-ala tarkistus", "0"}, {"Näyttö", "Näytönohjainlaatu", "2"},
                 {"Näyttö", "Mittakaavajana", "20.00"}, {"Linkki näytä", "Viralallinen KL", "0"},
                 {"Linkki näytä", "Pylvään arvo", "0"}, {"Linkki näytä", "Nimi", "1"},
                 {"Oletusarvot", "Fontti_Nimi", "System"}, {"Oletusarvot", "Fontti_Koko", "10"},
                 {"Fontti", "YT Tyyli", "Normal"},      {"Ikkunakoko", "Talleta koko", "1"}};
    for (const auto &a : arvot)
        EXPECT_EQ(lue(QString::fromUtf8(a.osa), QString::fromUtf8(a.avain)), QString::fromUtf8(a.arvo))
            << a.osa << " " << a.avain;

    // The next start reads what was written.
    Ikkuna.reset();
    // The settings are global variables and would otherwise still hold the first run's values, so
    // the checks below would pass without any reading. The reset also empties the program folder,
    // which is why it is set again before the start.
    vl_test::resetGlobals();
    AsetaOhjelmaKansio(Kansio);
    kaynnista();
    EXPECT_FALSE(Asetus_Linkki);
    EXPECT_FALSE(Asetus_Pinta_ala_tarkistus);
    EXPECT_FALSE(Asetus_Tartuntapiste);
    EXPECT_EQ(Asetus_Naytonohjainlaatu, 2);
    EXPECT_FALSE(Asetus_LinkkiNayta_Virallinen_KL);
    EXPECT_FALSE(Asetus_LinkkiNayta_Pylvaan_arvo);
    EXPECT_TRUE(Asetus_LinkkiNayta_Nimi);
    // The dialog must show the values that were read too, not only the variables.
    asetukset([](Tvl_asetus_form &a) {
        EXPECT_FALSE(a.Linkki_Check->isChecked());
        EXPECT_TRUE(a.Naytonohjain_Radio2->isChecked());
        EXPECT_FALSE(a.LN_Virallinen_KL->isChecked());
        a.PeruutaButton->click();
    });
}

// With no settings file the dialog shows the readers' defaults.
TEST_F(AsetusTest, WithoutAFileTheDialogShowsTheDefaults)
{
    kaynnista();
    asetukset([](Tvl_asetus_form &a) {
        // The expected state comes from the program's own defaults, as the folder is fresh and
        // holds no file. The boxes that start cleared are checked separately below.
        for (QCheckBox *c : {a.Talleta_koko_Check, a.Linkki_Check, a.Pinta_ala_Check, a.Rasteritulkki_Check,
                             a.PL_lapinakyva_Check, a.BMP_Check, a.KL_viivaleveys_Check, a.Tartuntapiste_Check,
                             a.Nakyma_ikkuna_Check, a.Vasenreuna_Check, a.Painikevalikko_Check,
                             a.Vierityspalkit_Check, a.LN_Teksti, a.LN_Pylvaan_arvo})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_FALSE(a.Vilj_zoomall_Check->isChecked());
        EXPECT_FALSE(a.Kokokartta_Check->isChecked());
        EXPECT_TRUE(a.Naytonohjain_Radio0->isChecked());
        EXPECT_TRUE(a.Kieli_Radio0->isChecked());
        EXPECT_EQ(a.KO_Panel5->text(), QStringLiteral("System"));
        // isVisibleTo() asks whether the box would show when the dialog does, so the answer does
        // not depend on the dialog being on a screen.
        EXPECT_FALSE(a.Honkamo_Check->isVisibleTo(&a)); // no forest mode
        a.PeruutaButton->click();
    });
    EXPECT_FALSE(QFile::exists(ini())); // Cancel writes nothing
}

// Swedish chosen: the file says Ruotsi and the window's captions switch at once; the dialog's own
// captions are Swedish, the display adapter by its Swedish word. A third language shows Ruotsi
// chosen, and OK writes Ruotsi.
TEST_F(AsetusTest, SwedishSwitchesAtOnceAndAThirdLanguageBecomesSwedish)
{
    kaynnista();
    // The two languages differ here by one letter, "versio" against "version", so the Finnish
    // start is made sure of first.
    ASSERT_EQ(Ikkuna->windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
    asetukset([](Tvl_asetus_form &a) {
        a.Kieli_Radio1->setChecked(true);
        a.OKButton->click();
    });
    EXPECT_EQ(lue("Setup", "Kieli"), QStringLiteral("Ruotsi"));
    EXPECT_TRUE(Kieli_Ruotsi);
    EXPECT_EQ(Ikkuna->windowTitle(), QStringLiteral("VELMORA PRO  version 2025.1"));
    EXPECT_EQ(Ikkuna->mmi_ohjelman_asetukset->text(), QStringLiteral("Programmets inställningar"));
    // A second showing, now in Swedish from the start, checks the captions of the dialog itself.
    asetukset([](Tvl_asetus_form &a) {
        EXPECT_EQ(a.windowTitle(), QStringLiteral("Inställningar i Velmora"));
        EXPECT_EQ(a.Naytonohjain_Radio->title(), QStringLiteral("Grafikkort"));
        EXPECT_EQ(a.Naytonohjain_Radio1->text(), QStringLiteral("Normal"));
        EXPECT_EQ(a.Kieli_Radio->title(), QStringLiteral("Suomi/Svenska"));
        EXPECT_EQ(a.Kieli_Radio1->text(), QStringLiteral("Svenska"));
        EXPECT_EQ(a.PageControl1->tabText(1), QStringLiteral("Figurernas antagna värden"));
        EXPECT_EQ(a.LT_Button->text(), QStringLiteral("Skiftets text "));
        EXPECT_EQ(a.Vilj_zoomall_Check->text(), QStringLiteral("Analysnivån med i funktionen \"Hela kartan\""));
        a.PeruutaButton->click();
    });

    // The third language is set directly, not through the dialog. The file already says Ruotsi
    // from the first OK, so the key alone would prove little; the two variables below show that
    // the language itself went from Muu to Ruotsi.
    SetKieli(TKieli::Muu);
    asetukset([](Tvl_asetus_form &a) {
        EXPECT_TRUE(a.Kieli_Radio1->isChecked());
        a.OKButton->click();
    });
    EXPECT_EQ(lue("Setup", "Kieli"), QStringLiteral("Ruotsi"));
    EXPECT_TRUE(Kieli_Ruotsi);
    EXPECT_FALSE(Kieli_Muu);
}

// The forest link's box is shown, and its key written, only in forest-subsidy mode.
TEST_F(AsetusTest, ForestLinkOnlyInForestMode)
{
    for (const bool metsa : {false, true}) {
        SCOPED_TRACE(metsa);
        // The first round's OK leaves a file behind; without the removal the second round would
        // start from its values.
        QFile::remove(ini());
        kaynnista(QStringList{metsa ? QStringLiteral("honkamo") : QStringLiteral("sarkamo")});
        asetukset([&](Tvl_asetus_form &a) {
            EXPECT_EQ(a.Honkamo_Check->isVisibleTo(&a), metsa);
            // The box is ticked in both rounds, even where it is hidden. In the "sarkamo" round
            // the key must still be missing, which shows that the mode decides the writing and not
            // the state of the box.
            a.Honkamo_Check->setChecked(true);
            a.OKButton->click();
        });
        EXPECT_EQ(lue("Linkki", "Linkki Honkamoon"), metsa ? QStringLiteral("1") : QStringLiteral("<ei>"));
    }
}

// "Näytön mittakaava": a comma reads as a point, the next OK writes two decimals, and the scale
// lists show 1 : 50000 / (zoom × calibration).
TEST_F(AsetusTest, CalibrationTakesACommaAndIsWrittenWithTwoDecimals)
{
    kaynnista();
    vl::TDialogiKasikirjoitus k;
    // The first answer is still running when its click opens the calibration dialog, which takes
    // the second answer. Only when that one has closed does the first go on to OK, so the new
    // calibration is in place when the file is written.
    k.vastaa([](QDialog &d) {
        auto &a = static_cast<Tvl_asetus_form &>(d);
        a.MittakaavaButton->click(); // the calibration dialog, shown from within
        a.OKButton->click();
    });
    k.vastaa([](QDialog &d) {
        auto *j = qobject_cast<Tvl_mk_jana_form *>(&d);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->mk_jana_pituus_edit->text(), QStringLiteral("20.00"));
        // The sample line is 500 units long on the form, and the text field gives its length,
        // 20.00 by default.
        EXPECT_EQ(j->JanaLoppu - j->JanaAlku, 500);
        vl::Kirjoita(d, "mk_jana_pituus_edit", QStringLiteral("12,2"));
        vl::Paina(d, "OKButton");
    });
    Ikkuna->mmi_ohjelman_asetukset->trigger();
    EXPECT_EQ(k.Naytetyt, (QStringList{"vl_asetus_form", "vl_mk_jana_form"}));
    // The comma is accepted as the decimal sign: "12,2" becomes 12.2, and the file gets "12.20"
    // with a point.
    EXPECT_NEAR(double(Asetus_Naytto_Mittakaavajana), 12.2, 1e-12);
    EXPECT_EQ(lue("Näyttö", "Mittakaavajana"), QStringLiteral("12.20"));

    // A text that is no number keeps the calibration.
    Tvl_mk_jana_form &j = *MittakaavaDialogi(*Ikkuna);
    // This time the dialog is worked directly, without a script: show() returns at once and the
    // click handler is called by hand. The value must stay 12.2, neither falling to zero nor going
    // back to 20.
    j.show();
    j.mk_jana_pituus_edit->setText(QStringLiteral("x"));
    j.OKButtonClick();
    EXPECT_NEAR(double(Asetus_Naytto_Mittakaavajana), 12.2, 1e-12);

    // At zoom 1 the scale is 50000 / (1 × 12.2) = 4098.4, shown as 1:4098; the default calibration
    // of 20 would give 1:2500. The zoom is set behind the window's back, so the map is repainted
    // and the events handled before the list is read.
    g_State->KS->WZoom = 1;
    Ikkuna->KarttaBox->Invalidate();
    QApplication::processEvents();
    EXPECT_TRUE(Ikkuna->MKComboBox->currentText().startsWith(QStringLiteral("1:4098"))) << Ikkuna->MKComboBox->currentText().toStdString();
}

// "Alkuperäiset asetukset" acts at once: Cancel afterwards keeps the restored variables, the
// window's bars and the two keys already written.
TEST_F(AsetusTest, RestoredDefaultsStayAfterCancel)
{
    // Each key holds the opposite of its default, or another value than it, so every restored
    // setting is a real change. The escapes are ä and ö as single Latin-1 bytes.
    kirjoitaIni("[Setup]\r\nVierityspalkit=0\r\nPainikevalikko=0\r\nKokokartta=1\r\n[Linkki]\r\nLinkki=0\r\n"
                "[N\xe4ytt\xf6]\r\nN\xe4yt\xf6nohjainlaatu=2\r\n");
    // Forest mode is needed here, as the forest link's box belongs to that mode only.
    kaynnista(QStringList{QStringLiteral("honkamo")});
    ASSERT_FALSE(Asetus_Linkki);
    ASSERT_TRUE(Ikkuna->Suppea_panel->isVisibleTo(Ikkuna.get()));
    ASSERT_TRUE(Ikkuna->mmi_kokokartta_naytolla->isChecked());
    // Set in memory only, so that the 0 expected below can come from the restore and not from the
    // file.
    Asetus_Nakyma_T = 40;
    asetukset([](Tvl_asetus_form &a) {
        a.AlkuperaisetButton->click();
        EXPECT_TRUE(a.Linkki_Check->isChecked());
        EXPECT_FALSE(a.Honkamo_Check->isChecked());
        EXPECT_TRUE(a.Naytonohjain_Radio0->isChecked());
        EXPECT_TRUE(a.Painikevalikko_Check->isChecked());
        a.PeruutaButton->click();
    });
    EXPECT_TRUE(Asetus_Linkki);
    EXPECT_FALSE(Asetus_Linkki_Honkamoon);
    EXPECT_EQ(Asetus_Naytonohjainlaatu, 0);
    // Restoring is not the same as having no file: without a file the dialog shows the Näkymä
    // ikkuna box ticked, but the restore turns the variable off.
    EXPECT_FALSE(Asetus_Nakyma_ikkuna);
    EXPECT_TRUE(Asetus_Rasteritulkki_ikkuna);
    EXPECT_EQ(Asetus_Nakyma_T, 0);
    EXPECT_FALSE(Ikkuna->mmi_kokokartta_naytolla->isChecked());
    EXPECT_EQ(Ikkuna->KokoKartta_panel->height(), 0);
    EXPECT_TRUE(Ikkuna->mmi_kartan_vierityspalkit->isChecked());
    EXPECT_TRUE(Ikkuna->Speed_Panel->isVisibleTo(Ikkuna.get()));
    EXPECT_FALSE(Ikkuna->Suppea_panel->isVisibleTo(Ikkuna.get()));
    // Only the two bar keys reach the disk at once. The link is on in memory while the file still
    // says 0, so a new start without an OK would read it as off again.
    EXPECT_EQ(lue("Setup", "Vierityspalkit"), QStringLiteral("1"));
    EXPECT_EQ(lue("Setup", "Painikevalikko"), QStringLiteral("1"));
    EXPECT_EQ(lue("Linkki", "Linkki"), QStringLiteral("0")); // the rest waits for OK
}

// The font of a sample text: its style is written as one of four words, underline dropped; the
// state's font changes only on OK.
TEST_F(AsetusTest, SampleFontsAreWrittenWithTheirStyleWord)
{
    kaynnista();
    vl::TDialogiKasikirjoitus k;
    k.vastaa([](QDialog &d) {
        auto &a = static_cast<Tvl_asetus_form &>(d);
        // The font answers queued below are used in the order of the clicks: the first for the YT
        // sample, the second for the LT sample.
        a.YT_Button->click();
        a.LT_Button->click();
        EXPECT_EQ(g_State->Yleinen_Font.family(), QStringLiteral("Arial")); // not before OK
        a.OKButton->click();
    });
    // The style word covers bold and italic only: this font is stored as "BoldItalic", and the
    // underline is gone from the state's font as well. Returning true stands for accepting the
    // choice.
    k.fontti([](QFont &f) {
        f = QFont(QStringLiteral("DejaVu Sans"), 9);
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(true);
        return true;
    });
    // Changes only the slant of the font it is handed, so the result is "Italic" without bold. The
    // SR font is never opened and stays "Normal".
    k.fontti([](QFont &f) {
        f.setItalic(true);
        return true;
    });
    Ikkuna->mmi_ohjelman_asetukset->trigger();
    EXPECT_EQ(lue("Fontti", "YT Nimi"), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(lue("Fontti", "YT Koko"), QStringLiteral("9"));
    EXPECT_EQ(lue("Fontti", "YT Tyyli"), QStringLiteral("BoldItalic"));
    EXPECT_EQ(lue("Fontti", "LT Tyyli"), QStringLiteral("Italic"));
    EXPECT_EQ(lue("Fontti", "SR Tyyli"), QStringLiteral("Normal"));
    EXPECT_EQ(g_State->Yleinen_Font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(g_State->Yleinen_Font.underline());
    EXPECT_TRUE(g_State->Lohko_Font.italic());
}

// The figure defaults: the colour and the font change the variables and [Oletusarvot] on OK.
TEST_F(AsetusTest, FigureDefaultsColourAndFont)
{
    kaynnista();
    vl::TDialogiKasikirjoitus k;
    k.vastaa([](QDialog &d) {
        auto &a = static_cast<Tvl_asetus_form &>(d);
        a.VariButton->click();
        a.FonttiButton->click();
        EXPECT_EQ(a.KO_Panel5->text(), QStringLiteral("Liberation Serif"));
        a.OKButton->click();
    });
    k.vari([](TColor &c) {
        // The lowest byte of a TColor is red and the third is blue, so 0xFF0000 is pure blue. The
        // file holds it as a decimal number, 16711680.
        c = 0xFF0000; // blue
        return true;
    });
    k.fontti([](QFont &f) {
        f = QFont(QStringLiteral("Liberation Serif"), 14);
        return true;
    });
    Ikkuna->mmi_ohjelman_asetukset->trigger();
    EXPECT_EQ(Asetus_Oletus_Vari, 0xFF0000);
    EXPECT_EQ(lue("Oletusarvot", "Väri"), QString::number(0xFF0000));
    EXPECT_EQ(lue("Oletusarvot", "Fontti_Nimi"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(lue("Oletusarvot", "Fontti_Koko"), QStringLiteral("14"));
    EXPECT_EQ(Asetus_Oletusfontti.pointSize(), 14);
}

// The two overview boxes exclude each other; the detached overview ticked keeps the overview on
// at the next start; the wide-bar box switches the bar off, and the close keeps it so.
TEST_F(AsetusTest, OverviewBoxesAndTheWideBarTakeEffect)
{
    kaynnista();
    asetukset([](Tvl_asetus_form &a) {
        // Both boxes are first set by setChecked(), which emits no clicked signal, then worked by
        // click(), as a user would. The clicks leave first the detached overview ticked, then the
        // other, and at last the detached one again.
        a.Kokokartta_Check->setChecked(true);
        a.Nakyma_ikkuna_Check->setChecked(false);
        a.Nakyma_ikkuna_Check->click();
        EXPECT_FALSE(a.Kokokartta_Check->isChecked());
        a.Kokokartta_Check->click();
        EXPECT_FALSE(a.Nakyma_ikkuna_Check->isChecked());
        a.Nakyma_ikkuna_Check->click();
        a.Painikevalikko_Check->setChecked(false);
        a.OKButton->click();
    });
    EXPECT_EQ(lue("Näyttö", "Näkymä ikkuna"), QStringLiteral("1"));
    // The overview's key is 1 although its own box ended up cleared: the ticked detached overview
    // counts as having the overview on.
    EXPECT_EQ(lue("Setup", "Kokokartta"), QStringLiteral("1"));
    EXPECT_EQ(lue("Setup", "Painikevalikko"), QStringLiteral("0"));
    EXPECT_FALSE(Ikkuna->mmi_laajapainikevalikko->isChecked());
    EXPECT_TRUE(Ikkuna->Suppea_panel->isVisibleTo(Ikkuna.get()));
    // The key is read again after the close, since a window that stored its bars afresh on closing
    // could overwrite what OK wrote.
    Ikkuna->close();
    EXPECT_EQ(lue("Setup", "Painikevalikko"), QStringLiteral("0"));

    Ikkuna.reset();
    vl_test::resetGlobals();
    AsetaOhjelmaKansio(Kansio);
    kaynnista();
    EXPECT_TRUE(Ikkuna->mmi_kokokartta_naytolla->isChecked());
    EXPECT_FALSE(Ikkuna->mmi_laajapainikevalikko->isChecked());
}

// The window-size bars resize the panels at once; "Alkuperäiset" gives 200/60/120 to panels and
// variables; Cancel keeps the panels without storing; OK stores and writes.
TEST_F(AsetusTest, WindowSizeBarsResizeLiveAndOkStores)
{
    kaynnista();
    // The same dialog object serves all three showings in this test, so the reference stays valid
    // between them and inside the answers.
    Tvl_ikkunakoot_form &d = *IkkunakootDialogi(*Ikkuna);
    vl::TDialogiKasikirjoitus k;
    k.vastaa([&](QDialog &) {
        EXPECT_EQ(d.VasenIkkunaKoko->value(), 200);
        d.VasenIkkunaKoko->setValue(260);
        d.KarttaIkkunakoko->setValue(100);
        d.TasoIkkunaKoko->setValue(80);
        EXPECT_EQ(Ikkuna->Param_Panel->width(), 260);
        EXPECT_EQ(Ikkuna->Param1_Panel->height(), 100);
        EXPECT_EQ(Ikkuna->Param2_Panel->height(), 80);
        d.PeruutaButton->click();
    });
    NaytaIkkunakootDialogi(*Ikkuna);
    // After Cancel the panel and the variable differ on purpose: the panel stays at the tried 260,
    // the stored width is still 200, and no file has been made.
    EXPECT_EQ(Ikkuna->Param_Panel->width(), 260);
    EXPECT_EQ(Asetus_Vasenreunaleveys, 200);
    EXPECT_FALSE(QFile::exists(ini()));

    // The 300 set here is undone by "Alkuperäiset", then the last bar is moved from 120 to 140. OK
    // stores the bars as they stand at that moment, so the file gets 200, 60 and 140.
    k.vastaa([&](QDialog &) {
        d.VasenIkkunaKoko->setValue(300);
        d.AlkuperaisetButton->click();
        EXPECT_EQ(d.VasenIkkunaKoko->value(), 200);
        EXPECT_EQ(d.KarttaIkkunakoko->value(), 60);
        EXPECT_EQ(d.TasoIkkunaKoko->value(), 120);
        EXPECT_EQ(Ikkuna->Param_Panel->width(), 200);
        EXPECT_EQ(Ikkuna->Param1_Panel->height(), 60);
        d.TasoIkkunaKoko->setValue(140);
        d.OKButton->click();
    });
    NaytaIkkunakootDialogi(*Ikkuna);
    EXPECT_EQ(Asetus_Tasokorkeus, 140);
    EXPECT_EQ(lue("Ikkunakoko", "Vasenreunaleveys"), QStringLiteral("200"));
    EXPECT_EQ(lue("Ikkunakoko", "Karttakorkeus"), QStringLiteral("60"));
    EXPECT_EQ(lue("Ikkunakoko", "Tasokorkeus"), QStringLiteral("140"));

    // The dialog was built while the language was Finnish, so Swedish captions here mean that they
    // are set at each showing.
    SetKieli(TKieli::Ruotsi);
    k.vastaa([&](QDialog &) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fönstrets storlek"));
        EXPECT_EQ(d.KarttaLabel->text(), QStringLiteral("Kartfönster:"));
    });
    NaytaIkkunakootDialogi(*Ikkuna);
}

// The figure-type buttons open the type choosers at the default; a chooser confirmed with
// nothing chosen keeps it, a chosen type becomes the default on OK.
TEST_F(AsetusTest, TypeButtonsOpenTheChoosersAndNothingChosenKeepsTheDefault)
{
    kaynnista();
    vl::TDialogiKasikirjoitus k;
    // Five answers are used in turn: this one for the settings dialog, then one for each chooser
    // its clicks open, the point chooser twice, the line chooser and the area chooser. Each click
    // returns after its chooser has closed, so the new type can be checked on the next line.
    k.vastaa([](QDialog &d) {
        auto &a = static_cast<Tvl_asetus_form &>(d);
        EXPECT_TRUE(a.PistetyyppiButton->isEnabled());
        a.PistetyyppiButton->click(); // nothing pressed: the default stays
        EXPECT_EQ(a.PisteT, 1);
        a.PistetyyppiButton->click();
        EXPECT_EQ(a.PisteT, 40);
        a.ViivatyyppiButton->click();
        EXPECT_EQ(a.ViivaT, 3);
        a.RasteriButton->click();
        EXPECT_EQ(a.Rasteri, 5);
        a.OKButton->click();
    });
    k.vastaa([](QDialog &d) {
        // Clears every button, the one standing for the default too, so that OK is pressed with
        // nothing chosen. The type must then stay 1.
        for (QToolButton *b : d.findChildren<QToolButton *>())
            b->setChecked(false);
        vl::Paina(d, "OKBtn");
    });
    k.vastaa([](QDialog &d) {
        // The number in the button's name is the type it gives: PisteButton40 sets 40, as
        // Viiva_Radio3 sets 3 and AluetyyppiRadio5 sets 5 below.
        for (QToolButton *b : d.findChildren<QToolButton *>())
            if (b->objectName() == QLatin1String("PisteButton40"))
                b->setChecked(true);
        vl::Paina(d, "OKBtn");
    });
    k.vastaa([](QDialog &d) {
        auto *rivi = d.findChild<QRadioButton *>(QStringLiteral("Viiva_Radio3"));
        // A failed assertion leaves only this answer, not the test; the settings dialog's own
        // checks go on.
        ASSERT_TRUE(rivi) << "line chooser";
        rivi->setChecked(true);
        vl::Paina(d, "OKBtn");
    });
    k.vastaa([](QDialog &d) {
        auto *rivi = d.findChild<QRadioButton *>(QStringLiteral("AluetyyppiRadio5"));
        ASSERT_TRUE(rivi) << "area chooser";
        rivi->setChecked(true);
        vl::Paina(d, "OKBtn");
    });
    Ikkuna->mmi_ohjelman_asetukset->trigger();
    // Until OK the choices live in the dialog's own fields PisteT, ViivaT and Rasteri; here they
    // must have reached the default variables.
    EXPECT_EQ(Asetus_Oletus_Pistetyyppi, 40);
    EXPECT_EQ(Asetus_Oletus_Viivatyyppi, 3);
    EXPECT_EQ(Asetus_Oletus_Rasteri, 5);
    EXPECT_EQ(lue("Oletusarvot", "PisteTyyppi"), QStringLiteral("40"));
}
