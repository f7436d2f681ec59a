// The share window with its marks: the bars' annotation buttons open the
// tools over the shared screen, a viewer's strokes leave as the view's
// records, another participant's records are drawn only while annotation is
// allowed, and the share's end takes every mark with it.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/meetingcore/RShareGlobalState.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/system/NativeWindows.h"
#include "testsupport/RFakeNativeWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareControlBar;
using Zq::RDaveVOView::PelmarkShareMarkControlBar;
using Zq::RDaveVOView::PelmarkShareMoreBarWidget;
using Zq::RDaveVOView::PelmarkShareWindow;
using Zq::RDaveVOView::RGraphicsMark;
using Zq::RDaveVOView::RShareMarkController;

constexpr int kLocalUser = 5001;
constexpr int kSharer = 9001;
constexpr int kOther = 9002;

void mouse(QWidget *on, QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, at, on->mapToGlobal(at.toPoint()), b, held, Qt::NoModifier);
    QApplication::sendEvent(on, &e);
}

void drag(RGraphicsMark *mark, QPointF from, QPointF to)
{
    mouse(mark, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(mark, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(mark, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

rudvane::RAnnotationInfo peerLine(int from, float x1, float y1, float x2, float y2, QSize res)
{
    rudvane::RAnnotationInfo info;
    info.userId = from;
    info.operateType = 1;
    info.labelType = 2;
    info.labelSize = 4;
    info.labelColor = 0x00FF00;
    info.lineType = 1;
    info.leftUpX = x1;
    info.leftUpY = y1;
    info.rightDownX = x2;
    info.rightDownY = y2;
    info.resolutionX = res.width();
    info.resolutionY = res.height();
    return info;
}

class ShareWindowMarks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
        window = std::make_unique<PelmarkShareWindow>();
        PelmarkShareWindow::Context context;
        context.localUserId = [] { return std::uint64_t(kLocalUser); };
        context.isHostUser = [](std::uint64_t user) { return user == 7777; };
        window->setContext(context);
        keep(window->signal_sendMarkInfo.connect(
            [this](rudvane::RAnnotationInfo info) { sent.push_back(info); }));
        keep(window->signal_stopWatchMark.connect([this] { ++stopped; }));
        keep(window->signal_hideMark.connect([this] { ++hidden; }));
        keep(window->signal_excludedWindowListChanged.connect([this](HWND id, bool add) {
            excluded.emplace_back(reinterpret_cast<quintptr>(id), add);
        }));
    }
    void TearDown() override
    {
        connections.clear();
        window.reset();
        qunsetenv("QUENLOR_APP_DIR");
    }
    void keep(boost::signals2::connection c) { connections.emplace_back(c); }

    // Our own share of the first screen, running.
    void share()
    {
        QScreen *first = QGuiApplication::screens().at(0);
        window->setShareUserId(kLocalUser);
        window->startShare(false, kLocalUser, first->name().toStdString());
        window->rtc_show(first->geometry().x(), first->geometry().y(), first->geometry().width(),
                         first->geometry().height());
    }
    void click(PelmarkShareControlBar::eButtonType type)
    {
        Q_EMIT window->shareBar()->controlToolbar()->signal_buttonClicked(type);
    }
    void more(PelmarkShareMoreBarWidget::eButtonType type)
    {
        Q_EMIT window->shareBar()->moreWidget()->signal_buttonClicked(type);
    }
    QList<QGraphicsItem *> items() const
    {
        RGraphicsMark *mark = window->marks()->graphicsMark();
        return mark ? mark->scene()->items() : QList<QGraphicsItem *>();
    }
    bool isExcluded(WId id) const
    {
        bool in = false;
        for (const auto &e : excluded)
            if (e.first == quintptr(id))
                in = e.second;
        return in;
    }

    QTemporaryDir dir;
    std::unique_ptr<PelmarkShareWindow> window;
    std::vector<rudvane::RAnnotationInfo> sent;
    std::vector<std::pair<quintptr, bool>> excluded;
    int stopped = 0;
    int hidden = 0;
    std::vector<boost::signals2::scoped_connection> connections;
};

TEST_F(ShareWindowMarks, TheBarsAnnotationButtonOpensTheToolsOverTheSharedScreen)
{
    share();
    EXPECT_EQ(window->marks()->graphicsMark(), nullptr);
    click(PelmarkShareControlBar::eMark);
    RGraphicsMark *mark = window->marks()->graphicsMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->isMarking());
    EXPECT_EQ(mark->geometry(), window->getScreenRect());
    EXPECT_EQ(window->marks()->graphicsMarkType(), RGraphicsMark::MarkCurve);
    PelmarkShareMarkControlBar *tools = window->marks()->markContrlToolBar();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isVisible());
    // The tool bar stays out of the shared picture.
    EXPECT_TRUE(isExcluded(tools->winId()));

    // Our own strokes travel in the picture: none leaves as a record.
    window->marks()->slot_onPenStyleChange(RShareMarkController::ShapeLine);
    drag(mark, {10, 10}, {200, 120});
    EXPECT_EQ(items().size(), 1);
    EXPECT_TRUE(sent.empty());
    // Only our clear-all does, from the sharer.
    window->marks()->slot_onClearMark(RShareMarkController::ClearEveryone);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].operateType, 3);
    EXPECT_EQ(sent[0].userId, kLocalUser);
    EXPECT_TRUE(items().isEmpty());

    // The share's end takes the tools and the marks away.
    drag(mark, {10, 10}, {200, 120});
    ASSERT_EQ(items().size(), 1);
    window->stopShare();
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(tools->isVisible());
    EXPECT_FALSE(isExcluded(tools->winId()));
}

