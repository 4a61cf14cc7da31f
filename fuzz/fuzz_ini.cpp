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
    // What was written reads back, also from the bytes as they would be saved.
    const QByteArray tavut = ini.ToBytes();
    const TIniFile uudelleen = TIniFile::fromBytes(tavut);
    for (const TIniFile *f : {static_cast<const TIniFile *>(&ini), &uudelleen}) {
        if (f->ReadString(QStringLiteral("setup"), QStringLiteral("KIELI"), QString()) != QStringLiteral("Suomi")
            || f->ReadInteger(QStringLiteral("Uusi"), QStringLiteral("k"), 0) != 1)
            __builtin_trap();
    }
    if (uudelleen.ToBytes() != tavut)
        __builtin_trap();
    return 0;
}
