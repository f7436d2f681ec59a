#include "rtcbusiness/shared/hub/RRazuvodaRestfulProcess.h"

#include "messages/RCheckVersion_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <string>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Zq::RMessage::RMessageTool;

namespace Zq::RRtc {

namespace {

using BusinessOp = RMessageResponse_t (RRazUvodaRestfulBusiness::*)(RMessage_t *);

struct BusinessRow
{
    const char *endpoint;
    BusinessOp op;
};

// "update" topics answered by one operation of the REST business.
const BusinessRow kUpdateRows[] = {
    {RTopic::kRestfulsDomains, &RRazUvodaRestfulBusiness::update_domains},
    {RTopic::kRestfulsDomainsLogin, &RRazUvodaRestfulBusiness::update_domains_login},
    {RTopic::kRestfulsRejoinmeeting, &RRazUvodaRestfulBusiness::update_rejoinmeeting},
    {RTopic::kRestfulsGetversion, &RRazUvodaRestfulBusiness::update_domains},
    {RTopic::kRestfulsGetversionAsynchronous, &RRazUvodaRestfulBusiness::update_domains},
    {RTopic::kRestfulsDomainsLoginAsynchronous, &RRazUvodaRestfulBusiness::update_domains_login},
    {RTopic::kRestfulsModifyuser, &RRazUvodaRestfulBusiness::update_modifyuserinfo},
    {RTopic::kRestfulsResetpassword, &RRazUvodaRestfulBusiness::update_resetpassword},
    {RTopic::kRestfulsLiveurl, &RRazUvodaRestfulBusiness::get_live_url},
    {RTopic::kRestfulsConferencepwd, &RRazUvodaRestfulBusiness::update_conferencehaspws},
    {RTopic::kRestfulsInviteonline, &RRazUvodaRestfulBusiness::update_inviteonline},
    {RTopic::kRestfulsNameplaturl, &RRazUvodaRestfulBusiness::get_NamePlatUrl},
    {RTopic::kRestfulsConferencesUpdate, &RRazUvodaRestfulBusiness::update_ConferenceInfo},
    {RTopic::kRestfulsConferencesUpdateScheduling,
     &RRazUvodaRestfulBusiness::update_ConferenceInfo},
    {RTopic::kRestfulsConferencesUpdateAsynchronous,
     &RRazUvodaRestfulBusiness::update_ConferenceInfo},
    {RTopic::kRestfulsConfnoticesubscribe, &RRazUvodaRestfulBusiness::update_confNotice_subscribe},
    {RTopic::kRestfulsConfnoticeunsubscribe,
     &RRazUvodaRestfulBusiness::update_confNotice_unsubscribe},
};

// Drops the members whose key names a secret (token, secret key, password
// ...), at any depth.
void dropSecrets(rapidjson::Value &value)
{
    if (value.IsObject()) {
        for (auto it = value.MemberBegin(); it != value.MemberEnd();) {
            const std::string key(it->name.GetString(), it->name.GetStringLength());
            if (Zq::RSecretMask::isSecretKey(key)) {
                it = value.EraseMember(it);
            } else {
                dropSecrets(it->value);
                ++it;
            }
        }
    } else if (value.IsArray()) {
        for (auto &element : value.GetArray())
            dropSecrets(element);
    }
}

// How deep arrays and objects nest in a JSON text, strings skipped; read
// without recursion, so that any text can be measured.
std::size_t nestingDepth(const std::string &text)
{
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char ch : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((ch == ']' || ch == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The request's data as an answer may carry it back to the bus: every field
// but the login's secrets. Data that is not JSON cannot be told apart, so
// none of it goes back; nor does data nested deeper than any request is,
// which the walk below (recursive, as the writer is) could not take.
std::string withoutSecrets(const std::string &data)
{
    constexpr std::size_t kMaxDepth = 64;
    if (data.empty())
        return data;
    if (nestingDepth(data) > kMaxDepth)
        return std::string();
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(data.c_str(), data.size());
    if (doc.HasParseError())
        return std::string();
    dropSecrets(doc);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

RRazuvodaRestfulProcess::RRazuvodaRestfulProcess(const RRestfulProcessWiring &wiring)
    : m_wiring(wiring)
{
    RRazUvodaCache *c = wiring.ctrl ? wiring.ctrl->cache() : nullptr;
    if (c && c->getPAllConfigTable()) {
        RConfigManager *config = c->getPAllConfigTable();
        m_addressBook = config->appBoolValue("plugin", "addressbook", true);
        m_liveList = config->appBoolValue("plugin", "livelist", true);
        m_meetList = config->appBoolValue("plugin", "meetlist", true);
    }
    init_endpoints();
}

RRazuvodaRestfulProcess::~RRazuvodaRestfulProcess() = default;

void RRazuvodaRestfulProcess::init_endpoints()
{
    set_can_process_endpoints({RTopic::kRestfulsMeetingdavevoinfo,
                               RTopic::kRestfulsConferencesPersonalinfo,
                               RTopic::kRestfulsPasswordcheckconfig,
                               RTopic::kRestfulsSystemconfig,
                               RTopic::kAppCmdLoginhomepage,
                               RTopic::kRestfulsDialupaudiovideocapabilitys,
                               RTopic::kRestfulsDomains,
                               RTopic::kRestfulsDomainsLogin,
                               RTopic::kRestfulsNameplaturl,
                               RTopic::kRestfulsLogin,
                               RTopic::kAppCmdJoinmeeting,
                               RTopic::kRestfulsModifyuser,
                               RTopic::kRestfulsResetpassword,
                               RTopic::kRestfulsStartmeeting,
                               RTopic::kRestfulsJoinmeeting,
                               RTopic::kRestfulsRejoinmeeting,
                               RTopic::kRestfulsConferencepwd,
                               RTopic::kRestfulsGetversion,
                               RTopic::kRestfulsInviteonline,
                               RTopic::kRestfulsConferencesUpdate,
                               RTopic::kRestfulsConferencesUpdateScheduling,
                               RTopic::kRestfulsConferencesUpdateAsynchronous,
                               RTopic::kRestfulsGetversionAsynchronous,
                               RTopic::kRestfulsDomainsLoginAsynchronous,
                               RTopic::kRestfulsV2Getversion,

                               RTopic::kRrazuvodaWatermarkWatermarks,
                               RTopic::kRestfulsConfnoticesubscribe,
                               RTopic::kRestfulsConfnoticeunsubscribe,
                               RTopic::kRestfulsV2Modifyuser,
                               RTopic::kRestfulsV2Resetpassword,
                               RTopic::kRestfulsV2Startmeeting,
                               RTopic::kRestfulsV2Joinmeeting,
                               RTopic::kRestfulsV3Getversion,
                               RTopic::kRestfulsV3Modifyuser,
                               RTopic::kRestfulsV3Resetpassword,
                               RTopic::kRestfulsV3Startmeeting});
}

bool RRazuvodaRestfulProcess::queue(const RMessage_t &msg)
{
    return queueOn(m_wiring.thread, msg);
}

bool RRazuvodaRestfulProcess::queueOn(RRestfulThread *thread, const RMessage_t &msg)
{
    if (!thread) {
        rtraceLog(3, "RRazuvodaRestfulProcess::queue:{0} has no REST thread", msg.header.endpoint);
        return false;
    }
    if (thread->addRequst(msg) != 0) {
        rtraceLog(3, "RRazuvodaRestfulProcess::queue:{0} refused by the stopped REST thread",
                  msg.header.endpoint);
        return false;
    }
    return true;
}

RMessageResponse_t RRazuvodaRestfulProcess::queuedUpdate(const RMessage_t &msg, bool queued)
{
    // A request the thread took is under way, and its sender must not read
    // a failure; its data stays out of the answer (it carries the login).
    return queued ? RMessageTool::make_code_response(msg, RMessage::eNoError, std::string())
                  : RMessageTool::nonsupport_result(msg);
}

RMessageResponse_t RRazuvodaRestfulProcess::managerCall(const char *operation, RMessage_t *msg)
{
    bool handled = false;
    RMessageResponse_t response;
    if (m_wiring.managers)
        response =
            m_wiring.managers->call(RRestfulManagerCalls::Manager::Login, operation, msg, handled);
    return handled ? response : RMessageTool::nonsupport_result(*msg);
}

RMessageResponse_t RRazuvodaRestfulProcess::get(RMessage_t *msg)
{
    const std::string &ep = msg->header.endpoint;
    RRazUvodaRestfulBusiness *b = m_wiring.business;
    if (ep == RTopic::kRestfulsMeetingdavevoinfo && b)
        return b->get_meetingdavevoinfo(msg);
    if (ep == RTopic::kRestfulsPasswordcheckconfig && b)
        return b->get_passwordCheckConfig(msg);
    if (ep == RTopic::kRestfulsSystemconfig && b)
        return b->get_systemConfig(msg);
    if (ep == RTopic::kRestfulsConferencesPersonalinfo && b)
        return b->get_persoanlConferenceInfo(msg);
    if (ep == RTopic::kAppCmdLoginhomepage) {
        RRazUvodaCache *c = m_wiring.ctrl ? m_wiring.ctrl->cache() : nullptr;
        slothjson::RSingleValue_bool_t value;
        value.value = c && c->selectRestfulLoginRsp().iscmdloadhomepage != 0;
        RMessage_t copy = *msg;
        slothjson::dump_to_string(value, copy.data);
        return RMessageTool::noerror_result(copy);
    }
    if (ep == RTopic::kRestfulsDialupaudiovideocapabilitys) {
        // The REST thread needs the token; the answer goes back over the bus
        // to whoever listens, and must not.
        queueOn(m_wiring.thread ? m_wiring.thread : m_wiring.meetingThread, *msg);
        RMessage_t echo = *msg;
        echo.data = withoutSecrets(msg->data);
        return RMessageTool::noerror_result(echo);
    }
    // Every other topic is not a get.
    return RMessageTool::nonsupport_result(*msg);
}

RMessageResponse_t RRazuvodaRestfulProcess::update(RMessage_t *msg)
{
    const std::string &ep = msg->header.endpoint;
    RRazUvodaRestfulBusiness *b = m_wiring.business;
    for (const BusinessRow &row : kUpdateRows)
        if (ep == row.endpoint)
            return b ? (b->*row.op)(msg) : RMessageTool::nonsupport_result(*msg);
    if (ep == RTopic::kRestfulsLogin)
        return login(msg);
    if (ep == RTopic::kAppCmdJoinmeeting)
        return managerCall("updateAppLinkJoinMeeting", msg);
    if (ep == RTopic::kAppCmdLoginhomepage)
        return loginHomePage(msg);
    if (ep == RTopic::kRestfulsStartmeeting || ep == RTopic::kRestfulsJoinmeeting)
        return queuedUpdate(*msg, queue(*msg));
    if (ep == RTopic::kRrazuvodaWatermarkWatermarks)
        return queuedUpdate(
            *msg, queueOn(m_wiring.thread ? m_wiring.thread : m_wiring.meetingThread, *msg));
    if (ep == RTopic::kRestfulsV2Getversion) {
        slothjson::RCheckVersion_t version;
        RRazUvodaCache *c = m_wiring.ctrl ? m_wiring.ctrl->cache() : nullptr;
        if (c && slothjson::load_from_string(msg->data, version))
            c->updateCheckVersion(version);
        return RMessageTool::nonsupport_result(*msg);
    }
    return RMessageTool::nonsupport_result(*msg);
}

RMessageResponse_t RRazuvodaRestfulProcess::remove(RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(*msg);
}

RMessageResponse_t RRazuvodaRestfulProcess::login(RMessage_t *msg)
{
    if (!m_wiring.business)
        return RMessageTool::nonsupport_result(*msg);
    const RMessageResponse_t reply = m_wiring.business->update_login(msg);
    if (reply.result.code == RMessage::eNoError && m_wiring.loader) {
        RRestfulListLoader *l = m_wiring.loader;
        l->initDataBaseManagerForLogin(std::string(), std::string());
        if (m_meetList)
            l->getConferenceList(true);
        if (m_addressBook)
            l->getRosters(true);
        if (m_liveList)
            l->getLives(true);
    }
    return reply;
}

RMessageResponse_t RRazuvodaRestfulProcess::loginHomePage(RMessage_t *msg)
{
    slothjson::RCmdLoginData_t data;
    slothjson::load_from_string(msg->data, data); // a failed load changes nothing here
    const RMessageResponse_t reply = managerCall("updateAppLoginHomePageToken", msg);
    if (RRestfulListLoader *l = m_wiring.loader) {
        l->initDataBaseManagerForUrl(data.domain, std::string());
        if (m_meetList)
            l->getConferenceList(true);
        if (m_addressBook)
            l->getRosters(true);
        if (m_liveList)
            l->getLives(true);
        l->getTermitList();
    }
    return reply;
}

} // namespace Zq::RRtc
