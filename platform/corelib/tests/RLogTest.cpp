#include "platform/corelib/RLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/ranges.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A value that counts how often it is formatted.
struct Counted
{
};
std::atomic<int> g_formatted{0};

} // namespace

template <> struct fmt::formatter<Counted> : fmt::formatter<std::string_view>
{
    template <typename Context> auto format(const Counted &, Context &ctx) const
    {
        g_formatted.fetch_add(1);
        return fmt::formatter<std::string_view>::format("counted", ctx);
    }
};

namespace {

// The thread that last formatted one of the types below.
std::atomic<std::thread::id> g_formattedOn{};

// A small value type that says it may be copied into a line as it is.
struct Point
{
    int x;
    int y;
};

enum class Gear { Low = 1, High = 7 };

// A value that only points at what it shows: copied as it is, it would be
// formatted after its target changed.
struct Ref
{
    const std::string *text;
};

// A value that is not trivially copyable.
struct Named
{
    std::string name;
};

} // namespace

template <> struct Zq::RTraceByValue<Point> : std::true_type
{
};

template <> struct fmt::formatter<Point> : fmt::formatter<int>
{
    template <typename Context> auto format(const Point &p, Context &ctx) const
    {
        g_formattedOn = std::this_thread::get_id();
        auto out = fmt::format_to(ctx.out(), "(");
        ctx.advance_to(out);
        out = fmt::formatter<int>::format(p.x, ctx);
        out = fmt::format_to(out, ",");
        ctx.advance_to(out);
        out = fmt::formatter<int>::format(p.y, ctx);
        return fmt::format_to(out, ")");
    }
};

template <> struct fmt::formatter<Gear> : fmt::formatter<std::string_view>
{
    template <typename Context> auto format(Gear g, Context &ctx) const
    {
        g_formattedOn = std::this_thread::get_id();
        return fmt::formatter<std::string_view>::format(g == Gear::Low ? "low" : "high", ctx);
    }
};

template <> struct fmt::formatter<Ref> : fmt::formatter<std::string_view>
{
    template <typename Context> auto format(const Ref &r, Context &ctx) const
    {
        g_formattedOn = std::this_thread::get_id();
        return fmt::formatter<std::string_view>::format(*r.text, ctx);
    }
};

template <> struct fmt::formatter<Named> : fmt::formatter<std::string_view>
{
    template <typename Context> auto format(const Named &n, Context &ctx) const
    {
        g_formattedOn = std::this_thread::get_id();
        return fmt::formatter<std::string_view>::format(n.name, ctx);
    }
};

namespace {

// A value that writes its own text (RTraceWriter), as a meter reading:
// "[-12|on]". Its formatter, which fmt uses for a field with a width, counts
// its calls.
struct Meter
{
    long long value;
    bool on;
};
std::atomic<int> g_meterFormatted{0};

// The reading as fmt writes its parts, for the tests to compare with.
std::string meterText(const Meter &m)
{
    return fmt::format("[{}|{}]", m.value, m.on ? "on" : "off");
}

} // namespace

template <> struct Zq::RTraceByValue<Meter> : std::true_type
{
};

template <> struct Zq::RTraceWriter<Meter> : std::true_type
{
    static constexpr std::size_t kMaxSize = sizeof "[|off]" - 1 + rtraceDecimalRoom<long long>();
    static char *write(char *p, const Meter &m) noexcept
    {
        *p++ = '[';
        p = std::to_chars(p, p + rtraceDecimalRoom<long long>(), m.value).ptr;
        const fmt::string_view tail = m.on ? "|on]" : "|off]";
        std::memcpy(p, tail.data(), tail.size());
        return p + tail.size();
    }
};

template <> struct fmt::formatter<Meter> : fmt::formatter<std::string_view>
{
    template <typename Context> auto format(const Meter &m, Context &ctx) const
    {
        g_meterFormatted.fetch_add(1);
        char buf[Zq::RTraceWriter<Meter>::kMaxSize];
        const char *const end = Zq::RTraceWriter<Meter>::write(buf, m);
        return fmt::formatter<std::string_view>::format(std::string_view(buf, end - buf), ctx);
    }
};

namespace {

// Holds the writer thread while it formats the line it is in, until opened:
// the lines logged meanwhile wait in the ring, unread.
struct Gate
{
};
std::atomic<bool> g_gateOpen{false};

} // namespace

template <> struct Zq::RTraceByValue<Gate> : std::true_type
{
};

template <> struct fmt::formatter<Gate> : fmt::formatter<std::string_view>
{
    template <typename Context> auto format(const Gate &, Context &ctx) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!g_gateOpen.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        return fmt::formatter<std::string_view>::format("gate", ctx);
    }
};

namespace {

class RLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zq::RLog::quit();
        Zq::RLog::setTraceLevel(2);
        char tmpl[] = "/tmp/rlogtest-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        m_dir = m_root + "/logs";
    }

    void TearDown() override
    {
        Zq::RLog::quit();
        Zq::RLog::setTraceLevel(2);
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    std::string start(std::uint32_t size = 1 << 20, std::uint32_t count = 2)
    {
        EXPECT_TRUE(Zq::RLog::init(m_dir));
        const std::string path = Zq::RLog::CreateTraceCache(size, count, m_dir);
        EXPECT_FALSE(path.empty());
        return path;
    }

    static std::vector<std::string> readLines(const std::string &path)
    {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }

    // The text of a line without the time, level and thread columns.
    static std::string body(const std::string &line)
    {
        std::string::size_type pos = 0;
        for (int i = 0; i < 3; ++i) {
            pos = line.find("] ", pos);
            if (pos == std::string::npos)
                return line;
            pos += 2;
        }
        return line.substr(pos);
    }

    std::vector<std::string> bodies()
    {
        std::vector<std::string> out;
        for (const std::string &l : readLines(Zq::RLog::currentLogFile()))
            out.push_back(body(l));
        return out;
    }

    // The file's lines are the expected ones (fmt's), the first ten that
    // differ shown.
    void expectBodies(const std::vector<std::string> &expected)
    {
        const std::vector<std::string> lines = bodies();
        ASSERT_EQ(lines.size(), expected.size());
        int wrong = 0;
        for (std::size_t i = 0; i < lines.size() && wrong < 10; ++i) {
            if (lines[i] != expected[i]) {
                ++wrong;
                ADD_FAILURE() << "line " << i << ": " << lines[i] << "\nfmt:  " << expected[i];
            }
        }
    }

    // The folder's files once every line logged so far is written.
    std::vector<std::string> logFilesSorted() const
    {
        Zq::RLog::flush();
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_root;
    std::string m_dir;
};

TEST_F(RLogTest, WithoutLoggerPrintsTheFailureLineAndDropsTheText)
{
    ASSERT_EQ(Zq::RLog::traceLogger(), nullptr);
    testing::internal::CaptureStdout();
    rtraceLog(2, "RTest::noLogger::{0}", 42);
    rtraceLog(4, "plain");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "rtrace logger init failed!\nrtrace logger init failed!\n");
}

TEST_F(RLogTest, PlaceMarkersAreFilledFromTheArguments)
{
    start();
    struct Case
    {
        const char *name;
        std::function<void()> log;
        std::string expected;
    };
    const std::string text = "abc";
    const std::vector<Case> cases = {
        {"one int", [] { rtraceLog(2, "RA::b::{0}", 5); }, "RA::b::5"},
        {"order by number", [] { rtraceLog(2, "{1} then {0}", "a", "b"); }, "b then a"},
        {"repeated marker", [] { rtraceLog(2, "{0}-{0}", 'x'); }, "x-x"},
        {"std::string and double", [&] { rtraceLog(2, "{0}:{1}", text, 1.5); }, "abc:1.5"},
        {"bool and 64-bit", [] { rtraceLog(2, "{0} {1}", true, 1ULL << 40); },
         "true 1099511627776"},
        {"more arguments than markers", [] { rtraceLog(2, "only {0}", 1, 2); }, "only 1"},
        {"no arguments: braces stay", [] { rtraceLog(2, "{\"a\":{0}}"); }, "{\"a\":{0}}"},
        {"escaped braces", [] { rtraceLog(2, "{{{0}}}", 3); }, "{3}"},
    };
    for (const Case &c : cases) {
        // Twice: the writer formats the second line from its kept walk of
        // the text.
        c.log();
        c.log();
        const auto lines = bodies();
        ASSERT_GE(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[lines.size() - 2], c.expected) << c.name;
        EXPECT_EQ(lines.back(), c.expected) << c.name << ", its text kept";
    }
}

TEST_F(RLogTest, ThreadIdsCanBeLogged)
{
    start();
    rtraceLog(2, "main::threadId:{0}", std::this_thread::get_id());
    std::ostringstream id;
    id << std::this_thread::get_id();
    EXPECT_EQ(bodies().back(), "main::threadId:" + id.str());
}

