// Bodies and answer readers of the account operations and login-time queries.

#include "rtcbusiness/shared/rest/RSandripTool.h"

namespace Zq::RRtc {

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RSandripGetCertCodeReq_t &req)
{
    return append_query("appId", req.appid) + append_query("jsonp", req.jsonp) +
           append_query("companyID", req.companyid) +
           append_query("corporationCode", req.corporationcode);
}

std::string
RSandripTool::make_path_query_fragment(const std::string &,
                                       const slothjson::RSandripGetClientConfigReq_t &req)
{
    return append_query("clientversion", req.clientversion) +
           append_query("clienttype", req.clienttype) +
           append_query("clientmodel", req.clientmodel);
}

std::string
RSandripTool::make_path_query_fragment(const std::string &,
                                       const slothjson::RSandripGetSystemConfigReq_t &req)
{
    return append_query("token", req.token) + append_query("appId", req.appid) +
           append_query("secretKey", req.secretkey) + append_query("type", req.type);
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RSandripModifyUserReq_t &req)
{
    std::string body = append_query("appId", req.appid) + append_query("secretKey", req.secretkey) +
                       append_query("token", req.token);
    const auto optional = [&body](const char *key, const std::string &value) {
        if (!value.empty())
            body += append_query(key, value);
    };
    optional("phone", req.phone);
    optional("email", req.email);
    optional("nickname", req.nickname);
    optional("account", req.account);
    return body + append_query("verifyCode", req.verifycode) + append_query("vc", req.vc);
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RSandripResetPasswordReq_t &req)
{
    return append_query("appId", req.appid) + append_query("secretKey", req.secretkey) +
           append_query("token", req.token) + append_query("vc", req.vc) +
           append_query("verifyCode", req.verifycode) + append_query("pwd", req.pwd) +
           append_query("oldPwd", req.oldpwd);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripGetCertCodeRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripGetClientConfigRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "isForce", rsp.isforce);
    parse_json_field(root, "codeDesc", rsp.codedesc);
    parse_json_field(root, "respCode", rsp.respcode);
    parse_json_field(root, "relativePath", rsp.relativepath);
    parse_json_field(root, "url", rsp.url);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    Json::Value data;
    if (!parse_json_field(root, "data", data) || !data.isObject())
        return;
    Json::Value check;
    const Json::Value *source = &data;
    if (parse_json_field(data, "configPasswordCheck", check) && check.isObject())
        source = &check;
    else
        parse_json_field(data, "enableDeviceGroup", rsp.bEnableDevGroup);
    auto &c = rsp.passwordCheckConfig;
    parse_json_field(*source, "minLength", c.minLength);
    parse_json_field(*source, "maxLength", c.maxLength);
    parse_json_field(*source, "formatCheck", c.formatCheck);
    parse_json_field(*source, "inputCheck", c.inputCheck);
    parse_json_field(*source, "caseSensitive", c.caseSensitive);
    parse_json_field(*source, "continuous", c.continuous);
    parse_json_field(*source, "continuousNum", c.continuousNum);
    parse_json_field(*source, "others", c.others);
}

RSandripTool::ModifiedUserFields
RSandripTool::parse_response_json2rmessage(const std::string &text,
                                           slothjson::RSandripModifyUserRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    parse_json_field(root, "token", rsp.token);
    ModifiedUserFields fields;
    Json::Value data;
    if (!parse_json_field(root, "data", data) || !data.isObject())
        return fields;
    const auto held = [&data](const char *key) {
        return data.isMember(key) && !data[key].isNull();
    };
    fields.email = held("email");
    fields.nickname = held("nickname");
    fields.phone = held("phone");
    parse_json_field(data, "email", rsp.emial);
    parse_json_field(data, "nickname", rsp.nickname);
    parse_json_field(data, "phone", rsp.phone);
    return fields;
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripResetPasswordRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    parse_json_field(root, "errorCode", rsp.result.errorCode);
    parse_json_field(root, "des", rsp.result.des);
}

} // namespace Zq::RRtc
