// Figure undo items over the real parts: edit, submit, undo gives the state before, redo the
// state after.
#include "model/vl_undo_kartta.h"

#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Writes a point with four decimals, so tiny rounding differences do not count as changes, and
// with its T tag, so a vertex restored without its tag does.
QString pt(const XYZ_Type &p)
{
    return QStringLiteral("(%1 %2 %3 t%4)")
        .arg(double(p.X), 0, 'f', 4)
        .arg(double(p.Y), 0, 'f', 4)
        .arg(double(p.Z), 0, 'f', 4)
        .arg(p.T);
}

// Everything an undo may touch, as text so that a failure shows the difference.
QString snapshot(const TKuvio &k)
{
    // The hide state and link belong to the figure, so they come before the parts. The figure
    // type, the hit selection and the changed flag are not included; a test that cares about those
    // must check them itself.
    QString s = QStringLiteral("hide=%1 link=%2 |").arg(k.GetHide()).arg(k.KuvioLinkki);
    // Parts and vertices are written in stored order, so a vertex put back at the wrong index
    // makes the text differ even when its coordinates are right.
    for (const auto &part : k.Parts()) {
        TCData *o = part.get();
        if (TPolyLineData *l = o->AsPolyLineData()) {
            s += QStringLiteral(" line type=%1 size=%2 dist=%3 :").arg(l->Tyyppi).arg(l->Param.ViivaKoko)
                     .arg(double(l->Param.KaksoisviivaLeveys));
            for (const XYZ_Type &p : l->PointList)
                s += pt(p);
        } else if (TAreaData *a = o->AsAreaData()) {
            s += QStringLiteral(" area type=%1 id=%2 text=%3 :").arg(a->AlueTyyppi).arg(pt(a->TunnusPiste))
                     .arg(pt(a->TekstiPiste));
            for (const XYZ_Type &p : a->PointList)
                s += pt(p);
        } else if (TTextData *t = o->AsTextData()) {
            s += QStringLiteral(" text '%1' %2 %3 %4 %5 at %6").arg(t->Text, t->Font.Name).arg(t->Font.Size)
                     .arg(t->Font.Style).arg(t->Font.Color).arg(pt(t->XYZ1));
        } else if (TPointLineData *v = o->AsPointLineData()) {
            s += QStringLiteral(" sample %1 chart %2").arg(pt(v->Param.XYZ1), pt(v->Param.XYZ2));
        } else if (TPointData *d = o->AsPointData()) {
            s += QStringLiteral(" point type=%1 at %2").arg(d->Tyyppi).arg(pt(d->Param.XYZ));
        }
    }
    return s;
}

// Leaves Z at its default; t is the vertex tag, 0 unless a test needs to tell vertices apart.
XYZ_Type P(long double x, long double y, int32_t t = 0)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    p.T = t;
    return p;
}

// Builds an open line of four vertices with type 1. The edits and expected values below rely on
// these indexes, for instance index 2 at (20, 5).
TPolyLineData *addLine(TKuvio &k)
{
    k.KuvioTyyppi = "VIIVA";
    auto *l = k.AddNew<TPolyLineData>();
    for (const XYZ_Type &p : {P(0, 0), P(10, 0), P(20, 5), P(30, 0)})
        l->point_add(p);
    l->type_set(1);
    // Makes the new part the one being edited, which the edit steps fetch through o_edit_get().
    k.edit_o = l;
    return l;
}

// Builds a square parcel of side 100 whose corners carry tags 1 to 4, so a lost tag or a mixed-up
// corner shows in the snapshot. The identifier point (50, 50), the text point (60, 70) and the
// link code are the old values that later items pass in.
TAreaData *addArea(TKuvio &k)
{
    k.KuvioTyyppi = "PERUSLOHKO";
    k.KuvioLinkki = "1111111111";
    auto *a = k.AddNew<TAreaData>();
    for (const XYZ_Type &p : {P(0, 0, 1), P(100, 0, 2), P(100, 100, 3), P(0, 100, 4)})
        a->point_add(p);
    a->TunnusPiste = P(50, 50);
    a->TekstiPiste = P(60, 70);
    k.edit_o = a;
    return a;
}

// One edit to check: setup builds the figure, and edit both changes it and hands back the matching
// item.
struct Case {
    const char *name;
    std::function<void(TKuvio &)> setup;
    // Does the edit as the tool would and returns the item it submits.
    std::function<std::unique_ptr<TUndoItem>(TKuvio &)> edit;
};

