#include "platform/vl_singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder that only this user can use: $XDG_RUNTIME_DIR, else <temp>/velmora-<uid> with
// mode 0700 and owned by this user. Empty when no such folder can be had.
QString omaKansio()
{
    const QString run = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!run.isEmpty() && ::stat(QFile::encodeName(run).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        return run;
    const QString tmp = QDir::tempPath() + QStringLiteral("/velmora-%1").arg(::getuid());
    const QByteArray t = QFile::encodeName(tmp);
    if (::mkdir(t.constData(), 0700) != 0 && errno != EEXIST) return QString();
    if (::lstat(t.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return QString();
    if ((st.st_mode & 077) != 0 && ::chmod(t.constData(), 0700) != 0) return QString();
    return tmp;
}

} // namespace

TSingleInstance::TSingleInstance(const QString &name, QObject *parent)
    : QObject(parent), m_name(name.isEmpty() ? OletusNimi() : name)
{
}

TSingleInstance::~TSingleInstance()
{
    if (m_server) m_server->close(); // removes the socket file
}

QString TSingleInstance::OletusNimi()
{
    QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (exe.isEmpty()) exe = QStringLiteral("velmora");
    const QString perus = QStringLiteral("%1-%2.instance").arg(exe).arg(::getuid());
    const QString kansio = omaKansio();
    return kansio.isEmpty() ? perus : kansio + u'/' + perus;
}

bool TSingleInstance::Tarkista(int odotusMs)
{
    if (m_server) return true;
    for (int yritys = 0; yritys < 2; ++yritys) {
        QLocalSocket s;
        s.connectToServer(m_name);
        if (s.waitForConnected(odotusMs)) {
            s.write(Pyynto);
            s.waitForBytesWritten(odotusMs);
            // The first instance answers once it has taken the request; either way it is there.
            s.waitForReadyRead(odotusMs);
            s.disconnectFromServer();
            return false;
        }
        // Nobody answers: a stale socket file, or none at all.
        QLocalServer::removeServer(m_name);
        auto *server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (server->listen(m_name)) {
            m_server = server;
            connect(m_server, &QLocalServer::newConnection, this, &TSingleInstance::uusiYhteys);
            return true;
        }
        delete server; // another start won the race: try it as the first instance
    }
    return true; // no guard could be set up: run all the same
}

void TSingleInstance::uusiYhteys()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s]() {
            const QByteArray pyynto(Pyynto);
            if (s->bytesAvailable() > pyynto.size()) { // not ours
                s->abort();
                return;
            }
            if (!s->canReadLine()) return;
            const QByteArray rivi = s->readLine(pyynto.size() + 1);
            if (rivi == pyynto) {
                s->write(&Vastaus, 1);
                s->flush();
                emit Aktivoi();
            }
            s->disconnectFromServer();
        });
    }
}

bool SingleInstanceCheck(const std::function<void()> &onAktivoi)
{
    static TSingleInstance *guard = nullptr; // lives until the process ends
    if (!guard) guard = new TSingleInstance(QString(), QCoreApplication::instance());
    if (!guard->Tarkista()) return false;
    if (onAktivoi) QObject::connect(guard, &TSingleInstance::Aktivoi, guard, onAktivoi);
    return true;
}
