#include "link/vl_tike_xml.h"

#include "link/vl_srperuslohkot.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <string>

bool YN_Tike_XML_1_0 = false;
bool YN_Tike_XML_1_1 = false;
bool YN_Tike_XML_1_2 = false;

// ---- Text conversions --------------------------------------------------------------------------

namespace {

bool numeroTaiPiste(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

void lisaaNumerot(std::string &luku, QStringView s)
{
    for (QChar c : s)
        if (numeroTaiPiste(c.unicode()))
            luku.push_back(char(c.unicode()));
}

long double lueNumero(const std::string &luku)
{
    if (luku.empty())
        return 0;
    long double x = 0;
    const char *loppu = luku.data() + luku.size();
    const auto [p, ec] = std::from_chars(luku.data(), loppu, x);
    if (ec != std::errc() || p != loppu || !std::isfinite(x))
        return 0;
    return x;
}

long double digitsOnly(QStringView s)
{
    std::string luku;
    lisaaNumerot(luku, s);
    return lueNumero(luku);
}

bool tyhja(char16_t c) { return c == u' ' || c == u'\r' || c == u'\n'; }

} // namespace

QString DigitsOnlyText(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (numeroTaiPiste(c.unicode()))
            r.append(c);
    return r;
}

long double DigitsOnly(const QString &s) { return digitsOnly(s); }

QString TrimText(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && tyhja(s[a].unicode()))
        ++a;
    while (b > a && tyhja(s[b - 1].unicode()))
        --b;
    return s.mid(a, b - a);
}

QString TikePaivays(const QString &s)
{
    return s.mid(6, 2) + QLatin1Char('.') + s.mid(4, 2) + QLatin1Char('.') + s.left(4);
}

QString TikeAla(const QString &digitizedarea)
{
    return vl::formatFixed(std::nearbyint(DigitsOnly(digitizedarea)) / 100, 2);
}

QString TikeComboTeksti(const Tperuslohko &L)
{
    QString t = L.peruslohkotunnus + QStringLiteral(" - ") + L.peruslohkonimi;
    if (!L.paivays.isEmpty())
        t += QStringLiteral("  ( ") + TikePaivays(L.paivays) + QStringLiteral(" )");
    return t;
}

// ---- Lines and rings ---------------------------------------------------------------------------

bool TikePisteetKohtaavat(const XYZ_Type &A, const XYZ_Type &B)
{
    return std::fabs(A.X - B.X) <= Tike_Toleranssi && std::fabs(A.Y - B.Y) <= Tike_Toleranssi;
}

namespace {
bool lahella(const XYZ_Type &A, const XYZ_Type &B)
{
    return std::fabs(A.X - B.X) < Tike_Ylimaarainen_Toleranssi && std::fabs(A.Y - B.Y) < Tike_Ylimaarainen_Toleranssi;
}
} // namespace

bool CheckExtraBorderLine(const std::vector<TRengas> &Viivat, const TRengas &Uusi)
{
    if (Uusi.empty())
        return false;
    for (const TRengas &v : Viivat) {
        if (v.empty() || !lahella(v.front(), v.back()))
            continue;
        if (lahella(Uusi.front(), v.front()) && lahella(Uusi.back(), v.front()))
            return true;
    }
    return false;
}

std::vector<TRengas> ChainLines(std::vector<TRengas> Viivat)
{
    std::vector<TRengas> renkaat;
    const size_t n = Viivat.size();
    std::vector<char> kaytetty(n, 0);
    size_t ensimmainen = 0; // no line before this one is left
    for (;;) {
        while (ensimmainen < n && (kaytetty[ensimmainen] || Viivat[ensimmainen].empty()))
            ++ensimmainen;
        if (ensimmainen >= n)
            break;
        TRengas rengas = std::move(Viivat[ensimmainen]);
        kaytetty[ensimmainen] = 1;
        for (bool jatkuu = true; jatkuu;) {
            jatkuu = false;
            const XYZ_Type E = rengas.back();
            for (size_t i = ensimmainen + 1; i < n; ++i) {
                if (kaytetty[i] || Viivat[i].empty())
                    continue;
                TRengas &v = Viivat[i];
                if (TikePisteetKohtaavat(v.front(), E)) {
                    rengas.insert(rengas.end(), v.begin(), v.end());
                } else if (TikePisteetKohtaavat(v.back(), E)) {
                    rengas.insert(rengas.end(), v.rbegin(), v.rend());
                } else {
                    continue;
                }
                kaytetty[i] = 1;
                TRengas().swap(v);
                jatkuu = true;
                break;
            }
        }
        renkaat.push_back(std::move(rengas));
    }
    return renkaat;
}

