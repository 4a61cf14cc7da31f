#pragma once
// The measuring tools: the length of a broken line and the area of a polygon clicked point by
// point, shown in the label Mitta (and on the status line when the left panel is narrow). The
// clicked line is drawn in fuchsia and stays until the next repaint.
#include "ui/tools/vl_tool.h"

#include <vector>

class TTools;

class TMittausPohja : public TMagneettiTool {
public:
    double Summa = 0;
    double re = 0;
    XYZ_Type XYZ_1, XYZ_2;
    int ind = -1;
    std::vector<XYZ_Type> list; // the clicked points; list[ind] is the last

    TToolEvent MouseUp(TCanvas &C, QPoint AP) override { (void)C, (void)AP; return teNone; }
    // After a render the rubber line is gone and the fixed lines come back.
    void KarttaPiirretty(TCanvas &C) override;

protected:
    // The snapped point of a click (beep when it snapped).
    XYZ_Type KlikattuPiste(QPoint AP);
    void LisaaPiste(const XYZ_Type &p);
    // The fixed polyline list[0] .. list[ind] in copy mode with a 1-pixel fuchsia pen; suljettu
    // closes it back to list[0].
    void PiirraKiinteat(TCanvas &C, bool suljettu);
    // The part of a mouse move that is the same for both tools: before the first click the
    // snap marker follows the mouse. True when the move is done with that; otherwise the pen
    // is left in not-XOR mode.
    bool SiirtoAlussa(TCanvas &C, QPoint AP);
    // Erases the rubber line and draws the fixed lines (a click fixed the last point).
    void Kiinnita(TCanvas &C);
    TKumiviiva m_kumi;
    // Mitta, and with a narrow left panel Status_Mitta, show the text.
    static void NaytaTulos(const QString &teksti);
};

class TPituusTool : public TMittausPohja {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseRDown(TCanvas &C, QPoint AP) override;

    // "Pituus: L m" ("Längd: " in Swedish).
    static QString Teksti(double L);

private:
    void naytaArvo();
};

class TAlaTool : public TMittausPohja {
public:
    bool YNalku = false;
    QPoint AlkuP;
    XYZ_Type XYZ_0;

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseRDown(TCanvas &C, QPoint AP) override;

    // "Ala: A ha" ("Areal: ").
    static QString Teksti(double A);
    // The signed area of the triangle (A, B, C) in square metres.
    static double t(const XYZ_Type &A, const XYZ_Type &B, const XYZ_Type &C);

private:
    void kumiviivat(TCanvas &C);
};

void Asenna_Mittaustyokalut(TTools &T);
