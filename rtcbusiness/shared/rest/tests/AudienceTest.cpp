/*
 * Sends bus messages to the REST business object, or calls it by name, against a local HTTPS
 * server, and checks the bus answer, the request that arrived and what the cache holds afterwards.
 * The fixture first puts a login domain, a conference id and a token into the cache, and the
 * expected requests are built from them. A test sets the server's answer with answer(), calls
 * update() and then looks at last(), in that order. The extra CA file and the API versions are set
 * through static calls, so they are reset after each test. Several tests send answers with a field
 * of the wrong type, which must neither count as success nor leave partial data behind.
 */
#include "RestFixture.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumRsp_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RDialUpInvitedInfo_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RRSignStart_Response_t.h"
#include "messages/RRSignState_Response_t.h"
#include "messages/RRSignStop_Response_t.h"
#include "messages/RRSignadd_Response_t.h"
#include "messages/RRestfulGatWayRsp_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"
#include "messages/RSignDetail_Response_t.h"
#include "messages/RSignList_Response_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"
#include "testsupport/HttpServer.h"

#include <fstream>
#include <functional>
#include <mutex>

using namespace resttest;

namespace {

// A service whose answers the test sets, recording what it is sent.
class AudienceService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing has to come before set_api_version below, or it would wipe the entry made for
        // this server.
        Zq::RRtc::RSandripTool::clear_api_versions();
        // The test server brings its own CA, so the client has to be given that certificate before
        // the first https request.
        Zq::Tls::setExtraCaFile(server.caCertificateFile());
        cache.updateRestfulLoginDomain(server.baseUrl());
        Zq::RRtc::RSandripTool::set_api_version(server.baseUrl(), "v3");
        slothjson::RSandripJoinMeetingRsp_t join;
        // C9 comes back as confId in the requests the tests compare, and the T1 set below as the
        // token.
        join.confid = "C9";
        cache.updateRestfulJoinMeetingRsp(join);
        slothjson::RSandripLoginRsp_t login;
        login.token = "T1";
        cache.updateRestfulLoginRsp(login);
        // The handler reads m_answer when a request arrives, so a later answer() takes effect
        // without a new handler. No path is told apart: each request of a test gets the same body.
        // The lock is needed because the server may run the handler on another thread than the
        // test's.
        server.setDefault([this](const testsupport::HttpRequest &) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return testsupport::HttpResponse::json(m_answer);
        });
    }
    // Both settings live outside the fixture object and would otherwise carry over into the next
    // test.
    void TearDown() override
    {
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
    }
    // Holds for all later requests until it is called again. The text goes out exactly as given,
    // so a test can put a value of the wrong type into any field.
    void answer(const std::string &body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = body;
    }
    // At least one request must have arrived, since back() on an empty list is undefined. The
    // result is a copy, so later requests do not change it.
    testsupport::HttpRequest last() const { return server.requests().back(); }

    testsupport::HttpServer server{testsupport::HttpServer::Mode::Https};
    // The order of these three matters: ctrl takes a pointer to cache, and business is configured
    // with a pointer to ctrl. C++ builds members from top to bottom and destroys them in reverse,
    // so neither pointer outlives its target.
    Zq::RRtc::RRazUvodaCache cache;
    TestMasterControl ctrl{&cache};
    Zq::RRtc::RRazUvodaRestfulBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    std::mutex m_mutex;
    // The answer for tests that never call answer(): a plain success without data.
    std::string m_answer = R"({"code":"200","isSuccess":true})";
};

