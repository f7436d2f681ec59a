#include "rtcengine/workcentre/ZQreaderINI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

class ZQreaderINITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = (fs::temp_directory_path() /
                ("zqini-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini"))
                   .string();
    }
    void TearDown() override { fs::remove(path); }
    void write(const std::string &text)
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    std::string read()
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string path;
};

} // namespace

TEST_F(ZQreaderINITest, ReadsKeysCommentsAndRightComments)
{
    write("\xEF\xBB\xBF; engine settings\n"
          "fake_engine=1\n"
          "[debug]\r\n"
          "en_log = 1 # note\r\n"
          "empty=\n"
          "word=abc\n"
          "\n"
          "# media part\n"
          "[media]\n"
          "fake_engine=1\n"
          "[debug]\n"
          "en_log=0\n"
          "other=7\n");
    ZQreaderINI ini;
    ASSERT_EQ(ini.readINI(path), 0);
    std::string value, comment;
    ASSERT_EQ(ini.getValue("debug", "en_log", value, comment), 0);
    EXPECT_EQ(value, "1"); // the first occurrence wins
    int n = 99;
    EXPECT_EQ(ini.getValue("debug", "other", n), 0);
    EXPECT_EQ(n, 7);
    n = 99;
    EXPECT_EQ(ini.getValue("debug", "empty", n), 0);
    EXPECT_EQ(n, 99);
    EXPECT_EQ(ini.getValue("debug", "word", n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ini.getValue("media", "missing", n), -1);
    ini.getValue("nosection", "x", n, 5);
    EXPECT_EQ(n, 5);

    ASSERT_EQ(ini.sections().size(), 2u);
    const auto &debug = *ini.sections()[0];
    EXPECT_EQ(debug.name, "debug");
    EXPECT_EQ(debug.entries[0].rightComment, "note");
    const auto &media = *ini.sections()[1];
    EXPECT_EQ(media.comment, "\n# media part\n");
    // A key before the first header is not a value of any section.
    EXPECT_EQ(ini.getValue("media", "fake_engine", value), 0);
    EXPECT_EQ(debug.entries.size(), 5u);
}

TEST_F(ZQreaderINITest, MalformedLinesEndReading)
{
    struct Case
    {
        const char *text;
        size_t sectionsKept;
    } cases[] = {
        {"[debug]\na=1\n[]\nb=2\n", 1},
        {"[debug]\na=1\n[media\nb=2\n", 1},
        {"[debug]\na=1\nno equals here\n", 1},
    };
    for (const auto &c : cases) {
        write(c.text);
        ZQreaderINI ini;
        EXPECT_EQ(ini.readINI(path), -1) << c.text;
        EXPECT_EQ(ini.sections().size(), c.sectionsKept) << c.text;
        // Only part of the file was read: writing it back must not cut the
        // file down to that part.
        ini.setValue("a", 5, "debug");
        EXPECT_EQ(ini.writeINI(), 0) << c.text;
        EXPECT_EQ(read(), c.text);
    }
    ZQreaderINI ini;
    EXPECT_EQ(ini.readINI(path + ".missing"), -1);
}

TEST_F(ZQreaderINITest, WriteBackKeepsCommentsAndChangesOnlySetValues)
{
    const std::string original = "# capture cards\n"
                                 "; second line\n"
                                 "[card] # the first card\n"
                                 "# width of the card\n"
                                 "width=1280 # pixels\n"
                                 "height=720\n"
                                 "\n"
                                 "[other]\n"
                                 "name=x\n"
                                 "# trailing note\n";
    write(original);
    ZQreaderINI ini;
    ASSERT_EQ(ini.readINI(path), 0);
    ini.setValue("height", 1080, "card");
    ini.setValue("absent", 1, "card");
    ini.setValue("name", "y", "missing-section");
    ASSERT_EQ(ini.writeINI(), 1);

    std::string expected = original;
    expected.replace(expected.find("height=720"), 10, "height=1080");
    EXPECT_EQ(read(), expected);

    // A second round trip changes nothing.
    ZQreaderINI again;
    ASSERT_EQ(again.readINI(path), 0);
    ASSERT_EQ(again.writeINI(), 1);
    EXPECT_EQ(read(), expected);
}
