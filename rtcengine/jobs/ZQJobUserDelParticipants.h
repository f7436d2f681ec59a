#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <vector>

namespace VimoroRtc {

// Removes terminals from the conference (type 5042).
class FEROLIN_EXPORT ZQJobUserDelParticipants : public ZQJobBase
{
public:
    explicit ZQJobUserDelParticipants(ShareWorkCenter *conference);
    int Execute() override;
    int value = 0;
    std::vector<uint32_t> terms;
    int joincasconf = 0;
};

} // namespace VimoroRtc
