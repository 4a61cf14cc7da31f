#pragma once
// The GDI-like drawing surface the program paints on.
//
// TCanvas keeps a pen, a brush, a font and a pen position and offers the drawing operations
// of the Windows canvas the program was designed against, with its pixel conventions:
// - LineTo and Polyline leave out the last pixel; MoveTo/LineTo/TextOut move the pen position.
// - Rectangle and Ellipse cover the box from (x1, y1) up to but not including (x2, y2).
// - TextOut places the top-left corner of the text cell at (x, y).
// - The text background is opaque (filled with the brush colour) when the brush is solid and
//   transparent otherwise; SetBkMode overrides that until the brush is next changed. The same
//   background fills the gaps of styled pens.
// - A styled pen wider than one pixel draws solid.
// - pmNotXor draws dst := ~(src ^ dst): drawing the same thing twice restores every pixel.
//
// TQtCanvas paints through a QPainter on a QImage (Format_RGB32, 96 dpi, no antialiasing) or
// on any other paint device such as a printer, where pmNotXor falls back to pmCopy.
// TRecordingCanvas keeps a list of the primitives with their exact pixels and the pen, brush
// and font in force at each, for tests.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>
#include <vector>

class QPaintDevice;
class QPainter;

// A colour in the Windows byte order 0x00BBGGRR ($FF0000 is blue). The high byte is ignored.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
QColor TColorToQColor(TColor c);
TColor QColorToTColor(const QColor &c);

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNotXor };
// In the order of the Windows brush styles; the area fills index them in this order.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TBkMode { bkTransparent, bkOpaque };

// Font style bits, as the style set is stored in text parts.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    bool operator==(const TPen &) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    // A fill pattern: when set, fills tile this picture from the surface's origin and Color
    // and Style are not used for the fill.
    QImage Bitmap;
    bool operator==(const TBrush &o) const
    {
        return Color == o.Color && Style == o.Style && Bitmap.cacheKey() == o.Bitmap.cacheKey();
    }
};

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int32_t Size = 8; // points
    uint8_t Style = 0; // TFontStyle bits
    TColor Color = clBlack;
    bool operator==(const TFont &) const = default;

    // The Qt font (no antialiasing, so that not-XOR text erases itself).
    QFont toQFont() const;
    static TFont fromQFont(const QFont &f, TColor color = clBlack);
};

class TCanvas {
public:
    TCanvas() = default;
    virtual ~TCanvas();

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QPoint PenPos() const { return m_penPos; }
    void SetPenPos(QPoint p) { m_penPos = p; }
    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void MoveTo(QPoint p) { m_penPos = p; }
    // A line from the pen position to (x, y), without its last pixel; the pen moves there.
    void LineTo(int x, int y);
    void LineTo(QPoint p) { LineTo(p.x(), p.y()); }
    // Joined lines through the points, without the last pixel. The pen position is untouched.
    void Polyline(std::span<const QPoint> points);
    // A closed polygon, outlined with the pen and filled with the brush (alternate filling).
    void Polygon(std::span<const QPoint> points);
    // The polygon filled with each brush in turn and then outlined once with the pen: the
    // pixels of a Polygon call per brush with the brush set, in fewer device calls. Fills
    // that a later solid fill covers, and clear ones, are left out; in not-XOR mode and with a
    // one-pixel styled pen (whose gaps take their background from each brush) every fill is
    // drawn with its own outline, as separate Polygon calls would. The brush is the last one
    // afterwards.
    void PolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const QRect &r) { Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
    void Ellipse(int x1, int y1, int x2, int y2);
    // The pie of the ellipse in the box (x1, y1)-(x2, y2) from the ray toward (x3, y3)
    // counter-clockwise to the ray toward (x4, y4).
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The box (left/top inclusive, right/bottom exclusive as a QRect's width/height say)
    // filled with the brush, no outline.
    void FillRect(const QRect &r);
    void TextOut(int x, int y, const QString &text);
    int TextWidth(const QString &text);
    int TextHeight(const QString &text);
    QSize TextExtent(const QString &text);
    // Pictures: copied as they are, whatever the pen mode.
    void Draw(int x, int y, const QImage &image);
    void StretchDraw(const QRect &r, const QImage &image);

    // Text background until the brush is next changed.
    void SetBkMode(TBkMode mode);
    // The background in force for text and styled pens.
    TBkMode EffectiveBkMode() const;

    // False on a printer: not-XOR then draws as copy.
    virtual bool SupportsNotXor() const { return true; }
    // Dots per inch of the surface (96 on screen images).
    virtual int LogicalDpiY() const { return 96; }
    // The device's pixels: nothing drawn outside (0, 0)-(width, height) shows. Empty when
    // not known (every drawing call then counts).
    virtual QSize DeviceSize() const { return {}; }

protected:
    TCanvas(const TCanvas &) = default; // for implementations that are values (the recording one)
    TCanvas &operator=(const TCanvas &) = default;

    // Hooks of the implementations. Points are final device pixels.
    virtual void doLine(QPoint from, QPoint to) = 0;
    virtual void doPolyline(std::span<const QPoint> points) = 0;
    virtual void doPolygon(std::span<const QPoint> points) = 0;
    // Fills with Brush set to each of fills (none clear), then the outline with the last one.
    virtual void doPolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills);
    virtual void doRectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void doEllipse(int x1, int y1, int x2, int y2) = 0;
    virtual void doPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void doFillRect(const QRect &r) = 0;
    virtual void doTextOut(int x, int y, const QString &text) = 0;
    virtual QSize doTextExtent(const QString &text) = 0;
    virtual void doDrawImage(const QRect &target, const QImage &image, bool stretch) = 0;

private:
    QPoint m_penPos;
    bool m_bkSet = false;
    TBkMode m_bkMode = bkOpaque;
    TBrush m_bkBrush; // the brush when SetBkMode was called
};

