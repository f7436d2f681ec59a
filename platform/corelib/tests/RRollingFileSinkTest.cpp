#include "platform/corelib/RRollingFileSink.h"

#include <gtest/gtest.h>

#include <spdlog/details/log_msg.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string sinkFileText(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder's files, oldest first.
std::vector<std::string> sinkFilesOf(const std::string &dir)
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A batch as the writer thread hands it over: lines "b<batch> l<n> ...\n"
// of about 110 bytes, and where each ends.
struct SinkBatch
{
    std::string data;
    std::vector<std::uint32_t> ends;
};

SinkBatch makeSinkBatch(int batch, int lines)
{
    SinkBatch b;
    for (int n = 0; n < lines; ++n) {
        b.data += "b" + std::to_string(batch) + " l" + std::to_string(n) +
                  " a line of a batch, padded to about a hundred and ten bytes ..............."
                  "...........\n";
        b.ends.push_back(static_cast<std::uint32_t>(b.data.size()));
    }
    return b;
}

// One line through the sink's own way in (its time and thread put before it).
void logLine(Zq::RRollingFileSink &sink, const std::string &line)
{
    spdlog::details::log_msg msg(spdlog::string_view_t("rtrace"), spdlog::level::info,
                                 spdlog::string_view_t(line.data(), line.size()));
    sink.log(msg);
}

// The blocks a file has on the disk, in bytes, and its size.
std::uint64_t allocatedBytes(const std::string &path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? std::uint64_t(st.st_blocks) * 512 : 0;
}

std::uint64_t sizeOf(const std::string &path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? std::uint64_t(st.st_size) : 0;
}

// Whether the folder's file system reserves a file's blocks past its end.
bool reservesPastEnd(const std::string &dir)
{
    const std::string path = dir + "/probe";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    const bool reserves = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1 << 20) == 0;
    ::close(fd);
    ::unlink(path.c_str());
    return reserves;
}

class RRollingFileSinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/rsinktest-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string m_dir;
};

// The sink writes a batch up to the last 256 KiB boundary of the file it
// reaches and keeps the rest back for the next batch. Whatever comes after a
// batch whose end is kept back, the file holds every byte handed over, in
// order, and a file that is rolled holds its own lines whole: a flush, a
// line written on its own, close, the crash handler's flush, the fork
// handler's lock, a roll in the middle of the next batch, a small batch
// after it (kept back too, then flushed).
TEST_F(RRollingFileSinkTest, KeptBackBytesReachTheFileInOrderWhateverComesNext)
{
    struct Case
    {
        const char *name;
        // What comes next; returns what the file holds after the batches.
        std::function<std::string(Zq::RRollingFileSink &)> next;
    };
    const Case cases[] = {
        {"flush",
         [](Zq::RRollingFileSink &sink) {
             sink.flush();
             return std::string();
         }},
        {"a single line",
         [](Zq::RRollingFileSink &sink) {
             // Longer than the stream's buffer, so it is written at once.
             const std::string line(100000, 'x');
             logLine(sink, line);
             sink.flush();
             return line + "\n"; // after its time and thread
         }},
        {"close",
         [](Zq::RRollingFileSink &sink) {
             sink.close();
             return std::string();
         }},
        {"crash flush",
         [](Zq::RRollingFileSink &sink) {
             sink.flushForCrash();
             return std::string();
         }},
        {"fork lock",
         [](Zq::RRollingFileSink &sink) {
             sink.lockForFork();
             sink.unlockAfterFork();
             return std::string();
         }},
        {"a small batch, then flush",
         [](Zq::RRollingFileSink &sink) {
             const SinkBatch b = makeSinkBatch(9, 3);
             sink.writeLines(b.data.data(), b.ends.data(), b.ends.size());
             sink.flush();
             return b.data;
         }},
    };
    for (const Case &c : cases) {
        const std::string dir = m_dir + "/" + std::to_string(&c - cases);
        fs::create_directories(dir);
        Zq::RRollingFileSink sink(dir, 0, 1);
        std::string batches;
        // 2,500 and 1,200 lines: the first batch ends past 256 KiB, the
        // second past 384 KiB, each kept back from its last boundary.
        for (const int lines : {2500, 1200}) {
            const SinkBatch b = makeSinkBatch(int(batches.size()), lines);
            sink.writeLines(b.data.data(), b.ends.data(), b.ends.size());
            batches += b.data;
        }
        ASSERT_NE(batches.size() % (256 << 10), 0u);
        const std::string after = c.next(sink);
        ASSERT_EQ(sinkFilesOf(dir).size(), 1u) << c.name;
        const std::string text = sinkFileText(sinkFilesOf(dir).front());
        EXPECT_EQ(text.substr(0, batches.size()), batches) << c.name;
        ASSERT_GE(text.size(), batches.size() + after.size()) << c.name;
        EXPECT_EQ(text.substr(text.size() - after.size()), after) << c.name;
        if (std::string(c.name) != "a single line") {
            EXPECT_EQ(text.size(), batches.size() + after.size()) << c.name;
        }
    }
}

