// The participant presenter over a scripted room: the counts and lists the
// view asks for, the commands it gives, and the room events it shows.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "testsupport/GtestWait.h"

#include <boost/optional/optional_io.hpp>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RParticipantBusiness;

namespace {

// A room whose answers are plain public fields: a test sets them, drives the presenter through a
// view signal or a slot, then reads back with count() what the room was asked. Calls noted with
// their argument, such as "dropUser 9001", can be checked for the right user as well.
// getOwnAudioState is counted in a test without an override in this class, so the base class notes
// calls by itself.
class Room : public NullRoomControlMgr
{
public:
    int getUserListCount(rudvane::eRUserListType type) override
    {
        note("getUserListCount");
        // The map's operator[] answers 0 for a list type no test has filled in, and adds that
        // entry. An expected non-zero figure therefore proves which list type the presenter asked
        // for.
        return counts[int(type)];
    }
    int getAudientListCount(rudvane::eRUserListType type) override
    {
        // The list type is part of the noted name, so a count for this call has to name the type
        // too, for example "getAudientListCount1".
        note("getAudientListCount" + std::to_string(int(type)));
        return audience[int(type)];
    }
    rudvane::RResult getUserList(std::list<rudvane::RUserInfo> &list,
                                 rudvane::eRUserListType) override
    {
        note("getUserList");
        // The list is filled in even when listResult is a failure, so a presenter that ignored the
        // result would still show these rows.
        list = users;
        return listResult;
    }
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        note("getRoomInfo");
        info = roomInfo;
        return {};
    }
    bool getIsChair() override { return chair; }
    // The tests tie the keys to roles: 4 is the local user, 5 the chair and 1 the user in focus. A
    // key that is not set answers 0, which stands for nobody.
    int getUserId(rudvane::eRUserIdType type) override { return ids[int(type)]; }
    bool getEnableWaitArea() override { return waitArea; }
    rudvane::RResult ReqWaitAreaUserList() override
    {
        note("ReqWaitAreaUserList");
        return {};
    }
    rudvane::RResult dropUser(int userId) override
    {
        note("dropUser " + std::to_string(userId));
        // One commandResult serves dropping, both moves and renaming, so a single change makes all
        // four commands fail with the same reason.
        return commandResult;
    }
    rudvane::RResult MoveUserRoomToAudient(int userId) override
    {
        note("MoveUserRoomToAudient " + std::to_string(userId));
        return commandResult;
    }
    rudvane::RResult MoveUserRoomToWaitArea(int userId) override
    {
        note("MoveUserRoomToWaitArea " + std::to_string(userId));
        return commandResult;
    }
    rudvane::RResult changeUserName(const std::string &name) override
    {
        note("changeUserName " + name);
        return commandResult;
    }
    rudvane::RResult getAudientList(std::list<rudvane::RAudientInfo> &list,
                                    rudvane::eRUserListType) override
    {
        note("getAudientList");
        // Two default entries are enough, since the view notes just the size of the list, as
        // "setAudientList 2".
        list.resize(2);
        return {};
    }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int userId) override
    {
        rudvane::RResult r;
        // The lookup succeeds for the local user alone; for anyone else it fails and leaves the
        // caller's record as it was. Until a test fills in local, the own lookup succeeds with a
        // default record, so a presenter must not take success as proof that the record holds
        // data.
        r.bSuccess = userId == ids[4];
        if (r.bSuccess)
            info = local;
        return r;
    }
    rudvane::RResult getConfInviteTemplate(bool &enabled, std::string &text) override
    {
        enabled = true;
        text = inviteTemplate;
        return {};
    }
    std::list<rudvane::RStreamInfo> getStreamInfo(int) override
    {
        // The same two streams are returned whichever user is asked about.
        rudvane::RStreamInfo a, b;
        a.streamId = 7;
        b.streamId = 9;
        return {a, b};
    }

    // Online participants are under key 1 and all participants under key 0. The figures differ
    // from one another so that a result shows which list it was read from.
    std::map<int, int> counts{{0, 5}, {1, 3}, {3, 2}};
    // Key 0 feeds the audience figure of the count query and key 1 the one added to the badge; 4
    // and 2 keep the two apart.
    std::map<int, int> audience{{0, 4}, {1, 2}};
    std::map<int, int> ids{{1, 0}, {2, 0}, {4, 1001}, {5, 1001}};
    std::list<rudvane::RUserInfo> users;
    rudvane::RResult listResult;
    rudvane::RResult commandResult;
    rudvane::RRoomInfo roomInfo;
    // Tests start out as the chair, the role that sees the audience and the waiting users; those
    // about a plain participant or a co-host clear this first.
    bool chair = true;
    bool waitArea = false;
    rudvane::RUserInfo local;
    std::string inviteTemplate;
};

