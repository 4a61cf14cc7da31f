/*
 * Carries the program's settings between global variables, the controls of the dialog and VL3.INI.
 * FormActivate fills the controls from the variables at creation and at each showing, and
 * OKButtonClick takes them back, writes the file and accepts. Until then the figure defaults wait
 * in members of the form and the text fonts in the sample labels, so Cancel only has to close. The
 * button for the original settings is different: it changes variables and the file at once.
 * Choosers and windows owned by others are reached through function hooks, and a hook that is not
 * set disables its button.
 */
#include "ui/dialogs/vl_asetus_frm.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "platform/vl_format.h"
#include "platform/vl_ini.h"
#include "platform/vl_paths.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_kielitekstit.h"
#include "ui/dialogs/vl_startup.h"

#include <QGroupBox>
#include <QShowEvent>

namespace {

// One text of one widget. A widget with both a caption and a hint has two rows with the same nimi,
// as Linkki_Check has. nimi is converted with fromLatin1, so keep it to plain ASCII; the texts are
// UTF-16 and may hold any letters.
struct TAsetusTeksti {
    const char *nimi;
    TOminaisuus ominaisuus;
    const char16_t *fi, *sv;
};

// Captions of the dialog in both languages (group titles are set apart).
const TAsetusTeksti kTekstit[] = {
    {"Perusasetukset", TOminaisuus::Caption, u"Perusasetukset", u"Grundinställningar"},
    {"Oletusarvot", TOminaisuus::Caption, u"Kuvioiden oletusarvot", u"Figurernas antagna värden"},
    {"Fontit", TOminaisuus::Caption, u"Käytettävät fontit", u"Användbara fonter"},
    {"Sarkamo", TOminaisuus::Caption, u"Sarkamon tiedot", u"Data i Sarkamo"},
    {"Kieli_Radio0", TOminaisuus::Caption, u"Suomi", u"Suomi"},
    {"Kieli_Radio1", TOminaisuus::Caption, u"Ruotsi", u"Svenska"},
    {"Vasenreuna_Check", TOminaisuus::Caption, u"Vasemman reunan ikkunat auki", u"Fönster i vänstra kant öppna"},
    {"Karttaikkuna_Check", TOminaisuus::Caption, u"Karttaikkuna auki käynnistettäessä", u"Kartfönster öppet vid start"},
    {"Tasoikkuna_Check", TOminaisuus::Caption, u"Tasoikkuna  auki käynnistettäessä", u"Nivåfönster öppet vid start"},
    {"Talleta_koko_Check", TOminaisuus::Caption, u"Talleta ikkunan koko suljettaessa",
     u"Spara fönstrets storlek vid avslut"},
    {"Rasteritulkki_Check", TOminaisuus::Caption, u"Rasteritulkki erilliseen ikkunaan",
     u"Rastertolken till skilt fönster"},
    {"Nakyma_ikkuna_Check", TOminaisuus::Caption, u"Näkymä erilliseen ikkunaan", u"Vyn till skilt fönster"},
    {"IkkunakootButton", TOminaisuus::Caption, u"Ikkunoiden koot", u"Fönstrens storlek"},
    {"Linkki_Check", TOminaisuus::Caption, u"Linkki Sarkamoon käytössä", u"Länk till Sarkamo i bruk"},
    {"Linkki_Check", TOminaisuus::Hint, u"Talletetaanko kartalta tietoja Sarkamoon",
     u"Vill du spara data från kartan till Sarkamo"},
    {"Honkamo_Check", TOminaisuus::Caption, u"Linkki Honkamoon käytössä", u"Länk till Honkamo i bruk"},
    {"Honkamo_Check", TOminaisuus::Hint, u"Talletetaanko kartalta tietoja Honkamoon",
     u"Vill du spara data från kartan till Honkamo"},
    {"Vilj_zoomall_Check", TOminaisuus::Caption, u"Viljavuustaso mukana \"Koko kartta\" toimintoon",
     u"Analysnivån med i funktionen \"Hela kartan\""},
    {"Vilj_zoomall_Check", TOminaisuus::Hint, u"Viljavuustaso vaikuttaa \"Koko kartta\" toiminnossa",
     u"Analysnivån inverkar i funktionen \"Hela kartan\""},
    {"Pinta_ala_Check", TOminaisuus::Caption, u"Pinta-ala tarkistus Sarkamossa", u"Granskning av areal i Sarkamo"},
    {"Pinta_ala_Check", TOminaisuus::Hint, u"Vertaillaanko Sarkamon ja Velmoran pinta-ala tietoja",
     u"Vill du jämföra arealerna i Sarkamo och Velmora"},
    {"PL_lapinakyva_Check", TOminaisuus::Caption, u"Peruslohkolle rasteri", u"Raster till basskiftet"},
    {"Tartuntapiste_Check", TOminaisuus::Caption, u"Näytä muokkaustilanteessa tartuntapisteet",
     u"Visa fästpunkterna under bearbetningen"},
    {"BMP_Check", TOminaisuus::Caption, u"Tee BMP -kuvat Sarkamoon", u"Gör BMP -bilder till Sarkamo"},
    {"Naytonohjain_Radio0", TOminaisuus::Caption, u"Hyvä", u"Bra"},
    {"Naytonohjain_Radio1", TOminaisuus::Caption, u"Normaali", u"Normal"},
    {"Naytonohjain_Radio2", TOminaisuus::Caption, u"Huono", u"Dålig"},
    {"MittakaavaButton", TOminaisuus::Caption, u"Näytön mittakaava", u"Skalan på skärmen"},
    {"AlkuperaisetButton", TOminaisuus::Caption, u"Alkuperäiset asetukset", u"Ursprungliga inställningar"},
    {"Painikevalikko_Check", TOminaisuus::Caption, u"Laaja painikevalikko", u"Stor knapprad"},
    {"KL_viivaleveys_Check", TOminaisuus::Caption, u"Leveä kasvulohkoviiva", u"Bred odlingsskifteslinje"},
    {"Vierityspalkit_Check", TOminaisuus::Caption, u"Kartan vierityspalkit", u"Kartans rullningslist"},
    {"VariButton", TOminaisuus::Caption, u"Väri", u"Färg"},
    {"PistetyyppiButton", TOminaisuus::Caption, u"Pistetyyppi", u"Punkttyp"},
    {"ViivatyyppiButton", TOminaisuus::Caption, u"Viivatyyppi", u"Linjetyp"},
    {"RasteriButton", TOminaisuus::Caption, u"Rasteri", u"Raster"},
    {"FonttiButton", TOminaisuus::Caption, u"Fontti", u"Fonter"},
    {"YT_Button", TOminaisuus::Caption, u"Yleinen teksti", u"Allmän text"},
    {"LT_Button", TOminaisuus::Caption, u"Lohkon tekstit", u"Skiftets text "},
    {"SR_Button", TOminaisuus::Caption, u"Sarkamon tiedot", u"Data i Sarkamo"},
    {"VP_Button", TOminaisuus::Caption, u"Viljavuuspalkit", u"Låda för analysresultat"},
    {"LN_Teksti", TOminaisuus::Caption, u"Lohkon tunnus ja Velmoran laskema pinta-ala",
     u"Skiftets signum och den beräknade arealen i Velmora"},
    {"LN_Rasteri", TOminaisuus::Caption, u"Rasteroidaan kasvulohkot", u"Odlingsskiften görs med raster"},
    {"LN_Virallinen_PL", TOminaisuus::Caption, u"Virallinen peruslohkotunnus", u"Officiellt signum för basskiftet"},
    {"LN_Virallinen_KL", TOminaisuus::Caption, u"Virallinen kasvulohkokirjain",
     u"Officiell bokstav för odlingsskiftet"},
    {"LN_Nimi", TOminaisuus::Caption, u"Lohkon nimi", u"Skiftets namn"},
    {"LN_Pinta_ala", TOminaisuus::Caption, u"Lohkon pinta-ala", u"Skiftets areal"},
    {"LN_Kasvi", TOminaisuus::Caption, u"Kasvilaji", u"Växtart"},
    {"LN_Lajike", TOminaisuus::Caption, u"Lajike", u"Sort"},
    {"LN_Ravinne", TOminaisuus::Caption, u"Ravinnetilanne", u"Näringstillstånd"},
    {"LN_Pylvaan_arvo", TOminaisuus::Caption, u"Maanäytteen numeroarvot", u"Jordprovens värden"},
    {"OKButton", TOminaisuus::Caption, u"OK", u"OK"},
    {"PeruutaButton", TOminaisuus::Caption, u"Peruuta", u"Ångra"},
};

// A TColor (0x00BBGGRR) as the panel's background.
void varita(QWidget *w, TColor c)
{
    // Red sits in the lowest byte, so 0x00FF8000 gives red 0, green 128 and blue 255. The palette
    // is copied, changed in its Window role alone and set back, which keeps the other colours of
    // the widget.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    w->setPalette(p);
}

// An index outside the group changes nothing, so an out-of-range setting leaves the button that
// was checked before.
void valitse(const QList<QRadioButton *> &ryhma, int i)
{
    if (i >= 0 && i < ryhma.size())
        ryhma[i]->setChecked(true);
}

} // namespace

