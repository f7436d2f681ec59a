/*
 * Gives the device interface's virtual destructor its one out-of-line definition.
 */
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"

namespace Zq::RRtc {

RRtcAudioDevices::~RRtcAudioDevices() = default;

} // namespace Zq::RRtc
