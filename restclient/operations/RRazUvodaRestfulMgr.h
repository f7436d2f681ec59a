#pragma once

#include "sandrip_export.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RResult_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripGetCertCodeRsp_t.h"
#include "messages/RSandripGetClientConfigRsp_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordRsp_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RSingleValue_string_t.h"

#include "messages/RAskForPresidiumRsp_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RDeletedRecords_Response_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRtcLiveUrl_t.h"

#include "restclient/operations/ZQSandripParmMake.h"

#include <string>

namespace slothjson {
struct RDeletedRecordInfoRequest_t;
} // namespace slothjson

// The service's REST API, versions 2 and 3. Every operation is one
// synchronous exchange on the caller's thread (at most the transport's
// time-out); failures come back in status records, never as exceptions.
class SANDRIP_EXPORT RRazUvodaRestfulMgr
{
public:
    RRazUvodaRestfulMgr() = default;
    RRazUvodaRestfulMgr(const RRazUvodaRestfulMgr &) = default;
    RRazUvodaRestfulMgr &operator=(const RRazUvodaRestfulMgr &) = default;
    virtual ~RRazUvodaRestfulMgr();

    // Process-wide settings. The domain is "https://host[:port]"; calls made
    // with any other text fail with "808" and send nothing.
    static void setRestfulDomain(std::string domain);
    static std::string restfulDomain();
    static void updateAppLanguage(std::string language);
    static slothjson::RSandripGetVersionRsp_t
    format_restfulDomainCache(const slothjson::RSandripDoamins_t &domains);

