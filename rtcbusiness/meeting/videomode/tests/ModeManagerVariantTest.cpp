// The older mode manager beside the version-3 one: the same code, and the
// differences between the two as one table, each row run on both over a
// cache and master control of its own; then the older manager's own rules
// (its events, share lecture and hand-over of the chair's layout) case by
// case.

#include "ModeVariantRig.h"

#include "messages/LurmontSize_t.h"
#include "messages/Lurmont_t.h"
#include "messages/OnRspConfStatus_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RScreens_t.h"
#include "messages/RTermMenuOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/meeting/videomode/RModeStepLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"
#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Zq::RRtc;
using namespace modetest;

namespace {

// The second terminal fixed in the first rectangle of the main screen by a
// local layout that gives its terminal id alone: the source the cache then
// holds there.
RTermSrcId fixedByLocalLayout(Rig &r)
{
    r.show();
    slothjson::RRtcLayoutInfoRect_t rect;
    rect.rectid = 0;
    rect.recttype = 1;
    rect.termid = 2;
    rect.videoid = -1;
    r.manager->setLocalLayout(10001, 104, {rect}, false);
    const RRtcRectSelectBean fixed = r.cache.findRectSelectByRectId(10001, 0);
    EXPECT_EQ(fixed.mode(), 4);
    EXPECT_EQ(fixed.termId().terId(), 2u);
    return fixed.termId();
}

// The shared content of the second terminal in the gateway's layout, as the
// current layouts report it.
slothjson::RRtcLayoutInfoRect_t gatewayContentRect(Rig &r)
{
    r.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    slothjson::RRtcSDKZQPaneInfo_t content;
    content.contenttype = 3;
    slothjson::RRtcSDKZQLayoutInfo_t gateway;
    gateway.layoutmode = 1;
    gateway.panes.push_back(content);
    r.cache.updateGatewayLayout(gateway);
    slothjson::RRtcLayoutInfos_t infos;
    r.manager->getCurrentlayouts({"3"}, infos);
    EXPECT_EQ(infos.layoutInfos.size(), 2u);
    if (infos.layoutInfos.empty() || infos.layoutInfos[0].rectList.empty())
        return slothjson::RRtcLayoutInfoRect_t();
    const slothjson::RRtcLayoutInfoRect_t rect = infos.layoutInfos[0].rectList[0];
    EXPECT_EQ(rect.nickname, "t2");
    return rect;
}

class ModeManagerVariantTest : public TempAppDirSuite
{
};

// The selection thread's step log, as a mode manager sees it.
class RecordingStepLog : public RModeStepLogSink
{
public:
    void writeStepLine(const std::string &line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(ModeManagerVariantTest, TheOlderManagerDiffersOnlyWhereItsOwnRulesDo)
{
    struct Row
    {
        const char *what;
        std::function<int(Rig &)> observe;
        int version3;
        int older;
    };
    // Rows whose two figures agree are rules the version-3 manager has come
    // to share; they stay to show the older manager keeps them too.
    const Row rows[] = {
        {"screens counted by a new manager", [](Rig &r) { return r.manager->getScreenCount(); }, 0,
         1},
        {"main style during a roll call on one screen with thumbnail 1",
         [](Rig &r) {
             r.show();
             slothjson::RRtcRollCallStateOption_t roll;
             roll.rollcalloption.isrollcall = true;
             r.cache.updateRollCallStatus(roll);
             r.manager->setLayoutThumbnail(1, true);
             return r.cache.selectModeLayoutStyle(10001);
         },
         104, 1},
        {"the thumbnail state asked for again",
         [](Rig &r) {
             r.show();
             r.manager->setLayoutThumbnail(2, false);
             return static_cast<int>(r.manager->setLayoutThumbnail(2, false));
         },
         0, 1},
        {"announcements of the main mode's rectangles when a local layout of the same "
         "style fixes another terminal",
         [](Rig &r) {
             r.show();
             slothjson::RRtcLayoutInfoRect_t rect;
             rect.rectid = 1;
             rect.recttype = 1;
             rect.termid = 2;
             rect.videoid = -1;
             r.manager->setLocalLayout(10001, 104, {rect}, false);
             const std::size_t before = r.ui.pushesOf(kLayouts + ":id:rects").size();
             const std::size_t layoutsBefore = r.ui.pushesOf(kLayouts + ":id:current").size();
             rect.termid = 3;
             r.manager->setLocalLayout(10001, 104, {rect}, false);
             EXPECT_EQ(r.cache.findRectSelectByRectId(10001, 1).termId().terId(), 3u);
             // Both tell the user interface the changed layouts.
             EXPECT_GT(r.ui.pushesOf(kLayouts + ":id:current").size(), layoutsBefore);
             return static_cast<int>(r.ui.pushesOf(kLayouts + ":id:rects").size() - before);
         },
         1, 0},
        {"pushes of the vertical count going from 5 to 6",
         [](Rig &r) {
             r.manager->sendVerticalLayoutCountChanged(5);
             const std::size_t before = r.countPushes();
             r.manager->sendVerticalLayoutCountChanged(6);
             r.manager->sendVerticalLayoutCountChanged(6);
             return static_cast<int>(r.countPushes() - before);
         },
         0, 1},
        {"main layout object after the conference's end",
         [](Rig &r) {
             r.show();
             EXPECT_EQ(r.manager->selectLayoutStyle(10001), 104);
             r.manager->reset();
             return r.manager->selectLayoutStyle(10001);
         },
         -1, 104},
        {"main rectangles in the cache after the conference's end",
         [](Rig &r) {
             r.show();
             r.manager->reset();
             return static_cast<int>(r.cache.selectRect(10001).size());
         },
         0, 5},
        {"running after the conference's end",
         [](Rig &r) {
             r.show();
             r.manager->reset();
             return static_cast<int>(r.manager->isRunning()) * 10 + r.manager->getScreenCount();
         },
         0, 0},
        {"the main screen's width in the cache's layout table",
         [](Rig &r) {
             r.show();
             return r.cache.selectGeometryByModel(10001, 0).size.w;
         },
         1920, 0},
        {"suid of a terminal fixed by a local layout that named none",
         [](Rig &r) { return fixedByLocalLayout(r).suid(); }, 0, 102},
        {"length of that terminal's name",
         [](Rig &r) { return static_cast<int>(fixedByLocalLayout(r).name().size()); }, 0, 2},
        {"the terminal of a local focus after a share change",
         [](Rig &r) {
             r.show();
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 2);
             const std::size_t before = r.ui.pushesOf(kLayouts + ":id:selectterminal").size();
             r.manager->updateShareState(std::string(), false);
             const std::size_t notices =
                 r.ui.pushesOf(kLayouts + ":id:selectterminal").size() - before;
             EXPECT_EQ(notices,
                       r.cache.selectConfTermIdByType(Zq::eTerminalType_Selected) == 0 ? 1u : 0u);
             return static_cast<int>(r.cache.selectConfTermIdByType(Zq::eTerminalType_Selected));
         },
         0, 0},
        {"the terminal of a local focus after a conference layout is set",
         [](Rig &r) {
             r.show();
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 2);
             r.manager->setMasterLayout(10001, 4, {}, true, false, false);
             return static_cast<int>(r.cache.selectConfTermIdByType(Zq::eTerminalType_Selected));
         },
         2, 0},
        {"terminal still bound in a fixed layout after it went and a video changed",
         [](Rig &r) {
             r.show();
             const int id = fixSecondTerminal(r, 4);
             r.cache.removeItem(2);
             r.manager->terminalVideoStateChanged(3);
             return static_cast<int>(r.cache.findRectSelectByRectId(10001, id).termId().terId());
         },
         2, 2},
        {"terminal of the shared content the engine gets for the chair's layout in a share",
         [](Rig &r) {
             modetest::RecordingEngine engine;
             r.ctrl.setVideoProcess(&engine);
             r.show();
             chairTheConference(r);
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
             std::vector<slothjson::RRtcLayoutInfoRect_t> rects(1);
             rects[0].rectid = 1;
             rects[0].recttype = 1;
             rects[0].contenttype = 3;
             r.manager->setMasterLayout(10001, 4, rects, true, false, true);
             r.ctrl.setVideoProcess(nullptr);
             EXPECT_FALSE(engine.panes.empty());
             if (engine.panes.empty())
                 return -1;
             for (const VimoroRtc::ZQPaneInfo &pane : engine.panes.back())
                 if (pane.contenttype == 3)
                     return pane.terid;
             return -1;
         },
         2, 2},
        {"the focus after the chair's layout is cancelled",
         [](Rig &r) {
             r.show();
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 2);
             r.manager->cancelMasterLayout(10001);
             return static_cast<int>(r.cache.selectConfTermIdByType(Zq::eTerminalType_Selected));
         },
         2, 0},
        {"no-video filter states sent on a cancel of the chair's layout",
         [](Rig &r) {
             r.show();
             const std::size_t before = r.ui.pushesOf("layouts:id:filter").size();
             r.manager->cancelMasterLayout(10001);
             return static_cast<int>(r.ui.pushesOf("layouts:id:filter").size() - before);
         },
         0, 1},
        {"the focus after the engine's layout for the master is shown",
         [](Rig &r) {
             r.show();
             chairTheConference(r);
             r.cache.updateIsShowLocalLayout(false);
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 2);
             slothjson::RRtcLayoutInfo_t info;
             info.layouttype = 4;
             r.manager->setSdkMasterLayout(info, false);
             EXPECT_EQ(r.cache.selectModeLayoutStyle(10001), 4);
             return static_cast<int>(r.cache.selectConfTermIdByType(Zq::eTerminalType_Selected));
         },
         2, 0},
        {"a repeated engine layout of the chosen conference layout's style answered as changed",
         [](Rig &r) {
             r.show();
             r.manager->setMasterLayout(10001, 4, {}, false, false, true);
             slothjson::RRtcSDKZQLayoutInfo_t data;
             data.layoutmode = 4;
             EXPECT_TRUE(r.manager->setSdkLayoutData(data));
             return static_cast<int>(r.manager->setSdkLayoutData(data));
         },
         1, 0},
        {"main style once a share begins over a chosen grid",
         [](Rig &r) {
             r.show();
             r.manager->setLocalLayout(10001, 4, {}, false);
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
             r.manager->updateShareState(std::string(), false);
             return r.cache.selectModeLayoutStyle(10001);
         },
         104, 104},
        {"terminal fixed in the lecture's first rectangle once a share begins",
         [](Rig &r) {
             r.show();
             slothjson::RRtcLayoutInfoRect_t rect;
             rect.rectid = 0;
             rect.recttype = 1;
             rect.termid = 2;
             rect.videoid = -1;
             r.manager->setLocalLayout(10001, 104, {rect}, false);
             EXPECT_EQ(r.cache.findRectSelectByRectId(10001, 0).termId().terId(), 2u);
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
             r.manager->updateShareState(std::string(), false);
             return static_cast<int>(r.cache.findRectSelectByRectId(10001, 0).termId().terId());
         },
         0, 0},
        {"terminal fixed in the main screen during a roll call on one screen",
         [](Rig &r) {
             r.show();
             const int id = fixSecondTerminal(r, 1);
             slothjson::RRtcRollCallStateOption_t roll;
             roll.rollcalloption.isrollcall = true;
             r.cache.updateRollCallStatus(roll);
             r.manager->modeLayoutProcess();
             return static_cast<int>(r.cache.findRectSelectByRectId(10001, id).termId().terId());
         },
         0, 0},
        {"rectangles of the automatic layout after a minimum size of nearly the screen",
         [](Rig &r) {
             r.show();
             slothjson::LurmontSize_t size;
             size.modeid = 10001;
             size.pri = 0;
             size.size.w = 1800;
             size.size.h = 1000;
             r.manager->updateRectMinSize(encoded(size));
             r.manager->setLocalLayout(10001, 0, {}, false);
             return static_cast<int>(r.cache.selectVideoModeBean(10001).rects().size());
         },
         1, 3},
        {"rectangles of the automatic layout with the extra speaker place requested",
         [](Rig &r) {
             r.show();
             slothjson::RRtcLayoutInfoRect_t extra;
             extra.rectid = 0;
             extra.recttype = 2;
             r.manager->setLocalLayout(10001, 0, {extra}, false);
             // The next pass counts what the first one stored.
             r.manager->modeLayoutProcess();
             return static_cast<int>(r.cache.selectVideoModeBean(10001).rects().size());
         },
         4, 3},
        {"rectangles of the automatic layout with the no-video filter and a terminal without "
         "video fixed",
         [](Rig &r) {
             r.show();
             Zq::RRazUvodaItemState open = r.cache.termState(2);
             open.setVideoState(Zq::Open);
             r.cache.updateItemAutoCreate(2, open);
             setNoVideoFilter(r, true);
             slothjson::RRtcLayoutInfoRect_t fixed;
             fixed.rectid = 0;
             fixed.recttype = 1;
             fixed.termid = 3;
             fixed.videoid = -1;
             r.manager->setLocalLayout(10001, 0, {fixed}, false);
             return static_cast<int>(r.cache.selectVideoModeBean(10001).rects().size());
         },
         1, 2},
        {"rectangles of the automatic layout with the no-video filter and a terminal whose "
         "camera is open fixed by its primary video",
         [](Rig &r) {
             r.show();
             Zq::RRazUvodaItemState open = r.cache.termState(2);
             slothjson::RDevice_t camera;
             camera.type = 1;
             camera.options.id = 0;
             camera.options.state = Zq::Open;
             open.setVideos({camera});
             r.cache.updateItemAutoCreate(2, open);
             setNoVideoFilter(r, true);
             slothjson::RRtcLayoutInfoRect_t fixed;
             fixed.rectid = 0;
             fixed.recttype = 1;
             fixed.termid = 2;
             fixed.videoid = -1;
             r.manager->setLocalLayout(10001, 0, {fixed}, false);
             return static_cast<int>(r.cache.selectVideoModeBean(10001).rects().size());
         },
         1, 1},
        {"the thumbnail after a conference layout of another style that resets it",
         [](Rig &r) {
             r.show();
             r.manager->setLayoutThumbnail(1, false);
             r.manager->setMasterLayout(10001, 4, {}, true, true, false);
             return r.manager->getLayoutThumbnail();
         },
         0, 0},
        // Alike: both compare a conference layout with the one kept, apply it
        // to a mode shown (one not shown yet takes it when it shows, and a
        // mode staying in style 0 keeps what it shows), and tell the
        // no-video filter.
        {"no-video filter states sent on a conference layout",
         [](Rig &r) {
             r.show();
             const std::size_t before = r.ui.pushesOf("layouts:id:filter").size();
             r.manager->setMasterLayout(10001, 4, {}, true, false, false);
             return static_cast<int>(r.ui.pushesOf("layouts:id:filter").size() - before);
         },
         1, 1},
        {"style of a second screen given a conference layout before it showed",
         [](Rig &r) {
             r.show();
             r.manager->setMasterLayout(10002, 4, {}, true, false, true);
             slothjson::RScreens_t screens;
             for (const int mode : {10001, 10002}) {
                 slothjson::RScreen_t screen;
                 screen.options.modeid = mode;
                 screen.options.is_hidden = false;
                 screens.screens.push_back(screen);
             }
             r.manager->screenCountChanged(encoded(screens));
             return r.manager->selectLayoutStyle(10002);
         },
         4, 4},
        {"terminal fixed by an automatic conference layout once it is asked again without it",
         [](Rig &r) {
             r.show();
             slothjson::RRtcLayoutInfoRect_t fixed;
             fixed.rectid = 0;
             fixed.recttype = 1;
             fixed.termid = 2;
             fixed.videoid = -1;
             r.manager->setMasterLayout(10001, 0, {fixed}, true, false, true);
             EXPECT_EQ(r.cache.findRectSelectByRectId(10001, 0).termId().terId(), 2u);
             r.manager->setMasterLayout(10001, 0, {}, true, false, true);
             return static_cast<int>(r.cache.findRectSelectByRectId(10001, 0).termId().terId());
         },
         2, 2},
        {"no-video filter states sent on a local layout",
         [](Rig &r) {
             r.show();
             const std::size_t before = r.ui.pushesOf("layouts:id:filter").size();
             r.manager->setLocalLayout(10001, 4, {}, false);
             return static_cast<int>(r.ui.pushesOf("layouts:id:filter").size() - before);
         },
         0, 1},
        {"an engine layout report repeated after a local layout answered as changed",
         [](Rig &r) {
             r.show();
             r.manager->setMasterStyle(4);
             slothjson::RRtcSDKZQLayoutInfo_t data;
             data.layoutmode = 4;
             r.manager->setSdkLayoutData(data);
             EXPECT_FALSE(r.manager->setSdkLayoutData(data));
             r.manager->setLocalLayout(10001, 4, {}, false);
             return static_cast<int>(r.manager->setSdkLayoutData(data));
         },
         0, 1},
        {"no-video filter states sent on a local focus",
         [](Rig &r) {
             r.show();
             const std::size_t before = r.ui.pushesOf("layouts:id:filter").size();
             r.manager->setLocalFocus(10001, 104, {}, 2);
             return static_cast<int>(r.ui.pushesOf("layouts:id:filter").size() - before);
         },
         0, 1},
        {"no-video filter states sent when a focus in the lecture is dropped",
         [](Rig &r) {
             r.show();
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 2);
             const std::size_t before = r.ui.pushesOf("layouts:id:filter").size();
             EXPECT_TRUE(r.manager->cancelLocalFouse(true, true));
             EXPECT_EQ(r.cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
             return static_cast<int>(r.ui.pushesOf("layouts:id:filter").size() - before);
         },
         0, 1},
        {"terminal id of the gateway's shared-content rectangle",
         [](Rig &r) { return gatewayContentRect(r).termid; }, 0, 2},
        {"suid of the gateway's shared-content rectangle",
         [](Rig &r) { return gatewayContentRect(r).tersuid; }, 0, 102},
        {"set master offered on a type-9 terminal's picture, this terminal the master",
         [](Rig &r) {
             r.show();
             r.cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
             Zq::RRazUvodaItemState target = r.cache.termState(2);
             target.setTermType(static_cast<Zq::eTermType>(9));
             r.cache.updateItemAutoCreate(2, target);
             RRtcModeRenderBean render(static_cast<Zq::eRtcMode>(10001));
             render.insert(4, RTermSrcId(2, 0, 102));
             r.cache.updateModeRenderBean(static_cast<Zq::eRtcMode>(10001), render);
             const RRect big = r.cache.selectVideoModeBean(10001).findRectF(4).rect();
             slothjson::RPriPoint_t p;
             p.point.x = big.x + big.width / 2;
             p.point.y = big.y + big.height / 2;
             slothjson::RTermMenuOptions_t menu;
             EXPECT_TRUE(slothjson::load_from_string(r.manager->getTermInfoByPoint(p), menu));
             EXPECT_TRUE(menu.isshowremove);
             EXPECT_TRUE(menu.isshowsetfocus);
             return static_cast<int>(menu.isshowsetmaster);
         },
         0, 1},
    };
    for (const Row &row : rows) {
        for (const bool older : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (older ? " (older)" : " (version 3)"));
            Rig rig(older);
            EXPECT_EQ(row.observe(rig), older ? row.older : row.version3);
        }
    }
}

