#pragma once

// Jolvern's meeting interface, made by the program's own set-up, joined to
// a loopback meeting with the scene's two peers and driven to the main page
// as the program's manager drives it; the user is the room's chair. Call
// join() through ASSERT_NO_FATAL_FAILURE.
#include "meeting/JolvernViews.h"
#include "meeting/RMeetingWindowDriver.h"
#include "meeting/tests/ShownMeeting.h"
#include "meetingui/engine/RDaveVOContext.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/sharing/PelmarkShareBarWidget.h"
#include "meetingui/sharing/PelmarkShareControlBar.h"
#include "meetingui/sharing/PelmarkShareWindow.h"
#include "testsupport/LoopbackMeeting.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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
    std::unique_ptr<JolvernViews> ui;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = nullptr;
    std::unique_ptr<RMeetingWindowDriver> driver;

    void join()
    {
        ASSERT_NO_FATAL_FAILURE(enter());
        ASSERT_NO_FATAL_FAILURE(arrive());
    }

    // The first half of join(): the program made and the window told the
    // room is being entered, not yet shown.
    void enter()
    {
        ASSERT_TRUE(meeting.dir.isValid());
        meeting.stage(meetingtest::kAdaAndBo);
        // The skin's pictures beside the program (its folder is the
        // meeting's from here on), as main() lays them there first.
        ASSERT_TRUE(Zq::RDaveVOView::installCameraOffPictures());
        ASSERT_TRUE(Zq::RDaveVOView::installTileMarkPictures());
        // The engine before the views, as main() makes them: the engine's
        // layout component is there when the window places the bar's buttons.
        engine = meeting.open({});
        ui = std::make_unique<JolvernViews>();
        ASSERT_NE(ui->meetingWindow(), nullptr);
        engine->setViews(ui->views());
        ASSERT_TRUE(engine->initialize(meeting.configuration()));
        // The window driven as Jolvern's manager drives it through the join.
        driver = std::make_unique<RMeetingWindowDriver>(
            ui->window(), [this] { engine->leaveRoom(); }, [this] { engine->endRoom(); });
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
            engine->leaveRoom();
            EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
        }
        meeting.close();
        if (ui && ui->meetingWindow())
            ui->meetingWindow()->hide();
    }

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
