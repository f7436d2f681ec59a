/*
 * Declares a facade of static calls with no data members, so settings outlive any instance and
 * apply to the whole process. A typical operation builds a body from its request, posts it to a V6
 * path with the token, and has a reader turn the answer into a response struct returned by value.
 * Where a call also takes an RResult_t, the verdict comes back there, so test it before using the
 * returned struct. Calls with `answer` and `outcome` hand back the service's text instead of a
 * struct. Set the address before the first request; until then the built-in default applies.
 */
#pragma once

#include "sandrip_export.h"

#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripGetVersionRsp_t.h"

#include <string>

// The service's REST API, version 6: its process-wide address, language and
// API version (the settings of the two API families are independent), and
// the operations, each the twin of the V2/V3 operation of its name against
// the V6 paths, bodies and readers. Every call but the logins, the
// certificate code and the client configuration carries the caller's token
// as its Authorization header. The meeting and recording lists are fetched
// page by page in full, within a bound whatever the service's figures say.
class SANDRIP_EXPORT RRazUvodaRestfulMgrV6
{
public:
    // Instances carry no state, so copies are interchangeable and constructing one sets nothing
    // up.
    RRazUvodaRestfulMgrV6() = default;
    RRazUvodaRestfulMgrV6(const RRazUvodaRestfulMgrV6 &) = default;
    RRazUvodaRestfulMgrV6 &operator=(const RRazUvodaRestfulMgrV6 &) = default;
    // Virtual, so a derived object can be deleted through a pointer to this class; the definition
    // sits in the .cpp file.
    virtual ~RRazUvodaRestfulMgrV6();

    // The text is stored exactly as given. getRecordDownloadUrl() puts the path directly behind it
    // with no separator added, so the value has to join up with the paths as they are. Addresses
    // already handed out do not change.
    static void setRestfulDomain(std::string domain);
    // Returns a copy, so two calls in a row can differ if the address is set in between. Read it
    // once and keep the value where several pieces must agree.
    static std::string restfulDomain();
    // The language is kept by the V6 parameter maker, not by this class.
    static void updateAppLanguage(std::string language);
    // The version is one path segment ([A-Za-z0-9._-], not "." or ".."); any
    // other text is refused and the current version kept.
    static bool updateVersion(std::string version);
    // Delegates to the V2/V3 function of the same name and reads none of the V6 settings, so a
    // change there shows up here too.
    static slothjson::RSandripGetVersionRsp_t
    format_restfulDomainCache(const slothjson::RSandripDoamins_t &domains);

