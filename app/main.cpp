// Velmora Pro: the main block.
#include "model/vl_alustus.h"
#include "model/vl_global.h"
#include "platform/vl_singleinstance.h"
#include "ui/window/mainfrm.h"
#include "ui/window/vl_linkki_ikkuna.h" // DDE link start-up hook
#include "ui/window/vl_sovellus.h"
#include "ui/window/vl_splash.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    AsetaMuistinhallinta();
    QApplication app(argc, argv);
    AlustaSovellus();
    AlustaMalli();

    // The splash is up while the program starts.
    Nayta_Splash();

    // A second start hands over to the first instance and ends.
    if (!SingleInstanceCheck([] {
            if (!VL4) return;
            VL4->setWindowState(VL4->windowState() & ~Qt::WindowMinimized);
            VL4->show();
            VL4->raise();
            VL4->activateWindow();
        }))
        return 0;

    // Field-subsidy mode unless the command line chooses the forest program.
    YN_Peltomoodi = true;
    YN_Metsamoodi = false;
    VL4_Komentorivi = QApplication::arguments().mid(1);
    auto paaikkuna = std::make_unique<TVL4>(); // its create handler runs now
    Kaynnista_DDElinkki(paaikkuna.get()); // DDE link start-up hook: link and log windows, server, keys
    paaikkuna->show();
    // The splash goes when the main window takes the focus; where the window system gives no
    // focus, shortly after the window shows.
    QTimer::singleShot(3000, [] {
        if (Splash) Splash->Sulje();
    });
    const int tulos = app.exec();
    paaikkuna.reset();
    return tulos;
}
