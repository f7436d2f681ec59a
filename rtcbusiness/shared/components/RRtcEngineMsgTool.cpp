/*
 * Turns conference data from the VimoroRtc SDK into slothjson structs and then into JSON text for
 * the application's message hub. The sdkChange methods copy one SDK struct into its JSON
 * counterpart and call one another for nested parts, so a terminal inside a roll call is converted
 * by the same code as one in a terminal list. The On... methods gather such parts in a message
 * body and return it as a string, while genMessage puts already encoded text under a message
 * header. The methods work only on their arguments and locals, so calls do not depend on one
 * another or on an order.
 */
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"

#include "messages/OnRspConfStatus_t.h"
#include "messages/RGroupTermList_t.h"
#include "messages/RJoinConfResult_t.h"
#include "messages/RParticipantIds_t.h"
#include "messages/RParticipantStates_t.h"
#include "messages/RRecvIMMessage_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSubtitleNotice_t.h"
#include "messages/RTermLeave_t.h"
#include "messages/RTermListRsp_t.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Zq::RRtc {

// Shared by the result-bearing bodies and by the leave notice. The numeric code is cast to int,
// and the two SDK reason texts stay separate as brief and detailed reason.
slothjson::RError_t
RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(const VimoroRtc::ZQConferenceAbnormal &e)
{
    slothjson::RError_t out;
    out.cur_error = static_cast<int>(e.errorcode);
    out.brief_reason = e.reason;
    out.detail_reason = e.reason2;
    return out;
}

// Maps an SDK device code to the termType number used in the JSON. The listed codes are compared
// whole, and only codes that match none of them reach the test on the low four bits. An unknown
// code gives 0, the same result as code 0. sameAccountChange affects two codes only: 0x9023 and 3
// give 4 and 3 for an ordinary terminal, but 0 for a same-account change.
int RRtcEngineMsgTool::terminalTypeOfDeviceCode(int code, bool sameAccountChange)
{
    // Codes match by their full value, not by a shared ending: 0x112 is in this table and gives 1,
    // while 0x212 is in neither table and falls through to 0. A new device code therefore needs
    // its own entry.
    static const int pc[] = {0x2, 0x112, 0x312, 0x512, 0x4012, 0x4112, 0x4322, 0x9022};
    static const int mobile[] = {0x1, 0x111, 0x311, 0x9021, 0x4011, 0x4111, 0x4321, 0x8121};
    const auto among = [code](const int *first, const int *last) {
        return std::find(first, last, code) != last;
    };
    if (code == 0)
        return 0;
    if (among(std::begin(pc), std::end(pc)))
        return 1;
    if (among(std::begin(mobile), std::end(mobile)))
        return 7;
    if (code == 0x8012 || code == 0x8022)
        return 8;
    if (code == 0x9023)
        return sameAccountChange ? 0 : 4;
    if (code == 3)
        return sameAccountChange ? 0 : 3;
    // Looks at the last hexadecimal digit alone, so 0x15 and 0x4115 both give 9. No code tested
    // above ends in 5, so this rule takes nothing away from them.
    if ((code & 0xF) == 5)
        return 9;
    return 0;
}

// The terminal type is settled in three steps, each able to replace the one before: the generic
// copy, then usertype or the device code, then the room system category.
slothjson::RRazUvodaItemState_t
RRtcEngineMsgTool::sdkChange__TermInfo(const VimoroRtc::TermInfo &info)
{
    slothjson::RRazUvodaItemState_t out;
    // Has to come before the termType assignments: it fills the struct as a whole, and run later
    // it could overwrite the type chosen below.
    Zq::RRtcJsonAdapter::structToJsonStruct(info, out);
    // The two numberings differ, so usertype can't be copied straight over: 4 becomes 5, while 6
    // becomes 4. For a usertype not listed here the device code decides, with the
    // ordinary-terminal meaning of 0x9023 and 3.
    switch (info.usertype) {
    case 2:
        out.termType = 2;
        break;
    case 6:
        out.termType = 4;
        break;
    case 3:
        out.termType = 3;
        break;
    case 4:
        out.termType = 5;
        break;
    case 7:
        out.termType = 6;
        break;
    default:
        out.termType = terminalTypeOfDeviceCode(info.std_termtype, false);
        break;
    }
    // Comes last so that the category wins over everything above: a terminal with usertype 2 first
    // gets 2 and then ends up as 10.
    if (info.termtype == kRoomSystemCategory)
        out.termType = 10;
    return out;
}

