// The geometric core, the grid, the calculators and the layout modes, with
// the values the layouts are known to give.

#include "platform/corelib/RApp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/LurmontBussiness.h"
#include "rtcbusiness/shared/layout/RAutoCalculate.h"
#include "rtcbusiness/shared/layout/RFixedCalculate.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"
#include "rtcbusiness/shared/layout/RNewLectureCalculate.h"
#include "rtcbusiness/shared/layout/RRtcXmlConfig.h"
#include "rtcbusiness/shared/layout/RScreenXmlConfig.h"
#include "rtcbusiness/shared/layout/RVerticalCalculate.h"
#include "rtcbusiness/shared/layout/RXmlHelper.h"
#include "rtcbusiness/shared/layout/ZQNewBoxLayout.h"
#include "rtcbusiness/shared/layout/ZQNewGridLayout.h"
#include "rtcbusiness/shared/layout/ZQNewLayout.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

std::vector<RRect> realRects(ZQNewLayout &layout)
{
    const auto l = layout.itemRectList();
    return {l.begin(), l.end()};
}

std::string tempDir()
{
    char pattern[] = "/tmp/layout-geometry-XXXXXX";
    return mkdtemp(pattern);
}

// A grid as the gallery configures it, without margin.
void gallery(ZQNewGridLayout &grid, int rows = 4, int columns = 4)
{
    grid.setMargin(0);
    grid.setHAlignment(AlignHCenter);
    grid.setVAlignment(AlignVCenter);
    grid.setRowColumnMaxCount(rows, columns);
    grid.setWidthHeightRation(16.0 / 9.0);
}

// The layouts read and write their files under a throwaway application
// folder, not beside the test program.
class AppFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_dir = tempDir();
        setenv(Zq::RApp::appDirEnvName(), m_dir.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv(Zq::RApp::appDirEnvName());
        std::filesystem::remove_all(m_dir);
    }

private:
    std::string m_dir;
};
const auto *const appFolder = ::testing::AddGlobalTestEnvironment(new AppFolder);

} // namespace

TEST(LayoutBase, ConstructionMarginsAndFloor)
{
    struct Case
    {
        int margin, spacing;
        RRect margins;
        int spacingAfter;
    };
    for (const Case &c : {Case{-1, -1, {1, 1, 1, 1}, 1}, Case{0, 4, {0, 0, 0, 0}, 4}}) {
        ZQNewLayout layout(ZQNewLayout::Fixed, c.margin, c.spacing);
        EXPECT_EQ(layout.margins(), c.margins);
        EXPECT_EQ(layout.spacing(), c.spacingAfter);
    }
    ZQNewLayout layout;
    layout.setMargin(5);
    EXPECT_EQ(layout.margins(), (RRect{5, 5, 5, 5}));
    EXPECT_STREQ(ZQNewLayout::layouttype_to_str(ZQNewLayout::Auto), "Auto");

    ZQNewLayoutItem item;
    EXPECT_EQ(item.sizeHint(), (RSize{18, 18}));
    EXPECT_EQ(item.maximumSize(), (RSize{16777215, 16777215}));
    item.setGeometry({5, 5, 10, 40});
    EXPECT_EQ(item.geometry(), (RRect{5, 5, 18, 40}));
    item.setGeometry({5, 5, 18, 17});
    EXPECT_EQ(item.geometry(), (RRect{5, 5, 18, 18}));
    // An empty outer size divides by nothing.
    const RRectF none = item.renderRect({0, 0});
    EXPECT_EQ(none, (RRectF{0, 0, 0, 0}));
}

TEST(LayoutBase, ProportionalPassFollowsTheGeometry)
{
    ZQNewLayout layout;
    layout.setGeometry({0, 0, 1000, 500}, false);
    layout.addItem(RRect{100, 50, 200, 100});
    ASSERT_EQ(layout.count(), 1);
    const RRectF f = layout.itemAt(0)->geometryF();
    EXPECT_DOUBLE_EQ(f.x, 0.1);
    EXPECT_DOUBLE_EQ(f.y, 0.1);
    EXPECT_DOUBLE_EQ(f.w, 0.2);
    EXPECT_DOUBLE_EQ(f.h, 0.2);
    EXPECT_EQ(realRects(layout), (std::vector<RRect>{{100, 50, 200, 100}}));
    layout.isItemChanged();

    layout.setGeometry({0, 0, 500, 250}, true);
    EXPECT_EQ(layout.itemAt(0)->geometry(), (RRect{50, 25, 100, 50}));
    // The shown rectangle follows the resize instead of staying behind.
    EXPECT_EQ(realRects(layout), (std::vector<RRect>{{50, 25, 100, 50}}));
    EXPECT_TRUE(layout.isItemChanged());
    EXPECT_FALSE(layout.isItemChanged());

    EXPECT_EQ(layout.setItem(layout.count(), {0, 0, 10, 10}), static_cast<unsigned>(-1));
    EXPECT_EQ(layout.setItem(0, {0, 0, 0, 10}), static_cast<unsigned>(-1));
    EXPECT_EQ(layout.itemAt(0)->geometry(), (RRect{50, 25, 100, 50}));
    layout.addItem(RRect{0, 0, 100, 100});
    EXPECT_EQ(layout.takeAt(0), nullptr);
    ASSERT_EQ(layout.count(), 1);
    EXPECT_EQ(layout.itemAt(0)->realRect(), (RRect{0, 0, 100, 100}));
    EXPECT_EQ(layout.itemAt(5), nullptr);

    // Items added to a layout without geometry get no fractions out of a
    // division by zero.
    ZQNewLayout empty;
    empty.addItem(RRect{10, 10, 20, 20});
    EXPECT_EQ(empty.itemAt(0)->geometryF(), (RRectF{0, 0, 0, 0}));
}

TEST(GridLayout, FourTilesOnAWideArea)
{
    ZQNewGridLayout grid;
    gallery(grid);
    grid.setItemAndGemotry(4, {0, 0, 1000, 500});
    EXPECT_EQ(grid.getRowCount(), 2);
    EXPECT_EQ(grid.getColumnCount(), 2);
    EXPECT_EQ(grid.realLayoutInfo().realSize, (RSize{444, 250}));
    // The block of real rectangles (56, 0, 888, 500), centred.
    EXPECT_EQ(
        realRects(grid),
        (std::vector<RRect>{
            {56, 0, 444, 250}, {500, 0, 444, 250}, {56, 250, 444, 250}, {500, 250, 444, 250}}));
    EXPECT_TRUE(grid.isItemChanged());
    EXPECT_FALSE(grid.isItemChanged());
    // The same count and area lay nothing out again.
    grid.setItemAndGemotry(4, {0, 0, 1000, 500});
    EXPECT_FALSE(grid.isItemChanged());
}

TEST(GridLayout, AStrictlyLargerCandidateDropsTheEqualOnesBeforeIt)
{
    // On 500 x 1000, 2 x 2 and 3 x 2 tie; 4 x 1 is larger and must win.
    ZQNewGridLayout grid;
    gallery(grid);
    grid.setItemAndGemotry(4, {0, 0, 500, 1000});
    ASSERT_EQ(grid.candidates().size(), 1u);
    EXPECT_EQ(grid.getRowCount(), 4);
    EXPECT_EQ(grid.getColumnCount(), 1);
    EXPECT_EQ(grid.realLayoutInfo().realSize, (RSize{444, 250}));
}

