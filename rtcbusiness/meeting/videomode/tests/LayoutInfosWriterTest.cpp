// The layout message's writer against the generic record writer: the same
// text, byte for byte, for a table of layouts (what peers read must not
// change with the writer).

#include "rtcbusiness/meeting/videomode/RLayoutInfosWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace Zq::RRtc;

namespace {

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

// The gallery of a pass: 24 tiles, twice (the asked layout and the one
// shown).
slothjson::RRtcLayoutInfos_t gallery(const std::string &toSet)
{
    std::vector<slothjson::RRtcLayoutInfoRect_t> tiles;
    for (int i = 0; i < 24; ++i)
        tiles.push_back(rect(i, i + 1, "Terminal " + std::to_string(i + 1)));
    slothjson::RRtcLayoutInfos_t l;
    l.layoutInfos.push_back(info(toSet, 0, tiles));
    l.layoutInfos.push_back(info(toSet, 0, tiles));
    l.layoutInfos.back().displayid = 1;
    return l;
}

std::vector<std::pair<std::string, slothjson::RRtcLayoutInfos_t>> layouts()
{
    std::vector<std::pair<std::string, slothjson::RRtcLayoutInfos_t>> out;
    out.emplace_back("no layouts", slothjson::RRtcLayoutInfos_t());
    {
        slothjson::RRtcLayoutInfos_t l;
        l.layoutInfos.push_back(info("2", -1, {}));
        out.emplace_back("a layout without rectangles", l);
    }
    out.emplace_back("a gallery", gallery("1"));
    {
        slothjson::RRtcLayoutInfos_t l;
        std::vector<slothjson::RRtcLayoutInfoRect_t> rects = {
            rect(0, 1, "quote \" backslash \\ slash /"),
            rect(1, 2, std::string("controls \x01\x08\t\n\x0b\x0c\r\x1f\x7f end")),
            rect(2, 3, "\xe5\xbc\xa0\xe4\xb8\x89 \xf0\x9f\x98\x80"),
            rect(3, 4, std::string("cut\0after", 9)),
            rect(INT_MAX, INT_MIN, ""),
        };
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
    std::string text = "left over from an earlier message";
    for (const auto &[name, infos] : layouts()) {
        std::string expected;
        ASSERT_TRUE(slothjson::dump_to_string(infos, expected)) << name;
        writeLayoutInfos(infos, text);
        EXPECT_EQ(text, expected) << name;
        // And the peers read back what was written.
        slothjson::RRtcLayoutInfos_t back;
        if (!infos.skip_layoutInfos) {
            EXPECT_TRUE(slothjson::load_from_string(text, back)) << name;
        }
    }
}

// The kept message writes each message as the record writer would, however
// it differs from the one before: only rectangles at the same place that
// are the same in value and in what is left out may keep their text.
TEST(LayoutInfosText, EachMessageIsWhatTheRecordWriterWrites)
{
    using Change = void (*)(slothjson::RRtcLayoutInfos_t &);
    const std::vector<std::pair<const char *, Change>> steps = {
        {"the first message", [](auto &) {}},
        {"the same again", [](auto &) {}},
        {"one tile binds another terminal",
         [](auto &l) {
             l.layoutInfos[0].rectList[5].termid = 77;
             l.layoutInfos[1].rectList[5].termid = 77;
         }},
        {"a name grows past the room of the old one",
         [](auto &l) { l.layoutInfos[1].rectList[0].nickname = std::string(300, 'x'); }},
        // The shown layout is one of the asked ones as a rule: its tiles'
        // text is the earlier one's only where every tile is the same.
        {"the tiles of both the same again",
         [](auto &l) { l.layoutInfos[1].rectList = l.layoutInfos[0].rectList; }},
        {"a member of one tile left out in the second only",
         [](auto &l) { l.layoutInfos[1].rectList[3].skip_termid = true; }},
        {"three layouts of the same tiles, the first's left out",
         [](auto &l) {
             l.layoutInfos.push_back(l.layoutInfos[0]);
             l.layoutInfos[2].displayid = 3;
             l.layoutInfos[0].skip_rectList = true;
             l.layoutInfos[1].rectList[3].skip_termid = false;
         }},
        {"a layout the same as the first but not the one before",
         [](auto &l) {
             l.layoutInfos[0].skip_rectList = false;
             l.layoutInfos[1].rectList[0].termid = 55;
         }},
        {"one tile of the third changed",
         [](auto &l) { l.layoutInfos[2].rectList[23].nickname = "Terminal 99"; }},
        {"and back to two the same",
         [](auto &l) {
             l.layoutInfos.pop_back();
             l.layoutInfos[1].rectList = l.layoutInfos[0].rectList;
         }},
        {"a tile fewer", [](auto &l) { l.layoutInfos[0].rectList.pop_back(); }},
        {"a tile more in front",
         [](auto &l) {
             auto &r = l.layoutInfos[0].rectList;
             r.insert(r.begin(), rect(99, 3, "Terminal 3"));
         }},
        {"a member left out, the values the same",
         [](auto &l) { l.layoutInfos[1].rectList[2].skip_nickname = true; }},
        {"and written again", [](auto &l) { l.layoutInfos[1].rectList[2].skip_nickname = false; }},
        {"the rectangles left out of a layout",
         [](auto &l) { l.layoutInfos[0].skip_rectList = true; }},
        {"and back", [](auto &l) { l.layoutInfos[0].skip_rectList = false; }},
        {"a layout fewer", [](auto &l) { l.layoutInfos.erase(l.layoutInfos.begin()); }},
        {"the layouts exchanged",
         [](auto &l) {
             l.layoutInfos.push_back(info("1", 3, {rect(0, 4, "Terminal 4")}));
             std::swap(l.layoutInfos[0], l.layoutInfos[1]);
         }},
        {"many tiles of a short text",
         [](auto &l) {
             // Every member left out: the text is "{}" and the commas
             // between the tiles outweigh the room of the layout itself.
             slothjson::RRtcLayoutInfoRect_t r;
             r.skip_rectid = r.skip_recttype = r.skip_termid = r.skip_videoid = true;
             r.skip_videopri = r.skip_contenttype = r.skip_optype = r.skip_nickname = true;
             r.skip_polltime = r.skip_isR = r.skip_tersuid = r.skip_pollids = true;
             l.layoutInfos.assign(
                 2, info("2", 0, std::vector<slothjson::RRtcLayoutInfoRect_t>(600, r)));
         }},
        {"and every tile's text copied", [](auto &) {}},
        {"no layouts", [](auto &l) { l.layoutInfos.clear(); }},
    };
    RLayoutInfosText message;
    slothjson::RRtcLayoutInfos_t layouts = gallery("2");
    for (const auto &[name, change] : steps) {
        change(layouts);
        std::string expected;
        ASSERT_TRUE(slothjson::dump_to_string(layouts, expected)) << name;
        slothjson::RRtcLayoutInfos_t written = layouts;
        const std::string &text = message.write(written);
        EXPECT_EQ(text, expected) << name;
        EXPECT_EQ(message.text(), expected) << name;
        EXPECT_TRUE(message.isSame(layouts)) << name;
    }
    // Forgotten, the same layouts count as new once; the text stays.
    message.forget();
    EXPECT_FALSE(message.isSame(layouts));
    slothjson::RRtcLayoutInfos_t again = layouts;
    message.write(again);
    EXPECT_TRUE(message.isSame(layouts));
    std::string expected;
    ASSERT_TRUE(slothjson::dump_to_string(layouts, expected));
    EXPECT_EQ(message.text(), expected);
}

namespace {

// The record of a rectangle the shared list's writer describes: the given
// values, every other member at its default.
slothjson::RRtcLayoutInfoRect_t recordOf(const RSharedRectsText::Rect &r)
{
    slothjson::RRtcLayoutInfoRect_t out;
    out.rectid = r.rectid;
    out.recttype = r.recttype;
    out.termid = r.termid;
    out.videoid = r.videoid;
    out.contenttype = r.contenttype;
    out.isR = r.isR;
    out.tersuid = r.tersuid;
    out.nickname = r.nickname;
    return out;
}

RSharedRectsText::Rect sharedRect(int id, int term, const std::string &name)
{
    RSharedRectsText::Rect r;
    r.rectid = id;
    r.recttype = term > 0 ? 1 : 6;
    r.termid = term;
    r.videoid = term > 0 ? 0 : -1;
    r.isR = id == 0 ? 1 : 0;
    r.tersuid = term;
    r.nickname = name;
    return r;
}

} // namespace

// The main screen's layouts written from one list of rectangles give the
// record writer's text of the same layouts, however the list changes from
// message to message: a rectangle's text is copied only where it is the
// same in every value. Written over its own last text, the writer keeps
// what stays in place and says whether the text changed; over another
// text (the general writer's message sent in between, or a copy of its
// own), it writes the text whole.
TEST(SharedRectsText, EachMessageIsWhatTheRecordWriterWrites)
{
    using Rects = std::vector<RSharedRectsText::Rect>;
    using Change = void (*)(Rects &);
    const std::vector<std::pair<const char *, Change>> steps = {
        {"the first message", [](Rects &) {}},
        {"the same again", [](Rects &) {}},
        {"a tile fewer", [](Rects &r) { r.pop_back(); }},
        {"and back", [](Rects &r) { r.push_back(sharedRect(23, 0, "")); }},
        {"one tile binds a terminal", [](Rects &r) { r[5] = sharedRect(5, 77, "Terminal 77"); }},
        {"its name only changes", [](Rects &r) { r[5].nickname = "Terminal 77 (renamed)"; }},
        {"its video only changes", [](Rects &r) { r[5].videoid = -1; }},
        {"its suid only changes", [](Rects &r) { r[5].tersuid = 12; }},
        {"its content type only changes", [](Rects &r) { r[5].contenttype = 3; }},
        {"its type only changes", [](Rects &r) { r[5].recttype = 4; }},
        {"another tile becomes the big one", [](Rects &r) { r[6].isR = 1; }},
        {"a tile's id changes", [](Rects &r) { r[7].rectid = 70; }},
        {"another style, the same tiles", [](Rects &) {}},
        {"the style back, the same tiles", [](Rects &) {}},
        {"the first tile and the last change",
         [](Rects &r) {
             r.front().termid = 8;
             r.back().tersuid = 9;
         }},
        {"a longer text in the middle", [](Rects &r) { r[11].nickname = std::string(90, 'n'); }},
        {"and shorter again", [](Rects &r) { r[11].nickname.clear(); }},
        {"names to escape and extreme numbers",
         [](Rects &r) {
             r[0] = sharedRect(0, 1, "quote \" backslash \\ slash /");
             r[1] = sharedRect(1, 2, std::string("controls \x01\x08\t\n\x0b\x0c\r\x1f\x7f end"));
             r[2] = sharedRect(2, 3, std::string("cut\0after", 9));
             r[3] = sharedRect(INT_MAX, INT_MIN, "\xe5\xbc\xa0\xe4\xb8\x89");
             r[4].nickname = std::string(400, 'x');
         }},
        {"a name cut at a NUL differs after it",
         [](Rects &r) { r[2].nickname = std::string("cut\0other", 9); }},
        {"a tile more in front", [](Rects &r) { r.insert(r.begin(), sharedRect(99, 3, "T3")); }},
        {"no tiles", [](Rects &r) { r.clear(); }},
        {"no tiles again", [](Rects &) {}},
        {"tiles again", [](Rects &r) { r.assign(3, sharedRect(1, 0, "")); }},
    };
    // What holds the text between two messages: the writer's own last text,
    // another message's text every other step, or a copy of the writer's
    // last text that it is not told is its own.
    enum class Between { Own, Other, OwnCopy };
    for (Between between : {Between::Own, Between::Other, Between::OwnCopy}) {
        RSharedRectsText message;
        std::string text;
        bool holdsLast = false;
        int step = 0;
        // No layout (a new writer's first message), one, three, then a
        // first layout of another kind (its text before the list changes)
        // and none.
        for (int layouts : {0, 1, 3, 2, 0, 3}) {
            // Each pass over the steps starts from the 24 tiles the steps'
            // places assume; the message writer keeps the last pass's text.
            Rects rects;
            for (int i = 0; i < 24; ++i)
                rects.push_back(sharedRect(i, 0, ""));
            for (const auto &[name, change] : steps) {
                change(rects);
                slothjson::RRtcLayoutInfos_t shape;
                slothjson::RRtcLayoutInfos_t whole;
                std::vector<slothjson::RRtcLayoutInfoRect_t> records;
                for (const RSharedRectsText::Rect &r : rects)
                    records.push_back(recordOf(r));
                for (int i = 0; i < layouts; ++i) {
                    const bool other = layouts == 2 && i == 0;
                    // One step changes the style of the layout shown last.
                    const bool restyled = std::strcmp(name, "another style, the same tiles") == 0;
                    slothjson::RRtcLayoutInfo_t l =
                        info(i == 0 && !other ? "2" : "1",
                             i == 0                         ? 104
                             : restyled && i + 1 == layouts ? 3
                                                            : 0,
                             std::vector<slothjson::RRtcLayoutInfoRect_t>());
                    l.displayid = i + 1;
                    l.isUseLectureToEnd = i == 1 || other;
                    shape.layoutInfos.push_back(l);
                    l.rectList = records;
                    whole.layoutInfos.push_back(l);
                }
                std::string expected;
                ASSERT_TRUE(slothjson::dump_to_string(whole, expected)) << name;
                const std::string before = text;
                message.nextRects(rects.size()) = rects;
                const bool changed = message.write(shape, text, holdsLast);
                const std::string where = std::string(name) + ", " + std::to_string(layouts) +
                                          " layout(s), between " +
                                          std::to_string(static_cast<int>(between));
                EXPECT_EQ(text, expected) << where;
                EXPECT_EQ(changed, !holdsLast || text != before) << where;
                holdsLast = true;
                if (between == Between::Other && ++step % 2 == 0) {
                    text = "{\"layoutInfos\":[]}";
                    holdsLast = false;
                } else if (between == Between::OwnCopy) {
                    // A new string of the same text: only the caller knows.
                    text = std::string(text.data(), text.size());
                    holdsLast = false;
                }
            }
        }
    }
}
