#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"

namespace Zq {
namespace RRtc {

RRtcRoomEngine::~RRtcRoomEngine() = default;

} // namespace RRtc
} // namespace Zq
