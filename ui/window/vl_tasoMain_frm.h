#pragma once
// The layers manager "Tasojen käsittely": the open map's layers in drawing order, shown or
// hidden by the row's state image; add (kind chooser, then the properties dialog), load a layer
// file or a shapefile, copy layers into a new layer file, move up and down, remove (with the
// tiles of a tile layer when asked) and the properties of a layer. Every change goes straight
// into g_Tasot and marks the map changed.
#include "ui_vl_tasoMain_frm.h"

#include <QDialog>
#include <QList>
#include <QString>

class TTaso;
class Tvl_TasoTyyppiForm;
class Tvl_TasonTyyppinValintaForm;

class Tvl_TasoMain_Form : public QDialog, public Ui::vl_TasoMain_Form {
    Q_OBJECT
public:
    explicit Tvl_TasoMain_Form(QWidget *parent = nullptr);
    ~Tvl_TasoMain_Form() override;

    Tvl_TasoTyyppiForm *TasoTyyppiForm = nullptr;          // the properties dialog (owned)
    Tvl_TasonTyyppinValintaForm *TyyppiValinta = nullptr;  // the kind chooser (owned)

    void Update_TasotView();
    // Some layer's file text is exactly Tied.
    static bool YN_Taso_Tiedosto(const QString &Tied);
    // The type column of a layer.
    static QString TyyppiTeksti(const TTaso &t);

    void Siirra(int suunta); // -1 up, +1 down
    void Ominaisuudet(bool nappi);
    void LisaaTaso();
    void HaeTaso();
    void KopioiTaso();
    void PoistaTaso();
    // The state image of row r pressed: shown / hidden.
    void VaihdaNakyvyys(int r);
    // The selected rows in list order.
    QList<int> Valitut() const;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void valitse(int r);
    void muuttui();
    void lisaa(std::unique_ptr<TTaso> t, bool loppuun);
};

// The manager for the open map: the labels, the list, the manager shown modally.
void Nayta_Tasojen_hallinta(QWidget *parent, const QString &kartta, const QString &tila);
