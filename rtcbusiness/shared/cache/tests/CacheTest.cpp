#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RDomainAllowList.h"
#include "rtcbusiness/shared/cache/RIdCounter.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

RRazUvodaItemState term(uint32_t terId, int suid, const std::string &name, bool online = true,
                        bool handup = false)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(suid);
    s.setNickName(name);
    s.setOnline(online);
    s.setHandup(handup);
    return s;
}

// Online terminals with terminal ids 1..n (user id 100 + id) under the item
// ids the table gives them, and the roles given.
struct Conference
{
    RRazUvodaCache cache;
    std::map<uint32_t, uint32_t> itemOf; // terminal id -> item id

    void join(uint32_t terId, bool online = true, bool handup = false,
              const std::string &name = std::string())
    {
        const uint32_t id =
            online ? RRazUvodaCache::getNewItemId() : RRazUvodaCache::getNewOutlineItemId();
        cache.addItem(id, term(terId, static_cast<int>(100 + terId),
                               name.empty() ? "t" + std::to_string(terId) : name, online, handup));
        itemOf[terId] = id;
    }
};

std::vector<uint32_t> terIds(const RRazUvodaCache::ItemList &items)
{
    std::vector<uint32_t> out;
    for (const auto &i : items)
        out.push_back(i.state().terId());
    return out;
}

} // namespace

TEST(Cache, StartsWithItsDefaults)
{
    RRazUvodaCache cache;
    EXPECT_EQ(cache.selectPollStep(), 1);
    EXPECT_EQ(cache.selectProfile(), 2);
    EXPECT_EQ(cache.liveStreamId(), -1);
    EXPECT_EQ(cache.videoPlayerState(), -1);
    EXPECT_FALSE(cache.isAudience());
    EXPECT_EQ(cache.getZQengineVersion(), 1);
    EXPECT_EQ(cache.selectAppId(), RRazUvodaCache::builtinAppId());
    EXPECT_EQ(cache.selectWsServer(), RRazUvodaCache::builtinServiceId());
    EXPECT_TRUE(cache.selectOnlineTerms().empty());
    EXPECT_TRUE(cache.selectAudientList().empty());
    EXPECT_EQ(cache.maxSelect(), 12);
    EXPECT_EQ(cache.vTable()->maxSelectLevel(), 14);
    EXPECT_TRUE(cache.languageChinese());
    EXPECT_EQ(cache.form(), RRazUvodaCache::Form::Corvend);
}

TEST(Cache, LeaveMeetingKeepsTerminalsAndTheServiceIdOnlyForARejoin)
{
    Conference c;
    c.join(1);
    c.cache.updateServiceId("svc");
    c.cache.updatePollStep(4);
    c.cache.updateRequestRejoin(true);
    c.cache.leaveMeeting();
    EXPECT_EQ(c.cache.selectServiceId(), "svc");
    EXPECT_EQ(c.cache.selectPollStep(), 1);
    EXPECT_EQ(c.cache.selectOnlineTerms().size(), 1u);
    c.cache.updateRequestRejoin(false);
    c.cache.leaveMeeting();
    EXPECT_EQ(c.cache.selectServiceId(), "");
    c.cache.updateVideoAndAudioState(true, Zq::Open, false);
    c.cache.updateVideoAndAudioState(false, Zq::Closed, true); // first kept
    EXPECT_EQ(c.cache.selectVideoAndAudioState(), (std::vector<bool>{true, true, false}));
    c.cache.cancelRejoin();
    EXPECT_TRUE(c.cache.selectVideoAndAudioState().empty());
}

TEST(Cache, RoleRules)
{
    Conference c;
    c.join(1);
    c.join(2);
    EXPECT_EQ(c.cache.updateConfTermIdByType(eTerminalType_Speaker, 0), -1);  // no own terminal yet
    EXPECT_EQ(c.cache.updateConfTermIdByType(eTerminalType_Speaker, 99), -1); // unknown terminal
    EXPECT_EQ(c.cache.updateConfTermIdByType(eTerminalType_Own, 1), 0);
    EXPECT_EQ(c.cache.selectConfTermIdByType(eTerminalType_OwnShown), 1u);
    EXPECT_EQ(c.cache.updateConfTermIdByType(eTerminalType_Speaker, 1),
              -1); // own never speaks here
    EXPECT_EQ(c.cache.updateConfTermIdByType(eTerminalType_Chair, 2), 0);
    EXPECT_EQ(c.cache.updateConfTermIdByType(eTerminalType_Chair, 2), -1);
    EXPECT_FALSE(c.cache.isMaster());
    c.cache.updateConfTermIdByType(eTerminalType_Chair, 1);
    EXPECT_TRUE(c.cache.isMaster());
    EXPECT_FALSE(c.cache.isProjector());
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 2;
    lock.islock = 1;
    c.cache.updateLockVideo(lock);
    EXPECT_EQ(c.cache.selectConfTermIdByType(eTerminalType_LockFocus), 2u);
    const auto index = c.cache.slectConfIndex();
    EXPECT_EQ(index.myself, 1);
    EXPECT_EQ(index.master, 1);
    EXPECT_EQ(index.focus, 2);
    EXPECT_EQ(index.sharer, 0);
}

TEST(Cache, OrderedListsPutRoleTerminalsFirst)
{
    Conference c;
    for (uint32_t t = 1; t <= 6; ++t)
        c.join(t, true, t == 3 || t == 6);
    c.cache.updateConfTermIdByType(eTerminalType_Own, 5);
    c.cache.updateConfTermIdByType(eTerminalType_Chair, 4);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 2;
    lock.islock = 1;
    c.cache.updateLockVideo(lock);
    EXPECT_EQ(terIds(c.cache.selectOnlinevideoTermListOrdered()),
              (std::vector<uint32_t>{5, 4, 2, 1, 3, 6}));
    // The chair heads the hand-up list after own although its hand is down.
    EXPECT_EQ(terIds(c.cache.selectHandupvideoTermListOrdered()),
              (std::vector<uint32_t>{5, 4, 3, 6}));
    // Own equal to the chair: own once, then the locked terminal.
    c.cache.updateConfTermIdByType(eTerminalType_Chair, 5);
    EXPECT_EQ(terIds(c.cache.selectOnlinevideoTermListOrdered()),
              (std::vector<uint32_t>{5, 2, 1, 3, 4, 6}));
    c.join(7, false);
    EXPECT_EQ(terIds(c.cache.selectAttendeesvideoTermListOrdered()).back(), 7u);
    // A special own terminal empties the ordered lists.
    auto own = c.cache.termState(5);
    own.setSpecialType(1);
    c.cache.changeTermState(5, own);
    EXPECT_TRUE(c.cache.selectOnlinevideoTermListOrdered().empty());
    EXPECT_EQ(terIds(c.cache.selectAttendeesvideoTermListOrdered()), (std::vector<uint32_t>{7}));
}