// The thread column is the kernel's id of the thread that logged the line,
// each thread its own, also for a thread that logs again later (its id is
// kept between lines).
TEST_F(RLogTest, EachLineCarriesTheIdOfTheThreadThatLoggedIt)
{
    start();
    const auto logTwice = [](const char *who, std::atomic<long> &id) {
        id = static_cast<long>(::syscall(SYS_gettid));
        rtraceLog(2, "RTest::threadColumn:{0}:first", who);
        rtraceLog(2, "RTest::threadColumn:{0}:second", who);
    };
    std::atomic<long> mainId{0}, otherId{0};
    logTwice("main", mainId);
    std::thread other([&] { logTwice("other", otherId); });
    other.join();
    logTwice("main", mainId);
    std::map<std::string, std::vector<std::string>> columns;
    for (const std::string &line : readLines(Zq::RLog::currentLogFile())) {
        const auto at = line.find("RTest::threadColumn:");
        if (at == std::string::npos)
            continue;
        // "[time] [info] [id] text": the third bracket.
        const auto open = line.rfind("] [", at);
        ASSERT_NE(open, std::string::npos) << line;
        const std::string who = line.substr(at + 20, line.find(':', at + 20) - at - 20);
        columns[who].push_back(line.substr(open + 3, line.find(']', open + 3) - open - 3));
    }
    ASSERT_EQ(columns["main"].size(), 4u);
    ASSERT_EQ(columns["other"].size(), 2u);
    ASSERT_NE(mainId.load(), otherId.load());
    for (const std::string &id : columns["main"])
        EXPECT_EQ(id, std::to_string(mainId.load()));
    for (const std::string &id : columns["other"])
        EXPECT_EQ(id, std::to_string(otherId.load()));
}

TEST_F(RLogTest, BadFormatTextsNeverThrowAndKeepTextAndArguments)
{
    start();
    const char *none = nullptr;
    struct Case
    {
        const char *name;
        std::function<void()> log;
        std::string text;
        std::string args;
    };
    const std::vector<Case> cases = {
        {"missing argument", [] { rtraceLog(2, "RA::b {0} {1}", 7); }, "RA::b {0} {1}", "7"},
        {"named field", [] { rtraceLog(2, "x {name}", 1); }, "x {name}", "1"},
        {"unclosed brace", [] { rtraceLog(2, "x {0", 1); }, "x {0", "1"},
        {"stray closing brace", [] { rtraceLog(2, "x } {0}", "s"); }, "x } {0}", "s"},
        {"mixed automatic and numbered", [] { rtraceLog(2, "{} {0}", 1, 2); }, "{} {0}", "1, 2"},
        {"format type unfit for the argument", [] { rtraceLog(2, "{0:d}", "text"); }, "{0:d}",
         "text"},
        // fmt (9) reads a null char pointer as a text when its field has a
        // width, precision or type: it is refused as fmt refuses it in a bare
        // field, by the writer and the caller.
        {"null text with a width", [none] { rtraceLog(2, "x {0:>8}", none); }, "x {0:>8}", "?"},
        {"null text with a precision", [none] { rtraceLog(2, "x {1:.3} {0}", 5, none); },
         "x {1:.3} {0}", "5, ?"},
        {"null text as a text", [none] { rtraceLog(2, "x {0:s}", none); }, "x {0:s}", "?"},
        {"null mutable text, dynamic width",
         [] { rtraceLog(2, "x {0:>{1}}", static_cast<char *>(nullptr), 4); }, "x {0:>{1}}", "?, 4"},
        {"null text with a width, in the caller",
         [none] { rtraceLog(2, "x {0:<4} {1}", none, Named{"n"}); }, "x {0:<4} {1}", "?, n"},
    };
    for (const Case &c : cases) {
        EXPECT_NO_THROW(c.log()) << c.name;
        const std::string line = bodies().back();
        EXPECT_EQ(line.rfind(c.text, 0), 0u) << c.name << ": " << line;
        EXPECT_NE(line.find("log format error"), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find("args: " + c.args + "]"), std::string::npos) << c.name << ": " << line;
    }
}

// The writer lays the lines it takes at once out one after another in one
// buffer: a long line among short ones, one longer than the whole buffer
// among them, leaves every line whole and in its place.
TEST_F(RLogTest, LongLinesAmongShortOnesLeaveEveryLineWhole)
{
    start(64u << 20, 2);
    const std::string longText(70000, 'L');
    const std::string longerThanABatch(300000, 'M');
    for (int n = 0; n < 300; ++n) {
        if (n == 100)
            rtraceLog(2, "RBatch::long {0} {1}", n, longText);
        else if (n == 200)
            rtraceLog(2, "RBatch::longer {0} {1}", n, longerThanABatch);
        else
            rtraceLog(2, "RBatch::line {0}", n);
    }
    const std::vector<std::string> lines = bodies();
    ASSERT_EQ(lines.size(), 300u);
    for (int n = 0; n < 300; ++n) {
        const std::string &line = lines[static_cast<std::size_t>(n)];
        if (n == 100) {
            EXPECT_EQ(line, "RBatch::long 100 " + longText);
        } else if (n == 200) {
            EXPECT_EQ(line, "RBatch::longer 200 " + longerThanABatch);
        } else {
            EXPECT_EQ(line, "RBatch::line " + std::to_string(n));
        }
    }
}

// The writer reads a text it has formatted before from what it kept of it:
// texts alike in their size and their first and last bytes, the same text
// with other arguments (of other types, a null text among them), escaped
// braces, texts too long or with too many fields to keep, each line is
// written as fmt writes it, whatever came before it.
TEST_F(RLogTest, TextsTheWriterKeptAreWrittenAsFmtWritesThemInAnyOrder)
{
    start(64u << 20, 2);
    const std::string longText = "RKept::long " + std::string(300, 'x') + " {0} end";
    const std::string manyFields = "RKept::many {0}{1}{0}{1}{0}{1}{0}{1}{0}{1}{0}{1}{0}{1}{0}{1}";
    std::vector<std::string> expected;
    const auto both = [&expected](auto text, const auto &...args) {
        rtraceLog(2, text, args...);
        expected.push_back(fmt::format(fmt::runtime(text), args...));
    };
    for (int round = 0; round < 3; ++round) {
        // The same size, the same first and last eight bytes.
        both("RKept:: {0} x {1} of the tail end", round, "a");
        both("RKept:: x {0} {1} of the tail end", round, "b");
        both("RKept:: {0} x {1} of the tail end", std::string("text"), 2.5);
        both("RKept:: {{{0}}} }} {{ {1} tail end", round, 'c');
        both(longText.c_str(), round);
        both(manyFields.c_str(), round, "m");
        // A field past the sixteenth argument; a null text no field names;
        // one long argument in many fields (room for each).
        both("RKept:: {16} {0} {15}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, round);
        both("RKept:: {1} beside an unused null", static_cast<const char *>(nullptr), round);
        both("RKept:: {0}{0}{0}{0}{0}{0}{0}{0}{0}{0}{0}{0} {1}", std::string(500, 'l'), round);
        // Numbers at their widest in many fields, in a text shorter than a
        // load and in one ending in a short run; a text of one character;
        // an empty text in many fields. In a checking build a line written
        // past the room counted for it aborts.
        both("RKept::{0}{1}{0}{1}{0}{1}{0}{1}{0}{1}{0}{1}", std::numeric_limits<long long>::min(),
             std::numeric_limits<unsigned long long>::max());
        both("{0}", std::numeric_limits<std::int64_t>::min() + round);
        both("{1} {0}.", std::numeric_limits<int>::min(), std::numeric_limits<unsigned>::max());
        both("x", round);
        both("RKept:: {0}{0}{0}{0}{0}{0}{0}{0}{1}", std::string(), round);
    }
    // fmt refuses a null text and a field without its argument: the
    // failure line, not the kept walk.
    const char *none = nullptr;
    rtraceLog(2, "RKept:: {0} x {1} of the tail end", 1, none);
    rtraceLog(2, "RKept:: {0} x {1} of the tail end", 3);
    both("RKept:: {0} x {1} of the tail end", 4, "after the failures");
    const std::vector<std::string> lines = bodies();
    ASSERT_EQ(lines.size(), expected.size() + 2);
    for (std::size_t i = 0, e = 0; i < lines.size(); ++i) {
        if (i == lines.size() - 3 || i == lines.size() - 2) {
            EXPECT_EQ(lines[i].rfind("RKept:: {0} x {1} of the tail end [log format error: ", 0),
                      0u)
                << lines[i];
            continue;
        }
        EXPECT_EQ(lines[i], expected[e++]);
    }
}

// Random texts of many short pieces, read back from what the writer kept of
// them: runs of every length (none at all where fields meet or at either
// end), escaped braces, fields in any order and repeated, so that texts land
// on both sides of the most pieces and characters the writer keeps, many of
// them sharing its few places; with arguments all written directly and with
// one fmt writes among them, each line is written as fmt writes it however
// often its text came before.
TEST_F(RLogTest, RandomTextsReadBackFromWhatTheWriterKeptAreWrittenAsFmtWritesThem)
{
    start(64u << 20, 2);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    const auto makeText = [&](int args) {
        std::string text;
        const int tokens = 6 + below(26);
        for (int t = 0; t < tokens; ++t) {
            switch (below(6)) {
            case 0:
                text += "{{";
                break;
            case 1:
                text += "}}";
                break;
            case 2:
            case 3:
                text += "{" + std::to_string(below(args)) + "}";
                break;
            default:
                for (int n = below(9); n > 0; --n)
                    text += "abcdefgh -:0123456789"[below(21)];
            }
        }
        return text;
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i)
        texts.push_back(makeText(4));
    std::vector<std::string> expected;
    const char *const words[] = {"", "w", "a longer word of text", "{0}"};
    for (int round = 0; round < 1500; ++round) {
        const std::string &text = texts[std::size_t(below(int(texts.size())))];
        const int n = below(100000) - 50000;
        const std::string word = words[below(4)];
        const char *other = words[below(4)];
        if (below(3) == 0) {
            // 2.5 is fmt's to write: the walk's own pieces, not the direct pass.
            rtraceLog(2, text.c_str(), n, word, 2.5, other);
            expected.push_back(fmt::format(fmt::runtime(text), n, word, 2.5, other));
        } else {
            const long long wide = std::numeric_limits<long long>::min() + round;
            rtraceLog(2, text.c_str(), n, word, wide, other);
            expected.push_back(fmt::format(fmt::runtime(text), n, word, wide, other));
        }
    }
    expectBodies(expected);
}
// Texts of one size with the same first and last eight bytes share the
// writer's place for a kept text: each differs from the one kept there in
// one character only, at any place between those bytes, and so at every
// place of a comparison that reads a text in pieces (its last piece ending
// at the text's end). Sizes up to the longest text kept and on both sides of
// such pieces' bounds; each text in turn with the one it would be mistaken
// for, every line written as fmt writes it.
TEST_F(RLogTest, KeptTextsDifferingInOneCharacterAnywhereAreToldApart)
{
    start(64u << 20, 2);
    std::vector<std::string> expected;
    const auto both = [&expected](const std::string &text, int n) {
        rtraceLog(2, text.c_str(), n);
        expected.push_back(fmt::format(fmt::runtime(text), n));
    };
    for (const std::size_t size : {16, 17, 23, 24, 31, 32, 33, 47, 48, 49, 85, 191, 192}) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::string base = "{0} kept";
        for (std::size_t i = base.size(); i + 8 < size; ++i)
            base += char('a' + i % 26);
        base += " the end";
        ASSERT_EQ(base.size(), size);
        for (std::size_t at = 8; at + 8 < size; ++at) {
            std::string other = base;
            other[at] = '#';
            both(base, int(at));
            both(other, int(at));
        }
    }
    expectBodies(expected);
}

