#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "qtcore/views/RISmallVideoView.h"
#include "render/RAbstractRender.h"
#include "render/RAbstractRenderCallback.h"
#include "testsupport/GtestWait.h"

#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <thread>

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class MainWindow : public FakeMainWindow
{
};

class ShareBar : public FakeShareControlView
{
public:
    void setShareRect(int w, int h) override
    {
        note("setShareRect " + std::to_string(w) + "x" + std::to_string(h));
    }
};

// A preview sink (the device-setting page's camera preview).
class PreviewSink : public Zq::RAbstractRenderCallback, public Recorder
{
public:
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int w,
                    int h) override
    {
        note("preview " + std::to_string(w) + "x" + std::to_string(h));
        return 0;
    }
};

struct Planes
{
    std::vector<unsigned char> y = std::vector<unsigned char>(64 * 48, 16);
    std::vector<unsigned char> u = std::vector<unsigned char>(32 * 24, 128);
    std::vector<unsigned char> v = std::vector<unsigned char>(32 * 24, 128);
};

// Local user 7 and peers 8 and 9 on the primary screen, in two render views.
class RenderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("davevo.ini");
        room.local = 7;
        room.addUser(7, "Me");
        room.addUser(8, "Peer Red");
        room.addUser(9, "Peer Green");
        param->roomControlMgr = &room;
        param->screenShareMgr = &share;
        param->layoutSource = &layout;
        param->mainWindowView = &window;
        param->shareControlView = &bar;
        layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 0, 8, 0),
                               meetingRect(3, 1, 9, 0)};
        business = std::make_unique<RRenderBusiness>(ini);
        business->init(param);
        business->setRender(0, 0, &first);
        business->setRender(0, 1, &second);
    }
    void frame(std::uint64_t user, int stream, int kind = 1, int w = 64, int h = 48)
    {
        business->onUserVideoStream(user, stream, kind, planes.y.data(), planes.u.data(),
                                    planes.v.data(), w, h);
    }

    QTemporaryDir dir;
    QString ini;
    FakeRoom room;
    FakeShare share;
    FakeLayout layout;
    MainWindow window;
    ShareBar bar;
    FakeRender first;
    FakeRender second;
    Planes planes;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::unique_ptr<RRenderBusiness> business;
};

TEST_F(RenderFixture, SettingsDefaultsWithoutAFile)
{
    const RRenderSettings &s = business->settings();
    EXPECT_TRUE(s.nicknameVisible);
    EXPECT_EQ(s.nicknameFont.family(), "Microsoft YaHei");
    EXPECT_EQ(s.nicknameFont.pixelSize(), 14);
    EXPECT_EQ(s.nicknameColor, QColor(165, 180, 199, 255));
    EXPECT_EQ(s.backgroundColor, QColor(33, 37, 45, 204));
    EXPECT_EQ(s.backgroundAlpha, 204);
    EXPECT_EQ(s.outlineWidth, 1);
    EXPECT_EQ(s.speakerColor, QColor(0, 255, 0, 255));
    EXPECT_EQ(s.focusLineWidth, 3);
    EXPECT_EQ(s.shareColor, QColor(0, 0, 255, 255));
    EXPECT_FALSE(s.bindErrorLineVisible);
}

TEST_F(RenderFixture, BackgroundChangeIsWrittenAndReadBack)
{
    // The settings page asks through its signals.
    FakeDeviceSettingView page;
    param->deviceSettingView = &page;
    business = std::make_unique<RRenderBusiness>(ini);
    business->init(param);
    business->setRender(0, 0, &first);
    business->slot_LayoutChanged();
    first.forget();
    page.signal_setBackgroudColor(10, 20, 30);
    page.signal_setFontSize(20);
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value("/render/fontBackgroundColorR").toInt(), 10);
        EXPECT_EQ(s.value("/render/fontBackgroundColorG").toInt(), 20);
        EXPECT_EQ(s.value("/render/fontBackgroundColorB").toInt(), 30);
        EXPECT_EQ(s.value("/render/fontBackgroundColorA").toInt(), 255);
        EXPECT_EQ(s.value("/render/sharesColorA").toInt(), 255);
        EXPECT_FALSE(s.contains("/render/bindErrorLineVisible"));
    }
    // Every shown rectangle was drawn again in the new look.
    EXPECT_GE(first.count("add 1"), 1);
    EXPECT_GE(first.count("add 2"), 1);
    RRenderBusiness again(ini);
    EXPECT_EQ(again.settings().backgroundColor, QColor(10, 20, 30, 255));
    EXPECT_EQ(again.settings().backgroundAlpha, 255);
    EXPECT_EQ(again.settings().nicknameFont.pixelSize(), 20);
    EXPECT_EQ(again.settings().outlineColor.red(), 255);
}