// The paging rules with ten online terminals whose item ids ascend with
// their terminal ids.
TEST(Cache, SearchWithPaging)
{
    Conference c;
    for (uint32_t t = 1; t <= 10; ++t)
        c.join(t, true, false, t % 2 ? "Room" + std::to_string(t) : "desk" + std::to_string(t));
    c.cache.updateConfTermIdByType(eTerminalType_Own, 7);
    const uint32_t first = c.itemOf[1];
    int total = -1;

    auto all = c.cache.selectSearchTermListOrdered("", 3, 0, 0, 1, total);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(all.size(), 10u);
    EXPECT_EQ(all.front().state().terId(), 7u);

    auto page1 = c.cache.selectSearchTermListOrdered("", 3, 0, 4, 1, total);
    EXPECT_EQ(terIds(page1), (std::vector<uint32_t>{7, 1, 2, 3}));
    // The next page starts after the last item id of the first, without own.
    auto page2 =
        c.cache.selectSearchTermListOrdered("", 3, static_cast<int>(c.itemOf[3]), 4, 1, total);
    EXPECT_EQ(terIds(page2), (std::vector<uint32_t>{4, 5, 6, 8}));
    EXPECT_EQ(total, 10);

    // Backwards from a bound just above the lowest ids, at most the limit,
    // in list order, ending next to the bound.
    auto back =
        c.cache.selectSearchTermListOrdered("", 3, static_cast<int>(c.itemOf[5]), 3, 0, total);
    EXPECT_EQ(terIds(back), (std::vector<uint32_t>{2, 3, 4}));
    auto backFirst =
        c.cache.selectSearchTermListOrdered("", 3, static_cast<int>(c.itemOf[3]), 3, 0, total);
    EXPECT_EQ(terIds(backFirst),
              (std::vector<uint32_t>{7, 1, 2})); // holds the first online item: roles in front
    EXPECT_TRUE(c.cache.selectSearchTermListOrdered("", 3, 0, 3, 0, total).empty());

    // A key: the total counts every match, the page holds at most the limit.
    auto rooms = c.cache.selectSearchTermListOrdered("room", 3, 0, 2, 1, total);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(terIds(rooms), (std::vector<uint32_t>{7, 1}));
    EXPECT_EQ(c.cache.selectSearchTermListOrdered("room", 4).size(), 5u);
    EXPECT_TRUE(c.cache.selectSearchTermListOrdered("", 7).empty());
    (void)first;
}

TEST(Cache, AudiencesFollowTheJoinedConference)
{
    Conference c;
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.confid = "c1";
    c.cache.updateRestfulJoinMeetingRsp(joined);
    const auto change = [](const std::string &conf, const std::string &type,
                           const std::string &user, int handup) {
        slothjson::RAudientStateChange_t ch;
        ch.confid = conf;
        ch.content.type = type;
        ch.content.userId = user;
        ch.content.deviceInfo = "pc";
        ch.content.terName = "aud" + user;
        ch.content.isHandup = handup;
        return ch;
    };
    c.cache.updateAudientState(change("other", "1", "12", 0));
    EXPECT_TRUE(c.cache.selectAudientList().empty());
    for (int u = 11; u <= 15; ++u)
        c.cache.updateAudientState(change("c1", "1", std::to_string(u), u == 12 ? 1 : 0));
    EXPECT_EQ(c.cache.selectAudientList().size(), 5u);
    EXPECT_TRUE(c.cache.selectAudienceHandupState(12, "pc"));
    int total = -1;
    auto page = c.cache.selectSearchAudientListOrdered("", 0, total, 0, 1, 2);
    EXPECT_EQ(total, 5);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page.front().state.userId, "11");
    EXPECT_TRUE(c.cache.selectSearchAudientListOrdered("", 1, total, 0, 1, 2).empty());
    EXPECT_EQ(total, 0);
    c.cache.updateAudientState(change("c1", "2", "", 0));
    EXPECT_EQ(c.cache.getAudientsCount(3), 5);
    c.cache.remveAudientListFromUid("12");
    EXPECT_FALSE(c.cache.selectAudienceOnlineState(12, "pc"));
    EXPECT_FALSE(c.cache.selectAudienceHandupState(12, "pc"));
    c.cache.setAudience("01");
    c.cache.updateAudientHandupState(true);
    EXPECT_FALSE(c.cache.selectAudientHandupState());
    c.cache.setAudience("1");
    EXPECT_TRUE(c.cache.selectAudientHandupState());
}

TEST(Cache, GroupsAndWaitingRoomClearTogether)
{
    Conference c;
    auto waiting = term(9, 109, "w");
    waiting.setGroupType(1);
    c.cache.addItem(RRazUvodaCache::getNewItemId(), waiting);
    c.cache.updateOrCreatorGroupItem(RRtcGroupItem(3, 1, "g", "conf", "dom"));
    c.cache.addTermSuid2Group(109, 3);
    c.cache.addTermSuid2Group(109, 3);
    EXPECT_EQ(c.cache.selectTermSuidList(3), std::list<int>{109});
    EXPECT_EQ(c.cache.selectWaitTermList().size(), 1u);
    c.cache.clearGroups();
    EXPECT_TRUE(c.cache.selectWaitTermList().empty());
    EXPECT_TRUE(c.cache.selectGroupList().empty());
    EXPECT_EQ(c.cache.selectGroupItem(3).id(), -1);
    EXPECT_EQ(c.cache.updateSpeechTermItem(9, waiting), -1);
    EXPECT_EQ(c.cache.removeAllSpeechListItem(42), 1);
}

TEST(Cache, BoxVersionsComparedPartByPart)
{
    struct Row
    {
        const char *version;
        bool expected;
    } rows[] = {{"2.2.2", true},  {"2.2.1", false}, {"3.0.0", true},  {"2.3.0", true},
                {"1.9.9", false}, {"2.2", false},   {"2.10.0", true}, {"2.2.10", true},
                {"", false},      {"2.x.2", false}};
    for (const auto &r : rows)
        EXPECT_EQ(RRazUvodaCache::boxVersionAtLeast(r.version, 2, 2, 2), r.expected) << r.version;
}

TEST(Cache, BoxVersionFromTheScriptsFolder)
{
    char pattern[] = "/tmp/cache-app-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    std::filesystem::create_directories(dir + "/scripts");
    setenv("QUENLOR_APP_DIR", dir.c_str(), 1);
    RRazUvodaCache cache;
    EXPECT_FALSE(cache.selectCurrentBoxVersion());
    std::ofstream(dir + "/scripts/version.ini") << "[app]\nboxVersion=2.10.0\n";
    EXPECT_TRUE(cache.selectCurrentBoxVersion());
    unsetenv("QUENLOR_APP_DIR");
    std::filesystem::remove_all(dir);
}

TEST(Cache, SelectionCeilingsAndOptions)
{
    RRazUvodaCache cache;
    cache.setMaxSelectLevel(3);
    cache.setMaxSelectLimit(2);
    EXPECT_EQ(cache.maxSelect(), 2);
    slothjson::RProductOptions_t product;
    product.pdtype = 1;
    cache.setProductOptions(product);
    EXPECT_EQ(cache.maxSelect(), 3);
    cache.setMaxSelectLevel(1);
    EXPECT_EQ(cache.maxSelect(), 1);
    cache.setSelectVideoOptions(5000, 2);
    auto o = cache.selectSelectVideoOptions();
    EXPECT_EQ(o.pollduration, 5000);
    EXPECT_EQ(o.rrectbindfuncversion, 2);
    EXPECT_EQ(o.layout_version, 2);
    const auto pri = cache.getRVideoPri();
    EXPECT_EQ(pri, (RInformationTable::RolePriorities{{0, 0}, {1, 0}, {3, 0}, {4, 0}}));
    cache.updateGetMoreAudioFrameDataCount(5);
    cache.updateGetMoreAudioFrameDataCount(5);
    cache.updateGetMoreAudioFrameDataCount(-3);
    cache.updateGetMoreAudioFrameDataCount(0);
    EXPECT_EQ(cache.selectGetMoreAudioFrameDataCount(), 1);
    EXPECT_EQ(cache.selectVideoConfigDeviceName(5), "");
    cache.updateVideoConfigDeviceName(5, "x");
    cache.updateVideoConfigDeviceName(1, "cam");
    EXPECT_EQ(cache.selectVideoConfigDeviceName(1), "cam");
}

TEST(Cache, RejoinAttemptsAndFormerSpeakers)
{
    RRazUvodaCache cache;
    cache.updateReJoinCount(3);
    EXPECT_TRUE(cache.bStartRejoin());
    EXPECT_TRUE(cache.bStartRejoin());
    EXPECT_TRUE(cache.bStartRejoin());
    EXPECT_FALSE(cache.bStartRejoin());
    cache.resetRejoinInfo();
    EXPECT_TRUE(cache.bStartRejoin());
    // History count 2: A, B, C, D give D, C, B; B again gives B, D, C.
    auto *info = cache.infoTable();
    for (uint32_t t : {1u, 2u, 3u, 4u})
        info->updateOldSpeakerId(RTermSrcId(t, 0), info->selectOldSpeakerIds().size() > 2);
    info->updateOldSpeakerId(RTermSrcId(2, 0), info->selectOldSpeakerIds().size() > 2);
    std::vector<uint32_t> got;
    for (const auto &s : info->selectOldSpeakerIds())
        got.push_back(s.terId());
    EXPECT_EQ(got, (std::vector<uint32_t>{2, 4, 3}));
    cache.updateOldSpeakerIdToInfo(RTermSrcId(0, 0));
    EXPECT_EQ(info->selectOldSpeakerIds().size(), 3u);
}

