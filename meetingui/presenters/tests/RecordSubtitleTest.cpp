#include "meetingui/engine/RCorvendRoomForwarder.h"
#include "meetingui/engine/RRtcRoomCallBack.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class RecordView : public FakeRecordView
{
public:
    void setRecordState(bool recording, bool host) override
    {
        note(std::string("state ") + (recording ? "1" : "0") + (host ? " host" : ""));
    }
    void setRecordButtonVisible(bool v) override { note(std::string("button ") + (v ? "1" : "0")); }
};

class RecordRoom : public FakeRoom
{
public:
    bool recording = true;
    bool coHost = false;
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        d.isEnableRecord = recording;
        return {};
    }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int id) override
    {
        rudvane::RResult r = FakeRoom::getUserInfo(info, id);
        info.isCoHost = id == local && coHost;
        return r;
    }
};

TEST(RecordPresenter, ButtonAndState)
{
    RecordRoom room;
    room.local = 7;
    room.addUser(7, "Me");
    RecordView view;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->recordView = &view;
    RRcordBusiness record;
    record.init(param);

    struct Case
    {
        bool ok;
        int code;
        bool recording, chair;
        std::vector<std::string> calls;
    } cases[] = {
        {true, 0, true, true, {"state 1 host"}},
        {true, 0, false, false, {"state 0"}},
        {false, 262183, true, true, {"state 0 host"}},
        {false, 5, true, true, {}},
    };
    for (const Case &c : cases) {
        view.forget();
        room.chair = c.chair;
        RFacadeResult r;
        r.bSuccess = c.ok;
        r.iErrorCode = c.code;
        record.slot_RoomRecordConfirm(r, c.recording, 0);
        EXPECT_EQ(view.calls(), c.calls) << c.code;
    }
    view.forget();
    room.chair = false;
    record.slot_UserListConfirm(RFacadeResult());
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"button 0", "state 1"}));
    view.forget();
    record.slot_ChairTransferConfirm(7, 8);
    record.slot_ChairTransferConfirm(8, 7);
    room.coHost = true;
    record.slot_ChairTransferConfirm(8, 7);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"button 1", "button 0", "button 1"}));
}

// The room's reports reach the record button through the engine's room
// adapter, as they come from the library: the recording the chair started
// elsewhere, a stop refused with the stopped code, and the roster that shows
// the button to the host.
TEST(RecordPresenter, AdapterReportsReachTheRecordView)
{
    RecordRoom room;
    room.local = 7;
    room.addUser(7, "Me");
    room.chair = true;
    room.recording = false;
    RecordView view;
    RRtcRoomCallBack adapter;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->recordView = &view;
    param->roomCallBack = &adapter;
    RRcordBusiness record;
    record.init(param);

    RFacadeResult ok;
    ok.bSuccess = true;
    adapter.onRoomRecordConfirm(ok, true, 1);
    QUENLOR_WAIT_UNTIL(view.calls().size() == 1);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state 1 host"}));

    RFacadeResult refused;
    refused.bSuccess = false;
    refused.iErrorCode = 5;
    adapter.onRoomRecordConfirm(refused, false, 0);
    refused.iErrorCode = RRcordBusiness::kRecordStoppedCode;
    adapter.onRoomRecordConfirm(refused, true, 0);
    adapter.onUserListConfirm(ok);
    QUENLOR_WAIT_UNTIL(view.calls().size() == 4);
    EXPECT_EQ(view.calls(),
              (std::vector<std::string>{"state 1 host", "state 0 host", "button 1", "state 0"}));
}

class SubtitleRoom : public FakeRoom
{
public:
    rudvane::RResult setRealTimeSubTitlePower(int p) override
    {
        note("power " + std::to_string(p));
        return {};
    }
    rudvane::RResult setTransEnable(int e) override
    {
        note("trans " + std::to_string(e));
        return {};
    }
};
class Window : public FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &t) override { note("tip " + t); }
};