std::optional<XYZ_Type> FindOpenEnd(const std::vector<TRengas> &Viivat)
{
    auto kohtaaMuun = [&](size_t oma, const XYZ_Type &P) {
        for (size_t j = 0; j < Viivat.size(); ++j)
            if (j != oma && !Viivat[j].empty() &&
                (TikePisteetKohtaavat(P, Viivat[j].front()) || TikePisteetKohtaavat(P, Viivat[j].back())))
                return true;
        return false;
    };
    for (size_t i = 0; i < Viivat.size(); ++i) {
        const TRengas &v = Viivat[i];
        if (v.empty() || TikePisteetKohtaavat(v.front(), v.back()))
            continue;
        if (!kohtaaMuun(i, v.front()))
            return v.front();
        if (!kohtaaMuun(i, v.back()))
            return v.back();
    }
    return std::nullopt;
}

// ---- The reader ---------------------------------------------------------------------------------

namespace {

const QString kContent = QStringLiteral("VIPU_official_spatial_data");

// Streams the document once. Element names are matched by their qualified names as written
// (namespace processing off, so a prefix is part of the name and needs no declaration); of
// several children of one name the first is read. Only elements count: whitespace, comments
// and processing instructions between them are skipped.
class TTikeJasennin {
public:
    explicit TTikeJasennin(bool ketjuta) : m_ketjuta(ketjuta) {}

    QXmlStreamReader r;

    TTikeLuku lue()
    {
        TTikeLuku L;
        r.setNamespaceProcessing(false); // after the input is set: setting it resets the reader
        bool juuri = false;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::DTD) {
                L.Tila = TTikeTila::XMLVirhe;
                L.VirheTeksti = QStringLiteral("DOCTYPE");
                L.Rivi = r.lineNumber();
                L.Sarake = r.columnNumber();
                return L;
            }
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (juuri) {
                r.raiseError(QStringLiteral("Extra content at the end of the document."));
                break;
            }
            juuri = true;
            YN_Tike_XML_1_0 = YN_Tike_XML_1_1 = YN_Tike_XML_1_2 = false;
            const auto a = r.attributes();
            L.Tiedot.Versio = a.value(QStringLiteral("schemaversion")).toString();
            if (a.value(QStringLiteral("content")) != kContent) {
                L.Tila = TTikeTila::EiTike;
                return L;
            }
            const QString &v = L.Tiedot.Versio;
            if (v != QLatin1String("1.0") && v != QLatin1String("1.1") && v != QLatin1String("1.2")) {
                L.Tila = TTikeTila::VersioEiTuettu;
                return L;
            }
            YN_Tike_XML_1_0 = v == QLatin1String("1.0");
            YN_Tike_XML_1_1 = v == QLatin1String("1.1");
            YN_Tike_XML_1_2 = v == QLatin1String("1.2");
            m_v10 = YN_Tike_XML_1_0;
            juuri_(L);
        }
        if (r.hasError() || !juuri) {
            L.Tila = TTikeTila::XMLVirhe;
            L.VirheTeksti = r.hasError() ? r.errorString() : QStringLiteral("No root element.");
            L.Rivi = r.lineNumber();
            L.Sarake = r.columnNumber();
            L.Lohkot.clear();
            return L;
        }
        L.Tila = TTikeTila::OK;
        return L;
    }

