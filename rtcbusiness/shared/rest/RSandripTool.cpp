/*
 * Turns request records into URL query strings and paths, and JSON answers into response records.
 * The query makers chain append_query, so a fragment that is not empty ends with '&'; the path
 * makers add the version segment remembered for a service domain. Every response parser starts
 * with parse_reply_object, which yields an empty object for an answer it refuses, and then reads
 * field by field, so such an answer looks like one with no fields. The version map is the only
 * shared state and has its own lock.
 */
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include "platform/corelib/RJsonEscape.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "restclient/operations/BodyEncoding.h"

#include <json/reader.h>

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Zq::RRtc {

namespace {

// The API version segment of each service domain.
struct VersionSegments
{
    RMutex lock;
    std::map<std::string, std::string> byDomain ZQ_GUARDED_BY(lock);
};

// Made on first use, which C++ guarantees to happen once even with several threads. Callers take
// s.lock before touching byDomain and copy values out, because set_api_version may change an entry
// as soon as the lock is free.
VersionSegments &segments()
{
    static VersionSegments s;
    return s;
}

// A missing key and an explicit null are treated alike. The object test has to come first: JsonCpp
// raises an error when isMember is asked of a number, text or array.
bool isNull(const Json::Value &object, const char *key)
{
    return !object.isObject() || !object.isMember(key) || object[key].isNull();
}

// Numbers and booleans convert; anything else is an error under Strict.
std::string textOf(const Json::Value &v, RSandripTool::JsonPolicy policy)
{
    // The order of the tests matters: JsonCpp also reports a real with a whole value as an
    // integer, so 3.0 becomes "3", and only values such as 2.5 or ones beyond 64 bits reach the
    // stream. Large unsigned values fail isInt64 and are caught by isUInt64.
    if (v.isString())
        return v.asString();
    if (v.isBool())
        return v.asBool() ? "true" : "false";
    if (v.isInt64())
        return std::to_string(v.asInt64());
    if (v.isUInt64())
        return std::to_string(v.asUInt64());
    if (v.isNumeric()) {
        std::ostringstream out;
        out << v.asDouble();
        return out.str();
    }
    if (policy == RSandripTool::JsonPolicy::Lenient)
        return std::string();
    return v.asString(); // raises the conversion error
}

// Under Strict a conversion error leaves this function and out keeps its old value, because the
// assignment never happens. Under Lenient the error is swallowed and out becomes the empty value
// of its type: 0, false or an empty text. Only JsonCpp's own exceptions are caught.
template <typename Read, typename T>
void lenientOr(RSandripTool::JsonPolicy policy, T &out, Read read)
{
    if (policy == RSandripTool::JsonPolicy::Strict) {
        out = read();
        return;
    }
    try {
        out = read();
    } catch (const Json::Exception &) {
        out = T{};
    }
}

} // namespace

RSandripTool::~RSandripTool() = default;

// The value is escaped but the key is not, so keys have to be plain names. The trailing comma is
// part of the fragment; make_json_body depends on it.
std::string RSandripTool::append_json(const std::string &key, const std::string &value)
{
    return "\"" + key + "\":\"" + Zq::RJsonEscape::escaped(value) + "\",";
}

std::string RSandripTool::append_json(const std::string &key, long long value)
{
    return "\"" + key + "\":" + std::to_string(value) + ",";
}

// Key "type" with value "a b" gives "type=a%20b&". The key is written as it is. The closing '&'
// lets fragments be joined with a plain +, and an empty value still yields the key and its equals
// sign.
std::string RSandripTool::append_query(const std::string &key, const std::string &value)
{
    return key + "=" + BodyEncoding::percentEncode(value, BodyEncoding::PercentRule::Rfc3986) + "&";
}

std::string RSandripTool::make_json_body(const std::string &fragments)
{
    if (fragments.empty())
        return "{}";
    // The comma after the last fragment is overwritten by the closing brace: the fragment "a":1,
    // becomes {"a":1}. Fragments without a trailing comma would lose their last character here.
    std::string body = "{" + fragments;
    body.back() = '}';
    return body;
}

// The size is checked first, so an oversized text is not parsed at all. Too long, malformed, too
// deeply nested and non-object texts all come back as an empty object, in which each field reads
// as missing; the caller cannot tell these cases apart.
Json::Value RSandripTool::parse_reply_object(const std::string &text)
{
    if (text.size() > kMaxReplyBytes) {
        rtraceLog(3, "RSandripTool::parse_reply_object::rejected answer of {0} bytes", text.size());
        return Json::Value(Json::objectValue);
    }
    Json::CharReaderBuilder builder;
    // strictMode fills in a whole set of options, stackLimit among them, so the two settings made
    // here must follow it. Strict also means no comments and no repeated keys in an object.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder.settings_["stackLimit"] = 200;
    builder.settings_["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception &) {
        ok = false; // the depth guard throws
    }
    if (!ok || !root.isObject()) {
        if (!text.empty())
            rtraceLog(3, "RSandripTool::parse_reply_object::rejected answer of {0} bytes: {1}",
                      text.size(), ok ? "not an object" : "not JSON");
        return Json::Value(Json::objectValue);
    }
    return root;
}

// Missing or null gives 0 under either policy. A text such as "5" is not converted: asInt raises
// for it, as for numbers outside the int range, and the policy decides whether that reaches the
// caller.
void RSandripTool::parse_json_field(const Json::Value &object, const char *key, int &out,
                                    JsonPolicy policy)
{
    if (isNull(object, key)) {
        out = 0;
        return;
    }
    const Json::Value &v = object[key];
    lenientOr(policy, out, [&v] { return v.asInt(); });
}

void RSandripTool::parse_json_field(const Json::Value &object, const char *key, std::string &out,
                                    JsonPolicy policy)
{
    if (isNull(object, key)) {
        out.clear();
        return;
    }
    const Json::Value &v = object[key];
    lenientOr(policy, out, [&v, policy] { return textOf(v, policy); });
}

// Unlike the single-value readers this one does not reset out: items are appended, and a missing
// key or a value that is not an array leaves it as it was. Pass an empty vector to get only this
// answer's items.
void RSandripTool::parse_json_field(const Json::Value &object, const char *key,
                                    std::vector<std::string> &out, JsonPolicy policy)
{
    if (isNull(object, key) || !object[key].isArray())
        return;
    for (const Json::Value &item : object[key]) {
        std::string text;
        lenientOr(policy, text, [&item, policy] { return textOf(item, policy); });
        out.push_back(text);
    }
}

void RSandripTool::parse_json_field(const Json::Value &object, const char *key, std::uint64_t &out,
                                    JsonPolicy policy)
{
    if (isNull(object, key)) {
        out = 0;
        return;
    }
    const Json::Value &v = object[key];
    lenientOr(policy, out, [&v] { return static_cast<std::uint64_t>(v.asUInt64()); });
}

void RSandripTool::parse_json_field(const Json::Value &object, const char *key, bool &out,
                                    JsonPolicy policy)
{
    if (isNull(object, key)) {
        out = false;
        return;
    }
    const Json::Value &v = object[key];
    lenientOr(policy, out, [&v] { return v.asBool(); });
}

// Returns whether there was a value to read and leaves out untouched if not. The value is a copy,
// so it does not depend on the object afterwards, and its type is not checked: callers test
// isObject or isArray themselves.
bool RSandripTool::parse_json_field(const Json::Value &object, const char *key, Json::Value &out)
{
    if (isNull(object, key))
        return false;
    out = object[key];
    return true;
}

// errorCode is written only on failure; after a success it keeps what the caller had in it. An
// answer refused by parse_reply_object therefore reads as not successful with errorCode 0.
void RSandripTool::parse_json_fieldSuccess(const Json::Value &object, const char *key,
                                           bool &isSuccess, int &errorCode)
{
    parse_json_field(object, key, isSuccess);
    if (!isSuccess)
        parse_json_field(object, "errorCode", errorCode);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
}

std::string RSandripTool::api_version(const std::string &domain)
{
    VersionSegments &s = segments();
    RMutexLocker lock(s.lock);
    const auto it = s.byDomain.find(domain);
    return it == s.byDomain.end() ? std::string() : it->second;
}

namespace {

// The segment comes from the service's answer and goes into every request
// path: one short segment of letters, digits, '.', '_' or '-', never a
// relative step.
bool isVersionSegment(const std::string &version)
{
    // An empty text passes, the loop having nothing to object to; set_api_version then stores it
    // as no version. "v2.1" passes, "a/b" and a text of 17 characters do not.
    if (version.size() > 16 || version == "." || version == "..")
        return false;
    for (const char ch : version) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '.' || ch == '_' || ch == '-';
        if (!ok)
            return false;
    }
    return true;
}

// "/" + segment, or nothing when no version is known, so a path never holds
// an empty segment ("/api//...").
std::string versionStep(const std::string &segment)
{
    return segment.empty() ? std::string() : "/" + segment;
}

} // namespace

