/*
 * Turns drawing calls in the manner of a GDI canvas into either QPainter output or a list of
 * recorded items. The public TCanvas methods check their input, track the pen position and pass
 * the work to virtual do... methods, which read the current Pen, Brush and Font at each call.
 * TQtCanvas opens its painter at the first drawing, sets mode, pen and brush from those fields,
 * and steps one-pixel outlines itself on images so that the pixels don't depend on Qt's line
 * drawing. TRecordingCanvas stores a snapshot of the state with the geometry instead. Flush or
 * SetDevice has to end the painter before other code paints on the same device.
 */
#include "platform/vl_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>

// Red sits in the lowest byte: 0x0000FF gives red 255 and 0xFF0000 gives blue 255. Bits above the
// lower 24 are dropped.
QColor TColorToQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Alpha is lost here, so a translucent colour doesn't survive the way there and back.
TColor QColorToTColor(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

QFont TFont::toQFont() const
{
    // An empty name and a zero size are replaced by fixed defaults. A negative size counts by its
    // magnitude, so -12 and 12 both give 12 points.
    QFont f(Name.isEmpty() ? QStringLiteral("MS Sans Serif") : Name);
    int size = Size == 0 ? 8 : std::abs(Size);
    f.setPointSize(std::clamp(size, 1, 1600));
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    // Antialiasing and kerning are turned off so that text is drawn in plain pixels, with pairs of
    // letters not pulled together.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setKerning(false);
    return f;
}

TFont TFont::fromQFont(const QFont &f, TColor color)
{
    TFont t;
    t.Name = f.family();
    // A QFont is set in points or in pixels, and the unit not in use reads as -1. Pixels are
    // converted at 96 dpi: 16 pixels give 16 * 72 / 96 = 12 points. With neither above zero, t
    // keeps its default size.
    if (f.pointSize() > 0)
        t.Size = f.pointSize();
    else if (f.pixelSize() > 0)
        t.Size = std::max(1, int(std::lround(f.pixelSize() * 72.0 / 96.0)));
    t.Style = uint8_t((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0)
                      | (f.strikeOut() ? fsStrikeOut : 0));
    t.Color = color;
    return t;
}

// ---------------------------------------------------------------------------------------------
// TCanvas

TCanvas::~TCanvas() = default;

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    doLine(m_penPos, to);
    // The position moves even when doLine draws nothing, so the next LineTo starts from here.
    m_penPos = to;
}

void TCanvas::Polyline(std::span<const QPoint> points)
{
    if (points.size() >= 2)
        doPolyline(points);
}

void TCanvas::Polygon(std::span<const QPoint> points)
{
    if (points.size() >= 2)
        doPolygon(points);
}

// Gives the result of drawing the same polygon once for each brush, with less painting. Whichever
// way it goes, Brush ends equal to the last fill; with no fills nothing changes.
void TCanvas::PolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills)
{
    if (fills.empty())
        return;
    // One outline gives the pixels of several only with a raster operation that does not
    // look at what is under it, and without dash gaps whose background follows the brush.
    const bool styled = Pen.Width <= 1 && Pen.Style != psSolid && Pen.Style != psClear && Pen.Style != psInsideFrame;
    if (points.size() < 2 || (Pen.Mode == pmNotXor && SupportsNotXor()) || styled) {
        // The plain way: each brush gets its own fill and outline. Under pmNotXor the number of
        // passes shows in the pixels, since a second pass undoes the first.
        for (const TBrush &b : fills) {
            Brush = b;
            Polygon(points);
        }
        return;
    }
    // From the last solid fill on, without the clear ones; the last brush stays, clear or not,
    // for the outline takes its background from it.
    size_t first = 0;
    // A solid fill hides what the earlier ones put down, so the search runs from the back. For
    // solid, hatch, solid, clear it stops at index 2, and the first two are dropped. With no solid
    // fill, first stays 0 and nothing is dropped.
    for (size_t i = fills.size(); i-- > 0;)
        if (fills[i].Bitmap.isNull() && fills[i].Style == bsSolid) {
            first = i;
            break;
        }
    static thread_local std::vector<TBrush> kept;
    // The buffer outlives the call to reuse its memory, so it has to be emptied before it is
    // filled.
    kept.clear();
    for (size_t i = first; i + 1 < fills.size(); ++i)
        if (!fills[i].Bitmap.isNull() || fills[i].Style != bsClear)
            kept.push_back(fills[i]);
    // Added without a test, so kept holds at least one brush and its last element is the one the
    // outline goes by.
    kept.push_back(fills.back());
    const TBrush last = fills.back();
    Brush = last;
    doPolygonFills(points, kept);
    kept.clear(); // no picture stays held
    // An implementation may assign Brush as it goes through the fills; setting it again makes the
    // end state the same for each of them.
    Brush = last;
}

