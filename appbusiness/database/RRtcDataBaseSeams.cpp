/*
 * Defines the destructors of the two database seam interfaces in one unit instead of in each
 * includer.
 */
#include "appbusiness/database/RRtcDataBaseCacheSeam.h"
#include "appbusiness/database/RRtcDataBaseSettingSeam.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseCacheSeam::~RRtcDataBaseCacheSeam() = default;
RRtcDataBaseSettingSeam::~RRtcDataBaseSettingSeam() = default;

} // namespace RAppBusiness
} // namespace Zq