// The colour changes of the settings page leave a debug line each, with
// the colour they set.
QStringList g_debugLines;
void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines.append(text);
}

TEST_F(RenderFixture, ColourChangesLeaveADebugLine)
{
    g_debugLines.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepDebugLine);
    business->changeVideoFontColor(QColor(11, 22, 33, 255));
    business->changeVideoBackgroundColor(QColor(44, 55, 66, 77));
    qInstallMessageHandler(before);
    QStringList marked;
    for (const QString &line : g_debugLines)
        if (line.startsWith(QLatin1String("$$$$$$$")))
            marked.append(line);
    ASSERT_EQ(marked.size(), 2) << g_debugLines.join('\n').toStdString();
    for (const char *part : {"11", "22", "33"})
        EXPECT_TRUE(marked.at(0).contains(QLatin1String(part))) << marked.at(0).toStdString();
    for (const char *part : {"44", "55", "77"})
        EXPECT_TRUE(marked.at(1).contains(QLatin1String(part))) << marked.at(1).toStdString();
}

// Without the share's or the room's manager no rectangle is drawn, and the
// log says which is missing.
TEST_F(RenderFixture, AMissingManagerDrawsNoRectangleAndSaysWhich)
{
    struct Case
    {
        const char *line;
        bool share;
        bool room;
    };
    const Case cases[] = {
        {"RRenderBusiness::add_mode_channel m_pRtcScreenShareMgr is null", false, true},
        {"RRenderBusiness::add_mode_channel m_pRoomControlMgr is null", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        auto own = std::make_shared<Param>(*param);
        own->screenShareMgr = c.share ? &share : nullptr;
        own->roomControlMgr = c.room ? &room : nullptr;
        RRenderBusiness lacking(ini);
        lacking.init(own);
        FakeRender render;
        lacking.setRender(0, 0, &render);
        const int before = testsupport::traceLinesWith(c.line);
        lacking.slot_LayoutChanged();
        EXPECT_EQ(testsupport::traceLinesWith(c.line), before + 2) << "one for each rectangle";
        EXPECT_EQ(render.count("add 1"), 0);
        EXPECT_EQ(render.count("add 2"), 0);
        lacking.detachRenders();
    }
}

TEST_F(RenderFixture, LayoutBuildsChannelsWithNames)
{
    business->slot_LayoutChanged();
    EXPECT_EQ(first.count("add 1"), 1);
    EXPECT_EQ(first.count("item 1 1 Me"), 1);
    EXPECT_EQ(first.count("item 2 1 Peer Red"), 1);
    EXPECT_EQ(second.count("item 3 1 Peer Green"), 1);
    EXPECT_EQ(first.count("item 1 8 7"), 1); // the terminal id
    EXPECT_EQ(first.count("add 3"), 0);
    EXPECT_EQ(business->boundIndex(10001, 3), 1);
}

TEST_F(RenderFixture, OverlayRules)
{
    struct Case
    {
        const char *what;
        int speaker, focus;
        bool online, bindError;
        std::string expected;
    } cases[] = {
        {"plain", 0, 0, true, false, "item 2 3 w1"},
        {"speaker", 8, 0, true, false, "item 2 3 w2"},
        {"focus wins over speaker", 8, 8, true, false, "item 2 3 w3"},
        {"offline with bind-error lines", 0, 0, false, true, "item 2 4 w5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        room.speaker = c.speaker;
        room.focus = c.focus;
        room.users[8].isOnLine = c.online;
        QSettings(ini, QSettings::IniFormat).setValue("/render/bindErrorLineVisible", c.bindError);
        RRenderBusiness b(ini);
        b.init(param);
        FakeRender r;
        b.setRender(0, 0, &r);
        b.slot_LayoutChanged();
        EXPECT_EQ(r.count(c.expected), 1);
        if (c.bindError) {
            EXPECT_EQ(r.count("item 2 1 bind error(tid:8 offline )"), 1);
        }
        b.detachRenders();
    }
    // The speaker rectangle with nobody speaking: the "speaking" label and
    // no outline.
    room.speaker = 0;
    layout.modes[10001] = {meetingRect(5, 0, 0, 100)};
    first.forget();
    business->slot_LayoutChanged();
    EXPECT_EQ(first.count("item 5 1 speaking"), 1);
    EXPECT_EQ(first.count("item 5 3 hidden"), 1);
}

TEST_F(RenderFixture, FramesReachTheRectanglesOfTheirUserAndStream)
{
    room.sharer = 9;
    layout.modes[10001].push_back(meetingRect(4, 1, 9, 31));
    business->slot_LayoutChanged();
    frame(7, 0);
    frame(8, 0);
    frame(9, 0);
    frame(5001, 31, 2); // the sharer's content
    frame(8, 1);        // a stream nobody shows
    EXPECT_EQ(first.frames(), (std::vector<std::string>{"frame 1 64x48", "frame 2 64x48"}));
    EXPECT_EQ(second.frames(), (std::vector<std::string>{"frame 3 64x48", "frame 4 64x48"}));
}

TEST_F(RenderFixture, MixedStreamOfTheAudienceGoesToTheMainWindow)
{
    struct Case
    {
        int shareState, stream;
        const char *expected; // null: not sent
    } cases[] = {
        {0, 1, "renderFrame"},
        {1, 31, "renderFrame"},
        {1, 1, "audienceRenderFrame"},
        {2, 31, "audienceRenderFrame"},
        {2, 1, "audienceRenderFrame"},
        {0, 5000, nullptr},
        {1, 5000, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.shareState) + " " + std::to_string(c.stream));
        share.state = c.shareState;
        business->slot_LayoutChanged();
        window.forget();
        frame(10000, c.stream);
        const int kind3Before = window.count("renderFrame");
        frame(10000, c.stream, 3); // a preview never goes to the window
        EXPECT_EQ(window.count("renderFrame"), kind3Before);
        if (c.expected) {
            EXPECT_EQ(window.calls(), (std::vector<std::string>{c.expected}));
        } else {
            EXPECT_TRUE(window.calls().empty());
        }
    }
}

TEST_F(RenderFixture, PreviewAndContentFrames)
{
    business->slot_LayoutChanged();
    PreviewSink sink;
    business->addPreviewRender(&sink);
    business->addPreviewRender(&sink);
    frame(7, 0, 3);
    EXPECT_EQ(sink.calls(), (std::vector<std::string>{"preview 64x48"}));
    EXPECT_EQ(first.frames(), (std::vector<std::string>{"frame 1 64x48"}));
    business->removePreviewRender(&sink);
    frame(7, 0, 3);
    EXPECT_EQ(sink.calls().size(), 1u);

    // Content size: told once per change, on the GUI thread.
    frame(9, 31, 2, 64, 48);
    frame(9, 31, 2, 64, 48);
    std::thread producer([&] { frame(9, 31, 2, 32, 24); });
    producer.join();
    QUENLOR_WAIT_EQ(bar.count("setShareRect 32x24"), 1);
    EXPECT_EQ(bar.count("setShareRect 64x48"), 1);
    EXPECT_EQ(window.count("shareRectChanged"), 2);
}

TEST_F(RenderFixture, LayoutChangeRebindsAndLeaveEmpties)
{
    business->slot_LayoutChanged();
    first.forget();
    second.forget();
    // Peer 8 moves to the second render view; rectangle 3 now shows 7's
    // second stream; rectangle 1 goes.
    layout.modes[10001] = {meetingRect(2, 1, 8, 0), meetingRect(3, 1, 7, 2)};
    business->slot_LayoutChanged();
    EXPECT_EQ(first.count("remove 2"), 1);
    EXPECT_EQ(first.count("remove 1"), 1);
    EXPECT_EQ(second.count("add 2"), 1);
    frame(8, 0);
    frame(7, 2);
    frame(7, 0);
    EXPECT_TRUE(first.frames().empty());
    EXPECT_EQ(second.frames(), (std::vector<std::string>{"frame 2 64x48", "frame 3 64x48"}));

    second.forget();
    business->slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_EQ(first.count("removeAll"), 1);
    EXPECT_EQ(second.count("removeAll"), 1);
    frame(8, 0);
    EXPECT_TRUE(second.frames().empty());
    // The next layout builds them again.
    business->slot_LayoutChanged();
    frame(8, 0);
    EXPECT_EQ(second.frames(), (std::vector<std::string>{"frame 2 64x48"}));
}

// The engine reports the reconnection once the room's members are back and
// laid out: the channels cleared for it are built again from the current
// layout at once, not at the next change of it. The loss itself (0) and a
// failed attempt (2) clear nothing.
TEST_F(RenderFixture, AReconnectionRebuildsTheCurrentLayoutsTiles)
{
    business->slot_LayoutChanged();
    for (int lost : {0, 2}) {
        business->slot_RoomReConnectConfirm(lost);
        EXPECT_EQ(first.count("removeAll"), 0) << lost;
    }
    first.forget();
    business->slot_RoomReConnectConfirm(1);
    EXPECT_EQ(first.count("removeAll"), 1);
    EXPECT_EQ(first.count("add 1"), 1);
    frame(7, 0);
    EXPECT_EQ(first.frames(), (std::vector<std::string>{"frame 1 64x48"}));
}

// A render target that keeps, per stream (rectangle), the brightness of the
// last picture it was handed: what the tile shows. A stream added afresh
// shows nothing until its first picture.
class PictureTarget : public Zq::RAbstractRender
{
public:
    class Stream : public Zq::RAbstractRenderCallback
    {
    public:
        int renderFrame(Zq::RRenderFrame *) override { return 0; }
        int renderFrame(Zq::RRenderFrame &) override { return 0; }
        int renderFrame(const unsigned char *y, const unsigned char *, const unsigned char *, int,
                        int) override
        {
            shown = y[0];
            return 0;
        }
        int shown = -1;
    };
    int init() override { return 0; }
    int setConfiguration(const Zq::RRenderConfiguration &) override { return 0; }
    Zq::RAbstractRenderCallback *addIncomingRenderStream(unsigned int id, unsigned int,
                                                         RRenderRect) override
    {
        return &streams[id];
    }
    int updateIncomingRenderRect(unsigned int, const RRenderRect &) override { return 0; }
    int deleteIncomingRenderStream(unsigned int id) override { return streams.erase(id) ? 0 : -1; }
    int startRender() override { return 0; }
    int stopRender() override { return 0; }
    int renderSizeChanged(int, int) override { return 0; }
    int changeWindow(void *) override { return 0; }
    void updateVideoBuffer(Zq::RAbstractVideoBuffer *) override {}
    int changeSelectShowType(int) override { return 0; }
    // The picture the rectangle shows: -1 none, else its brightness.
    int shown(unsigned int id) const
    {
        const auto it = streams.find(id);
        return it == streams.end() ? -2 : it->second.shown;
    }
    std::map<unsigned int, Stream> streams;
};

TEST_F(RenderFixture, ARectangleGivenToAnotherStreamDropsTheLastPictureAtOnce)
{
    PictureTarget target;
    Zq::RRazUvodaRender views(&target);
    business->setRender(0, 0, &views);
    business->slot_LayoutChanged();
    const auto send = [&](std::uint64_t user, int stream, unsigned char brightness) {
        std::fill(planes.y.begin(), planes.y.end(), brightness);
        frame(user, stream);
    };
    send(8, 0, 80);
    ASSERT_EQ(target.shown(2), 80) << "peer 8's picture in rectangle 2";
    struct Case
    {
        const char *what;
        std::int64_t user;
        int video;
    } cases[] = {
        {"another participant", 9, 0},
        {"the same participant's other stream", 9, 2},
    };
    unsigned char brightness = 90;
    for (const Case &c : cases) {
        layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 0, c.user, c.video),
                               meetingRect(3, 1, 8, 0)};
        business->slot_LayoutChanged();
        EXPECT_EQ(target.shown(2), -1) << c.what << ": the tile is empty until its picture";
        send(c.user, c.video, brightness);
        EXPECT_EQ(target.shown(2), brightness) << c.what;
        ++brightness;
    }
    // Laid out again unchanged, the rectangle keeps its picture.
    business->slot_LayoutChanged();
    EXPECT_EQ(target.shown(2), brightness - 1);
    business->setRender(0, 0, &first);
}

