/*
 * Feeds literal reply texts to the overloaded response parsers and checks the fields of the
 * message structs they fill. The caller owns every message and may set fields before the call,
 * which is how the tests tell a value the parser left alone from one it wrote. Replies that carry
 * lists or meetings are parsed together with a status that takes the verdict, and meeting entries
 * also with a login whose suid decides ownership. V3 and V6 parsers run side by side where they
 * read the same kind of reply differently. No network is involved, and the tests share nothing but
 * a constant table of envelopes.
 */
#include "restclient/responses/ResponseParsers.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RResult_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "messages/RSandripResetPasswordRsp_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"

#include <gtest/gtest.h>

namespace {

// One envelope, every way the service (or something in between) may send it.
struct Envelope
{
    // Label for SCOPED_TRACE, so a failure inside the loop names the row that caused it.
    const char *name;
    const char *text;
    const char *code; // what a "code and verdict" parser leaves in code
    // True only for a JSON true: the rows that send 1 or "true" expect false.
    bool isSuccess;
    // Expected value after parsing, not the one in the reply: the "success" row sends 5 and
    // expects 0, because the error is taken over only with a refusal. It is also 0 when the reply
    // has no errorCode or is no JSON object.
    int errorCode;
};

// The rows vary one thing at a time. A code sent as the number 200 reads as "" while its verdict
// still counts, and data of the wrong type leaves the envelope readable. A new row must hold for
// all the parsers the loop below calls, not just the first.
const Envelope kEnvelopes[] = {
    {"success", R"({"code":"200","isSuccess":true,"errorCode":5,"data":{}})", "200", true, 0},
    {"refusal", R"({"code":"300","isSuccess":false,"errorCode":30004})", "300", false, 30004},
    {"refusal without error", R"({"code":"300","isSuccess":false})", "300", false, 0},
    {"numeric code", R"({"code":200,"isSuccess":true})", "", true, 0},
    {"verdict as number", R"({"code":"200","isSuccess":1,"errorCode":7})", "200", false, 7},
    {"verdict as text", R"({"code":"200","isSuccess":"true","errorCode":7})", "200", false, 7},
    {"not JSON", "<html>", "", false, 0},
    {"top-level array", "[1,2]", "", false, 0},
    {"empty", "", "", false, 0},
    {"data as array", R"({"code":"200","isSuccess":true,"data":[1]})", "200", true, 0},
};

// Sends each row through seven parser calls, each with a message made inside the loop, so nothing
// carries over from one row or one parser to the next.
TEST(ResponseParsers, EnvelopeVariantsOnTheResultPart)
{
    for (const Envelope &e : kEnvelopes) {
        SCOPED_TRACE(e.name);
        slothjson::RSandripLoginRsp_t login;
        // Set beforehand so that rows expecting "" prove the parser clears the code. One that
        // returned early on "<html>" or an empty text would leave "200" here and fail.
        login.result.code = "200";
        login.result.des = "kept";
        parse_response_json2rmessage(e.text, login);
        EXPECT_EQ(login.result.code, e.code);
        EXPECT_EQ(login.result.isSuccess, e.isSuccess);
        EXPECT_EQ(login.result.errorCode, e.errorCode);
        EXPECT_EQ(login.result.des, "kept");
        EXPECT_EQ(login.token, "");

        slothjson::RSandripLoginRsp_t v6;
        parse_response_json2rmessageV6(e.text, v6);
        // V6 derives the code from the verdict and ignores the one sent: "refusal" sends "300" and
        // yields "404", while "numeric code" yields "200" although its code is not text.
        EXPECT_EQ(v6.result.code, e.isSuccess ? "200" : "404") << "synthesized code";

        slothjson::RResult_t status;
        // Starts as the opposite of the expected verdict, so the check below passes only if the
        // parser writes the field.
        status.isok = !e.isSuccess;
        // -1 marks an untouched error. Success leaves it in place; a failure overwrites it even
        // when there is nothing to report, so "refusal without error" ends at 0.
        status.error.cur_error = -1;
        slothjson::PelmarkLists_t lists;
        parse_response_json2rmessage(e.text, lists, status, slothjson::RSandripLoginRsp_t());
        EXPECT_EQ(status.isok, e.isSuccess);
        EXPECT_EQ(status.error.cur_error, e.isSuccess ? -1 : e.errorCode);

        slothjson::RSandripInviteOnLineRsp_t invite;
        invite.result.code = "200";
        parse_response_json2rmessage(e.text, invite);
        EXPECT_EQ(invite.result.code, e.code);
        EXPECT_FALSE(invite.result.isSuccess) << "the V3 invitation reads only the code";
        slothjson::RSandripInviteOnLineRsp_t inviteV6;
        // Unlike V3, the V6 invitation takes the verdict and leaves the code alone: "200" survives
        // even the row that sends "300".
        inviteV6.result.code = "200";
        parse_response_json2rmessageV6(e.text, inviteV6);
        EXPECT_EQ(inviteV6.result.code, "200");
        EXPECT_EQ(inviteV6.result.isSuccess, e.isSuccess);

        slothjson::RSandripResetPasswordRsp_t reset;
        // No row carries a des, so the empty result below shows that a missing one still
        // overwrites what was there.
        reset.result.des = "transport";
        parse_response_json2rmessage(e.text, reset);
        EXPECT_FALSE(reset.result.isSuccess);
        EXPECT_EQ(reset.result.des, "") << "the reset reply's des replaces the transport's";

        slothjson::RSandripResult_t sms;
        parse_response_json2rmessage(e.text, sms);
        EXPECT_EQ(sms.errorCode, 0) << "the SMS-code reply reads no errorCode";
    }
}

TEST(ResponseParsers, LoginData)
{
    // The reply is a refusal on purpose: its data is read all the same, so the verdict does not
    // gate the login fields.
    slothjson::RSandripLoginRsp_t rsp;
    parse_response_json2rmessage(
        R"({"isSuccess":false,"data":{"suid":"77","platformId":"P","hasEdgeGroup":true,
             "stServer":["a",5]}})",
        rsp);
    EXPECT_EQ(rsp.suid, 0) << "suid as text reads as 0";
    EXPECT_EQ(rsp.companyid, "") << "V3 reads companyID, not platformId";
    EXPECT_TRUE(rsp.hasEdgeGroup);
    EXPECT_TRUE(rsp.isSupportServer6);
    // An element that is not text becomes "" instead of being dropped, so the later positions do
    // not shift.
    EXPECT_EQ(rsp.stserver, (std::vector<std::string>{"a", ""}));
    slothjson::RSandripLoginRsp_t v6;
    parse_response_json2rmessageV6(R"({"isSuccess":true,"data":{"platformId":"P"}})", v6);
    EXPECT_EQ(v6.companyid, "P");
    EXPECT_FALSE(v6.isSupportServer6);
}

