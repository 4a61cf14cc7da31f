#pragma once
// The view of a map (TKarttaState, stored as "KARTTA_STATE") and the one central state (TState):
// current and previous view, the map-to-pixel transform, pan and zoom, the program's folders and
// the stored-name path rule, the link tables and the shared fonts.
#include "model/vl_global.h"
#include "model/vl_stream.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

// The view of one map. The first object of every map file.
class TKarttaState : public TStreamable {
public:
    long double WZoom = 1;     // pixels per metre
    XYZ_Type WMinXYZ{1, 1};    // map point at the lower-left corner of the window
    XYZ_Type WMaxXYZ{1, 1};    // upper-right corner; kept up to date only by some operations
    QPoint WkokoXY{1, 1};      // window width and height in pixels
    XYZ_Type KarttaMinXYZ{};   // map extent as last reported by the map window (scroll bars)
    XYZ_Type KarttaMaxXYZ{};

    // WMinXYZ := (min.X, min.Y), WMaxXYZ := (max.X, max.Y); Z and T untouched.
    void wmm_set(const XYZ_Type &min, const XYZ_Type &max);

    // Stream payload: WZoom, WMinXYZ.X, WMinXYZ.Y, width, height, all as extended values.
    // On reading, a zoom that is not finite and positive reads as 1; the sizes are rounded to
    // integers (a size out of range reads as 1); a negative height sets YN_uudempi_kartta.
    QString StreamClassName() const override { return QStringLiteral("TKarttaState"); }
    QString PayloadName() const override { return QStringLiteral("KARTTA_STATE"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;
};

// Registers TKarttaState for streaming (start-up, first of the model's classes).
void RegisterKarttaState();

// A legend line of the field-subsidy program's link file.
struct TTulkki {
    bool Piirra = false; // draw
    int32_t Rasteri = 0; // hatch number
    QString Teksti;
};

// One hatch of the link data: shown when a parcel with that hatch is drawn.
struct TLinkkiRasteri {
    bool Naytetty = false;
    int32_t KuvaIndex = -1; // image-list index, -1 = no hatch picture
};

// The link data of one parcel as the field-subsidy program gives them.
class TLinkki_SR {
public:
    QString Tila;
    QString Tyyppi;
    int32_t Vuosi = 0;
    QString Tunnus;
    QString Kirjain;
    int32_t Rasteri = 0;
    QString v_PLtunnus;
    QString v_Kirjain;
    QString Omistus;
    QString LohkonNimi;
    QString sr_ala;
    QString Kasvi;
    QString Lajike;
    QString RavinneA;
    QString RavinneY;
    QString ViljavuusL;
    QStringList Tekstit;
};

constexpr int LINKKI_Max = 101; // entries of the hatch and legend tables (indices 0..100)

namespace vl {

// v rounded to the nearest integer, halves to even (the current rounding mode, as
// std::nearbyint): the same value as std::nearbyint(v), for NaN and infinities too. On x87 it
// is one frndint instead of a library call that saves and restores the floating-point state.
inline long double RoundHalfEven(long double v)
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && LDBL_MANT_DIG == 64
    long double r;
    __asm__("frndint" : "=t"(r) : "0"(v));
    return r;
#else
    return std::nearbyint(v);
#endif
}

// v, a whole number within the range of int, as an int. On x87 it is stored as it stands, without
// the switch to truncation a cast needs (a whole number converts exactly in any rounding mode).
inline int IntegralToInt(long double v)
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && LDBL_MANT_DIG == 64
    int r;
    __asm__("fistpl %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return static_cast<int>(v);
#endif
}

} // namespace vl

class TState {
public:
    TState();
    TState(const TState &) = delete;
    TState &operator=(const TState &) = delete;

    bool YN_ensimmainen_piirto = false;
    bool LINKKI_ON = false;
    std::vector<std::unique_ptr<TLinkki_SR>> LINKKI_Lista;
    TLinkkiRasteri LINKKI_Rasteri[LINKKI_Max];
    TTulkki LINKKI_Tulkki[LINKKI_Max];
    int32_t LINKKI_Tulkki_count = 0;
    std::vector<QImage> LINKKI_Kuvat; // the legend pictures of SR.FIL; LINKKI_Rasteri indexes them

