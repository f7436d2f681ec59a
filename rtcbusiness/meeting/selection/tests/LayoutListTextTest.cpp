// The layout list text written piecewise (screens and rectangles that write
// as before keep their text) against the generic writer's text of the whole
// list: a table of changes, each written after the list before it, and long
// runs of random changes.
#include "rtcbusiness/meeting/selection/RLayoutListText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace Zq::RRtc;
using slothjson::LurmontOptions_t;
using slothjson::LurmontOptionsList_t;
using slothjson::LurmontRectOptions_t;

namespace {

LurmontRectOptions_t rectOf(int id, int termid, const std::string &nickname)
{
    LurmontRectOptions_t r;
    r.rectid = id;
    r.recttype = 3;
    r.termid = termid;
    r.nickname = nickname;
    r.video_option = 1;
    r.rect_options.rectid = id;
    r.rect_options.rectF.top_left.x = 0.25 * id;
    r.rect_options.rectF.size.w = 0.2;
    r.rect_options.rectF.size.h = 0.2;
    r.rect_options.rect.size.w = 384;
    r.rect_options.rect.size.h = 216;
    return r;
}

// Three screens of four rectangles.
LurmontOptionsList_t threeScreens()
{
    LurmontOptionsList_t list;
    for (int m = 0; m < 3; ++m) {
        LurmontOptions_t l;
        l.modeid = 10001 + m;
        l.layoutstyle = 4;
        l.local_rectids = {0};
        for (int id = 0; id < 4; ++id)
            l.rects.push_back(rectOf(id, 2 + 4 * m + id, "participant " + std::to_string(id)));
        list.layouts.push_back(l);
    }
    return list;
}

std::string generic(const LurmontOptionsList_t &list)
{
    std::string text;
    EXPECT_TRUE(slothjson::dump_to_string(list, text));
    return text;
}

LurmontRectOptions_t &rect(LurmontOptionsList_t &list, std::size_t screen, std::size_t r)
{
    return list.layouts[screen].rects[r];
}

struct Change
{
    const char *name;
    std::function<void(LurmontOptionsList_t &)> apply;
};

// Each applied to what the one before left, and written after it.
const std::vector<Change> &changes()
{
    static const std::vector<Change> table = {
        {"camera closes", [](auto &l) { rect(l, 0, 1).video_option = 0; }},
        {"quote and backslash in a nickname",
         [](auto &l) { rect(l, 1, 2).nickname = "a \"b\" \\c/"; }},
        {"control characters in a nickname",
         [](auto &l) { rect(l, 1, 2).nickname = std::string("t\tn\nr\rb\bf\fu\x01\x1f\x7f"); }},
        {"a NUL cuts a nickname",
         [](auto &l) { rect(l, 2, 0).nickname = std::string("ab\0cd", 5); }},
        {"UTF-8 nickname", [](auto &l) { rect(l, 2, 0).nickname = "张三 é"; }},
        {"empty nickname", [](auto &l) { rect(l, 2, 0).nickname.clear(); }},
        {"int limits",
         [](auto &l) {
             rect(l, 0, 3).termid = INT_MAX;
             rect(l, 0, 3).videoid = INT_MIN;
             rect(l, 0, 3).rect_options.rect.top_left.x = -1;
         }},
        {"minus zero where zero was",
         [](auto &l) { rect(l, 0, 0).rect_options.rectF.top_left.x = -0.0; }},
        {"zero again", [](auto &l) { rect(l, 0, 0).rect_options.rectF.top_left.x = 0.0; }},
        {"minus zero height", [](auto &l) { rect(l, 1, 0).rect_options.rectF.size.h = -0.0; }},
        {"double extremes",
         [](auto &l) {
             rect(l, 1, 1).rect_options.rectF.size.w = std::numeric_limits<double>::max();
             rect(l, 1, 1).rect_options.rectF.size.h = std::numeric_limits<double>::denorm_min();
             rect(l, 1, 1).rect_options.rectF.top_left.y = 1.0 / 3;
         }},
        {"a rectangle's member skipped", [](auto &l) { rect(l, 0, 2).skip_nickname = true; }},
        {"a nested member skipped",
         [](auto &l) { rect(l, 0, 2).rect_options.rectF.size.skip_h = true; }},
        {"skips undone",
         [](auto &l) {
             rect(l, 0, 2).skip_nickname = false;
             rect(l, 0, 2).rect_options.rectF.size.skip_h = false;
         }},
        {"a screen's member skipped", [](auto &l) { l.layouts[1].skip_speaker_rectid = true; }},
        {"a screen's rectangles skipped", [](auto &l) { l.layouts[2].skip_rects = true; }},
        {"rectangles back", [](auto &l) { l.layouts[2].skip_rects = false; }},
        {"the speaker's rectangle moves", [](auto &l) { l.layouts[0].speaker_rectid = 2; }},
        {"a screen's text and own rectangles change",
         [](auto &l) {
             l.layouts[0].toSet = "x\"y";
             l.layouts[0].local_rectids.clear();
         }},
        {"a rectangle leaves",
         [](auto &l) { l.layouts[1].rects.erase(l.layouts[1].rects.begin()); }},
        {"a rectangle comes", [](auto &l) { l.layouts[1].rects.push_back(rectOf(9, 40, "new")); }},
        {"a screen without rectangles", [](auto &l) { l.layouts[2].rects.clear(); }},
        {"a screen goes", [](auto &l) { l.layouts.pop_back(); }},
        {"two screens come",
         [](auto &l) {
             const LurmontOptionsList_t more = threeScreens();
             l.layouts.push_back(more.layouts[0]);
             l.layouts.push_back(more.layouts[2]);
         }},
        {"screens swap", [](auto &l) { std::swap(l.layouts[0], l.layouts[1]); }},
        {"nothing changes", [](auto &) {}},
        {"no screens", [](auto &l) { l.layouts.clear(); }},
        {"screens again", [](auto &l) { l = threeScreens(); }},
        {"the list's member skipped", [](auto &l) { l.skip_layouts = true; }},
        {"and written again", [](auto &l) { l.skip_layouts = false; }},
    };
    return table;
}

} // namespace

