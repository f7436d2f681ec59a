#pragma once

#include "ferolin_export.h"

#include "engine/managers/ZQEngineTypes.h"
#include "platform/corelib/RMutex.h"

#include <list>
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
    // Opens a send channel for every live source of every video device of
    // the list that has none yet.
    void AccordingSrcidToCreateChannel(const std::list<TermDeviceInfo> &devices);
    // The capture devices the application opened, by source id.
    void SetDeviceOpen(int srcid, bool open);
    bool FindSrcidInOpenDevices(int srcid) const;
    // Creates the send channel of one source without telling the MC.
    void AccordingSrcidToCreateChannelNotSendOpencamera(int srcid);
    // Closes the send channels of the listed sources that have one; returns
    // the source ids it closed (the caller tells the MC when it should).
    std::list<int> AccordingSrcidToRemoveChannelNotNotify(const std::list<int> &srcids);

private:
    MediaBase *const media_;
    mutable Zq::RMutex lock_;
    std::map<int, bool> channels_ ZQ_GUARDED_BY(lock_);
    std::map<int, bool> openDevices_ ZQ_GUARDED_BY(lock_);
};

} // namespace VimoroRtc
