/*
 * Checks the REST business end to end: a bus message or typed request goes in, an HTTPS exchange
 * may follow, and the answer's code, its data and the cache are compared with what the service
 * said. Tests on LocalService use the fixture's real local service; those on HostileService use a
 * scripted HTTPS server whose answers can be broken at will. Both store a domain before they
 * exchange anything, since the business takes its target from the cache. Many tests seed the cache
 * first and look at it afterwards, because a bad answer must not replace good stored data.
 */
#include "RestFixture.h"

#include "messages/RDialUpInvitedInfoRequest_t.h"
#include "messages/RDomainsLoginReq_t.h"
#include "messages/RDomainsLoginRsp_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"

#include "platform/corelib/RLog.h"
#include "testsupport/HttpServer.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <fstream>
#include <sstream>

using namespace resttest;
using Zq::RRtc::RRazUvodaRestfulBusiness;
using Zq::RRtc::RRtcBusinessConfig;

namespace {

using LocalService = LocalServiceFixture;

// One update call has to leave the same version in several places: as text "v3" in the answer and
// the stored domains, as the number 3 for logins, and as the path segment that RSandripTool keeps
// for the address.
TEST_F(LocalService, DomainCheckLearnsVersionAndLoginDomain)
{
    slothjson::RSandripDoamins_t domains;
    domains.addr = address;
    auto msg = busMessage("rrazuvoda:rapp:login:checkversion", 1, json(domains));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    const auto version = decoded<slothjson::RSandripGetVersionRsp_t>(rsp.data);
    EXPECT_EQ(version.result.code, "200");
    EXPECT_EQ(version.version, "v3");
    EXPECT_EQ(cache.selectRestfulDomains().version, "v3");
    EXPECT_EQ(cache.selectRestfulLoginDomain(), address);
    EXPECT_EQ(cache.selectLoginRestfulVersion(), 3);
    EXPECT_EQ(Zq::RRtc::RSandripTool::api_version(address), "v3");
}

// A good check first, then one that is refused: the second must leave the domain and the version
// of the first in the cache, or a typing mistake would cost the user the working server.
TEST_F(LocalService, RefusedTypedCheckKeepsTheServer)
{
    slothjson::RSandripDoamins_t good;
    good.addr = address;
    ASSERT_EQ(business->update_domains(good), 100u);
    // A company id without a proxy address is refused; nothing stored changes.
    slothjson::RSandripDoamins_t bad;
    bad.addr = "https://127.0.0.1:1";
    bad.companyid = "c";
    EXPECT_EQ(business->update_domains(bad), 104u);
    EXPECT_EQ(cache.selectRestfulLoginDomain(), address);
    EXPECT_EQ(cache.selectRestfulDomains().version, "v3");
}

// The token in the cache must be the one in the answer, since later calls take it from there. The
// password was sent but must be gone from the stored request as well as from the answer's text.
TEST_F(LocalService, LoginStoresTheAnswerAndNeverThePassword)
{
    const auto rsp = login("alice", "alice-local-1");
    EXPECT_EQ(rsp.result.code, 100u);
    const auto answer = decoded<slothjson::RSandripLoginRsp_t>(rsp.data);
    EXPECT_EQ(answer.result.code, "200");
    EXPECT_EQ(answer.suid, 1001);
    EXPECT_FALSE(answer.token.empty());
    EXPECT_EQ(cache.selectRestfulLoginRsp().token, answer.token);
    EXPECT_EQ(cache.selectRestfulLoginReq().account, "alice");
    EXPECT_TRUE(cache.selectRestfulLoginReq().password.empty());
    EXPECT_EQ(rsp.data.find("alice-local-1"), std::string::npos);
}

// The service's code travels twice: as the text "30004" inside the decoded record and as the
// number 30004 in the bus result. No token may be stored for a refused login.
TEST_F(LocalService, RefusedLoginCarriesTheServiceCode)
{
    const auto rsp = login("alice", "wrong");
    const auto answer = decoded<slothjson::RSandripLoginRsp_t>(rsp.data);
    EXPECT_EQ(answer.result.code, "30004");
    EXPECT_EQ(rsp.result.code, 30004u);
    EXPECT_TRUE(cache.selectRestfulLoginRsp().token.empty());
}

// One message does the domain check and the login together, without the fixture's login(). The
// answer repeats the account and the domain, so the test makes sure that the password is not
// repeated with them.
TEST_F(LocalService, DomainsLoginEchoesNoPassword)
{
    slothjson::RDomainsLoginReq_t req;
    req.login.account = "bob";
    req.login.password = "bob-local-2";
    req.login.appid = "local-app";
    req.domains.addr = address;
    auto msg = busMessage("restfuls:domains:login", 1, json(req));
    const auto rsp = business->update_domains_login(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    const auto answer = decoded<slothjson::RDomainsLoginRsp_t>(rsp.data);
    EXPECT_EQ(answer.login.result.code, "200");
    EXPECT_EQ(answer.loginaccount, "bob");
    EXPECT_EQ(answer.logindomain, address);
    EXPECT_EQ(rsp.data.find("bob-local-2"), std::string::npos);
}

// The meeting list needs the token that login stores, so a failed login ends the test at once.
TEST_F(LocalService, MeetingListAfterLogin)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto msg = busMessage("conferences:meetlist:meets", 0, "{}");
    const auto rsp = business->update(&msg);
    // A list that was fetched answers 200 on the bus, not the 100 of the login and the join.
    EXPECT_EQ(rsp.result.code, 200u);
    const auto lists = decoded<slothjson::PelmarkLists_t>(rsp.data);
    // Fatal, because an empty list would leave the loop below with nothing to check.
    ASSERT_FALSE(lists.meetlists.empty());
    // Set by the loop when conference "5001" turns up; without it a list lacking that meeting
    // would pass unnoticed.
    bool weekly = false;
    for (const auto &m : lists.meetlists)
        if (m.meetoption.confId == "5001") {
            weekly = true;
            EXPECT_EQ(m.meetoption.meetingOwner, 1); // alice owns it
        }
    EXPECT_TRUE(weekly);
}

// Request data that cannot be decoded gives 1001. The answer still carries a record that decodes,
// with no meetings in it, so a reader of the data does not have to deal with broken text.
TEST_F(LocalService, MeetingListRefusesUndecodableData)
{
    auto msg = busMessage("conferences:meetlist:meets", 0, "[not an object");
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 1001u);
    EXPECT_TRUE(decoded<slothjson::PelmarkLists_t>(rsp.data).meetlists.empty());
}

