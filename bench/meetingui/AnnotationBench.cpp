// Annotation on shared content. One frame of the overlay with 200 finished
// marks and a 5,000-point free-hand stroke in progress, against
// QPainter::drawPolyline of the same points into the same image (goal: at
// most 2 times the reference), and one more move of that stroke; 10,000
// received marks added through the controller (checked, scaled, kept), against
// bare QGraphicsScene::addItem of the same items (goal: at most 1.5 times).
// Offscreen.
#include "meetingui/sharing/annotation/IShareMarkWindow.h"
#include "meetingui/sharing/annotation/RGraphicsMark.h"
#include "meetingui/sharing/annotation/RShareMarkController.h"
#include "meetingui/sharing/annotation/ZQGraphicsItems.h"
#include "platform/corelib/RLog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

using Zq::RDaveVOView::IShareMarkWindow;
using Zq::RDaveVOView::RGraphicsMark;
using Zq::RDaveVOView::RMarkInfo;
using Zq::RDaveVOView::RShareMarkController;
using Zq::RDaveVOView::ZQGraphicsLineItem;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

QPoint strokePoint(int i)
{
    return QPoint(100 + (i * 7) % 1700, 100 + static_cast<int>(400 + 300 * std::sin(i / 50.0)));
}

QLineF markLine(int i)
{
    return QLineF(10 + (i * 9) % 1800, 10 + (i * 5) % 1000, 60 + (i * 9) % 1800,
                  40 + (i * 5) % 1000);
}

// The overlay with its 200 marks and the stroke being drawn.
struct Drawing
{
    Drawing()
    {
        mark.setGeometry(0, 0, kWidth, kHeight);
        mark.updateFixedSize(QRect(0, 0, kWidth, kHeight));
        mark.setPen(QPen(Qt::red, 3));
        mark.setMarking(true, RGraphicsMark::MarkLine);
        for (int i = 0; i < 200; ++i) {
            const QLineF l = markLine(i);
            mark.slot_graphicsItemClicked(l.p1().toPoint());
            mark.slot_graphicsItemClickedRelease(l.p2().toPoint());
        }
        mark.changeMarkType(RGraphicsMark::MarkCurve);
        mark.setMarking(true, RGraphicsMark::MarkCurve);
        mark.slot_graphicsItemClicked(strokePoint(0));
        for (int i = 1; i < 5000; ++i)
            mark.slot_graphicsItemClickedMove(strokePoint(i));
    }
    RGraphicsMark mark;
};

void BM_OverlayFrame(benchmark::State &state)
{
    Drawing d;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        d.mark.scene()->render(&p, QRectF(0, 0, kWidth, kHeight), QRectF(0, 0, kWidth, kHeight));
    }
}
BENCHMARK(BM_OverlayFrame)->Unit(benchmark::kMillisecond);

void BM_PolylineFrame(benchmark::State &state)
{
    std::vector<QPoint> points;
    for (int i = 0; i < 5000; ++i)
        points.push_back(strokePoint(i));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < 200; ++i)
            p.drawLine(markLine(i));
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
}
BENCHMARK(BM_PolylineFrame)->Unit(benchmark::kMillisecond);

// One more move of the 5,000-point stroke: its cost as the stroke grows.
void BM_StrokeMove(benchmark::State &state)
{
    Drawing d;
    int i = 5000;
    for (auto _ : state)
        d.mark.slot_graphicsItemClickedMove(strokePoint(i++));
}
BENCHMARK(BM_StrokeMove)->Unit(benchmark::kMicrosecond);

class Window : public IShareMarkWindow
{
public:
    void sendMarkInfo(const RMarkInfo &) override {}
    int localTermId() const override { return 1; }
    bool isLocalSharer() const override { return true; }
    bool mayClearAll(int) const override { return true; }
    QRect shareScreenRect() const override { return QRect(0, 0, kWidth, kHeight); }
};

std::vector<RMarkInfo> receivedRecords(int count)
{
    std::vector<RMarkInfo> records;
    for (int i = 0; i < count; ++i) {
        const QLineF l = markLine(i);
        RMarkInfo r;
        r.setTermId(2 + i % 4);
        r.setMarkNum(i);
        r.setOperateType(RMarkInfo::Add);
        r.setLabelType(RMarkInfo::Line);
        r.setLabelSize(3);
        r.setLabelColor(0xFF0000);
        r.setLineType(RMarkInfo::Solid);
        r.setLeftUpPointX(l.x1());
        r.setLeftUpPointY(l.y1());
        r.setRightDownPointX(l.x2());
        r.setRightDownPointY(l.y2());
        r.setResolutionX(kWidth);
        r.setResolutionY(kHeight);
        records.push_back(r);
    }
    return records;
}

void BM_ReceivedMarks(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Window window;
        auto *marks = new RShareMarkController(&window);
        marks->startMark();
        const std::vector<RMarkInfo> records = receivedRecords(count);
        state.ResumeTiming();
        for (const RMarkInfo &r : records)
            marks->updateOtherMark(r, r.termId());
        state.PauseTiming();
        delete marks;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReceivedMarks)->Unit(benchmark::kMillisecond)->Arg(10000);

// The same marks cleared from the canvas at once: everyone's (a clear, or
// the share's end), or the others' only (argument 2 set).
void BM_ReceivedMarksCleared(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const bool othersOnly = state.range(1) != 0;
    Window window;
    RShareMarkController marks(&window);
    marks.startMark();
    const std::vector<RMarkInfo> records = receivedRecords(count);
    for (auto _ : state) {
        state.PauseTiming();
        for (const RMarkInfo &r : records)
            marks.updateOtherMark(r, r.termId());
        // The scene's pending updates run, as the program's event loop runs
        // them between a burst of marks and a clear.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (othersOnly)
            marks.slot_onClearMark(RShareMarkController::ClearOthers);
        else
            marks.clearMark();
    }
}
BENCHMARK(BM_ReceivedMarksCleared)
    ->Unit(benchmark::kMillisecond)
    ->Args({10000, 0})
    ->Args({10000, 1});

void BM_BareAddItem(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto *scene = new QGraphicsScene(0, 0, kWidth, kHeight);
        std::vector<QGraphicsItem *> items;
        for (int i = 0; i < count; ++i) {
            auto *item = new ZQGraphicsLineItem(nullptr);
            item->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            item->setLine(markLine(i));
            items.push_back(item);
        }
        state.ResumeTiming();
        for (QGraphicsItem *item : items)
            scene->addItem(item);
        state.PauseTiming();
        delete scene;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareAddItem)->Unit(benchmark::kMillisecond)->Arg(10000);

// The same items made and added in the loop, with their two data roles: what
// a received mark costs at the least, for reading the ratio above.
void BM_MadeAndAddedItems(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto *scene = new QGraphicsScene(0, 0, kWidth, kHeight);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            auto *item = new ZQGraphicsLineItem(nullptr);
            item->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            item->setLine(markLine(i));
            item->setData(0, i);
            item->setData(1, 1);
            scene->addItem(item);
        }
        state.PauseTiming();
        delete scene;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MadeAndAddedItems)->Unit(benchmark::kMillisecond)->Arg(10000);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The trace lines go to a log file as in the program, at its level.
    QTemporaryDir logs;
    Zq::RLog::init(logs.path().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
