#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/components/RRefulMsgSubscriber.h"

namespace Zq::RRtc {

// The room's subscriber on the REST request thread: a room request queued
// there on the room topic ("v2:razuvoda:rooms:room") is the REST side of
// joining the room. It fills the service's join-meeting request from the
// room request and the public cache, asks the service through the meeting's
// REST business, and takes a "200" answer into the room record, the cache
// and the conference; every failure reaches the facade as the room's reply.
// Nothing in the library queues such a request; it is offered to callers of
// the REST thread. Runs on the REST request thread.
class CORVEND_EXPORT RRtcRoomRefulMsgSubscriber : public RRefulMsgSubscriber
{
public:
    RRtcRoomRefulMsgSubscriber();
    void handleMessage(const slothjson::RMessage_t &msg) override;
    std::string name() const override;
};

} // namespace Zq::RRtc
