#pragma once
// The ESRI shapefile and dBASE III formats as the program reads and writes them: byte-order
// helpers, the 100-byte header of the main (.shp) and index (.shx) files, the record walk of the
// main file and the attribute file (.dbf) with its field descriptors and records.
//
// Readers never trust a count: every length is checked against the bytes present before
// anything is taken or allocated, so hostile files end the walk, never the program. Writers
// build the files in memory; the caller writes them through the checked writer.
#include <QByteArray>
#include <QDate>
#include <QList>

#include <cstdint>
#include <vector>

// Shape types of the main file.
enum : int32_t {
    Shape_Null = 0,
    Shape_Point = 1,
    Shape_PolyLine = 3,
    Shape_Polygon = 5,
};

constexpr int32_t Shape_Tiedostokoodi = 9994;
constexpr int32_t Shape_Versio = 1000;
constexpr int Shape_Otsikon_Koko = 100; // bytes, in both the main and the index file

// ---- Byte order --------------------------------------------------------------------------------

// Reads values of explicit byte order from a byte array (a shared copy, so a temporary may be
// given). Each read needs the caller to have checked Jaljella() first; Siirry() may move anywhere
// (reads then need a check).
class TTavuLukija {
public:
    explicit TTavuLukija(const QByteArray &b) : m_b(b) {}
    qsizetype Paikka() const { return m_pos; }
    void Siirry(qsizetype pos) { m_pos = pos; }
    void Ohita(qsizetype n) { m_pos += n; }
    qsizetype Koko() const { return m_b.size(); }
    // At least n bytes remain from the position (false for a position beyond the end).
    bool Jaljella(qsizetype n) const { return n >= 0 && m_pos >= 0 && m_pos <= m_b.size() && m_b.size() - m_pos >= n; }
    qsizetype Loput() const { return m_pos >= 0 && m_pos <= m_b.size() ? m_b.size() - m_pos : 0; }

    uint8_t Tavu() { return uint8_t(m_b[m_pos++]); }
    uint16_t LE16();
    uint32_t LE32();
    uint32_t BE32();
    double LEDouble();
    // n bytes, fewer when the data ends first.
    QByteArray Tavut(qsizetype n);

private:
    const QByteArray m_b;
    qsizetype m_pos = 0;
};

// Writes the value's bytes at p in the byte order named.
inline void SijoitaLE32(char *p, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = char((u >> (8 * i)) & 0xff);
}
inline void SijoitaBE32(char *p, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = char((u >> (8 * (3 - i))) & 0xff);
}
void SijoitaLEDouble(char *p, double v);

void LisaaLE16(QByteArray &b, uint16_t v);
void LisaaLE32(QByteArray &b, int32_t v);
void LisaaBE32(QByteArray &b, int32_t v);
void LisaaLEDouble(QByteArray &b, double v);

// ---- Main and index files ----------------------------------------------------------------------

struct TShapeLaatikko {
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
};

struct TShapeOtsikko {
    int32_t Tiedostokoodi = 0;
    int32_t Pituus = 0; // file length in 16-bit words, header included
    int32_t Versio = 0;
    int32_t ShapeType = 0;
    TShapeLaatikko Laatikko;
};

// The header of a main or index file; false when the bytes are fewer than a header.
bool LueShapeOtsikko(const QByteArray &tiedosto, TShapeOtsikko &otsikko);
// A header of 100 bytes: code 9994, the length in words, version 1000, the type and the box.
QByteArray ShapeOtsikko(int32_t ShapeType, int32_t pituusSanoina, const TShapeLaatikko &laatikko);

struct TShapePiste {
    double X = 0;
    double Y = 0;
};

// One record of the main file. Geometry holds only when its counts fit the record's own bytes.
struct TShapeTietue {
    int32_t Numero = 0;
    int32_t Pituus = 0;        // content length in words, as stored
    int32_t ShapeType = 0;     // the record's own type
    bool Geometria = false;    // a point, polyline or polygon was read whole
    TShapeLaatikko Laatikko;   // polyline and polygon: the stored box
    std::vector<uint32_t> Osat; // start index of each part (as stored, maybe out of order)
    std::vector<TShapePiste> Pisteet;

    // The points [alku, loppu) of part i: from its start to the next part's start (the last up to
    // the point count), each clamped into the points; false for a part without points of its own.
    bool OsanRaja(size_t i, size_t &alku, size_t &loppu) const;
};

