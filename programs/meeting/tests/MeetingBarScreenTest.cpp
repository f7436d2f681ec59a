// What a user sees of the meeting window in a loopback meeting with the
// scene's two peers, on the X display of scripts/test.sh (1920x1080): the
// main page, then muted with the camera off, then with the chair's More
// menu open. Every button of the bar draws its picture, no caption is cut,
// the muted microphone and the stopped camera are drawn in the warning
// colour, the title bar names the meeting, and nothing is left empty under
// the bar. The pictures are kept in $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using meetingtest::iconOf;
using meetingtest::JoinedMeeting;
using Zq::RDaveVOView::MeetingButtonColours;

namespace {

QImage grabScreen()
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Kept and checked: drawn, and the texts of the shown window fit and are in
// the test's language.
void keep(const QImage &image, const QString &name, const QWidget *shown)
{
    testsupport::screenshots::expectShot(shown, image, name);
}

bool near(QRgb a, const QColor &b, int tolerance = 40)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
               std::abs(qBlue(a) - b.blue()) <=
           tolerance;
}

// How many pixels of `rect` (global) in the screen picture are near `colour`.
int pixelsNear(const QImage &screen, const QRect &rect, const QColor &colour, int tolerance = 40)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (screen.rect().contains(x, y) && near(screen.pixel(x, y), colour, tolerance))
                ++count;
    return count;
}

QRect globalRect(QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Every shown button of the bar: its picture drawn and its caption whole.
void expectFinishedBar(Zq::RDaveVOView::RMainControlBarWidget *bar, const QImage &screen)
{
    int buttons = 0;
    for (auto *button : bar->findChildren<RGraphicButton *>()) {
        if (!button->isVisible())
            continue;
        ++buttons;
        SCOPED_TRACE(button->objectName().toStdString());
        auto *picture = button->findChild<QLabel *>(QStringLiteral("picLabel"));
        auto *caption = button->findChild<QLabel *>(QStringLiteral("textLabel"));
        if (picture && picture->isVisible()) {
            EXPECT_FALSE(iconOf(button).isEmpty()) << "a button without a picture";
            // Something of the picture is on the screen: not the bar's white.
            const QRect r = globalRect(picture);
            EXPECT_GT(r.width() * r.height() - pixelsNear(screen, r, QColor(Qt::white), 6), 10)
                << "the picture is not drawn";
        }
        if (caption && caption->isVisible() && !caption->text().isEmpty()) {
            EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()))
                << "cut caption " << caption->text().toStdString();
            EXPECT_TRUE(
                bar->rect().contains(QRect(caption->mapTo(bar, QPoint(0, 0)), caption->size())))
                << "caption outside the bar";
        }
    }
    EXPECT_GE(buttons, 6);
}

} // namespace

