// The video-selection cycle over the real conference state cache and hub:
// bindings of terminals, own video and shared content to the shown
// rectangles, the engine requests a pass makes, the layout pushes, and the
// lifecycle of the selection thread (leave per stop, fast rejoin, teardown).
#include "platform/corelib/RApp.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RManualClock.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/selection/RSelectVideoCacheData.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"
#include "rtcbusiness/meeting/selection/RTermListIndex.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/meeting/videomode/tests/ModeTestSupport.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/tests/HubRecorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

using namespace Zq;
using namespace Zq::RRtc;
using Requests = RSelectVideoThread::Requests;

namespace {

constexpr int kMode = 10001;
constexpr uint32_t kOwn = 1;
const std::string kLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts";
const std::string kStreamSets = "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectvideos";
const std::string kNicknames = "zq:rmessage:endpoint:razuvoda:layout:layouts:id:nickname";

class PushRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        std::lock_guard<std::mutex> hold(lock);
        headers.push_back(msg.header);
        if (msg.header.endpoint == kLayouts)
            layouts.push_back(msg.data);
        if (msg.header.endpoint == kStreamSets)
            streams.push_back(msg.data);
        if (msg.header.endpoint == kNicknames)
            nicknames.push_back(msg.data);
        return 0;
    }
    std::vector<std::string> streamSets()
    {
        std::lock_guard<std::mutex> hold(lock);
        return streams;
    }
    std::size_t layoutCount()
    {
        std::lock_guard<std::mutex> hold(lock);
        return layouts.size();
    }
    std::mutex lock;
    std::vector<std::string> layouts;
    std::vector<std::string> streams;
    std::vector<std::string> nicknames;
    // Of every push, in the order they came.
    std::vector<slothjson::RMessageHeader_t> headers;
};

// Every request list the cycle hands to the engine, in order.
class RequestLog
{
public:
    RSelectVideoThread::RequestSink sink()
    {
        return [this](const Requests &r) {
            std::lock_guard<std::mutex> hold(lock);
            calls.push_back(r);
            changed.notify_all();
            return 0;
        };
    }
    std::vector<Requests> take()
    {
        std::lock_guard<std::mutex> hold(lock);
        std::vector<Requests> out;
        out.swap(calls);
        return out;
    }
    // Waits (30 s at most) until a call satisfies pred.
    template <typename Pred> bool waitFor(Pred pred)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(30), [&] {
            for (const Requests &c : calls)
                if (pred(c))
                    return true;
            return false;
        });
    }
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Requests> calls;
};

// The conference side of the version-4 selection: what it was asked to
// subscribe (user, stream) -> profile, to unsubscribe, and the screen calls,
// in the order they came. subscribeVideo answers `answer`.
class SubscriptionLog : public ZQ::IZentrolConference
{
public:
    using Key = std::pair<std::uint64_t, int>;
    using Lists = std::map<Key, int>;
    int subscribeVideo(std::list<VimoroRtc::VideoStreamRequest> &list) override
    {
        if (onSubscribe)
            onSubscribe();
        std::lock_guard<std::mutex> hold(lock);
        events.push_back("subscribe");
        for (const auto &r : list) {
            EXPECT_EQ(r.streamType, 0);
            EXPECT_EQ(r.fpsType, 3);
            subscribed[{r.userId, r.streamId}] = r.profileType;
        }
        return answer;
    }
    int unsubscribeVideo(std::list<VimoroRtc::VideoStreamRequest> &list) override
    {
        std::lock_guard<std::mutex> hold(lock);
        events.push_back("unsubscribe");
        for (const auto &r : list)
            unsubscribed[{r.userId, r.streamId}] = r.profileType;
        return 0;
    }
    int subscribeScreen(std::uint64_t userId, VimoroRtc::ZQRenderSink *) override
    {
        std::lock_guard<std::mutex> hold(lock);
        events.push_back("subscribeScreen " + std::to_string(userId));
        return 0;
    }
    int unsubscribeScreen(std::uint64_t userId) override
    {
        std::lock_guard<std::mutex> hold(lock);
        events.push_back("unsubscribeScreen " + std::to_string(userId));
        return 0;
    }
    void clear()
    {
        std::lock_guard<std::mutex> hold(lock);
        subscribed.clear();
        unsubscribed.clear();
        events.clear();
    }

    std::function<void()> onSubscribe;
    int answer = 0;
    std::mutex lock;
    Lists subscribed;
    Lists unsubscribed;
    std::vector<std::string> events;
};

// (terminal, source) -> stream class of one request list.
std::map<std::pair<int, int>, int> classes(const std::vector<Requests> &calls)
{
    std::map<std::pair<int, int>, int> out;
    for (const Requests &c : calls)
        for (const auto &r : c)
            out[{r.terId, r.srcid}] = r.video_type;
    return out;
}

RRazUvodaItemState term(uint32_t terId, int videoState = Zq::Open)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(static_cast<int>(500 + terId));
    s.setNickName("t" + std::to_string(terId));
    s.setOnline(true);
    slothjson::RDevice_t cam;
    cam.type = 1;
    cam.options.id = 0;
    cam.options.pri = 0;
    cam.options.state = videoState;
    s.setVideos({cam});
    return s;
}

struct Rect
{
    int state;
    RRect geometry;
};

class SelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A parameterised test's name ends in "/<index>": one folder, not a
        // folder the removal below would leave behind around it.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_dir = std::filesystem::temp_directory_path() /
                ("selection-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(m_dir);
        ::setenv(RApp::appDirEnvName(), m_dir.c_str(), 1);
        ctrl = std::make_unique<RRtcMasterControl>(&cache);
        ui.layouts.clear();
        ctrl->setDaveVOCallback(&ui);
        cache.updateConfActivity(2);
        addTerm(kOwn);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
    }
    void TearDown() override
    {
        thread.reset();
        ctrl.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // n passes of the selection made, 200 ms apart.
    void passes(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.advance(200);
            thread->runPass();
        }
    }
    RSelectVideoThread &make()
    {
        thread = std::make_unique<RSelectVideoThread>(RRtcBusinessConfig(ctrl.get()), clock,
                                                      requests.sink());
        thread->updateMeetingState(true);
        thread->setRunning();
        return *thread;
    }
    void addTerm(uint32_t id, int videoState = Zq::Open)
    {
        itemIds[id] = RRazUvodaCache::getNewItemId();
        cache.addItem(itemIds[id], term(id, videoState));
    }
    void removeTerm(uint32_t id) { cache.removeItem(itemIds[id]); }
    // One shown screen of the given rectangles (ids 0, 1, ...); `held`
    // gives rectangles the source the layout holds them for.
    void layout(const std::vector<Rect> &rects, const std::map<int, RTermSrcId> &held = {})
    {
        slothjson::RScreens_t screens;
        slothjson::RScreen_t s;
        s.id = 1;
        s.options.id = 1;
        s.options.modeid = kMode;
        s.options.is_hidden = false;
        screens.screens = {s};
        cache.updateAllScreens(screens);
        RRazUvodaModeBean bean;
        std::map<int, RRenderRect> render;
        LurmontTable::RectSelects selects;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const int id = static_cast<int>(i);
            render[id] = RRenderRect(id, {0, 0, 0.5, 0.5}, rects[i].geometry, 0, 3);
            const auto h = held.find(id);
            selects.push_back(RRtcRectSelectBean(
                id, rects[i].state, h == held.end() ? RTermSrcId() : h->second, i == 0, id));
        }
        bean.setRects(render);
        cache.updateVideoModeBean(kMode, bean);
        cache.initRectSelectBeans(kMode, selects);
        cache.updateShowMode({kMode});
    }
    static std::vector<Rect> grid(int count, RRect size = {0, 0, 640, 360})
    {
        return std::vector<Rect>(static_cast<std::size_t>(count), Rect{5, size});
    }
    // Rect id -> terminal id of the published render bean.
    std::map<int, uint32_t> shown()
    {
        std::map<int, uint32_t> out;
        for (const auto &[rect, source] : cache.selectRectId2TerIdMapByMode(kMode))
            out[rect] = source.terId();
        return out;
    }

    std::filesystem::path m_dir;
    RRazUvodaCache cache;
    PushRecorder ui;
    std::unique_ptr<RRtcMasterControl> ctrl;
    RManualClock clock{1000};
    RequestLog requests;
    std::unique_ptr<RSelectVideoThread> thread;
    std::map<uint32_t, uint32_t> itemIds;
};

} // namespace

TEST(SelectionRules, StreamClassGivesTheSubscriptionProfile)
{
    // Class -> profile; classes outside 1 to 14 ask 1080p.
    const std::map<int, int> table{{0, 10},  {1, 0},   {2, 0},   {3, 2},   {4, 2},   {5, 2},
                                   {6, 2},   {7, 6},   {8, 6},   {9, 8},   {10, 9},  {11, 10},
                                   {12, 11}, {13, 12}, {14, 13}, {15, 10}, {16, 10}, {-1, 10}};
    for (const auto &[videoType, profile] : table)
        EXPECT_EQ(static_cast<int>(RSelectVideoThread::makeVideosType(videoType)), profile)
            << "class " << videoType;
}

TEST(SelectionRules, StreamClassOfARequestFollowsTheSizeTable)
{
    const RRazUvodaItemState open = term(7);
    const RRazUvodaItemState closed = term(7, Zq::Closed);
    struct Case
    {
        uint32_t width, height;
        int source;
        const RRazUvodaItemState *state;
        int maxLevel;
        int expected;
    };
    const Case cases[] = {
        {1280, 720, 0, &open, 14, 10},  {1281, 720, 0, &open, 14, 12},
        {1920, 1080, 0, &open, 14, 12}, {2560, 1440, 0, &open, 14, 12},
        {3840, 2160, 0, &open, 14, 13}, {7680, 4320, 0, &open, 14, 14},
        {7681, 10, 0, &open, 14, 12},   {160, 90, 0, &open, 14, 1},
        {0, 720, 0, &open, 14, 0},      {640, 360, 0, &closed, 14, 0},
        {1920, 1080, 0, &open, 7, 7},   {1920, 1080, 31, &open, 7, 15},
        {0, 0, 31, &open, 7, 16},
    };
    for (const Case &c : cases) {
        RRazUvodaSelectBean bean;
        bean.setWidth(c.width);
        bean.setHeight(c.height);
        const auto p = RSelectVideoThread::makeSelectVideoParame(RTermSrcId(7, c.source), bean,
                                                                 *c.state, c.maxLevel);
        EXPECT_EQ(p.video_type, c.expected) << c.width << "x" << c.height << " src " << c.source;
        EXPECT_EQ(p.terId, 7);
    }
    EXPECT_EQ(
        RSelectVideoThread::makeSelectVideoParame(RTermSrcId(), RRazUvodaSelectBean(), open, 14)
            .terId,
        0);
}

TEST(SelectionRules, LargestClassPerModeAndSourceWinsAndOwnVideoIsNotAsked)
{
    RSelectVideoThread::ModeSelections map;
    const auto bean = [](uint32_t ter, int cls) {
        RRazUvodaSelectBean b;
        b.setTId(RTermSrcId(ter, 0));
        VimoroRtc::RequestVideoParam p;
        p.video_type = cls;
        b.setVideoParam(p);
        return b;
    };
    RSelectVideoThread::updateSelectVideo(kMode, bean(2, 7), map, false, kOwn);
    RSelectVideoThread::updateSelectVideo(kMode, bean(2, 5), map, false, kOwn);
    RSelectVideoThread::updateSelectVideo(kMode, bean(2, 10), map, false, kOwn);
    RSelectVideoThread::updateSelectVideo(kMode, bean(kOwn, 10), map, false, kOwn);
    RSelectVideoThread::updateSelectVideo(11001, bean(3, 10), map, false, kOwn);
    RSelectVideoThread::updateSelectVideo(-1, bean(3, 10), map, false, kOwn);
    ASSERT_EQ(map.size(), 1u);
    ASSERT_EQ(map[kMode].size(), 1u);
    EXPECT_EQ(map[kMode].begin()->second.videoParam().video_type, 10);
    RSelectVideoThread::updateSelectVideo(kMode, bean(kOwn, 10), map, true, kOwn);
    EXPECT_EQ(map[kMode].size(), 2u);
}

TEST(SelectionRules, RequestsPairBySourceAndTermListsMatchWildcards)
{
    Requests list;
    VimoroRtc::RequestVideoParam a;
    a.terId = 2;
    a.srcid = 0;
    a.video_type = 7;
    RSelectVideoThread::appendSelectParam(a, list);
    a.video_type = 10;
    RSelectVideoThread::appendSelectParam(a, list);
    VimoroRtc::RequestVideoParam none;
    none.terId = 0;
    RSelectVideoThread::appendSelectParam(none, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().video_type, 10);

    const std::list<RTermSrcId> terms = {RTermSrcId(2, 0), RTermSrcId(3, -1)};
    EXPECT_TRUE(RSelectVideoThread::isInTermList(RTermSrcId(2, 0), terms));
    EXPECT_TRUE(RSelectVideoThread::isInTermList(RTermSrcId(2, -1), terms));
    EXPECT_TRUE(RSelectVideoThread::isInTermList(RTermSrcId(3, 5), terms));
    EXPECT_FALSE(RSelectVideoThread::isInTermList(RTermSrcId(2, 1), terms));
    EXPECT_FALSE(RSelectVideoThread::isInTermList(RTermSrcId(4, 0), terms));
}

// The cycle's index of a terminal list answers as a walk of the list does,
// the wildcard source on either side included, also for entries added after
// it was made.
TEST(SelectionRules, TermListIndexAnswersAsTheListWalk)
{
    const std::list<RTermSrcId> lists[] = {
        {},
        {RTermSrcId(2, 0), RTermSrcId(3, -1)},
        {RTermSrcId(5, 2), RTermSrcId(5, 0), RTermSrcId(5, 31), RTermSrcId(1, -2)},
        {RTermSrcId(7, -1), RTermSrcId(7, 4), RTermSrcId(0, 0)},
    };
    std::vector<RTermSrcId> asked;
    for (uint32_t t : {0u, 1u, 2u, 3u, 5u, 7u, 9u})
        for (int src : {-2, -1, 0, 1, 2, 4, 31})
            asked.emplace_back(t, src);
    for (const auto &list : lists) {
        const RTermListIndex index(list);
        RTermListIndex grown;
        std::list<RTermSrcId> walked;
        for (const RTermSrcId &e : list) {
            // The lists made one entry at a time answer on the way too.
            for (const RTermSrcId &q : asked)
                ASSERT_EQ(grown.contains(q), RSelectVideoThread::isInTermList(q, walked))
                    << q.toString();
            grown.add(e);
            walked.push_back(e);
        }
        for (const RTermSrcId &q : asked) {
            const bool expected = RSelectVideoThread::isInTermList(q, list);
            EXPECT_EQ(index.contains(q), expected) << q.toString() << " in " << list.size();
            EXPECT_EQ(grown.contains(q), expected) << q.toString() << " in " << list.size();
        }
    }
}

// 1 to 4 peers beside the own video on a grid of five rectangles: every
// terminal gets one rectangle in terminal order, the render beans reach the
// cache, and the engine is asked for every peer (never the own video) in the
// class of its rectangle.
class SelectionPeersTest : public SelectionTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(SelectionPeersTest, BindsPeersAndOwnVideoAndRequestsEachPeerInItsClass)
{
    const uint32_t peers = static_cast<uint32_t>(GetParam());
    for (uint32_t p = 0; p < peers; ++p)
        addTerm(2 + p);
    layout(grid(5));
    make().runPass();
    std::map<int, uint32_t> expected;
    for (uint32_t t = 0; t <= peers; ++t)
        expected[static_cast<int>(t)] = kOwn + t;
    for (int r = static_cast<int>(peers) + 1; r < 5; ++r)
        expected[r] = 0;
    EXPECT_EQ(shown(), expected);
    std::map<std::pair<int, int>, int> wanted;
    for (uint32_t p = 0; p < peers; ++p)
        wanted[{static_cast<int>(2 + p), 0}] = 7;
    EXPECT_EQ(classes(requests.take()), wanted);
    EXPECT_EQ(ui.layoutCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(OneToFour, SelectionPeersTest, ::testing::Values(1, 2, 3, 4));

TEST_F(SelectionTest, SteadyPassesAskNothingAndPushNothing)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    make().runPass();
    ASSERT_EQ(requests.take().size(), 1u);
    ASSERT_EQ(ui.layoutCount(), 1u);
    for (int i = 0; i < 3; ++i) {
        clock.advance(200);
        thread->runPass();
    }
    EXPECT_TRUE(requests.take().empty());
    EXPECT_EQ(ui.layoutCount(), 1u);
}

// The engine's list asks the smaller classes first, whatever order the
// sources come in: a peer in a large rectangle after one in a small one,
// the small one first in a list of one class each.
TEST_F(SelectionTest, TheEngineIsAskedTheSmallerClassesFirst)
{
    addTerm(2);
    addTerm(3);
    addTerm(4);
    layout({Rect{5, {0, 0, 320, 180}}, Rect{5, {0, 0, 1920, 1080}}, Rect{5, {0, 0, 320, 180}},
            Rect{5, {0, 0, 640, 360}}});
    make().runPass();
    const std::vector<Requests> calls = requests.take();
    ASSERT_EQ(calls.size(), 1u);
    std::vector<std::pair<int, int>> asked;
    for (const auto &r : calls.front())
        asked.emplace_back(r.terId, r.video_type);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].first, 3);
    EXPECT_EQ(asked[1].first, 4);
    EXPECT_EQ(asked[2].first, 2);
    EXPECT_LT(asked[0].second, asked[1].second);
    EXPECT_LT(asked[1].second, asked[2].second);
}

// While this terminal is of the special kind, the cycles ask the engine for
// nothing, a camera change among them; once it is an ordinary one again the
// next cycle asks for what the cycles want.
TEST_F(SelectionTest, WhileThisTerminalIsOfTheSpecialKindTheEngineIsAskedNothing)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    const auto special = [&](int type) {
        cache.modifyTermState(kOwn, [type](RRazUvodaItemState &s) {
            s.setSpecialType(type);
            return true;
        });
        clock.advance(200);
    };
    special(1);
    make().runPass();
    EXPECT_TRUE(requests.take().empty());
    cache.modifyTermState(2, [](RRazUvodaItemState &s) {
        s.setVideoState(0, Zq::Closed);
        return true;
    });
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(requests.take().empty());
    special(0);
    thread->runPass();
    EXPECT_EQ(classes(requests.take()), (std::map<std::pair<int, int>, int>{{{3, 0}, 7}}));
}

// Each layout push reaches the user interface and the room's subscribers
// with the same text (one handed on after the other), also when a camera
// changed it.
TEST_F(SelectionTest, TheLayoutTextReachesTheUserInterfaceAndTheRoomSubscribersAlike)
{
    hubtest::RecordingSubscriber room({"v2:razuvoda:rooms:layouts"});
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    make().runPass();
    cache.modifyTermState(3, [](RRazUvodaItemState &s) {
        s.setVideoState(0, Zq::Closed);
        return true;
    });
    clock.advance(200);
    thread->runPass();
    std::vector<std::string> told;
    for (const auto &notice : room.notices())
        told.push_back(notice.data);
    std::lock_guard<std::mutex> hold(ui.lock);
    ASSERT_EQ(ui.layouts.size(), 2u);
    EXPECT_NE(ui.layouts[0], ui.layouts[1]);
    EXPECT_EQ(told, ui.layouts);
}

// The cycles keep the terminal states they read from one cycle to the next
// and read them again each cycle: a camera that closes or opens between two
// steady passes changes the next pass's request for that source, and the
// passes after it are quiet again.
TEST_F(SelectionTest, AStateChangedBetweenSteadyPassesIsReadByTheNext)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    make().runPass();
    ASSERT_FALSE(requests.take().empty());
    passes(3);
    ASSERT_TRUE(requests.take().empty());
    const auto camera = [&](int state) {
        cache.modifyTermState(2, [state](RRazUvodaItemState &s) {
            s.setVideoState(0, state);
            return true;
        });
    };
    camera(Zq::Closed);
    passes(1);
    std::vector<Requests> calls = requests.take();
    ASSERT_FALSE(calls.empty());
    for (const Requests &c : calls)
        for (const auto &r : c)
            EXPECT_EQ(r.terId, 2) << "only the changed terminal is asked again";
    passes(2);
    EXPECT_TRUE(requests.take().empty());
    camera(Zq::Open);
    passes(1);
    EXPECT_EQ(classes(requests.take()), (std::map<std::pair<int, int>, int>{{{2, 0}, 7}}));
    passes(2);
    EXPECT_TRUE(requests.take().empty());
}

namespace {

// A change made between steady passes: what the first pass after it asks
// (source -> class) and whether it pushes a layout naming "renamed".
struct SteadyChange
{
    const char *name;
    std::function<void(RRazUvodaCache &)> change;
    std::map<std::pair<int, int>, int> asked;
    bool renamedPushed;
};

const std::vector<SteadyChange> &steadyChanges()
{
    static const std::vector<SteadyChange> cases = {
        {"TerminalState",
         [](RRazUvodaCache &cache) {
             cache.modifyTermState(2, [](RRazUvodaItemState &s) {
                 s.setVideoState(0, Zq::Closed);
                 return true;
             });
         },
         {{{2, 0}, 0}},
         false},
        {"Role",
         [](RRazUvodaCache &cache) { cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3); },
         {{{3, 31}, 15}},
         false},
        {"LayoutRectangles",
         [](RRazUvodaCache &cache) {
             RRazUvodaModeBean bean = cache.selectVideoModeBean(kMode);
             std::map<int, RRenderRect> render;
             for (int id = 0; id < 4; ++id)
                 render[id] = RRenderRect(id, {0, 0, 0.5, 0.5}, {0, 0, 320, 180}, 0, 3);
             bean.setRects(render);
             cache.updateVideoModeBean(kMode, bean);
         },
         {{{2, 0}, 3}, {{3, 0}, 3}},
         false},
        {"Nickname",
         [](RRazUvodaCache &cache) {
             cache.modifyTermState(3, [](RRazUvodaItemState &s) {
                 s.setNickName("renamed");
                 return true;
             });
         },
         {},
         true},
    };
    return cases;
}

class SteadyChangeTest : public SelectionTest, public ::testing::WithParamInterface<std::size_t>
{
};

} // namespace

// A steady cycle ends as soon as it sees that nothing it reads changed; each
// kind of change between steady passes still reaches the next pass, and the
// passes after it are quiet again. A steady pass writes nothing into the
// cache.
TEST_P(SteadyChangeTest, AChangeBetweenSteadyPassesReachesTheNext)
{
    const SteadyChange &c = steadyChanges()[GetParam()];
    addTerm(2);
    addTerm(3);
    layout({{0, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    make().runPass();
    passes(2);
    requests.take();
    const std::size_t pushed = ui.layoutCount();
    const std::uint64_t steady = cache.revision();
    passes(3);
    ASSERT_TRUE(requests.take().empty());
    ASSERT_EQ(ui.layoutCount(), pushed);
    EXPECT_EQ(cache.revision(), steady) << "a steady pass writes nothing";

    c.change(cache);
    passes(1);
    EXPECT_EQ(classes(requests.take()), c.asked);
    const std::size_t after = ui.layoutCount();
    if (c.renamedPushed) {
        ASSERT_GT(after, pushed);
        EXPECT_NE(ui.layouts.back().find("renamed"), std::string::npos);
    }
    passes(3);
    EXPECT_TRUE(requests.take().empty());
    EXPECT_EQ(ui.layoutCount(), after);
}
INSTANTIATE_TEST_SUITE_P(Kinds, SteadyChangeTest,
                         ::testing::Range<std::size_t>(0, steadyChanges().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return std::string(steadyChanges()[info.param].name);
                         });

namespace {

// A change made while three screens show four rectangles each (terminals
// 1 to 4 in the meeting), named for the test. After a leave the polled
// rectangles keep the terminals they showed (a leave reshuffles nobody), so
// a new selection, which remembers nothing, binds otherwise.
struct ScreenChange
{
    const char *name;
    std::function<void(RRazUvodaCache &, std::map<uint32_t, uint32_t> &)> change;
    bool asNewSelection = true;
};

const std::vector<ScreenChange> &screenChanges()
{
    static const std::vector<ScreenChange> cases = {
        {"CameraCloses",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &) {
             cache.modifyTermState(2, [](RRazUvodaItemState &s) {
                 s.setVideoState(0, Zq::Closed);
                 return true;
             });
         }},
        {"SpeakerRole",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &) {
             cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
         }},
        {"SecondScreensRectangles",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &) {
             RRazUvodaModeBean bean = cache.selectVideoModeBean(kMode + 1);
             std::map<int, RRenderRect> render;
             for (int id = 0; id < 4; ++id)
                 render[id] = RRenderRect(id, {0.5, 0.5, 0.25, 0.25}, {0, 0, 320, 180}, 0, 3);
             bean.setRects(render);
             cache.updateVideoModeBean(kMode + 1, bean);
         }},
        // (A running selection keeps the others where they were; a new one
        // binds them in order.)
        {"RectangleTypes",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &) {
             // The second screen's rectangle 1 now fixed on terminal 3.
             LurmontTable::RectSelects selects;
             for (int id = 0; id < 4; ++id)
                 selects.push_back(id == 1 ? RRtcRectSelectBean(id, 4, RTermSrcId(3, 0), false, id)
                                           : RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
             cache.initRectSelectBeans(kMode + 1, selects);
         },
         false},
        {"Nickname",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &) {
             cache.modifyTermState(4, [](RRazUvodaItemState &s) {
                 s.setNickName("renamed");
                 return true;
             });
         }},
        // A pinned rectangle in the middle of the first screen puts the
        // kept bind result in another order than the rectangles; the cycle
        // after it (a camera closing) still finds each rectangle's entry.
        {"PinnedRectangleThenCamera",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &) {
             LurmontTable::RectSelects selects;
             for (int id = 0; id < 4; ++id)
                 selects.push_back(id == 2 ? RRtcRectSelectBean(id, 4, RTermSrcId(4, 0), false, id)
                                           : RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
             cache.initRectSelectBeans(kMode, selects);
             cache.modifyTermState(2, [](RRazUvodaItemState &s) {
                 s.setVideoState(0, Zq::Closed);
                 return true;
             });
         },
         false},
        {"TerminalJoins",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &items) {
             items[5] = RRazUvodaCache::getNewItemId();
             cache.addItem(items[5], term(5));
         }},
        {"TerminalLeaves",
         [](RRazUvodaCache &cache, std::map<uint32_t, uint32_t> &items) {
             cache.removeItem(items[3]);
         },
         false},
    };
    return cases;
}

class ScreenChangeTest : public SelectionTest, public ::testing::WithParamInterface<std::size_t>
{
protected:
    // Three shown screens (modes kMode to kMode + 2) of four polled
    // rectangles each.
    void threeScreens()
    {
        slothjson::RScreens_t screens;
        std::list<Zq::eRtcMode> shownModes;
        for (int m = 0; m < 3; ++m) {
            const int mode = kMode + m;
            slothjson::RScreen_t s;
            s.id = m + 1;
            s.options.id = m + 1;
            s.options.modeid = mode;
            s.options.is_hidden = false;
            screens.screens.push_back(s);
            shownModes.push_back(mode);
            RRazUvodaModeBean bean;
            std::map<int, RRenderRect> render;
            LurmontTable::RectSelects selects;
            for (int id = 0; id < 4; ++id) {
                render[id] = RRenderRect(id, {0, 0, 0.5, 0.5}, {0, 0, 640, 360}, 0, 3);
                selects.push_back(RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
            }
            bean.setRects(render);
            cache.updateVideoModeBean(mode, bean);
            cache.initRectSelectBeans(mode, selects);
        }
        cache.updateAllScreens(screens);
        cache.updateShowMode(shownModes);
    }
    // Terminals 2 to 4 joined and the three screens shown by a selection
    // that has run its first cycles; the number of layout pushes so far.
    std::size_t shownOnThreeScreens()
    {
        for (uint32_t id = 2; id <= 4; ++id)
            addTerm(id);
        threeScreens();
        make().runPass();
        passes(2);
        return ui.layoutCount();
    }
    // What a cycle leaves for others to read: the streams each shown mode
    // wants (source -> class) and each mode's rectangle bindings.
    std::map<int, std::map<std::pair<int, int>, int>> wanted()
    {
        std::map<int, std::map<std::pair<int, int>, int>> out;
        for (int mode = kMode; mode < kMode + 3; ++mode)
            for (const auto &[source, bean] : cache.vTable()->selecteds(mode))
                out[mode][{static_cast<int>(source.terId()), source.srcId()}] =
                    bean.videoParam().video_type;
        return out;
    }
    std::map<int, std::map<int, uint32_t>> bindings()
    {
        std::map<int, std::map<int, uint32_t>> out;
        for (int mode = kMode; mode < kMode + 3; ++mode)
            for (const auto &[rect, source] : cache.selectRectId2TerIdMapByMode(mode))
                out[mode][rect] = source.terId();
        return out;
    }
};

} // namespace

// A cycle after a change sends the layout message (whose unchanged screens
// keep the text written for them before) as the whole list written anew,
// and sends and leaves what the full first cycle of a new selection over
// the same cache sends and leaves: the same message, wanted streams and
// bindings.
TEST_P(ScreenChangeTest, ACycleAfterAChangeSendsWhatAFullCycleWould)
{
    const ScreenChange &c = screenChanges()[GetParam()];
    const std::size_t before = shownOnThreeScreens();
    ASSERT_GT(before, 0u);

    c.change(cache, itemIds);
    passes(1);
    ASSERT_GT(ui.layoutCount(), before) << "each of these changes shows in the layout";
    const std::string sent = ui.layouts.back();
    std::string whole;
    ASSERT_TRUE(slothjson::dump_to_string(cache.selectAllLayoutList(1), whole));
    EXPECT_EQ(sent, whole);
    const auto wantedAfter = wanted();
    const auto boundAfter = bindings();
    EXPECT_FALSE(wantedAfter.empty());
    if (!c.asNewSelection)
        return;

    // A new selection over the same cache runs its first, full cycle.
    thread.reset();
    ui.layouts.clear();
    make().runPass();
    ASSERT_FALSE(ui.layouts.empty());
    EXPECT_EQ(ui.layouts.front(), sent);
    EXPECT_EQ(wanted(), wantedAfter);
    EXPECT_EQ(bindings(), boundAfter);
}
INSTANTIATE_TEST_SUITE_P(Kinds, ScreenChangeTest,
                         ::testing::Range<std::size_t>(0, screenChanges().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return std::string(screenChanges()[info.param].name);
                         });

// A screen whose geometry holds a number JSON cannot express (a rectangle
// of a screen without size) sends no layout text at all rather than a list
// with that screen's place empty; an empty list after it is still sent, and
// once the geometry is sound again the whole list goes out.
TEST_F(ScreenChangeTest, AGeometryJsonCannotExpressSendsNoBrokenLayout)
{
    const std::size_t before = shownOnThreeScreens();
    ASSERT_GT(before, 0u);
    const RRazUvodaModeBean sound = cache.selectVideoModeBean(kMode + 1);

    RRazUvodaModeBean broken = sound;
    std::map<int, RRenderRect> render;
    for (int id = 0; id < 4; ++id)
        render[id] = RRenderRect(id, {0, 0, std::nan(""), 0.5}, {0, 0, 640, 360}, 0, 3);
    broken.setRects(render);
    cache.updateVideoModeBean(kMode + 1, broken);
    passes(2);
    for (std::size_t i = before; i < ui.layouts.size(); ++i) {
        slothjson::LurmontOptionsList_t sent;
        EXPECT_TRUE(slothjson::load_from_string(ui.layouts[i], sent)) << ui.layouts[i];
        EXPECT_EQ(sent.layouts.size(), 3u) << ui.layouts[i];
    }

    // Every screen closed meanwhile: the user interface, still showing the
    // last sound list, is told that nothing is laid out any more.
    cache.updateAllScreens(slothjson::RScreens_t());
    cache.updateShowMode({});
    const std::size_t unsent = ui.layoutCount();
    passes(1);
    ASSERT_GT(ui.layoutCount(), unsent) << "the empty list was not pushed";
    EXPECT_EQ(ui.layouts.back(), std::string());

    threeScreens();
    cache.updateVideoModeBean(kMode + 1, sound);
    passes(1);
    ASSERT_FALSE(ui.layouts.empty());
    std::string whole;
    ASSERT_TRUE(slothjson::dump_to_string(cache.selectAllLayoutList(1), whole));
    EXPECT_EQ(ui.layouts.back(), whole);
}

