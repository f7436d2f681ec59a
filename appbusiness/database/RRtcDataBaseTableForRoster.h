#pragma once

#include "appbusiness/database/RRtcDataBaseTable.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

// The table object of the version-1 roster.db, registered as "roster". Every login uses
// rosterV2.db; the version-1 file is only opened by a roster database without a version.
class RTCSHARED_EXPORT RRtcDataBaseTableForRoster : public RRtcDataBaseTable
{
public:
    explicit RRtcDataBaseTableForRoster(RRtcDataBase *owner = nullptr);
    ~RRtcDataBaseTableForRoster() override;

    std::string name() const override;
    void setMySuid(int suid);
};

} // namespace RAppBusiness
} // namespace Zq
