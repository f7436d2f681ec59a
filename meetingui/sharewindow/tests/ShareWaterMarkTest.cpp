/*
 * Checks that the watermark text is repeated often enough to cross the overlay's diagonal, that
 * its five slanted bands are placed and coloured alike, and that a resize lengthens them without
 * the text being set again.
 */
#include "meetingui/sharewindow/PelmarkShareWaterMark.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGraphicsTextItem>

#include <cmath>

namespace {

using Zq::RDaveVOView::PelmarkShareWaterMark;

int textWidth(const QString &text)
{
    // Widths depend on the fonts installed, so expectations are built from this measured width and
    // not from fixed pixel numbers.
    QFont font("Microsoft YaHei");
    font.setPixelSize(40);
    return QFontMetrics(font).horizontalAdvance(text);
}

TEST(ShareWaterMark, RepeatsCoverTheDiagonal)
{
    const QString mark = "Alice 2026-12-20";
    const int w = textWidth(mark);
    ASSERT_GT(w, 0);
    // Never fewer than three copies of a text; none of an empty one.
    EXPECT_EQ(PelmarkShareWaterMark::repeatCount(mark, w * 0.5), 2);
    // 1.9 widths round down to 1, but the minimum of 2 applies; 7.5 widths give 7. A band holds
    // one copy more than this count, hence at least three.
    EXPECT_EQ(PelmarkShareWaterMark::repeatCount(mark, w * 1.9), 2);
    EXPECT_EQ(PelmarkShareWaterMark::repeatCount(mark, w * 7.5), 7);
    EXPECT_EQ(PelmarkShareWaterMark::repeatCount(QString(), 2202.9), 0);
}

TEST(ShareWaterMark, BandsFollowTheOverlaysOwnSize)
{
    PelmarkShareWaterMark mark;
    EXPECT_TRUE(mark.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QString text = "Bob";
    mark.resize(400, 340);
    mark.setWaterMarkText(text);
    // Dividing the band's length by the text's length gives the number of copies.
    const int small = mark.band(0)->toPlainText().size() / text.size();
    EXPECT_EQ(small, 1 + PelmarkShareWaterMark::repeatCount(text, std::hypot(400.0, 340.0)));
    mark.show();
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(mark.band(k)->pos().y(), 100.0 * (k + 1));
        EXPECT_EQ(mark.band(k)->rotation(), -30);
        EXPECT_EQ(mark.band(k)->toPlainText(), mark.band(0)->toPlainText());
        EXPECT_EQ(mark.band(k)->defaultTextColor(), QColor(96, 96, 96, 61));
    }
    // A larger overlay: longer bands, so they still cross it.
    mark.resize(2560, 1440);
    const int large = mark.band(0)->toPlainText().size() / text.size();
    EXPECT_GT(large, small);
    EXPECT_GE(textWidth(mark.band(0)->toPlainText()), std::hypot(2560.0, 1440.0) - textWidth(text));

    mark.setWaterMarkText(QString());
    EXPECT_TRUE(mark.band(0)->toPlainText().isEmpty());
}

} // namespace
