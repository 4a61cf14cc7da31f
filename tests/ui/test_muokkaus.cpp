// The editing tools on the real main window: moving figures, vertices, identifier points and
// bar pictures with their undo items, the edit-layer rule, set distance with its aborts, the
// picture handles and the picture scale, and the two dialogs.
#include "test_piirto_fixture.h"

#include "support/vl_fake_messages.h"

#include "model/vl_global.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_viestit.h"
#include "ui/dialogs/vl_BMPetaisyysFrm.h"
#include "ui/dialogs/vl_etaisyysFrm.h"
#include "ui/tools/vl_muokkaustyokalut.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <functional>

using namespace vl_test;

namespace {

using Pisteet = std::vector<XYZ_Type>;

// Every point of a figure: point parts, sample point and bar, vertices, set identifier and
// label points.
Pisteet pisteet(TKuvio *k)
{
    // The order of the points is relied on by the tests, which index into the result. A parcel
    // with four vertices gives them at 0 to 3, the identifier point at 4 and the label point at 5;
    // a sample point gives itself at 0 and its bar at 1.
    Pisteet r;
    for (const auto &o : k->Parts()) {
        if (TPointData *p = o->AsPointData()) {
            XYZ_Type x;
            p->point_get(x);
            r.push_back(x);
        } else if (TPointLineData *p = o->AsPointLineData()) {
            r.push_back(p->Param.XYZ1);
            r.push_back(p->Param.XYZ2);
        } else if (TTextData *p = o->AsTextData()) {
            r.push_back(p->XYZ1);
        } else if (TPolyLineData *p = o->AsPolyLineData()) {
            r.insert(r.end(), p->PointList.begin(), p->PointList.end());
        } else if (TAreaData *p = o->AsAreaData()) {
            r.insert(r.end(), p->PointList.begin(), p->PointList.end());
            r.push_back(p->TunnusPiste);
            r.push_back(p->TekstiPiste);
        }
    }
    return r;
}

std::string teksti(const Pisteet &p, int desimaalit = 6)
{
    // Points are compared as text, so two lists are equal when X and Y agree to the given number
    // of decimals, and a failure prints both lists in full. The other members of the point take no
    // part. A different number of points also shows as a difference.
    std::string s;
    for (const XYZ_Type &x : p)
        s += QStringLiteral("(%1, %2) ").arg(double(x.X), 0, 'f', desimaalit).arg(double(x.Y), 0, 'f', desimaalit).toStdString();
    return s;
}
#define EXPECT_PISTEET(a, b) EXPECT_EQ(teksti(a), teksti(b))

// Adds to the drawing fixture named pointers to one figure of each kind, a text figure and a
// picture layer. The tests pick a layer with muokkaa, check a tool button, drag with vedaTo and
// then compare pisteet before and after with the undo stack. Layer indices are by position: 0
// general, 1 sample points, 2 parcels, 3 the picture.
class Muokkaus : public PiirtoTest {
protected:
    void SetUp() override
    {
        PiirtoTest::SetUp();
        Piste = Yleinen->Kuviot[1].get();
        Nayte = Vilj->Kuviot[0].get();
        Lohko = PL->Kuviot[0].get();
        // The two points get places of their own inside the parcel, away from its vertices, so
        // that a press at (550, 350) can only mean the identifier point and not a corner.
        Lohko->Part(0)->AsAreaData()->TunnusPiste = mp(550, 350);
        Lohko->Part(0)->AsAreaData()->TekstiPiste = mp(580, 320);
        {
            auto k = std::make_unique<TKuvio>();
            k->KuvioTyyppi = QStringLiteral("TEKSTI");
            auto *t = k->AddNew<TTextData>();
            t->XYZ1 = mp(400, 500);
            t->Text = QStringLiteral("Abc");
            Teksti = Yleinen->AddKuvio(std::move(k));
        }
        // Added after the fixture's own layers, which makes it index 3; muokkaa(3) in the picture
        // tests counts on that.
        Kuva = taso(Taso_Kuva, "Kuva");
        QImage bmp(10, 10, QImage::Format_RGB32);
        bmp.fill(qRgb(0, 200, 0));
        const QString tied = Kansio + QStringLiteral("/kuva.BMP");
        ASSERT_TRUE(bmp.save(tied, "BMP"));
        Kuva->Data.Tied = tied;
        // The ten-pixel bitmap is stretched over 200 by 300 m. The corners are map coordinates
        // with Y growing upwards, so at zoom 1 the picture covers pixels x 100 to 300 and y 200 to
        // 500.
        Kuva->Data.MinXYZ = XYZ_Type{100, 100, 0, 0};
        Kuva->Data.MaxXYZ = XYZ_Type{300, 400, 0, 0};
        Kuva->ReadKuviot(false);
        W->Update_TasoView();
        flush();
    }
    // A drag as a user makes it: there, press, moves, release.
    void vedaTo(QPoint a, QPoint b) { veda(a, b, 4); }
    XYZ_Type kMin() const { return Kuva->Data.MinXYZ; }
    XYZ_Type kMax() const { return Kuva->Data.MaxXYZ; }
    // The view that shows the bar pictures (the combo's third row), without asking the link.
    void palkit(bool paalla)
    {
        // Changing the index would otherwise emit the combo's signals and run whatever is
        // connected to them. The blocker lasts to the end of the function and so covers the added
        // rows as well.
        const QSignalBlocker esto(W->ComboLinkki);
        // Index 2 can be selected only when there are three rows; on a combo with fewer rows Qt
        // would leave no row selected.
        while (W->ComboLinkki->count() < 3)
            W->ComboLinkki->addItem(QString::number(W->ComboLinkki->count()));
        W->ComboLinkki->setCurrentIndex(paalla ? 2 : 0);
    }
    int pisteita(TKuvio *k) const
    {
        // The first part must be a line or an area: whatever is not a line is read as an area
        // without a further check.
        TCData *o = k->Part(0);
        return o->AsPolyLineData() ? int(o->AsPolyLineData()->PointList.size()) : int(o->AsAreaData()->PointList.size());
    }

public:
    TKuvio *Piste = nullptr, *Nayte = nullptr, *Lohko = nullptr, *Teksti = nullptr;
    TTaso *Kuva = nullptr;
};

// Types into matka and presses OK.
void kirjoita(QDialog &d, const QString &t)
{
    vl::Kirjoita(d, "matka", t);
    vl::Paina(d, "OKBtn");
}

XYZ_Type plus(XYZ_Type a, long double dx, long double dy)
{
    a.X += dx;
    a.Y += dy;
    return a;
}

// ---------------------------------------------------------------------------------------------

TEST_F(Muokkaus, ToolsByFigureKindMoveWithOneUndoItemThatUndoesAndRedoesExactly)
{
    // Buttons and figures are given as pointers to members, so a row names which one to use and
    // the loop looks it up in the window and the fixture of the running test.
    struct Tapaus {
        const char *nimi;
        QToolButton *TVL4::*nappi;
        int taso;
        TKuvio *Muokkaus::*kuvio; // null: the line
        QPoint a, b;
        int laji;
        std::function<void(Pisteet &)> muutos;
    };
    // Pixels grow downwards and map Y upwards, so a drag of (+50, +20) pixels adds (50, -20) to
    // the points. Moving a whole figure shifts all its points, for the parcel the identifier and
    // label points too, while a vertex row changes one index and leaves the rest alone.
    const Tapaus tapaukset[] = {
        {"move line", &TVL4::EditKokoButton, 0, nullptr, {200, 200}, {250, 220}, udEdit,
         [](Pisteet &p) { for (auto &x : p) x = plus(x, 50, -20); }},
        {"move point", &TVL4::EditKokoButton, 0, &Muokkaus::Piste, {600, 500}, {620, 530}, udEdit,
         [](Pisteet &p) { p[0] = plus(p[0], 20, -30); }},
        {"move text", &TVL4::EditKokoButton, 0, &Muokkaus::Teksti, {400, 500}, {420, 480}, udEdit,
         [](Pisteet &p) { p[0] = plus(p[0], 20, 20); }},
        {"move sample point", &TVL4::VAEditPisteButton, 1, &Muokkaus::Nayte, {700, 100}, {710, 80}, udEdit,
         [](Pisteet &p) { p[0] = plus(p[0], 10, 20); }},
        {"move parcel", &TVL4::EditKokoButton, 2, &Muokkaus::Lohko, {520, 320}, {530, 330}, udEdit,
         [](Pisteet &p) { for (auto &x : p) x = plus(x, 10, -10); }},
        {"line vertex", &TVL4::EditOsaButton, 0, nullptr, {200, 200}, {230, 260}, udOsaEdit,
         [](Pisteet &p) { p[1] = mp(230, 260); }},
        {"parcel vertex", &TVL4::EditOsaButton, 2, &Muokkaus::Lohko, {500, 400}, {480, 390}, udOsaEdit,
         [](Pisteet &p) { p[0] = mp(480, 390); }},
        {"parcel identifier point", &TVL4::EditOsaButton, 2, &Muokkaus::Lohko, {550, 350}, {570, 340}, udPLEdit_Tpiste,
         [](Pisteet &p) { p[4] = mp(570, 340); }},
        {"bar picture", &TVL4::VAEditKuvaButton, 1, &Muokkaus::Nayte, {715, 115}, {735, 105}, udKuvaEdit,
         [](Pisteet &p) { p[1] = plus(p[1], 20, 10); }},
    };
    Nayte->Part(0)->AsPointLineData()->KuvaKokoP = QPoint(40, 30);
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        muokkaa(c.taso);
        palkit(QByteArray(c.nimi) == "bar picture");
        g_UndoStack.Clear();
        TKuvio *k = c.kuvio ? this->*c.kuvio : Viiva;
        // The expectation is built from the real points before the drag, so points that the row's
        // change does not touch are also checked to stay put.
        const Pisteet ennen = pisteet(k);
        Pisteet odotettu = ennen;
        c.muutos(odotettu);
        (W->*c.nappi)->setChecked(true);
        vedaTo(c.a, c.b);
        flush();
        // These tools end by themselves after one drag, unlike set distance and the picture
        // handles, which stay on.
        EXPECT_EQ(tyokalu(), dtNone);
        EXPECT_PISTEET(pisteet(k), odotettu);
        ASSERT_EQ(g_UndoStack.Count(), 1);
        EXPECT_EQ(undoLaji(0), c.laji);
        g_UndoStack.Undo(1);
        EXPECT_PISTEET(pisteet(k), ennen);
        g_UndoStack.Redo(1);
        EXPECT_PISTEET(pisteet(k), odotettu);
        // Every row starts from the fixture's positions. The "line vertex" row presses (200, 200),
        // where the vertex lies only because the "move line" row was taken back.
        g_UndoStack.Undo(1);
        (W->*c.nappi)->setChecked(false);
    }
}

