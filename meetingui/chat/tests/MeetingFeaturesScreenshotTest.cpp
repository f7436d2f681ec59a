// What a user sees of the poll list, the live-subtitle panel and the
// caption strip on a real X display (Xvfb), at the display's ratio:
// object names, visibility, geometry and a few sampled colours. Captures go
// to $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/RVoteListModel.h"
#include "meetingui/chat/RVoteListWidget.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/realtimeItem.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QImage capture(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, name);
    return image;
}

QString ratioName()
{
    return Wendrill::displayRadio() == 1.5f ? QStringLiteral("1.5") : QStringLiteral("1.0");
}

bool near(const QColor &a, const QColor &b, int tolerance = 4)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

bool holds(const QImage &image, const QRect &area, const QColor &colour)
{
    const QRect r(area.topLeft() * image.devicePixelRatio(),
                  area.size() * image.devicePixelRatio());
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour))
                return true;
    return false;
}

// A stand-in for the meeting window the panel looks for by its name:
// 1280 x 720 at 100, 100.
void showMeetingWindow(QWidget &main)
{
    main.setObjectName("RMainWindow");
    main.setGeometry(100, 100, 1280, 720);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, 30000));
}

} // namespace

TEST(MeetingFeaturesScreen, ThePollListPaintsItsRows)
{
    RVoteListWidget page;
    page.resize(878, 400);
    page.setManagePower(true);
    RVoteListCopy list;
    for (int i = 0; i < 3; ++i) {
        RVoteListItemData d;
        d.name = QStringLiteral("Poll %1").arg(i + 1);
        d.id = QString::number(i + 1);
        d.manageUrl = "https://svc.example/op";
        d.voteUrl = "https://svc.example/vote";
        d.surveyState = i; // not started, ongoing, ended
        d.answerStatus = i == 1 ? 1 : 0;
        list.items.push_back(d);
    }
    page.setVoteList(list);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, 30000));
    QListView *view = page.listView();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view->visualRect(page.model()->index(2)).isValid(); }, 30000));
    const QImage image = capture(view->viewport(), "vote-list-" + ratioName());
    const QRect second = view->visualRect(page.model()->index(1));
    const QRect first = view->visualRect(page.model()->index(0));
    ASSERT_GT(second.height(), 0);
    // The answered poll's badge is green, another's grey; the link
    // buttons' text is blue.
    EXPECT_TRUE(holds(image, second, QColor("#86D067")));
    EXPECT_TRUE(holds(image, first, QColor("#C0C0C0")));
    EXPECT_TRUE(holds(image, second, QColor("#1790FF")));
    EXPECT_FALSE(page.newVoteButton()->isHidden());
}

TEST(MeetingFeaturesScreen, TheSubtitlePanelShowsTwoRowsAtMost)
{
    QWidget main;
    ASSERT_NO_FATAL_FAILURE(showMeetingWindow(main));
    RealTimeSubTitleWgt panel;
    panel.resize(580, 62);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    const float r = Wendrill::displayRadio();
    EXPECT_EQ(panel.pos(), QPoint(100 + 640 - panel.width() / 2,
                                  static_cast<int>(static_cast<float>(100 + 720) - 170 * r)));
    panel.insertLine("Ann", "good morning", true);
    panel.insertLine("Bo", "hello everyone", true);
    panel.insertLine("Cy", "a third line", true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(panel.lines().size(), 2);
    EXPECT_EQ(panel.previousLine()->text(), "hello everyone");
    EXPECT_EQ(panel.currentLine()->text(), "a third line");
    // A line added to the shown panel is shown by its layout's next pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.currentLine()->isVisible(); }, 30000));
    const QImage image = capture(&panel, "subtitles-" + ratioName());
    EXPECT_FALSE(image.isNull());
}

// Lines wider than the panel widen it once it is shown: it stays centred
// over the meeting window, above the control bar, and its lines are drawn
// in the font they are measured in, which grows with the screen.
TEST(MeetingFeaturesScreen, TheSubtitlePanelStaysCentredAsItsLinesWidenIt)
{
    QWidget main;
    ASSERT_NO_FATAL_FAILURE(showMeetingWindow(main));
    const float r = Wendrill::displayRadio();
    RealTimeSubTitleWgt panel;
    panel.resize(200, 62);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    panel.insertLine("Ada", "Good morning, everyone.", true);
    panel.insertLine("Bo", "Morning! Shall we start?", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.currentLine()->isVisible(); }, 30000));
    ASSERT_GT(panel.width(), 200) << "the lines did not widen the panel";
    EXPECT_LE(qAbs(panel.frameGeometry().center().x() - main.geometry().center().x()), 1)
        << "panel at " << panel.x() << ", " << panel.width() << " wide";
    const int bar = static_cast<int>((Zq::RDaveVOView::RMainWindow::kControlBarHeight + 8) * r);
    EXPECT_LE(panel.frameGeometry().bottom(), 100 + 720 - bar);
    for (realtimeItem *line : panel.lines()) {
        EXPECT_EQ(line->textEdit()->font().pixelSize(), line->fontSize());
        EXPECT_EQ(line->nameLabel()->font().pixelSize(), line->fontSize());
    }
}

