#include "restclient/operations/ZQSandripParmMake.h"

#include "restclient/operations/BodyEncoding.h"
#include "restclient/operations/RJsonObjectText.h"
#include "restclient/operations/RRestExchange.h"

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
#include "messages/RVideoWaterMarkRequest_t.h"

#include <mutex>

using BodyEncoding::appendFormPair;
using BodyEncoding::appendIfNotEmpty;
using BodyEncoding::formPair;

namespace {

std::mutex g_languageLock;
std::string g_language;

// The last step of the three login bodies: the certificate pair for a
// certificate login ("1" exactly), otherwise the device and "std." keys.
template <typename Req> void appendCertificateOrDeviceKeys(std::string &form, const Req &req)
{
    if (req.certType == "1") {
        appendFormPair(form, "certType", req.certType);
        appendFormPair(form, "signId", req.signId);
        return;
    }
    appendFormPair(form, "option.uuid", req.option_uuid);
    appendFormPair(form, "option.macAddr", req.option_macaddr);
    appendFormPair(form, "option.cpuNo", req.option_cpuno);
    appendFormPair(form, "option.diskNo", req.option_diskno);
    appendFormPair(form, "std.certType", req.std_certtype);
    appendFormPair(form, "std.authMsg", req.std_authmsg);
    appendFormPair(form, "std.nonce", req.std_nonce);
    appendFormPair(form, "std.realm", req.std_realm);
    appendFormPair(form, "std.method", req.std_method);
    appendFormPair(form, "std.uri", req.std_uri);
    appendFormPair(form, "std.username", req.std_username);
}

// A login body has a score of pairs: built in one text.
const std::size_t kLoginFormReserve = 512;

template <typename Head> std::string tokenAppSecret(const Head &head)
{
    return formPair("token", head.token) + formPair("appId", head.appId) +
           formPair("secretKey", head.secretKey);
}

} // namespace

std::string ZQSandripParmMake::postRestful(const std::string &domain, const std::string &path,
                                           const std::string &form,
                                           slothjson::RSandripResult_t &result)
{
    RRestExchange::Call call;
    call.domain = domain;
    call.path = path;
    call.body = QByteArray::fromStdString(withLanguage(form, appLanguage()));
    call.kind = RRestExchange::BodyKind::Form;
    call.formName = "ZQSandripParmMake::postRestful";
    RRestExchange::Outcome outcome;
    std::string answer = RRestExchange::run(call, outcome);
    result.code = outcome.code;
    result.des = outcome.des;
    return answer;
}

std::string ZQSandripParmMake::post(const std::string &domain, const std::string &path,
                                    const std::string & /*requestText*/,
                                    slothjson::RSandripResult_t &result, QByteArray body)
{
    RRestExchange::Call call;
    call.domain = domain;
    call.path = path;
    call.body = std::move(body);
    call.kind = RRestExchange::BodyKind::Json;
    call.formName = "ZQSandripParmMake::post";
    RRestExchange::Outcome outcome;
    std::string answer = RRestExchange::run(call, outcome);
    result.code = outcome.code;
    result.des = outcome.des;
    return answer;
}

void ZQSandripParmMake::updateAppLanguage(std::string language)
{
    std::lock_guard<std::mutex> lock(g_languageLock);
    g_language = std::move(language);
}

std::string ZQSandripParmMake::appLanguage()
{
    std::lock_guard<std::mutex> lock(g_languageLock);
    return g_language;
}

std::string ZQSandripParmMake::withLanguage(const std::string &form, const std::string &language)
{
    const bool hasKey =
        form.compare(0, 5, "i18n=") == 0 || form.find("&i18n=") != std::string::npos;
    if (hasKey)
        return form;
    // The language is one of our own texts ("cn", "en") and goes in unchanged.
    return form + "i18n=" + language + "&";
}

std::string ZQSandripParmMake::append_query(const std::string &key, const std::string &value)
{
    return formPair(key, value);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RSandripLoginReq_t &req)
{
    std::string form;
    form.reserve(kLoginFormReserve);
    appendFormPair(form, "appId", req.appid);
    appendFormPair(form, "secretKey", req.secretkey);
    appendFormPair(form, "account", req.account);
    appendFormPair(form, "pwd", req.password);
    appendFormPair(form, "type", req.type);
    appendFormPair(form, "companyID", req.companyid);
    appendFormPair(form, "corporationCode", req.corporationcode);
    appendCertificateOrDeviceKeys(form, req);
    return form;
}

