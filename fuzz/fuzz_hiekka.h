#pragma once
// Shared by the fuzz targets that read files: the map model started once, with the damaged-file
// question answered Cancel (keep what was read), every message answered Cancel, and a central
// state whose folders all lie in a private temporary folder that is emptied for each input.
#include "model/vl_alustus.h"
#include "model/vl_state.h"
#include "model/vl_stream.h"
#include "model/vl_tasot.h"
#include "platform/vl_messagedlg.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

class Hiekka {
public:
    // The one sandbox of the process (a GUI application is made when there is none, for fonts).
    static Hiekka &Get()
    {
        static Hiekka *h = new Hiekka();
        return *h;
    }

    const QString &Juuri() const { return m_juuri; }

    // Empties the sandbox and puts the folders back: maps in <root>/kartat, the customer's
    // folder <root>/tila.
    void Tyhjenna()
    {
        QDir(m_juuri).removeRecursively();
        QDir().mkpath(m_juuri + QStringLiteral("/kartat"));
        QDir().mkpath(m_juuri + QStringLiteral("/tila"));
        g_State->Tila_DIR = m_juuri + QStringLiteral("/tila");
        g_State->Kartta_DIR = m_juuri + QStringLiteral("/kartat");
        g_State->VL3_DIR = m_juuri;
        g_State->KarttaFile = QStringLiteral("UUSI");
    }

    // Writes a file under the sandbox (nama relative to its root; nothing when it would leave it).
    bool Kirjoita(const QString &nimi, const QByteArray &tavut) const
    {
        const QString polku = QDir::cleanPath(m_juuri + QLatin1Char('/') + nimi);
        if (!Sisalla(polku))
            return false;
        QDir().mkpath(QFileInfo(polku).path());
        QFile f(polku);
        return f.open(QIODevice::WriteOnly) && f.write(tavut) == tavut.size();
    }

    // True when a local path lies inside the sandbox (the sandbox holds no links).
    bool Sisalla(const QString &polku) const
    {
        if (polku.isEmpty())
            return false;
        const QString p = QDir::cleanPath(QFileInfo(polku).absoluteFilePath());
        return p.startsWith(m_juuri + QLatin1Char('/'));
    }

private:
    Hiekka()
    {
        if (!QCoreApplication::instance()) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            static int argc = 1;
            static char nimi[] = "fuzz";
            static char *argv[] = {nimi, nullptr};
            new QGuiApplication(argc, argv);
        }
        // Qt's warnings about hostile names (a NUL in a file name) would flood the output.
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &, const QString &m) {
            if (t == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", qPrintable(m));
                std::abort();
            }
        });
        AlustaMalli();
        SetStreamFailureQuestion([] { return 2; }); // Cancel: keep what was read
        SetStreamEndProgram([] {});
        SetMessageDlgResponder([](const TMessageDlgCall &) { return 2; });
        m_dir = new QTemporaryDir();
        if (!m_dir->isValid())
            std::abort();
        m_juuri = QDir::cleanPath(QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/hiekka"));
        g_State = new TState();
        g_State->KS->WZoom = 1;
        g_State->KS->WkokoXY = QPoint(200, 200);
        g_Tasot = new TTasot();
        Tyhjenna();
    }

    QTemporaryDir *m_dir = nullptr;
    QString m_juuri;
};

} // namespace fuzz

namespace fuzz {

// An input that carries several files: the first file's bytes, then for each further file the
// separator, its name (relative to the sandbox, '/' between folders) and a line end, then its
// bytes.
inline constexpr char Erotin[] = "\n#VLTIED#";

struct Tiedosto {
    QString nimi;
    QByteArray tavut;
};

inline QList<Tiedosto> Jaa(const QByteArray &syote)
{
    QList<Tiedosto> osat;
    const QByteArray erotin(Erotin);
    qsizetype alku = 0;
    QString nimi;
    for (;;) {
        const qsizetype e = syote.indexOf(erotin, alku);
        const QByteArray osa = syote.mid(alku, e < 0 ? -1 : e - alku);
        osat.append({nimi, osa});
        if (e < 0)
            break;
        const qsizetype nl = syote.indexOf('\n', e + erotin.size());
        if (nl < 0)
            break;
        nimi = QString::fromLatin1(syote.mid(e + erotin.size(), nl - e - erotin.size()));
        alku = nl + 1;
    }
    return osat;
}

} // namespace fuzz

// Fontconfig keeps its caches for the life of the process.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }
