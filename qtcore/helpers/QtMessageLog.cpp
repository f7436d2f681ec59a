#include "qtcore/helpers/QtMessageLog.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"

#include <atomic>
#include <mutex>

namespace Wendrill {

namespace {

// Written once, by the one install; read by every thread that logs.
std::atomic<QtMessageHandler> g_previous{nullptr};
std::atomic<bool> g_debugOnConsole{true};

void logQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A handler must not throw into Qt; a failed mask drops the message
    // rather than let its text out unmasked.
    QString masked;
    try {
        masked = redactedQtMessage(message);
        // Before the trace log is set up a message goes on to the handler below only.
        if (Zq::RLog::traceLogger())
            rtraceLog(qtMessageTraceLevel(type), "{0}", masked.toStdString());
    } catch (...) {
        return;
    }
    if ((type == QtDebugMsg || type == QtInfoMsg) && !g_debugOnConsole.load())
        return;
    if (QtMessageHandler previous = g_previous.load())
        previous(type, context, masked);
}

} // namespace

int qtMessageTraceLevel(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return 2;
    case QtWarningMsg:
        return 3;
    case QtCriticalMsg:
        return 4;
    case QtFatalMsg:
        return 5;
    }
    return 2;
}

QString redactedQtMessage(const QString &message)
{
    return QString::fromStdString(Zq::RSecretMask::mask(message.toStdString()));
}

void installQtMessageLog()
{
    static std::once_flag once;
    std::call_once(once, [] { g_previous = qInstallMessageHandler(&logQtMessage); });
}

void setQtDebugMessagesOnConsole(bool on)
{
    g_debugOnConsole.store(on);
}

} // namespace Wendrill
