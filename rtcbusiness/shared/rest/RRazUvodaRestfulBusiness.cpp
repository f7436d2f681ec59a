#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "platform/corelib/RError.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"
#include "platform/corelib/RStringUtil.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/cache/RDomainAllowList.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <cstdlib>
#include <functional>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using slothjson::RSandripResult_t;

namespace Zq::RRtc {

namespace {

// The decimal value at the start of a text; 0 when it does not start with digits.
long leadingNumber(const std::string &text)
{
    std::size_t i = 0;
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000L) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return value;
}

std::string hostPart(const std::string &base)
{
    // For the log: scheme and host only, never a path or query.
    const std::size_t scheme = base.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = base.find_first_of("/?#", start);
    return base.substr(0, end);
}

} // namespace

RRazUvodaRestfulBusiness::RRazUvodaRestfulBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{
    curlkit::CurlHttpClient::globalInit();
}

RRazUvodaRestfulBusiness::~RRazUvodaRestfulBusiness() = default;

std::string RRazUvodaRestfulBusiness::sign()
{
    return "rrazuvodarestfulbusiness";
}

RRazUvodaCache *RRazUvodaRestfulBusiness::cache()
{
    return RRtcBusiness::cache();
}

bool RRazUvodaRestfulBusiness::handle_cloud_push_msg(const std::string &)
{
    return false;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update(RMessage_t *msg)
{
    using Op = RMessageResponse_t (RRazUvodaRestfulBusiness::*)(RMessage_t *);
    struct Row
    {
        const char *endpoint;
        int action; // -1: any
        Op op;      // null: an operation this library does not serve yet
    };
    // Endpoints and actions in the order they are compared; the first match wins.
    static const Row rows[] = {
        {RTopic::kRrazuvodaLiveLives, -1, &RRazUvodaRestfulBusiness::get_LivesInfo},
        {RTopic::kConferencesMeetlistMeets, -1, &RRazUvodaRestfulBusiness::get_MeetingList},
        {RTopic::kConferencesMeetlistId, 2, &RRazUvodaRestfulBusiness::delete_MeetingList},
        {RTopic::kConferencesMeetlistId, 1, &RRazUvodaRestfulBusiness::update_editMeetingList},
        {RTopic::kConferencesMeetlistId, 0, &RRazUvodaRestfulBusiness::create_ScheduleMeetingList},
        {RTopic::kConferencesMeetlistIdDetial, -1, &RRazUvodaRestfulBusiness::get_MeetingDetial},
        {RTopic::kRrazuvodaRrosters, -1, &RRazUvodaRestfulBusiness::get_RostersInfo},
        {RTopic::kRrazuvodaRrostersBooks, -1, &RRazUvodaRestfulBusiness::get_BooksInfo},
        {RTopic::kRrazuvodaRrostersIdGroupsPage, -1,
         &RRazUvodaRestfulBusiness::get_BookGroupsByPage},
        {RTopic::kRrazuvodaRrostersIdMembersPage, -1,
         &RRazUvodaRestfulBusiness::get_BookMembersByPage},
        {RTopic::kRrazuvodaRrostersDev, -1, &RRazUvodaRestfulBusiness::get_RostersDevInfo_V2},
        {RTopic::kRrazuvodaRrostersIdGroupsDev, -1, &RRazUvodaRestfulBusiness::get_GroupDevInfo_V2},
        {RTopic::kRrazuvodaRrostersIdMembersDev, -1,
         &RRazUvodaRestfulBusiness::get_MemberDevInfo_V2},
        {RTopic::kRrazuvodaRrostersIdGroupsIdMembersId, -1,
         &RRazUvodaRestfulBusiness::get_MemberInfo},
        {RTopic::kRrazuvodaRrostersAuthority, -1, &RRazUvodaRestfulBusiness::get_BooksAuthority},
        {RTopic::kConferencesSchedulemeetingTerminals, -1,
         &RRazUvodaRestfulBusiness::get_TermitInfo},
        {RTopic::kConferencesSchedulemeetingTerminalsdev, -1,
         &RRazUvodaRestfulBusiness::get_TermitInfoDev},
        {RTopic::kConferencesSchedulemeetingAddressbook, -1,
         &RRazUvodaRestfulBusiness::update_inviteon},
        {RTopic::kConferencesInviteTerminalsinvite, -1, &RRazUvodaRestfulBusiness::update_inviteon},
        {RTopic::kRestfulsInviteonline, -1, &RRazUvodaRestfulBusiness::update_inviteonline},
        {RTopic::kRrazuvodaRappLoginCheckversion, -1, &RRazUvodaRestfulBusiness::update_domains},
        {RTopic::kRrazuvodaRappLoginUpdateconfig, -1,
         &RRazUvodaRestfulBusiness::update_clientConfig},
        {RTopic::kRrazuvodaRappLoginCheckcertcode, -1, &RRazUvodaRestfulBusiness::update_certCode},
        {RTopic::kRrazuvodaRappLoginLoginlogin, -1, &RRazUvodaRestfulBusiness::update_login},
        {RTopic::kConferencesInviteCallonline, -1, &RRazUvodaRestfulBusiness::update_inviteCallOn},
        {RTopic::kRestfulsStartmeeting, -1, &RRazUvodaRestfulBusiness::update_startmeeting},
        {RTopic::kRestfulsJoinmeeting, -1, &RRazUvodaRestfulBusiness::update_joinmeeting},
        {RTopic::kAudienceList, -1, &RRazUvodaRestfulBusiness::get_askForAudientList},
        {RTopic::kAudienceIdHandup, -1, &RRazUvodaRestfulBusiness::get_askForPresidium},
        {RTopic::kAudienceIdCancelhandup, -1, &RRazUvodaRestfulBusiness::get_cancelForPresidium},
        {RTopic::kAudienceIdAskforpresidiumstatus, 0,
         &RRazUvodaRestfulBusiness::get_AskForPresidiumStatus},
        {RTopic::kAudienceIdHandupMaster, -1, &RRazUvodaRestfulBusiness::update_AcceptToPresidium},
        {RTopic::kAudienceIdAskforpresidiumstatus, 1,
         &RRazUvodaRestfulBusiness::update_SetAskForPresidiumStatus},
        {RTopic::kAudienceIdAccepthandupMaster, -1,
         &RRazUvodaRestfulBusiness::update_AcceptToPresidium},
        {RTopic::kConferencesIdStart, -1, &RRazUvodaRestfulBusiness::update_startmeeting},
        {RTopic::kConferencesIdJoin, -1, &RRazUvodaRestfulBusiness::update_joinmeeting},
        {RTopic::kRestfulsDialupaudiovideocapabilitys, -1,
         &RRazUvodaRestfulBusiness::get_DialUpInvitedInfo},
        {RTopic::kRestfulsPasswordcheckconfig, -1,
         &RRazUvodaRestfulBusiness::get_passwordCheckConfig},
        {RTopic::kRestfulsGatwaylist, -1, &RRazUvodaRestfulBusiness::get_gatWayList},
        {RTopic::kRestfulsEdgelist, -1, &RRazUvodaRestfulBusiness::get_edgeList},
        {RTopic::kConferencesMeetlistVoteList, -1, &RRazUvodaRestfulBusiness::getVoteList},
        {RTopic::kConferencesMeetlistCreateVote, -1, &RRazUvodaRestfulBusiness::getCreateVote},
        {RTopic::kRrazuvodaDictionaryDictionarys, -1,
         &RRazUvodaRestfulBusiness::get_DictionaryInfo},
        {RTopic::kRrazuvodaConfigCompany, -1, &RRazUvodaRestfulBusiness::get_CompanyInfo},
        {RTopic::kRrazuvodaSignStart, -1, &RRazUvodaRestfulBusiness::get_signStartRestful},
        {RTopic::kRrazuvodaSignStop, -1, &RRazUvodaRestfulBusiness::get_signStopRestful},
        {RTopic::kRrazuvodaSignAdd, -1, &RRazUvodaRestfulBusiness::get_signAddRestful},
        {RTopic::kRrazuvodaSignSignlists, -1, &RRazUvodaRestfulBusiness::get_signListsRestful},
        {RTopic::kRrazuvodaSignDetails, -1, &RRazUvodaRestfulBusiness::get_signDetailRestful},
        {RTopic::kRrazuvodaSignState, -1, &RRazUvodaRestfulBusiness::get_signStateRestful},
        {RTopic::kRrazuvodaWatermarkWatermarks, -1, &RRazUvodaRestfulBusiness::get_WaterMarkInfo},
        // Queued by the transcription switch, off the engine's and the
        // caller's threads.
        {RTopic::kRestfulsConfnoticesubscribe, -1,
         &RRazUvodaRestfulBusiness::update_confNotice_subscribe},
        {RTopic::kRestfulsConfnoticeunsubscribe, -1,
         &RRazUvodaRestfulBusiness::update_confNotice_unsubscribe},
    };
    if (!msg)
        return RMessageResponse_t();
    // The request data carries passwords and tokens: only its length is logged.
    rtraceLog(2, "RRazuvodaRestfulProcess::update::endpoint:{0} action:{1} data length:{2}",
              msg->header.endpoint, msg->header.action, msg->data.size());
    for (const Row &row : rows) {
        if (msg->header.endpoint != row.endpoint)
            continue;
        if (row.action >= 0 && row.action != msg->header.action)
            continue;
        if (!row.op) {
            rtraceLog(3, "RRazUvodaRestfulBusiness::update::{0} is not served by this build",
                      msg->header.endpoint);
            break;
        }
        try {
            return (this->*row.op)(msg);
        } catch (const std::exception &e) {
            rtraceLog(4, "RRazUvodaRestfulBusiness::update::{0}: {1}", msg->header.endpoint,
                      e.what());
        } catch (...) {
            rtraceLog(4, "RRazUvodaRestfulBusiness::update::{0}: Unknown exception",
                      msg->header.endpoint);
        }
        return RMessage::RMessageTool::make_code_response(*msg, RMessage::eUnknow, std::string());
    }
    return RMessage::RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

// ---- results and errors ----------------------------------------------------

bool RRazUvodaRestfulBusiness::response_success(const RSandripResult_t &result)
{
    // "200" and "200 OK" are success; "2001" and "" are not.
    const std::string &code = result.code;
    std::size_t digits = 0;
    while (digits < code.size() && code[digits] >= '0' && code[digits] <= '9')
        ++digits;
    return digits == 3 && code.compare(0, 3, "200") == 0;
}

slothjson::RMessageResult_t
RRazUvodaRestfulBusiness::conver_result_restful2message(const RSandripResult_t &result)
{
    slothjson::RMessageResult_t out;
    out.code = static_cast<unsigned>(leadingNumber(result.code));
    out.des = result.des;
    return out;
}

RSandripResult_t RRazUvodaRestfulBusiness::handle_exception(std::exception_ptr error)
{
    RSandripResult_t result;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        result.code = std::to_string(handle_exception_what(e.what()));
        result.des = e.what();
    } catch (...) {
        result.code = std::to_string(handle_exception_what(std::string()));
    }
    return result;
}

int RRazUvodaRestfulBusiness::handle_exception_what(const std::string &)
{
    return 808;
}

std::string RRazUvodaRestfulBusiness::getErrorMessage(const std::string &code)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return std::string();
    const ErrorInfo info = RError::findErrorInfo(c->selectErrorInfo(), code);
    const bool english = RRtcPluginMgr::instance()->languageEnglish();
    rtraceLog(1, "RDaveVOProcess::getErrorMessage errorcode:{0}   msg:{1} ", code,
              info.description(english));
    return info.description(english);
}