namespace {

// A user interface whose handler throws on the first layout push it gets.
class ThrowingOnceUi : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        if (msg.header.endpoint != kLayouts)
            return 0;
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("handler failed");
        }
        layouts.push_back(msg.data);
        return 0;
    }
    bool thrown = false;
    std::vector<std::string> layouts;
};

} // namespace

// A push handler that throws once does not silence the pushes after it:
// the next change still reaches the user interface.
TEST_F(SelectionTest, PushesGoOnAfterAHandlerThrew)
{
    ThrowingOnceUi failing;
    ctrl->setDaveVOCallback(&failing);
    addTerm(2);
    layout(grid(4));
    make();
    EXPECT_THROW(thread->runPass(), std::runtime_error);
    ASSERT_TRUE(failing.thrown);
    addTerm(3);
    clock.advance(200);
    thread->runPass();
    ASSERT_EQ(failing.layouts.size(), 1u);
    EXPECT_NE(failing.layouts[0].find("\"termid\":3"), std::string::npos) << failing.layouts[0];
    ctrl->setDaveVOCallback(&ui);
}

// A request list the engine refuses (not ready yet) is not taken as made:
// the next pass asks for the same streams again, and once the engine took
// them the passes are quiet again.
TEST_F(SelectionTest, RefusedRequestsAreAskedAgainNextPass)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    int answer = -1;
    std::vector<Requests> calls;
    thread = std::make_unique<RSelectVideoThread>(RRtcBusinessConfig(ctrl.get()), clock,
                                                  [&](const Requests &r) {
                                                      calls.push_back(r);
                                                      return answer;
                                                  });
    thread->updateMeetingState(true);
    thread->setRunning();
    const std::map<std::pair<int, int>, int> both{{{2, 0}, 7}, {{3, 0}, 7}};
    thread->runPass();
    EXPECT_EQ(classes(calls), both);
    calls.clear();
    answer = 0;
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(classes(calls), both);
    calls.clear();
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(calls.empty());
}

namespace {

// A selection of either version that tells whether another thread could
// take its lock at the moment of asking.
template <typename Selection> class LockProbe : public Selection
{
public:
    using Selection::Selection;
    bool lockFreeElsewhere()
    {
        return std::async(std::launch::async,
                          [this] {
                              if (!this->selectionLock().try_lock())
                                  return false;
                              this->selectionLock().unlock();
                              return true;
                          })
            .get();
    }
};

} // namespace

// The cycle calls the engine after it released the selection lock (the
// list request of version 1, the subscriptions and unsubscriptions of
// version 4), so that the selection's other callers never wait for the
// engine; what the engine refuses is still asked again next cycle.
TEST_F(SelectionTest, TheEngineIsCalledWithoutTheSelectionLock)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    std::vector<bool> free;
    int answer = -1;
    const auto cycle = [&] {
        clock.advance(200);
        thread->runPass();
    };
    {
        LockProbe<RSelectVideoThread> *probe = nullptr;
        std::vector<Requests> calls;
        auto owned = std::make_unique<LockProbe<RSelectVideoThread>>(
            RRtcBusinessConfig(ctrl.get()), clock, [&](const Requests &r) {
                free.push_back(probe->lockFreeElsewhere());
                calls.push_back(r);
                return answer;
            });
        probe = owned.get();
        thread = std::move(owned);
        thread->updateMeetingState(true);
        thread->setRunning();
        cycle();
        cycle();
        EXPECT_EQ(calls.size(), 2u) << "a refused list is asked again";
        EXPECT_EQ(classes(calls), (std::map<std::pair<int, int>, int>{{{2, 0}, 7}, {{3, 0}, 7}}));
        EXPECT_EQ(free, std::vector<bool>(2, true)) << "list request";
        thread.reset();
    }
    free.clear();
    {
        SubscriptionLog conference;
        conference.answer = -1;
        auto owned = std::make_unique<LockProbe<RSelectVideoThreadV4>>(
            RRtcBusinessConfig(ctrl.get()), clock, requests.sink(), &conference);
        LockProbe<RSelectVideoThreadV4> *probe = owned.get();
        conference.onSubscribe = [&] { free.push_back(probe->lockFreeElsewhere()); };
        thread = std::move(owned);
        thread->updateMeetingState(true);
        thread->setRunning();
        cycle();
        conference.answer = 0;
        cycle();
        EXPECT_EQ(conference.subscribed, (SubscriptionLog::Lists{{{502, 0}, 6}, {{503, 0}, 6}}))
            << "a refused subscription is asked again";
        EXPECT_EQ(free, std::vector<bool>(2, true)) << "subscriptions";
        cycle();
        EXPECT_EQ(free.size(), 2u) << "steady";
        thread.reset();
    }
}

// A peer that leaves has its stream closed; the others keep their places;
// one layout push tells the user interface.
TEST_F(SelectionTest, LeavingPeerIsClosedOthersStayAndOneLayoutPushFollows)
{
    addTerm(2);
    addTerm(3);
    addTerm(4);
    layout(grid(4));
    make().runPass();
    requests.take();
    removeTerm(3);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(classes(requests.take()), (std::map<std::pair<int, int>, int>{{{3, 0}, 0}}));
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 0}, {3, 4}}));
    EXPECT_EQ(ui.layoutCount(), 2u) << ui.layouts.front();
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(ui.layoutCount(), 2u);
}

// A terminal whose primary camera is its second (source 1) is bound by
// both its sources, the primary first, each in a rectangle of its own, and
// both are asked for.
TEST_F(SelectionTest, ATerminalIsBoundByEachOfItsSourcesPrimaryFirst)
{
    addTerm(2);
    RRazUvodaItemState state = term(3);
    slothjson::RDevice_t first = state.videos().front();
    slothjson::RDevice_t second = first;
    first.options.pri = 1;
    second.options.id = 1;
    second.options.pri = 0;
    state.setVideos({second, first});
    itemIds[3] = RRazUvodaCache::getNewItemId();
    cache.addItem(itemIds[3], state);
    layout(grid(4));
    make().runPass();
    const auto asked = classes(requests.take());
    EXPECT_EQ(asked.count({3, 1}), 1u);
    EXPECT_EQ(asked.count({3, 0}), 1u);
    std::vector<int> sources;
    for (const RRtcModeRectSelect &e : thread->bindResult())
        if (e.rectSelectBean().termId().terId() == 3)
            sources.push_back(e.rectSelectBean().termId().srcId());
    EXPECT_EQ(sources, (std::vector<int>{1, 0}));
}

// A bigger rectangle asks a bigger class; a source larger than the cap is
// asked at the cap.
TEST_F(SelectionTest, RectangleSizeAndCapGiveTheClass)
{
    addTerm(2);
    addTerm(3);
    layout({{5, {0, 0, 320, 180}}, {5, {0, 0, 1280, 720}}, {5, {0, 0, 1920, 1080}}});
    cache.setMaxSelectLevel(9);
    make().runPass();
    EXPECT_EQ(classes(requests.take()),
              (std::map<std::pair<int, int>, int>{{{2, 0}, 9}, {{3, 0}, 9}}));
}

// The share rectangle shows the sharer's content, asked of the sharer as
// content; when the share ends the content is closed.
TEST_F(SelectionTest, ShareTakesItsRectangleAndContentIsAskedOfTheSharer)
{
    addTerm(2);
    addTerm(3);
    layout({{0, {0, 0, 1280, 720}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    make().runPass();
    const auto asked = classes(requests.take());
    EXPECT_EQ(asked.at({3, 31}), 15);
    EXPECT_EQ(asked.at({2, 0}), 7);
    EXPECT_EQ(asked.at({3, 0}), 7);
    EXPECT_EQ(shown().at(0), 3u);
    EXPECT_EQ(cache.selectTermIdByModeAndRectId(kMode, 0).srcId(), 31);
    EXPECT_EQ(thread->projectTermId(), 3u);

    cache.removeConfTermIdByType(Zq::eTerminalType_Sharer);
    clock.advance(200);
    thread->runPass();
    const auto after = classes(requests.take());
    EXPECT_EQ(after.at({3, 31}), 16);
}

// A locked terminal takes the lock rectangle; the own video takes the
// local rectangle.
TEST_F(SelectionTest, LockAndLocalRectanglesTakeTheirSources)
{
    addTerm(2);
    addTerm(3);
    layout({{2, {0, 0, 1280, 720}},
            {3, {0, 0, 320, 180}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    lock.videoids = {0};
    cache.updateLockVideo(lock);
    make().runPass();
    const auto s = shown();
    EXPECT_EQ(s.at(0), 3u);
    EXPECT_EQ(s.at(1), kOwn);
    EXPECT_EQ(s.at(2), 2u);
    EXPECT_EQ(classes(requests.take()).at({3, 0}), 10);
}

TEST_F(SelectionTest, ActivityZeroClearsTheBindResultOnce)
{
    addTerm(2);
    layout(grid(2));
    make().runPass();
    ASSERT_FALSE(thread->bindResult().empty());
    cache.updateConfActivity(0);
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(thread->bindResult().empty());
    EXPECT_TRUE(thread->renderBeans().empty());
    cache.updateConfActivity(3);
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(thread->bindResult().empty());
}

// Leaving closes every selection the engine holds, once per stop, and
// leaves the thread running idle.
TEST_F(SelectionTest, StopLeavesOnceAndClosesEverySelection)
{
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    make().runPass();
    requests.take();
    thread->stop();
    thread->stop();
    EXPECT_FALSE(thread->isRunning());
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(thread->leaveCount(), 1);
    EXPECT_EQ(classes(requests.take()),
              (std::map<std::pair<int, int>, int>{{{2, 0}, 0}, {{3, 0}, 0}}));
    EXPECT_TRUE(cache.selecteds().empty());
    EXPECT_TRUE(thread->bindResult().empty());
    EXPECT_TRUE(thread->isRunning());
    clock.advance(200);
    thread->updateMeetingState(false);
    thread->runPass();
    EXPECT_EQ(thread->leaveCount(), 1);
}

// A stop and a start before any pass ran (a fast rejoin) still close the
// old selections first, and the rejoined meeting asks its streams afresh.
TEST_F(SelectionTest, FastRejoinKeepsItsLeave)
{
    addTerm(2);
    layout(grid(2));
    make().runPass();
    requests.take();
    thread->stop();
    thread->start();
    EXPECT_EQ(thread->leaveCount(), 1);
    // The start runs the thread, whose first pass may come at once: wait for
    // it (it then sleeps) before reading what was asked, in order.
    ASSERT_TRUE(requests.waitFor([](const Requests &c) {
        return !c.empty() && c.front().terId == 2 && c.front().video_type == 7;
    }));
    clock.waitForSleepers(1);
    const std::vector<Requests> calls = requests.take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(classes({calls.front()}), (std::map<std::pair<int, int>, int>{{{2, 0}, 0}}));
    EXPECT_EQ(classes({calls.back()}), (std::map<std::pair<int, int>, int>{{{2, 0}, 7}}));
    EXPECT_EQ(thread->leaveCount(), 1);
    thread.reset();
}

// The hub makes the selection business when the library starts and frees it
// with itself.
TEST_F(SelectionTest, HubMakesTheSelectionThread)
{
    RRtcSelectionThreadSeam *seam = ctrl->getVideoThread();
    ASSERT_NE(seam, nullptr);
    EXPECT_EQ(seam, ctrl->selectionThread());
    EXPECT_NE(dynamic_cast<RSelectVideoThread *>(seam), nullptr);
    EXPECT_FALSE(seam->isRunning());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "logs" / "app" / "polling.txt"));
}

// The selection's step log is where the hub's mode manager writes a line per
// layout it hands to the engine, each line whole after the header. Once the
// selection is gone its log is closed: the mode manager, which lives on,
// writes nothing more (and into nothing freed).
TEST_F(SelectionTest, TheModeManagerWritesItsLayoutsIntoTheSelectionsStepLog)
{
    auto *modes = dynamic_cast<RModeMgrBusinessV3 *>(ctrl->getModeMgr());
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(ctrl->selectionThread(), nullptr);
    modetest::RecordingEngine engine;
    ctrl->setVideoProcess(&engine);
    addTerm(2);
    RRtcConfStatus status = cache.selectConfStatus();
    status.setConfMode(1);
    cache.updateConfStatus(status);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, kOwn);
    // The mode manager lays out only in a conference.
    cache.updateConfActivity(2);
    slothjson::RScreens_t screens;
    slothjson::RScreen_t screen;
    screen.id = 0;
    screen.options.modeid = kMode;
    screen.options.is_hidden = false;
    screens.screens = {screen};
    std::string text;
    slothjson::dump_to_string(screens, text);
    modes->screenCountChanged(text);
    slothjson::Lurmont_t geometry;
    geometry.modeid = kMode;
    geometry.geo.size.w = 1920;
    geometry.geo.size.h = 1080;
    slothjson::dump_to_string(geometry, text);
    modes->updateGeometry(text);
    modes->start();
    modes->modeLayoutProcess();
    slothjson::RRtcLayoutInfoRect_t fixed;
    fixed.rectid = 0;
    fixed.recttype = 1;
    fixed.termid = 2;
    fixed.videoid = -1;
    modes->setMasterLayout(kMode, 4, {fixed}, true, true, false);
    ASSERT_FALSE(engine.layouts.empty());

    const auto path = m_dir / "logs" / "app" / "polling.txt";
    const auto lines = [&path] {
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    std::vector<std::string> written = lines();
    ASSERT_EQ(written.size(), 1 + engine.layouts.size());
    EXPECT_EQ(written[0], "time\ttermId\tsrcId\tnickname");
    const std::regex layoutLine(R"(\d{1,2}:\d{1,2}:\d{1,2}:\d{1,3}\tSetScreenZQLayout::)"
                                R"(layouteType: +\d+, step: +\d+, result: +0\t)");
    for (std::size_t i = 1; i < written.size(); ++i)
        EXPECT_TRUE(std::regex_match(written[i], layoutLine)) << written[i];

    const std::size_t handed = engine.layouts.size();
    ctrl->releaseSelectionThread();
    modes->setMasterLayout(kMode, 100, {}, true, true, false);
    EXPECT_GT(engine.layouts.size(), handed);
    EXPECT_EQ(lines(), written);
    ctrl->setVideoProcess(nullptr);
}

// A poll list the service issued anew puts its step and both lists (as
// issued, as kept here), under their GBK headers, into the step log, once.
TEST_F(SelectionTest, ANewPollListWritesItsStepAndListsOnce)
{
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    cache.updatePollStep(3);
    cache.updateIsNextPoll(true);
    make().runPass();
    EXPECT_FALSE(cache.isNextPoll());
    const auto lines = [this] {
        std::ifstream in(m_dir / "logs" / "app" / "polling.txt", std::ios::binary);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    const std::vector<std::string> written = lines();
    const std::string issued =
        "~~~~~~~~~~~~~~~\xcf\xc2\xb7\xa2\xb5\xc4\xc2\xd6\xd1\xaf\xc1\xd0\xb1\xed"
        "~~~~~~~~~~~~~\r";
    const std::string kept = "~~~~~~~~~~~~~~~\xca\xb5\xbc\xca\xb5\xc4\xc2\xd6\xd1\xaf\xb1\xed"
                             "~~~~~~~~~~~~~~~\r";
    // Outside chair mode the service issued no list; the kept one holds
    // the terminals waiting for a rectangle.
    ASSERT_EQ(written.size(), 4u + thread->waitingTerminals().size());
    EXPECT_EQ(written[0], "time\ttermId\tsrcId\tnickname");
    EXPECT_EQ(written[1], "step:   3\t");
    EXPECT_EQ(written[2], issued);
    EXPECT_EQ(written[3], kept);
    const std::regex entry(R"(\d{1,2}:\d{1,2}:\d{1,2}:\d{1,3}\t +(\d+)\t +(-?\d+)\t(t\d)\t)");
    std::size_t i = 4;
    for (const RTermSrcId &w : thread->waitingTerminals()) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(written[i], m, entry)) << written[i];
        EXPECT_EQ(m[1].str(), std::to_string(w.terId()));
        EXPECT_EQ(m[2].str(), std::to_string(w.srcId()));
        EXPECT_EQ(m[3].str(), "t" + std::to_string(w.terId()));
        ++i;
    }
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(lines(), written) << "written once";
}

// The thread itself: it selects on its own, a stop and a start made while it
// pauses lead to one leave before the new selection, and it is destroyed
// while running.
TEST_F(SelectionTest, ThreadRunsCyclesAndRejoinsWithOneLeave)
{
    addTerm(2);
    layout(grid(2));
    make().start();
    ASSERT_TRUE(requests.waitFor([](const Requests &c) {
        return !c.empty() && c.front().terId == 2 && c.front().video_type == 7;
    }));
    clock.waitForSleepers(1);
    requests.take();
    thread->stop();
    std::thread rejoin([&] { thread->start(); });
    rejoin.join();
    EXPECT_EQ(thread->leaveCount(), 1);
    ASSERT_TRUE(requests.waitFor([](const Requests &c) {
        return !c.empty() && c.front().terId == 2 && c.front().video_type == 0;
    }));
    // The pause after the leave, then the new meeting's first cycle.
    clock.waitForSleepers(1);
    clock.advance(200);
    ASSERT_TRUE(requests.waitFor([](const Requests &c) {
        return !c.empty() && c.front().terId == 2 && c.front().video_type == 7;
    }));
    thread.reset();
}

// Destroying the business while a cycle is in the engine call waits for
// that cycle and then ends the thread, in both versions: the version-4
// snapshot the cycle reads must outlive the cycle too. The call in flight
// has returned when the destruction ends, and no engine call is made after
// it, however much the business would want one.
TEST_F(SelectionTest, DestroyDuringACycleJoinsTheThread)
{
    addTerm(2);
    layout(grid(2));
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        // Nothing selected yet, so the first cycle asks the engine.
        cache.noseeAll();
        std::mutex gate;
        std::condition_variable cv;
        bool entered = false;
        bool release = false;
        std::atomic<int> calls{0};
        std::atomic<int> returned{0};
        std::atomic<bool> destroyed{false};
        std::atomic<int> callsAfterDestruction{0};
        const auto wait = [&] {
            if (destroyed.load())
                callsAfterDestruction.fetch_add(1);
            calls.fetch_add(1);
            std::unique_lock<std::mutex> hold(gate);
            entered = true;
            cv.notify_all();
            cv.wait_for(hold, std::chrono::seconds(30), [&] { return release; });
            returned.fetch_add(1);
        };
        const RSelectVideoThread::RequestSink sink = [&](const Requests &) {
            wait();
            return 0;
        };
        // Version 4 asks by subscription.
        SubscriptionLog conference;
        conference.onSubscribe = wait;
        const RRtcBusinessConfig config(ctrl.get());
        if (four)
            thread = std::make_unique<RSelectVideoThreadV4>(config, clock, nullptr, &conference);
        else
            thread = std::make_unique<RSelectVideoThread>(config, clock, sink);
        thread->updateMeetingState(true);
        thread->start();
        {
            std::unique_lock<std::mutex> hold(gate);
            ASSERT_TRUE(cv.wait_for(hold, std::chrono::seconds(30), [&] { return entered; }));
        }
        std::thread destroyer([&] { thread.reset(); });
        {
            std::lock_guard<std::mutex> hold(gate);
            release = true;
            cv.notify_all();
        }
        destroyer.join();
        destroyed.store(true);
        EXPECT_EQ(thread, nullptr);
        EXPECT_EQ(returned.load(), calls.load()) << "a call was still in the engine";
        std::size_t eventsAtEnd = 0;
        {
            std::lock_guard<std::mutex> hold(conference.lock);
            eventsAtEnd = conference.events.size();
        }
        // What would start another cycle of a thread still running.
        cache.noseeAll();
        clock.advance(1000);
        EXPECT_EQ(callsAfterDestruction.load(), 0);
        std::lock_guard<std::mutex> hold(conference.lock);
        EXPECT_EQ(conference.events.size(), eventsAtEnd);
    }
}

// The speaker rectangle follows the speaker: the new speaker is asked in the
// big class, the old one drops to a rotating rectangle's class, the others
// keep their places, and the change is pushed once.
TEST_F(SelectionTest, SpeakerRectangleFollowsTheSpeaker)
{
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    layout({{1, {0, 0, 1280, 720}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    make().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, 3}, {1, kOwn}, {2, 2}, {3, 4}}));
    EXPECT_EQ(classes(requests.take()),
              (std::map<std::pair<int, int>, int>{{{2, 0}, 7}, {{3, 0}, 10}, {{4, 0}, 7}}));
    ASSERT_EQ(ui.layoutCount(), 1u);

    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 4);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, 4}, {1, kOwn}, {2, 2}, {3, 3}}));
    EXPECT_EQ(classes(requests.take()),
              (std::map<std::pair<int, int>, int>{{{3, 0}, 7}, {{4, 0}, 10}}));
    EXPECT_EQ(thread->oldSpeakerId().terId(), 4u);
    EXPECT_EQ(ui.layoutCount(), 2u);
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(requests.take().empty());
    EXPECT_EQ(ui.layoutCount(), 2u);
}

// Two screens and nobody else in: the screen where nobody is bound shows
// the own video too, in its big rectangle (rectangle 0 when it has none),
// as the own video's rectangle (state 3).
TEST_F(SelectionTest, AScreenThatShowsNobodyShowsTheOwnVideo)
{
    constexpr int kOther = 10002;
    for (const bool big : {true, false}) {
        SCOPED_TRACE(big ? "with a big rectangle" : "without one");
        layout({{5, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}});
        slothjson::RScreens_t screens = cache.selectScreens();
        slothjson::RScreen_t second = screens.screens.front();
        second.id = 2;
        second.options.id = 2;
        second.options.modeid = kOther;
        screens.screens.push_back(second);
        cache.updateAllScreens(screens);
        cache.updateVideoModeBean(kOther, cache.selectVideoModeBean(kMode));
        cache.initRectSelectBeans(kOther, {RRtcRectSelectBean(0, 5, RTermSrcId(), false, 0),
                                           RRtcRectSelectBean(1, 5, RTermSrcId(), big, 1)});
        cache.updateShowMode({kMode, kOther});
        make().runPass();
        std::map<int, std::map<int, uint32_t>> shownIn;
        for (const int mode : {kMode, kOther})
            for (const auto &[rect, source] : cache.selectRectId2TerIdMapByMode(mode))
                if (source.terId() != 0)
                    shownIn[mode][rect] = source.terId();
        ASSERT_EQ(shownIn[kMode].size(), 1u);
        EXPECT_EQ(shownIn[kMode].begin()->second, kOwn);
        ASSERT_EQ(shownIn[kOther].size(), 1u);
        EXPECT_EQ(shownIn[kOther].begin()->second, kOwn);
        // The one placed for the empty screen is the own video's rectangle.
        std::map<int, std::pair<int, int>> placed;
        for (const auto &e : thread->bindResult())
            if (e.rectSelectBean().termId().terId() == kOwn && e.rectSelectBean().mode() == 3)
                placed[e.mode()] = {e.rectSelectBean().rectId(), e.rectSelectBean().mode()};
        ASSERT_EQ(placed.size(), 1u);
        const int emptyMode = placed.begin()->first;
        const int expectedRect = emptyMode == kOther ? (big ? 1 : 0) : 0;
        EXPECT_EQ(placed.begin()->second.first, expectedRect);
        // Steady: nothing more is pushed.
        const std::size_t pushed = ui.layoutCount();
        passes(2);
        EXPECT_EQ(ui.layoutCount(), pushed);
        thread.reset();
    }
}

// A terminal id given to another user (a restarted call server numbers the
// terminals afresh): the rectangles that go on showing
// that terminal take the user id and name of whoever holds it now, in the
// bind result and in the render beans the cache publishes.
TEST_F(SelectionTest, ARectangleTakesTheUserWhoNowHoldsItsTerminal)
{
    addTerm(2);
    addTerm(3);
    layout({{1, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    make().runPass();
    const auto boundAs = [&](uint32_t terId) {
        std::vector<std::pair<int, std::string>> out;
        for (const auto &e : thread->bindResult())
            if (e.rectSelectBean().termId().terId() == terId)
                out.emplace_back(e.rectSelectBean().termId().suid(),
                                 e.rectSelectBean().termId().name());
        for (const auto &[rect, source] : cache.selectRectId2TerIdMapByMode(kMode))
            if (source.terId() == terId)
                out.emplace_back(source.suid(), source.name());
        return out;
    };
    ASSERT_EQ(boundAs(2), (std::vector<std::pair<int, std::string>>{{502, "t2"}, {502, "t2"}}));
    ASSERT_EQ(boundAs(3), (std::vector<std::pair<int, std::string>>{{503, "t3"}, {503, "t3"}}));
    // The speaker's terminal and a polled one go to other users.
    for (const uint32_t id : {2u, 3u}) {
        removeTerm(id);
        RRazUvodaItemState other = term(id);
        other.setSuid(static_cast<int>(900 + id));
        other.setNickName("another user " + std::to_string(id));
        itemIds[id] = RRazUvodaCache::getNewItemId();
        cache.addItem(itemIds[id], other);
    }
    passes(1);
    EXPECT_EQ(boundAs(2), (std::vector<std::pair<int, std::string>>{{902, "another user 2"},
                                                                    {902, "another user 2"}}));
    EXPECT_EQ(boundAs(3), (std::vector<std::pair<int, std::string>>{{903, "another user 3"},
                                                                    {903, "another user 3"}}));
}

// A roll call as the call server reports it: who calls, which user is
// called, and whether everybody sees the one called.
void rollCall(RRazUvodaCache &cache, uint32_t caller, int calledSuid, bool broadcast)
{
    slothjson::RRtcRollCallStateOption_t status;
    status.rollcalloption.isrollcall = true;
    status.rollcalloption.isbroadcast = broadcast;
    status.rollcalloption.maintermid = static_cast<int>(caller);
    status.rollcalloption.curterinfo.term.suid = calledSuid;
    cache.updateRollCallStatus(status);
}

// A roll call as this terminal sees it, and the terminal it shows first.
struct RollCallCase
{
    const char *what;
    uint32_t caller;
    int calledSuid;
    bool broadcast;
    uint32_t first;
};

// Who comes first while a roll call runs: the one called where this terminal
// calls (or everybody sees the one called), else the caller; with neither to
// show, the caller. The standard thread and version 4 agree.
const RollCallCase kRollCallFirst[] = {
    {"this terminal calls terminal 4", kOwn, 504, false, 4},
    {"this terminal is called by 3", 3, 500 + static_cast<int>(kOwn), false, 3},
    {"3 calls 4, only 3 sees 4", 3, 504, false, 3},
    {"3 calls 4 for everybody", 3, 504, true, 4},
    {"this terminal calls a user who is not in", kOwn, 599, false, kOwn},
};

// While a roll call runs, its partner takes the first rectangle before the
// speaker: the one called where this terminal calls (or everybody sees the
// one called), else the caller; with neither to show, the caller.
TEST_F(SelectionTest, ARollCallsPartnerTakesTheFirstRectangle)
{
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    layout({{5, {0, 0, 1280, 720}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    make().runPass();
    ASSERT_EQ(shown().at(0), 2u);
    for (const RollCallCase &c : kRollCallFirst) {
        SCOPED_TRACE(c.what);
        rollCall(cache, c.caller, c.calledSuid, c.broadcast);
        passes(1);
        EXPECT_EQ(shown().at(0), c.first);
        std::set<uint32_t> all;
        for (const auto &[rect, terId] : shown())
            all.insert(terId);
        EXPECT_EQ(all, (std::set<uint32_t>{kOwn, 2, 3, 4}));
    }
    // The roll call ends: the speaker has the first rectangle again.
    cache.updateRollCallStatus(slothjson::RRtcRollCallStateOption_t());
    passes(1);
    EXPECT_EQ(shown().at(0), 2u);
}

// The one called left: the last member of the roll still in is shown,
// unless the stream of the one who left is still open. A terminal id the
// one who left had and that another user holds now (a restarted call
// server numbers the terminals afresh) is not the leaver's stream.
TEST_F(SelectionTest, ARollCallWhoseCalledUserLeftShowsTheLastMemberStillIn)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout({{5, {0, 0, 1280, 720}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    make().runPass();
    rollCall(cache, kOwn, 505, false);
    passes(1);
    ASSERT_EQ(shown().at(0), 5u);
    rollCall(cache, kOwn, 504, false);
    passes(1);
    ASSERT_EQ(shown().at(0), 4u);
    // User 504 goes; another user comes in under terminal id 4.
    removeTerm(4);
    RRazUvodaItemState other = term(4);
    other.setSuid(904);
    other.setNickName("another user");
    itemIds[4] = RRazUvodaCache::getNewItemId();
    cache.addItem(itemIds[4], other);
    passes(1);
    EXPECT_EQ(shown().at(0), 5u);
    passes(2);
    EXPECT_EQ(shown().at(0), 5u) << "the next cycles decide alike";
}

// The one called left and nobody took its terminal id: while its stream is
// still open the caller is shown, once it is closed the last member of the
// roll still in.
TEST_F(SelectionTest, ARollCallShowsTheCallerWhileTheStreamOfTheOneWhoLeftIsOpen)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout({{5, {0, 0, 1280, 720}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    make().runPass();
    rollCall(cache, kOwn, 505, false);
    passes(1);
    rollCall(cache, kOwn, 504, false);
    passes(1);
    ASSERT_EQ(shown().at(0), 4u);
    removeTerm(4);
    passes(1);
    EXPECT_EQ(shown().at(0), kOwn) << "its stream not closed yet";
    passes(2);
    EXPECT_EQ(shown().at(0), 5u);
}

// A camera given a priority other than 0 (the local user's priority
// setting, one camera at a time) leaves a terminal without a camera of
// priority 0 for a while: its first camera is still its primary video, as a
// copy of its state makes it, so the speaker keeps the speaker's rectangle
// and the own video the local one.
TEST_F(SelectionTest, TerminalsWithoutAPriorityZeroCameraKeepTheirRoleRectangles)
{
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    for (uint32_t t : {3u, kOwn})
        cache.modifyTermState(t, [](RRazUvodaItemState &s) {
            s.setVideoPrimry(0, 1);
            return true;
        });
    ASSERT_EQ(cache.termState(3).selectPrimryVideoId(), 0);
    layout({{1, {0, 0, 1280, 720}},
            {3, {0, 0, 320, 180}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    make().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, 3}, {1, kOwn}, {2, 2}, {3, 4}}));
    EXPECT_EQ(thread->oldSpeakerId().terId(), 3u);
    EXPECT_EQ(thread->oldSpeakerId().srcId(), 0);
}

// Speech items on the chair's terminal: three at most, each at a position
// of its own; one shown for 20000 ms stays, at 20001 ms it goes (and leaves
// the cache's shown list), and the waiting one takes the freed position.
TEST_F(SelectionTest, SpeechItemsThreeAtMostAndTimedOutAfterTwentySeconds)
{
    for (uint32_t t = 2; t <= 5; ++t) {
        addTerm(t);
        cache.updateSpeechTermItem(t, term(t));
        cache.updateSpeechNotShowTermItem(t, term(t));
    }
    layout(grid(6));
    make();
    // Not the chair: nothing is shown.
    thread->runPass();
    EXPECT_TRUE(thread->speechItems().empty());

    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, kOwn);
    clock.advance(200);
    thread->runPass();
    auto items = thread->speechItems();
    ASSERT_EQ(items.size(), 3u);
    std::set<int> positions;
    for (const auto &i : items)
        positions.insert(i.speechItem().speechId());
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(cache.selectSpeechShowTermList().size(), 3u);
    ASSERT_EQ(cache.selectSpeechNotShowTermList().size(), 1u);
    const uint32_t waiting = cache.selectSpeechNotShowTermList().front().terId();

    // Terminal 3 stops speaking: it is no longer shown by the cache, its
    // item goes and the waiting terminal takes its position.
    const auto three = std::find_if(items.begin(), items.end(),
                                    [](const auto &i) { return i.speechItem().id() == 3; });
    ASSERT_NE(three, items.end());
    const int freed = three->speechItem().speechId();
    cache.removeSpeechShowItem(3u);
    clock.advance(200);
    thread->runPass();
    items = thread->speechItems();
    ASSERT_EQ(items.size(), 3u);
    const auto taken = std::find_if(items.begin(), items.end(),
                                    [&](const auto &i) { return i.speechItem().id() == waiting; });
    ASSERT_NE(taken, items.end());
    EXPECT_EQ(taken->speechItem().speechId(), freed);

    // The first two were shown 20000 ms by now: they stay; a millisecond
    // later they go.
    clock.advance(20000 - 200);
    thread->runPass();
    EXPECT_EQ(thread->speechItems().size(), 3u);
    clock.advance(1);
    thread->runPass();
    items = thread->speechItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().speechItem().id(), waiting);
    EXPECT_EQ(cache.selectSpeechShowTermList().size(), 1u);
}

TEST(SelectionRules, HeightsGiveTheDelayClasses)
{
    const std::pair<int, int> cases[] = {{0, 0},     {90, 1},    {180, 3},  {360, 7}, {720, 10},
                                         {1080, 11}, {2160, 13}, {1440, 7}, {100, 7}};
    for (const auto &[height, expected] : cases)
        EXPECT_EQ(RSelectVideoThread::getNeedDelayVideo(height), expected) << height;
}

// A speaker change to a terminal whose stream is still small waits: the old
// speaker stays in the speaker's rectangle, both streams are asked as a
// pair (the old one delayed, the new one replacing it), until the new
// stream's shorter side reaches 360 or more than 2000 ms passed.
class SpeakerDelayTest : public SelectionTest
{
protected:
    // Terminal 2 speaks in the big rectangle, 3 in a small one.
    void speakerLayout()
    {
        addTerm(2);
        addTerm(3);
        layout({{1, {0, 0, 1280, 720}},
                {5, {0, 0, 320, 180}},
                {5, {0, 0, 320, 180}},
                {5, {0, 0, 320, 180}}});
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    }
    void begin()
    {
        speakerLayout();
        make().runPass();
        ASSERT_EQ(shown().at(0), 2u);
        ASSERT_EQ(classes(requests.take()),
                  (std::map<std::pair<int, int>, int>{{{2, 0}, 10}, {{3, 0}, 3}}));
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
        clock.advance(200);
        thread->runPass();
    }
};

TEST_F(SpeakerDelayTest, WaitsForTheNewStreamThenSwitchesAfterTwoSeconds)
{
    begin();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, 2}, {1, kOwn}, {2, 3}, {3, 0}}));
    const auto calls = requests.take();
    ASSERT_EQ(calls.size(), 1u);
    bool delayed = false;
    bool replacing = false;
    for (const auto &r : calls.front()) {
        delayed = delayed || (r.terId == 2 && r.delayflag == 1);
        replacing = replacing || (r.terId == 3 && r.replaceterid == 2 && r.video_type == 10);
    }
    EXPECT_TRUE(delayed);
    EXPECT_TRUE(replacing);
    // 2000 ms after the last shown change: still waiting.
    clock.advance(1800);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 2u);
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 3u);
    EXPECT_EQ(thread->oldSpeakerId().terId(), 3u);
}

TEST_F(SpeakerDelayTest, SwitchesWhenTheShorterSideReaches360)
{
    begin();
    ASSERT_EQ(shown().at(0), 2u);
    cache.updateTerminalReceiveStreamInfo(RTermSrcId(3, 0), RRtcStreamInfo(3, 0, 640, 359));
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 2u);
    cache.updateTerminalReceiveStreamInfo(RTermSrcId(3, 0), RRtcStreamInfo(3, 0, 640, 360));
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 3u);
}