TEST(LayoutListText, EachChangeWritesWhatTheGenericWriterWrites)
{
    RLayoutListText writer;
    LurmontOptionsList_t current = threeScreens();
    for (const Change &c : changes()) {
        SCOPED_TRACE(c.name);
        c.apply(current);
        LurmontOptionsList_t given = current;
        std::string text;
        ASSERT_TRUE(writer.write(given, text));
        EXPECT_EQ(text, generic(current));
        EXPECT_EQ(writer.last(), current);
    }
}

// A coordinate JSON cannot express fails the write whole, leaving the text
// and the list given alone; what was kept is forgotten, and the next list
// is written right.
TEST(LayoutListText, ANumberJsonCannotExpressFailsTheWrite)
{
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        RLayoutListText writer;
        LurmontOptionsList_t list = threeScreens();
        std::string text;
        ASSERT_TRUE(writer.write(list, text));
        LurmontOptionsList_t broken = threeScreens();
        rect(broken, 1, 3).rect_options.rectF.size.w = bad;
        LurmontOptionsList_t given = broken;
        text = "before";
        EXPECT_FALSE(writer.write(given, text));
        EXPECT_EQ(text, "before");
        EXPECT_EQ(given.layouts.size(), 3u);
        EXPECT_EQ(given.layouts[1].rects.size(), 4u);
        EXPECT_TRUE(writer.last().layouts.empty());

        LurmontOptionsList_t next = threeScreens();
        rect(next, 0, 0).video_option = 0;
        const std::string expected = generic(next);
        ASSERT_TRUE(writer.write(next, text));
        EXPECT_EQ(text, expected);
    }
}

