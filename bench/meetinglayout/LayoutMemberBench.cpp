// The layout window's member page, each against a reference in the same run:
// - the 12 tiles a page shows painted through its stamp delegate (one
//   hidden tile widget filled, grabbed and drawn per tile) against a plain
//   QStyledItemDelegate painting the same rows (goal: at most 4 times, and
//   inside one 16.7 ms frame);
// - a search keystroke over 2,000 members against a QSortFilterProxyModel
//   filtering the same names (goal: at most twice).
// Run offscreen or on a display.
#include "meetingui/layout/LayoutDisplayMember.h"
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

namespace {

std::list<rudvane::RUserInfo> members(int n)
{
    std::list<rudvane::RUserInfo> list;
    for (int i = 0; i < n; ++i) {
        rudvane::RUserInfo u;
        u.userId = i + 1;
        u.userName = "member " + std::to_string(i) + (i % 7 == 0 ? " Bo" : "");
        u.isOnLine = true;
        u.userType = i % 11;
        list.push_back(u);
    }
    return list;
}

double paintTiles(QStyledItemDelegate &delegate, QAbstractItemModel *model, QImage &canvas)
{
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    for (int row = 0; row < 12; ++row) {
        option.rect = QRect((row % 3) * 161, (row / 3) * 65, 152, 56);
        option.state = row == 4 ? QStyle::State_MouseOver : QStyle::State_None;
        delegate.paint(&painter, option, model->index(row, 0));
    }
    return timer.nsecsElapsed() / 1e6;
}

void TwelveTilesStampVersusPlain(benchmark::State &state)
{
    LayoutDisplayMember page;
    page.setMemberList(members(40));
    QStyledItemDelegate plain;
    QImage canvas(500, 270, QImage::Format_ARGB32_Premultiplied);
    double stamp = 0, reference = 0;
    int n = 0;
    for (auto _ : state) {
        const double ours = paintTiles(*page.delegate(), page.model(), canvas);
        reference += paintTiles(plain, page.model(), canvas);
        stamp += ours;
        ++n;
        state.SetIterationTime(ours / 1e3);
    }
    state.counters["stamp_ms"] = stamp / n;
    state.counters["plain_ms"] = reference / n;
    state.counters["ratio"] = reference > 0 ? stamp / reference : 0;
}

void SearchKeystrokeOver2000(benchmark::State &state)
{
    LayoutDisplayMember page;
    page.setMemberList(members(2000));
    QStandardItemModel plainModel;
    for (const rudvane::RUserInfo &u : members(2000))
        plainModel.appendRow(new QStandardItem(QString::fromStdString(u.userName)));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&plainModel);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView view;
    view.setModel(&proxy);
    double ours = 0, reference = 0;
    int n = 0;
    const QString keys[] = {QStringLiteral("b"), QStringLiteral("bo"), QString()};
    for (auto _ : state) {
        const QString &text = keys[n % 3];
        QElapsedTimer timer;
        timer.start();
        page.slot_lineeditsearchTextchanged(text);
        const double a = timer.nsecsElapsed() / 1e6;
        timer.restart();
        proxy.setFilterFixedString(text);
        reference += timer.nsecsElapsed() / 1e6;
        ours += a;
        ++n;
        state.SetIterationTime(a / 1e3);
    }
    state.counters["page_ms"] = ours / n;
    state.counters["proxy_ms"] = reference / n;
    state.counters["ratio"] = reference > 0 ? ours / reference : 0;
}

BENCHMARK(TwelveTilesStampVersusPlain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(SearchKeystrokeOver2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
