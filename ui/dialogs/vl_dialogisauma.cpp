/*
 * Sends a dialog, font choice or colour choice either to the installed script or to Qt's real
 * modal loop. The three entry points follow one order: a script answers first, then a platform
 * without windows gets a refusal, and only after that does a modal loop run. Living scripts form a
 * stack linked through g_kasikirjoitus, with the newest one answering. The choosers touch the
 * caller's value only when the choice is accepted, while Kirjoita and Paina work real controls so
 * that the dialog's own slots run.
 */
#include "ui/dialogs/vl_dialogisauma.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDebug>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLineEdit>

namespace vl {

namespace {

TDialogiKasikirjoitus *g_kasikirjoitus = nullptr;

bool eiIkkunoita()
{
    const QString alusta = QGuiApplication::platformName();
    return alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal");
}

} // namespace

TDialogiKasikirjoitus::TDialogiKasikirjoitus() : m_edellinen(g_kasikirjoitus) { g_kasikirjoitus = this; }

TDialogiKasikirjoitus::~TDialogiKasikirjoitus()
{
    if (g_kasikirjoitus == this)
        g_kasikirjoitus = m_edellinen;
}

int NaytaDialogi(QDialog &d)
{
    if (TDialogiKasikirjoitus *k = g_kasikirjoitus) {
        k->Naytetyt << d.objectName();
        // Preset so that a dialog object shown a second time cannot report Accepted left from its
        // earlier showing.
        d.setResult(QDialog::Rejected);
        d.show(); // activation code runs as for a real showing
        if (!k->Dialogit.empty()) {
            // Taken off the queue before it runs: if the answer opens a nested dialog, that one
            // gets the next answer and not this one again.
            TDialogiKasikirjoitus::Dialogi vastaus = std::move(k->Dialogit.front());
            k->Dialogit.pop_front();
            if (vastaus)
                vastaus(d);
        }
        if (d.isVisible())
            d.reject();
        return d.result();
    }
    if (eiIkkunoita()) {
        qInfo().noquote() << "dialog not shown:" << d.objectName();
        return QDialog::Rejected;
    }
    return d.exec();
}

bool ValitseFontti(QFont &f, QWidget *parent)
{
    if (TDialogiKasikirjoitus *k = g_kasikirjoitus) {
        k->Naytetyt << QStringLiteral("FontDialog");
        if (k->Fontit.empty())
            return false;
        TDialogiKasikirjoitus::Fontti vastaus = std::move(k->Fontit.front());
        k->Fontit.pop_front();
        // The answer edits a copy, so f stays as it was even if the answer changes the font and
        // then returns false.
        QFont uusi = f;
        if (!vastaus || !vastaus(uusi))
            return false;
        f = uusi;
        return true;
    }
    if (eiIkkunoita())
        return false;
    bool ok = false;
    const QFont uusi = QFontDialog::getFont(&ok, f, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        f = uusi;
    return ok;
}

bool ValitseVari(TColor &c, QWidget *parent)
{
    if (TDialogiKasikirjoitus *k = g_kasikirjoitus) {
        k->Naytetyt << QStringLiteral("ColorDialog");
        if (k->Varit.empty())
            return false;
        TDialogiKasikirjoitus::Vari vastaus = std::move(k->Varit.front());
        k->Varit.pop_front();
        TColor uusi = c;
        if (!vastaus || !vastaus(uusi))
            return false;
        c = uusi;
        return true;
    }
    if (eiIkkunoita())
        return false;
    // TColor is 0x00BBGGRR.
    const QColor alku(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    const QColor uusi = QColorDialog::getColor(alku, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!uusi.isValid())
        return false;
    // Packed with red lowest: red 255, green 128, blue 0 gives 0x000080FF. Alpha is dropped.
    c = TColor(uusi.red()) | (TColor(uusi.green()) << 8) | (TColor(uusi.blue()) << 16);
    return true;
}

void Kirjoita(QDialog &d, const char *muokkain, const QString &teksti)
{
    if (auto *e = Osa<QLineEdit>(d, muokkain)) {
        e->setFocus();
        // With everything selected, insert replaces the old text; unlike setText it also obeys the
        // field's validator.
        e->selectAll();
        e->insert(teksti);
    } else {
        qWarning() << "no line edit" << muokkain << "in" << d.objectName();
    }
}

void Paina(QDialog &d, const char *nappi)
{
    // click() does nothing on a disabled button, so a script cannot press what a user could not.
    if (auto *b = Osa<QAbstractButton>(d, nappi))
        b->click();
    else
        qWarning() << "no button" << nappi << "in" << d.objectName();
}

} // namespace vl
