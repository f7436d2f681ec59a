// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppRestfulCalls.h"

#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRosterDevRequests_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RSandripADLoginReq_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

// Writes a message record as the text that goes into a reply's data. It is a template so that one
// helper serves every record type slothjson can dump, from a whole login answer to a single value.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The service's code as a number: the whole text in digits, in range; 0 for
// anything else. A prefix read ("200x") or a value that wraps round when
// narrowed ("4294967496") would read as success.
unsigned numericCode(const std::string &code)
{
    unsigned value = 0;
    const char *end = code.data() + code.size();
    // For an unsigned target from_chars accepts no sign, no leading blank and no base prefix, and
    // it reports overflow in ec. Together with the check that the read stopped at the end, "808"
    // gives 808, while "", "-1", " 200" and "200x" all give 0, which the callers take to mean "no
    // usable code".
    const auto r = std::from_chars(code.data(), end, value);
    return r.ec == std::errc() && r.ptr == end ? value : 0;
}

// 100 on success; otherwise the service's code with its text.
RMessageResponse_t resultReply(const RMessage_t &request, const slothjson::RSandripResult_t &result,
                               const std::string &data)
{
    // Success is compared as text, so only exactly "200" becomes the internal 100. The replies
    // built by serviceReply use 200 for success instead; which helper a method uses therefore
    // decides the code its caller must test for.
    if (result.code == "200")
        return RMessageTool::make_code_response(request, 100, data);
    // The reply starts as a plain 104 and is then given the service's own values: code "30001"
    // becomes 30001, while an empty or non-numeric code stays 104. The description is taken over
    // even when it is empty, and the data still carries the whole answer.
    RMessageResponse_t reply = RMessageTool::make_code_response(request, 104, data);
    const unsigned code = numericCode(result.code);
    reply.result.code = code != 0 ? code : 104;
    reply.result.des = result.des;
    return reply;
}

// A REST thread's answer for the managers: 200 with the answer when the
// service took the call; otherwise the service's numeric code (104 when it
// gave none) with its error text, and the answer, so the failure reaches
// whoever waits for it.
RMessageResponse_t serviceReply(const RMessage_t &request, bool ok,
                                const slothjson::RSandripResult_t &result, const std::string &des,
                                const std::string &data)
{
    // The success reply carries 200 as its code but the text that belongs to code 100, since the
    // text is looked up separately.
    if (ok)
        return RMessageTool::make_msg_response(RMessageTool::make_reply_header(request.header), 200,
                                               RMessageTool::code_text(100), data);
    RMessageResponse_t reply = RMessageTool::make_code_response(request, 104, data);
    const unsigned code = numericCode(result.code);
    // A failed call may still hold the code 200, for example when the transfer went well but the
    // content was unusable. Taking it over would turn the failure into a success for the caller,
    // so 200 is refused here just like 0, and the reply stays at 104.
    if (code != 0 && code != 200)
        reply.result.code = code;
    // An empty error text leaves the description that came with the 104 reply, so callers with no
    // text of their own simply pass an empty string.
    if (!des.empty())
        reply.result.des = des;
    return reply;
}

} // namespace

// Stores both pointers as they are, without taking ownership, so both objects must outlive this
// one. Either may be null: the methods test the cache before they read from it and the business
// before they ask it for texts, keys or posts.
RAppRestfulCalls::RAppRestfulCalls(RRtc::RRazUvodaCache *cache,
                                   RRtc::RRazUvodaRestfulBusiness *business)
    : m_cache(cache)
    , m_business(business)
{}

// Tells whether update has a branch for the endpoint. The list and the chain of comparisons in
// update are kept by hand and must match: a topic added only here is answered with
// nonsupport_result, and one added only there is not reported as served.
bool RAppRestfulCalls::serves(const std::string &endpoint)
{
    static const char *const topics[] = {
        RTopic::kRrazuvodaRappLoginSmsloginlogin,
        RTopic::kRrazuvodaRappLoginAdloginlogin,
        RTopic::kRrazuvodaRappLoginGetcheckcode,
        RTopic::kRrazuvodaRappConfigCompany,
        RTopic::kRrazuvodaRappConfigCompanyv3,
        RTopic::kAppCmdLoginhomepage,
        RTopic::kRrazuvodaRecordRecords,
        RTopic::kRrazuvodaRecordingRecordings,
        RTopic::kRrazuvodaRecordIdDownloadurl,
        RTopic::kRrazuvodaRecordRecordsPermission,
        RTopic::kRrazuvodaRecordRecordsPermissionState,
        RTopic::kRrazuvodaRecordIdPlayurl,
        RTopic::kRrazuvodaRecordIdCreaterecorder,
        RTopic::kConferencesMeetlistScheduleList,
        RTopic::kRrazuvodaDictionaryGet,
        RTopic::kRrazuvodaRrostersCount,
        RTopic::kConferencesSchedulemeetingTerminals,
        RTopic::kConferencesSchedulemeetingTerminalsdev,
        RTopic::kRrazuvodaRrosters,
    };
    // The comparison is of the whole text and case-sensitive, so an endpoint that merely starts
    // with a listed topic is not served.
    for (const char *topic : topics)
        if (endpoint == topic)
            return true;
    return false;
}