    std::unique_ptr<TKarttaState> KS;   // the current view
    std::unique_ptr<TKarttaState> v_KS; // the saved view; WZoom -1 = none saved

    QFont Print_Otsikko_Font;
    QFont Yleinen_Font;
    QFont Lohko_Font;
    QFont Linkki_Font;
    QFont VApalkki_Font;

    QString LinkkiTied;
    QString SRK_DIR;
    QString HNK_DIR;
    QString VL3_DIR;
    QString Tila_DIR;
    QString Kartta_DIR;
    QString KarttaFile = QStringLiteral("UUSI"); // "UUSI" = a new map without a file

    // WZoom := Z, WMinXYZ := (X, Y); nothing saved, WMaxXYZ untouched.
    void AsetaPiirto(long double Z, long double X, long double Y);
    // Visible map width and height in metres, fixed notation without decimals.
    QString getKartanLeveys() const;
    QString getKartanKorkeus() const;
    // The window got the size X by Y pixels; the top edge of the view stays.
    void KarttaKoko(int X, int Y);
    void arvot_talteen();                // saves the view
    void talletetut_arvot_palautetaan(); // exchanges current and saved view when one is saved

    // Map point to pixel, rounded half to even and clamped to a corner of the pixel box.
    QPoint XYZ_to_XY(const XYZ_Type &P) const
    {
        const long double x = vl::RoundHalfEven((P.X - KS->WMinXYZ.X) * KS->WZoom);
        const long double y = vl::RoundHalfEven(KS->WkokoXY.y() - (P.Y - KS->WMinXYZ.Y) * KS->WZoom);
        // Every pixel box of ClampBox holds [-1000, 2000] on both axes.
        if (x >= -1000 && x <= 2000 && y >= -1000 && y <= 2000) [[likely]]
            return QPoint(vl::IntegralToInt(x), vl::IntegralToInt(y));
        return rajattu(x, y);
    }
    // Pixel to map point (Z and T 0).
    XYZ_Type XY_to_XYZ(const QPoint &P) const;
    long double XYZmitta_to_XYmitta(long double e) const; // metres to pixels
    long double XYmitta_to_XYZmitta(long double e) const; // pixels to metres

    // Pan and zoom. Each saves the view first (ZoomAll of a single point does not). A zoom that
    // would not be finite and positive leaves the view as it was.
    void Pan(const QPoint &P1, const QPoint &P2);
    void ZoomNeg(const QPoint &P1, const QPoint &P2);
    void ZoomPos(const QPoint &P1, const QPoint &P2);
    void ZoomAll(const XYZ_Type &Min, const XYZ_Type &Max);
    void Zoom_mk(long double mk);
    void Pan_Y(int v);
    void Pan_A(int v);
    void Pan_V(int v);
    void Pan_O(int v);
    void Zoom_I(int v);
    void Zoom_P(int v);
    void kartta_min_max_update(const XYZ_Type &Min, const XYZ_Type &Max);

    // The full stored-form path of a layer file, picture or shapefile named in the map:
    // ":TILA:" prefix -> Tila_DIR; a full path unchanged; else the folder of the map file.
    // The state is not changed (a new map "UUSI" resolves under Tila_DIR). Open the result
    // through vl::localPath.
    QString Tee_V3T_Tied(const QString &Tied) const;
    QString Tee_rasteri_Tied(const QString &Tied) const { return Tee_V3T_Tied(Tied); }
    QString Tee_SHP_Tied(const QString &Tied) const { return Tee_V3T_Tied(Tied); }
    QString getKartta_DIR() const { return Kartta_DIR; }
    QString getVL3_DIR() const { return VL3_DIR; }

    // The pixel clamp box [lo, hi] now in force.
    static void ClampBox(int &lo, int &hi);

private:
    void centreZoom(long double zoom, bool setMax);
    // The pixel of the rounded x and y within the pixel box now in force, or its corner.
    static QPoint rajattu(long double x, long double y);
};

// The one central state, created by the main window (not owned here); null before that.
extern TState *g_State;
