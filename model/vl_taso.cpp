/*
 * Loads, keeps and saves one map layer. ReadKuviot picks a loader by the extension of Data.Tied: a
 * component stream, a BMP or JPEG picture, a shapefile, or a folder of tiles when there is no
 * extension. Figures gather in Kuviot, tiles in WMSKuva. Talleta turns header and visible figures
 * into bytes in memory, then replaces the .V3T file. m_vauriotied links the two directions: a
 * failed read leaves the path there, and the next write to that path first makes a ".bak" copy.
 * Messages and progress leave through the ITasoYlos hook and the message dialogs.
 */
#include "model/vl_taso.h"

#include "model/vl_asetukset.h"
#include "model/vl_kasvulohkot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_shapefile.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_tiilet.h"
#include "platform/vl_codec.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

// ---- Upward calls ---------------------------------------------------------------------------

namespace {
// The fallback object means TasoYlos() can be called before a window layer has been installed, and
// again after InstallTasoYlos(nullptr).
ITasoYlos g_oletusYlos;
ITasoYlos *g_ylos = nullptr;

// Returns the last extension in capitals with its dot, so "kuva.jpg" gives ".JPG" and "a.b.shp"
// gives ".SHP". A name without a dot gives an empty string, which ReadKuviot takes as the sign of
// a tile layer.
QString ylaPaate(const QString &tied)
{
    const QString nimi = vl::extractFileName(tied);
    const qsizetype k = nimi.lastIndexOf(QLatin1Char('.'));
    return k < 0 ? QString() : UpperCaseNordic(nimi.mid(k));
}

// Separators unified to '\\' and never doubled.
QString normaaliMuoto(QString s)
{
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // One pass is not enough: four backslashes become two in the first round and one in the
    // second.
    while (s.contains(QLatin1String("\\\\")))
        s.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return s;
}

// The same, compared without regard to case.
QString vertailuMuoto(const QString &s) { return normaaliMuoto(s).toLower(); }

QString liitaPolku(const QString &folder, const QString &name)
{
    // Without this an empty folder would put a separator in front of the name and turn a relative
    // name into a rooted one.
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

bool lueTiedosto(const QString &path, QByteArray &out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // readAll gives back whatever it managed to read, so a failure halfway shows only in error().
    // On false, out may hold part of the file.
    out = f.readAll();
    return f.error() == QFileDevice::NoError;
}

// A file read whole into memory of its own, which is written by the read at once (no zeroing).
struct TTiedostonTavut {
    // The deleter is std::free because the block is later released as a raw pointer and may be
    // freed that way in LueTasoTiedosto. At most one of data and varalla holds the content; a
    // non-empty varalla wins in bytes() and koko().
    std::unique_ptr<char, void (*)(void *)> data{nullptr, std::free};
    qsizetype size = 0;
    QByteArray varalla; // a file that grew while it was read
    const char *bytes() const { return varalla.isEmpty() ? data.get() : varalla.constData(); }
    qsizetype koko() const { return varalla.isEmpty() ? size : varalla.size(); }
};

bool lueTiedosto(const QString &path, TTiedostonTavut &out)
{
    QFile f(path);
    // Unbuffered, so the bytes go straight into the block and not through a buffer of QFile's
    // first.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 koko = f.size();
    // A size of zero may also mean that the size is not known beforehand, so the content is still
    // asked for with readAll.
    if (koko <= 0 || koko > qint64(PTRDIFF_MAX / 2)) {
        out.varalla = f.readAll();
        return f.error() == QFileDevice::NoError;
    }
    out.data.reset(static_cast<char *>(vl::VaraaKirjoitettava(size_t(koko))));
    if (!out.data)
        return false;
    qint64 luettu = 0;
    // One read may return fewer bytes than asked. Both the end of the file and an error stop the
    // loop; error() below tells them apart.
    while (luettu < koko) {
        const qint64 n = f.read(out.data.get() + luettu, koko - luettu);
        if (n <= 0)
            break;
        luettu += n;
    }
    if (f.error() != QFileDevice::NoError)
        return false;
    // The count really read, which is below koko if the file shrank in the meantime.
    out.size = qsizetype(luettu);
    if (luettu == koko && !f.atEnd()) { // it grew: the rest too
        const QByteArray loput = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return false;
        // The joined copy replaces the block. With data empty, ReadKuviot has no block to hand
        // over, and the vertices then get a block of their own.
        out.varalla = QByteArray(out.data.get(), out.size) + loput;
        out.data.reset();
    }
    return true;
}
} // namespace

ITasoYlos &TasoYlos() { return g_ylos ? *g_ylos : g_oletusYlos; }
// The pointer is kept but not owned: the object must stay alive until another one, or null, is
// installed.
void InstallTasoYlos(ITasoYlos *y) { g_ylos = y; }

// ---- File helpers ---------------------------------------------------------------------------

void VL_KirjoitusVirhe(const QString &tied, const QString &syy)
{
    const bool ruotsi = Kieli_Ruotsi;
    const QString teksti = ruotsi ? QStringLiteral("Filen %1 kunde inte skrivas.\n%2")
                                  : QStringLiteral("Tiedostoa %1 ei voitu kirjoittaa.\n%2");
    // Both texts go in with one arg call, so a "%2" that happens to be in the path is not taken
    // for a place to fill.
    MessageDlg(teksti.arg(tied, syy), ruotsi ? QStringLiteral("Fel") : QStringLiteral("Virhe"), mtError,
               mbOK, 0);
}

// Copies the file to the same name with ".bak" added. False means that the copy could not be made,
// and kirjoitaTiedosto then leaves the damaged file untouched.
bool VL_SailytaVaurioitunut(const QString &path)
{
    QByteArray alkup;
    if (!QFileInfo(path).isFile())
        return true; // nothing left to keep
    if (!lueTiedosto(path, alkup))
        return false;
    return vl::KirjoitaTiedosto(path + QStringLiteral(".bak"), alkup);
}

// Takes two seven-digit numbers, one after each of the first two underscores:
// "A_6672000_0385000.jpg" gives X 6672000 and Y 385000. X and Y are set only when both numbers are
// good.
bool TiiliNimiXY(const QString &nimi, long double &X, long double &Y)
{
    const qsizetype i = nimi.indexOf(QLatin1Char('_'));
    if (i <= 0)
        return false;
    const qsizetype j = nimi.indexOf(QLatin1Char('_'), i + 1);
    if (j <= 0)
        return false;
    auto luku = [](const QString &s, long double &v) {
        // A name that ends too early gives fewer than seven characters. A first number that is too
        // short takes the next underscore with it and fails in toLongLong.
        if (s.size() != 7)
            return false;
        bool ok = false;
        const qlonglong n = s.toLongLong(&ok);
        if (!ok)
            return false;
        v = static_cast<long double>(n);
        return true;
    };
    long double x = 0, y = 0;
    if (!luku(nimi.mid(i + 1, 7), x) || !luku(nimi.mid(j + 1, 7), y))
        return false;
    X = x;
    Y = y;
    return true;
}

// ---- Layer-file header ----------------------------------------------------------------------

void TTasoTiedostoData::WriteData(TStreamWriter &w) const
{
    // The payload has no field names, so this order must stay the same as in ReadData. The two
    // version numbers come from the constants and not from the fields: a saved file always carries
    // the versions of the running program.
    w.WriteInteger(Tasotiedosto_versio);
    w.WriteRawText(Nimi);
    w.WriteRawText(Tila);
    w.WriteRawText(Analyysi);
    w.WriteRawText(strVapaa);
    w.WriteInteger(Tyyppi);
    w.WriteInteger(Tasodata_versio);
    w.WriteInteger(Bitit);
    w.WriteFloat(Paivays);
    w.WriteFloat(exVapaa);
}

void TTasoTiedostoData::ReadData(TStreamReader &r)
{
    V3T_versio = r.ReadInteger();
    Nimi = r.ReadRawText();
    Tila = r.ReadRawText();
    Analyysi = r.ReadRawText();
    strVapaa = r.ReadRawText();
    Tyyppi = r.ReadInteger();
    Versio = r.ReadInteger();
    Bitit = r.ReadInteger();
    Paivays = r.ReadFloat();
    exVapaa = r.ReadFloat();
    // Bits stored with data version 0 are not used. The value has still been read, to keep the
    // stream in step.
    if (Versio == 0)
        Bitit = 0;
}

// ---- TTaso ----------------------------------------------------------------------------------

TTaso::TTaso() = default;

TTaso::~TTaso() { ClearPoints(); }

bool TTaso::YN_BMP() const { return Data.Tyyppi == Taso_Kuva && ylaPaate(Data.Tied) == QLatin1String(".BMP"); }
bool TTaso::YN_JPG() const { return Data.Tyyppi == Taso_Kuva && ylaPaate(Data.Tied) == QLatin1String(".JPG"); }

bool TTaso::YN_PKL() const
{
    return std::any_of(Kuviot.begin(), Kuviot.end(), [](const auto &k) { return k->CheckKuvioTyyppi_PKL(); });
}

bool TTaso::YN_PMK() const
{
    return std::any_of(Kuviot.begin(), Kuviot.end(), [](const auto &k) { return k->CheckKuvioTyyppi_PMK(); });
}

// The layer owns the figure. The returned pointer stays good while Kuviot grows, since the vector
// moves the owners and not the figures, but it dies with ClearPoints.
TKuvio *TTaso::AddKuvio(std::unique_ptr<TKuvio> k)
{
    Kuviot.push_back(std::move(k));
    return Kuviot.back().get();
}

void TTaso::ClearPoints()
{
    for (auto &k : Kuviot)
        k->ClearPoints();
    Kuviot.clear();
}

// The layer's record in the map, without its figures: those live in the file named by Data.Tied.
// The values are positional, so a change here needs the same change in ReadData.
void TTaso::WriteData(TStreamWriter &w) const
{
    w.WriteInteger(Tasotiedosto_versio);
    w.WriteRawText(Data.Nimi);
    w.WriteRawText(Data.Alias);
    w.WriteRawText(Data.Tied);
    w.WriteRawText(Data.Tila);
    w.WriteRawText(Data.Analyysi);
    w.WriteRawText(Data.strVapaa);
    w.WriteInteger(Data.Tyyppi);
    w.WriteInteger(Data.MinTex);
    w.WriteInteger(Data.MaxTex);
    w.WriteInteger(Data.MinKuv);
    w.WriteInteger(Data.MaxKuv);
    w.WriteInteger(Tasodata_versio);
    // The map record takes KarttaBitit, while the layer file gets TiedostoBitit; LueTasoTiedosto
    // depends on this difference for the lock of an administration layer.
    w.WriteInteger(Data.KarttaBitit());
    w.WriteFloat(Data.Paivays);
    w.WriteFloat(Data.exVapaa);
    w.WriteShortStringList(Data.Kartat);
    w.WriteShortStringList(Data.Kuviotyypit);
    w.WriteFloat(Data.MinXYZ.X);
    w.WriteFloat(Data.MinXYZ.Y);
    w.WriteFloat(Data.MinXYZ.Z);
    w.WriteFloat(Data.MaxXYZ.X);
    w.WriteFloat(Data.MaxXYZ.Y);
    w.WriteFloat(Data.MaxXYZ.Z);
    w.WriteBoolean(Data.LINKKI);
    // The status of a tile layer is not kept: it is written as 0 whatever it is now.
    w.WriteInteger(YN_WMS() ? 0 : Status);
    w.WriteInteger(Status2);
}

void TTaso::ReadData(TStreamReader &r)
{
    // Read into a local copy first. If a value is missing or of the wrong type, the reader throws
    // and Data and Status keep their old values.
    TTasoData d;
    d.V3T_versio = r.ReadInteger();
    // A newer version only raises the flag; reading goes on, and the values must still come in the
    // known order.
    if (d.V3T_versio > Tasotiedosto_versio)
        YN_uudempi_taso = true;
    d.Nimi = r.ReadRawText();
    d.Alias = r.ReadRawText();
    d.Tied = r.ReadRawText();
    d.Tila = r.ReadRawText();
    d.Analyysi = r.ReadRawText();
    d.strVapaa = r.ReadRawText();
    d.Tyyppi = r.ReadInteger();
    d.MinTex = r.ReadInteger();
    d.MaxTex = r.ReadInteger();
    d.MinKuv = r.ReadInteger();
    d.MaxKuv = r.ReadInteger();
    d.Versio = r.ReadInteger();
    d.Bitit = r.ReadInteger();
    if (d.Versio == 0)
        d.Bitit = 0;
    // Must come after the version test, so that the flags are split from the cleared bits when the
    // version is 0.
    d.JaaBitit();
    d.Paivays = r.ReadFloat();
    d.exVapaa = r.ReadFloat();
    d.Kartat = r.ReadShortStringList();
    d.Kuviotyypit = r.ReadShortStringList();
    d.MinXYZ.X = r.ReadFloat();
    d.MinXYZ.Y = r.ReadFloat();
    d.MinXYZ.Z = r.ReadFloat();
    d.MaxXYZ.X = r.ReadFloat();
    d.MaxXYZ.Y = r.ReadFloat();
    d.MaxXYZ.Z = r.ReadFloat();
    d.LINKKI = r.ReadBoolean();
    const int32_t status = r.ReadInteger();
    r.ReadInteger(); // the edit mark is never restored
    Data = std::move(d);
    Status = status;
    Status2 = 0;
}

// ---- Loading --------------------------------------------------------------------------------

QString TTaso::PaikallinenTied() const
{
    // Without a g_State the stored name is used as it is.
    const QString tied = g_State ? g_State->Tee_V3T_Tied(Data.Tied) : Data.Tied;
    return vl::localPath(tied);
}

QString TTaso::TiiliHakemisto() const
{
    if (!YN_WMS())
        return QString();
    return Tiilikansio(Data.Tyyppi, Data.Tied);
}

void TTaso::ReadKuviot(bool uusi_taso)
{
    // Old tiles go at every call, whatever the extension, so a reload that fails or is cancelled
    // leaves none behind.
    WMSKuva.clear();
    const QString paate = ylaPaate(Data.Tied);
    if (paate == QLatin1String(".V3T")) {
        const QString path = PaikallinenTied();
        const QFileInfo fi(path);
        // exists() follows links, so a link to a missing file looks absent. The second test sends
        // it to the unreadable branch instead of passing it as a layer not saved yet.
        if (!fi.exists() && !fi.isSymLink())
            return; // a layer not saved yet
        // When false, the figures read below are added after those already in the layer.
        if (uusi_taso)
            ClearPoints();
        TTiedostonTavut bytes;
        // A folder or other non-file by the name cannot be read: told like an unreadable file.
        if (!fi.isFile() || !lueTiedosto(path, bytes)) {
            // An unreadable file is treated as damaged: it is kept before any write replaces it.
            m_vauriotied = path;
            AskStreamFailureQuestion();
            return;
        }
        m_vauriotied.clear();
        // The address and size must be taken before release(), after which bytes() would give
        // null. From then on LueTasoTiedosto is responsible for the block. When the content is in
        // varalla, oma is null and bytes keeps it alive over the call.
        const char *alku = bytes.bytes();
        const qsizetype koko = bytes.koko();
        char *oma = bytes.data ? bytes.data.release() : nullptr;
        if (!LueTasoTiedosto(alku, koko, oma))
            m_vauriotied = path;
    } else if (paate == QLatin1String(".BMP")) {
        lueKuva(false);
    } else if (paate == QLatin1String(".JPG")) {
        lueKuva(true);
    } else if (paate == QLatin1String(".SHP")) {
        const QString path = PaikallinenTied();
        if (!QFileInfo(path).isFile())
            return;
        // Cuts the four characters of ".SHP" and keeps the folder and the name.
        QString dbfPath = path.left(path.size() - 4) + QStringLiteral(".DBF");
        if (!QFileInfo(dbfPath).isFile())
            dbfPath = vl::localPath(dbfPath); // a lower-case ".dbf" beside it
        QByteArray shp, dbf;
        if (!lueTiedosto(path, shp))
            return;
        // The attribute table is optional: without it the figures are still made, only with no
        // ShapeData.
        const bool dbfOlemassa = QFileInfo(dbfPath).isFile() && lueTiedosto(dbfPath, dbf);
        LueShape(shp, dbf, dbfOlemassa);
    } else if (paate.isEmpty()) {
        if (YN_WMS())
            lueTiilet();
    }
}

// Reads the header object and then figures until the data end. A non-null oma is the malloc block
// that bytes points to, and this function takes it over, so the caller must not free it. After an
// error the figures read so far stay in Kuviot, and false tells the caller to mark the file as
// damaged.
bool TTaso::LueTasoTiedosto(const char *bytes, qsizetype size, char *oma)
{
    // A file of zero bytes is an empty layer and not a damaged one, so no question is asked. The
    // block has not been handed on yet and is freed here.
    if (size <= 0) {
        std::free(oma);
        return true;
    }
    TStreamReader r(bytes, size);
    // The vertices of the layer go into one block: the file's own memory when it is the
    // reader's (written over what has been read), else a block of the file's size and a
    // sixteenth (a vertex takes 34 bytes there and at least 33 in a file of extended values);
    // the rest is given back.
    struct Lohko {
        // The extra sixteenth covers the worst case: 100 vertices in 3300 bytes of file need 3400
        // bytes, and the block gets 3300 + 206 = 3506.
        Lohko(TTaso &t, char *oma, size_t koko, const TStreamReader &r)
            : taso(t), taytto(oma ? TPisteLohkoTaytto(oma, koko, r) : TPisteLohkoTaytto(koko + koko / 16))
        {
        }
        TTaso &taso;
        TPisteLohkoTaytto taytto;
        // Being a destructor, this runs on the normal return and on both error returns, so the
        // figures kept from a half-read file are handled too. lohko is declared after r and is
        // therefore destroyed before the reader that the fill was given.
        ~Lohko()
        {
            taytto.Valmis([this] {
                for (const auto &k : taso.Kuviot)
                    for (const auto &osa : k->Parts()) {
                        if (TAreaData *a = osa->AsAreaData())
                            taytto.Siirretty(a->PointList);
                        else if (TPolyLineData *v = osa->AsPolyLineData())
                            taytto.Siirretty(v->PointList);
                    }
            });
        }
    } lohko(*this, oma, size_t(size), r);
    // The figures' own memory, in a read of a file of its own: about half a byte for each byte
    // of a file of area figures.
    if (oma)
        vl::ValmisteleKeko(size_t(size) / 2);
    try {
        TTasoTiedostoData h;
        r.ReadRootObject(h);
        // Taken before the header's bits replace the map's, because JaaBitit below sets the flags
        // anew.
        const bool kartanLukko = Data.Lukko;
        Data.V3T_versio = h.V3T_versio;
        Data.Tyyppi = h.Tyyppi;
        // The name from the map wins; the file's name is used only when the map gave none. The
        // other header fields always replace the map's.
        if (Data.Nimi.isEmpty())
            Data.Nimi = h.Nimi;
        Data.Tila = h.Tila;
        Data.Analyysi = h.Analyysi;
        Data.strVapaa = h.strVapaa;
        Data.Versio = h.Versio;
        Data.Bitit = h.Bitit;
        Data.Paivays = h.Paivays;
        Data.exVapaa = h.exVapaa;
        Data.JaaBitit();
        // The layer file of an administration layer carries no lock bit: the map record keeps it.
        if (Data.HKL && kartanLukko) {
            // The flag and its bit are set together, so that a later JaaBitit gives the same
            // answer.
            Data.Lukko = true;
            Data.Bitit |= Bitti_Lukko;
        }
        // The file has no count of figures: the end of the data is the end of the list. A figure
        // joins the layer only after it has been read whole.
        while (!r.AtEnd()) {
            auto k = std::make_unique<TKuvio>();
            r.ReadRootObject(*k);
            Kuviot.push_back(std::move(k));
        }
    } catch (const EStreamError &e) {
        // With StoppedAfterQuestion the payload guard has already asked, and the user would get
        // the same question twice.
        if (e.Kind() != TStreamErrorKind::StoppedAfterQuestion)
            AskStreamFailureQuestion();
        return false;
    } catch (const std::exception &) {
        // Other failures, such as running out of memory, end the same way as a damaged stream.
        AskStreamFailureQuestion();
        return false;
    }
    return true;
}

void TTaso::ProgressUpdate(vl::TJpegProgressStage Stage, int PercentDone, bool jpeg)
{
    // The ending stage only takes the progress display away; its percentage is not shown.
    if (Stage == vl::TJpegProgressStage::psEnding) {
        TasoYlos().EdistyminenPois();
        return;
    }
    QString alku;
    if (Kieli_Ruotsi)
        alku = jpeg ? QStringLiteral("Öppnar en JPEG bild  ( ") : QStringLiteral("Öppnar en BMP bild  ( ");
    else
        alku = jpeg ? QStringLiteral("Avataan JPEG kuva  ( ") : QStringLiteral("Avataan BMP kuva  ( ");
    // Gives for example "Avataan JPEG kuva  ( 45% )".
    TasoYlos().Edistyminen(alku + QStringLiteral("%1%").arg(PercentDone) + QStringLiteral(" )"), PercentDone);
}

void TTaso::lueKuva(bool jpeg)
{
    const QString path = PaikallinenTied();
    // Both picture objects are made before the file is looked for, so after this call neither
    // pointer is null even when there is no picture.
    BitMap = std::make_unique<QImage>();
    JPGMap = std::make_unique<vl::TJpegPicture>();
    JPGMap->SetOnProgress([this](vl::TJpegProgressStage s, int p) { ProgressUpdate(s, p, true); });
    if (!QFileInfo(path).isFile())
        return;
    if (!jpeg) {
        ProgressUpdate(vl::TJpegProgressStage::psStarting, 0, false);
        BitMap->load(path, "BMP");
        ProgressUpdate(vl::TJpegProgressStage::psEnding, 100, false);
        return;
    }
    // The stored options first: loading checks that the picture decodes with them.
    JPGMap->SetOptions(vl::TJpegOptions::FromPacked(Data.MinTex));
    if (!JPGMap->LoadFromFile(path) && !Kieli_Muu)
        KarttaIkkuna().ShowMessage((Kieli_Ruotsi ? QStringLiteral("JPEG bilden kan inte öppnas:\r")
                                                 : QStringLiteral("JPEG kuvaa ei voi avata:\r"))
                                   + path);
}

void TTaso::lueTiilet()
{
    const QString pohja = Tiilijuuri(Data.Tyyppi);
    QString kansio = Tiilikansio(Data.Tyyppi, Data.Tied);
    if (!pohja.isEmpty() && !kansio.isEmpty() && Tiilikansion_nimi(Data.Tied).isEmpty()) {
        // A full path under the tile root is stored from now on as the folder's name there.
        const QFileInfo fi(kansio);
        // Canonical paths are compared, so a link or a ".." in either path does not hide the
        // match. With the root "/k/tiilet", the folder "/k/tiilet/alue1" is stored as "alue1".
        if (QFileInfo(fi.path()).canonicalFilePath() == QFileInfo(pohja).canonicalFilePath())
            Data.Tied = fi.fileName();
    }
    if (kansio.isEmpty() || !QFileInfo(kansio).isDir())
        return;
    struct TTyo {
        QString nimi;
        long double X = 0, Y = 0;
    };
    std::vector<TTyo> tyot;
    for (const QString &nimi : vl::listFiles(kansio)) {
        TTyo t{nimi};
        if (TiiliNimiXY(nimi, t.X, t.Y)) // not a tile otherwise (the folder's marker among them)
            tyot.push_back(std::move(t));
    }
    if (tyot.empty())
        return;
    // Decoded on worker threads; the window keeps handling its events and may cancel.
    const vl::TJpegOptions valinnat = vl::TJpegOptions::FromPacked(Data.MinTex);
    std::atomic<int> valmiit{0};
    // Runs on worker threads and touches the layer in no way: it reads the shared locals, counts
    // in the atomic and returns a new object. The locals are captured by reference, so this
    // function must not return before the work has finished.
    const auto lue = [&](const TTyo &t) -> std::shared_ptr<TWMSkuva> {
        auto k = std::make_shared<TWMSkuva>();
        k->Tied = t.nimi;
        k->XYZ.X = t.X;
        k->XYZ.Y = t.Y;
        k->JPGMap.SetOptions(valinnat);
        const bool ok = k->JPGMap.LoadFromFile(QDir(kansio).filePath(t.nimi));
        if (ok)
            (void)k->JPGMap.Image(); // decoded here, not in the first paint
        // Counted for failed tiles too, otherwise the percentage would stop short of 100.
        ++valmiit;
        return ok ? k : nullptr;
    };
    QFuture<std::shared_ptr<TWMSkuva>> tulos = QtConcurrent::mapped(tyot, lue);
    ProgressUpdate(vl::TJpegProgressStage::psStarting, 0, true);
    int naytetty = -1;
    while (!tulos.isFinished()) {
        // Multiplied in 64 bits and rounded down: 3 of 8 tiles gives 37.
        const int pct = int(int64_t(valmiit.load()) * 100 / int64_t(tyot.size()));
        // Only a changed percentage is sent on. The start value -1 makes sure that the first one,
        // even 0, is shown.
        if (pct != naytetty)
            ProgressUpdate(vl::TJpegProgressStage::psRunning, naytetty = pct, true);
        // Cancelling does not leave the loop: it still waits until isFinished, since running
        // workers use the locals.
        if (TasoYlos().EdistyminenPeruttu())
            tulos.cancel();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is waiting; the pause keeps the loop from
        // taking a whole processor core.
        QThread::msleep(5);
    }
    ProgressUpdate(vl::TJpegProgressStage::psEnding, 100, true);
    // A cancelled load takes no tiles at all, not even the ones already decoded.
    if (tulos.isCanceled())
        return;
    // Results come in the order of tyot, and a null marks a tile that could not be loaded. The
    // decoded picture is moved into an object that the layer owns alone.
    for (const auto &k : tulos.results())
        if (k) {
            auto oma = std::make_unique<TWMSkuva>();
            oma->Tied = k->Tied;
            oma->XYZ = k->XYZ;
            oma->JPGMap = std::move(k->JPGMap);
            WMSKuva.push_back(std::move(oma));
        }
}

void TTaso::PoistaTiiliMerkki() const
{
    if (!YN_WMS())
        return;
    const QString kansio = TiiliHakemisto();
    if (kansio.isEmpty())
        return;
    const QFileInfo merkki(QDir(kansio).filePath(Poistamerkki));
    // Only the marker itself: a file of exactly that name (a link is removed as a link).
    if (merkki.fileName() == Poistamerkki && (merkki.isSymLink() || merkki.isFile()))
        QFile::remove(merkki.filePath());
}

// ---- Shapefile reader -----------------------------------------------------------------------

void TTaso::LueShape(const QByteArray &shp, const QByteArray &dbf, bool dbfOlemassa)
{
    // Emptied first, so no columns of an earlier table remain when the new one is missing or
    // unusable.
    Shape.Data.clear();
    TDbfLukija d(dbf);
    bool dbfOk = dbfOlemassa && d.Kelvollinen();
    if (dbfOk) {
        for (const TDbfKentta &k : d.Kentat) {
            // The name's first 10 bytes in a field of 11 blanks; zero bytes stay blank.
            QString nimi(11, QLatin1Char(' '));
            // The name "NIMI" becomes "NIMI" and seven blanks. The loop does not stop at a zero
            // byte, and the eleventh place always stays blank.
            for (int c = 0; c < 10; ++c)
                if (k.Nimi[c] != 0)
                    nimi[c] = vl::fromCp1252(k.Nimi.constData() + c, 1).at(0);
            TDBF_table f;
            f.nimi = nimi;
            f.tyyppi = k.Tyyppi;
            f.koko = k.Koko;
            f.desim = k.Desim;
            Shape.Data.push_back(f);
        }
    }

    // The old figures go before the new file is checked: a file that is not a valid shapefile
    // leaves the layer empty.
    ClearPoints();
    TShapeLukija s(shp);
    if (!s.Kelvollinen())
        return;
    Shape.ShapeType = s.Otsikko().ShapeType;
    auto uusi = [](const char *tyyppi, const char *tunnus) {
        auto k = std::make_unique<TKuvio>();
        k->ID = 1;
        k->KuvioTyyppi = QString::fromLatin1(tyyppi);
        k->KuvioTunnus = QString::fromLatin1(tunnus);
        return k;
    };
    auto piste = [](const TShapePiste &p) {
        XYZ_Type x;
        x.X = p.X;
        x.Y = p.Y;
        return x;
    };
    TShapeTietue r;
    QList<QByteArray> arvot;
    while (s.Seuraava(r)) {
        TKuvio *viimeinen = nullptr;
        if (r.Geometria && r.ShapeType == Shape_Point) {
            auto k = uusi("PISTE", "Piste");
            auto *p = k->AddNew<TPointData>();
            p->Param.Color = TColor(Asetus_Oletus_Vari);
            p->Param.XYZ = piste(r.Pisteet.front());
            p->type_set(Asetus_Oletus_Pistetyyppi);
            viimeinen = AddKuvio(std::move(k));
        } else if (r.Geometria && r.ShapeType == Shape_PolyLine) {
            auto k = uusi("VIIVA", "Viiva");
            auto *v = k->AddNew<TPolyLineData>();
            v->Param.Color = TColor(Asetus_Oletus_Vari);
            v->type_set(Asetus_Oletus_Viivatyyppi);
            v->PointList.reserve(r.Pisteet.size());
            for (const TShapePiste &p : r.Pisteet)
                v->PointList.push_back(piste(p));
            viimeinen = AddKuvio(std::move(k));
        } else if (r.Geometria && r.ShapeType == Shape_Polygon) {
            // Each ring becomes an area figure of its own, an inner ring too. The points of ring i
            // are a..b-1: with a = 5 and b = 9 the figure gets four points.
            for (size_t i = 0; i < r.Osat.size(); ++i) {
                size_t a = 0, b = 0;
                if (!r.OsanRaja(i, a, b))
                    continue; // a ring without points of its own
                auto k = uusi("ALUE", "Alue");
                auto *ad = k->AddNew<TAreaData>();
                ad->type_set(Asetus_Oletus_Rasteri);
                ad->Param.Color = TColor(Asetus_Oletus_Vari);
                ad->PointList.reserve(b - a);
                for (size_t j = a; j < b; ++j)
                    ad->PointList.push_back(piste(r.Pisteet[j]));
                viimeinen = AddKuvio(std::move(k));
            }
        }
        // One attribute record per main-file record, to the figure it made last.
        uint8_t poisto = 0;
        // The table is stepped forward also for a record that made no figure, otherwise later
        // figures would get the attributes of the wrong record. Of a polygon with three rings only
        // the third figure gets them. When the table ends early, the remaining figures go without.
        if (dbfOk && !d.Seuraava(poisto, arvot))
            dbfOk = false;
        if (dbfOk && viimeinen)
            for (const QByteArray &a : arvot)
                viimeinen->ShapeData << vl::fromCp1252(a);
    }
}

// ---- Writing --------------------------------------------------------------------------------

QByteArray TTaso::TasoTiedostoBytes() const
{
    TTasoTiedostoData h;
    h.Nimi = Data.Nimi;
    h.Tila = Data.Tila;
    h.Analyysi = Data.Analyysi;
    h.strVapaa = Data.strVapaa;
    h.Tyyppi = Data.Tyyppi;
    h.Versio = Tasodata_versio;
    h.Bitit = Data.TiedostoBitit();
    h.Paivays = Data.Paivays;
    h.exVapaa = Data.exVapaa;
    TStreamWriter w;
    w.WriteRootObject(h);
    // Hidden figures are left out of the file, so they are gone after the next load.
    for (const auto &k : Kuviot)
        if (!k->GetHide())
            w.WriteRootObject(*k);
    return w.TakeData();
}

bool TTaso::kirjoitaTiedosto(const QString &path, const QByteArray &bytes)
{
    // The damaged file is copied before it is replaced. If the copy fails the write is given up,
    // since it would destroy the only content left. A write to some other path needs no copy.
    if (Vaurioitunut() && QFileInfo(path).absoluteFilePath() == QFileInfo(m_vauriotied).absoluteFilePath()) {
        if (!VL_SailytaVaurioitunut(path)) {
            VL_KirjoitusVirhe(path + QStringLiteral(".bak"), QString());
            return false;
        }
    }
    QString syy;
    if (!vl::KirjoitaTiedosto(path, bytes, &syy)) {
        VL_KirjoitusVirhe(path, syy);
        return false;
    }
    // The path now holds a good file. If the mark stayed, the next save would copy this good file
    // over the kept damaged one.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(m_vauriotied).absoluteFilePath())
        m_vauriotied.clear();
    return true;
}

bool TTaso::Talleta()
{
    // Layers of other kinds have nothing to write here, and that counts as success.
    if (ylaPaate(Data.Tied) != QLatin1String(".V3T"))
        return true;
    Data.Bitit = Data.TiedostoBitit();
    const QString path = PaikallinenTied();
    QByteArray bytes;
    try {
        // All bytes are made before the file is touched, so an exception while a figure is written
        // leaves the old file as it was.
        bytes = TasoTiedostoBytes();
    } catch (const std::exception &e) {
        VL_KirjoitusVirhe(path, QString::fromUtf8(e.what()));
        return false;
    }
    if (!kirjoitaTiedosto(path, bytes))
        return false;
    // Parcel lines of the written layer for the field-subsidy program.
    if (YN_PL()) {
        for (const auto &k : Kuviot)
            if (!k->GetHide())
                k->Draw_BMP_PL();
    } else if (YN_KL()) {
        // The visible figures that pass the PKL check are drawn first; the second loop then goes
        // through every visible figure, those included.
        for (const auto &k : Kuviot)
            if (!k->GetHide() && k->CheckKuvioTyyppi_PKL())
                k->Draw_BMP_KL(Data.Tyyppi);
        for (const auto &k : Kuviot)
            if (!k->GetHide())
                k->Draw_BMP_KL(Data.Tyyppi);
    }
    // Reached only after a successful write, so a failed save keeps the marks and CanClose still
    // says no.
    merkitseTallennetuksi();
    return true;
}

void TTaso::merkitseTallennetuksi()
{
    Muutos = false;
    // Hidden figures were not written and keep their mark; CanClose passes over them as well.
    for (const auto &k : Kuviot)
        if (!k->GetHide())
            k->Muutos = false;
}

bool TTaso::OmaTiedosto() const { return Data.Tyyppi == Taso_SHP || ylaPaate(Data.Tied) == QLatin1String(".V3T"); }

// The leading "::" is needed: inside the class the member's name hides the free function.
void TTaso::PKL_to_KL(TCanvas *C) { ::PKL_to_KL(*this, C); }
void TTaso::PMK_to_MK(TCanvas *C) { ::PMK_to_MK(*this, C); }

bool TTaso::Talleta_shape_file()
{
    QString tied, syy;
    if (!TasoYlos().Talleta_shape_file(*this, Shape.ShapeType, tied, syy)) {
        // Nothing was written (no writer, or it failed): the edits stay marked as unsaved.
        VL_KirjoitusVirhe(tied.isEmpty() ? PaikallinenTied() : tied, syy);
        return false;
    }
    // For a layer of another type the shapefile is an extra copy. Its own file is still unsaved,
    // so its marks stay.
    if (Data.Tyyppi == Taso_SHP)
        merkitseTallennetuksi();
    return true;
}

// ---- State queries --------------------------------------------------------------------------

bool TTaso::CanClose() const
{
    // A picture layer's own mark does not stop closing, but an edited visible figure on it does.
    if (Muutos && Data.Tyyppi != Taso_Kuva)
        return false;
    for (const auto &k : Kuviot)
        if (!k->GetHide() && k->GetMuutos())
            return false;
    return true;
}

void TTaso::SetMuutos()
{
    // The list of layers is marked too, so the map knows of the change.
    Muutos = true;
    if (g_Tasot)
        g_Tasot->SetMuutos(true);
}

void TTaso::Close_Taso()
{
    // Frees the memory of the picture. Both pointers are null afterwards until lueKuva makes new
    // objects.
    if (Data.Tyyppi == Taso_Kuva) {
        BitMap.reset();
        JPGMap.reset();
    }
}

bool TTaso::GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max)
{
    if (!Naytetty())
        return false;
    // Start values turned inside out, so the first figure replaces them. If no figure counts, they
    // are left in Min and Max and the result is false; for a layer not shown the parameters are
    // not touched.
    Min.X = Min.Y = Min.Z = 1e31L;
    Max.X = Max.Y = Max.Z = -1e31L;
    bool otettu = false;
    for (const auto &k : Kuviot) {
        if (k->GetHide())
            continue;
        // The figure's limits are cleared and worked out again from its parts; without the reset,
        // points since moved or deleted would still stretch them.
        k->Reset_MinMaxXYZ();
        for (const auto &p : k->Parts())
            p->GetMinMaxXYZ();
        XYZ_Type mn, mx;
        k->GetMinMaxXYZ(mn, mx);
        if (mn.X > mx.X || mn.Y > mx.Y)
            continue; // a figure without points
        Min.X = std::min(Min.X, mn.X);
        Min.Y = std::min(Min.Y, mn.Y);
        Min.Z = std::min(Min.Z, mn.Z);
        Max.X = std::max(Max.X, mx.X);
        Max.Y = std::max(Max.Y, mx.Y);
        Max.Z = std::max(Max.Z, mx.Z);
        otettu = true;
    }
    return otettu;
}

