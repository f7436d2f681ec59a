/*
 * Checks the annotation tool bar alone and then inside the panel that owns its pop-ups. Hover
 * events are sent to the bar's items; the panel answers by opening, placing and closing pop-ups,
 * and reports their window ids through signal_excludedWindowListChanged, with true when added and
 * false when withdrawn. The expected positions all derive from the panel's geometry set in the
 * fixture. Spies are created or cleared just before the step under test, because their counts
 * include everything emitted since.
 */
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RMarkPopups.h"
#include "platform/guikit/RGraphicButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareMarkControlBar;
using Zq::RDaveVOView::PelmarkShareMarkControlWidget;

// Every item the bar can show. visibleItems() counts over this list, so a new item must be added
// here to be counted.
const char *const kItems[] = {"mouseWidget",  "penWidget",   "eraserWidget", "colorWidget",
                              "gobackWidget", "clearWidget", "quitWidget"};

// Uses isHidden, which tells whether the item itself was hidden. isVisible would be false for all
// of them while the bar has not been shown.
int visibleItems(const PelmarkShareMarkControlBar &bar)
{
    int n = 0;
    for (const char *name : kItems)
        n += !bar.item(name)->isHidden();
    return n;
}

// sendEvent delivers the event before it returns, so callers can check the result at once, without
// a real pointer.
void hover(PelmarkShareMarkControlBar &bar, const char *name)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(bar.item(name), &enter);
}

TEST(MarkToolBar, ModesSetItemsAndWidth)
{
    struct Case
    {
        float ratio;
        int mode, items, width, shapeLook;
    };
    // The widths are the item count times 72, scaled by the ratio: 7 * 72 = 504, 5 * 72 = 360, and
    // 7 * 108 = 756 at 1.5. The shape item's look is 0 in mode 0 and 2 in modes 1 and 3.
    for (const Case c :
         {Case{1.0f, 0, 7, 504, 0}, Case{1.5f, 0, 7, 756, 0}, Case{1.0f, 1, 5, 360, 2},
          Case{1.0f, 3, 6, 432, 2}, Case{1.5f, 1, 5, 540, 2}}) {
        PelmarkShareMarkControlBar bar(nullptr, c.ratio);
        bar.setMode(c.mode);
        EXPECT_EQ(visibleItems(bar), c.items) << c.mode << " " << c.ratio;
        EXPECT_EQ(bar.width(), c.width) << c.mode << " " << c.ratio;
        EXPECT_EQ(bar.item("penWidget")->property("CurStyle").toInt(), c.shapeLook);
        EXPECT_EQ(bar.isButtonVisible(PelmarkShareMarkControlBar::eButton_Mouse), c.mode == 0);
    }
    PelmarkShareMarkControlBar bar(nullptr, 1.0f);
    bar.setMode(3);
    bar.hideQuitItem();
    EXPECT_EQ(visibleItems(bar), 5);
    // Hiding the quit item does not narrow the bar: it keeps the six-item width of mode 3.
    EXPECT_EQ(bar.width(), 432);
    // A mode shows "thickness" and "Stow" again.
    bar.setThicknessVisible(false);
    bar.setMode(0);
    EXPECT_EQ(visibleItems(bar), 7);
    // This button is not reported visible even with all seven items shown.
    EXPECT_FALSE(bar.isButtonVisible(PelmarkShareMarkControlBar::eButton_PenMark));
}

TEST(MarkToolBar, ClicksAndSelection)
{
    PelmarkShareMarkControlBar bar(nullptr, 1.0f);
    QSignalSpy buttons(&bar, &PelmarkShareMarkControlBar::signal_buttonClicked);
    QSignalSpy clears(&bar, &PelmarkShareMarkControlBar::signal_clearMark);
    // The numbers are the button types the bar reports. They do not follow the order of the items,
    // so each is listed.
    const std::vector<std::pair<const char *, int>> clicks = {
        {"mouseWidget", 0}, {"penWidget", 3},    {"eraserWidget", 8},
        {"colorWidget", 4}, {"gobackWidget", 1}, {"quitWidget", 7}};
    for (const auto &c : clicks) {
        // Emits the item's signal by name. invokeMethod returns false if there is no such method,
        // which the ASSERT catches.
        ASSERT_TRUE(QMetaObject::invokeMethod(bar.item(c.first), "signal_clicked"));
        EXPECT_EQ(buttons.last()[0].value<PelmarkShareMarkControlBar::eButtonType>(), c.second)
            << c.first;
    }
    const int before = buttons.count();
    ASSERT_TRUE(QMetaObject::invokeMethod(bar.item("clearWidget"), "signal_clicked"));
    // The clear item bypasses the general button signal and emits signal_clearMark with 1 instead.
    EXPECT_EQ(buttons.count(), before);
    ASSERT_EQ(clears.count(), 1);
    EXPECT_EQ(clears[0][0].toInt(), 1);

    // Reads the looks of the mouse, pen and eraser items, in that order.
    auto looks = [&bar] {
        return std::vector<int>{bar.item("mouseWidget")->property("CurStyle").toInt(),
                                bar.item("penWidget")->property("CurStyle").toInt(),
                                bar.item("eraserWidget")->property("CurStyle").toInt()};
    };
    bar.setSelectedItem(0);
    EXPECT_EQ(looks(), (std::vector<int>{1, 0, 0}));
    bar.setSelectedItem(3);
    EXPECT_EQ(looks(), (std::vector<int>{0, 1, 0}));
    // Neither 4 nor 8 moves the highlight, although 8 is what the eraser item reports when
    // clicked: the pen stays selected.
    bar.setSelectedItem(4);
    bar.setSelectedItem(8);
    EXPECT_EQ(looks(), (std::vector<int>{0, 1, 0}));
}