// A line's packed bytes fit its slot in the queue or go to the heap: across
// that bound, whatever it is, with the format text a literal (its address
// travels) or copied, with a text argument and a number beside it, every
// line is written as fmt writes it.
TEST_F(RLogTest, LinesOfEverySizeAroundASlotsRoomAreWrittenAsFmtWritesThem)
{
    start(64u << 20, 2);
    const std::string copied = "RSlot::copied {1} {0} end";
    std::vector<std::string> expected;
    for (std::size_t size = 100; size <= 300; ++size) {
        const std::string arg(size, char('a' + size % 26));
        const int n = int(size);
        rtraceLog(2, "RSlot::literal {0} {1}", arg, n);
        expected.push_back(fmt::format("RSlot::literal {0} {1}", arg, n));
        rtraceLog(2, copied, arg, n);
        expected.push_back(fmt::format(fmt::runtime(copied), arg, n));
    }
    EXPECT_EQ(bodies(), expected);
}

// Every kind of argument, whether copied for the writer thread or formatted
// in the caller, gives the line fmt gives for the same text and arguments.
TEST_F(RLogTest, EveryArgumentKindIsWrittenAsFmtFormatsIt)
{
    start(64u << 20, 2);
    struct Case
    {
        const char *name;
        std::function<void()> log;
        std::string expected;
    };
    const std::string text = "abc";
    const std::string_view view = "a view, not the whole";
    const std::string_view part = view.substr(2, 4);
    const char *cstring = "plain C text";
    const char *nullText = nullptr;
    char mutableText[] = "mutable";
    const std::string thousand(1000, 'k');
    int target = 0;
    void *pointer = &target;
    const std::vector<int> numbers = {1, 2, 3};
    const Named named{"a named value"};
#define RLOG_CASE(name, pattern, ...)                                                              \
    Case                                                                                           \
    {                                                                                              \
        name, [&] { rtraceLog(2, pattern, __VA_ARGS__); }, fmt::format(pattern, __VA_ARGS__)       \
    }
    const std::vector<Case> cases = {
        RLOG_CASE("int8", "{0}", std::int8_t(-128)),
        RLOG_CASE("uint8", "{0}", std::uint8_t(255)),
        RLOG_CASE("int16", "{0}", std::int16_t(-32768)),
        RLOG_CASE("uint16", "{0:x}", std::uint16_t(65535)),
        RLOG_CASE("int32", "{0}", std::numeric_limits<std::int32_t>::min()),
        RLOG_CASE("uint32", "{0}", std::numeric_limits<std::uint32_t>::max()),
        RLOG_CASE("int64", "{0}", std::numeric_limits<std::int64_t>::min()),
        RLOG_CASE("uint64", "{0:#x}", std::numeric_limits<std::uint64_t>::max()),
        RLOG_CASE("long and unsigned long", "{0} {1}", -5L, 5UL),
        RLOG_CASE(
            "integers of every width in plain fields", "{0} {1} {2} {3} {4} {5} {6} {7} {8}",
            std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::uint16_t>::max(),
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max(),
            std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
            std::numeric_limits<std::uint64_t>::max(), 0, -1LL),
        RLOG_CASE("double with precision", "{0:.2f}", 3.14159),
        RLOG_CASE("double, width and exponent", "[{0:12.3e}]", -1234.5678),
        RLOG_CASE("float", "{0}", 0.1f),
        RLOG_CASE("long double", "{0}", 2.5L),
        RLOG_CASE("bool", "{0} {1} {1:d}", false, true),
        RLOG_CASE("char and its code", "{0} {0:d}", 'x'),
        RLOG_CASE("enum with a formatter", "{0}/{1:>5}", Gear::Low, Gear::High),
        RLOG_CASE("pointer", "{0}", pointer),
        RLOG_CASE("null pointer", "{0}", nullptr),
        RLOG_CASE("null text as a pointer", "{0:p} {1:p}", nullText, static_cast<char *>(nullptr)),
        RLOG_CASE("std::string with width", "[{0:>6}]", text),
        RLOG_CASE("string_view of a part", "[{0}]", part),
        RLOG_CASE("const char*", "{0}", cstring),
        RLOG_CASE("char array", "{0}", "a literal"),
        RLOG_CASE("char* of a mutable array", "{0}", static_cast<char *>(mutableText)),
        RLOG_CASE("empty texts", "[{0}][{1}][{2}]", std::string(), std::string_view(), ""),
        RLOG_CASE("texts holding braces and fields", "[{0}][{1}][{2}][{3}]", std::string("{0}}"),
                  std::string_view("{{"), "}{1}", static_cast<char *>(mutableText)),
        RLOG_CASE("a 1,000-byte string", "{0}!", thousand),
        RLOG_CASE("positional and repeated", "{2}{1}{0}{1}{2}", 1, text, 2.5),
        RLOG_CASE("trivially copyable type with a formatter", "{0} {0:03}", Point{4, -2}),
        RLOG_CASE("types with formatters in plain fields", "{0} {1}", Point{4, -2}, Gear::High),
        RLOG_CASE("thread id", "{0}", std::this_thread::get_id()),
        RLOG_CASE("vector (the caller's path)", "{0}", numbers),
        RLOG_CASE("non-trivial type (the caller's path)", "{0:>15}", named),
        RLOG_CASE("mixed kinds", "{0} {1} {2}", 7, named, text),
    };
#undef RLOG_CASE
    for (const Case &c : cases) {
        c.log();
        const auto lines = bodies();
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines.back(), c.expected) << c.name;
    }
}

