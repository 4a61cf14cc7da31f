/*
 * Plays the other program of a DDE pair: it takes commands on its own service and sends the
 * answers to the peer's service over separate conversations. LueSaannot turns the rule text into
 * lists of actions by command word, and Aloita checks the log, starts listening and runs the start
 * actions. From then on each ExecuteMacro signal goes through vastaanota, which logs the lines,
 * picks the actions and may add a built-in answer. suorita carries the actions out in order, and
 * laheta sends what they produce. Log first, act afterwards: a test can rely on the log holding a
 * command by the time its answer arrives.
 */
#include "tools/fake-sibling/vl_fake_sibling.h"

#include "platform/vl_codec.h"
#include "platform/vl_tallennus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// Fills a rule's text from the command's fields: %* becomes all of them joined with commas, %1 to
// %9 a single one. With the fields A and B, "X,%2,%3" becomes "X,B," because a field that was not
// given turns into nothing. Only one digit is read, so %10 is field 1 followed by a 0.
QString korvaa(QString t, const QStringList &kentat)
{
    t.replace(QStringLiteral("%*"), kentat.join(u','));
    for (int i = 9; i >= 1; --i)
        t.replace(QStringLiteral("%%1").arg(i), i <= kentat.size() ? kentat[i - 1] : QString());
    return t;
}

QString sana(const QString &komento)
{
    const qsizetype c = komento.indexOf(u',');
    return c < 0 ? komento : komento.left(c);
}

// Empty fields keep their place: "X,a,,b" gives a, an empty string and b. A command without a
// comma gives an empty list; split returns at least one part even for an empty string, so
// removeFirst has something to remove.
QStringList kentat(const QString &komento)
{
    QStringList k = komento.split(u',');
    k.removeFirst();
    return k;
}

} // namespace

// A line is a command word, an action and the action's value, cut at the first two spaces only, so
// the value keeps its own spaces. Lines with the same word add to one list, and their order in the
// text is the order in which they run. Reading stops at the first unknown action; the rules read
// before it stay in saannot.
bool LueSaannot(const QString &teksti, TSaannot &saannot, QString *virhe)
{
    const QStringList rivit = teksti.split(u'\n');
    for (QString rivi : rivit) {
        if (rivi.endsWith(u'\r')) rivi.chop(1);
        if (rivi.trimmed().isEmpty() || rivi.trimmed().startsWith(u'#')) continue;
        const qsizetype v1 = rivi.indexOf(u' ');
        const QString sana = v1 < 0 ? rivi : rivi.left(v1);
        QString loput = v1 < 0 ? QString() : rivi.mid(v1 + 1);
        const qsizetype v2 = loput.indexOf(u' ');
        const QString toimi = v2 < 0 ? loput : loput.left(v2);
        const QString arvo = v2 < 0 ? QString() : loput.mid(v2 + 1);
        TToimi t;
        if (toimi == u"reply") {
            t.laji = TToimi::Reply;
            t.a = arvo;
        } else if (toimi == u"send") {
            t.laji = TToimi::Send;
            t.a = arvo;
        } else if (toimi == u"write") {
            t.laji = TToimi::Write;
            // The path ends at the first space, so it cannot contain one itself; everything after
            // it is the content. A two-character \n in the content becomes a real line break,
            // since a rule has only one line.
            const qsizetype v3 = arvo.indexOf(u' ');
            t.a = v3 < 0 ? arvo : arvo.left(v3);
            t.b = v3 < 0 ? QString() : arvo.mid(v3 + 1);
            t.b.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        } else if (toimi == u"wfs") {
            t.laji = TToimi::Wfs;
            const qsizetype v3 = arvo.indexOf(u' ');
            t.a = v3 < 0 ? arvo : arvo.left(v3);
            t.b = v3 < 0 ? QString() : arvo.mid(v3 + 1);
        } else if (toimi == u"delay") {
            t.laji = TToimi::Delay;
            t.a = arvo;
        } else if (toimi == u"noreply") {
            t.laji = TToimi::NoReply;
        } else {
            if (virhe) *virhe = rivi;
            return false;
        }
        saannot[sana].append(t);
    }
    return true;
}

