// The DXF import: the entities it reads from files written by another program (ezdxf, R12,
// R2000 and R2007, tests/data/dxf), its options, damaged files, and the command through its
// dialog into the edit layer with one undo step.
#include "test_exchange_apu.h"

#include "exchange/vl_DXFlukuFrm.h"
#include "exchange/vl_dxf_tuonti.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_tiedostodlg.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Reads a whole file of the dxf test data folder. A file that can't be opened marks the test as
// failed but does not stop it; the caller then goes on with the empty array that readAll gives.
QByteArray lue(const char *nimi)
{
    QFile f(QStringLiteral(VL_TEST_DATA_DIR "/dxf/") + QLatin1String(nimi));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nimi;
    return f.readAll();
}

// Ten significant digits without trailing zeros: 1000 gives "1000" and 2004.9 gives "2004.9". The
// rounding hides the small binary error of decimal coordinates, so figures can be compared as
// text.
QString p(long double v) { return QString::number(double(v), 'g', 10); }

// "KIND(points) x,y ..." of a figure, with the text of a text figure.
QString kuvaus(TKuvio &k)
{
    QString s = k.KuvioTyyppi;
    // A figure with no part or with several is told by its kind and part count alone, which
    // matches none of the expected texts below.
    TCData *o = k.PartCount() == 1 ? k.Part(0) : nullptr;
    if (!o)
        return s + QStringLiteral(" parts ") + QString::number(k.PartCount());
    // Points into the part's own list, so it is valid only while k lives. It stays null for points
    // and texts, which the branches below describe.
    const TPisteLista *L = nullptr;
    if (TPolyLineData *v = o->AsPolyLineData())
        L = &v->PointList;
    if (TAreaData *a = o->AsAreaData())
        L = &a->PointList;
    if (L) {
        // The count is that of the stored points. A closed square gives "ALUE(4)" with its four
        // corners: the first corner is not repeated at the end.
        s += QStringLiteral("(%1)").arg(L->size());
        for (const XYZ_Type &q : *L)
            s += u' ' + p(q.X) + u',' + p(q.Y);
    } else if (TPointData *pd = o->AsPointData()) {
        s += u' ' + p(pd->Param.XYZ.X) + u',' + p(pd->Param.XYZ.Y) + u' ' + k.KuvioTunnus;
    } else if (TTextData *t = o->AsTextData()) {
        // Only the first of the text's positions is written, followed by the text as decoded.
        s += u' ' + p(t->XYZ1.X) + u',' + p(t->XYZ1.Y) + u' ' + t->Text;
    }
    return s;
}

// Keeps the order of the figures, so comparing two of these lists also checks the order in which
// the import returns them.
QStringList kuvaukset(const std::vector<std::unique_ptr<TKuvio>> &K)
{
    QStringList out;
    for (const auto &k : K)
        out << kuvaus(*k);
    return out;
}

// The figures that r12_kaikki.dxf and r2000_kaikki.dxf both give with the default options. The
// tests list them in the order the import returns them.
const QString Insert = QStringLiteral("PISTE 300,400 Piste");
const QString Pelto = QStringLiteral("TEKSTI 10,20 Pelto ä");
// A text whose content is the word POLYLINE. It must come out as a text and start no polyline.
const QString HaamuTeksti = QStringLiteral("TEKSTI 30,40 POLYLINE");
const QString Nelio = QStringLiteral("ALUE(4) 1000,1000 1100,1000 1100,1100 1000,1100");
const QString Avoin = QStringLiteral("VIIVA(3) 0,500 10,510 20,500");
// The last point lies 4.9 from the first on each axis, about 6.93 in a straight line. With the
// distance 5 it is closed, so the limit holds for each axis and not for the straight line.
const QString Lahes = QStringLiteral("VIIVA(4) 2000,2000 2100,2000 2100,2100 2004.9,2004.9");
// The last point lies exactly 5 from the first in X and 0.1 in Y. With the distance 5 it stays
// open: the gap has to be below the limit, not equal to it.
const QString Viisi = QStringLiteral("VIIVA(4) 3000,3000 3100,3000 3100,3100 3005,3000.1");
const QString Kolmio3D = QStringLiteral("ALUE(3) 4000,4000 4100,4000 4100,4100");

