#include "appmanagers/managers/tests/DonquilTestSupport.h"

#include "appmanagers/managers/RAppRestfulCalls.h"
#include "appmanagers/managers/RRazUvodaMessageRouter.h"
#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"
#include "appmanagers/managers/RRtcWebSocketForCloud.h"
#include "messages/RADLoginParam_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RUserOptions_t.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"
#include "testsupport/HttpServer.h"

#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace donquiltest;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

constexpr const char *kLogin = "rrazuvoda:rapp:login:loginlogin";

class LoginRoad : public FacadeFixture
{
protected:
    // What the login window sends: the typed server, then the login.
    RMessageResponse_t logIn(const std::string &account, const std::string &password)
    {
        slothjson::RSingleValue_string_t server;
        server.value = address;
        EXPECT_EQ(send("rrazuvoda:rapp:login:serveraddress", 1, json(server)).result.code, 100u);
        slothjson::RSMSLoginParam_t login;
        login.account = account;
        login.password = password;
        login.appid = "local-app";
        login.secretKey = "907318";
        return send(kLogin, 1, json(login));
    }

    slothjson::RLoginResultParam_t loginResult()
    {
        RMessage_t push;
        EXPECT_TRUE(pushes.waitFor(kLogin, push, [](const RMessage_t &m) {
            slothjson::RLoginResultParam_t r;
            return load_from_string(m.data, r) && !r.code.empty();
        })) << "no login result pushed";
        return decoded<slothjson::RLoginResultParam_t>(push.data);
    }
};

TEST_F(LoginRoad, PasswordLoginIsPushedAndKeepsTheSession)
{
    const RMessageResponse_t accepted = logIn("alice", "alice-local-1");
    EXPECT_EQ(accepted.result.code, 100u);
    EXPECT_EQ(accepted.data.find("alice-local-1"), std::string::npos) << accepted.data;

    const slothjson::RLoginResultParam_t result = loginResult();
    EXPECT_EQ(result.code, "200");
    EXPECT_EQ(result.suid, "1001");
    EXPECT_EQ(result.account, "alice");
    EXPECT_FALSE(result.token.empty());

    // The session: logged in, the checked server as login domain, the login
    // stored without its password.
    EXPECT_EQ(cache()->getAppState(), 2);
    EXPECT_EQ(cache()->selectRestfulLoginDomain(), address);
    EXPECT_EQ(cache()->selectRestfulLoginRsp().suid, 1001);
    EXPECT_TRUE(cache()->selectRestfulLoginReq().password.empty());

    // The user options answer who is logged in, without the token.
    const RMessageResponse_t options = send("rrazuvoda:rapp:login:options", 0, "");
    EXPECT_EQ(options.result.code, 100u);
    const auto o = decoded<slothjson::RUserOptions_t>(options.data);
    EXPECT_EQ(o.account, "alice");
    EXPECT_EQ(o.suid, 1001);
    EXPECT_EQ(o.serveraddress, address);
    EXPECT_TRUE(o.token.empty());
    EXPECT_EQ(options.data.find(result.token), std::string::npos);

    const RMessageResponse_t state = send("app:state", 0, "");
    EXPECT_EQ(decoded<slothjson::RSingleValue_int_t>(state.data).value, 2);
    EXPECT_EQ(send("rrazuvoda:rapp:login:serveraddress", 0, "").data, address);

    // After the login the company configuration is asked for and the user's
    // database is opened.
    RMessage_t company;
    EXPECT_TRUE(pushes.waitFor("rrazuvoda:rapp:config:companyv3", company));
    EXPECT_TRUE(pushes.waitFor("rrazuvoda:rapp:config:company", company));
    const auto manager = facade->masterControl()->getDbBrokerMgrBusiness()->dataBaseManagerShared();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->rosterDataBase(), nullptr);
}

