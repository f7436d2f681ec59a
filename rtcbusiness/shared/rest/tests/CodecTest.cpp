/*
 * Checks, without a server, the exact text sent to the REST service and the way its replies are
 * read. On the sending side, small key-value fragments are built and joined into query bodies or
 * JSON bodies, and the results are compared byte for byte. On the reading side, literal JSON
 * replies go first through the single-field readers and then through the readers that fill a whole
 * record, mostly with a separate result beside it. The API version per domain is state shared
 * behind static calls, so the tests that set it clear it again at their end.
 */
#include "restclient/operations/BodyEncoding.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

using Zq::RRtc::RRazUvodaRestfulBusiness;
using Zq::RRtc::RSandripTool;

namespace {

TEST(RestCodec, QueryAndJsonFragmentsKeepExactBytes)
{
    // Each fragment ends with its own separator, so fragments can be joined by plain
    // concatenation. The row "a&b=c" shows why the value is escaped: sent raw, it would read as a
    // second parameter b. UTF-8 text is encoded byte by byte in the query, E4 BC 9A to %E4%BC%9A,
    // but stays raw in JSON.
    struct Case
    {
        std::string value, query, json;
    } cases[] = {
        {"plain", "k=plain&", R"("k":"plain",)"},
        {"a b", "k=a%20b&", R"("k":"a b",)"},
        {"x~y*z", "k=x~y%2Az&", R"("k":"x~y*z",)"},
        {"a&b=c", "k=a%26b%3Dc&", R"("k":"a&b=c",)"},
        {"q\"\\", "k=q%22%5C&", R"("k":"q\"\\",)"},
        {"\xE4\xBC\x9A", "k=%E4%BC%9A&", "\"k\":\"\xE4\xBC\x9A\","},
        {"", "k=&", R"("k":"",)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RSandripTool::append_query("k", c.value), c.query) << c.value;
        EXPECT_EQ(RSandripTool::append_json("k", c.value), c.json) << c.value;
    }
    // The argument's type decides on the quotes: an int goes in bare, while the text "-12" would
    // be quoted like the values above.
    EXPECT_EQ(RSandripTool::append_json("n", -12), R"("n":-12,)");

    // The one percent-encoding under both clients, by its rule.
    struct Rule
    {
        // In these rows the two rules part on three characters: space (%20 or +), tilde (kept or
        // %7E) and asterisk (%2A or kept). The query fragments above follow the Rfc3986 column.
        std::string value, rfc3986, form;
    } rules[] = {
        {"a b", "a%20b", "a+b"},
        {"x~y", "x~y", "x%7Ey"},
        {"s*t", "s%2At", "s*t"},
        {"-._", "-._", "-._"},
        {"\xC3\xA9&=", "%C3%A9%26%3D", "%C3%A9%26%3D"},
    };
    for (const Rule &r : rules) {
        EXPECT_EQ(BodyEncoding::percentEncode(r.value, BodyEncoding::PercentRule::Rfc3986),
                  r.rfc3986);
        EXPECT_EQ(BodyEncoding::percentEncode(r.value, BodyEncoding::PercentRule::Form), r.form);
    }
    // The last fragment's comma has to go, or the body would not be valid JSON: "a":"1","b":2,
    // becomes {"a":"1","b":2}.
    EXPECT_EQ(RSandripTool::make_json_body(RSandripTool::append_json("a", "1") +
                                           RSandripTool::append_json("b", 2)),
              R"({"a":"1","b":2})");
    // With no fragments there is no comma to drop, and the body must still be an object.
    EXPECT_EQ(RSandripTool::make_json_body(""), "{}");
}

TEST(RestCodec, LoginBodyByCertificateKind)
{
    // The comparison is on the whole text, so it fixes the order of the keys and that an unset
    // field is still sent, as in "type=&".
    slothjson::RSandripLoginReq_t req;
    req.appid = "app";
    req.secretkey = "sk";
    req.account = "alice";
    req.password = "p w";
    req.option_uuid = "u";
    req.std_nonce = "n";
    req.smsCode = "never-sent";
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", req),
              "appId=app&secretKey=sk&account=alice&pwd=p%20w&type=&companyID=&corporationCode=&"
              "option.uuid=u&option.macAddr=&option.cpuNo=&option.diskNo=&std.certType=&"
              "std.authMsg=&std.nonce=n&std.realm=&std.method=&std.uri=&std.username=&");
    // The same record now gives the other form. The option.* and std.* keys vanish although
    // option_uuid and std_nonce are still filled, so the certificate type makes the choice and not
    // the fields that happen to be set.
    req.certType = "1";
    req.signId = "sig";
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", req),
              "appId=app&secretKey=sk&account=alice&pwd=p%20w&type=&companyID=&corporationCode=&"
              "certType=1&signId=sig&");
}

