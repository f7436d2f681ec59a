/*
 * Exercises the record, live and presidium requests of the REST client at three levels: the bodies
 * that ZQSandripParmMake builds, the parsers that turn an answer into records, and the
 * RRazUvodaRestfulMgr calls that join both over HTTP. The plain tests work on literals alone,
 * while the tests on the fixture class talk to a local service whose answer for a path must be set
 * before the call that needs it. Setting a path again replaces its earlier answer, which is how
 * one test moves from success to failure. Bodies are compared as ordered pairs or as exact text,
 * so a changed order fails as surely as a changed value.
 */
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMake.h"
#include "restclient/responses/ResponseParsers.h"
#include "restclient/tests/fixture/RestServiceFixture.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDeletedRecordInfoRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using testsupport::HttpResponse;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

// Each field gets its own letter, so a body that puts the token where the secret key belongs fails
// the comparison instead of passing by chance.
slothjson::RRestfulRequestHead_t head()
{
    slothjson::RRestfulRequestHead_t h;
    h.appId = "A";
    h.token = "T";
    h.secretKey = "S";
    return h;
}

// The pairs come back decoded and in the order of the body, so comparing two lists checks names,
// values and order at once.
Pairs pairsOf(const std::string &body)
{
    return RestServiceFixture::formPairs(body);
}

// One option record feeds most of these requests, yet their orders differ: the ask sends
// deviceInfo before token, while the status query and the cancel send it last. The requests for
// setting a status and for the audience list leave deviceInfo out although the option carries "D".
TEST(RecordBodiesTest, PresidiumBodiesKeepTheirOrders)
{
    slothjson::RAudientOption_t option;
    option.appId = "A";
    option.token = "T";
    option.confId = "C";
    option.deviceInfo = "D";
    slothjson::RAskForPresidiumReq_t ask;
    ask.askoption = option;
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", ask)),
              (Pairs{{"appId", "A"}, {"confId", "C"}, {"deviceInfo", "D"}, {"token", "T"}}));
    slothjson::RAskForPresidiumStatusReq_t state;
    state.stateoption = option;
    slothjson::RCancelForPresidiumReq_t cancel;
    cancel.canceloption = option;
    const Pairs statusOrder = {
        {"appId", "A"}, {"confId", "C"}, {"token", "T"}, {"deviceInfo", "D"}};
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", state)), statusOrder);
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", cancel)), statusOrder);

    slothjson::AcceptToPresidium_t accept;
    accept.appId = "A";
    accept.terId = "7";
    accept.userIds = "1,2";
    accept.confid = "C";
    accept.token = "T";
    // The flag has no pair in the body. It picks the address instead: with false,
    // update_AcceptToPresidium posts to refuseToPresidium, as LivesAndPresidium checks.
    accept.bAccept = false;
    EXPECT_EQ(
        pairsOf(ZQSandripParmMake::make_path_query_fragment("", accept)),
        (Pairs{
            {"appId", "A"}, {"terId", "7"}, {"userIds", "1,2"}, {"confId", "C"}, {"token", "T"}}));

    slothjson::RSetAskForPresidiumStatusReq_t set;
    set.refuseoption = option;
    set.terId = "7";
    set.askForPresidiumStatus = "2";
    // The terminal id and the new status stand between confId and token. Both come from the
    // request itself and the rest from its option.
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", set)),
              (Pairs{{"appId", "A"},
                     {"confId", "C"},
                     {"terId", "7"},
                     {"askForPresidiumStatus", "2"},
                     {"token", "T"}}));
    slothjson::RAudientListReq_t audience;
    audience.audientlistoption = option;
    audience.terId = "7";
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", audience)),
              (Pairs{{"appId", "A"}, {"confId", "C"}, {"terId", "7"}, {"token", "T"}}));
}

