#pragma once
// Captions of the print windows in the two languages: rows of (control, caption or hint,
// Finnish, Swedish). A row with no text for a language leaves that text alone; with the third
// language every designed text stays.
#include "ui/dialogs/vl_kielitekstit.h"

#include <span>

class QWidget;

struct TPrintTekstiRivi {
    const char *Nimi; // object name; empty: the window's own title
    TOminaisuus Ominaisuus;
    const char16_t *Fi;
    const char16_t *Sv;
};

void Aseta_Print_Tekstit(QWidget &ikkuna, std::span<const TPrintTekstiRivi> rivit);
