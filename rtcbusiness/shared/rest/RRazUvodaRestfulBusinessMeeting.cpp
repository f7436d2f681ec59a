// Meeting start, join and rejoin, the meeting UI information and the meeting list.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RCmdConfData_t.h"
#include "messages/RNamePlatUrl_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using slothjson::RSandripDoamins_t;
using slothjson::RSandripJoinMeetingReq_t;
using slothjson::RSandripJoinMeetingRsp_t;

namespace Zq::RRtc {

namespace {

template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The proxy is used only when the flag is set and a proxy address is known. With flag 1 and an
// empty proxyaddr the result is addr, and with flag 0 it is addr whatever proxyaddr holds. Only
// the version 3 start and join use it; the version 2 exchange goes to addr.
std::string proxiedAddress(const RSandripDoamins_t &d)
{
    return d.isusedcompanyid != 0 && !d.proxyaddr.empty() ? d.proxyaddr : d.addr;
}

} // namespace

// Finds out which service holds the conference and which interface version it speaks. The request
// is not changed: the callers copy number and companyid into it where their version needs them.
// Without a cache the info comes back as constructed.
RRazUvodaRestfulBusiness::JoinMeetingInfo
RRazUvodaRestfulBusiness::format_joinmeetingreq(const RSandripJoinMeetingReq_t &req)
{
    JoinMeetingInfo info;
    RRazUvodaCache *c = cache();
    if (!c)
        return info;
    const RSandripDoamins_t stored = c->selectRestfulDomains();
    // An entered name yields number and company, while the addresses are settled further down.
    // Without a name the stored domains are taken whole and the number stays empty.
    if (!req.thirdconfid.empty()) {
        parse_conf_name(req.thirdconfid, info.number, info.domains.companyid);
    } else {
        info.domains = stored;
    }
    info.bSameDomain = isSameDomain(info.domains.companyid);
    // Being in the same domain counts only with a successful login on record. Otherwise the stored
    // domains would be used below without asking the service for its version.
    if (c->selectRestfulLoginRsp().result.code != "200")
        info.bSameDomain = false;
    // The stored record brings its version along, so no version request is made on this path.
    if (info.bSameDomain) {
        info.domains = stored;
    } else {
        RSandripDoamins_t second;
        // Domains in the request outrank the stored ones. The flag is set to 0 for them, which
        // makes the version request go to addr and not to the proxy.
        if (!req.domains.empty()) {
            parse_conf_domains(req.domains, second.addr, second.proxyaddr);
            second.isusedcompanyid = 0;
        } else {
            second = stored;
        }
        // The fields are copied one by one because companyid must survive: it came from the
        // conference name, and assigning the whole record would overwrite it.
        info.domains.addr = second.addr;
        info.domains.proxyaddr = second.proxyaddr;
        info.domains.isusedcompanyid = second.isusedcompanyid;
        const std::string target =
            info.domains.isusedcompanyid != 0 ? info.domains.proxyaddr : info.domains.addr;
        slothjson::RSandripGetVersionReq_t vreq;
        vreq.companyid = info.domains.companyid;
        // A host outside this login's services gets the public version key
        // and no token; the user's token stays with the service that issued it.
        if (mayCarryCredentials(target)) {
            vreq.secretkey = req.secretkey;
            vreq.token = req.token;
        } else {
            vreq.secretkey = versionKey();
        }
        const slothjson::RSandripGetVersionRsp_t vrsp = getRestfulVersion(vreq, target);
        // A "404" is read as a service that knows no version request and is treated as "v2". A
        // "200" brings the version itself. With another code the version stays as it was; if that
        // is neither 2 nor 3, the callers end with "40".
        if (vrsp.result.code == "404")
            info.domains.version = "v2";
        else if (vrsp.result.code == "200")
            info.domains.version = vrsp.version;
    }
    rtraceLog(2, "RRazUvodaRestfulBusiness::format_joinmeetingreq=================bSameDomain:{0}",
              info.bSameDomain);
    return info;
}

// Sends one start or join request and returns the decoded answer. It does not touch the cache: the
// callers decide what is stored after looking at the code. A failure comes back in rsp.result and
// not as an exception.
RSandripJoinMeetingRsp_t
RRazUvodaRestfulBusiness::joinExchange(const RSandripJoinMeetingReq_t &request,
                                       const std::string &base, eRestfulVersion version, bool start)
{
    RSandripJoinMeetingRsp_t rsp;
    try {
        // Works on a copy, because token and secret key may be cleared below. The caller's request
        // keeps them and is stored in the cache after a success.
        RSandripJoinMeetingReq_t req = request;
        bool credentials = true;
        if (!mayCarryCredentials(base)) {
            // A conference on a foreign service is joined as a guest, and
            // over https only: the request still carries the meeting's
            // password.
            if (base.compare(0, 8, "https://") != 0) {
                rtraceLog(3, "RRazUvodaRestfulBusiness::joinExchange::guest entry refused: the "
                             "foreign domain is not https");
                // The refusal is returned before anything is posted, so the meeting's password
                // does not leave over a plain connection.
                rsp.result.code = "808";
                rsp.result.des.clear();
                return rsp;
            }
            rtraceLog(2, "RRazUvodaRestfulBusiness::joinExchange::guest entry on a foreign domain");
            // Clearing the two fields keeps them out of the body, and the flag passes the same
            // decision on to post(). Both have to be changed together.
            req.token.clear();
            req.secretkey.clear();
            credentials = false;
        }
        // Any version but 3 takes the version 2 path; the callers pass only 2 or 3.
        const std::string path = start ? (version == 3 ? RestfulPaths::V3::startMeetingV3()
                                                       : RestfulPaths::V3::startMeetingV2())
                                       : (version == 3 ? RestfulPaths::V3::joinMeetingV3()
                                                       : RestfulPaths::V3::joinMeetingV2());
        // The same version selects the path, the layout of the body and the reading of the answer.
        // The three have to agree.
        const std::string body =
            RSandripTool::make_path_query_fragment(std::string(), req, version);
        const std::string reply = post(base, path, body, rsp.result, credentials);
        // The answer is decoded only after a successful transport; otherwise rsp holds nothing but
        // the result of post().
        if (response_success(rsp.result))
            RSandripTool::parse_response_json2rmessage(reply, rsp, version);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

// Fills in missing credentials, finds the service and its version, starts the meeting there and
// stores the outcome only after a "200". The message response is a no-error one throughout, so the
// asker has to look at the code inside data.
RMessageResponse_t RRazUvodaRestfulBusiness::update_startmeeting(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    RSandripJoinMeetingRsp_t rsp;
    RSandripJoinMeetingReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        rtraceLog(3, "RRazUvodaRestfulBusiness::update_startmeeting::request of {0} bytes refused",
                  msg->data.size());
        response.data = jsonOf(rsp);
        return response;
    }
    // A working copy: the branches below change it before the outcome is certain, and it is
    // written back only after a "200". A failed start leaves the stored information as it was.
    slothjson::RSandripMeetingDaveVOInfo_t ui = c->selectRestfulMeetingDaveVOInfo();
    // Taken before the start, so login.token still tells further down whether there was a login
    // when the request came in.
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    if (req.appid.empty())
        req.appid = c->selectAppId();
    if (req.secretkey.empty())
        req.secretkey = c->selectServiceId();
    // With a token neither in the request nor in the login no service is contacted.
    if (req.token.empty() && login.token.empty()) {
        rsp.result.code = "40";
        response.data = jsonOf(rsp);
        return response;
    }
    if (req.token.empty())
        req.token = login.token;
    // Has to follow the defaults above, because the version request may carry the token and secret
    // key of req.
    const JoinMeetingInfo info = format_joinmeetingreq(req);
    const eRestfulVersion version = RSandripTool::version_number(info.domains.version);
    if (version == 2) {
        rsp = joinExchange(req, info.domains.addr, 2, true);
        // The started meeting's number goes back into the request. That request is stored below
        // and is what update_rejoinmeeting later starts from.
        req.thirdconfid = rsp.thirdconfid;
        ui.addr_invite_url = info.domains.addr;
        ui.confdomainversion = 2;
        ui.isequallogincompanyid = true;
        // In version 2 the number shown to the user is the answer's subject; in version 3 it is
        // thirdconfid.
        ui.confid = rsp.subject;
        ui.pwd = rsp.confpwd;
    } else if (version == 3) {
        // Company and number are replaced together, and only when a company is known. Otherwise
        // the request keeps the name it came with.
        if (!info.domains.companyid.empty()) {
            req.companyid = info.domains.companyid;
            req.thirdconfid = info.number;
        }
        // Without the flag, the login's company is compared with the one in ui, which at this
        // point still belongs to the information stored earlier. The comparison must stay ahead of
        // the assignment to ui.confcompanyid below. An empty company counts as equal.
        if (info.domains.isusedcompanyid != 0)
            ui.isequallogincompanyid = true;
        else
            ui.isequallogincompanyid =
                login.companyid == ui.confcompanyid || ui.confcompanyid.empty();
        rsp = joinExchange(req, proxiedAddress(info.domains), 3, true);
        req.thirdconfid = rsp.thirdconfid;
        // The subject is set to the number, so the cached answer and the information for joining
        // carry the same text.
        rsp.subject = rsp.thirdconfid;
        ui.confdomainversion = 3;
        ui.addr_invite_url = info.domains.addr;
        ui.proxyaddr_invite_url = info.domains.proxyaddr;
        ui.confid = rsp.thirdconfid;
        // Number and company are joined by '@': 1234 and company 77 give "1234@77".
        ui.fullconfid = rsp.thirdconfid + "@" + info.domains.companyid;
        ui.confcompanyid = info.domains.companyid;
        // For a start the password is the one in the answer; update_joinmeeting takes the one from
        // its request in version 3.
        ui.pwd = rsp.confpwd;
    } else {
        // A version that is neither 2 nor 3 ends here without a start request and without a change
        // to the cache.
        rsp.result.code = "40";
        response.data = jsonOf(rsp);
        return response;
    }
    // The request, the answer, the version and the UI information are stored together, so the
    // cache describes one and the same meeting.
    if (rsp.result.code == "200") {
        c->updateRestfulJoinMeetingReq(req);
        c->updateRestfulJoinMeetingRsp(rsp);
        c->updateRestfulMeetingRestfulVersion(version);
        c->updateRestfulMeetingDaveVOInfo(ui);
        // The record is read, changed in two fields and written back, which keeps its other
        // members.
        slothjson::RBeforeJoiningOtherInfos_t other = c->beforeJoiningInfos().otherinfos;
        other.subject = rsp.subject;
        other.confid = rsp.confid;
        c->updateBeforeJoiningOtherInofs(other);
        // In this category the meeting's number is also noted in the stored login answer. The
        // record is read again for that, so only exclusiveConf differs from what is in the cache.
        if (rsp.confCategory == "1") {
            slothjson::RSandripLoginRsp_t stored = c->selectRestfulLoginRsp();
            stored.exclusiveConf = rsp.thirdconfid;
            c->updateRestfulLoginRsp(stored);
        }
        // Holds when the token came with the request and there was no login token. The
        // conference's domains are then stored separately, since no login token was there to go
        // with them.
        if (!req.token.empty() && login.token.empty())
            c->updateRestfulConferenceDomain(info.domains);
        if (rsp.conftype == "5")
            c->updateJoinMeetState(true);
        // Set only after a success, while update_joinmeeting sets it after a failed exchange as
        // well.
        rsp.companyid = req.companyid;
    }
    response.data = jsonOf(rsp);
    return response;
}

// Follows the steps of update_startmeeting, but a link's token may replace the request's, the name
// as entered is kept for display, and a company given in the request is respected.
RMessageResponse_t RRazUvodaRestfulBusiness::update_joinmeeting(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    RSandripJoinMeetingRsp_t rsp;
    RSandripJoinMeetingReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        rtraceLog(3, "RRazUvodaRestfulBusiness::update_joinmeeting::request of {0} bytes refused",
                  msg->data.size());
        rsp.companyid = req.companyid;
        response.data = jsonOf(rsp);
        return response;
    }
    // Changed as a copy and written back only after a "200", so a failed join leaves the stored
    // information alone.
    slothjson::RSandripMeetingDaveVOInfo_t ui = c->selectRestfulMeetingDaveVOInfo();
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    // Kept because req.thirdconfid is cut down to the bare number in version 3. After a success
    // this text becomes the subject.
    const std::string entered = req.thirdconfid;
    if (req.appid.empty())
        req.appid = c->selectAppId();
    if (req.secretkey.empty())
        req.secretkey = c->selectServiceId();
    // During a link meeting the link's token replaces the one in the request and that of the
    // login. Only without a link does the request's token count, then the login's, and with
    // neither the join ends with "40".
    const slothjson::RCmdConfData_t link = c->selectLinkMeeting();
    if (link.isLink) {
        req.token = link.restful.token;
        rtraceLog(2, "RRazUvodaRestfulBusiness::update_joinmeeting::the link's token is used");
    } else if (req.token.empty()) {
        if (login.token.empty()) {
            rsp.result.code = "40";
            response.data = jsonOf(rsp);
            return response;
        }
        req.token = login.token;
    }
    // Token and secret key must be settled by now, because the version request may carry them.
    const JoinMeetingInfo info = format_joinmeetingreq(req);
    const eRestfulVersion version = RSandripTool::version_number(info.domains.version);
    rtraceLog(2, "RRazUvodaRestfulBusiness::update_joinmeeting=================version:{0}",
              version);
    if (version == 2) {
        rsp = joinExchange(req, info.domains.addr, 2, false);
        ui.confdomainversion = 2;
        ui.addr_invite_url = info.domains.addr;
        ui.isequallogincompanyid = true;
        // Has to read the answer's subject here, since rsp.subject is overwritten with the entered
        // name after a success.
        ui.confid = rsp.subject;
        ui.pwd = rsp.confpwd;
    } else if (version == 3) {
        ui.confdomainversion = 3;
        if (!info.domains.companyid.empty()) {
            // A company in the request is kept and only a missing one is filled in;
            // update_startmeeting overwrites it.
            if (req.companyid.empty())
                req.companyid = info.domains.companyid;
            req.thirdconfid = info.number;
        }
        // Both values are fixed for a version 3 join, whatever the request held, and have to be
        // set before joinExchange builds the body.
        req.isReconnect = "0";
        req.supportAudientMode = "1";
        rsp = joinExchange(req, proxiedAddress(info.domains), 3, false);
        // Compares with the company of the stored domains. Because a company from the request was
        // kept above, it is that one which decides.
        ui.isequallogincompanyid = req.companyid == c->selectRestfulDomains().companyid;
        rsp.subject = rsp.thirdconfid;
        ui.addr_invite_url = info.domains.addr;
        ui.proxyaddr_invite_url = info.domains.proxyaddr;
        ui.confid = rsp.thirdconfid;
        ui.fullconfid = rsp.thirdconfid + "@" + info.domains.companyid;
        ui.confcompanyid = info.domains.companyid;
        // The password kept for the UI is the one sent with the request, not one from the answer.
        ui.pwd = req.confpwd;
    } else {
        rsp.result.code = "40";
        response.data = jsonOf(rsp);
        return response;
    }
    if (rsp.result.code == "200") {
        // Replaces the subject the branches left, so the cached answer shows the name as entered:
        // for "1234@77" the subject is "1234@77" although ui.confid holds only the number from the
        // answer.
        rsp.subject = entered;
        c->updateRestfulJoinMeetingReq(req);
        c->updateRestfulJoinMeetingRsp(rsp);
        c->updateRestfulMeetingRestfulVersion(version);
        c->updateRestfulMeetingDaveVOInfo(ui);
        // As for a start, the domains are stored apart when the token did not come from a login.
        if (!req.token.empty() && login.token.empty())
            c->updateRestfulConferenceDomain(info.domains);
        if (rsp.conftype == "5")
            c->updateJoinMeetState(true);
    }
    // Tells the asker which company was used, after a failed exchange too.
    rsp.companyid = req.companyid;
    response.data = jsonOf(rsp);
    return response;
}

// Repeats the last join from the cache. The message supplies no parameters and serves only for
// building the response, so the cached request must come from an earlier start or join.
RMessageResponse_t RRazUvodaRestfulBusiness::update_rejoinmeeting(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    if (!c)
        return response;
    RSandripJoinMeetingReq_t req = c->selectRestfulJoinMeetingReq();
    RSandripJoinMeetingRsp_t rsp = c->selectRestfulJoinMeetingRsp();
    slothjson::RSandripMeetingDaveVOInfo_t ui = c->selectRestfulMeetingDaveVOInfo();
    // Saved before the exchange, because joinExchange returns a new record that replaces the
    // cached answer.
    const std::string subject = rsp.subject;
    // The cached number may stand without its company, so the full name is put together again for
    // format_joinmeetingreq to split: 1234 and company 77 give "1234@77". Without a company the
    // number is passed as it is.
    if (!req.companyid.empty())
        req.thirdconfid = req.thirdconfid + "@" + req.companyid;
    const JoinMeetingInfo info = format_joinmeetingreq(req);
    const eRestfulVersion version = RSandripTool::version_number(info.domains.version);
    if (version == 2) {
        rsp = joinExchange(req, info.domains.addr, 2, false);
        ui.confdomainversion = 2;
        ui.addr_invite_url = info.domains.addr;
        ui.isequallogincompanyid = true;
        ui.confid = rsp.subject;
        ui.pwd = rsp.confpwd;
    } else if (version == 3) {
        ui.confdomainversion = 3;
        // After the split the request goes back to separate fields. This is also the form in which
        // it is cached, so the next rejoin does not append the company twice.
        req.companyid = info.domains.companyid;
        req.thirdconfid = info.number;
        // Unlike start and join, a rejoin does not go to the addresses in info: it takes the login
        // domain, or its counterpart for a link meeting. The addresses in info are used only for
        // the invitation fields.
        const std::string base = c->selectLinkMeetingState() ? c->selectRestfulLoginDomainForUrl()
                                                             : c->selectRestfulLoginDomain();
        req.isReconnect = "0";
        req.supportAudientMode = "1";
        rsp = joinExchange(req, base, 3, false);
        ui.isequallogincompanyid = info.bSameDomain;
        // The subject from before the rejoin is kept, so a name the user entered does not turn
        // into the bare number. It falls back to the number when there was none.
        rsp.subject = subject.empty() ? rsp.thirdconfid : subject;
        ui.addr_invite_url = info.domains.addr;
        ui.proxyaddr_invite_url = info.domains.proxyaddr;
        ui.confid = rsp.thirdconfid;
        ui.fullconfid = rsp.thirdconfid + "@" + info.domains.companyid;
        ui.confcompanyid = info.domains.companyid;
        ui.pwd = req.confpwd;
    } else {
        // rsp still holds the cached answer of the earlier join. It is emptied so that those
        // details do not go out beside the "40".
        rsp = RSandripJoinMeetingRsp_t();
        rsp.result.code = "40";
        response.data = jsonOf(rsp);
        return response;
    }
    // Request, answer and UI information are renewed. The stored version, the conference domains
    // and the join state are left as they are.
    if (rsp.result.code == "200") {
        c->updateRestfulJoinMeetingReq(req);
        c->updateRestfulJoinMeetingRsp(rsp);
        c->updateRestfulMeetingDaveVOInfo(ui);
    }
    rsp.companyid = req.companyid;
    response.data = jsonOf(rsp);
    return response;
}

// The information is handed out only while the conference activity is 2. In another state the
// asker gets an error and not details that may belong to an earlier meeting.
RMessageResponse_t RRazUvodaRestfulBusiness::get_meetingdavevoinfo(RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    if (!c || c->selectConfActivity() != 2)
        return RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError,
                                                          std::string());
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    response.data = jsonOf(c->selectRestfulMeetingDaveVOInfo());
    return response;
}

