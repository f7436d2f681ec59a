/*
 * Carries the microphone's state and audio commands between the views and the room and device
 * managers. init() hooks the view signals to slots; a mute or connect slot asks the room first,
 * and a refusal leaves the views as they were. slot_userAudioStateUpdate doubles as the common
 * refresh once the roster arrives and after the audio is connected or disconnected. Role, forced
 * mute, connection and device presence are read from the room manager at each use, not cached, and
 * updateShareBarAudioState turns them into the share bar's choice between microphone button and
 * raise-hand button.
 */
#include "meetingui/presenters/RAudioBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QtGlobal>

namespace Zq::RDaveVOPresenter {

namespace {
// localUserId() casts this to rudvane::eRUserIdType to pick which id the room returns. Each
// own-or-other comparison in this file rests on that id.
constexpr int kLocalUserIdType = 4;
} // namespace

RAudioBusiness::RAudioBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RAudioBusiness::~RAudioBusiness() = default;

zqview::eMicState RAudioBusiness::micStateOf(int devState)
{
    switch (devState) {
    case rudvane::eRDevOn:
        return zqview::Mic_Unmute;
    case rudvane::eRDevOff:
        return zqview::Mic_Mute;
    default:
        return zqview::Mic_Disable;
    }
}

// Needs views and managers already set in the record: a view that is null now is skipped and not
// hooked up later. Managers are looked up when a signal fires, so those may change afterwards.
void RAudioBusiness::init(std::shared_ptr<Param> param)
{
    // The base takes the record first, since everything below reads m_param. The argument is moved
    // from here and must not be used again.
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    connectParticipants();
    // The roster arrived: the microphone button and its kin show the own
    // microphone as the room has it.
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
                &RAudioBusiness::slot_UserListConfirm, Qt::QueuedConnection);
    if (RIAudioView *mic = m_param->audioView) {
        // The lambdas capture this, so each connection goes through keepConnection; one left
        // outside it could call into a destroyed presenter.
        keepConnection(mic->signal_changeAudioState.connect(
            [this](zqview::eMicState s) { slot_changeAudioState(s); }));
        keepConnection(mic->signal_setRecordDevice.connect(
            [this](const std::string &id) { slot_setRecordDevice(id); }));
        keepConnection(mic->signal_setPlayoutDevice.connect(
            [this](const std::string &id) { slot_setPlayoutDevice(id); }));
        keepConnection(mic->signal_disconnectAudio.connect([this] { slot_DisconnectAudio(); }));
        // A question rather than a command: the slot runs inside the emit and answers through the
        // reference. Without a room manager the view's own initial value stands.
        keepConnection(mic->signal_getIsChair.connect([this](bool &chair) {
            if (m_param->roomControlMgr)
                chair = m_param->roomControlMgr->getIsChair();
        }));
        keepConnection(mic->signal_getUserId.connect([this](int &id) { id = localUserId(); }));
        // The record is both question and answer: the view fills in userId, and the room fills the
        // rest for that user.
        keepConnection(mic->signal_getUserInfo.connect([this](rudvane::RUserInfo &info) {
            if (m_param->roomControlMgr)
                m_param->roomControlMgr->getUserInfo(info, info.userId);
        }));
    }
    // The meeting window's context menu mutes or unmutes one participant.
    if (RIMainWindowView *window = m_param->mainWindowView)
        keepConnection(window->signal_changeAudioState.connect(
            [this](int suid, zqview::eMicState s) { slot_changeAudioStateBySuid(suid, s); }));
    // Same slot as the microphone view's button, so a mute from either place updates both.
    if (RIMeetingShareControlView *bar = m_param->shareControlView)
        keepConnection(bar->signal_changeAudioState.connect(
            [this](zqview::eMicState s) { slot_changeAudioState(s); }));
    if (RIAudioSwitchView *sw = m_param->audioSwitchView)
        keepConnection(
            sw->signal_connectAudio.connect([this](bool mute) { slot_ConnectAudio(mute); }));
    connectDeviceMenu();
    connectHandAndBars();
}

// Gives 0 without a room manager, so callers that act on the id check the room themselves.
int RAudioBusiness::localUserId() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    return room ? room->getUserId(rudvane::eRUserIdType(kLocalUserIdType)) : 0;
}

