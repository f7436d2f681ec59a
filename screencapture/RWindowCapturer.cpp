/*
 * Defines the window back-end base's constructor and destructor out of line.
 */
#include "screencapture/RWindowCapturer.h"

namespace Zq {

RWindowCapturer::RWindowCapturer() = default;
RWindowCapturer::~RWindowCapturer() = default;

} // namespace Zq
