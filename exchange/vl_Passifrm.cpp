/*
 * Turns grid rows of bearing, distance and code into a drawn traverse with its error and area, and
 * loads or saves the rows as a file. The grid is the only store of the measurements: drawing
 * collects its texts through Solut, lets vl::PassiRivit and vl::LaskePassi do the calculation, and
 * paints the result into m_kuva, which is then copied to the Kartta label. Row editing moves cell
 * texts between rows at Sel_Row, a 1-based number kept up to date by the grid's signal. Loading
 * and row editing leave the picture as it was until the next draw.
 */
#include "exchange/vl_Passifrm.h"

#include "ui_vl_Passifrm.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"
#include "platform/vl_canvas.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

const QString kSuodatin = QStringLiteral("Kartta tiedostot (*.TXT)|*.TXT");
// Side of the square picture in pixels. The 196, 2 and 198 in Piirra are tied to it and must
// change with it.
constexpr int kLaatikko = 204;
constexpr TColor kAlkuVari = 1362923;

QString teksti(QTableWidget *g, int rivi, int sarake)
{
    const QTableWidgetItem *i = g->item(rivi, sarake);
    // A cell that was never filled has no item at all, so null reads as empty text.
    return i ? i->text() : QString();
}

void asetaTeksti(QTableWidget *g, int rivi, int sarake, const QString &s)
{
    if (QTableWidgetItem *i = g->item(rivi, sarake))
        i->setText(s);
    else
        g->setItem(rivi, sarake, new QTableWidgetItem(s));
}

} // namespace

TPassiForm::TPassiForm(QWidget *parent) : QDialog(parent, Qt::Window), ui(std::make_unique<Ui::TPassiForm>())
{
    ui->setupUi(this);
    // The public pointers are shortcuts to widgets that belong to the form; they must not be
    // deleted through these names.
    MittaGrid = ui->MittaGrid;
    Kulma60 = ui->Kulma60;
    Kulma360 = ui->Kulma360;
    Kulma400 = ui->Kulma400;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    Button1 = ui->Button1;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    arvo = ui->arvo;
    AlaArvo = ui->AlaArvo;
    Kartta = ui->Kartta;
    Poista1 = ui->Poista1;
    Lis1 = ui->Lis1;
    setModal(false);

    MittaGrid->verticalHeader()->setDefaultSectionSize(18);
    MittaGrid->verticalHeader()->setFixedWidth(22);
    MittaGrid->setColumnWidth(0, 70);
    MittaGrid->setColumnWidth(1, 70);
    MittaGrid->setColumnWidth(2, 50);
    QStringList numerot;
    for (int i = 1; i <= vl::Passi_Rivit; ++i) numerot << QString::number(i);
    MittaGrid->setVerticalHeaderLabels(numerot);
    for (QAction *a : {Poista1, Lis1}) {
        // With this context the row shortcuts work only while the grid or something inside it,
        // such as a cell editor, has the focus.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        MittaGrid->addAction(a);
    }
    connect(MittaGrid, &QTableWidget::currentCellChanged, this, [this](int r) {
        // The row is -1 when the grid loses its current cell; Sel_Row then keeps the last real
        // row. Grid rows start at 0, Sel_Row at 1.
        if (r >= 0) Sel_Row = r + 1;
    });
    connect(Poista1, &QAction::triggered, this, &TPassiForm::PoistaRivi);
    connect(Lis1, &QAction::triggered, this, &TPassiForm::LisaaRivi);
    // The lambdas drop the checked flag that clicked sends. Connected directly, Piirra would take
    // that flag as tasoita.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Piirra(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { Piirra(true); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Lue(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Kirjoita(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    tyhjennaKuva();
}

// Defined here because the header only declares Ui::TPassiForm, and unique_ptr needs the full type
// to delete it.
TPassiForm::~TPassiForm() = default;

// Falls back to 360 when neither of the other buttons is checked. The unit affects the calculation
// only; the row file is written without it.
vl::TKulmaYksikko TPassiForm::Yksikko() const
{
    if (Kulma60->isChecked()) return vl::TKulmaYksikko::Kulma60;
    if (Kulma400->isChecked()) return vl::TKulmaYksikko::Kulma400;
    return vl::TKulmaYksikko::Kulma360;
}

