#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/ZQGraphicsItems.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSignalSpy>

#include <vector>

namespace {

using Zq::RDaveVOView::RGraphicsCurveItem;
using Zq::RDaveVOView::RGraphicsMark;
using Zq::RDaveVOView::ZQGraphicsArrowItem;
using Zq::RDaveVOView::ZQGraphicsLineItem;

// A received mark that counts how many of its kind are alive, so that a test
// sees the overlay free what it takes out of the scene.
class CountedItem : public QGraphicsRectItem
{
public:
    CountedItem(int owner, int number, QRectF r = QRectF(10, 10, 20, 20))
        : QGraphicsRectItem(r)
    {
        ++s_alive;
        setData(RGraphicsMark::KeyOwner, owner);
        setData(RGraphicsMark::KeyMarkNum, number);
    }
    ~CountedItem() override { --s_alive; }
    static int s_alive;
};
int CountedItem::s_alive = 0;

void expectPolygon(const QPolygonF &got, const std::vector<QPointF> &want)
{
    ASSERT_EQ(got.size(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[static_cast<int>(i)].x(), want[i].x(), 1e-9) << "point " << i;
        EXPECT_NEAR(got[static_cast<int>(i)].y(), want[i].y(), 1e-9) << "point " << i;
    }
}

TEST(MarkItems, ArrowOutlinesFollowTheWorkedExamples)
{
    // Pen width 4: a head of 19.
    expectPolygon(RGraphicsMark::createArrowPolygon({0, 0}, {100, 0}, 19),
                  {{100, 0}, {81, 9.5}, {81, 3.5}, {0, 0}, {81, -3.5}, {81, -9.5}, {100, 0}});
    expectPolygon(RGraphicsMark::createArrowPolygon({0, 0}, {0, 100}, 19),
                  {{0, 100}, {-9.5, 81}, {-3.5, 81}, {0, 0}, {3.5, 81}, {9.5, 81}, {0, 100}});
    // A press without movement points to the right, the shaft ending at the tip.
    expectPolygon(RGraphicsMark::createArrowPolygon({50, 50}, {50, 50}, 19),
                  {{50, 50}, {31, 59.5}, {31, 53.5}, {50, 50}, {31, 46.5}, {31, 40.5}, {50, 50}});
    // Heads under 5 are drawn 6 long.
    EXPECT_EQ(RGraphicsMark::createArrowPolygon({0, 0}, {100, 0}, 3),
              RGraphicsMark::createArrowPolygon({0, 0}, {100, 0}, 6));
    // The tip is point 0 and the tail point 3, which the records rely on.
    const QPolygonF p = RGraphicsMark::createArrowPolygon({5, 6}, {70, 80}, 20);
    EXPECT_EQ(p[0], QPointF(70, 80));
    EXPECT_EQ(p[3], QPointF(5, 6));
}

TEST(MarkItems, ItemTypesAreTheMarkTypes)
{
    EXPECT_EQ(ZQGraphicsArrowItem().type(), int(RGraphicsMark::MarkArrow));
    EXPECT_EQ(ZQGraphicsLineItem().type(), int(RGraphicsMark::MarkLine));
    EXPECT_EQ(RGraphicsCurveItem().type(), 65546);
    EXPECT_EQ(QGraphicsRectItem().type(), int(RGraphicsMark::MarkRect));
}

class MarkOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mark.setGeometry(100, 50, 800, 600);
        mark.updateFixedSize(QRect(0, 0, 800, 600));
        mark.setMarkWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        CountedItem::s_alive = 0;
    }
    void TearDown() override {}

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, at, mark.mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
        QApplication::sendEvent(&mark, &e);
    }
    void press(QPointF at, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, b, b);
    }
    void move(QPointF at, Qt::MouseButtons held = Qt::LeftButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void release(QPointF at, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
    }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        move((from + to) / 2);
        release(to);
    }
    QList<QGraphicsItem *> items() const { return mark.scene()->items(); }

    RGraphicsMark mark;
};

