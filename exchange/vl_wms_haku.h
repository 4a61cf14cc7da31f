#pragma once
// One WMS request at a time over QNetworkAccessManager, asynchronous on the GUI thread: a
// transfer timeout, a cap on the body, progress, cancel, and redirects followed by hand so that
// the basic-authentication header goes only to the configured server (scheme, host, port).
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkReply;

namespace vl {

struct TWmsVastaus {
    enum Tila { Ok, Peruttu, EiYhteytta, Aikakatkaisu, HttpVirhe, Tunnusvirhe, LiianSuuri, Uudelleenohjaus };
    Tila tila = EiYhteytta;
    int http = 0;          // the HTTP status, when one came
    QByteArray runko;      // the body (also of an HTTP error, up to the cap)
    QString virhe;         // the transport's own words
    bool ok() const { return tila == Ok; }
};

class TWmsHaku : public QObject {
    Q_OBJECT
public:
    explicit TWmsHaku(QObject *parent = nullptr);
    ~TWmsHaku() override;

    // Starts a GET of url; a request still running is cancelled first (its callback gets
    // Peruttu). kayttaja empty: no Authorization header. The callback runs once.
    void Hae(const QUrl &url, const QString &kayttaja, const QString &salasana, qint64 maxKoko,
             std::function<void(const TWmsVastaus &)> valmis);
    void Peruuta();
    bool Kaynnissa() const { return m_reply != nullptr; }

    int Aikaraja_ms = 30000;
    int Max_Uudelleenohjaukset = 5;

signals:
    void Edistyminen(qint64 saatu, qint64 yhteensa);
    void Kaynnissa_muuttui(bool kaynnissa);

private:
    void laheta(const QUrl &url);
    void valmis(TWmsVastaus v);

    QNetworkAccessManager m_nam;
    QPointer<QNetworkReply> m_reply;
    std::function<void(const TWmsVastaus &)> m_valmis;
    QString m_isanta;   // the configured server's host
    QString m_skeema;
    int m_portti = 0;
    QByteArray m_tunnus; // "Basic ..." or empty
    QByteArray m_runko;
    qint64 m_maxKoko = 0;
    int m_ohjauksia = 0;
    bool m_liianSuuri = false;
};

} // namespace vl