namespace {

// The home page's side of a password login: the moment it hears of the login
// it asks the service through the REST client, as the meeting client asks
// whether a meeting has a password, and keeps what that question met.
class AskOnLogin : public Zq::RAppBusiness::RRazUvodaMsgCallback
{
public:
    // The session whose login is asked with; before the callback is added.
    void setCache(Zq::RRtc::RRazUvodaCache *cache) { m_cache = cache; }
    int on_recv_push_msg(const std::string &text) override
    {
        RMessage_t push;
        slothjson::RLoginResultParam_t result;
        if (!load_from_string(text, push) || push.header.endpoint != kLogin ||
            !load_from_string(push.data, result) || result.code != "200" || !m_cache)
            return 0;
        const std::string domain = RRazUvodaRestfulMgr::restfulDomain();
        slothjson::RSandripMeetinghasPwsReq_t ask;
        ask.appid = m_cache->selectRestfulLoginReq().appid;
        ask.paastoken = m_cache->selectRestfulLoginRsp().token;
        ask.thirdconfid = "80018002";
        const slothjson::RSandripMeetinghasPwsRsp_t answer =
            RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(ask);
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_domain = domain;
            m_code = answer.result.code;
            m_hasPwd = answer.hasPwd;
            m_asked = true;
        }
        m_answered.notify_all();
        return 0;
    }
    // Waits up to 20 s for the question's answer.
    bool waitAsked()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_answered.wait_for(hold, std::chrono::seconds(20), [this] { return m_asked; });
    }
    std::string domain() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_domain;
    }
    std::string code() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_code;
    }
    int hasPwd() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_hasPwd;
    }

private:
    Zq::RRtc::RRazUvodaCache *m_cache = nullptr;
    mutable std::mutex m_lock;
    std::condition_variable m_answered;
    bool m_asked = false;
    std::string m_domain;
    std::string m_code;
    int m_hasPwd = 0;
};

// The page outlives the facade, which may still be pushing when a test
// ends: the fixture's members go after its TearDown.
class LoginHeardByThePage : public LoginRoad
{
protected:
    AskOnLogin page;
};

} // namespace

// The REST client points at the login's server before the password login is
// pushed, not only once a request after the login (the company
// configuration on the long-timer thread) has set it: a question asked as
// soon as the login is heard reaches the service.
TEST_F(LoginHeardByThePage, AQuestionAskedAsTheLoginIsHeardReachesTheLoginsServer)
{
    // Not this service: the address a REST client starts with, or the one an
    // earlier login in this process left.
    const std::string before = RRazUvodaRestfulMgr::restfulDomain();
    RRazUvodaRestfulMgr::setRestfulDomain("https://127.0.0.1:1");
    page.setCache(cache());
    facade->addMsgCallback(&page);
    logIn("alice", "alice-local-1");
    EXPECT_EQ(loginResult().code, "200");
    const bool asked = page.waitAsked();
    RRazUvodaRestfulMgr::setRestfulDomain(before);
    ASSERT_TRUE(asked) << "the page heard no login";
    EXPECT_EQ(page.domain(), address);
    EXPECT_EQ(page.code(), "200") << "the question did not reach the service";
    EXPECT_EQ(page.hasPwd(), 1);
}

// A version check the service fails is pushed with its code, not dropped.
TEST_F(LoginRoad, AFailedVersionCheckIsPushed)
{
    testsupport::HttpResponse broken;
    broken.status = 500;
    broken.body = R"({"code":"500","isSuccess":false})";
    service.http()->route("*", "/api/version/get", broken);
    slothjson::RSingleValue_string_t server;
    server.value = address;
    EXPECT_EQ(send("rrazuvoda:rapp:login:serveraddress", 1, json(server)).result.code, 100u);
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:rapp:login:checkversion", push));
    const auto result = decoded<slothjson::RSandripResult_t>(push.data);
    EXPECT_FALSE(result.isSuccess);
    EXPECT_NE(result.code, "100");
    EXPECT_NE(result.code, "200");
}

TEST_F(LoginRoad, WrongPasswordIsPushedAndLeavesTheStateAlone)
{
    logIn("alice", "not-her-password");
    const slothjson::RLoginResultParam_t result = loginResult();
    EXPECT_NE(result.code, "200");
    EXPECT_FALSE(result.code.empty());
    EXPECT_TRUE(result.token.empty());
    EXPECT_NE(cache()->getAppState(), 2);
    EXPECT_EQ(facade->masterControl()->getDbBrokerMgrBusiness()->dataBaseManagerShared(), nullptr);
}

