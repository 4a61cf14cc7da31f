/*
 * Owns the layers of the open map and takes them through reading, saving, closing, painting and
 * searching. Reading has two steps: Read_Kartta builds the view and the layer records from the map
 * file, then Read has each layer load its figures. Saving goes the other way, map file first and
 * then the layers' own files, so a failed map write stops before a layer file is touched. Talleta
 * and CanClose also empty lohkot.tmp before layers are finished and copy it to lohkot.dat
 * afterwards. The undo stack points at figures, so it is cleared when layers are freed or their
 * parcels are made again for a save.
 */
#include "model/vl_tasot.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kopiot.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

TTasot *g_Tasot = nullptr;

namespace {

// Adds a backslash only where the folder lacks a closing separator: "C:\Data" and "C:\Data\" both
// give "C:\Data\lohkot.tmp".
QString liita(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

// Empty without a state object, so the static list file methods can run before one exists;
// TyhjennaLohkotTmp tests for this.
QString tilaDir() { return g_State ? g_State->Tila_DIR : QString(); }

// The local path of the map file: a name without a full path lies in the customer's folder.
QString karttaPolku(const QString &tied)
{
    if (vl::isFullPath(tied))
        return vl::localPath(tied);
    return vl::localPath(liita(tilaDir(), tied));
}

void varoitaLohkot(const QString &kansio)
{
    const bool ruotsi = Kieli_Ruotsi;
    const QString teksti =
        ruotsi ? QStringLiteral("Kundmappen %1 hittas inte.\nSkiftesförteckningen uppdateras inte.")
               : QStringLiteral("Asiakashakemistoa %1 ei löydy.\nLohkoluetteloa ei päivitetä.");
    MessageDlg(teksti.arg(kansio), ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtWarning, mbOK,
               0);
}

// Regeneration of growth parcels at a map point for undo and redo of an identifier change.
class TTasotUndo : public IUndoTasot {
public:
    void PL_Tunnus_Kasvulohkot(const XYZ_Type &P, const QString &tunnus) override
    {
        // The hook object is a static that lives before and after the layer list, so both globals
        // are tested on each call.
        if (g_Tasot && g_State)
            g_Tasot->Muuta_PL_tunnus_of_PKL(P, tunnus);
    }
    void BMP_Kulmat(TTaso *Taso, const XYZ_Type &Min, const XYZ_Type &Max) override
    {
        if (!Taso)
            return;
        // Only the X and Y corners are restored; Z keeps its value and the layer is not marked
        // changed here.
        Taso->Data.MinXYZ.X = Min.X;
        Taso->Data.MinXYZ.Y = Min.Y;
        Taso->Data.MaxXYZ.X = Max.X;
        Taso->Data.MaxXYZ.Y = Max.Y;
    }
};
TTasotUndo g_tasotUndo;

} // namespace

TTasot::TTasot()
{
    // A new list starts without a map name. Until one is set, Save_Kartta and CanClose return true
    // at once.
    if (g_State)
        g_State->KarttaFile.clear();
    // The extent starts inside out, minimum far above maximum, so the first real coordinate
    // replaces both ends.
    Tasot_min.X = Tasot_min.Y = Tasot_min.Z = 1e31L;
    Tasot_max.X = Tasot_max.Y = Tasot_max.Z = -1e31L;
    InstallUndoTasot(&g_tasotUndo);
}

TTasot::~TTasot()
{
    // The hook is removed only if it is still this one; a hook installed later by other code stays
    // in place.
    if (&UndoTasot() == &g_tasotUndo)
        InstallUndoTasot(nullptr);
    Clear();
}

TTaso *TTasot::AddTaso(std::unique_ptr<TTaso> t)
{
    // The vector may move its storage as it grows, but the layers are held by pointer, so the
    // returned address stays valid until the layer is removed.
    TasoList.push_back(std::move(t));
    return TasoList.back().get();
}

void TTasot::Clear()
{
    // Undo items name figures of these layers: none may outlive them.
    g_UndoStack.Clear();
    for (auto &t : TasoList) {
        t->ClearPoints();
        t->Close_Taso();
    }
    TasoList.clear();
    // With -1, Taso() gives null, so SetDataMuutos cannot mark a layer of the next map by an old
    // index.
    DataFindTaso = -1;
}

// ---- Map file -------------------------------------------------------------------------------

bool TTasot::Read_Kartta(const QString &Tied)
{
    if (!g_State)
        return false;
    // A change counts whether it lies in the list itself or in a single layer.
    const bool muuttunut =
        Muutos || std::any_of(TasoList.begin(), TasoList.end(), [](const auto &t) { return t->GetMuutosYN(); });
    if (!TasoList.empty() && muuttunut) {
        // Any answer but Yes goes on and drops the changes. Talleta writes under the old
        // KarttaFile, so this must come before the name is replaced below.
        if (Msg_Tasot_Muuttuneet() == mrYes && !Talleta())
            return false; // the open map stays: nothing is lost
    }
    Muutos = false;
    Clear();
    m_vauriotied.clear();
    // The name is set before the file is looked for, so a missing file still becomes the name the
    // new map is saved under.
    g_State->KarttaFile = Tied;
    const QString path = karttaPolku(Tied);
    if (!QFileInfo(path).isFile())
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // An unreadable file is marked like a damaged one and the result is still true: callers
        // learn of it from KarttaVaurioitunut(), not from the return value.
        m_vauriotied = path;
        AskStreamFailureQuestion();
        return true;
    }
    const QByteArray bytes = f.readAll();
    TStreamReader r(bytes);
    try {
        if (!g_State->KS)
            g_State->KS = std::make_unique<TKarttaState>();
        // The view is the first object in the file and the rest are layers, the order in which
        // KarttaBytes writes them.
        r.ReadRootObject(*g_State->KS);
        while (!r.AtEnd()) {
            // A layer joins the list only once it is read whole. If the third record is damaged,
            // the exception frees that one and the first two stay open.
            auto t = std::make_unique<TTaso>();
            r.ReadRootObject(*t);
            TasoList.push_back(std::move(t));
        }
    } catch (const EStreamError &e) {
        m_vauriotied = path;
        // For StoppedAfterQuestion the question is not put a second time.
        if (e.Kind() != TStreamErrorKind::StoppedAfterQuestion)
            AskStreamFailureQuestion();
    } catch (const std::exception &) {
        m_vauriotied = path;
        AskStreamFailureQuestion();
    }
    return true;
}

