/*
 * Moves settings between the configuration store, the application XML and the cache that answers
 * requests. The constructor fills the cache from the store, which is itself reached through the
 * cache, so without a cache the store is neither read nor written. Get operations check the
 * request, look only in the cache and reply with its data, or with an error reply. Update
 * operations decode their text, do the write to the store or the XML first and change the cache
 * only when that write succeeded, so a refused write leaves the running settings alone.
 */
#include "rtcbusiness/shared/components/RRtcConfigMgrBusiness.h"

#include "messages/RAppConfigGroupReq_t.h"
#include "messages/RAppConfigModulePropReq_t.h"
#include "messages/RAppConfigModulePropsReq_t.h"
#include "messages/RAppConfigModuleReq_t.h"
#include "messages/RFunctionOptions_t.h"
#include "messages/RProductOptions_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RLog.h"
#include "platform/system/DataProtection.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace Zq::RRtc {

using Zq::RMessage::RMessageTool;

namespace {

// Reply codes of the get operations: 100 goes with data taken from the cache, 104 answers a null
// or undecodable request and also a missing cache.
constexpr unsigned kNoError = 100;
constexpr unsigned kParamError = 104;

// The text is handed on only when the dump succeeded; otherwise the result is empty, so a
// half-written string does not reach a reply. The getters send that empty text as the data under
// kNoError.
template <typename Record> std::string jsonOf(const Record &record)
{
    std::string text;
    return slothjson::dump_to_string(record, text) ? text : std::string();
}

// Takes null as well, because the getters call it when the request itself may be what is missing.
// A default message then stands in for the one being answered.
slothjson::RMessageResponse_t paramError(const slothjson::RMessage_t *request)
{
    return RMessageTool::make_code_response(request ? *request : slothjson::RMessage_t(),
                                            kParamError, std::string());
}

// Decodes the request's data into `record`; false for a null request or data
// that does not decode.
template <typename Record> bool decodeRequest(const slothjson::RMessage_t *request, Record &record)
{
    // The null test comes first and short-circuits, so data is read only from a request that
    // exists. Callers rely on it: after a true result they dereference the request without testing
    // it again.
    return request && slothjson::load_from_string(request->data, record);
}

// The FTP password is kept sealed with the user's key ("sealed:" + base64);
// an older clear value is still read.
const char *const kSealedPrefix = "sealed:";

// Seals a password for the store. An empty password stays empty, and a password that cannot be
// protected also comes back as empty, so the caller has to look at its own input to tell the two
// apart.
std::string sealSecret(const std::string &clear)
{
    if (clear.empty())
        return clear;
    QByteArray box;
    if (!Zq::DataProtection().protect(QByteArray::fromStdString(clear), box))
        return std::string();
    // Base64 turns the binary box into characters a string setting can hold, and the prefix lets
    // openSecret recognise it. A box of the bytes 1, 2, 3 is stored as "sealed:AQID".
    return kSealedPrefix + box.toBase64().toStdString();
}

std::string openSecret(const std::string &stored)
{
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. A value without the prefix, the empty one included, is returned as stored.
    if (stored.rfind(kSealedPrefix, 0) != 0)
        return stored;
    QByteArray clear;
    // The prefix is 7 characters long: "sealed:AQID" leaves "AQID", which decodes to the bytes 1,
    // 2, 3.
    const QByteArray box = QByteArray::fromBase64(
        QByteArray::fromStdString(stored.substr(std::string(kSealedPrefix).size())));
    // A box that cannot be opened yields an empty password, so the sealed text is not mistaken for
    // the password itself.
    if (!Zq::DataProtection().unprotect(box, clear))
        return std::string();
    return clear.toStdString();
}

} // namespace

// The XML configuration is kept only when the business configuration has a master control.
// Otherwise the pointer is dropped even if one was passed, and every module property update
// returns false for the life of this object, since m_appConfig is const.
RRtcConfigMgrBusiness::RRtcConfigMgrBusiness(RRtcBusinessConfig config, RRtcAppConfig *appConfig)
    : RRtcBusiness(config)
    , m_appConfig(config.ctrl() ? appConfig : nullptr)
{
    if (m_appConfig)
        readAppXmlConfig();
    // Each of these readers tests the store for itself. A missing store leaves the cache as it was
    // and does not make the construction fail.
    readProductConfig();
    readAppConfig();
    readFtpServerConfig();
}

