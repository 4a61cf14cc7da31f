#pragma once
// The main window's splitter bars.
#include <QFrame>
#include <QPointer>

// A splitter bar that sets the fixed size of one neighbouring panel while dragged.
// Vertical bars change the width of their panel, horizontal ones the height; Suunta is +1 when
// the panel lies before the bar (left or above), -1 when after it.
class TVLSplitter : public QFrame {
    Q_OBJECT
public:
    explicit TVLSplitter(QWidget *parent = nullptr);
    TVLSplitter(Qt::Orientation o, QWidget *kohde, int suunta, QWidget *parent);
    // The bar's direction and the panel it sizes.
    void Aseta(Qt::Orientation o, QWidget *kohde, int suunta);
    void SetKoko(int px);                   // thickness of the bar itself (0 hides it)
    int Koko() const { return Paksuus; }
    int MinKoko = 0;                        // smallest panel size a drag gives
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
private:
    Qt::Orientation Suunta_o = Qt::Vertical;
    QPointer<QWidget> Kohde;
    int Suunta = 1;
    int Paksuus = 0;
    int AlkuPos = 0;
    int AlkuKoko = 0;
};
