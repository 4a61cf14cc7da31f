#include "platform/vl_canvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QImage backgroundImage()
{
    // A non-uniform background, so that an XOR pass that is not undone exactly shows.
    QImage img = TQtCanvas::MakeImage(120, 90);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    return img;
}

bool inked(const QImage &img, int x, int y)
{
    return img.pixel(x, y) != qRgb(255, 255, 255);
}

} // namespace

TEST(Canvas, ImageIsRgb32At96Dpi)
{
    const QImage img = TQtCanvas::MakeImage(10, 10);
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    EXPECT_EQ(img.logicalDpiY(), 96);
    TQtCanvas c(const_cast<QImage *>(&img));
    EXPECT_TRUE(c.SupportsNotXor());
    EXPECT_EQ(c.LogicalDpiY(), 96);
}

TEST(Canvas, TColorIsBgr)
{
    EXPECT_EQ(TColorToQColor(clBlue), QColor(0, 0, 255));
    EXPECT_EQ(TColorToQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(QColorToTColor(QColor(1, 2, 3)), 0x030201u);
    EXPECT_EQ(TColorToQColor(0xFF0000FF), QColor(255, 0, 0)); // high byte ignored
}

// Every kind of stroke drawn twice in not-XOR mode leaves the image exactly as it was.
TEST(Canvas, NotXorTwiceRestoresEveryPixel)
{
    struct Case {
        const char *name;
        std::function<void(TCanvas &)> draw;
    };
    const QPoint poly[] = {{10, 10}, {80, 20}, {60, 70}, {15, 60}};
    const Case cases[] = {
        {"line", [](TCanvas &c) { c.MoveTo(3, 4); c.LineTo(110, 80); }},
        {"rubber box", [](TCanvas &c) {
             c.MoveTo(10, 10); c.LineTo(10, 50); c.LineTo(70, 50); c.LineTo(70, 10); c.LineTo(10, 10);
         }},
        {"wide dashed line", [](TCanvas &c) { c.Pen.Width = 5; c.Pen.Style = psDash; c.MoveTo(5, 5); c.LineTo(100, 60); }},
        {"dotted line, opaque gaps", [](TCanvas &c) { c.Pen.Style = psDot; c.MoveTo(5, 80); c.LineTo(110, 30); }},
        {"hatched polygon", [&poly](TCanvas &c) {
             c.Brush.Color = clRed; c.Brush.Style = bsCross; c.Polygon(poly);
         }},
        {"solid polygon", [&poly](TCanvas &c) { c.Brush.Color = clLime; c.Polygon(poly); }},
        {"polyline", [&poly](TCanvas &c) { c.Pen.Color = clFuchsia; c.Polyline(poly); }},
        {"ellipse and rectangle", [](TCanvas &c) {
             c.Brush.Style = bsDiagCross; c.Ellipse(5, 5, 60, 40); c.Brush.Style = bsClear; c.Rectangle(20, 20, 100, 85);
         }},
        {"pie", [](TCanvas &c) { c.Brush.Color = clRed; c.Pie(10, 10, 50, 50, 10, 10, 50, 50); }},
        {"transparent text", [](TCanvas &c) {
             c.Font.Name = "Arial"; c.Font.Size = 14; c.SetBkMode(bkTransparent); c.TextOut(8, 30, "Pelto ÅÄÖ");
         }},
        {"opaque text", [](TCanvas &c) { c.Brush.Color = clYellow; c.Font.Size = 10; c.TextOut(20, 50, "Metsä 12"); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const QImage before = backgroundImage();
        QImage img = before;
        TQtCanvas c(&img);
        c.Pen.Mode = pmNotXor;
        const TPen pen = c.Pen;
        const TBrush brush = c.Brush;
        k.draw(c);
        c.Flush();
        EXPECT_NE(img, before) << "first pass drew nothing";
        c.Pen = pen;
        c.Brush = brush;
        k.draw(c);
        c.Flush();
        EXPECT_EQ(img, before);
    }
}

TEST(Canvas, LinesAndBoxesFollowGdiPixelRules)
{
    QImage img = TQtCanvas::MakeImage(40, 40);
    TQtCanvas c(&img);
    c.MoveTo(5, 5);
    c.LineTo(15, 5); // pixels 5..14
    EXPECT_EQ(c.PenPos(), QPoint(15, 5));
    c.Brush.Style = bsClear;
    c.Rectangle(5, 20, 15, 30); // outline covers x 5..14, y 20..29
    c.Flush();
    EXPECT_TRUE(inked(img, 5, 5));
    EXPECT_TRUE(inked(img, 14, 5));
    EXPECT_FALSE(inked(img, 15, 5));
    EXPECT_TRUE(inked(img, 14, 29));
    EXPECT_FALSE(inked(img, 15, 25));
    EXPECT_FALSE(inked(img, 10, 30));
    EXPECT_FALSE(inked(img, 10, 25)); // clear brush: inside untouched

    // A rubber box of four LineTo calls in not-XOR inverts each corner once, not twice.
    QImage white = TQtCanvas::MakeImage(40, 40);
    TQtCanvas x(&white);
    x.Pen.Mode = pmNotXor;
    x.MoveTo(5, 5);
    x.LineTo(5, 25);
    x.LineTo(25, 25);
    x.LineTo(25, 5);
    x.LineTo(5, 5);
    x.Flush();
    for (QPoint corner : {QPoint(5, 5), QPoint(5, 25), QPoint(25, 25), QPoint(25, 5)})
        EXPECT_EQ(white.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
}

TEST(Canvas, HatchesRunTheWayTheirNamesSay)
{
    // Which of the pixels along a row, a column and the two diagonals of an 8x8 cell are inked.
    struct Case {
        TBrushStyle style;
        bool row, column, down, up; // down: (i, i), up: (i, 7 - i)
    };
    const Case cases[] = {
        {bsHorizontal, true, false, false, false},
        {bsVertical, false, true, false, false},
        {bsFDiagonal, false, false, true, false},
        {bsBDiagonal, false, false, false, true},
        {bsCross, true, true, false, false},
        {bsDiagCross, false, false, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(int(k.style));
        QImage img = TQtCanvas::MakeImage(64, 64);
        TQtCanvas c(&img);
        c.Pen.Style = psClear;
        c.Brush.Color = clBlue;
        c.Brush.Style = k.style;
        c.FillRect(QRect(0, 0, 64, 64));
        c.Flush();
        // Find an inked row / column / diagonal anywhere inside one 8-pixel period.
        auto any = [&](auto inkedLine) {
            for (int o = 0; o < 8; ++o)
                if (inkedLine(o))
                    return true;
            return false;
        };
        auto full = [&](auto pixel) {
            for (int i = 16; i < 40; ++i)
                if (!pixel(i))
                    return false;
            return true;
        };
        EXPECT_EQ(any([&](int o) { return full([&](int i) { return inked(img, i, 16 + o); }); }), k.row);
        EXPECT_EQ(any([&](int o) { return full([&](int i) { return inked(img, 16 + o, i); }); }), k.column);
        EXPECT_EQ(any([&](int o) { return full([&](int i) { return inked(img, i, i + o - 4); }); }), k.down);
        EXPECT_EQ(any([&](int o) { return full([&](int i) { return inked(img, i, 60 - i + o - 4); }); }), k.up);
        // A hatched brush leaves the ground between its lines untouched.
        int blank = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                blank += !inked(img, x, y);
        EXPECT_GT(blank, 64 * 64 / 2);
    }
}

TEST(Canvas, PatternBrushTilesFromTheSurfaceOrigin)
{
    QImage pattern(2, 2, QImage::Format_RGB32);
    pattern.fill(qRgb(0, 0, 255));
    pattern.setPixel(0, 0, qRgb(255, 0, 0));
    QImage img = TQtCanvas::MakeImage(20, 20);
    TQtCanvas c(&img);
    c.Brush.Style = bsClear; // the pattern fills whatever the style
    c.Brush.Bitmap = pattern;
    c.Pen.Style = psClear;
    c.FillRect(QRect(3, 3, 6, 6));
    c.Flush();
    EXPECT_EQ(img.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(5, 4), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(9, 4), qRgb(255, 255, 255));
}

TEST(Canvas, TextCellStartsAtTheGivenTopLeft)
{
    QImage img = TQtCanvas::MakeImage(200, 80);
    TQtCanvas c(&img);
    c.Font.Name = "Arial";
    c.Font.Size = 12;
    const QSize cell = c.TextExtent("HHH");
    ASSERT_GT(cell.height(), 10);
    c.Brush.Color = clYellow; // solid brush: opaque background in the brush colour
    c.TextOut(30, 20, "HHH");
    EXPECT_EQ(c.PenPos(), QPoint(30 + cell.width(), 20));
    c.Flush();
    EXPECT_EQ(img.pixel(30, 20), qRgb(255, 255, 0));
    EXPECT_EQ(img.pixel(30 + cell.width() - 1, 20 + cell.height() - 1), qRgb(255, 255, 0));
    EXPECT_FALSE(inked(img, 29, 20));
    EXPECT_FALSE(inked(img, 30, 19));
    EXPECT_FALSE(inked(img, 30 + cell.width(), 25));
    int black = 0, top = 1000;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0)) {
                ++black;
                top = std::min(top, y);
            }
    EXPECT_GT(black, 20);
    EXPECT_GE(top, 20);
    EXPECT_LT(top, 20 + cell.height() / 2); // capitals reach up near the cell top

    // Transparent: only the glyphs are inked.
    QImage img2 = TQtCanvas::MakeImage(200, 80);
    TQtCanvas t(&img2);
    t.Font = c.Font;
    t.Brush.Style = bsClear;
    t.TextOut(30, 20, "HHH");
    t.Flush();
    EXPECT_FALSE(inked(img2, 30, 20));
}

TEST(Canvas, BackgroundModeFollowsTheBrushUntilItChanges)
{
    TRecordingCanvas c;
    EXPECT_EQ(c.EffectiveBkMode(), bkOpaque); // solid white brush
    c.SetBkMode(bkTransparent);
    c.TextOut(1, 2, "a");
    c.Brush.Color = clRed; // a brush change takes the mode back to the brush's
    c.TextOut(1, 2, "b");
    c.Brush.Style = bsClear;
    c.TextOut(1, 2, "c");
    ASSERT_EQ(c.Items.size(), 3u);
    EXPECT_EQ(c.Items[0].bkMode, bkTransparent);
    EXPECT_EQ(c.Items[1].bkMode, bkOpaque);
    EXPECT_EQ(c.Items[2].bkMode, bkTransparent);
}

TEST(Canvas, RecordingKeepsPixelsAndState)
{
    TRecordingCanvas c;
    c.SetFixedMetrics(6, 13);
    c.Pen.Color = clRed;
    c.Pen.Width = 3;
    c.MoveTo(1, 2);
    c.LineTo(5, 6);
    const QPoint pts[] = {{0, 0}, {4, 0}, {4, 4}};
    c.Brush.Style = bsHorizontal;
    c.Polygon(pts);
    c.Polyline(std::span<const QPoint>(pts, 1)); // one point draws nothing
    c.Ellipse(-6, -6, 6, 6);
    c.Font.Size = 10;
    c.TextOut(10, 20, "abc");
    ASSERT_EQ(c.Items.size(), 4u);
    EXPECT_EQ(c.Items[0].kind, TRecordingCanvas::kLine);
    EXPECT_EQ(c.Items[0].points, (std::vector<QPoint>{{1, 2}, {5, 6}}));
    EXPECT_EQ(c.Items[0].pen.Color, clRed);
    EXPECT_EQ(c.Items[0].pen.Width, 3);
    EXPECT_EQ(c.Items[1].brush.Style, bsHorizontal);
    EXPECT_EQ(c.Items[1].points.size(), 3u);
    EXPECT_EQ(c.Items[2].rect.left(), -6);
    EXPECT_EQ(c.Items[2].rect.right(), 6);
    EXPECT_EQ(c.Items[3].rect, QRect(10, 20, 18, 13));
    EXPECT_EQ(c.Items[3].font.Size, 10);
    EXPECT_EQ(c.PenPos(), QPoint(28, 20));
    EXPECT_EQ(c.Count(TRecordingCanvas::kText), 1);
}

TEST(Canvas, NotXorFallsBackToCopyOffImages)
{
    QPicture pic;
    TQtCanvas c(&pic);
    EXPECT_FALSE(c.SupportsNotXor());
    c.Pen.Mode = pmNotXor;
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    c.TextOut(12, 12, "x");
    c.Flush();
    QImage img = TQtCanvas::MakeImage(20, 20);
    QPainter p(&img);
    pic.play(&p);
    p.end();
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 0, 0)); // drawn as copy, black on white

    TQtCanvas none; // no device: every call is harmless
    none.LineTo(5, 5);
    none.TextOut(1, 1, "x");
    EXPECT_GT(none.TextHeight("x"), 0);
}

// One-pixel lines written straight into the image's pixels give exactly what drawing them
// point by point through QPainter gives: every pen style, copy and NOT-XOR, opaque and
// transparent gaps, a path that crosses itself and runs off the image.
TEST(Canvas, DirectLinesMatchPainterPoints)
{
    const QPoint path[] = {{-10, 20}, {60, 5},    {110, 80}, {30, 85}, {70, -15}, {5, 60},
                           {130, 40}, {140, -20}, {203, 97}, {150, 9}, {60, 5}}; // some segments wholly off the image
    const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psInsideFrame};
    for (TPenStyle style : styles)
        for (TPenMode mode : {pmCopy, pmNotXor})
            for (TBrushStyle brush : {bsSolid, bsClear})
                for (int shape = 0; shape < 3; ++shape) {
                    QImage images[2] = {backgroundImage(), backgroundImage()};
                    for (int direct = 0; direct < 2; ++direct) {
                        TQtCanvas C(&images[direct]);
                        C.SetDirectLines(direct == 1);
                        C.Pen.Color = 0x3366CC;
                        C.Pen.Style = style;
                        C.Pen.Mode = mode;
                        C.Pen.Width = 1;
                        C.Brush.Color = 0x00A0FF;
                        C.Brush.Style = brush;
                        if (shape == 0) {
                            C.Polyline(path);
                        } else if (shape == 1) {
                            C.Brush.Style = bsClear; // the outline only
                            C.Polygon(path);
                            C.Brush.Style = brush;
                        } else {
                            C.MoveTo(3, 3);
                            for (const QPoint &p : path)
                                C.LineTo(p.x(), p.y());
                        }
                        ASSERT_EQ(C.WritesLinesDirectly(), direct == 1);
                        C.Flush();
                    }
                    ASSERT_TRUE(images[0] == images[1]) << int(style) << " " << int(mode) << " " << int(brush)
                                                        << " " << shape;
                }
}

