// The layout records the cache stores (rectangle bindings, the selection
// work-list entry with its stream request, the mode bean), the screen table
// and the layout table.
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RFixedCalculate.h"
#include "rtcbusiness/shared/layout/RListLayoutModel.h"
#include "rtcbusiness/shared/layout/RRazUvodaModeBean.h"
#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"
#include "rtcbusiness/shared/layout/RScreenTable.h"
#include "rtcbusiness/shared/layout/RVerticalCalculate.h"
#include "rtcbusiness/shared/tables/LurmontTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Zq::RRtc;

namespace {

// Builds a terminal state with one video, so that a test can vary the source id, its priority and
// whether it is open. The terminal id is fixed at 7, which the request tests expect to get back.
Zq::RRazUvodaItemState stateWithVideo(int srcId, int pri, int videoState)
{
    Zq::RRazUvodaItemState s;
    s.setTerId(7);
    slothjson::RDevice_t cam;
    cam.type = 1;
    cam.options.id = srcId;
    cam.options.pri = pri;
    cam.options.state = videoState;
    s.setVideos({cam});
    return s;
}

// Short form for the selection tests. The source is always 0, so the terminal id alone tells one
// binding of a rectangle from the next.
RRtcRectSelectBean bean(int rectId, int state, uint32_t terId, bool big, int pri)
{
    return RRtcRectSelectBean(rectId, state, RTermSrcId(terId, 0), big, pri);
}

// The id is written in the screen and again in its options, so a lookup through either finds the
// same screen.
slothjson::RScreen_t screen(int id, int modeId, bool hidden)
{
    slothjson::RScreen_t s;
    s.id = id;
    s.options.id = id;
    s.options.modeid = modeId;
    s.options.is_hidden = hidden;
    return s;
}

// As with screen(), the mode id goes into both levels, while priority and style exist in the
// options.
slothjson::RMode_t mode(int modeId, int pri, int style)
{
    slothjson::RMode_t m;
    m.modeid = modeId;
    m.options.modeId = modeId;
    m.options.pri = pri;
    m.options.style = style;
    return m;
}

} // namespace

TEST(RectSelectBean, DefaultsEqualityAndOrder)
{
    RRtcRectSelectBean d;
    EXPECT_EQ(d.rectId(), -1);
    EXPECT_EQ(d.mode(), 8);
    EXPECT_EQ(d.rectMode(), 8);
    EXPECT_FALSE(d.isValid());

    // The constructor's 4 is the first state, read with mode(); the second one, rectMode(), still
    // has its default of 8.
    RRtcRectSelectBean a(0, 4, RTermSrcId(5, 0, 11, "a"), true, 2);
    EXPECT_TRUE(a.isValid());
    EXPECT_EQ(a.rectMode(), 8);
    RRtcRectSelectBean b = a;
    b.setRectMode(3);
    b.setTermId(RTermSrcId(5, 0, 99, "other name"));
    EXPECT_TRUE(a == b) << "the second state, the user id and the name take no part";
    // Priority is changed last, after the equality check, so that until here the two beans differ
    // just in the fields that comparison ignores.
    b.setPriority(3);
    EXPECT_TRUE(a != b);
    // Called as a function, a bean answers whether it goes before its argument in the order: a
    // with priority 2 says yes to b with 3, and b says no to a. For the equal pair a and c both
    // directions are false, as a strict ordering for sorting requires.
    EXPECT_TRUE(a(b));
    EXPECT_FALSE(b(a));
    RRtcRectSelectBean c = a;
    EXPECT_FALSE(a(c));
    EXPECT_FALSE(c(a));
}

TEST(ModeRectSelect, StreamClassBySize)
{
    struct Case
    {
        // The class expected with the last argument true is fit, and with it false lower. In this
        // table lower is the same as fit or one below it, as 8 and 7 for 846x480.
        int w, h;
        int fit, lower;
    };
    // Neighbouring sizes sit on both sides of a bound: a width of 160 gives 1 and 161 gives 2, 480
    // gives 6 and 481 gives 7, 846 gives 8 and 847 gives 9. Beyond 7680 wide or 4320 high the
    // class falls from 14 back to 12, even for a flat 7681x100. An empty or negative size gives 1,
    // like the smallest tile.
    const Case cases[] = {
        {160, 90, 1, 1},     {161, 90, 2, 2},     {480, 270, 6, 6},     {481, 270, 7, 6},
        {846, 480, 8, 7},    {847, 480, 9, 8},    {1921, 1080, 12, 11}, {7680, 4320, 14, 13},
        {7681, 100, 12, 11}, {100, 4321, 12, 11}, {0, 0, 1, 1},         {-5, 10, 1, 1},
    };
    for (const Case &c : cases) {
        const RRect r{0, 0, c.w, c.h};
        EXPECT_EQ(RRtcModeRectSelect::makeVideoType(r, RTermSrcId(3, 0), false, true), c.fit)
            << c.w << "x" << c.h;
        EXPECT_EQ(RRtcModeRectSelect::makeVideoType(r, RTermSrcId(3, 0), false, false), c.lower)
            << c.w << "x" << c.h;
    }
    // The size is the same in these three calls, so the differences come from the source and the
    // third argument: source 0 with the argument true gives 0, source 31 gives 15, and source 31
    // with it true gives 16.
    const RRect big{0, 0, 1920, 1080};
    EXPECT_EQ(RRtcModeRectSelect::makeVideoType(big, RTermSrcId(3, 0), true, true), 0);
    EXPECT_EQ(RRtcModeRectSelect::makeVideoType(big, RTermSrcId(3, 31), false, true), 15);
    EXPECT_EQ(RRtcModeRectSelect::makeVideoType(big, RTermSrcId(3, 31), true, true), 16);
}

