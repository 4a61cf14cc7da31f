#pragma once
// The link with the sibling programs: the two client conversations, the server conversation
// that the siblings call, the reply fields, the 800 ms timer and the modal wait window
// ("Haetaan Sarkamon tietoja"). One process-wide instance, installed as the model's link.
#include "link/vl_DDEkutsutFrm.h"
#include "link/vl_ddeviesti.h"
#include "model/vl_hooks.h"
#include "platform/vl_dde.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

namespace Ui {
class Tvl_DDElinkkiform;
}
class QLabel;
class QPushButton;
class QTimer;
class Tvl_DDEkutsutForm;

// What the link asks of the main window. ui/ installs the implementation at start; with none
// installed nothing happens.
class ILinkinPaaikkuna {
public:
    virtual ~ILinkinPaaikkuna() = default;
    virtual void VL3DIR_Setup() {}                  // read the shared path file again
    virtual void Linkki_Luku_Param_tiedostosta() {} // read the link data again
    virtual void Linkki_Valinta_PAR() {}
    virtual void Linkki_Valinta_PAP() {}
    virtual void Linkki_Valinta_PAK() {}
    virtual void Linkki_Valinta_PAT() {}
    virtual void TuoEteen() {}                      // the application window to the front
    virtual void Invalidate() {}                    // the map paint box drawn again
};
ILinkinPaaikkuna &LinkinPaaikkuna();
// Installs w (not owned; nullptr restores the default).
void InstallLinkinPaaikkuna(ILinkinPaaikkuna *w);

class Tvl_DDElinkkiform : public QDialog, public IDDELinkki {
    Q_OBJECT
public:
    explicit Tvl_DDElinkkiform(QWidget *parent = nullptr);
    ~Tvl_DDElinkkiform() override;

    // The server conversation: service = palvelu, or the executable's name up to its first
    // point; topic "VELMORA". False when it cannot be served.
    bool Kaynnista(const QString &palvelu = QString());
    static QString OmaPalvelu();

    // IDDELinkki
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

    // The server handler: every execute that arrives on VELMORA (only the first line is read).
    void VELMORAExecuteMacro(const QStringList &rivit);

    // True while an answer is awaited (the window is shown modally).
    bool Odottaa() const { return m_odottaa; }

    // The log window (not owned); lines go to it while it is shown.
    void AsetaLoki(Tvl_DDEkutsutForm *loki) { m_loki = loki; }

    // Program files started by the activation when the sibling does not answer, in the
    // sibling's folder (SRK_DIR, HNK_DIR).
    QString SRK_Ohjelma = QStringLiteral("sarkamo.exe");
    QString HNK_Ohjelma = QStringLiteral("honkamo.exe");

    vl::TDdeClientConv DdeClientConv1; // "Sarkamo" / "Ddehomma"
    vl::TDdeClientConv DdeClientConv2; // "Honkamo" / "Ddehomma"
    vl::TDdeServerConv *VELMORA = nullptr;
    QTimer *Timer1 = nullptr;
    QPushButton *Peruuta = nullptr;
    QLabel *Label1 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    // Escape is the cancel button (with its question); only closing the window ends the wait
    // without asking.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void lahetaJaOdota(vl::TDdeClientConv &c, const QString &komento, const QString &etuliite, bool odota,
                       bool metsa);
    void aktivoi(vl::TDdeClientConv &c, const QString &service, const QString &sana, const QString &kansio,
                 const QString &ohjelma, bool talleta, bool metsa);
    void loki(const QString &rivi);
    void joutokomento(const QString &rivi);
    void linkkiPoikki();
    void peruutaClick();
    void timer1Timer();

    std::unique_ptr<Ui::Tvl_DDElinkkiform> ui;
    bool YNmetsa = false;
    bool m_odottaa = false;
    // An idle command is handled to its end before the next: those arriving meanwhile (from
    // inside a message box's loop) wait here, at most a few, a repeat of a waiting one dropped.
    bool m_kasittelee = false;
    std::deque<QString> m_jono;
    QPointer<Tvl_DDEkutsutForm> m_loki;
};
