// The gallery layout of 25 tiles on 1920 x 1080 (count and area, the render
// list and the first selections) against the same arithmetic on plain
// arrays, checked to give the same tiles and selections; goal: at most 10 times the reference, so
// no file is read and no layout description copied per call. Then the mode manager's layout pass
// for 25 terminals on one and on three screens against that layout; goal:
// at most 3 times, the pass holding the manager lock.

#include "bench/BenchRatios.h"
#include "messages/Lurmont_t.h"
#include "messages/RScreens_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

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

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;

// 24 and 25 tiles in turn, so that every call really lays out.
void BM_GalleryLayout(benchmark::State &state)
{
    appFolder();
    RRazUvodaCache cache;
    RAutoLayoutModel gallery(&cache, 0);
    int count = 25;
    for (auto _ : state) {
        count = count == 25 ? 24 : 25;
        gallery.setItemAndGemotry(count, {0, 0, kScreenW, kScreenH}, 0);
        benchmark::DoNotOptimize(gallery.renderRectList());
        gallery.initSelectRectBean(10001);
    }
}
BENCHMARK(BM_GalleryLayout);

// The same gallery on plain arrays: what the layout hands out, worked out
// the plain way. The grid (rows from the fewest that fit the 5 x 5 limit,
// the 16:9 tile of the whole-pixel cell, the largest tile winning), the
// gap (at most 8, less where the free space is smaller, the same both
// ways), the centred block, each tile's place with the last row centred,
// in pixels and as fractions of the screen, and a first selection per
// tile (its id and its rect's state).
struct Tile
{
    int x, y, w, h;
    double fx, fy, fw, fh;
};
struct Selection
{
    int rectId;
    int state;
};
void referenceGallery(int count, int state, std::array<Tile, 25> &tiles,
                      std::array<Selection, 25> &selections)
{
    const int margin = 5;
    const int W = kScreenW - 2 * margin;
    const int H = kScreenH - 2 * margin;
    double best = 0;
    int rows = 0;
    int cols = 0;
    int tw = 0;
    int th = 0;
    for (int r = (count + 4) / 5; r <= std::min(count, 5); ++r) {
        const int c = (count + r - 1) / r;
        const int cw = W / c;
        const int ch = H / r;
        const double w = std::min(static_cast<double>(cw), ch * 16.0 / 9.0);
        const double h = w * 9.0 / 16.0;
        if (w * h > best) {
            best = w * h;
            rows = r;
            cols = c;
            tw = static_cast<int>(w);
            th = static_cast<int>(h);
        }
    }
    const int freeW = W - tw * cols;
    const int freeH = H - th * rows;
    int hs = 8;
    int vs = 8;
    if (cols > 1 && static_cast<double>(freeW) / (cols - 1) < hs)
        hs = static_cast<int>(static_cast<double>(freeW) / (cols - 1));
    if (rows > 1 && static_cast<double>(freeH) / (rows - 1) < vs)
        vs = static_cast<int>(static_cast<double>(freeH) / (rows - 1));
    const int gap = std::min(hs, vs);
    const double mx = (freeW - (cols - 1) * gap) / 2.0;
    const double my = (freeH - (rows - 1) * gap) / 2.0;
    const int blockX = static_cast<int>(margin + mx);
    const int blockY = static_cast<int>(margin + my);
    const double centreX = blockX + static_cast<int>(W - 2 * mx) / 2.0;
    const double centreY = blockY + static_cast<int>(H - 2 * my) / 2.0;
    const double fw = tw * 1.0 / kScreenW;
    const double fh = th * 1.0 / kScreenH;
    const int fullRows = count / cols;
    for (int k = 0; k < count; ++k) {
        const int i = k / cols;
        const int j = k % cols;
        const int inRow = i < fullRows ? cols : count % cols;
        const double x = centreX + (j - inRow / 2.0) * tw + (j - (inRow - 1) / 2.0) * gap;
        const double y = centreY + (i - rows / 2.0) * th + (i - (rows - 1) / 2.0) * gap;
        tiles[k] = {static_cast<int>(x), static_cast<int>(y), tw, th,
                    x * 1.0 / kScreenW,  y * 1.0 / kScreenH,  fw, fh};
        selections[k] = {k, state};
    }
}

// Whether the layout gave what the reference gives, so that the ratio
// compares the same work.
bool sameAsLayout(int count, RAutoLayoutModel &gallery, RRazUvodaCache &cache)
{
    gallery.setItemAndGemotry(count, {0, 0, kScreenW, kScreenH}, 0);
    gallery.initSelectRectBean(10001);
    const auto &rects = gallery.renderRectList();
    const auto beans = cache.selectRect(10001);
    if (static_cast<int>(rects.size()) != count || static_cast<int>(beans.size()) != count)
        return false;
    std::array<Tile, 25> tiles{};
    std::array<Selection, 25> selections{};
    referenceGallery(count, beans.front().mode(), tiles, selections);
    auto bean = beans.begin();
    int k = 0;
    for (const RRenderRect &r : rects) {
        const Tile &t = tiles[k];
        const RRectF f = r.rectF();
        if (r.rect().x != t.x || r.rect().y != t.y || r.rect().width != t.w ||
            r.rect().height != t.h || std::abs(f.x - t.fx) > 1e-12 ||
            std::abs(f.y - t.fy) > 1e-12 || std::abs(f.w - t.fw) > 1e-12 ||
            std::abs(f.h - t.fh) > 1e-12 || bean->rectId() != selections[k].rectId ||
            bean->mode() != selections[k].state)
            return false;
        ++bean;
        ++k;
    }
    return true;
}

