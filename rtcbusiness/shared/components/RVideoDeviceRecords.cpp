#include "rtcbusiness/shared/components/RVideoDeviceRecords.h"

namespace Zq {
namespace RRtc {

RVideoDeviceRecords::~RVideoDeviceRecords() = default;

} // namespace RRtc
} // namespace Zq
