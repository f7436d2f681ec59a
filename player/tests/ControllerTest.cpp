// The controller's message rules in process: frames decoded from a chunk,
// payloads trimmed and parsed, "setplaylist" and "setoutputdevice" applied
// to the window in order, everything else ignored.
#include "player/MainManager.h"
#include "player/MediaPlayerWidget.h"
#include "player/RMediaPlayer.h"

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