TEST(Cache, VideoSelectionOperations)
{
    RRazUvodaCache cache;
    VimoroRtc::RequestVideoParam p;
    p.video_type = 7;
    RRazUvodaSelectBean bean(RTermSrcId(5, 0), 640, 360, false, RTermSrcId(), p, 10001);
    EXPECT_FALSE(bean.isClose());
    cache.see(RTermSrcId(5, 0), bean);
    cache.see(10001, bean);
    p.video_type = 9;
    RRazUvodaSelectBean other(RTermSrcId(5, 1), 640, 360, false, RTermSrcId(), p, 10002);
    cache.see(10002, other);
    cache.see(RTermSrcId(5, 1), other);
    EXPECT_EQ(cache.maxSelectedLevel(), 9);
    cache.termLeave(5);
    EXPECT_FALSE(cache.selected(RTermSrcId(5, 0)).isValid());
    EXPECT_TRUE(cache.selected(RTermSrcId(5, 1)).isValid()); // other sources stay
    EXPECT_TRUE(cache.selecteds(10001).empty());
    cache.noseeAll();
    EXPECT_TRUE(cache.selecteds().empty());
    EXPECT_TRUE(cache.selecteds(10002).empty());
}

// A mode's selections written in one step: equal selections are reported as
// no change; a changed, added or dropped entry is a change and is stored;
// the other modes keep theirs.
TEST(Cache, AModesSelectionsAreWrittenInOneStep)
{
    RRazUvodaCache cache;
    VimoroRtc::RequestVideoParam p;
    p.video_type = 7;
    const RRazUvodaSelectBean a(RTermSrcId(5, 0), 640, 360, false, RTermSrcId(), p, 10001);
    const RRazUvodaSelectBean b(RTermSrcId(6, 0), 640, 360, false, RTermSrcId(), p, 10001);
    RRazUvodaSelectBean larger = a;
    p.video_type = 10;
    larger.setVideoParam(p);
    RRazUvodaSelectBean forwarded = a;
    VimoroRtc::RequestVideoParam q = a.videoParam();
    q.netScreen.ips.push_back({"192.168.1.20", 56565, 7});
    forwarded.setVideoParam(q);
    cache.see(10002, b);
    using S = RVideoTable::Selections;
    const struct
    {
        const char *what;
        S wanted;
        bool changed;
    } steps[] = {
        {"nothing to nothing", {}, false},
        {"first entry", {{a.tId(), a}}, true},
        {"the same again", {{a.tId(), a}}, false},
        {"a second entry", {{a.tId(), a}, {b.tId(), b}}, true},
        {"a larger class", {{a.tId(), larger}, {b.tId(), b}}, true},
        {"a forwarding address", {{a.tId(), forwarded}, {b.tId(), b}}, true},
        {"the same again", {{a.tId(), forwarded}, {b.tId(), b}}, false},
        {"one dropped", {{b.tId(), b}}, true},
        {"all dropped", {}, true},
        {"still none", {}, false},
    };
    // A reader that keeps its storage from one read to the next (as the
    // selection cycle does) reads what a fresh copy holds, however much
    // the last read left in it.
    S kept = {{a.tId(), forwarded}, {b.tId(), b}, {RTermSrcId(9, 0), a}};
    S keptCurrent = kept;
    RRazUvodaSelectBean largest = forwarded;
    cache.see(RTermSrcId(6, 0), b);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(cache.vTable()->updateModeSelections(10001, step.wanted), step.changed);
        const S stored = cache.selecteds(10001);
        EXPECT_TRUE(stored == step.wanted);
        EXPECT_EQ(cache.selecteds(10002).size(), 1u);
        cache.vTable()->readSelecteds(10001, kept);
        EXPECT_TRUE(kept == stored);
        cache.vTable()->readSelecteds(keptCurrent);
        EXPECT_TRUE(keptCurrent == cache.selecteds());
        for (const RTermSrcId &id : {a.tId(), b.tId(), RTermSrcId(9, 0)}) {
            cache.vTable()->readMaxSee(id, largest);
            EXPECT_TRUE(largest == cache.maxSee(id)) << id.terId();
        }
    }
    // A mode the cache holds nothing of empties what the last read left
    // (the steps above end with nothing stored, so it is filled again).
    kept = {{a.tId(), forwarded}, {RTermSrcId(9, 0), a}};
    cache.vTable()->readSelecteds(10003, kept);
    EXPECT_TRUE(kept.empty());
}

// A visit of many sources hands each the very stored selection a look at
// that source alone is handed: its largest over the modes (the later mode's
// of equal classes), none where no mode selects it. So in the selections'
// order, for sources asked for in any order and more than once, and with
// more modes than a visit walks side by side.
TEST(VideoTable, AVisitOfManySourcesHandsEachWhatALookAtItAloneIsHanded)
{
    const auto bean = [](uint32_t terId, int srcId, int streamClass, Zq::eRtcMode mode) {
        VimoroRtc::RequestVideoParam p;
        p.terId = static_cast<int32_t>(terId);
        p.video_type = streamClass;
        return RRazUvodaSelectBean(RTermSrcId(terId, srcId), 640, 360, false, RTermSrcId(), p,
                                   mode);
    };
    const struct
    {
        const char *what;
        int modes;
    } tables[] = {{"three modes", 3}, {"more modes than are walked side by side", 11}};
    for (const auto &table : tables) {
        SCOPED_TRACE(table.what);
        RVideoTable video;
        RVideoTable::Selections of;
        for (int m = 0; m < table.modes; ++m) {
            const Zq::eRtcMode mode = 10001 + m;
            RVideoTable::Selections selections;
            for (uint32_t t = 1; t <= 12; ++t) {
                if ((t + static_cast<uint32_t>(m)) % 3 == 0)
                    continue;
                // Every fourth terminal has one class in every mode.
                const int streamClass = t % 4 == 0 ? 7 : 5 + static_cast<int>(t * (m + 1)) % 4;
                selections.emplace(RTermSrcId(t, 0), bean(t, 0, streamClass, mode));
            }
            if (m == 1)
                selections.emplace(RTermSrcId(3, 2), bean(3, 2, 9, mode));
            video.updateModeSelections(mode, selections);
            for (const auto &[id, b] : selections)
                of.emplace(id, b);
        }
        // Sources no mode selects, before, between and after the others.
        for (const RTermSrcId &id : {RTermSrcId(0, 0), RTermSrcId(3, 1), RTermSrcId(20, 0)})
            of.emplace(id, bean(id.terId(), id.srcId(), 3, 10001));
        const auto alone = [&](const RTermSrcId &id) {
            const RRazUvodaSelectBean *largest = nullptr;
            video.visitMaxSee(id, [&](const RRazUvodaSelectBean &b) { largest = &b; });
            return largest;
        };
        std::vector<std::pair<RTermSrcId, const RRazUvodaSelectBean *>> handed;
        const auto note = [&](const RTermSrcId &id, const RRazUvodaSelectBean &,
                              const RRazUvodaSelectBean &largest) {
            handed.emplace_back(id, &largest);
        };
        std::vector<std::pair<RTermSrcId, const RRazUvodaSelectBean *>> expected;
        for (const auto &[id, b] : of)
            expected.emplace_back(id, alone(id));
        video.visitMaxSees(of, note);
        EXPECT_TRUE(handed == expected);
        const std::vector<RTermSrcId> only = {
            RTermSrcId(9, 0), RTermSrcId(2, 0),  RTermSrcId(20, 0), RTermSrcId(2, 0),
            RTermSrcId(3, 2), RTermSrcId(3, 0),  RTermSrcId(11, 0), RTermSrcId(1, 0),
            RTermSrcId(8, 0), RTermSrcId(30, 0), RTermSrcId(4, 0)};
        expected.clear();
        for (const RTermSrcId &id : only)
            if (of.count(id) != 0)
                expected.emplace_back(id, alone(id));
        handed.clear();
        video.visitMaxSees(of, only, note);
        EXPECT_TRUE(handed == expected);
    }
}

