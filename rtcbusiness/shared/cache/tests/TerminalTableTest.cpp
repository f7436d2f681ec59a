#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RIdCounter.h"
#include "rtcbusiness/shared/cache/RTerminalTable.h"
#include "rtcbusiness/shared/cache/tests/StateTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

using namespace Zq;
using Zq::RRtc::RIdCounter;
using Zq::RRtc::RTerminalTable;
using Zq::RRtc::RTermSrcId;

namespace {

RRazUvodaItemState term(uint32_t terId, int suid, bool online, int special = 0, int group = 0,
                        bool handup = false)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(suid);
    s.setOnline(online);
    s.setSpecialType(special);
    s.setGroupType(group);
    s.setHandup(handup);
    return s;
}

// Where a user id sits: list name -> item id.
std::map<std::string, uint32_t> where(const RTerminalTable &t, int suid)
{
    std::map<std::string, uint32_t> at;
    const auto scan = [&](const char *name, const RTerminalTable::ItemMap &m) {
        for (const auto &kv : m)
            if (kv.second.state().suid() == suid)
                at[name] = kv.first;
    };
    RTerminalTable::ItemMap online, special, offline, speech;
    for (const auto &i : t.onlineVideoIterms())
        online[i.id()] = i;
    for (const auto &i : t.onlineVideoIterms_ordered())
        if (!online.count(i.id()))
            special[i.id()] = i;
    for (const auto &i : t.offlinevideoTerms_ordered())
        offline[i.id()] = i;
    for (const auto &i : t.selectSpeechvideoTermList())
        speech[i.id()] = i;
    scan("online", online);
    scan("special", special);
    scan("offline", offline);
    scan("wait", t.selectWaitTermList_New());
    scan("speech", speech);
    return at;
}

bool isOnlineId(uint32_t id)
{
    return id >= RIdCounter::kOnlineFirst && id <= RIdCounter::kOnlineLast;
}

} // namespace

// Each row: a main-room terminal starts in one list, its state changes by
// item id (the general state change), and it must end in exactly the list
// the new state implies, under an id from the right range.
TEST(TerminalTable, StateChangeTransitions)
{
    struct Row
    {
        const char *name;
        bool online0;
        int special0;
        bool online1;
        int special1;
        int group1;
        bool handup1;
        const char *list;
        bool newId;
    } rows[] = {
        {"online stays", true, 0, true, 0, 0, false, "online", false},
        {"online to special", true, 0, true, 1, 0, false, "special", false},
        {"special to online", true, 1, true, 0, 0, false, "online", false},
        {"special stays", true, 1, true, 1, 0, true, "special", false},
        {"online goes offline", true, 0, false, 0, 0, false, "offline", true},
        {"special goes offline", true, 1, false, 0, 0, true, "offline", true},
        {"offline stays", false, 0, false, 0, 0, false, "offline", false},
        {"offline comes back", false, 0, true, 0, 0, true, "online", true},
        {"offline comes back special", false, 0, true, 1, 0, false, "special", true},
        {"online to waiting", true, 0, true, 0, 1, false, "wait", false},
        {"offline to waiting", false, 0, false, 0, 1, true, "wait", false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        RTerminalTable t;
        const uint32_t id0 =
            r.online0 ? RIdCounter::onlineItems().next() : RIdCounter::offlineItems().next();
        ASSERT_EQ(t.addItem(id0, term(10, 100, r.online0, r.special0)), 0);
        ASSERT_EQ(t.changeItemState(id0, term(10, 100, r.online1, r.special1, r.group1, r.handup1)),
                  0);
        auto at = where(t, 100);
        const bool inSpeech = at.erase("speech") > 0;
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(at.begin()->first, r.list);
        const uint32_t id1 = at.begin()->second;
        EXPECT_EQ(id1 != id0, r.newId);
        EXPECT_EQ(isOnlineId(id1), std::string(r.list) == "online" ||
                                       std::string(r.list) == "special" ||
                                       (std::string(r.list) == "wait" && isOnlineId(id0)));
        EXPECT_EQ(inSpeech, r.handup1);
        if (inSpeech) {
            EXPECT_EQ(where(t, 100)["speech"], id1) << "speech list keyed by the current id";
        }
    }
}

TEST(TerminalTable, ChangeByTerminalIdSendsToWaitingArea)
{
    RTerminalTable t;
    const uint32_t id = RIdCounter::onlineItems().next();
    t.addItem(id, term(10, 100, true));
    ASSERT_EQ(t.changeTermState(10, term(10, 100, true, 0, 1)), 0);
    const auto at = where(t, 100);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at.count("wait"), 1u);
    EXPECT_EQ(t.waitItemState(100).id(), id);
    // Not found by terminal id any more; the speech lists follow by terminal id.
    EXPECT_EQ(t.changeTermState(10, term(10, 100, true, 0, 1, true)), -1);
    EXPECT_EQ(t.changeTermState(0, term(0, 100, true)), -1);
}

// The chair's move into the waiting area: the changed record is kept in the
// waiting list under the terminal's id, its main-room record stays (the
// engine's leave takes it); nothing is kept for a change that writes
// nothing, for a record not of the waiting area's group, or for nobody.
TEST(TerminalTable, ACopyIntoTheWaitingAreaLeavesTheMainRoomRecord)
{
    RTerminalTable t;
    const uint32_t id = RIdCounter::onlineItems().next();
    t.addItem(id, term(10, 100, true));
    const auto toWait = [](RRazUvodaItemState &s) {
        s.setGroupType(1);
        s.setNickName("W");
        return true;
    };
    EXPECT_EQ(t.copyIntoWaitTerm(100, [](RRazUvodaItemState &) { return false; }), 0);
    EXPECT_EQ(t.copyIntoWaitTerm(100, [](RRazUvodaItemState &) { return true; }), -1);
    EXPECT_EQ(t.copyIntoWaitTerm(999, toWait), -1);
    EXPECT_EQ(where(t, 100), (std::map<std::string, uint32_t>{{"online", id}}));
    ASSERT_EQ(t.copyIntoWaitTerm(100, toWait), 0);
    EXPECT_EQ(where(t, 100), (std::map<std::string, uint32_t>{{"online", id}, {"wait", id}}));
    EXPECT_EQ(t.waitItemState(100).state().nickName(), "W");
    EXPECT_EQ(t.selectByTerminalId(10).groupType(), 0);
    EXPECT_EQ(t.selectByTerminalId(10).nickName(), "");
}

TEST(TerminalTable, HandDownRemovesSpeechEntryAfterIdChange)
{
    RTerminalTable t;
    const uint32_t id = RIdCounter::onlineItems().next();
    t.addItem(id, term(10, 100, true, 0, 0, true));
    ASSERT_EQ(t.selectSpeechTermList().size(), 1u);
    t.changeItemState(id, term(10, 100, false, 0, 0, true)); // offline, new id
    const uint32_t offId = t.selectItemBySuid(100).id();
    ASSERT_NE(offId, id);
    ASSERT_EQ(t.selectSpeechvideoTermList().front().id(), offId);
    t.changeItemState(offId, term(10, 100, false, 0, 0, false));
    EXPECT_TRUE(t.selectSpeechTermList().empty());
    EXPECT_TRUE(t.selectSpeechNotShowTermList().empty());
}

TEST(TerminalTable, InsertionRoutes)
{
    RTerminalTable t;
    t.addItem(1, term(1, 11, true, 0, 1, true)); // waiting with hand up: waiting only
    EXPECT_EQ(where(t, 11), (std::map<std::string, uint32_t>{{"wait", 1}}));
    t.updateItemAutoCreate(2, term(2, 12, false)); // offline but with a terminal id: online
    EXPECT_EQ(where(t, 12), (std::map<std::string, uint32_t>{{"online", 2}}));
    t.updateItemAutoCreate(3, term(0, 13, false));
    EXPECT_EQ(where(t, 13), (std::map<std::string, uint32_t>{{"offline", 3}}));
    // An existing id changes instead of inserting; coming online from an
    // offline state draws an online id.
    t.updateItemAutoCreate(2, term(2, 12, true, 1));
    const auto at = where(t, 12);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at.count("special"), 1u);
}

TEST(TerminalTable, LookupsAndRemovals)
{
    RTerminalTable t;
    t.addItem(5, term(50, 500, true));
    t.addItem(4, term(50, 500, true));
    t.addItem(60001, term(60, 600, false));
    t.addItem(7, term(70, 700, true, 0, 1));
    EXPECT_EQ(t.selectItemBySuid(500).id(), 4u);      // lower item id first
    EXPECT_FALSE(t.selectItemByTermId(60).isValid()); // offline not found by terminal id
    EXPECT_TRUE(t.selectItemBySuid(600).isValid());
    EXPECT_FALSE(t.selectItemByTermId(70).isValid()); // nor waiting
    EXPECT_EQ(t.selectItemByAttendId(7).state().suid(), 700);
    EXPECT_EQ(t.selectSuidByTerminalId(50), 500);
    EXPECT_EQ(t.getItemId(700), 7u);
    EXPECT_EQ(t.removeTerm(60), -1);
    EXPECT_TRUE(t.selectItemBySuid(600).isValid());
    EXPECT_EQ(t.removeItemBySuid(500), 0);
    EXPECT_EQ(t.selectItemBySuid(500).id(), 5u);
    EXPECT_EQ(t.removeItem(60001), 0);
    EXPECT_EQ(t.removeItem(60001), -1);
    EXPECT_EQ(t.removeItem(7), -1); // waiting list is not touched
    EXPECT_EQ(t.updateTermState(RRazUvodaItem(), term(1, 1, true)), -1);
    RRazUvodaItem other(5, term(50, 501, false));
    t.changeItemState(5, other.state()); // another user id: main lists unchanged
    EXPECT_EQ(t.selectItemByAttendId(5).state().suid(), 500);
    EXPECT_EQ(t.setNicknameVisble(true), -1);
    EXPECT_EQ(t.setNicknameVisble(false), 0);
    EXPECT_FALSE(t.bShowNickname());
}

// The state handed to a visitor is the one selectByTerminalId copies: an
// online, a special and an unknown terminal (the default state), and a
// waiting or offline one, which that lookup does not find either.
TEST(TerminalTable, AVisitedStateIsTheOneALookupCopies)
{
    RTerminalTable t;
    t.addItem(5, term(50, 500, true));
    t.addItem(7, term(70, 700, true, 1));
    t.addItem(60001, term(60, 600, false));
    t.addItem(8, term(80, 800, true, 0, 1));
    for (const uint32_t terId : {50u, 70u, 60u, 80u, 99u}) {
        int visits = 0;
        int suid = -1;
        int special = -1;
        t.visitByTerminalId(terId, [&](const RRazUvodaItemState &state) {
            ++visits;
            suid = state.suid();
            special = state.specialType();
        });
        const RRazUvodaItemState copied = t.selectByTerminalId(terId);
        EXPECT_EQ(visits, 1) << terId;
        EXPECT_EQ(suid, copied.suid()) << terId;
        EXPECT_EQ(special, copied.specialType()) << terId;
    }
    int suid = 0;
    t.visitByTerminalId(70, [&](const RRazUvodaItemState &state) { suid = state.suid(); });
    EXPECT_EQ(suid, 700) << "a special terminal is found";
}

// A state read over another (the selection's kept states) is the one
// selectByTerminalId copies, whatever `into` held before: also for a stored
// camera list that lost its camera of priority 0 (one camera's priority is
// changed at a time), where the copy names the first camera the primary.
TEST(TerminalTable, AStateReadOverAnotherIsTheOneALookupCopies)
{
    using Zq::RRtcTest::membersOf;
    using Zq::RRtcTest::video;
    RTerminalTable t;
    RRazUvodaItemState two = term(50, 500, true);
    two.setVideos({video(0, 0, Zq::Open, "front"), video(1, 1, Zq::Closed, "side")});
    t.addItem(5, two);
    RRazUvodaItemState one = term(60, 600, true);
    one.setVideos({video(0, 0, Zq::Open, "only")});
    t.addItem(6, one);
    t.addItem(7, term(70, 700, true, 1));
    for (const uint32_t terId : {50u, 60u})
        t.modifyTermState(terId, [](RRazUvodaItemState &s) {
            s.setVideoPrimry(0, 1);
            return true;
        });
    RRazUvodaItemState held = two;
    held.setNickName("held before");
    for (const uint32_t terId : {50u, 60u, 70u, 99u}) {
        RRazUvodaItemState read = held;
        t.readByTerminalId(terId, read);
        const RRazUvodaItemState copied = t.selectByTerminalId(terId);
        EXPECT_EQ(membersOf(read), membersOf(copied)) << terId;
        EXPECT_EQ(read.selectPrimryVideoId(), copied.selectPrimryVideoId()) << terId;
    }
    EXPECT_EQ(t.selectByTerminalId(60).selectPrimryVideoId(), 0) << "the copy names a primary";
}

TEST(TerminalTable, OrderedViews)
{
    RTerminalTable t;
    t.addItem(1, term(7, 1, true));
    t.addItem(2, term(3, 2, true));
    t.addItem(3, term(9, 3, true, 1));
    t.addItem(4, term(5, 4, true, 1));
    t.addItem(60010, term(8, 5, false));
    t.addItem(60005, term(2, 6, false));
    std::vector<uint32_t> ids;
    for (const auto &s : t.onlineTermList_ordered())
        ids.push_back(s.terId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{9, 5, 3, 7}));
    ids.clear();
    for (const auto &i : t.onlineVideoIterms_ordered())
        ids.push_back(i.state().terId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{3, 5, 7, 9}));
    ids.clear();
    for (const auto &s : t.offlineTerms_ordered())
        ids.push_back(s.terId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 8})); // key order
    t.addItem(60001, term(3, 7, false));
    EXPECT_EQ(t.items_all_info().size(), 7u);
    EXPECT_EQ(t.getUserListCount(0), 5);
    EXPECT_EQ(t.getUserListCount(1), 2);
    EXPECT_EQ(t.getUserListCount(2), 3);
    EXPECT_EQ(t.getUserListCount(9), 0);
    EXPECT_EQ(t.selectAllOnlineTermCount(), 4);
}

