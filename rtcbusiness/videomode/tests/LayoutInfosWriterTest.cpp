// The layout message's writer against the generic record writer: the same
// text, byte for byte, for a table of layouts (what peers read must not
// change with the writer).

#include "rtcbusiness/videomode/RLayoutInfosWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace Zq::RRtc;

namespace {

// Builds one rectangle whose remaining members follow from its id and terminal: rect(0, 1, "a")
// gets video 0, suid 100 and isR 1, while rect(1, 2, "b") gets suid 200 and isR 0. A terminal of
// zero or below gets video -1.
slothjson::RRtcLayoutInfoRect_t rect(int id, int term, const std::string &name)
{
    slothjson::RRtcLayoutInfoRect_t r;
    r.rectid = id;
    r.recttype = 3;
    r.termid = term;
    r.videoid = term > 0 ? 0 : -1;
    r.nickname = name;
    r.isR = id == 0 ? 1 : 0;
    // An extreme terminal id keeps its suid extreme (times 100 it would
    // overflow).
    r.tersuid = term > INT_MAX / 100 || term < INT_MIN / 100 ? term : term * 100;
    return r;
}

// The rectangles come by value and are moved in, so a caller can pass the same vector again, as
// the gallery does with its tiles. Only a toSet of "1" marks the layout as the current display.
slothjson::RRtcLayoutInfo_t info(const std::string &toSet, int type,
                                 std::vector<slothjson::RRtcLayoutInfoRect_t> rects)
{
    slothjson::RRtcLayoutInfo_t i;
    i.toSet = toSet;
    i.displayid = 10001;
    i.layouttype = type;
    i.isCurrentDisplay = toSet == "1";
    i.rectList = std::move(rects);
    return i;
}

// The table of cases, each message paired with a label that the test prints when that case fails.
std::vector<std::pair<std::string, slothjson::RRtcLayoutInfos_t>> layouts()
{
    std::vector<std::pair<std::string, slothjson::RRtcLayoutInfos_t>> out;
    out.emplace_back("no layouts", slothjson::RRtcLayoutInfos_t());
    {
        slothjson::RRtcLayoutInfos_t l;
        l.layoutInfos.push_back(info("2", -1, {}));
        out.emplace_back("a layout without rectangles", l);
    }
    {
        // The gallery of a pass: 24 tiles, twice (the asked layout and the
        // one shown).
        std::vector<slothjson::RRtcLayoutInfoRect_t> tiles;
        for (int i = 0; i < 24; ++i)
            tiles.push_back(rect(i, i + 1, "Terminal " + std::to_string(i + 1)));
        slothjson::RRtcLayoutInfos_t l;
        l.layoutInfos.push_back(info("1", 0, tiles));
        l.layoutInfos.push_back(info("1", 0, tiles));
        // The second copy differs from the first in its display id alone.
        l.layoutInfos.back().displayid = 1;
        out.emplace_back("a gallery", l);
    }
    {
        slothjson::RRtcLayoutInfos_t l;
        // The fourth name is built with an explicit length of 9, because a plain literal would end
        // at its zero byte and lose "after".
        std::vector<slothjson::RRtcLayoutInfoRect_t> rects = {
            rect(0, 1, "quote \" backslash \\ slash /"),
            rect(1, 2, std::string("controls \x01\x08\t\n\x0b\x0c\r\x1f\x7f end")),
            rect(2, 3, "\xe5\xbc\xa0\xe4\xb8\x89 \xf0\x9f\x98\x80"),
            rect(3, 4, std::string("cut\0after", 9)),
            rect(INT_MAX, INT_MIN, ""),
        };
        // The last rectangle has id INT_MAX and terminal INT_MIN, so its video is -1 and its suid
        // stays INT_MIN. It is also the one given poll ids, a negative one among them.
        rects[4].pollids = {1, -2, INT_MAX};
        rects[4].polltime = 30;
        rects[4].optype = 0;
        rects[4].contenttype = 3;
        slothjson::RRtcLayoutInfo_t i = info("3", 104, rects);
        i.op = "set \"op\"";
        i.isUseLectureToEnd = true;
        l.layoutInfos.push_back(i);
        out.emplace_back("texts to escape and extreme numbers", l);
    }
    {
        // Members a caller asked to leave out.
        slothjson::RRtcLayoutInfos_t l;
        slothjson::RRtcLayoutInfo_t i = info("1", 0, {rect(0, 1, "a"), rect(1, 2, "b")});
        // The skips differ between the two rectangles, so a member left out of one is still
        // written in its neighbour.
        i.skip_op = true;
        i.skip_layouttype = true;
        i.rectList[0].skip_rectid = true;
        i.rectList[0].skip_nickname = true;
        i.rectList[1].skip_pollids = true;
        l.layoutInfos.push_back(i);
        slothjson::RRtcLayoutInfo_t none = info("2", 1, {});
        none.skip_op = none.skip_isCurrentDisplay = none.skip_isUseLectureToEnd = true;
        none.skip_displayid = none.skip_toSet = none.skip_layouttype = none.skip_rectList = true;
        l.layoutInfos.push_back(none);
        out.emplace_back("skipped members", l);
        slothjson::RRtcLayoutInfos_t empty;
        empty.skip_layoutInfos = true;
        out.emplace_back("no member at all", empty);
    }
    return out;
}

} // namespace

TEST(LayoutInfosWriter, WritesWhatTheRecordWriterWrites)
{
    // Declared outside the loop and not empty at first, so the comparison fails if the writer
    // appends to old text instead of replacing it, in the first case or a later one.
    std::string text = "left over from an earlier message";
    for (const auto &[name, infos] : layouts()) {
        std::string expected;
        ASSERT_TRUE(slothjson::dump_to_string(infos, expected)) << name;
        writeLayoutInfos(infos, text);
        EXPECT_EQ(text, expected) << name;
        // And the peers read back what was written.
        slothjson::RRtcLayoutInfos_t back;
        // The message whose only list is skipped is compared as text but not read back.
        if (!infos.skip_layoutInfos) {
            EXPECT_TRUE(slothjson::load_from_string(text, back)) << name;
        }
    }
}