void RSandripTool::set_api_version(const std::string &domain, const std::string &version)
{
    const bool usable = isVersionSegment(version);
    if (!usable)
        rtraceLog(4, "RSandripTool::set_api_version:refused a version of {0} bytes",
                  version.size());
    VersionSegments &s = segments();
    RMutexLocker lock(s.lock);
    // A refused version replaces the one stored before, so the domain falls back to paths without
    // a version rather than keeping the old one.
    s.byDomain[domain] = usable ? version : std::string();
}

void RSandripTool::clear_api_versions()
{
    VersionSegments &s = segments();
    RMutexLocker lock(s.lock);
    s.byDomain.clear();
}

// path must bring its own leading slash, as none is added. With version "v3", "/x" becomes
// "/api/v3/x"; without a version it becomes "/api/x".
std::string RSandripTool::make_api_path(const std::string &domain, const std::string &path)
{
    return "/api" + versionStep(api_version(domain)) + path;
}

std::string RSandripTool::make_ctrl_api_path(const std::string &domain, const std::string &path)
{
    return "/ctrl/api/dispatcher" + versionStep(api_version(domain)) + "/app" + path;
}

// Only the exact lower-case names count; "V3" or "v3.1" gives 0. The join request and its parser
// test only for 3, so 0, 1 and 2 are handled alike there.
eRestfulVersion RSandripTool::version_number(const std::string &version)
{
    if (version == "v1")
        return 1;
    if (version == "v2")
        return 2;
    if (version == "v3")
        return 3;
    return 0;
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RSandripGetVersionReq_t &req)
{
    return append_query("secretKey", req.secretkey) + append_query("token", req.token) +
           append_query("companyID", req.companyid);
}