TEST(TerminalTable, LayoutSources)
{
    RTerminalTable t;
    auto withVideos = term(4, 40, true);
    slothjson::RDevice_t a, b;
    a.options.id = 1;
    a.options.pri = 0;
    a.options.state = Open;
    b.options.id = 2;
    b.options.pri = 1;
    b.options.state = Closed;
    withVideos.setVideos({a, b});
    t.addItem(1, withVideos);
    t.addItem(2, term(2, 20, true));
    t.addItem(3, term(0, 30, true));
    const auto srcs = t.layoutOnlineTermSrcs_ordered();
    std::vector<std::pair<uint32_t, int>> got;
    for (const auto &s : srcs)
        got.emplace_back(s.terId(), s.srcId());
    EXPECT_EQ(got, (std::vector<std::pair<uint32_t, int>>{{2, -1}, {4, 1}, {4, 2}}));
    const auto open = t.selectVideoTerms_openVideo();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front(), RTermSrcId(4, 1));
    EXPECT_EQ(t.getUserListCount(4), 1);

    // By terminal id whatever the item ids; one terminal's closed sources
    // merge into its open ones by source id, each run in its list's order;
    // every source carries the terminal's user id and nickname.
    auto mixed = term(7, 70, true);
    std::vector<slothjson::RDevice_t> videos;
    for (const auto &[id, state] :
         std::vector<std::pair<int, int>>{{0, Closed}, {3, Open}, {5, Closed}, {1, Open}}) {
        slothjson::RDevice_t v;
        v.options.id = id;
        v.options.state = state;
        videos.push_back(v);
    }
    mixed.setVideos(videos);
    mixed.setNickName("seven");
    t.addItem(5, mixed);
    t.addItem(6, term(1, 10, true));
    got.clear();
    std::vector<std::pair<int, std::string>> who;
    for (const auto &s : t.layoutOnlineTermSrcs_ordered()) {
        got.emplace_back(s.terId(), s.srcId());
        if (s.terId() == 7)
            who.emplace_back(s.suid(), s.name());
    }
    EXPECT_EQ(got, (std::vector<std::pair<uint32_t, int>>{
                       {1, -1}, {2, -1}, {4, 1}, {4, 2}, {7, 0}, {7, 3}, {7, 1}, {7, 5}}));
    EXPECT_EQ(who, (std::vector<std::pair<int, std::string>>(4, {70, "seven"})));

    // Read over a kept list, longer or shorter than the table's and holding
    // other sources, suids and names, the list is the same, field by field.
    const auto fields = [](const std::list<RTermSrcId> &list) {
        std::vector<std::tuple<uint32_t, int, int, std::string>> out;
        for (const auto &s : list)
            out.emplace_back(s.terId(), s.srcId(), s.suid(), s.name());
        return out;
    };
    const auto whole = fields(t.layoutOnlineTermSrcs_ordered());
    const std::string longName(40, 'x');
    for (std::size_t kept : {0u, 3u, 8u, 12u}) {
        std::list<RTermSrcId> into;
        for (std::size_t i = 0; i < kept; ++i)
            into.emplace_back(99, 9, 999, i % 2 ? longName : std::string("old"));
        t.readLayoutOnlineTermSrcs_ordered(into);
        EXPECT_EQ(fields(into), whole) << kept << " entries kept";
    }
}

// The layout's source count is kept by the table as terminals come, go and
// change (their videos, their terminal id, their list, a hand raised while
// their entry is shared with the speech lists and written in place, a change
// by user id, one that gives up, throws or is made inside another's, a
// rename): after every change it is what the ordered sources list holds, and
// a list read over the last one is that list and says whether it changed.
TEST(TerminalTable, TheKeptLayoutSourceCountFollowsEveryChange)
{
    std::mt19937 rng(20270101);
    RTerminalTable t;
    const auto fields = [](const std::list<RTermSrcId> &list) {
        std::vector<std::tuple<uint32_t, int, int, std::string>> out;
        for (const auto &s : list)
            out.emplace_back(s.terId(), s.srcId(), s.suid(), s.name());
        return out;
    };
    std::list<RTermSrcId> kept;
    RTerminalTable::SourceRows keptRows;
    const auto withVideos = [&](RRazUvodaItemState s) {
        std::vector<slothjson::RDevice_t> videos;
        const int n = static_cast<int>(rng() % 4);
        for (int i = 0; i < n; ++i)
            videos.push_back(Zq::RRtcTest::video(i, i, rng() % 2 ? Open : Closed, "v"));
        s.setVideos(videos);
        return s;
    };
    for (int step = 0; step < 4000; ++step) {
        const int suid = 1 + static_cast<int>(rng() % 12);
        // Terminal id 0 now and then: such an entry gives no source.
        const uint32_t terId = rng() % 10 == 0 ? 0u : static_cast<uint32_t>(suid + 100);
        RRazUvodaItemState s = withVideos(term(terId, suid, rng() % 5 != 0, rng() % 6 == 0 ? 1 : 0,
                                               rng() % 8 == 0 ? 1 : 0, rng() % 2 == 0));
        const auto item = t.selectItemBySuid(suid);
        const int op = static_cast<int>(rng() % 16);
        if (!item.isValid() || op == 0) {
            t.addItem(RIdCounter::onlineItems().next(), s);
        } else if (op == 1) {
            t.removeItem(item.id());
            t.removeWaitTerm(suid);
        } else if (op == 2) {
            t.changeItemState(item.id(), s);
        } else if (op == 3) {
            t.changeTermStateBySuid(s);
        } else if (op == 4) {
            // By terminal id, the hand kept up: the entry shared with the
            // speech lists is changed in place for all of them.
            RRazUvodaItemState same = withVideos(item.state());
            same.setHandup(true);
            t.changeTermState(item.state().terId(), same);
        } else if (op == 5) {
            t.modifyTermState(item.state().terId(), [&](RRazUvodaItemState &state) {
                state = withVideos(state);
                // Now and then a rename too, to one of a few names.
                if (rng() % 3 == 0)
                    state.setNickName("name " + std::to_string(rng() % 3));
                return true;
            });
        } else if (op == 6) {
            t.setTermHandup(item.state().terId(), rng() % 2 == 0);
        } else if (op == 7) {
            t.updateTermState(item, s);
        } else if (op == 9) {
            t.updateItemAutoCreate(rng() % 2 == 0 ? item.id() : RIdCounter::onlineItems().next(),
                                   s);
        } else if (op == 10) {
            // By user id, its videos and now and then its terminal id.
            t.modifyTermStateBySuid(suid, [&](RRazUvodaItemState &state) {
                state = withVideos(state);
                if (rng() % 4 == 0)
                    state.setTerId(terId);
                return true;
            });
        } else if (op == 11) {
            t.setTermAudioStateBySuid(suid, rng() % 2 == 0 ? Zq::Mute : Zq::UnMute);
        } else if (op == 12) {
            t.removeTerm(item.state().terId());
        } else if (op == 13) {
            // The speech entries, shared with the online one, written alone.
            t.updateSpeechTerm(RRazUvodaItem(item.id(), s));
            t.updateSpeechNotShowTerm(RRazUvodaItem(item.id(), s));
        } else if (op == 14) {
            // A change that gives up or throws after changing its copy.
            try {
                t.modifyTermState(item.state().terId(), [&](RRazUvodaItemState &state) {
                    state = withVideos(state);
                    if (rng() % 2 == 0)
                        throw std::runtime_error("given up");
                    return false;
                });
            } catch (const std::runtime_error &) {
            }
        } else if (op == 15) {
            // A change made inside another's (against the contract).
            t.modifyTermStateBySuid(suid, [&](RRazUvodaItemState &state) {
                t.modifyTermState(state.terId(), [&](RRazUvodaItemState &inner) {
                    inner = withVideos(inner);
                    return true;
                });
                state = withVideos(state);
                return true;
            });
        } else if (rng() % 20 == 0) {
            t.clearItems();
        } else {
            t.removeItemBySuid(suid);
        }
        ASSERT_EQ(t.layoutOnlineTermSrcCount(),
                  static_cast<int>(t.layoutOnlineTermSrcs_ordered().size()))
            << "step " << step << " op " << op;
        // The two counts read together are the two lists' lengths.
        const RTerminalTable::OnlineCounts both = t.onlineCounts();
        ASSERT_EQ(both.sources, static_cast<int>(t.layoutOnlineTermSrcs_ordered().size()))
            << "step " << step << " op " << op;
        ASSERT_EQ(both.terminals, static_cast<int>(t.selectVideoTerms().size()))
            << "step " << step << " op " << op;
        // A reader that keeps its list and the rows it was read from gets
        // what a fresh read gives, field by field, and is told exactly when
        // its list changed.
        const auto before = fields(kept);
        t.readLayoutOnlineTermSrcs_ordered(kept, keptRows);
        const auto fresh = fields(t.layoutOnlineTermSrcs_ordered());
        ASSERT_EQ(fields(kept), fresh) << "step " << step << " op " << op;
        ASSERT_EQ(keptRows.changed, before != fresh) << "step " << step << " op " << op;
    }
}

namespace {

// A reader of the layout's online sources that keeps its list and rows,
// over a table of 30 terminals (ids 101 to 130, each with two cameras, the
// second open) read once.
struct KeptSourcesReader
{
    using Fields = std::vector<std::tuple<uint32_t, int, int, std::string>>;

    static Fields fields(const std::list<RTermSrcId> &list)
    {
        Fields out;
        for (const auto &s : list)
            out.emplace_back(s.terId(), s.srcId(), s.suid(), s.name());
        return out;
    }

    static RRazUvodaItemState member(uint32_t terId)
    {
        RRazUvodaItemState s = term(terId, static_cast<int>(terId), true);
        s.setNickName("t" + std::to_string(terId));
        s.setVideos({Zq::RRtcTest::video(0, 0, Closed, "a"), Zq::RRtcTest::video(1, 1, Open, "b")});
        return s;
    }

    KeptSourcesReader()
    {
        for (uint32_t terId = 101; terId <= 130; ++terId) {
            ids[terId] = RIdCounter::onlineItems().next();
            table.addItem(ids[terId], member(terId));
        }
        table.readLayoutOnlineTermSrcs_ordered(kept, rows);
    }

    // A change of one terminal's state, by terminal id.
    void change(uint32_t terId, const std::function<void(RRazUvodaItemState &)> &how)
    {
        table.modifyTermState(terId, [&](RRazUvodaItemState &s) {
            how(s);
            return true;
        });
    }

    std::map<uint32_t, uint32_t> ids;
    RTerminalTable table;
    std::list<RTermSrcId> kept;
    RTerminalTable::SourceRows rows;
};

} // namespace

