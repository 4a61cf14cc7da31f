/*
 * Turns parcel records into the bytes that the reader takes. TikeXML writes the root, the date and
 * a fixed farm block, then calls tikeLohko for each parcel, which calls tikeViiva for each of its
 * lines. The version string is handed down, and each level compares it with "1.0" to choose
 * element names; any other string gets the newer form, which is how a "1.3" document can be built.
 * Texts go in without escaping, so names and identifiers must not contain '<' or '&'.
 */
#pragma once
// Agency XML documents built in code: one template per schema family (1.0, and 1.1/1.2).
#include "link/vl_tike_xml.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vl_test {

// One line as it will stand in the file. Nothing closes it: a ring must repeat its first point at
// the end, and an open line is equally valid input.
struct TikeViiva {
    int tyyppi = 1;
    std::vector<std::pair<double, double>> pisteet;
};

// The defaults give a complete parcel without boundary, so a test sets only what it examines.
struct TikeLohko {
    QString id = QStringLiteral("1234567890");
    QString nimi = QStringLiteral("Kotipelto");
    QString pvm = QStringLiteral("20230601");
    // A whole number that the reader divides by 100: this one reads as 1234.56.
    QString ala = QStringLiteral("123456");
    // Without a value the element is left out, and the reader must find a place for the identifier
    // itself.
    std::optional<std::pair<double, double>> ref = std::make_pair(50.0, 50.0);
    std::vector<TikeViiva> reunat;
    std::vector<TikeViiva> poisjaetyt;
};

// A closed square ring from (x, y) with side a, counter-clockwise, as one line.
inline TikeViiva Nelio(double x, double y, double a, int tyyppi = 1)
{
    // Nelio(10, 10, 20) gives (10, 10), (30, 10), (30, 30), (10, 30) and (10, 10) again.
    return {tyyppi, {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}, {x, y}}};
}

// Three decimals, so input is rounded to the millimetre on its way to the file: 123.4549 is
// written as 123.455. Keep this in mind when a test works near a tolerance.
inline QString tikeLuku(double v) { return QString::number(v, 'f', 3); }

// nimi is the outer element, which depends on whether the line is boundary or exclusion; the
// geometry element inside depends only on the version.
inline QString tikeViiva(const QString &versio, const TikeViiva &v, const QString &nimi)
{
    const bool v10 = versio == QLatin1String("1.0");
    QString s = QStringLiteral("<%1>\n<linetype>%2</linetype>\n<%3>\n").arg(nimi).arg(v.tyyppi).arg(
        v10 ? QStringLiteral("GeometryLineType") : QStringLiteral("LineGeometry"));
    for (auto [x, y] : v.pisteet)
        s += QStringLiteral("  <gml:coord><X>%1</X><Y>%2</Y></gml:coord>\n").arg(tikeLuku(x), tikeLuku(y));
    s += QStringLiteral("</%1>\n</%2>\n").arg(v10 ? QStringLiteral("GeometryLineType") : QStringLiteral("LineGeometry"), nimi);
    return s;
}

