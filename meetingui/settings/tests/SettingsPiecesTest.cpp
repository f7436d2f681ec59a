// The settings dialog's page button follows the mouse as its style sheet
// expects, and the tip balloon keeps its shape, its place and its focus rule.
#include "meetingui/settings/SystemSettingGraphicButton.h"
#include "meetingui/settings/SystemSettingRTipDialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

// Reads the dynamic property on the child named "frame", not the button's own mouseState(), since
// a style sheet can match only the property. The child must already exist, because the findChild
// result is used unchecked.
QString state(SystemSettingGraphicButton &b)
{
    return b.findChild<QFrame *>(QStringLiteral("frame"))->property("MouseState").toString();
}

// sendEvent delivers before it returns, so the state can be read on the next line; the real cursor
// plays no part.
void enter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(SettingsButtonTest, MouseStatesWithAndWithoutKeepSelected)
{
    SystemSettingGraphicButton button;
    // mouseClick and mousePress without a point aim at the widget's centre, here about (100, 20),
    // so the size must be set before them.
    button.resize(200, 40);
    button.initialize();
    QSignalSpy clicked(&button, &SystemSettingGraphicButton::signal_clicked);
    EXPECT_EQ(state(button), QStringLiteral("Normal"));
    enter(&button);
    EXPECT_EQ(state(button), QStringLiteral("Hover"));
    // A click without keep selected ends Normal, under the cursor too.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button.mouseState(), SystemSettingGraphicButton::Normal);
    // Press inside, release outside: no click; leaving drops the Select.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(state(button), QStringLiteral("Select"));
    // The point (500, 500) lies outside the 200 by 40 button, so this release must leave the click
    // count at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(500, 500));
    EXPECT_EQ(clicked.count(), 1);
    leave(&button);
    EXPECT_EQ(button.mouseState(), SystemSettingGraphicButton::Normal);

    // Keep selected: a click stays Select through leave and enter.
    button.setKeepSelected(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    leave(&button);
    // Without keep selected this pair would end in Hover, as the first enter did; still reading
    // Select shows that neither event touched the state.
    enter(&button);
    EXPECT_EQ(state(button), QStringLiteral("Select"));
    button.setMouseState(SystemSettingGraphicButton::Development);
    EXPECT_EQ(state(button), QStringLiteral("Development"));
}

TEST(SettingsButtonTest, OrientationSwapsNamesAndStretch)
{
    SystemSettingGraphicButton button;
    button.setOrientation(Qt::Horizontal);
    EXPECT_NE(button.findChild<QLabel *>(QStringLiteral("picLabel")), nullptr);
    EXPECT_EQ(button.findChild<QLabel *>(QStringLiteral("picLabel"))->parentWidget()->objectName(),
              QStringLiteral("horWidget"));
    // One entry sets only index 0; index 1 stays at 0.
    button.setStretchList({3});
    EXPECT_EQ(button.rowLayout(Qt::Horizontal)->stretch(0), 3);
    EXPECT_EQ(button.rowLayout(Qt::Horizontal)->stretch(1), 0);
    button.setOrientation(Qt::Vertical);
    // The lookup name moves with the orientation: the same "picLabel" query that found a label
    // under horWidget must now find one under verWidget.
    EXPECT_EQ(button.findChild<QLabel *>(QStringLiteral("picLabel"))->parentWidget()->objectName(),
              QStringLiteral("verWidget"));
    // The stretch of 3 was given while the button was horizontal; the vertical layout has it
    // without a second setStretchList call.
    EXPECT_EQ(button.rowLayout(Qt::Vertical)->stretch(0), 3);
    button.setText(QStringLiteral("Audio"));
    EXPECT_EQ(button.findChild<QLabel *>(QStringLiteral("textLabel"))->text(),
              QStringLiteral("Audio"));
    // setText fills the label of the unused orientation too, so a later swap needs no new text.
    EXPECT_EQ(button.findChild<QLabel *>(QStringLiteral("textLabelHide"))->text(),
              QStringLiteral("Audio"));
}

TEST(SettingsTipDialogTest, BalloonArrowAndFocus)
{
    // The bottom arrow's tip: 104r left of the right edge, on the bottom;
    // the left arrow's tip on the left edge, 104r down.
    const auto tipOf = [](const QPainterPath &p, bool lowest) {
        // The start value loses to the first element in either mode: its y is above -1e9 and its x
        // below 1e9. The comparisons are strict, so of several equal extremes the first in the
        // path wins.
        QPointF best(1e9, -1e9);
        for (int i = 0; i < p.elementCount(); ++i) {
            const QPointF e = p.elementAt(i);
            if (lowest ? e.y() > best.y() : e.x() < best.x())
                best = e;
        }
        return best;
    };
    for (qreal r : {1.0, 1.5}) {
        // At r = 1.5 the balloon is 519 by 255, so the bottom tip must be at x = 519 - 156 = 363,
        // y = 255; the left balloon's tip must be at (0, 156).
        const qreal w = 346 * r, h = 170 * r;
        const QPointF bottom = tipOf(SystemSettingRTipDialog::balloon(w, h, r, false), true);
        EXPECT_DOUBLE_EQ(bottom.y(), h) << r;
        EXPECT_DOUBLE_EQ(w - bottom.x(), 104 * r) << r;
        const QPointF left =
            tipOf(SystemSettingRTipDialog::balloon(372 * r, 215 * r, r, true), false);
        EXPECT_DOUBLE_EQ(left.x(), 0.0) << r;
        EXPECT_DOUBLE_EQ(left.y(), 104 * r) << r;
    }
    QWidget page;
    page.show();
    SystemSettingRTipDialog tip(&page);
    EXPECT_EQ(tip.objectName(), QStringLiteral("RSystemSettingVideoTipDialog"));
    tip.setTipTitle(QStringLiteral("Tipst"));
    tip.setTipContents(QStringLiteral("<p>one</p>"));
    tip.show();
    // The position is taken after show(), so that only a move caused by the click can make the
    // later comparison fail.
    const QPoint at = tip.pos();
    QTest::mouseClick(&tip, Qt::LeftButton);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.pos(), at);
    // The event is sent directly, so the test needs no second window to take the focus and does
    // not depend on a window manager.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&tip, &out);
    EXPECT_FALSE(tip.isVisible());
}
