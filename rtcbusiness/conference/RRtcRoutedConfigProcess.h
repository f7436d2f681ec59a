#pragma once

#include "rtcbusiness/conference/RRtcConfigProcess.h"
#include "rtcbusiness/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

#include <memory>

namespace Zq::RRtc {

// The router's entry of the configuration topics: the configuration process
// over the master control's configuration manager, under the class name the
// routing table lists.
class RTCSHARED_EXPORT RRtcRoutedConfigProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcRoutedConfigProcess(RRtcMasterControl *ctrl);
    ~RRtcRoutedConfigProcess() override;

    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    const std::unique_ptr<RRtcConfigProcess> m_config;
};

} // namespace Zq::RRtc
