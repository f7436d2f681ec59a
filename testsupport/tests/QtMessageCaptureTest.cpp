#include "testsupport/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QStringList>

#include <thread>

namespace {

QStringList &seenBefore()
{
    static QStringList seen;
    return seen;
}

void keepBefore(QtMsgType, const QMessageLogContext &, const QString &text)
{
    seenBefore().append(text);
}

} // namespace

// A message of another thread is kept too; the handler in place before is
// back when the capture ends, and a new capture starts empty.
TEST(QtMessageCapture, KeepsEveryThreadsMessagesAndPutsTheOldHandlerBack)
{
    const QtMessageHandler outer = qInstallMessageHandler(&keepBefore);
    {
        testsupport::QtMessageCapture log;
        qDebug() << "on the test's thread";
        std::thread other([] { qWarning() << "on another thread"; });
        other.join();
        EXPECT_TRUE(log.contains(QStringLiteral("test's thread")));
        EXPECT_TRUE(log.contains(QStringLiteral("another thread")));
        EXPECT_FALSE(log.contains(QStringLiteral("never written")));
    }
    EXPECT_TRUE(seenBefore().isEmpty()) << "the capture let a message through";
    qDebug() << "after the capture";
    EXPECT_EQ(seenBefore(), QStringList{QStringLiteral("after the capture")});
    {
        testsupport::QtMessageCapture again;
        EXPECT_FALSE(again.contains(QStringLiteral("test's thread")));
    }
    qInstallMessageHandler(outer);
}