// The meeting context answers from the presenter's room while a test runs,
// and from no room after it.
struct ContextOf
{
    // The context is one object for the whole process, while the param holds bare pointers to a
    // test's room and views. Declare this after the Presenter it serves: it is then destroyed
    // first and detaches the context before those objects go.
    explicit ContextOf(std::shared_ptr<Param> param)
    {
        Zq::RDaveVOPresenter::RDaveVOContext::instance().setEngine(std::move(param));
    }
    ~ContextOf() { Zq::RDaveVOPresenter::RDaveVOContext::instance().setEngine(nullptr); }
};

// Stands for the participant list on both sides: tests emit its signals to play the user, and its
// overrides keep what the presenter sent back. The counters start at -1, so a value that was not
// delivered can be told from a delivered 0.
class View : public FakeParticipantView
{
public:
    void setUserList(const std::list<rudvane::RUserInfo> &users, int self, int chair,
                     int focus) override
    {
        note("setUserList");
        listed = int(users.size());
        // Order is own user, chair, focus. addUser writes the same field, so it holds the ids of
        // whichever of the two calls came last.
        ids = {self, chair, focus};
    }
    void setAttendeeCount(const int &count) override
    {
        note("setAttendeeCount");
        attendees = count;
    }
    void showTip(const std::string &text) override { note("showTip " + text); }
    void removeUserById(int userId) override { note("removeUserById " + std::to_string(userId)); }
    void setAudientList(std::list<rudvane::RAudientInfo> &list) override
    {
        note("setAudientList " + std::to_string(list.size()));
    }
    void setWaitAreaUserList(std::list<rudvane::RUserInfo> &users) override
    {
        note("setWaitAreaUserList");
        // Copied out, because the list belongs to the caller and the test looks at the users after
        // the call has returned.
        waiting.assign(users.begin(), users.end());
    }
    void addUser(const rudvane::RUserInfo &user, int self, int chair, int focus) override
    {
        note("addUser");
        added.push_back(user);
        ids = {self, chair, focus};
    }
    int listed = -1;
    std::vector<int> ids;
    int attendees = -1;
    std::vector<rudvane::RUserInfo> waiting;
    std::vector<rudvane::RUserInfo> added;
};

// The second place that shows the attendee count; it keeps the last value without noting calls.
class Bar : public FakeShareControlView
{
public:
    void setAttendeeCount(const int &count) override { attendees = count; }
    int attendees = -1;
};

// Notes removals so that a test can compare the chat's whole call list and see that nothing else
// reached it.
class Chat : public FakeChatView
{
public:
    void removeChatMember(int userId) override
    {
        note("removeChatMember " + std::to_string(userId));
    }
};

// The presenter wired to a scripted room and views. Member order matters: the param points at room
// and views without owning them, and the presenter, declared last, is destroyed before them.
struct Presenter
{
    // The pointers are filled in before init() is given the param. With withRoom false the room
    // pointer is null, the state in which queries have no meeting to ask.
    explicit Presenter(bool withRoom = true)
    {
        param->participantView = &view;
        param->shareControlView = &bar;
        param->chatView = &chat;
        param->roomControlMgr = withRoom ? &room : nullptr;
        presenter.init(param);
    }
    Room room;
    View view;
    Bar bar;
    Chat chat;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RParticipantBusiness presenter;
};

} // namespace

TEST(ParticipantBusiness, IsMadeByNameThroughTheFactory)
{
    std::unique_ptr<RReflectBase> made(
        RReflectFactory::getInstance().getObject("RParticipantBusiness"));
    // The cast also yields null when the factory returns no object, so an unknown name and a wrong
    // type both fail here.
    EXPECT_NE(dynamic_cast<RParticipantBusiness *>(made.get()), nullptr);
}