// Sends a request to the method for its endpoint and returns that method's reply. The handlers
// dereference the message without testing it, so the null check here is what they rely on. A null
// message is answered with 104 against an empty request.
RMessageResponse_t RAppRestfulCalls::update(RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kRrazuvodaRappLoginSmsloginlogin)
        return update_SMSlogin(msg);
    if (e == RTopic::kRrazuvodaRappLoginAdloginlogin)
        return update_ADlogin(msg);
    if (e == RTopic::kRrazuvodaRappLoginGetcheckcode)
        return update_getCheckCode(msg);
    if (e == RTopic::kRrazuvodaRappConfigCompany)
        return get_companyconfig(msg);
    if (e == RTopic::kRrazuvodaRappConfigCompanyv3)
        return get_ClientCompanyConfig(msg);
    if (e == RTopic::kAppCmdLoginhomepage)
        return checkHomePageToken(msg);
    if (e == RTopic::kRrazuvodaRecordRecords)
        return get_RecordsInfo(msg, false);
    if (e == RTopic::kRrazuvodaRecordingRecordings)
        return get_RecordsInfo(msg, true);
    if (e == RTopic::kRrazuvodaRecordIdDownloadurl)
        return get_RecordDownloadUrl(msg);
    if (e == RTopic::kRrazuvodaRecordRecordsPermission)
        return get_RecordPermission(msg);
    if (e == RTopic::kRrazuvodaRecordRecordsPermissionState)
        return update_RecordPermissionState(msg);
    if (e == RTopic::kRrazuvodaRecordIdPlayurl)
        return get_RecordPlayUrl(msg);
    if (e == RTopic::kRrazuvodaRecordIdCreaterecorder)
        return update_RecorderTransfer(msg);
    if (e == RTopic::kConferencesMeetlistScheduleList)
        return getScheduleList(msg);
    if (e == RTopic::kRrazuvodaDictionaryGet)
        return get_DictionaryGet(msg);
    if (e == RTopic::kRrazuvodaRrostersCount)
        return get_BooksCount(msg);
    if (e == RTopic::kConferencesSchedulemeetingTerminals)
        return get_TermitInfo(msg);
    // These two topics depend on the API generation. With version 3 they are passed on to the
    // shared REST business, while any other version is walked by this class's own V6 methods.
    // Without a business the version 3 case is answered as not supported.
    if (e == RTopic::kConferencesSchedulemeetingTerminalsdev || e == RTopic::kRrazuvodaRrosters) {
        if (!version3())
            return e == RTopic::kRrazuvodaRrosters ? get_RostersInfoV6(msg)
                                                   : get_TermitInfoDevV6(msg);
        return m_business ? m_business->update(msg) : RMessageTool::nonsupport_result(*msg);
    }
    return RMessageTool::nonsupport_result(*msg);
}

// Chooses between the two REST managers for each call. Without a cache it answers true, so version
// 3 is the default; any selected version other than 3 leads to the V6 manager.
bool RAppRestfulCalls::version3() const
{
    return !m_cache || m_cache->selectLoginRestfulVersion() == 3;
}

// Gives both REST managers the login domain now in the cache. It has to run before a manager call,
// because the domain is not a parameter of those calls. With an empty domain it returns false and
// leaves the managers' domain as it was; the callers must then send nothing and answer 808.
bool RAppRestfulCalls::useLoginDomain()
{
    const std::string domain = m_cache ? m_cache->selectRestfulLoginDomain() : std::string();
    if (domain.empty())
        return false;
    // Both generations are set, whichever is in use, so the version3() test that follows may pick
    // either one and find the current domain.
    RRazUvodaRestfulMgr::setRestfulDomain(domain);
    RRazUvodaRestfulMgrV6::setRestfulDomain(domain);
    return true;
}

namespace {

// What a successful login leaves in the cache: the request without its
// password, the answer, and the answer's company in the domains.
void storeLogin(RRtc::RRazUvodaCache *cache, slothjson::RSandripLoginReq_t req,
                const slothjson::RSandripLoginRsp_t &rsp)
{
    // The request was passed by value, so clearing the password and the SMS code touches only the
    // copy that is stored. The caller's record keeps its values.
    req.password.clear();
    req.smsCode.clear();
    cache->updateRestfulLoginReq(req);
    cache->updateRestfulLoginRsp(rsp);
    // The domains are read, changed in one member and written back whole, so that the other
    // members survive. Writing a fresh record with just the company would wipe the login domain
    // settings held beside it.
    slothjson::RSandripDoamins_t domains = cache->selectRestfulDomains();
    domains.companyid = rsp.companyid;
    cache->updateRestfulDomains(domains);
}

} // namespace

// Logs in with the request's account and, on success, stores the session through storeLogin; later
// requests take their application id, token and secret key from what is stored there. Unreadable
// data or a missing cache gives 104 before anything is sent.
RMessageResponse_t RAppRestfulCalls::update_SMSlogin(RMessage_t *msg)
{
    slothjson::RSandripLoginReq_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    // The asker's own application id and secret key win; only empty ones are filled from the
    // cache. No login has to have happened yet, so they come from the general settings and not
    // from the stored login request.
    if (req.appid.empty())
        req.appid = m_cache->selectAppId();
    if (req.secretkey.empty())
        req.secretkey = m_cache->selectServiceId();
    const slothjson::RSandripDoamins_t domains = m_cache->selectRestfulDomains();
    // The stored company replaces the one in the request only when its use is switched on. With
    // isusedcompanyid at 0 the request's own companyid goes out unchanged, even if the cache holds
    // another.
    if (domains.isusedcompanyid != 0)
        req.companyid = domains.companyid;
    slothjson::RSandripLoginRsp_t rsp;
    if (useLoginDomain())
        rsp = (version3() ? RRazUvodaRestfulMgr::update_SMSloginV3Qt(req)
                          : RRazUvodaRestfulMgrV6::update_SMSloginV3Qt(req));
    else
        rsp.result.code = "808";
    rtraceLog(2, "RAppRestfulCalls::update_SMSlogin account:{0} result:{1}", req.account,
              rsp.result.code);
    // Only a "200" writes to the cache, so a refused login leaves the stored session untouched. On
    // a failure the description is replaced before the answer is encoded, so the reply's
    // description and the record in its data carry the same text.
    if (rsp.result.code == "200")
        storeLogin(m_cache, req, rsp);
    else if (m_business)
        rsp.result.des = m_business->getErrorMessage(rsp.result.errorCode);
    return resultReply(*msg, rsp.result, encoded(rsp));
}

