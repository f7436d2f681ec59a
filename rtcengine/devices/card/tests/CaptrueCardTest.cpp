// The capture card with a temporary program folder (whose path holds a
// blank, which a shell would split) and a fake control tool that writes each
// argument it got, in brackets, as one line of a log.

#include "rtcengine/devices/card/CaptrueCard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CaptrueCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/card-test-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        program = root / "program dir; $(x)";
        fs::create_directories(program / "sdk");
        tool = root / "bin" / "mwcap-control";
        fs::create_directories(tool.parent_path());
        log = root / "argv.log";
        std::ofstream(tool) << "#!/bin/sh\n"
                               "for a in \"$@\"; do printf '[%s]' \"$a\"; done >> '" +
                                   log.string() +
                                   "'\n"
                                   "echo >> '" +
                                   log.string() +
                                   "'\n"
                                   "echo \"switched $2\"\n";
        fs::permissions(tool, fs::perms::owner_all);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void writeIni(const std::string &body) { std::ofstream(program / "sdk/card.ini") << body; }
    CaptrueCard::Settings settings() const { return {program.string(), tool.string()}; }
    // One entry per run of the tool.
    std::vector<std::string> runs() const
    {
        std::vector<std::string> out;
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line))
            out.push_back(line);
        return out;
    }

    fs::path root, program, tool, log;
};

} // namespace

