#include "rtcengine/workcentre/EngineLogFile.h"
#include "rtcengine/tests/EngineLogTestFiles.h"
#include "rtcengine/workcentre/EngineLogFormat.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

using namespace VimoroRtc;
using namespace VimoroRtc::EngineLogTests;
namespace fs = std::filesystem;

namespace {

// The process's descriptors of the file the path names, each with whether
// it closes on exec (a program the meeting starts must not hold the log, a
// nameless old one among them, open).
std::vector<bool> closeOnExecOfDescriptorsOf(const std::string &path)
{
    std::vector<bool> found;
    struct stat named;
    if (::stat(path.c_str(), &named) != 0)
        return found;
    for (const auto &entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_dev == named.st_dev && st.st_ino == named.st_ino)
            found.push_back((::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0);
    }
    return found;
}

// The messages of the file's lines: the text between one time stamp and the
// next, without the line end (a message cut to 4,095 characters has none).
// (Matched by hand rather than with std::regex, which took seconds for the
// tens of megabytes of the longer tests.)
std::vector<std::string> messages(const std::string &text)
{
    // "[2024-01-24-18.29.41-007]   ": 'd' a digit, any other character itself.
    static const char kStamp[] = "[dddd-dd-dd-dd.dd.dd-ddd]   ";
    constexpr size_t kLength = sizeof kStamp - 1;
    auto stampAt = [&](size_t at) {
        for (size_t i = 0; i < kLength; ++i) {
            const char c = text[at + i];
            if (kStamp[i] == 'd' ? c < '0' || c > '9' : c != kStamp[i])
                return false;
        }
        return true;
    };
    std::vector<std::string> out;
    size_t from = std::string::npos;
    for (size_t at = text.find('['); at != std::string::npos && at + kLength <= text.size();
         at = text.find('[', at)) {
        if (!stampAt(at)) {
            ++at;
            continue;
        }
        if (from != std::string::npos)
            out.push_back(text.substr(from, at - from));
        from = at + kLength;
        at = from;
    }
    if (from != std::string::npos)
        out.push_back(text.substr(from));
    for (std::string &m : out)
        if (!m.empty() && m.back() == '\n')
            m.pop_back();
    return out;
}

size_t count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A file's size and the bytes of the blocks it holds.
std::pair<int64_t, int64_t> allocated(const std::string &path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return std::make_pair(static_cast<int64_t>(st.st_size),
                          static_cast<int64_t>(st.st_blocks) * 512);
}

// A file's own blocks, with room for the file system's rounding; a
// reservation left behind is megabytes.
int64_t ownBlocks(int64_t size)
{
    return (size + 4095) / 4096 * 4096 + 64 * 1024;
}

class EngineLogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("zqlog-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefix = (dir / "zqengine_log").string();
    }
    void TearDown() override
    {
        EngineLogClose();
        fs::remove_all(dir);
    }
    // The folder of a test whose child re-runs it from the start: the
    // parent chooses it (`name` in its own folder) and leaves it in the
    // environment as `variable`, where the child finds it.
    std::string folderSharedWithChild(const char *variable, const char *name) const
    {
        if (const char *chosen = std::getenv(variable))
            return chosen;
        const std::string chosen = (dir / name).string();
        ::setenv(variable, chosen.c_str(), 1);
        return chosen;
    }
    fs::path dir;
    std::string prefix;
};

} // namespace

TEST_F(EngineLogFileTest, OpensNamedFileAndWritesInfoAndRecordFormat)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    EXPECT_TRUE(std::regex_match(
        fs::path(path).filename().string(),
        std::regex(R"(zqengine_log-\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\.log)")));
    ZQ_INFO("hello %d", 42);
    ZQ_ERROR("initialize first... !");
    // The error writes out the information line waiting before it.
    const std::string text = readAll(path);
    EXPECT_TRUE(std::regex_search(
        text, std::regex(R"(^\[\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\]   \*INFO: hello 42\n)")));
    // A record carries the time stamp only ahead of its first line.
    EXPECT_NE(
        text.find(
            "]   ***ERROR: function: "
            "\"EngineLogFileTest_OpensNamedFileAndWritesInfoAndRecordFormat_Test::TestBody()\" \n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("()\" \nfile: \"tests\\EngineLogFileTest\" \nline: \""), std::string::npos)
        << text;
    EXPECT_NE(text.find("\" \nMSG: initialize first... !\n"), std::string::npos) << text;
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

TEST_F(EngineLogFileTest, LevelBelowSeverityWritesNothing)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), DEBUG_LEVEL_WARN), 0);
    ZQ_INFO("not written");
    ZQ_WARN("written");
    const std::string text = readAll(EngineLogCurrentPath());
    EXPECT_EQ(text.find("not written"), std::string::npos);
    EXPECT_NE(text.find("MSG: written"), std::string::npos);
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
}

TEST_F(EngineLogFileTest, RollsOnlyAfterTheLimitHasBeenPassed)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ZQ_INFO("first");
    // Exactly at the limit: no roll.
    EngineLogSetWrittenBytes(kEngineLogRollBytes);
    ZQ_INFO("at limit");
    ASSERT_EQ(EngineLogFlush(), 0);
    std::string text = readAll(path);
    EXPECT_NE(text.find("first"), std::string::npos);
    EXPECT_NE(text.find("at limit"), std::string::npos);
    // Past it: the file is emptied and the line starts it again.
    EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
    ZQ_INFO("after roll");
    ASSERT_EQ(EngineLogFlush(), 0);
    text = readAll(path);
    EXPECT_EQ(text.find("first"), std::string::npos);
    EXPECT_EQ(text.find("at limit"), std::string::npos);
    EXPECT_EQ(text.rfind('[', 0), 0u);
    EXPECT_NE(text.find("*INFO: after roll\n"), std::string::npos);
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

// The line before the one that rolls is put together in the same write and
// goes with the old contents: the emptied file starts with the line that
// rolled, nothing in front of it.
TEST_F(EngineLogFileTest, ARollInTheMiddleOfAWriteStartsTheFileWithTheLineThatRolled)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "first"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    // "before" brings the count past the limit, the line after it rolls; the
    // held writer leaves both to the one write of the flush.
    EngineLogSetWrittenBytes(kEngineLogRollBytes - 4);
    EngineLogHoldWriter(true);
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "before"), 0);
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "rolls"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogHoldWriter(false);
    const std::string text = readAll(path);
    EXPECT_EQ(messages(text), std::vector<std::string>{"rolls"});
    EXPECT_EQ(text.rfind('[', 0), 0u);
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

// A roll empties the file at the log's path, not one moved away from it.
TEST_F(EngineLogFileTest, ARollLeavesAFileMovedAwayAsItWas)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "moved with the file"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    const fs::path moved = dir / "moved.log";
    fs::rename(path, moved);
    EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "after the roll"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EXPECT_EQ(messages(readAll(moved.string())), std::vector<std::string>{"moved with the file"});
    EXPECT_EQ(messages(readAll(path)), std::vector<std::string>{"after the roll"});
}

// A roll leaves at the log's path an emptied file that is what the path
// was: the same kind (a symbolic link stays one, its target emptied), the
// same mode, both names of a file with two emptied; nothing else in the
// folder; and the lines after the roll alone in the file.
TEST_F(EngineLogFileTest, ARollEmptiesWhatTheLogsPathNamesAndKeepsItsKindAndMode)
{
    struct Case
    {
        const char *name;
        // Changes the log's file (at `path`) before the roll; the other
        // name that should show the file after it, or an empty text.
        std::function<std::string(const std::string &path)> before;
    };
    const std::string target = (dir / "target.log").string();
    const std::string second = (dir / "second.log").string();
    const Case cases[] = {
        {"plain", [](const std::string &) { return std::string(); }},
        {"its mode changed",
         [](const std::string &path) {
             EXPECT_EQ(::chmod(path.c_str(), 0640), 0);
             return std::string();
         }},
        {"a symbolic link",
         [&](const std::string &path) {
             fs::rename(path, target);
             fs::create_symlink(target, path);
             return target;
         }},
        {"with a second name",
         [&](const std::string &path) {
             fs::create_hard_link(path, second);
             return second;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
        const std::string path = EngineLogCurrentPath();
        ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "before the roll"), 0);
        ASSERT_EQ(EngineLogFlush(), 0);
        EXPECT_EQ(closeOnExecOfDescriptorsOf(path), std::vector<bool>{true});
        const std::string other = c.before(path);
        struct stat was
        {
        };
        ASSERT_EQ(::lstat(path.c_str(), &was), 0);
        EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
        ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "after the roll"), 0);
        ASSERT_EQ(EngineLogFlush(), 0);
        struct stat now
        {
        };
        ASSERT_EQ(::lstat(path.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode, was.st_mode);
        EXPECT_EQ(messages(readAll(path)), std::vector<std::string>{"after the roll"});
        EXPECT_EQ(closeOnExecOfDescriptorsOf(path), std::vector<bool>{true});
        if (!other.empty()) {
            EXPECT_EQ(messages(readAll(other)), std::vector<std::string>{"after the roll"});
        }
        EngineLogClose();
        std::vector<std::string> left;
        for (const auto &entry : fs::directory_iterator(dir))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected{fs::path(path).filename().string()};
        if (!other.empty())
            expected.push_back(fs::path(other).filename().string());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
        for (const std::string &name : left)
            fs::remove(dir / name);
    }
}