// After each kind of change, a reader that kept its list and rows (whose
// read follows the table's journal while only rows changed in place) gets
// what a fresh read gives, and is told exactly whether its list changed:
// rows changed, added or removed, the table cleared, a terminal re-keyed,
// more changes than the journal keeps, a reader that missed many changes or
// reads into another list or one it shortened.
TEST(TerminalTable, AKeptSourcesReadFollowsTheTablesJournal)
{
    using Change = std::function<void(KeptSourcesReader &)>;
    const auto closeSecond = [](RRazUvodaItemState &s) { s.setVideoState(1, Closed); };
    const struct
    {
        const char *name;
        Change change;
    } cases[] = {
        {"nothing", [](KeptSourcesReader &) {}},
        {"one camera closed (the terminal's sources change order)",
         [&](KeptSourcesReader &r) { r.change(117, closeSecond); }},
        {"one camera closed and opened again",
         [&](KeptSourcesReader &r) {
             r.change(117, closeSecond);
             r.change(117, [](RRazUvodaItemState &s) { s.setVideoState(1, Open); });
         }},
        {"a hand raised (no entry changes)",
         [](KeptSourcesReader &r) { r.table.setTermHandup(120, true); }},
        {"a rename",
         [](KeptSourcesReader &r) {
             r.change(101, [](RRazUvodaItemState &s) { s.setNickName("renamed"); });
         }},
        {"a camera gone",
         [](KeptSourcesReader &r) {
             r.change(110, [](RRazUvodaItemState &s) {
                 s.setVideos({Zq::RRtcTest::video(0, 0, Open, "a")});
             });
         }},
        {"every camera gone",
         [](KeptSourcesReader &r) {
             r.change(130, [](RRazUvodaItemState &s) { s.setVideos({}); });
         }},
        {"a terminal added between two",
         [](KeptSourcesReader &r) {
             r.table.removeTerm(115);
             r.table.addItem(RIdCounter::onlineItems().next(), KeptSourcesReader::member(115));
             r.change(116, [](RRazUvodaItemState &s) { s.setNickName("after"); });
         }},
        {"a terminal removed", [](KeptSourcesReader &r) { r.table.removeTerm(105); }},
        {"a terminal re-keyed",
         [](KeptSourcesReader &r) {
             r.change(125, [](RRazUvodaItemState &s) { s.setTerId(140); });
         }},
        {"a terminal re-keyed onto another's id, read, then one of the two renamed",
         [](KeptSourcesReader &r) {
             // The two entries make one row, their sources interleaved: the
             // renamed one's are not where a row of its own would be.
             r.change(125, [](RRazUvodaItemState &s) { s.setTerId(126); });
             r.table.readLayoutOnlineTermSrcs_ordered(r.kept, r.rows);
             r.change(126, [](RRazUvodaItemState &s) { s.setNickName("one of two"); });
         }},
        {"the table cleared", [](KeptSourcesReader &r) { r.table.clearItems(); }},
        {"the table cleared and filled again",
         [](KeptSourcesReader &r) {
             r.table.clearItems();
             for (uint32_t terId = 101; terId <= 130; ++terId)
                 r.table.addItem(r.ids[terId], KeptSourcesReader::member(terId));
         }},
        {"more changes than the journal keeps",
         [&](KeptSourcesReader &r) {
             // Every name changed, then one many times over: the journal
             // keeps only the last of those.
             for (uint32_t terId = 101; terId <= 130; ++terId)
                 r.change(terId, [](RRazUvodaItemState &s) { s.setNickName("again"); });
             for (int round = 0; round < 100; ++round)
                 r.change(101, [round](RRazUvodaItemState &s) {
                     s.setNickName("round " + std::to_string(round));
                 });
         }},
        {"the list read into is another one",
         [&](KeptSourcesReader &r) {
             std::list<RTermSrcId> other = r.kept;
             r.kept.swap(other);
             r.change(117, closeSecond);
             r.change(101, [](RRazUvodaItemState &s) { s.setNickName("renamed"); });
         }},
        {"the last read was of another table at the same point of its changes",
         [](KeptSourcesReader &r) {
             // Filled alike, so its journal stands where this one's does
             // after a change each; only the other one's rename was read.
             RTerminalTable other;
             for (uint32_t terId = 101; terId <= 130; ++terId)
                 other.addItem(r.ids[terId], KeptSourcesReader::member(terId));
             other.modifyTermState(101, [](RRazUvodaItemState &s) {
                 s.setNickName("elsewhere");
                 return true;
             });
             other.readLayoutOnlineTermSrcs_ordered(r.kept, r.rows);
             r.change(102, [](RRazUvodaItemState &s) { s.setNickName("renamed"); });
         }},
        {"the reader shortened its list",
         [&](KeptSourcesReader &r) {
             r.kept.pop_back();
             r.change(117, closeSecond);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KeptSourcesReader r;
        ASSERT_EQ(r.kept.size(), 60u);
        // A second reader keeps reading after every change, the first only
        // at the end: it misses every change in between.
        std::list<RTermSrcId> often = r.kept;
        RTerminalTable::SourceRows oftenRows;
        r.table.readLayoutOnlineTermSrcs_ordered(often, oftenRows);
        c.change(r);
        r.table.readLayoutOnlineTermSrcs_ordered(often, oftenRows);
        const auto before = KeptSourcesReader::fields(r.kept);
        r.table.readLayoutOnlineTermSrcs_ordered(r.kept, r.rows);
        const auto fresh = KeptSourcesReader::fields(r.table.layoutOnlineTermSrcs_ordered());
        EXPECT_EQ(KeptSourcesReader::fields(r.kept), fresh);
        EXPECT_EQ(r.rows.changed, before != fresh);
        EXPECT_EQ(KeptSourcesReader::fields(often), fresh);
        // Read again with no change between: the same, and unchanged.
        r.table.readLayoutOnlineTermSrcs_ordered(r.kept, r.rows);
        EXPECT_EQ(KeptSourcesReader::fields(r.kept), fresh);
        EXPECT_FALSE(r.rows.changed);
        // Then one more camera closed: the rows kept by the read before
        // still find the entries to write.
        r.change(102, closeSecond);
        r.table.readLayoutOnlineTermSrcs_ordered(r.kept, r.rows);
        EXPECT_EQ(KeptSourcesReader::fields(r.kept),
                  KeptSourcesReader::fields(r.table.layoutOnlineTermSrcs_ordered()));
    }
}

TEST(TerminalTable, PollingList)
{
    RTerminalTable t;
    slothjson::RRtcPollTables_t in;
    slothjson::RRtcPollTableOptons_t p;
    p.id = 1;
    p.name = "a";
    p.optype = 1;
    p.suids = {1, 2};
    in.pollLists = {p};
    t.updatePollList(in);
    p.name = "b";
    p.optype = 3;
    slothjson::RRtcPollTableOptons_t gone;
    gone.id = 9;
    gone.optype = 2;
    in.pollLists = {p, gone};
    t.updatePollList(in);
    auto out = t.getPollList();
    ASSERT_EQ(out.pollLists.size(), 1u);
    EXPECT_EQ(out.pollLists[0].name, "b");
    EXPECT_EQ(out.pollLists[0].optype, 1);
    gone.id = 1;
    in.pollLists = {gone};
    t.updatePollList(in);
    EXPECT_TRUE(t.getPollList().pollLists.empty());
}

TEST(TerminalTable, SpeechListsByUserId)
{
    RTerminalTable t;
    t.updateSpeechShowTerm(RRazUvodaItem(3, term(1, 9, true)));
    t.updateSpeechShowTerm(RRazUvodaItem(2, term(2, 9, true)));
    EXPECT_EQ(t.removeSpeechShowTerm(term(0, 9, true)), 0);
    ASSERT_EQ(t.selectSpeechShowTermList().size(), 1u);
    EXPECT_EQ(t.selectSpeechShowTermList().front().terId(), 1u);
    EXPECT_EQ(t.removeSpeechTerm(term(0, 9, true)), -1);
}

// A seeded random run of joins, leaves, role, state, group and hand changes:
// after every step each terminal sits in exactly the lists its state implies.
TEST(TerminalTable, RandomSequenceKeepsListInvariant)
{
    std::mt19937 rng(20261219);
    RTerminalTable t;
    std::map<int, RRazUvodaItemState> model; // suid -> last state
    for (int step = 0; step < 3000; ++step) {
        const int suid = 1 + static_cast<int>(rng() % 40);
        const int op = static_cast<int>(rng() % 5);
        const auto known = model.find(suid);
        if (known == model.end() || op == 0) {
            if (known != model.end())
                continue;
            auto s = term(static_cast<uint32_t>(suid + 1000), suid, true);
            t.addItem(RIdCounter::onlineItems().next(), s);
            model[suid] = s;
        } else if (op == 1) {
            // leave
            const auto item = t.selectItemBySuid(suid);
            t.removeItem(item.id());
            t.removeWaitTerm(suid);
            model.erase(known);
        } else {
            auto s = known->second;
            s.setOnline(rng() % 4 != 0);
            s.setSpecialType(static_cast<int>(rng() % 2));
            s.setGroupType(rng() % 5 == 0 ? 1 : 0);
            s.setHandup(rng() % 2 == 0);
            const auto item = t.selectItemBySuid(suid);
            ASSERT_TRUE(item.isValid());
            if (op == 2)
                t.changeItemState(item.id(), s);
            else if (op == 3)
                t.changeTermStateBySuid(s);
            else
                t.updateTermState(item, s);
            model[suid] = s;
        }
        for (const auto &kv : model) {
            auto at = where(t, kv.first);
            const auto &s = kv.second;
            const bool speech = at.erase("speech") > 0;
            ASSERT_EQ(at.size(), 1u) << "step " << step << " suid " << kv.first;
            const std::string expected = s.groupType() == 1     ? "wait"
                                         : !s.isOnline()        ? "offline"
                                         : s.specialType() == 0 ? "online"
                                                                : "special";
            ASSERT_EQ(at.begin()->first, expected) << "step " << step;
            ASSERT_EQ(speech, s.isHandup()) << "step " << step;
            if (expected == "offline") {
                ASSERT_FALSE(isOnlineId(at.begin()->second));
            }
            if (expected == "online" || expected == "special") {
                ASSERT_TRUE(isOnlineId(at.begin()->second));
            }
        }
    }
}

namespace {

RRazUvodaItemState named(uint32_t terId, int suid, const std::string &name, bool handup,
                         int group = 0)
{
    auto s = term(terId, suid, true, 0, group, handup);
    s.setNickName(name);
    return s;
}

// The nicknames a list holds, in its order.
std::vector<std::string> names(const RTerminalTable::StateList &list)
{
    std::vector<std::string> out;
    for (const auto &s : list)
        out.push_back(s.nickName());
    return out;
}

using Names = std::vector<std::string>;

} // namespace

// A raised hand's speech entries and the terminal's own entry hold the same
// state; when only one of them is changed afterwards, the others must keep
// what they were given.
TEST(TerminalTable, ListsChangedApartKeepTheirOwnStates)
{
    struct Row
    {
        const char *name;
        void (*change)(RTerminalTable &t, uint32_t id);
        const char *online;
        Names speech, notShown, shown;
    } rows[] = {
        {"a change outside both rooms reaches the speech lists only",
         [](RTerminalTable &t, uint32_t) { t.changeTermState(10, named(10, 100, "B", true, 2)); },
         "A",
         {"B"},
         {"B"},
         {}},
        {"a change under another user id reaches the speech lists only",
         [](RTerminalTable &t, uint32_t id) { t.changeItemState(id, named(10, 101, "B", true)); },
         "A",
         {"B"},
         {"B"},
         {}},
        {"one speech list replaced by its caller",
         [](RTerminalTable &t, uint32_t id) {
             t.updateSpeechNotShowTerm(RRazUvodaItem(id, named(10, 100, "B", true)));
         },
         "A",
         {"A"},
         {"B"},
         {}},
        {"the shown list takes the entry, then the terminal changes again",
         [](RTerminalTable &t, uint32_t) {
             t.updateSpeechShowTerm(t.selectSpeechvideoTermList().front());
             t.removeSpeechNotShowTerm(named(10, 100, "", true));
             t.changeTermState(10, named(10, 100, "B", true));
         },
         "B",
         {"B"},
         {"B"},
         {"A"}},
        {"hand lowered and raised again",
         [](RTerminalTable &t, uint32_t) {
             t.changeTermState(10, named(10, 100, "B", false));
             t.changeTermState(10, named(10, 100, "C", true));
         },
         "C",
         {"C"},
         {"C"},
         {}},
        {"terminal id changed with the hand up, then lowered under the new one",
         [](RTerminalTable &t, uint32_t) {
             t.changeTermState(10, named(11, 100, "B", true));
             t.changeTermState(11, named(11, 100, "C", false));
         },
         "",
         {},
         {},
         {}},
        {"sent to the waiting area with the hand up, then changed there",
         [](RTerminalTable &t, uint32_t id) {
             t.changeTermState(10, named(10, 100, "B", true, 1));
             t.updateWaitTerm(RRazUvodaItem(id, named(10, 100, "W", true, 1)));
         },
         "",
         {"B"},
         {"B"},
         {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        RTerminalTable t;
        const uint32_t id = RIdCounter::onlineItems().next();
        t.addItem(id, named(10, 100, "-", false));
        t.addItem(RIdCounter::onlineItems().next(), named(20, 200, "other", false));
        ASSERT_EQ(t.changeTermState(10, named(10, 100, "A", true)), 0);
        r.change(t, id);
        EXPECT_EQ(t.selectByTerminalId(10).nickName(), r.online);
        EXPECT_EQ(names(t.selectSpeechTermList()), r.speech);
        EXPECT_EQ(names(t.selectSpeechNotShowTermList()), r.notShown);
        EXPECT_EQ(names(t.selectSpeechShowTermList()), r.shown);
        EXPECT_EQ(t.selectByTerminalId(20).nickName(), "other");
    }
    // A terminal whose speech entries were carried to its new id when it
    // went offline and came back: the shown entry keeps the state it was
    // carried with while the others follow the next change.
    RTerminalTable t;
    const uint32_t id = RIdCounter::onlineItems().next();
    t.addItem(id, named(10, 100, "A", true));
    t.updateSpeechShowTerm(RRazUvodaItem(id, named(10, 100, "S", true)));
    auto away = named(10, 100, "off", true);
    away.setOnline(false);
    t.changeItemState(id, away);
    const uint32_t offId = t.selectItemBySuid(100).id();
    t.changeItemState(offId, named(10, 100, "back", true));
    ASSERT_NE(t.selectItemBySuid(100).id(), offId);
    EXPECT_EQ(names(t.selectSpeechShowTermList()), Names{"back"});
    t.changeTermState(10, named(10, 100, "muted", true));
    EXPECT_EQ(t.selectByTerminalId(10).nickName(), "muted");
    EXPECT_EQ(names(t.selectSpeechTermList()), Names{"muted"});
    EXPECT_EQ(names(t.selectSpeechShowTermList()), Names{"back"});
}

// Hands raised and lowered and audio switched among many terminals, against
// a plain model: every terminal's entry and the speech lists (entries in
// item-id order) read back exactly the last state each was given, and the
// lookups by terminal id and user id keep answering after many inserts and
// erases of the lists' entries.
TEST(TerminalTable, ManyHandAndAudioChangesMatchAModel)
{
    std::mt19937 rng(20261221);
    RTerminalTable t;
    constexpr uint32_t kTerms = 300;
    std::map<uint32_t, RRazUvodaItemState> model; // terminal id -> state
    std::map<uint32_t, uint32_t> idOf;            // terminal id -> item id
    for (uint32_t ter = 1; ter <= kTerms; ++ter) {
        const uint32_t id = RIdCounter::onlineItems().next();
        model[ter] = named(ter, static_cast<int>(5000 + ter), "n" + std::to_string(ter), false);
        idOf[ter] = id;
        t.addItem(id, model[ter]);
    }
    for (int step = 0; step < 6000; ++step) {
        const uint32_t ter = 1 + static_cast<uint32_t>(rng() % kTerms);
        auto s = model[ter];
        if (rng() % 2)
            s.setHandup(!s.isHandup());
        else
            s.setAudioState(s.isMute() ? UnMute : Mute);
        s.setNickName("n" + std::to_string(ter) + "." + std::to_string(step));
        ASSERT_EQ(t.changeTermState(ter, s), 0);
        model[ter] = s;
        if (step % 500 != 499)
            continue;
        std::map<uint32_t, std::string> speech; // item id -> name
        for (const auto &kv : model) {
            const auto got = t.selectByTerminalId(kv.first);
            ASSERT_EQ(got.nickName(), kv.second.nickName()) << "step " << step;
            ASSERT_EQ(got.audioState(), kv.second.audioState());
            ASSERT_EQ(t.selectItemBySuid(kv.second.suid()).id(), idOf[kv.first]);
            if (kv.second.isHandup())
                speech[idOf[kv.first]] = kv.second.nickName();
        }
        Names expected;
        for (const auto &kv : speech)
            expected.push_back(kv.second);
        ASSERT_EQ(names(t.selectSpeechTermList()), expected) << "step " << step;
        ASSERT_EQ(names(t.selectSpeechNotShowTermList()), expected) << "step " << step;
        ASSERT_EQ(t.getUserListCount(3), static_cast<int>(expected.size()));
    }
}

namespace {

// Every list's entries, member by member (their item ids aside: two tables
// draw theirs from one counter).
std::vector<std::string> tableContents(const RTerminalTable &t)
{
    std::vector<std::string> out;
    const auto add = [&](const char *name, const RTerminalTable::ItemList &items) {
        for (const auto &i : items) {
            out.push_back(name);
            for (auto &m : Zq::RRtcTest::membersOf(i.state()))
                out.push_back(std::move(m));
        }
    };
    add("online", t.onlineVideoIterms_ordered());
    add("offline", t.offlinevideoTerms_ordered());
    add("speech", t.selectSpeechvideoTermList());
    add("wait", t.selectWaitvideoTermList());
    for (const auto &s : t.selectSpeechNotShowTermList())
        out.push_back("speech not shown " + std::to_string(s.terId()));
    return out;
}

} // namespace

// A change made under the lock ends as the same change made on a copy read
// from the table and written back: the copy's normalising (the overall video
// state, sources sorted with a primary) included, and nothing of the
// terminal changed before left in the kept state the change is made on.
TEST(TerminalTable, ChangeUnderTheLockWritesWhatAChangedCopyWrites)
{
    RTerminalTable inPlace;
    RTerminalTable copied;
    for (RTerminalTable *t : {&inPlace, &copied}) {
        RRazUvodaItemState a = term(1, 11, true);
        a.setNickName("a name much longer than the room a short text has");
        a.setAudios({Zq::RRtcTest::video(9, 0, Open, "mic"),
                     Zq::RRtcTest::video(10, 1, Closed, "line in")});
        t->addItem(RIdCounter::onlineItems().next(), a);
        RRazUvodaItemState b = term(2, 12, true, 0, 0, true);
        b.setNickName("b");
        t->addItem(RIdCounter::onlineItems().next(), b);
        t->addItem(RIdCounter::onlineItems().next(), term(3, 13, true, 1));
        // Stored exactly (a write in place): an overall video state its
        // primary source does not say, which a copy sets from the source.
        RRazUvodaItemState raw = a;
        raw.setVideos({Zq::RRtcTest::video(1, 0, Open, "cam")});
        raw.setVideoState(Closed);
        t->changeTermState(1, raw);
    }
    using Change = std::function<bool(RRazUvodaItemState &)>;
    const std::vector<std::pair<uint32_t, Change>> changes = {
        {1, [](RRazUvodaItemState &s) { return s.setHandup(true), true; }},
        // The overall state shows once the sources are gone.
        {1, [](RRazUvodaItemState &s) { return s.setVideos({}), true; }},
        {2, [](RRazUvodaItemState &s) { return s.setAudioState(Mute), true; }},
        {1,
         [](RRazUvodaItemState &s) {
             s.setVideos({Zq::RRtcTest::video(4, 2, Open, "second"),
                          Zq::RRtcTest::video(3, 1, Closed, "first")});
             return true;
         }},
        {2, [](RRazUvodaItemState &s) { return s.setNickName("a new, long name for b"), true; }},
        {1, [](RRazUvodaItemState &s) { return s.setHandup(false), true; }},
        {3, [](RRazUvodaItemState &s) { return s.setSpecialType(0), true; }},
        {2, [](RRazUvodaItemState &s) { return s.setHandup(false), true; }},
        {1, [](RRazUvodaItemState &s) { return s.setBandWidth(-1), false; }},
        {2,
         [](RRazUvodaItemState &s) {
             s.setTerId(0);
             s.setOnline(false);
             return true;
         }},
        {1, [](RRazUvodaItemState &s) { return s.setGroupType(1), true; }},
    };
    for (size_t k = 0; k < changes.size(); ++k) {
        const uint32_t terId = changes[k].first;
        const int answer = inPlace.modifyTermState(terId, changes[k].second);
        RRazUvodaItemState copy = copied.selectByTerminalId(terId);
        const int expected = changes[k].second(copy) ? copied.changeTermState(terId, copy) : 0;
        EXPECT_EQ(answer, expected) << "change " << k;
        EXPECT_EQ(tableContents(inPlace), tableContents(copied)) << "after change " << k;
    }
}

// A change that, against its contract, changes another terminal through the
// table: each terminal still takes its own change.
TEST(TerminalTable, ChangeUnderTheLockThatChangesAnotherTerminal)
{
    RTerminalTable t;
    t.addItem(RIdCounter::onlineItems().next(), term(1, 11, true));
    t.addItem(RIdCounter::onlineItems().next(), term(2, 12, true));
    EXPECT_EQ(t.modifyTermState(1,
                                [&t](RRazUvodaItemState &s) {
                                    t.modifyTermState(2, [](RRazUvodaItemState &other) {
                                        other.setBandWidth(2);
                                        return true;
                                    });
                                    s.setBandWidth(1);
                                    return true;
                                }),
              0);
    EXPECT_EQ(t.selectByTerminalId(1).bandwidth(), 1);
    EXPECT_EQ(t.selectByTerminalId(1).suid(), 11);
    EXPECT_EQ(t.selectByTerminalId(2).bandwidth(), 2);
    EXPECT_EQ(t.selectByTerminalId(2).suid(), 12);
}

// Hands raised and lowered through modifyTermState among four online
// terminals, then each way a terminal leaves: after each row the speech list
// and its not-shown part hold exactly the terminals with the hand up, in
// item-id order, and the shown part what it was given.
TEST(TerminalTable, HandChangesKeepTheSpeechListsInStep)
{
    using Step = std::function<void(RTerminalTable &)>;
    const auto hand = [](uint32_t terId, bool up) {
        return [terId, up](RTerminalTable &t) {
            t.modifyTermState(terId, [up](RRazUvodaItemState &s) {
                s.setHandup(up);
                return true;
            });
        };
    };
    struct Row
    {
        const char *name;
        std::vector<Step> steps;
        std::vector<uint32_t> speech; // terminal ids, in list order
        std::vector<uint32_t> speechShow;
        // The not-shown part, where it is not the whole list: the terminals
        // whose hand is up.
        std::vector<uint32_t> notShown = speech;
    };
    const std::vector<Row> rows = {
        {"raised out of order", {hand(3, true), hand(1, true), hand(4, true)}, {1, 3, 4}, {}},
        {"raised twice", {hand(2, true), hand(2, true)}, {2}, {}},
        {"lowered when not raised", {hand(2, true), hand(3, false)}, {2}, {}},
        {"lowered", {hand(2, true), hand(3, true), hand(2, false)}, {3}, {}},
        {"leaves by terminal id with the hand up",
         {hand(2, true), hand(3, true), [](RTerminalTable &t) { t.removeTerm(2); }},
         {3},
         {}},
        {"leaves by user id with the hand up",
         {hand(2, true), hand(4, true), [](RTerminalTable &t) { t.removeItemBySuid(104); }},
         {2},
         {}},
        {"leaves by item id with the hand up",
         {hand(1, true), hand(3, true),
          [](RTerminalTable &t) { t.removeItem(t.selectItemByTermId(1).id()); }},
         {3},
         {}},
        {"shown, then leaves the shown part by user id",
         {hand(2, true), hand(3, true),
          [](RTerminalTable &t) {
              t.updateSpeechShowTerm(t.selectItemByTermId(3));
              t.updateSpeechShowTerm(t.selectItemByTermId(2));
              t.removeSpeechShowTerm(t.selectByTerminalId(3));
          }},
         {2, 3},
         {2}},
        {"a speech entry given another user id is found by it",
         {hand(2, true),
          [](RTerminalTable &t) {
              RRazUvodaItem item = t.selectItemByTermId(2);
              RRazUvodaItemState s = item.state();
              s.setSuid(777);
              item.setItemState(s);
              t.updateSpeechTerm(item);
              EXPECT_EQ(t.removeSpeechTerm(term(0, 102, true)), -1);
              EXPECT_EQ(t.removeSpeechTerm(term(0, 777, true)), 0);
          }},
         {},
         {},
         {2}},
    };
    const auto terIds = [](const RTerminalTable::StateList &list) {
        std::vector<uint32_t> ids;
        for (const auto &s : list)
            ids.push_back(s.terId());
        return ids;
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RTerminalTable t;
        for (uint32_t k = 1; k <= 4; ++k)
            t.addItem(RIdCounter::onlineItems().next(), term(k, static_cast<int>(100 + k), true));
        for (const auto &step : row.steps)
            step(t);
        EXPECT_EQ(terIds(t.selectSpeechTermList()), row.speech);
        EXPECT_EQ(terIds(t.selectSpeechNotShowTermList()), row.notShown);
        EXPECT_EQ(terIds(t.selectSpeechShowTermList()), row.speechShow);
        for (uint32_t k = 1; k <= 4; ++k) {
            const RRazUvodaItemState s = t.selectByTerminalId(k);
            if (s.terId() == 0)
                continue;
            const bool up = std::count(row.notShown.begin(), row.notShown.end(), k) != 0;
            EXPECT_EQ(s.isHandup(), up) << k;
        }
    }
}

// The state a change is made on is the stored one as its copy would be, its
// sources' flags included, whatever terminal was changed before it.
TEST(TerminalTable, AChangeSeesItsOwnTerminalsSourcesOnly)
{
    RTerminalTable t;
    for (uint32_t k = 1; k <= 2; ++k) {
        RRazUvodaItemState s = term(k, static_cast<int>(100 + k), true);
        slothjson::RDevice_t cam;
        cam.type = 1;
        cam.options.id = static_cast<int>(k);
        cam.options.pri = 0;
        cam.has_options = k == 1;
        cam.skip_subtype = k == 1;
        s.setVideos({cam});
        t.addItem(RIdCounter::onlineItems().next(), s);
    }
    for (uint32_t k : {1u, 2u, 1u}) {
        SCOPED_TRACE(k);
        t.modifyTermState(k, [k](RRazUvodaItemState &s) {
            EXPECT_EQ(s.videos().size(), 1u);
            if (s.videos().empty())
                return false;
            EXPECT_EQ(s.videos()[0].options.id, static_cast<int>(k));
            EXPECT_EQ(s.videos()[0].has_options, k == 1);
            EXPECT_EQ(s.videos()[0].skip_subtype, k == 1);
            s.setHandup(!s.isHandup());
            return true;
        });
    }
}

// A terminal stored after another left (the table reuses the departed
// one's storage) is stored exactly as a new table stores it: its own
// sources with their own flags, none of the departed one's, and normalised
// as its copy would be (a primary camera, the list in priority order), as
// the stored state read in place shows.
TEST(TerminalTable, ATerminalStoredWhereAnotherLeftIsStoredAsInANewTable)
{
    using Zq::RRtcTest::membersOf;
    using Zq::RRtcTest::video;
    const auto flagged = [](slothjson::RDevice_t d) {
        d.has_options = true;
        d.skip_subtype = true;
        d.has_type = true;
        return d;
    };
    // Sources: none, a flagged camera, a plain one, two cameras with the
    // first flagged.
    const std::vector<RRazUvodaItemState::Devices> sources = {
        {},
        {flagged(video(1, 0, Open, "first"))},
        {video(2, 0, Closed)},
        {flagged(video(3, 0, Open, "a")), video(4, 1, Closed, "b")},
    };
    // As given, or with the priorities changed one camera at a time so that
    // no camera is primary and the list is out of order (stored raw, a copy
    // sorts it and gives it a primary).
    const auto stateOf = [](uint32_t terId, const RRazUvodaItemState::Devices &videos, bool raw,
                            int special) {
        RRazUvodaItemState s = term(terId, static_cast<int>(100 + terId), true, special);
        s.setNickName(raw ? "raw" : "as given");
        s.setVideos(videos);
        if (raw && !videos.empty()) {
            s.setVideoPrimry(videos.front().options.id, 5);
            s.setVideoState(Closed);
        }
        return s;
    };
    const auto stored = [](const RTerminalTable &t, uint32_t terId) {
        std::vector<std::string> out;
        t.visitByTerminalId(terId, [&](const RRazUvodaItemState &s) { out = membersOf(s); });
        return out;
    };
    // In the online list and in the special one.
    for (int special : {0, 1}) {
        for (const auto &left : sources) {
            for (const auto &arriving : sources) {
                for (bool raw : {false, true}) {
                    SCOPED_TRACE(std::to_string(special) + " " + std::to_string(left.size()) + " " +
                                 std::to_string(arriving.size()) + " " + std::to_string(raw));
                    const RRazUvodaItemState s = stateOf(2, arriving, raw, special);
                    RTerminalTable fresh;
                    fresh.addItem(RIdCounter::onlineItems().next(), s);
                    RTerminalTable reused;
                    const uint32_t gone = RIdCounter::onlineItems().next();
                    reused.addItem(gone, stateOf(1, left, false, special));
                    ASSERT_EQ(reused.removeItem(gone), 0);
                    reused.addItem(RIdCounter::onlineItems().next(), s);
                    const auto want = stored(fresh, 2);
                    EXPECT_EQ(stored(reused, 2), want);
                    // The copy's form, whatever the state given.
                    EXPECT_EQ(want, membersOf(RRazUvodaItemState(s)));
                }
            }
        }
    }
}

// The same by user id, which also finds offline and waiting terminals: each
// change writes what the change made on a copied state and written back by
// user id writes.
TEST(TerminalTable, ChangeByUserIdUnderTheLockWritesWhatAChangedCopyWrites)
{
    RTerminalTable inPlace;
    RTerminalTable copied;
    for (RTerminalTable *t : {&inPlace, &copied}) {
        RRazUvodaItemState a = term(1, 11, true, 0, 0, true);
        a.setNickName("a name much longer than the room a short text has");
        a.setVideos({Zq::RRtcTest::video(1, 0, Open, "cam")});
        t->addItem(RIdCounter::onlineItems().next(), a);
        t->addItem(RIdCounter::offlineItems().next(), term(2, 12, false));
        t->addItem(RIdCounter::onlineItems().next(), term(3, 13, true, 0, 1));
        t->addItem(RIdCounter::onlineItems().next(), term(4, 14, true, 1));
        t->addItem(RIdCounter::onlineItems().next(), term(5, 15, true, 2));
        // Stored exactly: no primary camera (priorities change one camera at
        // a time), which a copy gives the first.
        RRazUvodaItemState raw = a;
        raw.setVideoPrimry(1, 1);
        t->changeTermState(1, raw);
    }
    // Where each terminal sits and from which range its item id comes (the
    // two tables draw their ids from one counter).
    const auto places = [](const RTerminalTable &t) {
        std::vector<std::string> out;
        for (int suid = 11; suid <= 15; ++suid) {
            for (const auto &at : where(t, suid))
                out.push_back(std::to_string(suid) + " " + at.first +
                              (isOnlineId(at.second) ? " online id" : " offline id"));
            out.push_back(std::to_string(t.getItemId(suid)));
        }
        return out;
    };
    using Change = std::function<bool(RRazUvodaItemState &)>;
    const std::vector<std::pair<int, Change>> changes = {
        // The change sees the state as its copy would be: with a primary.
        {11,
         [](RRazUvodaItemState &s) {
             EXPECT_EQ(s.videos().empty() ? -1 : s.videos().front().options.pri, 0);
             return s.setAudioState(Mute), true;
         }},
        // A both-online change to or from a special type other than 0 and 1
        // writes nothing.
        {15, [](RRazUvodaItemState &s) { return s.setSpecialType(0), true; }},
        {11, [](RRazUvodaItemState &s) { return s.setHandup(false), true; }},
        {11, [](RRazUvodaItemState &s) { return s.setHandup(true), true; }},
        {12, [](RRazUvodaItemState &s) { return s.setHandup(true), true; }},
        {12, [](RRazUvodaItemState &s) { return s.setOnline(true), true; }},
        {13, [](RRazUvodaItemState &s) { return s.setGroupType(0), true; }},
        {14, [](RRazUvodaItemState &s) { return s.setSpecialType(0), true; }},
        {11, [](RRazUvodaItemState &s) { return s.setOnline(false), true; }},
        {11, [](RRazUvodaItemState &s) { return s.setHandup(false), true; }},
        {12, [](RRazUvodaItemState &s) { return s.setGroupType(1), true; }},
        {13, [](RRazUvodaItemState &s) { return s.setBandWidth(-1), false; }},
        {99, [](RRazUvodaItemState &s) { return s.setBandWidth(-1), true; }},
    };
    // Which terminals' item ids a change renewed, in each table.
    const auto renewed = [](const std::vector<std::string> &before,
                            const std::vector<std::string> &after) {
        std::vector<bool> out;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            out.push_back(before[i] != after[i]);
        return out;
    };
    for (size_t k = 0; k < changes.size(); ++k) {
        const int suid = changes[k].first;
        const std::vector<std::string> inPlaceBefore = places(inPlace);
        const std::vector<std::string> copiedBefore = places(copied);
        const int answer = inPlace.modifyTermStateBySuid(suid, changes[k].second);
        const RRazUvodaItem item = copied.selectItemBySuid(suid);
        RRazUvodaItemState copy = item.state();
        const int expected = !item.isValid()           ? -1
                             : changes[k].second(copy) ? copied.updateTermState(item, copy)
                                                       : 0;
        EXPECT_EQ(answer, expected) << "change " << k;
        EXPECT_EQ(tableContents(inPlace), tableContents(copied)) << "after change " << k;
        EXPECT_EQ(renewed(inPlaceBefore, places(inPlace)), renewed(copiedBefore, places(copied)))
            << "after change " << k;
    }
}

namespace {

// The trace log's lines of the terminal table from the first `from` on,
// each from the table's name to its end (the head's time and thread cut).
std::vector<std::string> tableLines(size_t from)
{
    EXPECT_TRUE(Zq::RLog::flush());
    std::vector<std::string> out;
    std::ifstream in(Zq::RLog::currentLogFile());
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("RTerminalTable::");
        if (at != std::string::npos)
            out.push_back(line.substr(at));
    }
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
    return out;
}

// A trace log of the test's own when the program runs none, at the level
// given, both undone at the end.
struct OwnTraceLog
{
    explicit OwnTraceLog(int level)
        : dir(std::filesystem::temp_directory_path() /
              ("table-trace-" + std::to_string(::getpid())))
        , own(!Zq::RLog::traceLogger())
        , before(Zq::RLog::traceLevel())
    {
        if (own) {
            EXPECT_TRUE(Zq::RLog::init(dir.string()));
            EXPECT_FALSE(Zq::RLog::CreateTraceCache(0, 1, "").empty());
        }
        Zq::RLog::setTraceLevel(level);
    }
    ~OwnTraceLog()
    {
        Zq::RLog::setTraceLevel(before);
        if (own) {
            Zq::RLog::quit();
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }
    std::filesystem::path dir;
    bool own;
    int before;
};

} // namespace

// The hand-only change against the general change setting the hand, on two
// tables holding the same terminals under the same item ids: after every
// step both answer the same, hold the same states in the same lists (the
// speech lists' order and the shown part included), keep their terminals
// under ids of the same range and have written the same lines, at the
// debug, information and warning levels.
TEST(TerminalTable, AHandChangeIsTheGeneralChangeOfTheHand)
{
    // Terminals 1 to 9: online (stored without a primary camera and with an
    // overall video state its camera does not say), online, online special,
    // waiting, offline, online of special type 2, listed online with an
    // offline state, listed online with the waiting group, online under an
    // offline id.
    struct Start
    {
        uint32_t terId;
        bool online;
        int special;
        int group;
        bool offlineId;
        bool autoCreate; // stored as it is, wherever its state says
    };
    const std::vector<Start> starts = {
        {1, true, 0, 0, false, false}, {2, true, 0, 0, false, false}, {3, true, 1, 0, false, false},
        {4, true, 0, 1, false, false}, {5, false, 0, 0, true, false}, {6, true, 2, 0, false, false},
        {7, false, 0, 0, false, true}, {8, true, 0, 1, false, true},  {9, true, 0, 0, true, false},
    };
    std::vector<uint32_t> ids;
    for (const Start &s : starts)
        ids.push_back(s.offlineId ? RIdCounter::offlineItems().next()
                                  : RIdCounter::onlineItems().next());
    const auto fill = [&](RTerminalTable &t) {
        for (size_t k = 0; k < starts.size(); ++k) {
            const Start &s = starts[k];
            RRazUvodaItemState state =
                term(s.terId, static_cast<int>(100 + s.terId), s.online, s.special, s.group);
            state.setNickName("terminal " + std::to_string(s.terId));
            state.setVideos({Zq::RRtcTest::video(static_cast<int>(s.terId), 0, Open, "cam")});
            if (s.autoCreate)
                t.updateItemAutoCreate(ids[k], state);
            else
                t.addItem(ids[k], state);
        }
        RRazUvodaItemState raw = t.selectByTerminalId(1);
        raw.setVideoPrimry(1, 1);
        raw.setVideoState(Closed);
        t.changeTermState(1, raw);
    };

    // A step: the hand of a terminal, or anything else done to both tables.
    struct Step
    {
        uint32_t terId = 0;
        bool up = false;
        std::function<void(RTerminalTable &)> both;
    };
    const auto hand = [](uint32_t terId, bool up) { return Step{terId, up, {}}; };
    const auto both = [](std::function<void(RTerminalTable &)> f) { return Step{0, false, f}; };
    const auto setOnline = [](uint32_t terId, int suid, bool online) {
        return [=](RTerminalTable &t) {
            const auto change = [online](RRazUvodaItemState &s) {
                s.setOnline(online);
                return true;
            };
            if (online)
                t.modifyTermStateBySuid(suid, change);
            else
                t.modifyTermState(terId, change);
        };
    };
    struct Row
    {
        const char *name;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows = {
        {"raised twice, then lowered twice",
         {hand(2, true), hand(2, true), hand(2, false), hand(2, false)}},
        {"lowered when not raised", {hand(2, false), hand(3, false)}},
        {"raised out of order, one lowered and raised again",
         {hand(3, true), hand(1, true), hand(2, true), hand(1, false), hand(1, true)}},
        {"a stored state normalised by its hand", {hand(1, true), hand(1, false)}},
        {"special terminal", {hand(3, true), hand(3, true), hand(3, false)}},
        {"waiting and offline terminals are not found",
         {hand(4, true), hand(5, true), hand(5, false), hand(99, true), hand(0, true)}},
        {"special type 2 keeps its state, the speech lists take it",
         {hand(6, true), hand(6, false)}},
        {"listed online with an offline state", {hand(7, true)}},
        {"listed online with the waiting group", {hand(8, true)}},
        {"online under an offline id", {hand(9, true), hand(9, false)}},
        {"its item id also in the offline list and the waiting list",
         {both([&](RTerminalTable &t) {
              t.addItem(ids[1], term(2, 102, false));
              t.addItem(ids[2], term(3, 103, true, 0, 1));
          }),
          hand(2, true), hand(3, true), hand(2, false)}},
        {"leaves with the hand up by terminal id, then raises it",
         {hand(2, true), hand(3, true), both([](RTerminalTable &t) { t.removeTerm(2); }),
          hand(2, true), hand(3, false)}},
        {"leaves with the hand up by user id",
         {hand(2, true), hand(1, true), both([](RTerminalTable &t) { t.removeItemBySuid(102); }),
          hand(1, false)}},
        {"leaves with the hand up by item id",
         {hand(1, true), both([&](RTerminalTable &t) { t.removeItem(ids[0]); }), hand(1, false)}},
        {"shown, its entry shared by the shown part after a new id",
         {hand(2, true),
          both([](RTerminalTable &t) { t.updateSpeechShowTerm(t.selectItemByTermId(2)); }),
          both(setOnline(2, 102, false)), both(setOnline(2, 102, true)), hand(2, true),
          hand(2, false), hand(2, true)}},
        {"a speech entry of the terminal under a lower item id",
         {hand(2, true), both([](RTerminalTable &t) {
              RRazUvodaItemState s = t.selectByTerminalId(2);
              t.updateSpeechTerm(RRazUvodaItem(RIdCounter::kOnlineFirst, s));
          }),
          hand(2, false), hand(2, true), hand(2, false)}},
        {"the shown part given the terminal, then lowered",
         {hand(1, true),
          both([](RTerminalTable &t) { t.updateSpeechShowTerm(t.selectItemByTermId(1)); }),
          hand(1, true), hand(1, false)}},
    };
    // An item id both tables gave, or the range of one each drew itself.
    const auto idText = [&ids](uint32_t id) {
        const bool given = std::find(ids.begin(), ids.end(), id) != ids.end();
        return given || id == RIdCounter::kOnlineFirst ? std::to_string(id)
               : isOnlineId(id)                        ? std::string("a new online id")
                                                       : std::string("a new offline id");
    };
    const auto contents = [&idText](const RTerminalTable &t) {
        std::vector<std::string> out = tableContents(t);
        for (const auto &i : t.selectSpeechvideoTermList())
            out.push_back("speech item " + idText(i.id()));
        for (const auto &s : t.selectSpeechShowTermList()) {
            out.push_back("shown");
            for (auto &m : Zq::RRtcTest::membersOf(s))
                out.push_back(std::move(m));
        }
        for (int suid = 101; suid <= 109; ++suid) {
            for (const auto &at : where(t, suid))
                out.push_back(std::to_string(suid) + " " + at.first +
                              (isOnlineId(at.second) ? " online id" : " offline id"));
        }
        return out;
    };
    for (const int level : {1, 2, 3}) {
        const OwnTraceLog log(level);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", level " + std::to_string(level));
            RTerminalTable shortcut;
            RTerminalTable general;
            fill(shortcut);
            fill(general);
            for (size_t k = 0; k < row.steps.size(); ++k) {
                const Step &step = row.steps[k];
                if (step.both) {
                    step.both(shortcut);
                    step.both(general);
                    continue;
                }
                const size_t from = tableLines(0).size();
                const int answer = shortcut.setTermHandup(step.terId, step.up);
                const size_t middle = tableLines(0).size();
                const int expected =
                    general.modifyTermState(step.terId, [up = step.up](RRazUvodaItemState &s) {
                        s.setHandup(up);
                        return true;
                    });
                std::vector<std::string> lines = tableLines(from);
                std::vector<std::string> generalLines(
                    lines.begin() + static_cast<std::ptrdiff_t>(middle - from), lines.end());
                lines.resize(middle - from);
                // The item ids the lines name, in the terms of both tables.
                const std::regex idPattern("::id:([0-9]+)");
                for (auto *text : {&lines, &generalLines}) {
                    for (std::string &line : *text) {
                        std::smatch m;
                        if (!std::regex_search(line, m, idPattern))
                            continue;
                        const auto at = static_cast<size_t>(m.position(1));
                        const auto length = static_cast<size_t>(m.length(1));
                        const std::string id = idText(static_cast<uint32_t>(std::stoul(m.str(1))));
                        line.replace(at, length, id);
                    }
                }
                EXPECT_EQ(answer, expected) << "step " << k;
                EXPECT_EQ(lines, generalLines) << "step " << k;
                const std::vector<std::string> got = contents(shortcut);
                const std::vector<std::string> want = contents(general);
                const auto differs =
                    std::mismatch(got.begin(), got.end(), want.begin(), want.end());
                EXPECT_TRUE(got == want)
                    << "after step " << k << ": entry " << std::distance(got.begin(), differs.first)
                    << " is \"" << (differs.first == got.end() ? "(none)" : *differs.first)
                    << "\", not \"" << (differs.second == want.end() ? "(none)" : *differs.second)
                    << "\"";
            }
        }
    }
}

TEST(TerminalTable, AChangeByUserIdIsTheGeneralWriteOfTheChangedCopy)
{
    // Terminals 1 to 8 (user ids 101 to 108): online (stored without a
    // primary camera), online with the hand up, online special, waiting,
    // offline, online of special type 2, online under an offline id, online
    // and listed online with the waiting group.
    struct Start
    {
        uint32_t terId;
        bool online;
        int special;
        int group;
        bool handup;
        bool offlineId;
    };
    const std::vector<Start> starts = {
        {1, true, 0, 0, false, false}, {2, true, 0, 0, true, false},  {3, true, 1, 0, false, false},
        {4, true, 0, 1, false, false}, {5, false, 0, 0, false, true}, {6, true, 2, 0, false, false},
        {7, true, 0, 0, false, true},  {8, true, 0, 0, false, false},
    };
    std::vector<uint32_t> ids;
    for (const Start &s : starts)
        ids.push_back(s.offlineId ? RIdCounter::offlineItems().next()
                                  : RIdCounter::onlineItems().next());
    const auto fill = [&](RTerminalTable &t) {
        for (size_t k = 0; k < starts.size(); ++k) {
            const Start &s = starts[k];
            RRazUvodaItemState state = term(s.terId, static_cast<int>(100 + s.terId), s.online,
                                            s.special, s.group, s.handup);
            state.setNickName("terminal " + std::to_string(s.terId));
            state.setVideos({Zq::RRtcTest::video(static_cast<int>(s.terId), 0, Open, "cam")});
            t.addItem(ids[k], state);
        }
        t.updateItemAutoCreate(ids[7], term(8, 108, true, 0, 1));
        RRazUvodaItemState raw = t.selectByTerminalId(1);
        raw.setVideoPrimry(1, 1);
        raw.setVideoState(Closed);
        t.changeTermState(1, raw);
    };

    // A change is given the way its table makes a change by user id, for
    // the changes it makes inside its own.
    using ByUser = std::function<int(int, const RTerminalTable::StateChange &)>;
    using Change = std::function<bool(RRazUvodaItemState &, const ByUser &)>;
    struct Step
    {
        int suid = 0;
        Change change;
        std::function<void(RTerminalTable &)> both;
        // Only the microphone turned over: the third table takes it through
        // its own entry point (setTermAudioStateBySuid).
        bool mic = false;
    };
    const auto step = [](int suid, Change c) { return Step{suid, std::move(c), {}}; };
    const auto both = [](std::function<void(RTerminalTable &)> f) { return Step{0, {}, f}; };
    const auto set = [](std::function<void(RRazUvodaItemState &)> f) {
        return [f](RRazUvodaItemState &s, const ByUser &) { return f(s), true; };
    };
    const auto mute =
        set([](RRazUvodaItemState &s) { s.setAudioState(s.isMute() ? UnMute : Mute); });
    const auto mic = [&](int suid) { return Step{suid, mute, {}, true}; };
    const auto hand = [&set](bool up) {
        return set([up](RRazUvodaItemState &s) { s.setHandup(up); });
    };
    struct Row
    {
        const char *name;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows = {
        {"a microphone, twice, of a terminal stored without a primary", {mic(101), mic(101)}},
        {"a name and a camera", {step(101, set([](RRazUvodaItemState &s) {
                                          s.setNickName(
                                              "a name much longer than a short text's room");
                                          s.setVideos({Zq::RRtcTest::video(1, 0, Closed, "cam"),
                                                       Zq::RRtcTest::video(2, 1, Open, "other")});
                                      }))}},
        {"hands raised and lowered by user id",
         {step(101, hand(true)), mic(101), step(101, hand(false)), step(102, hand(false)),
          step(102, hand(true))}},
        {"a raised hand's shared entries, then the shown part's",
         {mic(102),
          both([](RTerminalTable &t) { t.updateSpeechShowTerm(t.selectItemByTermId(2)); }),
          mic(102), step(102, hand(false))}},
        {"a speech entry of a lowered hand",
         {both([&ids](RTerminalTable &t) {
              t.updateSpeechTerm(RRazUvodaItem(ids[0], t.selectByTerminalId(1)));
          }),
          mic(101)}},
        {"special terminals", {mic(103), step(103, hand(true)), mic(106)}},
        {"waiting and offline terminals", {mic(104), mic(105), mic(108)}},
        {"online under an offline id", {mic(107)}},
        {"its item id also in the offline list and the waiting list",
         {both([&](RTerminalTable &t) {
              t.addItem(ids[0], term(1, 101, false));
              t.addItem(ids[0], term(1, 101, true, 0, 1));
          }),
          mic(101)}},
        {"deciding fields changed",
         {step(101, set([](RRazUvodaItemState &s) { s.setOnline(false); })),
          step(101, set([](RRazUvodaItemState &s) { s.setOnline(true); })),
          step(102, set([](RRazUvodaItemState &s) { s.setSpecialType(1); })),
          step(103, set([](RRazUvodaItemState &s) { s.setSpecialType(0); })),
          step(101, set([](RRazUvodaItemState &s) { s.setGroupType(1); })),
          step(104, set([](RRazUvodaItemState &s) { s.setGroupType(0); })),
          step(105, set([](RRazUvodaItemState &s) { s.setSuid(555); })),
          step(102, set([](RRazUvodaItemState &s) { s.setTerId(20); }))}},
        {"a change that writes nothing, and an unknown user",
         {step(101,
               [](RRazUvodaItemState &s, const ByUser &) { return s.setAudioState(Mute), false; }),
          mic(999)}},
        {"changes made inside another's",
         {step(101,
               [&mute](RRazUvodaItemState &s, const ByUser &byUser) {
                   byUser(102, [&](RRazUvodaItemState &o) { return mute(o, byUser); });
                   byUser(101, [](RRazUvodaItemState &o) { return o.setNickName("inner"), true; });
                   return s.setAudioState(Mute), true;
               }),
          step(102,
               [](RRazUvodaItemState &s, const ByUser &byUser) {
                   byUser(102, [](RRazUvodaItemState &o) { return o.setHandup(false), true; });
                   return s.setBandWidth(7), true;
               })}},
    };
    const auto idText = [&ids](uint32_t id) {
        const bool given = std::find(ids.begin(), ids.end(), id) != ids.end();
        return given            ? std::to_string(id)
               : isOnlineId(id) ? std::string("a new online id")
                                : std::string("a new offline id");
    };
    const auto contents = [&idText](const RTerminalTable &t) {
        std::vector<std::string> out = tableContents(t);
        for (const auto &i : t.selectSpeechvideoTermList())
            out.push_back("speech item " + idText(i.id()));
        for (const auto &i : t.selectWaitvideoTermList())
            out.push_back("waiting item " + idText(i.id()));
        for (const auto &s : t.selectSpeechShowTermList()) {
            out.push_back("shown");
            for (auto &m : Zq::RRtcTest::membersOf(s))
                out.push_back(std::move(m));
        }
        for (int suid = 101; suid <= 108; ++suid) {
            for (const auto &at : where(t, suid))
                out.push_back(std::to_string(suid) + " " + at.first + " " + idText(at.second));
        }
        return out;
    };
    const auto linesFrom = [&idText](size_t from, size_t to) {
        std::vector<std::string> lines = tableLines(from);
        lines.resize(to - from);
        const std::regex idPattern("::id:([0-9]+)");
        for (std::string &line : lines) {
            std::smatch m;
            if (std::regex_search(line, m, idPattern))
                line.replace(static_cast<size_t>(m.position(1)), static_cast<size_t>(m.length(1)),
                             idText(static_cast<uint32_t>(std::stoul(m.str(1)))));
        }
        return lines;
    };
    for (const int level : {1, 2, 3}) {
        const OwnTraceLog log(level);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", level " + std::to_string(level));
            RTerminalTable shortcut;
            RTerminalTable general;
            RTerminalTable audio;
            fill(shortcut);
            fill(general);
            fill(audio);
            // The general write of a changed copy, for the outer change and
            // for those made inside it.
            const ByUser copied = [&general](int suid, const RTerminalTable::StateChange &c) {
                const RRazUvodaItem item = general.selectItemBySuid(suid);
                RRazUvodaItemState copy = item.state();
                return !item.isValid() ? -1 : c(copy) ? general.updateTermState(item, copy) : 0;
            };
            const ByUser inTable = [&shortcut](int suid, const RTerminalTable::StateChange &c) {
                return shortcut.modifyTermStateBySuid(suid, c);
            };
            const ByUser inAudio = [&audio](int suid, const RTerminalTable::StateChange &c) {
                return audio.modifyTermStateBySuid(suid, c);
            };
            for (size_t k = 0; k < row.steps.size(); ++k) {
                const Step &s = row.steps[k];
                if (s.both) {
                    s.both(shortcut);
                    s.both(general);
                    s.both(audio);
                    continue;
                }
                const bool wasMute = general.selectItemBySuid(s.suid).state().isMute();
                const size_t from = tableLines(0).size();
                const std::uint64_t revision = shortcut.revision();
                const int answer =
                    inTable(s.suid, [&](RRazUvodaItemState &st) { return s.change(st, inTable); });
                const size_t middle = tableLines(0).size();
                const std::uint64_t generalRevision = general.revision();
                const int expected =
                    copied(s.suid, [&](RRazUvodaItemState &st) { return s.change(st, copied); });
                const size_t end = tableLines(0).size();
                EXPECT_EQ(answer, expected) << "step " << k;
                EXPECT_EQ(linesFrom(from, middle), linesFrom(middle, end)) << "step " << k;
                EXPECT_EQ(contents(shortcut), contents(general)) << "after step " << k;
                // One change counted for each write the general one counts.
                if (general.revision() != generalRevision) {
                    EXPECT_EQ(shortcut.revision() - revision, general.revision() - generalRevision)
                        << "step " << k;
                }

                const std::uint64_t audioRevision = audio.revision();
                const int audioAnswer =
                    s.mic ? audio.setTermAudioStateBySuid(s.suid, wasMute ? UnMute : Mute)
                          : inAudio(s.suid,
                                    [&](RRazUvodaItemState &st) { return s.change(st, inAudio); });
                const size_t audioEnd = tableLines(0).size();
                EXPECT_EQ(audioAnswer, expected) << "step " << k << ", the microphone's own";
                EXPECT_EQ(linesFrom(end, audioEnd), linesFrom(middle, end))
                    << "step " << k << ", the microphone's own";
                EXPECT_EQ(contents(audio), contents(general))
                    << "after step " << k << ", the microphone's own";
                if (general.revision() != generalRevision) {
                    EXPECT_EQ(audio.revision() - audioRevision,
                              general.revision() - generalRevision)
                        << "step " << k << ", the microphone's own";
                }
            }
        }
    }
}

// A change by terminal id against the general write of the same new state
// (by the item the terminal is found as), on two tables holding the same
// terminals under the same item ids: after every step both answer the same,
// hold the same states in the same lists under ids of the same range, count
// a change each and have written the same lines (the change's own debug
// line aside), at the debug, information and warning levels.
TEST(TerminalTable, AChangeByTerminalIdIsTheGeneralWriteOfTheNewState)
{
    // Terminals 1 to 6 (user ids 101 to 106): online, online with the hand
    // up, online special, online of special type 2, online under an offline
    // id, and online with its item id also in the offline list and the
    // waiting list; terminal 7 (user id 107) is held in the online list with
    // its online flag down (as a creating write of an offline state with a
    // terminal id stores it).
    struct Start
    {
        uint32_t terId;
        int special;
        bool handup;
        bool offlineId;
    };
    const std::vector<Start> starts = {{1, 0, false, false}, {2, 0, true, false},
                                       {3, 1, false, false}, {4, 2, false, false},
                                       {5, 0, false, true},  {6, 0, false, false}};
    std::vector<uint32_t> ids;
    for (const Start &s : starts)
        ids.push_back(s.offlineId ? RIdCounter::offlineItems().next()
                                  : RIdCounter::onlineItems().next());
    ids.push_back(RIdCounter::onlineItems().next());
    const auto fill = [&](RTerminalTable &t) {
        for (size_t k = 0; k < starts.size(); ++k) {
            const Start &s = starts[k];
            RRazUvodaItemState state =
                term(s.terId, static_cast<int>(100 + s.terId), true, s.special, 0, s.handup);
            state.setNickName("terminal " + std::to_string(s.terId));
            state.setVideos({Zq::RRtcTest::video(static_cast<int>(s.terId), 0, Open, "cam")});
            t.addItem(ids[k], state);
        }
        t.addItem(ids[5], term(6, 106, false));
        t.addItem(ids[5], term(6, 106, true, 0, 1));
        t.updateItemAutoCreate(ids[6], term(7, 107, false));
    };
    using Edit = std::function<void(RRazUvodaItemState &)>;
    struct Step
    {
        uint32_t terId;
        Edit edit;
    };
    const auto hand = [](bool up) { return [up](RRazUvodaItemState &s) { s.setHandup(up); }; };
    const Edit mute = [](RRazUvodaItemState &s) { s.setAudioState(s.isMute() ? UnMute : Mute); };
    struct Row
    {
        const char *name;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows = {
        {"hands raised and lowered",
         {{1, hand(true)}, {1, hand(true)}, {1, hand(false)}, {2, hand(false)}, {2, hand(true)}}},
        {"a microphone with the hand down and up", {{1, mute}, {2, mute}, {2, mute}}},
        {"a name and the cameras",
         {{1,
           [](RRazUvodaItemState &s) {
               s.setNickName("a name much longer than a short text's room");
               s.setVideos({Zq::RRtcTest::video(1, 0, Closed, "cam"),
                            Zq::RRtcTest::video(2, 1, Open, "other")});
           }},
          {2, [](RRazUvodaItemState &s) { s.setVideos({}); }}}},
        {"a special terminal", {{3, hand(true)}, {3, mute}, {3, hand(false)}}},
        {"special type 2", {{4, hand(true)}, {4, mute}}},
        {"online under an offline id", {{5, hand(true)}, {5, mute}}},
        {"its item id also in the offline list and the waiting list", {{6, mute}, {6, hand(true)}}},
        {"a new terminal id in the state",
         {{2, [](RRazUvodaItemState &s) { s.setTerId(20); }}, {20, hand(false)}}},
        {"deciding fields changed",
         {{1, [](RRazUvodaItemState &s) { s.setSuid(555); }},
          {2, [](RRazUvodaItemState &s) { s.setSpecialType(1); }},
          {3, [](RRazUvodaItemState &s) { s.setSpecialType(0); }},
          {1, [](RRazUvodaItemState &s) { s.setOnline(false); }},
          {5, [](RRazUvodaItemState &s) { s.setGroupType(1); }}}},
        {"the group changed",
         {{1, [](RRazUvodaItemState &s) { s.setGroupType(2); }},
          {1, mute},
          {2, [](RRazUvodaItemState &s) { s.setGroupType(1); }},
          {3, [](RRazUvodaItemState &s) { s.setGroupType(2); }}}},
        {"held in the online list while offline, coming online",
         {{7,
           [](RRazUvodaItemState &s) {
               s.setOnline(true);
               s.setHandup(true);
           }},
          {7, mute}}},
    };
    const auto idText = [&ids](uint32_t id) {
        const bool given = std::find(ids.begin(), ids.end(), id) != ids.end();
        return given            ? std::to_string(id)
               : isOnlineId(id) ? std::string("a new online id")
                                : std::string("a new offline id");
    };
    const auto contents = [&idText](const RTerminalTable &t) {
        std::vector<std::string> out = tableContents(t);
        for (const auto &i : t.selectSpeechvideoTermList())
            out.push_back("speech item " + idText(i.id()));
        for (int suid : {101, 102, 103, 104, 105, 106, 107, 555}) {
            for (const auto &at : where(t, suid))
                out.push_back(std::to_string(suid) + " " + at.first + " " + idText(at.second));
        }
        return out;
    };
    // The lines from `from` to `to`, the item ids they name in the terms of
    // both tables, without the change's own debug line.
    const auto linesOf = [&idText](size_t from, size_t to) {
        std::vector<std::string> all = tableLines(from);
        all.resize(to - from);
        std::vector<std::string> out;
        const std::regex idPattern("::id:([0-9]+)");
        for (std::string &line : all) {
            if (line.rfind("RTerminalTable::changeTermState:", 0) == 0)
                continue;
            std::smatch m;
            if (std::regex_search(line, m, idPattern))
                line.replace(static_cast<size_t>(m.position(1)), static_cast<size_t>(m.length(1)),
                             idText(static_cast<uint32_t>(std::stoul(m.str(1)))));
            out.push_back(line);
        }
        return out;
    };
    for (const int level : {1, 2, 3}) {
        const OwnTraceLog log(level);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", level " + std::to_string(level));
            RTerminalTable shortcut;
            RTerminalTable general;
            fill(shortcut);
            fill(general);
            for (size_t k = 0; k < row.steps.size(); ++k) {
                const Step &step = row.steps[k];
                const RRazUvodaItem item = general.selectItemByTermId(step.terId);
                ASSERT_TRUE(item.isValid()) << "step " << k;
                RRazUvodaItemState state = item.state();
                step.edit(state);
                const std::uint64_t revision = shortcut.revision();
                const std::uint64_t generalRevision = general.revision();
                const size_t from = tableLines(0).size();
                const int answer = shortcut.changeTermState(step.terId, state);
                const size_t middle = tableLines(0).size();
                const int expected = general.updateTermState(item, state);
                const size_t end = tableLines(0).size();
                EXPECT_EQ(answer, expected) << "step " << k;
                EXPECT_EQ(linesOf(from, middle), linesOf(middle, end)) << "step " << k;
                EXPECT_EQ(contents(shortcut), contents(general)) << "after step " << k;
                EXPECT_EQ(shortcut.revision() - revision, general.revision() - generalRevision)
                    << "step " << k;
            }
        }
    }
}

// Changes by terminal id at random on a table that grows past its indexes'
// first sizes, with terminals leaving and coming and the deciding fields
// changed now and then: the table written by terminal id ends, step by step,
// as one given the same states through the general write of the item its
// lookup finds, in every list, lookup and count. Each terminal id is given
// to one terminal only: where two hold one, the two writes differ by design
// (a lowered hand by terminal id takes the speech entries of that id).
TEST(TerminalTable, RandomChangesByTerminalIdOnAGrowingTableAreTheGeneralWrite)
{
    std::mt19937 rng(20270102);
    constexpr uint32_t kTerIds = 400;
    RTerminalTable shortcut;
    RTerminalTable general;
    std::set<uint32_t> given;
    const auto pick = [&rng](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
    const auto add = [&](uint32_t terId) {
        given.insert(terId);
        RRazUvodaItemState s = term(terId, static_cast<int>(1000 + terId), true,
                                    pick(8) == 0 ? 1 : 0, 0, pick(4) == 0);
        s.setNickName("t" + std::to_string(terId));
        s.setVideos({Zq::RRtcTest::video(static_cast<int>(terId), 0, Open, "cam")});
        const uint32_t id = RIdCounter::onlineItems().next();
        shortcut.addItem(id, s);
        general.addItem(id, s);
    };
    for (uint32_t terId = 1; terId <= 40; ++terId)
        add(terId);
    // What a lookup by terminal id and by user id answers, and the counts.
    const auto lookup = [](const RTerminalTable &t, uint32_t terId) {
        std::vector<std::string> out;
        const RRazUvodaItem item = t.selectItemByTermId(terId);
        out.push_back(std::to_string(terId) + (item.isValid() ? " held" : " none"));
        if (item.isValid())
            for (auto &m : Zq::RRtcTest::membersOf(item.state()))
                out.push_back(std::move(m));
        const RRazUvodaItem bySuid = t.selectItemBySuid(static_cast<int>(1000 + terId));
        out.push_back(bySuid.isValid() ? std::to_string(bySuid.state().terId()) : "none");
        const RTerminalTable::OnlineCounts counts = t.onlineCounts();
        out.push_back(std::to_string(counts.sources) + " sources " +
                      std::to_string(counts.terminals) + " terminals");
        out.push_back(std::to_string(t.layoutOnlineTermSrcs_ordered().size()) + " listed");
        return out;
    };
    for (int step = 0; step < 4000; ++step) {
        const uint32_t terId = 1 + pick(kTerIds);
        const RRazUvodaItem item = general.selectItemByTermId(terId);
        const int op = static_cast<int>(pick(20));
        if (!item.isValid()) {
            if (!given.count(terId) && op < 12)
                add(terId);
            continue;
        }
        if (op == 0) {
            // The terminal leaves both tables.
            EXPECT_EQ(shortcut.removeTerm(terId), general.removeTerm(terId)) << "step " << step;
        } else {
            RRazUvodaItemState s = item.state();
            switch (op) {
            case 1: {
                const uint32_t to = 1 + pick(kTerIds);
                if (!given.count(to)) {
                    given.insert(to);
                    s.setTerId(to);
                }
                break;
            }
            case 2:
                s.setSuid(static_cast<int>(1000 + 1 + pick(kTerIds)));
                break;
            case 3:
                s.setSpecialType(static_cast<int>(pick(3)));
                break;
            case 4:
                s.setOnline(pick(2) == 0);
                break;
            case 5:
                s.setGroupType(static_cast<int>(pick(3)));
                break;
            case 6:
            case 7: {
                std::vector<slothjson::RDevice_t> videos;
                for (int v = static_cast<int>(pick(4)); v > 0; --v)
                    videos.push_back(Zq::RRtcTest::video(v, v, pick(2) ? Open : Closed, "v"));
                s.setVideos(videos);
                break;
            }
            case 8:
            case 9:
                s.setAudioState(s.isMute() ? UnMute : Mute);
                break;
            case 10:
                s.setNickName("t" + std::to_string(terId) + "." + std::to_string(step));
                break;
            default:
                s.setHandup(!s.isHandup());
                break;
            }
            const std::uint64_t revision = shortcut.revision();
            const std::uint64_t generalRevision = general.revision();
            const int answer = shortcut.changeTermState(terId, s);
            ASSERT_EQ(answer, general.updateTermState(item, s)) << "step " << step << " op " << op;
            ASSERT_EQ(shortcut.revision() - revision, general.revision() - generalRevision)
                << "step " << step;
            ASSERT_EQ(lookup(shortcut, s.terId()), lookup(general, s.terId()))
                << "after step " << step << " op " << op;
        }
        ASSERT_EQ(lookup(shortcut, terId), lookup(general, terId))
            << "after step " << step << " op " << op;
        if (step % 20 == 0) {
            ASSERT_EQ(tableContents(shortcut), tableContents(general))
                << "after step " << step << " op " << op;
        }
    }
    EXPECT_EQ(tableContents(shortcut), tableContents(general));
    // The table did grow past its first sizes and keep a good part.
    EXPECT_GE(shortcut.onlineVideoIterms_ordered().size(), 100u);
}

// A hand lowered by terminal id takes the terminal's speech entries by its
// terminal id, whichever item id they are held under, whether the change
// keeps the terminal's id and list or moves it.
TEST(TerminalTable, AHandLoweredByTerminalIdLeavesTheSpeechListsByTerminalId)
{
    struct Row
    {
        const char *name;
        int special;
        bool offlineId;
    };
    const Row rows[] = {
        {"online", 0, false}, {"special", 1, false}, {"under an offline id", 0, true}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RTerminalTable t;
        const uint32_t id =
            r.offlineId ? RIdCounter::offlineItems().next() : RIdCounter::onlineItems().next();
        const uint32_t other = RIdCounter::onlineItems().next();
        t.addItem(id, term(10, 100, true, r.special));
        const RRazUvodaItem raised(other, term(10, 100, true, r.special, 0, true));
        t.updateSpeechTerm(raised);
        t.updateSpeechShowTerm(raised);
        t.updateSpeechNotShowTerm(raised);
        RRazUvodaItemState lowered = t.selectByTerminalId(10);
        lowered.setAudioState(UnMute);
        ASSERT_EQ(t.changeTermState(10, lowered), 0);
        EXPECT_TRUE(t.selectSpeechTermList().empty());
        EXPECT_TRUE(t.selectSpeechShowTermList().empty());
        EXPECT_TRUE(t.selectSpeechNotShowTermList().empty());
        EXPECT_EQ(t.selectByTerminalId(10).audioState(), UnMute);
    }
}

// Two terminals holding one terminal id, both with the hand up: a removal by
// terminal id takes the entries of the lower item id, and the other holder
// is then the one found by that terminal id, in the main lists and the
// speech lists alike, and the one the next removal takes.
TEST(TerminalTable, ARemovalByTerminalIdLeavesTheOtherHolderOfTheIdFound)
{
    const uint32_t first = RIdCounter::onlineItems().next();
    const uint32_t second = RIdCounter::onlineItems().next();
    const uint32_t low = std::min(first, second);
    const uint32_t high = std::max(first, second);
    struct Row
    {
        const char *name;
        std::function<void(RTerminalTable &)> remove;
        // The item id found by the terminal id after one and two removals
        // (0: none).
        uint32_t foundAfter[2];
    };
    const Row rows[] = {
        {"the terminal removed", [](RTerminalTable &t) { t.removeTerm(5); }, {high, 0}},
        {"its hand lowered",
         [](RTerminalTable &t) {
             RRazUvodaItemState s = t.selectByTerminalId(5);
             s.setHandup(false);
             t.changeTermState(5, s);
         },
         {low, low}},
    };
    const auto speechIds = [](const RTerminalTable &t) {
        std::vector<uint32_t> ids;
        for (const auto &i : t.selectSpeechvideoTermList())
            ids.push_back(i.id());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RTerminalTable t;
        t.addItem(low, term(5, 105, true, 0, 0, true));
        t.addItem(high, term(5, 106, true, 0, 0, true));
        ASSERT_EQ(speechIds(t), (std::vector<uint32_t>{low, high}));
        row.remove(t);
        EXPECT_EQ(t.selectItemByTermId(5).id(), row.foundAfter[0]);
        EXPECT_EQ(speechIds(t), std::vector<uint32_t>{high});
        row.remove(t);
        EXPECT_EQ(t.selectItemByTermId(5).id(), row.foundAfter[1]);
        EXPECT_EQ(speechIds(t), std::vector<uint32_t>{});
    }
}

// Joins, leaves and hand, microphone, name and terminal id changes by
// terminal id, by user id and by item id, at random, among main-room
// terminals that often share a terminal id or a user id, some going offline
// and coming back (under new item ids, their speech entries with them), with
// the speech lists also given entries of their own (the shown part, an entry
// under another terminal's item id): every list ends each step as a plain
// model of lists of states says, entry by entry, and every lookup by
// terminal id and by user id answers the lowest item id holding it. A
// terminal id or user id held twice keeps its key entry until its last
// holder leaves; a stored state shared with other lists (a speech entry, the
// shown part's after a new id) changes for those lists only when they are
// given the change.
TEST(TerminalTable, RandomChangesAmongSharedTerminalIdsMatchAModelOfTheLists)
{
    using State = RRazUvodaItemState;
    using Model = std::map<uint32_t, State>; // item id -> state
    using Match = std::function<bool(const State &)>;
    std::mt19937 rng(20270103);
    const auto pick = [&rng](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
    constexpr uint32_t kTerIds = 6;
    constexpr int kSuids = 6;
    RTerminalTable t;
    // The main lists: online, online of special type 1, offline.
    Model online, special, offline, speech, notShown, shown;
    // Of `lists`, the first holding an id whose state `match` takes, and
    // the lowest such id in it (null and 0: none).
    const auto firstOf = [](std::initializer_list<Model *> lists, const Match &match) {
        for (Model *l : lists)
            for (const auto &kv : *l)
                if (match(kv.second))
                    return std::make_pair(l, kv.first);
        return std::make_pair(static_cast<Model *>(nullptr), 0u);
    };
    // The lowest item id whose state `match` takes, or 0.
    const auto lowest = [](const Model &m, const Match &match) {
        for (const auto &kv : m)
            if (match(kv.second))
                return kv.first;
        return 0u;
    };
    const auto byTer = [](uint32_t terId) -> Match {
        return [terId](const State &s) { return s.terId() == terId; };
    };
    const auto bySuid = [](int suid) -> Match {
        return [suid](const State &s) { return s.suid() == suid; };
    };
    const auto eraseLowest = [&](Model &m, const Match &match) {
        const uint32_t id = lowest(m, match);
        if (id != 0)
            m.erase(id);
        return id != 0;
    };
    // The model's write of a terminal's new state under its id in its list,
    // as the table's lists are given it: a lowered hand's speech entries go
    // by the terminal id the entry had, or by the item id.
    const auto write = [&](Model &home, uint32_t id, const State &s, bool byTerminalId) {
        const uint32_t oldTerId = home[id].terId();
        if (!s.isHandup()) {
            for (Model *l : {&speech, &notShown, &shown}) {
                if (byTerminalId)
                    eraseLowest(*l, byTer(oldTerId));
                else
                    l->erase(id);
            }
        }
        // An online terminal of the other special type moves to the other
        // list under its id.
        Model &to = &home == &offline ? offline : s.specialType() == 1 ? special : online;
        if (&to != &home)
            home.erase(id);
        to[id] = State(s);
        if (s.isHandup())
            speech[id] = notShown[id] = to[id];
    };
    const auto newState = [&](uint32_t step) {
        State s =
            term(1 + pick(kTerIds), 1 + static_cast<int>(pick(kSuids)), true, 0, 0, pick(2) == 0);
        s.setNickName("n" + std::to_string(step));
        s.setVideos({Zq::RRtcTest::video(1, 0, Open, "cam")});
        s.setAudioState(pick(2) ? Mute : UnMute);
        return s;
    };
    // A change of the given state: its hand, microphone, name, terminal id
    // or special type.
    const auto changed = [&](State s, uint32_t step) {
        switch (pick(6)) {
        case 0:
            s.setAudioState(s.isMute() ? UnMute : Mute);
            break;
        case 1:
            s.setNickName("n" + std::to_string(step));
            break;
        case 2:
            s.setTerId(1 + pick(kTerIds));
            break;
        case 3:
            s.setSpecialType(s.specialType() == 1 ? 0 : 1);
            break;
        default:
            s.setHandup(!s.isHandup());
            break;
        }
        return s;
    };
    const auto listed = [](const auto &entries) {
        std::vector<std::string> out;
        for (const auto &e : entries)
            for (auto &m : Zq::RRtcTest::membersOf(e))
                out.push_back(std::move(m));
        return out;
    };
    const auto statesOf = [](const Model &m) {
        std::vector<State> out;
        for (const auto &kv : m)
            out.push_back(kv.second);
        return out;
    };
    const auto idsOf = [](const Model &m) {
        std::vector<uint32_t> out;
        for (const auto &kv : m)
            out.push_back(kv.first);
        return out;
    };
    // The items read back in item-id order (the readers sort them by
    // terminal id).
    const auto byItemId = [](const RTerminalTable::ItemList &items) {
        Model out;
        for (const auto &i : items)
            out[i.id()] = i.state();
        return out;
    };
    // The microphone changed by user id: the terminal found online first,
    // then in the special list, then offline.
    const auto audioBySuid = [&](int suid, Zq::eAudioState audio) {
        const auto [home, id] = firstOf({&online, &special, &offline}, bySuid(suid));
        if (id) {
            State s = (*home)[id];
            s.setAudioState(audio);
            write(*home, id, s, false);
        }
        return t.setTermAudioStateBySuid(suid, audio);
    };
    // The special list: the online ones of either type less the online
    // list's.
    const auto specialRead = [&] {
        Model all = byItemId(t.onlineVideoIterms_ordered());
        for (const auto &i : t.onlineVideoIterms())
            all.erase(i.id());
        return all;
    };
    size_t trips = 0;
    size_t sharedTerIds = 0;
    for (uint32_t step = 0; step < 8000; ++step) {
        const uint32_t terId = 1 + pick(kTerIds);
        const int suid = 1 + static_cast<int>(pick(kSuids));
        // The terminal id's terminal: online first, then in the special
        // list; the user id's: online, special, then offline.
        const auto [terHome, atTer] = firstOf({&online, &special}, byTer(terId));
        const auto [suidHome, atSuid] = firstOf({&online, &special, &offline}, bySuid(suid));
        const int op = static_cast<int>(pick(18));
        int answer = 0;
        int expected = 0;
        switch (op) {
        case 0:
        case 1: {
            if (online.size() + special.size() + offline.size() >= 10)
                continue;
            const uint32_t id = RIdCounter::onlineItems().next();
            State s = newState(step);
            const bool isSpecial = pick(4) == 0;
            if (isSpecial)
                s.setSpecialType(1);
            answer = t.addItem(id, s);
            Model &home = isSpecial ? special : online;
            home[id] = State(s);
            if (s.isHandup())
                speech[id] = notShown[id] = home[id];
            break;
        }
        case 2:
        case 3: {
            const bool up = pick(2) == 0;
            answer = t.setTermHandup(terId, up);
            expected = atTer ? 0 : -1;
            if (atTer) {
                State s = (*terHome)[atTer];
                s.setHandup(up);
                write(*terHome, atTer, s, true);
            }
            break;
        }
        case 4:
        case 5:
        case 6: {
            if (!atTer)
                continue;
            const State s = changed((*terHome)[atTer], step);
            answer = t.changeTermState(terId, s);
            write(*terHome, atTer, s, true);
            break;
        }
        case 7:
            answer = audioBySuid(suid, pick(2) ? Mute : UnMute);
            expected = atSuid ? 0 : -1;
            break;
        case 8: {
            State to;
            answer = t.modifyTermStateBySuid(suid, [&](State &s) {
                State c = changed(s, step);
                c.setTerId(s.terId()); // a change by user id keeps the terminal id
                s = c;
                to = c;
                return true;
            });
            expected = atSuid ? 0 : -1;
            if (atSuid)
                write(*suidHome, atSuid, to, false);
            break;
        }
        case 9: {
            // Offline, or back online, by item id: the terminal takes a new
            // item id of the other side, its speech entries (the shown
            // part's among them) move to it with the new state while the
            // hand is up, and leave while it is down.
            const size_t held = online.size() + special.size() + offline.size();
            if (held == 0)
                continue;
            size_t k = pick(static_cast<uint32_t>(held));
            Model *fromList = &online;
            for (Model *l : {&online, &special, &offline}) {
                fromList = l;
                if (k < l->size())
                    break;
                k -= l->size();
            }
            Model &from = *fromList;
            auto it = from.begin();
            std::advance(it, k);
            const uint32_t was = it->first;
            State s = it->second;
            const bool goesOnline = &from == &offline;
            Model &to = !goesOnline ? offline : s.specialType() == 1 ? special : online;
            s.setOnline(goesOnline);
            answer = t.changeItemState(was, s);
            from.erase(was);
            const Model read = &to == &online    ? byItemId(t.onlineVideoIterms())
                               : &to == &special ? specialRead()
                                                 : byItemId(t.offlinevideoTerms_ordered());
            uint32_t id = 0;
            for (const auto &kv : read)
                if (!to.count(kv.first))
                    id = kv.first;
            ASSERT_NE(id, 0u) << "step " << step;
            to[id] = State(s);
            const bool wasShown = shown.erase(was) != 0;
            speech.erase(was);
            notShown.erase(was);
            if (s.isHandup()) {
                speech[id] = notShown[id] = to[id];
                if (wasShown)
                    shown[id] = to[id];
            }
            ++trips;
            // Now and then one back online changes its microphone at once,
            // while its stored state is still the one its speech entries
            // hold.
            if (goesOnline && pick(2) == 0) {
                ASSERT_EQ(audioBySuid(s.suid(), s.isMute() ? UnMute : Mute), 0) << "step " << step;
            }
            break;
        }
        case 10:
            answer = t.removeTerm(terId);
            expected = atTer ? 0 : -1;
            for (Model *l : {&speech, &notShown, &shown})
                eraseLowest(*l, byTer(terId));
            if (atTer)
                terHome->erase(atTer);
            break;
        case 11:
            answer = t.removeItemBySuid(suid);
            expected = atSuid ? 0 : -1;
            for (Model *l : {&speech, &notShown, &shown})
                eraseLowest(*l, bySuid(suid));
            if (atSuid)
                suidHome->erase(atSuid);
            break;
        case 12: {
            if (!atTer)
                continue;
            answer = t.removeItem(atTer);
            for (Model *l : {&speech, &notShown, &shown, terHome})
                l->erase(atTer);
            break;
        }
        case 13:
        case 14:
            // The shown part given the terminal the terminal id finds.
            if (!atTer)
                continue;
            answer = t.updateSpeechShowTerm(t.selectItemByTermId(terId));
            shown[atTer] = (*terHome)[atTer];
            break;
        default: {
            // The speech list given a terminal's state under another one's
            // item id.
            if (!atTer || !atSuid)
                continue;
            const State s = (*terHome)[atTer];
            answer = t.updateSpeechTerm(RRazUvodaItem(atSuid, s));
            speech[atSuid] = s;
            break;
        }
        }
        const std::string at = "step " + std::to_string(step) + " op " + std::to_string(op);
        ASSERT_EQ(answer, expected) << at;
        const auto same = [&](const char *name, const Model &read, const Model &model) {
            ASSERT_EQ(idsOf(read), idsOf(model)) << at << " " << name;
            ASSERT_EQ(listed(statesOf(read)), listed(statesOf(model))) << at << " " << name;
        };
        same("online", byItemId(t.onlineVideoIterms()), online);
        same("special", specialRead(), special);
        same("offline", byItemId(t.offlinevideoTerms_ordered()), offline);
        same("speech", byItemId(t.selectSpeechvideoTermList()), speech);
        ASSERT_EQ(listed(t.selectSpeechNotShowTermList()), listed(statesOf(notShown))) << at;
        ASSERT_EQ(listed(t.selectSpeechShowTermList()), listed(statesOf(shown))) << at;
        if (HasFatalFailure())
            return;
        for (uint32_t ter = 1; ter <= kTerIds; ++ter) {
            ASSERT_EQ(t.selectItemByTermId(ter).id(),
                      firstOf({&online, &special}, byTer(ter)).second)
                << at << " terminal " << ter;
            size_t holders = 0;
            for (const Model *l : {&online, &special})
                for (const auto &kv : *l)
                    holders += kv.second.terId() == ter ? 1 : 0;
            sharedTerIds += holders > 1 ? 1 : 0;
        }
        for (int u = 1; u <= kSuids; ++u) {
            ASSERT_EQ(t.selectItemBySuid(u).id(),
                      firstOf({&online, &special, &offline}, bySuid(u)).second)
                << at << " user " << u;
        }
    }
    // The states that matter were reached.
    EXPECT_GT(trips, 100u);
    EXPECT_GT(sharedTerIds, 1000u);
}

// A reader that keeps its copy of a terminal's state with the row's stamp
// reads it again after every kind of write, and only then: each write
// below changes terminal 10's record (or moves it away), and the stamped
// read afterwards gives exactly the plain read's state.
TEST(TerminalTable, AStampedReadCopiesAgainAfterEveryWriteOfTheRow)
{
    struct Write
    {
        const char *name;
        std::function<void(RTerminalTable &, uint32_t item)> write;
    };
    const std::vector<Write> writes = {
        {"modifyTermState",
         [](RTerminalTable &t, uint32_t) {
             t.modifyTermState(10, [](RRazUvodaItemState &s) {
                 s.setNickName("renamed");
                 return true;
             });
         }},
        {"modifyTermStateBySuid",
         [](RTerminalTable &t, uint32_t) {
             t.modifyTermStateBySuid(100, [](RRazUvodaItemState &s) {
                 s.setNickName("renamed by suid");
                 return true;
             });
         }},
        {"setTermHandup", [](RTerminalTable &t, uint32_t) { t.setTermHandup(10, true); }},
        {"setTermAudioStateBySuid",
         [](RTerminalTable &t, uint32_t) { t.setTermAudioStateBySuid(100, Zq::Mute); }},
        {"changeTermState",
         [](RTerminalTable &t, uint32_t) {
             RRazUvodaItemState s = t.selectByTerminalId(10);
             s.setNickName("changed");
             t.changeTermState(10, s);
         }},
        {"changeItemState",
         [](RTerminalTable &t, uint32_t item) {
             RRazUvodaItemState s = t.selectByTerminalId(10);
             s.setNickName("changed by item");
             t.changeItemState(item, s);
         }},
        {"updateItemAutoCreate",
         [](RTerminalTable &t, uint32_t item) {
             RRazUvodaItemState s = t.selectByTerminalId(10);
             s.setNickName("updated");
             t.updateItemAutoCreate(item, s);
         }},
        {"removeItem", [](RTerminalTable &t, uint32_t item) { t.removeItem(item); }},
        {"removeTerm", [](RTerminalTable &t, uint32_t) { t.removeTerm(10); }},
        {"clearItems", [](RTerminalTable &t, uint32_t) { t.clearItems(); }},
        {"rejoins",
         [](RTerminalTable &t, uint32_t item) {
             t.removeItem(item);
             RRazUvodaItemState s = term(10, 100, true);
             s.setNickName("back");
             t.addItem(item + 1, s);
         }},
    };
    for (const Write &w : writes) {
        SCOPED_TRACE(w.name);
        RTerminalTable t;
        const uint32_t item = RIdCounter::kOnlineFirst + 5;
        ASSERT_EQ(t.addItem(item, term(10, 100, true)), 0);
        RRazUvodaItemState kept;
        std::uint64_t stamp = 0;
        ASSERT_TRUE(t.readByTerminalId(10, kept, stamp));
        EXPECT_FALSE(t.readByTerminalId(10, kept, stamp)) << "nothing changed";
        w.write(t, item);
        EXPECT_TRUE(t.readByTerminalId(10, kept, stamp));
        RRazUvodaItemState plain;
        t.readByTerminalId(10, plain);
        EXPECT_EQ(kept.terId(), plain.terId());
        EXPECT_EQ(kept.nickName(), plain.nickName());
        EXPECT_EQ(kept.isHandup(), plain.isHandup());
        EXPECT_EQ(kept.isOnline(), plain.isOnline());
        EXPECT_EQ(kept.audioState(), plain.audioState());
        EXPECT_FALSE(t.readByTerminalId(10, kept, stamp));
    }
}
