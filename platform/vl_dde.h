#pragma once
// DDE conversations over local sockets.
//
// A server conversation (service, topic) is one QLocalServer named <SERVICE>.<TOPIC>
// (upper-cased: DDE names ignore case) in a folder private to the user. A client conversation
// connects to it for one command at a time. Each execute is one frame: a 4-byte little-endian
// length, then the Windows-1252 bytes of the command (at most DdeMaxKomento bytes); the server
// answers each frame with one byte. A peer of another user is refused.
//
// The folder: VELMORA_DDE_DIR or the one set with AsetaDdeKansio (tests), else
// $XDG_RUNTIME_DIR/velmora-dde, else <temp>/velmora-dde-<uid>; mode 0700, owned by the user.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace vl {

constexpr qsizetype DdeMaxKomento = 64 * 1024;
constexpr char DdeKuittaus = 'K';
// Connections a server holds open; beyond it the one idle longest is closed (the siblings need
// one at a time).
constexpr int DdeMaxYhteydet = 32;

// Tests fix the folder (made when missing); an empty text returns to the rule above.
void AsetaDdeKansio(const QString &kansio);
// The folder of the endpoints, made when missing; empty when no private folder can be had.
QString DdeKansio();
// The endpoint of a service and topic; empty without a folder or with an empty name.
QString DdePiste(const QString &service, const QString &topic);

// One frame for a command; empty when the text is longer than DdeMaxKomento bytes.
QByteArray DdeKehys(const QString &komento);
// The lines of an execute: split at CR LF, LF or CR; a trailing line break adds no line.
QStringList DdeRivit(const QString &komento);

// Reads frames from a byte stream. Feed bytes; Seuraava gives each complete payload.
class TDdeKehysLukija {
public:
    void Lisaa(const QByteArray &tavut) { m_puskuri += tavut; }
    qsizetype Koko() const { return m_puskuri.size(); }
    enum class Tulos { Valmis, Kesken, Virhe };
    // Valmis: komento holds the next payload (decoded); Kesken: more bytes needed;
    // Virhe: a length beyond DdeMaxKomento (the stream is not to be read further).
    Tulos Seuraava(QString &komento);

private:
    QByteArray m_puskuri;
};

// Client conversation: SetLink, OpenLink, ExecuteMacro, CloseLink.
class TDdeClientConv {
public:
    TDdeClientConv();
    ~TDdeClientConv();
    TDdeClientConv(const TDdeClientConv &) = delete;
    TDdeClientConv &operator=(const TDdeClientConv &) = delete;

    // Sets the names (closes an open link); false when either is empty.
    bool SetLink(const QString &service, const QString &topic);
    // Connects; false when nobody serves the names (a missing endpoint fails at once).
    bool OpenLink(int odotusMs = 1000);
    // Sends one command and waits for the server's acknowledgement; false when the link is
    // not open, the command is too long, or no acknowledgement came.
    bool ExecuteMacro(const QString &komento, int odotusMs = 2000);
    void CloseLink();
    bool Avoin() const;

    const QString &DdeService() const { return m_service; }
    const QString &DdeTopic() const { return m_topic; }

private:
    QString m_service, m_topic;
    std::unique_ptr<QLocalSocket> m_socket;
};

// Server conversation: receives execute commands as the ExecuteMacro signal, delivered from
// the event loop (queued), so a handler may run a nested loop of its own.
//
// At most DdeMaxYhteydet connections stay open, and a connection holds at most one frame's
// bytes. Qt's server stops for good when a connection cannot be accepted (no file descriptors
// left); a watch notices, listens again, and says once per outage that it could not.
class TDdeServerConv : public QObject {
    Q_OBJECT
public:
    TDdeServerConv(const QString &service, const QString &topic, QObject *parent = nullptr);
    ~TDdeServerConv() override;

    // Starts serving; a socket left by a dead server is removed first. False when the folder
    // is missing or a live server already serves the names.
    bool Kuuntele();
    void Sulje();
    bool Kuuntelee() const;
    QString Polku() const;
    const QString &Service() const { return m_service; }
    // Connections refused because the peer belongs to another user.
    int Torjutut() const { return m_torjutut; }
    // Connections open now, and the most bytes one connection has held unread.
    int Yhteyksia() const;
    qsizetype SuurinPuskuri() const { return m_suurinPuskuri; }
    // How often the watch checks that the server still listens (tests).
    void AsetaVahtivali(int ms);

signals:
    void ExecuteMacro(const QStringList &rivit);
    // Listening stopped and could not be started again; said once until it works again.
    void KuunteluKatkesi();

private:
    void uusiYhteys();
    bool aloitaKuuntelu();
    void vahdi();
    QString m_service, m_topic;
    QLocalServer *m_server = nullptr;
    QTimer *m_vahti = nullptr;
    bool m_katkennut = false;
    std::vector<QPointer<QLocalSocket>> m_yhteydet; // the one idle longest first
    qsizetype m_suurinPuskuri = 0;
    int m_torjutut = 0;
};

// The user id of the peer of a connected local socket, or -1 when it cannot be told.
long long DdeVertaisenUid(qintptr kuvaaja);

} // namespace vl
