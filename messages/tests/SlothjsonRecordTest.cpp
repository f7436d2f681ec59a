// The record rules: presence and skip flags, stopping at the first refused
// member, lists and maps, copying, assignment, equality, the generated shapes
// (awkward keys, aliases, settings, per-member defaults, options) and the
// limits on what comes from outside.

#include "messages/runtime/SlothjsonCoders.h"
#include "messages/tests/TBar_t.h"
#include "messages/tests/TBranch_t.h"
#include "messages/tests/TContainers_t.h"
#include "messages/tests/TDefaults_t.h"
#include "messages/tests/TDeviceList_t.h"
#include "messages/tests/TEmpty_t.h"
#include "messages/tests/TFlagCopy_t.h"
#include "messages/tests/TForest_t.h"
#include "messages/tests/TIds_t.h"
#include "messages/tests/TInOnly_t.h"
#include "messages/tests/TItemCopy_t.h"
#include "messages/tests/TKeys_t.h"
#include "messages/tests/TNames_t.h"
#include "messages/tests/TOutOnly_t.h"
#include "messages/tests/TPlain_t.h"
#include "messages/tests/TReply_t.h"
#include "messages/tests/TScalars_t.h"
#include "messages/tests/TSettings_t.h"
#include "messages/tests/TTree_t.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

using namespace slothjson;

