// The version-4 thread's alternative bind-result optimisers, as tables of
// previous and new bind results.

#include "rtcbusiness/meeting/selection/RBindBeanMatch.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace Zq::RRtc;

namespace {

using Beans = RSelectVideoThread::Beans;
constexpr int kFirst = 10001;
constexpr int kSecond = 10002;
constexpr RRect kBig{0, 0, 640, 360};
constexpr RRect kSmall{0, 0, 320, 180};
constexpr int kAuto = 8;
constexpr int kPolled = 5;

RRtcModeRectSelect bean(int rectId, int state, uint32_t terId, RRect size = kBig, int mode = kFirst,
                        int kind = kAuto, double frac = 0.5)
{
    RRtcRectSelectBean b(rectId, state, terId ? RTermSrcId(terId, 0) : RTermSrcId(), false, rectId);
    b.setRectMode(kind);
    RRtcModeRectSelect e(mode, b);
    e.setRect(size);
    e.setRectF(RRectF{0, 0, frac, frac});
    return e;
}

// (mode, rect id) -> terminal of a bind result; duplicates of a rectangle
// show up as a size smaller than the result's.
std::map<std::pair<int, int>, uint32_t> bindingOf(const Beans &beans)
{
    std::map<std::pair<int, int>, uint32_t> out;
    for (const RRtcModeRectSelect &e : beans)
        out[{e.mode(), e.rectSelectBean().rectId()}] = e.rectSelectBean().termId().terId();
    return out;
}

std::map<std::pair<int, int>, uint32_t> first(std::map<int, uint32_t> byRect)
{
    std::map<std::pair<int, int>, uint32_t> out;
    for (const auto &[rect, term] : byRect)
        out[{kFirst, rect}] = term;
    return out;
}

} // namespace

// The swapping optimiser: terminals back into their rectangles of the same
// size, whoever took them passing on; pinned states (speaker, fixed, the
// speaking state) untouched; every rectangle of the new result stays in it.
TEST(AlternativeOptimisers, SwapPutsTerminalsBackAndKeepsEveryRectangle)
{
    struct Case
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        std::map<int, uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"swap", {bean(1, 5, 2), bean(2, 5, 3)}, {bean(1, 5, 3), bean(2, 5, 2)}, {{1, 3}, {2, 2}}},
        {"newcomer",
         {bean(1, 5, 9), bean(2, 5, 2), bean(3, 5, 3)},
         {bean(1, 5, 2), bean(2, 5, 3), bean(3, 5, 0)},
         {{1, 2}, {2, 3}, {3, 9}}},
        {"size change",
         {bean(1, 5, 3, kBig), bean(2, 5, 2, kSmall)},
         {bean(1, 5, 2, kBig), bean(2, 5, 3, kSmall)},
         {{1, 3}, {2, 2}}},
        {"speaker pinned",
         {bean(1, 1, 3), bean(2, 5, 2)},
         {bean(1, 1, 2), bean(2, 5, 3)},
         {{1, 3}, {2, 2}}},
        {"speaking state pinned",
         {bean(1, 10, 3), bean(2, 5, 2)},
         {bean(1, 10, 2), bean(2, 5, 3)},
         {{1, 3}, {2, 2}}},
        {"fixed pinned",
         {bean(1, 4, 3), bean(2, 5, 2)},
         {bean(1, 4, 2), bean(2, 5, 3)},
         {{1, 3}, {2, 2}}},
        {"no partner of that size",
         {bean(1, 5, 3, kBig), bean(2, 5, 2, kSmall), bean(3, 5, 4, kSmall)},
         {bean(1, 5, 2, kBig), bean(2, 5, 3, kSmall), bean(3, 5, 4, kSmall)},
         {{1, 3}, {2, 2}, {3, 4}}},
        {"steady",
         {bean(1, 5, 2), bean(2, 5, 3)},
         {bean(1, 5, 2), bean(2, 5, 3)},
         {{1, 2}, {2, 3}}},
    };
    for (const Case &c : cases) {
        const auto result = RSelectVideoThreadV4::optimizeBindResult(c.newBeans, c.oldBeans);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(bindingOf(*result), first(c.expected)) << c.name;
        EXPECT_EQ(result->size(), c.newBeans.size()) << c.name;
    }
    EXPECT_FALSE(
        RSelectVideoThreadV4::optimizeBindResult({bean(1, 5, 2)}, {bean(1, 5, 2), bean(2, 5, 3)}));
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeBindResult({}, {}));
    // One source twice in one mode with one state: kept as it was.
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeBindResult({bean(1, 5, 2), bean(2, 5, 2)},
                                                          {bean(1, 5, 3), bean(2, 5, 4)}));
}

