// A layer file read and painted: any bytes end in a picture, never a crash or a hang, whatever
// the figures hold (huge or NaN coordinates, odd types, texts). The first byte picks the zoom
// (1, a millionth or a million), the rest is the layer file.
#include "model/vl_alustus.h"
#include "model/vl_state.h"
#include "model/vl_stream.h"
#include "model/vl_taso.h"
#include "platform/vl_canvas.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Fontconfig keeps its caches for the life of the process.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TState *tila = [] {
        // The engine gives no application object; the replay driver gives a plain one.
        if (!QCoreApplication::instance()) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            static int argc = 1;
            static char nimi[] = "fuzz_piirto";
            static char *argv[] = {nimi, nullptr};
            new QGuiApplication(argc, argv);
        }
        AlustaMalli();
        SetStreamFailureQuestion([] { return 2; }); // Cancel: keep what was read
        SetStreamEndProgram([] {});
        auto *s = new TState();
        g_State = s;
        s->KS->WZoom = 1;
        s->KS->WkokoXY = QPoint(200, 200);
        return s;
    }();
    if (size < 1)
        return 0;
    tila->KS->WZoom = (data[0] & 0x80) ? 1e-6L : ((data[0] & 0x40) ? 1e6L : 1.0L);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    TTaso t;
    t.Data.Tied = QStringLiteral("fuzz.V3T");
    t.Status = 1;
    t.LueTasoTiedosto(bytes);
    // Texts need fonts, which only a GUI application has.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QImage kuva = TQtCanvas::MakeImage(200, 200);
        TQtCanvas c(&kuva);
        t.Draw(c);
        t.Draw_PL_KL(c);
    }
    TRecordingCanvas rc;
    rc.SetFixedMetrics(6, 12);
    t.Draw(rc);
    t.Draw_PL_KL(rc);
    return 0;
}
