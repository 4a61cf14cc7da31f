#include "ui/window/mainfrm_kartat.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_stream.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/window/mainfrm.h"
#include "ui/dialogs/vl_KartanPoistoFrm.h"
#include "ui/dialogs/vl_KarttaMainFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/view/vl_kartta.h"
#include "ui/dialogs/vl_startup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

std::function<void(const QString &, const QString &)> TasojenHallinta;
std::function<void(int)> KuvatasonOminaisuudet;

QString karttaDialogiKansio(const TState &s)
{
    const QString kartat = vl::localPath(LiitaPolku(s.Kartta_DIR, QStringLiteral("kartat")));
    return QFileInfo(kartat).isDir() ? kartat : vl::localPath(s.Kartta_DIR);
}

namespace {

constexpr int kKarttaHakuSyvyys = 32; // deepest folder level searched for other maps

QString tasotOtsikko() { return Kieli_Ruotsi ? QStringLiteral("Nivå: ") : QStringLiteral("Tasot: "); }

// A file's local path in a form that compares without regard to case.
QString vertailuPolku(const QString &tied)
{
    return QDir::cleanPath(QFileInfo(vl::localPath(tied)).absoluteFilePath()).toCaseFolded();
}

// A layer's stored file name resolved against the map file that names it.
QString ratkaiseTaso(const QString &nimi, const QString &kartta, const QString &tila)
{
    if (nimi.startsWith(QLatin1String(":TILA:")))
        return LiitaPolku(tila, nimi.mid(6));
    if (vl::isFullPath(nimi))
        return nimi;
    return vl::extractFilePath(kartta) + nimi;
}

// The resolved layer files a map file names; false when the file cannot be read whole.
bool kartanTasot(const QString &kartta, const QString &tila, QStringList &tiedostot)
{
    QFile f(vl::localPath(kartta));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray tavut = f.readAll();
    try {
        TStreamReader r(tavut);
        TKarttaState ks;
        r.ReadRootObject(ks);
        while (!r.AtEnd()) {
            TTaso t;
            r.ReadRootObject(t);
            if (!t.Data.Tied.isEmpty())
                tiedostot << ratkaiseTaso(t.Data.Tied, kartta, tila);
        }
    } catch (...) {
        return false;
    }
    return true;
}

// Every map file in a folder and its subfolders (links not followed).
void karttaTiedostot(const QString &kansio, QStringList &kartat, int syvyys = 0)
{
    if (syvyys > kKarttaHakuSyvyys)
        return;
    const QDir d(vl::localPath(kansio));
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
        if (f.fileName().endsWith(QLatin1String(".V3K"), Qt::CaseInsensitive))
            kartat << f.absoluteFilePath();
    for (const QFileInfo &f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (!f.isSymLink())
            karttaTiedostot(f.absoluteFilePath(), kartat, syvyys + 1);
}

// The layer files that removing the map may delete: the resolved files of its layers that lie
// in the map's own folder and that no other map of the maps folder (or of the map's folder)
// names. When another map cannot be read, what it names is unknown and nothing is offered.
QStringList omatTasotiedostot(const TState &s, const QString &kartta)
{
    QStringList ehdokkaat;
    const QString karttaKansio = vl::extractFilePath(kartta);
    for (const auto &t : g_Tasot->TasoList) {
        if (t->Data.Tied.isEmpty())
            continue;
        const QString tied = s.Tee_V3T_Tied(t->Data.Tied);
        if (vl::fileExists(tied) && vl::storedName(tied, karttaKansio, QString()) != tied)
            ehdokkaat << tied;
    }
    if (ehdokkaat.isEmpty())
        return ehdokkaat;
    QStringList kartat;
    karttaTiedostot(s.Kartta_DIR, kartat);
    karttaTiedostot(karttaKansio, kartat, kKarttaHakuSyvyys); // the map's folder itself only
    const QString oma = vertailuPolku(kartta);
    QSet<QString> muiden;
    bool luettu = true;
    // Another map's damage is no question for this command (the reader's own question could
    // end the program); the program's hooks are put back afterwards.
    SetStreamFailureQuestion([] { return int(mrNone); });
    for (const QString &k : kartat) {
        if (vertailuPolku(k) == oma)
            continue;
        QStringList tiedostot;
        if (!kartanTasot(k, s.Tila_DIR, tiedostot)) {
            luettu = false;
            break;
        }
        for (const QString &t : tiedostot)
            muiden.insert(vertailuPolku(t));
    }
    InstallMessageHooks();
    if (!luettu)
        return QStringList();
    QStringList tulos;
    QSet<QString> nahty;
    for (const QString &t : ehdokkaat) {
        const QString v = vertailuPolku(t);
        if (!muiden.contains(v) && !nahty.contains(v)) {
            nahty.insert(v);
            tulos << t;
        }
    }
    return tulos;
}

// Msg_Poistetaanko_Kartta with the files to be deleted listed below its text.
int kysyKartanPoisto(const QStringList &tiedostot)
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return mrNone; // a silenced question
    const TViestiRivi &r = ViestiRivi(TViesti::Msg_Poistetaanko_Kartta);
    const bool sv = Kieli_Ruotsi;
    QString teksti = QString::fromUtf16(sv && r.Sv ? r.Sv : r.Fi);
    teksti += QStringLiteral("\r\r") + tiedostot.join(QLatin1Char('\r'));
    return MessageDlg(teksti, QString::fromUtf16(sv ? r.OtsikkoSv : r.OtsikkoFi), r.Tyyppi, r.Napit,
                      sv ? r.KohdistusSv : r.KohdistusFi, MsgDlgPainikkeet());
}

// False, with the user told, when a file that is there could not be removed.
bool poistaTiedosto(const QString &tied)
{
    const QString polku = vl::localPath(tied);
    QFile f(polku);
    if (!QFileInfo(polku).isFile() || f.remove())
        return true;
    VL_KirjoitusVirhe(polku, f.errorString());
    return false;
}

void muutoksetPois()
{
    g_Tasot->Muutos = false;
    for (auto &t : g_Tasot->TasoList)
        t->Muutos = false;
}

} // namespace