// Reads one value of the company configuration, selected by the type "namePlatUrl". Credentials
// are taken from the request as they are, without defaults from the login.
RMessageResponse_t RRazUvodaRestfulBusiness::get_NamePlatUrl(RMessage_t *msg)
{
    slothjson::RNamePlatUrl_t req;
    if (!cache() || !slothjson::load_from_string(msg->data, req))
        return RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError,
                                                          std::string());
    slothjson::RSingleValue_string_t value;
    // Whether the service gave its answer: an empty address is also what a
    // company without a name plate gets, so the asker cannot tell a failed
    // request by the address alone.
    bool answered = false;
    try {
        const std::string base = rosterDomain();
        // The transport result decides only whether the body is read; answered records the final
        // outcome.
        slothjson::RSandripResult_t transport;
        const std::string reply = post(base, RSandripTool::make_api_path(base, "/company/config"),
                                       RSandripTool::append_query("appId", req.appId) +
                                           RSandripTool::append_query("token", req.token) +
                                           RSandripTool::append_query("secretKey", req.secretKey) +
                                           RSandripTool::append_query("type", "namePlatUrl"),
                                       transport);
        if (response_success(transport)) {
            const Json::Value root = RSandripTool::parse_reply_object(reply);
            // A refusal says so ("isSuccess" false, an expired token say); a
            // body that is no JSON object reads as an object without members.
            bool isSuccess = !root.empty();
            int errorCode = 0;
            // An answer without "isSuccess" counts as given as long as it has members. {"data":{}}
            // is thus an answer with an empty address, while {} is a failure.
            if (root.isMember("isSuccess"))
                RSandripTool::parse_json_fieldSuccess(root, "isSuccess", isSuccess, errorCode);
            Json::Value data;
            // A missing data object or a missing address is not an error: value stays empty and
            // the request still counts as answered.
            if (isSuccess && RSandripTool::parse_json_field(root, "data", data) && data.isObject())
                RSandripTool::parse_json_field(data, "namePlatUrl", value.value);
            answered = isSuccess;
        }
    } catch (...) {
        // An answer that does not read to its end is no answer.
        value = slothjson::RSingleValue_string_t();
        // The exception may come after the flag was set, so it is taken back together with the
        // value.
        answered = false;
        handle_exception(std::current_exception());
    }
    // The error response still carries the empty record as its data, so the asker can decode data
    // in both cases.
    if (!answered) {
        rtraceLog(3, "RRazUvodaRestfulBusiness::get_NamePlatUrl: the request failed");
        return RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError,
                                                          jsonOf(value));
    }
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    response.data = jsonOf(value);
    return response;
}

