#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"

#include "rtcbusiness/shared/database/RRtcDataBaseForNoLogin.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForTerminalRoster.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseManager::RRtcDataBaseManager(RDataBaseFactory *factory, bool forUrl)
    : m_noLogin(std::make_unique<RRtcDataBaseForNoLogin>(factory))
    , m_roster(std::make_unique<RRtcDataBaseForRoster>(factory, forUrl ? "roster_url" : "roster"))
    , m_terminal(std::make_unique<RRtcDataBaseForTerminalRoster>(
          factory, forUrl ? "terminalroster_url" : "terminalroster"))
{
    m_roster->setVersion("v2");
}

RRtcDataBaseManager::~RRtcDataBaseManager() = default;

bool RRtcDataBaseManager::init(const std::string &folder, const std::string &appid,
                               const std::string &account)
{
    // Both files are opened whatever the first gave, and a failure of either is reported:
    // an address book that did not open is not hidden behind an opened terminal book.
    bool ok = true;
    if (m_roster)
        ok = m_roster->init(folder, appid, account) && ok;
    if (m_terminal)
        ok = m_terminal->init(folder, appid, account) && ok;
    return ok;
}

bool RRtcDataBaseManager::initNoLogin(const std::string &folder)
{
    if (m_noLogin)
        m_noLogin->initNoLogin(folder);
    return true;
}

void RRtcDataBaseManager::setMySuid(int suid)
{
    if (m_roster)
        m_roster->setMySuid(suid);
    if (m_terminal)
        m_terminal->setMySuid(suid);
}

} // namespace RAppBusiness
} // namespace Zq
