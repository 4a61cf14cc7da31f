#pragma once
// A fake WMS server for tests: a QTcpServer on 127.0.0.1 (port 0) that records each request's
// line and headers and answers through a route the test sets. At most maxPyynnot requests are
// served; later connections are closed. Everything ends with the object.
#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <vector>

namespace vl_test {

class FakeWms : public QObject {
public:
    struct Pyynto {
        QByteArray rivi; // "GET /wms?... HTTP/1.1"
        QByteArray polku; // "/wms?..."
        QByteArray authorization, accept, userAgent;
    };
    struct Vastaus {
        int status = 200;
        QByteArray tyyppi = "image/jpeg";
        QByteArray runko;
        int viive_ms = 0;          // answer this much later
        bool pituus = true;        // send Content-Length (else the body ends with the connection)
        QByteArray lisaOtsakkeet;  // further header lines, each ending in CR LF
    };

    FakeWms()
    {
        m_server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { lue(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 portti() const { return m_server.serverPort(); }
    QString osoite(const QString &polku = QStringLiteral("/wms")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(portti()).arg(polku);
    }
    void sulje() { m_server.close(); }

    std::function<Vastaus(const Pyynto &)> reitti;
    std::vector<Pyynto> pyynnot;
    int maxPyynnot = 40;

private:
    void lue(QTcpSocket *s)
    {
        QByteArray &b = m_puskurit[s];
        b += s->readAll();
        const int loppu = b.indexOf("\r\n\r\n");
        if (loppu < 0) {
            if (b.size() > 16384) s->abort();
            return;
        }
        const QList<QByteArray> rivit = b.left(loppu).split('\n');
        m_puskurit.remove(s);
        if (int(pyynnot.size()) >= maxPyynnot) {
            s->abort();
            return;
        }
        Pyynto p;
        p.rivi = rivit.value(0).trimmed();
        p.polku = p.rivi.split(' ').value(1);
        for (int i = 1; i < rivit.size(); ++i) {
            const QByteArray r = rivit[i].trimmed();
            const int k = r.indexOf(':');
            if (k < 0) continue;
            const QByteArray nimi = r.left(k).trimmed().toLower(), arvo = r.mid(k + 1).trimmed();
            if (nimi == "authorization") p.authorization = arvo;
            if (nimi == "accept") p.accept = arvo;
            if (nimi == "user-agent") p.userAgent = arvo;
        }
        pyynnot.push_back(p);
        const Vastaus v = reitti ? reitti(p) : Vastaus{404, "text/plain", "ei", 0, true, {}};
        QPointer<QTcpSocket> ps(s);
        auto vastaa = [ps, v] {
            if (!ps) return;
            QByteArray o = "HTTP/1.1 " + QByteArray::number(v.status) + " Status\r\nContent-Type: " + v.tyyppi +
                           "\r\nConnection: close\r\n" + v.lisaOtsakkeet;
            if (v.pituus) o += "Content-Length: " + QByteArray::number(v.runko.size()) + "\r\n";
            ps->write(o + "\r\n" + v.runko);
            ps->disconnectFromHost();
        };
        if (v.viive_ms > 0)
            QTimer::singleShot(v.viive_ms, s, vastaa);
        else
            vastaa();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_puskurit;
};

} // namespace vl_test
