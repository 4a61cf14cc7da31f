#include "platform/vl_kayttaja.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace vl {

QString KayttajanNimi()
{
    struct passwd pw;
    struct passwd *tulos = nullptr;
    long koko = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puskuri(size_t(koko > 0 ? koko : 16384));
    if (getpwuid_r(getuid(), &pw, puskuri.data(), puskuri.size(), &tulos) != 0 || !tulos || !pw.pw_gecos)
        return QString();
    // The full name is the first comma-separated field of the comment.
    const QString gecos = QString::fromLocal8Bit(pw.pw_gecos);
    return gecos.section(QLatin1Char(','), 0, 0).trimmed();
}

QString YrityksenNimi() { return QString(); }

} // namespace vl
