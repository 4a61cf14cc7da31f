/*
 * Draws the whole map into a small box with a frame showing where the main view lies, and turns
 * dragging that frame into a pan or zoom of the main view. A render borrows the shared view state
 * for its own fit, puts it back, and keeps the origin, zoom and height it used. Hovering picks the
 * part of the frame to grab, a press fixes it, moves redraw only the frame, and the release
 * converts the frame back to metres with the kept values. The main view therefore changes only on
 * release.
 */
#include "ui/view/vl_kokokartta.h"

#include "model/vl_state.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "platform/vl_canvas.h"
#include "ui/tools/vl_tool.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

TKokoKartta *g_KokoKartta = nullptr;

namespace {

// Rounds to the nearest int. NaN gives 0, and the clamp to 1e8 either way keeps the conversion
// inside the int range.
int R(long double v)
{
    if (!(v == v))
        return 0;
    return int(std::nearbyint(double(std::clamp<long double>(v, -1e8L, 1e8L))));
}

// Grab distance in pixels: 3 counts as near, 4 does not.
bool lahella(int a, int b) { return std::abs(a - b) < 4; }

// Both views as they were, whatever happens in between.
class TNakymaVarmistus {
public:
    // Copies both views by value and keeps a reference to the state, which must outlive this
    // object.
    explicit TNakymaVarmistus(TState &s) : m_s(s), m_ks(*s.KS), m_vks(*s.v_KS) {}
    ~TNakymaVarmistus()
    {
        *m_s.KS = m_ks;
        *m_s.v_KS = m_vks;
        // Ends the overview drawing mode on each way out of the block; it is set to false, not to
        // an earlier value.
        YN_KokoKartta_Piirto = false;
    }
    // A copy would restore the views a second time, at a later moment.
    TNakymaVarmistus(const TNakymaVarmistus &) = delete;
    TNakymaVarmistus &operator=(const TNakymaVarmistus &) = delete;

private:
    TState &m_s;
    TKarttaState m_ks, m_vks;
};

} // namespace

TKokoKartta::TKokoKartta(TKarttaBox *box, QObject *parent) : QObject(parent), m_box(box)
{
    g_KokoKartta = this;
    if (m_box) {
        m_box->SetKasittelija(this);
        m_box->setMouseTracking(true);
    }
}

TKokoKartta::~TKokoKartta()
{
    // Detaches only if this object is still the handler, so one installed later stays in place.
    if (m_box && m_box->GetKasittelija() == this)
        m_box->SetKasittelija(nullptr);
    if (g_KokoKartta == this)
        g_KokoKartta = nullptr;
}

