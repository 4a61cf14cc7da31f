#pragma once
// The field-subsidy program's base-parcel file srperuslohkot.dat in the customer's folder
// (Windows-1252): five header lines, then one record a line. A field is the text before a ';':
// the parcel number, the agency's identifier, the name, the area and the state.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct TSRPeruslohkoRivi {
    QStringList Kentat; // the texts before each ';' in order (the text after the last is none)

    // Field n (from 1), "" when the line has fewer fields.
    QString Kentta(int n) const { return n >= 1 && n <= Kentat.size() ? Kentat[n - 1] : QString(); }
    QString Nro() const { return Kentta(1); }
    QString Tunnus() const { return Kentta(2); }
    QString Nimi() const { return Kentta(3); }
    QString Ala() const { return Kentta(4); }
    QString Tila() const { return Kentta(5); }
};

// Every line after the header, in order (a CR before the line break is dropped; nothing after
// a final line break makes no line).
QList<TSRPeruslohkoRivi> Jasenna_SRPeruslohkot(const QByteArray &tavut);
// The same for the file at a local path; a missing or unreadable file gives no rows.
QList<TSRPeruslohkoRivi> Lue_SRPeruslohkot(const QString &tied);
// The local path of srperuslohkot.dat in the customer's folder Tila_DIR ("" without one).
QString SRPeruslohkotTiedosto();