Tvl_KarttaMain_Form *KarttaMainDialogi(TVL4 &w)
{
    return w.findChild<Tvl_KarttaMain_Form *>(QString(), Qt::FindDirectChildrenOnly);
}

void HaeKartta(TVL4 &w, const QString &kansio)
{
    if (!w.State)
        return;
    w.ResetToolButton();
    const QString tied = vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Öppna kartan / gör ett nytt bibliotek") : QStringLiteral("Avataan kartta / tehdään uusi hakemisto"),
        vl::localPath(kansio), QStringLiteral("Velmora Pro 3 (*.V3K)|*.v3k|Kaikki tiedostot (*.*)|*.*"));
    if (tied.isEmpty() || tied.contains(QLatin1Char('*')))
        return;
    w.KarttaView->setCursor(Qt::WaitCursor);
    w.AvaaKartta(tied, true);
    w.KarttaView->unsetCursor();
}

void Liita_Karttakomennot(TVL4 &w)
{
    TVL4 *p = &w;
    auto *kartat = new Tvl_KarttaMain_Form(p);
    kartat->setWindowFlags(Qt::Dialog);
    kartat->Hae = [p](const QString &kansio) { HaeKartta(*p, kansio); };
    kartat->Vie = [p] { VieKartta(*p); };
    QObject::connect(w.mmi_kartan_poisto, &QAction::triggered, p, [p] { KartanPoistoClick(*p); });
    for (QToolButton *b : {w.KarttaAsetuksetButton, w.KarttaAsetukset2Button})
        QObject::connect(b, &QToolButton::clicked, p, [p] { Kartta_asetukset(*p); });
    if (w.HC2)
        QObject::connect(w.HC2, &QHeaderView::sectionClicked, p, [p] { Kartta_asetukset(*p); });
    for (QToolButton *b : {w.TasonAsetuksetButton, w.TasonAsetukset2Button})
        QObject::connect(b, &QToolButton::clicked, p, [p] { Tason_asetukset(*p, true); });
    QObject::connect(w.mmi_Tasonasetukset, &QAction::triggered, p, [p] { Tason_asetukset(*p, true); });
    w.TasoView->header()->setSectionsClickable(true);
    QObject::connect(w.TasoView->header(), &QHeaderView::sectionClicked, p, [p] { Tason_asetukset(*p, false); });
    QObject::connect(w.TasoYlosButton, &QToolButton::clicked, p, [p] { TasoYlosClick(*p); });
    QObject::connect(w.TasoAlasButton, &QToolButton::clicked, p, [p] { TasoAlasClick(*p); });
    QObject::connect(w.BMTasonOminaisuudet, &QToolButton::clicked, p, [p] { BMTasonOminaisuudetClick(*p); });
}