void TTasot::Read()
{
    for (auto &t : TasoList)
        t->ReadKuviot(true);
}

QByteArray TTasot::KarttaBytes() const
{
    TStreamWriter w;
    // A view record is written even when there is none to save, because the reader takes the first
    // object as the view; without it the first layer would be read as one.
    if (g_State && g_State->KS)
        w.WriteRootObject(*g_State->KS);
    else
        w.WriteRootObject(TKarttaState());
    for (const auto &t : TasoList)
        w.WriteRootObject(*t);
    return w.TakeData();
}

bool TTasot::kirjoitaKartta(const QString &Tied)
{
    const QString path = karttaPolku(Tied);
    QByteArray bytes;
    // All bytes are built before the disk is touched, so a failure here leaves the old map file as
    // it was.
    try {
        bytes = KarttaBytes();
    } catch (const std::exception &e) {
        VL_KirjoitusVirhe(path, QString::fromUtf8(e.what()));
        return false;
    }
    // Matters only when the file about to be overwritten is the one that failed to read. Saving
    // under another name skips the backup and keeps the mark. Absolute paths are compared, so two
    // spellings of one place, such as with "..", still match.
    const bool vaurio = !m_vauriotied.isEmpty() &&
                        QFileInfo(path).absoluteFilePath() == QFileInfo(m_vauriotied).absoluteFilePath();
    if (vaurio && !VL_SailytaVaurioitunut(path)) {
        VL_KirjoitusVirhe(path + QStringLiteral(".bak"), QString());
        return false;
    }
    QString syy;
    if (!vl::KirjoitaTiedosto(path, bytes, &syy)) {
        VL_KirjoitusVirhe(path, syy);
        return false;
    }
    // The mark goes only after a successful write; after a failed one the next attempt goes
    // through the backup step again.
    if (vaurio)
        m_vauriotied.clear();
    // The records are in the map file now; a layer with a file of its own stays changed until
    // that file is written (its header carries the name, analysis, date and lock too).
    for (auto &t : TasoList)
        if (!t->OmaTiedosto())
            t->Muutos = false;
    return true;
}

