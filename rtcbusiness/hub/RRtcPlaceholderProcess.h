#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq {
namespace RRtc {

// Stands in the routing table for a process that the library does not hold
// yet: it keeps the endpoint and action of every message it is given and
// answers 103 "nonsupport" with empty data, so a caller learns that nothing
// served the request. Messages may arrive from any thread.
class RTCSHARED_EXPORT RRtcPlaceholderProcess : public RRtcRoutedProcess
{
public:
    RRtcPlaceholderProcess(RRtcMasterControl *ctrl, const std::string &className);
    ~RRtcPlaceholderProcess() override;

    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

    // "<action>:<endpoint>" of each message, oldest first.
    std::list<std::string> received() const;

private:
    slothjson::RMessageResponse_t record(const slothjson::RMessage_t *msg);

    mutable RMutex m_lock;
    std::list<std::string> m_received ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
