// The version-3 mode manager through the real master control and cache: the
// layout topics, the screens the user interface reports, terminals laid out
// in the lecture layout and the gallery, and the current-layout pushes.

#include "HubRecorders.h"
#include "ModeTestSupport.h"

#include "messages/LurmontOptionsList_t.h"
#include "messages/Lurmont_t.h"
#include "messages/RRtcLayoutAllDatas_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RScreens_t.h"
#include "messages/RTermMenuOptions_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceControlCallback.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RAutoCalculate.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"
#include "rtcbusiness/shared/layout/ZQNewGridLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace Zq::RRtc;
using modetest::RecordingEngine;
using Zq::RMessage::RMessageTool;

namespace {

const std::string kLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts";

template <typename T> T decoded(const std::string &text)
{
    T out;
    EXPECT_TRUE(slothjson::load_from_string(text, out)) << text;
    return out;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

std::vector<RRect> rectsOf(const RRazUvodaModeBean &bean)
{
    std::vector<RRect> out;
    for (const auto &r : bean.rects())
        out.push_back(r.rect());
    return out;
}

// The gallery's tiles for a count, computed by a grid configured as the
// gallery file configures it.
std::vector<RRect> galleryTiles(int count, const RRect &area)
{
    RAutoCalculate calc;
    calc.setItemAndGemotry(count, area);
    std::vector<RRect> out;
    for (const auto &r : calc.itemRects())
        out.push_back(r.rect());
    return out;
}

class ModeManagerTest : public TempAppDirSuite
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        // The layouts are laid out only in a conference.
        cache.updateConfActivity(2);
        for (uint32_t id = 1; id <= 3; ++id)
            join(id);
    }
    void TearDown() override
    {
        ctrl.setDaveVOCallback(nullptr);
        ctrl.setVideoProcess(nullptr);
    }

    void join(uint32_t id) { modetest::joinTerminal(cache, id); }
    slothjson::RMessageResponse_t send(const std::string &endpoint, int action,
                                       const std::string &data = std::string(),
                                       const char *from = "client")
    {
        return ctrl.handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("client", endpoint.c_str(), "razuvoda", from, 0, action),
            data));
    }
    // The main screen shown, 1920 x 1080, and reported finished.
    void showMainScreen()
    {
        slothjson::RScreens_t screens;
        slothjson::RScreen_t screen;
        screen.id = 0;
        screen.options.id = 0;
        screen.options.modeid = 10001;
        screen.options.is_hidden = false;
        screens.screens.push_back(screen);
        ASSERT_EQ(send(kLayouts + ":screens", 1, encoded(screens)).result.code, 100u);
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001;
        geometry.pri = 0;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        ASSERT_EQ(send(kLayouts + ":id:geometry", 1, encoded(geometry)).result.code, 100u);
        ASSERT_EQ(send(kLayouts + ":screens:finished", 1).result.code, 100u);
    }
    std::vector<slothjson::RRtcLayoutInfos_t> currentPushes()
    {
        std::vector<slothjson::RRtcLayoutInfos_t> out;
        for (const auto &m : ui.pushesOf(kLayouts + ":id:current"))
            out.push_back(decoded<slothjson::RRtcLayoutInfos_t>(m.data));
        return out;
    }
    RModeMgrBusinessV3 *manager() { return dynamic_cast<RModeMgrBusinessV3 *>(ctrl.getModeMgr()); }
    void setLocalStyle(int style)
    {
        slothjson::RRtcLayoutInfo_t info;
        info.toSet = "1";
        info.layouttype = style;
        ASSERT_EQ(send(kLayouts + ":id:operation", 1, encoded(info)).result.code, 100u);
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
};

} // namespace

TEST_F(ModeManagerTest, TheMasterControlMakesTheRealManagerAndLayoutBusiness)
{
    ASSERT_NE(manager(), nullptr);
    EXPECT_FALSE(manager()->isRunning());
    EXPECT_EQ(manager()->getScreenCount(), 0);
    EXPECT_EQ(manager()->getMasterStyle(), -1);
    // The built-in screen modes are in the cache.
    EXPECT_EQ(cache.selectModeByModeId(10001).options.style, 104);
    EXPECT_EQ(cache.selectModeByModeId(10002).options.style, 1);

    const auto def = send(kLayouts + ":default", 0);
    ASSERT_EQ(def.result.code, 100u);
    const auto layout = decoded<slothjson::Lurmont_t>(def.data);
    EXPECT_EQ(layout.layoutstyle, 5);
    EXPECT_EQ(layout.rects.size(), 5u);
    slothjson::Lurmont_t asked;
    asked.layoutstyle = 4;
    asked.geo.size.w = 800;
    asked.geo.size.h = 600;
    const auto fix = decoded<slothjson::Lurmont_t>(send(kLayouts + ":fix", 0, encoded(asked)).data);
    EXPECT_EQ(fix.rects.size(), 4u);
}

TEST_F(ModeManagerTest, OwnCameraAndTwoPeersInTheLectureLayout)
{
    showMainScreen();
    ASSERT_TRUE(manager()->isRunning());
    EXPECT_EQ(manager()->getScreenCount(), 1);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
    // The lecture template scaled to the screen, big window included.
    const RRazUvodaModeBean bean = cache.selectVideoModeBean(10001);
    const auto rects = bean.rects();
    ASSERT_EQ(rects.size(), 5u);
    const RRect big = bean.findRectF(4).rect();
    EXPECT_EQ(big, (RRect{static_cast<int>(0.06 * 1920), static_cast<int>(0.128 * 1080),
                          static_cast<int>(0.866 * 1920), big.height}));
    EXPECT_EQ(cache.selectRect(10001).size(), 5u);
    EXPECT_EQ(manager()->itemCount(10001), 3);

    // One push for the new layout, reported as lecture (100).
    auto pushed = currentPushes();
    ASSERT_EQ(pushed.size(), 1u);
    // The local layout, then the one shown as the current display.
    ASSERT_EQ(pushed[0].layoutInfos.size(), 2u);
    EXPECT_EQ(pushed[0].layoutInfos[0].toSet, "1");
    EXPECT_EQ(pushed[0].layoutInfos[0].layouttype, 100);
    EXPECT_EQ(pushed[0].layoutInfos[0].rectList.size(), 5u);
    const slothjson::RRtcLayoutInfo_t &shown = pushed[0].layoutInfos[1];
    EXPECT_EQ(shown.toSet, "1");
    EXPECT_TRUE(shown.isCurrentDisplay);
    EXPECT_EQ(shown.displayid, 1);
    EXPECT_EQ(shown.layouttype, 100);
    EXPECT_EQ(shown.rectList.size(), 5u);

    // A repeat lays out the same and announces nothing.
    manager()->terminalListChanged();
    EXPECT_EQ(currentPushes().size(), 1u);

    // The queries answer from the manager.
    const auto modeRects = send(kLayouts + ":id:rects", 0, R"({"value":10001})");
    ASSERT_EQ(modeRects.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::Lurmont_t>(modeRects.data).rects.size(), 5u);
    const auto current = send(kLayouts + ":id:current", 0, R"({"value":"1"})");
    ASSERT_EQ(current.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::RRtcLayoutInfos_t>(current.data).layoutInfos.size(), 2u);
    // Nothing named: the current display alone.
    const auto unnamed = send(kLayouts + ":id:current", 0, R"({"value":""})");
    ASSERT_EQ(unnamed.result.code, 100u);
    const auto alone = decoded<slothjson::RRtcLayoutInfos_t>(unnamed.data);
    ASSERT_EQ(alone.layoutInfos.size(), 1u);
    EXPECT_TRUE(alone.layoutInfos[0].isCurrentDisplay);
    EXPECT_EQ(alone.layoutInfos[0].rectList.size(), 5u);
}