// ---- meeting list ----------------------------------------------------------

slothjson::PelmarkLists_t
RRazUvodaRestfulBusiness::get_MeetingListV2(const slothjson::RMeetListRequest_t &,
                                            slothjson::RResult_t)
{
    return slothjson::PelmarkLists_t();
}

// result is both input and output: its state on entry is kept unless an answer was read to its
// end. The list is empty in that case.
slothjson::PelmarkLists_t
RRazUvodaRestfulBusiness::get_MeetingListV3(const slothjson::RMeetListRequest_t &req,
                                            slothjson::RResult_t &result)
{
    slothjson::PelmarkLists_t lists;
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        slothjson::RSandripResult_t transport;
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        const std::string reply = post(base, RestfulPaths::V3::meetingList(), body, transport);
        // The cache is needed for more than the address: the stored login answer is an input to
        // the reading of the list.
        if (response_success(transport) && c) {
            // The answer is read into local copies and handed over only when it was read
            // completely. An exception in the middle leaves lists and result as they were before.
            slothjson::PelmarkLists_t parsed;
            slothjson::RResult_t status = result;
            RSandripTool::parse_response_json2rmessage(reply, parsed, status,
                                                       c->selectRestfulLoginRsp());
            lists = parsed;
            result = status;
        }
    } catch (...) {
        // The result of the exception serves only for the log line; the caller recognises the
        // failure by the unchanged result.
        const slothjson::RSandripResult_t dropped = handle_exception(std::current_exception());
        rtraceLog(3, "RRazUvodaRestfulBusiness::get_MeetingListV3::answer refused: {0}",
                  dropped.des);
    }
    return lists;
}

