#include "rtcengine/jobs/ZQJobSessionOnIndConfAllMPIInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndConfAllMPIInfoToTer::ZQJobSessionOnIndConfAllMPIInfoToTer(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4036;
}

int ZQJobSessionOnIndConfAllMPIInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndConfAllMPIInfoToTer";
    static const char *const kFn = "ZQJobSessionOnIndConfAllMPIInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    std::list<ZQMediaPInfo> list;
    for (const ZQMediaPInfo &mp : mps) {
        ZQ_INFO("mp info channelid:%d ", mp.channelid);
        if (mp.screens.empty())
            ZQ_INFO("Current screen size is zero, Wait a minute OnMPScreenInfo");
        for (const ZQMediaPScreenInfo &s : mp.screens)
            ZQ_INFO("mp channelid:%d  screen info:screenid:%d screentype:%d", mp.channelid,
                    s.screenid, s.screentype);
        list.push_back(mp);
    }
    if (list.empty() || list.size() > 255) {
        ZQ_ERROR(" zq_mpis.size error");
        return -1;
    }
    for (const ZQMediaPInfo &mp : list) {
        ZQ_INFO("add mp audio channelid:%d ", mp.channelid);
        if (wc->GetAudioChannelCache())
            wc->GetAudioChannelCache()->TermCacheAddTermHander(mp.channelid);
        wc->AddAudioRecvChannel(mp.channelid, true);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnAllMPInfo(list);
    wc->mpInfoList = list;
    wc->PublishMpInfoList();
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
