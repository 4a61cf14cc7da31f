/*
 * Turns JPEG bytes into a QImage through libjpeg, and keeps a picture that is decoded when first
 * asked for. The free functions all go through decode, which sets up a DecodeState with the error
 * and progress hooks, calls runDecode and then releases libjpeg's memory and settles the result. A
 * libjpeg error leaves through longjmp and comes out at the setjmp in runDecode, so cleanup
 * belongs in decode. TJpegPicture checks the header and the size limits on loading, stores the
 * compressed bytes, and decodes in Image, whose result is held until the options or the data
 * change.
 */
#include "platform/vl_jpeg.h"

#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

namespace vl {

namespace {

constexpr qint64 kMaxFileBytes = qint64(1) << 30;

// libjpeg's row buffers, tables and the quantiser's histogram, beyond the coefficient arrays.
constexpr int64_t kLibjpegOverhead = int64_t(8) << 20;

// Bytes libjpeg keeps for whole-picture coefficient arrays: every block of every component
// when the picture comes in more than one scan (progressive, or components in separate scans).
int64_t coefficientBytes(const jpeg_decompress_struct &cinfo)
{
    // A sequential picture with all its components in one scan is decoded as it is read and needs
    // no such arrays.
    if (!cinfo.progressive_mode && cinfo.comps_in_scan >= cinfo.num_components)
        return 0;
    int64_t bytes = 0;
    for (int i = 0; i < cinfo.num_components; ++i) {
        const jpeg_component_info &c = cinfo.comp_info[i];
        const int64_t h = std::max(1, c.h_samp_factor), v = std::max(1, c.v_samp_factor);
        // Rounded up to whole sampling groups: 5 blocks at factor 2 count as 6. With 128-byte
        // blocks, a 10000 x 10000 picture with chroma halved both ways takes 1250 x 1250 blocks
        // plus twice 625 x 625, or 300,000,000 bytes.
        const int64_t w = (int64_t(c.width_in_blocks) + h - 1) / h * h;
        const int64_t r = (int64_t(c.height_in_blocks) + v - 1) / v * v;
        bytes += w * r * int64_t(sizeof(JBLOCK));
    }
    return bytes;
}

// A Huffman-coded picture spends at least one bit on each block of its first scan, so data
// shorter than that cannot hold the picture its header claims (a header with no scans).
bool dataTooShort(const jpeg_decompress_struct &cinfo, qsizetype dataBytes)
{
    // Arithmetic coding can spend less than a bit on a block, so the bound does not hold for it.
    if (cinfo.arith_code || cinfo.num_components < 1)
        return false;
    const jpeg_component_info &c = cinfo.comp_info[0];
    const int64_t blocks = int64_t(c.width_in_blocks) * int64_t(c.height_in_blocks);
    // An 800 x 800 picture at full sampling has 100 x 100 = 10000 blocks in its first component
    // and so needs at least 1250 bytes.
    return blocks > int64_t(dataBytes) * 8;
}

// pub must stay the first member: libjpeg hands back a pointer to it, and the hooks cast that to
// the whole struct.
struct ErrorMgr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void vlJpegErrorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorMgr *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // libjpeg requires that its error hook never returns. The message is formatted before the
    // jump, while the error's code and parameters are at hand.
    std::longjmp(err->jump, 1);
}

// Data that ends or breaks off before the picture is complete is an error (libjpeg
// would fill the rest with grey); harmless warnings such as stray bytes before a
// marker are tolerated.
extern "C" void vlJpegEmitMessage(j_common_ptr cinfo, int msg_level)
{
    // Levels from 0 up are trace messages; -1 marks a warning about damaged data.
    if (msg_level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
        // Jumps out, so the picture fails with the text of this warning as its error.
        vlJpegErrorExit(cinfo);
        break;
    default:
        break;
    }
    cinfo->err->num_warnings++;
}

// Replaces libjpeg's default, which prints to stderr.
extern "C" void vlJpegOutputMessage(j_common_ptr) {}

// Here too pub comes first, for the cast in vlJpegProgress. last is the highest percentage
// reported so far.
struct ProgressMgr {
    jpeg_progress_mgr pub;
    const TJpegProgress *callback = nullptr;
    int last = 0;
};

extern "C" void vlJpegProgress(j_common_ptr cinfo)
{
    auto *p = reinterpret_cast<ProgressMgr *>(cinfo->progress);
    const int passes = std::max(1, p->pub.total_passes);
    double fraction = double(std::clamp(p->pub.completed_passes, 0, passes));
    // Adds the part done of the current pass; the test avoids a division by zero. With 1 of 2
    // passes done and the second at 50 of 200 rows, fraction is 1.25 and the percentage 62.
    if (p->pub.pass_limit > 0)
        fraction += double(std::clamp(p->pub.pass_counter, 0L, p->pub.pass_limit)) / double(p->pub.pass_limit);
    const int percent = std::clamp(int(fraction * 100.0 / passes), 0, 100);
    // Reports only a rise, so the caller never sees a repeated or falling percentage, even if
    // libjpeg raises its number of passes on the way.
    if (percent > p->last) {
        p->last = percent;
        (*p->callback)(TJpegProgressStage::psRunning, percent);
    }
}

// Everything that changes after setjmp lives here, outside the frame that calls setjmp.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorMgr err;
    ProgressMgr progress;
    const QByteArray *data = nullptr;
    const TJpegOptions *options = nullptr;
    bool headerOnly = false;
    bool checkOnly = false; // stop after the size checks, before any decoding
    bool created = false;
    TJpegResult *result = nullptr;
    JSAMPROW row = nullptr; // scratch row for CMYK pictures
};