std::string RRazUvodaRestfulBusiness::getErrorMessage(int code)
{
    return getErrorMessage(std::to_string(code));
}

// ---- account and address context -------------------------------------------

std::string RRazUvodaRestfulBusiness::rosterAppid()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return std::string();
    const std::string fromJoin = c->selectRestfulJoinMeetingReq().appid;
    return fromJoin.empty() ? c->selectRestfulLoginReq().appid : fromJoin;
}

std::string RRazUvodaRestfulBusiness::rosterToken()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return std::string();
    const std::string fromJoin = c->selectRestfulJoinMeetingReq().token;
    return fromJoin.empty() ? c->selectRestfulLoginRsp().token : fromJoin;
}

std::string RRazUvodaRestfulBusiness::rosterDomain()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return std::string();
    // The join's domains are "address[,proxy]": the address is the base.
    const std::string fromJoin = c->selectRestfulJoinMeetingReq().domains;
    if (!fromJoin.empty()) {
        std::string address;
        std::string proxy;
        parse_conf_domains(fromJoin, address, proxy);
        return address;
    }
    if (c->selectLinkMeetingState())
        return c->selectLinkMeeting().domain;
    return c->selectRestfulLoginDomain();
}

bool RRazUvodaRestfulBusiness::isSameDomain(const std::string &companyId)
{
    if (companyId.empty())
        return true;
    RRazUvodaCache *c = cache();
    return c && companyId == c->selectRestfulDomains().companyid;
}

