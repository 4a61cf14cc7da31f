/*
 * Runs a converter process and holds a dialog open until it is done. The timer's poll can only
 * accept, once the awaited file exists; the end of the process accepts or rejects by the same
 * test.
 */
#include "exchange/vl_odotaFrm.h"

#include <QFileInfo>

Tvl_odotaForm::Tvl_odotaForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Tvl_odotaForm::tarkista);
    // A converter that ends or fails ends the wait, marker or not.
    connect(&m_prosessi, &QProcess::finished, this, [this] { lopeta(); });
    // QProcess sends no finished signal when the program fails to start, so that case needs this
    // one. Other errors, such as a failed write, let the wait go on.
    connect(&m_prosessi, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            lopeta();
    });
}

Tvl_odotaForm::~Tvl_odotaForm()
{
    Timer1.stop();
    if (m_prosessi.state() != QProcess::NotRunning) {
        m_prosessi.kill();
        m_prosessi.waitForFinished(3000);
    }
}

bool Tvl_odotaForm::Kaynnista(const QString &ohjelma, const QStringList &argumentit, const QString &kansio)
{
    m_prosessi.setWorkingDirectory(kansio);
    m_prosessi.setProgram(ohjelma);
    m_prosessi.setArguments(argumentit);
    m_prosessi.start();
    return m_prosessi.waitForStarted(10000);
}

void Tvl_odotaForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Timer1.start();
    if (m_prosessi.state() == QProcess::NotRunning && !m_prosessi.program().isEmpty())
        QTimer::singleShot(0, this, [this] { lopeta(); }); // it ended before the window came
}

void Tvl_odotaForm::tarkista()
{
    if (!odota_tiedostoa.isEmpty() && QFileInfo::exists(odota_tiedostoa)) {
        Timer1.stop();
        accept();
    }
}

void Tvl_odotaForm::lopeta()
{
    Timer1.stop();
    // A crash arrives by both signals; the second finds the window already closed and stops here.
    if (!isVisible())
        return;
    if (!odota_tiedostoa.isEmpty() && QFileInfo::exists(odota_tiedostoa))
        accept();
    else
        reject();
}