// The live password must not travel in the clear. The body carries signId instead, the MD5 of live
// id, underscore and password in hexadecimal.
TEST(RecordBodiesTest, LiveBodiesSendADigestNotThePassword)
{
    slothjson::RLivesRequest_t lives;
    lives.head = head();
    // Nothing here sets a protocol, yet its pair is sent as "0". The head's secretKey is not part
    // of this body.
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", lives)),
              (Pairs{{"token", "T"}, {"appId", "A"}, {"protocol", "0"}}));

    slothjson::RSandripGetLiveUrlRsp_t live;
    live.token = "T";
    live.appId = "A";
    live.protocol = "1";
    live.useSSL = "1";
    live.confId = "C";
    live.liveId = "42";
    live.livePwd = "LIVE-PASSWORD";
    const std::string body = ZQSandripParmMake::make_path_query_fragment("", live);
    EXPECT_EQ(body.find("LIVE-PASSWORD"), std::string::npos);
    // For live id 42 the digest is taken over the text "42_LIVE-PASSWORD". The hex digits are
    // lower case, as toHex() writes them, so an upper-case digest would not match.
    const std::string expected =
        QCryptographicHash::hash("42_LIVE-PASSWORD", QCryptographicHash::Md5).toHex().toStdString();
    EXPECT_EQ(pairsOf(body), (Pairs{{"token", "T"},
                                    {"appId", "A"},
                                    {"protocol", "1"},
                                    {"useSSL", "1"},
                                    {"confId", "C"},
                                    {"signId", expected}}));
    // The live id stays the same, so a changed signId proves that the password takes part in the
    // digest.
    live.livePwd = "other";
    EXPECT_NE(RestServiceFixture::formValue(ZQSandripParmMake::make_path_query_fragment("", live),
                                            "signId"),
              expected);
    // Nothing at all still digests the separator.
    EXPECT_EQ(ZQSandripParmMake::liveSignId("", ""),
              QCryptographicHash::hash("_", QCryptographicHash::Md5).toHex().toStdString());
    // An MD5 digest has 16 bytes, which makes 32 hex digits whatever the input.
    EXPECT_EQ(ZQSandripParmMake::liveSignId("", "").size(), 32u);
}