TEST_F(Muokkaus, MovingWithScrollLockEndsExactlyOnTheVertexOfAnotherFigure)
{
    muokkaa(0);
    W->EditKokoButton->setChecked(true);
    vl::setScrollLock(true);
    vl::ResetBeepCount();
    // The release is 2 pixels off the line's corner in both axes. Without snapping the point would
    // end at (202, 198), so equality with Kulma shows that the vertex's own coordinates were
    // taken.
    vedaTo({600, 500}, {202, 198});
    vl::setScrollLock(false);
    XYZ_Type p;
    Piste->Part(0)->point_get(p);
    EXPECT_PISTEET(Pisteet{p}, Pisteet{Kulma});
    // Only a lower limit, since moves on the way may snap and beep as well as the release.
    EXPECT_GE(vl::BeepCount(), 1);
}

TEST_F(Muokkaus, InsertedVertexUndoesAwayAndRedoesAtTheSameIndexAndPlace)
{
    muokkaa(0);
    W->EditOsaButton->setChecked(true);
    // The press is in the middle of the line, 50 pixels from either end in both axes, so it hits
    // the edge and not a vertex. The new vertex goes between the two ends, at index 1.
    vedaTo({150, 150}, {170, 130});
    ASSERT_EQ(pisteita(Viiva), 3);
    EXPECT_PISTEET(Pisteet{pisteet(Viiva)[1]}, Pisteet{mp(170, 130)});
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udOsaEdit_add);
    g_UndoStack.Undo(1);
    EXPECT_EQ(pisteita(Viiva), 2);
    EXPECT_PISTEET(pisteet(Viiva), (Pisteet{mp(100, 100), Kulma}));
    g_UndoStack.Redo(1);
    EXPECT_PISTEET(pisteet(Viiva), (Pisteet{mp(100, 100), mp(170, 130), Kulma}));
}

