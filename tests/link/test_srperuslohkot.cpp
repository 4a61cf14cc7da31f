// The field-subsidy program's base-parcel file: every row after the header with its fields.
#include "link/vl_srperuslohkot.h"

#include "model/vl_state.h"
#include "platform/vl_codec.h"
#include "support/vl_testenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vl_test;

// The rows have no common width: a field counts only when a ';' closes it, and a row ends at a
// line feed with or without a carriage return before it. The blank row and the unterminated fields
// below fix both rules.
TEST(SRPeruslohkot, EveryRowAfterTheHeaderWithItsFields)
{
    // Five header lines, the number the parser skips before the first row.
    QByteArray data = "otsake\r\n1\r\n2\r\n3\r\n4\r\n";
    data += vl::toCp1252(QStringLiteral("12;FI123;Koti;2.50;käytössä;\r\n"));
    data += vl::toCp1252(QStringLiteral("17;1234567890;Pelto;5.25;käytössä\r\n")); // state not ended by ';'
    // Three rows: "14;x" closes one field and loses the x, the bare line break is a row without
    // fields, and ";;;;" closes four empty ones.
    data += "14;x\n\r\n;;;;\n";
    const QList<TSRPeruslohkoRivi> rivit = Jasenna_SRPeruslohkot(data);
    ASSERT_EQ(rivit.size(), 5);
    EXPECT_EQ(rivit[0].Kentat, QStringList({"12", "FI123", "Koti", "2.50", QStringLiteral("käytössä")}));
    EXPECT_EQ(rivit[0].Tila(), QStringLiteral("käytössä"));
    EXPECT_EQ(rivit[1].Nro(), QStringLiteral("17"));
    EXPECT_EQ(rivit[1].Tunnus(), QStringLiteral("1234567890"));
    EXPECT_EQ(rivit[1].Ala(), QStringLiteral("5.25"));
    EXPECT_TRUE(rivit[1].Tila().isEmpty());
    EXPECT_EQ(rivit[2].Nro(), QStringLiteral("14"));
    EXPECT_TRUE(rivit[2].Tunnus().isEmpty());
    EXPECT_TRUE(rivit[3].Kentat.isEmpty());
    EXPECT_EQ(rivit[4].Kentat.size(), 4);
    EXPECT_TRUE(rivit[4].Kentta(0).isEmpty());

    // Header only, or short: nothing.
    EXPECT_TRUE(Jasenna_SRPeruslohkot("a\nb\n").isEmpty());
    // Exactly five lines, so all of it is header; the last line feed starts no sixth row.
    EXPECT_TRUE(Jasenna_SRPeruslohkot("1\n2\n3\n4\n5\n").isEmpty());
}

// The path comes from the folder in g_State, so the global must be set before
// SRPeruslohkotTiedosto is called.
TEST(SRPeruslohkot, FileInTheCustomersFolder)
{
    resetGlobals();
    TState state;
    g_State = &state;
    state.Tila_DIR.clear();
    EXPECT_TRUE(SRPeruslohkotTiedosto().isEmpty());
    state.Tila_DIR = tempDir();
    const QString tied = SRPeruslohkotTiedosto();
    EXPECT_TRUE(Lue_SRPeruslohkot(tied).isEmpty()); // missing
    QFile f(state.Tila_DIR + QStringLiteral("/SRPERUSLOHKOT.DAT")); // found without regard to case
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\n2\n3\n4\n5\n7;77;n;1;k;\n");
    // Closing writes out the buffered bytes before the file is read.
    f.close();
    const auto rivit = Lue_SRPeruslohkot(SRPeruslohkotTiedosto());
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit[0].Tunnus(), QStringLiteral("77"));
    // state is local to this test, so the global pointer may not outlive it.
    g_State = nullptr;
}
