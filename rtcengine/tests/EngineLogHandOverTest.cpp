// The engine log file's hand-over from many threads at once: each caller
// puts its line into the queue, and the writer thread takes the lines in the
// order they were queued. Whatever the threads do at once, every line must
// reach the file exactly once, each thread's lines in the order it logged
// them.

#include "rtcengine/tests/EngineLogTestFiles.h"
#include "rtcengine/workcentre/EngineLogFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

struct HandOverCase
{
    const char *name;
    int threads;
    int linesEach;
    // The padding of each line: long lines run through the ring several
    // times, so that callers wait for room behind the writer.
    int padding;
    // Every so many lines a thread's line is a warning (written out by its
    // caller, with everything queued before it); 0: none.
    int warnEvery;
    // The writer is held until the queue is nearly full (or every thread
    // is done, its warnings having written the queue out), so that the
    // callers find no room and wait, all at once, a warning making room
    // itself.
    bool holdWriter;
};

const HandOverCase kCases[] = {
    {"ShortLines", 8, 4000, 20, 0, false},
    {"LongLinesThroughTheRingManyTimes", 6, 1200, 1500, 0, false},
    {"WarningsAmongThem", 6, 1500, 300, 40, false},
    {"AllWaitingForRoom", 8, 1000, 900, 0, true},
    {"WarningsWithTheWriterHeld", 6, 1000, 300, 25, true},
    {"WarningsWaitingForRoom", 8, 1000, 900, 500, true},
};

class EngineLogHandOverTest : public ::testing::TestWithParam<HandOverCase>
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("zqlog-handover-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefix = (dir / "zqengine_log").string();
    }
    void TearDown() override
    {
        EngineLogHoldWriter(false);
        EngineLogClose();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string prefix;
};

// A line's message is "t<thread> <number> <padding>": read back from the file
// (its stamp "[...]   " cut), each thread's numbers must run 0, 1, 2, ...
TEST_P(EngineLogHandOverTest, EveryLineArrivesOnceInItsThreadsOrder)
{
    const HandOverCase &c = GetParam();
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    if (c.holdWriter)
        EngineLogHoldWriter(true);
    std::atomic<int> refused{0};
    std::atomic<int> done{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    const std::string padding(static_cast<size_t>(c.padding), 'p');
    for (int t = 0; t < c.threads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < c.linesEach; ++i) {
                const bool warn = c.warnEvery > 0 && i % c.warnEvery == c.warnEvery - 1;
                const int r =
                    warn ? EngineLogWrite(nullptr, "t%d %d %s\n", t, i, padding.c_str())
                         : EngineLogWriteInfo(nullptr, "t%d %d %s\n", t, i, padding.c_str());
                if (r != 0)
                    ++refused;
            }
            ++done;
        });
    }
    go = true;
    if (c.holdWriter) {
        EXPECT_TRUE(EngineLogTests::waitFor([&] {
            return EngineLogQueuedBytes() > EngineLogQueueCapacity() - c.threads * 2 * 4200 ||
                   done.load() == c.threads;
        }));
        EngineLogHoldWriter(false);
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(refused.load(), 0);
    EngineLogClose();

    const std::string text = EngineLogTests::readAll(path);
    std::vector<int> next(static_cast<size_t>(c.threads), 0);
    int lines = 0;
    int strange = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        ++lines;
        const size_t message = line.find("]   ");
        int t = -1, n = -1;
        if (message == std::string::npos ||
            std::sscanf(line.c_str() + message + 4, "t%d %d", &t, &n) != 2 || t < 0 ||
            t >= c.threads) {
            if (++strange <= 3)
                ADD_FAILURE() << "not a line of this test: " << line.substr(0, 80);
            continue;
        }
        // Skipped, repeated or out of order: the first such line of a thread
        // is reported, the count of lines tells the rest.
        if (n != next[static_cast<size_t>(t)]) {
            ADD_FAILURE() << "thread " << t << ": line " << n << " where "
                          << next[static_cast<size_t>(t)] << " was due";
            next[static_cast<size_t>(t)] = n + 1;
            continue;
        }
        ++next[static_cast<size_t>(t)];
    }
    EXPECT_EQ(strange, 0);
    EXPECT_EQ(lines, c.threads * c.linesEach);
    for (int t = 0; t < c.threads; ++t)
        EXPECT_EQ(next[static_cast<size_t>(t)], c.linesEach) << "thread " << t;
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineLogHandOverTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HandOverCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
