// KAR and KARTTA survey files: the readers through a conversion file, the shift and rotation,
// the COR writer, the commands, and the shift window with its overlay and code grid.
//
// Fixtures are fixed-column lines made here; the rulers above them count columns from 1.
#include "test_exchange_apu.h"

#include "exchange/vl_kar_esitysFrm.h"
#include "exchange/vl_kar_kasittelyFrm.h"
#include "exchange/vl_kar_luku.h"
#include "exchange/vl_kar_tiedostoFrm.h"

#include "model/vl_Undo.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_canvas.h"
#include "platform/vl_codec.h"
#include "platform/vl_tiedostodlg.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace vl_test;

namespace {

// A KAR line: area 2-6, layer 8-12, code 14-18, line 20-24, point 26-35, Y 36-46, X 47-57,
// Z 58-68 (the text key of a text point from 59).
QString kar(int koodi, int viiva, int pn, const QString &Y, const QString &X, const QString &Z = QStringLiteral("0.000"),
            int alue = 1, int taso = 2)
{
    // The line starts as 68 blanks, so a column that is not set reads as blank and the length
    // stays at 68 whatever the values are.
    QString r(68, u' ');
    // Places a value by its first and last column, counted from 1. It is padded on the left to the
    // field width, and a longer value is cut on the right, so it cannot push the later columns out
    // of place. With eka 14 and vika 18, code 7 fills indexes 13-17 as four blanks and a 7.
    auto aseta = [&](int eka, int vika, const QString &arvo) {
        const int w = vika - eka + 1;
        r.replace(eka - 1, w, arvo.rightJustified(w, u' ').left(w));
    };
    aseta(2, 6, QString::number(alue));
    aseta(8, 12, QString::number(taso));
    aseta(14, 18, QString::number(koodi));
    aseta(20, 24, QString::number(viiva));
    aseta(26, 35, QString::number(pn));
    aseta(36, 46, Y);
    aseta(47, 57, X);
    aseta(58, 68, Z);
    return r;
}

// A KARTTA line: code 4-8, X 36-45, Y 50-59, Z 64-73; columns 1-24 identify a figure.
QString kartta(int koodi, int viiva, const QString &Y, const QString &X)
{
    QString r(73, u' ');
    auto aseta = [&](int eka, int vika, const QString &arvo) {
        const int w = vika - eka + 1;
        r.replace(eka - 1, w, arvo.rightJustified(w, u' ').left(w));
    };
    aseta(4, 8, QString::number(koodi));
    // The line number lies within columns 1-24, so lines that differ in viiva alone still belong
    // to different figures.
    aseta(12, 16, QString::number(viiva));
    aseta(36, 45, X);
    aseta(50, 59, Y);
    aseta(64, 73, QStringLiteral("0.0"));
    return r;
}

// A conversion line: code 4-8, kind 10, type 16, colour 18-22, name 24-43.
QString k2v(int koodi, char laji, int tyyppi, int vari, const char *nimi)
{
    //                 1234567890123456789012345678
    // e.g.              "   20 V     3    12 Raja"
    QString r(43, u' ');
    // Index 3 is column 4: every position here is one less than in the layout above.
    r.replace(3, 5, QString::number(koodi).rightJustified(5, u' '));
    r[9] = QChar::fromLatin1(laji);
    // The type is a single character, so tyyppi must stay within 0-9; 12 would give a character
    // that is no digit.
    r[15] = QChar(u'0' + tyyppi);
    r.replace(17, 5, QString::number(vari).rightJustified(5, u' '));
    // Replaces just as many blanks as the name has bytes, so the line keeps its 43 characters for
    // names of up to 20 characters, and shorter names are followed by blanks.
    r.replace(23, int(strlen(nimi)), QString::fromLatin1(nimi));
    return r;
}

// Gives file content as CP1252 bytes with CRLF after each line, the last one included.
QByteArray tavut(const QStringList &rivit) { return vl::toCp1252(rivit.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// Three decimals keep the expected strings stable, since rounding noise from long double
// arithmetic does not show.
QString p(long double v) { return QString::number(double(v), 'f', 3); }

// Flattens a figure into one string, so that a whole read can be compared as a list:
// type/identifier, coordinates, any text, then "t" with the type and "c" with the colour. Only
// part 0 is described.
QString kuvaus(TKuvio &k)
{
    QString s = k.KuvioTyyppi + u'/' + k.KuvioTunnus;
    TCData *o = k.Part(0);
    const TPisteLista *L = nullptr;
    if (TPolyLineData *v = o->AsPolyLineData())
        L = &v->PointList;
    if (TAreaData *a = o->AsAreaData())
        L = &a->PointList;
    // Lines and areas share this vertex loop. L stays null for points and texts, which print their
    // single position below.
    if (L)
        for (const XYZ_Type &q : *L)
            s += u' ' + p(q.X) + u',' + p(q.Y);
    if (TPointData *pd = o->AsPointData())
        s += u' ' + p(pd->Param.XYZ.X) + u',' + p(pd->Param.XYZ.Y);
    if (TTextData *t = o->AsTextData())
        s += u' ' + p(t->XYZ1.X) + u',' + p(t->XYZ1.Y) + u' ' + t->Text;
    // The colour is printed as six hexadecimal digits with leading zeros, so 0xFF becomes c0000ff.
    s += QStringLiteral(" t%1 c%2").arg(o->type_get()).arg(o->color_get(), 6, 16, QChar(u'0'));
    return s;
}

// Runs a conversion file and a survey file through KAR_luku in memory and describes the figures in
// the order they were produced. The defaults are a KAR file, no base-parcel mode and no shift.
QStringList lue(const QStringList &muunnos, const QStringList &rivit, TKARMuoto m = TKARMuoto::KAR, bool pl = false,
                TKARSiirto s = {})
{
    std::vector<std::unique_ptr<TKuvio>> K;
    KAR_luku(tavut(muunnos), tavut(rivit), m, pl, s, K, nullptr);
    QStringList out;
    for (auto &k : K) {
        // Checked here for every figure, because the description string does not carry the ID.
        EXPECT_EQ(k->kuvioID_get(), 1);
        out << kuvaus(*k);
    }
    return out;
}

class KarTest : public GlobalsTest {};

} // namespace

// A run of lines with the same code and line number becomes one figure, and the conversion line of
// that code decides its kind, type, colour and name.
TEST_F(KarTest, PointsLinesAreasAndRunsGoWhereTheFileSays)
{
    // The comment and the too short line stand among valid ones to show that they are passed over
    // without disturbing their neighbours.
    const QStringList muunnos{
        QStringLiteral("/ comment line"),
        k2v(7, 'P', 2, 12, "Rajapyykki"),
        k2v(20, 'V', 3, 1, "Oja"),
        k2v(22, 'A', 4, 14, "Pelto"),
        QStringLiteral("short"),
    };
    // The two lines of code 20 with line number 1 join into one polyline. Number 2 starts another,
    // which is kept even though it has a single vertex. The inner blank of "12 5.5" counts as a
    // zero digit and gives 1205.5, while leading blanks, as in "  -12.5", have no effect.
    const QStringList rivit{
        kar(7, 0, 12, QStringLiteral("3288986.123"), QStringLiteral("6972207.456")),
        kar(20, 1, 13, QStringLiteral("100.000"), QStringLiteral("200.000")),
        kar(20, 1, 14, QStringLiteral("110.000"), QStringLiteral("210.000")),
        kar(20, 2, 15, QStringLiteral("  -12.5"), QStringLiteral("220.000")), // a new run: its own line
        kar(22, 5, 16, QStringLiteral("1"), QStringLiteral("2")),
        kar(22, 5, 17, QStringLiteral("3"), QStringLiteral("4")),
        kar(22, 5, 18, QStringLiteral("12 5.5"), QStringLiteral("6")), // the last line, no "T" line
    };
    // The area has an empty identifier: "Pelto" from its conversion line does not appear, whereas
    // the point and the lines carry their names.
    EXPECT_EQ(lue(muunnos, rivit),
              QStringList({QStringLiteral("PISTE/Rajapyykki 3288986.123,6972207.456 t2 c0000ff"),
                           QStringLiteral("VIIVA/Oja 100.000,200.000 110.000,210.000 t3 c800000"),
                           QStringLiteral("VIIVA/Oja -12.500,220.000 t3 c800000"),
                           QStringLiteral("ALUE/ 1.000,2.000 3.000,4.000 1205.500,6.000 t4 c14cbeb")}));
    // A base-parcel layer: only the areas, as base parcels of fill 1.
    EXPECT_EQ(lue(muunnos, rivit, TKARMuoto::KAR, true),
              QStringList{QStringLiteral("PERUSLOHKO/ 1.000,2.000 3.000,4.000 1205.500,6.000 t1 c14cbeb")});
    // A conversion file of comments only adds nothing.
    EXPECT_TRUE(lue({QStringLiteral("/ a"), QStringLiteral("/ b")}, rivit).isEmpty());
}

// Kind X turns a run into separate two-point lines, each starting where the previous one ended:
// the four points of code 5 give three figures. The file has no closing line, so the point on its
// last line must still come out.
TEST_F(KarTest, KarttaFilesReadToTheirEndAndChainSegments)
{
    const QStringList muunnos{k2v(5, 'X', 1, 2, "Aita"), k2v(6, 'P', 0, 9, "Kivi"), k2v(8, 'A', 2, 3, "Ala")};
    const QStringList rivit{
        kartta(5, 1, QStringLiteral("0.0"), QStringLiteral("0.0")),
        kartta(5, 1, QStringLiteral("10.0"), QStringLiteral("0.0")),
        kartta(5, 1, QStringLiteral("10.0"), QStringLiteral("10.0")),
        kartta(5, 1, QStringLiteral("0.0"), QStringLiteral("10.0")),
        kartta(8, 2, QStringLiteral("1.0"), QStringLiteral("1.0")),
        kartta(8, 2, QStringLiteral("2.0"), QStringLiteral("1.0")),
        kartta(8, 2, QStringLiteral("2.0"), QStringLiteral("2.0")),
        kartta(6, 0, QStringLiteral("7.5"), QStringLiteral("-3.25")), // the last line
    };
    // These come out the same in both modes. The point precedes the area in the result although
    // the area's lines come first in the file, so the order here is not the file's.
    const QStringList odotettu{
        QStringLiteral("VIIVA/Aita 0.000,0.000 10.000,0.000 t1 c008000"),
        QStringLiteral("VIIVA/Aita 10.000,0.000 10.000,10.000 t1 c008000"),
        QStringLiteral("VIIVA/Aita 10.000,10.000 0.000,10.000 t1 c008000"),
        QStringLiteral("PISTE/Kivi 7.500,-3.250 t0 cff0000"),
    };
    const QString ala = QStringLiteral("1.000,1.000 2.000,1.000 2.000,2.000");
    EXPECT_EQ(lue(muunnos, rivit, TKARMuoto::KARTTA),
              odotettu + QStringList{QStringLiteral("ALUE/ %1 t2 c808000").arg(ala)});
    // Base-parcel mode skips nothing in a KARTTA file; areas become base parcels.
    EXPECT_EQ(lue(muunnos, rivit, TKARMuoto::KARTTA, true),
              odotettu + QStringList{QStringLiteral("PERUSLOHKO/ %1 t1 c808000").arg(ala)});
    // "X" is no kind of KAR files.
    EXPECT_TRUE(lue({k2v(5, 'X', 1, 2, "Aita")}, {kar(5, 1, 1, QStringLiteral("1"), QStringLiteral("2"))}).isEmpty());
}

// A text point carries a key instead of a height. The "T" line ends the points, and after it key
// lines and text lines alternate: ABC is followed by its text, XYZ by "muu". The blanks after
// "ABC" in the key line do not prevent the match.
TEST_F(KarTest, TextPointsTakeTheirTextFromTheTextSection)
{
    // An empty Z leaves columns 58-68 blank, which makes room for the key.
    QString tekstipiste = kar(9, 0, 30, QStringLiteral("50.000"), QStringLiteral("60.000"), QString());
    tekstipiste.replace(58, 5, QStringLiteral("A B C")); // the key from column 59, blanks removed
    const QStringList rivit{
        tekstipiste,
        QStringLiteral("T"),
        QStringLiteral("ABC       "),
        QStringLiteral("PLACEHOLDER"),
        QStringLiteral("XYZ"),
        QStringLiteral("muu"),
    };
    QByteArray b = tavut(rivit);
    // The bytes are put in after encoding, because tavut would write these letters as CP1252,
    // where they have other values. 0x84 must come out as ä and 0x99 as Ö.
    b.replace("PLACEHOLDER", "Ojan p\x84\x84 \x99"); // DOS letters
    std::vector<std::unique_ptr<TKuvio>> K;
    KAR_luku(tavut({k2v(9, 'T', 0, 5, "Nimi")}), b, TKARMuoto::KAR, false, {}, K, nullptr);
    ASSERT_EQ(K.size(), 1u);
    EXPECT_EQ(kuvaus(*K[0]), QStringLiteral("TEKSTI/ 50.000,60.000 Ojan pää Ö t0 c800080"));
    // Without a text section the key stays, marked.
    K.clear();
    KAR_luku(tavut({k2v(9, 'T', 0, 5, "Nimi")}), tavut({tekstipiste}), TKARMuoto::KAR, false, {}, K, nullptr);
    ASSERT_EQ(K.size(), 1u);
    EXPECT_EQ(K[0]->Part(0)->text_get(), QStringLiteral("ABC@@@&@@@"));
}

// The file point is taken relative to the old origin, turned, and added to the new origin. File Y
// becomes map X and file X becomes map Y.
TEST_F(KarTest, ShiftAndRotationWorkedExamples)
{
    // The five numbers of s are the angle in degrees, the old origin as X and Y, then the new
    // origin as X and Y.
    struct Tapaus {
        TKARSiirto s;
        long double Y, X;
        long double mapX, mapY;
    };
    const Tapaus tapaukset[] = {
        {{}, 3288986.123L, 6972207.456L, 3288986.123L, 6972207.456L},
        {{90, 0, 0, 0, 0}, 10, 0, 0, -10},      // clockwise on the map
        {{-90, 0, 0, 0, 0}, 10, 0, 0, 10},
        {{0, 100, 200, 1000, 2000}, 210, 105, 2010, 1005},
        {{90, 100, 200, 1000, 2000}, 210, 105, 2005, 990},
        {{180, 0, 0, 0, 0}, 3, 4, -3, -4},
    };
    // Traced for {90, 100, 200, 1000, 2000} with Y 210 and X 105: the offsets from the old origin
    // are 10 and 5, a clockwise quarter turn makes them 5 and -10, and the new origin gives map X
    // 2000 + 5 = 2005 and map Y 1000 - 10 = 990.
    for (const Tapaus &t : tapaukset) {
        const XYZ_Type P = KAR_XYZ(t.Y, t.X, 7, t.s);
        // A tolerance is needed because the sine and cosine of a right angle are not exact in
        // floating point.
        EXPECT_NEAR(double(P.X), double(t.mapX), 1e-9) << double(t.s.kaanto);
        EXPECT_NEAR(double(P.Y), double(t.mapY), 1e-9) << double(t.s.kaanto);
        EXPECT_EQ(P.Z, 7);
        const XYZ_Type Q = KARTTA_XYZ(t.Y, t.X, 7, t.s);
        EXPECT_EQ(Q.X, P.X);
    }
    // Number fields.
    const std::pair<const char *, long double> luvut[] = {{"  -12.5", -12.5L}, {"12 5.5", 1205.5L}, {"", 0},
                                                          {"abc", 0}, {" 3288986.123", 3288986.123L}};
    // Empty and non-numeric fields read as 0 rather than failing, so a bad coordinate field yields
    // a point at zero, not an error.
    for (const auto &[t, v] : luvut)
        EXPECT_EQ(KAR_Luku(QString::fromLatin1(t)), v) << t;
}

// COR lines are made of code=value pairs: 5 is the point number, 37 is X, 38 is Y and 39 is Z. X
// is written before Y, the reverse of the KAR columns. The "T" line and everything after it give
// no output.
TEST_F(KarTest, CorLinesOfThePointSection)
{
    const QStringList rivit{
        kar(7, 88, 12, QStringLiteral("3288986.123"), QStringLiteral("6972207.456"), QStringLiteral("0.000"), 3, 4),
        QStringLiteral("T"),
        QStringLiteral("ABC"),
        QStringLiteral("teksti"),
    };
    EXPECT_EQ(KAR_COR_Rivit(rivit, TCORKentat()),
              QStringList{QStringLiteral("5=12 37=6972207.456 38=3288986.123 39=0.000")});
    // The optional fields are off by default. When switched on, code (4), line (88), area (85) and
    // layer (86) go between the point number and the coordinates.
    TCORKentat kaikki;
    kaikki.Laji = kaikki.Viiva = kaikki.Alue = kaikki.Taso = true;
    EXPECT_EQ(KAR_COR_Rivit(rivit, kaikki),
              QStringList{QStringLiteral("5=12 4=7 88=88 85=3 86=4 37=6972207.456 38=3288986.123 39=0.000")});
    // The last line gets its CRLF too.
    EXPECT_EQ(KAR_COR_Tavut({QStringLiteral("a"), QStringLiteral("b")}), QByteArray("a\r\nb\r\n"));
}

// ---- Commands, windows and the overlay ------------------------------------------------------

namespace {

// Gives the commands what they reach through globals: a state with a known map view, a layer set
// with one editable layer, and two small files on disk. File dialogs are answered from a queue and
// recorded.
class KarKomentoTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = tempDir();
        state = std::make_unique<TState>();
        g_State = state.get();
        state->VL3_DIR = kansio;
        // With zoom 1, a lower left corner at (1000, 2000) and a height of 400 pixels, pixel (100,
        // 100) is map X 1000 + 100 = 1100 and map Y 2000 + 400 - 100 = 2300. The shift window's
        // starting values rest on this.
        state->KS->WZoom = 1;
        state->KS->WMinXYZ.X = 1000;
        state->KS->WMinXYZ.Y = 2000;
        state->KS->WkokoXY = QPoint(500, 400);
        tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        taso = tasot->AddTaso(std::make_unique<TTaso>());
        taso->Data.Tyyppi = Taso_Yleinen;
        // Marks the layer as the one being edited; with 0 the read is refused.
        taso->Status2 = 1;
        karTied = kansio + QStringLiteral("/mittaus.KAR");
        k2vTied = kansio + QStringLiteral("/muunnos.K2V");
        // Code 8 has no line in the conversion file, so a read yields two figures from these four
        // points, while the overlay and the COR file still show that point.
        kirjoita(karTied, tavut({
                              kar(7, 0, 1, QStringLiteral("100.000"), QStringLiteral("200.000")),
                              kar(20, 1, 2, QStringLiteral("110.000"), QStringLiteral("210.000")),
                              kar(20, 1, 3, QStringLiteral("130.000"), QStringLiteral("250.000")),
                              kar(8, 1, 4, QStringLiteral("120.000"), QStringLiteral("220.000")),
                              QStringLiteral("T"),
                          }));
        kirjoita(k2vTied, tavut({k2v(7, 'P', 1, 12, "Piste"), k2v(20, 'V', 0, 2, "Raja")}));
        // Each dialog call is stored before it is answered. Answers are used up in order, and an
        // empty queue returns an empty name, which stands for Cancel.
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit.push_back(k);
            if (vastaukset.isEmpty())
                return QString();
            return vastaukset.takeFirst();
        });
    }
    void TearDown() override
    {
        // Undo steps are dropped while the layers they concern still exist, and each global is
        // cleared before its object is destroyed.
        g_UndoStack.Clear();
        g_Tasot = nullptr;
        tasot.reset();
        g_State = nullptr;
    }
    static void kirjoita(const QString &tied, const QByteArray &b)
    {
        // ASSERT_TRUE needs a function returning void. On failure it leaves this helper only, and
        // the calling test goes on.
        QFile f(tied);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }

    QString kansio, karTied, k2vTied;
    std::unique_ptr<TState> state;
    std::unique_ptr<TTasot> tasot;
    // Not owned: it points into tasot and dangles once that is reset.
    TTaso *taso = nullptr;
    FakeKarttaIkkuna ikkuna;
    MessageRecorder msgs;
    vl::TDialogiKasikirjoitus skripti;
    std::vector<vl::TTiedostoDlgKutsu> dialogit;
    QStringList vastaukset;
};

} // namespace

