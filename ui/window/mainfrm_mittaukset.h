#pragma once
// The main window's survey-file and DXF commands: "Lue &KAR-tiedosto", "Lue KAR2 -tiedosto"
// (and its hidden twin "KARTTA -tiedoston käsittely"), "KAR -tiedoston käsittely" with its
// shift window, and "Lue &DXF -tiedosto". The importers are in exchange/.
class TVL4;
class Tvl_kar_kasittelyForm;

// Connects the menu items (called once by the window's wiring).
void AsennaMittaukset(TVL4 &w);

void LueKARtiedosto1Click(TVL4 &w);
void LueKARTTAtiedosto1Click(TVL4 &w);
void KARtiedosto1Click(TVL4 &w);
void LueDXFtiedosto1Click(TVL4 &w);

// The window's shift window (made on first use, a child of the window).
Tvl_kar_kasittelyForm &KAR_Kasittely(TVL4 &w);