// The room's default lecture (the big window and four small ones, all left
// to the binder), with the terminals bound as the binder binds them: the records the user interface
// places its tiles by (the pushed layout list and the mode's render rectangle) stand the strip's
// tiles in use centred under the big one, same size and gap, with their ids; a full strip is the
// layout's own; a layout switch and back that leaves a peer in a later place still centres without
// covering anyone.
TEST_F(ModeManagerTest, ThePeersTilesInTheLecturesStripStandCentred)
{
    showMainScreen();
    ASSERT_EQ(cache.selectModeLayoutStyle(10001), 104);
    constexpr int kBig = 4;
    for (uint32_t id = 4; id <= 5; ++id)
        join(id);

    // Rect id -> terminal, published as the binder publishes its bindings.
    const auto bind = [&](const std::map<int, uint32_t> &places) {
        RRtcModeRenderBean binding;
        for (const auto &[rectId, terId] : places)
            binding.insert(rectId, RTermSrcId(terId, 0));
        cache.updateModeRenderBean(10001, binding);
    };
    // The pushed list's placed rectangle of each rectangle it shows (as the
    // selection pushes it: the second rules, without the nickname places).
    const auto pushed = [&] {
        std::map<int, slothjson::LurmontRectOptions_t> out;
        const slothjson::LurmontOptionsList_t list = cache.selectAllLayoutList_V2(1);
        EXPECT_EQ(list.layouts.size(), 1u);
        for (const auto &layout : list.layouts)
            for (const auto &rect : layout.rects)
                out[rect.rectid] = rect;
        return out;
    };
    const RRazUvodaModeBean bean = cache.selectVideoModeBean(10001);
    ASSERT_EQ(bean.rects().size(), 5u);
    // The whole strip as the layout lays it: 480 to 1440 on 1920.
    const RRect firstPlace = bean.findRectF(0).rect();
    const RRect lastPlace = bean.findRectF(3).rect();
    ASSERT_EQ(firstPlace.x, 480);
    ASSERT_EQ(lastPlace.x + lastPlace.width, 1440);

    struct Case
    {
        const char *name;
        std::map<int, uint32_t> places; // strip place -> peer
        std::vector<double> x;          // the places' x in rect id order
    };
    const std::vector<Case> cases = {
        {"two peers", {{0, 2}, {1, 3}}, {0.375, 0.5}},
        {"three peers", {{0, 2}, {1, 3}, {2, 4}}, {0.3125, 0.4375, 0.5625}},
        {"four peers", {{0, 2}, {1, 3}, {2, 4}, {3, 5}}, {0.25, 0.375, 0.5, 0.625}},
        {"one peer", {{0, 2}}, {0.4375}},
        // Back from another layout, a peer kept a later place.
        {"two peers, the second in the third place", {{0, 2}, {2, 3}}, {0.375, 0.5}},
        {"two peers in the last places", {{2, 2}, {3, 3}}, {0.375, 0.5}},
    };
    for (const Case &c : cases) {
        std::map<int, uint32_t> places = c.places;
        places[kBig] = 1;
        bind(places);
        const auto shown = pushed();
        ASSERT_EQ(shown.size(), places.size()) << c.name;
        std::vector<RRect> used;
        std::size_t i = 0;
        for (const auto &[rectId, terId] : c.places) {
            const auto it = shown.find(rectId);
            ASSERT_NE(it, shown.end()) << c.name << " " << rectId;
            const slothjson::LurmontRectOptions_t &rect = it->second;
            // (The terminal's user id, as the second rules name it.)
            EXPECT_EQ(rect.termid, static_cast<int>(100 + terId)) << c.name;
            EXPECT_EQ(rect.rect_options.rectid, rectId) << c.name;
            EXPECT_DOUBLE_EQ(rect.rect_options.rectF.top_left.x, c.x[i]) << c.name << " " << rectId;
            // Same size and row as the layout's own place.
            const RRenderRect own = bean.findRectF(rectId);
            EXPECT_EQ(rect.rect_options.rectF.size.w, own.rectF().w) << c.name;
            EXPECT_EQ(rect.rect_options.rectF.top_left.y, own.rectF().y) << c.name;
            EXPECT_EQ(rect.rect_options.rect.size.w, own.rect().width) << c.name;
            EXPECT_EQ(rect.rect_options.rect.size.h, own.rect().height) << c.name;
            EXPECT_EQ(rect.rect_options.rect.top_left.y, own.rect().y) << c.name;
            // The user interface's question for the rectangle answers alike.
            const RRenderRect asked = cache.selectModeRenderRect(10001, rectId);
            EXPECT_EQ(asked.rectId(), rectId) << c.name;
            EXPECT_EQ(asked.rect(),
                      (RRect{rect.rect_options.rect.top_left.x, rect.rect_options.rect.top_left.y,
                             rect.rect_options.rect.size.w, rect.rect_options.rect.size.h}))
                << c.name;
            EXPECT_DOUBLE_EQ(asked.rectF().x, c.x[i]) << c.name;
            used.push_back(asked.rect());
            ++i;
        }
        // Centred: as much room left of the first tile in use as right of
        // the last one, within the strip.
        const int left = used.front().x - firstPlace.x;
        const int right = lastPlace.x + lastPlace.width - (used.back().x + used.back().width);
        EXPECT_LE(std::abs(left - right), 1) << c.name << ": " << left << " and " << right;
        // Nothing covers anything, the big window neither.
        used.push_back(cache.selectModeRenderRect(10001, kBig).rect());
        EXPECT_EQ(used.back(), bean.findRectF(kBig).rect()) << c.name;
        for (std::size_t a = 0; a < used.size(); ++a)
            for (std::size_t b = a + 1; b < used.size(); ++b) {
                const RRect &p = used[a];
                const RRect &q = used[b];
                const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x ||
                                   p.y + p.height <= q.y || q.y + q.height <= p.y;
                EXPECT_TRUE(apart) << c.name << ": tiles " << a << " and " << b << " overlap";
            }
    }

    // A full strip is what the layout lays out, record for record.
    bind({{0, 2}, {1, 3}, {2, 4}, {3, 5}, {kBig, 1}});
    for (const auto &[rectId, rect] : pushed()) {
        const RRenderRect own = bean.findRectF(rectId);
        EXPECT_EQ(rect.rect_options.rectF.top_left.x, own.rectF().x) << rectId;
        EXPECT_EQ(rect.rect_options.rect.top_left.x, own.rect().x) << rectId;
        EXPECT_EQ(cache.selectModeRenderRect(10001, rectId).rect(), own.rect()) << rectId;
    }

    // Four equal cells and back to the lecture: the places keep their ids
    // and the two peers bound in them stand centred again.
    setLocalStyle(4);
    ASSERT_EQ(cache.selectModeLayoutStyle(10001), 4);
    bind({{0, 1}, {1, 2}, {2, 3}});
    // The cells are the layout's own: no strip there.
    for (const auto &[rectId, rect] : pushed())
        EXPECT_EQ(cache.selectModeRenderRect(10001, rectId).rect(),
                  cache.selectVideoModeBean(10001).findRectF(rectId).rect())
            << rectId;
    setLocalStyle(100);
    ASSERT_EQ(cache.selectModeLayoutStyle(10001), 104);
    bind({{kBig, 1}, {0, 2}, {2, 3}});
    const auto back = pushed();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_DOUBLE_EQ(back.at(0).rect_options.rectF.top_left.x, 0.375);
    EXPECT_DOUBLE_EQ(back.at(2).rect_options.rectF.top_left.x, 0.5);
    EXPECT_EQ(back.at(2).termid, 103);
    // The layout's own places are untouched for the binder.
    EXPECT_DOUBLE_EQ(cache.selectVideoModeBean(10001).findRectF(2).rectF().x, 0.5);
    EXPECT_DOUBLE_EQ(cache.selectVideoModeBean(10001).findRectF(0).rectF().x, 0.25);
}

TEST_F(ModeManagerTest, ALayoutChangeRelaysTheMainScreenAsAGallery)
{
    showMainScreen();
    ASSERT_EQ(currentPushes().size(), 1u);
    setLocalStyle(0);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 0);
    EXPECT_EQ(rectsOf(cache.selectVideoModeBean(10001)), galleryTiles(3, {0, 0, 1920, 1080}));
    EXPECT_EQ(cache.selectRect(10001).size(), 3u);
    auto pushed = currentPushes();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[1].layoutInfos[0].layouttype, 0);
    EXPECT_EQ(pushed[1].layoutInfos[0].rectList.size(), 3u);

    // 1, 9 and 25 terminals: the tiles of the grid, one push per change and
    // none for a repeat.
    struct Case
    {
        uint32_t terminals;
        std::size_t tiles;
    };
    std::size_t pushes = pushed.size();
    for (const Case &c : {Case{1, 1}, Case{9, 9}, Case{25, 25}, Case{30, 25}}) {
        for (uint32_t id = 1; id <= 40; ++id)
            cache.removeItem(id);
        for (uint32_t id = 1; id <= c.terminals; ++id)
            join(id);
        manager()->terminalListChanged();
        const auto tiles = rectsOf(cache.selectVideoModeBean(10001));
        EXPECT_EQ(tiles.size(), c.tiles) << c.terminals;
        EXPECT_EQ(tiles, galleryTiles(static_cast<int>(c.terminals), {0, 0, 1920, 1080}))
            << c.terminals;
        if (c.terminals != 30)
            ++pushes;
        EXPECT_EQ(currentPushes().size(), pushes) << c.terminals;
        manager()->terminalListChanged();
        EXPECT_EQ(currentPushes().size(), pushes) << c.terminals;
    }

    // Back to the lecture layout (asked as 100).
    setLocalStyle(100);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
    EXPECT_EQ(cache.selectVideoModeBean(10001).rects().size(), 5u);
    EXPECT_EQ(currentPushes().back().layoutInfos[0].layouttype, 100);
}

TEST_F(ModeManagerTest, ItemCountsStylesAndRefusals)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    struct Style
    {
        int style;
        bool legal;
    };
    for (const Style &s :
         {Style{0, true}, Style{10, true}, Style{13, true}, Style{108, true}, Style{11, false},
          Style{26, false}, Style{2000, false}, Style{100, false}})
        EXPECT_EQ(RModeMgrBusinessV3::checkLayoutStyleLegal(s.style), s.legal) << s.style;
    EXPECT_EQ(m->getDefaultStyle(10001), 104);
    EXPECT_EQ(m->getDefaultStyle(10002), 1);
    EXPECT_EQ(m->getDefaultStyle(500), 0);

    showMainScreen();
    EXPECT_EQ(m->itemCount(10001), 3);
    // A remote sharer adds the shared content.
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    EXPECT_EQ(m->itemCount(10001), 4);
    // This terminal sharing on its single screen adds nothing.
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
    EXPECT_EQ(m->itemCount(10001), 3);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
    // A 4K device shows at most six.
    for (uint32_t id = 4; id <= 9; ++id)
        join(id);
    EXPECT_EQ(m->itemCount(10001), 9);
    slothjson::RProductOptions_t product = cache.getProductOptions();
    product.pdtype = 1;
    cache.setProductOptions(product);
    EXPECT_EQ(m->itemCount(10001), 6);
    product.pdtype = 0;
    cache.setProductOptions(product);

    // Bad screen lists and geometries change nothing.
    const std::size_t screens = cache.selectScreens().screens.size();
    EXPECT_EQ(send(kLayouts + ":screens", 1, "{not json").result.code, 100u);
    EXPECT_EQ(send(kLayouts + ":screens", 1,
                   R"({"screens":[{"id":1,"options":{"modeid":10002,"is_hidden":false,)"
                   R"("ip_options":{"is_valid":true,"ip":"evil.example.com"}}}]})")
                  .result.code,
              100u);
    EXPECT_EQ(cache.selectScreens().screens.size(), screens);
    EXPECT_EQ(m->getScreenCount(), 1);
    const RRect before = m->selectGeometry(10001, 0);
    send(kLayouts + ":id:geometry", 1,
         R"({"modeid":10001,"pri":0,"geo":{"size":{"w":-5,"h":100}}})");
    send(kLayouts + ":id:geometry", 1, "[1,2");
    EXPECT_EQ(m->selectGeometry(10001, 0), before);
    EXPECT_EQ(m->updateScreen("host.example", 100, 100).id, -1);
    // A style the layouts do not know is refused and changes nothing.
    setLocalStyle(11);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
}

