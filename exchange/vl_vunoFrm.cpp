#include "exchange/vl_vunoFrm.h"

#include "ui_vl_vunoFrm.h"

#include "model/vl_global.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_winexec.h"

#include <QDir>
#include <QFile>
#include <QPointer>

QString Asetus_VunoAccessArgument = QStringLiteral("jyx");
QString Asetus_VunoHakemisto = QStringLiteral("c:\\vn\\exe");

void ResetVunoAsetukset()
{
    Asetus_VunoAccessArgument = QStringLiteral("jyx");
    Asetus_VunoHakemisto = QStringLiteral("c:\\vn\\exe");
}

namespace vl {

namespace {

constexpr qint64 kMaxTiedosto = 1 << 16;

QByteArray lue(const QString &kansio, const QString &nimi, bool &ok)
{
    QFile f(localPath(nimi, localPath(kansio)));
    ok = f.open(QIODevice::ReadOnly);
    return ok ? f.read(kMaxTiedosto) : QByteArray();
}

QList<QByteArray> rivit(const QByteArray &tiedosto)
{
    QList<QByteArray> r = tiedosto.split('\n');
    for (QByteArray &s : r)
        while (s.endsWith('\r')) s.chop(1);
    return r;
}

QString teksti(const QByteArray &b)
{
    QString s = fromCp1252(DosToAnsiNordic(b));
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

} // namespace

QString LueTyonimi(const QByteArray &tiedosto)
{
    return teksti(rivit(tiedosto).value(0));
}

void LueVnInstal(const QByteArray &tiedosto, TVunoTiedot &t)
{
    QString *kentat[] = {&t.KirjaPolku, &t.ParamPolku, &t.MassaPolku, &t.DataPolku, &t.Str_Akartta,
                         &t.Str_Bkartta, &t.Str_Ckartta, &t.Str_Dkartta, &t.Str_Rek_Kartta, &t.Str_Leikkaus};
    const QList<QByteArray> r = rivit(tiedosto);
    for (int i = 0; i < 10; ++i) {
        const QByteArray rivi = r.value(5 * i + 4);
        *kentat[i] = teksti(rivi.mid(19, i < 4 ? 20 : 8));
    }
}

TVunoTiedot LueVunoTiedot(const QString &kansio)
{
    TVunoTiedot t;
    bool ok = false;
    const QByteArray nimi = lue(kansio, QStringLiteral("tyonimi.vii"), ok);
    if (ok) t.Tyonimi_vii = LueTyonimi(nimi);
    const QByteArray par = lue(kansio, QStringLiteral("VnInstal.par"), ok);
    if (ok) LueVnInstal(par, t);
    return t;
}

QString VunoOhjelma(const QString &kansio, const QString &nimi)
{
    QString perus = nimi;
    if (perus.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) perus.chop(4);
    const QString paikallinen = localPath(kansio);
    const QStringList nimet = listFiles(paikallinen);
    for (const QString &loppu : {QString(), QStringLiteral(".exe"), QStringLiteral(".com")}) {
        for (const QString &n : nimet)
            if (n.compare(perus + loppu, Qt::CaseInsensitive) == 0) return QDir(paikallinen).filePath(n);
    }
    return QString();
}

const std::vector<TVunoKomento> &VunoKomennot()
{
    static const QString A = QStringLiteral("%A");
    auto r = [](const char *arg) { return QStringList{QString::fromLatin1(arg)}; };
    static const std::vector<TVunoKomento> k = {
        {"act_konvert", "vo.exe", {A}, nullptr},
        {"Lupvar1", "lupvar", {}, nullptr},
        {"Laske_koord", "zi", {A}, nullptr},
        {"et_edit", "rasnik", r("ET_VII"), nullptr},
        {"Gd_edit", "rasnik", r("GD_VII"), nullptr},
        {"Hav_edit", "rasnik", r("EDIT_HAV"), nullptr},
        {"Cor_edit", "rasnik", r("EDIT_COR"), nullptr},
        {"Kir_edit", "rasnik", r("KIR_VII"), nullptr},
        {"act_A_kartta", "qo", {A, QStringLiteral("A-KARTTA")}, nullptr},
        {"act_B_kartta", "qo", {A, QStringLiteral("B-KARTTA")}, nullptr},
        {"act_C_kartta", "qo", {A, QStringLiteral("C-KARTTA")}, nullptr},
        {"act_D_kartta", "qo", {A, QStringLiteral("D-KARTTA")}, nullptr},
        {"Leikkaus", "qo", {A, QStringLiteral("LEIKKAUS")}, nullptr},
        {"D3_kuva", nullptr, {}, " 3D-kuva ? "},
        {"Skribor", nullptr, {}, " Skribor ? "},
        {"act_Vuno_cad", "wu", {A}, nullptr},
        {"piste_rek", "fy", {A}, nullptr},
        {"malli", "ry", {A}, nullptr},
        {"edit_all", "rasnik", r("EDIT_KIRJAHAK"), nullptr},
        {"KirjaHav1", "rasnik", r("EDIT_HAV"), nullptr},
        {"KirjaCor1", "rasnik", r("EDIT_COR"), nullptr},
        {"KirjakIr1", "rasnik", r("EDIT_KIR"), nullptr},
        {"KirjakAr1", "rasnik", r("EDIT_KAR"), nullptr},
        {"KirjakOr1", "rasnik", r("EDIT_KOR"), nullptr},
        {"KirjaiNi1", "rasnik", r("EDIT_INI"), nullptr},
        {"dataiNi1", "rasnik", r("EDIT_DOC"), nullptr},
        {"PcTools1", nullptr, {}, " PCTOOLS ? "},
        {"Talleta1", "rasnik", r("SAVE_PAIVA"), nullptr},
        {"Dira1", "rasnik", r("DIR_ZOO"), nullptr},
        {"Luea1", "rasnik", r("LUE_ZOO"), nullptr},
        {"MsDos1", nullptr, {}, " DOS ? "},
        {"SaveTyo1", "rasnik", r("SAVE_TYO"), nullptr},
        {"Resetoi1", "rasnik", r("RESETOI"), nullptr},
        // The suite asks before it deletes anything.
        {"Datatuho1", "rasnik", r("DEL_DATA"), nullptr},
        {"act_rasnik_param", "rasnik", r("PARAM"), nullptr},
        {"act_it", "hu", {A}, nullptr},
        {"act_tivoskel", "tivoskel", {}, nullptr},
        {"act_edit_mnu", "rasnik", r("EDIT_MNU"), nullptr},
        {"act_edit_val", "rasnik", r("EDIT_VAL"), nullptr},
        {"act_edit_instal", "rasnik", r("INSTAL"), nullptr},
    };
    return k;
}

} // namespace vl

Tvl_vunoForm::Tvl_vunoForm(QWidget *parent)
    : QMainWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ui(std::make_unique<Ui::Tvl_vunoForm>())
{
    ui->setupUi(this);
    for (const vl::TVunoKomento &k : vl::VunoKomennot()) {
        QAction *a = findChild<QAction *>(QString::fromLatin1(k.Toiminto));
        if (!a) continue;
        const QString nimi = a->objectName();
        connect(a, &QAction::triggered, this, [this, nimi] { Suorita(nimi); });
    }
    // Dismantling has no program in the suite.
    ui->Purku1->setEnabled(false);
    connect(ui->Ulos1, &QAction::triggered, this, &QWidget::close);
}

Tvl_vunoForm::~Tvl_vunoForm() = default;

void Tvl_vunoForm::Aktivoi()
{
    Tiedot = vl::LueVunoTiedot(Asetus_VunoHakemisto);
    const vl::TVunoTiedot &t = Tiedot;
    ui->LabelTyonimi->setText(QStringLiteral("Työnimi : ") + t.Tyonimi_vii);
    ui->LabelCad->setText(QStringLiteral("VUNO_Cad: ") + t.Str_Rek_Kartta);
    ui->LabelLeikkaus->setText(QStringLiteral("Leikkaus: ") + t.Str_Leikkaus);
    ui->LabelLevylla->setText(QStringLiteral("Levyllä:  "));
    ui->LabelAkartta->setText(QStringLiteral("A-kartta : ") + t.Str_Akartta);
    ui->LabelBkartta->setText(QStringLiteral("B-kartta : ") + t.Str_Bkartta);
    ui->LabelCkartta->setText(QStringLiteral("C-kartta : ") + t.Str_Ckartta);
    ui->LabelDkartta->setText(QStringLiteral("D-kartta : ") + t.Str_Dkartta);
    ui->LabelKirja->setText(QStringLiteral("Kirja: ") + t.KirjaPolku);
    ui->LabelParam->setText(QStringLiteral("Param: ") + t.ParamPolku);
    ui->LabelMassa->setText(QStringLiteral("Massa: ") + t.MassaPolku);
    ui->LabelData->setText(QStringLiteral("Data : ") + t.DataPolku);
}

void Tvl_vunoForm::showEvent(QShowEvent *e)
{
    Aktivoi();
    QMainWindow::showEvent(e);
}

bool Tvl_vunoForm::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) Aktivoi();
    return QMainWindow::event(e);
}

