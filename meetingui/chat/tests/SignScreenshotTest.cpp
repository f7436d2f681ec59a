// What the chair sees of the sign-in records on a real X display (Xvfb),
// at the display's ratio: the window on its records page, one painted row
// per sign-in with its details link, and the export button. Captures go to
// $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/chat/RSignListModel.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Grabs the widget as drawn now, hands the image to the shared screenshot check under the given
// name, and returns it so the caller can probe its pixels.
QImage capture(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, name);
    return image;
}

// Takes the area in the widget's logical coordinates and stops at the first pixel within 24 of the
// colour on red, green and blue; alpha is ignored. For #5083FF (80, 131, 255) that accepts red 56
// to 104, green 107 to 155 and blue from 231.
bool holds(const QImage &image, const QRect &area, const QColor &colour)
{
    // The image is in device pixels: at ratio 1.5 a row at y 40, 40 high, is scanned from 60 to
    // 119.
    const QRect r(area.topLeft() * image.devicePixelRatio(),
                  area.size() * image.devicePixelRatio());
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= 24 && qAbs(c.green() - colour.green()) <= 24 &&
                qAbs(c.blue() - colour.blue()) <= 24)
                return true;
        }
    return false;
}

} // namespace

TEST(SignScreen, TheRecordsPageListsEachSignIn)
{
    RSignMainWidget window;
    window.setIsChair(true);
    RSignStateInfo idle;
    window.updateSignState(idle, true);
    RSignRecordList list;
    for (int i = 0; i < 2; ++i) {
        RSignRecord r;
        r.chairName = QStringLiteral("Alice");
        r.description = QStringLiteral("Roll call %1").arg(i + 1);
        r.startTime = QStringLiteral("2026-12-20 09:0%1:00").arg(i);
        r.endTime = QStringLiteral("2026-12-20 09:1%1:00").arg(i);
        r.signId = QStringLiteral("sign-%1").arg(i + 1);
        r.signCount = i + 1;
        r.members.push_back(RSignMember{QStringLiteral("Bob"), r.startTime});
        list.records.push_back(r);
    }
    QTest::mouseClick(window.panel()->recordsTab(), Qt::LeftButton);
    window.updateSignList(list);
    ASSERT_EQ(window.panel()->currentPage(), RSignProcessWidget::RecordsPage);
    // Nothing here calls show(), so this also proves that the calls above brought the window up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    RSignRecordWidget *records = window.panel()->recordsPage();
    QListView *view = records->listView();
    // An index past the model's end gives an invalid rectangle, so this waits until the second row
    // exists and is laid out.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->visualRect(records->model()->index(1, 0)).isValid(); }, 30000));
    const QString ratio =
        Wendrill::displayRadio() == 1.5f ? QStringLiteral("1.5") : QStringLiteral("1.0");
    capture(&window, "sign-records-" + ratio);
    // visualRect() answers in viewport coordinates, so grabbing the viewport lets the row
    // rectangles index the image without an offset.
    const QImage rows = capture(view->viewport(), "sign-records-rows-" + ratio);
    for (int i = 0; i < 2; ++i) {
        const QRect row = view->visualRect(records->model()->index(i, 0));
        ASSERT_GT(row.height(), 0) << "row " << i;
        // Each row carries its blue details link.
        EXPECT_TRUE(holds(rows, row, QColor("#5083FF"))) << "row " << i;
    }
    EXPECT_TRUE(records->exportButton()->isVisible());
    // The records fill the window below the tabs.
    EXPECT_GT(view->width(), window.width() / 2) << view->width() << " of " << window.width();
    // Both origins are mapped to the window, because positions relative to different parents can't
    // be compared.
    EXPECT_GT(view->mapTo(&window, QPoint(0, 0)).y(),
              window.panel()->recordsTab()->mapTo(&window, QPoint(0, 0)).y());
    // A row scrolled out of view still has a valid rectangle, so validity alone would not show
    // that it fits.
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(records->model()->index(1, 0))))
        << "the second row falls outside the list at this ratio";
}
