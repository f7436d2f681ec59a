#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RFixedCalculate.h"
#include "rtcbusiness/shared/layout/RRtcScreenLayoutBean.h"

#include <list>
#include <memory>

namespace Zq::RRtc {

// The layout business: the default layout, the layouts of the configured
// screens and the rectangles of one asked layout, each a layout style laid
// on a geometry by a fixed calculator over the layout store. Bus handlers
// call it from their own threads, so the own calculator is under a lock.
class RTCSHARED_EXPORT LurmontBussiness : public RRtcBusiness, public RRtcLayoutBusinessSeam
{
public:
    explicit LurmontBussiness(RRtcBusinessConfig config);
    LurmontBussiness(const LurmontBussiness &) = delete;
    LurmontBussiness &operator=(const LurmontBussiness &) = delete;
    ~LurmontBussiness() override;

    std::string sign() override { return std::string(); }
    slothjson::Lurmonts_t getLayouts(const slothjson::Lurmonts_t &layouts) override;
    slothjson::Lurmont_t getLayout(const slothjson::Lurmont_t &layout) override;
    slothjson::Lurmont_t getDefaultLayout(slothjson::RMessage_t *msg) override;

    // The configured screens (the screen records of the layout
    // configuration): the layout store's until others are given.
    void setScreenLayouts(const std::list<RRtcScreenLayoutBean> &screens);

    // The calculator key of a style: 0 lays out as 1, and 1001 without a
    // description of its own as 5.
    static int keyOfStyle(int style, bool changeLayout);

private:
    static int appendRects(RFixedCalculate &calc, int width, int height,
                           slothjson::Lurmont_t &layout);

    mutable Zq::RMutex m_lock;
    std::unique_ptr<RFixedCalculate> m_calculate ZQ_GUARDED_BY(m_lock);
    std::list<RRtcScreenLayoutBean> m_screens ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