void KartanPoistoClick(TVL4 &w)
{
    TState *s = w.State;
    if (!s || !g_Tasot)
        return;
    w.ResetToolButton();
    const QString kartta = s->KarttaFile;
    Tvl_KartanPoistoform d(&w);
    d.Poistokartta->setText(kartta);
    for (const auto &t : g_Tasot->TasoList)
        d.Tasot_ListBox->addItem(s->Tee_V3T_Tied(t->Data.Tied) + QStringLiteral(" (") + t->Data.Nimi +
                                 QStringLiteral(") "));
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    g_UndoStack.Clear();
    // A bare name ("UUSI", a map never saved) lies in the maps folder, never in the working one.
    const QString karttaPolku = vl::isFullPath(kartta) ? kartta : LiitaPolku(s->Kartta_DIR, kartta);
    if (d.PoistoRadioIndex() == 0) {
        // Only the map's own layer files: none that lies elsewhere or that another map names.
        const QStringList tasot = omatTasotiedostot(*s, karttaPolku);
        if (kysyKartanPoisto(QStringList{karttaPolku} + tasot) == mrYes)
            for (const QString &t : tasot)
                poistaTiedosto(t);
    }
    // A map file that stays on the disk is not shown as removed.
    if (!kartta.isEmpty() && !poistaTiedosto(karttaPolku))
        return;

    // The removed map's layers go unasked: saving a change would write the map again.
    if (g_Kartta)
        g_Kartta->KarttaSuljettu();
    g_Tasot->Clear();
    w.KarttaView->clear();
    w.Update_KarttaView(nullptr, s->Kartta_DIR);
    w.KarttaView->expandAll();
    muutoksetPois();
    w.LueKartta(kartta); // now an empty map, read through the one open sequence
}

void Kartta_asetukset(TVL4 &w)
{
    TState *s = w.State;
    if (!s)
        return;
    w.ResetToolButton();
    Tvl_KarttaMain_Form *d = KarttaMainDialogi(w);
    if (!d)
        return;
    d->AsetaKansio(vl::localPath(s->Kartta_DIR));
    const QString kansio = vl::NaytaDialogi(*d) == QDialog::Accepted ? d->Kansio() : QString();
    if (!kansio.isEmpty()) {
        s->Kartta_DIR = kansio;
        w.KarttaView->clear();
        w.Update_KarttaView(nullptr, s->Kartta_DIR);
    }
    w.Update_TasoView();
}

void Tason_asetukset(TVL4 &w, bool korjaaNimi)
{
    TState *s = w.State;
    if (!s)
        return;
    w.ResetToolButton();
    // A bare map name lies in the maps folder; a full path (Windows or Linux) stays.
    if (korjaaNimi && !s->KarttaFile.isEmpty() && !vl::isFullPath(s->KarttaFile))
        s->KarttaFile = LiitaPolku(s->Kartta_DIR, s->KarttaFile);
    if (TasojenHallinta)
        TasojenHallinta(s->KarttaFile, s->Tila_DIR);
    w.Update_TasoView();
}

void TasoYlosClick(TVL4 &w)
{
    const int h = w.Param2_Panel->height();
    w.Param2_Panel->setFixedHeight(h <= 90 ? 55 : h - 34);
}