TEST_F(RenderFixture, CameraOffShowsThePlaceholderInTheOwnRectangle)
{
    business->slot_LayoutChanged();
    first.forget();
    business->slot_userVideoStateUpdate(7, rudvane::eRDevOff);
    EXPECT_EQ(first.calls(), (std::vector<std::string>{"state 1 2"}));
    first.forget();
    business->slot_userVideoStateUpdate(7, rudvane::eRDevOn);
    EXPECT_EQ(first.calls(), (std::vector<std::string>{"state 1 1"}));
}

// Frames arrive on their own thread while the GUI thread changes the layout,
// leaves and finally drops the renders: no frame may reach a render after
// detachRenders returned (ThreadSanitizer watches the table's hand-over).
TEST_F(RenderFixture, ProducerThreadWhileRelayoutingAndLeaving)
{
    business->slot_LayoutChanged();
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread producer([&] {
        Planes p;
        while (!stop.load()) {
            for (std::uint64_t user : {7u, 8u, 9u, 5001u, 10000u})
                business->onUserVideoStream(user, 0, user == 5001u ? 2 : 1, p.y.data(), p.u.data(),
                                            p.v.data(), 64, 48);
            ++sent;
        }
    });
    for (int i = 0; i < 200; ++i) {
        layout.modes[10001] = {meetingRect(1, i % 2, 7, 0), meetingRect(2, (i + 1) % 2, 8, 0)};
        business->slot_LayoutChanged();
        if (i % 20 == 0)
            business->slot_RoomLeaveConfirm(RFacadeResult());
    }
    QUENLOR_WAIT_UNTIL(sent.load() > 10);
    business->detachRenders();
    const size_t a = first.frames().size(), b = second.frames().size();
    for (int i = 0; i < 5; ++i) {
        const int before = sent.load();
        QUENLOR_WAIT_UNTIL(sent.load() > before);
    }
    stop = true;
    producer.join();
    EXPECT_EQ(first.frames().size(), a);
    EXPECT_EQ(second.frames().size(), b);
}

