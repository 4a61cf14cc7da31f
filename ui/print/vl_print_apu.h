#pragma once
// The numbers of map printing: the preview size, the scale from the printer calibration, the
// scale bars of the preview and of the page, the north arrow and the calibration text.
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QSize>
#include <QString>

// The preview of a PW x PH page inside x_PVW x y_PVH: the full width when the page is wider in
// proportion, else the full height; the other side rounded, halves to even.
QSize Esikatselun_koko(int PW, int PH, int x_PVW = 500, int y_PVH = 400);

// The calibration text a box or the settings file holds as a number (a comma accepted).
bool Lue_kalibrointi(const QString &teksti, long double &c);

// The scale denominator N = 1 000 000 / (c x pz) of the calibration c (mm for 1000 printer
// pixels) and the print zoom pz (printer pixels per metre); false when c x pz is not above 0.
bool Mittakaava_N(long double c, long double pz, long double &N);
// N without decimals, as shown after "1:".
QString Mittakaava_teksti(long double N);

struct TJana {
    int metrit;
    QString teksti;
};
// The bar of the preview by the view's zoom z (screen pixels per metre).
TJana Esikatselujana(long double z);
// The bar of the page by the scale denominator.
TJana Tulostusjana(long double N);

// Draws the north arrow with its top at P (preview pixels). On paper (q != 1) each point is
// multiplied by q and rounded, and the pairs stand ±1 and ±2 apart in place of ±2 and ±4.
void Piirra_pohjoisnuoli(TCanvas &C, QPoint P, double q, bool paperilla);

// The view zoom that gives the scale 1:N with calibration c when the page is q times the
// preview: 1 000 000 / (N x c) / q; false when N x c is not above 0.
bool Zoom_mittakaavasta(long double N, long double c, long double q, long double &z);

// The default calibration: a calibration that still reads so was never measured.
inline const QString Oletus_Mittakaavajana = QStringLiteral("10.11");
