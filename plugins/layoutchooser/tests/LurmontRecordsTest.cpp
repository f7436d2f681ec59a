// The chooser's own revision of the layout records: their defaults and key
// order, what decoding accepts and what it leaves behind, skip flags, and
// that copies and assignment treat the flags as the generated records do.
// The system's later revision of the same names is linked in beside them.
#include "plugins/layoutchooser/records/LurmontRect_t.h"
#include "plugins/layoutchooser/records/Lurmont_t.h"
#include "plugins/layoutchooser/records/RLayouts_t.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    EXPECT_TRUE(slothjson::dump_to_string(record, text));
    return text;
}

const char *const kRectZero = R"({"top_left":{"x":0,"y":0},"size":{"w":0,"h":0}})";
const char *const kRectFZero = R"({"top_left":{"x":0.0,"y":0.0},"size":{"w":0.0,"h":0.0}})";

} // namespace

TEST(LurmontRecords, DefaultsEncodeEveryKeyInSchemaOrder)
{
    EXPECT_EQ(json(slothjson::Lurmont_t()), std::string(R"({"modeid":-1,"pri":0,"geo":)") +
                                                kRectZero + R"(,"layoutstyle":0,"rects":[]})");
    EXPECT_EQ(json(slothjson::LurmontRect_t()), std::string(R"({"rectid":-1,"rectF":)") +
                                                    kRectFZero + R"(,"rect":)" + kRectZero + "}");
    EXPECT_EQ(json(slothjson::RLayouts_t()), R"({"layouts":[]})");
}

TEST(LurmontRecords, DecodingAcceptsOnlyWhatTheSchemaSays)
{
    struct Case
    {
        const char *what;
        const char *text;
        bool decodes;
    };
    const Case cases[] = {
        {"an empty object", "{}", true},
        {"a full template", R"({"modeid":3,"pri":1,"layoutstyle":2,"rects":[{"rectid":4}]})", true},
        {"modeid null", R"({"modeid":null})", false},
        {"modeid with a fraction", R"({"modeid":3.0})", false},
        {"modeid as a string of digits", R"({"modeid":"3"})", false},
        {"modeid past 32 bits", R"({"modeid":4294967295})", false},
        {"geo as an array", R"({"geo":[0,0,1,1]})", false},
        {"an array", "[]", false},
        {"a string", R"("modeid")", false},
        {"a tile's fraction written as an integer", R"({"rects":[{"rectF":{"top_left":{"x":1}}}]})",
         false},
    };
    for (const Case &c : cases) {
        slothjson::Lurmont_t record;
        EXPECT_EQ(slothjson::load_from_string(c.text, record), c.decodes) << c.what;
    }
}

TEST(LurmontRecords, WhatADecodeLeavesBehind)
{
    slothjson::Lurmont_t empty;
    ASSERT_TRUE(slothjson::load_from_string("{}", empty));
    EXPECT_EQ(empty, slothjson::Lurmont_t());
    EXPECT_FALSE(empty.has_modeid || empty.has_pri || empty.has_geo || empty.has_layoutstyle ||
                 empty.has_rects);

    // A present null fails and still counts as present; members after it
    // are not read.
    slothjson::Lurmont_t nulled;
    EXPECT_FALSE(slothjson::load_from_string(R"({"modeid":null,"pri":5})", nulled));
    EXPECT_TRUE(nulled.has_modeid);
    EXPECT_EQ(nulled.pri, 0);
    EXPECT_FALSE(nulled.has_pri);

    // Members before a failure keep what they read.
    slothjson::Lurmont_t partial;
    EXPECT_FALSE(slothjson::load_from_string(R"({"modeid":7,"pri":"high"})", partial));
    EXPECT_EQ(partial.modeid, 7);

    // Lists are appended to, never emptied first.
    slothjson::Lurmont_t twice;
    const char *text = R"({"rects":[{"rectid":1},{"rectid":2}]})";
    ASSERT_TRUE(slothjson::load_from_string(text, twice));
    ASSERT_TRUE(slothjson::load_from_string(text, twice));
    ASSERT_EQ(twice.rects.size(), 4u);
    EXPECT_EQ(twice.rects[2].rectid, 1);
    ASSERT_TRUE(slothjson::load_from_string(R"({"rects":[]})", twice));
    EXPECT_EQ(twice.rects.size(), 4u);

    // Keys of the later revision are not this one's: they are passed over.
    slothjson::LurmontRect_t later;
    ASSERT_TRUE(slothjson::load_from_string(R"({"rectid":9,"recttype":1})", later));
    EXPECT_EQ(json(later), std::string(R"({"rectid":9,"rectF":)") + kRectFZero + R"(,"rect":)" +
                               kRectZero + "}");
}

TEST(LurmontRecords, SkipFlagsAndFlagsOnCopyAndAssignment)
{
    slothjson::Lurmont_t skipped;
    skipped.skip_rects = true;
    EXPECT_EQ(json(skipped),
              std::string(R"({"modeid":-1,"pri":0,"geo":)") + kRectZero + R"(,"layoutstyle":0})");

    slothjson::Lurmont_t decoded;
    ASSERT_TRUE(slothjson::load_from_string(R"({"modeid":2})", decoded));
    const slothjson::Lurmont_t copy(decoded);
    EXPECT_TRUE(copy.has_modeid) << "a copy takes the flags";

    slothjson::Lurmont_t target;
    target.skip_pri = true;
    target = decoded;
    EXPECT_EQ(target.modeid, 2);
    EXPECT_FALSE(target.has_modeid) << "assignment keeps the target's flags";
    EXPECT_TRUE(target.skip_pri);
    EXPECT_EQ(target, decoded) << "equality looks at the data only";
}
