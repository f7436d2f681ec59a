#pragma once

#include "meetingui/presenters/tests/Recorder.h"
#include "rtcbusiness/facade/LurmontMgr.h"

#include <list>
#include <string>
#include <vector>

namespace presenterfakes {

using rudvane::RCurrentLayoutInfo;
using rudvane::RRtcLayoutInfo;

// The layout manager as far as the presenter drives it: current layouts by
// display, what was set, fixed layouts by type.
class FakeLayoutMgr : public rudvane::LurmontMgr, public Recorder
{
public:
    std::list<RCurrentLayoutInfo> current;
    std::vector<RCurrentLayoutInfo> applied;
    std::vector<int> fixAsked;
    std::vector<std::string> keys;
    bool filter = false;
    int meetLayouts = 0;

    void setCallBack(rudvane::LurmontCallBack *) override {}
    rudvane::LurmontCallBack *getCallBack() override { return nullptr; }
    rudvane::RResult bindAndSubscribeLayout(int) override { return {}; }
    // Offered: four screens (2 x 2), one screen, nine screens (3 x 3).
    rudvane::RResult getAllLayouts(std::vector<RRtcLayoutInfo> &layouts) override
    {
        for (int type : {4, 1, 9})
            layouts.push_back(grid(type, 94, 56));
        return {};
    }
    // A layout of the type as a grid of cells in a width x height area.
    static RRtcLayoutInfo grid(int type, int width, int height)
    {
        RRtcLayoutInfo layout;
        layout.layoutStyle = type;
        layout.width = width;
        layout.height = height;
        const int side = type == 4 ? 2 : type == 9 ? 3 : type == 1 ? 1 : 3;
        const int cells = type == 4 || type == 9 || type == 1 ? side * side : 3;
        for (int i = 0; i < cells; ++i) {
            rudvane::RRtcLayoutRect r;
            r.rectId = i;
            r.rectType = 3;
            r.fx = double(i % side) / side;
            r.fy = double(i / side) / side;
            r.fwidth = 1.0 / side;
            r.fheight = 1.0 / side;
            r.width = width / side;
            r.height = height / side;
            r.x = 10 * i;
            r.y = r.height * (i / side);
            layout.rects.push_back(r);
        }
        return layout;
    }
    rudvane::RResult getMeetLayouts(int &mode) override
    {
        note("getMeetLayouts");
        mode = meetLayouts;
        return {};
    }
    rudvane::RResult getLayoutFilter(bool &f) override
    {
        f = filter;
        return {};
    }
    rudvane::RResult setLayoutFilter(bool f) override
    {
        note(std::string("setLayoutFilter ") + (f ? "1" : "0"));
        filter = f;
        return {};
    }
    rudvane::RResult getCurrentLayout(const std::string &key,
                                      std::list<RCurrentLayoutInfo> &layouts) override
    {
        note("getCurrentLayout " + key);
        keys.push_back(key);
        layouts = current;
        return {};
    }
    rudvane::RResult getPollList(std::vector<rudvane::RPollInfo> &) override
    {
        note("getPollList");
        return {};
    }
    rudvane::RResult getFixLayout(int type, float *scale, RRtcLayoutInfo &layout) override
    {
        fixAsked.push_back(type);
        const float r = scale ? *scale : 1.0f;
        layout = grid(type, int(460 * r), int(280 * r));
        return {};
    }
    void setCurrentLayout(const RCurrentLayoutInfo &layout) override
    {
        note("setCurrentLayout");
        applied.push_back(layout);
        // The library shows what it was given.
        current = {layout};
        current.back().isCurrentDisplay = true;
    }
    rudvane::RResult selectUserVideo(uint64_t, int) override { return {}; }
    rudvane::RResult cancelUserVideo(uint64_t, int) override { return {}; }
    rudvane::RResult getLayoutPoint(rudvane::LurmontMenu &, int, int, bool) override { return {}; }
    rudvane::RRenderRect getModeRenderRect(int, int) override { return {}; }
    std::list<int> getRectIdByModeAndTermId(int, int, int) override { return {}; }
    std::list<rudvane::RCompareInfo> getCompareInfo(int) override { return {}; }
    std::list<int> getShowModes() override { return {}; }
};

} // namespace presenterfakes
