// The version-3 mode manager while a terminal shares: on one screen the share
// shows as the lecture until a layout is chosen, the main mode's places are
// freed for it (and during a roll call its fixed ones), and the chair's
// layout handed to the engine meanwhile is that lecture.

#include "ModeManagerRig.h"

#include "messages/OnRspConfStatus_t.h"

using namespace Zq::RRtc;
using modetest::fixedRect;

namespace {

class ShareLectureTest : public modetest::ModeManagerRig
{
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

// The chair's own layout during a share it laid out: the shared content's
// pane handed to the engine names the sharer.
TEST_F(ShareLectureTest, TheSharePaneOfTheChairsLayoutNamesTheSharer)
{
    chairMode();
    show();
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 3);
    slothjson::RRtcLayoutInfoRect_t content;
    content.rectid = 0;
    content.recttype = 1;
    content.contenttype = 3;
    manager->setMasterLayout(10001, 4, {content, fixedRect(1, 2)}, true, true, false);
    ASSERT_TRUE(manager->getMasterIsChangeLayout());
    ASSERT_FALSE(engine.panes.empty());
    EXPECT_EQ(engine.layouts.back(), 4);
    const auto &panes = engine.panes.back();
    const auto share =
        std::find_if(panes.begin(), panes.end(), [](const auto &p) { return p.contenttype == 3; });
    ASSERT_NE(share, panes.end());
    EXPECT_EQ(share->terid, 3);
    EXPECT_EQ(share->tername, "t3");
}
