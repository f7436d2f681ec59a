// The room-control queries that read the conference cache, each from the
// engine's event that fills it (delivered to the library's own engine
// callback, as the engine raises it) to the query's answer: the room's
// details from the conference status, the roll call, the special terminal,
// a user's video streams, and the exclusive user of the joined room.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceControlCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <deque>
#include <list>
#include <vector>

using namespace facadetest;
using rudvane::RResult;

namespace {

Zq::RRtc::RRtcEngineCallback *roomQueriesEngineCallback()
{
    return dynamic_cast<Zq::RRtc::RRtcEngineCallback *>(
        rudvane::RRazUvodasEngineImp::instance()->control()->engineCallback());
}

Zq::RRtc::RRazUvodaCache *roomQueriesCache()
{
    return rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
}

// A terminal of the engine's list with its video sources (id, open).
VimoroRtc::TermInfo roomQueriesTerminal(int termId, uint32_t userId, int specialType,
                                        const std::vector<std::pair<int, bool>> &cameras)
{
    VimoroRtc::TermInfo term;
    term.termid = termId;
    term.suid = userId;
    term.term_name = "t" + std::to_string(termId);
    term.isonline = true;
    term.specialtype = specialType;
    VimoroRtc::TermDeviceInfo video;
    video.kind = 1;
    int priority = 0;
    for (const auto &camera : cameras) {
        VimoroRtc::ZQSourceInfo source;
        source.srcid = camera.first;
        source.isOnLive = camera.second;
        source.priority = priority++;
        source.name = "cam" + std::to_string(camera.first);
        video.sources.push_back(source);
    }
    term.devices.push_back(video);
    return term;
}

class RoomQueries : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        engineCallback = roomQueriesEngineCallback();
        ASSERT_NE(engineCallback, nullptr);
        ASSERT_NE(rudvane::RRazUvodasEngineImp::instance()->masterCtrl(), nullptr);
    }
    // The engine's terminal list: 7 (user 1001) is this one, 9 (user 2002)
    // a room system with two cameras, the second closed.
    void terminalList(int ownSpecialType)
    {
        roomQueriesCache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        std::deque<VimoroRtc::TermInfo> terms;
        terms.push_back(roomQueriesTerminal(7, 1001, ownSpecialType, {{0, true}}));
        terms.push_back(roomQueriesTerminal(9, 2002, 0, {{0, true}, {3, false}}));
        engineCallback->onItemListChanged(true, VimoroRtc::ZQConferenceAbnormal(), 9, 0, terms);
    }
    rudvane::RRoomControlMgr *mgr() { return facade->getRoomControlMgr(); }

    Zq::RRtc::RRtcEngineCallback *engineCallback = nullptr;
};

} // namespace

// What the meeting window learns of the conference when it opens: a forced
// mute, a running recording and live broadcast, the lock, the mode, the
// chair, the sharer and its marks, as the engine's status told them.
TEST_F(RoomQueries, TheRoomDetailsAreTheConferenceStatusTheEngineReported)
{
    ASSERT_NO_FATAL_FAILURE(terminalList(0));
    VimoroRtc::ConfStatus status;
    status.confmode = 1;
    status.chairmansuid = 2002;
    status.duovideoterid = 9;
    status.isduovideostart = true;
    status.shareProperties.isAllowMark = true;
    status.isconflocked = true;
    status.isforcemute = true;
    status.isdisplaytername = true;
    status.issubtitlestart = true;
    status.recinfo.recstate = 1;
    status.liveinfo.livestate = 1;
    status.placeholder = 2;
    engineCallback->OnRspConfStatus(true, status, VimoroRtc::ZQConferenceAbnormal());

    rudvane::RRoomDetailInfo detail;
    ASSERT_TRUE(mgr()->getRoomDetailInfo(detail).bSuccess);
    EXPECT_TRUE(detail.isForceMute);
    EXPECT_TRUE(detail.isDisplayRoomName);
    EXPECT_TRUE(detail.isRollTitiles);
    EXPECT_TRUE(detail.isEnableRecord);
    EXPECT_TRUE(detail.isEnablelive);
    EXPECT_TRUE(detail.isLock);
    EXPECT_EQ(detail.roomMode, 1);
    EXPECT_EQ(detail.chairSuid, 2002);
    EXPECT_EQ(detail.shareSuid, 2002);
    EXPECT_TRUE(detail.isEnableShare);
    EXPECT_EQ(detail.placeType, 2);
    EXPECT_TRUE(detail.isAllowMark);

    // The recording and the broadcast stopped (states other than 1), the
    // share ended, the lock and the mute lifted: the details follow.
    status.isduovideostart = false;
    status.duovideoterid = 0;
    status.isconflocked = false;
    status.isforcemute = false;
    status.recinfo.recstate = 2;
    status.liveinfo.livestate = 0;
    status.confmode = 0;
    engineCallback->OnRspConfStatus(true, status, VimoroRtc::ZQConferenceAbnormal());
    rudvane::RRoomDetailInfo after;
    ASSERT_TRUE(mgr()->getRoomDetailInfo(after).bSuccess);
    EXPECT_FALSE(after.isForceMute);
    EXPECT_FALSE(after.isEnableRecord);
    EXPECT_FALSE(after.isEnablelive);
    EXPECT_FALSE(after.isLock);
    EXPECT_EQ(after.roomMode, 0);
    EXPECT_EQ(after.shareSuid, 0);
    EXPECT_FALSE(after.isEnableShare);
}

