#pragma once
// The overview map: the whole map small in its paint box, with a black double frame for the
// part the main view shows. Dragging the frame pans the main view, dragging a corner or a side
// resizes it about its centre with a fixed aspect ratio and so zooms; each change is one view
// undo item. The overview is rendered into a cached picture; the frame is drawn over a copy of
// it, so a drag never disturbs the map.
#include "model/vl_global.h"
#include "ui/view/vl_karttabox.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class TCanvas;

class TKokoKartta : public QObject, public IKarttaBoxKasittelija {
    Q_OBJECT
public:
    explicit TKokoKartta(TKarttaBox *box, QObject *parent = nullptr);
    ~TKokoKartta() override;

    int loyty = 0;  // under the mouse: 0 nothing, 1 inside, 2..5 corners, 6..9 sides
    int Siirra = 0; // the drag under way (a loyty value fixed at the press), 0 none
    bool MouseMove_after_MouseDown = false;
    QPoint Ikkuna_min, Ikkuna_max;            // the frame's upper-left and lower-right pixels
    XYZ_Type Ikkuna_min_XYZ, Ikkuna_max_XYZ;  // the map extent the overview shows
    QPoint Offset_min, offset_max;            // a move: the corners' offsets from the press

    // Left presses, every move and every release of the overview's paint box; all true.
    bool MouseDown(Qt::MouseButton Button, QPoint AP);
    bool MouseMove(QPoint AP);
    bool MouseUp(Qt::MouseButton Button, QPoint AP);

    // The overview's render: the layers fitted into the box, the main view's frame recorded and
    // drawn. Only while Naytetaan() holds (the docked panel is higher than 0).
    void KarttaBoxRender(QImage &kuva) override;
    void KarttaBoxMouseDown(QMouseEvent *e) override;
    void KarttaBoxMouseMove(QMouseEvent *e) override;
    void KarttaBoxMouseUp(QMouseEvent *e) override;

    // The frame of the main view in overview pixels (left, top, right, bottom), for an overview
    // of height H with its lower-left corner O and zoom z. A frame that would be narrower or
    // lower than Min_Kehys pixels is widened about its centre.
    static QRect Kehys(const XYZ_Type &V, long double w, long double h, const XYZ_Type &O, long double z, int H);
    static constexpr int Min_Kehys = 10; // its inside lies 4 pixels off every side

    std::function<bool()> Naytetaan;  // the overview is on (window)
    std::function<void()> Paivita;    // the main map repainted (window)

    TKarttaBox *Box() const { return m_box; }
    Qt::CursorShape Kursori() const;

private:
    void piirraKehys(QImage &kuva, const QPoint &a, const QPoint &b);
    void naytaKehys();
    QPointer<TKarttaBox> m_box;
    QImage m_pohja;            // the overview without its frame
    XYZ_Type m_O{};            // the fit's lower-left corner
    long double m_z = 0;       // the fit's zoom (pixels per metre); 0 before any fit
    int m_H = 0;               // the fit's height in pixels
    QPoint m_alkuMin, m_alkuMax; // the frame at the press
};

extern TKokoKartta *g_KokoKartta;
