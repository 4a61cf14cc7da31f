// INI reader: any bytes parse, read and update without a crash.
#include "platform/vl_ini.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TIniFile ini = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString &s : ini.ReadSections()) {
        for (const QString &k : ini.ReadSection(s)) {
            ini.ReadInteger(s, k, 0);
            ini.ReadBool(s, k, true);
        }
    }
    ini.ReadString(QStringLiteral("Setup"), QStringLiteral("Kieli"), QString());
    ini.WriteString(QStringLiteral("Setup"), QStringLiteral("Kieli"), QStringLiteral("Suomi"));
    ini.WriteInteger(QStringLiteral("Uusi"), QStringLiteral("k"), 1);
    ini.DeleteKey(QStringLiteral("Setup"), QStringLiteral("Painikevalikko"));
    (void)ini.ToBytes();
    return 0;
}
