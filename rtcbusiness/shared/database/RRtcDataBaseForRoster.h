#pragma once

#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

class RRtcDataBaseTableForRoster;
class RRtcDataBaseTableForRosterV2;

// The address book of one server and application: rosterV2.db (version "v2") or roster.db
// (an empty version).
class RTCSHARED_EXPORT RRtcDataBaseForRoster : public RRtcDataBase
{
public:
    RRtcDataBaseForRoster(RDataBaseFactory *factory, const std::string &connectionName);
    ~RRtcDataBaseForRoster() override;

    std::string name() override;
    bool init(const std::string &folder, const std::string &appid,
              const std::string &account) override;

    void setVersion(const std::string &version);
    RRtcDataBaseTableForRoster *getRosterTable();
    RRtcDataBaseTableForRosterV2 *getRosterTableV2();
    void setMySuid(int suid);

    bool createDB(const std::string &folder, const std::string &appid);
    bool createDB_V2(const std::string &folder, const std::string &appid);
    bool createTable();
    bool createTable_V2();

    // The file this connection last opened.
    const std::string &currentPath() const { return m_currentPath; }

private:
    // True when the file holds an index of the search index's name built on another table or
    // other columns.
    bool searchIndexHasOtherShape();

    std::string m_currentPath;
    std::string m_version;
};

} // namespace RAppBusiness
} // namespace Zq