// Fallback for canvases without a way of their own to join fills. It draws through doPolygon, with
// the pen cleared for the lower fills so that the outline is drawn once, on top.
void TCanvas::doPolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills)
{
    // Fills alone first, then the last with the outline.
    const TPenStyle style = Pen.Style;
    Pen.Style = psClear;
    for (size_t i = 0; i + 1 < fills.size(); ++i) {
        Brush = fills[i];
        doPolygon(points);
    }
    Pen.Style = style;
    Brush = fills.back();
    doPolygon(points);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    doRectangle(x1, y1, x2, y2);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    doEllipse(x1, y1, x2, y2);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    doPie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TCanvas::FillRect(const QRect &r)
{
    doFillRect(r);
}

// The pen position ends at the right end of the text on the same y: text 30 pixels wide at x 10
// leaves it at x 40.
void TCanvas::TextOut(int x, int y, const QString &text)
{
    doTextOut(x, y, text);
    m_penPos = QPoint(x + TextWidth(text), y);
}

int TCanvas::TextWidth(const QString &text)
{
    return doTextExtent(text).width();
}

int TCanvas::TextHeight(const QString &text)
{
    return doTextExtent(text).height();
}

QSize TCanvas::TextExtent(const QString &text)
{
    return doTextExtent(text);
}

void TCanvas::Draw(int x, int y, const QImage &image)
{
    if (!image.isNull())
        doDrawImage(QRect(QPoint(x, y), image.size()), image, false);
}

void TCanvas::StretchDraw(const QRect &r, const QImage &image)
{
    if (!image.isNull())
        doDrawImage(r, image, true);
}

// The mode is tied to the brush in use at the call. With a solid white brush made transparent, a
// change to solid red gives opaque again, and a return to an equal white brush brings transparent
// back.
void TCanvas::SetBkMode(TBkMode mode)
{
    m_bkSet = true;
    m_bkMode = mode;
    m_bkBrush = Brush;
}

// Without a mode set for the present brush, a solid brush means an opaque background and the other
// styles a transparent one.
TBkMode TCanvas::EffectiveBkMode() const
{
    if (m_bkSet && Brush == m_bkBrush)
        return m_bkMode;
    return Brush.Style == bsSolid ? bkOpaque : bkTransparent;
}

// ---------------------------------------------------------------------------------------------
// TQtCanvas

namespace {

// Pixel measures of text need a device; this one is a 96-dpi image.
const QPaintDevice *metricDevice()
{
    // Static, so the pointer handed out stays valid; the image is made at the first call.
    static const QImage img = TQtCanvas::MakeImage(1, 1);
    return &img;
}

// Normalised box of x1..x2-1, y1..y2-1 as Qt's outline rectangle (which covers one pixel more).
QRect gdiBox(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // For x from 10 to 20 the width is 9, and Qt's outline then covers the ten pixels 10 to 19. An
    // empty range gives width 0, not a negative one.
    return QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

qreal rayAngle(qreal cx, qreal cy, int x, int y)
{
    // y is negated because it grows downwards on the device while QPainter counts angles
    // anticlockwise from three o'clock. A point straight above the centre gives 90 degrees.
    return std::atan2(-(y - cy), x - cx) * 180.0 / std::numbers::pi;
}

} // namespace

namespace {

// QPainter takes every new pen, brush and background as a state change, to be set up again
// before the next drawing even when it equals the one in use; these leave an equal one alone.
void setPen(QPainter &p, const QPen &pen)
{
    if (!(p.pen() == pen))
        p.setPen(pen);
}

void setBrush(QPainter &p, const QBrush &brush)
{
    if (!(p.brush() == brush))
        p.setBrush(brush);
}

void setBrushOrigin(QPainter &p, QPoint origin)
{
    if (p.brushOrigin() != origin)
        p.setBrushOrigin(origin);
}

void setBackground(QPainter &p, const QBrush &brush)
{
    if (!(p.background() == brush))
        p.setBackground(brush);
}

void setBackgroundMode(QPainter &p, Qt::BGMode mode)
{
    if (p.backgroundMode() != mode)
        p.setBackgroundMode(mode);
}

} // namespace

// Sizes below 1 are raised to 1, since a QImage without area is null and can't be painted on. 3780
// dots per metre is 96 dpi, which fixes the pixel size of fonts given in points. The fill is
// needed because a new QImage holds undefined pixels.
QImage TQtCanvas::MakeImage(int width, int height)
{
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
}

// The device is held by pointer and not owned. It has to stay alive until Flush, SetDevice or the
// destructor has ended the painter on it.
TQtCanvas::TQtCanvas(QPaintDevice *device) : m_device(device) {}

TQtCanvas::~TQtCanvas()
{
    Flush();
}

void TQtCanvas::SetDevice(QPaintDevice *device)
{
    // The open painter belongs to the old device and has to end before the pointer changes.
    Flush();
    m_device = device;
}

// Ends painting and lets go of the device; the next drawing opens a new painter. Painter state is
// lost, which does no harm because the drawing methods set what they need again. Calling it twice
// is allowed.
void TQtCanvas::Flush()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

// Raster operations work on QPainter's image engine; on other devices applyMode falls back to
// plain drawing.
bool TQtCanvas::SupportsNotXor() const
{
    return m_device && m_device->devType() == QInternal::Image;
}

int TQtCanvas::LogicalDpiY() const
{
    return m_device ? m_device->logicalDpiY() : 96;
}

// Opens the painter on demand and returns null without a device or when begin fails. The apply...
// helpers and strokePath use m_painter unchecked, so a drawing method has to call this first and
// stop on null.
QPainter *TQtCanvas::painter()
{
    if (!m_device)
        return nullptr;
    if (!m_painter) {
        auto p = std::make_unique<QPainter>();
        if (!p->begin(m_device))
            return nullptr;
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setRenderHint(QPainter::TextAntialiasing, false);
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Stored after begin has succeeded, so a failed attempt leaves no half-open painter and
        // the next call tries again.
        m_painter = std::move(p);
    }
    return m_painter.get();
}

// Sets the composition mode and the text and hatch background from Pen and Brush. It has to run
// again after Brush changes, because the background colour comes from it: a hatch of colour
// 0x0000FF gets 0xFFFF00.
void TQtCanvas::applyMode()
{
    const bool notXor = Pen.Mode == pmNotXor && SupportsNotXor();
    m_painter->setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
    const TBkMode bk = EffectiveBkMode();
    setBackgroundMode(*m_painter, bk == bkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    // A hatched brush made opaque shows the inverse of its colour between the hatch lines.
    const TColor bkColor = Brush.Style == bsSolid ? Brush.Color : (~Brush.Color & 0xFFFFFF);
    setBackground(*m_painter, QBrush(TColorToQColor(bkColor)));
}

void TQtCanvas::applyPen(bool outline)
{
    if (!outline || Pen.Style == psClear) {
        setPen(*m_painter, QPen(Qt::NoPen));
        return;
    }
    // Width 0 or less means a one-pixel pen.
    const int width = std::clamp(Pen.Width, 1, 10000);
    QPen pen(TColorToQColor(Pen.Color));
    TPenStyle style = Pen.Style;
    if (width > 1) {
        if (style != psInsideFrame)
            style = psSolid; // wide styled pens draw solid
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setWidth(1);
        // A cosmetic pen stays one pixel wide under any transform. Dash lengths count in pen
        // widths, so at width 1 they are pixels.
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap); // leaves out the last pixel, as LineTo does
        pen.setJoinStyle(Qt::MiterJoin);
    }
    // Dashes are reached by one-pixel pens alone, as wider ones were made solid above. The lengths
    // have to agree with penPattern, or images and other devices would show different dashes.
    switch (style) {
    case psDash: pen.setDashPattern({18, 6}); break;
    case psDot: pen.setDashPattern({3, 3}); break;
    case psDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
    case psDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    setPen(*m_painter, pen);
}

void TQtCanvas::applyBrush(bool fill)
{
    if (!fill) {
        setBrush(*m_painter, QBrush(Qt::NoBrush));
        return;
    }
    // A picture takes precedence over Style, so a brush with a bitmap paints even when its style
    // is bsClear.
    if (!Brush.Bitmap.isNull()) {
        setBrush(*m_painter, QBrush(Brush.Bitmap));
        setBrushOrigin(*m_painter, QPoint(0, 0));
        return;
    }
    const QColor c = TColorToQColor(Brush.Color);
    switch (Brush.Style) {
    case bsSolid: setBrush(*m_painter, QBrush(c, Qt::SolidPattern)); break;
    case bsClear: setBrush(*m_painter, QBrush(Qt::NoBrush)); break;
    case bsHorizontal: setBrush(*m_painter, QBrush(c, Qt::HorPattern)); break;
    case bsVertical: setBrush(*m_painter, QBrush(c, Qt::VerPattern)); break;
    case bsFDiagonal: setBrush(*m_painter, QBrush(c, Qt::FDiagPattern)); break;
    case bsBDiagonal: setBrush(*m_painter, QBrush(c, Qt::BDiagPattern)); break;
    case bsCross: setBrush(*m_painter, QBrush(c, Qt::CrossPattern)); break;
    case bsDiagCross: setBrush(*m_painter, QBrush(c, Qt::DiagCrossPattern)); break;
    }
    // Patterns are anchored to the device's corner, not to the shape, so hatches of neighbouring
    // shapes run on into each other.
    setBrushOrigin(*m_painter, QPoint(0, 0));
}

QSize TQtCanvas::DeviceSize() const
{
    return m_device ? QSize(m_device->width(), m_device->height()) : QSize();
}

bool TQtCanvas::rasterImage() const
{
    return m_device && m_device->devType() == QInternal::Image;
}

// Pixel lengths of the dashes and gaps of the styled one-pixel pens.
static std::span<const int> penPattern(TPenStyle style)
{
    // Static, because the spans returned point into these arrays.
    static const int dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6}, dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return {};
    }
}

// Length of one full repeat: {9, 6, 3, 6} gives 24.
static int periodOf(std::span<const int> pattern)
{
    int sum = 0;
    for (int v : pattern)
        sum += v;
    return sum;
}

// Draws the outline for lines, polylines, polygons and rectangles. It needs an open painter and
// sets the mode itself, since doLine and doPolyline don't.
void TQtCanvas::strokePath(std::span<const QPoint> points, bool closed)
{
    if (Pen.Style == psClear || points.size() < 2)
        return;
    applyMode();
    const size_t n = points.size();
    bool far = false;
    for (const QPoint &p : points)
        far = far || std::abs(p.x()) > 65536 || std::abs(p.y()) > 65536;
    // QPainter takes over for devices that aren't images, for wide pens, and for coordinates
    // beyond 65536, where stepping pixel by pixel would take too long.
    if (!rasterImage() || Pen.Width > 1 || far) {
        applyPen(true);
        setBrush(*m_painter, QBrush(Qt::NoBrush));
        if (closed)
            m_painter->drawPolygon(points.data(), int(std::min<size_t>(n, INT32_MAX)));
        else
            m_painter->drawPolyline(points.data(), int(std::min<size_t>(n, INT32_MAX)));
        return;
    }
    // One-pixel pens on the image: each segment stepped pixel by pixel without its last
    // pixel, so a joint or a closed path's start is drawn exactly once; the dash pattern runs
    // on across the segments.
    const std::span<const int> pattern = penPattern(Pen.Style);
    // phase is the index into the pattern, even for a dash and odd for a gap; left is the number
    // of pixels still to go in that entry. With a pattern, left stays above 0 between pixels.
    size_t phase = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    std::vector<QPoint> on, gap;
    const QRect bounds(0, 0, m_device->width(), m_device->height());
    const int width = bounds.width(), height = bounds.height();
    // A closed path has one more segment, from the last point back to the first: three points give
    // three segments instead of two.
    const size_t segments = closed ? n : n - 1;
    const bool opaqueGaps = EffectiveBkMode() == bkOpaque;
    // Written straight into the pixels: the dash pixels as they come, the opaque gaps after
    // them, with the raster operation QPainter would apply.
    QImage *img = directImage();
    uchar *bits = img ? img->bits() : nullptr;
    const qsizetype stride = img ? img->bytesPerLine() : 0;
    const bool notXor = Pen.Mode == pmNotXor && SupportsNotXor();
    const uint32_t penPixel = 0xFF000000u | TColorToQColor(Pen.Color).rgb();
    // Callers have to check the bounds first. In the not-xor mode a white pen leaves a pixel as it
    // is, a black one inverts it, and drawing the same pixel twice restores it.
    auto plot = [&](int x, int y, uint32_t src) {
        uint32_t *d = reinterpret_cast<uint32_t *>(bits + y * stride) + x;
        *d = notXor ? (~(src ^ *d) | 0xFF000000u) : src;
    };
    for (size_t i = 0; i < segments; ++i) {
        const QPoint a = points[i], b = points[i + 1 < n ? i + 1 : 0];
        const int dx = std::abs(b.x() - a.x()), dy = std::abs(b.y() - a.y());
        const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
        // Bresenham stepping. From (0,0) to (4,2), dx is 4, dy is 2 and err starts at 2; the
        // pixels are (0,0), (1,0), (2,1), (3,1), and (4,2) is left to the next segment.
        int err = dx - dy, x = a.x(), y = a.y();
        if (std::max(a.x(), b.x()) < bounds.left() || std::min(a.x(), b.x()) > bounds.right()
            || std::max(a.y(), b.y()) < bounds.top() || std::min(a.y(), b.y()) > bounds.bottom()) {
            // No pixel of the segment is on the image: only the dash pattern runs on.
            if (!pattern.empty()) {
                // Whole periods change nothing, so the remainder is enough. At the start of {18,
                // 6}, a segment of 44 leaves 20: 18 use up the dash, 2 go into the gap, and left
                // becomes 4.
                int k = std::max(dx, dy) % periodOf(pattern);
                while (k >= left) {
                    k -= left;
                    phase = phase + 1 < pattern.size() ? phase + 1 : 0;
                    left = pattern[phase];
                }
                left -= k;
            }
            continue;
        }
        for (int k = std::max(dx, dy); k > 0; --k) {
            const bool dashOn = pattern.empty() || (phase & 1) == 0;
            // Segments may lie partly outside the image. Their outer pixels are skipped but still
            // use up the dash pattern, so the dashes don't shift when a shape is cut by the edge.
            if (x >= 0 && y >= 0 && x < width && y < height) {
                if (!bits)
                    (dashOn ? on : gap).emplace_back(x, y);
                else if (dashOn)
                    plot(x, y, penPixel);
                else if (opaqueGaps)
                    gap.emplace_back(x, y);
            }
            // Advances once per stepped pixel, drawn or not, and wraps to the first entry after
            // the last one.
            if (!pattern.empty() && --left == 0) {
                phase = phase + 1 < pattern.size() ? phase + 1 : 0;
                left = pattern[phase];
            }
            const int e2 = 2 * err;
            if (e2 > -dy) {
                err -= dy;
                x += sx;
            }
            if (e2 < dx) {
                err += dx;
                y += sy;
            }
        }
    }
    if (bits) {
        if (!gap.empty()) {
            // The background was set by applyMode from the same Brush, so the gaps get the solid
            // colour or the hatch's inverse.
            const uint32_t gapPixel = 0xFF000000u | m_painter->background().color().rgb();
            for (const QPoint &p : gap)
                plot(p.x(), p.y(), gapPixel);
        }
        return;
    }
    // Reached when the pixels can't be written directly: the collected points go through the
    // painter, which applies the composition mode.
    setBrush(*m_painter, QBrush(Qt::NoBrush));
    QPen pen(TColorToQColor(Pen.Color), 1);
    pen.setCosmetic(true);
    setPen(*m_painter, pen);
    m_painter->drawPoints(on.data(), int(on.size()));
    // In this branch gaps were collected whatever the background mode, so it has to be tested
    // here.
    if (!gap.empty() && EffectiveBkMode() == bkOpaque) {
        pen.setColor(m_painter->background().color());
        setPen(*m_painter, pen);
        m_painter->drawPoints(gap.data(), int(gap.size()));
    }
}

// Cheap test to skip polygons that lie outside the image. It errs towards true: for other devices
// and for empty input it doesn't decide.
bool TQtCanvas::mayReachDevice(std::span<const QPoint> points) const
{
    if (!rasterImage() || points.empty())
        return true;
    int x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPoint &p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    // A fill stays inside the box of its points, an outline within its pen's width of it.
    const int m = Pen.Style == psClear ? 0 : std::clamp(Pen.Width, 1, 10000);
    // The margin keeps shapes whose pen reaches in: with points up to x -3 and a pen 5 wide, -3 +
    // 5 = 2, so the shape is drawn.
    return x1 + m >= 0 && y1 + m >= 0 && x0 - m < m_device->width() && y0 - m < m_device->height();
}

QImage *TQtCanvas::directImage() const
{
    // The device type has to be checked before the cast below, which is valid for a QImage alone.
    if (!m_directLines || !rasterImage())
        return nullptr;
    QImage *img = static_cast<QImage *>(m_device);
    // A shared image would be detached by bits(), away from the buffer the painter draws on.
    if (img->format() != QImage::Format_RGB32 || !img->isDetached())
        return nullptr;
    return img;
}

void TQtCanvas::doLine(QPoint from, QPoint to)
{
    // A line without length has no pixels, because the last pixel of a line is left out.
    if (!painter() || from == to)
        return;
    const QPoint pts[] = {from, to};
    strokePath(pts, false);
}

void TQtCanvas::doPolyline(std::span<const QPoint> points)
{
    if (!painter() || !mayReachDevice(points))
        return;
    strokePath(points, false);
}

void TQtCanvas::doPolygon(std::span<const QPoint> points)
{
    if (!painter() || !mayReachDevice(points))
        return;
    applyMode();
    // The fill is drawn without a pen and the outline afterwards by strokePath, so the outline
    // lies on top.
    applyPen(false);
    applyBrush(true);
    if (Brush.Style != bsClear || !Brush.Bitmap.isNull())
        m_painter->drawPolygon(points.data(), int(std::min<size_t>(points.size(), INT32_MAX)), Qt::OddEvenFill);
    strokePath(points, true);
}

// Returns one brush that paints a solid pohja and the hatch kuvio over it in a single pass, or
// null when the two have to be drawn one after the other. When a brush is returned, Brush has been
// set to kuvio. Use the pointer before the next call, which may empty the cache that owns it.
const QBrush *TQtCanvas::yhdistettyTaytto(const TBrush &pohja, const TBrush &kuvio)
{
    const bool hatch = kuvio.Style != bsSolid && kuvio.Style != bsClear;
    if (!pohja.Bitmap.isNull() || !kuvio.Bitmap.isNull() || pohja.Style != bsSolid || !hatch || Pen.Mode != pmCopy)
        return nullptr;
    // The hatch's background as applyMode sets it for the hatch's own fill.
    Brush = kuvio;
    const bool peittava = EffectiveBkMode() == bkOpaque;
    const TColor tausta = ~kuvio.Color & 0xFFFFFF;
    for (const TLaatta &l : m_laatat)
        if (l.pohja == pohja.Color && l.vari == kuvio.Color && l.tyyli == kuvio.Style && l.peittava == peittava
            && (!peittava || l.tausta == tausta))
            return &l.sivellin;
    // The tile is painted as the two fills would paint it, at the same brush origin.
    QImage laatta(8, 8, QImage::Format_RGB32);
    laatta.fill(TColorToQColor(pohja.Color));
    {
        // The inner block ends this painter before the image goes into a QBrush. Qt's hatches
        // repeat every 8 pixels, so an 8 by 8 tile joins without seams.
        QPainter p(&laatta);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBackgroundMode(peittava ? Qt::OpaqueMode : Qt::TransparentMode);
        p.setBackground(QBrush(TColorToQColor(tausta)));
        Qt::BrushStyle qs = Qt::SolidPattern;
        switch (kuvio.Style) {
        case bsHorizontal: qs = Qt::HorPattern; break;
        case bsVertical: qs = Qt::VerPattern; break;
        case bsFDiagonal: qs = Qt::FDiagPattern; break;
        case bsBDiagonal: qs = Qt::BDiagPattern; break;
        case bsCross: qs = Qt::CrossPattern; break;
        case bsDiagCross: qs = Qt::DiagCrossPattern; break;
        default: break;
        }
        p.setBrushOrigin(0, 0);
        p.fillRect(QRect(0, 0, 8, 8), QBrush(TColorToQColor(kuvio.Color), qs));
    }
    // Keeps the cache bounded; after 64 tiles it starts afresh, and tiles still needed are painted
    // again.
    if (m_laatat.size() >= 64)
        m_laatat.clear();
    m_laatat.push_back({pohja.Color, kuvio.Color, tausta, kuvio.Style, peittava, QBrush(laatta)});
    return &m_laatat.back().sivellin;
}

// Draws the fills in order and the outline once. On an image with pmCopy, solid, hatch, clear
// takes one painted pass for the first two, nothing for the third, and then the outline. Brush
// moves along with the fills, since applyMode and applyBrush read it.
void TQtCanvas::doPolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills)
{
    if (!painter())
        return;
    const bool raster = rasterImage();
    std::span<const QPoint> reuna = points; // the outline's points
    if (raster && !points.empty()) {
        // A point equal to the one before it adds an edge of no length, which gives no pixel to
        // a fill nor to a one-pixel outline stepped on the image; small polygons of many
        // vertices have many. The box and the far test come from the same pass.
        static thread_local std::vector<QPoint> eri;
        // Keeps the memory of earlier calls. points may refer to this buffer from further down, so
        // it must not be changed again before the function ends.
        eri.clear();
        eri.reserve(points.size());
        int x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
        for (const QPoint &p : points) {
            if (!eri.empty() && p == eri.back())
                continue;
            eri.push_back(p);
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        // As mayReachDevice: a fill stays inside the box, an outline within its pen's width.
        const int m = Pen.Style == psClear ? 0 : std::clamp(Pen.Width, 1, 10000);
        if (!(x1 + m >= 0 && y1 + m >= 0 && x0 - m < m_device->width() && y0 - m < m_device->height()))
            return;
        // The path closes itself, so end points equal to the first one would only add empty edges.
        while (eri.size() > 1 && eri.back() == eri.front())
            eri.pop_back();
        const bool far = std::min(x0, y0) < -65536 || std::max(x1, y1) > 65536;
        // With fewer than three points left, or with far coordinates that QPainter will outline,
        // the caller's own list is used.
        if (eri.size() >= 3 && !far) {
            points = eri;
            // Wide outlines are drawn by QPainter and keep the caller's points; one-pixel ones
            // step the same pixels from the shorter list.
            if (Pen.Width <= 1)
                reuna = eri;
        }
    }
    const int n = int(std::min<size_t>(points.size(), INT32_MAX));
    for (size_t i = 0; i < fills.size(); ++i) {
        Brush = fills[i];
        const bool clear = Brush.Style == bsClear && Brush.Bitmap.isNull();
        const bool last = i + 1 == fills.size();
        // strokePath isn't reached for other devices, so the last fill carries the pen. A clear
        // last brush still gives the outline.
        if (!raster && last) {
            // Fill and outline as one path.
            applyMode();
            applyPen(true);
            applyBrush(!clear);
            m_painter->drawPolygon(points.data(), n, Qt::OddEvenFill);
            return;
        }
        if (raster && i + 1 < fills.size()) {
            if (const QBrush *yhdessa = yhdistettyTaytto(fills[i], fills[i + 1])) {
                // The second brush becomes current, as if it had been drawn by itself. If it is
                // the last one, the outline's gaps take their background from it.
                Brush = fills[i + 1];
                applyMode();
                applyPen(false);
                setBrush(*m_painter, *yhdessa);
                setBrushOrigin(*m_painter, QPoint(0, 0));
                m_painter->drawPolygon(points.data(), n, Qt::OddEvenFill);
                // Two fills are done, so the second one is skipped.
                ++i;
                continue;
            }
            Brush = fills[i];
        }
        if (!clear) {
            applyMode();
            applyPen(false);
            applyBrush(true);
            m_painter->drawPolygon(points.data(), n, Qt::OddEvenFill);
        }
    }
    // Brush is the last fill here, clear or not, and decides the background of dash gaps.
    strokePath(reuna, true);
}

void TQtCanvas::doRectangle(int x1, int y1, int x2, int y2)
{
    if (!painter())
        return;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // x2 and y2 are exclusive, so a box without width or height has no pixels.
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    applyMode();
    applyPen(false);
    applyBrush(true);
    const bool outline = Pen.Style != psClear;
    // The fill starts inside the outline, so a one-pixel outline under pmNotXor doesn't meet
    // pixels already changed by the fill. Pen width 1 gives inset 1, width 5 gives 2. A 2 by 2 box
    // with a one-pixel pen has no inside and gets the outline alone.
    const int inset = outline ? std::max(1, Pen.Width) / 2 + (Pen.Width <= 1 ? 1 : 0) : 0;
    const QRect inside(x1 + inset, y1 + inset, x2 - x1 - 2 * inset, y2 - y1 - 2 * inset);
    if ((Brush.Style != bsClear || !Brush.Bitmap.isNull()) && inside.width() > 0 && inside.height() > 0)
        m_painter->drawRect(inside);
    // The far corners are one less than x2 and y2, as these are exclusive: 0 to 10 outlines pixels
    // 0 to 9.
    const QPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    strokePath(corners, true);
}

void TQtCanvas::doEllipse(int x1, int y1, int x2, int y2)
{
    if (!painter())
        return;
    applyMode();
    applyPen(true);
    applyBrush(true);
    m_painter->drawEllipse(gdiBox(x1, y1, x2, y2));
}

void TQtCanvas::doPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!painter())
        return;
    applyMode();
    applyPen(true);
    applyBrush(true);
    const QRect box = gdiBox(x1, y1, x2, y2);
    // (x3, y3) and (x4, y4) give directions from the centre, not points on the ellipse; their
    // distance doesn't matter.
    const qreal cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const qreal a3 = rayAngle(cx, cy, x3, y3);
    // The pie runs anticlockwise from the first ray to the second. From 90 to 0 degrees the
    // difference is -90, which becomes 270.
    qreal span = rayAngle(cx, cy, x4, y4) - a3;
    if (span <= 0)
        span += 360; // equal rays give the whole ellipse
    // drawPie takes sixteenths of a degree, so 90 degrees is passed as 1440.
    m_painter->drawPie(box, int(std::lround(a3 * 16)), int(std::lround(span * 16)));
}