// A panel taller than the room the usual place leaves above the control bar
// is raised until it clears the bar: the bar's buttons stay in reach.
TEST(MeetingFeaturesScreen, TheSubtitlePanelStaysAboveTheControlBar)
{
    QWidget main;
    ASSERT_NO_FATAL_FAILURE(showMeetingWindow(main));
    const float r = Wendrill::displayRadio();
    const int bar = static_cast<int>((Zq::RDaveVOView::RMainWindow::kControlBarHeight + 8) * r);
    struct Case
    {
        int height;
        int expectedTop;
    };
    const int usual = static_cast<int>(static_cast<float>(100 + 720) - 170 * r);
    for (const Case c : {Case{62, usual}, Case{167, 100 + 720 - bar - 167}}) {
        SCOPED_TRACE(c.height);
        RealTimeSubTitleWgt panel;
        panel.resize(580, c.height);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
        EXPECT_EQ(panel.pos().y(), std::min(usual, c.expectedTop));
        EXPECT_LE(panel.frameGeometry().bottom(), 100 + 720 - bar);
    }
}

TEST(MeetingFeaturesScreen, TheCaptionStripOverTheMeetingWindow)
{
    QWidget window;
    window.resize(1280, 720);
    window.setStyleSheet("background:#202020;");
    RSubTitleLabel strip(&window);
    strip.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    rudvane::RSubtitleInfo info;
    info.strSubtitleMsg = "Welcome to the weekly meeting";
    info.iFontSize = 1;
    info.iPos = 3;
    info.strColor = "#FFF000";
    info.strMsgBgColor = "#0070C0";
    info.iRollSpeed = 1;
    strip.setStarted(true);
    strip.setSubtitleInfo(info);
    strip.showSubtitle(window.rect());
    const float r = Wendrill::displayRadio();
    const int h = static_cast<int>(48 * r);
    EXPECT_EQ(strip.geometry(), QRect(3, 720 - h - (r == 1.5f ? 80 : 58), 1275, h));
    QTest::qWait(0);
    const QImage image = capture(&window, "caption-" + ratioName());
    // The strip's corner: blue at alpha 150 over the window's dark grey.
    const auto blend = [](int over, int under) { return (over * 150 + under * 105) / 255; };
    const QColor expected(blend(0x00, 0x20), blend(0x70, 0x20), blend(0xC0, 0x20));
    const QPoint corner = strip.geometry().topLeft() + QPoint(2, 2);
    EXPECT_TRUE(holds(image, QRect(corner, QSize(3, 3)), expected))
        << image.pixelColor(corner * image.devicePixelRatio()).name().toStdString();
    // The text is drawn in yellow inside the strip.
    EXPECT_TRUE(holds(image, strip.geometry(), QColor("#FFF000")));
}
