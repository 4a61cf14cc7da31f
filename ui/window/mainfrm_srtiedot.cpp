/*
 * Shows the data of the sibling programs in the main window: the file list with its ticks, the
 * legend in two views, and the zoom to a parcel picked in the list. A choice in ComboLinkki or the
 * menu item opens the link and sends a request; the Linkki_Valinta methods handle the answers,
 * fill the list, put the file to read in State->LinkkiTied and read the legend from it. m_valinta
 * holds the last choice carried out and must follow ComboLinkki, also where its signals are
 * blocked. User actions submit undo items, and the SRtiedot methods at the end replay them without
 * submitting new ones.
 */
#include "ui/window/mainfrm_srtiedot.h"

#include "link/vl_linkki_sr.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_kuviot.h"
#include "model/vl_tasot.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_komennot.h"
#include "ui/window/mainfrm_sivut.h"
#include "ui/dialogs/vl_Linkki_TulkkiFrm.h"
#include "ui/view/vl_kartta.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>

#include <algorithm>

using vl_mainfrm::aktivoiSivu;
using vl_mainfrm::naytaValilehti;

namespace {

// Becomes null by itself when the object is deleted with its window, so SRtiedot() then returns
// null.
QPointer<TSRtiedot> g_srtiedot;

// The tick is stored in the row under this role; the icon is only its picture. asetaRuksi sets
// both so that they agree.
constexpr int kRuksiRooli = Qt::UserRole + 1;

// The current style draws the check box, so the ticks look like the other check boxes of the
// window.
QIcon ruksikuva(bool ruksi, QWidget *w)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter maalari(&p);
    QStyleOptionButton o;
    o.rect = QRect(0, 0, 13, 13);
    o.state = QStyle::State_Enabled | (ruksi ? QStyle::State_On : QStyle::State_Off);
    w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &maalari, w);
    return QIcon(p);
}

// Clicks on the file list: where they land, before the list's own handling.
class TListaKlikki : public QObject {
public:
    // The filter is a child of the list and is deleted with it, so nobody has to keep the pointer
    // from new.
    TListaKlikki(QTreeWidget *lista, TSRtiedot &s) : QObject(lista), m_lista(lista), m_alue(lista->viewport()), m_s(s)
    {
        m_alue->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_alue && e->type() == QEvent::MouseButtonPress) {
            const auto *m = static_cast<QMouseEvent *>(e);
            const QPoint p = m->position().toPoint();
            QTreeWidgetItem *rivi = m_lista->itemAt(p);
            // A press in the two leftmost pixels or below the last row does nothing.
            if (p.x() >= 2 && rivi)
                m_s.SR_NaytaViewMouseDown(rivi);
            // Every press on the viewport is consumed, so the list neither selects nor moves its
            // current row; the tick alone shows what is chosen.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QTreeWidget *m_lista;
    QObject *m_alue; // the list's viewport (compared only: it may be going)
    TSRtiedot &m_s;
};

} // namespace

TSRtiedot *SRtiedot() { return g_srtiedot; }

