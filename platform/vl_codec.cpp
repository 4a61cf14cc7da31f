#include "platform/vl_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <atomic>
#include <memory>

namespace vl {
namespace {

// One code page: its 256 characters decoded once, and the byte of each UTF-16 unit remembered
// the first time it is encoded, so that a text costs no converter of its own. The converters
// are single-byte, so a byte decodes the same alone as inside a text.
class SingleByteCodec {
public:
    explicit SingleByteCodec(const char *name) : m_name(name)
    {
        QStringDecoder probe(name, QStringDecoder::Flag::Stateless);
        m_valid = probe.isValid();
        if (!m_valid)
            return;
        m_empty = probe.decode(QByteArrayView());
        m_table = true;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            QStringDecoder dec(name, QStringDecoder::Flag::Stateless);
            const QString s = dec.decode(QByteArrayView(&byte, 1));
            if (s.size() != 1) {
                m_table = false;
                break;
            }
            m_chars[size_t(b)] = s.at(0).unicode();
        }
    }

    QString decode(const char *data, qsizetype size) const
    {
        if (!m_valid)
            return QString::fromLatin1(data, size);
        if (!m_table) {
            QStringDecoder dec(m_name, QStringDecoder::Flag::Stateless);
            return dec.decode(QByteArrayView(data, size));
        }
        if (size <= 0)
            return m_empty;
        QString out(size, Qt::Uninitialized);
        char16_t *o = reinterpret_cast<char16_t *>(out.data());
        for (qsizetype i = 0; i < size; ++i)
            o[i] = m_chars[uint8_t(data[i])];
        return out;
    }

    // An unmappable character (or surrogate pair) becomes exactly one "?" (Qt's encoder would
    // drop it or substitute something else).
    QByteArray encode(const QString &text)
    {
        if (!m_valid)
            return text.toLatin1();
        const qsizetype n = text.size();
        if (n == 0) {
            QByteArray none;
            none.reserve(0);
            return none;
        }
        QByteArray out(n, Qt::Uninitialized);
        char *o = out.data();
        qsizetype m = 0;
        const char16_t *t = reinterpret_cast<const char16_t *>(text.constData());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = t[i];
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(t[i + 1])) {
                o[m++] = encodeOne(QStringView(t + i, 2));
                ++i;
                continue;
            }
            uint16_t known = m_bytes[c].load(std::memory_order_relaxed);
            if (known == 0) {
                known = uint16_t(uint8_t(encodeOne(QStringView(t + i, 1)))) + 1;
                m_bytes[c].store(known, std::memory_order_relaxed);
            }
            o[m++] = char(known - 1);
        }
        out.truncate(m);
        return out;
    }

private:
    char encodeOne(QStringView ch) const
    {
        QStringEncoder one(m_name, QStringEncoder::Flag::Stateless | QStringEncoder::Flag::ConvertInvalidToNull);
        const QByteArray b = one.encode(ch);
        if (one.hasError() || b.size() != 1 || (b.at(0) == '\0' && ch.at(0) != QChar(0)))
            return '?';
        return b.at(0);
    }

    const char *m_name;
    bool m_valid = false;
    bool m_table = false;
    QString m_empty;
    std::array<char16_t, 256> m_chars{};
    // The byte of each UTF-16 unit plus one; 0 while not yet asked.
    std::array<std::atomic<uint16_t>, 65536> m_bytes{};
};

SingleByteCodec &cp1252()
{
    static SingleByteCodec c("windows-1252");
    return c;
}

SingleByteCodec &ibm850()
{
    static SingleByteCodec c("IBM850");
    return c;
}

} // namespace

QString fromCp1252(const QByteArray &bytes) { return cp1252().decode(bytes.constData(), bytes.size()); }
QString fromCp1252(const char *data, qsizetype size) { return cp1252().decode(data, size); }
QByteArray toCp1252(const QString &text) { return cp1252().encode(text); }

bool fitsCp1252(const QString &text)
{
    const QByteArray b = toCp1252(text);
    return fromCp1252(b) == text;
}

QString fromIbm850(const QByteArray &bytes) { return ibm850().decode(bytes.constData(), bytes.size()); }
QByteArray toIbm850(const QString &text) { return ibm850().encode(text); }

} // namespace vl