bool TTasot::Save_Kartta()
{
    // Having no name counts as success, so Talleta still goes on to write the layers.
    if (!g_State || g_State->KarttaFile.isEmpty())
        return true;
    return kirjoitaKartta(g_State->KarttaFile);
}

void TTasot::lopetaMuokkaus(int i)
{
    // Needs a valid index, since the list is indexed unchecked on the next line. The parcels are
    // made again before Status2 is reset and the edit mark is removed.
    talletus_taso_resetointi(i);
    TasoList[size_t(i)]->Status2 = 0;
    TasoYlos().EditMerkkiPois(i);
    KarttaIkkuna().Invalidate();
    // The edit layer's growth parcels were made again: no undo item may name the old ones.
    g_UndoStack.Clear();
}

void TTasot::lahetaTarkistus()
{
    IDDELinkki &l = DDELinkki();
    // Without a connection only the message is left out; lohkot.dat has already been written by
    // then.
    if (!l.OpenDDE())
        return;
    // A local path, as every path sent over the link.
    l.SendDDE(TDDEEvent::TARKISTALOHKOT, LohkotDat());
    l.CloseDDE();
}

bool TTasot::kirjoitaTaso(TTaso &t)
{
    if (t.Data.Tyyppi == Taso_SHP)
        return t.Talleta_shape_file();
    t.PoistaTiiliMerkki();
    return t.Talleta();
}

bool TTasot::Talleta()
{
    if (!g_State)
        return false;
    // Must come before the layers are handled: the copy to lohkot.dat below then holds only lines
    // added during this save.
    TyhjennaLohkotTmp(); // a warning at most: the map is saved all the same
    if (!Save_Kartta())
        return false;
    Muutos = false;
    bool ok = true;
    bool ensimmainenPL = true;
    for (int i = 0; i < Count(); ++i) {
        TTaso &t = *TasoList[size_t(i)];
        // Editing ends before the layer is written, so its file gets the parcels as made again.
        if (t.Muokattava())
            lopetaMuokkaus(i);
        if (t.YN_PL()) {
            // Only the first base-parcel layer is written by the save command.
            if (ensimmainenPL) {
                ensimmainenPL = false;
                // The write stands to the left of && so that it runs even after an earlier layer
                // has failed; one bad file does not keep the others from being saved.
                ok = t.Talleta() && ok;
            }
        } else {
            ok = kirjoitaTaso(t) && ok;
        }
    }
    if (KopioiLohkotDat() && Asetus_Linkki)
        lahetaTarkistus();
    g_UndoStack.Clear();
    if (!ok)
        Muutos = true; // a layer is not saved: neither is the map
    return ok;
}

bool TTasot::SaveAs_Kartta(const QString &Tied)
{
    if (!g_State || Tied.isEmpty())
        return false;
    // The old name is put back if the map cannot be written. The parcels have been made again and
    // the undo stack is empty by then, and neither is restored.
    const QString vanha = g_State->KarttaFile;
    g_State->KarttaFile = Tied;
    for (int i = 0; i < Count(); ++i)
        talletus_taso_resetointi(i);
    // Every growth-parcel layer was made again: no undo item may name the old parcels.
    g_UndoStack.Clear();
    if (!kirjoitaKartta(Tied)) {
        g_State->KarttaFile = vanha;
        return false;
    }
    Muutos = false;
    bool ok = true;
    for (auto &t : TasoList)
        ok = kirjoitaTaso(*t) && ok;
    if (!ok)
        Muutos = true; // a layer is not saved: neither is the map
    return ok;
}

void TTasot::UnDo_Kartta()
{
    if (!g_State)
        return;
    const QString tied = g_State->KarttaFile;
    Muutos = false;
    Clear();
    Read_Kartta(tied); // no question: nothing is left to save
    Read();
}

