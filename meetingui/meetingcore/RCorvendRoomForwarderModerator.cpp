// The room states a moderator changes, handed to the room listener as the
// library reports them.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::onRoomLockConfirm(bool locked)
{
    // reportFeature ends in deliver like the other reports, so a listener being replaced is waited
    // for here too.
    reportFeature([&](RRtcRoomListener *l) { l->onRoomLockConfirm(locked); });
}

void RCorvendRoomForwarder::onRoomRecordConfirm(rudvane::RResult result, bool recording,
                                                int display)
{
    const RFacadeResult r = resultOf(result);
    // A failed answer is reported as well, with bSuccess false in r, and the two values are passed
    // on as they came.
    reportFeature([&](RRtcRoomListener *l) { l->onRoomRecordConfirm(r, recording, display); });
}

void RCorvendRoomForwarder::onRoomLiveConfirm(rudvane::RResult result, bool live)
{
    const RFacadeResult r = resultOf(result);
    reportFeature([&](RRtcRoomListener *l) { l->onRoomLiveConfirm(r, live); });
}

void RCorvendRoomForwarder::onRoomLiveInfoConfirm(const rudvane::RLiveInfo &info)
{
    // The record is passed in the library's own type and captured by reference, which holds
    // because the listener has run before this returns.
    reportFeature([&](RRtcRoomListener *l) { l->onRoomLiveInfoConfirm(info); });
}

void RCorvendRoomForwarder::onRoomModeConfirm(rudvane::eRoomMode mode)
{
    // The listener takes the mode as a plain number, so the enum's values are what it compares
    // with.
    const int m = static_cast<int>(mode);
    reportFeature([&](RRtcRoomListener *l) { l->onRoomModeConfirm(m); });
}

void RCorvendRoomForwarder::onAudientToRoomEnableConfirm(bool enabled)
{
    reportFeature([&](RRtcRoomListener *l) { l->onAudientToRoomEnableConfirm(enabled); });
}

void RCorvendRoomForwarder::onRoomInfoConfirm(rudvane::RResult result,
                                              const rudvane::RRoomDetailInfo &info)
{
    const RFacadeResult r = resultOf(result);
    reportFeature([&](RRtcRoomListener *l) { l->onRoomInfoConfirm(r, info); });
}

void RCorvendRoomForwarder::onRoomReConnectConfirm(rudvane::eFailoverState state)
{
    // The failover state, too, travels as the number of its enum value.
    const int s = static_cast<int>(state);
    reportFeature([&](RRtcRoomListener *l) { l->onRoomReConnect(s); });
}

} // namespace Zq::RDaveVOPresenter
