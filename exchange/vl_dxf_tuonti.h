#pragma once
// The general DXF import: POINT, INSERT, TEXT, LINE and POLYLINE entities of the ENTITIES (or
// BLOCKS) section as new figures of the edit layer. The file is read as groups through the
// reader of platform/vl_dxf; a damaged file makes no figure at all.
#include "model/vl_kuviot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TTaso;

// The choices of the import dialog.
struct TDXFAsetukset {
    bool KarttaBlockeina = false; // the BLOCKS section instead of ENTITIES
    bool PoistaPiste = true;      // POINT entities left out (INSERT still read)
    bool ViivastaAlue = false;    // an open polyline whose ends are near each other is an area
    int Etaisyys = 5;             // that distance, whole metres
    bool VainTaso = false;        // only entities of the layer Taso_nimi
    QString Taso_nimi = QStringLiteral("0");
    bool PC = true, TC = true, VC = true, AC = true, LC = false;
    bool Peruslohko = false;      // a base-parcel layer: closed polylines only, as base parcels
};

// The distance of the dialog's edit: a comma turned into a point, then the whole number
// before the decimal point ("4,9" gives 4); 0 when the text holds none.
int DXF_Etaisyys(const QString &teksti);

// Coordinates beyond this (metres, either sign) make the file damaged.
constexpr double DXF_MaxKoordinaatti = 1.0e9;

struct TDXFTulos {
    bool Ok = false;
    QString Virhe;       // why the file was refused (in the chosen language)
    int64_t VirheRivi = 0;
    std::vector<std::unique_ptr<TKuvio>> Kuviot; // the figures made, in file order
};

// Reads the figures of a DXF file's bytes by the choices (the figures are not yet on any layer).
TDXFTulos LueDXF(const QByteArray &tavut, const TDXFAsetukset &a);

// The layer names of the entities' group 8, first appearance first, at most max of them;
// empty for a file that cannot be read as groups.
QStringList DXF_Tasonimet(const QByteArray &tavut, int max = 20);

// The refusal as the user's message (file name, line and reason).
void Msg_DXF_Vaurioitunut(const QString &tied, const TDXFTulos &t);
