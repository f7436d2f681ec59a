// The main-screen presenter on the room's notices that concern the local
// user's role and requests: the co-host role given or withdrawn (the views
// take the role's controls and the user is told), the chair's answer to a
// raised hand, the host's change of the local camera, the chair-controlled
// mode, a participant's leave (a camera under control ends with it) and an
// audience member's move to the guest seats.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RIVoteView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {

constexpr int kMakeCoHost = 1;
constexpr int kWithdrawCoHost = 2;
constexpr int kChairControlledMode = 1;
constexpr int kSeminarRoom = 1;
// The camera-control notices of the window for a participant who left and
// for the chair-controlled mode.
constexpr int kUserLeftNotice = 4;
constexpr int kChairModeNotice = 3;
// The local user's audio states: no device, muted.
constexpr int kNoAudioDevice = 0;
constexpr int kAudioMuted = 2;

} // namespace

void RMainScreenBusiness::connectRoomNotices()
{
    if (!m_roomCallBack)
        return;
    // Emitted on this thread by the adapter: connected directly.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_onRoomModeConfirm, this,
            &RMainScreenBusiness::slot_onRoomModeConfirm);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserToGuestConfirm, this, [this](bool agree) {
        // Taken to the guest seats: the leave panel of the audience goes.
        if (agree && m_param && m_param->mainWindowView)
            m_param->mainWindowView->hideMainLeaveWidget();
    });
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserLeaveConfirm, this,
            [this](qint64 userId) {
                if (m_param && m_param->mainWindowView)
                    m_param->mainWindowView->showCtrPTZAbnormalTip(
                        kUserLeftNotice, static_cast<unsigned long long>(userId));
            });
}

void RMainScreenBusiness::slot_onRoomModeConfirm(int roomMode)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room || !isChairOrCoHost() || roomMode != kChairControlledMode)
        return;
    // The chair-controlled mode ends a camera control and the layout
    // dialog's editing.
    if (m_param->mainWindowView)
        m_param->mainWindowView->showCtrPTZAbnormalTip(kChairModeNotice, 0);
    if (m_param->layoutView)
        m_param->layoutView->hideLayoutWidget();
}

void RMainScreenBusiness::slot_UserReplyHandUpConfirm(int userId, bool agree)
{
    // Only the local user's own hand is answered to the local user.
    if (!isLocalUser(userId))
        return;
    showTip(agree ? tr("The moderator has agreed to raise his hand")
                  : tr("The moderator has refused to raise his hand"));
}

void RMainScreenBusiness::slot_UserToCoHostConfirm(int op, std::uint64_t userId, bool showNotice)
{
    RDaveVOContext &context = RDaveVOContext::instance();
    const bool local = isLocalUser(static_cast<std::int64_t>(userId));
    rtraceLog(2, "RMainScreenBusiness::slot_UserToCoHostConfirm op {0} user {1} local {2}", op,
              userId, local);
    if (!local || !m_param)
        return;
    if (op == kMakeCoHost)
        showTip(tr("You have been made a co-host"));
    else if (op == kWithdrawCoHost && showNotice)
        showTip(tr("The host has withdrawn your co-host permission"));
    // A co-host's raised hand has nothing left to ask.
    if (op == kMakeCoHost && context.isLocalHandUp() && m_param->participantView)
        m_param->participantView->signal_handDown();

    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    rudvane::RRoomInfo info;
    rudvane::RRoomDetailInfo detail;
    if (room) {
        room->getRoomInfo(info);
        room->getRoomDetailInfo(detail);
    }
    const bool coHost = context.isCoHost();
    if (RIParticipantView *participants = m_param->participantView) {
        participants->setCallWaiteState(room && room->getEnableWaitArea(), coHost,
                                        info.roomType == kSeminarRoom);
        participants->onCoHostTransfer(userId, rudvane::eRCoHostCtrlOp(op));
    }
    if (m_param->audioView)
        m_param->audioView->onCoHostTransfer();
    if (m_param->handupView)
        m_param->handupView->onCoHostTransfer();
    if (m_param->meetingShareView)
        m_param->meetingShareView->onCoHostChanged();
    if (m_param->subtitleView)
        m_param->subtitleView->updateSubtitleForCoHost();
    if (m_param->moderatorView)
        m_param->moderatorView->onCoHostTransfer();
    if (m_param->inviteView)
        m_param->inviteView->updateInviteForCoHost();
    if (m_param->recordView)
        m_param->recordView->setRecordButtonVisible(op == kMakeCoHost);
    if (RIMainWindowView *window = m_param->mainWindowView) {
        window->onCoHostTransfer(detail.roomMode == kChairControlledMode, info.isAudience);
        window->hideContextMenu();
        window->hideSubTitleWidget();
        if (room)
            raiseComponentsOverOwnWhiteBoard(window);
    }
    updateShareBarForRole(coHost);
    if (m_param->chatView)
        m_param->chatView->activateChatWindow();
    if (m_param->voteView)
        m_param->voteView->updateVoteCoHostPower();
    if (m_param->signView)
        m_param->signView->updateSignCoHostPower();
}

void RMainScreenBusiness::raiseComponentsOverOwnWhiteBoard(RIMainWindowView *window)
{
    if (RDaveVOContext::instance().shareState() != 0 &&
        RDaveVOMeetingData::instance()->isWhiteBoardRequest())
        window->raiseAllCompHomePageWidget();
}

void RMainScreenBusiness::updateShareBarForRole(bool privileged, bool withRecord)
{
    RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr;
    if (!bar)
        return;
    RDaveVOContext &context = RDaveVOContext::instance();
    if (context.isLocalSpecialType()) {
        bar->setAudioBtnVisible(false);
        bar->setApplySpeechBtnVisible(false);
        return;
    }
    const auto ownState = zqview::eMicState(context.ownAudioState());
    if (privileged) {
        bar->setAudioBtnVisible(true);
        bar->setApplySpeechBtnVisible(false);
        bar->updateAudioState(ownState);
        bar->setInviteBtnVisible(true);
        if (withRecord)
            bar->setRecordBtnVisible(true);
        return;
    }
    bar->setInviteBtnVisible(false);
    if (withRecord)
        bar->setRecordBtnVisible(false);
    rudvane::RRoomDetailInfo detail;
    context.getRoomDetailInfo(detail);
    const int audio = context.ownAudioState();
    if (audio == kNoAudioDevice) {
        bar->setAudioBtnVisible(true);
        bar->setApplySpeechBtnVisible(false);
        bar->updateAudioState(zqview::eMicState(0));
    } else if (audio == kAudioMuted && detail.isForceMute) {
        // Muted by the chair: the hand is raised to speak.
        bar->setAudioBtnVisible(false);
        bar->setApplySpeechBtnVisible(true);
        bar->updateHnadupStyle(zqview::eHnadupState(context.isLocalHandUp() ? 2 : 1));
    } else {
        bar->setApplySpeechBtnVisible(false);
        bar->setAudioBtnVisible(true);
        bar->updateAudioState(ownState);
    }
}

} // namespace Zq::RDaveVOPresenter
