#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareBarWidget;
using Zq::RDaveVOView::PelmarkShareControlBar;

class ShareBarWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("QUENLOR_APP_DIR", m_dir.path().toUtf8());
        screen = QGuiApplication::primaryScreen()->geometry();
        r = Wendrill::displayRadio();
    }
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }
    void setConfig(const QString &key, const QVariant &value)
    {
        QSettings settings(Wendrill::getAppConfigPath() + "davevo.ini", QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // Shown at the top centre of the screen, as the share window places it.
    void place(PelmarkShareBarWidget &bar, int y)
    {
        bar.setShareType(true);
        bar.move(screen.x() + (screen.width() - bar.width()) / 2, y);
        bar.show();
    }
    QTemporaryDir m_dir;
    QRect screen;
    float r = 1.0f;
};

TEST_F(ShareBarWindow, WidthAndOptionalButtonsFollowWhatIsAllowed)
{
    struct Case
    {
        bool mark, chat, whiteboard;
        int record, sign;
        int width;
        bool signShown;
    };
    const std::vector<Case> cases = {
        // All three: the sign-in button is left as the fresh bar has it (shown).
        {true, true, true, 0, 0, 640, true},    {true, true, false, 0, 1, 560, true},
        {true, true, false, 1, 0, 620, false},  {false, false, true, 0, 0, 620, false},
        {false, false, false, 0, 1, 400, true},
    };
    for (const Case &k : cases) {
        setConfig("/TestControlBtn/BtnChat", k.chat);
        setConfig("/TestControlBtn/BtnRecord", k.record);
        setConfig("/TestControlBtn/BtnSign", k.sign);
        PelmarkShareBarWidget bar;
        bar.setMarkAllowed(k.mark);
        bar.setWhiteBoardAllowed(k.whiteboard);
        bar.setShareType(true);
        bar.show();
        PelmarkShareControlBar *control = bar.controlToolbar();
        // Its own width, or wider where its shown buttons need more (their
        // captions in the user's language): they never overlap.
        EXPECT_EQ(control->width(), std::max(int(k.width * r), control->minimumSizeHint().width()))
            << k.width;
        QList<QWidget *> shown;
        for (QWidget *b : control->findChildren<RGraphicButton *>())
            if (b->isVisible())
                shown.append(b);
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << k.width << ": " << shown[i]->objectName().toStdString() << " overlaps "
                    << shown[j]->objectName().toStdString();
            }
        EXPECT_EQ(bar.width(), control->width());
        EXPECT_EQ(control->height(), bar.controlBarHeight());
        EXPECT_EQ(control->findChild<QWidget *>("chatWidget")->isVisible(), k.chat);
        EXPECT_EQ(control->findChild<QWidget *>("markWidget")->isVisible(), k.mark);
        EXPECT_EQ(control->findChild<QWidget *>("whiteboardWidget")->isVisible(), k.whiteboard);
        EXPECT_EQ(control->findChild<QWidget *>("signWidget")->isVisible(), k.signShown)
            << k.width << " " << k.record << " " << k.sign;
    }
    PelmarkShareBarWidget bar;
    bar.setShareType(false);
    EXPECT_EQ(bar.controlToolbar()->width(), int(260 * r));
    EXPECT_EQ(bar.controlBarHeight(), r == 1.5f ? 84 : 56);
    EXPECT_EQ(bar.topBarHeight(), r == 1.5f ? 36 : 24);
    EXPECT_FALSE(bar.windowFlags() & Qt::X11BypassWindowManagerHint);
}

TEST_F(ShareBarWindow, TheControlBarHidesFiveSecondsAfterThePointerLeftTheTopEdge)
{
    PelmarkShareBarWidget bar;
    QSignalSpy hidden(&bar, &PelmarkShareBarWidget::signal_hideMoreWidget);
    place(bar, screen.top());
    PelmarkShareControlBar *control = bar.controlToolbar();
    ASSERT_TRUE(control->isVisible());
    EXPECT_EQ(control->pos(), bar.pos());
    EXPECT_EQ(bar.topBar()->y(), bar.y() + control->height());

    bar.slot_leaveEvent();
    EXPECT_TRUE(bar.autoHideTimer()->isActive());
    EXPECT_EQ(bar.autoHideTimer()->interval(), 5000);
    // The pointer came back meanwhile: nothing hides.
    bar.slot_enterEvent();
    bar.slot_onHideControlBar();
    EXPECT_TRUE(control->isVisible());
    bar.slot_leaveEvent();
    bar.slot_onHideControlBar();
    EXPECT_FALSE(control->isVisible());
    EXPECT_EQ(bar.topBar()->y(), bar.y());
    EXPECT_EQ(hidden.count(), 1);

    // Not the main screen shared: the control bar stays.
    bar.slot_enterEvent();
    bar.setIsShareMainScreen(false);
    bar.slot_leaveEvent();
    bar.slot_onHideControlBar();
    EXPECT_TRUE(control->isVisible());
    // Away from the top edge: it stays too.
    bar.setIsShareMainScreen(true);
    bar.move(bar.x(), screen.top() + 40);
    bar.slot_onHideControlBar();
    EXPECT_TRUE(control->isVisible());
}