// The request knows the meeting by its outside number "80018001"; the service answers with its own
// id "5001" and returns the number as the subject. Both request and answer end up in the cache,
// along with version 3 for the calls of this meeting.
TEST_F(LocalService, JoinStoresRequestAndAnswer)
{
    ASSERT_EQ(login("bob", "bob-local-2").result.code, 100u);
    slothjson::RSandripJoinMeetingReq_t req;
    req.thirdconfid = "80018001";
    auto msg = busMessage("conferences:id:join", 1, json(req));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    const auto answer = decoded<slothjson::RSandripJoinMeetingRsp_t>(rsp.data);
    EXPECT_EQ(answer.result.code, "200");
    EXPECT_EQ(answer.confid, "5001");
    EXPECT_EQ(answer.subject, "80018001");
    EXPECT_FALSE(answer.paastoken.empty());
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().confid, "5001");
    EXPECT_EQ(cache.selectRestfulJoinMeetingReq().isReconnect, "0");
    EXPECT_EQ(cache.selectRestfulMeetingRestfulVersion(), 3);
}

// The domain is known but nobody has logged in, so the join has no token to send. The answer "40"
// is made locally.
TEST_F(LocalService, JoinWithoutAnyTokenAnswersFortyWithoutAnExchange)
{
    slothjson::RSandripDoamins_t domains;
    domains.addr = address;
    ASSERT_EQ(business->update_domains(domains), 100u);
    // Counted after the domain check, which makes requests of its own, so that an equal number
    // afterwards means the join sent nothing.
    const std::size_t before = service.http()->requestCount();
    slothjson::RSandripJoinMeetingReq_t req;
    req.thirdconfid = "80018001";
    auto msg = busMessage("conferences:id:join", 1, json(req));
    const auto answer = decoded<slothjson::RSandripJoinMeetingRsp_t>(business->update(&msg).data);
    EXPECT_EQ(answer.result.code, "40");
    EXPECT_EQ(service.http()->requestCount(), before);
}

// Joins a meeting on another company's server while logged in at home. That server may be asked,
// but the login token must not be in anything it receives.
TEST_F(LocalService, ForeignConferenceDomainGetsNoToken)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    testsupport::HttpServer foreign(testsupport::HttpServer::Mode::Https);
    foreign.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(
            R"({"code":"200","isSuccess":true,"data":{"version":"v3"}})");
    });
    // Both CAs are trusted for this test.
    const std::string bundle = m_data.path().toStdString() + "/both.pem";
    {
        // The extra CA setting takes one file, so both certificates are written into one bundle.
        // The inner block closes the stream, and the file is complete before setExtraCaFile names
        // it.
        std::ofstream out(bundle);
        std::ifstream a(service.caFile().toStdString());
        out << a.rdbuf() << "\n" << foreign.caCertificatePem();
    }
    Zq::Tls::setExtraCaFile(bundle);
    // Read from the cache after login; this is the text that must not show up at the other server.
    const std::string token = cache.selectRestfulLoginRsp().token;
    slothjson::RSandripJoinMeetingReq_t req;
    // The part after the "@" is what the other server gets as company: "900@othercompany" leads to
    // "companyID=othercompany" in each body checked below.
    req.thirdconfid = "900@othercompany";
    req.domains = foreign.baseUrl();
    auto msg = busMessage("conferences:id:join", 1, json(req));
    business->update(&msg);
    // The loop below passes on an empty list, so the test first makes sure that at least two
    // requests arrived.
    ASSERT_TRUE(foreign.waitForRequests(2, 30000));
    for (const auto &r : foreign.requests()) {
        EXPECT_EQ(r.body.find(token), std::string::npos) << r.path;
        EXPECT_NE(r.body.find("companyID=othercompany"), std::string::npos) << r.path;
    }
    // The login domain's own version segment is untouched.
    EXPECT_EQ(Zq::RRtc::RSandripTool::api_version(address), "v3");
}

