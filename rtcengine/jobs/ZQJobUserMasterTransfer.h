#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Hands the chair to another terminal (type 5012). The chair changes here
// at once, so later chair checks see the new chair before the MC answers.
class FEROLIN_EXPORT ZQJobUserMasterTransfer : public ZQJobBase
{
public:
    explicit ZQJobUserMasterTransfer(ShareWorkCenter *conference);
    int Execute() override;
    int newmaster = 0;
};

} // namespace VimoroRtc