TEST_F(MarkOverlay, RectangleDragsAreNormalisedAndCutToWholePixels)
{
    mark.setMarking(true, RGraphicsMark::MarkRect);
    QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
    drag({20.2, 30.7}, {10.9, 10.9});
    ASSERT_EQ(finished.count(), 1);
    auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(finished[0][1].value<QGraphicsItem *>());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->rect(), QRectF(10, 10, 9, 19));
    EXPECT_EQ(rect->brush().style(), Qt::NoBrush);
    EXPECT_EQ(mark.pen().joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(finished[0][2].toInt(), 0);
    // A line drag changes the pen to round joins, a rectangle back again.
    mark.changeMarkType(RGraphicsMark::MarkLine);
    drag({1, 1}, {50, 60});
    EXPECT_EQ(mark.pen().joinStyle(), Qt::RoundJoin);
    mark.changeMarkType(RGraphicsMark::MarkRect);
    drag({1, 1}, {5, 5});
    EXPECT_EQ(mark.pen().joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(items().size(), 3);
}

TEST_F(MarkOverlay, EachMarkTypeMakesItsItemAndReportsIt)
{
    QPen pen(QColor(0, 255, 0, 63), 4);
    mark.setPen(pen);
    struct Case
    {
        int type;
        int penWidth;
    };
    for (const Case c : {Case{RGraphicsMark::MarkLine, 0}, Case{RGraphicsMark::MarkArrow, 19},
                         Case{RGraphicsMark::MarkCurve, 0}, Case{RGraphicsMark::MarkRect, 0}}) {
        mark.setMarking(true, c.type);
        QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
        press({10, 10});
        move({20, 15});
        move({30, 40});
        release({30, 40});
        ASSERT_EQ(finished.count(), 1) << c.type;
        EXPECT_EQ(finished[0][0].toInt(), 1);
        auto *item = finished[0][1].value<QGraphicsItem *>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->type(), c.type);
        EXPECT_EQ(finished[0][2].toInt(), c.penWidth) << c.type;
        EXPECT_EQ(mark.currentItem(), nullptr);
        if (c.type == RGraphicsMark::MarkArrow) {
            auto *arrow = static_cast<QGraphicsPolygonItem *>(item);
            EXPECT_EQ(arrow->pen().width(), 1);
            EXPECT_EQ(arrow->brush().color(), pen.color());
            EXPECT_EQ(arrow->polygon()[3], QPointF(10, 10));
            EXPECT_EQ(arrow->polygon()[0], QPointF(30, 40));
        }
        if (c.type == RGraphicsMark::MarkCurve) {
            // The press and each move, in order; a release where the last
            // move ended adds no segment of zero length.
            const QPainterPath path = static_cast<RGraphicsCurveItem *>(item)->path();
            ASSERT_EQ(path.elementCount(), 3);
            EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 10));
            EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(20, 15));
            EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(30, 40));
        }
    }
    EXPECT_EQ(items().size(), 4);
    // A drag through the slots reports no head size, even for an arrow.
    mark.setMarking(true, RGraphicsMark::MarkArrow);
    QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
    mark.slot_graphicsItemClicked({5, 5});
    mark.slot_graphicsItemClickedMove({50, 5});
    mark.slot_graphicsItemClickedRelease({60, 5});
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][2].toInt(), 0);
}