class DxfTest : public GlobalsTest {};

} // namespace

TEST_F(DxfTest, FilesOfAnotherProgramGiveTheEntitiesTheImportReads)
{
    // R12 writes unpadded flags ("1", "9") and vertex flags "0"; R2000 adds handles, subclass
    // markers, LWPOLYLINE and MTEXT (not read).
    const QStringList odotettu{Insert, Pelto, HaamuTeksti, Nelio, Avoin, Lahes, Viisi, Kolmio3D};
    // The two files hold the same drawing in two format versions, so one expected list serves
    // both.
    for (const char *nimi : {"r12_kaikki.dxf", "r2000_kaikki.dxf"}) {
        SCOPED_TRACE(nimi);
        const TDXFTulos t = LueDXF(lue(nimi), TDXFAsetukset());
        // Stops here on a refused file, so the reason is shown instead of a long difference
        // between the lists.
        ASSERT_TRUE(t.Ok) << t.Virhe.toStdString();
        EXPECT_EQ(kuvaukset(t.Kuviot), odotettu);
        // The figures all carry kuvioID 1, whatever their kind.
        for (const auto &k : t.Kuviot)
            EXPECT_EQ(k->kuvioID_get(), 1);
    }
}

TEST_F(DxfTest, OptionsChooseWhatIsRead)
{
    // One row of the table: aseta changes a fresh set of default options, and odotettu is the full
    // list of figures then expected from either file.
    struct Tapaus {
        const char *nimi;
        std::function<void(TDXFAsetukset &)> aseta;
        QStringList odotettu;
    };
    const QString Piste = QStringLiteral("PISTE 100,200 Piste"); // the POINT at Y 0 gives none
    const QString Line = QStringLiteral("VIIVA(2) 0,0 50,60");
    // Closing changes the kind only: the four points stay as they were, and no copy of the first
    // is added.
    const QString LahesAlue = QStringLiteral("ALUE(4) 2000,2000 2100,2000 2100,2100 2004.9,2004.9");
    // The same figure under the base-parcel kind. It works on a copy, because replace() changes
    // the string it is called on and the constants are shared by the tests.
    auto pl = [](const QString &s) { return QString(s).replace(QStringLiteral("ALUE"), QStringLiteral("PERUSLOHKO")); };
    const Tapaus tapaukset[] = {
        {"POINT kept", [](TDXFAsetukset &a) { a.PoistaPiste = false; },
         {Piste, Insert, Pelto, HaamuTeksti, Nelio, Avoin, Lahes, Viisi, Kolmio3D}},
        {"LINE read", [](TDXFAsetukset &a) { a.LC = true; },
         {Insert, Pelto, HaamuTeksti, Line, Nelio, Avoin, Lahes, Viisi, Kolmio3D}},
        {"close within 5 m", [](TDXFAsetukset &a) {
             // The 4.9 gaps of Lahes are below 5, so it becomes an area. Viisi, with its gap of 5,
             // stays a line.
             a.ViivastaAlue = true;
             a.Etaisyys = DXF_Etaisyys(QStringLiteral("5"));
         },
         {Insert, Pelto, HaamuTeksti, Nelio, Avoin, LahesAlue, Viisi, Kolmio3D}},
        {"4,9 reads as 4", [](TDXFAsetukset &a) {
             // The decimals are dropped and not rounded, so the limit is 4 and the 4.9 gaps of
             // Lahes keep it open.
             a.ViivastaAlue = true;
             a.Etaisyys = DXF_Etaisyys(QStringLiteral("4,9"));
         },
         {Insert, Pelto, HaamuTeksti, Nelio, Avoin, Lahes, Viisi, Kolmio3D}},
        {"only layer RAJAT", [](TDXFAsetukset &a) {
             // LC is on as well, so the LINE entity of this layer comes with its polylines.
             // Figures of the other layers are left out.
             a.VainTaso = true;
             a.Taso_nimi = QStringLiteral("RAJAT");
             a.LC = true;
         },
         {Line, Nelio, Avoin, Kolmio3D}},
        {"only layer LINE", [](TDXFAsetukset &a) {
             // The layer has the name of an entity type. Its name must work as a plain value: the
             // one figure on it is the text.
             a.VainTaso = true;
             a.Taso_nimi = QStringLiteral("LINE");
         },
         {HaamuTeksti}},
        {"kinds off", [](TDXFAsetukset &a) { a.PC = a.TC = a.VC = false; }, {Nelio, Kolmio3D}},
        {"areas off", [](TDXFAsetukset &a) { a.AC = false; }, {Insert, Pelto, HaamuTeksti, Avoin, Lahes, Viisi}},
        {"base-parcel layer", [](TDXFAsetukset &a) {
             // The base-parcel setting wins over the kinds: the LINE is not read although LC is
             // on, and the closed polylines come although AC is off.
             a.Peruslohko = true;
             a.LC = true;
             a.AC = false;
         },
         {pl(Nelio), pl(Kolmio3D)}},
        {"base-parcel layer, closing", [](TDXFAsetukset &a) {
             // Etaisyys keeps its default here, and that default closes Lahes but not Viisi. Lines
             // that stay open are left out on a base-parcel layer.
             a.Peruslohko = true;
             a.ViivastaAlue = true;
         },
         {pl(Nelio), pl(LahesAlue), pl(Kolmio3D)}},
        // The block's text and line, and nothing of ENTITIES.
        {"blocks", [](TDXFAsetukset &a) {
             // The layer filter names a layer that is not in the file, yet the block's figures
             // come: the filter does not apply to blocks. The line is returned before the text.
             a.KarttaBlockeina = true;
             a.PoistaPiste = false;
             a.LC = true;
             a.VainTaso = true;
             a.Taso_nimi = QStringLiteral("nothing");
         },
         {QStringLiteral("VIIVA(2) 0,0 1,1"), QStringLiteral("TEKSTI 0.5,0.5 Lohko")}},
    };
    for (const char *tiedosto : {"r12_kaikki.dxf", "r2000_kaikki.dxf"}) {
        // Read once for each file; the cases all parse the same bytes.
        const QByteArray tavut = lue(tiedosto);
        for (const Tapaus &c : tapaukset) {
            SCOPED_TRACE(std::string(tiedosto) + ": " + c.nimi);
            // New options for each case, so a setting of one row can't carry over to the next.
            TDXFAsetukset a;
            c.aseta(a);
            const TDXFTulos t = LueDXF(tavut, a);
            ASSERT_TRUE(t.Ok);
            EXPECT_EQ(kuvaukset(t.Kuviot), c.odotettu);
            // A base parcel is known by its part's type 1 as well as by the kind of the figure.
            if (a.Peruslohko)
                for (const auto &k : t.Kuviot)
                    EXPECT_EQ(k->Part(0)->type_get(), 1);
        }
    }
}