// Texts made at random of runs, escaped braces and fields (plain, with a
// width, precision or type, automatic, malformed), each logged again and again (the
// writer keeps a text it walked and writes it again from what it kept) with
// arguments of several types and counts, those it writes itself and those
// left to fmt: every line is fmt's own, or the failure line where fmt
// refuses the text.
TEST_F(RLogTest, RandomTextsAndArgumentsAreWrittenAsFmtWritesThem)
{
    start(64u << 20, 2);
    std::mt19937 random(20270101);
    const auto pick = [&random](std::size_t n) { return std::size_t(random() % n); };
    // Plain fields, twice as likely as each of the rest.
    const std::vector<std::string> fields = {"{0}", "{1}", "{2}", "{3}", "{0}", "{1}"};
    const std::vector<std::string> others = {"{{",       "}}",    "{",      "}",
                                             "{}",       "{0:x}", "{1:>8}", "{2:.2f}",
                                             "{0:<5}",   "{10}",  "{00}",   "{1 }",
                                             "ab",       " ",     "::",     "x y z",
                                             "\xc3\xa9", "0",     "9}",     std::string(70, 'w')};
    std::vector<std::string> pieces = fields;
    pieces.insert(pieces.end(), others.begin(), others.end());
    const auto makeText = [&] {
        std::string t;
        for (std::size_t n = pick(9); n > 0; --n)
            t += pieces[pick(pieces.size())];
        return t;
    };
    const auto of = [&pick](const auto &values) { return values[pick(values.size())]; };
    const std::vector<long long> longs = {std::numeric_limits<long long>::min(),
                                          std::numeric_limits<long long>::max(), 0, -1, 42};
    const std::vector<unsigned long long> unsignedLongs = {
        std::numeric_limits<unsigned long long>::max(), 0, 10, 99999};
    const std::vector<int> ints = {std::numeric_limits<int>::min(), -7, 0, 100000};
    const std::vector<short> shorts = {std::numeric_limits<short>::min(), 3};
    const std::vector<unsigned short> unsignedShorts = {65535, 0};
    const std::vector<unsigned> unsigneds = {std::numeric_limits<unsigned>::max(), 1};
    const std::vector<long> longValues = {std::numeric_limits<long>::min(), 12};
    const std::vector<std::string> texts = {"", "text", "{0}", "x}", std::string(300, 'z')};
    // A null one is fmt's to judge, and fmt (9) itself reads it past its
    // end in a field with a width or precision:
    // BadFormatTextsNeverThrowAndKeepTextAndArguments.
    const std::vector<const char *> cstrings = {"c", "", "{1}{"};
    const std::vector<double> doubles = {2.5, -0.0, 1e300, 0.1};
    struct Wanted
    {
        std::string line;
        bool failure;
    };
    std::vector<Wanted> wanted;
    const auto check = [&wanted](const std::string &text, const auto &...args) {
        Wanted w{{}, false};
        try {
            w.line = fmt::format(fmt::runtime(text), args...);
        } catch (const fmt::format_error &) {
            w = {text + " [log format error: ", true};
        }
        for (int i = 0; i < 2; ++i) {
            rtraceLog(2, text, args...);
            wanted.push_back(w);
        }
    };
    // A pool of texts, each met again with other arguments, more than the
    // writer keeps.
    std::vector<std::string> pool(150);
    for (std::string &text : pool)
        text = makeText();
    for (int round = 0; round < 3000; ++round) {
        const std::string &text = of(pool);
        const std::string s = of(texts);
        switch (pick(6)) {
        case 0:
            check(text, of(longs), s, of(ints));
            break;
        case 1:
            check(text, of(unsignedLongs), of(cstrings), of(shorts), of(unsigneds));
            break;
        case 2:
            check(text, of(longValues), std::string_view(s), of(unsignedShorts));
            break;
        case 3:
            check(text, of(ints), of(doubles), bool(pick(2)), char('a' + pick(26)));
            break;
        case 4:
            check(text, s.c_str(), of(longs));
            break;
        default:
            check(text, of(ints));
            break;
        }
    }
    const std::vector<std::string> lines = bodies();
    ASSERT_EQ(lines.size(), wanted.size());
    int wrong = 0;
    for (std::size_t i = 0; i < lines.size() && wrong < 10; ++i) {
        const bool fits =
            wanted[i].failure ? lines[i].rfind(wanted[i].line, 0) == 0 : lines[i] == wanted[i].line;
        if (!fits)
            ++wrong;
        EXPECT_TRUE(fits) << "line " << i << ": [" << lines[i] << "], wanted [" << wanted[i].line
                          << "]";
    }
}

// A type that writes its own text (RTraceWriter) is written by it in a plain
// field, wherever the line is made (on the writer thread, from a text it
// walked before or not, or in the caller, beside an argument only the
// caller formats), among arguments of other kinds, at its widest and
// narrowest; a field with a width goes to its formatter, as fmt writes it.
TEST_F(RLogTest, ATypeThatWritesItselfIsWrittenByItsWriterWhereverTheLineIsMade)
{
    start(64u << 20, 2);
    const std::vector<Meter> meters = {{std::numeric_limits<long long>::min(), false},
                                       {std::numeric_limits<long long>::max(), true},
                                       {0, true},
                                       {-12, false}};
    const Named named{"named"};
    std::vector<std::string> expected;
    int widthFields = 0;
    g_meterFormatted = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Meter &m : meters) {
            const std::string t = meterText(m);
            rtraceLog(2, "RMeter::one {0}", m);
            expected.push_back("RMeter::one " + t);
            rtraceLog(2, "RMeter::among {0}|{1}|{2}|{1}|{3}", round, m, "text", std::string("s"));
            expected.push_back(fmt::format("RMeter::among {}|{}|text|{}|s", round, t, t));
            rtraceLog(2, "RMeter::two {1}{0}{{}}", m, Meter{m.value / 2, !m.on});
            expected.push_back("RMeter::two " + meterText({m.value / 2, !m.on}) + t + "{}");
            rtraceLog(2, "RMeter::in the caller {0} {1}", m, named);
            expected.push_back("RMeter::in the caller " + t + " named");
            rtraceLog(2, "RMeter::width [{0:>30}]", m);
            expected.push_back(fmt::format("RMeter::width [{:>30}]", t));
            ++widthFields;
        }
    }
    const std::vector<std::string> lines = bodies();
    EXPECT_EQ(lines, expected);
    // Only the fields with a width went to the formatter.
    EXPECT_EQ(g_meterFormatted.load(), widthFields);
}

// What a line is made of is copied at the call: the caller may change or
// free its arguments and the format text right after it. A value that only
// points at its text, or an enum with a formatter of its own, is formatted by
// the caller, one of plain values by the writer thread.
TEST_F(RLogTest, ALineKeepsWhatItsArgumentsHeldAtTheCall)
{
    start();
    std::string changed = "before";
    auto destroyed = std::make_unique<std::string>(40, 'd');
    std::string format = "text {0} {1} {2}";
    rtraceLog(2, format, changed, *destroyed, changed.c_str());
    changed.assign("AFTER!");
    destroyed.reset();
    format.assign("oops {0} {1} {2}");
    rtraceLog(2, std::string("from a temporary {0}"), 5);

    std::string pointed = "as at the call";
    g_formattedOn = std::thread::id();
    rtraceLog(2, "ref {0}", Ref{&pointed});
    EXPECT_EQ(g_formattedOn.load(), std::this_thread::get_id()) << "formatted later, elsewhere";
    pointed.assign("changed later");

    // An enum's own formatter may read other state: it runs at the call.
    g_formattedOn = std::thread::id();
    rtraceLog(2, "gear {0}", Gear::High);
    EXPECT_EQ(g_formattedOn.load(), std::this_thread::get_id()) << "formatted later, elsewhere";

    rtraceLog(2, "point {0}", Point{1, 2});
    const auto lines = bodies();
    EXPECT_NE(g_formattedOn.load(), std::this_thread::get_id()) << "formatted in the caller";
    EXPECT_EQ(lines, (std::vector<std::string>{"text before " + std::string(40, 'd') + " before",
                                               "from a temporary 5", "ref as at the call",
                                               "gear high", "point (1,2)"}));
}

// A text that does not fit its arguments (or an argument fmt refuses, such
// as a null char pointer) gives exactly the failure line, whichever thread
// formats it.
namespace {

const char kStaticText[] = "static const {0}";
char g_mutableText[] = "mutable {0}";

// Logs with a format text in this call's own frame, which the next call
// writes over.
__attribute__((noinline)) void logWithALocalText(int n)
{
    const char text[] = "local const {0}";
    rtraceLog(2, text, n);
}

__attribute__((noinline)) void writeOverTheStack()
{
    volatile char junk[256];
    for (char &c : const_cast<char(&)[256]>(junk))
        c = 'x';
}

} // namespace

// A format text in the read-only part of the code that logs it (a literal,
// a constant array) is handed over by its address; any other text is copied
// at the call, so that what it holds later never reaches the line. The
// writer is held until every text has changed.
TEST_F(RLogTest, AFormatTextIsWrittenAsItWasAtTheCallWhereverItLies)
{
    namespace D = Zq::RLogDetail;
    char local[16];
    std::strcpy(local, "on the stack");
    const std::string owned = "a string's own characters";
    EXPECT_TRUE(D::isLinkedConstant("a literal"));
    EXPECT_TRUE(D::isLinkedConstant(kStaticText));
    EXPECT_FALSE(D::isLinkedConstant(g_mutableText));
    EXPECT_FALSE(D::isLinkedConstant(local));
    EXPECT_FALSE(D::isLinkedConstant(owned));

    start();
    g_gateOpen = false;
    rtraceLog(2, "held {0}", Gate{});
    rtraceLog(2, "literal {0}", 1);
    rtraceLog(2, kStaticText, 2);
    rtraceLog(2, g_mutableText, 3);
    logWithALocalText(4);
    writeOverTheStack();
    auto heap = std::make_unique<std::string>("heap {0} and more than a short string holds");
    rtraceLog(2, *heap, 5);
    const std::string before = "mutable {0}";
    std::memcpy(g_mutableText, "CHANGED {0}", sizeof g_mutableText);
    heap->assign(heap->size(), '#');
    heap.reset();
    g_gateOpen = true;
    const auto lines = bodies();
    std::memcpy(g_mutableText, before.c_str(), sizeof g_mutableText);
    EXPECT_EQ(lines, (std::vector<std::string>{"held gate", "literal 1", "static const 2",
                                               "mutable 3", "local const 4",
                                               "heap 5 and more than a short string holds"}));
}

