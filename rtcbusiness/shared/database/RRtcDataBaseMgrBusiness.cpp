/*
 * Opens, swaps and hands out the local database managers for the login and for meeting links. An
 * initialise call takes the lock, finds the factory, works out folder and application id from its
 * arguments or the cached login data, and then replaces or reuses the managers in m_login and
 * m_url. Both slots may hold the same manager, when a link leads to the server and application
 * already logged in to. setSources() has to come first, because without a setting source no
 * initialise call gets past the factory check.
 */
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"

#include "brokers/RDataBaseFactory.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/database/RRtcDataBaseCacheSeam.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBasePaths.h"
#include "rtcbusiness/shared/database/RRtcDataBaseSettingSeam.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseMgrBusiness::RRtcDataBaseMgrBusiness(RRtc::RRtcBusinessConfig config)
    : RRtc::RRtcBusiness(config)
{}

RRtcDataBaseMgrBusiness::~RRtcDataBaseMgrBusiness()
{
    RMutexLocker lock(m_lock);
    releaseUrl();
    releaseLogin();
}

std::string RRtcDataBaseMgrBusiness::sign()
{
    return "RRtcDataBaseMgrBusiness";
}

void RRtcDataBaseMgrBusiness::setSources(RRtcDataBaseSettingSeam *setting,
                                         RRtcDataBaseCacheSeam *cache)
{
    RMutexLocker lock(m_lock);
    m_settingSource = setting;
    m_cacheSource = cache;
}

// Gives null in three cases: no setting source, no broker under that class name, or a broker of
// another type, which the dynamic_cast turns into null. Callers hold m_lock and test the result
// before they touch a slot.
RDataBaseFactory *RRtcDataBaseMgrBusiness::findFactory()
{
    if (!m_settingSource)
        return nullptr;
    const RBrokerSetting setting = m_settingSource->setting();
    return dynamic_cast<RDataBaseFactory *>(
        setting.getBroker(RDataBaseFactory::getClassNameStatic()));
}

void RRtcDataBaseMgrBusiness::releaseLogin()
{
    // A link slot that shares the login manager is emptied with it; a separate link manager stays
    // open.
    if (m_url == m_login)
        m_url.reset();
    m_login.reset();
}

void RRtcDataBaseMgrBusiness::releaseUrl()
{
    m_url.reset();
}

bool RRtcDataBaseMgrBusiness::initDataBaseManagerForLogin(const std::string &addr,
                                                          const std::string &appid)
{
    RMutexLocker lock(m_lock);
    RDataBaseFactory *factory = findFactory();
    if (!factory || !m_cacheSource)
        return false;
    // Released only after the checks above, so a call without factory or cache leaves the current
    // managers in place.
    releaseUrl();
    releaseLogin();
    m_login = std::make_shared<RRtcDataBaseManager>(factory, false);

    const slothjson::RSandripDoamins_t domains = m_cacheSource->selectRestfulDomains();
    const std::string folder = addressFolder(addr.empty() ? domains.addr : addr, false);
    // Kept without the company id, so that a meeting link, which has none, can be compared with
    // it. With folder "xyz8443" and company id "77", init() gets "xyz844377" while m_loginAddr
    // stays "xyz8443".
    m_loginAddr = folder;
    const slothjson::RSandripLoginReq_t login = m_cacheSource->selectRestfulLoginReq();
    const std::string app = appid.empty() ? login.appid : appid;
    m_loginAppid = app;
    const std::string &account = login.account;
    const slothjson::RSandripDoamins_t again = m_cacheSource->selectRestfulDomains();
    const std::string companyid = again.isusedcompanyid != 0 ? again.companyid : std::string();
    rtraceLog(2, "RRtcDataBaseMgrBusiness::init(), addr: {0}, appid: {1}, account: {2}", folder,
              app, account);
    return m_login->init(folder + companyid, app, account);
}

bool RRtcDataBaseMgrBusiness::initDataBaseManagerForNoLogin()
{
    RMutexLocker lock(m_lock);
    RDataBaseFactory *factory = findFactory();
    if (!factory)
        return false;
    // Empties the link slot only if it shares the login manager.
    releaseLogin();
    m_login = std::make_shared<RRtcDataBaseManager>(factory, false);
    m_login->initNoLogin("nologin");
    return true;
}

bool RRtcDataBaseMgrBusiness::initDataBaseManagerForUrl(const std::string &addr,
                                                        const std::string &appid)
{
    RMutexLocker lock(m_lock);
    RDataBaseFactory *factory = findFactory();
    if (!factory || !m_cacheSource)
        return false;
    const std::string folder =
        addressFolder(addr.empty() ? m_cacheSource->selectRestfulDomains().addr : addr, true);
    const std::string app = appid.empty() ? m_cacheSource->selectRestfulLoginReq().appid : appid;
    rtraceLog(2, "RRtcDataBaseMgrBusiness::initDataBaseManagerForUrl(), addr: {0}, appid: {1}",
              folder, app);
    // The link names the server and application of the last login, so the login manager serves
    // both slots instead of a second manager being opened on the same folder.
    if (folder == m_loginAddr && app == m_loginAppid) {
        rtraceLog(
            2, "RRtcDataBaseMgrBusiness::initDataBaseManagerForUrl()::::addr and appid is equal;");
        if (m_login) {
            if (m_url != m_login)
                releaseUrl();
            m_url = m_login;
            return true;
        }
    }
    // Has to run before the test of m_url: if that slot shares the login manager it becomes empty
    // here, and a new manager is made for the link. From here on dataBaseManagerShared() returns
    // null until the next initialisation for login or no-login.
    releaseLogin();
    if (!m_url)
        m_url = std::make_shared<RRtcDataBaseManager>(factory, true);
    // A separate link manager from an earlier call is initialised again in place, so holders of
    // its handle move to the new folder too.
    return m_url->init(folder, app, "");
}

std::shared_ptr<RRtcDataBaseManager> RRtcDataBaseMgrBusiness::dataBaseManagerShared()
{
    RMutexLocker lock(m_lock);
    return m_login;
}

std::shared_ptr<RRtcDataBaseManager> RRtcDataBaseMgrBusiness::dataBaseManagerForUrlShared()
{
    RMutexLocker lock(m_lock);
    return m_url;
}

} // namespace RAppBusiness
} // namespace Zq
