#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/components/RRtcEngineObserver.h"

#include <cstdint>
#include <string>

namespace Zq {
namespace RRtc {

// The network-quality engine observer: each rating the engine reports goes
// to the facade as a push on the quality topic (the facade's network
// callback hears it). The network cameras report through their worker.
class CORVEND_EXPORT RRtcNetWorkCallback : public Zq::RRtcEngineObserver
{
public:
    RRtcNetWorkCallback() = default;
    ~RRtcNetWorkCallback() override = default;

    // On the engine's event thread.
    void onNetworkQuality(uint64_t userId, VimoroRtc::ZQQualityRating rating) override;
    std::string getSignName() const { return "RRtcNetWorkCallback"; }
};

} // namespace RRtc
} // namespace Zq
