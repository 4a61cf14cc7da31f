/*
 * Checks TIniFile as a reader, an editor and a writer of INI text. Reading tests parse bytes in
 * memory, while most writing tests go through files in a temporary folder and compare the result
 * byte for byte. Changes are collected in the object and reach the disk through UpdateFile or, if
 * still pending, the destructor; ToBytes shows the same content without a file. Since exact bytes
 * are compared, line ends, key spelling and the Windows-1252 encoding are all part of what is
 * checked.
 */
#include "platform/vl_ini.h"
#include "platform/vl_codec.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QFile>

namespace {

// A file that can't be opened gives the same empty array as an empty file. The callers compare
// with non-empty content, so both cases fail there.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Must return void, because ASSERT_TRUE leaves the function with a plain return. It ends this
// helper and not the calling test.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A VL3.INI-like file in Windows-1252 with CRLF ends, comments and a bad line.
QByteArray sample()
{
    // [Setup] comes twice with different values for Kieli, Ruotsi and then Suomi, so a lookup
    // shows which of the two sections was used.
    return vl::toCp1252(QStringLiteral(
        "; comment line\r\n"
        "[Setup]\r\n"
        "Painikevalikko=0\r\n"
        "  Kieli  =  Ruotsi  \r\n"
        "this line is broken\r\n"
        "Tuntematon=x=y\r\n"
        "\r\n"
        "[Näyttö]\r\n"
        "Näytönohjainlaatu=2\r\n"
        "Mittakaavajana=19.50\r\n"
        "\r\n"
        "[Setup]\r\n"
        "Kieli=Suomi\r\n"));
}

} // namespace

TEST(IniRead, SectionsAndKeysMatchWithoutCaseNordicLettersIncluded)
{
    const TIniFile ini = TIniFile::fromBytes(sample());
    // "def" is the default handed to ReadString, so a row expecting it means "not found": the line
    // without '=' is no key, and the last section doesn't exist.
    struct Case { const char16_t *section, *key, *expected; } cases[] = {
        {u"Setup", u"Kieli", u"Ruotsi"},          // blanks around key and value dropped; first section wins
        {u"SETUP", u"kieli", u"Ruotsi"},
        {u"NÄYTTÖ", u"NÄYTÖNOHJAINLAATU", u"2"},
        {u"näyttö", u"mittakaavajana", u"19.50"},
        {u"Setup", u"Tuntematon", u"x=y"},        // value kept literally after the first '='
        {u"Setup", u"this line is broken", u"def"},
        {u"Puuttuu", u"Kieli", u"def"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.ReadString(QString::fromUtf16(c.section), QString::fromUtf16(c.key), u"def"_qs),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.section).toStdString() << "/" << QString::fromUtf16(c.key).toStdString();
}

TEST(IniRead, IntegersAndBooleans)
{
    // The whole text must be a number that fits 32 bits. "$1F" is 16 + 15 = 31, "$FFFFFFFF" is
    // taken as a bit pattern and gives -1, while "12abc" and "99999999999" fall back to the
    // default. As a boolean, a number other than 0 is true, -7 included.
    struct Case { const char *text; int32_t asInt; bool asBool; } cases[] = {
        {"0", 0, false},   {"1", 1, true},         {"-7", -7, true},       {" 42 ", 42, true},
        {"$1F", 31, true}, {"0x10", 16, true},     {"$FFFFFFFF", -1, true},
        {"true", 99, true}, // not a number: the default (99, and true for a default of true)
        {"", 99, true},    {"12abc", 99, true},    {"99999999999", 99, true},
    };
    for (const Case &c : cases) {
        const TIniFile ini = TIniFile::fromBytes(QByteArray("[S]\nk=") + c.text + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "k", 99), c.asInt) << c.text;
        EXPECT_EQ(ini.ReadBool("S", "k", true), c.asBool) << c.text;
    }
    // The table used true as its default. With false as the default, text that is no number gives
    // false, and a stored 0 beats a default of true.
    const TIniFile ini = TIniFile::fromBytes("[S]\nk=abc\nz=0\n");
    EXPECT_FALSE(ini.ReadBool("S", "k", false));
    EXPECT_FALSE(ini.ReadBool("S", "z", true));
}

TEST(IniWrite, UpdatesInPlaceAndKeepsEveryOtherLineByteForByte)
{
    const QString path = vl_test::tempDir() + "/VL3.INI";
    writeAll(path, sample());
    {
        // The object lives in its own block, so its destructor has run before the file is read
        // back.
        TIniFile ini(path);
        ini.WriteString("setup", "KIELI", "Suomi");      // first [Setup], its own spelling kept
        ini.WriteInteger("NÄYTTÖ", "Uusi", 5);           // new key before the section's blank line
        ini.WriteBool("Ikkunakoko", "Talleta koko", false); // new section at the end
        ASSERT_TRUE(ini.UpdateFile()) << ini.ErrorString().toStdString();
    }
    // Against the sample, the rewritten Kieli line loses the blanks around key and value, Uusi and
    // [Ikkunakoko] are added, and the second [Setup] stays as it was.
    const QByteArray expected = vl::toCp1252(QStringLiteral(
        "; comment line\r\n"
        "[Setup]\r\n"
        "Painikevalikko=0\r\n"
        "Kieli=Suomi\r\n"
        "this line is broken\r\n"
        "Tuntematon=x=y\r\n"
        "\r\n"
        "[Näyttö]\r\n"
        "Näytönohjainlaatu=2\r\n"
        "Mittakaavajana=19.50\r\n"
        "Uusi=5\r\n"
        "\r\n"
        "[Setup]\r\n"
        "Kieli=Suomi\r\n"
        "[Ikkunakoko]\r\n"
        "Talleta koko=0\r\n"));
    EXPECT_EQ(readAll(path), expected);
}