TEST_F(DxfTest, TheDistanceIsTheWholeNumberOfTheEdit)
{
    // Reading stops at a decimal comma or point, blanks around the number are allowed, and a text
    // with no number gives 0. A number too long for an int is held at 999999999 instead of
    // overflowing.
    const std::pair<const char *, int> tapaukset[] = {{"5", 5}, {"4,9", 4}, {"4.9", 4}, {" 12 ", 12},
                                                      {"abc", 0}, {"", 0}, {"99999999999999", 999999999}};
    for (const auto &[t, v] : tapaukset)
        EXPECT_EQ(DXF_Etaisyys(QString::fromUtf8(t)), v) << t;
}

TEST_F(DxfTest, ClosedIsBitOneOfThe70GroupAndEveryVertexCounts)
{
    // Builds a file with one polyline of three vertices at (i*10, i*i), that is 0,0 then 10,1 then
    // 20,4. The flag texts go in as given, so their padding reaches the reader too.
    auto polyline = [](const char *liput, const char *vertexLippu) {
        QByteArray b = "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n" + QByteArray(liput) + "\n";
        for (int i = 0; i < 3; ++i)
            b += "  0\nVERTEX\n  8\n0\n 10\n" + QByteArray::number(i * 10) + "\n 20\n" + QByteArray::number(i * i)
                 + "\n 70\n" + vertexLippu + "\n";
        return b + "  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n";
    };
    struct Tapaus {
        const char *liput, *vertex;
        const char *odotettu;
    };
    // The flag is tested by bit: 9 is 8 + 1 and closes the polyline, 128 does not have bit one and
    // leaves it open. Padding makes no difference, and a vertex flagged 32 is still counted as a
    // point.
    for (const Tapaus &c : {Tapaus{"1", "0", "ALUE(3) 0,0 10,1 20,4"}, Tapaus{"     1", "     0", "ALUE(3) 0,0 10,1 20,4"},
                            Tapaus{"9", "32", "ALUE(3) 0,0 10,1 20,4"}, Tapaus{"128", "0", "VIIVA(3) 0,0 10,1 20,4"},
                            Tapaus{"0", "0", "VIIVA(3) 0,0 10,1 20,4"}, Tapaus{"     0", "  0.5", "VIIVA(3) 0,0 10,1 20,4"}}) {
        SCOPED_TRACE(std::string(c.liput) + " / " + c.vertex);
        const TDXFTulos t = LueDXF(polyline(c.liput, c.vertex), TDXFAsetukset());
        if (QByteArray(c.vertex).contains('.')) {
            // A vertex flag "0.5" is no integer: the file is damaged.
            EXPECT_FALSE(t.Ok);
            continue;
        }
        ASSERT_TRUE(t.Ok) << t.Virhe.toStdString();
        EXPECT_EQ(kuvaukset(t.Kuviot), QStringList{QString::fromUtf8(c.odotettu)});
    }
    // A polyline without vertices takes none of the next one's.
    QByteArray b = polyline("0", "0");
    // Puts a polyline that ends at once in front of the real one. The single VIIVA(3) shows that
    // the empty one gives no figure and that the next one keeps all three vertices.
    b.replace("  0\nPOLYLINE\n", "  0\nPOLYLINE\n  8\n0\n  0\nSEQEND\n  0\nPOLYLINE\n");
    EXPECT_EQ(kuvaukset(LueDXF(b, TDXFAsetukset()).Kuviot), QStringList{QStringLiteral("VIIVA(3) 0,0 10,1 20,4")});
}

