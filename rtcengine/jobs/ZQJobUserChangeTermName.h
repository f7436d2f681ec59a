#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Renames the own terminal (type 5010).
class FEROLIN_EXPORT ZQJobUserChangeTermName : public ZQJobBase
{
public:
    explicit ZQJobUserChangeTermName(ShareWorkCenter *conference);
    int Execute() override;
    std::string name;
};

} // namespace VimoroRtc