// Follows the same path as update_SMSlogin with the directory login's request type: fill in the
// gaps, set the domain, call the manager of the current generation, then store or describe the
// result. Both end in the same stored login record, so later calls need not know which way the
// user came in.
RMessageResponse_t RAppRestfulCalls::update_ADlogin(RMessage_t *msg)
{
    slothjson::RSandripADLoginReq_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    if (req.appid.empty())
        req.appid = m_cache->selectAppId();
    if (req.secretkey.empty())
        req.secretkey = m_cache->selectServiceId();
    const slothjson::RSandripDoamins_t domains = m_cache->selectRestfulDomains();
    if (domains.isusedcompanyid != 0)
        req.companyid = domains.companyid;
    slothjson::RSandripLoginRsp_t rsp;
    if (useLoginDomain())
        rsp = (version3() ? RRazUvodaRestfulMgr::update_ADloginV3Qt(req)
                          : RRazUvodaRestfulMgrV6::update_ADloginV3Qt(req));
    else
        rsp.result.code = "808";
    rtraceLog(2, "RAppRestfulCalls::update_ADlogin account:{0} result:{1}", req.account,
              rsp.result.code);
    if (rsp.result.code == "200") {
        // Only what the service answered is stored, with the account it
        // accepted; the directory password is not kept.
        slothjson::RSandripLoginReq_t kept;
        // The stored login record has a different type from the directory request, so the members
        // are carried over one by one. The application id and secret key must be among them,
        // because later requests read both from the stored login request.
        kept.account = req.account;
        kept.appid = req.appid;
        kept.secretkey = req.secretkey;
        kept.companyid = req.companyid;
        kept.type = req.type;
        storeLogin(m_cache, kept, rsp);
    } else if (m_business) {
        rsp.result.des = m_business->getErrorMessage(rsp.result.errorCode);
    }
    return resultReply(*msg, rsp.result, encoded(rsp));
}

// Asks the service for a check code. Nothing is stored in the cache; the service's result is both
// the source of the reply's code and, encoded, its data. An empty login domain gives 808 without a
// request.
RMessageResponse_t RAppRestfulCalls::update_getCheckCode(RMessage_t *msg)
{
    slothjson::RGetCheckCodeReq_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    if (req.appid.empty())
        req.appid = m_cache->selectAppId();
    if (req.secretkey.empty())
        req.secretkey = m_cache->selectServiceId();
    slothjson::RSandripResult_t result;
    if (useLoginDomain())
        result = (version3() ? RRazUvodaRestfulMgr::getCheckCodeV3Qt(req)
                             : RRazUvodaRestfulMgrV6::getCheckCodeV3Qt(req));
    else
        result.code = "808";
    slothjson::RSandripResult_t answer;
    answer = result;
    return resultReply(*msg, result, encoded(answer));
}

// Reads nothing from the message's data: application id, token and secret key all come from the
// stored login. The method therefore answers for the current session only, and before a login the
// head goes out with whatever the cache then holds.
RMessageResponse_t RAppRestfulCalls::get_companyconfig(RMessage_t *msg)
{
    if (!m_cache)
        return RMessageTool::make_code_response(*msg, 104, std::string());
    slothjson::RRestfulRequestHead_t head;
    head.appId = m_cache->selectRestfulLoginReq().appid;
    head.token = m_cache->selectRestfulLoginRsp().token;
    head.secretKey = m_cache->selectRestfulLoginReq().secretkey;
    slothjson::RSandripGetCompanyConfigRsp_t rsp;
    if (useLoginDomain())
        rsp = (version3() ? RRazUvodaRestfulMgr::get_companyconfig(head)
                          : RRazUvodaRestfulMgrV6::get_companyconfig(head));
    else
        rsp.result.code = "808";
    return resultReply(*msg, rsp.result, encoded(rsp));
}

// Fetches the client configuration and keeps it in the cache for others to read. Unlike
// get_companyconfig it lets the asker supply its own credentials, and it needs readable request
// data even if every member in it is left empty.
RMessageResponse_t RAppRestfulCalls::get_ClientCompanyConfig(RMessage_t *msg)
{
    if (!m_cache)
        return RMessageTool::make_code_response(*msg, 104, std::string());
    // The asker's own values stand; what it leaves empty is the session's.
    // Data that is no request asks nothing.
    slothjson::RRtcClientCheckConfigReq_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    if (req.appid.empty())
        req.appid = m_cache->selectRestfulLoginReq().appid;
    if (req.secretkey.empty())
        req.secretkey = m_cache->selectRestfulLoginReq().secretkey;
    if (req.token.empty())
        req.token = m_cache->selectRestfulLoginRsp().token;
    // The language falls back to one of two values: "cn" when the cache says the language is
    // Chinese, "en" for every other language.
    if (req.i18n.empty())
        req.i18n = m_cache->languageChinese() ? "cn" : "en";
    // The groups of settings the user interface applies.
    req.type = "beforeMeetingSettings,contactsSettings,startExclusiveSettings,confInviteTemplate,"
               "configConcurrencyCheckEnable";
    slothjson::RRtcClientConfigRsp_t rsp;
    if (useLoginDomain())
        rsp = (version3() ? RRazUvodaRestfulMgr::get_clientCompanyConfigV3(req)
                          : RRazUvodaRestfulMgrV6::get_clientCompanyConfigV3(req));
    else
        rsp.result.code = "808";
    // A failed answer keeps the configuration the cache had.
    if (rsp.result.code == "200")
        m_cache->updateClientConfigRsp_t(rsp);
    return resultReply(*msg, rsp.result, encoded(rsp));
}

