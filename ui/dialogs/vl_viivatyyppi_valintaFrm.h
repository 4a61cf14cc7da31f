#pragma once
// The line-style chooser (vl_viivatyyppi_valintaFrm.ui): the radio group Viiva_Radio whose item
// index is the line type, the double-line width box Kaksoisviiva_leveys_edit (metres), the
// radio group Viiva_leveys (1, 2 or 3 pixels for a solid line), OKBtn and CancelBtn. It has no
// fields of its own: the caller reads the controls after OK.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tvl_viivatyyppi_valintaform : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_viivatyyppi_valintaform(QWidget *parent = nullptr);
    ~Tvl_viivatyyppi_valintaform() override;

    QGroupBox *Viiva_Radio = nullptr;
    QLineEdit *Kaksoisviiva_leveys_edit = nullptr;
    QGroupBox *Viiva_leveys = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    int ViivaTyyppi() const;
    void SetViivaTyyppi(int i);
    int LeveysIndeksi() const;
    void SetLeveysIndeksi(int i);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
    QLabel *m_kaksoisviiva = nullptr;
    QLabel *m_metria = nullptr;
};

// The one chooser, made with the main window (null before and after it).
extern Tvl_viivatyyppi_valintaform *vl_viivatyyppi_valintaform;