TEST_F(Muokkaus, AFigureOfAnotherLayerUnderThePressIsNeverMoved)
{
    // A point of the general layer, searched before the parcel layer, lies on the parcel's
    // vertex; the parcel layer is edited.
    TKuvio *vieras = Yleinen->AddKuvio(pisteKuvio(QStringLiteral("PISTE"), mp(500, 400)));
    W->Update_TasoView();
    for (QToolButton *TVL4::*nappi : {&TVL4::EditKokoButton, &TVL4::EditOsaButton}) {
        muokkaa(2);
        g_UndoStack.Clear();
        const Pisteet ennen = pisteet(vieras), lohko = pisteet(Lohko);
        // The flag is cleared first so that the check after the drag tells whether this drag
        // marked the figure as changed, not whether adding it did.
        vieras->SetMuutos(false);
        (W->*nappi)->setChecked(true);
        vedaTo({500, 400}, {460, 440});
        EXPECT_PISTEET(pisteet(vieras), ennen);
        EXPECT_FALSE(vieras->GetMuutos());
        EXPECT_NE(teksti(pisteet(Lohko)), teksti(lohko)); // the parcel moved instead
        g_UndoStack.Undo(1);
        EXPECT_PISTEET(pisteet(Lohko), lohko);
        (W->*nappi)->setChecked(false);
    }
    // Without an edit-layer figure at the press nothing moves at all.
    muokkaa(2);
    g_UndoStack.Clear();
    // With the parcel hidden, the only figure left under the press belongs to the general layer. A
    // tool that fell back to it would move it and leave an undo item.
    Lohko->SetHide();
    const Pisteet ennen = pisteet(vieras);
    W->EditKokoButton->setChecked(true);
    vedaTo({500, 400}, {460, 440});
    EXPECT_PISTEET(pisteet(vieras), ennen);
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(Muokkaus, BarPictureUndoReturnsItExactlyWhenTheReleaseIsNotWhereTheLastMoveWas)
{
    Nayte->Part(0)->AsPointLineData()->KuvaKokoP = QPoint(40, 30);
    muokkaa(1);
    palkit(true);
    const Pisteet ennen = pisteet(Nayte);
    W->VAEditKuvaButton->setChecked(true);
    liiku({715, 115});
    paina({715, 115});
    liiku({725, 110});
    liiku({735, 105});
    // The release is 30 pixels right and 20 up from the press, but the last reported move only 20
    // and 10. An undo item built from the last move would return the picture 10 m short in both
    // axes.
    paasta({745, 95}); // no move reported at the release point
    const Pisteet jalkeen = pisteet(Nayte);
    EXPECT_PISTEET(Pisteet{jalkeen[1]}, Pisteet{plus(ennen[1], 30, 20)});
    EXPECT_PISTEET(Pisteet{jalkeen[0]}, Pisteet{ennen[0]}); // the point stays
    g_UndoStack.Undo(1);
    EXPECT_PISTEET(pisteet(Nayte), ennen);
    g_UndoStack.Redo(1);
    EXPECT_PISTEET(pisteet(Nayte), jalkeen);
}

// ---------------------------------------------------------------------------------------------
// Set distance

TEST_F(Muokkaus, SetDistanceMovesThePointTowardsTheReleaseByTheTypedDistance)
{
    // The point lies on the first vertex of the fixture's line as well; the expectations follow
    // the point, so it is the one the press must pick.
    TKuvio *p = Yleinen->AddKuvio(pisteKuvio(QStringLiteral("PISTE"), mp(100, 100)));
    W->Update_TasoView();
    struct Tapaus {
        const char *teksti; // null: Cancel
        bool muuttuu;
        XYZ_Type tulos;
    };
    // The typed distance is measured back from the release towards the old place. With the release
    // at 200 and "30" typed the point lands at 200 - 30 = 170; with "0" it lands on the release
    // itself. A comma and a point are both decimal marks, and text that is not a number leaves the
    // point where it was.
    const Tapaus tapaukset[] = {
        {"30", true, mp(170, 100)},    {"0", true, mp(200, 100)},      {"12,5", true, mp(187.5, 100)},
        {"12.5", true, mp(187.5, 100)}, {nullptr, false, mp(100, 100)}, {"abc", false, mp(100, 100)},
        {"", false, mp(100, 100)},
    };
    QString edellinen; // the box keeps the text last accepted
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.teksti ? c.teksti : "Cancel");
        muokkaa(0);
        g_UndoStack.Clear();
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) {
            EXPECT_EQ(vl::Osa<QLineEdit>(d, "matka")->text(), edellinen);
            // OK is enough for the text to be kept, even when it is not a number: the row after
            // "abc" finds "abc" in the box. Cancel keeps the earlier text, so the "abc" row still
            // finds "12.5".
            if (c.teksti)
                edellinen = QString::fromUtf8(c.teksti);
            if (c.teksti)
                kirjoita(d, QString::fromUtf8(c.teksti));
            else
                vl::Paina(d, "CancelBtn");
        });
        W->MittaaAsetaEtaisyysButton->setChecked(true);
        vedaTo({100, 100}, {200, 100});
        EXPECT_EQ(dialogit.Naytetyt, QStringList{QStringLiteral("vl_etaisyysForm")});
        EXPECT_PISTEET(pisteet(p), Pisteet{c.tulos});
        ASSERT_EQ(g_UndoStack.Count(), c.muuttuu ? 1 : 0);
        if (c.muuttuu) {
            EXPECT_EQ(undoLaji(0), udOsaEdit);
            g_UndoStack.Undo(1);
            EXPECT_PISTEET(pisteet(p), Pisteet{mp(100, 100)});
            g_UndoStack.Redo(1);
            EXPECT_PISTEET(pisteet(p), Pisteet{c.tulos});
            // The point goes back to (100, 100), where the next row presses it.
            g_UndoStack.Undo(1);
        }
        // The tool stays on after each drag, also after Cancel or a bad number, so the button is
        // unchecked by hand before the next row.
        EXPECT_EQ(tyokalu(), dtAsetaEtaisyys);
        W->MittaaAsetaEtaisyysButton->setChecked(false);
    }
    // A drag of 6 pixels asks nothing.
    muokkaa(0);
    vl::TDialogiKasikirjoitus dialogit;
    W->MittaaAsetaEtaisyysButton->setChecked(true);
    // No answer is scripted here. Six pixels are still too short a drag to count, so the dialog
    // must not come up at all.
    vedaTo({100, 100}, {106, 100});
    EXPECT_TRUE(dialogit.Naytetyt.isEmpty());
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(Muokkaus, SetDistanceOnAVertexAndOnAnEdgeAndEveryAbortLeavesTheLineAsItWas)
{
    // Gives the point d metres from R on the way to S. With R at x 300, S at x 200 and d 50 the
    // result is x 250. R and S must differ, since their distance is the divisor. R is a copy, so
    // the caller's point is not changed.
    auto etaisyydella = [](XYZ_Type R, XYZ_Type S, long double d) {
        const long double l = std::hypot(R.X - S.X, R.Y - S.Y);
        R.X -= (R.X - S.X) * d / l;
        R.Y -= (R.Y - S.Y) * d / l;
        return R;
    };
    const Pisteet alku{mp(100, 100), Kulma};
    struct Tapaus {
        const char *nimi;
        QPoint a, b;
        const char *teksti; // null: Cancel
        int laji;           // 0: nothing is recorded
        Pisteet tulos;      // to the centimetre (an edge is hit at the nearest point of it)
    };
    const Tapaus tapaukset[] = {
        {"vertex", {200, 200}, {300, 200}, "50", udOsaEdit, {mp(100, 100), etaisyydella(mp(300, 200), Kulma, 50)}},
        {"edge", {150, 150}, {250, 150}, "20", udOsaEdit_add, {mp(100, 100), mp(230, 150), Kulma}},
        {"edge, short release", {150, 150}, {155, 145}, "20", 0, alku},
        {"edge, Cancel", {150, 150}, {250, 150}, nullptr, 0, alku},
        {"edge, not a number", {150, 150}, {250, 150}, "20 m", 0, alku},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        muokkaa(0);
        g_UndoStack.Clear();
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) {
            if (c.teksti)
                kirjoita(d, QString::fromUtf8(c.teksti));
            else
                vl::Paina(d, "CancelBtn");
        });
        W->MittaaAsetaEtaisyysButton->setChecked(true);
        vedaTo(c.a, c.b);
        const Pisteet tulos = pisteet(Viiva);
        EXPECT_EQ(teksti(tulos, 2), teksti(c.tulos, 2));
        if (!c.laji) {
            // The comparison above allows for rounding to a centimetre. After an abort there is no
            // such excuse: both original points must be back to six decimals, with no extra vertex
            // left between them.
            EXPECT_PISTEET(tulos, alku);
        }
        ASSERT_EQ(g_UndoStack.Count(), c.laji ? 1 : 0);
        if (c.laji) {
            EXPECT_EQ(undoLaji(0), c.laji);
            g_UndoStack.Undo(1);
            EXPECT_PISTEET(pisteet(Viiva), alku);
            g_UndoStack.Redo(1);
            // Redo is compared with what the drag really gave, not with the rounded expectation,
            // so it has to restore the same coordinates.
            EXPECT_PISTEET(pisteet(Viiva), tulos);
            g_UndoStack.Undo(1);
        }
        W->MittaaAsetaEtaisyysButton->setChecked(false);
    }
}