TEST_F(RLogTest, AFormatFailureGivesTheFailureLine)
{
    start();
    struct Case
    {
        const char *name;
        std::function<void()> log;
        std::function<void()> format; // what throws in fmt
        const char *text;
        std::string args;
    };
    const char *null = nullptr;
    const Named named{"n"};
    const std::vector<Case> cases = {
        {"a field too many", [] { rtraceLog(2, "RA::b {0} {1}", 7); },
         [] { (void)fmt::format(fmt::runtime("RA::b {0} {1}"), 7); }, "RA::b {0} {1}", "7"},
        {"a field too many, texts", [] { rtraceLog(2, "{0} {1} {2}", "a", std::string("b")); },
         [] { (void)fmt::format(fmt::runtime("{0} {1} {2}"), "a", std::string("b")); },
         "{0} {1} {2}", "a, b"},
        {"a format unfit for the type", [] { rtraceLog(2, "{0:.2f}", 5); },
         [] { (void)fmt::format(fmt::runtime("{0:.2f}"), 5); }, "{0:.2f}", "5"},
        {"null char pointer", [&] { rtraceLog(2, "name:{0}, id:{1}", null, 3); },
         [&] { (void)fmt::format(fmt::runtime("name:{0}, id:{1}"), null, 3); }, "name:{0}, id:{1}",
         "?, 3"},
        {"the caller's path", [&] { rtraceLog(2, "{0} {1}", named); },
         [&] { (void)fmt::format(fmt::runtime("{0} {1}"), named); }, "{0} {1}", "n"},
    };
    for (const Case &c : cases) {
        std::string reason;
        try {
            c.format();
        } catch (const std::exception &e) {
            reason = e.what();
        }
        ASSERT_FALSE(reason.empty()) << c.name;
        c.log();
        EXPECT_EQ(bodies().back(), Zq::RLog::formatFailureLine(c.text, reason.c_str(), c.args))
            << c.name;
    }
}

// The writer lays out many lines in one buffer before it writes them: a
// line whose formatting fails there (a field too many, a format unfit for
// its type, a null text) gives its failure line and takes nothing of the
// lines before and after it in the same batch. Logged in one go, without a
// flush between them, they reach the writer together.
TEST_F(RLogTest, AFailedLineLeavesTheLinesAroundItWhole)
{
    start();
    const char *null = nullptr;
    struct Case
    {
        std::function<void()> log;
        std::function<void()> format; // what throws in fmt
        const char *text;
        std::string args;
    };
    const std::vector<Case> cases = {
        {[] { rtraceLog(2, "RB::c {0} {1}", 7); },
         [] { (void)fmt::format(fmt::runtime("RB::c {0} {1}"), 7); }, "RB::c {0} {1}", "7"},
        {[] { rtraceLog(2, "RB::d {0:.2f}", 5); },
         [] { (void)fmt::format(fmt::runtime("RB::d {0:.2f}"), 5); }, "RB::d {0:.2f}", "5"},
        {[&] { rtraceLog(2, "RB::e name:{0}, id:{1}", null, 3); },
         [&] { (void)fmt::format(fmt::runtime("RB::e name:{0}, id:{1}"), null, 3); },
         "RB::e name:{0}, id:{1}", "?, 3"},
    };
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string reason;
        try {
            cases[i].format();
        } catch (const std::exception &e) {
            reason = e.what();
        }
        ASSERT_FALSE(reason.empty()) << i;
        expected.push_back("RB::before " + std::to_string(i) + " of " + std::string(40, 'x'));
        expected.push_back(
            Zq::RLog::formatFailureLine(cases[i].text, reason.c_str(), cases[i].args));
        expected.push_back("RB::after " + std::to_string(i));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        rtraceLog(2, "RB::before {0} of {1}", i, std::string(40, 'x'));
        cases[i].log();
        rtraceLog(2, "RB::after {0}", i);
    }
    std::vector<std::string> got;
    for (const std::string &b : bodies()) {
        if (b.rfind("RB::", 0) == 0)
            got.push_back(b);
    }
    EXPECT_EQ(got, expected);
}

TEST_F(RLogTest, LevelsDropLinesBelowTheSetLevel)
{
    start();
    struct Case
    {
        int level;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {1, {"debug", "info", "error"}},
        {2, {"info", "error"}},
        {4, {"error"}},
        {6, {}},
    };
    for (const Case &c : cases) {
        Zq::RLog::setTraceLevel(c.level);
        EXPECT_EQ(Zq::RLog::traceLevel(), c.level);
        const std::size_t before = bodies().size();
        rtraceLog(1, "debug");
        rtraceLog(2, "info");
        rtraceLog(4, "error");
        const auto all = bodies();
        const std::vector<std::string> added(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(added, c.expected) << "level " << c.level;
    }
}

TEST_F(RLogTest, LevelSetBeforeInitHoldsForTheNewLogger)
{
    Zq::RLog::setTraceLevel(6);
    start();
    rtraceLog(4, "hidden");
    EXPECT_TRUE(bodies().empty());
}

TEST_F(RLogTest, InitCreatesTheFolderPrivateWithItsParents)
{
    const std::string path = start();
    struct stat st;
    ASSERT_EQ(::stat(m_dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(fs::path(path).parent_path().string(), m_dir);
    EXPECT_TRUE(fs::exists(path)); // exists before any line: the start-up prunes right away
}

TEST_F(RLogTest, InitFailsWhereNoFolderCanBeMade)
{
    std::ofstream(m_root + "/file").put('x');
    EXPECT_FALSE(Zq::RLog::init(m_root + "/file/logs"));
    EXPECT_EQ(Zq::RLog::traceLogger(), nullptr);
    EXPECT_EQ(Zq::RLog::CreateTraceCache(100, 1, m_root + "/file/logs"), "");
}

TEST_F(RLogTest, EmptyFolderTextReinitialisesInPlace)
{
    const std::string path = start();
    Zq::RLog::setTraceLevel(2);
    rtraceLog(2, "before");
    const auto first = Zq::RLog::traceLogger();
    ASSERT_TRUE(Zq::RLog::init(""));
    const auto second = Zq::RLog::traceLogger();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    rtraceLog(2, "after");
    EXPECT_EQ(Zq::RLog::currentLogFile(), path);
    EXPECT_EQ(bodies(), (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(logFilesSorted().size(), 1u);
}

TEST_F(RLogTest, EmptyFolderTextWithoutEarlierFolderSetsUpNothing)
{
    EXPECT_FALSE(Zq::RLog::init(""));
    EXPECT_EQ(Zq::RLog::traceLogger(), nullptr);
    EXPECT_EQ(Zq::RLog::CreateTraceCache(100, 1, ""), "");
}

TEST_F(RLogTest, CreateTraceCacheWithEmptyFolderUsesTheInitFolder)
{
    ASSERT_TRUE(Zq::RLog::init(m_dir));
    const std::string path = Zq::RLog::CreateTraceCache(1000, 2, "");
    EXPECT_EQ(fs::path(path).parent_path().string(), m_dir);
}

TEST_F(RLogTest, NothingIsWrittenAfterQuit)
{
    const std::string path = start();
    rtraceLog(2, "last");
    const auto held = Zq::RLog::traceLogger();
    Zq::RLog::quit();
    EXPECT_EQ(Zq::RLog::traceLogger(), nullptr);
    EXPECT_EQ(Zq::RLog::currentLogFile(), "");
    held->info("from a logger held across quit");
    held->flush();
    testing::internal::CaptureStdout();
    rtraceLog(2, "after quit");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rtrace logger init failed!\n");
    std::vector<std::string> lines;
    for (const auto &l : readLines(path))
        lines.push_back(body(l));
    EXPECT_EQ(lines, (std::vector<std::string>{"last"}));
}

TEST_F(RLogTest, FilesRollAtTheSizeLimitAndOnlyCountRemain)
{
    const std::uint32_t limit = 600;
    start(limit, 3);
    for (int i = 0; i < 200; ++i)
        rtraceLog(2, "line {0:03} with some padding text", i);

    const auto names = logFilesSorted();
    ASSERT_EQ(names.size(), 3u);
    const std::regex pattern(R"(rtrace_\d{8}_\d{6}_\d{3}\.log)");
    int previous = -1;
    for (const std::string &n : names) {
        EXPECT_TRUE(std::regex_match(n, pattern)) << n;
        EXPECT_LE(fs::file_size(m_dir + "/" + n), limit) << n;
        // Name order is age order: the lines run on from one file to the next.
        for (const std::string &l : readLines(m_dir + "/" + n)) {
            const int index = std::stoi(body(l).substr(5, 3));
            EXPECT_EQ(index, previous < 0 ? index : previous + 1) << n;
            previous = index;
        }
    }
    EXPECT_EQ(previous, 199);
    EXPECT_EQ(fs::path(Zq::RLog::currentLogFile()).filename().string(), names.back());
}

TEST_F(RLogTest, LineLongerThanTheLimitGetsAFileOfItsOwn)
{
    start(100, 5);
    rtraceLog(2, "short");
    rtraceLog(2, "{0}", std::string(300, 'x'));
    rtraceLog(2, "short again");
    const auto names = logFilesSorted();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(body(readLines(m_dir + "/" + names[1]).at(0)), std::string(300, 'x'));
    EXPECT_EQ(readLines(m_dir + "/" + names[1]).size(), 1u);
}

// Lines far longer than the writer's batch buffer, among short ones, arrive
// whole and in order.
TEST_F(RLogTest, AVeryLongLineArrivesWholeBetweenShortOnes)
{
    start(64u << 20, 2);
    const std::string huge(3u << 20, 'h');
    rtraceLog(2, "short one");
    rtraceLog(2, "{0}", huge);
    rtraceLog(2, "short two");
    rtraceLog(2, "{0}", huge.substr(0, 300000));
    rtraceLog(2, "short three");
    const auto lines = bodies();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "short one");
    EXPECT_TRUE(lines[1] == huge) << lines[1].size();
    EXPECT_EQ(lines[2], "short two");
    EXPECT_TRUE(lines[3] == huge.substr(0, 300000)) << lines[3].size();
    EXPECT_EQ(lines[4], "short three");
}

TEST_F(RLogTest, ZeroCountKeepsOneFile)
{
    start(200, 0);
    for (int i = 0; i < 30; ++i)
        rtraceLog(2, "line {0}", i);
    EXPECT_EQ(logFilesSorted().size(), 1u);
    EXPECT_EQ(bodies().back(), "line 29");
}

TEST_F(RLogTest, ALaterRunsFileSortsAfterTheEarlierOnes)
{
    const std::string first = start();
    rtraceLog(2, "run one");
    Zq::RLog::quit();
    const std::string second = start();
    ASSERT_NE(first, second);
    const auto names = logFilesSorted();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(m_dir + "/" + names[0], first);
    EXPECT_EQ(m_dir + "/" + names[1], second);
}

TEST_F(RLogTest, ConcurrentLinesStayWholeAndInOrderPerThread)
{
    start(64u << 20, 2);
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &go] {
            while (!go.load())
                std::this_thread::yield();
            for (int n = 0; n < kLines; ++n)
                rtraceLog(2, "t{0} n{1} end", t, n);
        });
    }
    // One thread re-initialises and changes the level while the others log.
    threads.emplace_back([&go] {
        while (!go.load())
            std::this_thread::yield();
        for (int i = 0; i < 50; ++i) {
            Zq::RLog::init("");
            Zq::RLog::setTraceLevel(2);
        }
    });
    go = true;
    for (auto &th : threads)
        th.join();

    std::map<int, int> next;
    const std::regex pattern(R"(t(\d+) n(\d+) end)");
    const auto lines = bodies();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    for (const std::string &l : lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, pattern)) << l;
        const int t = std::stoi(m[1]);
        const int n = std::stoi(m[2]);
        EXPECT_EQ(n, next[t]) << l;
        next[t] = n + 1;
    }
}