// The roll call as the engine announces it; this side is called on only when
// it is the roll call's main terminal.
TEST_F(RoomQueries, TheRollCallIsTheEnginesAndOursWhenWeAreItsMainTerminal)
{
    ASSERT_NO_FATAL_FAILURE(terminalList(0));
    EXPECT_FALSE(mgr()->getIsRollCallIng());
    EXPECT_FALSE(mgr()->getOwnIsRollCall());
    const struct
    {
        bool running;
        int mainTermId;
        bool own;
    } rows[] = {{true, 9, false}, {true, 7, true}, {false, 7, false}, {true, 0, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.running) + " main " + std::to_string(row.mainTermId));
        engineCallback->OnIndTerConfRollCallState(row.running, false, row.mainTermId,
                                                  VimoroRtc::ZQConferenceAbnormal());
        EXPECT_EQ(mgr()->getIsRollCallIng(), row.running);
        EXPECT_EQ(mgr()->getOwnIsRollCall(), row.own);
    }
}

// A terminal the engine marks special (a projection screen) is told so.
TEST_F(RoomQueries, TheOwnTerminalsSpecialTypeMakesItAProjectionScreenUser)
{
    ASSERT_NO_FATAL_FAILURE(terminalList(0));
    EXPECT_FALSE(mgr()->getIsProScreenUser());
    engineCallback->onTermSpecialTypeChanged(7, 1);
    EXPECT_TRUE(mgr()->getIsProScreenUser());
    // Another terminal's type says nothing about this one.
    engineCallback->onTermSpecialTypeChanged(7, 0);
    engineCallback->onTermSpecialTypeChanged(9, 1);
    EXPECT_FALSE(mgr()->getIsProScreenUser());
}

// A user's video streams are its terminal's sources, each open or closed as
// the engine listed it; an unknown user has none.
TEST_F(RoomQueries, AUsersStreamsAreItsTerminalsVideoSources)
{
    ASSERT_NO_FATAL_FAILURE(terminalList(0));
    const std::list<rudvane::RStreamInfo> streams = mgr()->getStreamInfo(2002);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams.front().streamId, 0);
    EXPECT_TRUE(streams.front().isOpen);
    EXPECT_EQ(streams.back().streamId, 3);
    EXPECT_FALSE(streams.back().isOpen);
    EXPECT_TRUE(mgr()->getStreamInfo(4242).empty());
}

// The exclusive user is the one the engine's join answer names.
TEST_F(RoomQueries, TheExclusiveUserComesWithTheJoinAnswer)
{
    EXPECT_NE(mgr()->getExclusiveUserId(), 3131);
    const RResult r = facade->joinRoom("tok", "room-1", config());
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    VimoroRtc::GroupMeetingRoomInfo info = joinedRoom();
    info.userId = 3131;
    joinAnswer(true, 0, 7, info);
    ASSERT_TRUE(room.waitFor("join"));
    EXPECT_EQ(mgr()->getExclusiveUserId(), 3131);
}

// The engine's own reports of the roll call and its polling, from its
// conference-control adapter through the signal hub to what the meeting
// window asks: the whole roll-call status (running, and this terminal its
// main one), a called terminal's result, and the polling lists.
TEST_F(RoomQueries, TheEnginesRollCallStatusResultsAndPollListsReachTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(terminalList(0));
    ZQ::ZQEngineConferenceControlCallback adapter;

    VimoroRtc::ZQConfRollCallStatus status;
    status.isrollcall = true;
    status.maintermid = 7;
    status.rollcalls.resize(1);
    status.rollcalls.front().rcid = 12;
    status.rollcalls.front().rcname = "morning";
    adapter.OnRspConfRollCallInfoStatus(status);
    EXPECT_TRUE(mgr()->getIsRollCallIng());
    EXPECT_TRUE(mgr()->getOwnIsRollCall());
    const auto options = roomQueriesCache()->selectRollCallStatus().rollcalloption;
    ASSERT_EQ(options.rollcalllist.size(), 1u);
    EXPECT_EQ(options.rollcalllist.front().table.name, "morning");

    VimoroRtc::ZQRollCallTerInfo called;
    called.rcid = 12;
    called.terinfo.termid = 9;
    called.terinfo.suid = 2002;
    adapter.OnIndRollCallTerResult(called, false);
    const auto results = roomQueriesCache()->selectRollCallStatus().rollcalloption;
    ASSERT_EQ(results.cur_unpass.size(), 1u);
    ASSERT_EQ(results.cur_unpass.front().rollcallterms.size(), 1u);
    EXPECT_EQ(results.cur_unpass.front().rollcallterms.front().term.suid, 2002);
    EXPECT_TRUE(results.cur_pass.empty());

    std::list<VimoroRtc::ZQAutoPollInfoTable> tables(1);
    tables.front().tableid = 4;
    tables.front().terms = {1001, 2002};
    adapter.OnIndTerAutoPollInfoTable(tables);
    std::vector<rudvane::RPollInfo> polls;
    ASSERT_TRUE(facade->getLayoutMgr()->getPollList(polls).bSuccess);
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls.front().id, 4);
    EXPECT_EQ(polls.front().suids, (std::list<int>{1001, 2002}));

    // The roll call ends: nobody is called any more.
    status.isrollcall = false;
    adapter.OnRspConfRollCallInfoStatus(status);
    EXPECT_FALSE(mgr()->getIsRollCallIng());
    EXPECT_FALSE(mgr()->getOwnIsRollCall());
}
