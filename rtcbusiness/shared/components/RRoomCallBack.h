/*
 * Tells the facade's caller about events in a room through a set of virtual operations with no
 * state behind them. No operation is pure, so a derived class compiles before it overrides
 * anything. Calls go one way, from the library to the implementation, and all return void, so an
 * implementation cannot refuse or answer through them. Some operations carry an RResult for the
 * outcome, others only the changed value.
 */
#pragma once

#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <cstdint>
#include <list>
#include <string>

namespace rudvane {

// What happens in the room, reported to the facade's caller. Every
// operation has an empty body so an implementation overrides what it
// needs; calls come on library threads and must not block. The order of
// the operations is the calling interface with the user interface.
class RRoomCallBack
{
public:
    // The position of each operation fixes its slot in the virtual table. One inserted in the
    // middle would shift all later slots and break callers that were built separately against the
    // old order.
    virtual void onRoomJoinConfirm(RResult, const RRoomInfo &) {}
    // Look at the RResult before using the data beside it: the signature promises nothing about
    // the contents after a failure.
    virtual void onRoomInfoConfirm(RResult, const RRoomDetailInfo &) {}
    virtual void onRoomLeaveConfirm(RResult) {}
    virtual void onRoomEndConfirm(RResult) {}
    virtual void onRoomStateConfirm(RResult, eRoomState) {}
    virtual void onRoomLockConfirm(bool) {}
    virtual void onUserListConfirm(RResult) {}
    virtual void onUserJoinConfirm(const RUserInfo &) {}
    virtual void onUserLeaveConfirm(const RUserInfo &) {}
    // These two are separate from the join and leave operations above, so an implementation that
    // overrides only those does nothing here.
    virtual void onOffLineUserLeaveConfirm(const RUserInfo &) {}
    virtual void onOffLineUserAddConfirm(const RUserInfo &) {}
    virtual void onAudientListConfirm(RResult) {}
    virtual void onAudientJoinConfirm(const RAudientInfo &) {}
    virtual void onAudientLeaveConfirm(const RAudientInfo &) {}
    virtual void onChairTransferConfirm(int, int) {}
    virtual void onRoomModeConfirm(eRoomMode) {}
    // The string comes by value, so an implementation may keep or move it. An override must repeat
    // that form, as a const reference would declare a different function.
    virtual void onUserChangeNameConfirm(int, std::string) {}
    virtual void onUserHandUpConfirm(int, bool) {}
    // Carries no user id, so an implementation that keeps state per user has no single entry to
    // update.
    virtual void onAllUserHandDownConfirm() {}
    virtual void onUserReplyHandUpConfirm(int, bool) {}
    virtual void onUserMuteAudioConfirm(int, bool) {}
    virtual void onAllUserMuteAudioConfirm(bool) {}
    virtual void onUserForceMuteAudioConfirm(bool) {}
    // The id is uint64_t here but int in several operations above. An override with the wrong
    // width leaves this empty body in place, which the override keyword turns into a compile
    // error.
    virtual void onUserAudioMute(uint64_t) {}
    virtual void onUserAudioUnmute(uint64_t) {}
    virtual void onUserSpeakConfirm(int, std::string) {}
    virtual void onLockFocusVideoConfirm(const RUserVideoInfo &, bool) {}
    // The spelling of this name and the next is part of the interface and has to be repeated
    // exactly in an override.
    virtual void onUserAudioChanageConfirm(uint64_t, std::string, eRDevSate) {}
    virtual void onUserVideoChanageConfirm(uint64_t, int, int) {}
    virtual void onMessageErrorConfirm(RResult) {}
    virtual void onRoomRecordConfirm(RResult, bool, int) {}
    virtual void reservedResultCallback(RResult, int) {}
    virtual void reservedValueCallback(int) {}
    virtual void onRoomLiveConfirm(RResult, bool) {}
    virtual void onRoomLiveInfoConfirm(const RLiveInfo &) {}
    // Starts with a capital letter, unlike the other operations, and an override must match it.
    virtual void OnRecvIMMessage(int, const std::string &) {}
    virtual void onRoomReConnectConfirm(eFailoverState) {}
    virtual void onWaitAreaState(RWaitAreaState) {}
    virtual void onUserLeaveWaitArea(int) {}
    virtual void onUserJoinWaitArea(const RUserInfo &) {}
    virtual void onUserFromWaitAreaToRoom(int) {}
    virtual void onWaitAreaUserList(std::list<RUserInfo>) {}
    virtual void onAudientToRoomApplyConfirm(const RAudientInfo &, bool) {}
    virtual void onUserToGuestConfirm(bool) {}
    virtual void onAudientToRoomEnableConfirm(bool) {}
    virtual void onRoomSubtitleStart(const RSubtitleInfo &) {}
    // Has no argument, so an implementation that needs the subtitle's details at the stop must
    // keep them from the start.
    virtual void onRoomSubtitleStop() {}
    virtual void onRollCallStateChange(RResult, bool) {}
    virtual void onLayoutFilterConfirm(RResult, bool) {}
    virtual void onPushServerIsConnected(bool) {}
    virtual void onSameUserInRoomInfoChange(int, const RSameUserChangeInfo &) {}
    // The list is passed by reference: copy it before handing the work to another thread.
    virtual void onSameUserInRoomDevicesChange(int, const std::list<RVideoInfo> &) {}
    virtual void onPushServerRecvMsgConfirm(const std::string &) {}
    virtual void onRealTimeSubTitlePermission(int, int, int) {}
    virtual void onRealTimeSubTitleTransEnable(bool, int, std::string) {}
    virtual void onDialInviteConfirm(RResult) {}
    virtual void onCreateVoteUrlConfirm(RResult, const std::string &) {}
    virtual void onVoteListConfirm(RResult, const RVoteList &) {}
    virtual void onVoteStatusChangeConfirm(RVoteStatusChangeInfo) {}
    virtual void onSignStartConfirm(RResult) {}
    virtual void onSignStopConfirm(RResult) {}
    virtual void onSignAddConfirm(RResult) {}
    virtual void onSignListConfirm(RResult, const RSignList &) {}
    virtual void onSignDetailsConfirm(RResult, const RSignDetail &) {}
    virtual void onSignStateConfirm(RResult, const RSignStateDetail &) {}
    virtual void onSignStartStateConfirm(RResult, const RSignSendStart &) {}
    virtual void onSignStopStateConfirm(RResult, const RSignSendStop &) {}
    virtual void onSignAddStateConfirm(RResult, const RSignSendAdd &) {}
    virtual void onDictionaryInfoList(RResult, const RDictionaryInfoList &) {}
    virtual void onMeetingRemind(RResult, const PelmarkRemindInfo &) {}
    virtual void onCommonInfoConfirm(RResult, RRCommonType, const std::string &) {}
    virtual void onUserVideoPowerConfirm(uint64_t, eRVideoPower) {}
    virtual void onUserVideoControlConfirm(uint64_t, eRVideoCtrlOp) {}
    virtual void onUserVideoControlApplyConfirm(uint64_t, bool) {}
    virtual void onUserToCoHostConfirm(eRCoHostCtrlOp, uint64_t, bool) {}
    // The RResult comes second here, while the other operations that carry one take it first.
    virtual void onSetCoHostResult(eRCoHostCtrlOp, RResult) {}

protected:
    // The library never deletes a callback; the caller owns it.
    ~RRoomCallBack() = default;
};

} // namespace rudvane
