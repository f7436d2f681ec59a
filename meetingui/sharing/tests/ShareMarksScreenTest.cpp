// Marks on a running share, on the X display, over the loopback call: a
// simulated peer's mark is drawn over the shared screen and travels in the
// frames we send; our own strokes travel that way too, while our clear-all
// and, over another participant's share, our strokes reach the call server
// as screen labels.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharing/tests/ShareMeeting.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>

#include <vector>

namespace {

using IFOSTREL::LoopbackCommand;
using sharetests::ShareMeeting;
using Zq::RDaveVOView::PelmarkShareControlBar;
using Zq::RDaveVOView::PelmarkShareMoreBarWidget;
using Zq::RDaveVOView::RGraphicsMark;
using Zq::RDaveVOView::RShareMarkController;

constexpr int kPeer = 9001;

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

// The colour of the last shared picture at a point is (near) rgb.
bool sentShows(QPoint at, QRgb rgb)
{
    uint32_t argb = 0;
    if (!emvarin::lastScreenPixel(at.x(), at.y(), argb))
        return false;
    return qAbs(qRed(argb) - qRed(rgb)) < 16 && qAbs(qGreen(argb) - qGreen(rgb)) < 16 &&
           qAbs(qBlue(argb) - qBlue(rgb)) < 16;
}

std::vector<LoopbackCommand> labels(IFOSTREL::LoopbackFostrel *mc)
{
    std::vector<LoopbackCommand> out;
    for (const LoopbackCommand &c : mc->commands())
        if (c.name == "AddScreenLabel")
            out.push_back(c);
    return out;
}

// Our share of the first screen, running, with its bar.
bool startShare(ShareMeeting &m)
{
    m.share.slot_onApplyShare(1, false, false, QString(), 0,
                              QGuiApplication::screens().at(0)->name());
    return QTest::qWaitFor([&] { return m.sharing() && m.window.isShareing(); }, 30000);
}

bool stopShare(ShareMeeting &m)
{
    m.share.slot_stopScreenShare();
    return QTest::qWaitFor([&] { return !m.sharing(); }, 30000);
}

} // namespace

TEST(ShareMarksOnScreen, APeersMarkIsDrawnOnOurShareAndSeenInTheFramesWeSend)
{
    ShareMeeting m;
    ASSERT_TRUE(m.join());
    emvarin::addLoopbackPeer(kPeer);
    ASSERT_TRUE(startShare(m));
    const QRect g = QGuiApplication::screens().at(0)->geometry();
    IFOSTREL::TermRecord ada;
    ASSERT_TRUE(m.mc->botBySuid(kPeer, ada));

    // A thick magenta line across the middle, drawn on a screen of our size.
    IFOSTREL::ScreenLabelRecord line;
    line.operatetype = 1;
    line.labletype = 2;
    line.lablesize = 16;
    line.lablecolor = 0xFF00FF;
    line.linetype = 1;
    line.leftuppoints_x = g.width() / 4;
    line.leftuppoints_y = g.height() / 2;
    line.rightdownpoints_x = g.width() * 3 / 4;
    line.rightdownpoints_y = g.height() / 2;
    line.resolution_x = g.width();
    line.resolution_y = g.height();
    const QPoint middle(g.width() / 2, g.height() / 2);

    // A share starts with the others' annotation not allowed; once we allow
    // it, the peer's mark is drawn over the shared screen.
    Q_EMIT m.window.shareBar()->moreWidget()->signal_buttonClicked(
        PelmarkShareMoreBarWidget::eAllowMark);
    ASSERT_TRUE(m.mc->botMark(ada.termid, line));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            RGraphicsMark *mark = m.window.marks()->graphicsMark();
            return mark && !mark->scene()->items().isEmpty();
        },
        30000));
    EXPECT_EQ(m.window.marks()->graphicsMark()->scene()->items().size(), 1);
    // And it travels in the picture the peers receive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentShows(middle, qRgb(255, 0, 255)); }, 30000));

    // The peer's undo takes it off the screen and off the picture.
    IFOSTREL::ScreenLabelRecord undo;
    undo.operatetype = 2;
    ASSERT_TRUE(m.mc->botMark(ada.termid, undo));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m.window.marks()->graphicsMark()->scene()->items().isEmpty(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sentShows(middle, qRgb(255, 0, 255)); }, 30000));

    EXPECT_TRUE(stopShare(m));
    EXPECT_TRUE(m.leave());
    emvarin::removeLoopbackPeer(kPeer);
}

