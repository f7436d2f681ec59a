#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>

namespace VimoroRtc {

// Pauses or resumes sending the own share, and allows marks on it or no
// longer (type 5072).
class FEROLIN_EXPORT ZQJobUserChangeSendDualVideoStatus : public ZQJobBase
{
public:
    explicit ZQJobUserChangeSendDualVideoStatus(ShareWorkCenter *conference);
    int Execute() override;
    int termId = 0; // the own terminal when posted
    ZQConfigureDualVideo properties;
};

} // namespace VimoroRtc
