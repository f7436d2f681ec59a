#include "qtcore/helpers/QtMessageLog.h"

#include "platform/corelib/RLog.h"

#include <QDebug>
#include <QFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>

namespace {

QString logText()
{
    if (auto logger = Zq::RLog::traceLogger())
        logger->flush();
    QFile file(QString::fromStdString(Zq::RLog::currentLogFile()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// What reaches the handler that was installed before (Qt's own prints it on
// stderr), in place of that handler for the test.
std::atomic<int> g_forwarded{0};
QString g_lastForwarded; // written by the test's own thread only
void recordForwarded(QtMsgType, const QMessageLogContext &, const QString &message)
{
    ++g_forwarded;
    g_lastForwarded = message;
}

TEST(QtMessageLogTest, QtMessagesReachTheTraceLogMaskedAndGoOnMasked)
{
    qInstallMessageHandler(&recordForwarded);
    Wendrill::installQtMessageLog();
    Wendrill::installQtMessageLog(); // a second install changes nothing
    const int before = g_forwarded;
    qDebug().noquote() << "qtlog-debug login {\"password\":\"hunter2\",\"user\":\"ann\"}";
    qWarning().noquote() << "qtlog-warning https://svc.example/api?token=abc123&x=1";
    EXPECT_EQ(g_forwarded - before, 2);
    EXPECT_FALSE(g_lastForwarded.contains(QLatin1String("abc123")))
        << g_lastForwarded.toStdString();

    const QString log = logText();
    EXPECT_TRUE(log.contains(QLatin1String("qtlog-debug"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("qtlog-warning"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("ann"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("hunter2"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("abc123"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("x=1"))) << log.toStdString();

    // With the console's debug lines off (a start that may be a second one)
    // debug and information lines reach the trace log alone; warnings
    // still go on to the console too.
    Wendrill::setQtDebugMessagesOnConsole(false);
    const int quiet = g_forwarded;
    qDebug().noquote() << "qtlog-quiet-debug";
    qInfo().noquote() << "qtlog-quiet-info";
    EXPECT_EQ(g_forwarded - quiet, 0);
    qWarning().noquote() << "qtlog-quiet-warning";
    EXPECT_EQ(g_forwarded - quiet, 1);
    Wendrill::setQtDebugMessagesOnConsole(true);
    qDebug().noquote() << "qtlog-loud-debug";
    EXPECT_EQ(g_forwarded - quiet, 2);
    const QString later = logText();
    for (const char *line : {"qtlog-quiet-debug", "qtlog-quiet-info", "qtlog-quiet-warning"})
        EXPECT_TRUE(later.contains(QLatin1String(line))) << line;
    qInstallMessageHandler(nullptr);
}

TEST(QtMessageLogTest, LevelsFollowTheMessageType)
{
    EXPECT_EQ(Wendrill::qtMessageTraceLevel(QtDebugMsg), 2);
    EXPECT_EQ(Wendrill::qtMessageTraceLevel(QtInfoMsg), 2);
    EXPECT_EQ(Wendrill::qtMessageTraceLevel(QtWarningMsg), 3);
    EXPECT_EQ(Wendrill::qtMessageTraceLevel(QtCriticalMsg), 4);
    EXPECT_EQ(Wendrill::qtMessageTraceLevel(QtFatalMsg), 5);
}

} // namespace
