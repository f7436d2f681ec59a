#pragma once

#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

class RDaveVOCallback;
class RRazUvodaCache;
class RRtcMasterControl;

// Names the master control a business manager works for. A value: copy it
// freely; it never owns the master control.
class RTCSHARED_EXPORT RRtcBusinessConfig
{
public:
    explicit RRtcBusinessConfig(RRtcMasterControl *ctrl = nullptr);
    RRtcBusinessConfig(const RRtcBusinessConfig &other) = default;
    RRtcBusinessConfig &operator=(const RRtcBusinessConfig &other) = default;
    ~RRtcBusinessConfig() = default;

    RRtcMasterControl *ctrl() const;
    // Null when there is no master control.
    RRazUvodaCache *cache() const;
    RDaveVOCallback *daveVoCallback() const;
    // Nothing without a master control.
    void setDaveVoCallback(RDaveVOCallback *callback) const;

private:
    RRtcMasterControl *m_ctrl;
};

} // namespace RRtc
} // namespace Zq
