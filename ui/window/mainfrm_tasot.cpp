// The main window's layer list and map tree: rows, lights, the edit layer and its tool pages.
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_sivut.h"
#include "ui/window/mainfrm_kartat.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_paths.h"
#include "ui/view/vl_kartta.h"
#include "ui/dialogs/vl_startup.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace vl_mainfrm;

namespace {
constexpr int kKarttaPuuSyvyys = 32; // deepest folder level the map tree descends to
}

void TVL4::Update_TasoView()
{
    TasoViewTaytto = true;
    TasoView->clear();
    if (!State) {
        TasoViewTaytto = false;
        return;
    }
    const QString juuri = UpperCaseNordic(QDir::cleanPath(vl::localPath(State->Kartta_DIR)));
    const QString avoin = UpperCaseNordic(QDir::cleanPath(vl::localPath(State->KarttaFile)));
    if (!State->Kartta_DIR.isEmpty() && avoin.startsWith(juuri))
        MerkitseAvoinKartta(State->KarttaFile, true);
    SetStatusPanel(1, State->KarttaFile);

    // One row a layer. At most one growth-parcel layer stays shown: the first in list order.
    bool kasvuNahty = false, muokkausNahty = false;
    const int n = g_Tasot ? g_Tasot->Count() : 0;
    for (int i = 0; i < n; ++i) {
        TTaso &t = *g_Tasot->Taso(i);
        auto *r = new QTreeWidgetItem(TasoView);
        r->setText(0, t.Data.Nimi);
        if (Kieli_Muu) {
            r->setText(1, t.Data.Tied);
        } else {
            r->setText(1, TasoTyyppiTeksti(t));
            r->setText(2, t.Data.Tied);
        }
        const int tavallinen = t.Lukossa() ? 5 : 2;
        int tila = 1, kuva = tavallinen;
        if (t.Naytetty()) {
            if (t.YN_KL() && kasvuNahty) {
                t.Status = 0;
            } else {
                kasvuNahty = kasvuNahty || t.YN_KL();
                tila = 0;
                if (t.Muokattava() && !muokkausNahty) {
                    kuva = 3;
                    muokkausNahty = true;
                }
            }
        } else if (t.Muokattava() && !(t.YN_KL() && kasvuNahty) && !muokkausNahty) {
            t.Status = 1;
            tila = 0;
            kuva = 3;
            kasvuNahty = kasvuNahty || t.YN_KL();
            muokkausNahty = true;
        }
        AsetaTasoRivi(r, tila, kuva);
    }
    TasoViewTaytto = false;
    if (!muokkausNahty) {
        ResetToolButton();
        ResetToolPages();
        SetYleisetSivut(true);
        MenuPageControl->setCurrentWidget(ZoomPage);
    }
}

QString TVL4::TasoTyyppiTeksti(const TTaso &t)
{
    const bool sv = Kieli_Ruotsi;
    const int32_t k = t.Data.Tyyppi;
    if (k > 1000)
        return (sv ? QStringLiteral("Odlingsskiften") : QStringLiteral("Kasvulohkot ")) + QString::number(k);
    switch (k) {
    case Taso_Vilj: {
        const QDate pvm = QDate(1899, 12, 30).addDays(qint64(std::floor(double(t.Data.Paivays))));
        return (sv ? QStringLiteral("Analysresultat ") : QStringLiteral("Viljavuus ")) +
               pvm.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" (") + t.Data.Analyysi + QLatin1Char(')');
    }
    case Taso_Yleinen: return sv ? QStringLiteral("Kartnivå") : QStringLiteral("Yleinen");
    case Taso_PL: return sv ? QStringLiteral("Basskiften ") : QStringLiteral("Peruslohkot ");
    case Taso_Kuva:
        if (sv)
            return QStringLiteral("-------");
        return t.YN_JPG() ? QStringLiteral("JPEG kuva ") : QStringLiteral("BMP kuva ");
    case Taso_MR: return QStringLiteral("Metsänreunan viivat ");
    case Taso_MK: return QStringLiteral("Metsäkuviot ");
    case Taso_WMS: return sv ? QStringLiteral("-------") : QStringLiteral("Ilmakuva");
    case Taso_WMS2: return sv ? QStringLiteral("-------") : QStringLiteral("Maastokartta");
    case Taso_SHP: return QStringLiteral("ShapeFile ");
    default: return QStringLiteral("-------");
    }
}

