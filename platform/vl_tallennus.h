#pragma once
// The one way the program writes its files.
//
// QSaveFile buffers small writes, and when the flush inside commit() fails (no space left, a
// quota) commit() still reports success and an empty file replaces the original. Every writer
// therefore goes through these helpers, which check write(), then flush() (cancelling on
// failure), then commit(): a failed write leaves the old file byte for byte.
#include <QByteArray>
#include <QString>

class QFileDevice;

namespace vl {

// Replaces the file at the local path with bytes (a new file is written, then put in place).
// False with the reason in virhe; the old file is then as it was.
bool KirjoitaTiedosto(const QString &path, const QByteArray &bytes, QString *virhe = nullptr);

// Appends bytes to the file at the local path, creating it when missing. False with the reason
// in virhe when not every byte reached the file; what was added is then cut off again, so the
// file keeps only whole appends.
bool LisaaTiedostoon(const QString &path, const QByteArray &bytes, QString *virhe = nullptr);

// The reason of a file's last failure as the user reads it: Qt gives the system's reason in
// English, and its translations have the common ones in the chosen language.
QString TiedostonVirhe(const QFileDevice &f);

} // namespace vl
