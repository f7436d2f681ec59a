#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The translation permission of a terminal changed (type 4090).
class FEROLIN_EXPORT ZQJobSessionOIndChangeTranslationPermission : public ZQJobBase
{
public:
    explicit ZQJobSessionOIndChangeTranslationPermission(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t roomId = 0;
    int termid = 0;
    int permission = 1;
};

} // namespace VimoroRtc
