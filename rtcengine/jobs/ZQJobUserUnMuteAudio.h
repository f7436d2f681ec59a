#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Unmutes the own microphone or asks the MC to open another terminal's
// audio (type 5014).
class FEROLIN_EXPORT ZQJobUserUnMuteAudio : public ZQJobBase
{
public:
    explicit ZQJobUserUnMuteAudio(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int stermid = 0;
    int sponsorid = -1;
};

} // namespace VimoroRtc
