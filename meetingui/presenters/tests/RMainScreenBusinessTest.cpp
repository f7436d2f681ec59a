#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;

// A facade whose start and join answer as told, and that confirms nothing.
class ScriptedFacade : public RRtcFacade
{
public:
    RFacadeResult answer;
    RFacadeRoomInfo room;
    // The entries that reached the facade, "start 555" or "join 555".
    std::vector<std::string> entries;

    RFacadeResult init(const RFacadeEngineConfig &) override { return RFacadeResult(); }
    RFacadeResult LogInPushServer(const std::string &, const std::string &, std::int64_t) override
    {
        return RFacadeResult();
    }
    RFacadeResult startRoom(const std::string &, const std::string &roomId,
                            const RFacadeRoomConfiguration &) override
    {
        entries.push_back("start " + roomId);
        return answer;
    }
    RFacadeResult joinRoom(const std::string &, const std::string &roomId,
                           const RFacadeRoomConfiguration &) override
    {
        entries.push_back("join " + roomId);
        return answer;
    }
    RFacadeResult leaveRoom() override { return RFacadeResult(); }
    RFacadeResult endRoom() override { return RFacadeResult(); }
    RFacadeResult getHavePwd(const std::string &, const std::string &, bool &hasPwd) override
    {
        hasPwd = false;
        return RFacadeResult();
    }
    RFacadeResult getRoomInfo(RFacadeRoomInfo &out) override
    {
        out = room;
        return RFacadeResult();
    }
    void setRoomCallBack(RRtcRoomListener *) override {}
};

class Reports : public ZQPaasEngineCallBack
{
public:
    std::vector<std::pair<zqpaas::RResult, zqpaas::RRoomInfo>> joins;
    std::vector<zqpaas::RResult> leaves;
    std::vector<zqpaas::RResult> ends;

    void joinMeetingCallback(zqpaas::RResult r, const zqpaas::RRoomInfo &room) override
    {
        joins.emplace_back(r, room);
    }
    void leaveMeetingCallback(zqpaas::RResult r) override { leaves.push_back(r); }
    void endMeetingCallback(zqpaas::RResult r) override { ends.push_back(r); }
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &) override {}
    void pushServerIsConnectedCallback(bool) override {}
    void cancelAppQuitConferenceCallback() override {}
    void joinMeetingWaitingCallback(bool waiting) override { waits.push_back(waiting); }
    std::vector<bool> waits;
};

struct Fixture
{
    ScriptedFacade facade;
    Reports reports;
    RRtcRoomCallBack adapter;
    RMainScreenBusiness presenter;

    Fixture()
    {
        auto param = std::make_shared<Param>();
        param->rtcEngine = &facade;
        param->roomCallBack = &adapter;
        param->engineCallBack = &reports;
        presenter.init(param);
    }
};

// Every refused start or join is answered once, with its code and the room
// id, whatever the code; the tip is the code's.
TEST(RMainScreenBusinessTest, RefusalsAreReportedOnceWithTheirTips)
{
    struct Case
    {
        int code;
        const char *text;
        const char *startTip;
        const char *joinTip;
    } cases[] = {
        {1, "invalid parm", "Token Null", "Token Null"},
        {2, "invalid parm", "meeting ID Null", "meeting ID Null"},
        {4, "", "In the meeting", "In the meeting"},
        {-13, "x", "The host has prevented participants from initiating desktop sharing",
         "The host has prevented participants from initiating desktop sharing"},
        {77, "Service says no", "Service says no", "Service says no"},
        {78, "", "Starting a meeting Fails", "Joining a Conference Fails"},
    };
    for (const Case &c : cases) {
        for (bool start : {true, false}) {
            Fixture f;
            f.facade.answer.bSuccess = false;
            f.facade.answer.iErrorCode = c.code;
            f.facade.answer.strErrorReason = c.text;
            RFacadeRoomConfiguration config;
            if (start)
                f.presenter.startMeeting("tok", "555", 1, config);
            else
                f.presenter.joinMeeting("tok", "555", 1, config);
            ASSERT_EQ(f.reports.joins.size(), 1u) << c.code << (start ? " start" : " join");
            EXPECT_FALSE(f.reports.joins[0].first.bSuccess);
            EXPECT_EQ(f.reports.joins[0].first.iErrorCode, c.code);
            EXPECT_EQ(f.reports.joins[0].second.roomId, "555");
            EXPECT_EQ(RMainScreenBusiness::tipFor(start, f.facade.answer).toStdString(),
                      start ? c.startTip : c.joinTip);
        }
    }
}

