// JPEG decoding: picture options, progress, and damaged or hostile input.
#include "platform/vl_jpeg.h"
#include "support/vl_testenv.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using namespace vl;

namespace {

// Pictures built here with libjpeg's compressor: four colour quadrants (red, green, blue, white).
enum class Kind { Rgb, Gray, Cmyk };

// Compresses a test picture in memory with libjpeg. The quadrants are numbered row by row from the
// top left, and at 61 x 45 the split falls at x = 30 and y = 22, so an odd size makes the right
// and lower quadrants one pixel larger.
QByteArray makeJpeg(int w, int h, Kind kind = Kind::Rgb, bool progressive = false, int quality = 90)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // A null buffer and a size of 0 make jpeg_mem_dest allocate with malloc and grow the buffer
    // itself, which is why it is released below with free.
    unsigned char *buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = kind == Kind::Rgb ? 3 : kind == Kind::Gray ? 1 : 4;
    c.in_color_space = kind == Kind::Rgb ? JCS_RGB : kind == Kind::Gray ? JCS_GRAYSCALE : JCS_CMYK;
    // Picks the JPEG colour space from in_color_space set above and resets the quality tables and
    // the scan script, so quality and progression must come after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(size_t(w) * size_t(c.input_components));
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < w; ++x) {
            const int q = (y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1);
            static const unsigned char rgb[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            unsigned char *p = &row[size_t(x) * size_t(c.input_components)];
            if (kind == Kind::Rgb) {
                p[0] = rgb[q][0];
                p[1] = rgb[q][1];
                p[2] = rgb[q][2];
            } else if (kind == Kind::Gray) {
                p[0] = (unsigned char)(q * 80);
            } else {
                // Adobe-style inverted CMYK: each value is 255 - ink, so the quadrant colours
                // come back as the RGB above with K at 255.
                p[0] = rgb[q][0];
                p[1] = rgb[q][1];
                p[2] = rgb[q][2];
                p[3] = 255;
            }
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // buf and size hold their final values only after jpeg_finish_compress; the bytes are copied
    // here before the buffer is freed.
    QByteArray out(reinterpret_cast<const char *>(buf), qsizetype(size));
    std::free(buf);
    return out;
}

QRgb at(const QImage &img, int x, int y)
{
    return img.pixel(x, y);
}

bool near(QRgb a, QRgb b, int tol = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= tol && std::abs(qGreen(a) - qGreen(b)) <= tol &&
           std::abs(qBlue(a) - qBlue(b)) <= tol;
}

// Offset of the frame header (SOF0 or SOF2) marker.
qsizetype findSof(const QByteArray &j)
{
    for (qsizetype i = 2; i + 1 < j.size(); ++i)
        if (uchar(j[i]) == 0xFF && (uchar(j[i + 1]) == 0xC0 || uchar(j[i + 1]) == 0xC2))
            return i;
    return -1;
}

// Rewrites the size in the frame header and leaves the scan data as it was, so the data must hold
// an SOF0 or SOF2 header. Two marker bytes, two length bytes and one precision byte come first,
// then height and width, each with the high byte first: 60000 is stored as EA 60. The argument is
// taken by value, so the caller's picture stays unchanged.
QByteArray withSize(QByteArray j, int w, int h)
{
    const qsizetype sof = findSof(j);
    j[sof + 5] = char(h >> 8);
    j[sof + 6] = char(h & 0xFF);
    j[sof + 7] = char(w >> 8);
    j[sof + 8] = char(w & 0xFF);
    return j;
}

// Every component sampled 1x1 (4:4:4); the scan data no longer matches, so only for checks
// that stop before decoding.
QByteArray fullSampling(QByteArray j)
{
    const qsizetype sof = findSof(j);
    // Byte 9 is the number of components, each described by three bytes from byte 10 on: id,
    // sampling factors, quantisation table. Hence the sampling bytes of a colour picture lie at
    // 11, 14 and 17, and 0x11 means one across and one down.
    for (int i = 0; i < uchar(j[sof + 9]); ++i)
        j[sof + 11 + 3 * i] = char(0x11);
    return j;
}

class JpegTest : public vl_test::GlobalsTest {};

TEST_F(JpegTest, OptionsGiveSizeFormatAndColours)
{
    struct Case {
        const char *name;
        Kind kind;
        bool progressive;
        TJpegOptions opt;
        int w, h;
        QImage::Format format;
    };
    auto o = [](TJpegScale s, TJpegPixelFormat f, bool g, TJpegPerformance p) {
        TJpegOptions r;
        r.Scale = s;
        r.PixelFormat = f;
        r.Grayscale = g;
        r.Performance = p;
        return r;
    };
    using S = TJpegScale;
    using F = TJpegPixelFormat;
    using P = TJpegPerformance;
    // Neither 61 nor 45 divides by 2, 4 or 8, so each scaled row shows rounding up: 61/4 = 15.25
    // gives 16 and 45/8 = 5.6 gives 6. Grey output stays Grayscale8 even when 8-bit colour is
    // asked for.
    const std::vector<Case> cases = {
        {"full", Kind::Rgb, false, o(S::jsFullSize, F::jf24Bit, false, P::jpBestQuality), 61, 45, QImage::Format_RGB888},
        {"half rounds up", Kind::Rgb, false, o(S::jsHalf, F::jf24Bit, false, P::jpBestQuality), 31, 23, QImage::Format_RGB888},
        {"quarter fast", Kind::Rgb, false, o(S::jsQuarter, F::jf24Bit, false, P::jpBestSpeed), 16, 12, QImage::Format_RGB888},
        {"eighth", Kind::Rgb, false, o(S::jsEighth, F::jf24Bit, false, P::jpBestQuality), 8, 6, QImage::Format_RGB888},
        {"grey", Kind::Rgb, false, o(S::jsFullSize, F::jf24Bit, true, P::jpBestQuality), 61, 45, QImage::Format_Grayscale8},
        {"8-bit quality", Kind::Rgb, false, o(S::jsFullSize, F::jf8Bit, false, P::jpBestQuality), 61, 45, QImage::Format_Indexed8},
        {"8-bit fast", Kind::Rgb, false, o(S::jsHalf, F::jf8Bit, false, P::jpBestSpeed), 31, 23, QImage::Format_Indexed8},
        {"8-bit grey stays grey", Kind::Rgb, false, o(S::jsFullSize, F::jf8Bit, true, P::jpBestQuality), 61, 45, QImage::Format_Grayscale8},
        {"progressive eighth", Kind::Rgb, true, o(S::jsEighth, F::jf24Bit, false, P::jpBestSpeed), 8, 6, QImage::Format_RGB888},
        {"grey source", Kind::Gray, false, o(S::jsFullSize, F::jf24Bit, false, P::jpBestQuality), 61, 45, QImage::Format_Grayscale8},
        {"cmyk", Kind::Cmyk, false, o(S::jsFullSize, F::jf24Bit, false, P::jpBestQuality), 61, 45, QImage::Format_RGB888},
        {"cmyk grey", Kind::Cmyk, false, o(S::jsHalf, F::jf24Bit, true, P::jpBestQuality), 31, 23, QImage::Format_Grayscale8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TJpegResult r = DecodeJpeg(makeJpeg(61, 45, c.kind, c.progressive), c.opt);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.error.isEmpty());
        EXPECT_EQ(r.sourceWidth, 61);
        EXPECT_EQ(r.sourceHeight, 45);
        EXPECT_EQ(r.image.width(), c.w);
        EXPECT_EQ(r.image.height(), c.h);
        EXPECT_EQ(r.image.format(), c.format);
        if (c.format == QImage::Format_Indexed8) {
            EXPECT_GT(r.image.colorCount(), 0);
            EXPECT_LE(r.image.colorCount(), 256);
        }
        // Quadrant centres: red, green, blue, white (grey pictures: their luminance).
        const int qx[2] = {c.w / 4, 3 * c.w / 4}, qy[2] = {c.h / 4, 3 * c.h / 4};
        const QRgb want[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
        for (int q = 0; q < 4; ++q) {
            // q % 2 picks the column and q / 2 the row, in the order used by makeJpeg. Sampling at
            // the quadrant centres keeps clear of the edges, where scaling and compression mix
            // neighbouring colours; at 8 x 6 the points are x = 2 and 6, y = 1 and 4.
            const QRgb got = at(r.image, qx[q % 2], qy[q / 2]);
            QRgb expect = want[q];
            if (c.kind == Kind::Gray)
                expect = qRgb(q * 80, q * 80, q * 80);
            else if (c.format == QImage::Format_Grayscale8)
                expect = qRgb(qGray(expect), qGray(expect), qGray(expect));
            // A palette picture gets a wider tolerance because its colours are rounded to palette
            // entries on top of the compression loss.
            EXPECT_TRUE(near(got, expect, c.format == QImage::Format_Indexed8 ? 60 : 40))
                << "quadrant " << q << " got " << std::hex << got << " want " << expect;
        }
    }
}

TEST_F(JpegTest, PackedOptions)
{
    // The options are packed one per byte: the top byte holds the scale, here 3 for 1/8, and the
    // byte worth 256 holds the greyscale flag. The two bytes left at 0 give 24-bit colour and best
    // quality.
    const TJpegOptions eighthGrey = TJpegOptions::FromPacked(3 * 16777216 + 1 * 256);
    EXPECT_EQ(eighthGrey.Scale, TJpegScale::jsEighth);
    EXPECT_TRUE(eighthGrey.Grayscale);
    EXPECT_EQ(eighthGrey.PixelFormat, TJpegPixelFormat::jf24Bit);
    EXPECT_EQ(eighthGrey.Performance, TJpegPerformance::jpBestQuality);

    const TJpegOptions all = TJpegOptions::FromPacked(0x02010101);
    EXPECT_EQ(all.Packed(), 0x02010101);
    EXPECT_EQ(all.PixelFormat, TJpegPixelFormat::jf8Bit);
    EXPECT_EQ(all.Performance, TJpegPerformance::jpBestSpeed);

    // Unknown byte values fall back to the defaults instead of giving odd scales.
    EXPECT_EQ(TJpegOptions::FromPacked(int32_t(0xFF090907)), TJpegOptions{});

    const TJpegResult r = DecodeJpeg(makeJpeg(64, 48), eighthGrey);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.image.size(), QSize(8, 6));
    EXPECT_EQ(r.image.format(), QImage::Format_Grayscale8);
}

TEST_F(JpegTest, DamagedInputGivesErrorNotCrash)
{
    const QByteArray good = makeJpeg(40, 30);
    const QByteArray prog = makeJpeg(40, 30, Kind::Rgb, true);
    QByteArray flipped = good;
    for (qsizetype i = findSof(good); i < good.size() - 2; i += 7)
        flipped[i] = char(~uchar(flipped[i]));
    QByteArray noSof = good;
    noSof[findSof(good) + 1] = char(0xCF); // an arithmetic-coded lossless frame type
    // The cuts fall at different stages: before the frame header, inside it, in the scan and just
    // before the end marker. Even the last of these counts as an error, though only the two marker
    // bytes are gone.
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"two bytes", good.left(2)},
        {"garbage", QByteArray(500, 'x')},
        {"PNG signature", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\0')},
        {"header only", good.left(findSof(good) + 4)},
        {"half of the scan", good.left(good.size() / 2)},
        {"missing end", good.left(good.size() - 2)},
        {"progressive cut", prog.left(prog.size() * 2 / 3)},
        {"zero width", withSize(good, 0, 30)},
        {"odd frame type", noSof},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        for (bool fast : {false, true}) {
            TJpegOptions opt;
            opt.Performance = fast ? TJpegPerformance::jpBestSpeed : TJpegPerformance::jpBestQuality;
            opt.PixelFormat = fast ? TJpegPixelFormat::jf8Bit : TJpegPixelFormat::jf24Bit;
            const TJpegResult r = DecodeJpeg(bytes, opt);
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.image.isNull());
            EXPECT_FALSE(r.error.isEmpty());
        }
    }
    // Damage inside the entropy data is repaired by libjpeg: a picture, never a crash.
    const TJpegResult r = DecodeJpeg(flipped);
    // Both outcomes are accepted; what must not happen is a picture of another size or a failure
    // without a message.
    if (r.ok)
        EXPECT_EQ(r.image.size(), QSize(40, 30));
    else
        EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(JpegTest, HugeDeclaredSizeIsRefusedBeforeAllocating)
{
    // A small picture whose header claims 60000 x 60000 pixels.
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QByteArray huge = withSize(makeJpeg(16, 16, Kind::Rgb, progressive), 60000, 60000);
        const TJpegResult full = DecodeJpeg(huge);
        EXPECT_FALSE(full.ok);
        EXPECT_TRUE(full.error.contains("too large"));
        EXPECT_EQ(full.sourceWidth, 60000);

        // At 1/8 the output fits, but the data ends long before the picture does.
        TJpegOptions eighth;
        // 1/8 of 60000 is 7500, so the output has 56.25 million pixels instead of 3600 million.
        eighth.Scale = TJpegScale::jsEighth;
        const TJpegResult r = DecodeJpeg(huge, eighth);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.image.isNull());
    }
    TJpegOptions small;
    // The limit itself is allowed: 10 x 10 is exactly 100 pixels and passes, 11 x 10 is 110 and
    // doesn't.
    small.MaxPixels = 100;
    EXPECT_FALSE(DecodeJpeg(makeJpeg(11, 10), small).ok);
    EXPECT_TRUE(DecodeJpeg(makeJpeg(10, 10), small).ok);
}

