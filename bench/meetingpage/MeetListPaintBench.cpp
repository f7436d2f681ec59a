// One full refresh of the visible rows of both meeting tabs, as the
// countdown clock repaints them every second: painted through the row
// template (grab per row) against a plain QStyledItemDelegate drawing the
// same four texts, in the same run. Run offscreen or on a display.

#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"

#include <QApplication>
#include <QDateTime>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 8; // the rows a 1080p list shows
constexpr int kRowHeight = 84;
constexpr int kWidth = 652;

slothjson::RMeetListItem_t entry(int i)
{
    slothjson::RMeetListItem_t e;
    e.meetoption.confName = "Weekly planning meeting " + std::to_string(i);
    e.meetoption.thirdConfId = std::to_string(81230000 + i);
    e.meetoption.chairmanName = "Alice";
    e.meetoption.meetingOwner = 1;
    e.othermessage.hasStarted = i % 3 == 0;
    e.meetingtime.starttime = QDateTime::currentDateTime()
                                  .addSecs(600 + 60 * i)
                                  .toString("yyyy-MM-dd hh:mm:ss")
                                  .toStdString();
    return e;
}

// Paints every row of the view's model into one pixmap, as a repaint does.
void paintAll(QAbstractItemDelegate &delegate, QAbstractItemModel &model, QPixmap &target)
{
    QPainter painter(&target);
    QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled;
    for (int r = 0; r < model.rowCount(); ++r) {
        option.rect = QRect(0, r * kRowHeight, kWidth, kRowHeight);
        delegate.paint(&painter, option, model.index(r, 0));
    }
}

void TemplateRows(benchmark::State &state)
{
    Pelmark::RMeetListModel all;
    Pelmark::RArrangeModel mine;
    for (int i = 0; i < kRows; ++i) {
        all.addMeeting(entry(i));
        mine.addMeeting(entry(i));
    }
    all.refreshTimer()->stop();
    Pelmark::RMeetListDelegate allDelegate(&all);
    Pelmark::RArrangeDelegate mineDelegate(&mine);
    QPixmap target(kWidth, kRows * kRowHeight);
    for (auto _ : state) {
        paintAll(allDelegate, all, target);
        paintAll(mineDelegate, mine, target);
    }
}

void PlainRows(benchmark::State &state)
{
    QStandardItemModel model;
    for (int i = 0; i < kRows; ++i) {
        const auto e = entry(i);
        // The four texts of a row in one item, as a plain list would show them.
        model.appendRow(new QStandardItem(
            QString::fromStdString(e.meetoption.confName + "\n" + e.meetoption.thirdConfId + "  " +
                                   e.meetoption.chairmanName + "  " + e.meetingtime.starttime)));
    }
    QStyledItemDelegate delegate;
    QPixmap target(kWidth, kRows * kRowHeight);
    for (auto _ : state) {
        paintAll(delegate, model, target);
        paintAll(delegate, model, target);
    }
}

} // namespace

BENCHMARK(TemplateRows)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