TEST(RMainScreenBusinessTest, AcceptedJoinIsReportedWhenTheRoomIsConfirmed)
{
    Fixture f;
    RFacadeRoomConfiguration config;
    f.presenter.joinMeeting("tok", "555", 1, config);
    EXPECT_TRUE(f.reports.joins.empty()) << "accepted: the confirmation answers";

    RFacadeRoomInfo room;
    room.roomId = "555";
    room.confId = "c-1";
    room.roomName = "Weekly";
    room.userId = 4000000001LL;
    room.isEncrypted = true;
    RFacadeRoomInfo waiting = room;
    waiting.isWaitArea = true;
    // From the facade's thread: the waiting room, the admission, two peers.
    std::thread facade([&] {
        f.adapter.onRoomJoinConfirm(RFacadeResult(), waiting);
        f.adapter.onRoomJoinConfirm(RFacadeResult(), room);
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{9001, "Ada", true, true});
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{9002, "Bo", false, true});
    });
    facade.join();
    // The roster follows the reports as they are delivered; the answer
    // comes from the confirmation's queued handling.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.presenter.roster().size() == 2 && !f.reports.joins.empty(); }, 30000));
    // Both confirmations were queued when they were delivered: whatever of
    // them is left runs now.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(f.reports.joins.size(), 1u) << "the waiting room is not the answer";
    EXPECT_EQ(f.reports.waits, std::vector<bool>{true}) << "the host holds its time-out";
    const auto &[result, info] = f.reports.joins[0];
    EXPECT_TRUE(result.bSuccess);
    EXPECT_EQ(info.roomId, "555");
    EXPECT_EQ(info.confId, "c-1");
    EXPECT_EQ(info.roomName, "Weekly");
    EXPECT_EQ(info.userId, 4000000001LL);
    EXPECT_TRUE(info.bHaveEncrypt);
    EXPECT_EQ(f.presenter.roster()[1].name, "Bo");

    f.adapter.onRoomEndConfirm(RFacadeResult());
    f.adapter.onRoomLeaveConfirm(RFacadeResult());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.reports.leaves.empty(); }, 30000));
    EXPECT_EQ(f.reports.ends.size(), 1u);
    EXPECT_TRUE(f.presenter.roster().empty());
}

TEST(RMainScreenBusinessTest, FailedConfirmationIsReported)
{
    Fixture f;
    RFacadeResult refused;
    refused.bSuccess = false;
    refused.iErrorCode = 851969;
    RFacadeRoomInfo room;
    room.roomId = "9";
    f.presenter.slot_RoomJoinConfirm(refused, room);
    ASSERT_EQ(f.reports.joins.size(), 1u);
    EXPECT_EQ(f.reports.joins[0].first.iErrorCode, 851969);
}

TEST(RMainScreenBusinessTest, LeaveOutsideAMeetingSendsNothing)
{
    Fixture f;
    f.presenter.leaveMeeting();
    f.presenter.endMeeting();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.reports.leaves.empty());
    EXPECT_TRUE(f.reports.ends.empty());
}

// The library is still leaving until it confirms the leave: a start or join
// made meanwhile waits for the confirmation, then runs in the order made.
TEST(RMainScreenBusinessTest, EntriesDuringALeaveWaitForItsConfirmation)
{
    for (bool end : {false, true}) {
        Fixture f;
        f.facade.room.roomState = 2;
        if (end)
            f.presenter.endMeeting();
        else
            f.presenter.leaveMeeting();
        f.facade.room.roomState = 0;
        RFacadeRoomConfiguration config;
        f.presenter.startMeeting("tok", "1", 1, config);
        f.presenter.joinMeeting("tok", "2", 1, config);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.facade.entries.empty()) << (end ? "end" : "leave");
        EXPECT_TRUE(f.reports.joins.empty());

        f.adapter.onRoomLeaveConfirm(RFacadeResult());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.facade.entries.size() == 2; }, 30000));
        EXPECT_EQ(f.facade.entries, (std::vector<std::string>{"start 1", "join 2"}));
        EXPECT_EQ(f.reports.leaves.size(), 1u);
        // Once left, an entry goes straight on.
        f.presenter.joinMeeting("tok", "3", 1, config);
        EXPECT_EQ(f.facade.entries.back(), "join 3");
    }
}

std::vector<std::int64_t> idsOf(const std::vector<RFacadeUserInfo> &roster)
{
    std::vector<std::int64_t> ids;
    for (const RFacadeUserInfo &u : roster)
        ids.push_back(u.userId);
    return ids;
}

