#pragma once

#include "rtcbusiness/shared/hub/RMessageProcessorInterface.h"
#include "rtcshared_export.h"

#include <atomic>

namespace Zq {
namespace RRtc {

// Base of every bus processor: dispatches by action, answers 101 for what it
// does not handle and reaches the master control of the current bus.
class RTCSHARED_EXPORT RMessageProcessor : public RMessageProcessorInterface
{
public:
    RMessageProcessor();
    ~RMessageProcessor() override;

    // Action 0 get, 1 update, 2 remove, other actions 101; no message 104.
    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
    // The subscribers' `after` for the message's endpoint.
    void asynNotify(slothjson::RMessage_t *msg) override;
    RRtcMasterControl *masterControl() override;
    void setInternal(bool internal) override;
    bool isInternal() const override;
    std::string getSignName() override;

private:
    std::atomic<bool> m_internal{false};
};

} // namespace RRtc
} // namespace Zq
