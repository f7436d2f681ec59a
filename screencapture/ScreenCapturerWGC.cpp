/*
 * Init logs and returns false, and the empty start and stop make calls after that refusal have no
 * effect.
 */
#include "screencapture/ScreenCapturerWGC.h"

#include "platform/corelib/RLog.h"

namespace Zq {

ScreenCapturerWGC::ScreenCapturerWGC() = default;
ScreenCapturerWGC::~ScreenCapturerWGC() = default;

bool ScreenCapturerWGC::Init()
{
    rtraceLog(2, "ScreenCapturerWGC::Init not available");
    return false;
}

void ScreenCapturerWGC::StartCapture() {}
void ScreenCapturerWGC::StopCapture() {}

} // namespace Zq
