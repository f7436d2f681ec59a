/*
 * Drives the layout presenter with fakes on both sides. A test raises a signal on the view or main
 * window, or calls the presenter as the library would, then checks what reached the layout manager
 * and what came back to the view. The fixture runs init() before the test body, so a test that
 * needs another start state changes the fakes and builds a new presenter. Tests call forget() just
 * before the step they examine, to drop calls logged earlier.
 */
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"
#include "qtcore/views/RILayoutView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;
using rudvane::RCurrentLayoutInfo;
using rudvane::RCurrentLayoutRect;
using rudvane::RRtcLayoutInfo;

// Leads the presenter to the fake manager. The pointer is not owned and has to be set before
// init(), which already asks for the layouts.
class LayoutRoot : public NullRtcRoot
{
public:
    FakeLayoutMgr *mgr = nullptr;
    rudvane::LurmontMgr *getLayoutMgr() override { return mgr; }
};

// Supplies the room facts that the presenter's decisions depend on: the local user, the chair
// flag, the room mode and the members.
class LayoutRoom : public NullRoomControlMgr
{
public:
    int local = 0;
    bool chair = false;
    int roomMode = 0;
    // Answers the local id for type 4 and 0 for other types, so a query for another kind of id
    // does not pass for the local user.
    int getUserId(rudvane::eRUserIdType type) override { return int(type) == 4 ? local : 0; }
    bool getIsChair() override { return chair; }
    std::list<rudvane::RUserInfo> list;
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        d.roomMode = roomMode;
        return {};
    }
    rudvane::RResult getUserList(std::list<rudvane::RUserInfo> &out,
                                 rudvane::eRUserListType) override
    {
        // The list type is ignored; each query gets the same members.
        out = list;
        return {};
    }
};

// The defaults describe an empty cell: user 0, a single space as name and video -1. These are the
// values the tests expect in a cell the presenter has cleared.
RCurrentLayoutRect rect(int id, int type, int user = 0, const std::string &name = " ",
                        int video = -1, int content = 0)
{
    RCurrentLayoutRect r;
    r.rectId = id;
    r.rectType = type;
    r.terSuid = user;
    r.nickName = name;
    r.videoId = video;
    r.contentType = content;
    return r;
}

// Marks the layout as the one shown. A test that adds a second display clears the flag on that one
// afterwards.
RCurrentLayoutInfo layoutOf(int type, std::list<RCurrentLayoutRect> rects,
                            const std::string &toSet = "1")
{
    RCurrentLayoutInfo l;
    l.layoutType = type;
    l.toSet = toSet;
    l.isCurrentDisplay = true;
    l.rectList = std::move(rects);
    return l;
}

class LayoutPresenter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.mgr = &mgr;
        param = std::make_shared<Param>();
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        // Users 8, 11, 12 and 22 in the tests are therefore other members.
        room.local = 7;
        presenter = std::make_unique<LurmontBusiness>(&view);
        presenter->init(param);
    }

    // Looks up by id rather than position, so the checks do not depend on the order of the cells.
    // The reference points into the layout passed in, which must outlive it.
    const RCurrentLayoutRect &rectAt(const RCurrentLayoutInfo &l, int id)
    {
        for (const RCurrentLayoutRect &r : l.rectList)
            if (r.rectId == id)
                return r;
        // Static so that the reference returned after a failed lookup stays valid; the failure is
        // not fatal and the caller goes on to read it.
        static RCurrentLayoutRect none;
        ADD_FAILURE() << "no rect " << id;
        return none;
    }

    // The fakes are declared before the presenter and so are destroyed after it, which keeps the
    // raw pointers it was given valid for its whole life.
    FakeLayoutMgr mgr;
    LayoutRoot root;
    LayoutRoom room;
    FakeMainWindow window;
    LayoutView view;
    std::shared_ptr<Param> param;
    std::unique_ptr<LurmontBusiness> presenter;
};

