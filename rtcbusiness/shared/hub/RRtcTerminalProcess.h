#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq {
class RRazUvodaItemState;
namespace RRtc {

// The terminal topics: the whole list the engine reports, participants
// added or removed, one terminal joining, one leaving with a reason, and the
// queries of terminal states. Applies them through the terminal, conference
// state and mode managers, pushes them to the user interface and publishes
// terminal notices to the bus subscribers. Runs on the caller's thread.
class RTCSHARED_EXPORT RRtcTerminalProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcTerminalProcess(RRtcMasterControl *ctrl);
    ~RRtcTerminalProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    slothjson::RMessageResponse_t updateTerminals(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t terminalLeft(slothjson::RMessage_t *msg);
    void publish_terminal_notice(const std::string &topic, const std::string &data);
    void publishLeaveInfo(const Zq::RRazUvodaItemState &state);
    void pushMessage(const slothjson::RMessage_t &msg);
};

} // namespace RRtc
} // namespace Zq