// Unset fields are sent as empty values here, not left out. With certType "1" only certType and
// signId follow the common fields; otherwise the option and std fields go instead, never both
// sets.
std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RSandripLoginReq_t &req)
{
    std::string body = append_query("appId", req.appid) + append_query("secretKey", req.secretkey) +
                       append_query("account", req.account) + append_query("pwd", req.password) +
                       append_query("type", req.type) + append_query("companyID", req.companyid) +
                       append_query("corporationCode", req.corporationcode);
    if (req.certType == "1") {
        body += append_query("certType", req.certType) + append_query("signId", req.signId);
    } else {
        body += append_query("option.uuid", req.option_uuid) +
                append_query("option.macAddr", req.option_macaddr) +
                append_query("option.cpuNo", req.option_cpuno) +
                append_query("option.diskNo", req.option_diskno) +
                append_query("std.certType", req.std_certtype) +
                append_query("std.authMsg", req.std_authmsg) +
                append_query("std.nonce", req.std_nonce) +
                append_query("std.realm", req.std_realm) +
                append_query("std.method", req.std_method) + append_query("std.uri", req.std_uri) +
                append_query("std.username", req.std_username);
    }
    return body;
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RSandripJoinMeetingReq_t &req,
                                                   eRestfulVersion version)
{
    std::string body = append_query("appId", req.appid) + append_query("secretKey", req.secretkey) +
                       append_query("token", req.token) + append_query("serviceId", req.serviceid) +
                       append_query("confType", std::to_string(req.conftype)) +
                       append_query("startType", std::to_string(req.starttype));
    // Adds a pair only when there is a value, so an unset field is absent from the query rather
    // than present and empty. The fields above and thirdconfid below are sent in any case.
    const auto optional = [&body](const char *key, const std::string &value) {
        if (!value.empty())
            body += append_query(key, value);
    };
    optional("confId", req.confid);
    optional("confPwd", req.confpwd);
    optional("livePwd", req.livepwd);
    optional("startTime", req.starttime);
    optional("endTime", req.endtime);
    optional("version3", req.version3);
    optional("id3", req.id3);
    optional("anonymous", req.anonymous);
    optional("maxTerm", req.maxterm);
    optional("permanentEnable", req.permanentenable);
    optional("ctrlUserId", req.ctrluserid);
    optional("ctrlPwd", req.ctrlpwd);
    optional("participants", req.participants);
    optional("rooms", req.rooms);
    optional("confName", req.confname);
    optional("encryptAlg", req.encryptalg);
    optional("msgType", req.msgtype);
    optional("companyID", req.companyid);
    optional("clientIP", req.clientip);
    optional("serial", req.serial);
    optional("callOption", req.calloption);
    optional("micAutoEnable", req.micautoenable);
    optional("camaraAutoEnable", req.cameraautoenable);
    optional("audioEnable", req.audioenable);
    optional("videoEnable", req.videoenable);
    // The same field travels as "thirdConfId" in version 3 and as "subject" in the others, and it
    // is sent even when empty.
    body += append_query(version == 3 ? "thirdConfId" : "subject", req.thirdconfid);
    optional("isReconnect", req.isReconnect);
    optional("supportAudientMode", req.supportAudientMode);
    return body;
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RMeetListRequest_t &req)
{
    return append_query("token", req.head.token) + append_query("appId", req.head.appId) +
           append_query("secretKey", req.head.secretKey) + append_query("itemNumPerPage", "100");
}