// Runs a login, a list and a join with real secrets, then reads the log file and looks for each of
// them. The password, the login token, the meeting's token, the meeting's password and the default
// version key are covered.
TEST_F(LocalService, CredentialsNeverReachTheLog)
{
    Zq::RLog::setTraceLevel(0);
    const auto rsp = login("carol", "carol-local-3");
    ASSERT_EQ(rsp.result.code, 100u);
    const std::string token = cache.selectRestfulLoginRsp().token;
    // An empty token would be found at position 0 of any text, and the search below would fail for
    // the wrong reason.
    ASSERT_FALSE(token.empty());
    auto list = busMessage("conferences:meetlist:meets", 0, "{}");
    business->update(&list);
    slothjson::RSandripJoinMeetingReq_t req;
    req.thirdconfid = "80018002";
    req.confpwd = "4321";
    auto join = busMessage("conferences:id:join", 1, json(req));
    const auto joined = decoded<slothjson::RSandripJoinMeetingRsp_t>(business->update(&join).data);
    ASSERT_FALSE(joined.paastoken.empty()); // a credential of the answer
    ASSERT_TRUE(Zq::RLog::traceLogger());
    // Lines still in the logger's buffer would be missing from the file that is read next.
    Zq::RLog::traceLogger()->flush();
    std::ifstream file(Zq::RLog::currentLogFile());
    std::stringstream text;
    text << file.rdbuf();
    const std::string log = text.str();
    // Shows that the log really holds the exchanges. Without it an empty or wrong file would pass
    // all the searches below.
    EXPECT_NE(log.find("RRazUvodaRestfulBusiness::post"), std::string::npos);
    for (const std::string &secret : {std::string("carol-local-3"), token, joined.paastoken,
                                      std::string(RRazUvodaRestfulBusiness::kDefaultVersionKey)})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    // The meeting's password is four digits (the service seed's), which a
    // longer number of the log (a thread id, the service's port) may hold by
    // chance: it is looked for as a number of its own.
    const std::string password = "4321";
    // Positions past the end count as no digit, so a match at the very end of the log needs no
    // special case. The cast is needed because isdigit must not be given a negative char.
    const auto isDigit = [&](std::size_t i) {
        return i < log.size() && std::isdigit(static_cast<unsigned char>(log[i]));
    };
    // Each match has to touch another digit: "4321" inside "54321" passes because of the 5 before
    // it, while "pwd=4321&" fails. The search goes on at the next character, so overlapping
    // matches are seen too. The message shows up to 40 characters before the match.
    for (auto at = log.find(password); at != std::string::npos; at = log.find(password, at + 1))
        EXPECT_TRUE((at > 0 && isDigit(at - 1)) || isDigit(at + password.size()))
            << log.substr(at > 40 ? at - 40 : 0, 80);
    // The level belongs to the logger, not to this test, so it is set again for the tests that
    // follow.
    Zq::RLog::setTraceLevel(2);
}

// A service of our own making for the answers the local service never gives.
class HostileService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Versions from earlier tests are dropped; several tests below expect that none is known
        // for this server.
        Zq::RRtc::RSandripTool::clear_api_versions();
        ASSERT_TRUE(server.listening());
        Zq::Tls::setExtraCaFile(server.caCertificateFile());
        // The service's host is the configured one.
        slothjson::RSandripDoamins_t domains;
        // With the version already in the request, update_domains asks the server nothing. The
        // tests count on this when they expect a total of zero or one request.
        domains.addr = server.baseUrl();
        domains.version = "v3";
        ASSERT_EQ(business.update_domains(domains), 100u);
    }
    void TearDown() override { Zq::Tls::setExtraCaFile(""); }

    // Sends a login through the bus entry and returns the decoded answer. The request reaches
    // whatever login domain the cache holds at that moment, which tests change to steer it.
    slothjson::RSandripLoginRsp_t loginAnswer()
    {
        slothjson::RSandripLoginReq_t req;
        req.account = "a";
        req.password = "planted-password";
        auto msg = busMessage("rrazuvoda:rapp:login:loginlogin", 1, json(req));
        return decoded<slothjson::RSandripLoginRsp_t>(business.update(&msg).data);
    }

    // Built in this order and destroyed in reverse: the business goes first, then ctrl, then the
    // cache that ctrl points at, and the server last.
    testsupport::HttpServer server{testsupport::HttpServer::Mode::Https};
    Zq::RRtc::RRazUvodaCache cache;
    TestMasterControl ctrl{&cache};
    RRazUvodaRestfulBusiness business{RRtcBusinessConfig(&ctrl)};
};