// The device text is put together from the cached cascade answer: casId 12 and casToken abc,
// joined by an underscore, give deviceInfo=12_abc. The request itself is left at its defaults, so
// appId goes out empty, while confId and token are filled in from the cache.
TEST_F(AudienceService, AskCarriesTheCascadeDevice)
{
    slothjson::RRtcRspJoinCASConf_t cas;
    cas.caseinfo.casId = 12;
    cas.caseinfo.casToken = "abc";
    cache.updateAudienceRspJoinCASConf(cas);
    auto msg = busMessage("audiences:id:handup", 1, json(slothjson::RAskForPresidiumReq_t()));
    const auto rsp = business.update(&msg);
    // The bus code is 104 even though the service agreed. The service's own result travels inside
    // the data, so that has to be decoded to learn how the request went.
    EXPECT_EQ(rsp.result.code, 104u);
    EXPECT_TRUE(decoded<slothjson::RAskForPresidiumRsp_t>(rsp.data).result.isSuccess);
    EXPECT_EQ(last().path, "/api/v3/audient/askForPresidium");
    // The whole body is compared, so the order of the fields, the empty appId and the closing
    // ampersand are part of what is fixed here.
    EXPECT_EQ(last().body, "appId=&confId=C9&deviceInfo=12_abc&token=T1&i18n=cn&");
}

// One topic serves both directions: action 1 sets the switch, action 0 reads it. A set stores and
// returns the value that was asked for, while a read stores the value found in the answer's data.
TEST_F(AudienceService, SwitchIsWhatWasAskedForAndReadFromData)
{
    // The service answers 0 to a set that asks for 1, so the two expectations of 1 below can only
    // be met by taking the value from the request.
    answer(R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"0"}})");
    slothjson::RSetAskForPresidiumStatusReq_t set;
    set.askForPresidiumStatus = "1";
    set.terId = "7";
    auto msg = busMessage("audiences:id:askforpresidiumstatus", 1, json(set));
    const auto rsp = business.update(&msg);
    EXPECT_EQ(decoded<slothjson::RAskForPresidiumStatusRsp_t>(rsp.data).askForPresidiumStatus, 1);
    EXPECT_EQ(cache.selectAskForPresidiumStatus().askForPresidiumStatus, 1);
    EXPECT_EQ(last().path, "/api/v3/audient/setAskForPresidiumStatus");

    answer(R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"0"}})");
    auto read = busMessage("audiences:id:askforpresidiumstatus", 0,
                           json(slothjson::RAskForPresidiumStatusReq_t()));
    business.update(&read);
    // The stored 1 from the set is replaced by the 0 of the answer, which shows that a read does
    // take its value from data.
    EXPECT_EQ(cache.selectAskForPresidiumStatus().askForPresidiumStatus, 0);

    // A value that is no number: the answer breaks off there, so it is no answer and
    // the stored switch stays, although "200" was read before it.
    answer(R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"x"}})");
    // The read before left a 0. With 1 stored again, a failed read that overwrote the switch with
    // 0 would show.
    cache.updateAskForPresidiumStatus(
        decoded<slothjson::RAskForPresidiumStatusRsp_t>(R"({"askForPresidiumStatus":1})"));
    business.update(&read);
    EXPECT_EQ(cache.selectAskForPresidiumStatus().askForPresidiumStatus, 1);

    // A refused read leaves the stored switch.
    cache.updateAskForPresidiumStatus(
        decoded<slothjson::RAskForPresidiumStatusRsp_t>(R"({"askForPresidiumStatus":1})"));
    answer(R"({"code":"403","isSuccess":false,"errorCode":403})");
    business.update(&read);
    EXPECT_EQ(cache.selectAskForPresidiumStatus().askForPresidiumStatus, 1);

    // Action 2 is neither a read nor a set on this topic and is turned down with 103.
    auto other = busMessage("audiences:id:askforpresidiumstatus", 2, "{}");
    EXPECT_EQ(business.update(&other).result.code, 103u);
}