// The file as it stands, without asking the logger to write it out first.
std::string fileText(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits (bounded) until the file on its own holds `text`: the writer thread
// and the file's flushing bring it there, nobody asks for it.
bool fileComesToHold(const std::string &path, const std::string &text)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fileText(path).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(RLogTest, ALineBelowTheLevelIsNeverFormatted)
{
    start();
    Zq::RLog::setTraceLevel(3);
    g_formatted = 0;
    rtraceLog(2, "RTest::quiet::{0}", Counted{});
    rtraceLog(0, "RTest::quiet::{0}", Counted{});
    EXPECT_EQ(g_formatted.load(), 0);
    EXPECT_FALSE(Zq::RLog::isEnabled(2));
    EXPECT_TRUE(Zq::RLog::isEnabled(3));
    rtraceLog(4, "RTest::loud::{0}", Counted{});
    EXPECT_EQ(g_formatted.load(), 1);
    EXPECT_EQ(bodies(), (std::vector<std::string>{"RTest::loud::counted"}));
}

// Written lines reach the file without a flush call: a warning at once after
// the writer thread took it, an information line by the flush timer.
TEST_F(RLogTest, LinesReachTheFileWithoutBeingAskedFor)
{
    struct Case
    {
        int level;
        const char *text;
    };
    const Case cases[] = {{3, "RTest::warned"}, {4, "RTest::failed"}, {2, "RTest::informed"}};
    const std::string path = start();
    for (const Case &c : cases) {
        rtraceLog(c.level, c.text);
        EXPECT_TRUE(fileComesToHold(path, c.text)) << c.text;
    }
}

// The numbers n of the lines "<tag> n ..." in `text`, in file order.
std::vector<int> numbersOf(const std::string &text, const std::string &tag)
{
    std::vector<int> numbers;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string::size_type at = line.find(tag + " ");
        if (at != std::string::npos)
            numbers.push_back(std::stoi(line.substr(at + tag.size() + 1)));
    }
    return numbers;
}

std::vector<int> zeroTo(int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        numbers[static_cast<std::size_t>(n)] = n;
    return numbers;
}

// Lines of about 100 bytes: a burst of kBurstLines crosses several of the
// boundaries the writer writes a burst up to, and its tail is kept back for
// the next write.
constexpr int kBurstLines = 9000;
void logBurst(const char *tag)
{
    for (int n = 0; n < kBurstLines; ++n)
        rtraceLog(2, "{0} {1} of a burst, padded to about a hundred bytes: ..........", tag, n);
}

// A burst's last lines, which the writer keeps back until its next write,
// are in the file, once each and in order, whatever ends the wait for them:
// a flush, the file's name asked for, quit, or a roll to a new file in the
// middle of the burst (the kept lines belong to the file before).
TEST_F(RLogTest, TheLinesKeptBackFromABurstAreInTheFileWhenItIsFlushedClosedOrRolled)
{
    struct Case
    {
        const char *name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"flush", [] { EXPECT_TRUE(Zq::RLog::flush()); }},
        {"current file", [] { EXPECT_FALSE(Zq::RLog::currentLogFile().empty()); }},
        {"quit", [] { Zq::RLog::quit(); }},
    };
    for (const Case &c : cases) {
        const std::string path = start(64u << 20, 2);
        logBurst("RBurst::line");
        c.end();
        EXPECT_EQ(numbersOf(fileText(path), "RBurst::line"), zeroTo(kBurstLines)) << c.name;
        Zq::RLog::quit();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // A limit the burst goes past halfway: the file is rolled in the middle
    // of a batch, with lines kept back from the run before the roll.
    constexpr std::uint32_t kLimit = 600000;
    start(kLimit, 3);
    logBurst("RBurst::line");
    const std::vector<std::string> names = logFilesSorted();
    ASSERT_EQ(names.size(), 2u);
    std::vector<int> numbers;
    for (const std::string &name : names) {
        const std::string text = fileText(m_dir + "/" + name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_LE(text.size(), kLimit) << name;
        EXPECT_EQ(text.front(), '[') << name;
        EXPECT_EQ(text.back(), '\n') << name;
        for (const int n : numbersOf(text, "RBurst::line"))
            numbers.push_back(n);
    }
    EXPECT_EQ(numbers, zeroTo(kBurstLines));
}

// A child forked while the writer keeps a burst's last lines back writes
// none of them (they are the parent's, which writes them once). The fork
// comes once the writer has written the burst up to the last boundary of
// 256 KiB it crosses: the file then ends on that boundary, and the rest
// waits in the sink until the writer's next flush, at the latest its timer.
// Whether the fork came before that flush is told by the file's size just
// before it; a fork that came after is made again with a new burst.
TEST_F(RLogTest, AForkedChildWritesNoneOfTheParentsKeptBackLines)
{
    constexpr std::uintmax_t kAlign = 256u << 10;
    // A burst's file always holds the same bytes (stamps are of fixed
    // width, the thread is this one): its size, and its last boundary.
    std::uintmax_t whole = 0;
    {
        const std::string path = start(64u << 20, 2);
        logBurst("RBurst::line");
        ASSERT_TRUE(Zq::RLog::flush());
        whole = fs::file_size(path);
        Zq::RLog::quit();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    const std::uintmax_t lastBoundary = whole / kAlign * kAlign;
    ASSERT_GE(lastBoundary, kAlign);
    ASSERT_LT(lastBoundary, whole);

    bool keptAtFork = false;
    for (int attempt = 0; attempt < 20 && !keptAtFork; ++attempt) {
        const std::string path = start(64u << 20, 2);
        logBurst("RBurst::line");
        // Waits for the writer to reach the last boundary (a safety net of
        // 20 s, for a writer that never does).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::error_code ec;
        std::uintmax_t atFork = 0;
        while ((atFork = fs::file_size(path, ec)) < lastBoundary &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rtraceLog(2, "RBurst::child");
            Zq::RLog::quit();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        Zq::RLog::quit();
        const std::string text = fileText(path);
        EXPECT_EQ(numbersOf(text, "RBurst::line"), zeroTo(kBurstLines)) << "attempt " << attempt;
        EXPECT_NE(text.find("RBurst::child"), std::string::npos) << "attempt " << attempt;
        keptAtFork = atFork == lastBoundary;
        fs::remove_all(m_dir, ec);
    }
    EXPECT_TRUE(keptAtFork) << "no fork came while the burst's last lines were kept back";
}

TEST_F(RLogTest, MoreLinesThanTheQueueHoldsAreAllWrittenInOrder)
{
    start(256u << 20, 2);
    constexpr int kThreads = 4;
    constexpr int kLines = 25000; // far beyond the queue's bound
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int n = 0; n < kLines; ++n)
                rtraceLog(n % 100 == 0 ? 4 : 2, "t{0} n{1}", t, n);
        });
    }
    for (auto &th : threads)
        th.join();
    const auto lines = bodies();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    std::map<int, int> next;
    const std::regex pattern(R"(t(\d+) n(\d+))");
    for (const std::string &l : lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, pattern)) << l;
        const int t = std::stoi(m[1]);
        EXPECT_EQ(std::stoi(m[2]), next[t]) << l;
        next[t] = std::stoi(m[2]) + 1;
    }
}

