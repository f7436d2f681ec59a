// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "programs/main/bridge/RAppRestfulMgrBusiness.h"

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "programkit/messagetool/RMessageTool.h"

namespace {
// The service the conference requests name; the login gives no other.
const char kServiceId[] = "907318";
} // namespace

RAppRestfulMgrBusiness::RAppRestfulMgrBusiness(Zq::RRtc::RRtcBusinessConfig config,
                                               RAppRestfulMgrHost *host)
    : RRtcBusiness(config)
    , m_config(config)
    , m_host(host)
{}

RAppRestfulMgrBusiness::~RAppRestfulMgrBusiness() = default;

std::string RAppRestfulMgrBusiness::sign()
{
    return "RAppRestfulMgrBusiness";
}

std::string RAppRestfulMgrBusiness::requestPersonalConfInfo(const std::string &request)
{
    return run(Kind::PersonalInfo, request);
}

std::string RAppRestfulMgrBusiness::requestUpdateConference(const std::string &request)
{
    return run(Kind::UpdateConference, request);
}

std::string RAppRestfulMgrBusiness::requestResetPassword(const std::string &request)
{
    return run(Kind::ResetPassword, request);
}

std::string RAppRestfulMgrBusiness::requestModifyUser(const std::string &request)
{
    return run(Kind::ModifyUser, request);
}

std::string RAppRestfulMgrBusiness::run(Kind kind, const std::string &text)
{
    slothjson::RMessage_t request;
    slothjson::RMessage_t reply;
    if (slothjson::load_from_string(text, request)) {
        reply = Zq::RMessage::RMessageTool::make_msg(request.header, std::string());
        if (kind == Kind::PersonalInfo) {
            reply.header.from = "razuvoda";
            reply.header.to = "client";
        }
        Zq::RRtc::RRazUvodaCache *c = m_config.cache();
        const std::string appId = c ? c->selectRestfulLoginReq().appid : std::string();
        const std::string secretKey = c ? c->selectRestfulLoginReq().secretkey : std::string();
        const std::string token = c ? c->selectRestfulLoginRsp().token : std::string();
        bool built = true;
        std::string record;
        if (kind == Kind::PersonalInfo || kind == Kind::UpdateConference) {
            slothjson::RRtcUpdateConferenceInfoReq_t req;
            if (kind == Kind::UpdateConference)
                built = slothjson::load_from_string(request.data, req);
            req.appId = appId;
            req.secretKey = secretKey;
            req.token = token;
            req.serviceId = kServiceId;
            req.confCategory = 1;
            slothjson::dump_to_string(req, record);
        } else if (kind == Kind::ResetPassword) {
            slothjson::RSandripResetPasswordReq_t req;
            built = slothjson::load_from_string(request.data, req);
            req.appid = appId;
            req.secretkey = secretKey;
            req.token = token;
            slothjson::dump_to_string(req, record);
        } else {
            slothjson::RSandripModifyUserReq_t req;
            built = slothjson::load_from_string(request.data, req);
            req.appid = appId;
            req.secretkey = secretKey;
            req.token = token;
            slothjson::dump_to_string(req, record);
        }
        RAppBusinessFacade *face = m_host ? m_host->restfulBusiness() : nullptr;
        if (built && face) {
            request.data = record;
            std::string requestText;
            slothjson::dump_to_string(request, requestText);
            const std::string answer = face->handleRMessage(requestText);
            if (kind == Kind::PersonalInfo || kind == Kind::UpdateConference) {
                slothjson::RMessageResponse_t response;
                slothjson::load_from_string(answer, response);
                reply.data = response.data;
            } else {
                reply.data = answer;
            }
        }
    }
    std::string replyText;
    slothjson::dump_to_string(reply, replyText);
    // The reply reaches the plug-ins through the bridge's push path.
    if (m_host)
        m_host->pushRestfulReply(replyText);
    return replyText;
}
