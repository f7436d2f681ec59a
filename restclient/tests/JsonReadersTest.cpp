/*
 * Pins down what the JSON readers put into their output argument for values that fit, have the
 * wrong type, are out of range or are missing. Most tests parse a literal through obj(), preset
 * the output to a value that would show if it were left alone, call one reader and compare. The
 * readers differ on purpose in these tests: scalars are reset on a bad value, while lists, objects
 * and arrays keep what they held. Two tests deal with state that outlives a call: the verdict on a
 * text after another parse, and the shared audience counter.
 */
#include "restclient/responses/JsonReaders.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <thread>

namespace {

// A literal that does not parse gives an empty object without any message, so a typo in a test's
// JSON shows up as missing members.
QJsonObject obj(const char *json)
{
    QJsonObject o;
    parse_json_text(json, o);
    return o;
}

TEST(JsonReaders, TextToObject)
{
    // The object is carried through the calls in order: the member has to survive the broken text
    // first, so that the array after it has something to clear.
    QJsonObject o{{"keep", 1}};
    parse_json_text("{", o);
    EXPECT_TRUE(o.contains("keep")) << "a broken text leaves the object as it was";
    parse_json_text("[1,2]", o);
    EXPECT_TRUE(o.isEmpty()) << "a top-level array reads as an empty object";
    parse_json_text("{}", o);
    EXPECT_TRUE(o.isEmpty());
    parse_json_text(std::string("{\"a\":\"x\xff\"}"), o);
    std::string a;
    parse_json_field(o, "a", a);
    // The stray byte does not make the parse fail: it is replaced by U+FFFD, which is EF BF BD in
    // UTF-8.
    EXPECT_EQ(a, "x\xEF\xBF\xBD");
}

TEST(JsonReaders, Int)
{
    const QJsonObject o = obj(R"({"n":5,"f":5.5,"s":"5","b":true,"z":null,"big":2147483648,
                                  "neg":-2147483648,"neg1":-7})");
    const struct
    {
        const char *key;
        // The lowest int is written as a difference because 2147483648 alone does not fit an int.
        // For the same reason the member big, one past the largest int, reads as 0.
        int want;
    } cases[] = {{"n", 5},
                 {"f", 0},
                 {"s", 0},
                 {"b", 0},
                 {"z", 0},
                 {"big", 0},
                 {"neg", -2147483647 - 1},
                 {"neg1", -7},
                 {"missing", 0}};
    for (const auto &c : cases) {
        // Neither a valid value nor the fallback, so a reader that leaves its output alone is
        // caught. A fraction gives 0 and is not cut down: 5.5 does not become 5.
        int v = 99;
        parse_json_field(o, c.key, v);
        EXPECT_EQ(v, c.want) << c.key;
    }
}

TEST(JsonReaders, StringAndList)
{
    const QJsonObject o = obj(R"({"s":"héllo","n":12,"z":null,"l":["x",1,"y"],"notlist":"x"})");
    std::string s = "old";
    parse_json_field(o, "s", s);
    EXPECT_EQ(s, "héllo");
    for (const char *key : {"n", "z", "missing"}) {
        s = "old";
        parse_json_field(o, key, s);
        EXPECT_EQ(s, "") << key;
    }
    std::vector<std::string> list{"kept"};
    parse_json_field(o, "l", list);
    // The list reader appends, so the old entry stays in front. The number 1 becomes an empty
    // string and is not dropped, which keeps the later entries at their positions.
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "x", "", "y"}));
    parse_json_field(o, "notlist", list);
    parse_json_field(o, "missing", list);
    // Still the four entries from before: neither a plain string nor a missing member clears the
    // list.
    EXPECT_EQ(list.size(), 4u);
}

// A string member comes out as its UTF-8 whatever it holds: ASCII (with the
// control characters an escape gives, NUL included) or beyond it, up to the
// last ASCII character and from the first one past it, a character outside
// the basic plane and a lone surrogate half. The strings' own UTF-8 encoding
// is the reference.
TEST(JsonReaders, StringsComeOutAsTheirUtf8)
{
    const QJsonObject o = obj(R"({"plain":"abc","controls":"a\u0000b\t\u001f","last":"\u007f",
        "first":"\u0080","wide":"\u00ff\u0100","astral":"\ud83d\ude00","lone":"x\ud800y",
        "list":["\u007f","\u0080x"]})");
    for (const char *key : {"plain", "controls", "last", "first", "wide", "astral", "lone"}) {
        const QByteArray want = o.value(QLatin1String(key)).toString().toUtf8();
        std::string got;
        parse_json_field(o, key, got);
        EXPECT_EQ(got, std::string(want.constData(), std::size_t(want.size()))) << key;
    }
    std::string controls;
    parse_json_field(o, "controls", controls);
    // Spelled out byte by byte, independent of the reference used above. The length of 5 keeps the
    // NUL from ending the expected string after the a.
    EXPECT_EQ(controls, std::string("a\0b\t\x1f", 5));
    std::vector<std::string> list;
    parse_json_field(o, "list", list);
    EXPECT_EQ(list, (std::vector<std::string>{"\x7f", "\xc2\x80x"}));
}

