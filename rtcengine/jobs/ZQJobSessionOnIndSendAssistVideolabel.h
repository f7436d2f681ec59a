#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"

namespace VimoroRtc {

// An annotation label drawn on the share (type 4029).
class FEROLIN_EXPORT ZQJobSessionOnIndSendAssistVideolabel : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndSendAssistVideolabel(ShareWorkCenter *conference);
    int Execute() override;
    ZQScreenLableAttr label;
};

} // namespace VimoroRtc
