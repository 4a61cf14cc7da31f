#include "exchange/vl_wms.h"

#include "ui_vl_wms.h"

#include "exchange/vl_wms_kuva.h"
#include "exchange/vl_wms_tunnus.h"
#include "exchange/vl_wms_tunnusFrm.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "platform/vl_format.h"
#include "platform/vl_ini.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"
#include "platform/vl_tiedostodlg.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

bool YN_WMS_Capabilities = false;

namespace {

constexpr int kNimiRooli = Qt::UserRole;

QString k(const char *fi, const char *sv) { return QString::fromUtf8(Kieli_Ruotsi ? sv : fi); }

void ilmoita(const QString &teksti) { MessageDlg(teksti, QString(), mtInformation, mbOK, 0); }

QTreeWidgetItem *puuSolmu(const vl::TWmsTaso &t)
{
    auto *i = new QTreeWidgetItem(QStringList{t.Nimi.isEmpty() ? t.Otsikko : t.Nimi});
    if (t.Nimi.isEmpty()) {
        i->setFlags(Qt::ItemIsEnabled); // a group: shown, never requested
        QFont f = i->font(0);
        f.setItalic(true);
        i->setFont(0, f);
    } else {
        i->setData(0, kNimiRooli, t.Nimi);
        if (!t.Otsikko.isEmpty()) i->setToolTip(0, t.Otsikko);
    }
    return i;
}

QListWidgetItem *valittu(const QString &nimi)
{
    auto *i = new QListWidgetItem(nimi);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Checked);
    return i;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, Qt::Window), kX1(vl::WMS_Suomi.kX1), kY1(vl::WMS_Suomi.kY1), kX2(vl::WMS_Suomi.kX2),
      kY2(vl::WMS_Suomi.kY2), ui(std::make_unique<Ui::TForm1>()), m_haku(new vl::TWmsHaku(this))
{
    ui->setupUi(this);
    HaeIlmakuva = ui->HaeIlmakuva;
    TalletaIlmakuva = ui->TalletaIlmakuva;
    Asetukset = ui->Asetukset;
    SiirraKarttaa = ui->SiirraKarttaa;
    ZoomIn = ui->ZoomIn;
    ZoomOut = ui->ZoomOut;
    KokoSuomi = ui->KokoSuomi;
    Zoom1 = ui->Zoom1;
    Zoom2 = ui->Zoom2;
    Peruuta = ui->Peruuta;
    TreeView1 = ui->TreeView1;
    CheckListBox1 = ui->CheckListBox1;
    LisaaTaso = ui->LisaaTaso;
    PoistaTaso = ui->PoistaTaso;
    Ylos = ui->Ylos;
    Alas = ui->Alas;
    PaintBox1 = ui->PaintBox1;
    Edistyminen = new QProgressBar(this);
    Edistyminen->setObjectName(QStringLiteral("Edistyminen"));
    Edistyminen->setMaximumWidth(160);
    Edistyminen->setVisible(false);
    ui->StatusBar1->addPermanentWidget(Edistyminen);

    auto *moodit = new QActionGroup(this);
    for (QAction *a : {SiirraKarttaa, ZoomIn, ZoomOut}) moodit->addAction(a);
    SiirraKarttaa->setChecked(true);

    connect(HaeIlmakuva, &QAction::triggered, this, [this] {
        if (YN_WMS_Capabilities)
            hae();
        else
            Hae_tasot(true, [this] { hae(); });
    });
    connect(TalletaIlmakuva, &QAction::triggered, this, [this] { Talleta_ilmakuva(); });
    connect(Asetukset, &QAction::triggered, this, &TForm1::naytaAsetukset);
    connect(KokoSuomi, &QAction::triggered, this, [this] {
        AsetaNakyma(vl::WMS_Suomi);
        hae();
    });
    auto kerroin = [this](int m) {
        vl::TWmsNakyma n = Nakyma();
        vl::WmsZoomKerroin(n, PaintBox1->width(), PaintBox1->height(), m);
        AsetaNakyma(n);
        hae();
    };
    connect(Zoom1, &QAction::triggered, this, [kerroin] { kerroin(1); });
    connect(Zoom2, &QAction::triggered, this, [kerroin] { kerroin(2); });
    connect(Peruuta, &QAction::triggered, m_haku, &vl::TWmsHaku::Peruuta);
    connect(LisaaTaso, &QPushButton::clicked, this, &TForm1::Lisaa_taso);
    connect(PoistaTaso, &QPushButton::clicked, this, &TForm1::Poista_taso);
    connect(Ylos, &QPushButton::clicked, this, [this] { Siirra_tasoja(-1); });
    connect(Alas, &QPushButton::clicked, this, [this] { Siirra_tasoja(1); });
    // A layer checked or unchecked is fetched at once while some layer stays checked.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!Valitut_tasot().isEmpty()) hae();
    });
    connect(PaintBox1, &TWmsKuva::Painettu, this, &TForm1::hiiriAlas);
    connect(PaintBox1, &TWmsKuva::Liikkui, this, &TForm1::hiiriLiikkuu);
    connect(PaintBox1, &TWmsKuva::Vapautettu, this, &TForm1::hiiriYlos);

    connect(m_haku, &vl::TWmsHaku::Kaynnissa_muuttui, this, [this](bool k) {
        Peruuta->setEnabled(k);
        Edistyminen->setVisible(k);
        Edistyminen->setRange(0, 0);
    });
    connect(m_haku, &vl::TWmsHaku::Edistyminen, this, [this](qint64 saatu, qint64 yhteensa) {
        if (yhteensa > 0) {
            Edistyminen->setRange(0, 1000);
            Edistyminen->setValue(int(saatu * 1000 / yhteensa));
        }
    });
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_aloitettu) return;
    m_aloitettu = true;
    // The first requests wait until the window has its size.
    if (Asetus_WMS)
        QTimer::singleShot(0, this, [this] { Hae_tasot(false, [this] { hae(); }); });
}

