#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RSandripGetClientConfigRsp_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"

#include <QJsonValue>

using namespace ParserHelpers;

namespace {

// A switch setting: "display", then "default" into deflt.
template <typename Setting> void readSwitch(const QJsonObject &parent, const char *key, Setting &s)
{
    const QJsonObject o = object(parent, key);
    parse_json_field(o, "display", s.display);
    parse_json_field(o, "default", s.deflt);
}

template <typename Setting> void readDisplay(const QJsonObject &parent, const char *key, Setting &s)
{
    parse_json_field(object(parent, key), "display", s.display);
}

template <typename Rules> void readPasswordRules(const QJsonObject &o, Rules &rules)
{
    parse_json_field(o, "minLength", rules.minLength);
    parse_json_field(o, "maxLength", rules.maxLength);
    parse_json_field(o, "formatCheck", rules.formatCheck);
    parse_json_field(o, "inputCheck", rules.inputCheck);
    parse_json_field(o, "caseSensitive", rules.caseSensitive);
    parse_json_field(o, "continuous", rules.continuous);
    parse_json_field(o, "continuousNum", rules.continuousNum);
    parse_json_field(o, "others", rules.others);
}

void passwordCheckPayload(const QJsonObject &o, slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp)
{
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    QJsonObject rules;
    readPasswordRules(parse_json_field(data, "configPasswordCheck", rules) ? rules : data,
                      rsp.passwordCheckConfig);
}

void systemConfigPayload(const QJsonObject &o, slothjson::RSandripGetSystemConfigRsp_t &rsp)
{
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    parse_json_field(data, "configAdDomainEnable", rsp.configAdDomainEnable);
    QJsonObject rules;
    if (parse_json_field(data, "configPasswordCheck", rules))
        readPasswordRules(rules, rsp.passwordCheckConfig);
    parse_json_field(data, "configPlatformUrls", rsp.configPlatformUrls);
    parse_json_field(data, "configVoteFlag", rsp.configVoteFlag);
    parse_json_field(data, "sysConfigSignEnable", rsp.sysConfigSignEnable);
    parse_json_field(data, "loginType", rsp.configloginType);
}

} // namespace

