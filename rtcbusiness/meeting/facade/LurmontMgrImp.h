/*
 * Declares the concrete layout manager that callers reach through the abstract LurmontMgr. Apart
 * from the callback pointer it has no data members, so layout answers go back through reference
 * parameters or return values and are not cached here.
 */
#pragma once

#include "rtcbusiness/meeting/facade/LurmontMgr.h"

#include <atomic>

namespace rudvane {

// The layout facade over the layout handlers of the library: every
// operation is one request through the hub; the manager keeps only the
// caller's callback.
class LurmontMgrImp final : public LurmontMgr
{
public:
    void setCallBack(LurmontCallBack *callBack) override;
    LurmontCallBack *getCallBack() override;
    RResult bindAndSubscribeLayout(int layoutType) override;
    RResult getAllLayouts(std::vector<RRtcLayoutInfo> &layouts) override;
    RResult getMeetLayouts(int &confMode) override;
    RResult getLayoutFilter(bool &filter) override;
    RResult setLayoutFilter(bool filter) override;
    RResult getCurrentLayout(const std::string &key,
                             std::list<RCurrentLayoutInfo> &layouts) override;
    RResult getPollList(std::vector<RPollInfo> &polls) override;
    RResult getFixLayout(int layoutStyle, float *scale, RRtcLayoutInfo &layout) override;
    void setCurrentLayout(const RCurrentLayoutInfo &layout) override;
    RResult selectUserVideo(uint64_t userId, int streamId) override;
    RResult cancelUserVideo(uint64_t userId, int streamId) override;
    RResult getLayoutPoint(LurmontMenu &menu, int x, int y, bool pri) override;
    RRenderRect getModeRenderRect(int rectId, int confMode) override;
    std::list<int> getRectIdByModeAndTermId(int userId, int confMode, int videoId) override;
    std::list<RCompareInfo> getCompareInfo(int confMode) override;
    std::list<int> getShowModes() override;

private:
    // Takes the user and stream pair of selectUserVideo and cancelUserVideo, plus a flag that
    // tells the two apart.
    RResult selectVideo(uint64_t userId, int streamId, bool select);

    // Atomic, so one thread can set the pointer while another reads it without a data race. It is
    // null until set, and the object behind it is not owned here.
    std::atomic<LurmontCallBack *> m_callBack{nullptr};
};

} // namespace rudvane
