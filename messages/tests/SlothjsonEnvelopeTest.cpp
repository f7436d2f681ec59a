// The bus envelope: default texts byte for byte and what loading a request,
// a reply or a result does with odd fields.

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"

#include <gtest/gtest.h>

#include <string>

using namespace slothjson;

namespace {

// Pins the JSON text of the bus envelope records and the way their decoders treat absent, mistyped
// and out-of-range fields. The default text of a header is kept once and spliced into the expected
// request and reply, so a changed header default shows in all three. The tests load a text, look
// at the values and the has_ flags, and often dump the record again to compare it byte for byte.
// Each test builds its own records, so their order does not matter.
const std::string kHeader = R"({"id":0,"sign":"rinvalidsign","endpoint":"rinvalidendpoint",)"
                            R"("to":"rinvalidto","from":"rinvalidfrom","traces":[],)"
                            R"("schema":0,"action":0})";

// A value-returning function cannot use gtest's fatal ASSERT, so a failed dump is recorded by
// EXPECT and the caller still compares whatever text holds.
template <class T> std::string dump(const T &record)
{
    std::string text;
    EXPECT_TRUE(dump_to_string(record, text));
    return text;
}

TEST(SlothjsonEnvelope, DefaultTexts)
{
    EXPECT_EQ(dump(RMessageHeader_t()), kHeader);
    EXPECT_EQ(dump(RMessageResult_t()), R"({"code":0,"des":"rinvaliddes"})");
    EXPECT_EQ(dump(RMessage_t()), R"({"header":)" + kHeader + R"(,"data":"rinvaliddata"})");
    EXPECT_EQ(dump(RMessageResponse_t()), R"({"header":)" + kHeader +
                                              R"(,"result":{"code":0,"des":"rinvaliddes"},)"
                                              R"("data":"rinvaliddata"})");
}

TEST(SlothjsonEnvelope, RequestRoundTrip)
{
    // The members stand in schema order and without blanks, because the dump further down must
    // give this very text back. The data member is JSON carried as a string: its quotes are
    // escaped here, plain in message.data, and escaped again by the dump.
    const std::string text =
        R"({"header":{"id":42,"sign":"conference","endpoint":"conferences:id:states:record",)"
        R"("to":"razuvoda","from":"davevo","traces":["a","b"],"schema":1,"action":1},)"
        R"("data":"{\"value\":1}"})";
    RMessage_t message;
    ASSERT_TRUE(load_from_string(text, message));
    EXPECT_EQ(message.header.id, 42u);
    EXPECT_EQ(message.header.endpoint, "conferences:id:states:record");
    EXPECT_EQ(message.header.traces, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(message.data, R"({"value":1})");
    EXPECT_TRUE(message.has_header && message.has_data && message.header.has_traces);
    EXPECT_EQ(dump(message), text);

    // A skip flag removes key and value together while the record keeps both values, so the dump
    // ends after action and has no data key.
    message.skip_data = true;
    message.header.skip_traces = true;
    EXPECT_EQ(dump(message), R"({"header":{"id":42,"sign":"conference",)"
                             R"("endpoint":"conferences:id:states:record","to":"razuvoda",)"
                             R"("from":"davevo","schema":1,"action":1}})");
}

TEST(SlothjsonEnvelope, MissingPartsKeepTheirMarks)
{
    // A missing key is no error. The placeholder default stays, and only the has_ flag tells it
    // from a sender that really wrote "rinvalidto".
    RMessage_t message;
    ASSERT_TRUE(load_from_string(R"({"header":{"id":1,"endpoint":"x"}})", message));
    EXPECT_EQ(message.header.to, "rinvalidto");
    EXPECT_FALSE(message.header.has_to);
    EXPECT_EQ(message.data, "rinvaliddata");
    EXPECT_FALSE(message.has_data);
    EXPECT_TRUE(message.header.traces.empty());

    RMessage_t empty;
    ASSERT_TRUE(load_from_string("{}", empty));
    EXPECT_EQ(empty, RMessage_t());
    EXPECT_FALSE(empty.has_header);
}

// One JSON member without its braces, and whether a header made of it alone must load; the loop
// adds the braces.
struct HeaderCase
{
    const char *fields;
    bool loads;
};

TEST(SlothjsonEnvelope, HeaderFieldKinds)
{
    // The id rows show where negative numbers stop: one that fits a 32-bit int is taken, so -1
    // loads, while -2147483649 is one below that range and is refused.
    const HeaderCase cases[] = {
        {R"("id":-1)", true},
        {R"("id":1.5)", false},
        {R"("id":"7")", false},
        {R"("id":-2147483649)", false},
        {R"("id":18446744073709551615)", true},
        {R"("schema":true)", false},
        {R"("schema":1.0)", false},
        {R"("action":true)", false},
        {R"("action":1.0)", false},
        {R"("action":-1)", true},
        {R"("traces":null)", false},
        {R"("traces":[])", true},
        {R"("traces":[1])", false},
        {R"("sign":null)", false},
        {R"("endpoint":5)", false},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(c.fields);
        RMessageHeader_t header;
        EXPECT_EQ(load_from_string(std::string("{") + c.fields + "}", header), c.loads);
    }
    RMessageHeader_t header;
    // The sign is extended to 64 bits, so -1 sets every bit and reads as 2^64-1.
    ASSERT_TRUE(load_from_string(R"({"id":-1})", header));
    EXPECT_EQ(header.id, UINT64_C(18446744073709551615));

    RMessage_t message;
    // The null is refused although its key is present, hence has_traces is set. The failure passes
    // up through the header, so the valid "d" behind it is not read.
    EXPECT_FALSE(load_from_string(R"({"header":{"traces":null},"data":"d"})", message));
    EXPECT_TRUE(message.header.has_traces);
    EXPECT_FALSE(message.has_data) << "decoding stopped inside the header";
    EXPECT_FALSE(load_from_string(R"({"header":[],"data":"d"})", message));
    EXPECT_FALSE(load_from_string(R"({"data":7})", message));
}

TEST(SlothjsonEnvelope, ResultAlone)
{
    RMessageResult_t result;
    ASSERT_TRUE(load_from_string(R"({"code":-1,"des":"x"})", result));
    // The code is kept in 32 bits: -1 becomes 4294967295, the largest value, and 4294967296
    // further down is the first one refused.
    EXPECT_EQ(result.code, 4294967295u);
    ASSERT_TRUE(load_from_string(R"({"code":100,"des":"noerror"})", result));
    EXPECT_EQ(dump(result), R"({"code":100,"des":"noerror"})");
    EXPECT_FALSE(load_from_string(R"({"code":4294967296})", result));

    // With no header in the text the default one stays, while the empty data string is a real
    // value and replaces "rinvaliddata".
    RMessageResponse_t response;
    ASSERT_TRUE(
        load_from_string(R"({"result":{"code":101,"des":"unableprocess"},"data":""})", response));
    EXPECT_EQ(response.result.code, 101u);
    EXPECT_EQ(response.data, "");
    EXPECT_EQ(response.header, RMessageHeader_t());
}

TEST(SlothjsonEnvelope, EqualityIgnoresFlagsButNotTraces)
{
    RMessage_t a, b;
    // Loading sets the presence flags of a, whereas b is filled by hand and has none set. Each
    // inequality below then has a single cause: a changed element, a shorter list, and a changed
    // action after the traces are restored.
    ASSERT_TRUE(load_from_string(R"({"header":{"traces":["x","y"]},"data":"d"})", a));
    b.header.traces = {"x", "y"};
    b.data = "d";
    EXPECT_EQ(a, b) << "only the presence flags differ";
    b.header.traces[1] = "z";
    EXPECT_NE(a, b);
    b.header.traces = {"x"};
    EXPECT_NE(a, b);
    b.header.traces = {"x", "y"};
    b.header.action = 2;
    EXPECT_NE(a, b);
}

TEST(SlothjsonEnvelope, AssignmentCopiesDataAndLeavesFlags)
{
    RMessageResponse_t source;
    ASSERT_TRUE(load_from_string(
        R"({"header":{"id":9,"from":"razuvoda"},"result":{"code":100},"data":"{}"})", source));
    RMessageResponse_t target;
    target.skip_data = true;
    // The target's skip_data is set and the source's is not, so the flag still being set
    // afterwards shows that assignment copies neither kind of flag.
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.header.id, 9u);
    EXPECT_EQ(target.result.code, 100u);
    EXPECT_FALSE(target.has_header || target.header.has_id || target.result.has_code);
    EXPECT_TRUE(target.skip_data);

    // Copy construction differs from assignment here: the new record takes over the presence
    // flags, those of the nested records included.
    RMessageResponse_t copy(source);
    EXPECT_TRUE(copy.has_header && copy.header.has_id && copy.result.has_code);
}

} // namespace
