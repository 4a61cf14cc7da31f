/*
 * Locates srperuslohkot.dat in the current Tila_DIR and splits its Windows-1252 text into rows of
 * semicolon-separated fields.
 */
#include "link/vl_srperuslohkot.h"

#include "model/vl_state.h"
#include "platform/vl_codec.h"
#include "platform/vl_paths.h"

#include <QFile>
#include <QFileInfo>

QList<TSRPeruslohkoRivi> Jasenna_SRPeruslohkot(const QByteArray &tavut)
{
    QList<TSRPeruslohkoRivi> rivit;
    const QString teksti = vl::fromCp1252(tavut);
    QStringList rivitTeksti = teksti.split(QLatin1Char('\n'));
    if (!rivitTeksti.isEmpty() && rivitTeksti.back().isEmpty())
        rivitTeksti.pop_back();
    // The first five lines are skipped; a shorter file gives no rows.
    for (qsizetype i = 5; i < rivitTeksti.size(); ++i) {
        QString r = rivitTeksti[i];
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
        TSRPeruslohkoRivi rivi;
        rivi.Kentat = r.split(QLatin1Char(';'));
        // "12;A;" splits into "12", "A" and "", leaving two fields. A line without a semicolon
        // still gives a row, with no fields.
        rivi.Kentat.pop_back(); // the text after the last ';' ends no field
        rivit.push_back(std::move(rivi));
    }
    return rivit;
}

QList<TSRPeruslohkoRivi> Lue_SRPeruslohkot(const QString &tied)
{
    QFile f(tied);
    // A missing or unreadable file looks the same to the caller as one without rows.
    if (!QFileInfo(tied).isFile() || !f.open(QIODevice::ReadOnly))
        return {};
    constexpr qint64 kSuurin = 16 * 1024 * 1024; // a parcel list is far smaller
    return Jasenna_SRPeruslohkot(f.read(kSuurin));
}

QString SRPeruslohkotTiedosto()
{
    if (!g_State || g_State->Tila_DIR.isEmpty())
        return QString();
    return vl::localPath(g_State->Tila_DIR + QStringLiteral("\\srperuslohkot.dat"));
}