// Type and role are checked in one table. The audience figure needs both the chair role and room
// type 1; the online and total figures are filled in for every row.
TEST(ParticipantBusiness, AttendeeCountsByListTypeAndRole)
{
    struct Case
    {
        int type;
        int roomType;
        bool chair;
        // Here -1 means that the presenter left the caller's variable alone, as the variables
        // start at -1. For type 2 the expected 2 is the room's count under key 3; key 2 is not set
        // and would give 0.
        int typeCount, audience;
    } cases[] = {
        {0, 1, true, 5, 4},   // all participants; the chair sees the audience
        {1, 1, true, 3, 4},   // online
        {2, 1, true, 2, 4},   // the speech list
        {7, 1, true, -1, 4},  // another type leaves its count alone
        {1, 1, false, 3, -1}, // a plain participant never learns the audience
        {1, 0, true, 3, -1},  // nor does anyone outside an audience room
    };
    for (const Case &c : cases) {
        // A fresh presenter and room per row keep one row's counts and role from reaching the
        // next.
        Presenter p;
        p.room.roomInfo.roomType = c.roomType;
        p.room.chair = c.chair;
        int typeCount = -1, online = -1, all = -1, audience = -1;
        p.view.signal_getAttendeeCountByType(c.type, typeCount, online, all, audience);
        EXPECT_EQ(typeCount, c.typeCount) << c.type;
        EXPECT_EQ(online, 3);
        EXPECT_EQ(all, 5);
        EXPECT_EQ(audience, c.audience) << c.type << " " << c.chair;
        // The query also refreshes the share bar: with 3 online and an audience of 4 it shows 7.
        EXPECT_EQ(p.bar.attendees, 3 + (c.audience < 0 ? -1 : c.audience));
    }
}

TEST(ParticipantBusiness, QueriesWithoutARoomKeepTheCallersValues)
{
    Presenter p(false);
    int typeCount = 11, online = 12, all = 13, audience = 14;
    p.view.signal_getAttendeeCountByType(0, typeCount, online, all, audience);
    // 11 + 12 + 13 + 14 = 50, so the sum holds when all four variables keep their values.
    EXPECT_EQ(typeCount + online + all + audience, 50);
    bool chair = true;
    p.view.signal_getIsChair(chair);
    EXPECT_TRUE(chair);
    int id = 77;
    p.view.signal_getUserId(id);
    EXPECT_EQ(id, 77);
    bool gateway = true;
    p.view.signal_getGateWayIsEnable(gateway);
    EXPECT_FALSE(gateway) << "the gateway question answers false without a room";
    // The signal's answer is an optional. Comparing with one that holds false asks for a real
    // refusal: an empty optional, meaning that nobody answered, would not be equal.
    EXPECT_EQ(p.view.signal_moveUserToCallWait(5), boost::optional<bool>(false));
    EXPECT_EQ(p.view.signal_upToGuestRsp(5, true), boost::optional<bool>(false));
    std::list<int> streams{1, 2};
    p.view.signal_getStreamInfo(5, streams);
    EXPECT_TRUE(streams.empty()) << "the stream list is cleared even without a room";
}

// The badge is the online count plus the audience under key 1, shown alike in the view and the
// share bar: 3 + 2 = 5.
TEST(ParticipantBusiness, TheBadgeCountsOnlineParticipantsAndAudience)
{
    Presenter p;
    p.presenter.slot_UserListConfirm({});
    EXPECT_EQ(p.view.attendees, 3 + 2);
    EXPECT_EQ(p.bar.attendees, 5);
    rudvane::RUserInfo peer;
    peer.userId = 9001;
    // The test raises the room's count by hand before the join. The new badge, 4 + 2 = 6, is read
    // from the room.
    p.room.counts[1] = 4;
    p.presenter.slot_userJoinConfirm(peer);
    EXPECT_EQ(p.view.attendees, 6);
    EXPECT_EQ(p.view.count("addUser"), 1);
}

