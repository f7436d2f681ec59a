/*
 * Keeps the current room engine in one atomic pointer: install() swaps it, current() reads it, and
 * neither deletes an engine.
 */
#include "rtcbusiness/shared/enginebridge/RRtcRoomEngine.h"

#include <atomic>

namespace Zq {
namespace RRtc {

namespace {
std::atomic<RRtcRoomEngine *> g_engine{nullptr};
}

RRtcRoomEngine::~RRtcRoomEngine() = default;

RRtcRoomEngine *RRtcRoomEngine::current()
{
    return g_engine.load();
}

void RRtcRoomEngine::install(RRtcRoomEngine *engine)
{
    g_engine.store(engine);
}

} // namespace RRtc
} // namespace Zq
