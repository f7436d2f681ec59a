// The older mode manager's named layout steps, each called as its older
// callers call it, against what the cache and the manager hold after.

#include "ModeVariantRig.h"

#include "messages/RScreens_t.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <list>
#include <string>

using namespace Zq::RRtc;
using namespace modetest;

namespace {

// The cast is unchecked, so it holds only for a rig built with true, as the test body below builds
// it.
RModeMgrBusiness &older(Rig &r)
{
    return *static_cast<RModeMgrBusiness *>(r.manager.get());
}

// The screen id follows from the mode: 10001 gives screen 0, 10003 gives screen 2.
slothjson::RScreen_t screenOf(int mode, bool hidden)
{
    slothjson::RScreen_t screen;
    screen.id = mode - 10001;
    screen.options.modeid = mode;
    screen.options.is_hidden = hidden;
    return screen;
}

// A rectangle of type 1 ties a place to a terminal. fixedRect(0, 2) puts terminal 2 in the first
// place, which is what the cases read back from the front of the list.
slothjson::RRtcLayoutInfoRect_t fixedRect(int rectId, int terminal)
{
    slothjson::RRtcLayoutInfoRect_t rect;
    rect.rectid = rectId;
    rect.recttype = 1;
    rect.termid = terminal;
    rect.videoid = -1;
    return rect;
}

struct StepCase
{
    // Serves both as the description of the case and as the source of its test name, so it needs
    // letters or digits that tell it apart.
    const char *name;
    // Runs the step on a manager showing the main screen; the failures it
    // reports.
    std::function<void(Rig &)> run;
};

const StepCase kCases[] = {
    {"initModeMgr drops the chosen layouts and keeps the layout objects",
     [](Rig &r) {
         r.manager->setLocalLayout(10001, 4, {fixedRect(0, 2)}, false);
         // Set away from 0 first, so that the 0 read after initModeMgr shows a reset.
         r.manager->setLayoutThumbnail(2, false);
         int style = 0;
         std::list<RRtcRectSelectBean> selects;
         // Proves that the chosen layout arrived before it is dropped; without this the empty list
         // at the end would show nothing.
         ASSERT_TRUE(older(r).getLayoutStyle2RectSelects_inShowModeV2(10001, style, selects));
         ASSERT_FALSE(selects.empty());
         older(r).initModeMgr();
         EXPECT_EQ(r.manager->getScreenCount(), 1);
         EXPECT_EQ(r.manager->getLayoutThumbnail(), 0);
         // The layout object outlives the reset: it still answers style 4 although the choice
         // behind it is gone.
         EXPECT_EQ(r.manager->selectLayoutStyle(10001), 4);
         // The screens set up again ask the main mode's own style, with no
         // terminal chosen for it.
         ASSERT_TRUE(older(r).getLayoutStyle2RectSelects_inShowModeV2(10001, style, selects));
         EXPECT_EQ(style, r.cache.selectModeByModeId(10001).options.style);
         // The same list still holds the terminal from the first call, so it is empty only if the
         // second call clears it.
         EXPECT_TRUE(selects.empty());
     }},
    {"releaseCurrentLayout drops every layout object",
     [](Rig &r) {
         // A mode without a layout object answers -1. Ruling that out first ties the later -1 to
         // the release.
         ASSERT_NE(r.manager->selectLayoutStyle(10001), -1);
         r.manager->releaseCurrentLayout();
         EXPECT_EQ(r.manager->selectLayoutStyle(10001), -1);
         // The next pass makes the main mode's object again.
         r.manager->modeLayoutProcess();
         EXPECT_NE(r.manager->selectLayoutStyle(10001), -1);
     }},
    {"createModeV2 makes an object of the style",
     [](Rig &r) {
         const std::unique_ptr<RAbstractLayoutMode> object = older(r).createModeV2(10001, 4);
         ASSERT_NE(object, nullptr);
         EXPECT_EQ(object->layoutStyle(), 4);
         EXPECT_GE(object->layoutSize(), 1);
     }},
    {"createModeV2 makes nothing of a style without a layout",
     [](Rig &r) { EXPECT_EQ(older(r).createModeV2(10001, 12), nullptr); }},
    {"updateModeV2 replaces the object only for a new style",
     [](Rig &r) {
         // Mode 10002 is not shown and has no object yet, so the first call makes one and answers
         // true. Style 4 again answers false, and 9 replaces the object.
         EXPECT_TRUE(older(r).updateModeV2(10002, 4));
         EXPECT_EQ(r.manager->selectLayoutStyle(10002), 4);
         EXPECT_FALSE(older(r).updateModeV2(10002, 4));
         EXPECT_TRUE(older(r).updateModeV2(10002, 9));
         EXPECT_EQ(r.manager->selectLayoutStyle(10002), 9);
     }},
    {"updateLayoutCalculate refuses no object",
     [](Rig &r) { EXPECT_FALSE(older(r).updateLayoutCalculate(10001, 3, nullptr)); }},
    {"updateLayoutCalculate lays a gallery out for the count given",
     [](Rig &r) {
         // This gallery object (style 0) belongs to the test and not to the manager, which only
         // gets a raw pointer to it.
         std::unique_ptr<RAbstractLayoutMode> object = createLayoutMode(&r.cache, 0);
         ASSERT_NE(object, nullptr);
         // The count passed in decides the layout, not the terminals present: five places come out
         // with three terminals in the rig.
         EXPECT_TRUE(older(r).updateLayoutCalculate(10001, 5, object.get()));
         EXPECT_EQ(object->renderRectCount(), 5);
         // The same count again changes nothing; another one does.
         EXPECT_FALSE(older(r).updateLayoutCalculate(10001, 5, object.get()));
         EXPECT_TRUE(older(r).updateLayoutCalculate(10001, 2, object.get()));
         EXPECT_EQ(object->renderRectCount(), 2);
     }},
    {"getLayoutStyle2RectSelects_inShowModeV2 answers the local layout of a shown mode",
     [](Rig &r) {
         r.manager->setLocalLayout(10001, 4, {fixedRect(0, 2)}, false);
         int style = 0;
         std::list<RRtcRectSelectBean> selects;
         ASSERT_TRUE(older(r).getLayoutStyle2RectSelects_inShowModeV2(10001, style, selects));
         EXPECT_EQ(style, 4);
         // Must stop the case when it fails, since front() on an empty list is undefined.
         ASSERT_FALSE(selects.empty());
         EXPECT_EQ(selects.front().termId().terId(), 2u);
     }},
    {"getLayoutStyle2RectSelects_inShowModeV2 knows no mode not shown",
     [](Rig &r) {
         int style = 0;
         std::list<RRtcRectSelectBean> selects;
         EXPECT_FALSE(older(r).getLayoutStyle2RectSelects_inShowModeV2(10002, style, selects));
     }},
    {"getLayoutStyle2RectSelects_inShowModeV2 turns a layout into the share lecture",
     [](Rig &r) {
         // This terminal is 1, so terminal 2 sharing means that another one shares. The requested
         // style 4 then comes back as 104.
         r.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
         // A focus keeps the share lecture on.
         r.manager->setLocalLayout(10001, 4, {}, true);
         int style = 0;
         std::list<RRtcRectSelectBean> selects;
         ASSERT_TRUE(older(r).getLayoutStyle2RectSelects_inShowModeV2(10001, style, selects));
         EXPECT_EQ(style, 104);
     }},
    {"updateVideoModeBeanV2 leaves the mode's rectangles alone",
     [](Rig &r) {
         const std::string before = r.manager->getmodeDataByMode(10001);
         // The 10 by 10 area is far from the 1920 wide one of the main mode, so rectangles laid
         // out again would change the encoded text.
         older(r).updateVideoModeBeanV2(10001, RRect{0, 0, 10, 10});
         EXPECT_EQ(r.manager->getmodeDataByMode(10001), before);
     }},
    {"removeAllHiddenModeV3 takes the hidden screens out with their modes",
     [](Rig &r) {
         // Gives the hidden mode an object to lose; otherwise the -1 below would hold from the
         // start.
         ASSERT_TRUE(older(r).updateModeV2(10002, 1));
         slothjson::RScreens_t screens;
         screens.screens.push_back(screenOf(10001, false));
         screens.screens.push_back(screenOf(10002, true));
         // The list is edited in place: of its two screens only the one for 10001 is left.
         older(r).removeAllHiddenModeV3(screens);
         ASSERT_EQ(screens.screens.size(), 1u);
         EXPECT_EQ(screens.screens.front().options.modeid, 10001);
         EXPECT_EQ(r.manager->selectLayoutStyle(10002), -1);
         EXPECT_NE(r.manager->selectLayoutStyle(10001), -1);
     }},
    {"removeHiddenModeV2 drops the mode's object and rectangles",
     [](Rig &r) {
         // The rectangles must be there beforehand for their absence afterwards to mean anything.
         ASSERT_FALSE(r.cache.selectRect(10001).empty());
         older(r).removeHiddenModeV2(10001);
         EXPECT_EQ(r.manager->selectLayoutStyle(10001), -1);
         EXPECT_TRUE(r.cache.selectRect(10001).empty());
     }},
    {"updateShowModeV3 stores the shown screens' modes in order",
     [](Rig &r) {
         slothjson::RScreens_t screens;
         screens.screens.push_back(screenOf(10003, false));
         screens.screens.push_back(screenOf(10002, true));
         screens.screens.push_back(screenOf(10001, false));
         older(r).updateShowModeV3(screens);
         // The hidden 10002 is skipped, and the rest come out ascending although 10003 was handed
         // in first.
         EXPECT_EQ(r.cache.layoutTable()->selectShowMode(), (std::list<int>{10001, 10003}));
     }},
};

class OlderModeManagerSteps : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(OlderModeManagerSteps, DoesWhatItsNameSays)
{
    Rig r(true);
    // The cases count on the main mode 10001 having its object and rectangles already, so the rig
    // is shown before the step runs.
    r.show();
    GetParam().run(r);
}

INSTANTIATE_TEST_SUITE_P(Steps, OlderModeManagerSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepCase> &info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name, so spaces and punctuation are dropped from the
                             // description.
                             std::string name;
                             for (const char *p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             // The index keeps names unique even if two descriptions shrink to the
                             // same letters. The third row becomes
                             // createModeV2makesanobjectofthestyle2, and a row inserted earlier
                             // renumbers those after it.
                             return name + std::to_string(info.index);
                         });

} // namespace
