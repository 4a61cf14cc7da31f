#pragma once
// Binary component streams of the map (.V3K) and layer (.V3T) files.
//
// A stream is a run of top-level objects: "TPF0", then an object body. A body is an optional
// prefix byte, the class name, the object name (always empty), the property records, vaNull,
// the child bodies (no signature) and vaNull. Each stored class writes exactly one property,
// its payload: the payload name followed by a run of typed values that only the class knows.
//
// Writing: derive from TStreamable, implement StreamClassName/PayloadName/WriteData/ReadData,
// and list children in ForEachStreamChild. TStreamWriter::WriteRootObject produces the bytes;
// callers save them through vl::KirjoitaTiedosto.
// Reading: TStreamReader::ReadRootObject(obj) fills an object the caller created. Children are
// created by class name from the registry and offered to the parent (AcceptsChild/AdoptChild).
// A failure inside a payload goes through the guard (the "newer version or damaged" question);
// every error ends the reading of the file with an EStreamError.
#include "model/vl_extended.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

// Value-type codes of the typed values.
enum TValueType : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

enum class TStreamErrorKind {
    InvalidStreamFormat,  // "Invalid stream format": no signature, a cut-off stream, a bad structure
    InvalidPropertyValue, // "Invalid property value": a value of the wrong type or out of range
    PropertyNotFound,     // "Property %s does not exist"
    ClassNotFound,        // "Class %s not found"
    StoppedAfterQuestion, // the payload guard asked and the reading of the file was stopped
    WriteFailed,          // a payload could not be written
};

// The one error of stream reading and writing. what() and Text() give the message.
class EStreamError : public std::runtime_error {
public:
    EStreamError(TStreamErrorKind kind, const QString &text);
    TStreamErrorKind Kind() const { return m_kind; }
    const QString &Text() const { return m_text; }

    static EStreamError InvalidFormat();
    static EStreamError InvalidValue();
    static EStreamError PropertyNotFound(const QString &name);
    static EStreamError ClassNotFound(const QString &name);

private:
    TStreamErrorKind m_kind;
    QString m_text;
};

class TStreamWriter;
class TStreamReader;

// A class that is stored in component streams.
class TStreamable {
public:
    virtual ~TStreamable() = default;

    // The class name written in the body ("TKuvio", "TPointData", ...).
    virtual QString StreamClassName() const = 0;
    // The name of the one defined property ("VPRO3_KUVIO", "KARTTA_STATE", ...).
    virtual QString PayloadName() const = 0;
    // True when a property of this name is the object's own (default: the payload name).
    virtual bool ClaimsProperty(const QString &name) const { return name == PayloadName(); }

    // The payload values, written and read with the value operations of the writer and reader.
    virtual void WriteData(TStreamWriter &w) const = 0;
    virtual void ReadData(TStreamReader &r) = 0;

    // False for an object that is left out of the stream whole (nothing at all is written).
    virtual bool IsStored() const { return true; }

    // Children written after the properties (a figure's parts); default none.
    virtual void ForEachStreamChild(const std::function<void(const TStreamable &)> &fn) const {}
    // Whether a child created by class name may be read into this object (default: no child).
    virtual bool AcceptsChild(const TStreamable &child) const { return false; }
    // Takes a child once its body has been read whole (called only after AcceptsChild).
    virtual void AdoptChild(std::unique_ptr<TStreamable> child) {}
};

// The class registry: a factory per class name, kept in the order of registration.
using TStreamFactory = std::function<std::unique_ptr<TStreamable>()>;
void RegisterStreamClass(const QString &className, TStreamFactory factory);
// Nothing when the name is not registered.
std::unique_ptr<TStreamable> CreateStreamObject(const QString &className);
bool IsStreamClassRegistered(const QString &className);
QStringList RegisteredStreamClasses();
void ClearStreamRegistry(); // tests only

// The payload guard. The question is Msg_Uudempi_Versio (buttons OK and Cancel) and returns the
// dialog's result: 1 OK, 2 Cancel, 0 silenced. OK ends the program through the end hook; every
// answer then stops the reading of that file. Until set, the question answers Cancel.
void SetStreamFailureQuestion(std::function<int()> question);
// The "end the program" hook that the window layer installs; tests install fakes.
// Until set, it ends the process with exit code 1.
void SetStreamEndProgram(std::function<void()> endProgram);
// Calls the question and, on OK, the end hook; returns the question's result.
int AskStreamFailureQuestion();

class TStreamWriter {
public:
    TStreamWriter() = default;
    TStreamWriter(const TStreamWriter &o) : m_data(o.Data()), m_len(m_data.size()), m_cap(m_len) {}
    TStreamWriter &operator=(const TStreamWriter &o)
    {
        if (this != &o) {
            m_data = o.Data();
            m_buf = nullptr;
            m_len = m_cap = m_data.size();
        }
        return *this;
    }

    const QByteArray &Data() const
    {
        sync();
        return m_data;
    }
    QByteArray TakeData();

    // "TPF0" and the body of obj with all its children; nothing for an object not stored.
    void WriteRootObject(const TStreamable &obj);
    // A body without signature (nothing for an object not stored).
    void WriteObjectBody(const TStreamable &obj);

