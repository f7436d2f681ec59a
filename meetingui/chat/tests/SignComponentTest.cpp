// The sign-in component: its button by the setting, the invitation of a
// participant (not the chair, not the audience) on a start notice or on
// the state after joining, "Go sign in", the host's end notice, and the
// answers reaching the window.
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RSignListModel.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/ZQTipNewWidget.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using Zq::RDaveVOView::RSignComponent;

namespace {

class SignComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = QDir(dir.path()).filePath("davevo.ini");
        setSetting(true);
        component.setSettingsFile(file);
        component.setJoinDelay(0);
        RSignComponent::MeetingFacts facts;
        facts.isChair = [this] { return chair; };
        facts.isCoHost = [this] { return coHost; };
        facts.isAudience = [this] { return audience; };
        facts.isJoiningRoom = [this] { return joining; };
        facts.isReconnecting = [this] { return reconnecting; };
        component.setMeetingFacts(facts);
        component.signal_getSignStateRequest.connect([this] { sent.push_back("state"); });
        component.signal_getSignListRequest.connect([this] { sent.push_back("list"); });
        component.signal_getSignAddRequest.connect([this] { sent.push_back("add"); });
        component.signal_setSignState.connect([this](bool p) { pendingMarks.push_back(p); });
        component.signal_showReconnectWidget.connect([this] { sent.push_back("reconnect"); });
        main.resize(1280, 720);
        main.show();
        Zq::RDaveVOView::IComponent::setMainWidget(&main);
    }
    void TearDown() override { Zq::RDaveVOView::IComponent::setMainWidget(nullptr); }
    void setSetting(bool on)
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("/TestControlBtn/BtnSign", on);
    }
    static rudvane::RSignSendStart start()
    {
        rudvane::RSignSendStart s;
        s.chairName = "Ann";
        s.duration = -1;
        s.signId = "s1";
        return s;
    }
    void answerState(const std::string &status)
    {
        rudvane::RSignStateDetail d{R"({"status":")" + status +
                                    R"(","chairName":"Ann","signId":"s1","duration":-1})"};
        component.onSignState(rudvane::RResult{}, d);
    }
    int curStyle() const { return component.button()->property("CurStyle").toInt(); }
    bool invited() const { return component.inviteTip() && component.inviteTip()->isVisible(); }

    QTemporaryDir dir;
    QString file;
    bool chair = false, coHost = false, audience = false, joining = false, reconnecting = false;
    std::vector<std::string> sent;
    std::vector<bool> pendingMarks;
    QWidget main;
    QWidget bar;
    RSignComponent component;
};

} // namespace

TEST_F(SignComponentTest, OffInTheSettingsNothingHappens)
{
    setSetting(false);
    EXPECT_EQ(component.getHomePageButton(&bar), nullptr);
    EXPECT_EQ(component.window(), nullptr);
    component.onSignStartState(start());
    answerState("0");
    EXPECT_FALSE(invited());
    EXPECT_EQ(component.getID(), 9);
}

TEST_F(SignComponentTest, AStartNoticeInvitesOnlyAParticipant)
{
    ASSERT_NE(component.getHomePageButton(&bar), nullptr);
    ASSERT_NE(component.window(), nullptr);
    struct Case
    {
        const char *what;
        bool chair, audience;
        bool invite;
    } cases[] = {
        {"the chair", true, false, false},
        {"the audience", false, true, false},
        {"a participant", false, false, true},
    };
    for (const Case &c : cases) {
        chair = c.chair;
        audience = c.audience;
        pendingMarks.clear();
        component.onSignStartState(start());
        EXPECT_EQ(invited(), c.invite) << c.what;
        EXPECT_EQ(curStyle(), c.invite ? 1 : 0) << c.what;
        // The share bar's mark only for someone who is invited.
        EXPECT_EQ(pendingMarks, c.invite ? std::vector<bool>{true} : std::vector<bool>{}) << c.what;
    }
    EXPECT_EQ(component.inviteTip()->tipInfo(), "AnnInviting you to sign in");

    // "Go sign in": the window opens on the running sign-in.
    sent.clear();
    pendingMarks.clear();
    Q_EMIT component.inviteTip()->signal_accept(0, QString());
    EXPECT_FALSE(invited());
    EXPECT_EQ(curStyle(), 0);
    EXPECT_EQ(pendingMarks, std::vector<bool>{false});
    EXPECT_EQ(sent, std::vector<std::string>{"state"});
    EXPECT_TRUE(component.window()->isVisible());
    EXPECT_EQ(component.window()->panel()->currentPage(), RSignProcessWidget::RunningPage);

    // With the window shown, a new start is shown at once, uninvited.
    component.inviteTip()->hide();
    component.onSignStartState(start());
    EXPECT_FALSE(invited());
    // A hidden main window ignores the notice.
    component.window()->hide();
    main.hide();
    component.onSignStartState(start());
    EXPECT_FALSE(invited());
}

TEST_F(SignComponentTest, AfterJoiningAParticipantIsInvitedByTheState)
{
    component.getHomePageButton(&bar);
    component.requestSignState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.empty(); }, 30000));
    EXPECT_EQ(sent, std::vector<std::string>{"state"});
    EXPECT_TRUE(component.inviteOnState());
    answerState("0");
    EXPECT_TRUE(invited());
    EXPECT_TRUE(component.window()->isHidden()) << "the state opens no window by itself";
    component.inviteTip()->hide();

    // A role change stops such invitations until the next join.
    coHost = false;
    component.updateSignCoHostPower();
    EXPECT_FALSE(component.inviteOnState());
    answerState("0");
    EXPECT_FALSE(invited());
    // No sign-in running: nothing.
    component.requestSignState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return component.inviteOnState(); }, 30000));
    answerState("-1");
    EXPECT_FALSE(invited());
    // The chair is not asked after joining.
    chair = true;
    sent.clear();
    component.requestSignState();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sent.empty());
}