// Wraps get_MeetingListV3 for messages: it fills in application id and token, then turns status
// into the response code.
RMessageResponse_t RRazUvodaRestfulBusiness::get_MeetingList(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RMeetListRequest_t req;
    slothjson::RResult_t status;
    slothjson::PelmarkLists_t lists;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        if (req.head.appId.empty())
            req.head.appId = c->selectRestfulLoginReq().appid;
        if (req.head.token.empty())
            req.head.token = c->selectRestfulLoginRsp().token;
        // A login with another version sends no request. The list stays empty, and status is
        // judged as it was constructed.
        if (c->selectLoginRestfulVersion() == 3)
            lists = get_MeetingListV3(req, status);
    }
    // The failure text belongs to the code already in the response, 1001 or that of eParamError.
    // The service's own error number is not passed on here, unlike in get_MeetingDetial.
    if (status.isok)
        response.result.code = 200;
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    response.data = jsonOf(lists);
    return response;
}

// Reports twice: result holds the verdict the message handler uses, and rsp is the record that
// goes to the asker. Both have to tell the same outcome, also after an exception.
slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulBusiness::delete_MeetingListV3(const slothjson::ROperatorMettingListRequest_t &req,
                                               slothjson::RResult_t &result)
{
    slothjson::RSandripMeetListResponse_t rsp;
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        slothjson::RSandripResult_t transport;
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        const std::string reply = post(base, RestfulPaths::V3::meetingDelete(), body, transport);
        if (response_success(transport)) {
            RSandripTool::parse_response_json2rmessage(reply, rsp, result);
            if (result.isok) {
                // Set after the answer was read, so the id is that of the request whatever the
                // answer held.
                rsp.confid = req.data.meetoption.confId;
                rsp.result.code = "200";
            }
        }
    } catch (...) {
        // The asker learns which meeting the failure belongs to.
        rsp.confid = req.data.meetoption.confId;
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        result.isok = false;
        result.error.cur_error = 104;
        rsp.result = handle_exception(std::current_exception());
    }
    // Runs for each outcome, so the text is always derived from errorCode and replaces a
    // description set before.
    rsp.result.des = getErrorMessage(std::to_string(rsp.result.errorCode));
    return rsp;
}

