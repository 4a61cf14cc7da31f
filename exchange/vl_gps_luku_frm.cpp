/*
 * Runs a reader window from choosing a file to transferring its groups. Button1Click empties the
 * old result, fixes the edit layer in Taso and lets LueTiedosto fill jaljet; the preview draws
 * from jaljet, and Button2Click writes the same groups to the layer at Taso. The layer is looked
 * up by index again for each step, so a missing layer ends a transfer quietly. A derived window
 * has to hand over its controls through kytke before the buttons and the preview work.
 */
#include "exchange/vl_gps_luku_frm.h"

#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// What differs between the receivers' windows.
struct TVastaanotin {
    // A description and a file pattern separated by a bar, as the file dialog call takes it.
    const char16_t *suodatin;
    void (*vaaraTaso)();   // the edit layer is neither general nor soil analysis
    void (*eiTiedosto)();  // the header test failed
    void (*siirretty)(const QString &taso);
    void (*peruttu)();
};

// The initialisers follow the field order of TVastaanotin, so a field added there needs its place
// in all three tables. The tables are static, which keeps the returned reference valid.
const TVastaanotin &vastaanotin(TGpsLaji laji)
{
    static const TVastaanotin garmin{u"Garmin GPS-tiedostot (*.TXT)|*.TXT", Msg_Garmin_Yleinen_Vilj, Msg_Ei_Garmin_TXT,
                                     Msg_Garmin_Siirretty, Msg_Siirto_Peruttu};
    static const TVastaanotin magellan{u"Magellan GPS-tiedostot (*.TXT)|*.TXT", Msg_Magellan_Yleinen_Vilj,
                                       Msg_Ei_Magellan_TXT, Msg_Magellan_Siirretty, Msg_Siirto_Peruttu2};
    static const TVastaanotin gpsu{u"GPSU-tiedostot (*.TXT)|*.TXT", Msg_GPSU_Yleinen_Vilj, Msg_Ei_GPSU_TXT,
                                   Msg_GPSU_Siirretty, Msg_Siirto_Peruttu3};
    return laji == TGpsLaji::Garmin ? garmin : laji == TGpsLaji::Magellan ? magellan : gpsu;
}

} // namespace