// The chair is answered without a user lookup. A co-host is known only from the own user record,
// and a failed lookup counts as neither role, which leaves the user bound by forced mute.
bool RAudioBusiness::isChairOrCoHost() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return false;
    if (room->getIsChair())
        return true;
    rudvane::RUserInfo me;
    return room->getUserInfo(me, localUserId()).bSuccess && me.isCoHost;
}

// Unknown counts as not forced: without a room, or when the details can't be read, the views keep
// the ordinary microphone button. The success flag is tested before the field it vouches for.
bool RAudioBusiness::forcedMute() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    rudvane::RRoomDetailInfo detail;
    return room && room->getRoomDetailInfo(detail).bSuccess && detail.isForceMute;
}

// Without a room manager this is false, the same answer as for audio the user has disconnected.
bool RAudioBusiness::audioConnected() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    return room && !room->getIsDisConnectAudio();
}

// Judged by the room's own audio state, not by the device manager's lists; a muted microphone
// (eRDevOff) still counts as a device.
bool RAudioBusiness::hasAudioDevice() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    return room && room->getOwnAudioState() != rudvane::eRDevNone;
}

bool RAudioBusiness::localIsSpecialTerminal() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    rudvane::RUserInfo me;
    return room && room->getUserInfo(me, localUserId()).bSuccess && me.isProScreen;
}

bool RAudioBusiness::localInMeeting() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    rudvane::RRoomInfo info;
    return room && room->getRoomInfo(info).bSuccess && info.roomState == 2;
}

// The device check comes before the flag: isMute = false without a device gives Mic_Disable, not
// Mic_Unmute, so no view shows an open microphone that doesn't exist.
zqview::eMicState RAudioBusiness::micStateFromMuteFlag(bool muted) const
{
    if (!hasAudioDevice())
        return zqview::Mic_Disable;
    return muted ? zqview::Mic_Mute : zqview::Mic_Unmute;
}

void RAudioBusiness::showTip(const QString &tip)
{
    if (m_param && m_param->mainWindowView && !tip.isEmpty())
        m_param->mainWindowView->showShowTipWidget(tip.toStdString());
}

// The order of the cases is the rule. A projection screen gets neither button, whatever its role;
// chair and co-host come before the forced-mute test, so they keep the microphone button while
// others are bound. Example for a plain participant under forced mute: Mic_Mute shows the hand and
// hides the microphone, Mic_Unmute does the reverse, and Mic_Disable falls through to the last
// case with the microphone button visible.
void RAudioBusiness::updateShareBarAudioState(zqview::eMicState state)
{
    RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr;
    if (!bar)
        return;
    if (localIsSpecialTerminal()) {
        bar->setAudioBtnVisible(false);
        bar->setApplySpeechBtnVisible(false);
    } else if (isChairOrCoHost()) {
        bar->setApplySpeechBtnVisible(false);
        bar->setAudioBtnVisible(true);
        bar->updateAudioState(state);
    } else if (forcedMute() && state != zqview::Mic_Disable) {
        // Under forced mute a muted participant raises his hand to speak.
        const bool muted = state == zqview::Mic_Mute;
        bar->setApplySpeechBtnVisible(muted);
        bar->setAudioBtnVisible(!muted);
        bar->setApplySpeechBtnState(false);
        bar->updateAudioState(state);
    } else {
        bar->setApplySpeechBtnVisible(false);
        bar->setAudioBtnVisible(true);
        bar->updateAudioState(state);
    }
}