std::vector<vl::TPassiSolut> TPassiForm::Solut() const
{
    std::vector<vl::TPassiSolut> r;
    for (int i = 0; i < MittaGrid->rowCount(); ++i)
        r.push_back({teksti(MittaGrid, i, 0), teksti(MittaGrid, i, 1), teksti(MittaGrid, i, 2)});
    return r;
}

void TPassiForm::tyhjennaKuva()
{
    m_kuva = QImage(kLaatikko, kLaatikko, QImage::Format_RGB32);
    m_kuva.fill(Qt::white);
    Kartta->setPixmap(QPixmap::fromImage(m_kuva));
}

void TPassiForm::Piirra(bool tasoita)
{
    // Cleared before the calculation, so rows that give nothing to draw leave an empty box and no
    // figures from the previous traverse.
    tyhjennaKuva();
    arvo->clear();
    AlaArvo->clear();
    const vl::TPassiTulos t = vl::LaskePassi(vl::PassiRivit(Solut()), Yksikko(), tasoita);
    if (!t.Piirrettava()) return;
    // One scale for both axes, set by the larger extent, keeps the shape true. With N from 0 to 50
    // and E from 0 to 100, s is 1.96 pixels per unit.
    const double s = 196.0 / std::max(t.MaxN - t.MinN, t.MaxE - t.MinE);
    // The sign of the area is dropped, and 10000 square metres make one hectare when the distances
    // are in metres.
    AlaArvo->setText(vl::formatFixed(std::fabs(t.Ala) / 10000.0, 2));
    // Pixel position of the traverse's origin, placed so that MinE falls on x = 2 and MinN on y =
    // 198. With E from -50 to 50 and s = 1.96 the origin lands at x = 100.
    const QPointF alku(2.0 - t.MinE * s, 198.0 + t.MinN * s);
    // N is subtracted because pixel rows grow downwards while north points up.
    auto piste = [&](const vl::TPassiPiste &p) { return alku + QPointF(p.E * s, -p.N * s); };

    QPainter p(&m_kuva);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    TColor vari = kAlkuVari;
    p.setPen(TColorToQColor(vari));
    p.drawEllipse(alku, 3.0, 3.0);
    for (const vl::TPassiOsa &o : t.Osat) {
        p.setPen(TColorToQColor(vari));
        // A part flagged Sivumittaus gets only a circle at its end B; the others get a line from A
        // to B.
        if (o.Sivumittaus)
            p.drawEllipse(piste(o.B), 3.0, 3.0);
        else
            p.drawLine(piste(o.A), piste(o.B));
        // The first part has the start colour; after it the parts alternate blue, red, blue.
        vari = vari == clBlue ? clRed : clBlue;
        // Overwritten on each pass, so the label ends up with the error of the last part.
        arvo->setText(vl::formatFixed(o.Virhe, 2));
    }
    p.end();
    Kartta->setPixmap(QPixmap::fromImage(m_kuva));
}

QString TPassiForm::kansio() const
{
    if (g_State && !g_State->Kartta_DIR.isEmpty()) return vl::localPath(g_State->Kartta_DIR);
    return QDir::homePath();
}

bool TPassiForm::Lue(const QString &annettu)
{
    // A name given by the caller skips the dialog; an empty name after this means that the user
    // cancelled.
    const QString nimi = annettu.isEmpty() ? vl::AvaaTiedostoDialogi(windowTitle(), kansio(), kSuodatin) : annettu;
    if (nimi.isEmpty()) return false;
    QFile f(nimi);
    if (!f.open(QIODevice::ReadOnly) || f.size() > vl::Passi_Max_Tiedosto) {
        Msg_Huomio(QStringLiteral("Tiedostoa %1 ei voi lukea.").arg(nimi),
                   QStringLiteral("Filen %1 kan inte läsas.").arg(nimi));
        return false;
    }
    // The read is capped as well, in case the file grows after the size test.
    const QByteArray tavut = f.read(vl::Passi_Max_Tiedosto + 1);
    const std::vector<vl::TPassiLuettu> rivit = vl::LuePassiTiedosto(tavut);
    // Done only after the file has opened, so a failed open keeps the old rows. Rows past the end
    // of the loaded data stay blank.
    MittaGrid->clearContents();
    const int n = std::min<int>(int(rivit.size()), vl::Passi_Rivit);
    for (int i = 0; i < n; ++i) {
        // The grid holds text, so bearings and distances keep two decimals and the code none;
        // finer digits are gone at the next save.
        asetaTeksti(MittaGrid, i, 0, vl::formatFixed(rivit[i].Kulma, 2));
        asetaTeksti(MittaGrid, i, 1, vl::formatFixed(rivit[i].Pituus, 2));
        asetaTeksti(MittaGrid, i, 2, vl::formatFixed(rivit[i].Koodi, 0));
    }
    if (int(rivit.size()) > vl::Passi_Rivit)
        Msg_Huomio(QStringLiteral("Tiedostossa on %1 riviä; vain %2 ensimmäistä luettiin.").arg(rivit.size()).arg(n),
                   QStringLiteral("Filen har %1 rader; bara de %2 första lästes.").arg(rivit.size()).arg(n));
    return true;
}