void RRazUvodaRestfulBusiness::parse_conf_domains(const std::string &text, std::string &first,
                                                  std::string &second)
{
    const std::vector<std::string> parts = RStringUtil::split(text, ',');
    if (!parts.empty())
        first = parts[0];
    if (parts.size() > 1)
        second = parts[1];
}

void RRazUvodaRestfulBusiness::parse_conf_name(const std::string &text, std::string &first,
                                               std::string &second)
{
    const std::vector<std::string> parts = RStringUtil::split(text, '@');
    if (!parts.empty())
        first = parts[0];
    if (parts.size() > 1)
        second = parts[1];
}

bool RRazUvodaRestfulBusiness::isCtrlApiVersion()
{
    RRazUvodaCache *c = cache();
    return c && c->selectuppotServer6();
}

// ---- settings --------------------------------------------------------------

void RRazUvodaRestfulBusiness::setVersionKey(const std::string &key)
{
    RMutexLocker lock(m_settingsLock);
    m_versionKey = key;
}

std::string RRazUvodaRestfulBusiness::versionKey() const
{
    RMutexLocker lock(m_settingsLock);
    return m_versionKey;
}

void RRazUvodaRestfulBusiness::setCredentialHosts(const std::vector<std::string> &domains)
{
    RMutexLocker lock(m_settingsLock);
    m_credentialHosts = domains;
}