std::string
RSandripTool::make_path_query_fragment(const std::string &,
                                       const slothjson::ROperatorMettingListRequest_t &req)
{
    return append_query("token", req.head.token) + append_query("appId", req.head.appId) +
           append_query("secretKey", req.head.secretKey) +
           append_query("confId", req.data.meetoption.confId);
}

std::string RSandripTool::make_path_query_fragment(const std::string &,
                                                   const slothjson::RModeMettingListRequest_t &req)
{
    const slothjson::RMeetListItem_t &m = req.data.meetlist;
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    // All three switched on give "1,2,3". Each field holds its own code when set (1, 2 and 3),
    // which is why it is compared with that number and not with zero; parse_meeting_item sets the
    // same codes when it reads the text back.
    std::string msgType;
    if (m.meetoption.msgType.note == 1)
        msgType = "1";
    if (m.meetoption.msgType.emile == 2)
        msgType += ",2";
    if (m.meetoption.msgType.oa == 3)
        msgType += ",3";
    // Each id is followed by a comma, the last one too: 7 and 9 give "7,9,". The participants come
    // from termit and the rooms from room, the reverse of what the detail parser fills, so a
    // detail answer cannot be sent back without swapping the two.
    std::string participants;
    for (const auto &p : req.data.termit.participants)
        participants += std::to_string(p.id) + ",";
    std::string rooms;
    for (const auto &p : req.data.room.participants)
        rooms += std::to_string(p.id) + ",";
    // Switches go out as "1" or "0", and meetingmode is reduced to one as well: any value but 0 is
    // sent as "1". automute and autoclosevideo are sent unchanged under micAutoEnable and
    // camaraAutoEnable, and parse_meeting_item reads them back the same way, so inverting one side
    // alone would flip the setting on each round trip.
    return append_query("token", req.head.token) + append_query("appId", req.head.appId) +
           append_query("secretKey", req.head.secretKey) +
           append_query("confId", m.meetoption.confId) +
           append_query("confPwd", m.meetoption.confPwd) +
           append_query("ctrlPwd", m.othermessage.ctrlPwd) +
           append_query("startTime", m.meetingtime.starttime) +
           // The end, the kind and repeat, the end date of a recurring meeting
           // and the counts, as the service's other client sends them: a
           // meeting created without them has lost them.
           append_query("endTime", m.meetingtime.endTime) +
           append_query("confType", std::to_string(m.meetoption.confType)) +
           append_query("confRate", std::to_string(m.othermessage.repeatRate)) +
           append_query("endWithDate", m.meetingtime.endWithDate) +
           append_query("maxTerm", std::to_string(m.othermessage.maxTerm)) +
           append_query("maxAudientNum", m.othermessage.maxAudientNum) +
           append_query("autoRec", flag(m.meetoption.autorecorde)) +
           append_query("anonymous", flag(m.meetoption.anonymous)) +
           append_query("confName", m.meetoption.confName) +
           append_query("thirdConfId", m.meetoption.thirdConfId) +
           append_query("permanentEnable", flag(m.othermessage.permanentEnable != 0)) +
           append_query("audioEnable", flag(m.othermessage.audioEnable)) +
           append_query("videoEnable", flag(m.othermessage.videoEnable)) +
           append_query("micAutoEnable", flag(m.meetoption.automute)) +
           append_query("camaraAutoEnable", flag(m.meetoption.autoclosevideo)) +
           append_query("encryptAlg", flag(m.meetoption.meetingmode != 0)) +
           append_query("startType", m.meetoption.hosterenteropenmeeting ? "3" : "0") +
           append_query("watermarkEnable", m.meetoption.watermarkEnable) +
           append_query("msgType", msgType) + append_query("participants", participants) +
           append_query("rooms", rooms);
}

