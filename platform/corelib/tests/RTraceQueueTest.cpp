#include "platform/corelib/private/RTraceQueue.h"
#include "platform/corelib/private/RTraceLayout.h"

#include <gtest/gtest.h>

#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

namespace {

using Clock = spdlog::log_clock;

// Polls until `cond` holds; false after the safety limit (a loaded machine,
// never a pace).
template <typename Cond> bool waitUntil(Cond cond)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Taken
{
    int target;
    spdlog::level::level_enum level;
    std::size_t threadId;
    std::string text;
};

// Takes what the queue holds, as the writer thread does.
std::vector<Taken> takeAll(Zq::RTraceQueue &queue, std::size_t max = 1000000)
{
    std::vector<Taken> out;
    queue.take(
        [&](const Zq::RTraceQueue::Line &line) {
            out.push_back({*static_cast<int *>(line.target), line.level, line.threadId,
                           std::string(line.text.data(), line.text.size())});
        },
        max);
    return out;
}

int g_targets[4] = {0, 1, 2, 3};

void push(Zq::RTraceQueue &queue, const std::string &text, int target = 0,
          spdlog::level::level_enum level = spdlog::level::info, std::size_t threadId = 7)
{
    queue.push(&g_targets[target], level, Zq::RTraceStamp::now(), threadId,
               spdlog::string_view_t(text.data(), text.size()));
}

// A caller that finds the queue full waits for room instead of dropping or
// overwriting a line, and goes on once the writer took one.
TEST(RTraceQueueTest, AFullQueueMakesTheCallerWaitAndResumeWithNothingLost)
{
    Zq::RTraceQueue queue(4, 4);
    const std::string longLine(700, 'L'); // beyond a slot's own room
    push(queue, "first", 1, spdlog::level::debug, 11);
    push(queue, longLine, 2, spdlog::level::err, 12);
    push(queue, "", 3);
    push(queue, "fourth");
    EXPECT_EQ(queue.handed(), 4u);

    std::atomic<bool> returned{false};
    std::thread late([&] {
        push(queue, "fifth");
        returned = true;
    });
    ASSERT_TRUE(waitUntil([&] { return queue.waiting() == 1; }));
    EXPECT_FALSE(returned.load()) << "a full queue took a fifth line";

    const std::vector<Taken> one = takeAll(queue, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].text, "first");
    late.join();
    EXPECT_TRUE(returned.load());

    const std::vector<Taken> rest = takeAll(queue);
    ASSERT_EQ(rest.size(), 4u);
    EXPECT_EQ(one[0].target, 1);
    EXPECT_EQ(one[0].level, spdlog::level::debug);
    EXPECT_EQ(one[0].threadId, 11u);
    EXPECT_EQ(rest[0].text, longLine);
    EXPECT_EQ(rest[0].target, 2);
    EXPECT_EQ(rest[0].level, spdlog::level::err);
    EXPECT_EQ(rest[0].threadId, 12u);
    EXPECT_EQ(rest[1].text, "");
    EXPECT_EQ(rest[1].target, 3);
    EXPECT_EQ(rest[2].text, "fourth");
    EXPECT_EQ(rest[3].text, "fifth");
    EXPECT_TRUE(takeAll(queue).empty());
    EXPECT_EQ(queue.waiting(), 0);
}

// A flush waiter returns only once the writer reported the lines before it
// flushed, and gives up (false) when no writer does.
TEST(RTraceQueueTest, AFlushWaitsForTheWriterToReportItsLines)
{
    Zq::RTraceQueue queue(8, 8);
    push(queue, "a");
    push(queue, "b");
    const std::uint64_t handed = queue.handed();
    EXPECT_FALSE(queue.waitFlushed(handed, std::chrono::milliseconds(1)));

    std::atomic<int> result{-1};
    std::thread flusher([&] { result = queue.waitFlushed(handed, std::chrono::seconds(30)); });
    ASSERT_TRUE(waitUntil([&] { return queue.waiting() == 1; }));
    EXPECT_TRUE(queue.takeFlushRequest()) << "the waiter asks the writer to flush";
    ASSERT_EQ(takeAll(queue, 1).size(), 1u);
    queue.reportFlushed();
    EXPECT_EQ(result.load(), -1) << "returned with a line not yet flushed";
    ASSERT_EQ(takeAll(queue).size(), 1u);
    queue.reportFlushed();
    flusher.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_TRUE(queue.waitFlushed(handed, std::chrono::milliseconds(0)));
}

