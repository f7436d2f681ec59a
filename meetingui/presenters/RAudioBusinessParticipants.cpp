// The audio presenter's part in the participant panel: its microphone and
// hand requests go to the room, and the room's hand and mute reports reach
// the panel's rows and the microphone and hand-up buttons; a change of
// chair reaches the microphone and hand views.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RAudioBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

void RAudioBusiness::connectParticipants()
{
    if (m_roomCallBack) {
        qRegisterMetaType<RParticipantEvent>("Zq::RDaveVOPresenter::RParticipantEvent");
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_ParticipantEvent, this,
                &RAudioBusiness::slot_participantEvent, Qt::QueuedConnection);
    }
    RIParticipantView *roster = m_param->participantView;
    if (!roster)
        return;
    keepConnection(roster->signal_changeAudioState.connect(
        [this](int suid, zqview::eMicState state) { slot_changeAudioStateBySuid(suid, state); }));
    keepConnection(roster->signal_allMuteAudio.connect([this] {
        rtraceLog(2, "RAudioBusiness::slot_AllMuteAudio");
        rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
        if (!room)
            return;
        const rudvane::RResult result = room->allMuteAudio();
        rtraceLog(2, "RAudioBusiness::allMuteAudio result {0}", result.bSuccess);
        if (m_param->participantView)
            m_param->participantView->onAllMuteAudioResult(result.bSuccess);
    }));
    keepConnection(roster->signal_forceMuteAudio.connect([this] {
        rtraceLog(2, "RAudioBusiness::slot_forceMuteAudio");
        rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
        if (!room)
            return;
        const rudvane::RResult result = room->forceMuteAudio();
        if (m_param->participantView)
            m_param->participantView->onForceMuteAudioResult(result.bSuccess,
                                                             result.strErrorReason);
    }));
    keepConnection(roster->signal_forceUnMuteAudio.connect([this] {
        rtraceLog(2, "RAudioBusiness::slot_forceUnMuteAudio");
        rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
        if (!room)
            return;
        const rudvane::RResult result = room->forceUnMuteAudio();
        if (m_param->participantView)
            m_param->participantView->onForceUnMuteAudioResult(result.bSuccess,
                                                               result.strErrorReason);
    }));
    // The roster's own hand buttons are the hand-up button's: the answer
    // reaches the hand view and the share bar as well.
    keepConnection(roster->signal_handup.connect([this] { slot_handup(); }));
    keepConnection(roster->signal_handDown.connect([this] { slot_handDown(); }));
    keepConnection(roster->signal_replyHandup.connect([this](int userId, bool agree) {
        rtraceLog(2, "RAudioBusiness::slot_replyHandUp");
        rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
        if (!room)
            return;
        const rudvane::RResult result = room->replyHandUp(userId, agree);
        rtraceLog(2, "RAudioBusiness::replyHandUp userId {0} agree {1} result {2}", userId, agree,
                  result.bSuccess);
        if (m_param->participantView)
            m_param->participantView->onReplyHandUpResult(userId, agree, result.bSuccess,
                                                          result.strErrorReason);
        // The answer lowers that hand, whatever the room echoes later.
        if (result.bSuccess && m_param->participantView)
            m_param->participantView->onUserReplyHandUp(userId, agree);
    }));
}

void RAudioBusiness::onReplyHandUpNotice(int userId, bool agree)
{
    if (!m_param)
        return;
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (RIParticipantView *roster = m_param->participantView) {
        roster->onUserReplyHandUp(userId, agree);
        // The row shows the microphone the answer left that user with.
        rudvane::RUserInfo user;
        if (room && room->getUserInfo(user, userId).bSuccess)
            roster->updateUserAudioState(userId, user.audioState);
    }
    // The answer to the own raised hand: the microphone is given, or the
    // hand goes down. Another's answer is the roster's alone.
    if (userId != localUserId())
        return;
    if (RIAudioView *mic = m_param->audioView)
        mic->onUserReplyHandUp(userId, agree);
    if (RIHnadupView *hand = m_param->handupView)
        hand->onUserReplyHandUp(userId, agree);
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        bar->setApplySpeechBtnVisible(!agree);
        bar->setAudioBtnVisible(agree);
        if (agree)
            bar->updateAudioState(zqview::Mic_Unmute);
        else
            bar->updateHnadupStyle(zqview::Handup_Down);
    }
}

