// The meeting window's context menu through its view interface: a right
// click asks for the participant under the cursor, the answer opens a menu
// inside the video area with the window's own items, a chosen item becomes
// the presenters' request, and an offline participant or an answer without
// layout items does nothing.
#include "meetingui/mainwindow/RContextMenu.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RLayoutRecords.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RDaveVOView;

namespace {

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    rudvane::RUserInfo peer;
    bool chair = true;
    std::vector<boost::signals2::scoped_connection> links;
    std::vector<std::pair<QPoint, bool>> asked;
    std::vector<std::pair<int, int>> audio;
    std::vector<int> dropped;
    std::vector<std::pair<int, unsigned long long>> coHost;
    bool exposed = false;

    Scene()
    {
        peer.userId = 7;
        peer.isOnLine = true;
        peer.videoState = rudvane::eRDevOn;
        peer.videoPw = 1;
        links.emplace_back(view->signal_getIsChair.connect([this](bool &c) { c = chair; }));
        links.emplace_back(view->signal_getUserInfo.connect([this](rudvane::RUserInfo &u, int id) {
            if (id == peer.userId)
                u = peer;
        }));
        links.emplace_back(view->signal_showContextMenu.connect(
            [this](const QPoint &p, bool small) { asked.emplace_back(p, small); }));
        links.emplace_back(view->signal_changeAudioState.connect(
            [this](int id, zqview::eMicState s) { audio.emplace_back(id, int(s)); }));
        links.emplace_back(
            view->signal_dropUser.connect([this](int id) { dropped.push_back(id); }));
        links.emplace_back(view->signal_setCoHost.connect(
            [this](rudvane::eRCoHostCtrlOp op, unsigned long long id) {
                coHost.emplace_back(int(op), id);
            }));
        view->showMainPage(std::string(), std::string(), false);
        window.resize(1200, 700);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, 30000);
    }
    rudvane::LurmontMenu layoutMenu() const
    {
        rudvane::LurmontMenu m;
        m.suid = 7;
        m.videoId = 3;
        m.isShowMute = true;
        m.isShowRemove = true;
        return m;
    }
};

} // namespace

TEST(ContextMenuWindow, ARightClickAsksForTheParticipantUnderTheCursor)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    QWidget *video = s.window.centreWidget();
    ASSERT_NE(video, nullptr);
    emit video->customContextMenuRequested(QPoint(40, 30));
    ASSERT_EQ(s.asked.size(), 1u);
    EXPECT_EQ(s.asked[0].first, QPoint(40, 30));
    EXPECT_FALSE(s.asked[0].second);
}

TEST(ContextMenuWindow, TheAnswerOpensAMenuInsideTheVideoAndItsItemsBecomeRequests)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    QWidget *video = s.window.centreWidget();
    rudvane::LurmontMenu m = s.layoutMenu();
    // A click near the bottom right corner: the menu opens shifted inside.
    const QPoint click(video->width() - 5, video->height() - 5);
    s.view->showContextMenu(click, m, false);
    RContextMenu *menu = s.window.contextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
    EXPECT_TRUE(menu->isTypeVisible(RContextMenu::eMute));
    EXPECT_TRUE(menu->isTypeVisible(RContextMenu::eRemove));
    // The chair may make the peer a co-host.
    EXPECT_TRUE(menu->isTypeVisible(RContextMenu::eMakeCoHost));
    EXPECT_FALSE(menu->isTypeVisible(RContextMenu::eRename));
    const QRect area(video->mapToGlobal(QPoint(0, 0)), video->size());
    EXPECT_TRUE(area.contains(QRect(menu->pos(), menu->size()))) << menu->pos().x();

    menu->slot_itemClicked(0);
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(s.audio.size(), 1u);
    EXPECT_EQ(s.audio[0], std::make_pair(7, int(zqview::Mic_Mute)));

    // Each opening makes a new menu.
    s.view->showContextMenu(QPoint(10, 10), m, false);
    RContextMenu *second = s.window.contextMenu();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, menu);
    second->slot_itemClicked(11);
    ASSERT_EQ(s.coHost.size(), 1u);
    EXPECT_EQ(s.coHost[0], std::make_pair(1, 7ull));
    s.view->showContextMenu(QPoint(10, 10), m, false);
    s.window.contextMenu()->slot_itemClicked(13);
    EXPECT_EQ(s.dropped, std::vector<int>{7});

    s.view->showContextMenu(QPoint(10, 10), m, false);
    ASSERT_TRUE(s.window.contextMenu()->isVisible());
    s.view->hideContextMenu();
    EXPECT_FALSE(s.window.contextMenu()->isVisible());
}

TEST(ContextMenuWindow, NoMenuWithoutLayoutItemsAndNothingForAnOfflinePeer)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    rudvane::LurmontMenu none;
    none.suid = 7;
    s.view->showContextMenu(QPoint(10, 10), none, false);
    ASSERT_NE(s.window.contextMenu(), nullptr);
    EXPECT_FALSE(s.window.contextMenu()->isVisible());

    rudvane::LurmontMenu m = s.layoutMenu();
    s.view->showContextMenu(QPoint(10, 10), m, false);
    s.peer.isOnLine = false;
    s.window.contextMenu()->slot_itemClicked(13);
    EXPECT_TRUE(s.dropped.empty());

    // A small-window opening without the small window makes no menu.
    s.view->showContextMenu(QPoint(10, 10), m, true);
    EXPECT_EQ(s.window.contextMenu(), nullptr);
}

// Rename: the prompt opens in place (no nested loop) with its limits; an
// empty name keeps it open; a name becomes the request for the menu's
// participant and closes the menu.
TEST(ContextMenuWindow, RenameAsksInPlaceAndRequestsTheName)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    std::vector<std::pair<std::string, int>> renames;
    s.links.emplace_back(s.view->signal_renameUser.connect(
        [&](const std::string &name, int id) { renames.emplace_back(name, id); }));
    rudvane::LurmontMenu m = s.layoutMenu();
    m.isShowRename = true;
    s.view->showContextMenu(QPoint(10, 10), m, false);
    ASSERT_NE(s.window.contextMenu(), nullptr);
    s.window.contextMenu()->slot_itemClicked(2);
    RInputDialog *prompt = s.window.renameDialog();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_FALSE(prompt->isModal());
    auto *edit = prompt->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), 30);
    QMetaObject::invokeMethod(&s.window, "slot_onRenameAccept");
    EXPECT_TRUE(renames.empty()) << "an empty name was asked for";
    prompt->setText(QStringLiteral("  Ada Lovelace "));
    QMetaObject::invokeMethod(&s.window, "slot_onRenameAccept");
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0], std::make_pair(std::string("Ada Lovelace"), 7));
}