    // User, login and configuration.
    static slothjson::RSandripLoginRsp_t update_loginV3Qt(const slothjson::RSandripLoginReq_t &req);
    static slothjson::RSandripLoginRsp_t update_loginV2Qt(const slothjson::RSandripLoginReq_t &req);
    static slothjson::RSandripLoginRsp_t
    update_SMSloginV3Qt(const slothjson::RSandripLoginReq_t &req);
    static slothjson::RSandripLoginRsp_t
    update_ADloginV3Qt(const slothjson::RSandripADLoginReq_t &req);
    static slothjson::RSandripLoginRsp_t
    update_ADloginV2Qt(const slothjson::RSandripADLoginReq_t &req);
    static slothjson::RSandripResult_t getCheckCodeV3Qt(const slothjson::RGetCheckCodeReq_t &req);
    static slothjson::RSandripGetCertCodeRsp_t
    getCertCode(const slothjson::RSandripGetCertCodeReq_t &req);
    static slothjson::RSandripModifyUserRsp_t
    update_modifyuserinfoV3Qt(const slothjson::RSandripModifyUserReq_t &req);
    static slothjson::RSandripModifyUserRsp_t
    update_modifyuserinfoV2Qt(const slothjson::RSandripModifyUserReq_t &req);
    static slothjson::RSandripResetPasswordRsp_t
    update_resetpasswordV3Qt(const slothjson::RSandripResetPasswordReq_t &req);
    static slothjson::RSandripResetPasswordRsp_t
    update_resetpasswordV2Qt(const slothjson::RSandripResetPasswordReq_t &req);
    static slothjson::RSandripGetVersionRsp_t
    getRestfulVersionQt(const slothjson::RSandripGetVersionReq_t &req);
    static slothjson::RSandripGetClientConfigRsp_t
    getClientConfigInfo(const slothjson::RSandripGetClientConfigReq_t &req);
    static slothjson::RSingleValue_string_t _get_NamePlatUrl(const slothjson::RNamePlatUrl_t &req);
    static slothjson::RRtcClientConfigRsp_t
    get_clientCompanyConfigV3(const slothjson::RRtcClientCheckConfigReq_t &req);
    static slothjson::RSandripGetCompanyConfigRsp_t
    get_companyconfig(const slothjson::RRestfulRequestHead_t &req);
    static slothjson::RSandripGetPasswordCheckConfigRsp_t
    get_pwdCheckConfigV3(const slothjson::RSandripGetPasswordCheckConfigReq_t &req);
    static slothjson::RSandripGetPasswordCheckConfigRsp_t
    get_pwdCheckConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req);
    static slothjson::RSandripGetSystemConfigRsp_t
    get_systemConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req);
    static slothjson::RResult_t get_WaterMarkInfoV3(const slothjson::RVideoWaterMarkRequest_t &req,
                                                    slothjson::RResult_t &result);

    // Conferences.
    static slothjson::RSandripJoinMeetingRsp_t
    update_startmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req);
    static slothjson::RSandripJoinMeetingRsp_t
    update_startmeetingV2(const slothjson::RSandripJoinMeetingReq_t &req);
    static slothjson::RSandripJoinMeetingRsp_t
    update_joinmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req);
    static slothjson::RSandripJoinMeetingRsp_t
    update_joinmeetingV2(const slothjson::RSandripJoinMeetingReq_t &req);
    static slothjson::RSandripMeetinghasPwsRsp_t
    update_getconferencehaspwsV3Qt(const slothjson::RSandripMeetinghasPwsReq_t &req);
    static slothjson::RSandripMeetinghasPwsRsp_t
    update_getconferencehaspwsV2Qt(const slothjson::RSandripMeetinghasPwsReq_t &req);
    static slothjson::RSandripInviteOnLineRsp_t
    update_inviteV3(const slothjson::RSandripInviteReq_t &req);
    static slothjson::RSandripInviteOnLineRsp_t
    update_inviteV2(const slothjson::RSandripInviteReq_t &req);
    static slothjson::RSandripInviteOnLineRsp_t
    update_inviteonlineV3Qt(const slothjson::RSandripInviteOnLineReq_t &req);
    static slothjson::RSandripInviteOnLineRsp_t
    update_inviteonlineV2Qt(const slothjson::RSandripInviteOnLineReq_t &req);
    static int update_inviteCallonlineV3(const slothjson::RConferenceCallInvite_t &req);
    static slothjson::RRtcUpdateConferenceInfoRsp_t
    update_ConferenceInfoV3Qt(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    static slothjson::RRtcUpdateConferenceInfoRsp_t
    update_ConferenceInfoV2Qt(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    static slothjson::RRtcConfPersonalInfoRsp_t
    get_personalConfInfoV3(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    static slothjson::PelmarkLists_t get_MeetingListV3(const slothjson::RMeetListRequest_t &req,
                                                       const slothjson::RSandripLoginRsp_t &login,
                                                       slothjson::RResult_t &result);
    static slothjson::RMeetListDetialResponse_t
    get_MeetingDetialV3(const slothjson::ROperatorMettingListRequest_t &req,
                        slothjson::RSandripLoginRsp_t login, slothjson::RResult_t &result);
    static slothjson::RSandripMeetListResponse_t
    create_ScheduleMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                                 slothjson::RResult_t &result);
    static slothjson::RSandripMeetListResponse_t
    update_editMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                             slothjson::RResult_t &result);
    static slothjson::RSandripMeetListResponse_t
    delete_MeetingListV3(const slothjson::ROperatorMettingListRequest_t &req,
                         slothjson::RResult_t &result);
    static slothjson::RRtcScheduleListResponse_t
    getScheduleListV3(const slothjson::RRtcScheduleListRequest_t &req,
                      slothjson::RResult_t &result);

    // Dictionaries. The transport's outcome lands in the response's result;
    // a failed exchange or an unreadable answer also marks the caller's
    // status failed.
    static slothjson::RDictionaryGetResponse_t
    getDictionaryGetV3(const slothjson::RDictionaryGetRequest_t &req, slothjson::RResult_t &result);
    static slothjson::RDictionaryInfo_t
    get_DictionaryInfoV3(const slothjson::RDictionaryRequest_t &req, slothjson::RResult_t &result);

    // Address books and terminals, answer read into a response record. A
    // failed exchange returns a new record and marks the caller's status
    // failed with the transport's code.
    static slothjson::RGroupList_t
    get_AllTerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                                slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_AllTerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                               slothjson::RResult_t &result);
    static slothjson::RGroupList_t
    get_TerminalGroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                             slothjson::RResult_t &result);
    static slothjson::RGroupList_t
    get_TerminalGroupsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_TerminalRoomsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                            slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_TerminalRoomsInfoDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                               slothjson::RResult_t &result);
    static slothjson::RGroupList_t
    get_GroupsInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                     slothjson::RResult_t &result);
    static slothjson::RGroupList_t get_GroupDevV3(const slothjson::RRosterGroupItem_Request_t &req,
                                                  slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_MembersInfoV3(const slothjson::RRosterGroupItem_Request_t &req,
                      slothjson::RResult_t &result);
    static slothjson::RMemberList_t
    get_MemberDevV3(const slothjson::RRosterGroupItem_Request_t &req, slothjson::RResult_t &result);
    static slothjson::RRoster_t
    get_GroupsAndMembersFromGroupV3(const slothjson::RRosterGroupItem_Request_t &req,
                                    slothjson::RResult_t &result);
    static slothjson::RRoster_t
    get_GroupsAndMembersFromRosterV3(const slothjson::RRosterItem_Request_t &req,
                                     slothjson::RResult_t &result);
    static slothjson::RRosterList_t get_BooksIdInfoV3(const slothjson::RRosters_Request_t &req,
                                                      slothjson::RResult_t &result);
    static slothjson::RRosterGroupMember_Response_t
    get_MemberInfoV3(const slothjson::RRosterMember_Request_t &req, slothjson::RResult_t &result);

    // Address books, raw answer: the answer text and the outcome go to the
    // caller, who decodes the text itself. Where the answer is a readable
    // status whose code is neither "100" nor "200", that status is the
    // outcome.
    static void get_BooksIdInfoV3_V2(const slothjson::RRostersNew_Request_t &req,
                                     std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                   std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_GroupDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                  std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_MemberDevV3_V2(const slothjson::RRosterGroupItemNew_Request_t &req,
                                   std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_membersByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                    std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_groupsByPageV3(const slothjson::RRosterGroupItemNew_Request_t &req,
                                   std::string &answer, slothjson::RMessageResult_t &outcome);
    static void get_BooksAuthorityV3(const slothjson::RRostersNew_Request_t &req,
                                     std::string &answer, slothjson::RMessageResult_t &outcome);

    // Lives.
    static slothjson::RRtcLiveUrl_t getLiveUrl(const slothjson::RSandripGetLiveUrlRsp_t &req);
    static slothjson::RLives_Response_t get_LivesInfoV3(const slothjson::RLivesRequest_t &req,
                                                        slothjson::RResult_t &result);

    // Recordings.
    static slothjson::RRecords_Response_t get_RecordsInfo(const slothjson::RRecordRequest_t &req,
                                                          slothjson::RResult_t &result);
    // Every page of the shared recordings (100 a page), merged; the request
    // ends on the last page asked for. A page that fails makes the whole list
    // a failure, and the pages stop at a bound whatever the service says.
    static slothjson::RRecords_Response_t get_ShareRecordsInfo(slothjson::RRecordRequest_t &req,
                                                               slothjson::RResult_t &result);
    static slothjson::RDeletedRecords_Response_t
    get_DeletedRecordInfo(const slothjson::RDeletedRecordInfoRequest_t &req,
                          slothjson::RResult_t &result);
    static slothjson::RRecordPerminnionMember_t
    get_RecordPermissionV3(const slothjson::RMessageIntString_t &req,
                           const slothjson::RRestfulRequestHead_t &head);
    static slothjson::RResult_t
    update_RecordPermissionStateV3(slothjson::RRecordPermissionOption_t req,
                                   const slothjson::RRestfulRequestHead_t &head);
    static slothjson::RRCreateRecorder_Response_t
    update_creteRecorder(const slothjson::RCreateRecorderRequest_t &req,
                         slothjson::RResult_t &result);
    static slothjson::RRecordPlayUrl_Response_t
    getRecordSign(const slothjson::RRecordPlayUrlRequest_t &req, slothjson::RResult_t &result);
    // The download address, built and not sent. It carries the credentials
    // in its query, as the service wants them: never log it.
    static slothjson::RSingleValue_string_t
    getRecordDownloadUrl(const slothjson::RDownloadRecordRequest_t &req);

    // Audience and presidium.
    static slothjson::RAudientListRsp_t get_audientList(const slothjson::RAudientListReq_t &req);
    static slothjson::RAskForPresidiumRsp_t
    get_askForPresidium_restfulRequest(const slothjson::RAskForPresidiumReq_t &req);
    static slothjson::RAskForPresidiumStatusRsp_t
    get_askForPresidiumStatusRestful(const slothjson::RAskForPresidiumStatusReq_t &req);
    static slothjson::RAskForPresidiumStatusRsp_t
    update_askForPresidiumStatusRestful(const slothjson::RSetAskForPresidiumStatusReq_t &req);
    static slothjson::RResult_t
    get_cancelForPresidium_restfulRequest(const slothjson::RCancelForPresidiumReq_t &req);
    static slothjson::RResult_t update_AcceptToPresidium(const slothjson::AcceptToPresidium_t &req);
};
