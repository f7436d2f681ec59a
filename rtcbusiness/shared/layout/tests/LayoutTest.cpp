#include "rtcbusiness/shared/layout/LayoutXmlBuiltins.h"
#include "rtcbusiness/shared/layout/LayoutXmlStyleConfig.h"
#include "rtcbusiness/shared/layout/RFixedCalculate.h"
#include "rtcbusiness/shared/layout/RRtcScreenLayoutBean.h"
#include "rtcbusiness/shared/layout/RScreenTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <unistd.h>
#include <vector>

using namespace Zq::RRtc;

TEST(LayoutBuiltins, LectureAndFixedTemplates)
{
    LayoutXmlBuiltins builtins;
    const auto lecture = builtins.build(104);
    ASSERT_EQ(lecture->items.size(), 5u);
    std::vector<double> xs;
    uint32_t index = 0;
    for (const auto &i : lecture->items) {
        if (index < 4) {
            EXPECT_EQ(i.index, index);
            EXPECT_FALSE(i.isBig);
            xs.push_back(i.rect.x);
        }
        ++index;
    }
    EXPECT_EQ(xs, (std::vector<double>{0.25, 0.375, 0.5, 0.625}));
    const auto &big = lecture->items.back();
    EXPECT_EQ(big.index, 4u);
    EXPECT_DOUBLE_EQ(big.rect.x, 0.06);
    EXPECT_DOUBLE_EQ(big.rect.y, 0.128);
    EXPECT_DOUBLE_EQ(big.rect.w, 0.866);
    EXPECT_EQ(big.pri, 1);
    EXPECT_TRUE(big.isBig);
    EXPECT_EQ(lecture->zorders, (std::list<int>{0, 0, 0, 0}));

    const auto three = builtins.build(3);
    ASSERT_EQ(three->items.size(), 3u);
    EXPECT_EQ(three->items.front().index, 1u);
    EXPECT_EQ(three->items.back().index, 3u);
    EXPECT_TRUE(builtins.build(11)->items.empty());
    EXPECT_TRUE(builtins.build(109)->items.empty());
    EXPECT_TRUE(builtins.build(0)->items.empty());
    EXPECT_EQ(builtins.build(16)->items.size(), 16u);
    EXPECT_EQ(builtins.build(10)->items.size(), 10u);
}

TEST(LayoutStyles, KeysAndFile)
{
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("auto"), 0);
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("list"), 2000);
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("lecture_6"), 106);
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("fix_9"), 9);
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("gallery"), -1);
    // A lecture number beyond what a key holds names no style (it overflowed).
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("lecture_99999999999"), -1);
    EXPECT_EQ(LayoutXmlStyleConfig::styleKey("lecture_2147483547"), 2147483647);

    char pattern[] = "/tmp/layout-styles-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string file = dir + "/extensionalStyle.xml";
    std::ofstream(file)
        << "<root><style name=\"fix_4\" count=\"4\"><item pri=\"1\" style=\"lecture_2\"/>"
           "<item pri=\"2\" style=\"auto\"/></style></root>";
    LayoutXmlStyleConfig config(file);
    const auto styles = config.styles();
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles.front().key, 4);
    EXPECT_EQ(styles.front().count, 4);
    ASSERT_EQ(styles.front().items.size(), 2u);
    EXPECT_EQ(styles.front().items.front().key, 102);
    EXPECT_EQ(styles.front().items.back().pri, 2);
    // A malformed file leaves no styles and does not throw.
    std::ofstream(file) << "<root><style name=";
    LayoutXmlStyleConfig broken(file);
    EXPECT_TRUE(broken.styles().empty());
    EXPECT_FALSE(LayoutXmlStyleConfig("").isLoaded());
    std::filesystem::remove_all(dir);
}

// The count and the visit a layout's paging and render list read give the
// calculator's own rectangles, in order, for every fixed template (one with
// none among them), before and after a geometry.
TEST(FixedCalculate, CountAndVisitAreTheRenderRects)
{
    for (int style : {1, 2, 4, 6, 9, 13, 16, 102}) {
        RFixedCalculate calc(style);
        for (int round = 0; round < 2; ++round) {
            const std::list<RRenderRect> rects = calc.renderRects();
            EXPECT_EQ(calc.renderRectCount(), static_cast<int>(rects.size())) << style;
            std::vector<int> visited;
            calc.visitRenderRects([&](const RRenderRect &r) {
                visited.push_back(r.rectId());
                visited.push_back(r.rect().x);
                visited.push_back(r.rect().width);
            });
            std::vector<int> expected;
            for (const RRenderRect &r : rects) {
                expected.push_back(r.rectId());
                expected.push_back(r.rect().x);
                expected.push_back(r.rect().width);
            }
            EXPECT_EQ(visited, expected) << style;
            calc.setItemAndGemotry(0, RRect{0, 0, 1920, 1080});
        }
    }
}

