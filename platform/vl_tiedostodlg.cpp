/*
 * Both public dialog calls pack their arguments into one request record and hand it to a single
 * routine. That routine asks the installed responder first, answers as cancelled where no window
 * can be shown, and otherwise runs a modal dialog. The responder is one function object shared by
 * the whole process and guarded by no lock. The filter text is converted by a function of its own,
 * which can be called without any dialog.
 */
#include "platform/vl_tiedostodlg.h"

#include <QDebug>
#include <QFileDialog>
#include <QGuiApplication>
#include <QThread>

namespace vl {

namespace {

TTiedostoDlgVastaaja &vastaaja()
{
    static TTiedostoDlgVastaaja v;
    return v;
}

// The cast also fails when there is no application object at all, so the thread comparison after
// it never dereferences null. Qt widgets may be used only in the application's thread.
bool voiNayttaa()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

QString kysy(const TTiedostoDlgKutsu &k)
{
    if (vastaaja())
        return vastaaja()(k);
    if (!voiNayttaa()) {
        qInfo().noquote() << "file dialog not shown:" << k.Otsikko << k.Kansio << k.Nimi;
        return QString();
    }
    QFileDialog d(nullptr, k.Otsikko, k.Kansio);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(k.Tallenna ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet, which a save needs.
    d.setFileMode(k.Tallenna ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList suodattimet = QtSuodattimet(k.Suodatin);
    if (!suodattimet.isEmpty())
        d.setNameFilters(suodattimet);
    if (!k.Nimi.isEmpty())
        d.selectFile(k.Nimi);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().constFirst();
}

QString kutsu(bool tallenna, const QString &otsikko, const QString &kansio, const QString &suodatin,
              const QString &nimi)
{
    TTiedostoDlgKutsu k;
    k.Tallenna = tallenna;
    k.Otsikko = otsikko;
    k.Kansio = kansio;
    k.Suodatin = suodatin;
    k.Nimi = nimi;
    return kysy(k);
}

} // namespace

TTiedostoDlgVastaaja SetTiedostoDlgVastaaja(TTiedostoDlgVastaaja v)
{
    TTiedostoDlgVastaaja vanha = std::move(vastaaja());
    vastaaja() = std::move(v);
    return vanha;
}

QString AvaaTiedostoDialogi(const QString &otsikko, const QString &kansio, const QString &suodatin,
                            const QString &nimi)
{
    return kutsu(false, otsikko, kansio, suodatin, nimi);
}

QString TallennaTiedostoDialogi(const QString &otsikko, const QString &kansio, const QString &suodatin,
                                const QString &nimi)
{
    return kutsu(true, otsikko, kansio, suodatin, nimi);
}

QStringList QtSuodattimet(const QString &suodatin)
{
    QStringList tulos;
    const QStringList osat = suodatin.split(QLatin1Char('|'));
    // Parts are taken in pairs, so a last text without a pattern is dropped, and an empty filter
    // gives an empty list.
    for (int i = 0; i + 1 < osat.size(); i += 2) {
        QString teksti = osat[i].trimmed();
        const int sulku = teksti.indexOf(QLatin1Char('('));
        if (sulku > 0)
            teksti = teksti.left(sulku).trimmed();
        QStringList mallit;
        for (const QString &m : osat[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = m.trimmed();
            // "*.Par" gives three patterns, "*.V3K" only two, since its upper-case form is already
            // there.
            for (const QString &v : {t, t.toLower(), t.toUpper()})
                if (!mallit.contains(v))
                    mallit << v;
        }
        tulos << teksti + QStringLiteral(" (") + mallit.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return tulos;
}

} // namespace vl
