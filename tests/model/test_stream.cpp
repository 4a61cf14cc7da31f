// Component streams: the byte format of values and objects, the extended codec, errors and the
// payload guard.
#include "model/vl_extended.h"
#include "model/vl_alustus.h"
#include "model/vl_stream.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Checks the component stream format from both ends: small stored classes are written and compared
// with hex bytes worked out by hand, and hand-made or damaged bytes are read to see which value or
// error comes out. Header, Point and Figure stand in for a layer file's objects, and the fixture
// registers factories for Point and Figure so that the reader can create children by class name.
// The helpers at the top build either a full root object or bare values without object framing.
// The codec tests at the end work on ten-byte floats and need no registry. Several tests preset an
// error kind of WriteFailed to mean that no error was seen.
QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

// ---- small stored classes shaped like a layer file's header, a figure and a point part

struct Header : TStreamable {
    int32_t version = 0, kind = 1, ver2 = 2, flags = 0;
    QString name = QStringLiteral("Pellot");
    long double date = 45000.0L, spare = 0;
    QString StreamClassName() const override { return QStringLiteral("TTasoTiedostoData"); }
    QString PayloadName() const override { return QStringLiteral("TASOTIEDOSTODATA"); }
    void WriteData(TStreamWriter &w) const override
    {
        // Nothing in the stream names these values, so ReadData must take them in this same order
        // and with the matching raw or typed call. A swapped pair of integers would still read
        // without an error, but into the wrong fields.
        w.WriteInteger(version);
        w.WriteRawText(name);
        for (int i = 0; i < 3; ++i)
            w.WriteRawText(QString());
        w.WriteInteger(kind);
        w.WriteInteger(ver2);
        w.WriteInteger(flags);
        w.WriteFloat(date);
        w.WriteFloat(spare);
    }
    void ReadData(TStreamReader &r) override
    {
        version = r.ReadInteger();
        name = r.ReadRawText();
        // The three empty texts are read and dropped. Leaving them out would make the next
        // ReadInteger take a zero length byte for a type tag.
        for (int i = 0; i < 3; ++i)
            r.ReadRawText();
        kind = r.ReadInteger();
        ver2 = r.ReadInteger();
        flags = r.ReadInteger();
        date = r.ReadFloat();
        spare = r.ReadFloat();
    }
};