bool RRazUvodaRestfulBusiness::mayCarryCredentials(const std::string &base)
{
    RDomainAllowList::Host host;
    if (base.compare(0, 8, "https://") != 0 || !RDomainAllowList::parse(base, &host))
        return false;
    std::vector<RDomainAllowList::Host> allowed;
    const auto add = [&allowed](const std::string &domain) {
        RDomainAllowList::Host h;
        if (!domain.empty() && RDomainAllowList::parse(domain, &h))
            allowed.push_back(h);
    };
    {
        RMutexLocker lock(m_settingsLock);
        for (const std::string &d : m_credentialHosts)
            add(d);
    }
    if (RRazUvodaCache *c = cache()) {
        const slothjson::RSandripDoamins_t domains = c->selectRestfulDomains();
        add(domains.addr);
        add(domains.proxyaddr);
        add(c->selectRestfulLoginDomain());
        // The configured control domain of the control API.
        add(c->selectCtrlDomain());
    }
    return RDomainAllowList::isAllowed(base, allowed);
}

// ---- transport -------------------------------------------------------------

std::string RRazUvodaRestfulBusiness::rawPost(const std::string &base, const std::string &path,
                                              const std::string &body,
                                              const std::string &contentType,
                                              const std::string &authorization,
                                              RSandripResult_t &result, bool credentials)
{
    const std::string address = RStringIpVerify::ipv6StringTransitionForReq(base);
    // Only where, how much and what came back: bodies and answers carry
    // passwords, tokens and keys under many names.
    rtraceLog(2, "RRazUvodaRestfulBusiness::post::domain + uri:{0}{1} length:{2}",
              hostPart(address), path, body.size());
    if (credentials && !mayCarryCredentials(address)) {
        rtraceLog(3,
                  "RRazUvodaRestfulBusiness::post::refused: {0} is not a service host of this "
                  "login or not https",
                  hostPart(address));
        result.code = "808";
        result.des.clear();
        return std::string();
    }
    curlkit::CurlHttpClient::Request request;
    request.method = "POST";
    request.url = address + path;
    request.body = body;
    request.contentType = contentType;
    request.timeoutMs = kTimeoutMs;
    request.caFile = Tls::extraCaFile();
    request.maxBodyBytes = RSandripTool::kMaxReplyBytes;
    if (!authorization.empty())
        request.headers.emplace_back("Authorization", authorization);
    const curlkit::CurlHttpClient::Result reply = exchange(request);
    if (reply.ok() && reply.httpStatus == 200) {
        result.code = "200";
        result.des.clear();
    } else if (reply.ok() && reply.httpStatus == 404) {
        result.code = "404";
        result.des = "404";
    } else {
        result.code = "808";
        result.des.clear();
    }
    if (reply.bodyTooLarge)
        rtraceLog(3, "RRazUvodaRestfulBusiness::post::answer of {0}{1} over {2} bytes, dropped",
                  hostPart(address), path, RSandripTool::kMaxReplyBytes);
    rtraceLog(2, "RRazUvodaRestfulBusiness::responseData:status {0} code {1} length {2}",
              reply.httpStatus, result.code, reply.body.size());
    return reply.ok() ? reply.body : reply.error;
}

