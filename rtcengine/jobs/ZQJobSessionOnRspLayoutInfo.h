#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include <vector>

namespace VimoroRtc {

// The answer to the layout request (type 4037); auto-poll panes keep their
// poll tables.
class FEROLIN_EXPORT ZQJobSessionOnRspLayoutInfo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspLayoutInfo(ShareWorkCenter *conference);
    int Execute() override;
    std::vector<IFOSTREL::LayoutRecord> layouts;
};

} // namespace VimoroRtc
