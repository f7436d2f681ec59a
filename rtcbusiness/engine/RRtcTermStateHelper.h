#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zq {
namespace RRtc {

class RRazUvodaCache;

// Reads and changes one terminal's state record in the conference state
// cache of the plug-in manager's master control: fetch a copy, change it,
// store it back. Without a master control or cache the queries answer
// their defaults and the changes do nothing. The video-control power of a
// user, which the state record does not carry, is kept here.
class RTCSHARED_EXPORT RRtcTermStateHelper
{
public:
    static bool isHandUp(unsigned termId);
    static int64_t suidOfTerm(unsigned termId);
    static unsigned termIdOfSuid(int suid);
    static std::string nameOfSuid(int suid);
    // 1 (no control) for a user nobody set.
    static int videoPower(int suid);
    static void setVideoPower(int suid, int power);
    // state in the cache's coding: 0 none, 1 muted, 2 open.
    static void setAudioState(int suid, int state);
    // termId 0 is the own terminal.
    static void setHandUp(unsigned termId, bool up);
    static void setNickName(unsigned termId, const std::string &name);
    static void updateVideoAndAudioState(bool rejoin, int videoState, bool audio);
    static void setCameraState(int suid, int state);

private:
    static RRazUvodaCache *cache();
    static RMutex &powerLock();
    static std::map<int, int> &powers() ZQ_REQUIRES(powerLock());
};

} // namespace RRtc
} // namespace Zq