// While an application window is shared, the picture the peers draw on is
// that window: the canvas covers it and follows it as it moves, and a new
// size (another picture) starts it afresh.
TEST_F(ShareWindowMarks, OnASharedApplicationWindowTheCanvasFollowsTheWindow)
{
    constexpr quint64 kApp = 0x600002;
    auto windows = std::make_shared<Zq::RFakeNativeWindows>();
    window->setNativeWindows(windows);
    Zq::RDaveVOView::RShareGlobalState::setSharedAppWindow(kApp);
    const auto place = [&](QRect where, bool minimized = false) {
        Zq::NativeWindowState s;
        s.exists = true;
        s.visible = true;
        s.minimized = minimized;
        s.outerSize = minimized ? QSize(0, 0) : where.size();
        s.outerGeometry = minimized ? QRect() : where;
        windows->set(kApp, s);
    };
    const QRect first(100, 80, 640, 480);
    place(first);
    window->setShareUserId(kLocalUser);
    window->startShare(false, kLocalUser, "ShareApp");
    const QRect desktop = window->getScreenRect();
    window->rtc_show(desktop.x(), desktop.y(), desktop.width(), desktop.height());
    ASSERT_EQ(window->sharedWindowRect(), first);
    more(PelmarkShareMoreBarWidget::eAllowMark);

    window->updateOtherMark(peerLine(kOther, 10, 10, 100, 100, first.size()));
    RGraphicsMark *mark = window->marks()->graphicsMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->geometry(), first);
    ASSERT_EQ(items().size(), 1);
    EXPECT_EQ(static_cast<QGraphicsLineItem *>(items().at(0))->line(), QLineF(10, 10, 100, 100))
        << "the window's own size needs no scaling";

    // Moved: the canvas goes along, the mark with it.
    const QRect moved(300, 200, 640, 480);
    place(moved);
    window->watchSharedApp();
    EXPECT_EQ(mark->geometry(), moved);
    EXPECT_EQ(items().size(), 1);
    // Minimised: the canvas keeps its place for the window's return.
    place(moved, true);
    window->watchSharedApp();
    EXPECT_EQ(mark->geometry(), moved);
    // A new size is another picture.
    const QRect larger(300, 200, 800, 600);
    place(larger);
    window->watchSharedApp();
    EXPECT_EQ(mark->geometry(), larger);
    EXPECT_TRUE(items().isEmpty());

    // A screen share covers the screen again.
    window->stopShare();
    share();
    EXPECT_EQ(window->sharedWindowRect(), std::nullopt);
    Zq::RDaveVOView::RShareGlobalState::setSharedAppWindow(0);
}

