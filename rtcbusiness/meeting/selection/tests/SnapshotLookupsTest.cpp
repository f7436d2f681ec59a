// The selection snapshot's lookups, membership tests, geometry and special
// candidate lists over a real conference state cache.
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/selection/RSelectVideoCacheData.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/tables/RInformationTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

// Builds a terminal state with one open camera whose device id is the primary argument. The suid
// is 700 plus the terminal id, so terminal 3 has suid 703; the roll call and lock tests rely on
// that sum. A primary other than 0 lets a test tell a resolved source from a default one:
// terminal(3, true, 2) is expected to come out as source (3, 2).
RRazUvodaItemState terminal(std::uint32_t terId, bool online = true, int primary = 0)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(static_cast<int>(700 + terId));
    s.setNickName("t" + std::to_string(terId));
    s.setOnline(online);
    slothjson::RDevice_t cam;
    cam.type = 1;
    cam.options.id = primary;
    cam.options.pri = 0;
    cam.options.state = Zq::Open;
    s.setVideos({cam});
    return s;
}

class SnapshotLookups : public ::testing::Test
{
protected:
    // Puts a terminal into the cache under a fresh item id and remembers that id by terminal id. A
    // snapshot that has already refreshed does not see the terminal until its next refresh.
    void add(const RRazUvodaItemState &state)
    {
        items[state.terId()] = RRazUvodaCache::getNewItemId();
        cache.addItem(items[state.terId()], state);
    }
    // Changes the state in the cache alone; a test must refresh its snapshot afterwards for the
    // change to count.
    void goOffline(std::uint32_t terId)
    {
        cache.modifyTermState(terId, [](RRazUvodaItemState &s) {
            s.setOnline(false);
            return true;
        });
    }

    // The configured length of the speaker history.
    void historyOf(const std::string &count)
    {
        namespace DD = Zq::Cadrimo::Config::DD;
        // The configuration is nested, speaker module inside video module inside layout module
        // inside group, and is built from the inside out because each assignment takes the value
        // as it stands. An option set on speaker after it was put into video would be lost.
        slothjson::RAppConfigModule_t speaker;
        speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = count;
        slothjson::RAppConfigModule_t video;
        video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
        slothjson::RAppConfigModule_t layout;
        layout.child[DD::RTC::RRVideoModule::module_name()] = video;
        slothjson::RAppConfigGroups_t groups;
        groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] =
            layout;
        // Callers do this before the first refresh of their snapshot. The count is text, and "-1"
        // means the history has no bound.
        cache.appConfigTable()->setAppXmlConfig(
            {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    }

    // Googletest makes a new fixture for each test, so no test sees another's conference state.
    // The snapshots point at this cache and are locals of the test bodies, so they are gone before
    // it is destroyed.
    RRazUvodaCache cache;
    std::map<std::uint32_t, std::uint32_t> items;
};

} // namespace

