// The user, configuration and conference operations of the V6 API.
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"

#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/ROperationSteps.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/operations/ZQSandripParmMake.h"
#include "restclient/operations/ZQSandripParmMakeV6.h"
#include "restclient/responses/ResponseParsers.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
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

#include <algorithm>
#include <cstdint>

using OperationSteps::formPostV6;
using OperationSteps::jsonPostV6;
using OperationSteps::settle;
using slothjson::RResult_t;
using slothjson::RSandripResult_t;
namespace Paths = RestfulPaths::V6;

namespace {

// The meeting list comes 100 to a page.
constexpr int kMeetingPageSize = 100;

template <typename Rsp> auto readInto()
{
    return [](const std::string &text, Rsp &rsp) { parse_response_json2rmessage(text, rsp); };
}

template <typename Rsp> auto readIntoV6()
{
    return [](const std::string &text, Rsp &rsp) { parse_response_json2rmessageV6(text, rsp); };
}

} // namespace

// ---- user, login and configuration ----

slothjson::RSingleValue_string_t
RRazUvodaRestfulMgrV6::_get_NamePlatUrl(const slothjson::RNamePlatUrl_t &req)
{
    const std::string path = Paths::companyConfig();
    return OperationSteps::privateStatus<slothjson::RSingleValue_string_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token),
        readInto<slothjson::RSingleValue_string_t>());
}

slothjson::RSandripGetCertCodeRsp_t
RRazUvodaRestfulMgrV6::getCertCode(const slothjson::RSandripGetCertCodeReq_t &req)
{
    // The certificate check runs before any login: no token to send.
    return OperationSteps::resultMember<slothjson::RSandripGetCertCodeRsp_t>(
        jsonPostV6(Paths::checkCertCode(), ZQSandripParmMakeV6::make_path_query_fragment(req), ""),
        readInto<slothjson::RSandripGetCertCodeRsp_t>());
}

RSandripResult_t RRazUvodaRestfulMgrV6::getCheckCodeV3Qt(const slothjson::RGetCheckCodeReq_t &req)
{
    const std::string path = Paths::sendSmsCode();
    return OperationSteps::privateStatus<RSandripResult_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token),
        readInto<RSandripResult_t>());
}

slothjson::RSandripGetClientConfigRsp_t
RRazUvodaRestfulMgrV6::getClientConfigInfo(const slothjson::RSandripGetClientConfigReq_t &req)
{
    const std::string path = Paths::clientConfig();
    const std::string body = ZQSandripParmMake::make_path_query_fragment(path, req);
    const std::string domain = req.serveraddress;
    return OperationSteps::resultMember<slothjson::RSandripGetClientConfigRsp_t>(
        [&](RSandripResult_t &status) {
            return ZQSandripParmMakeV6::post(domain, path, body, status,
                                             QByteArray::fromStdString(body), "");
        },
        readInto<slothjson::RSandripGetClientConfigRsp_t>());
}

