// The annotation tools and marks on a real X display (Xvfb): the tool bar
// with each pop-up open at both display ratios, marks of every kind drawn
// in their colours, and the keyboard guard held exactly while the input
// window is shown. Captures go to $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkPopups.h"
#include "meetingui/annotation/ZQGraphicsItems.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/system/KeyboardGuard.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace {

using Zq::RDaveVOView::PelmarkShareMarkControlBar;
using Zq::RDaveVOView::PelmarkShareMarkControlWidget;
using Zq::RDaveVOView::RGraphicsMark;

// The widget's picture, checked as the screenshot tests check theirs (drawn,
// and its texts fit) and kept in $QUENLOR_SCREENSHOT_DIR when it is set.
QImage capture(QWidget *widget, const QString &name)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, name);
    return image;
}

TEST(MarkScreenTest, TheToolBarWithEachPopupAtBothRatios)
{
    for (float ratio : {1.0f, 1.5f}) {
        PelmarkShareMarkControlWidget panel(nullptr, ratio);
        panel.setGeometry(100, 100, 900, panel.normalHeight());
        panel.showAll();
        PelmarkShareMarkControlBar *bar = panel.markControlBar();
        bar->setStyleSheet(bar->styleSheet() +
                           QStringLiteral("QWidget{background:#303640;color:white;}"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar, 30000));
        const QString suffix = ratio == 1.5f ? QStringLiteral("_hd") : QString();
        capture(bar, "annotation_toolbar" + suffix);
        struct Open
        {
            const char *item;
            QWidget *popup;
            const char *name;
        };
        for (const Open &o :
             {Open{"penWidget", panel.markPenWidget(), "annotation_shapes"},
              Open{"eraserWidget", panel.markPenWidthWidget(), "annotation_widths"},
              Open{"colorWidget", panel.markPenColorWidget(), "annotation_colours"}}) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(bar->item(o.item), &enter);
            ASSERT_TRUE(o.popup->isVisible()) << o.name;
            o.popup->setStyleSheet(o.popup->styleSheet() +
                                   QStringLiteral("QWidget{background:#404850;}"
                                                  "QPushButton{background:#e0e0e0;}"));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(o.popup, 30000)) << o.name;
            EXPECT_EQ(o.popup->y(), bar->y() + bar->height()) << o.name;
            {
                SCOPED_TRACE(o.name);
                capture(o.popup, QString::fromLatin1(o.name) + suffix);
            }
        }
        panel.hideAll();
    }
}

TEST(MarkScreenTest, MarksOfEveryKindShowInTheirColours)
{
    RGraphicsMark mark;
    mark.setGeometry(50, 50, 640, 360);
    mark.updateFixedSize(QRect(0, 0, 640, 360));
    mark.setMarkWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    struct Kind
    {
        int type;
        QColor colour;
        QPointF from, to, sample;
    };
    const Kind kinds[] = {
        {RGraphicsMark::MarkLine, QColor(255, 0, 0), {20, 20}, {300, 20}, {160, 20}},
        {RGraphicsMark::MarkRect, QColor(0, 255, 0), {20, 60}, {300, 160}, {20, 110}},
        {RGraphicsMark::MarkArrow, QColor(0, 0, 255), {20, 220}, {300, 220}, {290, 220}},
        {RGraphicsMark::MarkCurve, QColor(255, 255, 0), {340, 20}, {600, 300}, {470, 160}},
    };
    for (const Kind &k : kinds) {
        mark.setPen(QPen(k.colour, 6));
        mark.setMarking(true, k.type);
        mark.slot_graphicsItemClicked(k.from.toPoint());
        mark.slot_graphicsItemClickedMove(((k.from + k.to) / 2).toPoint());
        mark.slot_graphicsItemClickedRelease(k.to.toPoint());
    }
    // A received mark too.
    auto *received = new QGraphicsRectItem(400, 320, 200, 30);
    received->setBrush(QColor(255, 0, 255));
    mark.addItem(received);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mark.view(), 30000));
    const QImage shot = capture(mark.view(), "annotation_marks");
    for (const Kind &k : kinds) {
        const QColor got = shot.pixelColor(k.sample.toPoint());
        EXPECT_EQ(got.rgb() & 0xFFFFFF, k.colour.rgb() & 0xFFFFFF)
            << k.type << " " << got.name().toStdString();
    }
    EXPECT_EQ(shot.pixelColor(500, 335).rgb() & 0xFFFFFF, 0xFF00FFu);
}

