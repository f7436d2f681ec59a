// Service domains, versions and the login operations.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RDomainsLoginReq_t.h"
#include "messages/RDomainsLoginRsp_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using slothjson::RSandripDoamins_t;
using slothjson::RSandripResult_t;

namespace Zq::RRtc {

namespace {

bool sameFourTexts(const RSandripDoamins_t &a, const RSandripDoamins_t &b)
{
    return a.addr == b.addr && a.proxyaddr == b.proxyaddr && a.companyid == b.companyid &&
           a.version == b.version;
}

template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The login path of an API generation: the service serves the login there,
// not at the bare domain.
std::string loginPath(eRestfulVersion version)
{
    return version == 2 ? RestfulPaths::V3::loginV2() : RestfulPaths::V3::loginV3();
}

} // namespace

// ---- version query ---------------------------------------------------------

slothjson::RSandripGetVersionRsp_t
RRazUvodaRestfulBusiness::getRestfulVersion(const slothjson::RSandripGetVersionReq_t &req,
                                            const std::string &base)
{
    return getRestfulVersionQt(req, base);
}

slothjson::RSandripGetVersionRsp_t
RRazUvodaRestfulBusiness::getRestfulVersionQt(const slothjson::RSandripGetVersionReq_t &req,
                                              const std::string &base)
{
    slothjson::RSandripGetVersionRsp_t rsp;
    try {
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        // The version key is a public identifier; a token goes only to a
        // host of this login.
        const std::string reply =
            post(base, RestfulPaths::V3::version(), body, rsp.result, !req.token.empty());
        if (response_success(rsp.result)) {
            RSandripTool::parse_response_json2rmessage(reply, rsp);
            RSandripTool::set_api_version(base, rsp.version);
        }
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

RMessageResponse_t
RRazUvodaRestfulBusiness::update_restful_version(const slothjson::RSandripGetVersionReq_t &req)
{
    RMessageResponse_t response;
    RRazUvodaCache *c = cache();
    const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
    slothjson::RSandripGetVersionRsp_t rsp;
    try {
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        const std::string reply =
            post(base, RestfulPaths::V3::version(), body, rsp.result, !req.token.empty());
        if (!response_success(rsp.result))
            return response;
        RSandripTool::parse_response_json2rmessage(reply, rsp);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    response.result = conver_result_restful2message(rsp.result);
    return response;
}

// ---- typed domain check ----------------------------------------------------

unsigned RRazUvodaRestfulBusiness::update_domains(const RSandripDoamins_t &d)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return RMessage::eParamError;
    RSandripDoamins_t w = c->selectRestfulDomains();
    if (sameFourTexts(d, w))
        return RMessage::eNoError;

    // Worked out locally and stored only when the check succeeds: a refused
    // request leaves the server the client had.
    std::string loginDomain;
    slothjson::RSandripGetVersionReq_t vreq;
    vreq.secretkey = versionKey();
    slothjson::RSandripGetVersionRsp_t vrsp;
    vrsp.version = "invalidversion";
    if (!d.version.empty()) {
        vrsp.version = d.version;
        vrsp.result.code = "200";
        vrsp.isusedcompanyid = d.isusedcompanyid != 0;
        w = d;
        loginDomain = d.addr;
    } else {
        w.addr = d.addr;
        if (d.companyid.empty()) {
            vrsp = getRestfulVersion(vreq, d.addr);
            loginDomain = d.addr;
            w.isusedcompanyid = 0;
        } else if (d.proxyaddr.empty()) {
            return RMessage::eParamError;
        } else {
            w.proxyaddr = d.proxyaddr;
            w.companyid = d.companyid;
            vrsp = getRestfulVersion(vreq, d.addr);
            if (vrsp.result.code == "200" || vrsp.result.code == "404") {
                loginDomain = d.addr;
                w.isusedcompanyid = 0;
            } else {
                vrsp = getRestfulVersion(vreq, d.proxyaddr);
                loginDomain = d.proxyaddr;
                w.isusedcompanyid = 1;
            }
        }
    }
    if (vrsp.result.code == "200")
        w.version = vrsp.version;
    else if (vrsp.result.code == "404")
        w.version = "v2";
    c->updateRestfulDomains(w);
    c->updateRestfulLoginDomain(loginDomain);
    return RMessage::eNoError;
}

// ---- bus domain check ------------------------------------------------------

RMessageResponse_t RRazUvodaRestfulBusiness::update_domains(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    RSandripDoamins_t s;
    if (!c || !slothjson::load_from_string(msg->data, s)) {
        rtraceLog(3, "RRazUvodaRestfulBusiness::update_domains::request of {0} bytes refused",
                  msg->data.size());
        return response;
    }
    const bool link = c->selectLinkMeetingState();
    if (!link) {
        const RSandripDoamins_t stored = c->selectRestfulDomains();
        if (sameFourTexts(s, stored) && !stored.version.empty()) {
            m_domainsChanged = false;
            return RMessage::RMessageTool::noerror_result(*msg);
        }
        m_domainsChanged = true;
    }
    slothjson::RSandripGetVersionReq_t vreq;
    vreq.secretkey = versionKey();
    slothjson::RSandripGetVersionRsp_t vrsp;
    vrsp.version = "invalidversion";
    std::string loginDomain;
    if (s.version.empty()) {
        if (s.proxyaddr.empty()) {
            vrsp = getRestfulVersion(vreq, s.addr);
            loginDomain = s.addr;
            s.isusedcompanyid = 0;
        } else if (s.companyid.empty()) {
            return RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError,
                                                              std::string());
        } else {
            vrsp = getRestfulVersion(vreq, s.addr);
            if (vrsp.result.code == "200" || vrsp.result.code == "404") {
                loginDomain = s.addr;
                s.isusedcompanyid = 0;
            } else {
                vreq.companyid = s.companyid;
                vrsp = getRestfulVersion(vreq, s.proxyaddr);
                loginDomain = s.proxyaddr;
                s.isusedcompanyid = 1;
                vrsp.isusedcompanyid = true;
            }
        }
    } else {
        // Domains that bring their version are taken as the typed check
        // takes them, without an exchange.
        vrsp.version = s.version;
        vrsp.result.code = "200";
        vrsp.isusedcompanyid = s.isusedcompanyid != 0;
        loginDomain = s.isusedcompanyid != 0 && !s.proxyaddr.empty() ? s.proxyaddr : s.addr;
    }
    if (vrsp.result.code == "200") {
        s.version = vrsp.version;
    } else if (vrsp.result.code == "404") {
        s.version = "v2";
        vrsp.version = "v2";
        vrsp.result.code = "200";
        loginDomain = s.addr;
        s.isusedcompanyid = 0;
    } else {
        if (link)
            c->updateLinkMeetingState(false);
        response = RMessage::RMessageTool::noerror_result(*msg);
        response.data = jsonOf(vrsp);
        return response;
    }
    slothjson::RSandripMeetingDaveVOInfo_t info;
    info.addr = s.addr;
    info.proxyadd = s.proxyaddr;
    info.confcompanyid = s.companyid;
    s.enterprisecode = s.companyid;
    if (link) {
        c->updateRestfulMeetingDaveVOInfoForUrl(info);
        c->updateRestfulDomainsForUrl(s);
        c->updateRestfulLoginDomainForUrl(loginDomain);
    } else {
        c->updateRestfulMeetingDaveVOInfo(info);
        c->updateRestfulDomains(s);
        c->updateRestfulLoginDomain(loginDomain);
    }
    response = RMessage::RMessageTool::noerror_result(*msg);
    response.data = jsonOf(vrsp);
    return response;
}

// ---- login -----------------------------------------------------------------

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulBusiness::update_loginV3Qt(const slothjson::RSandripLoginReq_t &req,
                                           eRestfulVersion version)
{
    slothjson::RSandripLoginRsp_t rsp;
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        const std::string reply = post(base, loginPath(version), body, rsp.result);
        if (response_success(rsp.result))
            RSandripTool::parse_response_json2rmessage(reply, rsp);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

void RRazUvodaRestfulBusiness::storeLogin(const slothjson::RSandripLoginReq_t &req,
                                          const slothjson::RSandripLoginRsp_t &rsp,
                                          bool simpleLogin)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // The password is needed for the exchange only; the stored request
    // keeps every other member for the operations that follow.
    slothjson::RSandripLoginReq_t kept = req;
    kept.password.clear();
    if (simpleLogin) {
        c->updateRestfulLoginReqForSingleSimpleLogin(kept);
        c->updateRestfulLoginRspForSingleSimpleLogin(rsp);
    } else {
        c->updateRestfulLoginReq(kept);
        c->updateRestfulLoginRsp(rsp);
    }
    RSandripDoamins_t domains = c->selectRestfulDomains();
    domains.companyid = rsp.companyid;
    c->updateRestfulDomains(domains);
}

slothjson::RSandripLoginRsp_t
RRazUvodaRestfulBusiness::update_login(const slothjson::RSandripLoginReq_t &request)
{
    slothjson::RSandripLoginRsp_t rsp;
    RRazUvodaCache *c = cache();
    if (!c)
        return rsp;
    slothjson::RSandripLoginReq_t req = request;
    const eRestfulVersion version = c->selectLoginRestfulVersion();
    if (version == 2) {
        rsp = update_loginV3Qt(req, 2);
    } else if (version == 3) {
        const RSandripDoamins_t domains = c->selectRestfulDomains();
        req.companyid = domains.isusedcompanyid != 0 ? domains.companyid : std::string();
        rsp = update_loginV3Qt(req, 3);
    }
    if (rsp.result.code == "200") {
        if (req.appid.empty())
            req.appid = c->selectAppId();
        storeLogin(req, rsp, false);
    }
    return rsp;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_login(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RSandripLoginReq_t req;
    slothjson::RSandripLoginRsp_t rsp;
    if (c && slothjson::load_from_string(msg->data, req)) {
        if (req.appid.empty())
            req.appid = c->selectAppId();
        if (req.secretkey.empty())
            req.secretkey = c->selectServiceId();
        if (req.type.empty() && msg->header.from == "client:pad")
            req.type = "2";
        const eRestfulVersion version = c->selectLoginRestfulVersion();
        if (version == 2) {
            rsp = update_loginV3Qt(req, 2);
        } else if (version == 3) {
            const RSandripDoamins_t domains = c->selectRestfulDomains();
            if (domains.isusedcompanyid != 0)
                req.companyid = domains.companyid;
            rsp = update_loginV3Qt(req, 3);
        }
    } else {
        rtraceLog(3, "RRazUvodaRestfulBusiness::update_login::request of {0} bytes refused",
                  msg->data.size());
    }
    if (c && rsp.result.code == "200") {
        storeLogin(req, rsp, c->selectSimpleLoginSingleState());
    } else {
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
        response.result = conver_result_restful2message(rsp.result);
    }
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_domains_login(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RDomainsLoginReq_t req;
    slothjson::RDomainsLoginRsp_t rsp;
    if (c && slothjson::load_from_string(msg->data, req)) {
        if (req.login.appid.empty())
            req.login.appid = c->selectAppId();
        if (req.login.appid.empty()) {
            response.result.code = 703;
        } else {
            if (req.login.secretkey.empty())
                req.login.secretkey = c->selectServiceId();
            if (req.login.type.empty() && msg->header.from == "client:pad")
                req.login.type = "2";
            // The typed check works out the domains before it stores them,
            // so a refused check keeps the server the client had.
            const unsigned checked = update_domains(req.domains);
            if (checked != RMessage::eNoError)
                return RMessage::RMessageTool::make_error_response(
                    *msg, RMessage::eParamError, static_cast<int>(checked), "update_domains error",
                    std::string());
            rsp.domains = c->selectRestfulDomains();
            rsp.logindomain = c->selectRestfulLoginDomain();
            rsp.login = update_login(req.login);
            if (rsp.login.result.code != "200" && !rsp.domains.proxyaddr.empty()) {
                c->updateRestfulLoginDomain(rsp.domains.proxyaddr);
                rsp.login = update_login(req.login);
            }
            rsp.checkversionurl =
                rsp.domains.companyid.empty() ? std::string() : "/" + rsp.domains.companyid;
            if (rsp.login.result.code != "200")
                response.result = conver_result_restful2message(rsp.login.result);
            else
                response = RMessage::RMessageTool::noerror_result(*msg);
        }
        // The password is never echoed on the bus.
        rsp.login.password.clear();
        rsp.loginaccount = req.login.account;
    } else {
        rtraceLog(3, "RRazUvodaRestfulBusiness::update_domains_login::request of {0} bytes refused",
                  msg->data.size());
    }
    rsp.login.result.des = getErrorMessage(rsp.login.result.code);
    response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    response.data = jsonOf(rsp);
    return response;
}

} // namespace Zq::RRtc
