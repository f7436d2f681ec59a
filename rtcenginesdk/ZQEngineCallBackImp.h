#pragma once

#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcengine/managers/ZQEngineCallback.h"

namespace VimoroRtc {

class ZentrolImp;

// The SDK's engine callback: records the own user id of a join and, when the engine puts the
// terminal out, stops the local media and leaves through the room-control manager. Called on
// the engine's threads; detach (the SDK object's destroy) waits for a call in progress and
// keeps later ones away from the SDK object.
class GOSTREV_EXPORT ZQEngineCallBackImp : public ZQEngineCallback
{
public:
    explicit ZQEngineCallBackImp(ZentrolImp *owner);
    void onChannelJoinIndication(int32_t result, int32_t userId) override ZQ_EXCLUDES(m_lock);
    void onChannelLeaveIndication(std::string reason, int32_t code) override ZQ_EXCLUDES(m_lock);
    void detach() ZQ_EXCLUDES(m_lock);

private:
    Zq::RMutex m_lock;
    ZentrolImp *m_owner ZQ_GUARDED_BY(m_lock);
};

} // namespace VimoroRtc
