#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Locks or unlocks the conference (type 5024).
class FEROLIN_EXPORT ZQJobUserLockConf : public ZQJobBase
{
public:
    explicit ZQJobUserLockConf(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool is_lock = false;
    int value = 0;
};

} // namespace VimoroRtc
