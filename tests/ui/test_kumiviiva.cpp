// The one rubber-band step that every tool uses: after a repaint between two moves, a view
// change, or a move to the window's corner (0, 0), exactly one rubber band is on the image.
#include "test_piirto_fixture.h"

#include <QToolButton>
#include <QWheelEvent>

#include <functional>

using namespace vl_test;

namespace {

class Kumiviiva : public PiirtoTest {
protected:
    void zoomaa()
    {
        QWheelEvent e(QPointF(400, 300), W->KarttaBox->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(W->KarttaBox, &e);
    }
    // One not-XOR line of the colour drawn into the image.
    static QImage viiva(QImage kuva, QPoint a, QPoint b, TColor vari)
    {
        TQtCanvas C(&kuva);
        C.Pen.Color = vari;
        C.Pen.Width = 1;
        C.Pen.Mode = pmNotXor;
        C.MoveTo(a);
        C.LineTo(b);
        C.Flush();
        C.SetDevice(nullptr);
        return kuva;
    }
    static QImage xorSuorakaide(QImage k, QPoint a, QPoint b)
    {
        const QPoint c(a.x(), b.y()), d(b.x(), a.y());
        return xorViiva(xorViiva(xorViiva(xorViiva(k, a, c), c, b), b, d), d, a);
    }
};

enum Tapahtuma { Piirto, Nakyma, Nollapiste };

struct Tyokalu {
    const char *nimi;
    QToolButton *TVL4::*nappi; // null: the pan tool of no tool
    int taso;                  // the edit layer
    bool kartalla;             // the band starts at a map point (follows a view change)
    bool suorakaide;           // the zoom tool's rectangle
    TColor vari = clBlack;
};

TEST_F(Kumiviiva, ExactlyOneBandAfterARepaintAViewChangeOrAMoveToTheCorner)
{
    const Tyokalu tyokalut[] = {
        {"line", &TVL4::LisaaViivaButton, 0, true, false},
        {"length", &TVL4::MittaaPituusButton, 0, true, false},
        {"area", &TVL4::MittaaAlaButton, 0, true, false},
        {"fence", &TVL4::PLMuodostaButton, 2, true, false},
        {"distance", &TVL4::MittaaAsetaEtaisyysButton, 0, true, false, 0xFF00FF},
        {"picture scale", &TVL4::AsetaBMPMittakaavaButton, 0, true, false, 0xFF00FF},
        {"zoom", &TVL4::ZoomPlusButton, 0, false, true},
        {"pan", nullptr, 0, false, false},
    };
    const QPoint A(300, 450), B(350, 420), Loppu(380, 400);
    for (const Tyokalu &t : tyokalut)
        for (Tapahtuma e : {Piirto, Nakyma, Nollapiste}) {
            SCOPED_TRACE(testing::Message() << t.nimi << " " << int(e));
            if (t.suorakaide && e == Nakyma)
                continue; // the zoom drag ends in a view change of its own
            g_State->v_KS->WZoom = 1;
            g_State->KS->WZoom = 1;
            g_State->KS->WMinXYZ = XYZ_Type{0, 0, 0, 0};
            muokkaa(t.taso);
            if (t.nappi)
                (W->*t.nappi)->click();
            liiku(A);
            const bool veto = !t.kartalla || QByteArray(t.nimi) == "distance" || QByteArray(t.nimi) == "picture scale";
            if (QByteArray(t.nimi) == "distance") {
                liiku({200, 200});
                paina({200, 200}); // the line's end vertex
            } else if (veto) {
                paina(A);
            } else {
                paina(A);
                paasta(A);
            }
            const QPoint alku = QByteArray(t.nimi) == "distance" ? QPoint(200, 200) : A;
            const XYZ_Type alkuKartalla = t.kartalla ? g_State->XY_to_XYZ(alku) : XYZ_Type{};
            flush();
            QImage kartta = kuva();
            liiku(B);
            if (e == Piirto) {
                W->KarttaBox->Invalidate();
                flush();
                kartta = kuva();
            } else if (e == Nakyma) {
                zoomaa();
                flush();
                kartta = kuva();
            } else {
                liiku({0, 0});
            }
            liiku(Loppu);
            const QPoint a = t.kartalla ? g_State->XYZ_to_XY(alkuKartalla) : alku;
            const QImage nyt = kuva();
            if (t.suorakaide)
                EXPECT_EQ(xorSuorakaide(nyt, a, Loppu), kartta);
            else
                EXPECT_EQ(viiva(nyt, a, Loppu, t.vari), kartta);
            // Done with the tool as a user would be.
            if (veto)
                paasta(Loppu);
            if (t.nappi && (W->*t.nappi)->isChecked())
                (W->*t.nappi)->setChecked(false);
            g_Tools->SetTool(dtNone);
            g_UndoStack.Clear();
            flush();
        }
}

} // namespace
