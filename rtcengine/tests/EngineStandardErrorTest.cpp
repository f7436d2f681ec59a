// The engine's log lines without an engine log file, as a meeting without
// [debug] en_log writes them: gathered by a writer thread into the standard
// error stream, in order, with a warning out when its call returns.
#include "rtcengine/workcentre/EngineStandardError.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Standard error sent to a file for the test's time.
class StandardErrorToFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
        char name[] = "/tmp/ferolin-stderr-XXXXXX";
        const int fd = ::mkstemp(name);
        ASSERT_GE(fd, 0);
        m_path = name;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ASSERT_GE(::dup2(fd, STDERR_FILENO), 0);
        ::close(fd);
        tsk_debug_set_info_cb(nullptr);
        tsk_debug_set_warn_cb(nullptr);
        m_level = tsk_debug_get_level();
        tsk_debug_set_level(DEBUG_LEVEL_INFO);
    }
    void TearDown() override
    {
        VimoroRtc::zqlog::flushStandardError();
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
        tsk_debug_set_level(m_level);
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    std::string written() const
    {
        std::ifstream in(m_path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::string m_path;
    int m_saved = -1;
    int m_level = DEBUG_LEVEL_INFO;
};

TEST_F(StandardErrorToFile, InformationLinesComeInOrderAndAWarningIsOutWhenItReturns)
{
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        ZQ_INFO("line %d of %s", i, "the burst");
        expected += "*INFO: line " + std::to_string(i) + " of the burst\n";
    }
    // No flush: the warning's own call waits until it and every line before
    // it are on the stream.
    ZQ_WARN("after %d", 3000);
    const std::string text = written();
    ASSERT_EQ(text.compare(0, expected.size(), expected), 0) << text.substr(0, 200);
    const std::string warning = text.substr(expected.size());
    EXPECT_EQ(warning.rfind("**WARN: function: \"", 0), 0u) << warning;
    EXPECT_NE(warning.find("\nMSG: after 3000\n"), std::string::npos) << warning;

    ZQ_INFO("%s", "later");
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    EXPECT_EQ(written().substr(text.size()), "*INFO: later\n");
}

// Each line is what printf makes of the format, also for the forms the
// engine formats itself, cut to 4,095 characters.
TEST_F(StandardErrorToFile, LinesAreFormattedAsPrintfDoes)
{
    const std::string longText(5000, 'y');
    const std::string nearLimit(4080, 'n');
    const char *none = nullptr;
    std::string expected;
    char want[4096];
#define STDERR_CASE(format, ...)                                                                   \
    do {                                                                                           \
        ZQ_INFO(format, ##__VA_ARGS__);                                                            \
        std::snprintf(want, sizeof want, "*INFO: " format "\n", ##__VA_ARGS__);                    \
        expected += want;                                                                          \
    } while (0)
    // Without arguments a line is its own text, unless it holds a '%'.
    STDERR_CASE("plain text, no conversion");
    STDERR_CASE("");
    STDERR_CASE("100%% sure, no argument");
    STDERR_CASE("%% at the start and the end %%");
    STDERR_CASE("ZQJobSessionOnIndNewTerJoinConf %s Start",
                "ZQJobSessionOnIndNewTerJoinConf::Execute");
    STDERR_CASE("%d %d %u %x %c%c %%", INT_MIN, INT_MAX, UINT_MAX, 0xbeefu, 'o', 'k');
    STDERR_CASE("%ld %lu %lld %llu %zu %zd", LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX,
                static_cast<size_t>(123456789), static_cast<ssize_t>(-42));
    STDERR_CASE("%5d|%-4s|%05x|%.2f|%+d|%3c|%.3s", 42, "ab", 0x1f, 3.14159, 7, 'z', "abcdef");
    STDERR_CASE("null text: %s.", none);
    STDERR_CASE("%s|%s|%s", "1234567", "12345678901234567", "123456789012345678901234567890123");
    // Lines about as long as a slot of the hand-over holds, and longer: in
    // the slot or in memory of their own.
    for (int size = 90; size <= 130; ++size)
        STDERR_CASE("%s", std::string(static_cast<std::size_t>(size), 'a' + size % 26).c_str());
        // A statement that names its source line in its own text says what
        // "%d" of the line says (both are read in the one expansion).
#define LINE_CASE(name, text)                                                                      \
    do {                                                                                           \
        ZQ_INFO(name ":" ZQ_LINE_TEXT text);                                                       \
        std::snprintf(want, sizeof want, "*INFO: %s:%d%s\n", name, __LINE__, text);                \
        expected += want;                                                                          \
    } while (0)
    LINE_CASE("TermCache::TermCacheAddTermHander", " term exsit.");
#undef LINE_CASE
    // Past the line's room: cut, with the line's end cut off too.
    STDERR_CASE("%d then %s", 1, longText.c_str());
    STDERR_CASE("%s and twenty more bytes", nearLimit.c_str());
#undef STDERR_CASE
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    EXPECT_EQ(written(), expected);
}

// Every thread of the process on the processor the caller is on, for the
// test's time; the former set is given back to every thread at the end.
class OneProcessor
{
public:
    OneProcessor()
    {
        sched_getaffinity(0, sizeof m_former, &m_former);
        cpu_set_t one;
        CPU_ZERO(&one);
        const int cpu = sched_getcpu();
        CPU_SET(cpu < 0 ? 0 : cpu, &one);
        setAll(one);
    }
    ~OneProcessor() { setAll(m_former); }

private:
    static void setAll(const cpu_set_t &set)
    {
        DIR *tasks = opendir("/proc/self/task");
        if (!tasks)
            return;
        while (const dirent *task = readdir(tasks)) {
            const pid_t tid = static_cast<pid_t>(std::atoi(task->d_name));
            if (tid > 0)
                sched_setaffinity(tid, sizeof set, &set);
        }
        closedir(tasks);
    }
    cpu_set_t m_former;
};

// A thread logging far more than the ring holds on the writer's own
// processor, as a busy worker on a loaded machine does: the writer gets its
// turn before the ring runs over, and no line is dropped.
TEST_F(StandardErrorToFile, ABurstPastTheRingOnTheWritersProcessorLosesNoLine)
{
    OneProcessor pinned;
    constexpr int kLines = 200000;
    std::string expected;
    for (int i = 0; i < kLines; ++i) {
        ZQ_INFO("ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute Start");
        ZQ_INFO("line %d", i);
    }
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    const std::string text = written();
    EXPECT_EQ(text.find("lines dropped"), std::string::npos);
    std::istringstream lines(text);
    std::string line;
    int i = 0;
    while (std::getline(lines, line)) {
        if (line[7] == 'Z')
            continue;
        ASSERT_EQ(line, "*INFO: line " + std::to_string(i));
        ++i;
    }
    EXPECT_EQ(i, kLines);
}

std::string s_taken;
int takeLine(const void *, const char *format, ...)
{
    s_taken = format;
    return 0;
}

TEST_F(StandardErrorToFile, LinesBelowTheLevelAndCallbackLinesDoNotReachTheStream)
{
    tsk_debug_set_level(DEBUG_LEVEL_WARN);
    ZQ_INFO("not written");
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    s_taken.clear();
    tsk_debug_set_info_cb(&takeLine);
    ZQ_INFO("to the callback");
    tsk_debug_set_info_cb(nullptr);
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    EXPECT_EQ(written(), "");
    EXPECT_EQ(s_taken, "*INFO: to the callback\n");
}

// Runs `program` with its standard error in a file of its own: its wait
// status and the lines it wrote there.
void runWithStandardErrorToFile(const char *program, int &status, std::vector<std::string> &lines)
{
    char name[] = "/tmp/ferolin-child-XXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(fd, STDERR_FILENO);
        ::execl(program, program, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fd);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::ifstream in(name);
    lines.clear();
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::remove(name);
}

// A process that exits while one of its threads logs without pause: its exit
// ends, and its lines are all on the stream in order, without a gap where
// the writer thread stopped taking them (a gap told as lines dropped, where
// the writer fell behind, is no line missing).
TEST(StandardErrorAtExit, ExitEndsWhileAThreadLogsAndNoLineGoesMissing)
{
    for (int run = 0; run < 3; ++run) {
        int status = 0;
        std::vector<std::string> lines;
        ASSERT_NO_FATAL_FAILURE(
            runWithStandardErrorToFile(STANDARD_ERROR_EXIT_CHILD, status, lines));
        long expected = 0;
        bool inOrder = true;
        std::string first;
        for (const std::string &line : lines) {
            // Lines the writer could not keep up with are told by their
            // number where they are missing.
            unsigned long long dropped = 0;
            if (std::sscanf(line.c_str(), "*INFO: %llu lines dropped", &dropped) == 1) {
                expected += static_cast<long>(dropped);
                continue;
            }
            if (line.rfind("*INFO: line ", 0) != 0)
                continue;
            if (line != "*INFO: line " + std::to_string(expected)) {
                inOrder = false;
                first = line;
                break;
            }
            ++expected;
        }
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(inOrder) << "line " << expected << " missing; came: " << first;
        EXPECT_GE(expected, 20000);
    }
}

// A line longer than the hand-over holds in place, handed over when the heap
// has no room for its copy: its start still comes, on a line of its own, and
// the lines after it come as they are.
TEST(StandardErrorNoMemory, ALongLineWithoutRoomForItsCopyStillComesCut)
{
    int status = 0;
    std::vector<std::string> lines;
    ASSERT_NO_FATAL_FAILURE(
        runWithStandardErrorToFile(STANDARD_ERROR_NO_MEMORY_CHILD, status, lines));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "the heap could not be used up here";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "*INFO: before");
    EXPECT_EQ(lines[1].rfind("*INFO: " + std::string(64, 'L'), 0), 0u) << lines[1];
    EXPECT_EQ(lines[1].find_first_not_of('L', 7), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "*INFO: after");
}

// A writer that cannot write (a stream nobody reads) makes no caller wait
// for it: the information lines past the ring's room are dropped and told
// by their number, in their place; a warning waits, and comes with every
// line before it.
TEST(StandardErrorStuck, InformationLinesPastTheRingAreCountedAndAWarningStillComes)
{
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ASSERT_GE(::dup2(fds[1], STDERR_FILENO), 0);
    ::close(fds[1]);
    tsk_debug_set_info_cb(nullptr);
    tsk_debug_set_warn_cb(nullptr);
    const int level = tsk_debug_get_level();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);

    // Far more than the ring, the writer's batch in hand and the pipe hold
    // together, with nothing read (a tenth of this went through whole now
    // and then).
    constexpr long kLines = 1000000;
    for (long i = 0; i < kLines; ++i)
        ZQ_INFO("line %ld", i);
    std::string text;
    std::thread reader([&] {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                return;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    });
    ZQ_WARN("after %ld", kLines);
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    reader.join();
    ::close(fds[0]);
    tsk_debug_set_level(level);

    std::istringstream lines(text);
    std::string line;
    long expected = 0;
    unsigned long long droppedInAll = 0;
    bool warned = false;
    while (std::getline(lines, line)) {
        unsigned long long dropped = 0;
        if (std::sscanf(line.c_str(), "*INFO: %llu lines dropped", &dropped) == 1) {
            expected += static_cast<long>(dropped);
            droppedInAll += dropped;
            continue;
        }
        if (line.rfind("**WARN: ", 0) == 0) {
            warned = true;
            break;
        }
        ASSERT_EQ(line, "*INFO: line " + std::to_string(expected));
        ++expected;
    }
    EXPECT_TRUE(warned);
    EXPECT_EQ(expected, kLines) << "every line before the warning is there or counted";
    EXPECT_GT(droppedInAll, 0u);
    EXPECT_NE(text.find("\nMSG: after " + std::to_string(kLines) + "\n"), std::string::npos);
}

// A stream read slowly but steadily (a terminal over a slow link, a parent
// that reads its child's output in small pieces) is no stuck stream: the
// lines past the ring's room wait for it, and none is dropped.
TEST(StandardErrorSlowReader, NoLineIsDroppedWhileTheStreamIsRead)
{
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ASSERT_GE(::dup2(fds[1], STDERR_FILENO), 0);
    ::close(fds[1]);
    tsk_debug_set_info_cb(nullptr);
    tsk_debug_set_warn_cb(nullptr);
    const int level = tsk_debug_get_level();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);

    // Some 2 MB/s at most: the writer's block takes longer than a caller's
    // wait for room, each of its pieces far less.
    std::string text;
    std::thread reader([&] {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                return;
            text.append(buffer, static_cast<std::size_t>(n));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    constexpr long kLines = 100000;
    for (long i = 0; i < kLines; ++i)
        ZQ_INFO("line %ld", i);
    ZQ_WARN("after %ld", kLines);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    reader.join();
    ::close(fds[0]);
    tsk_debug_set_level(level);

    std::istringstream lines(text);
    std::string line;
    long expected = 0;
    while (std::getline(lines, line) && line.rfind("**WARN: ", 0) != 0) {
        ASSERT_EQ(line, "*INFO: line " + std::to_string(expected));
        ++expected;
    }
    EXPECT_EQ(expected, kLines);
}

} // namespace
