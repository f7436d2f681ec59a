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

#include "restclient/operations/ZQSandripParmMake.h"

#include <string>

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
};