void BM_GridReference(benchmark::State &state)
{
    appFolder();
    {
        RRazUvodaCache cache;
        RAutoLayoutModel gallery(&cache, 0);
        if (!sameAsLayout(25, gallery, cache) || !sameAsLayout(24, gallery, cache)) {
            state.SkipWithError("the reference does not give the layout's tiles");
            return;
        }
    }
    std::array<Tile, 25> tiles{};
    std::array<Selection, 25> selections{};
    int count = 25;
    for (auto _ : state) {
        count = count == 25 ? 24 : 25;
        referenceGallery(count, 8, tiles, selections);
        benchmark::DoNotOptimize(tiles);
        benchmark::DoNotOptimize(selections);
    }
}
BENCHMARK(BM_GridReference);

// 25 terminals online (named, with a camera) and the screens shown at
// 1920 x 1080, the main one in the gallery, laid out once; none without a
// mode manager.
RModeMgrBusinessV3 *startManager(RRtcMasterControl &ctrl, RRazUvodaCache &cache, int screens)
{
    auto *modes = dynamic_cast<RModeMgrBusinessV3 *>(ctrl.getModeMgr());
    if (!modes)
        return nullptr;
    // The screens are laid out only in a conference.
    cache.updateConfActivity(2);
    for (uint32_t id = 1; id <= 25; ++id) {
        Zq::RRazUvodaItemState s;
        s.setTerId(id);
        s.setSuid(static_cast<int>(100 + id));
        s.setNickName("Terminal " + std::to_string(id));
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
    return modes;
}

// The cache, the master control and its mode manager a pass benchmark runs.
struct PassRig
{
    explicit PassRig(int screens)
        : modes(startManager(ctrl, cache, screens))
    {}
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RModeMgrBusinessV3 *modes;
};

// The rig of a pass benchmark on the screens its argument names; none,
// and the benchmark skipped, without a mode manager.
std::unique_ptr<PassRig> passRig(benchmark::State &state)
{
    appFolder();
    auto rig = std::make_unique<PassRig>(static_cast<int>(state.range(0)));
    if (!rig->modes) {
        state.SkipWithError("no mode manager");
        return nullptr;
    }
    return rig;
}

// The manager's whole pass for 25 terminals in the gallery, the lock and the
// cache's tables included; every other pass one terminal more or less. On
// one screen the gallery shows 25 tiles either way; on three every pass
// changes the main screen's tiles (23 or 24) and so its layout message.
void BM_ModeLayoutProcess(benchmark::State &state)
{
    const auto rig = passRig(state);
    if (!rig)
        return;
    RRazUvodaCache &cache = rig->cache;
    RModeMgrBusinessV3 *modes = rig->modes;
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

// The pass as a meeting runs most of them: the same terminals, bound to the
// main screen's tiles by the selection thread, which between two passes has
// exchanged two of them (a new speaker moved up); the pass follows a
// terminal's camera going on or off. The pass changes no layout and no
// selection of its own, so no layout message goes (the selection thread
// announces its bindings itself).
void BM_ModeLayoutProcessSteady(benchmark::State &state)
{
    const auto rig = passRig(state);
    if (!rig)
        return;
    RRazUvodaCache &cache = rig->cache;
    RModeMgrBusinessV3 *modes = rig->modes;
    // The selection thread's binding: terminal k + 1 in tile k.
    std::vector<RRtcRectSelectBean> tiles;
    for (RRtcRectSelectBean bean : cache.selectRect(10001)) {
        const auto id = static_cast<uint32_t>(tiles.size() + 1);
        bean.setTermId(
            RTermSrcId(id, 0, static_cast<int>(100 + id), "Terminal " + std::to_string(id)));
        cache.updateRectSelectBean(10001, bean);
        tiles.push_back(bean);
    }
    if (tiles.size() < 2) {
        state.SkipWithError("no gallery to bind");
        return;
    }
    modes->modeLayoutProcess();
    std::size_t moved = 0;
    bool cameraOn = false;
    for (auto _ : state) {
        RRtcRectSelectBean &a = tiles[moved];
        RRtcRectSelectBean &b = tiles[moved + 1];
        const RTermSrcId first = a.termId();
        a.setTermId(b.termId());
        b.setTermId(first);
        cache.updateRectSelectBean(10001, a);
        cache.updateRectSelectBean(10001, b);
        moved = (moved + 1) % (tiles.size() - 1);
        cameraOn = !cameraOn;
        Zq::RRazUvodaItemState s = cache.termState(5);
        s.setVideoState(cameraOn ? Zq::Open : Zq::Closed);
        cache.updateItemAutoCreate(5, s);
        modes->modeLayoutProcess();
    }
}
BENCHMARK(BM_ModeLayoutProcessSteady)->Arg(1)->Arg(3);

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
    for (const char *pass : {"BM_ModeLayoutProcess", "BM_ModeLayoutProcessSteady"})
        for (int screens : {1, 3}) {
            const double ns = reporter.ns(pass + ("/" + std::to_string(screens)));
            if (ns > 0 && gallery > 0)
                std::printf("%s / gallery layout, %d screen(s): %.1f (goal <= 3)\n",
                            std::strcmp(pass, "BM_ModeLayoutProcess") == 0
                                ? "mode manager pass, a terminal more or less"
                                : "mode manager pass, two tiles exchanged",
                            screens, ns / gallery);
        }
    // The folder the benchmarks made (a run that made none makes it now).
    std::error_code ignored;
    std::filesystem::remove_all(appFolder(), ignored);
    return 0;
}
