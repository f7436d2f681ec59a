// The one place that says which RTC facade the meeting engine drives.
#include "meetingui/engine/RFakeRtcFacade.h"
#include "meetingui/engine/RRtcFacade.h"
#include "meetingui/engine/RRtcRoomListener.h"
#include "platform/corelib/RMutex.h"

#include <memory>

namespace Zq::RDaveVOPresenter {

namespace {
// Guards the pointer for creation and removal; the object it points to is used without this lock.
Zq::RMutex g_facadeMutex;
std::unique_ptr<RRtcFacade> g_facade ZQ_GUARDED_BY(g_facadeMutex);
} // namespace

RRtcFacade::~RRtcFacade() = default;
RRtcRoomListener::~RRtcRoomListener() = default;

RRtcFacade *createRtcFacade()
{
    Zq::RMutexLocker lock(g_facadeMutex);
    // Made once: later calls get the same object until destroyRtcFacade. The caller receives a
    // plain pointer and does not own it.
    if (!g_facade)
        g_facade = std::make_unique<RFakeRtcFacade>();
    return g_facade.get();
}

void destroyRtcFacade()
{
    // Declared outside the locked block, so the facade's destructor runs after the mutex is
    // released and cannot block on it.
    std::unique_ptr<RRtcFacade> facade;
    {
        Zq::RMutexLocker lock(g_facadeMutex);
        facade = std::move(g_facade);
    }
}

} // namespace Zq::RDaveVOPresenter
