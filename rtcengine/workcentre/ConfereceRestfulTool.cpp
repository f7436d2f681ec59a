#include "rtcengine/workcentre/ConfereceRestfulTool.h"

#include "platform/curl/CurlHttpClient.h"
#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/SecretMask.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace VimoroRtc {

namespace {

const Json::Value *member(const Json::Value &obj, const char *key)
{
    if (!obj.isObject())
        return nullptr;
    const Json::Value *v = obj.find(key, key + std::strlen(key));
    return v;
}

std::string text(const Json::Value &obj, const char *key)
{
    const Json::Value *v = member(obj, key);
    return v && v->isString() ? v->asString() : std::string();
}

int number(const Json::Value &obj, const char *key)
{
    const Json::Value *v = member(obj, key);
    return v && v->isInt() ? v->asInt() : 0;
}

std::list<std::string> texts(const Json::Value &obj, const char *key)
{
    std::list<std::string> out;
    const Json::Value *v = member(obj, key);
    if (!v || !v->isArray())
        return out;
    for (const auto &e : *v)
        if (e.isString())
            out.push_back(e.asString());
    return out;
}

int textInt(const std::string &t)
{
    return static_cast<int>(LeadingInt(t));
}

} // namespace

bool ConfereceRestfulTool::IsAllowedServer(const std::string &baseUrl)
{
    std::string url = baseUrl;
    std::transform(url.begin(), url.end(), url.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (url.rfind("https://", 0) == 0)
        return url.size() > 8;
    const std::string local = "http://127.0.0.1";
    return url.rfind(local, 0) == 0 &&
           (url.size() == local.size() || url[local.size()] == ':' || url[local.size()] == '/');
}

std::string ConfereceRestfulTool::BuildBody(const Request &request) const
{
    using curlkit::CurlHttpClient;
    std::string body;
    body += "appId=" + CurlHttpClient::escape(appId);
    body += "&secretKey=" + CurlHttpClient::escape(secretKey) + "&";
    body += "&token=" + CurlHttpClient::escape(token);
    body += "&serviceId=" + CurlHttpClient::escape(serviceId);
    body += "&confType=1";
    body += "&startType=3";
    body += "&companyID=" + CurlHttpClient::escape(companyId);
    body += "&thirdConfId=" + CurlHttpClient::escape(request.meetingNumber);
    body += "&isReconnect=0";
    body += "&supportAudientMode=1";
    body += request.languageEnglish ? "&i18n=en" : "&i18n=cn";
    if (!request.password.empty())
        body += "&confPwd=" + CurlHttpClient::escape(request.password);
    return body;
}

bool ConfereceRestfulTool::ParseReply(const std::string &body, JoinMeetingInfo &out)
{
    // Exported: the JSON library throws on some input (nesting beyond its
    // stack limit, say), and nothing may leave through this boundary.
    try {
        return ParseReplyUnchecked(body, out);
    } catch (...) {
        ZQ_ERROR("join reply rejected: unreadable JSON of %zu bytes", body.size());
        return false;
    }
}

bool ConfereceRestfulTool::ParseReplyUnchecked(const std::string &body, JoinMeetingInfo &out)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject())
        return false;

    JoinMeetingInfo info = out; // a reply without "conference" keeps those members
    const Json::Value *ok = member(root, "isSuccess");
    info.success = ok && ok->isBool() && ok->asBool();
    info.errorCode = 0;
    if (!info.success) {
        info.errorCode = number(root, "errorCode");
        out.success = false;
        out.errorCode = info.errorCode;
        return true;
    }
    info.timestamp = text(root, "timestamp");
    info.token = text(root, "paasToken");
    info.daveVod = text(root, "daveVod");
    info.askForPresidium = textInt(text(root, "askForPresidiumStatus")) != 0;
    info.isAudient = textInt(text(root, "isAudient"));
    info.nickname = text(root, "paasNickname");
    info.userType = text(root, "userType");

    const Json::Value *conf = member(root, "conference");
    if (conf && conf->isObject()) {
        const Json::Value &c = *conf;
        info.hasConference = true;
        info.stServer = texts(c, "stServer");
        info.casList = texts(c, "casList");
        info.startTime = text(c, "startTime");
        info.endTime = text(c, "endTime");
        info.confId = text(c, "confId");
        info.confStartType = text(c, "confStartType");
        info.TAK = text(c, "TAK");
        info.relayServer = texts(c, "relayServer");
        info.level = number(c, "level");
        info.mcAddr = text(c, "mcAddr");
        info.mcIpPort = text(c, "mcIpPort");
        info.confType = text(c, "confType");
        info.hasStarted = text(c, "hasStarted");
        info.mediaGroupId = number(c, "mediaGroupId");
        info.playAddrPrefix = text(c, "playAddrPrefix");
        info.pullAddrPrefix = text(c, "pullAddrPrefix");
        info.relatedCompanys = texts(c, "relatedCompanys");
        info.userId = text(c, "userId");
        info.OCI = text(c, "OCI");
        info.thirdConfId = text(c, "thirdConfId");
        info.confName = text(c, "confName");
        info.encryptAlg = text(c, "encryptAlg");
        info.confPwd = text(c, "confPwd");
        info.subject = text(c, "subject");
        if (info.subject.empty())
            info.subject = info.thirdConfId;
        info.relayMcInfos = texts(c, "relayMcInfos");
        info.callServer = text(c, "callServer");
        info.callTicket = text(c, "callTicket");
        info.videoEnable = text(c, "videoEnable");
        info.audioEnable = text(c, "audioEnable");
        info.micAutoEnable = text(c, "micAutoEnable");
        info.camaraAutoEnable = text(c, "camaraAutoEnable");
        info.confCategory = text(c, "confCategory");
        const std::string mtu = text(c, "MTU");
        info.MTU = mtu.empty() ? 1100 : textInt(mtu);
        info.userCorpId = textInt(text(c, "userCorpId"));
    }
    out = info;
    return true;
}

