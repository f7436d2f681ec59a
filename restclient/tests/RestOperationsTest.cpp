/*
 * Calls the operations of RRazUvodaRestfulMgr, and the settings and transport of its V6
 * counterpart, against the local service of RestServiceFixture. The service replies by path and
 * records what was posted, so a test checks both the structure an operation returns and the
 * request it sent, then often swaps in another reply to see a failure. Languages, domains, the V6
 * version and the reply timeout are static and outlive a test; SetUp, TearDown or the test itself
 * sets them back.
 */
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/operations/ZQSandripParmMakeV6.h"
#include "restclient/tests/fixture/RestServiceFixture.h"

#include "platform/corelib/RLog.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/RNamePlatUrl_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RVideoWaterMarkRequest_t.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using testsupport::HttpResponse;

namespace {

// The service is a member, so each test begins with an empty request record and the fixture's own
// replies.
class RestOperationsTest : public ::testing::Test
{
protected:
    // The form operations add this language to what they post; the login test relies on "cn" at
    // the end of its body.
    void SetUp() override { RRazUvodaRestfulMgr::updateAppLanguage("cn"); }
    // Resets the timeout and the language of this family only. A test that changes a V6 setting
    // has to undo it itself.
    void TearDown() override
    {
        RRestExchange::setReplyTimeoutMs(6000);
        RRazUvodaRestfulMgr::updateAppLanguage("");
    }

    // The key and the password are the very texts SecretsNeverReachTheLog looks for. Change them
    // here alone and that test would pass without testing anything.
    static slothjson::RSandripLoginReq_t loginRequest()
    {
        slothjson::RSandripLoginReq_t req;
        req.appid = "app";
        req.secretkey = "SECRET-KEY-1";
        req.account = "u";
        req.password = "PASSWORD-1";
        return req;
    }

    // Carries the token that the fixture's login reply hands out, so the list can be asked for
    // without logging in first.
    static slothjson::RMeetListRequest_t listRequest()
    {
        slothjson::RMeetListRequest_t req;
        req.head.appId = "app";
        req.head.token = "T-login";
        req.head.secretKey = "SECRET-KEY-1";
        return req;
    }

    // Stands for a finished login. 1001 is the suid the login test reads from the fixture's reply.
    static slothjson::RSandripLoginRsp_t loggedIn()
    {
        slothjson::RSandripLoginRsp_t login;
        login.suid = 1001;
        return login;
    }