// Fetches one list of recordings: the shared ones when the flag is true, the user's own otherwise.
// Unreadable data is answered with 1001 here, not with the 104 of the login methods. The cache is
// read for the missing head values but not written.
RMessageResponse_t RAppRestfulCalls::get_RecordsInfo(RMessage_t *msg, bool shared)
{
    slothjson::RRecordRequest_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    if (req.head.appId.empty())
        req.head.appId = m_cache->selectRestfulLoginReq().appid;
    if (req.head.token.empty())
        req.head.token = m_cache->selectRestfulLoginRsp().token;
    if (req.i18n.empty())
        req.i18n = m_cache->languageChinese() ? "cn" : "en";
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    // The status is preset to good and passed by reference, so it reads as failed only if the call
    // itself marks it so. The answer's code and this status are separate signals, and both are
    // needed for a success.
    slothjson::RResult_t status;
    status.isok = true;
    slothjson::RRecords_Response_t list =
        shared ? (version3() ? RRazUvodaRestfulMgr::get_ShareRecordsInfo(req, status)
                             : RRazUvodaRestfulMgrV6::get_ShareRecordsInfo(req, status))
               : (version3() ? RRazUvodaRestfulMgr::get_RecordsInfo(req, status)
                             : RRazUvodaRestfulMgrV6::get_RecordsInfo(req, status));
    // An answer that did not read is a failure, whatever its code said: the
    // kept list must not be replaced by what could be read of it.
    if (!status.isok && list.result.code == "200")
        list.result.code =
            std::to_string(status.error.cur_error != 0 ? status.error.cur_error : 104);
    if (list.result.code != "200")
        return resultReply(*msg, list.result, encoded(list));
    // The user's own recordings go to the page newest first; the shared ones
    // keep the service's order.
    if (!shared)
        std::stable_sort(list.data.list.begin(), list.data.list.end(),
                         [](const slothjson::RRecordItem_t &a, const slothjson::RRecordItem_t &b) {
                             return a.startTimeNum > b.startTimeNum;
                         });
    return RMessageTool::make_msg_response(RMessageTool::make_reply_header(msg->header), 200,
                                           RMessageTool::code_text(100), encoded(list));
}

// Builds the download address locally and returns it in the data. With the other API generation
// the reply is 200 as well, so a caller must look at the value and not only at the code to know
// whether there is an address.
RMessageResponse_t RAppRestfulCalls::get_RecordDownloadUrl(RMessage_t *msg)
{
    slothjson::RDownloadRecordRequest_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    if (req.head.appId.empty())
        req.head.appId = m_cache->selectRestfulLoginReq().appid;
    if (req.head.token.empty())
        req.head.token = m_cache->selectRestfulLoginRsp().token;
    // An empty secret key is filled with the fixed default key, not with the login's key or the
    // configured one that secretKeySetting returns.
    if (req.head.secretKey.empty())
        req.head.secretKey = RRtc::RRazUvodaRestfulBusiness::kDefaultVersionKey;
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    // Built, not sent: the address carries the credentials; never logged.
    // The other API generation has no download address: the value stays empty.
    const slothjson::RSingleValue_string_t address =
        version3() ? RRazUvodaRestfulMgr::getRecordDownloadUrl(req)
                   : slothjson::RSingleValue_string_t();
    return RMessageTool::make_msg_response(RMessageTool::make_reply_header(msg->header), 200,
                                           RMessageTool::code_text(100), encoded(address));
}

// Sets the key that get_DictionaryGet sends. Writer and readers may be on different threads, so
// the string is replaced only under m_keyLock.
void RAppRestfulCalls::setDictionaryKey(const std::string &key)
{
    RMutexLocker lock(m_keyLock);
    m_dictionaryKey = key;
}

// Returns a copy made under the lock, so the caller can use the key during a long request without
// holding the lock and without seeing a later change half written.
std::string RAppRestfulCalls::dictionaryKey() const
{
    RMutexLocker lock(m_keyLock);
    return m_dictionaryKey;
}

// The secret key of the play address, recorder and terminal requests when the asker gave none: the
// business's version key, or the default one when there is no business.
std::string RAppRestfulCalls::secretKeySetting() const
{
    return m_business ? m_business->versionKey()
                      : std::string(RRtc::RRazUvodaRestfulBusiness::kDefaultVersionKey);
}

// Fills an empty application id and token from the stored login and leaves values the asker set
// alone. It reads the cache without a test, so callers must have checked m_cache first. The secret
// key is left out on purpose of the call: it comes from a different source in different requests,
// and each caller sets it itself.
template <typename Head> void RAppRestfulCalls::completeHead(Head &head) const
{
    if (head.appId.empty())
        head.appId = m_cache->selectRestfulLoginReq().appid;
    if (head.token.empty())
        head.token = m_cache->selectRestfulLoginRsp().token;
}

// Asks who may see a recording. The request holds only the question, so the head is built
// completely from the stored login. On unreadable data the reply still carries an encoded empty
// record, which lets the reader of the data parse it as usual.
RMessageResponse_t RAppRestfulCalls::get_RecordPermission(RMessage_t *msg)
{
    slothjson::RMessageIntString_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001,
                                                encoded(slothjson::RRecordPerminnionMember_t()));
    slothjson::RRestfulRequestHead_t head;
    completeHead(head);
    head.secretKey = m_cache->selectRestfulLoginReq().secretkey;
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RRecordPerminnionMember_t rsp =
        (version3() ? RRazUvodaRestfulMgr::get_RecordPermissionV3(req, head)
                    : RRazUvodaRestfulMgrV6::get_RecordPermissionV3(req, head));
    // The answer's code decides: "isSuccess" reads as true when the answer leaves it out, so a
    // refusal that carries only its code would otherwise pass as a success, to the page too.
    const bool ok = rsp.result.code == "200" && rsp.result.isSuccess;
    // The combined outcome is written back before the record is encoded. With code "500" and
    // isSuccess true, the data then says false, in agreement with the failing reply.
    rsp.result.isSuccess = ok;
    const std::string des =
        m_business && !ok ? m_business->getErrorMessage(rsp.result.errorCode) : "";
    return serviceReply(*msg, ok, rsp.result, des, encoded(rsp));
}

// Changes a recording's permission. The service's answer is only a status, so a result is made
// from it for serviceReply and the reply has no data in either case. A failure with error 0 gives
// "0", which serviceReply turns into 104.
RMessageResponse_t RAppRestfulCalls::update_RecordPermissionState(RMessage_t *msg)
{
    slothjson::RRecordPermissionOption_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    slothjson::RRestfulRequestHead_t head;
    completeHead(head);
    head.secretKey = m_cache->selectRestfulLoginReq().secretkey;
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    const slothjson::RResult_t status =
        (version3() ? RRazUvodaRestfulMgr::update_RecordPermissionStateV3(req, head)
                    : RRazUvodaRestfulMgrV6::update_RecordPermissionStateV3(req, head));
    slothjson::RSandripResult_t result;
    result.code = status.isok ? "200" : std::to_string(status.error.cur_error);
    const std::string des = m_business && !status.isok
                                ? m_business->getErrorMessage(status.error.cur_error)
                                : std::string();
    return serviceReply(*msg, status.isok, result, des, std::string());
}

