/*
 * Turns a mouse drag on the bar into a fixed width or height for the panel beside it. The press
 * stores the start position and size, and each move works out the new size from those two.
 */
#include "ui/window/vl_splitter.h"

#include <QMouseEvent>

TVLSplitter::TVLSplitter(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    Aseta(Qt::Vertical, nullptr, 1);
}

TVLSplitter::TVLSplitter(Qt::Orientation o, QWidget *kohde, int suunta, QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    Aseta(o, kohde, suunta);
}

void TVLSplitter::Aseta(Qt::Orientation o, QWidget *kohde, int suunta)
{
    Suunta_o = o;
    Kohde = kohde;
    Suunta = suunta;
    setCursor(o == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    SetKoko(0);
}

void TVLSplitter::SetKoko(int px)
{
    Paksuus = qMax(0, px);
    if (Suunta_o == Qt::Vertical)
        setFixedWidth(Paksuus);
    else
        setFixedHeight(Paksuus);
}

void TVLSplitter::mousePressEvent(QMouseEvent *e)
{
    if (!Kohde)
        return;
    // Global coordinates, because the bar itself moves while the panel is resized.
    const QPoint g = e->globalPosition().toPoint();
    AlkuPos = Suunta_o == Qt::Vertical ? g.x() : g.y();
    AlkuKoko = Suunta_o == Qt::Vertical ? Kohde->width() : Kohde->height();
}

void TVLSplitter::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton) || !Kohde)
        return;
    const QPoint g = e->globalPosition().toPoint();
    const int d = (Suunta_o == Qt::Vertical ? g.x() : g.y()) - AlkuPos;
    // With AlkuKoko 200 and Suunta -1, a drag of 30 pixels to the right gives 170; MinKoko is the
    // floor.
    const int koko = qMax(MinKoko, AlkuKoko + Suunta * d);
    if (Suunta_o == Qt::Vertical)
        Kohde->setFixedWidth(koko);
    else
        Kohde->setFixedHeight(koko);
}

