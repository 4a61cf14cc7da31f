#pragma once
// The shapefile writer: a layer's points, polylines or polygons as an ESRI shapefile set (.shp,
// .shx, .dbf and a .cpg naming the code page) in the export folder, and the test sets of all
// three kinds. The layer reaches it through ITasoYlos::Talleta_shape_file.
//
// The layer-kind writers prefix the coordinates ("24" before X, "67" before Y, both in fixed
// notation with two decimals); the test writer writes them as they are. Hidden figures are not
// written. Rings are written closed; a ring of fewer than three distinct points is left out and
// counted. Each set is built in memory and written through the checked writer: when one file of
// a set cannot be written, the files written before it are put back as they were.
#include "model/vl_shapefile.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

class TTaso;

// The export folders (stored names, resolved on use), [Setup] "ShapeHakemisto" and
// "ShapeTestiHakemisto" of VL3.INI. A folder that does not exist writes nothing and tells nothing.
extern QString Asetus_Shape_Kansio;      // the layer-kind writers: "c:\X\tmp\shape\"
extern QString Asetus_Shapetesti_Kansio; // the test writer: "c:\tmp\shapetest\test\"
// The date written into the attribute files; empty function = today.
extern std::function<QDate()> Shape_Paivays;
void ResetShapeAsetukset();

// What one export did.
struct TShapeTulos {
    bool Ok = true;          // false: a file could not be written (VirheTied, Syy)
    int Sarjoja = 0;         // sets written
    int Renkaita_pois = 0;   // rings left out (fewer than three distinct points)
    QString VirheTied;
    QString Syy;
};

// One set being built: the output name without extension, the main and index files and the
// attribute file. Shape_otsikko starts it: the running box at +1e21 / −1e21 and the headers
// with no records; the attribute fields follow the shape type.
struct TShapeSarja {
    explicit TShapeSarja(int32_t ShapeType);
    int32_t ShapeType;
    QString Runko; // local path without extension; empty when the folder does not exist
    TShapeKirjoittaja Shp;
    TDbfKirjoittaja Dbf;
};
TShapeSarja Shape_otsikko(int32_t ShapeType, const QString &kansio, const QString &nimi);

// The file name of the layer's source without its folder and extension ("taso" when nothing is
// left): the output base name.
QString Shape_Runko(const TTaso &Taso);
// The nearest double to the number whose text is etuliite (two digits) followed by v in fixed
// notation with two decimals; 0 for a negative or non-finite v (the text would be no number).
double Shape_Etuliite(long double v, const char *etuliite);

// An N field's text: FloatToText12 of v (right-aligned in 12, two decimals; wider when it does
// not fit); empty for a value that is not finite.
QByteArray Shape_Numero(long double v);

// The writers; each writes one set (the test writer three) and returns what it did.
TShapeTulos Talleta_shape_pisteet(const TTaso &Taso);
TShapeTulos Talleta_shape_viivat(const TTaso &Taso);
TShapeTulos Talleta_shape_alueet(const TTaso &Taso);
TShapeTulos Talleta_shape_testi(const TTaso &Taso);
// By shape type: 1 points, 3 polylines, 5 polygons, any other the test sets. Rings left out are
// told in one message after the export.
TShapeTulos Talleta_shape_file(const TTaso &Taso, int32_t ShapeType);
