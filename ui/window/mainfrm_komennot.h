#pragma once
// The main window's commands that are not tool pages, map files or view changes: the figure
// popup commands, the info pages' edits, the growth-parcel info, and the items of the menus
// "&Näytä", "Toiminnot", "T&yökalut" and "&Ohje" (help, about, settings, the windows of other
// modules). Connected once when the window is created.
#include "model/vl_global.h"

#include <QPoint>
#include <QString>

#include <functional>

class QUrl;
class TKuvio;
class TVL4;

// Windows of other modules that these commands open; each is named so that its module can fill
// it in one place. Unset, the command tells the user that the window is not available.
struct TIkkunaKomennot {
    // The program settings dialog on a page (AsetusSivu); true when it was confirmed.
    std::function<bool(int sivu)> AsetusDialogi;
    std::function<void()> NakymaIkkuna; // the overview window ("Näkymäikkuna")
};
extern TIkkunaKomennot IkkunaKomennot;

// Tells the user that the window of a command is not available in this version.
void IkkunaEiSaatavilla();

// The settings dialog's pages the main window opens.
enum TAsetusSivu { AsetusSivu_Perus = 0, AsetusSivu_Sarkamo = 1, AsetusSivu_Honkamo = 2 };

// Opens a help file with the desktop's viewer; true when it was opened. The default is
// QDesktopServices::openUrl; tests install their own.
extern std::function<bool(const QUrl &)> OhjeenAvaaja;

// Connects the popups, the info pages and the menu items to the window (once, at creation),
// fills the view controller's left-press rows 2 and 3 and its growth-parcel info hook, and
// makes the choosers, the coordinates dialog and the about box as the window's children.
void Liita_Valikkokomennot(TVL4 &w);

// The popup commands on the figure of the last hit search (the part it selected).
void TyyppiTekstiKomento(TVL4 &w, TKuvio *k);
void VariKomento(TVL4 &w, TKuvio *k);
void AnnaKoordinaatitKomento(TVL4 &w, TKuvio *k);
void PoistaKokonaanKomento(TVL4 &w, TKuvio *k);
void PoistaNaytepisteKomento(TVL4 &w, TKuvio *k);

// The growth-parcel info page's texts: the area in hectares, the buffer-strip area (hectares
// above 1000 m², else square metres) and the buffer-strip length.
QString PA_teksti(long double ha);
QString SK_ala_teksti(long double m2);
QString SK_pituus_teksti(long double m);

// The help file of "&Ohje": velmora_sve.chm under Swedish, else velmora.chm; OhjeetButton
// always takes velmora.chm. Missing or not opened: the user is told which file.
QString OhjeTiedosto(const QString &vl3Dir, bool ruotsi);
void AvaaOhje(const QString &tiedosto);

// "Kartan vierityspalkit", "&Tilarivi" and the other "&Näytä" items that change the layout
// are TVL4's layout helpers; the settings command is TVL4::NaytaAsetukset.