std::string
ZQSandripParmMake::make_path_query_fragment_sms(const std::string &,
                                                const slothjson::RSandripLoginReq_t &req)
{
    std::string form;
    form.reserve(kLoginFormReserve);
    appendFormPair(form, "appId", req.appid);
    appendFormPair(form, "secretKey", req.secretkey);
    appendFormPair(form, "account", req.account);
    appendFormPair(form, "pwd", req.password);
    appendFormPair(form, "type", req.type);
    appendFormPair(form, "companyID", req.companyid);
    appendFormPair(form, "corporationCode", req.corporationcode);
    appendFormPair(form, "smsCode", req.smsCode);
    appendFormPair(form, "loginType", "4");
    appendFormPair(form, "isFirstLogin", req.isFirstLogin);
    appendCertificateOrDeviceKeys(form, req);
    return form;
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RSandripADLoginReq_t &req)
{
    std::string form;
    form.reserve(kLoginFormReserve);
    appendFormPair(form, "loginType", req.logintype);
    appendFormPair(form, "adDomain", req.realm);
    appendFormPair(form, "appId", req.appid);
    appendFormPair(form, "secretKey", req.secretkey);
    appendFormPair(form, "account", req.account);
    appendFormPair(form, "pwd", req.password);
    appendFormPair(form, "type", req.type);
    appendFormPair(form, "companyID", req.companyid);
    appendFormPair(form, "corporationCode", req.corporationcode);
    appendCertificateOrDeviceKeys(form, req);
    return form;
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RGetCheckCodeReq_t &req)
{
    return formPair("appId", req.appid) + formPair("secretKey", req.secretkey) +
           formPair("token", req.token) + formPair("account", req.account) +
           formPair("pwd", req.pwd);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripGetCertCodeReq_t &req)
{
    return formPair("appId", req.appid) + formPair("jsonp", req.jsonp) +
           formPair("companyID", req.companyid) + formPair("corporationCode", req.corporationcode);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripGetClientConfigReq_t &req)
{
    return formPair("clientversion", req.clientversion) + formPair("clienttype", req.clienttype) +
           formPair("clientmodel", req.clientmodel);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRtcClientCheckConfigReq_t &req)
{
    return formPair("token", req.token) + formPair("appId", req.appid) +
           formPair("secretKey", req.secretkey) + formPair("i18n", req.i18n) +
           formPair("type", req.type);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RRestfulRequestHead_t &req)
{
    return formPair("appId", req.appId) + formPair("secretKey", req.secretKey) +
           formPair("token", req.token);
}

std::string ZQSandripParmMake::make_path_query_fragment(
    const std::string &, const slothjson::RSandripGetPasswordCheckConfigReq_t &req)
{
    return formPair("token", req.token) + formPair("appId", req.appid) +
           formPair("secretKey", req.secretkey) + formPair("type", req.type);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripGetSystemConfigReq_t &req)
{
    return formPair("token", req.token) + formPair("appId", req.appid) +
           formPair("secretKey", req.secretkey) + formPair("type", req.type);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripGetVersionReq_t &req)
{
    return formPair("secretKey", req.secretkey) + formPair("token", req.token) +
           formPair("companyID", req.companyid);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RNamePlatUrl_t &req)
{
    return formPair("appId", req.appId) + formPair("token", req.token) +
           formPair("secretKey", req.secretKey) + formPair("type", "namePlatUrl");
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RDictionaryGetRequest_t &req)
{
    return tokenAppSecret(req.head) + formPair("type", req.type) +
           formPair("companyID", req.companyID);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RDictionaryRequest_t &req)
{
    return tokenAppSecret(req.head) + formPair("type", req.type) +
           formPair("jsonType", req.jsonType) + formPair("dataStatus", req.dataStatus);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripModifyUserReq_t &req)
{
    std::string form = formPair("appId", req.appid) + formPair("secretKey", req.secretkey) +
                       formPair("token", req.token);
    appendIfNotEmpty(form, "phone", req.phone);
    appendIfNotEmpty(form, "email", req.email);
    appendIfNotEmpty(form, "nickname", req.nickname);
    appendIfNotEmpty(form, "account", req.account);
    return form + formPair("verifyCode", req.verifycode) + formPair("vc", req.vc);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripResetPasswordReq_t &req)
{
    return formPair("appId", req.appid) + formPair("secretKey", req.secretkey) +
           formPair("token", req.token) + formPair("vc", req.vc) +
           formPair("verifyCode", req.verifycode) + formPair("pwd", req.pwd) +
           formPair("oldPwd", req.oldpwd);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RVideoWaterMarkRequest_t &req)
{
    return tokenAppSecret(req.head);
}

