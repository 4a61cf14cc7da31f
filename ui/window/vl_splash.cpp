/*
 * Shows the start-up picture and holds one override cursor for as long as it is up. Nayta_Splash
 * creates the window and publishes it in Splash; Sulje, called directly or by a focus change,
 * takes it down, and the destructor undoes whatever Sulje has not.
 */
#include "ui/window/vl_splash.h"

#include "ui/dialogs/vl_startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

TSplash *Splash = nullptr;

TSplash::TSplash(const QString &kuvaTiedosto, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Splash"));
    if (QFileInfo(kuvaTiedosto).isFile()) Kuva.load(kuvaTiedosto);
    setFixedSize(Leveys, Korkeus);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(Leveys / 2, Korkeus / 2));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Kursori = true;
    // Another window of the program taking the focus ends the splash.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        // The splash's own window gaining the focus must not end it; a null window means that no
        // window of the program has the focus.
        if (w && w != windowHandle()) Sulje();
    });
}

TSplash::~TSplash()
{
    // Override cursors stack, so Kursori sees to it that the one pushed is popped once, here or in
    // Sulje.
    if (Kursori) QApplication::restoreOverrideCursor();
    if (Splash == this) Splash = nullptr;
}

void TSplash::Sulje()
{
    if (Suljettu) return;
    Suljettu = true;
    if (Kursori) {
        QApplication::restoreOverrideCursor();
        Kursori = false;
    }
    if (Splash == this) Splash = nullptr;
    hide();
    // Deferred, since Sulje can run inside the focus signal's handler.
    deleteLater();
}

void TSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!Kuva.isNull()) {
        p.drawPixmap(rect(), Kuva);
        return;
    }
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Velmora Pro"));
}

TSplash *Nayta_Splash()
{
    QString kuva = QCoreApplication::applicationDirPath() + QStringLiteral("/velmalku.bmp");
    if (!QFileInfo(kuva).isFile()) kuva = OhjelmaKansio() + QStringLiteral("/velmalku.bmp");
    Splash = new TSplash(kuva);
    Splash->show();
    Splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return Splash;
}
