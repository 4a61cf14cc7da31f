#pragma once
// The shapefile attribute window: the attribute fields of a shapefile layer and the values of
// one of its figures, editable, in a small window that stays on top. Showing another figure or
// hiding the window first asks whether to keep the edits of the figure shown.
#include "ui_vl_ShapeFrm.h"

#include <QWidget>

class TKuvio;
class TTaso;

class Tvl_ShapeForm : public QWidget, public Ui::vl_ShapeForm {
    Q_OBJECT
public:
    explicit Tvl_ShapeForm(QWidget *parent = nullptr);

    // Commits the edits of the figure shown, then shows the fields of Taso and the values of aTK.
    // A figure without values is told ("useita alueita kuviossa..."): in a polygon record of
    // several rings only the last ring's figure carries them.
    void SetData(TTaso *Taso, TKuvio *&aTK);
    // The figure shown (null when none).
    TKuvio *Kuvio() const { return m_kuvio; }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    // When a value cell differs from the figure's value, asks whether to keep the edits; Yes
    // copies every value cell into the figure and marks it and its layer changed.
    void Talleta();
    // The figure shown is still a figure of the open map (a closed map's figures are gone).
    bool kuvioOlemassa() const;

    TTaso *m_taso = nullptr;
    TKuvio *m_kuvio = nullptr;
};