TEST_F(DxfTest, TextsDecodeByTheDeclaredCodePage)
{
    {
        // This file's text is UTF-8, so letters outside ASCII take two bytes each and must come
        // out as one.
        const TDXFTulos t = LueDXF(lue("r2007_utf8.dxf"), TDXFAsetukset());
        ASSERT_TRUE(t.Ok);
        EXPECT_EQ(kuvaukset(t.Kuviot), QStringList{QStringLiteral("TEKSTI 1,2 Äyräs Å")});
    }
    // Reads a file with a single TEXT at 1,2 and returns the decoded text. With a null koodisivu
    // the file has no HEADER section at all. A refused file or a wrong number of figures gives
    // "?", which equals none of the expected texts.
    auto teksti = [](const char *koodisivu, const QByteArray &arvo) {
        QByteArray b;
        if (koodisivu)
            b += "0\nSECTION\n2\nHEADER\n9\n$DWGCODEPAGE\n3\n" + QByteArray(koodisivu) + "\n0\nENDSEC\n";
        b += "0\nSECTION\n2\nENTITIES\n0\nTEXT\n10\n1\n20\n2\n1\n" + arvo + "\n0\nENDSEC\n";
        const TDXFTulos t = LueDXF(b, TDXFAsetukset());
        return t.Kuviot.size() == 1 ? t.Kuviot[0]->Part(0)->text_get() : QStringLiteral("?");
    };
    EXPECT_EQ(teksti(nullptr, "P\xE4\xE4"), QStringLiteral("Pää")); // Windows-1252 by default
    EXPECT_EQ(teksti(nullptr, "\x84"), QStringLiteral("„"));         // no DOS letters then
    // The byte 84 was a low quotation mark in the line above; under a DOS code page it is ä. The
    // declared page alone decides.
    EXPECT_EQ(teksti("dos437", "\x84\x94\x86\x8E\x99\x8F"), QStringLiteral("äöåÄÖÅ"));
    EXPECT_EQ(teksti("dos850", "\x84\x82"), QStringLiteral("äé"));
    EXPECT_EQ(teksti("ANSI_1250", "\x8A"), QStringLiteral("Š"));
    // The escape names a character by its hexadecimal code, here 00C5 for Å. It is decoded on top
    // of the code page, and the letters after its four digits stay as text.
    EXPECT_EQ(teksti("ANSI_1252", "\\U+00C5land"), QStringLiteral("Åland"));
}