    RestServiceFixture service;
};

TEST_F(RestOperationsTest, LoginPostsTheFormAndReadsTheUser)
{
    const slothjson::RSandripLoginRsp_t rsp = RRazUvodaRestfulMgr::update_loginV3Qt(loginRequest());
    EXPECT_EQ(rsp.result.code, "200");
    EXPECT_TRUE(rsp.result.isSuccess);
    EXPECT_EQ(rsp.token, "T-login");
    EXPECT_EQ(rsp.suid, 1001);
    EXPECT_EQ(rsp.stserver, (std::vector<std::string>{"h:1", "h:2"}));
    EXPECT_EQ(rsp.companyid, "77");
    EXPECT_TRUE(rsp.isSupportServer6);
    EXPECT_FALSE(rsp.hasEdgeGroup);

    const auto requests = service.requestsTo("/api/v3/user/login");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(RestServiceFixture::formValue(requests[0].body, "pwd"), "PASSWORD-1");
    // "i18n=cn&" is eight characters long: the language pair comes last and closes with its own &.
    EXPECT_EQ(requests[0].body.substr(requests[0].body.size() - 8), "i18n=cn&");

    // The older operation differs by its path; the one request recorded there shows that it did
    // not go to v3.
    RRazUvodaRestfulMgr::update_loginV2Qt(loginRequest());
    EXPECT_EQ(service.requestsTo("/api/v2/user/login").size(), 1u);

    // This reply has no code of its own, and the result then holds an empty code, not the "200" of
    // the transport. Callers must go by isSuccess and errorCode here.
    service.answerJson("/api/v3/user/login", R"({"isSuccess":false,"errorCode":30004})");
    const slothjson::RSandripLoginRsp_t refused =
        RRazUvodaRestfulMgr::update_loginV3Qt(loginRequest());
    EXPECT_FALSE(refused.result.isSuccess);
    EXPECT_EQ(refused.result.errorCode, 30004);
    EXPECT_EQ(refused.result.code, "");
}

// The schedule list writes the caller's status record only when something
// failed; a success leaves the record as the caller had it.
TEST_F(RestOperationsTest, ScheduleListWritesTheStatusOnlyOnFailure)
{
    const std::string path = RestfulPaths::V3::scheduleList();
    RRestExchange::setReplyTimeoutMs(300);
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    // The field written says whether the operation must touch the caller's record, and error is
    // the number it must then leave there.
    const struct
    {
        const char *name;
        HttpResponse answer;
        bool written;
        int error;
    } cases[] = {
        {"success",
         HttpResponse::json(
             R"({"isSuccess":true,"code":"200","data":{"list":[{"availableCount":3}]}})"),
         false, 0},
        // Without a verdict the reply reads as not successful, as everywhere.
        {"no verdict", HttpResponse::json(R"({"code":"200","data":{}})"), true, 0},
        {"refused", HttpResponse::json(R"({"isSuccess":false,"errorCode":30011})"), true, 30011},
        {"not JSON", HttpResponse::text("<html>"), true, 808},
        {"server error", HttpResponse::json("{}", 500), true, 808},
        {"late", silent, true, 408},
    };
    // The six rows cover a success, a reply without a verdict, a refusal with its own number, and
    // three failures of the exchange or the parser.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service.answer(path, c.answer);
        // The caller's own record, from some earlier failure of its own: a
        // success must not overwrite it.
        slothjson::RResult_t status;
        status.isok = false;
        status.error.cur_error = 4242;
        const slothjson::RRtcScheduleListResponse_t rsp =
            RRazUvodaRestfulMgr::getScheduleListV3(slothjson::RRtcScheduleListRequest_t(), status);
        // isok is false in every row, before and after, so it cannot show whether the record was
        // written. The error number can.
        EXPECT_FALSE(status.isok);
        // In the success row 4242 must survive. The "no verdict" row expects 0, which is a written
        // value as well: 4242 would mean that the failure went unreported. The refused row passes
        // on the service's own 30011.
        EXPECT_EQ(status.error.cur_error, c.written ? c.error : 4242);
        // An untouched record alone could also mean that nothing was read, so the success row
        // checks the list too.
        if (std::string(c.name) == "success") {
            ASSERT_EQ(rsp.data.schedulelist.size(), 1u);
            EXPECT_EQ(rsp.data.schedulelist[0].availableCount, 3);
        }
    }
}

// Gives a login and a meeting list the same broken answers. The login reports the failure as text
// in its result, the list as a number in the caller's record.
TEST_F(RestOperationsTest, EveryFailedExchangeIsAFailure)
{
    RRestExchange::setReplyTimeoutMs(300);
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    // The 404 and 500 rows carry a readable meeting list, so the status alone must make them fail.
    // The last row is the reverse: the status is fine and the text cannot be parsed.
    const struct
    {
        const char *name;
        HttpResponse answer;
        const char *code;
        int error;
    } cases[] = {
        {"404", HttpResponse::json(RestServiceFixture::meetingListReply(), 404), "404", 404},
        {"500", HttpResponse::json(RestServiceFixture::meetingListReply(), 500), "808", 808},
        {"time-out", silent, "408", 408},
        {"not JSON", HttpResponse::text("<html>maintenance</html>"), "808", 808},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service.answer("/api/v3/user/login", c.answer);
        const slothjson::RSandripLoginRsp_t login =
            RRazUvodaRestfulMgr::update_loginV3Qt(loginRequest());
        EXPECT_FALSE(login.result.isSuccess);
        EXPECT_EQ(login.token, "");
        // The same failure has two forms: "408" here and 408 in the list's record below.
        EXPECT_EQ(login.result.code, c.code);

        service.answer("/api/v3/conference/list", c.answer);
        slothjson::RResult_t result;
        result.isok = true; // an earlier success must not survive
        const slothjson::PelmarkLists_t lists =
            RRazUvodaRestfulMgr::get_MeetingListV3(listRequest(), loggedIn(), result);
        EXPECT_FALSE(result.isok);
        EXPECT_EQ(result.error.cur_error, c.error);
        // Nothing of the readable body in the 404 and 500 rows may reach the caller.
        EXPECT_TRUE(lists.meetlists.empty());
    }
}