TEST_F(MarkOverlay, ALongStrokeGoesOnAsNewStrokesThatHoldEveryPointInOrder)
{
    mark.setMarking(true, RGraphicsMark::MarkCurve);
    QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
    const int moves = 2 * RGraphicsMark::kMaxCurvePoints + 10;
    const auto at = [](int i) { return QPointF(1 + i % 700, 1 + (i * 3) % 500); };
    std::vector<QPointF> drawn{at(0)};
    press(at(0));
    for (int i = 1; i <= moves; ++i) {
        move(at(i));
        drawn.push_back(at(i));
    }
    // Two full pieces were finished while the drag went on; the third is
    // still being drawn.
    ASSERT_EQ(finished.count(), 2);
    ASSERT_NE(mark.currentItem(), nullptr);
    EXPECT_TRUE(mark.isDragging());
    release(at(moves));
    ASSERT_EQ(finished.count(), 3);
    EXPECT_EQ(mark.currentItem(), nullptr);
    EXPECT_EQ(items().size(), 3);

    // Each piece starts where the one before ended; joined, they are the
    // press and every move, in order.
    std::vector<QPointF> joined;
    for (int k = 0; k < finished.count(); ++k) {
        EXPECT_EQ(finished[k][0].toInt(), RGraphicsMark::ItemFinished);
        auto *item = finished[k][1].value<QGraphicsItem *>();
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->type(), RGraphicsMark::MarkCurve);
        EXPECT_EQ(item->scene(), mark.scene());
        const QPainterPath path = static_cast<RGraphicsCurveItem *>(item)->path();
        ASSERT_LE(path.elementCount(), RGraphicsMark::kMaxCurvePoints) << "piece " << k;
        for (int e = 0; e < path.elementCount(); ++e) {
            if (k > 0 && e == 0) {
                EXPECT_EQ(QPointF(path.elementAt(0)), joined.back()) << "piece " << k;
                EXPECT_TRUE(path.elementAt(0).isMoveTo());
                continue;
            }
            joined.push_back(path.elementAt(e));
        }
    }
    EXPECT_EQ(joined, drawn);
}

TEST_F(MarkOverlay, NothingIsDrawnWithoutALeftPressDrag)
{
    mark.setMarking(true, RGraphicsMark::MarkLine);
    QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
    // A right-button drag creates nothing and finishes nothing.
    press({10, 10}, Qt::RightButton);
    move({100, 100}, Qt::RightButton);
    release({100, 100}, Qt::RightButton);
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(finished.count(), 0);
    // Nor do moves without any press.
    move({10, 10}, Qt::NoButton);
    EXPECT_TRUE(items().isEmpty());
    // The next left drag starts afresh at its own press point.
    drag({200, 200}, {210, 220});
    ASSERT_EQ(finished.count(), 1);
    auto *line = static_cast<QGraphicsLineItem *>(finished[0][1].value<QGraphicsItem *>());
    EXPECT_EQ(line->line(), QLineF(200, 200, 210, 220));
    // Mark type 1 draws nothing; the release reports no item.
    mark.changeMarkType(RGraphicsMark::MarkNone);
    drag({1, 1}, {9, 9});
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished[1][1].value<QGraphicsItem *>(), nullptr);
    EXPECT_EQ(items().size(), 1);
    // Marking off: the drag is dropped.
    mark.stopMark(true);
    drag({1, 1}, {9, 9});
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(MarkOverlay, ChangingTheTypeMidDragKeepsTheItemAndSaysSo)
{
    mark.setMarking(true, RGraphicsMark::MarkLine);
    QSignalSpy errors(&mark, &RGraphicsMark::signal_error);
    QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
    press({10, 10});
    move({20, 20});
    mark.changeMarkType(RGraphicsMark::MarkRect);
    move({30, 30});
    release({40, 40});
    EXPECT_EQ(errors.count(), 2);
    ASSERT_EQ(finished.count(), 1);
    auto *line = static_cast<QGraphicsLineItem *>(finished[0][1].value<QGraphicsItem *>());
    EXPECT_EQ(line->type(), int(RGraphicsMark::MarkLine));
    EXPECT_EQ(line->line(), QLineF(10, 10, 20, 20));
}

TEST_F(MarkOverlay, AClearInMidDragEndsTheDrag)
{
    mark.setMarking(true, RGraphicsMark::MarkCurve);
    mark.addItem(new CountedItem(1, 0));
    QSignalSpy finished(&mark, &RGraphicsMark::signal_itemOperateFinished);
    press({10, 10});
    move({20, 20});
    ASSERT_NE(mark.currentItem(), nullptr);
    mark.clearAll();
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(CountedItem::s_alive, 0);
    EXPECT_EQ(mark.currentItem(), nullptr);
    move({30, 30});
    release({40, 40});
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(items().isEmpty());
    // A second clear with nothing drawn meanwhile still empties the scene.
    mark.addItem(new CountedItem(1, 1));
    mark.clearAll();
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(CountedItem::s_alive, 0);
}