TEST(MarkScreenTest, TheKeyboardIsGuardedExactlyWhileDrawing)
{
    RGraphicsMark mark;
    ASSERT_NE(mark.keyboardGuard(), nullptr) << "an X11 session guards the keyboard";
    mark.setGeometry(10, 10, 200, 200);
    EXPECT_FALSE(mark.keyboardGuard()->isEngaged());
    mark.setMarking(true, RGraphicsMark::MarkLine);
    EXPECT_TRUE(mark.keyboardGuard()->isEngaged());
    // Every combination is asked for; one that another test's canvas on the
    // same display holds at this moment counts as held elsewhere.
    EXPECT_EQ(
        mark.keyboardGuard()->guardedKeys().size() + mark.keyboardGuard()->refusedKeys().size(), 8);
    mark.stopMark(true); // viewing: the marks stay, the keys are free
    EXPECT_FALSE(mark.keyboardGuard()->isEngaged());
    mark.setEraser(true);
    EXPECT_TRUE(mark.keyboardGuard()->isEngaged());
    mark.stopMark(false);
    EXPECT_FALSE(mark.keyboardGuard()->isEngaged());
    mark.setMarking(true, RGraphicsMark::MarkLine);
    // Going away while shown gives the keys back (the guard's release).
}

TEST(MarkScreenTest, WithoutACompositorTheInputWindowShowsTheSharedAreaFrozen)
{
    // The shared content: a window of one colour under the canvas.
    QWidget content;
    content.setWindowFlags(Qt::FramelessWindowHint);
    content.setStyleSheet(QStringLiteral("background: #2080c0;"));
    content.setAutoFillBackground(true);
    content.setGeometry(300, 300, 400, 300);
    content.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&content, 30000));
    QImage before;
    QUENLOR_WAIT_UNTIL((before = content.screen()->grabWindow(0, 350, 350, 10, 10).toImage(),
                        (before.pixel(5, 5) & 0xFFFFFF) == 0x2080C0u));

    RGraphicsMark mark;
    ASSERT_TRUE(mark.opaqueWindows()) << "Xvfb runs no compositing manager";
    mark.setGeometry(300, 300, 400, 300);
    mark.updateFixedSize(QRect(0, 0, 400, 300));
    mark.setMarkWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    mark.setPen(QPen(QColor(255, 0, 0), 6));
    mark.setMarking(true, RGraphicsMark::MarkLine);
    mark.slot_graphicsItemClicked({20, 150});
    mark.slot_graphicsItemClickedRelease({380, 150});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mark, 30000));
    const QImage shown = capture(&mark, "annotation_frozen");
    EXPECT_EQ(shown.pixel(50, 50) & 0xFFFFFF, 0x2080C0u);
    EXPECT_EQ(shown.pixel(200, 150) & 0xFFFFFF, 0xFF0000u);
}

// A hidden canvas lets go of its windows (each holds a picture of the shared
// area's size at the X server), and shows its marks again in new ones.
TEST(MarkScreenTest, AHiddenCanvasLetsGoOfItsWindowsAndShowsItsMarksAgain)
{
    RGraphicsMark mark;
    mark.setGeometry(300, 300, 400, 300);
    mark.updateFixedSize(QRect(0, 0, 400, 300));
    mark.setMarkWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    mark.setPen(QPen(QColor(255, 0, 0), 6));
    mark.setMarking(true, RGraphicsMark::MarkLine);
    mark.slot_graphicsItemClicked({20, 150});
    mark.slot_graphicsItemClickedRelease({380, 150});
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        mark.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mark, 30000));
        // The stroke on the screen, where the canvas lies.
        QUENLOR_WAIT_UNTIL((mark.screen()->grabWindow(0, 495, 445, 10, 10).toImage().pixel(5, 5) &
                            0xFFFFFF) == 0xFF0000u);
        mark.hide();
        QUENLOR_WAIT_UNTIL(mark.windowHandle() == nullptr && mark.view()->windowHandle() == nullptr)
            << "the hidden canvas keeps its windows";
    }
}

} // namespace
