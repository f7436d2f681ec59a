#pragma once

#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

// The selection business as the master control and the message processes
// see it: one interface, the hub's seam, so that both versions of the
// selection thread plug in where the hub expects them.
using RSelectVideoThreadBase = RRtcSelectionThreadSeam;

} // namespace Zq::RRtc
