#pragma once

#include "ferolin_export.h"

#include <map>
#include <mutex>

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
    MediaBase *media_;
    mutable std::mutex lock_;
    std::map<int, bool> channels_;
};

} // namespace VimoroRtc
