/*
 * Refuses initialisation, so the manager never registers this back-end.
 */
#include "nativehelpers/quistal/ZQDesktopCapturerMaginfierObj.h"

namespace VimoroRtc {

int ZQDesktopCapturerMaginfierObj::initCapture()
{
    return -1;
}

} // namespace VimoroRtc
