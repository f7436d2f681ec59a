#pragma once

#include "ferolin_export.h"

#include "platform/corelib/RMutex.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <list>
#include <set>
#include <utility>

namespace VimoroRtc {

class MediaBase;
class ShareWorkCenter;

// The books on the engine's own video sources: which source ids have a send
// channel in the media bridge, and which are cameras the custom video-device
// manager opened. Every operation runs under one lock; the media bridge and
// the call-server client are called while it is held. Jobs on the worker and
// the device and room-control managers on API threads call it.
class FEROLIN_EXPORT InnerCameraManager
{
public:
    // The work centre's media bridge (which must exist already) is kept; its
    // call-server client and conference ids are read at each call.
    explicit InnerCameraManager(ShareWorkCenter *conference);
    // Media only: the operations that tell the call server send nothing.
    explicit InnerCameraManager(MediaBase *media);
    InnerCameraManager(const InnerCameraManager &) = delete;
    InnerCameraManager &operator=(const InnerCameraManager &) = delete;

    // Opens a send channel for every live source of every device of kind 1
    // that has none yet; nothing goes to the call server.
    bool AccordingSrcidToCreateChannel(const std::list<TermDeviceInfo> &devices);
    // Opens the send channels of the listed sources that have none and tells
    // the call server (IndOpenCamera) the ones it opened.
    bool AccordingSrcidToCreateChannel(int termId, const std::list<int> &srcids);
    // One source without telling the call server: true when a channel was
    // created.
    bool AccordingSrcidToCreateChannelNotSendOpencamera(int srcid);
    // The terminal id of the pair is not looked at.
    bool FindSrcidInCreateChannel(std::pair<int, int> termAndSrcid);
    // Closes the listed sources' channels and tells the call server
    // (IndCloseCamera) the ones it closed.
    bool AccordingSrcidToRemoveChannel(int termId, const std::list<int> &srcids);
    // The same without the indication (the terminal id is not used).
    bool AccordingSrcidToRemoveChannelNotNotify(int termId, const std::list<int> &srcids);
    // As above; returns the source ids it closed, for a caller that tells the
    // call server itself.
    std::list<int> AccordingSrcidToRemoveChannelNotNotify(const std::list<int> &srcids);
    // Closes every send channel, in ascending order; no indication.
    bool AccordingSrcidToRemoveAllChannel();
    // Cameras opened through the custom video-device manager.
    bool insertopencamera(int srcid);
    // Closes the camera's send channel first when it has one (telling the
    // call server), then forgets the camera: false when it was not open.
    bool removeopencamera(int srcid);
    bool FindSrcidInOpenDevices(int srcid);

    // Shorthands for tests and callers that keep their own books.
    void AddChannel(int srcid);
    bool HasChannel(int srcid) const;
    void SetDeviceOpen(int srcid, bool open);

private:
    MediaBase *media() const;
    void sendOpenCamera(int termId, const std::list<int> &srcids) ZQ_REQUIRES(lock_);
    void sendCloseCamera(int termId, const std::list<int> &srcids) ZQ_REQUIRES(lock_);
    std::list<int> removeChannelsLocked(const std::list<int> &srcids, bool notifyLines)
        ZQ_REQUIRES(lock_);

    ShareWorkCenter *const conference_;
    MediaBase *const media_;
    mutable Zq::RMutex lock_;
    std::set<int> createChannels_ ZQ_GUARDED_BY(lock_);
    std::set<int> openCameras_ ZQ_GUARDED_BY(lock_);
};

} // namespace VimoroRtc
