#pragma once

// A client joined to conference 42 on the loopback MC as user 5001, the
// join's own events already taken from the sink, so a test sees only what
// its requests cause.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/corelib/RMutex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

// What a sink noted, one line an event, from the MC's event thread; taken
// by the test's.
class NotedEvents
{
public:
    // What arrived since the last call.
    std::vector<std::string> take()
    {
        Zq::RMutexLocker guard(m_lock);
        std::vector<std::string> out;
        out.swap(m_events);
        return out;
    }

protected:
    void note(std::string e)
    {
        Zq::RMutexLocker guard(m_lock);
        m_events.push_back(std::move(e));
    }

private:
    Zq::RMutex m_lock;
    std::vector<std::string> m_events ZQ_GUARDED_BY(m_lock);
};

template <typename Sink> class JoinedLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        raw = IFOSTREL::CreateIFostrel(&sink);
        mc = IFOSTREL::LoopbackFostrel::of(raw);
        ASSERT_NE(mc, nullptr);
        IFOSTREL::initstack_context ctx;
        ctx.uid = 5001;
        ctx.relayMcInfos = {"127.0.0.1:7000:1"};
        ASSERT_EQ(raw->InitStack(ctx), 1);
        IFOSTREL::joinconf_context join;
        join.termUName = "me";
        join.termUID = "5001";
        raw->ReqJoinConf(42, join);
        ASSERT_TRUE(mc->drain(std::chrono::seconds(30)));
        sink.take();
    }
    void TearDown() override { IFOSTREL::DeleteIFostrel(raw); }
    // What the MC told once it has handled every request so far.
    std::vector<std::string> after()
    {
        EXPECT_TRUE(mc->drain(std::chrono::seconds(30)));
        return sink.take();
    }

    Sink sink;
    IFOSTREL::IFostrel *raw = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;
};