TEST(MeetingBarScreen, TheWindowWithThePeersLooksFinishedMutedAndWithTheMoreMenu)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto *window = m.ui->meetingWindow();
    auto *bar = m.bar();
    ASSERT_NE(bar, nullptr);
    window->move(120, 60);
    QWidget *share = m.ui->share.getHomePageButton(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return share->isVisible(); }, 30000));

    // The main page: the bar sits at the window's bottom, with nothing
    // under it, and the title bar names the meeting.
    const QRect barRect = globalRect(bar);
    const QRect windowRect = window->geometry();
    EXPECT_EQ(barRect.bottom(), windowRect.bottom()) << "a band under the bar";
    auto *title = window->titleBar()->findChild<QLabel *>(QStringLiteral("labelTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->text().contains(QStringLiteral("Weekly review")));
    // Once the title bar has laid the title out (the main page may have come
    // with the room's roster, before the title was set).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return title->width() >= title->fontMetrics().horizontalAdvance(title->text()); },
        30000))
        << title->width() << " for " << title->fontMetrics().horizontalAdvance(title->text());
    // The pointer rests on the bar (between its groups), which keeps the
    // bar shown and its buttons in their resting look.
    const QPoint rest = bar->mapToGlobal(QPoint(bar->width() * 3 / 10, bar->height() / 2));
    QCursor::setPos(rest);
    QImage shot = grabScreen();
    keep(shot.copy(windowRect), QStringLiteral("meeting-main"), window);
    ASSERT_NO_FATAL_FAILURE(expectFinishedBar(bar, shot));

    // Muted, camera off: both pictures in the warning colour.
    QWidget *mic = m.ui->audio.muteButton();
    QWidget *camera = m.ui->video.cameraButton();
    for (QWidget *b : {mic, camera}) {
        const QString off = b == mic ? "meeting-mic-off" : "meeting-camera-off";
        if (iconOf(b) != off)
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return iconOf(b) == off; }, 30000));
    }
    QCursor::setPos(rest);
    (void)QTest::qWaitFor(
        [&] {
            shot = grabScreen();
            return pixelsNear(shot, globalRect(mic), MeetingButtonColours::off()) > 20 &&
                   pixelsNear(shot, globalRect(camera), MeetingButtonColours::off()) > 20;
        },
        30000);
    keep(shot.copy(windowRect), QStringLiteral("meeting-muted"), window);
    EXPECT_GT(pixelsNear(shot, globalRect(mic), MeetingButtonColours::off()), 20);
    EXPECT_GT(pixelsNear(shot, globalRect(camera), MeetingButtonColours::off()), 20);
    ASSERT_NO_FATAL_FAILURE(expectFinishedBar(bar, shot));

    // The chair's More menu, open above its button, inside the screen.
    QWidget *more = m.ui->moderator.button();
    auto *menu = m.ui->moderator.menu();
    ASSERT_NE(more, nullptr);
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, ::testsupport::kWaitLimitMs));
    (void)QTest::qWaitFor(
        [&] {
            shot = grabScreen();
            return pixelsNear(shot, globalRect(menu), QColor(Qt::white), 6) >
                   menu->width() * menu->height() / 2;
        },
        30000);
    keep(shot.copy(windowRect.united(menu->frameGeometry())), QStringLiteral("meeting-more-menu"),
         menu);
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(menu->frameGeometry()));
    for (auto *entry : menu->findChildren<QPushButton *>()) {
        if (entry->isHidden())
            continue;
        SCOPED_TRACE(entry->objectName().toStdString());
        EXPECT_FALSE(entry->icon().isNull());
        EXPECT_GE(entry->width(), entry->sizeHint().width()) << "a cut entry";
    }
    menu->hide();
}

// The chair's Invite button on the bar, and its menu open above it inside
// the screen, its four entries whole.
TEST(MeetingBarScreen, TheChairsInviteMenuOpensAboveItsButton)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto *window = m.ui->meetingWindow();
    window->move(120, 60);
    QWidget *invite = m.ui->invite.getHomePageButton(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return invite->isVisible(); }, 30000));
    EXPECT_EQ(iconOf(invite), QStringLiteral("meeting-invite"));
    QTest::mouseClick(invite, Qt::LeftButton, {}, invite->rect().center());
    QWidget *menu = m.ui->invite.inviteMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, ::testsupport::kWaitLimitMs));
    QImage shot;
    (void)QTest::qWaitFor(
        [&] {
            shot = grabScreen();
            return pixelsNear(shot, globalRect(menu), QColor(Qt::white), 6) >
                   menu->width() * menu->height() / 2;
        },
        30000);
    keep(shot.copy(window->geometry().united(menu->frameGeometry())),
         QStringLiteral("meeting-invite-menu"), menu);
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(menu->frameGeometry()));
    EXPECT_LE(menu->frameGeometry().bottom(), globalRect(invite).top()) << "over its button";
    int entries = 0;
    for (auto *entry : menu->findChildren<QPushButton *>()) {
        if (entry->isHidden())
            continue;
        SCOPED_TRACE(entry->text().toStdString());
        ++entries;
        EXPECT_GE(entry->width(), entry->fontMetrics().horizontalAdvance(entry->text()))
            << "a cut entry";
    }
    EXPECT_EQ(entries, 4);
    menu->hide();
}

TEST(MeetingBarScreen, FullScreenFillsTheScreenWithoutAWindowManagerAndItsExitAnswersTheFirstClick)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto *window = m.ui->meetingWindow();
    const QRect normal = window->geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto *maximise = window->titleBar()->findChild<QPushButton *>(QStringLiteral("btnMax"));
    ASSERT_NE(maximise, nullptr);
    EXPECT_EQ(iconOf(maximise), QStringLiteral("window-maximize"));
    QTest::mouseClick(maximise, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == screen; }, 30000))
        << "full screen left the window at " << window->geometry().width() << "x"
        << window->geometry().height();
    QImage shot = grabScreen();
    keep(shot, QStringLiteral("meeting-full-screen"), window);

    // The exit button of the full-screen bar, clicked once as the pointer
    // arrives at the window.
    auto *exit = window->fullScreenTopBar()->findChild<QPushButton *>(QStringLiteral("btnExit"));
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exit->isVisible(); }, 30000));
    EXPECT_EQ(iconOf(exit), QStringLiteral("meeting-fullscreen-exit"));
    const QPoint at = exit->mapTo(window, exit->rect().center());
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == normal; }, 30000))
        << "one click did not leave full screen";
}

