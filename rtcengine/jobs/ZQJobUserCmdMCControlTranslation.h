#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Switches translation in the conference (type 5092).
class FEROLIN_EXPORT ZQJobUserCmdMCControlTranslation : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCControlTranslation(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int optype = 0;
};

} // namespace VimoroRtc