// A progressive grayscale header claiming 10004 x 26644 pixels with no scan data: refused before
// libjpeg takes its 534 MB of coefficient arrays, whatever the scale.
TEST_F(JpegTest, HeaderWithoutScansClaimingAHugePictureIsRefused)
{
    // In the frame header the height comes before the width: 6814 is 26644 and 2714 is 10004. One
    // component with sampling 11 makes it greyscale.
    const QByteArray kuva = QByteArray::fromHex("FFD8"                               // SOI
                                                "FFC2000B08" "6814" "2714" "01" "011100" // SOF2 gray
                                                "FFDA0008" "01" "0100" "000000"      // SOS, DC scan
                                                "FFD9");                             // EOI
    // fromHex skips characters that aren't hex digits, so a slip in the string would otherwise go
    // unnoticed; the length gives it away.
    ASSERT_EQ(kuva.size(), 27);
    // At 1/8 the output would be a mere 1251 x 3331 pixels, but a progressive decode keeps the
    // coefficients of the whole picture at full size, two bytes each, so a smaller scale doesn't
    // lower that need.
    for (TJpegScale scale : {TJpegScale::jsFullSize, TJpegScale::jsHalf, TJpegScale::jsEighth}) {
        SCOPED_TRACE(int(scale));
        TJpegOptions o;
        o.Scale = scale;
        const TJpegResult r = DecodeJpeg(kuva, o);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.sourceWidth, 10004);
        EXPECT_EQ(r.sourceHeight, 26644);
        EXPECT_TRUE(r.error.contains("too")) << r.error.toStdString(); // ours, not libjpeg's
        TJpegPicture p;
        p.SetOptions(o);
        EXPECT_FALSE(p.LoadFromBytes(kuva));
        EXPECT_TRUE(p.Empty());
    }
}

