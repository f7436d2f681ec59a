/*
 * Checks the version 6 REST calls in two ways: the V6BodiesTest cases look at the request text
 * built by ZQSandripParmMakeV6, and the V6OperationsTest cases send whole calls to a test service
 * and look at what it received and what the caller got back. The calls are static, and so are the
 * version, language and reply timeout behind them, so a value set in one test reaches the next
 * unless it is put back. Key lists are compared in written order, and paged calls are checked both
 * by their merged rows and by the number of requests they took.
 */
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMakeV6.h"
#include "restclient/tests/fixture/RestServiceFixture.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using testsupport::HttpRequest;
using testsupport::HttpResponse;

namespace {

// Malformed text, or a top level that is not an object, gives an empty QJsonObject: value() then
// yields undefined values and contains() is false.
QJsonObject jsonOf(const std::string &text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// Scans the text once and collects the strings that stand in key position at depth 1. For
// {"a":{"b":1},"c":2} the key b is met at depth 2 and skipped, and the comma after the inner
// object turns key position on again, so the result is a, c. The text has to be valid JSON, since
// nothing here checks it.
QStringList keysInOrder(const std::string &text)
{
    // The order as written (QJsonObject would sort them).
    QStringList keys;
    const QString t = QString::fromStdString(text);
    int depth = 0;
    bool inString = false;
    QString current;
    // True while the next string would be a key: an opening brace or a comma sets it, a colon
    // clears it.
    bool key = true;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (inString) {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the string. The std member depends on this, being JSON text inside a string and so
            // full of escaped quotes.
            if (c == '\\') {
                current += t[++i];
                continue;
            }
            if (c == '"') {
                inString = false;
                if (depth == 1 && key)
                    keys << current;
                continue;
            }
            // Braces, colons and commas inside a string are plain text; the loop moves on here so
            // that they cannot change depth or key.
            current += c;
            continue;
        }
        if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '{') {
            ++depth;
            key = true;
        } else if (c == '}') {
            --depth;
        } else if (c == ':') {
            key = false;
        } else if (c == ',') {
            key = true;
        }
    }
    return keys;
}

// The key order is part of what is checked. The password holds a quote, so the body only parses
// back to the same value if the builder escapes it.
TEST(V6BodiesTest, LoginBodiesAndTheirStdMember)
{
    // The language is shared by all bodies and outlives this test, which is why it is set again in
    // the last line.
    ZQSandripParmMakeV6::updateAppLanguage("en");
    slothjson::RSandripLoginReq_t login;
    login.appid = "A";
    login.secretkey = "S";
    login.companyid = "77";
    login.account = "u";
    login.password = "p\"w";
    login.option_uuid = "U";
    const std::string body = ZQSandripParmMakeV6::make_path_query_fragment_json(login);
    EXPECT_EQ(keysInOrder(body), (QStringList{"appId", "secretKey", "platformId", "i18n", "account",
                                              "pwd", "type", "corporationCode", "std"}));
    const QJsonObject o = jsonOf(body);
    EXPECT_EQ(o.value("pwd").toString(), QStringLiteral("p\"w"));
    EXPECT_EQ(o.value("i18n").toString(), QStringLiteral("en"));
    // std is a string that itself holds JSON, not a nested object, so it has to be taken out and
    // parsed a second time.
    const std::string std = o.value("std").toString().toStdString();
    EXPECT_EQ(keysInOrder(std),
              (QStringList{"uuid", "macAddr", "cpuNo", "diskNo", "certType", "authMsg", "nonce",
                           "realm", "method", "uri", "username"}));
    EXPECT_EQ(jsonOf(std).value("uuid").toString(), QStringLiteral("U"));

    // Only the exact text 1 brings in signId and drops std. The rows "01" and " 1" show that
    // certType is compared as text: read as numbers, both would equal 1.
    const struct
    {
        const char *certType;
        bool pair;
    } certs[] = {{"1", true}, {"01", false}, {" 1", false}, {"", false}};
    for (const auto &c : certs) {
        login.certType = c.certType;
        const QJsonObject b = jsonOf(ZQSandripParmMakeV6::make_path_query_fragment_json(login));
        EXPECT_EQ(b.contains("signId"), c.pair) << c.certType;
        EXPECT_EQ(b.contains("std"), !c.pair) << c.certType;
    }
    login.certType.clear();
    login.smsCode = "123";
    // The SMS body is built from the same login but has its own key order, and it leaves i18n out
    // even though the language is still en here.
    const std::string sms = ZQSandripParmMakeV6::make_path_query_fragment_json_sms(login);
    EXPECT_EQ(keysInOrder(sms),
              (QStringList{"appId", "secretKey", "account", "pwd", "type", "platformId",
                           "corporationCode", "smsCode", "loginType", "isFirstLogin", "std"}));
    EXPECT_FALSE(jsonOf(sms).contains("i18n"));
    ZQSandripParmMakeV6::updateAppLanguage("");
}