// The choice shows in the last part of the path, acceptToPresidium or refuseToPresidium. The first
// half uses the /api/v3 form on the login domain, the second the dispatcher form on the control
// domain; they also differ in whether the token goes into a header.
TEST_F(AudienceService, AcceptOrRefuseByPathUnderBothApiForms)
{
    slothjson::AcceptToPresidium_t req;
    req.bAccept = true;
    req.userIds = "5";
    auto accept = busMessage("audiences:id:handup:master", 1, json(req));
    business.update(&accept);
    EXPECT_EQ(last().path, "/api/v3/audient/acceptToPresidium");
    // In this form no authorization header is sent, while the dispatcher form below must have one.
    EXPECT_EQ(last().headers.count("authorization"), 0u);

    // From here on the request goes to the control domain under the dispatcher path, so a second
    // server is needed to receive it.
    cache.updateSuppotServer6(true);
    // The control domain is a host of its own; the configured one may carry the token.
    testsupport::HttpServer control(testsupport::HttpServer::Mode::Https);
    const std::string bundle = ::testing::TempDir() + "/audience-cas.pem";
    {
        // The inner block closes the stream, so the bundle is completely written before its path
        // is handed to the TLS layer.
        std::ofstream out(bundle);
        out << server.caCertificatePem() << "\n" << control.caCertificatePem();
    }
    // This replaces the file set in SetUp. One file has to cover both servers, so the bundle holds
    // the two CA certificates one after the other.
    Zq::Tls::setExtraCaFile(bundle);
    control.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(R"({"isSuccess":true})");
    });
    cache.updateCtrlDomain(control.baseUrl());
    req.bAccept = false;
    auto refuse = busMessage("audiences:id:accepthandup:master", 1, json(req));
    business.update(&refuse);
    // Shows that the refusal reached the control server and not the first one. It is an ASSERT
    // because back() below needs an entry.
    ASSERT_EQ(control.requestCount(), 1u);
    const auto sent = control.requests().back();
    EXPECT_EQ(sent.path, "/ctrl/api/dispatcher/v3/app/audient/refuseToPresidium");
    EXPECT_EQ(sent.headers.at("authorization"), "T1");
    // The body still carries the token next to the header. userIds comes from the request, confId
    // and token from the cache.
    EXPECT_EQ(sent.body, "appId=&terId=&userIds=5&confId=C9&token=T1&");
}

// Each listing gives its entries new ids, one higher from entry to entry, and the next listing
// goes on above the last id used. An id therefore names an entry of one listing; the same user u1
// gets a different one the second time.
TEST_F(AudienceService, AudienceListTakesNewIdsAndIsMerged)
{
    answer(R"({"code":"200","isSuccess":true,"data":{"count":"3","list":[
        {"userId":"u1","terName":"A"},{"userId":"u2"},{"userId":"u3"}]}})");
    auto msg = busMessage("audiences", 0, json(slothjson::RAudientListReq_t()));
    const slothjson::RMessageResponse_t listed = business.update(&msg);
    // The service's success is the bus answer's too.
    EXPECT_EQ(listed.result.code, 100u);
    const auto first = decoded<slothjson::RAudientListRsp_t>(listed.data);
    ASSERT_EQ(first.memberlist.size(), 3u);
    EXPECT_EQ(first.memberlist[1].id, first.memberlist[0].id + 1);
    EXPECT_EQ(first.memberlist[2].id, first.memberlist[1].id + 1);
    EXPECT_EQ(first.count, "3");
    EXPECT_EQ(cache.selectAudientList().size(), 3u);
    // The server still sends the same three users, so a higher id can only come from the numbering
    // and not from the answer.
    const auto second = decoded<slothjson::RAudientListRsp_t>(business.update(&msg).data);
    EXPECT_GT(second.memberlist[0].id, first.memberlist[2].id);

    // The userId is an object where text is expected. The code still says 200, yet no entry may
    // come out of this answer.
    answer(R"({"code":"200","data":{"list":[{"userId":{"not":"text"}}]}})");
    const auto bad = decoded<slothjson::RAudientListRsp_t>(business.update(&msg).data);
    EXPECT_TRUE(bad.memberlist.empty());

    // A refusal is answered as one and stores nothing.
    const std::size_t stored = cache.selectAudientList().size();
    // The refusal carries a list with u9. The count was taken just before, so storing u9 would
    // show as one entry more.
    answer(R"({"code":"40004","isSuccess":false,"data":{"list":[{"userId":"u9"}]}})");
    EXPECT_EQ(business.update(&msg).result.code, 104u);
    EXPECT_EQ(cache.selectAudientList().size(), stored);
}

} // namespace