TEST(RestCodec, JoinBodyByGeneration)
{
    slothjson::RSandripJoinMeetingReq_t req; // record defaults: type 1, start 3, switches
    req.appid = "a";
    req.token = "t";
    req.confpwd = "9";
    req.thirdconfid = "80018001";
    req.isReconnect = "0";
    req.domains = "https://other,https://proxy"; // never sent
    req.usertype = "1";                          // never sent
    // The last argument is the generation. confType, startType and the two switches are not set in
    // this test, so a changed default in the record shows up here.
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", req, 3),
              "appId=a&secretKey=&token=t&serviceId=&confType=1&startType=3&confPwd=9&"
              "micAutoEnable=1&camaraAutoEnable=0&thirdConfId=80018001&isReconnect=0&");
    // Generation 2 has "subject" at the place where generation 3 has "thirdConfId", and sends it
    // even when it is empty.
    req.thirdconfid.clear();
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", req, 2),
              "appId=a&secretKey=&token=t&serviceId=&confType=1&startType=3&confPwd=9&"
              "micAutoEnable=1&camaraAutoEnable=0&subject=&isReconnect=0&");
}

TEST(RestCodec, MeetingListAlwaysAsksForOneHundred)
{
    slothjson::RMeetListRequest_t req;
    req.head.token = "t";
    req.head.appId = "a";
    // Both values are set to show that they have no effect: 7 gives way to 100, and start does not
    // appear in the body at all. Filling these fields does not page the list.
    req.itemNumPerPage = "7";
    req.start = "3";
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", req),
              "token=t&appId=a&secretKey=&itemNumPerPage=100&");
}

TEST(RestCodec, StrictReaderConvertsNumbersAndRefusesWrongTypes)
{
    const Json::Value o = RSandripTool::parse_reply_object(
        R"({"n":200,"t":"12","b":true,"o":{},"l":[1,"x",true],"neg":-1,"nul":null})");
    std::string text;
    // Without a policy argument the strict reader applies. It still turns a number into text, 200
    // into "200".
    RSandripTool::parse_json_field(o, "n", text);
    EXPECT_EQ(text, "200");
    // Starts at 5 so that the 0 below proves that a JSON null is written as 0 and does not just
    // leave the variable alone.
    int number = 5;
    RSandripTool::parse_json_field(o, "nul", number);
    EXPECT_EQ(number, 0);
    // The other direction is refused: the text "12" is not read as a number, even though it holds
    // only digits.
    EXPECT_THROW(RSandripTool::parse_json_field(o, "t", number), std::exception);
    EXPECT_THROW(RSandripTool::parse_json_field(o, "o", text), std::exception);
    std::uint64_t big = 0;
    // A negative number must not wrap round to a huge unsigned one, which for -1 would be
    // 18446744073709551615.
    EXPECT_THROW(RSandripTool::parse_json_field(o, "neg", big), std::exception);
    // The lenient policy gives the empty value instead.
    RSandripTool::parse_json_field(o, "t", number, RSandripTool::JsonPolicy::Lenient);
    EXPECT_EQ(number, 0);
    // The list reader appends and does not clear, so "kept" stays in front; a caller who wants
    // just the reply's entries passes an empty list. Entries of mixed types all become text.
    std::vector<std::string> list{"kept"};
    RSandripTool::parse_json_field(o, "l", list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "1", "x", "true"}));
    RSandripTool::parse_json_field(o, "o", list); // an object is not a list
    // A wrong type leaves the list as it was, with its four entries, and does not throw as reading
    // an object into a text does.
    EXPECT_EQ(list.size(), 4u);

    // "isSuccess" true leaves the error code alone.
    bool ok = false;
    // The reply carries errorCode 5 beside the success, so the surviving 77 shows that the flag
    // decides and not the presence of a code. A caller has to give the variable its starting
    // value.
    int error = 77;
    RSandripTool::parse_json_fieldSuccess(
        RSandripTool::parse_reply_object(R"({"isSuccess":true,"errorCode":5})"), "isSuccess", ok,
        error);
    EXPECT_TRUE(ok);
    EXPECT_EQ(error, 77);
}

