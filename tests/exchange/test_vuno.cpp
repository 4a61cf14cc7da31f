// The surveying-suite launcher: the suite's files, the command table and the detached starts.
#include "exchange/vl_vunoFrm.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary folder as the suite's folder, handed to the form through the global
// Asetus_VunoHakemisto. Globals outlast the fixture object, so TearDown resets the launcher's
// settings before another test runs.
class VunoTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = vl_test::tempDir();
        Asetus_VunoHakemisto = kansio;
    }
    void TearDown() override { ResetVunoAsetukset(); }

    // The ASSERT ends only this helper, not the test that called it. The file closes when the
    // helper returns, so its bytes are written out before the form reads them.
    void kirjoita(const QString &nimi, const QByteArray &b)
    {
        QFile f(kansio + "/" + nimi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A program of the suite that writes its working folder and arguments into a file.
    void ohjelma(const QString &nimi)
    {
        // Started in folder K with the argument ET_VII, a program named rasnik leaves "K|ET_VII"
        // in rasnik.out beside itself. "$*" joins the arguments with blanks, so the output doesn't
        // show where one argument ends.
        kirjoita(nimi, "#!/bin/sh\nprintf '%s|%s\\n' \"$PWD\" \"$*\" > \"$0.out\"\n");
        QFile::setPermissions(kansio + "/" + nimi, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString tulos(const QString &nimi)
    {
        QFile f(kansio + "/" + nimi + ".out");
        // A detached program gives no exit to wait for, so its output file is polled. The shell
        // creates that file before printf fills it, hence the size test. On a timeout the empty
        // result makes the caller's comparison fail.
        if (!QTest::qWaitFor([&] { return f.exists() && f.size() > 0; }, 10000)) return QString();
        QTest::qWait(20);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).trimmed();
    }

    QString kansio;
};

QByteArray parRivi(const QByteArray &arvo) { return QByteArray(19, '.') + arvo + "\r\n"; }

TEST_F(VunoTest, SuiteFilesFillTheLabelsCutToTheirWidths)
{
    kirjoita("TYONIMI.VII", "Ty\x94maa 7\r\ntoinen\r\n"); // DOS ö, any case of the name
    QByteArray par;
    // The place in this list decides which field gets the value. The first path has 22 characters
    // and loses its last two; AKARTTA12 has nine and loses one.
    const char *arvot[] = {"C:\\VN\\KIRJA\\1234567890", "C:\\VN\\PARAM", "C:\\VN\\MASSA", "C:\\VN\\DATA",
                           "AKARTTA12", "BKARTTA", "CKARTTA", "DKARTTA", "CADKARTT", "LEIK"};
    for (const char *a : arvot) par += "rivi\r\nrivi\r\nrivi\r\nrivi\r\n" + parRivi(a);
    kirjoita("VnInstal.par", par);

    Tvl_vunoForm form;
    form.Aktivoi();
    EXPECT_EQ(form.Tiedot.Tyonimi_vii, QString::fromUtf8("Työmaa 7"));
    EXPECT_EQ(form.Tiedot.KirjaPolku, "C:\\VN\\KIRJA\\12345678"); // 20 characters
    EXPECT_EQ(form.Tiedot.DataPolku, "C:\\VN\\DATA");
    EXPECT_EQ(form.Tiedot.Str_Akartta, "AKARTTA1"); // 8 characters
    EXPECT_EQ(form.Tiedot.Str_Rek_Kartta, "CADKARTT");
    EXPECT_EQ(form.Tiedot.Str_Leikkaus, "LEIK");
    EXPECT_EQ(form.findChild<QLabel *>("LabelTyonimi")->text(), QString::fromUtf8("Työnimi : Työmaa 7"));
    EXPECT_EQ(form.findChild<QLabel *>("LabelCad")->text(), "VUNO_Cad: CADKARTT");
    EXPECT_EQ(form.findChild<QLabel *>("LabelAkartta")->text(), "A-kartta : AKARTTA1");
    EXPECT_EQ(form.findChild<QLabel *>("LabelData")->text(), "Data : C:\\VN\\DATA");

    // Missing or short files leave the values empty.
    QFile::remove(kansio + "/TYONIMI.VII");
    // Only the first value's line exists now. Using the same form again shows that Aktivoi empties
    // what the earlier files had filled.
    kirjoita("VnInstal.par", "a\r\nb\r\nc\r\nd\r\n" + parRivi("K"));
    form.Aktivoi();
    EXPECT_TRUE(form.Tiedot.Tyonimi_vii.isEmpty());
    EXPECT_EQ(form.Tiedot.KirjaPolku, "K");
    EXPECT_TRUE(form.Tiedot.ParamPolku.isEmpty());
    EXPECT_EQ(form.findChild<QLabel *>("LabelTyonimi")->text(), QString::fromUtf8("Työnimi : "));
}

TEST_F(VunoTest, EveryMenuItemHasItsCommandAndCommandsStartInTheSuiteFolder)
{
    Tvl_vunoForm form;
    for (const vl::TVunoKomento &k : vl::VunoKomennot())
        EXPECT_NE(form.findChild<QAction *>(QString::fromLatin1(k.Toiminto)), nullptr) << k.Toiminto;

    ohjelma("rasnik");
    ohjelma("QO.EXE");
    ohjelma("zi.com");
    Asetus_VunoAccessArgument = "abc";
    struct Tapaus {
        const char *toiminto, *ohjelma, *argumentit;
    };
    const Tapaus tapaukset[] = {
        {"et_edit", "rasnik", "ET_VII"},
        {"act_A_kartta", "QO.EXE", "abc A-KARTTA"},
        {"Leikkaus", "QO.EXE", "abc LEIKKAUS"},
        {"Laske_koord", "zi.com", "abc"},
    };
    const QString kanoninen = QDir(kansio).canonicalPath();
    for (const Tapaus &t : tapaukset) {
        // Two cases share QO.EXE, and output left from the first would satisfy tulos at once in
        // the second.
        QFile::remove(kansio + "/" + t.ohjelma + ".out");
        QAction *a = form.findChild<QAction *>(t.toiminto);
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(tulos(t.ohjelma), kanoninen + "|" + t.argumentit) << t.toiminto;
    }
}

TEST_F(VunoTest, AMissingProgramOrAMessageItemOnlyTellsTheUser)
{
    Tvl_vunoForm form;
    vl_test::MessageRecorder rec;
    EXPECT_FALSE(form.Suorita("act_Vuno_cad")); // wu is not in the folder
    ASSERT_EQ(rec.count(), 1);
    EXPECT_TRUE(rec.last().Msg.contains("wu"));
    EXPECT_FALSE(rec.last().Msg.contains("jyx"));
    EXPECT_TRUE(QDir(kansio).entryList(QDir::Files).isEmpty());

    // A file that can't run is told as a failed start.
    kirjoita("hu.exe", "MZ");
    // The file exists but was written without the execute permission, so the start itself fails.
    EXPECT_FALSE(form.Suorita("act_it"));
    EXPECT_EQ(rec.count(), 2);

    form.findChild<QAction *>("D3_kuva")->trigger();
    form.findChild<QAction *>("MsDos1")->trigger();
    ASSERT_EQ(rec.count(), 4);
    EXPECT_EQ(rec.calls()[2].Msg, " 3D-kuva ? ");
    EXPECT_EQ(rec.calls()[3].Msg, " DOS ? ");
    EXPECT_FALSE(form.findChild<QAction *>("Purku1")->isEnabled());
}

} // namespace
