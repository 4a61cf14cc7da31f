/*
 * Resolves the stored name to an executable file first, so a missing program is reported by its
 * path, and then starts it detached in the program's own folder.
 */
#include "platform/vl_winexec.h"

#include "platform/vl_paths.h"

#include <QFileInfo>
#include <QProcess>

namespace vl {

bool WinExec(const QString &ohjelma, const QStringList &argumentit, QString *virhe)
{
    auto tiedosto = [](const QString &nimi) {
        // Folders usually carry the execute bit too, so that test alone would accept them.
        const QFileInfo f(nimi);
        return f.isFile() && f.isExecutable();
    };
    QString polku = localPath(ohjelma);
    if (!tiedosto(polku) && polku.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString ilman = localPath(ohjelma.chopped(4));
        if (tiedosto(ilman)) polku = ilman;
    }
    if (!tiedosto(polku)) {
        if (virhe) *virhe = QStringLiteral("no program %1").arg(polku);
        return false;
    }
    QProcess p;
    p.setProgram(polku);
    p.setArguments(argumentit);
    p.setWorkingDirectory(QFileInfo(polku).absolutePath());
    if (!p.startDetached()) {
        if (virhe) *virhe = p.errorString();
        return false;
    }
    return true;
}

} // namespace vl
