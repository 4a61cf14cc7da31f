/*
 * Converts between in-memory byte arrays and the shapefile and dBASE layouts, in both directions.
 * For reading, the constructors of TShapeLukija and TDbfLukija take the header and leave a
 * TTavuLukija cursor at the first record; repeated Seuraava calls then walk the records until one
 * returns false. Writing appends records to growing buffers. The headers depend on totals such as
 * length, box and record count, so they are made only when Shp, Shx or Tavut is called. The main
 * and index buffers grow together, one index entry per record.
 */
#include "model/vl_shapefile.h"

#include <algorithm>
#include <cstring>

// ---- Byte order --------------------------------------------------------------------------------

uint16_t TTavuLukija::LE16()
{
    // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher
    // bits. Bytes 34 12 (hex) give 0x1234.
    const uint16_t v = uint16_t(uint8_t(m_b[m_pos]) | (uint8_t(m_b[m_pos + 1]) << 8));
    m_pos += 2;
    return v;
}

uint32_t TTavuLukija::LE32()
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(m_b[m_pos + i])) << (8 * i);
    m_pos += 4;
    return v;
}

uint32_t TTavuLukija::BE32()
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | uint8_t(m_b[m_pos + i]);
    m_pos += 4;
    return v;
}

double TTavuLukija::LEDouble()
{
    // The bits are assembled in an integer first, so the byte order of the host does not matter;
    // memcpy then reinterprets them without an aliasing violation.
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(uint8_t(m_b[m_pos + i])) << (8 * i);
    m_pos += 8;
    double d;
    static_assert(sizeof d == sizeof v);
    std::memcpy(&d, &v, sizeof d);
    return d;
}

QByteArray TTavuLukija::Tavut(qsizetype n)
{
    const qsizetype k = std::min(std::max<qsizetype>(n, 0), Loput());
    QByteArray r = m_b.mid(m_pos, k);
    // The position moves by the full n even when fewer bytes were returned. With 10 bytes left and
    // n = 16 the caller gets 10, and the position ends 6 past the end, where Loput() is 0 and
    // later calls return empty arrays.
    m_pos += n;
    return r;
}

void LisaaLE16(QByteArray &b, uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void LisaaLE32(QByteArray &b, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        b.append(char((u >> (8 * i)) & 0xff));
}

void LisaaBE32(QByteArray &b, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 3; i >= 0; --i)
        b.append(char((u >> (8 * i)) & 0xff));
}

void SijoitaLEDouble(char *p, double v)
{
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i)
        p[i] = char((u >> (8 * i)) & 0xff);
}

void LisaaLEDouble(QByteArray &b, double v)
{
    char t[8];
    SijoitaLEDouble(t, v);
    b.append(t, 8);
}



// ---- Main and index files ----------------------------------------------------------------------

bool LueShapeOtsikko(const QByteArray &tiedosto, TShapeOtsikko &o)
{
    // A true result speaks only for the size: the file code and version are handed on as stored,
    // for the caller to compare.
    TTavuLukija l(tiedosto);
    if (!l.Jaljella(Shape_Otsikon_Koko))
        return false;
    o.Tiedostokoodi = int32_t(l.BE32());
    // Bytes 4 to 23 are the five unused integers that ShapeOtsikko writes as zeros.
    l.Siirry(24);
    o.Pituus = int32_t(l.BE32());
    o.Versio = int32_t(l.LE32());
    o.ShapeType = int32_t(l.LE32());
    o.Laatikko.Xmin = l.LEDouble();
    o.Laatikko.Ymin = l.LEDouble();
    o.Laatikko.Xmax = l.LEDouble();
    o.Laatikko.Ymax = l.LEDouble();
    return true;
}

QByteArray ShapeOtsikko(int32_t ShapeType, int32_t pituusSanoina, const TShapeLaatikko &k)
{
    QByteArray b;
    b.reserve(Shape_Otsikon_Koko);
    LisaaBE32(b, Shape_Tiedostokoodi);
    for (int i = 0; i < 5; ++i)
        LisaaBE32(b, 0);
    LisaaBE32(b, pituusSanoina);
    LisaaLE32(b, Shape_Versio);
    LisaaLE32(b, ShapeType);
    LisaaLEDouble(b, k.Xmin);
    LisaaLEDouble(b, k.Ymin);
    LisaaLEDouble(b, k.Xmax);
    LisaaLEDouble(b, k.Ymax);
    b.append(QByteArray(32, '\0')); // Z and M ranges
    return b;
}

