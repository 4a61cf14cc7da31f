#pragma once
// The sibling link's side of the main window: the link window and the DDE log window made at
// start, the link's calls into the main window, and the keys Ctrl+Shift+F9 (DDE log window)
// and Ctrl+Shift+F8 (test window).
#include "link/vl_DDEkutsutFrm.h"
#include "link/vl_DDElinkkiFrm.h"

#include <QPointer>

class TSRtiedot;
class TVL4;
class QWidget;
class Tvl_DDEkutsutForm;

// The link's calls into the main window, through the window's public operations.
class TLinkkiIkkuna : public ILinkinPaaikkuna {
public:
    explicit TLinkkiIkkuna(TVL4 *w) : m_w(w) {}
    void VL3DIR_Setup() override;
    void TuoEteen() override;
    void Invalidate() override;
    // The link-data operations of the window's sibling-data display.
    void Linkki_Luku_Param_tiedostosta() override;
    void Linkki_Valinta_PAR() override;
    void Linkki_Valinta_PAP() override;
    void Linkki_Valinta_PAK() override;
    void Linkki_Valinta_PAT() override;

private:
    TSRtiedot *naytto() const;
    QPointer<TVL4> m_w;
};

// Makes the link window and the log window (children of w), starts the server conversation,
// installs the link for the model and the window interface for the link, and sets the keys.
// Everything goes with the window.
void Kaynnista_DDElinkki(TVL4 *w);
// Ends what Kaynnista_DDElinkki started (server, windows, the main-window seam), first of the
// process-wide objects, before the window's own objects go. Nothing when it was not started
// for w.
void Lopeta_DDElinkki(TVL4 *w);

// The process-wide link window and log window (null before the start above).
Tvl_DDElinkkiform *DDElinkkiform();
Tvl_DDEkutsutForm *DDEkutsutForm();

// The test window that Ctrl+Shift+F8 shows and hides (not owned; none by default).
void AsetaTestiIkkuna(QWidget *w);
