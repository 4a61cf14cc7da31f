#pragma once
// The main window's agency base-parcel imports of the older deliveries: "Lue DXF -tiedosto
// (TIKE)" (an item never shown) and "Lue ShapeFile". The importers are in link/.
class TVL4;

// Connects the menu items (called once by the window's wiring).
void AsennaTikeTuonti(TVL4 &w);

void LueDXFtiedostoTIKE1Click(TVL4 &w);
void LueShapeFileTIKE1Click(TVL4 &w);