// Text that is not a JSON object gives an empty object here, so a malformed body shows up as a
// missing member in the checks that follow.
QJsonObject jsonOf(const std::string &text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

TEST(RecordBodiesTest, RecordBodies)
{
    slothjson::RRecordPermissionOption_t permission;
    permission.recordId = "9";
    permission.userIds = "1,2";
    // The types "1" and "2" change places on their way into the body: a permission of type "1" is
    // sent as "2" and the reverse. Other values, the empty one included, pass unchanged, so code
    // that compares a sent type with the record's must allow for the swap.
    const struct
    {
        const char *in;
        const char *out;
    } types[] = {{"1", "2"}, {"2", "1"}, {"3", "3"}, {"4", "4"}, {"", ""}};
    for (const auto &t : types) {
        permission.type = t.in;
        const std::string text =
            ZQSandripParmMake::make_path_query_fragment_json(permission, head());
        EXPECT_EQ(jsonOf(text).value("type").toString().toStdString(), t.out) << t.in;
    }
    // The type is still empty from the last row of the table. Being exact text, this also fixes
    // the order of the head: token before secretKey when the head is a separate argument, but
    // secretKey before token in the requests below that contain their own.
    EXPECT_EQ(
        ZQSandripParmMake::make_path_query_fragment_json(permission, head()),
        R"({"appId":"A","token":"T","secretKey":"S","recordId":"9","type":"","userIds":"1,2"})");

    slothjson::RRecordRequest_t list;
    list.head = head();
    list.pageSize = 20;
    list.pageCurrent = 1;
    list.i18n = "cn";
    // A dateTime of -1 means "not set" and leaves the member out altogether. Zero is a real value
    // and is sent, as the next check shows, so the two must not be merged into one test for "no
    // date".
    list.dateTime = -1;
    EXPECT_EQ(
        ZQSandripParmMake::make_path_query_fragment_json(list),
        R"({"appId":"A","secretKey":"S","token":"T","pageSize":20,"pageCurrent":1,"i18n":"cn"})");
    list.dateTime = 0;
    EXPECT_TRUE(
        jsonOf(ZQSandripParmMake::make_path_query_fragment_json(list)).contains("dateTime"));
    // This value lies above 4294967296, the range of 32 bits, so any narrowing on the way would
    // change the digits. The closing brace in the searched text shows that dateTime is the last
    // member and is written as a plain number, without an exponent.
    list.dateTime = 5000000000LL;
    EXPECT_NE(
        ZQSandripParmMake::make_path_query_fragment_json(list).find("\"dateTime\":5000000000}"),
        std::string::npos);
    list.pageCurrent = 3;
    // The form variant of the same request uses other names and fewer fields: pageCurrent goes out
    // as currentPage, recordType is the third argument, and the page size, language and date set
    // above are not sent.
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", list, 1)),
              (Pairs{{"token", "T"},
                     {"appId", "A"},
                     {"secretKey", "S"},
                     {"recordType", "1"},
                     {"currentPage", "3"}}));

    slothjson::RCreateRecorderRequest_t create;
    create.head = head();
    create.recordId = -7;
    // The record id is a number here and keeps its sign, while the play request below sends its id
    // as quoted text.
    EXPECT_EQ(ZQSandripParmMake::make_path_query_fragment_json(create),
              R"({"appId":"A","secretKey":"S","token":"T","recordId":-7})");
    slothjson::RRecordPlayUrlRequest_t play;
    play.head = head();
    play.recordId = "9";
    play.i18n = "en";
    EXPECT_EQ(ZQSandripParmMake::make_path_query_fragment_json(play),
              R"({"appId":"A","secretKey":"S","token":"T","i18n":"en","recordId":"9"})");
    // The general message has no field named after a record. Its svalue is what becomes recordId.
    slothjson::RMessageIntString_t which;
    which.svalue = "9";
    EXPECT_EQ(ZQSandripParmMake::make_path_query_fragment_json(which, head()),
              R"({"appId":"A","token":"T","secretKey":"S","recordId":"9"})");
}

TEST(RecordParsersTest, OwnListEntriesAndTheirIds)
{
    // Several facts are given twice with different values, to show which source wins:
    // recordIdString over recordId and chairName over chairman. The second entry has a report id
    // that is no number, and the third is well formed but stands behind it.
    const std::string answer = R"({"code":"200","isSuccess":true,"dateTime":1700000000000,
        "data":{"total":3,"pageSize":10,"totalPage":1,"pageCurrent":1,"currentPage":9,"list":[
        {"recordIdString":"12345678901234567","recordId":1,"reportIdString":"5","confId":77,
         "startTime":"2024-01-02 03:04:05","chairName":"A","chairman":"B","updateTime":3},
        {"recordIdString":"8","reportIdString":"x"},
        {"recordIdString":"9","reportIdString":"9"}]}})";
    slothjson::RRecords_Response_t rsp;
    slothjson::RResult_t status;
    // The return value and the status answer different questions. The reading is incomplete
    // because of the second entry, so the call returns false, while status.isok repeats the
    // success that the answer itself reports. A caller that looks at just one of them misses half.
    EXPECT_FALSE(parse_response_json2rmessage(answer, rsp, status));
    EXPECT_TRUE(status.isok);
    EXPECT_EQ(rsp.dateTime, 1700000000000LL);
    EXPECT_EQ(rsp.data.pageCurrent, 1);
    ASSERT_EQ(rsp.data.list.size(), 1u); // the bad entry and the ones after it are dropped
    const auto &r = rsp.data.list[0];
    // This id is odd and larger than 2^53 (9007199254740992), so a double could not hold it
    // exactly. Reading it from the text form keeps its last digit.
    EXPECT_EQ(r.recordId, 12345678901234567LL);
    EXPECT_EQ(r.reportId, 5);
    EXPECT_EQ(r.confId, 77);
    EXPECT_EQ(r.chairman, "A");
    EXPECT_EQ(r.updateTime, 3);
    // The answer's text names no time zone and is read as local time. Building the expected value
    // the same way lets the test pass in whatever zone it runs.
    EXPECT_EQ(r.startTimeNum,
              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::LocalTime).toMSecsSinceEpoch());

    // Both readers get the same text and differ in where they look for the page: the first took
    // pageCurrent, which is 1, and this one takes currentPage, which is 9.
    slothjson::RRecords_Response_t v6;
    EXPECT_FALSE(parse_response_json2rmessageV6(answer, v6, status));
    EXPECT_EQ(v6.data.pageCurrent, 9);

    // Leading blanks and trailing letters are tolerated, so " -3x" reads as -3. Text without
    // leading digits fails, and so does a number of 20 digits, since the largest 64-bit value,
    // 9223372036854775807, has 19.
    const struct
    {
        const char *text;
        bool ok;
        long long value;
    } ids[] = {{"42", true, 42},
               {" -3x", true, -3},
               {"", false, 0},
               {"abc", false, 0},
               {"99999999999999999999", false, 0}};
    for (const auto &id : ids) {
        std::int64_t value = 0;
        EXPECT_EQ(recordIdValue(id.text, value), id.ok) << id.text;
        // After a failed reading the value is left unchecked, so callers should not draw on it
        // without testing the return value.
        if (id.ok) {
            EXPECT_EQ(value, id.value);
        }
    }
    // One format is accepted: date, blank, and time with seconds. A "T" between the parts or
    // missing seconds gives 0 instead of a guess.
    EXPECT_EQ(recordStartTimeMs("2024-01-02T03:04:05"), 0);
    EXPECT_EQ(recordStartTimeMs("2024-01-02 03:04"), 0);
}

