#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <list>

namespace VimoroRtc {

// The cascade's video selection (type 5086): receive channels open and
// close, the share receive switches, and the cascade server is told the
// whole selection with one command.
class FEROLIN_EXPORT ZQJobUserSelectCASVideo : public ZQJobBase
{
public:
    explicit ZQJobUserSelectCASVideo(ShareWorkCenter *conference);
    int Execute() override;
    std::list<RequestVideoParam> items;
};

} // namespace VimoroRtc
