/*
 * Looks up and changes terminal states in the conference cache, by terminal id or by suid. Each
 * function fetches the cache anew through the plug-in manager and tests it for null, so no state
 * is kept here between calls. Changes go through the cache's own setters or through a callback
 * that edits the terminal's state. A camera change goes one step further and tells the mode
 * manager once the cache has been updated.
 */
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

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
    // The suid is compared because the lookup hands back a state object in any case: if 42 is
    // asked for and the state carries another suid, the answer is 1 and not that state's power.
    return s.suid() == suid ? s.videoPower() : 1;
}

void RRtcTermStateHelper::setVideoPower(int suid, int power)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    c->modifyTermStateBySuid(suid, [&](Zq::RRazUvodaItemState &s) {
        s.setVideoPower(power);
        return true;
    });
}

void RRtcTermStateHelper::setCoHost(int suid, bool coHost)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    c->modifyTermStateBySuid(suid, [&](Zq::RRazUvodaItemState &s) {
        s.setCoHost(coHost);
        return true;
    });
}

void RRtcTermStateHelper::setAudioState(int suid, int state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Expects the cache's coding. A component's state 1 (on) must first pass toCacheState, which
    // makes it 2 and so UnMute here; passed unconverted, it would mark a speaking user as muted.
    c->setTermAudioStateBySuid(suid, state == 1   ? Zq::Mute
                                     : state == 2 ? Zq::UnMute
                                                  : Zq::NoAudioDevice);
}

void RRtcTermStateHelper::setHandUp(unsigned termId, bool up)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    if (termId == 0)
        termId = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // Still 0 when the cache names no own terminal; the change is then dropped.
    if (termId == 0)
        return;
    c->setTermHandup(termId, up);
}

void RRtcTermStateHelper::setNickName(unsigned termId, const std::string &name)
{
    RRazUvodaCache *c = cache();
    // Unlike in setHandUp, 0 does not stand for the own terminal here; it is refused, as is the id
    // with all bits set.
    if (!c || termId == 0 || termId == ~0u)
        return;
    c->modifyTermState(termId, [&](Zq::RRazUvodaItemState &s) {
        s.setNickName(name);
        return true;
    });
}

void RRtcTermStateHelper::updateVideoAndAudioState(bool rejoin, int videoState, bool audio)
{
    if (RRazUvodaCache *c = cache())
        c->updateVideoAndAudioState(rejoin, Zq::RRazUvodaItemState::videoStateOf(videoState),
                                    audio);
}

// The state goes into the terminal's overall video state, converted by videoStateOf, and as the
// plain number into each of its video sources. With two sources and state 1, that makes three
// writes.
void RRtcTermStateHelper::setCameraState(int suid, int state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    unsigned terId = 0;
    const int found = c->modifyTermStateBySuid(suid, [&](Zq::RRazUvodaItemState &s) {
        s.setVideoState(Zq::RRazUvodaItemState::videoStateOf(state));
        for (int id : s.videoSrcIds())
            s.setVideoState(id, state);
        // Carried out of the callback because the mode manager is told the terminal id, while the
        // caller gave a suid.
        terId = s.terId();
        return true;
    });
    // A negative result ends the call before the mode manager is told of a change.
    if (found < 0)
        return;
    // Told only after the cache holds the new state, so a layout that reads the cache now does not
    // see the old one.
    if (RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl())
        if (RRtcModeManagerSeam *mode = ctrl->getModeMgr())
            mode->terminalVideoStateChanged(static_cast<int>(terId));
}

} // namespace RRtc
} // namespace Zq
