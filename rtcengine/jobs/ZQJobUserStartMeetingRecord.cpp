#include "rtcengine/jobs/ZQJobUserStartMeetingRecord.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

namespace {

// A refused start is told to the application as a recording that did not
// start.
int RefuseRecord(ShareWorkCenter *wc)
{
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("conference->event_conference_callback_old->OnIndTerCRSRecState.");
        ZQConferenceAbnormal error;
        error.errorcode = 0xD0006;
        error.reason = "Record ChannelParameter Error";
        room->OnIndTerCRSRecState(0, error);
    }
    return -1;
}

} // namespace

ZQJobUserStartMeetingRecord::ZQJobUserStartMeetingRecord(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5044;
}

int ZQJobUserStartMeetingRecord::Execute()
{
    static const char *const kFn = "ZQJobUserStartMeetingRecord::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserStartMeetingRecord %s Start.", kFn);
    if (mpmode) {
        if (mpinfo.channelid <= 0) {
            ZQ_ERROR("record mp mp_info.channelid <=0");
            return RefuseRecord(wc);
        }
        ZQ_INFO("record mp mp_info.channelid =%d", mpinfo.channelid);
        if (mpinfo.screens.size() != 1) {
            ZQ_ERROR("record mp mp_info.screens  size %d", static_cast<int>(mpinfo.screens.size()));
            return RefuseRecord(wc);
        }
        for (const ZQMediaPScreenInfo &s : mpinfo.screens) {
            ZQ_INFO("mp channelid=%d,screenid=%d,screentype=%d ", mpinfo.channelid, s.screenid,
                    s.screentype);
            if (s.screentype != 4) {
                ZQ_ERROR("record mp you set record screentype ==4");
                return RefuseRecord(wc);
            }
        }
    } else {
        if (stermid < 1) {
            ZQ_ERROR("record term stermid <=0");
            return RefuseRecord(wc);
        }
        ZQ_INFO("record term stermid: %d", stermid);
    }
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStartMeetingRecord %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        client->StartMeetingRecord(confId, termId, 1, mpmode ? 1 : 0, stermid,
                                   jobpattern::ToMPRecord(mpinfo));
    }
    ZQ_INFO("Call ZQJobUserStartMeetingRecord %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
