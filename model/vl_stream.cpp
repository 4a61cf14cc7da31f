/*
 * Turns streamable objects into tagged little-endian bytes and builds them again from such bytes.
 * The writer recurses through an object and its children, appending to one growing buffer; the
 * reader moves a single position over memory and recurses the same way, making children through
 * the class registry. Payloads carry no length, so a ReadData has to consume exactly what its
 * WriteData produced, or the structure after it is misread. The registry and the two failure hooks
 * are process-wide state.
 */
#include "model/vl_stream.h"

#include "model/vl_extended.h"
#include "platform/vl_codec.h"

#include <QStringDecoder>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- errors

EStreamError::EStreamError(TStreamErrorKind kind, const QString &text)
    : std::runtime_error(text.toStdString()), m_kind(kind), m_text(text)
{
}

EStreamError EStreamError::InvalidFormat()
{
    return EStreamError(TStreamErrorKind::InvalidStreamFormat, QStringLiteral("Invalid stream format"));
}

EStreamError EStreamError::InvalidValue()
{
    return EStreamError(TStreamErrorKind::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

EStreamError EStreamError::PropertyNotFound(const QString &name)
{
    return EStreamError(TStreamErrorKind::PropertyNotFound, QStringLiteral("Property %1 does not exist").arg(name));
}

EStreamError EStreamError::ClassNotFound(const QString &name)
{
    return EStreamError(TStreamErrorKind::ClassNotFound, QStringLiteral("Class %1 not found").arg(name));
}

// ---------------------------------------------------------------- registry and guard hooks

namespace {

struct RegistryEntry {
    QString name;
    TStreamFactory factory;
};

// Built on the first call, so classes may be registered while other static objects are still being
// constructed. The two hook holders below work alike.
std::vector<RegistryEntry> &registry()
{
    static std::vector<RegistryEntry> entries;
    return entries;
}

std::function<int()> &failureQuestion()
{
    static std::function<int()> q;
    return q;
}

std::function<void()> &endProgram()
{
    static std::function<void()> e;
    return e;
}

// The pointer goes into the vector, so a later registration or ClearStreamRegistry may invalidate
// it; use it at once.
const RegistryEntry *findEntry(const QString &className)
{
    for (const RegistryEntry &e : registry())
        if (e.name == className)
            return &e;
    return nullptr;
}

} // namespace

// A name registered twice keeps its place and takes the new factory, so names stay unique in the
// list.
void RegisterStreamClass(const QString &className, TStreamFactory factory)
{
    for (RegistryEntry &e : registry()) {
        if (e.name == className) {
            e.factory = std::move(factory);
            return;
        }
    }
    registry().push_back({className, std::move(factory)});
}

// An entry with an empty factory gives the same null as an unknown name; readBody turns both into
// ClassNotFound.
std::unique_ptr<TStreamable> CreateStreamObject(const QString &className)
{
    const RegistryEntry *e = findEntry(className);
    if (!e || !e->factory)
        return nullptr;
    return e->factory();
}

bool IsStreamClassRegistered(const QString &className) { return findEntry(className) != nullptr; }

QStringList RegisteredStreamClasses()
{
    QStringList names;
    for (const RegistryEntry &e : registry())
        names << e.name;
    return names;
}

void ClearStreamRegistry() { registry().clear(); }

void SetStreamFailureQuestion(std::function<int()> question) { failureQuestion() = std::move(question); }

void SetStreamEndProgram(std::function<void()> hook) { endProgram() = std::move(hook); }

int AskStreamFailureQuestion()
{
    // If the end hook returns, control comes back here and the caller still has to stop its
    // reading, as readPayloadGuarded does by throwing.
    const int answer = failureQuestion() ? failureQuestion()() : 2;
    if (answer == 1) {
        if (endProgram())
            endProgram()();
        else
            std::exit(1);
    }
    return answer;
}

// ---------------------------------------------------------------- writer

void TStreamWriter::sync() const
{
    // A null m_buf means that m_data already has exactly m_len bytes and there is no spare room to
    // cut off.
    if (!m_buf)
        return;
    // Setting m_cap to m_len leaves zero room, so the next append has to pass through makeRoom,
    // which fetches a fresh pointer.
    m_data.resize(m_len);
    m_buf = nullptr;
    m_cap = m_len;
}

void TStreamWriter::makeRoom(qsizetype n)
{
    sync();
    // Doubling keeps the number of reallocations low. For an empty writer and one byte this is
    // max(0, 0 + 1 + 256) = 257.
    const qsizetype cap = std::max<qsizetype>(2 * m_data.capacity(), m_len + n + 256);
    m_data.reserve(cap);
    m_data.resize(cap); // the new bytes are left as they are: written before they are kept
    // The non-const data() detaches from copies that share the array, so raw writes through m_buf
    // cannot change bytes already handed out.
    m_buf = m_data.data();
    m_cap = cap;
}

// The writer is empty afterwards and can be used again: sync has dropped m_buf, and zero capacity
// forces new room.
QByteArray TStreamWriter::TakeData()
{
    sync();
    QByteArray out;
    out.swap(m_data);
    m_len = m_cap = 0;
    return out;
}

// Lowest byte first: 0x012C in two bytes becomes 2C 01.
void TStreamWriter::writeLE(uint64_t v, int bytes)
{
    char *b = grow(bytes);
    for (int i = 0; i < bytes; ++i)
        b[i] = char(uint8_t(v >> (8 * i)));
}

void TStreamWriter::WriteRootObject(const TStreamable &obj)
{
    // WriteObjectBody makes the same test, but by then the signature would already stand alone in
    // the stream.
    if (!obj.IsStored())
        return;
    appendBytes("TPF0", 4);
    WriteObjectBody(obj);
}

void TStreamWriter::WriteObjectBody(const TStreamable &obj)
{
    if (!obj.IsStored())
        return;
    // The first byte of a name also steers the reader: 0 reads as the end of a list and 0xF0 or
    // more as a prefix. Class names must therefore be 1 to 239 bytes long, and the payload name
    // must not be empty.
    WriteShortString(obj.StreamClassName());
    WriteByte(0); // the object name is always empty
    WriteShortString(obj.PayloadName());
    try {
        obj.WriteData(*this);
    } catch (const EStreamError &) {
        // Stream errors pass with their own kind; other standard exceptions become WriteFailed, so
        // callers need to catch just one type.
        throw;
    } catch (const std::exception &e) {
        throw EStreamError(TStreamErrorKind::WriteFailed, QString::fromUtf8(e.what()));
    }
    WriteValueType(vaNull); // end of properties
    // A child that is not stored writes no byte at all, so it leaves no gap in the parent's list.
    obj.ForEachStreamChild([this](const TStreamable &child) { WriteObjectBody(child); });
    WriteValueType(vaNull); // end of children
}

// The value picks the width: 300 becomes 03 2C 01, and -129, just outside one byte, becomes 03 7F
// FF.
void TStreamWriter::WriteInteger(int32_t v)
{
    int n;
    TValueType t;
    if (v >= -128 && v <= 127) {
        t = vaInt8;
        n = 1;
    } else if (v >= -32768 && v <= 32767) {
        t = vaInt16;
        n = 2;
    } else {
        t = vaInt32;
        n = 4;
    }
    char *b = grow(1 + n);
    b[0] = char(t);
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < n; ++i)
        b[1 + i] = char(uint8_t(u >> (8 * i)));
}

void TStreamWriter::WriteFloat(const long double &v)
{
    // One type byte and the ten bytes of the 80-bit format. A long double in memory may be longer,
    // so the copy leaves its padding out; a value that fails either check is converted by
    // extendedStore.
    char *b = grow(11);
    b[0] = char(vaExtended);
    const uint8_t *p = reinterpret_cast<const uint8_t *>(&v);
    if (vl::extendedFastPath() && vl::extendedCanonical(p)) [[likely]]
        std::memcpy(b + 1, p, 10);
    else
        vl::extendedStore(v, reinterpret_cast<uint8_t *>(b + 1));
}

void TStreamWriter::WriteBoolean(bool v) { WriteValueType(v ? vaTrue : vaFalse); }

// Picks the shorter of UTF-8 and UTF-16, with ties going to UTF-16. "abc" (3 < 6) is vaString,
// "Åbo" (4 < 6) vaUTF8String and "ÄÖ" (4 against 4) vaWString. Empty text also ties, 0 against 0,
// and is stored as vaWString with length 0.
void TStreamWriter::WriteText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const qsizetype b = utf8.size();
    const qsizetype c = text.size();
    if (b < 2 * c) {
        bool ascii = true;
        for (char ch : utf8) {
            if (uint8_t(ch) >= 0x80) {
                ascii = false;
                break;
            }
        }
        // ReadText decodes vaString and vaLString as Windows-1252, which agrees with UTF-8 for
        // ASCII alone; other text needs the UTF-8 tag.
        if (!ascii) {
            WriteValueType(vaUTF8String);
            writeLE(uint64_t(b), 4);
        } else if (b <= 255) {
            WriteValueType(vaString);
            writeLE(uint64_t(b), 1);
        } else {
            WriteValueType(vaLString);
            writeLE(uint64_t(b), 4);
        }
        appendBytes(utf8.constData(), utf8.size());
        return;
    }
    // The length counts UTF-16 units, not bytes, so a surrogate pair counts as two.
    WriteValueType(vaWString);
    writeLE(uint64_t(c), 4);
    for (QChar ch : text)
        writeLE(ch.unicode(), 2);
}