// The snapshot is never refreshed here: the three membership lookups are judged by their arguments
// alone. They differ in how an unresolved source, video id -1, matches.
TEST_F(SnapshotLookups, MembershipRules)
{
    const RSelectVideoCacheData snapshot(&cache);
    struct Case
    {
        const char *name;
        RTermSrcId id;
        std::list<RTermSrcId> list;
        bool any;     // same source, or an unresolved source of the terminal
        bool same;    // same source only
        bool noShare; // the first, content never matched by an unresolved one
    };
    // Take source (3, 31) against a list holding (3, -1). The first lookup accepts it because the
    // list has an unresolved source of terminal 3, the second refuses because 31 is not -1, and
    // the third refuses because content may not be matched by an unresolved entry. Two resolved
    // sources of one terminal, such as (3, 1) and (3, 2), match in none of the three.
    const std::vector<Case> cases = {
        {"same source", RTermSrcId(3, 1), {RTermSrcId(3, 1)}, true, true, true},
        {"other source", RTermSrcId(3, 1), {RTermSrcId(3, 2)}, false, false, false},
        {"listed unresolved", RTermSrcId(3, 1), {RTermSrcId(3, -1)}, true, false, true},
        {"asked unresolved", RTermSrcId(3, -1), {RTermSrcId(3, 2)}, true, false, true},
        {"content, listed unresolved", RTermSrcId(3, 31), {RTermSrcId(3, -1)}, true, false, false},
        {"unresolved, listed content", RTermSrcId(3, -1), {RTermSrcId(3, 31)}, true, false, false},
        {"content, same", RTermSrcId(3, 31), {RTermSrcId(3, 31)}, true, true, true},
        {"other terminal", RTermSrcId(3, -1), {RTermSrcId(4, -1)}, false, false, false},
        {"empty list", RTermSrcId(3, 1), {}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(snapshot.isInTermList(c.id, c.list), c.any);
        EXPECT_EQ(snapshot.isInTermListNotln(c.id, c.list), c.same);
        EXPECT_EQ(snapshot.isInTermListTakeShare(c.id, c.list), c.noShare);
    }

    RRtcRectSelectBean bean;
    bean.setRectId(2);
    // A rectangle is identified by mode and rectangle id together. The list below holds (10001, 3)
    // and (10002, 2), each sharing one half with the asked (10001, 2), and neither may count as a
    // match.
    const RRtcModeRectSelect polled(static_cast<eRtcMode>(10001), bean);
    RRtcRectSelectBean other;
    other.setRectId(3);
    const std::vector<RRtcModeRectSelect> rects = {
        RRtcModeRectSelect(static_cast<eRtcMode>(10001), other),
        RRtcModeRectSelect(static_cast<eRtcMode>(10002), bean)};
    EXPECT_FALSE(RSelectVideoCacheData::isPollingRect(polled, rects));
    EXPECT_TRUE(RSelectVideoCacheData::isPollingRect(
        polled, {RRtcModeRectSelect(static_cast<eRtcMode>(10001), bean)}));
}

// With video type 1 either side reaching its limit is enough to refuse: 2560 by 720 fails on
// width, 1280 by 1440 on height, while 2559 by 1439 still passes. With type 0 the size does not
// matter, so 2560 by 1440 is accepted.
TEST_F(SnapshotLookups, SizeBasedStreamClassesStopAt2560By1440)
{
    const eRtcMode mode = static_cast<eRtcMode>(10001);
    struct Case
    {
        const char *name;
        int type;
        int width;
        int height;
        bool expected;
    };
    const Case cases[] = {
        {"wide", 1, 2560, 720, false},    {"tall", 1, 1280, 1440, false},
        {"largest", 1, 2559, 1439, true}, {"type 0, wide", 0, 2560, 1440, true},
        {"small", 1, 1920, 1080, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        slothjson::Lurmont_t layout;
        layout.modeid = 10001;
        layout.layoutstyle = 0;
        layout.geo.size.w = c.width;
        layout.geo.size.h = c.height;
        // Each case overwrites the geometry of the same mode, and the snapshot is made afterwards,
        // so nothing carries over from the case before.
        cache.updateGeometryByModeID(mode, layout);
        cache.setSelectVideoType(c.type);
        RSelectVideoCacheData snapshot(&cache);
        snapshot.refresh();
        EXPECT_EQ(snapshot.bSelectVideoType(mode), c.expected);
    }
    // No geometry of the mode: nothing too large.
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    // The type is still 1 from the last case, so the size limit is in force here; the answer is
    // true because mode 10003 was never given a geometry.
    EXPECT_TRUE(snapshot.bSelectVideoType(static_cast<eRtcMode>(10003)));
}

// The expected values fit a running index that starts at -1 and advances on each pane with optype
// 3. A terminal gets the index reached at its first pane, and one without a pane gets -1.
TEST_F(SnapshotLookups, AutomaticPaneIndexInChairMode)
{
    slothjson::RRtcSDKZQLayoutInfo_t layout;
    // Each row is terminal id, optype and video id. Terminal 9 comes before any optype 3 pane and
    // gets -1. Terminal 4 takes index 0, its second pane moves the count to 1, and terminal 5 gets
    // 2. Terminal 6 has optype 1, so it does not advance the count and also reads 2.
    const int panes[][3] = {{9, 1, 0}, {4, 3, 0}, {4, 3, 31}, {5, 3, 0}, {6, 1, 0}};
    for (const auto &p : panes) {
        slothjson::RRtcSDKZQPaneInfo_t pane;
        pane.terid = p[0];
        pane.optype = p[1];
        pane.videoid = p[2];
        layout.panes.push_back(pane);
    }
    cache.infoTable()->updateConfLayout(layout);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    EXPECT_EQ(snapshot.selectAutoTermIdex(4), -1) << "outside chair mode";

    // Conference mode 1 is chair mode. The snapshot works on its own copy of the status, so the
    // change needs the refresh that follows before the lookups answer with indexes.
    cache.modifyConfStatus([](RRtcConfStatus &s) { s.setConfMode(1); });
    snapshot.refresh();
    ASSERT_TRUE(snapshot.isChairMode());
    EXPECT_EQ(snapshot.selectAutoTermIdex(9), -1);
    EXPECT_EQ(snapshot.selectAutoTermIdex(4), 0);
    EXPECT_EQ(snapshot.selectAutoTermIdex(5), 2);
    EXPECT_EQ(snapshot.selectAutoTermIdex(6), 2);
    EXPECT_EQ(snapshot.selectAutoTermIdex(8), -1);
}

// Roles are recorded in the cache as terminal ids; the refresh turns them into full states.
// Terminal 3 is both sharer and locked, terminal 4 is this terminal, so a mix-up between the roles
// would show in the ids.
TEST_F(SnapshotLookups, RoleStatesAndStreamInfos)
{
    add(terminal(3));
    add(terminal(4));
    cache.updateConfTermIdByType(eTerminalType_Sharer, 3);
    cache.updateConfTermIdByType(eTerminalType_Own, 4);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    lock.videoids = {0};
    cache.updateLockVideo(lock);
    cache.updateTerminalReceiveStreamInfo(RTermSrcId(3, 0), RRtcStreamInfo(3, 1, 640, 360));

    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    EXPECT_EQ(snapshot.lockId(), 3u);
    EXPECT_EQ(snapshot.lockTermState().terId(), 3u);
    EXPECT_EQ(snapshot.shareTermState().terId(), 3u);
    EXPECT_EQ(snapshot.localTermState().terId(), 4u);
    EXPECT_EQ(snapshot.selectTerminalReceiveStreamInfo(RTermSrcId(3, 0)).width(), 640);

    // The cycle keeps what it took; a removal reaches the cache as well.
    cache.updateTerminalReceiveStreamInfo(RTermSrcId(3, 0), RRtcStreamInfo(3, 1, 1280, 720));
    EXPECT_EQ(snapshot.selectTerminalReceiveStreamInfo(RTermSrcId(3, 0)).width(), 640);
    snapshot.refresh();
    // After the refresh the snapshot reports the 1280 that the cache has held since the update
    // above.
    EXPECT_EQ(snapshot.selectTerminalReceiveStreamInfo(RTermSrcId(3, 0)).width(), 1280);
    // A width of 0 is what a lookup gives when there is no stream info. Checking the cache too
    // proves that the removal was not made in the snapshot's copy alone.
    snapshot.removeTerminalReceiveStreamInfo(RTermSrcId(3, 0));
    EXPECT_EQ(snapshot.selectTerminalReceiveStreamInfo(RTermSrcId(3, 0)).width(), 0);
    EXPECT_EQ(cache.selectTerminalReceiveStreamInfo(RTermSrcId(3, 0)).width(), 0);

    cache.removeLockVideo();
    snapshot.refresh();
    // A lock id of 0 means that nothing is locked.
    EXPECT_EQ(snapshot.lockId(), 0u);
}

// Former speakers come by their primary video, online only and once each;
// nothing of them reaches standard output, the meeting program's channel to
// its host.
TEST_F(SnapshotLookups, SpeakerHistoryCandidates)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    slothjson::RAppConfigModule_t speaker;
    // No bound on the history.
    speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = "-1";
    slothjson::RAppConfigModule_t video;
    video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
    slothjson::RAppConfigModule_t layout;
    layout.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] = layout;
    cache.appConfigTable()->setAppXmlConfig(
        {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});

    // The three primary ids differ, 2, 0 and 1, so the candidate list can show that a source was
    // resolved to its own terminal's primary video.
    add(terminal(3, true, 2));
    add(terminal(4, true, 0));
    add(terminal(5, true, 1));
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    // A new speaker goes to the front: 3, 4, 5 handed over in that order are kept as 5, 4, 3. The
    // source is stored as given, so terminal 3 keeps video id -1 until candidates are built from
    // the history.
    snapshot.handleOldSpeakers(RTermSrcId(3, -1));
    snapshot.handleOldSpeakers(RTermSrcId(4, 0));
    snapshot.handleOldSpeakers(RTermSrcId(5, 1));
    ASSERT_EQ(snapshot.getOldSpeakers(),
              (std::list<RTermSrcId>{RTermSrcId(5, 1), RTermSrcId(4, 0), RTermSrcId(3, -1)}));

    // The history itself still holds terminal 4 after the refresh; its online state is what keeps
    // it out of the candidates.
    goOffline(4);
    snapshot.refresh();
    // The list already holds (5, 1), so that former speaker must not be added a second time. Of
    // the others, 4 is offline and (3, -1) becomes (3, 2), which leaves (5, 1) followed by (3, 2).
    std::list<RTermSrcId> out = {RTermSrcId(5, 1)};
    ::testing::internal::CaptureStdout();
    snapshot.hanldeSpeakerHistoryTerminalList(out);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(out, (std::list<RTermSrcId>{RTermSrcId(5, 1), RTermSrcId(3, 2)}));
}

