#pragma once

#include "sandrip_export.h"

#include <cstdint>
#include <string>

namespace slothjson {
struct RResult_t;
struct RSandripResult_t;
struct RSandripLoginRsp_t;
struct RSandripModifyUserRsp_t;
struct RSandripResetPasswordRsp_t;
struct RSandripGetCertCodeRsp_t;
struct RAskForPresidiumRsp_t;
struct RSandripInviteOnLineRsp_t;
struct RRtcClientConfigRsp_t;
struct RSandripGetClientConfigRsp_t;
struct RSandripGetCompanyConfigRsp_t;
struct RSandripGetPasswordCheckConfigRsp_t;
struct RSandripGetSystemConfigRsp_t;
struct RSandripGetVersionRsp_t;
struct RSingleValue_string_t;
struct RVideoWaterMarkInfo_t;
struct PelmarkLists_t;
struct RMeetListDetialResponse_t;
struct RRtcConfPersonalInfoRsp_t;
struct RRtcScheduleListResponse_t;
struct RRtcUpdateConferenceInfoRsp_t;
struct RSandripJoinMeetingRsp_t;
struct RSandripMeetListResponse_t;
struct RSandripMeetinghasPwsRsp_t;
struct RAskForPresidiumStatusRsp_t;
struct RAudientListRsp_t;
struct RGroupList_t;
struct RMemberList_t;
struct RRosterGroupMember_Response_t;
struct RRosterList_t;
struct RRoster_t;
struct RDictionaryGetResponse_t;
struct RDictionaryInfo_t;
struct RRCreateRecorder_Response_t;
struct RRecordPlayUrl_Response_t;
struct RRecordPerminnionMember_t;
struct RRecords_Response_t;
struct RRtcLiveUrl_t;
} // namespace slothjson

// Reply parsers: one overload per record they fill. They read the reply text
// as JSON (text that is not a JSON object reads as an empty object), fill the
// record in place, keep no state and write no log lines. The V6 overloads
// are the twins whose reading differs.

// User account.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripLoginRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RSandripLoginRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripModifyUserRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripResetPasswordRsp_t &rsp);
// The SMS-code reply: "isSuccess", then "code"; "errorCode" is not read.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripResult_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripGetCertCodeRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RAskForPresidiumRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripInviteOnLineRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RSandripInviteOnLineRsp_t &rsp);
// The verdict only, into a caller's status.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RResult_t &result);

// Configuration.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRtcClientConfigRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripGetClientConfigRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripGetCompanyConfigRsp_t &rsp);
SANDRIP_EXPORT void
parse_response_json2rmessage(const std::string &text,
                             slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp);
SANDRIP_EXPORT void
parse_response_json2rmessageV6(const std::string &text,
                               slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripGetSystemConfigRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RSandripGetSystemConfigRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripGetVersionRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSingleValue_string_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RVideoWaterMarkInfo_t &info,
                                                 slothjson::RResult_t &result);

// Meeting lists and details.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::PelmarkLists_t &lists,
                                                 slothjson::RResult_t &result,
                                                 const slothjson::RSandripLoginRsp_t &login);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::PelmarkLists_t &lists,
                                                   slothjson::RResult_t &result,
                                                   const slothjson::RSandripLoginRsp_t &login);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RMeetListDetialResponse_t &rsp,
                                                 slothjson::RResult_t &result,
                                                 const slothjson::RSandripLoginRsp_t &login);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RMeetListDetialResponse_t &rsp,
                                                   slothjson::RResult_t &result,
                                                   const slothjson::RSandripLoginRsp_t &login);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRtcConfPersonalInfoRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RRtcConfPersonalInfoRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRtcScheduleListResponse_t &rsp,
                                                 slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRtcUpdateConferenceInfoRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RRtcUpdateConferenceInfoRsp_t &rsp);

// Join, start and the smaller meeting replies.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripJoinMeetingRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripMeetListResponse_t &rsp,
                                                 slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RSandripMeetListResponse_t &rsp,
                                                   slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RSandripMeetinghasPwsRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RSandripMeetinghasPwsRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RAskForPresidiumStatusRsp_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RAudientListRsp_t &rsp);

// Address book and terminals.
SANDRIP_EXPORT void parse_allgroups_json2rmessage(const std::string &text,
                                                  slothjson::RGroupList_t &list,
                                                  slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RGroupList_t &list,
                                                 slothjson::RResult_t &result, bool withParentId);
SANDRIP_EXPORT void parse_allrooms_json2rmessage(const std::string &text,
                                                 slothjson::RMemberList_t &list,
                                                 slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RMemberList_t &list,
                                                 slothjson::RResult_t &result, bool withGroupId);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRosterGroupMember_Response_t &rsp,
                                                 slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRosterList_t &list,
                                                 slothjson::RResult_t &result);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRoster_t &roster,
                                                 slothjson::RResult_t &result);

// Dictionaries. The V6 options reader sets the result's code from the
// verdict ("200" or "404"); neither reads the reply's "code".
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RDictionaryGetResponse_t &rsp,
                                                 slothjson::RResult_t &status);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RDictionaryGetResponse_t &rsp,
                                                   slothjson::RResult_t &status);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RDictionaryInfo_t &rsp,
                                                 slothjson::RResult_t &status);

// Recordings and lives. The list readers return false when an entry's
// recording id (or report id) is no decimal number: the entries before it
// stay, it and the later ones are dropped, and the caller treats the answer
// as failed.
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRCreateRecorder_Response_t &rsp,
                                                 slothjson::RResult_t &status);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRecordPlayUrl_Response_t &rsp,
                                                 slothjson::RResult_t &status);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRecordPerminnionMember_t &rsp);
SANDRIP_EXPORT void parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RRecordPerminnionMember_t &rsp);
SANDRIP_EXPORT bool parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRecords_Response_t &rsp,
                                                 slothjson::RResult_t &status);
SANDRIP_EXPORT bool parse_response_json2rmessageV6(const std::string &text,
                                                   slothjson::RRecords_Response_t &rsp,
                                                   slothjson::RResult_t &status);
SANDRIP_EXPORT bool parse_shared_records_json2rmessage(const std::string &text,
                                                       slothjson::RRecords_Response_t &rsp,
                                                       slothjson::RResult_t &status);
SANDRIP_EXPORT bool parse_shared_records_json2rmessageV6(const std::string &text,
                                                         slothjson::RRecords_Response_t &rsp,
                                                         slothjson::RResult_t &status);
SANDRIP_EXPORT void parse_response_json2rmessage(const std::string &text,
                                                 slothjson::RRtcLiveUrl_t &rsp);

// The local start time "yyyy-MM-dd hh:mm:ss" in milliseconds since 1970;
// 0 for text of any other shape.
SANDRIP_EXPORT std::int64_t recordStartTimeMs(const std::string &startTime);
// A decimal text as a signed 64-bit value the way strtoll reads it (blanks,
// sign, digits up to the first other character); false for text without
// digits there or a value out of range.
SANDRIP_EXPORT bool recordIdValue(const std::string &text, std::int64_t &value);