TEST(RestCodec, HostileAnswersReadAsNoObject)
{
    // Nesting this deep would take a recursive parser through 5000 levels. It has to end as an
    // empty object, not as an exception or an exhausted stack.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Well-formed JSON that is too big only by its size: kMaxReplyBytes of x and 8 bytes around
    // them.
    const std::string huge = "{\"a\":\"" + std::string(RSandripTool::kMaxReplyBytes, 'x') + "\"}";
    for (const std::string &text :
         {std::string(), std::string("not json"), std::string("[1,2]"), std::string("\"s\""),
          std::string("{\"a\":1} trailing"), std::string("{\"a\":"), deep, huge,
          std::string("{\"a\":\"\xff\xfe\"}")}) {
        const Json::Value o = RSandripTool::parse_reply_object(text);
        // Callers look up members straight away, so even an unreadable reply has to come back as
        // an object, not as null or an array.
        EXPECT_TRUE(o.isObject());
        // Two outcomes are accepted, nothing at all or an object that holds "a", because a text
        // such as the one with invalid UTF-8 still has the shape of an object. The message is cut
        // to 40 bytes so that a failure does not print the huge text.
        EXPECT_TRUE(o.empty() || o.isMember("a")) << text.substr(0, 40);
    }
}

TEST(RestCodec, GroupsAndMembersReaderFilesEveryMemberUnderTheAskedGroup)
{
    struct Case
    {
        const char *name;
        const char *reply;
        std::size_t groups;
        std::size_t members;
        const char *memberGroup;
        bool isok;
    };
    // The group asked for is known from the reply's own groupId. In the first row its 10 becomes
    // the parent of group 11 and the group of member 1001.
    const Case cases[] = {
        {"right under a group",
         R"({"isSuccess":true,"groupId":"10","groups":[{"id":11,"name":"East"}],
             "members":[{"id":1001,"name":"Alice","type":2,"phone":"138","email":"a@x",
                         "account":"alice"}]})",
         1, 1, "10", true},
        // Also "0", the book itself, is the group a member is filed under.
        {"right under the book", R"({"isSuccess":true,"groupId":"0","members":[{"id":7}]})", 0, 1,
         "0", true},
        {"no groupId", R"({"isSuccess":true,"members":[{"id":7}]})", 0, 1, "", true},
        {"lists that are no arrays", R"({"isSuccess":true,"groups":{},"members":"x"})", 0, 0, "",
         true},
        {"refused", R"({"isSuccess":false,"errorCode":40004})", 0, 0, "", false},
    };
    for (const Case &c : cases) {
        slothjson::RRoster_t roster;
        slothjson::RResult_t result;
        RSandripTool::parse_response_json2rmessage(c.reply, roster, result);
        EXPECT_EQ(result.isok, c.isok) << c.name;
        // ASSERT and not EXPECT for the sizes: with a wrong count the indexing further down would
        // run past the end.
        ASSERT_EQ(roster.groups.size(), c.groups) << c.name;
        ASSERT_EQ(roster.members.size(), c.members) << c.name;
        for (const auto &m : roster.members) {
            // A member has one group entry even when the reply names no groupId; the id in it is
            // then empty.
            ASSERT_EQ(m.groups.size(), 1u) << c.name;
            EXPECT_EQ(m.groups[0].groupId, c.memberGroup) << c.name;
        }
    }
    slothjson::RRoster_t roster;
    slothjson::RResult_t result;
    RSandripTool::parse_response_json2rmessage(cases[0].reply, roster, result);
    // Ids arrive as JSON numbers and are kept as text, and so is the member's type below.
    EXPECT_EQ(roster.groups[0].groupId, "11");
    EXPECT_EQ(roster.groups[0].pid, "10");
    EXPECT_EQ(roster.groups[0].name, "East");
    const auto &alice = roster.members[0];
    EXPECT_EQ(alice.member_id, "1001");
    EXPECT_EQ(alice.options.type, "2");
    EXPECT_EQ(alice.options.phone, "138");
    EXPECT_EQ(alice.options.email, "a@x");
    EXPECT_EQ(alice.options.account, "alice");
    // An id that is no number is a conversion error for the operation to take.
    slothjson::RRoster_t broken;
    EXPECT_ANY_THROW(
        RSandripTool::parse_response_json2rmessage(R"({"groups":[{"id":"x"}]})", broken, result));
}

