#include "rtcbusiness/enginebridge/RRtcAudioDevices.h"

namespace Zq::RRtc {

RRtcAudioDevices::~RRtcAudioDevices() = default;

} // namespace Zq::RRtc
