#pragma once
// The overview map in the main window: docked in the left panel's KokoKartta_panel or
// detached into the tool window Tvl_nakymaForm; the menu item "Näkymäikkuna" and the popup
// nakyma_menu of the overview's paint box.
class TVL4;
class Tvl_nakymaForm;

// Makes g_KokoKartta on the window's overview box and the detached window (once, after the
// window's create handler); connects the menu item, the popup and the window's handlers.
void Liita_Nakymakomennot(TVL4 &w);

// "Näkymäikkuna" after its check was toggled: off, docked, or detached as the settings say.
void Kokokartta_ItemClick(TVL4 &w);
// The menu item itself: toggles its check, then Kokokartta_ItemClick.
void NaytaNakymaIkkuna(TVL4 &w);
// Popup "Ikkunaan": docked to detached or back.
void IkkunaanClick(TVL4 &w);
// Popup "Sulje_ikkuna": the overview off.
void Sulje_ikkunaClick(TVL4 &w);

Tvl_nakymaForm *NakymaIkkuna(TVL4 &w);
// The overview is in the detached window.
bool NakymaIrti(TVL4 &w);
