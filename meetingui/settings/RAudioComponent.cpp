/*
 * Runs the microphone button, the small button beside it and the audio device menu of the meeting
 * bar. The component holds no room data of its own: it emits query signals whose arguments the
 * receiver fills in, then derives the look and visibility of the buttons from the answers. Clicks
 * travel outwards as request signals, and the microphone button changes only when a report comes
 * back through updateMicState() or one of the on... handlers. Device refreshes pass through
 * getAudioDevices(), which compares the present devices with the remembered ids, shows tips for
 * changes and then fills the menu. Buttons and menu are made on first demand, so the methods have
 * to cope with each of them still being absent.
 */
#include "meetingui/settings/RAudioComponent.h"

#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/SettingsStyle.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QTimer>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createAudioComponent()
{
    return new RAudioComponent;
}
// Not used by name below: it exists for its constructor, which runs during static initialisation
// and receives the class name together with the factory.
const Reflector g_reflector("RAudioComponent", &createAudioComponent);

// Room states of the room information.
constexpr int kRoomJoining = 1;
constexpr int kRoomInMeeting = 2;
constexpr int kRoomReconnecting = 8;
// How long a speaker tip waits while another tip is on screen.
constexpr int kTipDelayMs = 3000;

// Anything other than a plain on or off counts as no usable microphone and leads to the disabled
// look.
zqview::eMicState micStateOf(int devState)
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
} // namespace

RAudioComponent::RAudioComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = displayRadio();
    m_tipTimer = new QTimer(this);
    m_tipTimer->setSingleShot(true);
    m_tipTimer->setInterval(kTipDelayMs);
    connect(m_tipTimer, &QTimer::timeout, this,
            &RAudioComponent::slot_showAudioDeviceChangeTipWidget);
}

RAudioComponent::~RAudioComponent()
{
    // The menu has no parent; it goes with the component.
    delete m_menu;
}

// Maps a volume level to the button's CurStyle. Up to 2 is the quiet look 0, below 200 it is 3,
// below 400 it is 4, then there is one style for each further 200: 400 gives 6, 650 gives 6 + 250
// / 200 = 7, 1599 gives 11, and from 1600 on it stays 12. The tests rely on their ascending order.
// Styles 1 and 2 are left out because setMicState() uses them for muted and disabled.
int RAudioComponent::styleForLevel(int level)
{
    if (level <= 2)
        return 0;
    if (level < 200)
        return 3;
    if (level < 400)
        return 4;
    // 5 is the listen-only look: the level styles skip it.
    if (level >= 1600)
        return 12;
    return 6 + (level - 400) / 200;
}

QWidget *RAudioComponent::getHomePageButton(QWidget *parent)
{
    // Made once: a later call returns the same button and ignores its parent argument.
    if (m_mute)
        return m_mute;
    m_mute = new RGraphicButton(parent);
    m_mute->setObjectName(QStringLiteral("btnMute"));
    m_mute->setAccessibleName(QStringLiteral("m_btnMute"));
    m_mute->setProperty("CurStyle", 0);
    m_mute->setAttribute(Qt::WA_StyledBackground);
    restyle();
    m_mute->setStretchList({33, 20});
    m_mute->setOrientation(Qt::Vertical);
    m_mute->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_mute->setTextAndAutoResize(tr("Microphone"));
    // The button starts muted until the room reports otherwise. Without an audio device
    // setMicState() turns this into the disabled state, and for an audience member it changes
    // nothing.
    setMicState(zqview::Mic_Mute);
    connect(m_mute, &RGraphicButton::signal_clicked, this, &RAudioComponent::slot_audioClickd);
    return m_mute;
}

QWidget *RAudioComponent::getMoreHomePageButton(QWidget *parent)
{
    if (m_more)
        return m_more;
    m_more = new RGraphicButton(parent);
    m_more->setObjectName(QStringLiteral("btnAudioMore"));
    m_more->setAccessibleName(QStringLiteral("m_btnAudioMore"));
    m_more->setStretchList({33, 20});
    m_more->setOrientation(Qt::Vertical);
    m_more->setLayoutMargins(QMargins(0, 0, 0, 0));
    m_more->setTextVisible(false);
    connect(m_more, &RGraphicButton::signal_clicked, this,
            &RAudioComponent::slot_showAudioDeviceMenu);
    return m_more;
}