TEST_F(ShareBarWindow, PiecesAreAnnouncedOnceAndTakenBackWhenHidden)
{
    std::vector<std::pair<WId, bool>> seen;
    WId controlId = 0;
    {
        PelmarkShareBarWidget bar;
        QObject::connect(&bar, &PelmarkShareBarWidget::signal_excludedWindowListChanged,
                         [&seen](WId id, bool add) {
                             seen.push_back({id, add});
                         });
        place(bar, screen.top());
        controlId = bar.controlToolbar()->winId();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], std::make_pair(controlId, true));
        EXPECT_EQ(seen[1], std::make_pair(bar.topBar()->winId(), true));
        // Shown again while shown: no second announcement.
        bar.moveWidget();
        bar.slot_enterEvent();
        EXPECT_EQ(seen.size(), 2u);
        bar.controlToolbar()->hide();
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[2], std::make_pair(controlId, false));
        EXPECT_EQ(bar.excludedWindows().size(), 1);
    }
    // The rest goes with the bar.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[3].second);
}

TEST_F(ShareBarWindow, DragsStayOnTheScreenAndDockAtItsTop)
{
    PelmarkShareBarWidget bar;
    place(bar, screen.top());
    bar.slot_shareControlBarMoveEvent(screen.x() + 10, screen.top() + 1, true);
    EXPECT_FALSE(bar.isDockedTop());
    EXPECT_EQ(bar.pos(), QPoint(screen.x() + 10, screen.top() + 1));
    EXPECT_EQ(bar.controlToolbar()->pos(), bar.pos());
    bar.slot_shareControlBarMoveEvent(screen.x() - 500, screen.top() - 30, true);
    EXPECT_TRUE(bar.isDockedTop());
    EXPECT_EQ(bar.pos(), screen.topLeft());
    bar.slot_shareControlBarMoveEvent(screen.right() + 500, screen.bottom() + 500, true);
    EXPECT_EQ(bar.x(), screen.x() + screen.width() - bar.width());
    EXPECT_EQ(bar.y(), screen.y() + screen.height() - bar.height());
    EXPECT_FALSE(bar.isDockedTop());
}

TEST_F(ShareBarWindow, MenusOpenWithinTheScreenAndNotWhileReconnecting)
{
    PelmarkShareBarWidget bar;
    bool reconnecting = true;
    bar.setIsReconnecting([&reconnecting] { return reconnecting; });
    QSignalSpy opening(&bar, &PelmarkShareBarWidget::signal_showMoreMenu);
    place(bar, screen.top());
    bar.openMoreMenu();
    EXPECT_EQ(opening.count(), 0);
    EXPECT_FALSE(bar.moreWidget()->isVisible());
    reconnecting = false;
    bar.openMoreMenu();
    EXPECT_EQ(opening.count(), 1);
    ASSERT_TRUE(bar.moreWidget()->isVisible());
    const QPoint anchor = bar.controlToolbar()->moreButtonAnchor();
    EXPECT_EQ(bar.moreWidget()->y(), anchor.y() + 1);
    EXPECT_LE(bar.moreWidget()->x() + bar.moreWidget()->width(), screen.x() + screen.width());

    // At the bottom edge the menu opens upward, inside the screen.
    bar.moreWidget()->hide();
    bar.slot_shareControlBarMoveEvent(screen.x(), screen.bottom(), true);
    bar.openMoreMenu();
    EXPECT_EQ(bar.moreWidget()->y(), screen.y() + screen.height() - bar.moreWidget()->height());

    // No answer given: the meeting context's (not reconnecting) holds.
    bar.moreWidget()->hide();
    bar.setIsReconnecting({});
    bar.openMoreMenu();
    EXPECT_EQ(opening.count(), 3);
    EXPECT_TRUE(bar.moreWidget()->isVisible());
}

