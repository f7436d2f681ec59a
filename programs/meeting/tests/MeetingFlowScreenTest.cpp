// What a user sees of a meeting's way in and out, on an X display (that of
// scripts/test.sh, or the private desktop of scripts/start-desktop.sh), with
// Jolvern's own set-up joined to a loopback meeting: the joining page while
// the service makes the user queue, and the screen once its Cancel was
// pressed; the waiting page after the chair moved the user there, and the
// main page once let in again. The pictures are kept in
// $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RWaitTransitionWidget.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "render/RRazUvodaRender.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using meetingtest::JoinedMeeting;
using Zq::RDaveVOPresenter::RDaveVOContext;
using Zq::RDaveVOView::RMainWindow;

namespace {

constexpr int kWait = testsupport::kWaitLimitMs;
constexpr std::uint32_t kAdaSuid = 9001;
// The service's answer while the meeting's host has not started it.
constexpr std::int32_t kHostNotStarted = 0xd0000;
// The joining page's background.
const QColor kPageColour(37, 43, 48);

IFOSTREL::LoopbackFostrel *callServer()
{
    return IFOSTREL::LoopbackFostrel::newest();
}

std::int32_t termOf(std::uint32_t suid)
{
    IFOSTREL::TermRecord bot;
    return callServer() && callServer()->botBySuid(suid, bot) ? bot.termid : 0;
}

QImage grabScreen()
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// A picture of what is no window (the screen once the window went): kept
// as it is, without the checks of a drawn window.
void keepPlain(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }
}

// How many of every fourth pixel of `rect` are near `colour`.
int pixelsNear(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 4)
        for (int x = rect.left(); x <= rect.right(); x += 4)
            if (image.rect().contains(x, y)) {
                const QRgb p = image.pixel(x, y);
                count += std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                             std::abs(qBlue(p) - colour.blue()) <=
                         30;
            }
    return count;
}

} // namespace

TEST(MeetingFlowScreen, TheJoiningPagesCancelTakesTheWindowAway)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.enter());
    RMainWindow *window = m.ui->meetingWindow();
    ASSERT_NE(callServer(), nullptr);
    callServer()->failNextJoins(1000, kHostNotStarted);
    ASSERT_NO_FATAL_FAILURE(meetingtest::showAtStartSize(window));
    window->move(120, 60);
    m.meeting.joinRoom();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->transitionPage()->tipText().startsWith(
                QStringLiteral("You are queuing up"));
        },
        kWait));
    QPushButton *cancel =
        window->transitionPage()->findChild<QPushButton *>(QStringLiteral("pushButton_cannel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->isVisible());
    const QRect at = window->frameGeometry();
    QImage shot = grabScreen();
    testsupport::screenshots::expectShot(window, shot.copy(at),
                                         QStringLiteral("joining-page-queuing"));
    EXPECT_GT(pixelsNear(shot, at, kPageColour), at.width() * at.height() / 32)
        << "the joining page is not on the screen";

    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait));
    // Its picture goes from the screen with it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = grabScreen();
            return pixelsNear(shot, at, kPageColour) < at.width() * at.height() / 320;
        },
        kWait))
        << "the joining page stayed on the screen";
    keepPlain(shot, QStringLiteral("joining-page-cancelled"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !RDaveVOContext::instance().isJoiningRoom(); }, kWait));
    EXPECT_EQ(m.meeting.answers.joined, 0);
}

TEST(MeetingFlowScreen, TheWaitingPageAfterTheChairsMoveAndTheMeetingAgain)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    window->move(120, 60);
    RDaveVOContext &context = RDaveVOContext::instance();
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair(); }, kWait));
    // The notice of the chair's hand-over, answered as the user answers it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->tipDialog() && window->tipDialog()->isVisible(); }, kWait));
    window->hideTipWidget();
    // The tiles of the user and the two peers.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m.engine->mainRender()->rects().size() == 3; }, kWait));
    const QImage before = grabScreen();
    testsupport::screenshots::expectShot(window, before.copy(window->frameGeometry()),
                                         QStringLiteral("main-page-before-the-move"));

    callServer()->moveOwnToWaitingArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 1; }, kWait));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWait));
    QPushButton *leave =
        window->waitPage()->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->isVisible());
    QImage shot = grabScreen();
    testsupport::screenshots::expectShot(window, shot.copy(window->frameGeometry()),
                                         QStringLiteral("waiting-page-after-the-move"));

    callServer()->admitThroughGroupRoom(0, 0, "main");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 3; }, kWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, kWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.bar()->isVisible(); }, kWait));
    // The three tiles again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.engine->mainRender()->rects().size() == 3; }, kWait))
        << m.engine->mainRender()->rects().size() << " tiles after the waiting area";
    shot = grabScreen();
    testsupport::screenshots::expectShot(window, shot.copy(window->frameGeometry()),
                                         QStringLiteral("main-page-after-the-waiting-area"));
}
