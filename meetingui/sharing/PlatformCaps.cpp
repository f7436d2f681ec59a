/*
 * Finds out whether single windows can be captured by initialising a window capturer once and
 * releasing it.
 */
#include "meetingui/sharing/PlatformCaps.h"

#include "screencapture/WindowCapturerComposite.h"

namespace Zq::RDaveVOView {

PlatformCaps PlatformCaps::detect()
{
    PlatformCaps caps;
    Zq::WindowCapturerComposite capturer;
    caps.windowShare = capturer.Init();
    capturer.release();
    return caps;
}

} // namespace Zq::RDaveVOView
