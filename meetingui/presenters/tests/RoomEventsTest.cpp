/*
 * Drives RMainScreenBusiness against a fake room, window, share manager, engine root and host
 * callback, and compares what those recorded. Input comes in three ways: slots called on the
 * presenter, signals raised on the fake window, and reports sent through an RRtcRoomCallBack
 * adapter. The first two take effect before the call returns, while adapter reports are queued, so
 * those tests wait or deliver posted events before they check. The fixture's presenter has no
 * adapter; a test that needs one initialises a second presenter, on the shared Param or on a copy
 * of it.
 */
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/ParticipantEvents.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "messages/PelmarkShareReq_t.h"
#include "testsupport/GtestWait.h"

// After the render fakes: its names of the facade records would make theirs
// ambiguous.
#include "meetingui/presenters/tests/LayoutFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// Records what the presenter shows. The two chair-transfer questions are not answered here: their
// callbacks are stored, so that the test decides when the user answers and what.
class Window : public FakeMainWindow
{
public:
    // Both callbacks stay empty until their question has been asked, and calling an empty
    // std::function throws, so a test must first see "askWaitArea" or "askMobile".
    std::function<void(bool)> waitAreaAnswer;
    std::function<void()> mobileConfirm;
    void showShowTipWidget(const std::string &text) override { note("tip " + text); }
    void hideMainWidget(bool alsoWindow) override
    {
        note(std::string("hideMainWidget ") + (alsoWindow ? "1" : "0"));
    }
    void updateReconnectState(rudvane::eFailoverState s, bool sharing) override
    {
        note("updateReconnectState " + std::to_string(int(s)) + (sharing ? " 1" : " 0"));
    }
    void showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer) override
    {
        note("askWaitArea");
        waitAreaAnswer = answer;
    }
    void showChairTransfterTipToMobile(const std::function<void()> &confirm) override
    {
        note("askMobile");
        mobileConfirm = confirm;
    }
    // Results of camera control requests are kept here and not noted, so they do not turn up when
    // a test compares calls() as a whole.
    std::vector<int> videoControlResults;
    void reqVideoCtrResult(unsigned long long, int operation, rudvane::RResult) override
    {
        videoControlResults.push_back(operation);
    }
};

// Hands out the room given in the room field, and notes the two rejoin settings the presenter
// passes on when the user is queued. The interval is in milliseconds.
class Root : public NullRtcRoot
{
public:
    rudvane::RRoomControlMgr *room = nullptr;
    rudvane::RRoomControlMgr *getRoomControlMgr() override { return room; }
    void setWaitToRoomCount(int c) override { note("count " + std::to_string(c)); }
    void setWaitToRoomPerTime(int t) override { note("interval " + std::to_string(t)); }
};

// Adds the room-wide switches and the chair's commands to the fake room. The commands write a line
// with the user's id and succeed, except that the waiting room's answer can be set.
class Room : public FakeRoom
{
public:
    bool rollCall = false;
    bool waitArea = false;
    bool chairMode = false;
    bool coHost = false;
    // Whether the room grants a change of the waiting room, not whether the waiting room is on;
    // that is waitArea.
    bool waitAreaOff = true;
    bool getIsRollCallIng() override { return rollCall; }
    rudvane::RResult setRoomReConnectInfo(const rudvane::RReConnectInfo &info) override
    {
        note("reconnect " + std::to_string(info.reConnectCount) + " " +
             std::to_string(info.reConnectInterval));
        return {};
    }
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &) override { return {}; }
    bool getEnableWaitArea() override { return waitArea; }
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        d.roomMode = chairMode ? 1 : 0;
        return {};
    }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int id) override
    {
        rudvane::RResult r = FakeRoom::getUserInfo(info, id);
        // The co-host flag is laid over the stored record at each query and for the local user
        // alone, so a test can flip coHost between two commands without adding the user again.
        if (id == local)
            info.isCoHost = coHost;
        return r;
    }
    rudvane::RResult SetWaitAreaEnable(rudvane::RWaitAreaState s) override
    {
        // Two digits, waiting enabled and then entry allowed: "00" asks for both off.
        note(std::string("SetWaitAreaEnable ") + (s.bEnableWaiting ? "1" : "0") +
             (s.bAllowEnter ? "1" : "0"));
        rudvane::RResult r;
        r.bSuccess = waitAreaOff;
        return r;
    }
    rudvane::RResult chairTransfter(int id) override
    {
        note("chairTransfter " + std::to_string(id));
        return {};
    }
    rudvane::RResult dropUser(int id) override
    {
        note("dropUser " + std::to_string(id));
        return {};
    }
    rudvane::RResult lockFocusVideo(int id, std::list<int>) override
    {
        note("lockFocusVideo " + std::to_string(id));
        return {};
    }
    // The line below names just the user, so the operations are kept here as numbers. Role tests
    // compare the lines, operation tests this list.
    std::vector<int> videoControlOps;
    rudvane::RResult reqVideoControl(uint64_t id, rudvane::eRVideoCtrlOp op) override
    {
        videoControlOps.push_back(static_cast<int>(op));
        note("reqVideoControl " + std::to_string(id));
        return {};
    }
};

