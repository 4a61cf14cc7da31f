#pragma once
// The start-up picture: borderless, on top, centred, 450 x 310 pixels, showing velmalku.bmp
// (a plain box with the product title when the picture is missing or unreadable). While it is
// up the cursor is the hourglass; it frees itself once another window takes the focus, or when
// Sulje is called.
#include <QPixmap>
#include <QWidget>

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(const QString &kuvaTiedosto, QWidget *parent = nullptr);
    ~TSplash() override;
    bool KuvaLoytyi() const { return !Kuva.isNull(); }
    // Restores the cursor and frees the splash (once).
    void Sulje();
    static constexpr int Leveys = 450;
    static constexpr int Korkeus = 310;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap Kuva;
    bool Kursori = false;
    bool Suljettu = false;
};

// The splash of the running program (null once it has gone).
extern TSplash *Splash;
// Creates, shows and paints the splash at once, from velmalku.bmp in the executable's folder.
TSplash *Nayta_Splash();