// The log reserves the file's blocks ahead of its end while it writes; a
// file it leaves, or writes on beside a forked child that may write it too,
// holds no block past its end (the disk's room is not kept for nothing).
TEST_F(EngineLogFileTest, AFileTheLogLeavesHoldsNoBlocksPastItsEnd)
{
    auto writeLines = [] {
        for (int i = 0; i < 2000; ++i)
            ZQ_INFO("line %d of the blocks' test", i);
        ASSERT_EQ(EngineLogFlush(), 0);
    };
    struct Case
    {
        const char *name;
        // Leaves the file the log wrote; the path of the file to look at.
        std::function<std::string(const std::string &path)> leave;
    };
    const fs::path moved = dir / "moved.log";
    const std::string otherPrefix = (dir / "other").string();
    const Case cases[] = {
        {"closed",
         [](const std::string &path) {
             EngineLogClose();
             return path;
         }},
        {"replaced by a new opening",
         [&](const std::string &path) {
             EXPECT_EQ(EngineLogFile(otherPrefix.c_str(), 4), 0);
             return path;
         }},
        {"moved away, then rolled",
         [&](const std::string &path) {
             fs::rename(path, moved);
             EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
             ZQ_INFO("after the roll");
             EXPECT_EQ(EngineLogFlush(), 0);
             return moved.string();
         }},
        // Last: a forked process no longer reserves, in this file or the
        // next.
        {"forked, and written on through a roll",
         [&](const std::string &path) {
             const pid_t child = ::fork();
             if (child == 0)
                 ::_exit(0);
             EXPECT_GT(child, 0);
             int status = 0;
             EXPECT_EQ(::waitpid(child, &status, 0), child);
             writeLines();
             const auto [size, blocks] = allocated(path);
             EXPECT_LE(blocks, ownBlocks(size)) << "before the roll, " << size;
             EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
             writeLines();
             return path;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
        const std::string path = EngineLogCurrentPath();
        writeLines();
        const std::string left = c.leave(path);
        const auto [size, blocks] = allocated(left);
        EXPECT_GT(size, 0);
        EXPECT_LE(blocks, ownBlocks(size)) << size;
        EngineLogClose();
        fs::remove(left);
        fs::remove(moved);
    }
}

// On a disk with less room than the log reserves, the reservation fails
// with part of it made (ext4 keeps what it could reserve): the file the log
// leaves gives that part back too. Needs a small ext4 file system of its
// own, mounted in a mount namespace of the test's child; skipped where it
// cannot be made.
TEST_F(EngineLogFileTest, AReservationTheFullDiskCutsShortIsGivenBackToo)
{
    if (::geteuid() != 0 || !fs::exists("/dev/loop-control") ||
        std::system("command -v mkfs.ext4 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no root, loop devices or mkfs.ext4 here";
    const fs::path diskDir = folderSharedWithChild("ENGINE_LOG_DISK_DIR", "disk");
    fs::create_directories(diskDir);
    const fs::path result = diskDir / "result";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto finish = [&](const std::string &text) {
                std::ofstream(result) << text;
                std::_Exit(0);
            };
            const fs::path image = diskDir / "image";
            const fs::path mounted = diskDir / "mounted";
            fs::create_directories(mounted);
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                finish("skip: no mount namespace");
            const std::string make = "truncate -s 32M '" + image.string() +
                                     "' && mkfs.ext4 -q -F '" + image.string() +
                                     "' >/dev/null 2>&1 && mount -o loop '" + image.string() +
                                     "' '" + mounted.string() + "' >/dev/null 2>&1";
            if (std::system(make.c_str()) != 0)
                finish("skip: no ext4 file system mounted");
            // All but 1 MiB of the disk's room taken.
            struct statvfs vfs
            {
            };
            if (::statvfs(mounted.c_str(), &vfs) != 0)
                finish("statvfs failed");
            const int64_t room = static_cast<int64_t>(vfs.f_bfree) * vfs.f_frsize;
            const int filler = ::open((mounted / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
            if (filler < 0 || ::fallocate(filler, 0, 0, room - 1024 * 1024) != 0)
                finish("no filler");
            ::close(filler);
            if (EngineLogFile((mounted / "zqengine_log").c_str(), 4) != 0)
                finish("no log");
            const std::string path = EngineLogCurrentPath();
            for (int i = 0; i < 100; ++i)
                ZQ_INFO("line %d on a full disk", i);
            if (EngineLogFlush() != 0)
                finish("lines lost");
            EngineLogClose();
            const auto taken = allocated(path); // its size and its blocks

            finish(taken.second <= ownBlocks(taken.first)
                       ? "given back"
                       : "kept " + std::to_string(taken.second) + " bytes of blocks for " +
                             std::to_string(taken.first));
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("ENGINE_LOG_DISK_DIR");
    const std::string text = readAll(result.string());
    if (text.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << text;
    EXPECT_EQ(text, "given back");
}

// A process that has used up its descriptors still rolls its log: the file
// at the path is opened again once the old descriptor is let go.
TEST_F(EngineLogFileTest, ARollWithEveryDescriptorTakenKeepsTheLog)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "before the roll"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
    // A low limit, so that taking every descriptor takes few.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const int null = ::open("/dev/null", O_RDONLY);
    std::vector<int> taken;
    int full = 0;
    if (null >= 0) {
        for (int fd; (fd = ::dup(null)) >= 0;)
            taken.push_back(fd);
        full = errno;
    }
    const int rolled = EngineLogWrite(nullptr, "%s\n", "after the roll");
    for (int fd : taken)
        ::close(fd);
    if (null >= 0)
        ::close(null);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_GE(null, 0);
    ASSERT_EQ(full, EMFILE);
    EXPECT_EQ(rolled, 0);
    EXPECT_EQ(messages(readAll(path)), std::vector<std::string>{"after the roll"});
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "later"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EXPECT_EQ(messages(readAll(path)), (std::vector<std::string>{"after the roll", "later"}));
}

TEST_F(EngineLogFileTest, CutsLongMessagesTo4095Characters)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string longText(6000, 'x');
    EXPECT_EQ(EngineLogWrite(nullptr, "%s", longText.c_str()), 0);
    const std::string text = readAll(EngineLogCurrentPath());
    const size_t start = text.find("]   ") + 4;
    EXPECT_EQ(text.size() - start, 4095u);
}

TEST_F(EngineLogFileTest, ClosedLogDropsLinesAndMissingFolderFails)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    EngineLogClose();
    EXPECT_EQ(EngineLogWrite(nullptr, "%s", "dropped"), -1);
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s", "dropped"), -1);
    EXPECT_EQ(EngineLogFlush(), -1);
    EXPECT_EQ(readAll(path).find("dropped"), std::string::npos);
    EXPECT_EQ(EngineLogFile((dir / "missing" / "zqengine_log").string().c_str(), 4), -1);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s", "still dropped"), -1);
}

// A reopen after the close (a roll asked for late) neither empties the closed
// log's file nor opens it again.
TEST_F(EngineLogFileTest, AReopenAfterTheCloseLeavesTheClosedFileAsItWas)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWrite(nullptr, "%s\n", "the last line"), 0);
    EngineLogClose();
    EXPECT_EQ(EngineLogReopen(), -1);
    EXPECT_NE(readAll(path).find("the last line"), std::string::npos);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "after the reopen"), -1);
    EXPECT_EQ(readAll(path).find("after the reopen"), std::string::npos);
}

// A reopen that cannot open the file says so, and closes the log; a later
// reopen of that closed log neither answers 0 nor empties the file found at
// its name.
TEST_F(EngineLogFileTest, AFailedReopenFailsAndClosesTheLogForLaterReopens)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWrite(nullptr, "%s\n", "before the folder went"), 0);
    fs::remove_all(dir);
    EXPECT_EQ(EngineLogReopen(), -1);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "refused"), -1);

    fs::create_directories(dir);
    {
        std::ofstream out(path, std::ios::binary);
        out << "kept\n";
    }
    EXPECT_EQ(EngineLogReopen(), -1);
    EXPECT_EQ(readAll(path), "kept\n");
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "still refused"), -1);
    EXPECT_EQ(readAll(path), "kept\n");
}

// A file that refuses its writes (a full disk) loses lines: a warning's call
// and a flush say so, rather than that the lines are in the file, and the
// log goes on for when there is room again.
TEST_F(EngineLogFileTest, AFileThatRefusesItsWritesReportsTheLostLines)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWrite(nullptr, "%s\n", "before the disk filled"), 0);
    // The file's name now leads to a device that answers every write as a
    // full disk does.
    fs::remove(path);
    fs::create_symlink("/dev/full", path);
    ASSERT_EQ(EngineLogReopen(), 0);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "a warning on a full disk"), -1);
    EngineLogHoldWriter(true);
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "taken, then lost"), 0);
    EXPECT_EQ(EngineLogFlush(), -1);
    EngineLogHoldWriter(false);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "still lost"), -1);

    fs::remove(path);
    ASSERT_EQ(EngineLogReopen(), 0);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "with room again"), 0);
    EXPECT_EQ(EngineLogFlush(), 0);
    EXPECT_EQ(messages(readAll(path)), std::vector<std::string>{"with room again"});
}

TEST_F(EngineLogFileTest, BufferedInformationLinesAreAllWrittenInOrder)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    for (int i = 0; i < 2000; ++i)
        ZQ_INFO("line %d", i);
    ZQ_WARN("then a warning");
    ZQ_INFO("last");
    EngineLogClose(); // writes out what waits
    const std::string text = readAll(EngineLogCurrentPath());
    size_t at = 0;
    for (int i = 0; i < 2000; ++i) {
        const size_t next = text.find("*INFO: line " + std::to_string(i) + "\n", at);
        ASSERT_NE(next, std::string::npos) << i;
        at = next;
    }
    EXPECT_LT(at, text.find("MSG: then a warning"));
    EXPECT_NE(text.find("*INFO: last\n"), std::string::npos);
}

TEST(EngineLogTimeText, HasTheFixedLayout)
{
    EXPECT_TRUE(std::regex_match(EngineLogTimeText(),
                                 std::regex(R"(\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3})")));
}

