/*
 * The three exports take their result from answer() and never read their unnamed arguments.
 */
#include "nativehelpers/zentrol/Zentrol.h"

namespace {

int answer()
{
    return 1;
}

} // namespace

int CreateZentrol(void **)
{
    return answer();
}

int CreateZQDifferentRtcEngine(void **, ZQEngineCreateType)
{
    return answer();
}

int DeleteZentrol(void **)
{
    return answer();
}
