#include "render/RRenderFrame.h"
#include "render/tests/TestPlanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

using Zq::RI420VideoFrame;
using Zq::RRenderFrame;

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

// The flags the kernel lists for the mapping that holds `address` ("" when
// none is found), e.g. "rd wr mr mw me ac hg": "hg" is the huge-page advice.
std::string mappingFlags(const void *address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long long begin = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= at && at < end;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line.substr(8);
    }
    return "";
}

bool hasHugePageAdvice(const std::string &flags)
{
    return flags.find(" hg") != std::string::npos;
}

// Whether the advice shows in a mapping's flags at all: not where the kernel
// has no transparent huge pages or lists no flags (older kernels, some
// sandboxes). Probed on a mapping advised here, whatever the system's
// huge-page setting.
bool adviceIsListed()
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    void *const p =
        mmap(nullptr, kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return false;
    const bool listed =
        madvise(p, kHugePage, MADV_HUGEPAGE) == 0 && hasHugePageAdvice(mappingFlags(p));
    munmap(p, kHugePage);
    return listed;
#else
    return false;
#endif
}

// Whether the heap may advise its own blocks for huge pages, which glibc does
// under GLIBC_TUNABLES=glibc.malloc.hugetlb (to regions of whatever blocks it
// placed there before): a plane on the heap may then carry the advice too.
bool heapMayAdvise()
{
    const char *const tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::string(tunables).find("malloc.hugetlb") != std::string::npos;
}

TEST(RenderFrameTest, ChromaPlanesRoundUpForOddSizes)
{
    struct Case
    {
        int w, h;
        int cw, ch;
    } cases[] = {{640, 360, 320, 180}, {641, 360, 321, 180}, {640, 361, 320, 181},
                 {1, 1, 1, 1},         {3, 5, 2, 3},         {1919, 1079, 960, 540}};
    for (const Case &c : cases) {
        TestPlanes p(c.w, c.h, 40, 50, 60);
        RRenderFrame f;
        ASSERT_EQ(f.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), c.w, c.h), 0)
            << c.w << "x" << c.h;
        EXPECT_EQ(f.width(), unsigned(c.w));
        EXPECT_EQ(f.height(), unsigned(c.h));
        EXPECT_EQ(f.stride(RRenderFrame::eUPlane), c.cw);
        // The last chroma sample is copied too.
        const int last = c.cw * (c.ch - 1) + c.cw - 1;
        EXPECT_EQ(f.buffer(RRenderFrame::eVPlane)[last], 60);
        EXPECT_EQ(f.buffer(RRenderFrame::eUPlane)[last], 50);
        EXPECT_EQ(f.buffer(RRenderFrame::eYPlane)[c.w * c.h - 1], 40);
    }
}

TEST(RenderFrameTest, SizesTooSmallForTheRowsAreRefused)
{
    // Callers that size chroma as (w * h) >> 2 under-state it for odd heights:
    // a copy of ceil(h / 2) rows would read and write past the plane.
    TestPlanes p(640, 361);
    RRenderFrame f;
    EXPECT_EQ(f.CreateFrame(640 * 361, p.y.data(), (640 * 361) >> 2, p.u.data(), (640 * 361) >> 2,
                            p.v.data(), 640, 361, 640, 320, 320),
              -1);
    EXPECT_EQ(f.width(), 0u);
    // An odd width with chroma strides of width >> 1 fails the stride check.
    TestPlanes q(641, 360);
    EXPECT_EQ(f.CreateFrame(641 * 360, q.y.data(), 320 * 180, q.u.data(), 320 * 180, q.v.data(),
                            641, 360, 641, 641 >> 1, 641 >> 1),
              -1);
    EXPECT_EQ(f.width(), 0u);
}

TEST(RenderFrameTest, BadDimensionsLeaveTheFrameUnchanged)
{
    TestPlanes p(64, 32, 77);
    RRenderFrame f;
    ASSERT_EQ(f.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), 64, 32), 0);
    struct Case
    {
        int w, h, sy, su, sv;
    } cases[] = {{0, 32, 64, 32, 32},  {64, 0, 64, 32, 32},  {-2, 2, 64, 32, 32},
                 {64, 32, 63, 32, 32}, {64, 32, 64, 31, 32}, {64, 32, 64, 32, 31}};
    for (const Case &c : cases) {
        EXPECT_EQ(f.CreateEmptyFrame(c.w, c.h, c.sy, c.su, c.sv), -1);
        EXPECT_EQ(f.CreateFrame(4096, p.y.data(), 1024, p.u.data(), 1024, p.v.data(), c.w, c.h,
                                c.sy, c.su, c.sv),
                  -1);
    }
    EXPECT_EQ(f.CreateFrame(0, p.y.data(), 512, p.u.data(), 512, p.v.data(), 64, 32, 64, 32, 32),
              -1);
    EXPECT_EQ(f.width(), 64u);
    EXPECT_EQ(f.height(), 32u);
    EXPECT_EQ(f.buffer(RRenderFrame::eYPlane)[0], 77);
}

