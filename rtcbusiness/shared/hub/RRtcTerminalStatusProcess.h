#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The state of one terminal: audio and video, nickname, hands, special
// type, information, encoder parameters and video sources. Most notices come
// from the engine ("rtcengine"), which are applied through the terminal
// manager, pushed to the user interface and announced to the bus
// subscribers; some come from the user interface. Runs on the caller's thread.
class RTCSHARED_EXPORT RRtcTerminalStatusProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcTerminalStatusProcess(RRtcMasterControl *ctrl);
    ~RRtcTerminalStatusProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    slothjson::RMessageResponse_t updateVideoParams(slothjson::RMessage_t *msg);
    void publish_status_notice(const std::string &topic, const std::string &data);
    void flagSelection();
    int suidOf(int termId);
};

} // namespace RRtc
} // namespace Zq