// What the two share: the same rectangles for the same conference.
TEST_F(ModeManagerVariantTest, BothLayTheSameConferenceOutAlike)
{
    Rig v3(false);
    Rig older(true);
    v3.show();
    older.show();
    ASSERT_EQ(v3.cache.selectRect(10001).size(), 5u);
    EXPECT_EQ(older.cache.selectRect(10001), v3.cache.selectRect(10001));
    EXPECT_EQ(older.manager->getAllModeRects(), v3.manager->getAllModeRects());
}

// The older manager's poll step for the chair's layout, counted from the
// cache: one screen, this terminal 1.
TEST_F(ModeManagerVariantTest, TheOlderManagersPollStep)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    const auto rect = [](int type, int terminal, int video) {
        slothjson::RRtcLayoutInfoRect_t r;
        r.recttype = type;
        r.termid = terminal;
        r.videoid = video;
        return r;
    };
    // Five rectangles, two fixed on ordinary terminals: 3 real places, this
    // terminal's own one taken: 3 + 1 - 1 - 1.
    const std::vector<slothjson::RRtcLayoutInfoRect_t> five = {
        rect(3, 0, 0), rect(1, 2, 0), rect(4, 3, 0), rect(3, 0, 0), rect(3, 0, 0)};
    int step = 99;
    EXPECT_FALSE(older->getSyncLayoutStep_V2(0, five, step));
    EXPECT_EQ(step, 99);
    EXPECT_EQ(older->syncLayoutStep(), 1);
    ASSERT_TRUE(older->getSyncLayoutStep_V2(4, five, step));
    EXPECT_EQ(step, 2);
    EXPECT_EQ(older->syncLayoutStep(), 2);
    // The same again: no change.
    EXPECT_FALSE(older->getSyncLayoutStep_V2(4, five, step));
    EXPECT_EQ(step, 2);

    // A locked terminal without video devices takes a place and its fixed
    // rectangle counts: 5 + 1 - 1 - 2.
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    rig.cache.updateLockVideo(lock);
    const std::vector<slothjson::RRtcLayoutInfoRect_t> lockedSix = {
        rect(3, 0, 0), rect(1, 2, 0), rect(1, 3, -1), rect(3, 0, 0), rect(3, 0, 0), rect(3, 0, 0)};
    EXPECT_TRUE(older->getSyncLayoutStep_V2(4, lockedSix, step));
    EXPECT_EQ(step, 3);
    rig.cache.updateLockVideo(slothjson::RLockVideoOptions_t());

    // A sharer takes a place, except in the lecture (100) on the projector,
    // the sharer itself.
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    EXPECT_TRUE(older->getSyncLayoutStep_V2(100, five, step));
    EXPECT_EQ(step, 1);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
    EXPECT_TRUE(older->getSyncLayoutStep_V2(100, five, step));
    EXPECT_EQ(step, 2);
    // Fewer places than special terminals: at least 1.
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    EXPECT_TRUE(older->getSyncLayoutStep_V2(4, {rect(3, 0, 0)}, step));
    EXPECT_EQ(step, 1);
}