TEST_F(MarkOverlay, OwnerAndNumberSelectWhatIsRemovedAndFreed)
{
    mark.addItem(new CountedItem(0, 1));
    mark.addItem(new CountedItem(0, 2));
    mark.addItem(new CountedItem(1, 1));
    mark.addItem(new CountedItem(1, 1));
    // An untagged item counts as owner 0, number 0.
    auto *untagged = new QGraphicsRectItem(0, 0, 5, 5);
    mark.addItem(untagged);
    EXPECT_EQ(CountedItem::s_alive, 4);

    mark.cancelItem(1, 1); // one of the two, topmost first
    EXPECT_EQ(CountedItem::s_alive, 3);
    EXPECT_EQ(items().size(), 4);
    mark.cancelItem(0, 0);
    EXPECT_EQ(items().size(), 3);
    EXPECT_FALSE(items().contains(untagged));
    mark.cancelItem(0, 9); // nothing of that number
    EXPECT_EQ(items().size(), 3);
    mark.clearOwnerItems(0);
    EXPECT_EQ(CountedItem::s_alive, 1);
    mark.addItem(new CountedItem(0, 5));
    mark.clearOwnerItems(2); // everyone's
    EXPECT_EQ(CountedItem::s_alive, 0);
    EXPECT_TRUE(items().isEmpty());
    // The overlay going frees what its scene still holds.
    {
        RGraphicsMark other;
        other.addItem(new CountedItem(1, 3));
        EXPECT_EQ(CountedItem::s_alive, 1);
    }
    EXPECT_EQ(CountedItem::s_alive, 0);
}

// The owner forgets a mark once it asked for its removal: one outside any
// scene is freed all the same, and another canvas's is left to that canvas.
TEST_F(MarkOverlay, RemovingAMarkOutsideTheSceneFreesItOrLeavesItToItsCanvas)
{
    auto *loose = new CountedItem(0, 1);
    EXPECT_EQ(CountedItem::s_alive, 1);
    mark.removeMarkItem(loose);
    EXPECT_EQ(CountedItem::s_alive, 0) << "a mark in no scene was leaked";

    RGraphicsMark other;
    auto *theirs = new CountedItem(1, 2);
    other.addItem(theirs);
    mark.removeMarkItem(theirs);
    EXPECT_EQ(CountedItem::s_alive, 1);
    EXPECT_TRUE(other.scene()->items().contains(theirs));

    auto *ours = new CountedItem(0, 3);
    mark.addItem(ours);
    mark.removeMarkItem(ours);
    EXPECT_EQ(CountedItem::s_alive, 1);
    EXPECT_TRUE(items().isEmpty());
    mark.removeMarkItem(nullptr);
}

TEST_F(MarkOverlay, TheEraserTakesEveryMarkUnderThePoint)
{
    mark.setEraser(true);
    EXPECT_TRUE(mark.isVisible());
    EXPECT_FALSE(mark.isMarking());
    QSignalSpy operated(&mark, &RGraphicsMark::signal_itemOperateFinished);
    QSignalSpy clicked(&mark, &RGraphicsMark::signal_graphicsItemClicked);
    // On an empty overlay: one report with no item, no click.
    release({15, 15});
    ASSERT_EQ(operated.count(), 1);
    EXPECT_EQ(operated[0][0].toInt(), 4);
    EXPECT_EQ(operated[0][1].value<QGraphicsItem *>(), nullptr);
    EXPECT_EQ(clicked.count(), 0);

    auto *below = new CountedItem(1, 1, QRectF(0, 0, 100, 100));
    auto *above = new CountedItem(0, 2, QRectF(10, 10, 100, 100));
    mark.addItem(below);
    mark.addItem(above);
    mark.addItem(new CountedItem(1, 3, QRectF(300, 300, 10, 10)));
    // The reported item can still be read while the signal is delivered.
    std::vector<int> numbers;
    QObject::connect(&mark, &RGraphicsMark::signal_itemOperateFinished,
                     [&numbers](int op, QGraphicsItem *item, int) {
                         if (op == 4 && item)
                             numbers.push_back(item->data(RGraphicsMark::KeyMarkNum).toInt());
                     });
    operated.clear();
    release({50, 50});
    ASSERT_EQ(operated.count(), 2);
    EXPECT_EQ(numbers, (std::vector<int>{2, 1}));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(CountedItem::s_alive, 1);
    // A press and a move in eraser mode draw nothing.
    press({300, 300});
    move({305, 305});
    EXPECT_EQ(items().size(), 1);
    mark.setEraser(false);
    EXPECT_FALSE(mark.isEraser());
}

