#pragma once

#include "messages/RMessageResult_t.h"
#include "rtcbusiness/engine/RRtcComponent.h"

#include <cstdint>
#include <string>

namespace slothjson {
struct RTermsInfo_t;
}

namespace Zq {
namespace RRtc {

// The terminals of the room. This form has no engine behind it: the engine
// operations answer their engine-failure results, nobody is a co-host, and
// the terminal list is the (empty) terms record it was built over.
class RTCSHARED_EXPORT RRtcTermComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRtcTermComponent(slothjson::RTermsInfo_t *termsInfo);
    ~RRtcTermComponent() override;

    int componetType() const override;
    std::string getSignName() const override;

    // False for an empty name and while no engine renames.
    virtual bool changeLocalName(const std::string &name);
    // 104 for user id 0; otherwise 106 "DelParticipants fail".
    virtual slothjson::RMessageResult_t dropUser(uint64_t userId);
    virtual bool getIsCoHost(uint64_t userId);
    virtual bool getOwnIsCoHost();
    // 104 with empty data without request; otherwise 100 with the terms record.
    virtual slothjson::RMessageResponse_t getTermList(slothjson::RMessage_t *request);
    // 106 "sdk MuteAudio fail" / "sdk UnMuteAudio fail".
    virtual slothjson::RMessageResult_t muteAudio();
    virtual slothjson::RMessageResult_t unmuteAudio();
    // 106 "sdk setHandUp fail".
    virtual slothjson::RMessageResult_t setHandUp(bool up);

protected:
    // The record the component works on; not owned.
    slothjson::RTermsInfo_t *record() const { return m_termsInfo; }

private:
    slothjson::RTermsInfo_t *m_termsInfo;
};

} // namespace RRtc
} // namespace Zq
