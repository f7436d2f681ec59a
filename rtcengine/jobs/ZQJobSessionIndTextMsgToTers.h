#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A text message to every terminal (type 4028).
class FEROLIN_EXPORT ZQJobSessionIndTextMsgToTers : public ZQJobBase
{
public:
    explicit ZQJobSessionIndTextMsgToTers(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int from_stermid = 0;
    std::string text;
};

} // namespace VimoroRtc
