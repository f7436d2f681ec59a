/*
 * Gives threads locked access to one public settings record that belongs to someone else, and to
 * the generic key/value store of the base class. Typed getters and setters pass a small function
 * to read or write, which run it on the record under m_lock. Getters hand out copies, so no caller
 * keeps a reference into the record. The record must outlive this object; with a null record
 * getters return their fallback and setters do nothing.
 */
#include "rtcbusiness/shared/components/RRtcPublicCache.h"

#include "messages/RConfiguration_t.h"

namespace Zq::RRtc {

namespace {
const char kInfo[] = "Public:Info";
const char kHeader[] = "MsgHeader";
} // namespace

RRtcPublicCache::RRtcPublicCache(slothjson::RPublicCache_t *record)
    : m_record(record)
{
    // Calls the base version directly: nobody else can know the object yet, so no lock is needed.
    // The stored value is the record's address, not a copy, so m_lock does not cover what a caller
    // does through it.
    RRtcAbstractCache::setValue(kInfo, record);
}

// Adds the lock around the base lookup. Members that already hold m_lock call the base class
// directly, since going through these overrides would take the lock a second time.
bool RRtcPublicCache::getValue(std::string key, boost::any &value) const
{
    Zq::RMutexLocker hold(m_lock);
    return RRtcAbstractCache::getValue(std::move(key), value);
}

void RRtcPublicCache::setValue(std::string key, boost::any value)
{
    Zq::RMutexLocker hold(m_lock);
    RRtcAbstractCache::setValue(std::move(key), std::move(value));
}

void RRtcPublicCache::removeValue(std::string key)
{
    Zq::RMutexLocker hold(m_lock);
    RRtcAbstractCache::removeValue(std::move(key));
}

RRtcPublicCache::~RRtcPublicCache() = default;

// Runs f under the lock and returns by value, so the result stays valid after the unlock. R is
// deduced from the fallback argument, which is why the integer getters cast the field to int to
// match it.
template <typename R, typename F> R RRtcPublicCache::read(F f, R none) const
{
    Zq::RMutexLocker hold(m_lock);
    return m_record ? f(*m_record) : none;
}

template <typename F> void RRtcPublicCache::write(F f)
{
    Zq::RMutexLocker hold(m_lock);
    if (m_record)
        f(*m_record);
}

slothjson::RPublicCache_t RRtcPublicCache::snapshot() const
{
    return read([](const slothjson::RPublicCache_t &r) { return r; }, slothjson::RPublicCache_t());
}

slothjson::RMessageHeader_t RRtcPublicCache::getTempHeader() const
{
    Zq::RMutexLocker hold(m_lock);
    // The pointer leads into the store, so the header is copied before the lock is released. With
    // no header stored, a default one is returned.
    const slothjson::RMessageHeader_t *h = typedValue<slothjson::RMessageHeader_t>(kHeader);
    return h ? *h : slothjson::RMessageHeader_t();
}

void RRtcPublicCache::setTempHeader(const slothjson::RMessageHeader_t &header)
{
    Zq::RMutexLocker hold(m_lock);
    RRtcAbstractCache::setValue(kHeader, header);
}

// Generates one locked getter per text field: the first argument is the method name, the second
// the record's field. Each returns a copy, or an empty string without a record.
#define ZQ_TEXT_GETTER(name, field)                                                                \
    std::string RRtcPublicCache::name() const                                                      \
    {                                                                                              \
        return read([](const slothjson::RPublicCache_t &r) { return r.field; }, std::string());    \
    }

ZQ_TEXT_GETTER(getAppid, appid)
ZQ_TEXT_GETTER(getDomain, domains)
ZQ_TEXT_GETTER(getProDomain, prodomains)
ZQ_TEXT_GETTER(getProCompanyId, procompanyid)
ZQ_TEXT_GETTER(getSecretkey, secretkey)
ZQ_TEXT_GETTER(getToken, token)
ZQ_TEXT_GETTER(getUserId, userid)
ZQ_TEXT_GETTER(getUserName, username)
ZQ_TEXT_GETTER(getServerid, ServerId)
ZQ_TEXT_GETTER(getAppVer, appver)
ZQ_TEXT_GETTER(getAppendInfo, appendinfo)

int RRtcPublicCache::getTermType() const
{
    return read([](const slothjson::RPublicCache_t &r) { return static_cast<int>(r.TermType); }, 0);
}

int RRtcPublicCache::getApiVer() const
{
    // Without a record the version is -1, which counts as "not 3" where InitPluginMgr compares it.
    return read([](const slothjson::RPublicCache_t &r) { return static_cast<int>(r.apiver); }, -1);
}

void RRtcPublicCache::setApiVer(int version)
{
    write([version](slothjson::RPublicCache_t &r) { r.apiver = version; });
}

bool RRtcPublicCache::getMeetingIsMute() const
{
    return read([](const slothjson::RPublicCache_t &r) { return r.isMute; }, false);
}

bool RRtcPublicCache::getMeetingIsDisAudioDev() const
{
    return read([](const slothjson::RPublicCache_t &r) { return r.isDisAudioDev; }, false);
}

bool RRtcPublicCache::getMeetingIsCameraOn() const
{
    return read([](const slothjson::RPublicCache_t &r) { return r.isCameraOn; }, false);
}

void RRtcPublicCache::setDomin(const std::string &domain)
{
    write([&domain](slothjson::RPublicCache_t &r) { r.domains = domain; });
}

void RRtcPublicCache::setToken(std::string token)
{
    // Capturing the parameter by reference is enough, because write runs the function before it
    // returns.
    write([&token](slothjson::RPublicCache_t &r) { r.token = std::move(token); });
}

void RRtcPublicCache::setUserId(std::string id)
{
    write([&id](slothjson::RPublicCache_t &r) { r.userid = std::move(id); });
}

void RRtcPublicCache::setUserName(std::string name)
{
    write([&name](slothjson::RPublicCache_t &r) { r.username = std::move(name); });
}

void RRtcPublicCache::setMeetingIsMute(bool mute)
{
    write([mute](slothjson::RPublicCache_t &r) { r.isMute = mute; });
}

void RRtcPublicCache::setMeetingIsDisAudioDev(bool off)
{
    write([off](slothjson::RPublicCache_t &r) { r.isDisAudioDev = off; });
}

void RRtcPublicCache::setMeetingIsCameraOn(bool on)
{
    write([on](slothjson::RPublicCache_t &r) { r.isCameraOn = on; });
}

// Merges a configuration in a single write, so a reader sees the fields from before or after it,
// not a mixture. The token, the user and the meeting switches are left alone.
void RRtcPublicCache::updateCache(const slothjson::RConfiguration_t *config)
{
    if (!config)
        return;
    write([config](slothjson::RPublicCache_t &r) {
        // Empty means "not given": if appid holds "a1" and the configuration has it empty, "a1"
        // stays. A field therefore cannot be cleared this way, whereas setDomin stores an empty
        // text as it is.
        const auto keep = [](std::string &to, const std::string &from) {
            if (!from.empty())
                to = from;
        };
        keep(r.appid, config->appid);
        keep(r.secretkey, config->secretkey);
        keep(r.domains, config->domains);
        keep(r.procompanyid, config->procompanyid);
        keep(r.prodomains, config->prodomains);
        keep(r.appver, config->appver);
        keep(r.appendinfo, config->appendinfo);
    });
}

} // namespace Zq::RRtc
