#include "rtcbusiness/database/RRtcDataBaseCacheSeam.h"
#include "rtcbusiness/database/RRtcDataBaseSettingSeam.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseCacheSeam::~RRtcDataBaseCacheSeam() = default;
RRtcDataBaseSettingSeam::~RRtcDataBaseSettingSeam() = default;

} // namespace RAppBusiness
} // namespace Zq
