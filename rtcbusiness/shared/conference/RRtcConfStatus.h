#pragma once

#include "rtcshared_export.h"

#include "messages/OnRspConfStatus_t.h"
#include "messages/RConfStatus_t.h"
#include "messages/RConferences_t.h"

#include <string>

namespace Zq {

// The state of the running conference as the business side keeps it: one
// conference-status record read and written field by field. Writers take a
// copy from the cache, change it and store it back.
class RTCSHARED_EXPORT RRtcConfStatus
{
public:
    RRtcConfStatus() = default;
    RRtcConfStatus(const RRtcConfStatus &other) = default;
    explicit RRtcConfStatus(const slothjson::OnRspConfStatus_t &notification);
    explicit RRtcConfStatus(const slothjson::RConferences_t &conferences);
    RRtcConfStatus &operator=(const RRtcConfStatus &other) = default;
    ~RRtcConfStatus() = default;

    const slothjson::RConfStatus_t &status() const { return m_status; }

    int confMode() const { return m_status.confmode; }
    void setConfMode(int mode) { m_status.confmode = mode; }
    bool isChairMode() const { return m_status.confmode == 1; }
    std::string confName() const { return m_status.confname; }
    void setMaster(unsigned int terId) { m_status.chairmansuid = static_cast<int>(terId); }
    int projectId() const { return m_status.duovideoterid; }
    bool isLocked() const { return m_status.isconflocked; }
    void setConflocked(bool locked) { m_status.isconflocked = locked; }
    bool isForceMute() const { return m_status.isforcemute; }
    void setForceMute(bool mute) { m_status.isforcemute = mute; }
    void setSubtitlestart(bool start) { m_status.issubtitlestart = start; }
    void setSubtitle(const std::string &msg, const slothjson::SubtitleInfo_t &info)
    {
        m_status.subtitlemsg = msg;
        m_status.subtitle = info;
    }
    bool isCallWait() const { return m_status.iscallwaiting; }
    bool isInWaitGroup() const { return m_status.iscallwaiting; }
    void setCallWait(bool wait) { m_status.iscallwaiting = wait; }
    int recordState() const { return m_status.recordinfo.recstate; }
    void setRecordState(int state) { m_status.recordinfo.recstate = state; }
    const slothjson::RLiveInfo_t &getLiveinfo() const { return m_status.liveinfo; }
    void setLiveinfo(const slothjson::RLiveInfo_t &info) { m_status.liveinfo = info; }
    int liveState() const { return m_status.liveinfo.result.istate; }
    void setLiveState(int state) { m_status.liveinfo.result.istate = state; }
    int avType() const { return m_status.avtype; }
    void setAvType(int type) { m_status.avtype = type; }
    void setAVType(int type) { m_status.avtype = type; }
    bool isSharedAudio() const { return m_status.sharedaudio == 1; }
    void setSharedAudio(int shared) { m_status.sharedaudio = shared; }
    bool allMute() const { return m_status.allmute; }
    void setAllMute(bool mute) { m_status.allmute = mute; }
    int filterNoVideoState() const { return m_status.filternovideo; }
    void setFilterNoVideoState(int state) { m_status.filternovideo = state; }
    void setWaterMarkValue(bool on) { m_status.share_properties.isWaterMark = on; }
    // Who may share and how often.
    void setSharePower(int power) { m_status.share_properties.allow_share_actor = power; }
    void setShareLimitTimes(int times) { m_status.share_properties.share_limit_times = times; }
    int placeHolderState() const { return m_status.placeholder; }
    // Kept for its callers; it stores nothing.
    void setWhiteList(const slothjson::WhiteListInfo_t &) {}

private:
    void takeValues(const slothjson::RConfStatus_t &from);

    slothjson::RConfStatus_t m_status;
};

} // namespace Zq
