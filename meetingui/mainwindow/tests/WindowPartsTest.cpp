// The window's parts on their own: the frameless helper, the control-bar
// layout, the bars, the title bar, the leave panel and the tool-bar buttons.
#include "meetingui/chat/GIRChatClearDlg.h"
#include "meetingui/chat/ZQShowTipWidget.h"
#include "meetingui/chat/realtimeItem.h"
#include "meetingui/layout/LayoutOptionTab.h"
#include "meetingui/layout/MeetingCtrlLayout.h"
#include "meetingui/mainwindow/FramelessHelper.h"
#include "meetingui/mainwindow/MeetingPanelPlacement.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RRoundedToolTip.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RIconButton.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RDaveVOView;

namespace {

// Builds an event with the button state Qt would report: a release no longer lists its button as
// held. A move made with the default button is a drag, and one made with Qt::NoButton is plain
// hovering.
QMouseEvent mouse(QEvent::Type type, QPoint local, QPoint global,
                  Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(type, local, global, button,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
}

} // namespace

// ---- frameless helper ----

TEST(FramelessHelperTest, HitTestBands)
{
    // The frame covers x 100 to 499 and y 100 to 399, so the case at (500, 400) lies one pixel
    // beyond its last pixel and still has to count as the bottom-right corner.
    const QRect frame(100, 100, 400, 300);
    struct Case
    {
        QPoint p;
        // A corner sets its two edges as well as its own flag: (103, 104) is 3 from the left and 4
        // from the top, both within 5, so left, top and topLeft are all true.
        bool left, right, top, bottom, topLeft, bottomRight, onEdges;
    } cases[] = {
        {{105, 200}, true, false, false, false, false, false, true},   // 5 inside the left border
        {{106, 200}, false, false, false, false, false, false, false}, // 6 inside: not an edge
        {{103, 104}, true, false, true, false, true, false, true},     // top-left corner
        {{500, 400}, false, true, false, true, false, true, true},     // bottom-right corner
        {{300, 250}, false, false, false, false, false, false, false}, // the middle
    };
    for (const Case &c : cases) {
        // The border width is passed in here, so these cases do not depend on the shared width
        // that the next test changes.
        const auto s = FramelessHelper::hitTest(c.p, frame, 5);
        EXPECT_EQ(s.left, c.left) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(s.right, c.right) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(s.top, c.top) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(s.bottom, c.bottom) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(s.topLeft, c.topLeft) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(s.bottomRight, c.bottomRight) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(s.onEdges, c.onEdges) << c.p.x() << "," << c.p.y();
    }
}

TEST(FramelessHelperTest, CursorsResizeAndOptions)
{
    // The widths are shared by every helper: start from the defaults.
    FramelessHelper::setEdgeWidth(5);
    FramelessHelper::setDragAreaHeight(30);
    // Without a window frame the frame geometry equals the geometry set below, which lets the test
    // state its results as plain screen coordinates.
    QWidget w(nullptr, Qt::FramelessWindowHint);
    // The minimum width of 200 is what the left-edge drag further down runs into.
    w.setMinimumSize(200, 150);
    w.setGeometry(100, 100, 400, 300);
    auto *helper = new FramelessHelper(&w);
    helper->setMoveEnabled(false);
    const QRect frame = w.frameGeometry();

    // Cursor shapes at the corners and the edges.
    struct Cursor
    {
        // With the frame at (100, 100) and 400 x 300 large, the points are (102, 102), (498, 102),
        // (101, 250) and (300, 101), each within the 5 pixel border.
        QPoint global;
        Qt::CursorShape shape;
    } cursors[] = {{frame.topLeft() + QPoint(2, 2), Qt::SizeFDiagCursor},
                   {QPoint(frame.x() + frame.width() - 2, frame.y() + 2), Qt::SizeBDiagCursor},
                   {QPoint(frame.x() + 1, frame.y() + 150), Qt::SizeHorCursor},
                   {QPoint(frame.x() + 200, frame.y() + 1), Qt::SizeVerCursor}};
    for (const Cursor &c : cursors) {
        // No button is held, so the helper only picks a cursor. With the left button in the event
        // this would look like a drag.
        auto move = mouse(QEvent::MouseMove, w.mapFromGlobal(c.global), c.global, Qt::NoButton);
        helper->onMouseMove(&move);
        EXPECT_EQ(w.cursor().shape(), c.shape);
    }

    // The bottom-right corner dragged to (x, y) ends at (x + 2, y + 2).
    const QPoint corner(frame.x() + frame.width() - 1, frame.y() + frame.height() - 1);
    // The press at (499, 399) fixes which corner is dragged; the moves that follow resize by that
    // choice until the release.
    auto press = mouse(QEvent::MouseButtonPress, w.mapFromGlobal(corner), corner);
    helper->onMousePress(&press);
    const QPoint to(650, 520);
    auto drag = mouse(QEvent::MouseMove, w.mapFromGlobal(to), to);
    helper->onMouseMove(&drag);
    // The pointer stops at (650, 520) and the last pixel of the frame lands two further on each
    // axis, although the corner was grabbed exactly on its last pixel.
    EXPECT_EQ(w.frameGeometry().bottomRight(), QPoint(652, 522));
    auto release = mouse(QEvent::MouseButtonRelease, w.mapFromGlobal(to), to);
    helper->onMouseRelease(&release);
    // A held state that survived the release would let the next hovering move go on resizing the
    // window.
    EXPECT_FALSE(helper->isButtonHeld());

    // The left edge dragged right past the minimum width: the left edge stays.
    w.setGeometry(100, 100, 400, 300);
    const QPoint leftEdge(w.frameGeometry().x() + 1, w.frameGeometry().y() + 150);
    auto pressLeft = mouse(QEvent::MouseButtonPress, w.mapFromGlobal(leftEdge), leftEdge);
    helper->onMousePress(&pressLeft);
    // The pointer goes to x = 490 while the right edge stays at 499. Following it would leave a
    // width of about 10, far below the minimum of 200, so the drag has to be refused.
    const QPoint far(w.frameGeometry().x() + 390, leftEdge.y());
    auto dragLeft = mouse(QEvent::MouseMove, w.mapFromGlobal(far), far);
    helper->onMouseMove(&dragLeft);
    // The position is checked, not only the width: a left-edge resize stopped by the minimum width
    // could otherwise push the whole window to the right.
    EXPECT_EQ(w.frameGeometry().left(), 100);
    auto releaseLeft = mouse(QEvent::MouseButtonRelease, far, far);
    helper->onMouseRelease(&releaseLeft);

    // Moving is off: a drag in the drag area moves nothing.
    const QPoint inTitle(w.frameGeometry().x() + 200, w.frameGeometry().y() + 12);
    const QPoint before = w.pos();
    auto pressTitle = mouse(QEvent::MouseButtonPress, w.mapFromGlobal(inTitle), inTitle);
    helper->onMousePress(&pressTitle);
    auto dragTitle = mouse(QEvent::MouseMove, w.mapFromGlobal(inTitle + QPoint(40, 40)),
                           inTitle + QPoint(40, 40));
    helper->onMouseMove(&dragTitle);
    EXPECT_EQ(w.pos(), before);
    auto releaseTitle = mouse(QEvent::MouseButtonRelease, inTitle, inTitle);
    helper->onMouseRelease(&releaseTitle);

    // A right-button press changes no state.
    auto right = mouse(QEvent::MouseButtonPress, QPoint(1, 150), leftEdge, Qt::RightButton);
    // The global point is still on the left border, where a left-button press would begin a
    // resize. Only the button differs.
    helper->onMousePress(&right);
    EXPECT_FALSE(helper->isButtonHeld());

    // Zero keeps the shared widths.
    FramelessHelper::setEdgeWidth(7);
    FramelessHelper::setEdgeWidth(0);
    EXPECT_EQ(FramelessHelper::edgeWidth(), 7);
    FramelessHelper::setDragAreaHeight(0);
    EXPECT_EQ(FramelessHelper::dragAreaHeight(), 30);
    // The width is static and outlives this test, so it is put back for the tests that run later
    // in the same process.
    FramelessHelper::setEdgeWidth(5);
}

// ---- control-bar layout ----

TEST(MeetingCtrlLayoutTest, GroupsAndCentredRow)
{
    QWidget bar;
    auto *layout = new MeetingCtrlLayout(&bar);
    // Fixed sizes keep the layout from stretching the widgets, so the positions below follow from
    // the widths alone.
    auto make = [&bar](int w) {
        auto *b = new QWidget(&bar);
        b->setFixedSize(w, 40);
        return b;
    };
    QWidget *left1 = make(60), *left2 = make(30), *centre = make(80), *right = make(70);
    // The second argument picks the group: 0 is the left one and 2 the right one. Within a group
    // the widgets stand in the order they were added.
    layout->addWidget(left1, 0);
    layout->addWidget(left2, 0);
    layout->addWidget(centre, 7); // any other position is the centre group
    layout->addWidget(right, 2);
    // A null widget is ignored, so the count stays at the four real ones.
    layout->addWidget(nullptr, 1);
    EXPECT_EQ(layout->count(), 4);
    // Called directly, because the bar is not shown and nothing else would start a layout pass.
    layout->setGeometry(QRect(0, 0, 1000, 60));
    EXPECT_EQ(left1->geometry(), QRect(0, 0, 60, 40));
    EXPECT_EQ(left2->geometry(), QRect(60, 0, 30, 40));
    // Centred on the whole bar, not on the gap between the side groups: (1000 - 80) / 2 = 460,
    // while the gap from 90 to 930 would give 470.
    EXPECT_EQ(centre->geometry(), QRect((1000 - 80) / 2, 0, 80, 40));
    // QRect::right() is the last pixel inside, so a widget 70 wide that ends flush with a bar of
    // 1000 covers 930 to 999.
    EXPECT_EQ(right->geometry().right(), 999);
    // The minimum is the widest and the tallest single widget, not the sum of the widths, which
    // would be 240.
    EXPECT_EQ(layout->minimumSize(), QSize(80, 40));

    // Audience: one centred row in insertion order.
    layout->setCenterAll(true);
    const int total = 60 + 30 + 80 + 70;
    const int offset = (1000 - total) / 2;
    EXPECT_EQ(left1->x(), offset);
    EXPECT_EQ(left2->x(), offset + 60);
    EXPECT_EQ(centre->x(), offset + 90);
    EXPECT_EQ(right->x(), offset + 170);

    // Qt walks and empties a layout until it gets a null item, so an index out of range must yield
    // null and not touch the list.
    EXPECT_EQ(layout->itemAt(9), nullptr);
    EXPECT_EQ(layout->takeAt(-1), nullptr);
}

// The bar is laid out again at every resize of the window: no pass, and no
// question of its size, says anything per button.
namespace {
// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
std::vector<QString> g_messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages.push_back(text);
}
} // namespace

