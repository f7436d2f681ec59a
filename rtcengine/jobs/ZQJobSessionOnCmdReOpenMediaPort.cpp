/*
 * Redirects the media session to another media processor by building five remote addresses, which
 * share one IP and differ in ports, and setting them in a single call. It acts only in status
 * GSTATUS_INCONF.
 */
#include "rtcengine/jobs/ZQJobSessionOnCmdReOpenMediaPort.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <cstdio>

namespace VimoroRtc {

ZQJobSessionOnCmdReOpenMediaPort::ZQJobSessionOnCmdReOpenMediaPort(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4024;
}

int ZQJobSessionOnCmdReOpenMediaPort::Execute()
{
    static const char *const kName = "ZQJobSessionOnCmdReOpenMediaPort";
    static const char *const kFn = "ZQJobSessionOnCmdReOpenMediaPort::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("netmp_ip=%s,a_rtp=%d,a_rtcp=%d,v_rtp=%d,v_rtcp=%d,v2_rtp=%d,v2_rtcp=%d,v3_rtp=%d,"
            "v3_rtcp=%d,d_rtp=%d,d_rtcp=%d.",
            netmp_ip.c_str(), a_rtp, a_rtcp, v_rtp, v_rtcp, v2_rtp, v2_rtcp, v3_rtp, v3_rtcp, d_rtp,
            d_rtcp);
    // Each row holds RTCP first and RTP second, and the row index becomes the address id. With
    // a_rtp=5000 and a_rtcp=5001, entry 0 gets port1=5001 and port2=5000. Reordering rows or
    // columns would send streams to the wrong ports.
    const int pairs[5][2] = {
        {a_rtcp, a_rtp}, {v_rtcp, v_rtp}, {v2_rtcp, v2_rtp}, {v3_rtcp, v3_rtp}, {d_rtcp, d_rtp}};
    ZQRemoteAddress addrs[5];
    for (int i = 0; i < 5; ++i) {
        addrs[i].id = i;
        addrs[i].port1 = static_cast<uint16_t>(pairs[i][0]);
        addrs[i].port2 = static_cast<uint16_t>(pairs[i][1]);
        // The bounded copy always terminates the string; text longer than the field is cut.
        std::snprintf(addrs[i].addr, sizeof addrs[i].addr, "%s", netmp_ip.c_str());
    }
    if (MediaBase *media = wc->GetMedia())
        media->MediaSetRemoteAddress(addrs, 5);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