// Whatever part of the engine logs an address with a login in it, the file
// gets the address without the login.
TEST_F(EngineLogFileTest, AddressesAreWrittenWithoutTheirLogin)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    ZQ_INFO("open %s now", "rtsp://admin:Cam-Pwd-31@10.0.0.9:554/live");
    ZQ_INFO("raw slash %s", "rtsp://admin:Cam/Pwd-32@10.0.0.9/live");
    ZQ_INFO("mail a@b.example, no address");
    // In a statement's own text, without arguments.
    ZQ_INFO("fixed rtsp://guest:Fixed-Pwd-34@10.0.0.8/live");
    ZQ_ERROR("failed %s", "https://bob:Web-Pwd-33@h.example/x");
    const std::string text = readAll(EngineLogCurrentPath());
    for (const char *secret :
         {"Cam-Pwd-31", "Cam/Pwd-32", "Web-Pwd-33", "Fixed-Pwd-34", "admin", "bob", "guest"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_NE(text.find("*INFO: open rtsp://***@10.0.0.9:554/live now\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("MSG: failed https://***@h.example/x\n"), std::string::npos) << text;
    EXPECT_NE(text.find("*INFO: fixed rtsp://***@10.0.0.8/live\n"), std::string::npos) << text;
    EXPECT_NE(text.find("mail a@b.example, no address"), std::string::npos) << text;
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

// The message part of each line is what printf makes of the format, also for
// the forms the log formats itself, and is cut to 4,095 characters.
TEST_F(EngineLogFileTest, MessagesAreFormattedAsPrintfDoes)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string longText(5000, 'y');
    const char *none = nullptr;
    std::vector<std::string> expected;
    char want[4096];
#define ENGINE_LOG_CASE(...)                                                                       \
    do {                                                                                           \
        EXPECT_EQ(EngineLogWriteInfo(nullptr, __VA_ARGS__), 0);                                    \
        std::snprintf(want, sizeof want, __VA_ARGS__);                                             \
        expected.push_back(want);                                                                  \
    } while (0)
    ENGINE_LOG_CASE("plain text, no conversion");
    ENGINE_LOG_CASE("%s Start", "ZQJobSessionOnIndNewTerJoinConf::Execute");
    ENGINE_LOG_CASE("%s:%d term exsit. %i", "TermCache::TermCacheAddTermHander", 51, -7);
    ENGINE_LOG_CASE("%d %d %u %x %c%c %%", INT_MIN, INT_MAX, UINT_MAX, 0xbeefu, 'o', 'k');
    ENGINE_LOG_CASE("%ld %lu %lx %lld %llu", LONG_MIN, ULONG_MAX, 0xabcdefUL, LLONG_MIN,
                    ULLONG_MAX);
    ENGINE_LOG_CASE("%zu %zd %zx", static_cast<size_t>(123456789), static_cast<ssize_t>(-42),
                    static_cast<size_t>(255));
    ENGINE_LOG_CASE("%5d|%-4s|%05x|%.2f|%+d|%3c|%.3s", 42, "ab", 0x1f, 3.14159, 7, 'z', "abcdef");
    ENGINE_LOG_CASE("%hd %hhu %lc %%%s", static_cast<short>(-3), static_cast<unsigned char>(200),
                    L'w', "end");
    ENGINE_LOG_CASE("null text: %s.", none);
    ENGINE_LOG_CASE("%d then %s", 1, longText.c_str());
    ENGINE_LOG_CASE("%s", longText.c_str());
    // Pieces of the lengths at which the short copies change their moves.
    ENGINE_LOG_CASE("%s|%s|%s|%s|%s|%s", "1234567", "12345678", "1234567890123456",
                    "12345678901234567", "12345678901234567890123456789012",
                    "123456789012345678901234567890123");
    // A piece of 8 to 32 bytes cut by the 4,095-character limit.
    const std::string nearLimit(4080, 'n');
    ENGINE_LOG_CASE("%s and twenty more bytes", nearLimit.c_str());
    ENGINE_LOG_CASE("%s%s", nearLimit.c_str(), "0123456789abcdefghij");
#undef ENGINE_LOG_CASE
    ASSERT_EQ(EngineLogFlush(), 0);
    std::vector<std::string> got = messages(readAll(EngineLogCurrentPath()));
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i], expected[i].substr(0, 4095)) << i;
        EXPECT_LE(got[i].size(), 4095u) << i;
    }
}

// A log statement's line in the file is what printf makes of its text: one
// without arguments and without '%' is given to the file as it stands, one
// with a '%' is formatted like any other.
TEST_F(EngineLogFileTest, StatementsWriteWhatTheirFormatMakes)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    std::string expected;
    char want[4096];