TEST_F(ShareBarWindow, TheInviteMenuOpensInsideTheScreenTheFirstTimeToo)
{
    // The bar at the bottom of the screen: the invite menu opens upward and
    // must end at the screen's bottom edge already on its first opening,
    // before any earlier showing has sized it.
    PelmarkShareBarWidget bar;
    bar.setMeeting({[] { return false; }, {}, {}, {}});
    place(bar, screen.top());
    PelmarkShareControlBar *control = bar.controlToolbar();
    control->setButtonVisible(PelmarkShareControlBar::eInvite, true);
    bar.slot_shareControlBarMoveEvent(screen.x(), screen.bottom(), true);
    QWidget *invite = bar.inviteBarWidget();
    ASSERT_FALSE(invite->isVisible());
    bar.slot_InviteEnter();
    ASSERT_TRUE(invite->isVisible());
    EXPECT_EQ(invite->geometry().bottom(), screen.bottom());
    const QRect first = invite->geometry();
    // Opened again, it takes the same place.
    invite->hide();
    bar.slot_InviteEnter();
    EXPECT_EQ(invite->geometry(), first);
}

TEST_F(ShareBarWindow, PauseStatesAndClosing)
{
    PelmarkShareBarWidget bar;
    place(bar, screen.top());
    bar.pauseSuccess();
    EXPECT_EQ(bar.pauseState(), 1);
    bar.recoverSuccess();
    EXPECT_EQ(bar.pauseState(), 0);
    bar.pauseSuccess();
    bar.stopShare();
    EXPECT_EQ(bar.pauseState(), 0);
    EXPECT_TRUE(bar.isShareing());
    QSignalSpy stop(bar.topBar(), &Zq::RDaveVOView::PelmarkShareTopBarWidget::signal_stopShare);
    bar.close();
    EXPECT_EQ(stop.count(), 1);
    bar.hideAll();
    EXPECT_FALSE(bar.isShareing());
    EXPECT_EQ(bar.barsHeight(), 0);
}

TEST_F(ShareBarWindow, HoverOfTheMoreAndInviteButtonsOpensTheirMenusAndLeavingClosesThem)
{
    PelmarkShareBarWidget bar;
    bar.setMeeting({[] { return false; }, {}, {}, {}});
    QSignalSpy opening(&bar, &PelmarkShareBarWidget::signal_showMoreMenu);
    place(bar, screen.top());
    PelmarkShareControlBar *control = bar.controlToolbar();
    control->setButtonVisible(PelmarkShareControlBar::eInvite, true);
    QWidget *more = bar.moreWidget();
    QWidget *invite = bar.inviteBarWidget();
    // The pointer far from both menus.
    QCursor::setPos(screen.center());
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    QApplication::sendEvent(control->findChild<QWidget *>("moreWidget"), &enter);
    EXPECT_EQ(opening.count(), 1);
    ASSERT_TRUE(more->isVisible());
    EXPECT_TRUE(bar.excludedWindows().contains(more->winId()));
    QApplication::sendEvent(control->findChild<QWidget *>("moreWidget"), &leave);
    EXPECT_FALSE(more->isVisible());
    EXPECT_FALSE(bar.excludedWindows().contains(more->winId()));

    QApplication::sendEvent(control->findChild<QWidget *>("inviteWidget"), &enter);
    ASSERT_TRUE(invite->isVisible());
    // The invite menu opens under its button; it is not the more menu.
    EXPECT_EQ(invite->y(), control->inviteButtonAnchor().y() + 1);
    EXPECT_EQ(opening.count(), 1);
    // Leaving the button onto the menu keeps it open.
    QCursor::setPos(invite->geometry().center());
    QApplication::sendEvent(control->findChild<QWidget *>("inviteWidget"), &leave);
    EXPECT_TRUE(invite->isVisible());
    QCursor::setPos(screen.center());
    QApplication::sendEvent(control->findChild<QWidget *>("inviteWidget"), &leave);
    EXPECT_FALSE(invite->isVisible());

    // The pointer over the bar keeps the more menu's bar-hover flag.
    bar.slot_enterEvent();
    EXPECT_TRUE(bar.moreWidget()->isKeptOpen());
    bar.slot_leaveEvent();
    EXPECT_FALSE(bar.moreWidget()->isKeptOpen());
}