// A render whose rectangle 1 holds a delivery until released, as a render
// that is slow to take a picture would.
class HoldingRender : public FakeRender
{
public:
    void videoDataReceieved(int id, const unsigned char *y, const unsigned char *u,
                            const unsigned char *v, int w, int h) override
    {
        if (id == 1) {
            entered.set_value();
            released.get_future().wait();
        }
        FakeRender::videoDataReceieved(id, y, u, v, w, h);
    }
    std::promise<void> entered;
    std::promise<void> released;
};

// Engine threads deliver with no lock of the presenter held: one delivery
// held up in a render neither holds up another thread's delivery nor a
// layout change; dropping the renders waits until the held delivery is out
// of them, so that their owner may destroy them.
// A render view given anew (its window rebuilt): the one it replaces gets no
// frame once the call returns, so that its owner may destroy it, and the new
// one gets its rectangles' frames from the next layout on.
TEST_F(RenderFixture, ARenderReplacedGetsNoFrameOnceTheCallReturns)
{
    business->slot_LayoutChanged();
    frame(7, 0);
    ASSERT_EQ(first.frames(), std::vector<std::string>{"frame 1 64x48"});
    FakeRender replacement;
    business->setRender(0, 0, &replacement);
    frame(7, 0);
    EXPECT_EQ(first.frames().size(), 1u) << "a frame reached the replaced render";
    business->slot_LayoutChanged();
    frame(7, 0);
    EXPECT_EQ(first.frames().size(), 1u);
    EXPECT_EQ(replacement.frames(), std::vector<std::string>{"frame 1 64x48"});
    business->detachRenders();
}

