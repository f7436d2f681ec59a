#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Sends the cascade join request (type 5085); the engine is joining (3)
// once it is sent.
class FEROLIN_EXPORT ZQJobUserReqJoinCAS : public ZQJobBase
{
public:
    explicit ZQJobUserReqJoinCAS(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0;
    std::string confPwd;
    std::string termUName;
    uint32_t termUID = 0;
    int termtype = 2;
    int producttype = 0;
    int userCorpId = 0;
    int fromtype = 0;
    int usertype = 1;
    int mediagroupid = 0;
};

} // namespace VimoroRtc