TEST_F(ShareBarWindow, TheStatusStripAfterAReconnection)
{
    int sharer = 0;
    int shareState = 0;
    bool answered = true;
    PelmarkShareBarWidget bar;
    bar.setMeeting({[] { return false; }, [] { return 4; }, [&shareState] { return shareState; },
                    [&](rudvane::RRoomDetailInfo &detail) {
                        if (!answered)
                            return false;
                        detail.shareSuid = sharer;
                        detail.roomId = "9001";
                        return true;
                    }});
    place(bar, screen.top());
    auto *top = bar.topBar();
    auto *name = top->findChild<QLabel *>("screenNameLabel");
    auto *connecting = top->findChild<QLabel *>("connectingLabel");
    auto frameStyle = [top] {
        return top->findChild<QWidget *>("screenFrame")->property("CurStyle").toInt();
    };
    struct Case
    {
        int state, sharer, shareState;
        QString text;
        int frame;
        bool connectingShown;
    };
    // Each case starts from the connecting look.
    const QString connectingText("Connecting to service");
    for (const Case &k : std::vector<Case>{
             {0, 4, 1, connectingText, 1, true},
             // Another participant shares: the normal look.
             {1, 9, 1, connectingText, 0, false},
             // Our own share running: normal, with the conference number.
             {1, 4, 1, "Conference number: 9001", 0, false},
             // Our own share paused.
             {1, 4, 2, "your desktop is paused", 1, false},
             // Our own share in no known state, or an unknown value: no change.
             {1, 4, 0, connectingText, 1, true},
             {5, 9, 1, connectingText, 1, true},
         }) {
        top->setConnectState(0);
        sharer = k.sharer;
        shareState = k.shareState;
        bar.updateRoomReConnectConfirm(k.state);
        EXPECT_EQ(name->text(), k.text) << k.state << " " << k.sharer << " " << k.shareState;
        EXPECT_EQ(frameStyle(), k.frame) << k.state << " " << k.sharer << " " << k.shareState;
        EXPECT_EQ(connecting->isVisible(), k.connectingShown) << k.state << " " << k.sharer;
    }
    // The room detail cannot be read: who shares is unknown, so the strip
    // claims no state it cannot know and keeps its look.
    answered = false;
    for (int ownShare : {0, 1, 2}) {
        top->setConnectState(0);
        shareState = ownShare;
        bar.updateRoomReConnectConfirm(1);
        EXPECT_EQ(name->text(), connectingText) << ownShare;
        EXPECT_TRUE(connecting->isVisible()) << ownShare;
        EXPECT_EQ(frameStyle(), 1) << ownShare;
    }
}

TEST_F(ShareBarWindow, WithoutACompositorTheWindowShowsOnlyWhereItsPiecesAre)
{
    PelmarkShareBarWidget bar;
    bar.setOpaqueWindows(true);
    place(bar, screen.top());
    PelmarkShareControlBar *control = bar.controlToolbar();
    auto *top = bar.topBar();
    auto local = [&bar](QWidget *piece) { return piece->geometry().translated(-bar.pos()); };
    // The window is taller than the two pieces: the rest lets the shared
    // screen through.
    ASSERT_GT(bar.height(), control->height() + top->height());
    EXPECT_EQ(bar.mask(), (QRegion(local(control)) + local(top)) & bar.rect());
    EXPECT_FALSE(bar.mask().contains(QPoint(1, control->height() + 1)));
    EXPECT_FALSE(bar.mask().contains(QPoint(1, bar.height() - 1)));

    // The control bar hidden, the strip moved up: the mask follows.
    bar.slot_leaveEvent();
    bar.slot_onHideControlBar();
    ASSERT_FALSE(control->isVisible());
    EXPECT_EQ(bar.mask(), QRegion(local(top)) & bar.rect());
    EXPECT_FALSE(bar.mask().contains(QPoint(1, 1)));
    // Dragged away, it still covers the pieces where they now are.
    bar.slot_enterEvent();
    bar.slot_shareControlBarMoveEvent(screen.x() + 30, screen.top() + 50, true);
    EXPECT_EQ(bar.mask(), (QRegion(local(control)) + local(top)) & bar.rect());

    // With a compositor nothing is masked.
    bar.setOpaqueWindows(false);
    EXPECT_TRUE(bar.mask().isEmpty());
}