RRtcConfigMgrBusiness::~RRtcConfigMgrBusiness() = default;

std::string RRtcConfigMgrBusiness::sign()
{
    return "RRtcConfigMgrBusiness";
}

std::string RRtcConfigMgrBusiness::configs()
{
    return std::string();
}

void RRtcConfigMgrBusiness::reset() {}

// The store belongs to the cache, so a non-null result also means that the cache exists. The
// readers below depend on this when they call cache() without another test.
Zq::RConfigManager *RRtcConfigMgrBusiness::store()
{
    RRazUvodaCache *c = cache();
    return c ? c->getPAllConfigTable() : nullptr;
}

void RRtcConfigMgrBusiness::readAppXmlConfig()
{
    if (m_appConfig && cache())
        cache()->setAppXmlConfig(m_appConfig->groups());
}

// With nothing stored, the cache receives pdtype 0, clienttype 100 and a valid speaker.
void RRtcConfigMgrBusiness::readProductConfig()
{
    Zq::RConfigManager *s = store();
    if (!s)
        return;
    slothjson::RProductOptions_t product;
    product.pdtype = s->productIntValue("product", "pdtype", 0);
    product.clienttype = s->productIntValue("product", "clienttype", 100);
    cache()->setProductOptions(product);
    slothjson::RFunctionOptions_t function;
    // The flag is stored as a number and any nonzero value counts as true: 2 gives true, 0 gives
    // false, and a missing key falls back to 1, hence true.
    function.speakerisvalid = s->productIntValue("function", "speakerisvalid", 1) != 0;
    cache()->setFunctionOptions(function);
}

// Collects the stored sections in one record and hands it to the cache with a single call at the
// end. The last argument of each read is the default for a key that is not stored, so a new option
// needs its default chosen here.
void RRtcConfigMgrBusiness::readAppConfig()
{
    Zq::RConfigManager *s = store();
    if (!s)
        return;
    slothjson::RApp_t app;
    // Id 0 is also what readLocalScreenConfig and updateLocalScreenConfig ask for when they fetch
    // the cached record to change it.
    app.appid = 0;
    auto &login = app.options.login;
    login.ishavedbus = s->appBoolValue("login", "ishavedbus", false);
    // The key is "dbusip" while the field is ip. writeLoginConfig saves under the same key, so the
    // two have to change together.
    login.ip = s->appStringValue("login", "dbusip", "");
    login.simpleLoginIp = s->appStringValue("login", "simpleLoginIp", "");
    login.client_id = s->appStringValue("login", "client_id", "");
    login.client_secret = s->appStringValue("login", "client_secret", "");
    login.login_enabled = s->appBoolValue("login", "login_enabled", true);
    login.client_type = s->appStringValue("login", "client_type", "");
    auto &invite = app.options.invite;
    invite.enabled = s->appBoolValue("invite", "enabled", true);
    // This switch, like note, emile and oa below, is an integer in the record but is read as a
    // boolean, so the cache starts with exactly 0 or 1. writeInviteConfig saves all four as
    // integers.
    invite.messagecenter = s->appBoolValue("invite", "messagecenter", false) ? 1 : 0;
    invite.terminal_enabled = s->appBoolValue("invite", "terminal_enabled", true);
    invite.dial_enabled = s->appBoolValue("invite", "dial_enabled", true);
    invite.copyInvitationLink_enabled =
        s->appBoolValue("invite", "copyInvitationLink_enabled", true);
    invite.note = s->appBoolValue("invite", "note", false) ? 1 : 0;
    invite.emile = s->appBoolValue("invite", "emile", false) ? 1 : 0;
    invite.oa = s->appBoolValue("invite", "oa", false) ? 1 : 0;
    app.options.ftp.filetrans_fuc = s->appBoolValue("ftp", "filetrans_fuc", false);
    app.options.localscreen.show_local = s->appBoolValue("localscreen", "show_local", true);
    app.screenThreshold.maxcount = s->appIntValue("screen", "maxcount", 1);
    auto &meeting = app.options.meeting;
    meeting.callwait_enabled = s->appBoolValue("meeting", "callwait_enabled", false);
    meeting.live_enabled = s->appBoolValue("meeting", "live_enabled", false);
    meeting.chat_enabled = s->appBoolValue("meeting", "chat_enabled", false);
    meeting.mastersync_enabled = s->appBoolValue("meeting", "mastersync_enabled", false);
    meeting.subtitle_enabled = s->appBoolValue("meeting", "subtitle_enabled", false);

    // Writes back the value just read, so show_local is present in the store even when it came
    // from the default. The result is ignored because the options cached below do not depend on
    // it.
    writeLocalScreenConfig(app.options.localscreen);

    // The selection limit and type are separate values in the cache and not part of the
    // application record. They default to 11 and 0.
    cache()->setMaxSelectLimit(s->appIntValue("video", "maxSelectLimit", 11));
    cache()->setSelectVideoType(s->appIntValue("video", "SelectType", 0));
    cache()->setAppOptions(app);
}

