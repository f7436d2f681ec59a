// The moderator-management component: the "More" button and the entries
// its menu offers by room and role, the menu's requests as the view's
// signals, the refusals that send nothing (lock in a seminar, modes during
// a roll call or with the layout window open), the live dialog and link,
// and the button following the local role.
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace Zq::RDaveVOView;
using Menu = RModeratorManageMoreMenu;

namespace {

struct Scene
{
    QTemporaryDir dir;
    QWidget bar;
    RModeratorManageComponent component;
    RIModeratorManageView *view = &component;
    bool chair = true, coHost = false, joining = false, rollCall = false, layoutOpen = false;
    bool audienceMayApply = false, callWaitOpen = false, chairKnown = true;
    bool setAudienceAnswer = true;
    rudvane::RRoomInfo room;
    rudvane::RRoomDetailInfo detail;
    std::vector<int> locks, records, lives;
    std::vector<rudvane::RLiveInfo> liveInfos;
    std::vector<int> modes;
    int reconnectNotices = 0;
    std::vector<boost::signals2::scoped_connection> links;

    explicit Scene(int btnRecord = 0)
    {
        const QString ini = dir.filePath("davevo.ini");
        std::ofstream(ini.toStdString()) << "[TestControlBtn]\nBtnRecord=" << btnRecord << "\n";
        component.setSettingsFile(ini);
        room.roomName = "weekly";
        RModeratorManageComponent::MeetingFacts facts;
        facts.isChair = [this] { return chair; };
        facts.isCoHost = [this] { return coHost; };
        facts.isJoiningRoom = [this] { return joining; };
        facts.localUserId = [] { return 5; };
        facts.chairUser = [this](rudvane::RUserInfo &u) {
            u.userId = 5;
            u.userName = "Ada";
            return chairKnown;
        };
        component.setMeetingFacts(std::move(facts));
        links.emplace_back(view->signal_getIsChair.connect([this](bool &c) { c = chair; }));
        links.emplace_back(
            view->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &r) { r = room; }));
        links.emplace_back(view->signal_RRoomDetailInfo.connect(
            [this](rudvane::RRoomDetailInfo &d) { d = detail; }));
        links.emplace_back(
            view->signal_AudientToRoomIsEnable.connect([this](bool &a) { a = audienceMayApply; }));
        links.emplace_back(
            view->signal_getIsCallWaitOpen.connect([this](bool &o) { o = callWaitOpen; }));
        links.emplace_back(
            view->signal_getRollCallState.connect([this](bool &r) { r = rollCall; }));
        links.emplace_back(
            view->signal_LayoutWidgetVisible.connect([this](bool &v) { v = layoutOpen; }));
        links.emplace_back(view->signal_setAudientToRoomEnable.connect(
            [this](bool) { return setAudienceAnswer; }));
        links.emplace_back(view->signal_moderatorManageLockRoomState.connect(
            [this](RIModeratorManageView::eModeratorManageLockRoomState s) {
                locks.push_back(s);
            }));
        links.emplace_back(view->signal_moderatorManageRoomRecordState.connect(
            [this](RIModeratorManageView::eModeratorManageRoomRecordState s) {
                records.push_back(s);
            }));
        links.emplace_back(view->signal_moderatorManageRoomLiveState.connect(
            [this](RIModeratorManageView::eModeratorManageRoomLiveState s,
                   rudvane::RLiveInfo &info) {
                lives.push_back(s);
                liveInfos.push_back(info);
            }));
        links.emplace_back(view->signal_RoomMode.connect(
            [this](rudvane::eRoomMode &m) { modes.push_back(static_cast<int>(m)); }));
        links.emplace_back(
            view->signal_showReconnectWidget.connect([this] { ++reconnectNotices; }));
    }
    Menu *menu()
    {
        component.getHomePageButton(&bar);
        return component.menu();
    }
    bool offered(Menu::eButtonType type) { return !menu()->button(type)->isHidden(); }
    QString tip() { return menu()->tipDialog() ? menu()->tipDialog()->tipMessage() : QString(); }
};

} // namespace

TEST(ModeratorManageComponent, OneButtonAndOneMenu)
{
    Scene s;
    QWidget *first = s.component.getHomePageButton(&s.bar);
    Menu *menu = s.component.menu();
    EXPECT_EQ(s.component.getHomePageButton(&s.bar), first);
    EXPECT_EQ(s.component.menu(), menu);
    EXPECT_EQ(first->objectName(), QStringLiteral("btnModeratorManage"));
    EXPECT_EQ(first->width(), static_cast<int>(80 * Wendrill::displayRadio()));
    EXPECT_EQ(s.component.getID(), 15);
    EXPECT_EQ(s.component.role(), IComponent::Role_ToolBar) << "the window would not place it";
    EXPECT_EQ(s.component.getHomePageWidget(), menu);
}

