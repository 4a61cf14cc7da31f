#pragma once
// The one reader of ASCII DXF files: the file as a list of groups (a group-code line, then its
// value line), checked as it is read. Each code line must hold an integer code of the DXF
// range; each value of a real or integer code must be a number of that kind; a file that ends
// inside a group, a binary DXF and lines or files beyond the bounds are refused with the line
// of the fault. A value line is never taken for a code line, whatever it holds.
//
// Above the groups: the sections ("0 SECTION", "2 <name>" ... "0 ENDSEC"), the entities of a
// range (each begins at a group 0) and the text code page the header declares. What the
// groups mean is the importers' business.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace vl {

// One group: its code and its value line as it stands (without the line end).
struct TDxfRyhma {
    int32_t Koodi = 0;
    QByteArray Arvo;
    int64_t Rivi = 0; // line number of the code line, from 1

    // The value without leading and trailing blanks.
    QByteArray Teksti() const { return Arvo.trimmed(); }
    bool On(int32_t koodi, const char *arvo) const { return Koodi == koodi && Teksti() == arvo; }
};

// What a group code holds (the DXF reference's value types).
enum class TDxfArvolaji { Teksti, Reaali, Kokonais };
TDxfArvolaji DxfArvolaji(int32_t koodi);

enum class TDxfVirhe {
    Ei,
    Binaarinen,     // a binary DXF
    LiianSuuri,     // more bytes than the bound
    LiianPitkaRivi, // a line longer than the bound
    Koodi,          // a code line that is no group code of the DXF range
    Arvo,           // a real or integer code whose value is not such a number
    Katkennut,      // the file ends after a code line
};

struct TDxfRajat {
    qsizetype MaxTavut = qsizetype(64) * 1024 * 1024;
    qsizetype MaxRivi = 4096; // DXF strings are at most 2049 characters
};

struct TDxfLuku {
    TDxfVirhe Virhe = TDxfVirhe::Ei;
    int64_t VirheRivi = 0;
    std::vector<TDxfRyhma> Ryhmat; // up to "0 EOF" (not included) or the end of the file
    bool Ok() const { return Virhe == TDxfVirhe::Ei; }
};

// Reads the groups of a whole file. Line ends CR LF, LF or CR; a UTF-8 byte-order mark is
// passed over; reading ends at the group "0 EOF". On a fault Ryhmat holds the groups before it.
TDxfLuku LueDxfRyhmat(const QByteArray &tavut, const TDxfRajat &rajat = TDxfRajat());

// The number of a group (false when the value is not one; never for a text code).
bool DxfReaali(const TDxfRyhma &r, double &x);
bool DxfKokonais(const TDxfRyhma &r, int64_t &n);

// A range of groups [Alku, Loppu).
struct TDxfVali {
    size_t Alku = 0;
    size_t Loppu = 0;
    bool Tyhja() const { return Alku >= Loppu; }
};

// A section: the groups between its name group and its ENDSEC. Suljettu is false when the
// file ends before the ENDSEC (the range then runs to the end).
struct TDxfOsio {
    QByteArray Nimi;
    TDxfVali Vali;
    bool Suljettu = false;
};
std::vector<TDxfOsio> DxfOsiot(const std::vector<TDxfRyhma> &R);
// The first section of the name; nullptr when there is none.
const TDxfOsio *DxfOsio(const std::vector<TDxfOsio> &osiot, const char *nimi);

// The entities of a range: each runs from its group 0 up to the next group 0. Groups before the
// first group 0 belong to no entity.
struct TDxfEntiteetti {
    QByteArray Nimi; // the value of its group 0, without blanks
    TDxfVali Vali;   // its groups, the group 0 included
};
std::vector<TDxfEntiteetti> DxfEntiteetit(const std::vector<TDxfRyhma> &R, TDxfVali v);
// The first group of the code inside the range after its first group; nullptr when none.
const TDxfRyhma *DxfRyhma(const std::vector<TDxfRyhma> &R, TDxfVali v, int32_t koodi);

// The code page of the texts: R2007 and later ($ACADVER AC1021 on) are UTF-8; otherwise the
// header's $DWGCODEPAGE ("ANSI_1252", "dos850", ...), Windows-1252 when it has none.
struct TDxfKoodisivu {
    enum Laji { Ansi, Utf8, Dos } Tyyppi = Ansi;
    QByteArray Nimi = "windows-1252"; // a codec name for Ansi ("windows-1250" ...), the
                                      // header's name for Dos ("dos437", "dos850", ...)
};
TDxfKoodisivu DxfKoodisivu(const std::vector<TDxfRyhma> &R);
// The "\U+XXXX" escapes of DXF texts as their characters.
QString DxfUnicodeEscapet(const QString &s);

// The fault as a short sentence in Finnish or Swedish.
QString DxfVirheTeksti(TDxfVirhe v, bool ruotsi);

} // namespace vl
