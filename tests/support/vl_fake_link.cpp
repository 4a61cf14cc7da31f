#include "support/vl_fake_link.h"

#include "link/vl_ddeviesti.h"
#include "model/vl_asetukset.h"
#include "model/vl_viestit.h"
#include "platform/vl_dde.h"

#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace vl_test {

bool OdotaSisarta(const QString &service)
{
    vl::TDdeClientConv koe;
    koe.SetLink(service, QStringLiteral("Ddehomma"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (koe.OpenLink(200)) {
            koe.CloseLink();
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

bool KaynnistaLapsena(QProcess &p, const QString &ohjelma, const QStringList &argumentit)
{
    const pid_t vanhempi = ::getpid();
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child between fork and exec, so it makes direct system calls only. The parent's
    // id is taken before the fork: a changed getppid() means the parent has already died and its
    // death signal would never come.
    p.setChildProcessModifier([vanhempi] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != vanhempi) ::_exit(1); // the parent went before the line above
    });
    p.start(ohjelma, argumentit);
    return p.waitForStarted(5000);
}

FakeDDELinkki::FakeDDELinkki() { InstallDDELinkki(this); }

FakeDDELinkki::~FakeDDELinkki()
{
    // Uninstalls only itself: a fake that was installed later stays in place when this one is
    // destroyed.
    if (&DDELinkki() == this)
        InstallDDELinkki(nullptr);
}

void FakeDDELinkki::record(const QString &nimi, const QString &event, const QString &viesti)
{
    Kutsu k;
    k.nimi = nimi;
    k.event = event;
    k.viesti = viesti;
    k.vl_pa = DDEviesti_vl_pa;
    k.PLNRO = DDEviesti_PLNRO;
    k.viran = DDEviesti_viran;
    k.KLNRO = DDEviesti_KLNRO;
    k.KLtun = DDEviesti_KLtun;
    k.vuosi = DDEviesti_vuosi;
    k.MRNRO = DDEviesti_MRNRO;
    k.MKNRO = DDEviesti_MKNRO;
    k.MKtun = DDEviesti_MKtun;
    Kutsut.push_back(k);
}

FakeDDELinkki::Vastaus FakeDDELinkki::Rivi(const QString &rivi)
{
    return [rivi](IDDELinkki &l) { DDELueVastaus(rivi, l); };
}

bool FakeDDELinkki::sallittu(bool honkamo) const
{
    return !Asetukset || (honkamo ? Asetus_Linkki_Honkamoon : Asetus_Linkki);
}

// Clears DDEviesti_nappi first, so a send without an answer reads as unanswered. The answer leaves
// the queue before it runs, so one that itself sends takes the next in line. An empty function
// uses up its turn without replying.
void FakeDDELinkki::answer(bool odottaa)
{
    DDEviesti_nappi = false;
    if (Vastaukset.empty() || (VainOdottavat && !odottaa))
        return;
    Vastaus v = std::move(Vastaukset.front());
    Vastaukset.pop_front();
    if (v)
        v(*this);
}

QStringList FakeDDELinkki::Nimet() const
{
    QStringList r;
    for (const Kutsu &k : Kutsut)
        r << (k.event.isEmpty() ? k.nimi : k.nimi + QLatin1Char(' ') + k.event);
    return r;
}

std::vector<FakeDDELinkki::Kutsu> FakeDDELinkki::Lahetykset() const
{
    std::vector<Kutsu> r;
    for (const Kutsu &k : Kutsut)
        if (k.nimi.startsWith(QLatin1String("SendDDE")))
            r.push_back(k);
    return r;
}

bool FakeDDELinkki::OpenDDE()
{
    record(QStringLiteral("OpenDDE"));
    if (!sallittu(false)) {
        Msg_Linkki_Sarkamo_Pois();
        return false;
    }
    return OpenTulos;
}

void FakeDDELinkki::CloseDDE() { record(QStringLiteral("CloseDDE")); }

void FakeDDELinkki::SendDDE(TDDEEvent event, const QString &viesti)
{
    record(QStringLiteral("SendDDE"), QString::fromLatin1(DDEEventNimi(event)), viesti);
    // A send blocked by the settings is already recorded, but it leaves the queue and
    // DDEviesti_nappi untouched.
    if (sallittu(false))
        answer(DDEOdottaa(event));
}

bool FakeDDELinkki::OpenDDE_HN()
{
    record(QStringLiteral("OpenDDE_HN"));
    if (!sallittu(true)) {
        Msg_Linkki_Honkamo_Pois();
        return false;
    }
    return OpenHNTulos;
}

void FakeDDELinkki::CloseDDE_HN() { record(QStringLiteral("CloseDDE_HN")); }

void FakeDDELinkki::SendDDE_HN(TDDEEvent_HN event, const QString &viesti)
{
    record(QStringLiteral("SendDDE_HN"), QString::fromLatin1(DDEEventNimi(event)), viesti);
    if (sallittu(true))
        answer(DDEOdottaa_HN(event));
}

bool FakeDDELinkki::SR_Open()
{
    record(QStringLiteral("SR_Open"));
    return SRTulos;
}

bool FakeDDELinkki::HN_Open()
{
    record(QStringLiteral("HN_Open"));
    return HNTulos;
}

void FakeDDELinkki::Aktivoi_SRK(bool talleta)
{
    record(QStringLiteral("Aktivoi_SRK"), QString(), talleta ? QStringLiteral("1") : QStringLiteral("0"));
}

void FakeDDELinkki::Aktivoi_HN(bool talleta)
{
    record(QStringLiteral("Aktivoi_HN"), QString(), talleta ? QStringLiteral("1") : QStringLiteral("0"));
}

FakeKarttaIkkuna::FakeKarttaIkkuna() { InstallKarttaIkkuna(this); }

FakeKarttaIkkuna::~FakeKarttaIkkuna()
{
    if (&KarttaIkkuna() == this)
        InstallKarttaIkkuna(nullptr);
}

} // namespace vl_test
