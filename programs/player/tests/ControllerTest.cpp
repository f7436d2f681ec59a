// The controller's message rules in process: frames decoded from a chunk,
// payloads trimmed and parsed, "setplaylist" and "setoutputdevice" applied
// to the window in order, everything else ignored.
#include "programs/player/MainManager.h"
#include "programs/player/MediaPlayerWidget.h"
#include "programs/player/RMediaPlayer.h"

#include "platform/corelib/RLog.h"

#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

namespace {

struct ParseCase
{
    const char *name;
    QString chunk;
    QVector<QString> list; // the window's list afterwards
    QString device;        // the engine's device afterwards
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

QString frame(const QString &payload)
{
    return "<zqipcmessage>" + payload + "</zqipcmessage>";
}

class IrvastaController : public ::testing::TestWithParam<ParseCase>
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        s_parent = new QObject;
        s_manager = MainManager::instance(s_parent);
        s_manager->setInputFd(-1);
        s_manager->start();
    }
    static void TearDownTestSuite()
    {
        delete s_parent;
        s_parent = nullptr;
    }
    static QObject *s_parent;
    static MainManager *s_manager;
};
QObject *IrvastaController::s_parent = nullptr;
MainManager *IrvastaController::s_manager = nullptr;

// The same running controller, for the tests that are no table.
class IrvastaControllerLog : public IrvastaController
{
};

TEST_P(IrvastaController, AppliesTheFramesOfAChunk)
{
    const ParseCase &c = GetParam();
    MediaPlayerWidget *w = s_manager->playerWidget();
    ASSERT_NE(w, nullptr);
    w->setPlayList({"before1.mp4", "before2.mp4"});
    w->setOutputDevice("Before");
    s_manager->onMessageReceived(c.chunk);
    EXPECT_EQ(w->playList(), c.list) << c.name;
    EXPECT_EQ(w->player()->outputDevice(), c.device) << c.name;
}

const QVector<QString> kBefore{"before1.mp4", "before2.mp4"};

INSTANTIATE_TEST_SUITE_P(
    Table, IrvastaController,
    ::testing::Values(
        ParseCase{"empty parts dropped",
                  frame(R"({"type":"setplaylist","content":"a.mp4;;b.mp4"})"),
                  {"a.mp4", "b.mp4"},
                  "Before"},
        ParseCase{"blanks around the payload",
                  frame("  \n"
                        R"({"type":"setplaylist","content":"t.mp4"})"
                        "\n "),
                  {"t.mp4"},
                  "Before"},
        ParseCase{"content not a text empties the list",
                  frame(R"({"type":"setplaylist","content":["x.mp4"]})"),
                  {},
                  "Before"},
        ParseCase{"device, then list, in one chunk",
                  frame(R"({"type":"setoutputdevice","content":"Speaker"})") +
                      frame(R"({"type":"setplaylist","content":"c.mp4"})"),
                  {"c.mp4"},
                  "Speaker"},
        ParseCase{"an empty device is ignored", frame(R"({"type":"setoutputdevice","content":""})"),
                  kBefore, "Before"},
        ParseCase{"not JSON", frame("not json"), kBefore, "Before"},
        ParseCase{"an array", frame(R"(["setplaylist","q.mp4"])"), kBefore, "Before"},
        ParseCase{"empty type", frame(R"({"type":"","content":"q.mp4"})"), kBefore, "Before"},
        ParseCase{"other type", frame(R"({"type":"setlistname","content":"q"})"), kBefore,
                  "Before"},
        ParseCase{"no frame at all", R"({"type":"setplaylist","content":"q.mp4"})", kBefore,
                  "Before"},
        ParseCase{"an unterminated frame",
                  "<zqipcmessage>"
                  R"({"type":"setplaylist","content":"q.mp4"})",
                  kBefore, "Before"}),
    [](const ::testing::TestParamInfo<ParseCase> &info) {
        std::string n = info.param.name;
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// A control message's addresses reach the trace log without their user
// parts and queries (credentials, signed tokens), from the controller and
// from the window alike.
TEST_F(IrvastaControllerLog, AddressesAreLoggedWithoutTheirSecrets)
{
    const QString chunk = frame(R"({"type":"setplaylist","content":")"
                                R"(rtsp://viewer:PASSWORD1@127.0.0.1:1/live?token=SECRET1;)"
                                R"(https://127.0.0.1:1/b.mp4?sig=SECRET2"})");
    s_manager->onMessageReceived(chunk);
    ASSERT_EQ(s_manager->playerWidget()->playList().size(), 2);
    ASSERT_TRUE(Zq::RLog::flush());
    QFile file(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    EXPECT_TRUE(log.contains("MainManager:onMessageReceived:"));
    EXPECT_TRUE(log.contains("MediaPlayerWidget:setPlayList::list:https://127.0.0.1:1/b.mp4"));
    EXPECT_TRUE(log.contains("rtsp://127.0.0.1:1/live"));
    for (const char *secret : {"PASSWORD1", "SECRET1", "SECRET2"})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

// A list as long as the channel carries: the window keeps what its panel
// shows, and the controller logs the message's size, not its text.
TEST_F(IrvastaControllerLog, ALongListIsCutAndLoggedBySize)
{
    QString items;
    for (int i = 0; i < 4 * MediaPlayerWidget::kMaxPlayListItems; ++i)
        items += QString("long-item-%1.mp4;;").arg(i);
    const QString chunk = frame(R"({"type":"setplaylist","content":")" + items + R"("})");
    s_manager->onMessageReceived(chunk);
    EXPECT_EQ(s_manager->playerWidget()->playList().size(), MediaPlayerWidget::kMaxPlayListItems);
    ASSERT_TRUE(Zq::RLog::flush());
    QFile file(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    EXPECT_TRUE(log.contains(
        QString("MainManager:onMessageReceived: %1 bytes").arg(chunk.toUtf8().size()).toUtf8()));
    const QByteArray last =
        QString("long-item-%1.mp4").arg(4 * MediaPlayerWidget::kMaxPlayListItems - 1).toUtf8();
    EXPECT_FALSE(log.contains(last));
}

TEST(IrvastaControllerSplit, KeepsEmptyParts)
{
    EXPECT_EQ(MainManager::splitList("a;;b"), (QVector<QString>{"a", "", "b"}));
    EXPECT_EQ(MainManager::splitList(""), (QVector<QString>{""}));
    QString type;
    QString content;
    MainManager::fromJsonString(R"({"type":"setplaylist","content":{"a":1}})", type, content);
    EXPECT_EQ(type, "setplaylist");
    EXPECT_EQ(content, "");
}

} // namespace
