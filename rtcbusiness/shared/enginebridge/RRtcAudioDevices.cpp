/*
 * Gives RRtcAudioDevices its defaulted destructor, compiled in this one place.
 */
#include "rtcbusiness/shared/enginebridge/RRtcAudioDevices.h"

namespace Zq::RRtc {

RRtcAudioDevices::~RRtcAudioDevices() = default;

} // namespace Zq::RRtc