// Fetches the sign with which a recording is played. Three things must hold for a success: a good
// status, the code "200" and a sign that is not empty.
RMessageResponse_t RAppRestfulCalls::get_RecordPlayUrl(RMessage_t *msg)
{
    slothjson::RRecordPlayUrlRequest_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001,
                                                encoded(slothjson::RRecordPlayUrl_Response_t()));
    completeHead(req.head);
    if (req.head.secretKey.empty())
        req.head.secretKey = secretKeySetting();
    if (req.i18n.empty())
        req.i18n = m_cache->languageChinese() ? "cn" : "en";
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RResult_t status;
    status.isok = true;
    slothjson::RRecordPlayUrl_Response_t rsp =
        (version3() ? RRazUvodaRestfulMgr::getRecordSign(req, status)
                    : RRazUvodaRestfulMgrV6::getRecordSign(req, status));
    // The sign is all the page asks for: a refusal, or a success that brought
    // none, is a failure in the answer the page reads too.
    const bool ok = status.isok && rsp.result.code == "200" && !rsp.signId.empty();
    if (!ok) {
        // Only a missing or misleading code is replaced; a real refusal keeps its own. For example
        // "200" without a sign and without an error becomes "104", while "403" stays "403".
        // Clearing the sign below keeps a page from using one that came with a refusal.
        if (rsp.result.code == "200" || rsp.result.code.empty())
            rsp.result.code =
                std::to_string(status.error.cur_error != 0 ? status.error.cur_error : 104);
        rsp.result.isSuccess = false;
        rsp.signId.clear();
    }
    return serviceReply(*msg, ok, rsp.result, std::string(), encoded(rsp));
}

// Hands a recorder request to the service. Success rests on the status alone, not on a code inside
// the answer, and the record is returned in the data for failures too.
RMessageResponse_t RAppRestfulCalls::update_RecorderTransfer(RMessage_t *msg)
{
    slothjson::RCreateRecorderRequest_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001,
                                                encoded(slothjson::RRCreateRecorder_Response_t()));
    completeHead(req.head);
    if (req.head.secretKey.empty())
        req.head.secretKey = secretKeySetting();
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RResult_t status;
    status.isok = true;
    slothjson::RRCreateRecorder_Response_t rsp =
        (version3() ? RRazUvodaRestfulMgr::update_creteRecorder(req, status)
                    : RRazUvodaRestfulMgrV6::update_creteRecorder(req, status));
    // The answer's own result tells the recorder page how the call went.
    rsp.result.code = status.isok ? "200" : std::to_string(status.error.cur_error);
    return serviceReply(*msg, status.isok, rsp.result, std::string(), encoded(rsp));
}

// Fetches the scheduled meetings for the request. The missing secret key comes from the stored
// login here, unlike the play address and recorder requests, which use secretKeySetting.
RMessageResponse_t RAppRestfulCalls::getScheduleList(RMessage_t *msg)
{
    slothjson::RRtcScheduleListRequest_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    completeHead(req.head);
    if (req.head.secretKey.empty())
        req.head.secretKey = m_cache->selectRestfulLoginReq().secretkey;
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RResult_t status;
    status.isok = true;
    const slothjson::RRtcScheduleListResponse_t rsp =
        (version3() ? RRazUvodaRestfulMgr::getScheduleListV3(req, status)
                    : RRazUvodaRestfulMgrV6::getScheduleListV3(req, status));
    const bool ok = status.isok && rsp.result.code == "200";
    const std::string des = m_business && !ok ? m_business->getErrorMessage(104) : std::string();
    // A failed answer carries only its result: no slots the page could take.
    slothjson::RRtcScheduleListResponse_t failed;
    failed.result = rsp.result;
    return serviceReply(*msg, ok, rsp.result, des, ok ? encoded(rsp) : encoded(failed));
}

// Fetches dictionary entries. The company is taken from the stored domains when the request names
// none, and the answer is returned whole, with its result corrected on failure.
RMessageResponse_t RAppRestfulCalls::get_DictionaryGet(RMessage_t *msg)
{
    slothjson::RDictionaryGetRequest_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001,
                                                encoded(slothjson::RDictionaryGetResponse_t()));
    completeHead(req.head);
    // The secret key is always replaced by the one set through setDictionaryKey, even if the
    // request brought its own. The application id and token, in contrast, are only filled in when
    // empty.
    req.head.secretKey = dictionaryKey();
    if (req.companyID.empty())
        req.companyID = m_cache->selectRestfulDomains().companyid;
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RResult_t status;
    status.isok = true;
    slothjson::RDictionaryGetResponse_t rsp =
        (version3() ? RRazUvodaRestfulMgr::getDictionaryGetV3(req, status)
                    : RRazUvodaRestfulMgrV6::getDictionaryGetV3(req, status));
    const bool ok = status.isok && rsp.result.code == "200";
    if (!ok) {
        // The transfer may have gone well; the answer did not.
        if (rsp.result.code == "200")
            rsp.result.code =
                std::to_string(status.error.cur_error != 0 ? status.error.cur_error : 104);
        // The record's own flag and text are brought in line with the failure before encoding,
        // because the same text is also passed on as the reply's description.
        rsp.result.isSuccess = false;
        if (m_business)
            rsp.result.des = m_business->getErrorMessage(rsp.result.errorCode);
    }
    return serviceReply(*msg, ok, rsp.result, rsp.result.des, encoded(rsp));
}

// Fetches the number of entries of an address book. The incoming request type differs from the one
// the manager takes, so only the head, the book and the request type are carried over; other
// members of the request are not sent.
RMessageResponse_t RAppRestfulCalls::get_BooksCount(RMessage_t *msg)
{
    slothjson::RRosterGroupItem_Request_t asked;
    if (!m_cache || !slothjson::load_from_string(msg->data, asked))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    slothjson::RRosterItemNew_Request_t req;
    req.head = asked.head;
    completeHead(req.head);
    req.roster_id = asked.roster_id;
    req.request_type = asked.request_type;
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    std::string answer;
    slothjson::RMessageResult_t outcome;
    (version3() ? RRazUvodaRestfulMgr::get_BooksIdCountV3(req, answer, outcome)
                : RRazUvodaRestfulMgrV6::get_BooksIdCountV3(req, answer, outcome));
    // The answer is already text and goes into the data unchanged. The 104 is only a starting
    // value: the call's outcome replaces it on the next line, whether it is a success or not.
    RMessageResponse_t reply = RMessageTool::make_code_response(*msg, 104, answer);
    reply.result.code = outcome.code;
    return reply;
}