void RRtcConfigMgrBusiness::readFtpServerConfig()
{
    Zq::RConfigManager *s = store();
    if (!s)
        return;
    slothjson::RFtpServerInfo_t info;
    info.host = s->appStringValue("ftp", "host", "");
    info.port = s->appStringValue("ftp", "port", "");
    info.username = s->appStringValue("ftp", "username", "");
    // The cache holds the password opened, the store holds it sealed. A clear value found in the
    // store passes through unchanged and is sealed the next time writeFtpServerConfig saves it.
    info.pwd = openSecret(s->appStringValue("ftp", "pwd", ""));
    cache()->updateFtpServerInfo(info);
}

// Refreshes a single flag from the store while the rest of the cached application record keeps its
// current values.
void RRtcConfigMgrBusiness::readLocalScreenConfig()
{
    Zq::RConfigManager *s = store();
    if (!s)
        return;
    const bool show = s->appBoolValue("localscreen", "show_local", true);
    slothjson::RApp_t app;
    // The cached record is decoded, changed in one field and put back. Starting from an empty
    // RApp_t would send default values for everything else. When the cached text does not decode,
    // the cache is left alone.
    if (!slothjson::load_from_string(cache()->selectAppOptionsStr(0), app))
        return;
    app.options.localscreen.show_local = show;
    cache()->updateLocalScreenInfo(app);
}

// Only ishavedbus and ip are persisted. The other login values that readAppConfig loads, such as
// client_id and login_enabled, are read from the store but not written to it here.
bool RRtcConfigMgrBusiness::writeLoginConfig(const slothjson::RLoginOptions_t &options)
{
    Zq::RConfigManager *s = store();
    if (!s)
        return false;
    // Both saves run before their results are combined. Joined directly with &&, a failed first
    // save would skip the second.
    const bool a = s->saveAppBoolValue("login", "ishavedbus", options.ishavedbus);
    const bool b = s->saveAppStringValue("login", "dbusip", options.ip);
    return a && b;
}

// Persists the four integer switches. The boolean ones, such as terminal_enabled and dial_enabled,
// are read at startup and not saved here.
bool RRtcConfigMgrBusiness::writeInviteConfig(const slothjson::RInviteOptions_t &options)
{
    Zq::RConfigManager *s = store();
    if (!s)
        return false;
    bool ok = s->saveAppIntValue("invite", "messagecenter", options.messagecenter);
    // The save stands to the left of && so that it runs even when ok is already false. If
    // messagecenter fails, note, emile and oa are still saved and the result is false.
    ok = s->saveAppIntValue("invite", "note", options.note) && ok;
    ok = s->saveAppIntValue("invite", "emile", options.emile) && ok;
    ok = s->saveAppIntValue("invite", "oa", options.oa) && ok;
    return ok;
}

bool RRtcConfigMgrBusiness::writeFtpConfig(const slothjson::RFtpOptions_t &options)
{
    Zq::RConfigManager *s = store();
    // A missing store ends the expression early and counts as a failed write.
    return s && s->saveAppBoolValue("ftp", "filetrans_fuc", options.filetrans_fuc);
}

bool RRtcConfigMgrBusiness::writeLocalScreenConfig(const slothjson::RLocalScreenOptions_t &options)
{
    Zq::RConfigManager *s = store();
    return s && s->saveAppBoolValue("localscreen", "show_local", options.show_local);
}

