// The meeting's video road below the window: the presenters over one shared
// record, a real render widget and the render library's RTC adapter over it,
// frames of the local camera and of two peers from a thread of their own.
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "meetingui/video/RRenderComponent.h"
#include "meetingui/video/RRtcRenderWidget.h"
#include "render/RRazUvodaRender.h"
#include "render/RRazUvodaRenderChannel.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end once an OpenGL widget has asked it for a context; that
// is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class MicView : public FakeAudioView
{
public:
    void updateMicState(zqview::eMicState s) override { note("mic " + std::to_string(s)); }
};
class Bar : public FakeShareControlView
{
public:
    void updateAudioState(const zqview::eMicState &s) override { note("mic " + std::to_string(s)); }
};
class Roster : public FakeParticipantView
{
public:
    void updateUserAudioState(int id, rudvane::eRDevSate s) override
    {
        note("audio " + std::to_string(id) + " " + std::to_string(s));
    }
};
class Streams : public NullVideoStreamMgr
{
public:
    rudvane::RResult muteVideo(int) override
    {
        note("muteVideo");
        return {};
    }
};

std::list<int> sorted(std::list<int> l)
{
    l.sort();
    return l;
}

TEST(MeetingRoad, VideoMuteCameraLayoutAndLeave)
{
    QTemporaryDir dir;
    FakeRoom room;
    room.local = 7;
    room.addUser(7, "Me");
    room.addUser(8, "Peer Red");
    room.addUser(9, "Peer Green");
    FakeShare share;
    FakeLayout layout;
    layout.modes[10001] = {meetingRect(1, 0, 7, 0, "Me"), meetingRect(2, 0, 8, 0, "Peer Red"),
                           meetingRect(3, 0, 9, 0, "Peer Green")};
    MicView mic;
    FakeVideoView camera;
    Bar bar;
    Roster roster;
    FakeMainWindow window;
    Streams streams;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->screenShareMgr = &share;
    param->layoutSource = &layout;
    param->audioView = &mic;
    param->videoView = &camera;
    param->shareControlView = &bar;
    param->participantView = &roster;
    param->mainWindowView = &window;
    param->videoStreamMgr = &streams;

    Zq::RDaveVOView::RRenderComponent component;
    auto *widget = dynamic_cast<Zq::RDaveVOView::RRtcRenderWidget *>(component.renderView());
    ASSERT_NE(widget, nullptr);
    widget->rtc_show(0, 0, 640, 360);
    auto adapter = std::make_unique<Zq::RRazUvodaRender>(widget->render());

    RMeetingPresenters presenters(param, dir.path());
    RRenderBusiness *render = presenters.render();
    render->setRender(0, 0, adapter.get());
    // At quit the frames stop before the widget goes.
    component.addQuitHook([&] {
        render->detachRenders();
        adapter.reset();
    });
    render->slot_LayoutChanged();
    EXPECT_EQ(sorted(adapter->rects()), (std::list<int>{1, 2, 3}));

    // Frames from the facade's thread while the GUI thread relayouts.
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread facade([&] {
        std::vector<unsigned char> y(64 * 48), u(32 * 24), v(32 * 24);
        while (!stop) {
            for (std::uint64_t user : {7u, 8u, 9u}) {
                std::fill(y.begin(), y.end(), static_cast<unsigned char>(40 * user));
                render->onUserVideoStream(user, 0, user == 7u ? 3 : 1, y.data(), u.data(), v.data(),
                                          64, 48);
            }
            ++rounds;
        }
    });
    QUENLOR_WAIT_UNTIL(rounds > 20);

    // Mute from the microphone button reaches the facade and every view.
    mic.signal_changeAudioState(zqview::Mic_Mute);
    EXPECT_EQ(room.count("muteAudio"), 1);
    EXPECT_EQ(mic.count("mic 1"), 1);
    EXPECT_EQ(bar.count("mic 1"), 1);
    EXPECT_EQ(roster.count("audio 7 2"), 1);

    // Camera off: the facade is told, and the own rectangle's channel
    // shows the camera-off picture (its video is closed).
    camera.signal_changeVideoState(zqview::eCamera_Off);
    EXPECT_EQ(streams.count("muteVideo"), 1);
    ASSERT_NE(adapter->channel(1), nullptr);
    EXPECT_FALSE(adapter->channel(1)->isVideoOpen());
    EXPECT_TRUE(adapter->channel(2)->isVideoOpen());

    // A layout change rebinds: peer 9 leaves the layout, 8 moves to 3.
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(3, 0, 8, 0)};
    render->slot_LayoutChanged();
    EXPECT_EQ(sorted(adapter->rects()), (std::list<int>{1, 3}));

    // Leave: every channel emptied while frames still arrive.
    render->slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_TRUE(adapter->rects().empty());
    const int now = rounds;
    QUENLOR_WAIT_UNTIL(rounds > now + 5);
    EXPECT_TRUE(adapter->rects().empty());
    stop = true;
    facade.join();
    component.release();
    EXPECT_EQ(adapter, nullptr);
}

} // namespace