TEST_F(DxfTest, DamagedFilesGiveNoFigureAndAReason)
{
    const QByteArray r12 = lue("r12_kaikki.dxf");
    // Finds one polyline by the start of its handle, so the text that reads POLYLINE can't be
    // taken for it. A failed search gives -1, and the cut made from it would be in the wrong
    // place; the assertion below stops that.
    const qsizetype polyline = r12.indexOf("POLYLINE\n  5\n3D");
    ASSERT_GT(polyline, 0);
    struct Tapaus {
        const char *nimi;
        QByteArray tavut;
    };
    // A well-formed number, but far larger than the import accepts as a coordinate.
    QByteArray suuri = r12;
    suuri.replace("1100.0\n 20\n1000.0", "1100.0\n 20\n1.0e12");
    // The zeros become letters O, which look alike but make the value unreadable as a number.
    QByteArray kirjain = r12;
    kirjain.replace(" 10\n300.0", " 10\n3OO.0");
    // Takes away the Y group of the entity at 300,400, so its X has no partner.
    QByteArray eiY = r12;
    eiY.replace(" 10\n300.0\n 20\n400.0\n", " 10\n300.0\n");
    QByteArray eiEntities = r12;
    eiEntities.replace("ENTITIES", "ENTITIEZ");
    // Cuts at the last ENDSEC, so the figures are all there but the end of the section is not.
    QByteArray eiEndsec = r12.left(r12.lastIndexOf("  0\nENDSEC"));
    // The 40 bytes after the found place end inside the polyline. The 4 bytes are the length of
    // the code line " 20" with its line break, so that file ends where a value should follow.
    const Tapaus tapaukset[] = {
        {"cut inside a polyline", r12.left(polyline + 40)},
        {"cut after a code line", r12.left(r12.indexOf(" 20\n1000.0") + 4)},
        {"coordinate beyond the bound", suuri},
        {"coordinate that is no number", kirjain},
        {"point without its Y", eiY},
        {"no ENTITIES section", eiEntities},
        {"ENTITIES without its end", eiEndsec},
        {"binary", QByteArray("AutoCAD Binary DXF\r\n\x1a", 21) + r12},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        const TDXFTulos t = LueDXF(c.tavut, TDXFAsetukset());
        EXPECT_FALSE(t.Ok);
        // Figures read before the damage are dropped too: a damaged file gives all or nothing.
        EXPECT_TRUE(t.Kuviot.empty());
        EXPECT_FALSE(t.Virhe.isEmpty());
    }
}

