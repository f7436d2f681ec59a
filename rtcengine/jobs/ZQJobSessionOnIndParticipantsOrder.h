#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>
#include <utility>

namespace VimoroRtc {

// The complete order of the participant list (type 4083); a participant it
// does not name has no order number.
class FEROLIN_EXPORT ZQJobSessionOnIndParticipantsOrder : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndParticipantsOrder(ShareWorkCenter *conference);
    int Execute() override;
    std::list<std::pair<uint32_t, uint32_t>> orders; // suid, orderno
};

} // namespace VimoroRtc