// Under the no-video filter the lecture's fixed place of a terminal without
// open video still takes a place beside the open videos; a gallery does
// not count it, not even right after the lecture.
TEST_F(ModeManagerTest, TheLecturesPlaceWithoutVideoIsCountedUnderTheFilter)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    showMainScreen();
    for (uint32_t id : {1u, 3u}) {
        Zq::RRazUvodaItemState open = cache.termState(id);
        open.setVideoState(Zq::Open);
        cache.updateItemAutoCreate(id, open);
    }
    slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
    options.isfilterNoVideo = true;
    cache.setSelectVideoOptions(options);
    m->setLocalLayout(10001, 104, {modetest::fixedRect(1, 2)}, false);
    ASSERT_EQ(m->selectLayoutStyle(10001), 104);
    EXPECT_EQ(m->noVideoFixedCount(), 1);
    EXPECT_EQ(m->itemCount(10001), 3) << "two open videos and the fixed place of terminal 2";

    m->setLocalLayout(10001, 0, {}, false);
    ASSERT_EQ(m->selectLayoutStyle(10001), 0);
    EXPECT_EQ(m->itemCount(10001), 2) << "the gallery shows the open videos alone";
}

// Passes that change nothing keep the selections as they are, and a
// selection that did change is written: a leaver's fixed place is freed.
TEST_F(ModeManagerTest, ASteadyPassKeepsTheSelections)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    showMainScreen();
    m->setLocalLayout(10001, 104, {modetest::fixedRect(1, 2)}, false);
    const auto first = cache.selectRect(10001);
    ASSERT_EQ(cache.findRectSelectByRectId(10001, 1).termId().terId(), 2u);
    for (int pass = 0; pass < 3; ++pass) {
        m->terminalListChanged();
        EXPECT_EQ(cache.selectRect(10001), first) << "pass " << pass;
    }
    // Terminal 2 leaves: its fixed place is freed.
    cache.removeItem(2);
    m->terminalListChanged();
    const RRtcRectSelectBean freed = cache.findRectSelectByRectId(10001, 1);
    EXPECT_EQ(freed.rectId(), 1);
    EXPECT_EQ(freed.termId().terId(), 0u);
}

// A pass that lays the main screen out anew offers the current layouts even
// when its selections stay as they were: a terminal renamed meanwhile is
// named anew. The later passes offer them too, until an operation that
// announces its layouts itself has run.
TEST_F(ModeManagerTest, APassThatLaysTheScreenOutAnewOffersTheCurrentLayouts)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    showMainScreen();
    m->setLocalLayout(10001, 104, {modetest::fixedRect(1, 2)}, false);
    ASSERT_EQ(cache.findRectSelectByRectId(10001, 1).termId().terId(), 2u);
    auto namesOf2 = [](const slothjson::RRtcLayoutInfos_t &infos) {
        std::set<std::string> out;
        for (const auto &info : infos.layoutInfos)
            for (const auto &rect : info.rectList)
                if (rect.termid == 2)
                    out.insert(rect.nickname);
        return out;
    };
    ASSERT_FALSE(currentPushes().empty());
    ASSERT_EQ(namesOf2(currentPushes().back()), std::set<std::string>{"t2"});
    const auto before = cache.selectRect(10001);
    auto rename = [&](const std::string &name) {
        cache.modifyTermState(2, [&name](Zq::RRazUvodaItemState &state) {
            state.setNickName(name);
            return true;
        });
    };

    // Renamed, then the window resized: the rectangles move, the
    // selections do not.
    rename("renamed");
    const std::size_t pushes = currentPushes().size();
    slothjson::Lurmont_t geometry;
    geometry.modeid = 10001;
    geometry.pri = 0;
    geometry.geo.size.w = 1280;
    geometry.geo.size.h = 720;
    ASSERT_EQ(send(kLayouts + ":id:geometry", 1, encoded(geometry)).result.code, 100u);
    ASSERT_EQ(cache.selectRect(10001), before);
    ASSERT_EQ(currentPushes().size(), pushes + 1);
    EXPECT_EQ(namesOf2(currentPushes().back()), std::set<std::string>{"renamed"});

    // A later pass that changes nothing but the name offers them again;
    // unchanged, nothing goes out.
    rename("again");
    m->terminalListChanged();
    ASSERT_EQ(currentPushes().size(), pushes + 2);
    EXPECT_EQ(namesOf2(currentPushes().back()), std::set<std::string>{"again"});
    m->terminalListChanged();
    EXPECT_EQ(currentPushes().size(), pushes + 2);
}

TEST_F(ModeManagerTest, ResetStopsAndForgetsTheLayouts)
{
    showMainScreen();
    ASSERT_EQ(cache.selectVideoModeBean(10001).rects().size(), 5u);
    manager()->reset();
    EXPECT_FALSE(manager()->isRunning());
    EXPECT_EQ(manager()->getMasterStyle(), -1);
    EXPECT_TRUE(cache.selectVideoModeBean(10001).rects().empty());
    EXPECT_TRUE(cache.selectRect(10001).empty());
    EXPECT_TRUE(cache.isShowLocalLayout());
    // The geometry of the mode is still known.
    EXPECT_EQ(manager()->selectGeometry(10001, 0), (RRect{0, 0, 1920, 1080}));
}

// The room left: the conference's end hides the screens and gives every mode
// its default style again, so the next conference opens in the lecture
// layout, not in the style the last one ended with.
TEST_F(ModeManagerTest, TheNextConferenceStartsFromTheDefaultStyles)
{
    showMainScreen();
    setLocalStyle(4);
    ASSERT_EQ(cache.selectModeByModeId(10001).options.style, 4);
    ASSERT_EQ(manager()->selectLayoutStyle(10001), 4);

    RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
    proxy->setMasterControl(&ctrl);
    proxy->clearConferenceInfo();
    proxy->forgetMasterControl(&ctrl);
    EXPECT_FALSE(manager()->isRunning());
    const auto screens = cache.selectScreens().screens;
    ASSERT_FALSE(screens.empty());
    for (const auto &screen : screens)
        EXPECT_TRUE(screen.options.is_hidden) << "screen " << screen.id;
    EXPECT_EQ(cache.selectModeByModeId(10001).options.style, 104);
    EXPECT_EQ(cache.selectModeByModeId(10002).options.style, 1);

    // The next conference, with its terminals.
    cache.updateConfActivity(2);
    for (uint32_t id = 1; id <= 3; ++id)
        join(id);
    showMainScreen();
    EXPECT_EQ(manager()->selectLayoutStyle(10001), 104);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
}

TEST_F(ModeManagerTest, TheChairsLayoutReachesTheEngineOncePerChange)
{
    RecordingEngine engine;
    ctrl.setVideoProcess(&engine);
    showMainScreen();
    auto setMaster = [&](int style) {
        slothjson::RRtcLayoutInfo_t info;
        info.toSet = "2";
        info.layouttype = style;
        return send(kLayouts + ":id:operation", 1, encoded(info)).result.code;
    };
    // Not the chair: the layout is refused before it reaches anybody.
    Zq::RRtcConfStatus status = cache.selectConfStatus();
    status.setConfMode(1);
    cache.updateConfStatus(status);
    EXPECT_NE(setMaster(4), 100u);
    EXPECT_TRUE(engine.layouts.empty());

    // The chair in chair mode: the master layout goes to the engine.
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    ASSERT_TRUE(cache.isMaster());
    EXPECT_EQ(setMaster(4), 100u);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 4);
    EXPECT_EQ(engine.layouts, std::vector<int>{4});
    EXPECT_EQ(manager()->masterSyncLayout().layouttype, 4);
    // Unchanged: not offered again.
    manager()->terminalListChanged();
    EXPECT_EQ(engine.layouts.size(), 1u);

    // A lecture layout asked as 100 reaches the engine as its lecture mode;
    // a refusal keeps the last accepted layout and the next pass offers it
    // again.
    engine.result = -1;
    EXPECT_EQ(setMaster(100), 100u);
    ASSERT_EQ(engine.layouts.size(), 2u);
    EXPECT_EQ(engine.layouts.back(), 16);
    EXPECT_EQ(manager()->masterSyncLayout().layouttype, 4);
    manager()->terminalListChanged();
    EXPECT_EQ(engine.layouts.size(), 3u);
    engine.result = 0;
    manager()->terminalListChanged();
    EXPECT_EQ(engine.layouts.size(), 4u);
    // Kept as the engine took it: every lecture reads as 100.
    EXPECT_EQ(manager()->masterSyncLayout().layouttype, 100);
    manager()->terminalListChanged();
    EXPECT_EQ(engine.layouts.size(), 4u);

    // A style without an engine layout is never sent.
    manager()->setMasterLayout(10001, 14, {}, true, true, false);
    EXPECT_EQ(engine.layouts.size(), 4u);

    // Out of chair mode nothing more is sent.
    status.setConfMode(0);
    cache.updateConfStatus(status);
    manager()->updateMaster(1, 1);
    EXPECT_EQ(engine.layouts.size(), 4u);
}

// The conference's own reports of a new speaker and of a locked video reach
// the layouts: the chair's layout the engine refused is offered to it again
// at each, as at any event that moves no tile of a fixed layout.
TEST_F(ModeManagerTest, ANewSpeakerOrALockedVideoOffersTheChairsLayoutAgain)
{
    RecordingEngine engine;
    ctrl.setVideoProcess(&engine);
    showMainScreen();
    Zq::RRtcConfStatus status = cache.selectConfStatus();
    status.setConfMode(1);
    cache.updateConfStatus(status);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    slothjson::RRtcLayoutInfo_t info;
    info.toSet = "2";
    info.layouttype = 4;
    engine.result = -1;
    ASSERT_EQ(send(kLayouts + ":id:operation", 1, encoded(info)).result.code, 100u);
    ASSERT_EQ(engine.layouts, std::vector<int>{4});
    const struct
    {
        const char *endpoint;
        const char *data;
    } reports[] = {
        {"conferences:id:index:speaker", R"({"voice_acives":[{"talk_id":2,"energy":10}]})"},
        {"conferences:id:index:focus", R"({"termid":3,"videoids":[-1],"islock":true})"},
        {"conferences:id:index:speaker", R"({"voice_acives":[{"talk_id":3,"energy":10}]})"},
    };
    std::size_t offered = 1;
    for (const auto &report : reports) {
        SCOPED_TRACE(report.data);
        ASSERT_EQ(send(report.endpoint, 1, report.data, "rtcengine").result.code, 100u);
        EXPECT_EQ(engine.layouts.size(), ++offered);
    }
    // The same speaker named again changes nothing: nothing is offered.
    ASSERT_EQ(send("conferences:id:index:speaker", 1, reports[2].data, "rtcengine").result.code,
              100u);
    EXPECT_EQ(engine.layouts.size(), offered);
    EXPECT_EQ(manager()->masterSyncLayout().layouttype, -1) << "none was accepted";
}

