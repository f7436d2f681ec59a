#pragma once

#include "meetingui/meetingcore/RMeetingFeatureReport.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <cstdint>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The room events the facade reports, on its own threads.
class MIVAREX_EXPORT RRtcRoomListener
{
public:
    virtual void onRoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room) = 0;
    virtual void onRoomLeaveConfirm(RFacadeResult result) = 0;
    virtual void onRoomEndConfirm(RFacadeResult result) = 0;
    virtual void onUserJoinConfirm(RFacadeUserInfo user) = 0;
    virtual void onUserLeaveConfirm(std::int64_t userId) = 0;
    // The terminal list of the meeting came (or failed).
    virtual void onUserListConfirm(RFacadeResult) {}
    // A peer's instant message (the chat text), from the sender's user id.
    virtual void onRecvIMMessage(int userId, const std::string &message);
    // Hands, microphones, chair, names, co-hosts and the waiting area.
    virtual void onParticipantEvent(const RParticipantEvent &) {}
    // The chair's caption as the room confirmed it (ours or another
    // chair's), and its end.
    virtual void onRoomSubtitleStart(const rudvane::RSubtitleInfo &) {}
    virtual void onRoomSubtitleStop() {}
    // Sign-in, votes and the push server's messages.
    virtual void onMeetingFeature(const RMeetingFeatureReport &) {}
    // Camera control: someone applies for (0), cancels (1) or reports a
    // switch of (2) the local camera's control; a participant answered the
    // local user's application.
    virtual void onUserVideoControl(std::uint64_t, int) {}
    virtual void onUserVideoControlApply(std::uint64_t, bool) {}
    // The room's states a moderator changes: lock, recording (display: tell
    // the participants), live broadcast and its link, room mode (0 free, 1
    // chairman), whether the audience may apply to join, the room's details,
    // and the start (0) or end of a reconnection.
    virtual void onRoomLockConfirm(bool) {}
    virtual void onRoomRecordConfirm(RFacadeResult, bool, int) {}
    virtual void onRoomLiveConfirm(RFacadeResult, bool) {}
    virtual void onRoomLiveInfoConfirm(const rudvane::RLiveInfo &) {}
    virtual void onRoomModeConfirm(int) {}
    virtual void onAudientToRoomEnableConfirm(bool) {}
    virtual void onRoomInfoConfirm(RFacadeResult, const rudvane::RRoomDetailInfo &) {}
    virtual void onRoomReConnect(int) {}
    // The room's state changes that are no join, leave or end: the audience
    // wait (4, 5), the queue to enter (9) and refused entries (10, 11)
    // (RRtcRoomCallBackRoomState.cpp).
    virtual void onRoomStateConfirm(RFacadeResult, int) {}
    // An audience member's move to a guest seat: the chair's answer.
    virtual void onUserToGuest(bool) {}
    // The live subtitles: who may open them (room id, terminal id, the
    // permission), and the answer to the translation switch (state, an
    // error code above 0 on failure, its reason).
    virtual void onRealTimeSubTitlePermission(int, int, int) {}
    virtual void onRealTimeSubTitleTransEnable(int, int, const std::string &) {}
    // Who speaks now: the speaker's user id and name.
    virtual void onUserSpeakConfirm(std::int64_t, const std::string &) {}
    // The roster's other reports: terminals that went offline or came back
    // offline (dial-out entries), the audience's list, joins and leaves, an
    // audience member's application for a guest seat (apply true) or its
    // withdrawal, and the focus video locked or unlocked.
    virtual void onOffLineUserAddConfirm(const rudvane::RUserInfo &) {}
    virtual void onOffLineUserLeaveConfirm(const rudvane::RUserInfo &) {}
    virtual void onAudientListConfirm(const rudvane::RResult &) {}
    virtual void onAudientJoinConfirm(const rudvane::RAudientInfo &) {}
    virtual void onAudientLeaveConfirm(const rudvane::RAudientInfo &) {}
    virtual void onAudientToRoomApplyConfirm(const rudvane::RAudientInfo &, bool) {}
    virtual void onLockFocusVideoConfirm(const rudvane::RUserVideoInfo &, bool) {}
    // A roll call began (true) or ended; the push server's connection; the
    // local user signed in on another device too; the company's dictionary
    // (the attendee menu's entries); the meeting's reminder; a participant's
    // camera-control power; the answer to a co-host request.
    virtual void onRollCallStateChange(const rudvane::RResult &, bool) {}
    virtual void onPushServerIsConnected(bool) {}
    virtual void onSameUserInRoomInfoChange(int, const rudvane::RSameUserChangeInfo &) {}
    virtual void onDictionaryInfoList(const rudvane::RResult &,
                                      const rudvane::RDictionaryInfoList &)
    {}
    virtual void onMeetingRemind(const rudvane::PelmarkRemindInfo &) {}
    // The company's settings for its meetings arrived (or failed).
    virtual void onCommonInfoConfirm(const rudvane::RResult &) {}
    virtual void onUserVideoPowerConfirm(std::uint64_t, int) {}
    virtual void onSetCoHostResult(int, const rudvane::RResult &) {}

protected:
    virtual ~RRtcRoomListener();
};

} // namespace Zq::RDaveVOPresenter
