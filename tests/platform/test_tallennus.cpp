// The one write helper and the INI writer over it: a full disk leaves every original byte for byte.
#include "platform/vl_ini.h"
#include "platform/vl_tallennus.h"
#include "tests/platform/vl_taysi_levy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

using namespace vl_test;

namespace {

// Returns the file's whole content, or the marker "<missing>" when it cannot be opened. An absent
// file therefore never compares equal to an empty one, which the checks against QByteArray() below
// depend on.
QByteArray lue(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(Tallennus, ReplaceAndAppendOnAWorkingDisk)
{
    const QString dir = tempDir();
    const QString a = dir + QStringLiteral("/a.dat");
    QString syy;
    ASSERT_TRUE(vl::KirjoitaTiedosto(a, "first", &syy)) << qPrintable(syy);
    // Writing to an existing name replaces the content: the file ends as "second", not
    // "firstsecond". The reason argument may be left out.
    ASSERT_TRUE(vl::KirjoitaTiedosto(a, "second"));
    EXPECT_EQ(lue(a), "second");
    const QString b = dir + QStringLiteral("/b.tmp");
    ASSERT_TRUE(vl::LisaaTiedostoon(b, "1\r\n")); // created when missing
    ASSERT_TRUE(vl::LisaaTiedostoon(b, "2\r\n"));
    EXPECT_EQ(lue(b), "1\r\n2\r\n");
    EXPECT_FALSE(vl::KirjoitaTiedosto(dir + QStringLiteral("/no/such/x"), "x", &syy));
    EXPECT_FALSE(syy.isEmpty());
    EXPECT_FALSE(vl::LisaaTiedostoon(dir + QStringLiteral("/no/such/x"), "x"));
}

TEST(Tallennus, FullDiskKeepsEveryOriginalAndReportsTheFailure)
{
    TaysiLevy levy;
    if (!levy.ok())
        GTEST_SKIP() << "no right to mount a tmpfs";
    const QByteArray vanha(3000, 'o');
    const QString korvattava = levy.polku(QStringLiteral("farm.V3K"));
    const QString lisattava = levy.polku(QStringLiteral("lohkot.tmp"));
    const QString ini = levy.polku(QStringLiteral("VL3.INI"));
    ASSERT_TRUE(vl::KirjoitaTiedosto(korvattava, vanha));
    // This file starts empty on purpose: tmpfs hands out whole pages, so a file with some content
    // could still take a short append in the rest of its last page on a full disk.
    ASSERT_TRUE(vl::KirjoitaTiedosto(lisattava, QByteArray()));
    ASSERT_TRUE(vl::KirjoitaTiedosto(ini, "[Setup]\r\nKieli=Suomi\r\n"));
    // The three originals must exist before the disk is filled; afterwards there is no page left
    // for their content.
    ASSERT_TRUE(levy.tayta());

    QString syy;
    // Small enough for QSaveFile to keep in its buffer until commit().
    EXPECT_FALSE(vl::KirjoitaTiedosto(korvattava, QByteArray(8000, 'n'), &syy));
    EXPECT_FALSE(syy.isEmpty());
    EXPECT_EQ(lue(korvattava), vanha);
    EXPECT_FALSE(vl::LisaaTiedostoon(lisattava, ";PL;;1;;A;;1.00;k\r\n", &syy));
    EXPECT_EQ(lue(lisattava), QByteArray());
    {
        // The inner block destroys the TIniFile before the file is compared, so the check also
        // covers the time after its end. After the failed update Modified() stays true: the change
        // still counts as unsaved.
        TIniFile f(ini);
        f.WriteString(QStringLiteral("Setup"), QStringLiteral("Kieli"), QString(5000, QLatin1Char('x')));
        EXPECT_FALSE(f.UpdateFile());
        EXPECT_FALSE(f.ErrorString().isEmpty());
        EXPECT_TRUE(f.Modified());
    }
    EXPECT_EQ(lue(ini), "[Setup]\r\nKieli=Suomi\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(levy.polku(QString())).entryList(QDir::Files | QDir::Hidden).size(), 4);

    // The four files counted above are the three originals and the hidden .tayte filler, hence the
    // Hidden filter.
    levy.vapauta();
    ASSERT_TRUE(vl::KirjoitaTiedosto(korvattava, "new"));
    EXPECT_EQ(lue(korvattava), "new");
}

// A write larger than the free space stops part way; the reason is the system's, in the
// chosen language where Qt's translations have it, never "Unknown error".
TEST(Tallennus, AWriteThatStopsPartWayGivesTheSystemsReason)
{
    TaysiLevy levy;
    if (!levy.ok())
        GTEST_SKIP() << "no right to mount a tmpfs";
    const QByteArray suuri(1024 * 1024, 'x'); // four times the disk
    QString syy;
    EXPECT_FALSE(vl::KirjoitaTiedosto(levy.polku(QStringLiteral("iso.v3t")), suuri, &syy));
    EXPECT_EQ(syy, u"No space left on device");
    EXPECT_FALSE(vl::LisaaTiedostoon(levy.polku(QStringLiteral("lohkot.tmp")), suuri, &syy));
    EXPECT_EQ(syy, u"No space left on device");
    // The expected value is empty, not "<missing>": the file made by the append stays, cut back to
    // zero length.
    EXPECT_EQ(lue(levy.polku(QStringLiteral("lohkot.tmp"))), QByteArray()) << "no half append stays";

    QTranslator fi;
    if (!fi.load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "no Finnish Qt translation";
    QCoreApplication::installTranslator(&fi);
    const QString suomeksi = QCoreApplication::translate("QIODevice", "No space left on device");
    EXPECT_FALSE(vl::KirjoitaTiedosto(levy.polku(QStringLiteral("iso.v3t")), suuri, &syy));
    QCoreApplication::removeTranslator(&fi);
    // translate() returns the source text when a translation lacks the message; without this check
    // the next comparison could pass with plain English.
    EXPECT_NE(suomeksi, u"No space left on device");
    EXPECT_EQ(syy, suomeksi);
}

} // namespace