TEST_F(LoginRoad, AnUnreachableServerStillAnswersTheWaitingWindow)
{
    address = "https://127.0.0.1:1";
    logIn("alice", "alice-local-1");
    const slothjson::RLoginResultParam_t result = loginResult();
    EXPECT_NE(result.code, "200");
    EXPECT_NE(cache()->getAppState(), 2);
}

TEST_F(LoginRoad, NeitherPasswordNorTokenReachesRepliesOrOtherPushes)
{
    logIn("alice", "alice-local-1");
    const slothjson::RLoginResultParam_t result = loginResult();
    ASSERT_EQ(result.code, "200");
    send("rrazuvoda:rapp:login:options", 0, "");
    send("app:state", 0, "");
    RMessage_t company;
    pushes.waitFor("rrazuvoda:rapp:config:company", company);
    for (const std::string &reply : replies) {
        EXPECT_EQ(reply.find("alice-local-1"), std::string::npos) << reply;
        EXPECT_EQ(reply.find(result.token), std::string::npos) << reply;
    }
    for (const RMessage_t &push : pushes.pushes()) {
        EXPECT_EQ(push.data.find("alice-local-1"), std::string::npos) << push.header.endpoint;
        // Only the login result itself hands the session token to the window.
        if (push.header.endpoint != kLogin) {
            EXPECT_EQ(push.data.find(result.token), std::string::npos) << push.header.endpoint;
        }
    }
}

// Which process answers which topic and action, as the router's rules decide.
TEST_F(LoginRoad, RoutingTable)
{
    struct Row
    {
        const char *endpoint;
        int action;
        unsigned code;
    };
    const Row rows[] = {
        {"rrazuvoda:rapp:login:logindomain", 0, 100},
        {"rrazuvoda:rapp:login:logindomain", 1, 103},
        {"rrazuvoda:rapp:login:downloadconfig", 1, 103},
        {"rrazuvoda:rapp:config:company", 1, 103},
        {"endpoint:ws:message:other", 0, 103},
        {"rrazuvoda:rapp:login:options", 3, 101},
        {"rrazuvoda:rapp:login:connectwsserver", 1, 100},
        {"rrazuvoda:rapp:login:connectwsserver", 2, 100},
        {"rrazuvoda:rapp:cmds", 0, 103},
        {"no:such:topic", 0, 0},
    };
    for (const Row &row : rows) {
        const RMessageResponse_t r = send(row.endpoint, row.action, "{}");
        EXPECT_EQ(r.result.code, row.code) << row.endpoint << " action " << row.action;
    }
    // The REST rule comes first: the home-page token goes to the REST process.
    EXPECT_EQ(Zq::RAppBusiness::RRazUvodaMessageRouter::restfulEndpoints().size(), 34u);
    EXPECT_EQ(Zq::RAppBusiness::RRazUvodaMessageRouter::configEndpoints().size(), 12u);
    EXPECT_EQ(Zq::RAppBusiness::RRazUvodaMessageRouter::sideEventEndpoints().size(), 52u);
    EXPECT_EQ(Zq::RAppBusiness::RRazUvodaMessageRouter::loginEndpoints().size(), 19u);
}

TEST_F(LoginRoad, QuitFromTheSettingsPageComesBackAndLogsOut)
{
    logIn("alice", "alice-local-1");
    ASSERT_EQ(loginResult().code, "200");
    EXPECT_EQ(send("homepage:quit", 1, "{\"q\":1}", "homepageplugin").result.code, 100u);
    EXPECT_EQ(cache()->getAppState(), 1);
    for (const RMessage_t &p : pushes.pushes())
        EXPECT_NE(p.header.endpoint, "homepage:quit");
    EXPECT_EQ(send("homepage:quit", 1, "{\"q\":2}", "systemsettingplugin").result.code, 100u);
    RMessage_t back;
    ASSERT_TRUE(pushes.waitFor("homepage:quit", back));
    EXPECT_EQ(back.data, "{\"q\":2}");
    EXPECT_EQ(back.header.from, "razuvoda");
}

