#pragma once
// The DXF import dialog and the command that shows it (the main window's "Lue DXF -tiedosto").
#include "exchange/vl_dxf_tuonti.h"

#include "ui_vl_DXFlukuFrm.h"

#include <QDialog>
#include <QString>

#include <functional>

class Tvl_DXFlukuForm : public QDialog, public Ui::vl_DXFlukuForm {
    Q_OBJECT
public:
    explicit Tvl_DXFlukuForm(QWidget *parent = nullptr);

    QString FileName;         // the DXF file (local path)
    int Taso = -1;            // index of the edit layer
    bool PeruslohkoTaso = false;

    // Shows the options that apply to the layer kind (the entity group or the base-parcel note).
    void AsetaTaso(int taso, bool peruslohko);
    // The choices as the dialog shows them.
    TDXFAsetukset Asetukset() const;
    // The import into the edit layer as one undo step; the dialog then closes with OK. A file
    // that cannot be read whole is told and changes nothing (the dialog closes with Cancel).
    void OKBtnClick();
    // The captions of the chosen language.
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;
};

// The command: the edit layer is checked, a DXF file chosen and its layer names listed, and the
// dialog shown through nayta (the program's dialog seam); after it closes the view is zoomed to
// the whole map.
void LueDXFtiedosto(const std::function<int(QDialog &)> &nayta, QWidget *parent = nullptr);
