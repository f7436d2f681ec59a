// Annotation on shared content. One frame of the overlay with 200 finished
// marks and a 5,000-point free-hand stroke in progress, against
// QPainter::drawPolyline of the same points into the same image (goal: at
// most 2 times the reference), and one more move of that stroke; 10,000
// received marks added through the controller (checked, scaled, kept), against
// bare QGraphicsScene::addItem of the same items (goal: at most 1.5 times);
// a frame of a drag at 60,000 points against one at 5,000. Offscreen.
#include "bench/BenchRatios.h"
#include "meetingui/annotation/IShareMarkWindow.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/annotation/ZQGraphicsItems.h"
#include "platform/corelib/RLog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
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

// A point of a long free-hand drag that writes its way across the screen, as
// handwriting does: it moves on to the right and wiggles up and down.
QPointF writingPoint(int i)
{
    return QPointF(100 + i * 0.028, 540 + 300 * std::sin(i / 20.0));
}

// One frame while a free-hand drag goes on: a move, then what the view paints
// again for it (the part of the scene the stroke being drawn covers), after
// `range(0)` points of the same drag. A long drag goes on in new strokes of a
// bounded size, so the frame costs the same at 60,000 points as at 5,000
// (goal: at most 1.5 times); "slowest_ms" is the slowest frame.
void BM_StrokeFrame(benchmark::State &state)
{
    RGraphicsMark mark;
    mark.setGeometry(0, 0, kWidth, kHeight);
    mark.updateFixedSize(QRect(0, 0, kWidth, kHeight));
    mark.setPen(QPen(Qt::red, 3));
    mark.setMarking(true, RGraphicsMark::MarkCurve);
    mark.slot_graphicsItemClicked(writingPoint(0).toPoint());
    int i = 1;
    for (; i < state.range(0); ++i)
        mark.updateCurveItemAutoCreate(
            std::array<QPointF, 2>{writingPoint(0), writingPoint(i)}.data());
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    double slowest = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::array<QPointF, 2> points{writingPoint(0), writingPoint(i++)};
        QGraphicsItem *stroke = mark.updateCurveItemAutoCreate(points.data());
        const QRectF exposed = stroke->sceneBoundingRect();
        QPainter p(&image);
        p.setClipRect(exposed);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(exposed, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        mark.scene()->render(&p, exposed, exposed);
        p.end();
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - t0)
                                        .count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_StrokeFrame)->Unit(benchmark::kMillisecond)->Arg(5000)->Arg(60000)->UseRealTime();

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
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double at5k = reporter.ns("BM_StrokeFrame/5000/real_time");
    const double at60k = reporter.ns("BM_StrokeFrame/60000/real_time");
    if (at5k > 0 && at60k > 0)
        std::printf("stroke frame at 60,000 points / at 5,000: %.2f (goal <= 1.5); slowest frame "
                    "at 60,000 points %.1f ms\n",
                    at60k / at5k, reporter.counter("BM_StrokeFrame/60000/real_time", "slowest_ms"));
    return 0;
}
