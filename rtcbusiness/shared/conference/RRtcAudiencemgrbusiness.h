#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

#include <atomic>
#include <string>

namespace Zq::RRtc {

class RRtcConferenceEngine;

// The audience of a large meeting: pages through the audience list the
// cache holds, answers the own ask-for-presidium status, leaves the cascade
// conference when the own audience membership ends, and applies the
// service's answer to the chair's acceptance of hand-ups (as the REST
// thread's audience consumer).
//
// Threads: the sender's; the REST answer on the REST thread. No lock of its
// own: each cache operation locks the cache's tables.
class RTCSHARED_EXPORT RRtcAudiencemgrbusiness : public RRtcBusiness,
                                                 public RRtcAudienceManagerSeam,
                                                 public RRestfulResultConsumer
{
public:
    explicit RRtcAudiencemgrbusiness(RRtcBusinessConfig config);
    ~RRtcAudiencemgrbusiness() override;

    // Not owned; null: the engine port's, else every call answers -1.
    void setEngine(RRtcConferenceEngine *engine);

    // One page of the audience list (code 100).
    slothjson::RMessageResponse_t getAudients(slothjson::RMessage_t *msg);
    // The own ask-for-presidium status (code 100).
    slothjson::RMessageResponse_t getAudientsAskStatus(slothjson::RMessage_t *msg);
    // The engine reports that an audience membership ended; code 100 always.
    slothjson::RMessageResponse_t AudienceLeave(slothjson::RMessage_t *msg);
    // Leaves the cascade conference: the engine's result.
    int AudienceLeave(const std::string &reason) override;
    // The service's answer to the chair's acceptance of hand-ups; the
    // request names the audience members it was about.
    void updateAudienceList(const slothjson::RMessageResponse_t &response,
                            const slothjson::RMessage_t &request);

    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request) override;

private:
    RRtcConferenceEngine *engine() const;

    std::atomic<RRtcConferenceEngine *> m_engine{nullptr};
};

} // namespace Zq::RRtc