#define STATEMENT_CASE(format, ...)                                                                \
    do {                                                                                           \
        ZQ_INFO(format, ##__VA_ARGS__);                                                            \
        std::snprintf(want, sizeof want, "*INFO: " format "\n", ##__VA_ARGS__);                    \
        expected += want;                                                                          \
    } while (0)
    STATEMENT_CASE(
        "ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute Start");
    STATEMENT_CASE("");
    STATEMENT_CASE("x");
    STATEMENT_CASE("100%% sure");
    STATEMENT_CASE("%%");
    STATEMENT_CASE("%s:%d term exsit.", "TermCache::TermCacheAddTermHander", 51);
    STATEMENT_CASE("a text of some 120 characters, longer than the short copies, written out "
                   "whole, to its last character: z");
#undef STATEMENT_CASE
    ASSERT_EQ(EngineLogFlush(), 0);
    // The file without its time stamps, line ends and all.
    static const std::regex stamp(R"(\[\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\]   )");
    EXPECT_EQ(std::regex_replace(readAll(EngineLogCurrentPath()), stamp, ""), expected);
}

namespace {

// A text of `length` characters that differs from its neighbours in every
// place, so that a byte copied from the wrong offset shows.
std::string textOfLength(size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += static_cast<char>('!' + (i * 7 + length) % 90);
    return text;
}

} // namespace

// The short copies every line goes through: each length up to well past the
// longest copied without a call, from and to every alignment within 16
// bytes, gives the source's bytes and leaves the bytes around it alone.
TEST(EngineLogCopy, EveryLengthIsCopiedWholeAndNothingAroundIt)
{
    constexpr size_t kGuard = 80;
    for (size_t length = 0; length <= 300; ++length) {
        const std::string source = textOfLength(length + 16);
        for (size_t from = 0; from < 16; from += 5) {
            for (size_t to = 0; to < 16; to += 3) {
                // The guard is a byte no text holds.
                std::vector<char> out(kGuard + to + length + kGuard, '\x01');
                VimoroRtc::zqlog::copyBytes(out.data() + kGuard + to, source.data() + from, length);
                const std::string got(out.begin() + kGuard + to,
                                      out.begin() + kGuard + to + length);
                ASSERT_EQ(got, source.substr(from, length))
                    << "length " << length << " from " << from << " to " << to;
                ASSERT_EQ(std::count(out.begin(), out.end(), '\x01'),
                          static_cast<std::ptrdiff_t>(2 * kGuard + to))
                    << "length " << length << " from " << from << " to " << to;
            }
        }
    }
}

// Lines of every length up to past the longest short copy reach the file
// whole, given as a lasting text (only its address queued) and formatted
// into the queue, in the order handed.
TEST_F(EngineLogFileTest, LinesOfEveryLengthAreWrittenWhole)
{
    // A lasting text stays for the life of the process.
    static const auto *texts = [] {
        auto *made = new std::vector<std::string>;
        for (size_t length = 0; length <= 300; ++length)
            made->push_back(textOfLength(length) + "\n");
        return made;
    }();
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    std::string expected;
    for (const std::string &text : *texts) {
        ASSERT_EQ(EngineLogWriteInfoText(text.c_str(), text.size(), false), 0);
        ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s", text.c_str()), 0);
        expected += text + text;
    }
    ASSERT_EQ(EngineLogFlush(), 0);
    static const std::regex stamp(R"(\[\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\]   )");
    EXPECT_EQ(std::regex_replace(readAll(EngineLogCurrentPath()), stamp, ""), expected);
}

// Many statements' own texts written out in one drain (the writer held):
// those that may hold a login have it masked wherever they fall among the
// others, the batch is written out as it fills, and every line is there in
// its order.
TEST_F(EngineLogFileTest, ManyLastingLinesOfOneDrainAreWrittenInOrderWithTheirLoginsMasked)
{
    struct Text
    {
        std::string text;
        bool mayHoldLogin;
    };
    // Some 3.5 MB of lines, more than one batch holds.
    static const auto *texts = [] {
        auto *made = new std::vector<Text>;
        for (int i = 0; i < 30000; ++i) {
            if (i % 97 == 5)
                made->push_back({"*INFO: fixed rtsp://guest:Held-Pwd-35@10.0.0.7/live " +
                                     std::to_string(i) + "\n",
                                 true});
            else
                made->push_back({"*INFO: a statement's own text, line " + std::to_string(i) +
                                     std::string(static_cast<size_t>(i % 80), '.') + "\n",
                                 false});
        }
        return made;
    }();
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    std::vector<std::string> expected;
    for (const Text &t : *texts) {
        ASSERT_EQ(EngineLogWriteInfoText(t.text.c_str(), t.text.size(), t.mayHoldLogin), 0);
        std::string shown = t.text.substr(0, t.text.size() - 1);
        const size_t login = shown.find("guest:Held-Pwd-35@");
        if (login != std::string::npos)
            shown.replace(login, std::strlen("guest:Held-Pwd-35@"), "***@");
        expected.push_back(shown);
    }
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogHoldWriter(false);
    const std::string text = readAll(EngineLogCurrentPath());
    EXPECT_EQ(text.find("Held-Pwd-35"), std::string::npos);
    EXPECT_EQ(messages(text), expected);
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

// Statements' own texts written out in one drain across the roll limit: the
// file is emptied before the first line that starts past the limit, which
// begins the file again with the lines after it.
TEST_F(EngineLogFileTest, LastingLinesOfOneDrainRollAtTheFirstLineStartedPastTheLimit)
{
    static const auto *texts = [] {
        auto *made = new std::vector<std::string>;
        for (int i = 0; i < 200; ++i)
            made->push_back("*INFO: toward the roll, line " + std::to_string(i) +
                            std::string(static_cast<size_t>(i % 40), '-') + "\n");
        return made;
    }();
    constexpr int kStampLength = 28; // "[2024-01-24-18.29.41-619]   "
    constexpr int kBefore = 3000;    // bytes the count stands below the limit
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "first"), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogSetWrittenBytes(kEngineLogRollBytes - kBefore);
    EngineLogHoldWriter(true);
    for (const std::string &t : *texts)
        ASSERT_EQ(EngineLogWriteInfoText(t.c_str(), t.size(), false), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogHoldWriter(false);
    int64_t written = kEngineLogRollBytes - kBefore;
    size_t rolling = 0;
    while (rolling < texts->size() && written <= kEngineLogRollBytes)
        written += kStampLength + static_cast<int64_t>((*texts)[rolling++].size());
    ASSERT_LT(rolling, texts->size());
    std::vector<std::string> expected;
    for (size_t i = rolling; i < texts->size(); ++i)
        expected.push_back((*texts)[i].substr(0, (*texts)[i].size() - 1));
    const std::string text = readAll(path);
    EXPECT_EQ(messages(text), expected);
    EXPECT_EQ(text.rfind('[', 0), 0u);
    EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(text.size()));
}

namespace {

// A queued line's record as the queue's ring holds it: the stamp, the
// message's length, whether it may hold a login, and whether only the
// text's address follows (else the message, its zero, padding to 8 bytes).
struct QueuedRecord
{
    uint64_t stamp;
    uint32_t length;
    uint16_t mayHoldLogin;
    uint16_t byAddress;
};
static_assert(sizeof(QueuedRecord) == 16, "the ring's record header");
constexpr size_t kLongestRecord = 4112; // a 4,095-character message's

// Formatted lines whose records take `bytes` of the queue (a multiple of 8,
// at least 24), their messages appended to `expected`.
void queueFilling(size_t bytes, int tag, std::vector<std::string> *expected)
{
    for (int n = 0; bytes > 0; ++n) {
        const size_t size = bytes > kLongestRecord && bytes < kLongestRecord + 24
                                ? bytes - 24
                                : std::min(bytes, kLongestRecord);
        // A message of size - 17 bytes: with its zero, padded to 8, `size`.
        std::string text = "fill " + std::to_string(tag) + "." + std::to_string(n) + " ";
        text.resize(size - 17 - 1, '.');
        text += '\n';
        EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s", text.c_str()), 0);
        if (expected)
            expected->push_back(text.substr(0, text.size() - 1));
        bytes -= size;
    }
}

#define ZQ_C8 "%c%c%c%c%c%c%c%c"
// A formatted line of the 32 bytes given (zeros too) and a line end.
template <size_t... I> int writeBytesLine(const unsigned char *bytes, std::index_sequence<I...>)
{
    return EngineLogWriteInfo(nullptr, ZQ_C8 ZQ_C8 ZQ_C8 ZQ_C8 "\n", int(bytes[I])...);
}
#undef ZQ_C8

} // namespace

// The lines of a drain that reaches the queue ring's end go on with the line
// at the ring's front, whatever the ring's memory past its end holds: there
// a line that crossed the end earlier left bytes that read as a record of a
// statement's own text, stamped as the line reaching the end.
TEST_F(EngineLogFileTest, TheLineAfterTheRingsEndIsTheOneAtItsFront)
{
    static const char kForged[] = "*INFO: bytes past the ring's end\n";
    static const char kBefore[] = "*INFO: stamped before";
    static const char kAtEnd[] = "*INFO: the line that reaches the ring's end\n";
    static const char kAtFront[] = "*INFO: the line at the ring's front\n";
    const size_t queue = static_cast<size_t>(EngineLogQueueCapacity());
    const uint64_t stamp = EngineLogTakeStamp();
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    EngineLogHoldWriter(true);
    // A formatted line whose record starts 24 bytes before the end: its
    // message, from 8 bytes before the end, holds past it a record of
    // kForged's address.
    queueFilling(queue - 24, 1, nullptr);
    const QueuedRecord forged{stamp, sizeof kForged - 1, 0, 1};
    const char *const forgedText = kForged;
    unsigned char bytes[32];
    std::memset(bytes, 'p', 8);
    std::memcpy(bytes + 8, &forged, sizeof forged);
    std::memcpy(bytes + 24, &forgedText, sizeof forgedText);
    ASSERT_EQ(writeBytesLine(bytes, std::make_index_sequence<32>()), 0);
    ASSERT_EQ(EngineLogFlush(), 0);

    // The file from here on is a pipe, so that a drain can be held in its
    // write while lines are handed behind the ones it took.
    fs::rename(path, path + ".before");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int fifo = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    ASSERT_EQ(EngineLogReopen(), 0);
    ASSERT_EQ(::fcntl(fifo, F_SETFL, 0), 0);
    std::string piped;
    std::atomic<bool> begun{false}, goOn{false};
    std::thread reader([&] {
        char buffer[65536];
        for (ssize_t n; (n = ::read(fifo, buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            piped.append(buffer, static_cast<size_t>(n));
            if (!begun.exchange(true))
                waitFor([&] { return goOn.load(); });
        }
    });
    std::vector<std::string> expected;
    queueFilling(queue - 72, 2, &expected);
    std::thread drain([] { EngineLogFlush(); });
    // The drain writes what it took and waits for the pipe; three lines go
    // in behind, up to the ring's end: two that stamp the drain's text with
    // `stamp` (the first may make its second's text), then a statement's
    // own text of that stamp, whose record ends where the ring does.
    const bool drainWriting = waitFor([&] { return begun.load(); });
    EXPECT_EQ(EngineLogWriteInfoTextAt(stamp, kBefore, sizeof kBefore - 1), 0);
    EXPECT_EQ(EngineLogWriteInfoTextAt(stamp, kBefore, sizeof kBefore - 1), 0);
    EXPECT_EQ(EngineLogWriteInfoTextAt(stamp, kAtEnd, sizeof kAtEnd - 1, false), 0);
    goOn = true;
    drain.join();
    // At the ring's front, behind the three still queued.
    EXPECT_EQ(EngineLogWriteInfoText(kAtFront, sizeof kAtFront - 1, false), 0);
    const int flushed = EngineLogFlush();
    EngineLogHoldWriter(false);
    EngineLogClose();
    reader.join();
    ::close(fifo);
    EXPECT_TRUE(drainWriting);
    EXPECT_EQ(flushed, 0);
    expected.push_back(kBefore);
    expected.push_back(kBefore);
    expected.push_back(std::string(kAtEnd, sizeof kAtEnd - 2));
    expected.push_back(std::string(kAtFront, sizeof kAtFront - 2));
    const std::vector<std::string> got = messages(piped);
    // The last lines on their own, readable: the fillings are long.
    auto last = [](const std::vector<std::string> &lines) {
        return std::vector<std::string>(lines.end() - std::min<std::ptrdiff_t>(4, lines.size()),
                                        lines.end());
    };
    EXPECT_EQ(last(got), last(expected));
    EXPECT_TRUE(got == expected);
}

// A long random stream of lines of every kind (formatted, statements' own
// texts known to hold no login or not, texts handed with a stamp taken a
// little earlier, now and then a warning or a flush), of lengths around
// every edge the writer tells apart, written by the writer thread while
// they are handed, so that drains end anywhere and batches fill anywhere;
// the count of written bytes is brought near the roll limit now and then.
// Into a file, and into a pipe read only while the queue is at least half
// full, so that the writer's drains take half a ring or more and the queue
// runs round its ring many times (a roll opens the pipe again, which keeps
// what it holds). The file or pipe holds each line handed (into a file:
// since the last roll), in order, whole, its login masked, and the count is
// the bytes written since the last roll.
TEST_F(EngineLogFileTest, ARandomStreamOfEveryKindOfLineIsWrittenWholeAndInOrder)
{
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    static const std::string kLogin = "rtsp://guest:Held-Pwd-35@10.0.0.7/live ";
    static const std::string kMasked = "rtsp://***@10.0.0.7/live ";
    constexpr int kStampLength = 28; // "[2024-01-24-18.29.41-619]   "
    constexpr size_t kFileLines = 150000;
    constexpr size_t kPipeLines = 600000;
    enum Kind { Formatted, KnownNoLogin, MayHoldLogin, StampedEarlier, Warning };
    std::discrete_distribution<int> kind({40, 40, 10, 9, 0.05});
    // Into the pipe no warnings, flushes or counts set in the stream: each
    // would empty the queue, which then starts again at the ring's front.
    // Mostly short statements' own texts, whose records (of the text's
    // address) the writer's runs take, so that runs often reach the ring's
    // end; a formatted line now and then, long a tenth of the time.
    std::discrete_distribution<int> pipedKind({10, 85, 3, 2});
    std::bernoulli_distribution longFormatted(0.1);
    std::uniform_int_distribution<size_t> short_(0, 40);
    std::discrete_distribution<int> lengthKind({3, 3, 1, 0.3, 20});
    std::uniform_int_distribution<size_t> any(0, 300);
    std::uniform_int_distribution<size_t> small(0, 10);
    std::uniform_int_distribution<size_t> aroundRun(120, 136);
    std::uniform_int_distribution<size_t> longest(4085, 4105);
    std::uniform_int_distribution<size_t> belowLimit(0, 20000);
    std::uniform_int_distribution<size_t> chunk(1, 65536);
    std::string letters(8192, ' ');
    std::uniform_int_distribution<int> letter('a', 'z');
    for (char &c : letters)
        c = static_cast<char>(letter(random));
    std::uniform_int_distribution<size_t> from(0, letters.size() - kEngineLogBufferSize - 16);
    std::bernoulli_distribution withLogin(0.3), flush(0.0005), nearLimit(1.0 / 40000);
    auto length = [&]() -> size_t {
        switch (lengthKind(random)) {
        case 0:
            return small(random);
        case 1:
            return aroundRun(random);
        case 2:
            return 8 * (1 + small(random)); // a record's padding edges
        case 3:
            return longest(random);
        default:
            return any(random);
        }
    };
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "into a pipe" : "into a file");
        ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
        const std::string path = EngineLogCurrentPath();
        int fifo = -1;
        std::string fromPipe;
        std::atomic<bool> handing{true}, callerWaits{false};
        std::thread reader;
        if (piped) {
            fs::rename(path, path + ".before");
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            fifo = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(fifo, 0);
            ASSERT_EQ(EngineLogReopen(), 0);
            ASSERT_EQ(::fcntl(fifo, F_SETFL, 0), 0);
            std::vector<size_t> chunks;
            for (int i = 0; i < 1000; ++i)
                chunks.push_back(chunk(random));
            reader = std::thread([&, chunks] {
                std::vector<char> buffer(65536);
                for (size_t i = 0;; ++i) {
                    const ssize_t n = ::read(fifo, buffer.data(), chunks[i % chunks.size()]);
                    if (n == 0 || (n < 0 && errno != EINTR))
                        break;
                    if (n > 0)
                        fromPipe.append(buffer.data(), static_cast<size_t>(n));
                    waitFor([&] {
                        return !handing || callerWaits ||
                               EngineLogQueuedBytes() >= EngineLogQueueCapacity() / 2;
                    });
                }
            });
        }
        // Only their addresses are queued for the lasting kinds: kept in
        // place until the stream is written.
        const size_t lines = piped ? kPipeLines : kFileLines;
        std::vector<std::string> texts;
        texts.reserve(lines);
        std::vector<uint64_t> stamps;
        std::vector<std::string> expected;
        int64_t written = 0;
        for (size_t n = 0; n < lines; ++n) {
            const int k = piped ? pipedKind(random) : kind(random);
            const bool login = k != KnownNoLogin && withLogin(random);
            std::string text = (login ? kLogin : std::string()) + "line " + std::to_string(n) + " ";
            size_t wanted = length();
            if (piped && k == Formatted && longFormatted(random))
                wanted = longest(random);
            else if (piped && k == KnownNoLogin)
                wanted = short_(random);
            if (wanted > text.size())
                text.append(letters, from(random), wanted - text.size());
            if (n % 7 == 0)
                text += '\n';
            texts.push_back(text);
            const std::string &t = texts.back();
            int r = 0;
            switch (k) {
            case Formatted:
                r = EngineLogWriteInfo(nullptr, "%s", t.c_str());
                break;
            case KnownNoLogin:
            case MayHoldLogin:
                r = EngineLogWriteInfoText(t.c_str(), t.size(), k == MayHoldLogin);
                break;
            case StampedEarlier:
                stamps.push_back(EngineLogTakeStamp());
                r = EngineLogWriteInfoTextAt(
                    stamps[stamps.size() - 1 - std::min<size_t>(stamps.size() - 1, small(random))],
                    t.c_str(), t.size(), login || withLogin(random));
                break;
            default:
                callerWaits = true;
                r = EngineLogWrite(nullptr, "%s", t.c_str());
                callerWaits = false;
                break;
            }
            if (r != 0) {
                ADD_FAILURE() << "line " << n << " refused";
                break;
            }
            std::string shown = t.substr(0, kEngineLogBufferSize - 1);
            if (login)
                shown.replace(0, kLogin.size(), kMasked);
            if (written > kEngineLogRollBytes) {
                if (!piped)
                    expected.clear();
                written = 0;
            }
            written += kStampLength + static_cast<int64_t>(shown.size());
            if (!shown.empty() && shown.back() == '\n')
                shown.pop_back();
            expected.push_back(shown);
            // The reader reads on while this thread waits for the writer.
            if (!piped && flush(random)) {
                callerWaits = true;
                if (EngineLogFlush() != 0)
                    ADD_FAILURE() << "flush after line " << n;
                callerWaits = false;
            }
            // Near the roll limit at least once, with lines enough after it
            // to pass the limit.
            if (piped ? n == 1000 : (n == lines / 2 || nearLimit(random)) && n + 5000 < lines) {
                written = kEngineLogRollBytes - static_cast<int64_t>(belowLimit(random));
                callerWaits = true;
                EngineLogSetWrittenBytes(static_cast<int>(written));
                callerWaits = false;
            }
        }
        handing = false;
        EXPECT_EQ(EngineLogFlush(), 0);
        // Every record's bytes left the queue with it.
        EXPECT_EQ(EngineLogQueuedBytes(), 0);
        EXPECT_EQ(EngineLogWrittenBytes(), static_cast<int>(written));
        EngineLogClose();
        if (piped) {
            reader.join();
            ::close(fifo);
        }
        std::vector<std::string>().swap(texts);
        const std::string text = piped ? std::move(fromPipe) : readAll(path);
        const std::vector<std::string> got = messages(text);
        size_t same = 0;
        while (same < got.size() && same < expected.size() && got[same] == expected[same])
            ++same;
        EXPECT_EQ(got.size(), expected.size());
        if (same < std::max(got.size(), expected.size())) {
            ADD_FAILURE() << "from line " << same << " on it holds: "
                          << (same < got.size() ? got[same].substr(0, 200) : "(none)")
                          << "\nwhere it should hold: "
                          << (same < expected.size() ? expected[same].substr(0, 200) : "(none)");
        }
        EXPECT_EQ(text.find("Held-Pwd-35"), std::string::npos);
    }
}

// Information lines reach the file by themselves, without a flush, a warning
// or the close.
TEST_F(EngineLogFileTest, InformationLinesReachTheFileWithoutAFlush)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ZQ_INFO("on its own %d", 1);
    EXPECT_TRUE(
        waitFor([&] { return readAll(path).find("*INFO: on its own 1\n") != std::string::npos; }));
    // Later lines find the writer asleep with the queue empty, and wake it:
    // a formatted line, and a statement's own text.
    ZQ_INFO("on its own %d", 2);
    EXPECT_TRUE(
        waitFor([&] { return readAll(path).find("*INFO: on its own 2\n") != std::string::npos; }));
    ZQ_INFO("on its own, a statement's text");
    EXPECT_TRUE(waitFor([&] {
        return readAll(path).find("*INFO: on its own, a statement's text\n") != std::string::npos;
    }));
}

