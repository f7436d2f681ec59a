#pragma once

#include "render/RRenderRect.h"

#include <cstdint>
#include <string>
#include <vector>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// One layout rectangle of a shown display mode as the layout engine hands it
// out: where it is drawn (the render view of the mode's screen and the place
// in it) and which user and stream it shows.
struct RMeetingRect
{
    int rectId = -1;
    // Which render view of the mode's screen shows the rectangle.
    int renderIndex = 0;
    std::int64_t userId = 0;
    // The stream shown: a camera stream id, 31 for shared content, 100 for
    // "whoever speaks".
    int videoId = 0;
    std::string userName;
    // 4 and 5: the rectangle shows nothing.
    int state = 0;
    RRenderRect rect;
};

// What the render presenter asks of the layout engine: the display modes
// shown (ids from 10001, the primary screen) and the rectangles of one mode.
// Asked on the GUI thread only.
class MIVAREX_EXPORT RMeetingLayoutSource
{
public:
    virtual ~RMeetingLayoutSource();
    virtual std::vector<int> showModes() = 0;
    virtual std::vector<RMeetingRect> modeRects(int mode) = 0;
    // Participants without video are left out of the layout.
    virtual bool layoutFilter() { return false; }
};

} // namespace Zq::RDaveVOPresenter
