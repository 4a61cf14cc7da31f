#pragma once
// WMS 1.1.1 in EPSG:2393 as the viewer uses it: the view and its mouse maths, the request
// addresses, and the capabilities and service-exception documents.
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vl {

// The view's lower-left (kX1, kY1) and upper-right (kX2, kY2) corners, metres of EPSG:2393.
struct TWmsNakyma {
    double kX1 = 0, kY1 = 0, kX2 = 0, kY2 = 0;
    bool operator==(const TWmsNakyma &) const = default;
};
// The whole of Finland.
constexpr TWmsNakyma WMS_Suomi{2883110.24564054, 6592635.03463325, 4466188.06552809, 7791665.76704456};

// The view fitted to a W by H picture: the wider side is cut.
void WmsSovita(TWmsNakyma &n, int W, int H);
// The picture of the save mode: one metre a pixel from the lower-left corner, each side the
// view's taken to whole metres (halves to even), at least 1 and at most 2500.
struct TWmsKoko {
    int w = 0, h = 0;
};
TWmsKoko WmsTallennuskoko(const TWmsNakyma &n);
constexpr int WMS_Max_Tallennus = 2500;

// Mouse: the drag from o to m on a W by H picture.
void WmsSiirra(TWmsNakyma &n, QPoint o, QPoint m, int W, int H);
// Zoom to the dragged rectangle, or out of it. False (and the view unchanged) for a rectangle
// narrower or lower than WMS_Min_Rajaus pixels: a click without a drag.
bool WmsZoomIn(TWmsNakyma &n, QPoint o, QPoint m, int W, int H);
bool WmsZoomOut(TWmsNakyma &n, QPoint o, QPoint m, int W, int H);
constexpr int WMS_Min_Rajaus = 4;
// "Zoom 1" and "Zoom 2": the same centre, metresPerPixel metres a pixel.
void WmsZoomKerroin(TWmsNakyma &n, int W, int H, int metresPerPixel);

// The requests. The base address is continued with '?', or with '&' when it holds a query.
QString WmsCapabilitiesOsoite(const QString &perus);
// layers: the chosen layers in the order they are sent; each name is percent-encoded.
QString WmsGetMapOsoite(const QString &perus, const QStringList &layers, int width, int height, double x1,
                        double y1, double x2, double y2);

// The layer tree of a capabilities document: the top layer's child layers and theirs. A layer
// without a Name is a group that can't be requested; its Title is shown.
struct TWmsTaso {
    QString Nimi;
    QString Otsikko;
    std::vector<TWmsTaso> Alatasot;
};
struct TWmsCapabilities {
    bool ok = false;
    QString virhe; // why the document was refused (for the status line)
    std::vector<TWmsTaso> Tasot;
    int Pyydettavia = 0; // layers with a name
};
// Reads without DTDs or external entities; a document with entity declarations is refused.
TWmsCapabilities LueWmsCapabilities(const QByteArray &dokumentti);
// The text of a service exception report, or nullopt when the bytes are not one.
std::optional<QString> LueWmsPoikkeus(const QByteArray &dokumentti);

constexpr qint64 WMS_Max_Capabilities = 8 << 20;
constexpr qint64 WMS_Max_Kuva = 64 << 20;

} // namespace vl