TSRtiedot::TSRtiedot(TVL4 &ikkuna) : QObject(&ikkuna), w(ikkuna)
{
    g_srtiedot = this;
    m_kuvat[Ruksi] = ruksikuva(true, &w);
    m_kuvat[EiRuksia] = ruksikuva(false, &w);
    m_tulkki = std::make_unique<Tvl_Linkki_TulkkiForm>(&w);
    m_tulkki->AsetaPaaikkuna(&w);
    m_tulkki->hide();
    InstallSRtiedotNaytto(this);

    // This signal also fires when the program changes the index, which is why the other methods
    // block it while setting the choice.
    connect(w.ComboLinkki, &QComboBox::currentIndexChanged, this, [this] { ComboLinkkiChange(); });
    new TListaKlikki(w.SR_NaytaView, *this);
    // Listening to one button of the pair is enough: it toggles on or off at either switch, so
    // SuunTot_Click runs once each time.
    connect(w.SuunTot_suunnittelu, &QRadioButton::toggled, this, [this](bool on) { SuunTot_Click(on); });
    // triggered comes from the user only, so the setChecked calls in valinta do not lead back
    // here.
    connect(w.mmi_sarkamon_tiedot, &QAction::triggered, this, [this](bool on) { Nayta_SR_MenuItemClick(on); });
    connect(w.SRtiedotButton, &QToolButton::clicked, this, [this] { SRtiedotButtonClick(); });
    for (QToolButton *b : {w.SRK_Button, w.SRK2_Button})
        connect(b, &QToolButton::clicked, this, [this] { Siirry(false); });
    for (QToolButton *b : {w.HN_Button, w.HN2_Button})
        connect(b, &QToolButton::clicked, this, [this] { Siirry(true); });
    // The settings open on the page of the sibling whose data are shown.
    connect(w.ButtonLinkkiAsetukset, &QPushButton::clicked, this,
            [this] { w.NaytaAsetukset(YN_Peltomoodi ? AsetusSivu_Sarkamo : AsetusSivu_Honkamo); });
    w.LinkkiTulkkiView->header()->setSectionsClickable(true);
    connect(w.LinkkiTulkkiView->header(), &QHeaderView::sectionClicked, this, [this] { NaytaTulkkiIkkuna(); });
    w.Suunnittelu_Toteutunut_panel->hide();
    connect(w.ListLohkot, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *r) { ListLohkotRivi(r); });
    w.ListLohkot->header()->setSectionsClickable(true);
    connect(w.ListLohkot->header(), &QHeaderView::sectionClicked, this, [this] { ListLohkotOtsikko(); });

    if (g_Kartta) {
        g_Kartta->Komennot.ResetLinkkiDataInfo = [this] { ResetLinkkiDataInfo(); };
        g_Kartta->Komennot.ComboLinkkiChange = [this] { return ComboLinkkiChange(); };
    }
}

TSRtiedot::~TSRtiedot()
{
    // Removed only when this object is still the installed display, so one installed later is left
    // in place.
    if (&SRtiedotNaytto() == this)
        InstallSRtiedotNaytto(nullptr);
    // The hooks capture this, so they are emptied before the object is gone.
    if (g_Kartta) {
        g_Kartta->Komennot.ResetLinkkiDataInfo = nullptr;
        g_Kartta->Komennot.ComboLinkkiChange = nullptr;
    }
}

// ---- the file list ----------------------------------------------------------------------------

int TSRtiedot::Ruksikuva(const QTreeWidgetItem *rivi)
{
    // A null row or one without stored data counts as unticked unless its value equals Ruksi.
    return rivi && rivi->data(0, kRuksiRooli).toInt() == Ruksi ? Ruksi : EiRuksia;
}

void TSRtiedot::asetaRuksi(QTreeWidgetItem *rivi, int kuva)
{
    rivi->setData(0, kRuksiRooli, kuva);
    rivi->setIcon(0, m_kuvat[kuva == Ruksi ? Ruksi : EiRuksia]);
}

QStringList TSRtiedot::Ruksitut() const
{
    QStringList l;
    for (int i = 0; i < w.SR_NaytaView->topLevelItemCount(); ++i)
        if (Ruksikuva(w.SR_NaytaView->topLevelItem(i)) == Ruksi)
            l << w.SR_NaytaView->topLevelItem(i)->text(0);
    return l;
}

void TSRtiedot::taytaLista(const QString &kuvio, const QStringList &ruksitut)
{
    QTreeWidget *l = w.SR_NaytaView;
    l->clear();
    QStringList kuvatekstit;
    // The four characters cut off are the extension: typpi.par is listed as typpi. Code that needs
    // the file adds the extension again.
    for (const QString &n : SR_Tiedostot(kuvio))
        kuvatekstit << n.chopped(4);
    // Case is ignored in the sort; names that differ only in case keep the order in which
    // SR_Tiedostot gave them.
    std::stable_sort(kuvatekstit.begin(), kuvatekstit.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &k : kuvatekstit) {
        auto *rivi = new QTreeWidgetItem(QStringList{k});
        // A tick is carried over by name, so it survives a refill but is lost when its file is no
        // longer listed.
        asetaRuksi(rivi, ruksitut.contains(k) ? Ruksi : EiRuksia);
        l->addTopLevelItem(rivi);
    }
}