TEST(RestCodec, BookItemBodies)
{
    slothjson::RRosterItem_Request_t older;
    // The & in the token must come out as %26, or it would end the token early and start a new
    // parameter.
    older.head.token = "t&1";
    older.head.appId = "a";
    older.roster_id = "3";
    slothjson::RRosterItemNew_Request_t newer;
    newer.head = older.head;
    newer.roster_id = "3";
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", older), "token=t%261&appId=a&bookId=3&");
    // The newer request is compared with the older one's output, so the two record types cannot
    // drift apart unnoticed.
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", newer),
              RSandripTool::make_path_query_fragment("", older));
}

TEST(RestCodec, ScheduleTerminalsQueryAndAnswer)
{
    slothjson::RScheduleMeetingTerminals_Request_t req;
    req.head.token = "t=1";
    req.head.appId = "a";
    // Filled so that a leak would show: the meeting list request sends its head's secretKey, this
    // one must not.
    req.head.secretKey = "never sent";
    EXPECT_EQ(RSandripTool::make_path_query_fragment("", req), "token=t%3D1&appId=a&");

    struct Case
    {
        const char *name;
        const char *reply;
        std::vector<std::string> ids;
        bool isok;
        int error;
    };
    // The "no json" row ends with isok false and error 0, so an error of 0 does not mean success;
    // isok has to be looked at.
    const Case cases[] = {
        {"listed",
         R"({"isSuccess":true,"terminals":[{"id":12,"name":"Room A","type":3},{"id":7}]})",
         {"12", "7"},
         true,
         0},
        {"no array", R"({"isSuccess":true,"terminals":{"id":1}})", {}, true, 0},
        {"refused", R"({"isSuccess":false,"errorCode":321})", {}, false, 321},
        {"no json", "<html>", {}, false, 0},
    };
    for (const Case &c : cases) {
        slothjson::RScheduleMeetingTerminals_Response_t rsp;
        slothjson::RResult_t result;
        RSandripTool::parse_response_json2rmessage(c.reply, rsp, result);
        std::vector<std::string> ids;
        for (const auto &t : rsp.terminals)
            ids.push_back(t.id);
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(result.isok, c.isok) << c.name;
        EXPECT_EQ(result.error.cur_error, c.error) << c.name;
    }
    slothjson::RScheduleMeetingTerminals_Response_t rsp;
    slothjson::RResult_t result;
    RSandripTool::parse_response_json2rmessage(cases[0].reply, rsp, result);
    EXPECT_EQ(rsp.terminals[0].name, "Room A");
    EXPECT_EQ(rsp.terminals[0].type, 3);
    EXPECT_EQ(rsp.terminals[1].type, 0); // a missing number reads as 0
    // The record keeps the id as text, yet a text that is no number throws and is not copied
    // through.
    EXPECT_ANY_THROW(RSandripTool::parse_response_json2rmessage(
        R"({"terminals":[{"id":"twelve"}]})", rsp, result));
}

