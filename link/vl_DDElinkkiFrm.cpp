/*
 * Carries commands both ways between this program and its two siblings, Sarkamo and Honkamo. Each
 * sibling has its own client conversation: the caller opens it, and the send writes one command,
 * closes it and, when an answer is due, holds this dialog open modally. The answer comes back on
 * the separate server conversation, so that one must be listening first. Its handler closes the
 * dialog while a wait is on and otherwise runs the line as a command. Work on the main window goes
 * through an interface installed from outside.
 */
#include "link/vl_DDElinkkiFrm.h"

#include "ui_vl_DDElinkkiFrm.h"

#include "link/vl_DDEkutsutFrm.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_winexec.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const QString Sarkamo = QStringLiteral("Sarkamo");
const QString Honkamo = QStringLiteral("Honkamo");
const QString Ddehomma = QStringLiteral("Ddehomma");

ILinkinPaaikkuna *g_paaikkuna = nullptr;

} // namespace

// A default object stands in while no window is installed, so callers use the reference without a
// null test.
ILinkinPaaikkuna &LinkinPaaikkuna()
{
    static ILinkinPaaikkuna oletus;
    return g_paaikkuna ? *g_paaikkuna : oletus;
}

// The pointer is not owned: nullptr must be installed before the window is destroyed, or the next
// call goes through a dangling pointer.
void InstallLinkinPaaikkuna(ILinkinPaaikkuna *w) { g_paaikkuna = w; }

Tvl_DDElinkkiform::Tvl_DDElinkkiform(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::Tvl_DDElinkkiform>())
{
    ui->setupUi(this);
    Peruuta = ui->Peruuta;
    Label1 = ui->Label1;
    setModal(true);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, &Tvl_DDElinkkiform::timer1Timer);
    connect(Peruuta, &QPushButton::clicked, this, &Tvl_DDElinkkiform::peruutaClick);
}

Tvl_DDElinkkiform::~Tvl_DDElinkkiform()
{
    // Only the installed form removes itself; destroying another instance leaves the link in
    // place.
    if (&DDELinkki() == this) InstallDDELinkki(nullptr);
}

QString Tvl_DDElinkkiform::OmaPalvelu()
{
    // Cut at the first dot, not the last: "velmora.exe" and "velmora.2.exe" both give "velmora". A
    // name that starts with a dot leaves nothing, and the fixed name is used.
    QString nimi = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qsizetype piste = nimi.indexOf(u'.');
    if (piste >= 0) nimi.truncate(piste);
    return nimi.isEmpty() ? QStringLiteral("velmora") : nimi;
}

bool Tvl_DDElinkkiform::Kaynnista(const QString &palvelu)
{
    delete VELMORA;
    VELMORA = new vl::TDdeServerConv(palvelu.isEmpty() ? OmaPalvelu() : palvelu, QStringLiteral("VELMORA"), this);
    // Connected before listening starts, so that a command or a break that comes at once finds its
    // handler.
    connect(VELMORA, &vl::TDdeServerConv::ExecuteMacro, this, &Tvl_DDElinkkiform::VELMORAExecuteMacro);
    connect(VELMORA, &vl::TDdeServerConv::KuunteluKatkesi, this, &Tvl_DDElinkkiform::linkkiPoikki);
    return VELMORA->Kuuntele();
}

void Tvl_DDElinkkiform::linkkiPoikki()
{
    if (Kieli_Muu) return;
    MessageDlg(Kieli_Ruotsi ? QStringLiteral("Länken till Sarkamo och Honkamo är bruten:\r"
                                             "Velmora kan inte ta emot deras kommandon.\r"
                                             "Programmet försöker öppna länken igen.")
                            : QStringLiteral("Linkki Sarkamoon ja Honkamoon on katkennut:\r"
                                             "Velmora ei voi vastaanottaa niiden komentoja.\r"
                                             "Ohjelma yrittää avata linkin uudelleen."),
               Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtWarning, mbOK, 0);
}

void Tvl_DDElinkkiform::loki(const QString &rivi)
{
    if (m_loki) m_loki->Lisaa(rivi);
}

// ---- field-subsidy program ----------------------------------------------------------------------

bool Tvl_DDElinkkiform::OpenDDE()
{
    if (!Asetus_Linkki) {
        Msg_Linkki_Sarkamo_Pois();
        return false;
    }
    // On success the conversation stays open for the send that follows, which closes it itself.
    if (!DdeClientConv1.SetLink(Sarkamo, Ddehomma) || !DdeClientConv1.OpenLink()) {
        Msg_Sarkamo_Ei_Kaynnissa();
        return false;
    }
    return true;
}

void Tvl_DDElinkkiform::CloseDDE()
{
    if (Asetus_Linkki) DdeClientConv1.CloseLink();
}

void Tvl_DDElinkkiform::SendDDE(TDDEEvent event, const QString &viesti)
{
    if (!Asetus_Linkki) return;
    DDEviesti_nappi = false;
    const QString komento = DDEKomento(event, *this, viesti, Asetus_Pinta_ala_tarkistus);
    // An empty command means the event has nothing to send: no log line, no wait, and the
    // conversation is not closed here.
    if (komento.isEmpty()) return;
    lahetaJaOdota(DdeClientConv1, komento, QStringLiteral("SR>>> "), DDEOdottaa(event), false);
}

