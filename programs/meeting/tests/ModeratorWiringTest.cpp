// The host's "More" menu in a meeting as Jolvern runs it: the program's own
// set-up, joined on the loopback call as the room's chair. The menu's lock must reach the call
// server and come back as the room's confirmation to the menu; its call waiting, once confirmed in
// the menu's prompt, must reach the call server too. Its cloud recording, confirmed by the call
// server, marks the title bar until the stop; once the chair has passed on, a recording asked
// anyway is refused. Its subtitle entry opens the window's caption dialog.
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "qtcore/views/RIMainWindowView.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using meetingtest::JoinedMeeting;
using Zq::RDaveVOView::RMainWindow;
using Zq::RDaveVOView::RModeratorManageComponent;
using Zq::RDaveVOView::RModeratorManageMoreMenu;

namespace {

// Jolvern's own set-up joined on the loopback call with one peer and the
// loopback's recorder; the room's opener is its chair.
struct ChairsMeeting
{
    JoinedMeeting joined;
    RModeratorManageComponent *moderator = nullptr;
    RMainWindow *window = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;

    void join()
    {
        joined.scene = R"({"*": {"entry": "admit", "recorder": true, "peers": [
             {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true, "camera": true}]}})";
        ASSERT_NO_FATAL_FAILURE(joined.join());
        moderator = &joined.ui->moderator;
        window = joined.ui->meetingWindow();
        mc = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(mc, nullptr);
    }
    // The menu's record entry, confirmed in its prompt.
    void clickRecord()
    {
        RModeratorManageMoreMenu *menu = moderator->menu();
        ASSERT_NE(menu, nullptr);
        menu->slot_onMenuButton(RModeratorManageMoreMenu::eRecord);
        RTipWidget *confirm = menu->confirmDialog();
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible(); }, 30000));
        emit confirm->signal_accept();
    }
    QWidget *recordMark() const
    {
        return window->titleBar()->findChild<QWidget *>(QStringLiteral("recordLabel"));
    }
};

} // namespace

TEST(ModeratorWiring, TheChairsMoreMenuLocksTheMeetingAndOpensCallWaitingAtTheCallServer)
{
    ChairsMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RModeratorManageComponent &moderator = *m.moderator;
    RMainWindow *window = m.window;
    IFOSTREL::LoopbackFostrel *mc = m.mc;

    // The More button opens the menu; its questions are the presenter's
    // answers from the room.
    ASSERT_NE(moderator.button(), nullptr);
    RModeratorManageMoreMenu *menu = moderator.menu();
    ASSERT_NE(menu, nullptr);
    emit moderator.button()->signal_clicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
    ASSERT_NE(menu->button(RModeratorManageMoreMenu::eLock), nullptr);
    EXPECT_FALSE(menu->button(RModeratorManageMoreMenu::eLock)->isHidden());
    EXPECT_FALSE(menu->lockState());

    // Lock: the call server is asked, and its confirmation marks the menu.
    mc->clearCommands();
    menu->button(RModeratorManageMoreMenu::eLock)->click();
    ASSERT_TRUE(mc->waitFor("LockConf", 1, std::chrono::seconds(30)))
        << "the menu's lock never reached the call server";
    bool locked = false;
    for (const auto &command : mc->commands())
        if (command.name == "LockConf")
            locked = locked || command.num("is_lock") != 0;
    EXPECT_TRUE(locked);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->lockState(); }, 30000))
        << "the room's lock confirmation never reached the menu";
    QWidget *lockMark = window->titleBar()->findChild<QWidget *>(QStringLiteral("lockLabel"));
    ASSERT_NE(lockMark, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lockMark->isVisible(); }, 30000))
        << "the title bar shows no lock mark";

    // Call waiting: opened from the menu's own prompt, asked of the call
    // server, and the menu shows it open.
    mc->clearCommands();
    menu->slot_onMenuButton(RModeratorManageMoreMenu::eCallWait);
    RTipWidget *prompt = menu->callWaitDialog();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt->isVisible(); }, 30000));
    emit prompt->signal_accept();
    EXPECT_TRUE(mc->waitFor("SetCallWaitingState", 1, std::chrono::seconds(30)))
        << "the menu's call waiting never reached the call server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->callWaitState(); }, 30000));
    prompt->hide();
}

