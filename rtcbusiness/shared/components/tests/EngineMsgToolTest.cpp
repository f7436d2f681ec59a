/*
 * Checks how engine-side values become the JSON texts and message records of the bus. Short bodies
 * are compared with their exact text, while the larger ones are parsed back into their schema
 * types and compared field by field. The conversions are static functions and the tests share no
 * state, only two builders for input values, so the order of the tests doesn't matter. Input
 * values are mostly distinct, so that a field copied to the wrong place shows.
 */
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"

#include "messages/OnRspConfStatus_t.h"
#include "messages/RSubtitleNotice_t.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Zq::RRtc::RRtcEngineMsgTool;

namespace {

// Fills the engine's error record. In the JSON bodies errorcode appears as cur_error, reason as
// brief_reason and reason2 as detail_reason.
VimoroRtc::ZQConferenceAbnormal abnormal(uint32_t code, const std::string &brief,
                                         const std::string &detail)
{
    VimoroRtc::ZQConferenceAbnormal e;
    e.errorcode = code;
    e.reason = brief;
    e.reason2 = detail;
    return e;
}

// The carried fields get recognizable values. The two rolling fields are set to false and 9, while
// the tests expect true and 0, so copying them by mistake would fail.
VimoroRtc::SubtitleInfo subtitleSettings()
{
    VimoroRtc::SubtitleInfo info;
    info.displaytime = 30;
    info.msgpos = 2;
    info.msgcolor = "#ff0000";
    info.msgfontsize = 18;
    info.enablemsgbg = true;
    info.msgbgcolor = "#000000";
    // Rolling is not carried: the target keeps its own defaults.
    info.enablemsgroll = false;
    info.rollspeed = 9;
    return info;
}

} // namespace

// The event texts the engine side posts, each against its exact text.
TEST(EngineMsgToolTest, EventTextsCarryEveryKeyOfTheirBody)
{
    // One event text: make builds it inside the loop, and name tells which row failed.
    struct Row
    {
        const char *name;
        std::function<std::string()> make;
        std::string expected;
    };
    // Comparing whole strings also fixes the key order, the absence of spaces and the escaping of
    // quotes. A renamed or missing key fails even where a parser would quietly fill in a default.
    const std::vector<Row> rows = {
        {"data_bool true", [] { return RRtcEngineMsgTool::data_bool(true); }, R"({"value":true})"},
        {"data_bool false", [] { return RRtcEngineMsgTool::data_bool(false); },
         R"({"value":false})"},
        {"data_int", [] { return RRtcEngineMsgTool::data_int(-42); }, R"({"value":-42})"},
        {"OnRecvIMMessage", [] { return RRtcEngineMsgTool::OnRecvIMMessage(7, "hello \"all\""); },
         R"({"from_stermid":7,"message":"hello \"all\""})"},
        {"OnRspJoinConf ok",
         [] { return RRtcEngineMsgTool::OnRspJoinConf(true, abnormal(0, "", ""), 12); },
         R"({"stermid":12,"result":{"isok":true,"error":{"cur_error":0,"brief_reason":"","detail_reason":""}}})"},
        {"OnRspJoinConf refused",
         [] {
             // The terminal id is the last argument but comes first in the body. For a refused
             // join it's 0, and the error code and both reasons have to come through.
             return RRtcEngineMsgTool::OnRspJoinConf(false, abnormal(11003, "full", "no seat"), 0);
         },
         R"({"stermid":0,"result":{"isok":false,"error":{"cur_error":11003,"brief_reason":"full","detail_reason":"no seat"}}})"},
        {"OnTermLeaveCAS",
         [] { return RRtcEngineMsgTool::OnTermLeaveCAS(5, abnormal(11001, "kicked", "by chair")); },
         R"({"leave_stermid":5,"leave_reason":{"cur_error":11001,"brief_reason":"kicked","detail_reason":"by chair"}})"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.make(), row.expected) << row.name;
}