// Checks whether the stored token is still accepted by asking for the company configuration and
// reading only the result code of the answer. It passes the domain directly to post, so it does
// not need useLoginDomain.
RMessageResponse_t RAppRestfulCalls::checkHomePageToken(RMessage_t *msg)
{
    if (!m_cache)
        return RMessageTool::make_code_response(*msg, 104, std::string());
    slothjson::RRestfulRequestHead_t head;
    head.appId = m_cache->selectRestfulLoginReq().appid;
    head.token = m_cache->selectRestfulLoginRsp().token;
    // The service's own word on the token: the body's code, not only the
    // transfer's status.
    slothjson::RSandripResult_t rsp;
    const std::string domain = m_cache->selectRestfulLoginDomain();
    // The cases are ordered from cheapest to dearest: without a token, or without a domain or
    // business, the outcome is fixed locally and no request is made.
    if (head.token.empty()) {
        rsp.code = "30001";
    } else if (domain.empty() || !m_business) {
        rsp.code = "808";
    } else {
        slothjson::RSandripResult_t transport;
        const std::string reply =
            m_business->post(domain, RestfulPaths::V3::companyConfig(),
                             RRtc::RSandripTool::append_query("appId", head.appId) +
                                 RRtc::RSandripTool::append_query("token", head.token),
                             transport);
        slothjson::RSandripResult_t body;
        // A failed transfer is reported with its own result, since there is no body worth reading.
        // A body that does not parse or has no code counts as 104, so silence from the service is
        // not taken for a valid token. Only then does the body's code decide, for example "200"
        // for a reply of 100.
        if (transport.code != "200")
            rsp = transport;
        else if (!slothjson::load_from_string(reply, body) || body.code.empty())
            rsp.code = "104";
        else
            rsp = body;
    }
    rtraceLog(2, "RAppRestfulCalls::checkHomePageToken result:{0}", rsp.code);
    // The answer carries no token: only the outcome goes back.
    return resultReply(*msg, rsp, std::string());
}

} // namespace Zq::RAppBusiness

namespace Zq::RAppBusiness {

namespace {

// The terminal collections are asked for a thousand entries a page.
constexpr int kTerminalPageSize = 1000;

// The page an answer says it is; the two lists spell the member apart.
std::int64_t pageOf(const slothjson::RGroupList_t &list)
{
    // Two overloads of one name let collectPages be written once for both list types. The 64-bit
    // result keeps the later multiplication by the page size from overflowing a 32-bit number.
    return list.currentpage;
}

std::int64_t pageOf(const slothjson::RMemberList_t &list)
{
    return list.currentPage;
}

// One collection (groups or rooms) of one book, page after page from the
// first. The answers end it: their total less their page times the page
// size. The pages the first answer's total calls for bound it as well, and
// so does a page that brings nothing, so a service whose page number does
// not advance is not asked forever. False when a page failed or the bound
// cut a collection short.
template <typename List, typename Ask, typename Append>
bool collectPages(slothjson::RRosterGroupItem_Request_t &request, slothjson::RResult_t &status,
                  Ask &&ask, Append &&append)
{
    // The caller's request is changed in place, both page size and page number, so each collection
    // is given a request of its own.
    request.ui_Options.pageSize = std::to_string(kTerminalPageSize);
    std::int64_t pages = 1;
    for (std::int64_t page = 1;; ++page) {
        request.ui_Options.currentPage = std::to_string(page);
        const List list = ask(request, status);
        if (!status.isok)
            return false;
        const std::int64_t total = list.total;
        const std::int64_t answered = pageOf(list);
        // The number of pages is rounded up and fixed by the first answer: a total of 2500 gives
        // 3, a total of 2000 gives 2, and a total of 0 is raised to 1. Later totals do not extend
        // it, so a growing collection cannot prolong the loop.
        if (page == 1)
            pages = std::max<std::int64_t>(1, (total + kTerminalPageSize - 1) / kTerminalPageSize);
        const bool brought = append(list);
        // This test comes before the one for an empty page, so an empty collection is complete and
        // not a failure. With a total of 2500, page 1 leaves 1500 and page 2 leaves 500, and page
        // 3 gives -500 and ends the loop.
        if (total - answered * kTerminalPageSize <= 0 || page >= pages)
            return true;
        if (!brought) {
            rtraceLog(3, "RAppRestfulCalls::get_TermitInfo: page {0} of {1} brought nothing", page,
                      pages);
            return false;
        }
    }
}

} // namespace

// Collects all terminal books with their groups and rooms: first the list of books, then for each
// book all group pages and all room pages. The reply is all or nothing, 200 with every book or a
// failure with an empty list.
RMessageResponse_t RAppRestfulCalls::get_TermitInfo(RMessage_t *msg)
{
    RMessageResponse_t response = RMessageTool::make_code_response(*msg, 104, std::string());
    slothjson::RRosters_Request_t req;
    if (!m_cache || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
        if (m_business)
            response.result.des = m_business->getErrorMessage(1001);
        response.data = encoded(slothjson::RRosters_Response_t());
        return response;
    }
    completeHead(req.head);
    if (req.head.secretKey.empty())
        req.head.secretKey = secretKeySetting();
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());