QWidget *RAudioComponent::getMoreHomePageWidget()
{
    return m_menu;
}

void RAudioComponent::restyle()
{
    // Qt does not evaluate style sheet rules again when a dynamic property changes, so each change
    // of CurStyle has to be followed by this call or the old picture stays. Before the button
    // exists there is nothing to do.
    if (m_mute) {
        m_mute->setStyle(QApplication::style());
        m_mute->restyle();
    }
}

// ---- the context, asked through the query signals ----

rudvane::RRoomInfo RAudioComponent::roomInfo()
{
    // The query pattern of this class: the receiver writes into the local, which is returned right
    // after the emit. That works only with a direct connection; with no receiver the caller gets a
    // default-constructed value.
    rudvane::RRoomInfo info;
    signal_getRoomInfo(info);
    return info;
}

rudvane::RUserInfo RAudioComponent::localUser()
{
    int id = 0;
    // The id is asked first because the user query finds its user by the userId already set in the
    // argument.
    signal_getUserId(id);
    rudvane::RUserInfo user;
    user.userId = id;
    signal_getUserInfo(user);
    return user;
}

bool RAudioComponent::localUserIsChair()
{
    bool chair = false;
    signal_getIsChair(chair);
    return chair;
}

bool RAudioComponent::isCoHost()
{
    return localUser().isCoHost;
}

bool RAudioComponent::isAudience()
{
    return roomInfo().isAudience;
}

// ---- the mute button ----

void RAudioComponent::setMicState(zqview::eMicState state)
{
    // An audience member keeps the listen-only look, whatever microphone state a report carries.
    if (!m_mute || isAudience())
        return;
    // Whatever a report of the room asks, a terminal without a microphone
    // has nothing to open.
    if (!m_facts.hasAudioDevice())
        state = zqview::Mic_Disable;
    // Each case sets three things that belong together: m_micAvailable, which lets a click
    // through, the CurStyle picture (2 disabled, 1 muted, 0 open) and the enabled flag.
    switch (state) {
    case zqview::Mic_Disable:
        m_micAvailable = false;
        m_mute->setMouseState(3);
        m_mute->setProperty("CurStyle", 2);
        m_mute->setEnabled(false);
        break;
    case zqview::Mic_Mute:
        m_micAvailable = true;
        m_mute->setMouseState(0);
        m_mute->setProperty("CurStyle", 1);
        m_mute->setEnabled(true);
        break;
    case zqview::Mic_Unmute:
        m_micAvailable = true;
        m_mute->setMouseState(0);
        m_mute->setProperty("CurStyle", 0);
        m_mute->setEnabled(true);
        break;
    default:
        // An unknown state only refreshes the look. Returning here keeps it out of m_micState,
        // where clicks and volume levels would meet it.
        restyle();
        m_mute->setText(tr("Microphone"));
        return;
    }
    m_micState = state;
    // A real microphone state ends listen-only mode, so that setMicVolume() takes levels again.
    m_listenOnly = false;
    restyle();
    m_mute->setText(tr("Microphone"));
}

void RAudioComponent::setMicVolume(int level)
{
    // Levels are queued behind the state: one that arrives after a mute, for
    // an audience member or without a microphone says nothing.
    if (!m_mute || m_listenOnly || m_micState != zqview::Mic_Unmute)
        return;
    m_micAvailable = true;
    // A level moves only the picture; m_micState stays unmuted, so a click during speech still
    // asks for mute.
    m_mute->setProperty("CurStyle", styleForLevel(level));
    m_mute->setEnabled(true);
    restyle();
    m_mute->setText(tr("Microphone"));
}

void RAudioComponent::updateMicVolume(int level)
{
    setMicVolume(level);
}

