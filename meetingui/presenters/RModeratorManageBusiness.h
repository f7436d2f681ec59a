#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIModeratorManageView.h"

#include <boost/signals2/connection.hpp>

#include <string>
#include <vector>

#include "mivarex_export.h"

class RILayoutView;
class RIMainWindowView;
class RIParticipantView;
class RIRecordView;

namespace Zq::RDaveVOPresenter {

struct RParticipantEvent;

// The presenter behind the moderator's "More" menu: the menu's requests
// (lock, recording, live broadcast, room mode, call waiting, audience
// requests) go to the room-control manager, its questions are answered from
// it, and the room's confirmations reach the menu, the meeting window's
// title-bar marks and tips, the participant list and the layout window.
// Ordinary participants see the recording notice at most once per join.
// GUI thread; owns none of its views.
class MIVAREX_EXPORT RModeratorManageBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    // Failed live confirmations that mean the broadcast is off, and the
    // failed record confirmation that means recording stopped.
    static constexpr int kLiveEndedCode = 655360;
    static constexpr int kLiveRefusedCode = 262195;
    static constexpr int kRecordStoppedCode = 262183;
    // The menu's record entry, for the record button's click.
    static constexpr int kRecordMenuEntry = 7;

    explicit RModeratorManageBusiness(QObject *parent = nullptr);
    ~RModeratorManageBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    bool noticeAllowed() const { return m_bNoticeAllowed; }
    bool joinPending() const { return m_bJoinPending; }

public Q_SLOTS:
    // The menu's requests and questions.
    void
    slot_moderatorManageRoomLiveState(RIModeratorManageView::eModeratorManageRoomLiveState state,
                                      rudvane::RLiveInfo &liveInfo);
    void slot_moderatorManageRoomRecordState(
        RIModeratorManageView::eModeratorManageRoomRecordState state);
    void
    slot_moderatorManageLockRoomState(RIModeratorManageView::eModeratorManageLockRoomState state);
    void slot_callWaitStateUpdate(bool bOpenCallWait, bool bAllow);
    void slot_getIsCallWaitOpen(bool &bCallWaitOpened);
    void slot_onRoomMode(rudvane::eRoomMode &roomMode);
    void slot_RRoomDetailInfo(rudvane::RRoomDetailInfo &roomDetailInfo);
    void slot_getIsChair(bool &IsChair);
    void slot_getRoomInfo(rudvane::RRoomInfo &roomDetailInfo);
    void slot_AudientToRoomIsEnable(bool &bEnable);
    bool slot_setAudientToRoomEnable(bool bEnable);
    void slot_getRollCallState(bool &bStart);
    void slot_LayoutWidgetVisible(bool &isVisible);

    // Clicks forwarded from the window, the share bar and the record button.
    void slot_plugHide();
    void
    slot_meetingShareControlState(RIMeetingShareControlView::eMeetingShareControlViewState state);
    void slot_RecordClick();
    void slot_LeaveMeet();
    void slot_LeaveRoom();
    void slot_EndMeet();

    // The room's confirmations.
    void slot_RoomLiveConfirm(Zq::RDaveVOPresenter::RFacadeResult rResult, bool liveType);
    void slot_RoomRecordConfirm(Zq::RDaveVOPresenter::RFacadeResult rResult, bool recordType,
                                int display);
    void slot_RoomLockConfirm(bool isLock);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult rResult);
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult rResult);
    void slot_onRoomModeConfirm(int roomMode);
    void slot_RoomLiveInfoConfirm(const rudvane::RLiveInfo &liveInfo);
    void slot_AudientToRoomEnableConfirm(bool bEnable);
    void slot_WaitAreaStateChanged(rudvane::RWaitAreaState waitAreaState);
    void slot_RoomReConnectConfirm(int state);
    void slot_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult rResult,
                              Zq::RDaveVOPresenter::RFacadeRoomInfo roomInfo);
    void slot_RoomInfoConfirm(Zq::RDaveVOPresenter::RFacadeResult rResult,
                              const rudvane::RRoomDetailInfo &roomInfo);

private:
    rudvane::RRoomControlMgr *room() const;
    bool isChair() const;
    bool isPrivileged() const;
    void reportFailure(const rudvane::RResult &result) const;
    void setWaitAreaViews(bool open) const;
    void forgetJoin();
    void onParticipantEvent(const RParticipantEvent &event);

    RIMainWindowView *m_pMainWindowView = nullptr;
    RIModeratorManageView *m_pModeratorView = nullptr;
    RIParticipantView *m_pParticipantView = nullptr;
    RILayoutView *m_pLayoutView = nullptr;
    RIMeetingShareControlView *m_pShareControlView = nullptr;
    RIRecordView *m_pRecordView = nullptr;
    bool m_bNoticeAllowed = true;
    bool m_bJoinPending = false;
    std::string m_strReconnectConfId;
    // The views outlive this presenter: its handlers leave their signals
    // with it.
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace Zq::RDaveVOPresenter
