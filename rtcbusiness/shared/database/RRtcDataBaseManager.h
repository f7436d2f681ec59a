#pragma once

#include "rtcshared_export.h"

#include <memory>
#include <string>

namespace Zq {

class RDataBaseFactory;

namespace RAppBusiness {

class RRtcDataBaseForNoLogin;
class RRtcDataBaseForRoster;
class RRtcDataBaseForTerminalRoster;

// The no-login, roster and terminal-roster databases of one login (or one meeting link).
class RTCSHARED_EXPORT RRtcDataBaseManager
{
public:
    RRtcDataBaseManager(RDataBaseFactory *factory, bool forUrl);
    virtual ~RRtcDataBaseManager();
    RRtcDataBaseManager(const RRtcDataBaseManager &) = delete;
    RRtcDataBaseManager &operator=(const RRtcDataBaseManager &) = delete;

    // Opens the roster and the terminal-roster databases; true only when both opened.
    bool init(const std::string &folder, const std::string &appid, const std::string &account);
    bool initNoLogin(const std::string &folder);
    void setMySuid(int suid);

    RRtcDataBaseForNoLogin *noLoginDataBase() const { return m_noLogin.get(); }
    RRtcDataBaseForRoster *rosterDataBase() const { return m_roster.get(); }
    RRtcDataBaseForTerminalRoster *terminalRosterDataBase() const { return m_terminal.get(); }

private:
    std::unique_ptr<RRtcDataBaseForNoLogin> m_noLogin;
    std::unique_ptr<RRtcDataBaseForRoster> m_roster;
    std::unique_ptr<RRtcDataBaseForTerminalRoster> m_terminal;
};

} // namespace RAppBusiness
} // namespace Zq