// A line that wakes the writer, handed after the writer's last take but
// before it lay down to sleep (while it wrote its batch out, say), ends that
// sleep: the writer does not sleep its whole timer with a warning waiting.
TEST(RTraceQueueTest, AWakingLineHandedBeforeTheWriterSleepsEndsItsSleep)
{
    struct Case
    {
        const char *name;
        spdlog::level::level_enum level;
        int linesBefore; // quiet lines handed first, so that this one is the wake-every-th
    };
    const Case cases[] = {{"a warning", spdlog::level::warn, 0},
                          {"an error", spdlog::level::err, 2},
                          {"the fourth line", spdlog::level::info, 3}};
    const auto timer = std::chrono::seconds(20);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Zq::RTraceQueue queue(8, 4);
        EXPECT_TRUE(takeAll(queue).empty());
        for (int i = 0; i < c.linesBefore; ++i)
            push(queue, "quiet");
        push(queue, "wakes", 0, c.level);
        const auto before = std::chrono::steady_clock::now();
        queue.sleepUntilWoken(std::chrono::duration_cast<std::chrono::milliseconds>(timer));
        const auto slept = std::chrono::steady_clock::now() - before;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(slept).count(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(timer / 2).count());
        EXPECT_EQ(takeAll(queue).size(), std::size_t(c.linesBefore + 1));
    }
}

// Many callers through a queue far smaller than what they hand over, while
// one thread takes: every line arrives whole, each caller's in its order.
TEST(RTraceQueueTest, ManyCallersThroughASmallQueueLoseNothingAndKeepTheirOrder)
{
    Zq::RTraceQueue queue(16, 4);
    constexpr int kThreads = 6;
    constexpr int kLines = 3000;
    std::atomic<bool> done{false};
    std::vector<Taken> seen;
    std::thread writer([&] {
        while (!done.load() || queue.pending()) {
            const std::vector<Taken> got = takeAll(queue, 64);
            seen.insert(seen.end(), got.begin(), got.end());
            if (got.empty())
                queue.sleep(std::chrono::milliseconds(20));
        }
    });
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t) {
        callers.emplace_back([&queue, t] {
            for (int n = 0; n < kLines; ++n) {
                // Every seventh line is too long for a slot of its own.
                std::string text = std::to_string(t) + ":" + std::to_string(n);
                if (n % 7 == 0)
                    text += ":" + std::string(300, char('a' + t));
                push(queue, text, 0, n % 50 == 0 ? spdlog::level::warn : spdlog::level::info,
                     std::size_t(t));
            }
        });
    }
    for (auto &c : callers)
        c.join();
    done = true;
    writer.join();

    ASSERT_EQ(seen.size(), std::size_t(kThreads * kLines));
    std::map<std::size_t, int> next;
    for (const Taken &line : seen) {
        const std::string prefix =
            std::to_string(line.threadId) + ":" + std::to_string(next[line.threadId]);
        std::string expected = prefix;
        if (next[line.threadId] % 7 == 0)
            expected += ":" + std::string(300, char('a' + line.threadId));
        ASSERT_EQ(line.text, expected);
        ++next[line.threadId];
    }
}

