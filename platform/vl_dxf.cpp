/*
 * Turns the bytes of an ASCII DXF file into a flat vector of groups and finds sections, entities
 * and single groups in it. LueDxfRyhmat makes the one pass over the bytes; the later functions
 * take its vector. DxfOsiot gives section ranges, DxfEntiteetit cuts a range into entities, and
 * DxfRyhma looks up a code inside one. The ranges are indexes into the whole vector, so they hold
 * only while it stays unchanged. Values stay undecoded bytes; DxfKoodisivu tells which code page
 * they are in.
 */
#include "platform/vl_dxf.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace vl {

namespace {

// The upper end of the last range DxfArvolaji knows: 1071 is read, 1072 is a Koodi fault.
constexpr int32_t KoodiMax = 1071;

// Tries a plain integer first, so large values do not lose digits by passing through a double.
bool kokonaisluku(const QByteArray &t, int64_t &n)
{
    bool ok = false;
    n = t.toLongLong(&ok, 10);
    if (ok)
        return true;
    // Some writers put integer groups as reals ("1.0"); a whole number is taken.
    const double x = t.toDouble(&ok);
    // Infinity equals its own floor, so it needs the separate test. The bound lies below 2^53,
    // where a double still holds whole numbers exactly and the cast cannot overflow. "1.0" gives
    // 1, "1.5" is refused.
    if (!ok || !std::isfinite(x) || x != std::floor(x) || std::fabs(x) > 9.0e15)
        return false;
    n = int64_t(x);
    return true;
}

bool reaaliluku(const QByteArray &t, double &x)
{
    bool ok = false;
    x = t.toDouble(&ok);
    return ok && std::isfinite(x);
}

} // namespace

// The ranges do not overlap: 1059 is real, 1060 an integer. Codes outside them, such as 5 or 330,
// are Teksti, so their values are not checked as numbers.
TDxfArvolaji DxfArvolaji(int32_t k)
{
    if ((k >= 10 && k <= 59) || (k >= 110 && k <= 149) || (k >= 210 && k <= 239) || (k >= 460 && k <= 469)
        || (k >= 1010 && k <= 1059))
        return TDxfArvolaji::Reaali;
    if ((k >= 60 && k <= 99) || (k >= 160 && k <= 179) || (k >= 270 && k <= 299) || (k >= 370 && k <= 389)
        || (k >= 400 && k <= 409) || (k >= 420 && k <= 429) || (k >= 440 && k <= 459)
        || (k >= 1060 && k <= 1071))
        return TDxfArvolaji::Kokonais;
    return TDxfArvolaji::Teksti;
}

TDxfLuku LueDxfRyhmat(const QByteArray &tavut, const TDxfRajat &rajat)
{
    TDxfLuku L;
    // No single line is at fault here, so VirheRivi stays 0.
    if (tavut.size() > rajat.MaxTavut) {
        L.Virhe = TDxfVirhe::LiianSuuri;
        return L;
    }
    if (tavut.startsWith("AutoCAD Binary DXF")) {
        L.Virhe = TDxfVirhe::Binaarinen;
        L.VirheRivi = 1;
        return L;
    }
    const char *p = tavut.constData();
    const char *const loppu = p + tavut.size();
    // Left in place, the mark would stick to the first code line and make it unreadable as a
    // number.
    if (tavut.startsWith("\xEF\xBB\xBF"))
        p += 3;
    int64_t rivi = 0;
    // The next line into [a, b); false at the end of the bytes.
    auto seuraava = [&](const char *&a, const char *&b) {
        // A line break at the very end of the bytes therefore adds no empty line.
        if (p >= loppu)
            return false;
        a = p;
        while (p < loppu && *p != '\n' && *p != '\r')
            ++p;
        b = p;
        // CR and then LF are taken together, so CR LF counts as one line and a lone CR or LF also
        // ends one.
        if (p < loppu && *p == '\r')
            ++p;
        if (p < loppu && *p == '\n')
            ++p;
        ++rivi;
        return true;
    };
    const char *a = nullptr, *b = nullptr;
    while (seuraava(a, b)) {
        // Reading the value line advances rivi, so the code line's number is kept for the group
        // and for faults in the code.
        const int64_t koodirivi = rivi;
        if (b - a > rajat.MaxRivi) {
            L.Virhe = TDxfVirhe::LiianPitkaRivi;
            L.VirheRivi = koodirivi;
            return L;
        }
        const QByteArray koodi = QByteArray(a, b - a).trimmed();
        if (koodi.isEmpty()) {
            // Looks ahead with its own pointer, so p does not move. If anything but blanks
            // follows, the empty code line goes on to toInt, which fails, and is reported as a
            // Koodi fault.
            const char *q = p;
            while (q < loppu && (*q == '\n' || *q == '\r' || *q == ' ' || *q == '\t'))
                ++q;
            if (q >= loppu)
                break; // blank lines at the very end
        }
        bool ok = false;
        const int k = koodi.toInt(&ok, 10);
        if (!ok || k < 0 || k > KoodiMax) {
            L.Virhe = TDxfVirhe::Koodi;
            L.VirheRivi = koodirivi;
            return L;
        }
        if (!seuraava(a, b)) {
            L.Virhe = TDxfVirhe::Katkennut;
            L.VirheRivi = koodirivi;
            return L;
        }
        if (b - a > rajat.MaxRivi) {
            L.Virhe = TDxfVirhe::LiianPitkaRivi;
            L.VirheRivi = rivi;
            return L;
        }
        TDxfRyhma r;
        r.Koodi = k;
        // A copy of the bytes, blanks included, so the groups do not depend on the input buffer.
        r.Arvo = QByteArray(a, b - a);
        r.Rivi = koodirivi;
        const TDxfArvolaji laji = DxfArvolaji(k);
        if (laji != TDxfArvolaji::Teksti) {
            const QByteArray t = r.Teksti();
            double x = 0;
            int64_t n = 0;
            // The numbers are parsed only to check them and then dropped; DxfReaali and
            // DxfKokonais parse again on request. An empty value under a numeric code fails here.
            if (laji == TDxfArvolaji::Reaali ? !reaaliluku(t, x) : !kokonaisluku(t, n)) {
                L.Virhe = TDxfVirhe::Arvo;
                L.VirheRivi = rivi;
                return L;
            }
        }
        // Whatever follows EOF is not read or checked. A file that ends without it, after a full
        // group, is still accepted.
        if (r.On(0, "EOF"))
            break;
        L.Ryhmat.push_back(std::move(r));
    }
    return L;
}