// A roll call the engine reports started on one screen shows the local
// layout of one automatic place; on two screens, or when it ends, the
// layout stays.
TEST_F(ModeManagerTest, ARollCallOnOneScreenShowsOneAutomaticPlace)
{
    const struct
    {
        int screens;
        bool started;
        bool single;
    } cases[] = {{1, true, true}, {1, false, false}, {2, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screens << " screens, started " << c.started);
        cache.updateRollCallStatus(slothjson::RRtcRollCallStateOption_t());
        slothjson::RScreens_t screens;
        for (int pri = 0; pri < c.screens; ++pri) {
            slothjson::RScreen_t screen;
            screen.id = pri;
            screen.options.id = pri;
            screen.options.modeid = 10001 + pri;
            screen.options.is_hidden = false;
            screens.screens.push_back(screen);
        }
        ASSERT_EQ(send(kLayouts + ":screens", 1, encoded(screens)).result.code, 100u);
        for (int pri = 0; pri < c.screens; ++pri) {
            slothjson::Lurmont_t geometry;
            geometry.modeid = 10001 + pri;
            geometry.pri = pri;
            geometry.geo.size.w = 1920;
            geometry.geo.size.h = 1080;
            ASSERT_EQ(send(kLayouts + ":id:geometry", 1, encoded(geometry)).result.code, 100u);
        }
        ASSERT_EQ(send(kLayouts + ":screens:finished", 1).result.code, 100u);
        setLocalStyle(4);
        ASSERT_EQ(manager()->selectLayoutStyle(10001), 4);
        if (!c.started) {
            // A running roll call first, reported by the call server.
            cache.updateRollCallStatus([] {
                slothjson::RRtcRollCallStateOption_t running;
                running.rollcalloption.isrollcall = true;
                return running;
            }());
        }
        const std::string report = c.started ? R"({"rollcalloption":{"isrollcall":true}})"
                                             : R"({"rollcalloption":{"isrollcall":false}})";
        ASSERT_EQ(send("conferences:id:rollcallstates:startup", 1, report, "rtcengine").result.code,
                  100u);
        EXPECT_EQ(manager()->selectLayoutStyle(10001), c.single ? 1 : 4);
        if (c.single) {
            const auto places = cache.selectRect(10001);
            ASSERT_EQ(places.size(), 1u);
        }
    }
}

// The call server restarted and the room was joined again with the same
// numbers: the restarted server holds no layout, so the chair's layout,
// unchanged as it is, is handed to it once more at the next pass; before
// the reconnect an unchanged layout is not handed again.
TEST_F(ModeManagerTest, AReconnectHandsTheUnchangedChairsLayoutToTheEngineAgain)
{
    RecordingEngine engine;
    ctrl.setVideoProcess(&engine);
    Zq::RRtcConfStatus status = cache.selectConfStatus();
    status.setConfMode(1);
    cache.updateConfStatus(status);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    showMainScreen();
    manager()->setMasterLayout(10001, 4, {modetest::fixedRect(1, 2)}, true, true, false);
    ASSERT_EQ(engine.layouts, std::vector<int>{4});
    manager()->terminalListChanged();
    ASSERT_EQ(engine.layouts.size(), 1u) << "unchanged, so not handed again";

    Zq::RRtc::RRtcPluginMgr::instance()->setMasterControl(&ctrl);
    ZQ::ZQEngineConferenceControlCallback room;
    VimoroRtc::ZQConferenceAbnormal ok;
    VimoroRtc::ZQReConnectRoomInfo info;
    info.ownId = 1;
    info.chairId = 1;
    std::deque<VimoroRtc::TermInfo> terms(3);
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i].termid = static_cast<int>(i) + 1;
    room.OnIndReConnectRoomInfo(true, ok, info, terms);
    Zq::RRtc::RRtcPluginMgr::instance()->setMasterControl(nullptr);
    EXPECT_TRUE(manager()->masterSyncLayout().rectList.empty());

    manager()->terminalListChanged();
    ASSERT_EQ(engine.layouts, (std::vector<int>{4, 4}));
    auto bound = [](const std::list<VimoroRtc::ZQPaneInfo> &panes) {
        std::vector<std::pair<int, int>> out;
        for (const auto &p : panes)
            out.emplace_back(p.optype, p.terid);
        return out;
    };
    EXPECT_EQ(bound(engine.panes[1]), bound(engine.panes[0]));
    EXPECT_EQ(engine.steps[1], engine.steps[0]);
    EXPECT_EQ(manager()->masterSyncLayout().layouttype, 4);
    manager()->terminalListChanged();
    EXPECT_EQ(engine.layouts.size(), 2u) << "handed once per reconnect";
}

TEST_F(ModeManagerTest, NetworkScreensAreAddedAndRenumberedWhenOneLeaves)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    auto screen = [](int id, int mode, const std::string &ip, bool shown) {
        slothjson::RScreen_t s;
        s.id = id;
        s.options.id = id;
        s.options.modeid = mode;
        s.options.is_hidden = !shown;
        s.options.is_init = true;
        s.options.ip_options.ip = ip;
        s.options.ip_options.is_valid = !ip.empty();
        return s;
    };
    slothjson::RScreens_t three;
    three.screens = {screen(0, 10001, "", true), screen(1, 10002, "10.0.0.2", true),
                     screen(2, 10003, "10.0.0.3", true)};
    m->start();
    m->screenCountChanged(encoded(three));
    ASSERT_EQ(m->getScreenCount(), 3);
    EXPECT_TRUE(m->isScreenExist("10.0.0.3"));
    EXPECT_FALSE(m->isScreenExist(""));

    // The middle screen leaves: the one above it moves down to 10002 and
    // the leaving one goes to the end, hidden, under the mode it answers.
    EXPECT_EQ(m->removeScreen(10002), 10003);
    EXPECT_EQ(m->getScreenCount(), 2);
    const auto after = cache.selectScreens().screens;
    auto byId = [&](int id) {
        return *std::find_if(after.begin(), after.end(), [&](const auto &s) { return s.id == id; });
    };
    EXPECT_EQ(byId(2).options.modeid, 10002);
    EXPECT_EQ(byId(1).options.modeid, 10003);
    EXPECT_EQ(byId(1).options.name, "screen3");
    EXPECT_TRUE(byId(1).options.is_hidden);
    EXPECT_FALSE(byId(1).options.is_init);
    m->removeScreenFinished();
    EXPECT_EQ(cache.selectModeLayoutStyle(10002), 1);

    // It comes back: re-initialised under the next free mode with its size,
    // each step traced.
    if (!Zq::RLog::traceLogger()) {
        ASSERT_TRUE(Zq::RLog::init(s_appDir + "/log"));
        ASSERT_FALSE(Zq::RLog::CreateTraceCache(0, 1, "").empty());
    }
    ASSERT_TRUE(Zq::RLog::flush());
    const std::size_t logged = readFile(Zq::RLog::currentLogFile()).size();
    const slothjson::RScreen_t back = m->updateScreen("10.0.0.2", 1280, 720);
    ASSERT_TRUE(Zq::RLog::flush());
    const std::string log = readFile(Zq::RLog::currentLogFile()).substr(logged);
    std::size_t at = 0;
    for (const char *line :
         {"RModeMgrBusinessBase::updateScreen:start ip:10.0.0.2,w:1280, h:720",
          "RModeMgrBusinessBase::updateScreen:oldScreen::is_hidden:true,is_init:false",
          "RModeMgrBusinessBase::updateScreen:oldModeId::10003",
          "RModeMgrBusinessBase::updateScreen:oldScreen::oldScreen.options.name:screen3,modeid:"
          "10003",
          "RModeMgrBusinessBase::updateScreen:modeid:10003, id:1, ip:10.0.0.2, "
          "size:[width:1280, height:720]",
          "RModeMgrBusinessBase::updateScreen:end"}) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " in\n" << log;
    }
    EXPECT_FALSE(back.options.is_hidden);
    EXPECT_EQ(back.options.resolution.size.w, 1280);

    // Adding: only the network modes, a literal address, hidden until the
    // user interface finishes it.
    EXPECT_FALSE(m->addScreen(screen(5, 10004, "10.0.0.5", false)));
    EXPECT_FALSE(m->addScreen(screen(5, 10003, "screens.example", false)));
    EXPECT_TRUE(m->addScreen(screen(5, 10003, "10.0.0.5", false)));
    const auto added = cache.selectScreenById(5);
    EXPECT_TRUE(added.options.is_hidden);
    EXPECT_TRUE(added.options.is_init);
    // Out of range: nothing happens.
    EXPECT_EQ(m->removeScreen(20000), -1);
    EXPECT_EQ(m->removeScreen(10050), -1);
    EXPECT_EQ(cache.selectScreens().screens.size(), 4u);
}