TEST(ResponseParsers, ConfigurationDefaultsAndNesting)
{
    // An empty data object and a missing one differ. With data present, absent settings are
    // written as 0 or "", apart from isRootDisplay, which becomes "1"; without data, the message
    // keeps its own defaults, such as "cn" and 1.
    slothjson::RRtcClientConfigRsp_t empty;
    parse_response_json2rmessage(R"({"isSuccess":true,"data":{}})", empty);
    EXPECT_EQ(empty.beforeMeetingSettings.createMeeting.thirdConfId.display, 0);
    EXPECT_EQ(empty.beforeMeetingSettings.createMeeting.confAsr.deflt, "");
    EXPECT_EQ(empty.contactsSettings.account.display, 0);
    EXPECT_EQ(empty.isRootDisplay, "1");
    slothjson::RRtcClientConfigRsp_t noData;
    parse_response_json2rmessage(R"({"isSuccess":true})", noData);
    EXPECT_EQ(noData.beforeMeetingSettings.createMeeting.confAsr.deflt, "cn");
    EXPECT_EQ(noData.beforeMeetingSettings.createMeeting.permanentEnable.display, 1);

    slothjson::RSandripGetPasswordCheckConfigRsp_t rules;
    parse_response_json2rmessage(R"({"data":{"minLength":6}})", rules);
    EXPECT_EQ(rules.passwordCheckConfig.minLength, 6) << "falls back to data itself";
    slothjson::RSandripGetSystemConfigRsp_t system;
    parse_response_json2rmessage(R"({"data":{"minLength":6,"configloginType":"9"}})", system);
    EXPECT_EQ(system.passwordCheckConfig.minLength, 0) << "no fallback for the system reply";
    EXPECT_EQ(system.configloginType, "");

    // As with the system reply, a value placed directly in data is not picked up.
    slothjson::RSandripGetCompanyConfigRsp_t company;
    parse_response_json2rmessage(R"({"data":{"isShowWatermakrSpan":"1"}})", company);
    EXPECT_EQ(company.isShowWatermakrSpan, "");

    // Each known column name receives its index in the array as text. The unknown "x" still takes
    // up index 2, and a repeated name keeps its last index, so user_nickname, at 1 and 3, ends as
    // "3". A column that is not listed stays "".
    slothjson::RVideoWaterMarkInfo_t mark;
    slothjson::RResult_t status;
    parse_response_json2rmessage(
        R"({"isSuccess":true,"refreshtime":"5","data":{"isEnable":1,
            "columns":["conf_name","user_nickname","x","user_nickname"]}})",
        mark, status);
    EXPECT_TRUE(status.isok);
    EXPECT_EQ(mark.refreshtime, "5");
    EXPECT_EQ(mark.watermarkinfo.isEnable, 1) << "a numeric switch keeps the watermark on";
    EXPECT_EQ(mark.watermarkinfo.watermarkdetails.conf_name, "0");
    EXPECT_EQ(mark.watermarkinfo.watermarkdetails.user_nickname, "3");
    EXPECT_EQ(mark.watermarkinfo.watermarkdetails.user_email, "");
}