TEST_F(KarKomentoTest, MenuReadAsksForBothFilesAndIsOneUndoStep)
{
    // An empty file name makes the command ask, first for the survey file and then for the
    // conversion file, so the answers must be in that order.
    vastaukset = {karTied, k2vTied};
    ASSERT_TRUE(KAR_tiedosto_Lue(QString(), 0, 0, 0, 0, 0));
    ASSERT_EQ(dialogit.size(), 2u);
    EXPECT_EQ(dialogit[0].Otsikko, QStringLiteral("KAR -tiedoston valinta"));
    EXPECT_EQ(dialogit[0].Suodatin, QStringLiteral("VUNO tiedosto (*.KAR)|*.KAR"));
    EXPECT_EQ(dialogit[0].Nimi, QStringLiteral("*.KAR"));
    EXPECT_EQ(dialogit[1].Otsikko, QStringLiteral("Valitse siirrossa käytettävä muunnostiedosto"));
    EXPECT_EQ(dialogit[1].Kansio, kansio);
    EXPECT_EQ(dialogit[1].Suodatin, QStringLiteral("Muunnostiedostot (*.K2V)|*.K2V"));
    ASSERT_EQ(taso->Kuviot.size(), 2u);
    EXPECT_EQ(kuvaus(*taso->Kuviot[0]), QStringLiteral("PISTE/Piste 100.000,200.000 t1 c0000ff"));
    EXPECT_EQ(kuvaus(*taso->Kuviot[1]), QStringLiteral("VIIVA/Raja 110.000,210.000 130.000,250.000 t0 c008000"));
    EXPECT_TRUE(taso->Muutos);
    EXPECT_TRUE(taso->Kuviot[1]->GetMuutos());
    // Two figures were added but a single step was stored, so one Undo covers the whole read.
    EXPECT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo();
    // Undo hides the figures and leaves them in the layer's list, which is why they can still be
    // indexed here.
    EXPECT_TRUE(taso->Kuviot[0]->GetHide() && taso->Kuviot[1]->GetHide());

    // The KARTTA twin asks with its own title and filter.
    dialogit.clear();
    // The answer queue is empty by now, so this dialog is cancelled. The command returns false and
    // does not go on to ask for a conversion file.
    EXPECT_FALSE(KARTTA_tiedosto_Lue(QString(), 0, 0, 0, 0, 0));
    ASSERT_EQ(dialogit.size(), 1u);
    EXPECT_EQ(dialogit[0].Otsikko, QStringLiteral("KARTTA -tiedoston valinta"));
    EXPECT_EQ(dialogit[0].Suodatin, QStringLiteral("KARTTA tiedosto (*.TXT)|*.TXT"));
}