void TForm1::AsetaNakyma(const vl::TWmsNakyma &n)
{
    kX1 = n.kX1;
    kY1 = n.kY1;
    kX2 = n.kX2;
    kY2 = n.kY2;
}

QString TForm1::Tila() const { return m_tila; }

void TForm1::tila(const QString &fi, const QString &sv)
{
    m_tila = Kieli_Ruotsi ? sv : fi;
    ui->StatusBar1->showMessage(m_tila);
}

QString TForm1::syy(const vl::TWmsVastaus &v) const
{
    switch (v.tila) {
    case vl::TWmsVastaus::Ok: return QString();
    case vl::TWmsVastaus::Peruttu: return k("Haku peruttiin.", "Hämtningen avbröts.");
    case vl::TWmsVastaus::Aikakatkaisu: return k("Palvelin ei vastannut ajoissa.", "Servern svarade inte i tid.");
    case vl::TWmsVastaus::Tunnusvirhe:
        return k("Palvelin ei hyväksynyt käyttäjätunnusta tai salasanaa.",
                 "Servern godkände inte användarnamnet eller lösenordet.");
    case vl::TWmsVastaus::LiianSuuri:
        return k("Palvelimen vastaus on liian suuri.", "Serverns svar är för stort.");
    case vl::TWmsVastaus::Uudelleenohjaus:
        return k("Palvelin ohjasi pyynnön osoitteeseen, jota ei seurata.",
                 "Servern styrde om begäran till en adress som inte följs.");
    case vl::TWmsVastaus::HttpVirhe: {
        QString s = k("Palvelin vastasi virheellä %1.", "Servern svarade med felet %1.").arg(v.http);
        if (const auto p = vl::LueWmsPoikkeus(v.runko)) s += u'\r' + *p;
        return s;
    }
    case vl::TWmsVastaus::EiYhteytta: break;
    }
    return k("Palvelimeen ei saatu yhteyttä:\r%1", "Ingen förbindelse med servern:\r%1").arg(v.virhe);
}

void TForm1::kuvaEiLoytynyt(const QString &s)
{
    tila(QStringLiteral("Kuvaa ei löytynyt!"), QStringLiteral("Kuvaa ei löytynyt!"));
    ilmoita(QStringLiteral("Kuvaa ei löytynyt!") + (s.isEmpty() ? QString() : u'\r' + s));
}