// A character takes at most two UTF-16 units, so the first 502 units are enough to fill 251
// characters.
void TStreamWriter::WriteRawText(const QString &text)
{
    // A character (or surrogate pair) becomes exactly one byte, so cutting the bytes cuts characters.
    QByteArray bytes = vl::toCp1252(text.left(2 * MaxRawTextChars));
    if (bytes.size() > MaxRawTextChars)
        bytes.truncate(MaxRawTextChars);
    WriteByte(uint8_t(bytes.size()));
    appendBytes(bytes.constData(), bytes.size());
}

void TStreamWriter::WriteShortString(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > 255) {
        // Byte n is the first one dropped. While it is a continuation byte the cut would split a
        // character, so the cut moves back: with a two-byte character at 254 and 255, n ends at
        // 254 and both bytes go.
        qsizetype n = 255;
        while (n > 0 && (uint8_t(utf8.at(n)) & 0xC0) == 0x80)
            --n;
        utf8.truncate(n);
    }
    WriteByte(uint8_t(utf8.size()));
    appendBytes(utf8.constData(), utf8.size());
}

void TStreamWriter::WriteShortStringList(const QStringList &items)
{
    WriteListBegin();
    for (const QString &s : items)
        if (!s.isEmpty())
            WriteShortString(s);
    WriteListEnd();
}

