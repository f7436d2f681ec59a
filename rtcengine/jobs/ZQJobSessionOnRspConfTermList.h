#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <list>

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The conference terminal list (type 4005): the terminal table is filled and
// the list reported.
class FEROLIN_EXPORT ZQJobSessionOnRspConfTermList : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspConfTermList(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int chairid = 0;
    int duoTermId = 0;
    std::list<TermInfo> terms;

private:
    void stopOwnShareAtServer(int line);
};

} // namespace VimoroRtc
