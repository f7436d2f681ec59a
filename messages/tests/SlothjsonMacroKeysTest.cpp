#include "messages/runtime/SlothjsonCoders.h"
#include "messages/tests/TMacroKeys_t.h"

#include <gtest/gtest.h>

#include <string>

using namespace slothjson;

// The record builds at all (that is most of the test), and the renamed
// members still read and write their keys as spelled.
TEST(SlothjsonMacroKeys, MacroNamedKeysGetRenamedMembersAndKeepTheirJsonSpelling)
{
    TMacroKeys_t record;
    std::string text;
    ASSERT_TRUE(dump_to_string(record, text));
    EXPECT_EQ(text, R"({"errno":1,"NULL":"n","EOF":2,"UINT64_C":3,"EINVAL":4,"MTU":5})");

    ASSERT_TRUE(load_from_string(
        R"({"errno":11,"NULL":"m","EOF":12,"UINT64_C":13,"EINVAL":14,"MTU":15})", record));
    EXPECT_EQ(record.errno_, 11);
    EXPECT_EQ(record.NULL_, "m");
    EXPECT_EQ(record.EOF_, 12);
    EXPECT_EQ(record.UINT64_C_, 13u);
    EXPECT_EQ(record.EINVAL_, 14);
    EXPECT_EQ(record.MTU, 15);
    EXPECT_TRUE(record.has_errno_ && record.has_NULL_ && record.has_UINT64_C_ && record.has_MTU);
}