// Persists three of the meeting switches; mastersync_enabled and subtitle_enabled are read at
// startup but not saved here.
bool RRtcConfigMgrBusiness::writeMeetConfig(const slothjson::RMeetOptions_t &options)
{
    Zq::RConfigManager *s = store();
    if (!s)
        return false;
    bool ok = s->saveAppBoolValue("meeting", "callwait_enabled", options.callwait_enabled);
    ok = s->saveAppBoolValue("meeting", "live_enabled", options.live_enabled) && ok;
    ok = s->saveAppBoolValue("meeting", "chat_enabled", options.chat_enabled) && ok;
    return ok;
}

bool RRtcConfigMgrBusiness::writeFtpServerConfig(const slothjson::RFtpServerInfo_t &info)
{
    Zq::RConfigManager *s = store();
    if (!s)
        return false;
    // Sealing comes before the first save, so a failure shows up while the stored host, port and
    // user name are still untouched.
    const std::string sealed = sealSecret(info.pwd);
    // Both tests are needed. An empty password is allowed and seals to an empty text, which clears
    // the stored one; only an empty result for a non-empty password means that the protection
    // failed.
    if (!info.pwd.empty() && sealed.empty()) {
        // Never written in the clear, and never replaced by an empty one:
        // the update fails and the stored server stays as it was.
        rtraceLog(3, "RRtcConfigMgrBusiness::writeFtpServerConfig the password cannot be "
                     "protected and is not stored");
        return false;
    }
    bool ok = s->saveAppStringValue("ftp", "host", info.host);
    ok = s->saveAppStringValue("ftp", "port", info.port) && ok;
    ok = s->saveAppStringValue("ftp", "username", info.username) && ok;
    ok = s->saveAppStringValue("ftp", "pwd", sealed) && ok;
    return ok;
}

// Get operations -----------------------------------------------------------

#define ZQ_APP_OPTIONS_GET(Name, Select)                                                           \
    slothjson::RMessageResponse_t RRtcConfigMgrBusiness::Name(slothjson::RMessage_t *request)      \
    {                                                                                              \
        slothjson::RSingleValue_int_t id;                                                          \
        if (!decodeRequest(request, id) || !cache())                                               \
            return paramError(request);                                                            \
        return RMessageTool::make_code_response(*request, kNoError, cache()->Select(id.value));    \
    }

// Each expansion defines one getter whose request data is a single integer, the application id; 0
// selects the record loaded at startup. The decoding stands first in the macro's test, so a null
// request is turned away before it is dereferenced.
ZQ_APP_OPTIONS_GET(getAppConfig, selectAppOptionsStr)
ZQ_APP_OPTIONS_GET(getLoginConfig, selectLoginOptionsStr)
ZQ_APP_OPTIONS_GET(getInviteConfig, selectInviteOptionsStr)
ZQ_APP_OPTIONS_GET(getFtpConfig, selectFtpOptionsStr)
ZQ_APP_OPTIONS_GET(getMeetConfig, selectMeetOptionsStr)
#undef ZQ_APP_OPTIONS_GET

slothjson::RMessageResponse_t
RRtcConfigMgrBusiness::getFtpServerConfig(slothjson::RMessage_t *request)
{
    // The request's data is not decoded: no id is needed to find the server, so only the pointers
    // are checked.
    if (!request || !cache())
        return paramError(request);
    // The cache hands the server out without its password.
    return RMessageTool::make_code_response(*request, kNoError, cache()->selectFtpServerInfoStr());
}

// Only parent_name is used to select the groups. The same request type also carries group_name,
// which this operation ignores and the next two need.
slothjson::RMessageResponse_t RRtcConfigMgrBusiness::getGroupsConfig(slothjson::RMessage_t *request)
{
    slothjson::RAppConfigGroupReq_t req;
    if (!decodeRequest(request, req) || !cache())
        return paramError(request);
    return RMessageTool::make_code_response(*request, kNoError,
                                            jsonOf(cache()->getGroupsConfig(req.parent_name)));
}

slothjson::RMessageResponse_t
RRtcConfigMgrBusiness::getGroupConfigById(slothjson::RMessage_t *request)
{
    slothjson::RAppConfigGroupReq_t req;
    if (!decodeRequest(request, req) || !cache())
        return paramError(request);
    return RMessageTool::make_code_response(
        *request, kNoError, jsonOf(cache()->getGroupConfigById(req.parent_name, req.group_name)));
}