namespace {

// The stamps of a file's lines, in local time, as milliseconds since the epoch.
std::vector<int64_t> stampsMs(const std::string &text)
{
    static const std::regex stamp(R"(\[(\d{4})-(\d\d)-(\d\d)-(\d\d)\.(\d\d)\.(\d\d)-(\d{3})\]   )");
    std::vector<int64_t> out;
    for (std::sregex_iterator it(text.begin(), text.end(), stamp), end; it != end; ++it) {
        std::tm tm{};
        tm.tm_year = std::stoi((*it)[1]) - 1900;
        tm.tm_mon = std::stoi((*it)[2]) - 1;
        tm.tm_mday = std::stoi((*it)[3]);
        tm.tm_hour = std::stoi((*it)[4]);
        tm.tm_min = std::stoi((*it)[5]);
        tm.tm_sec = std::stoi((*it)[6]);
        tm.tm_isdst = -1;
        out.push_back(int64_t(std::mktime(&tm)) * 1000 + std::stoi((*it)[7]));
    }
    return out;
}

int64_t wallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

// A line is stamped with the time of its call, not of its write: one left
// queued while the clock moves on keeps its own time, and the next line
// shows the later one.
TEST_F(EngineLogFileTest, ALineKeepsTheTimeOfItsCallWhileItWaitsInTheQueue)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    const int64_t before = wallMs();
    ZQ_INFO("first");
    const int64_t after = wallMs();
    // The clock, not the test, is waited for: the line stays queued meanwhile.
    ASSERT_TRUE(waitFor([&] { return wallMs() >= after + 300; }));
    const int64_t laterBefore = wallMs();
    ZQ_INFO("second");
    const int64_t laterAfter = wallMs();
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogHoldWriter(false);
    const std::string text = readAll(EngineLogCurrentPath());
    const std::vector<int64_t> stamps = stampsMs(text);
    ASSERT_EQ(stamps.size(), 2u) << text;
    // A millisecond either way: the stamp's conversion rounds.
    EXPECT_GE(stamps[0], before - 1) << text;
    EXPECT_LE(stamps[0], after + 1) << text;
    EXPECT_GE(stamps[1], laterBefore - 1) << text;
    EXPECT_LE(stamps[1], laterAfter + 1) << text;
}

// Lines written out together show the time of their own call, to the
// millisecond: the writer works a millisecond's and a second's text out once
// and keeps it for the lines after, which must not take it when their call
// came a few milliseconds later, in the next second, or in the same
// millisecond of the next second.
TEST_F(EngineLogFileTest, LinesWrittenTogetherShowTheTimeOfTheirCall)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    // How long the clock is waited for after each pair of lines (the lines
    // stay queued meanwhile): past a 1 ms margin of the last call, into the
    // next second, or a second on from the last call (spun for, so that the
    // next pair mostly falls in that call's millisecond of the next second;
    // three times, so that one does).
    enum class Wait { FewMs, NextSecond, SameMsNextSecond };
    const Wait waits[] = {Wait::FewMs,
                          Wait::FewMs,
                          Wait::NextSecond,
                          Wait::FewMs,
                          Wait::SameMsNextSecond,
                          Wait::SameMsNextSecond,
                          Wait::SameMsNextSecond,
                          Wait::FewMs};
    std::vector<std::pair<int64_t, int64_t>> calls;
    for (const Wait wait : waits) {
        const int64_t before = wallMs();
        ZQ_INFO("one");
        ZQ_INFO("two");
        const int64_t after = wallMs();
        calls.emplace_back(before, after);
        if (wait == Wait::SameMsNextSecond) {
            while (wallMs() < after + 1000)
                std::this_thread::yield();
            continue;
        }
        ASSERT_TRUE(waitFor([&] {
            return wait == Wait::FewMs ? wallMs() > after + 3 : wallMs() / 1000 > after / 1000;
        }));
    }
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogHoldWriter(false);
    const std::string text = readAll(EngineLogCurrentPath());
    const std::vector<int64_t> stamps = stampsMs(text);
    ASSERT_EQ(stamps.size(), 2 * calls.size()) << text;
    for (size_t i = 0; i < stamps.size(); ++i) {
        // A millisecond either way: the stamp's conversion rounds.
        EXPECT_GE(stamps[i], calls[i / 2].first - 1) << i << "\n" << text;
        EXPECT_LE(stamps[i], calls[i / 2].second + 1) << i << "\n" << text;
    }
}