// A pass lays out and announces nothing outside a conference, without a
// terminal to show or without a shown screen; the same screens in a
// conference with terminals are laid out and announced.
TEST(ModeManagerPassTest, NothingIsLaidOutWithoutAConferenceTerminalsOrAScreen)
{
    const struct
    {
        const char *name;
        int activity;
        bool terminals;
        bool shown;
        bool laidOut;
    } cases[] = {
        {"outside a conference", 0, true, true, false},
        {"without a terminal", 2, false, true, false},
        {"without a shown screen", 2, true, false, false},
        {"in a conference", 2, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RRazUvodaCache cache;
        RRtcMasterControl ctrl{&cache};
        hubtest::RecordingUi ui;
        ctrl.setDaveVOCallback(&ui);
        cache.updateConfActivity(c.activity);
        if (c.terminals) {
            cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
            for (uint32_t id = 1; id <= 3; ++id)
                modetest::joinTerminal(cache, id);
        }
        const auto send = [&](const std::string &endpoint, const std::string &data) {
            return ctrl
                .handleRMessage(RMessageTool::make_msg(
                    RMessageTool::make_msg_header("client", endpoint.c_str(), "razuvoda", "client",
                                                  0, 1),
                    data))
                .result.code;
        };
        slothjson::RScreens_t screens;
        slothjson::RScreen_t screen;
        screen.id = 0;
        screen.options.id = 0;
        screen.options.modeid = 10001;
        screen.options.is_hidden = !c.shown;
        screens.screens.push_back(screen);
        ASSERT_EQ(send(kLayouts + ":screens", encoded(screens)), 100u);
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        ASSERT_EQ(send(kLayouts + ":id:geometry", encoded(geometry)), 100u);
        ASSERT_EQ(send(kLayouts + ":screens:finished", std::string()), 100u);
        EXPECT_EQ(!ui.pushesOf(kLayouts + ":id:current").empty(), c.laidOut);
        EXPECT_EQ(!cache.selectVideoModeBean(10001).rects().empty(), c.laidOut);
        ctrl.setDaveVOCallback(nullptr);
    }
}

// What a removal answers: the mode id the removed screen moved to, or -1
// when the highest shown screen only hid or the mode was refused.
TEST_F(ModeManagerTest, ARemovedScreenAnswersTheModeItMovedTo)
{
    // Outside a conference the removed screen goes after the screens that
    // moved down; in one, after the screens still shown. A third screen not
    // yet initialised moves for neither.
    struct Case
    {
        int screens;
        int removed;
        int activity;
        bool thirdInitialised;
        int answer;
    };
    const Case cases[] = {
        {3, 10002, 2, true, 10003},  {3, 10003, 2, true, -1},     {2, 10002, 2, true, -1},
        {1, 10001, 2, true, -1},     {3, 10001, 2, true, 10003},  {2, 10001, 2, true, 10002},
        {3, 12000, 2, true, -1},     {2, 10003, 2, true, -1},     {3, 10002, 0, true, 10003},
        {3, 10001, 0, false, 10002}, {3, 10001, 2, false, 10003},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screens << " screens, removing " << c.removed
                                        << ", activity " << c.activity);
        cache.updateConfActivity(c.activity);
        slothjson::RScreens_t list;
        for (int pri = 0; pri < c.screens; ++pri) {
            slothjson::RScreen_t s;
            s.id = pri;
            s.options.id = pri;
            s.options.modeid = 10001 + pri;
            s.options.is_hidden = false;
            s.options.is_init = pri != 2 || c.thirdInitialised;
            s.options.ip_options.ip = "10.0.0." + std::to_string(pri + 1);
            list.screens.push_back(s);
        }
        RModeMgrBusinessV3 *m = manager();
        ASSERT_NE(m, nullptr);
        m->screenCountChanged(encoded(list));
        ASSERT_EQ(m->getScreenCount(), c.screens);
        EXPECT_EQ(m->removeScreen(c.removed), c.answer);
        const bool refused = c.removed > 10000 + c.screens;
        EXPECT_EQ(m->getScreenCount(), refused ? c.screens : c.screens - 1);
    }
    cache.updateConfActivity(2);
}

// The conference process reports the screens the user interface finished:
// they are shown, counted and laid out; a list with a mode id out of range
// stores nothing.
TEST_F(ModeManagerTest, FinishedScreensAreShownCountedAndLaidOut)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    showMainScreen();
    ASSERT_EQ(m->getScreenCount(), 1);
    slothjson::RScreen_t extender;
    extender.id = 1;
    extender.options.id = 1;
    extender.options.modeid = 10002;
    extender.options.ip_options.ip = "10.0.0.2";
    extender.options.resolution.size.w = 1280;
    extender.options.resolution.size.h = 720;
    ASSERT_TRUE(m->addScreen(extender));
    ASSERT_TRUE(cache.selectScreenById(1).options.is_hidden);

    m->screenFinished({10001, 12000});
    EXPECT_TRUE(cache.selectScreenById(1).options.is_hidden);
    EXPECT_EQ(m->getScreenCount(), 1);

    const std::size_t told = ui.pushesOf(kLayouts + ":id:rects").size();
    m->screenFinished({10001, 10002});
    EXPECT_FALSE(cache.selectScreenById(1).options.is_hidden);
    EXPECT_EQ(m->getScreenCount(), 2);
    const std::list<Zq::eRtcMode> shown = cache.selectShowMode();
    EXPECT_NE(std::find(shown.begin(), shown.end(), 10002), shown.end());
    EXPECT_EQ(cache.selectModeLayoutStyle(10002), 1);
    EXPECT_GT(ui.pushesOf(kLayouts + ":id:rects").size(), told);
}

// A pass that lays a mode out anew announces that mode's rectangles; a pass
// that changes nothing announces none, and finished screens are each told
// their layout once, by the pass or after it.
TEST_F(ModeManagerTest, APassAnnouncesTheRectanglesOfEachModeItLaidOutAnew)
{
    const auto rectsOf = [&](int mode) {
        std::size_t n = 0;
        for (const auto &push : ui.pushesOf(kLayouts + ":id:rects"))
            if (decoded<slothjson::Lurmont_t>(push.data).modeid == mode)
                ++n;
        return n;
    };
    showMainScreen();
    EXPECT_EQ(rectsOf(10001), 1u) << "the finished screen, once";
    setLocalStyle(0);
    const std::size_t gallery = rectsOf(10001);
    EXPECT_GE(gallery, 2u) << "the gallery asked for";
    // Nothing moved: nothing is announced.
    manager()->terminalListChanged();
    EXPECT_EQ(rectsOf(10001), gallery);
    // A fourth terminal: the gallery lays out four tiles and says so.
    join(4);
    manager()->terminalListChanged();
    ASSERT_EQ(rectsOf(10001), gallery + 1);
    const auto last =
        decoded<slothjson::Lurmont_t>(ui.pushesOf(kLayouts + ":id:rects").back().data);
    EXPECT_EQ(last.rects.size(), 4u);
    // Two screens finished: each is told its layout once.
    slothjson::RScreens_t screens;
    for (int pri = 0; pri < 2; ++pri) {
        slothjson::RScreen_t screen;
        screen.id = pri;
        screen.options.id = pri;
        screen.options.modeid = 10001 + pri;
        screen.options.is_hidden = pri != 0;
        screen.options.is_init = pri == 0;
        screen.options.ip_options.ip = pri == 0 ? "" : "10.0.0.2";
        screens.screens.push_back(screen);
    }
    ASSERT_EQ(send(kLayouts + ":screens", 1, encoded(screens)).result.code, 100u);
    const std::size_t main = rectsOf(10001);
    const std::size_t side = rectsOf(10002);
    manager()->screenFinished({10001, 10002});
    EXPECT_EQ(rectsOf(10001), main + 1);
    EXPECT_EQ(rectsOf(10002), side + 1);
}

// Screens that exchanged their modes: each exchanged mode's layout goes to
// the user interface again.
TEST_F(ModeManagerTest, ExchangedScreensAreToldTheirLayouts)
{
    RModeMgrBusinessV3 *m = manager();
    ASSERT_NE(m, nullptr);
    showMainScreen();
    const auto rectsOf = [&](int mode) {
        std::size_t n = 0;
        for (const auto &push : ui.pushesOf(kLayouts + ":id:rects"))
            if (push.data.find("\"modeid\":" + std::to_string(mode)) != std::string::npos)
                ++n;
        return n;
    };
    const std::size_t before = rectsOf(10001);
    slothjson::RUId2ModeIds_t pairs;
    slothjson::RUId2ModeId_t pair;
    pair.uid = 0;
    pair.modeid = 10001;
    pairs.uid2modeids.push_back(pair);
    m->exchangedScreen(pairs);
    EXPECT_EQ(rectsOf(10001), before + 1);
}

TEST_F(ModeManagerTest, FixedShareAndExtraRectanglesFollowTheConference)
{
    showMainScreen();
    slothjson::RRtcLayoutInfo_t info;
    info.toSet = "1";
    info.layouttype = 104;
    slothjson::RRtcLayoutInfoRect_t fixed;
    fixed.rectid = 0;
    fixed.recttype = 1;
    fixed.termid = 2;
    fixed.videoid = -1;
    slothjson::RRtcLayoutInfoRect_t share;
    share.rectid = 1;
    share.recttype = 1;
    share.contenttype = 3;
    slothjson::RRtcLayoutInfoRect_t extra;
    extra.rectid = 2;
    extra.recttype = 2;
    info.rectList = {fixed, share, extra};
    ASSERT_EQ(send(kLayouts + ":id:operation", 1, encoded(info)).result.code, 100u);

    auto selection = [&](int rectId) { return cache.findRectSelectByRectId(10001, rectId); };
    EXPECT_EQ(selection(0).mode(), 4);
    EXPECT_EQ(selection(0).termId().terId(), 2u);
    // No sharer and no place holders: the share place is a free one.
    EXPECT_EQ(selection(1).mode(), 5);
    EXPECT_EQ(selection(1).termId().terId(), 0u);
    // The extra rectangle always carries its marker.
    EXPECT_EQ(selection(2).mode(), 10);
    EXPECT_EQ(selection(2).termId().srcId(), 100);
    EXPECT_EQ(selection(2).termId().suid(), 5002);
    const auto shown = currentPushes().back().layoutInfos[0].rectList;
    const auto first =
        std::find_if(shown.begin(), shown.end(), [](const auto &r) { return r.rectid == 0; });
    ASSERT_NE(first, shown.end());
    EXPECT_EQ(first->termid, 2);
    EXPECT_EQ(first->nickname, "t2");

    // A sharer takes the share place.
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    ASSERT_EQ(send(kLayouts + ":id:operation", 1, encoded(info)).result.code, 100u);
    EXPECT_EQ(selection(1).mode(), 0);
    EXPECT_EQ(selection(1).termId().terId(), 3u);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);

    // The fixed terminal leaves: its place is released, in the cache and in
    // the stored local layout, so it is not bound again.
    cache.removeItem(2);
    manager()->terminalLeave(2);
    EXPECT_EQ(selection(0).mode(), 5);
    EXPECT_EQ(selection(0).termId().terId(), 0u);
    manager()->terminalListChanged();
    EXPECT_EQ(selection(0).termId().terId(), 0u);

    RRtcModeManagerSeam::Rects defaults;
    RModeMgrBusinessV3::getDefaultRectSelectBeans(104, defaults);
    EXPECT_EQ(defaults.size(), 5u);
    defaults.clear();
    RModeMgrBusinessV3::getDefaultRectSelectBeans(2000, defaults);
    RModeMgrBusinessV3::getDefaultRectSelectBeans(26, defaults);
    EXPECT_TRUE(defaults.empty());
}

