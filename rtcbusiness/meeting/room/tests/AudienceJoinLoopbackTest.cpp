// An audience member's entry over the real engine, the local HTTPS service
// and the loopback call server: the service's join answer names the cascade
// servers, the engine joins the cascade, and its answer reaches the
// conference cache as an audience membership with the cascade's
// credentials and media processors.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/LoopbackRecorder.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpServer;

namespace {

std::string audienceJoinAnswer()
{
    return R"({"isSuccess": true, "daveVod": "5001", "isAudient": "1", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-SECRET",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": "CONF-SECRET", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": ["127.0.0.1:6000"], "hasStarted": "1", "MTU": "1100",
        "userCorpId": "33", "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0",
        "mediaGroupId": 0, "level": 0}})";
}

class AudienceJoinLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, audienceJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_APP_DIR");
        IFOSTREL::LoopbackRecorder::setEnabled(false);
    }
    static Zq::RRtc::RRazUvodaCache *cache()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    RecordingRoom room;
    rudvane::RRazUvodaEngine *facade = nullptr;
};

} // namespace

TEST_F(AudienceJoinLoopback, TheCascadesAnswerMakesTheUserAnAudienceMember)
{
    ASSERT_FALSE(cache()->isAudience());
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = m_server.baseUrl();
    const RResult r = facade->joinRoom("token", "8001", config);
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;

    QUENLOR_WAIT_UNTIL(cache()->isAudience());
    const slothjson::RRtcRspJoinCASConf_t kept = cache()->getAudienceRspJoinCASConf();
    EXPECT_TRUE(kept.result.isok);
    EXPECT_GT(kept.stermid, 0);
    EXPECT_EQ(cache()->liveStreamId(), kept.stermid);
    EXPECT_EQ(cache()->selectRestfulJoinMeetingRsp().isAudience, "1");
    EXPECT_EQ(kept.caseinfo.casToken, "loopback");
    ASSERT_EQ(kept.mpis.size(), 1u);
    EXPECT_EQ(kept.mpis.front().channelid, 900);
    // The loopback's cascade offers no screen to pick from.
    EXPECT_FALSE(cache()->selectAudienceSelectCas());
}

TEST_F(AudienceJoinLoopback, TheFacadesRoomCallbackHearsTheAudienceMembersEntry)
{
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = m_server.baseUrl();
    const RResult r = facade->joinRoom("token", "8001", config);
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;

    ASSERT_TRUE(room.waitFor("join"));
    const RecordingRoom::Event join = room.last("join");
    EXPECT_TRUE(join.result.bSuccess)
        << join.result.iErrorCode << " " << join.result.strErrorReason;
    EXPECT_EQ(join.result.iErrorCode, 0);
    EXPECT_TRUE(join.room.isAudience);
    // An audience member's room is of the audience kind, named and
    // identified as the cascaded conference.
    EXPECT_EQ(join.room.roomType, 1);
    EXPECT_EQ(join.room.roomName, "weekly");
    EXPECT_EQ(join.room.confId, "900000000001");
    EXPECT_EQ(join.room.roomId, "8001");
    // The audience hears, with the reply, whether it may ask to speak: the
    // service's answer said no.
    ASSERT_TRUE(room.waitFor("audientEnable"));
    EXPECT_EQ(room.last("audientEnable").value, 0);
    // The room component and the conference cache agree on the entry.
    QUENLOR_WAIT_UNTIL(cache()->isAudience());
    EXPECT_EQ(cache()->selectRestfulJoinMeetingRsp().confid, "900000000001");
}

TEST_F(AudienceJoinLoopback, TheCascadesRefusalIsTheJoinReplyAndNoAudienceMembership)
{
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    mc->setCascadeAnswer(IFOSTREL::LoopbackFostrel::CascadeAnswer::Refuse, 0x40001);
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = m_server.baseUrl();
    const RResult r = facade->joinRoom("token", "8001", config);
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;

    ASSERT_TRUE(room.waitFor("join"));
    const RecordingRoom::Event join = room.last("join");
    EXPECT_FALSE(join.result.bSuccess);
    EXPECT_EQ(join.result.iErrorCode, 0x40001);
    EXPECT_FALSE(join.room.isAudience);
    // The audience's own reports come only with an entry.
    for (const RecordingRoom::Event &e : room.events())
        EXPECT_NE(e.name, "audientEnable");
    EXPECT_FALSE(cache()->isAudience());
}
