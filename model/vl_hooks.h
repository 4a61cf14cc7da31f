#pragma once
// Upward interfaces of the map model. The model never includes a window or the link module:
// it calls the main window and the sibling link through these small interfaces, which the
// higher folders install at start. With nothing installed a safe default answers (no link,
// no window) so that model code and tests run on their own.
#include "model/vl_global.h"

#include <QString>

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// The main window as the model sees it.
class IKarttaIkkuna {
public:
    virtual ~IKarttaIkkuna() = default;

    // The map paint box is to be drawn again from the layers (queued, never inside a paint).
    virtual void Invalidate() {}
    // The current map tool is the picture-edit tool dtKuvaEdit (sample-point charts move).
    virtual bool KuvaEditTyokalu() const { return false; }
    // Index of the chosen item of the sibling-data choice ComboLinkki (2 = the soil data, PAP);
    // -1 when nothing is chosen.
    virtual int ComboLinkkiIndex() const { return -1; }
    // TVL4.ZoomAll: fit the view to all shown layers (pushes a view undo item).
    virtual void ZoomAll() {}
    // TVL4.ResetToolButton: tool back to none, every tool button released.
    virtual void ResetToolButton() {}
    // TVL4.Update_TasoView: rebuild the layer list after a change of the map's layers.
    virtual void Update_TasoView() {}
    // The platform's plain information box (information icon, OK button), used outside the
    // language-aware message dialog.
    virtual void ShowMessage(const QString &text) {}
};

// The installed main window, or a default that does nothing (never null).
IKarttaIkkuna &KarttaIkkuna();
// Installs w (not owned; nullptr restores the default).
void InstallKarttaIkkuna(IKarttaIkkuna *w);
// The parcel edits' information box of an area the sibling keeps differently (compared as
// numbers; the sibling's text may use a decimal comma). Equal areas show nothing.
void Nayta_Pinta_ala_Ero(const QString &sibling, const QString &oma);

// The fence of the tracing tool: map points 0 .. Aita_Lkm - 1 (at most 20 counted; entry 20
// takes further clicks), drawn by the tools and read by the parts' fence tests.
constexpr int Aita_Max = 20;
extern XYZ_Type Aita_Pisteet[Aita_Max + 1];
extern int32_t Aita_Lkm;

// ---------------------------------------------------------------------------------------------
// The sibling link (one process-wide link window). Senders fill the argument fields, open the
// conversation, send an event and read DDEviesti_nappi and the reply fields after it returns.

// Events to the field-subsidy program, in their wire order (values 0 to 21).
enum class TDDEEvent {
    LISAAPERUSLOHKO,
    LISAAPERUSLOHKO_XML,
    MUUTAPERUSLOHKO,
    POISTAPERUSLOHKO,
    TARKISTAPERUSLOHKO,
    LISAAKASVULOHKO,
    MUUTAKASVULOHKO,
    POISTAKASVULOHKO,
    TARKISTAKASVULOHKO,
    TARKISTALOHKOT,
    MUUTAKASVI,
    SUUNNITTELU,
    TOTEUTETUT,
    VILJAVUUS,
    VALITSEMAANAYTE,
    KIRJOITAPARTIED,
    NOUDAWFS,
    KIRJOITAPERUSLOHKOT,
    NOUDAWFS2,
    KIRJOITAKASVULOHKOT,
    NOUDAWMS,
    NOUDAWMS2,
};

// Events to the forest-subsidy program (values 0 to 8).
enum class TDDEEvent_HN {
    LISAAMETSA,
    MUUTAMETSA,
    POISTAMETSA,
    TARKISTAMETSA,
    LISAAMETSAKUVIO,
    MUUTAMETSAKUVIO,
    POISTAMETSAKUVIO,
    TARKISTAMETSAKUVIO,
    KIRJOITAPARTIED_HN,
};

// The enumerator's name ("MUUTAKASVI"), for logs and tests; "" for a value outside the table.
const char *DDEEventNimi(TDDEEvent e);
const char *DDEEventNimi(TDDEEvent_HN e);

class IDDELinkki {
public:
    virtual ~IDDELinkki() = default;

    // Argument and reply fields.
    bool DDEviesti_nappi = false;            // reply: the answer's status is OK
    QString DDEviesti_vl_pa;                 // argument: our area, hectares, 2 decimals
    QString DDEviesti_PLNRO;                 // base-parcel number in the field-subsidy program
    QString DDEviesti_viran;                 // official base-parcel identifier
    QString DDEviesti_KLNRO;                 // growth-parcel number
    QString DDEviesti_KLtun;                 // growth-parcel letter
    QString DDEviesti_KL_VT;                 // reply: official growth-parcel letter
    QString DDEviesti_sr_pa;                 // reply: the sibling's area (text of a number)
    QString DDEviesti_vuosi;                 // argument: cultivation year
    QString DDEviesti_nayte;                 // reply: chosen soil-sample identifier
    QString DDEviesti_WFS_vuosi;             // reply: year of the base-parcel WFS data
    bool DDEviesti_WFS_TILTUNLOHKOT = false; // reply: the farm's base-parcel file was written
    bool DDEviesti_WFS_PERUSLOHKOT = false;  // reply: the base-parcel file was written
    QString DDEviesti_WFS2_vuosi;            // reply: year of the growth-parcel WFS data
    bool DDEviesti_WFS2_TILTUNKASVULOHKOT = false; // reply: the growth-parcel file was written
    QString DDEviesti_WMS_hakemisto;         // reply: the tile folder that was filled
    QString DDEviesti_MRNRO;                 // argument: forest-edge number
    QString DDEviesti_MKNRO;                 // argument: forest-compartment number
    QString DDEviesti_MKtun;                 // argument: forest-compartment identifier

    // Field-subsidy program: open the conversation for one command (false after telling the
    // user why not), send one event (waits for the answer where the event does), disconnect.
    virtual bool OpenDDE() { return false; }
    virtual void CloseDDE() {}
    virtual void SendDDE(TDDEEvent event, const QString &viesti = QString()) {}
    // The forest-subsidy program's twins.
    virtual bool OpenDDE_HN() { return false; }
    virtual void CloseDDE_HN() {}
    virtual void SendDDE_HN(TDDEEvent_HN event, const QString &viesti = QString()) {}
    // Probes without messages: the sibling answers a connection.
    virtual bool SR_Open() { return false; }
    virtual bool HN_Open() { return false; }
    // Bring the sibling program up (start it when it does not answer).
    virtual void Aktivoi_SRK(bool talleta) {}
    virtual void Aktivoi_HN(bool talleta) {}
};

// The installed link, or a default with no sibling reachable (never null). The default's
// fields are kept between calls like the real link's.
IDDELinkki &DDELinkki();
// Installs l (not owned; nullptr restores the default, whose fields are cleared).
void InstallDDELinkki(IDDELinkki *l);

// Start values for tests: the default link's fields cleared and the fence emptied; installed
// interfaces stay installed (their owners remove them).
void ResetHookDefaults();
