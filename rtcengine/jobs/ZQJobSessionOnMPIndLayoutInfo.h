#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include <vector>

namespace VimoroRtc {

// The media processor changed the screen layouts (type 4040). Panes keep
// the server's terminal ids; the poll list is reported by the id rule.
class FEROLIN_EXPORT ZQJobSessionOnMPIndLayoutInfo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnMPIndLayoutInfo(ShareWorkCenter *conference);
    int Execute() override;
    std::vector<IFOSTREL::LayoutRecord> layouts;
};

} // namespace VimoroRtc
