// What a terminal joining, leaving or changing its video does to the screens
// of the version-3 mode manager: the gallery counts again, a fixed layout
// keeps its rectangles (the chair's layout is offered to the engine again, a
// leaver's place released), kept places are filled again by a whole pass.

#include "ModeManagerRig.h"

#include "messages/OnRspConfStatus_t.h"
#include "messages/RRtcLayoutInfos_t.h"

using namespace Zq::RRtc;
using modetest::fixedRect;

namespace {

const std::string kLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts";

class ModeManagerEventsTest : public modetest::ModeManagerRig
{
protected:
    std::size_t tiles() { return cache.selectVideoModeBean(10001).rects().size(); }
    // The current layouts last pushed, as the user interface reads them.
    slothjson::RRtcLayoutInfos_t lastCurrent()
    {
        slothjson::RRtcLayoutInfos_t out;
        const auto pushes = ui.pushesOf(kLayouts + ":id:current");
        if (!pushes.empty()) {
            EXPECT_TRUE(slothjson::load_from_string(pushes.back().data, out));
        }
        return out;
    }
    void placeHolders()
    {
        slothjson::OnRspConfStatus_t notice;
        notice.confstatus.placeholder = 1;
        cache.updateConfStatus(Zq::RRtcConfStatus(notice));
    }
};

} // namespace

TEST_F(ModeManagerEventsTest, TheGalleryCountsTheTerminalsAgain)
{
    show();
    manager->setLocalLayout(10001, 0, {}, false);
    EXPECT_EQ(tiles(), 4u);
    modetest::joinTerminal(cache, 5);
    manager->terminalJoin("5");
    EXPECT_EQ(tiles(), 5u);
    cache.removeItem(5);
    cache.removeItem(4);
    manager->terminalLeave(5);
    EXPECT_EQ(tiles(), 3u);

    // Under the no-video filter the tiles follow the open videos; without
    // any the own terminal keeps one.
    slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
    options.isfilterNoVideo = true;
    cache.setSelectVideoOptions(options);
    manager->terminalVideoStateChanged(2);
    EXPECT_EQ(tiles(), 1u);
}

// Under the no-video filter on several screens the speaker and this
// terminal keep a place without an open video, as far as the sharer and
// the locked terminal leave them one.
TEST_F(ModeManagerEventsTest, IdleSpeakerAndOwnTerminalKeepPlacesOnSeveralScreens)
{
    struct Case
    {
        const char *what;
        int screens;
        uint32_t speaker;
        uint32_t sharer;
        int locked;
        int expected;
    };
    // Terminals 3 and 4 show video; 1 (this one) and 2 do not. The gallery
    // counts the open videos (a locked terminal among them once), the
    // share, and the idle places, less the further screens.
    const Case cases[] = {
        {"two screens: the speaker", 2, 2, 0, 0, 2},
        {"three screens: the speaker and this terminal", 3, 2, 0, 0, 2},
        {"three screens, a sharer: the share and the speaker", 3, 2, 4, 0, 2},
        {"two screens, a sharer: the share alone", 2, 2, 4, 0, 2},
        {"one screen: neither", 1, 2, 0, 0, 2},
        {"two screens, terminal 3 locked: neither", 2, 2, 0, 3, 1},
        {"three screens, terminal 3 locked: the speaker", 3, 2, 0, 3, 1},
        {"three screens, terminal 3 locked, no speaker: this terminal", 3, 0, 0, 3, 1},
        {"two screens, no speaker: this terminal", 2, 0, 0, 0, 2},
    };
    for (uint32_t id : {3u, 4u}) {
        Zq::RRazUvodaItemState open = cache.termState(id);
        open.setVideoState(Zq::Open);
        cache.updateItemAutoCreate(id, open);
    }
    slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
    options.isfilterNoVideo = true;
    cache.setSelectVideoOptions(options);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, k.speaker);
        cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, k.sharer);
        slothjson::RLockVideoOptions_t lock;
        lock.termid = k.locked;
        cache.updateLockVideo(lock);
        show(k.screens);
        manager->setLocalLayout(10001, 0, {}, false);
        ASSERT_EQ(manager->getScreenCount(), k.screens);
        EXPECT_EQ(manager->itemCount(10001), k.expected);
    }
}

