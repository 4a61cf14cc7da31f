#include "platform/vl_codec.h"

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