// This overload sets just the origin and the terminal type; the remaining fields keep the defaults
// of the JSON struct. Passing true makes device codes 0x9023 and 3 come out as 0.
slothjson::RRazUvodaItemState_t
RRtcEngineMsgTool::sdkChange__TermInfo(const VimoroRtc::SameTermChangeInfo &info)
{
    slothjson::RRazUvodaItemState_t out;
    out.fromType = info.fromtype;
    out.termType = terminalTypeOfDeviceCode(info.std_termtype, true);
    return out;
}

// Builds one device per new source, in the order of the SDK list. Only the options part is filled,
// so the device type stays at its default.
slothjson::RDevices_t RRtcEngineMsgTool::sdkChange__CameraDevicesInfo(
    const VimoroRtc::SameTermChangeVideoDeviceInfo &info)
{
    slothjson::RDevices_t out;
    for (const VimoroRtc::ZQSourceInfo &source : info.newSources) {
        slothjson::RDevice_t device;
        device.options.id = source.srcid;
        device.options.name = source.name;
        device.options.pri = source.priority;
        device.options.isOnline = source.isOnLive;
        // The live flag is sent twice, as the boolean and as a state number: 2 when live, 1 when
        // not. Both come from isOnLive and so can't disagree.
        device.options.state = source.isOnLive ? 2 : 1;
        out.devices.push_back(device);
    }
    return out;
}

// Uses the same state numbers as the camera device list, 2 for live and 1 otherwise, but leaves
// isOnline unset, so here the state alone tells whether the source is live.
slothjson::RDeviceOptions_t
RRtcEngineMsgTool::sdkChange__SorceInfo(const VimoroRtc::ZQSourceInfo &source)
{
    slothjson::RDeviceOptions_t out;
    out.id = source.srcid;
    out.pri = source.priority;
    out.name = source.name;
    out.state = source.isOnLive ? 2 : 1;
    return out;
}

// Joins the roll call's id and name with the full terminal record, whose termType follows the
// TermInfo rules. The begin and end times are passed on as the SDK delivers them, without parsing.
slothjson::RRollCallTermOption_t
RRtcEngineMsgTool::sdkChange__RollCallTermOption(const VimoroRtc::ZQRollCallTerInfo &info)
{
    slothjson::RRollCallTermOption_t out;
    out.table.id = static_cast<int64_t>(info.rcid);
    out.table.name = info.rcname;
    out.term = sdkChange__TermInfo(info.terinfo);
    out.begintime = info.text1;
    out.endtime = info.text2;
    return out;
}

// Carries three views of a roll call: the lists with their terminals, the terminal being called
// now, and the results split by outcome.
slothjson::RRollCallStateOption_t
RRtcEngineMsgTool::sdkChange__RollCallStatusInfo(const VimoroRtc::ZQConfRollCallStatus &status)
{
    slothjson::RRollCallStateOption_t out;
    out.isrollcall = status.isrollcall;
    out.isbroadcast = status.isbroadcast;
    out.maintermid = status.maintermid;
    // Terminals in these lists are converted from terinfo alone, so their begin and end times are
    // not sent here; the current terminal and the result groups do carry them.
    for (const VimoroRtc::ZQRollCallInfo &list : status.rollcalls) {
        slothjson::RRollCallTableTerms_t table;
        table.table.id = static_cast<int64_t>(list.rcid);
        table.table.name = list.rcname;
        for (const VimoroRtc::ZQRollCallTerInfo &called : list.rcterlist)
            table.terms.push_back(sdkChange__TermInfo(called.terinfo));
        out.rollcalllist.push_back(table);
    }
    out.curterinfo = sdkChange__RollCallTermOption(status.currcterinfo);
    // One entry a group: passed groups and the others apart, other kinds left out.
    for (const VimoroRtc::ZQRollCallResultGroup &group : status.results) {
        // Guards the two-way choice at the end of the loop, which sends everything other than type
        // 1 to cur_unpass. Without it a group of type 3 would be reported as not passed. With
        // groups of types 1, 3, 2, 1, cur_pass gets two entries and cur_unpass one; a group with
        // no terminals still yields an entry.
        if (group.type != 1 && group.type != 2)
            continue;
        slothjson::RRollCallTermList_t entry;
        entry.type = group.type;
        for (const VimoroRtc::ZQRollCallTerInfo &called : group.terms)
            entry.rollcallterms.push_back(sdkChange__RollCallTermOption(called));
        (group.type == 1 ? out.cur_pass : out.cur_unpass).push_back(entry);
    }
    return out;
}

