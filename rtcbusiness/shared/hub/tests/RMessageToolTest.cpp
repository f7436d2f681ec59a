#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

using Zq::RMessage::RMessageProcess;
using Zq::RMessage::RMessageTool;

namespace {

slothjson::RMessage_t clientRequest(const std::string &endpoint, int action,
                                    const std::string &data)
{
    slothjson::RMessage_t m =
        RMessageTool::make_msg(RMessageTool::make_client_msg_header(endpoint, action), data);
    m.header.traces = {"t1"};
    return m;
}

} // namespace

TEST(RMessageToolTest, CodeTextsAreLookedUpOnlyInsideTheTable)
{
    const std::pair<unsigned, const char *> cases[] = {
        {100, "noerror"},   {101, "unableprocess"},
        {102, "unknow"},    {104, "paramerror"},
        {106, "rtcengine"}, {107, "razuvoda"},
        {112, "lock"},      {0, ""},
        {99, ""},           {113, ""},
        {200, ""},          {107000006, ""},
        {0xffffffffu, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RMessageTool::code_text(c.first), c.second) << c.first;

    const std::pair<int, const char *> details[] = {
        {0, "unknow"}, {4, "ter_id<=0"}, {5, "notmaster"}, {6, "camera_removed"},
        {7, ""},       {-1, ""},         {10086, ""},
    };
    for (const auto &d : details)
        EXPECT_EQ(RMessageTool::detail_text(d.first), d.second) << d.first;
}

TEST(RMessageToolTest, MessageIdsRunUpToTheLargestIntAndWrapToOne)
{
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {0, 1}, {1, 2}, {2147483646, 2147483647}, {2147483647, 1}, {4000000000ull, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RMessageTool::following_msg_id(c.first), c.second) << c.first;

    const std::uint64_t a = RMessageTool::next_msg_id();
    const std::uint64_t b = RMessageTool::next_msg_id();
    EXPECT_EQ(b, RMessageTool::following_msg_id(a));
    EXPECT_GT(a, 0u);
}

// Ids handed out at the same moment on several threads never repeat.
TEST(RMessageToolTest, IdsFromConcurrentThreadsAreDistinct)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5000;
    std::vector<std::vector<std::uint64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&ids, t] {
            for (int i = 0; i < kPerThread; ++i)
                ids[t].push_back(RMessageTool::next_msg_id());
        });
    for (auto &th : threads)
        th.join();
    std::set<std::uint64_t> all;
    for (const auto &v : ids)
        all.insert(v.begin(), v.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST(RMessageToolTest, HeaderBuildersFillTheirFixedWords)
{
    struct Case
    {
        slothjson::RMessageHeader_t header;
        const char *sign, *to, *from;
        int schema, action;
    };
    const Case cases[] = {
        {RMessageTool::make_client_msg_header("e", 2), "conference", "razuvoda", "client", 0, 2},
        {RMessageTool::make_conference_msg_header("e", "rtcengine"), "conference", "razuvoda",
         "rtcengine", 0, 1},
        {RMessageTool::make_terminals_msg_header("e", "x"), "terminals", "razuvoda", "x", 0, 1},
        {RMessageTool::make_davevo_msg_header("e", 0, 1), "davevo", "razuvoda", "davevo", 1, 0},
        {RMessageTool::make_davevo_client_msg_header("e", 1), "conference", "client", "davevo", 0,
         1},
        {RMessageTool::make_sdkcallback_msg("e", 2, "d").header, "sdkcallback", "razuvoda",
         "rtcengine", 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sign + std::string("/") + c.from);
        EXPECT_EQ(c.header.sign, c.sign);
        EXPECT_EQ(c.header.endpoint, "e");
        EXPECT_EQ(c.header.to, c.to);
        EXPECT_EQ(c.header.from, c.from);
        EXPECT_EQ(c.header.schema, c.schema);
        EXPECT_EQ(c.header.action, c.action);
        EXPECT_TRUE(c.header.traces.empty());
        EXPECT_GT(c.header.id, 0u);
    }
}

TEST(RMessageToolTest, CodeResponseExchangesToAndFromAndKeepsTheRest)
{
    const slothjson::RMessage_t req = clientRequest("conferences:id", 2, "{\"a\":1}");
    const slothjson::RMessageResponse_t r = RMessageTool::make_code_response(req, 104, "x");
    EXPECT_EQ(r.header.from, "razuvoda");
    EXPECT_EQ(r.header.to, "client");
    EXPECT_EQ(r.header.id, req.header.id);
    EXPECT_EQ(r.header.endpoint, req.header.endpoint);
    EXPECT_EQ(r.header.sign, req.header.sign);
    EXPECT_EQ(r.header.traces, req.header.traces);
    EXPECT_EQ(r.header.schema, req.header.schema);
    EXPECT_EQ(r.header.action, 2);
    EXPECT_EQ(r.result.code, 104u);
    EXPECT_EQ(r.result.des, "paramerror");
    EXPECT_EQ(r.data, "x");
}

TEST(RMessageToolTest, ReadyMadeResponses)
{
    const slothjson::RMessage_t req = clientRequest("e", 0, "body");
    struct Case
    {
        slothjson::RMessageResponse_t r;
        unsigned code;
        const char *des, *data;
    };
    const Case cases[] = {
        {RMessageTool::noerror_result(req), 100, "noerror", "body"},
        {RMessageProcess::success_result(req, ""), 100, "noerror", "body"},
        {RMessageProcess::success_result(req, "{}"), 100, "noerror", "{}"},
        {RMessageProcess::be_unable_to_process_result(req), 101, "unableprocess", ""},
        {RMessageTool::nonsupport_result(req), 103, "nonsupport", ""},
        {RMessageTool::paramerror_result(req), 104, "paramerror", "body"},
        {RMessageTool::invalid_terminal_result(req), 107000005, "razuvoda[4ter_id<=0]", ""},
        {RMessageTool::notmaster_result(req), 107000006, "razuvoda[5notmaster]", ""},
        {RMessageTool::make_error_response(req, 104, 1, "T", ""), 104000002, "paramerror[1T]", ""},
        {RMessageTool::make_error_response(req, 1, 0, "", ""), 1000001, "[0]", ""},
        {RMessageTool::make_error_response(req, 106, -3, "neg", "d"), 105999998, "rtcengine[-3neg]",
         "d"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.des);
        EXPECT_EQ(c.r.result.code, c.code);
        EXPECT_EQ(c.r.result.des, c.des);
        EXPECT_EQ(c.r.data, c.data);
        EXPECT_EQ(c.r.header.to, "client");
    }
    EXPECT_TRUE(RMessageProcess::be_able_to_process(cases[0].r));
    EXPECT_FALSE(RMessageProcess::be_able_to_process(cases[3].r));
}

TEST(RMessageToolTest, ErrorCodeAndResultTextsDoNotWrap)
{
    const std::tuple<unsigned, int, std::uint64_t> codes[] = {
        {1, 0, 100000001ull},     {21, 0, 2100000001ull},   {22, 0, 2200000001ull},
        {107, 5, 10700000006ull}, {106, 0, 10600000001ull},
    };
    for (const auto &c : codes)
        EXPECT_EQ(RMessageProcess::error_code(std::get<0>(c), std::get<1>(c)), std::get<2>(c));

    EXPECT_EQ(RMessageProcess::error_levelone_result(101), R"({"code":101,"des":"unableprocess"})");
    EXPECT_EQ(RMessageProcess::error_levelone_result(250), R"({"code":250,"des":""})");
    EXPECT_EQ(RMessageProcess::error_result(1u, 0, "x"), R"({"code":100000001,"des":"x"})");
    EXPECT_EQ(RMessageProcess::error_result(107u, 5, "n\"q"),
              R"({"code":10700000006,"des":"n\"q"})");
}