inline QString tikeLohko(const QString &versio, const TikeLohko &L)
{
    const bool v10 = versio == QLatin1String("1.0");
    QString s = QStringLiteral("<ex:Parcel>\n<parcelid>%1</parcelid>\n<parcelname>%2</parcelname>\n"
                               "<vectordate>%3</vectordate>\n<digitizedarea>%4</digitizedarea>\n")
                    .arg(L.id, L.nimi, L.pvm, L.ala);
    s += QStringLiteral("<ParcelGeometryCollection>\n");
    if (L.ref) {
        const QString nimi = v10 ? QStringLiteral("ex:ParcelReferencePoint") : QStringLiteral("ex:PointGeometry");
        // Here X and Y carry the gml: prefix but in tikeViiva they do not, so both spellings get
        // read. The first argument fills both places of %1.
        s += QStringLiteral("<%1><gml:coord><gml:X>%2</gml:X><gml:Y>%3</gml:Y></gml:coord></%1>\n")
                 .arg(nimi, tikeLuku(L.ref->first), tikeLuku(L.ref->second));
    }
    // In 1.0 each boundary line stands directly in the geometry collection; the newer schemas wrap
    // all of them in one ParcelLineCollection, left out when there are no lines.
    if (v10) {
        for (const TikeViiva &v : L.reunat)
            s += tikeViiva(versio, v, QStringLiteral("ex:ParcelLineGeometryCollection"));
    } else if (!L.reunat.empty()) {
        s += QStringLiteral("<ex:ParcelLineCollection>\n");
        for (const TikeViiva &v : L.reunat)
            s += tikeViiva(versio, v, QStringLiteral("ex:ParcelLine"));
        s += QStringLiteral("</ex:ParcelLineCollection>\n");
    }
    s += QStringLiteral("</ParcelGeometryCollection>\n");
    // Exclusions follow the closed geometry collection in both families, wrapped in two elements
    // whose names differ by version.
    if (!L.poisjaetyt.empty()) {
        if (v10) {
            s += QStringLiteral("<ParcelExclusionCollection><ex:ParcelExclusionLineGeometryCollection>\n");
            for (const TikeViiva &v : L.poisjaetyt)
                s += tikeViiva(versio, v, QStringLiteral("ex:ParcelExclusionLineGeometry"));
            s += QStringLiteral("</ex:ParcelExclusionLineGeometryCollection></ParcelExclusionCollection>\n");
        } else {
            s += QStringLiteral("<ParcelExclusionGeometryCollection><ex:ParcelExclusionLineCollection>\n");
            for (const TikeViiva &v : L.poisjaetyt)
                s += tikeViiva(versio, v, QStringLiteral("ex:ParcelExclusionLine"));
            s += QStringLiteral("</ex:ParcelExclusionLineCollection></ParcelExclusionGeometryCollection>\n");
        }
    }
    s += QStringLiteral("</ex:Parcel>\n");
    return s;
}

// The whole document in UTF-8.
inline QByteArray TikeXML(const QString &versio, const std::vector<TikeLohko> &lohkot,
                          const QString &content = QStringLiteral("VIPU_official_spatial_data"))
{
    const bool v10 = versio == QLatin1String("1.0");
    // The prefixes ex: and gml: are never declared, so only a reader without strict namespace
    // handling accepts these documents.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<ex:VipuData content=\"%1\" schemaversion=\"%2\">\n")
                    .arg(content, versio);
    // The blanks and the line break around the date are deliberate input for the reader's
    // trimming.
    s += QStringLiteral("<%1> 20240315 \r\n</%1>\n").arg(v10 ? QStringLiteral("FileCreationDate") : QStringLiteral("filecreationdate"));
    // The same farm in every document; the expected titles and memo texts of the tests repeat
    // these values.
    s += QStringLiteral("<FarmEconomyCenter>\n"
                        "<farmnumber>123-456-789</farmnumber>\n<farmname>Mäkelä</farmname>\n"
                        "<farmdeliveryaddress>Tie 1</farmdeliveryaddress>\n<farmpostcode>12345</farmpostcode>\n"
                        "<farmlocality>Kylä</farmlocality>\n<farmername>Väinö Viljelijä</farmername>\n"
                        "<farmerdeliveryaddress>Tie 2</farmerdeliveryaddress>\n<farmerpostcode>54321</farmerpostcode>\n"
                        "<farmerlocality>Kaupunki</farmerlocality>\n<farmerphonenumber1>040 1</farmerphonenumber1>\n"
                        "<farmerphonenumber2>050 2</farmerphonenumber2>\n<coordinatesystem>ETRS-TM35FIN</coordinatesystem>\n");
    // X is the smaller number here, while the memo window shows the pair the other way round.
    s += QStringLiteral("<%1><coord><X>3400000.5</X><Y>6800000.25</Y></coord></%1>\n</FarmEconomyCenter>\n")
             .arg(v10 ? QStringLiteral("FarmEconomyCenterGeometry") : QStringLiteral("PointGeometry"));
    s += QStringLiteral("<ParcelCollection>\n");
    for (const TikeLohko &L : lohkot)
        s += tikeLohko(versio, L);
    s += QStringLiteral("</ParcelCollection>\n</ex:VipuData>\n");
    return s.toUtf8();
}

} // namespace vl_test