TEST(JsonReaders, SixtyFourBit)
{
    const QJsonObject o = obj(R"({"t14":"12345678901234","half":2.5,"abc":"abc","yes":true,
        "big":4294967296,"t13":"1234567890123","n13":1234567890123,"exp":1e21,
        "neg":-1,"huge":"18446744073709551615","beyond":1e30})");
    const struct
    {
        const char *key;
        std::int64_t want;
    } signedCases[] = {{"t14", 12345678901234LL}, {"half", 3}, {"abc", 0},    {"yes", 1},
                       {"big", 4294967296LL},     {"neg", -1}, {"beyond", 0}, {"missing", 0}};
    // Unlike the int reader, this one takes decimal strings, rounds a fraction (2.5 gives 3) and
    // reads true as 1. A number beyond the range, such as 1e30, gives 0 and not the nearest limit.
    for (const auto &c : signedCases) {
        std::int64_t v = 99;
        parse_json_field(o, c.key, v);
        EXPECT_EQ(v, c.want) << c.key;
    }
    const struct
    {
        const char *key;
        std::uint64_t want;
    } unsignedCases[] = {{"t13", 1234567890123ULL},
                         {"n13", 1234567890123ULL},
                         {"exp", 0},
                         {"neg", 0},
                         {"huge", 18446744073709551615ULL},
                         {"abc", 0},
                         {"missing", 0}};
    // A negative number gives 0 and does not wrap to a huge one. The largest value is sent as a
    // string, since a double cannot hold 18446744073709551615 exactly.
    for (const auto &c : unsignedCases) {
        std::uint64_t v = 99;
        parse_json_field(o, c.key, v);
        EXPECT_EQ(v, c.want) << c.key;
    }
}

TEST(JsonReaders, BoolObjectArrayAndPresence)
{
    const QJsonObject o = obj(R"({"t":true,"one":1,"text":"true","o":{"a":1},"a":[1]})");
    const struct
    {
        const char *key;
        bool want;
    } cases[] = {{"t", true}, {"one", false}, {"text", false}, {"missing", false}};
    for (const auto &c : cases) {
        // Starts as the opposite of the expected value, so each row proves that the reader wrote
        // it. Only a JSON true counts: neither 1 nor the text "true" does.
        bool v = !c.want;
        parse_json_field(o, c.key, v);
        EXPECT_EQ(v, c.want) << c.key;
    }
    QJsonObject nested{{"keep", 1}};
    // For objects and arrays the return value tells whether the type matched; on a mismatch the
    // output keeps its old content.
    EXPECT_FALSE(parse_json_field(o, "a", nested));
    EXPECT_TRUE(nested.contains("keep"));
    EXPECT_TRUE(parse_json_field(o, "o", nested));
    EXPECT_TRUE(nested.contains("a"));
    QJsonArray array{QJsonValue(7)};
    EXPECT_FALSE(parse_json_field(o, "o", array));
    EXPECT_EQ(array.size(), 1);
    EXPECT_TRUE(parse_json_field(o, "a", array));
    bool present = false;
    has_json_field(obj(R"({"h":null})"), "h", present);
    // A member that is null still counts as present.
    EXPECT_TRUE(present);
    // The flag is still true from the call before, so this also shows that a missing member sets
    // it to false.
    has_json_field(o, "h", present);
    EXPECT_FALSE(present);
}

TEST(JsonReaders, KeysBeyondAscii)
{
    const QJsonObject o = obj(R"({"clé":"v","n":1})");
    std::string v;
    // Key and text are both UTF-8 here, and the match is exact: the same word without its accent
    // is another key.
    parse_json_field(o, "clé", v);
    EXPECT_EQ(v, "v");
    bool present = false;
    has_json_field(o, "clé", present);
    EXPECT_TRUE(present);
    has_json_field(o, "cle", present);
    EXPECT_FALSE(present);
}