// Each case spoils one condition of a read that would otherwise work. A refusal gives one message,
// cancelling gives none, and in every case the layer, its changed mark and the undo stack stay
// untouched.
TEST_F(KarKomentoTest, RefusalsAndUnreadableFilesAddNothing)
{
    struct Tapaus {
        const char *nimi;
        std::function<void()> valmistele;
        const char *viesti;
    };
    const Tapaus tapaukset[] = {
        {"no edit layer", [this] { taso->Status2 = 0; }, "Lisäystasoa ei ole valittu !"},
        {"growth-parcel layer", [this] { taso->Data.Tyyppi = 1001; }, "Et voi lisätä KAR tiedostoa kasvulohkotasolle !"},
        {"soil layer", [this] { taso->Data.Tyyppi = Taso_Vilj; }, "Et voi lisätä KAR tiedostoa viljavuustasolle !"},
        {"missing conversion file", [this] { vastaukset = {kansio + QStringLiteral("/ei.K2V")}; }, "Tiedostoa ei voitu lukea"},
        {"cancelled conversion dialog", [this] { vastaukset.clear(); }, nullptr},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The cases alter the shared layer, so its valid state is restored before each one.
        taso->Status2 = 1;
        taso->Data.Tyyppi = Taso_Yleinen;
        msgs.clear();
        c.valmistele();
        // The survey file is named here, so the one dialog that can open is the one for the
        // conversion file.
        EXPECT_FALSE(KAR_tiedosto_Lue(karTied, 0, 0, 0, 0, 0));
        if (c.viesti) {
            ASSERT_EQ(msgs.count(), 1);
            // Only the start of the message is compared, as the text may continue after it.
            EXPECT_TRUE(msgs.last().Msg.startsWith(QString::fromUtf8(c.viesti))) << msgs.last().Msg.toStdString();
        } else {
            EXPECT_EQ(msgs.count(), 0);
        }
        EXPECT_TRUE(taso->Kuviot.empty());
        EXPECT_FALSE(taso->Muutos);
        EXPECT_EQ(g_UndoStack.Count(), 0);
    }
}