// The requests are mostly left at their defaults, because the test is about reading nested replies
// into the flat and nested fields of the results.
TEST_F(RestOperationsTest, ConfigurationReplies)
{
    slothjson::RSandripGetSystemConfigReq_t system;
    system.token = "T-login";
    const slothjson::RSandripGetSystemConfigRsp_t sys =
        RRazUvodaRestfulMgr::get_systemConfigV3(system);
    EXPECT_EQ(sys.result.code, "200");
    EXPECT_EQ(sys.configloginType, "2");
    EXPECT_EQ(sys.passwordCheckConfig.minLength, 8);
    EXPECT_EQ(sys.passwordCheckConfig.others, "o");
    // A second operation that takes the same request type and fills the same password rules.
    EXPECT_EQ(RRazUvodaRestfulMgr::get_pwdCheckConfigV3(system).passwordCheckConfig.maxLength, 20);

    const slothjson::RRtcClientConfigRsp_t client =
        RRazUvodaRestfulMgr::get_clientCompanyConfigV3(slothjson::RRtcClientCheckConfigReq_t());
    EXPECT_EQ(client.configNoGroupDisplay, "1");
    EXPECT_EQ(client.beforeMeetingSettings.startMeeting.camaraAutoEnable.display, 0);
    EXPECT_EQ(client.beforeMeetingSettings.createMeeting.confAsr.deflt, "en");
    EXPECT_EQ(client.configAuthCapbilityItem.confAmount, "9");
    EXPECT_EQ(client.isRootDisplay, "1");

    const slothjson::RSandripGetCompanyConfigRsp_t company =
        RRazUvodaRestfulMgr::get_companyconfig(slothjson::RRestfulRequestHead_t());
    EXPECT_EQ(company.result.code, "200");
    EXPECT_EQ(company.isShowWatermakrSpan, "1");
    EXPECT_EQ(RRazUvodaRestfulMgr::_get_NamePlatUrl(slothjson::RNamePlatUrl_t()).value,
              "https://np.example");

    // The client configuration goes to the server its request names.
    service.answerJson("/tolvane4/v1/clientconf/path", R"({"isForce":"1","url":"u","code":"9"})");
    slothjson::RSandripGetClientConfigReq_t clientReq;
    clientReq.serveraddress = service.domain();
    // The shared domain is pointed at a reserved name that does not resolve, so the success below
    // can only come from the address in the request.
    RRazUvodaRestfulMgr::setRestfulDomain("https://unused.invalid");
    const slothjson::RSandripGetClientConfigRsp_t conf =
        RRazUvodaRestfulMgr::getClientConfigInfo(clientReq);
    EXPECT_EQ(conf.result.code, "200");
    EXPECT_EQ(conf.isforce, "1");
    // A plain http address is not an https origin, and the exchange refuses it with 808.
    clientReq.serveraddress = "http://127.0.0.1:1";
    EXPECT_EQ(RRazUvodaRestfulMgr::getClientConfigInfo(clientReq).result.code, "808");

    // This reply carries no code of its own: an unreadable answer must not
    // keep the transport's "200".
    service.answer("/tolvane4/v1/clientconf/path", HttpResponse::text("<html>maintenance</html>"));
    // The good address has to be back first; otherwise the 808 would come from the refused address
    // and not from the unreadable text.
    clientReq.serveraddress = service.domain();
    const slothjson::RSandripGetClientConfigRsp_t unreadable =
        RRazUvodaRestfulMgr::getClientConfigInfo(clientReq);
    EXPECT_EQ(unreadable.result.code, "808");
    EXPECT_FALSE(unreadable.result.isSuccess);
}

