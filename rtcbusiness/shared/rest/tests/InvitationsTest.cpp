/*
 * Drives the REST business object with bus messages and checks the outcome in three places: the
 * reply's result code and data, the request the HTTP server recorded, and the shared cache. A
 * request record is encoded to JSON and wrapped in a bus message, then handed to a business
 * method, whose HTTP request and reply are inspected. Tests on the fixture log in first, because
 * the login response in the cache supplies their token. The two table-driven tests instead start
 * their own HTTPS server and script its answers, so that refusals and malformed replies can be
 * produced at will.
 */
#include "RestFixture.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RDialUpInvitedInfoRequest_t.h"
#include "messages/RDialUpInvitedInfo_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "testsupport/HttpServer.h"

using namespace resttest;

namespace {

using Invitations = LocalServiceFixture;

// Needs at least one recorded request, since back() on an empty sequence is undefined. It sees
// only the newest one, so call it right after the business call under test and before another
// request goes out.
std::string lastBody(RLocalService &service)
{
    return service.http()->requests().back().body;
}

TEST_F(Invitations, PasswordCheckSendsTheBareNumberAndCompany)
{
    // ASSERT rather than EXPECT: without a login the cached token read below would mean nothing,
    // so the test stops here.
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RSandripMeetinghasPwsReq_t req;
    req.paastoken = cache.selectRestfulLoginRsp().token;
    // The number and the company travel as one value here and are split at the @ on the way out:
    // "80018002@comp" becomes thirdConfId=80018002 and companyID=comp.
    req.thirdconfid = "80018002@comp";
    auto msg = busMessage("restfuls:conferencepwd", 1, json(req));
    const auto rsp = business->update_conferencehaspws(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    const auto answer = decoded<slothjson::RSandripMeetinghasPwsRsp_t>(rsp.data);
    EXPECT_EQ(answer.result.code, "200");
    EXPECT_EQ(answer.hasPwd, 1);
    EXPECT_EQ(answer.confid, "5002");
    // The trailing & is part of the check. It marks the end of the value, so a body that still
    // carried "80018002@comp" would not match.
    EXPECT_NE(lastBody(service).find("thirdConfId=80018002&"), std::string::npos);
    EXPECT_NE(lastBody(service).find("companyID=comp&"), std::string::npos);
}

TEST_F(Invitations, OnlineAndTerminalInvitations)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RSandripInviteOnLineReq_t req;
    req.token = cache.selectRestfulLoginRsp().token;
    req.confId = "5001";
    req.participants = "1002,";
    auto online = busMessage("restfuls:inviteonline", 1, json(req));
    EXPECT_EQ(business->update(&online).result.code, 100u);
    EXPECT_EQ(service.http()->requests().back().path, "/api/v3/conference/inviteOnline");

    // The terminal invitation wraps the online one, so token, confId and participants are reused
    // from req and only the message fields are added.
    slothjson::RSandripInviteReq_t terminal;
    terminal.invite_t = req;
    terminal.invite_t.msgType = "6";
    terminal.sendMsg = "1";
    auto invite = busMessage("conferences:invite:terminalsinvite", 1, json(terminal));
    EXPECT_EQ(business->update(&invite).result.code, 100u);
    // The record carries msgType "6", yet the form is expected to send msgType empty with
    // inviteType=1 directly after it. A change that starts forwarding the record's value breaks
    // this line.
    EXPECT_NE(lastBody(service).find("msgType=&inviteType=1&"), std::string::npos);
    EXPECT_NE(lastBody(service).find("sendMsg=1&"), std::string::npos);

    // A refused invitation answers 104 with no data.
    req.confId = "no-such";
    // The message has to be built anew: json(req) encoded the record as it stood, so the changed
    // confId would not show in the earlier message.
    auto refused = busMessage("restfuls:inviteonline", 1, json(req));
    const auto refusedRsp = business->update(&refused);
    EXPECT_EQ(refusedRsp.result.code, 104u);
    EXPECT_TRUE(refusedRsp.data.empty());
}

TEST_F(Invitations, DialUpCapabilitiesAreStored)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RDialUpInvitedInfoRequest_t req;
    req.i18n = "en";
    auto msg = busMessage("restfuls:dialupaudiovideocapabilitys", 0, json(req));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 200u);
    const auto stored = cache.selectDialUpInvitedInfo();
    // The size is asserted before the element is read, because indexing an empty list would be
    // undefined behaviour.
    ASSERT_EQ(stored.data.audiolist.size(), 1u);
    EXPECT_EQ(stored.data.audiolist[0].status, 1);
    EXPECT_EQ(stored.data.videolist[0].value, "h264");
    // The request's own locale pair: the transport adds none.
    const std::string body = lastBody(service);
    EXPECT_EQ(body.find("i18n=cn"), std::string::npos);
    EXPECT_NE(body.find("i18n=en&"), std::string::npos);
}