void parse_response_json2rmessage(const std::string &text, slothjson::RRtcClientConfigRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    parse_json_field(data, "configNoGroupDisplay", rsp.configNoGroupDisplay);
    parse_json_field(data, "sysConfigConferenceInviteTemplate",
                     rsp.sysConfigConferenceInviteTemplate);
    parse_json_field(data, "sysConfigConferenceDetailHideEnable",
                     rsp.sysConfigConferenceDetailHideEnable);
    parse_json_field(data, "sysConfigPushOtherEnable", rsp.sysConfigPushOtherEnable);
    parse_json_field(data, "configConcurrencyCheckEnable", rsp.configConcurrencyCheckEnable);
    parse_json_field(data, "sysConfigVoteFlag", rsp.sysConfigVoteFlag);
    parse_json_field(object(data, "configAuthCapbility"), "confAmount",
                     rsp.configAuthCapbilityItem.confAmount);
    parse_json_field(data, "confInviteTemplate", rsp.confInviteTemplate);

    // Nested levels are not tested: a missing level reads as empty, so every
    // setting below it becomes 0 or empty.
    const QJsonObject before = object(data, "beforeMeetingSettings");
    auto &b = rsp.beforeMeetingSettings;
    const QJsonObject start = object(before, "startMeeting");
    readSwitch(start, "micAutoEnable", b.startMeeting.micAutoEnable);
    readSwitch(start, "camaraAutoEnable", b.startMeeting.camaraAutoEnable);
    const QJsonObject join = object(before, "joinMeeting");
    readSwitch(join, "micAutoEnable", b.joinMeeting.micAutoEnable);
    readSwitch(join, "camaraAutoEnable", b.joinMeeting.camaraAutoEnable);
    const QJsonObject create = object(before, "createMeeting");
    auto &c = b.createMeeting;
    readDisplay(create, "thirdConfId", c.thirdConfId);
    readSwitch(create, "permanentEnable", c.permanentEnable);
    readSwitch(create, "confRate", c.confRate);
    readSwitch(create, "confType", c.confType);
    readSwitch(create, "maxTerm", c.maxTerm);
    readSwitch(create, "maxAudientNum", c.maxAudientNum);
    readDisplay(create, "confPwd", c.confPwd);
    readSwitch(create, "micAutoEnable", c.micAutoEnable);
    readSwitch(create, "camaraAutoEnable", c.camaraAutoEnable);
    readSwitch(create, "autoRec", c.autoRec);
    readSwitch(create, "videoSize", c.videoSize);
    readSwitch(create, "encryptAlg", c.encryptAlg);
    readSwitch(create, "startType", c.startType);
    readSwitch(create, "useEdgeServer", c.useEdgeServer);
    readSwitch(create, "watermarkEnable", c.watermarkEnable);
    readSwitch(create, "confAsr", c.confAsr); // "default" read as text here
    readDisplay(create, "rooms", c.rooms);
    readDisplay(create, "participates", c.participates);
    readDisplay(create, "sendMsg", c.sendMsg);
    const QJsonObject security = object(object(data, "contactsSettings"), "security");
    readDisplay(security, "account", rsp.contactsSettings.account);
    readDisplay(security, "phone", rsp.contactsSettings.phone);
    readDisplay(security, "email", rsp.contactsSettings.email);
    readDisplay(security, "duty", rsp.contactsSettings.duty);
    const QJsonObject exclusive = object(data, "startExclusiveSettings");
    readSwitch(exclusive, "micAutoEnable", rsp.startExclusiveSettings.micAutoEnable);
    readSwitch(exclusive, "camaraAutoEnable", rsp.startExclusiveSettings.camaraAutoEnable);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripGetClientConfigRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "isForce", rsp.isforce);
    parse_json_field(o, "codeDesc", rsp.codedesc);
    parse_json_field(o, "respCode", rsp.respcode);
    parse_json_field(o, "relativePath", rsp.relativepath);
    parse_json_field(o, "url", rsp.url);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripGetCompanyConfigRsp_t &rsp)
{
    QJsonObject data;
    if (!parse_json_field(reply(text), "data", data))
        return;
    parse_json_field(data, "isShowWatermarkSpan", rsp.isShowWatermakrSpan);
    parse_json_field(data, "isShowTranscription", rsp.isShowTranscription);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    passwordCheckPayload(o, rsp);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_fieldSuccessCode(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode,
                                rsp.result.code);
    passwordCheckPayload(o, rsp);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripGetSystemConfigRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    systemConfigPayload(o, rsp);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RSandripGetSystemConfigRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_fieldSuccessCode(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode,
                                rsp.result.code);
    systemConfigPayload(o, rsp);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RSandripGetVersionRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    QJsonObject data;
    if (parse_json_field(o, "data", data))
        parse_json_field(data, "version", rsp.version);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RSingleValue_string_t &rsp)
{
    QJsonObject data;
    if (parse_json_field(reply(text), "data", data))
        parse_json_field(data, "namePlatUrl", rsp.value);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RVideoWaterMarkInfo_t &info,
                                  slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "refreshtime", info.refreshtime);
    status(o, result);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    // The switch comes as text or as a number; both count, so a numeric 1
    // does not switch the watermark off.
    const QJsonValue enable = data.value("isEnable");
    info.watermarkinfo.isEnable =
        enable.isString() ? leadingInt(enable.toString().toStdString()) : integer(data, "isEnable");
    auto &details = info.watermarkinfo.watermarkdetails;
    parse_json_field(data, "custom", details.user_customize_text);
    std::vector<std::string> columns;
    parse_json_field(data, "columns", columns);
    const struct
    {
        const char *name;
        std::string *field;
    } places[] = {
        {"user_nickname", &details.user_nickname}, {"user_account", &details.user_account},
        {"user_phone", &details.user_phone},       {"user_email", &details.user_email},
        {"conf_subject", &details.conf_subject},   {"conf_name", &details.conf_name},
        {"current_date", &details.current_date},   {"custom", &details.user_customize},
    };
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const auto &slot : places)
            if (columns[i] == slot.name)
                *slot.field = std::to_string(i);
}
