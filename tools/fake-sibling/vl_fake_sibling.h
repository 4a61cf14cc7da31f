#pragma once
// The fake sibling: serves a service on "Ddehomma", records the commands and answers them on
// the peer's service from rules.
#include "platform/vl_dde.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct TToimi {
    enum Laji { Reply, Send, Write, Delay, NoReply, Wfs } laji = Reply;
    QString a, b;
};

// Rules by command word; "*" is the rule of any other word, "@start" runs once at start.
using TSaannot = QHash<QString, QList<TToimi>>;
// Reads a rule file; false with the line in virhe when a line cannot be read.
bool LueSaannot(const QString &teksti, TSaannot &saannot, QString *virhe);
// The WFS GML the field-subsidy program writes for NOUDAWFS (the farm's base parcels) or for
// NOUDAWFS2 of a year (growth parcels of the base parcel 1234567890), a small built-in sample.
QByteArray WfsNayte(bool kasvulohkot, const QString &vuosi);
// Where that file goes under the maps folder kartat: kartat\kartat\WFS (WFS2) when kartat\kartat
// exists, else kartat\WFS (WFS2).
QString WfsTiedosto(const QString &kartat, bool kasvulohkot, const QString &vuosi);
// The answer the real sibling would give to a command (empty: it gives none).
QString OletusVastaus(const QString &komento);

class TFakeSibling : public QObject {
    Q_OBJECT
public:
    TFakeSibling(const QString &service, const QString &peer, TSaannot saannot, const QString &loki,
                 QObject *parent = nullptr);
    bool Aloita();

private:
    void vastaanota(const QStringList &rivit);
    void suorita(QList<TToimi> toimet, int i, QStringList vastaukset, QStringList kentat);
    void laheta(const QStringList &rivit);
    vl::TDdeServerConv m_server;
    QString m_peer;
    TSaannot m_saannot;
    QString m_loki; // the log of received commands, appended through the checked writer
};