void TQtCanvas::doFillRect(const QRect &r)
{
    if (!painter())
        return;
    applyMode();
    // No outline, whatever Pen says; its mode still applies.
    applyPen(false);
    applyBrush(true);
    m_painter->drawRect(r.normalized());
}

void TQtCanvas::doTextOut(int x, int y, const QString &text)
{
    if (text.isEmpty() || !painter())
        return;
    applyMode();
    const QFont font = Font.toQFont();
    m_painter->setFont(font);
    const QFontMetrics fm(font, m_device);
    // The background is painted as a box of the text's full advance and height, the same size that
    // doTextExtent returns.
    if (EffectiveBkMode() == bkOpaque) {
        const TColor bk = Brush.Style == bsSolid ? Brush.Color : (~Brush.Color & 0xFFFFFF);
        m_painter->setPen(Qt::NoPen);
        m_painter->setBrush(TColorToQColor(bk));
        m_painter->drawRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()));
    }
    // The box is already there, so Qt must not paint a background of its own behind the letters.
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(TColorToQColor(Font.Color));
    // y is the top of the text while drawText expects the baseline, hence the ascent.
    m_painter->drawText(QPoint(x, y + fm.ascent()), text);
}

QSize TQtCanvas::doTextExtent(const QString &text)
{
    // Works without a device too, so layout can be measured before there is anything to draw on;
    // the 96-dpi image then stands in.
    const QFontMetrics fm(Font.toQFont(), m_device ? m_device : metricDevice());
    return QSize(fm.horizontalAdvance(text), fm.height());
}