slothjson::RDictionaryGetResponse_t
RRazUvodaRestfulMgrV6::getDictionaryGetV3(const slothjson::RDictionaryGetRequest_t &req,
                                          RResult_t &result)
{
    return OperationSteps::dictionaryCall<slothjson::RDictionaryGetResponse_t>(
        jsonPostV6(Paths::dictionaryGet(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.head.token),
        result,
        [](const std::string &text, slothjson::RDictionaryGetResponse_t &rsp, RResult_t &own) {
            parse_response_json2rmessageV6(text, rsp, own);
        });
}

slothjson::RSandripGetVersionRsp_t
RRazUvodaRestfulMgrV6::getRestfulVersionQt(const slothjson::RSandripGetVersionReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripGetVersionRsp_t>(
        formPostV6(Paths::version(), ZQSandripParmMakeV6::make_path_query_fragment(req), req.token),
        readInto<slothjson::RSandripGetVersionRsp_t>());
}

slothjson::RDictionaryInfo_t
RRazUvodaRestfulMgrV6::get_DictionaryInfoV3(const slothjson::RDictionaryRequest_t &req,
                                            RResult_t &result)
{
    return OperationSteps::dictionaryCall<slothjson::RDictionaryInfo_t>(
        jsonPostV6(Paths::dictionaryInfo(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.head.token),
        result, [](const std::string &text, slothjson::RDictionaryInfo_t &rsp, RResult_t &own) {
            parse_response_json2rmessage(text, rsp, own);
        });
}

RResult_t RRazUvodaRestfulMgrV6::get_WaterMarkInfoV3(const slothjson::RVideoWaterMarkRequest_t &req,
                                                     RResult_t &result)
{
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(
        status,
        jsonPostV6(Paths::watermark(), ZQSandripParmMake::make_path_query_fragment_json(req),
                   req.head.token),
        [&](const std::string &text) {
            answer = text;
            slothjson::RVideoWaterMarkInfo_t info;
            parse_response_json2rmessage(text, info, result);
        });
    settle(ok, answer, result, status);
    return RResult_t();
}

slothjson::RRtcClientConfigRsp_t
RRazUvodaRestfulMgrV6::get_clientCompanyConfigV3(const slothjson::RRtcClientCheckConfigReq_t &req)
{
    return OperationSteps::privateStatus<slothjson::RRtcClientConfigRsp_t>(
        formPostV6(Paths::companyConfig(), ZQSandripParmMakeV6::make_path_query_fragment(req),
                   req.token),
        readInto<slothjson::RRtcClientConfigRsp_t>());
}

slothjson::RSandripGetCompanyConfigRsp_t
RRazUvodaRestfulMgrV6::get_companyconfig(const slothjson::RRestfulRequestHead_t &req)
{
    const std::string path = Paths::companyConfig();
    return OperationSteps::resultMember<slothjson::RSandripGetCompanyConfigRsp_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token),
        readInto<slothjson::RSandripGetCompanyConfigRsp_t>(), OperationFrame::OnException::Drop);
}

slothjson::RSandripGetPasswordCheckConfigRsp_t RRazUvodaRestfulMgrV6::get_pwdCheckConfigV3(
    const slothjson::RSandripGetPasswordCheckConfigReq_t &req)
{
    return OperationSteps::privateStatus<slothjson::RSandripGetPasswordCheckConfigRsp_t>(
        jsonPostV6(Paths::systemConfig(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.token),
        readIntoV6<slothjson::RSandripGetPasswordCheckConfigRsp_t>());
}

slothjson::RSandripGetPasswordCheckConfigRsp_t
RRazUvodaRestfulMgrV6::get_pwdCheckConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req)
{
    return OperationSteps::privateStatus<slothjson::RSandripGetPasswordCheckConfigRsp_t>(
        jsonPostV6(Paths::systemConfig(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.token),
        readIntoV6<slothjson::RSandripGetPasswordCheckConfigRsp_t>());
}

slothjson::RSandripGetSystemConfigRsp_t
RRazUvodaRestfulMgrV6::get_systemConfigV3(const slothjson::RSandripGetSystemConfigReq_t &req)
{
    return OperationSteps::privateStatus<slothjson::RSandripGetSystemConfigRsp_t>(
        jsonPostV6(Paths::systemConfig(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.token),
        readIntoV6<slothjson::RSandripGetSystemConfigRsp_t>());
}

// The logins never send an Authorization header: there is no token yet.
slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgrV6::update_loginV3Qt(const slothjson::RSandripLoginReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripLoginRsp_t>(
        jsonPostV6(Paths::loginV3(), ZQSandripParmMakeV6::make_path_query_fragment_json(req), ""),
        readIntoV6<slothjson::RSandripLoginRsp_t>());
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgrV6::update_SMSloginV3Qt(const slothjson::RSandripLoginReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripLoginRsp_t>(
        jsonPostV6(Paths::loginV3(), ZQSandripParmMakeV6::make_path_query_fragment_json_sms(req),
                   ""),
        readIntoV6<slothjson::RSandripLoginRsp_t>());
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulMgrV6::update_ADloginV3Qt(const slothjson::RSandripADLoginReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripLoginRsp_t>(
        jsonPostV6(Paths::loginV3(), ZQSandripParmMakeV6::make_path_query_fragment_json(req), ""),
        readIntoV6<slothjson::RSandripLoginRsp_t>());
}

slothjson::RSandripModifyUserRsp_t
RRazUvodaRestfulMgrV6::update_modifyuserinfoV3Qt(const slothjson::RSandripModifyUserReq_t &req)
{
    const std::string path = Paths::modifyUserV3();
    return OperationSteps::resultMember<slothjson::RSandripModifyUserRsp_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token),
        readInto<slothjson::RSandripModifyUserRsp_t>());
}

slothjson::RSandripResetPasswordRsp_t
RRazUvodaRestfulMgrV6::update_resetpasswordV3Qt(const slothjson::RSandripResetPasswordReq_t &req)
{
    const std::string path = Paths::resetPassword();
    return OperationSteps::resultMember<slothjson::RSandripResetPasswordRsp_t>(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token),
        readInto<slothjson::RSandripResetPasswordRsp_t>());
}

// ---- conferences ----

namespace {

enum class ScheduleAction { Create, Edit, Delete };

template <typename Post>
slothjson::RSandripMeetListResponse_t scheduleCallV6(Post &&post, const std::string &confId,
                                                     ScheduleAction action, RResult_t &result)
{
    slothjson::RSandripMeetListResponse_t rsp;
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(status, post, [&](const std::string &text) {
        answer = text;
        // Unlike its twin, the edit keeps the meeting's id too.
        if (action != ScheduleAction::Delete)
            rsp.confid = confId;
        parse_response_json2rmessageV6(text, rsp, result);
        if (result.isok) {
            if (action == ScheduleAction::Delete)
                rsp.confid = confId;
            rsp.result.code = "200";
        }
    });
    settle(ok, answer, result, status);
    return rsp;
}

} // namespace

slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulMgrV6::create_ScheduleMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                                                    RResult_t &result)
{
    return scheduleCallV6(jsonPostV6(Paths::meetingCreate(),
                                     ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                                     req.head.token),
                          req.data.meetlist.meetoption.confId, ScheduleAction::Create, result);
}

slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulMgrV6::update_editMeetingListV3(const slothjson::RModeMettingListRequest_t &req,
                                                RResult_t &result)
{
    return scheduleCallV6(jsonPostV6(Paths::conferenceUpdate(),
                                     ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                                     req.head.token),
                          req.data.meetlist.meetoption.confId, ScheduleAction::Edit, result);
}

slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulMgrV6::delete_MeetingListV3(const slothjson::ROperatorMettingListRequest_t &req,
                                            RResult_t &result)
{
    return scheduleCallV6(jsonPostV6(Paths::meetingDelete(),
                                     ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                                     req.head.token),
                          req.data.meetoption.confId, ScheduleAction::Delete, result);
}

slothjson::RMeetListDetialResponse_t
RRazUvodaRestfulMgrV6::get_MeetingDetialV3(const slothjson::ROperatorMettingListRequest_t &req,
                                           slothjson::RSandripLoginRsp_t login, RResult_t &result)
{
    slothjson::RMeetListDetialResponse_t rsp;
    RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(
        status,
        jsonPostV6(Paths::meetingDetail(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.head.token),
        [&](const std::string &text) {
            answer = text;
            rsp.data.meetlist.meetoption.confId = req.data.meetoption.confId;
            parse_response_json2rmessageV6(text, rsp, result, login);
            if (result.isok)
                rsp.result.code = "200";
        });
    if (!ok)
        rsp = slothjson::RMeetListDetialResponse_t();
    settle(ok, answer, result, status);
    return rsp;
}

slothjson::PelmarkLists_t
RRazUvodaRestfulMgrV6::get_MeetingListV3(const slothjson::RMeetListRequest_t &req,
                                         const slothjson::RSandripLoginRsp_t &login,
                                         RResult_t &result)
{
    slothjson::PelmarkLists_t all;
    RSandripResult_t status;
    int pageNumber = 1;
    std::int64_t remaining = 1;
    std::int64_t lastAllowed = 1;
    // The walk ends where the service's figures say, and in any case at the
    // last page its total allows or at a page that brings nothing.
    while (remaining > 0 && pageNumber <= lastAllowed) {
        slothjson::PelmarkLists_t page;
        std::string answer;
        const bool ok =
            OperationFrame::run(status,
                                jsonPostV6(Paths::meetingList(),
                                           ZQSandripParmMakeV6::make_path_query_fragment_json(
                                               req, kMeetingPageSize, pageNumber),
                                           req.head.token),
                                [&](const std::string &text) {
                                    answer = text;
                                    parse_response_json2rmessageV6(text, page, result, login);
                                });
        if (!ok) {
            settle(ok, answer, result, status);
            break;
        }
        remaining = static_cast<std::int64_t>(page.total) -
                    static_cast<std::int64_t>(page.currentpage) * page.pagesize;
        lastAllowed =
            (static_cast<std::int64_t>(page.total) + kMeetingPageSize - 1) / kMeetingPageSize;
        all.meetlists.insert(all.meetlists.end(), page.meetlists.begin(), page.meetlists.end());
        if (page.meetlists.empty())
            break;
        ++pageNumber;
    }
    return all;
}

slothjson::RRtcScheduleListResponse_t
RRazUvodaRestfulMgrV6::getScheduleListV3(const slothjson::RRtcScheduleListRequest_t &req,
                                         RResult_t &result)
{
    const std::string path = Paths::scheduleList();
    slothjson::RRtcScheduleListResponse_t rsp;
    std::string answer;
    const bool ok = OperationFrame::run(
        rsp.result,
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.head.token),
        [&](const std::string &text) {
            answer = text;
            parse_response_json2rmessage(text, rsp, result);
        },
        OperationFrame::OnException::Drop);
    settle(ok, answer, result, rsp.result);
    return rsp;
}