TEST_F(KarKomentoTest, ShiftWindowTellsAFileThatCannotBeRead)
{
    Tvl_kar_kasittelyForm w;
    w.NaytaModaali = vl::NaytaDialogi;
    vastaukset = {kansio + QStringLiteral("/ei.KAR")};
    msgs.clear();
    EXPECT_FALSE(w.Avaa());
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().Msg.startsWith(QStringLiteral("Tiedostoa ei voitu lukea"))) << msgs.last().Msg.toStdString();
    // A failed opening must not leave the name behind, or the window would seem to have a file.
    EXPECT_TRUE(w.KAR_FileName.isEmpty());
}

// Follows one session in the window: opening, moving with the buttons, drawing the overlay, hiding
// codes and reading the file in its moved place. The parts build on each other, so the order of
// the steps matters.
TEST_F(KarKomentoTest, ShiftWindowStepsOverlayAndReadsTheMovedFile)
{
    Tvl_kar_kasittelyForm w;
    w.NaytaModaali = vl::NaytaDialogi;
    vastaukset = {karTied};
    ASSERT_TRUE(w.Avaa());
    EXPECT_EQ(w.KAR_FileName, karTied);
    // The centre of the data (Y 100..130, X 200..250) and the map point of pixel (100, 100).
    EXPECT_EQ(w.ovx->text(), QStringLiteral("225.00"));
    EXPECT_EQ(w.ovy->text(), QStringLiteral("115.00"));
    EXPECT_EQ(w.oux->text(), QStringLiteral("2300.00"));
    EXPECT_EQ(w.ouy->text(), QStringLiteral("1100.00"));
    EXPECT_EQ(w.Kulma->text(), QStringLiteral("0.000"));
    EXPECT_TRUE(w.Piirto_aktiivinen());

    // Steps at the slider's start: 51 squared over 100 metres, over 1000 degrees.
    EXPECT_EQ(w.siirtosuuruus->value(), 50);
    w.ylosButton->click();
    EXPECT_EQ(w.oux->text(), QStringLiteral("2326.01"));
    w.vasempaanButton->click();
    EXPECT_EQ(w.ouy->text(), QStringLiteral("1073.99"));
    w.mpButton->click();
    EXPECT_EQ(w.Kulma->text(), QStringLiteral("2.601"));
    EXPECT_NEAR(double(w.kaanto), 2.601, 1e-12);
    w.vpButton->click();
    w.Kulma->setText(QStringLiteral("90"));
    // The slider's zero still moves: (0 + 1)² / 100 = 0.01 metres, hence 2326.01 - 0.01 = 2326.00.
    w.siirtosuuruus->setValue(0);
    w.alasButton->click();
    EXPECT_EQ(w.oux->text(), QStringLiteral("2326.00"));

    // The overlay: codes 7 and 88 are crosses, the rest lines; code 8 is in the grid as a line.
    ASSERT_EQ(w.List.size(), 4u);
    EXPECT_EQ(w.List[0].Laji, 1);
    EXPECT_EQ(w.List[1].Laji, 3);
    EXPECT_EQ(w.List[2].Laji, 2);
    EXPECT_EQ(w.List[3].Laji, 3);
    TRecordingCanvas C;
    C.Pen.Color = 0x00FF00;
    C.Pen.Width = 4;
    w.Piirra(C);
    // Taken after the last step and used again for the read below, so the overlay and the figures
    // are checked against the same shift.
    const TKARSiirto s = w.Siirto();
    const QPoint risti = state->XYZ_to_XY(KAR_XYZ(100, 200, 0, s));
    const auto viivat = C.OfKind(TRecordingCanvas::kLine);
    ASSERT_EQ(viivat.size(), 3u); // the cross's two strokes and one line segment
    // Each stroke runs from 5 pixels before the centre to 6 after it.
    EXPECT_EQ(viivat[0].points[0], risti + QPoint(-5, 0));
    EXPECT_EQ(viivat[0].points[1], risti + QPoint(6, 0));
    EXPECT_EQ(viivat[1].points[0], risti + QPoint(0, -5));
    EXPECT_EQ(viivat[2].points[0], state->XYZ_to_XY(KAR_XYZ(110, 210, 0, s)));
    EXPECT_EQ(viivat[2].points[1], state->XYZ_to_XY(KAR_XYZ(130, 250, 0, s)));
    EXPECT_EQ(viivat[0].pen.Width, 1); // its own pen, whatever the canvas had
    // The caller's pen is put back after drawing.
    EXPECT_EQ(C.Pen.Width, 4);

    // "Näytä" set to "Ei" hides a code; the check box hides everything.
    w.Esitys().SoluKlikattu(2, 0); // code 7
    w.Lue_Lista();
    EXPECT_EQ(w.List.size(), 3u);
    w.Kartalle->setChecked(false);
    // The items of the earlier drawing must go first, or the canvas could not be empty here.
    C.Clear();
    KAR_Peite_Piirra(C);
    EXPECT_TRUE(C.Items.empty());
    w.Kartalle->setChecked(true);
    KAR_Peite_Piirra(C);
    EXPECT_FALSE(C.Items.empty());

    // "Lue siirretty KAR -tiedosto" reads with the window's values.
    vastaukset = {k2vTied};
    ASSERT_TRUE(w.LueButtonClick());
    // Hiding code 7 concerns the overlay alone: its point is still read and is the first figure.
    ASSERT_EQ(taso->Kuviot.size(), 2u);
    const XYZ_Type odotettu = KAR_XYZ(100, 200, 0, s);
    TPointData *pd = taso->Kuviot[0]->Part(0)->AsPointData();
    ASSERT_TRUE(pd);
    // Exact equality is meant: the read has to arrive at the same value as the same formula with
    // the same shift.
    EXPECT_EQ(pd->Param.XYZ.X, odotettu.X);
    EXPECT_EQ(pd->Param.XYZ.Y, odotettu.Y);

    w.hide();
    EXPECT_FALSE(w.Piirto_aktiivinen());
}

