#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"

namespace VimoroRtc {

// A message of bytes from another terminal to this one (type 4086).
class FEROLIN_EXPORT ZQJobSessionOnIndBytesToOtherTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndBytesToOtherTer(ShareWorkCenter *conference);
    int Execute() override;
    int fromterid = 0;
    ZQTermMessage message;
};

} // namespace VimoroRtc
