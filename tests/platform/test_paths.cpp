// Stored (Windows-style) names mapped to local paths, found without regard to case.
#include "platform/vl_paths.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Creates an empty file, or empties an existing one; its folder must already exist. QFile closes
// it on return. A failed ASSERT leaves only this helper, and the calling test goes on.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(Paths, FullPathsAndNameParts)
{
    // The folder part keeps its final separator or colon, so folder plus file gives the name back:
    // "D:" and "a.V3T" make "D:a.V3T".
    const struct {
        const char *name;
        // A drive, the :TILA: prefix or a leading slash makes a name full, even "D:a.V3T", which
        // has no separator after the drive.
        bool full;
        const char *folder, *file;
    } cases[] = {
        {"C:\\Maps\\farm.V3K", true, "C:\\Maps\\", "farm.V3K"},
        {":TILA:kartat\\a.V3T", true, ":TILA:kartat\\", "a.V3T"},
        {"/home/u/a.V3T", true, "/home/u/", "a.V3T"},
        {"kartat\\a.V3T", false, "kartat\\", "a.V3T"},
        {"a.V3T", false, "", "a.V3T"},
        {"D:a.V3T", true, "D:", "a.V3T"},
    };
    for (const auto &c : cases) {
        const QString n = QString::fromUtf8(c.name);
        EXPECT_EQ(vl::isFullPath(n), c.full) << c.name;
        EXPECT_EQ(vl::extractFilePath(n), QString::fromUtf8(c.folder)) << c.name;
        EXPECT_EQ(vl::extractFileName(n), QString::fromUtf8(c.file)) << c.name;
    }
    // Case, surrounding blanks and a final backslash do not matter, but a folder below C:\XXXX
    // counts as set.
    EXPECT_TRUE(vl::isUnsetFolder(QStringLiteral("C:\\XXXX")));
    EXPECT_TRUE(vl::isUnsetFolder(QStringLiteral(" c:\\xxxx\\ ")));
    EXPECT_FALSE(vl::isUnsetFolder(QStringLiteral("C:\\XXXX\\Maps")));
}

TEST(Paths, StoredNamesAreFoundWithoutRegardToCase)
{
    const QString root = vl_test::tempDir();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Tila/Kartat")));
    // Letters outside ASCII check that case is ignored for Ä as well as for a to z.
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Tila/Äänekoski")));
    touch(root + QStringLiteral("/Tila/Kartat/pellot.v3t"));
    touch(root + QStringLiteral("/Tila/Kartat/Farm.V3K"));

    const QString want = root + QStringLiteral("/Tila/Kartat/pellot.v3t");
    EXPECT_EQ(vl::localPath(root + QStringLiteral("\\TILA\\kartat\\PELLOT.V3T")), want);
    // A relative name is looked up below the second argument, whose own case may also differ from
    // the disk.
    EXPECT_EQ(vl::localPath(QStringLiteral("kartat\\Pellot.V3T"), root + QStringLiteral("/tila")), want);
    // Forward slashes work as well, and the "." step disappears from the result.
    EXPECT_EQ(vl::localPath(QStringLiteral("KARTAT/./pellot.v3t"), root + QStringLiteral("/Tila")), want);
    EXPECT_EQ(vl::localPath(root + QStringLiteral("/tila/ÄÄNEKOSKI")), root + QStringLiteral("/Tila/Äänekoski"));
    // What cannot be found is kept as written below the last folder found.
    EXPECT_EQ(vl::localPath(root + QStringLiteral("\\Tila\\Uusi\\x.V3T")), root + QStringLiteral("/Tila/Uusi/x.V3T"));
    // A drive stands for the root.
    EXPECT_EQ(vl::localPath(QStringLiteral("C:\\") + root.mid(1).replace('/', '\\') + QStringLiteral("\\tila")),
              root + QStringLiteral("/Tila"));

    EXPECT_TRUE(vl::fileExists(root + QStringLiteral("\\tila\\kartat\\FARM.v3k")));
    EXPECT_FALSE(vl::fileExists(root + QStringLiteral("\\tila\\kartat"))); // a folder is not a file
    EXPECT_TRUE(vl::folderExists(root + QStringLiteral("\\tila\\kartat")));
    EXPECT_FALSE(vl::folderExists(want));
    // An empty name must be reported as no file, not resolved to some folder.
    EXPECT_FALSE(vl::fileExists(QString()));
}

