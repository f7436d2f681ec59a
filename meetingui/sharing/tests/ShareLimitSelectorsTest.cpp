/*
 * Tests the building blocks of the share limit panel one by one: the selectable row, the duration
 * pop-up made of such rows, and the duration entry with its arrow. Small helpers send mouse and
 * hover events directly to a widget and read the CurStyle property of a named child, which stands
 * for the look on screen. Signals are counted with QSignalSpy. The last test compares pixels,
 * first the arrow's picture and then a screenshot of the whole entry.
 */
#include "meetingui/sharing/PelmarkShareLimitComboBox.h"
#include "meetingui/sharing/PelmarkShareLimitSelectItem.h"
#include "meetingui/sharing/PelmarkShareLimitTimeSelectWgt.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using namespace Zq::RDaveVOView;

// The point is in the widget's own coordinates and may lie outside it, which is how a release away
// from the widget is played.
void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void cross(QWidget *w, QEvent::Type type)
{
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}

QString look(QWidget *item, const char *child)
{
    return item->findChild<QWidget *>(child)->property("CurStyle").toString();
}

TEST(ShareLimitSelectItem, MouseLooksWithAndWithoutKeepSelected)
{
    PelmarkShareLimitSelectItem item;
    // The size decides what counts as inside: (10, 10) lies in the row and (500, 10) beyond its
    // right edge.
    item.resize(200, 27);
    QSignalSpy clicked(&item, &PelmarkShareLimitSelectItem::signal_clicked);
    cross(&item, QEvent::Enter);
    EXPECT_EQ(look(&item, "frame_content"), QString("hover"));
    send(&item, QEvent::MouseButtonPress, QPoint(10, 10));
    send(&item, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);
    // After a click the pressed look stays until the mouse leaves; the release does not bring the
    // hover look back.
    EXPECT_EQ(look(&item, "frame_content"), QString("selected"));
    cross(&item, QEvent::Leave);
    EXPECT_EQ(look(&item, "frame_content"), QString("Normal"));
    // Released outside: nothing reported, the pressed look until the leave.
    send(&item, QEvent::MouseButtonPress, QPoint(10, 10));
    send(&item, QEvent::MouseButtonRelease, QPoint(500, 10));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(look(&item, "frame_content"), QString("selected"));

    // With this option a leave keeps the look only if it is "selected" at that moment. Entering
    // replaces it with "hover", so the leave after that ends in "Normal".
    item.setKeepSelected(true);
    cross(&item, QEvent::Leave);
    EXPECT_EQ(look(&item, "frame_content"), QString("selected"));
    cross(&item, QEvent::Enter);
    EXPECT_EQ(look(&item, "frame_content"), QString("hover"));
    cross(&item, QEvent::Leave);
    EXPECT_EQ(look(&item, "frame_content"), QString("Normal"));

    item.setSelected(false);
    item.setDisabledLook(true);
    EXPECT_EQ(look(&item, "lb_icon"), QString("disabled"));
    item.setDisabledLook(false);
    EXPECT_EQ(look(&item, "lb_text"), QString("selected"));
    EXPECT_FALSE(item.isSelected());
}

