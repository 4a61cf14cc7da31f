#pragma once
// The figure renderers: shared drawing objects for point symbols, line styles and area fills.
// A part hands its renderer its own parameter object; the renderer converts map points to
// window pixels through the central state's transform and draws on the canvas it is given.
#include "model/vl_global.h"
#include "platform/vl_canvas.h"

#include <QPoint>

#include <cstdint>
#include <stdexcept>

// A renderer given a parameter object of another class, or a registry position out of range.
class EKuvioTyyppi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of the parameter objects (TPisteParam, TPisteViivaParam, TViivaParam, TAlueParam).
// They are plain values: copying one copies every field.
class TKuvioParam {
public:
    virtual ~TKuvioParam() = default;
    // Copies the fields that the class copies from p; false (and nothing changed) when p is of
    // another class.
    virtual bool set_value(const TKuvioParam &p) = 0;

protected:
    TKuvioParam() = default;
    TKuvioParam(const TKuvioParam &) = default;
    TKuvioParam &operator=(const TKuvioParam &) = default;

    // set_value(const TKuvioParam &) of a class T through its own set_value(const T &).
    template <class T>
    static bool setFromSameClass(T &self, const TKuvioParam &p)
    {
        const auto *q = dynamic_cast<const T *>(&p);
        if (!q)
            return false;
        self.set_value(*q);
        return true;
    }
};

class TKuvio_tyyppi {
public:
    TKuvio_tyyppi() = default;
    TKuvio_tyyppi(const TKuvio_tyyppi &) = delete;
    TKuvio_tyyppi &operator=(const TKuvio_tyyppi &) = delete;
    virtual ~TKuvio_tyyppi();

    // Configures the renderer as standard type tyyppi.
    virtual void vakio_tyyppi_set(int32_t tyyppi) = 0;
    // Draws one thing in map coordinates. Throws EKuvioTyyppi when AParam is not of the
    // renderer's parameter class.
    virtual void Draw(TCanvas &AC, const TKuvioParam &AParam) = 0;
    // A sample centred on the pixel AP in the colour Vari (point symbols only).
    virtual void DrawMalli(TCanvas &AC, TColor Vari, QPoint AP) {}
};

// The view transform the renderers draw through: the central state's (g_State); with no
// state every point is (0, 0) and the zoom 1.
QPoint KT_XYZ_to_XY(const XYZ_Type &P);
long double KT_Zoom();

// A real to a whole pixel, halves to even; NaN gives 0 and values beyond +-1000000 are held
// there, so that no conversion overflows.
int KT_Pikseli(long double v);