// Long runs of random changes, each list written after the one before.
TEST(LayoutListText, RandomChangesWriteWhatTheGenericWriterWrites)
{
    std::mt19937 random(87);
    const auto pick = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
    // A nickname may read like the members written after it.
    const std::vector<std::string> names = {
        "a", "b\"c", "d\\e", "\n", "名字", "", "x\x02y", "\"video_option\":1,\"audio_option\":2}"};
    const std::vector<double> doubles = {0.0, -0.0, 0.5, 1.0 / 3, 1e-7, 123456.789, -2.5};
    RLayoutListText writer;
    LurmontOptionsList_t current = threeScreens();
    for (int step = 0; step < 3000; ++step) {
        if (current.layouts.empty() || pick(20) == 0)
            current.layouts.push_back(threeScreens().layouts[std::size_t(pick(3))]);
        LurmontOptions_t &screen = current.layouts[std::size_t(pick(int(current.layouts.size())))];
        if (screen.rects.empty() || pick(15) == 0)
            screen.rects.push_back(rectOf(pick(30), pick(50), names[std::size_t(pick(7))]));
        LurmontRectOptions_t &r = screen.rects[std::size_t(pick(int(screen.rects.size())))];
        switch (pick(13)) {
        case 0:
            r.video_option = pick(4) - 1;
            break;
        case 1:
            r.nickname = names[std::size_t(pick(int(names.size())))];
            break;
        case 2:
            r.termid = pick(2) ? INT_MAX - pick(3) : pick(40);
            break;
        case 3:
            r.rect_options.rectF.top_left.x = doubles[std::size_t(pick(int(doubles.size())))];
            break;
        case 4:
            r.rect_options.rectF.size.h = doubles[std::size_t(pick(int(doubles.size())))];
            break;
        case 5:
            if (pick(2) == 0)
                r.skip_audio_option = !r.skip_audio_option;
            else
                r.skip_video_option = !r.skip_video_option;
            break;
        case 6:
            r.rect_options.rect.skip_size = !r.rect_options.rect.skip_size;
            break;
        case 7:
            screen.speaker_rectid = pick(5) - 1;
            break;
        case 8:
            screen.rects.erase(screen.rects.begin() + pick(int(screen.rects.size())));
            break;
        case 9:
            if (current.layouts.size() > 1)
                current.layouts.erase(current.layouts.begin() + pick(int(current.layouts.size())));
            break;
        case 10:
            screen.skip_rects = pick(4) == 0;
            break;
        case 11:
            // The microphone mark alone, or both marks at once.
            r.audio_option = pick(2) == 0 ? pick(3) : -pick(20);
            if (pick(2) == 0)
                r.video_option = pick(12);
            break;
        default:
            break;
        }
        LurmontOptionsList_t given = current;
        std::string text;
        ASSERT_TRUE(writer.write(given, text)) << "step " << step;
        ASSERT_EQ(text, generic(current)) << "step " << step;
    }
}