TEST(MeetingCtrlLayoutTest, ALayoutPassLogsNothing)
{
    QWidget bar;
    auto *layout = new MeetingCtrlLayout(&bar);
    for (int i = 0; i < 6; ++i) {
        auto *b = new QWidget(&bar);
        b->setFixedSize(40 + i, 40);
        // Two widgets go into each of the three groups, so a pass runs through the code of all of
        // them.
        layout->addWidget(b, i % 3);
    }
    // Cleared after the widgets were added: what adding them may log is not part of this check.
    g_messages.clear();
    // The handler belongs to the process. It is installed only around the passes and restored
    // before the expectation, so that later messages go to the previous handler again.
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    // Four passes, at widths 600, 700, 800 and 900, each followed by a question for the minimum
    // size.
    for (int width = 600; width < 1000; width += 100) {
        layout->setGeometry(QRect(0, 0, width, 60));
        (void)layout->minimumSize();
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(g_messages.empty())
        << g_messages.size() << " messages, the first: "
        << (g_messages.empty() ? std::string() : g_messages.front().toStdString());
}

// ---- bars ----

TEST(BarWidgetsTest, FullTitleBarWidthRule)
{
    RFullTitleBarWidget bar;
    // Pinning the labels makes the width independent of fonts: 20 + 200 + 60 = 280, and the bar
    // adds 66 to reach 346.
    bar.label("netLabel")->setFixedWidth(20);
    bar.label("subjectLabel")->setFixedWidth(200);
    bar.label("meetingInfoLabel")->setFixedWidth(60);
    bar.setLockVisible(false);
    EXPECT_EQ(bar.width(), 346);
    bar.setLockVisible(true);
    // The lock adds 123 to the 346. The encryption mark alone, checked next, leads to the same
    // 469.
    EXPECT_EQ(bar.width(), 469);
    bar.setLockVisible(false);
    bar.setEncryptVisible(true);
    EXPECT_EQ(bar.width(), 469);

    bar.setNetStyle(2);
    // Five is no known quality, so the label keeps the style that 2 gave it.
    bar.setNetStyle(5);
    EXPECT_EQ(bar.label("netLabel")->property("CurStyle").toString(), QStringLiteral("netGood"));
    // An empty text hides the label and a non-empty one brings it back.
    bar.updateMeetingInfoVisibility(QString());
    EXPECT_TRUE(bar.label("meetingInfoLabel")->isHidden());
    bar.updateMeetingInfoVisibility(QStringLiteral("invitation"));
    EXPECT_FALSE(bar.label("meetingInfoLabel")->isHidden());
    // The label is already showing at this point, so this proves only that style 1 does not hide
    // it; style 0 does.
    bar.setMeetingInfoStyle(1);
    EXPECT_FALSE(bar.label("meetingInfoLabel")->isHidden());
    bar.setMeetingInfoStyle(0);
    EXPECT_TRUE(bar.label("meetingInfoLabel")->isHidden());
}

TEST(BarWidgetsTest, FullScreenTopBarSizeAndButtons)
{
    RFullScreenTopWidget bar;
    // The offscreen screen is narrower than 1920: ratio 1.
    EXPECT_EQ(bar.size(), QSize(450, 38));
    EXPECT_EQ(bar.buttonLayout()->contentsMargins().top(), 13);
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for every
    // button here, because the bar is not shown.
    EXPECT_FALSE(bar.button(RFullScreenTopWidget::eExitFullScreen)->isHidden());
    EXPECT_FALSE(bar.button(RFullScreenTopWidget::eMore)->isHidden());
    EXPECT_TRUE(bar.button(RFullScreenTopWidget::eGreen)->isHidden());
    QSignalSpy spy(&bar, &RFullScreenTopWidget::signal_buttonClicked);
    bar.button(RFullScreenTopWidget::eHideThumbnail)->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), RFullScreenTopWidget::eHideThumbnail);
    // The same click that reports the button's code also flips the bar's own thumbnail state.
    EXPECT_FALSE(bar.showThumbnail());
}