// Tables keep their order, and an empty list gives an empty pollLists.
slothjson::RRtcPollTables_t
RRtcEngineMsgTool::sdkChange__PollList(const std::list<VimoroRtc::ZQAutoPollInfoTable> &tables)
{
    slothjson::RRtcPollTables_t out;
    for (const VimoroRtc::ZQAutoPollInfoTable &table : tables) {
        slothjson::RRtcPollTableOptons_t entry;
        entry.id = table.tableid;
        entry.name = table.name;
        entry.optype = table.optype;
        // Copies element by element through iterators, so the SDK container and the JSON one need
        // not be of the same type.
        entry.suids.assign(table.terms.begin(), table.terms.end());
        out.pollLists.push_back(entry);
    }
    return out;
}

// The error is written whatever ok says, so a receiver has to read isok to learn the outcome.
// Terminals keep the order of the deque.
std::string RRtcEngineMsgTool::OnRspConfTermList(bool ok,
                                                 const VimoroRtc::ZQConferenceAbnormal &error,
                                                 int masterId, int projectId,
                                                 const std::deque<VimoroRtc::TermInfo> &terms)
{
    slothjson::RTermListRsp_t body;
    body.chair_stermid = masterId;
    body.dualvideo_stermid = projectId;
    body.result.isok = ok;
    body.result.error = sdkChange_ZQConferenceAbnormal(error);
    for (const VimoroRtc::TermInfo &t : terms)
        body.termInfos.push_back(sdkChange__TermInfo(t));
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

// The conference id travels as decimal text, so 1234 becomes "1234", while the group id and type
// stay numbers and are cast to unsigned.
slothjson::RGroupMeetingRoomInfo_t
RRtcEngineMsgTool::sdkChange__GroupRoomInfo(const VimoroRtc::GroupMeetingRoomInfo &room)
{
    slothjson::RGroupMeetingRoomInfo_t out;
    out.confDomain = room.roomText;
    out.confId = std::to_string(room.confId);
    out.groupId = static_cast<unsigned>(room.groupId);
    out.groupType = static_cast<unsigned>(room.groupType);
    out.groupName = room.groupName;
    return out;
}

// Picked by argument type among the TermInfo overloads. It returns the short record of id, name
// and domain, with no terminal type.
slothjson::RTermOnlyInfo_t
RRtcEngineMsgTool::sdkChange__TermInfo(const VimoroRtc::TermOnlyInfo &info)
{
    slothjson::RTermOnlyInfo_t out;
    out.suid = info.userid;
    out.termName = info.tername;
    out.userDomain = info.userdomain;
    return out;
}

// Splits one flat SDK record into a terminal part and a group part. Of the group only id, type and
// name are set.
slothjson::RTermGroupInfo_t
RRtcEngineMsgTool::sdkChange__TermGroupInfo(const VimoroRtc::TermGroupInfo &info)
{
    slothjson::RTermGroupInfo_t out;
    out.termInfo.suid = info.suid;
    out.termInfo.termName = info.tername;
    out.termInfo.userDomain = info.userDomain;
    out.userGroup.groupId = static_cast<unsigned>(info.gmrid);
    out.userGroup.groupType = static_cast<unsigned>(info.gmrtype);
    out.userGroup.groupName = info.gmrname;
    return out;
}

// Pairs one room with its terminals in their short form; OnRspGroupTermList calls this once for
// each group.
slothjson::RGroupTermsInfo_t
RRtcEngineMsgTool::sdkChange__GroupTermsInfo(const VimoroRtc::OnceGroupTermsInfo &group)
{
    slothjson::RGroupTermsInfo_t out;
    out.userGroup = sdkChange__GroupRoomInfo(group.room_info);
    for (const VimoroRtc::TermOnlyInfo &term : group.terms)
        out.termInfos.push_back(sdkChange__TermInfo(term));
    return out;
}

std::string
RRtcEngineMsgTool::OnRspGroupTermList(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                      const std::deque<VimoroRtc::OnceGroupTermsInfo> &groups)
{
    slothjson::RGroupTermList_t body;
    body.result.isok = ok;
    body.result.error = sdkChange_ZQConferenceAbnormal(error);
    for (const VimoroRtc::OnceGroupTermsInfo &group : groups)
        body.groupList.push_back(sdkChange__GroupTermsInfo(group));
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

namespace {

// Encodes full terminal records, termType included. An empty list still produces a body, with no
// participants in it.
std::string participants(const std::list<VimoroRtc::TermInfo> &terms)
{
    slothjson::RParticipantStates_t body;
    for (const VimoroRtc::TermInfo &t : terms)
        body.participants.push_back(RRtcEngineMsgTool::sdkChange__TermInfo(t));
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

} // namespace

// Sends complete records, unlike the removal notice below, which sends bare ids.
std::string RRtcEngineMsgTool::OnUpdateAddPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    return participants(terms);
}

std::string RRtcEngineMsgTool::OnUpdateDelPaticipants(const std::list<VimoroRtc::TermInfo> &terms)
{
    // The leavers are named by their user ids alone: the conference and
    // terminal managers remove them by user id.
    slothjson::RParticipantIds_t body;
    for (const VimoroRtc::TermInfo &t : terms)
        body.participants.push_back(static_cast<int>(t.suid));
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

namespace {

// The encoded body, or the empty text when it does not encode.
template <typename T> std::string encoded(const T &body)
{
    // Clearing after a failed dump discards whatever it left in the string, so callers get either
    // a complete body or an empty one.
    std::string text;
    if (!slothjson::dump_to_string(body, text))
        text.clear();
    return text;
}

// Converts each unsigned id to int, keeping order and duplicates. Ids up to 2147483647 keep their
// value; a larger one would normally come out negative.
std::vector<int> intList(const std::list<uint32_t> &ids)
{
    return std::vector<int>(ids.begin(), ids.end());
}

} // namespace

// The endpoint is the only part of the header that varies; schema and action are fixed, so
// responses and notices alike go out as updates. data is expected to be encoded already, as the
// methods returning a string here deliver it.
slothjson::RMessage_t RRtcEngineMsgTool::genMessage(const std::string &endpoint,
                                                    const std::string &data)
{
    using Zq::RMessage::RMessageTool;
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("sdkcallback", endpoint.c_str(), "razuvoda", "rtcengine",
                                      Zq::RMessage::eSchemaV1, Zq::RMessage::eActionUpdate),
        data);
}

// Wraps the flag in an object with a value field, so that even a single value travels as a JSON
// body.
std::string RRtcEngineMsgTool::data_bool(bool value)
{
    slothjson::RSingleValue_bool_t body;
    body.value = value;
    return encoded(body);
}

std::string RRtcEngineMsgTool::data_int(int value)
{
    slothjson::RSingleValue_int_t body;
    body.value = value;
    return encoded(body);
}

// The text and its display settings are separate fields of the body, as they are in the conference
// status.
std::string RRtcEngineMsgTool::OnIndTerAddSubtitle(const std::string &text,
                                                   const VimoroRtc::SubtitleInfo &info)
{
    slothjson::RSubtitleNotice_t body;
    body.subtitle_info = sdkChange__SubtitleInfo(info);
    body.subtitlemsg = text;
    return encoded(body);
}

std::string RRtcEngineMsgTool::OnRecvIMMessage(int fromTermId, const std::string &message)
{
    slothjson::RRecvIMMessage_t body;
    body.from_stermid = fromTermId;
    body.message = message;
    return encoded(body);
}

// The status is converted even when ok is false, so the body then holds whatever the SDK passed
// along with the error.
std::string RRtcEngineMsgTool::OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                                               const VimoroRtc::ZQConferenceAbnormal &error)
{
    slothjson::OnRspConfStatus_t body;
    body.confstatus = sdkChange__ConfStatus(status);
    body.result.isok = ok;
    body.result.error = sdkChange_ZQConferenceAbnormal(error);
    return encoded(body);
}

// termId is copied without regard to ok, so it should be read together with isok.
std::string RRtcEngineMsgTool::OnRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                             int termId)
{
    slothjson::RJoinConfResult_t body;
    body.stermid = termId;
    body.result.isok = ok;
    body.result.error = sdkChange_ZQConferenceAbnormal(error);
    return encoded(body);
}

