/*
 * Holds the viewer's arithmetic and texts as plain functions that keep no state between calls. The
 * view functions change a TWmsNakyma in place, turning pixels, whose y grows downwards, into
 * metres, whose y grows upwards. The address functions append a query to the base address. Both
 * document readers go through lueDokumentti, which builds a bounded element tree or gives a reason
 * for refusing.
 */
#include "exchange/vl_wms_pyynnot.h"

#include "platform/vl_format.h"

#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vl {

// The lower-left corner stays put. A view of 200 by 100 m on a 100 by 100 picture becomes 100 by
// 100 m. A view without height takes the second branch, which avoids dividing by it.
void WmsSovita(TWmsNakyma &n, int W, int H)
{
    if (W <= 0 || H <= 0) return;
    const double lev = n.kX2 - n.kX1, kork = n.kY2 - n.kY1;
    if (kork > 0 && lev / kork > double(W) / H)
        n.kX2 = n.kX1 + double(W) / H * kork;
    else
        n.kY2 = n.kY1 + double(H) / W * lev;
}

TWmsKoko WmsTallennuskoko(const TWmsNakyma &n)
{
    auto sivu = [](double d) {
        const double r = std::nearbyint(d);
        // Written as a negation so that NaN also gives 1. Both limits are applied before the
        // conversion to int, which could otherwise overflow.
        if (!(r >= 1)) return 1;
        return r > WMS_Max_Tallennus ? WMS_Max_Tallennus : int(r);
    };
    return {sivu(n.kX2 - n.kX1), sivu(n.kY2 - n.kY1)};
}

// The view moves against the drag, so the map follows the pointer. At 10 m a pixel, dragging from
// x 20 to 50 moves the view 300 m west, and dragging from y 20 to 50 moves it 300 m north.
void WmsSiirra(TWmsNakyma &n, QPoint o, QPoint m, int W, int H)
{
    if (W <= 0 || H <= 0) return;
    const double ex = (n.kX2 - n.kX1) / W, ey = (n.kY2 - n.kY1) / H;
    const double dx = (o.x() - m.x()) * ex, dy = (m.y() - o.y()) * ey;
    n.kX1 += dx;
    n.kX2 += dx;
    n.kY1 += dy;
    n.kY2 += dy;
}

namespace {

// Sorts the drag's corners, so it may run in any direction; y0 is the upper edge on the screen.
// The callers test the result before they divide by W and H.
bool rajaus(QPoint o, QPoint m, int W, int H, int &x0, int &x1, int &y0, int &y1)
{
    x0 = std::min(o.x(), m.x());
    x1 = std::max(o.x(), m.x());
    y0 = std::min(o.y(), m.y());
    y1 = std::max(o.y(), m.y());
    return W > 0 && H > 0 && x1 - x0 >= WMS_Min_Rajaus && y1 - y0 >= WMS_Min_Rajaus;
}

// Cuts the longer side from the lower-left corner: a rectangle of 100 by 50 m on a square picture
// becomes 50 by 50 m.
void sovitaRajaus(TWmsNakyma &n, int W, int H)
{
    const double w = n.kX2 - n.kX1, h = n.kY2 - n.kY1;
    if (double(W) / H >= w / h)
        n.kY2 = n.kY1 + double(H) / W * w;
    else
        n.kX2 = n.kX1 + double(W) / H * h;
}

} // namespace

// With a view of 0 to 1000 m both ways on 100 by 100 pixels, a drag from (20,10) to (60,50) gives
// x 200 to 600 and y 500 to 900.
bool WmsZoomIn(TWmsNakyma &n, QPoint o, QPoint m, int W, int H)
{
    int x0, x1, y0, y1;
    if (!rajaus(o, m, W, H, x0, x1, y0, y1)) return false;
    const double ex = (n.kX2 - n.kX1) / W, ey = (n.kY2 - n.kY1) / H;
    // The old corners are needed after n's own have been overwritten.
    const TWmsNakyma v = n;
    n.kX1 = v.kX1 + ex * x0;
    n.kY1 = v.kY2 - ey * y1;
    n.kX2 = v.kX1 + ex * x1;
    n.kY2 = v.kY2 - ey * y0;
    sovitaRajaus(n, W, H);
    return true;
}