bool TTasot::CanClose(bool srk_aktivoi)
{
    if (!g_State || g_State->KarttaFile.isEmpty())
        return true;
    TyhjennaLohkotTmp();
    const QString kartta = g_State->KarttaFile;
    // Set by an "all" answer to the map question or to a layer question; the remaining changed
    // layers are then written unasked. With three changed layers answered Yes, then All, the third
    // is saved without a question.
    bool kaikki = false;
    if (!srk_aktivoi && Muutos) {
        const int v = Msg_Kartta_Muuttunut(kartta);
        if (v == mrYes || v == mrAll) {
            for (auto &t : TasoList)
                t->PoistaTiiliMerkki();
            if (!Save_Kartta())
                return false;
            kaikki = v == mrAll;
        } else if (v != mrNo) {
            // Neither yes, all nor no: closing is called off before a layer has been touched.
            return false;
        }
        // Also reached after No, so the map is not asked about again. Its layers still get their
        // own questions below.
        Muutos = false;
    }
    bool ok = true;
    for (int i = 0; i < Count(); ++i) {
        TTaso &t = *TasoList[size_t(i)];
        if (t.Muokattava())
            lopetaMuokkaus(i);
        if (t.CanClose())
            continue;
        bool kirjoita = kaikki;
        if (!kaikki) {
            // An answer other than Yes or All leaves this layer unwritten and the loop goes on;
            // closing is not called off here.
            const int v = Msg_Kartan_Taso_Muuttunut(kartta, t.Data.Nimi);
            kirjoita = v == mrYes || v == mrAll;
            kaikki = v == mrAll;
        }
        if (kirjoita)
            ok = kirjoitaTaso(t) && ok;
    }
    if (!ok)
        return false; // a layer the user chose to keep could not be written
    const bool kopioitu = KopioiLohkotDat();
    // From here the result has another meaning for srk_aktivoi: whether a new parcel list was
    // copied and the link is in use. Nothing is sent, which is left to the caller.
    if (srk_aktivoi)
        return kopioitu && Asetus_Linkki;
    if (kopioitu && Asetus_Linkki)
        lahetaTarkistus();
    g_UndoStack.Clear();
    return true;
}

void TTasot::Close_Tasot()
{
    // The layers are closed but stay in the list; Clear is what removes them.
    for (auto &t : TasoList)
        t->Close_Taso();
}

// ---- Parcel list files ----------------------------------------------------------------------

QString TTasot::LohkotTmp() { return vl::localPath(liita(tilaDir(), QStringLiteral("lohkot.tmp"))); }
QString TTasot::LohkotDat() { return vl::localPath(liita(tilaDir(), QStringLiteral("lohkot.dat"))); }

namespace {
bool g_lohkoriviPuuttuu = false; // told already since lohkot.tmp was last emptied
} // namespace

void TTasot::LohkoriviPuuttuu(const QString &syy)
{
    if (g_lohkoriviPuuttuu)
        return;
    g_lohkoriviPuuttuu = true;
    VL_KirjoitusVirhe(LohkotTmp(), syy);
}

bool TTasot::TyhjennaLohkotTmp()
{
    // Reset before the checks, so a new round can report a missing line again even when the list
    // could not be emptied.
    g_lohkoriviPuuttuu = false;
    const QString kansio = tilaDir();
    if (kansio.isEmpty() || vl::isUnsetFolder(kansio) || !vl::folderExists(kansio)) {
        varoitaLohkot(kansio);
        return false;
    }
    QString syy;
    if (!vl::KirjoitaTiedosto(LohkotTmp(), QByteArray(), &syy)) {
        VL_KirjoitusVirhe(LohkotTmp(), syy);
        return false;
    }
    return true;
}

bool TTasot::KopioiLohkotDat()
{
    QFile f(LohkotTmp());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray rivit = f.readAll();
    // An empty list is not copied: the earlier lohkot.dat keeps its contents and the caller sends
    // no message.
    if (rivit.isEmpty())
        return false;
    QString syy;
    if (!vl::KirjoitaTiedosto(LohkotDat(), rivit, &syy)) {
        VL_KirjoitusVirhe(LohkotDat(), syy);
        return false;
    }
    return true;
}

// ---- Drawing and searches -------------------------------------------------------------------

