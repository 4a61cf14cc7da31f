#pragma once
// The administration's growth parcels fetched through the field-subsidy program, and what the
// base-parcel fetch and the transfer of agency parcels share with it: the layer names with the
// day's date, the list of parcels left out, the name sent in a link command and the undo step
// of a transfer or a replacement.
#include "link/vl_tike_xml.h"
#include "model/vl_kopiot.h"
#include "model/vl_undo_kartta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TKuvio;
class TTaso;

// "Peruslohkot (Vipu d.m.yyyy)" and "Kasvulohkot <year> (Vipu d.m.yyyy)", no leading zeros.
QString HKL_PL_TasonNimi(const QDate &paiva);
QString HKL_KL_TasonNimi(int vuosi, const QDate &paiva);
// The identifiers joined by ", ", a line break before the 5th, 9th, ... one.
QString HKL_Puuttuvat(const QStringList &tunnukset);
// A name read from a file as the last field of a link command: control characters removed and
// cut so that the command (etu and the name) holds at most 100 characters.
QString HKL_KomentoNimi(const QString &nimi, const QString &etu);

// One step of figures shown and hidden (a transfer, a replacement of a layer's parcels), with the
// layer's name before and after: undo restores every figure's state and the name, redo the new.
class TKarttaNakyvyysUndoItem : public TKarttaLineItem {
public:
    struct Muutos {
        TKuvio *TK;
        bool Piiloon; // hidden by the step (an old figure); else shown by it (a new one)
    };
    TKarttaNakyvyysUndoItem(std::vector<Muutos> muutokset, TTaso *taso = nullptr, QString nimiEnnen = QString(),
                            QString nimiJalkeen = QString());
    void Undo() override;
    void Redo() override;

    std::vector<Muutos> Muutokset;
    TTaso *Taso;
    QString NimiEnnen, NimiJalkeen;

private:
    void aseta(bool jalkeen);
};

class Tvl_hkl {
public:
    QString FileName;                        // the GML file being read
    std::vector<Tperuslohko> srPeruslohkot;  // kept empty
    std::vector<Tperuslohko> peruslohkoList; // the parcels read
    int Taso = -1;                           // the target layer's index
    // Today, for the layer names (tests set a day).
    std::function<QDate()> Tanaan = [] { return QDate::currentDate(); };

    // Fetch of the year of the edit layer (a growth-parcel layer) through the field-subsidy
    // program and its import; nouda_hkl2 first rewrites the file's letters; nouda_hkl_tiedosto
    // only has the file fetched.
    void nouda_hkl();
    void nouda_hkl2();
    void nouda_hkl_tiedosto();
    // Import of a chosen file onto the edit layer.
    void lue_hkl_tiedosto(const QString &tied);

    // Reads the file's growth parcels (false after telling why nothing was read).
    bool Lue_GML(const QString &tied);
    // Maps the field-subsidy program's growth numbers from srkasvulohkot.dat.
    void Hae_SR_tunnukset();
    // The edit layer when it is a growth-parcel layer, else -1 (after the message).
    int Hae_KL_taso();
    // Replaces the layer's parcels with those read that have a growth number (one undo step).
    bool Vie_tasolle();
    // The figures of the parcel tunnus, on no layer.
    std::vector<std::unique_ptr<TKuvio>> Tee_alue(const QString &tunnus) const;

private:
    enum class Tapa { Tuo, KorvaaJaTuo, VainNouda };
    void nouda(Tapa tapa);
    bool kysyKorvaus(int taso);
    void tuo(const QString &tied, bool korvaa);
    QString m_vuosi;                 // the year sent with KIRJOITAKASVULOHKOT
    QList<TSRKasvulohko> m_rivit;    // srkasvulohkot.dat as last read
};

// The one fetcher, made first among the process-wide objects.
extern Tvl_hkl *g_hkl;
