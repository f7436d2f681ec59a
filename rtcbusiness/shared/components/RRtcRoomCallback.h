#pragma once

#include "rtcbusiness/shared/components/RRtcEngineObserver.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <list>
#include <string>

namespace Zq {
namespace RRtc {

class RRtcRoomComponent;

// Turns the engine's room events into changes of the room component and
// into messages for the facade: room replies (pushRoomReply) on the room
// topic and observer pushes on their own topics. Handlers run on the
// engine's event thread; the room component is found anew for each event,
// and a handler that needs it does nothing to the room without it.
class RTCSHARED_EXPORT RRtcRoomCallback : public Zq::RRtcEngineObserver
{
public:
    RRtcRoomCallback() = default;
    ~RRtcRoomCallback() override;

    std::string getSignName() const { return "RRtcRoomCallback"; }

    void onRspJoinConf(bool ok, const VimoroRtc::ZQConferenceAbnormal &error, int termId,
                       VimoroRtc::GroupMeetingRoomInfo &roomInfo) override;
    void OnExitConf(const char *reason) override;
    void OnExitCAS(const char *reason) override;
    void OnLeaveChannel(VimoroRtc::ZQResult reason) override;
    void onChannelFailover(VimoroRtc::ZQFailoverState state) override;
    void OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                         const VimoroRtc::ZQConferenceAbnormal &error) override;
    // The chair handed to the own terminal: a hand it still has raised is
    // lowered, at the conference too.
    void OnMasterTransfer(int termId) override;
    void OnLockConf(bool lock) override;
    void OnIndFilterNoVideo(int value) override;
    void onServerError(int code) override;
    void onJoinGroup(int termId, const VimoroRtc::GroupMeetingRoomInfo &roomInfo) override;
    void onScreenStartResult(VimoroRtc::ZQResult result) override;
    void onUserScreenStart(uint64_t userId) override;
    void onUserScreenStop(uint64_t userId) override;
    void onUserScreenMute(uint64_t userId) override;
    void onUserScreenUnmute(uint64_t userId) override;
    void OnMainRoomToWaitArea() override;
    // The cascade's answer to our entry as an audience member
    // (RRtcRoomCallbackAudience.cpp): the room is entered as audience, or
    // the refusal is the join reply.
    void OnRspTerJoinCAS(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                         const VimoroRtc::RspJoinCasContent &content) override;

    // Media statistics: each engine report becomes the facade's record and
    // goes to the observer installed with the room component, on the
    // engine's statistics thread; without a room component or an observer
    // the report is dropped.
    void onVideoSendStats(VimoroRtc::ZQStreamType type,
                          const VimoroRtc::ZQVideoSendStats &stats) override;
    void onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &stats) override;
    void onAudioSendStats(const VimoroRtc::ZQAudioSendStats &stats) override;
    void onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &stats) override;
    void onScreenSendStats(const VimoroRtc::ZQScreenSendStats &stats) override;
    void onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &stats) override;
    void onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &stats) override;
    void onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &stats) override;
    // The name a received stream is shown with: the terminal's name, or the
    // user id in decimal when no terminal of that user is known.
    static std::string statsUserName(uint64_t userId);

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