// Each edge moves out by the margin between the rectangle and the picture's edge. The drag (20,10)
// to (60,50) on a 0 to 1000 m view of 100 by 100 pixels gives x -200 to 1400 and y -500 to 1100. A
// rectangle over the whole picture changes nothing.
bool WmsZoomOut(TWmsNakyma &n, QPoint o, QPoint m, int W, int H)
{
    int x0, x1, y0, y1;
    if (!rajaus(o, m, W, H, x0, x1, y0, y1)) return false;
    const double ex = (n.kX2 - n.kX1) / W, ey = (n.kY2 - n.kY1) / H;
    const TWmsNakyma v = n;
    n.kX1 = v.kX1 - ex * x0;
    n.kY1 = v.kY1 - ey * (H - y1);
    n.kX2 = v.kX2 + ex * (W - x1);
    n.kY2 = v.kY2 + ey * y0;
    sovitaRajaus(n, W, H);
    return true;
}

void WmsZoomKerroin(TWmsNakyma &n, int W, int H, int k)
{
    const double cx = (n.kX1 + n.kX2) / 2, cy = (n.kY1 + n.kY2) / 2;
    n.kX1 = cx - double(W) * k / 2;
    n.kY1 = cy - double(H) * k / 2;
    n.kX2 = n.kX1 + double(W) * k;
    n.kY2 = n.kY1 + double(H) * k;
}

namespace {

// Gives "?" for a base without a query, "&" after "?map=a", and nothing when the base already ends
// in "?" or "&".
QString jatko(const QString &perus)
{
    if (!perus.contains(u'?')) return QStringLiteral("?");
    return perus.endsWith(u'?') || perus.endsWith(u'&') ? QString() : QStringLiteral("&");
}

QString luku(double x) { return formatGeneral(x); }

} // namespace

QString WmsCapabilitiesOsoite(const QString &perus)
{
    return perus + jatko(perus) + QStringLiteral("SERVICE=WMS&REQUEST=GetCapabilities");
}

QString WmsGetMapOsoite(const QString &perus, const QStringList &layers, int width, int height, double x1,
                        double y1, double x2, double y2)
{
    QStringList koodatut;
    // Encoded one by one before joining, so a comma inside a name becomes %2C and can't split the
    // list.
    for (const QString &l : layers) koodatut << QString::fromLatin1(QUrl::toPercentEncoding(l));
    return perus + jatko(perus) + QStringLiteral("SERVICE=WMS") + QStringLiteral("&LAYERS=") +
           koodatut.join(u',') + QStringLiteral("&EXCEPTIONS=application/vnd.ogc.se_xml&FORMAT=image/jpeg") +
           QStringLiteral("&HEIGHT=") + QString::number(height) + QStringLiteral("&WIDTH=") +
           QString::number(width) + QStringLiteral("&TRANSPARENT=TRUE&REQUEST=GetMap&BBOX=") + luku(x1) + u',' +
           luku(y1) + u',' + luku(x2) + u',' + luku(y2) + u'&' +
           QStringLiteral("&STYLES=default,&SRS=EPSG:2393&VERSION=1.1.1");
}

namespace {

// A small element tree: enough of the document to walk its layers.
struct Elementti {
    QString nimi;
    QString teksti;
    // Held by pointer so that the raw pointers in lueDokumentti's stack stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<Elementti>> lapset;