// Answers the share configuration with a watermark that is on by default, so a false seen by a
// test did not come from here.
class Share : public FakeShare
{
public:
    bool waterMark = true;
    rudvane::RResult getScreenConfig(rudvane::RScreenConfig &c) override
    {
        c.isWaterMark = waterMark;
        return {};
    }
};

// The host application's side. Join, leave and push notices share one log, so their order can be
// compared too.
class Reports : public ZQPaasEngineCallBack
{
public:
    std::vector<std::string> log;
    void joinMeetingCallback(zqpaas::RResult r, const zqpaas::RRoomInfo &) override
    {
        log.push_back("join " + std::to_string(r.iErrorCode) + (r.bSuccess ? " ok" : " failed"));
    }
    void leaveMeetingCallback(zqpaas::RResult) override { log.push_back("leave"); }
    // This callback, the invitation and the cancelled quit leave nothing in the log, so comparing
    // the log says nothing about them.
    void endMeetingCallback(zqpaas::RResult) override {}
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &m) override { log.push_back("push " + m); }
    void pushServerIsConnectedCallback(bool c) override
    {
        log.push_back(std::string("pushConnected ") + (c ? "1" : "0"));
    }
    void cancelAppQuitConferenceCallback() override {}
};

// Wires one presenter to the fakes through a shared Param. User 7 is the local user and user 8 the
// peer in all tests, and neither the chair nor the co-host flag is set at the start.
class RoomEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ini = dir.filePath("davevo.ini");
        room.local = 7;
        room.addUser(7, "Me");
        room.addUser(8, "Peer");
        root.room = &room;
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->screenShareMgr = &share;
        param->mainWindowView = &window;
        param->engineCallBack = &reports;
        // The settings go to a file in the temporary folder, which the tests rewrite before a
        // report and read back after it.
        business.setSettingsPath(ini);
        business.init(param);
        // At most 7 automatic reconnect attempts, 3 s apart.
        EXPECT_EQ(room.calls(), (std::vector<std::string>{"reconnect 7 3"}));
        // Drops the line written during init, so that tests comparing room.calls() as a whole see
        // their own commands alone.
        room.forget();
    }
    RFacadeResult failed(int code)
    {
        RFacadeResult r;
        r.bSuccess = false;
        r.iErrorCode = code;
        // This reason comes back as "tip refused" in the table of room states.
        r.strErrorReason = "refused";
        return r;
    }
    // Members are destroyed in reverse order: the presenter goes first, then the Param, then the
    // fakes whose raw addresses the Param holds. Moving the presenter above them would let it
    // outlive what it points to.
    QTemporaryDir dir;
    QString ini;
    Root root;
    Room room;
    Share share;
    Window window;
    Reports reports;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
};