// A speaker change that follows a long steady stretch still waits its two
// seconds for the new speaker's stream, measured from the last pass.
TEST_F(SpeakerDelayTest, AChangeAfterSteadyPassesWaitsForTheNewStream)
{
    speakerLayout();
    make().runPass();
    ASSERT_EQ(shown().at(0), 2u);
    for (int i = 0; i < 50; ++i) {
        clock.advance(200);
        thread->runPass();
    }
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 2u) << "the new speaker's stream is waited for";
    clock.advance(1800);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 2u);
    clock.advance(201);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 3u);
}

// Steady passes end early, yet time still moves the cycle on: a polled
// rectangle rotates at the first pass after its period while a terminal
// waits for one.
TEST_F(SelectionTest, SteadyPassesStillRotateThePolledRectanglesByPeriod)
{
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    layout(grid(3));
    make().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    // The period is 120 s from the first pass.
    for (int i = 0; i < 120; ++i) {
        clock.advance(1000);
        thread->runPass();
    }
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(1000);
    thread->runPass();
    EXPECT_EQ(shown().at(1), 4u);
}

// A new speaker whose stream is already large is shown at once.
TEST_F(SelectionTest, LargeNewSpeakerStreamSwitchesAtOnce)
{
    addTerm(2);
    addTerm(3);
    layout({{1, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    make().runPass();
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 3u);
}

// Rotating rectangles give way to the waiting terminals after a poll period
// of more than 120000 ms; with nobody left to wait a rectangle is looked at
// again half a period later.
TEST_F(SelectionTest, PollingRotatesAfterThePeriodAndRetriesAfterHalfOfIt)
{
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    layout(grid(3));
    make().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    requests.take();
    clock.advance(120000);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    EXPECT_TRUE(requests.take().empty());
    clock.advance(1);
    thread->runPass();
    // Terminal 4 takes the first due rectangle; nobody is left for the
    // second, which is due again half a period later.
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 3}}));
    EXPECT_EQ(classes(requests.take()),
              (std::map<std::pair<int, int>, int>{{{2, 0}, 0}, {{4, 0}, 7}}));
    const std::int64_t now = clock.nowMs();
    for (const auto &e : thread->bindResult()) {
        if (e.rectSelectBean().rectId() == 2) {
            EXPECT_EQ(e.bgnElapsed(), now - 60000);
        }
    }
    clock.advance(60000);
    thread->runPass();
    EXPECT_EQ(shown().at(2), 3u);
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 2}}));
}

TEST_F(SelectionTest, VersionPicksTheThread)
{
    const std::pair<std::string, bool> cases[] = {
        {"v4", true}, {"", false}, {"v2", false}, {"V4", false}, {"v4 ", false}};
    for (const auto &[version, four] : cases) {
        auto made = RSelectVideoThread::create(ctrl.get(), version);
        ASSERT_NE(made, nullptr) << version;
        EXPECT_EQ(dynamic_cast<RSelectVideoThreadV4 *>(made.get()) != nullptr, four) << version;
        EXPECT_NE(dynamic_cast<RSelectVideoThread *>(made.get()), nullptr) << version;
    }
    // The version-4 thread limits the cache's stream classes to 12.
    EXPECT_EQ(cache.maxSelectLimit(), 12);
}

// The render beans follow the rectangles: a steady cycle keeps them, a
// smaller layout leaves none of the rectangles that went, a larger one gets
// the new ones, in both the plain and the remembering binding.
TEST_F(SelectionTest, RenderBeansFollowTheShownRectangles)
{
    addTerm(2);
    addTerm(3);
    for (const int remember : {0, 1}) {
        SCOPED_TRACE(remember);
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.rrectbindfuncversion = remember;
        cache.setSelectVideoOptions(options);
        layout(grid(3));
        make();
        const auto rendered = [&] {
            std::map<int, uint32_t> out;
            for (const auto &[rect, source] :
                 thread->renderBeans().at(kMode).selectRectId2TerIdMap())
                out[rect] = source.terId();
            return out;
        };
        const std::map<int, uint32_t> three{{0, kOwn}, {1, 2}, {2, 3}};
        for (const auto &[rects, expected] : std::vector<std::pair<int, std::map<int, uint32_t>>>{
                 {3, three},
                 {3, three},
                 {2, {{0, kOwn}, {1, 2}}},
                 {4, {{0, kOwn}, {1, 2}, {2, 3}, {3, 0}}},
             }) {
            layout(grid(rects));
            clock.advance(200);
            thread->runPass();
            EXPECT_EQ(rendered(), expected) << rects << " rectangles";
            EXPECT_EQ(shown(), expected) << rects << " rectangles";
        }
        thread.reset();
    }
}

// The version-4 thread binds like version 1 and subscribes each peer's
// stream by suid in the profile of its class (no list request), leaves at
// once on stop with one closing list, leaves again in the next pass (which
// closes nothing more) and then runs again, and never pushes a layout list
// without layouts.
TEST_F(SelectionTest, VersionFourLeavesOnStopAndInTheNextPassAndPushesNoEmptyList)
{
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    SubscriptionLog conference;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    thread->updateMeetingState(true);
    thread->setRunning();
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    thread->runPass();
    EXPECT_TRUE(requests.take().empty());
    // Class 7 is the 640 x 360 profile.
    EXPECT_EQ(conference.subscribed, (SubscriptionLog::Lists{{{502, 0}, 6}, {{503, 0}, 6}}));
    EXPECT_TRUE(conference.unsubscribed.empty());
    EXPECT_EQ(ui.layoutCount(), 1u);
    auto *four = static_cast<RSelectVideoThreadV4 *>(thread.get());
    EXPECT_EQ(four->snapshot().speakerTermId(), 3u);

    thread->updateMeetingState(false);
    thread->stop();
    EXPECT_EQ(thread->leaveCount(), 1);
    EXPECT_EQ(classes(requests.take()),
              (std::map<std::pair<int, int>, int>{{{2, 0}, 0}, {{3, 0}, 0}}));
    // Leaving forgets the history; the role holders stay until the next
    // refresh, which reads them anew before anything uses them.
    EXPECT_TRUE(four->snapshot().getOldSpeakers().empty());
    EXPECT_EQ(four->snapshot().speakerTermId(), 3u);
    EXPECT_FALSE(thread->isRunning());
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(thread->leaveCount(), 2);
    EXPECT_TRUE(requests.take().empty()) << "the second leave has nothing left to close";
    EXPECT_TRUE(thread->isRunning());
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(thread->leaveCount(), 2);

    // A meeting whose screens show nothing yet: no layout push at all.
    const std::size_t pushes = ui.layoutCount();
    cache.updateAllScreens(slothjson::RScreens_t());
    thread->setRunning();
    thread->updateMeetingState(true);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(ui.layoutCount(), pushes);
    thread.reset();
}

// The speaker history the cache keeps for the meeting goes with the meeting:
// the next one does not start with the last one's former speakers.
TEST_F(SelectionTest, VersionFourStopForgetsTheCachesSpeakerHistory)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    slothjson::RAppConfigModule_t speaker;
    speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = "3";
    slothjson::RAppConfigModule_t video;
    video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
    slothjson::RAppConfigModule_t layoutModule;
    layoutModule.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] =
        layoutModule;
    cache.appConfigTable()->setAppXmlConfig(
        {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    SubscriptionLog conference;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    thread->updateMeetingState(true);
    thread->setRunning();
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    thread->runPass();
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    clock.advance(200);
    thread->runPass();
    ASSERT_FALSE(cache.oldSpeakers().empty()) << "the former speaker is in the history";

    thread->updateMeetingState(false);
    thread->stop();
    EXPECT_TRUE(cache.oldSpeakers().empty());
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(cache.oldSpeakers().empty());
    thread.reset();
}

// Every refresh of the snapshot starts from nothing: a lock that ended or a
// terminal that left is gone from it; the speaker history stays, bounded.
TEST_F(SelectionTest, SnapshotIsRebuiltAtEveryRefresh)
{
    addTerm(2);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 2;
    lock.videoids = {0};
    cache.updateLockVideo(lock);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    EXPECT_EQ(snapshot.newLockTerminals().size(), 1u);
    EXPECT_EQ(snapshot.layoutOnlineTermSrcs_ordered().size(), 2u);
    EXPECT_EQ(snapshot.termState(2).terId(), 2u);
    snapshot.handleOldSpeakers(RTermSrcId(2, 0));
    cache.removeLockVideo();
    removeTerm(2);
    snapshot.refresh();
    EXPECT_TRUE(snapshot.newLockTerminals().empty());
    EXPECT_EQ(snapshot.layoutOnlineTermSrcs_ordered().size(), 1u);
    EXPECT_EQ(snapshot.termState(2).terId(), 0u);
    snapshot.clear(true);
    EXPECT_TRUE(snapshot.getOldSpeakers().empty());
}

// The snapshot answers a terminal's state from its last refresh for the
// terminals of its online list, and from the cache for any other one (a
// terminal of a special type, which layouts do not show, still has its user
// id); without a cache the state is empty.
TEST_F(SelectionTest, SnapshotStatesOfTerminalsOutsideTheOnlineList)
{
    addTerm(2);
    RRazUvodaItemState special = term(5);
    special.setSpecialType(1);
    cache.addItem(RRazUvodaCache::getNewItemId(), special);
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    ASSERT_EQ(snapshot.layoutOnlineTermSrcs_ordered().size(), 2u);
    // Terminal 2 as refreshed, even after the cache changed.
    cache.modifyTermState(2, [](RRazUvodaItemState &state) {
        state.setNickName("renamed");
        return true;
    });
    EXPECT_EQ(snapshot.termState(2).nickName(), "t2");
    EXPECT_EQ(snapshot.termState(5).terId(), 5u);
    EXPECT_EQ(snapshot.termState(5).suid(), 505);
    EXPECT_EQ(snapshot.termState(9).terId(), 0u);
    EXPECT_EQ(RSelectVideoCacheData().termState(2).terId(), 0u);
}

// The snapshot's speaker history: the latest speaker first, each source once
// (another source of the same terminal stays), at most the configured count
// (0 keeps none, a negative count sets no bound), former speakers who left
// forgotten at the next call; the cache keeps the history too.
TEST_F(SelectionTest, SnapshotSpeakerHistory)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    auto configure = [this](const std::string &count) {
        slothjson::RAppConfigModule_t speaker;
        speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = count;
        slothjson::RAppConfigModule_t video;
        video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
        slothjson::RAppConfigModule_t layout;
        layout.child[DD::RTC::RRVideoModule::module_name()] = video;
        slothjson::RAppConfigGroups_t groups;
        groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] =
            layout;
        cache.appConfigTable()->setAppXmlConfig(
            {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    };
    auto sources = [](const std::list<RTermSrcId> &list) {
        std::vector<std::pair<uint32_t, int>> out;
        for (const RTermSrcId &s : list)
            out.emplace_back(s.terId(), s.srcId());
        return out;
    };
    using Sources = std::vector<std::pair<uint32_t, int>>;
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    struct Case
    {
        std::string count;
        Sources history;
    };
    const std::vector<Case> cases = {
        {"2", {{3, 0}, {4, 0}}}, {"0", {}}, {"-1", {{3, 0}, {4, 0}, {2, 0}}}};
    for (const Case &k : cases) {
        SCOPED_TRACE("count " + k.count);
        configure(k.count);
        RSelectVideoCacheData snapshot(&cache);
        snapshot.refresh();
        for (uint32_t t : {2u, 3u, 4u, 3u})
            snapshot.handleOldSpeakers(RTermSrcId(t, 0));
        EXPECT_EQ(sources(snapshot.getOldSpeakers()), k.history);
        EXPECT_EQ(sources(cache.oldSpeakers()), k.history);
    }

    configure("-1");
    RSelectVideoCacheData snapshot(&cache);
    snapshot.refresh();
    snapshot.handleOldSpeakers(RTermSrcId(2, RTermSrcId::kAnySource));
    snapshot.handleOldSpeakers(RTermSrcId(4, 0));
    snapshot.handleOldSpeakers(RTermSrcId(2, 0));
    EXPECT_EQ(sources(snapshot.getOldSpeakers()),
              (Sources{{2, 0}, {4, 0}, {2, RTermSrcId::kAnySource}}));
    // Terminal 4 leaves: the next call, even one naming nobody, forgets it.
    removeTerm(4);
    snapshot.refresh();
    EXPECT_EQ(sources(snapshot.handleOldSpeakers(RTermSrcId())),
              (Sources{{2, 0}, {2, RTermSrcId::kAnySource}}));
    EXPECT_EQ(sources(cache.oldSpeakers()), (Sources{{2, 0}, {2, RTermSrcId::kAnySource}}));
}

// A screen that stops being shown closes the streams only it wanted.
TEST_F(SelectionTest, HiddenModeClosesItsStreams)
{
    addTerm(2);
    layout(grid(2));
    make().runPass();
    ASSERT_EQ(classes(requests.take()), (std::map<std::pair<int, int>, int>{{{2, 0}, 7}}));
    cache.updateShowMode({});
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(classes(requests.take()), (std::map<std::pair<int, int>, int>{{{2, 0}, 0}}));
}

// Version 4 over the conference: a subscription the conference refuses is
// asked again next pass; a peer that leaves is unsubscribed with the close
// profile; content goes by screen calls made during the walk, never in a
// list.
TEST_F(SelectionTest, VersionFourSubscribesClosesAndAsksRefusedStreamsAgain)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    SubscriptionLog conference;
    conference.answer = -1;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    thread->updateMeetingState(true);
    thread->setRunning();
    const SubscriptionLog::Lists both{{{502, 0}, 6}, {{503, 0}, 6}};
    thread->runPass();
    EXPECT_EQ(conference.subscribed, both);
    conference.clear();
    conference.answer = 0;
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(conference.subscribed, both);
    conference.clear();
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(conference.events.empty());

    removeTerm(3);
    clock.advance(200);
    thread->runPass();
    EXPECT_TRUE(conference.subscribed.empty());
    EXPECT_EQ(conference.unsubscribed, (SubscriptionLog::Lists{{{503, 0}, 14}}));
    EXPECT_TRUE(requests.take().empty());
}

// After a rejoin the call server holds none of the subscriptions made
// before: once told so, the next pass asks for every shown peer's stream
// again, even one whose terminal kept its number and whose rectangle did
// not change, and closes nothing.
TEST_F(SelectionTest, VersionFourAsksForEveryStreamAgainAfterTheSubscriptionsAreForgotten)
{
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    SubscriptionLog conference;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    thread->updateMeetingState(true);
    thread->setRunning();
    const SubscriptionLog::Lists both{{{502, 0}, 6}, {{503, 0}, 6}};
    thread->runPass();
    ASSERT_EQ(conference.subscribed, both);
    conference.clear();
    clock.advance(200);
    thread->runPass();
    ASSERT_TRUE(conference.events.empty());

    thread->forgetSubscriptions();
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(conference.subscribed, both);
    EXPECT_TRUE(conference.unsubscribed.empty());
    EXPECT_TRUE(requests.take().empty());
}

TEST_F(SelectionTest, VersionFourAsksTheSharersScreenDirectly)
{
    addTerm(2);
    addTerm(3);
    layout({{0, {0, 0, 1280, 720}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    SubscriptionLog conference;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    thread->updateMeetingState(true);
    thread->setRunning();
    thread->runPass();
    // The screen call comes during the walk, before the one list call, and
    // content is in no list.
    ASSERT_FALSE(conference.events.empty());
    EXPECT_EQ(conference.events.front(), "subscribeScreen 503");
    EXPECT_EQ(conference.events.back(), "subscribe");
    EXPECT_EQ(conference.subscribed.count({503, 31}), 0u);
    EXPECT_EQ(conference.subscribed.count({502, 0}), 1u);
    EXPECT_EQ(thread->projectTermId(), 3u);
    conference.clear();

    cache.removeConfTermIdByType(Zq::eTerminalType_Sharer);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(
        std::count(conference.events.begin(), conference.events.end(), "unsubscribeScreen 503"), 1);
    EXPECT_EQ(conference.subscribed.count({503, 31}), 0u);
    EXPECT_EQ(conference.unsubscribed.count({503, 31}), 0u);
    EXPECT_TRUE(requests.take().empty());
}

namespace {

// A user interface whose push handler behaves like the control core: it
// takes the core's own lock and, under it, asks the selection business
// something, and it checks from a second thread that the selection lock is
// free while the push is handled.
class CoreLikeUi : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        if (!selection)
            return 0;
        std::lock_guard<std::mutex> core(coreLock);
        selection->isRunning();
        std::mutex gate;
        std::condition_variable cv;
        bool read = false;
        std::thread probe([&] {
            selection->bindResult();
            std::lock_guard<std::mutex> hold(gate);
            read = true;
            cv.notify_all();
        });
        bool free = false;
        {
            std::unique_lock<std::mutex> hold(gate);
            free = cv.wait_for(hold, std::chrono::seconds(30), [&] { return read; });
        }
        probe.join();
        std::lock_guard<std::mutex> hold(lock);
        if (msg.header.endpoint == kLayouts)
            layouts.push_back(msg.data);
        else
            others.push_back(msg.header.endpoint);
        lockFree.push_back(free);
        changed.notify_all();
        return 0;
    }
    bool waitForCount(std::size_t n)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(30),
                                [&] { return layouts.size() >= n; });
    }

    RSelectVideoThread *selection = nullptr;
    std::mutex coreLock;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> layouts;
    std::vector<std::string> others;
    // Per push of either kind, in order.
    std::vector<bool> lockFree;
};

} // namespace

// The selection thread's layout pushes reach the user interface after the
// selection lock is released, one per change and in the order of the
// changes, while another thread holding the core's lock calls into the
// selection (the other half of what would be a lock-order cycle).
TEST_F(SelectionTest, LayoutPushesLeaveAfterTheSelectionLockInOrder)
{
    CoreLikeUi core;
    ctrl->setDaveVOCallback(&core);
    addTerm(2);
    layout(grid(4));
    make();
    core.selection = thread.get();
    thread->start();
    ASSERT_TRUE(core.waitForCount(1));
    for (uint32_t t = 3; t <= 4; ++t) {
        {
            std::lock_guard<std::mutex> hold(core.coreLock);
            thread->setSendMessageFlag();
        }
        addTerm(t);
        clock.waitForSleepers(1);
        clock.advance(200);
        ASSERT_TRUE(core.waitForCount(t - 1));
    }
    thread.reset();
    std::lock_guard<std::mutex> hold(core.lock);
    ASSERT_EQ(core.layouts.size(), 3u);
    EXPECT_EQ(core.lockFree, std::vector<bool>(core.layouts.size() + core.others.size(), true));
    // Each push shows one terminal more than the one before: none was
    // overtaken by an older layout.
    for (std::size_t i = 0; i < core.layouts.size(); ++i) {
        const std::string &text = core.layouts[i];
        EXPECT_NE(text.find("\"termid\":" + std::to_string(2 + i)), std::string::npos) << text;
        if (i + 1 < core.layouts.size()) {
            EXPECT_EQ(text.find("\"termid\":" + std::to_string(3 + i)), std::string::npos) << text;
        }
    }
}

// The pushes a version-4 stop makes while leaving (on the caller's thread)
// go out after the lock, too.
TEST_F(SelectionTest, VersionFourStopPushesAfterTheSelectionLock)
{
    CoreLikeUi core;
    ctrl->setDaveVOCallback(&core);
    addTerm(2);
    layout(grid(2));
    SubscriptionLog conference;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    core.selection = thread.get();
    thread->updateMeetingState(true);
    thread->setRunning();
    thread->runPass();
    ASSERT_TRUE(core.waitForCount(1));
    thread->stop();
    std::lock_guard<std::mutex> hold(core.lock);
    // The leave tells the user interface that the speech items went.
    ASSERT_FALSE(core.others.empty());
    EXPECT_EQ(core.others.back(), "terminals:id:states:handup:show:changed");
    EXPECT_EQ(core.lockFree, std::vector<bool>(core.layouts.size() + core.others.size(), true));
    thread.reset();
}

namespace {

class VersionFourTest : public SelectionTest
{
protected:
    RSelectVideoThreadV4 &makeV4()
    {
        thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                        requests.sink(), &conference);
        thread->updateMeetingState(true);
        thread->setRunning();
        return static_cast<RSelectVideoThreadV4 &>(*thread);
    }
    // The source bound to a rectangle of the bind result.
    RTermSrcId boundTo(int rectId)
    {
        for (const RRtcModeRectSelect &e : thread->bindResult())
            if (e.mode() == kMode && e.rectSelectBean().rectId() == rectId)
                return e.rectSelectBean().termId();
        return RTermSrcId(0, -2, -2);
    }
    void placeHolder(int state)
    {
        slothjson::OnRspConfStatus_t n;
        n.confstatus.placeholder = state;
        cache.updateConfStatus(Zq::RRtcConfStatus(n));
    }
    SubscriptionLog conference;
};

} // namespace

// The speaking-state rectangle shows the speaker's primary video when it is
// open, the no-video source 100 when the speaker has no camera or its
// camera is closed, and the reserved "nobody" source without a speaker;
// version 1 leaves such a rectangle to the ordinary binding.
TEST_F(VersionFourTest, SpeakingRectangleFollowsTheSpeakersVideo)
{
    addTerm(2);
    addTerm(3, Zq::Closed);
    RRazUvodaItemState camless = term(4);
    camless.setVideos({});
    itemIds[4] = RRazUvodaCache::getNewItemId();
    cache.addItem(itemIds[4], camless);
    layout({{10, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    struct Case
    {
        uint32_t speaker;
        RTermSrcId shown;
    };
    const Case cases[] = {{2, RTermSrcId(2, 0)}, {3, RTermSrcId(3, 100)}, {4, RTermSrcId(4, 100)}};
    makeV4();
    for (const Case &c : cases) {
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, c.speaker);
        clock.advance(200);
        thread->runPass();
        const RTermSrcId got = boundTo(0);
        EXPECT_EQ(got, c.shown) << c.speaker << ": " << got.terId() << "/" << got.srcId();
    }
    cache.removeConfTermIdByType(Zq::eTerminalType_Speaker);
    clock.advance(200);
    thread->runPass();
    const RTermSrcId nobody = boundTo(0);
    EXPECT_EQ(nobody.terId(), 0u);
    EXPECT_EQ(nobody.srcId(), 100);
    EXPECT_EQ(nobody.suid(), 5002);

    // Version 1: the rectangle takes a waiting terminal like any other.
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    make().runPass();
    EXPECT_NE(boundTo(0).srcId(), 100);
    EXPECT_NE(boundTo(0).terId(), 0u);
}

// The log lines of the shared steps carry the class's name: the leave,
// the pass that carries out a stop's leave and the speech items. Version 4
// writes no per-cycle line, its stop logs the leave's start itself (so its
// pass logs only the end), and its speech items' search of the shown list
// names each terminal it compares.
TEST_F(VersionFourTest, LogLinesCarryTheClassName)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("selection-leave-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(RLog::init(folder.string()));
    ASSERT_FALSE(RLog::CreateTraceCache(0, 1, std::string()).empty());
    const int level = RLog::traceLevel();
    RLog::setTraceLevel(1);
    const auto traceLog = [] {
        EXPECT_TRUE(RLog::flush());
        std::ifstream in(RLog::currentLogFile());
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    constexpr auto npos = std::string::npos;
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout(grid(6));
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, kOwn);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four);
        const std::string name = four ? "RSelectVideoThreadV4" : "RSelectVideoThread";
        for (uint32_t t = 2; t <= 5; ++t) {
            cache.updateSpeechTermItem(t, term(t));
            cache.updateSpeechNotShowTermItem(t, term(t));
        }
        std::size_t before = traceLog().size();
        if (four)
            makeV4();
        else
            make();
        thread->runPass();
        ASSERT_EQ(thread->speechItems().size(), 3u);
        std::string log = traceLog().substr(before);
        EXPECT_EQ(log.find("RSelectVideoThread process elapsed_milliseconds") != npos, !four)
            << log;
        EXPECT_NE(log.find(name + ":updateSpeechState:add new item termid:"), npos) << log;
        // Version 4 logs the render beans after the layout push.
        EXPECT_EQ(log.find("mode:10001 begin--------------") != npos, four) << log;
        EXPECT_EQ(log.find("termId:1, videoId:0, rectState:5, isSharer:false") != npos, four)
            << log;
        EXPECT_EQ(log.find("termId:2, videoId:31, rectState:5, isSharer:true") != npos, four)
            << log;
        EXPECT_EQ(log.find("mode:10001 end--------------") != npos, four) << log;
        EXPECT_EQ(log.find("mode_select_beans end") != npos, four) << log;

        // Terminal 3 is no longer shown: its item goes.
        before = traceLog().size();
        cache.removeSpeechShowItem(3u);
        clock.advance(200);
        thread->runPass();
        log = traceLog().substr(before);
        EXPECT_NE(log.find(name + ":updateSpeechState:remove id:3 "), npos) << log;
        EXPECT_EQ(log.find(name + ":updateSpeechState:1111 speechshowItems termid:2") != npos, four)
            << log;

        before = traceLog().size();
        thread->stop();
        clock.advance(200);
        thread->runPass();
        log = traceLog().substr(before);
        EXPECT_NE(log.find(name + " leaveMeeting"), npos) << log;
        EXPECT_NE(log.find(name + "::selectVideoProcess::leaveMeeting end"), npos) << log;
        EXPECT_EQ(log.find("::selectVideoProcess::leaveMeeting start") != npos, !four) << log;
        EXPECT_EQ(log.find("RSelectVideoThreadV4 stop Start") != npos, four) << log;
        EXPECT_EQ(log.find("mode_select_beans end") != npos, four) << log;
        thread.reset();
        for (uint32_t t = 2; t <= 5; ++t)
            cache.removeSpeechShowItem(t);
    }
    RLog::setTraceLevel(level);
    RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// The diagnostic print of a bind result: sorted by display mode, highest
// first, then by rect id; one line per entry with its binding, states and
// both rectangles, between a begin and an end line, then an empty line.
TEST(SelectionPrintTest, BindResultPrintSortsAndNamesEveryField)
{
    const auto entry = [](int mode, int rectId, RTermSrcId source, int state, bool big) {
        RRtcModeRectSelect e(
            static_cast<Zq::eRtcMode>(mode),
            RRtcRectSelectBean(rectId, static_cast<Zq::eRtcRectState>(state), source, big, 0));
        e.setRect(RRect{10 * rectId, 0, 640, 360});
        e.setRectF(RRectF{0.25, 0, 0.5, 0.5});
        e.setReplaceId(RTermSrcId(7, 0));
        return e;
    };
    const RSelectVideoThread::Beans beans = {entry(10001, 2, RTermSrcId(3, 1), 5, false),
                                             entry(10002, 1, RTermSrcId(4, 0), 8, true),
                                             entry(10001, 0, RTermSrcId(2, 0), 4, false)};
    EXPECT_EQ(
        RSelectVideoThread::rectSelectBeanText(beans, "title"),
        "RSelectVideoThread::title begin \n"
        "mode111: 10002,rectId:1,termId:4,videoId:0, replaceId:7,selectmode:8,rectmode:8,isBig:1, "
        "rectF: [ x:0.25,y:0,w:0.5,h:0.5], absRect: [ x:10,y:0,w:640,h:360]\n"
        "mode111: 10001,rectId:0,termId:2,videoId:0, replaceId:7,selectmode:4,rectmode:8,isBig:0, "
        "rectF: [ x:0.25,y:0,w:0.5,h:0.5], absRect: [ x:0,y:0,w:640,h:360]\n"
        "mode111: 10001,rectId:2,termId:3,videoId:1, replaceId:7,selectmode:5,rectmode:8,isBig:0, "
        "rectF: [ x:0.25,y:0,w:0.5,h:0.5], absRect: [ x:20,y:0,w:640,h:360]\n"
        "RSelectVideoThread::title end \n\n");
    testing::internal::CaptureStdout();
    RSelectVideoThread::printRModeRectSelectBean(beans, "title");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              RSelectVideoThread::rectSelectBeanText(beans, "title"));
}

// A bind result that binds one terminal twice in one mode and state (two
// rectangles fixed to it) is printed by the cycle under its class's name;
// version 4 prints it whatever the place-holder state, version 1 only
// without place holders. The selection memory's result is printed again,
// with the result before it.
TEST_F(VersionFourTest, CyclePrintsABindResultThatBindsATerminalTwice)
{
    addTerm(2);
    addTerm(3);
    layout({{4, {0, 0, 640, 360}}, {4, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}},
           {{0, RTermSrcId(2, 0)}, {1, RTermSrcId(2, 0)}});
    struct Case
    {
        bool four;
        int placeHolders;
        bool memory;
    };
    const Case cases[] = {{true, 0, false},  {true, 1, false},  {true, 1, true},
                          {false, 0, false}, {false, 1, false}, {false, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.four) + " " + std::to_string(c.placeHolders) + " " +
                     std::to_string(c.memory));
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.rrectbindfuncversion = c.memory ? 1 : 0;
        cache.setSelectVideoOptions(options);
        placeHolder(c.placeHolders);
        if (c.four)
            makeV4();
        else
            make();
        testing::internal::CaptureStdout();
        thread->runPass();
        const std::string out = testing::internal::GetCapturedStdout();
        const auto bound = thread->bindResult();
        ASSERT_EQ(std::count_if(bound.begin(), bound.end(),
                                [](const RRtcModeRectSelect &e) {
                                    return e.rectSelectBean().termId() == RTermSrcId(2, 0);
                                }),
                  2)
            << out;
        const std::string title =
            std::string(c.four ? "RSelectVideoThreadV4" : "RSelectVideoThread") +
            "::process totalSize is Error";
        const bool printed = c.four || c.placeHolders == 0;
        const auto count = [&](const std::string &text) {
            std::size_t n = 0;
            for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count("RSelectVideoThread::" + title + " begin "), printed ? 1u : 0u) << out;
        EXPECT_EQ(count("RSelectVideoThread::" + title + ", newBeans begin "),
                  printed && c.memory ? 1u : 0u)
            << out;
        EXPECT_EQ(count("RSelectVideoThread::" + title + ", oldBeans begin "),
                  printed && c.memory ? 1u : 0u)
            << out;
        thread.reset();
    }
}

