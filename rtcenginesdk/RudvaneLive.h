#pragma once

#include <cstdint>
#include <string>

namespace VimoroRtc {

class ZQLiveCallback;

// The live-broadcast request of startLive.
struct ZQLiveParam
{
    std::string title;
    std::string digest;
    int32_t ispublic = 0;
    std::string livepwd;
};

// Live broadcasting of the conference through the conference's media processor.
class RudvaneLive
{
public:
    virtual void setExternalHandle(ZQLiveCallback *callback) = 0;
    virtual int32_t startLive(const ZQLiveParam *param) = 0;
    virtual int32_t stopLive() = 0;
    virtual std::string getLiveUrl() = 0;
    virtual ~RudvaneLive() = default;
};

} // namespace VimoroRtc