TEST(BarWidgetsTest, TopBarThumbnailState)
{
    RMainTopBarWidget bar;
    EXPECT_TRUE(bar.showThumbnail());
    for (const char *name : {"btnShowThumbnail", "btnHideThumbnail", "btnLecture", "btnGreen"})
        EXPECT_TRUE(bar.button(name)->isHidden()) << name;
    QSignalSpy layoutSpy(&bar, &RMainTopBarWidget::signal_changeLayoutbuttonClicked);
    QSignalSpy modeSpy(&bar, &RMainTopBarWidget::signal_buttonClicked);
    // click() works on a hidden button as long as it is enabled, so these buttons can be tried
    // without first making them visible.
    bar.button("btnHideThumbnail")->click();
    EXPECT_FALSE(bar.showThumbnail());
    bar.button("btnShowThumbnail")->click();
    EXPECT_TRUE(bar.showThumbnail());
    bar.button("btnLecture")->click();
    bar.button("btnGreen")->click();
    // Each of the two clicks sends both signals with opposite values: lecture gives layout false
    // and mode true, green gives layout true and mode false.
    ASSERT_EQ(layoutSpy.count(), 2);
    EXPECT_FALSE(layoutSpy.at(0).at(0).toBool());
    EXPECT_TRUE(layoutSpy.at(1).at(0).toBool());
    ASSERT_EQ(modeSpy.count(), 2);
    EXPECT_TRUE(modeSpy.at(0).at(0).toBool());
    EXPECT_FALSE(modeSpy.at(1).at(0).toBool());
}

TEST(BarWidgetsTest, ControlBarKeepsItsPlaceOutsideFullScreen)
{
    QWidget window;
    auto *bar = new RMainControlBarWidget(&window);
    // Shown first because isVisible() is true only when the parents are visible too.
    window.show();
    // The second argument says whether the window is in full screen. Outside it only the inner
    // tool bar hides, so the empty bar keeps its height and the page above does not jump.
    bar->setBarVisible(false, false);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->toolbar()->isVisible());
    bar->setBarVisible(true, false);
    EXPECT_TRUE(bar->toolbar()->isVisible());
    bar->setBarVisible(false, true);
    EXPECT_FALSE(bar->isVisible());
    // A null widget adds no entry to the button row.
    bar->addLeftWidget(nullptr);
    EXPECT_EQ(bar->buttonLayout()->count(), 0);
}

// ---- title bar ----

