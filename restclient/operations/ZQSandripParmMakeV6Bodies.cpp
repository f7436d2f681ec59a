// The V6 request bodies that differ from their V2/V3 twins.
#include "restclient/operations/ZQSandripParmMakeV6.h"

#include "restclient/operations/BodyEncoding.h"
#include "restclient/operations/RJsonObjectText.h"
#include "restclient/operations/ZQSandripParmMake.h"

#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripADLoginReq_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetPasswordCheckConfigReq_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"

#include <QJsonDocument>
#include <QJsonObject>

using BodyEncoding::formPair;

namespace {

std::string decimal(std::int64_t v)
{
    return std::to_string(v);
}

// The certificate pair, or the device and standard-authentication fields
// gathered into one JSON text carried as the string "std".
template <typename Req> void certificateOrStd(RJsonObjectText &json, const Req &req)
{
    if (req.certType == "1") {
        json.add("certType", req.certType).add("signId", req.signId);
        return;
    }
    const std::string gathered = RJsonObjectText()
                                     .add("uuid", req.option_uuid)
                                     .add("macAddr", req.option_macaddr)
                                     .add("cpuNo", req.option_cpuno)
                                     .add("diskNo", req.option_diskno)
                                     .add("certType", req.std_certtype)
                                     .add("authMsg", req.std_authmsg)
                                     .add("nonce", req.std_nonce)
                                     .add("realm", req.std_realm)
                                     .add("method", req.std_method)
                                     .add("uri", req.std_uri)
                                     .add("username", req.std_username)
                                     .text();
    json.add("std", gathered);
}

RJsonObjectText tokenAppSecret(const std::string &token, const std::string &appId,
                               const std::string &secretKey)
{
    RJsonObjectText json;
    json.add("token", token).add("appId", appId).add("secretKey", secretKey);
    return json;
}

std::string ids(const std::vector<slothjson::RParticipant_t> &list)
{
    std::vector<std::int64_t> out;
    for (const auto &entry : list)
        out.push_back(entry.id);
    return BodyEncoding::idList(out);
}

} // namespace

std::string ZQSandripParmMakeV6::renameKey(const std::string &form, const std::string &from,
                                           const std::string &to)
{
    std::string out;
    std::size_t start = 0;
    while (start < form.size()) {
        std::size_t end = form.find('&', start);
        if (end == std::string::npos)
            end = form.size();
        const std::string pair = form.substr(start, end - start);
        if (pair.compare(0, from.size() + 1, from + "=") == 0)
            out += to + pair.substr(from.size());
        else
            out += pair;
        if (end < form.size())
            out += '&';
        start = end + 1;
    }
    return out;
}