// The writer's own layout of a line is byte for byte what the file's pattern
// "[%Y-%m-%d %H:%M:%S.%e] [%l] [%t] %v" gave, in local time.
TEST(RTraceLayoutTest, LinesAreLaidOutAsTheFilePatternLaysThemOut)
{
    const char *oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    ::setenv("TZ", "CST-8", 1); // a zone away from UTC, without a zone file
    ::tzset();

    struct Case
    {
        std::int64_t ms; // since the epoch
        spdlog::level::level_enum level;
        std::size_t threadId;
        std::string text;
        int us = 3; // past the millisecond
    };
    const std::int64_t base = 1766309405000; // 2025-12-21 09:30:05 UTC
    const std::vector<Case> cases = {
        {base, spdlog::level::info, 4711, "RTest::plain"},
        // The level's and the thread's columns follow each line, alone too.
        {base + 1, spdlog::level::warn, 4711, "same thread, another level"},
        {base + 2, spdlog::level::warn, 4712, "same level, another thread"},
        {base + 3, spdlog::level::warn, 4712, "both as before"},
        // Lines of one millisecond: the head of the line before holds only
        // while the level and the thread are the same too.
        {base + 3, spdlog::level::warn, 4712, "the same millisecond", 999},
        {base + 3, spdlog::level::info, 4712, "the same millisecond, another level", 0},
        {base + 3, spdlog::level::info, 4713, "the same millisecond, another thread"},
        {base + 4, spdlog::level::info, 4713, "the next millisecond's first instant", 0},
        {base + 3, spdlog::level::info, 4713, "a millisecond back", 999},
        {base + 4, spdlog::level::info, 4713, "on again"},
        {base + 1004, spdlog::level::info, 4713, "a second on, the same millisecond's digits"},
        {base + 7, spdlog::level::trace, 1, "seven ms"},
        {base + 42, spdlog::level::debug, 22, "{0} and %v stay as they are"},
        {base + 999, spdlog::level::warn, 333, ""},
        {base + 1000, spdlog::level::err, 4444, "the next second"},
        // The last millisecond of a second, then the first of the next.
        {base + 1999, spdlog::level::err, 4444, "its last millisecond"},
        {base + 2000, spdlog::level::err, 4444, "the second after"},
        {base - 1, spdlog::level::critical, 55555, "a second back"},
        {base + 16 * 3600 * 1000, spdlog::level::off, 666666, "past local midnight"},
        {base, spdlog::level::info, std::size_t(-1), std::string(300, 'x')},
    };
    spdlog::pattern_formatter pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%t] %v");
    Zq::RTraceLayout layout; // one object throughout: its cached second must follow
    for (const Case &c : cases) {
        const Clock::time_point time{std::chrono::milliseconds(c.ms) +
                                     std::chrono::microseconds(c.us)};
        spdlog::details::log_msg msg(spdlog::string_view_t("rtrace"), c.level,
                                     spdlog::string_view_t(c.text.data(), c.text.size()));
        msg.time = time;
        msg.thread_id = c.threadId;
        spdlog::memory_buf_t expected;
        pattern.format(msg, expected);
        std::string ours = "kept|";
        layout.append(ours, time, c.level, c.threadId,
                      spdlog::string_view_t(c.text.data(), c.text.size()));
        EXPECT_EQ(ours, "kept|" + fmt::to_string(expected)) << c.text;
    }

    if (oldTz)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// Lines at random instants near one another, forward and back, across
// milliseconds and seconds, of a few levels and threads in any order: each
// head is the pattern's, laid out in no more than the room it is given.
TEST(RTraceLayoutTest, HeadsOfLinesInAnyOrderAreThePatternsWithinTheirRoom)
{
    const char *oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    ::setenv("TZ", "CST-8", 1);
    ::tzset();

    std::mt19937_64 random(20270101);
    const auto pick = [&random](std::uint64_t n) { return std::int64_t(random() % n); };
    const spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                spdlog::level::critical};
    const std::size_t threads[] = {4711, 4712, std::size_t(-1)};
    spdlog::pattern_formatter pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%t] %v");
    Zq::RTraceLayout layout;
    std::int64_t ns = 1766309405000LL * 1000000; // 2025-12-21 09:30:05 UTC
    for (int i = 0; i < 20000; ++i) {
        switch (pick(8)) {
        case 0:
            ns -= pick(3000000);
            break; // back, up to 3 ms
        case 1:
            ns += pick(2000) * 1000000000LL;
            break; // on, whole seconds
        case 2:
            ns -= pick(3) * 1000000000LL;
            break; // back, whole seconds
        default:
            ns += pick(1500000);
            break; // on, within a ms or two
        }
        const Clock::time_point time{std::chrono::nanoseconds(ns)};
        const spdlog::level::level_enum level = levels[pick(3)];
        const std::size_t threadId = threads[pick(3)];
        spdlog::details::log_msg msg(spdlog::string_view_t("rtrace"), level,
                                     spdlog::string_view_t("x", 1));
        msg.time = time;
        msg.thread_id = threadId;
        spdlog::memory_buf_t expected;
        pattern.format(msg, expected);
        // Exactly the room a caller gives: the address checker sees a write
        // past it.
        const std::unique_ptr<char[]> head(new char[Zq::RTraceLayout::kMaxFrame]);
        const std::size_t size = layout.writeHead(head.get(), time, level, threadId);
        ASSERT_EQ(std::string(head.get(), size) + "x\n", fmt::to_string(expected)) << i;
    }

    if (oldTz)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
