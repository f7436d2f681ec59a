#pragma once

#include <boost/signals2/signal.hpp>

#include <string>

#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The host's moderator menu: live, lock, record, waiting room, room mode,
// audience requests and subtitles. A non-const reference argument is a
// question the presenter answers before the emission returns;
// signal_setAudientToRoomEnable yields the last slot's answer, or nothing
// when no slot is connected.
class WENDRILL_EXPORT RIModeratorManageView : public RIView
{
public:
    enum eModeratorManageRoomLiveState { eRoomLive_Start = 0, eRoomLive_Stop = 1 };
    enum eModeratorManageLockRoomState { eLockRoom_Lock = 0, eLockRoom_Unlock = 1 };
    enum eModeratorManageRoomRecordState { eRoomRecord_Start = 0, eRoomRecord_Stop = 1 };

    RIModeratorManageView();
    ~RIModeratorManageView() override;

    // Reserved: no presenter calls these three.
    virtual void reservedOperation1(rudvane::RRoomDetailInfo record) = 0;
    virtual void reservedOperation2(rudvane::RRoomDetailInfo record) = 0;
    virtual void reservedOperation(bool flag) = 0;
    virtual void setLiveState(bool live, bool notify) = 0;
    virtual void setRecordState(bool recording, bool notify) = 0;
    virtual void setLockState(bool locked, bool notify) = 0;
    virtual void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) = 0;
    virtual void setCallWaitOpen(bool open) = 0;
    virtual void setRoomMode(rudvane::eRoomMode mode) = 0;
    virtual void showResultError(rudvane::RResult result) = 0;
    virtual void onChairTransfer(int newChairId) = 0;
    virtual void hideMoreMenu() = 0;
    virtual void resetMoreMenu() = 0;
    virtual void setLiveLink(const std::string &link) = 0;
    virtual void setAudientToRoomEnable(bool enabled) = 0;
    virtual void
    clickMenuButton(RIMeetingShareControlView::eMeetingShareControlViewState state) = 0;
    virtual void showRecordingNotice() = 0;
    virtual void onCoHostTransfer() = 0;
    virtual void closeRecordConfirmDialog() = 0;
    virtual void closeCallWaitDialog() = 0;
    virtual void closeLiveDialog() = 0;

    boost::signals2::signal<void(RIModeratorManageView::eModeratorManageRoomLiveState,
                                 rudvane::RLiveInfo &)>
        signal_moderatorManageRoomLiveState;
    boost::signals2::signal<void(RIModeratorManageView::eModeratorManageLockRoomState)>
        signal_moderatorManageLockRoomState;
    boost::signals2::signal<void(RIModeratorManageView::eModeratorManageRoomRecordState)>
        signal_moderatorManageRoomRecordState;
    // Open (true) or close the waiting room; on closing, whether the people
    // waiting are let in.
    boost::signals2::signal<void(bool, bool)> signal_btnCallWaitClicked;
    boost::signals2::signal<void(bool &)> signal_getIsCallWaitOpen;
    boost::signals2::signal<void(rudvane::eRoomMode &)> signal_RoomMode;
    boost::signals2::signal<void(rudvane::RRoomDetailInfo &)> signal_RRoomDetailInfo;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void(rudvane::RRoomInfo &)> signal_getRoomInfo;
    boost::signals2::signal<void(bool &)> signal_AudientToRoomIsEnable;
    boost::signals2::signal<bool(bool)> signal_setAudientToRoomEnable;
    boost::signals2::signal<void(bool &)> signal_getRollCallState;
    boost::signals2::signal<void()> signal_SubtitleClicked;
    boost::signals2::signal<void(bool &)> signal_LayoutWidgetVisible;
};