// The priority list hands content over unless a fixed rectangle shows it.
TEST_F(SnapshotLookups, PriorityListDropsPlacedContent)
{
    add(terminal(3));
    add(terminal(6));
    cache.updateConfTermIdByType(eTerminalType_Own, 6);
    cache.updateConfTermIdByType(eTerminalType_Sharer, 3);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    // A copy taken before the calls below, because the second one changes the snapshot's own list.
    const std::list<RTermSrcId> priorities = snapshot.rVideoList();
    // Unless the shared content is in the list to begin with, the checks below that it is gone
    // would prove nothing.
    ASSERT_TRUE(RRazUvodaCache::isInTermList(RTermSrcId(3, 31), priorities));

    std::list<RTermSrcId> out;
    // Source (8, 0) in a fixed rectangle has nothing to do with the list, so the whole list is
    // handed over unchanged.
    snapshot.handleRTerminalList({RTermSrcId(8, 0)}, out);
    EXPECT_EQ(out, priorities);
    out.clear();
    snapshot.handleRTerminalList({RTermSrcId(3, 31)}, out);
    EXPECT_FALSE(RRazUvodaCache::isInTermList(RTermSrcId(3, 31), out));
    // The content leaves the snapshot's own list as well as the output, so a caller that reads the
    // list after this call no longer finds it.
    EXPECT_FALSE(RRazUvodaCache::isInTermList(RTermSrcId(3, 31), snapshot.rVideoList()));
}

