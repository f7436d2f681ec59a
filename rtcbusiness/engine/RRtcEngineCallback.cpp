/*
 * Stores the control it serves; destruction leaves that control alone.
 */
#include "rtcbusiness/engine/RRtcEngineCallback.h"

namespace Zq::RRtc {

RRtcEngineCallback::RRtcEngineCallback(RRtcControl *control)
    : m_control(control)
{}

RRtcEngineCallback::~RRtcEngineCallback() = default;

} // namespace Zq::RRtc