TEST_F(LayoutPresenter, InitHandsTheOfferedLayoutsToTheView)
{
    ASSERT_EQ(view.all.size(), 3u);
    EXPECT_EQ(view.all[0].layoutStyle, 4);
    ASSERT_EQ(view.all[0].rects.size(), 4u);
    // Scaled by the display ratio (1 here), truncated.
    EXPECT_EQ(view.all[0].rects[3].x, 30);
    // 94 over two columns is 47.
    EXPECT_EQ(view.all[0].rects[3].width, 47);
    EXPECT_EQ(view.all[2].rects.size(), 9u);
}

TEST_F(LayoutPresenter, WithoutListedLayoutsTheFixedOnesAreOfferedAtMiniatureSize)
{
    mgr.listsLayouts = false;
    // The fixture's presenter took its layouts while they were still listed, so the fallback needs
    // a new init().
    presenter = std::make_unique<LurmontBusiness>(&view);
    presenter->init(param);
    std::vector<int> types;
    for (const RRtcLayoutInfo &l : view.all)
        types.push_back(l.layoutStyle);
    // The order counts as well as the content: position 5, checked below, is type 4.
    EXPECT_EQ(types, (std::vector<int>{0, 104, 1, 2, 3, 4, 1001, 6, 7, 8, 9, 10, 30, 13, 16}));
    // Four screens at 460 x 280 times 94 / 460: cells of 47 x 28.
    ASSERT_EQ(view.all[5].rects.size(), 4u);
    EXPECT_EQ(view.all[5].rects[0].width, 47);
    EXPECT_EQ(view.all[5].rects[0].height, 28);
}

TEST_F(LayoutPresenter, ALibraryNamingOnlyItsDisplaysStillGivesTheCurrentLayout)
{
    // The empty key now gets an empty list, and the presenter asks again with both displays named.
    mgr.answersEmptyKey = false;
    RCurrentLayoutInfo other = layoutOf(9, {rect(0, 3)}, "2");
    // Leaves the first layout as the one marked as shown, so type 4 must win over 9.
    other.isCurrentDisplay = false;
    mgr.current = {layoutOf(4, {rect(0, 1, 11, "Ann")}, "1"), other};
    view.signal_layoutClicked();
    EXPECT_EQ(view.shown.layoutType, 4);
    EXPECT_EQ(mgr.keys, (std::vector<std::string>{"", "1,2"}));
}

TEST_F(LayoutPresenter, OpeningOnOneDisplayFillsThenShowsTheWindow)
{
    mgr.filter = true;
    mgr.current = {layoutOf(100, {rect(0, 3), rect(1, 3)})};
    // Drops the calls made during init(), since the whole log is compared next.
    view.forget();
    view.signal_layoutClicked();
    // The window is shown last, once its content is in place. The current type is 100, yet the
    // fixed layout handed over is 104.
    EXPECT_EQ(view.calls(),
              (std::vector<std::string>{"resetLayoutActive", "setFixLayout 104",
                                        "setCurrentLayout 0", "enabled 1", "showLayoutWidget 1"}));
    EXPECT_EQ(mgr.keys, (std::vector<std::string>{""}));
    // meetLayouts is 0 here, so neither display counts as selected.
    EXPECT_FALSE(presenter->firstSelected());
    EXPECT_FALSE(presenter->secondSelected());
    // The stored layout keeps the library's own code 100; the change to 104 concerns the fixed
    // layout.
    EXPECT_EQ(presenter->firstLayout().layoutType, 100);
}

TEST_F(LayoutPresenter, OpeningOnTwoDisplaysSelectsTheDisplayShown)
{
    struct Case
    {
        std::string toSet;
        std::string marked;
        bool second;
    };
    // The display named by toSet decides: "2" activates the sync side and selects the second
    // display, "1" the host side and the first.
    for (const Case &c : {Case{"2", "sync 1", true}, Case{"1", "host 1", false}}) {
        mgr.meetLayouts = 1;
        mgr.current = {layoutOf(4, {rect(0, 3)}, c.toSet)};
        // A new presenter for each case keeps the selection of the previous one from carrying
        // over.
        presenter = std::make_unique<LurmontBusiness>(&view);
        presenter->init(param);
        view.forget();
        view.signal_layoutClicked();
        const std::vector<std::string> calls = view.calls();
        // Stops the test before the two index reads below if the log is too short.
        ASSERT_GE(calls.size(), 2u) << c.toSet;
        EXPECT_EQ(calls[0], c.marked);
        EXPECT_EQ(calls[1], "refreshLayoutOptionTab");
        EXPECT_EQ(presenter->secondSelected(), c.second);
        EXPECT_EQ(presenter->firstSelected(), !c.second);
    }
}