TEST(CallInvitation, TerminalPartByDeviceType)
{
    testsupport::HttpServer server(testsupport::HttpServer::Mode::Https);
    Zq::Tls::setExtraCaFile(server.caCertificateFile());
    // Each request is refused with errorCode 1234. The loop expects the same 1234 as the result
    // code, which shows that this call passes the service's error on, where a refused online
    // invitation answers 104.
    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(R"({"isSuccess":false,"errorCode":1234})");
    });
    Zq::RRtc::RRazUvodaCache cache;
    cache.updateRestfulLoginDomain(server.baseUrl());
    // The controller keeps a pointer to the cache and the config a pointer to the controller, so
    // the declaration order cache, ctrl, business matters: destruction runs in reverse and the
    // business goes first.
    TestMasterControl ctrl{&cache};
    Zq::RRtc::RRazUvodaRestfulBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    struct Case
    {
        int deviceType;
        std::string id, pwd, gateway;
        // The end of the form body, which differs by device type. Type 1 joins id and password
        // with an encoded #, so "77" and "pw" give callOption=77%23pw. The tail for type 4 has
        // neither callOption nor bandwidth, type 3 ends in edgeId alone, and type 2 sends the
        // gateway twice, as edgeId and as gatewayGroupId.
        std::string expectedTail;
    } cases[] = {
        {1, "77", "pw", "",
         "terminal.deviceType=1&terminal.ip=10.0.0.9&terminal.callOption=77%23pw&"
         "terminal.protocolType=2&terminal.bandwidth=1024&i18n=cn&"},
        {4, "acc", "", "",
         "terminal.deviceType=4&terminal.ip=10.0.0.9&terminal.protocolType=2&i18n=cn&"},
        {3, "", "", "gw", "terminal.edgeId=gw&i18n=cn&"},
        {2, "", "", "gw",
         "terminal.edgeId=gw&terminal.deviceType=2&terminal.ip=10.0.0.9&"
         "terminal.bandwidth=1024&terminal.gatewayGroupId=gw&i18n=cn&"},
    };
    for (const Case &c : cases) {
        slothjson::RConferenceCallInvite_t req;
        req.token = "t";
        req.confrenceid = "5001";
        // The same ip, protocol type and bandwidth are filled in for all device types, so a field
        // absent from an expected tail is absent because of the type and not because it was unset.
        req.calltermInfo.deviceType = c.deviceType;
        req.calltermInfo.ip = "10.0.0.9";
        req.calltermInfo.protocoltype = 2;
        req.calltermInfo.bandwidth = 1024;
        req.calltermInfo.mcuconfrenceid = c.id;
        req.calltermInfo.mcuconferencepwd = c.pwd;
        req.calltermInfo.gateway = c.gateway;
        // Drops the previous case's request, so that the count of 1 and index 0 below refer to
        // this case alone.
        server.clearRequests();
        auto msg = busMessage("conferences:invite:callonline", 1, json(req));
        const auto rsp = business.update(&msg);
        EXPECT_EQ(rsp.result.code, 1234u) << c.deviceType;
        ASSERT_EQ(server.requestCount(), 1u);
        const std::string body = server.requests()[0].body;
        // The common head is 34 characters long and stops at the first digit of confId 5001. The
        // token comes from the request, while appId and secretKey are sent empty.
        EXPECT_EQ(body.substr(0, 34), "token=t&appId=&secretKey=&confId=5") << c.deviceType;
        // Guards the subtraction below: sizes are unsigned, so a body shorter than the tail would
        // wrap to a huge offset and substr would throw.
        ASSERT_GE(body.size(), c.expectedTail.size());
        EXPECT_EQ(body.substr(body.size() - c.expectedTail.size()), c.expectedTail)
            << c.deviceType << " " << body;
    }
    Zq::Tls::setExtraCaFile("");
}

} // namespace

