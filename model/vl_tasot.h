#pragma once
// The layer list of the open map (TTasot, the one process-wide g_Tasot): the map file (.V3K),
// loading every layer, the save and close flows with their questions, the parcel list files
// lohkot.tmp / lohkot.dat, the paint passes, searches across layers and the map extent.
#include "model/vl_taso.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TTasot {
public:
    TTasot();
    TTasot(const TTasot &) = delete;
    TTasot &operator=(const TTasot &) = delete;
    ~TTasot();

    bool Muutos = false;
    XYZ_Type Tasot_min;
    XYZ_Type Tasot_max;
    int32_t DataFindTaso = -1;
    std::vector<std::unique_ptr<TTaso>> TasoList; // index 0 is drawn on top and searched first

    int Count() const { return int(TasoList.size()); }
    TTaso *Taso(int i) const { return i >= 0 && i < Count() ? TasoList[size_t(i)].get() : nullptr; }
    TTaso *AddTaso(std::unique_ptr<TTaso> t);
    // Frees every layer, empties the list and clears the undo stack.
    void Clear();

    // ---- Map file.
    // Reads the map file Tied (view and layer records; content is loaded by Read). When the
    // open map has changes the user is asked first; Yes saves the whole map, and a failed save
    // keeps the open map (false). A missing file gives an empty map.
    bool Read_Kartta(const QString &Tied);
    void Read();
    // The map file bytes: the view, then every layer record.
    QByteArray KarttaBytes() const;
    bool Save_Kartta();
    bool SaveAs_Kartta(const QString &Tied);
    void UnDo_Kartta();
    bool Talleta();
    bool CanClose(bool srk_aktivoi);
    void Close_Tasot();
    void SetMuutos(bool YN) { Muutos = YN; }
    void Set_Muutos_False() { Muutos = false; }
    // True when the last map file read stopped at a damaged object.
    bool KarttaVaurioitunut() const { return !m_vauriotied.isEmpty(); }

    // ---- Drawing and searches.
    void Draw(TCanvas &C);
    bool EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit);
    int32_t GetDataFindTaso() const { return DataFindTaso; }
    void SetDataMuutos();
    void EtsiKuvio_Hae_PL(TXYZLista &Lista);
    bool Hae_PL_Kuviot(std::vector<TKuvio *> &Lista);

    // The parcel copies of the layer with index TasoNo (false without such a layer).
    bool Copy_PL_to_KL(TKuvio *ATK, TKuvio *&TK2, int TasoNo);
    bool Copy_HKL_to_KL(TKuvio *ATK, TKuvio *&TK2, const QString &HKLala, int TasoNo);
    bool Copy_MR_to_MK(TKuvio *ATK, TKuvio *&TK2, int TasoNo);

    bool YN_PMK(int t) const { return Taso(t) && Taso(t)->YN_PMK(); }
    bool YN_MK(int t) const { return Taso(t) && Taso(t)->YN_MK(); }
    bool YN_PKL(int t) const { return Taso(t) && Taso(t)->YN_PKL(); }
    bool YN_KL(int t) const { return Taso(t) && Taso(t)->YN_KL(); }
    bool YN_PL(int t) const { return Taso(t) && Taso(t)->YN_PL(); }

    bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max);
    void Get_anal_pisteet(QStringList &L);
    bool YN_KLtaso_kartalla();
    bool YN_Viljavuustaso_kartalla();
    void Muuta_PL_tunnus_of_PKL(QPoint P, const QString &S);
    // The same for the graph at the map point P, found without the pixel transform (whose
    // clamping would move a point outside the view to a corner of the clamp box).
    void Muuta_PL_tunnus_of_PKL(const XYZ_Type &P, const QString &S);
    void Muuta_MR_tunnus_of_PMK(QPoint P, const QString &S);
    void talletus_taso_resetointi(int Loop);
    void Talleta_as_Shape_File();
    // The edit layer's index, or -1.
    int edit_taso() const;

    // ---- Parcel list files in the customer's folder (local paths).
    static QString LohkotTmp();
    static QString LohkotDat();
    // Empties lohkot.tmp (created when missing); false after a warning.
    static bool TyhjennaLohkotTmp();
    // Copies lohkot.tmp to lohkot.dat when it holds anything; true when lines were copied.
    static bool KopioiLohkotDat();
    // A parcel line could not be added to lohkot.tmp: the write error is shown, once until the
    // list is emptied again.
    static void LohkoriviPuuttuu(const QString &syy);

private:
    void lopetaMuokkaus(int i);
    void lahetaTarkistus();
    bool kirjoitaKartta(const QString &Tied);
    // The layer's own file: a shapefile through its writer, a layer file (tile markers deleted).
    static bool kirjoitaTaso(TTaso &t);

    QString m_vauriotied;
};

// The one layer list, created by the main window (not owned here); null before that.
extern TTasot *g_Tasot;