bool TForm1::kysyTunnus(bool voiMuistaa)
{
    Tvl_wms_tunnusForm d(Asetus_WMS_URI, Asetus_WMS_User, voiMuistaa, this);
    if (vl::NaytaWmsDialogi(d) != QDialog::Accepted) return false;
    const QString kayttaja = d.Kayttaja->text().trimmed();
    if (kayttaja != Asetus_WMS_User) {
        Asetus_WMS_User = kayttaja;
        if (g_State && !g_State->VL3_DIR.isEmpty()) {
            TIniFile ini(vl::localPath(QStringLiteral("VL3.INI"), vl::localPath(g_State->VL3_DIR)));
            ini.WriteString(QStringLiteral("Setup"), QStringLiteral("WMS_User"), kayttaja);
            if (!ini.UpdateFile()) VL_KirjoitusVirhe(ini.FileName(), ini.ErrorString());
        }
    }
    vl::TWmsIstunto &s = vl::g_WmsIstunto;
    s.Avain = vl::WmsAvain(kayttaja, QUrl(Asetus_WMS_URI).host());
    s.Salasana = d.Salasana->text();
    s.Tiedossa = true;
    if (voiMuistaa && d.Muista->isChecked()) {
        QPointer<TForm1> tama(this);
        vl::WmsSalasanaVarasto().Talleta(s.Avain, s.Salasana, [tama](bool ok) {
            if (!ok && tama)
                tama->tila(QStringLiteral("Salasanaa ei voitu tallentaa avainnippuun."),
                           QStringLiteral("Lösenordet kunde inte sparas i nyckelringen."));
        });
    }
    return true;
}

void TForm1::tunnus(bool kysy, std::function<void(bool)> jatka)
{
    vl::TWmsIstunto &s = vl::g_WmsIstunto;
    const QString isanta = QUrl(Asetus_WMS_URI).host();
    if (kysy) {
        s.Tiedossa = false;
        jatka(kysyTunnus(!s.AvainnippuPuuttuu));
        return;
    }
    if (Asetus_WMS_User.isEmpty()) {
        jatka(true);
        return;
    }
    const QString avain = vl::WmsAvain(Asetus_WMS_User, isanta);
    if (s.Avain != avain) s = vl::TWmsIstunto{avain, QString(), false, false, s.AvainnippuPuuttuu};
    if (s.Tiedossa) {
        jatka(true);
        return;
    }
    if (s.AvainnippuKysytty) {
        jatka(kysyTunnus(!s.AvainnippuPuuttuu));
        return;
    }
    s.AvainnippuKysytty = true;
    QPointer<TForm1> tama(this);
    vl::WmsSalasanaVarasto().Lue(avain, [tama, avain, jatka](vl::TAvainnippuTulos t, const QString &salasana) {
        if (!tama) return;
        vl::TWmsIstunto &s = vl::g_WmsIstunto;
        if (s.Avain != avain) return;
        if (t == vl::TAvainnippuTulos::Loytyi) {
            s.Salasana = salasana;
            s.Tiedossa = true;
            jatka(true);
            return;
        }
        s.AvainnippuPuuttuu = t == vl::TAvainnippuTulos::EiAvainnippua;
        jatka(tama->kysyTunnus(!s.AvainnippuPuuttuu));
    });
}

void TForm1::pyynto(const QString &osoite, qint64 maxKoko, std::function<void(const vl::TWmsVastaus &)> valmis,
                    bool uudestaan)
{
    QPointer<TForm1> tama(this);
    tunnus(uudestaan, [tama, osoite, maxKoko, valmis, uudestaan](bool ok) {
        if (!tama) return;
        if (!ok) {
            vl::TWmsVastaus v;
            v.tila = uudestaan ? vl::TWmsVastaus::Tunnusvirhe : vl::TWmsVastaus::Peruttu;
            valmis(v);
            return;
        }
        const vl::TWmsIstunto &s = vl::g_WmsIstunto;
        const QString salasana = s.Tiedossa ? s.Salasana : QString();
        tama->tila(QStringLiteral("Haetaan..."), QStringLiteral("Hämtar..."));
        tama->m_haku->Hae(QUrl::fromEncoded(osoite.toUtf8(), QUrl::StrictMode), Asetus_WMS_User, salasana,
                          maxKoko, [tama, osoite, maxKoko, valmis, uudestaan](const vl::TWmsVastaus &v) {
                              if (!tama) return;
                              if (v.tila == vl::TWmsVastaus::Tunnusvirhe && !uudestaan) {
                                  tama->pyynto(osoite, maxKoko, valmis, true);
                                  return;
                              }
                              if (v.tila == vl::TWmsVastaus::Tunnusvirhe) vl::g_WmsIstunto.Tiedossa = false;
                              tama->tila(QString(), QString());
                              valmis(v);
                          });
    });
}