// Start indexes may be out of order, so the end is never allowed below the start. With Osat {0, 5,
// 3} and 8 points, part 0 is [0, 5), part 1 would end at 3 and so is empty (false), and part 2 is
// [3, 8).
bool TShapeTietue::OsanRaja(size_t i, size_t &alku, size_t &loppu) const
{
    if (i >= Osat.size())
        return false;
    const size_t n = Pisteet.size();
    alku = std::min<size_t>(Osat[i], n);
    size_t b = i + 1 < Osat.size() ? size_t(Osat[i + 1]) : n;
    loppu = std::min(std::max(b, alku), n);
    return loppu > alku;
}

TShapeLukija::TShapeLukija(const QByteArray &shp) : m_l(shp)
{
    m_kelvollinen = LueShapeOtsikko(shp, m_otsikko);
    // With a bad header the cursor goes to the end, so no record bytes are left to read.
    m_l.Siirry(m_kelvollinen ? Shape_Otsikon_Koko : shp.size());
}

bool TShapeLukija::Seuraava(TShapeTietue &t)
{
    t = TShapeTietue();
    if (!m_kelvollinen || !m_l.Jaljella(8))
        return false;
    const qsizetype alku = m_l.Paikka();
    t.Numero = int32_t(m_l.BE32());
    const uint32_t sanat = m_l.BE32();
    t.Pituus = int32_t(sanat);
    // The word count is taken as unsigned and widened before doubling, so a stored negative length
    // becomes a huge one and fails the check below. Fewer than 4 bytes could not hold even the
    // shape type.
    const qint64 pituus = qint64(sanat) * 2;
    if (pituus < 4 || !m_l.Jaljella(qsizetype(pituus))) {
        // Moving to the end makes every later call return false too.
        m_l.Siirry(m_l.Koko());
        return false; // a cut-off record ends the file
    }
    // Fixed before the content is read, so the next record is found from the stated length alone,
    // however much of this one was understood.
    const qsizetype loppu = alku + 8 + qsizetype(pituus);
    t.ShapeType = int32_t(m_l.LE32());
    const qint64 sisalto = pituus - 4;
    if (t.ShapeType == Shape_Point && sisalto >= 16) {
        TShapePiste p;
        p.X = m_l.LEDouble();
        p.Y = m_l.LEDouble();
        t.Pisteet.push_back(p);
        t.Geometria = true;
    } else if ((t.ShapeType == Shape_PolyLine || t.ShapeType == Shape_Polygon) && sisalto >= 40) {
        t.Laatikko.Xmin = m_l.LEDouble();
        t.Laatikko.Ymin = m_l.LEDouble();
        t.Laatikko.Xmax = m_l.LEDouble();
        t.Laatikko.Ymax = m_l.LEDouble();
        const uint32_t osat = m_l.LE32();
        // Example: 1 part and 4 points need 40 + 4 + 64 = 108 bytes after the type. When the
        // counts ask for more than the record has, it is still returned, with its box but with
        // Geometria false and no points.
        const uint32_t pisteet = m_l.LE32();
        // Both counts are checked against the record's own bytes before anything is taken.
        const qint64 tarve = 40 + qint64(osat) * 4 + qint64(pisteet) * 16;
        if (tarve <= sisalto) {
            t.Osat.resize(osat);
            for (auto &a : t.Osat)
                a = m_l.LE32();
            t.Pisteet.resize(pisteet);
            for (auto &p : t.Pisteet) {
                p.X = m_l.LEDouble();
                p.Y = m_l.LEDouble();
            }
            t.Geometria = true;
        }
    }
    m_l.Siirry(loppu); // what the record holds beyond its geometry is passed over
    return true;
}

TShapeKirjoittaja::TShapeKirjoittaja(int32_t ShapeType)
    : m_tyyppi(ShapeType), m_shp(Shape_Otsikon_Koko, '\0'), m_shx(Shape_Otsikon_Koko, '\0')
{
    // An inverted box, so that the first record's coordinates replace all four limits. A file
    // without records keeps these values in its header.
    m_laatikko.Xmin = m_laatikko.Ymin = 1e21;
    m_laatikko.Xmax = m_laatikko.Ymax = -1e21;
}

// The content length must be even, since it is stored in words, and the caller must fill all of
// it, as resize leaves the new bytes uninitialised. The pointer holds only until m_shp is next
// resized.
char *TShapeKirjoittaja::tietue(qsizetype sisalto)
{
    const int32_t sanat = int32_t(sisalto / 2);
    const qsizetype x = m_shx.size();
    m_shx.resize(x + 8);
    // The offset is taken before m_shp grows, so it points at this record's header: 50 words for
    // the first record, and 64 for the second after a point record of 8 + 20 bytes.
    SijoitaBE32(m_shx.data() + x, int32_t(m_shp.size() / 2));
    SijoitaBE32(m_shx.data() + x + 4, sanat);
    const qsizetype s = m_shp.size();
    m_shp.resize(s + 8 + sisalto);
    char *p = m_shp.data() + s;
    SijoitaBE32(p, ++m_numero);
    SijoitaBE32(p + 4, sanat);
    return p + 8;
}

