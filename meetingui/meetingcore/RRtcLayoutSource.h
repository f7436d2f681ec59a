#pragma once

#include "meetingui/presenters/RMeetingLayoutSource.h"

#include "mivarex_export.h"

namespace rudvane {
class LurmontMgr;
}

namespace Zq::RDaveVOPresenter {

// The layout the RTC library computes, as the render presenter reads it:
// the modes the library shows, and for each mode the rectangles its video
// selection has bound to a participant, each placed where the library's
// layout engine put it (render view, fractions of the screen, pixels). A new
// layout picked in the layout window reaches the library, which lays the
// screen out again; the presenter then reads the new rectangles from here.
// GUI thread only (the library answers from its own cache under its locks).
class MIVAREX_EXPORT RRtcLayoutSource final : public RMeetingLayoutSource
{
public:
    explicit RRtcLayoutSource(rudvane::LurmontMgr *layoutMgr);

    std::vector<int> showModes() override;
    std::vector<RMeetingRect> modeRects(int mode) override;
    bool layoutFilter() override;

private:
    rudvane::LurmontMgr *const m_layoutMgr;
};

} // namespace Zq::RDaveVOPresenter