// The header is the same for each message apart from endpoint and id. Both messages are made
// before the checks, so that their ids can be compared.
TEST(EngineMsgToolTest, MessageOfTheEngineSide)
{
    const slothjson::RMessage_t first =
        RRtcEngineMsgTool::genMessage("conferences:id:states", R"({"value":1})");
    const slothjson::RMessage_t second = RRtcEngineMsgTool::genMessage("terminals", "");
    EXPECT_EQ(first.header.sign, "sdkcallback");
    EXPECT_EQ(first.header.endpoint, "conferences:id:states");
    EXPECT_EQ(first.header.to, "razuvoda");
    EXPECT_EQ(first.header.from, "rtcengine");
    EXPECT_EQ(first.header.schema, 0);
    EXPECT_EQ(first.header.action, 1);
    EXPECT_EQ(first.data, R"({"value":1})");
    EXPECT_EQ(second.header.endpoint, "terminals");
    EXPECT_EQ(second.data, "");
    // Only the difference is checked, since the id itself isn't a fixed value.
    EXPECT_NE(first.header.id, second.header.id);
}

TEST(EngineMsgToolTest, SubtitleNoticeKeepsTheRollingDefaults)
{
    slothjson::RSubtitleNotice_t notice;
    // Reading the text back makes the check independent of whether rolling is left out of the text
    // or written with its default values. If parsing fails, the test stops here, because the
    // fields below would mean nothing.
    ASSERT_TRUE(slothjson::load_from_string(
        RRtcEngineMsgTool::OnIndTerAddSubtitle("welcome", subtitleSettings()), notice));
    EXPECT_EQ(notice.subtitlemsg, "welcome");
    EXPECT_EQ(notice.subtitle_info.displaytime, 30);
    EXPECT_EQ(notice.subtitle_info.msgpos, 2);
    EXPECT_EQ(notice.subtitle_info.msgcolor, "#ff0000");
    EXPECT_EQ(notice.subtitle_info.msgfontsize, 18);
    EXPECT_TRUE(notice.subtitle_info.enableMsgBg);
    EXPECT_EQ(notice.subtitle_info.msgbgcolor, "#000000");
    EXPECT_EQ(notice.subtitle_info.rollspeed, 0);
    EXPECT_TRUE(notice.subtitle_info.enablemsgroll);
}

TEST(EngineMsgToolTest, ConferenceStatusWithItsParts)
{
    VimoroRtc::ConfStatus status;
    status.confmode = 1;
    status.confname = "weekly";
    status.participants = {3, 4, 9};
    status.chairmansuid = 1001;
    status.assistchairmans = {4};
    status.duovideoterid = 9;
    status.stdterseeingstyle = 2;
    status.isduovideostart = true;
    status.isconflocked = true;
    // One false among flags that are set shows that the flags are copied, not simply switched on.
    status.isforcemute = false;
    status.isdisplaytername = true;
    status.issubtitlestart = true;
    status.subtitlemsg = "welcome";
    status.subtitle = subtitleSettings();
    status.recinfo.recstate = 3;
    status.recinfo.failreason = "disk full";
    // The second list is empty on purpose: it has to arrive as an entry of type 2 without
    // terminals, not be dropped.
    status.whitelists = {{1, {3, 4}}, {2, {}}};
    // These three have values but aren't carried over. Further down the result is compared with a
    // default-constructed status instead of fixed numbers, so the check follows the schema if a
    // default changes.
    status.callwaiting = 1;
    status.filternovideo = 1;
    status.placeholder = 1;

    slothjson::OnRspConfStatus_t body;
    ASSERT_TRUE(slothjson::load_from_string(
        RRtcEngineMsgTool::OnRspConfStatus(true, status, abnormal(0, "", "")), body));
    EXPECT_TRUE(body.result.isok);
    const slothjson::RConfStatus_t &s = body.confstatus;
    EXPECT_EQ(s.confmode, 1);
    EXPECT_EQ(s.confname, "weekly");
    EXPECT_EQ(s.participants, (std::vector<int>{3, 4, 9}));
    EXPECT_EQ(s.chairmansuid, 1001);
    EXPECT_EQ(s.assistchairmans, (std::vector<int>{4}));
    EXPECT_EQ(s.duovideoterid, 9);
    EXPECT_EQ(s.stdterseeingstyle, 2);
    EXPECT_TRUE(s.isduovideostart);
    EXPECT_TRUE(s.isconflocked);
    EXPECT_FALSE(s.isforcemute);
    EXPECT_TRUE(s.isdisplaytername);
    EXPECT_TRUE(s.issubtitlestart);
    EXPECT_EQ(s.subtitlemsg, "welcome");
    EXPECT_EQ(s.subtitle.msgfontsize, 18);
    EXPECT_TRUE(s.subtitle.enablemsgroll);
    EXPECT_EQ(s.recordinfo.recstate, 3);
    // The engine's plain failure text moves into the brief reason of an error record, whose code
    // stays 0 because the source has none.
    EXPECT_EQ(s.recordinfo.error.brief_reason, "disk full");
    EXPECT_EQ(s.recordinfo.error.cur_error, 0);
    EXPECT_EQ(s.recordinfo.display, 0);
    // Stops the test before the indexed accesses below if an entry is missing.
    ASSERT_EQ(s.whitelists.size(), 2u);
    EXPECT_EQ(s.whitelists[0].whitelisttype, 1);
    EXPECT_EQ(s.whitelists[0].terlists, (std::vector<int>{3, 4}));
    EXPECT_EQ(s.whitelists[1].whitelisttype, 2);
    EXPECT_TRUE(s.whitelists[1].terlists.empty());
    // What the conversion does not carry keeps the schema defaults.
    const slothjson::RConfStatus_t defaults;
    EXPECT_EQ(s.iscallwaiting, defaults.iscallwaiting);
    EXPECT_EQ(s.avtype, defaults.avtype);
    EXPECT_EQ(s.sharedaudio, defaults.sharedaudio);
    EXPECT_EQ(s.filternovideo, defaults.filternovideo);
    EXPECT_EQ(s.placeholder, defaults.placeholder);
}

