#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The conference mode changed (type 4039). While the engine is away after a
// lost call server, the cached status follows the mode for the re-join.
class FEROLIN_EXPORT ZQJobSessionOnIndChangeConfMode : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChangeConfMode(ShareWorkCenter *conference);
    int Execute() override;
    int newconfmode = 0;
};

} // namespace VimoroRtc
