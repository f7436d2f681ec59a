/*
 * Tests small helpers: splitting, decoding and number parsing of text, the timer, folder calls,
 * the application and log folders, stored settings and the names used to look them up. The text
 * tests run tables of inputs and print the failing input. The folder tests share a fixture that
 * provides a temporary folder with one regular file in it. Some helpers keep process-wide state,
 * an environment variable and the recorded log folder, so the tests put it back for whichever test
 * runs next.
 */
#include "platform/corelib/RApp.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RStringUtil.h"
#include "platform/corelib/RTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

TEST(RStringUtilTest, Split)
{
    using V = std::vector<std::string>;
    struct Case
    {
        std::string text;
        std::string delimiter;
        V expected;
    };
    // Empty pieces are kept, also at both ends: ":a:" gives three parts. Empty text is the
    // exception and gives no parts at all, not one empty part. The delimiter is matched as a
    // whole, so ", " cuts "a, b,,c" only once, and an empty delimiter leaves the text in one
    // piece.
    const std::vector<Case> cases = {
        {"terminals:id:states:handup", ":", V{"terminals", "id", "states", "handup"}},
        {"conferences", ":", V{"conferences"}},
        {"a::b", ":", V{"a", "", "b"}},
        {":a:", ":", V{"", "a", ""}},
        {"", ":", V{}},
        {"a, b,,c", ", ", V{"a", "b,,c"}},
        {"abc", "", V{"abc"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Zq::RStringUtil::split(c.text, c.delimiter), c.expected) << c.text;
    // The parentheses around the expected value keep the macro from taking the comma inside the
    // braces as an argument separator.
    EXPECT_EQ(Zq::RStringUtil::split("x:y", ':'), (V{"x", "y"}));
}

// One decoder for links (a '+' is kept) and form text (a '+' is a blank).
TEST(RStringUtilTest, PercentDecodeKeepsOrBlanksPlusAsAsked)
{
    using Plus = Zq::RStringUtil::Plus;
    struct Case
    {
        std::string text;
        std::string kept;    // Plus::Kept
        std::string blanked; // Plus::AsSpace
    };
    // A '%' without two hex digits after it stays, and reading goes on with the very next
    // character: in "%%41" the first '%' is kept and %41 still becomes A. The last case gives its
    // lengths, 5 and 3, because a string built from the bare literal would end at the zero byte.
    const std::vector<Case> cases = {
        {"a+b", "a+b", "a b"},
        {"a%2Bb", "a+b", "a+b"}, // an encoded plus is a plus either way
        {"%41%6a%4A", "AjJ", "AjJ"},
        {"x%20y+z", "x y+z", "x y z"},
        {"100%", "100%", "100%"}, // a '%' at the end stays
        {"%4", "%4", "%4"},       // one digit is no escape
        {"%zz+%4g", "%zz+%4g", "%zz %4g"},
        {"%%41", "%A", "%A"},
        {"", "", ""},
        {std::string("a%00b", 5), std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Zq::RStringUtil::percentDecode(c.text, Plus::Kept), c.kept) << c.text;
        EXPECT_EQ(Zq::RStringUtil::percentDecode(c.text, Plus::AsSpace), c.blanked) << c.text;
    }
}

TEST(RStringUtilTest, StringToIntReadsTheLeadingDecimalNumber)
{
    struct Case
    {
        std::string text;
        int expected;
    };
    // Reading stops at the first character that does not fit, so "0x10" is 0 and "3.9" is 3. A
    // leading zero does not mean octal: "010" is 10, not 8. A sign must touch its digits, and
    // numbers outside the range of int are held at its nearest end instead of wrapping.
    const std::vector<Case> cases = {
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"  12", 12},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"0x10", 0},
        {"010", 10},
        {"3.9", 3},
        {"- 4", 0},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Zq::RStringUtil::stringToint(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RTimerTest, ElapsedCountsMillisecondsFromConstructionOrReset)
{
    Zq::RTimer timer;
    // This reading is taken after the timer was made, so once 3 ms have passed from here at least
    // as much has passed for the timer.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(3)) {
    }
    EXPECT_GE(timer.elapsed(), 3);
    // A busy machine may pause this thread anywhere, so the reset is judged
    // against a clock read around it, not against a fixed figure.
    const auto beforeReset = std::chrono::steady_clock::now();
    timer.reset();
    const auto sinceReset = timer.elapsed();
    const auto around = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - beforeReset);
    EXPECT_GE(sinceReset, 0);
    // The clock readings enclose both the reset and the elapsed call. The extra 1 allows for
    // rounding: with stamps cut to whole milliseconds, going from 10.9 to 11.1 would count as 1,
    // while the true 0.2 is cut to 0.
    EXPECT_LE(sinceReset, around.count() + 1);
}

class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/rdirtest-XXXXXX";
        // A fatal failure in SetUp makes googletest skip the test body, so no test builds paths on
        // an empty root.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        std::ofstream(m_root + "/file").put('x');
    }
    // Runs after a failed test as well, so an overridden application folder does not leak into
    // later tests of the same process.
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_root, ec);
        ::unsetenv(Zq::RApp::appDirEnvName());
    }
    std::string m_root;
};

// The result follows the C habit of 0 for success, so it must not be used as a truth value: 0
// means the folder is there, and a missing path, a regular file, empty text and null all give
// something else.
TEST_F(FolderTest, ExistIsZeroOnlyForAFolder)
{
    EXPECT_EQ(Zq::RDir::exist(m_root.c_str()), 0);
    EXPECT_NE(Zq::RDir::exist((m_root + "/missing").c_str()), 0);
    EXPECT_NE(Zq::RDir::exist((m_root + "/file").c_str()), 0);
    EXPECT_NE(Zq::RDir::exist(""), 0);
    EXPECT_NE(Zq::RDir::exist(nullptr), 0);
}

