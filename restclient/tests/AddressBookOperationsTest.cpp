/*
 * Checks the address-book and dictionary operations at three levels: the form body built from a
 * request, the full call against a scripted service, and the dictionary parsers alone. The
 * full-call tests register an answer for a path, run the operation, then compare the returned
 * struct, the caller's status and the requests the service recorded. Many of them preset the
 * status or the output to the opposite of what is expected, so that an operation that writes
 * nothing is caught. The reply time-out is set through a static call and outlives a test, which is
 * why the fixture puts it back.
 */
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMake.h"
#include "restclient/responses/ResponseParsers.h"
#include "restclient/tests/fixture/RestServiceFixture.h"

#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRosters_Request_t.h"

#include <gtest/gtest.h>

using testsupport::HttpResponse;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

// A request with every field set, whatever the type, so that a body builder picking the wrong one
// shows up. The two timestamps differ ("111" for the group, "0" for the member) to tell which was
// sent, and the secret key is present so that its absence from a body means it was left out.
slothjson::RRosterGroupItem_Request_t groupItem(int type)
{
    slothjson::RRosterGroupItem_Request_t req;
    req.head.token = "T";
    req.head.appId = "A";
    req.head.secretKey = "S";
    req.roster_id = "3";
    req.groupid = "10";
    req.request_type = type;
    req.timestamp_group = "111";
    req.timestamp_member = "0";
    req.ui_Options.currentPage = "2";
    req.ui_Options.pageSize = "50";
    return req;
}

// Gives the body as an ordered list of pairs. Vectors compare element by element, so the
// expectations fix the order of the pairs as well as their values.
Pairs pairsOf(const std::string &body)
{
    return RestServiceFixture::formPairs(body);
}

TEST(AddressBookBodiesTest, GroupItemBodyFollowsTheRequestType)
{
    // The pairs expected for every request type. The secret key "S" is set in the request yet not
    // listed, so a body that carried it would fail.
    const Pairs head = {{"token", "T"}, {"appId", "A"}, {"bookId", "3"}};
    auto with = [&](Pairs tail) {
        Pairs all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Types 0 and 1 name the group. Type 2 sends timestamp_group ("111"), while type 3 sends
    // timestamp_member ("0") under the same key "timestamp" and adds the paging. Types outside 0
    // to 3, here 4 and -1, send the common pairs alone.
    const struct
    {
        int type;
        Pairs expected;
    } cases[] = {
        {0, with({{"groupId", "10"}})},
        {1, with({{"groupId", "10"}})},
        {2, with({{"timestamp", "111"}})},
        {3, with({{"timestamp", "0"}, {"currentPage", "2"}, {"pageSize", "50"}})},
        {4, head},
        {-1, head},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", groupItem(c.type))),
                  c.expected);
    }

    // Empty paging values still travel as pairs.
    auto req = groupItem(3);
    req.ui_Options.currentPage.clear();
    req.ui_Options.pageSize.clear();
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", req)),
              with({{"timestamp", "0"}, {"currentPage", ""}, {"pageSize", ""}}));

    // The newer request holds the group id and paging as numbers where the older holds text, yet
    // its body must have the same pairs. The negative id checks that the sign survives.
    slothjson::RRosterGroupItemNew_Request_t numeric;
    numeric.head.token = "T";
    numeric.head.appId = "A";
    numeric.roster_id = "3";
    numeric.groupid = -5;
    numeric.request_type = 1;
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", numeric)),
              with({{"groupId", "-5"}}));
    // The same object is reused with groupid still -5: for type 3 the group id must drop out of
    // the body although it is set.
    numeric.request_type = 3;
    numeric.timestamp_member = "7";
    numeric.ui_Options.currentPage = 2;
    numeric.ui_Options.pageSize = 3000;
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", numeric)),
              with({{"timestamp", "7"}, {"currentPage", "2"}, {"pageSize", "3000"}}));
}