// A roll in the middle of a batch, while the end of the batch before is
// kept back: the kept bytes close the file they belong to, and the new file
// starts with its own first line.
TEST_F(RRollingFileSinkTest, ARollWhileBytesAreKeptBackLeavesEachFileWhole)
{
    constexpr std::uint64_t kLimit = 600000;
    Zq::RRollingFileSink sink(m_dir, kLimit, 3);
    std::string all;
    for (int batch = 0; batch < 5; ++batch) {
        const SinkBatch b = makeSinkBatch(batch, 1500);
        sink.writeLines(b.data.data(), b.ends.data(), b.ends.size());
        all += b.data;
    }
    sink.flush();
    const std::vector<std::string> files = sinkFilesOf(m_dir);
    ASSERT_EQ(files.size(), 2u);
    std::string joined;
    for (const std::string &f : files) {
        const std::string text = sinkFileText(f);
        ASSERT_FALSE(text.empty()) << f;
        EXPECT_LE(text.size(), kLimit) << f;
        EXPECT_EQ(text.front(), 'b') << f;
        EXPECT_EQ(text.back(), '\n') << f;
        joined += text;
    }
    EXPECT_EQ(joined, all);
}

// While a file is written its blocks are reserved past its end, never past
// its size limit, and never counted in its size; a file that is left keeps
// only the blocks its bytes take, whichever way it is left: closed, rolled,
// at the end of the process (the file stays open, later batches reserve
// nothing), by the crash handler, or around a fork (a child may append to
// it: nothing is reserved again, so that no trim can cut a child's line).
TEST_F(RRollingFileSinkTest, BlocksReservedPastAFilesEndAreGivenBackWhenItIsLeft)
{
    if (!reservesPastEnd(m_dir))
        GTEST_SKIP() << "the file system of /tmp reserves no blocks past a file's end";
    constexpr std::uint64_t kLimit = 3u << 20;
    constexpr std::uint64_t kSlack = 512u << 10; // far below what is reserved
    const SinkBatch batches[3] = {makeSinkBatch(0, 11500), makeSinkBatch(1, 11500),
                                  makeSinkBatch(2, 11500)};
    ASSERT_GT(batches[0].data.size(), 1u << 20);
    ASSERT_GT(3 * batches[0].data.size(), kLimit);
    const auto put = [](Zq::RRollingFileSink &sink, const SinkBatch &b) {
        sink.writeLines(b.data.data(), b.ends.data(), b.ends.size());
    };
    struct Case
    {
        const char *name;
        std::function<void(Zq::RRollingFileSink &)> leave;
        bool goesOn; // the file is written again after it was left
    };
    const Case cases[] = {
        {"close", [](Zq::RRollingFileSink &sink) { sink.close(); }, false},
        {"roll",
         [&](Zq::RRollingFileSink &sink) {
             put(sink, batches[1]);
             put(sink, batches[2]);
         },
         false},
        {"end of the process", [](Zq::RRollingFileSink &sink) { sink.releaseReserved(); }, true},
        {"crash handler's flush", [](Zq::RRollingFileSink &sink) { sink.flushForCrash(); }, true},
        {"fork",
         [](Zq::RRollingFileSink &sink) {
             sink.lockForFork();
             sink.unlockAfterFork();
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = m_dir + "/" + std::to_string(&c - cases);
        ASSERT_TRUE(fs::create_directory(dir));
        Zq::RRollingFileSink sink(dir, kLimit, 3);
        put(sink, batches[0]);
        sink.flush();
        const std::string path = sink.currentPath();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(sizeOf(path), batches[0].data.size());
        EXPECT_GT(allocatedBytes(path), sizeOf(path) + (1u << 20)) << "reserved while written";
        EXPECT_LE(allocatedBytes(path), kLimit) << "reserved past the size limit";

        c.leave(sink);
        std::string expected = batches[0].data;
        if (c.goesOn) {
            put(sink, batches[1]);
            sink.flush();
            expected += batches[1].data;
        }
        const std::string text = sinkFileText(path);
        if (std::string(c.name) == "roll") {
            ASSERT_EQ(sinkFilesOf(dir).size(), 2u);
            ASSERT_GE(text.size(), 2 * batches[0].data.size());
            expected = (batches[0].data + batches[1].data + batches[2].data).substr(0, text.size());
        }
        EXPECT_TRUE(text == expected) << "the file's bytes as handed over";
        EXPECT_EQ(sizeOf(path), text.size());
        EXPECT_LT(allocatedBytes(path), sizeOf(path) + kSlack) << "reserved blocks kept";
    }
}

// Once the end of the process began, a file the sink opens reserves
// nothing either: nothing would give its blocks back.
TEST_F(RRollingFileSinkTest, AFileOpenedAfterTheEndBeganReservesNothing)
{
    if (!reservesPastEnd(m_dir))
        GTEST_SKIP() << "the file system of /tmp reserves no blocks past a file's end";
    const SinkBatch b = makeSinkBatch(0, 11500);
    Zq::RRollingFileSink sink(m_dir, 16u << 20, 2);
    sink.releaseReserved();
    sink.writeLines(b.data.data(), b.ends.data(), b.ends.size());
    sink.flush();
    const std::string path = sink.currentPath();
    EXPECT_EQ(sinkFileText(path), b.data);
    EXPECT_LT(allocatedBytes(path), sizeOf(path) + (512u << 10));
}

} // namespace

// After a fork the child may append its own lines to the file the parent is
// writing. The parent's batches then end at a line's end, not at a boundary
// in the middle of one, so that a line of the child's never lands inside a
// line of the parent's.
TEST_F(RRollingFileSinkTest, AForkedChildsLineNeverLandsInsideALineOfTheParents)
{
    Zq::RRollingFileSink sink(m_dir, 0, 1);
    const SinkBatch first = makeSinkBatch(0, 100);
    sink.writeLines(first.data.data(), first.ends.data(), first.ends.size());
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    sink.lockForFork();
    const pid_t child = ::fork();
    if (child == 0) {
        sink.unlockInForkedChild();
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1)
            ::_exit(1);
        logLine(sink, "child line");
        sink.flush();
        ::_exit(0);
    }
    sink.unlockAfterFork();
    ASSERT_GE(child, 0);
    // Past the first boundary of the file, and not ending on one.
    const SinkBatch second = makeSinkBatch(1, 3000);
    sink.writeLines(second.data.data(), second.ends.data(), second.ends.size());
    ASSERT_GT(first.data.size() + second.data.size(), 256u << 10);
    ASSERT_NE((first.data.size() + second.data.size()) % (256 << 10), 0u);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(go[0]);
    ::close(go[1]);
    sink.flush();

    ASSERT_EQ(sinkFilesOf(m_dir).size(), 1u);
    std::istringstream text(sinkFileText(sinkFilesOf(m_dir).front()));
    std::string parents;
    int childLines = 0;
    for (std::string line; std::getline(text, line);) {
        if (line.find("child line") != std::string::npos) {
            EXPECT_NE(line.front(), 'b') << "the child's line inside a parent's: " << line;
            ++childLines;
        } else {
            parents += line + "\n";
        }
    }
    EXPECT_EQ(childLines, 1);
    EXPECT_TRUE(parents == first.data + second.data) << "the parent's lines, whole and in order";
}