void TQtCanvas::doDrawImage(const QRect &target, const QImage &image, bool stretch)
{
    if (!painter())
        return;
    // Pictures ignore Pen.Mode. The mode left by an earlier not-xor drawing has to be reset here,
    // as applyMode isn't called.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (stretch)
        m_painter->drawImage(target.normalized(), image);
    else
        m_painter->drawImage(target.topLeft(), image);
}

// ---------------------------------------------------------------------------------------------
// TRecordingCanvas

TRecordingCanvas::Prim &TRecordingCanvas::add(Kind k)
{
    // Copies the drawing state, so later changes to Pen, Brush or Font don't alter the item. The
    // background mode is stored as it took effect. Fill in the returned reference at once, for the
    // next add may move the items.
    Prim p;
    p.kind = k;
    p.pen = Pen;
    p.brush = Brush;
    p.font = Font;
    p.bkMode = EffectiveBkMode();
    Items.push_back(std::move(p));
    return Items.back();
}

int TRecordingCanvas::Count(Kind k) const
{
    return int(std::count_if(Items.begin(), Items.end(), [k](const Prim &p) { return p.kind == k; }));
}

std::vector<TRecordingCanvas::Prim> TRecordingCanvas::OfKind(Kind k) const
{
    // The items are copies and stay valid when Items changes.
    std::vector<Prim> out;
    std::copy_if(Items.begin(), Items.end(), std::back_inserter(out), [k](const Prim &p) { return p.kind == k; });
    return out;
}

