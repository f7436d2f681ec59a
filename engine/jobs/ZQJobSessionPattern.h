#pragma once

// The steps every indication job shares: the Start line, the check that the
// user has not left the conference, the state check and the End line.

#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {
namespace jobpattern {

// Logs the Start line; true when the user has left and the job is to be
// ignored (the ignore line is logged then).
inline bool StartIgnored(ShareWorkCenter *wc, const char *name, const char *fn)
{
    ZQ_INFO("%s %s Start", name, fn);
    if (!wc->isUserExit)
        return false;
    ZQ_INFO("User exit conference, ignore this  %s %s ", name, fn);
    return true;
}

inline void Start(const char *name, const char *fn)
{
    ZQ_INFO("%s %s Start", name, fn);
}

inline int End(const char *name, const char *fn)
{
    ZQ_INFO("%s %s End", name, fn);
    return 0;
}

// The state error the cascade and roll-call indications log when they
// arrive in a state they do not act in.
inline void StateError(const char *name, const char *fn, int line, int state)
{
    ZQ_ERROR("%s %s:%d conference sts err. conference->eng_status=%d", name, fn, line, state);
}

} // namespace jobpattern
} // namespace VimoroRtc
