#pragma once

#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The processor base of the application topics; behaves as its base.
class RTCSHARED_EXPORT RMessageAppProcessor : public RMessageProcessor
{
public:
    RMessageAppProcessor();
    ~RMessageAppProcessor() override;
};

} // namespace RRtc
} // namespace Zq