TEST(MeetingBarScreen, TheParticipantsPanelOpensBesideTheWindowInsideTheScreenAndComesForward)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *window = m.ui->meetingWindow();
    window->move(200, 100);
    QWidget *button = m.ui->participants.getHomePageButton(nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 30000));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QWidget *panel = m.ui->participants.existingPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 30000));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(panel->frameGeometry())) << "the panel leaves the screen";
    // Beside the window, top to top; or, with no room beside it, inside it
    // between its title bar and its control bar, whose buttons stay free.
    const QRect frame = window->frameGeometry();
    const QRect at = panel->frameGeometry();
    const auto describe = [&] {
        return std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
               std::to_string(at.width()) + "x" + std::to_string(at.height()) + " window " +
               std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
               std::to_string(frame.width()) + "x" + std::to_string(frame.height());
    };
    if (at.left() > frame.right()) {
        EXPECT_EQ(at.top(), frame.top()) << describe();
    } else {
        EXPECT_TRUE(frame.contains(at)) << describe();
        QWidget *title = window->findChild<QWidget *>(QStringLiteral("titleBarWidget"));
        ASSERT_NE(title, nullptr);
        const QRect titleAt(title->mapToGlobal(QPoint(0, 0)), title->size());
        EXPECT_EQ(at.top(), titleAt.bottom() + 1) << describe();
        QWidget *bar = window->findChild<QWidget *>(QStringLiteral("RMainControlBarWidget"));
        ASSERT_NE(bar, nullptr);
        EXPECT_LT(at.bottom(), bar->mapToGlobal(QPoint(0, 0)).y()) << describe();
    }

    // Hidden behind the window and asked for again, it comes to the front.
    window->raise();
    window->activateWindow();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == panel; }, 30000))
        << "the panel shown again stayed behind";
    panel->hide();
}

// The share of the screen's pixels of `rect` (global) that are the box's own
// drawing there: 1 when the box is in front, little when another window
// covers it.
static double shownShare(const QImage &screen, QWidget *box, const QRect &rect)
{
    const QImage own = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = box->mapToGlobal(QPoint(0, 0));
    int same = 0, all = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QPoint local = QPoint(x, y) - origin;
            if (!own.rect().contains(local) || !screen.rect().contains(x, y))
                continue;
            ++all;
            same += near(screen.pixel(x, y), QColor(own.pixel(local)), 24);
        }
    return all ? double(same) / all : 0.0;
}

// A peer raises a hand: the chair's request box opens over the meeting
// window, centred on it, in front of it (the screen shows the box's pixels
// there), in the meeting's look; the window raised again does not bury it.
TEST(MeetingBarScreen, APeersRaisedHandAsksTheChairInFrontOfTheMeetingWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *window = m.ui->meetingWindow();
    window->move(200, 100);
    window->raise();
    window->activateWindow();
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    int ada = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const IFOSTREL::TermRecord &t : mc->bots())
                if (t.suid == 9001)
                    ada = t.termid;
            return ada != 0;
        },
        30000));
    mc->botHandUp(ada, true);
    Zq::RDaveVOView::RPanelAttendeesManage *panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            panel = m.ui->participants.existingPanel();
            return panel && panel->handUpBox() && panel->handUpBox()->isVisible();
        },
        30000))
        << "the chair was never asked";
    RConfirmBox *box = panel->handUpBox();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, testsupport::kWaitLimitMs));
    EXPECT_EQ(box->window()->parentWidget(), window) << "not a child window of the meeting window";
    const QRect frame = window->frameGeometry();
    const QRect at = box->frameGeometry();
    EXPECT_TRUE(frame.contains(at));
    EXPECT_LE((at.center() - frame.center()).manhattanLength(), 2);
    // Its own look, not the plain dialog's grey: white with its caption.
    const QImage own = box->grab().toImage();
    EXPECT_TRUE(near(own.pixel(own.width() / 2, 3), QColor(Qt::white), 6));
    const QRect middle(at.center() - QPoint(60, 20), QSize(120, 40));
    EXPECT_GT(shownShare(grabScreen(), box, middle), 0.95) << "the box is not in front";
    keep(grabScreen(), QStringLiteral("hand-up-request"), box);

    // The meeting window brought forward again: the box stays in front.
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testsupport::kWaitLimitMs));
    QCoreApplication::processEvents();
    EXPECT_GT(shownShare(grabScreen(), box, middle), 0.95) << "the window buried the box";
    box->hide();
}
