#pragma once
// Captions and hints put on a form's controls by object name, for the caption tables of every
// window.
#include <QString>

class QObject;

enum class TOminaisuus { Caption, Hint };

// Puts one text on the control named nimi under juuri: the caption or the hint of a menu item,
// menu, tab page, button, label, check box, radio button or view; index picks a list column or
// a header section (-1: the control itself). False when there is no such control.
bool AsetaTeksti(QObject *juuri, const QString &nimi, TOminaisuus ominaisuus, int index, const QString &teksti);
// The object named nimi: juuri itself or one of its children (null when none).
QObject *EtsiOhjain(QObject *juuri, const QString &nimi);

// The text that AsetaTeksti would set (for checks of the designed captions).
QString LueTeksti(QObject *juuri, const QString &nimi, TOminaisuus ominaisuus, int index);
