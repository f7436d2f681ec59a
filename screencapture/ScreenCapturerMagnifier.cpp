/*
 * A back-end that refuses at Init with a log line; a start despite that yields neither a frame nor
 * a failure report.
 */
#include "screencapture/ScreenCapturerMagnifier.h"

#include "platform/corelib/RLog.h"

namespace Zq {

ScreenCapturerMagnifier::ScreenCapturerMagnifier() = default;
ScreenCapturerMagnifier::~ScreenCapturerMagnifier() = default;

bool ScreenCapturerMagnifier::Init()
{
    rtraceLog(2, "ScreenCapturerMagnifier::Init not available");
    return false;
}

void ScreenCapturerMagnifier::StartCapture() {}
void ScreenCapturerMagnifier::StopCapture() {}

} // namespace Zq