class UndoKuviotTest : public vl_test::GlobalsTest {
protected:
    // Leaves the global stack empty for the next test, even when an assertion ended this one
    // early.
    void TearDown() override { g_UndoStack.Clear(); }

    // Takes the text of the figure before and after the edit, then expects undo, redo and a second
    // undo to switch between exactly these two.
    void roundTrip(const std::vector<Case> &cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Each case gets its own figure, so nothing carries over from the case before.
            TKuvio k;
            c.setup(k);
            const QString before = snapshot(k);
            std::unique_ptr<TUndoItem> item = c.edit(k);
            const QString after = snapshot(k);
            // An edit without effect would make all later comparisons pass, so the case stops
            // here.
            ASSERT_NE(before, after) << "the edit changed nothing";
            g_UndoStack.Submit(std::move(item));
            EXPECT_EQ(snapshot(k), after) << "submitting must not change the figure";
            // The edit may have set the flag already. Clearing it shows that the undo itself marks
            // the figure as changed.
            k.SetMuutos(false);
            g_UndoStack.Undo(1);
            EXPECT_EQ(snapshot(k), before);
            EXPECT_TRUE(k.GetMuutos());
            g_UndoStack.Redo(1);
            EXPECT_EQ(snapshot(k), after);
            // A second undo shows that redo left the item fit for use again, for example with its
            // vertex index still right.
            g_UndoStack.Undo(1);
            EXPECT_EQ(snapshot(k), before);
            // The item refers to k, which is destroyed at the end of this pass, so it must go
            // first.
            g_UndoStack.Clear();
        }
    }
};

TEST_F(UndoKuviotTest, MovesAndVertexEdits)
{
    roundTrip({
        {"figure moved", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             // A move is given by two points and shifts by their difference, here (10, 3).
             k.move(P(5, 5), P(15, 8));
             return std::make_unique<TKarttaEditUndoItem>(&k, P(5, 5), P(15, 8), udEdit);
         }},
        {"line vertex moved", [](TKuvio &k) { addLine(k); },
         [](TKuvio &k) {
             TCData *o = k.o_edit_get();
             // Vertex indexes count from 0, so 2 selects (20, 5), the old position given to the
             // item.
             o->Set_osui_piste(2);
             o->point_set(P(22, 9));
             return std::make_unique<TKarttaEditUndoItem>(&k, P(20, 5), P(22, 9), udOsaEdit);
         }},
        {"parcel vertex moved while the identifier point was last hit",
         [](TKuvio &k) { addArea(k)->Set_osui_Tpiste(true); },
         [](TKuvio &k) {
             TAreaData *a = k.o_edit_get()->AsAreaData();
             // While the identifier point counts as hit, point_set would move that point instead,
             // so the mark is taken off before corner 1 is chosen.
             a->Set_osui_Tpiste(false);
             a->Set_osui_piste(1);
             a->point_set(P(120, -5));
             auto item = std::make_unique<TKarttaEditUndoItem>(&k, P(100, 0), P(120, -5), udPLEdit_piste);
             // Undo must still put corner 1 back at (100, 0). An item that trusted the selection
             // at undo time would move the identifier point.
             a->Set_osui_Tpiste(true); // a later hit test selects the identifier point
             return item;
         }},
        {"vertex inserted into a line", [](TKuvio &k) { addLine(k); },
         [](TKuvio &k) {
             TCData *o = k.o_edit_get();
             // Edges count from 1: edge 2 runs from (10, 0) to (20, 5), and the new vertex lands
             // between them at index 2.
             o->Set_osui_viiva(2);
             o->point_to_line_add(P(15, 2));
             o->point_set(P(14, 8)); // dragged after the insertion
             // Undo has to remove the vertex, not just move it back to (15, 2), and redo has to
             // insert it at the dragged place (14, 8).
             return std::make_unique<TKarttaEditUndoItem>(&k, P(15, 2), P(14, 8), udOsaEdit_add);
         }},
        {"vertex inserted into a parcel's closing edge", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TCData *o = k.o_edit_get();
             // Edge 4 joins the last corner (0, 100) to the first (0, 0). The new vertex therefore
             // goes at the end of the list, at index 4, which does not exist before the insertion.
             o->Set_osui_viiva(4);
             o->point_to_line_add(P(0, 50));
             o->point_set(P(-10, 50));
             return std::make_unique<TKarttaEditUndoItem>(&k, P(0, 50), P(-10, 50), udPLEdit_viiva);
         }},
        {"identifier point moved", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TAreaData *a = k.o_edit_get()->AsAreaData();
             a->Set_osui_Tpiste(true);
             a->point_set(P(40, 30));
             // The mark is cleared before the item is built, so the kind alone must tell undo to
             // move the identifier point.
             a->Set_osui_Tpiste(false);
             return std::make_unique<TKarttaEditUndoItem>(&k, P(50, 50), P(40, 30), udPLEdit_Tpiste);
         }},
        {"text point moved", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TAreaData *a = k.o_edit_get()->AsAreaData();
             a->Set_osui_TTpiste(true);
             a->point_set(P(80, 90));
             a->TunnusTeksti_Reset();
             return std::make_unique<TKarttaEditUndoItem>(&k, P(60, 70), P(80, 90), udPLEdit_TTpiste);
         }},
        {"label leader dragged", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TAreaData *a = k.o_edit_get()->AsAreaData();
             // Sets the text point directly, with no hit mark, so this kind too must find its
             // target without a selection.
             a->TekstiPiste = P(65, 75);
             return std::make_unique<TKarttaEditUndoItem>(&k, P(60, 70), P(65, 75), udPLEdit_Tviiva);
         }},
    });
}

