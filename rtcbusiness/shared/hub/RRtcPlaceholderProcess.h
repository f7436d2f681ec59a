#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq {
namespace RRtc {

// Stands in the routing table for a process that the library does not hold
// yet: it answers 103 "nonsupport" with empty data, so a caller learns that
// nothing served the request. Only when a test asks for it does it keep the
// endpoint and action of each message (a running program would keep them for
// ever). Messages may arrive from any thread.
class RTCSHARED_EXPORT RRtcPlaceholderProcess : public RRtcRoutedProcess
{
public:
    RRtcPlaceholderProcess(RRtcMasterControl *ctrl, const std::string &className);
    ~RRtcPlaceholderProcess() override;

    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

    // "<action>:<endpoint>" of each message received while recording was
    // on, oldest first.
    std::list<std::string> received() const;
    // Whether placeholders made from now on keep what they receive; off
    // unless a test turns it on.
    static void setRecording(bool on);

private:
    slothjson::RMessageResponse_t record(const slothjson::RMessage_t *msg);

    const bool m_recording;
    mutable RMutex m_lock;
    std::list<std::string> m_received ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