// Threads that keep logging (some through a logger they hold) while flush
// and then quit run: after a flush
// every line a thread had handed over before it is in the file (nothing
// waits for a later flush), after quit every line handed over before it is
// there, and nothing is added once quit returned. Each thread's lines are in
// its order, without a gap or a repeat.
TEST_F(RLogTest, LinesOfThreadsLoggingThroughFlushAndQuitAreAllThereAndNoneAfter)
{
    const std::string path = start(256u << 20, 2);
    constexpr int kThreads = 6;
    // The threads log up to `allowed` lines each (then wait for more), so
    // that they are still logging while flush and quit run, yet the file
    // stays small.
    std::atomic<int> allowed{0};
    std::atomic<bool> stop{false};
    std::vector<std::atomic<int>> handed(kThreads);
    for (auto &h : handed)
        h = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &stop, &allowed, &handed] {
            // Half of them keep the logger and log through it, as a part that
            // holds it across quit does.
            const std::shared_ptr<spdlog::logger> held = t % 2 ? Zq::RLog::traceLogger() : nullptr;
            for (int n = 0; !stop.load();) {
                if (n >= allowed.load()) {
                    std::this_thread::yield();
                    continue;
                }
                if (held)
                    held->log(n % 97 == 0 ? spdlog::level::warn : spdlog::level::info, "t{} n{}", t,
                              n);
                else
                    rtraceLog(n % 97 == 0 ? 3 : 2, "t{0} n{1}", t, n);
                handed[std::size_t(t)].store(++n);
            }
        });
    }
    // Each thread's lines in the file, checked to run 0, 1, 2 ... : how many.
    // The writer may be amid a line: what follows the last line end is left.
    const auto counts = [](const std::string &text) {
        std::map<int, int> next;
        std::istringstream in(text.substr(0, text.rfind('\n') + 1));
        for (std::string l; std::getline(in, l);) {
            int t = -1;
            int n = -1;
            if (std::sscanf(body(l).c_str(), "t%d n%d", &t, &n) != 2) {
                ADD_FAILURE() << "not a whole line: " << l;
                continue;
            }
            if (n != next[t])
                ADD_FAILURE() << "out of order: " << l << ", expected n" << next[t];
            next[t] = n + 1;
        }
        return next;
    };
    const auto snapshot = [&handed] {
        std::vector<int> s;
        for (auto &h : handed)
            s.push_back(h.load());
        return s;
    };
    // Waits until every thread handed over `more` lines past `marks`.
    const auto waitAllPast = [&](const std::vector<int> &marks, int more) {
        const auto past = [&] {
            for (int t = 0; t < kThreads; ++t)
                if (handed[std::size_t(t)].load() < marks[std::size_t(t)] + more)
                    return false;
            return true;
        };
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!past() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        return past();
    };

    std::vector<int> marks(kThreads, 0);
    for (int round = 0; round < 5; ++round) {
        allowed += 2000;
        ASSERT_TRUE(waitAllPast(marks, 500));
        marks = snapshot();
        EXPECT_TRUE(Zq::RLog::flush());
        const auto inFile = counts(fileText(path)); // the file as it stands
        for (int t = 0; t < kThreads; ++t)
            EXPECT_GE(inFile.count(t) ? inFile.at(t) : 0, marks[std::size_t(t)])
                << "round " << round << ", thread " << t;
    }

    allowed += 4000;
    ASSERT_TRUE(waitAllPast(marks, 500));
    testing::internal::CaptureStdout(); // "rtrace logger init failed!" once the log is gone
    marks = snapshot();
    Zq::RLog::quit();
    const std::string atQuit = fileText(path);
    // Where the threads stand before they may go on: taken after the
    // raise, a thread that logged its whole allowance meanwhile (a line
    // after quit costs next to nothing) would be asked for lines past it.
    const std::vector<int> beforeRaise = snapshot();
    allowed += 4000;
    const bool goneOn = waitAllPast(beforeRaise, 200);
    stop = true;
    for (auto &th : threads)
        th.join();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(goneOn) << "the threads went on logging after quit";

    const auto inFile = counts(atQuit);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_GE(inFile.count(t) ? inFile.at(t) : 0, marks[std::size_t(t)]) << "thread " << t;
    const std::string atEnd = fileText(path);
    EXPECT_TRUE(atEnd == atQuit) << "written after quit: " << atEnd.size() - atQuit.size()
                                 << " bytes, from " << atEnd.substr(atQuit.size(), 200);
}

// Lines of different threads are written in the order they were handed
// over: two threads taking turns (each logs, then hands the turn on) come
// out alternating.
TEST_F(RLogTest, LinesOfThreadsTakingTurnsComeOutInTurn)
{
    start();
    constexpr int kTurns = 2000;
    std::atomic<int> turn{0}; // even: the first thread's, odd: the second's
    const auto player = [&turn](int me) {
        for (int n = me; n < 2 * kTurns; n += 2) {
            while (turn.load() != n)
                std::this_thread::yield();
            rtraceLog(2, "turn {0}", n);
            turn.store(n + 1);
        }
    };
    std::thread first(player, 0);
    std::thread second(player, 1);
    first.join();
    second.join();
    const auto lines = bodies();
    ASSERT_EQ(lines.size(), std::size_t(2 * kTurns));
    for (int n = 0; n < 2 * kTurns; ++n)
        ASSERT_EQ(lines[std::size_t(n)], "turn " + std::to_string(n));
}

// A line logged just before quit is in the file quit closed; one logged by a
// forked child (which has no writer thread) is written by the child itself.
TEST_F(RLogTest, QuitAndAForkedChildWriteWhatWasLogged)
{
    const std::string path = start();
    rtraceLog(2, "RTest::beforeFork");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rtraceLog(2, "RTest::inTheChild");
        Zq::RLog::quit();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    rtraceLog(2, "RTest::lastBeforeQuit");
    Zq::RLog::quit();
    const std::string text = fileText(path);
    EXPECT_NE(text.find("RTest::inTheChild"), std::string::npos) << text;
    EXPECT_NE(text.find("RTest::lastBeforeQuit"), std::string::npos) << text;
    EXPECT_EQ(text.find("RTest::beforeFork"), text.rfind("RTest::beforeFork"))
        << "the parent's queued line is written once, by the parent";
}

// A forked child's lines carry the child's own thread id, not the id of the
// parent's thread that forked it, even when that thread had logged before.
TEST_F(RLogTest, AForkedChildsLinesCarryTheChildsThreadId)
{
    const std::string path = start();
    rtraceLog(2, "RTest::forkThreadColumn:parent");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rtraceLog(2, "RTest::forkThreadColumn:child");
        Zq::RLog::quit();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    Zq::RLog::quit();
    std::map<std::string, std::string> ids;
    for (const std::string &line : readLines(path)) {
        const auto at = line.find("RTest::forkThreadColumn:");
        if (at == std::string::npos)
            continue;
        // "[time] [info] [id] text": the third bracket.
        const auto open = line.rfind("] [", at);
        ASSERT_NE(open, std::string::npos) << line;
        ids[line.substr(at + 24)] = line.substr(open + 3, line.find(']', open + 3) - open - 3);
    }
    // The forking thread is the child's one thread, whose id is its pid.
    EXPECT_EQ(ids["parent"], std::to_string(::syscall(SYS_gettid)));
    EXPECT_EQ(ids["child"], std::to_string(child));
}

