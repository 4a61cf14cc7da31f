#pragma once
// The WMS server's credentials. The user name is the setting [Setup] "WMS_User"; the password
// lives in the desktop's keyring (QtKeychain) and, while the program runs, in memory. Where no
// keyring answers it is asked once a run and kept in memory only. It is never written to a
// file, a log or a message.
#include <QString>

#include <functional>

class QDialog;

// [Setup] "WMS_User".
extern QString Asetus_WMS_User;

namespace vl {

enum class TAvainnippuTulos {
    Loytyi,     // the keyring held a password
    EiLoytynyt, // the keyring answered but held none
    EiAvainnippua, // no keyring answered
};

// Where passwords are kept between runs.
class IWmsSalasanaVarasto {
public:
    virtual ~IWmsSalasanaVarasto() = default;
    // Answers through vastaus, now or later on the GUI thread.
    virtual void Lue(const QString &avain, std::function<void(TAvainnippuTulos, const QString &)> vastaus) = 0;
    virtual void Talleta(const QString &avain, const QString &salasana, std::function<void(bool)> vastaus) = 0;
};

// The keyring in use: the desktop's through QtKeychain unless another was installed (tests).
IWmsSalasanaVarasto &WmsSalasanaVarasto();
// Installs a store (nullptr: the desktop's keyring again); the caller keeps ownership.
void AsetaWmsSalasanaVarasto(IWmsSalasanaVarasto *varasto);

// The keyring entry of a user at a server host.
QString WmsAvain(const QString &kayttaja, const QString &isanta);

// The password of this run, kept in memory only.
struct TWmsIstunto {
    QString Avain;    // user and host it belongs to
    QString Salasana;
    bool Tiedossa = false;          // Salasana holds the password for Avain
    bool AvainnippuKysytty = false; // the keyring was asked for Avain this run
    bool AvainnippuPuuttuu = false; // and no keyring answered
};
extern TWmsIstunto g_WmsIstunto;
void ResetWmsTunnus();

// How the viewer shows its modal dialogs: the program's one dialog seam, installed by the
// window layer at start. Without one, a platform that can't show windows answers Rejected.
using TWmsDialogiNaytto = std::function<int(QDialog &)>;
void AsetaWmsDialogiNaytto(TWmsDialogiNaytto naytto);
int NaytaWmsDialogi(QDialog &d);

} // namespace vl
