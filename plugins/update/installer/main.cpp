// The update's installer: started detached by the version update on the
// package it has verified (its one argument), it waits for the program that
// started it to end, unpacks the package into the program folder and starts
// the program again. What it needs besides the package comes in its
// environment, set by the version update:
//   QUENLOR_INSTALL_WAIT_PID  the process to wait for
//   QUENLOR_INSTALL_TARGET    the program folder (absolute)
//   QUENLOR_INSTALL_RESTART   the program to start afterwards (absolute)
// The program is started again whether the package installed or not, so
// that a refused package leaves the user with the program as it was.
#include "plugins/update/installer/PackageArchive.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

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

// True once the process has ended (or never was), false when it still runs
// after the limit.
bool waitForEnd(pid_t pid)
{
#ifdef SYS_pidfd_open
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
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
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitForEndMs);
    while (::kill(pid, 0) == 0 || errno == EPERM) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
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
    for (const char *name :
         {"QUENLOR_INSTALL_WAIT_PID", "QUENLOR_INSTALL_TARGET", "QUENLOR_INSTALL_RESTART"})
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
        if (!waitForEnd(pid_t(pid))) {
            // Its files are not replaced under it; it still runs, nothing
            // to start again.
            say(QStringLiteral("process %1 did not end; nothing installed").arg(pid));
            return 1;
        }
    }
    QStringList written;
    QString error;
    const bool installed = Fanlowe::PackageArchive::unpack(package, target, &written, &error);
    if (installed) {
        say(QStringLiteral("installed %1 into %2: %3")
                .arg(package, target, written.join(QStringLiteral(", "))));
    } else {
        say(QStringLiteral("%1 not installed: %2").arg(package, error));
    }
    const bool started = restart(program, target);
    return installed && started ? 0 : 1;
}