void TVL4::AsetaTasoRivi(QTreeWidgetItem *rivi, int tila, int kuva)
{
    // The light is the row's check box; the image a small coloured mark.
    static const QColor varit[] = {Qt::gray, Qt::gray, QColor(0, 140, 0), QColor(220, 0, 0), Qt::gray,
                                   QColor(230, 180, 0)};
    const bool vanha = TasoViewTaytto;
    TasoViewTaytto = true;
    rivi->setFlags(rivi->flags() | Qt::ItemIsUserCheckable);
    rivi->setData(0, TasoKuvaRooli, kuva);
    rivi->setData(0, TasoTilaRooli, tila);
    rivi->setCheckState(0, tila == 0 ? Qt::Checked : Qt::Unchecked);
    QPixmap merkki(10, 10);
    merkki.fill(varit[kuva >= 0 && kuva < 6 ? kuva : 2]);
    rivi->setIcon(0, QIcon(merkki));
    TasoViewTaytto = vanha;
}

void TVL4::TasoViewValoMuuttui(QTreeWidgetItem *rivi)
{
    // A click on the light shows or hides the layer.
    if (TasoViewTaytto || !g_Tasot)
        return;
    const int i = TasoView->indexOfTopLevelItem(rivi);
    TTaso *t = g_Tasot->Taso(i);
    if (!t)
        return;
    SetOhjeTeksti(QString());
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    ResetToolButton();
    const bool nayta = rivi->checkState(0) == Qt::Checked;
    if (t->Naytetty() == nayta)
        return;
    ValoPainettu = true;
    if (nayta && (t->YN_KL() || t->YN_MK())) {
        if (t->YN_KL())
            KasvutasoNaytetty(*this, *t); // the growth-parcel data of the sibling
        // Only one growth-parcel (forest-figure) layer is shown at a time; a hidden edit
        // layer ends its editing.
        LopetaTasojenMuokkaus(t->YN_KL(), t->YN_MK(), false, i);
    }
    t->Status = nayta ? 1 : 0;
    if (!nayta && t->Muokattava())
        LopetaMuokkaus(i, TMuokkauksenLoppu::Valo);
    // The list is rebuilt after the signal that reported the click has returned; a light
    // changed from the keyboard brings no click, so the mark goes then too.
    QTimer::singleShot(0, this, [this] {
        ValoPainettu = false;
        Update_TasoView();
        KarttaBox->Invalidate();
    });
}

// Gives the map tree's node of the map file tied the open-map mark (state 3), opens the
// folders above it and names the map in the layer list's first column. With muutPois the
// mark leaves every other node first.

// Gives the map tree's node of the map file tied the open-map mark (state 3), opens the
// folders above it and names the map in the layer list's first column. With muutPois the
// mark leaves every other node first.
bool TVL4::MerkitseAvoinKartta(const QString &tied, bool muutPois)
{
    const QString haettu = UpperCaseNordic(QDir::cleanPath(vl::localPath(tied)));
    const QString juuri = State->Kartta_DIR;
    bool loytyi = false;
    std::function<void(QTreeWidgetItem *, const QString &)> kay = [&](QTreeWidgetItem *n, const QString &polku) {
        const QString oma = polku.isEmpty() ? n->text(0) : polku + QLatin1Char('/') + n->text(0);
        const int tila = n->data(0, Qt::UserRole).toInt();
        if (muutPois && tila == 3)
            n->setData(0, Qt::UserRole, 1);
        if (!loytyi && tila != 2) {
            const QString tiedosto =
                QDir::cleanPath(vl::localPath(LiitaPolku(juuri, oma) + QStringLiteral(".V3K")));
            if (UpperCaseNordic(tiedosto) == haettu) {
                loytyi = true;
                for (QTreeWidgetItem *y = n->parent(); y; y = y->parent())
                    y->setExpanded(true);
                n->setData(0, Qt::UserRole, 3);
                TasoView->headerItem()->setText(0, (Kieli_Ruotsi ? QStringLiteral("Nivå: ") : QStringLiteral("Tasot: ")) +
                                                       QFileInfo(tied).fileName());
            }
        }
        if (loytyi && !muutPois)
            return;
        for (int i = 0; i < n->childCount(); ++i)
            kay(n->child(i), oma);
    };
    for (int i = 0; i < KarttaView->topLevelItemCount() && !(loytyi && !muutPois); ++i)
        kay(KarttaView->topLevelItem(i), QString());
    return loytyi;
}

