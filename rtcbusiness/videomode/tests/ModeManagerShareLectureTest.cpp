// The version-3 mode manager while a terminal shares: on one screen the share
// shows as the lecture until a layout is chosen, the main mode's places are
// freed for it (and during a roll call its fixed ones), and the chair's
// layout handed to the engine meanwhile is that lecture.

#include "HubRecorders.h"
#include "ModeTestSupport.h"

#include "messages/Lurmont_t.h"
#include "messages/OnRspConfStatus_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RScreens_t.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/conference/RRtcConfStatus.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/videomode/RModeMgrBusinessV3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Zq::RRtc;
using modetest::RecordingEngine;

namespace {

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RRtcLayoutInfoRect_t fixedRect(int rectId, int termId)
{
    slothjson::RRtcLayoutInfoRect_t rect;
    rect.rectid = rectId;
    rect.recttype = 1;
    rect.termid = termId;
    rect.videoid = -1;
    return rect;
}

class ShareLectureTest : public TempAppDirSuite
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setVideoProcess(&engine);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        for (uint32_t id = 1; id <= 4; ++id)
            modetest::joinTerminal(cache, id);
        manager = std::make_unique<RModeMgrBusinessV3>(RRtcBusinessConfig(&ctrl));
    }
    void TearDown() override
    {
        manager.reset();
        ctrl.setVideoProcess(nullptr);
        ctrl.setDaveVOCallback(nullptr);
    }
    // The main screen (and the second one when asked), 1920 x 1080, laid
    // out once.
    void show(int screens = 1)
    {
        slothjson::RScreens_t list;
        for (int pri = 0; pri < screens; ++pri) {
            slothjson::RScreen_t screen;
            screen.id = pri;
            screen.options.id = pri;
            screen.options.modeid = 10001 + pri;
            screen.options.is_hidden = false;
            list.screens.push_back(screen);
        }
        manager->screenCountChanged(encoded(list));
        for (int pri = 0; pri < screens; ++pri) {
            slothjson::Lurmont_t geometry;
            geometry.modeid = 10001 + pri;
            geometry.pri = pri;
            geometry.geo.size.w = 1920;
            geometry.geo.size.h = 1080;
            manager->updateGeometry(encoded(geometry));
        }
        manager->start();
        manager->modeLayoutProcess();
    }
    void share(uint32_t sharer, bool fromStatus = false)
    {
        cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, sharer);
        manager->updateShareState(std::string(), fromStatus);
    }
    void chairMode()
    {
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(1);
        cache.updateConfStatus(status);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    }
    int fixedPlaces()
    {
        const auto beans = cache.selectRect(10001);
        return static_cast<int>(
            std::count_if(beans.begin(), beans.end(), [](const auto &b) { return b.mode() == 4; }));
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    RecordingEngine engine;
    std::unique_ptr<RModeMgrBusinessV3> manager;
};

} // namespace

TEST_F(ShareLectureTest, AShareShowsAsTheLectureUntilALayoutIsChosen)
{
    show();
    manager->setLocalLayout(10001, 4, {fixedRect(0, 3)}, false);
    EXPECT_TRUE(manager->getIsChangeLayout());
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 4);
    EXPECT_EQ(fixedPlaces(), 1);

    // The share arrives: the layout chosen before it no longer holds, the
    // main screen shows the lecture with every place free.
    share(2);
    EXPECT_FALSE(manager->getIsChangeLayout());
    EXPECT_TRUE(manager->isLocalShowShareLecture());
    EXPECT_TRUE(manager->isShareRepalyFixed());
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
    EXPECT_EQ(cache.selectRect(10001).size(), 5u);
    EXPECT_EQ(fixedPlaces(), 0);
    // A repeated pass frees nothing more and announces nothing.
    const std::size_t pushes =
        ui.pushesOf("zq:rmessage:endpoint:razuvoda:layout:layouts:id:current").size();
    manager->terminalListChanged();
    EXPECT_EQ(ui.pushesOf("zq:rmessage:endpoint:razuvoda:layout:layouts:id:current").size(),
              pushes);

    // A layout chosen during the share ends the lecture.
    manager->setLocalLayout(10001, 4, {fixedRect(0, 3)}, false);
    EXPECT_FALSE(manager->isLocalShowShareLecture());
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 4);
    EXPECT_EQ(fixedPlaces(), 1);

    // A focus is no choice: the lecture comes back with the next share.
    share(3);
    EXPECT_TRUE(manager->isLocalShowShareLecture());
    manager->setLocalLayout(10001, 104, {fixedRect(0, 4)}, true);
    EXPECT_TRUE(manager->isLocalShowShareLecture());

    // The share ends: the chosen layout shows again.
    share(0);
    EXPECT_FALSE(manager->isLocalShowShareLecture());
    EXPECT_FALSE(manager->isShareRepalyFixed());
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 104);
    EXPECT_EQ(fixedPlaces(), 1);

    // The end of the conference forgets the share lecture.
    share(2);
    EXPECT_TRUE(manager->isLocalShowShareLecture());
    manager->reset();
    EXPECT_FALSE(manager->isLocalShowShareLecture());
    EXPECT_FALSE(manager->isShareRepalyFixed());
    EXPECT_EQ(manager->maxLectureFixRectId(), -1);
}