bool TPassiForm::Kirjoita(const QString &annettu)
{
    const QString nimi =
        annettu.isEmpty() ? vl::TallennaTiedostoDialogi(windowTitle(), kansio(), kSuodatin) : annettu;
    if (nimi.isEmpty()) return false;
    QByteArray tavut;
    for (int i = 0; i < MittaGrid->rowCount(); ++i) {
        const QString k = teksti(MittaGrid, i, 0);
        // The first row with a blank bearing ends the data; rows below it are not saved.
        if (k.trimmed().isEmpty()) break;
        auto luku = [](const QString &s) { return double(TextToFloatOrZero(CommaToPoint(s.trimmed()))); };
        const auto rivi = vl::PassiTiedostoRivi(luku(k), luku(teksti(MittaGrid, i, 1)), luku(teksti(MittaGrid, i, 2)));
        if (!rivi) {
            Msg_Huomio(QStringLiteral("Rivin %1 arvo ei mahdu 10 merkkiin.\rTiedostoa ei kirjoitettu.").arg(i + 1),
                       QStringLiteral("Ett värde på rad %1 ryms inte i 10 tecken.\rFilen skrevs inte.").arg(i + 1));
            return false;
        }
        // The whole file is built in memory first, so a value too wide on row 5 leaves an existing
        // file untouched.
        tavut += *rivi;
    }
    QString syy;
    if (!vl::KirjoitaTiedosto(nimi, tavut, &syy)) {
        VL_KirjoitusVirhe(nimi, syy);
        return false;
    }
    return true;
}

void TPassiForm::PoistaRivi()
{
    const int r = Sel_Row - 1;
    const int viimeinen = MittaGrid->rowCount() - 1;
    if (r < 0 || r >= viimeinen) return;
    // Runs downwards so that each row is read before it is overwritten: with Sel_Row 3, row 4
    // moves to 3, row 5 to 4, and the last row is blanked.
    for (int i = r; i < viimeinen; ++i)
        for (int c = 0; c < 3; ++c) asetaTeksti(MittaGrid, i, c, teksti(MittaGrid, i + 1, c));
    for (int c = 0; c < 3; ++c) asetaTeksti(MittaGrid, viimeinen, c, QString());
}

void TPassiForm::LisaaRivi()
{
    const int r = Sel_Row - 1;
    const int viimeinen = MittaGrid->rowCount() - 1;
    if (r < 0 || r > viimeinen) return;
    // Runs from the bottom up; the other way round the selected row would be copied into all the
    // rows below. The text of the last row drops off the grid.
    for (int i = viimeinen; i > r; --i)
        for (int c = 0; c < 3; ++c) asetaTeksti(MittaGrid, i, c, teksti(MittaGrid, i - 1, c));
    for (int c = 0; c < 3; ++c) asetaTeksti(MittaGrid, r, c, QString());
}

TPassiForm *Nayta_PassiForm(QWidget *owner)
{
    // QPointer turns null when the window is destroyed, for instance with its owner, and the next
    // call then makes a new one. Closing only hides the window, so its rows are still there when
    // it is shown again.
    static QPointer<TPassiForm> ikkuna;
    if (!ikkuna) ikkuna = new TPassiForm(owner);
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
    return ikkuna;
}