// Keeps two decimals, so the value that OK writes to the INI file carries no finer digits.
QString Mittakaavajana_Teksti(long double arvo) { return vl::formatFixed(arvo, 2); }

Tvl_asetus_form::Tvl_asetus_form(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    // Auto-exclusive buttons exclude each other among the children of one parent, so the two
    // groups keep separate choices. RadioIndex and valitse count on at most one checked button in
    // a group.
    for (QGroupBox *g : {Naytonohjain_Radio, Kieli_Radio})
        for (QRadioButton *r : g->findChildren<QRadioButton *>())
            r->setAutoExclusive(true);
    // Hidden as designed: three start-up boxes and the window-size button.
    for (QWidget *w : std::initializer_list<QWidget *>{Kokokartta_Check, Karttaikkuna_Check, Tasoikkuna_Check,
                                                       IkkunakootButton})
        w->hide();
    // OK goes to a handler that saves first and then accepts by itself, while Cancel goes straight
    // to reject and saves nothing.
    connect(OKButton, &QPushButton::clicked, this, &Tvl_asetus_form::OKButtonClick);
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(AlkuperaisetButton, &QPushButton::clicked, this, &Tvl_asetus_form::AlkuperaisetButtonClick);
    connect(MittakaavaButton, &QPushButton::clicked, this, &Tvl_asetus_form::MittakaavaButtonClick);
    connect(IkkunakootButton, &QPushButton::clicked, this, &Tvl_asetus_form::IkkunakootButtonClick);
    // The two overview boxes exclude each other.
    connect(Nakyma_ikkuna_Check, &QCheckBox::clicked, this, [this](bool on) {
        // clicked comes from the user's click and not from setChecked, so clearing the other box
        // does not start its handler, and FormActivate can load both boxes without triggering this
        // rule. Both may be off at the same time.
        if (on)
            Kokokartta_Check->setChecked(false);
    });
    connect(Kokokartta_Check, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            Nakyma_ikkuna_Check->setChecked(false);
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { update(); });

    connect(VariButton, &QPushButton::clicked, this, [this] {
        // The colour stays in vari, shown on the panel, until OK makes it the default.
        if (vl::ValitseVari(vari, this))
            NaytaVari();
    });
    // Builds the same click handler for three buttons from pointers to members. For RasteriButton
    // it takes the number in Rasteri, offers it to ValitseRasteri and shows the result on
    // RasteriPanel. The inner lambda copies the pointers because it outlives the constructor, and
    // it looks the hook up at the click, so a hook may be set after the form has been made.
    auto valitsin = [this](QPushButton *b, std::function<bool(int &)> Tvl_asetus_form::*hook, int Tvl_asetus_form::*arvo,
                           QLabel *paneeli) {
        connect(b, &QPushButton::clicked, this, [this, hook, arvo, paneeli] {
            // The hook works on a copy, so a chooser that was cancelled cannot change the member
            // even if it altered the number.
            int t = this->*arvo;
            // Calling an empty std::function throws, hence the test before the call.
            if ((this->*hook) && (this->*hook)(t)) {
                this->*arvo = t;
                paneeli->setText(QString::number(t));
            }
            update();
        });
    };
    valitsin(PistetyyppiButton, &Tvl_asetus_form::ValitsePistetyyppi, &Tvl_asetus_form::PisteT, PistetyyppiPanel);
    valitsin(ViivatyyppiButton, &Tvl_asetus_form::ValitseViivatyyppi, &Tvl_asetus_form::ViivaT, ViivatyyppiPanel);
    valitsin(RasteriButton, &Tvl_asetus_form::ValitseRasteri, &Tvl_asetus_form::Rasteri, RasteriPanel);
    connect(FonttiButton, &QPushButton::clicked, this, [this] {
        if (vl::ValitseFontti(Fontti, this))
            NaytaFontti();
        update();
    });
    // Ties each font button to its sample label. The label is copied into m because, before C++20,
    // a structured binding could not be captured by its own name.
    for (auto [nappi, malli] : {std::pair{YT_Button, YT_Malli}, std::pair{LT_Button, LT_Malli},
                                std::pair{SR_Button, SR_Malli}, std::pair{VP_Button, VP_Malli}})
        connect(nappi, &QPushButton::clicked, this, [this, m = malli] { ValitseMallifontti(m); });
    // The activation handler runs at creation too.
    FormActivate();
}

