#pragma once
// JPEG decoding over libjpeg with the picture options of a layer: scale, grayscale,
// 8-bit (quantised) colour and fast decoding. Damaged input gives an error, never a crash.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace vl {

enum class TJpegScale : uint8_t { jsFullSize = 0, jsHalf = 1, jsQuarter = 2, jsEighth = 3 };
enum class TJpegPixelFormat : uint8_t { jf24Bit = 0, jf8Bit = 1 };
enum class TJpegPerformance : uint8_t { jpBestQuality = 0, jpBestSpeed = 1 };
enum class TJpegProgressStage { psStarting, psRunning, psEnding };

// Largest decoded picture, in pixels: 2^27, e.g. 11585 x 11585 (a 10000 x 10000 aerial photo
// fits; as 24-bit colour at most 384 MiB).
constexpr int64_t kJpegMaxPixels = int64_t(1) << 27;
// Memory one decode may take: the picture buffer plus libjpeg's own allocations (whole-picture
// coefficient arrays of progressive pictures among them). A 10000 x 10000 colour picture, also
// progressive, stays within it; a picture that would need more is refused before decoding.
constexpr int64_t kJpegMemoryBudget = int64_t(1) << 30;

struct TJpegOptions {
    TJpegScale Scale = TJpegScale::jsFullSize;
    TJpegPixelFormat PixelFormat = TJpegPixelFormat::jf24Bit;
    bool Grayscale = false;
    TJpegPerformance Performance = TJpegPerformance::jpBestQuality;
    // Largest decoded picture accepted, in pixels; bigger pictures are refused before
    // any pixel memory is taken.
    int64_t MaxPixels = kJpegMaxPixels;

    // A layer's packed options: scale in bits 24..31, pixel format 16..23, grayscale 8..15,
    // performance 0..7. Values out of range fall back to the default of that option.
    static TJpegOptions FromPacked(int32_t packed);
    int32_t Packed() const;

    bool operator==(const TJpegOptions &) const = default;
};

// percent is 0..100; called with psStarting once, psRunning whenever the percentage
// changes, and psEnding once at the end (also after an error).
using TJpegProgress = std::function<void(TJpegProgressStage stage, int percent)>;

struct TJpegResult {
    bool ok = false;
    QImage image;  // RGB888, Grayscale8, or Indexed8 for 8-bit colour; null on error
    QString error; // libjpeg's message or ours; empty when ok
    int sourceWidth = 0, sourceHeight = 0;
};

TJpegResult DecodeJpeg(const QByteArray &data, const TJpegOptions &options = {},
                       const TJpegProgress &progress = {});
TJpegResult DecodeJpegFile(const QString &path, const TJpegOptions &options = {},
                           const TJpegProgress &progress = {});

// Reads only the header: the stored picture size. False for anything that is not a readable
// JPEG header.
bool ReadJpegSize(const QByteArray &data, int &width, int &height);

// A JPEG picture as a layer keeps it: the compressed bytes, the decode options and the
// decoded image, decoded again when the options change.
class TJpegPicture {
public:
    // False (and empty) for data that is no JPEG or whose picture could not be decoded with
    // the current options within the size cap and the memory budget.
    bool LoadFromFile(const QString &path);
    bool LoadFromBytes(const QByteArray &data);
    void Clear();

    bool Empty() const { return FData.isEmpty(); }
    const QByteArray &Data() const { return FData; }

    const TJpegOptions &Options() const { return FOptions; }
    void SetOptions(const TJpegOptions &options);
    void SetScale(TJpegScale s);
    void SetPixelFormat(TJpegPixelFormat f);
    void SetGrayscale(bool g);
    void SetPerformance(TJpegPerformance p);

    void SetOnProgress(TJpegProgress progress) { FProgress = std::move(progress); }

    // The decoded picture (decoding now if needed); null when empty or damaged.
    const QImage &Image();
    int Width();
    int Height();
    // Size of the stored picture, without decoding; 0 when empty or unreadable.
    int SourceWidth() const { return FSourceWidth; }
    int SourceHeight() const { return FSourceHeight; }
    QString LastError() const { return FError; }

private:
    void invalidate();

    QByteArray FData;
    TJpegOptions FOptions;
    TJpegProgress FProgress;
    QImage FImage;
    QString FError;
    bool FDecoded = false;
    int FSourceWidth = 0, FSourceHeight = 0;
};

} // namespace vl
