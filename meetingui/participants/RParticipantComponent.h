#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "platform/guikit/RGraphicPromptButton.h"
#include "qtcore/views/RIParticipantView.h"

#include <QPointer>

#include <functional>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {
class RMessageTip;

// The participants feature of the meeting window: the tool-bar button
// "Participants" with its count badge, the participant management panel,
// and the participant view the presenters drive. It keeps no roster: the
// presenters' calls go to the panel, made at the first call so that no
// roster push is lost, and the panel's requests leave as the view's
// signals. GUI thread only.
class MIVAREXWINDOW_EXPORT RParticipantComponent : public IComponent, public RIParticipantView
{
    Q_OBJECT
public:
    explicit RParticipantComponent(QObject *parent = nullptr, float ratio = -1.0f);
    ~RParticipantComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    int getID() const override { return 6; }
    Role role() const override { return Role_ToolBar; }

    // The room's state as the button asks it: while the room is being
    // entered the button asks for the connecting notice, while it
    // reconnects a press does nothing.
    struct MeetingFacts
    {
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
        // What the own hand button follows: the role, the room's forced
        // mute, a roll call that has the local video as its focus, and
        // whether there is a microphone at all.
        std::function<bool()> isChair = [] { return false; };
        std::function<bool()> isCoHost = [] { return false; };
        std::function<bool()> isForceMute = [] { return false; };
        std::function<bool()> isRollCallFocus = [] { return false; };
        std::function<bool()> hasAudioDevice = [] { return true; };
    };
    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }

    RPanelAttendeesManage *panel();
    RPanelAttendeesManage *existingPanel() const { return m_panel; }
    RGraphicPromptButton *button() const { return m_button; }
    int localUserId();

    // RIParticipantView.
    void setUserList(const std::list<rudvane::RUserInfo> &users, int localUserId, int chairUserId,
                     int focusUserId) override;
    void addUser(const rudvane::RUserInfo &user, int localUserId, int chairUserId,
                 int focusUserId) override;
    void onUserLeave(const rudvane::RUserInfo &user) override;
    void updateUserAudioState(int userId, rudvane::eRDevSate state) override;
    void updateUserAudioVolume(int userId, int level) override;
    void userVideoStateUpdate(int userId, rudvane::eRDevSate state) override;
    void setReconnectState(int failoverState) override;
    void showAttendeeWidget() override;
    void onAllUserMuteAudio(bool muted) override;
    void onUserForceMuteAudio(bool forced) override;
    void setCallWaiteState(bool waitAreaEnabled, bool localIsChair, bool seminarRoom) override;
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override;
    void setWaitAreaUserList(std::list<rudvane::RUserInfo> &users) override;
    void onAllUserHandDown() override;
    void onUserReplyHandUp(int userId, bool agree) override;
    void onUserMuteAudio(int userId, bool muted) override;
    void reservedOperation(bool) override {}
    void onAllMuteAudioResult(bool success) override;
    void onForceMuteAudioResult(bool success, const std::string &error) override;
    void onForceUnMuteAudioResult(bool success, const std::string &error) override;
    void onHandUpResult(bool success, const std::string &error) override;
    void onHandDownResult(bool success, const std::string &error) override;
    void onReplyHandUpResult(int, bool, bool, const std::string &) override {}
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override;
    void setRoomInfo(const rudvane::RRoomInfo &info) override;
    void onDialInviteResult(bool success, int errorCode, const QString &error) override;
    void onChairTransfer(int newChairId, int oldChairId) override;
    void onLockFocusVideo(const rudvane::RUserVideoInfo &video, bool locked) override;
    void onUserNameChanged(int userId, std::string userName) override;
    void onSelectUserVideo(unsigned long long, int, bool) override {}
    void removeWaitAreaUser(int userId) override;
    void removeUserById(int userId) override;
    void showTip(const std::string &text) override;
    void setAttendeeCount(const int &count) override;
    void hideAttendeeWidgets() override;
    void resetAttendeeWidget() override;
    void setAudientList(std::list<rudvane::RAudientInfo> &audience) override;
    void addAudient(const rudvane::RAudientInfo &member) override;
    void removeAudient(const rudvane::RAudientInfo &member) override;
    void updateAudientHandUp(const int &userId, bool handUp) override;
    void updateMicState(zqview::eMicState state) override;
    void hideHandUpTip(int userId) override;
    void refreshAttendeeList() override;
    void onSameUserInRoomInfoChange(int userId, rudvane::RSameUserChangeInfo info) override;
    void showMeetingLinkCopiedTip() override;
    void excludeAttendeeWidgetFromShare() override;
    void closeAttendeeDialog() override;
    void setDictionaryInfoList(rudvane::RDictionaryInfoList list) override;
    // Runs the panel's invitation-menu entry (0 the address book, 1 the
    // room systems, 2 dial-out, 3 the invitation link), the panel made when
    // needed.
    void showInviteMenu(int type) override;
    void onUserVideoPowerConfirm(unsigned long long userId, rudvane::eRVideoPower power) override;
    void onUserToCoHost(unsigned long long userId, bool isCoHost) override;
    void onCoHostTransfer(unsigned long long userId, rudvane::eRCoHostCtrlOp operation) override;
    void changeMeetSkin() override {}

    // Camera control of a participant (RParticipantComponentCamera.cpp).
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override;
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool applying) override;
    void closeCameraControl(bool deselect) override;
    void onUserVideoControlConfirm(unsigned long long userId,
                                   rudvane::eRVideoCtrlOp operation) override;

    // Decides the action menu of one row and has the panel show it.
    void slot_showMoreMenu(int userId);

private Q_SLOTS:
    void slot_showAttendeesWidget();

private:
    bool askIsChair();
    bool chairOrCoHost();
    void refreshConfState();
    // The own microphone's state from a mute flag: 0 without a microphone,
    // 1 muted, 2 open.
    zqview::eMicState localMicState(bool muted) const;
    void connectCameraControl(RPanelAttendeesManage *panel);
    void recount(int type);
    void showServiceTip();

    QWidget *m_toolBarParent = nullptr;
    // The control bar owns the button and may go first.
    QPointer<RGraphicPromptButton> m_button;
    float m_ratio = 1.0f;
    RPanelAttendeesManage *m_panel = nullptr;
    rudvane::RRoomDetailInfo m_roomDetail;
    rudvane::RRoomInfo m_roomInfo;
    rudvane::RDictionaryInfoList m_dictionary;
    MeetingFacts m_facts;
    bool m_refreshOnShow = true;
    // The room is reconnecting: the button tells so instead of opening the
    // panel.
    bool m_serviceUnavailable = false;
    QPointer<RMessageTip> m_serviceTip;
    bool m_localCoHost = false;
    zqview::eMicState m_micState = zqview::Mic_Disable;
};

} // namespace Zq::RDaveVOView
