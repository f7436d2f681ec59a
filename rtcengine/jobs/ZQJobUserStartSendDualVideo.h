#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Asks the MC to let the local terminal share its screen (type 5007).
class FEROLIN_EXPORT ZQJobUserStartSendDualVideo : public ZQJobBase
{
public:
    explicit ZQJobUserStartSendDualVideo(ShareWorkCenter *conference);
    int Execute() override;
    int a = 0;
    int avtype = 0;
    int sharedaudio = 0;
    bool isShareVideo = false;
};

} // namespace VimoroRtc
