#pragma once
// Single-instance guard: one local socket per user and executable. The first instance listens;
// a later start connects, asks the first to come to the front and ends. A socket file left
// behind by an instance that died (nobody answers) is removed and this start runs.
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // name empty: the executable's file name and the user id, in a folder private to the user.
    explicit TSingleInstance(const QString &name = QString(), QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this is the first instance (it now listens); false when another instance was
    // reached and asked to come to the front (this process should end with exit code 0).
    bool Tarkista(int odotusMs = 3000);

    // The socket's full name.
    const QString &Nimi() const { return m_name; }
    static QString OletusNimi();

    // The request a later start sends, and the answer.
    static constexpr char Pyynto[] = "ACTIVATE\n";
    static constexpr char Vastaus = 'A';

signals:
    // A later start asked this instance to come to the front.
    void Aktivoi();

private:
    void uusiYhteys();
    QString m_name;
    QLocalServer *m_server = nullptr;
};

// The process-wide check of the main block: false when the process should end (exit code 0).
// The guard lives until the process ends; its Aktivoi signal is connected to onAktivoi.
bool SingleInstanceCheck(const std::function<void()> &onAktivoi);