TEST(TitleBarTest, ParentControlReportsCodes)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *bar = new RTitleBarWidget(&window);
    layout->addWidget(bar);
    // Under parent control the bar only emits the code of the button and leaves acting on it to
    // its owner.
    bar->setBtnControlPowerIsByParent(true);
    bar->setButtonCustomStyle(true);
    window.show();
    EXPECT_EQ(bar->height(), 32);
    QSignalSpy spy(bar, &RTitleBarWidget::signal_buttonClicked);
    struct Case
    {
        const char *button;
        bool maximized;
        int code;
    } cases[] = {{"btnMax", false, 2},
                 {"btnMax", true, 0},
                 {"btnMin", false, 1},
                 {"btnClose", false, 3},
                 {"btnMore", true, 4}};
    for (const Case &c : cases) {
        // This state decides what the maximise button reports: 2 while the window is normal and 0
        // while it is maximised. The codes of the other buttons do not depend on it.
        bar->setMaxBtnStatus(c.maximized);
        // Emptied for each case, so that the count of one belongs to this click alone.
        spy.clear();
        bar->findChild<QPushButton *>(QLatin1String(c.button))->click();
        ASSERT_EQ(spy.count(), 1) << c.button;
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.code) << c.button;
    }
    // Parent control never acts on the window.
    EXPECT_TRUE(window.isVisible());
    bar->setMaxBtnStatus(true);
    // The state also goes into a property of the button, through which a style sheet can pick the
    // matching look.
    EXPECT_EQ(bar->findChild<QPushButton *>("btnMax")->property("CurStyle").toInt(), 1);
}

TEST(TitleBarTest, SelfControlActsOnItsWindowAndAloneDoesNothing)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *bar = new RTitleBarWidget(&window);
    layout->addWidget(bar);
    window.show();
    QSignalSpy spy(bar, &RTitleBarWidget::signal_buttonClicked);
    // Without parent control the network button is still reported through the signal, but the next
    // two kinds emit nothing, so the count stays at one.
    bar->slot_onButtonClicked(RTitleBarWidget::eNet);
    EXPECT_EQ(spy.count(), 1);
    bar->slot_onButtonClicked(RTitleBarWidget::eMore);
    bar->slot_onButtonClicked(RTitleBarWidget::eMeetingInfo);
    EXPECT_EQ(spy.count(), 1);
    // Here the bar itself closes the window that holds it. The window lives on the stack and is
    // merely hidden by that.
    bar->slot_onButtonClicked(RTitleBarWidget::eClose);
    EXPECT_FALSE(window.isVisible());

    // A bar that is its own window has nothing to act on.
    RTitleBarWidget alone;
    alone.show();
    alone.slot_onButtonClicked(RTitleBarWidget::eClose);
    alone.slot_onButtonClicked(RTitleBarWidget::eMin);
    EXPECT_TRUE(alone.isVisible());
}

// The network label sits before the title: it draws the signal mark, in a
// colour of its own for each quality, so no empty gap stands before the name.
TEST(TitleBarTest, NetworkLabelDrawsItsMarkPerQuality)
{
    RTitleBarWidget bar;
    // Names are matched by case: this bar calls its label "netlabel", while the full-screen title
    // bar above uses "netLabel". A wrong spelling yields null.
    auto *net = bar.findChild<QLabel *>("netlabel");
    ASSERT_NE(net, nullptr);
    EXPECT_FALSE(net->pixmap(Qt::ReturnByValue).isNull()) << "no mark before the first report";
    QList<QRgb> seen;
    for (int state : {0, 1, 2}) {
        bar.setNetState(state);
        const QPixmap mark = net->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(mark.isNull()) << "state " << state;
        // The most opaque pixel of the mark, its colour without the alpha.
        const QImage image = mark.toImage().convertToFormat(QImage::Format_ARGB32);
        // Zero stands for "nothing found". The comparison below is strict, so fully transparent
        // pixels do not replace it.
        QRgb inked = 0;
        int alpha = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > alpha) {
                    alpha = qAlpha(image.pixel(x, y));
                    // Forcing the alpha to opaque leaves just the colour to compare, and keeps
                    // black ink apart from no ink: black becomes 0xFF000000, which is not zero.
                    inked = image.pixel(x, y) | 0xFF000000u;
                }
        EXPECT_NE(inked, 0u) << "state " << state << " drew nothing";
        // Compared with the marks of the earlier states, so by the last round each pair of the
        // three has been checked.
        EXPECT_FALSE(seen.contains(inked)) << "state " << state << " looks like another";
        seen.append(inked);
    }
}

TEST(TitleBarTest, StylesAndTexts)
{
    RTitleBarWidget bar;
    auto *net = bar.findChild<QLabel *>("netlabel");
    bar.setNetState(1);
    EXPECT_EQ(net->property("CurStyle").toString(), QStringLiteral("netPoor"));
    // Three is not a known state, and the label stays at the poor style set just before.
    bar.setNetState(3);
    EXPECT_EQ(net->property("CurStyle").toString(), QStringLiteral("netPoor"));
    bar.setTitleText(QStringLiteral("<b>Weekly</b>"));
    auto *title = bar.findChild<QLabel *>("labelTitle");
    // A meeting's name is free text. With Qt's automatic format the tags would be taken as markup
    // and the name would show in bold without them.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), QStringLiteral("<b>Weekly</b>"));
}

// ---- leave panel ----