// The version is cleared when the answer has no data object, so rsp does not keep one from an
// earlier use. Whether the text can serve in a path is judged in set_api_version, not here.
void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripGetVersionRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    Json::Value data;
    if (parse_json_field(root, "data", data) && data.isObject())
        parse_json_field(data, "version", rsp.version);
    else
        rsp.version.clear();
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripLoginRsp_t &rsp)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    Json::Value data;
    // Without a data object the fields below keep what the caller put in rsp; only code, isSuccess
    // and, on failure, errorCode have been set.
    if (!parse_json_field(root, "data", data) || !data.isObject())
        return;
    parse_json_field(data, "token", rsp.token);
    parse_json_field(data, "email", rsp.email);
    parse_json_field(data, "nickname", rsp.nickname);
    parse_json_field(data, "phone", rsp.phone);
    parse_json_field(data, "suid", rsp.suid);
    parse_json_field(data, "timestamp", rsp.timestamp);
    parse_json_field(data, "stServer", rsp.stserver);
    parse_json_field(data, "companyID", rsp.companyid);
    parse_json_field(data, "account", rsp.account);
    parse_json_field(data, "exclusiveConf", rsp.exclusiveConf);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripJoinMeetingRsp_t &rsp,
                                                eRestfulVersion version)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_field(root, "code", rsp.result.code);
    // Only a version 3 answer is read for isSuccess; for other versions rsp.result.isSuccess is
    // left as it came in and just the code is set.
    if (version == 3)
        parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    parse_json_field(root, "timestamp", rsp.timestamp);
    parse_json_field(root, "paasToken", rsp.paastoken);
    parse_json_field(root, "daveVod", rsp.davevod);
    parse_json_field(root, "paasNickname", rsp.paasnickname);
    parse_json_field(root, "userType", rsp.usertype);
    parse_json_field(root, "isAudient", rsp.isAudience);
    std::string ask;
    // Read as text so that 1 and "1" both work. An absent field becomes "0" first because stoi
    // raises on an empty text.
    parse_json_field(root, "askForPresidiumStatus", ask);
    if (ask.empty())
        ask = "0";
    rsp.askForPresidiumStatus = std::stoi(ask) != 0; // a non-numeric text raises

    Json::Value conf;
    if (!parse_json_field(root, "conference", conf) || !conf.isObject())
        return;
    parse_json_field(conf, "stServer", rsp.stserver);
    parse_json_field(conf, "startTime", rsp.starttime);
    parse_json_field(conf, "endTime", rsp.endtime);
    parse_json_field(conf, "mcIpPort", rsp.mcIpPort);
    parse_json_field(conf, "confId", rsp.confid);
    parse_json_field(conf, "confStartType", rsp.confstarttype);
    parse_json_field(conf, "TAK", rsp.tak);
    parse_json_field(conf, "relayServer", rsp.relayserver);
    parse_json_field(conf, "level", rsp.level);
    parse_json_field(conf, "mcAddr", rsp.mcaddr);
    parse_json_field(conf, "confType", rsp.conftype);
    parse_json_field(conf, "confCategory", rsp.confCategory);
    parse_json_field(conf, "hasStarted", rsp.hasstarted);
    parse_json_field(conf, "mediaGroupId", rsp.mediagroupid);
    parse_json_field(conf, "playAddrPrefix", rsp.playaddrprefix);
    parse_json_field(conf, "pullAddrPrefix", rsp.pulladdrprefix);
    parse_json_field(conf, "relatedCompanys", rsp.relatedcompanys);
    parse_json_field(conf, "OCI", rsp.oci);
    parse_json_field(conf, "thirdConfId", rsp.thirdconfid);
    parse_json_field(conf, "confName", rsp.conferenceName);
    parse_json_field(conf, "encryptAlg", rsp.encryptalg);
    parse_json_field(conf, "confPwd", rsp.confpwd);
    parse_json_field(conf, "subject", rsp.subject);
    // Needs both fields read already: with no subject in the answer, the thirdConfId read above
    // takes its place.
    if (rsp.subject.empty())
        rsp.subject = rsp.thirdconfid;
    parse_json_field(conf, "userId", rsp.userId);
    // JSON keys are case sensitive, and the versions spell them differently: videoEnable in
    // version 3, videoenable in the others. Reading the wrong spelling would not fail but quietly
    // give the empty value.
    if (version == 3) {
        parse_json_field(conf, "relayMcInfos", rsp.relaymcinfos);
        parse_json_field(conf, "videoEnable", rsp.videoenable);
        parse_json_field(conf, "audioEnable", rsp.audioenable);
        parse_json_field(conf, "micAutoEnable", rsp.micautoenable);
        parse_json_field(conf, "camaraAutoEnable", rsp.cameraautoenable);
    } else {
        // Here the addresses come as an array and are joined with slashes: ["a","b"] gives "a/b".
        // The version 3 branch leaves relaymcaddr alone.
        std::vector<std::string> relays;
        parse_json_field(conf, "relaymcAddr", relays);
        std::string joined;
        for (const std::string &r : relays)
            joined += (joined.empty() ? "" : "/") + r;
        rsp.relaymcaddr = joined;
        parse_json_field(conf, "relayMcInfo", rsp.relaymcinfos);
        parse_json_field(conf, "videoenable", rsp.videoenable);
        parse_json_field(conf, "audioenable", rsp.audioenable);
        parse_json_field(conf, "micautoenable", rsp.micautoenable);
        parse_json_field(conf, "camaraautoenable", rsp.cameraautoenable);
    }
    if (rsp.isAudience == "1")
        parse_json_field(conf, "casList", rsp.casList);
}

