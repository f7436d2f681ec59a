#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"

using namespace ParserHelpers;

namespace {

// The presidium status travels as text. An empty text counts as "0", and so
// does text without a number or with one out of range (which would otherwise
// saturate and read as asked): a join the service accepted is not turned into
// a failure by an unreadable side flag.
int presidiumStatus(const std::string &value)
{
    if (value.empty())
        return 0;
    errno = 0;
    const long long v = std::strtoll(value.c_str(), nullptr, 10);
    if (errno == ERANGE || v > INT_MAX || v < INT_MIN)
        return 0;
    return static_cast<int>(v);
}

void meetListResult(const QJsonObject &o, slothjson::RSandripMeetListResponse_t &rsp,
                    slothjson::RResult_t &result, bool readCode)
{
    status(o, result);
    parse_json_field(o, "errorCode", rsp.result.errorCode);
    if (readCode)
        parse_json_field(o, "code", rsp.result.code);
    parse_json_field(o, "isSuccess", rsp.result.isSuccess);
    QJsonObject data;
    if (parse_json_field(o, "data", data)) {
        parse_json_field(data, "thirdConfId", rsp.confid);
        parse_json_field(data, "inviteCode", rsp.inviteCode);
    }
}

} // namespace

void parse_response_json2rmessage(const std::string &text, slothjson::RSandripJoinMeetingRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    parse_json_field(o, "timestamp", rsp.timestamp);
    parse_json_field(o, "paasToken", rsp.paastoken);
    parse_json_field(o, "daveVod", rsp.davevod);
    parse_json_field(o, "paasNickname", rsp.paasnickname);
    parse_json_field(o, "userType", rsp.usertype);
    parse_json_field(o, "isAudient", rsp.isAudience);
    rsp.askForPresidiumStatus =
        presidiumStatus(ParserHelpers::text(o, "askForPresidiumStatus")) != 0;

    QJsonObject c;
    if (!parse_json_field(o, "conference", c))
        return;
    parse_json_field(c, "stServer", rsp.stserver);
    parse_json_field(c, "startTime", rsp.starttime);
    parse_json_field(c, "endTime", rsp.endtime);
    parse_json_field(c, "mcIpPort", rsp.mcIpPort);
    parse_json_field(c, "confId", rsp.confid);
    parse_json_field(c, "confStartType", rsp.confstarttype);
    parse_json_field(c, "TAK", rsp.tak);
    parse_json_field(c, "relayServer", rsp.relayserver);
    parse_json_field(c, "level", rsp.level);
    parse_json_field(c, "mcAddr", rsp.mcaddr);
    parse_json_field(c, "confType", rsp.conftype);
    parse_json_field(c, "confCategory", rsp.confCategory);
    parse_json_field(c, "hasStarted", rsp.hasstarted);
    parse_json_field(c, "mediaGroupId", rsp.mediagroupid);
    parse_json_field(c, "playAddrPrefix", rsp.playaddrprefix);
    parse_json_field(c, "pullAddrPrefix", rsp.pulladdrprefix);
    parse_json_field(c, "relatedCompanys", rsp.relatedcompanys);
    parse_json_field(c, "OCI", rsp.oci);
    parse_json_field(c, "thirdConfId", rsp.thirdconfid);
    parse_json_field(c, "confName", rsp.conferenceName);
    parse_json_field(c, "encryptAlg", rsp.encryptalg);
    parse_json_field(c, "confPwd", rsp.confpwd);
    parse_json_field(c, "subject", rsp.subject);
    parse_json_field(c, "userId", rsp.userId);
    parse_json_field(c, "relayMcInfos", rsp.relaymcinfos);
    parse_json_field(c, "videoEnable", rsp.videoenable);
    parse_json_field(c, "audioEnable", rsp.audioenable);
    parse_json_field(c, "micAutoEnable", rsp.micautoenable);
    parse_json_field(c, "camaraAutoEnable", rsp.cameraautoenable);
    if (rsp.subject.empty())
        rsp.subject = rsp.thirdconfid;
    if (rsp.isAudience == "1")
        parse_json_field(c, "casList", rsp.casList);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripMeetListResponse_t &rsp,
                                  slothjson::RResult_t &result)
{
    meetListResult(reply(text), rsp, result, true);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RSandripMeetListResponse_t &rsp,
                                    slothjson::RResult_t &result)
{
    meetListResult(reply(text), rsp, result, false);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripMeetinghasPwsRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    parse_json_field(o, "token", rsp.paastoken);
    parse_json_field(o, "hasPwd", rsp.hasPwd);
    parse_json_field(o, "confId", rsp.confid);
    parse_json_fieldSuccess(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RSandripMeetinghasPwsRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    QJsonObject data;
    if (parse_json_field(o, "data", data)) {
        parse_json_field(data, "hasPwd", rsp.hasPwd);
        parse_json_field(data, "confId", rsp.confid);
    }
    parse_json_fieldSuccess(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RAskForPresidiumStatusRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    QJsonObject data;
    if (parse_json_field(o, "data", data))
        rsp.askForPresidiumStatus =
            presidiumStatus(ParserHelpers::text(data, "askForPresidiumStatus"));
}

void parse_response_json2rmessage(const std::string &text, slothjson::RAudientListRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RAudientItem_t item;
        auto &s = item.state;
        s.joinTime = ParserHelpers::text(e, "joinTime");
        s.terName = ParserHelpers::text(e, "terName");
        s.isHandup = ParserHelpers::text(e, "isHandup");
        s.deviceInfo = ParserHelpers::text(e, "deviceInfo");
        s.clientType = ParserHelpers::text(e, "clientType");
        s.userId = ParserHelpers::text(e, "userId");
        s.casToken = ParserHelpers::text(e, "casToken");
        s.casId = ParserHelpers::text(e, "casId");
        item.id = nextAudientItemId();
        rsp.memberlist.push_back(item);
    });
    parse_json_field(data, "count", rsp.count);
}