void RAudioComponent::showSpeakerOnly(bool keepState)
{
    if (!m_mute)
        return;
    // With keepState only the caption changes to "Speaker". Otherwise the button is disabled in
    // look 5, which openMenu() reads later to recognise listen-only, and m_listenOnly holds off
    // volume levels that would paint over it.
    if (!keepState) {
        m_micAvailable = false;
        m_listenOnly = true;
        m_mute->setMouseState(0);
        m_mute->setProperty("CurStyle", 5);
        m_mute->setEnabled(false);
        m_mute->show();
    }
    restyle();
    m_mute->setText(tr("Speaker"));
}

void RAudioComponent::setButtonsVisible(bool visible)
{
    // Without the computer audio the bar offers "Connect Audio" in their
    // place: no report of the own microphone brings them back before it.
    visible = visible && m_facts.isAudioConnected();
    // Either button may not have been made yet, so each is checked on its own.
    if (m_mute)
        m_mute->setVisible(visible);
    if (m_more)
        m_more->setVisible(visible);
}

void RAudioComponent::updateMicState(zqview::eMicState state)
{
    rudvane::RRoomDetailInfo detail;
    signal_getRoomDetailInfo(detail);
    // Force mute binds ordinary participants only: the chair, a co-host and anyone during a roll
    // call keep the buttons. For those the report is applied as it stands.
    if (localUserIsChair() || isCoHost() || !detail.isForceMute || m_rollCallFocus) {
        setButtonsVisible(true);
        setMicState(state);
        return;
    }
    // Force mute in effect: a muted participant loses the buttons.
    switch (state) {
    case zqview::Mic_Mute:
        setButtonsVisible(false);
        // The hidden button still takes the muted look and state, so that
        // a late level cannot show the microphone open.
        setMicState(zqview::Mic_Mute);
        break;
    case zqview::Mic_Unmute:
        // Under force mute a microphone reported open still needs its button, or the participant
        // could not mute it again.
        setButtonsVisible(true);
        setMicState(zqview::Mic_Unmute);
        break;
    case zqview::Mic_Disable:
        setButtonsVisible(false);
        setMicState(zqview::Mic_Disable);
        break;
    default:
        break;
    }
}

void RAudioComponent::updateMicByRole(bool askChair)
{
    rudvane::RRoomDetailInfo detail;
    signal_getRoomDetailInfo(detail);
    const rudvane::RUserInfo user = localUser();
    const bool chair = askChair && localUserIsChair();
    // The state comes from the user record here, not from a report. A force-muted participant
    // whose microphone is on keeps the buttons, as in updateMicState(); one whose microphone is
    // off goes on to lose them.
    if (chair || user.isCoHost || !detail.isForceMute || user.audioState == rudvane::eRDevOn) {
        setButtonsVisible(true);
        setMicState(micStateOf(user.audioState));
        return;
    }
    setButtonsVisible(false);
}

void RAudioComponent::onChairTransfer(int)
{
    updateMicByRole(true);
}

void RAudioComponent::onCoHostTransfer()
{
    updateMicByRole(false);
}

void RAudioComponent::onAllUserMuteAudio(bool isMute)
{
    // A mute of all does not touch the chair or a co-host, so their button keeps its present
    // state.
    if (localUserIsChair() || isCoHost())
        return;
    updateMicState(isMute ? zqview::Mic_Mute : zqview::Mic_Unmute);
}

void RAudioComponent::onUserForceMuteAudio(bool isForceMute)
{
    if (localUserIsChair() || isCoHost())
        return;
    if (isForceMute) {
        setButtonsVisible(false);
        return;
    }
    // When force mute is lifted the button returns in the state the room holds for this user,
    // since the look it had when it was hidden may be out of date.
    setButtonsVisible(true);
    setMicState(micStateOf(localUser().audioState));
}

void RAudioComponent::onUserReplyHandUp(int, bool agree)
{
    // A refusal changes nothing. Consent shows the microphone open directly, without asking
    // whether force mute is on.
    if (!agree)
        return;
    setButtonsVisible(true);
    setMicState(zqview::Mic_Unmute);
}