TEST_F(SignComponentTest, TheButtonOpensTheWindowByTheStateAnswer)
{
    component.getHomePageButton(&bar);
    joining = true;
    component.showSignWidget();
    EXPECT_EQ(sent, std::vector<std::string>{"reconnect"});
    joining = false;
    reconnecting = true;
    sent.clear();
    component.showSignWidget();
    EXPECT_TRUE(sent.empty());
    reconnecting = false;
    chair = true;
    component.showSignWidget();
    EXPECT_EQ(sent, std::vector<std::string>{"state"});
    EXPECT_TRUE(component.showOnState());
    EXPECT_TRUE(component.window()->isHidden());
    answerState("-1");
    EXPECT_TRUE(component.window()->isVisible());
    EXPECT_EQ(component.window()->panel()->currentPage(), RSignProcessWidget::LaunchPage);

    // Answers reach the window.
    rudvane::RSignList list{R"({"group_list":[{"signId":"a","signCount":2},{"signId":"b"}]})"};
    component.onSignList(rudvane::RResult{}, list);
    EXPECT_EQ(component.window()->panel()->recordsPage()->model()->rowCount(), 2);
    rudvane::RSignDetail details{R"({"user_list":[{"userName":"Bo","signTime":"t"}]})"};
    component.onSignDetails(rudvane::RResult{}, details);
    EXPECT_EQ(component.window()->currentPage(), RSignMainWidget::DetailsPage);
}

// The button's press waits for the state's answer; a question the
// component asks meanwhile by itself (a role change, the join's) must not
// take the press back, and once answered the press opens nothing more.
TEST_F(SignComponentTest, APressIsAnsweredOnceWhateverIsAskedMeanwhile)
{
    struct Case
    {
        const char *name;
        bool chair;
        std::function<void(RSignComponent &)> meanwhile;
    };
    const Case cases[] = {
        {"the chair's role confirmed", true, [](RSignComponent &c) { c.updateSignChairPower(0); }},
        {"the join's question", false, [](RSignComponent &c) { c.requestSignState(); }},
    };
    component.getHomePageButton(&bar);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chair = c.chair;
        component.window()->hide();
        component.showSignWidget();
        c.meanwhile(component);
        QCoreApplication::processEvents();
        answerState("-1");
        EXPECT_TRUE(component.window()->isVisible()) << "the press opened nothing";
        EXPECT_FALSE(component.showOnState());
        component.window()->hide();
        answerState("-1");
        EXPECT_TRUE(component.window()->isHidden()) << "a later answer opened the window again";
    }
}

// A press whose answer has not come when the meeting ends belongs to that
// meeting: the next meeting's first state answer (the join's own question)
// opens no window, and neither does the left meeting's invitation stay.
TEST_F(SignComponentTest, APressLeftUnansweredEndsWithTheMeeting)
{
    component.getHomePageButton(&bar);
    component.showSignWidget();
    ASSERT_TRUE(component.showOnState());
    // The host starts a sign-in before the press is answered.
    component.onSignStartState(start());
    ASSERT_TRUE(invited());
    // The room's leave is confirmed before the answer arrives.
    component.hideSignWidget();
    EXPECT_FALSE(component.showOnState());
    EXPECT_FALSE(invited());
    // The next meeting: the join asks the state in the background.
    component.requestSignState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return component.inviteOnState(); }, 30000));
    answerState("-1");
    EXPECT_TRUE(component.window()->isHidden()) << "the last meeting's press opened the window";
}

// The join asks the state in the background after a delay; a meeting left
// within it takes the question with it, so no answer of the room that went
// can open the invitation afterwards.
TEST_F(SignComponentTest, AJoinsQuestionStillDelayedWhenTheMeetingEndsIsNotAsked)
{
    component.getHomePageButton(&bar);
    component.setJoinDelay(0);
    component.requestSignState();
    component.hideSignWidget();
    // A marker posted after the delayed question: once it arrives, the
    // question's turn has passed.
    bool passed = false;
    QTimer::singleShot(0, &component, [&] { passed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return passed; }, 30000));
    EXPECT_FALSE(component.inviteOnState()) << "the left meeting's question was asked";
}

TEST_F(SignComponentTest, TheHostsEndIsToldToParticipantsInOneNotice)
{
    component.getHomePageButton(&bar);
    component.onSignStartState(start());
    ASSERT_TRUE(invited());
    pendingMarks.clear();
    component.onSignStopState(rudvane::RSignSendStop{});
    EXPECT_FALSE(pendingMarks.empty());
    EXPECT_FALSE(pendingMarks.back());
    EXPECT_FALSE(invited());
    EXPECT_EQ(curStyle(), 0);
    ASSERT_NE(component.notice(), nullptr);
    EXPECT_TRUE(component.notice()->isVisible());
    EXPECT_FALSE(component.notice()->isModal());
    EXPECT_EQ(component.notice()->linkText(), "The host has finished signing in");
    LinkDialog *first = component.notice();
    component.onSignStopState(rudvane::RSignSendStop{});
    EXPECT_EQ(component.notice(), first) << "one notice, reused";

    RSignComponent chairs;
    chairs.setSettingsFile(file);
    RSignComponent::MeetingFacts facts;
    facts.isChair = [] { return true; };
    chairs.setMeetingFacts(facts);
    chairs.getHomePageButton(&bar);
    chairs.onSignStopState(rudvane::RSignSendStop{});
    EXPECT_EQ(chairs.notice(), nullptr) << "the chair is not told";
}