// The list compared with the one written last: told what a build over that
// list wrote again, only those places and each screen's own members are
// read, and the answer is that of comparing the lists whole.
TEST(LayoutListText, AListBuiltOverTheLastIsComparedWhereItWasWrittenAgain)
{
    using ScreenChange = RLayoutReads::ScreenChange;
    const std::vector<ScreenChange> allKept(3, ScreenChange{true, {}});
    const auto keptBut = [&](std::size_t screen, std::vector<std::size_t> places) {
        std::vector<ScreenChange> c = allKept;
        c[screen].rewritten = std::move(places);
        return c;
    };
    const auto whole = [&](std::size_t screen) {
        std::vector<ScreenChange> c = allKept;
        c[screen] = ScreenChange{false, {}};
        return c;
    };
    const struct
    {
        const char *name;
        std::function<void(LurmontOptionsList_t &)> build;
        std::vector<ScreenChange> changes;
        bool same;
    } rows[] = {
        {"nothing written again", [](auto &) {}, allKept, true},
        {"a camera closed where written again", [](auto &l) { rect(l, 1, 2).video_option = 0; },
         keptBut(1, {2}), false},
        {"written again as it was", [](auto &) {}, keptBut(1, {0, 2}), true},
        {"a later place of two written again", [](auto &l) { rect(l, 2, 3).nickname = "x"; },
         keptBut(2, {1, 3}), false},
        {"the speaker's rectangle moved", [](auto &l) { l.layouts[0].speaker_rectid = 3; }, allKept,
         false},
        {"the own rectangles changed", [](auto &l) { l.layouts[2].local_rectids.clear(); }, allKept,
         false},
        {"the screen's text changed", [](auto &l) { l.layouts[1].toSet = "t"; }, allKept, false},
        {"the style changed", [](auto &l) { l.layouts[1].layoutstyle = 9; }, allKept, false},
        {"a screen written whole, changed", [](auto &l) { rect(l, 0, 1).termid = 99; }, whole(0),
         false},
        {"a screen written whole, alike", [](auto &) {}, whole(0), true},
        {"a screen fewer", [](auto &l) { l.layouts.pop_back(); }, allKept, false},
        {"a rectangle fewer on a screen written whole",
         [](auto &l) { l.layouts[1].rects.pop_back(); }, whole(1), false},
        {"fewer changes told than screens, the rest compared whole",
         [](auto &l) { rect(l, 2, 0).audio_option = 1; },
         std::vector<ScreenChange>(2, ScreenChange{true, {}}), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RLayoutListText writer;
        LurmontOptionsList_t list = threeScreens();
        std::string text;
        ASSERT_TRUE(writer.writeKept(list, nullptr, text));
        row.build(list);
        EXPECT_EQ(list == writer.last(), row.same) << "the table's own answer";
        EXPECT_EQ(writer.sameAsLast(list, &row.changes), row.same);
        EXPECT_EQ(writer.sameAsLast(list, nullptr), row.same) << "compared whole";
    }
}

// A list kept by its caller and built over again: told which places of a
// screen were written again, the text is still the generic writer's, and
// the list kept as the last one follows the screen's own members and those
// places, whichever changed.
TEST(LayoutListText, AKeptListWrittenOverWhereToldFollowsTheList)
{
    using ScreenChange = RLayoutReads::ScreenChange;
    const struct
    {
        const char *name;
        std::function<void(LurmontOptionsList_t &)> build;
        std::vector<std::size_t> rewritten;
    } rows[] = {
        {"the style", [](auto &l) { l.layouts[1].layoutstyle = 7; }, {}},
        {"the screen's text", [](auto &l) { l.layouts[1].toSet = "t"; }, {}},
        {"the speaker's, shared and locked rectangles",
         [](auto &l) {
             l.layouts[1].speaker_rectid = 1;
             l.layouts[1].share_rectid = 2;
             l.layouts[1].lock_rectid = 3;
         },
         {}},
        {"the own rectangles",
         [](auto &l) {
             l.layouts[1].local_rectids = {2, 3};
         },
         {}},
        {"the mode", [](auto &l) { l.layouts[1].modeid = 10009; }, {}},
        {"a camera mark", [](auto &l) { rect(l, 1, 2).video_option = 0; }, {2}},
        {"a name and a microphone mark",
         [](auto &l) {
             rect(l, 1, 0).nickname = "n";
             rect(l, 1, 3).audio_option = 1;
         },
         {0, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RLayoutListText writer;
        LurmontOptionsList_t list = threeScreens();
        std::string text;
        ASSERT_TRUE(writer.writeKept(list, nullptr, text));
        std::vector<ScreenChange> changes(3, ScreenChange{true, {}});
        changes[1].rewritten = row.rewritten;
        row.build(list);
        ASSERT_TRUE(writer.writeKept(list, &changes, text));
        EXPECT_EQ(text, generic(list));
        EXPECT_EQ(writer.last(), list);
        // Built again alike, nothing written again: the same list.
        changes[1].rewritten.clear();
        EXPECT_TRUE(writer.sameAsLast(list, &changes));
    }
}
