// Jolvern's views as programs/meeting/main.cpp makes them, handed to the real engine
// over the library's facade in a loopback meeting: every component of the
// engine's table is made and reaches the presenters through the engine's
// shared record, and the host's requests the engine serves itself do what
// they say (or answer failure); the window operations the presenters call
// change what the window shows.
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RModeratorManageBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "platform/guikit/RIconButton.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/views/RIApplicationView.h"
#include "qtcore/views/RILayoutView.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

using meetingtest::JoinedMeeting;
using Zq::RDaveVOPresenter::Param;

// The offscreen plugin's leak suppression is MeetingBarWiringTest.cpp's.

TEST(JolvernViews, EveryComponentOfTheEnginesTableIsMadeAndReachable)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    const Param made = m.ui->views();
    const std::shared_ptr<Param> reached = m.engine->param();
    ASSERT_NE(reached, nullptr);
    const struct
    {
        const char *name;
        const void *made;
        const void *reached;
    } components[] = {
        {"RAudioComponent", made.audioView, reached->audioView},
        {"RHandupComponent", made.handupView, reached->handupView},
        {"RAudioSwitchComponent", made.audioSwitchView, reached->audioSwitchView},
        {"RVideoComponent", made.videoView, reached->videoView},
        {"RShareComponent", made.meetingShareView, reached->meetingShareView},
        {"RParticipantComponent", made.participantView, reached->participantView},
        {"RChatComponent", made.chatView, reached->chatView},
        {"RStaticspageComponent", made.staticsPageView, reached->staticsPageView},
        {"RModeratorManageComponent", made.moderatorView, reached->moderatorView},
        {"RAudientComponent", made.audientView, reached->audientView},
        {"RDeviceSettingComponent", made.deviceSettingView, reached->deviceSettingView},
        {"RSignComponent", made.signView, reached->signView},
        {"RVoteComponent", made.voteView, reached->voteView},
        {"RRecordComponent", made.recordView, reached->recordView},
        {"RRealtimesubtitleComponent", made.subtitleView, reached->subtitleView},
        {"the meeting window", made.mainWindowView, reached->mainWindowView},
        {"the share window", made.shareControlView, reached->shareControlView},
    };
    for (const auto &c : components) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.made, nullptr) << "not made";
        EXPECT_EQ(c.reached, c.made) << "the presenters do not reach it";
    }
    // The layout component is the engine's own.
    EXPECT_NE(reached->layoutView, nullptr);
}

TEST(JolvernViews, TheHostsRenderAndInviteRequestsAreServed)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RDaveVOPresenter::RRenderBusiness *render = m.engine->presenters()->render();
    ASSERT_NE(render, nullptr);
    m.engine->changeVideoFontSize(23);
    m.engine->changeVideoFontColor(QColor(10, 20, 30));
    m.engine->changeVideoBackgroundColor(QColor(40, 50, 60, 70));
    EXPECT_EQ(render->settings().nicknameFont.pixelSize(), 23);
    EXPECT_EQ(render->settings().nicknameColor, QColor(10, 20, 30));
    EXPECT_EQ(render->settings().backgroundColor, QColor(40, 50, 60, 70));
    // An invitation mode the room does not know is refused, never answered
    // as done.
    EXPECT_FALSE(m.engine->inviteUser(std::list<int>{5}, 7, std::list<int>{1}));
}

// The window operations the presenters call: the top bar's layout-mode
// buttons by state, and a co-host change that tells the window's role
// listeners.
TEST(JolvernViews, TheWindowsOperationsForThePresenters)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RDaveVOView::RMainWindow *window = m.ui->meetingWindow();
    Zq::RDaveVOView::RMainTopBarWidget *top = window->topBar();
    ASSERT_NE(top, nullptr);
    QWidget *lecture = top->button("btnLecture");
    QWidget *green = top->button("btnGreen");
    ASSERT_TRUE(lecture && green);
    const struct
    {
        int state;
        bool lecture, green;
    } states[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto &c : states) {
        SCOPED_TRACE(c.state);
        window->updateLocalStyleState(zqview::eMainTopBarState(c.state));
        EXPECT_EQ(lecture->isVisibleTo(top), c.lecture);
        EXPECT_EQ(green->isVisibleTo(top), c.green);
    }

    int roleChanges = 0;
    boost::signals2::scoped_connection counted =
        window->signal_masterChanged.connect([&] { ++roleChanges; });
    // The chair is no co-host: the change is the role's end.
    window->onCoHostTransfer(false, false);
    EXPECT_EQ(roleChanges, 1);
}

