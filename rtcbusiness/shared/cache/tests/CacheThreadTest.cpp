#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

constexpr uint32_t kTerminals = 1000;

RRazUvodaItemState term(uint32_t terId, bool online, bool handup)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(static_cast<int>(10000 + terId));
    s.setNickName("t" + std::to_string(terId));
    s.setOnline(online);
    s.setHandup(handup);
    return s;
}

void seed(RRazUvodaCache &cache)
{
    Zq::RRtcConfStatus status;
    status.setConfMode(1);
    cache.updateConfStatus(status);
    for (uint32_t t = 1; t <= kTerminals; ++t)
        cache.addItem(RRazUvodaCache::getNewItemId(), term(t, true, t % 10 == 0));
    cache.updateConfTermIdByType(eTerminalType_Own, 1);
    cache.updateConfTermIdByType(eTerminalType_Chair, 2);
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.confid = "seed";
    cache.updateRestfulJoinMeetingRsp(joined);
    slothjson::RAudientListRsp_t audiences;
    for (int a = 1; a <= 50; ++a) {
        slothjson::RAudientItem_t item;
        item.id = static_cast<int>(RRazUvodaCache::getNewAudientId());
        item.state.userId = std::to_string(a);
        item.state.deviceInfo = "pc";
        item.state.terName = "aud" + std::to_string(a);
        audiences.memberlist.push_back(item);
    }
    cache.updateAudientList(audiences);
    for (int g = 1; g <= 5; ++g)
        cache.updateOrCreatorGroupItem(RRtcGroupItem(g, 0, "g" + std::to_string(g), "seed", "d"));
    slothjson::RApp_t app;
    app.appid = 0;
    cache.setAppOptions(app);
    slothjson::RSandripDoamins_t domains;
    domains.addr = "https://service.example";
    cache.updateRestfulDomains(domains);
}

} // namespace

// A seeded conference changed and read from several threads at once: every
// reader sees whole records, and the lists stay consistent.
TEST(CacheThreads, SeededConferenceFromSeveralThreads)
{
    RRazUvodaCache cache;
    seed(cache);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w) {
        threads.emplace_back([&, w] {
            std::mt19937 rng(77 + w);
            for (int i = 0; i < 2000; ++i) {
                const uint32_t t = 3 + rng() % (kTerminals - 2);
                auto s = cache.termState(t);
                if (s.terId() == 0)
                    continue;
                s.setHandup(!s.isHandup());
                s.setNickName("renamed" + std::to_string(i));
                cache.changeTermState(t, s);
                if (i % 50 == 0) {
                    slothjson::RAudientStateChange_t ch;
                    ch.confid = "seed";
                    ch.content.type = "1";
                    ch.content.userId = std::to_string(100 + i);
                    ch.content.deviceInfo = "m";
                    cache.updateAudientState(ch);
                    cache.updateServiceId("svc" + std::to_string(i));
                    cache.updateCtrlDomain("https://ctrl" + std::to_string(i) + ".example");
                }
            }
        });
    }
    // The mode managers write the layout state while the selection threads
    // and the layout messages read it.
    threads.emplace_back([&] {
        slothjson::RScreens_t screens;
        slothjson::RScreen_t screen;
        screen.id = 1;
        screen.options.modeid = 10001;
        screen.options.is_hidden = false;
        screens.screens = {screen};
        cache.updateAllScreens(screens);
        for (int i = 0; i < 500; ++i) {
            std::list<RRtcRectSelectBean> beans;
            for (int r = 0; r < 4; ++r)
                beans.emplace_back(r, 4, RTermSrcId(3 + (i + r) % 10, 0), r == 0, r);
            cache.initRectSelectBeans(10001, beans);
            cache.updateRectSelectBean(10001, RRtcRectSelectBean(1, 4, RTermSrcId(5, 0), false, 1));
            cache.updateShowMode({10001});
            cache.updateModeLayoutStyle(10001, i % 3);
            slothjson::Lurmont_t geo;
            geo.pri = i % 2;
            cache.updateGeometryByModeID(10001, geo);
            cache.updateModeByPri(1, slothjson::RMode_t());
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < 500; ++i) {
            cache.selectAllLayoutList(0);
            cache.selectShowModeRectsOrdered();
            cache.selectRect(10001);
            cache.isModeLayoutStyleChanged();
            cache.selectGeometryByModel(10001, 1);
            cache.selectScreensStr();
        }
    });
    const size_t writers = threads.size();
    std::atomic<int> reads{0};
    for (int r = 0; r < 3; ++r) {
        threads.emplace_back([&] {
            while (!stop.load()) {
                int total = 0;
                const auto page = cache.selectSearchTermListOrdered("", 3, 0, 20, 1, total);
                EXPECT_EQ(total, static_cast<int>(kTerminals));
                EXPECT_EQ(page.size(), 20u);
                EXPECT_EQ(cache.selectAllOnlineTermCount(), static_cast<int>(kTerminals));
                EXPECT_FALSE(cache.selectServiceId().empty());
                EXPECT_EQ(cache.selectGroupList().size(), 5u);
                cache.selectHandupvideoTermListOrdered();
                cache.selectAudientList();
                cache.selectRestfulLoginDomainV2();
                reads.fetch_add(1);
            }
        });
    }
    for (size_t i = 0; i < writers; ++i)
        threads[i].join();
    stop.store(true);
    for (size_t i = writers; i < threads.size(); ++i)
        threads[i].join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(cache.getUserListCount(1), static_cast<int>(kTerminals));
    // Every raised hand is in the speech list under the terminal's item id.
    size_t raised = 0;
    for (const auto &s : cache.selectOnlineTerms())
        raised += s.isHandup() ? 1 : 0;
    EXPECT_EQ(cache.selectSpeechTermList().size(), raised);
}

