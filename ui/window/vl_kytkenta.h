#pragma once
// Wiring of the main window to the map model: the window owns one TKytkenta, created in its
// create handler after the process-wide objects (ui/window/vl_ohjelmaoliot.h). It attaches the view
// controller to the window, installs the layer list's open and
// close operations into KarttaToiminnot, and answers the model's upward calls (repaint,
// tool pages, button states, the identifier and buffer-strip dialogs, the hatch pictures).
// Everything it installed is removed again when it goes.
#include "ui/dialogs/vl_statusFrm.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_taso.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>

class TSRtiedot;
class TTasot;
class TVL4;
class Tvl_ShapeForm;

class TKytkenta : public ITasoYlos, public IAlueIkkuna, public IPKLIkkuna {
public:
    explicit TKytkenta(TVL4 *w);
    ~TKytkenta() override;
    TKytkenta(const TKytkenta &) = delete;
    TKytkenta &operator=(const TKytkenta &) = delete;


    // ITasoYlos
    void Edistyminen(const QString &caption, int percent) override;
    void EdistyminenPois() override;
    bool KuvaKokoNappiAlhaalla() const override;
    bool LisaaPLSivuNakyy() const override;
    bool LisaaMRSivuNakyy() const override;
    void TalletusSivut() override;
    void EditMerkkiPois(int Taso) override;
    void PiirraMittaukset(TCanvas &C) override;
    // The shapefile writer of exchange/vl_shape.
    bool Talleta_shape_file(TTaso &Taso, int32_t ShapeType, QString &virheTied, QString &syy) override;

    // The shapefile attribute window (made when first shown).
    Tvl_ShapeForm *ShapeForm();

    // IAlueIkkuna and IPKLIkkuna
    bool TunnusDialogi(QString &tunnus) override;
    QImage Rasterikuva(int32_t i) override; // legend picture i of the sibling's SR.FIL
    bool SuojakaistaDialogi(QString &leveys) override;
    bool SKKierraNappiAlhaalla() const override;
    bool SiirraPisteNappiAlhaalla() const override;
    void Status_Mitta(const QString &teksti) override;


private:
    bool SaakoSulkea(bool srk);
    QPointer<TVL4> m_w;
    std::unique_ptr<Tvl_statusForm> m_status; // the picture progress, made when first needed
    std::unique_ptr<TSRtiedot> m_srtiedot;    // the sibling-data display of the window
    std::unique_ptr<Tvl_ShapeForm> m_shape;   // the shapefile attribute window
    bool m_shapeTiedot = false;               // the view controller's hook is this wiring's
    // Which KarttaToiminnot entries this wiring filled.
    bool m_canClose = false, m_close = false, m_readKartta = false, m_read = false;
};