// With the no-video filter an idle own or speaking terminal gives its place
// back: on one screen with this terminal and a speaker, the own place first,
// the speaker's too when nobody shares and nothing is locked.
TEST_F(ModeManagerVariantTest, TheOlderManagersPollStepUnderTheNoVideoFilter)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    rig.cache.updateIsShowLocalLayout(true);
    slothjson::RSelectVideoOptions_t options = rig.cache.selectSelectVideoOptions();
    options.isfilterNoVideo = true;
    rig.cache.setSelectVideoOptions(options);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 3);
    const auto setVideo = [&](uint32_t id, Zq::eVideoState state) {
        Zq::RRazUvodaItemState s = rig.cache.termState(id);
        s.setVideoState(state);
        rig.cache.updateItemAutoCreate(id, s);
    };
    std::vector<slothjson::RRtcLayoutInfoRect_t> rects(5);
    rects[1].recttype = 1;
    rects[1].termid = 2;
    // Four real places (one fixed on an ordinary terminal); two special
    // terminals, each giving its place back when idle.
    struct Row
    {
        Zq::eVideoState own;
        Zq::eVideoState speaker;
        int step;
    };
    for (const Row row : {Row{Zq::Open, Zq::Open, 2}, Row{Zq::Closed, Zq::Open, 3},
                          Row{Zq::Closed, Zq::Closed, 4}, Row{Zq::Open, Zq::Closed, 3}}) {
        setVideo(1, row.own);
        setVideo(3, row.speaker);
        int step = 0;
        older->getSyncLayoutStep_V2(4, rects, step);
        EXPECT_EQ(step, row.step) << row.own << "," << row.speaker;
    }
}