bool Tvl_vunoForm::Suorita(const QString &toiminto)
{
    for (const vl::TVunoKomento &k : vl::VunoKomennot()) {
        if (toiminto != QLatin1String(k.Toiminto)) continue;
        if (k.Viesti) {
            MessageDlg(QString::fromLatin1(k.Viesti), QString(), mtInformation, mbOK, 0);
            return false;
        }
        const QString nimi = QString::fromLatin1(k.Ohjelma);
        const QString ohjelma = vl::VunoOhjelma(Asetus_VunoHakemisto, nimi);
        if (ohjelma.isEmpty()) {
            const QString kansio = vl::localPath(Asetus_VunoHakemisto);
            Msg_Huomio(QStringLiteral("VUNO-ohjelmaa %1 ei löydy kansiosta %2.").arg(nimi, kansio),
                       QStringLiteral("VUNO-programmet %1 finns inte i mappen %2.").arg(nimi, kansio));
            return false;
        }
        QStringList argumentit;
        for (const QString &a : k.Argumentit)
            argumentit << (a == QLatin1String("%A") ? Asetus_VunoAccessArgument : a);
        QString syy;
        if (!vl::WinExec(ohjelma, argumentit, &syy)) {
            Msg_Huomio(QStringLiteral("Ohjelmaa %1 ei voitu käynnistää.\r%2").arg(ohjelma, syy),
                       QStringLiteral("Programmet %1 kunde inte startas.\r%2").arg(ohjelma, syy));
            return false;
        }
        return true;
    }
    return false;
}

Tvl_vunoForm *Nayta_VunoForm(QWidget *owner)
{
    static QPointer<Tvl_vunoForm> ikkuna;
    if (!ikkuna) ikkuna = new Tvl_vunoForm(owner);
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
    return ikkuna;
}
