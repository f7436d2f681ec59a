#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Leaves the conference: tells the MC, winds the stack and the media down,
// clears the tables and reports the leave (type 5004).
class FEROLIN_EXPORT ZQJobUserExitConf : public ZQJobBase
{
public:
    explicit ZQJobUserExitConf(ShareWorkCenter *conference);
    int Execute() override;
    bool callWaiting = false;
    uint64_t confId = 0;
    int termId = 0;
    std::string reason;
    int exitCode = 0;

    // The leave code the application is told for an exit reason: the four
    // reasons of the call server's leave indications have their own codes.
    static int LeaveCode(const std::string &reason, int exitCode, bool *known);
};

} // namespace VimoroRtc
