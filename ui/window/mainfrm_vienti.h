#pragma once
// The main window's commands for the files of the program's earlier versions and the shapefile
// export: "Lue &Velmora Pro 2" (TVL4::Lue1Click), the hidden "Lue Velmora 1"
// (TVL4::LueVelmora11Click), and the hidden "ShapeFile -taso" and "Shapefile -kaikki tasot".
class TVL4;

// Connects the commands to their menu items (once, at creation).
void Liita_Vientikomennot(TVL4 &w);
// "ShapeFile -taso": the edit layer through the shapefile writer (without an edit layer the
// user is told to choose one). "Shapefile -kaikki tasot": every layer of the map.
void ShapeFileTasoClick(TVL4 &w);
void ShapeFileKaikkiTasotClick(TVL4 &w);