TEST(LeavePanelTest, FacesAndSizes)
{
    RPanelLeaveMeeting panel;
    // One panel goes through all the faces in turn. The last row repeats face 2 after face 4,
    // which shows that the buttons face 4 had hidden come back and the size returns.
    struct Face
    {
        int type;
        QSize size;
        std::vector<const char *> visible, hidden;
    } faces[] = {
        {2,
         {400, 180},
         {"cancelmeet", "closeButton", "leavemeeting"},
         {"endmeeting", "rejoinmeeting", "leavemeeting2"}},
        {3,
         {400, 180},
         {"cancelmeet", "closeButton", "leavemeeting", "endmeeting"},
         {"rejoinmeeting", "leavemeeting2"}},
        {4,
         {360, 174},
         {"rejoinmeeting", "leavemeeting2"},
         {"closeButton", "leavemeeting", "endmeeting", "cancelmeet"}},
        {2,
         {400, 180},
         {"cancelmeet", "closeButton", "leavemeeting"},
         {"rejoinmeeting", "leavemeeting2"}},
    };
    for (const Face &f : faces) {
        // Called before the type is set, in this test and in the next one, so that each face
        // starts without what an earlier one left behind.
        panel.resetFeedback();
        panel.setLeaveType(f.type);
        EXPECT_EQ(panel.size(), f.size) << f.type;
        for (const char *name : f.visible)
            EXPECT_FALSE(panel.button(name)->isHidden()) << f.type << " " << name;
        for (const char *name : f.hidden)
            EXPECT_TRUE(panel.button(name)->isHidden()) << f.type << " " << name;
    }
    // Five is not a face. The last valid one was 2, and the panel is still on it, title included.
    panel.setLeaveType(5);
    EXPECT_EQ(panel.leaveType(), 2);
    EXPECT_EQ(panel.titleText(), QStringLiteral("Leave the meeting"));
    // Managed by the window manager like any dialog.
    EXPECT_FALSE(panel.windowFlags() & Qt::X11BypassWindowManagerHint);
}

TEST(LeavePanelTest, OneResultPerChoice)
{
    using R = RPanelLeaveMeeting;
    struct Case
    {
        // Faces 2 and 3 turn Escape and closing into a cancel. Face 4 has no cancel button and has
        // to ignore both, which the table marks with -1.
        int face;
        const char *action; // a button name, "escape" or "close"
        int results;        // -1: none
    } cases[] = {{2, "leavemeeting", R::eLeave},
                 {3, "endmeeting", R::eEnd},
                 {2, "cancelmeet", R::eCancel},
                 {2, "closeButton", R::eCancel},
                 {3, "escape", R::eCancel},
                 {2, "close", R::eCancel},
                 {4, "leavemeeting2", R::eLeave},
                 {4, "rejoinmeeting", R::eRejoin},
                 {4, "escape", -1},
                 {4, "close", -1}};
    for (const Case &c : cases) {
        // A new panel for each case, since a choice hides the panel it was made on.
        RPanelLeaveMeeting panel;
        panel.resetFeedback();
        panel.setLeaveType(c.face);
        panel.show();
        QSignalSpy spy(&panel, &RPanelLeaveMeeting::signal_leaveResult);
        const QString action = QLatin1String(c.action);
        if (action == QLatin1String("escape"))
            QTest::keyClick(&panel, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            panel.close();
        else
            panel.button(c.action)->click();
        if (c.results < 0) {
            EXPECT_EQ(spy.count(), 0) << c.face << " " << c.action;
            EXPECT_TRUE(panel.isVisible()) << c.face << " " << c.action;
            // The remaining checks read the first recorded signal, which does not exist in these
            // cases.
            continue;
        }
        // Exactly one: a choice also takes the panel off the screen, and that must not report a
        // second result, such as a cancel, after the real one.
        ASSERT_EQ(spy.count(), 1) << c.face << " " << c.action;
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.results) << c.action;
        EXPECT_FALSE(panel.isVisible()) << c.face << " " << c.action;
    }
}

// ---- small pieces ----

TEST(WindowPiecesTest, TransitionPageAndRoundedTip)
{
    RTransitionWidget page;
    QSignalSpy spy(&page, &RTransitionWidget::signal_cliekstopwait);
    // With no name to quote the page falls back to a general text.
    page.setLoadingText(QString());
    EXPECT_EQ(page.tipText(), QStringLiteral("正在加入会议..."));
    EXPECT_FALSE(page.cancelVisible());
    page.setLoadingText(QStringLiteral("<i>Board</i>"));
    // The name stands between quotes with its tags untouched.
    EXPECT_EQ(page.tipText(), QStringLiteral("Joining the \"<i>Board</i>\" meeting..."));
    page.setCancelVisible(true);
    // The object name is spelt this way in the widget, and findChild needs it exactly.
    page.findChild<QPushButton *>("pushButton_cannel")->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    // The click itself changes the text, so the user sees that the cancel was taken before anybody
    // has answered the signal.
    EXPECT_EQ(page.tipText(), QStringLiteral("正在取消入会..."));

    QWidget window;
    window.resize(600, 400);
    window.show();
    RRoundedToolTip tip;
    EXPECT_EQ(tip.contentLayout()->contentsMargins(), QMargins(10, 0, 14, 0));
    EXPECT_EQ(tip.contentLayout()->spacing(), 12);
    // The point is in the coordinates of the window, which becomes the tip's parent.
    tip.showAt(QPoint(18, 104), &window);
    EXPECT_EQ(tip.parentWidget(), &window);
    EXPECT_EQ(tip.pos(), QPoint(18, 104));
    EXPECT_TRUE(tip.isVisible());
    // A Qt parent deletes its children, and this tip lives on the stack, so the tie is cut before
    // both go out of scope.
    tip.setParent(nullptr);
}

// ---- tool-bar buttons ----

