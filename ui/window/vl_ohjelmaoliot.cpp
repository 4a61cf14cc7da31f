/*
 * Builds the process-wide objects the program works on and notes which ones it made itself, so
 * that the destructor takes down only those.
 */
#include "ui/window/vl_ohjelmaoliot.h"

#include "link/vl_hkl.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "ui/view/vl_kartta.h"

TOhjelmaOliot::TOhjelmaOliot()
{
    if (!g_hkl) {
        m_hkl = std::make_unique<Tvl_hkl>();
        g_hkl = m_hkl.get();
    }
    m_state = std::make_unique<TState>();
    g_State = m_state.get();
    // Must be read before Luo_Kartta, since a set g_Kartta no longer tells who made it.
    m_kartta = !g_Kartta;
    Luo_Kartta(nullptr);
    if (!g_Tasot) {
        m_tasot = std::make_unique<TTasot>();
        g_Tasot = m_tasot.get();
    }
}

TOhjelmaOliot::~TOhjelmaOliot()
{
    if (m_tasot) {
        g_UndoStack.Clear();
        if (g_Tasot == m_tasot.get())
            g_Tasot = nullptr;
        m_tasot.reset();
    }
    if (m_kartta)
        Pura_Kartta();
    if (g_State == m_state.get())
        g_State = nullptr;
    if (m_hkl && g_hkl == m_hkl.get())
        g_hkl = nullptr;
}
