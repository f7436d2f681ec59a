#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <memory>
#include <string>

namespace Zq {

class RDataBaseFactory;

namespace RAppBusiness {

class RRtcDataBaseCacheSeam;
class RRtcDataBaseManager;
class RRtcDataBaseSettingSeam;

// The business object that owns the local databases of the application business: the login
// manager (an account login, and the no-login device file) and the meeting-link manager. After
// every login it opens the databases of the server and application logged in to.
//
// The managers are shared: a thread still working with the tables of a replaced manager keeps
// it alive (dataBaseManagerShared) until it lets go, so a new login never deletes tables from
// under a running query. The slots themselves are guarded by the object's lock.
class RTCSHARED_EXPORT RRtcDataBaseMgrBusiness : public RRtc::RRtcBusiness
{
public:
    explicit RRtcDataBaseMgrBusiness(RRtc::RRtcBusinessConfig config);
    ~RRtcDataBaseMgrBusiness() override;
    RRtcDataBaseMgrBusiness(const RRtcDataBaseMgrBusiness &) = delete;
    RRtcDataBaseMgrBusiness &operator=(const RRtcDataBaseMgrBusiness &) = delete;

    std::string sign() override;

    // Where the broker setting and the cached login data come from (not owned; both outlive
    // this object). Without a setting source no database factory is found; without a cache
    // the login and meeting-link initialisations fail.
    void setSources(RRtcDataBaseSettingSeam *setting, RRtcDataBaseCacheSeam *cache)
        ZQ_EXCLUDES(m_lock);

    bool initDataBaseManagerForLogin(const std::string &addr, const std::string &appid)
        ZQ_EXCLUDES(m_lock);
    bool initDataBaseManagerForNoLogin() ZQ_EXCLUDES(m_lock);
    bool initDataBaseManagerForUrl(const std::string &addr, const std::string &appid)
        ZQ_EXCLUDES(m_lock);

    // Only as shared handles: a caller holds one for its whole operation, and a later login
    // that replaces the manager leaves the held one alive until the caller lets go.
    std::shared_ptr<RRtcDataBaseManager> dataBaseManagerShared() ZQ_EXCLUDES(m_lock);
    std::shared_ptr<RRtcDataBaseManager> dataBaseManagerForUrlShared() ZQ_EXCLUDES(m_lock);

private:
    RDataBaseFactory *findFactory() ZQ_REQUIRES(m_lock);
    void releaseLogin() ZQ_REQUIRES(m_lock);
    void releaseUrl() ZQ_REQUIRES(m_lock);

    RMutex m_lock;
    RRtcDataBaseSettingSeam *m_settingSource ZQ_GUARDED_BY(m_lock) = nullptr;
    RRtcDataBaseCacheSeam *m_cacheSource ZQ_GUARDED_BY(m_lock) = nullptr;
    std::shared_ptr<RRtcDataBaseManager> m_login ZQ_GUARDED_BY(m_lock);
    std::shared_ptr<RRtcDataBaseManager> m_url ZQ_GUARDED_BY(m_lock);
    std::string m_loginAddr ZQ_GUARDED_BY(m_lock);
    std::string m_loginAppid ZQ_GUARDED_BY(m_lock);
};

} // namespace RAppBusiness
} // namespace Zq
