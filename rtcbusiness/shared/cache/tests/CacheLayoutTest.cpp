// The cache's layout family: layout style mappings, the per-mode geometry,
// shown modes, and the layout descriptions built from the screens, the
// rectangle bindings, the render bindings and the terminals' states.
#include "messages/OnRspConfStatus_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

// The mode of the first screen in each fixture. The other mode id, 10002, belongs to a hidden
// screen in LaidOut but to a shown one in TwoScreens, so an expectation for 10002 does not carry
// over from one fixture to the other.
constexpr int kMode = 10001;

// The screen's id goes into the record and into its options alike, while the mode it shows and
// whether it is hidden stand in the options only.
slothjson::RScreen_t screen(int id, int modeId, bool hidden)
{
    slothjson::RScreen_t s;
    s.id = id;
    s.options.id = id;
    s.options.modeid = modeId;
    s.options.is_hidden = hidden;
    return s;
}

// The id is written twice, as modeid of the record and as modeId of its options. Tests read both
// spellings back, so a mode with only one of them set would not match the expectations below.
slothjson::RMode_t mode(int modeId, int pri, int style)
{
    slothjson::RMode_t m;
    m.modeid = modeId;
    m.options.modeId = modeId;
    m.options.pri = pri;
    m.options.style = style;
    return m;
}

// Builds an online terminal with one open camera. The user id is 500 plus the terminal id, so the
// two can be told apart in a result: terminal 1 reads as 1 in the plain list and as 501 in the V2
// list.
RRazUvodaItemState term(uint32_t terId, const std::string &name)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(static_cast<int>(500 + terId));
    s.setNickName(name);
    s.setOnline(true);
    slothjson::RDevice_t cam;
    cam.type = 1;
    // Device id 0 is the source number used in RTermSrcId(t, 0) and in the later setVideoState(0,
    // ...) calls. With another id here those steps would no longer speak of this camera.
    cam.options.id = 0;
    cam.options.pri = 0;
    cam.options.state = Zq::Open;
    s.setVideos({cam});
    return s;
}

// One shown screen with four rectangles: 0 type 4 bound to terminal 1,
// 1 type 6 bound to terminal 2, 2 type 7 without a terminal, 3 type 4
// showing the shared content of terminal 3.
struct LaidOut
{
    RRazUvodaCache cache;

    // Fills the tables a layout is built from: screens, modes, terminals, geometry, rectangle
    // bindings and render bindings. No role is assigned and no video selection is stored, so each
    // test that needs an own terminal, speaker, sharer or wanted stream adds it itself.
    LaidOut()
    {
        slothjson::RScreens_t screens;
        screens.screens = {screen(1, kMode, false), screen(2, 10002, true)};
        cache.updateAllScreens(screens);
        slothjson::RModes_t modes;
        modes.modes = {mode(kMode, 1, 4), mode(10002, 2, 1)};
        cache.updateAllModes(modes);
        for (uint32_t t = 1; t <= 3; ++t)
            cache.addItem(RRazUvodaCache::getNewItemId(), term(t, "t" + std::to_string(t)));

        RRazUvodaModeBean bean;
        std::map<int, RRenderRect> rects;
        // Four columns side by side, as fractions and as pixels of the 1920 wide geometry set
        // below. Rectangle 2, for example, starts at 0.25 * 2 = 0.5 and at 480 * 2 = 960.
        for (int id = 0; id < 4; ++id)
            rects[id] = RRenderRect(id, {0.25 * id, 0, 0.25, 1}, {480 * id, 0, 480, 1080}, 0, 3);
        bean.setRects(rects);
        bean.setGeometry({0, 0, 1920, 1080}, 0);
        cache.updateVideoModeBean(kMode, bean);
        // Rectangle 2 has terminal id 0 but carries user id 42 and a name, which sets it apart
        // from a wholly empty binding: the one-screen layout takes it, the list does not. Source
        // 31 of terminal 3 is what makes rectangle 3 the shared content.
        cache.initRectSelectBeans(
            kMode, {RRtcRectSelectBean(0, 4, RTermSrcId(1, 0), true, 1),
                    RRtcRectSelectBean(1, 6, RTermSrcId(2, 0), false, 0),
                    RRtcRectSelectBean(2, 7, RTermSrcId(0, 0, 42, "guest"), false, 0),
                    RRtcRectSelectBean(3, 4, RTermSrcId(3, 31), false, 0)});
        cache.updateModeRenderBean(kMode, RRtcModeRenderBean(kMode));
        // Rectangles 0, 1 and 3 get a terminal to render; rectangle 2 gets none. A test that
        // counts rectangles depends on this gap.
        cache.insertModeRenderRect2Term(kMode, 0, RTermSrcId(1, 0));
        cache.insertModeRenderRect2Term(kMode, 1, RTermSrcId(2, 0));
        cache.insertModeRenderRect2Term(kMode, 3, RTermSrcId(3, 31));
    }
};

// Keeps the order of the rectangles, so comparing the result with a list of ids checks their order
// as well as which of them were taken.
std::vector<int> rectIds(const slothjson::LurmontOptions_t &layout)
{
    std::vector<int> out;
    for (const auto &r : layout.rects)
        out.push_back(r.rectid);
    return out;
}

} // namespace

// The two mappings are not inverse to each other. Styles 100, 104 and 108 all give engine mode 16,
// and 16 leads back to 104 alone; style 13 gives engine mode 11, yet 11 leads back to no style.
TEST(CacheLayout, StyleAndEngineModeMappings)
{
    struct Case
    {
        int style;
        bool known;
        int zqMode;
    };
    for (const Case &c :
         {Case{0, true, 0}, Case{10, true, 10}, Case{13, true, 11}, Case{16, true, 12},
          Case{25, true, 15}, Case{100, true, 16}, Case{104, true, 16}, Case{108, true, 16},
          Case{11, false, -7}, Case{109, false, -7}, Case{-1, false, -7}}) {
        // The result is preset to -7, which no known style maps to. For an unknown style such as
        // 11 or 109 the call must return false and leave the -7 where it is, so a caller's own
        // default survives.
        int out = -7;
        EXPECT_EQ(RRazUvodaCache::getZqConfLayoutByELayoutSytle(c.style, out), c.known) << c.style;
        EXPECT_EQ(out, c.zqMode) << c.style;
    }
    // The same struct read the other way round: zqMode is now the input and style the expected
    // output. Case{-7, false, 11} therefore says that engine mode 11 is refused and the preset
    // style stays -7.
    for (const Case &c :
         {Case{104, true, 16}, Case{16, true, 12}, Case{25, true, 15}, Case{7, true, 7},
          Case{-7, false, 11}, Case{-7, false, 13}, Case{-7, false, 14}}) {
        int style = -7;
        EXPECT_EQ(RRazUvodaCache::getELayoutSytleByZqConfLayout(c.zqMode, style), c.known)
            << c.zqMode;
        EXPECT_EQ(style, c.style) << c.zqMode;
    }
}