struct Point : TStreamable {
    int32_t type = 1, colour = 0;
    long double X = 3400000, Y = 7000000, rot = 0, sx = 1, sy = 1;
    bool failRead = false;
    QString StreamClassName() const override { return QStringLiteral("TPointData"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_POINT"); }
    void WriteData(TStreamWriter &w) const override
    {
        // Two leading zeros belong to the payload and have no field here; ReadData skips them by
        // reading two integers before type.
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteInteger(type);
        w.WriteInteger(colour);
        for (long double v : {X, Y, rot, sx, sy})
            w.WriteFloat(v);
    }
    void ReadData(TStreamReader &r) override
    {
        r.ReadInteger();
        r.ReadInteger();
        type = r.ReadInteger();
        colour = r.ReadInteger();
        X = r.ReadFloat();
        Y = r.ReadFloat();
        rot = r.ReadFloat();
        sx = r.ReadFloat();
        sy = r.ReadFloat();
    }
};

// Owns its parts. The writer reaches them through ForEachStreamChild after the payload, and the
// reader hands each accepted child to AdoptChild, so parts keep the stream's order.
struct Figure : TStreamable {
    QString kind = QStringLiteral("PISTE");
    std::vector<std::unique_ptr<TStreamable>> parts;
    bool failRead = false;
    QString StreamClassName() const override { return QStringLiteral("TKuvio"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_KUVIO"); }
    void WriteData(TStreamWriter &w) const override
    {
        w.WriteText(kind);
        w.WriteText(QString());
    }
    void ReadData(TStreamReader &r) override
    {
        kind = r.ReadText();
        r.ReadText();
        // Thrown after both texts are consumed, so the bytes are good and the failure comes from
        // the object's own reading code. That is the case the payload guard has to handle.
        if (failRead)
            throw EStreamError::InvalidValue();
    }
    void ForEachStreamChild(const std::function<void(const TStreamable &)> &fn) const override
    {
        for (const auto &p : parts)
            fn(*p);
    }
    // Accepts Point and refuses a nested Figure, which the reader reports as an invalid stream
    // format.
    bool AcceptsChild(const TStreamable &c) const override { return dynamic_cast<const Point *>(&c) != nullptr; }
    void AdoptChild(std::unique_ptr<TStreamable> c) override { parts.push_back(std::move(c)); }
};

// A figure whose payload fails while being written.
struct BadFigure : Figure {
    void WriteData(TStreamWriter &) const override { throw std::runtime_error("disk full"); }
};

// Reads top-level figures until the end, as a layer reader does.
std::vector<std::unique_ptr<Figure>> readFigures(const QByteArray &bytes, TStreamErrorKind *error = nullptr,
                                                 bool failSecond = false)
{
    std::vector<std::unique_ptr<Figure>> out;
    TStreamReader r(bytes);
    try {
        while (!r.AtEnd()) {
            auto f = std::make_unique<Figure>();
            // With one figure already in out, the next is the second in the file; just that one
            // fails.
            f->failRead = failSecond && out.size() == 1;
            // The figure joins out after this call returns. If it throws, the half-read figure is
            // destroyed with f and the caller never sees it.
            r.ReadRootObject(*f);
            out.push_back(std::move(f));
        }
    } catch (const EStreamError &e) {
        if (error)
            *error = e.Kind();
        return out;
    }
    return out;
}

class StreamTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        saved = RegisteredStreamClasses();
        // These replace the factories for the same class names for the length of a test, so a
        // child named TPointData becomes the small Point above. The registry test also expects
        // TPointData to be listed before TKuvio.
        RegisterStreamClass(QStringLiteral("TPointData"), [] { return std::make_unique<Point>(); });
        RegisterStreamClass(QStringLiteral("TKuvio"), [] { return std::make_unique<Figure>(); });
    }
    // The real factories come back for the tests that follow in the same process.
    void TearDown() override { AlustaMalli(); }
    QStringList saved;
};

// Gives a complete root object: the TPF0 signature, class name, object name, payload and children.
// The payload helper below gives the bare values with no signature, for tests of single reads.
QByteArray writeRoot(const TStreamable &obj)
{
    TStreamWriter w;
    w.WriteRootObject(obj);
    return w.Data();
}

template <class F>
QByteArray payload(F fill)
{
    TStreamWriter w;
    fill(w);
    return w.Data();
}

// After the signature come the class name with its length (0x11 = 17 characters), an empty object
// name and the payload name (0x10 = 16). Raw texts have a length but no type tag, hence 06 before
// Pellot. The date 45000 is 0xAFC8, moved up until its top bit is bit 63; it lies between 2^15 and
// 2^16, so the exponent is 0x3FFF + 15 = 0x400E, stored low byte first.
const char *kHeaderBytes =
    "54 50 46 30"
    "11 54 54 61 73 6F 54 69 65 64 6F 73 74 6F 44 61 74 61"
    "00"
    "10 54 41 53 4F 54 49 45 44 4F 53 54 4F 44 41 54 41"
    "02 00"
    "06 50 65 6C 6C 6F 74"
    "00 00 00"
    "02 01 02 02 02 00"
    "05 00 00 00 00 00 00 C8 AF 0E 40"
    "05 00 00 00 00 00 00 00 00 00 00"
    "00 00";

// Here the texts are typed: 06 05 is a tag and a length, and the empty text is tag 12 with a
// four-byte zero length. The single 00 after it ends the figure's properties, and the point
// follows as a child without a signature of its own. The point closes with two zeros, and the last
// 00 ends the figure's child list.
const char *kFigureBytes =
    "54 50 46 30"
    "06 54 4B 75 76 69 6F"
    "00"
    "0B 56 50 52 4F 33 5F 4B 55 56 49 4F"
    "06 05 50 49 53 54 45"
    "12 00 00 00 00"
    "00"
    "0A 54 50 6F 69 6E 74 44 61 74 61"
    "00"
    "0B 56 50 52 4F 33 5F 50 4F 49 4E 54"
    "02 00 02 00 02 01 02 00"
    "05 00 00 00 00 00 00 85 CF 14 40"
    "05 00 00 00 00 00 80 9F D5 15 40"
    "05 00 00 00 00 00 00 00 00 00 00"
    "05 00 00 00 00 00 00 00 80 FF 3F"
    "05 00 00 00 00 00 00 00 80 FF 3F"
    "00 00"
    "00";

} // namespace

TEST_F(StreamTest, WorkedLayerExampleIsByteExactAndReadsBack)
{
    Figure fig;
    fig.parts.push_back(std::make_unique<Point>());
    // Two root objects stand back to back, each with its own signature, and one reader takes them
    // in turn. This is how a layer's header and figures follow each other.
    const QByteArray bytes = writeRoot(Header()) + writeRoot(fig);
    EXPECT_EQ(bytes.toHex(' '), (hex(kHeaderBytes) + hex(kFigureBytes)).toHex(' '));

    TStreamReader r(bytes);
    Header h;
    // The defaults equal the expected values, so they are spoiled first; otherwise a reader that
    // stored nothing would pass.
    h.name.clear();
    h.kind = h.ver2 = -7;
    h.date = 0;
    r.ReadRootObject(h);
    EXPECT_EQ(h.name, "Pellot");
    EXPECT_EQ(h.kind, 1);
    EXPECT_EQ(h.ver2, 2);
    EXPECT_EQ(h.date, 45000.0L);
    Figure back;
    back.kind.clear();
    r.ReadRootObject(back);
    // Holds only if the reader also consumed the closing zero bytes of the last object.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back.kind, "PISTE");
    ASSERT_EQ(back.parts.size(), 1u);
    const auto *p = dynamic_cast<const Point *>(back.parts[0].get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->X, 3400000.0L);
    EXPECT_EQ(p->Y, 7000000.0L);
    EXPECT_EQ(p->sy, 1.0L);
}

TEST_F(StreamTest, IntegersUseTheSmallestWidthAndReadBackSignExtended)
{
    // Tags 02, 03 and 04 stand for one, two and four signed bytes, low byte first. The limits are
    // those of signed types: 127 fits in one byte, while 128 would read back as -128 and so takes
    // two, 80 00. In the same way -129 needs 7F FF.
    const struct {
        int32_t v;
        const char *bytes;
    } cases[] = {
        {0, "02 00"},          {127, "02 7F"},          {128, "03 80 00"},          {-128, "02 80"},
        {-129, "03 7F FF"},    {200, "03 C8 00"},       {-1, "02 FF"},              {32767, "03 FF 7F"},
        {32768, "04 00 80 00 00"}, {70000, "04 70 11 01 00"}, {INT32_MIN, "04 00 00 00 80"},
    };
    for (const auto &c : cases) {
        const QByteArray b = payload([&](TStreamWriter &w) { w.WriteInteger(c.v); });
        EXPECT_EQ(b, hex(c.bytes)) << c.v;
        TStreamReader r(b);
        EXPECT_EQ(r.ReadInteger(), c.v);
    }
    // Any integer width is accepted whatever the value.
    TStreamReader r(hex("04 05 00 00 00 03 FE FF"));
    EXPECT_EQ(r.ReadInteger(), 5);
    EXPECT_EQ(r.ReadInteger(), -2);
}

TEST_F(StreamTest, TypedTextChoosesItsEncoding)
{
    const QString ascii300(300, QLatin1Char('a'));
    // Plain ASCII takes tag 06 with a one-byte length, or 0C with a four-byte length when it is
    // too long for that: 300 is 0x12C, stored 2C 01 00 00. Other text takes UTF-8 (14, length in
    // bytes) when that is shorter than UTF-16 (12, length in characters). METSÄREUNA is 11 bytes
    // against 20, so UTF-8 wins; 農地 is 6 against 4, so UTF-16 does. Empty text counts as the
    // UTF-16 form.
    const struct {
        QString text;
        const char *head; // the bytes before the text data
    } cases[] = {
        {QStringLiteral("PISTE"), "06 05"},
        {ascii300, "0C 2C 01 00 00"},
        {QStringLiteral("METSÄREUNA"), "14 0B 00 00 00"},
        {QStringLiteral("Ä"), "12 01 00 00 00"}, // b = 2c: not shorter as UTF-8
        {QString(), "12 00 00 00 00"},
        {QStringLiteral("農地"), "12 02 00 00 00"},
    };
    for (const auto &c : cases) {
        const QByteArray b = payload([&](TStreamWriter &w) { w.WriteText(c.text); });
        // The table gives just the tag and length, so the text itself is checked by reading it
        // back.
        EXPECT_TRUE(b.startsWith(hex(c.head))) << b.left(8).toHex(' ').constData();
        TStreamReader r(b);
        EXPECT_EQ(r.ReadText(), c.text);
        EXPECT_TRUE(r.AtEnd());
    }
    // 8-bit strings are Windows-1252.
    TStreamReader r(hex("06 01 E4 0C 01 00 00 00 80"));
    EXPECT_EQ(r.ReadText(), QStringLiteral("ä"));
    EXPECT_EQ(r.ReadText(), QStringLiteral("€"));
}

TEST_F(StreamTest, TypedUtf8TextThatIsNotUtf8IsAnInvalidValue)
{
    // The length is right in every row, so the framing is sound and a failure is a bad value, not
    // a bad format. Replacing broken bytes with a substitute character would change a stored text
    // silently.
    const struct {
        const char *bytes;
        bool ok;
    } cases[] = {
        {"14 0B 00 00 00 4D 45 54 53 C3 84 52 45 55 4E 41", true}, // METSÄREUNA
        {"14 03 00 00 00 EF BB BF", true},                         // a byte-order mark is kept as text
        {"14 0B 00 00 00 4D 45 54 53 C3 04 52 45 55 4E 41", false}, // a broken continuation byte
        {"14 0A 00 00 00 4D 45 54 53 C4 52 45 55 4E 41", false},    // Windows-1252 Ä
        {"14 02 00 00 00 41 C3", false},                            // cut inside a character
        {"14 02 00 00 00 C0 80", false},                            // overlong
        {"14 03 00 00 00 ED A0 80", false},                         // a surrogate
    };
    for (const auto &c : cases) {
        TStreamReader r(hex(c.bytes));
        if (c.ok) {
            EXPECT_NO_THROW(r.ReadText()) << c.bytes;
            continue;
        }
        try {
            r.ReadText();
            // Without this a read that wrongly succeeds would leave the test green, because the
            // kind is compared only in the handler.
            ADD_FAILURE() << "read as text: " << c.bytes;
        } catch (const EStreamError &e) {
            EXPECT_EQ(e.Kind(), TStreamErrorKind::InvalidPropertyValue) << c.bytes;
        }
    }
    // The table shows that the mark does not throw; this shows that it is kept. A decoder that
    // drops a leading mark would give an empty text.
    TStreamReader r(hex("14 03 00 00 00 EF BB BF"));
    EXPECT_EQ(r.ReadText(), QString(QChar(0xFEFF)));
}

TEST_F(StreamTest, FloatReaderTakesEveryNumericFormAndOtherReadersRefuseWrongTypes)
{
    // ReadFloat goes by the tag: 05 is the ten-byte extended form, 15 an eight-byte double, 02, 03
    // and 04 the small integers and 13 an eight-byte integer. In the last row the fifth byte is 1,
    // which gives 2^32.
    const struct {
        const char *bytes;
        long double v;
    } floats[] = {
        {"05 00 00 00 00 00 00 C8 AF 0E 40", 45000},
        {"15 00 00 00 00 00 00 F8 3F", 1.5},
        {"15 00 00 00 00 00 00 F0 BF", -1},
        {"02 FE", -2},
        {"03 C8 00", 200},
        {"04 70 11 01 00", 70000},
        {"13 00 00 00 00 01 00 00 00", 4294967296.0L},
    };
    for (const auto &c : floats) {
        TStreamReader r(hex(c.bytes));
        EXPECT_EQ(r.ReadFloat(), c.v) << c.bytes;
    }
    // Runs one read on fresh bytes and returns the kind of error. WriteFailed can stand for no
    // error because none of the reads here is expected to give it.
    const auto kindOf = [](const char *bytes, auto read) {
        TStreamReader r(hex(bytes));
        try {
            read(r);
        } catch (const EStreamError &e) {
            return e.Kind();
        }
        return TStreamErrorKind::WriteFailed; // "no error"
    };
    EXPECT_EQ(kindOf("06 01 41", [](TStreamReader &r) { r.ReadInteger(); }), TStreamErrorKind::InvalidPropertyValue);
    // The value is zero and would fit in 32 bits, yet it is refused: the tag decides, not the
    // value.
    EXPECT_EQ(kindOf("13 00 00 00 00 00 00 00 00", [](TStreamReader &r) { r.ReadInteger(); }),
              TStreamErrorKind::InvalidPropertyValue);
    EXPECT_EQ(kindOf("02 01", [](TStreamReader &r) { r.ReadBoolean(); }), TStreamErrorKind::InvalidPropertyValue);
    EXPECT_EQ(kindOf("06 01 41", [](TStreamReader &r) { r.ReadFloat(); }), TStreamErrorKind::InvalidPropertyValue);
    EXPECT_EQ(kindOf("02 01", [](TStreamReader &r) { r.ReadText(); }), TStreamErrorKind::InvalidPropertyValue);
    // Cut-off values are a format error, and a huge announced length allocates nothing.
    EXPECT_EQ(kindOf("05 00 00 00", [](TStreamReader &r) { r.ReadFloat(); }), TStreamErrorKind::InvalidStreamFormat);
    EXPECT_EQ(kindOf("0C FF FF FF 7F 41", [](TStreamReader &r) { r.ReadText(); }),
              TStreamErrorKind::InvalidStreamFormat);
    // The length counts two-byte characters. Doubled in 32 bits, FF FF FF FF wraps to FF FF FF FE,
    // so it has to be compared with the bytes left before it is used in such a sum.
    EXPECT_EQ(kindOf("12 FF FF FF FF 41 00", [](TStreamReader &r) { r.ReadText(); }),
              TStreamErrorKind::InvalidStreamFormat);
    EXPECT_EQ(kindOf("14 FF FF FF FF", [](TStreamReader &r) { r.ReadText(); }), TStreamErrorKind::InvalidStreamFormat);
    EXPECT_EQ(kindOf("", [](TStreamReader &r) { r.ReadBoolean(); }), TStreamErrorKind::InvalidStreamFormat);
}

TEST(ExtendedCodec, KnownEncodings)
{
    // Eight significand bytes come first, low byte first, with the leading 1 stored as bit 63. Two
    // bytes of sign and exponent follow, the exponent biased by 16383. For -2 the exponent is
    // 0x4000 and the sign makes it 0xC000, so the end is 00 C0. The two rows for 1e30 differ
    // because the cast first rounds to a double's 53 bits. The smallest double, 2^-1074, is an
    // ordinary number here with exponent 16383 - 1074 = 0x3BCD.
    const struct {
        long double v;
        const char *bytes;
    } cases[] = {
        {45000, "00 00 00 00 00 00 C8 AF 0E 40"},
        {3400000, "00 00 00 00 00 00 85 CF 14 40"},
        {7000000, "00 00 00 00 00 80 9F D5 15 40"},
        {1, "00 00 00 00 00 00 00 80 FF 3F"},
        {0, "00 00 00 00 00 00 00 00 00 00"},
        {-0.0L, "00 00 00 00 00 00 00 00 00 80"},
        {-2, "00 00 00 00 00 00 00 80 00 C0"},
        {static_cast<long double>(1e30), "00 50 67 04 CD C9 F2 C9 62 40"},
        {1e30L, "DF 4E 67 04 CD C9 F2 C9 62 40"},
        {static_cast<long double>(std::numeric_limits<double>::denorm_min()), "00 00 00 00 00 00 00 80 CD 3B"},
        {static_cast<long double>(DBL_MAX), "00 F8 FF FF FF FF FF FF FE 43"},
        {std::numeric_limits<long double>::denorm_min(), "01 00 00 00 00 00 00 00 00 00"},
        {std::numeric_limits<long double>::min(), "00 00 00 00 00 00 00 80 01 00"},
        {std::numeric_limits<long double>::max(), "FF FF FF FF FF FF FF FF FE 7F"},
        {std::numeric_limits<long double>::infinity(), "00 00 00 00 00 00 00 80 FF 7F"},
        {-std::numeric_limits<long double>::infinity(), "00 00 00 00 00 00 00 80 FF FF"},
    };
    for (const auto &c : cases) {
        const vl::ExtendedBytes b = vl::extendedToBytes(c.v);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(b.data()), 10), hex(c.bytes)) << c.bytes;
        const long double back = vl::extendedFromBytes(reinterpret_cast<const uint8_t *>(hex(c.bytes).constData()));
        EXPECT_EQ(back, c.v);
        // 0.0 and -0.0 compare equal, so a lost sign would pass the line above.
        EXPECT_EQ(std::signbit(back), std::signbit(c.v));
    }
    // NaN is tested apart from the table because it is not equal even to itself.
    const QByteArray nanBytes = hex("00 00 00 00 00 00 00 C0 FF FF");
    const long double nan = vl::extendedFromBytes(reinterpret_cast<const uint8_t *>(nanBytes.constData()));
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_TRUE(std::signbit(nan));
}

