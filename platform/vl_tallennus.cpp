#include "platform/vl_tallennus.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace vl {

namespace {
bool epaonnistui(QFileDevice &f, QString *virhe)
{
    if (virhe)
        *virhe = TiedostonVirhe(f);
    return false;
}

// Writes all of bytes. Qt reports a write that stopped part way (a full disk) as a short count
// with no reason; writing the rest again then fails at once with the system's reason.
bool kirjoitaKaikki(QFileDevice &f, const QByteArray &bytes)
{
    qint64 kirjoitettu = 0;
    while (kirjoitettu < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + kirjoitettu, bytes.size() - kirjoitettu);
        if (n <= 0)
            return false;
        kirjoitettu += n;
    }
    return true;
}
} // namespace

QString TiedostonVirhe(const QFileDevice &f)
{
    const QByteArray syy = f.errorString().toUtf8();
    return QCoreApplication::translate("QIODevice", syy.constData());
}

bool KirjoitaTiedosto(const QString &path, const QByteArray &bytes, QString *virhe)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return epaonnistui(f, virhe);
    if (!kirjoitaKaikki(f, bytes) || !f.flush()) {
        epaonnistui(f, virhe);
        f.cancelWriting();
        return false;
    }
    if (!f.commit())
        return epaonnistui(f, virhe);
    return true;
}

bool LisaaTiedostoon(const QString &path, const QByteArray &bytes, QString *virhe)
{
    QFile f(path);
    // Unbuffered: a failed write shows in write() itself, and nothing is left over to be
    // written later behind the cut.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return epaonnistui(f, virhe);
    const qint64 koko = f.size();
    if (!kirjoitaKaikki(f, bytes) || !f.flush()) {
        epaonnistui(f, virhe);
        f.resize(koko); // no half line stays behind
        return false;
    }
    return true;
}

} // namespace vl
