#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Tells the other terminals of a running status (type 5025).
class FEROLIN_EXPORT ZQJobUserRunningStatusNotify : public ZQJobBase
{
public:
    explicit ZQJobUserRunningStatusNotify(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int status_class = 0;
    int status_sub_class = 0;
    std::string text;
};

} // namespace VimoroRtc
