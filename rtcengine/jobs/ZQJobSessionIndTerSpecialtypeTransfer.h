#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// A terminal changed its special type (type 4052); a terminal that becomes
// a common participant (0) gets its audio receive channel.
class FEROLIN_EXPORT ZQJobSessionIndTerSpecialtypeTransfer : public ZQJobBase
{
public:
    explicit ZQJobSessionIndTerSpecialtypeTransfer(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int nspclterid = 0;
    int nspcltype = 0;
};

} // namespace VimoroRtc