TEST_F(LayoutPresenter, APickedLayoutGoesToTheLibraryWithItsCodesMapped)
{
    struct Case
    {
        int picked;
        int sent;
        int topBar;
    };
    // 1001 goes out as 5 and 100 as 104, while 104 and 9 pass unchanged.
    for (const Case &c : {Case{1001, 5, 0}, Case{100, 104, 1}, Case{104, 104, 1}, Case{9, 9, 0}}) {
        // The presenter lives through all four cases, so both logs are emptied for the counts to
        // cover one pick.
        mgr.applied.clear();
        window.forget();
        // The pick arrives with an empty toSet; the presenter has to fill in the display before
        // sending.
        view.signal_layoutChanged(c.picked, layoutOf(c.picked, {rect(0, 3)}, ""));
        ASSERT_EQ(mgr.applied.size(), 1u) << c.picked;
        EXPECT_EQ(mgr.applied[0].layoutType, c.sent);
        EXPECT_EQ(mgr.applied[0].toSet, "1");
        EXPECT_EQ(mgr.applied[0].displayId, 1);
        // The presenter remembers the code it sent, not the one picked: after 1001 it reports 5.
        EXPECT_EQ(presenter->layoutType(), c.sent);
        EXPECT_EQ(window.count("updateLocalStyleState"), 1);
    }
}

TEST_F(LayoutPresenter, TheSecondDisplayKeepsItsOwnLayout)
{
    mgr.meetLayouts = 1;
    // Opening on a layout for display "2" selects the second display, so the pick that follows,
    // which names no display, must go there.
    mgr.current = {layoutOf(4, {rect(0, 3)}, "2")};
    view.signal_layoutClicked();
    view.signal_layoutChanged(9, layoutOf(9, {rect(0, 3)}, ""));
    ASSERT_FALSE(mgr.applied.empty());
    EXPECT_EQ(mgr.applied.back().toSet, "2");
    EXPECT_EQ(presenter->secondLayout().layoutType, 9);
    // The host display's stays as it was when the window opened.
    EXPECT_EQ(presenter->firstLayout().layoutType, 4);
}

TEST_F(LayoutPresenter, AMemberChosenForACellMovesThere)
{
    rudvane::RUserInfo ann;
    ann.userId = 11;
    ann.userName = "Ann";
    room.list = {ann};
    // Ann starts in cell 0 with video 2; cells 1 and 2 are empty.
    mgr.current = {layoutOf(4, {rect(0, 1, 11, "Ann", 2), rect(1, 3), rect(2, 3)})};
    view.forget();
    // Pressing cell 2 of a type 4 layout lists the members and makes the presenter remember the
    // cell for the choice that follows.
    view.signal_participantLayout(2, 4);
    EXPECT_EQ(view.count("showParticipantLayout"), 1);
    ASSERT_EQ(view.members.size(), 1u);
    EXPECT_EQ(presenter->selectedRectId(), 2);

    view.forget();
    // The target cell is not passed here: the 2 matches Ann's video, and the cell is the one
    // remembered above.
    view.signal_selectItem(11, 2, "Ann", 1, 0);
    ASSERT_EQ(mgr.applied.size(), 1u);
    const RCurrentLayoutInfo &sent = mgr.applied[0];
    EXPECT_EQ(rectAt(sent, 2).terSuid, 11);
    EXPECT_EQ(rectAt(sent, 2).nickName, "Ann");
    EXPECT_EQ(rectAt(sent, 2).rectType, 1);
    // Where Ann was is emptied to the view's default kind.
    EXPECT_EQ(rectAt(sent, 0).terSuid, 0);
    EXPECT_EQ(rectAt(sent, 0).videoId, -1);
    EXPECT_EQ(rectAt(sent, 0).nickName, " ");
    EXPECT_EQ(rectAt(sent, 0).rectType, 3);
    // The whole log since the choice: the view hears that its content changed before it gets the
    // new layout.
    EXPECT_EQ(view.calls(),
              (std::vector<std::string>{"notifyViewContentChanged", "setCurrentLayout 0"}));
}

