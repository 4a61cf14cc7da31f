#pragma once
// The WMS viewer's picture with the mouse surface over it: the last picture, and the drag's
// feedback (a line while panning, a rectangle while zooming) drawn over it.
#include <QImage>
#include <QWidget>

class TWmsKuva : public QWidget {
    Q_OBJECT
public:
    enum class Palaute { Ei, Viiva, Suorakaide };

    explicit TWmsKuva(QWidget *parent = nullptr);

    void AsetaKuva(const QImage &kuva);
    const QImage &Kuva() const { return m_kuva; }
    void AsetaPalaute(Palaute p, QPoint a, QPoint b);

signals:
    void Painettu(QPoint p);
    void Liikkui(QPoint p);
    void Vapautettu(QPoint p);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_kuva;
    Palaute m_palaute = Palaute::Ei;
    QPoint m_a, m_b;
};