// The item constructor gets just the figure and the kind, so it must read position, tag and index
// from the selected vertex before point_del removes it.
TEST_F(UndoKuviotTest, DeletedVertexComesBackWhole)
{
    roundTrip({
        {"first vertex of a line", [](TKuvio &k) { addLine(k); },
         [](TKuvio &k) {
             TCData *o = k.o_edit_get();
             // Undo has to insert in front of all the others, at index 0.
             o->Set_osui_piste(0);
             auto item = std::make_unique<TKarttaPoistaUndoItem>(&k, udPoistaOsa); // recorded before the delete
             o->point_del();
             return item;
         }},
        {"tagged parcel vertex", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TCData *o = k.o_edit_get();
             // Corner (100, 100) with tag 3: the tag must return along with the coordinates.
             o->Set_osui_piste(2);
             auto item = std::make_unique<TKarttaPoistaUndoItem>(&k, udPoistaOsa);
             o->point_del();
             return item;
         }},
        {"last vertex of a parcel", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TCData *o = k.o_edit_get();
             // After the delete three corners remain, so undo has to add at index 3, just past the
             // end.
             o->Set_osui_piste(3);
             auto item = std::make_unique<TKarttaPoistaUndoItem>(&k, udPoistaOsa);
             o->point_del();
             return item;
         }},
    });
}

TEST_F(UndoKuviotTest, TextTypeAndCodeEdits)
{
    roundTrip({
        {"text and font", [](TKuvio &k) {
             k.KuvioTyyppi = "TEKSTI";
             auto *t = k.AddNew<TTextData>();
             t->Text = "Pelto";
             t->Font.Color = 0x0000FF;
             k.edit_o = t;
         },
         [](TKuvio &k) {
             TTextData *t = k.o_edit_get()->AsTextData();
             // Copied before font_set, since the part's own font is overwritten by the edit.
             const TFont oldFont = t->Font;
             TFont f = t->Font;
             f.Name = "Arial";
             f.Size = 14;
             f.Style = fsBold | fsItalic;
             t->font_set(f);
             // The angle bracket must come through undo and redo unchanged, as plain text.
             t->text_set("Niitty<Oja");
             return std::make_unique<TKarttaTextUndoItem>(&k, oldFont, "Pelto", f, "Niitty<Oja", udTextEdit);
         }},
        {"point symbol", [](TKuvio &k) {
             k.KuvioTyyppi = "PISTE";
             auto *d = k.AddNew<TPointData>();
             d->type_set(3);
             k.edit_o = d;
         },
         [](TKuvio &k) {
             k.o_edit_get()->type_set(7);
             // The arguments are old type, size and distance, then the new three. A point symbol
             // has no size or distance here, so those are 0.
             return std::make_unique<TKarttaKuvioTyyppiUndoItem>(&k, 3, 0, 0, 7, 0, 0, udPisteTyyppiEdit);
         }},
        {"line type with size and double-line distance", [](TKuvio &k) {
             TPolyLineData *l = addLine(k);
             // Matches the old values given to the item below: type 1 from addLine, size 1 and
             // distance 0.
             l->Param.ViivaKoko = 1;
             l->Param.KaksoisviivaLeveys = 0;
         },
         [](TKuvio &k) {
             TPolyLineData *l = k.o_edit_get()->AsPolyLineData();
             l->type_set(3);
             l->Param.ViivaKoko = 2;
             // A negative distance must be kept with its sign; the undo goes from -2.5 back to 0.
             l->Param.KaksoisviivaLeveys = -2.5L;
             return std::make_unique<TKarttaKuvioTyyppiUndoItem>(&k, 1, 1, 0, 3, 2, -2.5L, udViivaTyyppiEdit);
         }},
        {"area type", [](TKuvio &k) { addArea(k)->type_set(2); },
         [](TKuvio &k) {
             k.o_edit_get()->type_set(5);
             return std::make_unique<TKarttaKuvioTyyppiUndoItem>(&k, 2, 0, 0, 5, 0, 0, udAlueTyyppiEdit);
         }},
        {"parcel code with its points", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             TAreaData *a = k.o_edit_get()->AsAreaData();
             // Copies, because the next lines overwrite both points in the area.
             const XYZ_Type u1 = a->TunnusPiste, u2 = a->TekstiPiste;
             a->TunnusPiste = P(30, 30);
             a->TekstiPiste = P(35, 40);
             k.KuvioLinkki = "2222222222";
             // One item carries both points and the code, so a single undo step restores all
             // three: (50, 50), (60, 70) and the first code.
             return std::make_unique<TKartta_PL_Tunnuspiste_UndoItem>(&k, a, u1, u2, a->TunnusPiste, a->TekstiPiste,
                                                        "1111111111", "2222222222", udPL_Tunnuspiste_edit);
         }},
        {"forest code", [](TKuvio &k) { addArea(k); },
         [](TKuvio &k) {
             // The old code in the item is the one addArea gave the figure.
             k.KuvioLinkki = "77";
             return std::make_unique<TKartta_VA_Tunnus_UndoItem>(&k, "1111111111", "77", udVA_Tunnus_edit);
         }},
    });
}