TEST_F(RoomEvents, QueueingAppliesTheRejoinSettings)
{
    // The interval is 8000 ms plus the drawn seconds: 1 gives 9000 and 10 gives 18000. In the two
    // rows without an extra pickMax is true, so a draw that was used after all would show as 18000
    // instead of 8000.
    struct Case
    {
        const char *what;
        int min, max;
        bool pickMax;
        int interval;
    } cases[] = {
        {"smallest extra", 1, 10, false, 9000},
        {"largest extra", 1, 10, true, 18000},
        {"min not below max: no extra", 10, 10, true, 8000},
        {"negative min: no extra", -1, 10, true, 8000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no file, so bounds written by the one before cannot stay behind.
        QFile::remove(ini);
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("/limits/x", 1); // another group only
            s.setValue("/rejointime/rejoinTimeMin", 0);
        }
        QSettings(ini, QSettings::IniFormat).remove("rejointime");
        // The bounds live in the rejoin group; absent, the file gets the group.
        business.setRandomSeconds([&](int lo, int hi) {
            EXPECT_EQ(lo, c.min);
            EXPECT_EQ(hi, c.max);
            return c.pickMax ? hi : lo;
        });
        {
            // The block ends the QSettings object, whose destructor writes pending changes to the
            // file before the presenter is told of the queue.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("/rejoin/rejoinTimeMin", c.min);
            s.setValue("/rejoin/rejoinTimeMax", c.max);
        }
        root.forget();
        // State 9 is the queue: each such report hands the root a count and an interval.
        business.slot_RoomStateConfirm(failed(1), 9);
        EXPECT_EQ(root.calls(),
                  (std::vector<std::string>{"count 5", "interval " + std::to_string(c.interval)}));
    }
    // The window is not cleared between the cases, so this is one call for each of the four.
    EXPECT_EQ(window.count("updateshowLoadorMainWidget"), 4);
}

// The first queue writes the group with the base interval, not with the
// random extra, so that later queues do not pile extras up.
TEST_F(RoomEvents, RejoinIntervalIsStoredWithoutItsRandomExtra)
{
    // Takes the upper bound each time. The file has no rejoin group yet, so the bound is the
    // default 10, and 8000 + 10 * 1000 makes 18000.
    business.setRandomSeconds([](int, int hi) { return hi; });
    business.slot_RoomStateConfirm(failed(1), 9);
    // Had the first queue stored 18000 as the base, this one would report 28000.
    business.slot_RoomStateConfirm(failed(1), 9);
    QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value("/rejoin/rejoinMin").toInt(), 8000);
    EXPECT_EQ(s.value("/rejoin/rejoincount").toInt(), 5);
    EXPECT_EQ(root.calls(),
              (std::vector<std::string>{"count 5", "interval 18000", "count 5", "interval 18000"}));
}

TEST_F(RoomEvents, RoomStatesTable)
{
    // Both lists are compared whole, so an extra, missing or reordered call fails the row. Code
    // 851968 is reported to the host in state 12 and in state 3, with the success flag choosing
    // the word at the end; the rows with code 1 or 0 report nothing there. Code 1 hides the window
    // in states 10 and 11, but just state 10 shows tips, one before and one after hiding.
    struct Case
    {
        bool ok;
        int code, state;
        std::vector<std::string> window;
        std::vector<std::string> reports;
    } cases[] = {
        {false, 1, 10, {"tip 云会议平台繁忙，请稍后再入会", "hideMainWidget 1", "tip refused"}, {}},
        {false, 1, 11, {"hideMainWidget 1"}, {}},
        {false, 1, 12, {}, {}},
        {false, 851968, 12, {}, {"join 851968 failed"}},
        {true, 851968, 3, {}, {"join 851968 ok"}},
        {true, 0, 3, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.state));
        window.forget();
        reports.log.clear();
        RFacadeResult r = failed(c.code);
        // Overrides the failure that failed() sets; the reason text stays "refused" even in the
        // rows that succeed.
        r.bSuccess = c.ok;
        business.slot_RoomStateConfirm(r, c.state);
        EXPECT_EQ(window.calls(), c.window);
        EXPECT_EQ(reports.log, c.reports);
    }
}

