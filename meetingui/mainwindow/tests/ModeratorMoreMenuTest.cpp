// The moderator's more menu: entries and their separators, sizes, the
// clicks and their confirmations (windows of their own, never a nested
// loop), state texts with their one-time tips, the call-waiting dialog, the
// recording notice's countdown, and every pop-up reported for leaving out
// of a screen share.
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipLiveDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Zq::RDaveVOView;
using Menu = RModeratorManageMoreMenu;

namespace {

QString noticeButton(RTipLiveDialog *d)
{
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (!b->text().isEmpty())
            return b->text();
    return QString();
}

} // namespace

TEST(ModeratorMoreMenu, EntriesHideWithTheirSeparatorsAndSizeTheMenu)
{
    Menu menu;
    const float r = Wendrill::displayRadio();
    EXPECT_EQ(menu.visibleButtonCount(), 10);
    menu.resizeToButtons(menu.visibleButtonCount());
    EXPECT_EQ(menu.size(), QSize(int(180 * r), int(10 * 38 * r + 7)));
    menu.setButtonVisible(Menu::eLock, false);
    EXPECT_TRUE(menu.button(Menu::eLock)->isHidden());
    EXPECT_TRUE(menu.line(Menu::eLock)->isHidden());
    EXPECT_EQ(menu.visibleButtonCount(), 9);
    EXPECT_EQ(menu.height(), int(9 * 38 * r + 7));
    // Entries without a separator, and types naming no entry.
    menu.setButtonVisible(Menu::eAllowVisitorApplyToGuest, false);
    EXPECT_EQ(menu.line(Menu::eAllowVisitorApplyToGuest), nullptr);
    menu.setButtonVisible(static_cast<Menu::eButtonType>(3), false);
    EXPECT_EQ(menu.visibleButtonCount(), 8);
    menu.setAudientToRoomState(true);
    EXPECT_TRUE(menu.button(Menu::eAllowVisitorApplyToGuest)->isHidden());
    EXPECT_FALSE(menu.button(Menu::eCancelVisitorApplyToGuest)->isHidden());
    EXPECT_EQ(menu.button(Menu::eCancelVisitorApplyToGuest)->text(),
              QStringLiteral("Forbid  up to guest"));
}

// Each click hides the menu and emits the state held before it.
TEST(ModeratorMoreMenu, ClicksBecomeTheirSignals)
{
    Menu menu;
    menu.setLockState(true, false);
    menu.setLiveState(true, false);
    QSignalSpy lock(&menu, &Menu::signal_btnmoderatorManageRoomLockClicked);
    QSignalSpy live(&menu, &Menu::signal_onLiveClicked);
    QSignalSpy link(&menu, &Menu::signal_onLiveLinkClicked);
    QSignalSpy mode(&menu, &Menu::signal_onRoomModelClicked);
    QSignalSpy subtitle(&menu, &Menu::signal_SubtitleClicked);
    QSignalSpy audience(&menu, &Menu::signal_setAudientToRoomEnable);
    menu.show();
    for (Menu::eButtonType type :
         {Menu::eLock, Menu::eLive, Menu::eLiveLink, Menu::eChairModel, Menu::eFreeModel,
          Menu::eSubTitle, Menu::eAllowVisitorApplyToGuest, Menu::eCancelVisitorApplyToGuest}) {
        menu.show();
        QTest::mouseClick(menu.button(type), Qt::LeftButton);
        EXPECT_FALSE(menu.isVisible()) << type;
    }
    ASSERT_EQ(lock.count(), 1);
    EXPECT_TRUE(lock.at(0).at(0).toBool()) << "locked now: the click asks to unlock";
    ASSERT_EQ(live.count(), 1);
    EXPECT_TRUE(live.at(0).at(0).toBool());
    EXPECT_EQ(link.count(), 1);
    ASSERT_EQ(mode.count(), 2);
    EXPECT_EQ(mode.at(0).at(0).toInt(), 1);
    EXPECT_EQ(mode.at(1).at(0).toInt(), 0);
    EXPECT_EQ(subtitle.count(), 1);
    ASSERT_EQ(audience.count(), 2);
    EXPECT_TRUE(audience.at(0).at(0).toBool());
    EXPECT_FALSE(audience.at(1).at(0).toBool());
}