    // The generation is read once and captured by the helpers below, so a change of the setting
    // during a long collection cannot mix answers of both APIs in one list.
    const bool v3 = version3();
    slothjson::RResult_t status;
    slothjson::RRosters_Response_t answer;
    const slothjson::RRosterList_t books =
        v3 ? RRazUvodaRestfulMgr::get_BooksIdInfoV3(req, status)
           : RRazUvodaRestfulMgrV6::get_BooksIdInfoV3(req, status);
    bool complete = status.isok;
    const auto groupsOf = [v3](const slothjson::RRosterGroupItem_Request_t &r,
                               slothjson::RResult_t &s) {
        return v3 ? RRazUvodaRestfulMgr::get_AllTerminalGroupsInfoV3(r, s)
                  : RRazUvodaRestfulMgrV6::get_AllTerminalGroupsInfoV3(r, s);
    };
    const auto roomsOf = [v3](const slothjson::RRosterGroupItem_Request_t &r,
                              slothjson::RResult_t &s) {
        return v3 ? RRazUvodaRestfulMgr::get_AllTerminalRoomsInfoV3(r, s)
                  : RRazUvodaRestfulMgrV6::get_AllTerminalRoomsInfoV3(r, s);
    };
    for (std::size_t i = 0; complete && i < books.roster_list.size(); ++i) {
        const slothjson::RRosterOptions_t &book = books.roster_list[i];
        slothjson::RRoster_t roster;
        slothjson::RRosterGroupItem_Request_t groups;
        groups.head = req.head;
        groups.roster_id = book.roster_id;
        complete = collectPages<slothjson::RGroupList_t>(
            groups, status, groupsOf, [&roster](const slothjson::RGroupList_t &list) {
                roster.groups.insert(roster.groups.end(), list.group_list.begin(),
                                     list.group_list.end());
                return !list.group_list.empty();
            });
        roster.roster_options = book;
        slothjson::RRosterGroupItem_Request_t rooms;
        rooms.head = req.head;
        rooms.roster_id = book.roster_id;
        // The rooms are asked for only if the groups came. One status is shared by all calls and
        // the loop stops at the first failure, so after the loop it still holds the error of the
        // call that failed. The unfinished roster added below does no harm, as an incomplete
        // answer is not sent.
        complete = complete &&
                   collectPages<slothjson::RMemberList_t>(
                       rooms, status, roomsOf, [&roster](const slothjson::RMemberList_t &list) {
                           roster.members.insert(roster.members.end(), list.member_list.begin(),
                                                 list.member_list.end());
                           return !list.member_list.empty();
                       });
        answer.rosters.rosters.push_back(roster);
    }
    if (complete) {
        response.result.code = 200;
        response.data = encoded(answer);
        return response;
    }
    // Part of the books is no list: the stored rooms stay as they are.
    unsigned code = static_cast<unsigned>(status.error.cur_error);
    // An incomplete collection may have ended without an error number, for instance at a page that
    // brought nothing. Such a 0, or a 200 left from a good call, is reported as 104 so that it
    // cannot pass for a success.
    if (code == 0 || code == 200)
        code = 104;
    rtraceLog(3, "RAppRestfulCalls::get_TermitInfo: the terminal books did not all come, code {0}",
              code);
    response.result.code = code;
    if (m_business)
        response.result.des = m_business->getErrorMessage(static_cast<int>(code));
    response.data = encoded(slothjson::RRosters_Response_t());
    return response;
}

} // namespace Zq::RAppBusiness