slothjson::RMessageResponse_t
RRtcConfigMgrBusiness::getModulesConfig(slothjson::RMessage_t *request)
{
    slothjson::RAppConfigGroupReq_t req;
    if (!decodeRequest(request, req) || !cache())
        return paramError(request);
    return RMessageTool::make_code_response(
        *request, kNoError, jsonOf(cache()->getModulesConfig(req.parent_name, req.group_name)));
}

slothjson::RMessageResponse_t
RRtcConfigMgrBusiness::getModuleConfigById(slothjson::RMessage_t *request)
{
    // Each level of the XML tree adds one name to the key: parent and group, then module, and
    // finally the property in getModulePropsById.
    slothjson::RAppConfigModuleReq_t req;
    if (!decodeRequest(request, req) || !cache())
        return paramError(request);
    return RMessageTool::make_code_response(
        *request, kNoError,
        jsonOf(cache()->getModuleConfigById(req.parent_name, req.group_name, req.module_name)));
}

slothjson::RMessageResponse_t RRtcConfigMgrBusiness::getModuleProps(slothjson::RMessage_t *request)
{
    slothjson::RAppConfigModulePropsReq_t req;
    if (!decodeRequest(request, req) || !cache())
        return paramError(request);
    return RMessageTool::make_code_response(
        *request, kNoError,
        jsonOf(cache()->getModuleProps(req.parent_name, req.group_name, req.module_name)));
}

slothjson::RMessageResponse_t
RRtcConfigMgrBusiness::getModulePropsById(slothjson::RMessage_t *request)
{
    slothjson::RAppConfigModulePropReq_t req;
    if (!decodeRequest(request, req) || !cache())
        return paramError(request);
    return RMessageTool::make_code_response(
        *request, kNoError,
        jsonOf(cache()->getModulePropsById(req.parent_name, req.group_name, req.module_name,
                                           req.prop_name)));
}

// Update operations --------------------------------------------------------

bool RRtcConfigMgrBusiness::updateAppConfig(const std::string &data)
{
    slothjson::RApp_t app;
    if (!slothjson::load_from_string(data, app) || !cache())
        return false;
    // All three are written; the answer says whether all of them were. The
    // running settings change only when the file took them.
    const bool login = writeLoginConfig(app.options.login);
    const bool invite = writeInviteConfig(app.options.invite);
    const bool ftp = writeFtpConfig(app.options.ftp);
    if (!(login && invite && ftp))
        return false;
    // The whole decoded record goes to the cache, including sections that the three writes do not
    // cover. Meeting and local screen options sent this way are therefore not stored by this call.
    cache()->setAppOptions(app);
    return true;
}

bool RRtcConfigMgrBusiness::updateLoginConfig(const std::string &data)
{
    slothjson::RApp_t app;
    if (!slothjson::load_from_string(data, app) || !cache())
        return false;
    rtraceLog(2, "RRtcConfigMgrBusiness::updateLoginConfig ishavedbus:{0}, autoupdate: {1}",
              app.options.login.ishavedbus, app.options.login.autoupdate);
    // Without "autoupdate" the options are kept for this run only: stored,
    // nothing to write, and that is a success.
    if (app.options.login.autoupdate && !writeLoginConfig(app.options.login))
        return false;
    cache()->setLoginOptions(app);
    return true;
}

// The text is a complete RApp_t although only its invite section is written. The file transfer and
// meeting updates below expect the same form.
bool RRtcConfigMgrBusiness::updateInviteConfig(const std::string &data)
{
    slothjson::RApp_t app;
    if (!slothjson::load_from_string(data, app) || !cache())
        return false;
    if (!writeInviteConfig(app.options.invite))
        return false;
    cache()->setInviteOptions(app);
    return true;
}

bool RRtcConfigMgrBusiness::updateFtpConfig(const std::string &data)
{
    slothjson::RApp_t app;
    if (!slothjson::load_from_string(data, app) || !cache())
        return false;
    if (!writeFtpConfig(app.options.ftp))
        return false;
    cache()->setFtpOptions(app);
    return true;
}

bool RRtcConfigMgrBusiness::updateMeetConfig(const std::string &data)
{
    slothjson::RApp_t app;
    if (!slothjson::load_from_string(data, app) || !cache())
        return false;
    if (!writeMeetConfig(app.options.meeting))
        return false;
    cache()->setMeetOptions(app);
    return true;
}

