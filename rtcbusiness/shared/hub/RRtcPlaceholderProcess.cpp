/*
 * Answers get, update and remove alike through one path, which logs the endpoint and returns the
 * nonsupport result. The recording switch is a process-wide flag that each object copies when it
 * is made, so it has to be set before the placeholders are built.
 */
#include "rtcbusiness/shared/hub/RRtcPlaceholderProcess.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <atomic>

namespace Zq {
namespace RRtc {

namespace {
std::atomic<bool> g_recording{false};
}

RRtcPlaceholderProcess::RRtcPlaceholderProcess(RRtcMasterControl *ctrl,
                                               const std::string &className)
    : RRtcRoutedProcess(ctrl, className)
    , m_recording(g_recording.load())
{}

void RRtcPlaceholderProcess::setRecording(bool on)
{
    g_recording.store(on);
}

RRtcPlaceholderProcess::~RRtcPlaceholderProcess() = default;

slothjson::RMessageResponse_t RRtcPlaceholderProcess::get(slothjson::RMessage_t *msg)
{
    return record(msg);
}

slothjson::RMessageResponse_t RRtcPlaceholderProcess::update(slothjson::RMessage_t *msg)
{
    return record(msg);
}

slothjson::RMessageResponse_t RRtcPlaceholderProcess::remove(slothjson::RMessage_t *msg)
{
    return record(msg);
}

std::list<std::string> RRtcPlaceholderProcess::received() const
{
    // The list is copied under the lock, so the caller can walk its copy while messages still
    // arrive.
    RMutexLocker hold(m_lock);
    return m_received;
}

slothjson::RMessageResponse_t RRtcPlaceholderProcess::record(const slothjson::RMessage_t *msg)
{
    // A null message is answered from a default-made one and is neither recorded nor logged.
    if (!msg)
        return RMessage::RMessageTool::nonsupport_result(slothjson::RMessage_t());
    if (m_recording) {
        RMutexLocker hold(m_lock);
        m_received.push_back(std::to_string(msg->header.action) + ":" + msg->header.endpoint);
    }
    rtraceLog(2, "RRtcPlaceholderProcess::record::{0} not served yet:{1}", className(),
              msg->header.endpoint);
    return RMessage::RMessageTool::nonsupport_result(*msg);
}

} // namespace RRtc
} // namespace Zq
