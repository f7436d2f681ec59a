#pragma once

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace VimoroRtc {

// A terminal joined the conference (type 4007).
class FEROLIN_EXPORT ZQJobSessionOnIndNewTerJoinConf : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndNewTerJoinConf(ShareWorkCenter *conference);
    // With the call server's record copied in as the job is made.
    ZQJobSessionOnIndNewTerJoinConf(ShareWorkCenter *conference,
                                    const IFOSTREL::TermRecord &record);
    int Execute() override;
    // A burst of joins allocates on the call-server thread and frees on the
    // worker: the memory is recycled (ZQJobRecycler) instead of going through
    // the heap each time.
    static void *operator new(std::size_t size);
    static void operator delete(void *p, std::size_t size) noexcept;
    uint64_t confid = 0;
    // The call server's record, written into the terminal's table entry on
    // the worker.
    IFOSTREL::TermRecord record;
};

} // namespace VimoroRtc