// Feeds the login one broken answer after another. Each must end in a code and leave the cache
// without a token; none may end the program or hang the test.
TEST_F(HostileService, TransportAndAnswerFailuresBecomeCodes)
{
    struct Case
    {
        const char *name;
        testsupport::HttpResponse answer;
        const char *code;
    };
    testsupport::HttpResponse huge;
    // Promises 20000000 bytes but sends at most 300 chunks of 65536, which is 19660800, plus a
    // short start. The body is therefore never complete, and the login must end in 808 however it
    // gives up. The loop also stops when write reports that the other side has gone.
    huge.raw = [](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                   "Content-Length: 20000000\r\n\r\n{\"code\":\"200\",\"x\":\""))
            return;
        const std::string chunk(64 * 1024, 'x');
        for (int i = 0; i < 300 && write(chunk); ++i) {
        }
    };
    testsupport::HttpResponse dropped;
    dropped.closeWithoutAnswer = true;
    // The expected codes fall into three groups: 404 keeps its own number, text or an array in
    // place of an object leaves the code empty, and the other failures become 808. "wrong type"
    // shows that a "200" is not believed when the data beside it does not decode.
    const Case cases[] = {
        {"500", testsupport::HttpResponse::json("{}", 500), "808"},
        {"404", testsupport::HttpResponse::json("{}", 404), "404"},
        {"not json", testsupport::HttpResponse::text("<html>oops"), ""},
        {"array", testsupport::HttpResponse::json("[1,2,3]"), ""},
        {"wrong type", testsupport::HttpResponse::json(R"({"code":"200","data":{"suid":"x"}})"),
         "808"},
        {"object code", testsupport::HttpResponse::json(R"({"code":{"a":1}})"), "808"},
        {"huge", huge, "808"},
        {"dropped", dropped, "808"},
        {"redirect", testsupport::HttpResponse::redirect("https://127.0.0.1:1/login"), "808"},
    };
    for (const Case &c : cases) {
        // The handler holds a reference to this row, so it is replaced at the start of each round,
        // before the next login is sent.
        server.setDefault([&c](const testsupport::HttpRequest &) { return c.answer; });
        const auto answer = loginAnswer();
        EXPECT_EQ(answer.result.code, c.code) << c.name;
        EXPECT_TRUE(answer.token.empty()) << c.name;
        // The cache starts without a token and no row may add one, so it is checked in each round.
        EXPECT_TRUE(cache.selectRestfulLoginRsp().token.empty()) << c.name;
    }
}

// Two ways in which a login could leave the configured HTTPS host: a plain address in the cache,
// and a redirect given by the server itself.
TEST_F(HostileService, NoCredentialsOverPlainHttpOrToAnotherHost)
{
    testsupport::HttpServer plain(testsupport::HttpServer::Mode::Http);
    // Written straight into the cache, past the domain check, so that the sending code alone has
    // to refuse the plain address.
    cache.updateRestfulLoginDomain(plain.baseUrl());
    loginAnswer();
    EXPECT_EQ(plain.requestCount(), 0u);

    // A redirect is never followed, so the token goes nowhere else.
    testsupport::HttpServer other(testsupport::HttpServer::Mode::Https);
    // Back to the HTTPS server; otherwise the second login would be refused like the first and the
    // redirect would not be tried.
    cache.updateRestfulLoginDomain(server.baseUrl());
    server.setDefault([&other](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::redirect(other.baseUrl() + "/steal");
    });
    const auto answer = loginAnswer();
    EXPECT_EQ(answer.result.code, "808");
    EXPECT_EQ(other.requestCount(), 0u);
    // Just the redirected login: SetUp sent nothing, the plain attempt did not come here, and the
    // 808 was not followed by another try.
    EXPECT_EQ(server.requestCount(), 1u);
}

// "200" answers that do not hold what they answer keep what is stored.
TEST_F(HostileService, SuccessWithoutDataKeepsTheStoredRecords)
{
    cache.updateRestfulLoginDomain(server.baseUrl());
    // The calls below go straight to the business with no login before them, so the version they
    // use is set by hand.
    cache.restfulTable()->updateLoginRestfulVersion(3);
    // Each answer is used for two calls. The nickname, email and phone columns belong to the
    // modify-user call, replaces to the dial-up capabilities. For the user, a field that is
    // missing or null keeps its old value, while an empty text replaces it, as "email" does in the
    // last row.
    const struct
    {
        const char *name;
        const char *answer;
        bool replaces;
        // What the stored user is after the modify-user answer.
        const char *nickname, *email, *phone;
    } cases[] = {
        {"no data", R"({"code":"200","isSuccess":true})", false, "Kept Name", "kept@example.com",
         "5550100"},
        {"data is text", R"({"code":"200","isSuccess":true,"data":"x"})", false, "Kept Name",
         "kept@example.com", "5550100"},
        {"data is an array", R"({"code":"200","isSuccess":true,"data":[]})", false, "Kept Name",
         "kept@example.com", "5550100"},
        {"data is null", R"({"code":"200","isSuccess":true,"data":null})", false, "Kept Name",
         "kept@example.com", "5550100"},
        {"data", R"({"code":"200","isSuccess":true,"data":{}})", true, "Kept Name",
         "kept@example.com", "5550100"},
        {"only the nickname",
         R"({"code":"200","isSuccess":true,"data":{"nickname":"New Name","phone":null}})", true,
         "New Name", "kept@example.com", "5550100"},
        {"the whole user",
         R"({"code":"200","isSuccess":true,"data":{"nickname":"N","email":"","phone":"1"}})", true,
         "N", "", "1"},
    };
    for (const auto &c : cases) {
        server.setDefault([&c](const testsupport::HttpRequest &) {
            return testsupport::HttpResponse::json(c.answer);
        });
        // The user a modify-user answer names.
        slothjson::RSandripLoginRsp_t login;
        // Stored anew in each round, because an earlier row may have changed the user.
        login.token = "t";
        login.nickname = "Kept Name";
        login.email = "kept@example.com";
        login.phone = "5550100";
        cache.updateRestfulLoginRsp(login);
        slothjson::RSandripModifyUserReq_t modify;
        modify.token = "t";
        // The request asks for "New Name", but rows whose answer does not name it keep "Kept
        // Name": the stored user follows the answer, not the request.
        modify.nickname = "New Name";
        auto user = busMessage("restfuls:modifyuser", 1, json(modify));
        business.update_modifyuserinfo(&user);
        const auto stored = cache.selectRestfulLoginRsp();
        EXPECT_EQ(stored.nickname, c.nickname) << c.name;
        EXPECT_EQ(stored.email, c.email) << c.name;
        EXPECT_EQ(stored.phone, c.phone) << c.name;

        // The dial-up capabilities.
        slothjson::RDialUpInvitedInfo_t kept;
        // One stored audio entry is the marker. An answer whose data is an object replaces the
        // record, and the list drops to 0; one without such data leaves the entry, and the size
        // stays 1.
        kept.result.code = "200";
        kept.data.audiolist.resize(1);
        kept.data.audiolist[0].value = "g711";
        cache.updateDialUpInvitedInfoRsp(kept);
        slothjson::RDialUpInvitedInfoRequest_t req;
        auto dial = busMessage("restfuls:dialupaudiovideocapabilitys", 0, json(req));
        business.update(&dial);
        EXPECT_EQ(cache.selectDialUpInvitedInfo().data.audiolist.size(), c.replaces ? 0u : 1u)
            << c.name;
    }
}