// Version 4 prints its whole bind result when it makes the render beans
// from one that holds an entry without a terminal (the speaking rectangle
// without a speaker shows nobody), once per cycle; with every entry bound
// nothing is printed, and version 1 never prints it.
TEST_F(VersionFourTest, RenderBeansOfAnUnboundEntryPrintTheBindResult)
{
    addTerm(2);
    addTerm(3);
    layout({{10, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    const std::string title =
        "RSelectVideoThread::rselectvideothread::createBindResult _mode_rect_select_beans  begin ";
    const auto printedOnce = [&](bool expected) {
        testing::internal::CaptureStdout();
        clock.advance(200);
        thread->runPass();
        const std::string out = testing::internal::GetCapturedStdout();
        const auto at = out.find(title);
        EXPECT_EQ(at != std::string::npos, expected) << out;
        if (at != std::string::npos) {
            EXPECT_EQ(out.find(title, at + 1), std::string::npos) << out;
        }
    };
    makeV4();
    printedOnce(true);
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    printedOnce(false);
    cache.removeConfTermIdByType(Zq::eTerminalType_Speaker);
    make();
    printedOnce(false);
}

// With the conference's place-holder state 1 a fixed rectangle held for a
// user who is not in yet (terminal 0, suid 12) keeps that reservation in
// the bind result; with state 0 it is left out.
TEST_F(VersionFourTest, FixedRectangleKeepsAReservationOnlyWithPlaceHolders)
{
    addTerm(2);
    layout({{4, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}},
           {{0, RTermSrcId(0, -1, 12)}});
    for (const int state : {1, 0}) {
        SCOPED_TRACE(state);
        placeHolder(state);
        makeV4().runPass();
        const RTermSrcId held = boundTo(0);
        if (state == 1) {
            EXPECT_EQ(held.terId(), 0u);
            EXPECT_EQ(held.suid(), 12);
        } else {
            EXPECT_NE(held.suid(), 12);
        }
    }
}

// Version 4 keeps no entry for a rectangle that nothing binds (no terminal,
// no reservation): with two terminals for three rectangles the third has no
// entry in the bind result; the standard thread keeps it, empty.
TEST_F(VersionFourTest, AnUnboundRectangleHasNoEntry)
{
    addTerm(2);
    layout({{3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    for (const bool four : {true, false}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        if (four)
            makeV4().runPass();
        else
            make().runPass();
        ASSERT_EQ(boundTo(0).terId(), kOwn);
        ASSERT_EQ(boundTo(1).terId(), 2u);
        const RTermSrcId free = boundTo(2);
        if (four) {
            EXPECT_EQ(free.srcId(), -2) << "an entry for rectangle 2";
        } else {
            EXPECT_EQ(free.terId(), 0u);
            EXPECT_NE(free.srcId(), -2);
        }
    }
}

// A speaking-state rectangle's entry is replaced by each binding, not
// merged: it starts again at the cycle that binds it, even with the same
// speaker.
TEST_F(VersionFourTest, TheSpeakingRectanglesEntryIsReplaced)
{
    addTerm(2);
    addTerm(3);
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    layout({{10, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    makeV4().runPass();
    const auto speakingEntry = [this]() -> std::optional<RRtcModeRectSelect> {
        for (const RRtcModeRectSelect &e : thread->bindResult())
            if (e.mode() == kMode && e.rectSelectBean().rectId() == 0)
                return e;
        return std::nullopt;
    };
    const auto first = speakingEntry();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rectSelectBean().termId().terId(), 2u);
    const std::int64_t began = first->bgnElapsed();
    clock.advance(500);
    // Another terminal joins: the next cycle binds again.
    addTerm(4);
    thread->runPass();
    const auto again = speakingEntry();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rectSelectBean().termId().terId(), 2u);
    EXPECT_EQ(again->bgnElapsed(), began + 500);
}

// The free rectangles take the special sources in the configured order of
// their roles' priorities: with the own video's priority ahead of the
// speaker's, the own video comes first (by default the speaker does).
TEST_F(VersionFourTest, TheSpecialSourcesFollowTheConfiguredRoleOrder)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    addTerm(2);
    addTerm(3);
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    layout({{8, {0, 0, 1280, 720}}, {8, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    const auto role = [](const std::string &pri) {
        slothjson::RAppConfigModule_t m;
        m.options.options[DD::RTC::RRVideoModulePro::pri()] = pri;
        return m;
    };
    slothjson::RAppConfigModule_t video;
    video.child[DD::RTC::RShareModule::module_name()] = role("4");
    video.child[DD::RTC::RLockModule::module_name()] = role("3");
    video.child[DD::RTC::RSpeakerModule::module_name()] = role("2");
    video.child[DD::RTC::RLocalModule::module_name()] = role("1");
    slothjson::RAppConfigModule_t layoutModule;
    layoutModule.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] =
        layoutModule;
    cache.appConfigTable()->setAppXmlConfig(
        {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    makeV4().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
}

// Version 4 rotates by period: once more than the poll duration has passed
// since the period began (120001 ms, not 120000), the unbound waiting
// terminals move into the polled rectangles in their order and the
// rectangles' occupants queue behind them; then a new period begins.
TEST_F(VersionFourTest, PollingRotatesTheWaitingIntoThePolledRectsByPeriod)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    // The own video has the rectangle of its own; two rotate.
    layout({{3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    makeV4().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(120000);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));
    // The next period begins with the next cycle; its rotation brings the
    // first two back.
    clock.advance(200);
    thread->runPass();
    clock.advance(120000);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    // A reset of the poll timer starts the period again.
    clock.advance(200);
    thread->runPass();
    clock.advance(120000);
    thread->resetPollTimer();
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
}

// Version 4 starts the bind result and the rotation afresh when a display
// mode's layout style changes (the mode manager writes the style of every
// mode it lays out; a new one is the change): after a rotation, a new
// layout shows the terminals from the head of the list again, not those the
// old layout's rotation reached; the same style laid out again keeps the
// rotation.
TEST_F(VersionFourTest, ANewLayoutStartsTheBindingAndTheRotationAfresh)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    const RRect size{0, 0, 640, 360};
    layout({{3, size}, {5, size}, {5, size}});
    cache.updateModeLayoutStyle(kMode, 1);
    makeV4().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(120001);
    thread->runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));
    // The same layout laid out again.
    layout({{3, size}, {5, size}, {5, size}});
    cache.updateModeLayoutStyle(kMode, 1);
    passes(1);
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));
    // Another style, one rectangle of another size: a new layout.
    layout({{3, size}, {5, {0, 0, 320, 180}}, {5, size}});
    cache.updateModeLayoutStyle(kMode, 2);
    passes(1);
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    // It keeps its rotation from there.
    passes(1);
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
}

// The polling period begins with the first cycle that shows polled
// rectangles, not with the first cycle of the meeting, and a cycle without
// any ends it.
TEST_F(VersionFourTest, PollingPeriodBeginsWhenPolledRectanglesAreShown)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    const std::vector<Rect> fixed = {{3, {0, 0, 640, 360}}, {3, {0, 0, 640, 360}}};
    const std::vector<Rect> polled = {
        {3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}};
    layout(fixed);
    RSelectVideoThreadV4 &four = makeV4();
    four.runPass();
    EXPECT_EQ(four.snapshot().bgnElapsed(), -1);
    EXPECT_EQ(four.snapshot().pollingIntervalTime(), 0);

    clock.advance(200000);
    layout(polled);
    thread->runPass();
    EXPECT_EQ(four.snapshot().bgnElapsed(), clock.nowMs());
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(four.snapshot().pollingIntervalTime(), 200);
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}))
        << "no rotation before a period of its own";

    clock.advance(200);
    layout(fixed);
    thread->runPass();
    EXPECT_EQ(four.snapshot().bgnElapsed(), -1);
    EXPECT_EQ(four.snapshot().pollingIntervalTime(), 0);
}

// Version 4 in a meeting where nothing changes but the peers' pictures
// arriving: once the list went out again on the first cycle without a
// change, a cycle writes nothing into the cache and runs no optimiser (whose
// lines would fill the trace log five times a second); a change, with the
// selection memory on or off, is carried out by the next cycle, and the
// cycles after it are quiet again. A cycle that would write the optimiser's
// last lines again only counts them; the count goes out before the next
// different lines.
TEST_F(VersionFourTest, SteadyCyclesWriteNothingAndOptimiseNothing)
{
    std::vector<std::uint8_t> planes(640 * 360 * 3 / 2, 128);
    // Each peer's next pictures, as the engine hands them on between cycles.
    const auto picturesArrive = [&] {
        for (const std::uint64_t suid : {502u, 503u})
            for (int frame = 0; frame < 3; ++frame) {
                VimoroRtc::ZQMediaData data;
                data.y = planes.data();
                data.u = planes.data() + 640 * 360;
                data.v = data.u + 320 * 180;
                VimoroRtc::ZQMediaFormat format;
                format.kind = VimoroRtc::kZQMediaCamera;
                format.width = 640;
                format.height = 360;
                ctrl->OnUserVideoStream(suid, 0, data, format);
            }
    };
    const auto steadyPasses = [&](int n) {
        for (int i = 0; i < n; ++i) {
            picturesArrive();
            passes(1);
        }
    };
    const auto folder = std::filesystem::temp_directory_path() /
                        ("selection-steady-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(RLog::init(folder.string()));
    ASSERT_FALSE(RLog::CreateTraceCache(0, 1, std::string()).empty());
    const int level = RLog::traceLevel();
    RLog::setTraceLevel(2);
    const auto traceLog = [] {
        EXPECT_TRUE(RLog::flush());
        std::ifstream in(RLog::currentLogFile());
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const auto count = [&](const std::string &text) {
        const std::string log = traceLog();
        std::size_t n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    const auto optimiserLines = [&] { return count("optimizeBindResultV4_"); };
    addTerm(2);
    addTerm(3);
    layout(grid(4));
    for (const int remember : {1, 0}) {
        SCOPED_TRACE(remember);
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.rrectbindfuncversion = remember;
        cache.setSelectVideoOptions(options);
        const std::size_t before = optimiserLines();
        // A terminal that leaves after the first cycle leaves its rectangle
        // free, with its entry.
        addTerm(5);
        makeV4().runPass();
        removeTerm(5);
        steadyPasses(2);
        const std::size_t pushed = ui.layoutCount();
        const std::uint64_t steady = cache.revision();
        const std::size_t lines = optimiserLines();
        EXPECT_EQ(lines > before, remember == 1) << "the optimiser ran on the first cycles";
        conference.clear();
        steadyPasses(5);
        EXPECT_EQ(cache.revision(), steady) << "a steady cycle writes nothing";
        EXPECT_EQ(optimiserLines(), lines) << "a steady cycle optimises nothing";
        EXPECT_EQ(ui.layoutCount(), pushed);
        EXPECT_TRUE(conference.events.empty());

        cache.modifyTermState(2, [](RRazUvodaItemState &s) {
            s.setVideoState(0, Zq::Closed);
            return true;
        });
        passes(1);
        EXPECT_EQ(conference.unsubscribed.count({502, 0}), 1u) << "the closed camera";
        // The cycle after the change's engine call looks once more. The
        // terminals kept their rectangles: the optimiser's lines are those
        // of the first cycles, only counted.
        steadyPasses(1);
        EXPECT_EQ(optimiserLines(), lines);
        const std::uint64_t changed = cache.revision();
        steadyPasses(3);
        EXPECT_EQ(cache.revision(), changed);
        EXPECT_EQ(optimiserLines(), lines);
        // A terminal that joins takes the free rectangle: new lines, after
        // the count of the repeats (the two cycles of the camera's change;
        // the lines name the free rectangle's previous binding, and the
        // rectangle before and after the fill).
        addTerm(4);
        passes(1);
        EXPECT_EQ(optimiserLines() > lines, remember == 1);
        EXPECT_EQ(count("the 3 lines above repeated 2 times"), 1u) << traceLog();
        removeTerm(4);
        cache.modifyTermState(2, [](RRazUvodaItemState &s) {
            s.setVideoState(0, Zq::Open);
            return true;
        });
        thread.reset();
    }
    RLog::setTraceLevel(level);
    RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Version 4 pushes an unchanged layout list when asked with force (the mode
// process does after applying a layout) and once on the first cycle that
// changed nothing; other steady cycles push nothing. Version 1 pushes only
// a changed list.
TEST_F(VersionFourTest, ForcedPushSendsTheUnchangedListInVersionFourOnly)
{
    addTerm(2);
    layout(grid(2));
    for (const bool four : {true, false}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        if (four)
            makeV4();
        else
            make();
        std::size_t expected = ui.layoutCount() + 1;
        thread->runPass();
        EXPECT_EQ(ui.layoutCount(), expected);
        // Version 4: the first cycle without a change still refreshes the
        // list once.
        if (four)
            ++expected;
        for (int pass = 0; pass < 2; ++pass) {
            clock.advance(200);
            thread->runPass();
            EXPECT_EQ(ui.layoutCount(), expected) << pass;
        }
        thread->sendMessage(false);
        EXPECT_EQ(ui.layoutCount(), expected);
        if (four)
            ++expected;
        thread->sendMessage(true);
        EXPECT_EQ(ui.layoutCount(), expected);
        thread.reset();
    }
}

// What the user interface and the room's subscribers read of a push besides
// its text: who it is from and to, its topic, schema and action, the traces
// and a new id each, as every one of the hub's messages of its kind.
TEST_F(VersionFourTest, ThePushesCarryTheHeadersOfTheirKind)
{
    hubtest::RecordingSubscriber room({"v2:razuvoda:rooms:layouts"});
    addTerm(2);
    layout({Rect{7, {0, 0, 640, 360}}, Rect{5, {0, 0, 640, 360}}}, {{0, RTermSrcId(2, 0)}});
    makeV4();
    for (int pass = 0; pass < 3; ++pass) {
        clock.advance(200);
        thread->runPass();
    }
    RRazUvodaItemState peer = term(2);
    peer.setAudioState(Zq::Mute);
    cache.updateItemAutoCreate(itemIds[2], peer);
    clock.advance(200);
    thread->runPass();

    const auto fields = [](const slothjson::RMessageHeader_t &h) {
        std::string traces;
        for (const std::string &t : h.traces)
            traces += "[" + t + "]";
        // The flags a record's text depends on, none of them set.
        const bool flags = h.skip_id || h.skip_sign || h.skip_endpoint || h.skip_to ||
                           h.skip_from || h.skip_traces || h.skip_schema || h.skip_action ||
                           h.has_id || h.has_sign || h.has_endpoint || h.has_to || h.has_from ||
                           h.has_traces || h.has_schema || h.has_action;
        return h.sign + " " + h.to + " " + h.from + " schema " + std::to_string(h.schema) +
               " action " + std::to_string(h.action) + " traces " + traces + " flags " +
               std::to_string(flags);
    };
    const struct
    {
        const char *endpoint;
        const char *fields;
        std::size_t count;
    } kinds[] = {
        // The first list, its refresh after the first cycle, the one after
        // the microphone's mute; the nickname layout the first and the
        // muted one.
        {"zq:rmessage:endpoint:razuvoda:layout:layouts",
         "conference razuvoda razuvoda schema 0 action 1 traces  flags 0", 3},
        {"zq:rmessage:endpoint:razuvoda:layout:layouts:id:nickname",
         "conference razuvoda razuvoda schema 0 action 1 traces  flags 0", 2},
        {"v2:razuvoda:rooms:layouts",
         "davevo razuvoda davevo schema 1 action 1 traces [RRtcPushMsgCallback] flags 0", 3},
    };
    std::set<std::uint64_t> ids;
    std::map<std::string, std::size_t> seen;
    const auto check = [&](const slothjson::RMessageHeader_t &h) {
        SCOPED_TRACE(h.endpoint);
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                       [&](const auto &k) { return h.endpoint == k.endpoint; });
        ASSERT_NE(kind, std::end(kinds)) << "no push of this topic";
        EXPECT_EQ(fields(h), kind->fields);
        EXPECT_NE(h.id, 0u);
        EXPECT_TRUE(ids.insert(h.id).second) << "an id given twice: " << h.id;
        ++seen[h.endpoint];
    };
    for (const auto &notice : room.notices()) {
        check(notice.header);
        EXPECT_EQ(notice.result.code, 0);
        EXPECT_EQ(notice.result.des, "");
    }
    std::lock_guard<std::mutex> hold(ui.lock);
    for (const auto &h : ui.headers)
        check(h);
    for (const auto &kind : kinds)
        EXPECT_EQ(seen[kind.endpoint], kind.count) << kind.endpoint;
}

// The layout list and the nickname layout go out once for every change of
// what they show, even when the binding stays (a new name, a muted
// microphone), and never for a cycle that changed nothing.
TEST_F(VersionFourTest, LayoutAndNicknamePushesFollowEveryChangeOfTheirContentOnly)
{
    addTerm(2);
    // The nickname layout shows the terminals of fixed rectangles.
    layout({Rect{7, {0, 0, 640, 360}}, Rect{5, {0, 0, 640, 360}}}, {{0, RTermSrcId(2, 0)}});
    for (const bool four : {true, false}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        if (four)
            makeV4();
        else
            make();
        // Version 1 names the terminals of a mode of the nickname style only.
        if (!four) {
            slothjson::RModes_t modes;
            modes.modes.resize(1);
            modes.modes[0].modeid = kMode;
            modes.modes[0].options.modeId = kMode;
            modes.modes[0].options.style = 30;
            cache.updateAllModes(modes);
        }
        // Until steady: version 4 refreshes the list once after the first
        // cycle.
        for (int pass = 0; pass < 3; ++pass) {
            clock.advance(200);
            thread->runPass();
        }
        RRazUvodaItemState peer = term(2);
        const struct
        {
            const char *what;
            std::function<void()> change;
            std::string seen;
        } steps[] = {
            {"steady", [] {}, ""},
            {"renamed",
             [&] {
                 peer.setNickName("renamed peer");
                 cache.updateItemAutoCreate(itemIds[2], peer);
             },
             "renamed peer"},
            {"steady again", [] {}, ""},
            {"muted",
             [&] {
                 peer.setAudioState(Zq::Mute);
                 cache.updateItemAutoCreate(itemIds[2], peer);
             },
             "\"audio_option\":1"},
            // The tile's mark then shows no microphone, not a muted one.
            {"microphone gone",
             [&] {
                 peer.setAudioState(Zq::NoAudioDevice);
                 cache.modifyTermState(2, [](RRazUvodaItemState &state) {
                     state.setAudioState(Zq::NoAudioDevice);
                     return true;
                 });
             },
             "\"audio_option\":0"},
        };
        for (const auto &step : steps) {
            SCOPED_TRACE(step.what);
            const std::size_t layouts = ui.layoutCount();
            const std::size_t nicknames = ui.nicknames.size();
            step.change();
            clock.advance(200);
            thread->runPass();
            const std::size_t pushed = step.seen.empty() ? 0u : 1u;
            ASSERT_EQ(ui.layoutCount(), layouts + pushed);
            ASSERT_EQ(ui.nicknames.size(), nicknames + pushed);
            if (pushed) {
                EXPECT_NE(ui.layouts.back().find(step.seen), std::string::npos)
                    << ui.layouts.back();
                EXPECT_NE(ui.nicknames.back().find(step.seen), std::string::npos)
                    << ui.nicknames.back();
            }
        }
        cache.updateItemAutoCreate(itemIds[2], term(2));
        thread.reset();
    }
}

namespace {

// A user interface whose handler, on the first layout push, asks the
// selection for a forced push (as the mode process does after a layout
// mode was applied), and records how deeply pushes nest.
class ReenteringUi : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        if (msg.header.endpoint != kLayouts)
            return 0;
        ++depth;
        deepest = std::max(deepest, depth);
        layouts.push_back(msg.data);
        if (selection && !asked) {
            asked = true;
            selection->sendMessage(true);
            answeredInside = layouts.size();
        }
        --depth;
        return 0;
    }
    RSelectVideoThread *selection = nullptr;
    bool asked = false;
    int depth = 0;
    int deepest = 0;
    std::size_t answeredInside = 0;
    std::vector<std::string> layouts;
};

} // namespace

// A push asked for from inside a push handler is not handed to the handler
// while it runs: it follows once the handler returned, exactly once.
TEST_F(VersionFourTest, PushAskedInsideAHandlerFollowsItOnce)
{
    ReenteringUi reentering;
    ctrl->setDaveVOCallback(&reentering);
    addTerm(2);
    layout(grid(2));
    makeV4();
    reentering.selection = thread.get();
    thread->runPass();
    reentering.selection = nullptr;
    ctrl->setDaveVOCallback(&ui);
    EXPECT_EQ(reentering.deepest, 1);
    EXPECT_EQ(reentering.answeredInside, 1u);
    ASSERT_EQ(reentering.layouts.size(), 2u);
    EXPECT_EQ(reentering.layouts[1], reentering.layouts[0]);
}

// A speaker change that waits for the new speaker's stream keeps the old
// speaker's subscription as it is (its delayed close is no 1080p
// subscription), and the new speaker is subscribed in its big class.
TEST_F(VersionFourTest, DelayedCloseKeepsTheOldSpeakersSubscription)
{
    addTerm(2);
    addTerm(3);
    layout({{1, {0, 0, 1280, 720}},
            {5, {0, 0, 320, 180}},
            {5, {0, 0, 320, 180}},
            {5, {0, 0, 320, 180}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    makeV4().runPass();
    ASSERT_EQ(conference.subscribed, (SubscriptionLog::Lists{{{502, 0}, 9}, {{503, 0}, 2}}));
    conference.clear();
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown().at(0), 2u);
    EXPECT_EQ(conference.subscribed, (SubscriptionLog::Lists{{{503, 0}, 9}}));
    EXPECT_TRUE(conference.unsubscribed.empty());
}

// A locked new speaker never waits for its stream in version 4: it is
// shown at once.
TEST_F(VersionFourTest, LockedSpeakerTakesOverAtOnce)
{
    addTerm(2);
    addTerm(3);
    layout({{1, {0, 0, 1280, 720}},
            {5, {0, 0, 320, 180}},
            {5, {0, 0, 320, 180}},
            {5, {0, 0, 320, 180}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    makeV4().runPass();
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    lock.videoids = {0};
    cache.updateLockVideo(lock);
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(thread->oldSpeakerId().terId(), 3u);
}

// An audience terminal asks the media processors' streams of its audience
// layout straight from the engine, by its cascade choice, the layout's mode
// and style, its area and whether it projects.
TEST_F(VersionFourTest, AudienceAsksTheMediaProcessorsStreamsByItsLayout)
{
    using Asked = std::vector<std::tuple<int, int, int>>; // terminal, video, class
    struct Case
    {
        const char *name;
        bool cascade;
        bool projecting;
        int mode;
        int style;
        int width, height;
        bool closed;
        int activity;
        std::vector<Asked> calls;
    };
    const int share = RTermSrcId::kShareSource;
    const Case cases[] = {
        {"not in the cascade: the first type-4 stream of each processor",
         false,
         false,
         10002,
         7,
         640,
         360,
         false,
         2,
         {{{71, 11, 7}, {72, 21, 7}}}},
        {"not in the cascade, closed",
         false,
         false,
         10001,
         0,
         640,
         360,
         true,
         2,
         {{{71, 11, 0}, {72, 21, 0}}}},
        {"cascade, wrong mode: nothing", true, false, 10002, 0, 640, 360, false, 2, {}},
        {"cascade, style 0, projecting, no area: the first type-6 stream alone, closed",
         true,
         true,
         10001,
         0,
         0,
         0,
         false,
         2,
         {{{71, 13, 0}}}},
        {"cascade, style 0, projecting, with area: the sharer's content",
         true,
         true,
         10001,
         0,
         1280,
         720,
         true,
         2,
         {{{9, share, 15}}}},
        {"cascade, style 0, not projecting: the type-6 streams",
         true,
         false,
         10001,
         0,
         1920,
         1080,
         true,
         2,
         {{{71, 13, 11}, {72, 23, 11}}}},
        {"cascade, style 1, projecting: the type-6 streams too",
         true,
         true,
         10001,
         1,
         320,
         180,
         false,
         2,
         {{{71, 13, 3}, {72, 23, 3}}}},
        {"cascade, another style: nothing", true, false, 10001, 2, 640, 360, false, 2, {}},
        {"no active conference: nothing", false, false, 10001, 0, 640, 360, false, 0, {}},
    };
    slothjson::RRtcRspJoinCASConf_t answer;
    auto processor = [&](int id, const std::vector<std::pair<int, int>> &screens) {
        slothjson::RRtcSDKMPInfo_t mp;
        mp.channelid = id;
        for (const auto &[screen, type] : screens) {
            slothjson::RRtcSDKMediaScreen_t s;
            s.screenid = screen;
            s.screentype = type;
            mp.screens.push_back(s);
        }
        answer.mpis.push_back(mp);
    };
    processor(71, {{10, 1}, {11, 4}, {12, 4}, {13, 6}, {14, 6}});
    processor(72, {{20, 7}, {21, 4}, {23, 6}});
    processor(73, {{30, 2}}); // neither type 4 nor 6
    cache.updateAudienceRspJoinCASConf(answer);
    slothjson::ROtherTermShare_t sharer;
    sharer.termId = 9;
    cache.updateROtherTermShareInfo(sharer);
    RSelectVideoThreadV4 &four = makeV4();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfActivity(c.activity);
        cache.updateAudienceSelectCas(c.cascade);
        cache.updateProjectorState(c.projecting ? 1 : 0);
        slothjson::Lurmont_t layout;
        layout.modeid = c.mode;
        layout.layoutstyle = c.style;
        layout.geo.size.w = c.width;
        layout.geo.size.h = c.height;
        requests.take();
        four.setAudienceSelectVideo(layout, c.closed);
        std::vector<Asked> calls;
        for (const Requests &list : requests.take()) {
            Asked asked;
            for (const auto &r : list)
                asked.emplace_back(r.terId, r.srcid, r.video_type);
            calls.push_back(asked);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

namespace {

// The order in which the end of a conference reaches the selection and the
// mode manager, with what each saw of the cache when it was reached.
struct ClearLog
{
    std::vector<std::string> steps;
};

class RecordingSelection : public RRtcSelectionThreadSeam
{
public:
    RecordingSelection(ClearLog &log, RRazUvodaCache &cache)
        : m_log(log)
        , m_cache(cache)
    {}
    void resetPollTimer() override {}
    void extrlDisconnect(int) override {}
    void updateMeetingState(bool in) override
    {
        m_log.steps.push_back(
            std::string("meeting ") + (in ? "on" : "off") + ", speaker " +
            std::to_string(m_cache.selectConfTermIdByType(Zq::eTerminalType_Speaker)));
    }
    void stop() override
    {
        m_log.steps.push_back(
            "stop, roll call " +
            std::to_string(m_cache.selectRollCallStatus().rollcalloption.isrollcall));
    }

private:
    ClearLog &m_log;
    RRazUvodaCache &m_cache;
};

class RecordingModes : public RRtcModeManagerSeam
{
public:
    explicit RecordingModes(ClearLog &log)
        : m_log(log)
    {}
    bool isScreenExist(const std::string &) override { return false; }
    slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
    bool addScreen(const slothjson::RScreen_t &) override { return false; }
    int removeScreen(int) override { return -1; }
    void removeScreenFinished() override {}
    void reset() override { m_log.steps.push_back("modes reset"); }
    slothjson::RScreen_t selectScreenById(int) override { return {}; }
    void storeScreen(const slothjson::RScreen_t &) override {}
    int selectModeStyle(int) override { return 0; }
    void updateModeStyleByModeId(int, int) override {}

private:
    ClearLog &m_log;
};

} // namespace

// The end of a conference: the conference state is reset first (the speaker
// goes), then the selection stops binding, the layouts go, the selection
// stops, and last the cache is marked as leaving with the roll call, the
// own terminal's special type and the selection options cleared. Without a
// selection or a mode manager the rest still happens.
TEST_F(SelectionTest, ConferenceEndResetsInOrder)
{
    RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
    proxy->setMasterControl(ctrl.get());
    for (const bool parts : {true, false}) {
        SCOPED_TRACE(parts);
        ClearLog log;
        RecordingSelection selection(log, cache);
        RecordingModes modes(log);
        RRtcSelectionThreadSeam *ownSelection = ctrl->getVideoThread();
        RRtcModeManagerSeam *ownModes = ctrl->getModeMgr();
        ctrl->setVideoThread(parts ? &selection : nullptr);
        ctrl->setModeManager(parts ? &modes : nullptr);
        // The terminal manager's reset of the first round took them.
        for (const uint32_t t : {kOwn, 2u})
            if (cache.termState(t).terId() == 0)
                addTerm(t);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
        cache.updateConfActivity(2);
        cache.updateJoinMeetState(true);
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
        slothjson::RRtcRollCallStateOption_t rollCall;
        rollCall.rollcalloption.isrollcall = true;
        cache.updateRollCallStatus(rollCall);
        Zq::RRazUvodaItemState own = cache.termState(kOwn);
        own.setSpecialType(1);
        cache.changeTermState(kOwn, own);
        ASSERT_TRUE(cache.isSpecialType());

        proxy->clearConferenceInfo();
        ctrl->setVideoThread(ownSelection);
        ctrl->setModeManager(ownModes);

        if (parts) {
            EXPECT_EQ(log.steps, (std::vector<std::string>{"meeting off, speaker 0", "modes reset",
                                                           "stop, roll call 1"}));
        } else {
            EXPECT_TRUE(log.steps.empty());
        }
        EXPECT_EQ(cache.selectConfActivity(), 3);
        EXPECT_FALSE(cache.selectJoinMeetState());
        EXPECT_FALSE(cache.selectRollCallStatus().rollcalloption.isrollcall);
        EXPECT_FALSE(cache.isSpecialType());
        EXPECT_EQ(cache.termState(kOwn).specialType(), 0);
    }
    proxy->forgetMasterControl(ctrl.get());
}

// With the real version-4 selection as the master control's, the end of a
// conference closes every stream it had asked for, at once.
TEST_F(SelectionTest, ConferenceEndClosesTheSelectionsStreams)
{
    addTerm(2);
    layout(grid(2));
    SubscriptionLog conference;
    thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                    requests.sink(), &conference);
    thread->updateMeetingState(true);
    thread->setRunning();
    thread->runPass();
    ASSERT_EQ(conference.subscribed.count({502, 0}), 1u);
    RRtcSelectionThreadSeam *ownSelection = ctrl->getVideoThread();
    ctrl->setVideoThread(thread.get());
    RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
    proxy->setMasterControl(ctrl.get());
    proxy->clearConferenceInfo();
    proxy->forgetMasterControl(ctrl.get());
    ctrl->setVideoThread(ownSelection);
    EXPECT_EQ(thread->leaveCount(), 1);
    EXPECT_EQ(classes(requests.take()), (std::map<std::pair<int, int>, int>{{{2, 0}, 0}}));
    EXPECT_FALSE(thread->isRunning());
}

// In chair mode version 4 fills the rotating rectangles from the chair's
// layout: the automatically selected terminals first, then the waiting ones
// the service issued; candidates the chair did not issue are not shown.
// With the local layout shown, and in version 1, the candidates' own order
// holds.
TEST_F(VersionFourTest, ChairModeWaitingListComesFromTheService)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout({{3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    slothjson::OnRspConfStatus_t n;
    n.confstatus.confmode = 1;
    cache.updateConfStatus(Zq::RRtcConfStatus(n));
    slothjson::RRtcSDKZQLayoutInfo_t chair;
    for (const int t : {5, 3}) {
        slothjson::RTermVideoId_t w;
        w.termid = t;
        w.videoid = 0;
        chair.terms.push_back(w);
    }
    cache.updateConfLayout(chair);
    cache.updateIsShowLocalLayout(false);
    makeV4().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 3}}));

    // A terminal the chair selects automatically goes ahead of the waiting.
    slothjson::RRtcSDKZQPaneInfo_t pane;
    pane.terid = 4;
    pane.videopri = 0;
    chair.panes = {pane};
    cache.updateConfLayout(chair);
    makeV4().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));

    cache.updateIsShowLocalLayout(true);
    makeV4().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    make().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    // Version 1 waits by the chair's list too, without its automatic
    // selection.
    cache.updateIsShowLocalLayout(false);
    make().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 3}}));
}

namespace {

// The chair's issued list (terminals, each with its camera 0 or, for -1,
// none named).
void issueWaitList(RRazUvodaCache &cache, const std::vector<std::pair<int, int>> &terms)
{
    slothjson::RRtcSDKZQLayoutInfo_t chair;
    for (const auto &[t, video] : terms) {
        slothjson::RTermVideoId_t w;
        w.termid = t;
        w.videoid = video;
        chair.terms.push_back(w);
    }
    cache.updateConfLayout(chair);
}

void chairMode(RRazUvodaCache &cache, bool on)
{
    cache.modifyConfStatus([on](Zq::RRtcConfStatus &status) { status.setConfMode(on ? 1 : 0); });
}

void lockTerminal(RRazUvodaCache &cache, int termId)
{
    slothjson::RLockVideoOptions_t lock;
    lock.termid = termId;
    if (termId > 0)
        lock.videoids = {0};
    cache.updateLockVideo(lock);
}

} // namespace

// In version 4 a screen that shows nobody shows the own video in its first
// free rectangle (state 8), before its big rectangle; the own video fills
// the first screen's free rectangle, the only one it can take there.
TEST_F(VersionFourTest, AScreenThatShowsNobodyShowsTheOwnVideoInItsFirstFreeRectangle)
{
    constexpr int kOther = 10002;
    slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
    options.rrectbindfuncversion = 0;
    cache.setSelectVideoOptions(options);
    layout({{8, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}});
    slothjson::RScreens_t screens = cache.selectScreens();
    slothjson::RScreen_t second = screens.screens.front();
    second.id = 2;
    second.options.id = 2;
    second.options.modeid = kOther;
    screens.screens.push_back(second);
    cache.updateAllScreens(screens);
    RRazUvodaModeBean bean;
    std::map<int, RRenderRect> render;
    for (int id = 0; id < 3; ++id)
        render[id] = RRenderRect(id, {0, 0, 0.5, 0.5}, {0, 0, 640, 360}, 0, 3);
    bean.setRects(render);
    cache.updateVideoModeBean(kOther, bean);
    cache.initRectSelectBeans(kOther, {RRtcRectSelectBean(0, 5, RTermSrcId(), false, 0),
                                       RRtcRectSelectBean(1, 8, RTermSrcId(), false, 1),
                                       RRtcRectSelectBean(2, 5, RTermSrcId(), true, 2)});
    cache.updateShowMode({kMode, kOther});
    makeV4().runPass();
    std::map<int, std::map<int, std::pair<uint32_t, int>>> shown;
    for (const RRtcModeRectSelect &e : thread->bindResult())
        if (e.rectSelectBean().termId().terId() != 0)
            shown[e.mode()][e.rectSelectBean().rectId()] = {e.rectSelectBean().termId().terId(),
                                                            e.rectSelectBean().mode()};
    const std::map<int, std::pair<uint32_t, int>> first = {{0, {kOwn, 8}}};
    const std::map<int, std::pair<uint32_t, int>> other = {{1, {kOwn, 3}}};
    EXPECT_EQ(shown[kMode], first);
    EXPECT_EQ(shown[kOther], other);
}

// A screen that shows nobody but a place kept for a user not yet in (the
// conference keeps place holders) leaves that place to the user, and is no
// empty screen: the own video goes to none of its rectangles, neither a
// free one nor one that rotates. So is a screen whose speaking place shows
// that there is no speaker.
TEST_F(VersionFourTest, AScreenThatShowsNobodyKeepsItsReservedPlaceFromTheOwnVideo)
{
    constexpr int kOther = 10002;
    placeHolder(1);
    layout({{8, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}});
    slothjson::RScreens_t screens = cache.selectScreens();
    slothjson::RScreen_t second = screens.screens.front();
    second.id = 2;
    second.options.id = 2;
    second.options.modeid = kOther;
    screens.screens.push_back(second);
    cache.updateAllScreens(screens);
    RRazUvodaModeBean bean;
    std::map<int, RRenderRect> render;
    for (int id = 0; id < 3; ++id)
        render[id] = RRenderRect(id, {0, 0, 0.5, 0.5}, {0, 0, 640, 360}, 0, 3);
    bean.setRects(render);
    cache.updateVideoModeBean(kOther, bean);
    cache.updateShowMode({kMode, kOther});
    const RTermSrcId reserved(0, -1, 5);
    struct Case
    {
        const char *name;
        std::list<RRtcRectSelectBean> rects;
        // The rectangle of the other screen the own video takes, -1 none.
        int own;
        // The suid rectangle 0 of the other screen keeps.
        int keptSuid;
    };
    const Case cases[] = {
        {"a free rectangle beside the kept place",
         {RRtcRectSelectBean(0, 4, reserved, true, 0),
          RRtcRectSelectBean(1, 8, RTermSrcId(), false, 1),
          RRtcRectSelectBean(2, 5, RTermSrcId(), false, 2)},
         -1,
         5},
        {"only rotating rectangles beside the kept place",
         {RRtcRectSelectBean(0, 4, reserved, true, 0),
          RRtcRectSelectBean(1, 5, RTermSrcId(), false, 1),
          RRtcRectSelectBean(2, 5, RTermSrcId(), false, 2)},
         -1,
         5},
        {"a speaking place without a speaker beside a free rectangle",
         {RRtcRectSelectBean(0, 10, RTermSrcId(), true, 0),
          RRtcRectSelectBean(1, 8, RTermSrcId(), false, 1),
          RRtcRectSelectBean(2, 5, RTermSrcId(), false, 2)},
         -1,
         5002},
        {"nothing kept beside the free rectangle",
         {RRtcRectSelectBean(0, 5, RTermSrcId(), true, 0),
          RRtcRectSelectBean(1, 8, RTermSrcId(), false, 1),
          RRtcRectSelectBean(2, 5, RTermSrcId(), false, 2)},
         1,
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.initRectSelectBeans(kOther, c.rects);
        makeV4().runPass();
        int ownAt = -1;
        RTermSrcId kept(9, 9, 9);
        for (const RRtcModeRectSelect &e : thread->bindResult()) {
            if (e.mode() != kOther)
                continue;
            if (e.rectSelectBean().termId().terId() == kOwn)
                ownAt = e.rectSelectBean().rectId();
            if (e.rectSelectBean().rectId() == 0)
                kept = e.rectSelectBean().termId();
        }
        EXPECT_EQ(ownAt, c.own);
        if (c.keptSuid > 0) {
            EXPECT_EQ(kept.terId(), 0u);
            EXPECT_EQ(kept.suid(), c.keptSuid);
        }
    }
}

// Version 4 fills the rectangles that are not polled first, one after the
// other, from the content, the locked terminal, the speaker and the own
// video, then the recent speakers still in, then everybody else in the
// online order; a free rectangle (state 8) takes anyone. The content, the
// locked terminal and the speaker give their rectangle their state; anyone
// else leaves the rectangle's state as the layout gave it. The polled
// rectangles take the rest. A content rectangle reserved for a user
// (suid 40) stays reserved while the conference keeps place holders, and is
// a free rectangle otherwise.
TEST_F(VersionFourTest, FreeRectanglesTakeTheSpecialsTheRecentSpeakersThenAnyone)
{
    const RRect big{0, 0, 1280, 720};
    const RRect small{0, 0, 320, 180};
    // Source -2: not checked; suid -1: not checked.
    struct Tile
    {
        uint32_t terId;
        int srcId;
        int state;
        int suid = -1;
    };
    struct Case
    {
        const char *name;
        std::vector<Rect> rects;
        std::map<int, RTermSrcId> held;
        std::vector<uint32_t> terms;
        // Who speaks, one after the other, each until the speaker settled.
        std::vector<uint32_t> speakers;
        uint32_t sharer = 0;
        int locked = 0;
        int placeHolders = 0;
        std::map<int, Tile> tiles;
        // Terminals without an open camera are filtered; those of `closed`
        // have theirs closed.
        bool filter = false;
        std::set<uint32_t> closed = {};
    };
    const std::vector<Case> cases = {
        {"free tiles take anyone",
         {{8, big}, {8, small}, {5, small}, {5, small}},
         {},
         {2, 3, 4},
         {},
         0,
         0,
         0,
         {{0, {kOwn, 0, 8}}, {1, {2, 0, 8}}, {2, {3, 0, 5}}, {3, {4, 0, 5}}}},
        {"the speaker, the own video, then the recent speaker",
         {{1, big}, {8, small}, {8, small}, {5, small}, {5, small}},
         {},
         {2, 3, 4, 5, 6},
         {3, 4},
         0,
         0,
         0,
         {{0, {4, 0, 1}}, {1, {kOwn, 0, 8}}, {2, {3, 0, 8}}}},
        {"two recent speakers, the latest first",
         {{8, big}, {8, small}, {8, small}, {8, small}, {5, small}},
         {},
         {2, 3, 4, 5, 6},
         {5, 3, 6},
         0,
         0,
         0,
         {{0, {6, 0, 1}}, {1, {kOwn, 0, 8}}, {2, {3, 0, 8}}, {3, {5, 0, 8}}}},
        {"content and the locked terminal take free tiles in their states",
         {{8, big}, {8, small}, {8, small}, {5, small}, {5, small}},
         {},
         {2, 3, 4, 5},
         {},
         2,
         3,
         0,
         {{0, {2, 31, 0}}, {1, {3, 0, 2}}, {2, {kOwn, 0, 8}}, {3, {2, 0, 5}}, {4, {4, 0, 5}}}},
        {"a content tile reserved with place holders",
         {{0, big}, {5, small}, {5, small}},
         {{0, RTermSrcId(0, -1, 40)}},
         {2, 3},
         {},
         0,
         0,
         1,
         {{0, {0, -2, 0, 40}}, {1, {kOwn, 0, 5}}, {2, {2, 0, 5}}}},
        {"a content tile fixed to a terminal shows its content",
         {{0, big}, {8, small}, {5, small}},
         {{0, RTermSrcId(3, -1)}},
         {2, 3},
         {},
         0,
         0,
         0,
         {{0, {3, 31, 0}}, {1, {kOwn, 0, 8}}, {2, {2, 0, 5}}}},
        {"a content tile fixed to a terminal not in is free",
         {{0, big}, {8, small}, {5, small}},
         {{0, RTermSrcId(9, -1)}},
         {2, 3},
         {},
         0,
         0,
         0,
         {{0, {kOwn, 0, 8}}, {1, {2, 0, 8}}, {2, {3, 0, 5}}}},
        {"a fixed tile whose terminal is not in is free",
         {{4, big}, {8, small}, {5, small}},
         {{0, RTermSrcId(9, 0)}},
         {2, 3},
         {},
         0,
         0,
         0,
         {{0, {kOwn, 0, 8}}, {1, {2, 0, 8}}, {2, {3, 0, 5}}}},
        {"a closed camera takes no tile of the main screen where filtered",
         {{1, big}, {8, small}, {5, small}, {5, small}},
         {},
         {2, 3, 4},
         {3},
         0,
         0,
         0,
         {{0, {kOwn, 0, 1}}, {1, {2, 0, 8}}, {2, {4, 0, 5}}},
         true,
         {3}},
        {"the same tile without place holders is free",
         {{0, big}, {5, small}, {5, small}},
         {{0, RTermSrcId(0, -1, 40)}},
         {2, 3},
         {},
         0,
         0,
         0,
         {{0, {kOwn, 0, 8}}, {1, {2, 0, 5}}, {2, {3, 0, 5}}}},
    };
    // Three recent speakers are kept.
    namespace DD = Zq::Cadrimo::Config::DD;
    slothjson::RAppConfigModule_t speaker;
    speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = "3";
    slothjson::RAppConfigModule_t video;
    video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
    slothjson::RAppConfigModule_t lurmont;
    lurmont.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] = lurmont;
    cache.appConfigTable()->setAppXmlConfig(
        {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    // The binding alone, without the memory that moves terminals back to
    // the rectangles they held.
    slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
    options.rrectbindfuncversion = 0;
    cache.setSelectVideoOptions(options);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[id, item] : itemIds)
            if (id != kOwn)
                cache.removeItem(item);
        for (const uint32_t t : c.terms)
            addTerm(t, c.closed.count(t) ? Zq::Closed : Zq::Open);
        options.isfilterNoVideo = c.filter;
        cache.setSelectVideoOptions(options);
        layout(c.rects, c.held);
        placeHolder(c.placeHolders);
        cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, c.sharer);
        lockTerminal(cache, c.locked);
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 0);
        makeV4();
        passes(2);
        for (const uint32_t s : c.speakers) {
            cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, s);
            // Past the longest wait for the new speaker's stream.
            passes(15);
        }
        const std::vector<RRtcModeRectSelect> result = thread->bindResult();
        for (const auto &[rectId, want] : c.tiles) {
            const RRtcModeRectSelect *entry = nullptr;
            for (const RRtcModeRectSelect &e : result)
                if (e.mode() == kMode && e.rectSelectBean().rectId() == rectId)
                    entry = &e;
            ASSERT_NE(entry, nullptr) << "rectangle " << rectId;
            const RTermSrcId got = entry->rectSelectBean().termId();
            EXPECT_EQ(got.terId(), want.terId) << "rectangle " << rectId;
            if (want.srcId != -2) {
                EXPECT_EQ(got.srcId(), want.srcId) << "rectangle " << rectId;
            }
            EXPECT_EQ(entry->rectSelectBean().mode(), want.state) << "rectangle " << rectId;
            if (want.suid != -1) {
                EXPECT_EQ(got.suid(), want.suid) << "rectangle " << rectId;
            }
        }
        thread.reset();
    }
}