// A line whose stamp was taken before another thread's line went in, a few
// milliseconds earlier, and so is queued behind a later-stamped one, still
// shows its own time: the writer reuses a millisecond's text only for the
// stamps it knows to fall in it, on either side.
TEST_F(EngineLogFileTest, ALineQueuedBehindALaterStampedOneShowsItsOwnTime)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    // The two lines below in the first one's second, whose text the writer
    // keeps once it has written that line: they go the writer's common way.
    ASSERT_TRUE(waitFor([&] { return wallMs() % 1000 < 900; }));
    ZQ_INFO("first");
    ASSERT_EQ(EngineLogFlush(), 0);
    const int64_t earlyBefore = wallMs();
    const uint64_t early = EngineLogTakeStamp();
    const int64_t earlyAfter = wallMs();
    ASSERT_TRUE(waitFor([&] { return wallMs() > earlyAfter + 3; }));
    const int64_t laterBefore = wallMs();
    ZQ_INFO("later");
    const int64_t laterAfter = wallMs();
    static const char kEarly[] = "early";
    ASSERT_EQ(EngineLogWriteInfoTextAt(early, kEarly, sizeof kEarly - 1), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    EngineLogHoldWriter(false);
    const std::string text = readAll(EngineLogCurrentPath());
    const std::vector<int64_t> stamps = stampsMs(text);
    ASSERT_EQ(stamps.size(), 3u) << text;
    // A millisecond either way: the stamp's conversion rounds.
    EXPECT_GE(stamps[1], laterBefore - 1) << text;
    EXPECT_LE(stamps[1], laterAfter + 1) << text;
    EXPECT_GE(stamps[2], earlyBefore - 1) << text;
    EXPECT_LE(stamps[2], earlyAfter + 1) << text;
    const std::vector<std::string> got = messages(text);
    ASSERT_EQ(got.size(), 3u) << text;
    EXPECT_EQ(got[2], "early");
}

// Lines whose stamps were taken across millisecond and second edges, handed
// in random orders (as threads that took their stamps before reaching the
// queue hand them), some with an '@' that sends them the writer's whole way
// in between, each show a time within their own call's millisecond, and a
// later stamp never shows an earlier time than an earlier stamp: the stamp's
// conversion never decreases, so any text a line borrows from another
// millisecond shows up as one of the two.
TEST_F(EngineLogFileTest, LinesHandedInAnyOrderAcrossMillisecondAndSecondEdgesShowTheirOwnTime)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    struct Taken
    {
        uint64_t stamp;
        int64_t before;
        int64_t after;
    };
    // How each round orders its lines: as taken, each moved a few places,
    // or any order.
    enum class Order { Taken, Near, Any };
    const Order orders[] = {Order::Taken, Order::Near, Order::Any, Order::Near, Order::Any};
    std::vector<Taken> all;
    // The texts stay until the lines are written: only their addresses are
    // queued.
    std::vector<std::string> texts;
    std::vector<std::vector<size_t>> rounds;
    for (const Order order : orders) {
        // Stamps taken as fast as the clock allows from 25 to 50 ms before a
        // second's end to 30 ms after it.
        ASSERT_TRUE(waitFor([&] {
            const int64_t inSecond = wallMs() % 1000;
            return inSecond >= 950 && inSecond < 975;
        }));
        const int64_t end = (wallMs() / 1000 + 1) * 1000 + 30;
        std::vector<Taken> dense;
        while (true) {
            Taken t;
            t.before = wallMs();
            t.stamp = EngineLogTakeStamp();
            t.after = wallMs();
            if (t.before > end)
                break;
            dense.push_back(t);
        }
        ASSERT_GT(dense.size(), 100u);
        // A few thousand of them, spread over the whole span.
        std::vector<size_t> picked;
        std::bernoulli_distribution keep(std::min(1.0, 3000.0 / double(dense.size())));
        for (size_t i = 0; i < dense.size(); ++i)
            if (keep(random)) {
                picked.push_back(all.size());
                all.push_back(dense[i]);
            }
        if (order == Order::Near) {
            std::uniform_int_distribution<size_t> step(0, 8);
            for (size_t i = 0; i + 1 < picked.size(); ++i)
                std::swap(picked[i], picked[std::min(picked.size() - 1, i + step(random))]);
        } else if (order == Order::Any) {
            std::shuffle(picked.begin(), picked.end(), random);
        }
        rounds.push_back(std::move(picked));
    }
    std::bernoulli_distribution whole(0.05);
    texts.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        texts.push_back("line " + std::to_string(i) + (whole(random) ? "@host" : ""));
    // Between them, now and then, a formatted line, whose message is copied
    // into the queue: stamped as it is handed, after every stamp above.
    std::bernoulli_distribution copy(0.1);
    std::uniform_int_distribution<size_t> padLength(0, 200);
    std::vector<std::pair<int64_t, int64_t>> copiedCalls;
    std::vector<std::string> pads;
    std::bernoulli_distribution known(0.5);
    for (const std::vector<size_t> &round : rounds) {
        for (const size_t i : round) {
            if (copy(random)) {
                pads.push_back(std::string(padLength(random), 'x'));
                const int64_t before = wallMs();
                ZQ_INFO("copied %zu %s", pads.size() - 1, pads.back().c_str());
                copiedCalls.emplace_back(before, wallMs());
            }
            // A text without '@' is handed now and then as one known to
            // hold no login, as a statement's own text is.
            const bool mayHoldLogin = texts[i].find('@') != std::string::npos || known(random);
            ASSERT_EQ(EngineLogWriteInfoTextAt(all[i].stamp, texts[i].data(), texts[i].size(),
                                               mayHoldLogin),
                      0);
        }
        // Each round's lines are written out together, by this drain.
        ASSERT_EQ(EngineLogFlush(), 0);
    }
    EngineLogHoldWriter(false);
    const std::string text = readAll(EngineLogCurrentPath());
    const std::vector<int64_t> shown = stampsMs(text);
    const std::vector<std::string> got = messages(text);
    ASSERT_EQ(shown.size(), all.size() + pads.size());
    ASSERT_EQ(got.size(), all.size() + pads.size());
    // Each line's time, by its stamp.
    std::vector<std::pair<uint64_t, int64_t>> byStamp;
    std::vector<bool> seen(all.size(), false);
    std::vector<bool> seenCopied(pads.size(), false);
    for (size_t n = 0; n < got.size(); ++n) {
        static const char kCopied[] = "*INFO: copied ";
        if (got[n].rfind(kCopied, 0) == 0) {
            const size_t k = std::stoul(got[n].substr(sizeof kCopied - 1));
            ASSERT_LT(k, pads.size());
            ASSERT_FALSE(seenCopied[k]) << got[n];
            seenCopied[k] = true;
            EXPECT_EQ(got[n], kCopied + std::to_string(k) + " " + pads[k]);
            EXPECT_GE(shown[n], copiedCalls[k].first - 1) << got[n];
            EXPECT_LE(shown[n], copiedCalls[k].second + 1) << got[n];
            continue;
        }
        ASSERT_EQ(got[n].rfind("line ", 0), 0u) << got[n];
        const size_t i = std::stoul(got[n].substr(5));
        ASSERT_LT(i, all.size());
        ASSERT_FALSE(seen[i]) << got[n];
        seen[i] = true;
        EXPECT_EQ(got[n], texts[i]);
        // A millisecond either way: the stamp's conversion rounds.
        EXPECT_GE(shown[n], all[i].before - 1) << got[n];
        EXPECT_LE(shown[n], all[i].after + 1) << got[n];
        byStamp.emplace_back(all[i].stamp, shown[n]);
    }
    std::sort(byStamp.begin(), byStamp.end());
    for (size_t n = 1; n < byStamp.size(); ++n)
        EXPECT_LE(byStamp[n - 1].second, byStamp[n].second)
            << "stamps " << byStamp[n - 1].first << " and " << byStamp[n].first;
}

// A warning is in the file when its call returns, after every line handed
// before it, even while the writer thread does not run.
TEST_F(EngineLogFileTest, AWarningIsInTheFileWhenItsCallReturns)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    ZQ_INFO("queued before");
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "the warning"), 0);
    const std::string text = readAll(EngineLogCurrentPath());
    EngineLogHoldWriter(false);
    const std::vector<std::string> got = messages(text);
    ASSERT_EQ(got.size(), 2u) << text;
    EXPECT_EQ(got[0], "*INFO: queued before");
    EXPECT_EQ(got[1], "the warning");
}

// With the writer held the queue fills; the caller then waits, never drops
// a line, and goes on once the writer runs again.
TEST_F(EngineLogFileTest, AFullQueueMakesTheCallerWaitAndLosesNothing)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    const std::string filler(1000, 'f');
    // Three queues' worth: the writer has to run before the last is handed.
    const int lines = 3 * EngineLogQueueCapacity() / 1000;
    std::atomic<int> handed{0};
    std::atomic<bool> refused{false};
    std::thread writer([&] {
        for (int i = 0; i < lines; ++i) {
            if (EngineLogWriteInfo(nullptr, "%d %s\n", i, filler.c_str()) != 0)
                refused = true;
            ++handed;
        }
    });
    const bool filled =
        waitFor([&] { return EngineLogQueuedBytes() > EngineLogQueueCapacity() - 3 * 4200; });
    // Whether the caller waits shows in its count: it stays short of the end
    // while the writer is held.
    const int handedWhileHeld = handed.load();
    EngineLogHoldWriter(false);
    writer.join();
    EXPECT_TRUE(filled);
    EXPECT_LT(handedWhileHeld, lines);
    EXPECT_FALSE(refused.load());
    EngineLogClose();
    const std::vector<std::string> got = messages(readAll(EngineLogCurrentPath()));
    ASSERT_EQ(got.size(), static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i)
        ASSERT_EQ(got[i], std::to_string(i) + " " + filler) << i;
}