private:
    bool m_ketjuta;
    bool m_v10 = false;

    // Calls fn(name) for each child element of the current one; fn reads or skips the child.
    template <class F> void lapset(F &&fn)
    {
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::StartElement)
                fn(r.qualifiedName());
            else if (t == QXmlStreamReader::EndElement)
                return;
        }
    }
    QString teksti() { return r.readElementText(QXmlStreamReader::IncludeChildElements); }
    // DigitsOnly of the current element's text (its descendants' text included), read
    // without building the text.
    long double luku()
    {
        m_numerot.clear();
        for (int syvyys = 0; !r.atEnd();) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::Characters)
                lisaaNumerot(m_numerot, r.text());
            else if (t == QXmlStreamReader::StartElement)
                ++syvyys;
            else if (t == QXmlStreamReader::EndElement && syvyys-- == 0)
                break;
        }
        return lueNumero(m_numerot);
    }
    std::string m_numerot;
    void ohita() { r.skipCurrentElement(); }
    // Reads the child called nimi once (the first); true when name is that child's.
    static bool ensimmainen(QStringView name, QLatin1StringView nimi, bool &nahty)
    {
        if (nahty || name != nimi)
            return false;
        nahty = true;
        return true;
    }

    void juuri_(TTikeLuku &L)
    {
        bool pvm = false, tila = false, lohkot = false;
        const QLatin1StringView pvmNimi = m_v10 ? QLatin1StringView("FileCreationDate") : QLatin1StringView("filecreationdate");
        lapset([&](QStringView name) {
            if (ensimmainen(name, pvmNimi, pvm))
                L.Tiedot.Paivays = TrimText(teksti());
            else if (ensimmainen(name, QLatin1StringView("FarmEconomyCenter"), tila))
                farm(L.Tiedot);
            else if (ensimmainen(name, QLatin1StringView("ParcelCollection"), lohkot))
                parcels(L.Lohkot);
            else
                ohita();
        });
    }

    void farm(TTikeTiedot &T)
    {
        struct Kentta {
            QLatin1StringView nimi;
            QString *arvo;
            bool nahty = false;
        };
        Kentta kentat[] = {
            {QLatin1StringView("farmnumber"), &T.farmnumber},
            {QLatin1StringView("farmname"), &T.farmname},
            {QLatin1StringView("farmdeliveryaddress"), &T.farmdeliveryaddress},
            {QLatin1StringView("farmpostcode"), &T.farmpostcode},
            {QLatin1StringView("farmlocality"), &T.farmlocality},
            {QLatin1StringView("farmername"), &T.farmername},
            {QLatin1StringView("farmerdeliveryaddress"), &T.farmerdeliveryaddress},
            {QLatin1StringView("farmerpostcode"), &T.farmerpostcode},
            {QLatin1StringView("farmerlocality"), &T.farmerlocality},
            {QLatin1StringView("farmerphonenumber1"), &T.farmerphonenumber1},
            {QLatin1StringView("farmerphonenumber2"), &T.farmerphonenumber2},
            {QLatin1StringView("coordinatesystem"), &T.coordinatesystem},
        };
        bool geom = false;
        const QLatin1StringView geomNimi =
            m_v10 ? QLatin1StringView("FarmEconomyCenterGeometry") : QLatin1StringView("PointGeometry");
        lapset([&](QStringView name) {
            for (Kentta &k : kentat)
                if (ensimmainen(name, k.nimi, k.nahty)) {
                    *k.arvo = TrimText(teksti());
                    return;
                }
            if (!ensimmainen(name, geomNimi, geom)) {
                ohita();
                return;
            }
            bool coord = false;
            lapset([&](QStringView n2) {
                if (!ensimmainen(n2, QLatin1StringView("coord"), coord)) {
                    ohita();
                    return;
                }
                bool x = false, y = false;
                lapset([&](QStringView n3) {
                    if (ensimmainen(n3, QLatin1StringView("X"), x))
                        T.KeskusX = TrimText(teksti());
                    else if (ensimmainen(n3, QLatin1StringView("Y"), y))
                        T.KeskusY = TrimText(teksti());
                    else
                        ohita();
                });
            });
        });
    }

    void parcels(std::vector<Tperuslohko> &Lohkot)
    {
        lapset([&](QStringView name) {
            if (name == QLatin1StringView("ex:Parcel"))
                Lohkot.push_back(parcel());
            else
                ohita();
        });
    }

    // Reads the points X, Y of the current element's first child called piste.
    void piste(QLatin1StringView xNimi, QLatin1StringView yNimi, long double &X, long double &Y)
    {
        bool x = false, y = false;
        lapset([&](QStringView name) {
            if (ensimmainen(name, xNimi, x))
                X = luku();
            else if (ensimmainen(name, yNimi, y))
                Y = luku();
            else
                ohita();
        });
    }

    // One line: linetype and the points of its geometry child.
    void viiva(std::vector<TRengas> &Viivat)
    {
        TRengas v;
        int32_t tyyppi = 0;
        bool lt = false, geom = false;
        const QLatin1StringView geomNimi = m_v10 ? QLatin1StringView("GeometryLineType") : QLatin1StringView("LineGeometry");
        lapset([&](QStringView name) {
            if (ensimmainen(name, QLatin1StringView("linetype"), lt)) {
                const long double t = std::nearbyint(luku());
                tyyppi = t <= 2147483647.0L ? int32_t(t) : 0; // DigitsOnly is never negative
            } else if (ensimmainen(name, geomNimi, geom)) {
                lapset([&](QStringView) {
                    XYZ_Type p;
                    piste(QLatin1StringView("X"), QLatin1StringView("Y"), p.X, p.Y);
                    v.push_back(p);
                });
            } else {
                ohita();
            }
        });
        for (XYZ_Type &p : v)
            p.T = tyyppi;
        Viivat.push_back(std::move(v));
    }

    // Lines of a 1.0 container: its children of the two line names.
    void viivat10(std::vector<TRengas> &Viivat)
    {
        lapset([&](QStringView name) {
            if (name == QLatin1StringView("ex:ParcelLineGeometryCollection") ||
                name == QLatin1StringView("ex:ParcelExclusionLineGeometry"))
                viiva(Viivat);
            else
                ohita();
        });
    }

    // Lines of a 1.1 collection: its children called nimi.
    void viivat11(std::vector<TRengas> &Viivat, QLatin1StringView nimi)
    {
        lapset([&](QStringView name) {
            if (name == nimi)
                viiva(Viivat);
            else
                ohita();
        });
    }

    void geometria(Tperuslohko &L, std::vector<TRengas> &Viivat)
    {
        bool ref = false;
        const QLatin1StringView refNimi = m_v10 ? QLatin1StringView("ex:ParcelReferencePoint") : QLatin1StringView("ex:PointGeometry");
        lapset([&](QStringView name) {
            if (ensimmainen(name, refNimi, ref)) {
                bool coord = false;
                lapset([&](QStringView n2) {
                    if (ensimmainen(n2, QLatin1StringView("gml:coord"), coord))
                        piste(QLatin1StringView("gml:X"), QLatin1StringView("gml:Y"), L.tunnusX, L.tunnusY);
                    else
                        ohita();
                });
            } else if (m_v10 && (name == QLatin1StringView("ex:ParcelLineGeometryCollection") ||
                                 name == QLatin1StringView("ex:ParcelExclusionLineGeometry"))) {
                viiva(Viivat);
            } else if (!m_v10 && (name == QLatin1StringView("ex:ParcelLineCollection") ||
                                  name == QLatin1StringView("ex:ParcelExclusionLineCollection"))) {
                viivat11(Viivat, QLatin1StringView("ex:ParcelLine"));
            } else {
                ohita();
            }
        });
    }

    void poisjaetyt(std::vector<TRengas> &Viivat)
    {
        lapset([&](QStringView name) {
            if (m_v10 && name == QLatin1StringView("ex:ParcelExclusionLineGeometryCollection"))
                viivat10(Viivat);
            else if (!m_v10 && name == QLatin1StringView("ex:ParcelExclusionLineCollection"))
                viivat11(Viivat, QLatin1StringView("ex:ParcelExclusionLine"));
            else
                ohita();
        });
    }

    Tperuslohko parcel()
    {
        Tperuslohko L;
        std::vector<TRengas> reunat, poisjaetytViivat;
        bool id = false, nimi = false, pvm = false, ala = false, geom = false, pois = false;
        const QLatin1StringView poisNimi =
            m_v10 ? QLatin1StringView("ParcelExclusionCollection") : QLatin1StringView("ParcelExclusionGeometryCollection");
        lapset([&](QStringView name) {
            if (ensimmainen(name, QLatin1StringView("parcelid"), id))
                L.peruslohkotunnus = DigitsOnlyText(teksti());
            else if (ensimmainen(name, QLatin1StringView("parcelname"), nimi))
                L.peruslohkonimi = TrimText(teksti());
            else if (ensimmainen(name, QLatin1StringView("vectordate"), pvm))
                L.paivays = TrimText(teksti());
            else if (ensimmainen(name, QLatin1StringView("digitizedarea"), ala))
                L.peruslohkoala = TikeAla(teksti());
            else if (ensimmainen(name, QLatin1StringView("ParcelGeometryCollection"), geom))
                geometria(L, reunat);
            else if (ensimmainen(name, poisNimi, pois))
                poisjaetyt(poisjaetytViivat);
            else
                ohita();
        });
        if (L.peruslohkoala.isEmpty())
            L.peruslohkoala = TikeAla(QString());
        // Boundary lines first, then the exclusion lines, each through the duplicate test;
        // every point widens the box, a dropped line's too.
        std::vector<TRengas> viivat;
        viivat.reserve(reunat.size() + poisjaetytViivat.size());
        auto lisaa = [&](TRengas &v) {
            for (const XYZ_Type &p : v) {
                L.minX = std::min(L.minX, p.X);
                L.minY = std::min(L.minY, p.Y);
                L.maxX = std::max(L.maxX, p.X);
                L.maxY = std::max(L.maxY, p.Y);
            }
            if (v.empty())
                return;
            if (CheckExtraBorderLine(viivat, v))
                ++L.ylimaaraiset;
            else
                viivat.push_back(std::move(v));
        };
        for (TRengas &v : reunat)
            lisaa(v);
        for (TRengas &v : poisjaetytViivat)
            lisaa(v);
        // Without a reference point the identifier goes to the middle of the parcel, not to
        // the origin (which would stretch the map's extent).
        if (L.tunnusX == 0 && L.tunnusY == 0 && L.minX <= L.maxX) {
            L.tunnusX = (L.minX + L.maxX) / 2;
            L.tunnusY = (L.minY + L.maxY) / 2;
        }
        L.alueList = m_ketjuta ? ChainLines(std::move(viivat)) : std::move(viivat);
        return L;
    }
};