// The pairing steps: rectangle by rectangle within a kind, whatever state
// is asked for; and moved terminals of one size and kind.
TEST(AlternativeOptimisers, PairingStepsMovePairsOutOfTheLists)
{
    Beans oldList = {bean(1, 5, 2, kBig, kFirst, kAuto), bean(2, 5, 3, kBig, kFirst, kPolled),
                     bean(3, 5, 4, kBig, kFirst, kAuto), bean(5, 5, 8, kBig, kFirst, kAuto)};
    Beans newList = {bean(1, 5, 5, kBig, kFirst, kAuto), bean(2, 5, 6, kBig, kFirst, kPolled),
                     bean(4, 5, 7, kBig, kFirst, kAuto), bean(5, 5, 8, kBig, kFirst, kPolled)};
    Beans oldOut;
    Beans newOut;
    RSelectVideoThreadV4::getModeBean_byRectMode(8, oldList, newList, oldOut, newOut);
    EXPECT_EQ(bindingOf(oldOut), first({{1, 2}, {2, 3}}));
    EXPECT_EQ(bindingOf(newOut), first({{1, 5}, {2, 6}}));
    // Another kind in the same rectangle is no pair.
    EXPECT_EQ(bindingOf(oldList), first({{3, 4}, {5, 8}}));
    EXPECT_EQ(bindingOf(newList), first({{4, 7}, {5, 8}}));
    Beans oldSecond;
    Beans newSecond;
    RSelectVideoThreadV4::getModeBean_byRectMode(5, oldList, newList, oldSecond, newSecond);
    EXPECT_TRUE(oldSecond.empty());
    EXPECT_TRUE(newSecond.empty());

    Beans oldSizes = {bean(1, 5, 2), bean(2, 5, 3, kBig, kFirst, kPolled), bean(3, 5, 4, kSmall)};
    Beans newSizes = {bean(2, 5, 2), bean(1, 5, 3), bean(4, 5, 4)};
    Beans oldPairs;
    Beans newPairs;
    RSelectVideoThreadV4::handleSameSizeBeans(oldSizes, newSizes, oldPairs, newPairs);
    // Terminal 2 moved within automatic rectangles of one size; 3 came from
    // a polled rectangle, 4 from a smaller one.
    EXPECT_EQ(bindingOf(newPairs), first({{2, 2}}));
    EXPECT_EQ(bindingOf(oldPairs), first({{1, 2}}));
    EXPECT_EQ(bindingOf(newSizes), first({{1, 3}, {4, 4}}));
    EXPECT_EQ(bindingOf(oldSizes), first({{2, 3}, {3, 4}}));
}

// The rectangle-by-rectangle optimiser of version 4: within a kind, free
// rectangles filled from the unplaced terminals, never a rectangle the new
// layout does not have.
TEST(AlternativeOptimisers, VersionThreePairsRectanglesWithinAKind)
{
    const Beans polledBoth = {bean(1, 5, 0), bean(2, 5, 0)};
    const Beans polledFirst = {bean(1, 5, 0)};
    struct Case
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        Beans pollNow;
        Beans pollOld;
        std::map<int, uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"polled swap",
         {bean(1, 5, 2), bean(2, 5, 3)},
         {bean(1, 5, 3), bean(2, 5, 2)},
         polledBoth,
         polledBoth,
         {{1, 3}, {2, 2}}},
        {"automatic swap",
         {bean(1, 8, 2), bean(2, 8, 3)},
         {bean(1, 8, 3), bean(2, 8, 2)},
         {},
         {},
         {{1, 3}, {2, 2}}},
        {"kinds differ",
         {bean(1, 5, 2), bean(2, 8, 3)},
         {bean(1, 5, 3), bean(2, 8, 2)},
         polledFirst,
         polledFirst,
         {{1, 2}, {2, 3}}},
        {"newcomer",
         {bean(1, 8, 9), bean(2, 8, 2), bean(3, 8, 3)},
         {bean(1, 8, 2), bean(2, 8, 3), bean(3, 8, 0)},
         {},
         {},
         {{1, 2}, {2, 3}, {3, 9}}},
        {"fixed pinned",
         {bean(1, 4, 3), bean(2, 8, 2)},
         {bean(1, 4, 2), bean(2, 8, 3)},
         {},
         {},
         {{1, 3}, {2, 2}}},
        // The old entry of a rectangle the layout dropped (3) would come
        // back beside the terminal's new one, in another state, unnoticed
        // by the duplicate check.
        {"vanished rectangle",
         {bean(1, 8, 5), bean(2, 8, 4)},
         {bean(1, 8, 2), bean(3, 5, 4)},
         {},
         {},
         {{1, 5}, {2, 4}}},
        {"empty pinned",
         {bean(1, 4, 0), bean(2, 8, 2)},
         {bean(1, 4, 0), bean(2, 8, 2)},
         {},
         {},
         {{1, 0}, {2, 2}}},
    };
    for (const Case &c : cases) {
        Beans marked = c.newBeans;
        const auto result = RSelectVideoThreadV4::optimizeBindResult_V3(
            marked, c.oldBeans, c.pollNow, c.pollOld, false);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(bindingOf(*result), first(c.expected)) << c.name;
        EXPECT_EQ(result->size(), c.newBeans.size()) << c.name;
    }
    // A layout-style change: no result, the kinds are marked.
    Beans styled = {bean(1, 5, 2), bean(2, 5, 3)};
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeBindResult_V3(styled, {bean(1, 5, 3), bean(2, 5, 2)},
                                                             polledFirst, polledFirst, true));
    EXPECT_EQ(styled[0].rectSelectBean().rectMode(), kPolled);
    EXPECT_EQ(styled[1].rectSelectBean().rectMode(), kAuto);
    Beans none;
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeBindResult_V3(none, {bean(1, 5, 3)}, {}, {}, false));
}

