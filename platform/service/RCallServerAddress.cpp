/*
 * Keeps a data folder to one running server by holding a write lock on the folder's address file,
 * and lets other processes find that server. claim() opens and locks the file and keeps the
 * descriptor, publish() writes through that descriptor, and release() removes the file and closes
 * it, so publish() fails until claim() has succeeded. running() needs no object: it asks the
 * kernel whether the lock is held and only then reads the address.
 */
#include "platform/service/RCallServerAddress.h"

#include "platform/service/RCallTicket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file, as one lock.
struct flock wholeFile(short type)
{
    // Zeroed because an open file description lock requires l_pid to be 0. With l_len at 0 the
    // lock reaches to the end of the file however it grows, so the rewriting in publish() stays
    // covered.
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

QByteArray readHead(int fd)
{
    char buffer[128];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    return n > 0 ? QByteArray(buffer, static_cast<int>(n)) : QByteArray();
}

// The first line, when it is an address on this machine.
QString addressOf(const QByteArray &text)
{
    static const QRegularExpression form(QStringLiteral("^127\\.0\\.0\\.1:[1-9][0-9]{0,4}$"));
    const QString first = QString::fromUtf8(text.left(text.indexOf('\n'))).trimmed();
    return form.match(first).hasMatch() ? first : QString();
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

RCallServerAddress::~RCallServerAddress()
{
    release();
}

bool RCallServerAddress::claim(const QString &dataDir, QString &error)
{
    // Opening the file again would make a second open file description, whose lock would conflict
    // with the one this object already holds. A claimed object therefore answers true without
    // looking at dataDir.
    if (m_fd >= 0)
        return true;
    if (!QDir(dataDir).mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot make the data folder %1").arg(dataDir);
        return false;
    }
    const QString path = RCallTicket::addressFile(dataDir);
    const QByteArray native = QFile::encodeName(path);
    // A server that stops removes the file before letting it go: one that
    // opened the file just before that holds a lock on a removed file, and
    // tries again on the new one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Opened without O_TRUNC, since the file may hold a running server's address, which is
        // read below for the refusal. O_CLOEXEC keeps a program started from here from inheriting
        // the descriptor and the lock with it.
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = QStringLiteral("cannot open %1: %2").arg(path, systemError());
            return false;
        }
        struct flock lock = wholeFile(F_WRLCK);
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            // Kept at once, because the read and the close below may change errno.
            const int why = errno;
            const QByteArray text = readHead(fd);
            ::close(fd);
            if (why == EAGAIN || why == EACCES) {
                const QList<QByteArray> lines = text.split('\n');
                error = QStringLiteral("another call server (pid %1) serves the data folder %2 at "
                                       "%3; stop it first, or give this one a data folder of its "
                                       "own")
                            .arg(lines.size() > 1 ? QString::fromUtf8(lines[1]).trimmed()
                                                  : QStringLiteral("unknown"),
                                 dataDir,
                                 addressOf(text).isEmpty() ? QStringLiteral("an address not yet "
                                                                            "written")
                                                           : addressOf(text));
            } else {
                errno = why;
                error = QStringLiteral("cannot lock %1: %2").arg(path, systemError());
            }
            return false;
        }
        struct stat opened = {};
        struct stat named = {};
        // The lock counts only if the path still leads to the very file that was opened: same
        // device and same inode. Otherwise the descriptor is closed, which drops the lock, and the
        // next round opens the path afresh.
        if (::fstat(fd, &opened) == 0 && ::stat(native.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            return true;
        }
        ::close(fd);
    }
    error = QStringLiteral("cannot claim %1: it keeps being replaced").arg(path);
    return false;
}

bool RCallServerAddress::publish(const QString &address, QString &error)
{
    if (m_fd < 0) {
        error = QStringLiteral("the address file is not claimed");
        return false;
    }
    const QByteArray text =
        address.toUtf8() + '\n' + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    // Truncated first: a reader meanwhile finds no address, never half of
    // the old one joined to the new.
    if (::ftruncate(m_fd, 0) != 0 ||
        ::pwrite(m_fd, text.constData(), static_cast<size_t>(text.size()), 0) != text.size()) {
        error = QStringLiteral("cannot write %1: %2").arg(m_path, systemError());
        return false;
    }
    return true;
}

void RCallServerAddress::release()
{
    // The file is removed while the lock is still held. Closed first, it could be claimed by
    // another server in between, and the removal would then take away that server's file.
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

QString RCallServerAddress::running(const QString &dataDir)
{
    const QByteArray native = QFile::encodeName(RCallTicket::addressFile(dataDir));
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QString();
    // Asks whether a lock is held without taking one, so that a server
    // starting meanwhile never finds the file taken by the service.
    struct flock lock = wholeFile(F_RDLCK);
    // The kernel sets l_type to F_UNLCK when nothing stands against the read lock asked about; a
    // server's write lock is reported instead, so any other type means the file is held.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    const QByteArray text = held ? readHead(fd) : QByteArray();
    ::close(fd);
    return addressOf(text);
}