// The priority list is the one the refresh found: a share that changes
// hands later in the cycle does not reach it before the next refresh.
TEST_F(SnapshotLookups, PriorityListIsTheRefreshsOwn)
{
    add(terminal(3));
    add(terminal(5));
    add(terminal(6));
    cache.updateConfTermIdByType(eTerminalType_Own, 6);
    cache.updateConfTermIdByType(eTerminalType_Sharer, 3);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    // The cache now names terminal 5 as sharer while the snapshot still works with 3. The checks
    // that follow expect content source (3, 31) until the refresh, and (5, 31) in its place
    // afterwards.
    cache.updateConfTermIdByType(eTerminalType_Sharer, 5);
    std::list<RTermSrcId> out;
    snapshot.handleRTerminalList({}, out);
    EXPECT_TRUE(RRazUvodaCache::isInTermList(RTermSrcId(3, 31), out));
    EXPECT_FALSE(RRazUvodaCache::isInTermList(RTermSrcId(5, 31), out));
    EXPECT_EQ(snapshot.rVideoList(), out);
    snapshot.refresh();
    EXPECT_TRUE(RRazUvodaCache::isInTermList(RTermSrcId(5, 31), snapshot.rVideoList()));
    EXPECT_FALSE(RRazUvodaCache::isInTermList(RTermSrcId(3, 31), snapshot.rVideoList()));
}

// A copy holds what the snapshot held (the history and poll stamps that
// survive refreshes included) and reads the same cache; from then on each
// keeps its own history.
TEST_F(SnapshotLookups, ACopyHoldsTheSnapshotAndReadsTheSameCache)
{
    // The bound is above the two speakers recorded below, so no entry is dropped for length.
    historyOf("5");
    add(terminal(3));
    add(terminal(4));
    cache.updateConfTermIdByType(eTerminalType_Speaker, 4);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    snapshot.handleOldSpeakers(RTermSrcId(3, 0));
    // The first stamp sets both the beginning and the current time, the second moves the current
    // time only: 250 less 100 gives the interval of 150.
    snapshot.processPollingTime(100);
    snapshot.processPollingTime(250);

    RSelectVideoCacheData copy(snapshot);
    EXPECT_EQ(copy.layoutOnlineTermSrcs_ordered(), snapshot.layoutOnlineTermSrcs_ordered());
    EXPECT_EQ(copy.speakerTermId(), 4u);
    EXPECT_EQ(copy.getOldSpeakers(), (std::list<RTermSrcId>{RTermSrcId(3, 0)}));
    EXPECT_EQ(copy.bgnElapsed(), 100);
    EXPECT_EQ(copy.elapsed(), 250);
    EXPECT_EQ(copy.pollingIntervalTime(), 150);

    // Recording a speaker in the copy must leave the original with its single entry; a shared list
    // would show (4, 0) in both.
    copy.handleOldSpeakers(RTermSrcId(4, 0));
    EXPECT_EQ(copy.getOldSpeakers(), (std::list<RTermSrcId>{RTermSrcId(4, 0), RTermSrcId(3, 0)}));
    EXPECT_EQ(snapshot.getOldSpeakers(), (std::list<RTermSrcId>{RTermSrcId(3, 0)}));

    add(terminal(7));
    // Both point at the same cache, so the copy finds terminal 7, while the original, not
    // refreshed, still holds the list of its own last refresh.
    copy.refresh();
    EXPECT_TRUE(
        RRazUvodaCache::isInTermList(RTermSrcId(7, 0), copy.layoutOnlineTermSrcs_ordered()));
    EXPECT_FALSE(
        RRazUvodaCache::isInTermList(RTermSrcId(7, 0), snapshot.layoutOnlineTermSrcs_ordered()));
}

// The cache can be given after construction, and taken away: a refresh then
// reads it, or leaves the copies empty.
TEST_F(SnapshotLookups, TheCacheIsSetLater)
{
    add(terminal(3));
    // Without a cache a refresh is allowed and yields empty lists.
    RSelectVideoCacheData snapshot;
    snapshot.refresh();
    EXPECT_TRUE(snapshot.layoutOnlineTermSrcs_ordered().empty());
    snapshot.setCache(&cache);
    snapshot.refresh();
    EXPECT_EQ(snapshot.layoutOnlineTermSrcs_ordered().size(), 1u);
    EXPECT_EQ(snapshot.termState(3).nickName(), "t3");
    // Taking the cache away does not by itself have to empty anything; the refresh after it does.
    // A terminal that is then looked up comes back as an empty state with no nickname instead of
    // failing.
    snapshot.setCache(nullptr);
    snapshot.refresh();
    EXPECT_TRUE(snapshot.layoutOnlineTermSrcs_ordered().empty());
    EXPECT_EQ(snapshot.termState(3).nickName(), "");
}