TEST(V6BodiesTest, BodiesThatDifferFromTheirTwins)
{
    // A key is renamed only where it fills the whole name of a pair: companyID changes, while
    // xcompanyID, which merely ends in the same letters, stays.
    EXPECT_EQ(
        ZQSandripParmMakeV6::renameKey("a=1&companyID=7&xcompanyID=8&", "companyID", "platformId"),
        "a=1&platformId=7&xcompanyID=8&");
    // The value companyID%3D must survive. Its equals sign is still percent-encoded, so it does
    // not make the value look like a key.
    EXPECT_EQ(ZQSandripParmMakeV6::renameKey("companyID=companyID%3D&", "companyID", "platformId"),
              "platformId=companyID%3D&");

    slothjson::RSandripGetCertCodeReq_t cert;
    cert.companyid = "77";
    const auto certPairs =
        RestServiceFixture::formPairs(ZQSandripParmMakeV6::make_path_query_fragment(cert));
    ASSERT_EQ(certPairs.size(), 4u);
    // Checking by index pins the position of platformId as the third pair, not just its presence.
    EXPECT_EQ(certPairs[2], (std::pair<std::string, std::string>{"platformId", "77"}));

    slothjson::RRtcClientCheckConfigReq_t check;
    check.type = "3";
    EXPECT_EQ(
        RestServiceFixture::formValue(ZQSandripParmMakeV6::make_path_query_fragment(check), "type"),
        "");

    // Each flag counts only at its own number: note at 1, emile at 2, oa at 3. The comma belongs
    // to the second and third entries and is written even when nothing precedes them, so {0, 2, 3}
    // gives ",2,3" and not "2,3".
    const struct
    {
        int note, emile, oa;
        const char *text;
    } flags[] = {{0, 0, 0, ""},     {1, 0, 0, "1"},     {0, 2, 0, ",2"},
                 {1, 2, 0, "1,2"},  {0, 0, 3, ",3"},    {1, 0, 3, "1,3"},
                 {0, 2, 3, ",2,3"}, {1, 2, 3, "1,2,3"}, {2, 1, 1, ""}};
    for (const auto &f : flags)
        EXPECT_EQ(ZQSandripParmMakeV6::scheduleMessageTypes(f.note, f.emile, f.oa), f.text);

    // Compared as whole bytes: the keys come in alphabetical order without spaces, unset members
    // are written as empty strings, and the token that was set in the head is not part of the
    // body.
    slothjson::RDictionaryRequest_t info;
    info.head.token = "T";
    info.head.appId = "A";
    info.type = "t";
    EXPECT_EQ(
        ZQSandripParmMakeV6::make_path_query_fragment_json(info),
        QByteArray(R"({"appId":"A","dataStatus":"","jsonType":"","secretKey":"","type":"t"})"));

    // An invite with msgType 6 gets an inviteType of 1. The second round with 60 shows that the
    // whole value is compared, not its first character.
    slothjson::RSandripInviteReq_t invite;
    invite.invite_t.msgType = "6";
    QJsonObject b = jsonOf(ZQSandripParmMakeV6::make_path_query_fragment_json(invite));
    EXPECT_EQ(b.value("msgType").toString(), QString());
    EXPECT_EQ(b.value("inviteType").toString(), QStringLiteral("1"));
    invite.invite_t.msgType = "60";
    b = jsonOf(ZQSandripParmMakeV6::make_path_query_fragment_json(invite));
    EXPECT_FALSE(b.contains("inviteType"));
    EXPECT_FALSE(b.contains("jsonp"));

    slothjson::RRtcUpdateConferenceInfoReq_t update;
    update.confCategory = 1;
    // Only confCategory was set, yet the other members appear as well: unset text fields are sent
    // and not left out.
    const std::string u = ZQSandripParmMakeV6::make_path_query_fragment_json(update);
    EXPECT_EQ(keysInOrder(u), (QStringList{"token", "appId", "secretKey", "serviceId",
                                           "thirdConfId", "confCategory", "i18n"}));

    // One request, two bodies: the plain one drops the negative dateTime and has no recordType,
    // the shared one adds recordType 4. The field pageCurrent travels under the name currentPage.
    slothjson::RRecordRequest_t records;
    records.dateTime = -1;
    records.pageSize = 1000;
    records.pageCurrent = 2;
    EXPECT_FALSE(
        jsonOf(ZQSandripParmMakeV6::make_path_query_fragment_json(records)).contains("dateTime"));
    EXPECT_FALSE(
        jsonOf(ZQSandripParmMakeV6::make_path_query_fragment_json(records)).contains("recordType"));
    const QJsonObject shared =
        jsonOf(ZQSandripParmMakeV6::make_path_query_fragment_json_shared(records));
    EXPECT_EQ(shared.value("recordType").toInt(), 4);
    EXPECT_EQ(shared.value("currentPage").toInt(), 2);
}

