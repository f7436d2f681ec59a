// An audience member's entry over the real engine, the local HTTPS service
// and the loopback call server: the service's join answer names the cascade
// servers, the engine joins the cascade, and its answer reaches the
// conference cache as an audience membership with the cascade's
// credentials and media processors.

#include "rtcbusiness/facade/tests/FacadeFixture.h"

#include "platform/callserver/LoopbackFostrel.h"
#include "platform/callserver/LoopbackRecorder.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpResponse;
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
        ASSERT_TRUE(m_dir.isValid());
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        std::ofstream(m_dir.filePath("zqengine.ini").toStdString())
            << "[restful]\ncaFile=" << m_server.caCertificateFile() << "\n";
        ::setenv("QUENLOR_APP_DIR", m_dir.path().toLocal8Bit().constData(), 1);
        m_server.route("POST", "/api/v3/conference/joinmeeting",
                       HttpResponse::json(audienceJoinAnswer()));
        facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = m_server.baseUrl();
        info.logDir = m_dir.filePath("logs").toStdString();
        info.token = "probe-token";
        info.userId = 5001;
        const RResult init = facade->init(info);
        ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;
        facade->getRoomControlMgr()->setCallBack(&room);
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
    EXPECT_EQ(kept.caseinfo.casToken, "loopback");
    ASSERT_EQ(kept.mpis.size(), 1u);
    EXPECT_EQ(kept.mpis.front().channelid, 900);
    // The loopback's cascade offers no screen to pick from.
    EXPECT_FALSE(cache()->selectAudienceSelectCas());
}
