#pragma once
// The coordinates dialog of "Anna koordinaatit" (vl_koordinaattiFrm.ui): XEdit the northing,
// YEdit the easting, ZEdit the height, each shown fixed with 2 decimals; OKBtn and CancelBtn.
#include "model/vl_global.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TkoordinaattiForm : public QDialog {
    Q_OBJECT
public:
    explicit TkoordinaattiForm(QWidget *parent = nullptr);
    ~TkoordinaattiForm() override;

    QLineEdit *XEdit = nullptr;
    QLineEdit *YEdit = nullptr;
    QLineEdit *ZEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The boxes from a map point (surveyors' convention: X the northing).
    void Aseta(const XYZ_Type &P);
    // The point the boxes give: a text that is not a number reads as 0; a decimal comma is
    // taken as a point.
    XYZ_Type Piste() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
};
