#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// Replaces the stored command table and reads one command of it by type,
// through the GUI manager. The table can carry login data, so nothing of a
// request's data is logged. Runs on the caller's thread.
class RTCSHARED_EXPORT RRtcGuiProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcGuiProcess(RRtcMasterControl *ctrl);
    ~RRtcGuiProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
};

} // namespace RRtc
} // namespace Zq