// A reader that keeps its copies of a mode's selections and of the current
// ones with their stamps copies again after every kind of write of them, and
// only then, and then holds exactly what a plain read gives.
TEST(VideoTable, StampedReadsCopyAgainAfterEveryWrite)
{
    VimoroRtc::RequestVideoParam p;
    p.terId = 5;
    p.video_type = 7;
    const RRazUvodaSelectBean a(RTermSrcId(5, 0), 640, 360, false, RTermSrcId(), p, 10001);
    const RRazUvodaSelectBean b(RTermSrcId(6, 0), 320, 180, false, RTermSrcId(), p, 10001);
    using S = RVideoTable::Selections;
    const struct
    {
        const char *what;
        std::function<void(RVideoTable &)> write;
    } writes[] = {
        {"see in the mode", [&](RVideoTable &t) { t.see(10001, b); }},
        {"nosee in the mode", [&](RVideoTable &t) { t.nosee(10001, a.tId()); }},
        {"noseeAll", [](RVideoTable &t) { t.noseeAll(10001); }},
        {"updateModeSelections",
         [&](RVideoTable &t) {
             t.updateModeSelections(10001, {{b.tId(), b}});
         }},
        {"noseeTermAllMode", [&](RVideoTable &t) { t.noseeTermAllMode(a.tId()); }},
        {"see", [&](RVideoTable &t) { t.see(b.tId(), b); }},
        {"nosee", [&](RVideoTable &t) { t.nosee(a.tId()); }},
        {"clear", [](RVideoTable &t) { t.clear(); }},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.what);
        RVideoTable t;
        t.see(10001, a);
        t.see(a.tId(), a);
        S mode;
        S current;
        std::uint64_t modeStamp = 0;
        std::uint64_t currentStamp = 0;
        ASSERT_TRUE(t.readSelecteds(10001, mode, modeStamp));
        ASSERT_TRUE(t.readSelecteds(current, currentStamp));
        EXPECT_FALSE(t.readSelecteds(10001, mode, modeStamp));
        EXPECT_FALSE(t.readSelecteds(current, currentStamp));
        const S modeBefore = t.selecteds(10001);
        const S currentBefore = t.selecteds();
        w.write(t);
        const bool modeChanged = !(t.selecteds(10001) == modeBefore);
        const bool currentChanged = !(t.selecteds() == currentBefore);
        EXPECT_TRUE(modeChanged || currentChanged) << "each write changes something";
        if (modeChanged) {
            EXPECT_TRUE(t.readSelecteds(10001, mode, modeStamp));
        }
        if (currentChanged) {
            EXPECT_TRUE(t.readSelecteds(current, currentStamp));
        }
        t.readSelecteds(10001, mode, modeStamp);
        t.readSelecteds(current, currentStamp);
        EXPECT_TRUE(mode == t.selecteds(10001));
        EXPECT_TRUE(current == t.selecteds());
        EXPECT_FALSE(t.readSelecteds(10001, mode, modeStamp));
        EXPECT_FALSE(t.readSelecteds(current, currentStamp));
    }
    // A mode never written reads as empty, once.
    RVideoTable t;
    S none = {{a.tId(), a}};
    std::uint64_t stamp = 0;
    EXPECT_TRUE(t.readSelecteds(10003, none, stamp));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(t.readSelecteds(10003, none, stamp));
}

// A list of requests recorded at once leaves the current selections, the
// reader's kept copy and its stamp as the same requests written one by one,
// from the largest selections, do: whether the copy was in step or not.
TEST(VideoTable, ARecordedListWritesWhatItsRequestsOneByOneWrite)
{
    const auto param = [](uint32_t terId, int srcId, int streamClass) {
        VimoroRtc::RequestVideoParam p;
        p.terId = static_cast<int32_t>(terId);
        p.srcid = srcId;
        p.video_type = streamClass;
        p.delayflag = streamClass % 2;
        return p;
    };
    const auto bean = [&](RTermSrcId id, int streamClass, Zq::eRtcMode mode, uint32_t width) {
        return RRazUvodaSelectBean(id, width, width / 2, false, RTermSrcId(7, 1),
                                   param(id.terId(), id.srcId(), streamClass), mode);
    };
    // Terminal 5 is selected larger in the second mode, 6 alike in both (the
    // later mode's wins), 7 in one; 8 in none.
    const auto fill = [&](RVideoTable &t) {
        t.updateModeSelections(10001, {{RTermSrcId(5, 0), bean(RTermSrcId(5, 0), 5, 10001, 320)},
                                       {RTermSrcId(6, 0), bean(RTermSrcId(6, 0), 7, 10001, 640)},
                                       {RTermSrcId(7, 2), bean(RTermSrcId(7, 2), 9, 10001, 960)}});
        t.updateModeSelections(10002, {{RTermSrcId(5, 0), bean(RTermSrcId(5, 0), 9, 10002, 1280)},
                                       {RTermSrcId(6, 0), bean(RTermSrcId(6, 0), 7, 10002, 800)}});
        // Stored under a key with a name and a user id, which a write keeps.
        t.see(RTermSrcId(5, 0, 44, "five"), bean(RTermSrcId(5, 0), 3, 10001, 160));
        t.see(RTermSrcId(9, 31), bean(RTermSrcId(9, 31), 15, 10001, 1920));
    };
    using R = RVideoTable::Recording;
    const auto open = [&](uint32_t terId, int srcId, int fromSrcId, int streamClass) {
        return R{terId, srcId, true, fromSrcId, param(terId, fromSrcId, streamClass)};
    };
    const auto close = [](uint32_t terId, int srcId) {
        return R{terId, srcId, false, 0, VimoroRtc::RequestVideoParam()};
    };
    const struct
    {
        const char *what;
        std::vector<R> list;
    } lists[] = {
        {"nothing", {}},
        {"opens over stored and new keys",
         {open(5, 0, 0, 6), open(6, 0, 0, 8), open(7, 2, 2, 4), open(8, 0, 0, 3)}},
        {"a content open from another source", {open(7, 31, 2, 15)}},
        {"closes of a stored and a missing key", {close(9, 31), close(8, 0)}},
        {"a close then an open of one key", {close(5, 0), open(5, 0, 0, 2)}},
        {"an open then a close of one key", {open(6, 0, 0, 8), close(6, 0)}},
        // The closed entries' storage taken by the opens of other keys.
        {"closes then opens of other keys",
         {close(9, 31), close(5, 0), open(8, 0, 0, 3), open(7, 2, 2, 4), open(4, 1, 1, 2)}},
    };
    enum Kept { InStep, NeverRead, Stale };
    for (const auto &l : lists) {
        for (const Kept kept : {InStep, NeverRead, Stale}) {
            SCOPED_TRACE(std::string(l.what) + (kept == InStep      ? ", in step"
                                                : kept == NeverRead ? ", never read"
                                                                    : ", stale"));
            RVideoTable batch;
            RVideoTable single;
            fill(batch);
            fill(single);
            RVideoTable::Selections batchKept;
            RVideoTable::Selections singleKept;
            std::uint64_t batchStamp = 0;
            std::uint64_t singleStamp = 0;
            if (kept != NeverRead) {
                batch.readSelecteds(batchKept, batchStamp);
                single.readSelecteds(singleKept, singleStamp);
            }
            if (kept == Stale) {
                batch.nosee(RTermSrcId(6, 0));
                single.nosee(RTermSrcId(6, 0));
            }
            batch.record(l.list, batchKept, batchStamp);
            for (const R &r : l.list) {
                const RTermSrcId key(r.terId, r.srcId);
                if (!r.opens) {
                    single.nosee(key, singleKept, singleStamp);
                    continue;
                }
                RRazUvodaSelectBean b = single.maxSee(RTermSrcId(r.terId, r.fromSrcId));
                b.setVideoParam(r.param);
                b.setTId(key);
                single.see(key, b, singleKept, singleStamp);
            }
            const RVideoTable::Selections written = batch.selecteds();
            EXPECT_TRUE(written == single.selecteds());
            EXPECT_TRUE(batchKept == singleKept);
            // The stored keys themselves, names and user ids included.
            std::vector<std::pair<std::string, int>> keys;
            std::vector<std::pair<std::string, int>> singleKeys;
            for (const auto &[id, b] : written)
                keys.emplace_back(id.name(), id.suid());
            for (const auto &[id, b] : single.selecteds())
                singleKeys.emplace_back(id.name(), id.suid());
            EXPECT_EQ(keys, singleKeys);
            // An in-step copy stays in step: a stamped read has nothing to
            // copy. Any other one is read anew.
            EXPECT_EQ(batch.readSelecteds(batchKept, batchStamp), kept != InStep);
            EXPECT_TRUE(batchKept == written);
        }
    }
}

