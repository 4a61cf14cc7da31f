// fake-sibling: a scriptable stand-in for the two sibling programs (see README.md).
#include "tools/fake-sibling/vl_fake_sibling.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Serves one sibling service, set up from the command line, until the event loop ends. The
// optional rule file is parsed into saannot and handed to TFakeSibling, whose Aloita must succeed
// before the loop starts. Exit code 2 means unreadable rules, 1 a service that could not start.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    const QCommandLineOption service("service", "Served service: Sarkamo or Honkamo.", "name", "Sarkamo");
    const QCommandLineOption peer("peer", "The map program's service (topic VELMORA).", "name", "velmora");
    const QCommandLineOption rules("rules", "Rule file.", "file");
    const QCommandLineOption log("log", "Where the received commands are written.", "file");
    const QCommandLineOption dir("dde-dir", "Socket folder.", "folder");
    p.addOptions({service, peer, rules, log, dir});
    p.process(app);
    // Set before TFakeSibling is built and started, so that the service uses this folder.
    if (p.isSet(dir)) vl::AsetaDdeKansio(p.value(dir));

    TSaannot saannot;
    if (p.isSet(rules)) {
        QFile f(p.value(rules));
        QString virhe;
        // If open fails, LueSaannot is skipped and virhe stays empty, so the message names only
        // the file.
        if (!f.open(QIODevice::ReadOnly) || !LueSaannot(QString::fromUtf8(f.readAll()), saannot, &virhe)) {
            std::fprintf(stderr, "fake-sibling: cannot read the rules %s %s\n", qPrintable(p.value(rules)),
                         qPrintable(virhe));
            return 2;
        }
    }
    TFakeSibling s(p.value(service), p.value(peer), saannot, p.value(log));
    if (!s.Aloita()) {
        std::fprintf(stderr, "fake-sibling: cannot serve %s\n", qPrintable(p.value(service)));
        return 1;
    }
    return app.exec();
}
