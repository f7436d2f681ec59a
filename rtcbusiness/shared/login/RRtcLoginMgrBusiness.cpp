// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RADLoginParam_t.h"
#include "messages/RCmdConfData_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RLoginOptions_t.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSandripADLoginReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetingDaveVOInfo_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RUserOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

template <typename T> bool decodedFrom(const std::string &text, T &record)
{
    return slothjson::load_from_string(text, record);
}

} // namespace

RRtcLoginMgrBusiness::RRtcLoginMgrBusiness(RRtc::RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcLoginMgrBusiness::~RRtcLoginMgrBusiness() = default;

std::string RRtcLoginMgrBusiness::sign()
{
    return "RRtcLoginMgrBusiness";
}

std::string RRtcLoginMgrBusiness::wsserver() const
{
    RMutexLocker lock(m_lock);
    return m_wsserver;
}

bool RRtcLoginMgrBusiness::loginOptionsHaveDbus()
{
    RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return false;
    slothjson::RLoginOptions_t options;
    decodedFrom(c->selectLoginOptionsStr(0), options);
    return options.ishavedbus;
}

// ---------------------------------------------------------------- logins

RMessageResponse_t RRtcLoginMgrBusiness::loginIn(const RMessage_t *msg)
{
    return login(msg, LoginKind::Password);
}

RMessageResponse_t RRtcLoginMgrBusiness::SMSloginIn(const RMessage_t *msg)
{
    return login(msg, LoginKind::Sms);
}

RMessageResponse_t RRtcLoginMgrBusiness::ADloginIn(const RMessage_t *msg)
{
    return login(msg, LoginKind::Directory);
}

RMessageResponse_t RRtcLoginMgrBusiness::login(const RMessage_t *msg, LoginKind kind)
{
    if (!msg)
        return RMessageTool::make_msg_response(slothjson::RMessageHeader_t(), 104,
                                               RMessageTool::code_text(104), std::string());
    RMessageResponse_t reply = RMessageTool::make_code_response(*msg, 104, std::string());
    RRtc::RRazUvodaCache *c = cache();
    if (c)
        c->updateLinkMeetingState(false);
    const bool dbus = loginOptionsHaveDbus();

    std::string restBody;
    std::string account;
    std::string wsserver;
    if (kind == LoginKind::Directory) {
        slothjson::RADLoginParam_t in;
        decodedFrom(msg->data, in);
        slothjson::RSandripADLoginReq_t req;
        if (dbus) {
            req.signId = in.account;
            req.certType = "1";
        } else {
            req.logintype = in.logintype;
            req.realm = in.Realm;
            req.password = in.password;
            req.account = in.account;
            req.type = "1";
            req.corporationcode = in.corporationcode;
        }
        req.appid = in.appid;
        req.secretkey = in.secretKey;
        account = in.account;
        wsserver = in.wsserver;
        restBody = encoded(req);
    } else {
        slothjson::RSMSLoginParam_t in;
        decodedFrom(msg->data, in);
        slothjson::RSandripLoginReq_t req;
        if (dbus) {
            req.signId = in.account;
            req.certType = "1";
        } else {
            req.password = in.password;
            req.account = in.account;
            req.type = "1";
            req.corporationcode = in.corporationcode;
        }
        req.appid = in.appid;
        req.secretkey = in.secretKey;
        if (kind == LoginKind::Sms) {
            req.smsCode = in.smsCode;
            req.isFirstLogin = in.isFirstLogin;
        }
        account = in.account;
        wsserver = in.wsserver;
        restBody = encoded(req);
    }
    // The options text carries the simple login's client secret: only the
    // flag and the account are logged.
    rtraceLog(2, "RRtcLoginMgrBusiness::LoginIn ishavedbus:{0}, account:{1}", dbus, account);
    {
        RMutexLocker lock(m_lock);
        m_wsserver = wsserver;
    }
    const RMessage_t rest = RMessageTool::make_msg(msg->header, restBody);
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (!thread || thread->addRequst(rest) != 0) {
        // Refused: the caller still learns of the failure by the push it waits for.
        rtraceLog(4, "RRtcLoginMgrBusiness::LoginIn not queued, account:{0}", account);
        RMessageResponse_t failed = RMessageTool::make_code_response(*msg, 101, std::string());
        failed.header = msg->header;
        pushLoginResult(failed);
    }
    return reply;
}

RMessageResponse_t RRtcLoginMgrBusiness::forward(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_msg_response(slothjson::RMessageHeader_t(), 104,
                                               RMessageTool::code_text(104), std::string());
    RMessageResponse_t reply = RMessageTool::make_code_response(*msg, 104, std::string());
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getRestfulThread() : nullptr;
    if (thread)
        thread->addRequst(*msg);
    return reply;
}

RMessageResponse_t RRtcLoginMgrBusiness::checkVersion(const RMessage_t *msg)
{
    return forward(msg);
}

RMessageResponse_t RRtcLoginMgrBusiness::getCheckCode(const RMessage_t *msg)
{
    return forward(msg);
}

RMessageResponse_t RRtcLoginMgrBusiness::updateConfig(const RMessage_t *msg)
{
    return forward(msg);
}

RMessageResponse_t RRtcLoginMgrBusiness::checkCertCode(const RMessage_t *msg)
{
    return forward(msg);
}

void RRtcLoginMgrBusiness::checkServerAddress(const RMessage_t *msg)
{
    slothjson::RSingleValue_string_t address;
    if (!msg || !decodedFrom(msg->data, address) || address.value.empty()) {
        rtraceLog(3, "RRtcLoginMgrBusiness::checkServerAddress: no address");
        return;
    }
    slothjson::RSandripDoamins_t domains;
    domains.addr = address.value;
    slothjson::RMessageHeader_t header = msg->header;
    header.endpoint = RTopic::kRrazuvodaRappLoginCheckversion;
    header.action = 1;
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (thread)
        thread->addRequst(RMessageTool::make_msg(header, encoded(domains)));
}

// ---------------------------------------------------------------- results

void RRtcLoginMgrBusiness::pushLoginResult(const RMessageResponse_t &response)
{
    // The data carries the session token: only the code is logged.
    rtraceLog(2, "RRtcLoginMgrBusiness::LoginIn result:{0}", response.result.code);
    slothjson::RLoginResultParam_t result;
    slothjson::RSandripLoginRsp_t rsp;
    const bool decoded = !response.data.empty() && decodedFrom(response.data, rsp);
    if (decoded) {
        result.code = rsp.result.code;
        result.des = rsp.result.des;
        result.email = rsp.email;
        result.phone = rsp.phone;
        result.nickname = rsp.nickname;
        result.token = rsp.token;
        result.timestamp = rsp.timestamp;
        result.account = rsp.account;
        result.suid = std::to_string(rsp.suid);
        for (const std::string &s : rsp.stserver)
            result.server += s;
    }
    // A failed exchange that brought no service answer (refused, transport
    // failure) still tells the waiting window why: its own code and text.
    if (result.code.empty() && response.result.code != 100) {
        result.code = std::to_string(response.result.code);
        result.des = response.result.des;
    }
    // The session is logged in before the window hears of it, so a state
    // query made on receipt of the push already answers 2.
    if (result.code == "200") {
        if (RRtc::RRazUvodaCache *c = cache()) {
            c->updateServiceId(wsserver());
            c->updateAppState(2);
        }
    }
    const RMessage_t push = RMessageTool::make_msg(response.header, encoded(result));
    if (masterCtrl())
        masterCtrl()->push_msg(push);
}

void RRtcLoginMgrBusiness::updateLoginIn(const RMessageResponse_t &response)
{
    pushLoginResult(response);
}

void RRtcLoginMgrBusiness::updateSMSLoginIn(const RMessageResponse_t &response)
{
    pushLoginResult(response);
}

void RRtcLoginMgrBusiness::updateADLoginIn(const RMessageResponse_t &response)
{
    pushLoginResult(response);
}

void RRtcLoginMgrBusiness::pushAnswer(const RMessageResponse_t &response)
{
    if (masterCtrl())
        masterCtrl()->push_msg(RMessageTool::make_msg(response.header, response.data));
}

void RRtcLoginMgrBusiness::updateVersion(const RMessageResponse_t &response)
{
    if (response.result.code == 100) {
        pushAnswer(response);
        return;
    }
    // A failed exchange is pushed too, so the window that waits for the
    // check hears of it: the service's code and text in a result record.
    slothjson::RSandripResult_t failed;
    failed.code = std::to_string(response.result.code);
    failed.des = response.result.des;
    failed.isSuccess = false;
    std::string data;
    slothjson::dump_to_string(failed, data);
    if (masterCtrl())
        masterCtrl()->push_msg(RMessageTool::make_msg(response.header, data));
}

void RRtcLoginMgrBusiness::updateCertCode(const RMessageResponse_t &response)
{
    updateVersion(response);
}

void RRtcLoginMgrBusiness::updateConfigFinished(const RMessageResponse_t &response)
{
    updateVersion(response);
}

void RRtcLoginMgrBusiness::updateCheckCode(const RMessageResponse_t &response)
{
    pushAnswer(response);
}

void RRtcLoginMgrBusiness::updateCompanyConfig(const RMessageResponse_t &response)
{
    pushAnswer(response);
}

void RRtcLoginMgrBusiness::updateCompanyConfigV3(const RMessageResponse_t &response)
{
    pushAnswer(response);
}

void RRtcLoginMgrBusiness::updateHomePageToken(const RMessageResponse_t &response)
{
    RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return;
    rtraceLog(2, "RRtcLoginMgrBusiness::updateHomePageToken result:{0}", response.result.code);
    slothjson::RLoginResultParam_t result;
    if (response.result.code == 100) {
        c->updateAppState(2);
        const slothjson::RSandripLoginRsp_t rsp = c->selectRestfulLoginRsp();
        result.code = "200";
        result.account = rsp.account;
        result.nickname = rsp.nickname;
        result.suid = std::to_string(rsp.suid);
    } else {
        // A token the service refuses is not kept.
        c->updateRestfulLoginRsp(slothjson::RSandripLoginRsp_t());
        c->updateLinkMeetingState(false);
        result.code = std::to_string(response.result.code);
        result.des = response.result.des;
    }
    if (masterCtrl())
        masterCtrl()->push_msg(RMessageTool::make_msg(response.header, encoded(result)));
}

// ---------------------------------------------------------------- session data

RMessageResponse_t RRtcLoginMgrBusiness::getUserOptions(const RMessage_t *msg)
{
    const RMessage_t request = msg ? *msg : RMessage_t();
    slothjson::RUserOptions_t options;
    RRtc::RRazUvodaCache *c = cache();
    if (c) {
        const slothjson::RSandripDoamins_t domains = c->selectRestfulDomains();
        options.serveraddress = domains.addr;
        options.proxyaddress = domains.proxyaddr;
        options.version = domains.version;
        options.procompanyid = domains.enterprisecode;
        const slothjson::RSandripLoginReq_t req = c->selectRestfulLoginReq();
        options.account = loginOptionsHaveDbus() ? req.signId : req.account;
        options.type = req.type;
        options.appid = req.appid;
        options.companyid = req.companyid;
        options.suid = c->selectRestfulLoginRsp().suid;
        // The session token and the secret key stay inside the library: any
        // bus client may ask this topic.
    }
    return RMessageTool::make_code_response(request, 100, encoded(options));
}

bool RRtcLoginMgrBusiness::updateUserOptions(const std::string &json)
{
    RRtc::RRazUvodaCache *c = cache();
    slothjson::RUserOptions_t m;
    if (c && decodedFrom(json, m)) {
        c->updateServiceId(m.serveraddress);
        slothjson::RSandripDoamins_t d;
        d.addr = m.serveraddress;
        d.proxyaddr = m.proxyaddress;
        d.companyid = m.companyid;
        d.version = m.version;
        if (m.useaddress == m.serveraddress)
            d.isusedcompanyid = 0;
        else if (m.useaddress == m.proxyaddress)
            d.isusedcompanyid = 1;
        slothjson::RSandripMeetingDaveVOInfo_t info;
        info.addr = d.addr;
        info.proxyadd = d.proxyaddr;
        info.confcompanyid = d.companyid;
        if (!is_equal(d, c->selectRestfulDomains())) {
            c->updateRestfulMeetingDaveVOInfo(info);
            c->updateRestfulDomains(d);
            c->updateRestfulLoginDomain(m.useaddress);
        }
        const bool dbus = loginOptionsHaveDbus();
        slothjson::RSandripLoginReq_t req;
        if (dbus) {
            req.signId = m.account;
            req.certType = "1";
        } else {
            req.account = m.account;
        }
        req.type = m.type;
        req.appid = m.appid.empty() ? c->selectAppId() : m.appid;
        req.secretkey = m.secretkey;
        req.companyid = m.companyid;
        c->updateRestfulLoginReq(req);
        slothjson::RSandripLoginRsp_t rsp;
        rsp.token = m.token;
        rsp.email = m.email;
        rsp.nickname = m.nickname;
        rsp.phone = m.phone;
        rsp.suid = m.suid;
        rsp.stserver = m.stserver;
        rsp.companyid = m.companyid;
        rsp.account = m.account;
        rsp.exclusiveConf = m.exclusiveconf;
        c->updateRestfulLoginRsp(rsp);
        c->updateRestfulLoginDomain(m.serveraddress);
    }
    ConnectWs();
    return true;
}

bool RRtcLoginMgrBusiness::deleteUserOptions(const std::string &)
{
    disConnectWs();
    return true;
}

std::string RRtcLoginMgrBusiness::getDomain()
{
    RRtc::RRazUvodaCache *c = masterCtrl() ? cache() : nullptr;
    if (!c)
        return std::string();
    const bool link = c->selectLinkMeetingState();
    const std::string linkDomain = c->selectRestfulLoginDomainForUrl();
    const std::string loginDomain = c->selectRestfulLoginDomain();
    rtraceLog(2, "RRtcLoginMgrBusiness::getDomain()::::{0}, {1}, {2}", link, linkDomain,
              loginDomain);
    return link ? linkDomain : loginDomain;
}

std::string RRtcLoginMgrBusiness::getServerAddress()
{
    RRtc::RRazUvodaCache *c = cache();
    return c ? c->selectRestfulLoginDomain() : std::string();
}

void RRtcLoginMgrBusiness::ConnectWs()
{
    // The hub's push client opens the channel to the kept service address
    // (the address the push login handed); a hub without a client skips it.
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    if (ctrl && cache())
        ctrl->connectCloudPush(cache()->selectServiceId());
}

void RRtcLoginMgrBusiness::ConnectWs(const std::string &json)
{
    RRtc::RRazUvodaCache *c = cache();
    slothjson::RUserOptions_t m;
    if (!c || !decodedFrom(json, m)) {
        // The length only: the text carries the login's token.
        rtraceLog(3,
                  "RRtcLoginMgrBusiness::ConnectWs::a push login of {0} characters that "
                  "does not read ignored",
                  json.size());
        return;
    }
    c->updateServiceId(m.serveraddress);
    slothjson::RSandripLoginRsp_t rsp = c->selectRestfulLoginRsp();
    rsp.token = m.token;
    rsp.companyid = m.companyid;
    rsp.suid = m.suid;
    c->updateRestfulLoginRsp(rsp);
    ConnectWs();
}

void RRtcLoginMgrBusiness::disConnectWs()
{
    if (RRtc::RRtcMasterControl *ctrl = masterCtrl())
        ctrl->disconnectCloudPush();
    if (cache())
        cache()->updateAppState(1);
}

RMessageResponse_t RRtcLoginMgrBusiness::getAppState(const RMessage_t *msg)
{
    const RMessage_t request = msg ? *msg : RMessage_t();
    slothjson::RSingleValue_int_t value;
    // The state the cache keeps (1 logged out, 2 logged in), not a blank.
    if (cache())
        value.value = cache()->getAppState();
    return RMessageTool::make_code_response(request, 100, encoded(value));
}

RMessageResponse_t RRtcLoginMgrBusiness::updateAppState(const RMessage_t *msg)
{
    const RMessage_t request = msg ? *msg : RMessage_t();
    slothjson::RSingleValue_int_t value;
    if (cache() && decodedFrom(request.data, value))
        cache()->updateAppState(value.value);
    return RMessageTool::noerror_result(request);
}

void RRtcLoginMgrBusiness::cleancatcheterminal()
{
    RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return;
    c->updateTermitss(slothjson::RRosters_Response_t());
    c->updateRosters(slothjson::RRosters_Response_t());
}

void RRtcLoginMgrBusiness::cleancatcheClientCompanyConfig()
{
    if (cache())
        cache()->updateClientConfigRsp_t(slothjson::RRtcClientConfigRsp_t());
}

void RRtcLoginMgrBusiness::getClientCompanyConfig()
{
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (!thread)
        return;
    const auto header = RMessageTool::make_msg_header(
        "loginplugin", RTopic::kRrazuvodaRappConfigCompany, "razuvoda", "loginplugin", 0, 0);
    thread->addRequst(RMessageTool::make_msg(header, std::string()));
}

void RRtcLoginMgrBusiness::getClientCompanyConfigV3()
{
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (!thread)
        return;
    const auto header = RMessageTool::make_msg_header(
        "loginplugin", RTopic::kRrazuvodaRappConfigCompanyv3, "razuvoda", "loginplugin", 0, 0);
    thread->addRequst(RMessageTool::make_msg(header, encoded(slothjson::RRtcClientConfigRsp_t())));
}

RMessageResponse_t RRtcLoginMgrBusiness::updateAppLinkJoinMeeting(const RMessage_t *msg)
{
    const RMessage_t request = msg ? *msg : RMessage_t();
    slothjson::RCmdConfData_t data;
    const bool ok = decodedFrom(request.data, data);
    if (RRtc::RRazUvodaCache *c = cache()) {
        c->updateLinkMeeting(data);
        c->updateLinkMeetingState(ok);
    }
    return RMessageTool::noerror_result(request);
}

RMessageResponse_t RRtcLoginMgrBusiness::updateAppLoginHomePageToken(const RMessage_t *msg)
{
    const RMessage_t request = msg ? *msg : RMessage_t();
    slothjson::RCmdLoginData_t data;
    RRtc::RRazUvodaCache *c = cache();
    const bool ok = decodedFrom(request.data, data);
    if (c && !ok)
        c->updateLinkMeetingState(false);
    if (c && ok) {
        c->updateLinkMeetingState(true);
        if (!data.restful.token.empty()) {
            c->updateMeetingLists(slothjson::PelmarkLists_t());
            c->updateLiveList(slothjson::RLives_Response_t());
            c->updateRosters(slothjson::RRosters_Response_t());
            c->updateTermitss(slothjson::RRosters_Response_t());
            c->updateRestfulJoinMeetingRsp(slothjson::RSandripJoinMeetingRsp_t());
        }
        slothjson::RSandripLoginReq_t req;
        req.account = data.account;
        // No password is kept for a session handed over with its token.
        req.appid = data.restful.appId.empty() ? c->selectAppId() : data.restful.appId;
        slothjson::RSandripLoginRsp_t rsp;
        rsp.token = data.restful.token;
        rsp.account = data.account;
        rsp.nickname = data.nickname;
        rsp.phone = data.phone;
        rsp.email = data.email;
        if (!data.suid.empty()) {
            try {
                rsp.suid = std::stoi(data.suid);
            } catch (const std::exception &) {
                rtraceLog(3, "RRtcLoginMgrBusiness::updateAppLoginHomePageToken bad suid");
            }
        }
        rsp.iscmdloadhomepage = 1;
        rsp.result.code = "200";
        c->updateRestfulLoginReq(req);
        c->updateRestfulLoginRsp(rsp);
        // The session counts as logged in only once the service has taken
        // the token (the hand-over message below checks it).
    }
    data.password.clear();
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (thread)
        thread->addRequst(RMessageTool::make_msg(request.header, encoded(data)));
    return RMessageTool::noerror_result(request);
}

bool RRtcLoginMgrBusiness::is_equal(const slothjson::RSandripDoamins_t &a,
                                    const slothjson::RSandripDoamins_t &b)
{
    return a.addr == b.addr && a.proxyaddr == b.proxyaddr && a.companyid == b.companyid &&
           a.version == b.version;
}

} // namespace Zq::RAppBusiness