TEST_F(Muokkaus, SetDistanceWithThePointsUnderAMetreApartLeavesThePointButRecordsTheStep)
{
    TKuvio *p = Yleinen->AddKuvio(pisteKuvio(QStringLiteral("PISTE"), mp(100, 100)));
    W->Update_TasoView();
    muokkaa(0);
    // Zoom 20 about the point: 15 pixels are 0.75 m.
    g_State->KS->WZoom = 20;
    // The window's corner becomes (95, 475), which keeps the map point (100, 500) at pixel (100,
    // 100) after zooming: 5 m times 20 is 100 pixels from the left edge.
    g_State->KS->WMinXYZ = XYZ_Type{100 - 100 / 20.0L, 500 - 500 / 20.0L, 0, 0};
    const QPoint P = g_State->XYZ_to_XY(mp(100, 100));
    W->KarttaBox->Invalidate();
    flush();
    vl::TDialogiKasikirjoitus dialogit;
    dialogit.vastaa([](QDialog &d) { kirjoita(d, QStringLiteral("30")); });
    W->MittaaAsetaEtaisyysButton->setChecked(true);
    // Fifteen pixels are enough for the dialog to be asked, yet on the map the two points are
    // closer than a metre. The pixel limit and the metre limit are therefore separate checks.
    vedaTo(P, P + QPoint(15, 0));
    EXPECT_PISTEET(pisteet(p), Pisteet{mp(100, 100)});
    // The drag counts as a finished step although the coordinates are the same before and after
    // it.
    EXPECT_EQ(g_UndoStack.Count(), 1);
}

