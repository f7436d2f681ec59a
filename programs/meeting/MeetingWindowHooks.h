#pragma once

// What the meeting window makes from the libraries it does not link, and
// the meeting context's answers it needs for them. GUI thread only.
namespace Zq::RDaveVOView {
class RMainWindow;

// The watermarks: the video and sharing libraries' overlays, filled with the
// local user's records.
void feedWaterMarks(RMainWindow &window);
// "Start live" in the moderator menu opens the live-broadcast dialog, left
// out of a screen share of the window while it shows, with the meeting's
// title-bar logo.
void feedLiveDialog(RMainWindow &window);
// The dial-up invitation window shows the meeting's title-bar logo.
void feedDialUpLogo();
} // namespace Zq::RDaveVOView