void TShapeKirjoittaja::Piste(double X, double Y)
{
    char *p = tietue(20);
    SijoitaLE32(p, Shape_Point);
    SijoitaLEDouble(p + 4, X);
    SijoitaLEDouble(p + 12, Y);
    m_laatikko.Xmin = std::min(m_laatikko.Xmin, X);
    m_laatikko.Ymin = std::min(m_laatikko.Ymin, Y);
    m_laatikko.Xmax = std::max(m_laatikko.Xmax, X);
    m_laatikko.Ymax = std::max(m_laatikko.Ymax, Y);
}

void TShapeKirjoittaja::Varaa(qsizetype tavut)
{
    m_shp.reserve(m_shp.size() + tavut);
}

void TShapeKirjoittaja::Moni(const TShapeLaatikko &k, const std::vector<TShapePiste> &pisteet,
                             const std::vector<int32_t> &alut)
{
    // MoninPituus counts words: 1 part and 4 points give 22 + 2 + 32 = 56, or 112 bytes, which the
    // writes below fill exactly (44 + 4 + 64). A change to the layout must change both.
    char *p = tietue(qsizetype(MoninPituus(alut.size(), pisteet.size())) * 2);
    SijoitaLE32(p, m_tyyppi);
    SijoitaLEDouble(p + 4, k.Xmin);
    SijoitaLEDouble(p + 12, k.Ymin);
    SijoitaLEDouble(p + 20, k.Xmax);
    SijoitaLEDouble(p + 28, k.Ymax);
    SijoitaLE32(p + 36, int32_t(alut.size()));
    SijoitaLE32(p + 40, int32_t(pisteet.size()));
    p += 44;
    for (int32_t a : alut) {
        SijoitaLE32(p, a);
        p += 4;
    }
    for (const TShapePiste &q : pisteet) {
        SijoitaLEDouble(p, q.X);
        SijoitaLEDouble(p + 8, q.Y);
        p += 16;
    }
    m_laatikko.Xmin = std::min(m_laatikko.Xmin, k.Xmin);
    m_laatikko.Ymin = std::min(m_laatikko.Ymin, k.Ymin);
    m_laatikko.Xmax = std::max(m_laatikko.Xmax, k.Xmax);
    m_laatikko.Ymax = std::max(m_laatikko.Ymax, k.Ymax);
}

QByteArray TShapeKirjoittaja::Shp() const
{
    // The header is written over the room kept at the front, so this may be called repeatedly and
    // more records added in between; each call brings the length and box up to date.
    const QByteArray h = ShapeOtsikko(m_tyyppi, int32_t(m_shp.size() / 2), m_laatikko);
    std::memcpy(m_shp.data(), h.constData(), size_t(Shape_Otsikon_Koko));
    return m_shp;
}

QByteArray TShapeKirjoittaja::Shx() const
{
    // The index has its own length but shares the main file's type and box. With 3 records it is
    // 100 + 3 * 8 = 124 bytes, or 62 words.
    const QByteArray h = ShapeOtsikko(m_tyyppi, int32_t(m_shx.size() / 2), m_laatikko);
    std::memcpy(m_shx.data(), h.constData(), size_t(Shape_Otsikon_Koko));
    return m_shx;
}

// ---- Attribute file ---------------------------------------------------------------------------

QByteArray TDbfKentta::NimiTavuina() const
{
    const qsizetype z = Nimi.indexOf('\0');
    return z < 0 ? Nimi : Nimi.left(z);
}

TDbfLukija::TDbfLukija(const QByteArray &dbf) : m_l(dbf)
{
    if (!m_l.Jaljella(32)) {
        m_l.Siirry(dbf.size());
        return;
    }
    m_kelvollinen = true;
    m_l.Siirry(4);
    Tietueita = int32_t(m_l.LE32());
    OtsikonPituus = m_l.LE16();
    TietueenPituus = m_l.LE16();
    m_l.Siirry(29);
    Koodisivu = m_l.Tavu();
    m_l.Siirry(32);
    if (OtsikonPituus > 63) {
        // One 32-byte block is the file header itself, and the division drops the terminator: a
        // length of 97 gives 97 / 32 - 1 = 2 fields.
        const int n = OtsikonPituus / 32 - 1;
        for (int i = 0; i < n && m_l.Jaljella(32); ++i) {
            const QByteArray kuvaus = m_l.Tavut(32);
            TDbfKentta f;
            f.Nimi = kuvaus.left(11);
            f.Tyyppi = uint8_t(kuvaus[11]);
            f.Koko = uint8_t(kuvaus[16]);
            f.Desim = uint8_t(kuvaus[17]);
            Kentat.push_back(f);
        }
    }
    // The records begin at the header length, whatever lies between.
    m_l.Siirry(std::max(OtsikonPituus, 33));
}