TEST(ToolBarButtonsTest, MuteButtonAsksAndFollowsThePresenter)
{
    QWidget bar;
    RAudioComponent audio;
    auto *button = static_cast<RGraphicButton *>(audio.getHomePageButton(&bar));
    // The button is made once. Later calls return the same one, whatever parent they pass.
    EXPECT_EQ(audio.getHomePageButton(nullptr), button);
    EXPECT_EQ(button->objectName(), QStringLiteral("btnMute"));
    EXPECT_EQ(audio.getMoreHomePageButton(&bar)->objectName(), QStringLiteral("btnAudioMore"));
    std::vector<zqview::eMicState> asked;
    audio.signal_changeAudioState.connect([&asked](zqview::eMicState s) { asked.push_back(s); });

    // New buttons look muted; a click asks to open, and nothing changes
    // until the presenter answers.
    EXPECT_EQ(button->property("CurStyle").toInt(), 1);
    // The slot asks for the opposite of the state last reported: muted asks for Mic_Unmute, and
    // open, further down, for Mic_Mute.
    audio.slot_audioClickd();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back(), zqview::Mic_Unmute);
    EXPECT_EQ(button->property("CurStyle").toInt(), 1);
    audio.updateMicState(zqview::Mic_Unmute);
    EXPECT_EQ(button->property("CurStyle").toInt(), 0);
    audio.slot_audioClickd();
    EXPECT_EQ(asked.back(), zqview::Mic_Mute);

    // No microphone: the button is disabled and clicks ask nothing.
    audio.setMicState(zqview::Mic_Disable);
    EXPECT_FALSE(button->isEnabled());
    // The slot is called directly because a disabled button would swallow the click; the refusal
    // has to come from the component too. The two requests counted are the earlier ones.
    audio.slot_audioClickd();
    EXPECT_EQ(asked.size(), 2u);

    struct Level
    {
        // The pairs 2 and 3, 199 and 200, 599 and 600, 1599 and 1600 stand on either side of a
        // change of style. 5000 shows that 12 is the highest, and style 1 is absent because it is
        // the muted look.
        int level, style;
    } levels[] = {{2, 0},   {3, 3},   {199, 3},   {200, 4},   {400, 6},
                  {599, 6}, {600, 7}, {1599, 11}, {1600, 12}, {5000, 12}};
    for (const Level &l : levels)
        EXPECT_EQ(RAudioComponent::styleForLevel(l.level), l.style) << l.level;

    // Force mute: a participant who is muted loses the buttons.
    audio.signal_getRoomDetailInfo.connect(
        [](rudvane::RRoomDetailInfo &d) { d.isForceMute = true; });
    // Force mute is connected only now, so the steps above ran without it. The mute below hides
    // the button and the unmute brings it back.
    bar.show();
    audio.updateMicState(zqview::Mic_Mute);
    EXPECT_TRUE(button->isHidden());
    audio.updateMicState(zqview::Mic_Unmute);
    EXPECT_FALSE(button->isHidden());
}

TEST(ToolBarButtonsTest, CameraButtonStates)
{
    QWidget bar;
    RVideoComponent video;
    // A state reported before the buttons exist is shown when they are made.
    video.setCameraState(zqview::eCamera_Off);
    auto *button = static_cast<RGraphicButton *>(video.getHomePageButton(&bar));
    auto *more = static_cast<RGraphicButton *>(video.getMoreHomePageButton(&bar));
    EXPECT_EQ(button->property("CurStyle").toInt(), 1);
    std::vector<zqview::eCameraState> asked;
    video.signal_changeVideoState.connect([&asked](zqview::eCameraState s) { asked.push_back(s); });
    // Each row sets a state, then checks the look of the button, the mouse state it shares with
    // its arrow, and the state the next click asks for.
    struct Row
    {
        zqview::eCameraState state;
        int style, mouse;
        bool enabled;
        zqview::eCameraState click;
    } rows[] = {{zqview::eCamera_On, 0, 0, true, zqview::eCamera_Off},
                {zqview::eCamera_Off, 1, 0, true, zqview::eCamera_On},
                {zqview::eCamera_NoExist, 2, 3, false, zqview::eCamera_On}};
    for (const Row &r : rows) {
        video.setCameraState(r.state);
        EXPECT_EQ(button->property("CurStyle").toInt(), r.style);
        EXPECT_EQ(button->mouseState(), r.mouse);
        EXPECT_EQ(more->mouseState(), r.mouse);
        EXPECT_EQ(button->isEnabled(), r.enabled);
        // Called directly, so it runs for the disabled button as well. Unlike the microphone, a
        // missing camera still leads to a request, to turn it on.
        video.slot_videoClicked();
        EXPECT_EQ(asked.back(), r.click);
    }
    // Nine is no known state, so the look of the last row, style 2, remains.
    video.setCameraState(static_cast<zqview::eCameraState>(9));
    EXPECT_EQ(button->property("CurStyle").toInt(), 2);
}

// ---- small view pieces ----

TEST(ViewPiecesTest, ChatDialogTipAndSubtitleLine)
{
    GIRChatClearDlg dialog;
    dialog.show();
    QSignalSpy apply(&dialog, &GIRChatClearDlg::signal_applyShare);
    QSignalSpy closed(&dialog, &GIRChatClearDlg::signal_closeApplyShareDlg);
    // Accepting sends the apply signal alone. The closed signal stays silent although the dialog
    // goes away.
    dialog.slot_accept();
    EXPECT_EQ(apply.count(), 1);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(dialog.isVisible());

    ZQShowTipWidget tip;
    // A minute is far longer than the test takes, so the timer cannot fire by itself and the
    // timeout is called by hand.
    tip.showFor(60000);
    EXPECT_TRUE(tip.timer().isActive());
    tip.slot_TimerShowTimeout();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.timer().isActive());
    tip.slot_TimerShowTimeout(); // already hidden: still fine
    EXPECT_FALSE(tip.timer().isActive());

    realtimeItem line;
    EXPECT_EQ(line.fontSize(), 14);
    EXPECT_EQ(line.itemWidth(), 520);
    EXPECT_EQ(line.separatorLabel()->text(), QStringLiteral(" : "));
    EXPECT_EQ(line.textEdit()->textInteractionFlags(), Qt::NoTextInteraction);
    // Eight lines in a height of 30 give the text something to scroll. With a text that fits, the
    // value 0 below would prove nothing.
    line.textEdit()->setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh"));
    line.resize(520, 30);
    line.show();
    // An angle of -120 is one notch of an ordinary wheel downwards, which a plain text edit would
    // answer by scrolling.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, since that is where a scroll area receives its wheel events.
    QApplication::sendEvent(line.textEdit()->viewport(), &wheel);
    EXPECT_EQ(line.textEdit()->verticalScrollBar()->value(), 0);
}

