/*
 * Checks the JSON string escaper against a table of texts and their expected escapes, then parses
 * each result with RapidJSON as an independent judge. Further tests cover the two options and the
 * forms that append to a string or write into a caller's buffer. The escaper adds no surrounding
 * quotes, so the tests supply them where they need a whole document.
 */
#include "platform/corelib/RJsonEscape.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using Zq::RJsonEscape;

TEST(RJsonEscape, WritesEachByteAsJsonWants)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case
    {
        const char *name;
        std::string text;
        std::string escaped;
    };
    // Malformed UTF-8 gives one U+FFFD per longest valid start of a sequence: E4 B8 before z is
    // one such start, so one replacement, while in E0 80 AF the 80 cannot follow E0, so each byte
    // gets its own.
    const Case cases[] = {
        {"empty", "", ""},
        {"plain", "plain text 123", "plain text 123"},
        {"quote", "say \"hi\"", "say \\\"hi\\\""},
        {"backslash", "C:\\dir\\", "C:\\\\dir\\\\"},
        {"named controls", "\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
        {"other controls in capitals", "\x01\x1f\x0b", "\\u0001\\u001F\\u000B"},
        {"a NUL inside", std::string("a\0b", 3), "a\\u0000b"},
        {"DEL and slash as they are", "\x7f/", "\x7f/"},
        {"two-byte UTF-8", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"three-byte UTF-8", "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a lone continuation byte", "a\x80z", "a" + fffd + "z"},
        {"a byte never in UTF-8", "\xFF\xFE", fffd + fffd},
        {"an overlong slash", "\xC0\xAF", fffd + fffd},
        {"an overlong three-byte form", "\xE0\x80\xAF", fffd + fffd + fffd},
        {"a surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"a cut sequence is one replacement", "\xE4\xB8z", fffd + "z"},
        {"a cut sequence at the end", "ok\xF0\x9F\x98", "ok" + fffd},
        {"a cut sequence before a quote", "\xE4\"", fffd + "\\\""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RJsonEscape::escaped(c.text), c.escaped) << c.name;
        // Quoted, it is a JSON string that reads back as the text, where
        // the text was valid.
        const std::string json = "[\"" + RJsonEscape::escaped(c.text) + "\"]";
        rapidjson::Document doc;
        // Without this flag RapidJSON would accept malformed UTF-8 inside strings.
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(json.data(), json.size());
        ASSERT_FALSE(doc.HasParseError()) << c.name;
        if (c.escaped.find(fffd) == std::string::npos) {
            // The explicit length keeps the text after an embedded NUL in the comparison.
            EXPECT_EQ(std::string(doc[0].GetString(), doc[0].GetStringLength()), c.text) << c.name;
        }
    }
}

TEST(RJsonEscape, OptionsForTheServiceAndTheRecordWriter)
{
    RJsonEscape::Options slash;
    slash.slash = true;
    EXPECT_EQ(RJsonEscape::escaped("wss://a/b \"c\"", slash), "wss:\\/\\/a\\/b \\\"c\\\"");
    RJsonEscape::Options unchecked;
    // Only the UTF-8 check is dropped: FF and 80 pass through, yet the newline is still escaped.
    unchecked.uncheckedBytes = true;
    EXPECT_EQ(RJsonEscape::escaped("\xFF\x80\xC3\xA9\n", unchecked), "\xFF\x80\xC3\xA9\\n");
}

TEST(RJsonEscape, AppendsAndStaysWithinItsRoom)
{
    std::string out = "{\"k\":\"";
    RJsonEscape::append(out, std::string("\x01\x01\x01", 3));
    EXPECT_EQ(out, "{\"k\":\"\\u0001\\u0001\\u0001");
    // The worst case for each byte is kMaxGrowth.
    const std::string worst(100, '\x02');
    std::string room(worst.size() * RJsonEscape::kMaxGrowth + 1, '#');
    char *end = RJsonEscape::write(&room[0], worst.data(), worst.size());
    EXPECT_EQ(static_cast<std::size_t>(end - room.data()), worst.size() * RJsonEscape::kMaxGrowth);
    EXPECT_EQ(room.back(), '#');
}

} // namespace