TEST(ModeRectSelect, RequestForAnyAndShareSources)
{
    // A bean for any source asks for the terminal's primary video and tests
    // that video's state.
    RRtcModeRectSelect any(10001, RRtcRectSelectBean(0, 4, RTermSrcId(7, -1), false, 0));
    // 640x360 lies between the 480x270 and 846x480 bounds of the size table, which is why the open
    // video below is asked for with class 7.
    any.setRect({0, 0, 640, 360});
    // The bean names source -1, yet the request has to carry 2, the id of the video found in the
    // terminal's state.
    const auto open = any.toRequestVideoParam(stateWithVideo(2, 0, Zq::Open));
    EXPECT_EQ(open.terId, 7);
    EXPECT_EQ(open.srcid, 2);
    EXPECT_EQ(open.video_type, 7);
    EXPECT_EQ(open.expectfps, 3);
    EXPECT_EQ(open.wnd, nullptr);
    // The rectangle is unchanged, so the 0 comes from the closed video alone.
    const auto closed = any.toRequestVideoParam(stateWithVideo(2, 0, Zq::Closed));
    EXPECT_EQ(closed.video_type, 0);

    RRtcModeRectSelect share(10001, RRtcRectSelectBean(1, 4, RTermSrcId(7, 31), false, 0));
    share.setRect({0, 0, 640, 360});
    Zq::RRazUvodaItemState sharing = stateWithVideo(31, 1, Zq::Open);
    // The two request forms fill expectfps the opposite way round. The single form gives 3 for the
    // camera and 0 for source 31; the list form gives 0 for the camera and 3 for source 31. Both
    // are pinned here, so neither can be replaced by the other.
    EXPECT_EQ(share.toRequestVideoParam(sharing).expectfps, 0);
    EXPECT_EQ(share.toRequestVideoParams(sharing).front().expectfps, 3);
    EXPECT_EQ(any.toRequestVideoParams(stateWithVideo(2, 0, Zq::Open)).front().expectfps, 0);
}

TEST(ModeRectSelect, DelayAndReplacement)
{
    RRtcModeRectSelect s(10001, RRtcRectSelectBean(0, 4, RTermSrcId(7, 0), false, 0));
    s.setRect({0, 0, 320, 180});
    s.setIsDelay(true);
    const auto state = stateWithVideo(0, 0, Zq::Open);
    // In state 4 the single request carries the delay flag, while the same binding in the list
    // form goes out without it. With no replacement set, the replacement id is 0 and the list
    // holds one request.
    EXPECT_EQ(s.toRequestVideoParam(state).delayflag, 1);
    EXPECT_EQ(s.toRequestVideoParam(state).replaceterid, 0);
    EXPECT_EQ(s.toRequestVideoParams(state).front().delayflag, 0);
    EXPECT_EQ(s.toRequestVideoParams(state).size(), 1u);

    // State 1: the replacement's id goes along, the delay flag does not.
    s.setRectSelectBean(RRtcRectSelectBean(0, 1, RTermSrcId(7, 0), false, 0));
    EXPECT_EQ(s.toRequestVideoParam(state).delayflag, 0);
    EXPECT_EQ(s.toRequestVideoParam(state).replaceterid, 0);
    s.setReplaceId(RTermSrcId(9, 1));
    EXPECT_EQ(s.toRequestVideoParam(state).replaceterid, 9);
    // With a replacement the list grows to two requests: first the bound terminal 7, then terminal
    // 9 with source 1. The order matters to the checks below, and it is the second request that
    // carries the delay flag.
    const auto list = s.toRequestVideoParams(state);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().terId, 7);
    EXPECT_EQ(list.back().terId, 9);
    EXPECT_EQ(list.back().srcid, 1);
    // The state passed in describes terminal 7, yet the request for terminal 9 still gets a class.
    EXPECT_EQ(list.back().video_type, 3);
    EXPECT_EQ(list.back().delayflag, 1);
}

TEST(ModeRectSelect, AssignmentKeepsOwnSelectVideoType)
{
    // The trailing 5 and 2 are the elapsed value and its beginning, read back below from the
    // assigned object.
    RRtcModeRectSelect source(10001, RRtcRectSelectBean(0, 4, RTermSrcId(7, 0), false, 0), 5, 2);
    source.setRect({0, 0, 640, 360});
    // Turning the flag off lowers the class for 640x360 from 7 to 6, which makes it visible in a
    // request whether an object took over the flag.
    source.setSelectvideoType(false);
    const auto state = stateWithVideo(0, 0, Zq::Open);

    RRtcModeRectSelect copied(source);
    EXPECT_EQ(copied.toRequestVideoParam(state).video_type, 6) << "copy carries the flag";

    // Declared first and assigned on a line of its own: written as one initialisation, it would
    // run the copy constructor and the assignment would go untested.
    RRtcModeRectSelect assigned;
    assigned = source;
    EXPECT_EQ(assigned.elapsed(), 5);
    EXPECT_EQ(assigned.bgnElapsed(), 2);
    EXPECT_EQ(assigned.toRequestVideoParam(state).video_type, 7) << "assignment keeps its own";
}