// The order is the stored number: 0, 1 and 2 in Asetus_Naytonohjainlaatu are the buttons Hyvä,
// Normaali and Huono. Reordering the list would change the meaning of saved settings.
QList<QRadioButton *> Tvl_asetus_form::Naytonohjain() const
{
    return {Naytonohjain_Radio0, Naytonohjain_Radio1, Naytonohjain_Radio2};
}

// Index 0 is Finnish and 1 Swedish; FormActivate and OKButtonClick both rely on this order.
QList<QRadioButton *> Tvl_asetus_form::Kieli() const { return {Kieli_Radio0, Kieli_Radio1}; }

// Gives the position of the first checked button in the list, or -1 when none is checked or the
// list is empty.
int Tvl_asetus_form::RadioIndex(const QList<QRadioButton *> &ryhma)
{
    for (int i = 0; i < ryhma.size(); ++i)
        if (ryhma[i]->isChecked())
            return i;
    return -1;
}

void Tvl_asetus_form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous event, such as restoring a minimised window, must not reload the controls, or
    // the user's unsaved changes would be replaced by the stored settings.
    if (!e->spontaneous())
        FormActivate();
}

// Loads the figure defaults into the members and their panels. FormActivate does not do this, so
// it has to be called before the dialog is shown; otherwise OK stores whatever the members hold at
// that time.
void Tvl_asetus_form::Set_Oletusarvot()
{
    // The setting is kept as a signed number; the cast through uint32_t keeps its bits unchanged,
    // so a negative value becomes the colour with the same 32 bits.
    vari = TColor(uint32_t(Asetus_Oletus_Vari));
    PisteT = Asetus_Oletus_Pistetyyppi;
    ViivaT = Asetus_Oletus_Viivatyyppi;
    Rasteri = Asetus_Oletus_Rasteri;
    Fontti = Asetus_Oletusfontti;
    NaytaVari();
    PistetyyppiPanel->setText(QString::number(PisteT));
    ViivatyyppiPanel->setText(QString::number(ViivaT));
    RasteriPanel->setText(QString::number(Rasteri));
    NaytaFontti();
}