void TForm1::Hae_tasot(bool kysytty, std::function<void()> jatko)
{
    if (Asetus_WMS_URI.isEmpty()) {
        const QString fi = QStringLiteral("WMS-palvelimen osoite puuttuu ([Setup] WMS_URI).");
        const QString sv = QStringLiteral("WMS-serverns adress saknas ([Setup] WMS_URI).");
        tila(fi, sv);
        if (kysytty) ilmoita(Kieli_Ruotsi ? sv : fi);
        return;
    }
    QPointer<TForm1> tama(this);
    pyynto(vl::WmsCapabilitiesOsoite(Asetus_WMS_URI), Max_Capabilities,
           [tama, kysytty, jatko](const vl::TWmsVastaus &v) {
               if (!tama) return;
               QString virhe;
               vl::TWmsCapabilities c;
               if (v.ok()) {
                   c = vl::LueWmsCapabilities(v.runko);
                   if (const auto p = vl::LueWmsPoikkeus(v.runko))
                       virhe = k("Palvelin ilmoitti virheen:\r%1", "Servern meddelade ett fel:\r%1").arg(*p);
                   else if (!c.ok)
                       virhe = k("Palvelimen tasoluettelo ei ole luettava (%1).",
                                 "Serverns nivålista kan inte läsas (%1).").arg(c.virhe);
                   else if (c.Pyydettavia == 0)
                       virhe = k("Palvelimella ei ole yhtään tasoa.", "Servern har inga nivåer.");
               } else if (v.tila != vl::TWmsVastaus::Peruttu) {
                   virhe = tama->syy(v);
               } else {
                   tama->tila(QStringLiteral("Haku peruttiin."), QStringLiteral("Hämtningen avbröts."));
                   return;
               }
               if (!virhe.isEmpty()) {
                   const QString rivi = QString(virhe).replace(u'\r', u' ');
                   tama->tila(QStringLiteral("Palvelimen tasoja ei saatu: ") + rivi,
                              QStringLiteral("Serverns nivåer kunde inte hämtas: ") + rivi);
                   if (kysytty) ilmoita(virhe);
                   return;
               }
               tama->TreeView1->clear();
               QTreeWidgetItem *suomi = nullptr;
               for (const vl::TWmsTaso &t : c.Tasot) {
                   QTreeWidgetItem *juuri = puuSolmu(t);
                   tama->TreeView1->addTopLevelItem(juuri);
                   if (t.Nimi == u"Suomi_1m") suomi = juuri;
                   for (const vl::TWmsTaso &a : t.Alatasot) {
                       QTreeWidgetItem *ali = puuSolmu(a);
                       juuri->addChild(ali);
                       if (a.Nimi == u"Suomi_1m") suomi = ali;
                   }
               }
               tama->TreeView1->expandAll();
               YN_WMS_Capabilities = true;
               if (suomi && tama->CheckListBox1->count() == 0) {
                   const QSignalBlocker esto(tama->CheckListBox1);
                   tama->CheckListBox1->addItem(valittu(QStringLiteral("Suomi_1m")));
               }
               tama->tila(QString::number(c.Pyydettavia) + QStringLiteral(" tasoa"),
                          QString::number(c.Pyydettavia) + QStringLiteral(" nivåer"));
               if (jatko) jatko();
           });
}

QStringList TForm1::Valitut_tasot() const
{
    QStringList r;
    for (int i = CheckListBox1->count() - 1; i >= 0; --i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) r << CheckListBox1->item(i)->text();
    return r;
}

