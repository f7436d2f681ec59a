// The application's list-and-map record: a list of int and a map of text to
// int, both through load, dump and comparison, and refused when outside text
// puts the wrong kind in either.

#include "messages/RVecDictVal_t.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using slothjson::RVecDictVal_t;

TEST(RVecDictVal, ListAndMapLoadAndDumpBack)
{
    RVecDictVal_t r;
    ASSERT_TRUE(slothjson::load_from_string(
        R"({"vec_val":[1,-2,2147483647,-2147483648],"dict_val":{"b":-3,"a":1,"":0}})", r));
    EXPECT_TRUE(r.has_vec_val);
    EXPECT_TRUE(r.has_dict_val);
    EXPECT_EQ(r.vec_val, (std::vector<int>{1, -2, 2147483647, -2147483647 - 1}));
    EXPECT_EQ(r.dict_val, (std::map<std::string, int>{{"", 0}, {"a", 1}, {"b", -3}}));

    std::string text;
    ASSERT_TRUE(slothjson::dump_to_string(r, text));
    RVecDictVal_t back;
    ASSERT_TRUE(slothjson::load_from_string(text, back));
    EXPECT_EQ(back, r);
    back.dict_val["a"] = 2;
    EXPECT_NE(back, r);

    RVecDictVal_t empty;
    ASSERT_TRUE(slothjson::load_from_string("{}", empty));
    EXPECT_FALSE(empty.has_vec_val);
    EXPECT_FALSE(empty.has_dict_val);
    EXPECT_TRUE(empty.vec_val.empty());
    ASSERT_TRUE(slothjson::dump_to_string(empty, text));
    EXPECT_EQ(text, R"({"vec_val":[],"dict_val":{}})");
}

TEST(RVecDictVal, WrongKindsAreRefused)
{
    for (const char *text :
         {R"({"vec_val":[1,"x"]})", R"({"vec_val":[2147483648]})", R"({"vec_val":[1.5]})",
          R"({"vec_val":{}})", R"({"vec_val":null})", R"({"dict_val":{"a":"1"}})",
          R"({"dict_val":[]})", R"({"dict_val":{"a":4294967296}})", "[]", "not json"}) {
        RVecDictVal_t r;
        EXPECT_FALSE(slothjson::load_from_string(text, r)) << text;
    }
}

} // namespace