// The encoding named by the XML declaration at the start of the bytes ("" when none).
QString julistettuKoodaus(const QByteArray &alku)
{
    static const QRegularExpression re(QStringLiteral("^(?:\\xEF\\xBB\\xBF)?<\\?xml[^>]*?encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const auto m = re.match(QString::fromLatin1(alku));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool onCp1252(const QString &koodaus)
{
    const QString k = koodaus.toLower();
    return k == QLatin1String("windows-1252") || k == QLatin1String("cp1252") || k == QLatin1String("x-cp1252");
}

} // namespace

TTikeLuku LueTikeXML(QIODevice &laite, bool ketjuta)
{
    TTikeJasennin j(ketjuta);
    const QByteArray alku = laite.peek(256);
    if (onCp1252(julistettuKoodaus(alku))) {
        // The program's own Windows-1252 codec; the reader then ignores the declaration.
        const QString teksti = vl::fromCp1252(laite.readAll());
        j.r.addData(teksti);
        return j.lue();
    }
    j.r.setDevice(&laite);
    return j.lue();
}

TTikeLuku LueTikeXML(const QByteArray &tavut, bool ketjuta)
{
    QByteArray kopio = tavut;
    QBuffer b(&kopio);
    b.open(QIODevice::ReadOnly);
    return LueTikeXML(b, ketjuta);
}

TTikeLuku LueTikeXMLTiedosto(const QString &tied, bool ketjuta)
{
    QFile f(tied);
    if (!f.open(QIODevice::ReadOnly)) {
        TTikeLuku L;
        L.Tila = TTikeTila::XMLVirhe;
        L.VirheTeksti = f.errorString();
        return L;
    }
    return LueTikeXML(f, ketjuta);
}

// ---- Captions, memo and messages --------------------------------------------------------------

QString TikeOtsikko(const TTikeTiedot &T)
{
    return QStringLiteral("TIKE - XML : ") + DigitsOnlyText(T.farmnumber) + QStringLiteral(" - ") + T.farmername +
           QStringLiteral("  ( ") + TikePaivays(T.Paivays) + QStringLiteral(" )");
}

QStringList TikeMuistio(const TTikeTiedot &T)
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return {};
    const bool fi = Kieli_Suomi;
    auto rivi = [&](const char16_t *s, const char16_t *r, const QString &arvo) {
        return QString::fromUtf16(fi ? s : r) + arvo;
    };
    return {
        rivi(u"  Tiedoston päiväys = ", u"  Filens datering = ", TikePaivays(T.Paivays)),
        rivi(u"  VIPU tiedoston versio = ", u"  VIPU = ", T.Versio),
        QString(),
        rivi(u"  Tilatunnus = ", u"  Lägenhetssignum = ", T.farmnumber),
        rivi(u"  Tilan nimi = ", u"  Lägenhetsnamn = ", T.farmname),
        rivi(u"  Tilan lähiosoite = ", u"  Lägenhetens näradress = ", T.farmdeliveryaddress),
        rivi(u"  Tilan postinumero = ", u"  Lägenhetens postnummer = ", T.farmpostcode),
        rivi(u"  Tilan postitoimipaikka = ", u"  Lägenhetens postanstalt = ", T.farmlocality),
        QString(),
        rivi(u"  Viljelijän nimi = ", u"  Odlarens namn = ", T.farmername),
        rivi(u"  Lähiosoite = ", u"  Näradress = ", T.farmerdeliveryaddress),
        rivi(u"  Postinumero = ", u"  Postnummer = ", T.farmerpostcode),
        rivi(u"  Postitoimipaikka = ", u"  Postanstalt = ", T.farmerlocality),
        rivi(u"  Puhelinnumero = ", u"  Telefonnummer = ", T.farmerphonenumber1),
        rivi(u"  Puhelinnumero2 = ", u"  Telefonnummer2 = ", T.farmerphonenumber2),
        QString(),
        rivi(u"  Koordinaattijarjestelmä = ", u"  Koordinatsystem = ", T.coordinatesystem),
        rivi(u"  Talouskeskuksen koordinaatit:", u"  Lägenhets koord:", QString()),
        // Shown as the national convention has it: X north, Y east.
        QStringLiteral("     X = ") + T.KeskusY,
        QStringLiteral("     Y = ") + T.KeskusX,
    };
}

void NaytaTikeXMLVirhe(const TTikeLuku &L)
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return;
    QString syy = L.VirheTeksti;
    if (syy == QLatin1String("DOCTYPE"))
        syy = Kieli_Suomi ? QStringLiteral("Tiedostossa on DOCTYPE-määrittely, jota ei lueta.")
                          : QStringLiteral("Filen har en DOCTYPE-definition, som inte läses.");
    QString teksti;
    if (Kieli_Suomi)
        teksti = QStringLiteral("XML-tiedostoa ei voitu lukea (rivi %1, sarake %2).\r%3");
    else
        teksti = QStringLiteral("XML-filen kunde inte läsas (rad %1, kolumn %2).\r%3");
    teksti = teksti.arg(L.Rivi).arg(L.Sarake).arg(syy);
    MessageDlg(teksti, Kieli_Suomi ? QStringLiteral("Virhe XML-tiedostossa") : QStringLiteral("Fel i XML-filen"),
               mtError, mbOK, 0);
}

