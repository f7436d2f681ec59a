#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

// Read access to the video-selection table of the conference cache: the
// selections of one mode or of all modes.
//
// Threads: whoever delivers the message; the table lives in the cache.
class RTCSHARED_EXPORT RRtcVTableProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcVTableProcess(RRtcMasterControl *ctrl);
    ~RRtcVTableProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
};

} // namespace Zq::RRtc