TEST_F(ModeManagerEventsTest, AFixedLayoutReleasesALeaversPlaceAndAnnouncesIt)
{
    show();
    manager->setLocalLayout(10001, 4, {fixedRect(0, 3), fixedRect(1, 2)}, false);
    ASSERT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 3u);
    const auto shown = [&](int termId) {
        const auto infos = lastCurrent();
        if (infos.layoutInfos.empty())
            return false;
        const auto &rects = infos.layoutInfos.front().rectList;
        return std::any_of(rects.begin(), rects.end(),
                           [&](const auto &r) { return r.termid == termId; });
    };
    EXPECT_TRUE(shown(3));
    const std::size_t tilesBefore = tiles();

    cache.removeItem(3);
    manager->terminalLeave(3);
    const RRtcRectSelectBean freed = cache.findRectSelectByRectId(10001, 0);
    EXPECT_EQ(freed.mode(), 5);
    EXPECT_EQ(freed.termId().terId(), 0u);
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 1).termId().terId(), 2u);
    EXPECT_FALSE(shown(3));
    EXPECT_EQ(tiles(), tilesBefore);
    // The stored layout lost it too: a later pass does not bind it again.
    modetest::joinTerminal(cache, 3);
    manager->terminalListChanged();
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 0u);

    // A leaver shown nowhere fixed changes nothing.
    const std::size_t pushes = ui.pushesOf(kLayouts + ":id:current").size();
    cache.removeItem(4);
    manager->terminalLeave(4);
    EXPECT_EQ(ui.pushesOf(kLayouts + ":id:current").size(), pushes);
}

TEST_F(ModeManagerEventsTest, AKeptPlaceIsFilledAgainWhenItsUserIsBack)
{
    placeHolders();
    show();
    slothjson::RRtcLayoutInfoRect_t fixed = fixedRect(0, 3);
    fixed.tersuid = 103;
    manager->setLocalLayout(10001, 4, {fixed}, false);
    cache.removeItem(3);
    manager->terminalLeave(3);
    RRtcRectSelectBean kept = cache.findRectSelectByRectId(10001, 0);
    EXPECT_EQ(kept.mode(), 4);
    EXPECT_EQ(kept.termId().terId(), 0u);
    EXPECT_EQ(kept.termId().suid(), 103);
    EXPECT_EQ(kept.termId().srcId(), -1);

    modetest::joinTerminal(cache, 3);
    manager->terminalJoin("3");
    kept = cache.findRectSelectByRectId(10001, 0);
    EXPECT_EQ(kept.mode(), 4);
    EXPECT_EQ(kept.termId().terId(), 3u);
}

TEST_F(ModeManagerEventsTest, TheFocusedTerminalLeavingEndsTheFocusAndFreesItsPlace)
{
    show();
    cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 3);
    manager->setLocalFocus(10001, 104, {fixedRect(0, 3)}, 3);
    ASSERT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 3u);
    const std::size_t notices = ui.pushesOf(kLayouts + ":id:selectterminal").size();

    cache.removeItem(3);
    manager->terminalLeave(3);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
    EXPECT_EQ(ui.pushesOf(kLayouts + ":id:selectterminal").size(), notices + 1);
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 0u);
}

TEST_F(ModeManagerEventsTest, TheChairsFixedLayoutReachesTheEngineWithTheJoiner)
{
    chairMode();
    cache.removeItem(4);
    show();
    // Terminal 2 fixed, three automatic places: the first skips the own
    // terminal and stays empty, the second shows terminal 3, the third none.
    auto automatic = [](int rectId) {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = rectId;
        rect.recttype = 3;
        return rect;
    };
    manager->setMasterLayout(10001, 4, {fixedRect(0, 2), automatic(1), automatic(2), automatic(3)},
                             true, true, false);
    ASSERT_FALSE(engine.layouts.empty());
    const std::size_t offered = engine.layouts.size();
    const std::size_t tilesBefore = tiles();

    const auto shows = [&](int termId) {
        const auto &panes = engine.panes.back();
        return std::any_of(panes.begin(), panes.end(),
                           [&](const auto &p) { return p.terid == termId; });
    };
    EXPECT_TRUE(shows(3));
    EXPECT_FALSE(shows(5));

    // Terminal 5 joins and takes the free automatic place of the engine's
    // layout; the screen keeps its rectangles.
    modetest::joinTerminal(cache, 5);
    manager->terminalJoin("5");
    ASSERT_EQ(engine.layouts.size(), offered + 1);
    EXPECT_TRUE(shows(5));
    EXPECT_EQ(tiles(), tilesBefore);

    // A video state moves nothing: the unchanged layout is not offered again.
    manager->terminalVideoStateChanged(5);
    EXPECT_EQ(engine.layouts.size(), offered + 1);
}

