// The statistics window refreshed with 50 received streams (the Video
// page's rows, names measured and elided, five cells each) against bare
// QLabel::setText of the same texts on as many labels: goal at most twice
// the time.
#include "bench/meetingui/MeetingBench.h"
#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticVideoPage.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kStreams = 50;

// Only the bit rate and the loss rate depend on the round: round 8 gives 801 and 2. The pair
// repeats after 21 rounds, and the ids, names, heights and frame rates stay the same throughout.
std::list<rudvane::RVideoRecvStats> records(int round)
{
    std::list<rudvane::RVideoRecvStats> out;
    for (int i = 0; i < kStreams; ++i) {
        rudvane::RVideoRecvStats s;
        s.userId = 9000 + i;
        s.name = "Terminal " + std::to_string(i);
        s.bitrate = 800 + round % 7;
        s.height = 720;
        s.frameRate = 25;
        s.packetLossRate = unsigned(round % 3);
        out.push_back(s);
    }
    return out;
}

void BM_BareSetText(benchmark::State &state)
{
    std::vector<std::unique_ptr<QLabel>> labels;
    // One label for each cell, 50 * 5 = 250. The loop below must set exactly five texts a stream,
    // or its index leaves the vector or some labels go unused.
    for (int i = 0; i < kStreams * 5; ++i)
        labels.push_back(std::make_unique<QLabel>());
    int round = 0;
    for (auto _ : state) {
        // The records are built inside the timed loop here and in the page's benchmark alike, so
        // their cost weighs on both sides of the comparison.
        const auto list = records(round++);
        int i = 0;
        for (const rudvane::RVideoRecvStats &s : list) {
            labels[i++]->setText(QString::fromStdString(s.name));
            labels[i++]->setText(QString::number(s.bitrate));
            labels[i++]->setText(QString::number(s.height) + QLatin1Char('P'));
            labels[i++]->setText(QString::number(s.frameRate));
            labels[i++]->setText(QString::number(s.packetLossRate));
        }
    }
    state.SetItemsProcessed(state.iterations() * kStreams);
}

void BM_StatisticsVideoPage(benchmark::State &state)
{
    Zq::RDaveVOView::RPanelStatisticVideoPage page;
    // The first list is given before timing starts, so the loop measures refreshing a page that
    // already holds these streams.
    page.updateRecvStatsList(records(0));
    int round = 0;
    for (auto _ : state)
        page.updateRecvStatsList(records(round++));
    // One item is one stream, not one cell, as in the reference above.
    state.SetItemsProcessed(state.iterations() * kStreams);
}

BENCHMARK(BM_BareSetText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsVideoPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return meetingbench::runMeetingBenchmarks(argc, argv);
}
