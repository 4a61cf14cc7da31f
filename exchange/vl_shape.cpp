/*
 * Exports a layer's figures as shapefile sets, each set being the .shp, .shx, .dbf and .cpg files
 * of one shape kind. A set is built whole in memory from the visible figures of its kind, with one
 * shape and one table record per exported figure, and only then written as a group that is rolled
 * back if one file fails. The layer exports put two digits before the coordinates and take the
 * type text from ShapeData; the test export uses plain coordinates and the figure's KuvioTunnus.
 * Failures travel up in a TShapeTulos.
 */
#include "exchange/vl_shape.h"

#include "model/vl_global.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

QString Asetus_Shape_Kansio = QStringLiteral("c:\\X\\tmp\\shape\\");
QString Asetus_Shapetesti_Kansio = QStringLiteral("c:\\tmp\\shapetest\\test\\");
std::function<QDate()> Shape_Paivays;

void ResetShapeAsetukset()
{
    Asetus_Shape_Kansio = QStringLiteral("c:\\X\\tmp\\shape\\");
    Asetus_Shapetesti_Kansio = QStringLiteral("c:\\tmp\\shapetest\\test\\");
    Shape_Paivays = nullptr;
}

namespace {

// The order and count here must match the Tietue calls in kirjoitaLaji: four fields for points,
// five for the rest. The width of 12 is the one Shape_Numero pads to.
std::vector<TDbfKentta> kentat(int32_t ShapeType)
{
    std::vector<TDbfKentta> k{TDbfKirjoittaja::Kentta("TYYPPI", 'C', 50, 0)};
    const char *pisteet[] = {"X", "Y", "Z"};
    const char *laatikko[] = {"MIN_X", "MIN_Y", "MAX_X", "MAX_Y"};
    if (ShapeType == Shape_Point)
        for (const char *n : pisteet)
            k.push_back(TDbfKirjoittaja::Kentta(n, 'N', 12, 2));
    else
        for (const char *n : laatikko)
            k.push_back(TDbfKirjoittaja::Kentta(n, 'N', 12, 2));
    return k;
}

QDate paiva() { return Shape_Paivays ? Shape_Paivays() : QDate::currentDate(); }

// The hundredths of |v| rounded to the nearest, where that is what the fixed format's rule (18
// significant digits, then halves away from zero) gives: |v| < 1e9, and not within 0.002 of a
// half-hundredth, a margin far beyond the error of the double arithmetic here.
bool sadasosat(double a, int64_t &R)
{
    // Written as a negation so that NaN is refused too. 12.347 gives t = 1234.7 and R = 1235;
    // 12.345 gives about 1234.5, too near the half, and the caller takes the text rule.
    if (!(a < 1e9))
        return false;
    const double t = a * 100.0;
    const int64_t alas = int64_t(t);
    const double osa = t - double(alas);
    if (std::fabs(osa - 0.5) <= 2e-3)
        return false;
    R = osa > 0.5 ? alas + 1 : alas;
    return true;
}

// Cut after the conversion, because the 50 of the TYYPPI field counts bytes.
QByteArray teksti(const QString &s) { return vl::toCp1252(s).left(50); }

QString arvo(const TKuvio &k, int i) { return i < k.ShapeData.size() ? k.ShapeData[i] : QString(); }

long double luku(const TKuvio &k, int i) { return TextToFloatOrZero(arvo(k, i).trimmed()); }

TShapePiste piste(const XYZ_Type &p, bool etuliite)
{
    TShapePiste s;
    if (etuliite) {
        s.X = Shape_Etuliite(p.X, "24");
        s.Y = Shape_Etuliite(p.Y, "67");
    } else {
        s.X = double(p.X);
        s.Y = double(p.Y);
    }
    return s;
}

TShapeLaatikko laatikko(const std::vector<TShapePiste> &pisteet)
{
    TShapeLaatikko k;
    // Started inside out, so that the first point sets all four sides; the list must not be empty,
    // or the box stays that way.
    k.Xmin = k.Ymin = 1e21;
    k.Xmax = k.Ymax = -1e21;
    for (const TShapePiste &p : pisteet) {
        k.Xmin = std::min(k.Xmin, p.X);
        k.Ymin = std::min(k.Ymin, p.Y);
        k.Xmax = std::max(k.Xmax, p.X);
        k.Ymax = std::max(k.Ymax, p.Y);
    }
    return k;
}

// The vertex list of a polyline part (viiva) or an area part; null for a part of another kind.
const TPisteLista *osanPisteet(const TCData &osa, bool viiva)
{
    if (viiva) {
        const TPolyLineData *v = const_cast<TCData &>(osa).AsPolyLineData();
        return v ? &v->PointList : nullptr;
    }
    const TAreaData *a = const_cast<TCData &>(osa).AsAreaData();
    return a ? &a->PointList : nullptr;
}

// The ring from alku to the end of the points as the format wants it: closed, with at least
// three distinct points; false otherwise.
bool rengas(std::vector<TShapePiste> &r, size_t alku)
{
    auto sama = [](const TShapePiste &a, const TShapePiste &b) { return a.X == b.X && a.Y == b.Y; };
    const TShapePiste eka = r[alku];
    // b points into r, so r must not grow while it is in use; the closing point is added only
    // after the loop. The loop looks for a point unlike the first and then one unlike both: A B A
    // B fails, A B C passes and becomes A B C A, and A B C A stays as it is.
    const TShapePiste *b = nullptr;
    bool kolmas = false;
    for (size_t i = alku + 1; i < r.size() && !kolmas; ++i) {
        const TShapePiste &p = r[i];
        if (sama(p, eka))
            continue;
        if (!b)
            b = &p;
        else
            kolmas = !sama(p, *b);
    }
    if (!kolmas)
        return false;
    if (!sama(eka, r.back()))
        r.push_back(eka);
    return true;
}

// The prefixed value by the text rule: "24" and v in fixed notation with two decimals, read back
// as the nearest double.
double etuliiteTekstina(long double v, const char *etuliite)
{
    bool ok = false;
    // 24 before 12.35 reads as 2412.35. A minus sign would land in the middle, so the caller keeps
    // negative values out.
    const double d = (QString::fromLatin1(etuliite) + vl::formatFixed(v, 2)).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

// Writes the files of one set; when one fails the ones written before it are put back.
bool kirjoitaSarja(const TShapeSarja &s, TShapeTulos &tulos)
{
    struct Tiedosto {
        QString polku;
        QByteArray tavut;
        bool oli = false;
        QByteArray vanha;
    };
    std::vector<Tiedosto> t(4);
    const char *paatteet[] = {".shp", ".shx", ".dbf", ".cpg"};
    const QByteArray tavut[] = {s.Shp.Shp(), s.Shp.Shx(), s.Dbf.Tavut(), QByteArrayLiteral("1252")};
    for (size_t i = 0; i < t.size(); ++i) {
        t[i].polku = s.Runko + QLatin1String(paatteet[i]);
        t[i].tavut = tavut[i];
    }
    // An earlier file that can't be read whole could not be put back: nothing is written then.
    for (Tiedosto &f : t) {
        const QFileInfo fi(f.polku);
        // A link whose target is gone fails exists() but is still a link; it goes on and is
        // refused below as no regular file, as a folder of that name is.
        if (!fi.exists() && !fi.isSymLink())
            continue;
        QFile vanha(f.polku);
        f.oli = fi.isFile() && vanha.open(QIODevice::ReadOnly);
        if (f.oli)
            f.vanha = vanha.readAll();
        // A length other than the file's own means a short read, which could only put back a cut
        // file.
        if (!f.oli || f.vanha.size() != fi.size()) {
            tulos.Ok = false;
            tulos.VirheTied = f.polku;
            tulos.Syy = f.oli ? vanha.errorString() : (fi.isFile() ? vanha.errorString() : QString());
            return false;
        }
    }
    for (size_t i = 0; i < t.size(); ++i) {
        QString syy;
        if (vl::KirjoitaTiedosto(t[i].polku, t[i].tavut, &syy))
            continue;
        // If the .dbf fails (i = 2), the .shp and .shx before it get their old bytes back or,
        // where they were new, are removed.
        for (size_t j = 0; j < i; ++j) {
            if (t[j].oli)
                vl::KirjoitaTiedosto(t[j].polku, t[j].vanha);
            else
                QFile::remove(t[j].polku);
        }
        tulos.Ok = false;
        tulos.VirheTied = t[i].polku;
        tulos.Syy = syy;
        return false;
    }
    ++tulos.Sarjoja;
    return true;
}

// One set of one kind: points ("PISTE"), polylines ("VIIVA") or polygons ("ALUE").
void kirjoitaLaji(const TTaso &Taso, int32_t ShapeType, bool etuliite, const QString &kansio,
                  const QString &nimi, TShapeTulos &tulos)
{
    TShapeSarja s = Shape_otsikko(ShapeType, kansio, nimi);
    // Sarjoja does not rise and no error is set, so only the count shows that no set was made.
    if (s.Runko.isEmpty())
        return; // no folder: nothing is written
    const bool viiva = ShapeType == Shape_PolyLine;
    if (ShapeType != Shape_Point) {
        qsizetype arvio = 0;
        for (const auto &kp : Taso.Kuviot)
            for (const auto &osa : kp->Parts())
                if (const TPisteLista *L = osanPisteet(*osa, viiva))
                    arvio += 20 + 16 * qsizetype(L->size());
        s.Shp.Varaa(arvio + 52 * qsizetype(Taso.Kuviot.size()));
    }
    std::vector<TShapePiste> pisteet;
    std::vector<int32_t> alut;
    for (const auto &kp : Taso.Kuviot) {
        const TKuvio &k = *kp;
        if (k.GetHide())
            continue;
        const QByteArray tyyppi = etuliite ? teksti(arvo(k, 0)) : teksti(k.KuvioTunnus);
        if (ShapeType == Shape_Point) {
            if (!k.CheckKuvioTyyppi_PISTE())
                continue;
            const TPointData *p = nullptr;
            for (const auto &osa : k.Parts())
                if ((p = osa->AsPointData()) != nullptr)
                    break;
            if (!p)
                continue;
            const TShapePiste sp = piste(p->Param.XYZ, etuliite);
            s.Shp.Piste(sp.X, sp.Y);
            // With the prefix the table's numbers come from the ShapeData texts 1 to 3, while the
            // shape itself uses the figure's geometry, so the two can differ. The height takes no
            // prefix.
            if (etuliite)
                s.Dbf.Tietue({tyyppi, Shape_Numero(Shape_Etuliite(luku(k, 1), "24")),
                              Shape_Numero(Shape_Etuliite(luku(k, 2), "67")), Shape_Numero(luku(k, 3))});
            else
                s.Dbf.Tietue({tyyppi, Shape_Numero(p->Param.XYZ.X), Shape_Numero(p->Param.XYZ.Y), Shape_Numero(p->Param.XYZ.Z)});
            continue;
        }
        if (viiva ? !k.CheckKuvioTyyppi_VIIVA() : !k.CheckKuvioTyyppi_ALUE())
            continue;
        pisteet.clear();
        alut.clear();
        for (const auto &osa : k.Parts()) {
            const TPisteLista *L = osanPisteet(*osa, viiva);
            if (!L || L->empty())
                continue;
            // alku is both the part's start index in the shape and the mark to fall back to.
            // Polyline parts of 5, 1 and 4 points leave 9 points and the starts 0 and 5: the
            // single point is cut off again before its start is noted. A ring is checked after it
            // is copied, because rengas may add its closing point.
            const size_t alku = pisteet.size();
            for (size_t i = 0; i < L->size(); ++i)
                pisteet.push_back(etuliite ? TShapePiste{Shape_Etuliite(L->X(i), "24"), Shape_Etuliite(L->Y(i), "67")}
                                           : TShapePiste{double(L->X(i)), double(L->Y(i))});
            if (viiva ? L->size() < 2 : !rengas(pisteet, alku)) {
                if (!viiva)
                    ++tulos.Renkaita_pois;
                pisteet.resize(alku);
                continue;
            }
            alut.push_back(int32_t(alku));
        }
        // No shape means no table record either: the two files are matched by record number, so
        // each Moni or Piste call needs exactly one Tietue.
        if (alut.empty())
            continue;
        const TShapeLaatikko b = laatikko(pisteet);
        s.Shp.Moni(b, pisteet, alut);
        s.Dbf.Tietue({tyyppi, Shape_Numero(b.Xmin), Shape_Numero(b.Ymin), Shape_Numero(b.Xmax), Shape_Numero(b.Ymax)});
    }
    // Runs even with no records, so a layer without figures of this kind still gets a set,
    // replacing one from an earlier export.
    kirjoitaSarja(s, tulos);
}

QString kansio(const QString &asetus)
{
    const QString k = vl::localPath(asetus);
    return vl::folderExists(k) ? k : QString();
}

} // namespace

TShapeSarja::TShapeSarja(int32_t tyyppi)
    : ShapeType(tyyppi), Shp(tyyppi), Dbf(kentat(tyyppi), paiva(), Dbf_Koodisivu_1252)
{
}

TShapeSarja Shape_otsikko(int32_t ShapeType, const QString &kansio, const QString &nimi)
{
    TShapeSarja s(ShapeType);
    if (!kansio.isEmpty())
        s.Runko = QDir(kansio).filePath(nimi);
    return s;
}

QString Shape_Runko(const TTaso &Taso)
{
    const QString tied = g_State ? g_State->Tee_SHP_Tied(Taso.Data.Tied) : Taso.Data.Tied;
    QString nimi = vl::extractFileName(tied);
    // Only the last ending goes: a.b.txt gives a.b. A name that is nothing but an ending becomes
    // empty and falls back to taso.
    const qsizetype piste = nimi.lastIndexOf(QLatin1Char('.'));
    if (piste >= 0)
        nimi.truncate(piste);
    nimi = nimi.trimmed();
    return nimi.isEmpty() ? QStringLiteral("taso") : nimi;
}

double Shape_Etuliite(long double v, const char *etuliite)
{
    // The same number without the texts: v in hundredths rounded to the nearest, the prefix's
    // digits in front of it. Exact while the hundredths fit and v is not near a half-hundredth
    // (where the text rule's 18 significant digits decide); otherwise the text rule itself.
    const double d = double(v);
    int64_t R = 0;
    // 512345.678 with 24 gives R = 51234568 and n = 5, so 24 * 100000000 + 51234568 = 2451234568
    // and the result is 24512345.68. The smallest power is 1000 because the text has at least
    // three digits: 0.05 gives 24005 / 100 = 240.05.
    if (d >= 0 && sadasosat(d, R)) {
        static constexpr int64_t kymmenet[] = {1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL,
                                               100000000LL, 1000000000LL, 10000000000LL, 100000000000LL,
                                               1000000000000LL};
        int n = 0; // one integer digit and two decimals, then one more for each further digit
        while (n < 9 && R >= kymmenet[n])
            ++n;
        const int64_t e = (etuliite[0] - '0') * 10 + (etuliite[1] - '0');
        return double(e * kymmenet[n] + R) / 100.0; // exact integer, one rounding: the nearest double
    }
    // Tested before the text rule, which cannot take a sign after the prefix.
    if (!std::isfinite(v) || v < 0)
        return 0;
    return etuliiteTekstina(v, etuliite);
}

QByteArray Shape_Numero(long double v)
{
    if (!std::isfinite(v))
        return QByteArray();
    int64_t R = 0;
    if (!sadasosat(std::fabs(double(v)), R))
        return vl::toCp1252(FloatToText12(v));
    // The digits are filled in from the end of t: -3.5 has R = 350 and comes out as -3.50 after
    // seven blanks.
    char t[24];
    int i = int(sizeof t);
    t[--i] = char('0' + R % 10);
    t[--i] = char('0' + R / 10 % 10);
    t[--i] = '.';
    int64_t ehjat = R / 100;
    // Runs at least once, so 0.05 keeps its leading zero.
    do {
        t[--i] = char('0' + ehjat % 10);
        ehjat /= 10;
    } while (ehjat > 0);
    // A value that rounds to zero gets no sign: -0.001 is written as 0.00.
    if (v < 0 && R != 0)
        t[--i] = '-';
    QByteArray b(t + i, qsizetype(sizeof t) - i);
    return b.size() < 12 ? b.rightJustified(12, ' ') : b;
}

namespace {

// A layer-kind writer: one prefixed set of one kind in the export folder.
TShapeTulos kirjoitaOmaLaji(const TTaso &Taso, int32_t ShapeType)
{
    TShapeTulos t;
    kirjoitaLaji(Taso, ShapeType, true, kansio(Asetus_Shape_Kansio), Shape_Runko(Taso), t);
    return t;
}

} // namespace

TShapeTulos Talleta_shape_pisteet(const TTaso &Taso) { return kirjoitaOmaLaji(Taso, Shape_Point); }
TShapeTulos Talleta_shape_viivat(const TTaso &Taso) { return kirjoitaOmaLaji(Taso, Shape_PolyLine); }
TShapeTulos Talleta_shape_alueet(const TTaso &Taso) { return kirjoitaOmaLaji(Taso, Shape_Polygon); }

TShapeTulos Talleta_shape_testi(const TTaso &Taso)
{
    TShapeTulos t;
    const QString k = kansio(Asetus_Shapetesti_Kansio);
    const QString nimi = Shape_Runko(Taso);
    // The name prefixes keep the three sets apart in one folder. The first failure stops the rest,
    // and sets already written stay.
    kirjoitaLaji(Taso, Shape_Point, false, k, QStringLiteral("p_") + nimi, t);
    if (t.Ok)
        kirjoitaLaji(Taso, Shape_PolyLine, false, k, QStringLiteral("l_") + nimi, t);
    if (t.Ok)
        kirjoitaLaji(Taso, Shape_Polygon, false, k, QStringLiteral("a_") + nimi, t);
    return t;
}

TShapeTulos Talleta_shape_file(const TTaso &Taso, int32_t ShapeType)
{
    TShapeTulos t;
    switch (ShapeType) {
    case Shape_Point: t = Talleta_shape_pisteet(Taso); break;
    case Shape_PolyLine: t = Talleta_shape_viivat(Taso); break;
    case Shape_Polygon: t = Talleta_shape_alueet(Taso); break;
    // Any value other than the three kinds runs the test export, which writes all three to the
    // test folder.
    default: t = Talleta_shape_testi(Taso); break;
    }
    if (t.Ok && t.Renkaita_pois > 0 && !Kieli_Muu) {
        const QString n = QString::number(t.Renkaita_pois);
        if (Kieli_Ruotsi)
            MessageDlg(QStringLiteral("Nivån ") + Taso.Data.Nimi + QStringLiteral(" skrevs som shapefil.\r") + n
                           + QStringLiteral(" områdesringar med färre än tre olika punkter lämnades bort."),
                       QStringLiteral("Obs"), mtInformation, mbOK, 0);
        else
            MessageDlg(QStringLiteral("Taso ") + Taso.Data.Nimi + QStringLiteral(" talletettiin shapefile-tiedostoksi.\r")
                           + n + QStringLiteral(" alueen rengasta, joissa on alle kolme eri pistettä, jätettiin pois."),
                       QStringLiteral("Huomio"), mtInformation, mbOK, 0);
    }
    return t;
}