// Checks the request, fills in the login's data and lets delete_MeetingListV3 do the exchange.
RMessageResponse_t RRazUvodaRestfulBusiness::delete_MeetingList(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::ROperatorMettingListRequest_t req;
    slothjson::RResult_t status;
    slothjson::RSandripMeetListResponse_t rsp;
    if (!c || !slothjson::load_from_string(msg->data, req) || req.data.meetoption.confId.empty()) {
        // A delete without a meeting id is refused; no id is made up for it.
        response.result.code = 1001;
        response.result.des = getErrorMessage(1001);
        response.data = jsonOf(rsp);
        return response;
    }
    if (req.head.appId.empty())
        req.head.appId = c->selectRestfulLoginReq().appid;
    if (req.head.token.empty())
        req.head.token = c->selectRestfulLoginRsp().token;
    // Deleting, like the detail and change requests, also carries a secret key; the list request
    // does without this default.
    if (req.head.secretKey.empty())
        req.head.secretKey = c->selectServiceId();
    // With another login version nothing is deleted, and both rsp and status keep their
    // constructed values.
    if (c->selectLoginRestfulVersion() == 3)
        rsp = delete_MeetingListV3(req, status);
    if (status.isok) {
        response.result.code = 200;
    } else {
        // The service's error number replaces eParamError, so code and text describe the actual
        // refusal.
        response.result.code = static_cast<unsigned>(status.error.cur_error);
        response.result.des = getErrorMessage(status.error.cur_error);
    }
    response.data = jsonOf(rsp);
    return response;
}

