#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRtcAudiencemgrbusiness;

// The "audiences" topics: the audience queries go to the audience manager,
// the requests that need the service to the REST thread, the audience layout
// to the video-selection thread. Topics a handler does not serve answer 103.
//
// Threads: whoever delivers the message.
class RTCSHARED_EXPORT RRtcAudiencesProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcAudiencesProcess(RRtcMasterControl *ctrl);
    ~RRtcAudiencesProcess() override;

    // The router's rule names the topics; nothing of its own.
    void init_endpoints() override {}
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    RRtcAudiencemgrbusiness *manager() const;
    // Queued on the master control's REST thread; 100 echoing the request.
    slothjson::RMessageResponse_t queue(const slothjson::RMessage_t &msg);
};

} // namespace Zq::RRtc