TEST(GridLayout, CountsChangesAndRefusals)
{
    ZQNewGridLayout grid;
    gallery(grid, 3, 3);
    grid.setItemAndGemotry(10, {0, 0, 1920, 1080});
    EXPECT_EQ(grid.realItemCount(), 9);
    EXPECT_EQ(grid.count(), 9);

    // Add and remove: the tile list follows the count.
    grid.setItemCount(3);
    EXPECT_EQ(grid.count(), 3);
    grid.setItemCount(5);
    EXPECT_EQ(grid.count(), 5);

    // A change stays reported until read, even after a pass that changed
    // nothing more.
    grid.isItemChanged();
    grid.setItemCount(4);
    grid.setGeometry({10, 0, 1920, 1080}, true);
    EXPECT_TRUE(grid.isItemChanged());
    EXPECT_FALSE(grid.isItemChanged());

    // No items wanted: no tiles left.
    grid.setItemCount(0);
    EXPECT_EQ(grid.count(), 0);
    EXPECT_TRUE(grid.isItemChanged());

    EXPECT_FALSE(grid.setRowColumnCount(0, 3));
    EXPECT_FALSE(grid.setRowColumnCount(2, 0));
    EXPECT_TRUE(grid.setRowColumnCount(2, 3));

    // A geometry below 1 x 1 lays nothing out.
    ZQNewGridLayout empty;
    gallery(empty);
    empty.setItemAndGemotry(4, {0, 0, 0, 0});
    EXPECT_EQ(empty.count(), 0);
}

TEST(GridLayout, OneItemTakesItsWholeCell)
{
    ZQNewGridLayout grid;
    gallery(grid);
    grid.setItemAndGemotry(1, {0, 0, 1000, 500});
    EXPECT_EQ(realRects(grid), (std::vector<RRect>{{0, 0, 1000, 500}}));
}

TEST(AutoCalculate, WritesTheDefaultGalleryFileAndReadsIt)
{
    const std::string dir = tempDir();
    const std::string file = dir + "/config/layoutxml/gallery_withLayout.xml";
    {
        RAutoCalculate calc(file);
        EXPECT_FALSE(calc.galleryFileExisted());
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(calc.maxItemCount(), 0); // no layout yet
        EXPECT_EQ(calc.minimumSize(), (RSize{208, 117}));
        EXPECT_EQ(calc.grid().alignmentH(), AlignHCenter);
        EXPECT_EQ(calc.grid().margins(), (RRect{5, 5, 5, 5}));
        EXPECT_EQ(calc.setItemAndGemotry(4, {0, 0, 1920, 1080}), 0);
        EXPECT_EQ(calc.setItemAndGemotry(4, {0, 0, 1920, 1080}), -1);
        EXPECT_EQ(calc.setItemCount(0), -1);
        EXPECT_EQ(calc.maxItemCount(), 25);
        const auto rects = calc.itemRects();
        ASSERT_EQ(rects.size(), 4u);
        // The type form of the default state 5.
        EXPECT_EQ(rects.front().rectType(), 6);
    }
    {
        std::ofstream(file) << R"(<root maxRow="3" maxCol="4" AlignmentH="alignleft" )"
                            << R"(orientation="HorizontalVertical" winBorder="x"/>)";
        RAutoCalculate calc(file);
        EXPECT_TRUE(calc.galleryFileExisted());
        calc.setItemAndGemotry(2, {0, 0, 1920, 1080});
        EXPECT_EQ(calc.maxItemCount(), 12);
        EXPECT_EQ(calc.grid().alignmentH(), AlignHCenter);
        EXPECT_EQ(calc.grid().orientation(), Horizontal);
        // A value that is no number keeps its default.
        EXPECT_EQ(calc.grid().margins(), (RRect{5, 5, 5, 5}));
    }
    {
        // A broken file: every setting its default, no exception.
        std::ofstream(file) << "<root maxRow=";
        RAutoCalculate calc(file);
        calc.setItemAndGemotry(1, {0, 0, 1920, 1080});
        EXPECT_EQ(calc.maxItemCount(), 25);
    }
    std::filesystem::remove_all(dir);
}

TEST(FixedCalculate, FractionsAndTypes)
{
    RFixedCalculate one(1);
    one.setGeometry({100, 50, 1920, 1080});
    ASSERT_EQ(one.itemRects().size(), 1u);
    EXPECT_EQ(one.itemRects().front().rect(), (RRect{0, 0, 1920, 1080}));
    EXPECT_TRUE(one.isItemChanged());
    one.setGeometry({100, 50, 1920, 1080});
    EXPECT_FALSE(one.isItemChanged());

    // The lecture calculator gives the default state's type once laid out,
    // the fixed one keeps the types of the item states.
    RFixedCalculate fixed(104);
    RNewLectureCalculate lecture(104);
    fixed.setGeometry({0, 0, 1920, 1080});
    lecture.setGeometry({0, 0, 1920, 1080});
    for (const auto &r : lecture.itemRects())
        EXPECT_EQ(r.rectType(), 6);
    const auto big = fixed.itemRects().back();
    EXPECT_EQ(big.rect().width, static_cast<int>(0.866 * 1920));
}

TEST(LayoutModes, StateTypeTablesAndPaging)
{
    RRazUvodaCache cache;
    RAutoLayoutModel gallery(&cache, 0);
    struct Row
    {
        int state, type;
    };
    for (const Row &r : {Row{0, 1}, Row{4, 1}, Row{1, 2}, Row{10, 2}, Row{8, 3}, Row{7, 4},
                         Row{6, 5}, Row{5, 6}, Row{9, 6}, Row{42, 5}})
        EXPECT_EQ(gallery.calculate(0)->rectTypeOfState(r.state), r.type) << r.state;
    for (const Row &r : {Row{4, 1}, Row{10, 2}, Row{8, 3}, Row{6, 5}, Row{5, 6}, Row{5, 4}})
        EXPECT_EQ(gallery.stateOfRectType(r.type), r.state) << r.type;

    // Ten terminals over four rectangles.
    for (uint32_t id = 1; id <= 10; ++id) {
        Zq::RRazUvodaItemState s;
        s.setTerId(id);
        s.setOnline(true);
        cache.addItem(id, s);
    }
    gallery.setItemAndGemotry(4, {0, 0, 1920, 1080}, 0);
    ASSERT_EQ(gallery.renderRectList().size(), 4u);
    EXPECT_EQ(gallery.pageBean().count(), 0u); // page index 0
    std::vector<int> firsts{gallery.firstIndex()};
    while (gallery.nextPage() == 0)
        firsts.push_back(gallery.firstIndex());
    EXPECT_EQ(firsts, (std::vector<int>{0, 4, 6}));
    EXPECT_EQ(gallery.pageBean().id(), 3u);
    EXPECT_EQ(gallery.pageBean().count(), 2u);
    firsts = {gallery.firstIndex()};
    while (gallery.previousPage() == 0)
        firsts.push_back(gallery.firstIndex());
    EXPECT_EQ(firsts, (std::vector<int>{6, 2, 0}));

    // Half-open rectangles: a point on a shared edge belongs to exactly
    // one of them, and none falls between two that touch.
    const RRect first = gallery.renderRectList().front().rect();
    const auto *calc = gallery.calculate(0);
    EXPECT_EQ(calc->indexOfPoint(first.x, first.y), 0);
    EXPECT_EQ(calc->indexOfPoint(first.x + first.width - 1, first.y + first.height - 1), 0);
    EXPECT_NE(calc->indexOfPoint(first.x + first.width, first.y), 0);
    EXPECT_EQ(calc->indexOfPoint(-1, -1), -1);
}