// The older manager's hand-over of the chair's layout: only on the master of
// a chair-mode conference and for a style the engine knows; the sharer fills
// the shared content; a repeat with the same step, style and rectangles is
// not sent; a refusal keeps the last layout the engine took.
TEST_F(ModeManagerVariantTest, TheOlderManagerHandsTheChairsLayoutOver)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    modetest::RecordingEngine engine;
    rig.ctrl.setVideoProcess(&engine);
    RecordingStepLog log;
    older->setStepLog(&log);
    slothjson::RRtcLayoutInfo_t info;
    info.layouttype = 4;
    info.rectList.resize(4);
    info.rectList[0].contenttype = 3;
    info.rectList[1].recttype = 1;
    info.rectList[1].termid = 3;
    // Not the master yet.
    EXPECT_FALSE(older->setMasterSyncLayout(info));
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    Zq::RRtcConfStatus status = rig.cache.selectConfStatus();
    status.setConfMode(1);
    rig.cache.updateConfStatus(status);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    slothjson::RRtcLayoutInfo_t unknown = info;
    unknown.layouttype = -1;
    EXPECT_FALSE(older->setMasterSyncLayout(unknown));
    EXPECT_TRUE(engine.layouts.empty());

    ASSERT_TRUE(older->setMasterSyncLayout(info));
    ASSERT_EQ(engine.layouts.size(), 1u);
    // Four rectangles, one fixed on an ordinary terminal; this terminal and
    // the sharer: 3 + 1 - 1 - 2.
    EXPECT_EQ(engine.steps.back(), 1);
    ASSERT_EQ(engine.panes.back().size(), 4u);
    EXPECT_EQ(engine.panes.back().front().terid, 2);
    EXPECT_EQ(engine.panes.back().front().tersuid, 102u);
    EXPECT_EQ(older->getMasterStyle(), 4);
    EXPECT_EQ(older->masterSyncLayout().rectList[0].termid, 2);
    // Every layout handed to the engine is a line of the step log.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("layouteType:   4, step:   1, result:   0\t\n"), std::string::npos)
        << log.lines[0];
    // The same again: not sent, not written.
    EXPECT_FALSE(older->setMasterSyncLayout(info));
    EXPECT_EQ(engine.layouts.size(), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
    // Another rectangle bound: sent; refused, the last accepted stays.
    info.rectList[2].recttype = 1;
    info.rectList[2].termid = 1;
    engine.result = -1;
    EXPECT_FALSE(older->setMasterSyncLayout(info));
    EXPECT_EQ(engine.layouts.size(), 2u);
    EXPECT_EQ(older->masterSyncLayout().rectList[2].termid, 0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("result:  -1\t\n"), std::string::npos) << log.lines[1];
    engine.result = 0;
    EXPECT_TRUE(older->setMasterSyncLayout(info));
    EXPECT_EQ(older->masterSyncLayout().rectList[2].termid, 1);
    older->setStepLog(nullptr);
    rig.ctrl.setVideoProcess(nullptr);
}