// A link or command-line domain is used only when its host is exactly one
// the service announced (or the configured one), over https.
TEST(Cache, DomainAllowList)
{
    RRazUvodaCache cache;
    slothjson::RSandripDoamins_t stored;
    stored.addr = "https://a.example.com";
    cache.updateRestfulDomains(stored);
    slothjson::RSandripGetSystemConfigRsp_t system;
    system.configPlatformUrls = "https://b.example.com,https://c.example.com:8443; d.example.com";
    cache.updateSystemConfigRsp(system);
    const auto withLoginDomain = [&](const std::string &domain) {
        slothjson::RCmds_t cmds;
        slothjson::RCmd_t cmd;
        cmd.type = 1;
        cmd.data = "{\"domain\":\"" + domain + "\"}";
        cmds.cmds = {cmd};
        cache.updateCmds(cmds);
        return cache.selectRestfulDomains().addr;
    };
    struct Row
    {
        const char *domain;
        const char *expected;
    } rows[] = {
        {"https://b.example.com", "https://b.example.com"},
        {"https://B.Example.COM/path", "https://B.Example.COM/path"},
        {"https://c.example.com:8443", "https://c.example.com:8443"},
        {"d.example.com", "d.example.com"},
        {"https://a.example.com", "https://a.example.com"},
        {"http://b.example.com", "https://a.example.com"},
        {"https://b.example.com.evil.net", "https://a.example.com"},
        {"https://evil-b.example.com", "https://a.example.com"},
        {"https://x.b.example.com", "https://a.example.com"},
        {"https://b.example.co", "https://a.example.com"},
        {"https://b.example.com@evil.net", "https://a.example.com"},
        {"https://c.example.com", "https://a.example.com"},
        {"https://b.example.com:8443", "https://a.example.com"},
        {"ftp://b.example.com", "https://a.example.com"},
        {"", "https://a.example.com"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(withLoginDomain(r.domain), r.expected) << r.domain;

    // Login-data domain "b" and conference-data domain "c", both allowed:
    // the conference data wins for the domains, only "b" for the login domain.
    slothjson::RCmds_t both;
    slothjson::RCmd_t login, conf;
    login.type = 0;
    login.data = R"({"domain":"https://b.example.com"})";
    conf.type = 2;
    conf.data = R"({"domain":"https://c.example.com:8443"})";
    both.cmds = {login, conf};
    cache.updateCmds(both);
    EXPECT_EQ(cache.selectRestfulDomains().addr, "https://c.example.com:8443");
    cache.updateRestfulLoginDomain("https://a.example.com");
    EXPECT_EQ(cache.selectRestfulLoginDomain(), "https://b.example.com");
}

// On a first start nothing is stored: the domain a link or the command line
// brings is taken, over https only; once a domain is stored, every change
// goes through the allow-list again.
TEST(Cache, AFirstDomainIsTakenOverHttpsOnly)
{
    const auto linked = [](const std::string &addr, RRazUvodaCache &cache) {
        slothjson::RSandripDoamins_t link;
        link.addr = addr;
        cache.updateRestfulDomainsForUrl(link);
        cache.updateLinkMeetingState(true);
    };
    const auto commandLine = [](const std::string &domain, RRazUvodaCache &cache) {
        slothjson::RCmds_t cmds;
        slothjson::RCmd_t cmd;
        cmd.type = 1;
        cmd.data = "{\"domain\":\"" + domain + "\"}";
        cmds.cmds = {cmd};
        cache.updateCmds(cmds);
    };
    struct Row
    {
        const char *domain;
        const char *expected;
    } rows[] = {
        {"https://first.example", "https://first.example"},
        {"https://first.example:8443/api", "https://first.example:8443/api"},
        {"http://first.example", ""},
        {"first.example", ""},
        {"ftp://first.example", ""},
        {"https://user@first.example", ""},
        {"https://", ""},
    };
    for (const auto &r : rows) {
        RRazUvodaCache byLink;
        linked(r.domain, byLink);
        EXPECT_EQ(byLink.selectRestfulDomains().addr, r.expected) << "link " << r.domain;
        EXPECT_EQ(byLink.selectRestfulLoginDomain(), r.expected) << "link " << r.domain;
        RRazUvodaCache byCommand;
        commandLine(r.domain, byCommand);
        EXPECT_EQ(byCommand.selectRestfulDomains().addr, r.expected) << "command " << r.domain;
        EXPECT_EQ(byCommand.selectRestfulLoginDomain(), r.expected) << "command " << r.domain;
    }

    // Stored: a link or command-line domain outside the list is not used.
    RRazUvodaCache stored;
    slothjson::RSandripDoamins_t domains;
    domains.addr = "https://stored.example";
    stored.updateRestfulDomains(domains);
    stored.updateRestfulLoginDomain("https://stored.example");
    linked("https://chosen-by-link.example", stored);
    EXPECT_EQ(stored.selectRestfulDomains().addr, "https://stored.example");
    EXPECT_EQ(stored.selectRestfulLoginDomain(), "https://stored.example");
    commandLine("https://chosen-by-command.example", stored);
    EXPECT_EQ(stored.selectRestfulDomains().addr, "https://stored.example");
    EXPECT_EQ(stored.selectRestfulLoginDomain(), "https://stored.example");
}

TEST(DomainAllowList, ParsesOnlyHttpsHosts)
{
    RDomainAllowList::Host h;
    EXPECT_TRUE(RDomainAllowList::parse("https://[::1]:8443/x", &h));
    EXPECT_EQ(h.name, "[::1]");
    EXPECT_EQ(h.port, 8443);
    EXPECT_FALSE(RDomainAllowList::parse("https://a.example:", &h));
    EXPECT_FALSE(RDomainAllowList::parse("https://a.example:99999", &h));
    EXPECT_FALSE(RDomainAllowList::parse("https://a_b.example", &h));
    EXPECT_FALSE(RDomainAllowList::parse("https://.example", &h));
    EXPECT_EQ(RDomainAllowList::hostsOf(" https://a.example , junk:// ;b.example:444").size(), 2u);
}

TEST(Cache, LoginAnswerCompletedFromTheCommandLine)
{
    RRazUvodaCache cache;
    slothjson::RSandripLoginRsp_t stored;
    stored.token = "stored-token";
    stored.suid = 7;
    stored.nickname = "me";
    cache.updateRestfulLoginRsp(stored);
    EXPECT_EQ(cache.rosterToken(), "stored-token");
    const auto withConf = [&](const std::string &json) {
        slothjson::RCmds_t cmds;
        slothjson::RCmd_t cmd;
        cmd.type = 2;
        cmd.data = json;
        cmds.cmds = {cmd};
        cache.updateCmds(cmds);
        return cache.selectRestfulLoginRsp();
    };
    auto r = withConf(R"({"suid":"NULL","nickname":"guest","restful":{"token":"cmd-token"}})");
    EXPECT_EQ(r.suid, 7);
    EXPECT_EQ(r.nickname, "guest");
    EXPECT_EQ(r.token, "cmd-token");
    r = withConf(R"({"suid":"42"})");
    EXPECT_EQ(r.suid, 42);
    EXPECT_EQ(r.token, "stored-token");
    slothjson::RApp_t app;
    app.appid = 0;
    app.options.login.ishavedbus = true;
    cache.setLoginOptions(app);
    r = withConf(R"({"restful":{"token":"cmd-token"}})");
    EXPECT_EQ(r.token, "stored-token");
    EXPECT_EQ(cache.selectRestfulLoginRsp().suid, 7);
    EXPECT_EQ(cache.restfulTable()->selectLoginRsp().nickname, "me"); // stored answer unchanged
}

TEST(Cache, ConferenceSubject)
{
    RRazUvodaCache cache;
    slothjson::RSandripJoinMeetingRsp_t rsp;
    rsp.subject = "weekly";
    cache.updateRestfulJoinMeetingRsp(rsp);
    EXPECT_EQ(cache.selectConfSubject(), "weekly");
    slothjson::RSandripJoinMeetingReq_t req;
    req.thirdconfid = "T";
    req.companyid = "C";
    cache.updateRestfulJoinMeetingReq(req);
    EXPECT_EQ(cache.selectConfSubject(), "T@C");
    slothjson::RSandripMeetingDaveVOInfo_t info;
    info.isequallogincompanyid = true;
    cache.updateRestfulMeetingDaveVOInfo(info);
    EXPECT_EQ(cache.selectConfSubject(), "T");
}

TEST(Cache, RostersWithoutAttendeesOnlyInAMeeting)
{
    Conference c;
    c.join(1);
    slothjson::RRosters_Response_t rosters;
    slothjson::RRoster_t book;
    book.roster_options.roster_id = "r";
    slothjson::RRosterMember_t m1, m2;
    m1.member_id = "101";
    m2.member_id = "555";
    book.members = {m1, m2};
    rosters.rosters.rosters = {book};
    c.cache.updateRosters(rosters);
    EXPECT_TRUE(c.cache.selectRostersRemoveAttendees().rosters.rosters.empty());
    c.cache.updateConfActivity(2);
    const auto out = c.cache.selectRostersRemoveAttendees();
    ASSERT_EQ(out.rosters.rosters.size(), 1u);
    ASSERT_EQ(out.rosters.rosters[0].members.size(), 1u);
    EXPECT_EQ(out.rosters.rosters[0].members[0].member_id, "555");
}

// The main program builds the same cache in its own form.
TEST(Cache, DonquilForm)
{
    RRazUvodaCache cache(RRazUvodaCache::Form::Donquil);
    EXPECT_EQ(cache.selectLoginRestfulVersion(), 3);
    slothjson::RSandripDoamins_t d;
    d.version = "v6";
    cache.updateRestfulDomains(d);
    EXPECT_EQ(cache.selectLoginRestfulVersion(), 6);
    cache.updateConfActivity(2);
    EXPECT_TRUE(cache.selectRostersRemoveAttendees().rosters.rosters.empty());
    cache.setLanguageChinese(false);
    EXPECT_FALSE(cache.languageChinese());
    RRazUvodaCache corvend;
    corvend.updateRestfulDomains(d);
    EXPECT_EQ(corvend.selectLoginRestfulVersion(), 0);
}

// The address book through the cache: the roster id comes first, as in
// the results table.
TEST(Cache, AddressBookThroughTheCache)
{
    RRazUvodaCache cache(RRazUvodaCache::Form::Donquil);
    slothjson::RRosters_Response_t rosters;
    slothjson::RRoster_t r;
    r.roster_options.roster_id = "r1";
    slothjson::RRosterGroup_t a;
    a.groupId = "A";
    r.groups = {a};
    rosters.rosters.rosters = {r};
    cache.updateRosters(rosters);
    slothjson::RRosterMember_t m;
    m.member_id = "m1";
    m.options.status = 1;
    m.groups = {a};
    cache.updateMember("r1", m, 0);
    EXPECT_EQ(cache.selectMembersByGroupId("r1", "A").member_list.size(), 1u);
    EXPECT_EQ(cache.selectAllMembersByGroupId("r1", "A", 0).size(), 1u);
    EXPECT_EQ(cache.selectMemebeGroupByMemberId("m1").member_id, "m1");
    cache.removeMember("r1", "m1", 0);
    EXPECT_TRUE(cache.selectAllMembers().member_list.empty());
}

// The roster-load state the main program reads while the address book
// loads, and the failed-roster list the reload retries.
TEST(Cache, RosterLoadState)
{
    RRazUvodaCache cache(RRazUvodaCache::Form::Donquil);
    EXPECT_EQ(cache.getRosterLoadPercent(), 0);
    EXPECT_FALSE(cache.getIsRosterLoadError());
    EXPECT_TRUE(cache.getIsRosterDataBaseExist());
    cache.setRosterLoadPercent(40);
    cache.setIsRosterLoadError(true);
    cache.setIsRosterDataBaseExist(false);
    EXPECT_EQ(cache.getRosterLoadPercent(), 40);
    EXPECT_TRUE(cache.getIsRosterLoadError());
    EXPECT_FALSE(cache.getIsRosterDataBaseExist());
    cache.setRosterIsLoadFailed("b");
    cache.setRosterIsLoadFailed("a");
    cache.setRosterIsLoadFailed("b");
    EXPECT_EQ(cache.getRosterIsLoadFailedList(), (std::list<std::string>{"b", "a"}));
    cache.clearRosterFailedList();
    EXPECT_TRUE(cache.getRosterIsLoadFailedList().empty());
}

#include "platform/corelib/RConfigDictionary.h"

TEST(Cache, RolePrioritiesAndHistoryFromTheConfiguration)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    slothjson::RAppConfigModule_t video;
    const auto role = [](const std::string &pri) {
        slothjson::RAppConfigModule_t m;
        m.options.options[DD::RTC::RRVideoModulePro::pri()] = pri;
        return m;
    };
    video.child[DD::RTC::RShareModule::module_name()] = role("4");
    video.child[DD::RTC::RLockModule::module_name()] = role("3");
    auto speaker = role("2");
    speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = "2";
    video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
    video.child[DD::RTC::RLocalModule::module_name()] = role("1");
    slothjson::RAppConfigModule_t layout;
    layout.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] = layout;
    std::map<std::string, slothjson::RAppConfigGroups_t> xml;
    xml[DD::RConfigDictionary::rtcConfigGroupName()] = groups;

    RRazUvodaCache cache;
    cache.setAppXmlConfig(xml);
    // In the order of their priorities.
    EXPECT_EQ(cache.getRVideoPri(),
              (RInformationTable::RolePriorities{{4, 1}, {3, 2}, {1, 3}, {0, 4}}));
    EXPECT_EQ(cache.getOldSpeakerCount(), 2);
    // History count 2: A, B, C, D give D, C, B; then B again gives B, D, C.
    for (uint32_t t : {1u, 2u, 3u, 4u})
        cache.updateOldSpeakerIdToInfo(RTermSrcId(t, 0));
    std::vector<uint32_t> got;
    for (const auto &s : cache.selectOldSpeakersFromInfo())
        got.push_back(s.terId());
    EXPECT_EQ(got, (std::vector<uint32_t>{4, 3, 2}));
    cache.updateOldSpeakerIdToInfo(RTermSrcId(2, 0));
    got.clear();
    for (const auto &s : cache.selectOldSpeakersFromInfo())
        got.push_back(s.terId());
    EXPECT_EQ(got, (std::vector<uint32_t>{2, 4, 3}));
}