TEST_F(DxfTest, LayerNamesAreTheFirstTwentyOfTheGroups8)
{
    // The model-space layer "0" takes one of the twenty places, so T19 is the last name that fits.
    const QStringList n = DXF_Tasonimet(lue("r12_25tasoa.dxf"));
    ASSERT_EQ(n.size(), 20);
    EXPECT_EQ(n.front(), QStringLiteral("0")); // the model-space block comes first
    EXPECT_EQ(n.back(), QStringLiteral("T19"));
    // A layer is named once, in the order of first use, however many entities lie on it.
    EXPECT_EQ(DXF_Tasonimet(lue("r12_kaikki.dxf")),
              QStringList({QStringLiteral("0"), QStringLiteral("RAJAT"), QStringLiteral("TEKSTIT"),
                           QStringLiteral("PISTEET"), QStringLiteral("LINE")}));
    // A group code with no value after it gives an empty list and not a name.
    EXPECT_TRUE(DXF_Tasonimet("  8\n").isEmpty());
}

// ---- The command through its dialog ---------------------------------------------------------

namespace {

// The command takes no layer or state as an argument but finds them through the globals, so the
// fixture builds both and points the globals at them.
class DxfKomentoTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        state = std::make_unique<TState>();
        g_State = state.get();
        state->VL3_DIR = tempDir();
        tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        // A first layer that is not chosen for editing. The figures must go to the second one,
        // whose Status2 is 1.
        tasot->AddTaso(std::make_unique<TTaso>())->Data.Tyyppi = Taso_Yleinen;
        taso = tasot->AddTaso(std::make_unique<TTaso>());
        taso->Data.Tyyppi = Taso_Yleinen;
        taso->Status2 = 1;
        // One figure is there from the start, so the tests can tell added figures from old ones: a
        // count of 1 means nothing was imported.
        taso->AddKuvio(Tuonti_vanha());
        // The change flags are cleared after the layers are filled, so a flag found set later
        // comes from the command.
        taso->Muutos = false;
        tasot->Muutos = false;
        // Records each file dialog and answers with valinta as it is at the time of the call, so a
        // test can change the answer up to then. An empty valinta is Cancel.
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit.push_back(k);
            return valinta;
        });
        valinta = QStringLiteral(VL_TEST_DATA_DIR "/dxf/r12_kaikki.dxf");
    }
    void TearDown() override
    {
        // The undo steps go first, while the layers they were made on still exist. Each global is
        // set to null before its object is destroyed.
        g_UndoStack.Clear();
        g_Tasot = nullptr;
        tasot.reset();
        g_State = nullptr;
    }
    // A point figure with default data, the old content of the edit layer.
    static std::unique_ptr<TKuvio> Tuonti_vanha()
    {
        auto k = std::make_unique<TKuvio>();
        k->kuvioTyyppi_set(QStringLiteral("PISTE"));
        k->AddNew<TPointData>();
        return k;
    }
    // Counts the figures that are not hidden. Undo and redo are judged by this count, not by the
    // length of the list.
    int nakyvat() const
    {
        int n = 0;
        for (const auto &k : taso->Kuviot)
            n += k->GetHide() ? 0 : 1;
        return n;
    }

    std::unique_ptr<TState> state;
    std::unique_ptr<TTasot> tasot;
    // Points into tasot, which owns the layer; not valid after TearDown has reset tasot.
    TTaso *taso = nullptr;
    FakeKarttaIkkuna ikkuna;
    MessageRecorder msgs;
    vl::TDialogiKasikirjoitus skripti;
    std::vector<vl::TTiedostoDlgKutsu> dialogit;
    QString valinta;
};

} // namespace

