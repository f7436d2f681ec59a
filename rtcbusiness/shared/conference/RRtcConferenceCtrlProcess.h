#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRtcConferenceEngine;

// Conference controls: the conference's text messages, recording and live
// broadcasting asked by the user, the record and live states the engine
// reports, the lock, call waiting and the rejoin limits. Recording and live
// broadcasting are the chair's or a co-host's to start and stop; the engine
// is not asked for anyone else.
//
// Threads: whoever delivers the message; no state of its own.
class RTCSHARED_EXPORT RRtcConferenceCtrlProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcConferenceCtrlProcess(RRtcMasterControl *ctrl);
    ~RRtcConferenceCtrlProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

    // The engine's record and live reports, for the conference state
    // manager (103 while it carries neither).
    virtual slothjson::RMessageResponse_t updateRecordStatus(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t updateLiveStatus(slothjson::RMessage_t *msg);

private:
    RRtcConferenceEngine *engine() const;
    bool chairOrCoHost() const;
    slothjson::RMessageResponse_t sendImMessage(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t sendFtpMessage(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t rejoinInfo(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t record(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t live(slothjson::RMessage_t *msg);
};

} // namespace Zq::RRtc