namespace {

// Creating a vote hands on a page address and listing returns the votes with a result built around
// them. Both give an empty data text when the service's answer cannot be used.
TEST_F(AudienceService, VoteCreationAndList)
{
    // Read, change and write back, so that the C9 stored in SetUp survives next to the new
    // davevod. The expected body below needs both.
    slothjson::RSandripJoinMeetingRsp_t join = cache.selectRestfulJoinMeetingRsp();
    join.davevod = "D1";
    cache.updateRestfulJoinMeetingRsp(join);
    // The code is a number here and text in other answers, and isSuccess is false. The address is
    // still handed on, so for this call the code 200 decides.
    answer(R"({"code":200,"isSuccess":false,"data":{"createUrl":"https://vote/1"}})");
    auto create =
        busMessage("conferences:meetlist:CreateVote", 0, R"({"head":{"appId":"mine"},"data":{}})");
    const auto created = business.update(&create);
    EXPECT_EQ(created.result.code, 104u);
    EXPECT_NE(created.data.find("https://vote/1"), std::string::npos);
    EXPECT_EQ(last().path, "/api/v3/vote/create_url");
    // Three sources meet here: appId comes from the head of the message, confId, token and daveVod
    // come from the cache, and fields without a value go out empty.
    EXPECT_EQ(last().body,
              "appId=mine&token=T1&secretKey=&confId=C9&platformId=&daveVod=D1&i18n=cn&");

    // This answer has no isSuccess. The result with isSuccess true that is checked below is
    // derived from the code.
    answer(R"({"code":"200","data":{"data":[],"token":"TV"}})");
    auto list = busMessage("conferences:meetlist:voteList", 0, R"({"data":{"current":"1"}})");
    const auto listed = business.update(&list);
    ASSERT_FALSE(listed.data.empty());
    const Json::Value v = Zq::RRtc::RSandripTool::parse_reply_object(listed.data);
    EXPECT_TRUE(v["result"]["isSuccess"].asBool());
    EXPECT_EQ(v["data"]["token"].asString(), "TV");
    // Nothing in the message or the cached join marks the user as chairman, and that goes out as
    // 0.
    EXPECT_NE(last().body.find("isChairman=0&"), std::string::npos);

    answer(R"({"code":"500"})");
    const auto refused = business.update(&list);
    // A refused listing has no data text at all, so a caller can tell it from a list without
    // votes, which still has its result and token.
    EXPECT_EQ(refused.result.code, 104u);
    EXPECT_TRUE(refused.data.empty());
    // A request that is not JSON gets 1001, a code of its own, so it can be told from a refusal by
    // the service.
    auto garbage = busMessage("conferences:meetlist:voteList", 0, "nope");
    EXPECT_EQ(business.update(&garbage).result.code, 1001u);

    // A "200" answer that does not read to its end is no list, and no page address: neither
    // the votes read before its bad field nor an empty address go out as the service's.
    struct Broken
    {
        // Points at one of the two messages above, which are sent again here.
        slothjson::RMessage_t *request;
        const char *answer;
    } broken[] = {
        {&list, R"({"code":"200","data":{"data":[{"surveyName":"Lunch","id":"1","answerStatus":0},)"
                R"({"surveyName":"Dinner","id":"2","answerStatus":"done"}]}})"},
        {&create,
         R"({"code":"200","isSuccess":true,"data":{"createUrl":{"href":"https://vote/2"}}})"},
    };
    // In the list case Lunch has a readable answerStatus of 0 and Dinner has the text done, so one
    // good vote stands before the bad field. In the create case createUrl is an object instead of
    // text.
    for (const Broken &b : broken) {
        answer(b.answer);
        const auto rsp = business.update(b.request);
        EXPECT_EQ(rsp.result.code, 104u) << b.answer;
        EXPECT_TRUE(rsp.data.empty()) << b.answer << " gave " << rsp.data;
    }
}

} // namespace

namespace {

// Unlike the form bodies above, sign requests are JSON. Their fields come from two places:
// queryDetail from the message, confId from the cached join answer.
TEST_F(AudienceService, SignInSendsJsonWithTheTokenOnlyInTheHeader)
{
    // A stored login request makes the sign calls use the login's token T1. Without one they fall
    // back to the join credentials, as SignInWithoutLoginUsesTheJoinCredentials shows.
    slothjson::RSandripLoginReq_t login;
    login.appid = "app";
    cache.updateRestfulLoginReq(login);
    answer(R"({"code":200,"isSuccess":true,"data":{"signList":[
        {"signId":"s1","userList":[{"userName":"a"},{"userName":"b"},{"userName":"c"}]},
        {"signId":"s2","userList":[{"userName":"d"}]}]}})");
    auto list = busMessage("rrazuvoda:sign:signlists", 0, R"({"queryDetail":"1"})");
    const auto rsp = business.update(&list);
    // As with the raised hand, 104 is the bus code although the lists did arrive in the data.
    EXPECT_EQ(rsp.result.code, 104u);
    const auto lists = decoded<slothjson::RSignList_Response_t>(rsp.data);
    ASSERT_EQ(lists.group_list.size(), 2u);
    // Users stay with their own sign entry: a, b and c under s1, d alone under s2.
    EXPECT_EQ(lists.group_list[0].user_list.size(), 3u);
    EXPECT_EQ(lists.group_list[1].user_list[0].userName, "d");
    const auto sent = last();
    EXPECT_EQ(sent.path, "/api/v3/sign/list");
    EXPECT_EQ(sent.headers.at("authorization"), "T1");
    EXPECT_EQ(sent.headers.at("content-type"), "application/json;charset=UTF-8");
    // The raw text is searched, so the token would be found under any key.
    EXPECT_EQ(sent.body.find("T1"), std::string::npos);
    const Json::Value body = Zq::RRtc::RSandripTool::parse_reply_object(sent.body);
    EXPECT_EQ(body["secretKey"].asString(), "907318");
    EXPECT_EQ(body["confId"].asString(), "C9");
    EXPECT_EQ(body["queryDetail"].asString(), "1");