// Multiplies each channel's remaining light by that of black. Inverted values 200 and k 128 give
// 200 * 128 / 255 = 100; plain ink values 55 and 127 are first turned into the same pair.
void cmykToRgb(const uint8_t *cmyk, uint8_t *rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Inverted (Adobe) values: each channel is (255 - ink).
        rgb[0] = uint8_t(c * k / 255);
        rgb[1] = uint8_t(m * k / 255);
        rgb[2] = uint8_t(y * k / 255);
    }
}

void cmykToGray(const uint8_t *cmyk, uint8_t *gray, int width, bool inverted)
{
    uint8_t rgb[3];
    for (int x = 0; x < width; ++x, cmyk += 4) {
        cmykToRgb(cmyk, rgb, 1, inverted);
        // The weights add up to 1000 and the 500 rounds to nearest, so white stays 255.
        gray[x] = uint8_t((rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114 + 500) / 1000);
    }
}

// Returns false after a libjpeg error (message in state.err.message) or a refusal of ours
// (message already in the result).
bool runDecode(DecodeState &state)
{
    // Must come before the first libjpeg call, since an error in any of them jumps back here. On
    // that second return nothing local is used; what decode needs is in state.
    if (setjmp(state.err.jump))
        return false;

    jpeg_decompress_struct &cinfo = state.cinfo;
    const TJpegOptions &opt = *state.options;
    TJpegResult &res = *state.result;

    jpeg_create_decompress(&cinfo); // clears every field but err
    // Tells decode that there is something to destroy; an error while creating leaves it false.
    state.created = true;
    // Set after the create call, which would otherwise clear the pointer again.
    if (state.progress.callback)
        cinfo.progress = &state.progress.pub;
    cinfo.mem->max_memory_to_use = long(kJpegMemoryBudget);
    // libjpeg reads straight from these bytes, so the array must stay alive and unchanged until
    // the decoder is destroyed.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(state.data->constData()),
                 static_cast<unsigned long>(state.data->size()));
    // TRUE makes a stream that holds tables but no picture an error.
    jpeg_read_header(&cinfo, TRUE);
    // Stored before the limits are applied, so a picture refused later still reports its stored
    // size.
    res.sourceWidth = int(cinfo.image_width);
    res.sourceHeight = int(cinfo.image_height);
    if (state.headerOnly)
        return true;

    // libjpeg turns YCCK into CMYK but neither of them into RGB, so both are asked for as CMYK and
    // converted row by row below.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const bool grayOut = opt.Grayscale || cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // The 8-bit option affects colour pictures alone: gray output has one byte per pixel already,
    // and CMYK comes out as RGB888.
    const bool quantise = opt.PixelFormat == TJpegPixelFormat::jf8Bit && !grayOut && !cmyk;
    const bool fast = opt.Performance == TJpegPerformance::jpBestSpeed;

    cinfo.scale_num = 1;
    // The enum value is the power of two: jsQuarter is 2, so the scale is 1/4. Values above 3 are
    // held at 1/8.
    cinfo.scale_denom = 1u << std::min<unsigned>(unsigned(opt.Scale), 3u);
    if (cmyk)
        cinfo.out_color_space = JCS_CMYK;
    else
        cinfo.out_color_space = grayOut ? JCS_GRAYSCALE : JCS_RGB;
    cinfo.dct_method = fast ? JDCT_IFAST : JDCT_ISLOW;
    cinfo.do_fancy_upsampling = fast ? FALSE : TRUE;
    cinfo.do_block_smoothing = fast ? FALSE : TRUE;
    if (quantise) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 256;
        // Best quality reads the picture once to choose its colours and again to map them; best
        // speed uses a fixed colour map in one pass.
        cinfo.two_pass_quantize = fast ? FALSE : TRUE;
        cinfo.dither_mode = fast ? JDITHER_ORDERED : JDITHER_FS;
    }

    // Works out the output size from the scale and colour space set above, before any pixel memory
    // is taken.
    jpeg_calc_output_dimensions(&cinfo);
    const int64_t pixels = int64_t(cinfo.output_width) * int64_t(cinfo.output_height);
    const int64_t bytesPerPixel = (grayOut || quantise) ? 1 : 3;
    // Rows are padded to 4 bytes as in QImage: 101 RGB pixels are 303 bytes and take 304.
    const int64_t imageBytes = (int64_t(cinfo.output_width) * bytesPerPixel + 3) / 4 * 4 * int64_t(cinfo.output_height);
    int64_t libjpegBytes = coefficientBytes(cinfo) + kLibjpegOverhead;
    if (quantise && cinfo.two_pass_quantize) // the colour picture kept for the second pass
        libjpegBytes += int64_t(cinfo.output_width) * cinfo.out_color_components * int64_t(cinfo.output_height);
    // For the 10000 x 10000 example in progressive form, the image takes 300,000,000 bytes, the
    // coefficients as much and the overhead 8,388,608. The total of 608,388,608 is within the
    // budget of 1,073,741,824.
    if (pixels <= 0 || pixels > opt.MaxPixels || imageBytes + libjpegBytes > kJpegMemoryBudget) {
        res.error = QStringLiteral("JPEG picture too large (%1 x %2)").arg(cinfo.output_width).arg(cinfo.output_height);
        return false;
    }
    if (dataTooShort(cinfo, state.data->size())) {
        res.error = QStringLiteral("JPEG data too short for a %1 x %2 picture").arg(cinfo.image_width).arg(cinfo.image_height);
        return false;
    }
    // What libjpeg itself may take: the budget less the picture buffer (its whole-picture
    // arrays fail cleanly beyond it, as there is no backing store).
    cinfo.mem->max_memory_to_use = long(kJpegMemoryBudget - imageBytes);
    if (state.checkOnly)
        return true;

    // For multi-scan pictures and two-pass quantising, much of the work happens in this call,
    // before the first row is delivered.
    jpeg_start_decompress(&cinfo);
    const int width = int(cinfo.output_width);
    const int height = int(cinfo.output_height);
    QImage::Format format = QImage::Format_RGB888;
    if (grayOut)
        format = QImage::Format_Grayscale8;
    else if (quantise)
        format = QImage::Format_Indexed8;
    res.image = QImage(width, height, format);
    if (res.image.isNull()) {
        res.error = QStringLiteral("Not enough memory for the JPEG picture");
        return false;
    }
    // The colour map is final once decompression has started, also with two passes, so the table
    // can be set before the rows are filled with indexes.
    if (quantise) {
        QList<QRgb> table;
        const int colours = std::clamp(cinfo.actual_number_of_colors, 0, 256);
        table.reserve(colours);
        for (int i = 0; i < colours; ++i)
            table.append(qRgb(cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]));
        res.image.setColorTable(table);
    }
    if (cmyk) {
        // Taken from libjpeg's image pool, so it is freed with the decoder and does not leak when
        // an error jumps past the rest of the function.
        state.row = static_cast<JSAMPROW>(
            (*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, size_t(width) * 4));
    }

    while (cinfo.output_scanline < cinfo.output_height) {
        // Read before the call below, which advances output_scanline.
        const int y = int(cinfo.output_scanline);
        uint8_t *dest = res.image.scanLine(y);
        // Gray, RGB and indexed rows go straight into the image; CMYK needs 4 bytes per pixel and
        // would overrun an image row, so it goes through the scratch row.
        JSAMPROW rows[1] = {cmyk ? state.row : dest};
        // If the loop stops early, jpeg_finish_decompress raises an error for the missing rows, so
        // a partial picture is not returned as good.
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
            break;
        if (cmyk) {
            // The Adobe marker is taken as the sign that the ink values are stored inverted.
            if (grayOut)
                cmykToGray(state.row, dest, width, cinfo.saw_Adobe_marker);
            else
                cmykToRgb(state.row, dest, width, cinfo.saw_Adobe_marker);
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

// Runs one decode at one of three depths: headerOnly stops after the stored size, checkOnly after
// the limits, and neither gives the picture. Once past the empty-data test, a caller with a
// progress function gets psStarting and psEnding as a pair, whether or not the decode succeeds.
TJpegResult decode(const QByteArray &data, const TJpegOptions &options, const TJpegProgress &progress,
                   bool headerOnly, bool checkOnly = false)
{
    TJpegResult result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("Empty JPEG data");
        return result;
    }
    if (progress && !headerOnly)
        progress(TJpegProgressStage::psStarting, 0);

    // Large (libjpeg structs and jmp_buf); kept off the setjmp frame.
    auto state = std::make_unique<DecodeState>();
    std::memset(&state->cinfo, 0, sizeof(state->cinfo));
    state->data = &data;
    state->options = &options;
    state->headerOnly = headerOnly;
    state->checkOnly = checkOnly;
    state->result = &result;
    state->err.message[0] = 0;
    // Fills in the whole table of handlers, so our own must be set after it.
    state->cinfo.err = jpeg_std_error(&state->err.pub);
    state->err.pub.error_exit = vlJpegErrorExit;
    state->err.pub.emit_message = vlJpegEmitMessage;
    state->err.pub.output_message = vlJpegOutputMessage;
    if (progress && !headerOnly) {
        state->progress.pub.progress_monitor = vlJpegProgress;
        state->progress.callback = &progress;
    }

    const bool ok = runDecode(*state);
    // The one place where libjpeg's memory is released, reached after success, refusal and a jump
    // alike.
    if (state->created)
        jpeg_destroy_decompress(&state->cinfo);
    if (ok) {
        result.ok = true;
    } else {
        // Drops a picture that may be filled only in part. A refusal has already set its error,
        // which takes precedence over libjpeg's message.
        result.image = QImage();
        if (result.error.isEmpty())
            result.error = state->err.message[0] ? QString::fromLatin1(state->err.message)
                                                 : QStringLiteral("Damaged JPEG data");
    }
    if (progress && !headerOnly) {
        // Tops the progress up to 100 when libjpeg's last report fell short; after a failure
        // psEnding carries the last percentage reached.
        if (ok && state->progress.last < 100)
            progress(TJpegProgressStage::psRunning, 100);
        progress(TJpegProgressStage::psEnding, ok ? 100 : state->progress.last);
    }
    return result;
}

} // namespace