TEST(ShareLimitTimeSelect, AClickChoosesReportsAndCloses)
{
    PelmarkShareLimitTimeSelectWgt popup;
    // Qt::Tool is made of several bits, some shared with other window types, so the masked value
    // is compared with the full set; a test for nonzero would pass for an ordinary window too.
    EXPECT_EQ(popup.windowFlags() & (Qt::FramelessWindowHint | Qt::Tool),
              Qt::FramelessWindowHint | Qt::Tool);
    EXPECT_EQ(popup.item(0)->text(), QString("Not limit"));
    EXPECT_EQ(popup.item(2)->text(), QString("15Minutes"));
    EXPECT_EQ(popup.item(4)->text(), QString("User-defined"));
    popup.show();
    QSignalSpy chosen(&popup, &PelmarkShareLimitTimeSelectWgt::signal_selectTimeItem);
    QWidget *fifteen = popup.findChild<QWidget *>("wgt_fivmin");
    ASSERT_NE(fifteen, nullptr);
    send(fifteen, QEvent::MouseButtonPress, QPoint(5, 5));
    send(fifteen, QEvent::MouseButtonRelease, QPoint(5, 5));
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the item's index, and wgt_fivmin is item 2, fifteen minutes.
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
    EXPECT_EQ(popup.selectItem(), PelmarkShareLimitTimeSelectWgt::eFifteenMinutes);
    EXPECT_FALSE(popup.isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(popup.item(i)->isSelected(), i == 2) << i;
    // A value without a row is stored and read back as it is, but the marks are left alone, so the
    // fifteen minute row stays selected.
    popup.setSelectItem(static_cast<PelmarkShareLimitTimeSelectWgt::eSelectTimeItem>(7));
    EXPECT_EQ(int(popup.selectItem()), 7);
    EXPECT_TRUE(popup.item(2)->isSelected());
}

TEST(ShareLimitComboBox, PressesReportedWithoutMovingTheCursor)
{
    PelmarkShareLimitComboBox box;
    box.resize(200, 32);
    box.setLayoutMode(0);
    box.setText("45");
    // setText leaves the cursor at the end, where a press to the right of the text would put it
    // anyway. Starting from 0 makes an unwanted move visible.
    box.setCursorPosition(0);
    box.show();
    const float r = Wendrill::displayRadio();
    EXPECT_EQ(box.arrowButton()->size(), QSize(int(32 * r), int(32 * r)));
    EXPECT_EQ(box.unitLabel()->text(), QString("Minutes"));
    // The right margin equals the arrow's width, which keeps the text from running under the
    // button.
    EXPECT_EQ(box.textMargins().right(), box.arrowButton()->width());
    QSignalSpy clicked(&box, &PelmarkShareLimitComboBox::signal_clicked);
    send(&box, QEvent::MouseButtonPress, QPoint(150, 10));
    // The right button must not be reported, so the count stays at one after two presses.
    send(&box, QEvent::MouseButtonPress, QPoint(150, 10), Qt::RightButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_FALSE(clicked.at(0).at(0).toBool());
    EXPECT_EQ(box.cursorPosition(), 0);
    box.arrowButton()->click();
    ASSERT_EQ(clicked.count(), 2);
    // The argument tells the two sources apart: false for a press on the entry, true for the
    // arrow.
    EXPECT_TRUE(clicked.at(1).at(0).toBool());
    box.setUnitVisible(false);
    EXPECT_FALSE(box.unitLabel()->isVisible());
}

// The arrow is the default skin's picture for the display ratio, whole.
TEST(ShareLimitComboBox, TheArrowIsTheSkinsPictureOfTheRatio)
{
    PelmarkShareLimitComboBox box;
    const float r = Wendrill::displayRadio();
    // There is one picture for each of these two ratios, so with another ratio the comparison
    // would have nothing to match.
    ASSERT_TRUE(r == 1.0f || r == 1.5f);
    const QImage picture(
        r == 1.0f
            ? QStringLiteral(
                  ":/defaultImage/Resources/image/skin/default/image/icon_meeting_popup_select.png")
            : QStringLiteral(":/defaultImage/Resources/image/skin/default/image/"
                             "icon_meeting_popup_selecthd.png"));
    ASSERT_FALSE(picture.isNull());
    const QIcon icon = box.arrowButton()->icon();
    ASSERT_FALSE(icon.isNull());
    // The icon is asked for at the picture's own size to avoid scaling, and both images are
    // brought to one format, because QImage compares formats as well as pixels.
    const QImage shown =
        icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    box.resize(int(200 * r), int(32 * r));
    box.setLayoutMode(0);
    box.setText(QStringLiteral("45"));
    box.show();
    // Handles pending layout and paint events before the grab, so the screenshot shows the
    // finished entry.
    QCoreApplication::processEvents();
    testsupport::screenshots::expectShot(&box, box.grab().toImage(),
                                         QStringLiteral("share-limit-duration-box"));
}

} // namespace
