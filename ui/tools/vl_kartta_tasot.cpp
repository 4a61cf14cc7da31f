// The view controller's and the tools' default access to the map's layers: the open map's layer list g_Tasot.
#include "ui/tools/vl_tool.h"

#include "model/vl_tasot.h"

namespace {

// Looks up g_Tasot at every call and keeps no copy, so a map opened or closed later needs no new
// installation.
class TasolistanTasot : public IKarttaTasot {
public:
    void Draw(TCanvas &C) override
    {
        if (g_Tasot)
            g_Tasot->Draw(C);
    }
    bool EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit) override
    {
        // Cleared first, so a miss or a missing map never leaves the caller's old figure in TK.
        TK = nullptr;
        return g_Tasot && g_Tasot->EtsiKuvio(TK, P, YNEdit) && TK;
    }
    int LoytoTaso() const override { return g_Tasot ? g_Tasot->GetDataFindTaso() : -1; }
    int TasoTyyppi(int i) const override
    {
        const TTaso *t = g_Tasot ? g_Tasot->Taso(i) : nullptr;
        // Type 0 stands for both a missing map and a missing layer.
        return t ? t->Data.Tyyppi : 0;
    }
    bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max) override
    {
        if (!g_Tasot)
            return IKarttaTasot::GetMinMaxXYZ(Min, Max);
        return g_Tasot->GetMinMaxXYZ(Min, Max);
    }
    void Muuta_PL_tunnus_of_PKL(QPoint P, const QString &S) override
    {
        if (g_Tasot)
            g_Tasot->Muuta_PL_tunnus_of_PKL(P, S);
    }
    void Muuta_MR_tunnus_of_PMK(QPoint P, const QString &S) override
    {
        if (g_Tasot)
            g_Tasot->Muuta_MR_tunnus_of_PMK(P, S);
    }
};

} // namespace

namespace {
IKarttaTasot *g_tasot = nullptr;
} // namespace

IKarttaTasot &KarttaTasot()
{
    // Built on the first call and kept for the program's life, so the returned reference to it
    // stays valid.
    static TasolistanTasot oletus;
    return g_tasot ? *g_tasot : oletus;
}

// Not owned: t must outlive its use here, and nullptr brings the default back.
void InstallKarttaTasot(IKarttaTasot *t) { g_tasot = t; }