// The rectangles the ordered sources fill are the big ones of the cycle,
// whatever the layout made them; a polled one keeps the layout's flag. The
// order leads with the priority sources (content, locked, speaker, own) and
// the recent speakers: with the selection memory a fixed rectangle whose
// terminal is one of them becomes its big one, shown anew by every cycle
// that binds (its begin time renewed). A fixed rectangle of any other
// terminal, or any fixed one without the memory, stays as laid out and keeps
// the time it first showed its terminal.
TEST_F(VersionFourTest, TheOrderedSourcesTakeTheBigRectanglesAndAFixedOneWithTheMemory)
{
    for (const uint32_t t : {2u, 3u, 4u, 5u})
        addTerm(t);
    // Three recent speakers are kept.
    namespace DD = Zq::Cadrimo::Config::DD;
    slothjson::RAppConfigModule_t speaker;
    speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = "3";
    slothjson::RAppConfigModule_t video;
    video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
    slothjson::RAppConfigModule_t lurmont;
    lurmont.child[DD::RTC::RRVideoModule::module_name()] = video;
    slothjson::RAppConfigGroups_t groups;
    groups.groups[DD::RTC::group_name()].modules[DD::RTC::LurmontModule::module_name()] = lurmont;
    cache.appConfigTable()->setAppXmlConfig(
        {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    struct Case
    {
        const char *name;
        int memory;
        // The speakers in turn (the last one speaks), the locked terminal.
        std::vector<uint32_t> speakers;
        int locked;
        bool fixedBig;
    };
    // Rectangle 1 is fixed to terminal 3.
    const Case cases[] = {
        {"the fixed terminal speaks", 1, {3}, 0, true},
        {"the fixed terminal spoke lately", 1, {3, 4}, 0, true},
        {"the fixed terminal is locked", 1, {}, 3, true},
        {"the fixed terminal is neither special nor a recent speaker", 1, {4}, 0, false},
        {"nobody speaks or is locked", 1, {}, 0, false},
        {"without the memory a speaking fixed terminal", 0, {3}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.rrectbindfuncversion = c.memory;
        cache.setSelectVideoOptions(options);
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 0);
        lockTerminal(cache, c.locked);
        // Rectangle 0 is the layout's big one; three free ones reach the
        // third source of the order.
        layout({{8, {0, 0, 1280, 720}},
                {4, {0, 0, 320, 180}},
                {8, {0, 0, 320, 180}},
                {8, {0, 0, 320, 180}},
                {5, {0, 0, 320, 180}}},
               {{1, RTermSrcId(3, -1)}});
        makeV4();
        passes(1);
        for (const uint32_t s : c.speakers) {
            cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, s);
            // Past the longest wait for the new speaker's stream.
            passes(15);
        }
        const std::int64_t firstShown = clock.nowMs();
        // A join makes the next cycle bind again.
        addTerm(6);
        passes(3);
        std::map<int, RRtcModeRectSelect> entries;
        for (const RRtcModeRectSelect &e : thread->bindResult())
            if (e.mode() == kMode)
                entries[e.rectSelectBean().rectId()] = e;
        ASSERT_EQ(entries.size(), 5u);
        EXPECT_EQ(entries[1].rectSelectBean().termId().terId(), 3u);
        EXPECT_EQ(entries[1].rectSelectBean().mode(), 4);
        EXPECT_TRUE(entries[0].rectSelectBean().isBigRect());
        EXPECT_NE(entries[0].rectSelectBean().termId().terId(), 3u);
        EXPECT_TRUE(entries[2].rectSelectBean().isBigRect());
        EXPECT_NE(entries[2].rectSelectBean().termId().terId(), 0u);
        EXPECT_NE(entries[2].rectSelectBean().termId().terId(), 3u);
        EXPECT_TRUE(entries[3].rectSelectBean().isBigRect());
        EXPECT_NE(entries[3].rectSelectBean().termId().terId(), 3u);
        EXPECT_FALSE(entries[4].rectSelectBean().isBigRect());
        EXPECT_EQ(entries[1].rectSelectBean().isBigRect(), c.fixedBig);
        if (c.fixedBig) {
            EXPECT_GT(entries[1].bgnElapsed(), firstShown);
            EXPECT_EQ(entries[1].bgnElapsed(), entries[1].elapsed());
        } else {
            EXPECT_LE(entries[1].bgnElapsed(), firstShown);
        }
        thread.reset();
        removeTerm(6);
    }
    lockTerminal(cache, 0);
}

// While a roll call runs, version 4 shows one of its terminals first, ahead
// of the speaker: the one called where this terminal calls (or everybody
// sees the one called), else the caller; the own video only where this
// terminal calls a user who is not in (the caller is then shown).
TEST_F(VersionFourTest, ARollCallsTerminalTakesTheFirstRectangle)
{
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
    options.rrectbindfuncversion = 0;
    cache.setSelectVideoOptions(options);
    layout({{8, {0, 0, 1280, 720}},
            {8, {0, 0, 640, 360}},
            {8, {0, 0, 640, 360}},
            {8, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    makeV4();
    passes(15);
    ASSERT_EQ(boundTo(0).terId(), 2u);
    for (const RollCallCase &c : kRollCallFirst) {
        SCOPED_TRACE(c.what);
        rollCall(cache, c.caller, c.calledSuid, c.broadcast);
        passes(1);
        EXPECT_EQ(boundTo(0).terId(), c.first);
        std::set<uint32_t> all;
        for (int rect = 0; rect < 4; ++rect)
            all.insert(boundTo(rect).terId());
        EXPECT_EQ(all, (std::set<uint32_t>{kOwn, 2, 3, 4}));
    }
    // The roll call ends: the speaker has the first rectangle again.
    cache.updateRollCallStatus(slothjson::RRtcRollCallStateOption_t());
    passes(1);
    EXPECT_EQ(boundTo(0).terId(), 2u);
}

// A layout of polled rectangles only leaves version 4 no rectangle to fill
// in order: the roll call's terminal is still shown, beside the speaker, in
// every cycle of the call, and not only when the rotation reaches it.
TEST_F(VersionFourTest, ARollCallsTerminalIsShownInALayoutOfPolledRectanglesOnly)
{
    const RollCallCase cases[] = {
        {"this terminal calls terminal 5", kOwn, 505, false, 5},
        {"this terminal is called by 6", 6, 500 + static_cast<int>(kOwn), false, 6},
        {"6 calls 5 for everybody", 6, 505, true, 5},
    };
    for (uint32_t t = 2; t <= 6; ++t)
        addTerm(t);
    layout(grid(2));
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    makeV4();
    passes(3);
    ASSERT_EQ(boundTo(0).terId(), 2u);
    for (const RollCallCase &c : cases) {
        SCOPED_TRACE(c.what);
        rollCall(cache, c.caller, c.calledSuid, c.broadcast);
        for (int cycle = 0; cycle < 5; ++cycle) {
            passes(1);
            EXPECT_EQ((std::set<uint32_t>{boundTo(0).terId(), boundTo(1).terId()}),
                      (std::set<uint32_t>{2, c.first}))
                << "cycle " << cycle;
        }
    }
    cache.updateRollCallStatus(slothjson::RRtcRollCallStateOption_t());
    passes(1);
    EXPECT_TRUE(boundTo(0).terId() == 2u || boundTo(1).terId() == 2u);
}

// The one called left while this terminal calls the roll: version 4 shows
// the last member of the roll still in, in this cycle and the next ones
// alike, and not the caller's own video from the next cycle on. Where
// another user took the leaver's terminal id its stream is not the
// leaver's; where nobody did, the caller shows while the leaver's stream is
// open, and the member still in once it is closed.
TEST_F(VersionFourTest, ARollCallWhoseCalledUserLeftKeepsShowingTheLastMemberStillIn)
{
    for (const bool takenOver : {true, false}) {
        SCOPED_TRACE(takenOver ? "another user under the leaver's terminal id"
                               : "the leaver's terminal id free");
        for (uint32_t t = 2; t <= 5; ++t)
            addTerm(t);
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.rrectbindfuncversion = 0;
        cache.setSelectVideoOptions(options);
        layout({{8, {0, 0, 1280, 720}},
                {8, {0, 0, 640, 360}},
                {8, {0, 0, 640, 360}},
                {8, {0, 0, 640, 360}},
                {8, {0, 0, 640, 360}}});
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
        makeV4();
        passes(3);
        rollCall(cache, kOwn, 505, false);
        passes(1);
        ASSERT_EQ(boundTo(0).terId(), 5u);
        rollCall(cache, kOwn, 504, false);
        passes(1);
        ASSERT_EQ(boundTo(0).terId(), 4u);
        removeTerm(4);
        if (takenOver) {
            RRazUvodaItemState other = term(4);
            other.setSuid(904);
            other.setNickName("another user");
            itemIds[4] = RRazUvodaCache::getNewItemId();
            cache.addItem(itemIds[4], other);
        }
        passes(1);
        if (takenOver) {
            EXPECT_EQ(boundTo(0).terId(), 5u);
        } else {
            EXPECT_EQ(boundTo(0).terId(), kOwn) << "its stream not closed yet";
            passes(2);
        }
        for (int cycle = 0; cycle < 3; ++cycle) {
            passes(1);
            EXPECT_EQ(boundTo(0).terId(), 5u) << "cycle " << cycle;
        }
        cache.updateRollCallStatus(slothjson::RRtcRollCallStateOption_t());
        thread.reset();
        for (uint32_t t = 2; t <= 5; ++t)
            removeTerm(t);
    }
}

// The content a fixed content rectangle shows already leaves the snapshot's
// priority list for the rest of the cycle; content shown nowhere fixed stays
// in it, and so do the camera sources.
TEST_F(VersionFourTest, ContentInAFixedRectangleLeavesThePriorityList)
{
    for (const uint32_t t : {2u, 3u, 4u, 5u})
        addTerm(t);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 5);
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
    struct Case
    {
        const char *name;
        std::map<int, RTermSrcId> held;
        bool contentListed;
    };
    const Case cases[] = {
        {"the sharer's content in a fixed content rectangle", {{1, RTermSrcId(5, -1)}}, false},
        {"a fixed content rectangle of a terminal that shares nothing",
         {{1, RTermSrcId(4, -1)}},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        layout({{8, {0, 0, 1280, 720}}, {0, {0, 0, 320, 180}}, {8, {0, 0, 320, 180}}}, c.held);
        RSelectVideoThreadV4 &four = makeV4();
        passes(2);
        RSelectVideoCacheData after = four.snapshot();
        const std::list<RTermSrcId> priority = after.rVideoList();
        const auto has = [&priority](uint32_t terId, int srcId) {
            return std::any_of(priority.begin(), priority.end(), [&](const RTermSrcId &p) {
                return p.terId() == terId && p.srcId() == srcId;
            });
        };
        EXPECT_EQ(has(5, RTermSrcId::kShareSource), c.contentListed);
        EXPECT_TRUE(has(2, 0));
        EXPECT_TRUE(has(kOwn, 0));
        // The content is shown once, in the fixed rectangle where it has
        // one.
        int shownContent = 0;
        for (const RRtcModeRectSelect &e : thread->bindResult())
            if (e.rectSelectBean().termId() == RTermSrcId(5, RTermSrcId::kShareSource))
                ++shownContent;
        EXPECT_EQ(shownContent, 1);
        thread.reset();
    }
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
}

// A cycle that finds no shown rectangle keeps the version-4 bind result as
// it was; the standard selection goes on and lets its entries go.
TEST_F(VersionFourTest, ACycleWithoutShownRectanglesKeepsTheVersionFourResult)
{
    for (const uint32_t t : {2u, 3u})
        addTerm(t);
    struct Case
    {
        const char *name;
        bool versionFour;
        bool kept;
    };
    const Case cases[] = {{"version 4", true, true}, {"standard", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        layout({{8, {0, 0, 1280, 720}}, {8, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
        if (c.versionFour)
            makeV4();
        else
            make();
        passes(2);
        const std::vector<RRtcModeRectSelect> before = thread->bindResult();
        ASSERT_FALSE(before.empty());
        cache.updateShowMode({});
        passes(2);
        const std::vector<RRtcModeRectSelect> after = thread->bindResult();
        if (c.kept) {
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(after[i].mode(), before[i].mode());
                EXPECT_EQ(after[i].rectSelectBean().rectId(), before[i].rectSelectBean().rectId());
                EXPECT_EQ(after[i].rectSelectBean().termId(), before[i].rectSelectBean().termId());
            }
        } else {
            EXPECT_TRUE(after.empty());
        }
        thread.reset();
    }
}

// A fixed rectangle of a terminal without any camera binds the terminal by
// its unset source (-1), whatever source the layout named; a terminal with a
// camera keeps the named source, and an unset one becomes its primary video.
TEST_F(VersionFourTest, AFixedTerminalWithoutCamerasIsBoundByItsUnsetSource)
{
    addTerm(2);
    addTerm(3);
    RRazUvodaItemState camless = term(7);
    camless.setVideos({});
    itemIds[7] = RRazUvodaCache::getNewItemId();
    cache.addItem(itemIds[7], camless);
    struct Case
    {
        const char *name;
        RTermSrcId held;
        int bound;
    };
    const Case cases[] = {
        {"no camera, a source named", RTermSrcId(7, 0), -1},
        {"no camera, no source named", RTermSrcId(7, -1), -1},
        {"a camera, its source named", RTermSrcId(3, 0), 0},
        {"a camera, no source named", RTermSrcId(3, -1), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        layout({{8, {0, 0, 1280, 720}}, {4, {0, 0, 320, 180}}, {5, {0, 0, 320, 180}}},
               {{1, c.held}});
        makeV4();
        passes(2);
        const RTermSrcId got = boundTo(1);
        EXPECT_EQ(got.terId(), c.held.terId());
        EXPECT_EQ(got.srcId(), c.bound);
        thread.reset();
    }
}

// In chair mode, unless the local layout is shown, the standard selection
// waits by the list the chair issued and only repairs it: a list shorter
// than the rectangles left is filled up from the candidates in their
// order, a waiting entry without its source matches its terminal's source,
// a terminal locked now leaves the list and one locked before takes its
// place, and the polled rectangles do not rotate by themselves. With the
// local layout the candidates' own order holds again.
TEST_F(SelectionTest, ChairModeWaitsByTheChairsIssuedList)
{
    for (uint32_t t = 2; t <= 7; ++t)
        addTerm(t);
    // The own video has its rectangle; four rotate.
    layout({{3, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}},
            {5, {0, 0, 640, 360}}});
    chairMode(cache, true);
    cache.updateIsShowLocalLayout(false);
    make();
    const auto waiting = [&] {
        std::vector<uint32_t> out;
        for (const RTermSrcId &w : thread->waitingTerminals())
            out.push_back(w.terId());
        return out;
    };
    struct Step
    {
        const char *what;
        std::function<void()> change;
        std::vector<uint32_t> waiting;
        std::map<int, uint32_t> shown;
    };
    const Step steps[] = {
        {"one issued, filled up from the candidates",
         [&] {
             issueWaitList(cache, {{6, 0}});
         },
         {6, 2, 3, 4},
         {{0, kOwn}, {1, 6}, {2, 2}, {3, 3}, {4, 4}}},
        // The rectangles that show a terminal still waiting keep it.
        {"an entry without its source keeps its terminal",
         [&] {
             issueWaitList(cache, {{7, -1}, {5, 0}, {4, 0}, {3, 0}});
         },
         {7, 5, 4, 3},
         {{0, kOwn}, {1, 7}, {2, 5}, {3, 3}, {4, 4}}},
        {"polled rectangles keep their terminals past the poll period",
         [&] { clock.advance(120001); },
         {7, 5, 4, 3},
         {{0, kOwn}, {1, 7}, {2, 5}, {3, 3}, {4, 4}}},
        {"a locked terminal leaves the list",
         [&] {
             lockTerminal(cache, 3);
             issueWaitList(cache, {{3, 0}, {4, 0}, {5, 0}});
         },
         {4, 5, 2},
         {}},
        {"the terminal locked before takes the place of the one locked now",
         [&] {
             lockTerminal(cache, 5);
             issueWaitList(cache, {{4, 0}, {5, 0}, {6, 0}, {3, 0}});
         },
         {4, 3, 6},
         {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        clock.advance(200);
        thread->runPass();
        EXPECT_EQ(waiting(), step.waiting);
        if (!step.shown.empty()) {
            EXPECT_EQ(shown(), step.shown);
        }
    }
    // The local layout: the candidates in their order, and rotation again.
    lockTerminal(cache, 0);
    cache.updateIsShowLocalLayout(true);
    make().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}));
    clock.advance(120001);
    thread->runPass();
    EXPECT_NE(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}));
}

// Version 4 in chair mode: the polled rectangles keep the chair's
// terminals however long they show them, and only a sharing terminal fills
// a short issued list up from the candidates.
TEST_F(VersionFourTest, ChairModeNeitherRotatesNorFillsUpButOnTheProjector)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout({{3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    chairMode(cache, true);
    cache.updateIsShowLocalLayout(false);
    // One more issued than rotating rectangles: the third waits, past the
    // poll duration too.
    issueWaitList(cache, {{5, 0}, {4, 0}, {3, 0}});
    makeV4().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 4}}));
    clock.advance(120001);
    thread->runPass();
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 4}}));
    // Fewer issued than rectangles: left short, but on the projector.
    issueWaitList(cache, {{5, 0}});
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 0}}));
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, kOwn);
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 2}}));
}

// A projector's issued list that falls short of the rectangles is an
// error of the list: each waiting terminal is logged at error level before
// the list is filled up.
TEST_F(VersionFourTest, AShortIssuedListOnTheProjectorIsLoggedAsAnError)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("selection-wait-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(RLog::init(folder.string()));
    ASSERT_FALSE(RLog::CreateTraceCache(0, 1, std::string()).empty());
    const int level = RLog::traceLevel();
    RLog::setTraceLevel(4);
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout({{3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    chairMode(cache, true);
    cache.updateIsShowLocalLayout(false);
    issueWaitList(cache, {{5, 0}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, kOwn);
    makeV4().runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 5}, {2, 2}}));
    EXPECT_TRUE(RLog::flush());
    std::ifstream in(RLog::currentLogFile());
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("RSelectVideoThreadV4::updateModeRects::waitListErr::termId:5"),
              std::string::npos)
        << log;
    thread.reset();
    RLog::setTraceLevel(level);
    RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Version 4 with a polling rule other than 0 rotates each polled rectangle
// by its own age: one shown longer than the poll duration takes the next
// unbound terminal (its occupant queues at the end); with none left it
// keeps its terminal and is looked at again half a period later.
TEST_F(VersionFourTest, APollingRuleRotatesEachRectangleByItsAge)
{
    slothjson::RAppConfigGroups_t groups;
    groups.groups["RTC"]
        .modules["Lurmont"]
        .child["RRVideo"]
        .child["ROtherVideo"]
        .options.options["pollrule"] = "1";
    cache.appConfigTable()->setAppXmlConfig({{"RTCConfig", groups}});
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    layout({{3, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    makeV4().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(120000);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    // Both are due; only one terminal waits.
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 3}}));
    // Half a period later the second rectangle takes the one that queued.
    clock.advance(60000);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 3}}));
    clock.advance(1);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 2}}));
}

