/*
 * Passes the owner on to the common table base and answers "device" as the name that tells this
 * table from others.
 */
#include "appbusiness/database/RRtcDataBaseTableForDevice.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseTableForDevice::RRtcDataBaseTableForDevice(RRtcDataBase *owner)
    : RRtcDataBaseTable(owner)
{}

RRtcDataBaseTableForDevice::~RRtcDataBaseTableForDevice() = default;

std::string RRtcDataBaseTableForDevice::name() const
{
    return "device";
}

} // namespace RAppBusiness
} // namespace Zq
