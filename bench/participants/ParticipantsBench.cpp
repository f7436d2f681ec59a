// The participant list, each against a reference in the same run:
// - a search keystroke over 1,000 rows against a QSortFilterProxyModel
//   filtering the same names (goal: at most twice);
// - 500 joins one by one through addOrUpdateUser against one setUserList of
//   them (goal: at most 3 times);
// - 20 visible rows of 1,000 painted through the row delegate against a
//   plain QStyledItemDelegate (goal: at most 4 times, inside 16.7 ms).
// Run offscreen or on a display.
#include "meetingui/participants/RparticipantDelegate.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <benchmark/benchmark.h>

#include <list>
#include <string>

using Zq::RDaveVOView::RparticipantListWidget;

namespace {

// Builds the same n users on each call, with ids from 1. Every seventh name ends in " Bo",
// starting with "member 0 Bo", which makes 143 of 1,000; every fifth user is offline, which makes
// 200 of 1,000.
std::list<rudvane::RUserInfo> users(int n)
{
    std::list<rudvane::RUserInfo> list;
    for (int i = 0; i < n; ++i) {
        rudvane::RUserInfo u;
        u.userId = i + 1;
        u.userName = "member " + std::to_string(i) + (i % 7 == 0 ? " Bo" : "");
        u.isOnLine = i % 5 != 0;
        u.audioState = rudvane::eRDevOn;
        u.userType = i % 11;
        list.push_back(u);
    }
    return list;
}

// Each pass times the list and the proxy on the same key, one right after the other, so both meet
// similar load. The list's time becomes the benchmark's own figure, while the proxy's shows up
// only in the counters.
void SearchKeystrokeOver1000(benchmark::State &state)
{
    RparticipantListWidget list;
    list.setUserList(users(1000), 1, 1, 0);
    list.setFilterType(0);
    QStandardItemModel plainModel;
    // The model takes ownership of the items, so nothing here deletes them.
    for (const rudvane::RUserInfo &u : users(1000))
        plainModel.appendRow(new QStandardItem(QString::fromStdString(u.userName)));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&plainModel);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Attached so that the proxy's row signals have a view to update, and that work falls inside
    // the reference's timing.
    QListView view;
    view.setModel(&proxy);
    double ours = 0, reference = 0;
    int n = 0;
    // "b" matches every name, since "member" contains it; "bo" narrows them to the 143 that end in
    // " Bo"; the empty text brings all rows back. The cycle therefore covers filtering down as
    // well as restoring.
    const QString keys[] = {QStringLiteral("b"), QStringLiteral("bo"), QString()};
    for (auto _ : state) {
        const QString &text = keys[n % 3];
        QElapsedTimer timer;
        timer.start();
        list.setSearchText(text);
        const double a = timer.nsecsElapsed() / 1e6;
        timer.restart();
        proxy.setFilterFixedString(text);
        reference += timer.nsecsElapsed() / 1e6;
        ours += a;
        ++n;
        // Manual time is given in seconds while a is in milliseconds: 2,500,000 ns is 2.5 ms,
        // passed as 0.0025.
        state.SetIterationTime(a / 1e3);
    }
    state.counters["list_ms"] = ours / n;
    state.counters["proxy_ms"] = reference / n;
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}

void FiveHundredJoinsVersusOneList(benchmark::State &state)
{
    const std::list<rudvane::RUserInfo> all = users(500);
    double ours = 0, reference = 0;
    int n = 0;
    for (auto _ : state) {
        // A new widget for each pass, so every join adds a user rather than updating one left from
        // the pass before. It is built before the timer starts.
        RparticipantListWidget joins;
        QElapsedTimer timer;
        timer.start();
        for (const rudvane::RUserInfo &u : all)
            joins.addOrUpdateUser(u, 1, 1, 0);
        // The burst laid out, as the next turn of the event loop does.
        benchmark::DoNotOptimize(joins.rowUserIds());
        const double a = timer.nsecsElapsed() / 1e6;
        // Built after the joins' time has been read and before the timer restarts, so its
        // construction counts for neither side.
        RparticipantListWidget once;
        timer.restart();
        once.setUserList(all, 1, 1, 0);
        reference += timer.nsecsElapsed() / 1e6;
        ours += a;
        ++n;
        state.SetIterationTime(a / 1e3);
    }
    state.counters["joins_ms"] = ours / n;
    state.counters["list_ms"] = reference / n;
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}

// Paints the first 20 rows straight onto the image, with no view involved, and returns the
// milliseconds taken. Creating the painter is included; its destruction comes after the time is
// read.
double paintRows(QStyledItemDelegate &delegate, QAbstractItemModel *model, QImage &canvas)
{
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    for (int row = 0; row < 20; ++row) {
        option.rect = QRect(0, row * 56, 438, 56);
        // Row 4 is painted as hovered, so that state is part of the cost too; its rectangle starts
        // at y = 4 * 56 = 224.
        option.state = row == 4 ? QStyle::State_MouseOver : QStyle::State_None;
        delegate.paint(&painter, option, model->index(row, 0));
    }
    return timer.nsecsElapsed() / 1e6;
}

void TwentyRowsDelegateVersusPlain(benchmark::State &state)
{
    RparticipantListWidget list;
    list.setUserList(users(1000), 1, 1, 0);
    QStyledItemDelegate plain;
    // Exactly 20 rows of 56 pixels, 1,120 high, to match the rectangles in paintRows; changing the
    // row size or count there means changing it here.
    QImage canvas(438, 20 * 56, QImage::Format_ARGB32_Premultiplied);
    double ours = 0, reference = 0;
    int n = 0;
    for (auto _ : state) {
        // Both delegates paint the same indexes of the same model onto the same canvas, so the
        // ratio reflects the delegates alone.
        const double a = paintRows(*list.delegate(), list.model(), canvas);
        reference += paintRows(plain, list.model(), canvas);
        ours += a;
        ++n;
        state.SetIterationTime(a / 1e3);
    }
    state.counters["delegate_ms"] = ours / n;
    state.counters["plain_ms"] = reference / n;
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}

// UseManualTime makes the reported time the one given to SetIterationTime, which leaves the
// proxy's share out. Thirty passes are ten full rounds of the three keys, so each key weighs the
// same.
BENCHMARK(SearchKeystrokeOver1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(FiveHundredJoinsVersusOneList)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Fifty passes of 20 rows: 1,000 row paints for each delegate.
BENCHMARK(TwentyRowsDelegateVersusPlain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed. Without a display, this replaces any platform already set in the environment.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs after QApplication has taken its own options out of argc and argv. The benchmarks
    // create widgets, so the application object must exist before they run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