void TForm1::Hae_ilmakuva(bool save, TTalletus talletettu)
{
    if (Asetus_WMS_URI.isEmpty() || !YN_WMS_Capabilities) return;
    const QStringList tasot = Valitut_tasot();
    if (tasot.isEmpty()) {
        ilmoita(QStringLiteral("Valitse ilmakuvataso"));
        return;
    }
    const int W = std::max(1, PaintBox1->width()), H = std::max(1, PaintBox1->height());
    vl::TWmsNakyma n = Nakyma();
    vl::WmsSovita(n, W, H);
    AsetaNakyma(n);
    int w = W, h = H;
    double x2 = kX2, y2 = kY2;
    if (save) {
        const vl::TWmsKoko koko = vl::WmsTallennuskoko(n);
        w = koko.w;
        h = koko.h;
        x2 = kX1 + w;
        y2 = kY1 + h;
    }
    const double x1 = kX1, y1 = kY1;
    const QString osoite = vl::WmsGetMapOsoite(Asetus_WMS_URI, tasot, w, h, x1, y1, x2, y2);
    QPointer<TForm1> tama(this);
    pyynto(osoite, Max_Kuva, [tama, save, talletettu, x1, y1, x2, y2](const vl::TWmsVastaus &v) {
        if (!tama) return;
        if (v.tila == vl::TWmsVastaus::Peruttu) {
            tama->tila(QStringLiteral("Haku peruttiin."), QStringLiteral("Hämtningen avbröts."));
            if (save)
                ilmoita(k("Ilmakuvaa ei talletettu: haku keskeytettiin.", "Flygbilden sparades inte: hämtningen avbröts."));
            return;
        }
        if (!v.ok()) {
            tama->kuvaEiLoytynyt(tama->syy(v));
            return;
        }
        vl::TJpegPicture kuva;
        if (!kuva.LoadFromBytes(v.runko)) {
            if (const auto p = vl::LueWmsPoikkeus(v.runko))
                tama->kuvaEiLoytynyt(k("Palvelin ilmoitti virheen:\r%1", "Servern meddelade ett fel:\r%1").arg(*p));
            else
                tama->kuvaEiLoytynyt(k("Vastaus ei ole JPEG-kuva.", "Svaret är ingen JPEG-bild."));
            return;
        }
        if (save) {
            if (talletettu) talletettu(v.runko, x1, y1, x2, y2);
            return;
        }
        tama->jpegimg = std::move(kuva);
        tama->PaintBox1->AsetaKuva(tama->jpegimg.Image().convertToFormat(QImage::Format_RGB32));
    });
}

void TForm1::Talleta_ilmakuva(const QString &annettu)
{
    QString nimi = annettu;
    if (nimi.isEmpty()) {
        const QString kansio = g_State && !g_State->Kartta_DIR.isEmpty() ? vl::localPath(g_State->Kartta_DIR)
                                                                        : QDir::homePath();
        nimi = vl::TallennaTiedostoDialogi(QStringLiteral("Talleta ilmakuva"), kansio,
                                           QStringLiteral("Jpeg kuvat|*.jpg"));
        if (nimi.isEmpty()) return;
        if (QFileInfo(nimi).suffix().isEmpty()) nimi += QStringLiteral(".jpg");
    }
    if (QFileInfo::exists(nimi)) {
        ilmoita(QStringLiteral("Tiedosto on jo olemassa"));
        return;
    }
    if (!YN_WMS_Capabilities || Asetus_WMS_URI.isEmpty()) {
        ilmoita(QStringLiteral("Kuvaa ei löytynyt!") + u'\r' +
                k("Palvelimen tasoja ei ole vielä saatu.", "Serverns nivåer har inte ännu hämtats."));
        return;
    }
    QPointer<TForm1> tama(this);
    Hae_ilmakuva(true, [tama, nimi](const QByteArray &tavut, double x1, double y1, double x2, double y2) {
        QString syy;
        if (!vl::KirjoitaTiedosto(nimi, tavut, &syy)) {
            VL_KirjoitusVirhe(nimi, syy);
            return;
        }
        if (!tama) return;
        tama->tila(QStringLiteral("Kuva talletettu: ") + nimi, QStringLiteral("Bilden sparad: ") + nimi);
        if (tama->parentForm)
            tama->parentForm->aseta(vl::formatFixed(y2, 2), vl::formatFixed(y1, 2), vl::formatFixed(x1, 2),
                                    vl::formatFixed(x2, 2), nimi);
    });
}

