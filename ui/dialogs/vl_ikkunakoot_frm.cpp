/*
 * Lets the user size three panels with sliders, passing each movement to the main window through
 * Koot as it happens. Showing the dialog loads the sliders from the Asetus variables, and OK
 * copies them back and writes the settings file. The m_asetetaan flag separates changes made by
 * code from those made by the user. Cancel only closes the dialog, without calling Koot again.
 */
#include "ui/dialogs/vl_ikkunakoot_frm.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "platform/vl_ini.h"
#include "platform/vl_paths.h"
#include "ui/dialogs/vl_startup.h"

#include <QShowEvent>

Tvl_ikkunakoot_form::Tvl_ikkunakoot_form(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    for (QSlider *s : {VasenIkkunaKoko, KarttaIkkunakoko, TasoIkkunaKoko})
        connect(s, &QSlider::valueChanged, this, &Tvl_ikkunakoot_form::Muuttui);
    connect(AlkuperaisetButton, &QPushButton::clicked, this, &Tvl_ikkunakoot_form::AlkuperaisetButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &Tvl_ikkunakoot_form::OKButtonClick);
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_ikkunakoot_form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; reloading then would discard slider positions not yet stored.
    if (!e->spontaneous())
        FormActivate();
}

void Tvl_ikkunakoot_form::FormActivate()
{
    // setValue emits valueChanged, so without the flag Koot would be called halfway through, with
    // one new size and two old ones.
    m_asetetaan = true;
    VasenIkkunaKoko->setValue(Asetus_Vasenreunaleveys);
    KarttaIkkunakoko->setValue(Asetus_Karttakorkeus);
    TasoIkkunaKoko->setValue(Asetus_Tasokorkeus);
    m_asetetaan = false;
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return;
    const bool sv = Kieli_Ruotsi;
    setWindowTitle(sv ? QStringLiteral("Fönstrets storlek") : QStringLiteral("Velmoran ikkunoiden koot"));
    VasenLabel->setText(sv ? QStringLiteral("Bredd:") : QStringLiteral("Leveys:"));
    KarttaLabel->setText(sv ? QStringLiteral("Kartfönster:") : QStringLiteral("Karttaikkuna:"));
    TasoLabel->setText(sv ? QStringLiteral("Nivåfönster:") : QStringLiteral("Tasoikkuna:"));
    AlkuperaisetButton->setText(sv ? QStringLiteral("Ursprungliga") : QStringLiteral("Alkuperäiset"));
    PeruutaButton->setText(sv ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
}

void Tvl_ikkunakoot_form::Muuttui()
{
    if (!m_asetetaan && Koot)
        Koot(VasenIkkunaKoko->value(), KarttaIkkunakoko->value(), TasoIkkunaKoko->value());
}

void Tvl_ikkunakoot_form::AlkuperaisetButtonClick()
{
    m_asetetaan = true;
    VasenIkkunaKoko->setValue(200);
    KarttaIkkunakoko->setValue(60);
    TasoIkkunaKoko->setValue(120);
    m_asetetaan = false;
    // The flag held back the separate signals, so the panels are resized here in one call with all
    // three values.
    Muuttui();
    // Only memory changes here. A later Cancel keeps these values for the running program, but
    // VL3.INI gets them only through OK.
    Asetus_Vasenreunaleveys = 200;
    Asetus_Karttakorkeus = 60;
    Asetus_Tasokorkeus = 120;
}

void Tvl_ikkunakoot_form::OKButtonClick()
{
    Asetus_Vasenreunaleveys = VasenIkkunaKoko->value();
    Asetus_Karttakorkeus = KarttaIkkunakoko->value();
    Asetus_Tasokorkeus = TasoIkkunaKoko->value();
    // Without a state object the program's own folder is used.
    const QString kansio = g_State ? g_State->VL3_DIR : OhjelmaKansio();
    TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("VL3.INI"))));
    const QString ik = QStringLiteral("Ikkunakoko");
    ini.WriteInteger(ik, QStringLiteral("Vasenreunaleveys"), Asetus_Vasenreunaleveys);
    ini.WriteInteger(ik, QStringLiteral("Karttakorkeus"), Asetus_Karttakorkeus);
    ini.WriteInteger(ik, QStringLiteral("Tasokorkeus"), Asetus_Tasokorkeus);
    Kirjoita_Asetustiedosto(ini);
    accept();
}
