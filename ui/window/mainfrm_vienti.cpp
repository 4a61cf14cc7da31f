/*
 * Carries out the imports of older maps and the shapefile export. The two imports differ only in
 * the number, 2 or 1, handed to Lue_vanha_kartta_komento, which reaches the window through
 * TVanhaKarttaIkkuna for the waiting dialog, the closing of the open map and the redraw. The two
 * exports need no such adapter: they act on g_Tasot and then refresh the layer list. The tool
 * button is reset before any of these commands starts its work.
 */
#include "ui/window/mainfrm_vienti.h"

#include "exchange/vl_vl2_luku.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/view/vl_kartta.h"
#include "ui/window/mainfrm.h"

namespace {

// What the import commands need of the window.
class TVanhaKarttaIkkuna : public IVanhaKarttaIkkuna {
public:
    explicit TVanhaKarttaIkkuna(TVL4 &w) : m_w(w) {}
    int NaytaOdotus(QDialog &d) override
    {
        const int r = vl::NaytaDialogi(d);
        m_w.raise(); // the program comes to the front again after the converter
        m_w.activateWindow();
        return r;
    }
    bool SaakoSulkea() override
    {
        if (KarttaToiminnot.CanClose)
            return KarttaToiminnot.CanClose(false);
        // Without the hook the map itself is asked; with no map there is nothing to keep, so
        // closing is allowed.
        return !g_Tasot || g_Tasot->CanClose(false);
    }
    void KarttaSuljetaan() override
    {
        if (g_Kartta)
            g_Kartta->KarttaSuljettu();
    }
    void KarttaVaihtui() override
    {
        m_w.Update_TasoView();
        if (m_w.State && m_w.State->KS)
            m_w.State->KarttaKoko(m_w.KarttaBox->width(), m_w.KarttaBox->height());
        if (m_w.State)
            m_w.SetStatusPanel(1, m_w.State->KarttaFile);
        m_w.KarttaBox->Invalidate();
    }
    void TalletaNimella() override { m_w.TalletaKarttaNimell1Click(); }

private:
    TVL4 &m_w;
};

} // namespace

void TVL4::Lue1Click()
{
    ResetToolButton();
    // Lives on the stack and holds only a reference to the window, so the command must be done
    // with it when it returns.
    TVanhaKarttaIkkuna ikkuna(*this);
    Lue_vanha_kartta_komento(2, ikkuna);
}

void TVL4::LueVelmora11Click()
{
    ResetToolButton();
    TVanhaKarttaIkkuna ikkuna(*this);
    Lue_vanha_kartta_komento(1, ikkuna);
}

void ShapeFileTasoClick(TVL4 &w)
{
    w.ResetToolButton();
    TTaso *t = g_Tasot ? g_Tasot->Taso(g_Tasot->edit_taso()) : nullptr;
    if (!t) {
        Msg_Valitse_Muokattava_Taso();
        return;
    }
    t->Talleta_shape_file();
    w.Update_TasoView();
}

void ShapeFileKaikkiTasotClick(TVL4 &w)
{
    w.ResetToolButton();
    if (!g_Tasot)
        return;
    g_Tasot->Talleta_as_Shape_File();
    w.Update_TasoView();
}

void Liita_Vientikomennot(TVL4 &w)
{
    TVL4 *p = &w;
    QObject::connect(w.mmi_lue_vl2, &QAction::triggered, p, [p] { p->Lue1Click(); });
    QObject::connect(w.mmi_lue_velmora1, &QAction::triggered, p, [p] { p->LueVelmora11Click(); });
    QObject::connect(w.mmi_shapefile_taso, &QAction::triggered, p, [p] { ShapeFileTasoClick(*p); });
    QObject::connect(w.mmi_shapefile_kaikki_tasot, &QAction::triggered, p, [p] { ShapeFileKaikkiTasotClick(*p); });
}