QByteArray WfsNayte(bool kasvulohkot, const QString &vuosi)
{
    // A closed ring: five corners, the last equal to the first. nelio(3400000, 7000000, 100) runs
    // from 3400000,7000000 through 3400100,7000000, 3400100,7000100 and 3400000,7000100 back to
    // the start.
    auto nelio = [](int x, int y, int s) {
        return QStringLiteral("%1,%2 %3,%2 %3,%4 %1,%4 %1,%2").arg(x).arg(y).arg(x + s).arg(y + s);
    };
    auto piirre = [](const QString &ominaisuudet, const QString &renkaat) {
        return QStringLiteral("<gml:featureMember><mavi:LOHKO>") + ominaisuudet +
               QStringLiteral("<mavi:GEOLOC><gml:Polygon><gml:outerBoundaryIs><gml:LinearRing><gml:coordinates>") +
               renkaat +
               QStringLiteral("</gml:coordinates></gml:LinearRing></gml:outerBoundaryIs></gml:Polygon></mavi:GEOLOC>"
                              "</mavi:LOHKO></gml:featureMember>\n");
    };
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wfs:FeatureCollection "
                               "xmlns:wfs=\"http://www.opengis.net/wfs\" xmlns:gml=\"http://www.opengis.net/gml\" "
                               "xmlns:mavi=\"http://www.mavi.fi\">\n");
    if (kasvulohkot) {
        // The two growth parcels share the edge x = 3400100 and together cover the lower half of
        // the first base parcel below, which is 200 by 200.
        t += piirre(QStringLiteral("<mavi:PLTUNNUS>1234567890</mavi:PLTUNNUS><mavi:KLTUNNUS>A</mavi:KLTUNNUS>"
                                   "<mavi:VUOSI>%1</mavi:VUOSI><mavi:KASVI>Kaura</mavi:KASVI><mavi:DIGIPALA>100</mavi:DIGIPALA>"
                                   "<mavi:PINTA_ALA>1.00</mavi:PINTA_ALA>")
                        .arg(vuosi),
                    nelio(3400000, 7000000, 100));
        t += piirre(QStringLiteral("<mavi:PLTUNNUS>1234567890</mavi:PLTUNNUS><mavi:KLTUNNUS>B</mavi:KLTUNNUS>"
                                   "<mavi:VUOSI>%1</mavi:VUOSI><mavi:KASVI>Ohra</mavi:KASVI><mavi:DIGIPALA>100</mavi:DIGIPALA>"
                                   "<mavi:PINTA_ALA>1.00</mavi:PINTA_ALA>")
                        .arg(vuosi),
                    nelio(3400100, 7000000, 100));
    } else {
        // DIGIPALA follows from the side of the square and has to change with it: 200 * 200 / 100
        // = 400 here, 150 * 150 / 100 = 225 for the next parcel. The year is not used in this
        // branch.
        t += piirre(QStringLiteral("<mavi:PLOHKONRO>1234567890</mavi:PLOHKONRO><mavi:PLOHKONIMI>Kotipelto</mavi:PLOHKONIMI>"
                                   "<mavi:DIGIPALA>400</mavi:DIGIPALA><mavi:VUOSIVAIHE>2025.2</mavi:VUOSIVAIHE>"),
                    nelio(3400000, 7000000, 200));
        t += piirre(QStringLiteral("<mavi:PLOHKONRO>1234567891</mavi:PLOHKONRO><mavi:PLOHKONIMI>Aho</mavi:PLOHKONIMI>"
                                   "<mavi:DIGIPALA>225</mavi:DIGIPALA><mavi:VUOSIVAIHE>2025.2</mavi:VUOSIVAIHE>"),
                    nelio(3400300, 7000000, 150));
    }
    t += QStringLiteral("</wfs:FeatureCollection>\n");
    return t.toUtf8();
}

QString WfsTiedosto(const QString &kartat, bool kasvulohkot, const QString &vuosi)
{
    // The folder is looked up on every call, so the result depends on what is on the disk at that
    // moment. Nothing is created here; the caller makes the missing folders.
    const QString pohja = QFileInfo(QDir(kartat).filePath(QStringLiteral("kartat"))).isDir()
                              ? QDir(kartat).filePath(QStringLiteral("kartat"))
                              : kartat;
    return kasvulohkot ? QDir(pohja).filePath(QStringLiteral("WFS2/WFS_Tiltun_kasvulohkot_") + vuosi + QStringLiteral(".XML"))
                       : QDir(pohja).filePath(QStringLiteral("WFS/WFS_Tiltun_lohkot.XML"));
}

