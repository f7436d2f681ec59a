/*
 * Declares a database whose init opens the file and registers its table, which the getter and
 * setMySuid then look up by name in the base registry.
 */
#pragma once

#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

class RRtcDataBaseTableForTerminal;

// terminal.db of one server and application: the terminal address book.
class RTCSHARED_EXPORT RRtcDataBaseForTerminalRoster : public RRtcDataBase
{
public:
    RRtcDataBaseForTerminalRoster(RDataBaseFactory *factory, const std::string &connectionName);
    ~RRtcDataBaseForTerminalRoster() override;

    std::string name() override;
    bool init(const std::string &folder, const std::string &appid,
              const std::string &account) override;

    RRtcDataBaseTableForTerminal *getTerminalTable();
    void setMySuid(int suid);

    bool createDB(const std::string &folder, const std::string &appid);
    bool createTable();

    const std::string &currentPath() const { return m_currentPath; }

private:
    // Empty until the first successful open; openDataBaseFile compares it with the requested path
    // to tell a repeated open from a move.
    std::string m_currentPath;
};

} // namespace RAppBusiness
} // namespace Zq