TEST(ModeBean, RectsAndGeometry)
{
    RRazUvodaModeBean b;
    EXPECT_EQ(b.mode(), -1);
    // Looking up a rectangle that is not held gives a default one with id -1 and type 3, and an
    // unset window gives an empty geometry. Callers can therefore test the result instead of
    // catching an error.
    const RRenderRect absent = b.findRectF(4);
    EXPECT_EQ(absent.rectId(), -1);
    EXPECT_EQ(absent.rectType(), 3);
    EXPECT_EQ(b.geometry(0), RRect());
    // Rectangle 2 is listed before 1 on purpose: rects() follows the map's key order, so 1 comes
    // out first.
    b.setRects({{2, RRenderRect(2, {}, {0, 0, 5, 5}, 0, 3)}, {1, RRenderRect(1, {}, {}, 0, 3)}});
    ASSERT_EQ(b.rects().size(), 2u);
    EXPECT_EQ(b.rects().front().rectId(), 1);
    b.setGeometry({0, 0, 10, 10}, 0);
    // A second geometry for window 0 replaces the first, so the width read back is 20.
    b.setGeometry({0, 0, 20, 20}, 0);
    EXPECT_EQ(b.geometry(0).width, 20);
    // Rectangles and geometries are held apart: emptying the rectangles leaves window 0 with its
    // width of 20.
    b.setRects({});
    EXPECT_TRUE(b.rects().empty());
    EXPECT_EQ(b.geometry(0).width, 20);
}

// A mode record written again over the one the table held is what a fresh
// record of the render list and the geometries gives (by id, a repeated id
// or window index keeping its last one), whatever the two records' ids.
TEST(ModeBean, WrittenOverTheHeldOneAsAFreshOne)
{
    // The width goes into x, the width and the fractional x, and the id into y. The held record
    // uses 1 and the new ones 2 or more, so a field left over from the earlier write shows up in
    // the text.
    const auto rect = [](int id, int width) {
        return RRenderRect(id, {0.1 * width, 0, 0, 0}, {width, id, width, 9}, 0, 3);
    };
    using Geometries = std::vector<std::pair<int, RRect>>;
    // Flattens what a bean answers into one line of text, so a single comparison covers the map,
    // the list, the lookups and the geometries, and a failure prints both sides.
    const auto describe = [](const RRazUvodaModeBean &bean) {
        std::ostringstream out;
        const auto put = [&out](int id, const RRenderRect &r) {
            out << id << '=' << r.rectId() << '@' << r.rect().x << ',' << r.rect().y << ','
                << r.rect().width << '/' << r.rectF().x << ' ';
        };
        out << "mode " << bean.mode() << " rects ";
        for (const auto &[id, r] : bean.rectIdTorects())
            put(id, r);
        // The list in the ids' order, and each id looked up (those between,
        // before and after the ids held answering no rectangle).
        out << "list ";
        for (const RRenderRect &r : bean.rects())
            put(r.rectId(), r);
        out << "found ";
        // The ids in the cases run from -1 to 9, so this range also looks up ids below the first,
        // above the last and in the gaps between.
        for (int id = -3; id <= 11; ++id)
            put(id, bean.findRectF(id));
        out << "geometries ";
        for (int index = -1; index <= 4; ++index)
            out << index << '=' << bean.geometry(index).width << ' ';
        return out.str();
    };
    // Builds the expected bean without the table. The map sorts the list by id and
    // insert_or_assign() lets a later rectangle replace an earlier one, so rect(0, 2) followed by
    // rect(0, 4) leaves width 4 under id 0.
    const auto fresh = [](int mode, const std::list<RRenderRect> &list, const Geometries &g) {
        RRazUvodaModeBean bean;
        bean.setMode(mode);
        std::map<int, RRenderRect> rects;
        for (const RRenderRect &r : list)
            rects.insert_or_assign(r.rectId(), r);
        bean.setRects(std::move(rects));
        for (const auto &[index, geometry] : g)
            bean.setGeometry(geometry, index);
        return bean;
    };
    // The held ids skip 3 and 4, and the windows skip 1, so that new entries can fall into a gap
    // as well as before or after the held ones.
    const std::list<RRenderRect> held = {rect(0, 1), rect(1, 1), rect(2, 1), rect(5, 1)};
    const Geometries heldGeometries = {{0, {0, 0, 100, 9}}, {2, {0, 0, 200, 9}}};
    struct Case
    {
        const char *name;
        std::list<RRenderRect> rects;
        Geometries geometries;
    };
    // Each case stresses another way the new list can differ from the held one. In the one with
    // ids repeated apart, the list has 5, 1, 5, 3, 1, 1, 3 and must end as id 1 with width 5, id 3
    // with width 6 and id 5 with width 3.
    const std::vector<Case> cases = {
        {"the same ids", {rect(0, 2), rect(1, 2), rect(2, 2), rect(5, 2)}, heldGeometries},
        {"fewer ids", {rect(0, 2), rect(2, 2)}, {{0, {0, 0, 300, 9}}}},
        {"more ids",
         {rect(0, 2), rect(1, 2), rect(2, 2), rect(3, 2), rect(5, 2), rect(9, 2)},
         {{0, {0, 0, 100, 9}}, {1, {0, 0, 150, 9}}, {2, {0, 0, 200, 9}}}},
        {"other ids", {rect(3, 2), rect(4, 2)}, {{3, {0, 0, 300, 9}}}},
        {"ids before and after", {rect(-1, 2), rect(6, 2)}, {}},
        {"a repeated id", {rect(0, 2), rect(1, 2), rect(1, 3), rect(2, 2)}, heldGeometries},
        {"a repeated window", {rect(0, 2)}, {{0, {0, 0, 300, 9}}, {0, {0, 0, 400, 9}}}},
        {"out of order", {rect(2, 2), rect(0, 2), rect(7, 2), rect(0, 4)}, heldGeometries},
        {"out of order, ids repeated apart",
         {rect(5, 2), rect(1, 2), rect(5, 3), rect(3, 2), rect(1, 4), rect(1, 5), rect(3, 6)},
         heldGeometries},
        {"none", {}, {}},
    };
    for (const Case &c : cases) {
        LurmontTable table;
        table.writeVideoModeBean(10001, held, heldGeometries);
        // The second write has to remove as well as replace: in the case with fewer ids,
        // rectangles 1 and 5 and window 2 are not given again and must no longer be found.
        table.writeVideoModeBean(10001, c.rects, c.geometries);
        EXPECT_EQ(describe(table.selectVideoModeBean(10001)),
                  describe(fresh(10001, c.rects, c.geometries)))
            << c.name;
        // Written twice over itself, as a pass that lays out the same again.
        table.writeVideoModeBean(10001, c.rects, c.geometries);
        EXPECT_EQ(describe(table.selectVideoModeBean(10001)),
                  describe(fresh(10001, c.rects, c.geometries)))
            << c.name << ", written again";
    }
}