// A burst of 10,000 engine events, each logging the three lines a joining
// terminal's job does, fits the queue: held, the writer takes none of them,
// and no caller waits for it.
TEST_F(EngineLogFileTest, TheLinesOfABurstOfTenThousandEventsFitTheQueue)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    constexpr int kEvents = 10000;
    std::atomic<int> handed{0};
    std::thread engine([&] {
        for (int i = 0; i < kEvents; ++i) {
            EngineLogWriteInfo(nullptr, "*INFO: ZQJobSessionOnIndNewTerJoinConf %s Start\n",
                               "ZQJobSessionOnIndNewTerJoinConf::Execute");
            EngineLogWriteInfo(nullptr, "*INFO: %s:%d term exsit.\n",
                               "TermCache::TermCacheAddTermHander", i);
            EngineLogWriteInfo(nullptr, "*INFO: ZQJobSessionOnIndNewTerJoinConf %s End\n",
                               "ZQJobSessionOnIndNewTerJoinConf::Execute");
            ++handed;
        }
    });
    const bool allHandedWhileHeld = waitFor([&] { return handed.load() == kEvents; });
    EngineLogHoldWriter(false);
    engine.join();
    EXPECT_TRUE(allHandedWhileHeld);
    EngineLogClose();
    const std::vector<std::string> got = messages(readAll(EngineLogCurrentPath()));
    ASSERT_EQ(got.size(), static_cast<size_t>(3 * kEvents));
    for (int i = 0; i < kEvents; ++i)
        ASSERT_EQ(got[3 * i + 1],
                  "*INFO: TermCache::TermCacheAddTermHander:" + std::to_string(i) + " term exsit.")
            << i;
}

// Threads writing while the log is flushed and then closed: every line whose
// call succeeded is in the file, in each thread's order, and no line handed
// after the close is.
TEST_F(EngineLogFileTest, WritersRacingFlushAndCloseLoseNothingHandedBeforeTheClose)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    constexpr int kThreads = 4;
    constexpr int kLines = 4000;
    std::vector<std::vector<int>> results(kThreads, std::vector<int>(kLines, 0));
    std::atomic<int> started{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLines; ++i) {
                // Now and then a warning, which writes the queue out itself.
                results[t][i] = i % 500 == 7 ? EngineLogWrite(nullptr, "w%d n%d\n", t, i)
                                             : EngineLogWriteInfo(nullptr, "w%d n%d\n", t, i);
                ++started;
            }
        });
    }
    EXPECT_TRUE(waitFor([&] { return started.load() >= kThreads * kLines / 8; }));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(EngineLogFlush(), 0);
    EXPECT_TRUE(waitFor([&] { return started.load() >= kThreads * kLines / 2; }));
    EngineLogClose();
    for (auto &th : threads)
        th.join();

    std::map<int, std::vector<int>> inFile;
    const std::regex line(R"(w(\d+) n(\d+))");
    for (const std::string &m : messages(readAll(path))) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(m, match, line)) << m;
        inFile[std::stoi(match[1])].push_back(std::stoi(match[2]));
    }
    for (int t = 0; t < kThreads; ++t) {
        std::vector<int> accepted;
        for (int i = 0; i < kLines; ++i) {
            if (results[t][i] == 0)
                accepted.push_back(i);
            else
                EXPECT_EQ(results[t][i], -1);
        }
        // Accepted lines are those before the close, and all of them are there.
        for (size_t k = 0; k < accepted.size(); ++k)
            ASSERT_EQ(accepted[k], static_cast<int>(k)) << "thread " << t;
        EXPECT_EQ(inFile[t], accepted) << "thread " << t;
    }
}

// Lines logged after the exit handler ran (by later exit handlers, static
// destructors) are written by their callers up to the program's end, and
// nothing gives reserved blocks back then: none are reserved, in the file
// the handler left or in one a roll starts after it.
TEST_F(EngineLogFileTest, LinesLoggedAfterTheExitHandlerReserveNoBlocks)
{
    const std::string exitDir = folderSharedWithChild("ENGINE_LOG_EXIT_DIR", "exit");
    struct Case
    {
        const char *name;
        bool writeBefore; // lines written (and blocks reserved) before the exit
        bool rollAfter;   // the lines after the exit start with a roll
    };
    const Case cases[] = {
        {"nothing written before the exit", false, false},
        {"written before, rolled after", true, true},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path caseDir = fs::path(exitDir) / std::to_string(i);
        fs::create_directories(caseDir);
        EXPECT_EXIT(
            {
                static bool rollAfter;
                rollAfter = c.rollAfter;
                // Registered before the log's own handler, so run after it.
                std::atexit(+[] {
                    if (rollAfter)
                        EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
                    for (int k = 0; k < 100; ++k)
                        ZQ_INFO("after the exit %d", k);
                });
                if (EngineLogFile((caseDir / "zqengine_log").c_str(), 4) != 0)
                    std::_Exit(3);
                for (int k = 0; c.writeBefore && k < 2000; ++k)
                    ZQ_INFO("before the exit %d", k);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
        std::vector<fs::path> files;
        for (const auto &entry : fs::directory_iterator(caseDir))
            files.push_back(entry.path());
        ASSERT_EQ(files.size(), 1u);
        const std::vector<std::string> lines = messages(readAll(files[0].string()));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "*INFO: after the exit 99");
        const auto [size, blocks] = allocated(files[0].string());
        EXPECT_LE(blocks, ownBlocks(size)) << size;
    }
    ::unsetenv("ENGINE_LOG_EXIT_DIR");
}

// At the end of the program the lines still queued are written out.
TEST_F(EngineLogFileTest, QueuedLinesAreWrittenAtExit)
{
    const std::string exitDir = folderSharedWithChild("ENGINE_LOG_EXIT_DIR", "exit");
    fs::create_directories(exitDir);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (EngineLogFile((fs::path(exitDir) / "zqengine_log").c_str(), 4) != 0)
                std::_Exit(3);
            EngineLogHoldWriter(true);
            ZQ_INFO("queued at exit %d", 9);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("ENGINE_LOG_EXIT_DIR");
    std::string text;
    for (const auto &entry : fs::directory_iterator(exitDir))
        text += readAll(entry.path().string());
    EXPECT_EQ(messages(text), std::vector<std::string>{"*INFO: queued at exit 9"}) << text;
}

// A forked child writes its own lines; the lines its parent had queued are
// written once, by the parent.
TEST_F(EngineLogFileTest, AForkedChildWritesItsOwnLinesAndNotItsParents)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    EngineLogHoldWriter(true);
    ZQ_INFO("queued in the parent");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int info = EngineLogWriteInfo(nullptr, "*INFO: %s\n", "from the child");
        const int flushed = EngineLogFlush();
        ::_exit(info == 0 && flushed == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EngineLogHoldWriter(false);
    ASSERT_EQ(EngineLogFlush(), 0);
    const std::string text = readAll(path);
    EXPECT_EQ(count(text, "*INFO: queued in the parent\n"), 1u) << text;
    EXPECT_EQ(count(text, "*INFO: from the child\n"), 1u) << text;
}

// A closed log refuses a line before it formats it: the engine keeps logging
// after zqlogstop, and those lines cost no formatting. An argument that
// cannot be read shows it.
TEST_F(EngineLogFileTest, AClosedLogDoesNotFormatTheLinesItRefuses)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (EngineLogFile(prefix.c_str(), 4) != 0)
                std::_Exit(3);
            EngineLogClose();
            const char *unreadable = reinterpret_cast<const char *>(16);
            const int info = EngineLogWriteInfo(nullptr, "%s", unreadable);
            const int warn = EngineLogWrite(nullptr, "%s", unreadable);
            std::_Exit(info == -1 && warn == -1 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

// A roll that cannot reopen the file (its folder is gone) closes the log:
// the lines after it are refused until the next opening.
TEST_F(EngineLogFileTest, ARollThatCannotReopenClosesTheLog)
{
    const fs::path gone = dir / "gone";
    fs::create_directories(gone);
    ASSERT_EQ(EngineLogFile((gone / "zqengine_log").string().c_str(), 4), 0);
    fs::remove_all(gone);
    EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
    ZQ_INFO("the line that rolls");
    EXPECT_EQ(EngineLogFlush(), -1);
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "refused"), -1);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "refused"), -1);
    // The next opening takes lines again.
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "taken"), 0);
    EXPECT_EQ(messages(readAll(EngineLogCurrentPath())), std::vector<std::string>{"taken"});
}

// A warning queued behind a roll that cannot reopen the file is lost with
// it, and its call says so.
TEST_F(EngineLogFileTest, AWarningLostBehindAFailedRollReportsIt)
{
    const fs::path gone = dir / "gone";
    fs::create_directories(gone);
    ASSERT_EQ(EngineLogFile((gone / "zqengine_log").string().c_str(), 4), 0);
    EngineLogSetWrittenBytes(kEngineLogRollBytes + 1);
    fs::remove_all(gone);
    // The information line rolls; the warning behind it goes with it.
    EngineLogHoldWriter(true);
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "the line that rolls"), 0);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "the warning behind it"), -1);
    EngineLogHoldWriter(false);
    EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "refused"), -1);
}

// With the writer held and the queue full, a warning writes the queue out
// itself instead of waiting for the writer.
TEST_F(EngineLogFileTest, AWarningFindingTheQueueFullWritesItOut)
{
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    EngineLogHoldWriter(true);
    const std::string filler(1000, 'f');
    int lines = 0;
    while (EngineLogQueuedBytes() < EngineLogQueueCapacity())
        ASSERT_EQ(EngineLogWriteInfo(nullptr, "%d %s\n", lines++, filler.c_str()), 0);
    std::atomic<bool> done{false};
    std::atomic<int> result{1};
    std::thread warning([&] {
        result = EngineLogWrite(nullptr, "%s\n", "the warning");
        done = true;
    });
    const bool returnedWhileHeld = waitFor([&] { return done.load(); });
    EngineLogHoldWriter(false);
    warning.join();
    EXPECT_TRUE(returnedWhileHeld);
    EXPECT_EQ(result.load(), 0);
    const std::vector<std::string> got = messages(readAll(EngineLogCurrentPath()));
    ASSERT_EQ(got.size(), static_cast<size_t>(lines) + 1);
    for (int i = 0; i < lines; ++i)
        ASSERT_EQ(got[i], std::to_string(i) + " " + filler) << i;
    EXPECT_EQ(got.back(), "the warning");
}

namespace {

// Whether thread `tid` of this process sits in a write() call.
bool inWrite(pid_t tid)
{
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long number = -1;
    return in >> number && number == SYS_write;
}

} // namespace

