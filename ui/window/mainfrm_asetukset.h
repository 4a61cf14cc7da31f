#pragma once
// The settings dialogs of the main window: the program settings, the screen-scale calibration
// and the window sizes, made once as the window's children and wired to its menu items.
class TVL4;
class Tvl_asetus_form;
class Tvl_ikkunakoot_form;
class Tvl_mk_jana_form;

// Makes the three dialogs (once, at creation), fills the window's settings hook that
// "&Ohjelman asetukset", the hidden "Velmoran asetukset" and ButtonLinkkiAsetukset call, and
// gives the settings dialog the figure-type choosers.
void Liita_Asetuskomennot(TVL4 &w);

// The settings dialog on its page (0 the basic settings, else the sibling data), figure defaults
// filled first; after OK the window follows the wide-bar box. True when it was confirmed.
bool NaytaAsetusDialogi(TVL4 &w, int sivu);
// The calibration and window-size dialogs on their own.
void NaytaMittakaavaDialogi(TVL4 &w);
void NaytaIkkunakootDialogi(TVL4 &w);

// The window's dialogs (null before Liita_Asetuskomennot).
Tvl_asetus_form *AsetusDialogi(TVL4 &w);
Tvl_mk_jana_form *MittakaavaDialogi(TVL4 &w);
Tvl_ikkunakoot_form *IkkunakootDialogi(TVL4 &w);
