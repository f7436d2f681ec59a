#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Answers the MC's request to proxy a share (type 5022).
class FEROLIN_EXPORT ZQJobUserRspSendDualVideoProxy : public ZQJobBase
{
public:
    explicit ZQJobUserRspSendDualVideoProxy(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int avterid = 0;
    bool isok = false;
    std::string text;
};

} // namespace VimoroRtc
