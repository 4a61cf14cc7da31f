#pragma once
// A really full file system for tests: a small tmpfs mounted over a temporary folder (needs the
// right to mount, as root in CI) and filled to the last byte on request.
#include "support/vl_testenv.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vl_test {

class TaysiLevy {
public:
    TaysiLevy() : m_dir(tempDir() + QStringLiteral("/levy"))
    {
        QDir().mkpath(m_dir);
        m_ok = ::mount("tmpfs", QFile::encodeName(m_dir).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~TaysiLevy()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_ok)
            ::umount2(QFile::encodeName(m_dir).constData(), MNT_DETACH);
    }
    TaysiLevy(const TaysiLevy &) = delete;
    TaysiLevy &operator=(const TaysiLevy &) = delete;

    // False when the file system could not be mounted (the test is then skipped).
    bool ok() const { return m_ok; }
    QString polku(const QString &nimi) const { return m_dir + QLatin1Char('/') + nimi; }

    // Fills every free byte with a filler file; true when the disk is full.
    bool tayta()
    {
        m_fd = ::open(QFile::encodeName(polku(QStringLiteral(".tayte"))).constData(), O_WRONLY | O_CREAT, 0600);
        if (m_fd < 0)
            return false;
        static const char lohko[4096] = {};
        for (size_t n = sizeof lohko; n > 0;) {
            if (::write(m_fd, lohko, n) < 0) {
                if (errno != ENOSPC)
                    return false;
                n /= 2; // the last bytes of the last page
            }
        }
        return true;
    }
    // Frees the space again.
    void vapauta()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        QFile::remove(polku(QStringLiteral(".tayte")));
    }

private:
    QString m_dir;
    bool m_ok = false;
    int m_fd = -1;
};

} // namespace vl_test