// The store is one instance shared by the whole process, so the result holds as long as no earlier
// test has loaded a magic layout configuration into it.
TEST(LayoutStore, DefaultRectStateWithoutMagicLayout)
{
    // With no magic layout configuration the default rectangle state is 5,
    // and an unknown state converts to it.
    EXPECT_EQ(LayoutXmlStore::instance()->maxCount(), 5);
    const RFixedCalculate calc(1);
    EXPECT_EQ(calc.rectTypeOfState(3), 5);
}

TEST(ScreenTable, SearchesAndUpdates)
{
    RScreenTable t;
    EXPECT_EQ(t.selectScreens().max_count, 0);
    EXPECT_TRUE(t.selectScreens().screens.empty());
    EXPECT_EQ(t.selectScreenCount(), 0);

    slothjson::RScreens_t screens;
    // Two screens share mode 10002, so that a search by mode has to choose: it gives screen 2, the
    // first in the list.
    screens.screens = {screen(1, 10001, false), screen(2, 10002, false), screen(3, 10002, false)};
    t.updateAllScreens(screens);
    EXPECT_EQ(t.selectScreenCount(), 0) << "counts pad screen infos, not screens";
    EXPECT_EQ(t.selectScreenByModeId(10002).id, 2);
    EXPECT_EQ(t.selectScreenById(9).id, -1);

    // The argument is a mode id, not a screen id. The first screen of that mode is hidden rather
    // than erased, so the second call finds screen 2 again, returns 0 once more and leaves screen
    // 3 visible. The list keeps its three entries, and a mode that no screen has gives -1.
    EXPECT_EQ(t.removeScreen(10002), 0);
    EXPECT_EQ(t.removeScreen(10002), 0);
    EXPECT_TRUE(t.selectScreenById(2).options.is_hidden);
    EXPECT_FALSE(t.selectScreenById(3).options.is_hidden);
    EXPECT_EQ(t.selectScreens().screens.size(), 3u);
    EXPECT_EQ(t.removeScreen(12345), -1);

    slothjson::RScreen_t changed = screen(1, 10003, false);
    // An id that is present is replaced in place, so screen 1 stays at the front with its new
    // mode; the unknown id 4 below is appended at the back.
    t.updateScreen(changed);
    EXPECT_EQ(t.selectScreens().screens.front().options.modeid, 10003);
    t.updateScreen(screen(4, 10004, false));
    EXPECT_EQ(t.selectScreens().screens.back().id, 4);

    slothjson::RModes_t modes;
    slothjson::RMode_t m1 = mode(10001, 1, 4);
    slothjson::RViewOptions_t view;
    view.pri = 2;
    view.is_valid = true;
    m1.options.views = {view};
    modes.modes = {m1};
    t.updateAllModes(modes);
    // Both parts must match: mode 10001 has a view of priority 2 but none of priority 3, and an
    // unknown mode gives a view that is not valid.
    EXPECT_EQ(t.selectViewByModeAndPri(10001, 2).pri, 2);
    EXPECT_EQ(t.selectViewByModeAndPri(10001, 3).pri, -1);
    EXPECT_FALSE(t.selectViewByModeAndPri(10009, 2).is_valid);
    // The priority is the key here. No mode has 7 yet, so 10002 is added as the second mode; the
    // next call finds 7 taken and puts 10003 in its place, leaving the count at two.
    t.updateModeByPri(7, mode(10002, 7, 1));
    EXPECT_EQ(t.selectModes().modes.size(), 2u);
    t.updateModeByPri(7, mode(10003, 7, 2));
    EXPECT_EQ(t.selectModeByPri(7).options.modeId, 10003);
    t.updateModeStyleByModeId(10001, 26);
    EXPECT_EQ(t.selectModeByModeId(10001).options.style, 26);
    // Setting a style for an unknown mode must not create that mode, which the unchanged count
    // shows.
    t.updateModeStyleByModeId(55555, 26);
    EXPECT_EQ(t.selectModes().modes.size(), 2u);

    // The text is parsed back instead of compared, so the test does not depend on how the JSON is
    // laid out.
    const std::string text = t.selectScreensStr();
    slothjson::RScreens_t back;
    ASSERT_TRUE(slothjson::load_from_string(text, back)) << text;
    EXPECT_EQ(back.screens.size(), 4u);
    t.clear();
    EXPECT_EQ(t.selectScreens().screens.size(), 4u) << "the configuration outlives a meeting";
}