// Follows a meeting through list, detail and creation. Each operation reports through its own
// RResult_t, so a success in one cannot hide a failure in another.
TEST_F(RestOperationsTest, MeetingListDetailAndCreate)
{
    slothjson::RResult_t result;
    const slothjson::PelmarkLists_t lists =
        RRazUvodaRestfulMgr::get_MeetingListV3(listRequest(), loggedIn(), result);
    EXPECT_TRUE(result.isok);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(lists.meetlists.size(), 2u);
    EXPECT_EQ(lists.meetlists[0].meetoption.meetingOwner, 0);
    EXPECT_EQ(lists.meetlists[1].meetoption.meetingOwner, 2);
    EXPECT_EQ(lists.meetlists[0].meetoption.confType, 2);
    EXPECT_TRUE(lists.meetlists[0].meetoption.automute);
    EXPECT_EQ(lists.meetlists[0].meetoption.msgType.note, 1);
    EXPECT_EQ(lists.meetlists[0].meetoption.msgType.oa, 3);
    const auto listRequests = service.requestsTo("/api/v3/conference/list");
    ASSERT_EQ(listRequests.size(), 1u);
    // listRequest sets no page size, so the 100 comes from the operation or from the default of
    // the request type.
    EXPECT_EQ(RestServiceFixture::formValue(listRequests[0].body, "itemNumPerPage"), "100");

    slothjson::ROperatorMettingListRequest_t one;
    one.data.meetoption.confId = "C1";
    slothjson::RResult_t detailResult;
    const slothjson::RMeetListDetialResponse_t detail =
        RRazUvodaRestfulMgr::get_MeetingDetialV3(one, loggedIn(), detailResult);
    EXPECT_TRUE(detailResult.isok);
    EXPECT_EQ(detail.result.code, "200");
    EXPECT_EQ(detail.data.meetlist.meetoption.confType, 3);
    EXPECT_EQ(detail.data.meetlist.meetoption.meetingOwner, 1);
    // The detail is checked through the joined text "1,3", while the list above is checked through
    // the separate numbers note and oa.
    EXPECT_EQ(detail.data.meetlist.meetoption.msgType.inviteTypeMsg, "1,3");
    ASSERT_EQ(detail.data.room.participants.size(), 1u);
    EXPECT_EQ(detail.data.room.participants[0].id, 5) << "room holds the reply's participates";
    ASSERT_EQ(detail.data.termit.participants.size(), 1u);
    EXPECT_EQ(detail.data.termit.participants[0].id, 7) << "termit holds the reply's rooms";

    // "REQ" marks the id of the request, so it can be told from the one in the reply.
    slothjson::RModeMettingListRequest_t create;
    create.data.meetlist.meetoption.confId = "REQ";
    slothjson::RResult_t createResult;
    const slothjson::RSandripMeetListResponse_t created =
        RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, createResult);
    EXPECT_TRUE(createResult.isok);
    EXPECT_EQ(created.result.code, "200") << "a true verdict replaces the answer's code";
    // When the reply names an id, that one wins over "REQ".
    EXPECT_EQ(created.confid, "8003");
    EXPECT_EQ(created.inviteCode, "INV");

    // A success without any data: the operation falls back to the id the caller sent.
    service.answerJson("/api/v3/conference/create", R"({"isSuccess":true,"code":"0"})");
    const slothjson::RSandripMeetListResponse_t noData =
        RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, createResult);
    EXPECT_EQ(noData.confid, "REQ");
}

