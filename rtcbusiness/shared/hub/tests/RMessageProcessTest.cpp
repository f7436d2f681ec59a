#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageRouter.h"
#include "rtcbusiness/shared/hub/RMessageRouterRule.h"
#include "rtcbusiness/shared/hub/RMessageRouterRuleV1.h"
#include "rtcbusiness/shared/hub/RMessageRouterRuleV2.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace Zq::RMessage;

namespace {

// A process that answers a fixed code on every action for its endpoints,
// records who was asked, and says when it is destroyed.
class FixedProcess : public RMessageProcess
{
public:
    FixedProcess(std::string name, unsigned code, std::vector<std::string> *log,
                 std::vector<std::string> *destroyed = nullptr)
        : m_name(std::move(name))
        , m_code(code)
        , m_log(log)
        , m_destroyed(destroyed)
    {}
    ~FixedProcess() override
    {
        if (m_destroyed)
            m_destroyed->push_back(m_name);
    }
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override
    {
        return answer(msg, "get");
    }
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override
    {
        return answer(msg, "update");
    }
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override
    {
        return answer(msg, "remove");
    }

private:
    slothjson::RMessageResponse_t answer(slothjson::RMessage_t *msg, const char *action)
    {
        if (m_log)
            m_log->push_back(m_name + ":" + action);
        return RMessageTool::make_code_response(*msg, m_code, m_name);
    }
    std::string m_name;
    unsigned m_code;
    std::vector<std::string> *m_log;
    std::vector<std::string> *m_destroyed;
};

slothjson::RMessage_t message(const std::string &endpoint, int action)
{
    return RMessageTool::make_msg(RMessageTool::make_client_msg_header(endpoint, action), "{}");
}

} // namespace

static_assert(!std::is_copy_constructible<RMessageProcess>::value, "a process owns its handlers");
static_assert(!std::is_copy_assignable<RMessageProcess>::value, "a process owns its handlers");

TEST(RMessageProcessTest, ActionsAndEndpointsOfOneProcess)
{
    struct Case
    {
        const char *endpoint;
        int action;
        unsigned code;
        const char *logged;
    };
    const Case cases[] = {
        {"a:b", 0, 100, "p:get"}, {"a:b", 1, 100, "p:update"}, {"a:b", 2, 100, "p:remove"},
        {"a:b", 3, 101, nullptr}, {"a:b", -1, 101, nullptr},   {"a:c", 0, 101, nullptr},
        {"a", 0, 101, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.endpoint) + "/" + std::to_string(c.action));
        std::vector<std::string> log;
        FixedProcess p("p", 100, &log);
        p.add_can_process_endpoint("a:b");
        slothjson::RMessage_t m = message(c.endpoint, c.action);
        const slothjson::RMessageResponse_t r = p.process(&m);
        EXPECT_EQ(r.result.code, c.code);
        if (c.logged) {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0], c.logged);
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(r.data, "");
        }
    }
}