// Across screens: a terminal that moved to another display mode goes back
// to the rectangle of its size and kind on its previous screen, the
// rectangle it left takes the first unplaced terminal of any screen; moves
// within one screen, or to another size, stay.
TEST(AlternativeOptimisers, MultiScreenReturnsTerminalsToTheirScreen)
{
    struct Case
    {
        const char *name;
        Beans newBeans;
        Beans oldBeans;
        std::map<std::pair<int, int>, uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"exchanged screens",
         {bean(1, 8, 2, kBig, kFirst), bean(1, 8, 3, kBig, kSecond)},
         {bean(1, 8, 3, kBig, kFirst), bean(1, 8, 2, kBig, kSecond)},
         {{{kFirst, 1}, 3}, {{kSecond, 1}, 2}}},
        {"back to its screen, the unplaced one fills in",
         {bean(1, 8, 2, kBig, kFirst), bean(2, 8, 4, kBig, kFirst), bean(1, 8, 3, kBig, kSecond)},
         {bean(1, 8, 4, kBig, kFirst), bean(1, 8, 2, kBig, kSecond)},
         {{{kFirst, 1}, 3}, {{kFirst, 2}, 4}, {{kSecond, 1}, 2}}},
        {"within one screen",
         {bean(1, 8, 2), bean(2, 8, 3)},
         {bean(1, 8, 3), bean(2, 8, 2)},
         {{{kFirst, 1}, 2}, {{kFirst, 2}, 3}}},
        {"another size",
         {bean(1, 8, 2, kBig, kFirst, kAuto, 0.5), bean(1, 8, 3, kBig, kSecond, kAuto, 0.5)},
         {bean(1, 8, 3, kBig, kFirst, kAuto, 0.25), bean(1, 8, 2, kBig, kSecond, kAuto, 0.25)},
         {{{kFirst, 1}, 2}, {{kSecond, 1}, 3}}},
        {"another kind",
         {bean(1, 8, 2, kBig, kFirst, kAuto), bean(1, 8, 3, kBig, kSecond, kAuto)},
         {bean(1, 8, 3, kBig, kFirst, kPolled), bean(1, 8, 2, kBig, kSecond, kPolled)},
         {{{kFirst, 1}, 2}, {{kSecond, 1}, 3}}},
    };
    for (const Case &c : cases) {
        const auto result = RSelectVideoThreadV4::optimizeMultiScreen(c.newBeans, c.oldBeans);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(bindingOf(*result), c.expected) << c.name;
        EXPECT_EQ(result->size(), c.newBeans.size()) << c.name;
    }
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeMultiScreen({}, {bean(1, 8, 2)}));
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeMultiScreen({bean(1, 8, 2), bean(2, 8, 2)}, {}));
}

namespace {

// What an entry shows and the stream class it asks (the class tells the
// entry's select-video-type flag: a 640 x 360 rectangle asks class 7 with
// it, 6 without).
std::vector<std::pair<int, int>> shownAndAsked(const Beans &beans)
{
    Zq::RRazUvodaItemState open;
    slothjson::RDevice_t cam;
    cam.type = 1;
    cam.options.id = 0;
    cam.options.state = Zq::Open;
    open.setVideos({cam});
    std::vector<std::pair<int, int>> out;
    for (const RRtcModeRectSelect &e : beans)
        out.emplace_back(static_cast<int>(e.rectSelectBean().termId().terId()) * 100 +
                             e.rectSelectBean().rectId(),
                         e.toRequestVideoParam(open).video_type);
    return out;
}

} // namespace