// Splits the value into four bytes: 0x02000101 gives jsQuarter, jf24Bit, grayscale on and
// jpBestSpeed. It works on the unsigned value so that a high top byte shifts down without its
// sign.
TJpegOptions TJpegOptions::FromPacked(int32_t packed)
{
    const uint32_t u = uint32_t(packed);
    TJpegOptions o;
    const uint32_t scale = (u >> 24) & 0xFF, format = (u >> 16) & 0xFF, gray = (u >> 8) & 0xFF, perf = u & 0xFF;
    if (scale <= 3)
        o.Scale = TJpegScale(scale);
    if (format <= 1)
        o.PixelFormat = TJpegPixelFormat(format);
    // Exactly 1 means on; any other byte, 255 included, means off.
    o.Grayscale = gray == 1;
    if (perf <= 1)
        o.Performance = TJpegPerformance(perf);
    return o;
}

// The reverse of FromPacked for the four layer options. MaxPixels has no place in the value, so it
// returns to its default after a round trip.
int32_t TJpegOptions::Packed() const
{
    return int32_t((uint32_t(Scale) << 24) | (uint32_t(PixelFormat) << 16) | (uint32_t(Grayscale ? 1 : 0) << 8) |
                   uint32_t(Performance));
}

TJpegResult DecodeJpeg(const QByteArray &data, const TJpegOptions &options, const TJpegProgress &progress)
{
    return decode(data, options, progress, false);
}

