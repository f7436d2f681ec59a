#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Draws or clears a label on the share (type 5020). The label's own ids are
// kept but not sent.
class FEROLIN_EXPORT ZQJobUserAddScreenLabel : public ZQJobBase
{
public:
    explicit ZQJobUserAddScreenLabel(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    ZQScreenLableAttr label;
};

} // namespace VimoroRtc
