// The local terminal's devices around a conference: the cameras a join
// announces as live send once admitted; a leave hands the devices, as they
// stand, to the re-join and empties the list; a move to the waiting room
// keeps them with no camera live.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "rtcengine/managers/InnerCameraManager.h"

using namespace scenes;

namespace {

TermDeviceInfo exitCamera(int srcid, const std::string &name, bool live)
{
    TermDeviceInfo d;
    d.kind = 1;
    d.sources.push_back({srcid, name, 0, live});
    return d;
}

int joinWithCamera(Meeting &m, bool live = false)
{
    ZentrolJoinOptions options;
    options.userName = "me";
    ZQRoomPreInfo pre;
    pre.termtype = 274;
    pre.devinfos.push_back(exitCamera(0, "front", live));
    return m.engine->joinChannel("token", "8001", kUserId, &options, &pre);
}

std::vector<int64_t> announcedSourceCounts(Meeting &m)
{
    std::vector<int64_t> out;
    for (const auto &c : m.mc->commands())
        if (c.name == "ReqJoinConf")
            out.push_back(c.num("srcinfos"));
    return out;
}

} // namespace

TEST(EngineExitDevices, ACameraAnnouncedLiveSendsOnceAdmitted)
{
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "not live");
        Meeting m;
        ASSERT_TRUE(m.ready());
        ASSERT_EQ(joinWithCamera(m, live), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.wc->GetCameraManager()->HasChannel(0), live);
    }
}

TEST(EngineExitDevices, AReJoinAnnouncesTheDevicesAsTheyStoodAtTheLoss)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(joinWithCamera(m), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    // A second camera came during the meeting.
    m.wc->EditDevInfos([](std::list<TermDeviceInfo> &devices) {
        devices.push_back(exitCamera(1, "side", false));
    });
    m.journal.clear();
    m.mc->clearCommands();
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(announcedSourceCounts(m), std::vector<int64_t>{2})
        << "the re-join announces both cameras, not the first join's one";
    EXPECT_EQ(m.wc->GetDevInfos().size(), 2u);

    // The user's own leave empties the list; the devices wait for a re-join.
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.wc->GetDevInfos().empty());
    EXPECT_EQ(m.wc->KeptJoinParameters().preInfo.devinfos.size(), 2u);
}

TEST(EngineExitDevices, TheWaitingRoomKeepsTheDevicesWithNoCameraLive)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(joinWithCamera(m), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    m.wc->EditDevInfos([](std::list<TermDeviceInfo> &devices) {
        devices.front().sources.front().isOnLive = true;
        TermDeviceInfo other;
        other.kind = 2;
        other.sources.push_back({3, "card", 0, true});
        devices.push_back(other);
    });
    ASSERT_EQ(m.wc->ExitConf("exit main room then to waiting room", 0, false), 0);
    ASSERT_TRUE(m.waitState(GSTATUS_CALLWAITING));
    ASSERT_TRUE(m.settle());
    const std::list<TermDeviceInfo> devices = m.wc->GetDevInfos();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_FALSE(devices.front().sources.front().isOnLive) << "the camera is not live";
    EXPECT_TRUE(devices.back().sources.front().isOnLive) << "only cameras are switched off";
}