// The owner empties the cache (leaving the meeting, clearing the terminals)
// while readers on other threads still use it: every reader sees the
// terminal list whole or empty, never half cleared, and each of them reads
// the emptied cache before the owner stops them and lets the cache go.
TEST(CacheThreads, LifetimeWithReadersOnOtherThreads)
{
    constexpr int kReaders = 3;
    for (int round = 0; round < 3; ++round) {
        auto cache = std::make_unique<RRazUvodaCache>();
        seed(*cache);
        std::atomic<bool> stop{false};
        std::atomic<int> reading{0};
        std::atomic<int> sawEmpty{0};
        std::atomic<int> halfCleared{0};
        std::mutex lock;
        std::condition_variable changed;
        std::vector<std::thread> readers;
        for (int r = 0; r < kReaders; ++r) {
            readers.emplace_back([&] {
                bool counted = false;
                bool empty = false;
                while (!stop.load()) {
                    const std::size_t n = cache->selectOnlineTerms().size();
                    cache->selectOnlinevideoTermListOrdered();
                    cache->selectConfStatus();
                    cache->selectRestfulDomains();
                    if (n != 0 && n != kTerminals)
                        halfCleared.fetch_add(1);
                    if (!counted || (n == 0 && !empty)) {
                        std::lock_guard<std::mutex> hold(lock);
                        if (!counted)
                            reading.fetch_add(1);
                        if (n == 0 && !empty)
                            sawEmpty.fetch_add(1);
                        counted = true;
                        empty = empty || n == 0;
                        changed.notify_all();
                    }
                }
            });
        }
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [&] { return reading.load() == kReaders; });
        }
        cache->leaveMeeting();
        cache->clearItems();
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [&] { return sawEmpty.load() == kReaders; });
        }
        stop.store(true);
        for (auto &t : readers)
            t.join();
        EXPECT_EQ(halfCleared.load(), 0);
        EXPECT_TRUE(cache->selectOnlineTerms().empty());
        cache.reset();
    }
}

