#include "rtcengine/workcentre/ConfereceRestfulTool.h"
#include "rtcengine/workcentre/EngineLogFile.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace VimoroRtc;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

const char *kSuccess = R"({
  "isSuccess": true, "timestamp": "1700000000", "paasToken": "PAAS-SECRET",
  "daveVod": "5001", "askForPresidiumStatus": "1", "isAudient": "0", "userType": "2",
  "conference": {
    "confId": "900000000001", "thirdConfId": "8001", "confName": "weekly", "confPwd": "CONF-SECRET",
    "TAK": "TAK-SECRET", "mcAddr": "127.0.0.1", "mcIpPort": "127.0.0.1:7000",
    "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": ["c1", "c2"], "relayServer": [],
    "stServer": [], "casList": ["127.0.0.1:6000"], "hasStarted": "1", "userCorpId": "33",
    "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "confType": "5",
    "mediaGroupId": 4, "level": 2, "subject": ""
  }
})";

class ConfereceRestfulToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listening()) << server.errorText();
        tool.baseUrl = server.baseUrl();
        tool.token = "tok&en=1";
        tool.companyId = "corp";
        tool.appId = kDefaultAppId;
        tool.secretKey = "907318";
        tool.serviceId = "907318";
        request.meetingNumber = "8001";
    }
    void reply(HttpResponse response)
    {
        server.route("POST", "/api/v3/conference/joinmeeting", response);
        server.route("POST", "/api/v3/conference/startmeeting", response);
    }
    static constexpr const char *kDefaultAppId = "5f0e1c39a8d27b64e0c93f1a5d7b2e86";
    HttpServer server;
    ConfereceRestfulTool tool;
    ConfereceRestfulTool::Request request;
};

} // namespace