namespace {

// The application configuration with only the speaker module's history count.
std::map<std::string, slothjson::RAppConfigGroups_t> speakerHistoryConfig(const std::string &count)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    slothjson::RAppConfigModule_t speaker;
    speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = count;
    slothjson::RAppConfigModule_t video;
    video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
    slothjson::RAppConfigModule_t layout;
    layout.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] = layout;
    return {{DD::RConfigDictionary::rtcConfigGroupName(), groups}};
}

using testsupport::traceLinesWith;

} // namespace

// The count is asked for on every speaker update: its line is written when
// the value changes, not on every read.
TEST(Cache, HistoryCountLineOnlyWhenTheValueChanges)
{
    // This program's main starts no trace log: the test keeps one of its own.
    const std::filesystem::path logs =
        std::filesystem::temp_directory_path() / ("cache-trace-" + std::to_string(::getpid()));
    const bool ownLog = !Zq::RLog::traceLogger();
    if (ownLog) {
        ASSERT_TRUE(Zq::RLog::init(logs.string()));
        ASSERT_FALSE(Zq::RLog::CreateTraceCache(0, 1, "").empty());
    }
    const int level = Zq::RLog::traceLevel();
    Zq::RLog::setTraceLevel(0);
    struct Restore
    {
        bool ownLog;
        int level;
        std::filesystem::path logs;
        ~Restore()
        {
            Zq::RLog::setTraceLevel(level);
            if (ownLog) {
                Zq::RLog::quit();
                std::error_code ignored;
                std::filesystem::remove_all(logs, ignored);
            }
        }
    } restore{ownLog, level, logs};

    const std::string seven = "RRazUvodaCache::getOldSpeakerCount::7";
    const std::string five = "RRazUvodaCache::getOldSpeakerCount::5";
    const int sevenBefore = traceLinesWith(seven);
    const int fiveBefore = traceLinesWith(five);

    RRazUvodaCache cache;
    cache.setAppXmlConfig(speakerHistoryConfig("7"));
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(cache.getOldSpeakerCount(), 7);
    EXPECT_EQ(traceLinesWith(seven) - sevenBefore, 1);

    // A new configuration with the same value is read again but says nothing new.
    cache.setAppXmlConfig(speakerHistoryConfig("7"));
    EXPECT_EQ(cache.getOldSpeakerCount(), 7);
    EXPECT_EQ(traceLinesWith(seven) - sevenBefore, 1);

    // A change made straight in the table is seen at the next read.
    cache.appConfigTable()->setAppXmlConfig(speakerHistoryConfig("5"));
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(cache.getOldSpeakerCount(), 5);
    EXPECT_EQ(traceLinesWith(five) - fiveBefore, 1);

    cache.setAppXmlConfig(speakerHistoryConfig("7"));
    EXPECT_EQ(cache.getOldSpeakerCount(), 7);
    EXPECT_EQ(traceLinesWith(seven) - sevenBefore, 2);
}