void Tvl_asetus_form::NaytaVari() { varita(VariPanel, vari); }

// The panel is its own sample: it shows the family name written in the chosen font.
void Tvl_asetus_form::NaytaFontti()
{
    KO_Panel5->setFont(Fontti);
    KO_Panel5->setText(Fontti.family());
}

// The font of the label is the only place where the choice is held before OK, which reads it back
// from there. A cancelled font dialog leaves the label alone, and the next FormActivate replaces
// an unsaved choice with the font in g_State.
void Tvl_asetus_form::ValitseMallifontti(QLabel *malli)
{
    QFont f = malli->font();
    if (vl::ValitseFontti(f, this))
        malli->setFont(f);
    update();
}

// Overwrites the controls with the current variables, so changes left by a cancelled showing
// disappear. It may run any number of times, and it leaves vari, PisteT, ViivaT, Rasteri and
// Fontti untouched.
void Tvl_asetus_form::FormActivate()
{
    Talleta_koko_Check->setChecked(Asetus_Talleta_koko);
    Linkki_Check->setChecked(Asetus_Linkki);
    Pinta_ala_Check->setChecked(Asetus_Pinta_ala_tarkistus);
    Rasteritulkki_Check->setChecked(Asetus_Rasteritulkki_ikkuna);
    PL_lapinakyva_Check->setChecked(Asetus_PL_lapinakyva);
    BMP_Check->setChecked(Asetus_BMP_kuvat_Sarkamoon);
    KL_viivaleveys_Check->setChecked(Asetus_KL_viivaleveys);
    Tartuntapiste_Check->setChecked(Asetus_Tartuntapiste);
    Nakyma_ikkuna_Check->setChecked(Asetus_Nakyma_ikkuna);
    Vilj_zoomall_Check->setChecked(Asetus_Vilj_zoomall);
    Honkamo_Check->setChecked(Asetus_Linkki_Honkamoon);
    // Outside forest mode the box is hidden but still carries the setting, so OK puts the same
    // value back into the variable.
    Honkamo_Check->setVisible(YN_Metsamoodi);
    Vasenreuna_Check->setChecked(Asetus_Vasenreunaikkunat);
    Painikevalikko_Check->setChecked(Asetus_Painikevalikko);
    Vierityspalkit_Check->setChecked(Asetus_Vierityspalkit);
    // This box and the next two are hidden by the constructor but still need their values, because
    // OK reads them back and would otherwise store the designed state.
    Kokokartta_Check->setChecked(Asetus_Kokokartta);
    Karttaikkuna_Check->setChecked(YN_Karttaikkuna_Auki);
    Tasoikkuna_Check->setChecked(YN_Tasoikkuna_Auki);
    valitse(Naytonohjain(), Asetus_Naytonohjainlaatu);
    // Anything other than Finnish selects the Swedish button, also when neither language flag is
    // set.
    valitse(Kieli(), Kieli_Suomi ? 0 : 1);
    LN_Teksti->setChecked(Asetus_LinkkiNayta_Teksti);
    LN_Rasteri->setChecked(Asetus_LinkkiNayta_Rasteri);
    LN_Virallinen_PL->setChecked(Asetus_LinkkiNayta_Virallinen_PL);
    LN_Virallinen_KL->setChecked(Asetus_LinkkiNayta_Virallinen_KL);
    LN_Nimi->setChecked(Asetus_LinkkiNayta_Nimi);
    LN_Pinta_ala->setChecked(Asetus_LinkkiNayta_Pinta_ala);
    LN_Kasvi->setChecked(Asetus_LinkkiNayta_Kasvi);
    LN_Lajike->setChecked(Asetus_LinkkiNayta_Lajike);
    LN_Ravinne->setChecked(Asetus_LinkkiNayta_Ravinne);
    LN_Pylvaan_arvo->setChecked(Asetus_LinkkiNayta_Pylvaan_arvo);
    // Without a state object the sample labels keep the fonts they have.
    if (g_State) {
        YT_Malli->setFont(g_State->Yleinen_Font);
        LT_Malli->setFont(g_State->Lohko_Font);
        SR_Malli->setFont(g_State->Linkki_Font);
        VP_Malli->setFont(g_State->VApalkki_Font);
    }
    // The hooks are tested again at each showing, so one that is set after construction enables
    // its button the next time the dialog opens.
    PistetyyppiButton->setEnabled(bool(ValitsePistetyyppi));
    ViivatyyppiButton->setEnabled(bool(ValitseViivatyyppi));
    RasteriButton->setEnabled(bool(ValitseRasteri));
    MittakaavaButton->setEnabled(bool(NaytaMittakaava));
    IkkunakootButton->setEnabled(bool(NaytaIkkunakoot));
    Tekstit();
}