// ---- forest-subsidy program ---------------------------------------------------------------------

bool Tvl_DDElinkkiform::OpenDDE_HN()
{
    if (!Asetus_Linkki_Honkamoon) {
        Msg_Linkki_Honkamo_Pois(); // shown in forest-subsidy mode only
        return false;
    }
    if (!DdeClientConv2.SetLink(Honkamo, Ddehomma) || !DdeClientConv2.OpenLink()) {
        Msg_Honkamo_Ei_Kaynnissa();
        return false;
    }
    return true;
}

void Tvl_DDElinkkiform::CloseDDE_HN()
{
    if (Asetus_Linkki_Honkamoon) DdeClientConv2.CloseLink();
}

void Tvl_DDElinkkiform::SendDDE_HN(TDDEEvent_HN event, const QString &viesti)
{
    if (!Asetus_Linkki_Honkamoon) return;
    DDEviesti_nappi = false;
    const QString komento = DDEKomento_HN(event, *this, viesti);
    if (komento.isEmpty()) return;
    lahetaJaOdota(DdeClientConv2, komento, QStringLiteral("HN>>> "), DDEOdottaa_HN(event), true);
}

void Tvl_DDElinkkiform::lahetaJaOdota(vl::TDdeClientConv &c, const QString &komento, const QString &etuliite,
                                      bool odota, bool metsa)
{
    // Logged before sending, so the log also shows commands that nobody took.
    loki(etuliite + komento);
    // Sent whole: the transport has no fixed buffer.
    const bool perilla = c.ExecuteMacro(komento);
    // Closed before the wait, since the answer arrives on the server conversation and not on this
    // one.
    c.CloseLink();
    if (!odota || m_odottaa) return; // a send from inside a wait does not nest a second one
    if (!perilla) {
        // Nobody took the command (no open conversation, or the sibling went away): no answer
        // can come, so the user is told instead of waiting.
        if (metsa)
            Msg_Honkamo_Ei_Kaynnissa();
        else
            Msg_Sarkamo_Ei_Kaynnissa();
        return;
    }
    // Set before exec(), because showEvent picks the sibling's name in the texts by it.
    YNmetsa = metsa;
    m_odottaa = true;
    // Runs a nested event loop in which VELMORAExecuteMacro still gets lines and, seeing
    // m_odottaa, accepts the dialog. The result is dropped: an answer and a cancel look the same
    // from here.
    exec();
    m_odottaa = false;
}