TEST(ExtendedCodec, ExtendedFormOfOneE30ReadsAsTheSameDoubleAndTiesRoundToEven)
{
    const QByteArray b = hex("DF 4E 67 04 CD C9 F2 C9 62 40");
    EXPECT_EQ(static_cast<double>(vl::extendedFromBytes(reinterpret_cast<const uint8_t *>(b.constData()))), 1e30);
    // 1 + 2^-53 lies halfway between 1 and the next double: it rounds to the even 1;
    // 1 + 3 * 2^-53 rounds up to 1 + 2^-51.
    const QByteArray tieDown = hex("00 04 00 00 00 00 00 80 FF 3F");
    const QByteArray tieUp = hex("00 0C 00 00 00 00 00 80 FF 3F");
    EXPECT_EQ(static_cast<double>(vl::extendedFromBytes(reinterpret_cast<const uint8_t *>(tieDown.constData()))), 1.0);
    EXPECT_EQ(static_cast<double>(vl::extendedFromBytes(reinterpret_cast<const uint8_t *>(tieUp.constData()))),
              1.0 + std::ldexp(1.0, -51));
}

TEST(ExtendedCodec, RandomValuesRoundTrip)
{
    // A fixed seed makes a failure repeat with the same values.
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 20000; ++i) {
        // Any double bit pattern but NaN goes to extended and back unchanged.
        const uint64_t bits = rng();
        double d;
        static_assert(sizeof d == sizeof bits);
        std::memcpy(&d, &bits, sizeof d);
        if (std::isnan(d))
            continue;
        const vl::ExtendedBytes b = vl::extendedToBytes(d);
        const long double back = vl::extendedFromBytes(b);
        ASSERT_EQ(static_cast<double>(back), d) << bits;
        ASSERT_EQ(std::signbit(back), std::signbit(d));
        // Ten canonical bytes (integer bit set, exponent not all ones) read and written again give
        // the same bytes.
        vl::ExtendedBytes raw;
        const uint64_t sig = rng() | (uint64_t(1) << 63);
        const uint64_t se = rng() % 0xFFFF;
        // Exponent zero with the integer bit set has the same value as exponent one, so the value
        // alone does not fix the bytes and a round trip need not give them back.
        if ((se & 0x7FFF) == 0x7FFF || (se & 0x7FFF) == 0)
            continue;
        for (int k = 0; k < 8; ++k)
            raw[size_t(k)] = uint8_t(sig >> (8 * k));
        raw[8] = uint8_t(se);
        raw[9] = uint8_t(se >> 8);
        ASSERT_EQ(vl::extendedToBytes(vl::extendedFromBytes(raw)), raw) << sig << " " << se;
    }
}

