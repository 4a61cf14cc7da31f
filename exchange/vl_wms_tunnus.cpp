/*
 * Holds the WMS login's shared state: the user name, the session, the password store and the way
 * dialogs are shown. Passwords go through the system keychain, whose jobs answer later through a
 * callback. The store and the dialog display can be replaced, and each falls back to its default
 * when unset.
 */
#include "exchange/vl_wms_tunnus.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>

#include <qt6keychain/keychain.h>

QString Asetus_WMS_User;

namespace vl {

TWmsIstunto g_WmsIstunto;

namespace {

const QString kPalvelu = QStringLiteral("Velmora Pro WMS");

class TKeychainVarasto : public IWmsSalasanaVarasto {
public:
    void Lue(const QString &avain, std::function<void(TAvainnippuTulos, const QString &)> vastaus) override
    {
        auto *job = new QKeychain::ReadPasswordJob(kPalvelu);
        job->setAutoDelete(true);
        // Without a keychain the job fails instead of falling back to unencrypted storage.
        job->setInsecureFallback(false);
        job->setKey(avain);
        QObject::connect(job, &QKeychain::Job::finished, job, [vastaus](QKeychain::Job *j) {
            auto *r = static_cast<QKeychain::ReadPasswordJob *>(j);
            if (r->error() == QKeychain::NoError)
                vastaus(TAvainnippuTulos::Loytyi, r->textData());
            else if (r->error() == QKeychain::EntryNotFound)
                vastaus(TAvainnippuTulos::EiLoytynyt, QString());
            else
                vastaus(TAvainnippuTulos::EiAvainnippua, QString());
        });
        job->start();
    }
    void Talleta(const QString &avain, const QString &salasana, std::function<void(bool)> vastaus) override
    {
        auto *job = new QKeychain::WritePasswordJob(kPalvelu);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(avain);
        job->setTextData(salasana);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [vastaus](QKeychain::Job *j) { vastaus(j->error() == QKeychain::NoError); });
        job->start();
    }
};

TKeychainVarasto g_Keychain;
IWmsSalasanaVarasto *g_Varasto = nullptr;
TWmsDialogiNaytto g_DialogiNaytto;

} // namespace

IWmsSalasanaVarasto &WmsSalasanaVarasto() { return g_Varasto ? *g_Varasto : g_Keychain; }

// The pointer is borrowed: the store must live until it is replaced or reset; null brings back the
// keychain.
void AsetaWmsSalasanaVarasto(IWmsSalasanaVarasto *varasto) { g_Varasto = varasto; }

// Only the host is lowercased: "User" and "Host" give "User@host".
QString WmsAvain(const QString &kayttaja, const QString &isanta) { return kayttaja + u'@' + isanta.toLower(); }

// Passwords already in the keychain stay there.
void ResetWmsTunnus()
{
    Asetus_WMS_User.clear();
    g_WmsIstunto = TWmsIstunto();
    g_Varasto = nullptr;
    g_DialogiNaytto = nullptr;
}

void AsetaWmsDialogiNaytto(TWmsDialogiNaytto naytto) { g_DialogiNaytto = std::move(naytto); }

int NaytaWmsDialogi(QDialog &d)
{
    if (g_DialogiNaytto) return g_DialogiNaytto(d);
    const QString alusta = QGuiApplication::platformName();
    // These platforms have no user to close the dialog, so exec would never return.
    if (alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal")) return QDialog::Rejected;
    return d.exec();
}

} // namespace vl
