#pragma once

#include "rtcbusiness/shared/hub/RMessageHandler.h"
#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The login topics. Its table is empty, so the bus answers every message
// 101; get, update and remove serve callers that use it directly.
class RTCSHARED_EXPORT RMsgLoginProcess : public RMessageProcessor,
                                          public RMessageHandler<RMsgLoginProcess>
{
public:
    RMsgLoginProcess();
    ~RMsgLoginProcess() override;

    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
    virtual void initHandlers();
};

} // namespace RRtc
} // namespace Zq