TEST_F(ShareWindowMarks, PeersMarksAreDrawnOnlyWhileAnnotationIsAllowed)
{
    share();
    const QSize screen = window->getScreenRect().size();
    // A share starts with annotation not allowed.
    window->updateOtherMark(peerLine(kOther, 10, 10, 100, 100, screen));
    EXPECT_TRUE(items().isEmpty());

    more(PelmarkShareMoreBarWidget::eAllowMark);
    ASSERT_NE(window->marks()->graphicsMark(), nullptr);
    // Two marks of one participant (the call server numbers neither), and
    // one of a participant at half our size, scaled up.
    window->updateOtherMark(peerLine(kOther, 10, 10, 100, 100, screen));
    window->updateOtherMark(peerLine(kOther, 20, 20, 120, 80, screen));
    window->updateOtherMark(peerLine(kSharer, 5, 5, 50, 25, screen / 2));
    ASSERT_EQ(items().size(), 3);
    const double sx = double(screen.width()) / (screen.width() / 2);
    const double sy = double(screen.height()) / (screen.height() / 2);
    std::vector<QLineF> lines;
    for (QGraphicsItem *item : items())
        lines.push_back(static_cast<QGraphicsLineItem *>(item)->line());
    EXPECT_NE(std::find(lines.begin(), lines.end(), QLineF(5 * sx, 5 * sy, 50 * sx, 25 * sy)),
              lines.end());

    // The drawer's undo takes its own last mark, not another's.
    rudvane::RAnnotationInfo undo;
    undo.userId = kOther;
    undo.operateType = 2;
    window->updateOtherMark(undo);
    ASSERT_EQ(items().size(), 2);
    // A participant who neither shares nor hosts cannot clear everyone's.
    rudvane::RAnnotationInfo clear;
    clear.userId = kOther;
    clear.operateType = 3;
    window->updateOtherMark(clear);
    EXPECT_EQ(items().size(), 2);
    // The host can.
    clear.userId = 7777;
    window->updateOtherMark(clear);
    EXPECT_TRUE(items().isEmpty());

    // Forbidden again: dropped.
    more(PelmarkShareMoreBarWidget::eForbidMark);
    window->updateOtherMark(peerLine(kOther, 10, 10, 100, 100, screen));
    EXPECT_TRUE(items().isEmpty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShareWindowMarks, AViewersStrokeLeavesAsTheViewsRecordUntilThePermissionIsWithdrawn)
{
    // Over another participant's share, shown at (100, 50) in 800 x 450.
    window->setShareUserId(kSharer);
    rudvane::RtcRect rect;
    rect.x = 100;
    rect.y = 50;
    rect.width = 800;
    rect.height = 450;
    window->beginMark(rect, kLocalUser, -1);
    EXPECT_FALSE(window->isProjecting());
    RGraphicsMark *mark = window->marks()->graphicsMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->geometry(), QRect(100, 50, 800, 450));
    EXPECT_TRUE(window->marks()->getMarkState());
    drag(mark, {80, 45}, {400, 225});
    ASSERT_EQ(sent.size(), 1u);
    const rudvane::RAnnotationInfo &r = sent[0];
    EXPECT_EQ(r.userId, kLocalUser);
    EXPECT_EQ(r.operateType, 1);
    EXPECT_EQ(r.labelType, 2);
    EXPECT_EQ(r.labelSize, 1);
    EXPECT_EQ(r.labelColor, 0xFF0000);
    EXPECT_EQ(r.lineType, 1);
    EXPECT_FLOAT_EQ(r.leftUpX, 80);
    EXPECT_FLOAT_EQ(r.leftUpY, 45);
    EXPECT_FLOAT_EQ(r.rightDownX, 400);
    EXPECT_FLOAT_EQ(r.rightDownY, 225);
    EXPECT_EQ(r.resolutionX, 800);
    EXPECT_EQ(r.resolutionY, 450);

    // The sharer withdraws the permission: drawing ends with the tip, the
    // stop and the hide, and the sharer's further marks are not drawn.
    window->shareStopMark(true);
    window->onStopMarkClicked();
    EXPECT_FALSE(window->marks()->getMarkState());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(hidden, 1);
    ASSERT_NE(window->errorTip(), nullptr);
    EXPECT_TRUE(items().isEmpty());
    window->updateOtherMark(peerLine(kSharer, 10, 10, 100, 100, QSize(800, 450)));
    EXPECT_TRUE(items().isEmpty());
    // Allowed again, they are.
    window->shareStopMark(false);
    window->updateOtherMark(peerLine(kSharer, 10, 10, 100, 100, QSize(800, 450)));
    EXPECT_EQ(items().size(), 1);
    // closeMark after the end: nothing more to stop.
    window->closeMark();
    EXPECT_EQ(stopped, 1);
}

