// A chooser box of the schedule form given a whole department at once (about
// a thousand entries, as the address book answers): the new list laid out in
// icon mode and the visible chips painted through the entry template,
// against a plain icon-mode list of the same names with the default item
// drawing, in the same run. Run offscreen or on a display.

#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"

#include <QApplication>
#include <QListView>
#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 220; // the box shows a few rows of chips

slothjson::RParticipants_t department(int count)
{
    slothjson::RParticipants_t list;
    for (int i = 0; i < count; ++i) {
        slothjson::RParticipant_t p;
        p.id = i + 1;
        p.nickName = "Member of the sales department " + std::to_string(i + 1);
        list.participants.push_back(p);
    }
    return list;
}

// The layout pass and one paint of what the box shows.
void layOutAndPaint(QListView *view, QPixmap &target)
{
    view->doItemsLayout();
    view->viewport()->render(&target);
}

void TemplateChips(benchmark::State &state)
{
    const auto people = department(int(state.range(0)));
    Pelmark::ScheduMeetingParticipantWgt box;
    box.resize(kWidth, kHeight);
    QPixmap target(box.listView()->viewport()->size());
    for (auto _ : state) {
        box.loadParticipants(people);
        layOutAndPaint(box.listView(), target);
    }
}

void PlainChips(benchmark::State &state)
{
    const auto people = department(int(state.range(0)));
    QListView view;
    view.setViewMode(QListView::IconMode);
    view.setSpacing(14);
    view.setMovement(QListView::Static);
    view.setResizeMode(QListView::Adjust);
    view.resize(kWidth, kHeight);
    QStandardItemModel model;
    view.setModel(&model);
    QPixmap target(view.viewport()->size());
    for (auto _ : state) {
        model.clear();
        for (const auto &p : people.participants)
            model.appendRow(new QStandardItem(QString::fromStdString(p.nickName)));
        layOutAndPaint(&view, target);
    }
}

} // namespace

BENCHMARK(TemplateChips)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainChips)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
