#include "RestFixture.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RRtcLiveUrl_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripResetPasswordReq_t.h"

using namespace resttest;

namespace {

using AccountQueries = LocalServiceFixture;

TEST_F(AccountQueries, CertificateCodeIsAskedOnceWhileTheDomainsStay)
{
    slothjson::RSandripDoamins_t domains;
    domains.addr = address;
    auto check = busMessage("rrazuvoda:rapp:login:checkversion", 1, json(domains));
    ASSERT_EQ(business->update(&check).result.code, 100u);
    slothjson::RSandripGetCertCodeReq_t req;
    req.appid = "local-app";
    auto msg = busMessage("rrazuvoda:rapp:login:checkcertcode", 1, json(req));
    const std::size_t before = service.http()->requestCount();
    EXPECT_EQ(decoded<slothjson::RSandripGetCertCodeRsp_t>(business->update(&msg).data).result.code,
              "200");
    EXPECT_EQ(service.http()->requestCount(), before + 1);
    EXPECT_EQ(service.http()->requests().back().path, "/api/v3/user/checkCertcode");
    // The stored domains checked again (an unchanged check): the stored
    // answer serves.
    auto again =
        busMessage("rrazuvoda:rapp:login:checkversion", 1, json(cache.selectRestfulDomains()));
    ASSERT_EQ(business->update(&again).result.code, 100u);
    const std::size_t afterCheck = service.http()->requestCount();
    EXPECT_EQ(decoded<slothjson::RSandripGetCertCodeRsp_t>(business->update(&msg).data).result.code,
              "200");
    EXPECT_EQ(service.http()->requestCount(), afterCheck);
}

TEST_F(AccountQueries, ClientConfigurationGoesToTheNamedAddressWithoutCredentials)
{
    slothjson::RSandripGetClientConfigReq_t req;
    req.serveraddress = address + "/tolvane4/v1/clientconf/path";
    req.clientversion = "1.0.0";
    auto msg = busMessage("rrazuvoda:rapp:login:updateconfig", 1, json(req));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    const auto answer = decoded<slothjson::RSandripGetClientConfigRsp_t>(rsp.data);
    EXPECT_EQ(answer.result.code, "200");
    EXPECT_EQ(answer.respcode, "200");
    EXPECT_EQ(cache.selectClientConfigReq().clientversion, "1.0.0");
    const auto sent = service.http()->requests().back();
    EXPECT_EQ(sent.body.find("token"), std::string::npos);
    EXPECT_EQ(sent.body.find("secretKey"), std::string::npos);
}

TEST_F(AccountQueries, PasswordRulesAreStoredAndFailuresKeepThem)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto msg = busMessage("restfuls:passwordcheckconfig", 0,
                          json(slothjson::RSandripGetSystemConfigReq_t()));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 104u); // the consumer reads the answer's code
    const auto answer = decoded<slothjson::RSandripGetPasswordCheckConfigRsp_t>(rsp.data);
    EXPECT_EQ(answer.result.code, "200");
    EXPECT_EQ(answer.passwordCheckConfig.minLength, 6);
    EXPECT_EQ(cache.selectPasswordCheckConfigRsp().passwordCheckConfig.maxLength, 32);

    service.stop(); // the service is gone: the stored rules stay
    const auto failed =
        decoded<slothjson::RSandripGetPasswordCheckConfigRsp_t>(business->update(&msg).data);
    EXPECT_NE(failed.result.code, "200");
    EXPECT_EQ(cache.selectPasswordCheckConfigRsp().passwordCheckConfig.maxLength, 32);
}

TEST_F(AccountQueries, ModifyUserUpdatesTheStoredLogin)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RSandripModifyUserReq_t req;
    req.token = cache.selectRestfulLoginRsp().token;
    req.nickname = "Alice B";
    auto msg = busMessage("restfuls:modifyuser", 1, json(req));
    const auto rsp = business->update_modifyuserinfo(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::RSandripModifyUserRsp_t>(rsp.data).result.code, "200");
    EXPECT_EQ(cache.selectRestfulLoginRsp().nickname, "Alice B");
    EXPECT_EQ(cache.beforeJoiningInfos().otherinfos.nickname, "Alice B");
    const std::string body = service.http()->requests().back().body;
    EXPECT_EQ(body.find("phone="), std::string::npos);
    EXPECT_NE(body.find("verifyCode=&vc=&"), std::string::npos);
}