// ---------------------------------------------------------------- reader

TStreamReader::TStreamReader(const QByteArray &data)
    : m_bytes(data), m_data(m_bytes.constData()), m_size(m_bytes.size())
{
}

// A negative size counts as an empty stream, so the first read fails in need.
TStreamReader::TStreamReader(const char *data, qsizetype size) : m_data(data), m_size(size < 0 ? 0 : size) {}

void TStreamReader::need(qsizetype n) const
{
    // Compared with the bytes left instead of adding n to m_pos, which could overflow for a huge
    // length.
    if (n < 0 || n > m_size - m_pos)
        throw EStreamError::InvalidFormat();
}

// The pointer leads into the stream's own memory. On failure the position has not moved.
const char *TStreamReader::take(qsizetype n)
{
    need(n);
    const char *p = m_data + m_pos;
    m_pos += n;
    return p;
}

uint64_t TStreamReader::readLE(int bytes)
{
    const char *p = take(bytes);
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(p[i]);
    return v;
}

uint8_t TStreamReader::ReadByte() { return uint8_t(readLE(1)); }

TValueType TStreamReader::ReadValueType() { return TValueType(ReadByte()); }

TValueType TStreamReader::NextValue() const
{
    need(1);
    return TValueType(uint8_t(m_data[m_pos]));
}