QString OletusVastaus(const QString &komento)
{
    const QString s = sana(komento);
    const QStringList k = kentat(komento);
    // A field the command lacks is answered as an empty one instead of reading past the list.
    auto kentta = [&](int i) { return i < k.size() ? k[i] : QString(); };
    const QString etu = QStringLiteral("00000000");
    // "LISÄÄPERUSLOHKO,55" is answered "00000000LISÄÄPERUSLOHKO,O,1,1234567890,55". The parcel
    // number is that of the first base parcel in WfsNayte, so the two must be changed together.
    if (s == u"LISÄÄPERUSLOHKO") return etu + s + QStringLiteral(",O,1,1234567890,") + kentta(0);
    if (s == u"MUUTAPERUSLOHKO") return etu + s + QStringLiteral(",O,1234567890,") + kentta(0);
    if (s == u"POISTAPERUSLOHKO" || s == u"POISTAKASVULOHKO" || s == u"POISTAMETSÄ" || s == u"POISTAMETSÄKUVIO")
        return etu + s + QStringLiteral(",O");
    if (s == u"LISÄÄKASVULOHKO") return etu + s + QStringLiteral(",O,1,A,A,") + kentta(1);
    if (s == u"MUUTAKASVULOHKO") return etu + s + QStringLiteral(",O,A,") + kentta(1);
    if (s == u"VALITSEMAANÄYTE") return etu + s + QStringLiteral(",O,N1");
    // The KIRJOITA commands are answered with a command of their own, without the leading zeros
    // and the echoed word.
    if (s == u"KIRJOITAPARTIEDOSTOT") return QStringLiteral("LUEPARTIEDOSTOT,") + kentta(0);
    if (s == u"NOUDAWFS") return etu + QStringLiteral("NOUDAWFS,O,2025,WFS_TILTUNLOHKOT,WFS_PERUSLOHKOT");
    if (s == u"KIRJOITAPERUSLOHKOT") return QStringLiteral("LUEPERUSLOHKOT");
    if (s == u"NOUDAWFS2") return etu + s + QStringLiteral(",O,") + kentta(0) + QStringLiteral(",WFS_TILTUNKASVULOHKOT");
    if (s == u"KIRJOITAKASVULOHKOT") return QStringLiteral("LUEKASVULOHKOT");
    if (s == u"NOUDAWMS" || s == u"NOUDAWMS2") return etu + s + QStringLiteral(",O,2025_01\\");
    if (s == u"LISÄÄMETSÄ") return etu + s + QStringLiteral(",O,1,,") + kentta(0);
    if (s == u"MUUTAMETSÄ") return etu + s + QStringLiteral(",O,,") + kentta(0);
    if (s == u"LISÄÄMETSÄKUVIO") return etu + s + QStringLiteral(",O,1,A,A,") + kentta(1);
    if (s == u"MUUTAMETSÄKUVIO") return etu + s + QStringLiteral(",O,A,") + kentta(1);
    return QString();
}

TFakeSibling::TFakeSibling(const QString &service, const QString &peer, TSaannot saannot, const QString &loki,
                           QObject *parent)
    : QObject(parent), m_server(service, QStringLiteral("Ddehomma")), m_peer(peer), m_saannot(std::move(saannot)),
      m_loki(loki)
{
    // Connected before Aloita calls Kuuntele, so no command can arrive without a receiver.
    connect(&m_server, &vl::TDdeServerConv::ExecuteMacro, this, &TFakeSibling::vastaanota);
}

bool TFakeSibling::Aloita()
{
    QString syy;
    // Appending nothing tries the log out before any command is served, so a path that cannot be
    // written fails at the start.
    if (!m_loki.isEmpty() && !vl::LisaaTiedostoon(m_loki, QByteArray(), &syy)) {
        std::fprintf(stderr, "fake-sibling: cannot write the log %s: %s\n", qPrintable(m_loki), qPrintable(syy));
        return false;
    }
    if (!m_server.Kuuntele()) return false;
    // Run after Kuuntele, so the service is already up if the peer reacts to what is sent here.
    // There is no command, so %1 to %9 and %* become empty.
    if (m_saannot.contains(QStringLiteral("@start")))
        suorita(m_saannot.value(QStringLiteral("@start")), 0, {}, {});
    return true;
}

void TFakeSibling::vastaanota(const QStringList &rivit)
{
    for (const QString &r : rivit) {
        QString syy;
        if (!m_loki.isEmpty() && !vl::LisaaTiedostoon(m_loki, r.toUtf8() + '\n', &syy)) {
            // A test reading the log must not see a command missing: the stand-in stops.
            std::fprintf(stderr, "fake-sibling: cannot write the log %s: %s\n", qPrintable(m_loki), qPrintable(syy));
            // The event loop ends with code 3, and the return leaves the command without any
            // action or answer.
            QCoreApplication::exit(3);
            return;
        }
    }
    // Every line goes to the log, but only the first one is acted on.
    const QString komento = rivit.isEmpty() ? QString() : rivit.first();
    const QString s = sana(komento);
    // The word's own rule wins over "*", and without either the list is empty. value() gives a
    // copy, so the answer appended below does not end up in m_saannot.
    QList<TToimi> toimet = m_saannot.value(s, m_saannot.value(QStringLiteral("*")));
    bool oletus = true;
    for (const TToimi &t : toimet)
        if (t.laji == TToimi::Reply || t.laji == TToimi::NoReply) oletus = false;
    // A rule that only writes, sends or waits still gets the built-in answer, placed last so that
    // the files are there before it goes out. Reply replaces that answer and NoReply suppresses
    // it; words starting with AKTIVOI get none.
    if (oletus && !s.startsWith(QStringLiteral("AKTIVOI"))) {
        const QString v = OletusVastaus(komento);
        if (!v.isEmpty()) toimet.append(TToimi{TToimi::Reply, v, QString()});
    }
    suorita(toimet, 0, {}, kentat(komento));
}

