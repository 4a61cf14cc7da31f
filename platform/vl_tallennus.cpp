#include "platform/vl_tallennus.h"

#include <QFile>
#include <QSaveFile>

namespace vl {

namespace {
bool epaonnistui(QFileDevice &f, QString *virhe)
{
    if (virhe)
        *virhe = f.errorString();
    return false;
}
} // namespace

bool KirjoitaTiedosto(const QString &path, const QByteArray &bytes, QString *virhe)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return epaonnistui(f, virhe);
    if (f.write(bytes) != bytes.size() || !f.flush()) {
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
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        epaonnistui(f, virhe);
        f.resize(koko); // no half line stays behind
        return false;
    }
    return true;
}

} // namespace vl
