// The main-screen presenter answering the meeting window's right click: the
// layout manager's participant under the point opens the window's menu (for
// the video area or the small video window), a refused query hides it, and
// without a layout manager nothing happens.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// Both switches are read when a call arrives, so a test can change the answer halfway through one
// Scene. The request is noted before the outcome is chosen, which keeps refused calls in calls()
// too.
class Layout : public FakeLayoutMgr
{
public:
    bool answers = true;
    // Fills the caller's menu only when it answers. A refused query returns bSuccess false and
    // leaves the menu as it was passed in.
    rudvane::RResult getLayoutPoint(rudvane::LurmontMenu &menu, int x, int y, bool pri) override
    {
        note("getLayoutPoint " + std::to_string(x) + " " + std::to_string(y) + " " +
             (pri ? "1" : "0"));
        rudvane::RResult r;
        r.bSuccess = answers;
        if (answers) {
            menu.suid = 8;
            menu.videoId = 2;
            menu.isShowRemove = true;
        }
        return r;
    }
    // The local-view items: refused with a reason while refuse is set.
    bool refuse = false;
    rudvane::RResult selectUserVideo(uint64_t user, int stream) override
    {
        return viewAnswer("selectUserVideo", user, stream);
    }
    rudvane::RResult cancelUserVideo(uint64_t user, int stream) override
    {
        return viewAnswer("cancelUserVideo", user, stream);
    }

private:
    // Shared by both view requests, so their notes have one format, such as "selectUserVideo 9001
    // 3". An accepted request returns RResult just as constructed.
    rudvane::RResult viewAnswer(const std::string &what, uint64_t user, int stream)
    {
        note(what + " " + std::to_string(user) + " " + std::to_string(stream));
        rudvane::RResult r;
        if (refuse) {
            r.bSuccess = false;
            r.strErrorReason = "refused";
        }
        return r;
    }
};

// Replaces the null getters of NullRtcRoot with pointers a test can set, and notes nothing. A null
// layout stands for an engine without a layout manager.
class Root : public NullRtcRoot
{
public:
    rudvane::LurmontMgr *layout = nullptr;
    rudvane::RRoomControlMgr *room = nullptr;
    rudvane::LurmontMgr *getLayoutMgr() override { return layout; }
    rudvane::RRoomControlMgr *getRoomControlMgr() override { return room; }
};

// Keeps a copy of the menu, because the reference need not outlive the call, and notes the
// arguments so that tests can compare whole calls.
class Window : public FakeMainWindow
{
public:
    rudvane::LurmontMenu shown;
    void showContextMenu(QPoint p, rudvane::LurmontMenu &menu, bool small) override
    {
        shown = menu;
        note("showContextMenu " + std::to_string(p.x()) + " " + std::to_string(p.y()) + " " +
             (small ? "1" : "0"));
    }
    void hideContextMenu() override { note("hideContextMenu"); }
};

// Members are destroyed in reverse order, so business goes before the window, root, room and
// layout whose addresses param carries.
struct Scene
{
    QTemporaryDir dir;
    Layout layout;
    Root root;
    NullRoomControlMgr room;
    Window window;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
    RRtcRoomCallBack roomEvents;
    // Every pointer is in param before init receives it, and the settings path is moved into the
    // temporary directory first.
    explicit Scene(bool withLayout)
    {
        param->roomCallBack = &roomEvents;
        root.layout = withLayout ? &layout : nullptr;
        root.room = &room;
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        business.init(param);
        // Drops what init itself made the window do, so the exact lists in the tests hold only
        // what their own signals caused.
        window.forget();
    }
};

} // namespace

