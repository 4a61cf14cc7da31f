// The DDE stand-in's transport and the program launcher.
#include "platform/vl_dde.h"
#include "platform/vl_winexec.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points the socket folder at a subfolder of the test's temporary directory, so the servers
// started here meet no socket outside it.
class DDEKuljetus : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = vl_test::tempDir() + QStringLiteral("/dde");
        vl::AsetaDdeKansio(kansio);
    }
    void TearDown() override { vl::AsetaDdeKansio(QString()); }

    // Waits by running the event loop in 10 ms slices, because the server under test lives in this
    // same thread and handles its sockets only there. The condition may be evaluated again after
    // it has become true, so it must bear repeated calls.
    static bool odota(const std::function<bool()> &cond, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < ms) QTest::qWait(10);
        return cond();
    }

    QString kansio;
};

TEST_F(DDEKuljetus, ServerTakesFramesAcknowledgesThemAndRefusesAnOversizedOne)
{
    vl::TDdeServerConv server(QStringLiteral("Velmora"), QStringLiteral("VELMORA"));
    QList<QStringList> saadut;
    QObject::connect(&server, &vl::TDdeServerConv::ExecuteMacro, [&](const QStringList &r) { saadut << r; });
    ASSERT_TRUE(server.Kuuntele());
    EXPECT_EQ(server.Polku(), kansio + QStringLiteral("/VELMORA.VELMORA"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(kansio).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    vl::TDdeServerConv toinen(QStringLiteral("velmora"), QStringLiteral("velmora"));
    EXPECT_FALSE(toinen.Kuuntele()) << "names match without regard to case; a live server keeps them";

    QLocalSocket s;
    s.connectToServer(server.Polku());
    ASSERT_TRUE(s.waitForConnected(1000));
    // Two frames in one write: the server has to find the border between them itself. The line
    // break inside the first frame splits that command into two list items, not into two commands.
    s.write(vl::DdeKehys(QStringLiteral("AKTIVOIVELMORA\r\nX")) + vl::DdeKehys(QStringLiteral("LUEYHTEISETINI")));
    ASSERT_TRUE(odota([&] { return saadut.size() == 2; }));
    EXPECT_EQ(saadut[0], QStringList({QStringLiteral("AKTIVOIVELMORA"), QStringLiteral("X")}));
    EXPECT_EQ(saadut[1], QStringList({QStringLiteral("LUEYHTEISETINI")}));
    ASSERT_TRUE(odota([&] { return s.bytesAvailable() >= 2; }));
    // One acknowledgement byte for each of the two frames.
    EXPECT_EQ(s.readAll(), QByteArray(2, vl::DdeKuittaus));

    // A length beyond 64 KiB: the connection goes and nothing is handled.
    s.write(QByteArray("\x01\x00\x01\x00", 4) + QByteArray(100, 'a'));
    // The four length bytes give 65537 read low byte first and a larger number read high byte
    // first, so the limit of 65536 is passed either way.
    EXPECT_TRUE(odota([&] { return s.state() == QLocalSocket::UnconnectedState; }));
    QTest::qWait(50);
    EXPECT_EQ(saadut.size(), 2);

    // The client side: a missing service fails at once; a command too long is not sent.
    vl::TDdeClientConv c;
    ASSERT_TRUE(c.SetLink(QStringLiteral("Velmora"), QStringLiteral("VELMORA")));
    ASSERT_TRUE(c.OpenLink());
    // One character over the limit on a link that has just opened, so only the length can make the
    // call fail.
    EXPECT_FALSE(c.ExecuteMacro(QString(vl::DdeMaxKomento + 1, u'a')));
    c.CloseLink();
    vl::TDdeClientConv puuttuva;
    puuttuva.SetLink(QStringLiteral("Sarkamo"), QStringLiteral("Ddehomma"));
    EXPECT_FALSE(puuttuva.OpenLink());
    EXPECT_FALSE(puuttuva.ExecuteMacro(QStringLiteral("X")));

    // A socket left by a dead server is taken over.
    server.Sulje();
    // The old server object still exists here, so it is the closing, not the destruction, that
    // frees the name.
    vl::TDdeServerConv uusi(QStringLiteral("Velmora"), QStringLiteral("VELMORA"));
    EXPECT_TRUE(uusi.Kuuntele());
}

TEST_F(DDEKuljetus, APeerOfAnotherUserIsRefused)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user nobody";
    vl::TDdeServerConv server(QStringLiteral("Velmora"), QStringLiteral("VELMORA"));
    int saadut = 0;
    QObject::connect(&server, &vl::TDdeServerConv::ExecuteMacro, [&](const QStringList &) { ++saadut; });
    ASSERT_TRUE(server.Kuuntele());
    // Open the way through the file system, so that only the peer check stands.
    ::chmod(QFile::encodeName(QFileInfo(kansio).absolutePath()).constData(), 0755);
    ::chmod(QFile::encodeName(kansio).constData(), 0755);
    ::chmod(QFile::encodeName(server.Polku()).constData(), 0777);

    // The path and the frame are encoded before the fork, so the child only reads finished bytes.
    const QByteArray polku = QFile::encodeName(server.Polku());
    const QByteArray kehys = vl::DdeKehys(QStringLiteral("LUEYHTEISETINI"));
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t lapsi = ::fork();
    ASSERT_GE(lapsi, 0);
    // The child uses plain system calls and leaves through _exit, so neither Qt's nor the test
    // framework's cleanup runs twice. Its exit code tells how far it came: 3 the user change
    // failed, 4 no connection, 5 the write failed, 6 an acknowledgement arrived, 0 the connection
    // ended without one.
    if (lapsi == 0) {
        // The group goes first: once the user id is changed, the process no longer has the right
        // to change its group.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a {};
        a.sun_family = AF_UNIX;
        // The structure starts zeroed and the last byte is left alone, so the path stays
        // terminated.
        std::strncpy(a.sun_path, polku.constData(), sizeof a.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) ::_exit(4);
        if (::write(fd, kehys.constData(), size_t(kehys.size())) != kehys.size()) ::_exit(5);
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1); // the server closes without acknowledging
        ::_exit(n == 1 ? 6 : 0);
    }
    int tila = 0;
    bool loppui = false;
    // The child blocks in read() until the server closes, and the server runs in this process's
    // event loop, so a blocking waitpid() would stop both. The result is latched in loppui because
    // a child can be reaped only once and odota() evaluates the condition again at the end.
    ASSERT_TRUE(odota([&] { return loppui = loppui || ::waitpid(lapsi, &tila, WNOHANG) == lapsi; }, 5000));
    ASSERT_TRUE(WIFEXITED(tila));
    EXPECT_EQ(WEXITSTATUS(tila), 0);
    QTest::qWait(50);
    EXPECT_EQ(saadut, 0);
    EXPECT_EQ(server.Torjutut(), 1);
}

