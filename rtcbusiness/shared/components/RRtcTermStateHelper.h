#pragma once

#include "rtcshared_export.h"

#include <cstdint>
#include <string>

namespace Zq {
namespace RRtc {

class RRazUvodaCache;

// Reads and changes one terminal's state record in the conference state
// cache of the plug-in manager's master control: fetch a copy, change it,
// store it back. Without a master control or cache the queries answer
// their defaults and the changes do nothing.
class RTCSHARED_EXPORT RRtcTermStateHelper
{
public:
    // A state of the components (1 on, 2 off) in the cache's reversed coding
    // (1 muted or closed, 2 open), and back: 1 and 2 swap, anything else is
    // 0.
    static int toCacheState(int state) { return state == 1 ? 2 : state == 2 ? 1 : 0; }
    static bool isHandUp(unsigned termId);
    static int64_t suidOfTerm(unsigned termId);
    static unsigned termIdOfSuid(int suid);
    static std::string nameOfSuid(int suid);
    // 1 (no control) for a user nobody set or the cache does not hold; a
    // user the cache does not hold keeps no power.
    static int videoPower(int suid);
    static void setVideoPower(int suid, int power);
    // state in the cache's coding: 0 none, 1 muted, 2 open.
    static void setAudioState(int suid, int state);
    // termId 0 is the own terminal.
    static void setHandUp(unsigned termId, bool up);
    static void setNickName(unsigned termId, const std::string &name);
    static void updateVideoAndAudioState(bool rejoin, int videoState, bool audio);
    // state in the cache's coding: 0 none, 1 closed, 2 open.
    static void setCameraState(int suid, int state);
    // The co-host flag of the user's terminal state.
    static void setCoHost(int suid, bool coHost);

private:
    static RRazUvodaCache *cache();
};

} // namespace RRtc
} // namespace Zq
