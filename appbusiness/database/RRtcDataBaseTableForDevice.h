#pragma once

#include "appbusiness/database/RRtcDataBaseTable.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

// The table object of user.db, registered as "device" over the camera tables. Its camera,
// preset and protocol operations are not part of this build: nothing in the system calls
// them yet.
class RTCSHARED_EXPORT RRtcDataBaseTableForDevice : public RRtcDataBaseTable
{
public:
    explicit RRtcDataBaseTableForDevice(RRtcDataBase *owner = nullptr);
    ~RRtcDataBaseTableForDevice() override;

    std::string name() const override;
};

} // namespace RAppBusiness
} // namespace Zq
