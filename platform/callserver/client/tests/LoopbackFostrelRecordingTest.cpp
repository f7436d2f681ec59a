// The loopback MC's cloud recording and live broadcast at the client
// interface: the chair's start and stop come back as the state now in force,
// a broadcast's confirmation names where it is played and carries no
// password, and a terminal that is not the chair is not heard.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/tests/JoinedLoopbackFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace IFOSTREL;
using namespace std::chrono_literals;

namespace {

class RecordSink : public IFostrelInfoSink, public NotedEvents
{
public:
    void OnIndTerCRSRecState(uint64_t confid, int32_t, int32_t recstate,
                             const ReasonInfo &reason) override
    {
        note("record " + std::to_string(recstate) + " code " + std::to_string(reason.errorcode) +
             " conf " + std::to_string(confid));
    }
    void IndTerCRSLiveState_New(const LiveStateRecord &live, const ReasonInfo &reason) override
    {
        note("live " + std::to_string(live.livestate) + " code " +
             std::to_string(reason.errorcode) + " url " + live.liveplayurl + " subject " +
             live.setting.text2 + " password " + live.setting.livepwd);
    }
};

class LoopbackRecording : public JoinedLoopback<RecordSink>
{
protected:
    // As the engine's record and live jobs send them: the media processor's
    // output with one screen of type 4.
    static MPRecord mixer()
    {
        MPRecord mp;
        mp.channelid = 3;
        mp.screens.push_back(MPScreenRecord{1, 4});
        return mp;
    }
    void record(bool on)
    {
        const int32_t own = mc->ownTermId();
        if (on)
            raw->StartMeetingRecord(42, own, 1, 1, own, mixer());
        else
            raw->StopMeetingRecord(42, own, 1, 1, own, mixer());
    }
    void broadcast(bool on)
    {
        const int32_t own = mc->ownTermId();
        if (!on) {
            raw->StopMeetingLive(42, own, 1, 1, own, mixer());
            return;
        }
        LiveSettingRecord live;
        live.chairman = "me";
        live.text2 = "Weekly";
        live.livepwd = "8642";
        live.pulladdrprefix = "rtmp://127.0.0.1/pull/";
        live.playaddrprefix = "https://127.0.0.1/play/";
        raw->StartMeetingLive(42, own, 1, 1, own, mixer(), live);
    }
};

TEST_F(LoopbackRecording, TheChairsStartAndStopAreConfirmedWithTheStateInForce)
{
    using Events = std::vector<std::string>;
    record(true);
    EXPECT_EQ(after(), (Events{"record 1 code 0 conf 42"}));
    EXPECT_TRUE(mc->recording());
    // A second start changes nothing and is confirmed again as recording.
    record(true);
    EXPECT_EQ(after(), (Events{"record 1 code 0 conf 42"}));
    record(false);
    EXPECT_EQ(after(), (Events{"record 0 code 0 conf 42"}));
    EXPECT_FALSE(mc->recording());

    broadcast(true);
    EXPECT_EQ(after(),
              (Events{"live 1 code 0 url https://127.0.0.1/play/42 subject Weekly password "}));
    EXPECT_EQ(mc->liveState().livestate, 1);
    broadcast(false);
    EXPECT_EQ(after(), (Events{"live 0 code 0 url  subject  password "}));
    EXPECT_EQ(mc->liveState().livestate, 0);
}

TEST_F(LoopbackRecording, AnyoneButTheChairIsNotHeard)
{
    using Events = std::vector<std::string>;
    record(true);
    after();
    const int32_t bob = mc->addBot(6001, "bob");
    mc->chairTransfer(bob);
    after();

    // Ours is refused both ways: recording stays as the chair left it.
    record(false);
    EXPECT_EQ(after(), Events{});
    EXPECT_TRUE(mc->recording());
    broadcast(true);
    EXPECT_EQ(after(), Events{});
    EXPECT_EQ(mc->liveState().livestate, 0);
}

} // namespace