TEST(AddressBookBodiesTest, OtherBodies)
{
    // The paged body is expected to carry the secret key and the paging but neither a group id nor
    // a timestamp. Type 7, which matches no case of the unpaged body, shows that the paging does
    // not hang on type 3 here.
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment_paged("", groupItem(7))),
              (Pairs{{"token", "T"},
                     {"appId", "A"},
                     {"secretKey", "S"},
                     {"bookId", "3"},
                     {"currentPage", "2"},
                     {"pageSize", "50"}}));

    slothjson::RRosterItem_Request_t book;
    book.head.token = "T";
    book.head.appId = "A";
    book.head.secretKey = "S";
    book.roster_id = "9";
    slothjson::RRosterItemNew_Request_t bookNew;
    bookNew.head = book.head;
    bookNew.roster_id = "9";
    // The raw texts of the two request types must match, so the pair check that follows on one of
    // them holds for both. The books requests further down are checked in the same way.
    EXPECT_EQ(ZQSandripParmMake::make_path_query_fragment("", book),
              ZQSandripParmMake::make_path_query_fragment("", bookNew));
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", book)),
              (Pairs{{"token", "T"}, {"appId", "A"}, {"bookId", "9"}}));

    slothjson::RRosterMember_Request_t member;
    member.head = book.head;
    member.roster_id = "9";
    member.member_id = "100";
    // The wire names differ from the field names: roster_id travels as "bookId" and member_id as
    // plain "id".
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", member)),
              (Pairs{{"token", "T"}, {"appId", "A"}, {"bookId", "9"}, {"id", "100"}}));

    slothjson::RRosters_Request_t books;
    books.head = book.head;
    slothjson::RRostersNew_Request_t booksNew;
    booksNew.head = book.head;
    EXPECT_EQ(ZQSandripParmMake::make_path_query_fragment("", books),
              ZQSandripParmMake::make_path_query_fragment("", booksNew));
    EXPECT_EQ(pairsOf(ZQSandripParmMake::make_path_query_fragment("", books)),
              (Pairs{{"token", "T"}, {"appId", "A"}}));
}

class AddressBookOperationsTest : public ::testing::Test
{
protected:
    // Tests below shorten the bound to 300 ms. Left in place, it would also apply to later tests
    // in the same process and could turn a slow answer into a time-out.
    void TearDown() override { RRestExchange::setReplyTimeoutMs(6000); }
    RestServiceFixture service;
};