// A peer holding many connections: the server keeps at most the cap open, closing the ones idle
// longest, and a new conversation still goes through; a connection holds one frame at most.
TEST_F(DDEKuljetus, ConnectionsBeyondTheCapCloseTheIdlestAndFramesAreHeldOneAtATime)
{
    vl::TDdeServerConv server(QStringLiteral("Velmora"), QStringLiteral("VELMORA"));
    QStringList saadut;
    QObject::connect(&server, &vl::TDdeServerConv::ExecuteMacro, [&](const QStringList &r) { saadut << r; });
    ASSERT_TRUE(server.Kuuntele());
    std::vector<std::unique_ptr<QLocalSocket>> yhteydet;
    for (int i = 0; i < vl::DdeMaxYhteydet; ++i) {
        yhteydet.push_back(std::make_unique<QLocalSocket>());
        yhteydet.back()->connectToServer(server.Polku());
        ASSERT_TRUE(yhteydet.back()->waitForConnected(1000));
        QTest::qWait(1); // accepted in turn, so the first ones are the idlest
    }
    // The first connection spoke last: it is no longer the idlest.
    yhteydet[0]->write(vl::DdeKehys(QStringLiteral("ENSIMMÄINEN")));
    ASSERT_TRUE(odota([&] { return saadut.size() == 1; }));
    for (int i = 0; i < 16; ++i) {
        auto uusi = std::make_unique<QLocalSocket>();
        uusi->connectToServer(server.Polku());
        ASSERT_TRUE(uusi->waitForConnected(1000));
        yhteydet.push_back(std::move(uusi));
    }
    ASSERT_TRUE(odota([&] { return server.Yhteyksia() == vl::DdeMaxYhteydet; }));
    auto suljettu = [&](int i) {
        return yhteydet[size_t(i)]->state() == QLocalSocket::UnconnectedState;
    };
    ASSERT_TRUE(odota([&] { return suljettu(1) && suljettu(16); }));
    EXPECT_FALSE(suljettu(0)) << "the one that spoke last stays";
    EXPECT_FALSE(suljettu(17));
    EXPECT_FALSE(suljettu(int(yhteydet.size()) - 1));

    // One write of many whole frames and an unfinished one: never more than a frame held.
    QByteArray tulva;
    for (int i = 0; i < 40; ++i) tulva += vl::DdeKehys(QString(60000, QLatin1Char('x')));
    tulva += vl::DdeKehys(QStringLiteral("VIIMEINEN")).left(8);
    QLocalSocket &viimeinen = *yhteydet.back();
    viimeinen.write(tulva);
    ASSERT_TRUE(odota([&] { return saadut.size() == 41; }));
    EXPECT_LE(server.SuurinPuskuri(), 4 + vl::DdeMaxKomento);
    viimeinen.write(vl::DdeKehys(QStringLiteral("VIIMEINEN")).mid(8));
    ASSERT_TRUE(odota([&] { return saadut.size() == 42; }));
    EXPECT_EQ(saadut.last(), u"VIIMEINEN");
}