curlkit::CurlHttpClient::Result
RRazUvodaRestfulBusiness::exchange(const curlkit::CurlHttpClient::Request &request)
{
    return curlkit::CurlHttpClient::perform(request);
}

std::string RRazUvodaRestfulBusiness::post(const std::string &base, const std::string &path,
                                           const std::string &form, RSandripResult_t &result,
                                           bool credentials)
{
    std::string body = form;
    if (body.find("i18n") == std::string::npos)
        body += RRtcPluginMgr::instance()->languageEnglish() ? "i18n=en&" : "i18n=cn&";
    return rawPost(base, path, body, std::string(), std::string(), result, credentials);
}

std::string RRazUvodaRestfulBusiness::post(const std::string &base, const std::string &path,
                                           const std::string &authorization,
                                           const std::string &body, RSandripResult_t &result,
                                           bool json, bool withAuthorization)
{
    return rawPost(base, path, body, json ? "application/json;charset=UTF-8" : std::string(),
                   withAuthorization ? authorization : std::string(), result, true);
}

std::string RRazUvodaRestfulBusiness::post(const std::string &path, const std::string &body,
                                           RSandripResult_t &result, const std::string &token)
{
    RRazUvodaCache *c = cache();
    if (!c) {
        result.code = "808";
        return std::string();
    }
    if (isCtrlApiVersion())
        return post(c->selectRestfulLoginDomainV2(), path, token, body, result, false, true);
    return post(c->selectRestfulLoginDomain(), path, body, result);
}

} // namespace Zq::RRtc