TJpegResult DecodeJpegFile(const QString &path, const TJpegOptions &options, const TJpegProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TJpegResult r;
        r.error = QStringLiteral("Cannot read %1").arg(path);
        return r;
    }
    // Checked before readAll, so an oversized file is never brought into memory.
    if (file.size() > kMaxFileBytes) {
        TJpegResult r;
        r.error = QStringLiteral("JPEG file too large: %1").arg(path);
        return r;
    }
    return decode(file.readAll(), options, progress, false);
}

bool ReadJpegSize(const QByteArray &data, int &width, int &height)
{
    // Stops before the size limits, so it also reports sizes that DecodeJpeg would refuse.
    const TJpegResult r = decode(data, TJpegOptions{}, {}, true);
    width = r.ok ? r.sourceWidth : 0;
    height = r.ok ? r.sourceHeight : 0;
    return r.ok;
}

// ---- TJpegPicture ----

bool TJpegPicture::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        // Clear also empties FError, so the message has to be set after it. The picture held
        // before is gone even when the new file cannot be opened.
        Clear();
        FError = QStringLiteral("Cannot read %1").arg(path);
        return false;
    }
    return LoadFromBytes(file.readAll());
}

bool TJpegPicture::LoadFromBytes(const QByteArray &data)
{
    Clear();
    // The header, and whether the picture it claims can be decoded with these options.
    const TJpegResult header = decode(data, FOptions, {}, false, true);
    if (!header.ok) {
        FError = header.error;
        return false;
    }
    FData = data;
    FSourceWidth = header.sourceWidth;
    FSourceHeight = header.sourceHeight;
    return true;
}

