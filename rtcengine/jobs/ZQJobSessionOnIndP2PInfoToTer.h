#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <vector>

namespace VimoroRtc {

// The P2P addresses of a peer terminal (type 4027), for the media SDK.
class FEROLIN_EXPORT ZQJobSessionOnIndP2PInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndP2PInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    struct Address
    {
        uint32_t ip = 0;
        uint16_t port = 0;
    };
    int id = 0;
    uint8_t nat_typ = 0;
    Address mapped;
    int nSize = 0;
    std::vector<Address> local;
};

} // namespace VimoroRtc
