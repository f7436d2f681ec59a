#pragma once

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The conference status answer (type 4041): converted on the worker into
// the engine's status, which brings the share properties, the live address
// and the co-host marks up to date, and reported to the room-control
// callback (or kept in the work centre while it cannot be reported).
class FEROLIN_EXPORT ZQJobSessionOnRspConfStatus : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspConfStatus(ShareWorkCenter *conference);
    int Execute() override;

    // A status as a failed answer reports it and as the conversion starts:
    // every member at its default (subtitles rolling at speed 2, the second
    // carried integer 1).
    static ConfStatus DefaultStatus();
    // The status as the engine's log shows it, one information line a member
    // group.
    static void LogStatus(const ConfStatus &status);

    bool isok = false;
    uint64_t confid = 0;
    // The call server's record and result, copied whole by the event sink.
    IFOSTREL::ConfStatusRecord record;
    ZQConferenceAbnormal reason;

private:
    ConfStatus Convert(ShareWorkCenter *wc) const;
    void MarkCoHosts(ShareWorkCenter *wc, ConfStatus &status) const;
};

} // namespace VimoroRtc
