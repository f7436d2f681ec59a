#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The translation permission of a terminal in the cascade changed
// (type 4090).
class FEROLIN_EXPORT ZQJobSessionOnIndCASChangeTranslationPermissionToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndCASChangeTranslationPermissionToTer(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t roomId = 0;
    int termid = 0;
    int permission = 1;
};

} // namespace VimoroRtc
