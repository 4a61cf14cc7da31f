#pragma once
// Point symbols: the 40 standard symbols built of line, ellipse and polygon primitives, and
// the parameter objects of point and sample-point parts.
#include "model/vl_kuvio_tyyppi.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Parameters of a point part.
class TPisteParam : public TKuvioParam {
public:
    XYZ_Type XYZ;           // the map point
    TColor Color = 0;
    long double Kaanto = 0; // rotation: carried and stored, not used in drawing
    long double ZoomX = 1;  // carried and stored, not used in drawing
    long double ZoomY = 1;

    bool set_value(const TKuvioParam &p) override;
    void set_value(const TPisteParam &p) { *this = p; }
};

// Parameters of a sample-point part: the point and the upper-left corner of its chart.
class TPisteViivaParam : public TKuvioParam {
public:
    static constexpr int SeliteMax = 100;

    XYZ_Type XYZ1; // the sample point
    XYZ_Type XYZ2; // the upper-left corner of its analysis chart
    QString Selite; // at most SeliteMax characters
    TColor Color = 0;
    long double Kaanto = 0;
    long double ZoomX = 1;
    long double ZoomY = 1;

    bool set_value(const TKuvioParam &p) override;
    void set_value(const TPisteViivaParam &p);
    // Selite cut to SeliteMax characters.
    void Selite_set(const QString &s);
};

// A primitive of a point symbol. Offsets are pixels from the symbol centre, x to the right and
// y downward; while printing they are tripled, then taken to whole pixels.
class TComp {
public:
    explicit TComp(TColor AColor = 0) : Color(AColor) {}
    virtual ~TComp() = default;
    TColor Color = 0; // set at creation, not used in drawing
    virtual void Draw(TCanvas &C, QPoint point, const TPisteParam &param) {}
};

// A primitive given by two offsets (CreateXY of AX1, AY1, AX2, AY2, AColor).
class TKaksiPistetta : public TComp {
public:
    TKaksiPistetta(long double AX1, long double AY1, long double AX2, long double AY2, TColor AColor = 0)
        : TComp(AColor), X1(AX1), Y1(AY1), X2(AX2), Y2(AY2) {}
    long double X1, Y1, X2, Y2;

protected:
    QPoint p1(QPoint point) const;
    QPoint p2(QPoint point) const;
};

// Line from point + (X1, Y1) to point + (X2, Y2) in the parameter's colour.
class TLine : public TKaksiPistetta {
public:
    using TKaksiPistetta::TKaksiPistetta;
    void Draw(TCanvas &C, QPoint point, const TPisteParam &param) override;
};

// Ellipse in the box point + (X1, Y1) .. point + (X2, Y2): black outline, filled in the colour.
class TCircle : public TKaksiPistetta {
public:
    using TKaksiPistetta::TKaksiPistetta;
    void Draw(TCanvas &C, QPoint point, const TPisteParam &param) override;
};

// Ellipse with its outline in the colour, filled white.
class TCircle2 : public TKaksiPistetta {
public:
    using TKaksiPistetta::TKaksiPistetta;
    void Draw(TCanvas &C, QPoint point, const TPisteParam &param) override;
};

// Polygon through point + each offset: black outline, filled in the colour.
class TPolygon : public TComp {
public:
    explicit TPolygon(TColor AColor = 0) : TComp(AColor) {}
    std::vector<QPoint> points;
    void Add(QPoint ap) { points.push_back(ap); }
    void Draw(TCanvas &C, QPoint point, const TPisteParam &param) override;
};

class TKuvio_tyyppi_piste : public TKuvio_tyyppi {
public:
    TKuvio_tyyppi_piste();
    ~TKuvio_tyyppi_piste() override;

    TCanvas *C = nullptr;           // the canvas of the last draw
    QPoint P;                       // pixel of the symbol centre in the last draw
    const TPisteParam *Param;       // the last draw's parameters (its own ones at first)

    // Builds the primitives of standard symbol tyyppi; a type without a symbol of its own
    // (35 to 39, or any other number) gets the default cross.
    void vakio_tyyppi_set(int32_t tyyppi) override;
    void Draw(TCanvas &AC, const TKuvioParam &AParam) override;
    void DrawMalli(TCanvas &AC, TColor Vari, QPoint AP) override;

    // The owned primitives, in creation order.
    void GetChildren(const std::function<void(TComp &)> &proc) const;
    const std::vector<std::unique_ptr<TComp>> &Primitives() const { return m_prims; }

private:
    void drawAt(TCanvas &AC, QPoint at, const TPisteParam &param);
    TPisteParam m_ownParam;
    std::vector<std::unique_ptr<TComp>> m_prims;
};