// Joins the room reports together get their rows at once and the badge one
// count after them, the room's figure once they are all in.
TEST(ParticipantBusiness, JoinsDeliveredTogetherAreCountedOnceAfterThem)
{
    // Built by hand instead of with Presenter, because the callback adapter must be in the param
    // before init(). Declared first, it outlives the presenter.
    Zq::RDaveVOPresenter::RRtcRoomCallBack adapter;
    Room room;
    View view;
    Bar bar;
    auto param = std::make_shared<Param>();
    param->participantView = &view;
    param->shareControlView = &bar;
    param->roomControlMgr = &room;
    param->roomCallBack = &adapter;
    RParticipantBusiness presenter;
    presenter.init(param);
    room.counts[1] = 6;
    // The joins are reported from a second thread. It has finished before the wait below begins,
    // so all three are in by then; the wait then sees three addUser calls but one count, 6 + 2 =
    // 8.
    std::thread facade([&] {
        for (std::int64_t id = 9001; id <= 9003; ++id)
            adapter.onUserJoinConfirm(
                Zq::RDaveVOPresenter::RFacadeUserInfo{id, "peer", true, true});
    });
    facade.join();
    QUENLOR_WAIT_EQ(view.count("setAttendeeCount"), 1);
    EXPECT_EQ(view.count("addUser"), 3);
    EXPECT_EQ(view.attendees, 6 + 2);
    EXPECT_EQ(bar.attendees, 6 + 2);
    adapter.onUserJoinConfirm(Zq::RDaveVOPresenter::RFacadeUserInfo{9004, "peer", true, true});
    // The room's count changes after the join was reported, yet the badge is expected to be 7 + 2
    // = 9. The count must therefore be read when the join is handled; reading it at the report
    // would give 8.
    room.counts[1] = 7;
    QUENLOR_WAIT_EQ(view.count("setAttendeeCount"), 2);
    EXPECT_EQ(view.attendees, 7 + 2);
}

TEST(ParticipantBusiness, AnUnknownCountIsPassedOnAsUnknown)
{
    Presenter p;
    // An unknown online count is not added to: the view gets -1, not -1 + 2 = 1.
    p.room.counts[1] = -1;
    p.presenter.slot_UserListConfirm({});
    EXPECT_EQ(p.view.attendees, -1);
    p.room.counts[1] = 3;
    // An unknown audience counts as nobody: 3 + 0 = 3, where plain addition would give 2.
    p.room.audience[1] = -1;
    p.presenter.slot_UserListConfirm({});
    EXPECT_EQ(p.view.attendees, 3) << "an unknown audience adds nobody";
}

TEST(ParticipantBusiness, AFailedListLeavesTheRowsYetTheChairStillAsksWhoWaits)
{
    Presenter p;
    p.room.waitArea = true;
    p.room.listResult.bSuccess = false;
    p.view.signal_getUserList();
    EXPECT_EQ(p.view.count("setUserList"), 0);
    // Asking for the waiting users does not depend on the list's success; it needs the chair role
    // and a room with a waiting area.
    EXPECT_EQ(p.room.count("ReqWaitAreaUserList"), 1);

    Presenter q;
    q.room.users.resize(3);
    // Chair and focus get ids that differ from the own 1001, so the comparison below would show
    // any two of them swapped.
    q.room.ids[5] = 9001;
    q.room.ids[1] = 9002;
    q.view.signal_getUserList();
    EXPECT_EQ(q.view.listed, 3);
    EXPECT_EQ(q.view.ids, (std::vector<int>{1001, 9001, 9002}));
    EXPECT_EQ(q.room.count("ReqWaitAreaUserList"), 0) << "no waiting area";
}

TEST(ParticipantBusiness, WaitingUsersReachTheViewAsOnlineMembersOfTheWaitingGroup)
{
    Presenter p;
    Zq::RDaveVOPresenter::RParticipantEvent list;
    list.kind = Zq::RDaveVOPresenter::RParticipantEvent::WaitAreaList;
    list.users.resize(2);
    list.users[0].userId = 9005;
    list.users[0].name = "Wai";
    list.users[1].userId = 9006;
    list.users[1].name = "Ting";
    p.presenter.slot_participantEvent(list);
    ASSERT_EQ(p.view.waiting.size(), 2u);
    // The join starts as a copy of the list event, is cut to one user and then overwritten, so
    // Wai's id and name must not show up in the added row.
    Zq::RDaveVOPresenter::RParticipantEvent join = list;
    join.kind = Zq::RDaveVOPresenter::RParticipantEvent::WaitAreaJoin;
    join.users.resize(1);
    join.users[0].userId = 9007;
    join.users[0].name = "Gus";
    p.presenter.slot_participantEvent(join);
    ASSERT_EQ(p.view.added.size(), 1u);
    EXPECT_EQ(p.view.ids, (std::vector<int>{1001, 1001, 0})) << "nobody waiting has the focus";
    const struct
    {
        // These are references into the view's vectors. Another event handled while the table is
        // in use could reallocate them and leave the references dangling.
        const rudvane::RUserInfo &shown;
        int id;
        const char *name;
    } cases[] = {{p.view.waiting[0], 9005, "Wai"},
                 {p.view.waiting[1], 9006, "Ting"},
                 {p.view.added[0], 9007, "Gus"}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.shown.userId, c.id);
        EXPECT_EQ(c.shown.userName, c.name);
        EXPECT_TRUE(c.shown.isOnLine) << c.id;
        // The events set just an id and a name, so the presenter has to supply the online flag and
        // group 1 itself.
        EXPECT_EQ(c.shown.eGroupType, 1) << c.id;
    }
}