TEST_F(ModeManagerTest, ALocalFocusFixesTheTerminalAndItsCancelFreesIt)
{
    showMainScreen();
    const std::string topic = kLayouts + ":id:selectterminal";
    const std::string select =
        R"({"terminfo":{"terminalid":2,"videoid":-1,"suid":102},"bSelected":true})";
    ASSERT_EQ(send(topic, 1, select).result.code, 100u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 2u);
    const auto fixed = cache.findRectSelectByRectId(10001, 0);
    EXPECT_EQ(fixed.mode(), 4);
    EXPECT_EQ(fixed.termId().terId(), 2u);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);

    const std::string cancel =
        R"({"terminfo":{"terminalid":2,"videoid":-1,"suid":102},"bSelected":false})";
    ASSERT_EQ(send(topic, 1, cancel).result.code, 100u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
    const auto freed = cache.findRectSelectByRectId(10001, 0);
    EXPECT_NE(freed.mode(), 4);
    EXPECT_EQ(freed.termId().terId(), 0u);
    // Nothing selected: nothing to cancel.
    EXPECT_FALSE(manager()->cancelLocalFouse(true, true));

    // A new local layout drops a focus and tells the user interface.
    ASSERT_EQ(send(topic, 1, select).result.code, 100u);
    const std::size_t before = ui.pushesOf(topic).size();
    setLocalStyle(0);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
    ASSERT_EQ(ui.pushesOf(topic).size(), before + 1);
    EXPECT_NE(ui.pushesOf(topic).back().data.find("\"bSelected\":false"), std::string::npos);
}

// A terminal fixed by a local focus is fixed as its user: when its terminal
// id goes to another user (a restarted call server numbers the terminals
// afresh) the rectangle follows the user to the id it has now, and is freed
// while the user is not in.
TEST_F(ModeManagerTest, AFixedRectangleFollowsItsUserWhenTheTerminalIdsChange)
{
    showMainScreen();
    const std::string select =
        R"({"terminfo":{"terminalid":2,"videoid":-1,"suid":102},"bSelected":true})";
    ASSERT_EQ(send(kLayouts + ":id:selectterminal", 1, select).result.code, 100u);
    auto fixed = [&] { return cache.findRectSelectByRectId(10001, 0); };
    ASSERT_EQ(fixed().mode(), 4);
    ASSERT_EQ(fixed().termId().terId(), 2u);
    ASSERT_EQ(fixed().termId().suid(), 102);
    // Terminal 2 is another user's now; user 102 is terminal 5.
    cache.removeItem(2);
    Zq::RRazUvodaItemState other;
    other.setTerId(2);
    other.setSuid(902);
    other.setNickName("another user");
    other.setOnline(true);
    cache.addItem(2, other);
    Zq::RRazUvodaItemState moved;
    moved.setTerId(5);
    moved.setSuid(102);
    moved.setNickName("t2");
    moved.setOnline(true);
    cache.addItem(5, moved);
    manager()->terminalListChanged();
    EXPECT_EQ(fixed().mode(), 4);
    EXPECT_EQ(fixed().termId().terId(), 5u);
    EXPECT_EQ(fixed().termId().suid(), 102);
}

TEST_F(ModeManagerTest, TheEnginesTemplateAndMasterLayoutsAreTakenIn)
{
    // The engine's first template becomes the local layout when the screens
    // are finished, once.
    ASSERT_EQ(send(kLayouts + ":id:sdktemplate", 1,
                   R"({"templatelayouts":[{"templateid":1,"layoutmode":4,"panes":[]}]})",
                   "rtcengine")
                  .result.code,
              100u);
    showMainScreen();
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 4);
    setLocalStyle(0);
    manager()->useZQTemplateLayouts();
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 0);

    // What matters of the engine's composed layout.
    slothjson::RRtcSDKZQLayoutInfo_t data;
    data.layoutmode = 4;
    EXPECT_TRUE(manager()->setSdkLayoutData(data));
    manager()->setMasterStyle(4);
    EXPECT_FALSE(manager()->setSdkLayoutData(data));

    // The master layout changes only with its style or its rectangles.
    RRtcModeManagerSeam::Rects rects(4);
    for (int i = 0; i < 4; ++i)
        rects[static_cast<std::size_t>(i)].rectid = i;
    EXPECT_TRUE(manager()->isChangedMasterLayout(10001, 4, rects));
    manager()->setMasterLayout(10001, 4, rects, true, true, false);
    EXPECT_FALSE(cache.isShowLocalLayout());
    EXPECT_FALSE(manager()->isChangedMasterLayout(10001, 4, rects));
    rects[0].recttype = 1;
    rects[0].termid = 2;
    EXPECT_TRUE(manager()->isChangedMasterLayout(10001, 4, rects));
    EXPECT_TRUE(manager()->isChangedMasterLayout(10001, 9, rects));
    EXPECT_FALSE(manager()->isChangedMasterLayout(10001, 11, rects));

    // While the local layout is shown, a master layout of the engine is kept
    // for later and does not change the screen.
    manager()->cancelMasterLayout(10001);
    EXPECT_TRUE(cache.isShowLocalLayout());
    slothjson::RRtcLayoutInfo_t master;
    master.layouttype = 9;
    manager()->setSdkMasterLayout(master, true);
    EXPECT_TRUE(cache.isShowLocalLayout());
    EXPECT_NE(cache.selectModeLayoutStyle(10001), 9);
    EXPECT_FALSE(manager()->isChangedMasterLayout(10001, 9, {}));
}

TEST_F(ModeManagerTest, TheVerticalCountIsPublishedAroundFive)
{
    hubtest::RecordingSubscriber bus({"v2:razuvoda:rooms:layouts:id:count"});
    struct Step
    {
        int count;
        bool published;
    };
    std::size_t seen = 0;
    for (const Step &s :
         {Step{3, true}, Step{3, false}, Step{6, true}, Step{8, false}, Step{4, true}}) {
        manager()->sendVerticalLayoutCountChanged(s.count);
        if (s.published)
            ++seen;
        ASSERT_EQ(bus.notices().size(), seen) << s.count;
        if (s.published) {
            EXPECT_EQ(bus.notices().back().header.sign, "RRtcSelectvideo");
            EXPECT_EQ(bus.notices().back().data, "{\"value\":" + std::to_string(s.count) + "}");
        }
    }
    // Mode rects of a mode out of range are not pushed.
    const std::size_t pushes = ui.pushes().size();
    manager()->sendLayoutChanged_V2(11001);
    EXPECT_EQ(ui.pushes().size(), pushes);
    manager()->sendLayoutChanged_V2(10001);
    EXPECT_EQ(ui.pushes().size(), pushes + 1);
}

// A conference's end forgets the vertical count: the next conference's
// first count is published even when it equals the last one.
TEST_F(ModeManagerTest, TheVerticalCountStartsAfreshAfterAConference)
{
    hubtest::RecordingSubscriber bus({"v2:razuvoda:rooms:layouts:id:count"});
    manager()->sendVerticalLayoutCountChanged(3);
    ASSERT_EQ(bus.notices().size(), 1u);
    manager()->reset();
    manager()->sendVerticalLayoutCountChanged(3);
    ASSERT_EQ(bus.notices().size(), 2u);
    EXPECT_EQ(bus.notices().back().data, "{\"value\":3}");
}

TEST_F(ModeManagerTest, TheLayoutQueriesOfTheUserInterface)
{
    showMainScreen();
    const auto all = decoded<slothjson::RRtcLayoutInfos_t>(manager()->getlayouts({}));
    // 1 to 10, 13 and 16, then the lecture reported as 100.
    ASSERT_EQ(all.layoutInfos.size(), 13u);
    EXPECT_EQ(all.layoutInfos.back().layouttype, 100);
    EXPECT_EQ(all.layoutInfos.back().rectList.size(), 5u);
    const auto asked =
        decoded<slothjson::RRtcLayoutInfos_t>(manager()->getlayouts({"4", "11", "x", "100"}));
    ASSERT_EQ(asked.layoutInfos.size(), 2u);
    EXPECT_EQ(asked.layoutInfos[0].rectList.size(), 4u);
    EXPECT_EQ(asked.layoutInfos[1].layouttype, 104);
    const auto v2 = decoded<slothjson::LurmontOptionsList_t>(manager()->getlayouts_V2({"9"}));
    ASSERT_EQ(v2.layouts.size(), 1u);
    EXPECT_EQ(v2.layouts[0].rects.size(), 9u);
    EXPECT_EQ(manager()->getlayout("100").layouttype, 104);
    EXPECT_EQ(manager()->getlayout("11").layouttype, -1);
    const auto rects = decoded<slothjson::Lurmonts_t>(manager()->getAllModeRects());
    ASSERT_EQ(rects.layouts.size(), 1u);
    EXPECT_EQ(rects.layouts[0].rects.size(), 5u);
    // The bus topic answers from the manager too.
    const auto byTopic = send(kLayouts + ":id:operation", 0, R"({"layouttypes":"2,3"})");
    ASSERT_EQ(byTopic.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::RRtcLayoutInfos_t>(byTopic.data).layoutInfos.size(), 2u);
    EXPECT_FALSE(manager()->getAllmodeData_V2().empty());
}

