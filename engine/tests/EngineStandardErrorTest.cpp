// The engine's log lines without an engine log file, as a meeting without
// [debug] en_log writes them: gathered by a writer thread into the standard
// error stream, in order, with a warning out when its call returns.
#include "engine/workcentre/EngineStandardError.h"
#include "engine/workcentre/ZQLog.h"
#include "platform/webrtckit/tsk_debug.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

// A process that exits while one of its threads logs without pause: its exit
// ends, and its lines are all on the stream in order, without a gap where
// the writer thread stopped taking them.
TEST(StandardErrorAtExit, ExitEndsWhileAThreadLogsAndNoLineGoesMissing)
{
    for (int run = 0; run < 3; ++run) {
        char name[] = "/tmp/ferolin-exit-XXXXXX";
        const int fd = ::mkstemp(name);
        ASSERT_GE(fd, 0);
        std::fflush(stderr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(fd, STDERR_FILENO);
            ::execl(STANDARD_ERROR_EXIT_CHILD, STANDARD_ERROR_EXIT_CHILD,
                    static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fd);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::ifstream in(name);
        std::string line;
        long expected = 0;
        bool inOrder = true;
        std::string first;
        while (std::getline(in, line)) {
            if (line.rfind("*INFO: line ", 0) != 0)
                continue;
            if (line != "*INFO: line " + std::to_string(expected)) {
                inOrder = false;
                first = line;
                break;
            }
            ++expected;
        }
        std::remove(name);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(inOrder) << "line " << expected << " missing; came: " << first;
        EXPECT_GE(expected, 20000);
    }
}

} // namespace
