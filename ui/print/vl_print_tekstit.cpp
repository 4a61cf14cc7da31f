/*
 * Goes through the caption rows once and puts each text on the window title, a group box or,
 * through AsetaTeksti, another control.
 */
#include "ui/print/vl_print_tekstit.h"

#include "model/vl_global.h"

#include <QGroupBox>
#include <QWidget>

void Aseta_Print_Tekstit(QWidget &ikkuna, std::span<const TPrintTekstiRivi> rivit)
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return;
    for (const TPrintTekstiRivi &r : rivit) {
        // Finnish wins if both language flags are set.
        const char16_t *t = Kieli_Suomi ? r.Fi : r.Sv;
        if (!t)
            continue;
        const QString teksti = QString::fromUtf16(t);
        const QString nimi = QString::fromLatin1(r.Nimi);
        if (nimi.isEmpty()) {
            ikkuna.setWindowTitle(teksti);
            continue;
        }
        // Group boxes are handled here because QGroupBox has a title instead of a text property.
        if (auto *g = ikkuna.findChild<QGroupBox *>(nimi)) {
            if (r.Ominaisuus == TOminaisuus::Caption)
                g->setTitle(teksti);
            else
                g->setToolTip(teksti);
            continue;
        }
        AsetaTeksti(&ikkuna, nimi, r.Ominaisuus, -1, teksti);
    }
}
