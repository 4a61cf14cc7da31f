/*
 * Finds tile folders below the maps folder, puts a marker file in them or deletes them, and works
 * out tile areas and request texts from metres. The folder functions take their root from
 * Tiilijuuri, which reads g_State at each call, and an empty text from it or from
 * Tiilikansion_nimi means there is no usable folder. Deleting does not use the name check but
 * compares resolved paths. The area functions keep no state and round to whole metres before
 * dividing by 1000.
 */
#include "model/vl_tiilet.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

QString Tiilijuuri(int32_t tyyppi) { return g_State ? Tiilijuuri(tyyppi, g_State->Kartta_DIR) : QString(); }

QString Tiilijuuri(int32_t tyyppi, const QString &karttaDir)
{
    if (karttaDir.isEmpty() || vl::isUnsetFolder(karttaDir))
        return QString();
    if (tyyppi != Taso_WMS && tyyppi != Taso_WMS2)
        return QString();
    const QString juuri = vl::localPath(karttaDir);
    const QString nimi = tyyppi == Taso_WMS ? QStringLiteral("WMS") : QStringLiteral("WMS2");
    // An existing folder of another letter case is found by the path rule.
    return vl::localPath(nimi, juuri);
}

QString Tiilikansion_nimi(const QString &teksti)
{
    QString nimi = teksti;
    // One trailing separator is dropped before the checks, so "2021/" gives "2021", while "2021//"
    // still holds a separator and is refused.
    if (nimi.endsWith(u'\\') || nimi.endsWith(u'/'))
        nimi.chop(1);
    if (nimi.isEmpty() || nimi == u"." || nimi.contains(QStringLiteral("..")) || nimi.contains(u':') ||
        nimi.contains(u'\\') || nimi.contains(u'/'))
        return QString();
    for (QChar c : nimi)
        if (c.unicode() < 0x20)
            return QString();
    return nimi;
}

QString Tiilikansio(int32_t tyyppi, const QString &tied)
{
    if (tied.isEmpty())
        return QString();
    const QString juuri = Tiilijuuri(tyyppi);
    const QString nimi = Tiilikansion_nimi(tied);
    // The name under the root is tried first; a full path fails the name check because of its
    // separators and so reaches the last line.
    if (!juuri.isEmpty() && !nimi.isEmpty()) {
        const QString polku = vl::localPath(nimi, juuri);
        if (QFileInfo(polku).isDir())
            return polku;
    }
    return vl::isFullPath(tied) ? vl::localPath(tied) : QString();
}

bool Tee_Tiilimerkki(int32_t tyyppi, const QString &vastaus)
{
    const QString juuri = Tiilijuuri(tyyppi);
    const QString nimi = Tiilikansion_nimi(vastaus);
    if (juuri.isEmpty() || nimi.isEmpty())
        return false;
    const QString kansio = vl::localPath(nimi, juuri);
    const QFileInfo fi(kansio);
    // A link is refused even when it leads to a folder, so the marker cannot land outside the tile
    // root through it.
    if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        return false;
    if (!fi.exists() && !QDir().mkpath(kansio))
        return false;
    return vl::KirjoitaTiedosto(QDir(kansio).filePath(Poistamerkki), QByteArray());
}

namespace {

// Removes the folder's entries without following links, then the folder.
bool poistaPuu(const QString &kansio)
{
    bool ok = true;
    const QDir d(kansio);
    const QFileInfoList sisalto =
        d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : sisalto) {
        // The link test must come first: isDir is also true for a link to a folder, and recursing
        // into it would empty the target.
        if (f.isSymLink() || !f.isDir())
            ok = QFile::remove(f.absoluteFilePath()) && ok;
        else
            ok = poistaPuu(f.absoluteFilePath()) && ok;
    }
    return QDir().rmdir(kansio) && ok;
}

} // namespace

bool Poista_Tiilikansio(int32_t tyyppi, const QString &kansio)
{
    const QString juuri = Tiilijuuri(tyyppi);
    if (juuri.isEmpty() || kansio.isEmpty())
        return false;
    const QFileInfo fi(kansio);
    // The folder itself must be a real folder, not a link to one.
    if (fi.isSymLink() || !fi.isDir())
        return false;
    const QString oikea = fi.canonicalFilePath();
    const QString juuriOikea = QFileInfo(juuri).canonicalFilePath();
    if (oikea.isEmpty() || juuriOikea.isEmpty())
        return false;
    const QFileInfo oi(oikea);
    // With links and ".." resolved, the parent must be the root itself: root/2021 passes,
    // root/2021/x does not. The resolved path tested here is also the one deleted.
    if (QFileInfo(oi.path()).canonicalFilePath() != juuriOikea || !oi.fileName().startsWith(u'2'))
        return false;
    return poistaPuu(oikea);
}

int64_t Tiilimaara(long double W, long double H)
{
    const auto r = [](long double v) { return int64_t(vl::RoundHalfEven(v)); };
    // A full thousand starts a further tile: 999 m gives 1, 1000 m gives 2, and 2500 by 1200 m
    // gives 3 * 2 = 6.
    return (r(W) / 1000 + 1) * (r(H) / 1000 + 1);
}

TTiilialue Laske_Tiilialue(long double w, long double h, long double minN, long double minE, bool reuna)
{
    const int64_t rw = int64_t(vl::RoundHalfEven(w));
    const int64_t rh = int64_t(vl::RoundHalfEven(h));
    // The padding is what is missing to the next full kilometre, and half of it moves the corner
    // outwards. For w = 2500 and h = 1200 it is 500 and 800, so Y drops by 250 and X by 400, while
    // W becomes 2999 and H 1999. An exact 3000 pads by a whole 1000.
    const long double pad_e = 1000 - rw % 1000;
    const long double pad_n = 1000 - rh % 1000;
    TTiilialue a;
    a.Maara = (rw / 1000 + 1) * (rh / 1000 + 1);
    a.X = minN - pad_n / 2 - (reuna ? 100 : 0);
    a.Y = minE - pad_e / 2 - (reuna ? 100 : 0);
    a.W = (rw / 1000) * 1000 + 999;
    a.H = (rh / 1000) * 1000 + 999;
    return a;
}

bool LueLuku(const QString &teksti, long double &arvo)
{
    QString t = teksti.trimmed();
    t.replace(u',', u'.');
    long double v = 0;
    // arvo is written only after all tests pass, so a failed read leaves the caller's value alone.
    if (t.isEmpty() || !vl::parseFloat(t, v) || !std::isfinite(v))
        return false;
    arvo = v;
    return true;
}

bool Tiilipyynto(const QString &Y, const QString &X, const QString &W, const QString &H, QString &pyynto,
                 int64_t &maara)
{
    long double y = 0, x = 0, w = 0, h = 0;
    if (!LueLuku(Y, y) || !LueLuku(X, x) || !LueLuku(W, w) || !LueLuku(H, h))
        return false;
    // Far beyond any map: the whole numbers must fit.
    for (long double v : {y, x, w, h, y + w, x + h})
        if (std::fabs(v) > 1e15L)
            return false;
    const auto kok = [](long double v) { return vl::formatFixed(v, 0); };
    // Easting 400000, northing 6700000, width 1000 and height 2000 give
    // "400000,6700000,401000,6702000".
    pyynto = kok(y) + u',' + kok(x) + u',' + kok(y + w) + u',' + kok(x + h);
    maara = Tiilimaara(w, h);
    return true;
}
