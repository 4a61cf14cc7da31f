#include "platform/vl_dde.h"

#include "platform/vl_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vl {

namespace {

QString g_kansio; // fixed by tests

// kansio made with mode 0700 when missing; true when it is a real folder of this user that
// nobody else may enter.
bool yksityinen(const QString &kansio, bool korjaaTila)
{
    const QByteArray k = QFile::encodeName(kansio);
    // An existing folder is no error here, because the checks below decide whether it is
    // acceptable. Only the last path level is created, so the parent must already exist.
    if (::mkdir(k.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    // lstat does not follow links, so a symbolic link in the folder's place is rejected even when
    // it leads to a proper folder.
    if (::lstat(k.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
    // Any group or other permission bit counts: mode 0755 leaves 055 and is tightened, 0700 leaves
    // 0.
    if ((st.st_mode & 077) != 0) {
        if (!korjaaTila) return true; // a folder the tests chose keeps its mode
        if (::chmod(k.constData(), 0700) != 0) return false;
    }
    return true;
}

QString kehysTeksti(const QByteArray &tavut) { return fromCp1252(tavut); }

} // namespace

void AsetaDdeKansio(const QString &kansio) { g_kansio = kansio; }

QString DdeKansio()
{
    QString valittu = g_kansio;
    if (valittu.isEmpty()) valittu = qEnvironmentVariable("VELMORA_DDE_DIR");
    if (!valittu.isEmpty()) {
        // Makes the parents only, since yksityinen creates just the last level: for /a/b/c this
        // makes /a/b.
        QDir().mkpath(QFileInfo(valittu).absolutePath());
        // A chosen folder that fails the check gives an empty result; the default places are not
        // tried instead.
        return yksityinen(valittu, false) ? valittu : QString();
    }
    const QString run = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!run.isEmpty() && ::stat(QFile::encodeName(run).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid()) {
        const QString k = run + QStringLiteral("/velmora-dde");
        if (yksityinen(k, true)) return k;
    }
    // The temporary folder is shared between users, so the user id keeps their folders apart.
    const QString k = QDir::tempPath() + QStringLiteral("/velmora-dde-%1").arg(::getuid());
    return yksityinen(k, true) ? k : QString();
}

QString DdePiste(const QString &service, const QString &topic)
{
    if (service.isEmpty() || topic.isEmpty()) return QString();
    const QString kansio = DdeKansio();
    if (kansio.isEmpty()) return QString();
    QString nimi = (service + u'.' + topic).toUpper();
    // A slash would act as a path separator: service "abc" with topic "x/y" becomes ABC.X_Y.
    nimi.replace(u'/', u'_');
    return kansio + u'/' + nimi;
}

QByteArray DdeKehys(const QString &komento)
{
    const QByteArray tavut = toCp1252(komento);
    // The limit applies to encoded bytes. The empty result is distinct from an empty command,
    // whose frame is four zero bytes.
    if (tavut.size() > DdeMaxKomento) return QByteArray();
    const quint32 n = quint32(tavut.size());
    QByteArray k;
    k.reserve(4 + tavut.size());
    // Low byte first: a length of 300 goes out as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) k.append(char((n >> (8 * i)) & 0xFF));
    k += tavut;
    return k;
}

QStringList DdeRivit(const QString &komento)
{
    QString t = komento;
    // The pair must be replaced before the lone CR, or "a\r\nb" would become "a\n\nb" and gain an
    // empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t.endsWith(u'\n')) t.chop(1);
    // Splitting an empty text would give one empty line instead of none.
    if (t.isEmpty()) return {};
    return t.split(u'\n');
}

TDdeKehysLukija::Tulos TDdeKehysLukija::Seuraava(QString &komento)
{
    // Nothing is removed from the buffer until a whole frame is there, so an unfinished frame can
    // be retried after more bytes are added.
    if (m_puskuri.size() < 4) return Tulos::Kesken;
    quint32 n = 0;
    for (int i = 0; i < 4; ++i) n |= quint32(uchar(m_puskuri[i])) << (8 * i);
    // Tested before waiting for the payload, so that an oversized length does not keep the buffer
    // growing.
    if (n > quint32(DdeMaxKomento)) return Tulos::Virhe;
    if (m_puskuri.size() < 4 + qsizetype(n)) return Tulos::Kesken;
    komento = kehysTeksti(m_puskuri.mid(4, qsizetype(n)));
    // Bytes of a following frame stay buffered, which is why the caller loops until Kesken.
    m_puskuri.remove(0, 4 + qsizetype(n));
    return Tulos::Valmis;
}

long long DdeVertaisenUid(qintptr kuvaaja)
{
    struct ucred c {};
    socklen_t pituus = sizeof c;
    // The kernel supplies these credentials, not the peer's own data. The -1 of a failure matches
    // no user id once widened to long long, so such a peer is refused.
    if (::getsockopt(int(kuvaaja), SOL_SOCKET, SO_PEERCRED, &c, &pituus) != 0 || pituus != sizeof c) return -1;
    return static_cast<long long>(c.uid);
}

// ---- client -----------------------------------------------------------------------------------

TDdeClientConv::TDdeClientConv() = default;
TDdeClientConv::~TDdeClientConv() { CloseLink(); }

bool TDdeClientConv::SetLink(const QString &service, const QString &topic)
{
    CloseLink();
    m_service = service;
    m_topic = topic;
    // The names are stored even when one is empty; OpenLink then fails because DdePiste gives no
    // path.
    return !service.isEmpty() && !topic.isEmpty();
}

bool TDdeClientConv::OpenLink(int odotusMs)
{
    CloseLink();
    const QString piste = DdePiste(m_service, m_topic);
    if (piste.isEmpty() || !QFileInfo::exists(piste)) return false;
    m_socket = std::make_unique<QLocalSocket>();
    m_socket->connectToServer(piste);
    if (!m_socket->waitForConnected(odotusMs)) {
        m_socket.reset();
        return false;
    }
    return true;
}

bool TDdeClientConv::ExecuteMacro(const QString &komento, int odotusMs)
{
    if (!Avoin()) return false;
    const QByteArray kehys = DdeKehys(komento);
    if (kehys.isEmpty()) return false;
    if (m_socket->write(kehys) != kehys.size()) return false;
    // The timeout applies to each wait separately, so the whole call can last longer than
    // odotusMs.
    while (m_socket->bytesToWrite() > 0)
        if (!m_socket->waitForBytesWritten(odotusMs)) return false;
    while (m_socket->bytesAvailable() < 1)
        if (!m_socket->waitForReadyRead(odotusMs)) return false;
    char kuittaus = 0;
    return m_socket->read(&kuittaus, 1) == 1 && kuittaus == DdeKuittaus;
}

void TDdeClientConv::CloseLink()
{
    if (!m_socket) return;
    m_socket->disconnectFromServer();
    // Gives the closing socket up to 100 ms to finish before it is destroyed.
    if (m_socket->state() != QLocalSocket::UnconnectedState) m_socket->waitForDisconnected(100);
    m_socket.reset();
}

bool TDdeClientConv::Avoin() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

// ---- server -----------------------------------------------------------------------------------

TDdeServerConv::TDdeServerConv(const QString &service, const QString &topic, QObject *parent)
    : QObject(parent), m_service(service), m_topic(topic), m_vahti(new QTimer(this))
{
    m_vahti->setInterval(1000);
    connect(m_vahti, &QTimer::timeout, this, &TDdeServerConv::vahdi);
}

TDdeServerConv::~TDdeServerConv() { Sulje(); }

QString TDdeServerConv::Polku() const { return DdePiste(m_service, m_topic); }

bool TDdeServerConv::Kuuntelee() const { return m_server && m_server->isListening(); }

void TDdeServerConv::AsetaVahtivali(int ms) { m_vahti->setInterval(ms); }

int TDdeServerConv::Yhteyksia() const
{
    int n = 0;
    for (const auto &s : m_yhteydet)
        if (s) ++n;
    return n;
}

bool TDdeServerConv::Kuuntele()
{
    if (Kuuntelee()) return true;
    if (!aloitaKuuntelu()) return false;
    m_katkennut = false;
    m_vahti->start();
    return true;
}

bool TDdeServerConv::aloitaKuuntelu()
{
    delete m_server; // one that stopped by itself
    m_server = nullptr;
    const QString piste = Polku();
    if (piste.isEmpty()) return false;
    if (QFileInfo::exists(piste)) {
        QLocalSocket koe;
        koe.connectToServer(piste);
        if (koe.waitForConnected(200)) { // somebody serves these names
            koe.abort();
            return false;
        }
        QLocalServer::removeServer(piste);
    }
    auto *s = new QLocalServer(this);
    s->setSocketOptions(QLocalServer::UserAccessOption);
    if (!s->listen(piste)) {
        delete s;
        return false;
    }
    m_server = s;
    connect(m_server, &QLocalServer::newConnection, this, &TDdeServerConv::uusiYhteys);
    return true;
}

void TDdeServerConv::vahdi()
{
    if (Kuuntelee()) {
        m_katkennut = false;
        return;
    }
    if (aloitaKuuntelu()) {
        m_katkennut = false;
        return;
    }
    if (!m_katkennut) {
        m_katkennut = true;
        emit KuunteluKatkesi();
    }
}

void TDdeServerConv::Sulje()
{
    m_vahti->stop();
    for (auto &s : m_yhteydet)
        if (s) s->abort();
    m_yhteydet.clear();
    if (!m_server) return;
    m_server->close(); // removes the socket file
    delete m_server;
    m_server = nullptr;
}

void TDdeServerConv::uusiYhteys()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        if (DdeVertaisenUid(s->socketDescriptor()) != static_cast<long long>(::getuid())) {
            ++m_torjutut;
            s->abort();
            s->deleteLater();
            continue;
        }
        // The newest goes last; beyond the cap the one idle longest is closed.
        std::erase_if(m_yhteydet, [](const QPointer<QLocalSocket> &p) { return p.isNull(); });
        m_yhteydet.emplace_back(s);
        while (int(m_yhteydet.size()) > DdeMaxYhteydet) {
            QPointer<QLocalSocket> vanhin = m_yhteydet.front();
            m_yhteydet.erase(m_yhteydet.begin());
            if (vanhin) {
                vanhin->abort();
                vanhin->deleteLater();
            }
        }
        s->setReadBufferSize(4 + DdeMaxKomento);
        auto lukija = std::make_shared<TDdeKehysLukija>();
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s, lukija]() {
            // Last used goes last.
            auto it = std::find(m_yhteydet.begin(), m_yhteydet.end(), s);
            if (it != m_yhteydet.end()) std::rotate(it, it + 1, m_yhteydet.end());
            QString komento;
            // Never more than one frame's bytes are taken in.
            for (;;) {
                const qsizetype tila = 4 + DdeMaxKomento - lukija->Koko();
                const QByteArray osa = tila > 0 ? s->read(tila) : QByteArray();
                if (osa.isEmpty()) return;
                lukija->Lisaa(osa);
                m_suurinPuskuri = std::max(m_suurinPuskuri, lukija->Koko());
                for (;;) {
                    const auto t = lukija->Seuraava(komento);
                    if (t == TDdeKehysLukija::Tulos::Kesken) break;
                    if (t == TDdeKehysLukija::Tulos::Virhe) {
                        s->abort();
                        return;
                    }
                    s->write(&DdeKuittaus, 1);
                    s->flush();
                    const QStringList rivit = DdeRivit(komento);
                    QPointer<TDdeServerConv> itse(this);
                    QMetaObject::invokeMethod(
                        this, [itse, rivit]() {
                            if (itse) emit itse->ExecuteMacro(rivit);
                        },
                        Qt::QueuedConnection);
                }
            }
        });
        if (s->bytesAvailable() > 0) emit s->readyRead();
    }
}

} // namespace vl