// The older manager's share lecture: a share on one screen shows as the
// lecture until a layout is chosen during it; a share change outside chair
// mode forgets the choice, as does a conference's end.
TEST_F(ModeManagerVariantTest, TheOlderManagersShareLectureFollowsTheChoiceOfALayout)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    rig.show();
    EXPECT_EQ(older->getMode1Style(), 104);
    EXPECT_FALSE(older->getIsShowLecture_V2());
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    EXPECT_TRUE(older->getIsShowLecture_V2());
    EXPECT_TRUE(older->getIsShowLecture());
    // A focus is no choice of a layout; a chosen one is.
    older->setLocalLayout(10001, 104, {}, true);
    EXPECT_TRUE(older->getIsShowLecture_V2());
    older->setLocalLayout(10001, 4, {}, false);
    EXPECT_FALSE(older->getIsShowLecture_V2());
    // Where the conference allows no layout change in a share, the first
    // form still shows the lecture.
    rig.cache.updateIsAllowChangeLayoutInSharing(false);
    EXPECT_TRUE(older->getIsShowLecture());
    rig.cache.updateIsAllowChangeLayoutInSharing(true);
    EXPECT_FALSE(older->getIsShowLecture());
    older->updateShareState(std::string(), false);
    EXPECT_TRUE(older->getIsShowLecture_V2());
    // The sharer itself (the projector) gets no lecture in the first form.
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
    EXPECT_FALSE(older->getIsShowLecture());
    EXPECT_TRUE(older->getIsShowLecture_V2());
    older->setLocalLayout(10001, 4, {}, false);
    EXPECT_FALSE(older->getIsShowLecture_V2());
    older->reset();
    rig.show();
    EXPECT_TRUE(older->getIsShowLecture_V2());
    // The engine's template taken as the local layout is a chosen one.
    slothjson::RRtcSDKZQTemplateLayout_t grid;
    grid.layoutmode = 4;
    slothjson::RRtcSDKZQTemplateLayouts_t templates;
    templates.templatelayouts.push_back(grid);
    older->setSdkTemplateLayout(templates);
    older->useZQTemplateLayouts();
    EXPECT_EQ(rig.cache.selectModeLayoutStyle(10001), 4);
    EXPECT_FALSE(older->getIsShowLecture_V2());
}

// The older manager's events lay the screens out again only where their
// change can move a rectangle. The second terminal is fixed in the main
// screen and then goes from the cache without its leave: a layout pass
// releases its rectangle, so the rectangle tells whether the event ran one.
TEST_F(ModeManagerVariantTest, TheOlderManagersEventsRecomputeOnlyWhereTheChangeCanMoveARectangle)
{
    struct Row
    {
        const char *what;
        int style;
        bool filter;
        bool sharing;
        std::function<void(RModeMgrBusiness &)> event;
        bool pass;
    };
    const auto video = [](RModeMgrBusiness &m) { m.terminalVideoStateChanged(3); };
    const auto speaker = [](RModeMgrBusiness &m) { m.updateSpeakerStateChanged(std::string()); };
    const auto join = [](RModeMgrBusiness &m) { m.terminalJoin("3"); };
    const auto lock = [](RModeMgrBusiness &m) { m.updateLockVideoState(std::string()); };
    const Row rows[] = {
        {"a video change in a fixed layout", 4, false, false, video, false},
        {"a new speaker in a fixed layout", 4, false, false, speaker, false},
        {"a join in a fixed layout", 4, false, false, join, false},
        {"a video change in the lecture", 104, false, false, video, true},
        {"a join in the lecture", 104, false, false, join, true},
        {"a video change in a fixed layout while this terminal shares", 4, false, true, video,
         true},
        {"a video change in the automatic layout", 0, false, false, video, false},
        {"a video change in the automatic layout with the no-video filter", 0, true, false, video,
         true},
        {"a join in the automatic layout", 0, false, false, join, true},
        {"a lock change", 4, false, false, lock, false},
        {"a lock change with the no-video filter", 4, true, false, lock, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Rig rig(true);
        auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
        ASSERT_NE(older, nullptr);
        rig.show();
        const int id = fixSecondTerminal(rig, row.style);
        if (row.sharing)
            rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 1);
        setNoVideoFilter(rig, row.filter);
        rig.cache.removeItem(2);
        row.event(*older);
        const uint32_t bound = rig.cache.findRectSelectByRectId(10001, id).termId().terId();
        EXPECT_EQ(bound, row.pass ? 0u : 2u);
    }
}

// A terminal leaving a fixed layout frees its rectangle, stores and announces
// it without a layout pass: a chosen place becomes free (state 7 to 6), a
// fixed one takes the default state; the chair's layout follows to the
// engine. The focused terminal's leave only drops the focus.
TEST_F(ModeManagerVariantTest, ALeaverOfTheOlderManagersFixedLayoutIsFreedWithoutAPass)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    modetest::RecordingEngine engine;
    rig.ctrl.setVideoProcess(&engine);
    rig.show();
    chairTheConference(rig);
    older->setMasterLayout(10001, 4, {}, true, false, true);
    const std::list<RRtcRectSelectBean> shown = rig.cache.selectRect(10001);
    ASSERT_GE(shown.size(), 3u);
    const int fixedId = shown.front().rectId();
    const int chosenId = std::next(shown.begin())->rectId();
    std::vector<slothjson::RRtcLayoutInfoRect_t> rects(2);
    rects[0].rectid = fixedId;
    rects[0].recttype = 1;
    rects[0].termid = 2;
    rects[0].videoid = -1;
    rects[1].rectid = chosenId;
    rects[1].recttype = 4;
    rects[1].termid = 3;
    rects[1].videoid = -1;
    older->setMasterLayout(10001, 4, rects, true, false, true);
    ASSERT_EQ(rig.cache.findRectSelectByRectId(10001, fixedId).mode(), 4);
    ASSERT_EQ(rig.cache.findRectSelectByRectId(10001, chosenId).mode(), 7);
    const std::size_t sent = engine.layouts.size();
    ASSERT_GE(sent, 1u);
    const auto currentPushes = [&] { return rig.ui.pushesOf(kLayouts + ":id:current").size(); };

    // Both go from the cache; only the second terminal's leave is told.
    rig.cache.removeItem(2);
    rig.cache.removeItem(3);
    std::size_t pushes = currentPushes();
    older->terminalLeave(2);
    EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, fixedId).mode(), 5);
    EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, fixedId).termId().terId(), 0u);
    // No pass: the third terminal, gone unannounced, keeps its place.
    EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, chosenId).termId().terId(), 3u);
    EXPECT_EQ(currentPushes(), pushes + 1);
    EXPECT_EQ(engine.layouts.size(), sent + 1);

    pushes = currentPushes();
    older->terminalLeave(3);
    EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, chosenId).mode(), 6);
    EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, chosenId).termId().terId(), 0u);
    EXPECT_EQ(currentPushes(), pushes + 1);
    // The chair's layout let the third terminal go at the first leave
    // already (its places are checked against who is online): nothing new
    // for the engine.
    EXPECT_EQ(engine.layouts.size(), sent + 1);
    // A leaver no screen shows changes nothing.
    older->terminalLeave(3);
    EXPECT_EQ(currentPushes(), pushes + 1);
    EXPECT_EQ(engine.layouts.size(), sent + 1);
    rig.ctrl.setVideoProcess(nullptr);

    // The focused terminal: the focus goes, with its notice, and nothing else.
    Rig focus(true);
    auto *focused = dynamic_cast<RModeMgrBusiness *>(focus.manager.get());
    focus.show();
    const int id = fixSecondTerminal(focus, 4);
    focus.cache.updateConfTermIdByType(Zq::eTerminalType_Selected, 2);
    focus.cache.removeItem(2);
    const std::size_t notices = focus.ui.pushesOf(kLayouts + ":id:selectterminal").size();
    focused->terminalLeave(2);
    EXPECT_EQ(focus.cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
    EXPECT_EQ(focus.ui.pushesOf(kLayouts + ":id:selectterminal").size(), notices + 1);
    EXPECT_EQ(focus.cache.findRectSelectByRectId(10001, id).termId().terId(), 2u);
}