// The field lengths alone set the step from record to record; TietueenPituus and Tietueita are not
// consulted. The walk goes on while a byte is left, so a caller that wants only the counted
// records must stop at Tietueita itself. On success arvot has one entry per field, empty for those
// wholly past the end.
bool TDbfLukija::Seuraava(uint8_t &poisto, QList<QByteArray> &arvot)
{
    arvot.clear();
    if (!m_kelvollinen || !m_l.Jaljella(1))
        return false;
    poisto = m_l.Tavu();
    for (const TDbfKentta &f : Kentat)
        arvot << m_l.Tavut(f.Koko);
    return true;
}

TDbfKirjoittaja::TDbfKirjoittaja(std::vector<TDbfKentta> kentat, const QDate &paiva, uint8_t koodisivu)
    : m_kentat(std::move(kentat)), m_paiva(paiva), m_koodisivu(koodisivu)
{
}

TDbfKentta TDbfKirjoittaja::Kentta(const QByteArray &nimi, char tyyppi, int koko, int desim)
{
    TDbfKentta f;
    // Cutting to 10 bytes before padding to 11 guarantees a closing zero byte.
    f.Nimi = nimi.left(10).leftJustified(11, '\0', true);
    f.Tyyppi = uint8_t(tyyppi);
    f.Koko = uint8_t(koko);
    f.Desim = uint8_t(desim);
    return f;
}

int TDbfKirjoittaja::TietueenPituus() const
{
    // Starts at 1 for the deletion flag that Tietue puts before the fields.
    int n = 1;
    for (const TDbfKentta &f : m_kentat)
        n += f.Koko;
    return n;
}

void TDbfKirjoittaja::Tietue(const QList<QByteArray> &arvot)
{
    // A blank flag marks the record as not deleted.
    m_tietueet.append(' ');
    for (size_t i = 0; i < m_kentat.size(); ++i) {
        const TDbfKentta &f = m_kentat[i];
        // Missing values count as empty and come out as blanks, and surplus ones are ignored, so
        // each record keeps the length given in the header.
        const QByteArray a = qsizetype(i) < arvot.size() ? arvot[qsizetype(i)] : QByteArray();
        // With a length of 4, the number "12" becomes two blanks and "12", and "12345" becomes
        // four blanks, while the text "abcde" is cut to "abcd".
        if (f.Tyyppi == 'N' || f.Tyyppi == 'F') {
            // A number that does not fit is left blank (null), never cut to another number.
            m_tietueet.append(a.size() > f.Koko ? QByteArray(f.Koko, ' ') : a.rightJustified(f.Koko, ' '));
        } else {
            m_tietueet.append(a.leftJustified(f.Koko, ' ', true));
        }
    }
    ++m_tietueita;
}

QByteArray TDbfKirjoittaja::Tavut() const
{
    QByteArray b;
    b.reserve(OtsikonPituus() + m_tietueet.size());
    b.append(char(3));
    const QDate d = m_paiva.isValid() ? m_paiva : QDate(1900, 1, 1);
    // The year is one byte counted from 1900, so 2024 is stored as 124; years outside 1900 to 2155
    // are clamped.
    b.append(char(std::clamp(d.year() - 1900, 0, 255)));
    b.append(char(d.month()));
    b.append(char(d.day()));
    LisaaLE32(b, m_tietueita);
    LisaaLE16(b, uint16_t(OtsikonPituus()));
    LisaaLE16(b, uint16_t(TietueenPituus()));
    QByteArray varattu(20, '\0');
    varattu[17] = char(m_koodisivu); // byte 29 of the file
    b.append(varattu);
    // Each descriptor is 11 + 1 + 4 + 1 + 1 + 14 = 32 bytes, the size OtsikonPituus() counts on;
    // the closing 0x0D is the last byte of its 33.
    for (const TDbfKentta &f : m_kentat) {
        b.append(f.Nimi.left(11).leftJustified(11, '\0', true));
        b.append(char(f.Tyyppi));
        b.append(QByteArray(4, '\0'));
        b.append(char(f.Koko));
        b.append(char(f.Desim));
        b.append(QByteArray(14, '\0'));
    }
    b.append('\r');
    b.append(m_tietueet);
    return b;
}
