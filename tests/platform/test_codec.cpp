#include "platform/vl_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(Codec, Cp1252RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    const QString text = vl::fromCp1252(all);
    EXPECT_EQ(text.size(), 255);
    EXPECT_EQ(vl::toCp1252(text), all);
}

TEST(Codec, Cp1252Table)
{
    struct Row { QByteArray bytes; QString text; };
    const Row rows[] = {
        {"\xE4\xF6\xE5\xC4\xD6\xC5", QString::fromUtf8("äöåÄÖÅ")},
        {"\x80", QString(QChar(0x20AC))},            // euro sign, where Latin-1 would differ
        {"\x8A\x9A", QString::fromUtf8("Šš")},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(vl::fromCp1252(r.bytes), r.text);
        EXPECT_EQ(vl::toCp1252(r.text), r.bytes);
    }
}

TEST(Codec, UnmappableCharactersBecomeOneQuestionMark)
{
    EXPECT_EQ(vl::toCp1252(QString::fromUtf8("a\xE6\x97\xA5" "b")), QByteArray("a?b"));
    EXPECT_EQ(vl::toCp1252(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("?")); // surrogate pair
    EXPECT_FALSE(vl::fitsCp1252(QString::fromUtf8("\xE6\x97\xA5")));
    EXPECT_TRUE(vl::fitsCp1252(QString::fromUtf8("Pelto ä")));
}

TEST(Codec, Ibm850NordicLetters)
{
    EXPECT_EQ(vl::fromIbm850("\x84\x8E\x94\x99\x86\x8F"), QString::fromUtf8("äÄöÖåÅ"));
    EXPECT_EQ(vl::toIbm850(QString::fromUtf8("äÄöÖåÅ")), QByteArray("\x84\x8E\x94\x99\x86\x8F"));
}

// The code-page tables give what a converter of its own per text and per character gives:
// every byte, and a spread of characters over the whole range, the unmappable ones included.
TEST(Codec, TablesMatchFreshConverters)
{
    for (const char *name : {"windows-1252", "IBM850"}) {
        const bool cp1252 = QByteArray(name) == "windows-1252";
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QStringDecoder dec(name, QStringDecoder::Flag::Stateless);
        ASSERT_TRUE(dec.isValid());
        const QString want = dec.decode(all);
        EXPECT_EQ(cp1252 ? vl::fromCp1252(all) : vl::fromIbm850(all), want) << name;
        EXPECT_EQ(vl::fromCp1252(QByteArray()), QStringDecoder(name).decode(QByteArray()));

        QString text;
        QByteArray expected;
        for (char32_t c = 1; c < 0x10000; c += (c < 0x2200 ? 1 : 97)) {
            if (QChar::isSurrogate(c))
                continue;
            const QString ch = QString(QChar(char16_t(c)));
            QStringEncoder one(name, QStringEncoder::Flag::Stateless | QStringEncoder::Flag::ConvertInvalidToNull);
            const QByteArray b = one.encode(ch);
            expected.append(one.hasError() || b.size() != 1 || b.at(0) == '\0' ? QByteArray("?") : b);
            text += ch;
        }
        text += QString::fromUtf8("\xF0\x9F\x98\x80"); // a pair: one "?"
        expected += '?';
        text += QChar(0xD800); // a lone surrogate: one "?"
        expected += '?';
        // Twice, so that the second pass runs on remembered characters.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(cp1252 ? vl::toCp1252(text) : vl::toIbm850(text), expected) << name << " " << pass;
    }
}
