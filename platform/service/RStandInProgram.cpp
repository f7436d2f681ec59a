/*
 * Carries a console program from its command line to an orderly end on SIGINT or SIGTERM. The
 * signal handler only writes a byte to one end of a socket pair held in a file-wide array; a
 * notifier on the other end wakes the event loop, which reads the byte and quits. The command line
 * is read first, then signals are watched, the ready lines printed and the loop entered, after
 * which the caller's stop function runs.
 */
#include "platform/service/RStandInProgram.h"

#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    // Only a write is safe here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

} // namespace

// QCoreApplication keeps references to argc and argv, so both must outlive this object.
RStandInProgram::RStandInProgram(int &argc, char **argv, const char *name,
                                 const QString &description)
    : m_app(argc, argv)
    , m_name(QString::fromLatin1(name))
{
    // The local service's name for both: the call server's default data
    // folder is the service's.
    QCoreApplication::setApplicationName(QStringLiteral("QuenlorService"));
    m_parser.setApplicationDescription(description);
    m_parser.addHelpOption();
}

RStandInProgram::~RStandInProgram() = default;

QString RStandInProgram::defaultDataDir() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .absolutePath();
}

void RStandInProgram::process(const QList<QCommandLineOption> &options)
{
    m_parser.addOptions(options);
    m_parser.process(m_app);
}

bool RStandInProgram::port(const QCommandLineOption &option, quint16 *value) const
{
    bool ok = false;
    const uint number = m_parser.value(option).toUInt(&ok);
    // "70000" parses but is out of range; "-1" and "abc" already fail to parse. In both cases
    // *value stays as it was.
    if (!ok || number > 65535)
        return false;
    *value = static_cast<quint16>(number);
    return true;
}

void RStandInProgram::warn(const QString &text) const
{
    std::fprintf(stderr, "%s: %s\n", m_name.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
}

int RStandInProgram::fail(int code, const QString &text) const
{
    warn(text);
    return code;
}

bool RStandInProgram::watchSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        warn(QStringLiteral("cannot watch for signals"));
        return false;
    }
    m_signals = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_signals.get(), &QSocketNotifier::activated, &m_app, [] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
        QCoreApplication::quit();
    });
    // The handlers are installed last, so an early signal already finds the pair to write to.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    return true;
}

void RStandInProgram::ready(const std::vector<std::pair<const char *, QString>> &lines) const
{
    for (const auto &[key, value] : lines)
        std::printf("%s: %s\n", key, value.toUtf8().constData());
    // Output to a pipe is block-buffered; without the flush a waiting client would not see the
    // lines.
    std::fflush(stdout);
}

int RStandInProgram::run(const std::function<void()> &stop)
{
    const int rc = m_app.exec();
    stop();
    std::printf("stopped\n");
    std::fflush(stdout);
    return rc;
}