TEST(RenderFrameTest, PlanePointers)
{
    RRenderFrame f;
    EXPECT_EQ(f.buffer(RRenderFrame::eYPlane), nullptr); // nothing allocated yet
    EXPECT_TRUE(f.i420Frame().IsZeroSize());
    ASSERT_EQ(f.CreateEmptyFrame(16, 16, 16, 8, 8), 0);
    EXPECT_NE(f.buffer(RRenderFrame::eYPlane), nullptr);
    EXPECT_NE(f.buffer(RRenderFrame::eVPlane), nullptr);
    EXPECT_EQ(f.buffer(static_cast<RRenderFrame::ePlaneType>(3)), nullptr);
    EXPECT_EQ(f.buffer(static_cast<RRenderFrame::ePlaneType>(-1)), nullptr);
    EXPECT_EQ(f.type(), RRenderFrame::eVideoI420);
}

TEST(RenderFrameTest, BuffersAreReusedAndNeverShrink)
{
    RRenderFrame f;
    TestPlanes big(1280, 720), small(320, 180);
    ASSERT_EQ(f.CreatePackedFrame(big.y.data(), big.u.data(), big.v.data(), 1280, 720), 0);
    const unsigned char *y = f.buffer(RRenderFrame::eYPlane);
    const int allocated = f.i420Frame().allocated_size(RI420VideoFrame::kYPlane);
    ASSERT_EQ(f.CreatePackedFrame(small.y.data(), small.u.data(), small.v.data(), 320, 180), 0);
    ASSERT_EQ(f.CreatePackedFrame(big.y.data(), big.u.data(), big.v.data(), 1280, 720), 0);
    EXPECT_EQ(f.buffer(RRenderFrame::eYPlane), y);
    EXPECT_EQ(f.i420Frame().allocated_size(RI420VideoFrame::kYPlane), allocated);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(y) % 64, 0u);
}

// Each plane a copy makes starts half a page from where its source starts in
// its page (64-byte aligned), whatever the source's offset, and holds the
// source's bytes; a plane that is reused keeps its place.
TEST(RenderFrameTest, PlanesStartHalfAPageFromTheirSources)
{
    constexpr std::uintptr_t kPage = 4096;
    constexpr int kW = 64, kH = 32, kLuma = kW * kH, kChroma = kLuma / 4;
    const auto pageOffset = [](const void *p) {
        return reinterpret_cast<std::uintptr_t>(p) % kPage;
    };
    // One page-aligned block, a source's three planes a page and more apart.
    std::vector<std::uint8_t> block(8 * kPage);
    std::uint8_t *const aligned = block.data() + (kPage - pageOffset(block.data())) % kPage;
    for (const std::uintptr_t offset : {0u, 16u, 48u, 64u, 1000u, 2047u, 2048u, 4032u, 4095u}) {
        SCOPED_TRACE(offset);
        const std::uint8_t *planes[3] = {aligned + offset, aligned + 2 * kPage + offset + 7,
                                         aligned + 4 * kPage + offset + 3000};
        for (int i = 0; i < kLuma; ++i)
            const_cast<std::uint8_t *>(planes[0])[i] = std::uint8_t(i * 7 + offset);
        for (int i = 0; i < kChroma; ++i) {
            const_cast<std::uint8_t *>(planes[1])[i] = std::uint8_t(i * 3 + 1);
            const_cast<std::uint8_t *>(planes[2])[i] = std::uint8_t(i * 5 + 2);
        }
        RI420VideoFrame f;
        ASSERT_EQ(f.CreateFrame(kLuma, planes[0], kChroma, planes[1], kChroma, planes[2], kW, kH,
                                kW, kW / 2, kW / 2),
                  0);
        const int sizes[3] = {kLuma, kChroma, kChroma};
        for (int p = 0; p < 3; ++p) {
            const std::uint8_t *out = f.buffer(RI420VideoFrame::PlaneType(p));
            EXPECT_EQ(pageOffset(out), (pageOffset(planes[p]) + kPage / 2) % kPage / 64 * 64) << p;
            EXPECT_EQ(std::vector<std::uint8_t>(out, out + sizes[p]),
                      std::vector<std::uint8_t>(planes[p], planes[p] + sizes[p]))
                << p;
        }
        const std::uint8_t *y = f.buffer(RI420VideoFrame::kYPlane);
        ASSERT_EQ(f.CreateFrame(kLuma, planes[1] - 7, kChroma, planes[1], kChroma, planes[2], kW,
                                kH, kW, kW / 2, kW / 2),
                  0);
        EXPECT_EQ(f.buffer(RI420VideoFrame::kYPlane), y);
    }
}

