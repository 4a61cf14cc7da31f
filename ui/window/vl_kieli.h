#pragma once
// The main window's texts in the two languages: every menu and popup item, tab page, button,
// label, list column and hint. The window is designed with Finnish captions; a routine only
// assigns the texts that it lists, so anything it leaves alone keeps its designed text or the
// one the other routine gave it earlier.
#include <QString>
#include <QStringList>

class QObject;
class TVL4;

void Tekstit_Suomeksi(TVL4 &f);
void Tekstit_Ruotsiksi(TVL4 &f);

enum class TOminaisuus { Caption, Hint };

// Puts one text on the control named nimi under juuri: the caption or the hint of a menu item,
// menu, tab page, button, label, check box, radio button or view; index picks a list column or
// a header section (-1: the control itself). False when there is no such control.
bool AsetaTeksti(QObject *juuri, const QString &nimi, TOminaisuus ominaisuus, int index, const QString &teksti);
// The controls that the two routines name and the window lacks (empty when all are there).
QStringList Tekstit_Puuttuvat(TVL4 &f);

// The text that AsetaTeksti would set (for checks of the designed captions).
QString LueTeksti(QObject *juuri, const QString &nimi, TOminaisuus ominaisuus, int index);