TEST(SubtitlePresenter, RequestsTipsAndRoomEvents)
{
    SubtitleRoom room;
    FakeSubtitleView view;
    Window window;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->subtitleView = &view;
    param->mainWindowView = &window;
    RRealTimeSubTitleBusiness subtitles;
    subtitles.init(param);

    view.signal_setRealTimeSubTitleLimit(2);
    view.signal_setTransEnable(1);
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"power 2", "trans 1"}));
    view.signal_showTip("Subtitles are on");
    EXPECT_EQ(window.calls(), (std::vector<std::string>{"tip Subtitles are on"}));
    window.signal_plugMove(10, 20);
    window.signal_endMeet();
    subtitles.slot_RoomReConnectConfirm(1);
    subtitles.slot_changeRealTimeSubtitleLimit(3);
    EXPECT_EQ(view.calls(),
              (std::vector<std::string>{"moveSubtitleWidget", "closeRealtimeSubtitle",
                                        "closeRealtimeSubtitle", "updateSubtitleLimit"}));
}

// A chair transfer reported by the library reaches the record button
// through the adapter: shown to the new chair, hidden from the old one.
TEST(RecordPresenter, ChairTransferThroughTheAdapter)
{
    RecordRoom room;
    room.local = 7;
    room.addUser(7, "Me");
    RecordView view;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    forwarder.setListener(&adapter);
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->recordView = &view;
    param->roomCallBack = &adapter;
    RRcordBusiness record;
    record.init(param);

    forwarder.onChairTransferConfirm(7, 8);
    forwarder.onChairTransferConfirm(8, 7);
    QUENLOR_WAIT_UNTIL(view.calls().size() == 2);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"button 1", "button 0"}));
    forwarder.setListener(nullptr);
}

// The subtitle view with the arguments it was given.
class SubtitleView : public FakeSubtitleView
{
public:
    void upRoomDetailInfo(rudvane::RRoomDetailInfo &d) override { note("details " + d.roomId); }
    void onChairTransfer(int id) override { note("chair " + std::to_string(id)); }
    void resetRealtimeSubtitle() override { note("reset"); }
    void updateSubtitleLimit(int limit) override { note("limit " + std::to_string(limit)); }
    void onTransEnable(int state, int code, std::string reason) override
    {
        note("trans " + std::to_string(state) + " " + std::to_string(code) + " " + reason);
    }
};

class DetailRoom : public FakeRoom
{
public:
    bool detailsFail = false;
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        rudvane::RResult r;
        r.bSuccess = !detailsFail;
        if (!detailsFail)
            d.roomId = "301";
        return r;
    }
};

// The library's room reports reach the subtitle view through the forwarder
// and the adapter, in the order they came: the roster (a failed one
// ignored; a failed detail request still hands the view what there is),
// the new chair, the permission without the room's ids, the translation
// switch's answer with its reason, and the leave.
TEST(SubtitlePresenter, LibraryReportsReachTheSubtitleView)
{
    DetailRoom room;
    SubtitleView view;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    forwarder.setListener(&adapter);
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->subtitleView = &view;
    param->roomCallBack = &adapter;
    RRealTimeSubTitleBusiness subtitles;
    subtitles.init(param);

    rudvane::RResult ok;
    rudvane::RResult failed;
    failed.bSuccess = false;
    failed.iErrorCode = 3;
    forwarder.onUserListConfirm(ok);
    forwarder.onUserListConfirm(failed);
    forwarder.onChairTransferConfirm(15, 16);
    forwarder.onRealTimeSubTitlePermission(301, 5, 2);
    forwarder.onRealTimeSubTitleTransEnable(true, 0, "");
    forwarder.onRealTimeSubTitleTransEnable(false, 4, "no translator");
    forwarder.onRoomLeaveConfirm(ok);
    QUENLOR_WAIT_UNTIL(view.calls().size() == 6);
    EXPECT_EQ(view.calls(),
              (std::vector<std::string>{"details 301", "chair 15", "limit 2", "trans 1 0 ",
                                        "trans 0 4 no translator", "reset"}));

    view.forget();
    room.detailsFail = true;
    forwarder.onUserListConfirm(ok);
    QUENLOR_WAIT_UNTIL(view.calls().size() == 1);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"details "}));
    forwarder.setListener(nullptr);
}

} // namespace
