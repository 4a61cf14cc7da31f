#pragma once
// Program launching: the program starts detached with its arguments, through no shell.
#include <QString>
#include <QStringList>

namespace vl {

// ohjelma is a stored name (Windows separators allowed, see localPath). A name ending in
// ".exe" that names no file is tried without the ending. True when the program started;
// otherwise false, with the reason in virhe when given.
bool WinExec(const QString &ohjelma, const QStringList &argumentit = {}, QString *virhe = nullptr);

} // namespace vl