TEST_F(FolderTest, MkDirsCreatesMissingParents)
{
    // None of the three levels exists yet, so one call has to make a, then b, then c.
    const std::string deep = m_root + "/a/b/c";
    EXPECT_EQ(Zq::RDir::mkDirs(deep.c_str()), 0);
    EXPECT_EQ(Zq::RDir::exist(deep.c_str()), 0);
    EXPECT_EQ(Zq::RDir::mkDirs(deep.c_str()), 0); // already there
    // Doubled and trailing slashes add no levels: the folder made is plain x/y, as the next check
    // shows.
    EXPECT_EQ(Zq::RDir::mkDirs((m_root + "//x//y/").c_str()), 0);
    EXPECT_EQ(Zq::RDir::exist((m_root + "/x/y").c_str()), 0);
    // A regular file stands where a parent folder is needed, so the call fails.
    EXPECT_NE(Zq::RDir::mkDirs((m_root + "/file/sub").c_str()), 0);
    EXPECT_NE(Zq::RDir::mkDirs(""), 0);
    EXPECT_NE(Zq::RDir::mkDirs(nullptr), 0);
    EXPECT_EQ(Zq::RDir::separator(), "/");
}

TEST_F(FolderTest, AppDirIsTheExecutablesFolderUnlessOverridden)
{
    // Linux links /proc/self/exe to the running program, which gives the expected folder without
    // asking RApp.
    const std::string exeDir = fs::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(Zq::RApp::appDir(), exeDir);
    ::setenv(Zq::RApp::appDirEnvName(), (m_root + "/").c_str(), 1);
    // The variable was set with a trailing slash, and the answer comes without it.
    EXPECT_EQ(Zq::RApp::appDir(), m_root);
    ::setenv(Zq::RApp::appDirEnvName(), "", 1);
    // A variable that is set but empty counts as no override.
    EXPECT_EQ(Zq::RApp::appDir(), exeDir);
}

TEST(RAppTest, LogDirIsRecorded)
{
    // The folder is only recorded, and this test does not create it. Setting it back to empty text
    // at the end clears the record for later tests.
    Zq::RApp::setLogDirEx("/tmp/some/logs");
    EXPECT_EQ(Zq::RApp::logDirEx(), "/tmp/some/logs");
    Zq::RApp::setLogDirEx("");
    EXPECT_EQ(Zq::RApp::logDirEx(), "");
}

TEST(RConfigManagerTest, StoredValuesOrDefaultsPerTableGroupAndKey)
{
    Zq::RConfigManager config;
    // No folder is set on this manager, so the values live in its memory and no file is involved.
    EXPECT_TRUE(config.appBoolValue("plugin", "addressbook", true));
    EXPECT_FALSE(config.rrtcBoolValue("General", "enableLog", false));

    config.saveAppBoolValue("plugin", "addressbook", false);
    config.saveRrtcBoolValue("General", "enableLog", true);
    // The defaults are now the reverse of what was saved, so only the stored values can satisfy
    // these two checks.
    EXPECT_FALSE(config.appBoolValue("plugin", "addressbook", true));
    EXPECT_TRUE(config.rrtcBoolValue("General", "enableLog", false));
    // Tables, groups and keys are separate.
    EXPECT_TRUE(config.rrtcBoolValue("plugin", "addressbook", true));
    // The pair was saved as true in the other table; the false default shows that this table does
    // not see it.
    EXPECT_FALSE(config.appBoolValue("General", "enableLog", false));
    EXPECT_TRUE(config.appBoolValue("plugin2", "addressbook", true));
    // Keys are case-sensitive: the capital A misses the stored false, so the default true is
    // answered.
    EXPECT_TRUE(config.appBoolValue("plugin", "Addressbook", true));

    config.clear();
    EXPECT_TRUE(config.appBoolValue("plugin", "addressbook", true));
}

// These names are looked up in configuration that the service and earlier
// versions stored: a renamed text finds nothing there any more. Each is the
// stored text exactly, case included.
TEST(RConfigDictionaryTest, NamesAreTheTextsOfTheStoredConfiguration)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    // The first member is a std::string, so the comparison below is by content and not by the
    // address of two literals. A nested module names only itself: Pelmark inside Varnost gives
    // "Pelmark", without its parent's name.
    const std::pair<std::string, const char *> cases[] = {
        {DD::AppUI::group_name(), "AppUI"},
        {DD::RConfigDictionary::uiConfigGroupName(), "ui"},
        {DD::AppUI::RUiModuleProp::enabled(), "enabled"},
        {DD::AppUI::PelmarkModuleProp::defaultpage(), "defaultpage"},
        {DD::AppUI::RLogin::module_name(), "RLogin"},
        {DD::AppUI::Varnost::module_name(), "Varnost"},
        {DD::AppUI::Varnost::Pelmark::module_name(), "Pelmark"},
        {DD::AppUI::Varnost::Pelmark::RJoinMeeting::module_name(), "RJoinMeeting"},
        {DD::RConfigDictionary::rtcConfigGroupName(), "RTCConfig"},
        {DD::RTC::group_name(), "RTC"},
        {DD::RTC::LurmontModule::module_name(), "Lurmont"},
        {DD::RTC::LurmontModule::module_version(), "version"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.first, c.second);
}

} // namespace
