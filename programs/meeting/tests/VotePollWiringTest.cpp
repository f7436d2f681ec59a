// Vote, then "Create poll", in a meeting made by Jolvern's own set-up with
// the web engine's page view installed as Jolvern's main installs it: the
// window asks the service for its list and the create page's address, the
// press opens the service's page in the web view, and the program goes on
// (the view is dropped again when a list comes with the window on its list,
// and a second press makes a new one). Run as root (as CI runs), the web
// engine's first view ended the whole program through exit() before the
// page view settled its sandbox.
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/chat/RVotePageView.h"
#include "platform/guikit/LinkDialog.h"
#include "programs/meeting/tests/VotePollMeeting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VotePollWiring, CreatePollOpensTheServicesPageAndTheMeetingGoesOn)
{
    meetingtest::VotePollMeeting poll;
    ASSERT_NO_FATAL_FAILURE(poll.open());
    RVoteMainWidget *votes = poll.votes;
    const meetingtest::JoinedMeeting &m = poll.m;

    // "Create poll": the service's page in the web view.
    poll.pressCreate();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return votes->currentPage() == RVoteMainWidget::WebPage; }, 60000))
        << "the create page never showed: page " << votes->currentPage() << ", asked "
        << poll.pageAsked.load() << ", notice: "
        << (votes->notice() ? votes->notice()->linkText().toStdString() : std::string("none"));
    ASSERT_NE(votes->pageView(), nullptr);
    EXPECT_GE(poll.pageAsked.load(), 1);
    // The page fills the window's page, not a corner of it.
    QWidget *webPage = votes->findChild<QWidget *>(QStringLiteral("page_WebEngineView"));
    ASSERT_NE(webPage, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return votes->pageView()->isVisible() && votes->pageView()->size() == webPage->size();
        },
        30000))
        << "the page view is " << votes->pageView()->width() << "x" << votes->pageView()->height()
        << " in a page of " << webPage->width() << "x" << webPage->height();

    // Back to the list and a new list: the view is dropped; a second press
    // makes a new one. Then the window closes and the meeting goes on.
    votes->setCurrentPage(RVoteMainWidget::ListPage);
    votes->refreshVoteList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return votes->pageView() == nullptr; }, 30000))
        << "the page view was kept";
    ASSERT_TRUE(QTest::qWaitFor([&] { return votes->currentPage() == RVoteMainWidget::CreatePage; },
                                30000));
    poll.pressCreate();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return votes->currentPage() == RVoteMainWidget::WebPage; }, 60000));
    votes->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return votes->isHidden(); }, 30000));
    EXPECT_TRUE(m.ui->meetingWindow()->isVisible()) << "the meeting window went";
}

} // namespace