// The chat window's title bar carries the meeting's title icon, the file
// below the program folder that the meeting context names, as the program
// sets its views up.
TEST(JolvernViews, TheChatWindowWearsTheMeetingsTitleIcon)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    GIRChatMainWidget *dialog = m.ui->chat.dialog();
    ASSERT_NE(dialog, nullptr);
    const QString icon = QString::fromStdString(
        Zq::RDaveVOPresenter::RDaveVOContext::instance().customConfig().titleIcon);
    ASSERT_FALSE(icon.isEmpty());
    const QString rule = QStringLiteral("QDialog#GIRChatMainWidget QWidget#titlewidget  "
                                        "QLabel#labelLogo { image: url(%1); ")
                             .arg(Wendrill::getAppPath() + QLatin1Char('/') + icon);
    EXPECT_TRUE(dialog->styleSheet().contains(rule))
        << dialog->styleSheet().right(300).toStdString();
}

// The engine makes every presenter by its class name, the layout and the
// small-video presenters as the others; the layout presenter, made without a
// view, takes the engine's layout component and answers its questions.
TEST(JolvernViews, TheEnginesPresentersAreMadeByNameAndFindTheirViews)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NE(m.engine->presenters(), nullptr);
    const std::pair<RReflectBase *, const char *> made[] = {
        {m.engine->presenters()->mainScreen(), "RMainScreenBusiness"},
        {m.engine->presenters()->moderator(), "RModeratorManageBusiness"},
        {m.engine->layoutBusiness(), "LurmontBusiness"},
        {m.engine->smallVideoBusiness(), "RSmallVideoBusiness"},
    };
    for (const auto &presenter : made) {
        SCOPED_TRACE(presenter.second);
        ASSERT_NE(presenter.first, nullptr);
        EXPECT_EQ(presenter.first->getClassName(), presenter.second);
    }
    RILayoutView *layout = m.engine->param()->layoutView;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->signal_getRoomInfo.num_slots(), 1u) << "no presenter answers the view";
    EXPECT_EQ(layout->signal_layoutClicked.num_slots(), 1u);
}

// The program's own set-up makes the engine's components by their class
// names, in the engine's order, each knowing the name it was made under; the
// one nobody registers stays null, and every view is the one the presenters
// reach.
TEST(JolvernViews, TheEnginesComponentsAreMadeByNameInOrder)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    const Param made = m.ui->views();
    const std::shared_ptr<Param> reached = m.engine->param();
    ASSERT_NE(reached, nullptr);
    const auto base = [](RReflectBase *view) { return view; };
    const struct
    {
        const char *name;
        RReflectBase *made;
        RReflectBase *reached;
    } components[] = {
        {"RAudioComponent", base(made.audioView), base(reached->audioView)},
        {"RHandupComponent", base(made.handupView), base(reached->handupView)},
        {"RAudioSwitchComponent", base(made.audioSwitchView), base(reached->audioSwitchView)},
        {"RVideoComponent", base(made.videoView), base(reached->videoView)},
        {"RShareComponent", base(made.meetingShareView), base(reached->meetingShareView)},
        {"RParticipantComponent", base(made.participantView), base(reached->participantView)},
        {"RChatComponent", base(made.chatView), base(reached->chatView)},
        {"LurmontComponent", base(made.layoutView), base(reached->layoutView)},
        {"RStaticspageComponent", base(made.staticsPageView), base(reached->staticsPageView)},
        {"RModeratorManageComponent", base(made.moderatorView), base(reached->moderatorView)},
        {"RAudientComponent", base(made.audientView), base(reached->audientView)},
        {"RDeviceSettingComponent", base(made.deviceSettingView), base(reached->deviceSettingView)},
        {"RSignComponent", base(made.signView), base(reached->signView)},
        {"RVoteComponent", base(made.voteView), base(reached->voteView)},
        {"RInviteComponent", base(made.inviteView), base(reached->inviteView)},
        {"RRecordComponent", base(made.recordView), base(reached->recordView)},
        {"RApplicationComponent", base(made.applicationView), base(reached->applicationView)},
        {"RRealtimesubtitleComponent", base(made.subtitleView), base(reached->subtitleView)},
    };
    std::vector<std::string> order;
    for (const auto &c : components)
        order.emplace_back(c.name);
    EXPECT_EQ(m.ui->componentNames(), order);
    for (const auto &c : components) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reached, c.made) << "the presenters do not reach it";
        if (std::string(c.name) == "RApplicationComponent") {
            EXPECT_EQ(c.made, nullptr) << "no library makes it";
            continue;
        }
        ASSERT_NE(c.made, nullptr) << "not made";
        EXPECT_EQ(c.made->getClassName(), c.name) << "not made by its name";
    }
    // The components as the program holds them are the same objects.
    EXPECT_EQ(base(made.chatView), base(&m.ui->chat));
    EXPECT_EQ(base(made.meetingShareView), base(&m.ui->share));
    EXPECT_EQ(base(made.subtitleView), base(&m.ui->subtitle));
}
