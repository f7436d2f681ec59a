/*
 * Carries what the room side learns into the conference state cache and reads the own terminal's
 * state back out of it. The cache is looked up through the stored master control on each call, so
 * the object can exist before a conference and outlive one.
 */
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

namespace {

// The pointer is loaded once into a local: another thread may forget the master control between
// the test and the use, and a second load could then give null.
RRazUvodaCache *cacheOf(const RRoomTmrDataProxy &proxy)
{
    RRtcMasterControl *ctrl = proxy.masterControl();
    return ctrl ? ctrl->cache() : nullptr;
}

} // namespace

RRoomTmrDataProxy *RRoomTmrDataProxy::instance()
{
    // Never destroyed: the room side's threads may write into it until the
    // process ends.
    static RRoomTmrDataProxy *proxy = new RRoomTmrDataProxy;
    return proxy;
}

void RRoomTmrDataProxy::setOwerSuId(int suid)
{
    if (RRazUvodaCache *c = cacheOf(*this))
        c->setOwerSuId(suid);
}

void RRoomTmrDataProxy::setOwerTermId(std::uint32_t termId)
{
    setConfTermIdByType(Zq::eTerminalType_Own, termId);
}

void RRoomTmrDataProxy::setConfTermIdByType(Zq::eTerminalType role, std::uint32_t termId)
{
    if (RRazUvodaCache *c = cacheOf(*this))
        c->updateConfTermIdByType(role, termId);
}

void RRoomTmrDataProxy::updateRoomState(int state)
{
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return;
    rtraceLog(1, "RRoomTmrDataProxy::updateRoomState::start:{0}", state);
    c->updateConfActivity(state);
    rtraceLog(1, "RRoomTmrDataProxy::updateRoomState::end:{0}", state);
    // Follows the activity write, so whoever sees the join mark finds the new activity already
    // stored. Other states leave the mark as it was.
    if (state == eRtcConfActivity_InMeeting)
        c->updateJoinMeetState(true);
}

int RRoomTmrDataProxy::terminalSuid(std::uint32_t termId) const
{
    RRazUvodaCache *c = cacheOf(*this);
    return c ? c->selectSuidByTerminalId(termId) : 0;
}

bool RRoomTmrDataProxy::localIsLockType() const
{
    RRazUvodaCache *c = cacheOf(*this);
    return c && c->selectConfTermIdByType(Zq::eTerminalType_Own) ==
                    c->selectConfTermIdByType(Zq::eTerminalType_LockFocus);
}

int RRoomTmrDataProxy::localAudioState() const
{
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return 0;
    // The own role gives the terminal id, the id gives the terminal's state, and the helper turns
    // that into the cache's numbering.
    return RRtcTermStateHelper::toCacheState(static_cast<int>(
        c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own)).audioState()));
}

int RRoomTmrDataProxy::localVideoState() const
{
    RRazUvodaCache *c = cacheOf(*this);
    if (!c)
        return 0;
    return RRtcTermStateHelper::toCacheState(static_cast<int>(
        c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own)).videoState()));
}

} // namespace Zq::RRtc
