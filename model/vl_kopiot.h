#pragma once
// Copies of parcels into base-parcel graphs of a growth-parcel layer: a base parcel
// ("PERUSKASVU" from its area ring), a forest edge ("PERUSKUVIO"), and an administration
// parcel whose growth-parcel identifier comes from the field-subsidy program's file
// srkasvulohkot.dat in the customer's folder.
//
// Each appends the new figure to the layer and submits it as an added figure
// (udPL_to_PKL_copy); TK2 then points to it. When nothing is copied the layer stays as it was,
// TK2 is null and the result is false.
#include "model/vl_kuviot.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TTaso;

bool Copy_PL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2);
bool Copy_MR_to_MK(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2);
// HKLala: the parcel's area as text. False also when srkasvulohkot.dat cannot be read or has
// no row for the parcel's growth identifier (Hae_SRKasvulohko).
bool Copy_HKL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2, const QString &HKLala);
struct TSRKasvulohko;
// The same with the row already found; with kirjaa false no undo item is submitted (the caller
// records the whole import as one step).
bool Copy_HKL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2, const QString &HKLala, const TSRKasvulohko &rivi,
                    bool kirjaa = true);

// One row of srkasvulohkot.dat: the sibling's link code, the base-parcel identifier and the
// growth-parcel letter (fields 1 to 3, trimmed).
struct TSRKasvulohko {
    QString Linkki, Perus, Kirjain;
    bool operator==(const TSRKasvulohko &) const = default;
};
// The rows of a whole srkasvulohkot.dat (Windows-1252): the first five lines are skipped, and
// a further line with fewer than three ';'-separated fields gives no row.
QList<TSRKasvulohko> Jasenna_SRKasvulohkot(const QByteArray &tavut);
// The rows of srkasvulohkot.dat in the customer's folder (none when it cannot be read).
QList<TSRKasvulohko> Lue_SRKasvulohkot();
// The first row whose base-parcel identifier followed by its letter is the growth identifier
// tunnus as a whole (letters of any length); nullptr when none.
const TSRKasvulohko *Hae_SRKasvulohko(const QList<TSRKasvulohko> &rivit, const QString &tunnus);

// The label point of a copied administration parcel: the first of the fixed candidates that
// lies inside the ring (the last one when none does).
XYZ_Type HKL_Tunnuspiste(const TKuvio &ATK, const TXYZLista &Rengas);