#include "rtcbusiness/shared/cache/RRazUvodaCacheV2.h"

#include <type_traits>

// Neither the cache, its wrapper nor a table can be copied: a copy would
// share the tables and free them twice.
static_assert(!std::is_copy_constructible_v<RRazUvodaCache> &&
              !std::is_copy_assignable_v<RRazUvodaCache>);
static_assert(!std::is_copy_constructible_v<RRazUvodaCacheV2>);
static_assert(!std::is_copy_constructible_v<RTerminalTable> &&
              !std::is_copy_constructible_v<RVideoTable>);
static_assert(!std::is_copy_constructible_v<RRazuvodarRestfulTable> &&
              !std::is_copy_constructible_v<RAudientsTable>);

TEST(Cache, RenderRecordsClearedOnLeaving)
{
    RRazUvodaCacheV2 wrapper;
    RRazUvodaCache &cache = wrapper.cache();
    cache.selectModeRenderBean(10001);
    cache.insertModeRenderRect2Term(10001, 2, RTermSrcId(4, 0));
    EXPECT_EQ(cache.selectTermIdByModeAndRectId(10001, 2).terId(), 4u);
    cache.updateTerminalReceiveStreamInfo(RTermSrcId(4, 0), RRtcStreamInfo(4, 0, 640, 360));
    cache.leaveMeeting();
    EXPECT_EQ(cache.selectTermIdByModeAndRectId(10001, 2).terId(), 0u);
    EXPECT_EQ(cache.selectTerminalReceiveStreamInfo(RTermSrcId(4, 0)).width(), 640);
    EXPECT_EQ(cache.addDevice(slothjson::RDevice_t()), 1);
    EXPECT_EQ(cache.removeVideoDevice(77), 0);
}

namespace {

// A camera list of the given source ids, each in the given state.
std::vector<slothjson::RDevice_t> cameras(std::initializer_list<int> ids, int state)
{
    std::vector<slothjson::RDevice_t> out;
    for (int id : ids) {
        slothjson::RDevice_t cam;
        cam.type = 1;
        cam.options.id = id;
        cam.options.state = state;
        out.push_back(cam);
    }
    return out;
}

std::vector<std::pair<uint32_t, int>> sources(const std::list<RTermSrcId> &list)
{
    std::vector<std::pair<uint32_t, int>> out;
    for (const auto &e : list)
        out.emplace_back(e.terId(), e.srcId());
    return out;
}

} // namespace

// The open-video layout sources hold a locked terminal once, whether it
// has no source list (listed by source 0 when its video is open, by -1
// otherwise) or names its locked sources, even twice.
TEST(Cache, OpenVideoLayoutSourcesHoldALockedTerminalOnce)
{
    Conference c;
    for (uint32_t t = 1; t <= 3; ++t)
        c.join(t);
    auto open = c.cache.termState(1);
    open.setVideoState(Zq::Open);
    c.cache.changeTermState(1, open);
    auto two = c.cache.termState(2);
    two.setVideos(cameras({0, 1}, Zq::Open));
    c.cache.changeTermState(2, two);

    struct Case
    {
        int lockedTerminal;
        std::vector<int> lockedSources;
        std::vector<std::pair<uint32_t, int>> expected;
    };
    const Case cases[] = {
        {1, {}, {{1, 0}, {2, 0}, {2, 1}}},
        {2, {1, 1}, {{1, 0}, {2, 0}, {2, 1}}},
        {3, {}, {{1, 0}, {2, 0}, {2, 1}, {3, -1}}},
    };
    for (const Case &k : cases) {
        slothjson::RLockVideoOptions_t lock;
        lock.termid = k.lockedTerminal;
        lock.islock = 1;
        lock.videoids = k.lockedSources;
        c.cache.updateLockVideo(lock);
        EXPECT_EQ(sources(c.cache.selectLayoutTerms_openVideo()), k.expected)
            << "locked terminal " << k.lockedTerminal;
    }
}

// The sources to lay out: the role entries in the order of the role
// priorities, then the former speakers, then the other online sources.
TEST(Cache, ValidLayoutSourcesPutTheRolesFirst)
{
    Conference c;
    for (uint32_t t = 1; t <= 6; ++t)
        c.join(t);
    for (uint32_t t = 1; t <= 6; ++t) {
        auto s = c.cache.termState(t);
        s.setVideos(cameras({0}, Zq::Open));
        c.cache.changeTermState(t, s);
    }
    c.cache.updateConfTermIdByType(eTerminalType_Own, 1);
    c.cache.updateConfTermIdByType(eTerminalType_Speaker, 3);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 5;
    lock.islock = 1;
    lock.videoids = {0};
    c.cache.updateLockVideo(lock);
    c.cache.updateOldSpeakers({RTermSrcId(4, 0), RTermSrcId(2, 0)});

    std::vector<std::pair<uint32_t, int>> roles;
    for (const auto &pair : c.cache.getRVideoPri()) {
        const uint32_t t = pair.first == eTerminalType_Own         ? 1
                           : pair.first == eTerminalType_Speaker   ? 3
                           : pair.first == eTerminalType_LockFocus ? 5
                                                                   : 0;
        if (t != 0)
            roles.emplace_back(t, 0);
    }
    ASSERT_EQ(roles.size(), 3u) << "own, speaker and lock are ranked";
    std::vector<std::pair<uint32_t, int>> expected = roles;
    // The former speakers stand oldest first, then the rest by terminal id.
    for (const std::pair<uint32_t, int> &e :
         std::vector<std::pair<uint32_t, int>>{{2, 0}, {4, 0}, {6, 0}})
        expected.push_back(e);
    EXPECT_EQ(sources(c.cache.selectValidLayoutTerms_ordered()), expected);

    // With the no-video filter, a former speaker whose video is closed is
    // left out, and so is a closed role.
    auto closed = c.cache.termState(4);
    closed.setVideos(cameras({0}, Zq::Closed));
    c.cache.changeTermState(4, closed);
    slothjson::RSelectVideoOptions_t options = c.cache.selectSelectVideoOptions();
    options.isfilterNoVideo = true;
    c.cache.setSelectVideoOptions(options);
    expected.erase(std::find(expected.begin(), expected.end(), std::make_pair(4u, 0)));
    EXPECT_EQ(sources(c.cache.selectValidLayoutTerms_ordered()), expected);
}

