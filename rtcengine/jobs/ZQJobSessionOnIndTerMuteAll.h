#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair muted or unmuted every terminal (type 4032). Muting forces the
// local microphone off (the chair and co-hosts are exempt); unmuting lifts
// that force and keeps a mute the user chose.
class FEROLIN_EXPORT ZQJobSessionOnIndTerMuteAll : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerMuteAll(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int is_mute = 0;
};

} // namespace VimoroRtc