    // User, login and configuration.
    static slothjson::RSingleValue_string_t _get_NamePlatUrl(const slothjson::RNamePlatUrl_t &req);
    static slothjson::RSandripGetCertCodeRsp_t
    getCertCode(const slothjson::RSandripGetCertCodeReq_t &req);
    static slothjson::RSandripResult_t getCheckCodeV3Qt(const slothjson::RGetCheckCodeReq_t &req);
    static slothjson::RSandripGetClientConfigRsp_t
    getClientConfigInfo(const slothjson::RSandripGetClientConfigReq_t &req);
    static slothjson::RDictionaryGetResponse_t
    getDictionaryGetV3(const slothjson::RDictionaryGetRequest_t &req, slothjson::RResult_t &result);
    static slothjson::RSandripGetVersionRsp_t
    getRestfulVersionQt(const slothjson::RSandripGetVersionReq_t &req);
    static slothjson::RDictionaryInfo_t
    get_DictionaryInfoV3(const slothjson::RDictionaryRequest_t &req, slothjson::RResult_t &result);
    static slothjson::RResult_t get_WaterMarkInfoV3(const slothjson::RVideoWaterMarkRequest_t &req,
                                                    slothjson::RResult_t &result);
    static slothjson::RRtcClientConfigRsp_t
    get_clientCompanyConfigV3(const slothjson::RRtcClientCheckConfigReq_t &req);
    static slothjson::RSandripGetCompanyConfigRsp_t
    get_companyconfig(const slothjson::RRestfulRequestHead_t &req);
    static slothjson::RSandripGetPasswordCheckConfigRsp_t
    get_pwdCheckConfigV3(const slothjson::RSandripGetPasswordCheckConfigReq_t &req);
    // Same name and response as the overload above; the request type alone selects which one runs,
    // so changing a variable's type at the call site can silently switch operations.
    static slothjson::RSandripGetPasswordCheckConfigRsp_t
    get_pwdCheckConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req);
    static slothjson::RSandripGetSystemConfigRsp_t
    get_systemConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req);
    static slothjson::RSandripLoginRsp_t update_loginV3Qt(const slothjson::RSandripLoginReq_t &req);
    // Takes and returns the same types as update_loginV3Qt(), so the compiler cannot notice when
    // one is called in place of the other.
    static slothjson::RSandripLoginRsp_t
    update_SMSloginV3Qt(const slothjson::RSandripLoginReq_t &req);
    static slothjson::RSandripLoginRsp_t
    update_ADloginV3Qt(const slothjson::RSandripADLoginReq_t &req);
    static slothjson::RSandripModifyUserRsp_t
    update_modifyuserinfoV3Qt(const slothjson::RSandripModifyUserReq_t &req);
    static slothjson::RSandripResetPasswordRsp_t
    update_resetpasswordV3Qt(const slothjson::RSandripResetPasswordReq_t &req);

    // Conferences.
    static slothjson::RSandripMeetListResponse_t
    create_ScheduleMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                                 slothjson::RResult_t &result);
    // Shares its request, response and status types with create_ScheduleMeetingListV3(). Only the
    // name separates creating from editing, so check it when moving calls around.
    static slothjson::RSandripMeetListResponse_t
    update_editMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                             slothjson::RResult_t &result);
    static slothjson::RSandripMeetListResponse_t
    delete_MeetingListV3(const slothjson::ROperatorMettingListRequest_t &req,
                         slothjson::RResult_t &result);
    // `login` is taken by value, unlike in get_MeetingListV3(): the call works on its own copy,
    // and the caller's login object is not assigned to.
    static slothjson::RMeetListDetialResponse_t
    get_MeetingDetialV3(const slothjson::ROperatorMettingListRequest_t &req,
                        slothjson::RSandripLoginRsp_t login, slothjson::RResult_t &result);
    static slothjson::PelmarkLists_t get_MeetingListV3(const slothjson::RMeetListRequest_t &req,
                                                       const slothjson::RSandripLoginRsp_t &login,
                                                       slothjson::RResult_t &result);
    static slothjson::RRtcScheduleListResponse_t
    getScheduleListV3(const slothjson::RRtcScheduleListRequest_t &req,
                      slothjson::RResult_t &result);
    static slothjson::RRtcConfPersonalInfoRsp_t
    get_personalConfInfoV3(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    static slothjson::RRtcUpdateConferenceInfoRsp_t
    update_ConferenceInfoV3Qt(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    static slothjson::RSandripMeetinghasPwsRsp_t
    update_getconferencehaspwsV3Qt(const slothjson::RSandripMeetinghasPwsReq_t &req);
    // The returned number is all the caller gets back: there is no response struct and no status
    // parameter.
    static int update_inviteCallonlineV3(const slothjson::RConferenceCallInvite_t &req);
    static slothjson::RSandripInviteOnLineRsp_t
    update_inviteV3(const slothjson::RSandripInviteReq_t &req);
    static slothjson::RSandripInviteOnLineRsp_t
    update_inviteonlineV3Qt(const slothjson::RSandripInviteOnLineReq_t &req);
    static slothjson::RSandripJoinMeetingRsp_t
    update_joinmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req);
    // Identical in signature to update_joinmeetingV3(), so nothing but the name tells starting
    // from joining.
    static slothjson::RSandripJoinMeetingRsp_t
    update_startmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req);

    // Address books and terminals.
    static slothjson::RGroupList_t
    get_AllTerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                slothjson::RResult_t &result);
    // One call sends one paged request and does not go on to further pages, unlike the recording
    // lists. A caller who wants more has to call again with another page in the request.
    static slothjson::RMemberList_t
    get_AllTerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                               slothjson::RResult_t &result);
    static slothjson::RGroupList_t
    get_TerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                             slothjson::RResult_t &result);
    // Uses a different path from get_TerminalGroupsInfoV3() and runs the group reader with its
    // parent-id flag on, where that call leaves it off. The two results share a type but are not
    // interchangeable.
    static slothjson::RGroupList_t
    get_TerminalGroupsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_TerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                            slothjson::RResult_t &result);
    // The room counterpart of the call above: its own path, and the member reader with the
    // group-id flag on.
    static slothjson::RMemberList_t
    get_TerminalRoomsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                               slothjson::RResult_t &result);
    static slothjson::RGroupList_t
    get_GroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                     slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_MembersInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                      slothjson::RResult_t &result);
    static slothjson::RGroupList_t get_GroupDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                  slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_MemberDevV3(const slothjson::RRosterGroupItem_Request_t &req, slothjson::RResult_t &result);
    static slothjson::RRoster_t
    get_GroupsAndMembersFromGroupV3(const slothjson::RRosterGroupItem_Request_t &req,
                                    slothjson::RResult_t &result);
    // Starts from a whole book (RRosterItem_Request_t), where get_GroupsAndMembersFromGroupV3()
    // starts from a group; both answers go through the same kind of reader into an RRoster_t.
    static slothjson::RRoster_t
    get_GroupsAndMembersFromRosterV3(const slothjson::RRosterItem_Request_t &req,
                                     slothjson::RResult_t &result);
    // The response's own result.code is set to the OK code before the answer is read, so it stays
    // OK unless the reader writes another. Rely on `result` for the verdict.
    static slothjson::RRosterGroupMember_Response_t
    get_MemberInfoV3(const slothjson::RRosterMember_Request_t &req, slothjson::RResult_t &result);
    static slothjson::RRosterList_t get_BooksIdInfoV3(const slothjson::RRosters_Request_t &req,
                                                      slothjson::RResult_t &result);
    // Posts to the same path as get_BooksIdInfoV3() but leaves the text in `answer` for the caller
    // to decode.
    static void get_BooksIdInfoV3_V2(const slothjson::RRostersNew_Request_t &req,
                                     std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_BooksAuthorityV3(const slothjson::RRostersNew_Request_t &req,
                                     std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                   std::string &answer, slothjson::RMessageResult_t &outcome);
    // The raw-text form of get_GroupDevV3(), on the same path; the flag that asks the reader for
    // parent ids has no part here, since no group list is built.
    static void get_GroupDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                  std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_MemberDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                   std::string &answer, slothjson::RMessageResult_t &outcome);
    // Asks for no decoding of the answer (Decode::None), while get_membersByPageV3() asks for
    // Decode::StatusOfAnswer. Do not assume `outcome` reflects the same thing in both.
    static void get_groupsByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                   std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_membersByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                    std::string &answer, slothjson::RMessageResult_t &outcome);

    // Lives and recordings.
    static slothjson::RRtcLiveUrl_t getLiveUrl(const slothjson::RSandripGetLiveUrlRsp_t &req);
    // Once an answer has been decoded, only result.isok is written, from the answer's isSuccess.
    // Other fields of `result` keep what the caller passed in, so start with a fresh one.
    static slothjson::RLives_Response_t get_LivesInfoV3(const slothjson::RLivesRequest_t &req,
                                                        slothjson::RResult_t &result);
    // The download address, built and not sent; it holds credentials.
    static slothjson::RSingleValue_string_t
    getRecordDownloadUrl(const slothjson::RDownloadRecordRequest_t &req);
    // The response's url is filled with the current V6 address, replacing whatever the answer put
    // there.
    static slothjson::RRecordPlayUrl_Response_t
    getRecordSign(const slothjson::RRecordPlayUrlRequest_t &req, slothjson::RResult_t &result);
    // Both lists page through in full (1000 a page); the request ends on the
    // last page asked for.
    static slothjson::RRecords_Response_t get_RecordsInfo(slothjson::RRecordRequest_t &req,
                                                          slothjson::RResult_t &result);
    // The page number and size in `req` are overwritten, so a caller cannot ask for one page or a
    // smaller one. Do not share one request object between threads. If a later page fails, the
    // entries gathered so far are still returned and `result` tells of the failure.
    static slothjson::RRecords_Response_t get_ShareRecordsInfo(slothjson::RRecordRequest_t &req,
                                                               slothjson::RResult_t &result);
    // There is no separate status parameter: the verdict is in the `result` member of the returned
    // struct.
    static slothjson::RRecordPerminnionMember_t
    get_RecordPermissionV3(const slothjson::RMessageIntString_t &req,
                           const slothjson::RRestfulRequestHead_t &head);
    // Returns the verdict only. The option carries no request head, so the head with the token is
    // passed beside it.
    static slothjson::RResult_t
    update_RecordPermissionStateV3(slothjson::RRecordPermissionOption_t req,
                                   const slothjson::RRestfulRequestHead_t &head);
    static slothjson::RRCreateRecorder_Response_t
    update_creteRecorder(const slothjson::RCreateRecorderRequest_t &req,
                         slothjson::RResult_t &result);
};