namespace Zq::RAppBusiness {

namespace {

// Requests one older list may take: a walk the answers keep feeding (a group
// listed under itself, a book without end) is cut off there.
constexpr int kMaxWalkRequests = 20000;

// The reply of a collection: 200 and the books when every call came, or
// the last failing call's code (104 when it gave none) and no books.
RMessageResponse_t collectionReply(const RMessage_t &msg, bool complete,
                                   const slothjson::RResult_t &status,
                                   const slothjson::RRosters_Response_t &answer,
                                   RRtc::RRazUvodaRestfulBusiness *business)
{
    // Shared by the two V6 walks, so both answer a partial result the same way. The data of a
    // failure is an encoded empty list, not an empty string, so it still parses. Without a
    // business the description of the 104 reply remains.
    RMessageResponse_t response = RMessageTool::make_code_response(msg, 104, std::string());
    if (complete) {
        response.result.code = 200;
        response.data = encoded(answer);
        return response;
    }
    unsigned code = static_cast<unsigned>(status.error.cur_error);
    if (code == 0 || code == 200)
        code = 104;
    response.result.code = code;
    if (business)
        response.result.des = business->getErrorMessage(static_cast<int>(code));
    response.data = encoded(slothjson::RRosters_Response_t());
    return response;
}

} // namespace

// Collects the address books of the other API generation, which are asked for group by group. For
// each book it lists the top groups, then visits each known group for its subgroups and members
// until no new group appears.
RMessageResponse_t RAppRestfulCalls::get_RostersInfoV6(RMessage_t *msg)
{
    slothjson::RRosters_Request_t req;
    slothjson::RResult_t status;
    if (!m_cache || !slothjson::load_from_string(msg->data, req)) {
        // The bad request is expressed as error 1001 in the status, so that collectionReply
        // produces the code, the text and the empty list as for any other failure.
        status.error.cur_error = 1001;
        return collectionReply(*msg, false, status, slothjson::RRosters_Response_t(), m_business);
    }
    completeHead(req.head);
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RRosters_Response_t answer;
    const slothjson::RRosterList_t books = RRazUvodaRestfulMgrV6::get_BooksIdInfoV3(req, status);
    bool complete = status.isok;
    // The count starts at 1 for the list of books already fetched. Each book then costs one
    // request and each group two, so a single book reaches the limit of 20000 after 9999 groups (1
    // + 1 + 2 × 9999).
    int requests = 1;
    // One call of the walk; false once it failed or the walk is cut off.
    const auto ask = [&](auto &&call) {
        // Every request of the walk goes through here, which is what makes the limit hold. Hitting
        // it marks the walk as incomplete although the last call went well, so the caller gets a
        // failure and not a shortened address book.
        if (!complete || requests >= kMaxWalkRequests) {
            complete = false;
            return false;
        }
        ++requests;
        call();
        complete = status.isok;
        return complete;
    };
    for (std::size_t b = 0; complete && b < books.roster_list.size(); ++b) {
        const slothjson::RRosterOptions_t &book = books.roster_list[b];
        slothjson::RRoster_t roster;
        slothjson::RRosterGroupItem_Request_t top;
        top.head = req.head;
        top.roster_id = book.roster_id;
        top.groupid = "0";
        top.request_type = 0;
        slothjson::RGroupList_t first;
        if (!ask([&] { first = RRazUvodaRestfulMgrV6::get_GroupsInfoV3(top, status); }))
            break;
        // Level by level; a group the answers list again (under itself, or
        // under two parents) is visited once.
        std::set<std::string> visited{"0"};
        for (const slothjson::RRosterGroup_t &g : first.group_list)
            if (visited.insert(g.groupId).second)
                roster.groups.push_back(g);
        slothjson::RRosterGroupItem_Request_t walk;
        walk.head = req.head;
        walk.roster_id = book.roster_id;
        // The list of groups is also the queue of the walk: subgroups are appended while it runs,
        // and the size is read anew on each turn. An index is needed, since push_back may
        // invalidate iterators and references. If the top is A and B, and A answers C and A, the
        // order becomes A, B, C and each is visited once.
        for (std::size_t i = 0; complete && i < roster.groups.size(); ++i) {
            walk.groupid = roster.groups[i].groupId;
            walk.request_type = 0;
            slothjson::RGroupList_t sub;
            if (!ask([&] { sub = RRazUvodaRestfulMgrV6::get_GroupsInfoV3(walk, status); }))
                break;
            for (const slothjson::RRosterGroup_t &g : sub.group_list)
                if (visited.insert(g.groupId).second)
                    roster.groups.push_back(g);
            // One request record serves both questions about a group, so the type has to be set
            // before each call: 0 for its subgroups, 1 for its members.
            walk.request_type = 1;
            slothjson::RMemberList_t members;
            if (!ask([&] { members = RRazUvodaRestfulMgrV6::get_MembersInfoV3(walk, status); }))
                break;
            roster.members.insert(roster.members.end(), members.member_list.begin(),
                                  members.member_list.end());
        }
        roster.roster_options = book;
        answer.rosters.rosters.push_back(roster);
    }
    if (!complete)
        rtraceLog(3, "RAppRestfulCalls::get_RostersInfoV6: the walk broke off after {0} requests",
                  requests);
    return collectionReply(*msg, complete, status, answer, m_business);
}

// Fetches what changed in the terminal books, for a list of requests that each name one book.
// Every request gives its groups and its rooms; the replies are gathered into one answer that is
// delivered whole or not at all. An empty list of requests gives 200 with no books.
RMessageResponse_t RAppRestfulCalls::get_TermitInfoDevV6(RMessage_t *msg)
{
    slothjson::RRosterDevRequests_t list;
    slothjson::RResult_t status;
    if (!m_cache || !slothjson::load_from_string(msg->data, list)) {
        status.error.cur_error = 1001;
        return collectionReply(*msg, false, status, slothjson::RRosters_Response_t(), m_business);
    }
    if (!useLoginDomain())
        return RMessageTool::make_code_response(*msg, 808, std::string());
    slothjson::RRosters_Response_t answer;
    bool complete = true;
    int requests = 0;
    // Each item is a copy, because its head, request type and page number are changed on the way.
    // Empty head values come from the roster's own application id and token, not from the login's
    // as in completeHead.
    for (slothjson::RRosterGroupItem_Request_t item : list.roser_dev_requst) {
        if (item.head.appId.empty())
            item.head.appId = m_cache->rosterAppid();
        if (item.head.token.empty())
            item.head.token = m_cache->rosterToken();
        slothjson::RRoster_t roster;
        // The request type is 2 for the groups and 3 for the rooms, and must be set before the
        // matching call. The rooms' further pages reuse the item with type 3 still in place.
        item.request_type = 2;
        const slothjson::RGroupList_t groups =
            RRazUvodaRestfulMgrV6::get_TerminalGroupsInfoDevV3(item, status);
        ++requests;
        if (!(complete = status.isok))
            break;
        roster.groups = groups.group_list;
        item.request_type = 3;
        slothjson::RMemberList_t rooms =
            RRazUvodaRestfulMgrV6::get_TerminalRoomsInfoDevV3(item, status);
        ++requests;
        if (!(complete = status.isok))
            break;
        // Further pages when the answer tells how many rooms changed; a page
        // size that is no positive number takes the first page alone.
        const std::int64_t size = std::atoi(item.ui_Options.pageSize.c_str());
        if (rooms.total != 0 && size > 0) {
            const std::int64_t total = rooms.total;
            // Rounded up: 120 rooms at 50 a page give 2 full pages and a rest, so 3. The loop
            // starts after the page the first answer reports, so with current page 1 it fetches 2
            // and 3.
            const std::int64_t pages = total / size + (total % size != 0 ? 1 : 0);
            for (std::int64_t page = std::int64_t(rooms.currentPage) + 1; complete && page <= pages;
                 ++page) {
                // The count runs across all items, so the limit is for the whole request and not
                // for each book. Reaching it marks the answer as incomplete.
                if (requests >= kMaxWalkRequests) {
                    complete = false;
                    break;
                }
                item.ui_Options.currentPage = std::to_string(page);
                const slothjson::RMemberList_t more =
                    RRazUvodaRestfulMgrV6::get_TerminalRoomsInfoDevV3(item, status);
                ++requests;
                complete = status.isok;
                rooms.member_list.insert(rooms.member_list.end(), more.member_list.begin(),
                                         more.member_list.end());
            }
        }
        if (!complete)
            break;
        roster.members = rooms.member_list;
        // A book with neither changed groups nor changed rooms is left out of the answer. Those
        // that are included carry only their id in the options, as no list of books was fetched
        // here.
        if (!roster.groups.empty() || !roster.members.empty()) {
            roster.roster_options.roster_id = item.roster_id;
            answer.rosters.rosters.push_back(roster);
        }
    }
    // Changes of only some books would move the stored timestamps past the
    // others' changes: a failure anywhere applies none of them.
    if (!complete)
        rtraceLog(3, "RAppRestfulCalls::get_TermitInfoDevV6: the changes did not all come");
    return collectionReply(*msg, complete, status, answer, m_business);
}

} // namespace Zq::RAppBusiness