// ---------------------------------------------------------------------------------------------
// Pictures

TEST_F(Muokkaus, PictureHandlesAreStrictlyWithinEightPixels)
{
    // Min (100, 100) and Max (300, 400): XY1 is (100, 500), XY2 (300, 200). Each press is
    // dragged by (+10, +10) pixels, (+10, -10) on the map.
    struct Tapaus {
        QPoint a;
        XYZ_Type min, max; // after
    };
    const XYZ_Type Mn{100, 100, 0, 0}, Mx{300, 400, 0, 0};
    // A handle sets its edge to the mouse, while a press inside shifts both corners by the drag.
    // From x 93 the release is at 103, so the left edge becomes 103 and not 110. From (104, 496)
    // the release is at (114, 506), which is (114, 94) on the map. The handles of the sides sit at
    // their middles, y 350 for the left and right ones.
    const Tapaus tapaukset[] = {
        {{93, 350}, {103, 100, 0, 0}, Mx},                // minX at 7 pixels: the edge goes to the mouse
        {{92, 350}, Mn, Mx},                              // 8 pixels: nothing
        {{108, 350}, {110, 90, 0, 0}, {310, 390, 0, 0}},  // inside: the whole picture
        {{104, 496}, {114, 94, 0, 0}, Mx},                // minX_minY
        {{200, 203}, Mn, {300, 387, 0, 0}},               // maxY
        {{300, 350}, Mn, {310, 400, 0, 0}},               // maxX
        {{300, 358}, Mn, Mx},                             // 8 pixels from the middle: nothing
        {{293, 207}, Mn, {303, 383, 0, 0}},               // maxX_maxY
        {{200, 508}, Mn, Mx},                             // below minY by 8: nothing
    };
    muokkaa(3);
    W->BMEditKokoButton->setChecked(true);
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(testing::Message() << c.a.x() << "," << c.a.y());
        // Each row leaves the picture in its redone state, so both corners are set again before
        // the next press.
        Kuva->Data.MinXYZ = Mn;
        Kuva->Data.MaxXYZ = Mx;
        g_UndoStack.Clear();
        vedaTo(c.a, c.a + QPoint(10, 10));
        EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{c.min, c.max}));
        // Derived from the row itself: rows that expect the original corners also expect an empty
        // undo stack.
        const bool muuttui = c.min.X != Mn.X || c.min.Y != Mn.Y || c.max.X != Mx.X || c.max.Y != Mx.Y;
        ASSERT_EQ(g_UndoStack.Count(), muuttui ? 1 : 0);
        if (muuttui) {
            EXPECT_EQ(undoLaji(0), ud_BMP_edit);
            g_UndoStack.Undo(1);
            EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{Mn, Mx}));
            g_UndoStack.Redo(1);
            EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{c.min, c.max}));
        }
        EXPECT_EQ(tyokalu(), dtEditBMP);
    }
    // A press and release on a handle without a move changes nothing, not even by rounding.
    Kuva->Data.MinXYZ = XYZ_Type{100.3L, 100.6L, 0, 0};
    Kuva->Data.MaxXYZ = Mx;
    g_UndoStack.Clear();
    klikkaa({100, 350});
    EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{XYZ_Type{100.3L, 100.6L, 0, 0}, Mx}));
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(Muokkaus, PictureDraggedPastItsOppositeEdgeIsKeptAsDraggedPaintedAndSaved)
{
    muokkaa(3);
    W->BMEditKokoButton->setChecked(true);
    vedaTo({100, 350}, {50, 350});
    EXPECT_EQ(double(kMin().X), 50);
    g_UndoStack.Undo(1);
    EXPECT_EQ(double(kMin().X), 100);
    g_UndoStack.Redo(1);
    EXPECT_EQ(double(kMin().X), 50);
    // The left edge goes from 50 to 350, past the right edge at 300. The corners are neither
    // swapped nor clamped, so the minimum is now the greater one.
    vedaTo({50, 350}, {350, 350});
    EXPECT_EQ(double(kMin().X), 350);
    EXPECT_GT(kMin().X, kMax().X);
    EXPECT_TRUE(Kuva->Muutos);
    W->BMEditKokoButton->setChecked(false);
    W->KarttaBox->Invalidate();
    flush();
    // The picture now spans x 300 to 350, and this pixel is inside that strip; before the drag it
    // was outside the picture.
    EXPECT_EQ(kuva().pixel(325, 300), qRgb(0, 200, 0)); // the picture is drawn between the corners
    const QString tied = Kansio + QStringLiteral("/kartta.V3K");
    ASSERT_TRUE(lista.SaveAs_Kartta(tied));
    TTasot luettu;
    g_Tasot = &luettu;
    ASSERT_TRUE(luettu.Read_Kartta(tied));
    g_Tasot = &lista;
    const TTaso *t = nullptr;
    for (int i = 0; i < luettu.Count(); ++i)
        if (luettu.Taso(i)->Data.Tyyppi == Taso_Kuva)
            t = luettu.Taso(i);
    ASSERT_TRUE(t);
    // The reversed corners come back from the file as they were saved, so reading does not sort
    // them either.
    EXPECT_EQ(double(t->Data.MinXYZ.X), 350);
    EXPECT_EQ(double(t->Data.MaxXYZ.X), 300);
}