// Recording and room modes are confirmed first; a rejected or unanswered
// confirmation asks nothing.
TEST(ModeratorMoreMenu, ConfirmationsComeBeforeRecordingAndModeChanges)
{
    Menu menu;
    QSignalSpy record(&menu, &Menu::signal_btnmoderatorManageRoomRecordClicked);
    QSignalSpy mode(&menu, &Menu::signal_RoomMode);
    QSignalSpy excluded(&menu, &Menu::signal_appendExcludedWin);
    menu.slot_onMenuButton(Menu::eRecord);
    RTipWidget *confirm = menu.confirmDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->tipInfo(),
              QStringLiteral("Conference recording is about to begin, please click to confirm"));
    EXPECT_EQ(menu.pendingConfirm(), 2);
    EXPECT_EQ(record.count(), 0) << "recording asked for before the confirmation";
    ASSERT_EQ(excluded.count(), 1);
    EXPECT_TRUE(excluded.at(0).at(1).toBool());
    emit confirm->signal_reject();
    EXPECT_EQ(record.count(), 0);
    emit confirm->signal_accept();
    ASSERT_EQ(record.count(), 1);
    EXPECT_FALSE(record.at(0).at(0).toBool());

    menu.setRecordState(true, false);
    menu.slot_onMenuButton(Menu::eRecord);
    EXPECT_EQ(confirm->tipInfo(),
              QStringLiteral("Conference recording is coming to an end, please click to confirm"));
    menu.closeRecordConfirm();
    EXPECT_FALSE(confirm->isVisible());

    menu.confirmChairMode();
    EXPECT_EQ(menu.pendingConfirm(), 9);
    emit confirm->signal_accept();
    menu.confirmFreeMode();
    EXPECT_EQ(menu.pendingConfirm(), 8);
    emit confirm->signal_accept();
    ASSERT_EQ(mode.count(), 2);
    EXPECT_EQ(mode.at(0).at(0).toInt(), 1);
    EXPECT_EQ(mode.at(1).at(0).toInt(), 0);
}

// A state change sets its entry's text; the tip shows only when the state
// really turns off with notify.
TEST(ModeratorMoreMenu, StatesSetTextsAndTipsOnlyOnARealChange)
{
    const struct
    {
        Menu::eButtonType type;
        void (Menu::*set)(bool, bool);
        const char *on;
        const char *off;
        const char *tip;
    } cases[] = {
        {Menu::eLock, &Menu::setLockState, "Unlock Meeting", "Lock Meeting",
         "The meeting has been unlocked"},
        {Menu::eLive, &Menu::setLiveState, "Stop live", "Start live", "Live has stopped."},
        {Menu::eRecord, &Menu::setRecordState, "Stop record", "Start record",
         "Recording is finished, please go to the background to view the meeting video"},
    };
    for (const auto &c : cases) {
        Menu menu;
        (menu.*c.set)(false, true);
        EXPECT_EQ(menu.tipDialog(), nullptr) << c.tip << ": a tip for no change";
        (menu.*c.set)(true, true);
        EXPECT_EQ(menu.button(c.type)->text(), QString::fromUtf8(c.on));
        EXPECT_EQ(menu.tipDialog(), nullptr);
        (menu.*c.set)(false, true);
        EXPECT_EQ(menu.button(c.type)->text(), QString::fromUtf8(c.off));
        ASSERT_NE(menu.tipDialog(), nullptr);
        EXPECT_TRUE(menu.tipDialog()->isVisible());
        EXPECT_EQ(menu.tipDialog()->tipMessage(), QString::fromUtf8(c.tip));
    }
    Menu menu;
    menu.setCallWaitState(true);
    EXPECT_EQ(menu.button(Menu::eCallWait)->text(), QStringLiteral("Close call wait"));
    rudvane::RResult failed;
    failed.bSuccess = false;
    failed.strErrorReason = "busy";
    menu.showResultError(rudvane::RResult());
    EXPECT_EQ(menu.tipDialog(), nullptr);
    menu.showResultError(failed);
    EXPECT_EQ(menu.tipDialog()->tipMessage(), QStringLiteral("busy"));
}

