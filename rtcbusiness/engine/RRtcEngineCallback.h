#pragma once

#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRtcControl;

// The engine observer of the control core: turns engine events into cache
// changes and bus messages through its control. This form holds the control
// it serves; registering with the engine wrapper and the event handlers come
// with the engine bridge. The control core builds it first and deletes it
// only after the engine is released, so no engine thread can reach it once
// it is gone.
class RTCSHARED_EXPORT RRtcEngineCallback
{
public:
    explicit RRtcEngineCallback(RRtcControl *control);
    virtual ~RRtcEngineCallback();
    RRtcEngineCallback(const RRtcEngineCallback &) = delete;
    RRtcEngineCallback &operator=(const RRtcEngineCallback &) = delete;

    RRtcControl *control() const { return m_control; }

private:
    RRtcControl *const m_control;
};

} // namespace Zq::RRtc