TEST_F(StreamTest, RawTextsShortStringsAndListsAreCutSafely)
{
    const QString t251(251, QLatin1Char('x'));
    // A raw text holds at most 251 characters, 0xFB, and a longer one is cut without an error, so
    // the first two read back alike. It is stored as Windows-1252: Å survives and 農 becomes a
    // question mark.
    QByteArray b = payload([&](TStreamWriter &w) {
        w.WriteRawText(t251);
        w.WriteRawText(t251 + "yyyy");
        w.WriteRawText(QStringLiteral("Åker 農"));
    });
    EXPECT_EQ(uint8_t(b.at(0)), 0xFB);
    TStreamReader r(b);
    EXPECT_EQ(r.ReadRawText(), t251);
    EXPECT_EQ(r.ReadRawText(), t251);
    EXPECT_EQ(r.ReadRawText(), QStringLiteral("Åker ?"));

    // 254 ASCII bytes then "ä" (2 bytes): the cut at 255 must not keep half of the "ä".
    const QString longName = QString(254, QLatin1Char('a')) + QStringLiteral("äb");
    b = payload([&](TStreamWriter &w) {
        w.WriteShortString(longName);
        // The empty entry must vanish without ending the list: the reader gets the names on both
        // sides of it and then stands at the end of the data.
        w.WriteShortStringList({QStringLiteral("a.V3T"), QString(), QStringLiteral("ö")});
    });
    EXPECT_EQ(uint8_t(b.at(0)), 254);
    TStreamReader r2(b);
    EXPECT_EQ(r2.ReadShortString(), QString(254, QLatin1Char('a')));
    EXPECT_EQ(r2.ReadShortStringList(), QStringList({QStringLiteral("a.V3T"), QStringLiteral("ö")}));
    EXPECT_TRUE(r2.AtEnd());
}

