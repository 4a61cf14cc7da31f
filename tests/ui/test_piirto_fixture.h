#pragma once
// The real main window offscreen (800 x 600 map box at 1 px/m, map (X, Y) at pixel
// (X, 600 - Y)) over a small real map: a general layer with a line and a point, a soil layer
// with one sample point, a base-parcel layer with one 100 m square. The tools, buttons and
// dialogs are the program's own; dialogs are answered through the dialog seam.
#include "test_kartta_fixture.h"

#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_undo_kartta.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QTreeWidget>

namespace vl_test {

class PiirtoTest : public KarttaTest {
protected:
    void SetUp() override
    {
        KarttaTest::SetUp();
        InstallKarttaTasot(nullptr); // the real layer list
        g_Tasot = &lista;
        Yleinen = taso(Taso_Yleinen, "Yleinen");
        // The line's end vertex lies at pixel (200, 200); the line runs away to the lower left.
        {
            auto k = std::make_unique<TKuvio>();
            k->KuvioTyyppi = QStringLiteral("VIIVA");
            auto *v = k->AddNew<TPolyLineData>();
            v->type_set(0);
            v->point_add(mp(100, 100));
            v->point_add(Kulma);
            Viiva = Yleinen->AddKuvio(std::move(k));
        }
        Yleinen->AddKuvio(pisteKuvio(QStringLiteral("PISTE"), mp(600, 500)));
        Vilj = taso(Taso_Vilj, "Näytteet");
        Vilj->Data.Analyysi = QStringLiteral("Syksy 2024");
        auto nayte = std::make_unique<TKuvio>();
        nayte->KuvioTyyppi = QStringLiteral("VILJPISTE");
        nayte->KuvioLinkki = QStringLiteral("1");
        auto *np = nayte->AddNew<TPointLineData>();
        np->Param.XYZ1 = np->Param.XYZ2 = mp(700, 100);
        Vilj->AddKuvio(std::move(nayte));
        PL = taso(Taso_PL, "Peruslohkot");
        auto lohko = std::make_unique<TKuvio>();
        lohko->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
        lohko->KuvioLinkki = QStringLiteral("9");
        auto *a = lohko->AddNew<TAreaData>();
        for (QPoint p : {QPoint(500, 400), QPoint(600, 400), QPoint(600, 300), QPoint(500, 300)})
            a->point_add(mp(p.x(), p.y()));
        a->type_set(999);
        PL->AddKuvio(std::move(lohko));
        W->Update_TasoView();
        W->KarttaBox->Invalidate();
        flush();
    }
    void TearDown() override
    {
        KarttaTest::TearDown();
        g_Tasot = nullptr;
    }

    TTaso *taso(int laji, const char *nimi)
    {
        auto t = std::make_unique<TTaso>();
        t->Data.Tyyppi = laji;
        t->Data.Nimi = QString::fromUtf8(nimi);
        t->Status = 1;
        return lista.AddTaso(std::move(t));
    }
    // Layer i becomes the edit layer, as the layer list marks it.
    void muokkaa(int i)
    {
        for (int j = 0; j < lista.Count(); ++j)
            lista.Taso(j)->Status2 = j == i ? 1 : 0;
        for (int j = 0; j < W->TasoView->topLevelItemCount(); ++j)
            W->AsetaTasoRivi(W->TasoView->topLevelItem(j), 0, j == i ? 3 : 2);
        ASSERT_EQ(W->MuokkausTaso(), i);
    }
    TKuvio *viimeinen(TTaso *t) const { return t->Kuviot.empty() ? nullptr : t->Kuviot.back().get(); }
    int undoLaji(int i) const { return static_cast<const TKarttaUndoItem *>(g_UndoStack.Items(i))->KarttaTool; }
    TDrawingToolList tyokalu() const { return g_Tools->GetTool(); }

    // A click with modifiers on press and release (a real mouse moves there first).
    void klikkaaM(QPoint p, Qt::KeyboardModifiers m)
    {
        liiku(p, m);
        hiiri(QEvent::MouseButtonPress, p, Qt::LeftButton, m);
        hiiri(QEvent::MouseButtonRelease, p, Qt::LeftButton, m);
    }
    void oikea(QPoint p)
    {
        liiku(p);
        paina(p, Qt::RightButton);
        paasta(p, Qt::RightButton);
    }
    // The image with one not-XOR line drawn into it (drawing it twice restores the pixels).
    static QImage xorViiva(QImage kuva, QPoint a, QPoint b)
    {
        TQtCanvas C(&kuva);
        C.Pen.Color = clBlack;
        C.Pen.Width = 1;
        C.Pen.Mode = pmNotXor;
        C.MoveTo(a);
        C.LineTo(b);
        C.Flush();
        C.SetDevice(nullptr);
        return kuva;
    }

    TTasot lista;
    TTaso *Yleinen = nullptr, *Vilj = nullptr, *PL = nullptr;
    TKuvio *Viiva = nullptr;
    const XYZ_Type Kulma{200.37L, 399.62L, 0, 0}; // at pixel (200, 200)
};

} // namespace vl_test
