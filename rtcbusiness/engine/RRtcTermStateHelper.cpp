#include "rtcbusiness/engine/RRtcTermStateHelper.h"

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/cache/RRazUvodaItem.h"
#include "rtcbusiness/engine/RRtcPluginMgr.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

RRazUvodaCache *RRtcTermStateHelper::cache()
{
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

bool RRtcTermStateHelper::isHandUp(unsigned termId)
{
    RRazUvodaCache *c = cache();
    return c && c->termState(termId).isHandup();
}

int64_t RRtcTermStateHelper::suidOfTerm(unsigned termId)
{
    RRazUvodaCache *c = cache();
    return c ? static_cast<int64_t>(c->termState(termId).suid()) : 0;
}

unsigned RRtcTermStateHelper::termIdOfSuid(int suid)
{
    RRazUvodaCache *c = cache();
    return c ? c->selectTermIdBySuid(suid) : 0;
}

std::string RRtcTermStateHelper::nameOfSuid(int suid)
{
    RRazUvodaCache *c = cache();
    return c ? c->termStatefromSuid(suid).nickName() : std::string();
}

int RRtcTermStateHelper::videoPower(int suid)
{
    // Kept in the meeting's terminal record, so that it goes with the
    // terminal and with the meeting.
    RRazUvodaCache *c = cache();
    if (!c)
        return 1;
    const Zq::RRazUvodaItemState s = c->termStatefromSuid(suid);
    return s.suid() == suid ? s.videoPower() : 1;
}

void RRtcTermStateHelper::setVideoPower(int suid, int power)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    Zq::RRazUvodaItemState s = c->termStatefromSuid(suid);
    if (s.suid() != suid)
        return;
    s.setVideoPower(power);
    c->changeTermStateBySuid(s);
}

void RRtcTermStateHelper::setCoHost(int suid, bool coHost)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    Zq::RRazUvodaItemState s = c->termStatefromSuid(suid);
    if (s.suid() != suid)
        return;
    s.setCoHost(coHost);
    c->changeTermStateBySuid(s);
}

void RRtcTermStateHelper::setAudioState(int suid, int state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    Zq::RRazUvodaItemState s = c->termStatefromSuid(suid);
    if (s.suid() != suid)
        return;
    s.setAudioState(state == 1 ? Zq::Mute : state == 2 ? Zq::UnMute : Zq::NoAudioDevice);
    c->changeTermStateBySuid(s);
}

void RRtcTermStateHelper::setHandUp(unsigned termId, bool up)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    if (termId == 0)
        termId = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (termId == 0)
        return;
    Zq::RRazUvodaItemState s = c->termState(termId);
    s.setHandup(up);
    c->changeTermState(termId, s);
}

void RRtcTermStateHelper::setNickName(unsigned termId, const std::string &name)
{
    RRazUvodaCache *c = cache();
    if (!c || termId == 0 || termId == ~0u)
        return;
    Zq::RRazUvodaItemState s = c->termState(termId);
    s.setNickName(name);
    c->changeTermState(termId, s);
}

void RRtcTermStateHelper::updateVideoAndAudioState(bool rejoin, int videoState, bool audio)
{
    if (RRazUvodaCache *c = cache())
        c->updateVideoAndAudioState(rejoin, static_cast<Zq::eVideoState>(videoState), audio);
}

void RRtcTermStateHelper::setCameraState(int suid, int state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    Zq::RRazUvodaItemState s = c->termStatefromSuid(suid);
    if (s.suid() != suid)
        return;
    s.setVideoState(static_cast<Zq::eVideoState>(state));
    for (int id : s.videoSrcIds())
        s.setVideoState(id, state);
    c->changeTermStateBySuid(s);
    if (RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl())
        if (RRtcModeManagerSeam *mode = ctrl->getModeMgr())
            mode->terminalVideoStateChanged(static_cast<int>(s.terId()));
}

} // namespace RRtc
} // namespace Zq