// Integer codes are taken too: code 70 with "3" gives 3.0.
bool DxfReaali(const TDxfRyhma &r, double &x)
{
    x = 0;
    if (DxfArvolaji(r.Koodi) == TDxfArvolaji::Teksti)
        return false;
    return reaaliluku(r.Teksti(), x);
}

// Real codes are taken when the value is whole: code 40 with "2.0" gives 2, with "2.5" false.
bool DxfKokonais(const TDxfRyhma &r, int64_t &n)
{
    n = 0;
    if (DxfArvolaji(r.Koodi) == TDxfArvolaji::Teksti)
        return false;
    return kokonaisluku(r.Teksti(), n);
}

std::vector<TDxfOsio> DxfOsiot(const std::vector<TDxfRyhma> &R)
{
    std::vector<TDxfOsio> osiot;
    size_t i = 0;
    while (i < R.size()) {
        if (!R[i].On(0, "SECTION")) {
            ++i;
            continue;
        }
        TDxfOsio o;
        size_t j = i + 1;
        // The name counts only directly after SECTION; otherwise Nimi stays empty and the range
        // begins at that group.
        if (j < R.size() && R[j].Koodi == 2) {
            o.Nimi = R[j].Teksti();
            ++j;
        }
        o.Vali.Alku = j;
        // Only ENDSEC ends the range; another SECTION before it stays inside.
        while (j < R.size() && !R[j].On(0, "ENDSEC"))
            ++j;
        o.Vali.Loppu = j;
        o.Suljettu = j < R.size();
        osiot.push_back(o);
        // Goes on after the ENDSEC. With SECTION at 0, the name at 1 and ENDSEC at 5, the range is
        // [2, 5) and the search resumes at 6.
        i = j + 1;
    }
    return osiot;
}

// The result points into osiot, so the vector must outlive it unchanged. Letter case matters.
const TDxfOsio *DxfOsio(const std::vector<TDxfOsio> &osiot, const char *nimi)
{
    for (const TDxfOsio &o : osiot)
        if (o.Nimi == nimi)
            return &o;
    return nullptr;
}

std::vector<TDxfEntiteetti> DxfEntiteetit(const std::vector<TDxfRyhma> &R, TDxfVali v)
{
    std::vector<TDxfEntiteetti> E;
    const size_t loppu = std::min(v.Loppu, R.size());
    for (size_t i = v.Alku; i < loppu; ++i) {
        if (R[i].Koodi != 0)
            continue;
        // Each entity first runs to the end of the range and is cut here when the next one begins.
        // Group 0 at 4 and 9 in a range ending at 12 gives [4, 9) and [9, 12).
        if (!E.empty())
            E.back().Vali.Loppu = i;
        TDxfEntiteetti e;
        e.Nimi = R[i].Teksti();
        e.Vali.Alku = i;
        e.Vali.Loppu = loppu;
        E.push_back(e);
    }
    return E;
}

