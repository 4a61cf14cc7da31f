#pragma once
// The text of the sibling link: the commands this program sends, the answers it reads and the
// commands a sibling sends while no answer is awaited. Pure functions over the link's fields.
#include "model/vl_hooks.h"

#include <QString>

// Command text of an event from the argument fields and the text argument; empty for a value
// outside the table, and for TARKISTALOHKOT with the area check off. Line breaks of the
// arguments are removed, so one command stays one line.
QString DDEKomento(TDDEEvent event, const IDDELinkki &l, const QString &viesti, bool pintaAlaTarkistus);
QString DDEKomento_HN(TDDEEvent_HN event, const IDDELinkki &l, const QString &viesti);

// True for the events that wait for the answer.
bool DDEOdottaa(TDDEEvent event);
bool DDEOdottaa_HN(TDDEEvent_HN event);

// The activation command of a sibling ("AKTIVOISARKAMO" or "AKTIVOIHONKAMO").
QString DDEAktivointi(const QString &sana, bool tarkista);

// Field k (1-based) after the status of an answer: between the k-th and the (k+1)-th comma
// after the first one; the last field (viimeinen) runs to the end of the line. A missing comma
// gives an empty text.
QString DDEKentta(const QString &rivi, int k, bool viimeinen);

// A tile folder of a NOUDAWMS answer: taken only as a plain relative folder name (one name,
// at most one trailing separator, no "..", no ':'); otherwise empty.
QString DDETilekansio(const QString &teksti);

// What an answer was, for the caller's follow-up.
struct TDDEVastaus {
    QString sana;        // the answer word found ("" when none)
    QString laji;        // LUEPARTIEDOSTOT: the kind after the comma
    bool lajiPilkku = false; // LUEPARTIEDOSTOT with a comma: no activation timer
};

// Reads an answer line into the fields as the wait ends: status and reply fields cleared,
// then the first matching word of the answer table (in its order) fills its fields. The
// forest program's answers of the same shape ("LISÄÄMETSÄ", ...) fill the forest fields.
TDDEVastaus DDELueVastaus(const QString &rivi, IDDELinkki &l);

// A sibling's command while nothing is awaited.
enum class TDDEKomento { Ei, LueYhteiset, TeeParLinkki, AktivoiVelmora };
// linkkiTied: the current link file name (TEEPARLINKKI acts only when it equals the named
// file, letter case aside).
TDDEKomento DDESisaanTuleva(const QString &rivi, const QString &linkkiTied);