void RAudioBusiness::slot_participantEvent(const RParticipantEvent &event)
{
    RIParticipantView *roster = m_param ? m_param->participantView : nullptr;
    switch (event.kind) {
    case RParticipantEvent::HandUp: {
        // Named as the room knows the user (no name for one it does not).
        rudvane::RUserInfo user;
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room || !room->getUserInfo(user, event.userId).bSuccess)
            user.userName.clear();
        if (roster)
            roster->onUserHandUp(event.userId, event.flag, user.userName);
        if (RIAudioView *mic = m_param ? m_param->audioView : nullptr)
            mic->onUserHandUp(event.userId, event.flag, user.userName);
        if (RIHnadupView *hand = m_param ? m_param->handupView : nullptr)
            hand->onUserHandUp(event.userId, event.flag, user.userName);
        break;
    }
    case RParticipantEvent::ReplyHandUp:
        onReplyHandUpNotice(event.userId, event.flag);
        break;
    case RParticipantEvent::AllHandsDown:
        if (roster)
            roster->onAllUserHandDown();
        if (RIAudioView *mic = m_param ? m_param->audioView : nullptr)
            mic->onAllUserHandDown();
        if (RIHnadupView *hand = m_param ? m_param->handupView : nullptr)
            hand->onAllUserHandDown();
        // No hand is up any more: the bar's raise-hand button is not pressed.
        if (RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr) {
            rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
            if (!(room && room->getIsChair()))
                bar->setApplySpeechBtnState(false);
        }
        break;
    case RParticipantEvent::UserMute:
        slot_UserMuteAudioConfirm(event.userId, event.flag);
        break;
    case RParticipantEvent::AllMute:
        if (roster)
            roster->onAllUserMuteAudio(event.flag);
        if (RIAudioView *mic = m_param ? m_param->audioView : nullptr) {
            mic->hideAudioDeviceMenu();
            // Only a microphone there is follows the mute of all.
            if (hasAudioDevice())
                mic->onAllUserMuteAudio(event.flag);
        }
        if (RIHnadupView *hand = m_param ? m_param->handupView : nullptr)
            hand->onAllUserMuteAudio(event.flag);
        // The chair's and the co-hosts' bars keep their microphone button.
        if (m_param && !isChairOrCoHost())
            updateShareBarAudioState(micStateFromMuteFlag(event.flag));
        break;
    case RParticipantEvent::ForceMute:
        onForceMuteNotice(event.flag);
        break;
    case RParticipantEvent::AudioState:
        // The own microphone's report reaches its buttons too: after an
        // admission from the waiting room a device report may come before
        // the own terminal's audio state is set, and this report is then
        // the only news of it. The room's state now, not the report's: the
        // reports of one terminal may come in any order, the last one shows
        // what holds. An audience member has no microphone to show.
        if (m_param && m_param->roomControlMgr && event.userId == localUserId() && !ownIsAudience())
            slot_userAudioStateUpdate(event.userId, m_param->roomControlMgr->getOwnAudioState(),
                                      true);
        else if (roster)
            roster->updateUserAudioState(event.userId, rudvane::eRDevSate(event.state));
        break;
    case RParticipantEvent::ChairTransfer:
        // The microphone's and the hand's offers follow the new role.
        if (RIAudioView *mic = m_param ? m_param->audioView : nullptr)
            mic->onChairTransfer(event.userId);
        if (RIHnadupView *hand = m_param ? m_param->handupView : nullptr)
            hand->onChairTransfer(event.userId);
        break;
    default:
        break;
    }
}

} // namespace Zq::RDaveVOPresenter