TEST_F(DxfKomentoTest, ImportIsOneUndoStepMarksTheLayerChangedAndZooms)
{
    QStringList tasonimet;
    // The script stands in for the user and runs while the command shows its dialog. It may
    // capture locals by reference, since the command returns before the test ends.
    skripti.vastaa([&](QDialog &d) {
        auto &f = dynamic_cast<Tvl_DXFlukuForm &>(d);
        for (int i = 0; i < f.Taso_nimi->count(); ++i)
            tasonimet << f.Taso_nimi->itemText(i);
        EXPECT_EQ(f.Taso_nimi->currentText(), QStringLiteral("0"));
        // isVisibleTo tells whether the control would show with its form, so the answer does not
        // depend on the form being on the screen.
        EXPECT_TRUE(f.Siirrettavat->isVisibleTo(&f));
        EXPECT_FALSE(f.infotxt->isVisibleTo(&f));
        f.VainTaso->setChecked(true);
        f.Taso_nimi->setCurrentText(QStringLiteral("RAJAT"));
        f.LC->setChecked(true);
        f.OKBtn->click();
    });
    LueDXFtiedosto(vl::NaytaDialogi);
    ASSERT_EQ(dialogit.size(), 1u);
    EXPECT_EQ(dialogit[0].Otsikko, QStringLiteral("Lue DXF-tiedosto"));
    EXPECT_EQ(dialogit[0].Kansio, state->VL3_DIR);
    EXPECT_EQ(dialogit[0].Suodatin, QStringLiteral("DXF tiedosto (*.DXF)|*.DXF"));
    EXPECT_EQ(skripti.Naytetyt, QStringList{QStringLiteral("vl_DXFlukuForm")});
    EXPECT_EQ(tasonimet.size(), 5);
    EXPECT_EQ(msgs.count(), 0);
    ASSERT_EQ(taso->Kuviot.size(), 5u); // the old point and the four figures of RAJAT
    EXPECT_TRUE(taso->Muutos);
    EXPECT_TRUE(tasot->Muutos);
    // Starts at 1, since the old point at index 0 is not part of the import.
    for (size_t i = 1; i < taso->Kuviot.size(); ++i)
        EXPECT_TRUE(taso->Kuviot[i]->GetMuutos());
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
    // The four figures share one step: a single undo leaves just the old point visible, and a
    // single redo brings the count back to 5.
    EXPECT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo();
    EXPECT_EQ(nakyvat(), 1);
    g_UndoStack.Redo();
    EXPECT_EQ(nakyvat(), 5);
}

TEST_F(DxfKomentoTest, CancelZoomsAndAddsNothing)
{
    skripti.vastaa([](QDialog &d) { dynamic_cast<Tvl_DXFlukuForm &>(d).CancelBtn->click(); });
    LueDXFtiedosto(vl::NaytaDialogi);
    EXPECT_EQ(taso->Kuviot.size(), 1u);
    EXPECT_FALSE(taso->Muutos);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    // The view is zoomed even when the options dialog is cancelled.
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
}