TEST_F(RenderFixture, ADeliveryHeldInOneRenderHoldsUpNothingElse)
{
    HoldingRender holding;
    business->setRender(0, 0, &holding);
    business->slot_LayoutChanged();
    std::future<void> entered = holding.entered.get_future();
    std::thread held([&] { frame(7, 0); }); // rectangle 1, in the holding render
    entered.wait();

    std::thread other([&] { frame(9, 0); }); // rectangle 3, in the second render
    other.join();
    EXPECT_EQ(second.frames(), std::vector<std::string>{"frame 3 64x48"});
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(3, 1, 9, 0)};
    business->slot_LayoutChanged();
    frame(9, 0);
    EXPECT_EQ(second.frames().size(), 2u);

    std::size_t framesWhenDetached = 99;
    std::thread detach([&] {
        business->detachRenders();
        framesWhenDetached = holding.frames().size();
    });
    holding.released.set_value();
    detach.join();
    held.join();
    EXPECT_EQ(framesWhenDetached, 1u) << "the renders were dropped while a delivery was in one";
    frame(7, 0);
    EXPECT_EQ(holding.frames().size(), 1u);
}

// A render that, as rectangle 2's channel is taken down or built, has an
// engine thread deliver a frame of the stream the rectangle is given now:
// a frame that comes in while the rectangle is rebuilt.
class RebuildingRender : public FakeRender
{
public:
    std::function<void()> duringRebuild;
    Zq::RAbstractRenderCallback *addChannel(int id, const RRenderRect &rect, bool flag) override
    {
        if (id == 2)
            deliver();
        return FakeRender::addChannel(id, rect, flag);
    }
    int removeChannel(int id) override
    {
        if (id == 2)
            deliver();
        return FakeRender::removeChannel(id);
    }

private:
    void deliver()
    {
        if (!duringRebuild)
            return;
        std::thread engine(duringRebuild);
        engine.join();
    }
};