TEST(CacheLayout, GeometryPerModeAndPriority)
{
    RRazUvodaCache cache;
    slothjson::Lurmont_t a;
    a.pri = 1;
    a.geo.size.w = 100;
    cache.updateGeometryByModeID(kMode, a);
    // A second layout of the same mode and the same priority replaces the first: one layout
    // remains, and its width is 200 rather than 100.
    a.geo.size.w = 200;
    cache.updateGeometryByModeID(kMode, a);
    ASSERT_EQ(cache.selectGeometry()[kMode].layouts.size(), 1u);
    EXPECT_EQ(cache.selectGeometryByModel(kMode, 1).size.w, 200);
    slothjson::Lurmont_t b;
    // Another priority is a layout of its own, so this one is added beside the first and the mode
    // then holds two.
    b.pri = 2;
    b.geo.size.w = 300;
    cache.updateGeometryByModeID(kMode, b);
    EXPECT_EQ(cache.selectGeometry()[kMode].layouts.size(), 2u);

    // Without a stored layout the mode's valid view answers, else nothing.
    slothjson::RModes_t modes;
    slothjson::RMode_t m = mode(10002, 1, 0);
    slothjson::RViewOptions_t view;
    // The view's priority differs from the mode's own, which is 1. The lookup with 5 below finds
    // the width 640, so it is the view's priority that is matched.
    view.pri = 5;
    view.is_valid = true;
    view.geo.size.w = 640;
    m.options.views = {view};
    modes.modes = {m};
    cache.updateAllModes(modes);
    EXPECT_EQ(cache.selectGeometryByModel(10002, 5).size.w, 640);
    // Priority 6 matches no stored layout and no view. The answer is a rectangle of zeros, so a
    // caller can tell a missing geometry only by its empty size.
    const slothjson::RRect_t none = cache.selectGeometryByModel(10002, 6);
    EXPECT_EQ(none.size.w, 0);
    EXPECT_EQ(none.size.h, 0);
    EXPECT_EQ(none.top_left.x, 0);
}

TEST(CacheLayout, ShownModesAndSpecialEntry)
{
    LaidOut l;
    EXPECT_TRUE(l.cache.isShowLocalLayout());
    l.cache.updateShowMode({kMode});
    EXPECT_EQ(l.cache.selectShowMode(), std::list<int>{kMode});
    EXPECT_FALSE(l.cache.selectShowModeRectsOrdered().empty());
    EXPECT_EQ(l.cache.modes(), std::list<int>{kMode}) << "the hidden screen's mode is left out";
    const auto shown = l.cache.selectShowModes();
    ASSERT_EQ(shown.modes.size(), 1u);
    EXPECT_EQ(shown.modes.front().options.modeId, kMode);

    // The shown modes set above are not cleared by the test. The special entry alone has to make
    // both reads come back empty.
    slothjson::RBeforeJoiningInfos_t special;
    special.otherinfos.specialtype = 1;
    l.cache.updateBeforeJoiningInofs(special);
    EXPECT_TRUE(l.cache.selectShowMode().empty());
    EXPECT_TRUE(l.cache.selectShowModeRectsOrdered().empty());

    l.cache.updateModeLayoutStyle(kMode, 4);
    // The id 12345 belongs to no mode of the fixture, yet the flag is read back from kMode: the
    // call is not limited to the mode it names.
    l.cache.updateModeLayoutStyleChanged(12345, false);
    EXPECT_FALSE(l.cache.isModeLayoutStyleChanged(kMode)) << "every shown mode takes the flag";
}

// The shown rectangles kept by a reader are read again exactly when the
// layout table changed since (a binding, a geometry, the shown modes), and
// hold what a fresh read holds; during a special entry they are none.
TEST(CacheLayout, KeptShownRectanglesAreReadAgainOnceTheLayoutChanged)
{
    LaidOut l;
    l.cache.updateShowMode({kMode});
    // Compares the kept copy with a read made at this moment, field by field. The sizes are
    // compared first, which keeps the index into the fresh list in range. Only the mode, the
    // rectangle's id, terminal, type and place are looked at; a new field of the bean needs a line
    // here to be covered.
    const auto same = [&](const std::vector<RRtcModeRectSelect> &kept) {
        const std::vector<RRtcModeRectSelect> fresh = l.cache.selectShowModeRectsOrdered();
        if (kept.size() != fresh.size())
            return false;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const RRtcRectSelectBean &a = kept[i].rectSelectBean();
            const RRtcRectSelectBean &b = fresh[i].rectSelectBean();
            if (kept[i].mode() != fresh[i].mode() || a.rectId() != b.rectId() ||
                a.termId() != b.termId() || a.mode() != b.mode() ||
                kept[i].rect() != fresh[i].rect())
                return false;
        }
        return true;
    };
    std::vector<RRtcModeRectSelect> kept;
    // An empty optional means that nothing has been read yet, so the first call has to write the
    // copy and return true. After that it holds the state the copy belongs to and must travel
    // together with it.
    std::optional<std::uint64_t> seen;
    EXPECT_TRUE(l.cache.readShowModeRectsOrdered(kept, seen));
    EXPECT_FALSE(kept.empty());
    EXPECT_TRUE(same(kept));
    // The return value tells whether the copy was written. False must also mean that the copy was
    // left intact, which the comparison after it checks.
    EXPECT_FALSE(l.cache.readShowModeRectsOrdered(kept, seen)) << "nothing changed";
    EXPECT_TRUE(same(kept));

    // The changes run in this order on one cache, each on top of those before. The last one
    // empties the shown modes, so there the comparison is between two empty lists; it has to stay
    // last, or the later changes would have nothing shown to act on.
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"a rectangle's terminal",
         [&] {
             // Swaps the terminals of rectangles 0 and 1 and passes two bindings instead of four,
             // so the kept copy has to follow both a changed entry and a changed set of bindings.
             l.cache.initRectSelectBeans(kMode,
                                         {RRtcRectSelectBean(0, 4, RTermSrcId(2, 0), true, 1),
                                          RRtcRectSelectBean(1, 6, RTermSrcId(1, 0), false, 0)});
         }},
        {"the geometry",
         [&] {
             // Starts from the stored bean and replaces only its rectangles, so the overall
             // geometry the fixture set goes back in unchanged.
             RRazUvodaModeBean bean = l.cache.selectVideoModeBean(kMode);
             std::map<int, RRenderRect> rects;
             for (int id = 0; id < 4; ++id)
                 rects[id] = RRenderRect(id, {0.5 * (id % 2), 0, 0.5, 0.5},
                                         {960 * (id % 2), 0, 960, 540}, 0, 3);
             bean.setRects(rects);
             l.cache.updateVideoModeBean(kMode, bean);
         }},
        {"the shown modes", [&] { l.cache.updateShowMode({}); }},
    };
    // Each change is read twice. The first read must report it, and the second must report
    // nothing, which shows that the first one also moved the stamp forward.
    for (const auto &[name, change] : changes) {
        change();
        EXPECT_TRUE(l.cache.readShowModeRectsOrdered(kept, seen)) << name;
        EXPECT_TRUE(same(kept)) << name;
        EXPECT_FALSE(l.cache.readShowModeRectsOrdered(kept, seen)) << name;
    }

    // The last change above left no mode shown. Without this line the copy would be empty already
    // and the special entry would have nothing to take away.
    l.cache.updateShowMode({kMode});
    EXPECT_TRUE(l.cache.readShowModeRectsOrdered(kept, seen));
    ASSERT_FALSE(kept.empty());
    slothjson::RBeforeJoiningInfos_t special;
    special.otherinfos.specialtype = 1;
    l.cache.updateBeforeJoiningInofs(special);
    l.cache.readShowModeRectsOrdered(kept, seen);
    EXPECT_TRUE(kept.empty()) << "a special entry shows nothing";
    // A default record ends the special entry. Between the two reads only the joining information
    // was written, no layout, yet the read has to write again: if the emptied copy counted as up
    // to date, the rectangles would stay gone after the entry.
    l.cache.updateBeforeJoiningInofs(slothjson::RBeforeJoiningInfos_t());
    EXPECT_TRUE(l.cache.readShowModeRectsOrdered(kept, seen));
    EXPECT_FALSE(kept.empty()) << "after it the rectangles are read again";
    EXPECT_TRUE(same(kept));
}

