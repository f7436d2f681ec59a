/*
 * Builds the start and stop requests of a live broadcast and sends them through the room-control
 * manager. Both requests are first aimed at the media processor from the engine's source list; a
 * start request then gains the caller's settings and the conference texts. Engine and room manager
 * are fetched through the owner on each call, so nothing is cached between calls.
 */
#include "rtcenginesdk/RudvaneLiveMgrImp.h"

#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/ZentrolImp.h"

namespace VimoroRtc {

namespace {
constexpr int32_t kLiveScreenType = 4;
}

void RudvaneLiveMgrImp::setExternalHandle(ZQLiveCallback *callback)
{
    if (ZQEngine *e = m_owner ? m_owner->engine() : nullptr)
        e->setExternalHandle(callback);
}

// Fills the part that start and stop requests share. Without an engine, value and mpmode are still
// set, but no channel or screen is added.
void RudvaneLiveMgrImp::aimAtMediaProcessor(ZQConferenceCtrlMeetingRecord &record) const
{
    record.value = 1;
    record.mpmode = 1;
    ZQEngine *e = m_owner ? m_owner->engine() : nullptr;
    if (!e)
        return;
    for (const ZQMediaPInfo &entry : e->sourceList()) {
        // With entries of channel 7 (screen types 4 and 1) and channel 9 (type 4), the record ends
        // up with channel 9 and two screens, one from each entry.
        record.mpinfo.channelid = entry.channelid; // the last entry's stays
        for (const ZQMediaPScreenInfo &screen : entry.screens)
            if (screen.screentype == kLiveScreenType)
                record.mpinfo.screens.push_back(screen);
    }
}

ZQConferenceCtrlStartMeetingLive RudvaneLiveMgrImp::startRequest(const ZQLiveParam &param) const
{
    ZQConferenceCtrlStartMeetingLive request;
    aimAtMediaProcessor(request);
    request.setting.subject = param.title;
    request.setting.digest = param.digest;
    request.setting.ispublic = param.ispublic;
    request.setting.livepwd = param.livepwd;
    request.setting.isuserec = 0;
    if (ZQEngine *e = m_owner ? m_owner->engine() : nullptr) {
        std::string texts[4];
        // The order of the four texts matters: 0 goes to chairman, 1 and 2 to the address
        // prefixes, and 3 is what getLiveUrl returns.
        e->conferenceStrings(texts);
        request.setting.chairman = texts[0];
        request.playAddrPrefix = texts[1];
        request.pullAddrPrefix = texts[2];
    }
    request.livesvrtype = 0;
    return request;
}

ZQConferenceCtrlStopMeetingLive RudvaneLiveMgrImp::stopRequest() const
{
    ZQConferenceCtrlStopMeetingLive request;
    aimAtMediaProcessor(request);
    return request;
}

int32_t RudvaneLiveMgrImp::startLive(const ZQLiveParam *param)
{
    // A null param ends in the same -1 as a missing room manager, before *param is read below.
    ZQRoomControlMgr *room = m_owner && param ? m_owner->getRoomControlMgr() : nullptr;
    if (!room)
        return -1;
    return room->StartMeetingLive(startRequest(*param));
}

int32_t RudvaneLiveMgrImp::stopLive()
{
    ZQRoomControlMgr *room = m_owner ? m_owner->getRoomControlMgr() : nullptr;
    if (!room)
        return -1;
    return room->StopMeetingLive(stopRequest());
}

std::string RudvaneLiveMgrImp::getLiveUrl()
{
    ZQEngine *e = m_owner ? m_owner->engine() : nullptr;
    if (!e)
        return std::string();
    std::string texts[4];
    e->conferenceStrings(texts);
    return texts[3];
}

} // namespace VimoroRtc
