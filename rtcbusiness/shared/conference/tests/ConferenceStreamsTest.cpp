// The conference process's stream-statistics and camera-list rows: sender x
// body, what the cache keeps and what is pushed to the meeting window.

#include "../../hub/tests/HubRecorders.h"

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

class StreamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    unsigned send(const char *topic, const char *from, int action, const std::string &data)
    {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", topic, "razuvoda", from, 0, action), data);
        return process.handle_msg_by_router(&msg).result.code;
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceEngine engine; // refuses every call, as the engine SDK does these
    hubtest::RecordingUi ui;
    RRtcConferenceProcess process{&ctrl};
};

} // namespace

// The receive statistics come from the engine only; a report that does not
// decode is refused and keeps what was stored.
TEST_F(StreamsTest, ReceiveStatisticsAreTheEnginesAndBadOnesChangeNothing)
{
    const char *topic = "conferences:id:infos:recvstreams";
    const std::string good = R"({"audiostream":[{"id":3,"bitrate":32}],"down_qos_kbps":900})";
    EXPECT_EQ(send(topic, "client", 1, good), 104u);
    EXPECT_EQ(cache.recvStreamInfos().down_qos_kbps, 0);
    EXPECT_EQ(send(topic, "rtcengine", 1, good), 100u);
    EXPECT_EQ(cache.recvStreamInfos().down_qos_kbps, 900);
    EXPECT_EQ(ui.pushesOf(topic).size(), 1u);
    EXPECT_EQ(send(topic, "rtcengine", 1, R"({"down_qos_kbps":"many"})"), 104u);
    EXPECT_EQ(cache.recvStreamInfos().down_qos_kbps, 900);
    EXPECT_EQ(ui.pushesOf(topic).size(), 1u);
}

TEST_F(StreamsTest, SendStatisticsAreKeptAndPosted)
{
    const char *topic = "conferences:id:infos:sendstreams";
    EXPECT_EQ(send(topic, "rtcengine", 1, R"({"videocodecname":"H264"})"), 100u);
    EXPECT_EQ(cache.sendStreamInfos().videocodecname, "H264");
    EXPECT_EQ(ui.pushesOf(topic).size(), 1u);
    EXPECT_EQ(send(topic, "rtcengine", 1, "[1]"), 104u);
    EXPECT_EQ(cache.sendStreamInfos().videocodecname, "H264");
}

// The report switches: outside a conference the receive one is refused
// before the engine; the engine refuses both.
TEST_F(StreamsTest, TheReportSwitches)
{
    EXPECT_EQ(send("conferences:id:infos:recvstreams", "davevo", 0, R"({"value":1})"), 104000002u);
    EXPECT_EQ(send("conferences:id:infos:recvstreams", "davevo", 0, "x"), 104u);
    cache.updateConfActivity(2);
    EXPECT_EQ(send("conferences:id:infos:recvstreams", "davevo", 0, R"({"value":1})"), 106000002u);
    EXPECT_EQ(send("conferences:id:infos:sendstreams", "davevo", 0, R"({"value":1})"), 106000002u);
}

// Another terminal's camera list: a terminal id below 1 and a body that does
// not decode are refused; the own terminal's list is left to the camera
// manager.
TEST_F(StreamsTest, AnotherTerminalsCameraList)
{
    const char *topic = "action:device:cameras";
    for (std::uint32_t id : {7u, 9u}) {
        Zq::RRazUvodaItemState s;
        s.setTerId(id);
        s.setSuid(static_cast<int>(id * 10));
        s.setOnline(true);
        cache.addItem(id, s);
    }
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const std::string two = R"({"type":1,"options":{"id":0}},{"type":1,"options":{"id":1}})";
    EXPECT_EQ(send(topic, "rtcengine", 1, R"({"termid":0,"devices":[)" + two + "]}"), 104u);
    EXPECT_EQ(send(topic, "rtcengine", 1, "{"), 104u);
    EXPECT_EQ(send(topic, "rtcengine", 1, R"({"termid":7,"devices":[)" + two + "]}"), 100u);
    EXPECT_EQ(cache.termState(7).videos().size(), 0u);
    EXPECT_EQ(send(topic, "rtcengine", 1, R"({"termid":9,"devices":[)" + two + "]}"), 100u);
    EXPECT_EQ(cache.termState(9).videos().size(), 2u);
}

// The engine's sharer and share state: kept and handed on; a body that does
// not decode changes nothing.
TEST_F(StreamsTest, TheEnginesSharerAndShareState)
{
    EXPECT_EQ(send("conferences:id:index:sharer", "rtcengine", 1, R"({"kvalue":9})"), 100u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Sharer), 9u);
    EXPECT_EQ(ui.pushesOf("conferences:id:index:sharer").size(), 2u)
        << "the new sharer is pushed and the request posted";
    EXPECT_EQ(send("conferences:id:index:sharer", "rtcengine", 1, "{"), 104u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Sharer), 9u);

    EXPECT_EQ(send("conferences:id:states:projector", "rtcengine", 1, R"({"kvalue":2})"), 100u);
    EXPECT_EQ(cache.selectProjectorState(), 2);
    EXPECT_EQ(send("conferences:id:states:projector", "rtcengine", 1, R"({"kvalue":"x"})"), 104u);
    EXPECT_EQ(cache.selectProjectorState(), 2);
}