TEST_F(LayoutPresenter, AMemberOntoACellWithAPollListSwapsTheTwo)
{
    // Unlike the empty target in the test above, this cell has an occupant and a poll list, so Bob
    // must not be lost when Ann takes it.
    RCurrentLayoutRect polled = rect(1, 1, 22, "Bob", 4);
    polled.pollIds = {5};
    mgr.current = {layoutOf(4, {rect(0, 1, 11, "Ann", 2), polled})};
    view.signal_participantLayout(1, 4);
    // Ann goes from cell 0 to cell 1 and Bob from 1 to 0; neither cell is cleared.
    view.signal_selectItem(11, 2, "Ann", 1, 0);
    ASSERT_EQ(mgr.applied.size(), 1u);
    EXPECT_EQ(rectAt(mgr.applied[0], 1).terSuid, 11);
    EXPECT_EQ(rectAt(mgr.applied[0], 0).terSuid, 22);
    EXPECT_EQ(rectAt(mgr.applied[0], 0).nickName, "Bob");
}

TEST_F(LayoutPresenter, AMemberOntoItsOwnCellOnlyReapplies)
{
    mgr.current = {layoutOf(4, {rect(0, 1, 11, "Ann", 2), rect(1, 3)})};
    view.signal_participantLayout(0, 4);
    // Called after the cell was pressed, so the count at the end covers the choice alone.
    view.forget();
    view.signal_selectItem(11, 2, "Ann", 1, 0);
    ASSERT_EQ(mgr.applied.size(), 1u);
    EXPECT_EQ(rectAt(mgr.applied[0], 0).terSuid, 11);
    // -1 stands for no cell selected: the selection ends even though nothing moved.
    EXPECT_EQ(presenter->selectedRectId(), -1);
    EXPECT_EQ(view.count("notifyViewContentChanged"), 0);
}

TEST_F(LayoutPresenter, NoCurrentLayoutSendsNothing)
{
    // The manager's list is empty from the start, so neither a choice nor a cancel has a layout to
    // edit.
    view.signal_participantLayout(0, 4);
    view.signal_selectItem(11, 2, "Ann", 1, 0);
    view.signal_cancleLayoutChange(3);
    EXPECT_TRUE(mgr.applied.empty());
}

TEST_F(LayoutPresenter, ACellOfTheAutomaticLayoutOffersNoMembers)
{
    // Layout type 0 is the automatic one; the same signal with type 4 does show the members.
    view.signal_participantLayout(0, 0);
    EXPECT_EQ(view.count("showParticipantLayout"), 0);
}

TEST_F(LayoutPresenter, CancellingClearsEveryCellOfAnotherKind)
{
    // Cells 0 and 1 are of kinds 1 and 6, and cell 2 is already of kind 3. Its name "x" is a
    // marker that would turn into a blank if the cell were rewritten.
    mgr.current = {layoutOf(4, {rect(0, 1, 11, "Ann", 2), rect(1, 6), rect(2, 3, 0, "x")})};
    view.signal_cancleLayoutChange(3);
    ASSERT_EQ(mgr.applied.size(), 1u);
    EXPECT_EQ(rectAt(mgr.applied[0], 0).rectType, 3);
    EXPECT_EQ(rectAt(mgr.applied[0], 0).nickName, " ");
    EXPECT_EQ(rectAt(mgr.applied[0], 1).rectType, 3);
    // A cell already of the kind keeps what it had.
    EXPECT_EQ(rectAt(mgr.applied[0], 2).nickName, "x");
}