TEST(LurmontTable, DisplayModesAndStyles)
{
    LurmontTable t;
    // Numbers 1 to 3 give 10000 plus the number; 4 gives 10000 itself.
    EXPECT_EQ(t.findDisplayMode(1), 10001);
    EXPECT_EQ(t.findDisplayMode(2), 10002);
    EXPECT_EQ(t.findDisplayMode(3), 10003);
    EXPECT_EQ(t.findDisplayMode(4), 10000);
    EXPECT_TRUE(t.isShowLocalLayout());

    // A mode whose style was never set answers -1, so the first update to 4 counts as a change.
    EXPECT_EQ(t.selectModeLayoutStyle(10001), -1);
    t.updateShowMode({10001, 10002});
    t.updateModeLayoutStyle(10001, 4);
    EXPECT_TRUE(t.isModeLayoutStyleChanged(10001));
    // The mode manager's next pass sets the same style before the selection
    // took the change: the change stays until it is taken.
    t.updateModeLayoutStyle(10001, 4);
    EXPECT_TRUE(t.isModeLayoutStyleChanged(10001));
    // The form without an argument takes the change and clears it, while the form with a mode id
    // just looks: it has answered true twice above for the same change.
    EXPECT_TRUE(t.isModeLayoutStyleChanged());
    t.updateModeLayoutStyle(10001, 4);
    EXPECT_FALSE(t.isModeLayoutStyleChanged(10001)) << "the same style once the change was taken";
    t.updateModeLayoutStyle(10002, 9);
    // Read after the style update, so that the step of one can come from nothing but the taking.
    const std::uint64_t before = t.revision();
    EXPECT_TRUE(t.isModeLayoutStyleChanged());
    EXPECT_EQ(t.revision(), before + 1) << "taking the change clears it";
    EXPECT_FALSE(t.isModeLayoutStyleChanged()) << "take and clear";
    EXPECT_EQ(t.revision(), before + 1) << "asking with nothing to take changes nothing";
    EXPECT_FALSE(t.isModeLayoutStyleChanged(10002));
}

// A binding replaces the one of its rectangle id, one after the other; a
// rectangle the mode lacks changes nothing.
TEST(LurmontTable, BindingsReplaceTheirRectangles)
{
    LurmontTable t;
    t.initRectSelectBeans(10001, {bean(0, 4, 5, false, 0), bean(1, 4, 6, false, 1)});
    // Mode 10001 holds rectangles 0 and 1. A binding for 9 must neither add a rectangle nor make
    // terminal 7 findable.
    t.updateRectSelectBean(10001, bean(9, 4, 7, false, 0));
    EXPECT_EQ(t.findselectRectMode(10001).size(), 2u) << "unknown rectangle: no change";
    EXPECT_EQ(t.findRectSelectModeByTermId(10001, 7).rectId(), -1);

    t.updateRectSelectBeans(10001, {bean(0, 4, 8, false, 0), bean(0, 4, 9, false, 0)});
    EXPECT_EQ(t.findRectSelectModeByRectId(10001, 0).termId().terId(), 9u) << "the last wins";
    EXPECT_EQ(t.findselectRectMode(10001).size(), 2u);

    t.updateRectSelectBean(10001, bean(1, 4, 3, false, 1));
    t.initRectSelectBeans(10002, {bean(0, 4, 1, false, 0)});
    t.updateRectSelectBean(10002, bean(0, 4, 2, false, 0));
    EXPECT_EQ(t.findRectSelectModeByRectId(10002, 0).termId().terId(), 2u);

    // These lookups in 10001 come after the changes to 10002, so they also show that the bindings
    // of the two modes are kept apart, although both use rectangle 0.
    EXPECT_EQ(t.findRectSelectModeByTermId(10001, 3).rectId(), 1);
    EXPECT_EQ(t.findRectSelectModeByTermId(10001, 77).rectId(), -1);
    EXPECT_EQ(t.findRectSelectModeByRectId(10001, 1).termId().terId(), 3u);
}

