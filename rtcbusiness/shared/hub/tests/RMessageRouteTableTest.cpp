// The route table: a topic finds the processor of its deepest route, routes
// are one per processor class, and only processors the table made itself go
// with it.

#include "TestProcessors.h"

#include "rtcbusiness/shared/hub/RMessageRouteTable.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RReflectRegistry.h"
#include "rtcbusiness/shared/hub/Reflector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace Zq::RRtc;

namespace {

std::atomic<int> g_destroyed{0};

class CountedProcessor : public hubtest::NamedProcessor
{
public:
    ~CountedProcessor() override { ++g_destroyed; }
};

std::unique_ptr<hubtest::NamedProcessor> named(const std::string &name)
{
    auto p = std::make_unique<hubtest::NamedProcessor>();
    p->setClassName(name);
    return p;
}

TEST(RMessageRouteTable, ATopicFindsTheProcessorOfItsDeepestRoute)
{
    const auto p = named("P");
    const auto q = named("Q");
    const struct
    {
        std::vector<std::pair<const char *, RMessageProcessorInterface *>> routes;
        const char *topic;
        RMessageProcessorInterface *expected;
    } rows[] = {
        {{{"audiences:id", p.get()}}, "audiences:id:handup", p.get()},
        {{{"audiences:id", p.get()}}, "audiences:id", p.get()},
        {{{"audiences:id", p.get()}}, "audiences", nullptr},
        {{{"audiences", p.get()}, {"audiences:id:handup", q.get()}}, "audiences:id", p.get()},
        {{{"audiences", p.get()}, {"audiences:id:handup", q.get()}},
         "audiences:id:handup:master",
         q.get()},
        {{{"audiences", p.get()}, {"audiences:id:handup", q.get()}}, "audiences:idx", p.get()},
        {{{"audiences:id:handup", q.get()}}, "audiences:id", nullptr},
        {{{"audiences:id:handup", q.get()}}, "groups", nullptr},
        // Whole segments only, empty ones included.
        {{{"a::b", p.get()}}, "a::b:c", p.get()},
        {{{"a::b", p.get()}}, "a:b", nullptr},
    };
    for (const auto &row : rows) {
        RMessageRouteTable table;
        for (const auto &[topic, processor] : row.routes)
            ASSERT_EQ(table.addRoute(topic, processor), 1) << topic;
        EXPECT_EQ(table.findProcessor(row.topic), row.expected) << row.topic;
        const RMessageRouteNode *node = table.findNode(row.topic);
        EXPECT_EQ(node ? node->processor() : nullptr, row.expected) << row.topic;
    }
}

TEST(RMessageRouteTable, TheServingNodeIsNamedByItsRoute)
{
    const auto p = named("P");
    const auto q = named("Q");
    RMessageRouteTable table;
    ASSERT_EQ(table.addRoute("audiences:id:handup", p.get()), 1);
    // The node of "audiences:id" was made for the longer route; now a route
    // ends there, and names it.
    ASSERT_EQ(table.addRoute("audiences:id", q.get()), 1);
    const RMessageRouteNode *node = table.findNode("audiences:id:master");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->processor(), q.get());
    EXPECT_EQ(node->segment(), "id");
    EXPECT_EQ(node->topic(), "audiences:id");
    ASSERT_NE(node->parent(), nullptr);
    EXPECT_EQ(node->parent()->segment(), "audiences");
    EXPECT_EQ(table.findNode("audiences:id:handup")->topic(), "audiences:id:handup");
}

TEST(RMessageRouteTable, OneRoutePerProcessorClass)
{
    const auto p = named("P");
    const auto again = named("P");
    RMessageRouteTable table;
    EXPECT_EQ(table.addRoute("audiences", nullptr), 0);
    EXPECT_EQ(table.addRoute("audiences", p.get()), 1);
    EXPECT_EQ(table.addRoute("groups", again.get()), 2);
    EXPECT_EQ(table.addRoute("groups", p.get()), 2);
    EXPECT_EQ(table.findProcessor("groups"), nullptr);
    EXPECT_EQ(table.findProcessor("audiences"), p.get());
    EXPECT_EQ(table.addRouteByClass("groups", "P"), 2);
    EXPECT_EQ(table.addRouteByClass("groups", "NoSuchProcessorClass"), 0);
    EXPECT_EQ(table.findProcessor("groups"), nullptr);
}

TEST(RMessageRouteTable, OnlyProcessorsItMadeGoWithIt)
{
    RReflectRegistry::instance().registerCreator("RouteTableCounted",
                                                 &Reflector::create<CountedProcessor>);
    auto own = std::make_unique<CountedProcessor>();
    own->setClassName("RouteTableOwn");
    const int before = g_destroyed.load();
    {
        RMessageRouteTable table;
        ASSERT_EQ(table.addRouteByClass("groups", "RouteTableCounted"), 1);
        ASSERT_EQ(table.addRoute("audiences", own.get()), 1);
        RMessageProcessorInterface *made = table.findProcessor("groups:id");
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->isInternal());
        EXPECT_FALSE(own->isInternal());
    }
    EXPECT_EQ(g_destroyed.load(), before + 1);
    own.reset();
    EXPECT_EQ(g_destroyed.load(), before + 2);
}

TEST(RMessageRouteTable, TopicsSplitAtEveryColon)
{
    const struct
    {
        const char *topic;
        std::list<std::string> segments;
    } rows[] = {{"audiences", {"audiences"}},
                {"audiences:id:handup", {"audiences", "id", "handup"}},
                {"a::b", {"a", "", "b"}},
                {"a:", {"a", ""}},
                {"", {""}}};
    for (const auto &row : rows)
        EXPECT_EQ(RMessageRouteTable::splitTopic(row.topic), row.segments) << row.topic;
}

} // namespace