TEST_F(ConfereceRestfulToolTest, JoinPostsTheFormAndReadsTheReply)
{
    reply(HttpResponse::json(kSuccess));
    request.password = "p&w=x";
    ASSERT_EQ(tool.JoinMeeting(request, false), 0);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].path, "/api/v3/conference/joinmeeting");
    EXPECT_EQ(reqs[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(reqs[0].body,
              "appId=5f0e1c39a8d27b64e0c93f1a5d7b2e86&secretKey=907318&&token=tok%26en%3D1"
              "&serviceId=907318&confType=1&startType=3&companyID=corp&thirdConfId=8001"
              "&isReconnect=0&supportAudientMode=1&i18n=cn&confPwd=p%26w%3Dx");
    const auto &i = tool.info;
    EXPECT_TRUE(i.success);
    EXPECT_EQ(i.daveVod, "5001");
    EXPECT_TRUE(i.askForPresidium);
    EXPECT_EQ(i.isAudient, 0);
    EXPECT_EQ(i.confId, "900000000001");
    EXPECT_EQ(i.subject, "8001"); // empty subject: the meeting number
    EXPECT_EQ(i.MTU, 1100);       // missing MTU
    EXPECT_EQ(i.userCorpId, 33);
    EXPECT_EQ(i.mediaGroupId, 4);
    EXPECT_EQ(i.level, 2);
    EXPECT_EQ(std::vector<std::string>(i.relatedCompanys.begin(), i.relatedCompanys.end()),
              (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(i.casList.size(), 1u);
    EXPECT_EQ(tool.rawReply.find("PAAS-SECRET") != std::string::npos, true);
}

TEST_F(ConfereceRestfulToolTest, StartGoesToItsOwnPathWithTheSameBodyAndEnglish)
{
    reply(HttpResponse::json(kSuccess));
    request.languageEnglish = true;
    ASSERT_EQ(tool.JoinMeeting(request, true), 0);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].path, "/api/v3/conference/startmeeting");
    EXPECT_NE(reqs[0].body.find("&i18n=en"), std::string::npos);
    EXPECT_EQ(reqs[0].body.find("confPwd"), std::string::npos);
}

TEST_F(ConfereceRestfulToolTest, RefusalsAndFailures)
{
    struct Case
    {
        const char *name;
        HttpResponse response;
        int expected;
    } cases[] = {
        {"132096", HttpResponse::json(R"({"isSuccess":false,"errorCode":132096})"), 132096},
        {"132097", HttpResponse::json(R"({"isSuccess":false,"errorCode":132097})"), 132097},
        {"132099", HttpResponse::json(R"({"isSuccess":false,"errorCode":132099})"), 132099},
        {"131853", HttpResponse::json(R"({"isSuccess":false,"errorCode":131853})"), 131853},
        {"132128", HttpResponse::json(R"({"isSuccess":false,"errorCode":132128})"), 132128},
        {"refused without a code", HttpResponse::json(R"({"isSuccess":false})"), -1},
        {"code of the wrong type",
         HttpResponse::json(R"({"isSuccess":false,"errorCode":"132096"})"), -1},
        {"isSuccess as text", HttpResponse::json(R"({"isSuccess":"true"})"), -1},
        {"HTTP 500", HttpResponse::json(kSuccess, 500), -1},
        {"not JSON", HttpResponse::text("<html>busy</html>"), -1},
        {"JSON but no object", HttpResponse::json("[1,2]"), -1},
    };
    for (auto &c : cases) {
        reply(c.response);
        ConfereceRestfulTool t = tool;
        EXPECT_EQ(t.JoinMeeting(request, false), c.expected) << c.name;
        EXPECT_FALSE(t.info.success) << c.name;
    }
}

TEST_F(ConfereceRestfulToolTest, AReplyAfterTheTimeLimitIsAFailure)
{
    HttpResponse late = HttpResponse::json(kSuccess);
    late.delayMs = 2000;
    reply(late);
    tool.timeoutMs = 300;
    EXPECT_EQ(tool.JoinMeeting(request, false), -1);
    EXPECT_TRUE(tool.rawReply.empty());
}

TEST_F(ConfereceRestfulToolTest, WrongMemberTypesReadAsMissing)
{
    reply(HttpResponse::json(R"({"isSuccess":true,"daveVod":5001,"isAudient":1,
        "conference":{"level":"3","mediaGroupId":"4","casList":"127.0.0.1:6000","MTU":"abc",
                      "relatedCompanys":[1,"c2",{}],"confId":900,"subject":"topic"}})"));
    ASSERT_EQ(tool.JoinMeeting(request, false), 0);
    const auto &i = tool.info;
    EXPECT_EQ(i.daveVod, "");
    EXPECT_EQ(i.isAudient, 0);
    EXPECT_EQ(i.level, 0);
    EXPECT_EQ(i.mediaGroupId, 0);
    EXPECT_TRUE(i.casList.empty());
    EXPECT_EQ(i.MTU, 0);
    EXPECT_EQ(std::vector<std::string>(i.relatedCompanys.begin(), i.relatedCompanys.end()),
              (std::vector<std::string>{"c2"}));
    EXPECT_EQ(i.confId, "");
    EXPECT_EQ(i.subject, "topic");
}

TEST_F(ConfereceRestfulToolTest, AReplyWithoutConferenceKeepsThoseMembers)
{
    reply(HttpResponse::json(R"({"isSuccess":true,"daveVod":"1"})"));
    ASSERT_EQ(tool.JoinMeeting(request, false), 0);
    EXPECT_FALSE(tool.info.hasConference);
    EXPECT_EQ(tool.info.MTU, 0);
}

TEST(ConfereceRestfulToolParse, DeeplyNestedTextIsRefusedWithoutAnException)
{
    // Deeper than the JSON library's stack limit, where it throws.
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "{\"a\":";
    deep += "1";
    deep += std::string(5000, '}');
    ConfereceRestfulTool::JoinMeetingInfo info;
    info.thirdConfId = "kept";
    bool parsed = true;
    EXPECT_NO_THROW(parsed = ConfereceRestfulTool::ParseReply(deep, info));
    EXPECT_FALSE(parsed);
    EXPECT_EQ(info.thirdConfId, "kept");
    EXPECT_NO_THROW(parsed = ConfereceRestfulTool::ParseReply(std::string(5000, '['), info));
    EXPECT_FALSE(parsed);
}

TEST_F(ConfereceRestfulToolTest, PlainHttpOnlyToTheLoopbackAddress)
{
    EXPECT_TRUE(ConfereceRestfulTool::IsAllowedServer("https://meet.example.com"));
    EXPECT_TRUE(ConfereceRestfulTool::IsAllowedServer("http://127.0.0.1:8080"));
    EXPECT_FALSE(ConfereceRestfulTool::IsAllowedServer("http://127.0.0.10:8080"));
    EXPECT_FALSE(ConfereceRestfulTool::IsAllowedServer("http://meet.example.com"));
    EXPECT_FALSE(ConfereceRestfulTool::IsAllowedServer("ftp://127.0.0.1"));
    EXPECT_FALSE(ConfereceRestfulTool::IsAllowedServer(""));
    tool.baseUrl = "http://localhost:" + std::to_string(server.port());
    reply(HttpResponse::json(kSuccess));
    EXPECT_EQ(tool.JoinMeeting(request, false), -1);
    EXPECT_TRUE(server.requests().empty());
}

TEST(ConfereceRestfulToolHttps, VerifiedTlsWithTheConfiguredCa)
{
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(kSuccess));
    ConfereceRestfulTool tool;
    tool.baseUrl = server.baseUrl();
    ConfereceRestfulTool::Request request;
    request.meetingNumber = "8001";
    EXPECT_EQ(tool.JoinMeeting(request, false), -1); // not trusted without the CA
    tool.caFile = server.caCertificateFile();
    EXPECT_EQ(tool.JoinMeeting(request, false), 0);

    HttpServer wrongHost(HttpServer::Mode::HttpsWrongHost);
    wrongHost.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(kSuccess));
    tool.baseUrl = wrongHost.baseUrl();
    tool.caFile = wrongHost.caCertificateFile();
    EXPECT_EQ(tool.JoinMeeting(request, false), -1);
}

TEST(ConfereceRestfulToolLog, CredentialsNeverReachTheEngineLog)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zqrestlog-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(EngineLogFile((dir / "zqengine_log").string().c_str(), 4), 0);
    HttpServer server;
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(kSuccess));
    ConfereceRestfulTool tool;
    tool.baseUrl = server.baseUrl();
    tool.token = "TOKEN-SECRET";
    tool.secretKey = "KEY-SECRET";
    ConfereceRestfulTool::Request request;
    request.meetingNumber = "8001";
    request.password = "PWD-SECRET";
    ASSERT_EQ(tool.JoinMeeting(request, false), 0);
    const std::string path = EngineLogCurrentPath();
    EngineLogClose();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    EXPECT_NE(text.find(" JoinMeeting Req: "), std::string::npos);
    EXPECT_NE(text.find(" JoinMeeting code: 200 rsp: "), std::string::npos);
    for (const char *secret :
         {"TOKEN-SECRET", "KEY-SECRET", "PWD-SECRET", "PAAS-SECRET", "CONF-SECRET", "TAK-SECRET"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    fs::remove_all(dir);
}
