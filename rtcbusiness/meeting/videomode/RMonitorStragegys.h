#pragma once

#include "corvend_export.h"
#include "rtcbusiness/meeting/videomode/RRtcMonitorStragegy.h"
#include "rtcbusiness/shared/conference/RRtcConfigModule.h"

#include <cstdint>
#include <list>
#include <string>

namespace Zq::RRtc {

class RRtcMasterControl;

// The local video path's frame rates as the quality monitor steers them:
// the measured input rate, the rate let through, and the target it sets.
class CORVEND_EXPORT RMonitorFrameRates
{
public:
    virtual ~RMonitorFrameRates();
    virtual unsigned inputFrameRate() = 0;
    virtual unsigned decimatedFrameRate() = 0;
    virtual int setTargetFrameRate(unsigned rate) = 0;
};

// The engine's request for fewer or more encode layers.
struct CORVEND_EXPORT REncodeLayerRequest
{
    bool enable = true;
    std::int32_t count = 20;
    // 0 fewer layers, 1 more.
    std::int32_t direction = 0;
    bool flag = false;
    std::list<std::int32_t> layers;
};

// Where encode-layer requests go; 0 when the engine took one.
class CORVEND_EXPORT RMonitorEncodeLayers
{
public:
    virtual ~RMonitorEncodeLayers();
    virtual int requestEncodeLayer(const REncodeLayerRequest &request) = 0;
};

// The monitor's configuration module, under the RTC group of the cache's
// configuration; an empty module without a cache.
RRtcConfigModule monitorConfigModule(RRtcMasterControl *ctrl);
// Whether the local terminal is in a meeting now.
bool monitorInMeeting(RRtcMasterControl *ctrl);

// Lowers the frame rate the local video pre-processing lets through one rung
// of its ladder per step, and lifts every decimation in one step back.
class CORVEND_EXPORT RVideoInputFpsStragegy : public RRtcMonitorStragegyImpl
{
public:
    // Without `rates` (no video process) both rates read 0.
    RVideoInputFpsStragegy(RRtcMasterControl *ctrl, RMonitorFrameRates *rates);

    bool isEffectivety(eFlag flag) override;
    bool exec(eFlag flag) override;

    unsigned inputframe_rate();
    unsigned decimatedframe_rate();
    // -1 when no rate of the ladder fits.
    int target_rate(eFlag flag, unsigned input, unsigned decimated) const;
    std::list<std::uint32_t> ladder() const { return m_ladder; }

private:
    RRtcMasterControl *const m_ctrl;
    RMonitorFrameRates *const m_rates;
    std::list<std::uint32_t> m_ladder;
    std::uint32_t m_historyWindowMs = 0;
};

// Asks the engine for fewer (reduce) or more (increase) encode layers; after
// a refusal it stays out of that direction until a call in the other one.
class CORVEND_EXPORT REncodelayerStragegy : public RRtcMonitorStragegyImpl
{
public:
    // Without `layers` every request is refused (1), as the engine's system
    // messages offer no encode-layer request.
    REncodelayerStragegy(RRtcMasterControl *ctrl, RMonitorEncodeLayers *layers);

    bool isEffectivety(eFlag flag) override;
    bool exec(eFlag flag) override;
    bool isNeedToCallSdkFunc(eFlag flag) const;

private:
    RRtcMasterControl *const m_ctrl;
    RMonitorEncodeLayers *const m_layers;
    bool m_sdkResult = true;
    eFlag m_lastFlag = eIncrease;
};

// Moves the cap on the stream level asked of other terminals (the cache's
// maximum select level) one rung of its ladder per step.
class CORVEND_EXPORT RReceiveStragegy : public RRtcMonitorStragegyImpl
{
public:
    explicit RReceiveStragegy(RRtcMasterControl *ctrl);

    bool isEffectivety(eFlag flag) override;
    void reset(eFlag flag) override;
    bool exec(eFlag flag) override;
    // -1 when no level of the ladder fits.
    int target_level(eFlag flag, int curMaxLevel, int maxSelectedLevel) const;
    std::list<std::uint32_t> ladder() const { return m_ladder; }

private:
    RRtcMasterControl *const m_ctrl;
    std::int32_t m_minResolution = 0;
    std::int32_t m_maxResolution = 0;
    double m_maxDisplayScale = 0;
    std::list<std::uint32_t> m_ladder;
};

} // namespace Zq::RRtc