TEST_F(MarkOverlay, StatesFollowTheOperations)
{
    EXPECT_TRUE(mark.isHidden());
    EXPECT_TRUE(mark.view()->isHidden());
    EXPECT_EQ(mark.markType(), int(RGraphicsMark::MarkNone));

    mark.setMarking(true, RGraphicsMark::MarkLine);
    EXPECT_TRUE(mark.isVisible());
    EXPECT_TRUE(mark.view()->isVisible());
    EXPECT_EQ(mark.cursor().shape(), Qt::CrossCursor);
    EXPECT_NEAR(mark.windowOpacity(), 0.1, 0.01);

    drag({1, 1}, {20, 20});
    mark.stopMark(true); // viewing: the marks stay in sight
    EXPECT_TRUE(mark.isHidden());
    EXPECT_TRUE(mark.view()->isVisible());
    EXPECT_EQ(mark.view()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(items().size(), 1);

    mark.stopMark(false); // hidden, empty
    EXPECT_TRUE(mark.isHidden());
    EXPECT_TRUE(mark.view()->isHidden());
    EXPECT_TRUE(items().isEmpty());

    // A received mark shows the view while the user does not draw.
    mark.addItem(new CountedItem(1, 1));
    EXPECT_TRUE(mark.isHidden());
    EXPECT_TRUE(mark.view()->isVisible());
    EXPECT_EQ(mark.view()->geometry(), mark.geometry());
    EXPECT_FALSE(mark.isMarking());

    // Input passes through the display window.
    EXPECT_TRUE(mark.view()->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(mark.view()->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(mark.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MarkOverlay, ResizingKeepsEveryMarkWhereItWas)
{
    mark.setMarking(true, RGraphicsMark::MarkLine);
    drag({10, 10}, {200, 100});
    mark.resize(400, 300);
    EXPECT_EQ(mark.scene()->sceneRect(), QRectF(0, 0, 400, 300));
    EXPECT_EQ(mark.view()->size(), QSize(400, 300));
    auto *line = static_cast<QGraphicsLineItem *>(items().first());
    EXPECT_EQ(line->line(), QLineF(10, 10, 200, 100));
    mark.move(30, 40);
    EXPECT_EQ(mark.view()->pos(), QPoint(30, 40));
}

TEST_F(MarkOverlay, WithoutACompositorTheWindowsShowOnlyTheMarks)
{
    mark.setOpaqueWindows(true);
    EXPECT_DOUBLE_EQ(mark.windowOpacity(), 1.0);
    mark.setPen(QPen(QColor(255, 0, 0), 4));
    mark.setMarking(true, RGraphicsMark::MarkLine);
    // No mark yet: the display window is cut to (almost) nothing.
    EXPECT_EQ(mark.view()->mask().boundingRect().size(), QSize(1, 1));
    press({100, 100});
    move({200, 100});
    release({300, 100});
    QCoreApplication::processEvents(); // the scene reports its changes queued
    const QRect cut = mark.view()->mask().boundingRect();
    EXPECT_TRUE(cut.contains(QPoint(100, 100))) << cut.x() << "," << cut.y();
    EXPECT_TRUE(cut.contains(QPoint(300, 100)));
    EXPECT_FALSE(cut.contains(QPoint(100, 300)));
    // The input window paints the marks over its still picture.
    const QImage shown = mark.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 100).rgb() & 0xFFFFFF, 0xFF0000u);
    mark.setOpaqueWindows(false);
    EXPECT_TRUE(mark.view()->mask().isEmpty());
    EXPECT_NEAR(mark.windowOpacity(), 0.1, 0.01);
}

} // namespace
