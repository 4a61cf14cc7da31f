#pragma once
// The process-wide objects of the program and their order.
//
// Made in this order, freed in the reverse one:
//   0. the administration-parcel fetcher g_hkl;
//   1. the central state g_State;
//   2. the view controller g_Kartta with its renderer table (g_TKT) and the tool switchboard
//      g_Tools: every figure part keeps a pointer into the renderer table, so the table comes
//      before the first figure and goes after the last;
//   3. the layer list g_Tasot with the open map's figures.
// Before the layers go the undo stack is emptied (its items name figures of the open map).
// The main window's create handler makes the one instance and the window frees it. The link
// with the sibling programs comes last: the main block starts it right after the window
// (Kaynnista_DDElinkki, ui/window/vl_linkki_ikkuna.h), and the window's destructor ends it first
// (Lopeta_DDElinkki), before these objects go. An object that exists already (a test's own)
// is used and left alone.
#include <memory>

class TState;
class Tvl_hkl;
class TTasot;

class TOhjelmaOliot {
public:
    TOhjelmaOliot();
    ~TOhjelmaOliot();
    TOhjelmaOliot(const TOhjelmaOliot &) = delete;
    TOhjelmaOliot &operator=(const TOhjelmaOliot &) = delete;

    TState *State() const { return m_state.get(); }

private:
    std::unique_ptr<Tvl_hkl> m_hkl;
    std::unique_ptr<TState> m_state;
    bool m_kartta = false; // g_Kartta and g_Tools made here (the view controller's module owns them)
    std::unique_ptr<TTasot> m_tasot;
};
