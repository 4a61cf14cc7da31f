#include "platform/vl_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vl {
namespace {

QString decode(const char *codec, const char *data, qsizetype size)
{
    QStringDecoder dec(codec, QStringDecoder::Flag::Stateless);
    if (!dec.isValid())
        return QString::fromLatin1(data, size);
    return dec.decode(QByteArrayView(data, size));
}

// Encodes character by character so that an unmappable one becomes exactly one "?"
// (Qt's encoder would drop it or substitute something else).
QByteArray encode(const char *codec, const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    QStringEncoder enc(codec, QStringEncoder::Flag::Stateless);
    if (!enc.isValid())
        return text.toLatin1();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype len = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            len = 2;
        const QStringView ch = QStringView(text).mid(i, len);
        QStringEncoder one(codec, QStringEncoder::Flag::Stateless | QStringEncoder::Flag::ConvertInvalidToNull);
        QByteArray b = one.encode(ch);
        if (one.hasError() || b.size() != 1 || (b.at(0) == '\0' && ch.at(0) != QChar(0)))
            out.append('?');
        else
            out.append(b);
        i += len - 1;
    }
    return out;
}

} // namespace

QString fromCp1252(const QByteArray &bytes) { return decode("windows-1252", bytes.constData(), bytes.size()); }
QString fromCp1252(const char *data, qsizetype size) { return decode("windows-1252", data, size); }
QByteArray toCp1252(const QString &text) { return encode("windows-1252", text); }

bool fitsCp1252(const QString &text)
{
    const QByteArray b = toCp1252(text);
    return fromCp1252(b) == text;
}

QString fromIbm850(const QByteArray &bytes) { return decode("IBM850", bytes.constData(), bytes.size()); }
QByteArray toIbm850(const QString &text) { return encode("IBM850", text); }

} // namespace vl