// In the recorded line the first number is the fail-over state and the second the sharing flag.
TEST_F(RoomEvents, FailOverAfterAJoinOnlyUpdatesTheReconnectView)
{
    business.slot_RoomReConnectConfirm(1);
    EXPECT_EQ(window.calls(),
              (std::vector<std::string>{"updateReconnectState 1 1", "hideAllHomePageWidget"}));
    window.forget();
    // State 0 means connected again. The main widget is hidden first, with the window itself left
    // alone, and then come the same two calls as for state 1.
    business.slot_RoomReConnectConfirm(0);
    EXPECT_EQ(window.calls(),
              (std::vector<std::string>{"hideMainWidget 0", "updateReconnectState 0 1",
                                        "hideAllHomePageWidget"}));
}

// A connection made again closes the participants panel (emptied for the
// new roster) and the record button's tips; a reconnection's other states
// leave them.
TEST_F(RoomEvents, AConnectionMadeAgainClosesThePanelsOfTheOldOne)
{
    FakeParticipantView participants;
    FakeRecordView record;
    // The views are set after init and still get their calls, so the presenter reads them from the
    // shared Param when the report arrives.
    param->participantView = &participants;
    param->recordView = &record;
    business.slot_RoomReConnectConfirm(1);
    EXPECT_TRUE(participants.calls().empty());
    EXPECT_TRUE(record.calls().empty());
    business.slot_RoomReConnectConfirm(0);
    EXPECT_EQ(participants.calls(),
              (std::vector<std::string>{"hideAttendeeWidgets", "resetAttendeeWidget"}));
    EXPECT_EQ(record.calls(), (std::vector<std::string>{"hideRecordMenus"}));
    // The views are locals and die before the fixture, so the Param must let go of them here.
    param->participantView = nullptr;
    param->recordView = nullptr;
}

// A message that is not a JSON object is dropped, and so is an invitation whose content cannot be
// read. An object with another type, a type that is not a string, or no type goes on to the host,
// and a conversion notice does so even when its content is not JSON.
TEST_F(RoomEvents, OddPushes)
{
    struct Case
    {
        std::string message;
        bool toHost;
    } cases[] = {
        {"not json", false},
        {"[1,2]", false},
        {R"({"type":"InviteToMeeting","content":"x"})", false},
        {R"({"type":"NoticeConvertWrite","content":"{\"errorCode\":\"12\"}"})", true},
        {R"({"type":"NoticeConvertWrite","content":"not json"})", true},
        {R"({"type":5})", true},
        {R"({"other":"x"})", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        reports.log.clear();
        business.slot_PushServerMgr(c.message);
        // The host gets the message text exactly as it came, not one built again from the parsed
        // fields.
        EXPECT_EQ(reports.log, c.toHost ? std::vector<std::string>{"push " + c.message}
                                        : std::vector<std::string>{});
    }
    // A lost connection is told twice over: to the host through the log and to the window through
    // its error display.
    business.slot_PushServerIsConnected(false);
    EXPECT_EQ(reports.log.back(), "pushConnected 0");
    EXPECT_EQ(window.count("updateWebsocketErrorVisible"), 1);
}

// Goes through the three things that can hold a transfer back, and clears each condition before it
// sets the next, so that one question at a time is tested.
TEST_F(RoomEvents, ChairTransfer)
{
    room.chair = true;
    // During a roll call: the tip only.
    room.rollCall = true;
    window.signal_transferMasterTo(8);
    EXPECT_EQ(window.calls(), (std::vector<std::string>{"tip Roll call, please hold on"}));
    EXPECT_EQ(room.count("chairTransfter 8"), 0);
    room.rollCall = false;

    // With the waiting room on: asked first, and only a waiting room that
    // was switched off lets the transfer go.
    room.waitArea = true;
    window.forget();
    window.signal_transferMasterTo(8);
    EXPECT_EQ(window.calls(), (std::vector<std::string>{"askWaitArea"}));
    // The same stored callback is run twice. The first time the room refuses to change the waiting
    // room and the transfer must not go out; the second time it agrees. The room's result decides,
    // not the answer the user gave.
    room.waitAreaOff = false;
    window.waitAreaAnswer(true);
    EXPECT_EQ(room.count("chairTransfter 8"), 0);
    room.waitAreaOff = true;
    window.waitAreaAnswer(false);
    // Just the second answer, false, may ask for "00". If true sent the same digits, the count
    // would be 2.
    EXPECT_EQ(room.count("SetWaitAreaEnable 00"), 1);
    EXPECT_EQ(room.count("chairTransfter 8"), 1);
    EXPECT_EQ(window.count("onChairTransfer"), 1);
    room.waitArea = false;

    // Chair-controlled: a terminal of type 1 or 2 at once, others warned.
    room.chairMode = true;
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        room.forget();
        window.forget();
        // Types 1 and 2 transfer at once. Type 3 stops at the question, with no command sent until
        // it is confirmed.
        room.users[8].termType = type;
        window.signal_transferMasterTo(8);
        EXPECT_EQ(room.count("chairTransfter 8"), type == 3 ? 0 : 1);
        EXPECT_EQ(window.count("askMobile"), type == 3 ? 1 : 0);
    }
    // This callback comes from the last pass, type 3, which had cleared the room's lines, so the
    // one transfer counted next comes from the confirmation.
    window.mobileConfirm();
    EXPECT_EQ(room.count("chairTransfter 8"), 1);
}