TEST_F(LoginRoad, MessagesToTheUserInterfaceAreAnsweredAndHandedOn)
{
    RMessage_t m;
    m.header.endpoint = "ui:notice";
    m.header.to = "davevo";
    m.header.from = "someone";
    m.data = "{\"n\":7}";
    slothjson::RMessageResponse_t r;
    ASSERT_TRUE(load_from_string(facade->handleRMessage(json(m)), r));
    EXPECT_EQ(r.result.code, 100u);
    RMessage_t pushed;
    ASSERT_TRUE(pushes.waitFor("ui:notice", pushed));
    EXPECT_EQ(pushed.data, "{\"n\":7}");
}

// The login window's other two forms: the SMS code and the directory account.
TEST_F(LoginRoad, SmsAndDirectoryLogins)
{
    struct Case
    {
        const char *label;
        const char *topic;
        std::string data;
        bool accepted;
    };
    auto sms = [](const char *account, const char *code) {
        slothjson::RSMSLoginParam_t p;
        p.account = account;
        p.smsCode = code;
        p.isFirstLogin = "0";
        p.appid = "local-app";
        return json(p);
    };
    auto directory = [](const char *account, const char *realm, const char *password) {
        slothjson::RADLoginParam_t p;
        p.account = account;
        p.Realm = realm;
        p.logintype = "1";
        p.password = password;
        p.appid = "local-app";
        return json(p);
    };
    const Case cases[] = {
        {"sms right code", "rrazuvoda:rapp:login:smsloginlogin", sms("alice", "246810"), true},
        {"sms wrong code", "rrazuvoda:rapp:login:smsloginlogin", sms("alice", "000000"), false},
        {"directory", "rrazuvoda:rapp:login:adloginlogin", directory("bob", "corp", "bob-local-2"),
         true},
        {"directory wrong realm", "rrazuvoda:rapp:login:adloginlogin",
         directory("bob", "elsewhere", "bob-local-2"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        slothjson::RSingleValue_string_t server;
        server.value = address;
        send("rrazuvoda:rapp:login:serveraddress", 1, json(server));
        const std::size_t before = pushes.texts().size();
        const RMessageResponse_t accepted = send(c.topic, 1, c.data);
        EXPECT_EQ(accepted.result.code, 100u);
        EXPECT_EQ(accepted.data.find("bob-local-2"), std::string::npos);
        RMessage_t push;
        ASSERT_TRUE(pushes.waitFor(
            c.topic, push,
            [](const RMessage_t &m) {
                slothjson::RLoginResultParam_t r;
                return load_from_string(m.data, r) && !r.code.empty();
            },
            before));
        const auto result = decoded<slothjson::RLoginResultParam_t>(push.data);
        EXPECT_EQ(result.code == "200", c.accepted) << result.code << " " << result.des;
        if (c.accepted) {
            EXPECT_EQ(cache()->getAppState(), 2);
            EXPECT_TRUE(cache()->selectRestfulLoginReq().password.empty());
            EXPECT_TRUE(cache()->selectRestfulLoginReq().smsCode.empty());
        }
        // Logged out again for the next case.
        send("homepage:quit", 1, "{}", "homepageplugin");
    }
}

TEST_F(LoginRoad, TheSmsCodeRequestAndTheCompanyConfigurationComeBack)
{
    slothjson::RSingleValue_string_t server;
    server.value = address;
    send("rrazuvoda:rapp:login:serveraddress", 1, json(server));
    RMessage_t push;
    // The code request goes to the general thread: the server is checked first.
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:rapp:login:checkversion", push));
    slothjson::RGetCheckCodeReq_t code;
    code.account = "alice";
    EXPECT_EQ(send("rrazuvoda:rapp:login:getcheckcode", 1, json(code)).result.code, 100u);
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:rapp:login:getcheckcode", push));
    EXPECT_EQ(decoded<slothjson::RSandripResult_t>(push.data).code, "200");

    logIn("alice", "alice-local-1");
    ASSERT_EQ(loginResult().code, "200");
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:rapp:config:companyv3", push));
    EXPECT_EQ(decoded<slothjson::RRtcClientConfigRsp_t>(push.data).result.code, "200");
    EXPECT_EQ(cache()->selectClientConfigRsp_t().result.code, "200");
    // The client configuration is asked for the groups of settings the user
    // interface applies, with the session's credentials.
    bool asked = false;
    for (const auto &r : service.http()->requests()) {
        if (r.path != RestfulPaths::V3::companyConfig() ||
            r.body.find("type=") == std::string::npos)
            continue;
        asked = true;
        for (const char *group :
             {"beforeMeetingSettings", "contactsSettings", "startExclusiveSettings",
              "confInviteTemplate", "configConcurrencyCheckEnable"})
            EXPECT_NE(r.body.find(group), std::string::npos) << group << " " << r.body;
        EXPECT_NE(r.body.find("appId=local-app"), std::string::npos) << r.body;
    }
    EXPECT_TRUE(asked);

    // Data that is no request is answered at once, and nothing is asked. The
    // login's own second configuration question is let through first, so
    // that it is not counted as this call's.
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:rapp:config:company", push));
    service.http()->clearRequests();
    RMessage_t odd;
    odd.header.endpoint = "rrazuvoda:rapp:config:companyv3";
    odd.data = "not json";
    Zq::RAppBusiness::RAppRestfulCalls calls(cache(), nullptr);
    const RMessageResponse_t reply = calls.update(&odd);
    EXPECT_EQ(reply.result.code, 104u);
    EXPECT_TRUE(reply.data.empty());
    for (const auto &r : service.http()->requests())
        ADD_FAILURE() << "asked " << r.path;
}

// The home page hands over a session by its token: it counts only once the
// service has taken the token.
TEST_F(LoginRoad, AHomePageTokenIsCheckedWithTheServiceFirst)
{
    logIn("alice", "alice-local-1");
    const std::string token = loginResult().token;
    ASSERT_FALSE(token.empty());
    send("homepage:quit", 1, "{}", "homepageplugin");
    ASSERT_EQ(cache()->getAppState(), 1);

    struct Case
    {
        const char *label;
        std::string token;
        bool accepted;
    };
    const Case cases[] = {{"the service's token", token, true},
                          {"a made-up token", "not-a-token", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        send("homepage:quit", 1, "{}", "homepageplugin");
        slothjson::RCmdLoginData_t data;
        data.domain = address;
        data.account = "alice";
        data.suid = "1001";
        data.restful.token = c.token;
        data.restful.appId = "local-app";
        const std::size_t before = pushes.texts().size();
        EXPECT_EQ(send("app:cmd:loginhomepage", 1, json(data), "homepageplugin").result.code, 100u);
        // Not logged in on the word of the caller alone.
        RMessage_t push;
        ASSERT_TRUE(pushes.waitFor(
            "app:cmd:loginhomepage", push, [](const RMessage_t &) { return true; }, before));
        const auto result = decoded<slothjson::RLoginResultParam_t>(push.data);
        EXPECT_EQ(result.code == "200", c.accepted) << result.code;
        EXPECT_EQ(cache()->getAppState() == 2, c.accepted);
        EXPECT_EQ(push.data.find(c.token), std::string::npos);
        if (!c.accepted) {
            EXPECT_TRUE(cache()->selectRestfulLoginRsp().token.empty());
        }
    }
}

TEST_F(LoginRoad, TheRecordingListIsPushedOnlyWhenItChanged)
{
    constexpr const char *kRecords = "rrazuvoda:Record:Records";
    logIn("alice", "alice-local-1");
    ASSERT_EQ(loginResult().code, "200");
    // The login asks for the list; alice's one recording is new, so it is pushed.
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor(kRecords, push));
    const auto list = decoded<slothjson::RRecords_Response_t>(push.data);
    ASSERT_EQ(list.data.list.size(), 1u);
    auto *records = facade->masterControl()->getRecordsMgr();
    EXPECT_EQ(records->selectRecordList().data.list.size(), 1u);

    // Asking again answers the kept list at once; the same answer is not
    // pushed a second time. The forgetting refresh behind it on the same
    // thread is pushed, so once two list pushes are in, the first request's
    // answer has been handled without one.
    slothjson::RRecordRequest_t again;
    again.dateTime = Zq::RAppBusiness::RRtcRecordsMgrBusiness::getTimeStampBeforeNow();
    again.pageSize = 1000;
    again.pageCurrent = 1;
    const RMessageResponse_t kept = send(kRecords, 0, json(again), "livelistplugin");
    EXPECT_EQ(kept.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::RRecords_Response_t>(kept.data).data.list.size(), 1u);
    records->getRecords(true);
    pushes.waitForCount(kRecords, 2, [](const RMessage_t &) { return true; });
    std::size_t listPushes = 0;
    for (const RMessage_t &m : pushes.pushes())
        if (m.header.endpoint == kRecords)
            ++listPushes;
    EXPECT_EQ(listPushes, 2u);

    slothjson::RDownloadRecordRequest_t download;
    download.taskId = "task-1";
    EXPECT_EQ(
        send("rrazuvoda:Record:id:downloadurl", 0, json(download), "livelistplugin").result.code,
        100u);
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:Record:id:downloadurl", push));
    EXPECT_FALSE(decoded<slothjson::RSingleValue_string_t>(push.data).value.empty());
    EXPECT_EQ(send("rrazuvoda:Record:id:downloadurl", 0, "not json", "livelistplugin").result.code,
              1001u);
}

// The user's own recordings reach the page newest first, whatever order the
// service lists them in; the recordings shared with the user keep its order.
TEST_F(LoginRoad, OwnRecordingsComeNewestFirstAndSharedOnesInTheServicesOrder)
{
    logIn("alice", "alice-local-1");
    ASSERT_EQ(loginResult().code, "200");
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:Record:Records", push));
    // Started at three times, listed neither oldest nor newest first.
    const char *const starts[] = {"2029-01-01 09:00:00", "2029-06-01 09:00:00",
                                  "2028-03-01 09:00:00"};
    std::string own;
    std::string shared;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        own += std::string(i ? "," : "") + R"({"recordIdString":")" + n +
               R"(","reportIdString":")" + n + R"(","confName":"R)" + n + R"(","startTime":")" +
               starts[i] + R"("})";
        shared += std::string(i ? "," : "") + R"({"recordId":")" + n + R"(","confName":"R)" + n +
                  R"(","startTime":")" + starts[i] + R"("})";
    }
    testsupport::HttpResponse ownList;
    ownList.body = R"({"code":"200","isSuccess":true,"data":{"total":3,"pageSize":1000,)"
                   R"("totalPage":1,"pageCurrent":1,"list":[)" +
                   own + "]}}";
    service.http()->route("*", "/api/v3/record/getRecordList", ownList);
    testsupport::HttpResponse sharedList;
    sharedList.body = R"({"code":"200","isSuccess":true,"data":{"total":3,"pageSize":100,)"
                      R"("currentPage":1,"list":[)" +
                      shared + "]}}";
    service.http()->route("*", "/api/v3/record/recordList", sharedList);
    const auto names = [](const RMessage_t &m) {
        std::vector<std::string> out;
        for (const auto &r : decoded<slothjson::RRecords_Response_t>(m.data).data.list)
            out.push_back(r.confName);
        return out;
    };

    std::size_t mark = pushes.texts().size();
    facade->masterControl()->getRecordsMgr()->getRecords(true);
    ASSERT_TRUE(pushes.waitFor(
        "rrazuvoda:Record:Records", push, [](const RMessage_t &) { return true; }, mark));
    EXPECT_EQ(names(push), (std::vector<std::string>{"R2", "R1", "R3"}));

    slothjson::RRecordRequest_t asked;
    asked.pageSize = 100;
    asked.pageCurrent = 1;
    mark = pushes.texts().size();
    EXPECT_EQ(send("rrazuvoda:recording:recordings", 0, json(asked), "livelistplugin").result.code,
              100u);
    ASSERT_TRUE(pushes.waitFor(
        "rrazuvoda:recording:recordings", push, [](const RMessage_t &) { return true; }, mark));
    EXPECT_EQ(names(push), (std::vector<std::string>{"R1", "R2", "R3"}));
}

