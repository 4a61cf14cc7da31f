/*
 * Two measuring tools collect clicked map points and show a length or area that follows the mouse.
 * A click after the first adds the finished leg or triangle to Summa, while a mouse move computes
 * only the open part up to XYZ_2 and shows it on top of Summa. The base class keeps two kinds of
 * drawing apart: m_kumi handles the rubber lines that come and go, and PiirraKiinteat redraws the
 * fixed line from list. The first click, when Active is false, must reset the sum and the list,
 * since one tool object serves measurement after measurement.
 */
#include "ui/tools/vl_mittaustyokalut.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "platform/vl_format.h"
#include "ui/tools/vl_karttapaaikkuna.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

using namespace vl_tyokalu;

namespace {

double pituus(const XYZ_Type &a, const XYZ_Type &b)
{
    const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// ---------------------------------------------------------------------------------------------

XYZ_Type TMittausPohja::KlikattuPiste(QPoint AP)
{
    XYZ_Type xyz;
    QPoint xy;
    if (Magneetti(AP, xyz, xy) != osui_Ohi)
        vl::Beep();
    return xyz;
}

void TMittausPohja::LisaaPiste(const XYZ_Type &p)
{
    // The list grows with the measurement, so the drawing stays joined however long it gets.
    ++ind;
    // Anything in list past ind is cut off before the new point goes in. From ind = -1 this gives
    // ind = 0, an emptied list and p at list[0].
    list.resize(size_t(ind));
    list.push_back(p);
}

void TMittausPohja::PiirraKiinteat(TCanvas &C, bool suljettu)
{
    if (ind < 0 || list.empty())
        return;
    const TPenMode tila = C.Pen.Mode;
    const int leveys = C.Pen.Width;
    C.Pen.Mode = pmCopy;
    C.Pen.Width = 1;
    C.Pen.Color = clFuchsia;
    const int n = std::min<int>(ind + 1, int(list.size()));
    C.MoveTo(pikseli(list[0]));
    for (int i = 1; i < n; ++i)
        C.LineTo(pikseli(list[size_t(i)]));
    if (suljettu)
        C.LineTo(pikseli(list[0]));
    // Mode and width go back to the caller's values, but the colour is left black.
    C.Pen.Color = clBlack;
    C.Pen.Width = leveys;
    C.Pen.Mode = tila;
}

void TMittausPohja::NaytaTulos(const QString &teksti)
{
    IKarttaPaaikkuna *w = KarttaPaaikkuna();
    if (!w)
        return;
    w->Ohjaimet.Mitta->setText(teksti);
    if (w->Ohjaimet.Param_Panel->width() < 60)
        w->Ohjaimet.Status_Mitta->setText(teksti +
                                 (Kieli_Ruotsi ? QStringLiteral("  ( avsluta med musens högra )")
                                               : QStringLiteral("  ( hiiren oikea lopettaa )")) +
                                 QString(30, QLatin1Char(' ')));
}

// ---------------------------------------------------------------------------------------------
// TPituusTool

QString TPituusTool::Teksti(double L)
{
    return (Kieli_Ruotsi ? QStringLiteral("Längd: ") : QStringLiteral("Pituus: ")) + vl::formatFixed(L, 2) +
           QStringLiteral(" m");
}

void TPituusTool::naytaArvo() { NaytaTulos(Teksti(std::fabs(Summa + pituus(XYZ_1, XYZ_2)))); }

TToolEvent TPituusTool::MouseDown(TCanvas &C, QPoint AP)
{
    const XYZ_Type p = KlikattuPiste(AP);
    if (!Active) {
        ind = -1;
        list.clear();
        Summa = re = 0;
        Active = true;
    } else {
        XYZ_2 = p;
        re = pituus(XYZ_1, XYZ_2);
        Summa += re;
    }
    // Both ends of the open leg now meet, so it has length 0 until the mouse moves. Clicks at (0,
    // 0) and (3, 4) leave Summa = 5, and moving on to (3, 10) shows 5 + 6 = 11.
    XYZ_1 = XYZ_2 = p;
    LisaaPiste(XYZ_1);
    Kiinnita(C);
    return teNone;
}

void TMittausPohja::KarttaPiirretty(TCanvas &C)
{
    // The render has already removed the rubber line, so it is forgotten here and not erased as in
    // Kiinnita.
    m_kumi.Unohda();
    PiirraKiinteat(C, false);
}

void TMittausPohja::Kiinnita(TCanvas &C)
{
    m_kumi.Pyyhi(C);
    PiirraKiinteat(C, false);
}

bool TMittausPohja::SiirtoAlussa(TCanvas &C, QPoint AP)
{
    // Both MouseMove methods rely on this mode for their rubber lines and marker when the answer
    // is false, and switch back to pmCopy themselves afterwards.
    C.Pen.Mode = pmNotXor;
    if (Active)
        return false;
    XYZ_Type xyz;
    QPoint xy;
    const TOsuiko osu = Magneetti(AP, xyz, xy);
    Piirra_Merkki(C, xy, osu);
    MoveP = xy;
    C.Pen.Mode = pmCopy;
    return true;
}

TToolEvent TPituusTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (SiirtoAlussa(C, AP))
        return teNone;
    XYZ_Type xyz;
    QPoint xy;
    // Computed from the map point on each move, so the rubber line still starts at the last click
    // after the view has changed.
    Origo = pikseli(XYZ_1);
    const TOsuiko osu = Magneetti(AP, xyz, xy);
    XYZ_2 = xyz;
    MoveP = xy;
    m_kumi.Viiva(C, Origo, MoveP);
    Piirra_Merkki(C, MoveP, osu);
    C.Pen.Mode = pmCopy;
    PiirraKiinteat(C, false);
    naytaArvo();
    return teNone;
}

TToolEvent TPituusTool::MouseRDown(TCanvas &C, QPoint AP)
{
    XYZ_Type xyz;
    QPoint xy;
    if (Magneetti(AP, xyz, xy) != osui_Ohi) {
        vl::Beep();
        XYZ_2 = xyz;
        naytaArvo();
    }
    LisaaPiste(karttaPiste(AP));
    PiirraKiinteat(C, false);
    return teNone;
}

// ---------------------------------------------------------------------------------------------
// TAlaTool

QString TAlaTool::Teksti(double A)
{
    return (Kieli_Ruotsi ? QStringLiteral("Areal: ") : QStringLiteral("Ala: ")) + vl::formatFixed(A, 2) +
           QStringLiteral(" ha");
}

double TAlaTool::t(const XYZ_Type &A, const XYZ_Type &B, const XYZ_Type &C)
{
    // Half the cross product of AB and AC; its sign gives the turning direction. A(0, 0), B(100,
    // 0), C(0, 100) gives 100 * 100 / 2 = 5000, and with B and C swapped -5000.
    return double(((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) / 2);
}

void TAlaTool::kumiviivat(TCanvas &C)
{
    if (YNalku)
        m_kumi.Viiva(C, Origo, MoveP);
    else
        m_kumi.Viivat(C, {{Origo, MoveP}, {AlkuP, MoveP}});
}

TToolEvent TAlaTool::MouseDown(TCanvas &C, QPoint AP)
{
    const XYZ_Type p = KlikattuPiste(AP);
    if (!Active) {
        YNalku = true;
        Summa = re = 0;
        Active = true;
        XYZ_0 = p;
        ind = -1;
        list.clear();
        LisaaPiste(XYZ_0);
    } else {
        YNalku = false;
        XYZ_2 = p;
        // The polygon is summed as a fan of signed triangles from XYZ_0, so what a concave corner
        // counts too much is taken off again. On the second click XYZ_1 still equals XYZ_0 and the
        // triangle is 0. re is in square metres but Summa in hectares: 5000 adds 0.5.
        re = t(XYZ_0, XYZ_1, XYZ_2);
        Summa += re / 10000;
        LisaaPiste(XYZ_2);
    }
    XYZ_1 = XYZ_2 = p;
    Kiinnita(C);
    return teNone;
}

TToolEvent TAlaTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (SiirtoAlussa(C, AP))
        return teNone;
    XYZ_Type xyz;
    QPoint xy;
    AlkuP = pikseli(XYZ_0);
    Origo = pikseli(XYZ_1);
    const TOsuiko osu = Magneetti(AP, xyz, xy);
    XYZ_2 = xyz;
    MoveP = xy;
    kumiviivat(C);
    Piirra_Merkki(C, MoveP, osu);
    C.Pen.Mode = pmCopy;
    PiirraKiinteat(C, false);
    // The sign is dropped only after the sum, for display. Taking fabs of the single triangles
    // would break concave polygons.
    NaytaTulos(Teksti(std::fabs(t(XYZ_0, XYZ_1, XYZ_2) / 10000 + Summa)));
    return teNone;
}

TToolEvent TAlaTool::MouseRDown(TCanvas &C, QPoint AP)
{
    XYZ_Type xyz;
    QPoint xy;
    if (Magneetti(AP, xyz, xy) != osui_Ohi) {
        vl::Beep();
        XYZ_2 = xyz;
        // The last triangle is only shown on top of Summa, not added to it.
        re = t(XYZ_0, XYZ_1, XYZ_2);
        NaytaTulos(Teksti(std::fabs(re / 10000 + Summa)));
    }
    LisaaPiste(karttaPiste(AP));
    PiirraKiinteat(C, true);
    return teNone;
}

// ---------------------------------------------------------------------------------------------

void Asenna_Mittaustyokalut(TTools &T)
{
    T.AsetaTyokalu(dtPituus, std::make_unique<TPituusTool>());
    T.AsetaTyokalu(dtAla, std::make_unique<TAlaTool>());
}
