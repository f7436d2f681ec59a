/*
 * Init logs and returns false; start and stop are empty, so a caller must act on Init's result, as
 * no failure callback follows.
 */
#include "screencapture/ScreenCaptureMaginfierObj.h"

#include "platform/corelib/RLog.h"

namespace Zq {

ScreenCaptureMaginfierObj::ScreenCaptureMaginfierObj() = default;
ScreenCaptureMaginfierObj::~ScreenCaptureMaginfierObj() = default;

bool ScreenCaptureMaginfierObj::Init()
{
    rtraceLog(2, "ScreenCaptureMaginfierObj::Init not available");
    return false;
}

void ScreenCaptureMaginfierObj::StartCapture() {}
void ScreenCaptureMaginfierObj::StopCapture() {}

} // namespace Zq
