#pragma once
// File names as the program stores them (Windows style: "C:\Maps\farm.V3K", ":TILA:x.V3T",
// "PELLOT.V3T") mapped to local paths, and the file-system questions the program asks.
#include <QString>
#include <QStringList>

namespace vl {

// A name that holds ':' (a drive or the ":TILA:" form) or begins with '/' is a full path.
bool isFullPath(const QString &name);

// "C:\XXXX" (any case, an optional closing separator) marks a folder that is not set.
bool isUnsetFolder(const QString &name);

// The folder part of a name with its closing separator ('\', '/' or ':'), "" when none.
QString extractFilePath(const QString &name);
// The name after the last separator.
QString extractFileName(const QString &name);

// The local path of a stored name: '\' and '/' both separate; a drive "X:" stands for the root;
// a name that is not a full path lies under baseDir (the current folder when empty). A component
// that does not exist is looked up again without regard to case, folder by folder; what still
// cannot be found is kept as written.
QString localPath(const QString &name, const QString &baseDir = QString());

// A regular file / a folder at the local path of name.
bool fileExists(const QString &name);
bool folderExists(const QString &name);

// Names (not paths) in a folder, sorted without regard to case. nameFilters such as "*.V3K"
// match without regard to case; empty = every name.
QStringList listFiles(const QString &folder, const QStringList &nameFilters = QStringList());
QStringList listFolders(const QString &folder);

// The inverse of the stored-name rule, for a file the user has chosen: relative to mapFolder
// when the file lies under it, else ":TILA:" and the rest when it lies under tilaDir, else the
// file as given. "Under" means the name begins with the folder (without regard to case, '\'
// and '/' alike) and the match ends at a separator, so "C:\Tila2\x.jpg" is not under
// "C:\Tila". A relative rest is written with '\' separators. An empty or unset folder
// ("C:\XXXX") holds nothing.
QString storedName(const QString &file, const QString &mapFolder, const QString &tilaDir);

} // namespace vl