// The one-pass moves of the optimisers leave every entry, and the flag its
// place gives it, as erasing each one in place does.
TEST(AlternativeOptimisers, OnePassMovesMatchErasingInPlace)
{
    // Which of six entries (flags: places 1 and 4 off) go.
    const std::vector<std::vector<bool>> picks = {
        {false, false, false, false, false, false}, {true, true, true, true, true, true},
        {true, false, false, false, false, false},  {false, true, false, true, false, true},
        {false, false, true, true, false, false},   {true, false, true, false, false, true},
    };
    for (const std::vector<bool> &pick : picks) {
        Beans start;
        for (int i = 0; i < 6; ++i) {
            start.push_back(bean(i, 5, static_cast<uint32_t>(10 + i)));
            start.back().setSelectvideoType(i != 1 && i != 4);
        }
        const auto picked = [&](const RRtcModeRectSelect &e) {
            return pick[static_cast<std::size_t>(e.rectSelectBean().rectId())];
        };
        Beans erased = start;
        Beans erasedOut;
        for (auto it = erased.begin(); it != erased.end();) {
            if (picked(*it)) {
                erasedOut.push_back(*it);
                it = erased.erase(it);
            } else {
                ++it;
            }
        }
        Beans moved = start;
        Beans movedOut;
        BindBeans::moveMatching(moved, movedOut, picked);
        EXPECT_EQ(shownAndAsked(moved), shownAndAsked(erased));
        EXPECT_EQ(shownAndAsked(movedOut), shownAndAsked(erasedOut));

        // Erasing the first match of each reference in turn.
        Beans refs;
        for (const RRtcModeRectSelect &e : start)
            if (picked(e))
                refs.push_back(e);
        Beans one = start;
        for (const RRtcModeRectSelect &r : refs)
            BindBeans::eraseFirst(
                one, [&](const RRtcModeRectSelect &e) { return BindBeans::sameRect(e, r); });
        Beans each = start;
        BindBeans::eraseFirstOfEach(each, refs, BindBeans::sameRect);
        EXPECT_EQ(shownAndAsked(each), shownAndAsked(one));
    }
}

// The third optimiser prints its lists at every stage to standard output,
// each under its title (the pairs only when there were pairs); the first
// prints the lists that led to a rejected result.
TEST(AlternativeOptimisers, DiagnosticPrintsGoToStandardOutput)
{
    const auto printed = [](const std::string &out, const std::string &title) {
        return out.find("RSelectVideoThread::" + title + " begin ") != std::string::npos;
    };
    Beans marked = {bean(1, 5, 2), bean(2, 5, 3)};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(RSelectVideoThreadV4::optimizeBindResult_V3(marked, {bean(1, 5, 3), bean(2, 5, 2)},
                                                            {bean(1, 5, 0), bean(2, 5, 0)},
                                                            {bean(1, 5, 0), bean(2, 5, 0)}, false));
    std::string out = testing::internal::GetCapturedStdout();
    for (const char *title :
         {"RSelectVideoThreadV4::optimizeBindResult::oldBeans",
          "RSelectVideoThreadV4::optimizeBindResult::newBeans",
          "RSelectVideoThreadV4::optimizeBindResult::oldAutoBeans",
          "RSelectVideoThreadV4::optimizeBindResult::samesInNewBeans",
          "RSelectVideoThreadV4::optimizeBindResult", "optimizeBindResult replaceBeans###",
          "optimizeBindResult tmpOldResultBeans####"})
        EXPECT_TRUE(printed(out, title)) << title << "\n" << out;

    // Terminal 2 fixed in two rectangles of one state: rejected.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(RSelectVideoThreadV4::optimizeBindResult({bean(1, 4, 2), bean(2, 4, 2)},
                                                          {bean(1, 4, 2), bean(2, 4, 2)}));
    out = testing::internal::GetCapturedStdout();
    for (const char *title :
         {"optimizeBindResult newBeans", "optimizeBindResult oldBeans",
          "optimizeBindResult samesInNewBeans", "optimizeBindResult samesInOldBeans",
          "optimizeBindResult resultBeans"})
        EXPECT_TRUE(printed(out, title)) << title << "\n" << out;
}
