#pragma once
// Names for new layer files, shared by the new-map command and the dialogs that add layers.
#include <QString>

// The first free layer-file name of the map file karttaTied: its name without folder, cut
// before the first '.', then "_", n and the ending (".V3T" or ".v3t"), for the smallest n from 0
// whose file (resolved by the layer-path rule of g_State) does not exist and that no layer of
// g_Tasot already names. Both tests ignore case, so "tila_0.V3T" and "tila_0.v3t" never become
// two files on a case-sensitive disk.
QString Seuraava_Tasotiedosto(const QString &karttaTied, const QString &paate = QStringLiteral(".V3T"));

// A layer of g_Tasot names the file text (compared without regard to case).
bool Taso_Tiedosto_Kaytossa(const QString &tied);