// ---- legend -----------------------------------------------------------------------------------

void TSRtiedot::tyhjennaTulkit()
{
    // The page's legend and the separate legend window show the same rows, so both are emptied
    // together, headings included.
    w.LinkkiTulkkiView->clear();
    w.LinkkiTulkkiView->headerItem()->setText(0, QString());
    m_tulkki->LinkkiTulkkiView2->clear();
    m_tulkki->setWindowTitle(QString());
}

void TSRtiedot::naytaTulkkiJosAsetus()
{
    if (Asetus_Rasteritulkki_ikkuna)
        m_tulkki->show();
}

void TSRtiedot::piilotaTulkki() { m_tulkki->hide(); }

void TSRtiedot::NaytaTulkkiIkkuna()
{
    m_tulkki->show();
    m_tulkki->raise();
    aktivoiSivu(w.SR_Nayta);
}

void TSRtiedot::Linkki_Luku_Param_tiedostosta()
{
    TState *s = w.State;
    if (!s || s->LinkkiTied.isEmpty())
        return;
    tyhjennaTulkit();
    // Choice 4 has no single file name to show as a heading; its data may come from several ticked
    // files. The same flag changes how Lue_Linkkitiedot reads.
    const bool tapahtumat = w.ComboLinkki->currentIndex() == 4 && YN_Peltomoodi;
    if (!tapahtumat) {
        const QString nimi = s->LinkkiTied.section(QLatin1Char('.'), 0, 0);
        w.LinkkiTulkkiView->headerItem()->setText(0, nimi);
        m_tulkki->setWindowTitle(nimi);
    }
    if (Lue_Linkkitiedot(*s, !tapahtumat)) {
        // Bounded both by the count read and by the size of the table.
        for (int i = 0; i < s->LINKKI_Tulkki_count && i < LINKKI_Max; ++i) {
            const TTulkki &t = s->LINKKI_Tulkki[i];
            if (!t.Piirra)
                continue;
            QIcon kuva;
            // The picture is found in two steps, from the legend entry to its raster and from
            // there to the image. An index out of range at either step leaves the icon empty, and
            // the row still gets its text.
            const int32_t k = t.Rasteri >= 0 && t.Rasteri < LINKKI_Max ? s->LINKKI_Rasteri[t.Rasteri].KuvaIndex : -1;
            if (k >= 0 && size_t(k) < s->LINKKI_Kuvat.size())
                kuva = QIcon(QPixmap::fromImage(s->LINKKI_Kuvat[size_t(k)]));
            // A tree item belongs to one tree only, so each view gets a row of its own.
            for (QTreeWidget *l : {w.LinkkiTulkkiView, m_tulkki->LinkkiTulkkiView2}) {
                auto *rivi = new QTreeWidgetItem(QStringList{t.Teksti});
                rivi->setIcon(0, kuva);
                l->addTopLevelItem(rivi);
            }
        }
    }
    w.KarttaBox->Invalidate();
}

// ---- the link's answers -----------------------------------------------------------------------

void TSRtiedot::Linkki_Valinta_PAR()
{
    // The ticks are read before the list is emptied and filled again, so that they can be put
    // back.
    const QStringList ennen = Ruksitut();
    tyhjennaTulkit();
    if (!SR_Fil_Olemassa()) {
        w.SR_NaytaView->clear(); // without SR.FIL no parameter file is listed or read
        return;
    }
    taytaLista(QStringLiteral("*.par"), ennen);
    // Read again after the refill: only ticks whose files are still listed count. With none, the
    // list is shown but nothing is read.
    const QStringList ruksitut = Ruksitut();
    if (ruksitut.isEmpty())
        return;
    for (const QString &k : ruksitut) {
        w.State->LinkkiTied = k + QStringLiteral(".PAR");
        Linkki_Luku_Param_tiedostosta();
        naytaTulkkiJosAsetus();
    }
    w.KarttaBox->Invalidate();
}

