// The layout road on the real component, window and presenter over a layout
// manager that shows what it is given: the Layout button opens the window
// with the current layout, another layout is picked and reaches the
// manager, a cell gets a member from the member page.
#include "meetingui/layout/CenterLayoutWidget.h"
#include "meetingui/layout/LayoutDisplayMember.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/layout/changeLayoutPage.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"

#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace presenterfakes;
using Zq::RDaveVOPresenter::LurmontBusiness;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOView::LurmontComponent;

namespace {

// Gives the presenter the fake manager through getLayoutMgr. The pointer is borrowed and stays
// null until the test sets it, so the FakeLayoutMgr has to outlive this object; the test declares
// it first for that.
class RoadRoot : public NullRtcRoot
{
public:
    FakeLayoutMgr *mgr = nullptr;
    rudvane::LurmontMgr *getLayoutMgr() override { return mgr; }
};

// The room side of the road: a room in state 2 and whatever user list the test stored. getUserList
// ignores the requested list type, so a caller gets the same users whichever type it asks for.
class RoadRoom : public NullRoomControlMgr
{
public:
    std::list<rudvane::RUserInfo> users;
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        // With state 2 the Layout button goes on to its further questions and can open the window;
        // in LayoutWindowTest.cpp states 1 and 8 stop it at this first answer.
        info.roomState = 2;
        return {};
    }
    rudvane::RResult getUserList(std::list<rudvane::RUserInfo> &out,
                                 rudvane::eRUserListType) override
    {
        out = users;
        return {};
    }
};

rudvane::RUserInfo user(int id, const std::string &name)
{
    rudvane::RUserInfo u;
    u.userId = id;
    u.userName = name;
    // The member page lists online users, so without this flag Bob would be missing when the test
    // looks for his row.
    u.isOnLine = true;
    return u;
}

// Finds a button by the rect id kept in its "value" property, because a position in buttons() need
// not equal the id. Returns null when no button matches, and the calls below use the result
// directly, so the id must exist in the layout.
QPushButton *cell(RItemLayoutWidget *item, int id)
{
    for (QPushButton *b : item->buttons())
        if (b->property("value").toInt() == id)
            return b;
    return nullptr;
}

} // namespace

TEST(LayoutRoad, ButtonOpensPickAnotherLayoutThenPutAMemberInACell)
{
    FakeLayoutMgr mgr;
    RoadRoot root;
    root.mgr = &mgr;
    RoadRoom room;
    room.users = {user(11, "Ann"), user(12, "Bob")};
    rudvane::RCurrentLayoutInfo shown;
    shown.layoutType = 4;
    shown.toSet = "1";
    shown.isCurrentDisplay = true;
    // Cell 0 shows a member (rect type 1, user 11); cells 1 to 3 are automatic (type 3, user 0)
    // with a blank name. That blank reaches the screen as "auto", which the check on cell 1 below
    // relies on.
    for (int i = 0; i < 4; ++i) {
        rudvane::RCurrentLayoutRect r;
        r.rectId = i;
        r.rectType = i == 0 ? 1 : 3;
        r.terSuid = i == 0 ? 11 : 0;
        r.nickName = i == 0 ? "Ann" : " ";
        shown.rectList.push_back(r);
    }
    mgr.current = {shown};

    QWidget bar;
    LurmontComponent component;
    auto param = std::make_shared<Param>();
    param->rtcRoot = &root;
    param->roomControlMgr = &room;
    // Declared after the component it points to, so it is destroyed first.
    LurmontBusiness presenter(&component);
    presenter.init(param);
    MeetLayoutWidget *window = component.layoutWindow();
    // The three miniatures are there after init alone, before the window was opened. The
    // nine-screen one is the third, which the index 2 below depends on.
    ASSERT_EQ(window->changePage()->items().size(), 3);

    auto *button = static_cast<RGraphicButton *>(component.getHomePageButton(&bar));
    emit button->signal_clicked();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentPage(), 1);
    RItemLayoutWidget *preview = window->layoutPanel()->previewItem();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->buttons().size(), 4);
    EXPECT_EQ(cell(preview, 0)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(cell(preview, 1)->text(), QStringLiteral("auto"));

    // Change, then the nine-screen miniature.
    window->layoutPanel()->changeButton()->click();
    EXPECT_EQ(window->currentPage(), 2);
    auto *nine = static_cast<RItemLayoutWidget *>(window->changePage()->items()[2]);
    cell(nine, 4)->click();
    ASSERT_EQ(mgr.applied.size(), 1u);
    EXPECT_EQ(mgr.applied[0].layoutType, 9);
    EXPECT_EQ(mgr.applied[0].toSet, "1");
    EXPECT_EQ(mgr.applied[0].rectList.size(), 9u);
    EXPECT_EQ(window->currentPage(), 1);
    // Fetched again because the earlier pointer stood for the four-cell layout; the pick may have
    // built the preview anew.
    preview = window->layoutPanel()->previewItem();
    ASSERT_EQ(preview->buttons().size(), 9);

    // Cell 2 of the new layout: the member page lists the members.
    cell(preview, 2)->click();
    EXPECT_EQ(window->layoutPanel()->currentPage(), 1);
    LayoutDisplayMember *members = window->layoutPanel()->memberPage();
    const QList<QStandardItem *> bob = members->model()->findItems(QStringLiteral("Bob"));
    ASSERT_EQ(bob.size(), 1);
    // Selecting the row is the pick itself: the next check finds a second layout at the manager
    // with no confirming step in between.
    members->listView()->selectionModel()->select(bob.first()->index(),
                                                  QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(mgr.applied.size(), 2u);
    const rudvane::RCurrentLayoutInfo &sent = mgr.applied[1];
    EXPECT_EQ(sent.layoutType, 9);
    // Without this flag the loop would pass silently if no rect had id 2, since its expectations
    // would not run.
    bool found = false;
    for (const rudvane::RCurrentLayoutRect &r : sent.rectList)
        if (r.rectId == 2) {
            found = true;
            EXPECT_EQ(r.terSuid, 12);
            EXPECT_EQ(r.nickName, "Bob");
            EXPECT_EQ(r.rectType, 1);
        }
    EXPECT_TRUE(found);
    // Back on the layout page, the cell names its member.
    EXPECT_EQ(window->layoutPanel()->currentPage(), 0);
    EXPECT_EQ(cell(window->layoutPanel()->previewItem(), 2)->text(), QStringLiteral("Bob"));
    EXPECT_TRUE(window->layoutPanel()->cancelButton()->isEnabled());
    window->hide();
}
