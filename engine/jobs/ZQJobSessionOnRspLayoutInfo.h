#pragma once

#include "engine/jobs/ZQJobBase.h"

#include "platform/callserver/IFostrel.h"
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
