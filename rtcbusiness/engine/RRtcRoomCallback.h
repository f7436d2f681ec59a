#pragma once

#include "engine/managers/ZQEngineRecords.h"
#include "engine/managers/ZQEngineTypes.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <string>

namespace Zq {
namespace RRtc {

class RRtcRoomComponent;

// Turns the engine's room events into changes of the room component and
// into messages for the facade: room replies (pushRoomReply) on the room
// topic and observer pushes on their own topics. Handlers run on the
// engine's event thread; the room component is found anew for each event,
// and a handler that needs it does nothing to the room without it.
class RTCSHARED_EXPORT RRtcRoomCallback
{
public:
    RRtcRoomCallback() = default;
    virtual ~RRtcRoomCallback();

    std::string getSignName() const { return "RRtcRoomCallback"; }

    virtual void onRspJoinConf(bool ok, int error, const std::string &errorText, int termId,
                               const VimoroRtc::GroupMeetingRoomInfo &roomInfo);
    virtual void OnExitConf(const std::string &reason);
    virtual void OnExitCAS(const std::string &reason);
    virtual void OnLeaveChannel(int reason);
    virtual void onChannelFailover(int state);
    virtual void OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status, int error);
    virtual void OnLockConf(bool lock);
    virtual void OnIndFilterNoVideo(int value);
    virtual void onServerError(int code);
    virtual void onJoinGroup(int termId, const VimoroRtc::GroupMeetingRoomInfo &roomInfo);
    virtual void onScreenStartResult(int result);
    virtual void onUserScreenStart(uint64_t userId);
    virtual void onUserScreenStop(uint64_t userId);
    virtual void onUserScreenMute(uint64_t userId);
    virtual void onUserScreenUnmute(uint64_t userId);
    virtual void OnMainRoomToWaitArea();

    // The observer push: the davevo header on topic, this callback's sign
    // in the traces, code 100 and data.
    static void observerPush(const std::string &topic, const std::string &data,
                             const std::string &sign);

protected:
    // The room component, or null.
    static RRtcRoomComponent *room();
    void pushShareEvent(uint64_t userId, int operate, int code);
};

} // namespace RRtc
} // namespace Zq