// The answer to whether a text is one JSON object is the text's own, whatever
// the thread parsed last: the same text, another of the same length, one
// whose repaired form (invalid UTF-8 replaced) would be valid, or one past
// the length that is remembered.
TEST(JsonReaders, ObjectTextVerdictIsTheTextsOwn)
{
    const std::string big = "{\"a\":\"" + std::string(70 * 1024, 'x') + "\"}";
    // Several entries share a length, so length alone cannot tell them apart: the first three are
    // 7 bytes each, and the one with the stray byte is as long as the valid one after it. The last
    // lacks just its closing brace.
    const std::string texts[] = {
        R"({"a":1})",
        R"({"a":2})",
        R"([1,2,3])",
        R"({"a":1)",
        "",
        std::string("{\"a\":\"x\xff\"}"),
        std::string("{\"a\":\"xy\"}"),
        big,
        big.substr(0, big.size() - 1),
    };
    // Runs all 81 ordered pairs, a text after itself included. The parse comes right before the
    // question, and its object is ignored, since only its effect on the next answer matters.
    for (const std::string &parsed : texts) {
        for (const std::string &asked : texts) {
            QJsonObject o;
            parse_json_text(parsed, o);
            QJsonParseError error;
            const QJsonDocument doc =
                QJsonDocument::fromJson(QByteArray::fromStdString(asked), &error);
            // Both conditions are needed: an array parses without error but is no object.
            const bool want = error.error == QJsonParseError::NoError && doc.isObject();
            EXPECT_EQ(is_json_object_text(asked), want)
                << "asked " << asked.substr(0, 20) << " after " << parsed.substr(0, 20);
        }
    }
}

TEST(JsonReaders, Verdict)
{
    struct Case
    {
        const char *json;
        bool flag;
        int error;
        const char *code;
    };
    const Case cases[] = {
        {R"({"isSuccess":false,"errorCode":13})", false, 13, "404"},
        {R"({"isSuccess":true,"errorCode":13})", true, -1, "200"},
        {R"({})", false, 0, "404"},
        {R"({"isSuccess":1,"errorCode":30004})", false, 30004, "404"},
        {R"({"isSuccess":false,"errorCode":30004})", false, 30004, "404"},
    };
    for (const Case &c : cases) {
        // Preset to the wrong value, while error starts at -1, which no row delivers: after a
        // success it still reads -1, as errorCode counts only for a failure. A flag of 1 is no
        // boolean and so means failure.
        bool flag = !c.flag;
        int error = -1;
        parse_json_fieldSuccess(obj(c.json), "isSuccess", flag, error);
        EXPECT_EQ(flag, c.flag) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
        std::string code;
        // Reset so that the second reader is judged by its own work. Its text code follows the
        // flag alone: 404 for any failure here, whatever errorCode says.
        error = -1;
        parse_json_fieldSuccessCode(obj(c.json), "isSuccess", flag, error, code);
        EXPECT_EQ(code, c.code) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(JsonReaders, IdTextKeepsSixtyFourBits)
{
    const QJsonObject o = obj(R"({"n":2147483648,"s":"9007199254740993","f":1.5,"b":true,
                                  "neg":-3})");
    EXPECT_EQ(json_id_text(o, "n"), "2147483648");
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold, so the
    // digits would change on a way through one.
    EXPECT_EQ(json_id_text(o, "s"), "9007199254740993");
    // Stricter than the 64-bit reader: a fraction is not rounded and true is not 1; both give "0",
    // as a missing member does.
    EXPECT_EQ(json_id_text(o, "f"), "0");
    EXPECT_EQ(json_id_text(o, "b"), "0");
    EXPECT_EQ(json_id_text(o, "neg"), "-3");
    EXPECT_EQ(json_id_text(o, "missing"), "0");
}

TEST(JsonReaders, AudienceNumbersWrapAndStayDistinct)
{
    // The seed is the number last given out, so the next one is seed + 1. After the largest int
    // the count goes on at 1, skipping 0 and the negative numbers.
    seedAudientItemId(2147483646);
    EXPECT_EQ(nextAudientItemId(), 2147483647);
    EXPECT_EQ(nextAudientItemId(), 1);
    EXPECT_EQ(nextAudientItemId(), 2);

    // The counter is shared, so it is set back before the threads start.
    seedAudientItemId(0);
    std::vector<int> seen[4];
    std::vector<std::thread> threads;
    for (auto &s : seen)
        threads.emplace_back([&s] {
            // Each thread fills a vector of its own, so the counter is the only thing they share;
            // the vectors are read only after the joins.
            for (int i = 0; i < 1000; ++i)
                s.push_back(nextAudientItemId());
        });
    for (auto &t : threads)
        t.join();
    std::vector<int> all;
    for (auto &s : seen)
        all.insert(all.end(), s.begin(), s.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), 1);
    // With 4000 numbers, no duplicates, a lowest of 1 and a highest of 4000, none can have been
    // skipped either.
    EXPECT_EQ(all.back(), 4000);
}

} // namespace