void TasoAlasClick(TVL4 &w)
{
    if (w.NaytaDataInfo->height() > 60)
        w.Param2_Panel->setFixedHeight(w.Param2_Panel->height() + 34);
}

bool VieKartta(TVL4 &w)
{
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    TState *s = w.State;
    bool tallennettu = false;
    QString tied;
    if (s && g_Tasot) {
        const QString vanha = s->KarttaFile;
        const QString ehdotus =
            KarttaNimeton(vanha) || vanha == QLatin1String("UUSI") ? QString() : vl::extractFileName(vanha);
        tied = vl::TallennaTiedostoDialogi(
            Kieli_Ruotsi ? QStringLiteral("Spara karta med namn") : QStringLiteral("Talleta kartta nimellä"),
            karttaDialogiKansio(*s), QStringLiteral("Kartta tiedosto(*.V3K)|*.V3K|Kaikki tiedosto (*.*)|*.*"), ehdotus);
        if (tied.contains(QLatin1Char('*')))
            return false; // nothing written, the undo stack as it was
        if (!tied.isEmpty()) {
            if (!UpperCaseNordic(tied).contains(QLatin1String(".V3K")))
                tied += QStringLiteral(".v3k");
            const bool sama = vertailuPolku(tied) == vertailuPolku(vanha);
            if (sama || !vl::fileExists(tied) || Msg_Kartta_On_Jo() == mrYes) {
                w.KarttaView->setCursor(Qt::WaitCursor);
                // Read again only when every file was written: what was not stays in memory.
                if (g_Tasot->SaveAs_Kartta(tied)) {
                    tallennettu = true;
                    w.Talleta_Kartta_tiedosto(tied);
                    if (vanha == QLatin1String("UUSI"))
                        g_Tasot->Set_Muutos_False();
                }
                w.KarttaView->unsetCursor();
            }
        }
    }
    // The map read again from its new file: its old undo items go. Cancelled or not written,
    // the history stays.
    if (tallennettu)
        g_UndoStack.Clear();
    w.KarttaView->clear();
    if (s)
        w.Update_KarttaView(nullptr, s->Kartta_DIR);
    if (tallennettu) {
        // The tree holds the new file now, so the open-a-map sequence can mark it.
        w.LueKartta(tied);
        const QString suhteellinen = vl::storedName(tied, s->Kartta_DIR, QString());
        w.TasoView->headerItem()->setText(0, tasotOtsikko() + suhteellinen);
    } else {
        w.Update_TasoView();
    }
    return tallennettu;
}

void KasvutasoNaytetty(TVL4 &w, const TTaso &t)
{
    if (!w.ComboLinkki || w.ComboLinkki->currentIndex() != 3)
        return;
    w.LinkkiTulkkiView->show();
    w.SR_NaytaView->hide();
    w.mmi_sarkamon_tiedot->setChecked(true);
    w.Suunnittelu_Toteutunut_panel->hide();
    IDDELinkki &l = DDELinkki();
    if (l.OpenDDE()) {
        if (w.State)
            w.State->LINKKI_ON = true;
        l.SendDDE(TDDEEvent::KIRJOITAPARTIED, QStringLiteral("PAK,") + QString::number(t.Data.Tyyppi));
    }
}

int32_t Pakkaa_MinTex(int skaala, int pikselimuoto, int varitila, int nopeus)
{
    auto tavu = [](int i) { return uint32_t(std::clamp(i, 0, 255)); };
    return int32_t((tavu(skaala) << 24) | (tavu(pikselimuoto) << 16) | (tavu(varitila) << 8) | tavu(nopeus));
}

void BMTasonOminaisuudetClick(TVL4 &w)
{
    for (QToolButton *b : {w.BMEditKokoButton, w.AsetaBMPMittakaavaButton}) {
        const QSignalBlocker esto(b);
        b->setChecked(false);
    }
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    w.SetOhjeTeksti(QString());
    const int taso = w.MuokkausTaso();
    if (taso < 0)
        return;
    if (KuvatasonOminaisuudet)
        KuvatasonOminaisuudet(taso);
}
