#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Switches the own speaker (type 5046); other terminals' ids are ignored.
class FEROLIN_EXPORT ZQJobUserPlayOutAudio : public ZQJobBase
{
public:
    explicit ZQJobUserPlayOutAudio(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int target = 0;
    bool on = false;
};

} // namespace VimoroRtc
