#pragma once

// A speaker layout of the tests' own: the user fills the video area (view
// 0); the small-video strip (view 1) holds the scene's two peers, Ada above
// Bo. Empty until the test names the user.
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RRenderBusiness.h"

#include <cstdint>
#include <vector>

namespace meetingtest {

constexpr int kMainMode = 10001;
constexpr std::int64_t kAda = 9001;
constexpr std::int64_t kBo = 9002;

class StripLayout : public Zq::RDaveVOPresenter::RMeetingLayoutSource
{
public:
    std::vector<int> showModes() override { return {kMainMode}; }
    std::vector<Zq::RDaveVOPresenter::RMeetingRect> modeRects(int mode) override
    {
        if (mode != kMainMode || own == 0)
            return {};
        return {rect(0, 0, own, 0.0, 0.0, 1.0), rect(1, 1, kAda, 0.0, 0.0, 0.5),
                rect(2, 1, kBo, 0.0, 0.5, 0.5)};
    }
    std::int64_t own = 0;

private:
    static Zq::RDaveVOPresenter::RMeetingRect rect(int id, int view, std::int64_t user, double x,
                                                   double y, double h)
    {
        Zq::RDaveVOPresenter::RMeetingRect r;
        r.rectId = id;
        r.rect.id = id;
        r.renderIndex = view;
        r.userId = user;
        r.videoId = Zq::RDaveVOPresenter::RRenderBusiness::kAnyCameraVideoId;
        r.rect.rectF.x = x;
        r.rect.rectF.y = y;
        r.rect.rectF.width = 1.0;
        r.rect.rectF.height = h;
        return r;
    }
};

// The program's own layout with one tile more, Bo's, in the small-video
// strip (view 1), where the program's speaker layout draws its strip in the
// video area: the strip then has a rectangle of its own to show. Forwards
// to `inner` once the test sets it.
class WithStripTile : public Zq::RDaveVOPresenter::RMeetingLayoutSource
{
public:
    static constexpr int kStripRectId = 900;
    std::vector<int> showModes() override
    {
        return inner ? inner->showModes() : std::vector<int>{};
    }
    std::vector<Zq::RDaveVOPresenter::RMeetingRect> modeRects(int mode) override
    {
        if (!inner)
            return {};
        std::vector<Zq::RDaveVOPresenter::RMeetingRect> rects = inner->modeRects(mode);
        if (mode != kMainMode)
            return rects;
        Zq::RDaveVOPresenter::RMeetingRect tile;
        tile.rectId = kStripRectId;
        tile.rect.id = kStripRectId;
        tile.renderIndex = 1;
        tile.userId = kBo;
        tile.videoId = Zq::RDaveVOPresenter::RRenderBusiness::kAnyCameraVideoId;
        tile.rect.rectF.width = 1.0;
        tile.rect.rectF.height = 1.0;
        rects.push_back(tile);
        return rects;
    }
    bool layoutFilter() override { return inner && inner->layoutFilter(); }
    Zq::RDaveVOPresenter::RMeetingLayoutSource *inner = nullptr;
};

} // namespace meetingtest
