#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/ROperationSteps.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/responses/ResponseParsers.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/RNamePlatUrl_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripADLoginReq_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetPasswordCheckConfigReq_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"
#include "messages/RVideoWaterMarkRequest_t.h"

#include <mutex>

#ifndef SANDRIP_DEFAULT_REST_DOMAIN
#define SANDRIP_DEFAULT_REST_DOMAIN "https://rest.example.invalid"
#endif

using OperationFrame::OnException;
using OperationSteps::formPost;
using OperationSteps::settle;
using slothjson::RResult_t;
using slothjson::RSandripResult_t;

namespace {

std::mutex g_domainLock;
std::string g_domain = SANDRIP_DEFAULT_REST_DOMAIN;

// Result-member operation: the response's own `result` is the status.
template <typename Rsp>
Rsp resultMemberCall(const std::string &path, const std::string &body,
                     OnException mode = OnException::ErrorResult)
{
    Rsp rsp;
    OperationFrame::run(
        rsp.result, formPost(path, body),
        [&rsp](const std::string &answer) { parse_response_json2rmessage(answer, rsp); }, mode);
    return rsp;
}

// Private-status operation: the status is discarded; a failure shows only as
// a response with its defaults.
template <typename Rsp> Rsp privateStatusCall(const std::string &path, const std::string &body)
{
    Rsp rsp;
    RSandripResult_t status;
    OperationFrame::run(status, formPost(path, body), [&rsp](const std::string &answer) {
        parse_response_json2rmessage(answer, rsp);
    });
    return rsp;
}

} // namespace

RRazUvodaRestfulMgr::~RRazUvodaRestfulMgr() = default;

void RRazUvodaRestfulMgr::setRestfulDomain(std::string domain)
{
    std::lock_guard<std::mutex> lock(g_domainLock);
    g_domain = std::move(domain);
}

std::string RRazUvodaRestfulMgr::restfulDomain()
{
    std::lock_guard<std::mutex> lock(g_domainLock);
    return g_domain;
}

void RRazUvodaRestfulMgr::updateAppLanguage(std::string language)
{
    ZQSandripParmMake::updateAppLanguage(std::move(language));
}

slothjson::RSandripGetVersionRsp_t
RRazUvodaRestfulMgr::format_restfulDomainCache(const slothjson::RSandripDoamins_t &domains)
{
    slothjson::RSandripGetVersionRsp_t rsp;
    rsp.result.code = "200";
    rsp.version = domains.version;
    rsp.isusedcompanyid = domains.isusedcompanyid != 0;
    return rsp;
}