int32_t TStreamReader::ReadInteger()
{
    // The short path needs both bytes present. A lone type byte at the end falls to the switch,
    // where readLE throws InvalidFormat.
    if (m_size - m_pos >= 2 && m_data[m_pos] == char(vaInt8)) [[likely]] {
        const int8_t v = int8_t(uint8_t(m_data[m_pos + 1]));
        m_pos += 2;
        return v;
    }
    switch (ReadValueType()) {
    case vaInt8:
        return int8_t(uint8_t(readLE(1)));
    case vaInt16:
        // The narrowing cast restores the sign before widening: 7F FF is 0xFF7F, which is -129.
        return int16_t(uint16_t(readLE(2)));
    case vaInt32:
        return int32_t(uint32_t(readLE(4)));
    default:
        throw EStreamError::InvalidValue();
    }
}

void TStreamReader::ReadFloatTo(long double &v)
{
    if (m_size - m_pos >= 11 && m_data[m_pos] == char(vaExtended)) [[likely]] {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(m_data + m_pos + 1);
        // Copies ten bytes and leaves the padding of v as it was.
        if (vl::extendedFastPath() && vl::extendedCanonical(p)) [[likely]]
            std::memcpy(&v, p, 10);
        else
            vl::extendedLoad(p, v);
        m_pos += 11;
        return;
    }
    // Other number types and a value that is cut off are handled there, with the matching error.
    v = ReadFloat();
}

long double TStreamReader::ReadFloat()
{
    if (m_size - m_pos >= 11 && m_data[m_pos] == char(vaExtended)) [[likely]] {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(m_data + m_pos + 1);
        m_pos += 11;
        return vl::extendedFromBytes(p);
    }
    switch (ReadValueType()) {
    case vaExtended: {
        return vl::extendedFromBytes(reinterpret_cast<const uint8_t *>(take(10)));
    }
    case vaDouble: {
        // IEEE double by its fields: sign, 11-bit exponent, 52-bit fraction.
        const uint64_t bits = readLE(8);
        const bool negative = (bits >> 63) != 0;
        const int exponent = int((bits >> 52) & 0x7FF);
        const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
        long double v;
        // Exponent 0x7FF marks infinity or NaN, and 0 a subnormal without the hidden bit.
        // Otherwise bit 52 is added and the scale is exponent - 1075: for 1.0 the exponent is
        // 1023, giving 2^52 * 2^-52.
        if (exponent == 0x7FF)
            v = fraction == 0 ? HUGE_VALL : std::nanl("");
        else if (exponent == 0)
            v = std::ldexp(static_cast<long double>(fraction), -1074);
        else
            v = std::ldexp(static_cast<long double>(fraction | (uint64_t(1) << 52)), exponent - 1075);
        // The sign goes on last, so negative zero and negative infinity keep it.
        return std::copysign(v, negative ? -1.0L : 1.0L);
    }
    case vaInt8:
        return int8_t(uint8_t(readLE(1)));
    case vaInt16:
        return int16_t(uint16_t(readLE(2)));
    case vaInt32:
        return int32_t(uint32_t(readLE(4)));
    case vaInt64:
        return static_cast<long double>(int64_t(readLE(8)));
    default:
        throw EStreamError::InvalidValue();
    }
}

bool TStreamReader::ReadBoolean()
{
    switch (ReadValueType()) {
    case vaFalse:
        return false;
    case vaTrue:
        return true;
    default:
        throw EStreamError::InvalidValue();
    }
}

QString TStreamReader::ReadText()
{
    const TValueType t = ReadValueType();
    switch (t) {
    case vaString:
    case vaLString:
    case vaUTF8String: {
        const qsizetype n = qsizetype(readLE(t == vaString ? 1 : 4));
        const char *p = take(n);
        if (t != vaUTF8String)
            return vl::fromCp1252(p, n);
        // Bytes that are not UTF-8 are damage, never quietly replaced: the text may be a kind
        // keyword that would stop matching on the next save.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        // The decoding happens in this assignment, so hasError must be asked after it. A leading
        // byte order mark stays in the text as U+FEFF.
        QString s = utf8(QByteArrayView(p, n));
        if (utf8.hasError())
            throw EStreamError::InvalidValue();
        return s;
    }
    case vaWString: {
        const qsizetype n = qsizetype(readLE(4));
        // Tested before the string is allocated: a damaged length could ask for over four thousand
        // million units. Dividing the bytes left avoids doubling n.
        if (n > (m_size - m_pos) / 2)
            throw EStreamError::InvalidFormat();
        QString s(n, Qt::Uninitialized);
        for (qsizetype i = 0; i < n; ++i)
            s[i] = QChar(char16_t(readLE(2)));
        return s;
    }
    default:
        throw EStreamError::InvalidValue();
    }
}