TEST_F(StreamTest, RecordListsEndAtNull)
{
    const QByteArray b = payload([](TStreamWriter &w) {
        w.WriteListBegin();
        for (int i = 0; i < 3; ++i) {
            w.WriteFloat(i);
            w.WriteInteger(i * 100);
        }
        w.WriteListEnd();
        w.WriteBoolean(true);
    });
    TStreamReader r(b);
    r.ReadListBegin();
    int n = 0;
    // EndOfList must leave the end marker in place, because ReadListEnd still has to take it. The
    // boolean after the list reads correctly only if the marker is consumed exactly once.
    while (!r.EndOfList()) {
        EXPECT_EQ(r.ReadFloat(), n);
        EXPECT_EQ(r.ReadInteger(), n * 100);
        ++n;
    }
    r.ReadListEnd();
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(r.ReadBoolean());
    // A list cut before its end marker does not loop forever.
    TStreamReader cut(b.left(12));
    cut.ReadListBegin();
    const auto readAll = [&] {
        while (!cut.EndOfList()) {
            cut.ReadFloat();
            cut.ReadInteger();
        }
        cut.ReadListEnd();
    };
    EXPECT_THROW(readAll(), EStreamError);
}

TEST_F(StreamTest, PrefixByteBeforeAClassNameIsSkipped)
{
    Figure fig;
    fig.parts.push_back(std::make_unique<Point>());
    QByteArray b = writeRoot(fig);
    // Searching with the length byte 0A in front finds the start of the child and not the middle
    // of its name; the prefix has to stand before that length.
    const qsizetype child = b.indexOf(QByteArray("\x0ATPointData"));
    ASSERT_GT(child, 0);
    // The child's prefix goes in first. Inserting at offset 4, just after the signature, moves
    // everything behind it by one byte and would make child point to the wrong place.
    b.insert(child, hex("F2 02 03"));   // flags with the child position 3
    b.insert(4, hex("F0"));             // plain prefix before the top-level class name
    Figure back;
    TStreamReader r(b);
    r.ReadRootObject(back);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back.parts.size(), 1u);
}

