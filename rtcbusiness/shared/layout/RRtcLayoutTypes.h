#pragma once

namespace Zq {

// The integer id of a display mode; -1 means none. The three local screens
// show 10001, 10002 and 10003; 10000 is a screen without a mode.
using eRtcMode = int;
// The integer state of a layout rectangle; 8 is the state nothing has set.
using eRtcRectState = int;
// A layout style (layout key): 0 automatic, 1 to 25 fixed, 101 to 108
// lecture, 2000 list, -1 none.
using eRtcLayoutStyle = int;
// A local screen, 1 to 3.
using eRtcScreen = int;

} // namespace Zq