// The script for a modal window must be set before the button that opens it is clicked, because
// the click returns only when that window has closed.
TEST_F(KarKomentoTest, CodeGridAndFileViewThroughTheWindowsButtons)
{
    Tvl_kar_kasittelyForm w;
    w.NaytaModaali = vl::NaytaDialogi;
    ASSERT_TRUE(w.AvaaTiedosto(karTied));
    Tvl_kar_esitysForm &g = w.Esitys();
    const std::vector<TKARLajiRivi> alku = g.Rivit();
    ASSERT_EQ(alku.size(), 7u);
    // These are the rows the grid starts with. Codes are padded to five characters, as in columns
    // 14-18 of a KAR line, and 7 and 88 are the ones marked as points.
    const char *koodit[] = {"2", "3", "7", "8", "20", "22", "88"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(alku[i].Laji, QString::fromLatin1(koodit[i]).rightJustified(5, u' '));
        EXPECT_TRUE(alku[i].Nayta);
        EXPECT_EQ(alku[i].Piste, i == 2 || i == 6) << i;
    }
    // The grid's OK rebuilds the overlay: code 20 chosen into row 8 as a line, row 1 as a cross.
    skripti.vastaa([](QDialog &d) {
        // The cast to a reference throws if another window was opened, so a wrong dialog cannot
        // pass unnoticed.
        auto &f = dynamic_cast<Tvl_kar_esitysForm &>(d);
        EXPECT_EQ(f.Lajit->count(), 4); // the file's codes: 7, 20, 8 and the blank of the "T" line
        // Row 7 is the first free one after the seven starting rows. Clicking its code column
        // opens the list of codes, and choosing one fills the cell and closes the list.
        f.SoluKlikattu(7, 1);
        // isVisibleTo asks whether the frame would show if the dialog did, so it works even when
        // the dialog itself is not on screen.
        EXPECT_TRUE(f.lajit_kehys->isVisibleTo(&f));
        f.LajiValittu(QStringLiteral("   20"));
        EXPECT_FALSE(f.lajit_kehys->isVisibleTo(&f));
        // Code 20 now stands in two rows, as a cross in index 4 and as a line in index 7. The
        // first match wins, so both of its points become crosses below instead of a line's start
        // and continuation.
        f.SoluKlikattu(4, 2); // 20: a cross now (row 5 comes first)
        f.OKButton->click();
    });
    w.NaytaButton->click();
    EXPECT_EQ(skripti.Naytetyt, QStringList{QStringLiteral("vl_kar_esitysForm")});
    ASSERT_EQ(w.List.size(), 4u);
    EXPECT_EQ(w.List[1].Laji, 1);
    EXPECT_EQ(w.List[2].Laji, 1);
    // Codes of the file are added once, earlier ones kept.
    g.Lue_KAR_tiedosto_Lajit(karTied);
    EXPECT_EQ(g.Lajit->count(), 4);

    // The file view writes a COR file; an existing file is replaced only after Yes.
    const QString cor = kansio + QStringLiteral("/ulos.cor");
    // The file must exist beforehand, or the question about replacing it would not come up.
    kirjoita(cor, "vanha");
    // Each click on the COR button asks for the name again, so the same path is queued twice.
    vastaukset = {cor, cor};
    skripti.vastaa([](QDialog &d) {
        auto &f = dynamic_cast<Tvl_kar_tiedostoForm &>(d);
        EXPECT_TRUE(f.Memo1->toPlainText().startsWith(QStringLiteral("     1     2     7     0          1")));
        f.CORButton->click(); // No
        f.CORButton->click(); // Yes
        f.SuljeButton->click();
    });
    msgs.answer({mrNo, mrYes});
    w.KAR_Button->click();
    ASSERT_EQ(msgs.count(), 2);
    EXPECT_EQ(msgs.last().Msg, QStringLiteral("Korvataanko tiedosto\r") + cor + QStringLiteral(" ?"));
    QFile f(cor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // All four points are written, code 8 included, since neither the conversion file nor the grid
    // has a part in this. The "T" line is left out, and the optional fields are off.
    EXPECT_EQ(f.readAll(), QByteArray("5=1 37=200.000 38=100.000 39=0.000\r\n"
                                      "5=2 37=210.000 38=110.000 39=0.000\r\n"
                                      "5=3 37=250.000 38=130.000 39=0.000\r\n"
                                      "5=4 37=220.000 38=120.000 39=0.000\r\n"));
}

TEST_F(KarKomentoTest, WindowCaptionsInSwedish)
{
    // The language is set before the window is made, and the captions are read after FormActivate,
    // which is called by hand because the windows are never shown here.
    SetKieli(TKieli::Ruotsi);
    Tvl_kar_kasittelyForm w;
    w.FormActivate();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Behandling av en KAR- fil"));
    EXPECT_EQ(w.LueButton->text(), QStringLiteral("Läs flyttad KAR -fil"));
    EXPECT_EQ(w.ylosButton->toolTip(), QStringLiteral("X -koordinat"));
    w.Esitys().FormActivate();
    EXPECT_EQ(w.Esitys().KAR_lajit->horizontalHeaderItem(1)->text(), QStringLiteral("Kod"));
    w.Tiedosto().FormActivate();
    EXPECT_EQ(w.Tiedosto().CORButton->text(), QStringLiteral("Gör en COR- fil"));
}