// The render list is kept between calls: after each kind of change the
// kept list is the calculators' again, and the gallery's first selections
// in the cache follow it, however the list grew or shrank.
TEST(LayoutModes, TheKeptRenderListFollowsEveryChange)
{
    RRazUvodaCache cache;
    RAutoLayoutModel gallery(&cache, 0);
    const auto matchesCalculator = [&] {
        const std::list<RRenderRect> &kept = gallery.renderRectList();
        const std::list<RRenderRect> fresh = gallery.calculate(0)->renderRects();
        if (kept.size() != fresh.size())
            return ::testing::AssertionFailure() << kept.size() << " kept, " << fresh.size();
        auto k = kept.begin();
        for (const RRenderRect &f : fresh) {
            if (k->rectId() != f.rectId() || !(k->rect() == f.rect()) ||
                k->rectType() != f.rectType())
                return ::testing::AssertionFailure() << "rect " << f.rectId() << " differs";
            ++k;
        }
        return ::testing::AssertionSuccess();
    };
    struct Step
    {
        const char *what;
        std::function<void()> change;
        std::size_t count;
    };
    const Step steps[] = {
        {"count and area",
         [&] {
             gallery.setItemAndGemotry(9, {0, 0, 1920, 1080}, 0);
         },
         9},
        {"fewer", [&] { gallery.setItemCount(4, 0); }, 4},
        {"more", [&] { gallery.setItemCount(16, 0); }, 16},
        {"area",
         [&] {
             gallery.setGeometry({0, 0, 1280, 720}, 0);
         },
         16},
        {"minimum size",
         [&] {
             gallery.setItemMinimumSize(0, {400, 225});
         },
         0},
        {"back to one",
         [&] {
             gallery.setItemAndGemotry(1, {0, 0, 640, 360}, 0);
         },
         1},
    };
    for (const Step &step : steps) {
        step.change();
        // Read twice: the second answer is the kept one.
        gallery.renderRectList();
        EXPECT_TRUE(matchesCalculator()) << step.what;
        if (step.count != 0) {
            EXPECT_EQ(gallery.renderRectList().size(), step.count) << step.what;
        }
        gallery.initSelectRectBean(10001);
        const auto beans = cache.selectRect(10001);
        ASSERT_EQ(beans.size(), gallery.renderRectList().size()) << step.what;
        auto r = gallery.renderRectList().begin();
        for (const RRtcRectSelectBean &bean : beans) {
            EXPECT_EQ(bean.rectId(), r->rectId()) << step.what;
            EXPECT_EQ(bean.mode(), gallery.stateOfRectType(r->rectType())) << step.what;
            EXPECT_FALSE(bean.isBigRect());
            // Beans written over in place are as new ones: nobody bound.
            EXPECT_EQ(bean.priority(), -1) << step.what;
            EXPECT_EQ(bean.rectMode(), 8) << step.what;
            EXPECT_EQ(bean.termId().terId(), 0u) << step.what;
            EXPECT_EQ(bean.termId().srcId(), 0) << step.what;
            EXPECT_EQ(bean.termId().suid(), 0) << step.what;
            EXPECT_TRUE(bean.termId().name().empty()) << step.what;
            ++r;
        }
    }
}

TEST(LayoutModes, LectureBeansAndCreation)
{
    RRazUvodaCache cache;
    auto lecture = createLayoutMode(&cache, 104);
    ASSERT_NE(lecture, nullptr);
    lecture->initSelectRectBean(10001);
    const auto beans = cache.selectRect(10001);
    ASSERT_EQ(beans.size(), 5u);
    // The big rectangle first.
    EXPECT_TRUE(beans.front().isBigRect());
    EXPECT_EQ(beans.front().rectId(), 4);
    for (int style : {0, 1, 10, 13, 16, 26, 27, 30, 101, 108, 2000})
        EXPECT_NE(createLayoutMode(&cache, style), nullptr) << style;
    for (int style : {11, 100, 109, -1})
        EXPECT_EQ(createLayoutMode(&cache, style), nullptr) << style;
}

TEST(LayoutBusiness, DefaultAskedAndChangeLayouts)
{
    LurmontBussiness business{RRtcBusinessConfig()};
    const slothjson::Lurmont_t def = business.getDefaultLayout(nullptr);
    EXPECT_EQ(def.layoutstyle, 5);
    ASSERT_EQ(def.rects.size(), 5u);

    slothjson::Lurmont_t asked;
    asked.layoutstyle = 4;
    asked.geo.size.w = 800;
    asked.geo.size.h = 600;
    asked.rects.resize(2);
    const slothjson::Lurmont_t got = business.getLayout(asked);
    EXPECT_EQ(got.rects.size(), 6u);
    EXPECT_EQ(got.layoutstyle, 4);
    asked.layoutstyle = 11;
    EXPECT_EQ(business.getLayout(asked).rects.size(), 2u);

    // A visible screen of style 5 without the change layout's file keeps
    // the five windows instead of none.
    RRtcScreenLayoutBean screen;
    screen.setStyle(5);
    screen.setHidden(false);
    screen.setRect(RRtcStreamInfo(0, 0, 1920, 1080));
    RRtcScreenLayoutBean hidden;
    hidden.setStyle(1);
    business.setScreenLayouts({screen, hidden});
    const slothjson::Lurmonts_t all = business.getLayouts({});
    ASSERT_EQ(all.layouts.size(), 1u);
    EXPECT_EQ(all.layouts[0].rects.size(), 5u);
    EXPECT_EQ(all.layouts[0].layoutstyle, 5);
}

