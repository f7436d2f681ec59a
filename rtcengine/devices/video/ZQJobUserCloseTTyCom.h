#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

namespace VimoroRtc {

// Closes the PTZ serial port of the custom video-device manager on the
// worker thread (type 5071); posted when a device on the USB serial adapter
// is closed.
class FEROLIN_EXPORT ZQJobUserCloseTTyCom : public ZQJobBase
{
public:
    explicit ZQJobUserCloseTTyCom(ShareWorkCenter *conference);
    int Execute() override;
    int value1 = 0, value2 = 0, value3 = 0;
};

} // namespace VimoroRtc
