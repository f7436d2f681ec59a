#pragma once

#include "rtcbusiness/meeting/facade/LurmontCallBack.h"
#include "rtcbusiness/shared/layout/RRenderRect.h"
#include "rtcrecords/RLayoutRecords.h"
#include "rtcrecords/RResult.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace rudvane {

using RRenderRect = Zq::RRtc::RRenderRect;

// The layout facade: the layouts the meeting can show, the one in use, its
// poll lists and menus, choosing a layout and selecting a user's video.
class LurmontMgr
{
public:
    virtual void setCallBack(LurmontCallBack *callBack) = 0;
    virtual LurmontCallBack *getCallBack() = 0;
    virtual RResult bindAndSubscribeLayout(int layoutType) = 0;
    virtual RResult getAllLayouts(std::vector<RRtcLayoutInfo> &layouts) = 0;
    virtual RResult getMeetLayouts(int &confMode) = 0;
    virtual RResult getLayoutFilter(bool &filter) = 0;
    virtual RResult setLayoutFilter(bool filter) = 0;
    virtual RResult getCurrentLayout(const std::string &key,
                                     std::list<RCurrentLayoutInfo> &layouts) = 0;
    virtual RResult getPollList(std::vector<RPollInfo> &polls) = 0;
    virtual RResult getFixLayout(int layoutStyle, float *scale, RRtcLayoutInfo &layout) = 0;
    virtual void setCurrentLayout(const RCurrentLayoutInfo &layout) = 0;
    virtual RResult selectUserVideo(uint64_t userId, int streamId) = 0;
    virtual RResult cancelUserVideo(uint64_t userId, int streamId) = 0;
    virtual RResult getLayoutPoint(LurmontMenu &menu, int x, int y, bool pri) = 0;
    virtual RRenderRect getModeRenderRect(int rectId, int confMode) = 0;
    virtual std::list<int> getRectIdByModeAndTermId(int userId, int confMode, int videoId) = 0;
    // The terminals a mode shows compared with the last time it was asked.
    virtual std::list<RCompareInfo> getCompareInfo(int confMode) = 0;
    virtual std::list<int> getShowModes() = 0;

protected:
    ~LurmontMgr() = default;
};

} // namespace rudvane