// The thumbnail swaps the main mode's style until a conference layout of
// another style arrives; a state set without laying out is announced with
// the main mode's rectangles.
TEST_F(ModeManagerEventsTest, AConferenceLayoutOfAnotherStyleEndsTheThumbnail)
{
    chairMode();
    show();
    manager->setMasterLayout(10001, 104, {}, true, true, false);
    EXPECT_TRUE(manager->setLayoutThumbnail(2, true));
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 1);
    // The same style again keeps the swap.
    manager->setMasterLayout(10001, 104, {}, true, true, false);
    EXPECT_EQ(manager->getLayoutThumbnail(), 2);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 1);
    // Another style ends it; the lecture shows as itself after it.
    const std::size_t rects = ui.pushesOf(kLayouts + ":id:rects").size();
    manager->setMasterLayout(10001, 4, {}, true, true, false);
    EXPECT_EQ(manager->getLayoutThumbnail(), 0);
    // Announced by the thumbnail's reset and again by the pass that lays
    // the new style out.
    EXPECT_EQ(ui.pushesOf(kLayouts + ":id:rects").size(), rects + 2);
    manager->setMasterLayout(10001, 104, {}, true, true, false);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
    // Told not to reset, it stays.
    EXPECT_TRUE(manager->setLayoutThumbnail(2, true));
    manager->setMasterLayout(10001, 4, {}, true, false, false);
    EXPECT_EQ(manager->getLayoutThumbnail(), 2);
    EXPECT_FALSE(manager->setLayoutThumbnail(7, true));
    EXPECT_EQ(manager->getLayoutThumbnail(), 2);
}

// A chair that hands the chair on keeps showing its conference layout, now
// as its own; a change between others leaves the layouts alone.
TEST_F(ModeManagerEventsTest, AFormerChairKeepsItsConferenceLayoutAsItsOwn)
{
    chairMode();
    show();
    manager->setMasterLayout(10001, 4, {fixedRect(0, 3)}, true, true, false);
    ASSERT_FALSE(cache.isShowLocalLayout());
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 2);
    manager->updateMaster(2, 3);
    EXPECT_FALSE(cache.isShowLocalLayout());

    manager->updateMaster(1, 2);
    EXPECT_TRUE(cache.isShowLocalLayout());
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 4);
    const RRtcRectSelectBean fixed = cache.findRectSelectByRectId(10001, 0);
    EXPECT_EQ(fixed.mode(), 4);
    EXPECT_EQ(fixed.termId().terId(), 3u);
}

// Two screens, the leaver fixed on the first only: its place is released
// and announced, whatever the second screen holds.
TEST_F(ModeManagerEventsTest, ALeaverFixedOnOneOfTwoScreensIsAnnounced)
{
    show(2);
    manager->setLocalLayout(10001, 4, {fixedRect(0, 3)}, false);
    ASSERT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 3u);
    ASSERT_EQ(cache.selectModeLayoutStyle(10002), 1);
    const std::size_t pushes = ui.pushesOf(kLayouts + ":id:current").size();
    cache.removeItem(3);
    manager->terminalLeave(3);
    EXPECT_EQ(cache.findRectSelectByRectId(10001, 0).termId().terId(), 0u);
    EXPECT_EQ(ui.pushesOf(kLayouts + ":id:current").size(), pushes + 1);
}

// The layout the chair takes into a chair-mode conference: the one chosen
// for the display shown, or the one shown when none was chosen.
TEST_F(ModeManagerEventsTest, TheCurrentDisplaysLayoutIsTheOneChosenForIt)
{
    show();
    slothjson::RRtcLayoutInfo_t shown = manager->getCurrentDisplaylayouts();
    EXPECT_EQ(shown.toSet, "1");
    EXPECT_TRUE(shown.isCurrentDisplay);
    EXPECT_EQ(shown.layouttype, 100);
    EXPECT_EQ(shown.rectList.size(), 5u);

    manager->setLocalLayout(10001, 4, {fixedRect(0, 3)}, false);
    shown = manager->getCurrentDisplaylayouts();
    EXPECT_EQ(shown.layouttype, 4);
    ASSERT_EQ(shown.rectList.size(), 1u);
    EXPECT_EQ(shown.rectList[0].termid, 3);

    chairMode();
    manager->setMasterLayout(10001, 106, {}, true, true, false);
    shown = manager->getCurrentDisplaylayouts();
    EXPECT_EQ(shown.toSet, "2");
    EXPECT_EQ(shown.layouttype, 100);
    // Nothing asked for its places: the places the main screen shows.
    EXPECT_EQ(shown.rectList.size(), cache.selectRect(10001).size());
    EXPECT_FALSE(shown.rectList.empty());

    manager->setLocalLayout(10001, 0, {}, false);
    shown = manager->getCurrentDisplaylayouts();
    EXPECT_EQ(shown.toSet, "1");
    EXPECT_EQ(shown.layouttype, 0);
    EXPECT_TRUE(shown.rectList.empty());
}