// There is no isok here: the error struct serves as the reason for leaving.
std::string RRtcEngineMsgTool::OnTermLeaveCAS(int termId,
                                              const VimoroRtc::ZQConferenceAbnormal &error)
{
    slothjson::RTermLeave_t body;
    body.leave_stermid = termId;
    body.leave_reason = sdkChange_ZQConferenceAbnormal(error);
    return encoded(body);
}

// Describes the device itself, with its type and both unique ids. Priority, online flag and state
// are not set, unlike in the list built from ZQSourceInfo.
slothjson::RDevice_t
RRtcEngineMsgTool::sdkChange__CameraDeviceInfo(const VimoroRtc::ZQCameraDevice &device)
{
    slothjson::RDevice_t out;
    out.type = device.type;
    out.options.id = device.srcid;
    out.options.name = device.name;
    out.options.uniqename = device.uniqueId;
    out.options.hardwareId = device.hw_uniqueid;
    return out;
}

// Flattens the whole conference state into one struct. Id lists go through intList and the
// chairman's id gets the same cast to int, so an id compares equal wherever it appears in the
// result.
slothjson::RConfStatus_t
RRtcEngineMsgTool::sdkChange__ConfStatus(const VimoroRtc::ConfStatus &status)
{
    slothjson::RConfStatus_t out;
    out.confmode = status.confmode;
    out.confname = status.confname;
    out.participants = intList(status.participants);
    out.chairmansuid = static_cast<int>(status.chairmansuid);
    out.assistchairmans = intList(status.assistchairmans);
    out.duovideoterid = status.duovideoterid;
    out.stdterseeingstyle = status.stdterseeingstyle;
    out.isduovideostart = status.isduovideostart;
    out.isconflocked = status.isconflocked;
    out.isforcemute = status.isforcemute;
    out.isdisplaytername = status.isdisplaytername;
    out.issubtitlestart = status.issubtitlestart;
    out.subtitlemsg = status.subtitlemsg;
    out.subtitle = sdkChange__SubtitleInfo(status.subtitle);
    out.recordinfo = sdkChange__RecInfo(status.recinfo);
    for (const VimoroRtc::WhiteListInfo &list : status.whitelists)
        out.whitelists.push_back(sdkChange__WhiteListInfo(list));
    return out;
}