// A source leaves the waiting list only if its terminal is the locked one and is not the speaker.
// Here 4 speaks and 3 is locked, so removing (4, 0) or the unknown (9, 0) changes nothing, and
// removing (3, 0) leaves (4, 0) alone.
TEST_F(SnapshotLookups, WaitingSourceLeavesOnlyWhenLockedAndNotSpeaking)
{
    add(terminal(3));
    add(terminal(4));
    cache.updateConfTermIdByType(eTerminalType_Speaker, 4);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    lock.videoids = {0};
    cache.updateLockVideo(lock);
    // In chair mode the engine layout's terminals wait for their places.
    cache.modifyConfStatus([](RRtcConfStatus &s) { s.setConfMode(1); });
    slothjson::RRtcSDKZQLayoutInfo_t layout;
    for (int t : {3, 4}) {
        slothjson::RTermVideoId_t term;
        term.termid = t;
        term.videoid = 0;
        layout.terms.push_back(term);
    }
    cache.infoTable()->updateConfLayout(layout);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    ASSERT_EQ(snapshot.selectWaitTerminals().size(), 2u);
    snapshot.removeFormWaitTerminals(RTermSrcId(4, 0));
    EXPECT_EQ(snapshot.selectWaitTerminals().size(), 2u) << "the speaker's stays";
    snapshot.removeFormWaitTerminals(RTermSrcId(9, 0));
    EXPECT_EQ(snapshot.selectWaitTerminals().size(), 2u);
    snapshot.removeFormWaitTerminals(RTermSrcId(3, 0));
    EXPECT_EQ(snapshot.selectWaitTerminals(), (std::list<RTermSrcId>{RTermSrcId(4, 0)}));
}