// A plane of a megabyte or more that huge pages fit with little waste (a
// 1080p luma plane, every plane of 4K) starts in the first page of a huge
// page of storage advised for huge pages; smaller planes, and planes huge
// pages would leave a good part empty (720p's luma), keep ordinary storage.
TEST(RenderFrameTest, LargePlanesLieInHugePages)
{
    if (!RI420VideoFrame::largePlanesInHugePages())
        GTEST_SKIP() << "this build keeps every plane on the heap";
    struct Case
    {
        int width, height;
        bool huge[3];
    };
    const bool listed = adviceIsListed();
    const Case cases[] = {
        {1920, 1080, {true, false, false}},
        {3840, 2160, {true, true, true}},
        {1280, 720, {false, false, false}},
        {320, 180, {false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TestPlanes p(c.width, c.height, 40, 50, 60);
        p.y.back() = 41;
        RRenderFrame f;
        ASSERT_EQ(f.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), c.width, c.height), 0);
        const std::vector<std::uint8_t> *sources[3] = {&p.y, &p.u, &p.v};
        for (int plane = 0; plane < 3; ++plane) {
            SCOPED_TRACE(plane);
            const unsigned char *out = f.buffer(RRenderFrame::ePlaneType(plane));
            const std::vector<std::uint8_t> &source = *sources[plane];
            EXPECT_EQ(std::vector<std::uint8_t>(out, out + source.size()), source);
            const std::string flags = mappingFlags(out);
            if (c.huge[plane]) {
                // Half a page from its source in the huge page's first page.
                const auto from = reinterpret_cast<std::uintptr_t>(source.data());
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(out) % kHugePage,
                          (from + 2048) % 4096 / 64 * 64);
                if (listed) {
                    EXPECT_TRUE(hasHugePageAdvice(flags)) << flags;
                }
            } else if (listed && !heapMayAdvise()) {
                EXPECT_FALSE(hasHugePageAdvice(flags)) << flags;
            }
        }
    }
}

// Planes in huge pages and on the heap through growth, copies, swaps and
// destruction: each picture comes out whole and each storage is given back
// the way it was taken (freeing a mapping stops the program; unmapping a heap
// block instead of freeing it goes unseen here).
TEST(RenderFrameTest, HugeAndHeapPlanesGrowSwapAndFree)
{
    const int sizes[][2] = {{320, 180}, {1920, 1080}, {1280, 720}, {3840, 2160}, {1920, 1080}};
    RRenderFrame kept;
    std::uint8_t seed = 1;
    for (const auto &size : sizes) {
        const int w = size[0], h = size[1];
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TestPlanes p(w, h, seed, std::uint8_t(seed + 1), std::uint8_t(seed + 2));
        p.y[p.y.size() / 2] = std::uint8_t(seed + 3);
        seed = std::uint8_t(seed + 10);
        {
            RRenderFrame f;
            ASSERT_EQ(f.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), w, h), 0);
            RRenderFrame copy;
            ASSERT_EQ(copy.CopyFrame(f), 0);
            // The kept frame takes this picture; f goes with the last one.
            ASSERT_EQ(kept.SwapFrame(&copy), 0);
            ASSERT_EQ(f.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), w, h), 0);
        }
        const unsigned char *y = kept.buffer(RRenderFrame::eYPlane);
        EXPECT_EQ(std::vector<std::uint8_t>(y, y + p.y.size()), p.y);
        const unsigned char *v = kept.buffer(RRenderFrame::eVPlane);
        EXPECT_EQ(std::vector<std::uint8_t>(v, v + p.v.size()), p.v);
    }
}

