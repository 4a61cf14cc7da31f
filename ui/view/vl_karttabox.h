#pragma once
// The map paint box: a widget with a backing image that the view controller renders into.
#include <QImage>
#include <QWidget>

class QMouseEvent;

// What the map paint box passes on: the re-render into its backing image and the mouse input.
// The map view controller installs its implementation; with none the box stays white.
class IKarttaBoxKasittelija {
public:
    virtual ~IKarttaBoxKasittelija() = default;
    virtual void KarttaBoxRender(QImage &kuva) { (void)kuva; } // re-render the whole image
    virtual void KarttaBoxMouseDown(QMouseEvent *e) { (void)e; }
    virtual void KarttaBoxMouseMove(QMouseEvent *e) { (void)e; }
    virtual void KarttaBoxMouseUp(QMouseEvent *e) { (void)e; }
    virtual void KarttaBoxResize(int leveys, int korkeus) { (void)leveys; (void)korkeus; }
};

// A paint box with a backing image (RGB32, one image pixel per logical pixel). Invalidate()
// queues a re-render through the handler; tools draw straight into Kuva() between renders and
// call update(); paintEvent only copies the image to the screen.
class TKarttaBox : public QWidget {
    Q_OBJECT
public:
    explicit TKarttaBox(QWidget *parent = nullptr);
    void SetKasittelija(IKarttaBoxKasittelija *k) { Kasittelija = k; }
    IKarttaBoxKasittelija *GetKasittelija() const { return Kasittelija; }
    QImage &Kuva() { return Image; }
    void Invalidate();                       // queued re-render
    void RenderNow();                        // re-render at once (outside any paint)
    bool RenderPending() const { return Pending; }
    quint64 RenderCount() const { return Renders; }
protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
private:
    IKarttaBoxKasittelija *Kasittelija = nullptr;
    QImage Image;
    bool Pending = false;
    quint64 Renders = 0;
};
