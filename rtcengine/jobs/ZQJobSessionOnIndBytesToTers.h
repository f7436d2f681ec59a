#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"

namespace VimoroRtc {

// A message of bytes from a terminal to several terminals (type 4087).
class FEROLIN_EXPORT ZQJobSessionOnIndBytesToTers : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndBytesToTers(ShareWorkCenter *conference);
    int Execute() override;
    int fromterid = 0;
    ZQTermMessage message;
};

} // namespace VimoroRtc