TEST(RestCodec, PlainLiveListReadsTheLiveIdAsNumberOrText)
{
    // The live id is accepted as 123 and as "77" alike, unlike the strict int reader, which
    // refuses the text "12".
    struct Case
    {
        const char *name;
        const char *reply;
        std::vector<std::int64_t> liveIds;
        bool isok;
    };
    const Case cases[] = {
        // A number followed by another member, the form the service sends.
        {"number",
         R"({"isSuccess":true,"data":{"list":[{"liveId":123,"subject":"s"}]}})",
         {123},
         true},
        {"text",
         R"({"isSuccess":true,"data":{"list":[{"subject":"s","liveId":"77"}]}})",
         {77},
         true},
        // The last member of its object: no comma after it.
        {"last member", R"({"isSuccess":true,"data":{"list":[{"liveId":5}]}})", {5}, true},
        {"no list", R"({"isSuccess":true,"data":{}})", {}, true},
        {"refused", R"({"isSuccess":false,"errorCode":9})", {}, false},
    };
    for (const Case &c : cases) {
        slothjson::RLives_t lives;
        slothjson::RResult_t result;
        RSandripTool::parse_response_json2rmessage(c.reply, lives, result);
        std::vector<std::int64_t> ids;
        for (const auto &l : lives.list)
            ids.push_back(l.liveId);
        EXPECT_EQ(ids, c.liveIds) << c.name;
        EXPECT_EQ(result.isok, c.isok) << c.name;
    }
    slothjson::RLives_t lives;
    slothjson::RResult_t result;
    RSandripTool::parse_response_json2rmessage(
        R"({"isSuccess":true,"data":{"list":[{"startTime":"t","subject":"s","chairman":"c",
            "synopsis":"y","watchRelatedAddr":"r","watchAddr":"w","livePwd":"p",
            "streamAddr":"a","thirdConfId":"3","isPublic":1,"confId":9007199254740993,
            "serviceType":2,"liveId":8}]}})",
        lives, result);
    ASSERT_EQ(lives.list.size(), 1u);
    const auto &l = lives.list[0];
    // Nine text fields each hold a different single character, so two swapped fields would change
    // the joined text.
    EXPECT_EQ(l.startTime + l.subject + l.chairman + l.synopsis + l.watchRelatedAddr + l.watchAddr +
                  l.livePwd + l.streamAddr + l.thirdConfId,
              "tscyrwpa3");
    EXPECT_EQ(l.isPublic, 1);
    // This is 2^53 + 1, which a double cannot hold; a reader that went through one would give
    // 9007199254740992.
    EXPECT_EQ(l.confId, 9007199254740993LL);
    EXPECT_EQ(l.serviceType, 2);
    // A live id that is no number is a conversion error for the operation.
    EXPECT_ANY_THROW(RSandripTool::parse_response_json2rmessage(
        R"({"data":{"list":[{"liveId":"12ab"}]}})", lives, result));
}