// For the local user the reported state is checked against the room before it is shown; for others
// it goes to the roster unchanged. Callers in this file pass startDefault as true, which keeps the
// host tips silent for changes the host didn't make.
void RAudioBusiness::slot_userAudioStateUpdate(qint64 userId, int devState, bool startDefault)
{
    if (!m_param)
        return;
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (room && userId == qint64(localUserId())) {
        const bool connected = audioConnected();
        // Overwrites the parameter itself, so the roster at the end gets the corrected state too.
        // Example: eRDevOn reported while the audio is disconnected becomes eRDevNone, and the
        // views show Mic_Disable.
        if (!hasAudioDevice() || !connected)
            devState = rudvane::eRDevNone;
        const zqview::eMicState mic = micStateOf(devState);
        // On the error stream, which the host keeps in its own log: what
        // the Microphone button shows, for whoever checks a join's choice.
        qInfo("microphone: own %s", mic == zqview::Mic_Unmute ? "on"
                                    : mic == zqview::Mic_Mute ? "muted"
                                                              : "none");
        if (m_param->audioView)
            m_param->audioView->updateMicState(mic);
        updateShareBarAudioState(mic);
        // Must follow updateShareBarAudioState: for Mic_Disable that call can make the microphone
        // button visible, and a disconnected user should see the connect button in its place.
        if (RIMeetingShareControlView *bar = m_param->shareControlView) {
            if (!connected) {
                bar->setAudioBtnVisible(false);
                bar->setDisconnectAudioBtnVisible(true);
            } else {
                bar->setDisconnectAudioBtnVisible(false);
            }
            bar->setAudioMoreEnable(hasAudioDevice());
        }
        // The chair is left out because no host acts on him, and a disconnected user because his
        // state was forced to none above.
        if (!room->getIsChair() && !startDefault && connected) {
            if (mic == zqview::Mic_Unmute)
                showTip(tr("The host has turned on your microphone"));
            else if (mic == zqview::Mic_Mute)
                showTip(tr("The host has shut up your microphone"));
        }
    }
    if (RIParticipantView *roster = m_param->participantView)
        roster->updateUserAudioState(int(userId), rudvane::eRDevSate(devState));
}

// Reports arrive queued, so the own state is read again here rather than assumed from when the
// level was measured.
void RAudioBusiness::slot_AudioQualityLevel(int level)
{
    if (level <= 0 || !m_param || !m_param->audioView)
        return;
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (!room)
        return;
    rudvane::RRoomInfo info;
    // The result is not checked; only isAudience is used from the record.
    room->getRoomInfo(info);
    // A report under way while the microphone closed says nothing.
    if (room->getOwnAudioState() == rudvane::eRDevOn && !info.isAudience)
        slot_userAudioVolumeUpdate(localUserId(), level, true);
}

void RAudioBusiness::slot_userAudioVolumeUpdate(qint64 userId, int level, bool)
{
    if (!m_param)
        return;
    if (userId == qint64(localUserId()) && m_param->audioView)
        m_param->audioView->updateMicVolume(level);
    if (RIParticipantView *roster = m_param->participantView)
        roster->updateUserAudioVolume(int(userId), level);
    if (RIMeetingShareControlView *bar = m_param->shareControlView)
        bar->updateAudioStateLevel(level);
}

// Runs once the room has the user list, which the own role and state lookups depend on. Audience
// members are skipped, and startDefault is true so that joining muted is not announced as the
// host's doing.
void RAudioBusiness::slot_UserListConfirm(RFacadeResult result)
{
    if (!result.bSuccess) {
        rtraceLog(2, "RAudioBusiness::slot_UserListConfirm bSuccess false");
        return;
    }
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room || !m_param->audioView)
        return;
    rtraceLog(2, "RAudioBusiness::slot_UserListConfirm update audio state");
    if (!ownIsAudience())
        slot_userAudioStateUpdate(localUserId(), room->getOwnAudioState(), true);
}

// The user's own mute or unmute. The room call comes first, and the views change only after it
// succeeds, so a refused unmute (say, under forced mute) doesn't show an open microphone.
void RAudioBusiness::slot_changeAudioState(zqview::eMicState micState)
{
    if (!m_param || !m_param->audioView)
        return;
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (!room)
        return;
    rudvane::RResult result;
    if (micState == zqview::Mic_Mute)
        result = room->muteAudio();
    else if (micState == zqview::Mic_Unmute)
        result = room->unMuteAudio();
    if (!result.bSuccess) {
        rtraceLog(2, "RAudioBusiness::slot_changeAudioState failed {0}", result.iErrorCode);
        return;
    }
    m_param->audioView->updateMicState(micState);
    if (RIHnadupView *hand = m_param->handupView)
        hand->onUserMuteAudio(localUserId(), micState == zqview::Mic_Mute);
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        // Having muted himself under forced mute, a plain participant must ask to speak again, so
        // the hand takes the microphone button's place at once, without waiting for the room's
        // report.
        if (!isChairOrCoHost() && forcedMute() && micState == zqview::Mic_Mute) {
            bar->setApplySpeechBtnVisible(true);
            bar->setAudioBtnVisible(false);
        }
        bar->updateAudioState(micState);
    }
    if (RIParticipantView *roster = m_param->participantView) {
        if (micState == zqview::Mic_Mute)
            roster->updateUserAudioState(localUserId(), rudvane::eRDevOff);
        else if (micState == zqview::Mic_Unmute)
            roster->updateUserAudioState(localUserId(), rudvane::eRDevOn);
        else
            roster->updateUserAudioState(localUserId(), rudvane::eRDevNone);
    }
}