// Paints through QPainter. The painter opens on the first drawing call and stays open until
// Flush() (or destruction); call Flush() before the device is read, resized or painted by
// another painter.
class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QPaintDevice *device = nullptr);
    ~TQtCanvas() override;

    // A new device (the old painter is ended first).
    void SetDevice(QPaintDevice *device);
    QPaintDevice *Device() const { return m_device; }
    void Flush();

    bool SupportsNotXor() const override;
    int LogicalDpiY() const override;
    QSize DeviceSize() const override;

    // A Format_RGB32 image of the given size at 96 dpi, filled white.
    static QImage MakeImage(int width, int height);

    // One-pixel lines on an RGB32 image are written into its pixels directly (the default);
    // off, they go through QPainter point by point. Both give the same pixels.
    void SetDirectLines(bool on) { m_directLines = on; }
    bool WritesLinesDirectly() const { return directImage() != nullptr; }

protected:
    void doLine(QPoint from, QPoint to) override;
    void doPolyline(std::span<const QPoint> points) override;
    void doPolygon(std::span<const QPoint> points) override;
    void doPolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills) override;
    void doRectangle(int x1, int y1, int x2, int y2) override;
    void doEllipse(int x1, int y1, int x2, int y2) override;
    void doPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void doFillRect(const QRect &r) override;
    void doTextOut(int x, int y, const QString &text) override;
    QSize doTextExtent(const QString &text) override;
    void doDrawImage(const QRect &target, const QImage &image, bool stretch) override;

private:
    QPainter *painter();
    void applyPen(bool outline);
    void applyBrush(bool fill);
    void applyMode();
    bool rasterImage() const;
    // The pen's outline along the points (closed: back to the first one).
    void strokePath(std::span<const QPoint> points, bool closed);

    // False when the points, their fill and the pen's outline round them certainly miss the image.
    bool mayReachDevice(std::span<const QPoint> points) const;
    // The image whose pixels one-pixel lines may be written into, or null.
    QImage *directImage() const;

    // A solid fill and the hatch over it as one texture brush of their 8x8 tile: the pixels of
    // the two fills in one. Null when they can't be one (bitmaps, raster operations).
    const QBrush *yhdistettyTaytto(const TBrush &pohja, const TBrush &kuvio);

    QPaintDevice *m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    bool m_directLines = true;
    struct TLaatta {
        TColor pohja, vari, tausta;
        TBrushStyle tyyli;
        bool peittava;
        QBrush sivellin;
    };
    std::vector<TLaatta> m_laatat;
};

// Keeps every drawing call as a primitive, for tests.
class TRecordingCanvas : public TCanvas {
public:
    TRecordingCanvas() = default;
    TRecordingCanvas(const TRecordingCanvas &) = default;
    TRecordingCanvas &operator=(const TRecordingCanvas &) = default;

    enum Kind { kLine, kPolyline, kPolygon, kRectangle, kEllipse, kPie, kFillRect, kText, kImage };
    struct Prim {
        Kind kind;
        std::vector<QPoint> points; // line: from, to; polyline/polygon: the points; pie: the two ray points
        // rectangle/ellipse/pie: left/top/right/bottom are the raw x1, y1, x2, y2 arguments;
        // text: the cell at (x, y) of the text's extent; fill and image: the rectangle given
        QRect rect;
        // polygon: the brushes it was filled with in order (one call of PolygonFills), or
        // empty for a Polygon call, filled with brush
        std::vector<TBrush> fills;
        QString text;
        TPen pen;
        TBrush brush;
        TFont font;
        TBkMode bkMode = bkOpaque;
        QSize imageSize;
        bool stretch = false;
    };
    std::vector<Prim> Items;

    // Text metrics: with both set above 0 every character is charWidth wide and lines are
    // height high; otherwise the real font metrics at 96 dpi.
    void SetFixedMetrics(int charWidth, int height) { m_charWidth = charWidth; m_lineHeight = height; }
    void SetPrinter(bool printer) { m_printer = printer; }
    bool SupportsNotXor() const override { return !m_printer; }

    void Clear() { Items.clear(); }
    int Count(Kind k) const;
    // The primitives of one kind, in order.
    std::vector<Prim> OfKind(Kind k) const;

protected:
    void doLine(QPoint from, QPoint to) override;
    void doPolyline(std::span<const QPoint> points) override;
    void doPolygon(std::span<const QPoint> points) override;
    void doPolygonFills(std::span<const QPoint> points, std::span<const TBrush> fills) override;
    void doRectangle(int x1, int y1, int x2, int y2) override;
    void doEllipse(int x1, int y1, int x2, int y2) override;
    void doPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void doFillRect(const QRect &r) override;
    void doTextOut(int x, int y, const QString &text) override;
    QSize doTextExtent(const QString &text) override;
    void doDrawImage(const QRect &target, const QImage &image, bool stretch) override;

private:
    Prim &add(Kind k);
    int m_charWidth = 0;
    int m_lineHeight = 0;
    bool m_printer = false;
};
