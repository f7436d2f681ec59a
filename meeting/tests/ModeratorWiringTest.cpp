// The host's "More" menu in a meeting as Jolvern runs it: the moderator
// component handed to the engine beside the window, joined on the loopback
// call as the room's chair. The menu's lock must reach the call server and
// come back as the room's confirmation to the menu; its call waiting, once
// confirmed in the menu's prompt, must reach the call server too.
#include "meeting/MeetingFacts.h"
#include "meetingui/engine/RDaveVOContext.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "platform/callserver/LoopbackFostrel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "testsupport/LoopbackMeeting.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RMainWindow;
using Zq::RDaveVOView::RModeratorManageComponent;
using Zq::RDaveVOView::RModeratorManageMoreMenu;

TEST(ModeratorWiring, TheChairsMoreMenuLocksTheMeetingAndOpensCallWaitingAtTheCallServer)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true, "camera": true}]}})");

    // As the program makes them: the component first, so the window places
    // its button.
    RModeratorManageComponent moderator;
    feedMeetingFacts(moderator);
    std::unique_ptr<RReflectBase> windowObject(
        RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RMainWindow *>(windowObject.get());
    ASSERT_NE(window, nullptr);

    Param views;
    views.mainWindowView = window;
    views.moderatorView = &moderator;
    ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));

    window->resize(1280, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    meeting.joinRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, 30000));
    ASSERT_EQ(meeting.answers.joined, 1);
    Zq::RDaveVOPresenter::RDaveVOContext &context =
        Zq::RDaveVOPresenter::RDaveVOContext::instance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.isChair(); }, 30000))
        << "the room's opener is not its chair";
    window->showTransitionPage(RIMainWindowView::ePage_Main, 2);
    window->showMainPage(std::string(), std::string(), false);
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);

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

    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
    meeting.close();
    window->hide();
}