// A rectangle of the second polled kind (state 6) that the ordered sources
// fill is a big one: the rotation by age leaves it to them and rotates only
// the polled rectangles.
TEST_F(VersionFourTest, APollingRuleLeavesARectangleTheOrderedSourcesFilled)
{
    slothjson::RAppConfigGroups_t groups;
    groups.groups["RTC"]
        .modules["Lurmont"]
        .child["RRVideo"]
        .child["ROtherVideo"]
        .options.options["pollrule"] = "1";
    cache.appConfigTable()->setAppXmlConfig({{"RTCConfig", groups}});
    for (uint32_t t = 2; t <= 4; ++t)
        addTerm(t);
    layout({{3, {0, 0, 640, 360}}, {6, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    makeV4().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    EXPECT_EQ(boundTo(1).terId(), 2u);
    clock.advance(120001);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 4}}));
    EXPECT_EQ(boundTo(1).terId(), 2u);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 4}}));
}

// While a speaker change waits for the new speaker's stream, version 1
// shows the old speaker in the new one's rectangle and the other way round;
// version 4 does not when both rectangles have the same geometry, where the
// swap gains nothing.
TEST_F(VersionFourTest, WaitingSpeakerSwapSkipsEqualRectanglesInVersionFour)
{
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        for (uint32_t t = 2; t <= 4; ++t)
            if (cache.termState(t).terId() == 0)
                addTerm(t);
        cache.noseeAll();
        layout({{1, {0, 0, 1280, 720}}, {5, {0, 0, 1280, 720}}, {3, {0, 0, 320, 180}}});
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
        if (four)
            makeV4().runPass();
        else
            make().runPass();
        ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, 2}, {1, 3}, {2, kOwn}}));
        // Terminal 4 was never received; terminal 3 leaves, so the old
        // speaker takes its rectangle of the speaker's size.
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 4);
        removeTerm(3);
        clock.advance(200);
        thread->runPass();
        // The change waits in both versions.
        EXPECT_EQ(thread->oldSpeakerId().terId(), 2u);
        if (four) {
            EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, 4}, {1, 2}, {2, kOwn}}));
        } else {
            EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, 2}, {1, 4}, {2, kOwn}}));
        }
        thread.reset();
    }
}

namespace {

using Beans = RSelectVideoThread::Beans;
constexpr RRect kBig{0, 0, 640, 360};
constexpr RRect kSmall{0, 0, 320, 180};

// One bound rectangle: (rect id, state, terminal, size) in the test mode.
RRtcModeRectSelect bean(int rectId, int state, uint32_t terId, RRect size = kBig)
{
    RRtcModeRectSelect e(kMode, RRtcRectSelectBean(rectId, state,
                                                   terId ? RTermSrcId(terId, 0) : RTermSrcId(),
                                                   false, rectId));
    e.setRect(size);
    return e;
}

// Rect id -> terminal of a bind result.
std::map<int, uint32_t> bindingOf(const Beans &beans)
{
    std::map<int, uint32_t> out;
    for (const RRtcModeRectSelect &e : beans)
        out[e.rectSelectBean().rectId()] = e.rectSelectBean().termId().terId();
    return out;
}

} // namespace

// The selection memory of version 1: terminals go back to the rectangles of
// the same size they held; newcomers take what is left; sizes, pinned
// rectangles and the speaker's stay as the binding made them.
TEST(SelectionMemory, TerminalsGoBackToTheirRectanglesOfTheSameSize)
{
    struct Case
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        std::map<int, uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"swap", {bean(1, 5, 2), bean(2, 5, 3)}, {bean(1, 5, 3), bean(2, 5, 2)}, {{1, 3}, {2, 2}}},
        {"swap beside two empty rectangles",
         {bean(1, 5, 2), bean(2, 5, 3), bean(3, 5, 0), bean(4, 5, 0)},
         {bean(1, 5, 3), bean(2, 5, 2), bean(3, 5, 0), bean(4, 5, 0)},
         {{1, 3}, {2, 2}, {3, 0}, {4, 0}}},
        {"newcomer",
         {bean(1, 5, 4), bean(2, 5, 2)},
         {bean(1, 5, 2), bean(2, 5, 3)},
         {{1, 2}, {2, 4}}},
        {"size change",
         {bean(1, 5, 3, kBig), bean(2, 5, 2, kSmall)},
         {bean(1, 5, 2, kBig), bean(2, 5, 3, kSmall)},
         {{1, 3}, {2, 2}}},
        {"pinned",
         {bean(1, 4, 3), bean(2, 5, 2)},
         {bean(1, 4, 2), bean(2, 5, 3)},
         {{1, 3}, {2, 2}}},
        {"speaker",
         {bean(1, 1, 3), bean(2, 5, 2)},
         {bean(1, 1, 2), bean(2, 5, 3)},
         {{1, 3}, {2, 2}}},
        {"steady",
         {bean(1, 5, 2), bean(2, 5, 3)},
         {bean(1, 5, 2), bean(2, 5, 3)},
         {{1, 2}, {2, 3}}},
    };
    // What the cycle goes on with: the result, or the new bindings as they
    // stand when there is none. A caller that takes them as they stand is
    // answered nothing where the result would be them, and goes on with
    // the same.
    const auto goesOnWith = [](const Beans &newBeans, const Beans &oldBeans, bool placeHolders,
                               bool asGiven) {
        bool given = false;
        const auto result = RSelectVideoThread::optimizeBindResult_V2(
            newBeans, oldBeans, placeHolders, asGiven ? &given : nullptr);
        EXPECT_FALSE(given && result.has_value());
        std::vector<std::pair<int, uint32_t>> out;
        for (const RRtcModeRectSelect &e : result ? *result : newBeans)
            out.emplace_back(e.rectSelectBean().rectId(), e.rectSelectBean().termId().terId());
        return out;
    };
    for (const Case &c : cases) {
        const auto result =
            RSelectVideoThread::optimizeBindResult_V2(c.newBeans, c.oldBeans, false);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(bindingOf(*result), c.expected) << c.name;
        EXPECT_EQ(result->size(), c.newBeans.size()) << c.name;
        EXPECT_EQ(goesOnWith(c.newBeans, c.oldBeans, false, true),
                  goesOnWith(c.newBeans, c.oldBeans, false, false))
            << c.name;
    }
    // The order of the result, which the next cycle starts from: pinned
    // rectangles first, then the ones bound as before, then those moved back,
    // then the rest, each group in the new result's order; a duplicate is
    // refused unless place holders are on.
    struct Order
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        bool placeHolders;
        std::optional<std::vector<int>> rectIds;
    };
    const std::vector<Order> orders = {
        {"every binding kept, pinned ones among them",
         {bean(1, 5, 2), bean(2, 1, 3), bean(3, 5, 4), bean(4, 4, 5)},
         {bean(1, 5, 2), bean(2, 1, 3), bean(3, 5, 4), bean(4, 4, 5)},
         false,
         std::vector<int>{2, 4, 1, 3}},
        {"every binding kept, the old result in another order",
         {bean(1, 5, 2), bean(2, 5, 3), bean(3, 1, 4)},
         {bean(3, 1, 4), bean(2, 5, 3), bean(1, 5, 2)},
         false,
         std::vector<int>{3, 1, 2}},
        {"one moved",
         {bean(1, 5, 3), bean(2, 1, 4), bean(3, 5, 2)},
         {bean(1, 5, 2), bean(2, 1, 4), bean(3, 5, 3)},
         false,
         std::vector<int>{2, 3, 1}},
        {"every binding kept, a duplicate",
         {bean(1, 5, 2), bean(2, 5, 2)},
         {bean(1, 5, 2), bean(2, 5, 2)},
         false,
         std::nullopt},
        {"every binding kept, a duplicate beside place holders",
         {bean(1, 5, 2), bean(2, 5, 2)},
         {bean(1, 5, 2), bean(2, 5, 2)},
         true,
         std::vector<int>{1, 2}},
        {"every binding kept, the pinned ones in front",
         {bean(2, 1, 3), bean(4, 4, 5), bean(1, 5, 2), bean(3, 5, 4)},
         {bean(1, 5, 2), bean(2, 1, 3), bean(3, 5, 4), bean(4, 4, 5)},
         false,
         std::vector<int>{2, 4, 1, 3}},
    };
    for (const Order &c : orders) {
        EXPECT_EQ(goesOnWith(c.newBeans, c.oldBeans, c.placeHolders, true),
                  goesOnWith(c.newBeans, c.oldBeans, c.placeHolders, false))
            << c.name;
        const auto result =
            RSelectVideoThread::optimizeBindResult_V2(c.newBeans, c.oldBeans, c.placeHolders);
        ASSERT_EQ(result.has_value(), c.rectIds.has_value()) << c.name;
        if (!result)
            continue;
        std::vector<int> ids;
        for (const RRtcModeRectSelect &e : *result)
            ids.push_back(e.rectSelectBean().rectId());
        EXPECT_EQ(ids, *c.rectIds) << c.name;
    }
    // Results of other sizes, and an empty one, are left as they are.
    EXPECT_FALSE(RSelectVideoThread::optimizeBindResult_V2({bean(1, 5, 2)},
                                                           {bean(1, 5, 2), bean(2, 5, 3)}, false));
    EXPECT_FALSE(RSelectVideoThread::optimizeBindResult_V2({}, {}, false));
    // A duplicate: one source twice in one mode with one state.
    EXPECT_TRUE(RSelectVideoThread::resultCheck({bean(1, 5, 2), bean(2, 5, 2)}));
    EXPECT_FALSE(RSelectVideoThread::resultCheck({bean(1, 5, 2), bean(2, 1, 2)}));
    EXPECT_FALSE(RSelectVideoThread::resultCheck({bean(1, 5, 2), bean(2, 5, 3)}));
    // Empty rectangles bind no terminal, so two of them are no duplicate.
    EXPECT_FALSE(RSelectVideoThread::resultCheck({bean(1, 5, 0), bean(2, 5, 0)}));
}

namespace {

// A selection whose memory is asked as its cycles ask it, one answer after
// another.
class MemoryThread : public RSelectVideoThread
{
public:
    using RSelectVideoThread::RSelectVideoThread;
    ~MemoryThread() override { endThread(); }
    std::optional<Beans> optimise(Beans current, const Beans &old)
    {
        RRecursiveMutexLocker hold(selectionLock());
        return optimiseCycle(current, old);
    }
};

// A bound rectangle showing a terminal's given source.
RRtcModeRectSelect sourceBean(int rectId, uint32_t terId, int srcId)
{
    RRtcModeRectSelect e(kMode,
                         RRtcRectSelectBean(rectId, 5, RTermSrcId(terId, srcId), false, rectId));
    e.setRect(kBig);
    return e;
}

} // namespace

// A cycle's memory that keeps its last answer while the bindings it is
// asked about are those of the last cycle answers, in every step of a
// sequence, what the memory worked out afresh answers: a binding of another
// source of the same terminal, another old result, or the same question
// after an answer that moved terminals is worked out again.
TEST_F(SelectionTest, TheCyclesMemoryAnswersAsWorkedOutAfresh)
{
    MemoryThread memory(RRtcBusinessConfig(ctrl.get()), clock, requests.sink());
    const Beans asBefore = {sourceBean(1, 2, 0), sourceBean(2, 2, 1)};
    const Beans sourcesSwapped = {sourceBean(1, 2, 1), sourceBean(2, 2, 0)};
    const Beans otherTerminal = {sourceBean(1, 3, 0), sourceBean(2, 2, 1)};
    const struct
    {
        const char *name;
        const Beans &current;
        const Beans &old;
    } steps[] = {
        {"steady", asBefore, asBefore},
        {"steady again", asBefore, asBefore},
        {"the sources swapped", sourcesSwapped, asBefore},
        {"the sources swapped again", sourcesSwapped, asBefore},
        {"steady once more", asBefore, asBefore},
        {"another old result", asBefore, sourcesSwapped},
        {"steady after it", asBefore, asBefore},
        {"another terminal", otherTerminal, asBefore},
        {"back to steady", asBefore, asBefore},
    };
    // What the cycle goes on with: the answer, or the bindings as given.
    const auto goesOnWith = [](const std::optional<Beans> &answer, const Beans &current) {
        std::vector<std::string> out;
        for (const RRtcModeRectSelect &e : answer ? *answer : current)
            out.push_back(std::to_string(e.rectSelectBean().rectId()) + " " +
                          std::to_string(e.rectSelectBean().termId().terId()) + "/" +
                          std::to_string(e.rectSelectBean().termId().srcId()));
        return out;
    };
    for (const auto &step : steps) {
        const std::optional<Beans> afresh =
            RSelectVideoThread::optimizeBindResult_V2(step.current, step.old, false);
        EXPECT_EQ(goesOnWith(memory.optimise(step.current, step.old), step.current),
                  goesOnWith(afresh, step.current))
            << step.name;
    }
}

// The version-4 memory moves terminals only between rectangles of one kind
// (polled or automatic), optimises results of another size too, lets an
// empty pinned rectangle back only as a free one, and does nothing after a
// layout-style change but mark the kinds.
TEST(SelectionMemory, VersionFourMovesWithinOneKind)
{
    const Beans polledBoth = {bean(1, 5, 0), bean(2, 5, 0)};
    const Beans polledFirst = {bean(1, 5, 0)};
    struct Case
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        Beans pollNow;
        Beans pollOld;
        std::map<int, uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"polled swap",
         {bean(1, 5, 2), bean(2, 5, 3)},
         {bean(1, 5, 3), bean(2, 5, 2)},
         polledBoth,
         polledBoth,
         {{1, 3}, {2, 2}}},
        {"kinds differ",
         {bean(1, 5, 2), bean(2, 8, 3)},
         {bean(1, 5, 3), bean(2, 8, 2)},
         polledFirst,
         polledFirst,
         {{1, 2}, {2, 3}}},
        {"other size",
         {bean(1, 5, 2), bean(2, 5, 3), bean(3, 5, 4)},
         {bean(1, 5, 3), bean(2, 5, 2)},
         polledBoth,
         polledBoth,
         {{1, 3}, {2, 2}, {3, 4}}},
        {"empty pinned",
         {bean(1, 4, 0), bean(2, 5, 2)},
         {bean(1, 4, 0), bean(2, 5, 2)},
         {},
         {},
         {{1, 0}, {2, 2}}},
    };
    for (const Case &c : cases) {
        Beans marked = c.newBeans;
        const auto result = RSelectVideoThread::optimizeBindResult_V4(marked, c.oldBeans, c.pollNow,
                                                                      c.pollOld, false);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(bindingOf(*result), c.expected) << c.name;
        EXPECT_EQ(result->size(), c.newBeans.size()) << c.name;
    }
    // The empty pinned rectangle comes back last, through the fill.
    Beans marked = {bean(1, 4, 0), bean(2, 5, 2)};
    const auto result = RSelectVideoThread::optimizeBindResult_V4(
        marked, {bean(1, 4, 0), bean(2, 5, 2)}, {}, {}, false);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->back().rectSelectBean().rectId(), 1);
    // A layout-style change: no result, but the kinds are marked.
    Beans styled = {bean(1, 5, 2), bean(2, 5, 3)};
    EXPECT_FALSE(RSelectVideoThread::optimizeBindResult_V4(styled, {bean(1, 5, 3), bean(2, 5, 2)},
                                                           polledFirst, polledFirst, true));
    EXPECT_EQ(styled[0].rectSelectBean().rectMode(), 5);
    EXPECT_EQ(styled[1].rectSelectBean().rectMode(), 8);
}

// The version-4 memory's information lines: a terminal of an automatic
// rectangle that keeps its rectangle is named by the own-rectangle line,
// one that moves to a free automatic rectangle of the same size by the
// move line and then the replace line; each rectangle the fill walks is
// named before and after it.
TEST(SelectionMemory, VersionFourNamesEveryMoveInItsLines)
{
    using Lines = std::vector<std::string>;
    const auto linesOf = [](const RSelectVideoThread::OptimiserLines &lines, const char *which) {
        Lines out;
        for (const auto &l : lines)
            if (std::string(l.text).find(which) != std::string::npos)
                out.push_back(std::to_string(l.rectId) + " " + std::to_string(l.termId));
        return out;
    };
    struct Case
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        Beans pollNow;
        const char *which;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"keeps its automatic rectangle",
         {bean(1, 8, 2)},
         {bean(1, 8, 5)},
         {},
         "optimizeBindResultV4_4::replaceBeans_1::",
         {"1 2"}},
        {"moves to a free automatic rectangle",
         {bean(1, 8, 2), bean(2, 8, 3), bean(3, 8, 0)},
         {bean(1, 8, 3), bean(2, 8, 9)},
         {},
         "optimizeBindResultV4_6::replaceBeans::",
         {"1 2"}},
        {"moves: the new rectangle",
         {bean(1, 8, 2), bean(2, 8, 3), bean(3, 8, 0)},
         {bean(1, 8, 3), bean(2, 8, 9)},
         {},
         "optimizeBindResultV4_5::modeBean_1::",
         {"2 2"}},
        {"a polled terminal stays for the fill",
         {bean(1, 5, 2)},
         {bean(1, 5, 5)},
         {bean(1, 5, 0)},
         "optimizeBindResultV4_4::",
         {}},
        {"the fill names a rectangle twice",
         {bean(1, 4, 0), bean(2, 5, 2)},
         {bean(1, 4, 0), bean(2, 5, 2)},
         {},
         "optimizeBindResultV4_7::",
         {"1 0", "1 0"}},
    };
    for (const Case &c : cases) {
        Beans marked = c.newBeans;
        RSelectVideoThread::OptimiserLines lines;
        const auto result = RSelectVideoThread::optimizeBindResult_V4(marked, c.oldBeans, c.pollNow,
                                                                      c.pollNow, false, &lines);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(linesOf(lines, c.which), c.expected) << c.name;
    }
}

// A version-4 memory result that binds a terminal twice is rejected; the
// lists that led to it are printed only when terminals were moved back.
TEST(SelectionMemory, VersionFourPrintsARejectedResultWithItsPairs)
{
    const std::vector<std::string> titles = {
        "optimizeBindResult newBeans", "optimizeBindResult oldBeans",
        "optimizeBindResult samesInNewBeans", "optimizeBindResult samesInOldBeans",
        "optimizeBindResult resultBeans"};
    // Terminal 2 fixed in two rectangles: a duplicate whatever moves.
    const Beans twice = {bean(1, 4, 2), bean(2, 4, 2)};
    for (const bool pairs : {true, false}) {
        SCOPED_TRACE(pairs);
        Beans newBeans = twice;
        Beans oldBeans = twice;
        if (pairs) {
            newBeans.insert(newBeans.end(), {bean(3, 5, 3), bean(4, 5, 5)});
            oldBeans.insert(oldBeans.end(), {bean(3, 5, 5), bean(4, 5, 3)});
        }
        testing::internal::CaptureStdout();
        const auto result =
            RSelectVideoThread::optimizeBindResult_V4(newBeans, oldBeans, {}, {}, false);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(result.has_value());
        for (const std::string &title : titles)
            EXPECT_EQ(out.find("RSelectVideoThread::" + title + " begin ") != std::string::npos,
                      pairs)
                << title << "\n"
                << out;
    }
}

// Outside a 4K product the version-4 layout list names each rectangle's
// user by suid (the cache's second layout rules); version 1 names the
// terminal.
TEST_F(VersionFourTest, LayoutListNamesUsersBySuidInVersionFour)
{
    addTerm(2);
    layout(grid(2));
    for (const bool four : {true, false}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        if (four)
            makeV4().runPass();
        else
            make().runPass();
        ASSERT_FALSE(ui.layouts.empty());
        const std::string &text = ui.layouts.back();
        EXPECT_EQ(text.find("\"termid\":502,") != std::string::npos, four) << text;
        EXPECT_EQ(text.find("\"termid\":2,") != std::string::npos, !four) << text;
        thread.reset();
    }
}

// The rotation by period leaves the own video in its polled rectangle: only
// rectangles that show a waiting terminal rotate.
TEST_F(VersionFourTest, PollingByPeriodKeepsTheOwnVideoInPlace)
{
    for (uint32_t t = 2; t <= 5; ++t)
        addTerm(t);
    layout(grid(3));
    makeV4().runPass();
    ASSERT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 2}, {2, 3}}));
    clock.advance(120001);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));
    clock.advance(200);
    thread->runPass();
    EXPECT_EQ(shown(), (std::map<int, uint32_t>{{0, kOwn}, {1, 4}, {2, 5}}));
}

// Version 4 takes a waiting speaker over when the new stream's shorter side
// reaches 360 or more than 2000 ms have passed since the delay began
// (2000 does not), as version 1 does.
TEST_F(VersionFourTest, WaitingSpeakerTakesOverOnItsStreamOrAfterTwoSeconds)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        int waitMs;
        bool takenOver;
    };
    const Case cases[] = {
        // The delay counts from the last cycle before it, 200 ms earlier.
        {"no stream, 2000 ms", 0, 0, 1800, false}, {"no stream, 2001 ms", 0, 0, 1801, true},
        {"359 high", 640, 359, 200, false},        {"360 high", 640, 360, 200, true},
        {"360 wide", 360, 640, 200, true},
    };
    addTerm(2);
    addTerm(3);
    layout({{1, {0, 0, 1280, 720}},
            {5, {0, 0, 320, 180}},
            {5, {0, 0, 320, 180}},
            {5, {0, 0, 320, 180}}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.noseeAll();
        cache.removeTerminalReceiveStreamInfo(RTermSrcId(3, 0));
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 2);
        makeV4().runPass();
        ASSERT_EQ(shown().at(0), 2u);
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
        clock.advance(200);
        thread->runPass();
        ASSERT_EQ(shown().at(0), 2u);
        ASSERT_EQ(thread->oldSpeakerId().terId(), 2u);
        if (c.width != 0)
            cache.updateTerminalReceiveStreamInfo(RTermSrcId(3, 0),
                                                  RRtcStreamInfo(3, 0, c.width, c.height));
        clock.advance(c.waitMs);
        thread->runPass();
        EXPECT_EQ(thread->oldSpeakerId().terId(), c.takenOver ? 3u : 2u);
        EXPECT_EQ(shown().at(0), c.takenOver ? 3u : 2u);
        thread.reset();
    }
}

namespace {

// Every push's endpoint, in order.
class EndpointRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        std::lock_guard<std::mutex> hold(lock);
        if (msg.header.endpoint == "zq:rmessage:endpoint:razuvoda:layout:layouts:id:nickname")
            nicknames.push_back(msg.data);
        return 0;
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> hold(lock);
        return nicknames.size();
    }
    std::mutex lock;
    std::vector<std::string> nicknames;
};

} // namespace

// The first screen's nickname layout is pushed once per change: by version
// 1 only in the style that shows nicknames (30), by version 4 in any style.
TEST_F(VersionFourTest, NicknameLayoutIsPushedOncePerChange)
{
    EndpointRecorder names;
    ctrl->setDaveVOCallback(&names);
    addTerm(2);
    addTerm(3);
    // The nickname layout shows the fixed rectangles of the second kind.
    const auto heldFor = [&](uint32_t t) {
        layout({{7, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}},
               {{0, RTermSrcId(t, 0)}});
    };
    const auto style = [&](int s) {
        slothjson::RModes_t modes;
        slothjson::RMode_t m;
        m.modeid = kMode;
        m.options.modeId = kMode;
        m.options.style = s;
        modes.modes = {m};
        cache.updateAllModes(modes);
    };
    struct Case
    {
        bool four;
        int style;
        std::size_t pushes;
    };
    const Case cases[] = {{false, 4, 0}, {false, 30, 1}, {true, 4, 1}, {true, 30, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.four ? "v4" : "v1") + " style " + std::to_string(c.style));
        heldFor(2);
        style(c.style);
        const std::size_t before = names.count();
        if (c.four)
            makeV4().runPass();
        else
            make().runPass();
        for (int pass = 0; pass < 2; ++pass) {
            clock.advance(200);
            thread->runPass();
        }
        EXPECT_EQ(names.count() - before, c.pushes);
        if (c.pushes != 0) {
            // The rectangle held for another terminal: pushed again.
            heldFor(3);
            style(c.style);
            clock.advance(200);
            thread->runPass();
            EXPECT_EQ(names.count() - before, c.pushes + 1);
        }
        thread.reset();
    }
}

// With terminals without video filtered (the local layout's option), a
// terminal whose camera is closed is not bound, in both versions; without
// the filter it is.
TEST_F(VersionFourTest, FilteredTerminalsWithoutVideoAreNotBound)
{
    addTerm(2, Zq::Closed);
    addTerm(3);
    layout(grid(3));
    for (const bool filter : {true, false}) {
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.isfilterNoVideo = filter;
        cache.setSelectVideoOptions(options);
        for (const bool four : {false, true}) {
            SCOPED_TRACE(std::string(four ? "v4" : "v1") + (filter ? " filtered" : ""));
            if (four)
                makeV4().runPass();
            else
                make().runPass();
            std::set<uint32_t> bound;
            for (const auto &[rect, t] : shown())
                bound.insert(t);
            EXPECT_EQ(bound.count(2), filter ? 0u : 1u);
            EXPECT_EQ(bound.count(3), 1u);
            thread.reset();
        }
    }
}

// The content of a sharer that is no longer in the conference takes no
// rectangle and is not asked for, in either version.
TEST_F(VersionFourTest, ContentOfAnOfflineSharerIsNotBound)
{
    addTerm(2);
    RRazUvodaItemState gone = term(3);
    gone.setOnline(false);
    itemIds[3] = RRazUvodaCache::getNewItemId();
    cache.addItem(itemIds[3], gone);
    layout({{0, {0, 0, 1280, 720}}, {5, {0, 0, 640, 360}}, {5, {0, 0, 640, 360}}});
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "v4" : "v1");
        if (four)
            makeV4().runPass();
        else
            make().runPass();
        EXPECT_NE(cache.selectTermIdByModeAndRectId(kMode, 0).srcId(), 31);
        EXPECT_EQ(classes(requests.take()).count({3, 31}), 0u);
        EXPECT_TRUE(std::none_of(conference.events.begin(), conference.events.end(),
                                 [](const std::string &e) { return e == "subscribeScreen 503"; }));
        thread.reset();
    }
}

namespace {

// A 4K setup whose display mode is shown on a network screen at `ip`.
class ForwardingTest : public VersionFourTest
{
protected:
    void fourK(const std::string &ip, bool hidden = false)
    {
        slothjson::RProductOptions_t product;
        product.pdtype = 1;
        cache.setProductOptions(product);
        slothjson::RScreens_t screens = cache.selectScreens();
        for (auto &s : screens.screens) {
            s.options.ip_options.ip = ip;
            s.options.is_hidden = hidden;
        }
        cache.updateAllScreens(screens);
    }
    void cycle()
    {
        clock.advance(200);
        thread->runPass();
    }
    RSelectVideoThreadV4 &v4() { return static_cast<RSelectVideoThreadV4 &>(*thread); }
    // The own terminal and peers 2 and 3 on the screen at `ip`, one cycle
    // of the version-4 (or the standard) thread run before its set-up.
    void twoPeersOnAScreen(const std::string &ip, bool standard = false)
    {
        addTerm(2);
        addTerm(3);
        layout(grid(3));
        fourK(ip);
        if (standard)
            make();
        else
            makeV4();
        cycle();
    }
    // Terminal -> (address -> class) of the forwarding table.
    std::map<uint32_t, std::map<std::string, int>> table()
    {
        std::map<uint32_t, std::map<std::string, int>> out;
        for (const auto &[source, addresses] : thread->transTable())
            out[source.terId()] = addresses;
        return out;
    }
    // Terminal -> addresses of the forwardings handed on by the last cycle.
    std::map<int, std::vector<std::string>> handedOn()
    {
        std::map<int, std::vector<std::string>> out;
        for (const auto &o : thread->transOptions()) {
            auto &ips = out[o.termid];
            for (const auto &t : o.trans_options)
                ips.push_back(t.ip + ":" + std::to_string(t.videotype));
        }
        return out;
    }
};

} // namespace

// Without a network screen the forwarding idles: no addresses, nothing
// handed on, and the engine is asked for nothing either (the screens take
// the streams in a 4K setup). Only extenders at a literal address of this
// network get streams.
TEST_F(ForwardingTest, IdleWithoutANetworkScreen)
{
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    fourK("");
    makeV4();
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    for (const auto &[term, addresses] : table())
        EXPECT_TRUE(addresses.empty()) << term;
    EXPECT_TRUE(v4().transOptions().empty());
    EXPECT_TRUE(conference.subscribed.empty());
    // Nor to a screen that is not on this network, or named instead of
    // given by its address.
    for (const char *outside : {"8.8.8.8", "extender.example.com", "172.32.0.1", "::1"}) {
        fourK(outside);
        thread->updateExtrFinished(std::list<int>{kMode});
        cycle();
        for (const auto &[term, addresses] : table())
            EXPECT_TRUE(addresses.empty()) << outside << " " << term;
        EXPECT_TRUE(v4().transOptions().empty()) << outside;
    }
    // A local one gets its streams.
    fourK("192.168.4.20");
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    EXPECT_EQ(handedOn()[2], std::vector<std::string>{"192.168.4.20:7"});
}

// A screen that finished its set-up gets every shown remote source at its
// address in the class the selection gave it; a steady cycle hands nothing
// on; a peer that leaves is handed on with no address; an exchange holds
// everything back until it ends, and then the full list goes out again.
TEST_F(ForwardingTest, ScreenGetsTheShownSourcesAndTheirChanges)
{
    const std::string ip = "127.0.0.7";
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    fourK(ip);
    makeV4();
    // Not set up yet: the table has the sources, without addresses.
    cycle();
    EXPECT_TRUE(v4().transOptions().empty());
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    const auto first = table();
    ASSERT_EQ(first.count(2), 1u);
    ASSERT_EQ(first.count(3), 1u);
    EXPECT_EQ(first.at(2).count(ip), 1u);
    EXPECT_EQ(first.at(3).count(ip), 1u);
    EXPECT_EQ(first.at(2).at(ip), 7) << "640x360 asks class 7";
    auto sent = handedOn();
    EXPECT_EQ(sent[2], std::vector<std::string>{ip + ":7"});
    EXPECT_EQ(sent[3], std::vector<std::string>{ip + ":7"});
    EXPECT_TRUE(conference.subscribed.empty());

    cycle();
    EXPECT_TRUE(v4().transOptions().empty()) << "steady";

    // A camera that closes: its screen stops showing it.
    cache.changeTermState(3, term(3, Zq::Closed));
    cycle();
    sent = handedOn();
    ASSERT_EQ(sent.count(3), 1u);
    EXPECT_TRUE(sent[3].empty()) << "a closed source stops";
    EXPECT_TRUE(table()[3].empty());
    // A peer that leaves goes from the table with its stream.
    removeTerm(3);
    cycle();
    EXPECT_EQ(table().count(3), 0u);

    thread->updateExtrFinished(std::list<int>{kMode});
    v4().extrlExchanged({});
    EXPECT_TRUE(v4().extrlExchanging());
    cycle();
    EXPECT_TRUE(v4().transOptions().empty()) << "held back while exchanging";
    slothjson::RUId2ModeIds_t pairs;
    slothjson::RUId2ModeId_t pair;
    pair.uid = 1;
    pair.modeid = kMode;
    pairs.uid2modeids = {pair};
    v4().extrlExchangedFinished(pairs);
    EXPECT_FALSE(v4().extrlExchanging());
    cycle();
    sent = handedOn();
    EXPECT_EQ(sent[2], std::vector<std::string>{ip + ":7"}) << "the screen connected anew";
}

// A disconnect: a hidden screen must be set up again before it gets
// anything; leaving the meeting forgets the table.
TEST_F(ForwardingTest, HiddenScreenIsSetUpAgainAfterADisconnect)
{
    const std::string ip = "127.0.0.8";
    addTerm(2);
    layout(grid(2));
    fourK(ip);
    makeV4();
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    ASSERT_EQ(table()[2].count(ip), 1u);
    fourK(ip, true);
    thread->extrlDisconnect(kMode);
    cycle();
    EXPECT_TRUE(table()[2].empty());
    const auto withdrawn = handedOn();
    ASSERT_EQ(withdrawn.count(2), 1u);
    EXPECT_TRUE(withdrawn.at(2).empty()) << "its address is withdrawn";
    fourK(ip, false);
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    EXPECT_EQ(handedOn()[2], std::vector<std::string>{ip + ":7"});
    thread->stop();
    EXPECT_TRUE(v4().transTable().empty());
}

