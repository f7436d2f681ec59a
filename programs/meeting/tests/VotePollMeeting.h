#pragma once

// A meeting made by Jolvern's own set-up, with the vote button on and the
// service answering the vote window as the local service does (no polls
// yet, the create page on its own host), joined, Vote pressed as a user
// presses it and the create page shown. Call open() through
// ASSERT_NO_FATAL_FAILURE.
#include "meetingui/chat/RVoteMainWidget.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/JoinedMeeting.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace meetingtest {

struct VotePollMeeting
{
    JoinedMeeting m;
    std::atomic<int> pageAsked{0};
    RVoteMainWidget *votes = nullptr;
    QPushButton *create = nullptr;

    ~VotePollMeeting() { Zq::Tls::setExtraCaFile(""); }

    void open()
    {
        ASSERT_TRUE(m.meeting.dir.isValid());
        ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QStringLiteral("config")));
        {
            QSettings settings(m.meeting.dir.filePath(QStringLiteral("config/davevo.ini")),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("/TestControlBtn/BtnVote"), true);
        }
        using testsupport::HttpResponse;
        testsupport::HttpServer &service = m.meeting.server;
        // The service's authority, trusted beyond the system's as the program
        // trusts the local service's (its REST requests and its web pages).
        Zq::Tls::setExtraCaFile(service.caCertificateFile());
        const std::string page = service.baseUrl() + "/vote/page/create?confId=";
        service.route("POST", "/api/vote/list",
                      HttpResponse::json(R"({"code": "200", "isSuccess": true,
                                         "data": {"data": [], "token": "T"}})"));
        service.route(
            "POST", "/api/vote/create_url",
            HttpResponse::json(R"({"code": "200", "isSuccess": true, "data": {"createUrl": ")" +
                               page + R"("}})"));
        service.route("GET", "/vote/page/create", [this](const testsupport::HttpRequest &) {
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
        votes = m.ui->vote.window();
        ASSERT_NE(votes, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return votes->isVisible() && votes->currentPage() == RVoteMainWidget::CreatePage;
            },
            30000))
            << "the list never came: page " << votes->currentPage();
        create = votes->findChild<QPushButton *>(QStringLiteral("pushButton_CreateVote"));
        ASSERT_NE(create, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return create->isVisible(); }, 30000));
    }
    void pressCreate() { QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center()); }
};

} // namespace meetingtest