TEST(FixedCalculate, ScalesTheTemplateToTheGeometry)
{
    RFixedCalculate four(4);
    auto rects = four.renderRects();
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects.front().rect(), RRect());
    EXPECT_EQ(four.setItemAndGemotry(0, RRect{0, 0, 1920, 1080}), 0);
    rects = four.renderRects();
    EXPECT_EQ(rects.front().rect(), (RRect{0, 0, 960, 540}));
    EXPECT_EQ(rects.back().rect(), (RRect{960, 540, 960, 540}));
    EXPECT_EQ(rects.front().rectType(), 6);
    EXPECT_TRUE(four.isItemChanged());
    EXPECT_FALSE(four.isItemChanged());
    four.setGeometry(RRect{0, 0, 1920, 1080});
    EXPECT_FALSE(four.isItemChanged());
    EXPECT_EQ(four.indexOfPoint(1000, 100), 1);
    EXPECT_EQ(four.indexOfPoint(5000, 100), -1);

    RFixedCalculate six(6);
    six.setGeometry(RRect{0, 0, 1920, 1080});
    EXPECT_EQ(six.renderRects().front().rect(),
              (RRect{0, 0, 1279, 719})); // 0.6666 truncated toward zero

    RFixedCalculate lecture(102);
    const auto big = lecture.bigRects();
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big.front().rectId, 2);
    EXPECT_EQ(big.front().priority, 1);
    EXPECT_TRUE(RFixedCalculate(13).renderRects().empty());
}

// The shown modes read into a kept list are the modes of the screens not
// hidden, in the screens' order, whatever the list held before (longer,
// shorter or empty).
TEST(ScreenTable, ShownModesAreTheScreensNotHiddenInTheirOrder)
{
    struct Case
    {
        std::vector<std::pair<int, bool>> screens; // mode, hidden
        std::list<int> before;
        std::list<int> shown;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{}, {10001, 10002}, {}},
        {{{10001, false}}, {}, {10001}},
        {{{10003, false}, {10001, false}, {10002, false}}, {7}, {10003, 10001, 10002}},
        {{{10001, false}, {10002, true}, {10003, false}}, {1, 2, 3, 4, 5}, {10001, 10003}},
        {{{10002, true}, {10002, false}, {10001, false}}, {9, 9}, {10002, 10001}},
        {{{10001, true}, {10002, true}}, {10001}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        RScreenTable t;
        slothjson::RScreens_t list;
        int id = 0;
        for (const auto &[mode, hidden] : cases[i].screens) {
            slothjson::RScreen_t screen;
            screen.id = id++;
            screen.options.modeid = mode;
            screen.options.is_hidden = hidden;
            list.screens.push_back(screen);
        }
        t.updateAllScreens(list);
        std::list<int> shown = cases[i].before;
        t.readShownModes(shown);
        EXPECT_EQ(shown, cases[i].shown) << "case " << i;
    }
}

// A screen record: a fresh one is hidden and names no screen; one built
// whole keeps every value through a copy, the second id and flag included.
TEST(ScreenLayoutRecord, DefaultsAndAWholeRecordCopied)
{
    const RRtcScreenLayoutBean fresh;
    EXPECT_TRUE(fresh.isHidden());
    EXPECT_EQ(fresh.id(), -1);
    EXPECT_EQ(fresh.secondId(), -1);
    EXPECT_EQ(fresh.style(), -1);
    EXPECT_EQ(fresh.pri(), -1);
    EXPECT_EQ(fresh.rect().width(), 0);
    EXPECT_FALSE(fresh.secondFlag());
    EXPECT_FALSE(fresh.ipOptions().isValid());

    RRtcIpOptionsBean address;
    address.setIp("10.0.0.9");
    address.setIsValid(true);
    const RRtcScreenLayoutBean whole(4, "Side", false, true, RRtcStreamInfo(10, 20, 640, 360), 103,
                                     2, address);
    const RRtcScreenLayoutBean copy(whole);
    EXPECT_EQ(copy.id(), 4);
    EXPECT_EQ(copy.secondId(), -1);
    EXPECT_EQ(copy.name(), "Side");
    EXPECT_FALSE(copy.isHidden());
    EXPECT_TRUE(copy.secondFlag());
    EXPECT_EQ(copy.rect().tId(), 10u);
    EXPECT_EQ(copy.rect().flag(), 20);
    EXPECT_EQ(copy.rect().width(), 640);
    EXPECT_EQ(copy.rect().height(), 360);
    EXPECT_EQ(copy.style(), 103);
    EXPECT_EQ(copy.pri(), 2);
    EXPECT_EQ(copy.ipOptions().ip(), "10.0.0.9");
    EXPECT_TRUE(copy.ipOptions().isValid());
    EXPECT_EQ(copy.option(), std::make_pair(std::string("10.0.0.9"), true));
}