bool NaytaTikeHylkays(const TTikeLuku &L)
{
    switch (L.Tila) {
    case TTikeTila::OK:
        return false;
    case TTikeTila::XMLVirhe:
        NaytaTikeXMLVirhe(L);
        break;
    case TTikeTila::EiTike:
        Msg_XML_Ei_Tike_Maaritys();
        break;
    case TTikeTila::VersioEiTuettu:
        Msg_XML_Versio_Ei_Tuettu(L.Tiedot.Versio);
        break;
    }
    return true;
}

// ---- Figures -----------------------------------------------------------------------------------

std::unique_ptr<TKuvio> TikeKuvio(const Tperuslohko &L, const TRengas &R)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    k->kuvioID_set(Tike_KuvioID);
    auto *a = k->AddNew<TAreaData>();
    a->type_set(Tike_AlueTyyppi);
    a->Param.Tyyppi = Tike_AlueTyyppi;
    a->Param.Color = Tike_Vari;
    a->SetAla(TextToFloatOrZero(L.peruslohkoala));
    for (const XYZ_Type &p : R)
        a->point_add(p);
    const XYZ_Type t{L.tunnusX, L.tunnusY, 0, 0};
    a->AddTunnusPiste(t, t, 1, L.peruslohkotunnus);
    k->kuvioLinkki_set(L.srPeruslohkotunnus);
    return k;
}