void TTaso::Get_anal_pisteet(QStringList &L)
{
    L << QStringLiteral("TASO") << Data.Analyysi;
    const QDate alku(1899, 12, 30);
    const long double p = Data.Paivays;
    // The date is a count of days from 30.12.1899 with the time as a fraction: 45292.75 gives
    // "1.1.2024". A value that is not finite, or is 3 million days or more away, gives the start
    // date instead of an overflow in the conversion.
    const QDate pv = std::isfinite(double(p)) && std::fabs(double(p)) < 3e6 ? alku.addDays(qint64(std::floor(p))) : alku;
    L << pv.toString(QStringLiteral("d.M.yyyy"));
    for (const auto &k : Kuviot)
        k->Get_anal_pisteet(L);
}

bool TTaso::PL_yhdista_pisteet()
{
    for (const auto &k : Kuviot)
        k->yhdista_PL_pisteet();
    return true;
}

void RegisterTasoClasses()
{
    // Must be called before streams are read: the reader makes child objects by class name from
    // the registry, and a name that is missing there cannot be created.
    RegisterKuvioClasses();
    RegisterPTLAClasses();
    RegisterStreamClass(QStringLiteral("TTasoTiedostoData"), [] { return std::make_unique<TTasoTiedostoData>(); });
    RegisterStreamClass(QStringLiteral("TTaso"), [] { return std::make_unique<TTaso>(); });
}