void TVL4::Update_KarttaView(QTreeWidgetItem *solmu, const QString &kansio)
{
    // Depth first: folders (but not the log and tile folders), then the maps of the folder.
    // Links are not followed, so a folder that contains itself cannot loop.
    std::function<void(QTreeWidgetItem *, const QString &, int)> lisaa =
        [&](QTreeWidgetItem *ylempi, const QString &k, int syvyys) {
            if (syvyys > kKarttaPuuSyvyys)
                return;
            const QDir d(vl::localPath(k));
            const QFileInfoList kansiot =
                d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
            auto uusi = [&](const QString &teksti, int tila) {
                auto *n = ylempi ? new QTreeWidgetItem(ylempi) : new QTreeWidgetItem(KarttaView);
                n->setText(0, teksti);
                n->setData(0, Qt::UserRole, tila);
                n->setIcon(0, style()->standardIcon(tila == 2 ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
                return n;
            };
            for (const QFileInfo &f : kansiot) {
                if (f.isSymLink())
                    continue;
                const QString iso = UpperCaseNordic(f.fileName());
                if (iso == QLatin1String("LOKI") || iso == QLatin1String("WFS") || iso == QLatin1String("WMS") ||
                    iso == QLatin1String("WMS2"))
                    continue;
                QTreeWidgetItem *n = uusi(f.fileName(), 2);
                lisaa(n, f.filePath(), syvyys + 1);
            }
            const QFileInfoList tiedostot =
                d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo &f : tiedostot) {
                const QString nimi = f.fileName();
                if (nimi.size() < 4)
                    continue;
                const int kohta = UpperCaseNordic(nimi).indexOf(QLatin1String(".V3K"));
                if (kohta >= 0 && kohta == nimi.size() - 4)
                    uusi(nimi.left(nimi.size() - 4), 1);
            }
        };
    if (!kansio.isEmpty())
        lisaa(solmu, kansio, 0);
}

void TVL4::LopetaMuokkaus(int taso, TMuokkauksenLoppu tapa)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(taso) : nullptr;
    if (!t)
        return;
    const bool erikoinen = t->YN_KL() || t->YN_PL() || t->YN_MR() || t->YN_MK() || t->YN_VILJ() || t->YN_BMP() ||
                           t->YN_JPG();
    const bool nimi = tapa == TMuokkauksenLoppu::Nimi;
    if (nimi && (t->YN_PL() || t->YN_MR()))
        t->PL_yhdista_pisteet();
    const bool uudet = t->YN_KL() || t->YN_MK();
    if (t->YN_KL())
        t->PKL_to_KL(nullptr);
    else if (t->YN_MK())
        t->PMK_to_MK(nullptr);
    // Regenerated figures replace the ones the edits' undo items name.
    if (nimi || uudet)
        g_UndoStack.Clear();
    t->Status2 = 0;
    if (erikoinen) {
        ResetToolPages();
        SetYleisetSivut(true);
        MenuPageControl->setCurrentWidget(ZoomPage);
        ResetToolButton();
    }
}

