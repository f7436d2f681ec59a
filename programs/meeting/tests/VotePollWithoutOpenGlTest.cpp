// Vote, then "Create poll", where no OpenGL context can be made (the
// offscreen display has none, as a remote display without GLX has none):
// the web engine's view would end the whole program with a fatal error as
// it first showed. The user is told the page cannot be opened, each time
// he presses, and the meeting goes on.
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/LinkDialog.h"
#include "programs/meeting/tests/VotePollMeeting.h"

#include <QOpenGLContext>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(VotePollWithoutOpenGl, CreatePollSaysThePageCannotOpenAndTheMeetingGoesOn)
{
    {
        QOpenGLContext probe;
        ASSERT_FALSE(probe.create()) << "this display has OpenGL: the test needs one without";
    }
    meetingtest::VotePollMeeting poll;
    ASSERT_NO_FATAL_FAILURE(poll.open());
    RVoteMainWidget *votes = poll.votes;
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        if (LinkDialog *notice = votes->notice())
            notice->hide();
        poll.pressCreate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return votes->notice() && votes->notice()->isVisible(); },
                                    30000));
        EXPECT_EQ(votes->notice()->linkText(), QStringLiteral("The poll page could not be opened"));
        EXPECT_EQ(votes->pageView(), nullptr);
        EXPECT_NE(votes->currentPage(), RVoteMainWidget::WebPage);
    }
    EXPECT_EQ(poll.pageAsked.load(), 0);
    votes->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return votes->isHidden(); }, 30000));
    EXPECT_TRUE(poll.m.ui->meetingWindow()->isVisible()) << "the meeting window went";
}

// The vote window open on its create page, the chair handed to Ada through
// the call server: the window's "Create Vote" goes with the chair (and the
// list is asked for again); it stayed offered to a user who could no longer
// create a poll.
TEST(VotePollWithoutOpenGl, TheCreateButtonGoesWithTheChair)
{
    meetingtest::VotePollMeeting poll;
    ASSERT_NO_FATAL_FAILURE(poll.open());
    ASSERT_TRUE(poll.create->isVisible());
    IFOSTREL::LoopbackFostrel *callServer = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(callServer, nullptr);
    IFOSTREL::TermRecord ada;
    ASSERT_TRUE(callServer->botBySuid(9001, ada));
    callServer->chairTransfer(ada.termid);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Zq::RDaveVOPresenter::RDaveVOContext::instance().isChair(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return poll.create->isHidden(); }, 30000))
        << "the create page still offers \"Create Vote\" to a participant";
    EXPECT_TRUE(poll.votes->isVisible());
}

} // namespace
