/*
 * Gives the virtual destructors of the two source interfaces their single definition, outside the
 * headers.
 */
#include "rtcbusiness/shared/database/RRtcDataBaseCacheSeam.h"
#include "rtcbusiness/shared/database/RRtcDataBaseSettingSeam.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseCacheSeam::~RRtcDataBaseCacheSeam() = default;
RRtcDataBaseSettingSeam::~RRtcDataBaseSettingSeam() = default;

} // namespace RAppBusiness
} // namespace Zq