// One PolygonFills call gives the pixels of one Polygon call per brush, whatever the pen and
// the brushes, in both raster modes and with a background mode set for one of the brushes.
TEST(Canvas, PolygonFillsMatchOnePolygonPerBrush)
{
    // Self-crossing and partly off; then rings with points repeated one after another (as a
    // small area of many vertices gives), back to the first at the end, and nearly one point.
    std::vector<std::vector<QPoint>> rings = {
        {{-8, 10}, {60, 4}, {112, 70}, {40, 95}, {70, 30}, {10, 60}},
        {{-8, 10}, {-8, 10}, {60, 4}, {112, 70}, {112, 70}, {112, 70}, {40, 95}, {70, 30}, {10, 60}, {-8, 10}},
        {{30, 30}, {30, 30}, {31, 30}, {31, 30}, {30, 30}},
        {{5, 5}, {5, 5}, {5, 5}},
    };
    std::vector<QPoint> pieni;
    for (int j = 0; j < 50; ++j)
        pieni.emplace_back(int(std::lround(50 + 3.84 * std::cos(j * 2 * M_PI / 50))),
                           int(std::lround(50 + 3.84 * std::sin(j * 2 * M_PI / 50))));
    rings.push_back(pieni);
    const TBrush pattern{clRed, bsSolid, backgroundImage().copy(0, 0, 8, 8)};
    const std::vector<std::vector<TBrush>> fillSets = {
        {{clWhite, bsSolid, {}}, {0x00A0FF, bsCross, {}}, {0x00A0FF, bsClear, {}}},
        {{clWhite, bsSolid, {}}, {0x00A0FF, bsSolid, {}}, {0x00A0FF, bsClear, {}}},
        {{clWhite, bsSolid, {}}, {0x00A0FF, bsClear, {}}, {0x00A0FF, bsClear, {}}},
        {{clWhite, bsSolid, {}}, {0x00A0FF, bsFDiagonal, {}}, {0x00A0FF, bsVertical, {}}},
        {{clWhite, bsSolid, {}}, pattern, {0x00A0FF, bsHorizontal, {}}},
        {{0x00A0FF, bsDiagCross, {}}},
    };
    const TPenStyle styles[] = {psSolid, psDash, psClear};
    for (const std::vector<QPoint> &ring : rings)
    for (size_t f = 0; f < fillSets.size(); ++f)
        for (TPenStyle style : styles)
            for (int width : {1, 3})
                for (TPenMode mode : {pmCopy, pmNotXor})
                    for (int bk = 0; bk < 2; ++bk) {
                        const std::vector<TBrush> &fills = fillSets[f];
                        QImage images[2] = {backgroundImage(), backgroundImage()};
                        TBrush after[2];
                        for (int one = 0; one < 2; ++one) {
                            TQtCanvas C(&images[one]);
                            C.Pen.Color = 0x3366CC;
                            C.Pen.Style = style;
                            C.Pen.Width = width;
                            C.Pen.Mode = mode;
                            if (bk) {
                                C.Brush = fills.back();
                                C.SetBkMode(bkOpaque); // opaque hatch and dash gaps for the last brush
                            }
                            if (one) {
                                C.PolygonFills(ring, fills);
                            } else {
                                for (const TBrush &b : fills) {
                                    C.Brush = b;
                                    C.Polygon(ring);
                                }
                            }
                            after[one] = C.Brush;
                            C.Flush();
                        }
                        ASSERT_TRUE(images[0] == images[1]) << ring.size() << " " << f << " " << int(style) << " " << width << " "
                                                            << int(mode) << " " << bk;
                        EXPECT_EQ(after[0], after[1]);
                    }

    // Recorded as one polygon with its fills: those a solid fill covers and clear ones left
    // out, the last brush kept for the outline.
    TRecordingCanvas R;
    R.PolygonFills(rings[0], fillSets[1]);
    ASSERT_EQ(R.Count(TRecordingCanvas::kPolygon), 1);
    const std::vector<TBrush> kept = {{0x00A0FF, bsSolid, {}}, {0x00A0FF, bsClear, {}}};
    EXPECT_EQ(R.Items[0].fills, kept);
}