// Each replaced binding is recorded, the bean it replaced and then the new
// one, until it is taken; a rectangle the mode lacks records nothing; of a
// mode only the latest pairs are kept.
TEST(LurmontTable, ChangedBindingsAreRecordedUntilTaken)
{
    LurmontTable t;
    t.initRectSelectBeans(10001, {bean(0, 4, 5, false, 0), bean(1, 4, 6, false, 1)});
    t.initRectSelectBeans(10002, {bean(0, 4, 1, false, 0)});
    t.updateRectSelectBean(10001, bean(9, 4, 7, false, 0));
    EXPECT_TRUE(t.selectChangedRectSelect(10001).empty()) << "unknown rectangle";

    t.updateRectSelectBean(10001, bean(0, 4, 8, false, 0));
    t.updateRectSelectBean(10001, bean(0, 4, 9, false, 0));
    t.updateRectSelectBean(10002, bean(0, 4, 2, false, 0));
    const auto terIds = [](const LurmontTable::RectSelects &beans) {
        std::vector<uint32_t> ids;
        for (const RRtcRectSelectBean &b : beans)
            ids.push_back(b.termId().terId());
        return ids;
    };
    // Replacing 5 by 8 and then 8 by 9 leaves two pairs, so 8 appears twice: as the new bean of
    // the first pair and the old one of the second. The pairs are not merged into 5 and 9.
    EXPECT_EQ(terIds(t.selectChangedRectSelect(10001)), (std::vector<uint32_t>{5, 8, 8, 9}));
    EXPECT_TRUE(t.selectChangedRectSelect(10001).empty()) << "taken";
    // The pairs of 10001 were taken just before, so 10002 is the one mode left here.
    const auto all = t.selectAllChangedRectSelect();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(terIds(all.at(10002)), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(t.selectAllChangedRectSelect().empty()) << "taken";

    // Makes three times as many changes as are kept, with terminal ids counting up from 100. If
    // the constant were 4, ids 100 to 111 would be bound and eight beans kept, ending in 110 and
    // 111.
    for (uint32_t id = 100; id < 100 + 3 * LurmontTable::kChangedPairsKept; ++id)
        t.updateRectSelectBean(10001, bean(1, 4, id, false, 1));
    const auto kept = terIds(t.selectChangedRectSelect(10001));
    ASSERT_EQ(kept.size(), 2 * LurmontTable::kChangedPairsKept);
    EXPECT_EQ(kept.back(), 100 + 3 * LurmontTable::kChangedPairsKept - 1);
    EXPECT_EQ(kept[kept.size() - 2], kept.back() - 1) << "each pair old then new";
}

TEST(LurmontTable, BigRectangleOrder)
{
    LurmontTable t;
    t.initRectSelectBeans(
        10001, {bean(0, 5, 1, true, 1), bean(1, 5, 2, true, 3), bean(2, 5, 3, false, 9)});
    t.initRectSelectBeans(10002, {bean(0, 5, 4, true, 0)});
    const auto order = t.selectAllBigRectsInOrder();
    // The mode decides first: 10002 comes before 10001 although its priority 0 is the lowest.
    // Within 10001 priority 3 goes before 1, and rectangle 2 is missing because it is not big,
    // despite its priority of 9.
    ASSERT_EQ(order.size(), 3u);
    auto it = order.begin();
    EXPECT_EQ(it->mode(), 10002);
    ++it;
    EXPECT_EQ(it->rectSelectBean().priority(), 3);
    ++it;
    EXPECT_EQ(it->rectSelectBean().priority(), 1);
    // The argument is a position in that order, counted from 0: position 1 is rectangle 1 of mode
    // 10001. Position 3 is past the end and -1 before the start, and both give an entry with mode
    // -1.
    EXPECT_EQ(t.selectBigRectByAllPriority(1).rectSelectBean().rectId(), 1);
    EXPECT_EQ(t.selectBigRectByAllPriority(3).mode(), -1);
    EXPECT_EQ(t.selectBigRectByAllPriority(-1).mode(), -1);
    EXPECT_EQ(t.selectBigRectByModeAndPri(10001, 1).rectSelectBean().rectId(), 0);
    EXPECT_EQ(t.selectBigRectsByMode(10001).size(), 2u);
    EXPECT_EQ(t.selectBigRectsByPriority(0).size(), 1u);

    // State 5 leaves the big rectangles out; another state keeps them.
    EXPECT_EQ(t.findRectSelectsByRectMode(10001, 5).size(), 1u);
    t.initRectSelectBeans(10003, {bean(0, 6, 1, true, 0), bean(1, 6, 2, false, 0)});
    EXPECT_EQ(t.findRectSelectsByRectMode(10003, 6).size(), 2u);

    // A bean that stops being big leaves the order list.
    t.updateRectSelectBean(10001, bean(1, 5, 2, false, 3));
    EXPECT_EQ(t.selectBigRectsByMode(10001).size(), 1u);
    // Deleting a mode has to clear it in two places, its selections and its big rectangles in the
    // common order; the two checks below cover one each.
    t.deleteRectSelectBeanByMode(10001);
    EXPECT_TRUE(t.selectBigRectsByMode(10001).empty());
    EXPECT_TRUE(t.findselectRectMode(10001).empty());
}

// Exchanged selections are stored as given and the mode's former ones come
// back; the big rectangles of all modes stay in their order, also when an
// exchange only takes big rectangles away.
TEST(LurmontTable, ExchangedSelectionsReplaceTheModesAndComeBack)
{
    LurmontTable t;
    t.initRectSelectBeans(10001, {bean(0, 5, 1, true, 1), bean(1, 5, 2, true, 3)});
    t.initRectSelectBeans(10002, {bean(0, 5, 4, true, 0)});
    t.initRectSelectBeans(10003, {bean(0, 5, 6, true, 2)});
    LurmontTable::RectSelects beans = {bean(0, 8, 0, false, -1), bean(1, 8, 0, false, -1),
                                       bean(2, 8, 0, false, -1)};
    // The list is both input and output: three beans go in, and afterwards it holds the two that
    // the mode had before.
    t.exchangeRectSelectBeans(10001, beans);
    ASSERT_EQ(beans.size(), 2u) << "the mode's former selections";
    EXPECT_EQ(beans.front().termId().terId(), 1u);
    EXPECT_EQ(t.findselectRectMode(10001).size(), 3u);
    EXPECT_EQ(t.findRectSelectModeByRectId(10001, 2).mode(), 8);
    const auto order = t.selectAllBigRectsInOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.front().mode(), 10003);
    EXPECT_EQ(order.back().mode(), 10002);

    // Given in rising priority, 4 before 9, so the order has to be rebuilt for them to come out as
    // 9 and 4. They follow the other modes because higher mode ids go first: 10003, 10002, then
    // 10001.
    LurmontTable::RectSelects big = {bean(0, 5, 7, true, 4), bean(1, 5, 8, true, 9)};
    t.exchangeRectSelectBeans(10001, big);
    const auto again = t.selectAllBigRectsInOrder();
    ASSERT_EQ(again.size(), 4u);
    auto it = again.begin();
    EXPECT_EQ(it->mode(), 10003);
    ++it;
    EXPECT_EQ(it->mode(), 10002);
    ++it;
    EXPECT_EQ(it->rectSelectBean().priority(), 9) << "higher priority first within a mode";
    ++it;
    EXPECT_EQ(it->rectSelectBean().priority(), 4);
}