    answer(R"({"code":"20001","isSuccess":false,"errorCode":20001})");
    auto add = busMessage("rrazuvoda:sign:add", 0, "{}");
    const auto refused = decoded<slothjson::RRSignadd_Response_t>(business.update(&add).data);
    // The refusal reaches the caller in both forms, the code as text and errorCode as a number.
    EXPECT_EQ(refused.result.code, "20001");
    EXPECT_EQ(refused.result.errorCode, 20001);
}

// What an operation's answer says: whether it claims the service's success, and how many
// of the answer's items it holds.
struct Outcome
{
    bool success = false;
    // Filled by the rows that count items; byResultCode leaves it at 0.
    std::size_t held = 0;
};

// For answers without a list to count. Success counts as claimed if any one of three places says
// so: a bus code of 100, a bus code of 200, or the code 200 inside the data. Looking at all three
// is needed because some operations answer 104 on the bus and put the service's result in the
// data.
template <typename Rsp> Outcome byResultCode(const slothjson::RMessageResponse_t &rsp)
{
    const Rsp r = decoded<Rsp>(rsp.data);
    return {rsp.result.code == 100u || rsp.result.code == 200u || r.result.code == "200", 0};
}

// Each row runs twice with the same message, first against a whole answer and then against a
// broken one. The whole run has to count as success, which proves that the row's outcome function
// can see one; without that, a missing success in the broken run would mean nothing. To cover a
// new operation, add a row.
TEST_F(AudienceService, AnAnswerBrokenOffAtABadFieldIsNoSuccessAndHoldsNothingOfIt)
{
    struct Row
    {
        const char *topic;
        int action;
        const char *request;
        const char *whole;
        // Like the whole answer but for a field of the wrong type. In the lists a readable item
        // stands before the bad one, so a partial result would show as one item held.
        const char *broken;
        // Operations report success and keep their items in different places, so each row brings
        // its own way to read them.
        std::function<Outcome(const slothjson::RMessageResponse_t &)> outcome;
        // The older address book forms are not routed; they are called by name.
        slothjson::RMessageResponse_t (Zq::RRtc::RRazUvodaRestfulBusiness::*direct)(
            slothjson::RMessage_t *) = nullptr;
    };
    // Builds the outcome function for rows with something to count. The given count turns the data
    // text into a pair: whether the data claims success, and how many items it holds. It is
    // captured by value because the returned function is called long after items() has ended.
    const auto items = [](auto count) {
        return [count](const slothjson::RMessageResponse_t &rsp) {
            return Outcome{rsp.result.code == 100u || rsp.result.code == 200u ||
                               count(rsp.data).first,
                           count(rsp.data).second};
        };
    };
    const Row rows[] = {
        {"audiences:id:handup", 1, "{}", R"({"code":"200","isSuccess":true})",
         R"({"code":"200","isSuccess":"yes"})", byResultCode<slothjson::RAskForPresidiumRsp_t>},
        {"audiences:id:askforpresidiumstatus", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"1"}})",
         R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"x"}})",
         byResultCode<slothjson::RAskForPresidiumStatusRsp_t>},
        {"audiences:id:askforpresidiumstatus", 1, R"({"askForPresidiumStatus":"1"})",
         R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"1"}})",
         R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"x"}})",
         byResultCode<slothjson::RAskForPresidiumStatusRsp_t>},
        {"audiences", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"list":[{"userId":"u1"},{"userId":"u2"}]}})",
         R"({"code":"200","isSuccess":true,"data":{"list":[{"userId":"u1"},{"userId":{"a":1}}]}})",
         items([](const std::string &data) {
             // In the broken answer the second userId is an object. The user u1 before it was
             // readable, but must not be counted either.
             const auto r = decoded<slothjson::RAudientListRsp_t>(data);
             return std::make_pair(r.result.code == "200", r.memberlist.size());
         })},
        {"rrazuvoda:sign:start", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"signId":"s1"}})",
         R"({"code":"200","isSuccess":true,"data":{"signId":{"a":1}}})",
         byResultCode<slothjson::RRSignStart_Response_t>},
        {"rrazuvoda:sign:stop", 0, "{}", R"({"code":"200","isSuccess":true})",
         R"({"code":"200","isSuccess":"yes"})", byResultCode<slothjson::RRSignStop_Response_t>},
        {"rrazuvoda:sign:add", 0, "{}", R"({"code":"200","isSuccess":true})",
         R"({"code":"200","isSuccess":"yes"})", byResultCode<slothjson::RRSignadd_Response_t>},
        {"rrazuvoda:sign:signlists", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"signList":[{"signId":"s1"},{"signId":"s2"}]}})",
         R"({"code":"200","isSuccess":true,"data":{"signList":[{"signId":"s1"},{"signId":[]}]}})",
         items([](const std::string &data) {
             const auto r = decoded<slothjson::RSignList_Response_t>(data);
             return std::make_pair(r.result.code == "200", r.group_list.size());
         })},
        {"rrazuvoda:sign:details", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"userList":[{"userName":"a"},{"userName":"b"}]}})",
         R"({"code":"200","isSuccess":true,"data":{"userList":[{"userName":"a"},{"userName":[]}]}})",
         items([](const std::string &data) {
             const auto r = decoded<slothjson::RSignDetail_Response_t>(data);
             return std::make_pair(r.result.code == "200", r.user_list.size());
         })},
        {"rrazuvoda:sign:state", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"status":"1","signId":"s1"}})",
         R"({"code":"200","isSuccess":true,"data":{"status":"1","signId":{"a":1}}})",
         byResultCode<slothjson::RRSignState_Response_t>},
        {"rrazuvoda:watermark:watermarks", 0, "{}",
         R"({"isSuccess":true,"data":{"custom":"c","columns":["user_nickname"]}})",
         R"({"isSuccess":true,"data":{"custom":"c","columns":["user_nickname",{}]}})",
         items([](const std::string &data) {
             const auto r = decoded<slothjson::RVideoWaterMarkInfo_t>(data);
             // No success mark is taken from the data here, so success rests on the bus code
             // alone. What is held is the size of the custom text, so text kept from a broken
             // answer would count.
             return std::make_pair(false,
                                   r.watermarkinfo.watermarkdetails.user_customize_text.size());
         })},
        {"restfuls:gatwaylist", 0, "{}",
         R"({"isSuccess":true,"data":{"list":[{"id":"1","name":"A"},{"id":"2","name":"B"}]}})",
         R"({"isSuccess":true,"data":{"list":[{"id":"1","name":"A"},{"id":"2","name":{}}]}})",
         items([](const std::string &data) {
             const auto r = decoded<slothjson::RRestfulGatWayRsp_t>(data);
             // These answers carry no code, so the isSuccess flag is read instead.
             return std::make_pair(r.result.isSuccess, r.roomsInfo.size());
         })},
        {"restfuls:dialupaudiovideocapabilitys", 0, "{}",
         R"({"code":"200","isSuccess":true,"data":{"audioProtocol":[{"label":"G711"},{"label":"G722"}]}})",
         R"({"code":"200","isSuccess":true,"data":{"audioProtocol":[{"label":"G711"},{"label":{}}]}})",
         items([](const std::string &data) {
             const auto r = decoded<slothjson::RDialUpInvitedInfo_t>(data);
             return std::make_pair(r.result.code == "200", r.data.audiolist.size());
         })},
        {"rrazuvoda:rrosters:id:groups:dev", 0, "{}",
         R"({"isSuccess":true,"data":{"list":[{"id":1,"name":"A"},{"id":2,"name":"B"}]}})",
         R"({"isSuccess":true,"data":{"list":[{"id":1,"name":"A"},{"id":2,"name":{}}]}})",
         items([](const std::string &data) {
             // Here too success has to come from the bus code. The row ends with a method pointer,
             // so get_GroupDevInfo is called in place of update().
             return std::make_pair(false, decoded<slothjson::RGroupList_t>(data).group_list.size());
         }),
         &Zq::RRtc::RRazUvodaRestfulBusiness::get_GroupDevInfo},
        {"rrazuvoda:rrosters:id:members:dev", 0, "{}",
         R"({"isSuccess":true,"data":{"list":[{"id":1,"name":"A"},{"id":2,"name":"B"}]}})",
         R"({"isSuccess":true,"data":{"list":[{"id":1,"name":"A"},{"id":2,"name":{}}]}})",
         items([](const std::string &data) {
             return std::make_pair(false,
                                   decoded<slothjson::RMemberList_t>(data).member_list.size());
         }),
         &Zq::RRtc::RRazUvodaRestfulBusiness::get_MemberDevInfo},
        {"conferences:meetlist:id", 2, R"({"data":{"meetoption":{"confId":"M1"}}})",
         R"({"isSuccess":true,"code":"200"})", R"({"isSuccess":true,"code":{}})",
         byResultCode<slothjson::RSandripMeetListResponse_t>},
        // Each book's lists are asked for apart; a broken book is left out of the others,
        // and a walk of nothing but broken books is no empty list.
        {"conferences:schedulemeeting:terminalsdev", 0,
         R"({"roser_dev_requst":[{"roster_id":"1"}]})",
         R"({"isSuccess":true,"data":{"list":[{"id":1,"name":"A"},{"id":2,"name":"B"}]}})",
         R"({"isSuccess":true,"data":{"list":[{"id":1,"name":"A"},{"id":2,"name":{}}]}})",
         items([](const std::string &data) {
             // Counts books, not their entries. One book is asked for, so after a broken list not
             // even an empty shell of that book may remain.
             return std::make_pair(
                 false, decoded<slothjson::RRosters_Response_t>(data).rosters.rosters.size());
         })},
    };
    for (const Row &row : rows) {
        // All rows share the expectations below, so a failure would not say which row it belongs
        // to without this trace.
        SCOPED_TRACE(std::string(row.topic) + " " + std::to_string(row.action));
        auto msg = busMessage(row.topic, row.action, row.request);
        const auto call = [&] {
            // A row that names no method has a null pointer here and goes through the topic
            // routing.
            return row.direct ? (business.*row.direct)(&msg) : business.update(&msg);
        };
        // The whole answer comes first, so anything that run left in the cache would show up if
        // the broken run fell back on it.
        answer(row.whole);
        const Outcome whole = row.outcome(call());
        EXPECT_TRUE(whole.success);
        answer(row.broken);
        const auto rsp = call();
        const Outcome broken = row.outcome(rsp);
        EXPECT_FALSE(broken.success) << rsp.data;
        EXPECT_EQ(broken.held, 0u) << rsp.data;
    }
}