// The address space the process has mapped, in kilobytes (-1: not known).
long long mappedKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoll(line.substr(7));
    }
    return -1;
}

// Planes in mappings of their own give back all they mapped: the head and
// tail trimmed off the mapping when it is made, the whole of it when the
// frame goes. Twenty 4K frames in turn, each plane of them mapped: leaving
// either part mapped, or unmapping only what an ordinary plane's storage
// would have been, grows the process by megabytes.
TEST(RenderFrameTest, HugePlanesGiveBackAllTheyMapped)
{
    if (!RI420VideoFrame::largePlanesInHugePages())
        GTEST_SKIP() << "this build keeps every plane on the heap";
    TestPlanes p(3840, 2160);
    const long long before = mappedKilobytes();
    if (before < 0)
        GTEST_SKIP() << "the system does not say how much the process has mapped";
    for (int i = 0; i < 20; ++i) {
        RRenderFrame f;
        ASSERT_EQ(f.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), 3840, 2160), 0);
    }
    EXPECT_LT(mappedKilobytes() - before, 1024);
}

// A source in the part of a huge page a plane leaves unused, which the plane
// then grows past: the old mapping is given back only after the copy.
TEST(RenderFrameTest, SourceInTheRoomOfAHugePlaneSurvivesGrowth)
{
    if (!RI420VideoFrame::largePlanesInHugePages())
        GTEST_SKIP() << "this build keeps every plane on the heap";
    TestPlanes p(1920, 1080);
    RI420VideoFrame f;
    ASSERT_EQ(f.CreateFrame(int(p.y.size()), p.y.data(), int(p.u.size()), p.u.data(),
                            int(p.v.size()), p.v.data(), 1920, 1080, 1920, 960, 960),
              0);
    std::uint8_t *const y = f.buffer(RI420VideoFrame::kYPlane);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(y) % kHugePage;
    ASSERT_LT(start, 4096u);
    // The last page of the huge page, past the plane and the page of room an
    // ordinary plane's storage would have.
    std::uint8_t *const room = y - start + kHugePage - 4096;
    ASSERT_GT(room, y + 1920 * 1080 + 4096);
    for (int x = 0; x < 64; ++x)
        room[x] = std::uint8_t(200 - x);
    // One row whose stride makes the plane grow.
    ASSERT_EQ(f.CreateFrame(64, room, 32, p.u.data(), 32, p.v.data(), 64, 1, 3 << 20, 32, 32), 0);
    for (int x = 0; x < 64; ++x)
        ASSERT_EQ(f.buffer(RI420VideoFrame::kYPlane)[x], std::uint8_t(200 - x)) << x;
}

TEST(RenderFrameTest, CopyAndSwap)
{
    RRenderFrame a, b, empty;
    TestPlanes p(32, 16, 90, 91, 92);
    ASSERT_EQ(a.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), 32, 16), 0);
    a.i420Frame().setFullRange(true);
    a.setRendered(true);

    EXPECT_EQ(b.CopyFrame(empty), -1);
    EXPECT_EQ(b.width(), 0u);
    ASSERT_EQ(b.CopyFrame(a), 0);
    EXPECT_FALSE(b.isRendered()); // the mark is not copied
    EXPECT_EQ(b.width(), 32u);
    EXPECT_TRUE(b.i420Frame().fullRange());
    EXPECT_NE(b.buffer(RRenderFrame::eYPlane), a.buffer(RRenderFrame::eYPlane));
    EXPECT_EQ(b.buffer(RRenderFrame::eVPlane)[16 * 8 - 1], 92);

    RRenderFrame c;
    c.setRendered(false);
    const unsigned char *aY = a.buffer(RRenderFrame::eYPlane);
    EXPECT_EQ(c.SwapFrame(&a), 0);
    EXPECT_TRUE(c.isRendered()); // takes the other's mark
    EXPECT_TRUE(a.isRendered()); // which keeps its own
    EXPECT_EQ(c.buffer(RRenderFrame::eYPlane), aY);
    EXPECT_EQ(c.width(), 32u);
    EXPECT_EQ(a.width(), 0u);
}

