#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// Reads and changes the option sets the cache keeps for the user interface:
// the video-selection options (a record), and the control-bar, title-bar and
// command options (texts passed through unchanged). No state of its own; runs
// on the caller's thread.
class RTCSHARED_EXPORT RRazuvodaOptionsProcess : public RRtcRoutedProcess
{
public:
    explicit RRazuvodaOptionsProcess(RRtcMasterControl *ctrl);
    ~RRazuvodaOptionsProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    slothjson::RMessageResponse_t update_selectvideo_options(const slothjson::RMessage_t &msg);
};

} // namespace RRtc
} // namespace Zq
