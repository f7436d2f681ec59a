#pragma once

// The meeting window's watermarks are the video and sharing libraries'
// overlays, filled with the local user's records from the meeting context.
// GUI thread only.
namespace Zq::RDaveVOView {
class RMainWindow;

void feedWaterMarks(RMainWindow &window);
} // namespace Zq::RDaveVOView
