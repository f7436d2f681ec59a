#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The main program's "action:device:" audio topics, handed to the master
// control's audio devices' manager; without one, and for the topics no
// manager serves, 103 "nonsupport" with empty data. Runs on the caller's
// thread and keeps nothing.
class RTCSHARED_EXPORT RRtcDeviceProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcDeviceProcess(RRtcMasterControl *ctrl);
    ~RRtcDeviceProcess() override;

    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
};

} // namespace RRtc
} // namespace Zq
