#pragma once
// The surveying-suite launcher "VUNO -ohjelmisto": shows the suite's current job and folders
// and starts the suite's programs with fixed command lines, detached, in the suite's folder.
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Ui {
class Tvl_vunoForm;
}
class QLabel;

// [Setup] "VunoAccessArgument": the suite's access argument, the first argument of several
// command lines. Never logged.
extern QString Asetus_VunoAccessArgument;
// [Setup] "VunoHakemisto": the suite's folder (a stored name), where its programs and its
// files tyonimi.vii and VnInstal.par lie.
extern QString Asetus_VunoHakemisto;
void ResetVunoAsetukset();

namespace vl {

// What VnInstal.par and tyonimi.vii tell.
struct TVunoTiedot {
    QString Tyonimi_vii;
    QString KirjaPolku, ParamPolku, MassaPolku, DataPolku;
    QString Str_Akartta, Str_Bkartta, Str_Ckartta, Str_Dkartta, Str_Rek_Kartta, Str_Leikkaus;
};
// The job name: the first line of tyonimi.vii.
QString LueTyonimi(const QByteArray &tiedosto);
// The ten values of VnInstal.par: lines 5, 10, ..., 50 from column 20; the four folders 20
// characters, the six names 8. Missing lines give empty values.
void LueVnInstal(const QByteArray &tiedosto, TVunoTiedot &t);
// Both files from the suite's folder; a file that can't be read leaves its values empty.
TVunoTiedot LueVunoTiedot(const QString &kansio);

// The suite folder's program of that name (name, name.exe or name.com, in any case); empty
// when there is none.
QString VunoOhjelma(const QString &kansio, const QString &nimi);

// One command of the launcher's menus: the program (empty for a message-only item or none),
// its arguments ("%A" stands for the access argument) and the message of a message-only item.
struct TVunoKomento {
    const char *Toiminto; // the action's object name
    const char *Ohjelma;
    QStringList Argumentit;
    const char *Viesti;
};
const std::vector<TVunoKomento> &VunoKomennot();

} // namespace vl

class Tvl_vunoForm : public QMainWindow {
    Q_OBJECT
public:
    explicit Tvl_vunoForm(QWidget *parent = nullptr);
    ~Tvl_vunoForm() override;

    // Reads the suite's files and sets the labels (done at every activation).
    void Aktivoi();
    // Runs the command of the action with that object name. False when nothing was started.
    bool Suorita(const QString &toiminto);

    vl::TVunoTiedot Tiedot;

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    std::unique_ptr<Ui::Tvl_vunoForm> ui;
};

// The launcher, made once as a window of owner and shown without blocking it.
Tvl_vunoForm *Nayta_VunoForm(QWidget *owner);