TEST_F(StreamTest, StructuralErrorsEndTheReadWithTheirTexts)
{
    Figure fig;
    fig.parts.push_back(std::make_unique<Point>());
    const QByteArray good = writeRoot(fig);
    QByteArray unknownProp = good;
    // The new name is as long as the old one, so the length bytes stay right and the name alone is
    // at fault. The same holds for the class name below.
    unknownProp.replace("VPRO3_KUVIO", "VPRO3_KUVIX");
    QByteArray unknownClass = good;
    unknownClass.replace("TPointData", "TPointDatX");
    QByteArray refused = good; // a figure inside a figure
    // The length 21 is given because the bytes contain zeros, where a plain C string would stop.
    // What follows the inserted class name no longer forms a proper figure, so the expected error
    // depends on the child being refused before its contents are read.
    refused.replace(QByteArray("\x0ATPointData"), QByteArray("\x06TKuvio\x00\x00\x0BVPRO3_POINT", 21));
    const struct {
        QByteArray bytes;
        TStreamErrorKind kind;
        QString text;
    } cases[] = {
        {QByteArray("TPF1") + good.mid(4), TStreamErrorKind::InvalidStreamFormat, "Invalid stream format"},
        {unknownProp, TStreamErrorKind::PropertyNotFound, "Property VPRO3_KUVIX does not exist"},
        {unknownClass, TStreamErrorKind::ClassNotFound, "Class TPointDatX not found"},
        {refused, TStreamErrorKind::InvalidStreamFormat, "Invalid stream format"},
    };
    for (const auto &c : cases) {
        Figure back;
        TStreamReader r(c.bytes);
        try {
            r.ReadRootObject(back);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const EStreamError &e) {
            EXPECT_EQ(e.Kind(), c.kind);
            EXPECT_EQ(e.Text(), c.text);
        }
    }
}

TEST_F(StreamTest, EveryCutOfAStreamIsAnErrorUnlessItEndsBetweenObjects)
{
    Figure fig;
    fig.parts.push_back(std::make_unique<Point>());
    const QByteArray one = writeRoot(fig);
    const QByteArray two = one + one;
    // Both ends are included. At 0 there is nothing to read, which is a clean end with no figures;
    // at the size of one object the read also ends cleanly, with one figure.
    for (qsizetype n = 0; n <= two.size(); ++n) {
        TStreamErrorKind kind = TStreamErrorKind::WriteFailed;
        const auto figs = readFigures(two.left(n), &kind);
        if (n == 0 || n == one.size() || n == two.size()) {
            EXPECT_EQ(kind, TStreamErrorKind::WriteFailed) << n; // no error
            EXPECT_EQ(figs.size(), size_t(n / one.size()));
        } else {
            // Outside a payload the cut is a format error; inside one it goes through the guard.
            EXPECT_TRUE(kind == TStreamErrorKind::InvalidStreamFormat || kind == TStreamErrorKind::StoppedAfterQuestion)
                << n;
            // Integer division gives the number of whole objects before the cut, for example 1 for
            // a cut anywhere inside the second.
            EXPECT_EQ(figs.size(), size_t(n / one.size())) << n; // whole objects before the cut
        }
    }
}

