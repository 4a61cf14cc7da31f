#pragma once
// The main window's texts in the two languages: every menu and popup item, tab page, button,
// label, list column and hint. The window is designed with Finnish captions; a routine only
// assigns the texts that it lists, so anything it leaves alone keeps its designed text or the
// one the other routine gave it earlier.
#include "ui/dialogs/vl_kielitekstit.h"

#include <QString>
#include <QStringList>

class QObject;
class TVL4;

void Tekstit_Suomeksi(TVL4 &f);
void Tekstit_Ruotsiksi(TVL4 &f);

// The controls that the two routines name and the window lacks (empty when all are there).
QStringList Tekstit_Puuttuvat(TVL4 &f);