// The own id takes the path above, which also updates the button, hand view and share bar. For
// another user only the roster changes, and a state other than mute or unmute does nothing.
void RAudioBusiness::slot_changeAudioStateBySuid(int suid, zqview::eMicState micState)
{
    if (suid == localUserId()) {
        slot_changeAudioState(micState);
        return;
    }
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    RIParticipantView *roster = m_param->participantView;
    if (micState == zqview::Mic_Mute) {
        if (room->muteAudio(suid).bSuccess && roster)
            roster->updateUserAudioState(suid, rudvane::eRDevOff);
    } else if (micState == zqview::Mic_Unmute) {
        // A refused unmute returns before the hand is looked at, so a request is never granted
        // while the participant stays muted.
        if (!room->unMuteAudio(suid).bSuccess)
            return;
        if (roster)
            roster->updateUserAudioState(suid, rudvane::eRDevOn);
        rudvane::RUserInfo user;
        // Unmuting a participant whose hand is up also grants his request.
        if (room->getUserInfo(user, suid).bSuccess && user.isHandup)
            room->replyHandUp(suid, true);
    }
}

// The views receive the report for any user and sort out whom it concerns; the share bar shows
// only the local user, hence the id check.
void RAudioBusiness::slot_UserMuteAudioConfirm(int userId, bool isMute)
{
    if (!m_param)
        return;
    if (m_param->participantView)
        m_param->participantView->onUserMuteAudio(userId, isMute);
    if (m_param->audioView)
        m_param->audioView->onUserMuteAudio(userId, isMute);
    if (m_param->handupView)
        m_param->handupView->onUserMuteAudio(userId, isMute);
    if (userId == localUserId())
        updateShareBarAudioState(micStateFromMuteFlag(isMute));
}

// Tells the views first, then the user by a tip, and last recomputes the share bar, which reads
// the forced-mute flag back from the room rather than from isMute.
void RAudioBusiness::onForceMuteNotice(bool isMute)
{
    // A notice of a room the user is not in (still entering, or left).
    if (!m_param || !localInMeeting())
        return;
    if (RIParticipantView *roster = m_param->participantView)
        roster->onUserForceMuteAudio(isMute);
    // A participant under the forced mute raises his hand to speak; once it
    // is lifted his microphone is his own again.
    if (RIAudioView *mic = m_param->audioView)
        mic->onUserForceMuteAudio(isMute);
    if (RIHnadupView *hand = m_param->handupView)
        hand->onUserForceMuteAudio(isMute);
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    const bool chair = room && room->getIsChair();
    // The chair, a co-host and a projection screen are not bound by it, and
    // a roll call speaks for itself.
    if (m_param->mainWindowView && !chair && !localIsSpecialTerminal() && !isChairOrCoHost() &&
        !(room && room->getIsRollCallIng()))
        showTip(isMute
                    ? tr("The moderator has been forced to mute. Please raise your hand to speak")
                    : tr("The moderator has been unmuted"));
    // The chair's share bar doesn't depend on forced mute, so it stays as it is.
    if (chair)
        return;
    // Starts from muted, the state forced mute imposes. No device overrides it, and a lifted mute
    // takes the state in the own user record, so eRDevOn there brings back Mic_Unmute.
    zqview::eMicState state = zqview::Mic_Mute;
    if (!hasAudioDevice()) {
        state = zqview::Mic_Disable;
    } else if (!isMute) {
        rudvane::RUserInfo me;
        // room can't be null here: localInMeeting() above already required it.
        room->getUserInfo(me, localUserId());
        state = micStateOf(me.audioState);
    }
    updateShareBarAudioState(state);
}