TEST(ResponseParsers, MeetingEntries)
{
    slothjson::RSandripLoginRsp_t login;
    // The login's id is what an entry's suid is compared with: meetingOwner is 1 for the user's
    // own meeting and 2 for someone else's. A numeric comparison would take "01001" for 1001.
    login.suid = 1001;
    slothjson::RResult_t status;
    slothjson::RMeetListDetialResponse_t detail;
    parse_response_json2rmessage(
        R"({"isSuccess":true,"data":{"suid":"01001","confType":"12abc","micAutoEnable":true,
            "msgType":"21","participates":[{"suid":"5"},3]}})",
        detail, status, login);
    EXPECT_EQ(detail.data.meetlist.meetoption.meetingOwner, 2) << "01001 is not 1001";
    // The leading digits count and the rest is ignored: "12abc" gives 12.
    EXPECT_EQ(detail.data.meetlist.meetoption.confType, 12);
    EXPECT_FALSE(detail.data.meetlist.meetoption.automute) << "the detail reads text";
    // The two digits of "21" are spread over two fields, 1 to note and 2 to emile.
    EXPECT_EQ(detail.data.meetlist.meetoption.msgType.note, 1);
    EXPECT_EQ(detail.data.meetlist.meetoption.msgType.emile, 2);
    // The reply's participants land in "room" (the detail's crossing; the
    // rooms go to "termit").
    ASSERT_EQ(detail.data.room.participants.size(), 2u);
    // The bare 3 in the array still counts as a participant, hence the size of 2, and a suid sent
    // as text leaves the id at 0.
    EXPECT_EQ(detail.data.room.participants[0].id, 0);
    EXPECT_TRUE(detail.data.termit.participants.empty());

    slothjson::RMeetListDetialResponse_t v6;
    parse_response_json2rmessageV6(R"({"data":{"suid":12345,"msgType":"1"}})", v6, status, login);
    EXPECT_EQ(v6.data.meetlist.othermessage.suid, "12345");
    EXPECT_EQ(v6.data.meetlist.meetoption.msgType.inviteTypeMsg, "");

    // Owner ids the 32-bit reader cannot hold, and a login whose own id could
    // not be read: nobody becomes the owner of someone else's meeting.
    const struct
    {
        const char *name;
        // 0 stands for an own id that could not be read, as the login test shows for a suid sent
        // as text.
        int ownSuid;
        const char *reply;
        const char *suid;
        // The big ids are chosen to collide once cut to 32 bits: 4294968297 is 2^32 + 1001 and
        // would become 1001, and 4294967296 would become 0, the unknown own id. The unreadable "x"
        // does read as "0", yet 0 against 0 must not count as a match.
        int owner;
    } owners[] = {
        {"id above 2^31", 1001, R"({"data":{"suid":4294968297}})", "4294968297", 2},
        {"unknown own id, big entry id", 0, R"({"data":{"suid":4294967296}})", "4294967296", 2},
        {"unknown own id, unreadable entry id", 0, R"({"data":{"suid":"x"}})", "0", 2},
        {"own meeting", 1001, R"({"data":{"suid":1001}})", "1001", 1},
    };
    for (const auto &c : owners) {
        SCOPED_TRACE(c.name);
        slothjson::RSandripLoginRsp_t who;
        who.suid = c.ownSuid;
        slothjson::RMeetListDetialResponse_t entry;
        parse_response_json2rmessageV6(c.reply, entry, status, who);
        EXPECT_EQ(entry.data.meetlist.othermessage.suid, c.suid);
        EXPECT_EQ(entry.data.meetlist.meetoption.meetingOwner, c.owner);
    }

    // The paging numbers sit in pageData and are read even when the list is empty. They all
    // differ, so swapped fields would show.
    slothjson::PelmarkLists_t page;
    parse_response_json2rmessageV6(
        R"({"isSuccess":true,"data":{"pageData":{"total":35,"currentPage":2,"pageSize":10,
            "list":[]}}})",
        page, status, login);
    EXPECT_TRUE(page.meetlists.empty());
    EXPECT_EQ(page.total, 35);
    EXPECT_EQ(page.currentpage, 2);
    EXPECT_EQ(page.pagesize, 10);

    slothjson::RRtcScheduleListResponse_t schedule;
    parse_response_json2rmessage(
        R"({"code":"200","data":{"list":[{"availableCount":"5"},{"availableCount":5}]}})", schedule,
        status);
    ASSERT_EQ(schedule.data.schedulelist.size(), 2u);
    // This count is read from a number only: the text "5" gives 0.
    EXPECT_EQ(schedule.data.schedulelist[0].availableCount, 0);
    EXPECT_EQ(schedule.data.schedulelist[1].availableCount, 5);

    slothjson::RRtcUpdateConferenceInfoRsp_t update;
    // Set against the reply's false, to show that the verdict goes to the message's own isSuccess
    // and not to the nested result, while the code is written to both.
    update.result.isSuccess = true;
    parse_response_json2rmessage(R"({"code":"200","isSuccess":false,"errorCode":3})", update);
    EXPECT_EQ(update.result.code, "200");
    EXPECT_EQ(update.code, "200");
    EXPECT_FALSE(update.isSuccess);
    EXPECT_EQ(update.errorCode, 3);
    EXPECT_TRUE(update.result.isSuccess) << "the status's own verdict is not read";
}

