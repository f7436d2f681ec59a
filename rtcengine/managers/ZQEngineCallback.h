#pragma once

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The engine callback set with setCallback: the own user id after a join
// and why the engine leaves a conference.
class ZQEngineCallback
{
public:
    virtual void onChannelJoinIndication(int32_t, int32_t) {}
    virtual void onChannelLeaveIndication(std::string, int32_t) {}
    virtual ~ZQEngineCallback() = default;
};

} // namespace VimoroRtc