TEST(RestCodec, JoinAnswerReader)
{
    slothjson::RSandripJoinMeetingRsp_t rsp;
    RSandripTool::parse_response_json2rmessage(
        R"({"code":"200","isSuccess":true,"paasToken":"pt","isAudient":"1",
            "conference":{"thirdConfId":"800","casList":["c1"],"relayMcInfos":["r"],
                          "level":3}})",
        rsp, 3);
    EXPECT_EQ(rsp.result.code, "200");
    EXPECT_EQ(rsp.subject, "800"); // no subject: the conference number
    EXPECT_EQ(rsp.casList, std::vector<std::string>{"c1"});
    EXPECT_EQ(rsp.relaymcinfos, std::vector<std::string>{"r"});
    EXPECT_EQ(rsp.level, 3);

    // Generation 2 takes the relay addresses from an array and joins them with a slash. It does
    // not read casList, although the reply has one.
    slothjson::RSandripJoinMeetingRsp_t v2;
    RSandripTool::parse_response_json2rmessage(
        R"({"code":"200","isAudient":"0","conference":{"relaymcAddr":["a","b"],"casList":["c"]}})",
        v2, 2);
    EXPECT_EQ(v2.relaymcaddr, "a/b");
    EXPECT_TRUE(v2.casList.empty());

    slothjson::RSandripJoinMeetingRsp_t bad;
    // A value that cannot be converted comes out as a std::exception, the kind whose text
    // handle_exception keeps.
    EXPECT_THROW(
        RSandripTool::parse_response_json2rmessage(R"({"askForPresidiumStatus":"yes"})", bad, 3),
        std::exception);
}

TEST(RestCodec, MeetingListReader)
{
    slothjson::RSandripLoginRsp_t login;
    // The reader needs the user's own suid to tell whose meeting each entry is. It is a number
    // here and text in the reply.
    login.suid = 1234;
    slothjson::PelmarkLists_t lists;
    slothjson::RResult_t status;
    RSandripTool::parse_response_json2rmessage(
        R"({"isSuccess":true,"data":{"list":[
            {"confId":"1","suid":"1234","confCategory":"1","hasStarted":true,"msgType":"13"},
            {"confId":"2","suid":"1234","confCategory":"2","hasStarted":"1"},
            {"confId":"3","suid":"9","hasStarted":"0","micAutoEnable":true},
            17]}})",
        lists, status, login);
    EXPECT_TRUE(status.isok);
    ASSERT_EQ(lists.meetlists.size(), 3u); // the number entry is skipped
    const auto &first = lists.meetlists[0];
    EXPECT_EQ(first.meetoption.meetingOwner, 0);
    EXPECT_TRUE(first.othermessage.hasStarted); // JSON true reads as started
    // "13" is taken as the separate digits 1 and 3, not as thirteen: 1 sets note, 3 sets oa, and
    // emile stays 0.
    EXPECT_EQ(first.meetoption.msgType.note, 1);
    EXPECT_EQ(first.meetoption.msgType.emile, 0);
    EXPECT_EQ(first.meetoption.msgType.oa, 3);
    // meetingOwner depends on suid and category together: the user's own suid gives 0 with
    // category "1" and 1 with category "2", while the foreign suid 9 gives 2.
    EXPECT_EQ(lists.meetlists[1].meetoption.meetingOwner, 1);
    EXPECT_TRUE(lists.meetlists[1].othermessage.hasStarted);
    EXPECT_EQ(lists.meetlists[2].meetoption.meetingOwner, 2);
    EXPECT_FALSE(lists.meetlists[2].othermessage.hasStarted);
    EXPECT_FALSE(lists.meetlists[2].meetoption.automute); // the list reads "micautoEnable"

    // Fresh records, so nothing read from the good reply above can pass for a result of the
    // refused one.
    slothjson::PelmarkLists_t refused;
    slothjson::RResult_t refusedStatus;
    RSandripTool::parse_response_json2rmessage(R"({"isSuccess":false,"errorCode":30001})", refused,
                                               refusedStatus, login);
    EXPECT_FALSE(refusedStatus.isok);
    EXPECT_EQ(refusedStatus.error.cur_error, 30001);
}

TEST(RestCodec, PathsKeepTheVersionWithItsDomain)
{
    // The versions outlive a single test, so they are cleared first; one left over would add a
    // segment to the paths expected below.
    RSandripTool::clear_api_versions();
    EXPECT_EQ(RSandripTool::make_api_path("https://a", "/sign/start"), "/api/sign/start");
    EXPECT_EQ(RSandripTool::make_ctrl_api_path("https://a", "/audient/list"),
              "/ctrl/api/dispatcher/app/audient/list");
    // Each domain keeps its own version: v2 for the second must not change the v3 of the first. In
    // the control path the version goes between "dispatcher" and "app", not right after "api".
    RSandripTool::set_api_version("https://a", "v3");
    RSandripTool::set_api_version("https://foreign", "v2");
    EXPECT_EQ(RSandripTool::make_api_path("https://a", "/sign/start"), "/api/v3/sign/start");
    EXPECT_EQ(RSandripTool::make_ctrl_api_path("https://a", "/audient/list"),
              "/ctrl/api/dispatcher/v3/app/audient/list");
    EXPECT_EQ(RSandripTool::make_api_path("https://foreign", "/x"), "/api/v2/x");
    RSandripTool::clear_api_versions();
}