QString TStreamReader::ReadRawText()
{
    const qsizetype n = ReadByte();
    return vl::fromCp1252(take(n), n);
}

QString TStreamReader::ReadShortString()
{
    const qsizetype n = ReadByte();
    return QString::fromUtf8(take(n), n);
}

QStringList TStreamReader::ReadShortStringList()
{
    ReadListBegin();
    QStringList items;
    // At the end of data EndOfList is false and ReadShortString throws, so a list without its end
    // cannot loop forever.
    while (!EndOfList())
        items << ReadShortString();
    ReadListEnd();
    return items;
}

void TStreamReader::ReadListBegin()
{
    if (ReadValueType() != vaList)
        throw EStreamError::InvalidValue();
}

bool TStreamReader::EndOfList() const { return m_pos < m_size && m_data[m_pos] == char(vaNull); }

void TStreamReader::ReadListEnd()
{
    if (ReadValueType() != vaNull)
        throw EStreamError::InvalidValue();
}

// A byte under 0xF0 is the length of the class name and stays unread. F2 02 05 is passed over
// whole: the flag bit 0x02 announces an integer, here 5.
void TStreamReader::skipPrefix()
{
    const uint8_t b = uint8_t(NextValue());
    if (b < 0xF0)
        return;
    ++m_pos;
    if (b & 0x02)
        (void)ReadInteger(); // the child position, not used
}

// Whatever the payload threw, the question is asked here and the error becomes
// StoppedAfterQuestion. Callers test for that kind so as not to ask again.
void TStreamReader::readPayloadGuarded(TStreamable &obj)
{
    try {
        obj.ReadData(*this);
    } catch (const std::exception &) {
        AskStreamFailureQuestion();
        throw EStreamError(TStreamErrorKind::StoppedAfterQuestion, QString());
    }
}

void TStreamReader::readProperties(TStreamable &obj)
{
    while (NextValue() != vaNull) {
        const QString name = ReadShortString();
        // Thrown outside the guard, so the question has not been asked yet for an unknown
        // property.
        if (!obj.ClaimsProperty(name))
            throw EStreamError::PropertyNotFound(name);
        readPayloadGuarded(obj);
    }
    ++m_pos; // end of properties
}

void TStreamReader::readBody(TStreamable &obj, int depth)
{
    (void)ReadShortString(); // the object name
    readProperties(obj);
    while (NextValue() != vaNull) {
        // The root has depth 0, so children may nest eight levels deep; the limit bounds the
        // recursion on damaged data.
        if (depth >= MaxChildDepth)
            throw EStreamError::InvalidFormat();
        skipPrefix();
        const QString className = ReadShortString();
        std::unique_ptr<TStreamable> child = CreateStreamObject(className);
        if (!child)
            throw EStreamError::ClassNotFound(className);
        if (!obj.AcceptsChild(*child))
            throw EStreamError::InvalidFormat();
        readBody(*child, depth + 1);
        // The parent gets the child after its whole body was read; if anything throws earlier, the
        // unique_ptr destroys it.
        obj.AdoptChild(std::move(child));
    }
    ++m_pos; // end of children
}

void TStreamReader::ReadRootObject(TStreamable &obj)
{
    // Fewer than four bytes and a wrong signature give the same InvalidFormat.
    if (QByteArrayView(take(4), 4) != QByteArrayView("TPF0", 4))
        throw EStreamError::InvalidFormat();
    skipPrefix();
    (void)ReadShortString(); // the class name: the caller supplies the object
    readBody(obj, 0);
}