// A guest join to another service carries the meeting's password: never
// over plain http.
TEST_F(HostileService, AGuestJoinToAForeignHostIsHttpsOnly)
{
    testsupport::HttpServer plain(testsupport::HttpServer::Mode::Http);
    // The plain server would answer a version question properly, so a failed join cannot be put
    // down to a bad answer from it.
    plain.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(
            R"({"code":"200","isSuccess":true,"data":{"version":"v3"}})");
    });
    // A complete login of another company, so that there is an own token which could leak to the
    // foreign host.
    slothjson::RSandripLoginRsp_t login;
    login.result.code = "200";
    login.token = "own-token";
    login.companyid = "owncompany";
    cache.updateRestfulLoginRsp(login);
    slothjson::RSandripJoinMeetingReq_t req;
    req.thirdconfid = "900@othercompany";
    req.domains = plain.baseUrl();
    req.confpwd = "Meeting-Pwd-6612";
    auto msg = busMessage("conferences:id:join", 1, json(req));
    const auto answer = decoded<slothjson::RSandripJoinMeetingRsp_t>(business.update(&msg).data);
    EXPECT_EQ(answer.result.code, "808");
    // Requests to the plain server are not ruled out here; what counts is that no body holds the
    // meeting's password or the own token.
    for (const auto &r : plain.requests()) {
        EXPECT_EQ(r.body.find("Meeting-Pwd-6612"), std::string::npos) << r.path;
        EXPECT_EQ(r.body.find("own-token"), std::string::npos) << r.path;
    }
}

TEST_F(HostileService, MalformedMeetingListIsNoSuccess)
{
    // A "successful" answer whose list is not there in the right shape must
    // not read as an empty list: the manager would store it over the good one.
    struct Case
    {
        const char *name;
        const char *answer;
        unsigned code;
    };
    // All rows claim success, so only the shape of data and list decides. Wrong shapes give 104;
    // the list that is present but empty is a true answer and gives 200.
    const Case cases[] = {
        {"data is text", R"({"isSuccess":true,"data":"x"})", 104u},
        {"data is an array", R"({"isSuccess":true,"data":[1]})", 104u},
        {"list is text", R"({"isSuccess":true,"data":{"list":"x"}})", 104u},
        {"list is an object", R"({"isSuccess":true,"data":{"list":{"a":1}}})", 104u},
        {"empty list", R"({"isSuccess":true,"data":{"list":[]}})", 200u},
    };
    for (const Case &c : cases) {
        server.setDefault([&c](const testsupport::HttpRequest &) {
            return testsupport::HttpResponse::json(c.answer);
        });
        auto msg = busMessage("conferences:meetlist:meets", 0, "{}");
        const auto rsp = business.update(&msg);
        EXPECT_EQ(rsp.result.code, c.code) << c.name;
        // The data decodes to an empty list in all rows, good or bad. The code is the only thing
        // that tells the caller whether to store it.
        EXPECT_TRUE(decoded<slothjson::PelmarkLists_t>(rsp.data).meetlists.empty()) << c.name;
    }
}