// The current layouts go out once per change: a pass that changes nothing
// sends nothing, a joining terminal's new tile is sent once, in the layouts
// the pass made.
TEST_F(ModeManagerEventsTest, TheCurrentLayoutsGoOutOncePerChange)
{
    show();
    const auto sent = [&] { return ui.pushesOf(kLayouts + ":id:current").size(); };
    const auto rects = [&] {
        std::size_t n = 0;
        for (const auto &info : lastCurrent().layoutInfos)
            n = std::max(n, info.rectList.size());
        return n;
    };
    manager->setLocalLayout(10001, 0, {}, false);
    const std::size_t first = sent();
    ASSERT_GE(first, 1u);
    const std::size_t before = rects();
    manager->modeLayoutProcess();
    EXPECT_EQ(sent(), first);
    modetest::joinTerminal(cache, 5);
    manager->terminalJoin("5");
    EXPECT_EQ(sent(), first + 1);
    EXPECT_EQ(rects(), before + 1);
    manager->modeLayoutProcess();
    EXPECT_EQ(sent(), first + 1);
}

// A mode no longer shown loses what a pass gave it: its mode record and
// rectangle selections in the cache (and its layout object); the shown modes
// keep theirs. One asked to go directly goes the same way.
TEST_F(ModeManagerEventsTest, ModesNoLongerShownLoseTheirLayoutAndSelections)
{
    show(2);
    ASSERT_FALSE(cache.selectRect(10001).empty());
    ASSERT_FALSE(cache.selectRect(10002).empty());
    ASSERT_EQ(cache.selectVideoModeBean(10002).mode(), 10002);
    manager->removeAllHiddenMode({10001});
    EXPECT_FALSE(cache.selectRect(10001).empty());
    EXPECT_TRUE(cache.selectRect(10002).empty());
    EXPECT_NE(cache.selectVideoModeBean(10002).mode(), 10002);
    // A pass lays the second screen out afresh.
    manager->modeLayoutProcess();
    EXPECT_FALSE(cache.selectRect(10002).empty());
    manager->removeHiddenMode(10001);
    EXPECT_TRUE(cache.selectRect(10001).empty());
    manager->modeLayoutProcess();
    EXPECT_FALSE(cache.selectRect(10001).empty());
}

// This terminal sharing on several screens: two screens lay out the main one
// only, three the first two; the screens left out lose their layouts, and
// the share's end lays them out again.
TEST_F(ModeManagerEventsTest, SharingOnSeveralScreensLeavesTheFurtherScreensOut)
{
    struct Case
    {
        int screens;
        std::list<Zq::eRtcMode> sharing;
    };
    const std::vector<Case> cases = {{1, {10001}}, {2, {10001}}, {3, {10001, 10002}}};
    for (const Case &k : cases) {
        SCOPED_TRACE("screens " + std::to_string(k.screens));
        share(0);
        show(k.screens);
        std::list<Zq::eRtcMode> all;
        for (int pri = 0; pri < k.screens; ++pri)
            all.push_back(10001 + pri);
        ASSERT_EQ(cache.selectShowMode(), all);
        for (Zq::eRtcMode mode : all)
            ASSERT_FALSE(cache.selectRect(mode).empty()) << mode;

        // The own terminal (1) shares.
        share(1);
        ASSERT_TRUE(cache.isProjector());
        EXPECT_EQ(cache.selectShowMode(), k.sharing);
        for (Zq::eRtcMode mode : all) {
            const bool kept =
                std::find(k.sharing.begin(), k.sharing.end(), mode) != k.sharing.end();
            EXPECT_EQ(manager->selectLayoutStyle(mode) != -1, kept) << mode;
            EXPECT_EQ(cache.selectRect(mode).empty(), !kept) << mode;
        }

        // Another terminal's share shows on every screen.
        share(2);
        EXPECT_EQ(cache.selectShowMode(), all);
        share(0);
        EXPECT_EQ(cache.selectShowMode(), all);
        for (Zq::eRtcMode mode : all) {
            EXPECT_NE(manager->selectLayoutStyle(mode), -1) << mode;
            EXPECT_FALSE(cache.selectRect(mode).empty()) << mode;
        }
    }
}
