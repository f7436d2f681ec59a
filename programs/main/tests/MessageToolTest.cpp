/*
 * Pins down the message headers, ids, serialised form and result codes that RMessageTool produces.
 * The header builders draw their ids from one counter shared by the whole process, so ids depend
 * on what ran before; tests that need exact values set the counter first. Ids run from 1 to
 * 2147483647 and then start at 1 again, never giving 0.
 */
#include "programkit/messagetool/RMessageTool.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

using Zq::RMessage::RMessageTool;

TEST(RMessageToolTest, HeaderBuildersFillTheirFixedWords)
{
    struct Case
    {
        slothjson::RMessageHeader_t header;
        const char *sign, *endpoint, *to, *from;
        int schema, action;
    };
    // The shorter builders supply sign, to and from themselves. Differing values expose swapped
    // parameters: make_davevo_msg_header takes the action before the schema, so 2 and 3 must come
    // out as action 2 and schema 3, whereas make_msg_header takes the schema first.
    const Case cases[] = {
        {RMessageTool::make_msg_header("app", "app:state", "app", "app",
                                       Zq::RMessage::eMessageSchemaPlain, 1),
         "app", "app:state", "app", "app", 0, 1},
        {RMessageTool::make_davevo_msg_header("e:1", 2,
                                              static_cast<Zq::RMessage::eMessageSchema>(3)),
         "davevo", "e:1", "razuvoda", "davevo", 3, 2},
        {RMessageTool::make_davevo_plain_msg_header("e:2", 0), "davevo", "e:2", "razuvoda",
         "davevo", 0, 0},
        {RMessageTool::make_signed_client_msg_header("conference", "e:3", 1), "conference", "e:3",
         "razuvoda", "client", 0, 1},
        {RMessageTool::make_razuvoda_davevo_msg_header(
             "e:4", 2, static_cast<Zq::RMessage::eMessageSchema>(1)),
         "razuvoda", "e:4", "davevo", "davevo", 1, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.header.sign, c.sign);
        EXPECT_EQ(c.header.endpoint, c.endpoint);
        EXPECT_EQ(c.header.to, c.to);
        EXPECT_EQ(c.header.from, c.from);
        EXPECT_EQ(c.header.schema, c.schema);
        EXPECT_EQ(c.header.action, c.action);
        EXPECT_TRUE(c.header.traces.empty());
    }
}

TEST(RMessageToolTest, IdsFollowOneCounter)
{
    const auto a = RMessageTool::make_davevo_plain_msg_header("x", 0);
    const auto b = RMessageTool::make_signed_client_msg_header("s", "x", 0);
    // Two different builders give neighbouring ids, which shows that they share the counter. Only
    // the difference is compared, since the starting value is not set here.
    EXPECT_EQ(b.id, a.id + 1);
    EXPECT_GT(a.id, 0u);
}

TEST(RMessageToolTest, IdsWrapToOneAfterTheLargestInt)
{
    // Sets the last id handed out, not the next one: the first draw gives 2147483647, the second
    // wraps to 1.
    RMessageTool::set_last_id_for_test(2147483646);
    EXPECT_EQ(RMessageTool::make_davevo_plain_msg_header("x", 0).id, 2147483647u);
    EXPECT_EQ(RMessageTool::make_davevo_plain_msg_header("x", 0).id, 1u);
    EXPECT_EQ(RMessageTool::make_davevo_plain_msg_header("x", 0).id, 2u);
}

TEST(RMessageToolTest, ThreadsDrawingIdsNeverShareOne)
{
    // Places the wrap in the middle of the race: of the 20000 draws the first 5000 take 2147478648
    // to 2147483647, the other 15000 take 1 to 15000. The two ranges do not overlap, so a repeated
    // id can only come from two threads drawing the same one.
    RMessageTool::set_last_id_for_test(2147483647 - 5000);
    constexpr int kThreads = 4;
    constexpr int kEach = 5000;
    std::vector<std::vector<uint64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&ids, t] {
            // No lock is needed around the vectors: the outer one has its full size before the
            // threads start, and a thread appends only to its own entry.
            for (int i = 0; i < kEach; ++i)
                ids[t].push_back(RMessageTool::make_davevo_plain_msg_header("x", 0).id);
        });
    for (std::thread &t : threads)
        t.join();
    std::set<uint64_t> all;
    for (const auto &v : ids)
        all.insert(v.begin(), v.end());
    EXPECT_EQ(all.size(), size_t(kThreads * kEach)) << "an id was handed out twice";
    EXPECT_EQ(all.count(0), 0u);
    // The largest id was reached and none went beyond it, so the wrap did take place during the
    // run.
    EXPECT_EQ(*all.rbegin(), 2147483647u);
}

TEST(RMessageToolTest, MessagesAndResponsesRoundTrip)
{
    const auto msg =
        RMessageTool::make_msg(RMessageTool::make_msg_header("app", "app:state", "app", "client",
                                                             Zq::RMessage::eMessageSchemaPlain, 0),
                               "{\"value\":2}");
    std::string text;
    ASSERT_TRUE(slothjson::dump_to_string(msg, text));
    slothjson::RMessage_t back;
    ASSERT_TRUE(slothjson::load_from_string(text, back));
    EXPECT_TRUE(back == msg);

    // A response goes back the way the message came: from "app" to "client", where the message had
    // "client" as sender. The text "paramerror" is looked up from code 104.
    const auto response = RMessageTool::make_code_response(msg, 104, "{}");
    EXPECT_EQ(response.header.to, "client");
    EXPECT_EQ(response.header.from, "app");
    EXPECT_EQ(response.result.code, 104u);
    EXPECT_EQ(response.result.des, "paramerror");
    EXPECT_EQ(response.data, "{}");
    EXPECT_EQ(RMessageTool::code_text(100), "noerror");
    EXPECT_EQ(RMessageTool::code_text(119), "camera_removed");
    // 99 and 120 lie just outside the known codes 100 to 119 and give an empty text.
    EXPECT_EQ(RMessageTool::code_text(99), "");
    EXPECT_EQ(RMessageTool::code_text(120), "");
}

TEST(RMessageToolTest, CodeTests)
{
    // The neighbours 99, 101 and 105 make sure that both tests match a single code and not a
    // range.
    for (int code : {99, 100, 101, 104, 105}) {
        EXPECT_EQ(RMessageTool::is_noerror_code(code), code == 100) << code;
        EXPECT_EQ(RMessageTool::is_paramerror_code(code), code == 104) << code;
    }
}

} // namespace