void TSRtiedot::Linkki_Valinta_PAP()
{
    TState *s = w.State;
    if (!s)
        return;
    const QStringList pap = SR_Tiedostot(QStringLiteral("*.pap"));
    s->LinkkiTied = pap.isEmpty() ? QString() : pap.first();
    // The soil-sample drawing reads the file on every paint; a file it could not read is told
    // here once.
    QByteArray tavut;
    QString syy;
    if (!s->LinkkiTied.isEmpty() && !Lue_SRTiedosto(SR_TilaPolku(s->LinkkiTied), tavut, &syy)) {
        Msg_SR_Tiedosto_Ei_Luettavissa(SR_TilaPolku(s->LinkkiTied), syy);
        // With the name cleared, the drawing does not try the unreadable file again at every
        // paint.
        s->LinkkiTied.clear();
    }
    w.KarttaBox->Invalidate();
}

void TSRtiedot::Linkki_Valinta_PAK()
{
    TState *s = w.State;
    if (!s || !SR_Fil_Olemassa())
        return;
    const QStringList pak = SR_Tiedostot(QStringLiteral("*.pak"));
    if (pak.isEmpty())
        return;
    s->LinkkiTied = pak.first();
    Linkki_Luku_Param_tiedostosta();
    naytaTulkkiJosAsetus();
}

QString TSRtiedot::tapahtumaPaate() const
{
    // The file type follows the radio button, so the list and the combined file always use the
    // same one.
    return w.SuunTot_suunnittelu->isChecked() ? QStringLiteral(".pas") : QStringLiteral(".pat");
}

void TSRtiedot::Linkki_Valinta_PAT()
{
    const QStringList ennen = Ruksitut();
    tyhjennaTulkit();
    taytaLista(QStringLiteral("*") + tapahtumaPaate(), ennen);
    QTreeWidget *l = w.SR_NaytaView;
    // With no tick left over, the first row is ticked so that something is shown.
    if (l->topLevelItemCount() > 0 && Ruksitut().isEmpty())
        asetaRuksi(l->topLevelItem(0), Ruksi);
    // The ticked files are processed before the legend is read, since the read that follows
    // depends on State->LinkkiTied.
    Tee_pat_pas_tmp();
    Linkki_Luku_Param_tiedostosta();
    w.KarttaBox->Invalidate();
}

void TSRtiedot::Tee_pat_pas_tmp()
{
    if (w.State)
        Kirjoita_pat_pas(*w.State, Ruksitut(), tapahtumaPaate());
}

// ---- clearing ---------------------------------------------------------------------------------

void TSRtiedot::Putsaa_Linkki_Naytot()
{
    // Clears what is shown but leaves ComboLinkki, m_valinta and the menu check alone; the callers
    // set those themselves.
    w.SR_NaytaView->clear();
    w.Suunnittelu_Toteutunut_panel->hide();
    piilotaTulkki();
    YN_PAP_Naytto = false;
    if (w.State)
        w.State->LINKKI_ON = false;
    tyhjennaTulkit();
    w.KarttaBox->Invalidate();
}

void TSRtiedot::ResetLinkkiDataInfo()
{
    // Remembered before the tabs are hidden, because hiding the current tab makes the tab widget
    // move to another one.
    QWidget *nyt = w.NaytaDataInfo->currentWidget();
    for (QWidget *p : {w.LinkkiData, w.MittaData, w.PisteData, w.ViivaData, w.KasvuData})
        naytaValilehti(p, false);
    // Stops at the end of the list as well as at index 7, and passes over labels that are not
    // there.
    for (int i = 4; i <= 7 && i < w.OhjeText.size(); ++i)
        if (w.OhjeText[i])
            w.OhjeText[i]->clear();
    // Only when one of these pages was in front is another brought forward: the instruction page
    // if its tab is visible, else VelmoraProInfo. Otherwise the user's page is not changed.
    if (nyt == w.PisteData || nyt == w.ViivaData || nyt == w.KasvuData) {
        QWidget *ohje = w.NaytaDataInfo->isTabVisible(w.NaytaDataInfo->indexOf(w.OhjeInfo)) ? w.OhjeInfo
                                                                                              : w.VelmoraProInfo;
        naytaValilehti(ohje, true);
        aktivoiSivu(ohje);
    }
}