// Of the error only the brief text is filled; its numeric code keeps the default, so it says
// nothing about why recording failed.
slothjson::RRecordState_t RRtcEngineMsgTool::sdkChange__RecInfo(const VimoroRtc::RecInfo &info)
{
    slothjson::RRecordState_t out;
    out.recstate = info.recstate;
    out.error.brief_reason = info.failreason;
    return out;
}

slothjson::RRollCallTable_t
RRtcEngineMsgTool::sdkChange__RollCallTable(const VimoroRtc::ZQRollCallTable &table)
{
    slothjson::RRollCallTable_t out;
    out.id = static_cast<int64_t>(table.rcid);
    out.name = table.rcname;
    return out;
}

// Holds appearance and display time only; the subtitle's text is carried next to it in subtitlemsg
// by both callers.
slothjson::SubtitleInfo_t
RRtcEngineMsgTool::sdkChange__SubtitleInfo(const VimoroRtc::SubtitleInfo &info)
{
    slothjson::SubtitleInfo_t out;
    out.displaytime = static_cast<int>(info.displaytime);
    out.msgpos = info.msgpos;
    out.msgcolor = info.msgcolor;
    out.msgfontsize = info.msgfontsize;
    out.enableMsgBg = info.enablemsgbg;
    out.msgbgcolor = info.msgbgcolor;
    return out;
}

// The ids get the same int conversion as the participant list, so the two can be matched against
// each other.
slothjson::WhiteListInfo_t
RRtcEngineMsgTool::sdkChange__WhiteListInfo(const VimoroRtc::WhiteListInfo &list)
{
    slothjson::WhiteListInfo_t out;
    out.whitelisttype = list.whitelisttype;
    out.terlists = intList(list.terlists);
    return out;
}

} // namespace Zq::RRtc
