#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RReflectBase.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

class RRtcMasterControl;

// A handler of second-generation messages, found by topic in the bus's
// route tree.
class RTCSHARED_EXPORT RMessageProcessorInterface : public RReflectBase
{
public:
    ~RMessageProcessorInterface() override;
    // `notify` starts true; a processor clears it to suppress the subscribers'
    // `after` for this message.
    virtual slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg,
                                                        bool &notify) = 0;
    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) = 0;
    virtual void asynNotify(slothjson::RMessage_t *msg) = 0;
    virtual RRtcMasterControl *masterControl() = 0;
    virtual void setInternal(bool internal) = 0;
    virtual bool isInternal() const = 0;
    virtual std::string getSignName() = 0;
};

} // namespace RRtc
} // namespace Zq