// The push client opens nothing: it exists once the program's setting brings
// a websocket factory, accepts any address, and a disconnect logs the user out.
TEST_F(LoginRoad, ThePushClientAcceptsAndOpensNothing)
{
    EXPECT_EQ(facade->masterControl()->clientForCloud(), nullptr);
    EXPECT_EQ(send("rrazuvoda:rapp:login:connectwsserver", 1, "").result.code, 100u);
    Zq::RRtc::RWebSocketFactoryPP sockets;
    Zq::RBrokerSetting setting;
    setting.appendBroker(&factory);
    setting.appendBroker(&sockets);
    facade->setSetting(setting);
    auto *client = facade->masterControl()->clientForCloud();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->connectTo(""));
    EXPECT_TRUE(client->connectTo("wss://127.0.0.1:1/ws"));
    logIn("alice", "alice-local-1");
    ASSERT_EQ(loginResult().code, "200");
    const std::size_t connections = service.http()->connectionCount();
    EXPECT_EQ(send("rrazuvoda:rapp:login:connectwsserver", 1, "").result.code, 100u);
    EXPECT_EQ(service.http()->connectionCount(), connections);
    EXPECT_EQ(send("rrazuvoda:rapp:login:connectwsserver", 2, "").result.code, 100u);
    EXPECT_EQ(cache()->getAppState(), 1);
    // The same client after another setting.
    facade->setSetting(setting);
    EXPECT_EQ(facade->masterControl()->clientForCloud(), client);
    Zq::RBrokerSetting plain;
    plain.appendBroker(&factory);
    facade->setSetting(plain);
}

