#pragma once
// The wait window of the converter: it polls once a second for the file the converter writes
// when it is done, and ends when the file appears, when the converter ends or cannot start, or
// when the user closes the window. A converter still running then is stopped.
#include "ui_vl_odotaFrm.h"

#include <QDialog>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

class Tvl_odotaForm : public QDialog, public Ui::vl_odotaForm {
    Q_OBJECT
public:
    explicit Tvl_odotaForm(QWidget *parent = nullptr);
    ~Tvl_odotaForm() override;

    // The file awaited (local path).
    QString odota_tiedostoa;
    // Starts the converter (no shell) in the folder kansio; false when it could not start.
    bool Kaynnista(const QString &ohjelma, const QStringList &argumentit, const QString &kansio);
    QTimer Timer1;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void tarkista();
    void lopeta();
    QProcess m_prosessi;
};