#include "messages/RConfNoticeSubscribeReq_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"

namespace {

using Conference = LocalServiceFixture;

TEST_F(Conference, PersonalConferenceAndUpdateKeepTheExclusiveNumber)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RSandripLoginRsp_t stored = cache.selectRestfulLoginRsp();
    // Emptied and written back to the cache, so that the 90001001 found after the call can only
    // have come from the personal conference lookup.
    stored.exclusiveConf.clear();
    cache.updateRestfulLoginRsp(stored);
    auto personal = busMessage("restfuls:conferences:personalinfo", 0,
                               json(slothjson::RRtcUpdateConferenceInfoReq_t()));
    const auto rsp = business->get_persoanlConferenceInfo(&personal);
    EXPECT_EQ(rsp.result.code, 200u);
    const auto info = decoded<slothjson::RRtcConfPersonalInfoRsp_t>(rsp.data);
    ASSERT_EQ(info.confPersonalList.size(), 1u);
    EXPECT_EQ(cache.selectRestfulLoginRsp().exclusiveConf, "90001001");

    slothjson::RRtcUpdateConferenceInfoReq_t update;
    // Deliberately another number than the cached 90001001; if a category 2 update did overwrite
    // the exclusive number, the last check would show it.
    update.thirdConfId = "80018001";
    update.confCategory = 2;
    auto msg = busMessage("restfuls:conferences:update", 1, json(update));
    const auto updated = business->update_ConferenceInfo(&msg);
    EXPECT_EQ(updated.result.code, 200u);
    const std::string body = service.http()->requests().back().body;
    // No name was set on the update, and the form is expected to leave the field out altogether
    // instead of sending it empty.
    EXPECT_EQ(body.find("confName="), std::string::npos);
    EXPECT_NE(body.find("confCategory=2&"), std::string::npos);
    EXPECT_EQ(cache.selectRestfulLoginRsp().exclusiveConf, "90001001"); // category 2 leaves it
}

TEST_F(Conference, NoticesAreJsonWithoutAuthorization)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    slothjson::RConfNoticeSubscribeReq_t req;
    req.confId = "5001";
    req.type = "audioToText";
    auto msg = busMessage("restfuls:confnoticesubscribe", 1, json(req));
    const auto rsp = business->update_confNotice_subscribe(&msg);
    EXPECT_EQ(rsp.result.code, 200u);
    EXPECT_NE(rsp.data.find("200"), std::string::npos); // its own result
    const auto sent = service.http()->requests().back();
    EXPECT_EQ(sent.path, "/api/v3/confNotice/subscribe");
    EXPECT_EQ(sent.headers.count("authorization"), 0u);
    // The body has to parse as a JSON object with exactly five members, so adding or dropping a
    // field in the notice request means changing this count.
    EXPECT_EQ(Zq::RRtc::RSandripTool::parse_reply_object(sent.body).size(), 5u);

    req.confId = "nope";
    auto refused = busMessage("restfuls:confnoticeunsubscribe", 1, json(req));
    EXPECT_EQ(business->update_confNotice_unsubscribe(&refused).result.code, 104u);
}

} // namespace

#include "messages/RNamePlatUrl_t.h"
#include "messages/RSingleValue_string_t.h"