// ---- user, login and configuration ----

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgr::update_loginV3Qt(const slothjson::RSandripLoginReq_t &req)
{
    const std::string path = RestfulPaths::V3::loginV3();
    return resultMemberCall<slothjson::RSandripLoginRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgr::update_loginV2Qt(const slothjson::RSandripLoginReq_t &req)
{
    const std::string path = RestfulPaths::V3::loginV2();
    return resultMemberCall<slothjson::RSandripLoginRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgr::update_SMSloginV3Qt(const slothjson::RSandripLoginReq_t &req)
{
    const std::string path = RestfulPaths::V3::loginV3();
    return resultMemberCall<slothjson::RSandripLoginRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment_sms(path, req));
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgr::update_ADloginV3Qt(const slothjson::RSandripADLoginReq_t &req)
{
    const std::string path = RestfulPaths::V3::loginV3();
    return resultMemberCall<slothjson::RSandripLoginRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgr::update_ADloginV2Qt(const slothjson::RSandripADLoginReq_t &req)
{
    const std::string path = RestfulPaths::V3::loginV2();
    return resultMemberCall<slothjson::RSandripLoginRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

RSandripResult_t RRazUvodaRestfulMgr::getCheckCodeV3Qt(const slothjson::RGetCheckCodeReq_t &req)
{
    const std::string path = RestfulPaths::V3::sendSmsCode();
    return privateStatusCall<RSandripResult_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripGetCertCodeRsp_t
RRazUvodaRestfulMgr::getCertCode(const slothjson::RSandripGetCertCodeReq_t &req)
{
    const std::string path = RestfulPaths::V3::checkCertCode();
    return resultMemberCall<slothjson::RSandripGetCertCodeRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripModifyUserRsp_t
RRazUvodaRestfulMgr::update_modifyuserinfoV3Qt(const slothjson::RSandripModifyUserReq_t &req)
{
    const std::string path = RestfulPaths::V3::modifyUserV3();
    return resultMemberCall<slothjson::RSandripModifyUserRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripModifyUserRsp_t
RRazUvodaRestfulMgr::update_modifyuserinfoV2Qt(const slothjson::RSandripModifyUserReq_t &req)
{
    const std::string path = RestfulPaths::V3::modifyUserV2();
    return resultMemberCall<slothjson::RSandripModifyUserRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripResetPasswordRsp_t
RRazUvodaRestfulMgr::update_resetpasswordV3Qt(const slothjson::RSandripResetPasswordReq_t &req)
{
    const std::string path = RestfulPaths::V3::resetPassword();
    return resultMemberCall<slothjson::RSandripResetPasswordRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripResetPasswordRsp_t
RRazUvodaRestfulMgr::update_resetpasswordV2Qt(const slothjson::RSandripResetPasswordReq_t &req)
{
    return update_resetpasswordV3Qt(req);
}

slothjson::RSandripGetVersionRsp_t
RRazUvodaRestfulMgr::getRestfulVersionQt(const slothjson::RSandripGetVersionReq_t &req)
{
    const std::string path = RestfulPaths::V3::version();
    return resultMemberCall<slothjson::RSandripGetVersionRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripGetClientConfigRsp_t
RRazUvodaRestfulMgr::getClientConfigInfo(const slothjson::RSandripGetClientConfigReq_t &req)
{
    const std::string path = RestfulPaths::V3::clientConfig();
    const std::string body = ZQSandripParmMake::make_path_query_fragment(path, req);
    slothjson::RSandripGetClientConfigRsp_t rsp;
    // The configuration server is named by the request, not by the settings.
    const std::string domain = req.serveraddress;
    OperationFrame::run(
        rsp.result,
        [&](RSandripResult_t &status) {
            return ZQSandripParmMake::postRestful(domain, path, body, status);
        },
        [&rsp](const std::string &answer) { parse_response_json2rmessage(answer, rsp); });
    return rsp;
}

slothjson::RSingleValue_string_t
RRazUvodaRestfulMgr::_get_NamePlatUrl(const slothjson::RNamePlatUrl_t &req)
{
    const std::string path = RestfulPaths::V3::companyConfig();
    return privateStatusCall<slothjson::RSingleValue_string_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RRtcClientConfigRsp_t
RRazUvodaRestfulMgr::get_clientCompanyConfigV3(const slothjson::RRtcClientCheckConfigReq_t &req)
{
    const std::string path = RestfulPaths::V3::companyConfig();
    return privateStatusCall<slothjson::RRtcClientConfigRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripGetCompanyConfigRsp_t
RRazUvodaRestfulMgr::get_companyconfig(const slothjson::RRestfulRequestHead_t &req)
{
    const std::string path = RestfulPaths::V3::companyConfig();
    return resultMemberCall<slothjson::RSandripGetCompanyConfigRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req), OnException::Drop);
}

slothjson::RSandripGetPasswordCheckConfigRsp_t
RRazUvodaRestfulMgr::get_pwdCheckConfigV3(const slothjson::RSandripGetPasswordCheckConfigReq_t &req)
{
    const std::string path = RestfulPaths::V3::systemConfig();
    return privateStatusCall<slothjson::RSandripGetPasswordCheckConfigRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripGetPasswordCheckConfigRsp_t
RRazUvodaRestfulMgr::get_pwdCheckConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req)
{
    const std::string path = RestfulPaths::V3::systemConfig();
    return privateStatusCall<slothjson::RSandripGetPasswordCheckConfigRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripGetSystemConfigRsp_t
RRazUvodaRestfulMgr::get_systemConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req)
{
    const std::string path = RestfulPaths::V3::systemConfig();
    return privateStatusCall<slothjson::RSandripGetSystemConfigRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

RResult_t RRazUvodaRestfulMgr::get_WaterMarkInfoV3(const slothjson::RVideoWaterMarkRequest_t &req,
                                                   RResult_t &result)
{
    const std::string path = RestfulPaths::V3::watermark();
    const std::string requestText = ZQSandripParmMake::make_path_query_fragment(path, req);
    const std::string json = ZQSandripParmMake::make_path_query_fragment_json(req);
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(
        status,
        [&](RSandripResult_t &s) {
            return ZQSandripParmMake::post(restfulDomain(), path, requestText, s,
                                           QByteArray::fromStdString(json));
        },
        [&](const std::string &text) {
            answer = text;
            slothjson::RVideoWaterMarkInfo_t info;
            parse_response_json2rmessage(text, info, result);
        });
    settle(ok, answer, result, status);
    return RResult_t();
}

// ---- conferences ----

namespace {

slothjson::RSandripJoinMeetingRsp_t joinOrStart(const std::string &path,
                                                const slothjson::RSandripJoinMeetingReq_t &req)
{
    return resultMemberCall<slothjson::RSandripJoinMeetingRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

} // namespace

slothjson::RSandripJoinMeetingRsp_t
RRazUvodaRestfulMgr::update_startmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return joinOrStart(RestfulPaths::V3::startMeetingV3(), req);
}

slothjson::RSandripJoinMeetingRsp_t
RRazUvodaRestfulMgr::update_startmeetingV2(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return joinOrStart(RestfulPaths::V3::startMeetingV2(), req);
}

slothjson::RSandripJoinMeetingRsp_t
RRazUvodaRestfulMgr::update_joinmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return joinOrStart(RestfulPaths::V3::joinMeetingV3(), req);
}

slothjson::RSandripJoinMeetingRsp_t
RRazUvodaRestfulMgr::update_joinmeetingV2(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return joinOrStart(RestfulPaths::V3::joinMeetingV2(), req);
}

slothjson::RSandripMeetinghasPwsRsp_t RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(
    const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    const std::string path = RestfulPaths::V3::hasPasswordV3();
    return resultMemberCall<slothjson::RSandripMeetinghasPwsRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripMeetinghasPwsRsp_t RRazUvodaRestfulMgr::update_getconferencehaspwsV2Qt(
    const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    const std::string path = RestfulPaths::V3::hasPasswordV2();
    return resultMemberCall<slothjson::RSandripMeetinghasPwsRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment_v2(path, req));
}

slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulMgr::update_inviteV3(const slothjson::RSandripInviteReq_t &req)
{
    const std::string path = RestfulPaths::V3::inviteV3();
    return resultMemberCall<slothjson::RSandripInviteOnLineRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulMgr::update_inviteV2(const slothjson::RSandripInviteReq_t &req)
{
    const std::string path = RestfulPaths::V3::inviteV2();
    return resultMemberCall<slothjson::RSandripInviteOnLineRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment_v2(path, req));
}

slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulMgr::update_inviteonlineV3Qt(const slothjson::RSandripInviteOnLineReq_t &req)
{
    const std::string path = RestfulPaths::V3::inviteOnlineV3();
    return resultMemberCall<slothjson::RSandripInviteOnLineRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulMgr::update_inviteonlineV2Qt(const slothjson::RSandripInviteOnLineReq_t &req)
{
    const std::string path = RestfulPaths::V3::inviteOnlineV2();
    return resultMemberCall<slothjson::RSandripInviteOnLineRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment_v2(path, req));
}

int RRazUvodaRestfulMgr::update_inviteCallonlineV3(const slothjson::RConferenceCallInvite_t &req)
{
    const std::string path = RestfulPaths::V3::terminalInvite();
    RSandripResult_t status;
    RResult_t own;
    const bool ok = OperationFrame::run(
        status, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&own](const std::string &answer) { parse_response_json2rmessage(answer, own); });
    if (!ok)
        own.isok = false;
    return own.isok ? 200 : own.error.cur_error;
}

slothjson::RRtcUpdateConferenceInfoRsp_t
RRazUvodaRestfulMgr::update_ConferenceInfoV3Qt(const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    const std::string path = RestfulPaths::V3::conferenceUpdate();
    return resultMemberCall<slothjson::RRtcUpdateConferenceInfoRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::RRtcUpdateConferenceInfoRsp_t
RRazUvodaRestfulMgr::update_ConferenceInfoV2Qt(const slothjson::RRtcUpdateConferenceInfoReq_t &)
{
    return slothjson::RRtcUpdateConferenceInfoRsp_t();
}

slothjson::RRtcConfPersonalInfoRsp_t
RRazUvodaRestfulMgr::get_personalConfInfoV3(const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    const std::string path = RestfulPaths::V3::personalConference();
    return resultMemberCall<slothjson::RRtcConfPersonalInfoRsp_t>(
        path, ZQSandripParmMake::make_path_query_fragment(path, req));
}

slothjson::PelmarkLists_t
RRazUvodaRestfulMgr::get_MeetingListV3(const slothjson::RMeetListRequest_t &req,
                                       const slothjson::RSandripLoginRsp_t &login,
                                       RResult_t &result)
{
    const std::string path = RestfulPaths::V3::meetingList();
    slothjson::PelmarkLists_t lists;
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(
        status, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&](const std::string &text) {
            answer = text;
            parse_response_json2rmessage(text, lists, result, login);
        });
    settle(ok, answer, result, status);
    return lists;
}

slothjson::RMeetListDetialResponse_t
RRazUvodaRestfulMgr::get_MeetingDetialV3(const slothjson::ROperatorMettingListRequest_t &req,
                                         slothjson::RSandripLoginRsp_t login, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::meetingDetail();
    slothjson::RMeetListDetialResponse_t rsp;
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(
        status, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&](const std::string &text) {
            answer = text;
            rsp.data.meetlist.meetoption.confId = req.data.meetoption.confId;
            parse_response_json2rmessage(text, rsp, result, login);
            if (result.isok)
                rsp.result.code = "200";
        });
    if (!ok)
        rsp = slothjson::RMeetListDetialResponse_t();
    settle(ok, answer, result, status);
    return rsp;
}

namespace {

enum class ScheduleAction { Create, Edit, Delete };

slothjson::RSandripMeetListResponse_t scheduleCall(const std::string &path, const std::string &body,
                                                   const std::string &confId, ScheduleAction action,
                                                   RResult_t &result)
{
    slothjson::RSandripMeetListResponse_t rsp;
    RSandripResult_t status;
    std::string answer;
    bool ok = false;
    try {
        answer = ZQSandripParmMake::postRestful(RRazUvodaRestfulMgr::restfulDomain(), path, body,
                                                status);
        if (RRestExchange::codeValue(status.code) == 200) {
            if (action == ScheduleAction::Create)
                rsp.confid = confId;
            parse_response_json2rmessage(answer, rsp, result);
            if (result.isok) {
                if (action == ScheduleAction::Delete)
                    rsp.confid = confId;
                rsp.result.code = "200";
            }
            ok = true;
        }
    } catch (const std::exception &e) {
        if (action == ScheduleAction::Delete)
            rsp.confid = confId;
        OperationFrame::setErrorResult(status, e.what());
    } catch (...) {
        if (action == ScheduleAction::Delete)
            rsp.confid = confId;
        OperationFrame::setErrorResult(status, "Unknown exception");
    }
    settle(ok, answer, result, status);
    return rsp;
}

} // namespace

slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                                                  RResult_t &result)
{
    const std::string path = RestfulPaths::V3::meetingCreate();
    return scheduleCall(path, ZQSandripParmMake::make_path_query_fragment(path, req),
                        req.data.meetlist.meetoption.confId, ScheduleAction::Create, result);
}

slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulMgr::update_editMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                                              RResult_t &result)
{
    const std::string path = RestfulPaths::V3::conferenceUpdate();
    return scheduleCall(path, ZQSandripParmMake::make_path_query_fragment(path, req),
                        req.data.meetlist.meetoption.confId, ScheduleAction::Edit, result);
}

slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulMgr::delete_MeetingListV3(const slothjson::ROperatorMettingListRequest_t &req,
                                          RResult_t &result)
{
    const std::string path = RestfulPaths::V3::meetingDelete();
    return scheduleCall(path, ZQSandripParmMake::make_path_query_fragment(path, req),
                        req.data.meetoption.confId, ScheduleAction::Delete, result);
}

slothjson::RRtcScheduleListResponse_t
RRazUvodaRestfulMgr::getScheduleListV3(const slothjson::RRtcScheduleListRequest_t &req,
                                       RResult_t &result)
{
    const std::string path = RestfulPaths::V3::scheduleList();
    slothjson::RRtcScheduleListResponse_t rsp;
    std::string answer;
    // The caller's status takes the reply's verdict, and a failed exchange
    // marks it failed: an earlier success never survives this call.
    const bool ok = OperationFrame::run(
        rsp.result, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&](const std::string &text) {
            answer = text;
            parse_response_json2rmessage(text, rsp, result);
        },
        OnException::Drop);
    settle(ok, answer, result, rsp.result);
    return rsp;
}
