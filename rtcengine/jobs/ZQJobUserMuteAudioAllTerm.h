#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Mutes or unmutes every terminal (type 5023).
class FEROLIN_EXPORT ZQJobUserMuteAudioAllTerm : public ZQJobBase
{
public:
    explicit ZQJobUserMuteAudioAllTerm(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool is_mute = false;
    int value = 0;
};

} // namespace VimoroRtc