TEST_F(AccountQueries, RefusedPasswordResetCarriesTheServiceCode)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RSandripResetPasswordReq_t req;
    req.token = cache.selectRestfulLoginRsp().token;
    req.oldpwd = "not-it";
    req.pwd = "new-secret-1";
    auto msg = busMessage("restfuls:resetpassword", 1, json(req));
    const auto rsp = business->update_resetpassword(&msg);
    EXPECT_EQ(rsp.result.code, 30006u);
    EXPECT_EQ(rsp.result.des, "noerror");
    EXPECT_EQ(decoded<slothjson::RSandripResetPasswordRsp_t>(rsp.data).result.code, "30006");
    EXPECT_EQ(rsp.data.find("new-secret-1"), std::string::npos);
}

TEST_F(AccountQueries, LiveListAndLiveAddress)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto list = busMessage("rrazuvoda:live:lives", 0, json(slothjson::RLivesRequest_t()));
    const auto rsp = business->update(&list);
    EXPECT_EQ(rsp.result.code, 200u);
    const auto lives = decoded<slothjson::RLives_Response_t>(rsp.data);
    ASSERT_EQ(lives.data.list.size(), 2u);
    EXPECT_EQ(lives.data.list[0].liveId, 60001);
    EXPECT_EQ(lives.data.list[1].liveId, 60002);
    EXPECT_NE(service.http()->requests().back().body.find("protocol=0&"), std::string::npos);

    // The address request names its live and proves the password by digest.
    slothjson::RSandripGetLiveUrlRsp_t url;
    url.confId = "5001";
    url.liveId = "60001";
    auto ask = busMessage("restfuls:liveurl", 1, json(url));
    const auto answer = business->get_live_url(&ask);
    EXPECT_EQ(answer.result.code, 104u); // kept: callers read "streamAddr"
    // The service's own stream of the live, on its https address.
    const std::string stream = decoded<slothjson::RRtcLiveUrl_t>(answer.data).streamAddr;
    EXPECT_EQ(stream.rfind("https://127.0.0.1:", 0), 0u) << stream;
    EXPECT_NE(stream.find("/live/60001.ts"), std::string::npos) << stream;
    url.livePwd = "wrong";
    auto wrong = busMessage("restfuls:liveurl", 1, json(url));
    EXPECT_TRUE(
        decoded<slothjson::RRtcLiveUrl_t>(business->get_live_url(&wrong).data).streamAddr.empty());
    EXPECT_EQ(service.http()->requests().back().body.find("livePwd"), std::string::npos);
}

} // namespace

#include "messages/RDictionaryInfo_t.h"
#include "messages/RRestfulGatWayRsp_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"

namespace {

TEST_F(AccountQueries, ConfigurationQueriesStoreOnlyGoodAnswers)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto dict = busMessage("rrazuvoda:dictionary:dictionarys", 0, "{}");
    const auto dictRsp = business->update(&dict);
    EXPECT_EQ(dictRsp.result.code, 104u);
    ASSERT_FALSE(dictRsp.data.empty());
    EXPECT_EQ(cache.selectDictionaryInfoRsp().dictionaryinfo.size(), 1u);
    // Version "v3": a form body, no authorization header.
    EXPECT_EQ(service.http()->requests().back().headers.count("authorization"), 0u);
    EXPECT_NE(service.http()->requests().back().body.find("secretKey=60938&"), std::string::npos);

    auto system = busMessage("restfuls:systemconfig", 0, "{}");
    business->get_systemConfig(&system); // the REST process's own topic
    EXPECT_EQ(cache.selectSystemConfigRsp().passwordCheckConfig.minLength, 6);

    auto water = busMessage("rrazuvoda:watermark:watermarks", 0, "{}");
    EXPECT_EQ(business->update(&water).result.code, 200u);

    const std::string withToken =
        std::string(R"({"token":")") + cache.selectRestfulLoginRsp().token + R"("})";
    auto gateways = busMessage("restfuls:gatwaylist", 0, withToken);
    business->update(&gateways);
    auto list = Zq::RRtc::RRtcPluginMgr::instance()->gateWayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().gatewayId, "gw-1");
    EXPECT_EQ(service.http()->requests().back().headers.at("content-type"),
              "application/json;charset=UTF-8");
    auto edges = busMessage("restfuls:edgelist", 0, withToken);
    business->update(&edges);
    list = Zq::RRtc::RRtcPluginMgr::instance()->gateWayList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().gatewayName, "Local edge");

    // The service is gone: the stored dictionary stays.
    service.stop();
    business->update(&dict);
    EXPECT_EQ(cache.selectDictionaryInfoRsp().dictionaryinfo.size(), 1u);
}

} // namespace