void RAudioBusiness::slot_ConnectAudio(bool mute)
{
    rtraceLog(2, "RAudioBusiness::slot_ConnectAudio::mute:{0}", mute);
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    const rudvane::RResult result = room->connectAudio(mute);
    rtraceLog(2, "RAudioBusiness::slot_ConnectAudio::result:{0}", result.bSuccess);
    if (!result.bSuccess)
        return;
    if (m_param->mainWindowView)
        m_param->mainWindowView->onConnectAudio(mute);
    if (m_param->audioSwitchView)
        m_param->audioSwitchView->hideConnectAudioTip();
    // The own state is read after the connect, so the room's new state reaches the button, roster
    // and share bar.
    slot_userAudioStateUpdate(localUserId(), room->getOwnAudioState(), true);
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        // Under forced mute the refresh above has already chosen between microphone and hand;
        // showing the button here would undo that choice.
        if (!forcedMute())
            bar->setAudioBtnVisible(true);
        bar->setDisconnectAudioBtnVisible(false);
        bar->setAudioMoreBtnVisible(true);
    }
}

void RAudioBusiness::slot_DisconnectAudio()
{
    rtraceLog(2, "RAudioBusiness::slot_DisconnectAudio");
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    // The raised hand goes down first, as its button would put it down: the
    // hand's views show it.
    rudvane::RUserInfo me;
    // Done while the audio is still connected. The outcome isn't checked: the disconnect goes
    // ahead even if the room refuses to lower the hand.
    if (room->getUserInfo(me, localUserId()).bSuccess && me.isHandup)
        slot_handDown();
    const rudvane::RResult result = room->disConnectAudio();
    rtraceLog(2, "RAudioBusiness::slot_DisconnectAudio::result:{0}", result.bSuccess);
    if (!result.bSuccess)
        return;
    if (m_param->mainWindowView)
        m_param->mainWindowView->onDisconnectAudio();
    // By now the room reports the audio as disconnected, so this refresh turns the own state into
    // none in every view.
    slot_userAudioStateUpdate(localUserId(), room->getOwnAudioState(), true);
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        bar->setAudioBtnVisible(false);
        bar->setDisconnectAudioBtnVisible(true);
        bar->setAudioMoreBtnVisible(false);
    }
    if (m_param->audioSwitchView)
        m_param->audioSwitchView->showConnectAudioTipLater(200);
}

// The order matters: the volume is read before the switch and written after it, so the level moves
// along. A microphone at 80 hands 80 to its successor.
void RAudioBusiness::slot_setRecordDevice(const std::string &deviceId)
{
    rudvane::RAudioDeviceMgr *dev = m_param ? m_param->audioDeviceMgr : nullptr;
    if (!dev)
        return;
    unsigned int volume = 0;
    // Only a volume that was read is given to the new microphone: writing
    // a made-up 0 would silence it.
    const bool read = dev->getRecordDeviceVolume(&volume).bSuccess;
    const rudvane::RResult result = dev->setRecordDevice(deviceId);
    if (read)
        dev->setRecordDeviceVolume(volume);
    if (result.bSuccess && m_param->audioView)
        m_param->audioView->setCurrentMic(deviceId);
    // A microphone test under way goes on with the chosen microphone.
    if (result.bSuccess && !m_recordTestDevice.empty())
        testRecordDevice(*dev, deviceId, true);
}

// Mirrors slot_setRecordDevice for the speaker: read the volume, switch, write it back only if the
// read succeeded.
void RAudioBusiness::slot_setPlayoutDevice(const std::string &deviceId)
{
    rudvane::RAudioDeviceMgr *dev = m_param ? m_param->audioDeviceMgr : nullptr;
    if (!dev)
        return;
    unsigned int volume = 0;
    const bool read = dev->getPlayoutDeviceVolume(&volume).bSuccess;
    const rudvane::RResult result = dev->setPlayoutDevice(deviceId);
    if (read)
        dev->setPlayoutDeviceVolume(volume);
    if (result.bSuccess && m_param->audioView)
        m_param->audioView->setCurrentSpeaker(deviceId);
    // A running speaker test follows the choice; testPlayoutDevice plays the file of the latest
    // test request on the new speaker.
    if (result.bSuccess && !m_playoutTestDevice.empty())
        testPlayoutDevice(*dev, deviceId, true);
}

// Adds no init of its own: RAudioBusiness::init already listens to the switch view's
// signal_connectAudio, and a second listener here would connect the audio twice per request.
RAudioSwitchBusiness::RAudioSwitchBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RAudioSwitchBusiness::~RAudioSwitchBusiness() = default;

} // namespace Zq::RDaveVOPresenter