TEST_F(UndoKuviotTest, SampleChartMoveLeavesThePoint)
{
    TKuvio k;
    k.KuvioTyyppi = "VILJPISTE";
    auto *v = k.AddNew<TPointLineData>();
    v->Param.XYZ1 = P(100, 100);
    v->Param.XYZ2 = P(110, 120);
    k.edit_o = v;
    // While this global flag is up, move shifts only the chart point XYZ2 and leaves the sample
    // point XYZ1 in place.
    YN_Kuva_Siirto = true;
    k.move(P(0, 0), P(5, -5));
    // Lowered before the item is used, so undo and redo must manage the chart-only move themselves
    // and leave the flag down afterwards.
    YN_Kuva_Siirto = false;
    g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(&k, P(0, 0), P(5, -5), udKuvaEdit));
    g_UndoStack.Undo(1);
    EXPECT_EQ(pt(v->Param.XYZ1), pt(P(100, 100)));
    EXPECT_EQ(pt(v->Param.XYZ2), pt(P(110, 120)));
    EXPECT_FALSE(YN_Kuva_Siirto);
    g_UndoStack.Redo(1);
    EXPECT_EQ(pt(v->Param.XYZ1), pt(P(100, 100)));
    // The shift (5, -5) takes (110, 120) to (115, 115).
    EXPECT_EQ(pt(v->Param.XYZ2), pt(P(115, 115)));
}

// An undone drawing stays in the layer but hidden, and the layer's file bytes must then equal
// those from before it was drawn.
TEST_F(UndoKuviotTest, UndoneDrawingIsNotWritten)
{
    TTaso taso;
    taso.Data.Tyyppi = Taso_Yleinen;
    taso.Data.Nimi = "Yleinen";
    // The layer starts with one figure, so the test also shows that an older figure is still
    // written after the undo.
    addLine(*taso.AddKuvio(std::make_unique<TKuvio>()));
    const QByteArray withOld = taso.TasoTiedostoBytes();

    // The layer owns the figure; the returned pointer stays valid through undo and redo because
    // undo does not remove the figure from the layer.
    TKuvio *drawn = taso.AddKuvio(std::make_unique<TKuvio>());
    addArea(*drawn);
    g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(drawn, udDrawAlue));
    const QByteArray withDrawn = taso.TasoTiedostoBytes();
    // Shows that a visible drawing does reach the bytes, without which the comparison after the
    // undo would prove nothing.
    ASSERT_NE(withDrawn, withOld);

    g_UndoStack.Undo(1);
    EXPECT_EQ(taso.TasoTiedostoBytes(), withOld);
    g_UndoStack.Redo(1);
    EXPECT_EQ(taso.TasoTiedostoBytes(), withDrawn);
    g_UndoStack.Clear(); // before the layer frees its figures
}

} // namespace