namespace {

// Pins the rules generated records share when they are loaded, dumped, copied, assigned and
// compared. Loading goes through the members in schema order: a missing key clears its has_ flag
// and keeps the value, and a refused value ends the decoding. Dumping leaves out the members whose
// skip_ flag is set and does not look at the has_ flags. Later tests turn to types that contain
// themselves, the limits on nesting, and loads that follow or enclose one another on a thread.
// This helper serves the tests where writing must succeed.
template <class T> std::string dump(const T &record)
{
    std::string text;
    EXPECT_TRUE(dump_to_string(record, text));
    return text;
}

// Repeats open, then adds inner, then repeats close, so "[" and "]" three times around nothing
// give [[[]]]. An empty close leaves the text unfinished on purpose.
std::string nested(const std::string &open, const std::string &inner, const std::string &close,
                   unsigned times)
{
    std::string text;
    for (unsigned i = 0; i < times; ++i)
        text += open;
    text += inner;
    for (unsigned i = 0; i < times; ++i)
        text += close;
    return text;
}

// Loading -------------------------------------------------------------------------

TEST(SlothjsonRecord, EmptyObjectLoadsAndLeavesTheDefaults)
{
    TScalars_t record;
    ASSERT_TRUE(load_from_string("{}", record));
    EXPECT_EQ(record, TScalars_t());
    EXPECT_FALSE(record.has_i || record.has_u || record.has_i64 || record.has_u64 || record.has_d ||
                 record.has_b || record.has_s);
}

TEST(SlothjsonRecord, TextThatIsNoObjectFailsAtTheFirstMember)
{
    for (const char *text : {"[]", "5", "null", "", "{} x", "{", "{\"i\":1,}", "{'i':1}",
                             "{\"i\":NaN}", "\"text\"", "{\"i\":1} {}"}) {
        SCOPED_TRACE(text);
        TScalars_t record;
        // Set by hand first, since a new record has the flag clear and the check below would prove
        // nothing.
        record.has_i = true;
        // Covers texts that do not parse, such as a trailing comma or a second root, as well as
        // sound JSON whose root is no object. Either way the values stay at their defaults.
        EXPECT_FALSE(load_from_string(text, record));
        EXPECT_FALSE(record.has_i) << "the first member's flag is cleared";
        EXPECT_EQ(record, TScalars_t());
    }
}

TEST(SlothjsonRecord, NullIsRefusedWithTheFlagSet)
{
    TScalars_t record;
    // Null is not treated as an absent key: the load fails, and u keeps its default of 7.
    EXPECT_FALSE(load_from_string(R"({"u":null})", record));
    EXPECT_TRUE(record.has_u);
    EXPECT_EQ(record.u, 7u);
}

TEST(SlothjsonRecord, DecodingStopsAtTheFirstRefusedMemberInSchemaOrder)
{
    TScalars_t record;
    // The text lists the members out of schema order: order is the schema's.
    EXPECT_FALSE(load_from_string(R"({"s":"new","u64":9,"i64":"x","u":2,"i":1})", record));
    EXPECT_EQ(record.i, 1);
    EXPECT_TRUE(record.has_i);
    EXPECT_EQ(record.u, 2u);
    EXPECT_TRUE(record.has_u);
    EXPECT_EQ(record.i64, 7) << "the refused member keeps its value";
    EXPECT_TRUE(record.has_i64) << "and its flag stays set";
    // The 9 and "new" in the text are valid but come after i64 in the schema. After a failed load
    // the record therefore holds new values up to the refused member and old ones from there on.
    EXPECT_EQ(record.u64, 7u) << "later members are untouched";
    EXPECT_FALSE(record.has_u64);
    EXPECT_EQ(record.s, "seven");
    EXPECT_FALSE(record.has_s);
}

TEST(SlothjsonRecord, PresenceFlagsTellWhatTheLastDecodingSaw)
{
    TScalars_t record;
    ASSERT_TRUE(load_from_string(R"({"i":1,"s":"a"})", record));
    ASSERT_TRUE(record.has_i && record.has_s);
    // Loading does not reset the record first, so i keeps the 1 of the earlier load, and only its
    // flag says that this text had no such key.
    ASSERT_TRUE(load_from_string(R"({"u":3})", record));
    EXPECT_FALSE(record.has_i) << "cleared when the key is missing this time";
    EXPECT_EQ(record.i, 1) << "the value stays";
    EXPECT_TRUE(record.has_u);
    EXPECT_FALSE(record.has_s);
}

TEST(SlothjsonRecord, KeysMatchExactlyAndTheFirstDuplicateWins)
{
    TScalars_t record;
    // The keys "I", "i " and "ii" are unknown and passed over without an error. Of the two exact
    // matches the first is used.
    ASSERT_TRUE(load_from_string(R"({"i":1,"i":2,"I":3,"i ":4,"ii":5})", record));
    EXPECT_EQ(record.i, 1);
    ASSERT_TRUE(load_from_string(R"({"I":3})", record));
    EXPECT_FALSE(record.has_i);
    EXPECT_EQ(record.i, 1);
}

TEST(SlothjsonRecord, KeyOrderOfTheTextDoesNotMatter)
{
    TScalars_t a, b;
    ASSERT_TRUE(load_from_string(R"({"i":1,"u":2,"s":"x","d":0.5})", a));
    ASSERT_TRUE(load_from_string(R"({"d":0.5,"s":"x","u":2,"i":1})", b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(dump(a), dump(b));
    // i64, u64 and b were in neither text but are written with their defaults, because a missing
    // key does not keep a member out of the dump.
    EXPECT_EQ(dump(a), R"({"i":1,"u":2,"i64":7,"u64":7,"d":0.5,"b":true,"s":"x"})");
}

TEST(SlothjsonRecord, StringsEndAtTheFirstNul)
{
    TScalars_t record;
    // The parser turns the escape into a real zero byte inside the string, and the record keeps
    // only what stands before it.
    ASSERT_TRUE(load_from_string(R"({"s":"ab\u0000cd"})", record));
    EXPECT_EQ(record.s, "ab");

    // The length has to be given, since a string built from the bare literal would already end at
    // the zero byte and the dump would have nothing to cut.
    record.s = std::string("xy\0z", 4);
    record.skip_i = record.skip_u = record.skip_i64 = record.skip_u64 = record.skip_d =
        record.skip_b = true;
    EXPECT_EQ(dump(record), R"({"s":"xy"})");
}

TEST(SlothjsonRecord, TextReadsUpToItsFirstNul)
{
    TScalars_t record;
    // The 15 bytes are seven of JSON, the zero byte and seven of "garbage". Without the zero byte,
    // text after the root makes the load fail, as an earlier test shows.
    EXPECT_TRUE(load_from_string(std::string("{\"i\":3}\0garbage", 15), record));
    EXPECT_EQ(record.i, 3);
}

TEST(SlothjsonRecord, InvalidUtf8IsCarriedAsBytes)
{
    TScalars_t record;
    // The bytes FF and FE occur in no valid UTF-8 text, so this shows that loading neither checks
    // nor replaces them.
    ASSERT_TRUE(load_from_string("{\"s\":\"\xff\xfe\"}", record));
    EXPECT_EQ(record.s, "\xff\xfe");
}

// Writing -----------------------------------------------------------------------------

TEST(SlothjsonRecord, DefaultsOfEveryFormAreWritten)
{
    // The double 1e-7 is written with a one-digit exponent, whereas the float kind writes 1.5e-07
    // with two. Text beyond ASCII is written as its UTF-8 bytes, not as escapes.
    EXPECT_EQ(dump(TDefaults_t()),
              "{\"low\":-2147483648,\"high\":2147483647,\"lowest\":-9223372036854775808,"
              "\"widest\":18446744073709551615,\"mask\":4294967295,\"ratio\":-1.5,"
              "\"whole\":0.0,\"tiny\":1e-7,\"on\":true,\"off\":false,\"plain\":0,\"none\":\"\","
              "\"text\":\"quote \\\" backslash \\\\ tab \\t \xc3\xa9 \xe4\xb8\xad\xe6\x96\x87\","
              "\"ints\":[]}");
}

TEST(SlothjsonRecord, SkippedMembersAreLeftOut)
{
    TScalars_t record;
    record.skip_i = record.skip_u = record.skip_i64 = record.skip_u64 = record.skip_d =
        record.skip_b = record.skip_s = true;
    // With every member skipped the result is still an object, not an empty text.
    EXPECT_EQ(dump(record), "{}");
    record.skip_u64 = false;
    EXPECT_EQ(dump(record), R"({"u64":7})");
    ASSERT_TRUE(load_from_string(R"({"i":9})", record));
    EXPECT_TRUE(record.skip_i) << "decoding never touches a skip flag";
}

TEST(SlothjsonRecord, ControlCharactersAreEscaped)
{
    TScalars_t record;
    record.s = "a\nb\x01\"\\/";
    // The dump is complete before the load begins, so the record can safely be both the source of
    // the text and the target of the load.
    ASSERT_TRUE(load_from_string(dump(record), record));
    EXPECT_EQ(record.s, "a\nb\x01\"\\/");
    EXPECT_NE(dump(record).find(R"("s":"a\nb\u0001\"\\/")"), std::string::npos) << dump(record);
}

TEST(SlothjsonRecord, NonFiniteDoublesFailTheDumpAndLeaveTheText)
{
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        TScalars_t record;
        record.d = bad;
        std::string text = "before";
        EXPECT_FALSE(dump_to_string(record, text));
        EXPECT_EQ(text, "before");

        rapidjson::Document document;
        rapidjson::Value value;
        EXPECT_FALSE(record.encode(document.GetAllocator(), value));
        EXPECT_TRUE(value.IsObject());
        // The schema has i, u, i64 and u64 before d, so a refused encoding leaves a partly filled
        // object that the caller must not use as a whole record.
        EXPECT_EQ(value.MemberCount(), 4u) << "members before the double stay";

        // Here no record is involved, which shows that the writer itself also refuses such a
        // number.
        rapidjson::Value raw(bad);
        EXPECT_FALSE(write_value_to_string(raw, text));
        EXPECT_EQ(text, "before");

        // The check applies only to what is written, so a skipped member may hold any value.
        record.skip_d = true;
        EXPECT_TRUE(dump_to_string(record, text)) << "a skipped double is not written";
    }
}

TEST(SlothjsonRecord, EncodedValueOutlivesTheRecord)
{
    // The document owns the allocator that holds the encoded strings, so it has to live at least
    // as long as the value; the record is gone at the end of the inner block.
    rapidjson::Document document;
    rapidjson::Value value;
    {
        auto record = std::make_unique<TContainers_t>();
        // The strings are long on purpose. RapidJSON keeps short ones inside the value itself, so
        // they would survive even if the encoding merely pointed at the record's text.
        record->names.push_back(std::string(100, 'n'));
        record->props[std::string(50, 'k')] = std::string(60, 'v');
        record->item.name = "item name that is longer than any small-string buffer";
        ASSERT_TRUE(record->encode(document.GetAllocator(), value));
        // Overwriting the strings before the record is destroyed makes a leftover pointer show up
        // as wrong text.
        record->names[0] = "changed";
        record->item.name.assign(80, 'z');
    }
    std::string text;
    ASSERT_TRUE(write_value_to_string(value, text));
    EXPECT_NE(text.find(std::string(100, 'n')), std::string::npos);
    EXPECT_NE(text.find("\"" + std::string(50, 'k') + "\":\"" + std::string(60, 'v') + "\""),
              std::string::npos);
    EXPECT_NE(text.find("item name that is longer"), std::string::npos);
}

TEST(SlothjsonRecord, EncodeAndDumpWriteTheSameText)
{
    TContainers_t record;
    ASSERT_TRUE(load_from_string(
        R"({"ints":[3,1],"names":["b","a"],"flags":[true,false],"items":[{"id":4}],)"
        R"("byName":{"z":{"name":"last"},"a":{"id":1}},"props":{"y":"2","x":"1"},)"
        R"("item":{"id":9,"name":"nine"}})",
        record));
    rapidjson::Document document;
    rapidjson::Value value;
    // Takes the route through a value, which has to give the same text as the direct dump.
    ASSERT_TRUE(encode(record, document.GetAllocator(), value));
    std::string viaValue;
    ASSERT_TRUE(write_value_to_string(value, viaValue));
    EXPECT_EQ(viaValue, dump(record));
    // Members that the nested objects left out are filled with defaults: the item with id 4 gets
    // an empty name, and "z" gets the id -1. The map was read with "z" first and is written with
    // "a" first.
    EXPECT_EQ(viaValue, R"({"ints":[3,1],"names":["b","a"],"flags":[true,false],)"
                        R"("items":[{"id":4,"name":""}],)"
                        R"("byName":{"a":{"id":1,"name":""},"z":{"id":-1,"name":"last"}},)"
                        R"("props":{"x":"1","y":"2"},"item":{"id":9,"name":"nine"}})");
}

// Lists and maps ---------------------------------------------------------------------------

TEST(SlothjsonRecord, ListsAppendWithoutClearing)
{
    TContainers_t record;
    // Loading adds to what is there, giving 1, 2, 3. A record used again for a new text must have
    // its lists cleared by the caller if only the new elements are wanted.
    record.ints = {1, 2};
    ASSERT_TRUE(load_from_string(R"({"ints":[3],"items":[{"id":5},{"name":"n"}]})", record));
    EXPECT_EQ(record.ints, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(record.items.size(), 2u);
    EXPECT_TRUE(record.items[0].has_id) << "elements keep the flags of their decoding";
    EXPECT_FALSE(record.items[0].has_name);
    EXPECT_EQ(record.items[1].id, -1);
    EXPECT_TRUE(record.items[1].has_name);

    // An empty list adds nothing and removes nothing, so it cannot be used to clear the member.
    ASSERT_TRUE(load_from_string(R"({"ints":[]})", record));
    EXPECT_EQ(record.ints.size(), 3u);
}

TEST(SlothjsonRecord, ARefusedElementEndsTheListKeepingThoseBefore)
{
    TContainers_t record;
    // The 4 is stored, "x" is refused, and the 5 is not reached. The names come later in the
    // schema and are not read at all.
    EXPECT_FALSE(load_from_string(R"({"ints":[4,"x",5],"names":["kept?"]})", record));
    EXPECT_EQ(record.ints, std::vector<int>{4});
    EXPECT_TRUE(record.names.empty()) << "later members untouched";

    EXPECT_FALSE(load_from_string(R"({"items":[{"id":1},[],{"id":3}]})", record));
    // The refused element leaves no half-filled item behind: only the one with id 1 is in the
    // list.
    ASSERT_EQ(record.items.size(), 1u);
    EXPECT_FALSE(load_from_string(R"({"ints":{}})", record));
    EXPECT_FALSE(load_from_string(R"({"ints":null})", record));
    EXPECT_FALSE(load_from_string(R"({"flags":[1.0]})", record));
}

TEST(SlothjsonRecord, MapsReplaceEntriesWithoutClearing)
{
    TContainers_t record;
    record.byName["a"].id = 100;
    // Set by hand so that its being clear later proves the entry was replaced by a new one and not
    // decoded in place.
    record.byName["a"].has_name = true;
    record.byName["c"].id = 300;
    // Three entries result: "a" is replaced, "b" is added with 2 and then replaced by 22, and "c",
    // which the text does not name, stays. For a record's own members it is the first duplicate
    // that counts.
    ASSERT_TRUE(
        load_from_string(R"({"byName":{"b":{"id":2},"a":{"id":1},"b":{"id":22}}})", record));
    ASSERT_EQ(record.byName.size(), 3u);
    EXPECT_EQ(record.byName["a"].id, 1);
    EXPECT_FALSE(record.byName["a"].has_name) << "the whole entry is replaced";
    EXPECT_EQ(record.byName["b"].id, 22) << "within a map a later duplicate replaces";
    EXPECT_EQ(record.byName["c"].id, 300);
}

TEST(SlothjsonRecord, ARefusedMapValueEndsTheMapKeepingThoseBefore)
{
    TContainers_t record;
    // "x" is stored, the number under "y" is refused, and "z" is not reached.
    EXPECT_FALSE(load_from_string(R"({"props":{"x":"1","y":2,"z":"3"}})", record));
    EXPECT_EQ(record.props.size(), 1u);
    EXPECT_EQ(record.props["x"], "1");
    EXPECT_FALSE(load_from_string(R"({"props":[]})", record));
}

TEST(SlothjsonRecord, MapKeysAreCutAtNulAndWrittenInByteOrder)
{
    TContainers_t record;
    ASSERT_TRUE(load_from_string(
        "{\"props\":{\"b\":\"1\",\"\xc3\xa9\":\"2\",\"B\":\"3\",\"a\":\"4\",\"k\\u0000x\":\"5\","
        "\"\":\"6\"}}",
        record));
    // The key in the text has a zero byte and an x after the k, so two keys that differ only after
    // such a byte would fall on the same entry.
    EXPECT_EQ(record.props["k"], "5");
    record.skip_ints = record.skip_names = record.skip_flags = record.skip_items =
        record.skip_byName = record.skip_item = true;
    // The empty key comes first, then B (0x42) before a (0x61), and the accented letter last
    // because its first byte is 0xC3. The order is that of the bytes, not of any language.
    EXPECT_EQ(dump(record), "{\"props\":{\"\":\"6\",\"B\":\"3\",\"a\":\"4\",\"b\":\"1\",\"k\":"
                            "\"5\",\"\xc3\xa9\":\"2\"}}");
}

// Copy, assignment, equality -------------------------------------------------------------------

TEST(SlothjsonRecord, CopyConstructionCopiesFlagsAssignmentDoesNot)
{
    TContainers_t decoded;
    decoded.skip_props = true;
    ASSERT_TRUE(load_from_string(R"({"ints":[1],"item":{"id":3}})", decoded));

    TContainers_t copy(decoded);
    EXPECT_EQ(copy, decoded);
    EXPECT_TRUE(copy.has_ints && copy.has_item && copy.skip_props);
    EXPECT_TRUE(copy.item.has_id);

    TContainers_t assigned;
    assigned.skip_ints = true;
    // The two records have different flags beforehand: decoded has skip_props set, assigned has
    // skip_ints set. Afterwards each still has only its own.
    assigned = decoded;
    EXPECT_EQ(assigned, decoded);
    EXPECT_FALSE(assigned.has_ints || assigned.has_item || assigned.skip_props);
    EXPECT_TRUE(assigned.skip_ints) << "the target keeps its own flags";
    EXPECT_FALSE(assigned.item.has_id) << "a nested record is assigned by its own operator=";

    TContainers_t moved;
    // Move assignment follows the same rule as copy assignment: the values arrive, the flags do
    // not.
    moved = std::move(copy);
    EXPECT_EQ(moved, decoded);
    EXPECT_FALSE(moved.has_ints);

    TContainers_t fresh;
    // The flag of the earlier load now stands beside default values, so after an assignment a
    // presence flag no longer says where the current value came from.
    decoded = fresh;
    EXPECT_EQ(decoded, fresh) << "assigning a fresh record resets the values";
    EXPECT_TRUE(decoded.has_ints) << "but keeps the presence flags";
}

TEST(SlothjsonRecord, AssignmentCopiesFlagsWhenTheTypeSaysSo)
{
    TFlagCopy_t source;
    ASSERT_TRUE(load_from_string(R"({"a":4,"item":{"name":"x"}})", source));
    source.skip_item = true;
    TFlagCopy_t target;
    target.skip_a = true;
    // For this type assignment overwrites the flags both ways: skip_item becomes set, and the
    // target's own skip_a is cleared. The rule covers the record's own flags only and does not
    // reach into the nested item.
    target = source;
    EXPECT_EQ(target.a, 4);
    EXPECT_TRUE(target.has_a && target.has_item && target.skip_item);
    EXPECT_FALSE(target.skip_a);
    EXPECT_EQ(target.item.name, "x");
    EXPECT_FALSE(target.item.has_name) << "a nested type of the ordinary kind assigns data only";
}

TEST(SlothjsonRecord, EqualityComparesDataOnly)
{
    TItem_t a, b;
    ASSERT_TRUE(load_from_string(R"({"id":1})", a));
    b.id = 1;
    EXPECT_EQ(a, b) << "flags are not compared";
    b.name = "x";
    EXPECT_NE(a, b);

    TContainers_t x, y;
    x.ints = {1, 2};
    y.ints = {2, 1};
    EXPECT_NE(x, y) << "lists compare in order";
    x.ints = y.ints;
    x.byName["a"].id = 1;
    x.byName["b"].id = 2;
    y.byName["b"].id = 2;
    y.byName["a"].id = 1;
    EXPECT_EQ(x, y) << "maps compare whatever the order of insertion";
    // The change sits inside a map entry, so this shows that the entries' contents are compared
    // and not just their keys.
    y.byName["a"].name = "changed";
    EXPECT_NE(x, y);
}

TEST(SlothjsonRecord, EqualityOverSelectedMembers)
{
    TDevice_t a, b;
    a.id = b.id = 3;
    a.name = b.name = "cam";
    a.state = 1;
    b.state = 2;
    // Two devices that differ only in state count as equal, so == cannot be used to notice a
    // change of state.
    EXPECT_EQ(a, b) << "state takes no part";
    b.name = "mic";
    EXPECT_NE(a, b);

    TDeviceList_t x, y;
    x.devices = {a};
    // Restores the name, so that the devices in the two lists differ in nothing but their state.
    b.name = "cam";
    y.devices = {b};
    EXPECT_EQ(x, y) << "elements compare by their own equality";
    x.byId["3"] = a;
    y.byId["3"] = b;
    EXPECT_EQ(x, y);
}

// Generated shapes --------------------------------------------------------------------------

TEST(SlothjsonRecord, AwkwardKeysKeepTheirJsonSpelling)
{
    TKeys_t record;
    // Keys that are C++ keywords, and "decode", which is also the name of a record method, get
    // members with an underscore at the end, while the text keeps the key as spelled. Names such
    // as map, list and std are used unchanged.
    EXPECT_EQ(dump(record), R"({"confid ":"0","class":1,"default":2,"namespace":"ns","decode":3,)"
                            R"("map":[],"list":[],"select":true,"index":4,"std":"s","value":5,)"
                            R"("other":6,"found":7})");
    ASSERT_TRUE(load_from_string(
        R"({"confid ":"c","class":11,"default":12,"namespace":"n","decode":13,"map":[1],)"
        R"("list":["l"],"select":false,"index":14,"std":"t","value":15,"other":16,"found":17})",
        record));
    EXPECT_EQ(record.confid, "c");
    EXPECT_EQ(record.class_, 11);
    EXPECT_EQ(record.default_, 12);
    EXPECT_EQ(record.namespace_, "n");
    EXPECT_EQ(record.decode_, 13);
    EXPECT_EQ(record.map, std::vector<int>{1});
    EXPECT_EQ(record.list, std::vector<std::string>{"l"});
    EXPECT_FALSE(record.select);
    EXPECT_EQ(record.index, 14);
    EXPECT_EQ(record.std, "t");
    EXPECT_EQ(record.value, 15);
    EXPECT_EQ(record.other, 16);
    EXPECT_EQ(record.found, 17);
    EXPECT_TRUE(record.has_confid && record.has_class_ && record.has_found);

    TKeys_t blankless;
    // The load succeeds because the key without the blank is simply unknown; the default and the
    // clear flag are the only signs that nothing was read.
    ASSERT_TRUE(load_from_string(R"({"confid":"no blank"})", blankless));
    EXPECT_EQ(blankless.confid, "0") << "a key without its trailing blank is another key";
    EXPECT_FALSE(blankless.has_confid);
}

TEST(SlothjsonRecord, AliasIsADistinctTypeOfTheSameSchema)
{
    // The two types write the same text, yet overloads and template specialisations can tell them
    // apart.
    static_assert(!std::is_same<TItemCopy_t, TItem_t>::value, "an alias is a type of its own");
    TItemCopy_t copy;
    EXPECT_EQ(dump(copy), dump(TItem_t()));
    ASSERT_TRUE(load_from_string(R"({"id":5,"name":"n"})", copy));
    EXPECT_EQ(copy.id, 5);
    EXPECT_TRUE(copy.has_name);
}

TEST(SlothjsonRecord, SettingDefaultsComeFromTheBuild)
{
    TSettings_t record;
    EXPECT_EQ(record.appid, SLOTHJSON_TEST_APP_ID);
    // Quotes, a backslash and a non-ASCII letter must come through the build's settings and the
    // generated string literal unchanged.
    EXPECT_EQ(record.secret, "key \"with\" quotes \\ and \xc3\xa9");
}

TEST(SlothjsonRecord, PerMemberNestedDefaults)
{
    // Each button member overrides a few defaults of its type and keeps the rest. closeBtn sets an
    // image and a size of 26 by 26, so its hover image stays empty, and minBtn sets two images, so
    // its width stays 0.
    TBar_t bar;
    EXPECT_EQ(bar.minBtn.normalImg, "min.png");
    EXPECT_EQ(bar.minBtn.hoverImg, "min_hover.png");
    EXPECT_EQ(bar.minBtn.size.w, 0);
    EXPECT_EQ(bar.closeBtn.normalImg, "close.png");
    EXPECT_EQ(bar.closeBtn.hoverImg, "");
    EXPECT_EQ(bar.closeBtn.size.w, 26);
    EXPECT_EQ(bar.closeBtn.size.h, 26);
    EXPECT_EQ(bar.plainBtn, TButton_t());
    EXPECT_TRUE(bar.minBtn.isVisible);

    // If the nested record were built anew, hoverImg would fall back to the empty default of the
    // button type. List elements and map entries, by contrast, are created fresh.
    ASSERT_TRUE(load_from_string(R"({"minBtn":{"normalImg":"other.png"}})", bar));
    EXPECT_EQ(bar.minBtn.normalImg, "other.png");
    EXPECT_EQ(bar.minBtn.hoverImg, "min_hover.png") << "a nested record decodes in place";
}

// Tells at compile time whether load_from_string can be called with a T. This general form says
// no; the specialisation below takes over when the call expression is valid.
template <class T, class = void> struct CanLoad : std::false_type
{
};
// void_t turns any valid expression into void, which matches the defaulted second argument. An
// invalid call only removes this form from the choice and is not a compile error.
template <class T>
struct CanLoad<T, std::void_t<decltype(load_from_string(std::declval<const std::string &>(),
                                                        std::declval<T &>()))>> : std::true_type
{
};
// The same test for dump_to_string, with the record taken as const.
template <class T, class = void> struct CanDump : std::false_type
{
};
template <class T>
struct CanDump<T, std::void_t<decltype(dump_to_string(
                      std::declval<const T &>(), std::declval<std::string &>()))>> : std::true_type
{
};

TEST(SlothjsonRecord, CoderOptionsDecideWhichOperationsExist)
{
    // These checks need the coder functions to rule a type out in their declarations. A template
    // that took any T and failed only in its body would count as callable here.
    static_assert(CanLoad<TScalars_t>::value && CanDump<TScalars_t>::value, "");
    static_assert(!CanLoad<TOutOnly_t>::value && CanDump<TOutOnly_t>::value, "encode only");
    static_assert(CanLoad<TInOnly_t>::value && !CanDump<TInOnly_t>::value, "decode only");
    static_assert(!CanLoad<TPlain_t>::value && !CanDump<TPlain_t>::value, "no coders");
    EXPECT_EQ(dump(TOutOnly_t()), R"({"a":1})");
    TInOnly_t in;
    EXPECT_TRUE(load_from_string(R"({"a":2})", in));
    EXPECT_EQ(in.a, 2);
    TPlain_t plain;
    EXPECT_EQ(plain.a, 1);
}

TEST(SlothjsonRecord, TypesOfOneTableAndImportedTypes)
{
    TIds_t ids;
    TNames_t names;
    ASSERT_TRUE(load_from_string(R"({"ids":[1,2]})", ids));
    ASSERT_TRUE(load_from_string(R"({"names":["a"]})", names));
    EXPECT_EQ(ids.ids.size(), 2u);
    EXPECT_EQ(names.names.size(), 1u);
    // The result is a record type from another schema, nested with the same defaults it has in the
    // envelope.
    EXPECT_EQ(dump(TReply_t()), R"({"result":{"code":0,"des":"rinvaliddes"},"note":""})");
}

TEST(SlothjsonRecord, TypeWithoutMembers)
{
    TEmpty_t empty;
    EXPECT_EQ(dump(empty), "{}");
    // With no members every key is unknown and ignored, but the root still has to be an object, so
    // the list below is refused.
    EXPECT_TRUE(load_from_string(R"({"x":1})", empty));
    EXPECT_FALSE(load_from_string("[]", empty));
    EXPECT_EQ(empty, TEmpty_t());
}

TEST(SlothjsonRecord, NamedFieldCodersForHandWrittenRecords)
{
    rapidjson::Document document;
    // The 1 under "b" is read as a boolean, and the string is cut at its zero byte, just as in
    // generated records.
    document.Parse(R"({"n":5,"b":1,"s":"x\u0000y","r":{"id":2}})");
    int n = 0;
    bool b = false, has = true;
    std::string s;
    TItem_t r;
    EXPECT_TRUE(decode_int_field(document, "n", n, has));
    EXPECT_TRUE(has);
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(decode_bool_field(document, "b", b, has));
    EXPECT_TRUE(b);
    EXPECT_TRUE(decode_string_field(document, "s", s, has));
    EXPECT_EQ(s, "x");
    EXPECT_TRUE(decode_struct_field(document, "r", r, has));
    EXPECT_EQ(r.id, 2);
    // A missing key returns true with has cleared, so callers must look at has to know whether n,
    // still 5, was read.
    EXPECT_TRUE(decode_int_field(document, "missing", n, has));
    EXPECT_FALSE(has);
    // Without a key name the call fails, unlike a key that is just absent.
    EXPECT_FALSE(decode_int_field(document, nullptr, n, has));
    // The key exists but holds text, so the call fails with has set, the same outcome as a refused
    // member of a record.
    EXPECT_FALSE(decode_bool_field(document, "s", b, has));
    EXPECT_TRUE(has);
    rapidjson::Value notObject(5);
    EXPECT_FALSE(decode_int_field(notObject, "n", n, has));

    rapidjson::Value out;
    // A new RapidJSON value is null, and members can be added only to an object, so this has to
    // come before the encoders.
    make_object(out);
    EXPECT_TRUE(encode_int_field(3, "n", document.GetAllocator(), out));
    EXPECT_TRUE(encode_bool_field(true, "b", document.GetAllocator(), out));
    EXPECT_TRUE(encode_string_field("t", "s", document.GetAllocator(), out));
    EXPECT_TRUE(encode_struct_field(r, "r", document.GetAllocator(), out));
    // The refused call adds nothing: the text below has "n" only once.
    EXPECT_FALSE(encode_int_field(3, nullptr, document.GetAllocator(), out));
    std::string text;
    ASSERT_TRUE(write_value_to_string(out, text));
    EXPECT_EQ(text, R"({"n":3,"b":true,"s":"t","r":{"id":2,"name":""}})");

    rapidjson::Value moved;
    // Despite its name this empties the source: the document is null afterwards, and the call
    // below is needed to get its members back.
    ASSERT_TRUE(copy_document_to_value(document, moved));
    EXPECT_TRUE(moved.IsObject());
    EXPECT_TRUE(document.IsNull());
    ASSERT_TRUE(copy_value_to_document(moved, document));
    EXPECT_TRUE(document.HasMember("n"));
}

// Self-nesting types and depth limits ------------------------------------------------------------

std::string tree(unsigned levels)
{
    // Each level adds two nested objects, the node and its child map, around the leaf. A tree of n
    // levels thus has n + 1 records and is 2n + 1 objects deep: one level gives
    // {"name":"n","child":{"c":{"name":"leaf"}}}, two records in three objects.
    return nested(R"({"name":"n","child":{"c":)", R"({"name":"leaf"})", "}}", levels);
}

TEST(SlothjsonRecord, SelfNestingTypeRoundTrips)
{
    TTree_t root;
    ASSERT_TRUE(load_from_string(
        R"({"name":"r","child":{"b":{"name":"b","child":{"x":{"name":"x"}}},"a":{"name":"a"}}})",
        root));
    ASSERT_EQ(root.child.size(), 2u);
    EXPECT_EQ(root.child["b"].child["x"].name, "x");
    EXPECT_TRUE(root.child["b"].child["x"].has_name);
    // Nodes without children are written with an empty child object, and the children come out in
    // key order although "b" was read first.
    EXPECT_EQ(dump(root), R"({"name":"r","child":{"a":{"name":"a","child":{}},)"
                          R"("b":{"name":"b","child":{"x":{"name":"x","child":{}}}}}})");
    TTree_t copy(root);
    EXPECT_EQ(copy, root);
    copy.child["b"].child["x"].name = "y";
    EXPECT_NE(copy, root);

    // Here the recursion runs through two types in turn, a forest with trees that have forests
    // again.
    TForest_t forest;
    ASSERT_TRUE(load_from_string(
        R"({"trees":[{"leaf":{"id":1},"forests":{"f":{"trees":[{"leaf":{"id":2}}]}}}]})", forest));
    EXPECT_EQ(forest.trees[0].forests["f"].trees[0].leaf.id, 2);
    EXPECT_EQ(dump(forest), R"({"trees":[{"leaf":{"id":1,"name":""},"forests":{"f":{"trees":)"
                            R"([{"leaf":{"id":2,"name":""},"forests":{}}]}}}]})");
}

TEST(SlothjsonRecord, TextNestedBeyondTheLimitIsRefused)
{
    // Unknown keys are skipped by the decoding, so only the nesting decides.
    const unsigned inner = kMaxTextDepth - 1; // the record's own object is one level
    TScalars_t record;
    // The outer object and kMaxTextDepth - 1 lists reach the limit exactly and load; one more list
    // is refused. The same holds for objects below, where the innermost number does not count as a
    // level.
    EXPECT_TRUE(load_from_string(R"({"x":)" + nested("[", "", "]", inner) + "}", record));
    EXPECT_FALSE(load_from_string(R"({"x":)" + nested("[", "", "]", inner + 1) + "}", record));
    EXPECT_TRUE(load_from_string(R"({"x":)" + nested(R"({"a":)", "1", "}", inner) + "}", record));
    EXPECT_FALSE(
        load_from_string(R"({"x":)" + nested(R"({"a":)", "1", "}", inner + 1) + "}", record));
    // So deep a text could exhaust the stack of a recursive parser, so it must be refused early.
    // The next one is never closed and has to fail the same way, without first descending to its
    // end.
    EXPECT_FALSE(load_from_string(nested("[", "", "]", 200000), record));
    EXPECT_FALSE(load_from_string(nested(R"({"a":)", "", "", 200000), record));

    TTree_t root;
    // A hundred levels are 201 objects deep in the text and still pass; with kMaxTextDepth levels
    // the text is about twice as deep as allowed.
    EXPECT_TRUE(load_from_string(tree(100), root));
    EXPECT_FALSE(load_from_string(tree(kMaxTextDepth), root));
}

TEST(SlothjsonRecord, SelfNestingDecodersStopAtTheirLimit)
{
    // A document parsed elsewhere, without a nesting limit.
    rapidjson::Document document;
    // Parsing with RapidJSON directly goes around the limit load_from_string puts on the text, so
    // only the decoder's own count of nested records can stop this one.
    document.Parse(tree(kMaxRecursionDepth + 10).c_str());
    ASSERT_FALSE(document.HasParseError());
    TTree_t root;
    EXPECT_FALSE(root.decode(document));

    // With the root this makes exactly kMaxRecursionDepth nested records, the most that is
    // accepted. It runs on the same thread as the refusal before it, so any count left over from
    // there would make it fail.
    document.Parse(tree(kMaxRecursionDepth - 1).c_str());
    TTree_t fits;
    EXPECT_TRUE(fits.decode(document)) << "the count is balanced after a refusal";
    const TTree_t *node = &fits;
    unsigned depth = 0;
    // Follows the single child of each node down to the leaf, which shows that no level was
    // dropped without an error.
    while (!node->child.empty()) {
        node = &node->child.begin()->second;
        ++depth;
    }
    EXPECT_EQ(depth, kMaxRecursionDepth - 1);
    EXPECT_EQ(node->name, "leaf");
}

TEST(SlothjsonRecord, DepthIsCountedPerThread)
{
    // Each thread decodes a tree close to the limit; a count shared between
    // threads would refuse some of them (and is a data race).
    const std::string text = tree(kMaxRecursionDepth - 2);
    // Integers and not booleans: each thread writes its own element, and a vector<bool> packs
    // several into one word, which would be a data race.
    std::vector<int> loaded(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop goes on changing it. The text and the
        // results are captured by reference and outlive the threads, which are joined below.
        threads.emplace_back([&text, &loaded, t] {
            for (int i = 0; i < 20; ++i) {
                TTree_t root;
                // A successful load counts as one, so every thread should end at 20.
                loaded[t] += load_from_string(text, root) ? 1 : 0;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(loaded, std::vector<int>(4, 20));
}

// A thread's loads one after another, of texts small and large (past the
// memory it keeps for its parses, and past the most it keeps), each read
// whole and as it is; and a load made by a decoder while its own load runs
// reads its own text, leaving the outer load's document as it was.
TEST(SlothjsonRecord, LoadsAfterOneAnotherAndInsideAnotherReadTheirOwnTexts)
{
    // Makes a text with numbered names: a count of 2 and the stem "name-" give
    // {"names":["name-0","name-1"]}.
    const auto names = [](int count, const std::string &stem) {
        std::string text = R"({"names":[)";
        for (int i = 0; i < count; ++i)
            text += (i ? ",\"" : "\"") + stem + std::to_string(i) + "\"";
        return text + "]}";
    };
    // The order matters: the small load right after the largest one would show leftovers of the
    // big text, and the last checks a middle size again after both.
    for (const int count : {3, 20000, 400000, 5, 20000}) {
        SCOPED_TRACE(count);
        // Lists append when loaded, so a record shared between rounds would hold too many names.
        TNames_t loaded;
        ASSERT_TRUE(load_from_string(names(count, "name-"), loaded));
        ASSERT_EQ(loaded.names.size(), std::size_t(count));
        EXPECT_EQ(loaded.names.front(), "name-0");
        EXPECT_EQ(loaded.names.back(), "name-" + std::to_string(count - 1));
    }
    // The callback below captures nothing, so the inner text it needs and the results it finds
    // travel in this struct, behind the untyped pointer.
    struct Nested
    {
        std::string inner;
        TNames_t innerLoaded;
        std::string outerFirst;
        std::size_t outerCount = 0;
    } nested;
    nested.inner = names(5000, "inner-");
    ASSERT_TRUE(slothjson::detail::load_text(names(5000, "outer-"), &nested,
                                             [](void *record, const rapidjson::Value &root) {
                                                 auto &n = *static_cast<Nested *>(record);
                                                 // The inner load runs before the outer list is
                                                 // looked at. If it reused the memory of the outer
                                                 // document, the count or the first name read next
                                                 // would be wrong. A failure here also makes the
                                                 // outer load return false.
                                                 if (!load_from_string(n.inner, n.innerLoaded))
                                                     return false;
                                                 const rapidjson::Value &list = root["names"];
                                                 n.outerCount = list.Size();
                                                 n.outerFirst = list[0].GetString();
                                                 return true;
                                             }));
    EXPECT_EQ(nested.innerLoaded.names.size(), 5000u);
    EXPECT_EQ(nested.innerLoaded.names.back(), "inner-4999");
    EXPECT_EQ(nested.outerCount, 5000u);
    // Both texts have 5000 names, so the stem is what tells the outer document from the inner one.
    EXPECT_EQ(nested.outerFirst, "outer-0");
}

} // namespace