TEST(IniWrite, NewFileLastLineWithoutEndAndUnmappableText)
{
    const QString dir = vl_test::tempDir();
    {
        TIniFile ini(dir + "/new.ini");
        ini.WriteString("Polkuasetukset", "Kartta", QStringLiteral("C:\\Tila\\ä€Ω.V3K")); // Ω has no byte
        // A line break inside a value would start a new line in the file, so it is written as a
        // blank: "a\nb" becomes "a b".
        ini.WriteString("Polkuasetukset", "Multi", "a\nb");
    } // the destructor writes pending changes
    EXPECT_EQ(readAll(dir + "/new.ini"),
              QByteArray("[Polkuasetukset]\r\nKartta=C:\\Tila\\\xE4\x80?.V3K\r\nMulti=a b\r\n"));

    // The file uses bare LF and its last line has no end. The write first ends that line, or "y=2"
    // would run on from "x=1", and it keeps LF, whereas a new file gets CRLF.
    writeAll(dir + "/unix.ini", "[A]\nx=1");
    TIniFile ini(dir + "/unix.ini");
    ini.WriteString("A", "y", "2");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(readAll(dir + "/unix.ini"), QByteArray("[A]\nx=1\ny=2\n"));
}

// A last line ending in a lone CR gets its line end on the next write; it must mean the same
// before and after, or the written values are lost on the next read.
TEST(IniWrite, LastLineEndingInCarriageReturnMeansTheSameOnceEnded)
{
    const char *tapaukset[] = {"\n[Setup\r", "[Setup]\r", "[Setup]\nKieli=Ruotsi\r", "\r"};
    for (const char *alku : tapaukset) {
        SCOPED_TRACE(alku);
        TIniFile ini = TIniFile::fromBytes(alku);
        ini.WriteString("Setup", "Kieli", "Suomi");
        ini.WriteInteger("Uusi", "k", 1);
        const TIniFile uudelleen = TIniFile::fromBytes(ini.ToBytes());
        // The object that was edited and the one parsed from its output must agree. The cast gives
        // both pointers one type, which the braced list needs.
        for (const TIniFile *f : {static_cast<const TIniFile *>(&ini), &uudelleen}) {
            EXPECT_EQ(f->ReadString("Setup", "Kieli", ""), u"Suomi");
            EXPECT_EQ(f->ReadInteger("Uusi", "k", 0), 1);
        }
        // A header read differently the second time would show as one section more or less.
        EXPECT_EQ(uudelleen.ReadSections().size(), ini.ReadSections().size());
    }
}

TEST(IniWrite, FailuresAreReportedAndAnUnreadableFileIsNeverReplaced)
{
    const QString dir = vl_test::tempDir();
    TIniFile missingFolder(dir + "/no/such/folder/VL3.INI");
    missingFolder.WriteInteger("S", "k", 1);
    EXPECT_FALSE(missingFolder.UpdateFile());
    EXPECT_FALSE(missingFolder.ErrorString().isEmpty());
    EXPECT_TRUE(missingFolder.Modified()); // still pending

    // Opening a folder as a file fails for any user, so this gives an existing but unreadable path
    // without touching permissions.
    QDir(dir).mkdir("folder.ini"); // exists, but is no file
    TIniFile notAFile(dir + "/folder.ini");
    EXPECT_FALSE(notAFile.Loaded());
    notAFile.WriteInteger("S", "k", 1);
    EXPECT_FALSE(notAFile.UpdateFile());
    EXPECT_TRUE(QFileInfo(dir + "/folder.ini").isDir());
}

TEST(IniEdit, SectionListingsAndDeletion)
{
    // Section and key names repeat in different case. Listings give each name once in its first
    // spelling, and ReadSection("a") covers the first [A] alone, so w is missing from it.
    TIniFile ini = TIniFile::fromBytes("[A]\nx=1\nX=2\ny=3\n[b]\nz=4\n[a]\nw=5\n");
    EXPECT_EQ(ini.ReadSections(), (QStringList{"A", "b"}));
    EXPECT_EQ(ini.ReadSection("a"), (QStringList{"x", "y"}));
    EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
    // Removes the first match and no more. X=2 was hidden behind x=1 and is what the next read
    // finds.
    ini.DeleteKey("A", "X");
    EXPECT_EQ(ini.ReadString("A", "x", ""), "2"); // the duplicate now shows
    ini.EraseSection("B");
    EXPECT_FALSE(ini.SectionExists("b"));
    EXPECT_TRUE(ini.ValueExists("A", "y"));
    EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\nX=2\ny=3\n[a]\nw=5\n"));
}

TEST(IniRead, HostileBytesNeverCrash)
{
    // The NUL bytes need an explicit length of 3, since as a C string they would be empty.
    const QByteArray inputs[] = {
        QByteArray(), QByteArray("\0\0\0", 3), "[", "[]\n=\n==\n", "[A\nk=v", "\r\r\r\n\n", "]]]=[[[",
        QByteArray(4096, '['), QByteArray(1000, '='),
    };
    for (const QByteArray &in : inputs) {
        TIniFile ini = TIniFile::fromBytes(in);
        ini.ReadString("A", "k", "");
        // Whatever the parser made of the bytes, a value written afterwards must be found again.
        ini.WriteString("A", "k", "v");
        EXPECT_EQ(ini.ReadString("A", "k", ""), "v");
    }
    EXPECT_EQ(TIniFile::fromBytes("[A\nk=v").ReadString("A", "k", ""), "v"); // unclosed header
}