TEST(ShareMarksOnScreen, OurStrokesTravelInThePictureAndOurLabelsReachTheCallServer)
{
    ShareMeeting m;
    ASSERT_TRUE(m.join());
    emvarin::addLoopbackPeer(kPeer);
    ASSERT_TRUE(startShare(m));

    // The bar's annotation button; a thick green line with the tool bar.
    Q_EMIT m.window.shareBar()->controlToolbar()->signal_buttonClicked(
        PelmarkShareControlBar::eMark);
    RShareMarkController *marks = m.window.marks();
    ASSERT_NE(marks->graphicsMark(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(marks->graphicsMark(), ::testsupport::kWaitLimitMs));
    marks->slot_onPenStyleChange(RShareMarkController::ShapeLine);
    marks->slot_changePenWidth(16);
    marks->slot_changeColorType(QColor(0, 255, 0));
    drag(marks->graphicsMark(), {100, 300}, {500, 300});
    ASSERT_EQ(marks->graphicsMark()->scene()->items().size(), 1);
    const QPoint at = marks->graphicsMark()->mapToGlobal(QPoint(300, 300));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentShows(at, qRgb(0, 255, 0)); }, 30000));

    // Our clear-all, from the tool bar, reaches the call server; the stroke
    // before it did not (it went in the picture).
    Q_EMIT marks->markContrlToolBar()->signal_clearMark(RShareMarkController::ClearEveryone);
    ASSERT_TRUE(m.mc->waitFor("AddScreenLabel", 1, std::chrono::seconds(30)));
    std::vector<LoopbackCommand> sent = labels(m.mc);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].num("operatetype"), 3);
    EXPECT_EQ(sent[0].termid, m.mc->ownTermId());
    EXPECT_TRUE(marks->graphicsMark()->scene()->items().isEmpty());
    ASSERT_TRUE(stopShare(m));

    // Over another participant's share, shown at (100, 50) in 800 x 450: our
    // stroke leaves with its fields, in the area's own pixels.
    rudvane::RtcRect area;
    area.x = 100;
    area.y = 50;
    area.width = 800;
    area.height = 450;
    // As the share presenter does: the sharer first, then the annotation.
    m.window.setShareUserId(kPeer);
    m.window.beginMark(area, 5001, -1);
    RGraphicsMark *mark = marks->graphicsMark();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mark, ::testsupport::kWaitLimitMs));
    marks->slot_changePenWidth(3);
    marks->slot_changeColorType(QColor(0, 0, 255));
    drag(mark, {80, 45}, {400, 225});
    ASSERT_TRUE(m.mc->waitFor("AddScreenLabel", 2, std::chrono::seconds(30)));
    sent = labels(m.mc);
    ASSERT_EQ(sent.size(), 2u);
    const LoopbackCommand &stroke = sent[1];
    EXPECT_EQ(stroke.termid, m.mc->ownTermId());
    EXPECT_EQ(stroke.num("operatetype"), 1);
    // Our marks are numbered on: the share's stroke was number 0.
    EXPECT_EQ(stroke.num("lableid"), 1);
    EXPECT_EQ(stroke.num("labletype"), 2);
    EXPECT_EQ(stroke.num("lablesize"), 3);
    EXPECT_EQ(stroke.num("lablecolor"), 0x0000FF);
    EXPECT_EQ(stroke.num("linetype"), 1);
    EXPECT_EQ(stroke.str("leftuppoints_x"), "80");
    EXPECT_EQ(stroke.str("leftuppoints_y"), "45");
    EXPECT_EQ(stroke.str("rightdownpoints_x"), "400");
    EXPECT_EQ(stroke.str("rightdownpoints_y"), "225");
    EXPECT_EQ(stroke.num("resolution_x"), 800);
    EXPECT_EQ(stroke.num("resolution_y"), 450);
    m.window.onStopMarkClicked();
    EXPECT_TRUE(m.leave());
    emvarin::removeLoopbackPeer(kPeer);
}
