#pragma once
// The link against the fake sibling program run as a real process, in a socket folder of the
// test's own.
#include "link/vl_DDEkutsutFrm.h"
#include "link/vl_DDElinkkiFrm.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "platform/vl_dde.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace vl_test {

// Records the link's calls into the main window.
struct PaaikkunaLoki : ILinkinPaaikkuna {
    std::map<QString, int> kutsut;
    int n(const char *nimi) const
    {
        auto it = kutsut.find(QString::fromLatin1(nimi));
        return it == kutsut.end() ? 0 : it->second;
    }
    void VL3DIR_Setup() override { ++kutsut[QStringLiteral("VL3DIR_Setup")]; }
    void Linkki_Luku_Param_tiedostosta() override { ++kutsut[QStringLiteral("Linkki_Luku_Param_tiedostosta")]; }
    void Linkki_Valinta_PAR() override { ++kutsut[QStringLiteral("PAR")]; }
    void Linkki_Valinta_PAP() override { ++kutsut[QStringLiteral("PAP")]; }
    void Linkki_Valinta_PAK() override { ++kutsut[QStringLiteral("PAK")]; }
    void Linkki_Valinta_PAT() override { ++kutsut[QStringLiteral("PAT")]; }
    void TuoEteen() override { ++kutsut[QStringLiteral("TuoEteen")]; }
    void Invalidate() override { ++kutsut[QStringLiteral("Invalidate")]; }
};

class LinkkiTest : public GlobalsTest {
protected:
    static constexpr const char *Palvelu = "VLTESTI";

    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = tempDir();
        ddeKansio = kansio + QStringLiteral("/dde");
        vl::AsetaDdeKansio(ddeKansio);
        g_State = &state;
        InstallLinkinPaaikkuna(&ikkuna);
        form = std::make_unique<Tvl_DDElinkkiform>();
        loki = std::make_unique<Tvl_DDEkutsutForm>();
        form->AsetaLoki(loki.get());
        ASSERT_TRUE(form->Kaynnista(QString::fromLatin1(Palvelu)));
        // A wait that a broken test would never end is closed, and the test fails.
        vahti = new QTimer(form.get());
        vahti->setInterval(15000);
        QObject::connect(vahti, &QTimer::timeout, form.get(), [this] {
            if (form->Odottaa()) {
                ADD_FAILURE() << "the wait did not end";
                form->reject();
            }
        });
        vahti->start();
    }

    void TearDown() override
    {
        for (auto &[nimi, p] : sisaret) {
            p->kill();
            p->waitForFinished(3000);
        }
        sisaret.clear();
        form.reset();
        loki.reset();
        InstallLinkinPaaikkuna(nullptr);
        g_State = nullptr;
        vl::AsetaDdeKansio(QString());
    }

    // Starts the fake sibling serving service with the rule text; true once it answers.
    bool kaynnista(const QString &service, const QString &saannot = QString())
    {
        const QString saantoTied = kansio + u'/' + service + QStringLiteral(".rules");
        QFile f(saantoTied);
        if (!f.open(QIODevice::WriteOnly) || f.write(saannot.toUtf8()) < 0) return false;
        f.close();
        auto p = std::make_unique<QProcess>();
        if (!vl_test::KaynnistaLapsena(*p, QStringLiteral(VL_FAKE_SIBLING),
                                       {QStringLiteral("--service"), service, QStringLiteral("--peer"), QString::fromLatin1(Palvelu),
                                        QStringLiteral("--dde-dir"), ddeKansio, QStringLiteral("--rules"), saantoTied,
                                        QStringLiteral("--log"), lokiTied(service)}))
            return false;
        sisaret[service] = std::move(p);
        return vl_test::OdotaSisarta(service);
    }

    // A sender's steps: open the conversation, then send.
    void sr(TDDEEvent e, const QString &viesti = QString())
    {
        EXPECT_TRUE(form->OpenDDE());
        form->SendDDE(e, viesti);
    }
    void hn(TDDEEvent_HN e, const QString &viesti = QString())
    {
        EXPECT_TRUE(form->OpenDDE_HN());
        form->SendDDE_HN(e, viesti);
    }

    QString lokiTied(const QString &service) const { return kansio + u'/' + service + QStringLiteral(".log"); }

    // The commands the sibling received so far.
    QStringList vastaanotetut(const QString &service = QStringLiteral("Sarkamo")) const
    {
        QFile f(lokiTied(service));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
        r.removeAll(QString());
        return r;
    }

    // Waits until the sibling has received n commands (or a few seconds went by).
    QStringList odotaVastaanotetut(int n, const QString &service = QStringLiteral("Sarkamo"))
    {
        QElapsedTimer t;
        t.start();
        while (vastaanotetut(service).size() < n && t.elapsed() < 5000) QTest::qWait(10);
        return vastaanotetut(service);
    }

    // Runs the event loop until cond holds (or a few seconds went by).
    static bool odota(const std::function<bool()> &cond, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < ms) QTest::qWait(10);
        return cond();
    }

    QString kansio, ddeKansio;
    TState state;
    PaaikkunaLoki ikkuna;
    MessageRecorder viestit;
    std::unique_ptr<Tvl_DDElinkkiform> form;
    std::unique_ptr<Tvl_DDEkutsutForm> loki;
    QTimer *vahti = nullptr;
    std::map<QString, std::unique_ptr<QProcess>> sisaret;
};

} // namespace vl_test