// The layout data of each shown mode, on the bus and from the manager: its
// style, selections and window; and what each pass changed, taken once.
TEST_F(ModeManagerTest, LayoutDataOfTheShownModesAndTheChangesOfAPass)
{
    showMainScreen();
    const auto one = manager()->getModeDataByMode(10001);
    EXPECT_EQ(one.mode, 10001);
    EXPECT_EQ(one.layout, 104);
    EXPECT_EQ(one.selectRects.size(), 5u);
    EXPECT_EQ(one.modeBean.rects.size(), 5u);
    const auto byTopic = send(kLayouts + ":id", 0, R"({"ivalue":10001})");
    ASSERT_EQ(byTopic.result.code, 100u);
    EXPECT_EQ(byTopic.data, manager()->getmodeDataByMode(10001));
    // A mode without a layout: no style, nothing selected.
    const auto none = manager()->getModeDataByMode(10003);
    EXPECT_EQ(none.layout, -1);
    EXPECT_TRUE(none.selectRects.empty());
    // Only the screens shown: the main one.
    const auto all = decoded<slothjson::RRtcLayoutAllDatas_t>(send(kLayouts, 0).data);
    ASSERT_EQ(all.allDatas.size(), 1u);
    EXPECT_EQ(all.allDatas[0].mode, 10001);
    EXPECT_EQ(all.allDatas[0].selectRects.size(), 5u);

    // A pass that changes nothing records nothing.
    manager()->terminalListChanged();
    EXPECT_TRUE(manager()->getResult().empty());
    // A focus on the second terminal fixes it in the first rectangle: that
    // rectangle changed, its old and new selections kept.
    ASSERT_EQ(send(kLayouts + ":id:selectterminal", 1,
                   R"({"terminfo":{"terminalid":2,"videoid":-1,"suid":102},"bSelected":true})")
                  .result.code,
              100u);
    auto changed = manager()->getResult();
    ASSERT_EQ(changed.count(10001), 1u);
    const RModeMgrParam &record = changed[10001];
    EXPECT_EQ(record.kind, RModeMgrParam::kRectsChanged);
    ASSERT_EQ(record.newSelections.count(0), 1u);
    ASSERT_EQ(record.oldSelections.count(0), 1u);
    EXPECT_EQ(record.newSelections.at(0).termId().terId(), 2u);
    EXPECT_EQ(record.newSelections.at(0).mode(), 4);
    EXPECT_EQ(record.oldSelections.at(0).termId().terId(), 0u);
    for (const auto &[rectId, bean] : record.newSelections) {
        EXPECT_EQ(bean.rectId(), rectId);
        EXPECT_NE(record.oldSelections.at(rectId), bean);
    }
    EXPECT_TRUE(manager()->getResult().empty());
    // The gallery of four has another number of rectangles: the list as a
    // whole changed.
    setLocalStyle(0);
    changed = manager()->getResult();
    ASSERT_EQ(changed.count(10001), 1u);
    EXPECT_EQ(changed[10001].kind, RModeMgrParam::kListChanged);
    EXPECT_TRUE(changed[10001].newSelections.empty());

    // Changes recorded and not taken give way to the next pass's, whatever
    // they held: a focus on the third terminal fixes it in the first
    // rectangle, then the layout of five lets it go again: that pass's
    // change alone is there. Then another focus, not taken, and a pass that
    // changes nothing: no change; then a focus on the second terminal: its
    // own change only, none of the third's before it.
    const std::string focusThird =
        R"({"terminfo":{"terminalid":3,"videoid":-1,"suid":103},"bSelected":true})";
    ASSERT_EQ(send(kLayouts + ":id:selectterminal", 1, focusThird).result.code, 100u);
    setLocalStyle(104);
    changed = manager()->getResult();
    ASSERT_EQ(changed.size(), 1u);
    ASSERT_EQ(changed.count(10001), 1u);
    EXPECT_EQ(changed[10001].kind, RModeMgrParam::kRectsChanged);
    ASSERT_EQ(changed[10001].newSelections.size(), 1u);
    ASSERT_EQ(changed[10001].oldSelections.size(), 1u);
    ASSERT_EQ(changed[10001].newSelections.count(0), 1u);
    EXPECT_EQ(changed[10001].newSelections.at(0).termId().terId(), 0u);
    EXPECT_EQ(changed[10001].newSelections.at(0).mode(), 5);
    EXPECT_EQ(changed[10001].oldSelections.at(0).termId().terId(), 3u);
    EXPECT_EQ(changed[10001].oldSelections.at(0).mode(), 4);
    ASSERT_EQ(send(kLayouts + ":id:selectterminal", 1, focusThird).result.code, 100u);
    manager()->terminalListChanged();
    EXPECT_TRUE(manager()->getResult().empty());
    const std::string focusSecond =
        R"({"terminfo":{"terminalid":2,"videoid":-1,"suid":102},"bSelected":true})";
    ASSERT_EQ(send(kLayouts + ":id:selectterminal", 1, focusSecond).result.code, 100u);
    changed = manager()->getResult();
    ASSERT_EQ(changed.count(10001), 1u);
    ASSERT_EQ(changed[10001].newSelections.size(), 1u);
    ASSERT_EQ(changed[10001].newSelections.count(0), 1u);
    EXPECT_EQ(changed[10001].newSelections.at(0).termId().terId(), 2u);
    ASSERT_EQ(changed[10001].oldSelections.count(0), 1u);
    EXPECT_EQ(changed[10001].oldSelections.at(0).termId().terId(), 3u);
}

