/*
 * Declares the interface through which conference events reach the application, with the small
 * result and state types they carry. Events flow one way, from the engine to the application: the
 * operations return void, so an implementation has no way to refuse or delay an event through a
 * result. Operations about a single user take the 64-bit user id first. The order of the virtual
 * operations fixes their places in the virtual table, so inserting or moving one breaks
 * implementations compiled against the earlier order.
 */
#pragma once

#include <cstdint>
#include <list>

namespace VimoroRtc {

typedef int ZQResult; // 0 success, other values failure codes
// Success is 1 here, while a ZQResult of 0 means success, so the two must not be tested the same
// way. The enum is unscoped, which puts the plain name Success into the whole namespace.
enum ZQFailoverState { ZQFailoverReconnecting = 0, Success = 1, ZQFailoverFailed = 2 };
// This and the neighbouring typedefs are all plain int: the compiler accepts one in place of
// another and cannot overload on them.
typedef int ZQQualityRating;
typedef int ZQMediaSubscribeResult;
typedef int ZQScreenCaptureState;

// The conference event callback the application hands to initialize. Every
// operation has an empty body, so an implementation overrides only what it
// wants. The engine calls it on its own threads (see each caller).
class RudvaneCallback
{
public:
    virtual void onChannelJoinConfirm(ZQResult) {}
    virtual void onChannelLeaveIndication(int32_t) {}
    virtual void rtcEvent2(int32_t) {}
    virtual void onTermListConfirm(int32_t) {}
    virtual void onUserJoinIndication(uint64_t, const char *) {}
    virtual void onUserLeaveIndication(uint64_t, int32_t) {}
    virtual void onUserAudioStart(uint64_t) {}
    virtual void onUserAudioStop(uint64_t) {}
    virtual void rtcEvent8(int32_t, int32_t, int32_t) {}
    virtual void onUserVideoStart(uint64_t, int32_t) {}
    virtual void onUserVideoStop(uint64_t) {}
    virtual void onUserVideoSubscribe(uint64_t, int32_t) {}
    virtual void onUserAudioMute(uint64_t) {}
    virtual void onUserAudioUnmute(uint64_t) {}
    virtual void rtcEvent14(int32_t, int32_t) {}
    virtual void rtcEvent15(int32_t, int32_t) {}
    virtual void onUserScreenStart(uint64_t) {}
    virtual void onUserScreenStop(uint64_t) {}
    virtual void onUserScreenSubscribe(uint64_t, ZQMediaSubscribeResult) {}
    virtual void onUserScreenMute(uint64_t) {}
    virtual void onUserScreenUnmute(uint64_t) {}
    virtual void rtcEvent21() {}
    virtual void rtcEvent22() {}
    virtual void rtcEvent23(int32_t) {}
    virtual void rtcEvent24() {}
    virtual void rtcEvent25(int32_t) {}
    virtual void rtcEvent26() {}
    virtual void rtcEvent27(int32_t, int32_t) {}
    virtual void rtcEvent28(int32_t, int32_t) {}
    virtual void rtcEvent29(int32_t, int32_t) {}
    virtual void rtcEvent30(int32_t, int32_t) {}
    virtual void rtcEvent31(int32_t, int32_t) {}
    virtual void onChannelFailover(ZQFailoverState) {}
    // The list arrives by value, so an implementation may keep or change its copy freely.
    virtual void onActiveSpeakerListUpdated(std::list<uint64_t>) {}
    virtual void rtcEvent34(int32_t, int32_t, int32_t) {}
    virtual void rtcEvent35(int32_t, int32_t, int32_t, int32_t) {}
    virtual void onNetworkQuality(uint64_t, ZQQualityRating, ZQQualityRating) {}
    virtual void rtcEvent37(int32_t) {}
    virtual void rtcEvent38(int32_t) {}
    virtual void onScreenStartResult(ZQResult) {}
    virtual void onScreenCaptureStateChanged(ZQScreenCaptureState, ZQResult) {}
    virtual void rtcEvent41(int32_t) {}
    virtual void rtcEvent42(int32_t) {}
    virtual void rtcEvent43(int32_t, int32_t, int32_t) {}
    virtual void rtcEvent44(int32_t, int32_t, int32_t) {}
    virtual void rtcEvent45(int32_t, int32_t) {}
    virtual void onChannelReConnectNum(int32_t, int32_t) {}
    virtual ~RudvaneCallback() = default;
};

} // namespace VimoroRtc