// ---- the choice -------------------------------------------------------------------------------

int TSRtiedot::kasvuvuosi() const
{
    if (!g_Tasot)
        return 0;
    int vuosi = 0;
    // For these layers Data.Tyyppi is used as the year. Zero is returned when no such layer is
    // shown.
    for (int i = 0; i < g_Tasot->Count(); ++i)
        if (const TTaso *t = g_Tasot->Taso(i); t && t->YN_KL() && t->Naytetty())
            vuosi = t->Data.Tyyppi; // of several shown, the last in the list
    return vuosi;
}

void TSRtiedot::palaaNollaan()
{
    {
        // Blocked so that going back to zero does not run ComboLinkkiChange, which would submit an
        // undo item of its own; m_valinta is therefore set by hand.
        const QSignalBlocker esto(w.ComboLinkki);
        w.ComboLinkki->setCurrentIndex(0);
    }
    m_valinta = 0;
    w.mmi_sarkamon_tiedot->setChecked(false);
    Putsaa_Linkki_Naytot();
}

bool TSRtiedot::ComboLinkkiChange()
{
    const int uusi = w.ComboLinkki->currentIndex();
    // Called again with the same choice, this only renews the data and leaves the undo stack
    // alone.
    if (uusi != m_valinta)
        g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(m_valinta, uusi, udSRtiedot_HaeTiedot));
    valinta(uusi, false);
    // The index is read again, because valinta goes back to 0 when the link does not open; the
    // caller then gets false.
    return w.ComboLinkki->currentIndex() > 0;
}

void TSRtiedot::valinta(int uusi, bool kumoa)
{
    w.SR_NaytaView->show();
    w.LinkkiTulkkiView->hide();
    // Set before the link is tried; on failure palaaNollaan sets it to 0.
    m_valinta = uusi;
    IDDELinkki &l = DDELinkki();
    TState *s = w.State;
    QAction *menu = w.mmi_sarkamon_tiedot;
    QWidget *suunTot = w.Suunnittelu_Toteutunut_panel;
    // Outside Peltomoodi only choice 1 sends a request; any other clears the display.
    if (!YN_Peltomoodi) {
        if (uusi == 1) {
            menu->setChecked(true);
            suunTot->hide();
            if (!l.OpenDDE_HN())
                return palaaNollaan();
            l.SendDDE_HN(TDDEEvent_HN::KIRJOITAPARTIED_HN, QStringLiteral("PAM"));
            if (s)
                s->LINKKI_ON = false;
            piilotaTulkki();
        } else {
            menu->setChecked(false);
            Putsaa_Linkki_Naytot();
        }
        return;
    }
    switch (uusi) {
    case 1:
        // On undo the list is not cleared, so the ticks still in it are there for
        // Linkki_Valinta_PAR to carry over.
        if (!kumoa)
            Putsaa_Linkki_Naytot();
        menu->setChecked(kumoa);
        suunTot->hide();
        if (!l.OpenDDE())
            return palaaNollaan();
        if (g_Tasot)
            g_Tasot->YN_KLtaso_kartalla();
        if (s)
            s->LINKKI_ON = true;
        // This only asks for the files; the list is filled when Linkki_Valinta_PAR handles the
        // answer.
        l.SendDDE(TDDEEvent::KIRJOITAPARTIED, QStringLiteral("PAR"));
        break;
    case 2:
        menu->setChecked(true);
        suunTot->hide();
        if (!l.OpenDDE())
            return palaaNollaan();
        l.SendDDE(TDDEEvent::KIRJOITAPARTIED, QStringLiteral("PAP"));
        if (s)
            s->LINKKI_ON = false;
        piilotaTulkki();
        if (g_Tasot)
            g_Tasot->YN_Viljavuustaso_kartalla();
        break;
    case 3: {
        // This choice has no files to tick, so the legend takes the list's place.
        w.LinkkiTulkkiView->show();
        w.SR_NaytaView->hide();
        menu->setChecked(true);
        suunTot->hide();
        if (!l.OpenDDE())
            return palaaNollaan();
        if (s)
            s->LINKKI_ON = true;
        // The request carries the year of the shown layer: with kasvuvuosi() 2015 the text is
        // PAK,2015. With no such layer on the map there is nothing to ask for, and the link is
        // closed again.
        const bool kasvu = g_Tasot && g_Tasot->YN_KLtaso_kartalla();
        if (kasvu)
            l.SendDDE(TDDEEvent::KIRJOITAPARTIED, QStringLiteral("PAK,") + QString::number(kasvuvuosi()));
        else
            l.CloseDDE();
        break;
    }
    case 4:
        if (s)
            s->LINKKI_ON = true;
        if (!l.OpenDDE())
            return palaaNollaan();
        if (g_Tasot)
            g_Tasot->YN_KLtaso_kartalla();
        menu->setChecked(true);
        suunTot->show();
        piilotaTulkki();
        l.SendDDE(TDDEEvent::KIRJOITAPARTIED, QStringLiteral("PAT"));
        break;
    default:
        menu->setChecked(false);
        Putsaa_Linkki_Naytot();
        break;
    }
}