TEST(ParticipantBusiness, AJoinShowsTheRoomsListAskedForOnce)
{
    Presenter p;
    p.room.waitArea = true;
    p.room.users.resize(4);
    p.presenter.slot_RoomJoinConfirm({}, {});
    // A single request for the list serves the whole join; the four rows arrive through
    // setUserList and not one by one.
    EXPECT_EQ(p.room.count("getUserList"), 1);
    EXPECT_EQ(p.view.listed, 4);
    EXPECT_EQ(p.room.count("ReqWaitAreaUserList"), 1) << "the chair learns who waits";
    EXPECT_EQ(p.view.count("addUser"), 0);

    // Without the room's list the own row is added alone.
    Presenter q;
    // With the list failed, the join information is the source left for the own row. The room does
    // answer for user 1001, but with a default record, so the id has to come from the join.
    q.room.listResult.bSuccess = false;
    Zq::RDaveVOPresenter::RFacadeRoomInfo joined;
    joined.userId = 1001;
    q.presenter.slot_RoomJoinConfirm({}, joined);
    EXPECT_EQ(q.view.count("setUserList"), 0);
    ASSERT_EQ(q.view.added.size(), 1u);
    // The scripted room holds no record of anybody: the row is the join's.
    EXPECT_EQ(q.view.added[0].userId, 1001);
    EXPECT_TRUE(q.view.added[0].isOnLine);
    EXPECT_EQ(q.room.count("getOwnAudioState"), 1);
}

TEST(ParticipantBusiness, AJoinTheRoomHoldsNoRecordOfYetKeepsWhatItCarries)
{
    // The room answers an empty record for a terminal it does not hold yet
    // (as the scripted room does for everybody).
    Zq::RDaveVOPresenter::RRtcRoomCallBack adapter;
    // The param is filled by hand so that the adapter is in it before init(); the join then takes
    // the path through the adapter instead of a direct slot call.
    auto param = std::make_shared<Param>();
    Room room;
    View view;
    param->roomControlMgr = &room;
    param->participantView = &view;
    param->roomCallBack = &adapter;
    RParticipantBusiness presenter;
    presenter.init(param);
    Zq::RDaveVOPresenter::RFacadeUserInfo joined;
    joined.userId = 9010;
    joined.name = "Late";
    // The camera flag of the join has to arrive in the row as a device state: false becomes
    // eRDevOff. The room's lookup for 9010 fails, so the name and this state can come from the
    // join alone.
    joined.cameraOn = false;
    adapter.onUserJoinConfirm(joined);
    QUENLOR_WAIT_EQ(view.added.size(), size_t(1));
    EXPECT_EQ(view.added[0].userId, 9010);
    EXPECT_EQ(view.added[0].userName, "Late");
    EXPECT_TRUE(view.added[0].isOnLine);
    EXPECT_EQ(view.added[0].videoState, rudvane::eRDevOff);
}

// On a busy machine the peers' joins may be handled before our own join's
// confirmation: the room then lists them but not yet us.
TEST(ParticipantBusiness, AJoinWhoseListLacksTheOwnUserAddsTheOwnRow)
{
    Presenter p;
    for (const int peer : {9001, 9002}) {
        rudvane::RUserInfo u;
        u.userId = peer;
        p.room.users.push_back(u);
    }
    Zq::RDaveVOPresenter::RFacadeRoomInfo joined;
    // The own id here is the join's 5001, while the room still answers 1001 as the local user. The
    // missing row is thus found by comparing the list with the id in the join information.
    joined.userId = 5001;
    p.presenter.slot_RoomJoinConfirm({}, joined);
    EXPECT_EQ(p.view.listed, 2);
    EXPECT_EQ(p.view.count("addUser"), 1) << "the own row after the peers' list";

    // Listed with the peers, the own row is not added twice.
    Presenter q;
    q.room.users = p.room.users;
    // One peer becomes the own user, so the list of two already holds 5001 and no row may be
    // added.
    q.room.users.front().userId = 5001;
    q.presenter.slot_RoomJoinConfirm({}, joined);
    EXPECT_EQ(q.view.count("addUser"), 0);
}

