/*
 * Turns the engine's channel and user events into signals on the hub of ZQSdk, by direct calls on
 * the thread the engine uses. It holds no state, so the order in which observers hear events is
 * the order of the engine's calls. Two events do more than relay: a leave code may yield a second
 * signal ahead of the exit, and a user's leaving is repacked as a terminal record. Audio start and
 * stop end in the log.
 */
#include "rtcbusiness/meeting/room/ZQEngineConferenceCallback.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"

namespace ZQ {

namespace {

// The result is used without a null check, so ZQSdk has to have its hub before the engine starts
// calling back.
Zq::RRtcEngieSignals *hub()
{
    return ZQSdk::instance()->getRtcEngineSignals();
}

// The log prints leave codes in decimal, where these two read 262222 (0x4004E) and 262220
// (0x4004C).
bool isChairEnd(int32_t code)
{
    return code == 0x4004E || code == 0x4004C;
}

} // namespace

void ZQEngineConferenceCallback::onChannelJoinConfirm(VimoroRtc::ZQResult result)
{
    hub()->onChannelJoinConfirm(result);
}

void ZQEngineConferenceCallback::onChannelLeaveIndication(int32_t code)
{
    rtraceLog(2, "ZQEngineConferenceCallback::onChannelLeaveIndication:code:{0}", code);
    Zq::RRtcEngieSignals *engineHub = hub();
    // The chair's end of the conference comes only as its leave code: its
    // observers hear it before the exit.
    if (isChairEnd(code))
        engineHub->onIndChairEndConf(0, "");
    // The exit is signalled for every code, the chair's end included, so an observer of both
    // signals hears two for one leave.
    engineHub->onChannelLeaveConfirm(code);
}

void ZQEngineConferenceCallback::onUserLeaveIndication(uint64_t userId, int32_t reason)
{
    // The engine gives only a user id, while the signal takes a terminal record. Just suid and
    // frameSuid are filled, both with the same number; observers should read nothing else from it.
    VimoroRtc::TermInfo info;
    info.suid = static_cast<uint32_t>(userId);
    info.frameSuid = info.suid;
    hub()->onUserLeaveIndication(info, static_cast<VimoroRtc::ZQUserLeaveReason>(reason));
}

void ZQEngineConferenceCallback::onUserAudioStart(uint64_t userId)
{
    // Logged only: the hub is told of mute and unmute, not of the audio stream starting or
    // stopping.
    rtraceLog(2, "ZQEngineConferenceCallback::onUserAudioStart, userId:{0}", userId);
}

void ZQEngineConferenceCallback::onUserAudioStop(uint64_t userId)
{
    rtraceLog(2, "ZQEngineConferenceCallback::onUserAudioStop, userId:{0}", userId);
}

void ZQEngineConferenceCallback::onUserAudioMute(uint64_t userId)
{
    rtraceLog(2, "ZQEngineConferenceCallback::onUserAudioMute, userId:{0}", userId);
    hub()->onUserAudioMute(userId);
}

void ZQEngineConferenceCallback::onUserAudioUnmute(uint64_t userId)
{
    rtraceLog(2, "ZQEngineConferenceCallback::onUserAudioUnmute, userId:{0}", userId);
    hub()->onUserAudioUnmute(userId);
}

void ZQEngineConferenceCallback::onUserScreenStart(uint64_t userId)
{
    hub()->onUserScreenStart(userId);
}

void ZQEngineConferenceCallback::onUserScreenStop(uint64_t userId)
{
    hub()->onUserScreenStop(userId);
}

void ZQEngineConferenceCallback::onUserScreenSubscribe(uint64_t userId,
                                                       VimoroRtc::ZQMediaSubscribeResult result)
{
    hub()->onUserScreenSubscribe(userId, result);
}

void ZQEngineConferenceCallback::onUserScreenMute(uint64_t userId)
{
    hub()->onUserScreenMute(userId);
}

void ZQEngineConferenceCallback::onUserScreenUnmute(uint64_t userId)
{
    hub()->onUserScreenUnmute(userId);
}

void ZQEngineConferenceCallback::onChannelFailover(VimoroRtc::ZQFailoverState state)
{
    rtraceLog(2, "ZQEngineConferenceCallback::onChannelFailover:err:{0}", static_cast<int>(state));
    hub()->onChannelFailover(state);
}

void ZQEngineConferenceCallback::onActiveSpeakerListUpdated(std::list<uint64_t> userIds)
{
    // The list arrives by value, so it can be moved into the signal without copying the ids.
    hub()->onSignalActiveSpeakerUpdate(std::move(userIds));
}

void ZQEngineConferenceCallback::onNetworkQuality(uint64_t userId,
                                                  VimoroRtc::ZQQualityRating rating,
                                                  VimoroRtc::ZQQualityRating)
{
    // Only the first of the two ratings is passed on; the second is dropped here.
    hub()->onNetworkQuality(userId, rating);
}

void ZQEngineConferenceCallback::onScreenStartResult(VimoroRtc::ZQResult result)
{
    hub()->onScreenStartResult(result);
}

void ZQEngineConferenceCallback::onScreenCaptureStateChanged(VimoroRtc::ZQScreenCaptureState state,
                                                             VimoroRtc::ZQResult result)
{
    hub()->onScreenCaptureStateChanged(state, result);
}

} // namespace ZQ