// Runs each test against its own service object with the version set to v6, which is where the v6
// part of the paths below comes from. The ASSERT in SetUp keeps a test body from running if the
// version is refused.
class V6OperationsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(RRazUvodaRestfulMgrV6::updateVersion("v6")); }
    void TearDown() override
    {
        // Version and reply timeout are static, so they are reset here for the tests that follow,
        // whatever this one did to them.
        RRazUvodaRestfulMgrV6::updateVersion("");
        RRestExchange::setReplyTimeoutMs(6000);
    }

    std::string authorizationOf(const std::string &path)
    {
        const auto requests = service.requestsTo(path);
        if (requests.empty())
            return "<no request>";
        const auto it = requests.back().headers.find("authorization");
        return it == requests.back().headers.end() ? "<none>" : it->second;
    }

    RestServiceFixture service;
};

// Each call gets its own token, T-1 to T-5, so a header left over from an earlier call would show
// up as the wrong value.
TEST_F(V6OperationsTest, TheTokenTravelsAsAuthorizationExceptBeforeLogin)
{
    // One success reply for all paths: this test is about what is sent, and the calls only need an
    // answer to finish.
    service.server().setDefault([](const HttpRequest &) {
        return HttpResponse::json(R"({"isSuccess":true,"code":"200"})");
    });

    slothjson::RGetCheckCodeReq_t sms;
    sms.token = "T-1";
    RRazUvodaRestfulMgrV6::getCheckCodeV3Qt(sms);
    EXPECT_EQ(authorizationOf("/api/v6/user/sendSmsCode"), "T-1");

    slothjson::RRostersNew_Request_t books;
    books.head.token = "T-2";
    std::string answer;
    slothjson::RMessageResult_t outcome;
    RRazUvodaRestfulMgrV6::get_BooksIdInfoV3_V2(books, answer, outcome);
    EXPECT_EQ(authorizationOf("/api/v6/addrbook/list"), "T-2");
    // The reply carries the code as the string "200"; the outcome holds it as a number.
    EXPECT_EQ(outcome.code, 200u);

    slothjson::RDictionaryGetRequest_t dictionary;
    dictionary.head.token = "T-3";
    slothjson::RResult_t result;
    RRazUvodaRestfulMgrV6::getDictionaryGetV3(dictionary, result);
    EXPECT_EQ(authorizationOf("/api/admin/v6/app/dictionary/get"), "T-3");
    // Comparing the position with 0 asks for a value that starts with application/json, so a
    // charset after it is accepted.
    EXPECT_EQ(service.requestsTo("/api/admin/v6/app/dictionary/get")
                  .back()
                  .headers.at("content-type")
                  .find("application/json"),
              0u);

    slothjson::RSandripJoinMeetingReq_t join;
    join.token = "T-4";
    join.companyid = "77";
    RRazUvodaRestfulMgrV6::update_joinmeetingV3(join);
    EXPECT_EQ(authorizationOf("/api/v6/conference/joinmeeting"), "T-4");
    // The request's companyid goes out under the form name platformId.
    EXPECT_EQ(RestServiceFixture::formValue(
                  service.requestsTo("/api/v6/conference/joinmeeting").back().body, "platformId"),
              "77");

    slothjson::RSandripLoginReq_t login;
    login.password = "PASSWORD-V6";
    RRazUvodaRestfulMgrV6::update_loginV3Qt(login);
    EXPECT_EQ(authorizationOf("/api/user/v6/app/user/login"), "<none>");
    RRazUvodaRestfulMgrV6::getCertCode(slothjson::RSandripGetCertCodeReq_t());
    EXPECT_EQ(authorizationOf("/api/v6/user/checkCertcode"), "<none>");
    slothjson::RSandripGetClientConfigReq_t client;
    // This call takes its host from the request itself, so the request must name the test service
    // or the call would go elsewhere.
    client.serveraddress = service.domain();
    RRazUvodaRestfulMgrV6::getClientConfigInfo(client);
    EXPECT_EQ(authorizationOf("/tolvane4/v1/clientconf/path"), "<none>");
    slothjson::RSandripGetVersionReq_t version;
    version.token = "T-5";
    RRazUvodaRestfulMgrV6::getRestfulVersionQt(version);
    // The version query has no version part in its path, and unlike the login calls above it sends
    // its token.
    EXPECT_EQ(authorizationOf("/api/version/get"), "T-5");

    // An empty token sends no header, and an empty version meets "//".
    RRazUvodaRestfulMgrV6::updateVersion("");
    sms.token.clear();
    RRazUvodaRestfulMgrV6::getCheckCodeV3Qt(sms);
    EXPECT_EQ(authorizationOf("/api//user/sendSmsCode"), "<none>");
}

