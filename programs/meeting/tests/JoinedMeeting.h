#pragma once

// Jolvern's meeting interface, made by the program's own set-up (the
// JolvernProgram main() makes), joined to a loopback meeting with the
// scene's two peers and driven to the main page as the program's manager
// drives it; the user is the room's chair. Call join() through
// ASSERT_NO_FATAL_FAILURE.
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/JolvernProgram.h"
#include "programs/meeting/JolvernViews.h"
#include "programs/meeting/MainManager.h"
#include "programs/meeting/RMeetingWindowDriver.h"
#include "programs/meeting/tests/ShownMeeting.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/LoopbackMeeting.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace meetingtest {

inline QString iconOf(QWidget *button)
{
    return button ? button->property("meetingIcon").toString() : QString();
}

inline bool drawsPicture(QWidget *button)
{
    auto *picture = button->findChild<QLabel *>(QStringLiteral("picLabel"));
    return picture && !picture->pixmap(Qt::ReturnByValue).isNull();
}

// Jolvern's interface joined to room 8001 with the scene's two peers, on
// the main page, the user its chair.
struct JoinedMeeting
{
    testsupport::LoopbackMeeting meeting;
    // The host's side is the test's: a manager without an engine of its
    // own reads no channel and answers nothing, so the loopback's answers
    // stay the ones the test counts.
    MainManager manager{nullptr, nullptr};
    std::unique_ptr<JolvernProgram> program;
    // The program's views and its window driver.
    JolvernViews *ui = nullptr;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = nullptr;
    RMeetingWindowDriver *driver = nullptr;
    // The loopback's scene: who is in the room besides the user.
    const char *scene = meetingtest::kAdaAndBo;
    // Where the tiles are laid out when not by the library's layout (a
    // test's own layout); set before join().
    Zq::RDaveVOPresenter::RMeetingLayoutSource *layoutSource = nullptr;
    // The program's davevo.ini in its config folder, when not empty.
    std::string settings;
    // The company's captions switch in the settings the stand-in service
    // answers for the company's meetings: on, as the bar's pictures show
    // it; -1: the test answers them itself. Set before join().
    int companyCaptions = 1;

    // From now on the stand-in service answers the company's settings with
    // this captions switch, and the meeting's own REST requests trust it.
    void serveCompanyCaptions(int display)
    {
        const std::string body =
            R"({"code": "200", "isSuccess": true, "data": {"inMeetingSettings": )"
            R"({"transcription": {"display": )" +
            std::to_string(display) + "}}}}";
        for (const char *api : {"/api", "/api/v3"})
            meeting.server.route("POST", std::string(api) + "/company/config",
                                 testsupport::HttpResponse::json(body));
        Zq::Tls::setExtraCaFile(meeting.server.caCertificateFile());
        trustsService = true;
    }
    // Whether the service has been asked for the company's settings.
    bool askedForCompanySettings() const
    {
        const std::string path = "/company/config";
        for (const testsupport::HttpRequest &r : meeting.server.requests())
            if (r.path.size() >= path.size() &&
                r.path.compare(r.path.size() - path.size(), path.size(), path) == 0)
                return true;
        return false;
    }
    // The captions switch of the company's settings as the meeting holds it.
    int captionsSetting() const
    {
        int state = 0;
        if (rudvane::RRoomControlMgr *room = engine ? engine->param()->roomControlMgr : nullptr)
            room->gettranscription(state);
        return state;
    }

    void join()
    {
        ASSERT_NO_FATAL_FAILURE(enter());
        ASSERT_NO_FATAL_FAILURE(arrive());
    }

    // The first half of join(): the program made and the window told the
    // room is being entered, not yet shown.
    void enter()
    {
        // A microphone and a speaker whatever the machine has: a terminal
        // list that finds no microphone marks the own terminal without one
        // and the window's Microphone button disabled.
        emvarin::useLoopbackAudioDevices();
        ASSERT_TRUE(meeting.dir.isValid());
        meeting.stage(scene);
        if (!settings.empty()) {
            ASSERT_TRUE(QDir(meeting.dir.path()).mkpath(QStringLiteral("config")));
            std::ofstream(meeting.dir.filePath(QStringLiteral("config/davevo.ini")).toStdString())
                << settings;
        }
        // The engine before the views, as main() makes them: the program's
        // set-up makes the components (the layout component among them)
        // before the window places the bar's buttons. The program lays the skin's pictures beside
        // itself (its folder is the meeting's from here on) and hands the engine its views.
        engine = meeting.open({});
        program = std::make_unique<JolvernProgram>(&manager, engine);
        ui = &program->ui();
        driver = &program->driver();
        ASSERT_NE(ui->meetingWindow(), nullptr);
        if (layoutSource) {
            Zq::RDaveVOPresenter::Param views = ui->views();
            views.layoutSource = layoutSource;
            engine->setViews(views);
        }
        // The host's initialisation, then the window driven as Jolvern's
        // manager drives it through the join; the company's settings are
        // there before the meeting starts.
        if (companyCaptions >= 0)
            serveCompanyCaptions(companyCaptions);
        ASSERT_TRUE(engine->initialize(meeting.configuration()));
        if (companyCaptions > 0) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return captionsSetting() == companyCaptions; }, 30000))
                << "the company's settings never came";
        }
        driver->onEntering(QStringLiteral("8001"));
    }

    // The second half: the window shown, the room joined, the main page.
    void arrive()
    {
        ASSERT_NO_FATAL_FAILURE(meetingtest::showAndJoin(meeting, ui->meetingWindow()));
        auto &context = Zq::RDaveVOPresenter::RDaveVOContext::instance();
        ASSERT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return context.isChair(); }, 30000));
        driver->onJoined(true, QStringLiteral("Weekly review"), QStringLiteral("8001"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui->meetingWindow()->currentPage() == 3; }, 30000))
            << "the join never brought the main page";
    }

    ~JoinedMeeting()
    {
        if (engine) {
            // A meeting the test left, ended or never entered is not left
            // again.
            const bool inMeeting = Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting();
            engine->leaveRoom();
            if (inMeeting) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
            }
        }
        meeting.close();
        if (ui && ui->meetingWindow())
            ui->meetingWindow()->hide();
        program.reset();
        if (trustsService)
            Zq::Tls::setExtraCaFile("");
    }

    bool trustsService = false;

    Zq::RDaveVOView::RMainControlBarWidget *bar() const
    {
        return ui->meetingWindow()->controlBar();
    }

    // The own first screen shared, picked as the share chooser's first tile
    // reports it: the share window's bar at the top of the screen. Call it
    // through ASSERT_NO_FATAL_FAILURE.
    void shareFirstScreen()
    {
        QScreen *first = QGuiApplication::screens().at(0);
        ui->share.slot_onApplyShare(1, false, false, QString(), 0, first->name());
        auto *window = ui->shareWindow();
        ASSERT_NE(window, nullptr);
        QWidget *control = window->shareBar()->controlToolbar();
        ASSERT_TRUE(QTest::qWaitFor([&] { return control->isVisible(); }, 30000))
            << "the share never showed its bar";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control->window(), 30000));
    }
};

} // namespace meetingtest