std::string
ZQSandripParmMake::make_path_query_fragment_json(const slothjson::RVideoWaterMarkRequest_t &req)
{
    return RJsonObjectText()
        .add("appId", req.head.appId)
        .add("secretKey", req.head.secretKey)
        .add("token", req.head.token)
        .add("type", "1")
        .text();
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripJoinMeetingReq_t &req)
{
    std::string form = formPair("appId", req.appid) + formPair("secretKey", req.secretkey) +
                       formPair("token", req.token) + formPair("serviceId", req.serviceid) +
                       formPair("confType", req.conftype) + formPair("startType", req.starttype);
    appendIfNotEmpty(form, "confId", req.confid);
    appendIfNotEmpty(form, "confPwd", req.confpwd);
    appendIfNotEmpty(form, "livePwd", req.livepwd);
    appendIfNotEmpty(form, "startTime", req.starttime);
    appendIfNotEmpty(form, "endTime", req.endtime);
    appendIfNotEmpty(form, "version3", req.version3);
    appendIfNotEmpty(form, "id3", req.id3);
    appendIfNotEmpty(form, "anonymous", req.anonymous);
    appendIfNotEmpty(form, "maxTerm", req.maxterm);
    appendIfNotEmpty(form, "permanentEnable", req.permanentenable);
    appendIfNotEmpty(form, "ctrlUserId", req.ctrluserid);
    appendIfNotEmpty(form, "ctrlPwd", req.ctrlpwd);
    appendIfNotEmpty(form, "participants", req.participants);
    appendIfNotEmpty(form, "rooms", req.rooms);
    appendIfNotEmpty(form, "confName", req.confname);
    appendIfNotEmpty(form, "encryptAlg", req.encryptalg);
    appendIfNotEmpty(form, "msgType", req.msgtype);
    appendIfNotEmpty(form, "companyID", req.companyid);
    appendIfNotEmpty(form, "clientIP", req.clientip);
    appendIfNotEmpty(form, "serial", req.serial);
    appendIfNotEmpty(form, "callOption", req.calloption);
    appendIfNotEmpty(form, "micAutoEnable", req.micautoenable);
    appendIfNotEmpty(form, "camaraAutoEnable", req.cameraautoenable);
    appendIfNotEmpty(form, "audioEnable", req.audioenable);
    appendIfNotEmpty(form, "videoEnable", req.videoenable);
    form += formPair("thirdConfId", req.thirdconfid);
    appendIfNotEmpty(form, "isReconnect", req.isReconnect);
    appendIfNotEmpty(form, "supportAudientMode", req.supportAudientMode);
    return form;
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    return formPair("appId", req.appid) + formPair("token", req.paastoken) +
           formPair("thirdConfId", req.thirdconfid) + formPair("confId", req.confid) +
           formPair("companyID", req.companyid) + formPair("jsonp", req.jsonp);
}

std::string
ZQSandripParmMake::make_path_query_fragment_v2(const std::string &,
                                               const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    return formPair("token", req.paastoken) + formPair("subject", req.thirdconfid) +
           formPair("confId", req.confid);
}

namespace {

std::string inviteOnlineV3Pairs(const slothjson::RSandripInviteOnLineReq_t &req,
                                const std::string &msgPairs)
{
    return formPair("token", req.token) + formPair("appId", req.appid) +
           formPair("secretKey", req.secretKey) + formPair("terName", req.terName) +
           formPair("terId", req.terId) + formPair("confPws", req.confPws) +
           formPair("confId", req.confId) + formPair("participants", req.participants) +
           formPair("rooms", req.rooms) + msgPairs + formPair("companyID", req.companyId) +
           formPair("callOption", req.callOption) + formPair("jsonp", req.jsonp);
}

std::string inviteOnlineV2Pairs(const slothjson::RSandripInviteOnLineReq_t &req)
{
    return formPair("token", req.token) + formPair("appId", req.appid) +
           formPair("secretKey", req.secretKey) + formPair("terName", req.terName) +
           formPair("terid", req.terId) + formPair("participants", req.participants) +
           formPair("confPws", req.confPws) + formPair("confId", req.confId) +
           formPair("rooms", req.rooms) + formPair("msgType", req.msgType) +
           formPair("callOption", req.callOption) + formPair("jsonp", req.jsonp);
}

} // namespace

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripInviteOnLineReq_t &req)
{
    return inviteOnlineV3Pairs(req, formPair("msgType", req.msgType));
}

std::string
ZQSandripParmMake::make_path_query_fragment_v2(const std::string &,
                                               const slothjson::RSandripInviteOnLineReq_t &req)
{
    return inviteOnlineV2Pairs(req);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RSandripInviteReq_t &req)
{
    const auto &invite = req.invite_t;
    const std::string msgPairs = invite.msgType == "6"
                                     ? formPair("msgType", "") + formPair("inviteType", "1")
                                     : formPair("msgType", invite.msgType);
    return inviteOnlineV3Pairs(invite, msgPairs) + formPair("sendMsg", req.sendMsg);
}

