// The meeting program's single-instance key as the running copy serves it
// (a later start's line over the user's socket), the line a later start
// sends, and the skin's style sheets the start-up installs.
#include "programs/meeting/JolvernInstance.h"
#include "programs/meeting/JolvernProgram.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

QString uniqueKey(const char *what)
{
    return QStringLiteral("jolverntest-%1-%2").arg(::getpid()).arg(QLatin1String(what));
}

// Sends bytes to the running copy as a later start would; the socket stays
// open until the test has seen what the copy did with them.
std::unique_ptr<QLocalSocket> send(const QString &key, const QByteArray &bytes)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(JolvernInstance::serverPath(key));
    EXPECT_TRUE(socket->waitForConnected(30000)) << socket->errorString().toStdString();
    socket->write(bytes);
    EXPECT_TRUE(socket->waitForBytesWritten(30000));
    return socket;
}

} // namespace

TEST(JolvernInstance, TheRunningCopyTakesALaterStartsLine)
{
    JolvernInstance primary(uniqueKey("lines"), {QStringLiteral("/bin/jolvern")});
    ASSERT_FALSE(primary.isRunning()) << "the first holder of a key is the running copy";
    QSignalSpy restarts(&primary, &JolvernInstance::restartRequested);
    QSignalSpy quits(&primary, &JolvernInstance::forceQuitRequested);
    struct Case
    {
        QByteArray bytes;
        int restarts;
        int quits;
        QString text;
    };
    const Case cases[] = {
        {"again now\n", 1, 0, QStringLiteral("again now")},
        // A start without arguments asks nothing of the running copy.
        {"\n", 0, 0, QString()},
        {"  \n", 0, 0, QString()},
        // The word alone ends it, whatever its case.
        {"forcequit\n", 0, 1, QString()},
        {"ForceQuit\n", 0, 1, QString()},
        {"FORCEQUIT\n", 0, 1, QString()},
        {"forcequit extra\n", 1, 0, QStringLiteral("forcequit extra")},
        // No line end within the limit: dropped, nothing asked.
        {QByteArray(JolvernInstance::kMaxLine + 10, 'x'), 0, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.left(20).toStdString());
        restarts.clear();
        quits.clear();
        const std::unique_ptr<QLocalSocket> socket = send(uniqueKey("lines"), c.bytes);
        // The copy answers every line by closing the connection, whether it
        // took the line or dropped it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return socket->state() == QLocalSocket::UnconnectedState; }, 30000));
        QCoreApplication::processEvents();
        EXPECT_EQ(restarts.size(), c.restarts);
        EXPECT_EQ(quits.size(), c.quits);
        if (c.restarts) {
            EXPECT_EQ(restarts.first().first().toString(), c.text);
        }
    }
}

TEST(JolvernInstance, ALaterStartSendsItsArgumentsAsOneLine)
{
    EXPECT_EQ(JolvernInstance::lineOf({QStringLiteral("/bin/jolvern")}), QByteArray("\n"));
    EXPECT_EQ(JolvernInstance::lineOf({}), QByteArray("\n"));
    EXPECT_EQ(JolvernInstance::lineOf(
                  {QStringLiteral("/bin/jolvern"), QStringLiteral("a"), QStringLiteral("b c")}),
              QByteArray("a b c\n"));
    EXPECT_EQ(JolvernInstance::lineOf({QStringLiteral("/bin/jolvern"), QStringLiteral("x\ny")}),
              QByteArray("x y\n"));
}

// The normal list at a display ratio of exactly 1.0, the HD list otherwise;
// "blue" is the default folder, any other skin its own (case and all).
TEST(JolvernStyleSheets, TheSkinAndTheRatioChooseTheSheets)
{
    struct Case
    {
        const char *skin;
        float ratio;
        const char *first;
        const char *second;
        const char *last;
    };
    const Case cases[] = {
        {"blue", 1.0f, ":/qss/Resources/mivarexview.qss",
         ":/defaultQss/Resources/image/skin/default/qss/RMainWindow.qss",
         ":/defaultQss/Resources/image/skin/default/qss/RimWidget.qss"},
        {"green", 1.0f, ":/qss/Resources/mivarexview.qss",
         ":/greenQss/Resources/image/skin/green/qss/RMainWindow.qss",
         ":/greenQss/Resources/image/skin/green/qss/RimWidget.qss"},
        {"Blue", 1.0f, ":/qss/Resources/mivarexview.qss",
         ":/BlueQss/Resources/image/skin/Blue/qss/RMainWindow.qss",
         ":/BlueQss/Resources/image/skin/Blue/qss/RimWidget.qss"},
        {"blue", 1.5f, ":/qss/Resources/mivarexviewHD.qss",
         ":/defaultQssHD/Resources/image/skin/default/qssHD/RMainWindowHD.qss",
         ":/defaultQssHD/Resources/image/skin/default/qssHD/RimWidgetHD.qss"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.ratio));
        const QList<QString> sheets =
            JolvernProgram::meetingStyleSheets(QString::fromLatin1(c.skin), c.ratio);
        ASSERT_EQ(sheets.size(), 8);
        EXPECT_EQ(sheets.at(0), QLatin1String(c.first));
        EXPECT_EQ(sheets.at(1), QLatin1String(c.second));
        EXPECT_EQ(sheets.at(7), QLatin1String(c.last));
    }
    const QList<QString> normal = JolvernProgram::meetingStyleSheets(QStringLiteral("x"), 1.0f);
    EXPECT_TRUE(normal.at(2).endsWith(QLatin1String("/qss/RPanelLeaveMeeting.qss")));
    EXPECT_TRUE(normal.at(3).endsWith(QLatin1String("/qss/RPanelAttendManager.qss")));
    EXPECT_TRUE(normal.at(4).endsWith(QLatin1String("/qss/PelmarkShare.qss")));
    EXPECT_TRUE(normal.at(5).endsWith(QLatin1String("/qss/layout.qss")));
    EXPECT_TRUE(normal.at(6).endsWith(QLatin1String("/qss/systemsetting.qss")));
}
