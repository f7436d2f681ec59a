#pragma once

// A client joined to conference 42 on the loopback MC as user 5001, the
// join's own events already taken from the sink, so a test sees only what
// its requests cause.

#include "platform/callserver/LoopbackFostrel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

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