slothjson::RMeetListItem_t
RSandripTool::parse_meeting_item(const Json::Value &o, bool detail,
                                 const slothjson::RSandripLoginRsp_t &login)
{
    slothjson::RMeetListItem_t item;
    auto &opt = item.meetoption;
    auto &time = item.meetingtime;
    auto &other = item.othermessage;
    // Detail answers carry numbers and switches as text; so does
    // "confCategory" in the list. A JSON true counts as set here (the
    // service sends both forms).
    const auto number = [&o](const char *key) {
        std::string text;
        parse_json_field(o, key, text);
        if (text == "true")
            return 1;
        try {
            return text.empty() ? 0 : std::stoi(text);
        } catch (const std::exception &) {
            return 0;
        }
    };
    // In a detail answer "5" works as well as 5; in a list entry the typed reader is used, which
    // does not accept numbers written as text.
    const auto integer = [&](const char *key) {
        if (detail)
            return number(key);
        int v = 0;
        parse_json_field(o, key, v);
        return v;
    };
    const auto truth = [&](const char *key) {
        if (detail)
            return number(key) != 0;
        bool v = false;
        parse_json_field(o, key, v);
        return v;
    };
    parse_json_field(o, "confName", opt.confName);
    parse_json_field(o, "confId", opt.confId);
    parse_json_field(o, "thirdConfId", opt.thirdConfId);
    opt.confType = integer("confType");
    parse_json_field(o, "confPwd", opt.confPwd);
    parse_json_field(o, "chairman", opt.chairman);
    parse_json_field(o, "chairmanName", opt.chairmanName);
    opt.anonymous = truth("anonymous");
    // The list spells this key micautoEnable, the details micAutoEnable; with one spelling for
    // both, the switch would read as off in the other.
    opt.automute = truth(detail ? "micAutoEnable" : "micautoEnable");
    opt.autoclosevideo = truth("camaraAutoEnable");
    opt.autorecorde = truth("autoRec");
    opt.meetingmode = integer("encryptAlg");
    // The codes are looked for anywhere in the text, so separators do not matter: "1,3" sets note
    // and oa. That works only while each code is a single digit, as "12" would count as 1 and 2.
    std::string msgType;
    parse_json_field(o, "msgType", msgType);
    if (msgType.find('1') != std::string::npos)
        opt.msgType.note = 1;
    if (msgType.find('2') != std::string::npos)
        opt.msgType.emile = 2;
    if (msgType.find('3') != std::string::npos)
        opt.msgType.oa = 3;
    if (detail)
        parse_json_field(o, "watermarkEnable", opt.watermarkEnable);
    parse_json_field(o, "startTime", time.starttime);
    parse_json_field(o, "createTime", time.createTime);
    parse_json_field(o, "endTime", time.endTime);
    parse_json_field(o, "inviteCode", other.inviteCode);
    parse_json_field(o, "suid", other.suid);
    parse_json_field(o, "ctrlUserId", other.ctrlUserId);
    parse_json_field(o, "ctrlPwd", other.ctrlPwd);
    other.confCategory = number("confCategory");
    other.startType = integer("startType");
    other.maxTerm = integer("maxTerm");
    other.audioEnable = truth("audioEnable");
    other.videoEnable = truth("videoEnable");
    // The service sends this switch as text in the list too.
    other.permanentEnable = number("permanentEnable");
    other.hasStarted = number("hasStarted") != 0;

    // meetingOwner is 0 for an own meeting of category 1, 1 for any other own meeting and 2 for
    // someone else's. With login.suid 7, suid "7" and category 1 give 0, "7" and category 0 give
    // 1, and "8" gives 2. login.suid is a number and other.suid a text, hence the conversion.
    const std::string self = std::to_string(login.suid);
    if (other.confCategory == 1 && self == other.suid)
        opt.meetingOwner = 0;
    else
        opt.meetingOwner = self == other.suid ? 1 : 2;
    return item;
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::PelmarkLists_t &lists,
                                                slothjson::RResult_t &result,
                                                const slothjson::RSandripLoginRsp_t &login)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
    Json::Value data;
    // Missing or null data keeps isok as read and adds no meetings; so does a data object without
    // a list. Only a wrong type turns a success into a failure.
    if (!parse_json_field(root, "data", data))
        return;
    Json::Value list;
    const bool hasList = data.isObject() && parse_json_field(data, "list", list);
    if (!data.isObject() || (hasList && !list.isArray())) {
        // A list of the wrong shape is no answer: read as success it would
        // replace the stored meeting list with an empty one.
        rtraceLog(3, "RSandripTool::parse_response_json2rmessage::meeting list of the wrong "
                     "type, answer refused");
        result.isok = false;
        return;
    }
    if (!hasList)
        return;
    for (const Json::Value &entry : list) {
        if (!entry.isObject()) {
            rtraceLog(3, "RSandripTool::parse_response_json2rmessage::meeting entry is not an "
                         "object, skipped");
            continue;
        }
        lists.meetlists.push_back(parse_meeting_item(entry, false, login));
    }
}