TEST_F(Muokkaus, PictureScaleByATypedLengthWithItsOneMetreLimits)
{
    struct Tapaus {
        const char *nimi;
        XYZ_Type min;        // the picture's corner before
        const char *teksti;  // typed
        QPoint b;            // the release (the press is at pixel (100, 500), map (100, 100))
        XYZ_Type uusiMin, uusiMax;
    };
    const XYZ_Type Mx{300, 400, 0, 0};
    // The factor is the typed length divided by the drawn one, and the press point stays fixed.
    // For 200 typed over 100 m drawn it is 2: the far corner goes from (300, 400) to (100 + 2 *
    // 200, 100 + 2 * 300) = (500, 700). With "150,0" it is 1.5, giving (400, 550).
    const Tapaus tapaukset[] = {
        {"scaled", {100, 100, 0, 0}, "200", {200, 500}, {100, 100, 0, 0}, {500, 700, 0, 0}},
        {"comma", {100, 100, 0, 0}, "150,0", {200, 500}, {100, 100, 0, 0}, {400, 550, 0, 0}},
        {"a metre typed", {100, 100, 0, 0}, "1", {200, 500}, {100, 100, 0, 0}, Mx},
        {"not a number", {100, 100, 0, 0}, "x", {200, 500}, {100, 100, 0, 0}, Mx},
        // 0.8 m off in both axes is 1.13 m away: the corner scales (Euclidean distance).
        {"corner just over a metre", {100.8L, 100.8L, 0, 0}, "200", {200, 500}, {101.6L, 101.6L, 0, 0}, {500, 700, 0, 0}},
        {"corner within a metre", {100.5L, 100.5L, 0, 0}, "200", {200, 500}, {100.5L, 100.5L, 0, 0}, {500, 700, 0, 0}},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        muokkaa(3);
        Kuva->Data.MinXYZ = c.min;
        Kuva->Data.MaxXYZ = Mx;
        g_UndoStack.Clear();
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) {
            auto &f = static_cast<Tvl_BMPetaisyysForm &>(d);
            // Unlike the set distance dialog, this one comes up with no text from the time before.
            EXPECT_TRUE(f.matka->text().isEmpty());
            kirjoita(d, QString::fromUtf8(c.teksti));
        });
        W->AsetaBMPMittakaavaButton->setChecked(true);
        vedaTo({100, 500}, c.b);
        EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{c.uusiMin, c.uusiMax}));
        // Scaling is done once per button press: the tool ends and the button comes up by itself,
        // also when the typed text was refused.
        EXPECT_EQ(tyokalu(), dtNone);
        EXPECT_FALSE(W->AsetaBMPMittakaavaButton->isChecked());
        // Maximum X alone is enough to tell, because it moves in every row that scales and stays
        // in every row that does not.
        const bool muuttui = c.uusiMax.X != Mx.X;
        ASSERT_EQ(g_UndoStack.Count(), muuttui ? 1 : 0);
        if (muuttui) {
            g_UndoStack.Undo(1);
            EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{c.min, Mx}));
            g_UndoStack.Redo(1);
            EXPECT_PISTEET((Pisteet{kMin(), kMax()}), (Pisteet{c.uusiMin, c.uusiMax}));
        }
    }
    // A measured line of one metre changes nothing (zoom 20: 20 pixels).
    muokkaa(3);
    Kuva->Data.MinXYZ = XYZ_Type{100, 100, 0, 0};
    Kuva->Data.MaxXYZ = Mx;
    g_UndoStack.Clear();
    g_State->KS->WZoom = 20;
    W->KarttaBox->Invalidate();
    flush();
    vl::TDialogiKasikirjoitus dialogit;
    dialogit.vastaa([](QDialog &d) { kirjoita(d, QStringLiteral("200")); });
    W->AsetaBMPMittakaavaButton->setChecked(true);
    // At zoom 20 the 20 pixels are exactly 1 m, so the limit itself is still refused. The dialog
    // has been answered by then, which makes this a check after the question and not before it.
    vedaTo({100, 500}, {120, 500});
    EXPECT_EQ(dialogit.Naytetyt.size(), 1);
    EXPECT_EQ(double(kMax().X), 300);
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Dialogs

