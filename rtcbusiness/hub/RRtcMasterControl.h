#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <atomic>

namespace Zq {
namespace RRtc {

class RDaveVOCallback;
class RRazUvodaCache;

// The owner of every business object of the library and the gate to the
// user interface. This form holds what the business base reaches: the cache
// (none yet), the user-interface callback, the push path and the request
// path to the user interface. Construction of the sub-businesses, the router,
// the bus and the message entry points are added with the master control.
class RTCSHARED_EXPORT RRtcMasterControl
{
public:
    RRtcMasterControl();
    virtual ~RRtcMasterControl();
    RRtcMasterControl(const RRtcMasterControl &) = delete;
    RRtcMasterControl &operator=(const RRtcMasterControl &) = delete;

    // The conference state cache; null while none is attached.
    RRazUvodaCache *cache() const;
    RDaveVOCallback *daveVoCallback() const;
    // Not owned; a null pointer detaches. The caller keeps the callback alive
    // until it has registered another one or destroyed this object.
    void setDaveVOCallback(RDaveVOCallback *callback);

    // Hands a copy, its sender stamped "razuvoda", to the callback's
    // recv_push_msg on this thread and returns its answer; -1 without callback.
    int push_msg(const slothjson::RMessage_t &msg);
    // The compact JSON text of a copy whose sender is "razuvoda" goes to the
    // callback's recv_msg; without callback the 102 "unknow" reply.
    slothjson::RMessageResponse_t handle_message_to_davevo(const slothjson::RMessage_t &msg);

protected:
    // The cache belongs to the control core; the full master control sets it.
    void setCache(RRazUvodaCache *cache);

private:
    std::atomic<RRazUvodaCache *> m_cache{nullptr};
    std::atomic<RDaveVOCallback *> m_daveVoCallback{nullptr};
};

} // namespace RRtc
} // namespace Zq
