// Screen sharing's hot spots, each against a plain reference in the same
// run:
// - a 1080x1920 portrait media picture fitted into the 1280x720 shared
//   picture with bars, against libyuv's I420Scale of the same picture alone
//   (the bars should cost little: goal at most 1.2 times);
// - listing 100 foreign windows of an X display with the requests sent
//   together, against one round trip per request (goal at most a quarter,
//   under 20 ms);
// - a thumbnail of a 1920x1080 window nothing covers, against a memcpy of its
//   8 MB (goal at most 3 times; unchanged since the last thumbnail, it is
//   the one read then), of the same window drawn in before each thumbnail
//   (goal at most 3 times: only the part drawn in, 200x100 pixels, is read
//   and shrunk into the kept thumbnail), and of one the other windows
//   cover, which is read from its own pixmap (no goal: the X server copies
//   the window into a pixmap of its own for the read).
// The two X cases need $DISPLAY (with Composite) and are skipped without it.
#include "bench/BenchRatios.h"
#include "meetingui/sharing/RPlayShareMedia.h"
#include "platform/system/RXcbWindowSource.h"

#include <benchmark/benchmark.h>
#include <libyuv/scale.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Zq::RDaveVOView::RPlayShareMedia;

struct Portrait
{
    std::vector<uint8_t> y = std::vector<uint8_t>(1080 * 1920, 120);
    std::vector<uint8_t> u = std::vector<uint8_t>(540 * 960, 100);
    std::vector<uint8_t> v = std::vector<uint8_t>(540 * 960, 150);
    delvoss::VideoFrame frame()
    {
        delvoss::VideoFrame f;
        f.y = y.data();
        f.u = u.data();
        f.v = v.data();
        f.strideY = 1080;
        f.strideU = f.strideV = 540;
        f.width = 1080;
        f.height = 1920;
        return f;
    }
};

void FitPortraitWithBars(benchmark::State &state)
{
    Portrait p;
    const delvoss::VideoFrame f = p.frame();
    std::vector<uint8_t> canvas(1280 * 720 * 3 / 2);
    for (auto _ : state) {
        RPlayShareMedia::fitIntoCanvas(f, canvas.data());
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK(FitPortraitWithBars);

void ScalePortraitAlone(benchmark::State &state)
{
    Portrait p;
    std::vector<uint8_t> canvas(1280 * 720 * 3 / 2);
    uint8_t *y = canvas.data() + 438;
    uint8_t *u = canvas.data() + 1280 * 720 + 219;
    uint8_t *v = u + 640 * 360;
    for (auto _ : state) {
        libyuv::I420Scale(p.y.data(), 1080, p.u.data(), 540, p.v.data(), 540, 1080, 1920, y, 1280,
                          u, 640, v, 640, 404, 720, libyuv::kFilterBilinear);
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK(ScalePortraitAlone);

// 100 titled windows of another program on the display.
struct ForeignDesktop
{
    ForeignDesktop()
    {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        root = screen->root;
        // Below the others: covered by them.
        hidden = xcb_generate_id(c);
        const uint32_t hiddenColour[] = {0x996633};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, hidden, root, 0, 0, 1920, 1080, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                          hiddenColour);
        xcb_map_window(c, hidden);
        for (int i = 0; i < 100; ++i) {
            const xcb_window_t w = xcb_generate_id(c);
            const uint32_t values[] = {uint32_t(0x10101 * i)};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, int16_t(i * 3), int16_t(i * 2), 200,
                              150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                              XCB_CW_BACK_PIXEL, values);
            const std::string title = "document " + std::to_string(i);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                uint32_t(title.size()), title.data());
            xcb_map_window(c, w);
            windows.push_back(w);
        }
        big = xcb_generate_id(c);
        const uint32_t values[] = {0x336699};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, big, root, 0, 0, 1920, 1080, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                          values);
        xcb_map_window(c, big);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        ok = true;
    }
    ~ForeignDesktop() { xcb_disconnect(c); }
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    xcb_window_t big = 0;
    xcb_window_t hidden = 0;
    std::vector<xcb_window_t> windows;
    bool ok = false;
};

ForeignDesktop &desktop()
{
    static ForeignDesktop d;
    return d;
}

void ListWindowsPipelined(benchmark::State &state)
{
    if (!desktop().ok) {
        state.SkipWithError("no X display");
        return;
    }
    Zq::RXcbWindowSource source;
    for (auto _ : state)
        benchmark::DoNotOptimize(source.list());
}
BENCHMARK(ListWindowsPipelined)->Unit(benchmark::kMillisecond);