// A frame of the new stream that arrives while the rectangle's channel is
// rebuilt reaches neither the old channel (wiped right after) nor the
// rectangle without a channel; the routes send it the new stream only once
// its fresh channel is there, so the first frame after the rebind shows.
TEST_F(RenderFixture, AFrameDuringARebindNeverReachesTheChannelBeingRebuilt)
{
    RebuildingRender render;
    business->setRender(0, 0, &render);
    business->slot_LayoutChanged();
    frame(8, 0);
    render.forget();
    // Rectangle 2 goes from peer 8's camera to peer 9's shared content.
    render.duringRebuild = [&] { frame(9, RRenderBusiness::kShareVideoId); };
    layout.modes[10001] = {meetingRect(1, 0, 7, 0),
                           meetingRect(2, 0, 9, RRenderBusiness::kShareVideoId),
                           meetingRect(3, 1, 9, 0)};
    business->slot_LayoutChanged();
    render.duringRebuild = nullptr;
    frame(9, RRenderBusiness::kShareVideoId);

    std::vector<std::string> rectangle2;
    for (const std::string &c : render.calls())
        if (c == "add 2" || c == "remove 2" || c.rfind("frame 2 ", 0) == 0)
            rectangle2.push_back(c);
    EXPECT_EQ(rectangle2, (std::vector<std::string>{"remove 2", "add 2", "frame 2 64x48"}));
    business->setRender(0, 0, &first);
}

// Without the room record no channel can be built: a rectangle given to
// another stream keeps the channel it has, and shows the new stream there.
TEST_F(RenderFixture, WithoutTheRoomRecordARebindKeepsTheChannel)
{
    business->slot_LayoutChanged();
    first.forget();
    param->roomControlMgr = nullptr;
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 0, 9, 2),
                           meetingRect(3, 1, 9, 0)};
    business->slot_LayoutChanged();
    EXPECT_EQ(first.count("remove 2"), 0);
    frame(9, 2);
    EXPECT_EQ(first.frames(), std::vector<std::string>{"frame 2 64x48"});
}

class SmallVideoRoom : public FakeRoom
{
public:
    int users = 1, videoUsers = 1;
    bool audience = false;
    int getUserListCount(rudvane::eRUserListType type) override
    {
        return int(type) == 4 ? videoUsers : users;
    }
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.isAudience = audience;
        return {};
    }
};

class FilteringLayout : public FakeLayout
{
public:
    bool filter = false;
    bool layoutFilter() override { return filter; }
};

// While the user shares, the small video window (render view 1) learns from
// each layout how many rectangles it holds, so it is tall enough for all of
// them; a layout that gives it none, or no share, leaves it as it is.
TEST_F(RenderFixture, TheSmallWindowIsToldHowManyRectanglesItHolds)
{
    struct SmallVideo : RISmallVideoView
    {
        RIRenderView *createSmallVideoWidget() override { return nullptr; }
        void updateRectCout(int count) override { counts.push_back(count); }
        void closeSmallVideoWidget() override {}
        void showSmallVideoWidget() override {}
        void hideSmallVideoWidget() override {}
        std::vector<int> counts;
    } small;
    param->smallVideoView = &small;
    room.addUser(10, "Alice");
    business->slot_LayoutChanged();
    EXPECT_TRUE(small.counts.empty()) << "told a count while nothing is shared";
    share.state = 1;
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 1, 8, 0),
                           meetingRect(3, 1, 9, 0), meetingRect(4, 1, 10, 0),
                           meetingRect(5, 1, 7, 0)};
    business->slot_LayoutChanged();
    EXPECT_EQ(small.counts, std::vector<int>{4});
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 1, 8, 0),
                           meetingRect(3, 1, 9, 0)};
    business->slot_LayoutChanged();
    EXPECT_EQ(small.counts, (std::vector<int>{4, 2}));
    layout.modes[10001] = {meetingRect(1, 0, 7, 0)};
    business->slot_LayoutChanged();
    EXPECT_EQ(small.counts, (std::vector<int>{4, 2}));
}

