#pragma once

#include "corvend_export.h"
#include "rtcbusiness/enginebridge/RRtcEngineObserver.h"

namespace Zq {
namespace RRtc {

// The media devices' engine observer: it keeps every default and handles no
// engine event (the network cameras report through their worker instead).
class CORVEND_EXPORT RRtcNetWorkCallback : public Zq::RRtcEngineObserver
{
public:
    RRtcNetWorkCallback() = default;
    ~RRtcNetWorkCallback() override = default;
};

} // namespace RRtc
} // namespace Zq