TEST(LurmontTable, ShownRectanglesOrdered)
{
    LurmontTable t;
    RRazUvodaModeBean m1;
    // Two halves of a 1920x1080 area and a third rectangle without size, which has a render entry
    // but nothing to show.
    m1.setRects({{0, RRenderRect(0, {0, 0, 0.5, 1}, {0, 0, 960, 1080}, 0, 3)},
                 {1, RRenderRect(1, {0.5, 0, 0.5, 1}, {960, 0, 960, 1080}, 0, 3)},
                 {2, RRenderRect(2, {}, {0, 0, 0, 0}, 0, 3)}});
    t.updateVideoModeBean(10001, m1);
    RRazUvodaModeBean m2;
    m2.setRects({{0, RRenderRect(0, {}, {0, 0, 100, 100}, 0, 3)}});
    t.updateVideoModeBean(10002, m2);
    // Rectangle 1 is listed before 0, so the sorted result cannot simply be the order given.
    // Rectangle 7 has a selection but no entry in the mode bean.
    t.initRectSelectBeans(10001, {bean(1, 4, 1, false, 0), bean(0, 4, 2, false, 0),
                                  bean(2, 4, 3, false, 0), bean(7, 4, 4, false, 0)});
    t.initRectSelectBeans(10002, {bean(0, 4, 5, true, 2)});
    t.updateShowMode({10001, 10002});
    const auto rects = t.selectShowModeRectsOrdered();
    // The zero-sized rectangle and the one without a render rectangle are
    // left out; the big rectangle comes first, then by mode and rect id.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].mode(), 10002);
    EXPECT_EQ(rects[1].rectSelectBean().rectId(), 0);
    EXPECT_EQ(rects[1].rect().width, 960);
    EXPECT_EQ(rects[2].rectSelectBean().rectId(), 1);
    EXPECT_EQ(rects[2].rectF().x, 0.5);
    EXPECT_EQ(t.selectShowModeRects().size(), 2u);
    // All three render rectangles are listed, the empty one too; it is the ordered selection above
    // that leaves it out.
    EXPECT_EQ(t.selectRenderRectList(10001).size(), 3u);
    EXPECT_TRUE(t.selectRenderRectList(10009).empty());
}

TEST(LurmontTable, ClearResetsFirstOwnBindingOnly)
{
    LurmontTable t;
    t.initRectSelectBeans(
        10001, {bean(0, 6, 1, false, 0), bean(1, 4, 2, false, 0), bean(2, 4, 3, false, 0)});
    t.updateShowMode({10001});
    // Walking the beans in order, the first of state 4 is rectangle 1, which goes back to state 5
    // with terminal 0. The state 6 bean before it is passed over, and rectangle 2, also of state
    // 4, keeps terminal 3.
    t.clear();
    const auto beans = t.findselectRectMode(10001);
    ASSERT_EQ(beans.size(), 3u);
    auto it = beans.begin();
    EXPECT_EQ(it->mode(), 6);
    EXPECT_EQ(it->termId().terId(), 1u);
    ++it;
    EXPECT_EQ(it->mode(), 5);
    EXPECT_EQ(it->termId().terId(), 0u);
    ++it;
    EXPECT_EQ(it->mode(), 4);
    EXPECT_EQ(it->termId().terId(), 3u);
    // The list of shown modes is not part of what clear() resets.
    EXPECT_EQ(t.selectShowMode().size(), 1u);
}