// Chair transfer, removal, focus lock and camera control are the chair's
// and the co-hosts'; a participant's request never reaches the service.
TEST_F(RoomEvents, ChairCommandsByRole)
{
    // The chair and a co-host must get the same four commands through; a user with neither flag
    // gets none.
    struct Role
    {
        const char *what;
        bool chair, coHost, sent;
    } roles[] = {{"chair", true, false, true},
                 {"co-host", false, true, true},
                 {"participant", false, false, false}};
    for (const Role &r : roles) {
        SCOPED_TRACE(r.what);
        room.forget();
        room.chair = r.chair;
        room.coHost = r.coHost;
        window.signal_transferMasterTo(8);
        window.signal_dropUser(8);
        rudvane::RUserVideoInfo video;
        video.userid = 8;
        window.signal_setLockFocusVideo(video, true);
        // Operation 0, the application, is the one that needs the rights. With 1 or 3 a
        // participant's request would reach the room, and the empty list expected below would not
        // hold.
        window.signal_reqVideoControl(8, 1, 0);
        const std::vector<std::string> sent{"chairTransfter 8", "dropUser 8", "lockFocusVideo 8",
                                            "reqVideoControl 8"};
        // Compared whole and in order, so a command sent twice also fails.
        EXPECT_EQ(room.calls(), r.sent ? sent : std::vector<std::string>{});
    }
}