// The outcome is stored twice, in result and in rsp.result. rsp.confid is not filled here, while
// removeMeetingList takes a meeting out of the cache only when that field is set and the code is
// "200".
void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RSandripMeetListResponse_t &rsp,
                                                slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
    parse_json_field(root, "errorCode", rsp.result.errorCode);
    parse_json_field(root, "code", rsp.result.code);
    parse_json_field(root, "isSuccess", rsp.result.isSuccess);
}

void RSandripTool::parse_response_json2rmessage(const std::string &text, slothjson::RLives_t &lives,
                                                slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
    Json::Value data;
    Json::Value list;
    if (!parse_json_field(root, "data", data) || !data.isObject() ||
        !parse_json_field(data, "list", list) || !list.isArray())
        return;
    // Entries are added to lives one at a time, so if one raises an error those before it are
    // already in the list.
    for (const Json::Value &e : list) {
        slothjson::RLiveOptionNew_t live;
        parse_json_field(e, "startTime", live.startTime);
        parse_json_field(e, "subject", live.subject);
        parse_json_field(e, "chairman", live.chairman);
        parse_json_field(e, "synopsis", live.synopsis);
        parse_json_field(e, "watchRelatedAddr", live.watchRelatedAddr);
        parse_json_field(e, "watchAddr", live.watchAddr);
        parse_json_field(e, "livePwd", live.livePwd);
        parse_json_field(e, "streamAddr", live.streamAddr);
        parse_json_field(e, "thirdConfId", live.thirdConfId);
        parse_json_field(e, "isPublic", live.isPublic);
        std::string liveId;
        parse_json_field(e, "liveId", liveId); // a number comes as its decimal text
        if (!liveId.empty()) {
            std::size_t used = 0;
            live.liveId = std::stoll(liveId, &used); // text that is no number raises
            // stoll alone would accept "12x" as 12; comparing the characters used, 2, with the
            // length, 3, turns that into an error. An absent liveId skips the check and keeps the
            // field's initial value.
            if (used != liveId.size())
                throw std::invalid_argument("RSandripTool: liveId is no number");
        }
        std::uint64_t confId = 0;
        parse_json_field(e, "confId", confId);
        live.confId = static_cast<std::int64_t>(confId);
        std::uint64_t serviceType = 0;
        parse_json_field(e, "serviceType", serviceType);
        live.serviceType = static_cast<int>(serviceType);
        lives.list.push_back(live);
    }
}

