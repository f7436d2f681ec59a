// The older mode manager beside the version-3 one: the same code, and the
// differences between the two as one table, each row run on both over a
// cache and master control of its own.

#include "HubRecorders.h"
#include "ModeTestSupport.h"

#include "messages/Lurmont_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RScreens_t.h"
#include "messages/RTermMenuOptions_t.h"
#include "platform/corelib/RApp.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/conference/RRtcConfStatus.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/layout/RRtcModeRenderBean.h"
#include "rtcbusiness/videomode/RModeMgrBusiness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Zq::RRtc;

namespace {

const std::string kLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts";

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A conference of three terminals (the own one is 1) and one manager of the
// kind asked for.
struct Rig
{
    explicit Rig(bool older)
    {
        ctrl.setDaveVOCallback(&ui);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        for (uint32_t id = 1; id <= 3; ++id)
            modetest::joinTerminal(cache, id);
        const RRtcBusinessConfig config(&ctrl);
        if (older)
            manager = std::make_unique<RModeMgrBusiness>(config);
        else
            manager = std::make_unique<RModeMgrBusinessV3>(config);
    }
    ~Rig()
    {
        manager.reset();
        ctrl.setDaveVOCallback(nullptr);
    }
    // The main screen, 1920 x 1080, laid out once.
    void show()
    {
        slothjson::RScreens_t screens;
        slothjson::RScreen_t screen;
        screen.options.modeid = 10001;
        screen.options.is_hidden = false;
        screens.screens.push_back(screen);
        manager->screenCountChanged(encoded(screens));
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        manager->updateGeometry(encoded(geometry));
        manager->start();
        manager->modeLayoutProcess();
    }
    std::size_t countPushes() { return ui.pushesOf(kLayouts + ":id:count").size(); }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    std::unique_ptr<RModeMgrBusinessV3> manager;
};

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
    // The same again: not sent.
    EXPECT_FALSE(older->setMasterSyncLayout(info));
    EXPECT_EQ(engine.layouts.size(), 1u);
    // Another rectangle bound: sent; refused, the last accepted stays.
    info.rectList[2].recttype = 1;
    info.rectList[2].termid = 1;
    engine.result = -1;
    EXPECT_FALSE(older->setMasterSyncLayout(info));
    EXPECT_EQ(engine.layouts.size(), 2u);
    EXPECT_EQ(older->masterSyncLayout().rectList[2].termid, 0);
    engine.result = 0;
    EXPECT_TRUE(older->setMasterSyncLayout(info));
    EXPECT_EQ(older->masterSyncLayout().rectList[2].termid, 1);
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
}
