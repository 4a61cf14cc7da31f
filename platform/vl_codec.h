#pragma once
// Text codecs of the Windows-era files: Windows-1252 for map, layer, INI, exchange, DBF and
// DDE texts, IBM850 for DOS-era files. A character the code page cannot hold becomes "?".
#include <QByteArray>
#include <QString>

namespace vl {

QString fromCp1252(const QByteArray &bytes);
QString fromCp1252(const char *data, qsizetype size);
QByteArray toCp1252(const QString &text);
// True when every character of text has a Windows-1252 byte.
bool fitsCp1252(const QString &text);

QString fromIbm850(const QByteArray &bytes);
QByteArray toIbm850(const QString &text);

} // namespace vl