TEST(RMessageToolTest, GetFieldListsKeepEmptyNames)
{
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"", {}},          {"a", {"a"}},    {"a,b", {"a", "b"}},       {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}}, {",", {"", ""}}, {" a , b", {" a ", " b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RMessageProcess::parse_get_fields(c.first), c.second) << c.first;
}

// A message built by the builders survives its text form, for both schemas.
TEST(RMessageToolTest, BuiltMessagesAndResponsesRoundTripThroughText)
{
    for (int schema : {0, 1}) {
        SCOPED_TRACE(schema);
        slothjson::RMessage_t m =
            RMessageTool::make_msg(RMessageTool::make_msg_header("davevo", "v2:razuvoda:rooms:room",
                                                                 "razuvoda", "davevo", schema, 1),
                                   R"({"roomId":"1"})");
        m.header.traces = {"a", "b"};
        std::string text;
        ASSERT_TRUE(slothjson::dump_to_string(m, text));
        slothjson::RMessage_t back;
        ASSERT_TRUE(slothjson::load_from_string(text, back));
        EXPECT_EQ(back.header.id, m.header.id);
        EXPECT_EQ(back.header.schema, schema);
        EXPECT_EQ(back.header.traces, m.header.traces);
        EXPECT_EQ(back.data, m.data);

        const slothjson::RMessageResponse_t r = RMessageTool::make_code_response(m, 100, "{}");
        ASSERT_TRUE(slothjson::dump_to_string(r, text));
        slothjson::RMessageResponse_t rb;
        ASSERT_TRUE(slothjson::load_from_string(text, rb));
        EXPECT_EQ(rb.result.code, 100u);
        EXPECT_EQ(rb.result.des, "noerror");
        EXPECT_EQ(rb.header.to, "davevo");
        EXPECT_EQ(rb.header.schema, schema);
    }
}