TRengasPolitiikka TikePolitiikka(const Tperuslohko &L)
{
    TRengasPolitiikka P;
    P.SisaTesti = TSisaTesti::EnsimmainenPiste;
    P.Kuvio = [&L](const TRengas &R) { return TikeKuvio(L, R); };
    return P;
}

TKuvio *Tee_alue(const std::vector<Tperuslohko> &Lista, const QString &tunnus, TTaso *Taso)
{
    TKuvio *viimeinen = nullptr;
    if (!Taso)
        return nullptr;
    for (const Tperuslohko &L : Lista) {
        if (L.peruslohkotunnus != tunnus)
            continue;
        for (auto &k : RakennaRenkaat(L.alueList, TikePolitiikka(L))) {
            k->SetMuutos(true);
            viimeinen = Taso->AddKuvio(std::move(k));
            Taso->SetMuutos();
        }
    }
    return viimeinen;
}

void KytkeSRPeruslohkot(std::vector<Tperuslohko> &Lista, const QString &tied)
{
    for (const TSRPeruslohkoRivi &r : Lue_SRPeruslohkot(tied)) {
        if (r.Kentat.size() < 2)
            continue;
        for (Tperuslohko &L : Lista)
            if (L.peruslohkotunnus == r.Tunnus())
                L.srPeruslohkotunnus = r.Nro();
    }
}
