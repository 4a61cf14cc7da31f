#pragma once
// The WMS viewer window "WMS": the server's layers, the chosen layers, pan and zoom with the
// mouse, the view fetched as a JPEG picture, and a picture at one metre a pixel saved for a
// picture layer. Requests run asynchronously; the window stays usable and "Peruuta" stops one.
#include "exchange/vl_wms_haku.h"
#include "exchange/vl_wms_pyynnot.h"
#include "platform/vl_jpeg.h"

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>

namespace Ui {
class TForm1;
}
class QAction;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TWmsKuva;

// Set when a capabilities document was read and held at least one layer that can be requested.
extern bool YN_WMS_Capabilities;

// The layer properties dialog's side: a saved picture is reported through aseta with the top,
// bottom, left and right edges (fixed notation, two decimals) and the picture file.
class IWmsKuvanVastaanottaja {
public:
    virtual ~IWmsKuvanVastaanottaja() = default;
    virtual void aseta(const QString &y, const QString &a, const QString &v, const QString &o,
                       const QString &kuva) = 0;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The capabilities request and the layer tree. kysytty: the user asked, so a failure is
    // told in a message box (otherwise on the status line). jatko runs after a success.
    void Hae_tasot(bool kysytty = false, std::function<void()> jatko = {});
    // The picture request of the view (save: one metre a pixel from the lower-left corner, at
    // most 2500 pixels a side). Nothing is sent before the capabilities have been read. In save
    // mode talletettu gets the received bytes and the box fetched (left, bottom, right, top).
    using TTalletus = std::function<void(const QByteArray &, double, double, double, double)>;
    void Hae_ilmakuva(bool save, TTalletus talletettu = {});
    // "Talleta ilmakuva": asks for a file name (given one, no dialog), fetches and writes it.
    void Talleta_ilmakuva(const QString &nimi = QString());
    // "Lisää taso", "Poista taso", "Ylös", "Alas".
    void Lisaa_taso();
    void Poista_taso();
    void Siirra_tasoja(int suunta);
    // The chosen layers that are checked, in the order they are sent (last to first).
    QStringList Valitut_tasot() const;
    vl::TWmsNakyma Nakyma() const { return {kX1, kY1, kX2, kY2}; }
    void AsetaNakyma(const vl::TWmsNakyma &n);
    QString Tila() const; // the status line
    vl::TWmsHaku &Haku() { return *m_haku; }

    double kX1, kY1, kX2, kY2;
    bool YNactive = false;
    int origoX = 0, origoY = 0, moveX = 0, moveY = 0;
    vl::TJpegPicture jpegimg;
    IWmsKuvanVastaanottaja *parentForm = nullptr;
    qint64 Max_Capabilities = vl::WMS_Max_Capabilities;
    qint64 Max_Kuva = vl::WMS_Max_Kuva;

    QAction *HaeIlmakuva, *TalletaIlmakuva, *Asetukset, *SiirraKarttaa, *ZoomIn, *ZoomOut, *KokoSuomi,
        *Zoom1, *Zoom2, *Peruuta;
    QTreeWidget *TreeView1;
    QListWidget *CheckListBox1;
    QPushButton *LisaaTaso, *PoistaTaso, *Ylos, *Alas;
    TWmsKuva *PaintBox1;
    QProgressBar *Edistyminen;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // A GET with the credentials: asks for the password when none is known, asks again once
    // after the server refused it.
    void pyynto(const QString &osoite, qint64 maxKoko, std::function<void(const vl::TWmsVastaus &)> valmis,
                bool uudestaan = false);
    void tunnus(bool kysy, std::function<void(bool)> jatka);
    bool kysyTunnus(bool voiMuistaa);
    QString syy(const vl::TWmsVastaus &v) const;
    void kuvaEiLoytynyt(const QString &syy);
    void tila(const QString &fi, const QString &sv);
    void hiiriAlas(QPoint p);
    void hiiriLiikkuu(QPoint p);
    void hiiriYlos(QPoint p);
    void hae() { Hae_ilmakuva(false); }
    void naytaAsetukset();

    std::unique_ptr<Ui::TForm1> ui;
    vl::TWmsHaku *m_haku;
    bool m_aloitettu = false;
    QString m_tila;
};

// Opens the viewer (made once, a window of parentForm's) for the layer properties dialog's
// "WMS -palvelin" button: a saved picture is reported to vastaanottaja. Shown without blocking.
TForm1 *Nayta_WMS_Ikkuna(QWidget *parentForm, IWmsKuvanVastaanottaja *vastaanottaja);