TEST(MeetingCtrlLayoutTest, LayoutOptionTabStates)
{
    LayoutOptionTab tab;
    QSignalSpy sync(&tab, &LayoutOptionTab::signal_sysButtonClick);
    QSignalSpy host(&tab, &LayoutOptionTab::signal_hostButtonClick);
    tab.hostButton()->click();
    // The property holds the strings "1" and "0". Choosing one button has to set the other back,
    // or both would look chosen.
    EXPECT_EQ(tab.hostButton()->property("HoverState").toString(), QStringLiteral("1"));
    EXPECT_EQ(tab.syncButton()->property("HoverState").toString(), QStringLiteral("0"));
    tab.syncButton()->click();
    EXPECT_EQ(tab.syncButton()->property("HoverState").toString(), QStringLiteral("1"));
    EXPECT_EQ(tab.hostButton()->property("HoverState").toString(), QStringLiteral("0"));
    // Counted before the signal is emitted by hand below, so each count is from one real click.
    EXPECT_EQ(sync.count(), 1);
    EXPECT_EQ(host.count(), 1);
    // Emitting a signal directly leaves the buttons as they are.
    Q_EMIT tab.signal_hostButtonClick();
    EXPECT_EQ(tab.syncButton()->property("HoverState").toString(), QStringLiteral("1"));
    // Sets the look from outside without a click.
    tab.setHostState(1);
    EXPECT_EQ(tab.hostButton()->property("HoverState").toString(), QStringLiteral("1"));
    tab.show();
    // A reset both hides the tab and clears the choice, so showTab starts with no host button
    // marked.
    tab.resetTab();
    EXPECT_FALSE(tab.isVisible());
    EXPECT_EQ(tab.hostButton()->property("HoverState").toString(), QStringLiteral("0"));
    tab.showTab();
    EXPECT_TRUE(tab.isVisible());
}

// The window asks for the hand-up button before its arrow: the arrow made
// afterwards hides with the button, so a member who may not raise a hand
// sees no arrow alone on the bar, and the buttons after it keep their place
// when the chair's notice hides the hand-up control again.
TEST(ToolBarButtonsTest, HandUpArrowMadeAfterTheButtonHidesWithIt)
{
    QWidget bar;
    auto *row = new QHBoxLayout(&bar);
    RHandupComponent handup;
    bool chair = false;
    RHandupComponent::MeetingFacts facts;
    // Captured by reference: the component asks again at each notice, so changing the variable is
    // enough. The other facts are left unset in this first part.
    facts.isChair = [&chair] { return chair; };
    handup.setMeetingFacts(facts);
    auto *button = handup.getHomePageButton(&bar);
    auto *arrow = handup.getMoreHomePageButton(&bar);
    auto *after = new QWidget(&bar);
    after->setFixedSize(20, 20);
    for (QWidget *w : {button, arrow, after})
        row->addWidget(w);
    // The stretch takes up the spare width, so the place of the last widget depends only on the
    // widths of those before it.
    row->addStretch();
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(arrow->isHidden()) << "the arrow shows without its hand-up button";
    const QPoint before = after->pos();
    chair = true;
    handup.onChairTransfer(1);
    // Qt lays out later, from its event loop. Forcing it now makes the position below the new one;
    // otherwise an arrow that had come up would go unnoticed.
    bar.layout()->activate();
    EXPECT_TRUE(arrow->isHidden());
    EXPECT_EQ(after->pos(), before) << "the chair's notice moved the buttons after the arrow";

    // Shown and hidden together as the role allows.
    bool forceMute = true;
    facts.isChair = [] { return false; };
    facts.isForceMute = [&forceMute] { return forceMute; };
    handup.setMeetingFacts(facts);
    // Not the chair, forced mute and a muted microphone together make the pair appear.
    handup.updateMicState(zqview::Mic_Mute);
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(arrow->isHidden());
    forceMute = false;
    // The same microphone state is reported again on purpose: the notice is what makes the
    // component read the changed fact.
    handup.updateMicState(zqview::Mic_Mute);
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(arrow->isHidden());
}