// Converts the main view from metres to box pixels; metres grow upwards and pixels downwards,
// hence H minus Y. With V (100, 200), 50 x 40 m, O (0, 0), zoom 2 and H 600, left is 200, right
// 298, top 119 and bottom 197, if neither side is under Min_Kehys. MouseUp undoes these small
// offsets, so a change here needs the matching change there.
QRect TKokoKartta::Kehys(const XYZ_Type &V, long double w, long double h, const XYZ_Type &O, long double z, int H)
{
    int left = R((V.X - O.X) * z + 1) - 1;
    int bottom = R(H - 4 - (V.Y - O.Y) * z) + 1;
    int right = R((V.X + w - O.X) * z - 1) - 1;
    int top = R(H - (V.Y + h - O.Y) * z) - 1;
    // A view a few pixels small would give an inverted frame: it keeps a movable size.
    if (right - left < Min_Kehys) {
        // Grows about its own centre, so a tiny view is still marked in the right place.
        const int c = (left + right) / 2;
        left = c - Min_Kehys / 2;
        right = left + Min_Kehys;
    }
    if (bottom - top < Min_Kehys) {
        const int c = (top + bottom) / 2;
        top = c - Min_Kehys / 2;
        bottom = top + Min_Kehys;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TKokoKartta::KarttaBoxRender(QImage &kuva)
{
    // An unset Naytetaan counts as permission to draw.
    if (!g_State || !g_State->KS || !m_box || (Naytetaan && !Naytetaan()))
        return;
    kuva.fill(Qt::white);
    TState &s = *g_State;
    const int W = kuva.width(), H = kuva.height();
    if (W <= 0 || H <= 0)
        return;
    // The main view: its lower-left corner and its size in metres.
    const XYZ_Type V = s.KS->WMinXYZ;
    // The main view is measured before ZoomAll overwrites the same state with the overview's fit.
    const long double w = s.XYmitta_to_XYZmitta(s.KS->WkokoXY.x());
    const long double h = s.XYmitta_to_XYZmitta(s.KS->WkokoXY.y());
    XYZ_Type Min, Max;
    KarttaTasot().GetMinMaxXYZ(Min, Max);
    // The drawn area is widened to hold the main view, so the frame stays inside the box even off
    // the map: a map ending at 1000 and a view from 900 with width 300 give 1200.
    Min.X = std::min(Min.X, V.X);
    Max.X = std::max(Max.X, V.X + w);
    Min.Y = std::min(Min.Y, V.Y);
    Max.Y = std::max(Max.Y, V.Y + h);
    {
        // The overview's own fit; both views come back as they were (the previous view too).
        TNakymaVarmistus varmistus(s);
        YN_KokoKartta_Piirto = true;
        s.KarttaKoko(W, H);
        s.ZoomAll(Min, Max);
        TQtCanvas C;
        C.SetDevice(&kuva);
        C.Pen.Width = 1;
        KarttaTasot().Draw(C);
        C.Flush();
        C.SetDevice(nullptr);
        // Must be read inside this block, because the guard puts the main view back when it ends.
        m_O = s.KS->WMinXYZ;
        m_z = s.KS->WZoom;
        m_H = H;
    }
    Ikkuna_min_XYZ = Min;
    Ikkuna_max_XYZ = Max;
    // Kept without the frame, so that naytaKehys can move the frame without drawing the map again.
    m_pohja = kuva.copy();
    const QRect k = Kehys(V, w, h, m_O, m_z, H);
    Ikkuna_min = k.topLeft();
    Ikkuna_max = k.bottomRight();
    piirraKehys(kuva, Ikkuna_min, Ikkuna_max);
}

// Draws two outlines: the second is one pixel in at the sides and one pixel out at top and bottom.
// Corners (10, 10) and (50, 40) give a second one from (11, 9) to (49, 41).
void TKokoKartta::piirraKehys(QImage &kuva, const QPoint &a, const QPoint &b)
{
    TQtCanvas C;
    C.SetDevice(&kuva);
    C.Pen.Color = clBlack;
    C.Pen.Width = 1;
    C.Pen.Mode = pmCopy;
    const int l = a.x(), t = a.y(), r = b.x(), bo = b.y();
    C.MoveTo(QPoint(l, bo));
    C.LineTo(QPoint(l, t));
    C.LineTo(QPoint(r, t));
    C.LineTo(QPoint(r, bo));
    C.LineTo(QPoint(l, bo));
    C.MoveTo(QPoint(l + 1, bo + 1));
    C.LineTo(QPoint(l + 1, t - 1));
    C.LineTo(QPoint(r - 1, t - 1));
    C.LineTo(QPoint(r - 1, bo + 1));
    C.LineTo(QPoint(l + 1, bo + 1));
    C.Flush();
    C.SetDevice(nullptr);
}

void TKokoKartta::naytaKehys()
{
    // After a resize the kept background no longer fits the image; the frame then waits for the
    // next render.
    if (!m_box || m_pohja.isNull() || m_pohja.size() != m_box->Kuva().size())
        return;
    m_box->Kuva() = m_pohja.copy();
    piirraKehys(m_box->Kuva(), Ikkuna_min, Ikkuna_max);
    m_box->update();
}

// Codes in loyty and Siirra: 1 inside, 2 top right, 3 top left, 4 bottom right, 5 bottom left, 6
// left, 7 right, 8 bottom, 9 top, 0 nothing.
Qt::CursorShape TKokoKartta::Kursori() const
{
    switch (loyty) {
    case 3:
    case 4:
        return Qt::SizeFDiagCursor;
    case 2:
    case 5:
        return Qt::SizeBDiagCursor;
    case 6:
    case 7:
        return Qt::SizeHorCursor;
    case 8:
    case 9:
        return Qt::SizeVerCursor;
    case 1:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Grabs whatever the last hover found, not what lies at AP. MouseUp clears loyty, so a new drag
// needs a mouse move first.
bool TKokoKartta::MouseDown(Qt::MouseButton Button, QPoint AP)
{
    (void)Button;
    if (loyty == 1) {
        Siirra = 1;
        // Keeps the grabbed spot under the pointer: corner (100, 50) pressed at (120, 60) gives
        // (-20, -10), and moving to (130, 60) puts the corner at (110, 50).
        Offset_min = Ikkuna_min - AP;
        offset_max = Ikkuna_max - AP;
    } else if (loyty >= 2 && loyty <= 9) {
        Siirra = loyty;
    }
    m_alkuMin = Ikkuna_min;
    m_alkuMax = Ikkuna_max;
    MouseMove_after_MouseDown = false;
    return true;
}

bool TKokoKartta::MouseMove(QPoint AP)
{
    MouseMove_after_MouseDown = true;
    const int x = AP.x(), y = AP.y();
    const int x1 = Ikkuna_min.x(), y1 = Ikkuna_min.y(), x2 = Ikkuna_max.x(), y2 = Ikkuna_max.y();
    if (Siirra == 0) {
        // Corners come before edges, since a corner is also near two edges. The edge tests look at
        // one axis only, so the line of an edge can be grabbed beyond the frame too.
        if (lahella(x, x1) && lahella(y, y1))
            loyty = 3;
        else if (lahella(x, x2) && lahella(y, y2))
            loyty = 4;
        else if (lahella(x, x2) && lahella(y, y1))
            loyty = 2;
        else if (lahella(x, x1) && lahella(y, y2))
            loyty = 5;
        else if (lahella(x, x1))
            loyty = 6;
        else if (lahella(x, x2))
            loyty = 7;
        else if (lahella(y, y1))
            loyty = 9;
        else if (lahella(y, y2))
            loyty = 8;
        else if (x1 < x && x < x2 && y1 < y && y < y2)
            loyty = 1;
        else
            loyty = 0;
        if (m_box)
            m_box->setCursor(Kursori());
        return true;
    }
    int A = x1, B = y1, C = x2, D = y2;
    bool ehdotus = false;
    if (Siirra == 1) {
        Ikkuna_min = AP + Offset_min;
        Ikkuna_max = AP + offset_max;
    } else {
        // Only in a valid case are the ratios taken: no division by a zero side.
        const double r = x2 != x1 ? double(y2 - y1) / double(x2 - x1) : 0.0;
        const double q = y2 != y1 ? double(x2 - x1) / double(y2 - y1) : 0.0;
        switch (Siirra) {
        // Resizing keeps the frame's centre and proportions. Frame (100, 100)-(200, 150) has r
        // 0.5; dragging the left side to 90 gives B = 150 - 0.5 * 110 = 95, then C = 210 and D =
        // 155 by mirroring, thus 120 x 60.
        case 3:
        case 6:
            if (x != x1 && x2 != x1 && x2 - x > 10) {
                A = x;
                B = int(std::nearbyint(y2 - r * (x2 - x)));
                C = x1 + x2 - A;
                D = y1 + y2 - B;
                ehdotus = true;
            }
            break;
        case 2:
            if (x != x2 && x2 != x1 && x - x1 > 10) {
                C = x;
                B = int(std::nearbyint(y2 - r * (x - x1)));
                A = x1 + x2 - C;
                D = y1 + y2 - B;
                ehdotus = true;
            }
            break;
        case 5:
            if (x != x1 && x2 != x1 && x2 - x > 10) {
                A = x;
                D = int(std::nearbyint(y1 + r * (x2 - x)));
                C = x1 + x2 - A;
                B = y1 + y2 - D;
                ehdotus = true;
            }
            break;
        case 4:
        case 7:
            if (x != x2 && x2 != x1 && x - x1 > 10) {
                C = x;
                D = int(std::nearbyint(y1 + r * (x - x1)));
                A = x1 + x2 - C;
                B = y1 + y2 - D;
                ehdotus = true;
            }
            break;
        // Top and bottom drags start from y and take the width from q. In the same frame q is 2,
        // and y 90 gives A = 200 - 2 * 60 = 80, C = 220 and D = 160.
        case 9:
            if (y != y1 && y2 != y1 && y2 - y > 10) {
                B = y;
                A = int(std::nearbyint(x2 - q * (y2 - y)));
                C = x1 + x2 - A;
                D = y1 + y2 - B;
                ehdotus = true;
            }
            break;
        case 8:
            if (y != y2 && y2 != y1 && y - y1 > 10) {
                D = y;
                A = int(std::nearbyint(x2 - q * (y - y1)));
                C = x1 + x2 - A;
                B = y1 + y2 - D;
                ehdotus = true;
            }
            break;
        default:
            break;
        }
        // A proposal with a side of 10 pixels or less is dropped and the frame stays as it was.
        if (ehdotus && C - A > 10 && D - B > 10) {
            Ikkuna_min = QPoint(A, B);
            Ikkuna_max = QPoint(C, D);
        }
    }
    if (Ikkuna_max.x() - Ikkuna_min.x() < 10 && Ikkuna_max.y() - Ikkuna_min.y() < 10) {
        Ikkuna_min -= QPoint(3, 3);
        Ikkuna_max += QPoint(3, 3);
    }
    naytaKehys();
    return true;
}

bool TKokoKartta::MouseUp(Qt::MouseButton Button, QPoint AP)
{
    (void)AP;
    // Releasing another button doesn't end a drag in progress.
    if (Button != Qt::LeftButton)
        return true;
    // A press without a move changes nothing.
    if (Siirra != 0 && MouseMove_after_MouseDown && g_State && g_State->KS && m_z > 0 && m_H > 0) {
        TState &s = *g_State;
        const XYZ_Type vanhaMin = s.KS->WMinXYZ;
        const long double vanhaZoom = s.KS->WZoom;
        XYZ_Type uusiMin = vanhaMin;
        long double uusiZoom = vanhaZoom;
        if (Siirra == 1) {
            // The frame's travel in pixels, at the overview's zoom: back where it started, the
            // view is where it was.
            uusiMin.X += (Ikkuna_min.x() - m_alkuMin.x()) / m_z;
            // Pixels grow downwards, so a frame moved 10 pixels down at zoom 2 lowers Y by 5 m.
            uusiMin.Y -= (Ikkuna_max.y() - m_alkuMax.y()) / m_z;
        } else {
            // The frame read back with the offsets it is drawn with.
            const long double w = (Ikkuna_max.x() + 2 - Ikkuna_min.x()) / m_z;
            uusiMin.X = m_O.X + Ikkuna_min.x() / m_z;
            // The 3 undoes the -4 and +1 in Kehys: with its example, (600 - 3 - 197) / 2 gives 200
            // again, and the width (298 + 2 - 200) / 2 gives 50.
            uusiMin.Y = m_O.Y + (m_H - 3 - Ikkuna_max.y()) / m_z;
            if (w > 0)
                uusiZoom = s.KS->WkokoXY.x() / w;
        }
        // A drag that ends where it began, or an unusable zoom, leaves no undo entry.
        if (std::isfinite(double(uusiZoom)) && uusiZoom > 0 &&
            (uusiMin.X != vanhaMin.X || uusiMin.Y != vanhaMin.Y || uusiZoom != vanhaZoom)) {
            // The view before the drag is the previous view.
            s.arvot_talteen();
            s.KS->WMinXYZ.X = uusiMin.X;
            s.KS->WMinXYZ.Y = uusiMin.Y;
            s.KS->WZoom = uusiZoom;
            // The upper corner is derived from the new zoom, so that both corners describe the
            // same view.
            s.KS->WMaxXYZ.X = uusiMin.X + s.KS->WkokoXY.x() / uusiZoom;
            s.KS->WMaxXYZ.Y = uusiMin.Y + s.KS->WkokoXY.y() / uusiZoom;
            g_UndoStack.Submit(std::make_unique<TKarttaZoom2UndoItem>(vanhaMin, vanhaZoom, s.KS->WMinXYZ, uusiZoom, udZoom));
            if (Paivita)
                Paivita();
        }
    }
    loyty = 0;
    Siirra = 0;
    return true;
}

void TKokoKartta::KarttaBoxMouseDown(QMouseEvent *e)
{
    // Only the left button starts a drag; MouseUp does its own button check.
    if (e->button() == Qt::LeftButton)
        MouseDown(e->button(), e->position().toPoint());
}

void TKokoKartta::KarttaBoxMouseMove(QMouseEvent *e) { MouseMove(e->position().toPoint()); }

void TKokoKartta::KarttaBoxMouseUp(QMouseEvent *e) { MouseUp(e->button(), e->position().toPoint()); }