// Where places are kept for departed users, a leave keeps the leaver's place
// with its suid, and its return fills it again: both lay the screens out.
TEST_F(ModeManagerVariantTest, APlaceKeptForALeaverOfTheOlderManagerIsFilledOnItsReturn)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    rig.show();
    const int id = fixSecondTerminal(rig, 4);
    keepPlacesForDepartedUsers(rig);
    ASSERT_EQ(rig.cache.selectConfStatus().placeHolderState(), 1);
    rig.cache.removeItem(2);
    older->terminalLeave(2);
    RRtcRectSelectBean kept = rig.cache.findRectSelectByRectId(10001, id);
    EXPECT_EQ(kept.mode(), 4);
    EXPECT_EQ(kept.termId().terId(), 0u);
    EXPECT_EQ(kept.termId().suid(), 102);
    modetest::joinTerminal(rig.cache, 2);
    older->terminalJoin("2");
    kept = rig.cache.findRectSelectByRectId(10001, id);
    EXPECT_EQ(kept.mode(), 4);
    EXPECT_EQ(kept.termId().terId(), 2u);
}

// A terminal that leaves the fixed layout of the first of two screens is
// announced even though the second screen never showed it.
TEST_F(ModeManagerVariantTest, ALeaverShownOnOneOfTwoScreensIsStillAnnounced)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    slothjson::RScreens_t screens;
    for (const int mode : {10001, 10002}) {
        slothjson::RScreen_t screen;
        screen.options.modeid = mode;
        screen.options.is_hidden = false;
        screens.screens.push_back(screen);
    }
    older->screenCountChanged(encoded(screens));
    for (const int mode : {10001, 10002}) {
        slothjson::Lurmont_t geometry;
        geometry.modeid = mode;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        older->updateGeometry(encoded(geometry));
    }
    older->start();
    older->modeLayoutProcess();
    ASSERT_EQ(older->getScreenCount(), 2);
    ASSERT_NE(older->selectLayoutStyle(10002), -1);
    const int id = fixSecondTerminal(rig, 4);
    rig.cache.removeItem(2);
    const std::size_t pushes = rig.ui.pushesOf(kLayouts + ":id:current").size();
    older->terminalLeave(2);
    EXPECT_EQ(rig.cache.findRectSelectByRectId(10001, id).termId().terId(), 0u);
    EXPECT_EQ(rig.ui.pushesOf(kLayouts + ":id:current").size(), pushes + 1);
}

// The older manager's lock change on the chair's terminal offers the chair's
// layout to the engine; without a master layout the empty one is refused.
TEST_F(ModeManagerVariantTest, TheOlderManagersLockChangeOffersTheChairsLayout)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    modetest::RecordingEngine engine;
    rig.ctrl.setVideoProcess(&engine);
    rig.show();
    chairTheConference(rig);
    slothjson::RRtcLayoutInfo_t info;
    EXPECT_FALSE(older->getMasterLayout(info));
    older->updateLockVideoState(std::string());
    EXPECT_TRUE(engine.layouts.empty());
    // Four free places, this terminal's taken: step 4 + 1 - 1 - 1.
    std::vector<slothjson::RRtcLayoutInfoRect_t> rects(4);
    for (int i = 0; i < 4; ++i) {
        rects[i].rectid = i + 1;
        rects[i].recttype = 3;
    }
    older->setMasterLayout(10001, 4, rects, true, false, true);
    ASSERT_EQ(engine.layouts.size(), 1u);
    EXPECT_EQ(engine.layouts.back(), 4);
    EXPECT_EQ(engine.steps.back(), 3);
    // Locking a terminal takes a place: the step changes and is sent again.
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 3;
    rig.cache.updateLockVideo(lock);
    const int step = older->syncLayoutStep();
    older->updateLockVideoState(std::string());
    EXPECT_NE(older->syncLayoutStep(), step);
    ASSERT_EQ(engine.layouts.size(), 2u);
    EXPECT_EQ(engine.steps.back(), 2);
    rig.ctrl.setVideoProcess(nullptr);
}

// A share place kept for a departed user shows no share: the older manager
// then keeps the chosen layout instead of the lecture.
TEST_F(ModeManagerVariantTest, AKeptSharePlaceKeepsTheOlderManagerOutOfTheLecture)
{
    for (const bool keptSharePlace : {false, true}) {
        SCOPED_TRACE(keptSharePlace ? "a kept share place" : "no share place");
        Rig rig(true);
        rig.show();
        keepPlacesForDepartedUsers(rig);
        std::vector<slothjson::RRtcLayoutInfoRect_t> rects;
        if (keptSharePlace) {
            slothjson::RRtcLayoutInfoRect_t share;
            share.rectid = 1;
            share.recttype = 1;
            share.contenttype = 3;
            rects.push_back(share);
        }
        rig.manager->setLocalLayout(10001, 4, rects, false);
        rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
        rig.manager->updateShareState(std::string(), false);
        EXPECT_EQ(rig.cache.selectModeLayoutStyle(10001), keptSharePlace ? 4 : 104);
    }
}