// Gives each test a new panel, already shown, with its top left corner at (100, 50) and a width of
// 600. bar is borrowed from the panel and must not be deleted by a test.
class MarkToolPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.setGeometry(100, 50, 600, panel.normalHeight());
        panel.showAll();
        bar = panel.markControlBar();
    }
    PelmarkShareMarkControlWidget panel{nullptr, 1.0f};
    PelmarkShareMarkControlBar *bar = nullptr;
};

TEST_F(MarkToolPanel, PopupsOpenUnderTheirItemsAndAreReportedAsASet)
{
    EXPECT_TRUE(bar->isVisible());
    // The bar is centred in the panel: (600 - 504) / 2 = 48, so x is 148.
    EXPECT_EQ(bar->pos(), QPoint(100 + (600 - 504) / 2, 50));
    QSignalSpy excluded(&panel, &PelmarkShareMarkControlWidget::signal_excludedWindowListChanged);
    struct Case
    {
        const char *item;
        QWidget *popup;
        int offset;
    };
    // Offsets from the bar's left edge, in steps of 56. They hold for ratio 1.0 with the mouse
    // item present.
    const std::vector<Case> cases = {{"penWidget", panel.markPenWidget(), 56},
                                     {"eraserWidget", panel.markPenWidthWidget(), 112},
                                     {"colorWidget", panel.markPenColorWidget(), 168}};
    for (const Case &c : cases) {
        hover(*bar, c.item);
        EXPECT_TRUE(c.popup->isVisible()) << c.item;
        EXPECT_EQ(c.popup->pos(), QPoint(bar->x() + c.offset, bar->y() + bar->height())) << c.item;
        EXPECT_EQ(panel.height(), panel.expandedHeight());
        // The latest report must be the opened pop-up's own window, marked as added.
        EXPECT_EQ(excluded.last()[0].value<WId>(), c.popup->winId());
        EXPECT_TRUE(excluded.last()[1].toBool());
        // Only the one under the pointer is open.
        for (const Case &other : cases) {
            if (other.popup != c.popup) {
                EXPECT_FALSE(other.popup->isVisible()) << c.item << " " << other.item;
            }
        }
    }
    // The open one again: not moved, not reported again.
    const int reports = excluded.count();
    hover(*bar, "colorWidget");
    EXPECT_EQ(excluded.count(), reports);
    // "Thickness", then "revoke": the width pop-up stays, the panel shrinks.
    hover(*bar, "eraserWidget");
    // This item has no pop-up of its own, so hovering it returns the panel to its normal height
    // but leaves the open one alone.
    hover(*bar, "gobackWidget");
    EXPECT_TRUE(panel.markPenWidthWidget()->isVisible());
    EXPECT_EQ(panel.height(), panel.normalHeight());
    // "CleanUp" never opens the clear pop-up.
    hover(*bar, "clearWidget");
    EXPECT_FALSE(panel.markClearWidget()->isVisible());

    // Hiding withdraws every window reported, once each.
    EXPECT_FALSE(panel.excludedWindows().isEmpty());
    // Copied before hideAll, which empties the panel's set.
    const QSet<WId> reported = panel.excludedWindows();
    excluded.clear();
    panel.hideAll();
    EXPECT_TRUE(panel.excludedWindows().isEmpty());
    QSet<WId> withdrawn;
    for (const QList<QVariant> &args : excluded) {
        EXPECT_FALSE(args[1].toBool());
        withdrawn.insert(args[0].value<WId>());
    }
    EXPECT_EQ(withdrawn, reported);
    // The set above folds duplicates together, so the count is what shows that no window was
    // withdrawn twice.
    EXPECT_EQ(excluded.count(), reported.size());
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(MarkToolPanel, WithoutTheMouseItemThePopupsMoveLeft)
{
    // Mode 1 drops the mouse item, so each offset is 56 less than in the test above: 0, 56 and
    // 112.
    bar->setMode(1);
    hover(*bar, "penWidget");
    EXPECT_EQ(panel.markPenWidget()->x(), bar->x());
    hover(*bar, "eraserWidget");
    EXPECT_EQ(panel.markPenWidthWidget()->x(), bar->x() + 56);
    hover(*bar, "colorWidget");
    EXPECT_EQ(panel.markPenColorWidget()->x(), bar->x() + 112);
}

TEST_F(MarkToolPanel, DraggingThePanelClosesAndWithdrawsThePopups)
{
    hover(*bar, "penWidget");
    QSignalSpy excluded(&panel, &PelmarkShareMarkControlWidget::signal_excludedWindowListChanged);
    // The move below is given relative to this global point, so the drag is exactly (20, 10).
    const QPoint start = panel.mapToGlobal(QPoint(5, 5));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), start, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    // A press alone does not count as moving; only the move that follows does.
    EXPECT_FALSE(panel.isMoving());
    // A move event names no button of its own. The left button still held is passed in the buttons
    // argument.
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), QPointF(25, 15), start + QPoint(20, 10),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    EXPECT_TRUE(panel.isMoving());
    EXPECT_FALSE(panel.markPenWidget()->isVisible());
    // Only one pop-up was opened here, yet the drag sends three reports, all of them withdrawals.
    EXPECT_EQ(excluded.count(), 3);
    for (const QList<QVariant> &args : excluded)
        EXPECT_FALSE(args[1].toBool());
    // The panel went from (100, 50) by (20, 10), and the bar follows, still centred, to (168, 60).
    EXPECT_EQ(panel.pos(), QPoint(120, 60));
    EXPECT_EQ(bar->pos(), QPoint(120 + (600 - 504) / 2, 60));
}

} // namespace