TEST_F(Muokkaus, DistanceDialogsCaptionsInBothLanguagesAndTheDesignedOnes)
{
    struct Tapaus {
        bool bmp;
        TKieli kieli;
        const char *otsikko, *l1, *l2, *l3, *l4, *peruuta;
    };
    // The picture dialog's title is the same Finnish text in all three of its rows. With
    // TKieli::Muu its last two labels keep their designed captions, while the other texts are the
    // Finnish ones.
    const Tapaus tapaukset[] = {
        {false, TKieli::Suomi, "Pisteiden välinen etäisyys", "Etäisyys :", "Anna kartalle merkitsemiesi pisteiden",
         "välinen etäisyys metreinä.", "Ohjelma siirtää ensin merkityn pisteen.", "Peruuta"},
        {false, TKieli::Ruotsi, "Avstånd mellan punkterna", "Avstånd:", "Ange avstånd i meter mellan punkterna",
         "som du markerat på kartan.", "Programmet flyttar den först angivna punkten.", "Ångra"},
        {true, TKieli::Suomi, "Mittakaavajanan pituus", "Etäisyys :", "Anna kartalle merkitsemiesi pisteiden",
         "välinen etäisyys metreinä.", "Ohjelma ei siirrä ensin merkittyä pistettä.", "Peruuta"},
        {true, TKieli::Ruotsi, "Mittakaavajanan pituus", "Avstånd:", "Ange avstånd i meter mellan punkterna",
         "som du markerat på kartan.", "Programmet inte flyttar den först angivna punkten.", "Ångra"},
        {true, TKieli::Muu, "Mittakaavajanan pituus", "Etäisyys :", "Anna kartalle merkitsemiesi pisteiden", "Label3",
         "Label4", "Peruuta"},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(testing::Message() << c.bmp << " " << int(c.kieli));
        SetKieli(c.kieli);
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) {
            auto &f = static_cast<TEtaisyysPohja &>(d);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.otsikko));
            EXPECT_EQ(f.Label1->text(), QString::fromUtf8(c.l1));
            EXPECT_EQ(f.Label2->text(), QString::fromUtf8(c.l2));
            EXPECT_EQ(f.Label3->text(), QString::fromUtf8(c.l3));
            EXPECT_EQ(f.Label4->text(), QString::fromUtf8(c.l4));
            EXPECT_EQ(f.CancelBtn->text(), QString::fromUtf8(c.peruuta));
            EXPECT_EQ(f.OKBtn->text(), QStringLiteral("OK"));
            // The whole text is selected when the dialog comes up, so typing replaces the old
            // value. The text is set before showing, since an empty box would prove nothing here.
            EXPECT_EQ(f.matka->selectedText(), f.matka->text());
        });
        std::unique_ptr<TEtaisyysPohja> d;
        if (c.bmp)
            d = std::make_unique<Tvl_BMPetaisyysForm>();
        else
            d = std::make_unique<Tvl_etaisyysForm>();
        d->matka->setText(QStringLiteral("12,5"));
        // The script only looks and presses neither button, and the dialog must then count as
        // rejected.
        EXPECT_EQ(vl::NaytaDialogi(*d), int(QDialog::Rejected));
    }
    // The language outlives this test, and the loop ends with another one, so it is set back here.
    SetKieli(TKieli::Suomi);
}

TEST(EtaisyysLuku, DecimalsWithAPointOrACommaAndNothingElse)
{
    struct Tapaus {
        const char *teksti;
        bool ok;
        double arvo;
    };
    // Spaces around the number are ignored and a negative number is accepted. Two commas do not
    // make a number, and "inf" and "nan" are refused although many number parsers take them.
    for (const Tapaus &c : {Tapaus{"12,5", true, 12.5}, Tapaus{"12.5", true, 12.5}, Tapaus{" 7 ", true, 7},
                            Tapaus{"0", true, 0}, Tapaus{"-3", true, -3}, Tapaus{"", false, 0}, Tapaus{"abc", false, 0},
                            Tapaus{"1,2,3", false, 0}, Tapaus{"inf", false, 0}, Tapaus{"nan", false, 0}}) {
        SCOPED_TRACE(c.teksti);
        // The start value is outside the table, so a call that reports success without storing
        // anything fails the comparison.
        long double v = -99;
        EXPECT_EQ(TEtaisyysPohja::Luku(QString::fromUtf8(c.teksti), v), c.ok);
        if (c.ok) {
            EXPECT_EQ(double(v), c.arvo);
        }
    }
}


// ---------------------------------------------------------------------------------------------
// Set distance on a graph's border point

// The parcel's graph on a growth-parcel layer (index 4), split across the middle: the dividing
// line ends on the left border at pixel (500, 350).
class MuokkausGraafi : public Muokkaus {
protected:
    void SetUp() override
    {
        Muokkaus::SetUp();
        Asetus_Linkki = false;
        KL = taso(2024, "Kasvulohkot");
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("PERUSKASVU");
        k->KuvioLinkki = QStringLiteral("9");
        G = k->AddNew<TPerusKasvuLohko>();
        G->Make_PL_to_KL(Lohko->Part(0));
        // The figure's limits are reset and then widened by every point of the graph. The graph
        // was filled directly from the parcel, so the limits are collected here by hand before the
        // figure joins its layer.
        k->Reset_MinMaxXYZ();
        for (const TPKL_PisteTyyppi &p : G->PointList)
            k->SetXYZ(XYZ_Type{p.X, p.Y, 0, 0});
        KL->AddKuvio(std::move(k));
        W->Update_TasoView();
        flush();
        muokkaa(4);
        MessageRecorder viestit;
        // The answer must be ready before the split starts, as a question may come up during the
        // clicks.
        viestit.answer(mrCancel);
        W->PKLJakoButton->click();
        // The clicks go from the left border through the middle to the right border. Both ends of
        // the new line therefore lie on borders, at X 500 and X 600.
        klikkaa({500, 350});
        klikkaa({550, 350});
        klikkaa({600, 350});
        W->PKLJakoButton->setChecked(false);
        g_Tools->SetTool(dtNone);
        flush();
    }
    // The ends of the dividing lines, in map coordinates.
    std::vector<std::pair<long double, long double>> paat() const
    {
        std::vector<std::pair<long double, long double>> r;
        // Lines refer to their ends by index into the point list. Both ends of every line of type
        // 2 are listed, so a point shared by two such lines appears twice, and comparing two
        // results compares the order too.
        for (const TPKL_ViivaTyyppi &l : G->LineList)
            if (l.Tyyppi == 2)
                for (int32_t i : {l.Alku, l.Loppu})
                    r.emplace_back(G->PointList[size_t(i)].X, G->PointList[size_t(i)].Y);
        return r;
    }
    TTaso *KL = nullptr;
    TPerusKasvuLohko *G = nullptr;
};