// The configured default input is selected at construction, by running the
// tool with its arguments as separate words.
TEST_F(CaptrueCardTest, ConstructionSelectsTheConfiguredInput)
{
    struct Case
    {
        const char *ini;
        std::vector<std::string> runs;
        std::vector<std::string> order; // names of GetSignalSources
        int current;
    };
    const Case cases[] = {
        {"[capture]\nsignalsource=1\n", {"[-v][sdi][/dev/video0]"}, {"SDI", "HDMI"}, 0},
        {"[capture]\nsignalsource=0\n", {"[-v][hdmi][/dev/video0]"}, {"HDMI", "SDI"}, 1},
        {"[capture]\nsignalsource=HDMI\n", {"[-v][hdmi][/dev/video0]"}, {"HDMI", "SDI"}, 1},
        {"[capture]\nsignalsource=2\n", {}, {"HDMI"}, 0},
        {"[capture]\ncardname=X\n", {}, {"HDMI"}, 0},
        {"", {}, {"HDMI"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini);
        fs::remove(log);
        writeIni(c.ini);
        CaptrueCard card(settings());
        EXPECT_EQ(runs(), c.runs);
        EXPECT_EQ(card.currentSignal(), c.current);
        std::list<ZQSignalSource> sources;
        EXPECT_TRUE(card.GetSignalSources(sources));
        std::vector<std::string> names;
        for (const auto &s : sources)
            names.push_back(s.name);
        EXPECT_EQ(names, c.order);
    }
}

TEST_F(CaptrueCardTest, SelectingAnInputRunsTheToolOnlyOnChange)
{
    writeIni("[capture]\nsignalsource=1\n");
    CaptrueCard card(settings());
    ZQSignalSource sdi;
    sdi.type = 0;
    ZQSignalSource hdmi;
    hdmi.type = 1;
    EXPECT_TRUE(card.SetOpenSignalSource(sdi)) << "already the current input";
    EXPECT_EQ(runs().size(), 1u);
    EXPECT_TRUE(card.SetChangeSignalSource(hdmi));
    EXPECT_TRUE(card.SetChangeSignalSource(hdmi));
    EXPECT_EQ(runs(),
              (std::vector<std::string>{"[-v][sdi][/dev/video0]", "[-v][hdmi][/dev/video0]"}));
    EXPECT_EQ(card.currentSignal(), 1);

    card.SetCardCaptureIndex(2);
    card.SetCardCaptureIndex(2);
    EXPECT_EQ(card.deviceIndex(), 2);
    EXPECT_EQ(runs().back(), "[-v][hdmi][/dev/video2]");
    EXPECT_EQ(runs().size(), 3u) << "the same index again runs nothing";
    EXPECT_TRUE(card.SetChangeSignalSource(sdi));
    EXPECT_EQ(runs().back(), "[-v][sdi][/dev/video2]");
    // No script is written into the program folder.
    EXPECT_FALSE(fs::exists(program / "sdk/shell"));
}

TEST_F(CaptrueCardTest, SignalSourceRecordsAndDefaults)
{
    writeIni("[capture]\nsignalsource=0\ncardhdmishowname=Stage\nsdiaddress=5\n"
             "cardsdiptztype=8\ncardsdishowname=\n");
    CaptrueCard card(settings());
    std::list<ZQSignalSource> sources;
    card.GetSignalSources(sources);
    ASSERT_EQ(sources.size(), 2u);
    const ZQSignalSource &hdmi = sources.front();
    const ZQSignalSource &sdi = sources.back();
    EXPECT_EQ(hdmi.type, 1);
    EXPECT_EQ(hdmi.editname, "Stage");
    EXPECT_EQ(hdmi.ctrolAddress, 1) << "hdmiaddress missing";
    EXPECT_EQ(hdmi.controlPtzType, 3) << "first serial port, VISCA";
    EXPECT_EQ(sdi.type, 0);
    EXPECT_EQ(sdi.name, "SDI");
    EXPECT_EQ(sdi.editname, "SDI") << "empty value";
    EXPECT_EQ(sdi.ctrolAddress, 5);
    EXPECT_EQ(sdi.controlPtzType, 8);
}

TEST_F(CaptrueCardTest, EditStoresSettingsWithoutRunningTheTool)
{
    writeIni("[capture]\ncardname=VIMORO\nsignalsource=0\nhdmiaddress=1\ncardhdmishowname=HDMI\n"
             "cardhdmiptztype=3\nsdiaddress=2\ncardsdishowname=SDI\ncardsdiptztype=3\n");
    CaptrueCard card(settings());
    const size_t before = runs().size();
    ZQSignalSource sdi{0, "SDI", "Side cam", 4, 12};
    ZQSignalSource hdmi{1, "HDMI", "Main cam", 7, 7};
    EXPECT_TRUE(card.EditSignalSource({sdi, hdmi}));
    EXPECT_EQ(runs().size(), before);
    EXPECT_EQ(card.defaultInput(), 0);
    EXPECT_EQ(readFile(program / "sdk/card.ini"),
              "[capture]\ncardname=VIMORO\nsignalsource=1\nhdmiaddress=7\n"
              "cardhdmishowname=Main cam\ncardhdmiptztype=7\nsdiaddress=4\n"
              "cardsdishowname=Side cam\ncardsdiptztype=12\n");
    std::list<ZQSignalSource> sources;
    card.GetSignalSources(sources);
    EXPECT_EQ(sources.front().editname, "Side cam");
}

// A name with a line break would write keys of its own into card.ini; such
// an edit is refused whole, and so is an empty one.
TEST_F(CaptrueCardTest, EditRefusesControlCharactersAndEmptyLists)
{
    const std::string ini = "[capture]\nsignalsource=0\ncardhdmishowname=HDMI\nhdmiaddress=1\n"
                            "cardsdishowname=SDI\n";
    writeIni(ini);
    CaptrueCard card(settings());
    for (const char *name : {"Cam\nsignalsource=1", "Cam\r", "Tab\there", "Esc\x1b[0m", "\x7f"}) {
        SCOPED_TRACE(name);
        ZQSignalSource good{1, "HDMI", "Fine", 3, 3};
        ZQSignalSource bad{0, "SDI", name, 2, 3};
        EXPECT_FALSE(card.EditSignalSource({good, bad}));
        EXPECT_EQ(readFile(program / "sdk/card.ini"), ini);
        EXPECT_EQ(card.defaultInput(), 1);
    }
    EXPECT_FALSE(card.EditSignalSource({}));
    EXPECT_EQ(readFile(program / "sdk/card.ini"), ini);
}

// card.ini starts a comment at "#" anywhere on a line: a name holding one
// would come back cut short (and the rest turned into a comment), so such an
// edit is refused as well, before anything is written.
TEST_F(CaptrueCardTest, EditRefusesNamesTheFileCannotHold)
{
    const std::string ini = "[capture]\nsignalsource=0\ncardhdmishowname=HDMI\n"
                            "cardsdishowname=SDI\n";
    writeIni(ini);
    CaptrueCard card(settings());
    ZQSignalSource hdmi{1, "HDMI", "Room #2", 3, 3};
    EXPECT_FALSE(card.EditSignalSource({hdmi}));
    EXPECT_EQ(readFile(program / "sdk/card.ini"), ini);
    std::list<ZQSignalSource> sources;
    card.GetSignalSources(sources);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front().editname, "HDMI");

    // Anything else the file can hold comes back as it was stored.
    hdmi.editname = "Room 2 = [main]; left";
    EXPECT_TRUE(card.EditSignalSource({hdmi}));
    sources.clear();
    card.GetSignalSources(sources);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front().editname, "Room 2 = [main]; left");
}

