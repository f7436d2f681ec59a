#pragma once

#include "platform/corelib/RAbstractObserver.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

// Hears the control core's two events: the item list is complete, and the
// subtitle changed. Both run on the thread that fires them and do nothing by
// default.
class RTCSHARED_EXPORT RRtcDataObserver : public Zq::RAbstractObserver
{
public:
    RRtcDataObserver() = default;
    RRtcDataObserver(const RRtcDataObserver &other) = default;
    RRtcDataObserver &operator=(const RRtcDataObserver &other) = default;
    ~RRtcDataObserver() override = default;

    virtual void onItemListBeAllSet() {}
    virtual void onSubtitleUpdate() {}
};

} // namespace Zq::RRtc
