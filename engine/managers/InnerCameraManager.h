#pragma once

#include "ferolin_export.h"

#include "platform/corelib/RMutex.h"
#include <map>

namespace VimoroRtc {

class MediaBase;

// The local camera send channels, one per source id.
class FEROLIN_EXPORT InnerCameraManager
{
public:
    explicit InnerCameraManager(MediaBase *media);
    void AddChannel(int srcid);
    bool HasChannel(int srcid) const;
    // Closes every local camera send channel.
    void AccordingSrcidToRemoveAllChannel();

private:
    MediaBase *const media_;
    mutable Zq::RMutex lock_;
    std::map<int, bool> channels_ ZQ_GUARDED_BY(lock_);
};

} // namespace VimoroRtc