// The window asks (user, 0, operation): the operation, third, is what goes
// to the room and comes back with the result; applying, withdrawing and
// releasing stay apart.
TEST_F(RoomEvents, CameraControlRequestsCarryTheirOperation)
{
    room.chair = true;
    // 0 applies; 1 and 3 are the withdrawal and the release. The middle argument is 0 throughout,
    // so a presenter that passed it on instead of the third would yield 0, 0, 0.
    for (int op : {0, 1, 3})
        window.signal_reqVideoControl(8, 0, op);
    EXPECT_EQ(room.videoControlOps, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(window.videoControlResults, (std::vector<int>{0, 1, 3}));
}

// Without the rights (the host has just passed them on) the user may no
// longer apply, but the withdrawal and the release still reach the room.
TEST_F(RoomEvents, CameraControlIsReleasedWithoutTheRights)
{
    room.chair = false;
    room.coHost = false;
    // The same three requests as with the rights; the application is the one that drops out.
    for (int op : {0, 1, 3})
        window.signal_reqVideoControl(8, 0, op);
    EXPECT_EQ(room.videoControlOps, (std::vector<int>{1, 3}));
}

TEST_F(RoomEvents, WatermarkQueryWhileSharing)
{
    // Both variables are answers written by the presenter. They start at values the first check
    // does not expect, so leaving them untouched would fail.
    bool mark = true;
    int id = 0;
    // Not sharing: no watermark.
    window.signal_getShareWaterMark(mark, id);
    EXPECT_FALSE(mark);
    EXPECT_EQ(id, -1);
    // Another user shares: the share configuration says.
    share.state = 1;
    // Both the mark and the id are now filled in. The id is that of the local user, 7, who would
    // be watching, not that of the sharer, 8.
    room.sharer = 8;
    mark = false;
    window.signal_getShareWaterMark(mark, id);
    EXPECT_TRUE(mark);
    EXPECT_EQ(id, 7);
    // The local user shares: the window's answer stays.
    room.sharer = 7;
    // The configuration still says true, so a mark that stays false shows it was not taken over
    // for the user's own share.
    mark = false;
    window.signal_getShareWaterMark(mark, id);
    EXPECT_FALSE(mark);
}

// The facade reports on its own thread; the presenter sees every report on
// the GUI thread, in the order made.
// The room reports every change of chair, also the one the local user's own
// request made, which the window was told of when the room accepted it: the
// window hears of each change once. Another room starts afresh.
TEST_F(RoomEvents, EachChairChangeReachesTheWindowOnce)
{
    RRtcRoomCallBack adapter;
    Window other;
    // The copy keeps the fixture's room and share but has its own adapter and window, so the
    // fixture's presenter adds nothing to the window counted here.
    auto own = std::make_shared<Param>(*param);
    own->roomCallBack = &adapter;
    own->mainWindowView = &other;
    RMainScreenBusiness presenter;
    presenter.setSettingsPath(ini);
    presenter.init(own);
    const auto chairChange = [&](int newChair, int oldChair) {
        adapter.onParticipantEvent(chairTransfer(newChair, oldChair));
    };
    room.chair = true;
    // Counted at once, before any report from the room: acceptance of the request is enough to
    // tell the window.
    other.signal_transferMasterTo(8);
    EXPECT_EQ(room.count("chairTransfter 8"), 1);
    EXPECT_EQ(other.count("onChairTransfer"), 1);
    // The room's report of that change, then of the next one: only the
    // next one is new.
    chairChange(8, 7);
    // Chair 8 was told with the request, so its report is silent and the count goes from 1 to 2
    // with chair 7, not to 3.
    chairChange(7, 8);
    QUENLOR_WAIT_EQ(other.count("onChairTransfer"), 2);
    // Chair 7 reported again adds nothing; chair 9 makes the third call.
    chairChange(7, 8);
    chairChange(9, 7);
    QUENLOR_WAIT_EQ(other.count("onChairTransfer"), 3);

    // Entered again: the change the room reports first is shown.
    RFacadeResult joined;
    joined.bSuccess = true;
    adapter.onRoomJoinConfirm(joined, RFacadeRoomInfo());
    // Chair 9 was also the last one told. If joining did not clear that memory, the count would
    // stay at 3 and the wait would fail.
    chairChange(9, 7);
    QUENLOR_WAIT_EQ(other.count("onChairTransfer"), 4);
}

// A new role's window: the layout choice closes when the local user gives
// the chair away in a chair-controlled room, and the components' pages come
// back above a whiteboard the local user shares.
TEST_F(RoomEvents, ARoleChangeClosesTheLayoutChoiceAndRaisesThePagesOverTheWhiteBoard)
{
    // The layout choice closes when three things meet: chair-controlled room, old chair 7 (the
    // local user) and the choice shown. The pages are raised when the new chair is 7 and the share
    // is a whiteboard in state 1 or 2. The other rows each leave out one of these conditions, such
    // as the last one, where the whiteboard is shared but the chair goes to 8.
    struct Case
    {
        const char *what;
        bool chairMode;
        int newChair;
        int oldChair;
        bool layoutShown;
        int shareState;
        const char *shareName;
        bool layoutClosed;
        bool pagesRaised;
    };
    const Case cases[] = {
        {"chair given away, chair mode", true, 8, 7, true, 0, "WhiteBoard", true, false},
        {"chair given away, layout hidden", true, 8, 7, false, 0, "", false, false},
        {"chair given away, free mode", false, 8, 7, true, 0, "", false, false},
        {"chair moved between others", true, 9, 8, true, 0, "", false, false},
        {"chair taken, own whiteboard", true, 7, 8, true, 1, "WhiteBoard", false, true},
        {"chair taken, paused whiteboard", false, 7, 8, false, 2, "WhiteBoard", false, true},
        {"chair taken, own screen", false, 7, 8, false, 1, "screen", false, false},
        {"chair taken, no share", false, 7, 8, false, 0, "WhiteBoard", false, false},
        {"chair given away, own whiteboard", false, 8, 7, false, 1, "WhiteBoard", false, false},
    };
    RDaveVOContext::instance().setEngine(param);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows report the same change, 8 after 7, which one presenter tells its window
        // once. A new adapter, window and presenter for each row start with no chair told and
        // counts of 0.
        RRtcRoomCallBack adapter;
        Window other;
        LayoutView layout;
        layout.visible = c.layoutShown;
        auto own = std::make_shared<Param>(*param);
        own->roomCallBack = &adapter;
        own->mainWindowView = &other;
        own->layoutView = &layout;
        // Declared after the adapter and the views, so it is destroyed before them at the end of
        // each pass.
        RMainScreenBusiness presenter;
        presenter.setSettingsPath(ini);
        presenter.init(own);
        room.chairMode = c.chairMode;
        share.state = c.shareState;
        slothjson::PelmarkShareReq_t request;
        request.screenname = c.shareName;
        // The name in the stored share request is what tells a whiteboard from a screen; the share
        // state is the same number for both.
        RDaveVOMeetingData::instance()->setShareRequest(request);

        adapter.onParticipantEvent(chairTransfer(c.newChair, c.oldChair));
        // The report is queued, so this wait comes first. Without it the rows that expect 0 would
        // pass before the presenter had seen anything.
        QUENLOR_WAIT_EQ(other.count("onChairTransfer"), 1);
        EXPECT_EQ(layout.count("hideLayoutWidget"), c.layoutClosed ? 1 : 0);
        EXPECT_EQ(other.count("raiseAllCompHomePageWidget"), c.pagesRaised ? 1 : 0);
    }

    // Made a co-host while sharing the whiteboard: the same pages come up.
    for (const bool whiteBoard : {true, false}) {
        SCOPED_TRACE(whiteBoard);
        RRtcRoomCallBack adapter;
        Window other;
        auto own = std::make_shared<Param>(*param);
        own->roomCallBack = &adapter;
        own->mainWindowView = &other;
        RMainScreenBusiness presenter;
        presenter.setSettingsPath(ini);
        presenter.init(own);
        share.state = 1;
        slothjson::PelmarkShareReq_t request;
        request.screenname = whiteBoard ? "WhiteBoard" : "screen";
        RDaveVOMeetingData::instance()->setShareRequest(request);
        // State 1 stands for the role being given, and the user is the local one.
        RParticipantEvent made;
        made.kind = RParticipantEvent::CoHost;
        made.userId = room.local;
        made.state = 1;
        adapter.onParticipantEvent(made);
        QUENLOR_WAIT_EQ(other.count("onCoHostTransfer"), 1);
        EXPECT_EQ(other.count("raiseAllCompHomePageWidget"), whiteBoard ? 1 : 0);
    }
    share.state = 0;
    // The context and the meeting data are single instances for the whole process, so both are put
    // back, or later tests would meet this test's engine and share request.
    RDaveVOMeetingData::instance()->setShareRequest(slothjson::PelmarkShareReq_t());
    RDaveVOContext::instance().setEngine(nullptr);
}