void TSRtiedot::Nayta_SR_MenuItemClick(bool ruksi)
{
    QAction *menu = w.mmi_sarkamon_tiedot;
    // Needed when the call comes from SRtiedotButtonClick, where the menu item itself was not
    // clicked.
    menu->setChecked(ruksi);
    // Sets the choice without ComboLinkkiChange, which would send a second request and submit an
    // undo item.
    const auto valitse = [this](int i) {
        const QSignalBlocker esto(w.ComboLinkki);
        w.ComboLinkki->setCurrentIndex(i);
        m_valinta = i;
    };
    if (!ruksi) {
        valitse(0);
        Putsaa_Linkki_Naytot();
        return;
    }
    // The panel is opened and the tab made visible before the page is brought to the front.
    w.Aseta_Vasen_Paneeli(Asetus_Vasenreunaleveys);
    naytaValilehti(w.SR_Nayta, true);
    aktivoiSivu(w.SR_Nayta);
    w.SR_NaytaView->clear();
    w.SR_NaytaView->show();
    w.LinkkiTulkkiView->hide();
    valitse(1);
    IDDELinkki &l = DDELinkki();
    bool auki;
    if (YN_Peltomoodi) {
        w.Suunnittelu_Toteutunut_panel->hide();
        auki = l.OpenDDE();
        if (auki) {
            if (w.State)
                w.State->LINKKI_ON = true;
            l.SendDDE(TDDEEvent::KIRJOITAPARTIED, QStringLiteral("PAR"));
        }
    } else {
        auki = l.OpenDDE_HN();
        if (auki) {
            if (w.State)
                w.State->LINKKI_ON = true;
            l.SendDDE_HN(TDDEEvent_HN::KIRJOITAPARTIED_HN, QStringLiteral("HNP"));
        }
    }
    // Either link failing takes the choice, the menu check and the display back to the empty
    // state.
    if (!auki)
        palaaNollaan();
}

void TSRtiedot::SRtiedotButtonClick()
{
    // The button only turns the data on; when they are already shown it does nothing.
    if (!w.mmi_sarkamon_tiedot->isChecked())
        Nayta_SR_MenuItemClick(true);
}

// ---- clicks -----------------------------------------------------------------------------------