TEST_F(StreamTest, NestingIsBounded)
{
    // A class that accepts itself as a child: a deep chain must end in an error, not a stack overflow.
    struct Nest : TStreamable {
        QString StreamClassName() const override { return QStringLiteral("TNest"); }
        QString PayloadName() const override { return QStringLiteral("NEST"); }
        void WriteData(TStreamWriter &) const override {}
        void ReadData(TStreamReader &) override {}
        bool AcceptsChild(const TStreamable &) const override { return true; }
    };
    // The reader creates children by class name, so without this the chain would end at once with
    // an unknown class and never go deep.
    RegisterStreamClass(QStringLiteral("TNest"), [] { return std::make_unique<Nest>(); });
    QByteArray b("TPF0");
    // A class name, an empty object name and a zero that ends the properties: the next bytes are
    // then taken as a child. No child list is ever closed, so without a limit the reader would go
    // down through the whole chain before running out of data.
    const QByteArray head = QByteArray("\x05TNest\x00\x00", 8);
    for (int i = 0; i < 10000; ++i)
        b += head;
    Nest root;
    TStreamReader r(b);
    try {
        r.ReadRootObject(root);
        FAIL();
    } catch (const EStreamError &e) {
        EXPECT_EQ(e.Kind(), TStreamErrorKind::InvalidStreamFormat);
    }
}

TEST_F(StreamTest, PayloadFailureAsksOnceAndStopsTheFileKeepingEarlierObjects)
{
    Figure fig;
    const QByteArray three = writeRoot(fig) + writeRoot(fig) + writeRoot(fig);
    // Answer 1 also calls the end-program handler, while 2 and 0 do not. With each of them the
    // read stops, and the InvalidValue thrown by the figure arrives as StoppedAfterQuestion.
    for (int answer : {1, 2, 0}) {
        int asked = 0, ended = 0;
        SetStreamFailureQuestion([&] {
            ++asked;
            return answer;
        });
        SetStreamEndProgram([&] { ++ended; });
        TStreamErrorKind kind = TStreamErrorKind::WriteFailed;
        const auto figs = readFigures(three, &kind, /*failSecond=*/true);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(ended, answer == 1 ? 1 : 0);
        EXPECT_EQ(kind, TStreamErrorKind::StoppedAfterQuestion);
        EXPECT_EQ(figs.size(), 1u) << "the third figure must not be read after the failure";
    }
    // A structural error outside the payload is not a question.
    int asked = 0;
    SetStreamFailureQuestion([&] { return ++asked, 2; });
    // The last byte closes the third figure's empty child list. It lies behind the payload, so
    // losing it is a format error and the question must not be asked.
    readFigures(three.left(three.size() - 1));
    EXPECT_EQ(asked, 0);
}

TEST_F(StreamTest, WriteFailureIsAWriteErrorWithoutTheQuestion)
{
    int asked = 0;
    SetStreamFailureQuestion([&] { return ++asked, 1; });
    SetStreamEndProgram([] { FAIL() << "a write failure must not end the program"; });
    Figure outer;
    // The failing part sits inside a good figure, so the error has to come up through the outer
    // object and still carry the text of the first exception.
    outer.parts.push_back(std::make_unique<BadFigure>());
    TStreamWriter w;
    try {
        w.WriteRootObject(outer);
        FAIL();
    } catch (const EStreamError &e) {
        EXPECT_EQ(e.Kind(), TStreamErrorKind::WriteFailed);
        EXPECT_EQ(e.Text(), "disk full");
    }
    EXPECT_EQ(asked, 0);
}

