#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Mutes the own microphone or another terminal's audio (type 5013).
class FEROLIN_EXPORT ZQJobUserMuteAudio : public ZQJobBase
{
public:
    explicit ZQJobUserMuteAudio(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int target = 0;
    int sponsor = -1;
};

} // namespace VimoroRtc