// The version comes from the service's answer: it may not steer the paths.
TEST(RestCodec, AVersionThatIsNotOnePathSegmentIsRefused)
{
    // Put into a path, these would climb a directory, add a segment, or start a query or fragment.
    // The last one holds just letters and hyphens and is refused all the same, at 24 characters.
    for (const char *version :
         {"..", "v3/../admin", "v3?x=1", "v 3", "v3#", "v3%2f", "a-very-long-version-text"}) {
        SCOPED_TRACE(version);
        // A good version is stored first to show that a refused one also removes it: the path
        // falls back to the form without a version and does not keep v3.
        RSandripTool::set_api_version("https://a", "v3");
        RSandripTool::set_api_version("https://a", version);
        EXPECT_EQ(RSandripTool::api_version("https://a"), "");
        EXPECT_EQ(RSandripTool::make_api_path("https://a", "/x"), "/api/x");
    }
    // Dots, underscores and hyphens are allowed inside a version, so ".." is refused for what it
    // means in a path and not for its characters.
    RSandripTool::set_api_version("https://a", "v3.1_b-2");
    EXPECT_EQ(RSandripTool::make_api_path("https://a", "/x"), "/api/v3.1_b-2/x");
    RSandripTool::clear_api_versions();
}

TEST(RestResults, SuccessConversionAndExceptions)
{
    // Success goes by the number at the start of the code, not by its first characters: "200x"
    // reads as 200 and succeeds, "2001" reads as 2001 and does not. A code without leading digits
    // reads as 0.
    struct Case
    {
        const char *code;
        bool success;
        unsigned number;
    } cases[] = {{"200", true, 200}, {"200x", true, 200}, {"2001", false, 2001},
                 {"", false, 0},     {"808", false, 808}, {"404", false, 404},
                 {"abc", false, 0},  {"20", false, 20}};
    for (const Case &c : cases) {
        slothjson::RSandripResult_t r;
        r.code = c.code;
        r.des = "d";
        EXPECT_EQ(RRazUvodaRestfulBusiness::response_success(r), c.success) << c.code;
        EXPECT_EQ(RRazUvodaRestfulBusiness::conver_result_restful2message(r).code, c.number)
            << c.code;
    }
    // Whatever was thrown becomes a result with code 808. A std::exception also passes on its
    // text; the thrown int has none, so its description is empty.
    const auto fromStd = RRazUvodaRestfulBusiness::handle_exception(
        std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(fromStd.code, "808");
    EXPECT_EQ(fromStd.des, "x");
    const auto fromOther = RRazUvodaRestfulBusiness::handle_exception(std::make_exception_ptr(42));
    EXPECT_EQ(fromOther.code, "808");
    EXPECT_EQ(fromOther.des, "");

    // The starting values show which outputs are written. Of three domains the first two are taken
    // and the third is dropped.
    std::string a = "keep", b = "keep";
    RRazUvodaRestfulBusiness::parse_conf_domains("h1,h2,h3", a, b);
    EXPECT_EQ(a, "h1");
    EXPECT_EQ(b, "h2");
    a = "keep";
    b = "keep";
    // With one part in the name, only the first output is written. The second keeps its old value,
    // so a caller must set it beforehand.
    RRazUvodaRestfulBusiness::parse_conf_name("800", a, b);
    EXPECT_EQ(a, "800");
    EXPECT_EQ(b, "keep");
}

} // namespace