// The memory budget covers libjpeg's whole-picture arrays as well as the picture buffer; aerial
// photos of 10000 x 10000 pixels still pass. Headers are padded so that their data length is
// plausible; loading checks without decoding.
TEST_F(JpegTest, MemoryBudgetRefusesHugeDecodesAndKeepsAerialPhotoSizes)
{
    // 400 << 20 is 419430400 bytes, so at three bytes per pixel the cap can be at most 139810133
    // pixels. The row with 12000 x 12000, which is 144 million, is therefore over it whatever its
    // exact value.
    EXPECT_LE(kJpegMaxPixels * 3, int64_t(400) << 20); // the largest colour buffer
    auto otsake = [](int w, int h, bool progressive, bool taysi) {
        QByteArray j = withSize(makeJpeg(16, 16, Kind::Rgb, progressive), w, h);
        if (taysi)
            j = fullSampling(j);
        // One filler byte per 400 pixels, so 10000 x 10000 gets 250000 bytes. They may follow the
        // end marker, because loading reads only the header.
        return j + QByteArray(int64_t(w) * h / 400, '\0');
    };
    // libjpeg holds a progressive picture as coefficients of two bytes per sample. At 4:4:4 that
    // is 6 bytes per pixel, or 600 million for 10000 x 10000, plus 300 million for the 24-bit
    // picture; at 4:2:0 there are half as many coefficients. A baseline picture in one scan needs
    // no such arrays, which is why 20000 x 20000 at 1/8 passes only in baseline form.
    struct Tapaus {
        const char *nimi;
        int w, h;
        bool progressive, taysi;
        TJpegScale scale;
        bool ok;
        TJpegPixelFormat muoto = TJpegPixelFormat::jf24Bit;
    } tapaukset[] = {
        {"aerial 4:2:0", 10000, 10000, false, false, TJpegScale::jsFullSize, true},
        {"aerial progressive 4:2:0", 10000, 10000, true, false, TJpegScale::jsFullSize, true},
        {"aerial progressive 4:4:4", 10000, 10000, true, true, TJpegScale::jsFullSize, true},
        {"over the pixel cap", 12000, 12000, false, false, TJpegScale::jsFullSize, false},
        {"under the cap, arrays over the budget", 11500, 11500, true, true, TJpegScale::jsFullSize, false},
        {"small output, arrays over the budget", 20000, 20000, true, false, TJpegScale::jsEighth, false},
        {"small output, one scan", 20000, 20000, false, false, TJpegScale::jsEighth, true},
        // 8-bit colour at best quality keeps the colour picture for its second pass.
        {"aerial 8-bit", 10000, 10000, false, false, TJpegScale::jsFullSize, true, TJpegPixelFormat::jf8Bit},
        {"progressive 4:4:4 24-bit", 10400, 10400, true, true, TJpegScale::jsFullSize, true},
        {"progressive 4:4:4 8-bit, arrays and second pass over the budget", 10400, 10400, true, true,
         TJpegScale::jsFullSize, false, TJpegPixelFormat::jf8Bit},
    };
    for (const Tapaus &t : tapaukset) {
        TJpegPicture p;
        TJpegOptions o;
        o.Scale = t.scale;
        o.PixelFormat = t.muoto;
        p.SetOptions(o);
        EXPECT_EQ(p.LoadFromBytes(otsake(t.w, t.h, t.progressive, t.taysi)), t.ok) << t.nimi;
        // Ties the message to the outcome: a refusal for another reason fails the test, and so
        // does such a message after a successful load.
        EXPECT_EQ(p.LastError().contains("too large"), !t.ok) << t.nimi;
    }
}

