/*
 * Translates between the Windows-style names the program stores and paths on the local file
 * system. localPath does the work in one direction, and the existence tests and folder listings
 * pass their names through it before asking Qt. storedName goes the other way and works on the
 * text alone, without touching the disk. Nothing is cached, so localPath looks at the folders
 * again on each call.
 */
#include "platform/vl_paths.h"

#include <QDir>
#include <QFileInfo>

namespace vl {
namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// The entry of dir whose name equals name without regard to case; "" when none.
QString findNoCase(const QString &dir, const QString &name)
{
    // Entries come sorted by name, so when several differ only in case the first in that order is
    // taken.
    QDir d(dir);
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return QString();
}

} // namespace

bool isFullPath(const QString &name)
{
    return name.contains(QLatin1Char(':')) || name.startsWith(QLatin1Char('/'));
}

bool isUnsetFolder(const QString &name)
{
    QString t = name.trimmed();
    while (!t.isEmpty() && isSeparator(t.back()))
        t.chop(1);
    return t.compare(QLatin1String("C:\\XXXX"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("C:/XXXX"), Qt::CaseInsensitive) == 0;
}

QString extractFilePath(const QString &name)
{
    // Searching from the end finds the last separator. A colon counts too, so ":TILA:x.V3T" gives
    // ":TILA:" and "C:x.V3K" gives "C:".
    for (qsizetype i = name.size() - 1; i >= 0; --i)
        if (isSeparator(name.at(i)) || name.at(i) == QLatin1Char(':'))
            return name.left(i + 1);
    return QString();
}

QString extractFileName(const QString &name) { return name.mid(extractFilePath(name).size()); }

QString localPath(const QString &name, const QString &baseDir)
{
    QString rest = name;
    QString root;
    // The drive letter is dropped, so "C:\Maps\farm.V3K" becomes "/Maps/farm.V3K", and D: would
    // lead to the same place.
    if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':') && rest.at(0).isLetter()) {
        root = QStringLiteral("/");
        rest = rest.mid(2);
    } else if (!rest.isEmpty() && isSeparator(rest.at(0))) {
        root = QStringLiteral("/");
    } else {
        // baseDir may itself be a stored name. The inner call passes no base of its own, so the
        // recursion stops there.
        root = baseDir.isEmpty() ? QDir::currentPath() : localPath(baseDir);
    }
    QStringList parts;
    QString part;
    for (QChar c : rest) {
        if (isSeparator(c)) {
            // Empty components are skipped, so doubled separators count as one.
            if (!part.isEmpty())
                parts << part;
            part.clear();
        } else {
            part.append(c);
        }
    }
    // The last component has no separator after it and is added here.
    if (!part.isEmpty())
        parts << part;

    QString path = root;
    bool lookup = true; // once a folder is missing, nothing below it can be found
    for (const QString &p : parts) {
        QString use = p;
        if (lookup && p != QLatin1String(".") && p != QLatin1String("..")) {
            const QString candidate = path.endsWith(QLatin1Char('/')) ? path + p : path + QLatin1Char('/') + p;
            // The exact spelling wins; the folder is listed only when that is missing. If "/Maps"
            // does not exist but "/maps" does, "maps" is used and the next component is sought
            // inside it.
            if (!QFileInfo::exists(candidate)) {
                const QString found = findNoCase(path, p);
                if (found.isEmpty())
                    lookup = false;
                else
                    use = found;
            }
        }
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += use;
    }
    // "." and ".." were passed through unchanged above and are resolved here, by text.
    return QDir::cleanPath(path);
}

bool fileExists(const QString &name)
{
    if (name.isEmpty())
        return false;
    return QFileInfo(localPath(name)).isFile();
}

bool folderExists(const QString &name)
{
    // localPath maps an empty name to the current folder, so without this test "" would count as
    // an existing folder.
    if (name.isEmpty())
        return false;
    return QFileInfo(localPath(name)).isDir();
}

QStringList listFiles(const QString &folder, const QStringList &nameFilters)
{
    // An empty folder name lists the current folder; a folder that does not exist gives an empty
    // list.
    QDir d(localPath(folder));
    if (!nameFilters.isEmpty())
        d.setNameFilters(nameFilters);
    return d.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QStringList listFolders(const QString &folder)
{
    QDir d(localPath(folder));
    return d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

namespace {

// The part of file below folder (no leading separator), or a null string when file does not
// lie under folder.
QString restUnder(const QString &file, const QString &folder)
{
    if (folder.trimmed().isEmpty() || isUnsetFolder(folder))
        return QString();
    QString f = folder;
    // One character is kept so that the root "/" survives as a folder.
    while (f.size() > 1 && isSeparator(f.back()))
        f.chop(1);
    // The folder itself is not under itself. This also keeps file.at(f.size()) below within range.
    if (file.size() <= f.size())
        return QString();
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar a = file.at(i), b = f.at(i);
        if (isSeparator(a) && isSeparator(b))
            continue;
        if (QString(a).compare(QString(b), Qt::CaseInsensitive) != 0)
            return QString();
    }
    // The match must end at a separator: the folder's own closing one or the file's next one.
    if (!isSeparator(f.back()) && !isSeparator(file.at(f.size())))
        return QString();
    qsizetype k = f.size();
    while (k < file.size() && isSeparator(file.at(k)))
        ++k;
    // Only separators followed the folder, so no file is named. A non-null result is therefore
    // never empty.
    if (k >= file.size())
        return QString();
    QString rest = file.mid(k);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return rest;
}

} // namespace

QString storedName(const QString &file, const QString &mapFolder, const QString &tilaDir)
{
    // The map folder is tried first, so a file under both folders is stored relative to it. With
    // "C:\Maps", the file "c:/maps/2020/a.jpg" becomes "2020\a.jpg".
    const QString map = restUnder(file, mapFolder);
    if (!map.isNull())
        return map;
    const QString tila = restUnder(file, tilaDir);
    if (!tila.isNull())
        return QStringLiteral(":TILA:") + tila;
    return file;
}

} // namespace vl