// Two screens, one per display mode, at two addresses: every source goes to
// the address of the screen that shows it, and a steady cycle hands nothing
// on.
TEST_F(ForwardingTest, EachSourceGoesToTheScreenThatShowsIt)
{
    constexpr int kOther = 10002;
    const std::string ipA = "127.0.0.21";
    const std::string ipB = "127.0.0.22";
    addTerm(2);
    addTerm(3);
    layout(grid(2));
    fourK(ipA);
    // The second screen shows the other mode with the same rectangles.
    slothjson::RScreens_t screens = cache.selectScreens();
    slothjson::RScreen_t second = screens.screens.front();
    second.id = 2;
    second.options.id = 2;
    second.options.modeid = kOther;
    second.options.ip_options.ip = ipB;
    screens.screens.push_back(second);
    cache.updateAllScreens(screens);
    cache.updateVideoModeBean(kOther, cache.selectVideoModeBean(kMode));
    LurmontTable::RectSelects selects;
    for (int id = 0; id < 2; ++id)
        selects.push_back(RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
    cache.initRectSelectBeans(kOther, selects);
    cache.updateShowMode({kMode, kOther});
    makeV4();
    thread->updateExtrFinished(std::list<int>{kMode, kOther});
    cycle();
    // The selection spreads the sources over the two screens: each goes
    // to the address of the screen that shows it, the own video too.
    std::map<RTermSrcId, int> modeOf;
    for (const auto &e : thread->bindResult())
        if (e.rectSelectBean().termId().terId() != 0)
            modeOf[e.rectSelectBean().termId()] = e.mode();
    ASSERT_EQ(modeOf.size(), 3u);
    const auto shownAt = [&](uint32_t term) {
        return modeOf.at(RTermSrcId(term, 0)) == kMode ? ipA : ipB;
    };
    const auto got = table();
    for (const uint32_t term : {kOwn, 2u, 3u}) {
        ASSERT_EQ(got.count(term), 1u) << term;
        ASSERT_EQ(got.at(term).size(), 1u) << term;
        EXPECT_EQ(got.at(term).begin()->first, shownAt(term)) << term;
    }
    EXPECT_NE(shownAt(2), shownAt(3));
    const auto sent = handedOn();
    EXPECT_EQ(sent.at(2), std::vector<std::string>{shownAt(2) + ":7"});
    EXPECT_EQ(sent.at(3), std::vector<std::string>{shownAt(3) + ":7"});
    cycle();
    EXPECT_TRUE(v4().transOptions().empty()) << "steady";
}

// A source shown on two screens (a rectangle of each mode held for it) is
// forwarded to both addresses at once, each in the class of its selection;
// a steady cycle hands nothing on.
TEST_F(ForwardingTest, ASourceOnTwoScreensGoesToBothAddresses)
{
    constexpr int kOther = 10002;
    const std::string ipA = "127.0.0.31";
    const std::string ipB = "127.0.0.32";
    addTerm(2);
    addTerm(3);
    const RTermSrcId two(2, 0);
    layout({Rect{4, {0, 0, 640, 360}}, Rect{5, {0, 0, 640, 360}}}, {{0, two}});
    fourK(ipA);
    slothjson::RScreens_t screens = cache.selectScreens();
    slothjson::RScreen_t second = screens.screens.front();
    second.id = 2;
    second.options.id = 2;
    second.options.modeid = kOther;
    second.options.ip_options.ip = ipB;
    screens.screens.push_back(second);
    cache.updateAllScreens(screens);
    cache.updateVideoModeBean(kOther, cache.selectVideoModeBean(kMode));
    cache.initRectSelectBeans(kOther, {RRtcRectSelectBean(0, 4, two, true, 0),
                                       RRtcRectSelectBean(1, 5, RTermSrcId(), false, 1)});
    cache.updateShowMode({kMode, kOther});
    makeV4();
    thread->updateExtrFinished(std::list<int>{kMode, kOther});
    cycle();
    std::set<int> modesOfTwo;
    for (const auto &e : thread->bindResult())
        if (e.rectSelectBean().termId() == two)
            modesOfTwo.insert(e.mode());
    ASSERT_EQ(modesOfTwo, (std::set<int>{kMode, kOther}));
    EXPECT_EQ(table()[2], (std::map<std::string, int>{{ipA, 7}, {ipB, 7}}));
    EXPECT_EQ(handedOn()[2], (std::vector<std::string>{ipA + ":7", ipB + ":7"}));
    cycle();
    EXPECT_TRUE(v4().transOptions().empty()) << "steady";
}

// Each network screen by its own set-up: a screen listed after one that
// finished it, but that has not finished its own, gets no stream set (it
// had none to close), while the ready one gets its sources.
TEST_F(ForwardingTest, AScreenNotSetUpGetsNoSetBecauseAnEarlierOneIsReady)
{
    constexpr int kOther = 10002;
    const std::string ipA = "127.0.0.41";
    const std::string ipB = "127.0.0.42";
    addTerm(2);
    addTerm(3);
    layout(grid(3));
    fourK(ipA);
    slothjson::RScreens_t screens = cache.selectScreens();
    slothjson::RScreen_t second = screens.screens.front();
    second.id = 2;
    second.options.id = 2;
    second.options.modeid = kOther;
    second.options.ip_options.ip = ipB;
    screens.screens.push_back(second);
    cache.updateAllScreens(screens);
    cache.updateVideoModeBean(kOther, cache.selectVideoModeBean(kMode));
    cache.initRectSelectBeans(kOther, cache.selectRect(kMode));
    cache.updateShowMode({kMode, kOther});
    make();
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    std::map<int, std::string> sets;
    for (const auto &set : cache.selectReceiveParams().params)
        sets[set.uid] = set.ip;
    EXPECT_EQ(sets, (std::map<int, std::string>{{1, ipA}}));
    for (const auto &set : thread->selectStreams())
        EXPECT_NE(set.uid, 2) << set.ip;
}

// The own video goes to the screen of its rectangle while its camera is
// open; when it closes, its forwarding is withdrawn.
TEST_F(ForwardingTest, OwnVideoIsWithdrawnWhenItsCameraCloses)
{
    const std::string ip = "127.0.0.9";
    addTerm(2);
    layout(grid(2));
    fourK(ip);
    makeV4();
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    ASSERT_EQ(table().count(kOwn), 1u);
    EXPECT_EQ(table()[kOwn].count(ip), 1u);
    cache.changeTermState(kOwn, term(kOwn, Zq::Closed));
    cycle();
    const auto sent = handedOn();
    ASSERT_EQ(sent.count(static_cast<int>(kOwn)), 1u);
    EXPECT_TRUE(sent.at(static_cast<int>(kOwn)).empty());
    const auto after = table();
    EXPECT_TRUE(after.count(kOwn) == 0 || after.at(kOwn).empty());
    cycle();
    EXPECT_TRUE(v4().transOptions().empty()) << "withdrawn once";
}

// The external-screen thread reports a set-up through the selection's base
// class, in either form: the version-4 thread takes it and names itself in
// the log; data that does not decode marks nothing.
TEST_F(ForwardingTest, SetUpReportsReachEitherVersionInEitherForm)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("selection-setup-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(RLog::init(folder.string()));
    ASSERT_FALSE(RLog::CreateTraceCache(0, 1, std::string()).empty());
    const int level = RLog::traceLevel();
    RLog::setTraceLevel(0);
    const std::string ip = "127.0.0.7";
    addTerm(2);
    layout(grid(2));
    fourK(ip);
    makeV4();
    RSelectVideoThread &base = *thread;
    base.updateExtrFinished(std::string("not json"));
    cycle();
    EXPECT_TRUE(handedOn().empty()) << "nothing is set up";
    base.updateExtrFinished(std::string(R"({"value":)") + std::to_string(kMode) + "}");
    cycle();
    EXPECT_EQ(handedOn()[2], std::vector<std::string>{ip + ":7"});
    base.updateExtrFinished(std::list<int>{kMode});
    // The network-screen events name the version too.
    base.extrlDisconnect(kMode);
    base.extrlExchanged({});
    slothjson::RUId2ModeIds_t pairs;
    pairs.uid2modeids.resize(1);
    pairs.uid2modeids[0].uid = 1;
    pairs.uid2modeids[0].modeid = kMode;
    base.extrlExchangedFinished(pairs);
    ASSERT_TRUE(RLog::flush());
    std::ifstream in(RLog::currentLogFile());
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("RSelectVideoThreadV4::updateExtrFinished::data:not json"),
              std::string::npos);
    EXPECT_NE(log.find("RSelectVideoThreadV4::updateExtrFinished::modeId:" + std::to_string(kMode)),
              std::string::npos);
    EXPECT_EQ(log.find("RSelectVideoThread::updateExtrFinished"), std::string::npos);
    for (const std::string &line :
         {"::extrlDisconnect::modeId:" + std::to_string(kMode) + "\n",
          std::string("::extrlExchanged\n"), std::string("::extrlExchangedFinished\n")}) {
        EXPECT_NE(log.find("RSelectVideoThreadV4" + line), std::string::npos) << line;
        EXPECT_EQ(log.find("RSelectVideoThread" + line), std::string::npos) << line;
    }
    RLog::setTraceLevel(level);
    RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

namespace {

slothjson::RSelectOptions_t received(int term, int video, int cls)
{
    slothjson::RSelectOptions_t e;
    e.termsrcid.termid = term;
    e.termsrcid.videoid = video;
    e.videotype = cls;
    return e;
}

slothjson::RSDKTransOptions_t forwarded(int term, int video, std::vector<std::string> ips,
                                        int cls = 7)
{
    slothjson::RSDKTransOptions_t t;
    t.termid = term;
    t.videoid = video;
    for (const std::string &ip : ips) {
        slothjson::RTranNetScreenOptions_t o;
        o.ip = ip;
        o.videotype = cls;
        t.trans_options.push_back(o);
    }
    return t;
}

slothjson::RSelectStreamOptions_t streamSet(int uid, const std::string &ip,
                                            std::vector<slothjson::RSelectOptions_t> ext = {},
                                            std::vector<slothjson::RSDKTransOptions_t> trans = {})
{
    slothjson::RSelectStreamOptions_t set;
    set.uid = uid;
    set.ip = ip;
    set.ext_params = std::move(ext);
    set.trans_params = std::move(trans);
    return set;
}

// "term:video:class" of each entry a screen receives itself.
std::vector<std::string> receivedOf(const slothjson::RSelectStreamOptions_t &set)
{
    std::vector<std::string> out;
    for (const auto &e : set.ext_params)
        out.push_back(std::to_string(e.termsrcid.termid) + ":" +
                      std::to_string(e.termsrcid.videoid) + ":" + std::to_string(e.videotype));
    return out;
}

// "term:video>ip,ip" of each forwarding of a list.
std::vector<std::string> forwardingsOf(const std::vector<slothjson::RSDKTransOptions_t> &list)
{
    std::vector<std::string> out;
    for (const auto &t : list) {
        std::string line = std::to_string(t.termid) + ":" + std::to_string(t.videoid) + ">";
        for (const auto &o : t.trans_options)
            line += o.ip + ",";
        out.push_back(line);
    }
    return out;
}

} // namespace

// An entry per source in a screen's set: a second one of the same source
// replaces it, one of no terminal is not taken; a screen without a set gets
// one.
TEST(StreamSetRules, EntriesArePerSourceAndSetsPerScreen)
{
    RSelectVideoThread::StreamSets sets;
    RSelectVideoThread::appendExtrlParam(1, "10.0.0.1", received(2, 0, 7), sets);
    RSelectVideoThread::appendExtrlParam(1, "10.0.0.9", received(2, 0, 10), sets);
    RSelectVideoThread::appendExtrlParam(1, "10.0.0.9", received(0, 0, 10), sets);
    RSelectVideoThread::appendExtrlParam(2, "10.0.0.2", received(3, 31, 15), sets);
    RSelectVideoThread::appendTransParam(1, "10.0.0.9", forwarded(4, 0, {"10.0.0.9"}), sets);
    RSelectVideoThread::appendTransParam(1, "10.0.0.9", forwarded(4, 0, {}), sets);
    RSelectVideoThread::appendTransParam(1, "10.0.0.9", forwarded(0, 0, {"10.0.0.9"}), sets);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].ip, "10.0.0.9");
    EXPECT_EQ(receivedOf(sets[0]), std::vector<std::string>{"2:0:10"});
    EXPECT_EQ(forwardingsOf(sets[0].trans_params), std::vector<std::string>{"4:0>"});
    EXPECT_EQ(receivedOf(sets[1]), std::vector<std::string>{"3:31:15"});
}

