// The selectable tile: a click checks it before it reports, a drag off the
// tile is no click, and its captions stay plain text.
#include "platform/guikit/RRadioWidget.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

TEST(RadioTile, AClickChecksBeforeItReports)
{
    RRadioWidget tile;
    tile.resize(120, 90);
    tile.setType(7);
    tile.setHwnd(WId(0x1234));
    EXPECT_FALSE(tile.isChecked());
    // CurStyle follows the checked state, 0 for unchecked and 1 for checked, so a style sheet can
    // select on it.
    EXPECT_EQ(tile.property("CurStyle").toInt(), 0);
    struct Report
    {
        int type;
        WId window;
        bool checked;
    };
    std::vector<Report> clicked;
    // The checked state is read inside the slot, while the signal is being emitted. Read after the
    // click, it would be true in either order.
    QObject::connect(&tile, &RRadioWidget::signal_clicked, &tile, [&](int type, WId window) {
        clicked.push_back({type, window, tile.isChecked()});
    });
    QTest::mouseClick(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].type, 7);
    EXPECT_EQ(clicked[0].window, WId(0x1234));
    EXPECT_TRUE(clicked[0].checked);
    EXPECT_EQ(tile.property("CurStyle").toInt(), 1);

    // Released outside, or with another button: no click.
    tile.setChecked(false);
    // The tile was unchecked just before, so a press wrongly taken for a click would show in its
    // state as well as in the count.
    QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // (500, 500) lies outside the 120 by 90 tile.
    QTest::mouseRelease(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // Still the one report from the first click.
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_FALSE(tile.isChecked());
}

TEST(RadioTile, CaptionAndPictures)
{
    RRadioWidget tile;
    tile.setText("<b>Editor</b>");
    EXPECT_EQ(tile.text(), "<b>Editor</b>");
    EXPECT_EQ(tile.textLabel()->textFormat(), Qt::PlainText);
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    // The tile is never shown in this test, so isHidden, the label's own flag, is what can be
    // checked.
    EXPECT_TRUE(tile.iconLabel()->isHidden());
    tile.setIcon(icon);
    EXPECT_FALSE(tile.iconLabel()->isHidden());
    // A null pixmap takes the icon away and hides its label again.
    tile.setIcon(QPixmap());
    EXPECT_TRUE(tile.iconLabel()->isHidden());
    QPixmap picture(64, 48);
    picture.fill(Qt::red);
    tile.setLabelImage(picture);
    EXPECT_FALSE(tile.imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    tile.setLabelIconImage(icon);
    EXPECT_EQ(tile.badgeLabel()->objectName(), "labelIcon");
    EXPECT_FALSE(tile.badgeLabel()->isHidden());
    // Type and window were not set on this tile, so both read as zero.
    EXPECT_EQ(tile.getType(), 0);
    EXPECT_EQ(tile.getHwnd(), WId(0));
}