// Fills result and the detail record from one answer. The record's code becomes "200" only through
// result.isok, so the two agree after a success.
slothjson::RMeetListDetialResponse_t
RRazUvodaRestfulBusiness::get_MeetingDetialV3(const slothjson::ROperatorMettingListRequest_t &req,
                                              slothjson::RResult_t &result)
{
    slothjson::RMeetListDetialResponse_t rsp;
    try {
        RRazUvodaCache *c = cache();
        slothjson::RSandripResult_t transport;
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        // The details are asked from the roster domain, while list, delete and change go to the
        // login domain.
        const std::string reply =
            post(rosterDomain(), RestfulPaths::V3::meetingDetail(), body, transport);
        if (response_success(transport) && c) {
            // The id is entered before the answer is read, so the record already names the meeting
            // when the parser receives it.
            rsp.data.meetlist.meetoption.confId = req.data.meetoption.confId;
            RSandripTool::parse_response_json2rmessage(reply, rsp, result,
                                                       c->selectRestfulLoginRsp());
            if (result.isok)
                rsp.result.code = "200";
        }
    } catch (...) {
        const slothjson::RSandripResult_t dropped = handle_exception(std::current_exception());
        rtraceLog(3, "RRazUvodaRestfulBusiness::get_MeetingDetialV3::answer refused: {0}",
                  dropped.des);
    }
    return rsp;
}