    const Elementti *lapsi(QStringView n) const
    {
        for (const auto &l : lapset)
            if (l->nimi == n) return l.get();
        return nullptr;
    }
};

// The depth limit also bounds the recursion when the tree is destroyed.
constexpr int kMaxSyvyys = 64;
constexpr int kMaxElementit = 200000;

std::unique_ptr<Elementti> lueDokumentti(const QByteArray &b, QString &virhe)
{
    QXmlStreamReader r(b);
    // Makes name() the local name, so a prefixed Layer element is found as "Layer".
    r.setNamespaceProcessing(true);
    std::unique_ptr<Elementti> juuri;
    std::vector<Elementti *> pino;
    int lkm = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            // A plain DOCTYPE passes; only entity declarations are refused.
            if (!r.entityDeclarations().isEmpty() || r.text().contains(QLatin1String("<!ENTITY"))) {
                virhe = QStringLiteral("DTD with entity declarations");
                return nullptr;
            }
            break;
        // Predefined ones such as &amp; arrive as Characters, so only unresolved references come
        // here.
        case QXmlStreamReader::EntityReference:
            virhe = QStringLiteral("entity reference");
            return nullptr;
        case QXmlStreamReader::StartElement: {
            if (int(pino.size()) >= kMaxSyvyys || ++lkm > kMaxElementit) {
                virhe = QStringLiteral("document too deep or too large");
                return nullptr;
            }
            auto e = std::make_unique<Elementti>();
            e->nimi = r.name().toString();
            Elementti *p = e.get();
            if (pino.empty()) {
                if (juuri) {
                    virhe = QStringLiteral("two document elements");
                    return nullptr;
                }
                juuri = std::move(e);
            } else {
                pino.back()->lapset.push_back(std::move(e));
            }
            pino.push_back(p);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!pino.empty()) pino.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // The length is tested before appending, so the last piece may carry the text past
            // 4096.
            if (!pino.empty() && pino.back()->teksti.size() < 4096) pino.back()->teksti += r.text();
            break;
        default: break;
        }
    }
    // A document cut short ends here with an error, and its partial tree is discarded.
    if (r.hasError() || !juuri) {
        virhe = r.hasError() ? r.errorString() : QStringLiteral("empty document");
        return nullptr;
    }
    return juuri;
}

TWmsTaso taso(const Elementti &e)
{
    TWmsTaso t;
    if (const Elementti *n = e.lapsi(u"Name")) t.Nimi = n->teksti.trimmed();
    if (const Elementti *o = e.lapsi(u"Title")) t.Otsikko = o->teksti.trimmed();
    return t;
}

} // namespace

TWmsCapabilities LueWmsCapabilities(const QByteArray &dokumentti)
{
    TWmsCapabilities c;
    const std::unique_ptr<Elementti> juuri = lueDokumentti(dokumentti, c.virhe);
    if (!juuri) return c;
    const Elementti *cap = juuri->lapsi(u"Capability");
    const Elementti *ylin = cap ? cap->lapsi(u"Layer") : nullptr;
    if (!ylin) {
        c.virhe = QStringLiteral("no Capability/Layer");
        return c;
    }
    // Only two levels are listed, and the top layer's own name is neither listed nor counted. A
    // named layer with one named and one unnamed child adds 2 to Pyydettavia, which can stay 0
    // although ok is true.
    for (const auto &l : ylin->lapset) {
        if (l->nimi != u"Layer") continue;
        TWmsTaso t = taso(*l);
        c.Pyydettavia += !t.Nimi.isEmpty();
        for (const auto &a : l->lapset) {
            if (a->nimi != u"Layer") continue;
            t.Alatasot.push_back(taso(*a));
            c.Pyydettavia += !t.Alatasot.back().Nimi.isEmpty();
        }
        c.Tasot.push_back(std::move(t));
    }
    c.ok = true;
    return c;
}

// Picture bytes fail to parse and give nullopt, as does a report cut by the 1 MiB limit. A report
// without a ServiceException gives an empty string, so test the optional and not the text.
std::optional<QString> LueWmsPoikkeus(const QByteArray &dokumentti)
{
    QString virhe;
    const std::unique_ptr<Elementti> juuri = lueDokumentti(dokumentti.left(1 << 20), virhe);
    if (!juuri || juuri->nimi != u"ServiceExceptionReport") return std::nullopt;
    QString teksti;
    if (const Elementti *p = juuri->lapsi(u"ServiceException")) teksti = p->teksti.simplified();
    QString siisti;
    for (QChar ch : teksti)
        if (ch.isPrint()) siisti += ch;
    return siisti.left(300);
}

} // namespace vl