// Entries by room and role, and the record switch of the settings file.
TEST(ModeratorManageComponent, TheMenuOffersEntriesByRoomAndRole)
{
    const struct
    {
        int roomType;
        bool chair, coHost, audienceMayApply;
        int roomMode;
        bool allow, forbid, callWait, chairMode, freeMode;
    } cases[] = {
        {0, true, false, false, 0, false, false, true, false, true},
        {0, true, false, false, 1, false, false, true, true, false},
        {1, false, true, false, 0, true, false, false, false, false},
        {1, true, false, true, 0, false, true, false, false, true},
        {0, false, true, false, 0, false, false, true, false, false},
    };
    for (const auto &c : cases) {
        Scene s;
        s.room.roomType = c.roomType;
        s.chair = c.chair;
        s.coHost = c.coHost;
        s.audienceMayApply = c.audienceMayApply;
        s.detail.roomMode = c.roomMode;
        s.menu();
        s.component.setRoomDetailInfo(s.detail);
        s.component.refreshMenu();
        const std::string at = std::to_string(c.roomType) + (c.chair ? " chair" : " co-host");
        EXPECT_EQ(s.offered(Menu::eAllowVisitorApplyToGuest), c.allow) << at;
        EXPECT_EQ(s.offered(Menu::eCancelVisitorApplyToGuest), c.forbid) << at;
        EXPECT_EQ(s.offered(Menu::eCallWait), c.callWait) << at;
        EXPECT_EQ(s.offered(Menu::eChairModel), c.chairMode) << at;
        EXPECT_EQ(s.offered(Menu::eFreeModel), c.freeMode) << at;
        EXPECT_TRUE(s.offered(Menu::eLock));
        EXPECT_TRUE(s.offered(Menu::eRecord));
        EXPECT_FALSE(s.offered(Menu::eLiveLink)) << "a link offered with no live broadcast";
    }
    Scene noRecord(1);
    noRecord.menu();
    noRecord.component.refreshMenu();
    EXPECT_FALSE(noRecord.offered(Menu::eRecord));
}

TEST(ModeratorManageComponent, MoreOpensTheMenuExceptWhileJoining)
{
    Scene s;
    auto *more = static_cast<RGraphicButton *>(s.component.getHomePageButton(&s.bar));
    s.joining = true;
    emit more->signal_clicked();
    EXPECT_EQ(s.reconnectNotices, 1);
    EXPECT_FALSE(s.menu()->isVisible());
    s.joining = false;
    s.callWaitOpen = true;
    emit more->signal_clicked();
    EXPECT_TRUE(s.menu()->isVisible());
    EXPECT_TRUE(s.menu()->callWaitState());
    EXPECT_EQ(s.menu()->button(Menu::eCallWait)->text(), QStringLiteral("Close call wait"));
}

// Lock and record requests; a seminar room cannot be locked.
TEST(ModeratorManageComponent, LockAndRecordRequests)
{
    Scene s;
    s.menu()->slot_onMenuButton(Menu::eLock);
    s.component.setLockState(true, false);
    s.menu()->slot_onMenuButton(Menu::eLock);
    EXPECT_EQ(s.locks, (std::vector<int>{0, 1}));
    s.room.roomType = 1;
    s.menu()->slot_onMenuButton(Menu::eLock);
    EXPECT_EQ(s.locks.size(), 2u);
    EXPECT_EQ(s.tip(), QStringLiteral("A conference cannot be locked in seminar mode"));

    s.menu()->slot_onMenuButton(Menu::eRecord);
    emit s.menu()->confirmDialog()->signal_accept();
    EXPECT_EQ(s.records, (std::vector<int>{0}));
    // Through the share bar's states: 6 is the lock entry, 4 and 18 nothing.
    s.room.roomType = 0;
    s.component.clickMenuButton(
        static_cast<RIMeetingShareControlView::eMeetingShareControlViewState>(6));
    s.component.clickMenuButton(
        static_cast<RIMeetingShareControlView::eMeetingShareControlViewState>(4));
    s.component.clickMenuButton(
        static_cast<RIMeetingShareControlView::eMeetingShareControlViewState>(18));
    EXPECT_EQ(s.locks, (std::vector<int>{0, 1, 1}));
}