std::string
ZQSandripParmMake::make_path_query_fragment_v2(const std::string &,
                                               const slothjson::RSandripInviteReq_t &req)
{
    return inviteOnlineV2Pairs(req.invite_t) + formPair("sendMsg", req.sendMsg);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RConferenceCallInvite_t &req)
{
    const auto &call = req.calltermInfo;
    std::string form = formPair("token", req.token) + formPair("appId", req.appid) +
                       formPair("secretKey", req.secrectkey) + formPair("confId", req.confrenceid);
    appendIfNotEmpty(form, "terName", req.termname);
    appendIfNotEmpty(form, "terId", req.trmid);
    appendIfNotEmpty(form, "companyID", req.companyId);
    form += formPair("terminal.deviceType", call.deviceType) +
            formPair("terminal.bandwidth", call.bandwidth) + formPair("terminal.ip", call.ip);
    if (call.deviceType == 3)
        return form;
    form += formPair("terminal.protocolType", call.protocoltype);
    appendIfNotEmpty(form, "terminal.transport", call.transport);
    if (call.deviceType == 1)
        form += formPair("callOption", call.mcuconfrenceid + "@" + call.mcuconferencepwd);
    return form;
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RMeetListRequest_t &req)
{
    return tokenAppSecret(req.head) + formPair("itemNumPerPage", "100");
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::ROperatorMettingListRequest_t &req)
{
    return tokenAppSecret(req.head) + formPair("confId", req.data.meetoption.confId);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RModeMettingListRequest_t &req)
{
    const auto &option = req.data.meetlist.meetoption;
    const auto &time = req.data.meetlist.meetingtime;
    const auto &other = req.data.meetlist.othermessage;
    std::vector<std::int64_t> participants;
    for (const auto &entry : req.data.termit.participants)
        participants.push_back(entry.id);
    std::vector<std::int64_t> rooms;
    for (const auto &entry : req.data.room.participants)
        rooms.push_back(entry.id);
    return tokenAppSecret(req.head) + formPair("confId", option.confId) +
           formPair("confPwd", option.confPwd) + formPair("ctrlPwd", other.ctrlPwd) +
           formPair("startTime", time.starttime) + formPair("endTime", time.endTime) +
           formPair("confType", option.confType) + formPair("autoRec", option.autorecorde ? 1 : 0) +
           formPair("anonymous", option.anonymous ? 1 : 0) + formPair("confName", option.confName) +
           formPair("thirdConfId", option.thirdConfId) +
           formPair("permanentEnable", other.permanentEnable) +
           formPair("confRate", other.repeatRate) + formPair("endWithDate", time.endWithDate) +
           formPair("maxTerm", other.maxTerm) + formPair("maxAudientNum", other.maxAudientNum) +
           formPair("audioEnable", other.audioEnable ? 1 : 0) +
           formPair("videoEnable", other.videoEnable ? 1 : 0) +
           formPair("micAutoEnable", option.automute ? 1 : 0) +
           formPair("camaraAutoEnable", option.autoclosevideo ? 1 : 0) +
           formPair("encryptAlg", option.meetingmode) +
           formPair("videoSize", option.recorddefition) +
           formPair("startType", option.hosterenteropenmeeting ? "3" : "2") +
           formPair("watermarkEnable", option.watermarkEnable) +
           formPair("serverExtendJson", option.serverExtendJson) +
           formPair("msgType", option.msgType.inviteTypeMsg) +
           formPair("participants", BodyEncoding::idList(participants)) +
           formPair("rooms", BodyEncoding::idList(rooms)) + formPair("i18n", other.i18n);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRtcScheduleListRequest_t &req)
{
    return formPair("appId", req.head.appId) + formPair("secretKey", req.head.secretKey) +
           formPair("token", req.head.token) + formPair("startTime", req.data.startTime) +
           formPair("endTime", req.data.endTime) + formPair("confRate", req.data.confRate) +
           formPair("confId", req.data.confId);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    std::string form = formPair("token", req.token) + formPair("appId", req.appId) +
                       formPair("secretKey", req.secretKey) + formPair("serviceId", req.serviceId) +
                       formPair("thirdConfId", req.thirdConfId);
    appendIfNotEmpty(form, "confName", req.confName);
    return form + formPair("confCategory", req.confCategory) + formPair("i18n", req.i18n) +
           formPair("jsonp", req.jsonp);
}
