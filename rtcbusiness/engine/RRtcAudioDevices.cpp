/*
 * Holds the out-of-line destructor, which has nothing to release.
 */
#include "rtcbusiness/engine/RRtcAudioDevices.h"

namespace Zq::RRtc {

RRtcAudioDevices::~RRtcAudioDevices() = default;

} // namespace Zq::RRtc