TEST(CacheLayout, LayoutListFilters)
{
    LaidOut l;
    // No sharer known: the shared-content rectangle loses its terminal and
    // is dropped; the unbound rectangle has no terminal either.
    struct Case
    {
        int filter;
        std::vector<int> rects;
    };
    // With filter 0 both the type 4 and the type 6 rectangle are taken, with 1 only the type 4 one
    // and with 2 only the type 6 one. Filter 5 takes none, and then the screen's layout is missing
    // from the list altogether instead of being there with no rectangles.
    for (const Case &c : {Case{0, {0, 1}}, Case{1, {0}}, Case{2, {1}}, Case{5, {}}}) {
        const auto list = l.cache.selectAllLayoutList(c.filter);
        if (c.rects.empty()) {
            EXPECT_TRUE(list.layouts.empty()) << c.filter;
            // The checks below call front(), which is undefined on an empty vector. For the same
            // reason the size is asserted, not merely expected, before it is used.
            continue;
        }
        ASSERT_EQ(list.layouts.size(), 1u) << c.filter;
        EXPECT_EQ(list.layouts.front().modeid, kMode);
        EXPECT_EQ(list.layouts.front().layoutstyle, 4);
        EXPECT_EQ(rectIds(list.layouts.front()), c.rects) << c.filter;
    }
    ASSERT_FALSE(l.cache.selectAllLayoutList(0).layouts.empty());
    // Held by value, so the rectangle stays valid even when the call hands back a temporary list
    // that is gone at the end of the line.
    const auto first = l.cache.selectAllLayoutList(0).layouts.front().rects.front();
    EXPECT_EQ(first.termid, 1);
    EXPECT_EQ(first.nickname, "t1");
    EXPECT_EQ(first.isR, 1);
    EXPECT_EQ(first.video_option, Zq::Open);
    EXPECT_EQ(first.rect_options.rect.size.w, 480);
}

TEST(CacheLayout, RoleRectangles)
{
    LaidOut l;
    // Terminal 2 is rendered in rectangle 1 and terminal 1 in rectangle 0, and the roles are
    // reported by rectangle id, not by terminal id. No locked terminal is set, which gives -1; 0
    // could not serve as none, since it is a valid rectangle.
    l.cache.updateConfTermIdByType(eTerminalType_Own, 2);
    l.cache.updateConfTermIdByType(eTerminalType_Speaker, 1);
    ASSERT_EQ(l.cache.selectAllLayoutList(0).layouts.size(), 1u);
    const auto layout = l.cache.selectAllLayoutList(0).layouts.front();
    EXPECT_EQ(layout.speaker_rectid, 0);
    EXPECT_EQ(layout.local_rectids, std::vector<int>{1});
    EXPECT_EQ(layout.lock_rectid, -1);

    // A speaker wanted more strongly by another mode keeps its role there.
    RRazUvodaSelectBean wanted(RTermSrcId(1, 0), 1920, 1080, false, RTermSrcId(), {}, 10002);
    VimoroRtc::RequestVideoParam p;
    p.video_type = 11;
    wanted.setVideoParam(p);
    // The fixture stores no selection for kMode, so this one of mode 10002 is the largest for
    // source (1, 0). The speaker is still drawn in rectangle 0 of kMode, but that rectangle no
    // longer counts as the speaker's.
    l.cache.see(10002, wanted);
    EXPECT_EQ(l.cache.selectAllLayoutList(0).layouts.front().speaker_rectid, -1);
}

