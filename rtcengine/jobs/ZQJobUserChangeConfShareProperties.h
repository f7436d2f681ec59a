#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>

namespace VimoroRtc {

// Changes who may share, the share limit and the watermark (type 5072);
// mask 0x10, 0x20 and 0x40 name what the caller changes.
class FEROLIN_EXPORT ZQJobUserChangeConfShareProperties : public ZQJobBase
{
public:
    explicit ZQJobUserChangeConfShareProperties(ShareWorkCenter *conference);
    int Execute() override;
    ZQConfigureDualVideo properties;
    int mask = 0;
};

} // namespace VimoroRtc
