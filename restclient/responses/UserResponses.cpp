/*
 * Turns the JSON text of the service's user, login and status answers into the message structs
 * that callers read. The overload is chosen by the struct's type; it parses the text through
 * reply() and then copies members straight into the struct it was given. Where an answer nests its
 * payload under "data", that object is fetched first and its members are read from there. The V6
 * functions fill the same structs from a second wire layout. Nothing is returned, so a caller
 * learns the outcome from the struct alone.
 */
#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "messages/RAskForPresidiumRsp_t.h"
#include "messages/RSandripGetCertCodeRsp_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordRsp_t.h"

using namespace ParserHelpers;

namespace {

// The user members of a login answer, read whatever the verdict says.
void loginData(const QJsonObject &data, slothjson::RSandripLoginRsp_t &rsp, const char *companyKey)
{
    parse_json_field(data, "email", rsp.email);
    parse_json_field(data, "nickname", rsp.nickname);
    parse_json_field(data, "phone", rsp.phone);
    parse_json_field(data, "suid", rsp.suid);
    parse_json_field(data, "timestamp", rsp.timestamp);
    parse_json_field(data, "token", rsp.token);
    parse_json_field(data, "stServer", rsp.stserver);
    // The one key that differs between the two login layouts: "companyID" in the plain one,
    // "platformId" in V6. Both land in companyid.
    parse_json_field(data, companyKey, rsp.companyid);
    parse_json_field(data, "account", rsp.account);
    parse_json_field(data, "exclusiveConf", rsp.exclusiveConf);
    parse_json_field(data, "hasEdgeGroup", rsp.hasEdgeGroup);
    // Looks at the same key as the line above but fills a separate field, so the two must stay
    // together if the key changes.
    has_json_field(data, "hasEdgeGroup", rsp.isSupportServer6);
}

} // namespace

void parse_response_json2rmessage(const std::string &text, slothjson::RSandripLoginRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    QJsonObject data;
    // Without a "data" object loginData is not called, and the user fields keep what the caller
    // put there.
    if (parse_json_field(o, "data", data))
        loginData(data, rsp, "companyID");
    parse_json_fieldSuccess(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
}

void parse_response_json2rmessageV6(const std::string &text, slothjson::RSandripLoginRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    QJsonObject data;
    if (parse_json_field(o, "data", data))
        loginData(data, rsp, "platformId");
    // No "code" member is read in this layout, so the helper is also handed result.code to fill.
    parse_json_fieldSuccessCode(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode,
                                rsp.result.code);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RSandripModifyUserRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    codeAndVerdict(o, rsp.result);
    // The token sits beside "data" here, whereas a login answer carries it inside.
    parse_json_field(o, "token", rsp.token);
    QJsonObject data;
    if (parse_json_field(o, "data", data)) {
        parse_json_field(data, "email", rsp.emial);
        parse_json_field(data, "nickname", rsp.nickname);
        parse_json_field(data, "phone", rsp.phone);
    }
}

// result.isSuccess is not touched: it keeps its value from before the call, so the outcome shows
// in code and errorCode.
void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripResetPasswordRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    parse_json_field(o, "errorCode", rsp.result.errorCode);
    parse_json_field(o, "des", rsp.result.des);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RSandripResult_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "isSuccess", rsp.isSuccess);
    parse_json_field(o, "code", rsp.code);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RSandripGetCertCodeRsp_t &rsp)
{
    codeAndVerdict(reply(text), rsp.result);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RAskForPresidiumRsp_t &rsp)
{
    codeAndVerdict(reply(text), rsp.result);
}

// Fills just the code; the V6 counterpart fills isSuccess and errorCode instead, so which fields
// mean something depends on the parser used.
void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RSandripInviteOnLineRsp_t &rsp)
{
    parse_json_field(reply(text), "code", rsp.result.code);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RSandripInviteOnLineRsp_t &rsp)
{
    parse_json_fieldSuccess(reply(text), "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RResult_t &result)
{
    status(reply(text), result);
}