TEST_F(RestOperationsTest, StartAndJoin)
{
    slothjson::RSandripJoinMeetingReq_t req;
    req.token = "T-login";
    req.thirdconfid = "8001";
    // All four operations share one signature, and as static members they fit a plain function
    // pointer, so one loop can hold them to the same results.
    const struct
    {
        const char *path;
        slothjson::RSandripJoinMeetingRsp_t (*op)(const slothjson::RSandripJoinMeetingReq_t &);
    } ops[] = {
        {"/api/v3/conference/startmeeting", &RRazUvodaRestfulMgr::update_startmeetingV3},
        {"/api/v2/conference/startmeeting", &RRazUvodaRestfulMgr::update_startmeetingV2},
        {"/api/v3/conference/joinmeeting", &RRazUvodaRestfulMgr::update_joinmeetingV3},
        {"/api/v2/conference/joinmeeting", &RRazUvodaRestfulMgr::update_joinmeetingV2},
    };
    for (const auto &op : ops) {
        SCOPED_TRACE(op.path);
        const slothjson::RSandripJoinMeetingRsp_t rsp = op.op(req);
        EXPECT_EQ(rsp.result.code, "200");
        EXPECT_TRUE(rsp.result.isSuccess);
        EXPECT_EQ(rsp.paastoken, "P-token");
        EXPECT_EQ(rsp.mcIpPort, "127.0.0.1:5000");
        EXPECT_EQ(rsp.confid, "C");
        EXPECT_EQ(rsp.subject, "8001");
        EXPECT_TRUE(rsp.casList.empty()) << "not an audience member";
        // Each operation runs once, so exactly one request on its own path shows that no two of
        // them are wired to the same address.
        ASSERT_EQ(service.requestsTo(op.path).size(), 1u);
        // The request field is spelled thirdconfid, the form key thirdConfId; the service sees the
        // second spelling.
        EXPECT_EQ(RestServiceFixture::formValue(service.requestsTo(op.path)[0].body, "thirdConfId"),
                  "8001");
    }
    // An unreadable presidium flag does not turn an accepted join into a failure.
    service.answerJson("/api/v3/conference/joinmeeting",
                       R"({"code":"200","isSuccess":true,"askForPresidiumStatus":"abc",
                           "conference":{"confId":"C"}})");
    // "abc" cannot be read as a flag, so the field ends up false while the code and the conference
    // id are still taken over.
    const slothjson::RSandripJoinMeetingRsp_t odd = RRazUvodaRestfulMgr::update_joinmeetingV3(req);
    EXPECT_EQ(odd.result.code, "200");
    EXPECT_FALSE(odd.askForPresidiumStatus);
    EXPECT_EQ(odd.confid, "C");
}

// Covers an operation that sends nothing, and one that returns a bare number in place of a result
// structure.
TEST_F(RestOperationsTest, OperationsWithoutTrafficOrWithANumber)
{
    EXPECT_EQ(
        RRazUvodaRestfulMgr::update_ConferenceInfoV2Qt(slothjson::RRtcUpdateConferenceInfoReq_t())
            .result.code,
        "");
    // Has to come before the invitations below, which do send requests and would raise the count.
    EXPECT_EQ(service.server().requestCount(), 0u);

    const std::string path = "/api/v3/terminal/invite";
    service.answerJson(path, R"({"isSuccess":true})");
    // The number is 200 for a true verdict, although this reply contains no code at all.
    EXPECT_EQ(RRazUvodaRestfulMgr::update_inviteCallonlineV3(slothjson::RConferenceCallInvite_t()),
              200);
    // A refusal returns the service's own errorCode, here 31.
    service.answerJson(path, R"({"isSuccess":false,"errorCode":31})");
    EXPECT_EQ(RRazUvodaRestfulMgr::update_inviteCallonlineV3(slothjson::RConferenceCallInvite_t()),
              31);
    // A failed exchange gives 0, not 404. For this operation 0 means failure, so a caller must
    // compare with 200.
    service.answerJson(path, "{}", 404);
    EXPECT_EQ(RRazUvodaRestfulMgr::update_inviteCallonlineV3(slothjson::RConferenceCallInvite_t()),
              0);
}

TEST_F(RestOperationsTest, JsonFormWatermarkResetAndCheckCode)
{
    // A refusal that still carries data: the verdict decides, whatever the data says.
    service.answerJson("/api/v3/watermark/getWatermark",
                       R"({"isSuccess":false,"errorCode":12,"data":{"isEnable":"1"}})");
    slothjson::RVideoWaterMarkRequest_t mark;
    mark.head.token = "T-login";
    slothjson::RResult_t result;
    // Set to true so the check below shows that the operation clears it.
    result.isok = true;
    // The outcome arrives by way of the reference. The returned record is a separate one and also
    // does not claim success.
    const slothjson::RResult_t returned = RRazUvodaRestfulMgr::get_WaterMarkInfoV3(mark, result);
    EXPECT_FALSE(result.isok);
    EXPECT_EQ(result.error.cur_error, 12);
    EXPECT_FALSE(returned.isok) << "a new record comes back";
    const auto posted = service.requestsTo("/api/v3/watermark/getWatermark");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].headers.at("content-type"), "application/json");
    // Compared as a whole, so the order of the keys, the empty fields that are still sent and the
    // type "1", which the test did not set, are all fixed here.
    EXPECT_EQ(posted[0].body, R"({"appId":"","secretKey":"","token":"T-login","type":"1"})")
        << "the JSON form gets no language pair";

    // Despite the V2 in its name, the operation posts to the v3 path, as the count below confirms.
    // The error number and the description are taken from the reply.
    service.answerJson("/api/v3/user/resetpwd", R"({"code":"200","errorCode":3,"des":"d"})");
    const slothjson::RSandripResetPasswordRsp_t reset =
        RRazUvodaRestfulMgr::update_resetpasswordV2Qt(slothjson::RSandripResetPasswordReq_t());
    EXPECT_EQ(reset.result.errorCode, 3);
    EXPECT_EQ(reset.result.des, "d");
    EXPECT_EQ(service.requestsTo("/api/v3/user/resetpwd").size(), 1u);

    // Shortens the wait for the silent answer; TearDown sets the usual value again.
    RRestExchange::setReplyTimeoutMs(200);
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    service.answer("/api/v3/user/sendSmsCode", silent);
    const slothjson::RSandripResult_t code =
        RRazUvodaRestfulMgr::getCheckCodeV3Qt(slothjson::RGetCheckCodeReq_t());
    // A late answer leaves the code and the description empty here, where the login reports "408",
    // so a caller sees no sign of the timeout in these two fields.
    EXPECT_EQ(code.code, "");
    EXPECT_EQ(code.des, "");
}