TEST(CacheLayout, SharedContentRectangle)
{
    LaidOut l;
    // Knowing the sharer is all that brings rectangle 3 into the list: its bindings were there
    // from the start. Rectangle 2 stays out as before.
    l.cache.updateConfTermIdByType(eTerminalType_Sharer, 3);
    ASSERT_EQ(l.cache.selectAllLayoutList(0).layouts.size(), 1u);
    const auto v1 = l.cache.selectAllLayoutList(0).layouts.front();
    EXPECT_EQ(rectIds(v1), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(v1.share_rectid, 3);
    EXPECT_EQ(v1.rects.back().termid, 3);
    EXPECT_EQ(v1.rects.back().nickname, "t3");
    EXPECT_EQ(v1.rects.back().video_option, 2);

    // Version 2 reports user ids rather than terminal ids.
    ASSERT_EQ(l.cache.selectAllLayoutList_V2(0).layouts.size(), 1u);
    const auto v2 = l.cache.selectAllLayoutList_V2(0).layouts.front();
    EXPECT_EQ(rectIds(v2), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(v2.rects.front().termid, 501);
    EXPECT_EQ(v2.rects.back().termid, 503);
    EXPECT_EQ(v2.share_rectid, 3);

    // Version 2 with no sharer known keeps the sharing terminal's own id.
    l.cache.removeConfTermIdByType(eTerminalType_Sharer);
    const auto v2none = l.cache.selectAllLayoutList_V2(0).layouts.front();
    EXPECT_EQ(rectIds(v2none), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(v2none.share_rectid, -1);
    EXPECT_EQ(v2none.rects.back().termid, 503);
    // Under the same state the plain list drops rectangle 3 again while V2 keeps it. The two forms
    // differ in which rectangles they take, not only in the ids they report.
    EXPECT_EQ(rectIds(l.cache.selectAllLayoutList(0).layouts.front()), (std::vector<int>{0, 1}));
}

// A list built over the one an earlier build left (as a caller keeps it
// from cycle to cycle) reads as a list built anew: rectangles that are no
// longer taken, fewer rectangles, a rectangle without geometry, a changed
// name or role and the other rules leave nothing of the build before
// behind.
TEST(CacheLayout, AListBuiltOverAnEarlierOneReadsAsANewOne)
{
    LaidOut l;
    struct Step
    {
        const char *name;
        std::function<void(RRazUvodaCache &)> change;
        int filter;
        bool v2;
    };
    // The steps share one cache and add up, and the filter and form change between them. So the
    // kept list shrinks, grows and switches between terminal and user ids; near the end filter 5
    // empties it, and the last step fills it again from nothing.
    const std::vector<Step> steps = {
        {"everything", [](RRazUvodaCache &) {}, 0, false},
        {"a rectangle without geometry",
         [](RRazUvodaCache &c) {
             RRazUvodaModeBean bean = c.selectVideoModeBean(kMode);
             std::map<int, RRenderRect> rects;
             // Rectangle 1 loses its geometry while its binding and its terminal stay. A build
             // over an older list must not leave the place it had before in the record.
             for (int id : {0, 2, 3})
                 rects[id] =
                     RRenderRect(id, {0.25 * id, 0, 0.25, 1}, {480 * id, 0, 480, 1080}, 0, 3);
             bean.setRects(rects);
             c.updateVideoModeBean(kMode, bean);
         },
         0, false},
        {"sharer known",
         [](RRazUvodaCache &c) { c.updateConfTermIdByType(eTerminalType_Sharer, 3); }, 0, false},
        {"fewer rectangles", [](RRazUvodaCache &) {}, 1, false},
        {"own and speaker",
         [](RRazUvodaCache &c) {
             c.updateConfTermIdByType(eTerminalType_Own, 2);
             c.updateConfTermIdByType(eTerminalType_Speaker, 1);
         },
         0, false},
        {"user ids", [](RRazUvodaCache &) {}, 0, true},
        {"renamed",
         [](RRazUvodaCache &c) {
             c.modifyTermState(1, [](RRazUvodaItemState &s) {
                 // The long name comes first and the short one later, so characters left behind in
                 // a reused string would show up in the text comparison.
                 s.setNickName("a longer name than the one before");
                 return true;
             });
         },
         0, true},
        {"sharer gone and renamed back",
         [](RRazUvodaCache &c) {
             c.removeConfTermIdByType(eTerminalType_Sharer);
             c.modifyTermState(1, [](RRazUvodaItemState &s) {
                 s.setNickName("t1");
                 return true;
             });
         },
         0, false},
        {"only the named ones", [](RRazUvodaCache &) {}, 2, false},
        {"none", [](RRazUvodaCache &) {}, 5, false},
        {"everything again", [](RRazUvodaCache &) {}, 0, false},
    };
    // Declared outside the loop, since the list has to carry the result of each step into the
    // next. Made anew in every round it would test nothing beyond the fresh list.
    slothjson::LurmontOptionsList_t kept;
    for (const Step &step : steps) {
        step.change(l.cache);
        const slothjson::LurmontOptionsList_t fresh =
            step.v2 ? l.cache.selectAllLayoutList_V2(step.filter)
                    : l.cache.selectAllLayoutList(step.filter);
        if (step.v2)
            l.cache.selectAllLayoutList_V2(step.filter, kept);
        else
            l.cache.selectAllLayoutList(step.filter, kept);
        std::string keptText;
        std::string freshText;
        // Both lists are compared as dumped text, which covers each field the dump writes without
        // naming it here. A stale value in a field that no other test looks at is found this way
        // too.
        ASSERT_TRUE(slothjson::dump_to_string(kept, keptText));
        ASSERT_TRUE(slothjson::dump_to_string(fresh, freshText));
        EXPECT_EQ(keptText, freshText) << step.name;
    }
}

// Layouts built with the table reads kept from build to build read as ones
// built anew, whichever table changed in between: the rectangles' bindings,
// the geometry, the render bindings, a terminal's state; the list, its V2
// form and one screen's layout share the reads, and reads kept for one
// cache are not taken for another's (nor its screens, at the same change
// count of its screen table).
TEST(CacheLayout, LayoutsBuiltWithKeptReadsReadAsNewOnes)
{
    LaidOut l;
    LaidOut other;
    // Rectangle 0 of this cache shows terminal 3 instead of terminal 1. If reads kept for the
    // first cache were used here, the texts would differ.
    other.cache.insertModeRenderRect2Term(kMode, 0, RTermSrcId(3, 0));
    LaidOut hiding;
    slothjson::RScreens_t hidden;
    hidden.screens = {screen(1, kMode, true), screen(2, 10002, true)};
    hiding.cache.updateAllScreens(hidden);
    slothjson::RScreens_t same;
    same.screens = {screen(1, kMode, false), screen(2, 10002, true)};
    // Writes the screens the cache already has. Both this cache and the hiding one have then had
    // their screens written twice, so a count of writes alone cannot tell them apart and the reads
    // must know which cache they came from.
    l.cache.updateAllScreens(same);
    RRazUvodaCache *const caches[] = {&l.cache, &other.cache, &hiding.cache};
    struct Step
    {
        const char *name;
        std::function<void(RRazUvodaCache &)> change;
        std::size_t cache = 0;
    };
    const std::vector<Step> steps = {
        {"as laid out", [](RRazUvodaCache &) {}},
        {"nothing changed", [](RRazUvodaCache &) {}},
        {"a rectangle's binding",
         [](RRazUvodaCache &c) {
             // Changes types as well as bindings: rectangle 1 goes from type 6 to 7, rectangle 3
             // from 4 to 6, and rectangle 2 has no entry any more. The builds below use different
             // filters, so each of them is affected in its own way.
             c.initRectSelectBeans(kMode, {RRtcRectSelectBean(0, 4, RTermSrcId(1, 0), true, 1),
                                           RRtcRectSelectBean(1, 7, RTermSrcId(2, 0), false, 0),
                                           RRtcRectSelectBean(3, 6, RTermSrcId(3, 31), false, 0)});
         }},
        {"the geometry",
         [](RRazUvodaCache &c) {
             RRazUvodaModeBean bean = c.selectVideoModeBean(kMode);
             std::map<int, RRenderRect> rects;
             for (int id = 0; id < 4; ++id)
                 rects[id] = RRenderRect(id, {0.5 * (id % 2), 0.5 * (id / 2), 0.5, 0.5},
                                         {960 * (id % 2), 540 * (id / 2), 960, 540}, 0, 3);
             bean.setRects(rects);
             c.updateVideoModeBean(kMode, bean);
         }},
        {"a render binding",
         [](RRazUvodaCache &c) { c.insertModeRenderRect2Term(kMode, 1, RTermSrcId(3, 0)); }},
        {"a camera",
         [](RRazUvodaCache &c) {
             // The step before put terminal 3 into rectangle 1, so closing its camera changes a
             // rectangle that is shown.
             c.modifyTermState(3, [](RRazUvodaItemState &s) {
                 s.setVideoState(0, Zq::Closed);
                 return true;
             });
         }},
        {"another cache", [](RRazUvodaCache &) {}, 1},
        {"back to the first", [](RRazUvodaCache &) {}},
        {"a cache hiding its screens", [](RRazUvodaCache &) {}, 2},
        {"the first again", [](RRazUvodaCache &) {}},
    };
    // One set of reads serves all steps and all three builds. The builds pass the filters 0, 1 and
    // 2, so what is kept must not depend on the filter or the form of the build that read it
    // first.
    RLayoutReads reads;
    slothjson::LurmontOptionsList_t list;
    slothjson::LurmontOptionsList_t listV2;
    slothjson::LurmontOptions_t one;
    for (const Step &step : steps) {
        RRazUvodaCache &c = *caches[step.cache];
        step.change(c);
        c.selectAllLayoutList(0, list, reads);
        c.selectAllLayoutList_V2(1, listV2, reads);
        c.selectLayoutByModeId(kMode, 2, one, reads);
        std::string kept;
        std::string fresh;
        ASSERT_TRUE(slothjson::dump_to_string(list, kept));
        // The overload without reads gives the reference, as it cannot take anything from the kept
        // ones.
        ASSERT_TRUE(slothjson::dump_to_string(c.selectAllLayoutList(0), fresh));
        EXPECT_EQ(kept, fresh) << step.name;
        ASSERT_TRUE(slothjson::dump_to_string(listV2, kept));
        ASSERT_TRUE(slothjson::dump_to_string(c.selectAllLayoutList_V2(1), fresh));
        EXPECT_EQ(kept, fresh) << step.name << " (V2)";
        ASSERT_TRUE(slothjson::dump_to_string(one, kept));
        ASSERT_TRUE(slothjson::dump_to_string(c.selectLayoutByModeId(kMode, 2), fresh));
        EXPECT_EQ(kept, fresh) << step.name << " (one screen)";
    }
}

TEST(CacheLayout, OneScreenLayout)
{
    LaidOut l;
    const auto one = l.cache.selectLayoutByModeId(kMode, 0);
    // The unbound type-7 rectangle with a user id is taken, named by its
    // binding.
    EXPECT_EQ(rectIds(one), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(one.rects[2].termid, 0);
    EXPECT_EQ(one.rects[2].nickname, "guest");
    EXPECT_EQ(one.rects[0].rect_options.recttype, 3);

    // A mode without bindings: no entry in the list, but a record here.
    slothjson::RScreens_t screens = l.cache.selectScreens();
    screens.screens.push_back(screen(3, 10003, false));
    l.cache.updateAllScreens(screens);
    slothjson::RModes_t modes = l.cache.selectModes();
    modes.modes.push_back(mode(10003, 3, 9));
    l.cache.updateAllModes(modes);
    EXPECT_EQ(l.cache.selectAllLayoutList(0).layouts.size(), 1u);
    const auto empty = l.cache.selectLayoutByModeId(10003, 0);
    EXPECT_EQ(empty.modeid, 10003);
    EXPECT_EQ(empty.layoutstyle, 9);
    EXPECT_EQ(empty.speaker_rectid, -1);
    EXPECT_EQ(empty.share_rectid, -1);
    EXPECT_EQ(empty.lock_rectid, -1);
    EXPECT_TRUE(empty.rects.empty());

    // A hidden screen gives the default record.
    EXPECT_EQ(l.cache.selectLayoutByModeId(10002, 0).modeid, 0);
}

TEST(CacheLayout, LayoutRectsOfMode)
{
    LaidOut l;
    // This read does not go by the render bindings: all four rectangles are in it, rectangle 2
    // included, which no terminal is rendered in.
    const slothjson::Lurmont_t layout = l.cache.getLayoutRectsByMode(kMode);
    EXPECT_EQ(layout.modeid, kMode);
    EXPECT_EQ(layout.pri, 1);
    EXPECT_EQ(layout.layoutstyle, 4);
    EXPECT_EQ(layout.geo.size.w, 1920);
    ASSERT_EQ(layout.rects.size(), 4u);
    EXPECT_EQ(layout.rects[1].rectid, 1);
    EXPECT_EQ(layout.rects[1].rect.top_left.x, 480);
    EXPECT_DOUBLE_EQ(layout.rects[1].rectF.top_left.x, 0.25);
    EXPECT_EQ(l.cache.selectModeRenderRect(kMode, 2).rect().x, 960);
    // An unknown rectangle id gives a record with id -1 instead of failing, so a caller has to
    // look at the id before using the place.
    EXPECT_EQ(l.cache.selectModeRenderRect(kMode, 9).rectId(), -1);
}

// A lecture's strip as a layout file may describe it: small places at 0.2,
// 0.3, 0.4 and 0.5, 0.1 wide, whose neighbour steps miss 0.1 by a rounding.
// One peer shown stands in the middle of the strip (0.35 of 0.2 to 0.6);
// the same places under a fixed layout's style stay as laid out.
TEST(CacheLayout, ALectureStripOfRoundedFractionsCentresItsTiles)
{
    struct Case
    {
        int style;
        double x;
        int pixels;
    };
    // The strip runs from 0.2 to 0.5 + 0.1 = 0.6, so its middle is 0.4. One tile 0.1 wide then
    // starts at 0.4 - 0.05 = 0.35, or pixel 350 of 1000. Under style 4 the tile keeps the place of
    // rectangle 1, at 0.2 and pixel 200.
    for (const Case &c : {Case{104, 0.35, 350}, Case{4, 0.2, 200}}) {
        RRazUvodaCache cache;
        slothjson::RScreens_t screens;
        screens.screens = {screen(1, kMode, false)};
        cache.updateAllScreens(screens);
        slothjson::RModes_t modes;
        modes.modes = {mode(kMode, 1, c.style)};
        cache.updateAllModes(modes);
        cache.updateModeLayoutStyle(kMode, c.style);
        for (uint32_t t = 1; t <= 2; ++t)
            cache.addItem(RRazUvodaCache::getNewItemId(), term(t, "t" + std::to_string(t)));
        RRazUvodaModeBean bean;
        std::map<int, RRenderRect> rects;
        rects[0] = RRenderRect(0, {0.1, 0.2, 0.8, 0.8}, {100, 200, 800, 800}, 0, 3);
        // In double arithmetic 0.3 - 0.2 comes out slightly below 0.1 and 0.4 - 0.3 slightly above
        // it. Code that asks for steps exactly equal to the tile's width would not see these four
        // as one strip.
        const double xs[] = {0.2, 0.3, 0.4, 0.5};
        for (int id = 1; id <= 4; ++id) {
            const double x = xs[id - 1];
            rects[id] =
                RRenderRect(id, {x, 0, 0.1, 0.1}, {static_cast<int>(x * 1000), 0, 100, 100}, 0, 3);
        }
        bean.setRects(rects);
        bean.setGeometry({0, 0, 1000, 1000}, 0);
        cache.updateVideoModeBean(kMode, bean);
        // No binding names a terminal here. Who is shown comes from the render bindings below
        // alone, where only rectangles 0 and 1 get one, so three of the four strip places stay
        // empty.
        LurmontTable::RectSelects selects = {RRtcRectSelectBean(0, 5, RTermSrcId(), true, 1)};
        for (int id = 1; id <= 4; ++id)
            selects.push_back(RRtcRectSelectBean(id, 5, RTermSrcId(), false, -1));
        cache.initRectSelectBeans(kMode, selects);
        cache.updateModeRenderBean(kMode, RRtcModeRenderBean(kMode));
        cache.insertModeRenderRect2Term(kMode, 0, RTermSrcId(1, 0));
        cache.insertModeRenderRect2Term(kMode, 1, RTermSrcId(2, 0));

        // The read gives the place after centring, not the one stored with the bean. The fraction
        // is compared with a tolerance because it is computed; the pixels must match exactly.
        const RRenderRect shown = cache.selectModeRenderRect(kMode, 1);
        EXPECT_NEAR(shown.rectF().x, c.x, 1e-9) << c.style;
        EXPECT_EQ(shown.rect().x, c.pixels) << c.style;
        // The pushed list has to agree with the single read above. If only one of the two centred
        // the tile, a terminal would be drawn in one place and reported in another.
        const auto list = cache.selectAllLayoutList(0);
        ASSERT_EQ(list.layouts.size(), 1u) << c.style;
        ASSERT_EQ(list.layouts[0].rects.size(), 2u) << c.style;
        const auto &pushed = list.layouts[0].rects[1];
        EXPECT_EQ(pushed.rectid, 1) << c.style;
        EXPECT_NEAR(pushed.rect_options.rectF.top_left.x, c.x, 1e-9) << c.style;
        EXPECT_EQ(pushed.rect_options.rect.top_left.x, c.pixels) << c.style;
        // The big window stays where it is.
        EXPECT_EQ(cache.selectModeRenderRect(kMode, 0).rect(), (RRect{100, 200, 800, 800}));
    }
}

TEST(CacheLayout, LeavingKeepsScreensAndResetsOwnBinding)
{
    LaidOut l;
    // Leaving must not drop the screens, the hidden one included.
    l.cache.leaveMeeting();
    EXPECT_EQ(l.cache.selectScreens().screens.size(), 2u);
    l.cache.clearLayoutTable();
    // Rectangles 0 and 3 both have type 4. Clearing turns the first into type 5 with terminal id
    // 0, and the last keeps its type: the reset stops after one binding.
    EXPECT_EQ(l.cache.selectRect(kMode).front().mode(), 5);
    EXPECT_EQ(l.cache.selectRect(kMode).front().termId().terId(), 0u);
    EXPECT_EQ(l.cache.selectRect(kMode).back().mode(), 4) << "only the first state-4 binding";
}

TEST(CacheInformation, ForwardersReachTheInformationTable)
{
    RRazUvodaCache cache;
    // Names differ between the cache and the table for these; each write is
    // read back through the cache.
    EXPECT_TRUE(cache.selectIsAllowChangeLayoutInSharing());
    // The value starts as true, so writing false is a change that can be seen. It is read from the
    // table itself, which shows that the cache's setter reaches the field the table gives out
    // under its other name.
    cache.updateIsAllowChangeLayoutInSharing(false);
    EXPECT_FALSE(cache.infoTable()->isAllChangedShareLayout());
    cache.updateShareMode(10002);
    EXPECT_EQ(cache.selectShareMode(), 10002);
    RSpeakekrVolume v;
    v.first = 3;
    v.second = 4;
    cache.updateSpeakerVolume(v);
    EXPECT_EQ(cache.selectSpeakerVolume().second, 4);
    slothjson::RRtcSDKZQLayoutInfo_t layout;
    layout.layoutmode = 7;
    cache.updateRecordLibeLayout(layout);
    EXPECT_EQ(cache.selectRecordLiveLayout().layoutmode, 7);
    // The record and the gateway layout have the same kind of value, so a forwarder wired to the
    // wrong one would compile. This check would catch it.
    EXPECT_NE(cache.selectGatewayLayout().layoutmode, 7);
    cache.updateWaitReJoinMin(3);
    EXPECT_EQ(cache.selectWaitReJoinMin(), 3);
    cache.updateCancelReJoin(true);
    EXPECT_TRUE(cache.selectCancelReJoin());
}

namespace {

// Two shown screens of four rectangles each (type 5), terminals 1 to 4 in
// the first and 5 to 8 in the second, for a list built again and again
// over itself with kept reads.
struct TwoScreens
{
    RRazUvodaCache cache;
    // Terminal id to item id. Terminals are removed by item id, and one that comes back gets a new
    // item id, so a step that adds a terminal again has to store the new id here or a later
    // removal would miss it.
    std::map<uint32_t, uint32_t> items;
    static constexpr int kSecond = 10002;

    TwoScreens()
    {
        showScreens(false);
        slothjson::RModes_t modes;
        modes.modes = {mode(kMode, 1, 1), mode(kSecond, 2, 1)};
        cache.updateAllModes(modes);
        // Nine terminals for eight rectangles: terminal 9 is rendered nowhere at first and is the
        // spare one that a later step binds.
        for (uint32_t t = 1; t <= 9; ++t) {
            items[t] = RRazUvodaCache::getNewItemId();
            cache.addItem(items[t], term(t, "t" + std::to_string(t)));
        }
        for (int m : {kMode, kSecond}) {
            RRazUvodaModeBean bean;
            std::map<int, RRenderRect> rects;
            for (int id = 0; id < 4; ++id)
                rects[id] =
                    RRenderRect(id, {0.25 * id, 0, 0.25, 1}, {480 * id, 0, 480, 1080}, 0, 3);
            bean.setRects(rects);
            bean.setGeometry({0, 0, 1920, 1080}, 0);
            cache.updateVideoModeBean(m, bean);
            LurmontTable::RectSelects selects;
            for (int id = 0; id < 4; ++id)
                selects.push_back(RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
            cache.initRectSelectBeans(m, selects);
            cache.updateModeRenderBean(m, RRtcModeRenderBean(m));
            // Rectangle id plus this gives the terminal: rectangle 2 shows terminal 3 on the first
            // screen and terminal 7 on the second.
            const uint32_t first = m == kMode ? 1 : 5;
            for (int id = 0; id < 4; ++id)
                cache.insertModeRenderRect2Term(m, id,
                                                RTermSrcId(first + static_cast<uint32_t>(id), 0));
        }
    }
    // Writes both screens in the same order each time, so the first screen comes back at the place
    // it had. While it is hidden the second one moves from index 0 + 1 to index 0 of the layout
    // list.
    void showScreens(bool firstHidden)
    {
        slothjson::RScreens_t screens;
        screens.screens = {screen(1, kMode, firstHidden), screen(2, kSecond, false)};
        cache.updateAllScreens(screens);
    }
};

} // namespace

// A layout list built again over the list its last build left, with the
// same kept reads, reads as one built anew after any change of what its
// rectangles show (a camera, a name, a binding, a terminal that leaves, the
// speaker's or the locked terminal's wanted stream, a screen hidden and
// shown again in the same place, the content and its sharer, the own
// terminal, another build of one screen sharing the reads, a lecture's
// strip, held places, a moved rectangle, a terminal id taken by a newcomer,
// the terminals cleared at a rejoin); and the rectangles a kept screen does
// not list as rewritten are those of the build before, where they stood.
TEST(CacheLayout, AListBuiltAgainOverItselfRewritesOnlyWhatChanged)
{
    TwoScreens s;
    // Makes a selection of source 0 of a terminal. The class goes in as the requested video type,
    // which is what decides between the selections that different modes hold for one source.
    const auto selection = [](int mode, uint32_t terId, int cls) {
        RRazUvodaSelectBean bean;
        bean.setMode(mode);
        bean.setTId(RTermSrcId(terId, 0));
        VimoroRtc::RequestVideoParam p;
        p.terId = static_cast<int32_t>(terId);
        p.video_type = static_cast<VimoroRtc::ZQ_CFG_SELECT_VIDEO_STREAM>(cls);
        bean.setVideoParam(p);
        return bean;
    };
    struct Step
    {
        const char *name;
        std::function<void(RRazUvodaCache &)> change;
    };
    // The reads of the list built, for another build to share them.
    RLayoutReads *readsNow = nullptr;
    const std::vector<Step> steps = {
        {"as laid out", [](RRazUvodaCache &) {}},
        {"nothing changed", [](RRazUvodaCache &) {}},
        {"a camera",
         [](RRazUvodaCache &c) {
             c.modifyTermState(2, [](RRazUvodaItemState &st) {
                 st.setVideoState(0, Zq::Closed);
                 return true;
             });
         }},
        {"a name",
         [](RRazUvodaCache &c) {
             c.modifyTermState(6, [](RRazUvodaItemState &st) {
                 st.setNickName("renamed");
                 return true;
             });
         }},
        {"a binding",
         [](RRazUvodaCache &c) { c.insertModeRenderRect2Term(kMode, 3, RTermSrcId(9, 0)); }},
        {"a rectangle emptied",
         [](RRazUvodaCache &c) { c.insertModeRenderRect2Term(kMode, 1, RTermSrcId()); }},
        {"filled again",
         [](RRazUvodaCache &c) { c.insertModeRenderRect2Term(kMode, 1, RTermSrcId(2, 0)); }},
        {"the speaker",
         [](RRazUvodaCache &c) { c.updateConfTermIdByType(eTerminalType_Speaker, 5); }},
        {"the speaker wanted by another mode",
         [&](RRazUvodaCache &c) { c.see(kMode, selection(kMode, 5, 9)); }},
        {"the locked terminal",
         [](RRazUvodaCache &c) { c.updateConfTermIdByType(eTerminalType_LockFocus, 3); }},
        {"the locked terminal wanted by another mode",
         [&](RRazUvodaCache &c) {
             // Terminal 3 is drawn on the first screen, and class 9 for the second mode makes its
             // largest selection belong elsewhere. The next step stores class 12 for kMode, which
             // is larger than 9 and gives the selection back to the terminal's own screen.
             c.see(TwoScreens::kSecond, selection(TwoScreens::kSecond, 3, 9));
         }},
        {"and by its own", [&](RRazUvodaCache &c) { c.see(kMode, selection(kMode, 3, 12)); }},
        {"a terminal leaves", [&](RRazUvodaCache &c) { c.removeItem(s.items[7]); }},
        {"the first screen hidden", [&](RRazUvodaCache &) { s.showScreens(true); }},
        {"another camera there",
         [](RRazUvodaCache &c) {
             // The camera closes while its screen is out of the list. What was remembered of that
             // rectangle before the hiding is out of date by the time the screen returns, and no
             // change is made in the step that shows it again except to the screens.
             c.modifyTermState(1, [](RRazUvodaItemState &st) {
                 st.setVideoState(0, Zq::Closed);
                 return true;
             });
         }},
        {"shown again", [&](RRazUvodaCache &) { s.showScreens(false); }},
        {"nothing changed again", [](RRazUvodaCache &) {}},
        {"the content shown",
         [](RRazUvodaCache &c) {
             c.updateConfTermIdByType(eTerminalType_Sharer, 4);
             c.insertModeRenderRect2Term(kMode, 2, RTermSrcId(4, RTermSrcId::kShareSource));
         }},
        {"the sharer renamed",
         [](RRazUvodaCache &c) {
             c.modifyTermState(4, [](RRazUvodaItemState &st) {
                 st.setNickName("sharer renamed");
                 return true;
             });
         }},
        {"another sharer",
         [](RRazUvodaCache &c) { c.updateConfTermIdByType(eTerminalType_Sharer, 6); }},
        {"the own terminal",
         [](RRazUvodaCache &c) { c.updateConfTermIdByType(eTerminalType_Own, 2); }},
        {"the own terminal's microphone",
         [](RRazUvodaCache &c) {
             c.modifyTermState(2, [](RRazUvodaItemState &st) {
                 // Flips the state instead of setting a fixed one, so the step is a change
                 // whatever the microphone was before.
                 st.setAudioState(st.audioState() == Zq::Mute ? Zq::UnMute : Zq::Mute);
                 return true;
             });
         }},
        {"the chair", [](RRazUvodaCache &c) { c.updateConfTermIdByType(eTerminalType_Chair, 3); }},
        {"one screen built with the same reads before and after a binding",
         [&](RRazUvodaCache &c) {
             slothjson::LurmontOptions_t one;
             // This build brings the shared reads up to date, and the one after the binding does
             // so again. The list build that follows then finds reads that are already current and
             // must still notice that its own rectangle 0 is old.
             c.selectLayoutByModeId(kMode, 0, one, *readsNow);
             c.insertModeRenderRect2Term(kMode, 0, RTermSrcId(8, 0));
             c.selectLayoutByModeId(kMode, 0, one, *readsNow);
         }},
        {"a lecture", [](RRazUvodaCache &c) { c.updateModeLayoutStyle(kMode, 101); }},
        {"a strip's tile emptied",
         [](RRazUvodaCache &c) { c.insertModeRenderRect2Term(kMode, 3, RTermSrcId()); }},
        {"a name in the lecture",
         [](RRazUvodaCache &c) {
             // Terminal 8 stands in rectangle 0 of the first screen since the one-screen step and
             // in rectangle 3 of the second from the start, so one new name has to reach both
             // layouts.
             c.modifyTermState(8, [](RRazUvodaItemState &st) {
                 st.setNickName("lecturer");
                 return true;
             });
         }},
        {"no lecture", [](RRazUvodaCache &c) { c.updateModeLayoutStyle(kMode, 1); }},
        {"places held in the layout",
         [](RRazUvodaCache &c) {
             LurmontTable::RectSelects selects;
             for (int id = 0; id < 4; ++id)
                 selects.push_back(
                     RRtcRectSelectBean(id, 5, RTermSrcId(0, 0, 700 + id, "held"), id == 0, id));
             c.initRectSelectBeans(kMode, selects);
         }},
        {"place holders on",
         [](RRazUvodaCache &c) {
             slothjson::OnRspConfStatus_t notice;
             notice.confstatus.placeholder = 1;
             c.updateConfStatus(Zq::RRtcConfStatus(notice));
         }},
        {"a held place's rectangle emptied",
         [](RRazUvodaCache &c) { c.insertModeRenderRect2Term(kMode, 1, RTermSrcId()); }},
        {"place holders off", [](RRazUvodaCache &c) { c.updateConfStatus(Zq::RRtcConfStatus()); }},
        {"a rectangle moved",
         [](RRazUvodaCache &c) {
             RRazUvodaModeBean bean;
             std::map<int, RRenderRect> rects;
             for (int id = 0; id < 4; ++id)
                 rects[id] = RRenderRect(id, {0.2 * id, 0, 0.2, 1}, {384 * id, 0, 384, 1080}, 0, 3);
             bean.setRects(rects);
             bean.setGeometry({0, 0, 1920, 1080}, 0);
             c.updateVideoModeBean(kMode, bean);
         }},
        {"a terminal leaves and another comes with its terminal id",
         [&](RRazUvodaCache &c) {
             // The newcomer has terminal id 6 again but a new item id, and the bindings to
             // terminal 6 are not written. A kept rectangle that is checked by terminal id alone
             // would go on showing the name of the one who left.
             c.removeItem(s.items[6]);
             s.items[6] = RRazUvodaCache::getNewItemId();
             c.addItem(s.items[6], term(6, "newcomer"));
         }},
        {"the terminals cleared at a rejoin", [](RRazUvodaCache &c) { c.clearItems(); }},
        {"and back",
         [&](RRazUvodaCache &c) {
             for (uint32_t t = 1; t <= 9; ++t) {
                 // All nine come back with new item ids, among them terminal 7, which an earlier
                 // step removed. The second round relies on this: its own removal of terminal 7
                 // needs an item that is there.
                 s.items[t] = RRazUvodaCache::getNewItemId();
                 c.addItem(s.items[t], term(t, "back " + std::to_string(t)));
             }
         }},
        {"nothing changed at last", [](RRazUvodaCache &) {}},
    };
    // The cache is not laid out anew for the second round; it starts from what the first left,
    // with its moved rectangles, bindings and roles. Only the reads and the lists are new, so the
    // first build of each round has nothing kept to start from.
    for (const bool v2 : {false, true}) {
        RLayoutReads reads;
        readsNow = &reads;
        slothjson::LurmontOptionsList_t list;
        slothjson::LurmontOptionsList_t before;
        for (const Step &step : steps) {
            SCOPED_TRACE(std::string(step.name) + (v2 ? " (V2)" : ""));
            step.change(s.cache);
            if (v2)
                s.cache.selectAllLayoutList_V2(0, list, reads);
            else
                s.cache.selectAllLayoutList(0, list, reads);
            std::string kept;
            std::string fresh;
            ASSERT_TRUE(slothjson::dump_to_string(list, kept));
            ASSERT_TRUE(slothjson::dump_to_string(
                v2 ? s.cache.selectAllLayoutList_V2(0) : s.cache.selectAllLayoutList(0), fresh));
            EXPECT_EQ(kept, fresh);
            // Describes the last list built with these reads, one entry per layout in the same
            // order. The fresh list above is built without them and so does not disturb it.
            const auto &changes = reads.lastListChanges();
            ASSERT_EQ(changes.size(), list.layouts.size());
            for (std::size_t i = 0; i < changes.size(); ++i) {
                // A screen that is not kept promises nothing about the build before, and its
                // rectangles are covered by the text comparison alone.
                if (!changes[i].kept)
                    continue;
                // A kept screen must have stood at the same index in the list before, with as many
                // rectangles. A caller may rely on this to update its own copy in place.
                ASSERT_LT(i, before.layouts.size());
                const auto &now = list.layouts[i].rects;
                const auto &was = before.layouts[i].rects;
                ASSERT_EQ(now.size(), was.size()) << "screen " << i;
                for (std::size_t j = 0; j < now.size(); ++j) {
                    const auto &rewritten = changes[i].rewritten;
                    // The entries are positions in the layout's rectangles, not rectangle ids. The
                    // check goes one way only: a rectangle left out must be unchanged, while one
                    // that is listed may still hold the same values.
                    if (std::find(rewritten.begin(), rewritten.end(), j) == rewritten.end()) {
                        EXPECT_EQ(now[j], was[j]) << "screen " << i << ", rectangle " << j;
                    }
                }
            }
            // Copied only after the checks, since the next build writes over the list and this
            // copy is then the only trace of the earlier state.
            before = list;
        }
    }
}