// Runs at the end of FormActivate and not from OK, so a newly chosen language reaches this dialog
// at its next showing.
void Tvl_asetus_form::Tekstit()
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return; // the designed captions stay
    const bool sv = Kieli_Ruotsi;
    setWindowTitle(sv ? QStringLiteral("Inställningar i Velmora") : QStringLiteral("Velmoran asetukset"));
    // One pass sets captions and hints alike, since each row names its own property.
    for (const TAsetusTeksti &t : kTekstit)
        AsetaTeksti(this, QString::fromLatin1(t.nimi), t.ominaisuus, -1, QString::fromUtf16(sv ? t.sv : t.fi));
    Kieli_Radio->setTitle(sv ? QStringLiteral("Suomi/Svenska") : QStringLiteral("Kieli"));
    // The display adapter, in Swedish by its own word (not the mouse pointer's).
    Naytonohjain_Radio->setTitle(sv ? QStringLiteral("Grafikkort") : QStringLiteral("Näytönohjain"));
    Kaynnistys_Group->setTitle(sv ? QStringLiteral("I skärmen vid start:") : QStringLiteral("Käynnistettäessä näytöllä:"));
    Nayta_Group->setTitle(sv ? QStringLiteral(" Visa på kartan : ") : QStringLiteral(" Näytä kartalla : "));
}