TEST(ParticipantBusiness, DropAndMovesReachTheRoomAndOnlyADropLeavesTheChat)
{
    Presenter p;
    // The flag chooses the command: false drops the user from the room, true moves the user to the
    // audience. In both cases the row leaves the participant list once the room has agreed.
    p.view.signal_dropUser(9001, false);
    p.view.signal_dropUser(9002, true);
    EXPECT_EQ(p.view.signal_moveUserToCallWait(9003), boost::optional<bool>(true));
    EXPECT_EQ(p.room.count("dropUser 9001"), 1);
    EXPECT_EQ(p.room.count("MoveUserRoomToAudient 9002"), 1);
    EXPECT_EQ(p.room.count("MoveUserRoomToWaitArea 9003"), 1);
    EXPECT_EQ(p.view.count("removeUserById 9001") + p.view.count("removeUserById 9002") +
                  p.view.count("removeUserById 9003"),
              3);
    // The whole call list is compared: the users moved to the audience and to the waiting area
    // stay chat members.
    EXPECT_EQ(p.chat.calls(), (std::vector<std::string>{"removeChatMember 9001"}));

    // From here the room refuses each command. Drop and rename show the reason, hence two tips;
    // the row of 9004 stays, and the move answers false to its caller.
    p.room.commandResult.bSuccess = false;
    p.room.commandResult.strErrorReason = "no right";
    p.view.signal_dropUser(9004, false);
    p.view.signal_Rename("Zed");
    EXPECT_EQ(p.view.count("showTip no right"), 2);
    EXPECT_EQ(p.view.count("removeUserById 9004"), 0);
    EXPECT_EQ(p.view.signal_moveUserToCallWait(9005), boost::optional<bool>(false));
}

TEST(ParticipantBusiness, TheAudienceReachesOnlyTheChairOfAnAudienceRoom)
{
    Presenter p;
    p.room.roomInfo.roomType = 1;
    p.view.signal_getAudientList();
    EXPECT_EQ(p.view.count("setAudientList 2"), 1);
    // Counts add up over the test, so an unchanged 1 after this shows that the later request
    // brought no second list.
    p.room.chair = false;
    p.view.signal_getAudientList();
    // The same rule holds for a single arrival: it is passed to the view for the chair and dropped
    // for a plain participant.
    p.presenter.slot_AudientJoinConfirm({});
    EXPECT_EQ(p.view.count("setAudientList 2"), 1);
    EXPECT_EQ(p.view.count("addAudient"), 0);
    p.room.chair = true;
    p.presenter.slot_AudientJoinConfirm({});
    EXPECT_EQ(p.view.count("addAudient"), 1);
}

TEST(ParticipantBusiness, ACoHostRefusalShowsItsReasonOnly)
{
    Presenter p;
    rudvane::RResult refused;
    refused.bSuccess = false;
    p.presenter.slot_SetCoHostResult(rudvane::eRCoHostCtrlOp(1), refused);
    // A refusal with no reason set leaves the view without any call; once a reason is given, the
    // same refusal produces a tip with that text.
    EXPECT_EQ(p.view.calls().size(), 0u);
    refused.strErrorReason = "busy";
    p.presenter.slot_SetCoHostResult(rudvane::eRCoHostCtrlOp(1), refused);
    EXPECT_EQ(p.view.count("showTip busy"), 1);
}

TEST(ParticipantBusiness, StreamIdsAndTheMeetingLink)
{
    Presenter p;
    // The list starts with an entry of its own to show that the answer replaces it: the result is
    // 7 and 9, without the 1.
    std::list<int> streams{1};
    p.view.signal_getStreamInfo(9001, streams);
    EXPECT_EQ(streams, (std::list<int>{7, 9}));

    p.room.roomInfo.roomId = "8001";
    p.room.roomInfo.roomPwd = "1234";
    p.room.roomInfo.domain = "https://meet.example";
    p.view.signal_showInviteWgt(3, 0, 0, 0, 0);
    // The link is handed over through the application's clipboard, which all tests share, so it is
    // read right after the signal that fills it.
    const QString link = QGuiApplication::clipboard()->text();
    // Just the end is compared, because an introductory line may stand before the address. With no
    // account configured the page is join.html.
    EXPECT_TRUE(
        link.endsWith("https://meet.example/portal/static/pages/join.html?id=8001&pwd=1234"))
        << link.toStdString();
    EXPECT_EQ(p.view.count("showMeetingLinkCopiedTip"), 1);
    // Once a text source is set, the same request ends with its text on a line of its own.
    p.presenter.setInviteTextSource([] { return std::string("Join us at 8001"); });
    p.view.signal_showInviteWgt(3, 0, 0, 0, 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("\nJoin us at 8001"));
}