// The even ids remain: 50 users join, then the 25 odd ones leave, all reported from another
// thread.
TEST_F(RoomEvents, AdapterReportsFromAWorkerThreadArriveInOrder)
{
    RRtcRoomCallBack adapter;
    param->roomCallBack = &adapter;
    RMainScreenBusiness presenter;
    presenter.init(param);
    std::thread facade([&] {
        for (int i = 1; i <= 50; ++i) {
            RFacadeUserInfo u;
            u.userId = i;
            adapter.onUserJoinConfirm(u);
        }
        for (int i = 1; i <= 50; i += 2)
            adapter.onUserLeaveConfirm(i);
    });
    // When the thread has ended the reports have been made but not yet delivered; the wait that
    // follows lets this thread handle them.
    facade.join();
    // Done once the last leave (of user 49) has run.
    QUENLOR_WAIT_UNTIL(presenter.roster().size() == 25 && presenter.roster().back().userId == 50 &&
                       presenter.roster().front().userId != 1);
    // The wait could not end too early: the roster also holds 25 users halfway through the joins,
    // but the last one is then 25, not 50.
    std::vector<std::int64_t> ids;
    for (const RFacadeUserInfo &u : presenter.roster())
        ids.push_back(u.userId);
    std::vector<std::int64_t> even;
    for (int i = 2; i <= 50; i += 2)
        even.push_back(i);
    // Equal lists show that the order of joining survives the removals.
    EXPECT_EQ(ids, even);
}

} // namespace