TEST_F(DxfKomentoTest, BaseParcelLayerShowsTheNoteAndTakesClosedPolylinesOnly)
{
    // The layer's type alone puts the command in base-parcel mode; the script sets no option and
    // just presses OK.
    taso->Data.Tyyppi = Taso_PL;
    SetKieli(TKieli::Ruotsi);
    skripti.vastaa([](QDialog &d) {
        auto &f = dynamic_cast<Tvl_DXFlukuForm &>(d);
        EXPECT_FALSE(f.Siirrettavat->isVisibleTo(&f));
        EXPECT_TRUE(f.infotxt->isVisibleTo(&f));
        EXPECT_EQ(f.infotxt->text(), QStringLiteral("Basskiftesnivå, endast områdena flyttas"));
        EXPECT_EQ(f.CancelBtn->text(), QStringLiteral("Ångra"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Inställning för flyttning av DXF"));
        f.OKBtn->click();
    });
    LueDXFtiedosto(vl::NaytaDialogi);
    EXPECT_EQ(dialogit.at(0).Otsikko, QStringLiteral("Läs DXF-fil"));
    // The old point and the two closed polylines of the file.
    ASSERT_EQ(taso->Kuviot.size(), 3u);
    EXPECT_EQ(taso->Kuviot[1]->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
    EXPECT_EQ(taso->Kuviot[2]->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
}

TEST_F(DxfKomentoTest, RefusalsAndDamagedFilesChangeNothing)
{
    // One row: valmistele spoils one thing in an otherwise good starting position. A null viesti
    // means that no message may be shown.
    struct Tapaus {
        const char *nimi;
        std::function<void()> valmistele;
        const char *viesti; // the start of the message
        bool dialogi;       // the options dialog was shown
    };
    const QString vaurioitunut = tempDir() + QStringLiteral("/rikki.dxf");
    {
        // The block closes the file before the command reads it, so all its bytes are on the disk.
        QFile f(vaurioitunut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray r12 = lue("r12_kaikki.dxf");
        f.write(r12.left(r12.indexOf(" 20\n1000.0") + 4)); // ends after a code line
    }
    const Tapaus tapaukset[] = {
        {"no edit layer", [this] { taso->Status2 = 0; }, "Lisäystasoa ei ole valittu !", false},
        {"growth-parcel layer", [this] { taso->Data.Tyyppi = 2024; }, "Et voi lisätä DXF tiedostoa kasvulohkotasolle", false},
        {"soil layer", [this] { taso->Data.Tyyppi = Taso_Vilj; }, "Et voi lisätä DXF tiedostoa viljavuustasolle", false},
        {"missing file", [this] { valinta = tempDir() + QStringLiteral("/ei.dxf"); }, "DXF-tiedostoa ei voitu lukea", false},
        {"cut file", [&] { valinta = vaurioitunut; }, "DXF-tiedostoa ei voitu lukea", false},
        {"file damaged after the dialog", [&] { valinta = vaurioitunut; }, "DXF-tiedostoa ei voitu lukea", true},
        {"cancelled file dialog", [this] { valinta.clear(); }, nullptr, false},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The cases share one layer, so each starts by undoing what the case before it changed.
        // valmistele has to run after these lines, or they would overwrite its change.
        taso->Status2 = 1;
        taso->Data.Tyyppi = Taso_Yleinen;
        valinta = QStringLiteral(VL_TEST_DATA_DIR "/dxf/r12_kaikki.dxf");
        msgs.clear();
        skripti.Naytetyt.clear();
        c.valmistele();
        if (c.dialogi) {
            // The file is good when listed and cut before OK.
            const QString hyva = QStringLiteral(VL_TEST_DATA_DIR "/dxf/r12_kaikki.dxf");
            valinta = hyva;
            skripti.vastaa([&](QDialog &d) {
                // The layer names came from the good file; the form now points to the cut one. The
                // command reads the file again after OK, and that second reading has to fail
                // without changing the layer.
                dynamic_cast<Tvl_DXFlukuForm &>(d).FileName = vaurioitunut;
                dynamic_cast<Tvl_DXFlukuForm &>(d).OKBtn->click();
            });
        }
        LueDXFtiedosto(vl::NaytaDialogi);
        // Refusals and a file that can't be listed end the command before the options dialog
        // appears.
        EXPECT_EQ(skripti.Naytetyt.size(), c.dialogi ? 1u : 0u);
        if (c.viesti) {
            ASSERT_EQ(msgs.count(), 1);
            EXPECT_TRUE(msgs.last().Msg.startsWith(QString::fromUtf8(c.viesti))) << msgs.last().Msg.toStdString();
        } else {
            EXPECT_EQ(msgs.count(), 0);
        }
        EXPECT_EQ(taso->Kuviot.size(), 1u);
        EXPECT_FALSE(taso->Muutos);
        EXPECT_EQ(g_UndoStack.Count(), 0);
    }
}
