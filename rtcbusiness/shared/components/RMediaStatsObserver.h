#pragma once

#include "rtcrecords/RMediaStatsRecords.h"

#include <list>

namespace rudvane {

// The facade's media statistics observer. The caller derives from it and
// installs it with the room-control manager's setMediaStatsObserver; while
// the statistics run, the library calls it on its statistics thread with
// records that live only during the call, so an observer copies what it
// keeps. Every operation does nothing by default. The library never deletes
// an observer (its destructor is not virtual): the caller owns it and
// removes it before destroying it.
class RMediaStatsObserver
{
public:
    virtual void onVideoSendStats(RStreamType streamType, RVideoSendStats &stats)
    {
        (void)streamType;
        (void)stats;
    }
    virtual void onVideoRecvStats(const std::list<RVideoRecvStats> &stats) { (void)stats; }
    virtual void onVideoCaptureCapabilityStats(const RVideoCaptureCapability &stats)
    {
        (void)stats;
    }
    virtual void onAudioSendStats(const RAudioSendStats &stats) { (void)stats; }
    virtual void onAudioRecvStats(const RAudioRecvStats &stats) { (void)stats; }
    virtual void onScreenSendStats(const RScreenSendStats &stats) { (void)stats; }
    virtual void onScreenRecvStats(const RScreenRecvStats &stats) { (void)stats; }
    virtual void onVideoSendBweStats(RVideoSendBweStats &stats) { (void)stats; }
    virtual void onVideoRecvBweStats(RVideoRecvBweStats &stats) { (void)stats; }
};

} // namespace rudvane
