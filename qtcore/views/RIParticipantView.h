#pragma once

#include <boost/signals2/signal.hpp>

#include <QString>

#include <list>
#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "qtcore/views/RViewStates.h"
#include "wendrill_export.h"

// The participant panel: participant, waiting-room and audience lists, the
// per-participant menu, invitations and dial-out. A non-const reference
// argument is a question the presenter answers before the emission returns;
// a bool signal yields the last slot's answer, or nothing when no slot is
// connected. Names and error texts are shown as plain text. The text of
// signal_inviteOnLine holds "number#password@" and is never logged.
class WENDRILL_EXPORT RIParticipantView : public RIView
{
public:
    RIParticipantView();
    ~RIParticipantView() override;

    virtual void setUserList(const std::list<rudvane::RUserInfo> &users, int localUserId,
                             int chairUserId, int focusUserId) = 0;
    virtual void addUser(const rudvane::RUserInfo &user, int localUserId, int chairUserId,
                         int focusUserId) = 0;
    virtual void onUserLeave(const rudvane::RUserInfo &user) = 0;
    virtual void updateUserAudioState(int userId, rudvane::eRDevSate state) = 0;
    virtual void updateUserAudioVolume(int userId, int level) = 0;
    virtual void userVideoStateUpdate(int userId, rudvane::eRDevSate state) = 0;
    // A rudvane::eFailoverState value.
    virtual void setReconnectState(int failoverState) = 0;
    virtual void showAttendeeWidget() = 0;
    virtual void onAllUserMuteAudio(bool muted) = 0;
    virtual void onUserForceMuteAudio(bool forced) = 0;
    virtual void setCallWaiteState(bool waitAreaEnabled, bool localIsChair, bool seminarRoom) = 0;
    virtual void onUserHandUp(int userId, bool handUp, const std::string &userName) = 0;
    virtual void setWaitAreaUserList(std::list<rudvane::RUserInfo> &users) = 0;
    virtual void onAllUserHandDown() = 0;
    virtual void onUserReplyHandUp(int userId, bool agree) = 0;
    virtual void onUserMuteAudio(int userId, bool muted) = 0;
    virtual void reservedOperation(bool flag) = 0;
    virtual void onAllMuteAudioResult(bool success) = 0;
    virtual void onForceMuteAudioResult(bool success, const std::string &error) = 0;
    virtual void onForceUnMuteAudioResult(bool success, const std::string &error) = 0;
    virtual void onHandUpResult(bool success, const std::string &error) = 0;
    virtual void onHandDownResult(bool success, const std::string &error) = 0;
    virtual void onReplyHandUpResult(int userId, bool agree, bool success,
                                     const std::string &error) = 0;
    virtual void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) = 0;
    virtual void setRoomInfo(const rudvane::RRoomInfo &info) = 0;
    virtual void onDialInviteResult(bool success, int errorCode, const QString &error) = 0;
    virtual void onChairTransfer(int newChairId, int oldChairId) = 0;
    virtual void onLockFocusVideo(const rudvane::RUserVideoInfo &video, bool locked) = 0;
    virtual void onUserNameChanged(int userId, std::string userName) = 0;
    virtual void onSelectUserVideo(unsigned long long userId, int streamId, bool selected) = 0;
    virtual void removeWaitAreaUser(int userId) = 0;
    virtual void removeUserById(int userId) = 0;
    virtual void showTip(const std::string &text) = 0;
    virtual void setAttendeeCount(const int &count) = 0;
    virtual void hideAttendeeWidgets() = 0;
    virtual void resetAttendeeWidget() = 0;
    virtual void setAudientList(std::list<rudvane::RAudientInfo> &audience) = 0;
    virtual void addAudient(const rudvane::RAudientInfo &member) = 0;
    virtual void removeAudient(const rudvane::RAudientInfo &member) = 0;
    // userId -1 clears every member's hand mark.
    virtual void updateAudientHandUp(const int &userId, bool handUp) = 0;
    virtual void updateMicState(zqview::eMicState state) = 0;
    // userId 0 hides the notice whoever it belongs to.
    virtual void hideHandUpTip(int userId) = 0;
    virtual void refreshAttendeeList() = 0;
    virtual void onSameUserInRoomInfoChange(int userId, rudvane::RSameUserChangeInfo info) = 0;
    virtual void showMeetingLinkCopiedTip() = 0;
    virtual void excludeAttendeeWidgetFromShare() = 0;
    virtual void closeAttendeeDialog() = 0;
    virtual void setDictionaryInfoList(rudvane::RDictionaryInfoList list) = 0;
    virtual void showInviteMenu(int type) = 0;
    virtual void reqVideoCtrResult(unsigned long long userId, int operation,
                                   rudvane::RResult result) = 0;
    virtual void onUserVideoControlApplyConfirm(unsigned long long userId, bool applying) = 0;
    virtual void onUserVideoPowerConfirm(unsigned long long userId,
                                         rudvane::eRVideoPower power) = 0;
    virtual void closeCameraControl(bool deselect) = 0;
    virtual void onUserToCoHost(unsigned long long userId, bool isCoHost) = 0;
    virtual void onCoHostTransfer(unsigned long long userId, rudvane::eRCoHostCtrlOp operation) = 0;
    virtual void onUserVideoControlConfirm(unsigned long long userId,
                                           rudvane::eRVideoCtrlOp operation) = 0;
    virtual void changeMeetSkin() = 0;

    boost::signals2::signal<void()> signal_getUserList;
    boost::signals2::signal<void(std::list<rudvane::RUserInfo> &)> signal_getOnlineUserList;
    boost::signals2::signal<void(int, zqview::eMicState)> signal_changeAudioState;
    boost::signals2::signal<void()> signal_allMuteAudio;
    boost::signals2::signal<void()> signal_forceMuteAudio;
    boost::signals2::signal<void()> signal_forceUnMuteAudio;
    boost::signals2::signal<void(const std::string &)> signal_Rename;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void(int &)> signal_getUserId;
    boost::signals2::signal<void(rudvane::RUserInfo &)> signal_getUserInfo;
    boost::signals2::signal<void(rudvane::RRoomInfo &)> signal_getRoomInfo;
    boost::signals2::signal<void(rudvane::RRoomDetailInfo &)> signal_getRoomDetailInfo;
    boost::signals2::signal<void(const rudvane::RUserVideoInfo &, bool)> signal_setLockFocusVideo;
    boost::signals2::signal<void(unsigned long long, int, bool)> signal_selectUserVideo;
    boost::signals2::signal<void()> signal_handup;
    boost::signals2::signal<void()> signal_handDown;
    boost::signals2::signal<void(int, bool)> signal_replyHandup;
    boost::signals2::signal<void(int &)> signal_getSelectUserId;
    boost::signals2::signal<void(const std::list<int> &, bool)> signal_agreeUsersFromCallWaitToRoom;
    boost::signals2::signal<void(int, bool)> signal_dropUser;
    boost::signals2::signal<bool(const int &)> signal_moveUserToCallWait;
    boost::signals2::signal<void(const std::list<int> &, rudvane::eInviteMode,
                                 rudvane::eInviteType)>
        signal_inviteUser;
    // List type in; count of that type, online, total and audience counts out.
    boost::signals2::signal<void(int, int &, int &, int &, int &)> signal_getAttendeeCountByType;
    boost::signals2::signal<void(int)> signal_transferMasterTo;
    boost::signals2::signal<void()> signal_getAudientList;
    boost::signals2::signal<bool(const int &, bool)> signal_upToGuestRsp;
    boost::signals2::signal<bool(const int &)> signal_upToRoomRsp;
    boost::signals2::signal<void(bool &)> signal_getRollCallState;
    boost::signals2::signal<void(bool &)> signal_getIsShareing;
    boost::signals2::signal<void(int, std::list<int> &)> signal_getStreamInfo;
    boost::signals2::signal<void(int, int, int, int, int)> signal_showInviteWgt;
    boost::signals2::signal<void()> signal_hideInviteWgt;
    boost::signals2::signal<void(const rudvane::RDialInfo &)> signal_initeCallOn;
    boost::signals2::signal<void(rudvane::RDialUpInvitedCapabilitysInfo &)>
        signal_getDialUpInvitedInfo;
    // Type, user id and the "number#password@" text: never logged.
    boost::signals2::signal<void(int, int, const std::string &)> signal_inviteOnLine;
    boost::signals2::signal<void(std::list<rudvane::RGateWayInfo> &)> signal_inviteGateWayData;
    boost::signals2::signal<void(bool &)> signal_getGateWayIsEnable;
    boost::signals2::signal<void(rudvane::RDictionaryInfoList &)> signal_sendDictionaryInfo;
    boost::signals2::signal<void(unsigned long long, int, int)> signal_reqVideoControl;
    boost::signals2::signal<void()> signal_sendLayoutChanged;
    boost::signals2::signal<void(const int &, bool)> signal_setCtrPTZCarmeraVisible;
    boost::signals2::signal<void(rudvane::eRCoHostCtrlOp, unsigned long long)> signal_setCoHost;
    boost::signals2::signal<void(bool &)> signal_getIsSupPTZ;
    boost::signals2::signal<void(int, rudvane::eRDevSate &)> signal_userVideoStateUpdate;
};