const TDxfRyhma *DxfRyhma(const std::vector<TDxfRyhma> &R, TDxfVali v, int32_t koodi)
{
    const size_t loppu = std::min(v.Loppu, R.size());
    // Skipping the first group passes over an entity's own group 0, so a search for code 0 does
    // not find it.
    for (size_t i = v.Alku + 1; i < loppu; ++i)
        if (R[i].Koodi == koodi)
            return &R[i];
    return nullptr;
}

TDxfKoodisivu DxfKoodisivu(const std::vector<TDxfRyhma> &R)
{
    TDxfKoodisivu s;
    const std::vector<TDxfOsio> osiot = DxfOsiot(R);
    const TDxfOsio *h = DxfOsio(osiot, "HEADER");
    if (!h)
        return s;
    QByteArray versio, sivu;
    // A variable's value is the group after its code 9, so the loop stops one short to keep i + 1
    // inside the section. If a variable is repeated, the last one counts.
    for (size_t i = h->Vali.Alku; i + 1 < h->Vali.Loppu; ++i) {
        if (R[i].Koodi != 9)
            continue;
        if (R[i].Teksti() == "$ACADVER")
            versio = R[i + 1].Teksti().toUpper();
        else if (R[i].Teksti() == "$DWGCODEPAGE")
            sivu = R[i + 1].Teksti().toLower();
    }
    // "AC1021" gives 1021. A tail that is not a number gives 0 and falls through to the declared
    // code page.
    if (versio.startsWith("AC") && versio.mid(2).toInt() >= 1021) {
        s.Tyyppi = TDxfKoodisivu::Utf8;
        s.Nimi = "UTF-8";
        return s;
    }
    if (sivu.startsWith("dos")) {
        s.Tyyppi = TDxfKoodisivu::Dos;
        s.Nimi = sivu;
        return s;
    }
    if (sivu.startsWith("ansi_")) {
        // "ansi_1250" becomes "windows-1250". A name Qt has no decoder for leaves the default in
        // place.
        const QByteArray nimi = "windows-" + sivu.mid(5);
        if (QStringDecoder(nimi.constData()).isValid())
            s.Nimi = nimi;
    }
    return s;
}

QString DxfUnicodeEscapet(const QString &s)
{
    if (!s.contains(QLatin1String("\\U+"), Qt::CaseInsensitive))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // An escape is seven characters, so i + 6 must still be inside the text.
        if (s[i] == u'\\' && i + 6 < s.size() && (s[i + 1] == u'U' || s[i + 1] == u'u') && s[i + 2] == u'+') {
            bool ok = false;
            const uint c = s.mid(i + 3, 4).toUInt(&ok, 16);
            // Zero, surrogates and bad hex digits are not converted; the escape then stays as
            // written. "\U+00E4" becomes "ä", with six characters skipped here and one by the
            // loop.
            if (ok && c != 0 && !QChar::isSurrogate(c)) {
                out += QChar(char16_t(c));
                i += 6;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The text has no line number; a caller that wants it takes VirheRivi from the TDxfLuku.
QString DxfVirheTeksti(TDxfVirhe v, bool ruotsi)
{
    switch (v) {
    case TDxfVirhe::Ei: return QString();
    case TDxfVirhe::Binaarinen:
        return ruotsi ? QStringLiteral("Binär DXF-fil läses inte, spara den som ASCII DXF.")
                      : QStringLiteral("Binääristä DXF-tiedostoa ei lueta, tallenna se ASCII DXF -muotoon.");
    case TDxfVirhe::LiianSuuri:
        return ruotsi ? QStringLiteral("Filen är för stor.") : QStringLiteral("Tiedosto on liian suuri.");
    case TDxfVirhe::LiianPitkaRivi:
        return ruotsi ? QStringLiteral("Raden är för lång.") : QStringLiteral("Rivi on liian pitkä.");
    case TDxfVirhe::Koodi:
        return ruotsi ? QStringLiteral("Raden är ingen gruppkod.") : QStringLiteral("Rivi ei ole ryhmäkoodi.");
    case TDxfVirhe::Arvo:
        return ruotsi ? QStringLiteral("Värdet är inget tal.") : QStringLiteral("Arvo ei ole luku.");
    case TDxfVirhe::Katkennut:
        return ruotsi ? QStringLiteral("Filen tar slut mitt i en grupp.")
                      : QStringLiteral("Tiedosto loppuu kesken ryhmän.");
    }
    return QString();
}

} // namespace vl