// A list or page of the wrong kind does not read (it is no empty list that
// would replace a kept one); a page without list, or an answer without page,
// is an empty one.
TEST(RecordParsersTest, AListOfTheWrongKindDoesNotRead)
{
    // The second column is the return value expected from both list readers, own and shared, which
    // must agree on what counts as a readable answer.
    const struct
    {
        const char *text;
        bool complete;
    } rows[] = {
        {R"({"code":"200","isSuccess":true,"data":{"list":{"a":1}}})", false},
        {R"({"code":"200","isSuccess":true,"data":{"list":"none"}})", false},
        {R"({"code":"200","isSuccess":true,"data":[]})", false},
        {R"({"code":"200","isSuccess":true,"data":{"total":0}})", true},
        {R"({"code":"200","isSuccess":true,"data":{"list":[]}})", true},
        {R"({"code":"200","isSuccess":true})", true},
    };
    for (const auto &row : rows) {
        slothjson::RRecords_Response_t own, shared;
        slothjson::RResult_t status;
        EXPECT_EQ(parse_response_json2rmessage(row.text, own, status), row.complete) << row.text;
        // The list is empty in each row, the unreadable ones included, so just the return value
        // tells a caller whether the service has no records or sent something else.
        EXPECT_TRUE(own.data.list.empty()) << row.text;
        EXPECT_EQ(parse_shared_records_json2rmessage(row.text, shared, status), row.complete)
            << row.text;
    }
}

