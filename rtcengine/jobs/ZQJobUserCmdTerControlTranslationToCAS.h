#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Switches translation in the cascade (type 5092).
class FEROLIN_EXPORT ZQJobUserCmdTerControlTranslationToCAS : public ZQJobBase
{
public:
    explicit ZQJobUserCmdTerControlTranslationToCAS(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int optype = 0;
};

} // namespace VimoroRtc