// The kept share place without its sharer ends only the older manager's
// lecture of the pass: what it tells between passes is still the share's
// lecture (the next pass starts from it), while the version-3 manager's
// stored flag is what the place cleared.
TEST_F(ModeManagerVariantTest, AKeptSharePlaceEndsOnlyTheOlderManagersLectureOfThePass)
{
    struct Row
    {
        const char *what;
        bool older;
        bool keptSharePlace;
        bool lectureBetweenPasses;
    };
    const Row rows[] = {
        {"older, no share place", true, false, true},
        {"older, a kept share place", true, true, true},
        {"version 3, no share place", false, false, true},
        {"version 3, a kept share place", false, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Rig rig(row.older);
        rig.show();
        keepPlacesForDepartedUsers(rig);
        rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
        rig.manager->updateShareState(std::string(), false);
        ASSERT_TRUE(rig.manager->isLocalShowShareLecture());
        std::vector<slothjson::RRtcLayoutInfoRect_t> rects;
        if (row.keptSharePlace) {
            slothjson::RRtcLayoutInfoRect_t share;
            share.rectid = 1;
            share.recttype = 1;
            share.contenttype = 3;
            rects.push_back(share);
        }
        // Chosen without ending the share's lecture: the pass decides.
        rig.manager->setLocalLayout(10001, 4, rects, true);
        EXPECT_EQ(rig.manager->isLocalShowShareLecture(), row.lectureBetweenPasses);
        if (row.older) {
            EXPECT_EQ(rig.cache.selectModeLayoutStyle(10001), row.keptSharePlace ? 4 : 104);
        }
        // Another pass alike tells the same.
        rig.manager->terminalListChanged();
        EXPECT_EQ(rig.manager->isLocalShowShareLecture(), row.lectureBetweenPasses);
    }
}

// While a pass has freed places of the chair's requested layout, the older
// manager hands the layout over every time, the lecture's first place free;
// once nobody shares, a repeat is not sent again.
TEST_F(ModeManagerVariantTest, TheOlderManagersFreedSharePlaceGoesToTheEngineEveryTime)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    modetest::RecordingEngine engine;
    rig.ctrl.setVideoProcess(&engine);
    rig.show();
    chairTheConference(rig);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    slothjson::RRtcLayoutInfoRect_t first;
    first.rectid = 0;
    first.recttype = 1;
    first.termid = 2;
    first.videoid = -1;
    older->setMasterLayout(10001, 104, {first}, false, false, true);
    ASSERT_FALSE(engine.layouts.empty());
    slothjson::RRtcLayoutInfo_t info;
    info.layouttype = 104;
    info.rectList = {first};
    const std::size_t sent = engine.layouts.size();
    EXPECT_TRUE(older->setMasterSyncLayout(info));
    EXPECT_TRUE(older->setMasterSyncLayout(info));
    ASSERT_EQ(engine.layouts.size(), sent + 2);
    ASSERT_EQ(engine.panes.back().size(), 1u);
    EXPECT_EQ(engine.panes.back().front().optype, 3);
    EXPECT_EQ(engine.panes.back().front().terid, 0);

    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
    older->updateShareState(std::string(), false);
    older->setMasterSyncLayout(info);
    const std::size_t settled = engine.layouts.size();
    EXPECT_FALSE(older->setMasterSyncLayout(info));
    EXPECT_EQ(engine.layouts.size(), settled);
    EXPECT_EQ(engine.panes.back().front().terid, 2);
    rig.ctrl.setVideoProcess(nullptr);
}

// The layout pass's own hand-over names the lecture as the engine does (100),
// and the place the pass freed for the share still reaches the engine free.
TEST_F(ModeManagerVariantTest, TheOlderManagersOwnHandOverFreesTheSharePlace)
{
    // Made first: the rig's master control holds it to the end.
    modetest::RecordingEngine engine;
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    rig.ctrl.setVideoProcess(&engine);
    rig.show();
    chairTheConference(rig);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    slothjson::RRtcLayoutInfoRect_t first;
    first.rectid = 0;
    first.recttype = 1;
    first.termid = 2;
    first.videoid = -1;
    older->setMasterLayout(10001, 104, {first}, false, false, true);
    ASSERT_FALSE(engine.panes.empty());
    // The chair's layout as it was asked: its one place, the first.
    ASSERT_EQ(engine.panes.back().size(), 1u);
    EXPECT_EQ(engine.panes.back().front().paneindex, 0);
    EXPECT_EQ(engine.panes.back().front().optype, 3);
    EXPECT_EQ(engine.panes.back().front().terid, 0);
    rig.ctrl.setVideoProcess(nullptr);
}

// The older manager's conference layout as the engine takes it: none without
// a chosen one; the chosen one for the conference's second layout id; the
// lecture styles as 100; while the conference layout shows as the lecture
// over a chosen grid, what the main mode shows.
TEST_F(ModeManagerVariantTest, TheOlderManagersConferenceLayoutForTheEngine)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    rig.show();
    slothjson::RRtcLayoutInfo_t info;
    info.layouttype = 7;
    EXPECT_FALSE(older->getMasterLayout(info));
    EXPECT_EQ(info.layouttype, 7);

    slothjson::RRtcLayoutInfoRect_t fixed;
    fixed.rectid = 1;
    fixed.recttype = 1;
    fixed.termid = 2;
    fixed.videoid = -1;
    older->setMasterLayout(10001, 4, {fixed}, false, false, true);
    rig.cache.updateIsShowLocalLayout(true);
    info = slothjson::RRtcLayoutInfo_t();
    ASSERT_TRUE(older->getMasterLayout(info));
    EXPECT_EQ(info.layouttype, 4);
    EXPECT_EQ(info.displayid, 1);
    EXPECT_EQ(info.toSet, "2");
    EXPECT_FALSE(info.isCurrentDisplay);
    ASSERT_EQ(info.rectList.size(), 1u);
    EXPECT_EQ(info.rectList[0].recttype, 1);
    EXPECT_EQ(info.rectList[0].termid, 2);
    EXPECT_EQ(info.rectList[0].nickname, "t2");

    older->setMasterLayout(10001, 104, {}, false, false, true);
    info = slothjson::RRtcLayoutInfo_t();
    ASSERT_TRUE(older->getMasterLayout(info));
    EXPECT_EQ(info.layouttype, 100);
    EXPECT_TRUE(info.isCurrentDisplay);

    // A share turns the chosen grid into the lecture on the one screen.
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    older->setMasterLayout(10001, 4, {fixed}, false, false, true);
    ASSERT_EQ(rig.cache.selectModeByModeId(10001).options.style, 104);
    info = slothjson::RRtcLayoutInfo_t();
    ASSERT_TRUE(older->getMasterLayout(info));
    EXPECT_EQ(info.layouttype, 100);
    EXPECT_EQ(info.rectList.size(), rig.cache.selectRect(10001).size());
    EXPECT_GT(info.rectList.size(), 1u);
}

