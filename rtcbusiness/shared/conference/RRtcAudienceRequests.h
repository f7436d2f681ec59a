#pragma once

#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRestfulThread;
class RRtcMasterControl;

// The REST thread that carries the audience's service requests: the
// application hub's general (or, for `longTimer`, its long-running) thread;
// in the meeting program's hub, which has neither, the meeting's own thread,
// whose answers reach the audience and conference-state managers. Null when
// the hub has none.
RTCSHARED_EXPORT RRestfulThread *audienceRestThread(RRtcMasterControl *ctrl, bool longTimer);

} // namespace Zq::RRtc
