#include "rtcengine/jobs/ZQJobUserStartMeetingLive.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQLiveCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

namespace {

// A refused start is told to the application as a live broadcast that did
// not start, and to the SDK's live manager as a failed start.
int RefuseLive(ShareWorkCenter *wc, ZQLiveCallback *live, uint32_t code, const char *reason)
{
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("conference->event_conference_callback_old->OnIndTerCRSLiveState.");
        ZQConferenceAbnormal error;
        error.errorcode = code;
        error.reason = reason;
        LiveInfo info;
        info.livestate = 0;
        room->OnIndTerCRSLiveState(info, error);
    }
    if (live)
        live->onLiveStarted(-1);
    return -1;
}

} // namespace

ZQJobUserStartMeetingLive::ZQJobUserStartMeetingLive(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5047;
}

int ZQJobUserStartMeetingLive::Execute()
{
    static const char *const kFn = "ZQJobUserStartMeetingLive::Execute";
    static const char *const kParameter = "Live ChannelParameter Error";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserStartMeetingLive %s Start.", kFn);
    ZQLiveCallback *live = wc->GetEngine() ? wc->GetEngine()->getLiveCallback() : nullptr;
    if (mpmode) {
        if (mpinfo.channelid <= 0) {
            ZQ_ERROR("record mp mp_info.channelid <=0");
            return RefuseLive(wc, live, 0xD0004, kParameter);
        }
        ZQ_INFO("record mp mp_info.channelid =%d", mpinfo.channelid);
        if (mpinfo.screens.size() != 1) {
            ZQ_ERROR("record mp mp_info.screens size %d", static_cast<int>(mpinfo.screens.size()));
            return RefuseLive(wc, live, 0xD0004, kParameter);
        }
        for (const ZQMediaPScreenInfo &s : mpinfo.screens) {
            ZQ_INFO("mp channelid=%d,screenid=%d,screentype=%d ", mpinfo.channelid, s.screenid,
                    s.screentype);
            if (s.screentype != 4) {
                ZQ_ERROR("record mp you set live screentype ==4");
                return RefuseLive(wc, live, 0xD0004, kParameter);
            }
        }
    } else {
        if (stermid < 1) {
            ZQ_ERROR("record term stermid <=0");
            return RefuseLive(wc, live, 0xD0004, kParameter);
        }
        ZQ_INFO("record term stermid: %d", stermid);
    }
    if (pulladdrprefix.empty()) {
        ZQ_ERROR("pulladdrprefix is empty or pulladdrprefix  is empty....");
        return RefuseLive(wc, live, 0xD0005, "Live URL Error");
    }
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStartMeetingLive %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        IFOSTREL::LiveSettingRecord record = jobpattern::ToLiveRecord(setting);
        ZQ_INFO("isuserec: %d ispublic: %d ", setting.isuserec, setting.ispublic);
        ZQ_INFO("playaddrprefix: %s pulladdrprefix: %s  livesvrtype:%d", playaddrprefix.c_str(),
                pulladdrprefix.c_str(), livesvrtype);
        record.pulladdrprefix = pulladdrprefix;
        record.playaddrprefix = playaddrprefix;
        record.livesvrtype = livesvrtype;
        client->StartMeetingLive(confId, termId, 1, mpmode ? 1 : 0, stermid,
                                 jobpattern::ToMPRecord(mpinfo), record);
    }
    ZQ_INFO("Call ZQJobUserStartMeetingLive %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