TEST_F(ShareWindowMarks, APermissionWithdrawnMidStrokeSendsNothingAndLeavesNoItem)
{
    window->setShareUserId(kSharer);
    rudvane::RtcRect rect;
    rect.width = 800;
    rect.height = 450;
    window->beginMark(rect, kLocalUser, -1);
    RGraphicsMark *mark = window->marks()->graphicsMark();
    ASSERT_NE(mark, nullptr);
    // Pressed and moved, not yet released.
    mouse(mark, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    mouse(mark, QEvent::MouseMove, {300, 200}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(mark->isDragging());
    window->shareStopMark(true);
    window->onStopMarkClicked();
    EXPECT_FALSE(mark->isDragging());
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(mark->isVisible());
    // The release that follows finishes nothing.
    mouse(mark, QEvent::MouseButtonRelease, {300, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(stopped, 1);
}

TEST_F(ShareWindowMarks, TheWhiteboardButtonOpensAndEndsItsAnnotation)
{
    share();
    click(PelmarkShareControlBar::eWhiteboard);
    PelmarkShareMarkControlBar *tools = window->marks()->markContrlToolBar();
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(window->marks()->graphicsMark(), nullptr);
    EXPECT_TRUE(tools->isVisible());
    EXPECT_TRUE(window->marks()->graphicsMark()->isMarking());
    click(PelmarkShareControlBar::eWhiteboard);
    EXPECT_FALSE(tools->isVisible());
    EXPECT_EQ(hidden, 1);
}

// The meeting's close step ends the sharer's own annotation as the tool
// bar's "Stow" does (the tools go, the strokes stay), not only a viewer's;
// with none running it does nothing.
TEST_F(ShareWindowMarks, ClosingTheMarksEndsTheSharersOwnAnnotation)
{
    share();
    click(PelmarkShareControlBar::eMark);
    PelmarkShareMarkControlBar *tools = window->marks()->markContrlToolBar();
    RGraphicsMark *mark = window->marks()->graphicsMark();
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(mark, nullptr);
    drag(mark, {10, 10}, {200, 120});
    ASSERT_EQ(items().size(), 1);
    window->closeMark();
    EXPECT_FALSE(tools->isVisible());
    EXPECT_FALSE(isExcluded(tools->winId()));
    EXPECT_FALSE(mark->isMarking());
    EXPECT_EQ(items().size(), 1);
    EXPECT_EQ(hidden, 1);
    window->closeMark();
    EXPECT_EQ(hidden, 1);
}

TEST_F(ShareWindowMarks, AShareEndedWithoutAnnotationEndsNone)
{
    share();
    window->stopShare();
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(stopped, 0);
    // With one running, its end is told.
    share();
    click(PelmarkShareControlBar::eMark);
    window->stopShare();
    EXPECT_EQ(hidden, 1);
}

TEST_F(ShareWindowMarks, TheSharedPictureSizeArrivesThroughTheQueue)
{
    window->setShareRect(1280, 720);
    // Queued: not yet, then once the loop runs.
    EXPECT_EQ(window->shareRectSize(), QSize(0, 0));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->shareRectSize() == QSize(1280, 720); }, 30000));
}

} // namespace

namespace {

// A choice on the more bar while annotating brings the annotation tools
// back over the bars, ready for the pen; a release that ends a drag of the
// bar is no choice.
TEST_F(ShareWindowMarks, AMoreBarChoiceBringsTheToolsBackAndADragChoosesNothing)
{
    int statistics = 0;
    keep(window->signal_showStaticspageWidget.connect([&statistics] { ++statistics; }));
    share();
    click(PelmarkShareControlBar::eMark);
    PelmarkShareMarkControlBar *tools = window->marks()->markContrlToolBar();
    ASSERT_NE(tools, nullptr);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    more(PelmarkShareMoreBarWidget::eStatistics);
    EXPECT_EQ(statistics, 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == tools->window(); }, 30000))
        << "the annotation tools stayed behind the window that had the focus";

    Q_EMIT window->shareBar()->controlToolbar()->signal_shareControlBarMove(10, 10, true);
    ASSERT_TRUE(window->shareBar()->isDragging());
    more(PelmarkShareMoreBarWidget::eStatistics);
    EXPECT_EQ(statistics, 1) << "the drag's release chose the entry under it";
}

} // namespace