TEST(Facade, CallbacksAreRegisteredOnceAndNullIsIgnored)
{
    Zq::RAppBusiness::RRazUvoda::destoryInterface(nullptr);
    auto *facade = Zq::RAppBusiness::RRazUvoda::createInterface();
    ASSERT_NE(facade, nullptr);
    PushRecorder recorder;
    facade->addMsgCallback(&recorder);
    facade->addMsgCallback(&recorder);
    facade->masterControl()->push_msg(RMessage_t());
    EXPECT_EQ(recorder.texts().size(), 1u);
    facade->removeMsgCallback(&recorder);
    facade->masterControl()->push_msg(RMessage_t());
    EXPECT_EQ(recorder.texts().size(), 1u);
    EXPECT_NE(facade->boxPcontrol(), nullptr);
    Zq::RAppBusiness::RRazUvoda::destoryInterface(facade);
}

} // namespace

namespace {

// Records the sender of what reaches it over the bus.
class SenderRecorder : public Zq::RRtc::RMessageProcessor
{
public:
    RMessageResponse_t handleMessage(RMessage_t *msg, bool &notify) override
    {
        notify = false;
        froms.push_back(msg ? msg->header.from : std::string());
        return Zq::RMessage::RMessageTool::noerror_result(*msg);
    }
    std::vector<std::string> froms;
};

} // namespace

TEST_F(FacadeFixture, TextFromTheProgramCannotSpeakAsTheEngineOrTheBusiness)
{
    SenderRecorder recorder;
    facade->addRoute("test:sender", &recorder);
    const struct
    {
        const char *claimed;
        const char *seen;
    } cases[] = {
        {"rtcengine", "client"},
        {"razuvoda", "client"},
        {"homepageplugin", "homepageplugin"},
    };
    for (const auto &c : cases) {
        RMessage_t m;
        m.header.endpoint = "test:sender";
        m.header.from = c.claimed;
        m.header.to = "razuvoda";
        m.header.schema = 1;
        facade->handleRMessage(json(m));
    }
    ASSERT_EQ(recorder.froms.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(recorder.froms[i], cases[i].seen) << cases[i].claimed;
}