TEST_F(StreamTest, RegistryCreatesByNameInRegistrationOrder)
{
    EXPECT_FALSE(IsStreamClassRegistered(QStringLiteral("TNothing")));
    // An unknown name gives null here and no exception; it is the reader that reports it as a
    // class not found.
    EXPECT_EQ(CreateStreamObject(QStringLiteral("TNothing")), nullptr);
    auto p = CreateStreamObject(QStringLiteral("TPointData"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->StreamClassName(), "TPointData");
    const QStringList names = RegisteredStreamClasses();
    EXPECT_LT(names.indexOf("TPointData"), names.indexOf("TKuvio"));
}

// The byte-copying codec and the one by sign, exponent and significand agree on every value
// and every ten bytes, the special encodings included.
TEST(ExtendedCodec, FastPathAgreesWithThePortableCodec)
{
    // Two NaNs count as the same when their signs agree, whatever their other bits, and zeros must
    // also agree in sign.
    const auto sameValue = [](long double a, long double b) {
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
        return a == b && std::signbit(a) == std::signbit(b);
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    // Dividing the smallest normal number by 3 gives a subnormal with many bits set, a harder case
    // than the smallest subnormal with its single bit.
    std::vector<long double> values = {0.0L, -0.0L, 1, -1, 0.5L, 3400000.25L, 6800000.125L, 1e30L, -1e-30L, inf,
                                       -inf, std::nanl(""), -std::nanl(""),
                                       std::numeric_limits<long double>::denorm_min(),
                                       -std::numeric_limits<long double>::denorm_min(),
                                       std::numeric_limits<long double>::min(), std::numeric_limits<long double>::max(),
                                       std::numeric_limits<long double>::min() / 3};
    std::mt19937_64 rng(777);
    // The scale runs from -16000 to 15999 and the random integer is below 2^64, so a value stays
    // below 2^16063 and does not overflow, since the range ends just under 2^16384.
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::ldexp(static_cast<long double>(rng()), int(rng() % 32000) - 16000) * (i % 2 ? -1 : 1));
    for (long double v : values) {
        const vl::ExtendedBytes fast = vl::extendedToBytes(v), portable = vl::extendedToBytesPortable(v);
        ASSERT_EQ(fast, portable) << double(v);
        vl::ExtendedBytes stored;
        vl::extendedStore(v, stored.data());
        ASSERT_EQ(stored, portable) << double(v);
        ASSERT_TRUE(sameValue(vl::extendedFromBytes(fast), vl::extendedFromBytesPortable(portable.data()))) << double(v);
    }

    // Raw bytes: random ones, and unnormals, pseudo-denormals, NaNs and pseudo-infinities.
    std::vector<vl::ExtendedBytes> raws;
    auto raw = [](uint64_t sig, unsigned se) {
        vl::ExtendedBytes b;
        for (int k = 0; k < 8; ++k)
            b[size_t(k)] = uint8_t(sig >> (8 * k));
        b[8] = uint8_t(se);
        b[9] = uint8_t(se >> 8);
        return b;
    };
    // Bit 63 is the stored integer bit. Whether it fits the exponent is what separates normal
    // numbers from the odd encodings below.
    const uint64_t top = uint64_t(1) << 63;
    for (unsigned sign : {0u, 0x8000u}) {
        raws.push_back(raw(0x1234, sign | 0x4000));            // unnormal
        raws.push_back(raw(0, sign | 0x3FFF));                 // unnormal zero significand
        raws.push_back(raw(top | 5, sign));                    // pseudo-denormal
        raws.push_back(raw(top, sign | 0x7FFF));               // infinity
        raws.push_back(raw(0, sign | 0x7FFF));                 // pseudo-infinity
        raws.push_back(raw(top | 1, sign | 0x7FFF));           // signalling NaN
        raws.push_back(raw(top | (top >> 1), sign | 0x7FFF));  // quiet NaN
        raws.push_back(raw(5, sign | 0x7FFF));                 // pseudo-NaN
        raws.push_back(raw(7, sign));                          // subnormal
    }
    // Random exponents seldom hit zero or all ones, so the special forms are listed above by hand.
    // About half of these have the integer bit clear and are unnormals.
    for (int i = 0; i < 20000; ++i)
        raws.push_back(raw(rng(), unsigned(rng() & 0xFFFF)));
    for (const vl::ExtendedBytes &b : raws) {
        const long double fast = vl::extendedFromBytes(b), portable = vl::extendedFromBytesPortable(b.data());
        ASSERT_TRUE(sameValue(fast, portable)) << double(portable);
        // Starts at 1 so that a load that writes nothing is noticed for nearly every pattern.
        long double loaded = 1;
        vl::extendedLoad(b.data(), loaded);
        ASSERT_TRUE(sameValue(loaded, portable)) << double(portable);
        // Writing the value back must also agree, so an odd encoding is turned into the same ten
        // bytes by either route.
        ASSERT_EQ(vl::extendedToBytes(fast), vl::extendedToBytesPortable(portable));
    }
#if VL_EXTENDED_X87
    // Makes sure the fast route is really in use in such a build; if it were switched off, the
    // comparisons above could pass without testing it.
    EXPECT_TRUE(vl::extendedFastPath());
#endif
}

// The writer's buffer: data taken part way stay as they were while writing goes on, copies of
// a writer are independent, and a long run of values comes out whole.
TEST(StreamWriterBuffer, TakenDataAndCopiesStayUnchanged)
{
    TStreamWriter w;
    w.WriteInteger(1);
    const QByteArray alku = w.Data();
    ASSERT_EQ(alku, QByteArray("\x02\x01", 2));
    // Copied while both hold the same two bytes. The long loop then makes w grow, and neither the
    // copy nor the data taken earlier may change with it.
    TStreamWriter kopio = w;
    for (int i = 0; i < 100000; ++i)
        w.WriteInteger(i);
    kopio.WriteByte(7);
    EXPECT_EQ(alku, QByteArray("\x02\x01", 2));
    EXPECT_EQ(kopio.Data(), QByteArray("\x02\x01\x07", 3));

    TStreamReader r(w.Data());
    EXPECT_EQ(r.ReadInteger(), 1);
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(r.ReadInteger(), i);
    EXPECT_TRUE(r.AtEnd());

    // TakeData hands over the bytes and leaves the writer empty but usable: the boolean written
    // next stands alone in it, and the taken bytes keep their size.
    const QByteArray kaikki = w.TakeData();
    EXPECT_EQ(kaikki.size(), r.Size());
    EXPECT_TRUE(w.Data().isEmpty());
    w.WriteBoolean(true);
    EXPECT_EQ(w.Data(), QByteArray(1, char(vaTrue)));
    EXPECT_EQ(kaikki.size(), r.Size());
}
