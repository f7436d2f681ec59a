#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include <cstdint>
#include <vector>

namespace VimoroRtc {

// Lifts the lock of a terminal's video (type 5018).
class FEROLIN_EXPORT ZQJobUserUnLockVideo : public ZQJobBase
{
public:
    explicit ZQJobUserUnLockVideo(ShareWorkCenter *conference);
    int Execute() override;
    int unlockid = 0; // the terminal whose video is unlocked
    int value = 0;
    std::vector<int32_t> srcids;
};

} // namespace VimoroRtc
