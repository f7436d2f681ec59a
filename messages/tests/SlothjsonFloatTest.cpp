// The float kind: what it reads (the double kind's numbers, within the float
// range), and the shortest text it writes.

#include "messages/tests/TFloats_t.h"

#include "messages/runtime/SlothjsonCoders.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using slothjson::TFloats_t;

namespace {

// Checks the conversion between JSON numbers and 32-bit floats in both directions, through a
// record with single floats, a list and a map. The read table gives the float each literal must
// store, with the shorthand defined here marking a refusal. The write table goes the other way and
// loads every text again, both from a direct dump and from an encoded value. The last tests cover
// the containers and the values JSON cannot express.
constexpr std::nullopt_t no = std::nullopt;

TEST(SlothjsonFloat, ReadsNumbersWithFractionOrExponentWithinTheFloatRange)
{
    struct Case
    {
        const char *json;
        // Empty means the load must return false and f must keep its default of 0.5.
        std::optional<float> stored;
    };
    // The limit is decided by rounding. Halfway between FLT_MAX and the next step, 2^128, lies
    // about 3.40282357e38: 3.40282356e38 is below it and becomes FLT_MAX, 3.4028236e38 is above it
    // and would become infinity. At the low end 1e-45 is nearer to the smallest subnormal, about
    // 1.4e-45, than to zero.
    const Case cases[] = {
        {"1.5", 1.5f},
        {"1e2", 100.0f},
        {"-0.25", -0.25f},
        {"0.1", 0.1f},
        {"18446744073709551616", 18446744073709551616.0f}, // beyond 64 bits: a double
        {"5", no},                                         // an integer, as for double
        {"-1", no},
        {"\"1.5\"", no},
        {"true", no},
        {"null", no},
        {"[]", no},
        {"3.4028235e38", FLT_MAX},  // the largest float's own short text
        {"3.40282356e38", FLT_MAX}, // still rounds down to it
        {"3.4028236e38", no},       // rounds to infinity: out of range
        {"-3.4028236e38", no},
        {"1e39", no},
        {"-1e39", no},
        {"1e308", no},
        {"1e-50", 0.0f}, // underflow is no error: it reads as zero
        {"1e-45", FLT_TRUE_MIN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        TFloats_t record;
        const bool loaded =
            slothjson::load_from_string(std::string("{\"f\":") + c.json + "}", record);
        EXPECT_EQ(loaded, c.stored.has_value());
        // The flag reports that the key was there, so it is set for refused values too.
        EXPECT_TRUE(record.has_f);
        EXPECT_EQ(record.f, c.stored ? *c.stored : 0.5f) << "a refused value changes nothing";
    }
}

TEST(SlothjsonFloat, WritesTheShortestTextThatReadsBackTheSameFloat)
{
    struct Case
    {
        float value;
        const char *text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {0.5f, "0.5"},
        {1.0f / 3.0f, "0.33333334"},
        {1e5f, "1e+05"},
        {123456.0f, "123456.0"},
        {16777216.0f, "16777216.0"},
        {FLT_MAX, "3.4028235e+38"},
        {-FLT_MAX, "-3.4028235e+38"},
        {FLT_TRUE_MIN, "1e-45"},
        {FLT_MIN, "1.1754944e-38"},
        {0.0001f, "0.0001"},
        {1.5e-7f, "1.5e-07"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TFloats_t record;
        record.f = c.value;
        // With the other members skipped, the text holds f alone and can be compared whole.
        record.skip_zero = record.skip_top = record.skip_fs = record.skip_fm = true;
        std::string text;
        ASSERT_TRUE(slothjson::dump_to_string(record, text));
        EXPECT_EQ(text, std::string("{\"f\":") + c.text + "}");
        TFloats_t back;
        ASSERT_TRUE(slothjson::load_from_string(text, back));
        // Negative zero equals zero under ==, so only the sign bit shows whether "-0.0" kept its
        // sign.
        EXPECT_EQ(std::signbit(back.f), std::signbit(c.value));
        EXPECT_EQ(back.f, c.value);

        // The encoded value holds the same short text.
        rapidjson::Document document;
        rapidjson::Value value;
        ASSERT_TRUE(record.encode(document.GetAllocator(), value));
        std::string written;
        ASSERT_TRUE(slothjson::write_value_to_string(value, written));
        TFloats_t again;
        ASSERT_TRUE(slothjson::load_from_string(written, again));
        EXPECT_EQ(again.f, c.value);
    }
}

TEST(SlothjsonFloat, DefaultsListsAndMapsRoundTrip)
{
    TFloats_t record;
    EXPECT_EQ(record.f, 0.5f);
    EXPECT_EQ(record.top, FLT_MAX);
    std::string text;
    ASSERT_TRUE(slothjson::dump_to_string(record, text));
    EXPECT_EQ(text, R"({"f":0.5,"zero":0.0,"top":3.4028235e+38,"fs":[],"fm":{}})");

    record.fs = {0.1f, -2.0f, 1e-45f};
    // The map is filled with b first but written with a first. The whole number comes out as 7.0
    // and not 7, since a bare integer would be refused when read back.
    record.fm = {{"b", 0.2f}, {"a", 7.0f}};
    ASSERT_TRUE(slothjson::dump_to_string(record, text));
    EXPECT_EQ(text, R"({"f":0.5,"zero":0.0,"top":3.4028235e+38,"fs":[0.1,-2.0,1e-45],)"
                    R"("fm":{"a":7.0,"b":0.2}})");
    TFloats_t back;
    ASSERT_TRUE(slothjson::load_from_string(text, back));
    EXPECT_EQ(back, record);

    // One element out of range fails the list, keeping the ones before it.
    TFloats_t partial;
    EXPECT_FALSE(slothjson::load_from_string(R"({"fs":[1.5,1e40,2.5]})", partial));
    EXPECT_EQ(partial.fs, std::vector<float>{1.5f});
}

TEST(SlothjsonFloat, NotANumberAndInfinityAreNotWritten)
{
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        TFloats_t record;
        record.f = bad;
        // The earlier content must survive a failed dump, so a caller never sees half a record in
        // its string.
        std::string text = "unchanged";
        EXPECT_FALSE(slothjson::dump_to_string(record, text));
        EXPECT_EQ(text, "unchanged");
        // Encoding into a value has to refuse the number by itself, as no text is written on this
        // path.
        rapidjson::Document document;
        rapidjson::Value value;
        EXPECT_FALSE(record.encode(document.GetAllocator(), value));
    }
}

} // namespace