// Message wrapper around get_MeetingDetialV3. A request that cannot be used is answered with 1001
// at once, before any default is filled in.
RMessageResponse_t RRazUvodaRestfulBusiness::get_MeetingDetial(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::ROperatorMettingListRequest_t req;
    slothjson::RResult_t status;
    slothjson::RMeetListDetialResponse_t rsp;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
        response.result.des = getErrorMessage(1001);
        response.data = jsonOf(rsp);
        return response;
    }
    // Only the length is logged, because the message may hold a token and a secret key.
    rtraceLog(2, "RRazUvodaRestfulBusiness::get_MeetingDetial msg length:{0}", msg->data.size());
    if (req.head.appId.empty())
        req.head.appId = c->selectRestfulLoginReq().appid;
    if (req.head.token.empty())
        req.head.token = c->selectRestfulLoginRsp().token;
    if (req.head.secretKey.empty())
        req.head.secretKey = c->selectServiceId();
    // Details are requested only for a version 3 login; otherwise the response is built from the
    // constructed status.
    if (c->selectLoginRestfulVersion() == 3)
        rsp = get_MeetingDetialV3(req, status);
    if (status.isok) {
        response.result.code = 200;
    } else {
        // The response takes over the service's number and its text in place of the prepared
        // eParamError.
        response.result.code = static_cast<unsigned>(status.error.cur_error);
        response.result.des = getErrorMessage(status.error.cur_error);
    }
    response.data = jsonOf(rsp);
    return response;
}