// Mode changes: refused while the layout window is open or a roll call
// runs; otherwise confirmed, then asked for.
TEST(ModeratorManageComponent, ModeChangesAreRefusedOrConfirmed)
{
    Scene s;
    s.menu();
    s.layoutOpen = true;
    s.menu()->slot_onMenuButton(Menu::eFreeModel);
    EXPECT_EQ(s.tip(), QStringLiteral("Please close the layout window before operating"));
    EXPECT_FALSE(s.menu()->confirmDialog()->isVisible());
    s.layoutOpen = false;
    s.rollCall = true;
    s.menu()->slot_onMenuButton(Menu::eFreeModel);
    EXPECT_EQ(s.tip(), QStringLiteral("Roll call, please hold on"));
    EXPECT_FALSE(s.menu()->confirmDialog()->isVisible());
    s.rollCall = false;
    s.menu()->slot_onMenuButton(Menu::eFreeModel); // free now: asks for chairman mode
    ASSERT_TRUE(s.menu()->confirmDialog()->isVisible());
    emit s.menu()->confirmDialog()->signal_accept();
    s.menu()->slot_onMenuButton(Menu::eChairModel); // chairman now: asks for free mode
    emit s.menu()->confirmDialog()->signal_accept();
    EXPECT_EQ(s.modes, (std::vector<int>{1, 0}));
}

// Live: a stop needs nothing; a start opens the dialog with the room and
// the chair, and only an accepted dialog asks; without the chair's record
// no dialog opens.
TEST(ModeratorManageComponent, LiveRequestsAndTheLink)
{
    Scene s;
    int dialogs = 0;
    bool accept = false;
    s.menu()->setLiveDialogRunner(
        [&](const std::string &subject, const std::string &owner, rudvane::RLiveInfo &info) {
            ++dialogs;
            EXPECT_EQ(subject, "weekly");
            EXPECT_EQ(owner, "Ada");
            EXPECT_EQ(info.chairSuid, 5);
            info.subject = "all hands";
            return accept;
        });
    s.menu()->slot_onMenuButton(Menu::eLive);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(s.lives.empty()) << "a cancelled dialog asked for a live broadcast";
    accept = true;
    s.menu()->slot_onMenuButton(Menu::eLive);
    ASSERT_EQ(s.lives, (std::vector<int>{0}));
    EXPECT_EQ(s.liveInfos.back().subject, "all hands");
    s.chairKnown = false;
    s.menu()->slot_onMenuButton(Menu::eLive);
    EXPECT_EQ(dialogs, 2);
    s.component.setLiveState(true, false);
    s.menu()->slot_onMenuButton(Menu::eLive);
    EXPECT_EQ(s.lives, (std::vector<int>{0, 1}));

    s.menu()->slot_onMenuButton(Menu::eLiveLink);
    EXPECT_EQ(s.menu()->tipDialog(), nullptr) << "a tip for copying no link";
    s.component.setLiveLink("https://live.example/room?id=1&k=2");
    s.menu()->slot_onMenuButton(Menu::eLiveLink);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("https://live.example/room?id=1&k=2"));
    EXPECT_EQ(s.tip(), QStringLiteral("Live link copied to clipboard"));
}

// Only the chair and co-hosts see the button.
TEST(ModeratorManageComponent, TheButtonFollowsTheRole)
{
    Scene s;
    QWidget *more = s.component.getHomePageButton(&s.bar);
    s.chair = false;
    s.component.setRoomDetailInfo(s.detail);
    EXPECT_TRUE(more->isHidden());
    s.component.onChairTransfer(5);
    EXPECT_FALSE(more->isHidden()) << "the new chair is the local user";
    s.component.onChairTransfer(9);
    EXPECT_TRUE(more->isHidden());
    s.coHost = true;
    s.component.onCoHostTransfer();
    EXPECT_FALSE(more->isHidden());
}

// The audience entries follow a change the room granted, and only then.
TEST(ModeratorManageComponent, AudienceEntriesFollowAGrantedChange)
{
    Scene s;
    s.menu()->setButtonVisible(Menu::eAllowVisitorApplyToGuest, true);
    s.menu()->setButtonVisible(Menu::eCancelVisitorApplyToGuest, false);
    s.setAudienceAnswer = false;
    s.menu()->slot_onMenuButton(Menu::eAllowVisitorApplyToGuest);
    EXPECT_TRUE(s.offered(Menu::eAllowVisitorApplyToGuest));
    s.setAudienceAnswer = true;
    s.menu()->slot_onMenuButton(Menu::eAllowVisitorApplyToGuest);
    EXPECT_FALSE(s.offered(Menu::eAllowVisitorApplyToGuest));
    EXPECT_TRUE(s.offered(Menu::eCancelVisitorApplyToGuest));
}