int ConfereceRestfulTool::JoinMeeting(const Request &request, bool start)
{
    try {
        if (!IsAllowedServer(baseUrl)) {
            ZQ_ERROR(" JoinMeeting refused: the service address must be https (%s)",
                     baseUrl.c_str());
            return -1;
        }
        const std::string body = BuildBody(request);
        ZQ_INFO(" JoinMeeting Req: %s", MaskFormSecrets(body).c_str());

        curlkit::CurlHttpClient::Request http;
        http.method = "POST";
        http.url = baseUrl +
                   (start ? "/api/v3/conference/startmeeting" : "/api/v3/conference/joinmeeting");
        http.body = body;
        http.timeoutMs = timeoutMs;
        http.caFile = caFile;
        const auto result = curlkit::CurlHttpClient::perform(http);
        lastHttpStatus = result.httpStatus;
        if (!result.ok()) {
            ZQ_ERROR(" JoinMeeting failed: %s", result.error.c_str());
            return -1;
        }
        ZQ_INFO(" JoinMeeting code: %d rsp: %s", static_cast<int>(result.httpStatus),
                MaskJsonSecrets(result.body).c_str());
        if (result.httpStatus != 200)
            return -1;
        rawReply = result.body;
        JoinMeetingInfo parsed = info;
        if (!ParseReply(result.body, parsed)) {
            ZQ_ERROR(" JoinMeeting reply is not JSON");
            return -1;
        }
        if (!parsed.success) {
            // A refusal without a code is still a refusal.
            return parsed.errorCode != 0 ? parsed.errorCode : -1;
        }
        info = parsed;
        ZQ_INFO("++++++++++Join Meeting  success+++++++++++++++");
        return 0;
    } catch (...) {
        ZQ_ERROR("Unknown exception");
        return -1;
    }
}

} // namespace VimoroRtc