// Walks the records of a main file from byte 100 on. A record whose stated length runs past the
// end ends the walk; records of unknown types are passed over by their length.
class TShapeLukija {
public:
    explicit TShapeLukija(const QByteArray &shp);
    // False for data shorter than a header (then there are no records either).
    bool Kelvollinen() const { return m_kelvollinen; }
    const TShapeOtsikko &Otsikko() const { return m_otsikko; }
    // The next record; false at the end or at a cut-off record.
    bool Seuraava(TShapeTietue &t);

private:
    TTavuLukija m_l;
    TShapeOtsikko m_otsikko;
    bool m_kelvollinen = false;
};

// Builds a main file and its index: records numbered from 1, lengths in words, the running box
// widened by each record's box (it starts at +1e21 / −1e21 as the program's writer does).
class TShapeKirjoittaja {
public:
    explicit TShapeKirjoittaja(int32_t ShapeType);
    void Piste(double X, double Y);
    // A polyline or polygon record: the points of every part in order, the start index of each
    // part; the box is the record's own.
    void Moni(const TShapeLaatikko &laatikko, const std::vector<TShapePiste> &pisteet,
              const std::vector<int32_t> &alut);
    // Room for records of about these many bytes in the main file (fewer reallocations).
    void Varaa(qsizetype tavut);
    int32_t Tietueita() const { return m_numero; }
    const TShapeLaatikko &Laatikko() const { return m_laatikko; }
    // The finished files: the headers carry the lengths and the running box.
    QByteArray Shp() const;
    QByteArray Shx() const;
    // Content length in words of a polyline/polygon record of that many parts and points.
    static int32_t MoninPituus(size_t osia, size_t pisteita) { return int32_t(22 + 2 * osia + 8 * pisteita); }

private:
    // Room for the next record of the given content length in bytes, its header and index entry
    // written; returns where the content goes.
    char *tietue(qsizetype sisalto);
    int32_t m_tyyppi;
    int32_t m_numero = 0;
    TShapeLaatikko m_laatikko;
    mutable QByteArray m_shp; // the header's room, then the records; the header is written last
    mutable QByteArray m_shx;
};

// ---- Attribute file ---------------------------------------------------------------------------

struct TDbfKentta {
    QByteArray Nimi; // the 11 name bytes as stored (zero-padded)
    uint8_t Tyyppi = 0;
    uint8_t Koko = 0;
    uint8_t Desim = 0;
    // The name up to its first zero byte.
    QByteArray NimiTavuina() const;
};

// Reads a dBASE III attribute file as the program's layer reader takes it: the header length
// (bytes 8-9), header length / 32 − 1 field descriptors when the header is longer than 63 bytes,
// and records from the header length on, each a deletion flag and every field's bytes.
class TDbfLukija {
public:
    explicit TDbfLukija(const QByteArray &dbf);
    // False for data shorter than the 32-byte file header.
    bool Kelvollinen() const { return m_kelvollinen; }
    int32_t Tietueita = 0;      // record count of the header
    int OtsikonPituus = 0;
    int TietueenPituus = 0;     // as stored
    uint8_t Koodisivu = 0;      // the language-driver byte (29)
    std::vector<TDbfKentta> Kentat;
    // The next record: its deletion flag and each field's bytes (the last ones cut short when the
    // data ends inside the record); false when not even the flag is left.
    bool Seuraava(uint8_t &poisto, QList<QByteArray> &arvot);

private:
    TTavuLukija m_l;
    bool m_kelvollinen = false;
};

// Builds a dBASE III attribute file: the date, the record count, the header and record lengths,
// the field descriptors, 0x0D, then the records, with no end-of-file byte.
class TDbfKirjoittaja {
public:
    // koodisivu: the language-driver byte (0x03 is Windows ANSI, code page 1252).
    TDbfKirjoittaja(std::vector<TDbfKentta> kentat, const QDate &paiva, uint8_t koodisivu);
    // A record of the fields' texts, each already in the file's code page; a text longer than its
    // field is cut, a shorter one filled with blanks (a C field on the right, an N field on the left).
    void Tietue(const QList<QByteArray> &arvot);
    QByteArray Tavut() const;
    int OtsikonPituus() const { return 32 * int(m_kentat.size()) + 33; }
    int TietueenPituus() const;
    // A field descriptor of a name (at most 10 bytes), type letter, length and decimals.
    static TDbfKentta Kentta(const QByteArray &nimi, char tyyppi, int koko, int desim);

private:
    std::vector<TDbfKentta> m_kentat;
    QDate m_paiva;
    uint8_t m_koodisivu;
    int32_t m_tietueita = 0;
    QByteArray m_tietueet;
};

constexpr uint8_t Dbf_Koodisivu_1252 = 0x03;