TEST(ToolBarButtonsTest, HandUpStates)
{
    QWidget bar;
    bar.show();
    RHandupComponent handup;
    // Three facts held by reference, so the steps below change one at a time and report the
    // microphone again to have it read.
    bool forceMute = true, chair = false, device = true;
    RHandupComponent::MeetingFacts facts;
    facts.isForceMute = [&forceMute] { return forceMute; };
    facts.isChair = [&chair] { return chair; };
    facts.hasAudioDevice = [&device] { return device; };
    handup.setMeetingFacts(facts);
    auto *button = static_cast<RGraphicButton *>(handup.getHomePageButton(&bar));
    handup.getMoreHomePageButton(&bar);
    EXPECT_EQ(button->objectName(), QStringLiteral("btnHandup"));
    EXPECT_TRUE(button->isHidden());
    int ups = 0, downs = 0;
    handup.signal_handup.connect([&ups] { ++ups; });
    handup.signal_handDown.connect([&downs] { ++downs; });

    // Forced mute with a muted microphone: "Raise Hand" shown; a click asks,
    // and the presenter's success turns it into "Lower Hand".
    handup.updateMicState(zqview::Mic_Mute);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Raise Hand"));
    // The click only asks. The text stays "Raise Hand" until the result arrives, so a refused
    // request needs nothing undone.
    handup.slot_handupClickd();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(button->text(), QStringLiteral("Raise Hand"));
    handup.onHandUpResult(true, std::string());
    EXPECT_EQ(button->text(), QStringLiteral("Lower Hand"));
    // The hand is up now, so the same slot sends the other signal.
    handup.slot_handupClickd();
    EXPECT_EQ(downs, 1);
    // A failed lowering keeps "Lower Hand", because the hand is still up for everybody else.
    handup.onHandDownResult(false, "refused");
    EXPECT_EQ(button->text(), QStringLiteral("Lower Hand"));
    // Lowering all hands needs no request from this user and resets the text by itself.
    handup.onAllUserHandDown();
    EXPECT_EQ(button->text(), QStringLiteral("Raise Hand"));

    // An agreed raise hides the buttons (the user may speak).
    handup.onUserReplyHandUp(0, true);
    EXPECT_TRUE(button->isHidden());
    // No device: the disabled "Microphone" state, clicks ask nothing.
    device = false;
    handup.updateMicState(zqview::Mic_Mute);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Microphone"));
    handup.slot_handupClickd();
    // One raise and one lowering from before make two, so the click without a device added
    // nothing.
    EXPECT_EQ(ups + downs, 2);
    // The chair never sees the hand-up buttons; nor does anybody without
    // forced mute.
    device = true;
    chair = true;
    // Force mute is still on and the device is back, so the chair's role alone hides the button
    // here.
    handup.updateMicState(zqview::Mic_Mute);
    EXPECT_TRUE(button->isHidden());
    chair = false;
    // The role is taken back first, which leaves the missing force mute as the only reason in this
    // last step.
    forceMute = false;
    handup.updateMicState(zqview::Mic_Mute);
    EXPECT_TRUE(button->isHidden());
}

// The meeting window's own sheet at a wider screen's ratio: lengths grow,
// hairlines, colours and names that merely end in digits do not.
TEST(ScaledStyleSheet, GrowsLengthsAndKeepsHairlinesColoursAndNames)
{
    struct Case
    {
        const char *sheet;
        double ratio;
        const char *expected;
    };
    // Lengths are rounded: 13 x 1.5 = 19.5 becomes 20. A length of 1px stays as it is, a 0 has no
    // unit to scale, and the digits in "label_10" and "#303133" are not followed by px.
    const Case cases[] = {
        {"QLabel { font-size: 12px; }", 1.5, "QLabel { font-size: 18px; }"},
        {"QLabel { font-size: 13px; }", 1.5, "QLabel { font-size: 20px; }"},
        {"#a { border: 1px solid #E5E6E8; border-radius: 4px; }", 1.5,
         "#a { border: 1px solid #E5E6E8; border-radius: 6px; }"},
        {"#a { padding: 0 12px; min-width: 90px; }", 1.5,
         "#a { padding: 0 18px; min-width: 135px; }"},
        {"#label_10 { color: #303133; }", 1.5, "#label_10 { color: #303133; }"},
        {"#a { font-size: 12px; }", 1.0, "#a { font-size: 12px; }"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            Zq::RDaveVOView::scaledStyleSheet(QString::fromLatin1(c.sheet), c.ratio).toStdString(),
            c.expected)
            << c.sheet;
}

// A box asked over its window again and again (one raised hand after
// another) is kept forward by one keeper, whatever children of its own it
// holds: the window coming forward brings the box forward once, and a box
// asked over another window follows that one alone.
TEST(BoxOverItsWindow, EachWindowComingForwardBringsTheBoxForwardOnce)
{
    QWidget first;
    QWidget second;
    for (QWidget *w : {&first, &second}) {
        w->resize(800, 600);
        w->show();
    }
    // A top-level window without a parent, so nothing but showBoxOver ties it to either window.
    QWidget box(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    box.resize(200, 100);
    // A part of the box's own that happens to carry the name the keeper
    // once went by.
    (new QWidget(&box))->setObjectName(QStringLiteral("meetingBoxKeeper"));
    int raised = 0;
    // Counts how often the box is raised: QWidget::raise() sends the widget a ZOrderChange event,
    // which this filter sees first.
    struct RaiseCounter : QObject
    {
        int *count;
        explicit RaiseCounter(int *c)
            : count(c)
        {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            *count += event->type() == QEvent::ZOrderChange;
            // False lets the event go on to the box, so counting does not change its behaviour.
            return false;
        }
    } counter(&raised);
    box.installEventFilter(&counter);
    const auto comesForward = [&](QWidget *window) {
        // Reset for each question, so the raises done by showBoxOver itself do not count.
        raised = 0;
        // The activation is made by hand and delivered at once by sendEvent, so the result does
        // not depend on the window manager or on which window really is active.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        return raised;
    };

    Zq::RDaveVOView::showBoxOver(&box, &first);
    // The second call for the same window is the point of the test: a keeper added per call would
    // raise the box twice.
    Zq::RDaveVOView::showBoxOver(&box, &first);
    EXPECT_EQ(comesForward(&first), 1);
    Zq::RDaveVOView::showBoxOver(&box, &second);
    EXPECT_EQ(comesForward(&second), 1);
    // Moving the box to another window must also end the tie to the old one; else activating the
    // first window would pull the box over it.
    EXPECT_EQ(comesForward(&first), 0) << "the first window still keeps the box";
    // Raising a hidden box would be wasted work, so the keeper has to look at its visibility each
    // time.
    box.hide();
    EXPECT_EQ(comesForward(&second), 0) << "a hidden box came forward";
    box.removeEventFilter(&counter);
}