// Goes below the operations and calls the V6 transport directly, as a form without a token, as a
// form with one, and as JSON.
TEST_F(RestOperationsTest, V6TransportCarriesTheAccessToken)
{
    ZQSandripParmMakeV6::updateAppLanguage("en");
    service.answerJson("/v6", "{}");
    slothjson::RSandripResult_t result;
    // The empty last argument means no token, and then no authorization header is sent at all.
    ZQSandripParmMakeV6::postRestful(service.domain(), "/v6", "a=1&", result, "");
    ZQSandripParmMakeV6::postRestful(service.domain(), "/v6", "a=1&", result, "Tok en");
    // The JSON is the fifth argument; the empty third one leaves no trace in the body that
    // arrives.
    ZQSandripParmMakeV6::post(service.domain(), "/v6", "", result, "{}", "tok");
    // Undone before the assertions: a failed ASSERT_EQ would end the test here, and TearDown does
    // not touch the V6 language.
    ZQSandripParmMakeV6::updateAppLanguage("");
    const auto posted = service.requestsTo("/v6");
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].headers.count("authorization"), 0u);
    // The form "a=1&" is extended by "i18n=en&", which works because the given text already ends
    // in &. The JSON body below stays as it was.
    EXPECT_EQ(posted[0].body, "a=1&i18n=en&");
    EXPECT_EQ(posted[1].headers.at("authorization"), "Tok en");
    EXPECT_EQ(posted[2].body, "{}");
    EXPECT_EQ(posted[2].headers.at("authorization"), "tok");
}

TEST_F(RestOperationsTest, NestedCallsFromTheWaitingLoopAreIndependent)
{
    // A timer that fires while the first call waits starts a second call of
    // its own; both complete with their own answers.
    HttpResponse slow = HttpResponse::json(RestServiceFixture::loginReply());
    // Leaves the login waiting long enough for the timer to fire and the second call to complete
    // inside that wait.
    slow.delayMs = 300;
    service.answer("/api/v3/user/login", slow);
    // Declared before the timer, whose lambda writes to it by reference; it has to be alive when
    // the timer fires.
    slothjson::RSandripJoinMeetingRsp_t nested;
    // A zero timer fires once an event loop runs, and here that is the loop in which the login
    // waits for its reply. The inner call has to return before the outer one can.
    QTimer::singleShot(0, [&] {
        nested = RRazUvodaRestfulMgr::update_joinmeetingV3(slothjson::RSandripJoinMeetingReq_t());
    });
    const slothjson::RSandripLoginRsp_t login =
        RRazUvodaRestfulMgr::update_loginV3Qt(loginRequest());
    // Each call must keep its own reply: the login its user token, the nested join its media
    // token. Had the timer not fired during the wait, nested would still be empty.
    EXPECT_EQ(login.token, "T-login");
    EXPECT_EQ(nested.paastoken, "P-token");
}

