#pragma once
// Tracing a parcel outline from the lines inside a fence: the segments whose both ends lie
// inside the fence are kept, loose ends are dropped, and a walk along shared ends, always
// turning as sharply as possible to the same hand, goes round from the leftmost segment until
// it takes that segment again. Fixed tables bound every run: 501 segments, 401 path points and
// 20 candidates per step.
#include "model/vl_global.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <vector>

using TXYZLista = std::vector<XYZ_Type>; // as in vl_kuviot.h

constexpr int Jaljitys_Max_Janat = 501;
constexpr int Jaljitys_Max_Polku = 401;
constexpr int Jaljitys_Max_Ehdokkaat = 20;
constexpr long double Jaljitys_Kierros_Raja = 6.126105674500097L; // 0.975 * 2 pi

// The direction angle in [0, 2 pi) of the pixel vector P - Q (screen pixels, y down).
long double suuntakulma(QPoint P, QPoint Q);
// True when the fence (map points, closed) runs clockwise with Y up; under 3 points false.
bool aita_myotapaivaan(const std::vector<XYZ_Type> &Aita);
// True when the pixel e lies inside the closed fence of pixels by the winding rule.
bool piste_aidan_sisalla(QPoint e, const std::vector<QPoint> &AitaXY);

// The map point to pixel conversion of the view the fence was drawn in.
using TPikselointi = std::function<QPoint(const XYZ_Type &)>;

struct TJaljitys {
    std::vector<XYZ_Type> Aita; // the fence in map points
    TPikselointi Pikseli;       // map point to pixel

    // Both ends lie inside the fence.
    bool viiva_aidan_sisalla(const XYZ_Type &E1, const XYZ_Type &E2) const;
};

struct TJaljitysTulos {
    bool Onnistui = false;
    std::vector<XYZ_Type> Polku; // the walked outline; it ends with its first two points again
    bool Katkaistu = false;      // more segments were inside than the table holds
    int Janoja = 0;              // segments collected
};

// Pairs: entries 2k and 2k+1 are the two ends of segment k (an odd last entry is ignored).
TJaljitysTulos muodosta_polku(const TJaljitys &J, const TXYZLista &Parit);

// The index in Ehdokkaat of the sharpest turn from the way back (Edellinen - C), or -1 when
// none can be scored.
int seuraava_reunaviiva(const XYZ_Type &Edellinen, const XYZ_Type &C, const XYZ_Type *Ehdokkaat, int Lkm);
