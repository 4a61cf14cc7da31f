#pragma once
// The common part of the three GPS reader windows: read a file into groups, preview them and
// transfer them to the edit layer. Each receiver's window (its own form) fills in its texts.
#include "exchange/vl_gps_jalki.h"

#include <QDialog>
#include <QString>

#include <vector>

class QPainter;
class QPushButton;
class QStatusBar;
class QWidget;

class Tvl_gps_lukuform : public QDialog {
    Q_OBJECT
public:
    ~Tvl_gps_lukuform() override;

    QPushButton *Button1 = nullptr; // read a file
    QPushButton *Button2 = nullptr; // transfer every group
    QPushButton *Button3 = nullptr; // close
    QWidget *PaintBox1 = nullptr;   // the preview
    QStatusBar *StatusBar1 = nullptr;

    QString FileName;          // the file read
    std::vector<Tjalki> jaljet; // its groups
    int Taso = -1;             // the edit layer's index, -1 when none
    QString piirtoJalkitunnus; // the group chosen for the preview and the single transfer

    TGpsLaji Laji() const { return m_laji; }

    // Empties the groups, the choice and the file name.
    virtual void putsaa();
    // The edit layer (general or soil analysis) into Taso; false after telling the user.
    bool HaeTaso();
    // Asks for a file and reads it.
    void Button1Click();
    // Reads the file at a local path (false, and nothing kept, when it is refused).
    bool LueTiedosto(const QString &tied);
    // Transfers every group to the edit layer and closes the window.
    void Button2Click();
    // Draws the preview into a box of the given size.
    void PaintBox1Paint(QPainter &P, const QSize &koko) const;

protected:
    Tvl_gps_lukuform(TGpsLaji laji, QWidget *parent);
    // Takes the form's controls once its setupUi has run.
    void kytke(QPushButton *b1, QPushButton *b2, QPushButton *b3, QWidget *paintBox, QStatusBar *status);
    // The captions in the current language (the designed ones stay in the third).
    virtual void Kielet() = 0;
    // The groups the preview shows.
    virtual bool Esikatseltava(const Tjalki &J) const { return true; }
    // The names of a file just read (the Garmin window lists them).
    virtual void Nimet(const QStringList &nimet) {}
    // The single-track test of the track rule: Garmin compares the box, the others the first point.
    bool RaideTestiLaatikko() const { return m_laji == TGpsLaji::Garmin; }
    // The track rule with its own already-transferred test (unless kysytty); false when the user
    // declined this group.
    bool SiirraRaide(const Tjalki &J, bool kysytty);
    bool SiirraReittipisteet(const Tjalki &J, bool kysytty);
    // Marks the layer changed, zooms to the whole map and repaints.
    void Valmis();
    void PaivitaEsikatselu();

    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TGpsLaji m_laji;
};
