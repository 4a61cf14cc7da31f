#pragma once
// The point-symbol chooser (vl_Piste_ValintaFrm.ui): 40 buttons PisteButton32 .. PisteButton71 in
// a grid of 5 columns and 8 rows, each carrying its symbol's type as its "Tag" (32 + 8 x column
// + row); at most one is down and all may be up. OKBtn and CancelBtn close it. Made once and
// reused: the buttons stay as the last use left them.
#include <QDialog>
#include <QList>

class QPushButton;
class QToolButton;

class Tvl_Piste_ValintaForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_Piste_ValintaForm(QWidget *parent = nullptr);
    ~Tvl_Piste_ValintaForm() override;

    bool YN_OK = false; // the dialog was confirmed
    int PisteType = 0;  // the chosen type (0: none chosen)

    QList<QToolButton *> Napit; // in tag order
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // PisteType := Tyyppi and the button of that tag pressed (the others released); with no
    // such button the buttons stay as they were.
    void SetTyyppi(int Tyyppi);
    static int Tag(const QToolButton *b);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
    void Painettu(QToolButton *b, bool alas);
    void OK();
    void Peruuta();
};

// The one chooser, made with the main window (null before and after it).
extern Tvl_Piste_ValintaForm *vl_Piste_ValintaForm;