namespace {

TEST_F(Conference, NamePlateAndMeetingUiInformation)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    // A read-only record (no encoder): written by hand.
    auto msg =
        busMessage("restfuls:nameplaturl", 1,
                   R"({"type":"other","token":")" + cache.selectRestfulLoginRsp().token + R"("})");
    const auto rsp = business->get_NamePlatUrl(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    EXPECT_FALSE(decoded<slothjson::RSingleValue_string_t>(rsp.data).value.empty());
    // The message asked for type "other", but the form carries type=namePlatUrl: the method fixes
    // the type itself and does not take it from the caller.
    EXPECT_NE(service.http()->requests().back().body.find("type=namePlatUrl&"), std::string::npos);
    // A token the service does not know is refused: no address, and not "no error".
    auto stranger = busMessage("restfuls:nameplaturl", 1, R"({"token":"not-a-token"})");
    const auto refused = business->get_NamePlatUrl(&stranger);
    EXPECT_EQ(refused.result.code, 104u);
    EXPECT_TRUE(decoded<slothjson::RSingleValue_string_t>(refused.data).value.empty());

    // The meeting UI information only once in the meeting.
    slothjson::RSandripMeetingDaveVOInfo_t ui;
    // The record is cached before either call, so the 104 at activity 1 is due to the activity and
    // not to missing data. At activity 2 the same message returns this record, recognised by
    // "earlier".
    ui.confid = "earlier";
    cache.updateRestfulMeetingDaveVOInfo(ui);
    cache.updateConfActivity(1);
    auto info = busMessage("restfuls:meetingdavevoinfo", 0, "");
    EXPECT_EQ(business->get_meetingdavevoinfo(&info).result.code, 104u);
    cache.updateConfActivity(2);
    EXPECT_EQ(
        decoded<slothjson::RSandripMeetingDaveVOInfo_t>(business->get_meetingdavevoinfo(&info).data)
            .confid,
        "earlier");
}

// The name plate's answer says whether the service answered: an address, or
// none for a company without one, under "no error"; a request that failed
// (the service unreachable or refusing, an answer that does not read) under
// 104, so that the asker does not take it for a company without a name plate.
TEST(NamePlate, AFailedRequestIsNoSuccess)
{
    // Held by pointer so the server can be destroyed in mid-test while the cache and the business
    // object live on and still point at its address.
    auto server = std::make_unique<testsupport::HttpServer>(testsupport::HttpServer::Mode::Https);
    ASSERT_TRUE(server->listening()) << server->errorText();
    Zq::Tls::setExtraCaFile(server->caCertificateFile());
    struct Case
    {
        const char *name;
        std::string body;
        // status is the HTTP status the server sends; code is the result code expected from the
        // business.
        int status;
        unsigned code;
        const char *address;
    };
    // The success flag may be missing but not mistyped: without isSuccess the address is accepted
    // with 100, while "yes" in place of a boolean gives 104 even though the address is readable. A
    // missing address is a valid empty answer, an address of the wrong type is a failure.
    const Case cases[] = {
        {"an address", R"({"code":"200","isSuccess":true,"data":{"namePlatUrl":"https://np"}})",
         200, 100u, "https://np"},
        {"a company without one", R"({"code":"200","isSuccess":true,"data":{}})", 200, 100u, ""},
        {"an answer without its flag", R"({"code":"200","data":{"namePlatUrl":"https://np"}})", 200,
         100u, "https://np"},
        {"a refusal", R"({"code":"30001","isSuccess":false,"errorCode":30001})", 200, 104u, ""},
        {"a server error", R"({"code":"500","isSuccess":false,"errorCode":500})", 500, 104u, ""},
        {"no JSON", "<html>busy</html>", 200, 104u, ""},
        {"an address of the wrong kind",
         R"({"code":"200","isSuccess":true,"data":{"namePlatUrl":{"a":1}}})", 200, 104u, ""},
        {"a flag of the wrong kind",
         R"({"code":"200","isSuccess":"yes","data":{"namePlatUrl":"https://np"}})", 200, 104u, ""},
    };
    const Case *current = &cases[0];
    // The pointer is captured by reference, so moving current to the next case changes the answer
    // without installing a new handler. It has to be moved before the call is made.
    server->setDefault([&current](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(current->body, current->status);
    });
    Zq::RRtc::RRazUvodaCache cache;
    cache.updateRestfulLoginDomain(server->baseUrl());
    TestMasterControl ctrl{&cache};
    Zq::RRtc::RRazUvodaRestfulBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    for (const Case &c : cases) {
        current = &c;
        auto msg = busMessage("restfuls:nameplaturl", 1, R"({"token":"t"})");
        const auto rsp = business.get_NamePlatUrl(&msg);
        EXPECT_EQ(rsp.result.code, c.code) << c.name;
        // Checked for failures too: a 104 reply must still decode to a single value, with an empty
        // address.
        EXPECT_EQ(decoded<slothjson::RSingleValue_string_t>(rsp.data).value, c.address) << c.name;
    }
    // Nobody listening at that address any more.
    server.reset();
    // The cached domain still names the destroyed server, so this request fails at the connection
    // and not through an answer, and it must end in the same 104.
    auto msg = busMessage("restfuls:nameplaturl", 1, R"({"token":"t"})");
    EXPECT_EQ(business.get_NamePlatUrl(&msg).result.code, 104u);
    Zq::Tls::setExtraCaFile("");
}

} // namespace