TEST_F(JpegTest, ProgressRunsFromStartToEnd)
{
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        std::vector<std::pair<TJpegProgressStage, int>> calls;
        const TJpegResult r = DecodeJpeg(makeJpeg(64, 256, Kind::Rgb, progressive), {},
                                         [&](TJpegProgressStage s, int p) { calls.emplace_back(s, p); });
        ASSERT_TRUE(r.ok);
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls.front(), std::make_pair(TJpegProgressStage::psStarting, 0));
        EXPECT_EQ(calls.back(), std::make_pair(TJpegProgressStage::psEnding, 100));
        int last = 0;
        // Leaves out the first and last call. The percentage must rise with each report, so a
        // repeated value fails as well as a falling one, and it must reach 100 before the end is
        // reported.
        for (size_t i = 1; i + 1 < calls.size(); ++i) {
            EXPECT_EQ(calls[i].first, TJpegProgressStage::psRunning);
            EXPECT_GT(calls[i].second, last);
            last = calls[i].second;
        }
        EXPECT_EQ(last, 100);
    }
    // A failed decode still ends the progress.
    std::vector<TJpegProgressStage> stages;
    const QByteArray j = makeJpeg(64, 256);
    // Only the stages are kept, because how far a broken decode gets isn't fixed.
    EXPECT_FALSE(DecodeJpeg(j.left(j.size() / 2), {}, [&](TJpegProgressStage s, int) { stages.push_back(s); }).ok);
    ASSERT_GE(stages.size(), 2u);
    EXPECT_EQ(stages.front(), TJpegProgressStage::psStarting);
    EXPECT_EQ(stages.back(), TJpegProgressStage::psEnding);
}

