// "layoutconfig.xml": screens from lists of items, styles by prefix, a
// fresh record per item, and files that do not read.

#include "rtcbusiness/shared/components/LayoutConfigXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Zq::RRtc::LayoutConfigXml;

namespace {

// The tests write a small XML text to a file, build a LayoutConfigXml from its path and check
// isValid() and items(). The directory carries the process id, so test processes running side by
// side do not share it; SetUp makes it before each test and TearDown deletes it afterwards.
// write() reuses one file name, so a second call replaces the first text, and a config has to be
// built before the next write.
class LayoutConfigXmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir =
            std::filesystem::temp_directory_path() / ("layoutconfig-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string &text)
    {
        const auto p = dir / "layoutconfig.xml";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file, so a reader of the returned path finds the whole text.
        std::ofstream(p) << text;
        return p.string();
    }
    std::filesystem::path dir;
};

TEST_F(LayoutConfigXmlTest, ItemsInFileOrderWithTheirValues)
{
    LayoutConfigXml xml(write(R"(<?xml version="1.0"?>
<root version="2">
  <other/>
  <list>
    <item id="1" name="Main" is_hidden="false" x="10.9" y="-3.7" w="1920" h="1080" pri="2" style="lecture_2">
      <options ip="10.0.0.5" is_valid="true"/>
    </item>
    <note/>
    <item id="2" name="Second" style="fix_9"/>
    <item id="3" name="Third" style="auto"/>
  </list>
  <list/>
</root>)"));
    ASSERT_TRUE(xml.isValid());
    ASSERT_EQ(xml.items().size(), 3u);
    auto it = xml.items().begin();
    EXPECT_EQ(it->id(), 1);
    EXPECT_EQ(it->name(), "Main");
    EXPECT_FALSE(it->isHidden());
    // x comes back through tId() and y through flag(). The fraction is cut toward zero: 10.9 gives
    // 10 and -3.7 gives -3, where rounding would give 11 and -4.
    EXPECT_EQ(it->rect().tId(), 10u);
    EXPECT_EQ(it->rect().flag(), -3);
    EXPECT_EQ(it->rect().width(), 1920);
    EXPECT_EQ(it->rect().height(), 1080);
    EXPECT_EQ(it->pri(), 2);
    // A lecture style is its number plus 100, so lecture_2 gives 102, while fix_9 below stays 9.
    EXPECT_EQ(it->style(), 102);
    EXPECT_EQ(it->option(), std::make_pair(std::string("10.0.0.5"), true));
    ++it;
    EXPECT_EQ(it->style(), 9);
    // A fresh record: nothing of the first item's option or state leaks.
    EXPECT_EQ(it->option(), std::make_pair(std::string(), false));
    // The second item has no is_hidden and so counts as hidden; the first item's false would show
    // here if it carried over.
    EXPECT_TRUE(it->isHidden());
    ++it;
    EXPECT_EQ(it->style(), 0);
}

TEST_F(LayoutConfigXmlTest, StylesArePrefixesAndBadAttributesKeepTheirDefaults)
{
    // The prefix must open the text in exact case, else the style is -1. 2147483547 + 100 is
    // 2147483647, the largest 32-bit int, and still fits.
    const struct
    {
        const char *style;
        int expected;
    } rows[] = {{"auto", 0},
                {"lecture_2", 102},
                {"fix_9", 9},
                {"myfix_3", -1},
                {"xlecture_4", -1},
                {"Auto", -1},
                // Beyond what a lecture style holds (the sum overflowed).
                {"lecture_2147483647", -1},
                {"lecture_2147483547", 2147483647}};
    for (const auto &row : rows) {
        // The item has no id, and some rows give an unknown style, yet the file stays valid and
        // keeps its screen.
        LayoutConfigXml xml(write(std::string(R"(<root><list><item name="a" style=")") + row.style +
                                  R"(" x="wide" pri="high"/></list></root>)"));
        ASSERT_TRUE(xml.isValid()) << row.style;
        ASSERT_EQ(xml.items().size(), 1u);
        EXPECT_EQ(xml.items().front().style(), row.expected) << row.style;
        EXPECT_EQ(xml.items().front().rect().tId(), 0u);
        EXPECT_EQ(xml.items().front().pri(), 0); // a number that does not read is 0
    }
}

TEST_F(LayoutConfigXmlTest, FilesThatDoNotReadLeaveNoItems)
{
    const std::string empty = write("<root/>");
    LayoutConfigXml none(empty);
    EXPECT_TRUE(none.isValid());
    EXPECT_TRUE(none.items().empty());
    // The second text is well-formed XML and is refused for its root element's name.
    for (const char *text :
         {"not xml at all <", "<other><list><item name=\"a\"/></list></other>"}) {
        LayoutConfigXml bad(write(text));
        EXPECT_FALSE(bad.isValid()) << text;
        EXPECT_TRUE(bad.items().empty()) << text;
    }
    EXPECT_FALSE(LayoutConfigXml("").isValid());
    EXPECT_FALSE(LayoutConfigXml((dir / "missing.xml").string()).isValid());
}

// A screen needs its name and style, and an option its address and flag:
// a file that leaves one out is refused whole, even when other screens in
// it are complete.
TEST_F(LayoutConfigXmlTest, AMissingRequiredAttributeRefusesTheFile)
{
    // This screen comes first in the list, so an empty items() below shows that a later bad screen
    // also discards one that was complete.
    const char *const complete = R"(<item id="1" name="Main" style="auto"/>)";
    const char *const rows[] = {
        R"(<item id="2" style="auto"/>)",
        R"(<item id="2" name="Side"/>)",
        R"(<item id="2" name="Side" style="auto"><options is_valid="true"/></item>)",
        R"(<item id="2" name="Side" style="auto"><options ip="10.0.0.5"/></item>)",
        R"(<item id="2" name="Side" style="auto"><options/></item>)",
    };
    for (const char *row : rows) {
        LayoutConfigXml xml(write(std::string("<root><list>") + complete + row + "</list></root>"));
        EXPECT_FALSE(xml.isValid()) << row;
        EXPECT_TRUE(xml.items().empty()) << row;
    }
    // The counterpart to the rows above: is_valid="false" is a given value, not a left-out one, so
    // the file is accepted.
    LayoutConfigXml whole(write(std::string("<root><list>") + complete +
                                R"(<item id="2" name="Side" style="fix_1">)"
                                R"(<options ip="10.0.0.5" is_valid="false"/></item>)"
                                "</list></root>"));
    EXPECT_TRUE(whole.isValid());
    EXPECT_EQ(whole.items().size(), 2u);
}

} // namespace