void RAudioComponent::onUserMuteAudio(int userId, bool isMute)
{
    int local = 0;
    signal_getUserId(local);
    // Reports about other participants end here; only the local user's own microphone drives this
    // button.
    if (userId != local)
        return;
    updateMicState(isMute ? zqview::Mic_Mute : zqview::Mic_Unmute);
}

void RAudioComponent::onRollCall(bool started)
{
    // While the flag is set updateMicState() passes over force mute, so a participant who is
    // called can answer. The end of the roll call only lowers the flag; the buttons follow with
    // the next report.
    m_rollCallFocus = started;
    if (started) {
        setMicState(zqview::Mic_Mute);
        setButtonsVisible(true);
    }
}

void RAudioComponent::slot_audioClickd()
{
    rtraceLog(2, "RAudioComponent slot_audioClickd");
    const int roomState = roomInfo().roomState;
    // While joining, a click brings up the reconnect widget instead of changing the microphone.
    if (roomState == kRoomJoining) {
        signal_showReconnectWidget();
        return;
    }
    if (roomState == kRoomReconnecting || !m_micAvailable || !m_mute)
        return;
    // The click only requests the opposite state. The button and m_micState stay as they are until
    // the room's report arrives, so a request that is not carried out leaves no false look behind.
    switch (m_micState) {
    case zqview::Mic_Mute:
        signal_changeAudioState(zqview::Mic_Unmute);
        break;
    case zqview::Mic_Unmute:
        signal_changeAudioState(zqview::Mic_Mute);
        break;
    default:
        break;
    }
}

// ---- devices ----

void RAudioComponent::getAudioDevices(bool quiet)
{
    std::string mic, speaker;
    signal_getRecordDevice(mic);
    rtraceLog(2, "RAudioComponent::getAudioDevices CurrentRecordDev {0}", mic);
    signal_getPlayoutDevice(speaker);
    rtraceLog(2, "RAudioComponent::getAudioDevices CurrentPlayDevID {0}", speaker);
    std::list<rudvane::RAudioInfo> mics, speakers;
    signal_getRecordDevList(mics);
    signal_getPlayDevList(speakers);
    // Has to run before the remembered ids are replaced below, because the tips come from
    // comparing the old ids with the new ones.
    if (!quiet)
        showAudioDevicesChangeTips(mics, speakers, mic, speaker);
    rtraceLog(2, "RAudioComponent::getAudioDevices recordDevList:{0}, playDevList:{1}", mics.size(),
              speakers.size());
    m_currentMic = mic;
    m_currentSpeaker = speaker;
    if (m_menu) {
        m_menu->setCurrentMicId(mic);
        m_menu->setCurrentSpeakerId(speaker);
        m_menu->updateMicList(mics);
        m_menu->updateSpeakerList(speakers);
    }
    if (m_more) {
        // The button is greyed out only when both lists are empty; a speaker without a microphone,
        // or the reverse, still leaves something to choose.
        const bool none = mics.empty() && speakers.empty();
        m_more->setMouseState(none ? 3 : 0);
        m_more->setEnabled(!none);
    }
}