TEST_F(JpegTest, FilesAndPictureObject)
{
    const QString dir = vl_test::tempDir();
    const QString path = dir + "/kuva.jpg";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(makeJpeg(80, 40));
    }
    const TJpegResult r = DecodeJpegFile(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.image.size(), QSize(80, 40));
    EXPECT_FALSE(DecodeJpegFile(dir + "/puuttuu.jpg").ok);

    int w = 0, h = 0;
    EXPECT_TRUE(ReadJpegSize(makeJpeg(33, 22), w, h));
    EXPECT_EQ(QSize(w, h), QSize(33, 22));
    EXPECT_FALSE(ReadJpegSize("poistahakemisto", w, h));

    TJpegPicture pic;
    // Counts the progress calls to show when decoding takes place, since a decode reports progress
    // and a header read doesn't.
    int progressCalls = 0;
    pic.SetOnProgress([&](TJpegProgressStage, int) { ++progressCalls; });
    ASSERT_TRUE(pic.LoadFromFile(path));
    EXPECT_EQ(pic.SourceWidth(), 80);
    EXPECT_EQ(progressCalls, 0); // loading reads the header only
    // The first question about the picture's size starts the decode; the next one uses its result.
    EXPECT_EQ(pic.Width(), 80);
    EXPECT_GT(progressCalls, 0);
    const int afterFirst = progressCalls;
    EXPECT_EQ(pic.Height(), 40);
    EXPECT_EQ(progressCalls, afterFirst); // decoded once
    // Changed options must take effect on a picture that is already decoded: 80 x 40 at a quarter
    // is 20 x 10.
    pic.SetScale(TJpegScale::jsQuarter);
    pic.SetGrayscale(true);
    EXPECT_EQ(pic.Image().size(), QSize(20, 10));
    EXPECT_EQ(pic.Image().format(), QImage::Format_Grayscale8);

    // A file that is not a JPEG (the tile folder's marker file) leaves the picture empty.
    const QString marker = dir + "/poistahakemisto";
    {
        QFile f(marker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // pic still holds the earlier picture here, so this also shows that a failed load clears it.
    EXPECT_FALSE(pic.LoadFromFile(marker));
    EXPECT_TRUE(pic.Empty());
    EXPECT_TRUE(pic.Image().isNull());
    EXPECT_FALSE(pic.LastError().isEmpty());
    // A truncated picture has a readable header but decodes to nothing.
    const QByteArray big = makeJpeg(200, 200);
    // Loading succeeds because the header is whole; the cut shows only when Image decodes, so
    // LastError is checked after that call.
    ASSERT_TRUE(pic.LoadFromBytes(big.left(big.size() * 3 / 4)));
    EXPECT_EQ(pic.SourceWidth(), 200);
    EXPECT_TRUE(pic.Image().isNull());
    EXPECT_FALSE(pic.LastError().isEmpty());
}

} // namespace
