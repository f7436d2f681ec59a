#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <string>

namespace VimoroRtc {

// The result of switching translation in the cascade (type 4091).
class FEROLIN_EXPORT ZQJobSessionOnIndCASTranslationStateToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndCASTranslationStateToTer(ShareWorkCenter *conference);
    int Execute() override;
    int to_ter = 0;
    int code = 0;
    std::string text;
};

} // namespace VimoroRtc