// Opening call waiting asks no option; closing it asks whether those
// waiting come in, and the answer goes with the request.
TEST(ModeratorMoreMenu, CallWaitingDialogs)
{
    Menu menu;
    QSignalSpy callWait(&menu, &Menu::signal_btnCallWaitClicked);
    menu.slot_onMenuButton(Menu::eCallWait);
    RTipWidget *dialog = menu.callWaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->otherWidgetType(), eOtherWidgetType_Default);
    EXPECT_EQ(dialog->acceptText(), QStringLiteral("Open"));
    emit dialog->signal_accept();
    ASSERT_EQ(callWait.count(), 1);
    EXPECT_TRUE(callWait.at(0).at(0).toBool());

    menu.setCallWaitState(true);
    menu.slot_onMenuButton(Menu::eCallWait);
    EXPECT_EQ(dialog->otherWidgetType(), eOtherWidgetType_ButtonRow);
    EXPECT_EQ(dialog->otherWidgetButtonCount(), 2);
    ASSERT_NE(dialog->otherWidgetButton(1), nullptr);
    QTest::mouseClick(dialog->otherWidgetButton(1), Qt::LeftButton);
    emit dialog->signal_accept();
    ASSERT_EQ(callWait.count(), 2);
    EXPECT_FALSE(callWait.at(1).at(0).toBool());
    EXPECT_FALSE(callWait.at(1).at(1).toBool()) << "refused to enter is no allow";
    QTest::mouseClick(dialog->otherWidgetButton(0), Qt::LeftButton);
    emit dialog->signal_accept();
    EXPECT_TRUE(callWait.at(2).at(1).toBool());
}

// The recording notice counts 3, 3, 2, 1, 0 and closes itself at the tick
// that showed 0; a second notice meanwhile starts again from 3.
TEST(ModeratorMoreMenu, TheRecordingNoticeCountsDown)
{
    Menu menu;
    menu.showRecordingNotice();
    RTipLiveDialog *notice = menu.noticeDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    std::vector<QString> shown{noticeButton(notice)};
    for (int tick = 0; tick < 4; ++tick) {
        QMetaObject::invokeMethod(&menu, "slot_OnTimeNumRunning");
        shown.push_back(noticeButton(notice));
    }
    EXPECT_EQ(shown, (std::vector<QString>{"Got it( 3s)", "Got it( 3s)", "Got it( 2s)",
                                           "Got it( 1s)", "Got it( 0s)"}));
    EXPECT_FALSE(notice->isVisible());

    menu.showRecordingNotice();
    QMetaObject::invokeMethod(&menu, "slot_OnTimeNumRunning");
    QMetaObject::invokeMethod(&menu, "slot_OnTimeNumRunning");
    menu.showRecordingNotice();
    EXPECT_EQ(menu.countdown(), 3);
    EXPECT_EQ(noticeButton(menu.noticeDialog()), QStringLiteral("Got it( 3s)"));

    // A tip that comes and goes meanwhile leaves the countdown running.
    menu.showTip(QStringLiteral("The meeting has been unlocked"));
    QMetaObject::invokeMethod(&menu, "slot_onHideTipWidget");
    EXPECT_FALSE(menu.tipDialog()->isVisible());
    EXPECT_TRUE(menu.countdownRunning()) << "the notice stopped counting with the tip";
}

// Shown, the menu waits 20 s for the mouse; entering keeps it open; every
// pop-up goes with hideAll.
TEST(ModeratorMoreMenu, AutoCloseAndHideAll)
{
    Menu menu;
    menu.show();
    EXPECT_TRUE(menu.autoCloseTimer().isActive());
    EXPECT_EQ(menu.autoCloseTimer().interval(), 20000);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&menu, &enter);
    EXPECT_FALSE(menu.autoCloseTimer().isActive());
    menu.show();
    QMetaObject::invokeMethod(&menu, "slot_OnTimeout");
    EXPECT_FALSE(menu.isVisible());

    menu.show();
    menu.slot_onMenuButton(Menu::eRecord);
    menu.showTip(QStringLiteral("x"));
    menu.hideAll();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.confirmDialog()->isVisible());
    EXPECT_FALSE(menu.tipDialog()->isVisible());
    // No live dialog here: treated as cancelled.
    rudvane::RLiveInfo info;
    EXPECT_TRUE(menu.showLiveDialog("weekly", "Ada", info));
}

// The menu's pop-ups have no parent: they go with the menu at once, also
// when no event loop runs any more (the program's end).
TEST(ModeratorMoreMenu, ThePopUpsGoWithTheMenu)
{
    auto menu = std::make_unique<Menu>();
    menu->slot_onMenuButton(Menu::eRecord);
    menu->slot_onMenuButton(Menu::eCallWait);
    QPointer<RTipWidget> confirm = menu->confirmDialog();
    QPointer<RTipWidget> callWait = menu->callWaitDialog();
    ASSERT_TRUE(confirm && callWait);
    menu.reset();
    EXPECT_TRUE(confirm.isNull());
    EXPECT_TRUE(callWait.isNull());
}
