// Vote, then "Create poll", in a meeting made by Jolvern's own set-up with
// the web engine's page view installed as Jolvern's main installs it: the
// window asks the service for its list and the create page's address, the
// press opens the service's page in the web view, and the program goes on
// (the view is dropped again when a list comes with the window on its list,
// and a second press makes a new one). Run as root (as CI runs), the web
// engine's first view ended the whole program through exit() before the
// page view settled its sandbox.
#include "meetingui/chat/RCreateVoteWidget.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/chat/RVotePageView.h"
#include "meetingui/chat/web/RVoteWebEngineWidget.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

using testsupport::HttpResponse;

TEST(VotePollWiring, CreatePollOpensTheServicesPageAndTheMeetingGoesOn)
{
    meetingtest::JoinedMeeting m;
    ASSERT_TRUE(m.meeting.dir.isValid());
    ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QStringLiteral("config")));
    {
        QSettings settings(m.meeting.dir.filePath(QStringLiteral("config/davevo.ini")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("/TestControlBtn/BtnVote"), true);
    }
    // The service's answers: no polls yet, and the create page on its own
    // host, as the local service answers them.
    testsupport::HttpServer &service = m.meeting.server;
    // The service's authority, trusted beyond the system's as the program
    // trusts the local service's (its REST requests and its web pages).
    Zq::Tls::setExtraCaFile(service.caCertificateFile());
    const std::string page = service.baseUrl() + "/vote/page/create?confId=";
    service.route("POST", "/api/vote/list", HttpResponse::json(R"({"code": "200", "isSuccess": true,
                                         "data": {"data": [], "token": "T"}})"));
    service.route(
        "POST", "/api/vote/create_url",
        HttpResponse::json(R"({"code": "200", "isSuccess": true, "data": {"createUrl": ")" + page +
                           R"("}})"));
    std::atomic<int> pageAsked{0};
    service.route("GET", "/vote/page/create", [&pageAsked](const testsupport::HttpRequest &) {
        ++pageAsked;
        return HttpResponse::text("<html><body><form>New poll</form></body></html>");
    });
    ASSERT_NO_FATAL_FAILURE(m.join());

    // The Vote button, as a user presses it: the list comes, the create
    // page with its button.
    QWidget *voteButton = m.ui->vote.button();
    ASSERT_NE(voteButton, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return voteButton->isVisible(); }, 30000));
    QTest::mouseClick(voteButton, Qt::LeftButton, {}, voteButton->rect().center());
    RVoteMainWidget *votes = m.ui->vote.window();
    ASSERT_NE(votes, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return votes->isVisible() && votes->currentPage() == RVoteMainWidget::CreatePage; },
        30000))
        << "the list never came: page " << votes->currentPage();
    auto *create = votes->findChild<QPushButton *>(QStringLiteral("pushButton_CreateVote"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return create->isVisible(); }, 30000));

    // "Create poll": the service's page in the web view.
    QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return votes->currentPage() == RVoteMainWidget::WebPage; }, 60000))
        << "the create page never showed: page " << votes->currentPage() << ", asked "
        << pageAsked.load() << ", notice: "
        << (votes->notice() ? votes->notice()->linkText().toStdString() : std::string("none"));
    ASSERT_NE(votes->pageView(), nullptr);
    EXPECT_GE(pageAsked.load(), 1);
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
    QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return votes->currentPage() == RVoteMainWidget::WebPage; }, 60000));
    votes->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return votes->isHidden(); }, 30000));
    EXPECT_TRUE(m.ui->meetingWindow()->isVisible()) << "the meeting window went";
    Zq::Tls::setExtraCaFile("");
}

} // namespace

// Jolvern's main sets up the web engine before its application object: the
// contexts shared and the vote window's page view installed (which also
// settles the engine's sandbox; nothing here sets it for the test).
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        RVoteWebEngineWidget::install();
    };
    return testsupport::runTests(argc, argv, options);
}