// A reader that keeps its copy of a mode's selections copies again after
// every kind of change, and only then: a change left uncounted would leave it
// with the selections of before (after a meeting's end, its fixed
// rectangle's old terminal). The screens' modes have their counts where they
// are read without the lock, other modes not: both kinds, at the ends of the
// screens' range and past them, each changed beside a neighbour that keeps
// its copy.
TEST(LurmontTable, AKeptCopyOfTheSelectionsFollowsEveryKindOfChange)
{
    using Change = std::function<void(LurmontTable &, int)>;
    // The changes run on one table in this order and build on each other. The first creates the
    // rectangles that the updates replace; the exchange leaves a bean of state 4, so that clear()
    // has something to reset; the deletion comes last because it removes them all.
    const std::vector<std::pair<const char *, Change>> changes = {
        {"init",
         [](LurmontTable &t, int m) {
             t.initRectSelectBeans(
                 m, {bean(0, 6, 1, false, 0), bean(1, 4, 2, false, 0), bean(2, 5, 0, false, 0)});
         }},
        {"update one",
         [](LurmontTable &t, int m) { t.updateRectSelectBean(m, bean(2, 5, 9, false, 0)); }},
        {"update many",
         [](LurmontTable &t, int m) {
             t.updateRectSelectBeans(m, {bean(0, 6, 7, false, 0), bean(2, 5, 8, false, 0)});
         }},
        {"exchange",
         [](LurmontTable &t, int m) {
             LurmontTable::RectSelects other = {bean(0, 6, 1, false, 0), bean(1, 4, 3, false, 0)};
             t.exchangeRectSelectBeans(m, other);
         }},
        {"clear at a meeting's end", [](LurmontTable &t, int) { t.clear(); }},
        {"delete", [](LurmontTable &t, int m) { t.deleteRectSelectBeanByMode(m); }},
    };
    for (const int mode : {10001, 10002, 10032, 10033, 10501, 10000}) {
        SCOPED_TRACE(mode);
        LurmontTable t;
        // The neighbour's one rectangle is of a state the meeting's end
        // leaves alone: nothing of it changes.
        const int neighbour = mode + 1;
        t.initRectSelectBeans(neighbour, {bean(0, 6, 1, false, 0)});
        LurmontTable::RectSelects kept;
        LurmontTable::RectSelects neighbours;
        // Neither reader has a copy yet, which kNoRevision stands for. The two calls below bring
        // both up to date, so that later answers depend on the changes in the loop alone.
        std::uint64_t seen = LurmontTable::kNoRevision;
        std::uint64_t neighbourSeen = LurmontTable::kNoRevision;
        t.copyRectSelectsIfChanged(mode, kept, seen);
        t.copyRectSelectsIfChanged(neighbour, neighbours, neighbourSeen);
        for (const auto &[name, change] : changes) {
            const std::uint64_t before = t.rectSelectsRevision(mode);
            change(t, mode);
            // Copied without asking for the revision, so it shows what the table really holds. If
            // a change did not move the count, the kept copy would stay behind and differ from
            // this one.
            LurmontTable::RectSelects fresh;
            t.copyRectSelects(mode, fresh);
            EXPECT_NE(t.rectSelectsRevision(mode), before) << name;
            EXPECT_TRUE(t.copyRectSelectsIfChanged(mode, kept, seen)) << name;
            EXPECT_EQ(kept, fresh) << name;
            EXPECT_EQ(seen, t.rectSelectsRevision(mode)) << name;
            // Asked again with the revision just seen, the table must report no change; otherwise
            // a reader would copy on every pass.
            EXPECT_FALSE(t.copyRectSelectsIfChanged(mode, kept, seen)) << name << ", unchanged";
            EXPECT_FALSE(t.copyRectSelectsIfChanged(neighbour, neighbours, neighbourSeen))
                << name << ", the neighbour";
        }
    }
}

TEST(ListLayoutModel, OneVerticalCalculatorPerPlacingStyle)
{
    // A writable array is needed, because mkdtemp() replaces the six X characters in place with
    // the name it has chosen.
    char tmpl[] = "/tmp/rtc-liststyles-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    LayoutXmlStore *store = LayoutXmlStore::instance();

    // Without a style configuration: one calculator under 0.
    EXPECT_FALSE(store->loadStyles(dir + "/missing.xml"));
    {
        RListLayoutModel model(10001, 102);
        EXPECT_EQ(model.calculateKeys(), std::list<int>{0});
        EXPECT_NE(dynamic_cast<RVerticalCalculate *>(model.calculate(0)), nullptr);
        EXPECT_EQ(model.displayMode(), 10001);
        EXPECT_EQ(model.layoutStyle(), 102);
    }

    const std::string file = dir + "/extensionalStyle.xml";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadStyles() reads it.
    std::ofstream(file) << "<root>"
                           "<style name=\"fix_4\" count=\"4\"><item pri=\"1\" style=\"lecture_2\"/>"
                           "<item pri=\"5\" style=\"lecture_2\"/></style>"
                           "<style name=\"fix_6\" count=\"6\"><item pri=\"2\" style=\"auto\"/>"
                           "<item pri=\"3\" style=\"lecture_2\"/></style>"
                           "</root>";
    ASSERT_TRUE(store->loadStyles(file));
    {
        // The first placing item of each record gives the key.
        RListLayoutModel model(10002, 102);
        // In fix_4 the first lecture_2 item has pri 1, so the later one with 5 adds no key. In
        // fix_6 the auto item with pri 2 is passed over and the next gives 3.
        EXPECT_EQ(model.calculateKeys(), (std::list<int>{1, 3}));
        // Style 2000 finds no placing item in the same records, so it gets the single key 0 as if
        // no styles were loaded.
        RListLayoutModel other(10002, 2000);
        EXPECT_EQ(other.calculateKeys(), std::list<int>{0});
    }

    // A malformed file leaves the store without styles.
    std::ofstream(file) << "<root><style name=";
    EXPECT_FALSE(store->loadStyles(file));
    // The failed load also drops the styles of the good file before it, so the shared store does
    // not carry them into later tests.
    EXPECT_TRUE(store->styles().empty());
    std::filesystem::remove_all(dir);
}

TEST(VerticalCalculate, MinimumSizesWithAZeroSideDoNotCount)
{
    RVerticalCalculate calc;
    EXPECT_EQ(calc.fixedCount(), 4);
    EXPECT_EQ(calc.maxItemCount(), 0);
    // This size has a height but no width, and one zero side is enough to have the whole size
    // ignored. The size set afterwards has both sides, and its width of 244 is taken.
    calc.setItemMinimumSize({0, 100});
    EXPECT_NE(calc.minimumSize().height, 100) << "a size with a zero side does not count";
    calc.setItemMinimumSize({244, 548});
    EXPECT_EQ(calc.minimumSize().width, 244);
}