TEST(ContextMenuPresenter, TheParticipantUnderThePointOpensTheWindowsMenu)
{
    Scene s(true);
    s.window.signal_showContextMenu(QPoint(120, 80), false);
    EXPECT_EQ(s.layout.calls(), (std::vector<std::string>{"getLayoutPoint 120 80 0"}));
    EXPECT_EQ(s.window.calls(), (std::vector<std::string>{"showContextMenu 120 80 0"}));
    EXPECT_EQ(s.window.shown.suid, 8);
    EXPECT_EQ(s.window.shown.videoId, 2);
    EXPECT_TRUE(s.window.shown.isShowRemove);

    s.window.forget();
    // The last digit of the note is the small flag: "5 6 1" here, against "5 6 0" for a click on
    // the video area.
    s.window.signal_showContextMenu(QPoint(5, 6), true);
    EXPECT_EQ(s.window.calls(), (std::vector<std::string>{"showContextMenu 5 6 1"}));

    s.window.forget();
    s.layout.answers = false;
    s.window.signal_showContextMenu(QPoint(5, 6), false);
    EXPECT_EQ(s.window.calls(), (std::vector<std::string>{"hideContextMenu"}));
}

// The menu's local-view items go to the layout manager with the user and
// stream; a refusal with a reason shows it as the window's tip.
TEST(ContextMenuPresenter, LocalViewItemsGoToTheLayoutManagerAndARefusalIsShown)
{
    const struct
    {
        bool select;
        bool refuse;
        const char *call;
        bool tip;
    } cases[] = {
        {true, false, "selectUserVideo 9001 3", false},
        {false, false, "cancelUserVideo 9001 3", false},
        {true, true, "selectUserVideo 9001 3", true},
        {false, true, "cancelUserVideo 9001 3", true},
    };
    for (const auto &c : cases) {
        // A fresh Scene for each row keeps a tip from one row out of the next row's count.
        Scene s(true);
        s.layout.refuse = c.refuse;
        if (c.select)
            s.window.signal_selectUserVideo(9001, 3);
        else
            s.window.signal_cancelUserVideo(9001, 3);
        EXPECT_EQ(s.layout.calls(), (std::vector<std::string>{c.call})) << c.call;
        // Window inherits this operation, so only the number of tips is checked, not their text.
        EXPECT_EQ(s.window.count("showShowTipWidget"), c.tip ? 1 : 0) << c.call << " " << c.refuse;
    }
}

// The co-host items go to the room-control manager.
TEST(ContextMenuPresenter, CoHostItemsGoToTheRoomControlManager)
{
    Scene s(true);
    // The count shows that both operation values are passed on. Neither the value nor the user id
    // is part of the note.
    s.window.signal_setCoHost(static_cast<rudvane::eRCoHostCtrlOp>(1), 9001);
    s.window.signal_setCoHost(static_cast<rudvane::eRCoHostCtrlOp>(2), 9001);
    EXPECT_EQ(s.room.count("setUserToCoHost"), 2);
}

// The room's camera-control reports, made on the library's threads, reach
// the window on its own thread.
TEST(ContextMenuPresenter, CameraControlReportsReachTheWindow)
{
    Scene s(true);
    std::thread library([&] {
        s.roomEvents.onUserVideoControl(7, 0);
        s.roomEvents.onUserVideoControlApply(7, true);
    });
    // The join comes before the event loop runs, so a report that waited for the window's thread
    // would hang here. qWaitFor then processes the events that bring the reports over.
    library.join();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return s.window.count("onUserVideoControlConfirm") == 1 &&
                   s.window.count("onUserVideoControlApplyConfirm") == 1;
        },
        30000));
}

// A new display name reaches the room for the local user only.
TEST(ContextMenuPresenter, OnlyTheLocalUserIsRenamed)
{
    Scene s(true);
    // NullRoomControlMgr answers 0 for every id type, so local is 0 and local + 1 is user 1,
    // somebody else.
    const int local = s.room.getUserId(rudvane::eRUserIdType(4));
    s.window.signal_renameUser("New name", local + 1);
    EXPECT_EQ(s.room.count("changeUserName"), 0);
    // An empty name is dropped even when the id is the local user's.
    s.window.signal_renameUser("", local);
    EXPECT_EQ(s.room.count("changeUserName"), 0);
    s.window.signal_renameUser("New name", local);
    EXPECT_EQ(s.room.count("changeUserName"), 1);
}

TEST(ContextMenuPresenter, NothingWithoutALayoutManager)
{
    // Not even hideContextMenu is expected here, unlike after a refused query.
    Scene s(false);
    s.window.signal_showContextMenu(QPoint(5, 6), false);
    EXPECT_TRUE(s.window.calls().empty());
}