std::string ZQSandripParmMakeV6::scheduleMessageTypes(int note, int emile, int oa)
{
    std::string out;
    if (note == 1)
        out += "1";
    if (emile == 2)
        out += ",2";
    if (oa == 3)
        out += ",3";
    return out;
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment(const slothjson::RSandripGetCertCodeReq_t &req)
{
    return renameKey(ZQSandripParmMake::make_path_query_fragment("", req), "companyID",
                     "platformId");
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment(const slothjson::RSandripGetVersionReq_t &req)
{
    return renameKey(ZQSandripParmMake::make_path_query_fragment("", req), "companyID",
                     "platformId");
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment(const slothjson::RSandripJoinMeetingReq_t &req)
{
    return renameKey(ZQSandripParmMake::make_path_query_fragment("", req), "companyID",
                     "platformId");
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment(const slothjson::RRtcClientCheckConfigReq_t &req)
{
    return formPair("token", req.token) + formPair("appId", req.appid) +
           formPair("secretKey", req.secretkey) + formPair("i18n", req.i18n) + formPair("type", "");
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RDictionaryGetRequest_t &req)
{
    return tokenAppSecret(req.head.token, req.head.appId, req.head.secretKey)
        .add("type", req.type)
        .add("platformId", req.companyID)
        .text();
}

std::string ZQSandripParmMakeV6::make_path_query_fragment_json(
    const slothjson::RSandripGetPasswordCheckConfigReq_t &req)
{
    return tokenAppSecret(req.token, req.appid, req.secretkey)
        .add("type", decimal(req.type))
        .text();
}

std::string ZQSandripParmMakeV6::make_path_query_fragment_json(
    const slothjson::RSandripGetSystemConfigReq_t &req)
{
    return tokenAppSecret(req.token, req.appid, req.secretkey)
        .add("i18n", appLanguage())
        .add("type", req.type)
        .text();
}

QByteArray
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RDictionaryRequest_t &req)
{
    // A document writer: its members come out sorted by key.
    const QJsonObject o{{"appId", QString::fromStdString(req.head.appId)},
                        {"secretKey", QString::fromStdString(req.head.secretKey)},
                        {"type", QString::fromStdString(req.type)},
                        {"jsonType", QString::fromStdString(req.jsonType)},
                        {"dataStatus", QString::fromStdString(req.dataStatus)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RSandripLoginReq_t &req)
{
    RJsonObjectText json;
    json.add("appId", req.appid)
        .add("secretKey", req.secretkey)
        .add("platformId", req.companyid)
        .add("i18n", appLanguage())
        .add("account", req.account)
        .add("pwd", req.password)
        .add("type", req.type)
        .add("corporationCode", req.corporationcode);
    certificateOrStd(json, req);
    return json.text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json_sms(const slothjson::RSandripLoginReq_t &req)
{
    RJsonObjectText json;
    json.add("appId", req.appid)
        .add("secretKey", req.secretkey)
        .add("account", req.account)
        .add("pwd", req.password)
        .add("type", req.type)
        .add("platformId", req.companyid)
        .add("corporationCode", req.corporationcode)
        .add("smsCode", req.smsCode)
        .add("loginType", "4")
        .add("isFirstLogin", req.isFirstLogin);
    certificateOrStd(json, req);
    return json.text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RSandripADLoginReq_t &req)
{
    RJsonObjectText json;
    json.add("loginType", req.logintype)
        .add("adDomain", req.realm)
        .add("appId", req.appid)
        .add("secretKey", req.secretkey)
        .add("account", req.account)
        .add("pwd", req.password)
        .add("type", req.type)
        .add("platformId", req.companyid)
        .add("corporationCode", req.corporationcode);
    certificateOrStd(json, req);
    return json.text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RMeetListRequest_t &req,
                                                   int pageSize, int currentPage)
{
    return tokenAppSecret(req.head.token, req.head.appId, req.head.secretKey)
        .add("i18n", appLanguage())
        .add("pageSize", decimal(pageSize))
        .add("currentPage", decimal(currentPage))
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RModeMettingListRequest_t &req)
{
    const auto &option = req.data.meetlist.meetoption;
    const auto &time = req.data.meetlist.meetingtime;
    const auto &other = req.data.meetlist.othermessage;
    return tokenAppSecret(req.head.token, req.head.appId, req.head.secretKey)
        .add("confId", option.confId)
        .add("confPwd", option.confPwd)
        .add("ctrlPwd", other.ctrlPwd)
        .add("startTime", time.starttime)
        .add("endTime", time.endTime)
        .add("confType", decimal(option.confType))
        .add("autoRec", decimal(option.autorecorde ? 1 : 0))
        .add("anonymous", decimal(option.anonymous ? 1 : 0))
        .add("confName", option.confName)
        .add("thirdConfId", option.thirdConfId)
        .add("permanentEnable", decimal(other.permanentEnable))
        .add("confRate", decimal(other.repeatRate))
        .add("endWithDate", time.endWithDate)
        .add("maxTerm", decimal(other.maxTerm))
        .add("maxAudientNum", other.maxAudientNum)
        .add("audioEnable", decimal(other.audioEnable ? 1 : 0))
        .add("videoEnable", decimal(other.videoEnable ? 1 : 0))
        .add("micAutoEnable", decimal(option.automute ? 1 : 0))
        .add("camaraAutoEnable", decimal(option.autoclosevideo ? 1 : 0))
        .add("encryptAlg", decimal(option.meetingmode))
        .add("videoSize", option.recorddefition)
        .add("startType", option.hosterenteropenmeeting ? "3" : "2")
        .add("watermarkEnable", option.watermarkEnable)
        .add("serverExtendJson", option.serverExtendJson)
        .add("msgType",
             scheduleMessageTypes(option.msgType.note, option.msgType.emile, option.msgType.oa))
        .add("participants", ids(req.data.termit.participants))
        .add("rooms", ids(req.data.room.participants))
        .add("i18n", other.i18n)
        .text();
}

std::string ZQSandripParmMakeV6::make_path_query_fragment_json(
    const slothjson::ROperatorMettingListRequest_t &req)
{
    return tokenAppSecret(req.head.token, req.head.appId, req.head.secretKey)
        .add("i18n", appLanguage())
        .add("confId", req.data.meetoption.confId)
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RSandripInviteOnLineReq_t &req)
{
    return tokenAppSecret(req.token, req.appid, req.secretKey)
        .add("i18n", appLanguage())
        .add("platformId", req.companyId)
        .add("terName", req.terName)
        .add("terId", req.terId)
        .add("confPws", req.confPws)
        .add("confId", req.confId)
        .add("participants", req.participants)
        .add("rooms", req.rooms)
        .add("msgType", req.msgType)
        .add("callOption", req.callOption)
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RSandripInviteReq_t &req)
{
    const auto &invite = req.invite_t;
    RJsonObjectText json = tokenAppSecret(invite.token, invite.appid, invite.secretKey);
    json.add("i18n", appLanguage())
        .add("terName", invite.terName)
        .add("terId", invite.terId)
        .add("confPws", invite.confPws)
        .add("confId", invite.confId)
        .add("participants", invite.participants)
        .add("rooms", invite.rooms);
    if (invite.msgType == "6")
        json.add("msgType", "").add("inviteType", "1");
    else
        json.add("msgType", invite.msgType);
    return json.add("platformId", invite.companyId)
        .add("callOption", invite.callOption)
        .add("sendMsg", req.sendMsg)
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    return RJsonObjectText()
        .add("appId", req.appid)
        .add("token", req.paastoken)
        .add("thirdConfId", req.thirdconfid)
        .add("confId", req.confid)
        .add("platformId", req.companyid)
        .text();
}

std::string ZQSandripParmMakeV6::make_path_query_fragment_json(
    const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    RJsonObjectText json = tokenAppSecret(req.token, req.appId, req.secretKey);
    json.add("serviceId", req.serviceId).add("thirdConfId", req.thirdConfId);
    if (!req.confName.empty())
        json.add("confName", req.confName);
    return json.add("confCategory", decimal(req.confCategory)).add("i18n", req.i18n).text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RMessageIntString_t &req,
                                                   const slothjson::RRestfulRequestHead_t &head)
{
    return RJsonObjectText()
        .add("appId", head.appId)
        .add("token", head.token)
        .add("secretKey", head.secretKey)
        .add("recordId", req.svalue)
        .add("i18n", appLanguage())
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RRecordPermissionOption_t &req,
                                                   const slothjson::RRestfulRequestHead_t &head)
{
    return RJsonObjectText()
        .add("appId", head.appId)
        .add("token", head.token)
        .add("secretKey", head.secretKey)
        .add("i18n", appLanguage())
        .add("recordId", req.recordId)
        .add("type", req.type)
        .add("userIds", req.userIds)
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json_shared(const slothjson::RRecordRequest_t &req)
{
    return RJsonObjectText()
        .add("appId", req.head.appId)
        .add("secretKey", req.head.secretKey)
        .add("token", req.head.token)
        .addNumber("pageSize", req.pageSize)
        .addNumber("currentPage", req.pageCurrent)
        .add("i18n", req.i18n)
        .addNumber("recordType", 4)
        .text();
}

std::string
ZQSandripParmMakeV6::make_path_query_fragment_json(const slothjson::RRecordRequest_t &req)
{
    RJsonObjectText json;
    json.add("appId", req.head.appId)
        .add("secretKey", req.head.secretKey)
        .add("token", req.head.token)
        .addNumber("pageSize", req.pageSize)
        .addNumber("currentPage", req.pageCurrent)
        .add("i18n", req.i18n);
    if (req.dateTime >= 0)
        json.addNumber("dateTime", req.dateTime);
    return json.text();
}
