#pragma once

#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The application topics, dispatched by action and then by topic, worked
// through the login manager. Reached only through a route added for it by
// class name. Runs on the caller's thread.
class RTCSHARED_EXPORT RMsgAppProcess : public RMessageProcessor
{
public:
    RMsgAppProcess();
    ~RMsgAppProcess() override;

    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
};

} // namespace RRtc
} // namespace Zq
