// The magic layout's file: the defaults, every value from the file, what a
// file that lacks values or holds bad ones gives.

#include "rtcbusiness/shared/components/MagicLayoutConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Zq::RRtc;

namespace {

// The tests build a MagicLayoutConfig from nothing, from an empty path or from a file written
// here, and compare its parts with expected records. Two outcomes must be kept apart: a refused
// file leaves loaded() false and all built-in values in place, while an accepted file replaces
// them, so that what it leaves out reads as 0 or false, the lecture rectangle excepted. The
// temporary directory carries the process id and the test's name, so neither parallel processes
// nor different tests share files.
class MagicLayoutConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("magiclayout-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string &text)
    {
        // One fixed name per test: a second write() replaces the earlier text, so a test that
        // needs several files at once has to name the others itself.
        const auto p = dir / "magiclayoutconfig.xml";
        std::ofstream(p) << text;
        return p.string();
    }
    std::filesystem::path dir;
};

// Every number here differs from its built-in value, so one that was not read shows up in the
// comparison. Of the flags only the background's differs, being true when built in.
const char kFull[] = R"(<?xml version="1.0"?>
<magiclayout>
  <layout leftmargin="11" rightmargin="12" topmargin="13" bottommargin="14" spacing="3" rectType="7"/>
  <selectstream basewidth="1280" baseheight="720"/>
  <poll FCPP="15" algorithm="1"/>
  <lecture x="0.1" y="0.2" w="0.5" h="0.25"/>
  <add-on>
    <outline enable="true" width="4" colorR="1" colorG="2" colorB="3" colorA="4"/>
    <mark relativeposition="1" xmargin="5" ymargin="6" spacing="7">
      <background enable="false" height="40" colorR="10" colorG="20" colorB="30" colorA="40"/>
      <nickname enable="true" width="9" colorR="50" colorG="60" colorB="70" colorA="80"/>
      <muteimage enable="true" width="24" height="22"/>
    </mark>
  </add-on>
</magiclayout>)";

TEST_F(MagicLayoutConfigTest, DefaultsAndEmptyPathAreTheSame)
{
    const MagicLayoutConfig d;
    EXPECT_FALSE(d.loaded());
    // The order is left, right, top and bottom margin, spacing, rect type, as the loaded file
    // confirms with 11, 12, 13, 14, 3, 7.
    EXPECT_EQ(d.frame(), (MagicLayoutFrame{20, 20, 20, 20, 2, 5}));
    EXPECT_EQ(d.selectstream(), (MagicLayoutSelectStream{1920, 1080}));
    EXPECT_EQ(d.poll(), (MagicLayoutPoll{30, 0}));
    const MagicLayoutLecture lecture = d.lecture();
    EXPECT_EQ(lecture.index, 0);
    EXPECT_DOUBLE_EQ(lecture.x, 0.06);
    EXPECT_DOUBLE_EQ(lecture.y, 0.128);
    EXPECT_DOUBLE_EQ(lecture.w, 0.866);
    EXPECT_DOUBLE_EQ(lecture.h, 0.866);
    EXPECT_EQ(lecture.first, 0);
    EXPECT_EQ(lecture.second, 0);
    EXPECT_FALSE(lecture.flag);
    EXPECT_EQ(lecture.last, 5);
    const MagicLayoutColor white{255, 255, 255, 255};
    // An add-on lists its flag, width, height and colour. The outline has a width and no height,
    // so the third value is 0; the background below is the other way round.
    EXPECT_EQ(d.outline(), (MagicLayoutAddOn{true, 2, 0, white}));
    const MagicLayoutMark mark = d.mark();
    EXPECT_EQ(mark.relativeposition, 0);
    EXPECT_EQ(mark.xmargin, 20);
    EXPECT_EQ(mark.ymargin, 20);
    EXPECT_EQ(mark.spacing, 2);
    EXPECT_EQ(d.background(), (MagicLayoutAddOn{true, 0, 30, white}));
    EXPECT_EQ(d.nickname(), (MagicLayoutAddOn{true, 2, 0, white}));
    EXPECT_EQ(d.muteimage(), (MagicLayoutAddOn{true, 18, 18, MagicLayoutColor{}}));

    EXPECT_TRUE(MagicLayoutConfig(std::string()) == d);
    // Copies carry every part.
    MagicLayoutConfig copy(write(kFull));
    // This copy is taken before copy is overwritten with the defaults. It must still differ from
    // them afterwards, which shows that the two objects share no state and that both copy
    // construction and assignment work.
    const MagicLayoutConfig loaded = copy;
    copy = d;
    EXPECT_TRUE(copy == d);
    EXPECT_FALSE(loaded == d);
}

