/*
 * Exercises the four annotation pop-ups without showing them: rows and buttons are triggered in
 * code, and the outcome is read from signal spies and from the CurStyle property that carries each
 * button's look. The two helpers find children by object name, so the names in the tables must
 * match those the pop-ups set. Reports and looks are checked apart, because some setters change
 * what is shown without emitting a signal. Sizes are checked at ratios 1.0 and 1.5.
 */
#include "meetingui/annotation/RMarkPopups.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace {

using Zq::RDaveVOView::RMarkClearWidget;
using Zq::RDaveVOView::RMarkPenColorWidget;
using Zq::RDaveVOView::RMarkPenWidget;
using Zq::RDaveVOView::RMarkPenWidthWidget;

// Gives the text "missing" when no child has that name, which keeps it apart from the invalid
// QVariant of a widget whose CurStyle was never set.
QVariant look(const QWidget &popup, const char *name)
{
    const auto *w = popup.findChild<QWidget *>(QString::fromLatin1(name));
    return w ? w->property("CurStyle") : QVariant(QStringLiteral("missing"));
}

// Returns void because ASSERT_NE needs that. A failed lookup leaves only this helper, so the
// calling test carries on after it.
void click(QWidget &popup, const char *name)
{
    auto *b = popup.findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

TEST(MarkPopups, TheClearRowsSendTheirTypesAndHideForTheSharer)
{
    RMarkClearWidget w;
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QSignalSpy cleared(&w, &RMarkClearWidget::signal_clearMark);
    // Rows are handed straight to the slot. Row 0 must send type 1 and row 2 type 3, hence row + 1
    // below.
    for (int row = 0; row < 3; ++row)
        w.slot_itemClicked(w.list()->item(row));
    ASSERT_EQ(cleared.count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cleared[row][0].value<RMarkClearWidget::eClearType>(), row + 1);
    EXPECT_EQ(w.list()->item(0)->text(), QString::fromUtf8("全部擦除"));
    // Only row 0 stays once the types are hidden, and it must still send 1 as before.
    w.setShowType(false);
    EXPECT_FALSE(w.list()->item(0)->isHidden());
    EXPECT_TRUE(w.list()->item(1)->isHidden());
    EXPECT_TRUE(w.list()->item(2)->isHidden());
    w.slot_itemClicked(w.list()->item(0));
    EXPECT_EQ(cleared.last()[0].value<RMarkClearWidget::eClearType>(), 1);
    w.setShowType(true);
    EXPECT_FALSE(w.list()->item(2)->isHidden());
}

TEST(MarkPopups, ColoursAreOpaqueAndTheToggleFlips)
{
    RMarkPenColorWidget w(nullptr, 1.0f);
    QSignalSpy colours(&w, &RMarkPenColorWidget::signal_changPenColor);
    QSignalSpy alpha(&w, &RMarkPenColorWidget::signal_changPenAlpha);
    struct Case
    {
        const char *button;
        QColor colour;
    };
    // The numbers in the button names follow no colour order, so each pair is spelled out.
    const std::vector<Case> cases = {
        {"pushButton_5", QColor(255, 0, 0)},    {"pushButton_3", QColor(255, 255, 0)},
        {"pushButton_16", QColor(0, 165, 255)}, {"pushButtonColor_2", QColor(0, 255, 0)},
        {"pushButton_10", QColor(0, 0, 0)},     {"pushButton_14", QColor(255, 255, 255)},
    };
    for (const Case &c : cases) {
        click(w, c.button);
        // Checked before last() is used, since last() on an empty spy is invalid.
        ASSERT_FALSE(colours.isEmpty()) << c.button;
        EXPECT_EQ(colours.last()[0].value<QColor>(), c.colour) << c.button;
        EXPECT_EQ(colours.last()[0].value<QColor>().alpha(), 255);
    }
    // Six clicks and six reports: no button emits twice.
    EXPECT_EQ(colours.count(), 6);
    EXPECT_EQ(look(w, "toolButton").toInt(), 0);
    click(w, "toolButton");
    EXPECT_EQ(look(w, "toolButton").toInt(), 1);
    click(w, "toolButton");
    EXPECT_EQ(look(w, "toolButton").toInt(), 0);
    ASSERT_EQ(alpha.count(), 2);
    EXPECT_EQ(alpha[0][0].toInt(), 1);
    EXPECT_EQ(alpha[1][0].toInt(), 0);
    w.resetAlpha(); // off already: nothing
    EXPECT_EQ(alpha.count(), 2);
    // The click turns the toggle on (third report) and resetAlpha turns it off (fourth, with 0).
    // Unlike the call above, this one has something to reset.
    click(w, "toolButton");
    w.resetAlpha();
    ASSERT_EQ(alpha.count(), 4);
    EXPECT_EQ(alpha.last()[0].toInt(), 0);
    EXPECT_FALSE(w.isTransparent());
}

TEST(MarkPopups, ColourSpacingFollowsTheRatio)
{
    // The int casts matter at 1.5, where products are cut, not rounded: 15 gives 22 (from 22.5),
    // 19 gives 28 (from 28.5) and 33 gives 49 (from 49.5).
    for (float ratio : {1.0f, 1.5f}) {
        RMarkPenColorWidget w(nullptr, ratio);
        auto *first = w.findChild<QHBoxLayout *>("horizontalLayout");
        auto *second = w.findChild<QHBoxLayout *>("horizontalLayout_2");
        auto *third = w.findChild<QHBoxLayout *>("horizontalLayout_3");
        ASSERT_TRUE(first && second && third);
        EXPECT_EQ(first->spacing(), int(22 * ratio));
        EXPECT_EQ(first->contentsMargins(), QMargins(int(15 * ratio), 0, int(19 * ratio), 0));
        EXPECT_EQ(second->contentsMargins().top(), int(20 * ratio));
        EXPECT_EQ(third->spacing(), int(10 * ratio));
        EXPECT_EQ(third->contentsMargins().right(), int(33 * ratio));
    }
    EXPECT_TRUE(Zq::RDaveVOView::markSheetPath(1.5f).endsWith("qssHD/PelmarkShareHD.qss"));
    EXPECT_TRUE(Zq::RDaveVOView::markSheetPath(1.0f).endsWith("qss/PelmarkShare.qss"));
}

TEST(MarkPopups, ShapeChoicesAndTheirLooks)
{
    RMarkPenWidget w(nullptr, 1.0f);
    EXPECT_EQ(w.width(), 208);
    QSignalSpy shapes(&w, &RMarkPenWidget::signal_buttonClicked);
    // value is the type the click reports, and the next four are the looks expected on the buttons
    // afterwards, 1 on the chosen one only. lineWithoutCurve is the look of linePtn after the same
    // click while the free curve is hidden.
    struct Row
    {
        const char *button;
        int value;
        int qu, line, arrow, rect;
        const char *lineWithoutCurve;
    };
    const std::vector<Row> rows = {
        {"quPtn", 3, 1, 0, 0, 0, "NoBtnqu"},
        {"linePtn", 0, 0, 1, 0, 0, "NoBtnqu_lineSelect"},
        {"arrowPtn", 2, 0, 0, 1, 0, "NoBtnqu"},
        {"rectPtn", 1, 0, 0, 0, 1, "NoBtnqu"},
    };
    for (const Row &r : rows) {
        click(w, r.button);
        EXPECT_EQ(shapes.last()[0].value<RMarkPenWidget::ePenType>(), r.value) << r.button;
        EXPECT_EQ(look(w, "quPtn").toInt(), r.qu) << r.button;
        EXPECT_EQ(look(w, "linePtn").toInt(), r.line) << r.button;
        EXPECT_EQ(look(w, "arrowPtn").toInt(), r.arrow) << r.button;
        EXPECT_EQ(look(w, "rectPtn").toInt(), r.rect) << r.button;
    }
    // The chosen shape again: reported again.
    click(w, "rectPtn");
    // Four clicks from the table plus the repeated one.
    EXPECT_EQ(shapes.count(), 5);

    w.setFreeCurveVisible(false);
    // Three quarters of 208: each of the four shapes takes 52, and one is gone.
    EXPECT_EQ(w.width(), 156);
    for (const Row &r : rows) {
        // Value 3 is quPtn, the free curve just hidden.
        if (r.value == 3)
            continue;
        click(w, r.button);
        // In this state the look is a text instead of 0 or 1, and it differs only when the line
        // itself is chosen.
        EXPECT_EQ(look(w, "linePtn").toString(), QString(r.lineWithoutCurve)) << r.button;
    }
    // setPenType shows a choice without reporting it.
    const int before = shapes.count();
    // With the curve back, the looks are numbers again, so the checks below can use toInt.
    w.setFreeCurveVisible(true);
    w.setPenType(0);
    EXPECT_EQ(look(w, "linePtn").toInt(), 1);
    EXPECT_EQ(look(w, "rectPtn").toInt(), 0);
    // No row has the value 7, so the line chosen before must stay shown.
    w.setPenType(7);
    EXPECT_EQ(look(w, "linePtn").toInt(), 1);
    EXPECT_EQ(shapes.count(), before);

    RMarkPenWidget hd(nullptr, 1.5f);
    // Both widths scale with the ratio: 208 * 1.5 = 312, and 156 * 1.5 = 234 without the curve.
    EXPECT_EQ(hd.width(), 312);
    hd.setFreeCurveVisible(false);
    EXPECT_EQ(hd.width(), 234);
}

TEST(MarkPopups, WidthChoicesAndTheDefault)
{
    RMarkPenWidthWidget w(nullptr, 1.0f);
    QSignalSpy widths(&w, &RMarkPenWidthWidget::signal_changPenWidth);
    const char *buttons[] = {"oneWidthPtn", "twoWidthPtn", "thireWidthPtn"};
    for (int n = 1; n <= 3; ++n) {
        click(w, buttons[n - 1]);
        EXPECT_EQ(widths.last()[0].toInt(), n);
        // Exactly one button is lit. For n = 2 that is index 1, twoWidthPtn.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(look(w, buttons[i]).toInt(), i + 1 == n ? 1 : 0);
    }
    w.setPenWidth(2);
    EXPECT_EQ(look(w, "twoWidthPtn").toInt(), 1);
    w.setPenWidth(0); // outside the table: unchanged
    EXPECT_EQ(look(w, "twoWidthPtn").toInt(), 1);
    // Still the three clicks: neither setPenWidth call reports.
    EXPECT_EQ(widths.count(), 3);
    w.slot_defaultSetting();
    w.slot_defaultSetting(); // also when width 1 is shown already
    // Three clicks plus one report for each of the two default calls.
    ASSERT_EQ(widths.count(), 5);
    EXPECT_EQ(widths.last()[0].toInt(), 1);
    EXPECT_EQ(look(w, "oneWidthPtn").toInt(), 1);
}

} // namespace