TEST(ResponseParsers, JoinAndSmallMeetingReplies)
{
    slothjson::RSandripJoinMeetingRsp_t audience;
    parse_response_json2rmessage(
        R"({"isAudient":"1","askForPresidiumStatus":" 3","conference":{"casList":["a","b"],
            "relayServer":["x",5],"level":"2","subject":""}})",
        audience);
    EXPECT_EQ(audience.casList, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(audience.askForPresidiumStatus);
    EXPECT_EQ(audience.relayserver, (std::vector<std::string>{"x", ""}));
    // Text where a number is expected gives 0, which replaces the default of 1 seen in the next
    // case.
    EXPECT_EQ(audience.level, 0);

    slothjson::RSandripJoinMeetingRsp_t bare;
    parse_response_json2rmessage(R"({"isAudient":1,"askForPresidiumStatus":1})", bare);
    EXPECT_EQ(bare.level, 1) << "no conference object: the defaults stay";
    EXPECT_EQ(bare.userId, "0");
    // This flag works the other way round: it is read from text, where " 3" with its leading space
    // counts as true, and the number 1 gives false.
    EXPECT_FALSE(bare.askForPresidiumStatus);
    EXPECT_TRUE(bare.casList.empty());

    slothjson::RSandripMeetListResponse_t created;
    slothjson::RResult_t status;
    // -1 must survive: with a successful verdict, the reply's errorCode 7 goes to the message's
    // result and not to the status.
    status.error.cur_error = -1;
    parse_response_json2rmessage(
        R"({"isSuccess":true,"errorCode":7,"code":"200","data":{"thirdConfId":"8001",
            "inviteCode":"I"}})",
        created, status);
    EXPECT_TRUE(status.isok);
    EXPECT_EQ(status.error.cur_error, -1);
    EXPECT_EQ(created.result.errorCode, 7);
    EXPECT_EQ(created.confid, "8001");
    slothjson::RSandripMeetListResponse_t createdV6;
    // The V6 parser leaves this code alone, although the reply sends "0".
    createdV6.result.code = "200";
    parse_response_json2rmessageV6(R"({"isSuccess":true,"code":"0"})", createdV6, status);
    EXPECT_EQ(createdV6.result.code, "200");

    // V3 takes hasPwd from the top level and V6 from data. Both replies carry conflicting values
    // in the two places, so reading the wrong one fails. The V6 value is text and therefore reads
    // as 0.
    slothjson::RSandripMeetinghasPwsRsp_t pwd;
    parse_response_json2rmessage(R"({"hasPwd":1,"confId":"8001","data":{"hasPwd":0}})", pwd);
    EXPECT_EQ(pwd.hasPwd, 1);
    EXPECT_EQ(pwd.confid, "8001");
    slothjson::RSandripMeetinghasPwsRsp_t pwdV6;
    parse_response_json2rmessageV6(R"({"hasPwd":1,"data":{"hasPwd":"1","confId":"9"}})", pwdV6);
    EXPECT_EQ(pwdV6.hasPwd, 0);
    EXPECT_EQ(pwdV6.confid, "9");

    slothjson::RAskForPresidiumStatusRsp_t presidium;
    parse_response_json2rmessage(R"({"data":{"askForPresidiumStatus":"2"}})", presidium);
    EXPECT_EQ(presidium.askForPresidiumStatus, 2);
    slothjson::RAskForPresidiumStatusRsp_t unreadable;
    parse_response_json2rmessage(R"({"data":{"askForPresidiumStatus":"x"}})", unreadable);
    EXPECT_EQ(unreadable.askForPresidiumStatus, 0);
    // Out of range reads as 0 in both replies, never as a saturated "asked".
    for (const char *huge : {"99999999999", "-99999999999", "99999999999999999999999"}) {
        // The first two values exceed 32 bits in either direction and the third exceeds 64, so a
        // wider integer alone would not be enough.
        SCOPED_TRACE(huge);
        slothjson::RAskForPresidiumStatusRsp_t status;
        parse_response_json2rmessage(
            std::string(R"({"data":{"askForPresidiumStatus":")") + huge + "\"}}", status);
        EXPECT_EQ(status.askForPresidiumStatus, 0);
        slothjson::RSandripJoinMeetingRsp_t join;
        parse_response_json2rmessage(std::string(R"({"askForPresidiumStatus":")") + huge + "\"}",
                                     join);
        EXPECT_FALSE(join.askForPresidiumStatus);
    }

    slothjson::RAudientListRsp_t list;
    parse_response_json2rmessage(R"({"data":{"list":[{"terName":"a"},{}],"count":2}})", list);
    ASSERT_EQ(list.memberlist.size(), 2u);
    // The ids are not in the reply; they count up from entry to entry, and the empty object gets
    // one too. Only the step is checked, not the starting value.
    EXPECT_EQ(list.memberlist[1].id, list.memberlist[0].id + 1);
    EXPECT_EQ(list.count, "");
}

