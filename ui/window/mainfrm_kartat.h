#pragma once
// The main window's remaining map commands: removing a map, the maps folder, the layer
// settings, the layer-panel height buttons, save as, the growth-parcel data sent when a
// growth-parcel layer is shown, and the picture page's properties button.
#include <QString>

#include <cstdint>

#include <functional>

class TState;
class TTaso;
class TVL4;

// Where the map dialogs start: the maps folder's "kartat" when it exists, else the maps folder.
QString karttaDialogiKansio(const TState &s);

// Connects the commands to the window's buttons, menu items and headers (once, at creation).
void Liita_Karttakomennot(TVL4 &w);

// "Kartan poisto": the remove-map dialog, then the map file (and, when chosen and confirmed,
// the layer files that are the map's own) deleted; the map read again as empty.
void KartanPoistoClick(TVL4 &w);
// Action Kartta_asetukset and the header "Kartat:": the maps dialog at the maps folder; on OK
// the folder chosen there is the maps folder and the map tree is rebuilt.
void Kartta_asetukset(TVL4 &w);
// The window's maps dialog (made once by Liita_Karttakomennot).
class Tvl_KarttaMain_Form;
Tvl_KarttaMain_Form *KarttaMainDialogi(TVL4 &w);
// "Hae kartta": the open dialog in kansio, then the map opened through the one open sequence.
void HaeKartta(TVL4 &w, const QString &kansio);
// Action Tason_asetukset (korjaaNimi: a bare map name is put under the maps folder first) and
// the layer list's column headers: the layers manager, then the list rebuilt.
void Tason_asetukset(TVL4 &w, bool korjaaNimi);
// TasoYlosButton / TasoAlasButton: the layer panel 34 pixels lower / higher.
void TasoYlosClick(TVL4 &w);
void TasoAlasClick(TVL4 &w);
// Save as: the map written under a chosen name, recorded as the last map and read again; the
// undo stack is cleared then (Cancel and a failed write keep it). True when the map was written
// whole.
bool VieKartta(TVL4 &w);
// A growth-parcel layer is being shown: with the growth-parcel data chosen in ComboLinkki the
// legend is shown and the sibling asked to write the parcel file of the layer's year.
void KasvutasoNaytetty(TVL4 &w, const TTaso &t);
// BMTasonOminaisuudet: the picture buttons released, no tool, no instruction; with an edit
// layer the layer properties are opened for it.
void BMTasonOminaisuudetClick(TVL4 &w);
// A picture layer's decoding choices as stored in Data.MinTex: the list indexes of scale,
// pixel format, colour space and performance, a byte each from the highest.
int32_t Pakkaa_MinTex(int skaala, int pikselimuoto, int varitila, int nopeus);

// Until the layers manager and the layer properties dialog exist, their places: the layers
// manager (map file, customer's folder) and the picture properties of the edit layer (its
// index). Unset ones do nothing.
extern std::function<void(const QString &kartta, const QString &tila)> TasojenHallinta;
extern std::function<void(int taso)> KuvatasonOminaisuudet;
