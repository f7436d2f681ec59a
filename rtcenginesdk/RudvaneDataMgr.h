#pragma once

#include <atomic>
#include <cstdint>

namespace VimoroRtc {

// The SDK's shared state: written and read by the caller's threads, the engine's worker, the
// capture threads and the device-check thread, so every member is atomic.
class RudvaneDataMgr
{
public:
    virtual ~RudvaneDataMgr() = default;

    std::atomic<uint64_t> userId{0};
    // Stream commands also go to the engine while set.
    std::atomic<bool> notifyEngine{true};
    std::atomic<bool> bUseInsideCaputer{false};
    // The business library feeds the screen frames itself; captured ones are dropped.
    std::atomic<bool> externalScreenSource{false};
    std::atomic<bool> screenMuted{false};
    std::atomic<int32_t> reConnectCountNum{12};
};

} // namespace VimoroRtc