TEST(FixedCalculate, FractionsBecomePixelsWithinTheIntRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case
    {
        RRectF fraction;
        RRect geometry;
        RRect pixels;
    };
    for (const Case &c : {
             Case{{0.3333, 0.5, 0.25, 1}, {0, 0, 1920, 1080}, {639, 540, 480, 1080}},
             // A layout file may carry any number a double holds.
             Case{{1e300, -1e300, 3, 0.5}, {0, 0, 1920, 1080}, {kMax, kMin, 5760, 540}},
             Case{{0.5, 2, 1, 1}, {0, 0, kMax, kMax}, {kMax / 2, kMax, kMax, kMax}},
             Case{{0.5, 0.5, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
         }) {
        EXPECT_EQ(RFixedCalculate::scaled(c.fraction, c.geometry), c.pixels)
            << c.fraction.x << "," << c.fraction.y;
    }
}

TEST(AutoCalculate, ExtremeRowAndColumnMaximaInTheFile)
{
    const std::string dir = tempDir();
    const std::string file = dir + "/layoutxml/gallery_withLayout.xml";
    std::filesystem::create_directories(dir + "/layoutxml");
    struct Case
    {
        const char *attributes;
        std::size_t tiles;
        int maxItems;
    };
    // A zero minimum size leaves the file's maxima unbounded by the area;
    // their product must not wrap. Negative maxima hold nothing.
    for (const Case &c :
         {Case{R"(maxRow="65536" maxCol="65536" minWidth="0" minHeight="0")", 4, 2147483647},
          Case{R"(maxRow="50000" maxCol="50000" minWidth="0" minHeight="0")", 4, 2147483647},
          Case{R"(maxRow="-3" maxCol="-3")", 0, 0}, Case{R"(maxRow="-3" maxCol="4")", 0, 0}}) {
        std::ofstream(file) << "<root " << c.attributes << "/>";
        RAutoCalculate calc(file);
        calc.setItemAndGemotry(4, {0, 0, 1000, 500});
        EXPECT_EQ(calc.itemRects().size(), c.tiles) << c.attributes;
        EXPECT_EQ(calc.maxItemCount(), c.maxItems) << c.attributes;
    }
    std::filesystem::remove_all(dir);
}

TEST(GridLayout, IncrementalAddAndRemoveMatchAFullLayout)
{
    struct Case
    {
        eAlignmentFlag h;
        eAlignmentFlag v;
    };
    for (const Case &c : {Case{AlignLeft, AlignTop}, Case{AlignRight, AlignBottom},
                          Case{AlignHCenter, AlignVCenter}}) {
        auto make = [&](ZQNewGridLayout &grid, int count) {
            grid.setMargin(0);
            grid.setHAlignment(c.h);
            grid.setVAlignment(c.v);
            grid.setRowColumnMaxCount(3, 3);
            grid.setWidthHeightRation(16.0 / 9.0);
            grid.setItemAndGemotry(count, {0, 0, 1920, 1080});
        };
        // Five tiles in 2 x 3; the sixth fits the same shape.
        ZQNewGridLayout grid;
        make(grid, 5);
        ASSERT_EQ(grid.getRowCount(), 2);
        ASSERT_EQ(grid.getColumnCount(), 3);
        grid.isItemChanged();
        ASSERT_TRUE(grid.addItem(-1, -1));
        EXPECT_TRUE(grid.isItemChanged());
        ZQNewGridLayout six;
        make(six, 6);
        EXPECT_EQ(realRects(grid), realRects(six)) << c.h;
        EXPECT_EQ(grid.realItemCount(), 6);

        // And back: the last tile goes, its row closes up.
        ASSERT_TRUE(grid.removeItem(-1, -1));
        ZQNewGridLayout five;
        make(five, 5);
        EXPECT_EQ(realRects(grid), realRects(five)) << c.h;
        EXPECT_EQ(grid.realItemCount(), 5);
    }
}

// A grid whose count goes down and up again uses its items again: each must
// come out as a fresh grid of that count lays it out, cell and content, in
// pixels and in fractions, whatever the items held before.
TEST(GridLayout, ItemsUsedAgainMatchAFreshGrid)
{
    const auto rectsOf = [](const ZQNewGridLayout &grid) {
        std::vector<std::tuple<RRect, RRectF, RRect, RRectF>> out;
        for (const ZQNewLayoutItem *item : grid.items())
            out.emplace_back(item->geometry(), item->geometryF(), item->realRect(),
                             item->realRectF());
        return out;
    };
    const RRect area{0, 0, 1920, 1080};
    ZQNewGridLayout grid;
    gallery(grid, 5, 5);
    const int counts[] = {25, 24, 7, 1, 12, 25, 3, 0, 9};
    for (int count : counts) {
        SCOPED_TRACE(count);
        grid.setItemAndGemotry(count, count % 2 ? area : RRect{0, 0, 1280, 720});
        ZQNewGridLayout fresh;
        gallery(fresh, 5, 5);
        fresh.setItemAndGemotry(count, count % 2 ? area : RRect{0, 0, 1280, 720});
        EXPECT_EQ(grid.count(), fresh.count());
        EXPECT_TRUE(rectsOf(grid) == rectsOf(fresh));
    }
}

TEST(GridLayout, RemovingFromAGridWithNoTileShapeDoesNotDivideByZero)
{
    // On a 3 x 1 content area no tile of the 16:9 ratio is a whole pixel
    // high: the grid counts its items but has no shape of rows and columns.
    ZQNewGridLayout grid;
    gallery(grid);
    grid.setItemMinimumSize({1, 1});
    grid.setItemAndGemotry(3, {0, 0, 3, 1});
    ASSERT_EQ(grid.getRowCount(), 0);
    ASSERT_EQ(grid.getColumnCount(), 0);
    grid.removeItem(-1, -1);
    grid.addItem(-1, -1);
    EXPECT_EQ(grid.count(), 0);
}

TEST(GridLayout, IncrementalRefusalsChangeNoCount)
{
    // One tile in a grid that holds many grows to two.
    ZQNewGridLayout grid;
    gallery(grid);
    grid.setItemAndGemotry(1, {0, 0, 1000, 500});
    EXPECT_TRUE(grid.addItem(-1, -1));
    EXPECT_EQ(grid.count(), 2);
    EXPECT_EQ(grid.itemCount(), 2);

    // Out of range and a full grid: nothing changes.
    EXPECT_FALSE(grid.addItem(-2, 0));
    EXPECT_FALSE(grid.removeItem(0, grid.getColumnCount()));
    ZQNewGridLayout full;
    gallery(full, 1, 1);
    full.setItemAndGemotry(1, {0, 0, 1000, 500});
    EXPECT_FALSE(full.addItem(-1, -1));
    EXPECT_EQ(full.itemCount(), 1);
    EXPECT_EQ(full.count(), 1);
    EXPECT_TRUE(full.removeItem(-1, -1));
    EXPECT_EQ(full.count(), 0);
    EXPECT_FALSE(full.removeItem(-1, -1));
    EXPECT_EQ(full.itemCount(), 0);
}

namespace {

std::string itemsXml(int n, double x, const char *extra = "")
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "<item index=\"" + std::to_string(i) + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" w=\"0.1\" h=\"0.1\" zorder=\"" + std::to_string(i) + "\" " + extra +
               "/>";
    return out;
}

void write(const std::filesystem::path &path, const std::string &text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

TEST(LayoutFiles, TheFolderSuppliesKeysAndBrokenFilesAreSkipped)
{
    const std::filesystem::path dir = tempDir();
    // Six in the name, five windows in the list: key 5; the later file of
    // five windows wins.
    write(dir / "fixedScreen_5Count.xml",
          "<root><list count=\"5\">" + itemsXml(5, 0.1) + "</list></root>");
    write(dir / "fixedScreen_6Count.xml",
          "<root><list count=\"6\">" + itemsXml(5, 0.2) + "</list></root>");
    // The first list has nothing (an item without attributes is no window).
    write(dir / "fixedScreen_3Count.xml",
          "<root><list><item/></list><list>" + itemsXml(3, 0.3) + "</list></root>");
    write(dir / "fixedScreen_4Count.xml", "<root><list>");
    write(dir / "lectureMode.xml", "<root><lecture x=\"0.1\" y=\"0.1\" w=\"0.8\" h=\"0.8\" "
                                   "pri=\"1\" isBig=\"true\"/><list count=\"2\">" +
                                       itemsXml(2, 0.0, "pri=\"7\" isBig=\"true\"") +
                                       "</list><list count=\"3\" isExtens=\"true\">" +
                                       itemsXml(3, 0.0) + "</list></root>");
    write(dir / "LectureMode.xml", "<root><lecture/><list>" + itemsXml(7, 0.0) + "</list></root>");
    write(dir / "more.xml" / "fixedScreen_7Count.xml",
          "<root><list>" + itemsXml(7, 0.7) + "</list></root>");
    write(dir / "plain" / "fixedScreen_8Count.xml",
          "<root><list>" + itemsXml(8, 0.8) + "</list></root>");

    LayoutXmlStore store(dir.string());
    EXPECT_EQ(store.fileKeys(), (std::list<int>{3, 5, 7, 102, 103}));
    EXPECT_DOUBLE_EQ(store.layout(5).items.front().rect.x, 0.2);
    EXPECT_EQ(store.layout(3).items.size(), 3u);
    EXPECT_EQ(store.layout(7).items.size(), 7u);
    // The broken file left key 4 to the built-in layout.
    EXPECT_EQ(store.layout(4).items.size(), 4u);
    // Window defaults: the default state.
    EXPECT_EQ(store.layout(3).items.front().state, 5);

    const LayoutDescription two = store.layout(102);
    ASSERT_EQ(two.items.size(), 3u);
    EXPECT_EQ(two.items.back().index, 2u);
    EXPECT_TRUE(two.items.back().isBig);
    EXPECT_EQ(two.items.back().pri, 1);
    // Small lecture windows carry no priority.
    EXPECT_EQ(two.items.front().pri, 0);
    EXPECT_FALSE(two.items.front().isBig);
    EXPECT_EQ(two.zorders, (std::list<int>{0, 1}));
    EXPECT_FALSE(two.isExtens);
    EXPECT_TRUE(store.layout(103).isExtens);
    EXPECT_EQ(store.layout(103).items.back().index, 3u);

    EXPECT_TRUE(store.layout(11).items.empty());
    EXPECT_TRUE(store.layout(1001).items.empty());
    std::filesystem::remove_all(dir);
}

// The magic layout of the folder is read before the layout files, whatever
// their names: its rect type is the default state of their windows and of
// every new rectangle, and its options travel with every description. A file
// that is no magic layout leaves the built-in values.
TEST(LayoutFiles, TheMagicLayoutSetsTheDefaultStateAndOptions)
{
    const std::filesystem::path dir = tempDir();
    // Listed before the magic layout ("f" < "m").
    write(dir / "fixedScreen_2Count.xml", "<root><list>" + itemsXml(2, 0.1) + "</list></root>");
    write(dir / "magiclayoutconfig.xml",
          R"(<magiclayout><layout leftmargin="11" rightmargin="12" topmargin="13" )"
          R"(bottommargin="14" spacing="3" rectType="3"/></magiclayout>)");
    {
        LayoutXmlStore store(dir.string());
        EXPECT_EQ(store.defaultRectState(), 3);
        EXPECT_EQ(store.maxCount(), 3);
        EXPECT_TRUE(store.magicLayoutConfig().loaded());
        const LayoutDescription two = store.layout(2);
        ASSERT_EQ(two.items.size(), 2u);
        EXPECT_EQ(two.items.front().state, 3);
        EXPECT_EQ(two.options.frame(), (MagicLayoutFrame{11, 12, 13, 14, 3, 3}));
        // A built-in description carries the same options.
        EXPECT_EQ(store.layout(4).options.frame().leftmargin, 11);
    }
    for (const std::string &text :
         {std::string("<magiclayout><layout rectType=\"3\""), std::string("<root/>")}) {
        write(dir / "magiclayoutconfig.xml", text);
        LayoutXmlStore store(dir.string());
        EXPECT_EQ(store.defaultRectState(), 5) << text;
        EXPECT_FALSE(store.magicLayoutConfig().loaded()) << text;
        EXPECT_EQ(store.layout(2).items.front().state, 5) << text;
        EXPECT_TRUE(store.layout(2).options == MagicLayoutConfig()) << text;
    }
    // A later magic layout (in a subfolder named *.xml) that is refused
    // leaves the one read before it, not the built-in values.
    write(dir / "magiclayoutconfig.xml",
          R"(<magiclayout><layout leftmargin="11" rectType="3"/></magiclayout>)");
    for (const std::string &text :
         {std::string("<magiclayout><layout rectType=\"4\""), std::string("<root/>")}) {
        write(dir / "sub.xml" / "magiclayoutconfig.xml", text);
        LayoutXmlStore store(dir.string());
        EXPECT_EQ(store.defaultRectState(), 3) << text;
        EXPECT_TRUE(store.magicLayoutConfig().loaded()) << text;
        EXPECT_EQ(store.layout(2).options.frame().leftmargin, 11) << text;
    }
    std::filesystem::remove_all(dir);
}

// The shipped layout folder holds the built-in magic layout values.
TEST(LayoutFiles, TheShippedMagicLayoutHoldsTheBuiltInValues)
{
    LayoutXmlStore store(QUENLOR_SHIPPED_LAYOUTXML);
    const MagicLayoutConfig shipped = store.magicLayoutConfig();
    const MagicLayoutConfig builtIn;
    EXPECT_TRUE(shipped.loaded());
    EXPECT_EQ(shipped.frame(), builtIn.frame());
    EXPECT_EQ(shipped.selectstream(), builtIn.selectstream());
    EXPECT_EQ(shipped.poll(), builtIn.poll());
    EXPECT_EQ(shipped.lecture(), builtIn.lecture());
    EXPECT_EQ(shipped.outline(), builtIn.outline());
    EXPECT_EQ(shipped.mark(), builtIn.mark());
    EXPECT_EQ(store.defaultRectState(), 5);
}

// The shipped lecture layouts are the built-in ones, the four-window lecture
// made extensible: while this terminal shares, the list of the others goes to
// the second view (the small video window), the lecture stays on the first.
TEST(LayoutFiles, TheShippedLecturesAreTheBuiltInOnesWithAnExtensibleFourWindowLecture)
{
    const std::string empty = tempDir();
    LayoutXmlStore builtIn(empty);
    LayoutXmlStore shipped(QUENLOR_SHIPPED_LAYOUTXML);
    for (int key = 101; key <= 108; ++key) {
        SCOPED_TRACE(key);
        const LayoutDescription a = builtIn.layout(key);
        const LayoutDescription b = shipped.layout(key);
        EXPECT_FALSE(a.isExtens);
        EXPECT_EQ(b.isExtens, key == 104);
        ASSERT_EQ(a.items.size(), b.items.size());
        ASSERT_FALSE(b.items.empty());
        for (auto i = a.items.begin(), j = b.items.begin(); i != a.items.end(); ++i, ++j) {
            EXPECT_EQ(i->index, j->index);
            EXPECT_TRUE(i->rect == j->rect);
            EXPECT_EQ(i->isBig, j->isBig);
            EXPECT_EQ(i->state, j->state);
        }
    }
    const auto styles = shipped.styles();
    const auto keyOf = [&](int style, int sub) {
        for (const auto &s : styles)
            if (s.key == style || style < 0)
                for (const auto &item : s.items)
                    if (item.key == sub)
                        return item.pri;
        return -100;
    };
    EXPECT_EQ(keyOf(104, 104), 0);
    EXPECT_EQ(keyOf(104, 2000), -100);
    EXPECT_EQ(keyOf(-1, 2000), 1);
    std::filesystem::remove_all(empty);
}

// The screens of "layoutconfig.xml", or three hidden default screens when
// the folder has none or it does not read; the layout business lays out
// the store's screens.
TEST(LayoutFiles, TheScreenLayoutFileOrTheDefaultScreens)
{
    const std::filesystem::path dir = tempDir();
    struct Expected
    {
        const char *name;
        int id;
        bool hidden;
        int style;
        int pri;
    };
    const auto check = [](const std::list<RRtcScreenLayoutBean> &got,
                          const std::vector<Expected> &want) {
        ASSERT_EQ(got.size(), want.size());
        auto it = got.begin();
        for (const Expected &e : want) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(it->name(), e.name);
            EXPECT_EQ(it->id(), e.id);
            EXPECT_EQ(it->isHidden(), e.hidden);
            EXPECT_EQ(it->style(), e.style);
            EXPECT_EQ(it->pri(), e.pri);
            EXPECT_EQ(it->rect().width(), 1920);
            EXPECT_EQ(it->rect().height(), 1080);
            ++it;
        }
    };
    const std::vector<Expected> defaults = {
        {"screen1", 0, true, 0, 0}, {"screen2", 1, true, 1, 1}, {"screen3", 2, true, 1, 2}};
    check(LayoutXmlStore(dir.string()).screenLayouts(), defaults);
    write(dir / "layoutconfig.xml",
          "<root><list>"
          R"(<item id="7" name="Main" is_hidden="false" w="1920" )"
          R"(h="1080" pri="0" style="fix_4"/>)"
          R"(<item id="8" name="Side" w="1920" h="1080" pri="1" style="auto"/>)"
          "</list></root>");
    const auto read = LayoutXmlStore(dir.string()).screenLayouts();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.front().name(), "Main");
    EXPECT_EQ(read.front().id(), 7);
    EXPECT_FALSE(read.front().isHidden());
    EXPECT_EQ(read.back().name(), "Side");
    write(dir / "layoutconfig.xml", "<root><list>");
    check(LayoutXmlStore(dir.string()).screenLayouts(), defaults);
    std::filesystem::remove_all(dir);

    // The process's store has no screen file in this folder: hidden screens
    // only, so the business lays out none, whatever is asked.
    LurmontBussiness business{RRtcBusinessConfig()};
    slothjson::Lurmonts_t asked;
    slothjson::Lurmont_t one;
    one.layoutstyle = 4;
    one.geo.size.w = 800;
    one.geo.size.h = 600;
    asked.layouts.push_back(one);
    EXPECT_TRUE(business.getLayouts(asked).layouts.empty());
}

TEST(ScreenFile, ReadWriteAndRoundTrip)
{
    const std::filesystem::path dir = tempDir();
    const std::string file = (dir / "screen.xml").string();
    write(file, R"(<root><screens count="2">)"
                R"(<screen id="0" name="screen1" is_hidden="0" is_valid="1" x="12.9" y="-3.7")"
                R"( w="1920" h="1080" modeid="10001"><ip_options ip="10.0.0.5" is_valid="1"/>)"
                R"(</screen><screen id="1" name="screen2" modeid="10002" x="abc" y="1e300")"
                R"( w="-1e300" h="2147483648"/></screens>)"
                R"(<modes count="1"><mode id="10001" pri="0" style="fix_4">)"
                R"(<view pri="0" name="primaryScreen" is_valid="1" w="1920" h="1080"/></mode>)"
                R"(<mode id="10002" pri="1" style="lecture_3"/></modes></root>)");
    RScreenXmlConfig config(file);
    ASSERT_TRUE(config.isLoaded());
    const auto screens = config.screens();
    EXPECT_EQ(screens.max_count, 2);
    ASSERT_EQ(screens.screens.size(), 2u);
    const auto &first = screens.screens[0].options;
    EXPECT_FALSE(first.is_hidden);
    EXPECT_TRUE(first.is_init);
    EXPECT_EQ(first.resolution.top_left.x, 12);
    EXPECT_EQ(first.resolution.top_left.y, -3);
    EXPECT_EQ(first.ip_options.ip, "10.0.0.5");
    const auto &second = screens.screens[1].options;
    EXPECT_TRUE(second.is_hidden);
    EXPECT_EQ(second.resolution.top_left.x, 0);
    // Numbers no int holds read as no number.
    EXPECT_EQ(second.resolution.top_left.y, 0);
    EXPECT_EQ(second.resolution.size.w, 0);
    EXPECT_EQ(second.resolution.size.h, 0);
    // The second screen has no address of its own: it must not inherit
    // the first one's.
    EXPECT_FALSE(second.ip_options.is_valid);
    EXPECT_TRUE(second.ip_options.ip.empty());
    const auto modes = config.modes();
    ASSERT_EQ(modes.modes.size(), 2u);
    EXPECT_EQ(modes.modes[0].options.style, 4);
    EXPECT_EQ(modes.modes[0].options.views.size(), 1u);
    EXPECT_EQ(modes.modes[1].options.style, 103);

    // Saved and read again: the same screens and modes.
    auto changed = screens;
    changed.screens[1].options.is_hidden = false;
    ASSERT_TRUE(config.saveScreens(changed));
    RScreenXmlConfig again(file);
    std::string a, b;
    slothjson::dump_to_string(again.screens(), a);
    slothjson::dump_to_string(changed, b);
    EXPECT_EQ(a, b);
    slothjson::dump_to_string(again.modes(), a);
    slothjson::dump_to_string(modes, b);
    EXPECT_EQ(a, b);

    // The default object has nowhere to write.
    RScreenXmlConfig defaults;
    EXPECT_EQ(defaults.screens().screens.size(), 3u);
    EXPECT_TRUE(defaults.screens().screens[0].options.is_hidden);
    EXPECT_TRUE(defaults.modes().modes.empty());
    EXPECT_FALSE(defaults.saveScreens(changed));
    // A broken file gives the defaults and a write into a missing folder
    // answers false.
    write(dir / "broken.xml", "<root><screens><screen id=\"0\"/></screens></root>");
    RScreenXmlConfig broken((dir / "broken.xml").string());
    EXPECT_EQ(broken.screens().screens.size(), 3u);
    RScreenXmlConfig nowhere((dir / "none" / "screen.xml").string());
    EXPECT_FALSE(nowhere.saveModes(modes));

    struct Style
    {
        const char *text;
        int style;
    };
    for (const Style &s :
         {Style{"auto", 0}, Style{"fix_9", 9}, Style{"lecture_3", 103}, Style{"gallery", 0},
          Style{"lecture_2147483647", 0}, Style{"lecture_2147483547", 2147483647}})
        EXPECT_EQ(RScreenXmlConfig::styleOfText(s.text), s.style) << s.text;

    // The store hands the file's lists out.
    LayoutXmlStore store(dir.string());
    EXPECT_EQ(store.screens().screens.size(), 2u);
    EXPECT_EQ(store.modes().modes.size(), 2u);
    std::filesystem::remove_all(dir);
}

namespace {

void verticalBox(ZQNewBoxLayout &box, RSize minimum, eOrientation orientation = Vertical)
{
    box.setOrientation(orientation);
    box.setHAlignment(AlignHCenter);
    box.setVAlignment(AlignVCenter);
    box.setMaxCount(4);
    box.setItemMinimumSize(minimum);
    box.setWidthHeightRation(16.0 / 9.0);
    box.setMaxSpace(8);
    box.setMargin(5);
}

} // namespace

TEST(BoxLayout, TheWorkedExamples)
{
    ZQNewBoxLayout box;
    verticalBox(box, {208, 117});
    box.setItemAndGemotry(3, {0, 0, 400, 900});
    EXPECT_EQ(realRects(box),
              (std::vector<RRect>{{5, 111, 390, 219}, {5, 339, 390, 219}, {5, 566, 390, 219}}));
    EXPECT_EQ(box.itemAt(0)->geometry(), (RRect{0, 0, 390, 219}));
    EXPECT_EQ(box.getRealSpace(), 8);
    EXPECT_TRUE(box.isItemChanged());
    EXPECT_FALSE(box.isItemChanged());

    ZQNewBoxLayout big;
    verticalBox(big, {244, 548});
    big.setItemAndGemotry(3, {0, 0, 400, 900});
    EXPECT_EQ(realRects(big), (std::vector<RRect>{{78, 176, 244, 548}}));

    ZQNewBoxLayout row;
    verticalBox(row, {208, 117}, Horizontal);
    row.setItemAndGemotry(2, {0, 0, 1280, 720});
    EXPECT_EQ(realRects(row), (std::vector<RRect>{{5, 180, 635, 357}, {640, 180, 635, 357}}));

    // The alignments of the cross axis, and of the main axis.
    struct Case
    {
        eAlignmentFlag h, v;
        int x, firstY;
    };
    for (const Case &c : {Case{AlignLeft, AlignTop, 5, 112}, Case{AlignRight, AlignBottom, 5, 111},
                          Case{AlignHCenter, AlignTop, 5, 112}}) {
        ZQNewBoxLayout b;
        verticalBox(b, {208, 117});
        b.setHAlignment(c.h);
        b.setVAlignment(c.v);
        b.setItemAndGemotry(3, {0, 0, 400, 900});
        ASSERT_EQ(b.count(), 3) << c.h;
        EXPECT_EQ(b.itemAt(0)->realRect().x, c.x) << c.h;
        EXPECT_EQ(b.itemAt(0)->realRect().y, c.firstY) << c.h;
    }

    // Fewer and more items reuse the list; no geometry empties it.
    box.setItemCount(1);
    EXPECT_EQ(box.count(), 1);
    box.setItemAndGemotry(1, {0, 0, 0, 900});
    EXPECT_EQ(box.count(), 0);
    EXPECT_TRUE(box.isItemChanged());
}

TEST(VerticalCalculate, TheBoxFileAndTheFilledStrip)
{
    const std::filesystem::path dir = tempDir();
    const std::string file = (dir / "layoutxml" / "boxLayout.xml").string();
    {
        RVerticalCalculate calc(file);
        ASSERT_TRUE(std::filesystem::exists(file));
        // The default file's own names give the minimum size.
        EXPECT_EQ(calc.minimumSize(), (RSize{208, 117}));
        EXPECT_EQ(calc.fixedCount(), 4);
        EXPECT_EQ(calc.box().orientation(), Vertical);
        EXPECT_EQ(calc.box().margins(), (RRect{5, 5, 5, 5}));
        EXPECT_TRUE(calc.renderRects().empty());
        EXPECT_EQ(calc.setItemAndGemotry(3, {0, 0, 400, 900}), 0);
        EXPECT_EQ(calc.setItemAndGemotry(3, {0, 0, 400, 900}), -1);
        EXPECT_EQ(calc.setItemCount(0), -1);
        EXPECT_EQ(calc.itemRects().size(), 3u);
        EXPECT_TRUE(calc.isItemChanged());
    }
    {
        std::ofstream(file) << R"(<root maxCount="4" width="244" height="548" maxSpace="8"/>)";
        RVerticalCalculate calc(file);
        EXPECT_EQ(calc.minimumSize(), (RSize{244, 548}));
        calc.setItemAndGemotry(1, {0, 0, 400, 2000});
        const auto rects = calc.renderRects();
        ASSERT_EQ(rects.size(), 4u);
        std::vector<int> ids;
        for (const auto &r : rects)
            ids.push_back(r.rectId());
        EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
        // The added places follow the first one down the strip, spaced, and
        // overlap nothing.
        auto it = rects.begin();
        const RRect first = it->rect();
        const RRect second = (++it)->rect();
        EXPECT_GE(second.y, first.y + first.height);
        EXPECT_EQ(second.height, first.height);
    }
    std::filesystem::remove_all(dir);
}

TEST(VerticalCalculate, AHugeMaximumCountInTheFileFillsABoundedStrip)
{
    const std::filesystem::path dir = tempDir();
    const std::string file = (dir / "layoutxml" / "boxLayout.xml").string();
    std::filesystem::create_directories(dir / "layoutxml");
    struct Case
    {
        const char *maxCount;
        int height;
        const char *alignment;
    };
    // A count far past any window a strip can show, and a strip so tall that
    // the places below it leave the range of a pixel position.
    for (const Case &c : {Case{"100000", 900, "AlignVCenter"}, Case{"2000000000", 900, "AlignTop"},
                          Case{"8", 2147483000, "AlignBottom"}}) {
        std::ofstream(file) << "<root maxCount=\"" << c.maxCount << "\" AlignmentV=\""
                            << c.alignment << "\" width=\"208\" height=\"117\"/>";
        RVerticalCalculate calc(file);
        calc.setItemAndGemotry(1, {0, 0, 400, c.height});
        const auto rects = calc.renderRects();
        ASSERT_FALSE(rects.empty()) << c.maxCount;
        EXPECT_LE(rects.size(), static_cast<std::size_t>(RVerticalCalculate::kMaxFilledCount))
            << c.maxCount;
        EXPECT_EQ(calc.renderRectCount(), static_cast<int>(rects.size())) << c.maxCount;
        int lastY = -1;
        for (const auto &r : rects) {
            EXPECT_GT(r.rect().y, lastY) << c.maxCount << " id " << r.rectId();
            lastY = r.rect().y;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(XmlHelper, AttributesAndConversions)
{
    const std::filesystem::path dir = tempDir();
    const std::string file = (dir / "a" / "b.xml").string();
    RXmlHelper helper;
    // Nothing set: no file, the empty text, nothing thrown.
    EXPECT_TRUE(helper.attribute("x").empty());
    EXPECT_FALSE(helper.setModeConfig(file));
    EXPECT_EQ(helper.path(), file);
    write(file, R"(<root Name="upper" name="lower"><magiclayout><layout leftmargin="7"/>)"
                R"(</magiclayout><bare/></root>)");
    EXPECT_TRUE(helper.setModeConfig(file));
    EXPECT_EQ(helper.attribute("Name"), "upper");
    EXPECT_EQ(helper.attribute("name"), "lower");
    EXPECT_EQ(helper.attribute("root", "magiclayout", "layout", "leftmargin"), "7");
    EXPECT_TRUE(helper.attribute("root", "bare", "any").empty());
    EXPECT_TRUE(helper.attribute("root", "missing", "any").empty());
    write(file, "<root name=");
    EXPECT_TRUE(helper.attribute("name").empty());

    struct Int
    {
        const char *text;
        bool ok;
        int value;
    };
    for (const Int &c : {Int{"+12", true, 12}, Int{"-3", true, -3}, Int{" 1", false, 0},
                         Int{"1a", false, 0}, Int{"", false, 0}, Int{"99999999999", false, 0}}) {
        int v = 0;
        EXPECT_EQ(RXmlHelper::stringConvertToInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    double d = 0;
    EXPECT_TRUE(RXmlHelper::stringConvertToReal("-INFINITY", d));
    EXPECT_TRUE(std::isinf(d) && d < 0);
    EXPECT_FALSE(RXmlHelper::stringConvertToReal("1e", d));
    std::filesystem::remove_all(dir);
}

// The nesting count passes over what the parser passes over, so that only
// elements count, and a quoted "/>" or ">" neither closes nor opens one.
TEST(LayoutFileInput, OnlyElementsCountTowardTheLimit)
{
    const auto nested = [](int n, const std::string &open = "<a>",
                           const std::string &close = "</a>") {
        std::string t;
        for (int i = 0; i < n; ++i)
            t += open;
        for (int i = 0; i < n; ++i)
            t += close;
        return t;
    };
    struct Case
    {
        std::string text;
        bool within;
    };
    const Case cases[] = {
        {nested(3), true},
        {nested(4), false},
        {"<a/><a/><a/><a/><a/>", true},
        {"<a><b/><b/></a><a><b></b></a>", true},
        {"<!--" + nested(9) + "--><a/>", true},
        {"<a><![CDATA[" + nested(9) + "]]></a>", true},
        {"<?xml version=\"1.0\"?><!DOCTYPE a><a/>", true},
        // A quoted "/>" does not close the tag: each one opens an element.
        {nested(4, "<a x=\"/>\">"), false},
        {nested(4, "<a x='>'>"), false},
        {nested(3, "<a x='/>'>"), true},
        // A stray closing tag gives no room for deeper nesting after it.
        {"</a></a></a></a>" + nested(4), false},
        {"", true},
        {"<a", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layoutXmlNestingWithin(c.text, 3), c.within) << c.text;
    EXPECT_TRUE(layoutXmlNestingWithin(nested(kLayoutXmlMaxNesting)));
    EXPECT_FALSE(layoutXmlNestingWithin(nested(kLayoutXmlMaxNesting + 1)));
}

// Every reader of the layout folder and of the application configuration
// takes a file nested without bound as a file it cannot read: it is
// refused, logged, and the defaults stand. The parser would descend once
// per level and exhaust the stack.
TEST(LayoutFileInput, AFileNestedWithoutBoundIsRefusedByEveryReader)
{
    std::string elements;
    for (int i = 0; i < 200000; ++i)
        elements += "<a>";
    for (int i = 0; i < 200000; ++i)
        elements += "</a>";
    const std::string open = "<root>" + elements + "</root>";
    const std::filesystem::path dir = tempDir();
    for (const char *name : {"magiclayoutconfig.xml", "fixedScreen_3Count.xml", "lectureMode.xml",
                             "changeScreen_5Count.xml", "layoutconfig.xml", "extensionalStyle.xml",
                             "screen.xml", "gallery.xml", "box.xml"})
        write(dir / name, open);

    LayoutXmlStore store(dir.string());
    EXPECT_TRUE(store.fileKeys().empty());
    EXPECT_EQ(store.defaultRectState(), 5);
    EXPECT_EQ(store.layout(3).items.size(), 3u);
    EXPECT_TRUE(store.layout(1001).items.empty());
    EXPECT_EQ(store.screens().screens.size(), 3u);
    EXPECT_TRUE(store.modes().modes.empty());
    EXPECT_EQ(store.screenLayouts().size(), 3u);
    EXPECT_TRUE(store.styles().empty());

    RScreenXmlConfig screens((dir / "screen.xml").string());
    EXPECT_EQ(screens.screens().screens.size(), 3u);

    RXmlHelper helper;
    helper.setModeConfig((dir / "box.xml").string());
    EXPECT_TRUE(helper.attribute("x").empty());

    RAutoCalculate gallery((dir / "gallery.xml").string());
    gallery.setItemAndGemotry(4, {0, 0, 1920, 1080});
    EXPECT_EQ(gallery.itemRects().size(), 4u);
    RVerticalCalculate box((dir / "box.xml").string());
    box.setItemAndGemotry(2, {0, 0, 400, 900});
    EXPECT_FALSE(box.itemRects().empty());

    const std::filesystem::path config = dir / "config";
    write(config / "deep.xml", "<ui>" + elements + "</ui>");
    RRtcXmlConfig xml(config.string());
    EXPECT_EQ(xml.groups().groups.count("deep"), 0u);

    boost::property_tree::ptree tree;
    try {
        readLayoutXml((dir / "screen.xml").string(), tree);
        ADD_FAILURE() << "a file nested without bound was read";
    } catch (const boost::property_tree::xml_parser_error &e) {
        EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos) << e.what();
        EXPECT_EQ(e.filename(), (dir / "screen.xml").string());
    }
    std::filesystem::remove_all(dir);
}

// Margins, spacings and minimum sizes are outside input: a number no screen
// has in pixels (negative, or past the widest picture) takes the setting's
// default, so the windows stay inside the area (the layouts added such
// numbers to the area's sides and overflowed).
TEST(LayoutFiles, ExtremeMarginsSpacingsAndSizesInTheFilesKeepTheWindowsInTheArea)
{
    const std::filesystem::path dir = tempDir();
    const std::string gallery = (dir / "gallery_withLayout.xml").string();
    const std::string box = (dir / "boxLayout.xml").string();
    const RRect area{0, 0, 1000, 900};
    const auto inside = [&](const std::list<RRenderRect> &rects, const std::string &what) {
        for (const RRenderRect &r : rects) {
            const RRect p = r.rect();
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.width >= 0 && p.height >= 0 &&
                        static_cast<long long>(p.x) + p.width <= area.width &&
                        static_cast<long long>(p.y) + p.height <= area.height)
                << what << ": " << p.x << "," << p.y << "," << p.width << "," << p.height;
        }
    };
    for (const char *value :
         {"2147483647", "-2147483648", "1073741824", "-5", "16777215", "7681"}) {
        for (const char *name : {"winBorder", "maxSpaceH", "maxSpaceV", "minWidth", "minHeight"}) {
            std::ofstream(gallery) << "<root " << name << "=\"" << value << "\"/>";
            RAutoCalculate calc(gallery);
            calc.setItemAndGemotry(6, area);
            inside(calc.itemRects(), std::string("gallery ") + name + "=" + value);
        }
        for (const char *name : {"margin", "maxSpace", "width", "height"}) {
            std::ofstream(box) << "<root " << name << "=\"" << value << "\"/>";
            RVerticalCalculate calc(box);
            calc.setItemAndGemotry(3, area);
            inside(calc.itemRects(), std::string("box ") + name + "=" + value);
        }
    }
    std::filesystem::remove_all(dir);
}

// A layout file that is a pipe is refused without being opened: opening it
// would hold the store until something wrote to it. A writer is ready on the
// pipe, so a store that opened it would read a valid two-window layout.
TEST(LayoutFileInput, APipeNamedLikeALayoutFileIsNotRead)
{
    const std::filesystem::path dir = tempDir();
    const std::string pipe = (dir / "fixedScreen_2Count.xml").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string text = "<root><list>" + itemsXml(2, 0.4) + "</list></root>";
    std::thread writer([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
            ::close(fd);
        }
    });
    {
        LayoutXmlStore store(dir.string());
        EXPECT_TRUE(store.fileKeys().empty());
        EXPECT_EQ(store.layout(2).items.size(), 2u);
    }
    // Let the writer go when the store did not take the pipe.
    const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (fd >= 0)
        ::close(fd);
    std::filesystem::remove_all(dir);
}