// The variables are set before the file is opened, because most of the lines written below take
// their value from them.
void Tvl_asetus_form::OKButtonClick()
{
    // 1. Variables from the controls.
    Asetus_Linkki = Linkki_Check->isChecked();
    Asetus_Linkki_Honkamoon = Honkamo_Check->isChecked();
    Asetus_Vilj_zoomall = Vilj_zoomall_Check->isChecked();
    Asetus_Pinta_ala_tarkistus = Pinta_ala_Check->isChecked();
    // RadioIndex gives -1 when no button is checked; qMax turns that into 0, so a negative quality
    // is not stored.
    Asetus_Naytonohjainlaatu = qMax(0, RadioIndex(Naytonohjain()));
    Asetus_Talleta_koko = Talleta_koko_Check->isChecked();
    Asetus_Rasteritulkki_ikkuna = Rasteritulkki_Check->isChecked();
    Asetus_Nakyma_ikkuna = Nakyma_ikkuna_Check->isChecked();
    Asetus_Tartuntapiste = Tartuntapiste_Check->isChecked();
    Asetus_PL_lapinakyva = PL_lapinakyva_Check->isChecked();
    Asetus_BMP_kuvat_Sarkamoon = BMP_Check->isChecked();
    Asetus_KL_viivaleveys = KL_viivaleveys_Check->isChecked();
    // Kept in a local because the same answer sets the language here and picks the word written to
    // the file further down.
    const bool suomi = RadioIndex(Kieli()) == 0;
    SetKieli(suomi ? TKieli::Suomi : TKieli::Ruotsi);
    Lataa_Qt_Kaannokset();
    // The detached overview is an overview shown too: ticking it keeps the overview on.
    Asetus_Kokokartta = Kokokartta_Check->isChecked() || Nakyma_ikkuna_Check->isChecked();
    Asetus_Vierityspalkit = Vierityspalkit_Check->isChecked();
    Asetus_Painikevalikko = Painikevalikko_Check->isChecked();

    // Without a state object the program's own folder is used. AlkuperaisetButtonClick follows the
    // same rule, so both handlers write to the same VL3.INI.
    const QString kansio = g_State ? g_State->VL3_DIR : OhjelmaKansio();
    TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("VL3.INI"))));
    const QString su = QStringLiteral("Setup"), li = QStringLiteral("Linkki"), na = QStringLiteral("Näyttö");
    // 2. The settings, in this order.
    ini.WriteBool(su, QStringLiteral("Kokokartta"), Asetus_Kokokartta);
    // This value and the next two go from the boxes straight to the file; the matching variables
    // of the running program are not changed here.
    ini.WriteBool(su, QStringLiteral("Vasenreunaikkunat"), Vasenreuna_Check->isChecked());
    ini.WriteBool(su, QStringLiteral("Karttaikkuna"), Karttaikkuna_Check->isChecked());
    ini.WriteBool(su, QStringLiteral("Tasoikkunat"), Tasoikkuna_Check->isChecked());
    ini.WriteBool(su, QStringLiteral("Tartuntapiste"), Asetus_Tartuntapiste);
    ini.WriteBool(su, QStringLiteral("PL läpinäkyvä"), Asetus_PL_lapinakyva);
    ini.WriteBool(su, QStringLiteral("Vierityspalkit"), Asetus_Vierityspalkit);
    // The wide bar's box takes effect: written here, and the window follows it.
    ini.WriteBool(su, QStringLiteral("Painikevalikko"), Asetus_Painikevalikko);
    // The language is stored as a word and not as the index of the radio button.
    ini.WriteString(su, QStringLiteral("Kieli"), suomi ? QStringLiteral("Suomi") : QStringLiteral("Ruotsi"));
    ini.WriteBool(li, QStringLiteral("Linkki"), Asetus_Linkki);
    // Outside forest mode the user cannot see this box, so its key is not written here.
    if (YN_Metsamoodi)
        ini.WriteBool(li, QStringLiteral("Linkki Honkamoon"), Asetus_Linkki_Honkamoon);
    ini.WriteBool(su, QStringLiteral("Vilj-zoomall"), Asetus_Vilj_zoomall);
    ini.WriteBool(li, QStringLiteral("Pinta-ala tarkistus"), Asetus_Pinta_ala_tarkistus);
    ini.WriteBool(li, QStringLiteral("BMP -kuvat Sarkamoon"), Asetus_BMP_kuvat_Sarkamoon);
    ini.WriteInteger(na, QStringLiteral("Näytönohjainlaatu"), Asetus_Naytonohjainlaatu);
    ini.WriteBool(QStringLiteral("Ikkunakoko"), QStringLiteral("Talleta koko"), Asetus_Talleta_koko);
    ini.WriteBool(na, QStringLiteral("Rasteritulkki ikkuna"), Asetus_Rasteritulkki_ikkuna);
    ini.WriteBool(na, QStringLiteral("Näkymä ikkuna"), Asetus_Nakyma_ikkuna);
    // This value has no control in the dialog; it is written as it stands in the variable.
    ini.WriteString(na, QStringLiteral("Mittakaavajana"), Mittakaavajana_Teksti(Asetus_Naytto_Mittakaavajana));
    ini.WriteBool(na, QStringLiteral("KL-viivaleveys"), Asetus_KL_viivaleveys);

    // 3. Figure defaults.
    Asetus_Oletus_Vari = int32_t(vari);
    Asetus_Oletus_Pistetyyppi = PisteT;
    Asetus_Oletus_Viivatyyppi = ViivaT;
    Asetus_Oletus_Rasteri = Rasteri;
    Asetus_Oletusfontti = Fontti;
    const QString ol = QStringLiteral("Oletusarvot");
    // The colour is written as one number with red in the lowest byte: pure red is 255 and pure
    // blue 16711680.
    ini.WriteInteger(ol, QStringLiteral("Väri"), Asetus_Oletus_Vari);
    ini.WriteInteger(ol, QStringLiteral("PisteTyyppi"), PisteT);
    ini.WriteInteger(ol, QStringLiteral("ViivaTyyppi"), ViivaT);
    ini.WriteInteger(ol, QStringLiteral("Rasteri"), Rasteri);
    ini.WriteString(ol, QStringLiteral("Fontti_Nimi"), Fontti.family());
    ini.WriteInteger(ol, QStringLiteral("Fontti_Koko"), Fontti.pointSize());

    // 4. The text fonts.
    const struct {
        const char *etu;
        QLabel *malli;
        // A pointer to a member needs no object, so the table can be built even when g_State is
        // null; it is applied only behind the test in the loop.
        QFont TState::*fontti;
    } fontit[] = {{"YT", YT_Malli, &TState::Yleinen_Font},
                  {"LT", LT_Malli, &TState::Lohko_Font},
                  {"SR", SR_Malli, &TState::Linkki_Font},
                  {"VP", VP_Malli, &TState::VApalkki_Font}};
    // The prefix forms three keys in the section Fontti: the row LT writes "LT Nimi", "LT Koko"
    // and "LT Tyyli".
    for (const auto &f : fontit) {
        const QFont m = f.malli->font();
        // The font in the state is built from the same family, size and style that are written
        // below. Without a state object only the file receives them.
        if (g_State)
            g_State->*f.fontti = Asetusfontti(m.family(), m.pointSize(), FonttiTyyli(m), 6);
        const QString e = QString::fromLatin1(f.etu);
        ini.WriteString(QStringLiteral("Fontti"), e + QStringLiteral(" Nimi"), m.family());
        ini.WriteInteger(QStringLiteral("Fontti"), e + QStringLiteral(" Koko"), m.pointSize());
        ini.WriteString(QStringLiteral("Fontti"), e + QStringLiteral(" Tyyli"), FonttiTyyli(m));
    }

    // 5. What the map shows of the link data.
    const QString ln = QStringLiteral("Linkki näytä");
    const struct {
        const char *avain;
        QCheckBox *laatikko;
        // Each row joins a key, its box and its variable, so a further choice needs a row here and
        // a line in FormActivate to load it.
        bool *arvo;
    } nayta[] = {{"Virallinen PL", LN_Virallinen_PL, &Asetus_LinkkiNayta_Virallinen_PL},
                 {"Viralallinen KL", LN_Virallinen_KL, &Asetus_LinkkiNayta_Virallinen_KL},
                 {"Nimi", LN_Nimi, &Asetus_LinkkiNayta_Nimi},
                 {"Pinta-ala", LN_Pinta_ala, &Asetus_LinkkiNayta_Pinta_ala},
                 {"Kasvi", LN_Kasvi, &Asetus_LinkkiNayta_Kasvi},
                 {"Lajike", LN_Lajike, &Asetus_LinkkiNayta_Lajike},
                 {"Ravinne", LN_Ravinne, &Asetus_LinkkiNayta_Ravinne},
                 {"Teksti", LN_Teksti, &Asetus_LinkkiNayta_Teksti},
                 {"Rasteri", LN_Rasteri, &Asetus_LinkkiNayta_Rasteri},
                 {"Pylvään arvo", LN_Pylvaan_arvo, &Asetus_LinkkiNayta_Pylvaan_arvo}};
    for (const auto &n : nayta) {
        *n.arvo = n.laatikko->isChecked();
        // These keys are read as UTF-8 because one of them contains the letter ä; the font
        // prefixes above are plain ASCII.
        ini.WriteBool(ln, QString::fromUtf8(n.avain), *n.arvo);
    }
    // Called after the last write, so the values above are already in ini, and before accept lets
    // the caller continue.
    Kirjoita_Asetustiedosto(ini);
    accept();
}

