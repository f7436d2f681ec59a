// The video watermark as the main-screen presenter hands it to the meeting
// window: the company's setting on the window's request, and the
// watermarks shown once the roster has arrived.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class Window : public FakeMainWindow
{
public:
    bool minimized = false;
    bool isMinimizedWdg() override { return minimized; }
    void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override
    {
        note("updateVideoWaterMarkInfo " + std::string(info.isEnable ? "on" : "off") + " " +
             info.confName + "/" + info.userNickname + "/" + info.customText);
    }
};

class Room : public FakeRoom
{
public:
    rudvane::RResult answer;
    rudvane::RVideoWaterMarkInfo setting;
    rudvane::RResult getVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override
    {
        if (answer.bSuccess)
            info = setting;
        return answer;
    }
};

class Root : public NullRtcRoot
{
public:
    rudvane::RRoomControlMgr *room = nullptr;
    rudvane::RRoomControlMgr *getRoomControlMgr() override { return room; }
};

class MainScreenWaterMarks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        room.local = 7;
        room.addUser(7, "Me");
        room.setting.isEnable = true;
        room.setting.confName = "0";
        room.setting.userNickname = "1";
        room.setting.customText = "internal";
        root.room = &room;
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        param->roomCallBack = &adapter;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        business.init(param);
        window.forget();
    }
    void TearDown() override { RDaveVOContext::instance().setProScreen(false); }
    QTemporaryDir dir;
    Root root;
    Room room;
    Window window;
    RRtcRoomCallBack adapter;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
};

using Calls = std::vector<std::string>;

// The window's request gets the setting the room-control manager holds; a
// failed read leaves the window's setting as it was.
TEST_F(MainScreenWaterMarks, TheWindowsRequestGetsTheRoomsSetting)
{
    window.signal_getVideoWaterMarkInfo();
    EXPECT_EQ(window.calls(), (Calls{"updateVideoWaterMarkInfo on 0/1/internal"}));

    window.forget();
    room.answer = rudvane::RResult{false, 103, "nonsupport"};
    window.signal_getVideoWaterMarkInfo();
    EXPECT_EQ(window.calls(), Calls{});
}

// Once the roster is in, the window shows the main page (the room's
// encryption mark first) and its top bar's state, gets the current setting
// and shows the watermarks; a minimised window keeps the video watermark
// for later.
TEST_F(MainScreenWaterMarks, TheRosterShowsTheWatermarks)
{
    struct Case
    {
        bool minimized;
        Calls calls;
    } cases[] = {
        {false,
         {"setIsEncrypted", "showMainPage", "updateLocalStyleState",
          "updateVideoWaterMarkInfo on 0/1/internal", "startMeetingIsShowShareWaterMark",
          "showVideoWaterMarkWgtByConf"}},
        {true,
         {"setIsEncrypted", "showMainPage", "updateLocalStyleState",
          "updateVideoWaterMarkInfo on 0/1/internal", "startMeetingIsShowShareWaterMark"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minimized);
        window.forget();
        window.minimized = c.minimized;
        adapter.onUserListConfirm(RFacadeResult());
        QUENLOR_WAIT_UNTIL(window.count("startMeetingIsShowShareWaterMark") == 1);
        EXPECT_EQ(window.calls(), c.calls);
    }
}

// A projection-screen terminal shows no watermark: its roster passes by,
// and the next roster of an ordinary terminal shows them once.
TEST_F(MainScreenWaterMarks, AProjectionScreenShowsNone)
{
    // Connected after the presenter: runs once the presenter handled it.
    int handled = 0;
    QObject::connect(&adapter, &RRtcRoomCallBack::signal_UserListConfirm, &business,
                     [&handled](RFacadeResult) { ++handled; });
    RDaveVOContext::instance().setProScreen(true);
    adapter.onUserListConfirm(RFacadeResult());
    QUENLOR_WAIT_UNTIL(handled == 1);
    EXPECT_EQ(window.calls(), Calls{});

    RDaveVOContext::instance().setProScreen(false);
    adapter.onUserListConfirm(RFacadeResult());
    QUENLOR_WAIT_UNTIL(handled == 2);
    EXPECT_EQ(window.count("startMeetingIsShowShareWaterMark"), 1);
    EXPECT_EQ(window.count("showVideoWaterMarkWgtByConf"), 1);
}

} // namespace