// The rectangles the small video window draws (render view 1 of the
// primary screen) are reported after each layout that changes their number,
// and as none once the room is left: the rectangles are gone with it. A
// reconnection, which lays them out again at once, reports nothing.
TEST_F(RenderFixture, TheStripsRectanglesAreReportedUntilTheRoomIsLeft)
{
    std::vector<int> reports;
    QObject::connect(business.get(), &RRenderBusiness::stripRectanglesChanged,
                     [&](int count) { reports.push_back(count); });
    business->slot_LayoutChanged();
    EXPECT_EQ(business->stripRectangles(), 1);
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 1, 8, 0),
                           meetingRect(3, 1, 9, 0)};
    business->slot_LayoutChanged();
    business->slot_LayoutChanged();
    EXPECT_EQ(reports, (std::vector<int>{1, 2}));
    business->slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_EQ(business->stripRectangles(), 0);
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 0}));
    business->slot_LayoutChanged();
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 0, 2}));
    // A reconnection lays the same rectangles out again at once: the strip
    // keeps them through it rather than lose them and get them back.
    business->slot_RoomReConnectConfirm(1);
    EXPECT_EQ(business->stripRectangles(), 2);
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 0, 2}));
}

TEST(SmallVideoDecision, Table)
{
    auto entry = [](int style, std::vector<int> terms, int rectType = 0) {
        rudvane::RScreenLayout l;
        l.iLayoutStyle = style;
        for (int t : terms) {
            rudvane::RScreenLayoutRect r;
            r.iTermId = t;
            r.iRectType = rectType;
            l.listRects.push_back(r);
        }
        return l;
    };
    struct Case
    {
        const char *what;
        std::vector<rudvane::RScreenLayout> layouts;
        int users, videoUsers, share;
        bool filter, audience, wanted;
    } cases[] = {
        {"another style", {entry(1, {8})}, 2, 2, 0, false, false, false},
        {"104 with two entries", {entry(104, {}), entry(104, {})}, 1, 1, 0, false, false, true},
        {"104, two users", {entry(104, {})}, 2, 2, 0, false, false, true},
        {"104, two users, filter, one with video", {entry(104, {})}, 2, 1, 0, true, false, false},
        {"... unless a share runs", {entry(104, {})}, 2, 1, 1, true, false, true},
        {"104 alone, nobody shown", {entry(104, {0})}, 1, 1, 0, false, false, false},
        {"104 alone, a participant shown", {entry(104, {8})}, 1, 1, 0, false, false, true},
        {"104 alone, a share", {entry(104, {})}, 1, 1, 1, false, false, true},
        {"audience without a share", {entry(104, {}), entry(104, {})}, 2, 2, 0, false, true, false},
        {"audience with a share", {entry(104, {}), entry(104, {})}, 2, 2, 2, false, true, true},
        {"no layouts", {}, 2, 2, 0, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SmallVideoRoom room;
        room.users = c.users;
        room.videoUsers = c.videoUsers;
        room.audience = c.audience;
        FakeShare share;
        share.state = c.share;
        FilteringLayout layout;
        layout.filter = c.filter;
        FakeMainWindow window;
        auto param = std::make_shared<Param>();
        param->roomControlMgr = &room;
        param->screenShareMgr = &share;
        param->layoutSource = &layout;
        param->mainWindowView = &window;
        QTemporaryDir dir;
        RRenderBusiness b(dir.filePath("davevo.ini"));
        b.init(param);
        rudvane::LurmontOptionsList list;
        list.layouts.assign(c.layouts.begin(), c.layouts.end());
        b.slot_LayoutOptionsChanged(list);
        EXPECT_EQ(b.smallVideoWanted(), c.wanted);
        // Without a small-video window the speaker mark is hidden instead.
        EXPECT_EQ(window.count("setUserSpeakisVisible"), c.wanted ? 1 : 0);
    }
}

} // namespace