// One book's changes are asked for by name: the book list, then its groups and its members.
TEST_F(AudienceService, ABookWhoseChangesBreakOffIsNoChange)
{
    slothjson::RRosterGroupItem_Request_t req;
    req.roster_id = "3";
    // One body serves all three requests: addrbooks answers the book list, and data.list answers
    // both the groups and the members. That is why each of them comes to two. The book is found
    // because its id 3 matches roster_id.
    answer(R"({"isSuccess":true,"addrbooks":[{"id":3,"name":"Company"}],
               "data":{"list":[{"id":1,"name":"A"},{"id":2,"name":"B"}]}})");
    slothjson::RRoster_t book;
    EXPECT_TRUE(business.get_RosterDevV3(req, book).isok);
    EXPECT_EQ(book.groups.size(), 2u);
    EXPECT_EQ(book.members.size(), 2u);

    answer(R"({"isSuccess":true,"addrbooks":[{"id":3,"name":"Company"}],
               "data":{"list":[{"id":1,"name":"A"},{"id":2,"name":{}}]}})");
    // A fresh object, so nothing from the whole run can be taken for a result of this one.
    slothjson::RRoster_t broken;
    const auto status = business.get_RosterDevV3(req, broken);
    // The book list still reads here; it is the group and member lists that break off at the name
    // of the second item. The call as a whole then fails, and item A is not kept.
    EXPECT_FALSE(status.isok);
    EXPECT_EQ(status.error.cur_error, 104);
    EXPECT_TRUE(broken.groups.empty());
    EXPECT_TRUE(broken.members.empty());
}

