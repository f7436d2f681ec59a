#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>

namespace VimoroRtc {

// The screen frames the business library captures itself.
class RudvaneExternalScreenSource
{
public:
    // The low byte is the flag: set, desktop-capture frames are dropped. Answers 0.
    virtual int32_t setEnabled(int32_t enabled) = 0;
    // The frame (not copied) goes to the engine while the screen is shared and not paused.
    virtual int32_t putFrame(uint8_t *data, int32_t length, ZQMediaFormat *format) = 0;
    virtual ~RudvaneExternalScreenSource() = default;
};

class ZQScreenSourceManager
{
public:
    virtual void reserved00(int32_t, int32_t) = 0;
    virtual void reserved01(int32_t, int32_t) = 0;
    virtual int32_t reserved02(int32_t) = 0;
    virtual int32_t reserved03(int32_t) = 0;
    virtual int32_t reserved04(int32_t) = 0;
    virtual int32_t reserved05(int32_t) = 0;
    virtual int32_t reserved06(int32_t, int32_t) = 0;
    virtual int32_t reserved07(int32_t) = 0;
    virtual int32_t reserved08() = 0;
    virtual int32_t reserved09(int32_t) = 0;
    virtual int32_t reserved10(int32_t, int32_t) = 0;
    virtual int32_t reserved11(int32_t, int32_t) = 0;
    virtual int32_t reserved12(int32_t, int32_t) = 0;
    virtual int32_t reserved13(int32_t, int32_t) = 0;
    virtual int32_t reserved14(int32_t) = 0;
    virtual int32_t reserved15(int32_t) = 0;
    virtual int32_t reserved16(int32_t) = 0;
    virtual int32_t reserved17(int32_t) = 0;
    virtual RudvaneExternalScreenSource *getExternalScreenSource() = 0;
    virtual ~ZQScreenSourceManager() = default;
};

} // namespace VimoroRtc