// Planes of another owner, shown without a copy: the store holds their
// keeper while it shows them and lets go when it gets a picture of its own,
// is released or swapped away; a copy from them is the store's own.
TEST(RenderFrameTest, AdoptedPlanesAreShownAsTheyAreAndHeldWhileShown)
{
    auto planes = std::make_shared<TestPlanes>(32, 16, 90, 91, 92);
    std::weak_ptr<TestPlanes> alive = planes;
    const std::uint8_t *y = planes->y.data();
    const std::uint8_t *u = planes->u.data();
    const std::uint8_t *v = planes->v.data();
    RI420VideoFrame a;
    ASSERT_EQ(a.AdoptFrame(y, u, v, 32, 16, 32, 16, 16, planes), 0);
    planes.reset();
    EXPECT_FALSE(alive.expired()) << "the store holds the keeper";
    EXPECT_TRUE(a.IsAdopted());
    EXPECT_FALSE(a.IsZeroSize());
    EXPECT_EQ(a.buffer(RI420VideoFrame::kYPlane), y);
    EXPECT_EQ(a.buffer(RI420VideoFrame::kVPlane), v);
    EXPECT_EQ(a.stride(RI420VideoFrame::kUPlane), 16);
    EXPECT_EQ(a.width(), 32);

    // Refused, the store unchanged: no keeper, no plane, a short stride.
    struct Bad
    {
        const char *what;
        bool keeper;
        const std::uint8_t *y;
        int strideU;
    } bad[] = {{"no keeper", false, y, 16},
               {"no plane", true, nullptr, 16},
               {"short", true, y, 15},
               {"rows past an int", true, y, 1 << 28}};
    for (const Bad &b : bad) {
        EXPECT_EQ(a.AdoptFrame(b.y, u, v, 32, 16, 32, b.strideU, 16,
                               b.keeper ? std::make_shared<int>(1) : nullptr),
                  -1)
            << b.what;
        EXPECT_EQ(a.buffer(RI420VideoFrame::kYPlane), y) << b.what;
        EXPECT_EQ(a.width(), 32) << b.what;
    }

    // A copy reads exactly the rows (the sources are exactly sized).
    RI420VideoFrame copy;
    ASSERT_EQ(copy.CopyFrame(a), 0);
    EXPECT_FALSE(copy.IsAdopted());
    EXPECT_NE(copy.buffer(RI420VideoFrame::kYPlane), y);
    EXPECT_EQ(copy.buffer(RI420VideoFrame::kVPlane)[16 * 8 - 1], 92);

    // Swapped: the keeper goes with the picture.
    RI420VideoFrame b;
    b.SwapFrame(&a);
    EXPECT_TRUE(b.IsAdopted());
    EXPECT_FALSE(a.IsAdopted());
    EXPECT_TRUE(a.IsZeroSize());
    EXPECT_FALSE(alive.expired());

    // A picture of its own made from the adopted planes themselves: they
    // stay valid through the copy (the address build sees a read of freed
    // memory otherwise), then go.
    ASSERT_EQ(b.CreateFrame(32 * 16, b.buffer(RI420VideoFrame::kYPlane), 16 * 8,
                            b.buffer(RI420VideoFrame::kUPlane), 16 * 8,
                            b.buffer(RI420VideoFrame::kVPlane), 32, 16, 32, 16, 16),
              0);
    EXPECT_TRUE(alive.expired());
    EXPECT_FALSE(b.IsAdopted());
    EXPECT_NE(b.buffer(RI420VideoFrame::kYPlane), y);
    EXPECT_EQ(b.buffer(RI420VideoFrame::kYPlane)[0], 90);
    EXPECT_EQ(b.buffer(RI420VideoFrame::kUPlane)[16 * 8 - 1], 91);
    EXPECT_EQ(b.stride(RI420VideoFrame::kYPlane), 32);

    // Released: no picture, the keeper gone; the store's own planes are
    // kept for the next copy. A store of its own is left as it is.
    std::uint8_t *own = b.buffer(RI420VideoFrame::kYPlane);
    auto again = std::make_shared<TestPlanes>(32, 16, 10);
    std::weak_ptr<TestPlanes> againAlive = again;
    ASSERT_EQ(
        b.AdoptFrame(again->y.data(), again->u.data(), again->v.data(), 32, 16, 32, 16, 16, again),
        0);
    again.reset();
    EXPECT_EQ(b.buffer(RI420VideoFrame::kYPlane)[0], 10);
    b.ReleaseAdopted();
    EXPECT_TRUE(againAlive.expired());
    EXPECT_TRUE(b.IsZeroSize());
    EXPECT_EQ(b.width(), 0);
    TestPlanes next(32, 16, 77);
    ASSERT_EQ(b.CreateFrame(32 * 16, next.y.data(), 16 * 8, next.u.data(), 16 * 8, next.v.data(),
                            32, 16, 32, 16, 16),
              0);
    EXPECT_EQ(b.buffer(RI420VideoFrame::kYPlane), own);
    b.ReleaseAdopted();
    EXPECT_EQ(b.width(), 32);
    EXPECT_EQ(b.buffer(RI420VideoFrame::kYPlane)[0], 77);
}

