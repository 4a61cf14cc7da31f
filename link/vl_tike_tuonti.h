#pragma once
// The agency's older base-parcel deliveries: DXF drawings (closed POLYLINE entities) and
// shapefiles (polygons, and the farm centre as points) read into the edit layer. Rings become
// figures through the one ring builder (link/vl_renkaat), holes joined to their outer rings;
// the figures of one import go to the layer as one undo step. A damaged file is told and adds
// nothing.
#include "link/vl_renkaat.h"
#include "platform/vl_canvas.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TKuvio;

// Figures of the shapefile import (the DXF figures take ID 1 and the default colour).
constexpr int32_t TikeShape_KuvioID = 999;
constexpr int32_t TikeShape_AlueTyyppi = 999;
constexpr TColor TikeShape_Vari = 0xFF0000; // blue
// Coordinates beyond this (metres, either sign) make a file damaged.
constexpr double Tike_MaxKoordinaatti = 1.0e9;
// Largest file read (bytes).
constexpr qsizetype TikeDXF_MaxTavut = qsizetype(64) * 1024 * 1024;
constexpr qsizetype TikeShape_MaxTavut = qsizetype(256) * 1024 * 1024;

// ---- DXF ----------------------------------------------------------------------------------------

struct TTikeDXFLuku {
    bool Ok = false;
    QString Virhe;        // why the file was refused (in the chosen language)
    int64_t VirheRivi = 0; // line of the fault (0: none)
    std::vector<TRengas> Renkaat; // one ring per POLYLINE of the ENTITIES section, file order
};

// The rings of a DXF file's bytes: each POLYLINE entity's VERTEX entities (groups 10 and 20)
// up to the first entity that is no VERTEX. A ring of fewer than three points is left out.
TTikeDXFLuku TikeDXF_Renkaat(const QByteArray &tavut);
// "PERUSLOHKO", ID 1, one area of type 1 in the default colour.
std::unique_ptr<TKuvio> TikeDXF_Kuvio(const TRengas &R);
// Holes joined (inside test on the hole's first point), one figure per remaining ring.
TRengasPolitiikka TikeDXF_Politiikka();

// ---- Shapefile ------------------------------------------------------------------------------------

struct TTikeShapeLuku {
    enum TTila {
        Ok,
        Vaurioitunut, // nothing is to be made; Virhe tells why
        Pisteita,     // a point record on a base-parcel layer: reading stopped there
        EiAlueita,    // another record that is no polygon on a base-parcel layer: stopped there
    } Tila = Ok;
    QString Virhe;
    int32_t VirheTietue = 0; // the record of the fault, from 1 (0: the header)
    // The rings of each polygon record (a record's rings are holes only of each other).
    std::vector<std::vector<TRengas>> Alueet;
    std::vector<XYZ_Type> Pisteet; // the point records (only on a general layer)
};

// Walks the records of a .shp file. peruslohkotaso: the edit layer holds base parcels (points
// and other shapes stop the reading). Null records are passed over, other shape types on a
// general layer by their length; every count and part start is checked against the record.
TTikeShapeLuku TikeShape_Lue(const QByteArray &shp, bool peruslohkotaso);
// "PERUSLOHKO", ID 999, one area of type 999 in blue; identifier and text point in the middle
// of its box.
std::unique_ptr<TKuvio> TikeShape_Kuvio(const TRengas &R);
// "PISTE" "Talouskeskus", ID 1, a point of type 1 in the default colour.
std::unique_ptr<TKuvio> TikeShape_Piste(const XYZ_Type &P);
// Holes joined (every point of a hole inside), one figure per remaining ring.
TRengasPolitiikka TikeShape_Politiikka();
// The figures of a reading: the points first, then each record's parcels in record order.
std::vector<std::unique_ptr<TKuvio>> TikeShape_Kuviot(const TTikeShapeLuku &L);

// ---- Commands -------------------------------------------------------------------------------------

// "Lue DXF -tiedosto (TIKE)": into a base-parcel edit layer (another kind: nothing happens).
void Lue_TIKE_DXF();
// "Lue ShapeFile": into a base-parcel or general edit layer.
void Lue_TIKE_shape();

// The refusal of a damaged or unreadable file (name and reason); nothing was added.
void Msg_TIKE_Tiedosto_Vaurioitunut(const QString &tied, const QString &syy);
// A file that held nothing to add.
void Msg_TIKE_Ei_Peruslohkoja(const QString &tied);