// On a printer or PDF each polygon is written once, filled and outlined in one path.
TEST(Canvas, PolygonFillsWriteOnePathOffImages)
{
    const QPoint ring[] = {{10, 10}, {60, 4}, {80, 70}, {40, 60}};
    const TBrush fills[] = {{clWhite, bsSolid, {}}, {0x00A0FF, bsCross, {}}, {0x00A0FF, bsClear, {}}};
    QPicture separate, joined;
    {
        TQtCanvas C(&separate);
        for (const TBrush &b : fills) {
            C.Brush = b;
            C.Polygon(ring);
        }
        C.Flush();
    }
    {
        TQtCanvas C(&joined);
        C.PolygonFills(ring, fills);
        C.Flush();
    }
    auto polygons = [](QPicture pic) {
        // Counts the polygons by replaying them through a painter that notes them.
        struct Counter : QPaintEngine {
            int n = 0;
            bool begin(QPaintDevice *) override { return true; }
            bool end() override { return true; }
            void updateState(const QPaintEngineState &) override {}
            void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
            void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++n; }
            void drawPolygon(const QPoint *, int, PolygonDrawMode) override { ++n; }
            void drawPath(const QPainterPath &) override { ++n; }
            Type type() const override { return User; }
        };
        struct Device : QPaintDevice {
            mutable Counter engine;
            QPaintEngine *paintEngine() const override { return &engine; }
            int metric(PaintDeviceMetric m) const override
            {
                return m == PdmWidth || m == PdmHeight ? 200 : m == PdmDepth ? 32 : 96;
            }
        } dev;
        QPainter p(&dev);
        pic.play(&p);
        p.end();
        return dev.engine.n;
    };
    EXPECT_EQ(polygons(joined), 2); // the white, then the hatch with the outline
    EXPECT_GT(polygons(separate), 2); // fills and outlines apart
}