// A former speaker is a member, not a number: once the member has gone and
// a restarted call server has given the number to someone else, the new
// holder is laid out in its own place, not as a former speaker, and is not
// among the former speakers the layout lists; the member who keeps the
// number stays one.
TEST(Cache, AFormerSpeakersNumberGivenToSomeoneElseMakesNoFormerSpeaker)
{
    Conference c;
    c.cache.setAppXmlConfig(speakerHistoryConfig("3"));
    for (uint32_t t = 1; t <= 4; ++t)
        c.join(t);
    for (uint32_t t = 1; t <= 4; ++t) {
        auto s = c.cache.termState(t);
        s.setVideos(cameras({0}, Zq::Open));
        c.cache.changeTermState(t, s);
    }
    c.cache.updateOldSpeakerIdToInfo(RTermSrcId(4, 0));
    c.cache.updateOldSpeakerIdToInfo(RTermSrcId(3, 0));
    const auto inOlds = [&](uint32_t t) {
        for (const auto &e : c.cache.selectRTerms_includeOldSpeakers())
            if (e.terId() == t)
                return true;
        return false;
    };
    ASSERT_TRUE(inOlds(3));
    ASSERT_TRUE(inOlds(4));
    // Former speakers first, oldest first, then the others.
    EXPECT_EQ(sources(c.cache.selectValidLayoutTerms_ordered()),
              (std::vector<std::pair<uint32_t, int>>{{4, 0}, {3, 0}, {1, 0}, {2, 0}}));

    // The member on terminal 3 (user 103) leaves; the number comes back
    // with user 200.
    ASSERT_EQ(c.cache.removeItemBySuid(103), 0);
    auto newcomer = term(3, 200, "newcomer");
    newcomer.setVideos(cameras({0}, Zq::Open));
    c.cache.addItem(RRazUvodaCache::getNewItemId(), newcomer);
    EXPECT_FALSE(inOlds(3));
    EXPECT_TRUE(inOlds(4));
    EXPECT_EQ(sources(c.cache.selectValidLayoutTerms_ordered()),
              (std::vector<std::pair<uint32_t, int>>{{4, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// The cache's change count grows with every change of a table the video
// selection reads, made through the table itself as the control core and the
// mode manager make them, and stays where it is for reads and for writes
// that find nothing to change.
TEST(Cache, RevisionCountsEveryTablesChangesAndNoReads)
{
    Conference conf;
    RRazUvodaCache &cache = conf.cache;
    conf.join(2);
    cache.updateVideoModeBean(10001, RRazUvodaModeBean());
    const struct
    {
        const char *what;
        std::function<void()> write;
        bool changes;
    } cases[] = {
        {"terminal state",
         [&] {
             cache.terminalTable()->modifyTermState(2, [](RRazUvodaItemState &s) {
                 s.setNickName("renamed");
                 return true;
             });
         },
         true},
        {"nicknames shown", [&] { cache.terminalTable()->setNicknameVisble(false); }, true},
        {"nicknames shown as they were", [&] { cache.terminalTable()->setNicknameVisble(false); },
         false},
        {"role", [&] { cache.infoTable()->updateConfTermIdByType(Zq::eTerminalType_Speaker, 2); },
         true},
        {"activity", [&] { cache.infoTable()->updateConfActivity(2); }, true},
        // The cache's own role write decides under its lock and writes the
        // table: it counts a change only when the table changed.
        {"own terminal through the cache",
         [&] { cache.updateConfTermIdByType(Zq::eTerminalType_Own, 2); }, true},
        {"own terminal through the cache as it was",
         [&] { cache.updateConfTermIdByType(Zq::eTerminalType_Own, 2); }, false},
        {"speaker through the cache",
         [&] { cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 0); }, true},
        {"speaker through the cache as it was",
         [&] { cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 0); }, false},
        {"the own terminal named speaker",
         [&] { cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2); }, false},
        {"a terminal not in the conference named speaker",
         [&] { cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 99); }, false},
        {"layout rectangles",
         [&] {
             cache.layoutTable()->initRectSelectBeans(
                 10001, {RRtcRectSelectBean(0, 5, RTermSrcId(), true, 0)});
         },
         true},
        {"layout rectangles exchanged",
         [&] {
             LurmontTable::RectSelects beans{RRtcRectSelectBean(1, 5, RTermSrcId(), true, 0)};
             cache.layoutTable()->exchangeRectSelectBeans(10001, beans);
         },
         true},
        {"mode bean moved in",
         [&] { cache.layoutTable()->updateVideoModeBean(10001, RRazUvodaModeBean()); }, true},
        {"shown modes", [&] { cache.layoutTable()->updateShowMode({10001}); }, true},
        {"screens", [&] { cache.screenTable()->updateAllScreens(slothjson::RScreens_t()); }, true},
        {"render bean",
         [&] { cache.renderTable()->updateModeRenderBean(10001, RRtcModeRenderBean(10001)); },
         true},
        {"render bean read", [&] { (void)cache.renderTable()->selectModeRenderBean(10002); },
         false},
        {"stream info of nobody",
         [&] { cache.renderTable()->removeTerminalReceiveStreamInfo(RTermSrcId(9, 0)); }, false},
        {"selection", [&] { cache.see(RTermSrcId(2, 0), RRazUvodaSelectBean()); }, true},
        {"mode selections as stored",
         [&] { cache.vTable()->updateModeSelections(10001, cache.vTable()->selecteds(10001)); },
         false},
        {"stream class limit", [&] { cache.setMaxSelectLevel(9); }, true},
        {"stream class limit as it was", [&] { cache.setMaxSelectLevel(9); }, false},
        {"selection options",
         [&] { cache.optionsTable()->setSelectVideoOptions(slothjson::RSelectVideoOptions_t()); },
         true},
        {"product options",
         [&] { cache.productOptionTable()->setProductOptions(slothjson::RProductOptions_t()); },
         true},
        {"cache value", [&] { cache.updatePollStep(3); }, true},
        {"audience's choice", [&] { cache.updateAudienceSelectCas(true); }, true},
        {"another terminal's share",
         [&] { cache.updateROtherTermShareInfo(slothjson::ROtherTermShare_t()); }, true},
        // The first read of the role order fills it from the configuration;
        // the later ones only read it.
        {"role order taken from the configuration", [&] { (void)cache.getRVideoPri(); }, true},
        {"role order read", [&] { (void)cache.getRVideoPri(); }, false},
        {"reads",
         [&] {
             (void)cache.termState(2);
             (void)cache.selectConfTermIdByType(Zq::eTerminalType_Speaker);
             (void)cache.selectShowModeRectsOrdered();
             (void)cache.selectAllLayoutList(1);
             (void)cache.selecteds();
             (void)cache.selectSelectVideoOptions();
             (void)cache.is4K();
             (void)cache.selectPollStep();
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = cache.revision();
        c.write();
        if (c.changes) {
            EXPECT_GT(cache.revision(), before);
        } else {
            EXPECT_EQ(cache.revision(), before);
        }
    }
}
