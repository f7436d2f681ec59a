// 1080p I420 frames routed by the render presenter into 1, 9 and 25 layout
// rectangles, each of which copies the frame, against libyuv's I420Copy to
// as many destinations: the routing itself (a table lookup under one lock,
// no facade or view call per frame) should cost next to nothing.
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "render/RRazUvodaRender.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libyuv/planar_functions.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kLuma = std::size_t(kWidth) * kHeight;
// Each chroma plane is halved both ways: 960 x 540 = 518,400 bytes beside 2,073,600 of luma, so a
// frame is 3,110,400 bytes.
constexpr std::size_t kChroma = kLuma / 4;

struct Planes
{
    // Filling the vectors also touches their memory, so the first-touch cost of the destinations
    // falls before the timed loops.
    std::vector<std::uint8_t> y = std::vector<std::uint8_t>(kLuma, 80);
    std::vector<std::uint8_t> u = std::vector<std::uint8_t>(kChroma, 128);
    std::vector<std::uint8_t> v = std::vector<std::uint8_t>(kChroma, 128);
};

// Both benchmarks copy through this function, so their difference is the routing. Strides equal
// the plane widths: rows are packed without padding.
void copy(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, Planes &to)
{
    libyuv::I420Copy(y, kWidth, u, kWidth / 2, v, kWidth / 2, to.y.data(), kWidth, to.u.data(),
                     kWidth / 2, to.v.data(), kWidth / 2, kWidth, kHeight);
}

// A render whose rectangles each copy what reaches them, as a channel does.
class CopyingRender : public Zq::RRazUvodaRender
{
public:
    explicit CopyingRender(int rects)
        : Zq::RRazUvodaRender(nullptr)
        , m_dest(std::size_t(rects))
    {}
    // The id indexes m_dest directly, so it must lie between 0 and rects - 1. The size arguments
    // are ignored; frames must be kWidth by kHeight.
    void videoDataReceieved(int id, const unsigned char *y, const unsigned char *u,
                            const unsigned char *v, int, int) override
    {
        copy(y, u, v, m_dest[std::size_t(id)]);
    }

private:
    std::vector<Planes> m_dest;
};

class Layout : public RMeetingLayoutSource
{
public:
    explicit Layout(int rects)
        : m_rects(rects)
    {}
    std::vector<int> showModes() override { return {10001}; }
    // Gives the same rectangles for any mode, numbered from 0 to match CopyingRender's
    // destinations. All show user 8, so one frame of that user fans out to each: with 9
    // rectangles, ids 0 to 8.
    std::vector<RMeetingRect> modeRects(int) override
    {
        std::vector<RMeetingRect> out;
        for (int i = 0; i < m_rects; ++i) {
            RMeetingRect r;
            r.rectId = i;
            r.userId = 8;
            out.push_back(r);
        }
        return out;
    }

private:
    int m_rects;
};

void BM_I420CopyToAll(benchmark::State &state)
{
    const int rects = int(state.range(0));
    Planes source;
    std::vector<Planes> dest(static_cast<std::size_t>(rects));
    for (auto _ : state)
        for (Planes &d : dest)
            copy(source.y.data(), source.u.data(), source.v.data(), d);
    // An item is one source frame delivered to all rectangles, not one copy; the routed run counts
    // alike.
    state.SetItemsProcessed(state.iterations());
}

void BM_RoutedByThePresenter(benchmark::State &state)
{
    const int rects = int(state.range(0));
    QTemporaryDir dir;
    Layout layout(rects);
    auto param = std::make_shared<Param>();
    param->layoutSource = &layout;
    RRenderBusiness business(dir.filePath("davevo.ini"));
    business.init(param);
    CopyingRender render(rects);
    business.setRender(0, 0, &render);
    // Called once the layout and the render are in place, and ahead of the loop, so that this
    // setup is not timed.
    business.slot_LayoutChanged();
    Planes source;
    // User 8 has to match the userId that Layout gives its rectangles.
    for (auto _ : state)
        business.onUserVideoStream(8, 0, 1, source.y.data(), source.u.data(), source.v.data(),
                                   kWidth, kHeight);
    state.SetItemsProcessed(state.iterations());
    // Locals are destroyed in reverse order, so render goes before business; detaching first means
    // business is not left with a pointer to a dead render.
    business.detachRenders();
}

BENCHMARK(BM_I420CopyToAll)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoutedByThePresenter)->Arg(1)->Arg(9)->Arg(25)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
