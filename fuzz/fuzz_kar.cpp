// The survey-file readers: the input is a conversion file, a NUL byte and a survey file. Both
// formats, with and without base-parcel mode, and the COR writer and overlay over the same
// lines: any bytes give figures or none, never a crash.
#include "exchange/vl_kar_luku.h"
#include "model/vl_kuviot_PTLA.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray kaikki(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = kaikki.indexOf('\0');
    const QByteArray k2v = nul < 0 ? kaikki : kaikki.left(nul);
    const QByteArray kar = nul < 0 ? QByteArray() : kaikki.mid(nul + 1);
    const TKARSiirto siirrot[] = {{}, {33.3L, 100, 200, 5000, 6000}};
    for (TKARMuoto m : {TKARMuoto::KAR, TKARMuoto::KARTTA})
        for (bool pl : {false, true})
            for (const TKARSiirto &s : siirrot) {
                std::vector<std::unique_ptr<TKuvio>> K;
                KAR_luku(k2v, kar, m, pl, s, K, nullptr);
                for (const auto &k : K) {
                    if (k->PartCount() != 1 || k->kuvioID_get() != 1)
                        std::abort();
                    if (pl && m == TKARMuoto::KAR && k->KuvioTyyppi != QStringLiteral("PERUSLOHKO"))
                        std::abort();
                }
            }
    const QStringList rivit = KAR_Rivit(kar);
    (void)KAR_COR_Rivit(rivit, TCORKentat{true, true, true, true, true, true, true, true});
    std::vector<TKARLajiRivi> lajit(3);
    lajit[0].Laji = QStringLiteral("    7");
    lajit[0].Piste = true;
    lajit[1].Laji = QStringLiteral("   20");
    lajit[2].Laji = QStringLiteral("   22");
    lajit[2].Nayta = false;
    for (const TKARPeitePiste &p : KAR_Peite(rivit, lajit))
        if (p.Laji != 1 && p.Laji != 2 && p.Laji != 3)
            std::abort();
    long double Y = 0, X = 0;
    KAR_Keskipiste(rivit, Y, X);
    return 0;
}