// Restores the original settings in three steps: the boxes, some of the variables, then the file.
// The dialog stays open, and a later Cancel does not bring the old variables back. Language,
// fonts, figure defaults and the choices of what the map shows are left as they are.
void Tvl_asetus_form::AlkuperaisetButtonClick()
{
    Vasenreuna_Check->setChecked(true);
    Karttaikkuna_Check->setChecked(false);
    Tasoikkuna_Check->setChecked(true);
    Talleta_koko_Check->setChecked(true);
    Linkki_Check->setChecked(true);
    Honkamo_Check->setChecked(false);
    Vilj_zoomall_Check->setChecked(false);
    Pinta_ala_Check->setChecked(true);
    Rasteritulkki_Check->setChecked(true);
    Tartuntapiste_Check->setChecked(true);
    PL_lapinakyva_Check->setChecked(true);
    // Index 0 is the button Hyvä and agrees with the 0 given to Asetus_Naytonohjainlaatu below.
    valitse(Naytonohjain(), 0);
    Kokokartta_Check->setChecked(false);
    // Both overview boxes are cleared by hand, since setChecked does not run the handlers that
    // make them exclude each other.
    Nakyma_ikkuna_Check->setChecked(false);
    BMP_Check->setChecked(true);
    Vierityspalkit_Check->setChecked(true);
    Painikevalikko_Check->setChecked(true);

    // These variables change at once, without OK. Boxes set above that have no line here, such as
    // Tartuntapiste_Check, reach their variables only when OK is pressed.
    Asetus_Rasteritulkki_ikkuna = true;
    Asetus_Linkki = true;
    Asetus_Linkki_Honkamoon = false;
    Asetus_Vilj_zoomall = false;
    Asetus_Pinta_ala_tarkistus = true;
    Asetus_Naytonohjainlaatu = 0;
    Asetus_Nakyma_ikkuna = false;
    // The hook runs after the assignments, so it finds the restored values in the variables. It is
    // optional, and calling it empty would throw.
    if (Alkuperaiset_Paaikkunaan)
        Alkuperaiset_Paaikkunaan();

    const QString kansio = g_State ? g_State->VL3_DIR : OhjelmaKansio();
    TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("VL3.INI"))));
    // These two are written as true directly, matching the boxes ticked above, so they are stored
    // even if the dialog is then cancelled.
    ini.WriteBool(QStringLiteral("Setup"), QStringLiteral("Vierityspalkit"), true);
    ini.WriteBool(QStringLiteral("Setup"), QStringLiteral("Painikevalikko"), true);
    Kirjoita_Asetustiedosto(ini);
}

void Tvl_asetus_form::MittakaavaButtonClick()
{
    // FormActivate disables the button while the hook is empty; the test also covers a hook
    // removed after the dialog was shown.
    if (NaytaMittakaava)
        NaytaMittakaava();
}

void Tvl_asetus_form::IkkunakootButtonClick()
{
    // The constructor hides this button but keeps it connected, so the handler works as soon as
    // the button is shown and the hook is set.
    if (NaytaIkkunakoot)
        NaytaIkkunakoot();
}