TEST_F(HostileService, UndecodableLiveListIsNoSuccess)
{
    // The record's own "isSuccess" is true until the answer says otherwise,
    // so an answer that does not decode must not count as an empty list.
    struct Case
    {
        const char *name;
        testsupport::HttpResponse answer;
        unsigned code;
    };
    // The last three rows fix how "isSuccess" is read: an explicit false gives 104 even with a
    // proper list, while a missing one counts as success and gives 200. The rows above them fail
    // to decode at some depth, down to one field of one item.
    const Case cases[] = {
        {"not json", testsupport::HttpResponse::text("<html>maintenance"), 104u},
        {"array", testsupport::HttpResponse::json("[1,2]"), 104u},
        {"data is text", testsupport::HttpResponse::json(R"({"isSuccess":true,"data":"x"})"), 104u},
        {"wrong item",
         testsupport::HttpResponse::json(
             R"({"isSuccess":true,"data":{"list":[{"isPublic":"x"}]}})"),
         104u},
        {"refused", testsupport::HttpResponse::json(R"({"isSuccess":false,"data":{"list":[]}})"),
         104u},
        {"empty list", testsupport::HttpResponse::json(R"({"isSuccess":true,"data":{"list":[]}})"),
         200u},
        {"no isSuccess", testsupport::HttpResponse::json(R"({"data":{"list":[]}})"), 200u},
    };
    for (const Case &c : cases) {
        server.setDefault([&c](const testsupport::HttpRequest &) { return c.answer; });
        auto msg = busMessage("rrazuvoda:live:lives", 0, json(slothjson::RLivesRequest_t()));
        // Only the code is checked, since that is what keeps a failed fetch apart from an empty
        // list.
        EXPECT_EQ(business.update(&msg).result.code, c.code) << c.name;
    }
}

// A "200" whose data is text must not wipe the configuration that is already stored, and must not
// be passed on as "200" either.
TEST_F(HostileService, MalformedSystemConfigurationKeepsTheStoredOne)
{
    slothjson::RSandripGetSystemConfigRsp_t good;
    good.result.code = "200";
    good.configPlatformUrls = "https://a.example";
    // Stored first, so that there is something the bad answer could overwrite.
    cache.updateSystemConfigRsp(good);
    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(R"({"code":"200","isSuccess":true,"data":"x"})");
    });
    auto msg =
        busMessage("restfuls:systemconfig", 0, json(slothjson::RSandripGetSystemConfigReq_t()));
    const auto rsp = business.get_systemConfig(&msg);
    EXPECT_NE(decoded<slothjson::RSandripGetSystemConfigRsp_t>(rsp.data).result.code, "200");
    EXPECT_EQ(cache.selectSystemConfigRsp().configPlatformUrls, "https://a.example");

    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(
            R"({"code":"200","isSuccess":true,"data":{"configPlatformUrls":"https://b.example"}})");
    });
    // The same message with a good answer does replace the stored address. This shows that the
    // first half was a refusal and not a cache that is never written.
    business.get_systemConfig(&msg);
    EXPECT_EQ(cache.selectSystemConfigRsp().configPlatformUrls, "https://b.example");
}

// The version question asked through update_restful_version only reports a code. Even the answer
// "v9" must not become the path version of this server, for which none is known since SetUp
// cleared the versions.
TEST_F(HostileService, VersionQuestionOnTheBusLeavesTheVersionedPaths)
{
    struct Case
    {
        const char *name;
        testsupport::HttpResponse answer;
        unsigned code;
    };
    // The service's code becomes the bus code as a number: "200" gives 200 and "5001" gives 5001.
    // A failed exchange gives 0, so a caller must not read 0 as success, and a code that is no
    // text gives 808.
    const Case cases[] = {
        {"answered", testsupport::HttpResponse::json(R"({"code":"200","data":{"version":"v9"}})"),
         200},
        {"service code", testsupport::HttpResponse::json(R"({"code":"5001"})"), 5001},
        // A failed exchange is no answer at all.
        {"404", testsupport::HttpResponse::json("{}", 404), 0},
        {"500", testsupport::HttpResponse::json("{}", 500), 0},
        {"unreadable code", testsupport::HttpResponse::json(R"({"code":{"a":1}})"), 808},
    };
    slothjson::RSandripGetVersionReq_t req;
    req.companyid = "c-7";
    for (const Case &c : cases) {
        // Empties the record of earlier rounds, so that the count of one and front() below speak
        // of this round's request.
        server.clearRequests();
        server.setDefault([&c](const testsupport::HttpRequest &) { return c.answer; });
        const auto rsp = business.update_restful_version(req);
        EXPECT_EQ(rsp.result.code, c.code) << c.name;
        // The answer carries no data of its own: the record's default stays.
        EXPECT_EQ(rsp.data, slothjson::RMessageResponse_t().data) << c.name;
        ASSERT_EQ(server.requestCount(), 1u) << c.name;
        EXPECT_EQ(server.requests().front().path, "/api/version/get") << c.name;
        // The "&" is part of the search, so a longer company id that merely starts with "c-7"
        // would not match.
        EXPECT_NE(server.requests().front().body.find("companyID=c-7&"), std::string::npos)
            << c.name;
        // Only the domain check's own question moves the versioned paths.
        EXPECT_EQ(Zq::RRtc::RSandripTool::api_version(server.baseUrl()), "") << c.name;
    }
}