// A picture made from the frame's own storage: the planes grow, which frees
// the storage the source points into (the address build shows a read of
// freed memory); the picture must come out as the source held it.
TEST(RenderFrameTest, SourceInsideTheFramesOwnPlanesSurvivesGrowth)
{
    RI420VideoFrame f;
    TestPlanes p(64, 64);
    ASSERT_EQ(f.CreateFrame(64 * 64, p.y.data(), 32 * 32, p.u.data(), 32 * 32, p.v.data(), 64, 64,
                            64, 32, 32),
              0);
    std::uint8_t *y = f.buffer(RI420VideoFrame::kYPlane);
    for (int i = 0; i < 64 * 64; ++i)
        y[i] = std::uint8_t(i % 251);
    const std::vector<std::uint8_t> before(y, y + 64 * 64);
    // Two rows 4032 apart: the Y plane needs 8064 bytes and grows; the
    // chroma planes are read from the Y plane too.
    ASSERT_EQ(f.CreateFrame(64 * 64, y, 64 * 64, y + 64, 64 * 64, y + 128, 64, 2, 4032, 32, 32), 0);
    const std::uint8_t *out = f.buffer(RI420VideoFrame::kYPlane);
    for (int x = 0; x < 64; ++x) {
        ASSERT_EQ(out[x], before[std::size_t(x)]) << x;
        ASSERT_EQ(out[4032 + x], before[std::size_t(4032 + x)]) << x;
    }
    for (int x = 0; x < 32; ++x) {
        ASSERT_EQ(f.buffer(RI420VideoFrame::kUPlane)[x], before[std::size_t(64 + x)]) << x;
        ASSERT_EQ(f.buffer(RI420VideoFrame::kVPlane)[x], before[std::size_t(128 + x)]) << x;
    }
    EXPECT_EQ(f.width(), 64);
    EXPECT_EQ(f.height(), 2);

    // A source in the room the allocation keeps before a plane (the plane
    // starts half a page into it when its first source started a page): a
    // one-row picture whose stride makes the plane grow.
    alignas(4096) static std::uint8_t page[4096];
    RI420VideoFrame g;
    ASSERT_EQ(
        g.CreateFrame(64 * 64, page, 32 * 32, p.u.data(), 32 * 32, p.v.data(), 64, 64, 64, 32, 32),
        0);
    std::uint8_t *const room = g.buffer(RI420VideoFrame::kYPlane) - 1024;
    for (int x = 0; x < 64; ++x)
        room[x] = std::uint8_t(200 - x);
    ASSERT_EQ(g.CreateFrame(64, room, 32, p.u.data(), 32, p.v.data(), 64, 1, 5000, 32, 32), 0);
    for (int x = 0; x < 64; ++x)
        ASSERT_EQ(g.buffer(RI420VideoFrame::kYPlane)[x], std::uint8_t(200 - x)) << x;
}

TEST(RenderFrameTest, PaddedStridesAreKept)
{
    // 10 x 4 with rows padded to 16 (luma) and 8 (chroma).
    std::vector<std::uint8_t> y(16 * 3 + 10, 1), u(8 * 1 + 5, 2), v(8 * 1 + 5, 3);
    y[16 * 3 + 9] = 200;
    RRenderFrame f;
    ASSERT_EQ(f.CreateFrame(int(y.size()), y.data(), int(u.size()), u.data(), int(v.size()),
                            v.data(), 10, 4, 16, 8, 8),
              0);
    EXPECT_EQ(f.stride(RRenderFrame::eYPlane), 16);
    EXPECT_EQ(f.buffer(RRenderFrame::eYPlane)[16 * 3 + 9], 200);
    RRenderFrame g;
    ASSERT_EQ(g.CopyFrame(f), 0);
    EXPECT_EQ(g.stride(RRenderFrame::eUPlane), 8);
    EXPECT_EQ(g.buffer(RRenderFrame::eYPlane)[16 * 3 + 9], 200);
}

} // namespace