TEST_F(ShareBarWindow, OnAScreenAwayFromTheOriginItsOwnEdgesHold)
{
    // The main screen, one below it and one to the right, lower down: the
    // bar works against the edges of the screen it is on.
    const QRect main(0, 0, 1920, 1080);
    const QRect below(0, 1080, 1920, 1080);
    const QRect right(1920, 300, 1280, 720);
    PelmarkShareBarWidget bar;
    bar.setScreens([&] { return QList<QRect>{main, below, right}; });
    bar.setMeeting({[] { return false; }, {}, {}, {}});
    QCursor::setPos(main.center());
    for (const QRect &s : {below, right}) {
        SCOPED_TRACE(QString("screen at %1,%2").arg(s.x()).arg(s.y()).toStdString());
        bar.setShareType(true);
        bar.move(s.x() + (s.width() - bar.width()) / 2, s.y());
        bar.show();
        PelmarkShareControlBar *control = bar.controlToolbar();
        ASSERT_TRUE(control->isVisible());
        EXPECT_EQ(control->pos(), bar.pos());

        // Docked at that screen's top, the control bar hides after the
        // pointer left, and the strip takes its place.
        bar.slot_leaveEvent();
        bar.slot_onHideControlBar();
        EXPECT_FALSE(control->isVisible());
        EXPECT_EQ(bar.topBar()->y(), s.y());
        bar.slot_enterEvent();
        ASSERT_TRUE(control->isVisible());

        // Control-bar drags stay on the screen; above its top they dock.
        bar.slot_shareControlBarMoveEvent(s.x() - 400, s.y() - 50, true);
        EXPECT_EQ(bar.pos(), s.topLeft());
        EXPECT_TRUE(bar.isDockedTop());
        bar.slot_shareControlBarMoveEvent(s.x() + 10, s.y() + 1, true);
        EXPECT_EQ(bar.pos(), QPoint(s.x() + 10, s.y() + 1));
        EXPECT_FALSE(bar.isDockedTop());
        // Undocked, the control bar stays.
        bar.slot_leaveEvent();
        bar.slot_onHideControlBar();
        EXPECT_TRUE(control->isVisible());
        bar.slot_shareControlBarMoveEvent(s.right() + 500, s.bottom() + 500, true);
        EXPECT_EQ(bar.x(), s.x() + s.width() - bar.width());
        EXPECT_EQ(bar.y(), s.y() + s.height() - bar.height());
        EXPECT_EQ(control->pos(), bar.pos());
        EXPECT_EQ(bar.topBar()->y(), bar.y() + control->height());

        // At that screen's bottom right the more menu opens upward, inside
        // the screen's bottom edge and 3 pixels inside its right edge.
        bar.openMoreMenu();
        QWidget *more = bar.moreWidget();
        ASSERT_TRUE(more->isVisible());
        EXPECT_EQ(more->y(), s.y() + s.height() - more->height());
        const QPoint anchor = control->moreButtonAnchor();
        if (anchor.x() < s.x() + s.width() - more->width()) {
            EXPECT_EQ(more->x(), anchor.x() - 3);
        } else {
            EXPECT_EQ(more->x(), s.x() + s.width() - more->width() - 3);
        }
        more->hide();

        // Strip drags: the strip's offset under the control bar is kept and
        // the bar stays on the screen.
        const int offset = bar.topBar()->x() - control->x();
        bar.slot_shareTopBarMoveEvent(s.x() - 900, s.y() - 900, true);
        EXPECT_EQ(control->pos(), s.topLeft());
        EXPECT_EQ(bar.topBar()->pos(), s.topLeft() + QPoint(offset, control->height()));
        // The bar window stays with the control bar, so placing the pieces
        // again leaves them where the drag put them.
        EXPECT_EQ(bar.pos(), control->pos());
        bar.moveWidget();
        EXPECT_EQ(control->pos(), s.topLeft());
        EXPECT_EQ(bar.topBar()->pos(), s.topLeft() + QPoint(offset, control->height()));
        EXPECT_TRUE(bar.isDockedTop());

        // Dragging the bar window itself: held at the top, where it docks;
        // a pixel down undocks it.
        const QPoint start = bar.pos();
        auto send = [&bar](QEvent::Type type, QPoint global) {
            QMouseEvent e(type, QPointF(5, 5), QPointF(global), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(&bar, &e);
        };
        send(QEvent::MouseButtonPress, start + QPoint(5, 5));
        send(QEvent::MouseMove, start + QPoint(25, -40));
        EXPECT_EQ(bar.pos(), QPoint(start.x() + 20, s.y()));
        EXPECT_TRUE(bar.isDockedTop());
        send(QEvent::MouseMove, start + QPoint(25, 6));
        EXPECT_EQ(bar.pos(), QPoint(start.x() + 20, s.y() + 1));
        EXPECT_FALSE(bar.isDockedTop());
        send(QEvent::MouseButtonRelease, start + QPoint(-5000, 6));
        EXPECT_EQ(bar.pos(), QPoint(s.x(), s.y() + 1));
        bar.hideAll();
    }
}

TEST_F(ShareBarWindow, DraggingLastsFromTheFirstMoveToTheRelease)
{
    PelmarkShareBarWidget bar;
    place(bar, screen.top());
    PelmarkShareControlBar *control = bar.controlToolbar();
    QWidget *top = bar.topBar();
    auto send = [](QWidget *to, QEvent::Type type, QPoint global) {
        QMouseEvent e(type, QPointF(5, 5), QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    };
    EXPECT_FALSE(bar.isDragging());
    // The bar window itself: a press alone is no drag.
    send(&bar, QEvent::MouseButtonPress, bar.pos() + QPoint(5, 5));
    EXPECT_FALSE(bar.isDragging());
    send(&bar, QEvent::MouseMove, bar.pos() + QPoint(15, 25));
    EXPECT_TRUE(bar.isDragging());
    send(&bar, QEvent::MouseButtonRelease, bar.pos() + QPoint(15, 25));
    EXPECT_FALSE(bar.isDragging());

    // The control bar and the strip: their reported moves, then the release
    // over them (a release over a button of the control bar reaches it too).
    for (QWidget *piece : {static_cast<QWidget *>(control), top}) {
        SCOPED_TRACE(piece->objectName().toStdString());
        if (piece == control)
            Q_EMIT control->signal_shareControlBarMove(screen.x() + 5, screen.top() + 30, true);
        else
            Q_EMIT bar.topBar()->signal_shareTopBarMove(screen.x() + 5, screen.top() + 90, true);
        EXPECT_TRUE(bar.isDragging());
        QWidget *target = piece == control ? control->findChild<QWidget *>("pauseWidget") : piece;
        send(target, QEvent::MouseButtonRelease, target->mapToGlobal(QPoint(5, 5)));
        EXPECT_FALSE(bar.isDragging());
    }
    // A piece hidden mid-drag ends it too.
    Q_EMIT control->signal_shareControlBarMove(screen.x() + 5, screen.top() + 30, true);
    bar.hideAll();
    EXPECT_FALSE(bar.isDragging());
}

TEST_F(ShareBarWindow, FlagsAndResetsReachTheRightPieces)
{
    PelmarkShareBarWidget bar;
    place(bar, screen.top());
    PelmarkShareControlBar *control = bar.controlToolbar();
    auto shown = [control](const char *name) {
        return control->findChild<QWidget *>(name)->isVisible();
    };
    // The mark flag set with its button; the bare flags wait for the share
    // type.
    bar.setMarkVisible(false);
    EXPECT_FALSE(shown("markWidget"));
    bar.setMarkAllowed(true);
    bar.setWhiteBoardAllowed(true);
    EXPECT_FALSE(shown("markWidget"));
    EXPECT_FALSE(shown("whiteboardWidget"));
    bar.setShareType(true);
    EXPECT_TRUE(shown("markWidget"));
    EXPECT_TRUE(shown("whiteboardWidget"));
    EXPECT_EQ(control->width(), std::max(int(640 * r), control->minimumSizeHint().width()));
    // Not full: the narrow bar, the optional buttons as they were.
    bar.setShareType(false);
    EXPECT_EQ(control->width(), int(260 * r));
    EXPECT_EQ(bar.width(), control->width());
    EXPECT_TRUE(shown("markWidget"));
    EXPECT_FALSE(shown("chatWidget"));

    // The meeting-state reset: the microphone on, no camera, no audio icon
    // on the strip.
    bar.topBar()->setAudioState(1);
    auto *icon = bar.topBar()->findChild<QLabel *>("iconLabel");
    ASSERT_TRUE(icon->isVisible());
    control->updateAudioState(1);
    bar.resetMeetingState();
    EXPECT_EQ(control->findChild<QWidget *>("muteWidget")->property("CurStyle").toInt(), 0);
    EXPECT_EQ(control->videoClickAction(), 0);
    EXPECT_FALSE(icon->isVisible());

    // The strip's size from the share window's scale.
    bar.setTopBarSize(1.5f);
    EXPECT_EQ(bar.topBar()->size(), QSize(541, 36));
    EXPECT_EQ(bar.barsHeight(), control->height() + 36);
}

} // namespace