TEST_F(LayoutPresenter, TheFilterAndTheRoomQueriesReachTheManagers)
{
    view.signal_filteClicked(1);
    view.signal_filteClicked(0);
    EXPECT_EQ(mgr.count("setLayoutFilter 1"), 1);
    EXPECT_EQ(mgr.count("setLayoutFilter 0"), 1);
    room.chair = true;
    room.roomMode = 1;
    // Starts as false so that the true below can come from the room alone. The signal answers
    // through the reference, before it returns.
    bool chair = false;
    view.signal_getIsChair(chair);
    EXPECT_TRUE(chair);
    rudvane::RRoomDetailInfo detail;
    view.signal_getRoomDetailInfo(detail);
    EXPECT_EQ(detail.roomMode, 1);
}

TEST_F(LayoutPresenter, LibraryLayoutChangesFollowTheRoomMode)
{
    struct Case
    {
        bool chair;
        int mode;
        std::vector<std::string> keys;
    };
    // A chair in mode 1 asks for both displays, while in mode 0 chair and member alike ask with
    // the empty key. A member who is not the chair asks nothing in mode 1.
    for (const Case &c :
         {Case{true, 1, {"1,2"}}, Case{true, 0, {""}}, Case{false, 0, {""}}, Case{false, 1, {}}}) {
        room.chair = c.chair;
        room.roomMode = c.mode;
        mgr.keys.clear();
        mgr.current = {layoutOf(104, {rect(0, 2)})};
        presenter->onLayoutChanged();
        EXPECT_EQ(mgr.keys, c.keys) << c.chair << c.mode;
    }
}

TEST_F(LayoutPresenter, OnlyAnotherMembersShareStartOrStopRefreshes)
{
    struct Case
    {
        int user;
        int state;
        bool refreshed;
    };
    // User 7 is the local one, so that share start is ignored. For user 8, states 1 and 0 refresh
    // and state 2 does not.
    for (const Case &c :
         {Case{7, 1, false}, Case{8, 2, false}, Case{8, 1, true}, Case{8, 0, true}}) {
        mgr.keys.clear();
        presenter->onOtherShareState(c.user, c.state);
        // A refresh shows as a query for the current layout, whatever its key.
        EXPECT_EQ(!mgr.keys.empty(), c.refreshed) << c.user << " " << c.state;
    }
}

TEST_F(LayoutPresenter, AMemberWhoLeavesIsClearedFromEveryCell)
{
    // Member 11 holds an ordinary cell and the speaker cell, member 12 a third one, so clearing
    // too little or too much would show.
    mgr.current = {
        layoutOf(4, {rect(0, 1, 11, "Ann"), rect(1, 2, 11, "Ann"), rect(2, 1, 12, "C")})};
    // Gives the presenter this layout before the member leaves.
    presenter->onLayoutChanged();
    view.visible = true;
    // Differs from the fake's usual 3, which proves that the cleared cell takes its kind from the
    // view.
    view.defaultType = 6;
    view.forget();
    // Called by name through Qt's meta-object system, so the argument type must match the slot's
    // signature. On the object's own thread the call is direct, and its effects can be checked at
    // once.
    QMetaObject::invokeMethod(presenter.get(), "slot_removeTerm", Q_ARG(qint64, 11));
    EXPECT_EQ(view.calls().front(), "removeTerm 11");
    ASSERT_FALSE(mgr.applied.empty());
    const RCurrentLayoutInfo &sent = mgr.applied.back();
    EXPECT_EQ(rectAt(sent, 0).rectType, 6);
    EXPECT_EQ(rectAt(sent, 0).nickName, " ");
    // The speaker cell stays a speaker cell.
    EXPECT_EQ(rectAt(sent, 1).rectType, 2);
    EXPECT_EQ(rectAt(sent, 2).nickName, "C");
}