// Every pass ends with the selections of the shown modes in the debug log:
// rectangle, terminal, its name, the big flag and the rectangle's state.
TEST_F(ModeManagerTest, APassLogsTheSelectionsOfEveryShownMode)
{
    // This program has no trace log of its own.
    if (!Zq::RLog::traceLogger()) {
        ASSERT_TRUE(Zq::RLog::init(s_appDir + "/log"));
        ASSERT_FALSE(Zq::RLog::CreateTraceCache(0, 1, "").empty());
    }
    const int level = Zq::RLog::traceLevel();
    Zq::RLog::setTraceLevel(1);
    showMainScreen();
    const std::size_t start = readFile(Zq::RLog::currentLogFile()).size();
    ASSERT_EQ(send(kLayouts + ":id:selectterminal", 1,
                   R"({"terminfo":{"terminalid":2,"videoid":-1,"suid":102},"bSelected":true})")
                  .result.code,
              100u);
    const std::string log = readFile(Zq::RLog::currentLogFile()).substr(start);
    Zq::RLog::setTraceLevel(level);
    const auto begin = log.find("print_select_result begin");
    ASSERT_NE(begin, std::string::npos) << log;
    const auto modeBegin = log.find("mode:10001 begin--------------", begin);
    const auto modeEnd = log.find("mode:10001 end--------------", begin);
    const auto end = log.find("print_select_result end", begin);
    ASSERT_NE(modeBegin, std::string::npos);
    ASSERT_NE(modeEnd, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(modeBegin, modeEnd);
    EXPECT_LT(modeEnd, end);
    // One line per rectangle, with the shown terminal's name and the state.
    const std::string mode = log.substr(modeBegin, modeEnd - modeBegin);
    std::size_t lines = 0;
    for (auto at = mode.find("rectId:"); at != std::string::npos; at = mode.find("rectId:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 5u);
    EXPECT_NE(mode.find("rectId:0,terminal:[terId:2,srcId:"), std::string::npos) << mode;
    EXPECT_NE(mode.find("nickname:t2, isBig:false, style:Fixed"), std::string::npos) << mode;
    EXPECT_NE(mode.find("rectId:4,terminal:[terId:0,srcId:0,suid:0],nickname:, isBig:true"),
              std::string::npos)
        << mode;
}

// The trace of a pass and of the events that run one, in order: each step
// of the pass, the events' own lines around it, and the line that says why
// a pass ended early.
TEST_F(ModeManagerTest, ThePassAndTheEventsTraceTheirSteps)
{
    if (!Zq::RLog::traceLogger()) {
        ASSERT_TRUE(Zq::RLog::init(s_appDir + "/log"));
        ASSERT_FALSE(Zq::RLog::CreateTraceCache(0, 1, "").empty());
    }
    const int level = Zq::RLog::traceLevel();
    Zq::RLog::setTraceLevel(1);
    showMainScreen();
    const std::vector<std::string> pass = {
        "RModeMgrBusinessV3::modeLayoutProcess::start",
        "RModeMgrBusinessV3::modeLayoutProcess::lock end",
        "RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::start",
        "RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::end",
        "RModeMgrBusinessV3::modeLayoutProcess::handleCheckValid end",
        "RModeMgrBusinessV3::modeLayoutProcess::process::start",
        "RModeMgrBusinessV3::handleAllModeLayout start ",
        "RModeMgrBusinessBase::getLayoutStyle2RectSelects_inShowModeV2::findFromCurrent::bFind:",
        "RModeMgrBusinessV3::handleAllModeLayout end ",
        "RModeMgrBusinessV3::modeLayoutProcess::handleLayoutSendMsg::start",
        "RModeMgrBusinessBase::handleLayoutSendMsg::handleRectSelectBeanChangd::start",
        "RModeMgrBusinessBase::handleLayoutSendMsg::handleRectSelectBeanChangd::end",
        "RModeMgrBusinessV3::modeLayoutProcess::handleLayoutSendMsg::end",
        "RModeMgrBusinessV3::modeLayoutProcess::end",
    };
    const auto around = [&](const std::string &start, const std::string &end) {
        std::vector<std::string> lines{start};
        lines.insert(lines.end(), pass.begin(), pass.end());
        lines.push_back(end);
        return lines;
    };
    const struct
    {
        const char *name;
        std::function<void()> act;
        std::vector<std::string> lines;
    } cases[] = {
        {"terminal list", [&] { manager()->terminalListChanged(); },
         around("RModeMgrBusinessBase::terminalListChanged:start",
                "RModeMgrBusinessBase::terminalListChanged:end")},
        {"videos", [&] { manager()->updateVideos(); },
         around("RModeMgrBusinessBase::updateVideos:start",
                "RModeMgrBusinessBase::updateVideos:end")},
        {"filter", [&] { manager()->updateLayoutFilterState(); },
         around("RModeMgrBusinessBase::setLayoutFilter:start",
                "RModeMgrBusinessBase::setLayoutFilter:end")},
        {"speaker",
         [&] { manager()->updateSpeakerStateChanged(std::string()); },
         {"RModeMgrBusinessBase::updateSpeakerStateChanged:start",
          "RModeMgrBusinessBase::updateSpeakerStateChanged:end"}},
        {"lock",
         [&] { manager()->updateLockVideoState(std::string()); },
         {"RModeMgrBusinessBase::updateLockVideoState:start",
          "RModeMgrBusinessBase::updateLockVideoState:end"}},
        {"master", [&] { manager()->updateMaster(1, 2); },
         [&] {
             std::vector<std::string> lines{"RModeMgrBusinessBase::updateMaster:start"};
             lines.insert(lines.end(), pass.begin(), pass.end());
             return lines;
         }()},
        {"the engine's layout while the local one shows",
         [&] {
             cache.updateIsShowLocalLayout(true);
             slothjson::RRtcLayoutInfo_t info;
             info.layouttype = 4;
             manager()->setSdkMasterLayout(info, true);
         },
         {"RModeMgrBusinessBase::setSdkMasterLayout:saveMasterLayout",
          "RModeMgrBusinessBase::saveMasterLayout: mode:10001, layout:4"}},
        {"outside a conference",
         [&] {
             cache.updateConfActivity(0);
             manager()->terminalListChanged();
             cache.updateConfActivity(2);
         },
         {"RModeMgrBusinessBase::terminalListChanged:start",
          "RModeMgrBusinessV3::modeLayoutProcess::start",
          "RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::1",
          "RModeMgrBusinessV3::modeLayoutProcess::handleCheckValid::return",
          "RModeMgrBusinessBase::terminalListChanged:end"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Zq::RLog::flush());
        const std::size_t start = readFile(Zq::RLog::currentLogFile()).size();
        c.act();
        ASSERT_TRUE(Zq::RLog::flush());
        const std::string log = readFile(Zq::RLog::currentLogFile()).substr(start);
        std::size_t at = 0;
        for (const std::string &line : c.lines) {
            const std::size_t found = log.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " after " << at << " in\n" << log;
            at = found + line.size();
        }
    }
    Zq::RLog::setTraceLevel(level);
}

// The gateway's layout among the current layouts: its engine mode as a
// style, and its panes as rectangles completed from the conference (names,
// the sharer's content and the speaker without a video id, a terminal's
// primary video for -1, none for a terminal without video sources); asked
// for once, it comes as it is and as the one shown.
TEST_F(ModeManagerTest, TheGatewaysLayoutAmongTheCurrentLayouts)
{
    showMainScreen();
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    Zq::RRazUvodaItemState sharer = cache.termState(2);
    slothjson::RDevice_t camera;
    camera.options.id = 5;
    camera.options.pri = 0;
    sharer.setVideos({camera});
    cache.updateItemAutoCreate(2, sharer);

    const auto pane = [](int index, int content, int op, int terminal, int video) {
        slothjson::RRtcSDKZQPaneInfo_t p;
        p.paneindex = index;
        p.contenttype = content;
        p.optype = op;
        p.terid = terminal;
        p.videoid = video;
        return p;
    };
    slothjson::RRtcSDKZQLayoutInfo_t gateway;
    gateway.layoutmode = 11;
    gateway.panes = {pane(0, 3, 1, 0, 9), pane(1, 1, 2, 0, 9), pane(2, 1, 1, 2, -1),
                     pane(3, 1, 1, 3, 7)};
    cache.updateGatewayLayout(gateway);
    slothjson::RRtcLayoutInfos_t infos;
    ASSERT_TRUE(manager()->getCurrentlayouts({"3", "1"}, infos));
    ASSERT_EQ(infos.layoutInfos.size(), 3u);
    const auto &first = infos.layoutInfos[0];
    EXPECT_EQ(first.toSet, "3");
    EXPECT_EQ(first.layouttype, 13);
    EXPECT_FALSE(first.isCurrentDisplay);
    EXPECT_TRUE(infos.layoutInfos[1].isCurrentDisplay);
    EXPECT_EQ(infos.layoutInfos[1].rectList.size(), 4u);
    EXPECT_EQ(infos.layoutInfos[2].toSet, "1");
    ASSERT_EQ(first.rectList.size(), 4u);
    struct Want
    {
        const char *name;
        int video;
    };
    const Want want[] = {{"t2", 0}, {"t3", 0}, {"t2", 5}, {"t3", -1}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first.rectList[i].nickname, want[i].name);
        EXPECT_EQ(first.rectList[i].videoid, want[i].video);
    }

    struct Mode
    {
        int engine;
        int style;
    };
    for (const Mode m : {Mode{0, 0}, Mode{10, 10}, Mode{12, 16}, Mode{16, 100}, Mode{14, -1}}) {
        gateway.layoutmode = m.engine;
        cache.updateGatewayLayout(gateway);
        slothjson::RRtcLayoutInfos_t one;
        manager()->getCurrentlayouts({"3"}, one);
        ASSERT_EQ(one.layoutInfos.size(), 2u);
        EXPECT_EQ(one.layoutInfos[0].layouttype, m.style) << m.engine;
    }
}

TEST_F(ModeManagerTest, AModesMinimumRectangleSizeReachesItsLayout)
{
    showMainScreen();
    // 1000 x 600 tiles at least: one fits on the main screen.
    ASSERT_EQ(send(kLayouts + ":id:rects:id:size", 1,
                   R"({"modeid":10001,"pri":0,"size":{"w":1000,"h":600}})")
                  .result.code,
              100u);
    setLocalStyle(0);
    EXPECT_EQ(cache.selectVideoModeBean(10001).rects().size(), 1u);
    // A size with a negative side is refused.
    send(kLayouts + ":id:rects:id:size", 1, R"({"modeid":10001,"pri":0,"size":{"w":-1,"h":5}})");
    setLocalStyle(104);
    setLocalStyle(0);
    EXPECT_EQ(cache.selectVideoModeBean(10001).rects().size(), 1u);
}

// The hit test of the main screen: the rectangle under the point (edges
// included) and its bound terminal, with the menu a participant without
// chair rights gets; nothing where no terminal is shown.
TEST_F(ModeManagerTest, TheTerminalAtAPointOfTheMainScreenAndItsMenu)
{
    showMainScreen();
    const RRazUvodaModeBean bean = cache.selectVideoModeBean(10001);
    const RRect big = bean.findRectF(4).rect();
    ASSERT_GT(big.width, 0);
    const auto at = [&](int x, int y) {
        slothjson::RPriPoint_t p;
        p.point.x = x;
        p.point.y = y;
        return manager()->getTermInfoByPoint(p);
    };
    const int cx = big.x + big.width / 2;
    const int cy = big.y + big.height / 2;
    // Nothing is bound to the big rectangle yet.
    EXPECT_EQ(at(cx, cy), "");
    EXPECT_EQ(at(-1, -1), "");

    RRtcModeRenderBean render(static_cast<Zq::eRtcMode>(10001));
    render.insert(4, RTermSrcId(2, 0, 102));
    cache.updateModeRenderBean(static_cast<Zq::eRtcMode>(10001), render);
    struct Row
    {
        int x, y;
        bool hit;
    };
    const Row rows[] = {
        {cx, cy, true},
        {big.x, big.y + big.height / 2, true},                  // left edge
        {big.x + big.width, big.y + big.height, true},          // right bottom corner
        {big.x + big.width / 2, big.y + big.height + 1, false}, // below it
        {big.x - 1, big.y + big.height - 1, false},             // left of it
    };
    for (const Row &row : rows) {
        const std::string text = at(row.x, row.y);
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y) + " " + text);
        if (!row.hit) {
            // Another rectangle may lie there; none is bound.
            EXPECT_EQ(text, "");
            continue;
        }
        const auto menu = decoded<slothjson::RTermMenuOptions_t>(text);
        EXPECT_EQ(menu.terminfo.terminalid, 2);
        EXPECT_EQ(menu.terminfo.suid, 102);
        EXPECT_EQ(menu.terminfo.videoid, 0);
        // Another terminal, no chair rights, no focus or share anywhere:
        // only a local focus is offered.
        EXPECT_TRUE(menu.isshowsetlocalfocus);
        EXPECT_FALSE(menu.isshowcancellocalfocus || menu.isshowmute || menu.isshowunmute ||
                     menu.isshowrename || menu.isshowsetfocus || menu.isshowcancelfocus ||
                     menu.isshowsetmaster || menu.isshowremove);
    }

    // The own terminal with an open microphone: mute and rename besides;
    // its local focus already set is offered for cancelling.
    Zq::RRazUvodaItemState own = cache.termState(1);
    own.setAudioState(Zq::UnMute);
    cache.updateItemAutoCreate(1, own);
    cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 1);
    render.insert(4, RTermSrcId(1, 0, 101));
    cache.updateModeRenderBean(static_cast<Zq::eRtcMode>(10001), render);
    const auto mine = decoded<slothjson::RTermMenuOptions_t>(at(cx, cy));
    EXPECT_EQ(mine.terminfo.terminalid, 1);
    EXPECT_TRUE(mine.isshowmute);
    EXPECT_FALSE(mine.isshowunmute);
    EXPECT_TRUE(mine.isshowrename);
    EXPECT_TRUE(mine.isshowcancellocalfocus);
    EXPECT_FALSE(mine.isshowsetlocalfocus);
    EXPECT_FALSE(mine.isshowremove);
}
