#pragma once
// The program's file open and save dialogs.
//
// AvaaTiedostoDialogi / TallennaTiedostoDialogi show a file dialog with a title, a starting
// folder, a filter in the program's "text|pattern|text|pattern" form and a proposed name, and
// return the chosen local path, or an empty string on Cancel.
//
// Tests install a responder that receives every call and answers it, so no test waits on a
// modal loop. Without a responder, on a platform that cannot show windows (no QApplication,
// "offscreen" or "minimal") the call is logged and answered with Cancel.
#include <QString>
#include <QStringList>

#include <functional>

namespace vl {

struct TTiedostoDlgKutsu {
    bool Tallenna = false; // save dialog (false: open dialog)
    QString Otsikko;       // title
    QString Kansio;        // starting folder (local path)
    QString Suodatin;      // "Velmora Pro 3 (*.V3K)|*.V3K"
    QString Nimi;          // proposed file name
};

// The responder gives the chosen path; an empty string is Cancel.
using TTiedostoDlgVastaaja = std::function<QString(const TTiedostoDlgKutsu &)>;
// Installs a responder (an empty function removes it); returns the one it replaces.
TTiedostoDlgVastaaja SetTiedostoDlgVastaaja(TTiedostoDlgVastaaja vastaaja);

QString AvaaTiedostoDialogi(const QString &otsikko, const QString &kansio, const QString &suodatin,
                            const QString &nimi = QString());
QString TallennaTiedostoDialogi(const QString &otsikko, const QString &kansio, const QString &suodatin,
                                const QString &nimi = QString());

// The program's filter text as Qt name filters: each text with its patterns, patterns matched
// in either case ("Kartta (*.V3K)|*.V3K" gives "Kartta (*.V3K *.v3k)").
QStringList QtSuodattimet(const QString &suodatin);

} // namespace vl