void Tvl_DDElinkkiform::showEvent(QShowEvent *e)
{
    // Set at each show, as the same dialog serves both siblings. In a third language the texts
    // stay as they were.
    if (Kieli_Suomi) {
        Peruuta->setText(QStringLiteral("Peruuta"));
        Label1->setText(YNmetsa ? QStringLiteral("Haetaan Honkamon tietoja") : QStringLiteral("Haetaan Sarkamon tietoja"));
        setWindowTitle(YNmetsa ? QStringLiteral("Velmora -> Honkamo") : QStringLiteral("Velmora -> Sarkamo"));
    } else if (Kieli_Ruotsi) {
        Peruuta->setText(QStringLiteral("Ångra"));
        Label1->setText(YNmetsa ? QStringLiteral("Hämta data från Honkamo") : QStringLiteral("Hämta data från Sarkamo"));
        setWindowTitle(YNmetsa ? QStringLiteral("Velmora -> Honkamo") : QStringLiteral("Velmora -> Sarkamo"));
    }
    // Half the dialog's own size is taken off the screen's centre: on a free area of 1920 x 1040
    // at the origin, a 300 x 100 dialog goes to (959 - 149, 519 - 49) = (810, 470).
    if (QScreen *s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void Tvl_DDElinkkiform::keyPressEvent(QKeyEvent *e)
{
    // QDialog would reject at once on Escape; this way the user is asked first, as with the
    // button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        peruutaClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tvl_DDElinkkiform::peruutaClick()
{
    // After a yes the wait is over, so an answer that comes late is handled as an idle command.
    if (Msg_Oletko_Varma() != mrYes) return;
    reject();
    LinkinPaaikkuna().Invalidate();
}

// ---- the server conversation --------------------------------------------------------------------

void Tvl_DDElinkkiform::VELMORAExecuteMacro(const QStringList &rivit)
{
    const QString rivi = rivit.isEmpty() ? QString() : rivit.first();
    loki(QStringLiteral("<<< ") + rivi);
    bool ajastin = true;
    if (m_odottaa) {
        const TDDEVastaus v = DDELueVastaus(rivi, *this);
        if (v.sana == u"LUEPARTIEDOSTOT" && v.lajiPilkku) {
            // The selection below works on the main window itself, so the delayed raising is left
            // out for this answer.
            ajastin = false;
            ILinkinPaaikkuna &w = LinkinPaaikkuna();
            if (v.laji == u"PAR") {
                w.Linkki_Valinta_PAR();
                YN_PAP_Naytto = false;
            } else if (v.laji == u"PAT") {
                w.Linkki_Valinta_PAT();
                YN_PAP_Naytto = false;
            } else if (v.laji == u"PAK") {
                w.Linkki_Valinta_PAK();
                YN_PAP_Naytto = false;
            } else if (v.laji == u"PAP") {
                w.Linkki_Valinta_PAP();
                YN_PAP_Naytto = true;
            }
        }
        // Any answer ends the wait, whatever was asked.
        if (m_odottaa) accept();
    } else if (m_kasittelee) {
        // Lines that arrive while a command runs wait here, at most four and without duplicates.
        // With A running, the arrivals B, B, C, D, E, F leave B, C, D, E in the queue. A itself is
        // not in the queue, so a repeat of it is kept once.
        constexpr size_t jononPituus = 4;
        if (m_jono.size() < jononPituus && std::find(m_jono.begin(), m_jono.end(), rivi) == m_jono.end())
            m_jono.push_back(rivi);
    } else {
        // A command may destroy this form; the guarded pointer then turns null, and no member may
        // be touched after that.
        QPointer<Tvl_DDElinkkiform> itse(this);
        m_kasittelee = true;
        joutokomento(rivi);
        while (itse && !m_jono.empty()) {
            // Copied and removed before it runs, since the command can let new lines into the
            // queue, the same one included.
            const QString seuraava = m_jono.front();
            m_jono.pop_front();
            joutokomento(seuraava);
        }
        if (!itse) return;
        m_kasittelee = false;
    }
    // A running timer is not restarted, so a burst of lines raises the window once, 800 ms after
    // the first.
    if (ajastin && !Timer1->isActive()) Timer1->start();
}

void Tvl_DDElinkkiform::joutokomento(const QString &rivi)
{
    switch (DDESisaanTuleva(rivi, g_State ? g_State->LinkkiTied : QString())) {
    case TDDEKomento::LueYhteiset: LinkinPaaikkuna().VL3DIR_Setup(); break;
    case TDDEKomento::TeeParLinkki: LinkinPaaikkuna().Linkki_Luku_Param_tiedostosta(); break;
    case TDDEKomento::AktivoiVelmora:
        LinkinPaaikkuna().TuoEteen();
        LinkinPaaikkuna().Invalidate();
        break;
    case TDDEKomento::Ei: break;
    }
}

void Tvl_DDElinkkiform::timer1Timer()
{
    Timer1->stop();
    LinkinPaaikkuna().TuoEteen();
    LinkinPaaikkuna().Invalidate();
}

// ---- probes and activation ----------------------------------------------------------------------

bool Tvl_DDElinkkiform::SR_Open()
{
    // A silent probe: no messages, and the link setting is not asked. It shares the conversation
    // with OpenDDE and closes it, so it must not come between OpenDDE and SendDDE.
    if (!DdeClientConv1.SetLink(Sarkamo, Ddehomma) || !DdeClientConv1.OpenLink()) return false;
    DdeClientConv1.CloseLink();
    return true;
}

bool Tvl_DDElinkkiform::HN_Open()
{
    if (!DdeClientConv2.SetLink(Honkamo, Ddehomma) || !DdeClientConv2.OpenLink()) return false;
    DdeClientConv2.CloseLink();
    return true;
}

void Tvl_DDElinkkiform::aktivoi(vl::TDdeClientConv &c, const QString &service, const QString &sana,
                                const QString &kansio, const QString &ohjelma, bool talleta, bool metsa)
{
    bool perilla = true;
    // A running sibling gets the command; the program is started only when no conversation opens.
    // A sibling that answers but does not take the command is reported, not started again.
    if (c.SetLink(service, Ddehomma) && c.OpenLink()) {
        perilla = c.ExecuteMacro(DDEAktivointi(sana, talleta && Asetus_Pinta_ala_tarkistus));
        c.CloseLink();
    } else {
        // Started detached through no shell; a start that fails is told, not ignored.
        perilla = vl::WinExec(kansio + QStringLiteral("\\") + ohjelma);
    }
    if (!perilla) { // nobody took the command, or the start failed
        if (metsa)
            Msg_Honkamo_Ei_Kaynnissa();
        else
            Msg_Sarkamo_Ei_Kaynnissa();
    }
}

void Tvl_DDElinkkiform::Aktivoi_SRK(bool talleta)
{
    aktivoi(DdeClientConv1, Sarkamo, QStringLiteral("AKTIVOISARKAMO"), g_State ? g_State->SRK_DIR : QString(),
            SRK_Ohjelma, talleta, false);
}

void Tvl_DDElinkkiform::Aktivoi_HN(bool talleta)
{
    aktivoi(DdeClientConv2, Honkamo, QStringLiteral("AKTIVOIHONKAMO"), g_State ? g_State->HNK_DIR : QString(),
            HNK_Ohjelma, talleta, true);
}
