#pragma once
#include <QProcess>
#include <QStringList>
// Recording fakes of the model's upward interfaces (model/vl_hooks.h): the sibling link and
// the main window. Each installs itself when constructed and restores the default when
// destroyed, so a test only declares one:
//
//   vl_test::FakeDDELinkki link;
//   link.Vastaukset.push_back([](IDDELinkki &l) { l.DDEviesti_nappi = true; l.DDEviesti_sr_pa = "1.5"; });
//   ... code under test ...
//   EXPECT_EQ(link.Nimet(), QStringList({"OpenDDE", "SendDDE MUUTAKASVI"}));
#include "model/vl_hooks.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace vl_test {

class FakeDDELinkki : public IDDELinkki {
public:
    FakeDDELinkki();
    ~FakeDDELinkki() override;

    // One call, with the argument fields as they stood when it was made.
    struct Kutsu {
        QString nimi;  // "OpenDDE", "SendDDE", "CloseDDE", "OpenDDE_HN", "SendDDE_HN", ...
        QString event; // the enumerator's name for the two sends, else empty
        QString viesti;
        QString vl_pa, PLNRO, viran, KLNRO, KLtun, vuosi, MRNRO, MKNRO, MKtun;
    };
    std::vector<Kutsu> Kutsut;

    // Like the real link: with Asetus_Linkki (Asetus_Linkki_Honkamoon) off the open tells the
    // user (Msg_Linkki_Sarkamo_Pois, Msg_Linkki_Honkamo_Pois) and fails, and the send is
    // recorded but sends nothing and takes no answer.
    bool Asetukset = true;
    // Like the real link: only the events that wait for an answer take one from the queue; a
    // non-waiting send leaves DDEviesti_nappi false. Off, every send takes one (the answer
    // function then serves as a hook at the moment of sending).
    bool VainOdottavat = false;

    // Results of the open calls and the probes.
    bool OpenTulos = true;
    bool OpenHNTulos = true;
    bool SRTulos = true;
    bool HNTulos = true;

    // Answers of the sends, taken one per send in order (both sends share the queue). Each
    // sets the reply fields. A send with the queue empty answers nothing: DDEviesti_nappi
    // is false, the reply fields stay as they were, as after a cancelled wait.
    using Vastaus = std::function<void(IDDELinkki &)>;
    std::deque<Vastaus> Vastaukset;
    // An answer given as the sibling's line, read as the real link reads it: every reply field
    // cleared, then the fields of the line's answer word filled (forest answers included); a
    // line with no answer word ends the wait with DDEviesti_nappi false.
    static Vastaus Rivi(const QString &rivi);

    // "OpenDDE", "SendDDE MUUTAKASVI", ...: the calls in order.
    QStringList Nimet() const;
    // The sends only.
    std::vector<Kutsu> Lahetykset() const;

    bool OpenDDE() override;
    void CloseDDE() override;
    void SendDDE(TDDEEvent event, const QString &viesti = QString()) override;
    bool OpenDDE_HN() override;
    void CloseDDE_HN() override;
    void SendDDE_HN(TDDEEvent_HN event, const QString &viesti = QString()) override;
    bool SR_Open() override;
    bool HN_Open() override;
    void Aktivoi_SRK(bool talleta) override;
    void Aktivoi_HN(bool talleta) override;

private:
    void record(const QString &nimi, const QString &event = QString(), const QString &viesti = QString());
    void answer(bool odottaa);
    bool sallittu(bool honkamo) const;
};

class FakeKarttaIkkuna : public IKarttaIkkuna {
public:
    FakeKarttaIkkuna();
    ~FakeKarttaIkkuna() override;

    // What the model asks.
    bool KuvaEdit = false;
    int ComboLinkki = -1;

    // What the model did.
    int Invalidoinnit = 0;
    int ZoomAllKutsut = 0;
    int ResetToolButtonKutsut = 0;
    int Update_TasoViewKutsut = 0;
    QStringList Viestit; // texts of ShowMessage

    void Invalidate() override { ++Invalidoinnit; }
    bool KuvaEditTyokalu() const override { return KuvaEdit; }
    int ComboLinkkiIndex() const override { return ComboLinkki; }
    void ZoomAll() override { ++ZoomAllKutsut; }
    void ResetToolButton() override { ++ResetToolButtonKutsut; }
    void Update_TasoView() override { ++Update_TasoViewKutsut; }
    void ShowMessage(const QString &text) override { Viestit << text; }
};

// Waits (handling events) until a started sibling process answers a conversation on its
// service's "Ddehomma" topic; false when it has not within ten seconds.
bool OdotaSisarta(const QString &service);

// Starts a helper program (the fake sibling) as a child that the system ends when the test
// process ends, however it ends (a crash, an abort, a kill), so that no orphan keeps the
// caller's pipes open; its error output goes to the test's. False when it did not start.
bool KaynnistaLapsena(QProcess &p, const QString &ohjelma, const QStringList &argumentit);

} // namespace vl_test