// The candidate is the called terminal when this terminal calls the roll or when the call is
// broadcast; otherwise it is the caller. Either one is given by its primary video, so 3 appears as
// (3, 1) and 5 as (5, 2).
TEST_F(SnapshotLookups, RollCallCandidates)
{
    // 4 is this terminal, 5 calls the roll, 3 is called.
    add(terminal(3, true, 1));
    add(terminal(4));
    add(terminal(5, true, 2));
    cache.updateConfTermIdByType(eTerminalType_Own, 4);
    struct Case
    {
        const char *name;
        int caller;
        bool broadcast;
        std::list<RTermSrcId> expected;
    };
    const std::vector<Case> cases = {
        {"this terminal calls", 4, false, {RTermSrcId(3, 1)}},
        {"broadcast of another's call", 5, true, {RTermSrcId(3, 1)}},
        {"another calls, not broadcast", 5, false, {RTermSrcId(5, 2)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        slothjson::RRtcRollCallStateOption_t roll;
        roll.rollcalloption.isrollcall = true;
        roll.rollcalloption.isbroadcast = c.broadcast;
        roll.rollcalloption.maintermid = c.caller;
        // The called terminal is named by suid, not by terminal id: 703 is 700 plus 3 and has to
        // be traced back to terminal 3.
        roll.rollcalloption.curterinfo.term.suid = 703;
        cache.updateRollCallStatus(roll);
        RSelectVideoCacheData snapshot(&cache);
        snapshot.refresh();
        std::list<RTermSrcId> out;
        snapshot.handleRollCallTerminalList(out);
        EXPECT_EQ(out, c.expected);
        // The map pairs the called suid with the terminal id found for it, 703 with 3, whoever is
        // calling.
        const std::list<slothjson::RMessageKeyValueType_t> called = snapshot.rollCallMap();
        ASSERT_EQ(called.size(), 1u);
        EXPECT_EQ(called.front().kvalue, 703);
        EXPECT_EQ(called.front().vvalue, 3);
        EXPECT_EQ(called.front().type, 1);
    }

    // Nobody online: the list stays empty.
    goOffline(3);
    goOffline(5);
    slothjson::RRtcRollCallStateOption_t roll;
    roll.rollcalloption.isrollcall = true;
    roll.rollcalloption.maintermid = 5;
    roll.rollcalloption.curterinfo.term.suid = 703;
    cache.updateRollCallStatus(roll);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    std::list<RTermSrcId> out;
    snapshot.handleRollCallTerminalList(out);
    EXPECT_TRUE(out.empty());
}

// Both stamps are -1 until they are set, and the interval is 0 as long as the beginning is unset.
TEST_F(SnapshotLookups, PollingStamps)
{
    RSelectVideoCacheData snapshot(&cache);
    EXPECT_EQ(snapshot.bgnElapsed(), -1);
    EXPECT_EQ(snapshot.elapsed(), -1) << "no cycle has stamped it yet";
    EXPECT_EQ(snapshot.pollingIntervalTime(), 0);
    snapshot.processPollingTime(400);
    snapshot.processPollingTime(1000);
    EXPECT_EQ(snapshot.bgnElapsed(), 400);
    EXPECT_EQ(snapshot.elapsed(), 1000);
    EXPECT_EQ(snapshot.pollingIntervalTime(), 600);
    // The setters move one stamp each. With the current time at 1000 a beginning of 900 gives 100,
    // and moving the current time to 2900 then gives 2000.
    snapshot.setBgnElapsed(900);
    EXPECT_EQ(snapshot.pollingIntervalTime(), 100);
    snapshot.setElapsed(2900);
    EXPECT_EQ(snapshot.pollingIntervalTime(), 2000);
    // A negative beginning is stored as -1, the unset value. The interval then falls to 0 and is
    // not computed from 2900 and a negative number.
    snapshot.setBgnElapsed(-5);
    EXPECT_EQ(snapshot.bgnElapsed(), -1);
    EXPECT_EQ(snapshot.pollingIntervalTime(), 0);
}

// A cycle learns of a changed layout style from the cache, which forgets it
// once told; a change of who shares (this terminal or not) counts as one for
// exactly one refresh.
TEST_F(SnapshotLookups, LayoutStyleChangeIsTheCachesOrAProjectorFlip)
{
    constexpr Zq::eRtcMode kShown = 10001;
    add(terminal(4));
    cache.updateConfTermIdByType(eTerminalType_Own, 4);
    cache.updateShowMode({kShown});
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    EXPECT_FALSE(snapshot.isModeLayoutStyleChanged());

    cache.updateModeLayoutStyle(kShown, 2);
    snapshot.refresh();
    EXPECT_TRUE(snapshot.isModeLayoutStyleChanged());
    // Nothing has changed since the last refresh, so the flag must fall again; if it stayed up,
    // one style change would be reported in every later cycle.
    snapshot.refresh();
    EXPECT_FALSE(snapshot.isModeLayoutStyleChanged());

    // Sharer and own terminal are now both 4, which makes this terminal the projector. No layout
    // style was touched, so the flag below comes from the flip alone.
    cache.updateConfTermIdByType(eTerminalType_Sharer, 4);
    snapshot.refresh();
    EXPECT_TRUE(snapshot.isProjector());
    EXPECT_TRUE(snapshot.isModeLayoutStyleChanged());
    snapshot.refresh();
    EXPECT_FALSE(snapshot.isModeLayoutStyleChanged());
    // Sharer 0 means nobody shares. Ceasing to be the projector is a flip as well and raises the
    // flag again.
    cache.updateConfTermIdByType(eTerminalType_Sharer, 0);
    snapshot.refresh();
    EXPECT_FALSE(snapshot.isProjector());
    EXPECT_TRUE(snapshot.isModeLayoutStyleChanged());
}

// The mode manager sets every mode's style at each of its passes: a new
// style laid out again by a later pass before the next refresh is still the
// change that refresh takes, once.
TEST_F(SnapshotLookups, ANewStyleSetAgainBeforeTheRefreshIsStillAChange)
{
    constexpr Zq::eRtcMode kShown = 10001;
    add(terminal(4));
    cache.updateShowMode({kShown});
    cache.updateModeLayoutStyle(kShown, 1);
    RSelectVideoCacheData snapshot(&cache);
    // This refresh takes the change to style 1, so what the next one reports can only come from
    // the updates after it.
    snapshot.refresh();
    ASSERT_TRUE(snapshot.isModeLayoutStyleChanged());

    cache.updateModeLayoutStyle(kShown, 2);
    // The second update repeats the style already set. If it overwrote the pending change with "no
    // change", the refresh below would miss the move from 1 to 2.
    cache.updateModeLayoutStyle(kShown, 2);
    snapshot.refresh();
    EXPECT_TRUE(snapshot.isModeLayoutStyleChanged());
    // The same style once more, after the change was taken, must not count as a new one.
    cache.updateModeLayoutStyle(kShown, 2);
    snapshot.refresh();
    EXPECT_FALSE(snapshot.isModeLayoutStyleChanged());
}

// A copy shares the original's lock: the two refreshed and read on two
// threads, the cache given and taken on a third while the engine's side
// changes the cache, each reads one whole state (the thread sanitizer's
// tree sees any member reached without the lock).
TEST_F(SnapshotLookups, ACopyAndItsOriginalRefreshOnTwoThreads)
{
    for (std::uint32_t t = 3; t <= 6; ++t)
        add(terminal(t));
    cache.updateShowMode({10001});
    RSelectVideoCacheData snapshot(&cache);
    RSelectVideoCacheData copy(snapshot);
    constexpr int kRounds = 200;
    // The cycles begin once the giver gives, and the giver gives until the
    // copy's cycles are done, so that the two overlap however the threads
    // are scheduled.
    std::atomic<bool> giving{false};
    std::atomic<bool> copyDone{false};
    // One thread's work on one snapshot. The largest list size seen is kept because the copy may
    // refresh while its cache is taken away and then find nothing. The speakers rotate through
    // terminals 3 to 6: round 5 gives 3 plus 1, terminal 4.
    const auto cycles = [&](RSelectVideoCacheData &s, std::size_t &seen) {
        while (!giving.load())
            std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) {
            s.refresh();
            seen = std::max(seen, s.layoutOnlineTermSrcs_ordered().size());
            s.speakerTermId();
            s.isModeLayoutStyleChanged();
            s.handleOldSpeakers(RTermSrcId(3 + static_cast<std::uint32_t>(i % 4), 0));
            s.processPollingTime(i);
        }
    };
    // Each counter is written by a single thread and read after the joins at the earliest, so it
    // need not be atomic.
    std::size_t seenByOriginal = 0;
    std::size_t seenByCopy = 0;
    std::thread original([&] { cycles(snapshot, seenByOriginal); });
    std::thread copied([&] {
        cycles(copy, seenByCopy);
        // This ends the giver's loop, which would otherwise run forever and block its join.
        copyDone.store(true);
    });
    // The giver reaches nothing else, so that no lock of the cache's orders
    // its writes before the copy's reads.
    std::thread giver([&] {
        giving.store(true);
        // Gives the cache first, then takes it away and gives it again in turn.
        for (bool given = false; !copyDone.load(); given = !given)
            copy.setCache(given ? nullptr : &cache);
        // The loop can end just after the cache was taken away; giving it once more makes the
        // final refresh of the copy find the four terminals.
        copy.setCache(&cache);
    });
    std::thread engine([&] {
        for (int i = 0; i < kRounds; ++i) {
            cache.updateConfTermIdByType(eTerminalType_Speaker,
                                         3 + static_cast<std::uint32_t>(i % 4));
            // The styles run 0, 1, 2 and round again, so each update differs from the one before
            // and is a real change.
            cache.updateModeLayoutStyle(10001, i % 3);
        }
    });
    // The threads hold references to the locals above, so each must be joined before the test
    // leaves this scope.
    original.join();
    copied.join();
    giver.join();
    engine.join();
    // The original's cache is never taken away, so it must have seen all four terminals. No count
    // is expected of the copy's rounds, since the giver may have had the cache withdrawn at any of
    // its refreshes.
    EXPECT_EQ(seenByOriginal, 4u);
    copy.refresh();
    EXPECT_EQ(copy.layoutOnlineTermSrcs_ordered().size(), 4u);
}

// The locked terminal's sources: its primary video unresolved when it has no
// video device, otherwise one source per video id the lock lists.
TEST_F(SnapshotLookups, NewLockSources)
{
    RRazUvodaItemState noDevice = terminal(6);
    // Terminal 6 loses the camera that terminal() gave it, which makes it the case without a video
    // device.
    noDevice.setVideos({});
    add(noDevice);
    add(terminal(7));
    struct Case
    {
        std::int32_t termid;
        std::vector<int> videoids;
        std::list<RTermSrcId> sources;
    };
    // Terminal 6 gets one unresolved source however many ids the lock lists. Terminal 7 has a
    // camera with id 0 only, yet id 1 also gives a source: the ids come from the lock, not from
    // the devices. A lock without ids gives no source, and terminal 0 means no lock at all.
    const std::vector<Case> cases = {
        {6, {0, 1}, {RTermSrcId(6, -1)}},
        {7, {0, 1}, {RTermSrcId(7, 0), RTermSrcId(7, 1)}},
        {7, {}, {}},
        {0, {0}, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.termid);
        slothjson::RLockVideoOptions_t lock;
        lock.termid = k.termid;
        lock.videoids = k.videoids;
        cache.updateLockVideo(lock);
        RSelectVideoCacheData snapshot(&cache);
        snapshot.refresh();
        EXPECT_EQ(snapshot.newLockTerminals(), k.sources);
        EXPECT_EQ(snapshot.lockId(), static_cast<std::uint32_t>(std::max(k.termid, 0)));
        // The expected sources are built without a suid, so the comparison above does not cover
        // it. Each source must carry its terminal's, 706 for terminal 6 and 707 for terminal 7.
        for (const RTermSrcId &s : snapshot.newLockTerminals())
            EXPECT_EQ(s.suid(), 700 + k.termid);
    }
}

// Clearing for the next refresh empties the cycle's lists and the lock; the
// role holders, their states and the flags stay until that refresh
// overwrites them, and the history survives it.
TEST_F(SnapshotLookups, ClearForTheNextRefreshKeepsRolesFlagsAndHistory)
{
    historyOf("-1");
    add(terminal(3));
    add(terminal(4));
    // Terminal 4 both shares and is this terminal, so the projector flag is true and the test can
    // see whether clearing leaves it up.
    cache.updateConfTermIdByType(eTerminalType_Sharer, 4);
    cache.updateConfTermIdByType(eTerminalType_Own, 4);
    cache.updateConfTermIdByType(eTerminalType_Speaker, 3);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    lock.videoids = {0};
    cache.updateLockVideo(lock);
    // One polled rectangle (rect state 5) and one other on a shown screen.
    constexpr Zq::eRtcMode kShown = 10001;
    slothjson::RScreens_t screens;
    slothjson::RScreen_t screen;
    screen.id = 1;
    screen.options.id = 1;
    screen.options.modeid = kShown;
    screen.options.is_hidden = false;
    screens.screens = {screen};
    cache.updateAllScreens(screens);
    RRazUvodaModeBean bean;
    bean.setRects({{0, RRenderRect(0, {0, 0, 0.5, 0.5}, {0, 0, 640, 360}, 0, 3)},
                   {1, RRenderRect(1, {0.5, 0, 0.5, 0.5}, {640, 0, 640, 360}, 0, 3)}});
    cache.updateVideoModeBean(kShown, bean);
    // The rectangle ids 0 and 1 match those of the mode bean above. State 5 puts rectangle 0 on
    // the polled list, state 3 puts rectangle 1 on the other.
    cache.initRectSelectBeans(kShown, {RRtcRectSelectBean(0, 5, RTermSrcId(), true, 0),
                                       RRtcRectSelectBean(1, 3, RTermSrcId(), false, 1)});
    cache.updateShowMode({kShown});
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    // Both lists must hold one entry before clearing, or the later checks that they survive would
    // have nothing to go by.
    ASSERT_EQ(snapshot.selectPollShowModeRectsOrdered().size(), 1u);
    ASSERT_EQ(snapshot.selectNoPollShowModeRectsOrdered().size(), 1u);
    snapshot.handleOldSpeakers(RTermSrcId(3, 0));

    // With false the speaker history is kept; with true, further down, it is emptied as well.
    snapshot.clear(false);
    EXPECT_TRUE(snapshot.selectShowModeRectsOrdered().empty());
    // The combined list above is empty, but the polled and the other list keep their entries. Code
    // that runs between clearing and the next refresh can therefore still read the old rectangles
    // from these two.
    EXPECT_EQ(snapshot.selectPollShowModeRectsOrdered().size(), 1u);
    EXPECT_EQ(snapshot.selectNoPollShowModeRectsOrdered().size(), 1u);
    EXPECT_TRUE(snapshot.layoutOnlineTermSrcs_ordered().empty());
    EXPECT_TRUE(snapshot.newLockTerminals().empty());
    // The cache still holds the lock on terminal 3; only the snapshot's view of it is reset.
    EXPECT_EQ(snapshot.lockId(), 0u);
    EXPECT_EQ(snapshot.shareTermId(), 4u);
    EXPECT_EQ(snapshot.shareTermState().terId(), 4u);
    EXPECT_EQ(snapshot.localTermId(), 4u);
    EXPECT_EQ(snapshot.localTermState().terId(), 4u);
    EXPECT_EQ(snapshot.speakerTermId(), 3u);
    EXPECT_EQ(snapshot.speakerTermState().terId(), 3u);
    EXPECT_TRUE(snapshot.isProjector());
    EXPECT_EQ(snapshot.getOldSpeakers(), (std::list<RTermSrcId>{RTermSrcId(3, 0)}));

    snapshot.clear(true);
    EXPECT_TRUE(snapshot.getOldSpeakers().empty());
}

// The speaker history goes to the trace, in its own words, and nothing of it
// to standard output, the meeting program's channel to its host.
TEST_F(SnapshotLookups, SpeakerHistoryIsTracedNotPrinted)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("snapshot-history-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(RLog::init(folder.string()));
    ASSERT_FALSE(RLog::CreateTraceCache(0, 1, std::string()).empty());
    // The trace level is shared by the whole process, so the old one is kept here and put back at
    // the end.
    const int level = RLog::traceLevel();
    RLog::setTraceLevel(1);
    const auto traceLog = [] {
        // Lines still held in memory would be missing from the file, hence the flush before
        // reading. It is an EXPECT because a fatal assertion needs a function that returns
        // nothing, and this lambda returns the text.
        EXPECT_TRUE(RLog::flush());
        std::ifstream in(RLog::currentLogFile());
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    historyOf("2");
    add(terminal(3));
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    // The length of the log so far; cutting it off below leaves just what the call under test
    // wrote, not the lines of the refresh before it.
    const std::size_t before = traceLog().size();
    ::testing::internal::CaptureStdout();
    snapshot.handleOldSpeakers(RTermSrcId(3, 0));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    const std::string log = traceLog().substr(before);
    // One speaker was recorded under a bound of 2, which gives the size 1 and the count 2 in this
    // line. The next expected line names the entry as terminal id and video id, "3, 0".
    EXPECT_NE(log.find("RSelectVideoCacheData::handleOldSpeakers___oldSpeakers.size(): 1, "
                       "_speakerHistoryMemberCount: 2"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("RSelectVideoCacheData::handleOldSpeakers___oldSpeakers____3, 0"),
              std::string::npos)
        << log;
    RLog::setTraceLevel(level);
    // The log is closed before its folder is deleted. The error code overload keeps a failed
    // removal from throwing and failing the test.
    RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