bool RRtcConfigMgrBusiness::updateFtpServerConfig(const std::string &data)
{
    slothjson::RFtpServerInfo_t info;
    if (!slothjson::load_from_string(data, info) || !cache())
        return false;
    if (!writeFtpServerConfig(info))
        return false;
    // The cache gets the record as decoded, with the password in the clear; sealing affects only
    // the stored copy. This is the same state that readFtpServerConfig produces at startup.
    cache()->updateFtpServerInfo(info);
    return true;
}

// Here the text is the bare local screen record and not a complete RApp_t. No cache test is needed
// at the start, since without a cache there is no store and the write already returns false.
bool RRtcConfigMgrBusiness::updateLocalScreenConfig(const std::string &data)
{
    slothjson::RLocalScreenOptions_t options;
    if (!slothjson::load_from_string(data, options))
        return false;
    if (!writeLocalScreenConfig(options))
        return false;
    if (cache()) {
        slothjson::RApp_t app;
        // Only the localscreen section of the cached record is replaced. The new value is already
        // stored at this point, so a cached record that does not decode is passed over and the
        // update still succeeds.
        if (slothjson::load_from_string(cache()->selectAppOptionsStr(0), app)) {
            app.options.localscreen = options;
            cache()->updateLocalScreenInfo(app);
        }
    }
    return true;
}

// Decodes the text and passes it to updatetModuleProps, the four-argument method whose name
// differs by one letter and which does the actual work. It needs the XML configuration but no
// cache.
bool RRtcConfigMgrBusiness::updateModuleProps(const std::string &data)
{
    slothjson::RAppConfigModulePropsReq_t req;
    if (!slothjson::load_from_string(data, req) || !m_appConfig)
        return false;
    // The range is copied into an ordered map, the type the worker takes. Should a name occur
    // twice in the range, the first entry is kept.
    std::map<std::string, std::string> props(req.props.options.begin(), req.props.options.end());
    return updatetModuleProps(req.parent_name, req.group_name, req.module_name, props);
}

bool RRtcConfigMgrBusiness::updateModulePropsById(const std::string &data)
{
    slothjson::RAppConfigModulePropReq_t req;
    if (!slothjson::load_from_string(data, req) || !m_appConfig)
        return false;
    return updateModulePropsById(req.parent_name, req.group_name, req.module_name, req.prop_name,
                                 req.prop_value);
}

// Changes several properties of one module. It tests m_appConfig itself because it is public and
// can be called without going through the JSON form above.
bool RRtcConfigMgrBusiness::updatetModuleProps(const std::string &parent, const std::string &group,
                                               const std::string &module,
                                               const std::map<std::string, std::string> &props)
{
    if (!m_appConfig)
        return false;
    const bool written = m_appConfig->updatetModuleProps(parent, group, module, props);
    // The cache follows the XML only after a successful write, so it does not show properties the
    // XML refused. The result speaks for the XML alone: without a cache a successful write still
    // returns true.
    if (written && cache())
        cache()->updatetModuleProps(parent, group, module, props);
    return written;
}

// The single-property form, also the target of the JSON overload of the same name. It keeps the
// same order, XML first and cache second, so both stay in step.
bool RRtcConfigMgrBusiness::updateModulePropsById(const std::string &parent,
                                                  const std::string &group,
                                                  const std::string &module,
                                                  const std::string &prop, const std::string &value)
{
    if (!m_appConfig)
        return false;
    const bool written = m_appConfig->updateXmlConfig(parent, group, module, prop, value);
    if (written && cache())
        cache()->updateModulePropsById(parent, group, module, prop, value);
    return written;
}

// Nothing is removed: the stored settings stay as they are.
bool RRtcConfigMgrBusiness::removeAppConfig(const std::string &)
{
    return false;
}
bool RRtcConfigMgrBusiness::removeLoginConfig(const std::string &)
{
    return false;
}
bool RRtcConfigMgrBusiness::removeInviteConfig(const std::string &)
{
    return false;
}
bool RRtcConfigMgrBusiness::removeFtpConfig(const std::string &)
{
    return false;
}
bool RRtcConfigMgrBusiness::removeMeetConfig(const std::string &)
{
    return false;
}
bool RRtcConfigMgrBusiness::removeFtpServerConfig(const std::string &)
{
    return false;
}

} // namespace Zq::RRtc