TEST(RecordParsersTest, SharedListPermissionsAndSmallReplies)
{
    slothjson::RRecords_Response_t shared;
    slothjson::RResult_t status;
    EXPECT_TRUE(parse_shared_records_json2rmessage(
        R"({"code":"200","isSuccess":true,"data":{"total":1,"pageSize":100,"currentPage":1,"totalPage":4,"list":[{"recordId":"31","chairName":"C","updateTime":5}]}})",
        shared, status));
    ASSERT_EQ(shared.data.list.size(), 1u);
    EXPECT_EQ(shared.data.list[0].recordId, 31);
    EXPECT_EQ(shared.data.list[0].updateTime, 0); // V6 only
    // The answer says four pages, but the shared reader does not take that figure over. Code that
    // walks the shared list cannot rely on totalPage.
    EXPECT_EQ(shared.data.totalPage, 0);
    slothjson::RRecords_Response_t numeric;
    // Here the record id is an unquoted number and the answer does not read, whereas the quoted
    // "31" above did.
    EXPECT_FALSE(parse_shared_records_json2rmessage(R"({"data":{"list":[{"recordId":123}]}})",
                                                    numeric, status));

    slothjson::RRecordPerminnionMember_t v3;
    // The answer holds both arrays, so reading the wrong one gives id 5 instead of 4. This reader
    // takes "user" with userId; the V6 reader below takes "users" with id and name.
    parse_response_json2rmessage(
        R"({"code":"200","isSuccess":true,"data":{"user":[{"userId":4,"userName":"U"}],"users":[{"id":5}]}})",
        v3);
    ASSERT_EQ(v3.member.participants.size(), 1u);
    EXPECT_EQ(v3.member.participants[0].id, 4);
    slothjson::RRecordPerminnionMember_t v6;
    parse_response_json2rmessageV6(
        R"({"code":"200","data":{"user":[{"userId":4}],"users":[{"id":5,"name":"N"}]}})", v6);
    ASSERT_EQ(v6.member.participants.size(), 1u);
    EXPECT_EQ(v6.member.participants[0].nickName, "N");
    // The answer has a code but no isSuccess, and the result's code stays empty even though the
    // members were read.
    EXPECT_EQ(v6.result.code, "");

    slothjson::RRtcLiveUrl_t live;
    // The stream address is taken over even when the answer reports no success, so a filled
    // address is no proof that the service agreed.
    parse_response_json2rmessage(R"({"isSuccess":false,"data":{"streamAddr":"rtmp://x"}})", live);
    EXPECT_EQ(live.streamAddr, "rtmp://x");

    // Two verdicts are nested here. The outer one goes to status and says the request was
    // answered; the inner one goes to created.data and says the recorder was not created, with
    // error code 3. Both have to be checked before the recorder counts as running.
    slothjson::RRCreateRecorder_Response_t created;
    parse_response_json2rmessage(
        R"({"code":"200","isSuccess":true,"data":{"isSuccess":false,"errorCode":3,"recordId":"8"}})",
        created, status);
    EXPECT_TRUE(status.isok);
    EXPECT_FALSE(created.data.isSuccess);
    EXPECT_EQ(created.data.errorCode, 3);
}

// Gives each test its own service, so routes and counted requests do not carry over from one test
// to the next.
class RecordOperationsTest : public ::testing::Test
{
protected:
    // The reply timeout belongs to the class RRestExchange and not to the fixture, so a value
    // changed in one test would outlive it. Setting it here, after each test, keeps the tests
    // independent of their order.
    void TearDown() override { RRestExchange::setReplyTimeoutMs(6000); }

    // A shared-records page as a service that follows the request's page.
    static std::string sharedPage(int total, int page, int size, int entries)
    {
        // Each id is built as page * 1000 + position, so an id tells where its entry came from:
        // the last of 50 entries on page 3 is 3049. The number of entries is independent of total
        // and size, which lets a test state figures that do not fit together.
        std::string list;
        for (int i = 0; i < entries; ++i)
            list += (i ? "," : "") + std::string(R"({"recordId":")") +
                    std::to_string(page * 1000 + i) + "\"}";
        return R"({"code":"200","isSuccess":true,"data":{"total":)" + std::to_string(total) +
               R"(,"pageSize":)" + std::to_string(size) + R"(,"currentPage":)" +
               std::to_string(page) + R"(,"list":[)" + list + "]}}";
    }

    RestServiceFixture service;
};

TEST_F(RecordOperationsTest, SharedRecordingsWalkEveryPageAndStopOnBadPaging)
{
    // The answer follows the page in the request: 100 entries for pages 1 and 2 and 50 for page 3,
    // which adds up to the total of 250. A walk that asked for the same page twice would merge
    // repeated ids and miss 3049 at the end.
    service.server().route("*", "/api/v3/record/recordList", [](const testsupport::HttpRequest &r) {
        const int page = std::stoi(RestServiceFixture::formValue(r.body, "currentPage"));
        return HttpResponse::json(sharedPage(250, page, 100, page < 3 ? 100 : 50));
    });
    slothjson::RRecordRequest_t req;
    req.head = head();
    slothjson::RResult_t result;
    const auto merged = RRazUvodaRestfulMgr::get_ShareRecordsInfo(req, result);
    EXPECT_TRUE(result.isok);
    EXPECT_EQ(merged.data.list.size(), 250u);
    EXPECT_EQ(merged.data.list.front().recordId, 1000);
    EXPECT_EQ(merged.data.list.back().recordId, 3049);
    EXPECT_EQ(merged.data.pageCurrent, 3);
    // The walk uses the caller's request as its own counter, so afterwards the request holds the
    // last page asked for and the page size of the walk, not what the caller had put in.
    EXPECT_EQ(req.pageCurrent, 3);
    EXPECT_EQ(req.pageSize, 100);
    EXPECT_EQ(service.requestsTo("/api/v3/record/recordList").size(), 3u);

    // A service whose figures never add up is asked no further than the
    // total allows.
    service.server().clearRequests();
    // Each answer now claims page 0 and size 0 and brings one entry, so neither the page nor the
    // entry count ever reaches the end. The limit comes from the total and the requested page
    // size: 250 records at 100 a page make three requests.
    service.answerJson("/api/v3/record/recordList", sharedPage(250, 0, 0, 1));
    RRazUvodaRestfulMgr::get_ShareRecordsInfo(req, result);
    EXPECT_EQ(service.requestsTo("/api/v3/record/recordList").size(), 3u);

    // A failed later page fails the list.
    service.server().route("*", "/api/v3/record/recordList", [](const testsupport::HttpRequest &r) {
        // Page 1 succeeds and page 2 fails with status 500, so the failure comes after entries
        // have already been collected.
        const int page = std::stoi(RestServiceFixture::formValue(r.body, "currentPage"));
        if (page == 2)
            return HttpResponse::json("{}", 500);
        return HttpResponse::json(sharedPage(250, page, 100, 100));
    });
    // The result still says success from the walks before. Starting from a new one makes sure that
    // the verdict below belongs to this call.
    result = slothjson::RResult_t();
    const auto partial = RRazUvodaRestfulMgr::get_ShareRecordsInfo(req, result);
    EXPECT_FALSE(result.isok);
    EXPECT_EQ(result.error.cur_error, 808);
    // The 100 entries of page 1 are still handed back with the failure. A caller must look at
    // result.isok, since a list with entries may be incomplete.
    EXPECT_EQ(partial.data.list.size(), 100u);

    // A failed first page gives a new record.
    service.answerJson("/api/v3/record/recordList", "{}", 404);
    // Set to true on purpose: the false expected below can then come from this call alone. Other
    // tests here repeat the step for the same reason.
    result.isok = true;
    const auto none = RRazUvodaRestfulMgr::get_ShareRecordsInfo(req, result);
    EXPECT_EQ(none, slothjson::RRecords_Response_t());
    EXPECT_FALSE(result.isok);
    // The walks above had moved the request to later pages, but a new walk starts at page 1
    // regardless of what the caller passes.
    EXPECT_EQ(req.pageCurrent, 1);
}

TEST_F(RecordOperationsTest, RecordOperations)
{
    service.answerJson("/api/v3/record/signId",
                       R"({"code":"201","isSuccess":true,"data":{"signId":"SIG"}})");
    slothjson::RRecordPlayUrlRequest_t play;
    play.head = head();
    slothjson::RResult_t result;
    auto sign = RRazUvodaRestfulMgr::getRecordSign(play, result);
    // The answer contains no address. The call fills in the service's own domain, and does so just
    // on success: after the 404 below the url is empty.
    EXPECT_EQ(sign.url, service.domain());
    EXPECT_EQ(sign.signId, "SIG");
    EXPECT_EQ(sign.result.code, "201");
    const auto posted = service.requestsTo("/api/v3/record/signId");
    ASSERT_EQ(posted.size(), 1u);
    // Position 0 means that the header begins with the JSON type, which leaves room for a charset
    // behind it.
    EXPECT_EQ(posted[0].headers.at("content-type").find("application/json"), 0u);

    service.answerJson("/api/v3/record/signId", "{}", 404);
    result.isok = true;
    sign = RRazUvodaRestfulMgr::getRecordSign(play, result);
    EXPECT_EQ(sign.url, "");
    EXPECT_FALSE(result.isok);

    service.answerJson(
        "/api/v3/record/getRecordList",
        R"({"code":"200","isSuccess":true,"data":{"total":1,"list":[{"recordIdString":"5","reportIdString":"6"}]}})");
    slothjson::RRecordRequest_t list;
    list.head = head();
    const auto own = RRazUvodaRestfulMgr::get_RecordsInfo(list, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(own.data.list.size(), 1u);
    service.answerJson(
        "/api/v3/record/getRecordList",
        R"({"code":"200","isSuccess":true,"data":{"list":[{"recordIdString":"5"}]}})");
    RRazUvodaRestfulMgr::get_RecordsInfo(list, result);
    EXPECT_FALSE(result.isok); // an entry without a report id stops the reading

    // The HTTP exchange succeeds here and the refusal is in the body, so the error number is the
    // body's errorCode, 12. Neither body needs a "code" member for its verdict to be read.
    service.answerJson("/api/v3/record/setPermission", R"({"isSuccess":false,"errorCode":12})");
    slothjson::RRecordPermissionOption_t permission;
    auto verdict = RRazUvodaRestfulMgr::update_RecordPermissionStateV3(permission, head());
    EXPECT_FALSE(verdict.isok);
    EXPECT_EQ(verdict.error.cur_error, 12);
    service.answerJson("/api/v3/record/setPermission", R"({"isSuccess":true})");
    EXPECT_TRUE(RRazUvodaRestfulMgr::update_RecordPermissionStateV3(permission, head()).isok);

    service.answerJson("/api/v3/record/getPermission", "{}", 404);
    const auto members =
        RRazUvodaRestfulMgr::get_RecordPermissionV3(slothjson::RMessageIntString_t(), head());
    // On a failed exchange this call reports the HTTP status as text in both code and description.
    // The audience list handles the same status differently and leaves its code empty.
    EXPECT_EQ(members.result.code, "404");
    EXPECT_EQ(members.result.des, "404");
    EXPECT_FALSE(members.result.isSuccess);
    EXPECT_TRUE(members.member.participants.empty());

    slothjson::RDownloadRecordRequest_t download;
    download.head = head();
    download.taskId = "77";
    download.type = "mp4";
    // The download address is put together locally. Comparing the request count before and after
    // proves that nothing is sent while building it.
    const size_t before = service.server().requestCount();
    const std::string address = RRazUvodaRestfulMgr::getRecordDownloadUrl(download).value;
    EXPECT_EQ(address, service.domain() + "/api/v3/record/downloadRecord?" +
                           ZQSandripParmMake::make_path_query_fragment("", download));
    // Each pair ends with "&", the last one included, so the address does too. Anything appended
    // later needs no separator of its own.
    EXPECT_EQ(address.back(), '&');
    EXPECT_EQ(service.server().requestCount(), before);

    result.isok = true;
    EXPECT_EQ(RRazUvodaRestfulMgr::get_DeletedRecordInfo(slothjson::RDeletedRecordInfoRequest_t(),
                                                         result),
              slothjson::RDeletedRecords_Response_t());
    EXPECT_TRUE(result.isok);
}

TEST_F(RecordOperationsTest, LivesAndPresidium)
{
    service.answerJson(
        "/api/v3/live/list",
        R"({"isSuccess":true,"code":"200","data":{"list":[{"confId":5,"liveId":6,"subject":"S"}]}})");
    slothjson::RLivesRequest_t lives;
    lives.head = head();
    slothjson::RResult_t result;
    auto got = RRazUvodaRestfulMgr::get_LivesInfoV3(lives, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(got.data.list.size(), 1u);
    EXPECT_EQ(got.data.list[0].liveId, 6);
    // An answer that is no live list is a failure, not the record's default.
    service.answer("/api/v3/live/list", HttpResponse::text("maintenance"));
    result.isok = true;
    got = RRazUvodaRestfulMgr::get_LivesInfoV3(lives, result);
    EXPECT_FALSE(result.isok);
    // The list from the first call held one entry. It must be gone, so a caller cannot mistake old
    // lives for current ones.
    EXPECT_TRUE(got.data.list.empty());

    // The answer has neither a code nor isSuccess, and the address is read all the same.
    service.answerJson("/api/v3/live/streamAddr", R"({"data":{"streamAddr":"rtmp://s"}})");
    EXPECT_EQ(RRazUvodaRestfulMgr::getLiveUrl(slothjson::RSandripGetLiveUrlRsp_t()).streamAddr,
              "rtmp://s");

    // Both addresses would answer with success, so the verdict alone cannot show which one was
    // used. The request counts below do.
    service.answerJson("/api/v3/audient/acceptToPresidium", R"({"isSuccess":true})");
    service.answerJson("/api/v3/audient/refuseToPresidium", R"({"isSuccess":true})");
    slothjson::AcceptToPresidium_t accept;
    accept.bAccept = false;
    EXPECT_TRUE(RRazUvodaRestfulMgr::update_AcceptToPresidium(accept).isok);
    EXPECT_EQ(service.requestsTo("/api/v3/audient/refuseToPresidium").size(), 1u);
    EXPECT_EQ(service.requestsTo("/api/v3/audient/acceptToPresidium").size(), 0u);

    service.answerJson("/api/v3/audient/list", R"({"code":"200"})", 404);
    const auto audience = RRazUvodaRestfulMgr::get_audientList(slothjson::RAudientListReq_t());
    // The body claims code 200 while the HTTP status is 404. The empty code shows that the body of
    // a failed exchange does not reach the result.
    EXPECT_EQ(audience.result.code, "");
    EXPECT_FALSE(audience.result.isSuccess);
    service.answerJson(
        "/api/v3/audient/list",
        R"({"code":"200","isSuccess":true,"data":{"count":"2","list":[{"userId":"u1"},{"userId":"u2"}]}})");
    const auto two = RRazUvodaRestfulMgr::get_audientList(slothjson::RAudientListReq_t());
    ASSERT_EQ(two.memberlist.size(), 2u);
    // The user ids in the answer are text, not numbers. What the members' ids become is left open;
    // they just have to differ, so that two people are not taken for one.
    EXPECT_NE(two.memberlist[0].id, two.memberlist[1].id);

    // The status arrives as the text "2" and is handed out as a number.
    service.answerJson("/api/v3/audient/getAskForPresidiumStatus",
                       R"({"code":"200","isSuccess":true,"data":{"askForPresidiumStatus":"2"}})");
    EXPECT_EQ(RRazUvodaRestfulMgr::get_askForPresidiumStatusRestful(
                  slothjson::RAskForPresidiumStatusReq_t())
                  .askForPresidiumStatus,
              2);
    // An HTTP 500 ends in the same error, 808, as the failed page in the shared list, so callers
    // can treat the two alike.
    service.answerJson("/api/v3/audient/cancelForPresidium", "{}", 500);
    const auto cancelled = RRazUvodaRestfulMgr::get_cancelForPresidium_restfulRequest(
        slothjson::RCancelForPresidiumReq_t());
    EXPECT_FALSE(cancelled.isok);
    EXPECT_EQ(cancelled.error.cur_error, 808);
}

} // namespace
