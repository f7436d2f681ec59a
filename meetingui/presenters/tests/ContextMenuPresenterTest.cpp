// The main-screen presenter answering the meeting window's right click: the
// layout manager's participant under the point opens the window's menu (for
// the video area or the small video window), a refused query hides it, and
// without a layout manager nothing happens.
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class Layout : public FakeLayoutMgr
{
public:
    bool answers = true;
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
};

class Root : public NullRtcRoot
{
public:
    rudvane::LurmontMgr *layout = nullptr;
    rudvane::RRoomControlMgr *room = nullptr;
    rudvane::LurmontMgr *getLayoutMgr() override { return layout; }
    rudvane::RRoomControlMgr *getRoomControlMgr() override { return room; }
};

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

struct Scene
{
    QTemporaryDir dir;
    Layout layout;
    Root root;
    NullRoomControlMgr room;
    Window window;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
    explicit Scene(bool withLayout)
    {
        root.layout = withLayout ? &layout : nullptr;
        root.room = &room;
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->mainWindowView = &window;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        business.init(param);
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
    s.window.signal_showContextMenu(QPoint(5, 6), true);
    EXPECT_EQ(s.window.calls(), (std::vector<std::string>{"showContextMenu 5 6 1"}));

    s.window.forget();
    s.layout.answers = false;
    s.window.signal_showContextMenu(QPoint(5, 6), false);
    EXPECT_EQ(s.window.calls(), (std::vector<std::string>{"hideContextMenu"}));
}

TEST(ContextMenuPresenter, NothingWithoutALayoutManager)
{
    Scene s(false);
    s.window.signal_showContextMenu(QPoint(5, 6), false);
    EXPECT_TRUE(s.window.calls().empty());
}