namespace {

// The chair's answer to a raised hand, through the engine's room adapter:
// told to the local user whose hand it answers, to nobody else.
TEST_F(RoomEvents, TheChairsAnswerToTheLocalHandIsTold)
{
    RRtcRoomCallBack adapter;
    // The fixture's presenter was initialised before there was an adapter, so the one made here is
    // alone in hearing the reports, and each tip is expected once although both share the window.
    param->roomCallBack = &adapter;
    RMainScreenBusiness presenter;
    presenter.init(param);
    // User 7 is the local user and gets a tip for either answer; the row for user 8 expects none.
    const struct
    {
        int userId;
        bool agree;
        std::vector<std::string> tips;
    } cases[] = {
        {7, true, {"tip The moderator has agreed to raise his hand"}},
        {7, false, {"tip The moderator has refused to raise his hand"}},
        {8, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.userId) + (c.agree ? " agreed" : " refused"));
        window.forget();
        RParticipantEvent e;
        e.kind = RParticipantEvent::ReplyHandUp;
        e.userId = c.userId;
        e.flag = c.agree;
        adapter.onParticipantEvent(e);
        // Delivers the queued report now. Waiting for a tip would not do, since one row expects
        // that none comes.
        QCoreApplication::sendPostedEvents();
        // Other calls to the window do not count here, so just the tips are compared.
        std::vector<std::string> tips;
        for (const std::string &call : window.calls())
            if (call.rfind("tip ", 0) == 0)
                tips.push_back(call);
        EXPECT_EQ(tips, c.tips);
    }
}

} // namespace

namespace {

// The room's other notices through the engine's room adapter: the
// chair-controlled mode ends a camera control (for the chair or a co-host
// only), a participant's leave ends a control of that participant's camera,
// and a move to the guest seats puts the leave panel away.
TEST_F(RoomEvents, TheRoomsModeLeavesAndGuestSeatsReachTheWindow)
{
    RRtcRoomCallBack adapter;
    param->roomCallBack = &adapter;
    RMainScreenBusiness presenter;
    presenter.init(param);
    // Matches whole lines, so a call noted with arguments would have to be spelled out in full.
    const auto count = [&](const std::string &call) {
        const std::vector<std::string> calls = window.calls();
        return std::count(calls.begin(), calls.end(), call);
    };
    // The rows with 0 change one thing against a row with 1: the mode, the role or the flag of the
    // guest seats. The leave is reported with the chair flag off and still expects the tip, so it
    // does not depend on the role.
    const struct
    {
        const char *name;
        bool chair;
        std::function<void()> report;
        const char *call;
        long times;
    } cases[] = {
        {"chair mode, chair", true, [&] { adapter.onRoomModeConfirm(1); }, "showCtrPTZAbnormalTip",
         1},
        {"free mode, chair", true, [&] { adapter.onRoomModeConfirm(0); }, "showCtrPTZAbnormalTip",
         0},
        {"chair mode, participant", false, [&] { adapter.onRoomModeConfirm(1); },
         "showCtrPTZAbnormalTip", 0},
        {"a participant left", false, [&] { adapter.onUserLeaveConfirm(8); },
         "showCtrPTZAbnormalTip", 1},
        {"to the guest seats", false, [&] { adapter.onUserToGuest(true); }, "hideMainLeaveWidget",
         1},
        {"guest seat refused", false, [&] { adapter.onUserToGuest(false); }, "hideMainLeaveWidget",
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The co-host flag stays false in all rows, so the chair flag alone gives the rights.
        room.chair = c.chair;
        window.forget();
        c.report();
        // As the rows with 0 have no call to wait for, the queue is emptied by hand before
        // counting.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(count(c.call), c.times);
    }
}

} // namespace
