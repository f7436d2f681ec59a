#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <memory>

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

// The subtitle view with the arguments it was given.
class SubtitleView : public FakeSubtitleView
{
public:
    void upRoomDetailInfo(rudvane::RRoomDetailInfo &d) override { note("details " + d.roomId); }
    void onChairTransfer(int id) override { note("chair " + std::to_string(id)); }
    void closeSubTitleAndMenu() override { note("reset"); }
    void changeRealTimeSubtitleLimit(int limit) override { note("limit " + std::to_string(limit)); }
    void onTransEnable(int state, int code, std::string reason) override
    {
        note("trans " + std::to_string(state) + " " + std::to_string(code) + " " + reason);
    }
};

// Notes the subtitle switches; the room's details ("301") can be made to fail.
class SubtitleRoom : public FakeRoom
{
public:
    bool detailsFail = false;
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
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        rudvane::RResult r;
        r.bSuccess = !detailsFail;
        if (!detailsFail)
            d.roomId = "301";
        return r;
    }
};

class Window : public FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &t) override { note("tip " + t); }
};

void bindView(Param &p, RIRecordView &v)
{
    p.recordView = &v;
}
void bindView(Param &p, RIRealtimesubtitleView &v)
{
    p.subtitleView = &v;
}

// One presenter over a scripted room, its view and the main window, with the
// engine's room adapter fed by the library's forwarder, as the meeting wires
// them. start() once the test has set the room up.
template <class Presenter, class Room, class View> class Wired : public ::testing::Test
{
protected:
    Wired()
    {
        forwarder.setListener(&adapter);
        param->roomControlMgr = &room;
        param->roomCallBack = &adapter;
        param->mainWindowView = &window;
        bindView(*param, view);
    }
    ~Wired() override { forwarder.setListener(nullptr); }
    void start() { presenter.init(param); }

    Room room;
    View view;
    Window window;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    Presenter presenter;
};

// The record button of local user 7 ("Me").
class RecordPresenter : public Wired<RRcordBusiness, RecordRoom, RecordView>
{
protected:
    RecordPresenter()
    {
        room.local = 7;
        room.addUser(7, "Me");
    }
};

using SubtitlePresenter = Wired<RRealTimeSubTitleBusiness, SubtitleRoom, SubtitleView>;

TEST_F(RecordPresenter, ButtonAndState)
{
    start();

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
        presenter.slot_RoomRecordConfirm(r, c.recording, 0);
        EXPECT_EQ(view.calls(), c.calls) << c.code;
    }
    view.forget();
    room.chair = false;
    presenter.slot_UserListConfirm(RFacadeResult());
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"button 0", "state 1"}));
    view.forget();
    presenter.slot_ChairTransferConfirm(7, 8);
    presenter.slot_ChairTransferConfirm(8, 7);
    room.coHost = true;
    presenter.slot_ChairTransferConfirm(8, 7);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"button 1", "button 0", "button 1"}));
}

// Leaving the room closes the button's tips and forgets a pending request.
TEST_F(RecordPresenter, LeavingTheRoomClosesTheButtonsTips)
{
    start();
    adapter.onRoomLeaveConfirm(RFacadeResult());
    QUENLOR_WAIT_UNTIL(view.calls().size() == 2);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"hideRecordMenus", "resetRecordRequest"}));
}

// The room's reports reach the record button through the engine's room
// adapter, as they come from the library: the recording the chair started
// elsewhere, a stop refused with the stopped code, and the roster that shows
// the button to the host.
TEST_F(RecordPresenter, AdapterReportsReachTheRecordView)
{
    room.chair = true;
    room.recording = false;
    start();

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

TEST_F(SubtitlePresenter, RequestsTipsAndRoomEvents)
{
    start();

    view.signal_setRealTimeSubTitleLimit(2);
    view.signal_setTransEnable(1);
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"power 2", "trans 1"}));
    view.signal_showTip("Subtitles are on");
    EXPECT_EQ(window.calls(), (std::vector<std::string>{"tip Subtitles are on"}));
    window.signal_plugMove(10, 20);
    window.signal_endMeet();
    presenter.slot_RoomReConnectConfirm(1);
    presenter.slot_changeRealTimeSubtitleLimit(3);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"moveWithMainWindow", "closeSubTitle",
                                                      "closeSubTitle", "limit 3"}));
}

// A chair transfer reported by the library reaches the record button
// through the adapter: shown to the new chair, hidden from the old one.
TEST_F(RecordPresenter, ChairTransferThroughTheAdapter)
{
    start();

    forwarder.onChairTransferConfirm(7, 8);
    forwarder.onChairTransferConfirm(8, 7);
    QUENLOR_WAIT_UNTIL(view.calls().size() == 2);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"button 1", "button 0"}));
}

// The library's room reports reach the subtitle view through the forwarder
// and the adapter, in the order they came: the roster (a failed one
// ignored; a failed detail request still hands the view what there is),
// the new chair, the permission without the room's ids, the translation
// switch's answer with its reason, and the leave.
TEST_F(SubtitlePresenter, LibraryReportsReachTheSubtitleView)
{
    start();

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
}

} // namespace
