#pragma once

#include <cstdint>

namespace VimoroRtc {

// How the engine tells the SDK's live manager about the conference's live
// broadcast: started (or failed to start) and any other state, each with 0
// for success and -1 for a failure. Installed with the engine's
// setExternalHandle; borrowed, never deleted by the engine.
class ZQLiveCallback
{
public:
    // Slot 0: started or failed to start; slot 1: any other state.
    virtual int32_t onLiveStarted(int32_t) { return 0; }
    virtual int32_t onLiveStopped(int32_t) { return 0; }
    virtual ~ZQLiveCallback() = default;
};

} // namespace VimoroRtc