// Converts the smaller records one at a time, without going through JSON, so a mistake shows in
// the conversion itself.
TEST(EngineMsgToolTest, RecordConversions)
{
    VimoroRtc::ZQCameraDevice camera;
    camera.srcid = 4;
    camera.type = 2;
    camera.name = "USB Camera";
    camera.uniqueId = "usb-0001";
    camera.hw_uniqueid = "hw-77";
    const slothjson::RDevice_t device = RRtcEngineMsgTool::sdkChange__CameraDeviceInfo(camera);
    EXPECT_EQ(device.type, 2);
    EXPECT_EQ(device.options.id, 4);
    EXPECT_EQ(device.options.name, "USB Camera");
    EXPECT_EQ(device.options.uniqename, "usb-0001");
    EXPECT_EQ(device.options.hardwareId, "hw-77");
    // The camera record has no subtype, so the result must keep the schema's default.
    EXPECT_EQ(device.subtype, slothjson::RDevice_t().subtype);

    VimoroRtc::ZQRollCallTable table;
    // The id needs 37 bits. Narrowed to 32 it would become 0x34567890, so the check proves that
    // the full width survives the change from unsigned to signed.
    table.rcid = 0x1234567890ULL;
    table.rcname = "morning";
    const slothjson::RRollCallTable_t rollCall = RRtcEngineMsgTool::sdkChange__RollCallTable(table);
    EXPECT_EQ(rollCall.id, 0x1234567890LL);
    EXPECT_EQ(rollCall.name, "morning");

    VimoroRtc::WhiteListInfo list;
    list.whitelisttype = 3;
    // Deliberately unsorted, so that a conversion which reorders the terminals is noticed.
    list.terlists = {8, 2, 5};
    const slothjson::WhiteListInfo_t white = RRtcEngineMsgTool::sdkChange__WhiteListInfo(list);
    EXPECT_EQ(white.whitelisttype, 3);
    EXPECT_EQ(white.terlists, (std::vector<int>{8, 2, 5}));

    VimoroRtc::RecInfo rec;
    rec.recstate = 1;
    rec.failreason = "";
    const slothjson::RRecordState_t record = RRtcEngineMsgTool::sdkChange__RecInfo(rec);
    EXPECT_EQ(record.recstate, 1);
    EXPECT_EQ(record.error.brief_reason, "");

    // The same settings as in the notice test, converted directly: the rolling defaults must come
    // from the conversion, not only from parsing.
    const slothjson::SubtitleInfo_t subtitle =
        RRtcEngineMsgTool::sdkChange__SubtitleInfo(subtitleSettings());
    EXPECT_EQ(subtitle.displaytime, 30);
    EXPECT_EQ(subtitle.msgcolor, "#ff0000");
    EXPECT_EQ(subtitle.rollspeed, 0);
    EXPECT_TRUE(subtitle.enablemsgroll);
}