Tvl_gps_lukuform::Tvl_gps_lukuform(TGpsLaji laji, QWidget *parent) : QDialog(parent), m_laji(laji)
{
    // Set before the window is first shown, because changing window flags hides a visible widget.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

Tvl_gps_lukuform::~Tvl_gps_lukuform() = default;

// Call once, after setupUi: a second call would connect the buttons again and run each click
// twice. The buttons and the preview must not be null, whereas the status bar is tested before
// use.
void Tvl_gps_lukuform::kytke(QPushButton *b1, QPushButton *b2, QPushButton *b3, QWidget *paintBox, QStatusBar *status)
{
    Button1 = b1;
    Button2 = b2;
    Button3 = b3;
    PaintBox1 = paintBox;
    StatusBar1 = status;
    connect(Button1, &QPushButton::clicked, this, &Tvl_gps_lukuform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tvl_gps_lukuform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    PaintBox1->installEventFilter(this);
}

void Tvl_gps_lukuform::showEvent(QShowEvent *e)
{
    Kielet();
    // Puts the window's middle on the middle of the free screen area: with that at (960, 520) and
    // a window of 400 x 300, whose rect centre is (199, 149), the corner goes to (761, 371).
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

bool Tvl_gps_lukuform::eventFilter(QObject *o, QEvent *e)
{
    if (o == PaintBox1 && e->type() == QEvent::Paint) {
        QPainter P(PaintBox1);
        // Qt allows painting on a widget only while its paint event is delivered, which is the
        // case here. Returning true keeps the widget's own painting from running afterwards.
        PaintBox1Paint(P, PaintBox1->size());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Tvl_gps_lukuform::putsaa()
{
    jaljet.clear();
    piirtoJalkitunnus.clear();
    FileName.clear();
    if (StatusBar1)
        StatusBar1->clearMessage();
    PaivitaEsikatselu();
}

void Tvl_gps_lukuform::PaivitaEsikatselu()
{
    if (PaintBox1)
        PaintBox1->update();
}

bool Tvl_gps_lukuform::HaeTaso()
{
    // Taso goes back to -1 on each refusal below, so a later transfer does not use a layer of the
    // wrong kind.
    Taso = g_Tasot ? g_Tasot->edit_taso() : -1;
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (!t) {
        Taso = -1;
        Msg_Lisaystaso_Ei_Valittu2();
        return false;
    }
    if (!t->YN_NORM_KARTTA() && !t->YN_VILJ()) {
        Taso = -1;
        vastaanotin(m_laji).vaaraTaso();
        return false;
    }
    return true;
}

void Tvl_gps_lukuform::Button1Click()
{
    // The old groups go first, so a refused layer or a cancelled dialog leaves nothing to
    // transfer. The layer is checked before the dialog to spare the user a useless choice.
    putsaa();
    if (!HaeTaso())
        return;
    const QString suodatin = QString::fromUtf16(vastaanotin(m_laji).suodatin);
    const QString kansio = g_State && !g_State->Tila_DIR.isEmpty() ? vl::localPath(g_State->Tila_DIR) : QDir::homePath();
    const QString tied = vl::AvaaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Öppna") : QStringLiteral("Avaa"), kansio, suodatin);
    if (!tied.isEmpty())
        LueTiedosto(tied);
    PaivitaEsikatselu();
}

bool Tvl_gps_lukuform::LueTiedosto(const QString &tied)
{
    jaljet.clear();
    piirtoJalkitunnus.clear();
    QByteArray tavut;
    if (!Gps_LueTiedosto(tied, tavut))
        return false;
    FileName = tied;
    if (StatusBar1)
        StatusBar1->showMessage(tied);
    TGpsLuku L = LueGpsTiedosto(m_laji, tavut);
    if (!L.OK) {
        vastaanotin(m_laji).eiTiedosto();
        return false;
    }
    // Magellan points have been converted to ETRS-TM35FIN and would not fit a KKJ map; the other
    // two kinds already carry the map's metres. The groups are not yet in jaljet, so refusing
    // leaves it empty.
    if (m_laji == TGpsLaji::Magellan && Gps_KarttaKKJ()) {
        Msg_Ei_EUREF_FIN();
        return false;
    }
    // Only the groups are moved out of L; its names and count are still read below. jaljet is
    // filled before Nimet, so an override can already use the groups.
    jaljet = std::move(L.jaljet);
    Nimet(L.nimet);
    Msg_Gps_Ohitetut(L.ohitetut);
    PaivitaEsikatselu();
    return true;
}

bool Tvl_gps_lukuform::SiirraReittipisteet(const Tjalki &J, bool kysytty)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (!t)
        return false;
    // Waypoints become separate figures, so the box of the whole group would normally match none
    // of them; the first point is compared instead.
    if (!kysytty && Gps_JoSiirretty(*t, J, false, true) && Msg_Siirretaanko_Uudelleen() != mrYes)
        return false;
    Gps_Siirra_Reittipisteet(*t, J);
    return true;
}

bool Tvl_gps_lukuform::SiirraRaide(const Tjalki &J, bool kysytty)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (!t || t->YN_VILJ())
        return false;
    const bool laatikko = RaideTestiLaatikko();
    // Exactly one of the two tests runs, as the flags are opposites.
    if (!kysytty && Gps_JoSiirretty(*t, J, laatikko, !laatikko) && Msg_Siirretaanko_Uudelleen() != mrYes)
        return false;
    Gps_Siirra_Jalki(*t, J);
    return true;
}

void Tvl_gps_lukuform::Valmis()
{
    if (TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr)
        t->SetMuutos();
    KarttaIkkuna().ZoomAll();
    KarttaIkkuna().Invalidate();
}

void Tvl_gps_lukuform::Button2Click()
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (jaljet.empty() || !t)
        return;
    // One question for the whole transfer, asked against the layer as it was before it.
    for (const Tjalki &J : jaljet) {
        // Both tests are on because the groups may mix waypoints and tracks. The first match
        // settles the question for all groups, hence the break after a yes.
        if (Gps_JoSiirretty(*t, J, true, true)) {
            if (Msg_Siirretaanko_Uudelleen() != mrYes) {
                vastaanotin(m_laji).peruttu();
                return;
            }
            break;
        }
    }
    for (const Tjalki &J : jaljet) {
        // Passing true stops a second question, which the figures added by an earlier group could
        // otherwise raise. On a soil-analysis layer SiirraRaide returns false and the track is
        // left out.
        if (J.tunnus == Gps_Reittipisteet)
            SiirraReittipisteet(J, true);
        else
            SiirraRaide(J, true);
    }
    Valmis();
    vastaanotin(m_laji).siirretty(t->Data.Nimi);
    PaivitaEsikatselu();
    accept();
}

void Tvl_gps_lukuform::PaintBox1Paint(QPainter &P, const QSize &koko) const
{
    if (koko.height() <= 0 || koko.width() <= 0)
        return;
    QPen kyna(Qt::red);
    kyna.setWidth(2);
    P.setPen(kyna);
    for (const Tjalki &J : jaljet) {
        if (J.jalkiList.empty() || !Esikatseltava(J))
            continue;
        // Each group to its own box; a group without extent on one axis (a single waypoint, a
        // straight track) scales by the other, and a lone point sits in the corner.
        const long double dx = J.maxX - J.minX, dy = J.maxY - J.minY;
        // The large start value marks that no axis has set a scale. For a 200 x 100 box and a
        // group 400 m wide and 100 m high, the axes give 0.5 and 1, and the smaller is kept so
        // that both fit. Extents under 1 m are not divided by.
        long double skaala = 1e300L;
        if (dx >= 1)
            skaala = std::min(skaala, koko.width() / dx);
        if (dy >= 1)
            skaala = std::min(skaala, koko.height() / dy);
        if (skaala == 1e300L)
            skaala = 1;
        // Northing grows upwards but pixel rows grow downwards, so y is taken from the box height.
        // In the 200 x 100 example the group's south-west corner lands at (0, 100) and its
        // north-east corner at (200, 50).
        const auto piste = [&](const XYZ_Type &p) {
            return QPoint(int(std::lround(double((p.X - J.minX) * skaala))),
                          int(std::lround(double(koko.height() - (p.Y - J.minY) * skaala))));
        };
        if (J.tunnus == Gps_Reittipisteet) {
            for (const XYZ_Type &p : J.jalkiList) {
                const QPoint q = piste(p);
                P.drawLine(q.x() - 3, q.y() - 3, q.x() + 3, q.y() + 3);
                P.drawLine(q.x() - 3, q.y() + 3, q.x() + 3, q.y() - 3);
            }
        } else {
            QPolygon viiva;
            for (const XYZ_Type &p : J.jalkiList)
                viiva << piste(p);
            P.drawPolyline(viiva);
        }
    }
}
