// Single-instance guard across real processes: this test program starts itself again as the
// later instance (chosen by an environment variable before any test runs).
#include "platform/vl_singleinstance.h"
#include "support/vl_testenv.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QLocalSocket>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstring>
#include <memory>

#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Ensimmainen = 3; // exit code of a child that found no other instance

// The child: runs the guard under the given name and ends at once.
int lapsiJosPyydetty()
{
    const QByteArray nimi = qgetenv("VL_SINGLEINSTANCE_CHILD");
    if (nimi.isEmpty()) return 0;
    int argc = 1;
    char arg0[] = "child";
    char *argv[] = {arg0, nullptr};
    int koodi;
    {
        QCoreApplication app(argc, argv);
        TSingleInstance guard(QString::fromLocal8Bit(nimi));
        koodi = guard.Tarkista() ? Ensimmainen : 0;
    }
    std::fflush(nullptr);
    std::_Exit(koodi);
}
const int lapsi = lapsiJosPyydetty();

QProcess *kaynnistaLapsi(const QString &nimi)
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VL_SINGLEINSTANCE_CHILD", nimi);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

// Counts Aktivoi signals; odota serves the event loop until one more arrives or the time ends.
struct Laskuri {
    explicit Laskuri(TSingleInstance &g) { QObject::connect(&g, &TSingleInstance::Aktivoi, [this] { ++maara; }); }
    bool odota(int ms)
    {
        const int alku = maara;
        QElapsedTimer t;
        t.start();
        while (maara == alku && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return maara > alku;
    }
    int maara = 0;
};

QString testiNimi(const char *loppu)
{
    return vl_test::tempDir() + QStringLiteral("/velmora-test-%1.%2").arg(::getpid()).arg(loppu);
}

} // namespace

TEST(SingleInstance, LaterStartAsksTheFirstToComeForwardAndEnds)
{
    (void)lapsi;
    const QString nimi = testiNimi("a");
    TSingleInstance ensimmainen(nimi);
    ASSERT_TRUE(ensimmainen.Tarkista());
    Laskuri aktivoi(ensimmainen);

    std::unique_ptr<QProcess> toinen(kaynnistaLapsi(nimi));
    ASSERT_TRUE(aktivoi.odota(10000)); // the first instance serves while it waits
    ASSERT_TRUE(toinen->waitForFinished(10000));
    EXPECT_EQ(toinen->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(toinen->exitCode(), 0);
    EXPECT_EQ(aktivoi.maara, 1);
}

TEST(SingleInstance, StaleSocketIsRemovedAndTheStartRuns)
{
    const QString nimi = testiNimi("b");
    // A socket file that nobody listens on, as a crashed instance leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray polku = QFile::encodeName(nimi);
    ASSERT_LT(size_t(polku.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, polku.constData(), size_t(polku.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(nimi));

    std::unique_ptr<QProcess> lapsi(kaynnistaLapsi(nimi));
    ASSERT_TRUE(lapsi->waitForFinished(10000));
    EXPECT_EQ(lapsi->exitCode(), Ensimmainen);

    // And in this process: the guard takes the name over and a stranger's bytes are ignored.
    TSingleInstance guard(nimi);
    EXPECT_TRUE(guard.Tarkista());
    Laskuri aktivoi(guard);
    QLocalSocket vieras;
    vieras.connectToServer(nimi);
    ASSERT_TRUE(vieras.waitForConnected(2000));
    vieras.write("SOMETHING ELSE ENTIRELY\n");
    vieras.flush();
    EXPECT_FALSE(aktivoi.odota(300));
}

TEST(SingleInstance, DefaultNameIsPrivateToTheUser)
{
    const QString nimi = TSingleInstance::OletusNimi();
    EXPECT_TRUE(nimi.contains(QStringLiteral("-%1.instance").arg(::getuid()))) << nimi.toStdString();
    const QFileInfo kansio(QFileInfo(nimi).path());
    EXPECT_EQ(kansio.ownerId(), ::getuid());
    EXPECT_FALSE(kansio.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup));
}
