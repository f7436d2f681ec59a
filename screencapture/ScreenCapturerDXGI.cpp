/*
 * Init logs and refuses, while start and stop do nothing, so Init's false is the sole sign of
 * unavailability.
 */
#include "screencapture/ScreenCapturerDXGI.h"

#include "platform/corelib/RLog.h"

namespace Zq {

ScreenCapturerDXGI::ScreenCapturerDXGI() = default;
ScreenCapturerDXGI::~ScreenCapturerDXGI() = default;

bool ScreenCapturerDXGI::Init()
{
    rtraceLog(2, "ScreenCapturerDXGI::Init not available");
    return false;
}

void ScreenCapturerDXGI::StartCapture() {}
void ScreenCapturerDXGI::StopCapture() {}

} // namespace Zq