TEST_F(MuokkausGraafi, BorderPointGoesToTheTypedDistanceOnTheBorderOrBeepsWhenNothingFits)
{
    ASSERT_NE(std::find(paat().begin(), paat().end(), std::make_pair(500.0L, 250.0L)), paat().end());
    struct Tapaus {
        const char *nimi;
        QPoint b;
        const char *teksti;
        double y;   // the map Y on the left border (X 500) where the line end goes; 0: it stays
        bool virhe; // a beep and the message
    };
    const Tapaus tapaukset[] = {
        // 20 m from the lower-left corner towards the point: on the left border at once.
        {"hits the border", {500, 400}, "20", 220, false},
        // 21 m from (515, 200): the first place is 9 m inside; the arc's fifth candidate (m = 3)
        // lies within the border's reach.
        {"hits on the arc", {515, 400}, "21", 219.6, false},
        // 15 m from a point 20 m above the lower border: no candidate on the arc reaches a line.
        {"nothing on the arc", {550, 380}, "15", 0, true},
        {"zero", {500, 400}, "0", 0, false},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        muokkaa(4);
        g_UndoStack.Clear();
        const auto ennen = paat();
        vl::ResetBeepCount();
        MessageRecorder viestit;
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) { kirjoita(d, QString::fromUtf8(c.teksti)); });
        W->MittaaAsetaEtaisyysButton->setChecked(true);
        vedaTo({500, 350}, c.b);
        EXPECT_EQ(dialogit.Naytetyt.size(), 1);
        const auto nyt = paat();
        const bool siirtyy = c.y != 0;
        // X must be exactly 500, so the end has to lie on the border itself, while Y may be off by
        // less than a metre. When the row has 0 for Y nothing can match, since the parcel's Y
        // values start at 200.
        const auto loppu = std::find_if(nyt.begin(), nyt.end(), [&](const auto &p) {
            return p.first == 500 && std::fabs(double(p.second) - c.y) < 1;
        });
        EXPECT_EQ(loppu != nyt.end(), siirtyy);
        if (!siirtyy) {
            // A failed search or a zero must leave every dividing line's end alone, not only the
            // one that was pressed.
            EXPECT_EQ(nyt, ennen);
        }
        EXPECT_EQ(viestit.count(), c.virhe ? 1 : 0);
        EXPECT_EQ(vl::BeepCount() > 0, c.virhe);
        EXPECT_EQ(g_UndoStack.Count(), siirtyy ? 1 : 0);
        if (siirtyy) {
            // The end returns to (500, 250), where the next row presses it again.
            g_UndoStack.Undo(1);
            EXPECT_EQ(paat(), ennen);
        }
        W->MittaaAsetaEtaisyysButton->setChecked(false);
    }
}


TEST_F(MuokkausGraafi, DividingLineLeavesOneRubberLineAfterARepaintAViewChangeOrAMoveToTheCorner)
{
    for (int tapaus = 0; tapaus < 3; ++tapaus) {
        SCOPED_TRACE(tapaus);
        // The second case leaves the zoom at 2, so each round starts by restoring the view that
        // the pixel coordinates are meant for.
        g_State->KS->WZoom = 1;
        g_State->KS->WMinXYZ = XYZ_Type{0, 0, 0, 0};
        W->KarttaBox->Invalidate();
        flush();
        muokkaa(4);
        W->PKLJakoButton->click();
        klikkaa({500, 330}); // on the left border
        // The start is kept as a map point because its pixel depends on the view. At zoom 1 it is
        // (500, 330); at zoom 2 the same point is at (1000, 60), and the rubber line must start
        // from there.
        const XYZ_Type alku = g_State->XY_to_XYZ({500, 330});
        flush();
        QImage kartta = kuva();
        liiku({540, 340});
        if (tapaus == 0) {
            W->KarttaBox->Invalidate();
            flush();
            // The repaint has wiped the line to (540, 340), so the comparison picture is taken
            // again. If the tool then tried to erase that line by XOR, it would draw it back and
            // the pictures would differ.
            kartta = kuva();
        } else if (tapaus == 1) {
            g_State->KS->WZoom = 2;
            W->KarttaBox->Invalidate();
            flush();
            kartta = kuva();
        } else {
            // Pixel (0, 0) is a cursor position like any other: the line drawn to it must be
            // erased on the next move. The comparison picture is still the one from before the
            // first move.
            liiku({0, 0});
        }
        liiku({560, 345});
        // XORing the expected line out of the window's picture must give the bare map. One
        // leftover line, or one missing, makes the two pictures unequal.
        EXPECT_EQ(xorViiva(kuva(), g_State->XYZ_to_XY(alku), QPoint(560, 345)), kartta);
        W->PKLJakoButton->setChecked(false);
        g_Tools->SetTool(dtNone);
        g_UndoStack.Clear();
    }
}

} // namespace
