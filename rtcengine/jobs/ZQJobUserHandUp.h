#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Raises or lowers the own hand (type 5009).
class FEROLIN_EXPORT ZQJobUserHandUp : public ZQJobBase
{
public:
    explicit ZQJobUserHandUp(ShareWorkCenter *conference);
    int Execute() override;
    bool ishandup = false;
};

} // namespace VimoroRtc
