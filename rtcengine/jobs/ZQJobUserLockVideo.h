#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <vector>

namespace VimoroRtc {

// Locks video sources of a terminal (type 5017).
class FEROLIN_EXPORT ZQJobUserLockVideo : public ZQJobBase
{
public:
    explicit ZQJobUserLockVideo(ShareWorkCenter *conference);
    int Execute() override;
    int lock_stermid = 0;
    int value = 0;
    std::vector<int32_t> srcids;
};

} // namespace VimoroRtc