void TSRtiedot::lueTaiTyhjenna()
{
    w.SR_NaytaView->viewport()->update();
    // A file name in the state means there is something to read. Without one the link drawing is
    // switched off and the legend emptied.
    if (w.State && !w.State->LinkkiTied.isEmpty()) {
        Linkki_Luku_Param_tiedostosta();
    } else {
        if (w.State)
            w.State->LINKKI_ON = false;
        tyhjennaTulkit();
    }
    w.KarttaBox->Invalidate();
}

void TSRtiedot::SR_NaytaViewMouseDown(QTreeWidgetItem *rivi)
{
    QTreeWidget *l = w.SR_NaytaView;
    // Gives -1 for a row that is not on the top level, and the click is then ignored.
    const int i = l->indexOfTopLevelItem(rivi);
    if (!w.State || i < 0)
        return;
    // Cleared first so that the previous file cannot be read again; choice 1 names the clicked
    // file below, and choice 4 goes through Tee_pat_pas_tmp.
    w.State->LinkkiTied.clear();
    const int c = w.ComboLinkki->currentIndex();
    if (c == 4) {
        // In choice 4 several rows may be ticked at once, so a click turns over just this one. In
        // the other choices the clicked row becomes the only ticked one.
        asetaRuksi(rivi, Ruksikuva(rivi) == Ruksi ? EiRuksia : Ruksi);
        // The same index stands for old and new, because undo and redo both turn over the same row
        // in SRtiedot_Tapahtumat.
        g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(i, i, udSRtiedot_Tapahtumat));
        Tee_pat_pas_tmp();
    } else {
        naytaTulkkiJosAsetus();
        if (c == 1)
            w.State->LinkkiTied = rivi->text(0) + QStringLiteral(".par");
        // The first ticked row found, or -1 when none was. With row 3 ticked and row 0 clicked,
        // the undo item gets 3 and 0.
        int vanha = -1;
        for (int j = 0; j < l->topLevelItemCount(); ++j) {
            QTreeWidgetItem *r = l->topLevelItem(j);
            if (Ruksikuva(r) == Ruksi && vanha < 0)
                vanha = j;
            asetaRuksi(r, EiRuksia);
            r->setSelected(false);
        }
        asetaRuksi(rivi, Ruksi);
        if (c == 1)
            g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(vanha, i, udSRtiedot_Ravinteet));
    }
    lueTaiTyhjenna();
}

void TSRtiedot::SuunTot_Click(bool suunnittelu)
{
    // While the flag is set the change belongs to an undo and must not be submitted again. 1
    // stands for the planned data and 0 for the realised, as SRtiedot_SuunTot reads them.
    if (!YN_SuunTot_Undo)
        g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(suunnittelu ? 0 : 1, suunnittelu ? 1 : 0,
                                                                      udSRtiedot_Tapahtumat_suunTot));
    Linkki_Valinta_PAT();
}

void TSRtiedot::Siirry(bool metsa)
{
    // The closing question is asked before the other program is brought forward, and its answer is
    // handed on. Without the hook the answer counts as true.
    const bool talleta = KarttaToiminnot.CanClose ? KarttaToiminnot.CanClose(true) : true;
    if (metsa)
        DDELinkki().Aktivoi_HN(talleta);
    else
        DDELinkki().Aktivoi_SRK(talleta);
}

// ---- the sibling's base parcels ------------------------------------------------------------

