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
#include <pwd.h>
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