TEST(ModeratorWiring, TheChairsCloudRecordingIsConfirmedByTheCallServerAndMarkedInTheTitleBar)
{
    ChairsMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RModeratorManageMoreMenu *menu = m.moderator->menu();
    ASSERT_NE(menu, nullptr);
    QWidget *mark = m.recordMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());

    // Start: the call server is asked, records, and its confirmation marks
    // the title bar and the menu.
    m.mc->clearCommands();
    ASSERT_NO_FATAL_FAILURE(m.clickRecord());
    ASSERT_TRUE(m.mc->waitFor("StartMeetingRecord", 1, std::chrono::seconds(30)))
        << "the menu's record never reached the call server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark->isVisible(); }, 30000))
        << "the call server's confirmation never marked the title bar";
    EXPECT_TRUE(m.mc->recording());
    EXPECT_TRUE(menu->recordState());

    // Stop: the mark goes.
    ASSERT_NO_FATAL_FAILURE(m.clickRecord());
    ASSERT_TRUE(m.mc->waitFor("StopMeetingRecord", 1, std::chrono::seconds(30)))
        << "the menu's stop never reached the call server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mark->isVisible(); }, 30000))
        << "the record mark stayed after the stop";
    EXPECT_FALSE(m.mc->recording());
    EXPECT_FALSE(menu->recordState());
}

TEST(ModeratorWiring, ARecordingAskedByAParticipantWhoIsNotTheHostIsRefused)
{
    ChairsMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    // The chair passes to Ada; the room tells us so.
    std::int32_t ada = 0;
    for (const IFOSTREL::TermRecord &bot : m.mc->bots())
        if (bot.suid == 9001u)
            ada = bot.termid;
    ASSERT_NE(ada, 0);
    m.mc->chairTransfer(ada);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Zq::RDaveVOPresenter::RDaveVOContext::instance().isChair(); }, 30000))
        << "the chair's transfer never reached us";

    // Asked anyway: the engine refuses a participant's recording before the
    // call server hears of it; the menu reports the refusal and nothing is
    // marked.
    RModeratorManageMoreMenu *menu = m.moderator->menu();
    ASSERT_NE(menu, nullptr);
    m.mc->clearCommands();
    ASSERT_NO_FATAL_FAILURE(m.clickRecord());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return menu->tipDialog() && menu->tipDialog()->isVisible(); }, 30000))
        << "the refusal was not reported";
    ASSERT_TRUE(m.mc->drain(std::chrono::seconds(30)));
    EXPECT_EQ(m.mc->count("StartMeetingRecord"), 0);
    EXPECT_FALSE(m.mc->recording());
    QCoreApplication::processEvents();
    EXPECT_FALSE(m.recordMark()->isVisible());
    EXPECT_FALSE(menu->recordState());
    if (menu->tipDialog())
        menu->tipDialog()->hide();
}

// The menu's subtitle entry, clicked in the menu the More button opened,
// opens the window's caption dialog.
TEST(ModeratorWiring, TheChairsSubtitleEntryOpensTheCaptionDialog)
{
    ChairsMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    SubTitleSetting *dialog = m.window->subTitleSetting();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());

    RModeratorManageMoreMenu *menu = m.moderator->menu();
    ASSERT_NE(menu, nullptr);
    emit m.moderator->button()->signal_clicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
    QPushButton *entry = menu->button(RModeratorManageMoreMenu::eSubTitle);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 30000))
        << "the subtitle entry opened no dialog";
    dialog->hide();
}
