// The gallery layout of 25 tiles on 1920 x 1080 (count and area, the render
// list and the first selections) against the same grid arithmetic on plain
// arrays; goal: at most 10 times the reference, so no file is read and no
// layout description copied per call. Then the mode manager's layout pass
// for 25 terminals on one and on three screens against that layout; goal:
// at most 3 times, the pass holding the manager lock.

#include "bench/BenchRatios.h"
#include "messages/Lurmont_t.h"
#include "messages/RScreens_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/layout/RLayoutModels.h"
#include "rtcbusiness/videomode/RModeMgrBusinessV3.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace Zq::RRtc;

namespace {

const std::string &appFolder()
{
    static const std::string dir = [] {
        char pattern[] = "/tmp/layout-bench-XXXXXX";
        const std::string d = mkdtemp(pattern);
        setenv(Zq::RApp::appDirEnvName(), d.c_str(), 1);
        // The layout itself is measured, not the trace lines (warnings and
        // errors stay on).
        Zq::RLog::setTraceLevel(3);
        return d;
    }();
    return dir;
}

// 24 and 25 tiles in turn, so that every call really lays out.
void BM_GalleryLayout(benchmark::State &state)
{
    appFolder();
    RRazUvodaCache cache;
    RAutoLayoutModel gallery(&cache, 0);
    int count = 25;
    for (auto _ : state) {
        count = count == 25 ? 24 : 25;
        gallery.setItemAndGemotry(count, {0, 0, 1920, 1080}, 0);
        benchmark::DoNotOptimize(gallery.renderRectList());
        gallery.initSelectRectBean(10001);
    }
}
BENCHMARK(BM_GalleryLayout);

// The same grid on plain arrays: the candidate rows, the 16:9 tile, the
// centred block and the tile positions.
void BM_GridReference(benchmark::State &state)
{
    appFolder();
    std::array<std::array<int, 4>, 25> tiles{};
    int count = 25;
    for (auto _ : state) {
        count = count == 25 ? 24 : 25;
        const int W = 1910;
        const int H = 1070;
        double best = 0;
        int rows = 1;
        int cols = 1;
        double rw = 0;
        double rh = 0;
        for (int r = 1; r <= 5; ++r) {
            const int c = static_cast<int>(std::ceil(count / static_cast<double>(r)));
            if (c > 5)
                continue;
            const double cw = W / c;
            const double ch = H / r;
            const double w = std::min(cw, ch * 16.0 / 9.0);
            const double h = w * 9.0 / 16.0;
            if (w * h > best) {
                best = w * h;
                rows = r;
                cols = c;
                rw = w;
                rh = h;
            }
        }
        const double x0 = 5 + (W - cols * rw - (cols - 1) * 8) / 2.0;
        const double y0 = 5 + (H - rows * rh - (rows - 1) * 8) / 2.0;
        for (int k = 0; k < count; ++k)
            tiles[k] = {static_cast<int>(x0 + (k % cols) * (rw + 8)),
                        static_cast<int>(y0 + (k / cols) * (rh + 8)), static_cast<int>(rw),
                        static_cast<int>(rh)};
        benchmark::DoNotOptimize(tiles);
    }
}
BENCHMARK(BM_GridReference);

// The manager's whole pass for 25 terminals in the gallery, the lock and the
// cache's tables included; every other pass one terminal more or less.
void BM_ModeLayoutProcess(benchmark::State &state)
{
    appFolder();
    const int screens = static_cast<int>(state.range(0));
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    auto *modes = dynamic_cast<RModeMgrBusinessV3 *>(ctrl.getModeMgr());
    if (!modes) {
        state.SkipWithError("no mode manager");
        return;
    }
    for (uint32_t id = 1; id <= 25; ++id) {
        Zq::RRazUvodaItemState s;
        s.setTerId(id);
        s.setOnline(true);
        cache.addItem(id, s);
    }
    slothjson::RScreens_t list;
    for (int i = 0; i < screens; ++i) {
        slothjson::RScreen_t screen;
        screen.id = i;
        screen.options.modeid = 10001 + i;
        screen.options.is_hidden = false;
        list.screens.push_back(screen);
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001 + i;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        std::string text;
        slothjson::dump_to_string(geometry, text);
        modes->updateGeometry(text);
    }
    std::string text;
    slothjson::dump_to_string(list, text);
    modes->start();
    modes->screenCountChanged(text);
    modes->setLocalLayout(10001, 0, {}, false);
    bool extra = false;
    for (auto _ : state) {
        extra = !extra;
        if (extra) {
            Zq::RRazUvodaItemState s;
            s.setTerId(26);
            s.setOnline(true);
            cache.addItem(26, s);
        } else {
            cache.removeItem(26);
        }
        modes->modeLayoutProcess();
    }
}
BENCHMARK(BM_ModeLayoutProcess)->Arg(1)->Arg(3);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double gallery = reporter.ns("BM_GalleryLayout");
    const double grid = reporter.ns("BM_GridReference");
    if (gallery > 0 && grid > 0)
        std::printf("gallery layout / plain grid arithmetic: %.1f (goal <= 10)\n", gallery / grid);
    for (int screens : {1, 3}) {
        const double pass = reporter.ns("BM_ModeLayoutProcess/" + std::to_string(screens));
        if (pass > 0 && gallery > 0)
            std::printf("mode manager pass / gallery layout, %d screen(s): %.1f (goal <= 3)\n",
                        screens, pass / gallery);
    }
    return 0;
}
