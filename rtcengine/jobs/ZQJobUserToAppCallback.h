#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

namespace VimoroRtc {

// A media stream timed out (type 5058, on the session queue): kind 1 in a
// conference, 2 in a cascade, starts the reconnect series.
class FEROLIN_EXPORT ZQJobUserToAppCallback : public ZQJobBase
{
public:
    explicit ZQJobUserToAppCallback(ShareWorkCenter *conference);
    int Execute() override;
    int type = 0;
};

} // namespace VimoroRtc
