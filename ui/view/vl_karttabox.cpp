/*
 * Merges redraw requests into one queued render and passes rendering, resizing and mouse input to
 * the installed handler. Invalidate() sets Pending and a zero timer; RenderNow() refits and
 * whitens the image, lets the handler draw and then asks for a paint. Without a handler, input is
 * dropped.
 */
#include "ui/view/vl_karttabox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TKarttaBox::TKarttaBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    Image = QImage(1, 1, QImage::Format_RGB32);
    Image.fill(Qt::white);
}

void TKarttaBox::Invalidate()
{
    if (Pending)
        return;
    Pending = true;
    QTimer::singleShot(0, this, [this] {
        // A direct RenderNow() in between has already cleared Pending, and then the timer has
        // nothing to do.
        if (Pending)
            RenderNow();
    });
}

void TKarttaBox::RenderNow()
{
    Pending = false;
    constexpr int kSuurin = 8192; // an image side never grows past this, whatever the box says
    // A 0 x 0 box still gets a 1 x 1 image; a width of 9000 is cut to 8192.
    const QSize s(qBound(1, width(), kSuurin), qBound(1, height(), kSuurin));
    if (Image.size() != s)
        Image = QImage(s, QImage::Format_RGB32);
    Image.setDevicePixelRatio(1.0);
    Image.fill(Qt::white);
    ++Renders;
    if (Kasittelija)
        Kasittelija->KarttaBoxRender(Image);
    update();
}

void TKarttaBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(QPoint(0, 0), Image);
}

void TKarttaBox::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (Kasittelija)
        Kasittelija->KarttaBoxResize(width(), height());
    Invalidate();
}

void TKarttaBox::mousePressEvent(QMouseEvent *e)
{
    if (Kasittelija)
        Kasittelija->KarttaBoxMouseDown(e);
}

void TKarttaBox::mouseMoveEvent(QMouseEvent *e)
{
    if (Kasittelija)
        Kasittelija->KarttaBoxMouseMove(e);
}

void TKarttaBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (Kasittelija)
        Kasittelija->KarttaBoxMouseUp(e);
}