// Fixes the exact paths and bodies of the second generation's calls. Field names, their order and
// the escaping are compared as whole strings, so a change to the query builder shows up here.
TEST_F(HostileService, SecondGenerationPasswordCheckAndInvitations)
{
    // Only the password question gets a full record; other paths get a bare "200", which is enough
    // for the invitations.
    server.setDefault([](const testsupport::HttpRequest &r) {
        if (r.path == "/api/v2/conference/haspwd")
            return testsupport::HttpResponse::json(
                R"({"code":"200","isSuccess":true,"hasPwd":1,"confId":"c-9","token":"pt"})");
        return testsupport::HttpResponse::json(R"({"code":"200"})");
    });
    slothjson::RSandripMeetinghasPwsReq_t pws;
    pws.appid = "app";
    // The space is there on purpose: the body below must hold it as "%20", so "t 1" becomes
    // "t%201".
    pws.paastoken = "t 1";
    pws.thirdconfid = "8001";
    pws.confid = "c-9";
    pws.companyid = "co";
    const auto checked = business.update_getconferencehaspwsV2(pws);
    EXPECT_EQ(checked.result.code, "200");
    EXPECT_EQ(checked.hasPwd, 1);
    EXPECT_EQ(checked.confid, "c-9");
    EXPECT_EQ(checked.paastoken, "pt");
    // Exactly one request, which means the answer came from this path and not from a second try
    // elsewhere.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests().back().path, "/api/v2/conference/haspwd");
    // The number goes as "subject"; no application or company id.
    EXPECT_EQ(server.requests().back().body, "token=t%201&subject=8001&confId=c-9&i18n=cn&");

    slothjson::RSandripInviteOnLineReq_t invite;
    invite.token = "t";
    invite.appid = "app";
    invite.secretKey = "k";
    invite.terName = "Room";
    invite.terId = "42";
    // The commas, the last one included, must arrive escaped: "5,7," becomes "5%2C7%2C". The same
    // goes for "9," in the rooms.
    invite.participants = "5,7,";
    invite.confPws = "p";
    invite.confId = "c-9";
    invite.rooms = "9,";
    invite.msgType = "1";
    // Set although the body expected below has no field for it: this generation leaves the company
    // id out of the invitation.
    invite.companyId = "co";
    invite.callOption = "o";
    invite.jsonp = "j";
    invite.inviteType = "2";
    EXPECT_EQ(business.update_inviteonlineV2(invite).result.code, "200");
    EXPECT_EQ(server.requests().back().path, "/api/v2/conference/inviteOnline");
    EXPECT_EQ(server.requests().back().body,
              "token=t&appId=app&secretKey=k&terName=Room&terid=42&participants=5%2C7%2C&"
              "confPws=p&confId=c-9&rooms=9%2C&msgType=1&callOption=o&jsonp=j&i18n=cn&");
    // The terminals' request wraps the same invitation, and its query is the invitation's own with
    // "sendMsg=1&" added at the end. Building both from one record keeps the comparison free of a
    // second long string.
    slothjson::RSandripInviteReq_t terminals;
    terminals.invite_t = invite;
    terminals.sendMsg = "1";
    EXPECT_EQ(Zq::RRtc::RSandripTool::make_path_query_fragmentV2("", terminals),
              Zq::RRtc::RSandripTool::make_path_query_fragmentV2("", invite) + "sendMsg=1&");

    // A refused invitation keeps the service's code; a failed exchange the transport's.
    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(R"({"code":"5003"})");
    });
    // The two failures read differently to the caller: "5003" is the service's own refusal, 808
    // below means that there was no usable answer.
    EXPECT_EQ(business.update_inviteonlineV2(invite).result.code, "5003");
    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json("{}", 500);
    });
    EXPECT_EQ(business.update_getconferencehaspwsV2(pws).result.code, "808");

    // The second generation has no call invitation: 3, and nothing is sent.
    const auto asked = server.requestCount();
    // The return value is a plain number here, not a record. The count taken just before proves
    // that 3 is decided without asking the server.
    EXPECT_EQ(business.update_inviteCallonlineV2(slothjson::RConferenceCallInvite_t()), 3);
    EXPECT_EQ(server.requestCount(), asked);
}

TEST_F(HostileService, SecondGenerationHasNoMeetingListLiveListOrConferenceUpdate)
{
    // The server would gladly hand out a meeting, so an empty list below can only mean that it was
    // not asked or not believed; the count at the end settles that it was not asked.
    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(
            R"({"isSuccess":true,"data":{"list":[{"confId":"1","confName":"m"}]}})");
    });
    const auto lists =
        business.get_MeetingListV2(slothjson::RMeetListRequest_t(), slothjson::RResult_t());
    EXPECT_TRUE(lists.meetlists.empty());
    EXPECT_TRUE(business.get_LivesInfoV2(slothjson::RLivesRequest_t()).list.empty());
    slothjson::RRtcUpdateConferenceInfoReq_t update;
    update.thirdConfId = "8001";
    update.confName = "n";
    // An empty code, not an error code, is the answer for a call this generation does not have.
    // The empty query in the next check fits this: there is nothing that could be sent.
    EXPECT_TRUE(business.update_ConferenceInfoV2(update).code.empty());
    EXPECT_TRUE(Zq::RRtc::RSandripTool::make_path_query_fragmentV2("", update).empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

// Pins down the form of an ordinary login request: the versioned path, the language pair at the
// end of the body and the absence of an authorization header.
TEST_F(HostileService, LanguagePairAndExactPath)
{
    server.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json(R"({"code":"200","isSuccess":true,"data":{}})");
    });
    loginAnswer();
    // Fatal, because front() on an empty list would be undefined. It also shows that SetUp itself
    // sent nothing.
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.path, "/api/v3/user/login");
    // The pair "i18n=cn&" has eight characters, so the last eight of the body are compared: it
    // must be there and it must come last.
    EXPECT_EQ(request.body.substr(request.body.size() - 8), "i18n=cn&");
    EXPECT_EQ(request.headers.count("authorization"), 0u);
}

} // namespace

