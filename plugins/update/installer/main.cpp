// The update's installer: started detached by the version update on the
// package it has verified (its one argument), it waits for the program that
// started it to end, unpacks the package into the program folder and starts
// the program again. What it needs besides the package comes in its
// environment, set by the version update:
//   QUENLOR_INSTALL_WAIT_PID  the process to wait for
//   QUENLOR_INSTALL_TARGET    the program folder (absolute)
//   QUENLOR_INSTALL_RESTART   the program to start afterwards (absolute)
//   QUENLOR_INSTALL_SHA256    the SHA-256 the package was checked against
// The package is opened once and read only through that descriptor: it must
// be this user's, writable by nobody else, and hash to the digest it was
// checked against, so what is unpacked is what was checked even if its name
// is given to another file meanwhile.
// The program is started again whether the package installed or not, so
// that a refused package leaves the user with the program as it was.
#include "plugins/update/installer/PackageArchive.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// How long the program may take to end after it started us.
constexpr int kWaitForEndMs = 60000;

QTextStream &out()
{
    static QTextStream stream(stderr);
    return stream;
}

void say(const QString &line)
{
    out() << "QuenlorInstaller: " << line << Qt::endl;
}

bool sameFile(const char *a, const QString &b)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(a, &first) == 0 && ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Whether the process is the program that started us: this user's, running
// the program to start again. Any other (another user's, or one that took
// the number of a program long ended) is not waited for.
bool isTheProgram(pid_t pid, const QString &program)
{
    struct stat self = {};
    if (::stat("/proc/self", &self) != 0)
        return true; // nothing to tell by
    const QByteArray proc = "/proc/" + QByteArray::number(qint64(pid));
    struct stat process = {};
    if (::stat(proc.constData(), &process) != 0 || process.st_uid != ::getuid())
        return false;
    if (program.isEmpty())
        return true;
    const QByteArray exe = proc + "/exe";
    if (sameFile(exe.constData(), program))
        return true;
    // Its file replaced since it started: the name it ran from tells.
    QString ran = QFile::symLinkTarget(QString::fromLocal8Bit(exe));
    if (ran.endsWith(QLatin1String(" (deleted)")))
        ran.chop(10);
    return !ran.isEmpty() && ran == QFileInfo(program).absoluteFilePath();
}

// True once the process has ended (or never was, or is not the program),
// false when it still runs after the limit.
bool waitForEnd(pid_t pid, const QString &program)
{
#ifdef SYS_pidfd_open
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        // Asked once the descriptor holds the process: a number given to
        // another process later is not mistaken for it.
        if (!isTheProgram(pid, program)) {
            ::close(fd);
            say(QStringLiteral("process %1 is not the program; not waited for").arg(pid));
            return true;
        }
        pollfd ready = {fd, POLLIN, 0};
        int result;
        do {
            result = ::poll(&ready, 1, kWaitForEndMs);
        } while (result < 0 && errno == EINTR);
        ::close(fd);
        return result > 0;
    }
    if (errno == ESRCH)
        return true;
#endif
    // A kernel without process descriptors: asked again and again.
    if (!isTheProgram(pid, program)) {
        say(QStringLiteral("process %1 is not the program; not waited for").arg(pid));
        return true;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitForEndMs);
    while (::kill(pid, 0) == 0 && isTheProgram(pid, program)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The package, opened once: a regular file of this user's that nobody else
// can write, whose bytes hash to digest; -1 (with why) otherwise.
int openChecked(const QString &package, const QString &digest, QString *why)
{
    const int fd =
        ::open(QFile::encodeName(package).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *why = QStringLiteral("the package cannot be opened");
        return -1;
    }
    struct stat held = {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::getuid() ||
        (held.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        *why = QStringLiteral("the package is not a file of this user's alone");
        return -1;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            *why = QStringLiteral("the package cannot be read");
            return -1;
        }
        if (n == 0)
            break;
        hash.addData(block.data(), int(n));
    }
    if (digest.isEmpty() || QString::fromLatin1(hash.result().toHex()) != digest.toLower()) {
        ::close(fd);
        *why = QStringLiteral("the package is not the one checked");
        return -1;
    }
    return fd;
}

bool restart(const QString &program, const QString &folder)
{
    if (program.isEmpty())
        return true;
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isExecutable()) {
        say(QStringLiteral("the program %1 cannot be started").arg(program));
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QUENLOR_INSTALL_WAIT_PID", "QUENLOR_INSTALL_TARGET",
                             "QUENLOR_INSTALL_RESTART", "QUENLOR_INSTALL_SHA256"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        say(QStringLiteral("the program %1 did not start").arg(program));
        return false;
    }
    say(QStringLiteral("started %1 (pid %2)").arg(program).arg(pid));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        say(QStringLiteral("usage: QuenlorInstaller <package>"));
        return 2;
    }
    const QString package = arguments.at(1);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString target = environment.value(QStringLiteral("QUENLOR_INSTALL_TARGET"));
    const QString program = environment.value(QStringLiteral("QUENLOR_INSTALL_RESTART"));
    bool pidOk = true;
    const QString pidText = environment.value(QStringLiteral("QUENLOR_INSTALL_WAIT_PID"));
    const qint64 pid = pidText.isEmpty() ? 0 : pidText.toLongLong(&pidOk);
    if (!pidOk || pid < 0 || target.isEmpty()) {
        say(QStringLiteral("started without the program folder or with a bad process id"));
        return 2;
    }
    if (pid > 0) {
        say(QStringLiteral("waiting for process %1 to end").arg(pid));
        if (!waitForEnd(pid_t(pid), program)) {
            // Its files are not replaced under it; it still runs, nothing
            // to start again.
            say(QStringLiteral("process %1 did not end; nothing installed").arg(pid));
            return 1;
        }
    }
    // An earlier run stopped half way (a crash, a kill, a power cut) is
    // undone first, whatever becomes of this package: the folder holds the
    // program as it was before that run.
    const QString unfinished = Fanlowe::PackageArchive::recover(target);
    if (!unfinished.isEmpty())
        say(QStringLiteral("an unfinished update could not be undone: %1").arg(unfinished));
    QStringList written;
    QString error;
    const int fd =
        openChecked(package, environment.value(QStringLiteral("QUENLOR_INSTALL_SHA256")), &error);
    const bool installed = fd >= 0 && Fanlowe::PackageArchive::unpack(fd, target, &written, &error);
    if (fd >= 0)
        ::close(fd);
    if (installed) {
        say(QStringLiteral("installed %1 into %2: %3")
                .arg(package, target, written.join(QStringLiteral(", "))));
    } else {
        say(QStringLiteral("%1 not installed: %2").arg(package, error));
    }
    const bool started = restart(program, target);
    return installed && started ? 0 : 1;
}