void TForm1::Lisaa_taso()
{
    QTreeWidgetItem *i = TreeView1->currentItem();
    const QString nimi = i && i->isSelected() ? i->data(0, kNimiRooli).toString() : QString();
    if (nimi.isEmpty()) {
        ilmoita(QStringLiteral("Valitse ensin lisättävä taso"));
        return;
    }
    {
        const QSignalBlocker esto(CheckListBox1);
        CheckListBox1->insertItem(0, valittu(nimi));
    }
    hae();
}

void TForm1::Poista_taso()
{
    const QList<QListWidgetItem *> valitut = CheckListBox1->selectedItems();
    if (valitut.isEmpty()) {
        ilmoita(k("Valitse ensin poistettava taso", "Välj först nivån som tas bort"));
        return;
    }
    int ensimmainen = CheckListBox1->count();
    for (QListWidgetItem *i : valitut) ensimmainen = std::min(ensimmainen, CheckListBox1->row(i));
    delete CheckListBox1->takeItem(ensimmainen);
    hae();
}

void TForm1::Siirra_tasoja(int suunta)
{
    std::vector<int> rivit;
    for (QListWidgetItem *i : CheckListBox1->selectedItems()) rivit.push_back(CheckListBox1->row(i));
    if (rivit.empty()) {
        ilmoita(k("Valitse ensin siirrettävä taso", "Välj först nivån som flyttas"));
        return;
    }
    std::sort(rivit.begin(), rivit.end());
    if (suunta > 0) std::reverse(rivit.begin(), rivit.end());
    const QSignalBlocker esto(CheckListBox1);
    QListWidgetItem *viimeinen = nullptr;
    for (int r : rivit) {
        const int uusi = r + suunta;
        if (uusi < 0 || uusi >= CheckListBox1->count()) continue;
        QListWidgetItem *i = CheckListBox1->takeItem(r);
        CheckListBox1->insertItem(uusi, i);
        viimeinen = i;
    }
    if (viimeinen) {
        CheckListBox1->clearSelection();
        CheckListBox1->setCurrentItem(viimeinen);
        viimeinen->setSelected(true);
    }
}

void TForm1::hiiriAlas(QPoint p)
{
    YNactive = true;
    origoX = moveX = p.x();
    origoY = moveY = p.y();
}

void TForm1::hiiriLiikkuu(QPoint p)
{
    if (!YNactive) return;
    moveX = p.x();
    moveY = p.y();
    PaintBox1->AsetaPalaute(SiirraKarttaa->isChecked() ? TWmsKuva::Palaute::Viiva : TWmsKuva::Palaute::Suorakaide,
                            QPoint(origoX, origoY), QPoint(moveX, moveY));
}

void TForm1::hiiriYlos(QPoint p)
{
    if (!YNactive) return;
    YNactive = false;
    moveX = p.x();
    moveY = p.y();
    PaintBox1->AsetaPalaute(TWmsKuva::Palaute::Ei, QPoint(), QPoint());
    const int W = PaintBox1->width(), H = PaintBox1->height();
    vl::TWmsNakyma n = Nakyma();
    const QPoint o(origoX, origoY), m(moveX, moveY);
    if (SiirraKarttaa->isChecked()) {
        if (o == m) return;
        vl::WmsSiirra(n, o, m, W, H);
    } else if (!(ZoomIn->isChecked() ? vl::WmsZoomIn(n, o, m, W, H) : vl::WmsZoomOut(n, o, m, W, H))) {
        return;
    }
    AsetaNakyma(n);
    hae();
}

void TForm1::naytaAsetukset()
{
    if (!kysyTunnus(!vl::g_WmsIstunto.AvainnippuPuuttuu)) return;
    if (YN_WMS_Capabilities)
        hae();
    else
        Hae_tasot(true, [this] { hae(); });
}

TForm1 *Nayta_WMS_Ikkuna(QWidget *parentForm, IWmsKuvanVastaanottaja *vastaanottaja)
{
    static QPointer<TForm1> ikkuna;
    if (ikkuna && ikkuna->parentWidget() != parentForm) delete ikkuna;
    if (!ikkuna) ikkuna = new TForm1(parentForm);
    ikkuna->parentForm = vastaanottaja;
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
    return ikkuna;
}