// Replies are gathered and go out as one message at the end, or earlier when a Send or Delay
// comes. Lists are taken by value because a delayed run outlives its caller, and other commands
// may be handled meanwhile.
void TFakeSibling::suorita(QList<TToimi> toimet, int i, QStringList vastaukset, QStringList kentat)
{
    for (; i < toimet.size(); ++i) {
        const TToimi &t = toimet[i];
        switch (t.laji) {
        case TToimi::Reply: vastaukset << korvaa(t.a, kentat); break;
        case TToimi::NoReply: break;
        case TToimi::Write: {
            QDir().mkpath(QFileInfo(korvaa(t.a, kentat)).absolutePath());
            QByteArray sisalto;
            if (t.b.startsWith(u'@')) { // a fixture file, copied byte for byte
                QFile lahde(t.b.mid(1));
                if (!lahde.open(QIODevice::ReadOnly)) {
                    std::fprintf(stderr, "fake-sibling: fixture %s: %s\n", qPrintable(lahde.fileName()),
                                 qPrintable(lahde.errorString()));
                    // Leaves only the switch: the file is not written, but the actions after it
                    // still run and the replies are still sent.
                    break;
                }
                sisalto = lahde.readAll();
            } else {
                sisalto = vl::toCp1252(korvaa(t.b, kentat)); // exchange files are Windows-1252
            }
            // Written whole or not at all: the program reads the file as soon as the answer comes.
            QString syy;
            if (!vl::KirjoitaTiedosto(korvaa(t.a, kentat), sisalto, &syy))
                std::fprintf(stderr, "fake-sibling: %s\n", qPrintable(syy));
            break;
        }
        case TToimi::Wfs: {
            // The WFS file of the command (NOUDAWFS2 carries the year) under the maps folder a.
            const bool kasvu = !kentat.isEmpty();
            const QString vuosi = kasvu ? kentat.first() : QString();
            const QString tied = WfsTiedosto(korvaa(t.a, kentat), kasvu, vuosi);
            QDir().mkpath(QFileInfo(tied).absolutePath());
            QByteArray sisalto = WfsNayte(kasvu, vuosi);
            if (t.b.startsWith(u'@')) {
                QFile lahde(t.b.mid(1));
                if (!lahde.open(QIODevice::ReadOnly)) {
                    std::fprintf(stderr, "fake-sibling: fixture %s: %s\n", qPrintable(lahde.fileName()),
                                 qPrintable(lahde.errorString()));
                    break;
                }
                sisalto = lahde.readAll();
            }
            QString syy;
            if (!vl::KirjoitaTiedosto(tied, sisalto, &syy))
                std::fprintf(stderr, "fake-sibling: %s\n", qPrintable(syy));
            break;
        }
        case TToimi::Send:
            // Earlier replies go first to keep the order of the rules; the Send text then travels
            // as a message of its own.
            if (!vastaukset.isEmpty()) laheta(vastaukset);
            vastaukset.clear();
            laheta({korvaa(t.a, kentat)});
            break;
        case TToimi::Delay: {
            if (!vastaukset.isEmpty()) laheta(vastaukset);
            // The rest resumes at i + 1 with no replies, since those were just sent. With this as
            // context the timer is dropped if the object is destroyed. A value that is not a
            // number counts as 0 and resumes from the event loop.
            QTimer::singleShot(t.a.toInt(), this, [=, this] { suorita(toimet, i + 1, {}, kentat); });
            return;
        }
        }
    }
    if (!vastaukset.isEmpty()) laheta(vastaukset);
}

void TFakeSibling::laheta(const QStringList &rivit)
{
    vl::TDdeClientConv c;
    // Each message opens its own conversation, and the chain stops at the first step that fails. A
    // failure is only printed; nothing is sent again.
    if (!c.SetLink(m_peer, QStringLiteral("VELMORA")) || !c.OpenLink() || !c.ExecuteMacro(rivit.join(QStringLiteral("\r\n"))))
        std::fprintf(stderr, "fake-sibling: no answer to %s\n", qPrintable(m_peer));
    c.CloseLink();
}
