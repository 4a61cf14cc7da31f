/*
 * Runs one HTTP GET at a time and turns each ending into one TWmsVastaus for the caller's
 * callback. Hae stores what holds for the whole request, and laheta sends one hop of it; the
 * finished handler then sorts the result or calls laheta again for a redirect. m_reply marks the
 * live reply: the handlers that touch the body or the result ignore other replies, so it is
 * cleared before a reply is dropped. Results and cancellations both leave through valmis.
 */
#include "exchange/vl_wms_haku.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vl {

namespace {

// A relative Location is resolved against the reply's own address: "/b" from "/a?x=1" becomes "/b"
// on the same host. A missing header gives an invalid QUrl, which the caller reports as
// Uudelleenohjaus.
QUrl url_redirect(QNetworkReply *r)
{
    const QByteArray paikka = r->rawHeader("Location");
    if (paikka.isEmpty()) return QUrl();
    return r->url().resolved(QUrl::fromEncoded(paikka));
}

} // namespace

TWmsHaku::TWmsHaku(QObject *parent) : QObject(parent)
{
    m_nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_nam.setCookieJar(nullptr);
    // A 401 goes back to the caller; nothing is asked or sent from here.
    connect(&m_nam, &QNetworkAccessManager::authenticationRequired, this, [](QNetworkReply *, QAuthenticator *) {});
}

TWmsHaku::~TWmsHaku()
{
    // The callback is dropped unrun, as its owner may be going away too. Disconnecting comes
    // before abort, which emits finished at once.
    m_valmis = nullptr;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void TWmsHaku::Hae(const QUrl &url, const QString &kayttaja, const QString &salasana, qint64 maxKoko,
                   std::function<void(const TWmsVastaus &)> valmis)
{
    if (m_reply) Peruuta(); // the earlier caller hears that its request was cancelled
    m_valmis = std::move(valmis);
    m_isanta = url.host().toLower();
    m_skeema = url.scheme().toLower();
    // The default port is filled in so that an address without a port and one with :443 compare
    // equal under https.
    m_portti = url.port(m_skeema == u"https" ? 443 : 80);
    m_tunnus = kayttaja.isEmpty() ? QByteArray()
                                  : "Basic " + (kayttaja + u':' + salasana).toUtf8().toBase64();
    m_maxKoko = maxKoko;
    m_ohjauksia = 0;
    laheta(url);
    emit Kaynnissa_muuttui(true);
}

void TWmsHaku::laheta(const QUrl &url)
{
    QNetworkRequest req(url);
    req.setRawHeader("Accept", "text/html, */*");
    req.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // The credentials go only to the configured server (scheme, host and port).
    const QString skeema = url.scheme().toLower();
    // Tested anew on each hop: a redirect to another port of the same host goes out without the
    // header.
    if (!m_tunnus.isEmpty() && url.host().toLower() == m_isanta && skeema == m_skeema &&
        url.port(skeema == u"https" ? 443 : 80) == m_portti)
        req.setRawHeader("Authorization", m_tunnus);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setTransferTimeout(Aikaraja_ms);
    // Reset for each hop, or a redirect's body would end up in front of the picture's bytes.
    m_runko.clear();
    m_liianSuuri = false;
    QNetworkReply *r = m_nam.get(req);
    m_reply = r;
    auto yli = [this, r] {
        if (m_reply != r || m_liianSuuri) return;
        // Set before abort, whose finished signal arrives inside the call and must find the flag.
        m_liianSuuri = true;
        r->abort();
    };
    connect(r, &QNetworkReply::metaDataChanged, this, [r, this, yli] {
        // A declared length over the cap ends the transfer early; without the header the count in
        // readyRead decides.
        const QVariant pituus = r->header(QNetworkRequest::ContentLengthHeader);
        if (pituus.isValid() && pituus.toLongLong() > m_maxKoko) yli();
    });
    connect(r, &QNetworkReply::readyRead, this, [r, this, yli] {
        if (m_reply != r) return;
        // Reads at most one byte past the cap: with a cap of 100 and 90 held, up to 11 are taken.
        // A body of exactly 100 passes and 101 is refused.
        m_runko += r->read(m_maxKoko + 1 - m_runko.size());
        if (m_runko.size() > m_maxKoko) yli();
    });
    connect(r, &QNetworkReply::downloadProgress, this, &TWmsHaku::Edistyminen);
    connect(r, &QNetworkReply::finished, this, [this, r] {
        if (m_reply != r) return;
        r->deleteLater();
        m_reply = nullptr;
        if (r->bytesAvailable() > 0 && !m_liianSuuri) m_runko += r->read(m_maxKoko + 1 - m_runko.size());
        TWmsVastaus v;
        v.http = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        v.virhe = r->errorString();
        // Tested first because the abort in yli also leaves OperationCanceledError, which would
        // otherwise read as a timeout.
        if (m_liianSuuri || m_runko.size() > m_maxKoko) {
            v.tila = TWmsVastaus::LiianSuuri;
        } else if (v.http >= 300 && v.http < 400) {
            const QUrl kohde = url_redirect(r);
            // With a limit of 5, the fifth redirect is followed and the sixth fails.
            if (!kohde.isValid() || ++m_ohjauksia > Max_Uudelleenohjaukset ||
                (m_skeema == u"https" && kohde.scheme().toLower() != u"https")) {
                v.tila = TWmsVastaus::Uudelleenohjaus;
            } else {
                // Returns without valmis, so the callback stays stored for the next hop.
                laheta(kohde);
                return;
            }
        } else if (v.http == 401 || r->error() == QNetworkReply::AuthenticationRequiredError) {
            v.tila = TWmsVastaus::Tunnusvirhe;
        } else if (v.http >= 400) {
            v.tila = TWmsVastaus::HttpVirhe;
            v.runko = m_runko;
        } else if (r->error() == QNetworkReply::OperationCanceledError || r->error() == QNetworkReply::TimeoutError) {
            v.tila = TWmsVastaus::Aikakatkaisu;
        } else if (r->error() != QNetworkReply::NoError) {
            v.tila = TWmsVastaus::EiYhteytta;
        } else {
            v.tila = TWmsVastaus::Ok;
            v.runko = m_runko;
        }
        valmis(std::move(v));
    });
}

// The callback runs with Peruttu before this returns. Without a running request nothing happens.
void TWmsHaku::Peruuta()
{
    if (!m_reply) return;
    QNetworkReply *r = m_reply;
    m_reply = nullptr;
    r->disconnect(this);
    r->abort();
    r->deleteLater();
    TWmsVastaus v;
    v.tila = TWmsVastaus::Peruttu;
    valmis(std::move(v));
}

void TWmsHaku::valmis(TWmsVastaus v)
{
    m_runko.clear();
    // Moved out before the call so that the callback may start a new Hae, which stores its own
    // m_valmis.
    auto f = std::move(m_valmis);
    m_valmis = nullptr;
    emit Kaynnissa_muuttui(false);
    if (f) f(v);
}

} // namespace vl