namespace {

// A terminal's state at one version: every field the readers compare comes
// from the same version, so a reader can tell a whole entry from a mix.
RRazUvodaItemState versioned(uint32_t terId, int version, bool handup)
{
    RRazUvodaItemState s = term(terId, true, handup);
    s.setNickName("t" + std::to_string(terId) + "#" + std::to_string(version));
    s.setBandWidth(version);
    s.setAudioState(version % 2 ? Zq::Mute : Zq::UnMute);
    return s;
}

bool whole(const RRazUvodaItemState &s)
{
    const std::string expected =
        "t" + std::to_string(s.terId()) + "#" + std::to_string(s.bandwidth());
    return s.nickName() == expected && s.isMute() == (s.bandwidth() % 2 == 1) &&
           s.suid() == static_cast<int>(10000 + s.terId());
}

} // namespace

// Hands raised and lowered and audio switched on two threads while others
// read the speech lists and the terminals: every list read is in item-id
// order (here the terminal ids' order) and holds only whole entries with the
// hand up, and every terminal read is whole.
TEST(CacheThreads, SpeechListsReadWhileHandsToggle)
{
    constexpr uint32_t kTerms = 200;
    constexpr int kReaders = 3;
    RRazUvodaCache cache;
    for (uint32_t t = 1; t <= kTerms; ++t)
        cache.addItem(RRazUvodaCache::getNewItemId(), versioned(t, 0, false));
    std::atomic<bool> stop{false};
    std::atomic<int> reading{0};
    std::atomic<int> broken{0};
    std::mutex lock;
    std::condition_variable started;
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.emplace_back([&, r] {
            bool counted = false;
            uint32_t probe = 1 + static_cast<uint32_t>(r);
            while (!stop.load()) {
                for (const auto &list :
                     {cache.selectSpeechTermList(), cache.selectSpeechNotShowTermList()}) {
                    uint32_t last = 0;
                    for (const auto &s : list) {
                        if (!whole(s) || !s.isHandup() || s.terId() <= last)
                            broken.fetch_add(1);
                        last = s.terId();
                    }
                }
                probe = 1 + (probe + 13) % kTerms;
                if (!whole(cache.termState(probe)))
                    broken.fetch_add(1);
                if (!counted) {
                    counted = true;
                    std::lock_guard<std::mutex> hold(lock);
                    reading.fetch_add(1);
                    started.notify_all();
                }
            }
        });
    }
    {
        std::unique_lock<std::mutex> hold(lock);
        started.wait(hold, [&] { return reading.load() == kReaders; });
    }
    std::vector<std::thread> writers;
    for (uint32_t w = 0; w < 2; ++w) {
        writers.emplace_back([&, w] {
            std::mt19937 rng(31 + w);
            std::vector<int> version(kTerms + 1, 0);
            std::vector<bool> hand(kTerms + 1, false);
            for (int i = 0; i < 20000; ++i) {
                // Each writer owns half of the terminals.
                const uint32_t t = 1 + w + 2 * static_cast<uint32_t>(rng() % (kTerms / 2));
                if (rng() % 2)
                    hand[t] = !hand[t];
                cache.changeTermState(t, versioned(t, ++version[t], hand[t]));
            }
        });
    }
    for (auto &t : writers)
        t.join();
    stop.store(true);
    for (auto &t : readers)
        t.join();
    EXPECT_EQ(broken.load(), 0);
    for (const auto &s : cache.selectSpeechTermList())
        EXPECT_TRUE(s.isHandup() && whole(s));
}

