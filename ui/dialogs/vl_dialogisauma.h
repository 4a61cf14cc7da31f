#pragma once
// The seam through which the program shows its own modal dialogs and the font and colour
// choices. The program calls NaytaDialogi / ValitseFontti / ValitseVari; normally they run the
// real modal loop. A script (tests) answers instead: the dialog is prepared and shown as usual
// (its activation code runs), the script fills and presses its real controls, so the dialog's
// own handlers decide the result. Nothing waits on a modal loop under a script.
#include "platform/vl_canvas.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <deque>
#include <functional>

class QWidget;

namespace vl {

// Shows d modally and returns its result (QDialog::Accepted or Rejected). Without a script, on
// a platform that cannot show windows (offscreen, minimal), the answer is Rejected.
int NaytaDialogi(QDialog &d);
// The font dialog (Qt's own, not the system's) started from f; true and f changed on OK.
bool ValitseFontti(QFont &f, QWidget *parent = nullptr);
// The colour dialog started from c; true and c changed on OK.
bool ValitseVari(TColor &c, QWidget *parent = nullptr);

// A script of answers, installed while it lives (the one before it comes back afterwards).
// Each dialog shown takes the next dialog answer: the answer gets the shown dialog and works
// its controls; a dialog still open when the answer returns is cancelled. With no answer left a
// dialog is cancelled. The font and colour answers work the same way on their own queues.
class TDialogiKasikirjoitus {
public:
    using Dialogi = std::function<void(QDialog &)>;
    using Fontti = std::function<bool(QFont &)>;
    using Vari = std::function<bool(TColor &)>;

    TDialogiKasikirjoitus();
    ~TDialogiKasikirjoitus();
    TDialogiKasikirjoitus(const TDialogiKasikirjoitus &) = delete;
    TDialogiKasikirjoitus &operator=(const TDialogiKasikirjoitus &) = delete;

    void vastaa(Dialogi d) { Dialogit.push_back(std::move(d)); }
    void fontti(Fontti f) { Fontit.push_back(std::move(f)); }
    void vari(Vari v) { Varit.push_back(std::move(v)); }

    std::deque<Dialogi> Dialogit;
    std::deque<Fontti> Fontit;
    std::deque<Vari> Varit;
    // What was shown, in order: the dialogs' object names, "FontDialog", "ColorDialog".
    QStringList Naytetyt;

private:
    TDialogiKasikirjoitus *m_edellinen;
};

// Helpers for scripts: the child of d with the object name (null when none, or not of type T).
template <class T> T *Osa(QDialog &d, const char *nimi) { return d.findChild<T *>(QString::fromLatin1(nimi)); }
// Types teksti into the line edit of that name and presses the button of the other name.
void Kirjoita(QDialog &d, const char *muokkain, const QString &teksti);
void Paina(QDialog &d, const char *nappi);

} // namespace vl