TEST(RMessageProcessTest, MissingMessageOrEmptyEndpointGetTheDefaultResponse)
{
    std::vector<std::string> log;
    RMessageProcess outer;
    outer.add_can_process_endpoint("");
    outer.addProcessHandler(new FixedProcess("h", 100, &log));
    slothjson::RMessage_t m = message("", 0);
    const slothjson::RMessageResponse_t r = outer.process(&m);
    EXPECT_EQ(r.result.code, 0u);
    EXPECT_EQ(r.result.des, "rinvaliddes");
    EXPECT_EQ(r.data, "rinvaliddata");
    EXPECT_EQ(outer.process(nullptr).result.code, 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(outer.handle_msg(nullptr).result.code, 101u);
    EXPECT_EQ(outer.handle_msg_by_router(nullptr).result.code, 101u);
}

// The chain is searched depth first and stops at the first answer that is not 101.
TEST(RMessageProcessTest, HandlerChainIsSearchedDepthFirstUntilOneAnswers)
{
    std::vector<std::string> log;
    RMessageProcess outer;
    outer.add_can_process_endpoint("other");
    auto *first = new FixedProcess("first", 101, &log);
    first->add_can_process_endpoint("x");
    auto *nested = new FixedProcess("nested", 100, &log);
    nested->add_can_process_endpoint("x");
    first->addProcessHandler(nested);
    auto *second = new FixedProcess("second", 100, &log);
    second->add_can_process_endpoint("x");
    outer.addProcessHandler(first);
    outer.addProcessHandler(first); // kept once
    outer.addProcessHandler(second);

    slothjson::RMessage_t m = message("x", 0);
    const slothjson::RMessageResponse_t r = outer.process(&m);
    EXPECT_EQ(r.data, "nested");
    EXPECT_EQ(log, (std::vector<std::string>{"first:get", "nested:get"}));
}

TEST(RMessageProcessTest, SecondHandlerAnswersWhenTheFirstCannot)
{
    std::vector<std::string> log;
    RMessageProcess outer;
    for (auto [name, code] :
         {std::pair<const char *, unsigned>{"a", 101}, {"b", 100}, {"c", 100}}) {
        auto *h = new FixedProcess(name, code, &log);
        h->add_can_process_endpoint("x");
        outer.addProcessHandler(h);
    }
    slothjson::RMessage_t m = message("x", 1);
    EXPECT_EQ(outer.process(&m).data, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:update"}));

    slothjson::RMessage_t none = message("y", 1);
    EXPECT_EQ(outer.process(&none).result.code, 101u);
}

TEST(RMessageProcessTest, RemovingAHandlerDestroysIt)
{
    std::vector<std::string> destroyed;
    auto outer = std::make_unique<RMessageProcess>();
    auto *a = new FixedProcess("a", 100, nullptr, &destroyed);
    auto *b = new FixedProcess("b", 100, nullptr, &destroyed);
    outer->addProcessHandler(a);
    outer->addProcessHandler(b);
    outer->removeProcessHandler(a);
    EXPECT_EQ(destroyed, std::vector<std::string>{"a"});
    outer.reset();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b"}));
}

TEST(RMessageProcessTest, RulesMatchTheirEndpoints)
{
    RMessageRouterRuleV1 v1({"conferences:id", "terminals:id"});
    RMessageRouterRuleV2 v2("conferences", "ignored");
    RMessageRouterRuleV2 all;
    RMessageRouterRule never;
    struct Case
    {
        const char *endpoint;
        bool v1, v2, all;
    };
    const Case cases[] = {
        {"conferences:id", true, true, true},
        {"conferences", false, true, true},
        {"conferencesX", false, true, true},
        {"conference", false, false, true},
        {"terminals:id", true, false, true},
        {"conferences:id:x", false, true, true},
        {"", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.endpoint);
        const slothjson::RMessage_t m = message(c.endpoint, 0);
        EXPECT_EQ(v1.isMatch(&m), c.v1);
        EXPECT_EQ(v2.isMatch(&m), c.v2);
        EXPECT_EQ(all.isMatch(&m), c.all);
        EXPECT_FALSE(never.isMatch(&m));
    }
    EXPECT_FALSE(v1.isMatch(nullptr));
    EXPECT_EQ(v2.startWith(), "ignored");
}

// Rules are tried in the order they were added, whatever their addresses.
TEST(RMessageProcessTest, RouterTriesRulesInTheOrderAdded)
{
    std::vector<std::string> destroyed;
    for (bool broadFirst : {true, false}) {
        SCOPED_TRACE(broadFirst);
        RMessageRouter router;
        auto *broad = new RMessageRouterRuleV2("conferences", "");
        auto *exact = new RMessageRouterRuleV1({"conferences:id"});
        auto *pb = new FixedProcess("broad", 100, nullptr);
        auto *pe = new FixedProcess("exact", 100, nullptr);
        if (broadFirst) {
            router.addRuleProcess(broad, pb);
            router.addRuleProcess(exact, pe);
        } else {
            router.addRuleProcess(exact, pe);
            router.addRuleProcess(broad, pb);
        }
        const slothjson::RMessage_t m = message("conferences:id", 0);
        EXPECT_EQ(router.route(&m), broadFirst ? static_cast<RMessageProcess *>(pb) : pe);
        const slothjson::RMessage_t none = message("terminals", 0);
        EXPECT_EQ(router.route(&none), nullptr);
    }
}

TEST(RMessageProcessTest, ReplacingARulesProcessFreesTheOldOne)
{
    std::vector<std::string> destroyed;
    {
        RMessageRouter router;
        auto *rule = new RMessageRouterRuleV1({"a"});
        auto *first = new FixedProcess("first", 100, nullptr, &destroyed);
        auto *second = new FixedProcess("second", 100, nullptr, &destroyed);
        router.addRuleProcess(rule, first);
        router.addRuleProcess(rule, first); // same pair: nothing freed
        EXPECT_TRUE(destroyed.empty());
        router.addRuleProcess(rule, second);
        EXPECT_EQ(destroyed, std::vector<std::string>{"first"});
        EXPECT_EQ(router.size(), 1u);
        const slothjson::RMessage_t m = message("a", 0);
        EXPECT_EQ(router.route(&m), second);

        auto *kept = new RMessageRouterRuleV1({"b"});
        auto *keptProcess = new FixedProcess("kept", 100, nullptr, &destroyed);
        router.addRuleProcess(kept, keptProcess);
        router.removeRule(kept); // handed back to us
        const slothjson::RMessage_t mb = message("b", 0);
        EXPECT_EQ(router.route(&mb), nullptr);
        delete kept;
        delete keptProcess;
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "kept", "second"}));
}
