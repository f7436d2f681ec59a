#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RRazUvodaData_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/tables/RRtcAbstractCache.h"
#include "rtcshared_export.h"

#include <string>

namespace slothjson {
struct RConfiguration_t;
}

namespace Zq::RRtc {

// The values every part of a conference needs from the login and the
// application, over the record the plug-in manager owns ("Public:Info"),
// and the header of the last room-join request ("MsgHeader"). The record is
// written from the facade's, the REST and the engine threads: every read
// and write goes through this object's lock.
class RTCSHARED_EXPORT RRtcPublicCache : public RRtcAbstractCache
{
public:
    // Not owned.
    explicit RRtcPublicCache(slothjson::RPublicCache_t *record);
    ~RRtcPublicCache() override;

    // A copy of the record (its defaults without one).
    slothjson::RPublicCache_t snapshot() const;
    slothjson::RMessageHeader_t getTempHeader() const;
    void setTempHeader(const slothjson::RMessageHeader_t &header);

    std::string getAppid() const;
    std::string getDomain() const;
    std::string getProDomain() const;
    std::string getProCompanyId() const;
    std::string getSecretkey() const;
    std::string getToken() const;
    std::string getUserId() const;
    std::string getUserName() const;
    std::string getServerid() const;
    std::string getAppVer() const;
    std::string getAppendInfo() const;
    int getTermType() const;
    // -1 without record.
    int getApiVer() const;
    void setApiVer(int version);
    bool getMeetingIsMute() const;
    bool getMeetingIsDisAudioDev() const;
    bool getMeetingIsCameraOn() const;

    void setDomin(const std::string &domain);
    void setToken(std::string token);
    void setUserId(std::string id);
    void setUserName(std::string name);
    void setMeetingIsMute(bool mute);
    void setMeetingIsDisAudioDev(bool off);
    void setMeetingIsCameraOn(bool on);

    // Copies the configuration's non-empty texts into the record.
    void updateCache(const slothjson::RConfiguration_t *config);

    // The key/value entries are reached from several threads too: under the
    // same lock as the record.
    bool getValue(std::string key, boost::any &value) const override;
    void setValue(std::string key, boost::any value) override;
    void removeValue(std::string key) override;

private:
    template <typename R, typename F> R read(F f, R none) const;
    template <typename F> void write(F f);

    mutable Zq::RMutex m_lock;
    slothjson::RPublicCache_t *const m_record;
};

} // namespace Zq::RRtc