// An edit whose writing fails part-way (a full disk; here a file-size limit,
// which even a privileged test process meets) reports the failure and leaves
// the stored settings as they were, not cut off where the write stopped.
TEST_F(CaptrueCardTest, FailedWriteKeepsTheStoredSettings)
{
    const std::string ini = "[capture]\ncardname=VIMORO\nsignalsource=0\nhdmiaddress=1\n"
                            "cardhdmishowname=HDMI\ncardhdmiptztype=3\nsdiaddress=2\n"
                            "cardsdishowname=SDI\ncardsdiptztype=3\n";
    writeIni(ini);
    fs::permissions(program / "sdk/card.ini",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    CaptrueCard card(settings());
    ZQSignalSource sdi{0, "SDI", "Side cam", 4, 12};
    {
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 40;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const bool stored = card.EditSignalSource({sdi});
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(stored);
    }
    EXPECT_EQ(readFile(program / "sdk/card.ini"), ini);
    EXPECT_EQ(card.defaultInput(), 1) << "the default input stays that of the file";
    std::list<ZQSignalSource> order;
    card.GetSignalSources(order);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front().name, "HDMI");
    EXPECT_EQ(std::distance(fs::directory_iterator(program / "sdk"), fs::directory_iterator()), 1)
        << "no temporary file left behind";

    // Written whole, with the file's permissions kept.
    EXPECT_TRUE(card.EditSignalSource({sdi}));
    EXPECT_EQ(card.defaultInput(), 0);
    EXPECT_NE(readFile(program / "sdk/card.ini").find("cardsdishowname=Side cam\n"),
              std::string::npos);
    EXPECT_EQ(fs::status(program / "sdk/card.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(CaptrueCardTest, ToolOutputAndToolThatCannotRun)
{
    writeIni("[capture]\n");
    CaptrueCard card(settings());
    EXPECT_EQ(card.Execute({"-v", "hdmi", "/dev/video9"}), "switched hdmi\n");

    CaptrueCard missing({program.string(), (root / "no-such-tool").string()});
    EXPECT_EQ(missing.Execute({"-v", "sdi", "/dev/video0"}), "");

    // Only an absolute path is run: a bare name is not looked up in PATH.
    CaptrueCard relative({program.string(), "mwcap-control"});
    const char *oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", tool.parent_path().c_str(), 1);
    EXPECT_EQ(relative.Execute({"-v", "sdi", "/dev/video0"}), "");
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(runs().size(), 1u);

    // The tool may be configured in card.ini.
    fs::copy_file(tool, root / "other-tool");
    writeIni("[capture]\ncontroltool=" + (root / "other-tool").string() + "\nsignalsource=1\n");
    CaptrueCard configured({program.string(), "/nonexistent"});
    EXPECT_EQ(configured.controlTool(), (root / "other-tool").string());
    EXPECT_EQ(runs().back(), "[-v][sdi][/dev/video0]");
}

// The tool gets its standard input from /dev/null and its output pipe, and
// no other descriptor the run opened for it.
TEST_F(CaptrueCardTest, ToolInheritsNoDescriptorOfTheRun)
{
    const fs::path lister = root / "bin" / "fd-lister";
    std::ofstream(lister) << "#!/bin/sh\n"
                             "for f in /proc/$$/fd/*; do\n"
                             "  n=${f##*/}\n"
                             "  [ \"$n\" -gt 2 ] && readlink \"$f\"\n"
                             "done\n"
                             "readlink /proc/$$/fd/0\n";
    fs::permissions(lister, fs::perms::owner_all);
    // What the test program itself hands on to every child it starts.
    size_t inherited = 0;
    for (const auto &e : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(e.path().filename().c_str());
        std::error_code ec;
        if (fd > 2 && fs::read_symlink(e.path(), ec) == "/dev/null" &&
            !(::fcntl(fd, F_GETFD) & FD_CLOEXEC))
            ++inherited;
    }
    CaptrueCard card({program.string(), lister.string()});
    const std::string out = card.Execute({});
    // The last line is standard input itself.
    ASSERT_GE(out.size(), 10u);
    EXPECT_EQ(out.substr(out.size() - 10), "/dev/null\n");
    size_t nulls = 0;
    for (size_t at = out.find("/dev/null"); at != std::string::npos;
         at = out.find("/dev/null", at + 1))
        ++nulls;
    EXPECT_EQ(nulls, inherited + 1) << out;
}

TEST_F(CaptrueCardTest, CardName)
{
    CaptrueCard noFile(settings());
    EXPECT_EQ(noFile.cardName(), "");
    writeIni("[capture]\nsignalsource=3\n");
    EXPECT_EQ(noFile.cardName(), "VIMORO");
    writeIni("[capture]\ncardname=Magewell\n");
    EXPECT_EQ(noFile.cardName(), "Magewell");
    EXPECT_EQ(intToString(-42), "-42");
}