// When another terminal shares and the thumbnail takes the main mode out of
// the lecture, the pass leaves the engine's layout as it was: what the main
// screen shows then is this terminal's view, not the conference's.
TEST_F(ModeManagerVariantTest, TheOlderManagersThumbnailOutOfTheLectureInAnothersShareSendsNothing)
{
    Rig rig(true);
    auto *older = dynamic_cast<RModeMgrBusiness *>(rig.manager.get());
    ASSERT_NE(older, nullptr);
    modetest::RecordingEngine engine;
    rig.ctrl.setVideoProcess(&engine);
    rig.show();
    chairTheConference(rig);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    older->setMasterLayout(10001, 4, {}, false, false, true);
    ASSERT_EQ(rig.cache.selectModeLayoutStyle(10001), 104);
    ASSERT_FALSE(engine.layouts.empty());
    EXPECT_EQ(engine.layouts.back(), 16);
    const std::size_t sent = engine.layouts.size();
    older->setLayoutThumbnail(2, true);
    EXPECT_EQ(rig.cache.selectModeLayoutStyle(10001), 1);
    EXPECT_EQ(engine.layouts.size(), sent);
    // So does every pass of the share; once it ends the chosen grid goes.
    older->modeLayoutProcess();
    EXPECT_EQ(engine.layouts.size(), sent);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
    older->updateShareState(std::string(), false);
    ASSERT_EQ(engine.layouts.size(), sent + 1);
    EXPECT_EQ(engine.layouts.back(), 4);
    rig.ctrl.setVideoProcess(nullptr);
}

// The older manager's share lecture on the chair's one screen: the terminal
// fixed in the lecture's first place gives it up to the share, and the
// chair's layout hands that place to the engine as an automatic one.
TEST_F(ModeManagerVariantTest, TheOlderChairsLectureHandsItsFreedFirstPlaceOverAsAutomatic)
{
    Rig rig(true);
    modetest::RecordingEngine engine;
    rig.ctrl.setVideoProcess(&engine);
    chairTheConference(rig);
    rig.show();
    const auto fixed = [](int id, int terminal) {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = id;
        rect.recttype = 1;
        rect.termid = terminal;
        rect.videoid = -1;
        return rect;
    };
    rig.manager->setMasterLayout(10001, 104, {fixed(0, 3), fixed(1, 2)}, true, false, false);
    rig.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
    const std::size_t before = engine.panes.size();
    rig.manager->updateShareState(std::string(), false);
    ASSERT_GT(engine.panes.size(), before);
    const std::list<VimoroRtc::ZQPaneInfo> &panes = engine.panes.back();
    const auto first =
        std::find_if(panes.begin(), panes.end(), [](const auto &p) { return p.paneindex == 0; });
    ASSERT_NE(first, panes.end());
    EXPECT_EQ(first->terid, 0);
    const auto second =
        std::find_if(panes.begin(), panes.end(), [](const auto &p) { return p.paneindex == 1; });
    ASSERT_NE(second, panes.end());
    EXPECT_EQ(second->terid, 2);
    rig.ctrl.setVideoProcess(nullptr);
}

// A layout pass writes its trace lines in its manager's own words: the older
// manager names itself, at the information level at its start and when it
// finds nothing to lay out, and writes none of the version-3 manager's
// lines, which name the version-3 manager and its base.
TEST_F(ModeManagerVariantTest, EachManagersPassWritesItsOwnTraceLines)
{
    // A log of this test's own: one an earlier suite started may write to a
    // folder that suite has removed since. Those that need one after it
    // start theirs when none runs.
    const std::filesystem::path logs =
        std::filesystem::temp_directory_path() / ("mode-pass-trace-" + std::to_string(::getpid()));
    ASSERT_TRUE(Zq::RLog::init(logs.string()));
    ASSERT_FALSE(Zq::RLog::CreateTraceCache(0, 1, "").empty());
    const int level = Zq::RLog::traceLevel();
    struct Restore
    {
        int level;
        std::filesystem::path logs;
        ~Restore()
        {
            Zq::RLog::setTraceLevel(level);
            Zq::RLog::quit();
            std::error_code ignored;
            std::filesystem::remove_all(logs, ignored);
        }
    } restore{level, logs};
    using testsupport::traceLinesWith;
    struct Line
    {
        std::string text;
        bool older;
        bool v3;
    };
    // Whether each line appears in a stopped pass, a pass outside a
    // conference and passes that lay the screen out: at the information
    // level (2), then at every level (0).
    const std::vector<Line> info = {
        {"RModeMgrBusiness::modeLayoutProcess::start", true, false},
        {"RModeMgrBusiness::modeLayoutProcess::end", true, false},
        {"RModeMgrBusiness::modeLayoutProcess::layoutOnlineTermSrcs_ordered::start", true, false},
        {"RModeMgrBusiness::modeLayoutProcess::layoutOnlineTermSrcs_ordered::end", true, false},
        {"RModeMgrBusiness::modeLayoutProcess::process::start", false, false},
        {"RModeMgrBusinessV3::modeLayoutProcess::", false, false},
        {"RModeMgrBusinessBase::modeLayoutProcess::", false, false},
    };
    const std::vector<Line> all = {
        {"RModeMgrBusiness::modeLayoutProcess::start", true, false},
        {"RModeMgrBusiness::modeLayoutProcess::end", true, false},
        {"RModeMgrBusiness::modeLayoutProcess::process::start", true, false},
        {"RModeMgrBusinessV3::modeLayoutProcess::start", false, true},
        {"RModeMgrBusinessV3::modeLayoutProcess::handleCheckValid::return", false, true},
        {"RModeMgrBusinessV3::modeLayoutProcess::process::start", false, true},
        {"RModeMgrBusinessV3::modeLayoutProcess::end", false, true},
        {"RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::1", false, true},
        {"RModeMgrBusinessBase::modeLayoutProcess::layoutOnlineTermSrcs_ordered::end", false, true},
    };
    for (int traceLevel : {2, 0}) {
        const std::vector<Line> &lines = traceLevel == 2 ? info : all;
        for (bool older : {true, false}) {
            SCOPED_TRACE(std::string(older ? "older" : "version 3") + ", level " +
                         std::to_string(traceLevel));
            Zq::RLog::setTraceLevel(traceLevel);
            std::vector<int> before;
            for (const Line &l : lines)
                before.push_back(traceLinesWith(l.text));
            Rig r(older);
            // Stopped.
            r.manager->modeLayoutProcess();
            // Outside a conference.
            r.manager->start();
            r.cache.updateConfActivity(0);
            r.manager->modeLayoutProcess();
            // In one, the main screen laid out.
            r.cache.updateConfActivity(2);
            r.show();
            for (std::size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(traceLinesWith(lines[i].text) > before[i],
                          older ? lines[i].older : lines[i].v3)
                    << lines[i].text;
        }
    }
}