// Random runs of what the sink meets while it writes: batches of every size
// (bytes kept back across a boundary, files rolled in the middle of one),
// lines written on their own, flushes, the end of the process, the crash
// handler's flush, and forks whose child appends a line to the open file.
// Every byte handed over is in the files, in order, each child's line
// whole; no file's size counts a reserved block, and every file that was
// left, and the open one once its blocks were given back, keeps only the
// blocks its bytes take.
TEST_F(RRollingFileSinkTest, RandomRunsKeepEveryByteAndGiveReservedBlocksBack)
{
    const bool reserves = reservesPastEnd(m_dir);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    constexpr std::uint64_t kSlack = 512u << 10;
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string dir = m_dir + "/" + std::to_string(run);
        ASSERT_TRUE(fs::create_directory(dir));
        Zq::RRollingFileSink sink(dir, std::uint64_t(1 + below(3)) << 20, 1000);
        std::string handed;
        int children = 0;
        int own = 0;          // lines written on their own, laid out by the sink
        std::string released; // the open file once its blocks were given back
        bool ended = false;   // no file reserves from then on
        for (int step = 0; step < 40; ++step) {
            const int what = below(10);
            if (what < 5) {
                const SinkBatch b = makeSinkBatch(run * 100 + step, 1 + below(4000));
                sink.writeLines(b.data.data(), b.ends.data(), b.ends.size());
                handed += b.data;
            } else if (what == 5) {
                const std::string line = "own " + std::to_string(step);
                logLine(sink, line);
                ++own;
            } else if (what == 6) {
                sink.flush();
            } else if (what == 7) {
                sink.flushForCrash();
                released = sink.currentPath();
            } else if (what == 8 && step > 30) {
                sink.releaseReserved();
                ended = true;
            } else if (what == 9) {
                sink.lockForFork();
                const pid_t child = ::fork();
                if (child == 0) {
                    sink.unlockInForkedChild();
                    logLine(sink, "child line");
                    sink.flush();
                    ::_exit(0);
                }
                sink.unlockAfterFork();
                ASSERT_GE(child, 0);
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                ++children;
                released = sink.currentPath();
            }
            const std::string open = sink.currentPath();
            for (const std::string &path : sinkFilesOf(dir)) {
                EXPECT_EQ(sizeOf(path), sinkFileText(path).size());
                if (reserves && (path != open || path == released || ended)) {
                    EXPECT_LT(allocatedBytes(path), sizeOf(path) + kSlack)
                        << "reserved blocks kept by " << path << " at step " << step;
                }
            }
        }
        sink.close();
        std::string parents;
        int childLines = 0;
        int ownLines = 0;
        for (const std::string &path : sinkFilesOf(dir)) {
            EXPECT_LT(allocatedBytes(path), sizeOf(path) + kSlack) << "reserved blocks kept";
            std::istringstream text(sinkFileText(path));
            for (std::string line; std::getline(text, line);) {
                if (line.find("child line") != std::string::npos)
                    ++childLines;
                else if (line.find("] own ") != std::string::npos)
                    ++ownLines;
                else
                    parents += line + "\n";
            }
        }
        EXPECT_EQ(childLines, children);
        EXPECT_EQ(ownLines, own);
        EXPECT_TRUE(parents == handed) << "the parent's bytes, whole and in order";
    }
}
