#pragma once
// The agency's parcel XML (Vipu-XML of schema versions 1.0, 1.1 and 1.2): the parcel record,
// the streaming reader, the chaining of boundary lines into rings, the duplicate-line and
// open-end tests, and the base-parcel figures built from a record.
#include "link/vl_renkaat.h"
#include "model/vl_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QXmlStreamReader;
class TKuvio;
class TTaso;

// The version of the last file read (one set; none for a refused file; 1.1 and 1.2 are read alike).
extern bool YN_Tike_XML_1_0;
extern bool YN_Tike_XML_1_1;
extern bool YN_Tike_XML_1_2;

// Duplicate border lines: a closed line re-listed from the same start within this (strictly).
constexpr long double Tike_Ylimaarainen_Toleranssi = 0.1L;
// Every figure built from a record: kuvioID, area part type and colour (blue).
constexpr int32_t Tike_KuvioID = 999;
constexpr int32_t Tike_AlueTyyppi = 999;
constexpr TColor Tike_Vari = 0xFF0000;

// One parcel read from the agency XML (or a WFS file).
struct Tperuslohko {
    std::vector<TRengas> alueList; // rings; boundary lines before they are chained
    QString srPeruslohkotunnus;    // the field-subsidy program's identifier; empty until mapped
    QString peruslohkotunnus;      // the agency's identifier (digits and points only)
    QString peruslohkonimi;
    QString peruslohkoala;         // hectares with two decimals
    QString paivays;               // vector date, YYYYMMDD
    long double minX = 1e31L;
    long double minY = 1e31L;
    long double maxX = -1e31L;
    long double maxY = -1e31L;
    long double tunnusX = 0;       // identifier point
    long double tunnusY = 0;
    int ylimaaraiset = 0;          // duplicate border lines dropped while reading
    // Growth parcels of the administration's WFS files only.
    QString kasvulohkotunnus, vuosi, tiltu, kasvi, lajike, luomu, pinta_ala, onekolala;
};

// ---- Text conversions.

// Only the digits and points of s.
QString DigitsOnlyText(const QString &s);
// The number of DigitsOnlyText(s); 0 when that is no number ("", ".", "1.2.3").
long double DigitsOnly(const QString &s);
// s without blanks, CRs and LFs at either end.
QString TrimText(const QString &s);
// "YYYYMMDD" shown as "DD.MM.YYYY".
QString TikePaivays(const QString &s);
// digitizedarea (square metres) as hectares: whole square metres (halves to even) / 100 with
// two decimals, so 1234.5 gives "12.34".
QString TikeAla(const QString &digitizedarea);
// The parcel's combo item: "id - name  ( DD.MM.YYYY )", or "id - name" without a date.
QString TikeComboTeksti(const Tperuslohko &L);

// ---- Lines and rings.

// Both coordinate differences at most Tike_Toleranssi.
bool TikePisteetKohtaavat(const XYZ_Type &A, const XYZ_Type &B);
// True when the new line duplicates a closed line of the list (it starts and ends within 0.1 m
// of that line's first point, which is within 0.1 m of its last).
bool CheckExtraBorderLine(const std::vector<TRengas> &Viivat, const TRengas &Uusi);
// Chains the lines into rings: each ring starts with the first line left and takes the first
// line left whose first point meets its end (appended in order) or whose last point does
// (appended reversed), the joining point twice; rings are not tested for closure.
std::vector<TRengas> ChainLines(std::vector<TRengas> Viivat);
// The first open end of the parcel's lines: a line that is not closed needs each of its ends to
// meet an end of another line. The open end's point, or nothing.
std::optional<XYZ_Type> FindOpenEnd(const std::vector<TRengas> &Viivat);

// ---- The file.

// The farm data of the file's header.
struct TTikeTiedot {
    QString Versio;        // schemaversion
    QString Paivays;       // file creation date, YYYYMMDD
    QString farmnumber, farmname, farmdeliveryaddress, farmpostcode, farmlocality;
    QString farmername, farmerdeliveryaddress, farmerpostcode, farmerlocality;
    QString farmerphonenumber1, farmerphonenumber2, coordinatesystem;
    QString KeskusX;       // the farm centre's X and Y texts as in the file
    QString KeskusY;
};

