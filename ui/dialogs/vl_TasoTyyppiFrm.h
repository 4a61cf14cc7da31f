#pragma once
// The layer properties dialog "Tason asetukset": one page per layer kind, the move page, the
// picture preview and the two tile-fetch pages with their info pages. The caller prepares the
// page of the kind, shows the dialog and, after OK, applies it by the page active then
// (Sovella for an existing layer). Moving the figures of a layer happens at once.
#include "exchange/vl_wms.h"
#include "platform/vl_jpeg.h"
#include "ui_vl_TasoTyyppiFrm.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class TTaso;

class Tvl_TasoTyyppiForm : public QDialog, public Ui::vl_TasoTyyppiForm, public IWmsKuvanVastaanottaja {
    Q_OBJECT
public:
    explicit Tvl_TasoTyyppiForm(QWidget *parent = nullptr);

    TTaso *ET = nullptr;      // the layer shown (none for a new layer)
    bool YN_uusi_taso = false;
    QString BMP_tiedosto;     // full path of the chosen picture
    QString WMS_hakemisto;    // the tile folder of the last fetch

    // Page preparation: every tab hidden, the kind's pages shown, its page active, a default
    // name in the name box.
    void Piilota_sivut();
    void Yleinentaso_asetukset();
    void Kasvulohko_asetukset(bool YN_HKL);
    void Peruslohko_asetukset();
    void Viljavuus_asetukset();
    void Kuva_asetukset();
    void KuvaJPEG_asetukset();
    // The picture page of an existing picture layer: file, options and edges (2 decimals).
    void Kuvataso_asetukset(const TTaso &t);
    void KuvaBMP_asetukset();
    void Metsareuna_asetukset();
    void Metsakuvio_asetukset();
    // False (after the message) for an empty map.
    bool WMS_asetukset();
    bool WMS2_asetukset();

    // The WMS viewer's saved picture: the edge boxes and the file label.
    void aseta(const QString &y, const QString &a, const QString &v, const QString &o, const QString &kuva) override;
    void Set_viljavuus_tason_nimi();
    // The tile area of the whole map (false) or the screen (true) into both tile pages.
    bool Laske_WMS_alue(bool YN_naytto);

    // Handlers.
    void Aktivoi(); // the form's activation: captions, move boxes, today's date for a new layer
    void HaeKuvaClick();
    void NaytaKuvaClick();
    void SuljeClick();
    void Siirra(bool vanhaUusi);
    void OKBtnClick();
    void KuvaProgress(vl::TJpegProgressStage stage, int percent);

    // The four JPEG lists packed as a layer's MinTex, and back.
    int32_t Pakattu_MinTex() const;
    void Aseta_MinTex(int32_t minTex);
    // The active page.
    QWidget *Aktiivinen() const { return Page->currentWidget(); }
    bool SivuNakyy(QWidget *sivu) const { return Page->isTabVisible(Page->indexOf(sivu)); }
    // Applies the dialog to an existing layer after OK (the active page decides; the lock is
    // always taken). The map is marked changed.
    void Sovella(TTaso &t);

    // Today, for the default names and dates (tests fix it).
    static std::function<QDate()> Tanaan;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void nayta(std::initializer_list<QWidget *> sivut, QWidget *aktiivinen, const QString &nimi);
    void kasvuNimi();
    void hae_tiilet(bool wms2);
    bool lataaEsikatselu(const QString &polku, bool esikatselu);
    bool m_uusiAktivointi = true;
};

// Shows the properties of the picture layer at index taso of g_Tasot and applies them on OK.
void Kuvatason_ominaisuudet(int taso, QWidget *parent);