namespace {

TEST_F(LocalService, DomainCheckFallsBackToTheProxy)
{
    // The first address fails (HTTP 500); the proxy is the service.
    testsupport::HttpServer broken(testsupport::HttpServer::Mode::Https);
    // Set before the check, so that the address fails with an HTTP status and not for want of an
    // answer.
    broken.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json("{}", 500);
    });
    const std::string bundle = m_data.path().toStdString() + "/both.pem";
    {
        // Both certificates have to be in the one extra CA file. Without the second one the
        // address would fail in the TLS handshake, and the HTTP 500 would not be what is tested.
        std::ofstream out(bundle);
        std::ifstream a(service.caFile().toStdString());
        out << a.rdbuf() << "\n" << broken.caCertificatePem();
    }
    Zq::Tls::setExtraCaFile(bundle);
    slothjson::RSandripDoamins_t domains;
    domains.addr = broken.baseUrl();
    domains.proxyaddr = address;
    // A proxy comes with a company id; the check stores isusedcompanyid 1 once the proxy has
    // answered.
    domains.companyid = "c1";
    auto msg = busMessage("rrazuvoda:rapp:login:checkversion", 1, json(domains));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    // The address is asked once and not again before the check turns to the proxy.
    EXPECT_EQ(broken.requestCount(), 1u);
    // The proxy is what later calls go to, so it becomes the login domain although it was not the
    // address typed first.
    EXPECT_EQ(cache.selectRestfulLoginDomain(), address);
    EXPECT_EQ(cache.selectRestfulDomains().isusedcompanyid, 1);
    EXPECT_EQ(cache.selectRestfulDomains().version, "v3");
    // The bus check sends the company id with the proxy's version query.
    EXPECT_NE(service.http()->requests().back().body.find("companyID=c1&"), std::string::npos);

    // A 404 at the address means API 2 there, without asking the proxy.
    broken.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json("{}", 404);
    });
    // A changed company id on the same address and proxy, sent through the typed entry this time.
    slothjson::RSandripDoamins_t typed = domains;
    typed.companyid = "c2";
    const std::size_t before = service.http()->requestCount();
    EXPECT_EQ(business->update_domains(typed), 100u);
    // The two failures part here: HTTP 500 sent the check on to the proxy and gave "v3", while 404
    // settles it at the address with "v2" and makes the address the login domain again.
    EXPECT_EQ(cache.selectRestfulDomains().version, "v2");
    EXPECT_EQ(cache.selectRestfulLoginDomain(), broken.baseUrl());
    // The proxy's count has not moved, so the 404 was enough by itself.
    EXPECT_EQ(service.http()->requestCount(), before);
}

// Covers the retry of the login itself, where the test before covers the retry of the check. It is
// done inside one call, and the bus sees only the final 100.
TEST_F(LocalService, DomainsLoginRetriesThroughTheProxy)
{
    // The checked domains carry their version; the login at the address
    // fails and is made once more at the proxy.
    testsupport::HttpServer broken(testsupport::HttpServer::Mode::Https);
    broken.setDefault([](const testsupport::HttpRequest &) {
        return testsupport::HttpResponse::json("{}", 500);
    });
    const std::string bundle = m_data.path().toStdString() + "/both.pem";
    {
        // As in the test before, one file has to hold both certificates, and it must be closed
        // before it is named as the extra CA.
        std::ofstream out(bundle);
        std::ifstream a(service.caFile().toStdString());
        out << a.rdbuf() << "\n" << broken.caCertificatePem();
    }
    Zq::Tls::setExtraCaFile(bundle);
    slothjson::RDomainsLoginReq_t req;
    req.login.account = "alice";
    req.login.password = "alice-local-1";
    req.login.appid = "local-app";
    req.domains.addr = broken.baseUrl();
    req.domains.proxyaddr = address;
    // The given version saves the version question, so the first thing the address is asked is the
    // login.
    req.domains.version = "v3";
    auto msg = busMessage("restfuls:domains:login", 1, json(req));
    const auto rsp = business->update_domains_login(&msg);
    EXPECT_EQ(rsp.result.code, 100u);
    // That single request is the failed login; the successful one went to the proxy.
    EXPECT_EQ(broken.requestCount(), 1u);
    const auto answer = decoded<slothjson::RDomainsLoginRsp_t>(rsp.data);
    EXPECT_EQ(answer.login.result.code, "200");
    EXPECT_EQ(answer.logindomain, broken.baseUrl()); // what the check stored
    // The answer and the cache differ after a retry: the answer names the checked address, the
    // cache the proxy that accepted the login. Code that makes further calls has to take the
    // domain from the cache.
    EXPECT_EQ(cache.selectRestfulLoginDomain(), address);
}

} // namespace