// Creating and editing share the body, the reading of the answer and the error handling. The flag
// chooses nothing but the path.
slothjson::RSandripMeetListResponse_t
RRazUvodaRestfulBusiness::changeMeetingV3(const slothjson::RModeMettingListRequest_t &req,
                                          slothjson::RResult_t &result, bool create)
{
    slothjson::RSandripMeetListResponse_t rsp;
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        slothjson::RSandripResult_t transport;
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        const std::string reply = post(
            base, create ? RestfulPaths::V3::meetingCreate() : RestfulPaths::V3::conferenceUpdate(),
            body, transport);
        if (response_success(transport)) {
            // Entered before the answer is read, so an id that the parser writes takes precedence.
            // delete_MeetingListV3 does it the other way round.
            rsp.confid = req.data.meetlist.meetoption.confId;
            RSandripTool::parse_response_json2rmessage(reply, rsp, result);
            // The success of the transport alone is not enough: the service's verdict in result
            // has to be positive too.
            if (result.isok)
                rsp.result.code = "200";
        }
    } catch (...) {
        const slothjson::RSandripResult_t dropped = handle_exception(std::current_exception());
        rtraceLog(3, "RRazUvodaRestfulBusiness::changeMeetingV3::answer refused: {0}", dropped.des);
    }
    return rsp;
}

// Common handler for scheduling and editing. The outcome is written to the record in data for
// both; the response code itself depends on create.
RMessageResponse_t RRazUvodaRestfulBusiness::changeMeeting(RMessage_t *msg, bool create)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RModeMettingListRequest_t req;
    slothjson::RResult_t status;
    slothjson::RSandripMeetListResponse_t rsp;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        // The log line names the public method that was called, since both of them end up here.
        rtraceLog(2, "RRazUvodaRestfulBusiness::{0} msg length:{1}",
                  create ? "create_ScheduleMeetingList" : "update_editMeetingList",
                  msg->data.size());
        if (req.head.appId.empty())
            req.head.appId = c->selectRestfulLoginReq().appid;
        if (req.head.token.empty())
            req.head.token = c->selectRestfulLoginRsp().token;
        if (req.head.secretKey.empty())
            req.head.secretKey = c->selectServiceId();
        // With another login version no request is sent, and status decides as constructed.
        if (c->selectLoginRestfulVersion() == 3)
            rsp = changeMeetingV3(req, status, create);
    }
    if (status.isok) {
        rsp.result.code = "200";
        // Consumers tell a taken edit by 200; a taken schedule keeps 104.
        if (!create)
            response.result.code = 200;
    } else {
        // The service's number goes into the record only. The response keeps 1001 for an
        // unreadable request or the eParamError code otherwise, so the asker finds the reason in
        // data.
        rsp.result.code = std::to_string(status.error.cur_error);
        rsp.result.des = getErrorMessage(status.error.cur_error);
    }
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::create_ScheduleMeetingList(RMessage_t *msg)
{
    // The flag selects the create path, and with it the response code that a taken schedule keeps.
    return changeMeeting(msg, true);
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_editMeetingList(RMessage_t *msg)
{
    // The flag selects the update path, and a taken edit is reported by a response code of 200.
    return changeMeeting(msg, false);
}

} // namespace Zq::RRtc