void RAudioComponent::showAudioDevicesChangeTips(const std::list<rudvane::RAudioInfo> &mics,
                                                 const std::list<rudvane::RAudioInfo> &speakers,
                                                 const std::string &mic, const std::string &speaker)
{
    // Device changes before or after the meeting are not told. The caller still goes on to
    // remember the new ids.
    if (roomInfo().roomState != kRoomInMeeting)
        return;
    // Copies: making the menu for the first tip refreshes the remembered ids.
    const std::string lastMic = m_currentMic;
    const std::string lastSpeaker = m_currentSpeaker;
    rtraceLog(2,
              "RAudioComponent::showAudioDevicesChangeTips strCurrentrecordDevID {0}, "
              "m_currentRecordDevID {1}, strCurrentPlayDevID {2}, m_currentPlayDevID {3}",
              mic, lastMic, speaker, lastSpeaker);
    QString tip;
    // Two cases lead to a tip. Remembered "A" with an empty list and no current id tells that no
    // input device is left. Remembered "A" with current "B" tells of a change to "B", but only if
    // "B" is in the list. An unchanged id, or nothing remembered, says nothing.
    if (mics.empty() && mic.empty() && !lastMic.empty()) {
        tip = tr("current no audioInput device");
    } else if (!mic.empty() && !lastMic.empty() && mic != lastMic && !mics.empty()) {
        // Only a change is told: the first look after the join (nothing
        // remembered yet) has nothing to tell.
        for (const rudvane::RAudioInfo &entry : mics) {
            rtraceLog(2,
                      "RAudioComponent::showAudioDevicesChangeTips input "
                      "strCurrentrecordDevID {0}, itor->audioId {1}",
                      mic, entry.audioId);
            if (entry.audioId == mic) {
                tip = tr("audio inputDevice change to mic (") + " " +
                      QString::fromStdString(entry.audioId) + ")";
                break;
            }
        }
    }
    if (!tip.isEmpty())
        ensureMenu()->showDeviceTip(tip);

    // The speaker's own tip: a microphone tip is never told twice.
    QString speakerTip;
    // Same rules as for the microphone, but the loss of the last speaker is also signalled, so
    // that others can react to it and not just the user.
    if (speakers.empty() && speaker.empty() && !lastSpeaker.empty()) {
        signal_noOutPutDeviceAudio();
        speakerTip = tr("current no audioOutput device");
    } else if (!speakers.empty() && !speaker.empty() && !lastSpeaker.empty() &&
               speaker != lastSpeaker) {
        for (const rudvane::RAudioInfo &entry : speakers) {
            rtraceLog(2,
                      "RAudioComponent::showAudioDevicesChangeTips output "
                      "strCurrentPlayDevID {0}, itor->audioId {1}",
                      speaker, entry.audioId);
            if (entry.audioId == speaker) {
                speakerTip = tr("audio outPutdevice change to spaker (") + " " +
                             QString::fromStdString(entry.audioId) + ")";
                break;
            }
        }
    }
    if (!speakerTip.isEmpty())
        showSpeakerTip(speakerTip);
}

void RAudioComponent::showSpeakerTip(const QString &tip)
{
    RAudioDeviceMenu *menu = ensureMenu();
    // A refresh that changes both devices has just put up the microphone tip, so the speaker tip
    // waits for the timer. There is one waiting place: a later tip replaces the waiting text and
    // restarts the three seconds.
    if (menu->tipDialog() && menu->tipDialog()->isVisible()) {
        m_pendingTip = tip;
        m_tipTimer->start();
        return;
    }
    menu->showDeviceTip(tip);
}

void RAudioComponent::slot_showAudioDeviceChangeTipWidget()
{
    // After the wait the tip is shown without looking again whether another is still up. The text
    // is cleared either way, so it cannot turn up a second time.
    if (m_menu)
        m_menu->showDeviceTip(m_pendingTip);
    m_pendingTip.clear();
}

void RAudioComponent::updateAudioDevices()
{
    getAudioDevices(false);
}

void RAudioComponent::refreshAudioDevices()
{
    getAudioDevices(false);
    if (m_menu)
        m_menu->hide();
}

void RAudioComponent::resetAudioDevices()
{
    // Forgets the devices so that the next refresh counts as a first look: with no remembered id
    // no change is told. The timer is stopped as well, or a waiting tip would still appear after
    // the reset.
    m_tipTimer->stop();
    m_pendingTip.clear();
    m_currentMic.clear();
    m_currentSpeaker.clear();
}

void RAudioComponent::setCurrentMic(const std::string &deviceId)
{
    // Without a menu nothing is lost, since ensureMenu() asks for the current devices when it
    // makes one. m_currentMic is left alone here; getAudioDevices() compares against it and
    // updates it.
    if (!m_menu)
        return;
    m_menu->setCurrentMicId(deviceId);
    m_menu->refreshMicList();
}