void TSRtiedot::ListLohkotRivi(QTreeWidgetItem *rivi)
{
    if (!rivi || !g_Tasot || !w.State || !w.State->KS)
        return;
    for (QWidget *p : {w.MittaData, w.PisteData, w.ViivaData, w.KasvuData})
        naytaValilehti(p, false);
    const QString nro = rivi->text(3);
    std::vector<TKuvio *> kuviot;
    g_Tasot->Hae_PL_Kuviot(kuviot);
    // One view over every figure of the number, and one undo item.
    XYZ_Type mn{1e31L, 1e31L, 0, 0}, mx{-1e31L, -1e31L, 0, 0};
    bool loytyi = false;
    for (const TKuvio *k : kuviot) {
        // Hidden figures and those of other numbers are passed over. The test for an empty number
        // matters: otherwise such a row would match every figure without a link number.
        if (!k || k->GetHide() || nro.isEmpty() || k->kuvioLinkki_get() != nro)
            continue;
        loytyi = true;
        // The box grows over every match: figures with X from 100 to 200 and from 150 to 400 give
        // 100 to 400.
        mn.X = std::min(mn.X, k->GetMinXYZ().X);
        mn.Y = std::min(mn.Y, k->GetMinXYZ().Y);
        mx.X = std::max(mx.X, k->GetMaxXYZ().X);
        mx.Y = std::max(mx.Y, k->GetMaxXYZ().Y);
    }
    // Without a match the box still has its huge starting values turned inside out, so the view
    // must not be zoomed to it.
    if (!loytyi)
        return;
    TKarttaState &ks = *w.State->KS;
    // Copied before the zoom, which changes ks, so that the undo item has the view to return to.
    const XYZ_Type min0 = ks.WMinXYZ;
    const long double zoom0 = ks.WZoom;
    w.State->ZoomAll(mn, mx);
    w.State->Zoom_P(0);
    w.KarttaBox->Invalidate();
    g_UndoStack.Submit(std::make_unique<TKarttaZoom2UndoItem>(min0, zoom0, ks.WMinXYZ, ks.WZoom, udZoom));
}

void TSRtiedot::ListLohkotOtsikko()
{
    IDDELinkki &l = DDELinkki();
    if (l.OpenDDE())
        l.SendDDE(TDDEEvent::KIRJOITAPERUSLOHKOT);
}

// ---- undo -------------------------------------------------------------------------------------

void TSRtiedot::SRtiedot_Ravinteet(int i)
{
    QTreeWidget *l = w.SR_NaytaView;
    if (!w.State)
        return;
    naytaTulkkiJosAsetus();
    // -1, meaning no row was ticked before, gives no row: all ticks go, the file name becomes
    // empty and lueTaiTyhjenna clears the legend.
    QTreeWidgetItem *valittu = i >= 0 ? l->topLevelItem(i) : nullptr;
    w.State->LinkkiTied = valittu ? valittu->text(0) + QStringLiteral(".par") : QString();
    for (int j = 0; j < l->topLevelItemCount(); ++j)
        asetaRuksi(l->topLevelItem(j), l->topLevelItem(j) == valittu ? Ruksi : EiRuksia);
    lueTaiTyhjenna();
}

void TSRtiedot::SRtiedot_Tapahtumat(int i)
{
    // Turning the tick over is its own reverse, so the same call serves undo and redo. A row that
    // no longer exists is passed over, and the data are still read again.
    if (QTreeWidgetItem *r = i >= 0 ? w.SR_NaytaView->topLevelItem(i) : nullptr)
        asetaRuksi(r, Ruksikuva(r) == Ruksi ? EiRuksia : Ruksi);
    Tee_pat_pas_tmp();
    lueTaiTyhjenna();
}

void TSRtiedot::SRtiedot_SuunTot(int suunnittelu)
{
    {
        // Both buttons are blocked, since checking one unchecks the other and the signal would
        // start SuunTot_Click. The list is renewed by the direct call below.
        const QSignalBlocker a(w.SuunTot_suunnittelu), b(w.SuunTot_toteutunut);
        (suunnittelu == 1 ? w.SuunTot_suunnittelu : w.SuunTot_toteutunut)->setChecked(true);
    }
    Linkki_Valinta_PAT();
}

void TSRtiedot::SRtiedot_HaeTiedot(int valintaIndeksi)
{
    {
        // Blocked so that replaying a choice does not submit a new undo item; valinta is called
        // directly and told that this is an undo.
        const QSignalBlocker esto(w.ComboLinkki);
        w.ComboLinkki->setCurrentIndex(valintaIndeksi);
    }
    valinta(w.ComboLinkki->currentIndex(), true);
}
