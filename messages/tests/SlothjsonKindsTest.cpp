// What each scalar kind accepts from each kind of JSON value, what it stores
// and what happens to the presence flag.

#include "messages/tests/TScalars_t.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using slothjson::TScalars_t;

namespace {

// The literals every kind is fed, in the order of the expectation tables below.
const char *const kInputs[] = {
    "0",                    // 0
    "-1",                   // 1
    "2147483647",           // 2  2^31-1
    "2147483648",           // 3  2^31
    "4294967295",           // 4  2^32-1
    "4294967296",           // 5  2^32
    "-2147483649",          // 6  -2^31-1
    "9223372036854775808",  // 7  2^63
    "18446744073709551615", // 8  2^64-1
    "18446744073709551616", // 9  2^64: too large for 64 bits, a double
    "1.0",                  // 10
    "1e2",                  // 11
    "\"1\"",                // 12
    "true",                 // 13
    "null",                 // 14
    "[]",                   // 15
    "{}",                   // 16
};
// Used as the bound of every expectation table. A table with too many entries does not compile,
// but one that is too short is filled up with empty optionals, which read as refusals, so a new
// input needs an entry in each table.
constexpr std::size_t kCount = sizeof kInputs / sizeof kInputs[0];

// Marks a refused input in the tables.
constexpr std::nullopt_t no = std::nullopt;

// The pointers to members let one loop serve every kind: member selects the value and has its
// presence flag. Taking the table by reference keeps its length in the type, so it must match the
// inputs.
template <class T>
void expectKind(const char *key, T TScalars_t::*member, bool TScalars_t::*has,
                const std::optional<T> (&expected)[kCount])
{
    for (std::size_t i = 0; i < kCount; ++i) {
        SCOPED_TRACE(std::string(key) + " given " + kInputs[i]);
        // Builds an object with a single member, for example {"i":4294967296} for key i and input
        // 5.
        const std::string text = std::string("{\"") + key + "\":" + kInputs[i] + "}";
        // A new record for each input, so that the flag and the value can only come from this
        // load; the untouched one supplies the default to compare with after a refusal.
        TScalars_t record;
        const TScalars_t untouched;
        const bool loaded = slothjson::load_from_string(text, record);
        EXPECT_EQ(loaded, expected[i].has_value());
        EXPECT_TRUE(record.*has) << "a key that is there sets the flag, accepted or not";
        if (expected[i])
            EXPECT_EQ(record.*member, *expected[i]);
        else
            EXPECT_EQ(record.*member, untouched.*member) << "a refused value changes nothing";
    }
}

// Each table lists, in the order of kInputs, what the kind stores (no: refused).
// clang-format off
TEST(SlothjsonKinds, IntTakesOnlyTheIntRange)
{
    // Only the first three inputs fit. 2^31 is refused and not wrapped to a negative number.
    const std::optional<int> expected[kCount] = {
        0, -1, 2147483647, no, no, no, no, no, no, no,
        no, no, no, no, no, no, no};
    expectKind("i", &TScalars_t::i, &TScalars_t::has_i, expected);
}

TEST(SlothjsonKinds, UnsignedTakesIntAndUintKeepingTheLow32Bits)
{
    // -1 is stored as 2^32-1, the same value the input 4294967295 gives, while 2^32 is refused
    // although its low 32 bits would be zero.
    const std::optional<unsigned> expected[kCount] = {
        0u, 4294967295u, 2147483647u, 2147483648u, 4294967295u, no, no, no, no, no,
        no, no, no, no, no, no, no};
    expectKind("u", &TScalars_t::u, &TScalars_t::has_u, expected);
}

TEST(SlothjsonKinds, Int64TakesTheSigned64BitRange)
{
    // Takes -2^31-1, which the int and unsigned kinds refuse, and ends before 2^63, one more than
    // the largest signed value.
    const std::optional<std::int64_t> expected[kCount] = {
        0, -1, 2147483647, 2147483648, 4294967295, 4294967296, -2147483649, no, no, no,
        no, no, no, no, no, no, no};
    expectKind("i64", &TScalars_t::i64, &TScalars_t::has_i64, expected);
}

TEST(SlothjsonKinds, Uint64TakesUint64AndSignExtendsInt)
{
    // Negative numbers are taken only within the int range: -1 becomes 2^64-1, but -2^31-1 at
    // index 6 is refused even though it would fit 64 bits.
    const std::optional<std::uint64_t> expected[kCount] = {
        0u, UINT64_C(18446744073709551615), 2147483647u, 2147483648u, 4294967295u,
        UINT64_C(4294967296), no, UINT64_C(9223372036854775808), UINT64_C(18446744073709551615), no,
        no, no, no, no, no, no, no};
    expectKind("u64", &TScalars_t::u64, &TScalars_t::has_u64, expected);
}

TEST(SlothjsonKinds, DoubleTakesOnlyNumbersWithFractionExponentOrBeyond64Bits)
{
    // What counts is how the parser classed the number, not its value: 0 is an integer and
    // refused, 1.0 is a double and taken. 2^64 has no fraction either, but it is too large for an
    // integer and so arrives as a double.
    const std::optional<double> expected[kCount] = {
        no, no, no, no, no, no, no, no, no, 18446744073709551616.0,
        1.0, 100.0, no, no, no, no, no};
    expectKind("d", &TScalars_t::d, &TScalars_t::has_d, expected);
}

TEST(SlothjsonKinds, BoolTakesBooleansAndTheIntRange)
{
    // The default is true, so the false of "0" shows the value was stored.
    const std::optional<bool> expected[kCount] = {
        false, true, true, no, no, no, no, no, no, no,
        no, no, no, true, no, no, no};
    expectKind("b", &TScalars_t::b, &TScalars_t::has_b, expected);
}

TEST(SlothjsonKinds, StringTakesOnlyStrings)
{
    // Numbers, booleans and null are not turned into text; only the quoted 1 is stored.
    const std::optional<std::string> expected[kCount] = {
        no, no, no, no, no, no, no, no, no, no,
        no, no, std::string("1"), no, no, no, no};
    expectKind("s", &TScalars_t::s, &TScalars_t::has_s, expected);
}
// clang-format on

TEST(SlothjsonKinds, BoolGivenFalseOrSeven)
{
    TScalars_t record;
    ASSERT_TRUE(slothjson::load_from_string(R"({"b":false})", record));
    EXPECT_FALSE(record.b);
    // A number other than 0 reads as true, negative ones included.
    ASSERT_TRUE(slothjson::load_from_string(R"({"b":-7})", record));
    EXPECT_TRUE(record.b);
    EXPECT_FALSE(slothjson::load_from_string(R"({"b":"true"})", record));
}

TEST(SlothjsonKinds, IntAtTheLowEnd)
{
    TScalars_t record;
    ASSERT_TRUE(slothjson::load_from_string(R"({"i":-2147483648})", record));
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ(record.i, -2147483647 - 1);
    // A number with a fraction part is refused even when its value is whole.
    EXPECT_FALSE(slothjson::load_from_string(R"({"i":5.0})", record));
}

// What each kind writes, and that it reads back the same.
TEST(SlothjsonKinds, WritesEachKindSoItReadsBack)
{
    TScalars_t record;
    record.i = -2147483647 - 1;
    record.u = 4294967295u;
    record.i64 = INT64_C(-9223372036854775807) - 1;
    record.u64 = UINT64_C(18446744073709551615);
    // Has to be written as 5.0: the double kind would refuse a plain 5 when the text is read back.
    record.d = 5.0;
    record.b = false;
    record.s = "x";
    std::string text;
    ASSERT_TRUE(slothjson::dump_to_string(record, text));
    EXPECT_EQ(text, R"({"i":-2147483648,"u":4294967295,"i64":-9223372036854775808,)"
                    R"("u64":18446744073709551615,"d":5.0,"b":false,"s":"x"})");
    TScalars_t back;
    ASSERT_TRUE(slothjson::load_from_string(text, back));
    EXPECT_EQ(back, record);

    record.d = 0.1;
    ASSERT_TRUE(slothjson::dump_to_string(record, text));
    // The record from the first round is reused; every key is present in the text, so each of its
    // values is overwritten.
    ASSERT_TRUE(slothjson::load_from_string(text, back));
    EXPECT_EQ(back.d, 0.1) << "the shortest form that reads back the same value";
}

} // namespace
