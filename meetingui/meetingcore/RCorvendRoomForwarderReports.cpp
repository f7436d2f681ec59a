// The roster's, the audience's and the room's other reports, handed to the
// room listener as the library makes them. The message errors, the layout
// filter's answer, the common information's answer and the other devices'
// list of the same user are not handed on: no presenter reads them.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::onOffLineUserLeaveConfirm(const rudvane::RUserInfo &user)
{
    reportFeature([&](RRtcRoomListener *l) { l->onOffLineUserLeaveConfirm(user); });
}

void RCorvendRoomForwarder::onOffLineUserAddConfirm(const rudvane::RUserInfo &user)
{
    reportFeature([&](RRtcRoomListener *l) { l->onOffLineUserAddConfirm(user); });
}

void RCorvendRoomForwarder::onAudientListConfirm(rudvane::RResult result)
{
    reportFeature([&](RRtcRoomListener *l) { l->onAudientListConfirm(result); });
}

void RCorvendRoomForwarder::onAudientJoinConfirm(const rudvane::RAudientInfo &member)
{
    reportFeature([&](RRtcRoomListener *l) { l->onAudientJoinConfirm(member); });
}

void RCorvendRoomForwarder::onAudientLeaveConfirm(const rudvane::RAudientInfo &member)
{
    reportFeature([&](RRtcRoomListener *l) { l->onAudientLeaveConfirm(member); });
}

void RCorvendRoomForwarder::onAudientToRoomApplyConfirm(const rudvane::RAudientInfo &member,
                                                        bool apply)
{
    reportFeature([&](RRtcRoomListener *l) { l->onAudientToRoomApplyConfirm(member, apply); });
}

void RCorvendRoomForwarder::onLockFocusVideoConfirm(const rudvane::RUserVideoInfo &video,
                                                    bool locked)
{
    reportFeature([&](RRtcRoomListener *l) { l->onLockFocusVideoConfirm(video, locked); });
}

void RCorvendRoomForwarder::onRollCallStateChange(rudvane::RResult result, bool started)
{
    reportFeature([&](RRtcRoomListener *l) { l->onRollCallStateChange(result, started); });
}

void RCorvendRoomForwarder::onPushServerIsConnected(bool connected)
{
    reportFeature([&](RRtcRoomListener *l) { l->onPushServerIsConnected(connected); });
}

void RCorvendRoomForwarder::onSameUserInRoomInfoChange(int userId,
                                                       const rudvane::RSameUserChangeInfo &info)
{
    reportFeature([&](RRtcRoomListener *l) { l->onSameUserInRoomInfoChange(userId, info); });
}

void RCorvendRoomForwarder::onDictionaryInfoList(rudvane::RResult result,
                                                 const rudvane::RDictionaryInfoList &list)
{
    reportFeature([&](RRtcRoomListener *l) { l->onDictionaryInfoList(result, list); });
}

void RCorvendRoomForwarder::onMeetingRemind(rudvane::RResult,
                                            const rudvane::PelmarkRemindInfo &info)
{
    // The reminder's record says all; the result is the library's own.
    reportFeature([&](RRtcRoomListener *l) { l->onMeetingRemind(info); });
}

void RCorvendRoomForwarder::onCommonInfoConfirm(rudvane::RResult result, rudvane::RRCommonType,
                                                const std::string &)
{
    // The settings themselves stay in the library's records, where the
    // presenters ask for them.
    reportFeature([&](RRtcRoomListener *l) { l->onCommonInfoConfirm(result); });
}

void RCorvendRoomForwarder::onUserVideoPowerConfirm(uint64_t userId, rudvane::eRVideoPower power)
{
    const int p = static_cast<int>(power);
    reportFeature([&](RRtcRoomListener *l) { l->onUserVideoPowerConfirm(userId, p); });
}

void RCorvendRoomForwarder::onSetCoHostResult(rudvane::eRCoHostCtrlOp op, rudvane::RResult result)
{
    const int o = static_cast<int>(op);
    reportFeature([&](RRtcRoomListener *l) { l->onSetCoHostResult(o, result); });
}

} // namespace Zq::RDaveVOPresenter