enum class TTikeTila {
    OK,
    XMLVirhe,          // not readable as XML, or a DOCTYPE (VirheTeksti, Rivi, Sarake)
    EiTike,            // content is not "VIPU_official_spatial_data"
    VersioEiTuettu,    // schemaversion not 1.0, 1.1 or 1.2 (Tiedot.Versio)
};

// Why a file was not read at all (then there is no position in it to tell).
enum class TTikeTiedosto {
    Luettu,
    LiianSuuri, // beyond what is read whole
    EiAukea,    // could not be opened (VirheTeksti is the system's reason)
};

struct TTikeLuku {
    TTikeTila Tila = TTikeTila::XMLVirhe;
    TTikeTiedosto Tiedosto = TTikeTiedosto::Luettu;
    QString VirheTeksti;
    qint64 Rivi = 0;
    qint64 Sarake = 0;
    TTikeTiedot Tiedot;
    std::vector<Tperuslohko> Lohkot; // file order
};

// Reads an agency XML document. With ketjuta each parcel's lines are chained into rings,
// otherwise alueList holds the lines as read (after the duplicate test). The version flags
// are set on acceptance. Encodings follow the XML declaration; windows-1252 goes through the
// program's codec. A DOCTYPE is refused: no entity is ever expanded and nothing is fetched.
TTikeLuku LueTikeXML(const QByteArray &tavut, bool ketjuta = true);
TTikeLuku LueTikeXML(QIODevice &laite, bool ketjuta = true);
// The same for a file at a local path (a file that cannot be opened is an XML error).
TTikeLuku LueTikeXMLTiedosto(const QString &tied, bool ketjuta = true);

// The whole of a file for the XML readers: false (L.Tila XMLVirhe with L.Tiedosto telling why)
// when it cannot be opened or is beyond the size that is read whole.
bool LueXMLTavut(const QString &tied, QByteArray &tavut, TTikeLuku &L);
// Gives the bytes to a general reader: a file declared Windows-1252 through the program's codec.
void AsetaXMLSyote(QXmlStreamReader &r, const QByteArray &tavut);
// Ends a general read: an error of the reader, or no root element, is an XML error with its
// line and column and no parcels; otherwise OK.
TTikeLuku &LopetaXMLLuku(TTikeLuku &L, const QXmlStreamReader &r, bool juuri);

// The two ways LueTikeXML reads. The scanner takes the well-formed UTF-8 (or Windows-1252)
// subset that agency files use and gives nothing for anything else, which is left to Qt's
// general reader: any encoding it knows, and its error message with line and column. The
// scanner sets no version flags; the general reader sets them as LueTikeXML does.
std::optional<TTikeLuku> LueTikeXMLSuoraan(const QByteArray &tavut, bool ketjuta = true);
TTikeLuku LueTikeXMLYleisesti(const QByteArray &tavut, bool ketjuta = true);

// The window caption for the header: "TIKE - XML : farmnumber(digits) - farmername  ( date )".
QString TikeOtsikko(const TTikeTiedot &T);
// The memo lines of the farm data in the current language (none in the third).
QStringList TikeMuistio(const TTikeTiedot &T);
// The XML error message in the current language (nothing in the third).
void NaytaTikeXMLVirhe(const TTikeLuku &L);
// Shows the message of a refused file; false when the file was accepted.
bool NaytaTikeHylkays(const TTikeLuku &L);

// ---- Figures.

// The "PERUSLOHKO" figure of one ring of L: kuvioID 999, one area part of type 999 in blue
// with L's area, the identifier point at (tunnusX, tunnusY) and the link code srPeruslohkotunnus.
std::unique_ptr<TKuvio> TikeKuvio(const Tperuslohko &L, const TRengas &R);
// The ring builder's policy for the agency XML and the administration parcels (it refers to L,
// which must outlive it).
TRengasPolitiikka TikePolitiikka(const Tperuslohko &L);
// The figures of every record whose identifier is tunnus, appended to Taso (the layer and the
// figures marked changed); the last figure made, or nullptr.
TKuvio *Tee_alue(const std::vector<Tperuslohko> &Lista, const QString &tunnus, TTaso *Taso);
// Maps the field-subsidy program's identifiers: every record whose identifier is field 2 of a
// row of srperuslohkot.dat takes field 1 as srPeruslohkotunnus.
void KytkeSRPeruslohkot(std::vector<Tperuslohko> &Lista, const QString &tied);
