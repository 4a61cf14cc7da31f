#pragma once
// The main window's display of the field-subsidy program's data (the "Näytä" page): the choice
// ComboLinkki, the parameter-file list SR_NaytaView with its tick pictures, the plan/realised
// buttons, the legend list and the legend window, the menu item "&Sarkamon tiedot" with
// SRtiedotButton, the buttons that go to a sibling and the page's settings button. The link's
// answers, the undo items and the view controller's hooks call its operations. One instance,
// made by the window's wiring (ui/vl_kytkenta) and gone with it.
#include "model/vl_undo_kartta.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QTreeWidgetItem;
class TVL4;
class Tvl_Linkki_TulkkiForm;

class TSRtiedot : public QObject, public ISRtiedotNaytto {
public:
    explicit TSRtiedot(TVL4 &w);
    ~TSRtiedot() override;

    // Reads the link file LinkkiTied of Tila_DIR into the link tables and fills both legend
    // lists; nothing when no link file is chosen.
    void Linkki_Luku_Param_tiedostosta();
    // The link's "LUEPARTIEDOSTOT" answers (run inside its wait: none of these waits).
    void Linkki_Valinta_PAR();
    void Linkki_Valinta_PAP();
    void Linkki_Valinta_PAK();
    void Linkki_Valinta_PAT();
    // Writes pat_pas.tmp from the ticked files and makes it the link file.
    void Tee_pat_pas_tmp();
    // Clears every sibling-data display and repaints the map.
    void Putsaa_Linkki_Naytot();
    // Hides the info panel's data tabs and empties the instruction lines 5 to 8.
    void ResetLinkkiDataInfo();
    // The choice box changed (by the user or the redraw button): true when data were asked.
    bool ComboLinkkiChange();
    // "&Sarkamon tiedot" with its new tick; SRtiedotButton ticks it when it is not ticked.
    void Nayta_SR_MenuItemClick(bool ruksi);
    void SRtiedotButtonClick();
    // A click on an entry of the parameter-file list.
    void SR_NaytaViewMouseDown(QTreeWidgetItem *rivi);
    // The plan/realised buttons changed.
    void SuunTot_Click(bool suunnittelu);
    // "Siirry Sarkamoon" (metsa false) and "Siirry Honkamoon".
    void Siirry(bool metsa);
    // The legend window and the "Näytä" page (a click on the legend list's header).
    void NaytaTulkkiIkkuna();
    // The sibling's base-parcel list ListLohkot: a row shows its parcels, a header click asks
    // the sibling to write the list again.
    void ListLohkotRivi(QTreeWidgetItem *rivi);
    void ListLohkotOtsikko();

    // ISRtiedotNaytto: the undo items.
    void SRtiedot_Ravinteet(int i) override;
    void SRtiedot_Tapahtumat(int i) override;
    void SRtiedot_SuunTot(int suunnittelu) override;
    void SRtiedot_HaeTiedot(int valinta) override;

    Tvl_Linkki_TulkkiForm *TulkkiIkkuna() const { return m_tulkki.get(); }
    // The tick picture of a file-list entry: 0 ticked, 1 not.
    static constexpr int Ruksi = 0, EiRuksia = 1;
    static int Ruksikuva(const QTreeWidgetItem *rivi);
    // The captions of the ticked file-list entries, in list order.
    QStringList Ruksitut() const;

private:
    void valinta(int uusi, bool kumoa);
    void palaaNollaan();
    void tyhjennaTulkit();
    void asetaRuksi(QTreeWidgetItem *rivi, int kuva);
    void taytaLista(const QString &kuvio, const QStringList &ruksitut);
    void lueTaiTyhjenna();
    void naytaTulkkiJosAsetus();
    void piilotaTulkki();
    int kasvuvuosi() const;
    QString tapahtumaPaate() const;

    TVL4 &w;
    int m_valinta = 0; // the choice last made
    QIcon m_kuvat[2];  // tick pictures
    std::unique_ptr<Tvl_Linkki_TulkkiForm> m_tulkki;
};

// The window's instance, null without a window.
TSRtiedot *SRtiedot();