void TVL4::LopetaTasojenMuokkaus(bool kasvu, bool metsa, bool muokkaus, int paitsi)
{
    if (!g_Tasot)
        return;
    for (int i = 0; i < g_Tasot->Count(); ++i) {
        TTaso *t = g_Tasot->Taso(i);
        if (i == paitsi || !t->Naytetty())
            continue;
        if ((kasvu && t->YN_KL()) || (metsa && t->YN_MK())) {
            t->Status = 0;
            if (t->Muokattava())
                LopetaMuokkaus(i, TMuokkauksenLoppu::ToinenTaso);
        } else if (muokkaus && t->Muokattava()) {
            LopetaMuokkaus(i, TMuokkauksenLoppu::ToinenTaso);
        }
    }
}

void TVL4::NaytaTasonSivut(const TTaso &t)
{
    QList<QWidget *> sivut;
    QWidget *aktiivinen = nullptr;
    if (t.YN_KL()) {
        if (t.HKL())
            sivut = {KLEditoiPage};
        else
            sivut = {KLLisaaPage, KLPoistaPage, KLEditoiPage, SuojakaistaPage};
        aktiivinen = sivut.front();
        for (QToolButton *b : {PKLPL_to_KLButton, PKLJakoButton, PKLLisaaTunnusButton})
            b->setVisible(!t.HKL());
    } else if (t.YN_PL()) {
        sivut = {PLLisaaPage, PLPoistaPage, PLEditoiPage};
    } else if (t.YN_MR()) {
        sivut = {MRLisaaPage, MRPoistaPage, MREditoiPage};
    } else if (t.YN_MK()) {
        sivut = {MKLisaaPage, MKPoistaPage, MKEditoiPage};
    } else if (t.YN_VILJ()) {
        sivut = {VALisaaPage, VAPoistaPage, VAEditoiPage};
    } else if (t.YN_BMP() || t.YN_JPG()) {
        sivut = {BMEditoiPage};
        BMEditKokoButton->setVisible(true);
        AsetaBMPMittakaavaButton->setVisible(true);
    }
    if (sivut.isEmpty()) {
        // A general, shapefile or tile layer edits with the general pages.
        ResetToolPages();
        SetYleisetSivut(true);
        return;
    }
    SetYleisetSivut(false);
    for (QWidget *p : sivut)
        naytaValilehti(p, true);
    MenuPageControl->setCurrentWidget(aktiivinen ? aktiivinen : sivut.front());
}

void TVL4::TasoViewNimiPainettu(QTreeWidgetItem *rivi)
{
    SetOhjeTeksti(QString());
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    ResetToolButton();
    const int i = TasoView->indexOfTopLevelItem(rivi);
    TTaso *t = g_Tasot ? g_Tasot->Taso(i) : nullptr;
    TasoView->clearSelection();
    if (!t)
        return;
    if (t->Muokattava()) {
        // A second click on the edit layer ends its editing.
        LopetaMuokkaus(i);
    } else {
        if (t->Lukossa()) {
            Msg_Taso_Lukittu();
            return;
        }
        if (t->YN_PL() && Msg_Muokataanko_PL() != mrOK)
            return;
        if (t->YN_MR() && Msg_Muokataanko_MR() != mrOK)
            return;
        LopetaTasojenMuokkaus(t->YN_KL(), t->YN_MK(), true, i);
        t->Status = 1;
        t->Status2 = 1;
        ResetToolPages();
        NaytaTasonSivut(*t);
        ResetToolButton();
    }
    // The list is rebuilt once the click's signal has returned.
    QTimer::singleShot(0, this, [this] {
        Update_TasoView();
        KarttaBox->Invalidate();
    });
}

int TVL4::MuokkausTaso() const
{
    for (int i = 0; i < TasoView->topLevelItemCount(); ++i)
        if (TasoView->topLevelItem(i)->data(0, TasoKuvaRooli).toInt() == 3)
            return i;
    return -1;
}

// Buttons of one page share a group: one going down releases the others (without running
// their handlers); every button of a group may be up.