TEST_F(MagicLayoutConfigTest, EveryValueFromTheFile)
{
    const MagicLayoutConfig c(write(kFull));
    EXPECT_TRUE(c.loaded());
    EXPECT_EQ(c.frame(), (MagicLayoutFrame{11, 12, 13, 14, 3, 7}));
    EXPECT_EQ(c.selectstream(), (MagicLayoutSelectStream{1280, 720}));
    EXPECT_EQ(c.poll(), (MagicLayoutPoll{15, 1}));
    EXPECT_DOUBLE_EQ(c.lecture().x, 0.1);
    EXPECT_DOUBLE_EQ(c.lecture().y, 0.2);
    EXPECT_DOUBLE_EQ(c.lecture().w, 0.5);
    EXPECT_DOUBLE_EQ(c.lecture().h, 0.25);
    // The lecture element has no attribute for this value, so it keeps its built-in 5 even after a
    // load.
    EXPECT_EQ(c.lecture().last, 5);
    // The slots the file does not give stay 0.
    EXPECT_EQ(c.outline(), (MagicLayoutAddOn{true, 4, 0, {1, 2, 3, 4}}));
    EXPECT_EQ(c.mark().relativeposition, 1);
    EXPECT_EQ(c.mark().xmargin, 5);
    EXPECT_EQ(c.mark().ymargin, 6);
    EXPECT_EQ(c.mark().spacing, 7);
    EXPECT_EQ(c.background(), (MagicLayoutAddOn{false, 0, 40, {10, 20, 30, 40}}));
    EXPECT_EQ(c.nickname(), (MagicLayoutAddOn{true, 9, 0, {50, 60, 70, 80}}));
    EXPECT_EQ(c.muteimage(), (MagicLayoutAddOn{true, 24, 22, MagicLayoutColor{}}));
}

TEST_F(MagicLayoutConfigTest, OnlyTrueEnables)
{
    struct Case
    {
        const char *text;
        bool enabled;
    } cases[] = {{"true", true}, {"True", false}, {"1", false}, {"TRUE", false}, {"", false}};
    // Both flags are true when built in, so a false here comes from reading the text. The outline
    // sits directly under add-on and the background one level deeper, in mark, so the rule is
    // checked at both depths.
    for (const Case &c : cases) {
        const MagicLayoutConfig cfg(write(std::string("<magiclayout><add-on><outline enable=\"") +
                                          c.text + "\"/><mark><background enable=\"" + c.text +
                                          "\"/></mark></add-on></magiclayout>"));
        EXPECT_EQ(cfg.outline().enable, c.enabled) << c.text;
        EXPECT_EQ(cfg.background().enable, c.enabled) << c.text;
    }
}

TEST_F(MagicLayoutConfigTest, AFileThatLacksValuesReadsThemAsEmpty)
{
    // Only the background's height: every other integer is 0 and every flag
    // false; the lecture rectangle keeps its defaults.
    const MagicLayoutConfig c(write(
        R"(<magiclayout><add-on><mark><background height="40"/></mark></add-on></magiclayout>)"));
    EXPECT_TRUE(c.loaded());
    // The missing enable reads as false although the built-in background is enabled: an accepted
    // file does not fall back to the built-in flags.
    EXPECT_EQ(c.background(), (MagicLayoutAddOn{false, 0, 40, MagicLayoutColor{}}));
    EXPECT_EQ(c.frame(), MagicLayoutFrame{});
    EXPECT_EQ(c.selectstream(), MagicLayoutSelectStream{});
    EXPECT_EQ(c.poll(), MagicLayoutPoll{});
    EXPECT_EQ(c.outline(), MagicLayoutAddOn{});
    EXPECT_EQ(c.muteimage(), MagicLayoutAddOn{});
    // The file has no lecture element at all, and the rectangle still equals that of a config made
    // without a file.
    EXPECT_EQ(c.lecture(), MagicLayoutConfig().lecture());
}

TEST_F(MagicLayoutConfigTest, AFileThatIsNoMagicLayoutGivesTheBuiltInValues)
{
    // Not there, not XML, empty, another document: refused, the built-in
    // values (rect type 5, margins 20) instead of zeros; nothing ends.
    const std::string absent = (dir / "absent.xml").string();
    const std::string broken = write("<magiclayout><layout");
    const std::string empty = (dir / "empty.xml").string();
    // Opening the stream creates the file and nothing is written, so it exists with no bytes,
    // unlike the absent path, which is never created.
    std::ofstream(empty).flush();
    const std::string other = (dir / "other.xml").string();
    // Well-formed XML with a layout element under the wrong root: its rectType 3 must not get
    // through, and the loop expects the built-in 5.
    std::ofstream(other) << R"(<root><layout rectType="3"/></root>)";
    for (const std::string &path : {absent, broken, empty, other}) {
        const MagicLayoutConfig refused(path);
        EXPECT_FALSE(refused.loaded()) << path;
        EXPECT_TRUE(refused == MagicLayoutConfig()) << path;
        EXPECT_EQ(refused.frame().rectType, 5) << path;
    }
}

TEST_F(MagicLayoutConfigTest, BadLectureCoordinatesKeepTheirDefaults)
{
    // Each coordinate is judged on its own, so w still takes 0.5 between its bad neighbours. "nan"
    // and "inf" are texts that the standard number conversions accept as doubles, so a check for
    // unreadable text alone would let them in as a position or size.
    const MagicLayoutConfig c(write(R"(<magiclayout><layout leftmargin="x9" spacing="4"/>)"
                                    R"(<lecture x="abc" y="nan" w="0.5" h="inf"/></magiclayout>)"));
    const MagicLayoutLecture l = c.lecture();
    EXPECT_DOUBLE_EQ(l.x, 0.06);
    EXPECT_DOUBLE_EQ(l.y, 0.128);
    EXPECT_DOUBLE_EQ(l.w, 0.5);
    EXPECT_DOUBLE_EQ(l.h, 0.866);
    // The other parts are still read; a non-numeric integer converts to 0.
    EXPECT_EQ(c.frame().leftmargin, 0);
    EXPECT_EQ(c.frame().spacing, 4);
}

} // namespace