TEST_F(AddressBookOperationsTest, ResponseOperationsPostTheirPathAndReadTheirAnswer)
{
    service.answerJson(
        "/api/v3/addrbook/list",
        R"({"isSuccess":true,"addrbooks":[{"id":3,"name":"A"},{"id":5,"name":"B"}]})");
    slothjson::RResult_t result;
    slothjson::RRosters_Request_t books;
    books.head.token = "T";
    const slothjson::RRosterList_t list = RRazUvodaRestfulMgr::get_BooksIdInfoV3(books, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(list.roster_list.size(), 2u);
    // The service sends the id as the number 5 and the struct holds it as text. Looking at the
    // second entry also checks that the order of the answer is kept.
    EXPECT_EQ(list.roster_list[1].roster_id, "5");

    const std::string groups =
        R"({"isSuccess":true,"timestamp":5,"data":{"groupId":"10","list":[{"id":11,"name":"G","parentId":10,"status":1}]}})";
    const std::string members =
        R"({"isSuccess":true,"data":{"groupId":"10","currentPage":"1","list":[{"id":100,"name":"Ann","groupId":10}]}})";
    // The operations share one signature, so a table of function pointers can run them through the
    // same checks; a new operation of this shape needs just a row with its path.
    const struct
    {
        const char *path;
        slothjson::RGroupList_t (*op)(const slothjson::RRosterGroupItem_Request_t &,
                                      slothjson::RResult_t &);
    } groupOps[] = {
        {"/api/v3/terminal/groups", &RRazUvodaRestfulMgr::get_TerminalGroupsInfoV3},
        {"/api/v3/terminal/groupDev", &RRazUvodaRestfulMgr::get_TerminalGroupsInfoDevV3},
        {"/api/v3/addrbook/subgroups", &RRazUvodaRestfulMgr::get_GroupsInfoV3},
        {"/api/v3/addrbook/groupDev", &RRazUvodaRestfulMgr::get_GroupDevV3},
        {"/api/v3/terminal/allGroups", &RRazUvodaRestfulMgr::get_AllTerminalGroupsInfoV3},
    };
    for (const auto &c : groupOps) {
        SCOPED_TRACE(c.path);
        service.answerJson(c.path, groups);
        slothjson::RResult_t r;
        const slothjson::RGroupList_t got = c.op(groupItem(1), r);
        EXPECT_TRUE(r.isok);
        // Exactly one request on this row's path shows that the operation posts to its own address
        // and not to a neighbour's, and that it does not send twice.
        EXPECT_EQ(service.requestsTo(c.path).size(), 1u);
        ASSERT_EQ(got.group_list.size(), 1u);
        // "11" is the id of the list entry; the "10" in the same answer is the enclosing group,
        // and must not be taken for it.
        EXPECT_EQ(got.group_list[0].groupId, "11");
    }
    const struct
    {
        const char *path;
        slothjson::RMemberList_t (*op)(const slothjson::RRosterGroupItem_Request_t &,
                                       slothjson::RResult_t &);
    } memberOps[] = {
        {"/api/v3/terminal/rooms", &RRazUvodaRestfulMgr::get_TerminalRoomsInfoV3},
        {"/api/v3/terminal/roomDev", &RRazUvodaRestfulMgr::get_TerminalRoomsInfoDevV3},
        {"/api/v3/addrbook/submembers", &RRazUvodaRestfulMgr::get_MembersInfoV3},
        {"/api/v3/addrbook/memberDev", &RRazUvodaRestfulMgr::get_MemberDevV3},
        {"/api/v3/terminal/allRooms", &RRazUvodaRestfulMgr::get_AllTerminalRoomsInfoV3},
    };
    for (const auto &c : memberOps) {
        SCOPED_TRACE(c.path);
        service.answerJson(c.path, members);
        slothjson::RResult_t r;
        const slothjson::RMemberList_t got = c.op(groupItem(1), r);
        EXPECT_TRUE(r.isok);
        ASSERT_EQ(got.member_list.size(), 1u);
        EXPECT_EQ(got.member_list[0].member_id, "100");
    }
    // The paged terminal calls send the paged body, with the secret key.
    const auto paged = service.requestsTo("/api/v3/terminal/allRooms");
    // Must be an ASSERT: the next check indexes paged[0], which would be out of range if nothing
    // had been posted.
    ASSERT_EQ(paged.size(), 1u);
    EXPECT_EQ(RestServiceFixture::formValue(paged[0].body, "secretKey"), "S");
    // Indexing [0] relies on the loop above having posted to this path. The request held the
    // secret key "S" as well, so "<absent>" means the unpaged body left it out.
    EXPECT_EQ(RestServiceFixture::formValue(service.requestsTo("/api/v3/terminal/rooms")[0].body,
                                            "secretKey"),
              "<absent>");
}

TEST_F(AddressBookOperationsTest, FailedExchangesFailTheCallersStatus)
{
    // The silent row waits out the whole bound in both operations, so 300 ms keeps it to well
    // under a second instead of the twelve that two waits of 6000 ms would take.
    RRestExchange::setReplyTimeoutMs(300);
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    // A 404 keeps its number, while a 500 and a reply that is no JSON both become 808, and a
    // missing reply becomes 408. The 404 and 500 bodies claim success on purpose: an operation
    // that believed the body over the HTTP status would fail here.
    const struct
    {
        const char *name;
        HttpResponse answer;
        int error;
    } cases[] = {
        {"404", HttpResponse::json(R"({"isSuccess":true})", 404), 404},
        {"500", HttpResponse::json(R"({"isSuccess":true})", 500), 808},
        {"time-out", silent, 408},
        {"not JSON", HttpResponse::text("<html/>"), 808},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service.answer("/api/v3/addrbook/submembers", c.answer);
        service.answer("/api/v3/addrbook/detail", c.answer);
        slothjson::RResult_t result;
        // Starts as a success, so the check below passes only if the operation itself writes the
        // failure.
        result.isok = true;
        const slothjson::RMemberList_t list =
            RRazUvodaRestfulMgr::get_MembersInfoV3(groupItem(1), result);
        EXPECT_FALSE(result.isok);
        EXPECT_EQ(result.error.cur_error, c.error);
        EXPECT_TRUE(list.member_list.empty());

        // The detail call goes through the same failures on its own path; its status must fail and
        // the member must stay blank.
        slothjson::RRosterMember_Request_t member;
        slothjson::RResult_t detailResult;
        detailResult.isok = true;
        const auto detail = RRazUvodaRestfulMgr::get_MemberInfoV3(member, detailResult);
        EXPECT_FALSE(detailResult.isok);
        EXPECT_EQ(detail.member.member_id, "");
    }
}

TEST_F(AddressBookOperationsTest, MemberDetailCodeIsTheExchangesOwn)
{
    service.answerJson(
        "/api/v3/addrbook/detail",
        R"({"isSuccess":true,"code":"555","detail":{"id":"100","name":"Ann","groups":[{"id":10,"pid":0,"name":"G"}]}})");
    slothjson::RRosterMember_Request_t member;
    member.member_id = "100";
    slothjson::RResult_t result;
    const auto detail = RRazUvodaRestfulMgr::get_MemberInfoV3(member, result);
    EXPECT_TRUE(result.isok);
    // The body says "555", but the returned code must be "200", the outcome of the exchange, so a
    // caller cannot read the service's own code from this field.
    EXPECT_EQ(detail.result.code, "200");
    EXPECT_EQ(detail.member.options.name, "Ann");
    ASSERT_EQ(detail.member.groups.size(), 1u);
}

TEST_F(AddressBookOperationsTest, RawAnswersCarryTheServicesRefusal)
{
    using RawOp = void (*)(const slothjson::RRosterGroupItemNew_Request_t &, std::string &,
                           slothjson::RMessageResult_t &);
    // Codes "100" and "200" both count as 200, and other numeric text such as "5001" is passed on
    // with its description. A code sent as a JSON number is not picked up and leaves 200. Text
    // that is no clean number ("200x") gives 0. So does "4294967496", which is 2^32 + 200: cut to
    // 32 bits it would read as 200 and pass for a success. For the 404 row the HTTP status wins
    // over the code in the body.
    const struct
    {
        const char *name;
        std::string answer;
        int status;
        unsigned code;   // with the decoding step
        const char *des; // with the decoding step
        unsigned plainCode;
    } cases[] = {
        {"code 100", R"({"code":"100","isSuccess":true})", 200, 200, "", 200},
        {"code 200", R"({"code":"200","isSuccess":true})", 200, 200, "", 200},
        {"refused", R"({"code":"5001","des":"no such book"})", 200, 5001, "no such book", 200},
        {"no code", R"({"des":"odd"})", 200, 0, "odd", 200},
        {"numeric code", R"({"code":5001})", 200, 200, "", 200},
        {"code with text after it", R"({"code":"200x","des":"odd"})", 200, 0, "odd", 200},
        {"code past the range", R"({"code":"4294967496"})", 200, 0, "", 200},
        {"not JSON", "<html/>", 200, 200, "", 200},
        {"404", R"({"code":"5001"})", 404, 404, "404", 404},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both paths get the same answer, so the two operations below are judged on identical
        // input.
        for (const char *path : {"/api/v3/addrbook/allMembers", "/api/v3/addrbook/allGroups"})
            service.answer(path, HttpResponse::json(c.answer, c.status));
        // Paired with ops by index: the members call decodes the code in the answer and the groups
        // call reports just the exchange's outcome. The two arrays must keep the same order.
        const bool decodes[] = {true, false};
        const RawOp ops[] = {&RRazUvodaRestfulMgr::get_membersByPageV3,
                             &RRazUvodaRestfulMgr::get_groupsByPageV3};
        for (int i = 0; i < 2; ++i) {
            std::string answer = "before";
            slothjson::RMessageResult_t outcome;
            ops[i](slothjson::RRosterGroupItemNew_Request_t(), answer, outcome);
            // The text is handed back unchanged in every row, including refusals, the 404 and the
            // reply that is no JSON, so the caller has to look at the outcome before using it.
            EXPECT_EQ(answer, c.answer);
            EXPECT_EQ(outcome.code, decodes[i] ? c.code : c.plainCode);
            // The des column describes the decoding operation, so the other one's description is
            // left unchecked.
            if (decodes[i]) {
                EXPECT_EQ(outcome.des, c.des);
            }
        }
    }

    RRestExchange::setReplyTimeoutMs(300);
    HttpResponse silent = HttpResponse::json("{}");
    silent.silent = true;
    service.answer("/api/v3/addrbook/getcount", silent);
    std::string answer = "before";
    slothjson::RMessageResult_t outcome;
    RRazUvodaRestfulMgr::get_BooksIdCountV3(slothjson::RRosterItemNew_Request_t(), answer, outcome);
    // Unlike the rows above, a time-out has no text to hand back, and the earlier content "before"
    // must be cleared rather than left looking like an answer.
    EXPECT_EQ(answer, "");
    EXPECT_EQ(outcome.des, "timeout");
    EXPECT_EQ(outcome.code, 408u);
}

TEST_F(AddressBookOperationsTest, DictionariesReportThroughTheirResult)
{
    // The answer refuses with isSuccess false and code "9" but still carries data, so the checks
    // can tell the exchange's success from the service's verdict. The bare 7 in confAsr is an
    // array element that is no object.
    service.answerJson(
        "/api/v3/dictionary/get",
        R"({"isSuccess":false,"code":"9","data":{"confRepeat":[{"label":"Daily","value":"1","status":"1"}],"confAsr":[{"label":"cn","value":"cn"},7]}})");
    slothjson::RDictionaryGetRequest_t get;
    get.head.token = "T";
    get.type = "confRepeat";
    get.companyID = "77";
    slothjson::RResult_t result;
    result.isok = true;
    const auto options = RRazUvodaRestfulMgr::getDictionaryGetV3(get, result);
    // The answer's verdict is not the caller's.
    EXPECT_TRUE(result.isok);
    EXPECT_EQ(options.result.code, "200");
    ASSERT_EQ(options.confRepeat.size(), 1u);
    EXPECT_EQ(options.confRepeat[0].label, "Daily");
    // The 7 still takes up an entry, with blank fields, so positions in the list match those in
    // the answer. A member missing from an object, such as status in the first entry, is blank
    // too.
    ASSERT_EQ(options.confAsr.size(), 2u);
    EXPECT_EQ(options.confAsr[0].status, "");
    EXPECT_EQ(options.confAsr[1].label, "");
    const auto posted = service.requestsTo("/api/v3/dictionary/get");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(RestServiceFixture::formValue(posted[0].body, "companyID"), "77");

    service.answerJson(
        "/api/v3/dictionary/info",
        R"({"isSuccess":true,"data":[{"syncName":"n","isDefault":1,"id":4},{"syncName":"m","isDefault":"1"}]})");
    const auto info =
        RRazUvodaRestfulMgr::get_DictionaryInfoV3(slothjson::RDictionaryRequest_t(), result);
    ASSERT_EQ(info.dictionaryinfo.size(), 2u);
    // isDefault is read from a JSON number only: 1 gives 1, while the text "1" in the second entry
    // gives 0.
    EXPECT_EQ(info.dictionaryinfo[0].isDefault, 1);
    EXPECT_EQ(info.dictionaryinfo[0].id, 4);
    EXPECT_EQ(info.dictionaryinfo[1].isDefault, 0);

    // Here "data" is an object where a list is expected; the result is an empty list, not one
    // entry made from the object.
    service.answerJson("/api/v3/dictionary/info", R"({"isSuccess":true,"data":{"syncName":"n"}})");
    EXPECT_TRUE(RRazUvodaRestfulMgr::get_DictionaryInfoV3(slothjson::RDictionaryRequest_t(), result)
                    .dictionaryinfo.empty());

    // A failed exchange no longer leaves an earlier success standing.
    service.answerJson("/api/v3/dictionary/get", "{}", 500);
    result.isok = true;
    const auto failed = RRazUvodaRestfulMgr::getDictionaryGetV3(get, result);
    // The HTTP 500 shows up as 808 in both places, as text in the returned struct and as a number
    // in the caller's status.
    EXPECT_EQ(failed.result.code, "808");
    EXPECT_FALSE(result.isok);
    EXPECT_EQ(result.error.cur_error, 808);
}

TEST(DictionaryParsersTest, V6VerdictBecomesTheCode)
{
    // The V6 parser makes the code from isSuccess: true gives "200", false gives "404", and text
    // that cannot be parsed counts as false. None of the answers has a "code" member.
    const struct
    {
        const char *answer;
        const char *code;
    } cases[] = {
        {R"({"isSuccess":true,"data":{"confAsr":[{"label":"x"}]}})", "200"},
        {R"({"isSuccess":false,"data":{"confAsr":[{"label":"x"}]}})", "404"},
        {"not json", "404"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        slothjson::RDictionaryGetResponse_t rsp;
        slothjson::RResult_t own;
        parse_response_json2rmessageV6(c.answer, rsp, own);
        EXPECT_EQ(rsp.result.code, c.code);
        slothjson::RDictionaryGetResponse_t v3;
        // Preset because the plain parser must leave the code alone, even for a refusal or broken
        // text; that lets a code set before parsing survive it.
        v3.result.code = "200";
        parse_response_json2rmessage(c.answer, v3, own);
        EXPECT_EQ(v3.result.code, "200");
        // The two parsers differ in the verdict but must read the same number of entries, also
        // when the answer is a refusal.
        EXPECT_EQ(v3.confAsr.size(), rsp.confAsr.size());
    }
}

} // namespace