void TRecordingCanvas::doLine(QPoint from, QPoint to)
{
    add(kLine).points = {from, to};
}

void TRecordingCanvas::doPolyline(std::span<const QPoint> points)
{
    add(kPolyline).points.assign(points.begin(), points.end());
}

void TRecordingCanvas::doPolygon(std::span<const QPoint> points)
{
    add(kPolygon).points.assign(points.begin(), points.end());
}

void TRecordingCanvas::doPolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills)
{
    // All fills go into one item, and brush holds the last of them, set by PolygonFills. Three
    // clear or hatched fills with a solid pen may thus give one polygon, while a one-pixel dashed
    // pen gives three without fills.
    Prim &p = add(kPolygon);
    p.points.assign(points.begin(), points.end());
    p.fills.assign(fills.begin(), fills.end());
}

void TRecordingCanvas::doRectangle(int x1, int y1, int x2, int y2)
{
    // The second corner is stored as given, so right() returns x2. Since QRect counts both ends,
    // width() is one more than x2 - x1: 10 to 20 gives 11.
    add(kRectangle).rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void TRecordingCanvas::doEllipse(int x1, int y1, int x2, int y2)
{
    add(kEllipse).rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void TRecordingCanvas::doPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Prim &p = add(kPie);
    p.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
    // The two points that set the rays, in call order; the angles aren't worked out.
    p.points = {QPoint(x3, y3), QPoint(x4, y4)};
}

void TRecordingCanvas::doFillRect(const QRect &r)
{
    add(kFillRect).rect = r;
}

void TRecordingCanvas::doTextOut(int x, int y, const QString &text)
{
    Prim &p = add(kText);
    p.text = text;
    // The size comes from doTextExtent, so with fixed measures it doesn't depend on the installed
    // fonts.
    p.rect = QRect(QPoint(x, y), doTextExtent(text));
}

QSize TRecordingCanvas::doTextExtent(const QString &text)
{
    // Fixed measures apply when both are above zero: with a width of 7, "abc" is 21 wide.
    // Otherwise the real font is measured at 96 dpi.
    if (m_charWidth > 0 && m_lineHeight > 0)
        return QSize(m_charWidth * int(text.size()), m_lineHeight);
    const QFontMetrics fm(Font.toQFont(), metricDevice());
    return QSize(fm.horizontalAdvance(text), fm.height());
}

void TRecordingCanvas::doDrawImage(const QRect &target, const QImage &image, bool stretch)
{
    Prim &p = add(kImage);
    p.rect = target;
    // The size is kept but not the pixels, so a recording can't be used to draw the picture again.
    p.imageSize = image.size();
    p.stretch = stretch;
}
