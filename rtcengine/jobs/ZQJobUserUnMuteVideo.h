#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// Opens the own camera sources again, or asks another terminal to open its
// cameras (type 5016).
class FEROLIN_EXPORT ZQJobUserUnMuteVideo : public ZQJobBase
{
public:
    explicit ZQJobUserUnMuteVideo(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int stermid = 0;
    int sponsorid = 0;
    std::list<int> srcids;
};

} // namespace VimoroRtc
