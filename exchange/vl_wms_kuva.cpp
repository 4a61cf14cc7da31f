/*
 * Paints the picture with the drag's mark over it and passes the mouse on as signals in widget
 * pixels; the mark changes only through AsetaPalaute.
 */
#include "exchange/vl_wms_kuva.h"

#include <QMouseEvent>
#include <QPainter>

TWmsKuva::TWmsKuva(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    // Qt no longer clears the background, so paintEvent must fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWmsKuva::AsetaKuva(const QImage &kuva)
{
    m_kuva = kuva;
    update();
}

void TWmsKuva::AsetaPalaute(Palaute p, QPoint a, QPoint b)
{
    m_palaute = p;
    m_a = a;
    m_b = b;
    update();
}

void TWmsKuva::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_kuva.isNull()) p.drawImage(QPoint(0, 0), m_kuva);
    if (m_palaute == Palaute::Ei) return;
    // With a black pen this inverts the pixels beneath: the mark is black on white and white on
    // black.
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    if (m_palaute == Palaute::Viiva)
        p.drawLine(m_a, m_b);
    else
        p.drawRect(QRect(m_a, m_b).normalized());
}

void TWmsKuva::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) emit Painettu(e->position().toPoint());
}

void TWmsKuva::mouseMoveEvent(QMouseEvent *e)
{
    emit Liikkui(e->position().toPoint());
}

void TWmsKuva::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) emit Vapautettu(e->position().toPoint());
}
