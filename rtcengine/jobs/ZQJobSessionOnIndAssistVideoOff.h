#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A share ended (type 4016): another terminal's, or the local one closed by
// the chair.
class FEROLIN_EXPORT ZQJobSessionOnIndAssistVideoOff : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndAssistVideoOff(ShareWorkCenter *conference);
    int Execute() override;
    int termid = 0;
};

} // namespace VimoroRtc
