#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include <cstdint>

namespace VimoroRtc {

// The MC shows a multi-screen layout (type 4038).
class FEROLIN_EXPORT ZQJobSessionOnCmdSetMultiScreenLayout : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCmdSetMultiScreenLayout(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    IFOSTREL::LayoutRecord layout;
};

} // namespace VimoroRtc