TEST_F(ShareLectureTest, WhenTheShareShowsAsTheLecture)
{
    struct Row
    {
        const char *what;
        int screens;
        bool chooseLayout; // a layout chosen after the share began
        uint32_t sharer;
        bool lecture;
    };
    const Row rows[] = {
        {"a remote share on one screen", 1, false, 2, true},
        {"a remote share on two screens", 2, false, 2, false},
        {"a layout chosen during the share", 1, true, 2, false},
        {"this terminal projects, a layout chosen", 1, true, 1, true},
        {"nobody shares", 1, false, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        show(row.screens);
        share(row.sharer);
        if (row.chooseLayout)
            manager->setLocalLayout(10001, 4, {fixedRect(0, 3)}, false);
        EXPECT_EQ(manager->isLocalShowShareLecture(), row.lecture);
        EXPECT_EQ(cache.selectModeLayoutStyle(10001) == 104, row.lecture || !row.chooseLayout);
        EXPECT_EQ(manager->isMySelfStartShare(), row.sharer == 1);
    }
}

TEST_F(ShareLectureTest, AKeptSharePlaceWithoutItsSharerEndsTheLecture)
{
    slothjson::OnRspConfStatus_t notice;
    notice.confstatus.placeholder = 1;
    cache.updateConfStatus(Zq::RRtcConfStatus(notice));
    show();
    share(2);
    ASSERT_TRUE(manager->isLocalShowShareLecture());
    // A requested layout whose share place holds nobody.
    slothjson::RRtcLayoutInfoRect_t place;
    place.rectid = 0;
    place.recttype = 1;
    place.contenttype = 3;
    manager->setLocalLayout(10001, 104, {place}, true);
    EXPECT_FALSE(manager->isLocalShowShareLecture());
}

TEST_F(ShareLectureTest, ARollCallOnOneScreenFreesTheFixedPlaces)
{
    show();
    manager->setLocalLayout(10001, 4, {fixedRect(0, 3), fixedRect(1, 4)}, false);
    ASSERT_EQ(fixedPlaces(), 2);
    EXPECT_FALSE(manager->isShareRepalyFixed());
    slothjson::RRtcRollCallStateOption_t rollCall;
    rollCall.rollcalloption.isrollcall = true;
    cache.updateRollCallStatus(rollCall);
    manager->terminalListChanged();
    EXPECT_EQ(fixedPlaces(), 0);
    EXPECT_TRUE(manager->isShareRepalyFixed());
    rollCall.rollcalloption.isrollcall = false;
    cache.updateRollCallStatus(rollCall);
    manager->setLocalLayout(10001, 4, {fixedRect(0, 3), fixedRect(1, 4)}, false);
    EXPECT_EQ(fixedPlaces(), 2);
}

TEST_F(ShareLectureTest, TheChairsLayoutDuringAShareIsTheLecture)
{
    chairMode();
    show();
    manager->setMasterLayout(10001, 4, {fixedRect(0, 3)}, true, true, false);
    EXPECT_TRUE(manager->getMasterIsChangeLayout());
    ASSERT_FALSE(engine.layouts.empty());
    EXPECT_EQ(engine.layouts.back(), 4);

    // A share the chair has not laid out: the engine gets the lecture with
    // the main screen's five places.
    share(2);
    EXPECT_FALSE(manager->getMasterIsChangeLayout());
    EXPECT_EQ(engine.layouts.back(), 16);
    EXPECT_EQ(engine.panes.back().size(), 5u);
    EXPECT_EQ(manager->masterSyncLayout().layouttype, 100);

    // Fewer places on the screen: filled up to four.
    manager->setLayoutThumbnail(2, true);
    EXPECT_EQ(cache.selectModeLayoutStyle(10001), 1);
    EXPECT_EQ(engine.layouts.back(), 16);
    EXPECT_EQ(engine.panes.back().size(), 4u);

    // The chair lays the share out: its own layout goes to the engine.
    manager->setMasterLayout(10001, 4, {fixedRect(0, 3)}, true, true, false);
    EXPECT_EQ(engine.layouts.back(), 4);
    EXPECT_EQ(manager->masterSyncLayout().layouttype, 4);
}

TEST_F(ShareLectureTest, AJoinRequestsShareKeepsTheChairsChoice)
{
    chairMode();
    show();
    manager->setMasterLayout(10001, 4, {fixedRect(0, 3)}, true, true, false);
    cache.updateIsJoinMeetReqConfState(true);
    share(2, true);
    EXPECT_TRUE(manager->getMasterIsChangeLayout());
    EXPECT_EQ(engine.layouts.back(), 4);
    // The same share told otherwise is no join request.
    share(2, false);
    EXPECT_FALSE(manager->getMasterIsChangeLayout());
    EXPECT_EQ(engine.layouts.back(), 16);
}