// SetUp stored a login answer with T1 but no login request, and so the join request's values are
// used. They also win over the message: its head gives another appId and token, yet guest-app and
// GT go out.
TEST_F(AudienceService, SignInWithoutLoginUsesTheJoinCredentials)
{
    slothjson::RSandripJoinMeetingReq_t join;
    join.appid = "guest-app";
    join.token = "GT";
    cache.updateRestfulJoinMeetingReq(join);
    auto start = busMessage("rrazuvoda:sign:start", 0,
                            R"({"head":{"appId":"given","token":"given"},"duration":"60"})");
    business.update(&start);
    EXPECT_EQ(last().headers.at("authorization"), "GT");
    const Json::Value body = Zq::RRtc::RSandripTool::parse_reply_object(last().body);
    EXPECT_EQ(body["appId"].asString(), "guest-app");
    // Fields outside the head are passed on from the message unchanged.
    EXPECT_EQ(body["duration"].asString(), "60");
}

} // namespace

namespace {

// Both values come from the stored join request, although SetUp has also stored a login domain and
// the token T1.
TEST_F(AudienceService, RosterDomainIsTheJoinAddressAndItsTokenStaysHome)
{
    testsupport::HttpServer foreign(testsupport::HttpServer::Mode::Https);
    slothjson::RSandripJoinMeetingReq_t join;
    // A list separated by commas, of which the first entry is taken as the roster domain.
    join.domains = foreign.baseUrl() + ",https://proxy.invalid";
    join.token = "JT";
    cache.updateRestfulJoinMeetingReq(join);
    EXPECT_EQ(business.rosterDomain(), foreign.baseUrl());
    EXPECT_EQ(business.rosterToken(), "JT");
    // A call invitation goes to the roster domain; that host is not one of
    // this login's services, so the token-carrying request is not sent.
    auto call = busMessage("conferences:invite:callonline", 1, R"({"token":"JT"})");
    business.update(&call);
    EXPECT_EQ(foreign.requestCount(), 0u);
}

} // namespace