// The two families keep their domain and language apart, so setting one must not show in the
// other. The rest covers the V6 version, the paths built from it and the conversion of a stored
// domain record.
TEST_F(RestOperationsTest, SettingsOfTheTwoFamiliesAreSeparate)
{
    RRazUvodaRestfulMgrV6::setRestfulDomain("https://v6.example:8443");
    EXPECT_EQ(RRazUvodaRestfulMgr::restfulDomain(), service.domain());
    EXPECT_EQ(RRazUvodaRestfulMgrV6::restfulDomain(), "https://v6.example:8443");
    RRazUvodaRestfulMgrV6::updateAppLanguage("en");
    // Still the "cn" from SetUp, after the V6 language was set to "en".
    EXPECT_EQ(ZQSandripParmMake::appLanguage(), "cn");
    EXPECT_EQ(ZQSandripParmMakeV6::appLanguage(), "en");
    RRazUvodaRestfulMgrV6::updateAppLanguage("");

    // An empty version is accepted and leaves an empty path segment, which explains the double
    // slash in the next check.
    EXPECT_TRUE(RRazUvodaRestfulMgrV6::updateVersion(""));
    EXPECT_EQ(RestfulPaths::V6::loginV3(), "/api/user//app/user/login");
    EXPECT_TRUE(RRazUvodaRestfulMgrV6::updateVersion("v6.1_b-2"));
    EXPECT_EQ(RestfulPaths::V6::meetingList(), "/api/conf/v6.1_b-2/app/conference/list");
    // Each of these would alter the path it is put into: a slash or dot segment, a query, a
    // fragment, a space or a percent escape. Dots, underscores and hyphens within a longer name
    // pass, as "v6.1_b-2" did.
    for (const char *bad : {"v6/../x", "..", ".", "v6?x", "v6#", "v 6", "v6%2F"}) {
        EXPECT_FALSE(RRazUvodaRestfulMgrV6::updateVersion(bad)) << bad;
        // A refused text must not disturb the version set before, so callers can go on using the
        // old one.
        EXPECT_EQ(ZQSandripParmMakeV6::version(), "v6.1_b-2");
    }
    // These paths do not contain the version, although one is set at this point.
    EXPECT_EQ(RestfulPaths::V6::version(), "/api/version/get");
    EXPECT_EQ(RestfulPaths::V6::clientConfig(), "/tolvane4/v1/clientconf/path");
    EXPECT_EQ(RestfulPaths::V3::inviteV2(), "/v2/conference/invite");
    // The version is static and TearDown leaves it alone, so it is cleared here.
    RRazUvodaRestfulMgrV6::updateVersion("");

    slothjson::RSandripDoamins_t domains;
    // The stored record holds isusedcompanyid as a number, the response as a flag: 2 becomes true.
    domains.version = "6";
    domains.isusedcompanyid = 2;
    const slothjson::RSandripGetVersionRsp_t v =
        RRazUvodaRestfulMgr::format_restfulDomainCache(domains);
    EXPECT_EQ(v.result.code, "200");
    EXPECT_EQ(v.version, "6");
    EXPECT_TRUE(v.isusedcompanyid);
    EXPECT_EQ(v.result.des, "");
    EXPECT_EQ(v.data, "");
}

// Sends secrets out in the requests and receives others in the replies, then reads the log file as
// text.
TEST_F(RestOperationsTest, SecretsNeverReachTheLog)
{
    RRazUvodaRestfulMgr::update_loginV3Qt(loginRequest());
    slothjson::RResult_t result;
    RRazUvodaRestfulMgr::get_MeetingListV3(listRequest(), loggedIn(), result);
    RRazUvodaRestfulMgr::update_joinmeetingV3(slothjson::RSandripJoinMeetingReq_t());
    const std::string file = Zq::RLog::currentLogFile();
    ASSERT_FALSE(file.empty());
    std::ifstream in(file);
    std::stringstream log;
    log << in.rdbuf();
    // Needed for the loop below to mean anything: an empty or wrong file would contain no secret
    // either.
    EXPECT_NE(log.str().find("/api/v3/user/login"), std::string::npos) << "one line per call";
    // The search is for plain substrings, so a harmless log line that happens to contain "tak"
    // inside a longer word would fail the test too.
    for (const char *secret : {"PASSWORD-1", "SECRET-KEY-1", "T-login", "P-token", "tak"})
        EXPECT_EQ(log.str().find(secret), std::string::npos) << secret;
}

} // namespace