void RAudioComponent::setCurrentSpeaker(const std::string &deviceId)
{
    if (!m_menu)
        return;
    m_menu->setCurrentSpeakerId(deviceId);
    m_menu->refreshSpeakerList();
}

void RAudioComponent::setDisconnectAudioVisible(bool visible)
{
    if (m_menu)
        m_menu->setDisconnectVisible(visible);
}

// ---- the menu ----

RAudioDeviceMenu *RAudioComponent::ensureMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new RAudioDeviceMenu;
    m_menu->updateStyle();
    // m_menu is already set, so this call fills the new menu. It has to be quiet: the tips call
    // ensureMenu() themselves and compare ids that this call is about to replace.
    getAudioDevices(true);
    connect(m_menu, &RAudioDeviceMenu::signal_micItemClicked, this,
            &RAudioComponent::slot_currentMicChanged);
    connect(m_menu, &RAudioDeviceMenu::signal_speakerItemClicked, this,
            &RAudioComponent::slot_currentSpeakerChanged);
    connect(m_menu, &RAudioDeviceMenu::signal_audioDenoisingShow, this,
            &RAudioComponent::slot_onAudioDenoisingShow);
    connect(m_menu, &RAudioDeviceMenu::signal_disconnectAudio, this,
            &RAudioComponent::slot_disconnectAudio);
    return m_menu;
}

void RAudioComponent::openMenu(const QString &anchor, bool presenterAsked)
{
    RAudioDeviceMenu *menu = ensureMenu();
    // Listen-only is recognised by look 5, which showSpeakerOnly() sets. The microphone section
    // and the disconnect entry are then hidden, leaving the speaker choice.
    bool listenOnly = m_mute && m_mute->property("CurStyle").toInt() == 5;
    // For a presenter the look counts only while the button is visible, as a hidden button may
    // keep an old one. The && also guards the pointer: without a button listenOnly is already
    // false and m_mute is not touched.
    if (presenterAsked)
        listenOnly = listenOnly && m_mute->isVisible();
    menu->setDisconnectVisible(!listenOnly);
    menu->setMicSectionVisible(!listenOnly);
    if (m_more)
        menu->setAnchorName(anchor);
    menu->show();
}

void RAudioComponent::slot_showAudioDeviceMenu()
{
    rtraceLog(2, "RAudioComponent::slot_showAudioDeviceMenu");
    openMenu(m_more ? m_more->objectName() : QString(), false);
}

void RAudioComponent::showAudioDeviceMenu(const std::string &anchorName)
{
    openMenu(QString::fromStdString(anchorName), true);
    // openMenu() has made the menu by now, so m_menu needs no check. winId() creates the native
    // window if there is none yet, so the signal carries a real handle.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_menu->winId()), true);
}

void RAudioComponent::hideAudioDeviceMenu()
{
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
}

void RAudioComponent::closeAudioDeviceMenu()
{
    hideAudioDeviceMenu();
}

void RAudioComponent::slot_currentMicChanged(QString currentMicID)
{
    // The choice is only passed on. The remembered id follows when getAudioDevices() next reads
    // which device is really in use.
    signal_setRecordDevice(currentMicID.toStdString());
}

void RAudioComponent::slot_currentSpeakerChanged(QString currentSpeakerID)
{
    signal_setPlayoutDevice(currentSpeakerID.toStdString());
}

void RAudioComponent::slot_onAudioDenoisingShow() {}

void RAudioComponent::slot_disconnectAudio()
{
    rtraceLog(2, "RAudioComponent::slot_disconnectAudio");
    signal_disconnectAudio();
}

void RAudioComponent::changeMeetSkin()
{
    // The button keeps its CurStyle property, so the new skin shows the same microphone state. A
    // menu made later gets its style in ensureMenu().
    restyle();
    if (m_menu)
        m_menu->updateStyle();
}

// The hand-up notices belong to the hand-up view.
void RAudioComponent::onAllUserHandDown() {}
void RAudioComponent::onUserHandUp(int, bool, const std::string &) {}

} // namespace Zq::RDaveVOView