TEST(Paths, ListingsAreSortedWithoutRegardToCase)
{
    const QString root = vl_test::tempDir();
    for (const char *n : {"b.V3K", "A.v3k", "c.txt", "C.V3K"})
        touch(root + '/' + QString::fromUtf8(n));
    QDir(root).mkdir(QStringLiteral("zeta"));
    QDir(root).mkdir(QStringLiteral("Alpha"));
    // The filter ignores case too, so A.v3k matches *.V3K. Plain character order would put C.V3K
    // before b.V3K.
    EXPECT_EQ(vl::listFiles(root, {QStringLiteral("*.V3K")}), QStringList({"A.v3k", "b.V3K", "C.V3K"}));
    // Without a filter all four files are listed; the two folders are not counted.
    EXPECT_EQ(vl::listFiles(root).size(), 4);
    EXPECT_EQ(vl::listFolders(root), QStringList({"Alpha", "zeta"}));
}

TEST(Paths, ChosenFilesTakeTheirStoredName)
{
    // The first three fields go to storedName in this order, and the last is the name it must
    // return.
    struct Tapaus {
        const char *tiedosto, *kartta, *tila, *odotettu;
    };
    // The map's folder is tried before the customer's: C:\Tila\Kartat\kuva.jpg lies under both and
    // becomes kuva.jpg, not a :TILA: name. Matching ignores case, slash direction and a final
    // separator, while the rest keeps the file's own spelling. A match must start at the beginning
    // of the name and end at a separator. A name equal to the customer's folder leaves nothing to
    // store, so it stays full.
    const Tapaus tapaukset[] = {
        // Beside the map or below it: relative, Windows separators.
        {"C:\\Tila\\Kartat\\kuva.jpg", "C:\\Tila\\Kartat\\", "C:\\Tila", "kuva.jpg"},
        {"c:/tila/kartat/ilma/kuva.jpg", "C:\\Tila\\Kartat", "C:\\Tila", "ilma\\kuva.jpg"},
        {"/home/u/kartat/ala/x.jpg", "/home/u/kartat/", "/home/u", "ala\\x.jpg"},
        // Under the customer's folder only.
        {"C:\\Tila\\kuvat\\x.jpg", "C:\\Tila\\Kartat\\", "C:\\Tila", ":TILA:kuvat\\x.jpg"},
        {"C:\\TILA\\x.jpg", "D:\\Kartat\\", "c:\\tila\\", ":TILA:x.jpg"},
        {"/home/u/x.jpg", "/home/u/kartat/", "/home/u", ":TILA:x.jpg"},
        // A name that merely begins with the folder's letters is not under it.
        {"C:\\Tila2\\x.jpg", "C:\\Tila\\Kartat\\", "C:\\Tila", "C:\\Tila2\\x.jpg"},
        {"C:\\Tila\\Kartat2\\x.jpg", "C:\\Tila\\Kartat\\", "D:\\Muu", "C:\\Tila\\Kartat2\\x.jpg"},
        {"/backup/maps/x.jpg", "/maps/", "/maps", "/backup/maps/x.jpg"},
        {"/home/user2/x.jpg", "/srv/k/", "/home/user", "/home/user2/x.jpg"},
        // Elsewhere, or the folders unset: the full name.
        {"D:\\Muu\\x.jpg", "C:\\Tila\\Kartat\\", "C:\\Tila", "D:\\Muu\\x.jpg"},
        {"C:\\XXXX\\x.jpg", "", "C:\\XXXX", "C:\\XXXX\\x.jpg"},
        {"C:\\Tila", "", "C:\\Tila", "C:\\Tila"},
    };
    // The test creates none of these folders, so the results must follow from the names alone.
    for (const Tapaus &t : tapaukset)
        EXPECT_EQ(vl::storedName(QString::fromUtf8(t.tiedosto), QString::fromUtf8(t.kartta), QString::fromUtf8(t.tila)),
                  QString::fromUtf8(t.odotettu))
            << t.tiedosto;
}