std::string
RSandripTool::make_path_query_fragment(const std::string &,
                                       const slothjson::RScheduleMeetingTerminals_Request_t &req)
{
    return append_query("token", req.head.token) + append_query("appId", req.head.appId);
}

void RSandripTool::parse_response_json2rmessage(
    const std::string &text, slothjson::RScheduleMeetingTerminals_Response_t &rsp,
    slothjson::RResult_t &result)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
    Json::Value terminals;
    if (!parse_json_field(root, "terminals", terminals) || !terminals.isArray())
        return;
    for (const Json::Value &e : terminals) {
        slothjson::RScheduleTerminalItem_t t;
        // The id arrives as a number and is kept as text: 12 becomes "12", and an entry without an
        // id gets "0".
        int id = 0;
        parse_json_field(e, "id", id); // an id that is no number raises
        t.id = std::to_string(id);
        parse_json_field(e, "name", t.name);
        parse_json_field(e, "type", t.type);
        rsp.terminals.push_back(t);
    }
}

void RSandripTool::parse_response_json2rmessage(const std::string &text,
                                                slothjson::RMeetListDetialResponse_t &rsp,
                                                slothjson::RResult_t &result,
                                                const slothjson::RSandripLoginRsp_t &login)
{
    const Json::Value root = parse_reply_object(text);
    parse_json_fieldSuccess(root, "isSuccess", result.isok, result.error.cur_error);
    Json::Value data;
    if (!parse_json_field(root, "data", data) || !data.isObject())
        return;
    rsp.data.meetlist = parse_meeting_item(data, true, login);
    // Fills one group from one array of the data object. A missing array leaves the group as it
    // was, and an entry that is no object is skipped without a log line.
    const auto persons = [&data](const char *key, slothjson::RParticipants_t &out) {
        Json::Value list;
        if (!parse_json_field(data, key, list) || !list.isArray())
            return;
        for (const Json::Value &e : list) {
            if (!e.isObject())
                continue;
            slothjson::RParticipant_t p;
            parse_json_field(e, "suid", p.id);
            parse_json_field(e, "nickname", p.nickName);
            parse_json_field(e, "thirdUid", p.third_uid);
            parse_json_field(e, "type", p.type);
            out.participants.push_back(p);
        }
    };
    // Crossed, as the detail's readers expect: the rooms in "termit", the
    // participants in "room" (a request sends them the other way round).
    persons("participates", rsp.data.room);
    persons("rooms", rsp.data.termit);
}

// The record's paastoken goes out as "token" and thirdconfid as "subject"; the query names do not
// follow the field names.
std::string
RSandripTool::make_path_query_fragmentV2(const std::string &,
                                         const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    return append_query("token", req.paastoken) + append_query("subject", req.thirdconfid) +
           append_query("confId", req.confid);
}

std::string RSandripTool::make_path_query_fragmentV2(const std::string &,
                                                     const slothjson::RSandripInviteOnLineReq_t &r)
{
    return append_query("token", r.token) + append_query("appId", r.appid) +
           append_query("secretKey", r.secretKey) + append_query("terName", r.terName) +
           append_query("terid", r.terId) + append_query("participants", r.participants) +
           append_query("confPws", r.confPws) + append_query("confId", r.confId) +
           append_query("rooms", r.rooms) + append_query("msgType", r.msgType) +
           append_query("callOption", r.callOption) + append_query("jsonp", r.jsonp);
}

// Builds on the fragment of the inner invite_t; since that ends with '&', sendMsg can simply be
// appended.
std::string RSandripTool::make_path_query_fragmentV2(const std::string &path,
                                                     const slothjson::RSandripInviteReq_t &req)
{
    return make_path_query_fragmentV2(path, req.invite_t) + append_query("sendMsg", req.sendMsg);
}

// This request adds nothing to the path: the record is not read and the query is empty.
std::string
RSandripTool::make_path_query_fragmentV2(const std::string &,
                                         const slothjson::RRtcUpdateConferenceInfoReq_t &)
{
    return std::string();
}

} // namespace Zq::RRtc