void TTasot::Draw(TCanvas &C)
{
    // Both passes run from the last index to 0, so index 0 is painted last and lies on top. The
    // second pass puts the YN_VILJ layers and the Draw_PL_KL part of the others above everything
    // from the first. A YN_KL layer left out of the first pass while the page shows still gets its
    // Draw_PL_KL.
    const bool plSivu = TasoYlos().LisaaPLSivuNakyy();
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (t.YN_VILJ() || (t.YN_KL() && plSivu))
            continue;
        t.Draw(C);
    }
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (t.YN_VILJ()) {
            // When YN_KokoKartta_Piirto is set these layers are not painted at all, as the first
            // pass skipped them too.
            if (!YN_KokoKartta_Piirto)
                t.Draw(C);
        } else {
            t.Draw_PL_KL(C);
        }
    }
    TasoYlos().PiirraMittaukset(C);
}

bool TTasot::EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit)
{
    const bool plSivu = TasoYlos().LisaaPLSivuNakyy();
    const bool mrSivu = TasoYlos().LisaaMRSivuNakyy();
    for (int i = 0; i < Count(); ++i) {
        TTaso &t = *TasoList[size_t(i)];
        // The PL page takes precedence: if both pages showed, only the YN_KL layers would be
        // skipped and the YN_MK layers still searched.
        if (plSivu ? t.YN_KL() : (mrSivu && t.YN_MK()))
            continue;
        if (t.EtsiKuvio(TK, P, YNEdit)) {
            // Remembered for SetDataMuutos. A search without a hit leaves the earlier index
            // standing.
            DataFindTaso = i;
            return true;
        }
    }
    return false;
}

void TTasot::SetDataMuutos()
{
    if (TTaso *t = Taso(DataFindTaso))
        t->SetMuutos();
}

bool TTasot::Copy_PL_to_KL(TKuvio *ATK, TKuvio *&TK2, int TasoNo)
{
    // Cleared first, so the caller gets null and not an old pointer when there is no such layer.
    // The leading :: below is needed because the member of the same name hides the free function.
    TK2 = nullptr;
    TTaso *t = Taso(TasoNo);
    return t && ::Copy_PL_to_KL(*t, ATK, TK2);
}

bool TTasot::Copy_HKL_to_KL(TKuvio *ATK, TKuvio *&TK2, const QString &HKLala, int TasoNo)
{
    TK2 = nullptr;
    TTaso *t = Taso(TasoNo);
    return t && ::Copy_HKL_to_KL(*t, ATK, TK2, HKLala);
}

bool TTasot::Copy_MR_to_MK(TKuvio *ATK, TKuvio *&TK2, int TasoNo)
{
    TK2 = nullptr;
    TTaso *t = Taso(TasoNo);
    return t && ::Copy_MR_to_MK(*t, ATK, TK2);
}

void TTasot::EtsiKuvio_Hae_PL(TXYZLista &Lista)
{
    for (auto &t : TasoList) {
        if (t->YN_PL() || t->YN_KL() || t->YN_MR() || t->YN_MK())
            continue;
        t->EtsiKuvio_Hae_PL(Lista);
    }
}

bool TTasot::Hae_PL_Kuviot(std::vector<TKuvio *> &Lista)
{
    for (auto &t : TasoList) {
        // Only the first base-parcel layer is used, the same one Talleta writes. True means that
        // such a layer exists, not that figures were added.
        if (t->YN_PL()) {
            t->Hae_PL_Kuviot(Lista);
            return true;
        }
    }
    return false;
}

bool TTasot::GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max)
{
    // Starts inside out and stays so if no layer has an extent, so the result must be tested
    // before Min and Max are used. Layers spanning X 10 to 20 and 15 to 40 give 10 to 40.
    Min.X = Min.Y = Min.Z = 1e31L;
    Max.X = Max.Y = Max.Z = -1e31L;
    bool otettu = false;
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (t.YN_VILJ() && !Asetus_Vilj_zoomall)
            continue;
        XYZ_Type mn, mx;
        if (!t.GetMinMaxXYZ(mn, mx))
            continue;
        Min.X = std::min(Min.X, mn.X);
        Min.Y = std::min(Min.Y, mn.Y);
        Min.Z = std::min(Min.Z, mn.Z);
        Max.X = std::max(Max.X, mx.X);
        Max.Y = std::max(Max.Y, mx.Y);
        Max.Z = std::max(Max.Z, mx.Z);
        otettu = true;
    }
    // Stored even when nothing was found, so the members can hold the inside-out values as well.
    Tasot_min = Min;
    Tasot_max = Max;
    return otettu;
}