TEST(ResponseParsers, AddressBookLists)
{
    slothjson::RResult_t status;
    slothjson::RGroupList_t all;
    parse_allgroups_json2rmessage(
        R"({"isSuccess":true,"data":{"timestamp":42,"total":3,"currentPage":1,"list":[
            {"id":2147483648,"name":"g","parentId":9007199254740993,"status":2},
            {"id":"7","parentId":1}, 5]}})",
        all, status);
    EXPECT_TRUE(status.isok);
    EXPECT_EQ(all.total, 3);
    ASSERT_EQ(all.group_list.size(), 3u);
    EXPECT_EQ(all.group_list[0].groupId, "2147483648") << "ids above 2^31 keep their value";
    EXPECT_EQ(all.group_list[0].status, 0);
    // The timestamp stands once beside the list and is copied into the group as text.
    EXPECT_EQ(all.group_list[0].timestamp, "42");
    EXPECT_EQ(all.group_list[0].order_no, -1);
    // The bare 5 in the list still yields a group, with "0" as its id.
    EXPECT_EQ(all.group_list[2].groupId, "0");

    slothjson::RGroupList_t groups;
    parse_response_json2rmessage(
        R"({"timestamp":"-5","data":{"groupId":"G","list":[{"id":1,"orderNo":7},{"id":2}]}})",
        groups, status, false);
    ASSERT_EQ(groups.group_list.size(), 2u);
    // The parent comes from the groupId beside the list, since these entries name none.
    EXPECT_EQ(groups.group_list[0].pid, "G");
    EXPECT_EQ(groups.group_list[0].order_no, 7);
    EXPECT_EQ(groups.group_list[1].order_no, -1);
    EXPECT_EQ(groups.group_list[0].timestamp, "0");

    slothjson::RMemberList_t rooms;
    parse_allrooms_json2rmessage(
        R"({"data":{"total":2,"list":[{"id":1,"phone":"123","status":"2","groupId":4},
            {"id":2,"status":3}]}})",
        rooms, status);
    EXPECT_EQ(rooms.currentPage, 0) << "an absent currentPage replaces the default 1";
    ASSERT_EQ(rooms.member_list.size(), 2u);
    // The room list puts a single space in place of the phone it was sent; the member detail
    // further down keeps "123".
    EXPECT_EQ(rooms.member_list[0].options.phone, " ");
    EXPECT_EQ(rooms.member_list[0].options.status, 2);
    EXPECT_EQ(rooms.member_list[1].options.status, 1) << "a numeric status reads as 1";
    ASSERT_EQ(rooms.member_list[0].groups.size(), 1u);
    EXPECT_EQ(rooms.member_list[0].groups[0].groupId, "4");
    // A room gets a group only if its entry has a groupId.
    EXPECT_TRUE(rooms.member_list[1].groups.empty());

    slothjson::RMemberList_t members;
    parse_response_json2rmessage(R"({"data":{"groupId":12,"currentPage":"3","list":[{"id":1}]}})",
                                 members, status, false);
    EXPECT_EQ(members.currentPage, 3);
    ASSERT_EQ(members.member_list[0].groups.size(), 1u);
    EXPECT_EQ(members.member_list[0].groups[0].groupId, "") << "numeric groupId reads as text";

    slothjson::RRosterGroupMember_Response_t detail;
    parse_response_json2rmessage(
        R"({"detail":{"id":5,"phone":"123","groups":[{"id":3000000000,"pid":1}]}})", detail,
        status);
    // In the same reply, the member's numeric id reads as "" while the group's numeric id is kept,
    // even above 2^31.
    EXPECT_EQ(detail.member.member_id, "");
    EXPECT_EQ(detail.member.options.phone, "123");
    ASSERT_EQ(detail.member.groups.size(), 1u);
    EXPECT_EQ(detail.member.groups[0].groupId, "3000000000");

    slothjson::RRosterList_t books;
    parse_response_json2rmessage(R"({"addrbooks":[{"id":4294967297,"name":"b"}]})", books, status);
    ASSERT_EQ(books.roster_list.size(), 1u);
    // 4294967297 is 2^32 + 1, which would shrink to "1" if it passed through 32 bits.
    EXPECT_EQ(books.roster_list[0].roster_id, "4294967297");

    slothjson::RRoster_t roster;
    parse_response_json2rmessage(R"({"groups":[{"id":1}],"members":[{"id":2,"phone":"9"}]})",
                                 roster, status);
    ASSERT_EQ(roster.members.size(), 1u);
    EXPECT_EQ(roster.members[0].options.phone, "9");
    // The member names no group but still gets one entry with an empty id, so code that walks the
    // groups must expect "".
    ASSERT_EQ(roster.members[0].groups.size(), 1u);
    EXPECT_EQ(roster.members[0].groups[0].groupId, "");
    EXPECT_EQ(roster.groups[0].pid, "");
}

} // namespace
