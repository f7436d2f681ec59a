// Chat messages appended to a conversation column and scrolled from top to
// bottom, against a QListView with a bubble delegate over the same texts
// (goal: at most 3 times the reference at 10,000 messages). Offscreen. The
// column makes a widget per message: 10,000 take minutes, so the run
// measures 250, 500 and 1,000 by default and 10,000 when given
// --benchmark_filter=.*/10000.
#include "meetingui/chat/GIRChatListWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

QString text(int i)
{
    return QStringLiteral("message %1: see you at the weekly meeting").arg(i);
}

// The reference's bubble: a rounded rectangle behind the text.
class Bubble : public QStyledItemDelegate
{
public:
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(QColor("#ecf4f6"));
        p->setPen(Qt::NoPen);
        p->drawRoundedRect(option.rect.adjusted(40, 4, -40, -4), 4, 4);
        p->setPen(Qt::black);
        p->drawText(option.rect.adjusted(50, 4, -50, -4), Qt::AlignVCenter | Qt::TextWordWrap,
                    index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(388, 56);
    }
};

template <typename Scroll> void scrollThrough(QScrollBar *bar, QWidget *viewport, Scroll step)
{
    for (int v = bar->minimum(); v <= bar->maximum(); v += viewport->height()) {
        step(v);
        viewport->repaint();
    }
}

void BM_ChatColumn(benchmark::State &state)
{
    const int kMessages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GIRChatListWidget column;
        column.resize(388, 330);
        column.show();
        for (int i = 0; i < kMessages; ++i)
            column.insertWidget(7, QStringLiteral("Ann"), QString(), i % 2 == 0, text(i), true);
        QCoreApplication::processEvents();
        QScrollBar *bar = column.scrollArea()->verticalScrollBar();
        scrollThrough(bar, column.scrollArea()->viewport(), [bar](int v) { bar->setValue(v); });
    }
}

void BM_ListViewWithBubbles(benchmark::State &state)
{
    const int kMessages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QStandardItemModel model;
        QListView view;
        Bubble bubble;
        view.setItemDelegate(&bubble);
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(388, 330);
        view.show();
        for (int i = 0; i < kMessages; ++i)
            model.appendRow(new QStandardItem(text(i)));
        QCoreApplication::processEvents();
        QScrollBar *bar = view.verticalScrollBar();
        scrollThrough(bar, view.viewport(), [bar](int v) { bar->setValue(v); });
    }
}

} // namespace

BENCHMARK(BM_ChatColumn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000);
BENCHMARK(BM_ListViewWithBubbles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(10000);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