// The same questions of every window, each answered before the next is asked.
void ListWindowsOneRoundTripEach(benchmark::State &state)
{
    if (!desktop().ok) {
        state.SkipWithError("no X display");
        return;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t properties[] = {
        XCB_ATOM_WM_NAME,    XCB_ATOM_WM_CLASS,          XCB_ATOM_WM_TRANSIENT_FOR,
        XCB_ATOM_WM_HINTS,   XCB_ATOM_WM_NORMAL_HINTS,   XCB_ATOM_WM_ICON_NAME,
        XCB_ATOM_WM_COMMAND, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_WM_ICON_SIZE};
    for (auto _ : state) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        const xcb_window_t *ids = xcb_query_tree_children(tree);
        const int n = xcb_query_tree_children_length(tree);
        for (int i = 0; i < n; ++i) {
            std::free(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, ids[i]), nullptr));
            for (xcb_atom_t p : properties)
                std::free(xcb_get_property_reply(
                    c, xcb_get_property(c, 0, ids[i], p, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                    nullptr));
        }
        std::free(tree);
    }
    xcb_disconnect(c);
}
BENCHMARK(ListWindowsOneRoundTripEach)->Unit(benchmark::kMillisecond);

void ThumbnailOf1080pWindow(benchmark::State &state)
{
    if (!desktop().ok) {
        state.SkipWithError("no X display");
        return;
    }
    Zq::RXcbWindowSource source;
    for (auto _ : state)
        benchmark::DoNotOptimize(source.thumbnail(desktop().big, QSize(166, 138)));
}
BENCHMARK(ThumbnailOf1080pWindow)->Unit(benchmark::kMillisecond);

// The same window drawn in before each thumbnail (a part of its picture
// changed, read again and shrunk into the kept thumbnail): what the chooser
// pays for a window whose contents move.
void ThumbnailOfChanged1080pWindow(benchmark::State &state)
{
    if (!desktop().ok) {
        state.SkipWithError("no X display");
        return;
    }
    Zq::RXcbWindowSource source;
    xcb_connection_t *c = desktop().c;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    uint32_t colour = 0x336699;
    xcb_create_gc(c, gc, desktop().big, XCB_GC_FOREGROUND, &colour);
    for (auto _ : state) {
        state.PauseTiming();
        colour ^= 0x00ff00;
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t spot = {100, 100, 200, 100};
        xcb_poly_fill_rectangle(c, desktop().big, gc, 1, &spot);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        state.ResumeTiming();
        benchmark::DoNotOptimize(source.thumbnail(desktop().big, QSize(166, 138)));
    }
    xcb_free_gc(c, gc);
}
BENCHMARK(ThumbnailOfChanged1080pWindow)->Unit(benchmark::kMillisecond);

void ThumbnailOfCovered1080pWindow(benchmark::State &state)
{
    if (!desktop().ok) {
        state.SkipWithError("no X display");
        return;
    }
    Zq::RXcbWindowSource source;
    for (auto _ : state)
        benchmark::DoNotOptimize(source.thumbnail(desktop().hidden, QSize(166, 138)));
}
BENCHMARK(ThumbnailOfCovered1080pWindow)->Unit(benchmark::kMillisecond);

void Memcpy8MB(benchmark::State &state)
{
    std::vector<uint8_t> from(1920 * 1080 * 4, 7), to(1920 * 1080 * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(Memcpy8MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *what, const char *ours, const char *reference,
                           const char *goal) {
        const double a = reporter.ns(ours), b = reporter.ns(reference);
        if (a > 0 && b > 0)
            std::printf("%s: %.2f (%s)\n", what, a / b, goal);
    };
    ratio("portrait fitted with bars / scaled alone", "FitPortraitWithBars", "ScalePortraitAlone",
          "goal <= 1.2");
    ratio("100 windows listed together / one round trip each", "ListWindowsPipelined",
          "ListWindowsOneRoundTripEach", "goal <= 0.25");
    ratio("thumbnail of a 1080p window / memcpy of its 8 MB", "ThumbnailOf1080pWindow", "Memcpy8MB",
          "goal <= 3");
    ratio("thumbnail of a 1080p window drawn in since the last / memcpy of its 8 MB",
          "ThumbnailOfChanged1080pWindow", "Memcpy8MB", "goal <= 3");
    ratio("thumbnail of a covered 1080p window / memcpy of its 8 MB",
          "ThumbnailOfCovered1080pWindow", "Memcpy8MB",
          "no goal: the X server copies the window for the read");
    benchmark::Shutdown();
    return 0;
}