// Unless told otherwise the presenter asks the meeting context whether the
// local user is a co-host: a co-host, like the chair, sees the audience.
TEST(ParticipantBusiness, ACoHostAsTheMeetingContextKnowsHimSeesTheAudience)
{
    for (bool coHost : {true, false}) {
        Presenter p;
        ContextOf context(p.param);
        // With the chair role cleared, the co-host flag is the one thing that differs between the
        // two runs.
        p.room.chair = false;
        p.room.roomInfo.roomType = 1;
        // The room returns this record when asked for user 1001, its own id under key 4; that is
        // how the co-host flag can be found.
        p.room.local.userId = 1001;
        p.room.local.isCoHost = coHost;
        p.view.signal_getAudientList();
        EXPECT_EQ(p.view.count("setAudientList 2"), coHost ? 1 : 0) << coHost;
    }
}

// The copied link: the meeting's invitation when its template names the
// meeting, else an address made of the account's page, address form and
// backup address.
TEST(ParticipantBusiness, TheCopiedLinkFollowsTheInvitationAndTheAccount)
{
    struct Case
    {
        const char *name;
        const char *domainVersion, *linkType, *proxyDomains, *proxyCompanyId, *domain;
        const char *expected;
    };
    // The "v2" form puts the page directly under the domain and copies the bare address; the
    // others use the portal path below an introductory line. An IPv6 host is put in square
    // brackets. The company id is used with a backup address alone, and then just in the backup
    // link: 8001 with company 77 becomes id=8001@77. Without a link type the page is join.
    const Case cases[] = {
        {"second address form", "v2", "meet", "", "", "https://meet.example",
         "https://meet.example/meet.html?id=8001&pwd=1234"},
        {"no backup address", "", "meet", "", "77", "https://meet.example",
         "Click the link to join the meeting\n"
         "https://meet.example/portal/static/pages/meet.html?id=8001&pwd=1234"},
        {"an IPv6 host", "", "meet", "", "", "https://fd00::1",
         "Click the link to join the meeting\n"
         "https://[fd00::1]/portal/static/pages/meet.html?id=8001&pwd=1234"},
        {"with a backup address", "", "meet", "https://backup.example", "77",
         "https://meet.example",
         "Click the link to join the meeting\n"
         "Main link https://meet.example/portal/static/pages/meet.html?id=8001&pwd=1234\n"
         "Backup link https://backup.example/portal/static/pages/meet.html?id=8001@77&pwd=1234"},
        {"no page named", "", "", "", "", "https://meet.example",
         "Click the link to join the meeting\n"
         "https://meet.example/portal/static/pages/join.html?id=8001&pwd=1234"},
    };
    for (const Case &c : cases) {
        Presenter p;
        p.room.roomInfo.roomId = "8001";
        p.room.roomInfo.roomPwd = "1234";
        p.room.roomInfo.domain = c.domain;
        zqpaas::Configuration account;
        account.domainVersion = c.domainVersion;
        account.linkType = c.linkType;
        account.proxyDomains = c.proxyDomains;
        account.proxyCompanyId = c.proxyCompanyId;
        p.presenter.setConfiguration(account);
        p.view.signal_showInviteWgt(3, 0, 0, 0, 0);
        // The whole clipboard text is compared, so an extra line or a missing introduction fails
        // as well as a wrong address.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), std::string(c.expected))
            << c.name;
    }
    // A template that names the meeting is the meeting context's invitation.
    Presenter p;
    ContextOf context(p.param);
    p.room.roomInfo.roomId = "8001";
    // The placeholder is replaced by the room id, giving "Join meeting 8001" under the "meeting
    // info" heading, and no link is built. The domain is not set here, as this text does without
    // it.
    p.room.inviteTemplate = "Join meeting {thirdConfId}";
    p.view.signal_showInviteWgt(3, 0, 0, 0, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("meeting info\nJoin meeting 8001"));
}
