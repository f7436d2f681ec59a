#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace VimoroRtc;
using IFOSTREL::LoopbackFostrel;

namespace {

struct QualityRecorder : RudvaneCallback
{
    struct Report
    {
        uint64_t user;
        int send, recv;
    };
    std::vector<Report> reports;
    void onNetworkQuality(uint64_t user, ZQQualityRating send, ZQQualityRating recv) override
    {
        reports.push_back({user, send, recv});
    }
};

// The timer step driven by a clock the test sets; no thread runs.
class TimerStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        wc.reset(new ShareWorkCenter(&callback, &config));
        ASSERT_EQ(wc->Initialize(nullptr, nullptr), 0);
        wc->SetSecondsClock([this] { return now.load(); });
        client = LoopbackFostrel::of(wc->GetFostrelEvent()->GetClient());
        ASSERT_NE(client, nullptr);
        wc->SetConfId(0xABCDEF0123ULL);
        wc->SetOwnTermId(7);
        wc->SetOwnUserId(9001);
    }
    void TearDown() override
    {
        wc.reset();
        IFOSTREL::LoopbackRecorder::setEnabled(false);
        emvarin::setNetworkStatus(0, 0);
        emvarin::setP2pAddress(EmvP2pAddress{});
    }
    int heartbeats(const char *name) { return client->count(name); }

    ZQEngineContext config;
    QualityRecorder callback;
    std::unique_ptr<ShareWorkCenter> wc;
    LoopbackFostrel *client = nullptr;
    std::atomic<uint32_t> now{1000};
};

} // namespace

TEST_F(TimerStepTest, HeartbeatFollowsTheStateEveryThreeSeconds)
{
    struct Case
    {
        int state;
        const char *command;
    } cases[] = {{GSTATUS_INCONF, "ConfHeartBeat"},
                 {GSTATUS_CALLWAITING, "WaitingHeartBeat"},
                 {GSTATUS_INCAS, "CasHeartBeat"}};
    for (const auto &c : cases) {
        client->clearCommands();
        wc->SetEngStatus(c.state);
        wc->ResetHeartbeatForJoin();
        now += 2;
        wc->OnTimer();
        EXPECT_EQ(heartbeats(c.command), 0) << c.command;
        now += 1;
        wc->OnTimer();
        EXPECT_EQ(heartbeats(c.command), 1) << c.command;
        wc->OnTimer();
        EXPECT_EQ(heartbeats(c.command), 1) << c.command;
        now += 3;
        wc->OnTimer();
        EXPECT_EQ(heartbeats(c.command), 2) << c.command;
    }
    auto cmds = client->commands();
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds.back().confid, 0xABCDEF0123ULL);
    EXPECT_EQ(cmds.back().termid, 7);
}

TEST_F(TimerStepTest, NoHeartbeatOutsideAConference)
{
    for (int state : {0, 1, 2, 3}) {
        wc->SetEngStatus(state);
        wc->ResetHeartbeatForJoin();
        now += 10;
        wc->OnTimer();
    }
    EXPECT_TRUE(client->commands().empty());
}

TEST_F(TimerStepTest, CallWaitingHeartbeatCarriesTheSelfAddressOnlyWithStun)
{
    wc->SetEngStatus(GSTATUS_CALLWAITING);
    wc->SetCallWaitingData(11, 12);
    wc->ResetHeartbeatForJoin();
    now += 3;
    wc->OnTimer();
    auto cmd = client->commands().back();
    ASSERT_EQ(cmd.name, "WaitingHeartBeat");
    // ints: uid, a, b, then valid, type, port; texts: the address
    EXPECT_EQ(cmd.ints(), (std::vector<int64_t>{9001, 11, 12, 0, 0, 0}));
    EXPECT_EQ(cmd.num("valid"), 0);
    EXPECT_EQ(cmd.str("addr"), "");

    config.stun_server_addrs = "stun.example:3478";
    EmvP2pAddress p2p{};
    p2p.entries[0].ip = 0x0A000205; // 10.0.2.5
    p2p.entries[0].port = 40000;
    p2p.entries[0].type = 1;
    emvarin::setP2pAddress(p2p);
    now += 3;
    wc->OnTimer();
    cmd = client->commands().back();
    EXPECT_EQ(cmd.ints(), (std::vector<int64_t>{9001, 11, 12, 1, 0, 40000}));
    EXPECT_EQ(cmd.num("port"), 40000);
    EXPECT_EQ(cmd.str("addr"), "10.0.2.5");
}

TEST_F(TimerStepTest, NetworkQualityOncePerSecondInConference)
{
    emvarin::setNetworkStatus(2, 7);
    wc->SetEngStatus(GSTATUS_INCONF);
    wc->OnTimer();
    wc->OnTimer();
    ASSERT_EQ(callback.reports.size(), 1u);
    EXPECT_EQ(callback.reports[0].user, 0u);
    EXPECT_EQ(callback.reports[0].send, 3);
    EXPECT_EQ(callback.reports[0].recv, 0);
    struct Case
    {
        int status, level;
    } levels[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 0}, {-1, 0}};
    for (const auto &l : levels) {
        emvarin::setNetworkStatus(l.status, l.status);
        now += 1;
        wc->OnTimer();
        EXPECT_EQ(callback.reports.back().send, l.level) << l.status;
    }
    const size_t before = callback.reports.size();
    wc->SetEngStatus(GSTATUS_CALLWAITING);
    now += 5;
    wc->OnTimer();
    EXPECT_EQ(callback.reports.size(), before);
}