slothjson::RRtcConfPersonalInfoRsp_t
RRazUvodaRestfulMgrV6::get_personalConfInfoV3(const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RRtcConfPersonalInfoRsp_t>(
        jsonPostV6(Paths::personalConference(),
                   ZQSandripParmMakeV6::make_path_query_fragment_json(req), req.token),
        readIntoV6<slothjson::RRtcConfPersonalInfoRsp_t>());
}

slothjson::RRtcUpdateConferenceInfoRsp_t RRazUvodaRestfulMgrV6::update_ConferenceInfoV3Qt(
    const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RRtcUpdateConferenceInfoRsp_t>(
        jsonPostV6(Paths::conferenceUpdate(),
                   ZQSandripParmMakeV6::make_path_query_fragment_json(req), req.token),
        readIntoV6<slothjson::RRtcUpdateConferenceInfoRsp_t>());
}

slothjson::RSandripMeetinghasPwsRsp_t RRazUvodaRestfulMgrV6::update_getconferencehaspwsV3Qt(
    const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripMeetinghasPwsRsp_t>(
        jsonPostV6(Paths::hasPasswordV3(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.paastoken),
        readIntoV6<slothjson::RSandripMeetinghasPwsRsp_t>());
}

int RRazUvodaRestfulMgrV6::update_inviteCallonlineV3(const slothjson::RConferenceCallInvite_t &req)
{
    const std::string path = Paths::terminalInvite();
    const RResult_t own = OperationSteps::verdictOnly(
        formPostV6(path, ZQSandripParmMake::make_path_query_fragment(path, req), req.token));
    return own.isok ? 200 : own.error.cur_error;
}

slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulMgrV6::update_inviteV3(const slothjson::RSandripInviteReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripInviteOnLineRsp_t>(
        jsonPostV6(Paths::inviteV3(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.invite_t.token),
        readIntoV6<slothjson::RSandripInviteOnLineRsp_t>());
}

slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulMgrV6::update_inviteonlineV3Qt(const slothjson::RSandripInviteOnLineReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripInviteOnLineRsp_t>(
        jsonPostV6(Paths::inviteOnlineV3(), ZQSandripParmMakeV6::make_path_query_fragment_json(req),
                   req.token),
        readIntoV6<slothjson::RSandripInviteOnLineRsp_t>());
}

slothjson::RSandripJoinMeetingRsp_t
RRazUvodaRestfulMgrV6::update_joinmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripJoinMeetingRsp_t>(
        formPostV6(Paths::joinMeetingV3(), ZQSandripParmMakeV6::make_path_query_fragment(req),
                   req.token),
        readInto<slothjson::RSandripJoinMeetingRsp_t>());
}

slothjson::RSandripJoinMeetingRsp_t
RRazUvodaRestfulMgrV6::update_startmeetingV3(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return OperationSteps::resultMember<slothjson::RSandripJoinMeetingRsp_t>(
        formPostV6(Paths::startMeetingV3(), ZQSandripParmMakeV6::make_path_query_fragment(req),
                   req.token),
        readInto<slothjson::RSandripJoinMeetingRsp_t>());
}