// The roster's members by their joins: one who joins again moves to the
// end, one who leaves is gone from wherever it stood, and an entry into a
// room clears it, while members reported after the entry stay.
TEST(RMainScreenBusinessTest, RosterKeepsTheOrderOfJoinsThroughRejoinsLeavesAndEntries)
{
    Fixture f;
    std::thread facade([&] {
        for (std::int64_t id : {1, 2, 3, 4})
            f.adapter.onUserJoinConfirm(RFacadeUserInfo{id, "m", true, true});
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{2, "again", true, true});
        f.adapter.onUserLeaveConfirm(3);
        f.adapter.onUserLeaveConfirm(99);
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{5, "m", true, true});
        f.adapter.onUserLeaveConfirm(1);
    });
    facade.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return idsOf(f.presenter.roster()).size() == 3; }, 30000));
    EXPECT_EQ(idsOf(f.presenter.roster()), (std::vector<std::int64_t>{4, 2, 5}));
    EXPECT_EQ(f.presenter.roster()[1].name, "again");

    RFacadeRoomInfo room;
    room.roomId = "555";
    std::thread again([&] {
        f.adapter.onRoomJoinConfirm(RFacadeResult(), room);
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{7, "m", true, true});
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{4, "m", true, true});
    });
    again.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.reports.joins.empty(); }, 30000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(idsOf(f.presenter.roster()), (std::vector<std::int64_t>{7, 4}));
    f.presenter.slot_UserLeaveConfirm(7);
    f.presenter.slot_UserJoinConfirm(RFacadeUserInfo{8, "m", true, true});
    EXPECT_EQ(idsOf(f.presenter.roster()), (std::vector<std::int64_t>{4, 8}));
}

std::vector<std::string> *s_messages = nullptr;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (s_messages && text.startsWith(QStringLiteral("roster: ")))
        s_messages->push_back(text.toStdString());
}

using testsupport::traceLinesWith;

// The roster goes to the error stream (which the meeting program's host
// keeps) and to the trace log once for the joins delivered together, with
// the count after them (a line a member was more than the rest of a large
// room's join cost here; the adapter's trace names each member).
TEST(RMainScreenBusinessTest, JoinsDeliveredTogetherAreNotedOnceWithTheRosterAfterThem)
{
    // Lines of the trace log that hold each text, counted from here.
    const std::vector<std::string> texts{"RMainScreenBusiness: user 900",
                                         "RMainScreenBusiness: 3 users joined, 3 in the roster",
                                         "RMainScreenBusiness: user 9004 joined, 4 in the roster"};
    std::vector<int> before;
    for (const std::string &text : texts)
        before.push_back(traceLinesWith(text));
    std::vector<std::string> messages;
    s_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(&keepMessage);
    {
        Fixture f;
        std::thread facade([&] {
            for (std::int64_t id = 9001; id <= 9003; ++id)
                f.adapter.onUserJoinConfirm(RFacadeUserInfo{id, "m", true, true});
        });
        facade.join();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 30000));
        f.adapter.onUserJoinConfirm(RFacadeUserInfo{9004, "m", true, true});
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2; }, 30000));
    }
    qInstallMessageHandler(previous);
    s_messages = nullptr;
    EXPECT_EQ(messages, (std::vector<std::string>{"roster: 3 users joined, 3 in the roster",
                                                  "roster: user 9004 joined, 4 in the roster"}));
    // One line a delivery; 9004's is the only one that names a member.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(traceLinesWith(texts[i]) - before[i], 1) << texts[i];
    }
}

// Reports handed over while a slot runs an event loop of its own (as a modal
// dialog does) are delivered from that loop, in their order.
TEST(RMainScreenBusinessTest, ReportsReachASlotsOwnEventLoopInOrder)
{
    Fixture f;
    std::vector<std::int64_t> seen;
    bool nested = false;
    QObject::connect(&f.adapter, &RRtcRoomCallBack::signal_UserJoinConfirm, &f.adapter,
                     [&](RFacadeUserInfo user) {
                         seen.push_back(user.userId);
                         if (user.userId != 1 || nested)
                             return;
                         nested = true;
                         EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, 30000))
                             << "the reports behind the first waited for its slot";
                     });
    std::thread facade([&] {
        for (std::int64_t id : {1, 2, 3})
            f.adapter.onUserJoinConfirm(RFacadeUserInfo{id, "m", true, true});
    });
    facade.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, 30000));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(idsOf(f.presenter.roster()), (std::vector<std::int64_t>{1, 2, 3}));
}

} // namespace