// Covers three cases of the paging loop: pages that add up, a server whose paging figures are
// useless, and a failed reply.
TEST_F(V6OperationsTest, MeetingListPagesThroughTheWholeList)
{
    service.server().route("*", "/api/conf/v6/app/conference/list", [](const HttpRequest &r) {
        const QJsonObject body = jsonOf(r.body);
        // This body sends its paging figures as strings, so they are read with toString first;
        // toInt on a string value would give 0. The record list below sends numbers.
        const int page = body.value("currentPage").toString().toInt();
        const int size = body.value("pageSize").toString().toInt();
        QJsonArray list;
        // Pages 1 and 2 are full with 100 rows and page 3 has 50, which makes the 250 given as
        // total. The ids are page * 1000 + i, so they show both the page and the place of a row.
        for (int i = 0; i < (page < 3 ? 100 : 50); ++i)
            list.append(QJsonObject{{"confId", QString::number(page * 1000 + i)}, {"suid", 7}});
        const QJsonObject pageData{
            {"list", list}, {"total", 250}, {"currentPage", page}, {"pageSize", size}};
        return HttpResponse::json(
            QJsonDocument(
                QJsonObject{{"isSuccess", true}, {"data", QJsonObject{{"pageData", pageData}}}})
                .toJson(QJsonDocument::Compact)
                .toStdString());
    });
    slothjson::RMeetListRequest_t req;
    req.head.token = "T";
    slothjson::RResult_t result;
    const auto lists =
        RRazUvodaRestfulMgrV6::get_MeetingListV3(req, slothjson::RSandripLoginRsp_t(), result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(lists.meetlists.size(), 250u);
    EXPECT_EQ(lists.meetlists[0].meetoption.confId, "1000");
    // Row 249 is the last of page 3: 3 * 1000 + 49 = 3049. With the first row at 1000, this shows
    // that paging starts at 1 and that pages are appended in order.
    EXPECT_EQ(lists.meetlists[249].meetoption.confId, "3049");
    // The merged result does not carry the server's total of 250; callers have to count the rows.
    EXPECT_EQ(lists.total, 0);
    const auto requests = service.requestsTo("/api/conf/v6/app/conference/list");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(jsonOf(requests[2].body).value("pageSize").toString(), QStringLiteral("100"));

    // Paging figures that never add up stop at what the total allows.
    service.answerJson(
        "/api/conf/v6/app/conference/list",
        R"({"isSuccess":true,"data":{"pageData":{"list":[{"confId":"x"}],"total":250,"currentPage":0,"pageSize":0}}})");
    // Without this the three requests of the first part would be counted as well.
    service.server().clearRequests();
    RRazUvodaRestfulMgrV6::get_MeetingListV3(req, slothjson::RSandripLoginRsp_t(), result);
    EXPECT_EQ(service.requestsTo("/api/conf/v6/app/conference/list").size(), 3u);

    service.answerJson("/api/conf/v6/app/conference/list", "{}", 404);
    // Set to true beforehand, so that false afterwards proves the failed call wrote the result and
    // did not just leave it alone.
    result.isok = true;
    EXPECT_TRUE(
        RRazUvodaRestfulMgrV6::get_MeetingListV3(req, slothjson::RSandripLoginRsp_t(), result)
            .meetlists.empty());
    EXPECT_FALSE(result.isok);
}

TEST_F(V6OperationsTest, RecordListsPageWithTheirOwnBodies)
{
    service.server().route("*", "/api/v6/record/getRecordList", [](const HttpRequest &r) {
        const QJsonObject body = jsonOf(r.body);
        const int page = body.value("currentPage").toInt();
        QJsonArray list;
        // Two full pages of 1000 rows and one of 500 give the total of 2500. The last id is 3 *
        // 10000 + 499 = 30499, sent as text and expected back as a number.
        for (int i = 0; i < (page < 3 ? 1000 : 500); ++i)
            list.append(QJsonObject{{"recordIdString", QString::number(page * 10000 + i)},
                                    {"reportIdString", "1"}});
        return HttpResponse::json(
            QJsonDocument(QJsonObject{{"isSuccess", true},
                                      {"code", "200"},
                                      {"data", QJsonObject{{"total", 2500},
                                                           {"pageSize", 1000},
                                                           {"currentPage", page},
                                                           {"list", list}}}})
                .toJson(QJsonDocument::Compact)
                .toStdString());
    });
    slothjson::RRecordRequest_t req;
    req.head.token = "T";
    slothjson::RResult_t result;
    const auto records = RRazUvodaRestfulMgrV6::get_RecordsInfo(req, result);
    EXPECT_TRUE(result.isok);
    EXPECT_EQ(records.data.list.size(), 2500u);
    EXPECT_EQ(records.data.list.back().recordId, 30499);
    // The call pages by changing the caller's request, which is left at the last page read, 3,
    // with the page size the call chose.
    EXPECT_EQ(req.pageCurrent, 3);
    EXPECT_EQ(req.pageSize, 1000);
    const auto requests = service.requestsTo("/api/v6/record/getRecordList");
    ASSERT_EQ(requests.size(), 3u);
    // The first page is asked for without recordType and the second with recordType 4, so the two
    // bodies of RecordListsPage differ in more than the page number.
    EXPECT_FALSE(jsonOf(requests[0].body).contains("recordType"));
    EXPECT_EQ(jsonOf(requests[1].body).value("recordType").toInt(), 4);
    EXPECT_EQ(authorizationOf("/api/v6/record/getRecordList"), "T");

    service.answerJson(
        "/api/conf/v6/app/broadcast/list",
        R"({"isSuccess":true,"data":{"total":1,"pageSize":1000,"currentPage":1,"list":[{"recordId":"5","updateTime":9}]}})");
    const auto shared = RRazUvodaRestfulMgrV6::get_ShareRecordsInfo(req, result);
    ASSERT_EQ(shared.data.list.size(), 1u);
    EXPECT_EQ(shared.data.list[0].updateTime, 9);
    // Here the page size is a JSON number, unlike in the meeting list, so toInt reads it directly.
    EXPECT_EQ(jsonOf(service.requestsTo("/api/conf/v6/app/broadcast/list")[0].body)
                  .value("pageSize")
                  .toInt(),
              1000);
}

TEST_F(V6OperationsTest, EditKeepsTheMeetingId)
{
    service.answerJson("/api/conf/v6/app/conference/update", R"({"isSuccess":true})");
    slothjson::RModeMettingListRequest_t req;
    req.data.meetlist.meetoption.confId = "C-9";
    req.data.meetlist.meetoption.msgType.note = 1;
    req.data.meetlist.meetoption.msgType.oa = 3;
    slothjson::RResult_t result;
    const auto rsp = RRazUvodaRestfulMgrV6::update_editMeetingListV3(req, result);
    EXPECT_TRUE(result.isok);
    // The reply holds no id, so confid can only have come from the request.
    EXPECT_EQ(rsp.confid, "C-9");
    const auto posted = service.requestsTo("/api/conf/v6/app/conference/update");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(jsonOf(posted[0].body).value("msgType").toString(), QStringLiteral("1,3"));
    // Guards the number of top-level members: a field added to or lost from the edit body changes
    // it.
    EXPECT_EQ(keysInOrder(posted[0].body).size(), 31);

    slothjson::RConferenceCallInvite_t call;
    service.answerJson("/api/v6/terminal/invite", "{}", 500);
    // A server error is not passed on as 500; the caller sees 808 instead.
    EXPECT_EQ(RRazUvodaRestfulMgrV6::update_inviteCallonlineV3(call), 808);
}

} // namespace