void TTasot::Get_anal_pisteet(QStringList &L)
{
    for (auto &t : TasoList)
        if (t->YN_VILJ() && t->Naytetty())
            t->Get_anal_pisteet(L);
}

bool TTasot::YN_KLtaso_kartalla()
{
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (t.YN_KL() && t.Naytetty()) {
            // A layer being edited still counts as being on the map; the user is only told, and
            // the result stays true.
            if (t.Muokattava())
                Msg_Tiedot_Nakyvat_Myohemmin();
            return true;
        }
    }
    Msg_Avaa_KL_Taso();
    return false;
}

bool TTasot::YN_Viljavuustaso_kartalla()
{
    for (auto &t : TasoList)
        if (t->YN_VILJ() && t->Naytetty())
            return true;
    Msg_Avaa_Vilj_Taso();
    return false;
}

void TTasot::Muuta_PL_tunnus_of_PKL(QPoint P, const QString &S)
{
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (!t.YN_KL())
            continue;
        TKuvio *TK = nullptr;
        XYZ_Type a, b;
        // The same point is given twice as the search position. Every YN_KL layer is tried, so one
        // call can change a figure in several layers, but at most one in each.
        if (t.EtsiKuvio_PKL(TK, P, P, a, b)) {
            TK->KuvioLinkki = S;
            TK->SetMuutos(true);
            t.PKL_to_KL(nullptr);
        }
    }
}

void TTasot::Muuta_PL_tunnus_of_PKL(const XYZ_Type &P, const QString &S)
{
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (!t.YN_KL())
            continue;
        // Searched from the last figure to the first, and the first hit wins. The break must
        // follow PKL_to_KL at once: it works on this layer's figures, so the iterator and k may no
        // longer be valid.
        for (auto it = t.Kuviot.rbegin(); it != t.Kuviot.rend(); ++it) {
            TKuvio &k = **it;
            if (k.GetHide() || !k.CheckKuvioTyyppi_PKL())
                continue;
            // One hit part is enough. Parts of another kind give null from AsPerusKasvuLohko and
            // are passed over.
            const bool osui = std::any_of(k.Parts().begin(), k.Parts().end(), [&](const auto &o) {
                TPerusKasvuLohko *g = o->AsPerusKasvuLohko();
                return g && g->OsuuKarttapisteeseen(P);
            });
            if (!osui)
                continue;
            k.KuvioLinkki = S;
            k.SetMuutos(true);
            t.PKL_to_KL(nullptr);
            break;
        }
    }
}

void TTasot::Muuta_MR_tunnus_of_PMK(QPoint P, const QString &S)
{
    for (int i = Count() - 1; i >= 0; --i) {
        TTaso &t = *TasoList[size_t(i)];
        if (!t.YN_MK())
            continue;
        for (auto it = t.Kuviot.rbegin(); it != t.Kuviot.rend(); ++it) {
            TKuvio &k = **it;
            XYZ_Type xyz;
            // Osuiko fills xyz, but only its hit result is needed here. Hidden figures are sorted
            // out before the hit test.
            if (k.GetHide() || !k.CheckKuvioTyyppi_PMK() || k.Osuiko(P, xyz) == osui_Ohi)
                continue;
            k.KuvioLinkki = S;
            k.SetMuutos(true);
            t.PMK_to_MK(nullptr);
            break;
        }
    }
}

void TTasot::talletus_taso_resetointi(int Loop)
{
    // Runs before the index is checked, so it happens even when Loop names no layer.
    TasoYlos().TalletusSivut();
    TTaso *t = Taso(Loop);
    if (!t)
        return;
    // Only these two kinds have parcels to make again; other layers pass through unchanged.
    if (t->YN_KL())
        t->PKL_to_KL(nullptr);
    else if (t->YN_MK())
        t->PMK_to_MK(nullptr);
}

void TTasot::Talleta_as_Shape_File()
{
    for (auto &t : TasoList)
        t->Talleta_shape_file();
}

int TTasot::edit_taso() const
{
    // If several layers were in edit mode, the one with the lowest index would be returned.
    for (int i = 0; i < Count(); ++i)
        if (TasoList[size_t(i)]->Muokattava())
            return i;
    return -1;
}
