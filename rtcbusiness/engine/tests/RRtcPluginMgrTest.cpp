#include "rtcbusiness/engine/RRtcPluginMgr.h"

#include "messages/RRestfulGatWayRsp_t.h"
#include "rtcbusiness/engine/RRazUvodaComponent.h"
#include "rtcbusiness/engine/RRtcAudioComponent.h"
#include "rtcbusiness/engine/RRtcRoomComponent.h"
#include "rtcbusiness/engine/RRtcTermComponent.h"
#include "rtcbusiness/hub/RMessageTool.h"

#include <gtest/gtest.h>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Every case starts from a fresh singleton.
class RRtcPluginMgrTest : public ::testing::Test
{
protected:
    void SetUp() override { RRtcPluginMgr::release(); }
    void TearDown() override { RRtcPluginMgr::release(); }

    static slothjson::RMessage_t initRequest(const std::string &data)
    {
        return RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1),
                                      data);
    }
};

} // namespace

TEST_F(RRtcPluginMgrTest, QueryBeforeInitialisationAnswersUninitialized)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t req = initRequest("");
    const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
    EXPECT_EQ(r.result.code, 102u);
    EXPECT_EQ(r.result.des, "uninitialized");
    EXPECT_EQ(r.header.from, "davevo"); // the request's header, not exchanged
    ASSERT_FALSE(r.header.traces.empty());
    EXPECT_EQ(r.header.traces.back(), "RRtcPluginMgr");
    EXPECT_EQ(mgr->getRoomComponet(), nullptr);
    EXPECT_EQ(mgr->getTermComponet(), nullptr);
    EXPECT_EQ(mgr->getVideoComponet(), nullptr);
    EXPECT_EQ(mgr->getAudioComponet(), nullptr);
    EXPECT_FALSE(mgr->getIsChariAndCo());
    EXPECT_EQ(mgr->InitPluginMgr(nullptr).result.code, 104u);
}

TEST_F(RRtcPluginMgrTest, InitialisationTable)
{
    struct Case
    {
        const char *data;
        unsigned code;
        const char *des;
        bool initialised;
    };
    const Case cases[] = {
        {"not json", 102, "RConfiguration_t decode fail", false},
        {"[1,2]", 102, "RConfiguration_t decode fail", false},
        {R"({"appid":"a","domains":"https://d.example"})", 100, "noerror", true},
        {R"({"appid":"b"})", 102, "have initd", true},
    };
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data);
        slothjson::RMessage_t req = initRequest(c.data);
        const slothjson::RMessageResponse_t r = mgr->InitPluginMgr(&req);
        EXPECT_EQ(r.result.code, c.code);
        EXPECT_EQ(r.result.des, c.des);
        EXPECT_EQ(r.data, "");
        EXPECT_EQ(mgr->isInitialized(), c.initialised);
        EXPECT_EQ(mgr->getRoomComponet() != nullptr, c.initialised);
    }
}

TEST_F(RRtcPluginMgrTest, InitialisedManagerRegistersFourComponentsAndAnswersItsData)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest("{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    ASSERT_NE(mgr->getRoomComponet(), nullptr);
    EXPECT_EQ(mgr->getRoomComponet("ignored")->componetType(), eComponetRoom);
    EXPECT_EQ(mgr->getTermComponet()->componetType(), eComponetTerm);
    EXPECT_EQ(mgr->getVideoComponet()->componetType(), eComponetVideo);
    EXPECT_EQ(mgr->getAudioComponet()->componetType(), eComponetAudio);

    slothjson::RMessage_t req = initRequest("");
    const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
    EXPECT_EQ(r.result.code, 100u);
    EXPECT_NE(r.data.find("\"roomsInfo\""), std::string::npos);
}

TEST_F(RRtcPluginMgrTest, ComponentsAnswerTheirFailureForms)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = initRequest("{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);

    slothjson::RMessage_t req = initRequest("{}");
    const slothjson::RMessageResponse_t room = mgr->getRoomComponet()->enterRoom(&req);
    EXPECT_EQ(room.result.code, 104u);
    EXPECT_EQ(room.data, "");
    EXPECT_EQ(req.header.traces.back(), "RRtcRoomComponent");
    EXPECT_EQ(mgr->getVideoComponet()->remove(&req).result.code, 104u);
    EXPECT_EQ(req.header.traces.back(), "RRazUvodaComponent");
    EXPECT_EQ(mgr->getAudioComponet()->get(nullptr).result.code, 104u);

    RRtcTermComponent *term = mgr->getTermComponet();
    EXPECT_EQ(term->setHandUp(true).code, 106u);
    EXPECT_EQ(term->setHandUp(true).des, "sdk setHandUp fail");
    EXPECT_EQ(term->dropUser(0).code, 104u);
    EXPECT_EQ(term->dropUser(5).des, "DelParticipants fail");
    EXPECT_FALSE(term->changeLocalName("x"));
    EXPECT_EQ(term->getTermList(&req).result.code, 100u);
    EXPECT_EQ(mgr->getRoomComponet()->getRoomState(), 0);
}

TEST_F(RRtcPluginMgrTest, GatewayListFollowsTheLatestReplyInOrder)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RRestfulGatWayRsp_t reply;
    reply.roomsInfo.resize(2);
    reply.roomsInfo[0].GatWayId = "g1";
    reply.roomsInfo[0].GatWayName = "one";
    reply.roomsInfo[1].GatWayId = "g2";
    reply.roomsInfo[1].GatWayName = "two";
    mgr->setGateWayList(reply);
    auto list = mgr->gateWayList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().gatewayId, "g1");
    EXPECT_EQ(list.back().gatewayName, "two");

    reply.roomsInfo.resize(1);
    reply.roomsInfo[0].GatWayId = "g3";
    mgr->setGateWayList(reply);
    list = mgr->gateWayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().gatewayId, "g3");

    mgr->setLanguageEnglish(true);
    EXPECT_TRUE(mgr->languageEnglish());
}