// Two threads changing different fields of the same terminals' records, each
// read, changed and written back in one step: no change of either is lost,
// whether the record is found by terminal or by user id, and while the
// hand's toggling moves the records between the speech lists.
TEST(CacheThreads, TwoWritersOfOneRecordLoseNoChange)
{
    constexpr uint32_t kTerms = 4;
    constexpr int kChanges = 5000;
    RRazUvodaCache cache;
    for (uint32_t t = 1; t <= kTerms; ++t)
        cache.addItem(RRazUvodaCache::getNewItemId(), term(t, true, false));
    const RRazUvodaItemState before = cache.termState(1);
    std::mutex lock;
    std::condition_variable go;
    int ready = 0;
    // Both writers start together, so that their changes interleave.
    const auto startTogether = [&] {
        std::unique_lock<std::mutex> hold(lock);
        ++ready;
        go.notify_all();
        go.wait(hold, [&] { return ready == 2; });
    };
    std::thread byTerminal([&] {
        startTogether();
        for (int i = 0; i < kChanges; ++i) {
            const uint32_t t = 1 + static_cast<uint32_t>(i) % kTerms;
            cache.modifyTermState(t, [](RRazUvodaItemState &s) {
                s.setBandWidth(s.bandwidth() + 1);
                s.setHandup(!s.isHandup());
                return true;
            });
        }
    });
    std::thread byUser([&] {
        startTogether();
        for (int i = 0; i < kChanges; ++i) {
            const uint32_t t = 1 + static_cast<uint32_t>(i) % kTerms;
            cache.modifyTermStateBySuid(static_cast<int>(10000 + t), [](RRazUvodaItemState &s) {
                s.setVideoPower(s.videoPower() + 1);
                return true;
            });
        }
    });
    byTerminal.join();
    byUser.join();
    for (uint32_t t = 1; t <= kTerms; ++t) {
        const RRazUvodaItemState s = cache.termState(t);
        EXPECT_EQ(s.bandwidth(), before.bandwidth() + kChanges / static_cast<int>(kTerms))
            << "terminal " << t;
        EXPECT_EQ(s.videoPower(), before.videoPower() + kChanges / static_cast<int>(kTerms))
            << "terminal " << t;
        EXPECT_FALSE(s.isHandup()) << "terminal " << t;
    }
    // An absent terminal is not written, and a change that declines writes
    // nothing.
    EXPECT_EQ(cache.modifyTermState(99, [](RRazUvodaItemState &) { return true; }), -1);
    EXPECT_EQ(cache.modifyTermState(1,
                                    [](RRazUvodaItemState &s) {
                                        s.setBandWidth(-5);
                                        return false;
                                    }),
              0);
    EXPECT_EQ(cache.termState(1).bandwidth(),
              before.bandwidth() + kChanges / static_cast<int>(kTerms));
}

// The hand-only change beside a writer of the whole record: the hand writer
// raises and lowers every hand in rounds, ending raised, while the other
// counts on the same records; neither loses a change, and the speech list
// ends holding every terminal once.
TEST(CacheThreads, AHandChangeBesideAnotherWriterLosesNeither)
{
    constexpr uint32_t kTerms = 4;
    constexpr int kRounds = 1001;
    RRazUvodaCache cache;
    for (uint32_t t = 1; t <= kTerms; ++t)
        cache.addItem(RRazUvodaCache::getNewItemId(), term(t, true, false));
    const RRazUvodaItemState before = cache.termState(1);
    std::atomic<int> ready{0};
    const auto startTogether = [&ready] {
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
    };
    std::thread hands([&] {
        startTogether();
        for (int round = 0; round < kRounds; ++round) {
            for (uint32_t t = 1; t <= kTerms; ++t)
                cache.setTermHandup(t, round % 2 == 0);
        }
    });
    std::thread counter([&] {
        startTogether();
        for (int round = 0; round < kRounds; ++round) {
            for (uint32_t t = 1; t <= kTerms; ++t) {
                cache.modifyTermState(t, [](RRazUvodaItemState &s) {
                    s.setBandWidth(s.bandwidth() + 1);
                    return true;
                });
            }
        }
    });
    hands.join();
    counter.join();
    std::vector<uint32_t> speech;
    for (const RRazUvodaItemState &s : cache.selectSpeechTermList())
        speech.push_back(s.terId());
    EXPECT_EQ(speech, (std::vector<uint32_t>{1, 2, 3, 4}));
    for (uint32_t t = 1; t <= kTerms; ++t) {
        const RRazUvodaItemState s = cache.termState(t);
        EXPECT_TRUE(s.isHandup()) << "terminal " << t;
        EXPECT_EQ(s.bandwidth(), before.bandwidth() + kRounds) << "terminal " << t;
    }
}
