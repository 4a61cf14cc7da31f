#pragma once
// The tool-page buttons as data: one row per button names the button, its page, the checks it
// makes, its instruction and the tool it chooses. One handler serves every row; the few
// special cases are flags of the row. Asenna_Tyokalunapit finds the buttons on the main window
// by object name and connects them (and puts the drawing and measuring tools in place).
#include "ui/tools/vl_tool.h"

#include <QString>

#include <cstdint>
#include <span>

class QToolButton;
class IKarttaPaaikkuna;

// Checks made when a button goes down.
enum TNappiTarkistus : uint8_t {
    ntMuokkausTaso = 1,  // an edit layer is needed (else released, Msg_Valitse_Muokattava_Taso)
    ntEiVilj = 2,        // a soil-analysis edit layer is refused (Msg_Vilj_Vain_Naytepisteet)
    ntLinkki = 4,        // the field-subsidy link is needed (Msg_Linkki_Sarkamo_Pois)
    ntMetsaLinkki = 8,   // the forest-subsidy link is needed (Msg_Linkki_Honkamo_Pois)
    ntEiViljTyyppi = 16, // a soil-analysis edit layer is refused (Msg_Vilj_Tyyppi_Vari)
};

// Special cases of a row.
enum TNappiErikois : uint16_t {
    neJaaAlas = 1,        // without an edit layer the message is shown and the button stays down
    neNaytepiste = 2,     // soil layer: the sample-point tool; also shows LisaaPisteButton down
    neNollaaPLPiste = 4,  // PL_Tunnus_Piste := 0
    nePaivitaPois = 8,    // releasing repaints the map
    nePaivitaAlas = 16,   // going down repaints the map
    neEiTasoaViesti2 = 32, // without an edit layer Msg_Lisaystaso_Ei_Valittu2 instead
    neEiTasoaHiljaa = 64, // without an edit layer nothing happens
    neMittaPois = 128,    // releasing also clears Status_Mitta
    neVainOhjePois = 256, // releasing only clears the instruction (the tool stays)
};

struct TTyokaluNappi {
    const char *Nimi;        // the button's object name
    const char *Sivu;        // its page's object name
    uint8_t Tarkistukset;    // TNappiTarkistus bits
    void (*Ohje)();          // the instruction (null: none, as for the measuring texts)
    TDrawingToolList Tyokalu; // dtNone: a mode button, which only shows its instruction
    int Tyyppi;              // given with SetTyyppi; -1 none
    uint16_t Erikois;        // TNappiErikois bits
};

// The rows, in table order.
std::span<const TTyokaluNappi> Tyokalunapit();
// The row of a button by object name; null when none.
const TTyokaluNappi *TyokaluNappi(const QString &nimi);

// The handler: the button of the row has gone down or up on the window.
void TyokaluNappiPainettu(IKarttaPaaikkuna *w, const TTyokaluNappi &r, QToolButton *b);

// Connects the rows' buttons of the window (and the narrow bar's measuring buttons and the
// menu items that stand for buttons) and puts the drawing and measuring tools into g_Tools.
void Asenna_Tyokalunapit(IKarttaPaaikkuna *w);
