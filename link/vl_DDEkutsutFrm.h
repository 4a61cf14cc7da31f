#pragma once
// The DDE log window "DDE kutsut": the link's traffic while the window is shown.
#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class Tvl_DDEkutsutForm;
}
class QListWidget;
class QPushButton;

class Tvl_DDEkutsutForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_DDEkutsutForm(QWidget *parent = nullptr);
    ~Tvl_DDEkutsutForm() override;

    // Adds a line when the window is shown; nothing otherwise.
    void Lisaa(const QString &rivi);
    QStringList Rivit() const;
    // "Tiedostoon": asks for a file name and writes the lines, one each (Windows-1252, CR LF).
    // False when cancelled or the file could not be written.
    bool Tiedostoon();
    // Shows or hides the window (Ctrl+Shift+F9).
    void Vaihda();

    QListWidget *DDEBox = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *TiedostoonButton = nullptr;

private:
    std::unique_ptr<Ui::Tvl_DDEkutsutForm> ui;
};