// Options and the progress callback stay, and apply to the next picture loaded.
void TJpegPicture::Clear()
{
    FData.clear();
    FSourceWidth = FSourceHeight = 0;
    FError.clear();
    invalidate();
}

void TJpegPicture::invalidate()
{
    // The compressed bytes remain, so the next call of Image can decode them again.
    FImage = QImage();
    FDecoded = false;
}

void TJpegPicture::SetOptions(const TJpegOptions &options)
{
    if (options == FOptions)
        return;
    // The new options are not checked against the limits here. If the picture no longer fits, for
    // instance at a larger scale, Image gives a null picture and LastError the reason.
    FOptions = options;
    invalidate();
}

namespace {

// Sets one field of the picture's options, through SetOptions.
template <class T>
void setOption(TJpegPicture &picture, T TJpegOptions::*field, T value)
{
    // Works on a copy, so the other options keep their values and SetOptions can see whether
    // anything changed.
    TJpegOptions o = picture.Options();
    o.*field = value;
    picture.SetOptions(o);
}

} // namespace

void TJpegPicture::SetScale(TJpegScale s) { setOption(*this, &TJpegOptions::Scale, s); }

void TJpegPicture::SetPixelFormat(TJpegPixelFormat f) { setOption(*this, &TJpegOptions::PixelFormat, f); }

void TJpegPicture::SetGrayscale(bool g) { setOption(*this, &TJpegOptions::Grayscale, g); }

void TJpegPicture::SetPerformance(TJpegPerformance p) { setOption(*this, &TJpegOptions::Performance, p); }

const QImage &TJpegPicture::Image()
{
    if (!FDecoded) {
        // Set before decoding, so damaged data is tried once and not on every call. A call of
        // Image from the progress callback likewise returns the still empty image instead of
        // starting a second decode.
        FDecoded = true;
        if (!FData.isEmpty()) {
            TJpegResult r = DecodeJpeg(FData, FOptions, FProgress);
            FImage = r.image;
            // Empty after a success, which also clears the message of an earlier failure.
            FError = r.error;
        }
    }
    return FImage;
}

int TJpegPicture::Width()
{
    // May run a whole decode, and gives the width after scaling; SourceWidth gives the stored one
    // at no cost.
    return Image().width();
}

int TJpegPicture::Height()
{
    return Image().height();
}

} // namespace vl
