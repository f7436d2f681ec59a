#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Another terminal of the own account changed its type information
// (type 4071); the terminal table is not changed.
class FEROLIN_EXPORT ZQJobSessionOnIndChangeTerInfo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChangeTerInfo(ShareWorkCenter *conference);
    int Execute() override;
    int changestermid = 0;
    bool fromtypePresent = false;
    int fromtype = 0;
    bool termtypePresent = false;
    int termtype = 0;
    bool producttypePresent = false;
    int producttype = 0;
};

} // namespace VimoroRtc