    // Payload items.
    void WriteInteger(int32_t v);        // smallest of vaInt8, vaInt16, vaInt32
    void WriteFloat(const long double &v); // vaExtended
    // vaExtended with ten bytes that vl::extendedStore wrote (the same bytes WriteFloat writes).
    void WriteFloatBytes(const uint8_t *bytes)
    {
        char *b = grow(11);
        b[0] = char(vaExtended);
        std::memcpy(b + 1, bytes, 10);
    }
    void WriteBoolean(bool v);           // vaFalse / vaTrue
    void WriteText(const QString &text); // typed text: vaString, vaLString, vaUTF8String or vaWString
    // No type byte: a length byte and Windows-1252 bytes, cut to 251 characters, "?" for the
    // characters the code page cannot hold.
    void WriteRawText(const QString &text);
    // Length byte and UTF-8 bytes, cut to 255 bytes without splitting a character.
    void WriteShortString(const QString &text);
    // vaList, each item as a short string, vaNull. Empty items are left out (00 would end the list).
    void WriteShortStringList(const QStringList &items);
    void WriteListBegin() { WriteValueType(vaList); }
    void WriteListEnd() { WriteValueType(vaNull); }

    void WriteValueType(TValueType t) { *grow(1) = char(t); }
    void WriteByte(uint8_t b) { *grow(1) = char(b); }
    void WriteBytes(const QByteArray &bytes) { appendBytes(bytes.constData(), bytes.size()); }

    static constexpr int MaxRawTextChars = 251;

private:
    void writeLE(uint64_t v, int bytes);
    // n more bytes at the end of the data, to be filled in. The bytes are written into the
    // array's spare room (m_buf, m_len of m_cap); the array's own size is set only when its data
    // are asked for, and writing after that starts a fresh room (so no shared copy is touched).
    char *grow(qsizetype n)
    {
        if (m_cap - m_len < n)
            makeRoom(n);
        char *p = m_buf + m_len;
        m_len += n;
        return p;
    }
    void appendBytes(const char *p, qsizetype n)
    {
        if (n > 0)
            std::memcpy(grow(n), p, size_t(n));
    }
    void makeRoom(qsizetype n);
    void sync() const;

    mutable QByteArray m_data;
    mutable char *m_buf = nullptr;
    mutable qsizetype m_len = 0;
    mutable qsizetype m_cap = 0;
};

class TStreamReader {
public:
    // The stream is read from memory. The QByteArray form shares the bytes (no copy is made and
    // a temporary is safe); the pointer form does not own them: they must outlive the reader.
    explicit TStreamReader(const QByteArray &data);
    TStreamReader(const char *data, qsizetype size);

    qsizetype Position() const { return m_pos; }
    qsizetype Size() const { return m_size; }
    bool AtEnd() const { return m_pos >= m_size; }

    // One top-level object into obj: signature, class name (ignored), name, properties, children.
    // Throws EStreamError; on error the position is undefined and reading the file must stop.
    void ReadRootObject(TStreamable &obj);

    // Payload items; a wrong type code is "Invalid property value", missing bytes
    // "Invalid stream format".
    int32_t ReadInteger();         // vaInt8, vaInt16, vaInt32
    long double ReadFloat();       // vaExtended, vaDouble, vaInt8..vaInt32, vaInt64
    void ReadFloatTo(long double &v); // the same, stored into v
    // The same, stored as the ten bytes of its 80-bit value (those vl::extendedStore writes).
    void ReadFloatBytes(uint8_t *out)
    {
        if (m_size - m_pos >= 11 && m_data[m_pos] == char(vaExtended)) [[likely]] {
            const uint8_t *p = reinterpret_cast<const uint8_t *>(m_data + m_pos + 1);
            if (vl::extendedCanonical(p)) [[likely]] {
                std::memcpy(out, p, 10);
                m_pos += 11;
                return;
            }
        }
        vl::extendedStore(ReadFloat(), out);
    }
    bool ReadBoolean();            // vaFalse, vaTrue
    // vaString, vaLString (Windows-1252), vaWString, vaUTF8String (bytes that are not UTF-8 are
    // "Invalid property value").
    QString ReadText();
    QString ReadRawText();         // length byte and Windows-1252 bytes
    QString ReadShortString();     // length byte and UTF-8 bytes
    QStringList ReadShortStringList();
    void ReadListBegin();          // the next byte must be vaList (consumed)
    bool EndOfList() const;        // the next byte is vaNull (not consumed); false at the end of data
    void ReadListEnd();            // the next byte must be vaNull (consumed)

    TValueType ReadValueType();
    TValueType NextValue() const;  // throws at the end of data
    uint8_t ReadByte();

    static constexpr int MaxChildDepth = 8;

private:
    void need(qsizetype n) const;
    // The next n bytes, passed over (throws when fewer are left).
    const char *take(qsizetype n);
    uint64_t readLE(int bytes);
    void readBody(TStreamable &obj, int depth);
    void skipPrefix();
    void readProperties(TStreamable &obj);
    void readPayloadGuarded(TStreamable &obj);

    QByteArray m_bytes;
    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};