// With no file descriptor left, Qt's server closes for good on the next connection; the watch
// listens again, says once that it could not while the descriptors are gone, and the link
// works again after.
TEST_F(DDEKuljetus, AServerStoppedByRunningOutOfDescriptorsListensAgainAndSaysSoOnce)
{
    vl::TDdeServerConv server(QStringLiteral("Velmora"), QStringLiteral("VELMORA"));
    int katkokset = 0;
    QStringList saadut;
    QObject::connect(&server, &vl::TDdeServerConv::KuunteluKatkesi, [&] { ++katkokset; });
    QObject::connect(&server, &vl::TDdeServerConv::ExecuteMacro, [&](const QStringList &r) { saadut << r; });
    server.AsetaVahtivali(1000);
    ASSERT_TRUE(server.Kuuntele());

    QLocalSocket odottava; // connected before the limit, accepted after it
    odottava.connectToServer(server.Polku());
    ASSERT_TRUE(odottava.waitForConnected(1000));
    struct rlimit vanha {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &vanha), 0);
    const int vapaa = ::dup(0); // the lowest free descriptor
    ASSERT_GE(vapaa, 0);
    ::close(vapaa);
    struct rlimit uusi = vanha;
    uusi.rlim_cur = rlim_t(vapaa);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &uusi), 0);
    std::vector<int> varatut;
    // The failed accept closes the listening socket; the descriptors freed with it are taken at
    // once, so the watch's tries fail as they do while the descriptors are gone.
    QElapsedTimer aika;
    aika.start();
    while (QFileInfo::exists(server.Polku()) && aika.elapsed() < 3000) QTest::qWait(1);
    const bool kiinni = !QFileInfo::exists(server.Polku());
    auto varaa = [&] {
        for (int fd; (fd = ::dup(0)) >= 0;) varatut.push_back(fd);
    };
    if (kiinni) varaa();
    for (int i = 0; i < 250; ++i) {
        QTest::qWait(10);
        varaa(); // what a dropped connection frees
    }
    const bool kuunteliKatkolla = server.Kuuntelee();
    for (int fd : varatut) ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &vanha), 0);
    ASSERT_TRUE(kiinni) << "the failed accept did not close the server";
    EXPECT_FALSE(kuunteliKatkolla);
    EXPECT_EQ(katkokset, 1) << "told once, not at every try";

    ASSERT_TRUE(odota([&] { return server.Kuuntelee(); }, 3000));
    vl::TDdeClientConv c;
    ASSERT_TRUE(c.SetLink(QStringLiteral("Velmora"), QStringLiteral("VELMORA")));
    ASSERT_TRUE(c.OpenLink());
    QLocalSocket suora;
    suora.connectToServer(server.Polku());
    ASSERT_TRUE(suora.waitForConnected(1000));
    suora.write(vl::DdeKehys(QStringLiteral("TAAS")));
    ASSERT_TRUE(odota([&] { return saadut.size() == 1; }));
    EXPECT_EQ(saadut.first(), u"TAAS");
    EXPECT_EQ(katkokset, 1);
}

TEST_F(DDEKuljetus, WinExecStartsDetachedWithoutShellAndReportsFailure)
{
    const QString dir = vl_test::tempDir();
    const QString merkki = dir + QStringLiteral("/argumentit");
    // The file is lower case with no ending, while the call below asks for "\OHJELMA.exe": the
    // separator, the letter case and the ending all have to be resolved.
    QFile f(dir + QStringLiteral("/ohjelma"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(merkki).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The arguments reach the program as they are: no shell reads them.
    EXPECT_TRUE(vl::WinExec(dir + QStringLiteral("\\OHJELMA.exe"), {QStringLiteral("a b"), QStringLiteral("$(id);x")}));
    // The shell creates the output file empty before the first echo, so its mere existence would
    // be too early a sign.
    ASSERT_TRUE(odota([&] { return QFileInfo(merkki).size() > 0; }));
    QFile m(merkki);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll(), QByteArray("a b\n$(id);x\n"));

    QString virhe;
    EXPECT_FALSE(vl::WinExec(dir + QStringLiteral("/puuttuu.exe"), {}, &virhe));
    EXPECT_FALSE(virhe.isEmpty());
    QFile ei(dir + QStringLiteral("/eisuoritettava"));
    ASSERT_TRUE(ei.open(QIODevice::WriteOnly));
    ei.close();
    // This file exists but has no execute permission, so existence alone is not enough to be
    // started.
    EXPECT_FALSE(vl::WinExec(ei.fileName()));
    EXPECT_FALSE(vl::WinExec(dir)) << "a folder is no program";
}

} // namespace
