#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include <cstdint>
#include <vector>

namespace VimoroRtc {

// The layout templates of the conference and its default template (type
// 4082).
class FEROLIN_EXPORT ZQJobSessionOnTemplateInfo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnTemplateInfo(ShareWorkCenter *conference);
    int Execute() override;
    std::vector<IFOSTREL::TemplateRecord> templates;
    uint64_t confdeftempid = 0;
};

} // namespace VimoroRtc