// An information line handed while a warning writes the queue out, with the
// writer idle, is written without a further warning or flush: the warning's
// caller wakes the writer for the lines it left behind. The file is a pipe
// kept full, so that the warning's write stays blocked while the line is
// handed.
TEST_F(EngineLogFileTest, ALineHandedDuringAWarningsWriteIsNotLeftQueued)
{
    if (!std::ifstream("/proc/self/task/" + std::to_string(::getpid()) + "/syscall"))
        GTEST_SKIP() << "no /proc/<tid>/syscall";
    ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
    const std::string path = EngineLogCurrentPath();
    ASSERT_EQ(EngineLogFlush(), 0);
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(EngineLogReopen(), 0);
    ASSERT_EQ(EngineLogFlush(), 0);
    // Fill the pipe: the next write into it blocks.
    const int filler = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    while (::write(filler, "x", 1) > 0) {
    }
    ASSERT_EQ(EngineLogQueuedBytes(), 0);

    std::atomic<pid_t> warnTid{0};
    std::atomic<int> warnResult{1};
    std::thread warning([&] {
        warnTid = static_cast<pid_t>(::syscall(SYS_gettid));
        warnResult = EngineLogWrite(nullptr, "%s\n", "the warning");
    });
    // The warning has taken the queue's lines and waits on the full pipe.
    EXPECT_TRUE(waitFor([&] { return warnTid.load() != 0 && inWrite(warnTid.load()); }));
    EXPECT_EQ(EngineLogWriteInfo(nullptr, "%s\n", "handed meanwhile"), 0);

    std::string text;
    char buffer[65536];
    const bool arrived = waitFor([&] {
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        return text.find("handed meanwhile\n") != std::string::npos;
    });
    warning.join();
    EngineLogClose();
    ::close(filler);
    ::close(reader);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(warnResult.load(), 0);
    EXPECT_NE(text.find("the warning\n"), std::string::npos);
}

namespace {

// The lines of a file without their stamps (each 28 characters), and
// whether every line had one.
std::vector<std::string> unstamped(const std::string &text, bool *whole)
{
    static const std::regex stamp(R"(\[\d{4}-\d\d-\d\d-\d\d\.\d\d\.\d\d-\d{3}\]   )");
    std::vector<std::string> out;
    *whole = true;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 28 || !std::regex_match(line.substr(0, 28), stamp))
            *whole = false;
        out.push_back(line.size() < 28 ? line : line.substr(28));
    }
    return out;
}

constexpr int64_t kAlign = 256 * 1024;

// Runs a test's body in a child process (one that has forked keeps no tail
// back, and other tests here fork); the child's own failures fail the test.
void passesInAProcessOfItsOwn(const std::function<void()> &run)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            run();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A burst the writer drains while the log holds its lines back: more than a
// quarter of the queue's 4 MiB in records, some 1.25 MB of text. The writer
// writes the file in whole 256 KiB stretches during a burst, so the last
// ~200 KB stay with it after its drain. Held again at once, the writer
// keeps them; true when it did (the file ends at a 256 KiB boundary, short
// of the lines' bytes), false when its timer wrote them out first (a slow
// machine: the caller tries again).
// The burst's messages, in order.
void burstLines(std::vector<std::string> &lines)
{
    lines.clear();
    for (int i = 0; i < 14000; ++i) {
        char text[80];
        std::snprintf(text, sizeof text,
                      "*INFO: burst line %05d of the kept tail's test, padded....", i);
        lines.push_back(text);
    }
}

bool burstWithAKeptTail(std::vector<std::string> &lines)
{
    const std::string path = EngineLogCurrentPath();
    EngineLogHoldWriter(true);
    burstLines(lines);
    size_t bytes = 0;
    for (const std::string &text : lines) {
        EngineLogWriteInfo(nullptr, "%s\n", text.c_str());
        bytes += 28 + text.size() + 1;
    }
    EngineLogHoldWriter(false);
    // The drain has ended once the queue is empty: the file reaches its
    // first boundary while the drain still lays out the rest of the lines.
    const bool drained =
        waitFor([&] { return EngineLogQueuedBytes() == 0 && allocated(path).first >= kAlign; });
    EngineLogHoldWriter(true);
    const int64_t size = allocated(path).first;
    return drained && EngineLogQueuedBytes() == 0 && size % kAlign == 0 &&
           size < static_cast<int64_t>(bytes);
}

} // namespace

// The part of a burst the writer keeps back reaches the file whichever way
// it goes out: on the writer's own timer when no line follows, before a
// fork (the child, writing its own lines, has no copy of it to write
// again), with a warning, a flush or the close. Every line once, in order,
// each whole.
TEST_F(EngineLogFileTest, TheTailKeptFromABurstReachesTheFileWhicheverWayItGoesOut)
{
    // The fork last: after one the process keeps no tail back any more.
    struct Case
    {
        const char *name;
        // Lets the tail out; the line it adds after the burst's, if any.
        std::function<std::string()> release;
    };
    const Case cases[] = {
        {"the writer's timer, nothing following",
         [] {
             EngineLogHoldWriter(false);
             return std::string();
         }},
        {"a warning",
         [] {
             EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "the warning"), 0);
             return std::string("the warning");
         }},
        {"a flush",
         [] {
             EXPECT_EQ(EngineLogFlush(), 0);
             return std::string();
         }},
        {"the close",
         [] {
             EXPECT_EQ(EngineLogClose(), 0);
             return std::string();
         }},
        {"a fork whose child logs",
         [] {
             const pid_t child = ::fork();
             if (child == 0) {
                 const int info = EngineLogWriteInfo(nullptr, "*INFO: %s\n", "from the child");
                 ::_exit(info == 0 && EngineLogFlush() == 0 ? 0 : 1);
             }
             int status = 0;
             EXPECT_EQ(::waitpid(child, &status, 0), child);
             EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
             EngineLogHoldWriter(false);
             EXPECT_EQ(EngineLogFlush(), 0);
             return std::string("*INFO: from the child");
         }},
    };
    // In a process of its own: a process that has forked (as other tests
    // here do) keeps no tail back.
    auto run = [&] {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            std::vector<std::string> lines;
            bool kept = false;
            std::string path;
            for (int attempt = 0; attempt < 10 && !kept; ++attempt) {
                EngineLogHoldWriter(false);
                ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
                path = EngineLogCurrentPath();
                kept = burstWithAKeptTail(lines);
            }
            ASSERT_TRUE(kept) << "the writer never kept a burst's tail";
            const std::string added = c.release();
            if (!added.empty())
                lines.push_back(added);
            const std::string last = lines.back() + "\n";
            // Seen in the file when the call returns, or for the timer once it
            // ran.
            EXPECT_TRUE(waitFor([&] {
                const std::string text = readAll(path);
                return text.size() >= last.size() &&
                       text.compare(text.size() - last.size(), last.size(), last) == 0;
            }));
            EngineLogHoldWriter(false);
            bool whole = false;
            const std::vector<std::string> got = unstamped(readAll(path), &whole);
            EXPECT_TRUE(whole);
            EXPECT_EQ(got, lines);
            EngineLogClose();
            fs::remove(path);
        }
    };
    passesInAProcessOfItsOwn(run);
}

// The tail the writer keeps back from a burst is written by the exit
// handler when the process ends with exit() (or returns from main) before
// the writer's timer: every line of the burst once, whole, in order.
TEST_F(EngineLogFileTest, TheTailKeptFromABurstIsWrittenAtExit)
{
    const std::string exitDir = folderSharedWithChild("ENGINE_LOG_TAIL_EXIT_DIR", "tail-exit");
    fs::create_directories(exitDir);
    std::vector<std::string> lines;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool kept = false;
            for (int attempt = 0; attempt < 10 && !kept; ++attempt) {
                EngineLogHoldWriter(false);
                if (EngineLogFile((fs::path(exitDir) / "zqengine_log").c_str(), 4) != 0)
                    std::_Exit(3);
                const std::string path = EngineLogCurrentPath();
                kept = burstWithAKeptTail(lines);
                if (!kept) {
                    EngineLogClose();
                    fs::remove(path);
                }
            }
            if (!kept)
                std::_Exit(4);
            // Held: only the exit handler can write the tail now.
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("ENGINE_LOG_TAIL_EXIT_DIR");
    std::vector<std::string> expected;
    burstLines(expected);
    std::string text;
    int files = 0;
    for (const auto &entry : fs::directory_iterator(exitDir)) {
        text += readAll(entry.path().string());
        ++files;
    }
    EXPECT_EQ(files, 1);
    bool whole = false;
    EXPECT_EQ(unstamped(text, &whole), expected);
    EXPECT_TRUE(whole);
}

// A file moved away and reopened in its place (a rotation) keeps the whole
// burst, the tail the writer had kept back included; the new file starts
// with the next line, not with the rest of a cut one.
TEST_F(EngineLogFileTest, TheTailKeptFromABurstStaysWithTheFileMovedAway)
{
    auto run = [&] {
        std::vector<std::string> lines;
        std::string path;
        bool kept = false;
        for (int attempt = 0; attempt < 10 && !kept; ++attempt) {
            EngineLogHoldWriter(false);
            ASSERT_EQ(EngineLogFile(prefix.c_str(), 4), 0);
            path = EngineLogCurrentPath();
            kept = burstWithAKeptTail(lines);
        }
        ASSERT_TRUE(kept) << "the writer never kept a burst's tail";
        const std::string moved = path + ".moved";
        fs::rename(path, moved);
        ASSERT_EQ(EngineLogReopen(), 0);
        EXPECT_EQ(EngineLogWrite(nullptr, "%s\n", "after the reopen"), 0);
        EngineLogHoldWriter(false);
        bool whole = false;
        EXPECT_EQ(unstamped(readAll(moved), &whole), lines);
        EXPECT_TRUE(whole);
        EXPECT_EQ(unstamped(readAll(path), &whole), std::vector<std::string>{"after the reopen"});
        EXPECT_TRUE(whole);
        EngineLogClose();
        fs::remove(path);
        fs::remove(moved);
    };
    // In a process of its own: one that has forked (as other tests here do)
    // keeps no tail back.
    passesInAProcessOfItsOwn(run);
}