TEST_F(LayoutPresenter, TheMainWindowsPreviewAsksForTheSpeakerOrAutomaticLayout)
{
    // True asks for the speaker layout, 104, and false for the automatic one, 0.
    window.signal_changeLayoutModel(true);
    window.signal_changeLayoutModel(false);
    EXPECT_EQ(view.count("updateFixLayout 104"), 1);
    EXPECT_EQ(view.count("updateFixLayout 0"), 1);
}

} // namespace

// The library answers the layouts asked for and then, last, the one shown
// as the current display: the dialog edits that one, though the layout of
// the display not shown comes after the one shown among those asked for.
TEST_F(LayoutPresenter, TheLibrarysTrailingCurrentDisplayIsTheLayoutEdited)
{
    const RCurrentLayoutInfo local = layoutOf(4, {rect(0, 1, 11, "Ann")}, "1");
    RCurrentLayoutInfo conference = layoutOf(9, {rect(0, 3), rect(1, 3)}, "2");
    conference.isCurrentDisplay = false;
    // The layout shown appears twice, first among those asked for and again at the end, with the
    // other display's between them.
    mgr.current = {local, conference, local};
    view.signal_layoutClicked();
    EXPECT_EQ(view.shown.toSet, "1");
    EXPECT_EQ(view.shown.layoutType, 4);
    // One cell confirms that the cells, too, are those of the local layout; the conference layout
    // has two.
    EXPECT_EQ(view.shown.rectList.size(), 1u);

    // As chair in mode 1 the presenter asks for both displays, so one change report fills the
    // first and the second layout.
    room.chair = true;
    room.roomMode = 1;
    presenter->onLayoutChanged();
    EXPECT_EQ(presenter->firstLayout().layoutType, 4);
    EXPECT_EQ(presenter->secondLayout().layoutType, 9);
    // Loading the second display's layout must not move the editing away from the display shown.
    EXPECT_EQ(presenter->editLayout().toSet, "1");
}

// The room's reports through the engine's room adapter: a rename reaches the
// open dialog's member list; the local user's move to the waiting area (not
// the chair's, not another's) takes the share area away.
TEST_F(LayoutPresenter, TheRoomsRenamesAndTheOwnMoveToTheWaitingAreaReachTheDialog)
{
    // Declared before the presenter wired to it, so it is destroyed after it.
    RRtcRoomCallBack adapter;
    param->roomCallBack = &adapter;
    // The fixture's presenter was initialised without the adapter and cannot hear it, so a second
    // one is set up on the same view.
    LurmontBusiness wired(&view);
    wired.init(param);
    // The same id as the room's local user, so that both sources agree on who is local.
    RDaveVOMeetingData::instance()->setUserId(7);
    view.visible = true;
    const auto report = [&](RParticipantEvent::Kind kind, int userId, const std::string &text) {
        // Limits each check to the calls caused by the event being reported.
        view.forget();
        RParticipantEvent e;
        e.kind = kind;
        e.userId = userId;
        e.text = text;
        adapter.onParticipantEvent(e);
        // Delivered on this thread, through the adapter's queue.
        QCoreApplication::sendPostedEvents();
    };

    report(RParticipantEvent::Rename, 11, "Ann B");
    // Comparing the full log also shows that the rename arrives once, although two presenters
    // share the view.
    EXPECT_EQ(view.calls(), std::vector<std::string>{"rename 11 Ann B"});
    // A dialog that is not open is not told.
    view.visible = false;
    report(RParticipantEvent::Rename, 11, "Ann C");
    EXPECT_TRUE(view.calls().empty());

    report(RParticipantEvent::WaitAreaJoin, 7, std::string());
    // The dialog is still closed here: unlike a rename, the loss of the share area is passed on
    // regardless. The trailing blank comes from the empty name.
    EXPECT_EQ(view.calls(), std::vector<std::string>{"share 0 "});
    report(RParticipantEvent::WaitAreaJoin, 11, std::string());
    EXPECT_TRUE(view.calls().empty()) << "another's move took the share area away";
    // Set last, because the first waiting area report needs a local user who is not the chair.
    room.chair = true;
    report(RParticipantEvent::WaitAreaJoin, 7, std::string());
    EXPECT_TRUE(view.calls().empty()) << "the chair is never moved";
}