// A line the file sink could not write is not reported as flushed: the
// folder is replaced by a regular file of the same name, so no file can be
// opened there, whether for the first line or at a roll. Once the folder is
// back, later lines reach a new file and flush succeeds again.
TEST_F(RLogTest, FlushIsFalseForALineTheFolderCouldNotTake)
{
    struct Case
    {
        const char *name;
        bool openFirst; // a file is open and the lost line rolls it
    };
    const Case cases[] = {{"before the first file", false}, {"at a roll", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Zq::RLog::quit();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        if (c.openFirst) {
            start(200, 2);
            rtraceLog(2, "RTest::fits");
            ASSERT_TRUE(Zq::RLog::flush());
        } else {
            ASSERT_TRUE(Zq::RLog::init(m_dir));
        }
        fs::remove_all(m_dir);
        std::ofstream(m_dir) << "not a folder";
        ASSERT_TRUE(fs::is_regular_file(m_dir));

        rtraceLog(2, "RTest::lost {}", std::string(300, 'x'));
        EXPECT_FALSE(Zq::RLog::flush());

        fs::remove(m_dir);
        ASSERT_TRUE(fs::create_directory(m_dir));
        rtraceLog(2, "RTest::afterTheFolderIsBack");
        EXPECT_TRUE(Zq::RLog::flush());
        const std::string path = Zq::RLog::currentLogFile();
        ASSERT_FALSE(path.empty());
        EXPECT_NE(fileText(path).find("RTest::afterTheFolderIsBack"), std::string::npos);
    }
}

// A line the folder could not take just before the log moves to another
// folder, or just before quit, is still reported: by the next flush after
// the move, on the diagnostic output at quit (nobody can ask flush about
// that file afterwards). A quit that lost nothing says nothing.
TEST_F(RLogTest, ALineLostJustBeforeAMoveOrQuitIsReported)
{
    struct Case
    {
        const char *name;
        bool lose;
        bool quit; // else: init with another folder
    };
    const Case cases[] = {
        {"move", true, false}, {"quit", true, true}, {"quit, none lost", false, true}};
    const std::string report = "rtrace logger error: trace lines were lost before quit";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Zq::RLog::quit();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        ASSERT_TRUE(Zq::RLog::init(m_dir));
        if (c.lose) {
            fs::remove_all(m_dir);
            std::ofstream(m_dir) << "not a folder"; // no file can be opened there
        }
        rtraceLog(2, "RTest::perhapsLost");
        if (c.quit) {
            testing::internal::CaptureStderr();
            Zq::RLog::quit();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(said.find(report) != std::string::npos, c.lose) << said;
        } else {
            ASSERT_TRUE(Zq::RLog::init(m_root + "/other"));
            EXPECT_FALSE(Zq::RLog::flush()) << "the line lost before the move went unreported";
            rtraceLog(2, "RTest::inTheOtherFolder");
            EXPECT_TRUE(Zq::RLog::flush());
        }
        fs::remove_all(m_dir, ec);
    }
}

// The crash handler reads the open file's path without a lock, from any
// thread, while the file is being opened: it sees no path or the whole one.
TEST_F(RLogTest, TheCrashPathIsNoneOrWholeWhileTheFileOpens)
{
    std::atomic<bool> stop{false};
    std::atomic<int> seen{0};
    std::vector<std::string> bad; // the reader's until it is joined
    const std::string folder = m_dir;
    std::thread reader([&] {
        while (!stop.load()) {
            const std::string path = Zq::RLog::crashLogPath();
            if (path.empty())
                continue;
            // ".../rtrace_YYYYMMDD_HHMMSS_mmm.log"
            if (path.rfind(folder + "/rtrace_", 0) != 0 || path.size() != folder.size() + 31)
                bad.push_back(path);
            seen.fetch_add(1);
        }
    });
    const std::string path = start();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (seen.load() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    stop = true;
    reader.join();
    EXPECT_GT(seen.load(), 0);
    EXPECT_TRUE(bad.empty()) << bad.front();
    EXPECT_EQ(std::string(Zq::RLog::crashLogPath()), path);
}

// A write the file refuses (here the file size limit, as with a full disk)
// makes flush false and currentLogFile empty, although the file stays open.
// Run in a forked child, which writes its lines itself, so that the limit
// holds for that process alone.
TEST_F(RLogTest, AFailedWriteIsReportedByFlushAndCurrentLogFile)
{
    const std::string path = start();
    rtraceLog(2, "RTest::beforeTheLimit");
    ASSERT_TRUE(Zq::RLog::flush());
    const auto size = fs::file_size(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit
        {
        };
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(size);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(10);
        int result = 0;
        rtraceLog(2, "RTest::beyondTheLimit");
        if (Zq::RLog::flush())
            result |= 1;
        rtraceLog(2, "RTest::beyondTheLimitAgain");
        if (!Zq::RLog::currentLogFile().empty())
            result |= 2;
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const int result = WEXITSTATUS(status);
    ASSERT_NE(result, 10) << "the child could not lower its file size limit";
    EXPECT_EQ(result & 1, 0) << "flush reported a refused write as done";
    EXPECT_EQ(result & 2, 0) << "currentLogFile named a file that lacks a line";
    EXPECT_EQ(fileText(path).find("RTest::beyondTheLimit"), std::string::npos);
}

// A forked child that logs enough to roll its own files never removes the
// parent's: the parent's file stays, and its later lines are in it.
TEST_F(RLogTest, AForkedChildsRollingLeavesTheParentsFile)
{
    start(300, 1);
    rtraceLog(2, "RTest::parentBeforeFork");
    ASSERT_TRUE(Zq::RLog::flush());
    const std::string parentPath = Zq::RLog::currentLogFile();
    ASSERT_FALSE(parentPath.empty());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 20; ++i)
            rtraceLog(2, "RTest::child {:02} {}", i, std::string(100, 'c'));
        Zq::RLog::flush();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(fs::exists(parentPath)) << "the child removed the parent's file";
    // The child rolled: besides the parent's file there is the child's last.
    ASSERT_GE(logFilesSorted().size(), 2u);

    rtraceLog(2, "RTest::parentAfterChild");
    EXPECT_TRUE(Zq::RLog::flush());
    EXPECT_EQ(Zq::RLog::currentLogFile(), parentPath);
    EXPECT_NE(fileText(parentPath).find("RTest::parentAfterChild"), std::string::npos);
}

} // namespace

namespace {

constexpr const char *kExitChildDir = "RLOGTEST_EXIT_CHILD_DIR";
constexpr int kExitLines = 100000;

// Run in a fresh process by the test below (skipped otherwise): logs far more
// lines than the queue holds, then ends the process with exit() while the
// writer thread still has lines to write.
TEST(RLogExitChild, LogsAndExits)
{
    const char *dir = std::getenv(kExitChildDir);
    if (!dir || !*dir)
        GTEST_SKIP() << "only run as the child of AtExitEveryQueuedLineIsWritten";
    Zq::RLog::setTraceLevel(2);
    if (!Zq::RLog::init(dir) || Zq::RLog::CreateTraceCache(256u << 20, 1, dir).empty())
        ::_exit(3);
    for (int n = 0; n < kExitLines; ++n)
        rtraceLog(2, "RExitTest::line {0}", n);
    rtraceLog(2, "RExitTest::last");
    std::exit(0);
}

// A process that ends without quit (returning from main, exit()) still has
// every line it logged in its file, and the file only the blocks they take.
TEST(RLogExit, AtExitEveryQueuedLineIsWritten)
{
    char tmpl[] = "/tmp/rlogexit-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv(kExitChildDir, dir.c_str(), 1);
        ::execl(self.c_str(), self.c_str(), "--gtest_filter=RLogExitChild.LogsAndExits",
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::vector<std::string> files;
    for (const auto &e : fs::directory_iterator(dir))
        files.push_back(e.path().string());
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files.front());
    int lines = 0;
    std::string last;
    for (std::string l; std::getline(in, l); ++lines)
        last = l;
    EXPECT_EQ(lines, kExitLines + 1);
    EXPECT_NE(last.find("RExitTest::last"), std::string::npos) << last;
    // The file stayed open to the end: the blocks reserved past its end
    // while it was written were given back all the same.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(files.front().c_str(), &st), 0);
    EXPECT_LT(std::uint64_t(st.st_blocks) * 512, std::uint64_t(st.st_size) + (512u << 10));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

constexpr const char *kCrashChildDir = "RLOGTEST_CRASH_CHILD_DIR";
constexpr int kCrashLines = 10;

// Run in a fresh process by the test below (skipped otherwise): a few
// information lines (too few to wake the writer thread, which sleeps on its
// timer), then the crash handler's flush, then the end without anything else
// that would write them.
TEST(RLogCrashChild, LogsFlushesForACrashAndDies)
{
    const char *dir = std::getenv(kCrashChildDir);
    if (!dir || !*dir)
        GTEST_SKIP() << "only run as the child of TheCrashFlushWritesTheQueuedLines";
    Zq::RLog::setTraceLevel(2);
    if (!Zq::RLog::init(dir) || Zq::RLog::CreateTraceCache(1u << 20, 1, dir).empty())
        ::_exit(3);
    for (int n = 0; n < kCrashLines; ++n)
        rtraceLog(2, "RCrashTest::line {0}", n);
    Zq::RLog::flushForCrash();
    ::_exit(0); // as the crash handler ends: no exit handler, no flush of ours
}

// The crash handler's flush brings the lines still waiting for the writer
// thread into the file, so that the crash note can copy them.
TEST(RLogExit, TheCrashFlushWritesTheQueuedLines)
{
    char tmpl[] = "/tmp/rlogcrash-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv(kCrashChildDir, dir.c_str(), 1);
        ::execl(self.c_str(), self.c_str(),
                "--gtest_filter=RLogCrashChild.LogsFlushesForACrashAndDies",
                static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::vector<std::string> files;
    for (const auto &e : fs::directory_iterator(dir))
        files.push_back(e.path().string());
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files.front());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), std::size_t(kCrashLines));
    EXPECT_NE(lines.back().find("RCrashTest::line 9"), std::string::npos) << lines.back();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
