/*
 * Keeps one process-wide bridge pointer in an atomic, so threads can swap and read it without a
 * lock.
 */
#include "rtcbusiness/engine/RRtcEngineBridge.h"

#include <atomic>

namespace Zq::RRtc {

namespace {
std::atomic<RRtcEngineBridge *> g_bridge{nullptr};
} // namespace

RRtcEngineBridge::~RRtcEngineBridge() = default;

RRtcEngineBridge *RRtcEngineBridge::installed()
{
    return g_bridge.load();
}

void RRtcEngineBridge::install(RRtcEngineBridge *bridge)
{
    // Replacing a bridge does not delete the old one.
    g_bridge.store(bridge);
}

} // namespace Zq::RRtc
