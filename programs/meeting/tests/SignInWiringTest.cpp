// The chair's sign-in, from the Sign-in button and "Start now" as a user
// presses them, in a meeting made by Jolvern's own set-up, answered by the
// local service's own sign-in operations: the requests name the meeting the
// program is in, the service opens the sign-in, and the window shows it
// running. With the meeting's id left empty the service refused the start
// and the window stayed on its launch page. A start the service refuses
// leaves the window on its launch page, saying so.
#include "meetingui/chat/RLaunchSignWidget.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RStartSignWidget.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/JoinedMeeting.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

using Zq::Http::HttpRequest;
using Zq::Http::HttpResponse;

// A login at the service for one of its seed users, as its own login
// operation answers it.
QString loginToken(RLocalService &service)
{
    HttpRequest login;
    login.method = "POST";
    login.path = "/api/v3/user/login";
    login.headers["content-type"] = "application/json";
    login.body = R"({"account":"alice","pwd":"alice-local-1","type":"1"})";
    const HttpResponse answer = service.handle(login);
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(answer.body)).object();
    return root.value("data").toObject().value("token").toString();
}

// The local service with its seed, a meeting made by Jolvern's own set-up
// whose sign-in requests reach the service's own operations, and the
// chair's sign-in window on its launch page, opened by the Sign-in button.
// With `refuseStart` the start goes to the service under the loopback's
// login, which the service never issued: the service refuses it.
struct SignInRoad
{
    QTemporaryDir serviceData;
    RLocalService service;
    QString token;
    // What the service's stand-in saw, kept beyond the meeting: its server's
    // threads answer the program's requests until the meeting is gone (its
    // leave asks the sign-in's state once more).
    QMutex seenLock;
    QStringList confIds;
    meetingtest::JoinedMeeting m;
    RSignMainWidget *window = nullptr;
    RSignProcessWidget *panel = nullptr;

    ~SignInRoad() { Zq::Tls::setExtraCaFile(""); }

    void open(bool refuseStart)
    {
        ASSERT_TRUE(serviceData.isValid());
        RLocalService::Options options;
        options.dataDir = serviceData.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << error.toStdString();
        token = loginToken(service);
        ASSERT_FALSE(token.isEmpty()) << "no login at the service";

        ASSERT_TRUE(m.meeting.dir.isValid());
        ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QStringLiteral("config")));
        {
            QSettings settings(m.meeting.dir.filePath(QStringLiteral("config/davevo.ini")),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("/TestControlBtn/BtnSign"), true);
        }
        // The meeting's sign-in requests reach the service's own operations,
        // under the login the service gave (the loopback's join carries one
        // the service never issued).
        for (const char *operation : {"start", "stop", "getStatus", "list", "detail", "add"}) {
            const bool asIs = refuseStart && std::string(operation) == "start";
            for (const char *prefix : {"/api", "/api/v3"}) {
                const std::string path = std::string(prefix) + "/sign/" + operation;
                m.meeting.server.route("POST", path, [this, asIs](const HttpRequest &request) {
                    {
                        QMutexLocker hold(&seenLock);
                        confIds << QJsonDocument::fromJson(QByteArray::fromStdString(request.body))
                                       .object()
                                       .value("confId")
                                       .toString();
                    }
                    HttpRequest asked = request;
                    if (!asIs)
                        asked.headers["authorization"] = "Bearer " + token.toStdString();
                    return service.handle(asked);
                });
            }
        }
        // The stand-in's authority, trusted beyond the system's as the
        // program trusts the local service's.
        Zq::Tls::setExtraCaFile(m.meeting.server.caCertificateFile());
        ASSERT_NO_FATAL_FAILURE(m.join());

        QWidget *button = m.ui->sign.button();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 30000));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        window = m.ui->sign.window();
        ASSERT_NE(window, nullptr);
        panel = window->panel();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return window->isVisible() &&
                       panel->currentPage() == RSignProcessWidget::LaunchPage;
            },
            30000))
            << "page " << panel->currentPage();
    }

    // "The whole meeting", then "Start now", as a user presses them.
    void startForTheWholeMeeting()
    {
        RLaunchSignWidget *launch = panel->launchPage();
        QTest::mouseClick(launch->wholeMeeting(), Qt::LeftButton, {},
                          launch->wholeMeeting()->rect().center());
        QTest::mouseClick(launch->launchButton(), Qt::LeftButton, {},
                          launch->launchButton()->rect().center());
    }
};

TEST(SignInWiring, StartNowOpensTheSignInOfTheMeetingTheProgramIsIn)
{
    SignInRoad road;
    ASSERT_NO_FATAL_FAILURE(road.open(false));
    RSignProcessWidget *panel = road.panel;
    road.startForTheWholeMeeting();
    RStartSignWidget *running = panel->runningPage();
    // The running sign-in as the service tells it: for the whole meeting,
    // opened by the chair.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return panel->currentPage() == RSignProcessWidget::RunningPage &&
                   running->isVisible() && !running->wholeMeetingLabel()->text().isEmpty();
        },
        30000))
        << "the window stayed on page " << panel->currentPage();
    EXPECT_FALSE(panel->launchPage()->refusal()->isVisible());
    Zq::Tls::setExtraCaFile("");
    QMutexLocker hold(&road.seenLock);
    std::string asked;
    for (const HttpRequest &r : road.m.meeting.server.requests())
        asked += r.method + " " + r.path + " ";
    asked += " at " + road.m.meeting.server.baseUrl();
    ASSERT_FALSE(road.confIds.isEmpty()) << "no sign-in request reached the service: " << asked;
    for (const QString &id : qAsConst(road.confIds))
        EXPECT_EQ(id, QStringLiteral("8001")) << "a request named no meeting or another";
}

// A start the service refuses opens nothing: the window stays on the launch
// page, with the chair's choices, and says that the sign-in did not start;
// the next press takes the notice away.
TEST(SignInWiring, AStartTheServiceRefusesStaysOnTheLaunchPageAndSaysSo)
{
    SignInRoad road;
    ASSERT_NO_FATAL_FAILURE(road.open(true));
    RSignProcessWidget *panel = road.panel;
    RLaunchSignWidget *launch = panel->launchPage();
    QTest::keyClicks(launch->description(), QStringLiteral("roll"));
    road.startForTheWholeMeeting();
    QLabel *refusal = launch->refusal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return refusal->isVisible(); }, 30000))
        << "no notice of the refusal; the window is on page " << panel->currentPage();
    EXPECT_EQ(panel->currentPage(), RSignProcessWidget::LaunchPage);
    EXPECT_EQ(refusal->text(),
              QStringLiteral("The sign-in could not be started, please try again"));
    EXPECT_TRUE(launch->wholeMeeting()->isChecked());
    EXPECT_EQ(launch->description()->toPlainText(), QStringLiteral("roll"));
    EXPECT_FALSE(panel->runningPage()->isVisible());
    QTest::mouseClick(launch->launchButton(), Qt::LeftButton, {},
                      launch->launchButton()->rect().center());
    EXPECT_FALSE(refusal->isVisible());
}

} // namespace