// Whether fresh sets replace the stored ones.
TEST(StreamSetRules, ChangeTestAsATable)
{
    using Streams = slothjson::RSelectStreams_t;
    const auto streams = [](std::vector<slothjson::RSelectStreamOptions_t> sets) {
        Streams s;
        s.params = std::move(sets);
        return s;
    };
    const auto withTrans = streamSet(1, "10.0.0.1", {}, {forwarded(2, 0, {"10.0.0.1"})});
    const auto withOwn = streamSet(1, "10.0.0.1", {received(2, 0, 7)});
    const struct
    {
        const char *name;
        Streams stored;
        Streams fresh;
        bool changed;
    } rows[] = {
        {"equal lists", streams({withOwn}), streams({withOwn}), false},
        {"no fresh sets", streams({withOwn}), streams({}), false},
        {"first sets", streams({}), streams({withOwn}), true},
        {"one more screen", streams({withTrans}), streams({withTrans, streamSet(2, "10.0.0.2")}),
         true},
        {"same forwardings, nothing received", streams({withTrans}),
         streams({streamSet(1, "10.0.0.1", {}, {forwarded(2, 0, {"10.0.0.1"})})}), false},
        {"fresh set receives streams", streams({withTrans}),
         streams({streamSet(1, "10.0.0.1", {received(3, 0, 7)}, {forwarded(2, 0, {"10.0.0.1"})})}),
         true},
        {"another forwarding", streams({withTrans}),
         streams({streamSet(1, "10.0.0.1", {}, {forwarded(3, 0, {"10.0.0.1"})})}), true},
        {"another screen address", streams({withTrans}),
         streams({streamSet(1, "10.0.0.5", {}, {forwarded(2, 0, {"10.0.0.1"})})}), true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(RSelectVideoThread::haveChanged(row.stored, row.fresh), row.changed) << row.name;
}

// A stream a screen gets by forwarding is not also received by it: it is
// taken out of the stored sets, asked closed where it was received, and a
// screen with no fresh set gets one for it.
TEST(StreamSetRules, ForwardedStreamsLeaveWhatAScreenReceivesItself)
{
    const RSelectVideoThread::TransList trans = {
        forwarded(2, 0, {"10.0.0.1"}), forwarded(3, 0, {"10.0.0.2"}), forwarded(5, 0, {})};
    RSelectVideoThread::StreamSets stored = {
        streamSet(1, "10.0.0.1", {received(2, 0, 7), received(3, 0, 7), received(5, 0, 7)},
                  {forwarded(2, 0, {"10.0.0.1"}), forwarded(3, 0, {"10.0.0.2"})}),
        streamSet(2, "10.0.0.2", {received(3, 0, 10)})};
    RSelectVideoThread::StreamSets result = {streamSet(1, "10.0.0.1")};
    RSelectVideoThread::removeErrorStreams(stored, trans, result);
    EXPECT_EQ(receivedOf(stored[0]), (std::vector<std::string>{"3:0:7", "5:0:7"}));
    EXPECT_EQ(forwardingsOf(stored[0].trans_params), std::vector<std::string>{"3:0>10.0.0.2,"});
    EXPECT_TRUE(stored[1].ext_params.empty());
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(result[0].ext_params.empty()) << "that screen had its fresh set";
    EXPECT_EQ(result[1].uid, 2);
    EXPECT_EQ(receivedOf(result[1]), std::vector<std::string>{"3:0:10"});

    // Received before, forwarded to the same screen now: asked closed;
    // closes and streams forwarded elsewhere stay as they are.
    RSelectVideoThread::StreamSets before = {
        streamSet(1, "10.0.0.1", {received(2, 0, 7), received(3, 0, 7), received(4, 0, 0)}, {})};
    auto fresh = streamSet(1, "10.0.0.1");
    RSelectVideoThread::handleStopRelayDelayParams(fresh,
                                                   {forwarded(2, 0, {"10.0.0.1"}),
                                                    forwarded(3, 0, {"10.0.0.2"}),
                                                    forwarded(4, 0, {"10.0.0.1"})},
                                                   before);
    EXPECT_EQ(receivedOf(fresh), std::vector<std::string>{"2:0:0"});
    EXPECT_EQ(receivedOf(before[0]), (std::vector<std::string>{"2:0:0", "3:0:7", "4:0:0"}));
    auto noUid = streamSet(-1, "10.0.0.1");
    RSelectVideoThread::handleStopRelayDelayParams(noUid, {forwarded(3, 0, {"10.0.0.1"})}, before);
    EXPECT_TRUE(noUid.ext_params.empty());
}

// In a set the closes go first and the content last, one close before one
// open, in what it receives and in its forwardings; after an exchange a
// screen closes what its address showed before.
TEST(StreamSetRules, SetsOrderClosesFirstAndContentLast)
{
    RSelectVideoThread::StreamSets sets = {
        streamSet(1, "10.0.0.1",
                  {received(7, 31, 15), received(2, 0, 10), received(6, 31, 16), received(3, 0, 0),
                   received(4, 0, 7), received(8, 31, 16), received(5, 0, 0)},
                  {forwarded(9, 31, {"10.0.0.1"}, 15), forwarded(2, 0, {"10.0.0.1"}),
                   forwarded(8, 31, {"10.0.0.1"}, 16), forwarded(6, 31, {"10.0.0.1"}, 16)})};
    RSelectVideoThread::handleExtrlOrderStreams(sets);
    EXPECT_EQ(receivedOf(sets[0]),
              (std::vector<std::string>{"3:0:0", "5:0:0", "2:0:10", "4:0:7", "6:31:16", "7:31:15"}))
        << "a second content close is dropped";
    EXPECT_EQ(forwardingsOf(sets[0].trans_params),
              (std::vector<std::string>{"2:0>10.0.0.1,", "8:31>10.0.0.1,", "9:31>10.0.0.1,"}));

    // After an exchange the screen at an address closes what it showed
    // there before; a screen at another address gets nothing.
    RSelectVideoThread::StreamSets before = {
        streamSet(4, "10.0.0.1", {received(2, 0, 10), received(3, 31, 15)})};
    RSelectVideoThread::StreamSets stored;
    auto moved = streamSet(5, "10.0.0.1");
    RSelectVideoThread::handleExchangedOldTerms(moved, before, stored);
    EXPECT_EQ(receivedOf(moved), (std::vector<std::string>{"2:0:0", "3:31:0"}));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uid, 5);
    auto elsewhere = streamSet(6, "10.0.0.2");
    RSelectVideoThread::handleExchangedOldTerms(elsewhere, before, stored);
    EXPECT_TRUE(elsewhere.ext_params.empty());
}

// The forwarding pass merges what is pending per source: closes first,
// the open requests of a source into one at the highest class; the own
// terminal and offline sources (content excepted) never go out.
TEST(StreamSetRules, PendingAcknowledgementsMergePerSource)
{
    const auto ask = [](int term, int video, int cls, int delay = 0) {
        RSelectVideoThread::RAckReachOptions a;
        a.request.terId = term;
        a.request.srcid = video;
        a.request.video_type = cls;
        a.request.delayflag = delay;
        return a;
    };
    const std::list<RTermSrcId> online = {RTermSrcId(1, 0), RTermSrcId(2, 0), RTermSrcId(3, 0)};
    const auto merged = [&](RSelectVideoThread::AckTable table) {
        std::vector<std::string> out;
        for (const auto &r : RSelectVideoThread::mergePendingRequests(table, online, 1))
            out.push_back(std::to_string(r.terId) + ":" + std::to_string(r.srcid) + ":" +
                          std::to_string(r.video_type) + ":" + std::to_string(r.delayflag));
        return out;
    };
    const struct
    {
        const char *name;
        RSelectVideoThread::AckTable table;
        std::vector<std::string> sent;
    } rows[] = {
        {"nothing pending", {}, {}},
        {"7 then 10", {{1, ask(2, 0, 7)}, {2, ask(2, 0, 10)}}, {"2:0:10:0"}},
        {"10 then 7", {{1, ask(2, 0, 10)}, {2, ask(2, 0, 7)}}, {"2:0:10:0"}},
        {"close and open", {{1, ask(2, 0, 10)}, {2, ask(2, 0, 0)}}, {"2:0:10:0"}},
        {"two closes", {{1, ask(2, 0, 0)}, {2, ask(2, 0, 16)}}, {"2:0:0:0", "2:0:16:0"}},
        {"same class, now delayed", {{1, ask(2, 0, 7)}, {2, ask(2, 0, 7, 1)}}, {"2:0:7:1"}},
        {"own terminal", {{1, ask(1, 0, 10)}}, {}},
        {"offline camera", {{1, ask(9, 0, 10)}}, {}},
        {"offline content", {{1, ask(9, 31, 15)}}, {"9:31:15:0"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(merged(row.table), row.sent) << row.name;
}

// A set-up network screen: its stream set is stored as the receive
// parameters and pushed to the user interface once per change; it starts the
// forwarding thread, whose pass with nothing pending sends nothing. Leaving
// pushes the set again with every stream closed and clears the store.
TEST_F(ForwardingTest, ScreenStreamSetsAreStoredSentOnceAndClosedOnLeaving)
{
    const std::string ip = "127.0.0.7";
    twoPeersOnAScreen(ip);
    EXPECT_TRUE(cache.selectReceiveParams().params.empty()) << "not set up yet";
    EXPECT_TRUE(ui.streamSets().empty());
    EXPECT_FALSE(thread->transThreadStarted());

    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    const slothjson::RSelectStreams_t stored = cache.selectReceiveParams();
    ASSERT_EQ(stored.params.size(), 1u);
    const auto &set = stored.params.front();
    EXPECT_EQ(set.uid, 1);
    EXPECT_EQ(set.ip, ip);
    std::vector<std::string> forwardings = forwardingsOf(set.trans_params);
    std::sort(forwardings.begin(), forwardings.end());
    // The own video goes to the screen as well.
    EXPECT_EQ(forwardings,
              (std::vector<std::string>{"1:0>" + ip + ",", "2:0>" + ip + ",", "3:0>" + ip + ","}));
    const auto sent = ui.streamSets();
    ASSERT_EQ(sent.size(), 1u);
    slothjson::RSelectStreamOptions_t pushed;
    ASSERT_TRUE(slothjson::load_from_string(sent.front(), pushed));
    EXPECT_EQ(pushed, set);
    EXPECT_TRUE(thread->transThreadStarted());

    cycle();
    EXPECT_EQ(ui.streamSets().size(), 1u) << "steady: nothing new";
    EXPECT_EQ(cache.selectReceiveParams().params, stored.params);

    requests.take();
    thread->transPass();
    EXPECT_TRUE(requests.take().empty()) << "nothing pending";
    EXPECT_TRUE(thread->sdkParams().empty());

    thread->stop();
    const auto afterLeave = ui.streamSets();
    ASSERT_EQ(afterLeave.size(), 2u);
    slothjson::RSelectStreamOptions_t closing;
    ASSERT_TRUE(slothjson::load_from_string(afterLeave.back(), closing));
    EXPECT_EQ(closing.uid, 1);
    for (const auto &e : closing.ext_params)
        EXPECT_EQ(e.videotype, e.termsrcid.videoid == 31 ? 16 : 0) << e.termsrcid.termid;
    for (const auto &t : closing.trans_params)
        EXPECT_TRUE(t.trans_options.empty()) << t.termid;
    for (const auto &t : closing.all_trans)
        EXPECT_TRUE(t.trans_options.empty()) << t.termid;
    EXPECT_FALSE(closing.trans_params.empty());
    EXPECT_TRUE(cache.selectReceiveParams().params.empty());
}

namespace {

// The forwardings the engine is handed, one list per call, from whichever
// thread hands them.
class ScreenLog
{
public:
    RSelectVideoThread::ScreenSink sink()
    {
        return [this](const RSelectVideoThread::NetScreens &screens) {
            std::lock_guard<std::mutex> hold(m_lock);
            m_calls.push_back(screens);
            return -1;
        };
    }
    std::vector<RSelectVideoThread::NetScreens> calls()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_calls;
    }

private:
    std::mutex m_lock;
    std::vector<RSelectVideoThread::NetScreens> m_calls;
};

VimoroRtc::NetWorkScreen netScreen(int term, int video, const std::vector<std::string> &ips)
{
    VimoroRtc::NetWorkScreen s;
    s.termId = term;
    s.videoId = video;
    for (const std::string &ip : ips)
        s.ips.push_back({ip, 56565, 13});
    return s;
}

// "term:video>ip,ip" per screen, sorted.
std::vector<std::string> screensText(const RSelectVideoThread::NetScreens &screens)
{
    std::vector<std::string> out;
    for (const auto &s : screens) {
        std::string t = std::to_string(s.termId) + ":" + std::to_string(s.videoId) + ">";
        for (const auto &ip : s.ips)
            t += ip.ip + ":" + std::to_string(ip.port) + ":" + std::to_string(ip.ipVideoType) + ",";
        out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// What the engine acknowledged for two network screens of a 4K setup: the
// forwarding pass hands it the screens of online sources (content of any
// terminal included) once, with a log line per address, and records those
// with addresses as handed on, from the acknowledged requests as well; a
// screen of no terminal is never recorded. A pass with nothing new hands
// nothing. Leaving hands every closed source over without addresses and
// forgets what was handed on. Both versions share the pass.
class TransScreenTest : public ForwardingTest, public ::testing::WithParamInterface<bool>
{
protected:
    // Outlives the thread, whose forwarding thread may hand to it.
    ScreenLog engine;
};

TEST_P(TransScreenTest, AcknowledgedScreensReachTheEngineOnceAndLeavingClosesThem)
{
    const bool standard = GetParam();
    const auto folder = std::filesystem::temp_directory_path() /
                        ("selection-trans-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(RLog::init(folder.string()));
    ASSERT_FALSE(RLog::CreateTraceCache(0, 1, std::string()).empty());
    const int level = RLog::traceLevel();
    RLog::setTraceLevel(0);
    const std::string ipA = "127.0.0.7";
    const std::string ipB = "127.0.0.8";
    {
        twoPeersOnAScreen(ipA, standard);
        thread->setScreenSink(engine.sink());
        thread->updateExtrFinished(std::list<int>{kMode});
        cycle();
        ASSERT_TRUE(thread->transThreadStarted());
        // The forwarding thread may pass at any time; the tables are then
        // empty and it hands nothing.
        ASSERT_TRUE(engine.calls().empty());

        RSelectVideoThread::AckTable selects;
        selects[1].request.terId = 3;
        selects[1].request.srcid = 0;
        selects[1].request.video_type = 13;
        selects[1].request.netScreen = netScreen(3, 0, {ipB});
        RSelectVideoThread::AckTable screens;
        screens[1].request.terId = 2;
        screens[1].request.netScreen = netScreen(2, 0, {ipA, ipB});
        screens[2].request.terId = 9; // offline
        screens[2].request.netScreen = netScreen(9, 0, {ipA});
        screens[3].request.terId = 0;
        screens[3].request.srcid = 31;
        screens[3].request.netScreen = netScreen(0, 31, {ipA});
        thread->addPendingAcks(selects, screens);
        thread->transPass();
        const std::vector<RSelectVideoThread::NetScreens> handed = engine.calls();
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(screensText(handed[0]),
                  (std::vector<std::string>{"0:31>" + ipA + ":56565:13,",
                                            "2:0>" + ipA + ":56565:13," + ipB + ":56565:13,"}));
        const std::vector<std::string> recorded{"2:0>" + ipA + ":56565:13," + ipB + ":56565:13,",
                                                "3:0>" + ipB + ":56565:13,"};
        EXPECT_EQ(screensText(thread->sdkTrans()), recorded);

        thread->transPass();
        EXPECT_EQ(engine.calls().size(), 1u) << "nothing new: nothing handed";
        EXPECT_EQ(screensText(thread->sdkTrans()), recorded);
        // A new request: the record of what was sent is logged whole, the
        // requests that go out only as they are new.
        RSelectVideoThread::AckTable more;
        more[1].request.terId = 2;
        more[1].request.srcid = 0;
        more[1].request.video_type = 7;
        thread->addPendingAcks(more, {});
        thread->transPass();

        thread->stop();
        if (standard)
            cycle();
        const std::vector<RSelectVideoThread::NetScreens> all = engine.calls();
        ASSERT_EQ(all.size(), 2u);
        const std::vector<std::string> closed = screensText(all.back());
        for (const char *peer : {"2:0>", "3:0>"})
            EXPECT_NE(std::find(closed.begin(), closed.end(), peer), closed.end()) << peer;
        for (const auto &s : all.back())
            EXPECT_TRUE(s.ips.empty()) << s.termId;
        EXPECT_TRUE(thread->sdkTrans().empty());
        EXPECT_TRUE(thread->sdkParams().empty());

        ASSERT_TRUE(RLog::flush());
        std::ifstream in(RLog::currentLogFile());
        const std::string log((std::istreambuf_iterator<char>(in)), {});
        const std::string name = standard ? "RSelectVideoThread" : "RSelectVideoThreadV4";
        EXPECT_NE(log.find(name + "::sdk::ack::transScreen::termId:2,videoId:0, ip:" + ipB +
                           ", ipVideoType:13"),
                  std::string::npos);
        EXPECT_NE(log.find(name + "::" + name +
                           "::leaveMeeting_closeSelectVideo::_sdkTrans::::termId:2,videoId:0"),
                  std::string::npos);
        EXPECT_EQ(log.find("transScreen::termId:9,"), std::string::npos) << "offline";
        const auto count = [&log](const std::string &line) {
            std::size_t n = 0;
            for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
                ++n;
            return n;
        };
        const std::string three =
            " termId:3, srcId:0, videoType:13, ip:" + ipB + ", delay:0, replay:0, expectfps:3";
        // Version 4 shows the frame rate of a request without addresses too.
        const std::string two = " termId:2, srcId:0, videoType:7, delay:0, replay:0" +
                                std::string(standard ? "\n" : ", expectfps:3\n");
        EXPECT_EQ(count("sdk::ack::_sdkParams" + three), 2u);
        EXPECT_EQ(count("sdk::ack::_sdkParams" + two), 1u);
        EXPECT_EQ(count("sdk::ack::SelectVideo" + three), 1u);
        EXPECT_EQ(count("sdk::ack::SelectVideo" + two), 1u);
        thread.reset();
    }
    RLog::setTraceLevel(level);
    RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(Versions, TransScreenTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Standard" : "Version4");
                         });

// A screen whose stream went: its stored set is closed in the store (its
// streams at class 0, its address out of every forwarding); nothing is
// pushed. An unknown mode changes nothing.
TEST_F(ForwardingTest, DisconnectedScreenIsClosedInTheStore)
{
    const std::string ip = "127.0.0.7";
    twoPeersOnAScreen(ip);
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    const slothjson::RSelectStreams_t before = cache.selectReceiveParams();
    ASSERT_EQ(before.params.size(), 1u);
    ASSERT_FALSE(before.params.front().trans_params.empty());
    const std::size_t pushes = ui.streamSets().size();

    thread->handleSelectStream_Disconnect(kMode + 7);
    EXPECT_EQ(cache.selectReceiveParams().params, before.params);

    thread->handleSelectStream_Disconnect(kMode);
    const slothjson::RSelectStreams_t after = cache.selectReceiveParams();
    ASSERT_EQ(after.params.size(), 1u);
    const auto &set = after.params.front();
    EXPECT_EQ(set.ext_params.size(), before.params.front().ext_params.size());
    for (const auto &e : set.ext_params)
        EXPECT_EQ(e.videotype, 0);
    for (const auto &t : set.trans_params)
        EXPECT_TRUE(t.trans_options.empty());
    for (const auto &t : set.all_trans)
        for (const auto &o : t.trans_options)
            EXPECT_NE(o.ip, ip);
    EXPECT_EQ(ui.streamSets().size(), pushes);
}

// The own video's classes per mode, as a caller asks whether they changed:
// not at the first look, not while steady, yes once its rectangle asks
// another class.
TEST_F(ForwardingTest, OwnVideoClassChangeIsReportedOnce)
{
    twoPeersOnAScreen("127.0.0.7");
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    EXPECT_FALSE(thread->changeLocalVideo()) << "nothing seen before";
    cycle();
    EXPECT_FALSE(thread->changeLocalVideo()) << "steady";
    layout(grid(3, {0, 0, 1280, 720}));
    cycle();
    EXPECT_TRUE(thread->changeLocalVideo()) << "640x360 to 1280x720";
    EXPECT_FALSE(thread->changeLocalVideo()) << "reported once";
}

// The standard thread forwards the same way in a 4K setup, reading the roles
// from the cache: the shown sources go to the set-up screen, their stream
// set is stored and pushed once, and the engine is asked for nothing.
TEST_F(ForwardingTest, StandardThreadForwardsToTheScreenToo)
{
    const std::string ip = "10.20.0.3";
    twoPeersOnAScreen(ip, true);
    EXPECT_TRUE(handedOn().empty()) << "not set up yet";
    requests.take();
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    auto sent = handedOn();
    EXPECT_EQ(sent[2], std::vector<std::string>{ip + ":7"});
    EXPECT_EQ(sent[3], std::vector<std::string>{ip + ":7"});
    const slothjson::RSelectStreams_t stored = cache.selectReceiveParams();
    ASSERT_EQ(stored.params.size(), 1u);
    EXPECT_EQ(stored.params.front().ip, ip);
    EXPECT_EQ(ui.streamSets().size(), 1u);
    for (const auto &call : requests.take())
        EXPECT_TRUE(call.empty()) << "the screens take the streams";
    cycle();
    EXPECT_TRUE(thread->transOptions().empty()) << "steady";
    EXPECT_EQ(ui.streamSets().size(), 1u);
    // A peer that leaves goes from the table, and the screen's stored set
    // asks its stream closed instead of forwarding it.
    removeTerm(3);
    cycle();
    EXPECT_EQ(table().count(3), 0u);
    const auto after = cache.selectReceiveParams();
    ASSERT_EQ(after.params.size(), 1u);
    for (const auto &t : after.params.front().trans_params)
        EXPECT_NE(t.termid, 3);
    const auto got = receivedOf(after.params.front());
    EXPECT_NE(std::find(got.begin(), got.end(), "3:0:0"), got.end());
    EXPECT_EQ(ui.streamSets().size(), 2u);
}

// The comparisons of forwardings: the same forwarding whatever the order of
// its targets; target lists differ by length or by an address, not by a
// class; the text of an address map.
TEST(StreamSetRules, ForwardingComparisons)
{
    const auto twoTargets = forwarded(2, 0, {"10.0.0.1", "10.0.0.2"});
    const std::list<slothjson::RSDKTransOptions_t> list = {
        forwarded(2, 0, {"10.0.0.2", "10.0.0.1"}), forwarded(3, 31, {"10.0.0.1"})};
    const struct
    {
        const char *name;
        slothjson::RSDKTransOptions_t trans;
        bool contained;
    } rows[] = {
        {"same targets, other order", twoTargets, true},
        {"content source", forwarded(3, 31, {"10.0.0.1"}), true},
        {"one target fewer", forwarded(2, 0, {"10.0.0.1"}), false},
        {"other class", forwarded(2, 0, {"10.0.0.1", "10.0.0.2"}, 10), false},
        {"other source", forwarded(2, 1, {"10.0.0.1", "10.0.0.2"}), false},
        {"no terminal", forwarded(0, 0, {}), false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(RSelectVideoThread::isContainTrans(row.trans, list), row.contained) << row.name;

    const auto targets = [](std::vector<std::string> ips, int cls = 7) {
        return forwarded(1, 0, std::move(ips), cls).trans_options;
    };
    EXPECT_FALSE(RSelectVideoThread::isDiffTrans(targets({"a", "b"}), targets({"b", "a"}, 10)));
    EXPECT_TRUE(RSelectVideoThread::isDiffTrans(targets({"a"}), targets({"a", "b"})));
    EXPECT_TRUE(RSelectVideoThread::isDiffTrans(targets({"a", "c"}), targets({"a", "b"})));
    EXPECT_EQ(RSelectVideoThread::print_ip({{"10.0.0.2", 7}, {"10.0.0.1", 12}}),
              "ip:10.0.0.1,videoType:12ip:10.0.0.2,videoType:7");
}

// In a 4K setup a network screen that has not finished its set-up wants no
// stream yet; once it has, its shown sources are seen.
TEST_F(ForwardingTest, ScreenWantsNothingBeforeItsSetUp)
{
    twoPeersOnAScreen("127.0.0.7");
    EXPECT_TRUE(cache.selecteds(kMode).empty());
    thread->updateExtrFinished(std::list<int>{kMode});
    cycle();
    const auto seen = cache.selecteds(kMode);
    EXPECT_EQ(seen.count(RTermSrcId(2, 0)), 1u);
    EXPECT_EQ(seen.count(RTermSrcId(3, 0)), 1u);
}

namespace {

// One meeting's cache, user interface, hub and selection, for two meetings
// to be driven side by side through the same changes.
struct Side
{
    Side(RClock &clock, bool four = false)
    {
        ctrl = std::make_unique<RRtcMasterControl>(&cache);
        ctrl->setDaveVOCallback(&ui);
        cache.updateConfActivity(2);
        if (four)
            thread = std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl.get()), clock,
                                                            requests.sink(), &conference);
        else
            thread = std::make_unique<RSelectVideoThread>(RRtcBusinessConfig(ctrl.get()), clock,
                                                          requests.sink());
        thread->updateMeetingState(true);
        thread->setRunning();
    }
    ~Side()
    {
        thread.reset();
        ctrl.reset();
    }
    // Everything the last passes handed on or left for others to read, as
    // one text per kind.
    std::vector<std::string> handedOn(const std::vector<int> &modes)
    {
        std::vector<std::string> out;
        std::string asked;
        for (const Requests &call : requests.take()) {
            asked += "call:";
            for (const auto &r : call)
                asked += " " + std::to_string(r.terId) + "/" + std::to_string(r.srcid) + "/" +
                         std::to_string(r.video_type) + "/" + std::to_string(r.delayflag) + "/" +
                         std::to_string(r.replaceterid) + "/" + std::to_string(r.expectfps);
            asked += "\n";
        }
        out.push_back(asked);
        {
            // Version 4 subscribes instead.
            std::lock_guard<std::mutex> hold(conference.lock);
            std::string subscribed;
            for (const std::string &e : conference.events)
                subscribed += e + "\n";
            for (const auto &[key, profile] : conference.subscribed)
                subscribed += "subscribed " + std::to_string(key.first) + "/" +
                              std::to_string(key.second) + " " + std::to_string(profile) + "\n";
            for (const auto &[key, profile] : conference.unsubscribed)
                subscribed += "unsubscribed " + std::to_string(key.first) + "/" +
                              std::to_string(key.second) + " " + std::to_string(profile) + "\n";
            conference.events.clear();
            conference.subscribed.clear();
            conference.unsubscribed.clear();
            out.push_back(subscribed);
        }
        {
            std::lock_guard<std::mutex> hold(ui.lock);
            std::string pushed;
            for (const auto &l : ui.layouts)
                pushed += "layout " + l + "\n";
            for (const auto &n : ui.nicknames)
                pushed += "nickname " + n + "\n";
            for (const auto &s : ui.streams)
                pushed += "streams " + s + "\n";
            ui.layouts.clear();
            ui.nicknames.clear();
            ui.streams.clear();
            out.push_back(pushed);
        }
        const auto source = [](const RTermSrcId &s) {
            return std::to_string(s.terId()) + "/" + std::to_string(s.srcId()) + "/" +
                   std::to_string(s.suid()) + "/" + s.name();
        };
        std::string bound;
        for (const RRtcModeRectSelect &e : thread->bindResult()) {
            const RRtcRectSelectBean &b = e.rectSelectBean();
            const RRect r = e.rect();
            bound += std::to_string(e.mode()) + ":" + std::to_string(b.rectId()) + " " +
                     source(b.termId()) + " kind " + std::to_string(b.mode()) + " big " +
                     std::to_string(b.isBigRect()) + " at " + std::to_string(r.x) + "," +
                     std::to_string(r.y) + "," + std::to_string(r.width) + "x" +
                     std::to_string(r.height) + " replace " + source(e.replaceId()) + " since " +
                     std::to_string(e.bgnElapsed()) + "/" + std::to_string(e.elapsed()) + "\n";
        }
        out.push_back(bound);
        std::string rendered;
        for (const auto &[mode, bean] : thread->renderBeans())
            for (const auto &[rect, s] : bean.selectRectId2TerIdMap())
                rendered +=
                    std::to_string(mode) + ":" + std::to_string(rect) + " " + source(s) + "\n";
        for (int mode : modes)
            for (const auto &[rect, s] : cache.selectRectId2TerIdMapByMode(mode))
                rendered += "cache " + std::to_string(mode) + ":" + std::to_string(rect) + " " +
                            source(s) + "\n";
        out.push_back(rendered);
        std::string wanted;
        for (int mode : modes)
            for (const auto &[s, bean] : cache.vTable()->selecteds(mode)) {
                const VimoroRtc::RequestVideoParam p = bean.videoParam();
                wanted += std::to_string(mode) + " " + source(s) + " class " +
                          std::to_string(p.video_type) + " size " + std::to_string(bean.width()) +
                          "x" + std::to_string(bean.height()) + " delay " +
                          std::to_string(p.delayflag) + "\n";
            }
        for (const auto &[s, bean] : cache.vTable()->selecteds())
            wanted += "current " + source(s) + " class " +
                      std::to_string(bean.videoParam().video_type) + "\n";
        out.push_back(wanted);
        std::string waiting;
        for (const RTermSrcId &w : thread->waitingTerminals())
            waiting += source(w) + "\n";
        out.push_back(waiting);
        std::string changedModes;
        for (const auto &[mode, selections] : thread->changedModeSelects())
            for (const auto &[s, bean] : selections)
                changedModes += std::to_string(mode) + " " + source(s) + " class " +
                                std::to_string(bean.videoParam().video_type) + "\n";
        out.push_back(changedModes);
        return out;
    }

    RRazUvodaCache cache;
    PushRecorder ui;
    std::unique_ptr<RRtcMasterControl> ctrl;
    RequestLog requests;
    SubscriptionLog conference;
    std::unique_ptr<RSelectVideoThread> thread;
};

} // namespace

// A seeded run of random changes (cameras closing and opening, replaced or
// all gone, terminals joining and leaving, renames, other modes shown, a pause of the
// meeting, another writer of the video table, another speaker or locked
// terminal, another sharer, a lecture's layout, a layout whose zeros turn
// their sign, this terminal of the kind that asks for no streams or no
// longer, a second terminal renamed before the same cycle, chair mode and
// the chair's waiting lists and locks) through two
// meetings
// alike: one whose cycles redo only what changed, one whose selection
// forgets before every cycle what it keeps for that. After every cycle both
// have handed on the same: the engine's requests, the user interface's
// pushes and the room subscribers' notices, the bindings, the render beans,
// the wanted streams, the waiting list.
TEST_F(SelectionTest, CyclesThatRedoOnlyWhatChangedHandOnWhatCyclesFromScratchDo)
{
    // Rectangles per mode: the three screens of unequal size.
    const std::vector<int> rectsPerMode = {9, 4, 6};
    // The network screens' modes (from kMode), and the ordinary modes of
    // this terminal's own windows (from 1), each with several seeds.
    // The last runs start with more terminals than rectangles, so that
    // some wait, and rotate the polled rectangles every second.
    struct Run
    {
        int base;
        unsigned seed;
        int terminals = 14;
        int pollMs = 0;
        // With the selection memory, a fixed rectangle, one kept for a user
        // not yet in, and the conference's place holders going on and off.
        bool remember = false;
        // The version-4 selection, and layouts whose rectangles that do not
        // rotate are free (state 8) or for the speaker (state 1), one kept
        // for the content's place holder (state 0, suid 40) and one for
        // terminal 2's content, with the recent speakers kept.
        bool four = false;
        bool free = false;
    };
    const Run runs[] = {{kMode, 1u},
                        {kMode, 2u},
                        {kMode, 3u},
                        {kMode, 4u},
                        {kMode, 5u},
                        {1, 1u},
                        {1, 2u},
                        {1, 3u},
                        {1, 4u},
                        {1, 5u},
                        {1, 6u, 40, 1000},
                        {kMode, 6u, 40, 1000},
                        {1, 7u, 40, 1000},
                        {kMode, 8u, 14, 0, true},
                        {1, 8u, 14, 0, true},
                        {1, 9u, 40, 1000, true},
                        {kMode, 9u, 40, 1000, true},
                        {kMode, 10u, 14, 0, false, true},
                        {1, 10u, 14, 0, false, true, true},
                        {kMode, 11u, 14, 0, true, true, true},
                        {1, 12u, 40, 1000, false, true, true},
                        {kMode, 13u, 40, 1000, true, true, true}};
    for (const Run &run : runs) {
        // Plain names, not a structured binding: the lambdas below take them.
        const int base = run.base;
        const unsigned seed = run.seed;
        const std::vector<int> modes = {base, base + 1, base + 2};
        SCOPED_TRACE("modes from " + std::to_string(base) + ", seed " + std::to_string(seed));
        Side kept(clock, run.four);
        Side scratch(clock, run.four);
        Side *sides[] = {&kept, &scratch};
        // The room's subscribers hear from both meetings, one pass after the
        // other: what each pass told them, not kept from a repeat as the
        // user interface's pushes are.
        hubtest::RecordingSubscriber room({"v2:razuvoda:rooms:layouts"});
        std::size_t toldBefore = 0;
        const auto toldSince = [&] {
            const std::vector<slothjson::RMessageResponse_t> notices = room.notices();
            std::string told;
            for (std::size_t i = toldBefore; i < notices.size(); ++i)
                told += notices[i].data + "\n";
            toldBefore = notices.size();
            return told;
        };
        std::map<uint32_t, uint32_t> items;
        uint32_t nextTerm = 1;
        std::mt19937 random(seed);
        std::mt19937 styles(seed + 1000u);
        std::mt19937 renumbered(seed + 2000u);
        std::mt19937 special(seed + 3000u);
        std::mt19937 alsoRenamed(seed + 4000u);
        const auto pick = [&](std::size_t n) {
            return static_cast<std::size_t>(
                std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
        };
        // Every third terminal has a second camera, its primary, listed
        // before the first: its sources' order then follows which of them
        // are open.
        const auto join = [&] {
            const uint32_t id = nextTerm++;
            items[id] = RRazUvodaCache::getNewItemId();
            RRazUvodaItemState state = term(id);
            if (id % 3 == 0) {
                slothjson::RDevice_t first = state.videos().front();
                slothjson::RDevice_t second = first;
                first.options.pri = 1;
                second.options.id = 1;
                second.options.pri = 0;
                state.setVideos({second, first});
            }
            for (Side *s : sides)
                s->cache.addItem(items[id], state);
        };
        const auto show = [&](const std::vector<int> &shownModes) {
            slothjson::RScreens_t screens;
            std::list<Zq::eRtcMode> shown;
            for (int mode : shownModes) {
                slothjson::RScreen_t s;
                s.id = mode - base + 1;
                s.options.id = s.id;
                s.options.modeid = mode;
                s.options.is_hidden = false;
                screens.screens.push_back(s);
                shown.push_back(mode);
            }
            for (Side *s : sides) {
                s->cache.updateAllScreens(screens);
                s->cache.updateShowMode(shown);
            }
        };
        // The rectangles' states: polled, the first one big; with the memory
        // the first is fixed to terminal 3, the second kept for a user not
        // yet in, and the fifth turns fixed to terminal 2 now and then.
        const auto rectSelects = [&](std::size_t m, bool fifthFixed,
                                     RTermSrcId fifth = RTermSrcId(2, 0)) {
            LurmontTable::RectSelects selects;
            for (int id = 0; id < rectsPerMode[m]; ++id) {
                if (run.remember && id == 0)
                    selects.push_back(RRtcRectSelectBean(id, 4, RTermSrcId(3, 0), true, id));
                else if (run.remember && id == 1)
                    selects.push_back(
                        RRtcRectSelectBean(id, 7, RTermSrcId(0, 0, 77, "kept for"), false, id));
                else if (fifthFixed && id == 4)
                    selects.push_back(RRtcRectSelectBean(id, 4, fifth, false, id));
                else if (run.free && (id == 2 || id == 3))
                    selects.push_back(RRtcRectSelectBean(id, 8, RTermSrcId(), false, id));
                else if (run.free && id == 5)
                    selects.push_back(RRtcRectSelectBean(id, 1, RTermSrcId(), false, id));
                else if (run.free && id == 7)
                    selects.push_back(RRtcRectSelectBean(id, 0, RTermSrcId(2, -1), false, id));
                else if (run.free && id == 6)
                    selects.push_back(
                        RRtcRectSelectBean(id, 0, RTermSrcId(0, -1, 40, "content"), false, id));
                else
                    selects.push_back(RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
            }
            return selects;
        };
        for (int i = 0; i < run.terminals; ++i)
            join();
        for (Side *s : sides) {
            if (run.free) {
                namespace DD = Zq::Cadrimo::Config::DD;
                slothjson::RAppConfigModule_t speaker;
                speaker.options.options[DD::RTC::RSpeakerModule::historyMemberCount()] = "3";
                slothjson::RAppConfigModule_t video;
                video.child[DD::RTC::RSpeakerModule::module_name()] = speaker;
                slothjson::RAppConfigModule_t lurmont;
                lurmont.child[DD::RTC::RRVideoModule::module_name()] = video;
                slothjson::RAppConfigGroups_t groups;
                groups.groups[DD::RTC::group_name()]
                    .modules[DD::RTC::LurmontModule::module_name()] = lurmont;
                s->cache.appConfigTable()->setAppXmlConfig(
                    {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
            }
            if (run.pollMs > 0)
                s->cache.setPollduration(run.pollMs);
            s->cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
            if (run.remember) {
                slothjson::RSelectVideoOptions_t options = s->cache.selectSelectVideoOptions();
                options.rrectbindfuncversion = 1;
                s->cache.setSelectVideoOptions(options);
            }
            // With the free rectangles on the main screen, the terminals
            // without an open camera are filtered.
            if (run.free && base == kMode) {
                slothjson::RSelectVideoOptions_t options = s->cache.selectSelectVideoOptions();
                options.isfilterNoVideo = true;
                s->cache.setSelectVideoOptions(options);
            }
            for (std::size_t m = 0; m < modes.size(); ++m)
                s->cache.initRectSelectBeans(modes[m], rectSelects(m, false));
        }
        std::mt19937 placeHolders(seed + 5000u);
        std::mt19937 refixed(seed + 6000u);
        std::mt19937 chairs(seed + 7000u);
        bool chairOn = false;
        bool localLayout = true;
        for (Side *s : sides)
            s->cache.updateIsShowLocalLayout(localLayout);
        // Rows of four, whose small tiles a lecture's strip centres; the
        // zeros of the first column and row written as -0 or as 0 (alike
        // to the lists' comparison, not in their text).
        const auto layOut = [&](std::size_t m, bool negativeZeros) {
            const double zero = negativeZeros ? -0.0 : 0.0;
            RRazUvodaModeBean bean;
            std::map<int, RRenderRect> render;
            for (int id = 0; id < rectsPerMode[m]; ++id) {
                const int side = id == 0 ? 640 : 320;
                const double x = id % 4 == 0 ? zero : 0.25 * (id % 4);
                const double y = id / 4 == 0 ? zero : 0.25 * (id / 4);
                render[id] = RRenderRect(id, {x, y, 0.25, 0.25}, {0, 0, side, side * 9 / 16}, 0, 3);
            }
            bean.setRects(render);
            bean.setGeometry({0, 0, 1920, 1080}, 0);
            for (Side *s : sides)
                s->cache.updateVideoModeBean(modes[m], bean);
        };
        for (std::size_t m = 0; m < modes.size(); ++m)
            layOut(m, false);
        show(modes);

        // A terminal other than this one, or 0 when none is in.
        const auto other = [&]() -> uint32_t {
            std::vector<uint32_t> ids;
            for (const auto &[id, item] : items)
                if (id != 1)
                    ids.push_back(id);
            return ids.empty() ? 0 : ids[pick(ids.size())];
        };
        for (int step = 0; step < 160; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::size_t kind = pick(16);
            // The meeting's activity, back from a pause of one cycle.
            for (Side *s : sides)
                s->cache.updateConfActivity(2);
            // Now and then a terminal's id goes to another user, as a
            // restarted call server numbers the terminals afresh: the
            // record leaves and a new one comes under the same id (drawn
            // apart, so that the changes below stay those each seed always
            // made).
            if (renumbered() % 10 == 0 && items.size() > 2) {
                std::vector<uint32_t> ids;
                for (const auto &[id, item] : items)
                    if (id != 1)
                        ids.push_back(id);
                const uint32_t id = ids[renumbered() % ids.size()];
                RRazUvodaItemState state = term(id);
                state.setSuid(static_cast<int>(900 + step));
                state.setNickName("renumbered " + std::to_string(step));
                for (Side *s : sides)
                    s->cache.removeItem(items[id]);
                items[id] = RRazUvodaCache::getNewItemId();
                for (Side *s : sides)
                    s->cache.addItem(items[id], state);
            }
            // Now and then this terminal turns to the special kind that
            // asks the engine for nothing, or back (drawn apart as well).
            if (special() % 12 == 0)
                for (Side *s : sides)
                    s->cache.modifyTermState(1, [](RRazUvodaItemState &st) {
                        st.setSpecialType(st.specialType() == 1 ? 0 : 1);
                        return true;
                    });
            if (kind < 4) {
                // One camera, or now and then every camera, closes or opens.
                const bool every = pick(8) == 0;
                const uint32_t one = other();
                const int state = pick(2) == 0 ? Zq::Open : Zq::Closed;
                for (const auto &[id, item] : items) {
                    if (id == 1 || !(every || id == one))
                        continue;
                    const int camera = id % 3 == 0 ? static_cast<int>(pick(2)) : 0;
                    for (Side *s : sides)
                        s->cache.modifyTermState(id, [state, camera](RRazUvodaItemState &st) {
                            st.setVideoState(camera, state);
                            return true;
                        });
                }
            } else if (kind < 5) {
                // A terminal changes its cameras for others of new ids, or
                // now and then loses them all (its one source is then its
                // primary video, whichever that is) or, without any, gets
                // its first one back.
                if (const uint32_t id = other()) {
                    const bool none = pick(3) == 0;
                    for (Side *s : sides)
                        s->cache.modifyTermState(id, [id, none](RRazUvodaItemState &st) {
                            std::vector<slothjson::RDevice_t> cameras = st.videos();
                            if (cameras.empty()) {
                                cameras = term(id).videos();
                            } else if (none) {
                                cameras.clear();
                            } else {
                                for (auto &camera : cameras)
                                    camera.options.id += 2;
                            }
                            st.setVideos(cameras);
                            return true;
                        });
                }
            } else if (kind < 6) {
                join();
            } else if (kind < 8) {
                if (const uint32_t id = other()) {
                    for (Side *s : sides)
                        s->cache.removeItem(items[id]);
                    items.erase(id);
                }
            } else if (kind < 9) {
                if (const uint32_t id = other()) {
                    // Now and then the name holds the marks' keys, quotes, a
                    // number and a comma: a tile whose mark alone changed has
                    // its number written over in its last text, and a search
                    // for the key looser than the member as written would
                    // write into the name instead.
                    const std::string name = step % 3 == 0
                                                 ? "\"video_option2,\"audio_option2} "
                                                   "\"video_option\":2,\"audio_option\":2}\\" +
                                                       std::to_string(step)
                                                 : "renamed " + std::to_string(step);
                    for (Side *s : sides)
                        s->cache.modifyTermState(id, [&name](RRazUvodaItemState &st) {
                            st.setNickName(name);
                            return true;
                        });
                }
            } else if (kind == 11) {
                // Another writer of the video table: a mode's selections or
                // the engine's current ones change between two cycles.
                const uint32_t id = other();
                const int mode = modes[pick(modes.size())];
                const std::size_t what = pick(4);
                for (Side *s : sides) {
                    if (what == 0 && id != 0) {
                        s->cache.nosee(RTermSrcId(id, 0));
                    } else if (what == 1) {
                        s->cache.noseeAll(mode);
                    } else if (what == 2 && id != 0) {
                        RRazUvodaSelectBean bean;
                        bean.setMode(mode);
                        bean.setTId(RTermSrcId(id, 0));
                        VimoroRtc::RequestVideoParam p;
                        p.terId = static_cast<int32_t>(id);
                        p.video_type = static_cast<VimoroRtc::ZQ_CFG_SELECT_VIDEO_STREAM>(9);
                        bean.setVideoParam(p);
                        s->cache.see(mode, bean);
                    } else if (id != 0) {
                        s->cache.noseeTermAllMode(RTermSrcId(id, 0));
                    }
                }
            } else if (kind == 12) {
                // The speaker or the locked terminal is another one, or
                // nobody: their tiles read the video table too.
                const Zq::eTerminalType role =
                    pick(2) == 0 ? Zq::eTerminalType_Speaker : Zq::eTerminalType_LockFocus;
                const uint32_t id = pick(3) == 0 ? 0 : other();
                for (Side *s : sides)
                    s->cache.updateConfTermIdByType(role, id);
            } else if (kind == 13) {
                // Another terminal shares its content, or nobody: the
                // content's tile reads the sharer's row.
                const uint32_t id = pick(3) == 0 ? 0 : other();
                for (Side *s : sides)
                    s->cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, id);
            } else if (kind == 14) {
                // A mode is laid out as a lecture, or no longer; and now and
                // then the screen table gives the modes the styles their
                // layouts name (drawn apart, so that the changes above stay
                // those each seed always made).
                const int mode = modes[pick(modes.size())];
                const int style = pick(2) == 0 ? 101 : 1;
                for (Side *s : sides)
                    s->cache.updateModeLayoutStyle(mode, style);
                if (styles() % 2 == 0) {
                    slothjson::RModes_t table;
                    for (int m : modes) {
                        slothjson::RMode_t entry;
                        entry.modeid = m;
                        entry.options.modeId = m;
                        entry.options.style = static_cast<int>(styles() % 4);
                        table.modes.push_back(entry);
                    }
                    for (Side *s : sides)
                        s->cache.updateAllModes(table);
                }
            } else if (kind == 15) {
                // A mode laid out again, its zeros' signs turned.
                layOut(pick(modes.size()), pick(2) == 0);
            } else if (kind == 10) {
                // The meeting pauses for a cycle: the selection lets go of
                // its bindings and waiting list, and binds anew after it.
                for (Side *s : sides)
                    s->cache.updateConfActivity(0);
            } else {
                std::vector<int> shownModes;
                for (int mode : modes)
                    if (pick(2) == 0)
                        shownModes.push_back(mode);
                if (shownModes.empty())
                    shownModes.push_back(modes[pick(modes.size())]);
                show(shownModes);
            }
            // Now and then another terminal is renamed before the same
            // cycle: two rows change at once (drawn apart as well).
            if (alsoRenamed() % 4 == 0 && items.size() > 1)
                if (const uint32_t id = std::next(items.begin(), static_cast<std::ptrdiff_t>(
                                                                     alsoRenamed() % items.size()))
                                            ->first;
                    id != 1) {
                    const std::string name =
                        step % 2 == 0
                            ? "\"video_option1,\"audio_option1} also " + std::to_string(step)
                            : "also renamed " + std::to_string(step);
                    for (Side *s : sides)
                        s->cache.modifyTermState(id, [&name](RRazUvodaItemState &st) {
                            st.setNickName(name);
                            return true;
                        });
                }
            // Now and then the conference's place holders go on or off (drawn
            // apart as well).
            if (run.remember && placeHolders() % 5 == 0) {
                slothjson::OnRspConfStatus_t status;
                status.confstatus.placeholder = static_cast<int>(placeHolders() % 2);
                for (Side *s : sides)
                    s->cache.updateConfStatus(Zq::RRtcConfStatus(status));
            }
            // Now and then the conference turns to chair mode or back, this
            // terminal shows its own layout or the chair's, the chair issues
            // another waiting list (an entry now and then without its
            // source), or another terminal's camera is locked or none (drawn
            // apart as well).
            if (chairs() % 3 == 0) {
                std::vector<uint32_t> ids;
                for (const auto &[id, item] : items)
                    if (id != 1)
                        ids.push_back(id);
                const unsigned what = chairs() % 4;
                if (what == 0) {
                    chairOn = !chairOn;
                    for (Side *s : sides)
                        chairMode(s->cache, chairOn);
                } else if (what == 1) {
                    localLayout = !localLayout;
                    for (Side *s : sides)
                        s->cache.updateIsShowLocalLayout(localLayout);
                } else if (what == 2) {
                    std::vector<std::pair<int, int>> issued;
                    const std::size_t n = ids.empty() ? 0 : chairs() % (ids.size() + 1);
                    for (std::size_t i = 0; i < n; ++i)
                        issued.emplace_back(static_cast<int>(ids[chairs() % ids.size()]),
                                            chairs() % 4 == 0 ? -1 : 0);
                    for (Side *s : sides)
                        issueWaitList(s->cache, issued);
                } else {
                    const int locked = ids.empty() || chairs() % 3 == 0
                                           ? 0
                                           : static_cast<int>(ids[chairs() % ids.size()]);
                    for (Side *s : sides)
                        lockTerminal(s->cache, locked);
                }
            }
            // Now and then a mode's fifth rectangle turns fixed, or polled
            // again (drawn apart as well).
            if (run.remember && refixed() % 6 == 0) {
                // Fixed to the terminal it shows, so that only its state
                // changes.
                const std::size_t m = refixed() % modes.size();
                const bool fixed = refixed() % 2 == 0;
                RTermSrcId shown(2, 0);
                for (const RRtcModeRectSelect &e : kept.thread->bindResult())
                    if (e.mode() == modes[m] && e.rectSelectBean().rectId() == 4 &&
                        e.rectSelectBean().termId().terId() != 0)
                        shown = e.rectSelectBean().termId();
                for (Side *s : sides)
                    s->cache.initRectSelectBeans(modes[m], rectSelects(m, fixed, shown));
            }
            clock.advance(200);
            kept.thread->runPass();
            const std::string keptTold = toldSince();
            scratch.thread->forgetKeptReads();
            scratch.thread->runPass();
            ASSERT_EQ(keptTold, toldSince()) << "what the room's subscribers were told";
            const std::vector<std::string> a = kept.handedOn(modes);
            const std::vector<std::string> b = scratch.handedOn(modes);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k)
                ASSERT_EQ(a[k], b[k]) << "what is handed on, part " << k;
        }
    }
}

namespace {

// A version-4 selection whose waiting-list step is run on given candidates.
class WaitingV4 : public RSelectVideoThreadV4
{
public:
    using RSelectVideoThreadV4::RSelectVideoThreadV4;
    ~WaitingV4() override { endThread(); }
    void waitStep(const std::list<RTermSrcId> &candidates, std::size_t freeRects)
    {
        RRecursiveMutexLocker hold(selectionLock());
        cycleWaitTerminals(candidates, freeRects);
    }
};

} // namespace

// Version 4 outside chair mode keeps its waiting list in its order from
// cycle to cycle: newcomers queue at the end, those no longer candidates
// leave, nobody (terminal 0, source 0) never waits, and a terminal's content
// is not the same as any source of it (nor the other way round).
TEST_F(VersionFourTest, OutsideChairModeTheWaitingListKeepsItsOrder)
{
    using Ids = std::vector<std::pair<uint32_t, int>>;
    constexpr int kAny = RTermSrcId::kAnySource;
    constexpr int kContent = RTermSrcId::kShareSource;
    const struct
    {
        const char *name;
        Ids before;
        Ids candidates;
        Ids after;
    } cases[] = {
        {"newcomers at the end, the gone leave",
         {{2, 0}, {3, 0}},
         {{3, 0}, {4, 0}},
         {{3, 0}, {4, 0}}},
        {"the order kept",
         {{4, 0}, {2, 0}, {3, 0}},
         {{2, 0}, {3, 0}, {4, 0}},
         {{4, 0}, {2, 0}, {3, 0}}},
        {"nobody never waits", {{2, 0}}, {{0, 0}, {2, 0}, {0, 0}, {3, 0}}, {{2, 0}, {3, 0}}},
        {"no candidates, nobody waits", {{2, 0}, {3, 0}}, {{0, 0}}, {}},
        {"any source is not the content", {{2, kContent}}, {{2, kAny}}, {{2, kAny}}},
        {"the content is not any source",
         {{2, kAny}, {3, 0}},
         {{3, 0}, {2, kContent}},
         {{3, 0}, {2, kContent}}},
        {"any source is a camera", {{2, kAny}}, {{2, 0}}, {{2, kAny}}},
    };
    const auto ids = [](const Ids &list) {
        std::list<RTermSrcId> out;
        for (const auto &[t, s] : list)
            out.emplace_back(t, s);
        return out;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WaitingV4 v4(RRtcBusinessConfig(ctrl.get()), clock);
        v4.waitStep(ids(c.before), 4);
        v4.waitStep(ids(c.candidates), 4);
        Ids after;
        for (const RTermSrcId &w : v4.waitingTerminals())
            after.emplace_back(w.terId(), w.srcId());
        EXPECT_EQ(after, c.after);
    }
}
