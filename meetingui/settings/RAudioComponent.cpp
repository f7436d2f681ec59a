#include "meetingui/settings/RAudioComponent.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createAudioComponent()
{
    return new RAudioComponent;
}
const Reflector g_reflector("RAudioComponent", &createAudioComponent);
} // namespace

RAudioComponent::RAudioComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = displayRadio();
}

RAudioComponent::~RAudioComponent() = default;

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
    return m_more;
}

void RAudioComponent::restyle()
{
    if (m_mute)
        m_mute->restyle();
}

void RAudioComponent::setMicState(zqview::eMicState state)
{
    if (!m_mute)
        return;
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
        break;
    }
    restyle();
    m_mute->setText(tr("Microphone"));
}

void RAudioComponent::setMicVolume(int level)
{
    if (!m_mute)
        return;
    m_micAvailable = true;
    m_mute->setProperty("CurStyle", styleForLevel(level));
    m_mute->setEnabled(true);
    restyle();
    m_mute->setText(tr("Microphone"));
}

void RAudioComponent::setButtonsVisible(bool visible)
{
    if (m_mute)
        m_mute->setVisible(visible);
    if (m_more)
        m_more->setVisible(visible);
}

void RAudioComponent::updateMicState(zqview::eMicState state)
{
    bool chair = false;
    signal_getIsChair(chair);
    rudvane::RRoomDetailInfo detail;
    signal_getRoomDetailInfo(detail);
    m_forceMuted = detail.isForceMute;
    if (chair || !m_forceMuted || m_rollCallFocus) {
        setButtonsVisible(true);
        setMicState(state);
        return;
    }
    // Force mute in effect: a muted participant loses the buttons.
    if (state == zqview::Mic_Mute) {
        setButtonsVisible(false);
    } else if (state == zqview::Mic_Unmute) {
        setButtonsVisible(true);
        setMicState(state);
    } else if (state == zqview::Mic_Disable) {
        setButtonsVisible(false);
        setMicState(state);
    }
}

void RAudioComponent::updateMicVolume(int level)
{
    setMicVolume(level);
}

void RAudioComponent::slot_audioClickd()
{
    rtraceLog(2, "RAudioComponent slot_audioClickd");
    if (!m_micAvailable || !m_mute)
        return;
    const int style = m_mute->property("CurStyle").toInt();
    zqview::eMicState wanted = zqview::Mic_Mute;
    if (style == 1)
        wanted = zqview::Mic_Unmute;
    else if (style == 2)
        wanted = zqview::Mic_Disable;
    signal_changeAudioState(wanted);
}

void RAudioComponent::onUserForceMuteAudio(bool isForceMute)
{
    bool chair = false;
    signal_getIsChair(chair);
    if (chair)
        return;
    m_forceMuted = isForceMute;
    if (isForceMute) {
        setButtonsVisible(false);
        return;
    }
    setButtonsVisible(true);
    rudvane::RUserInfo user;
    signal_getUserInfo(user);
    // Device state 1 open, 2 closed, anything else no device.
    setMicState(user.audioState == 1   ? zqview::Mic_Unmute
                : user.audioState == 2 ? zqview::Mic_Mute
                                       : zqview::Mic_Disable);
}

void RAudioComponent::onAllUserMuteAudio(bool isMute)
{
    onUserForceMuteAudio(isMute);
}

void RAudioComponent::showSpeakerOnly(bool keepState)
{
    if (!m_mute || keepState)
        return;
    m_micAvailable = false;
    m_mute->setMouseState(0);
    m_mute->setProperty("CurStyle", 5);
    m_mute->setEnabled(false);
    m_mute->show();
    restyle();
    m_mute->setText(tr("Speaker"));
}

void RAudioComponent::onRollCall(bool started)
{
    m_rollCallFocus = started;
}

void RAudioComponent::setCurrentMic(const std::string &deviceId)
{
    m_currentMic = deviceId;
}

void RAudioComponent::setCurrentSpeaker(const std::string &deviceId)
{
    m_currentSpeaker = deviceId;
}

void RAudioComponent::resetAudioDevices()
{
    m_currentMic.clear();
    m_currentSpeaker.clear();
}

void RAudioComponent::updateAudioDevices()
{
    std::list<rudvane::RAudioInfo> mics, speakers;
    signal_getRecordDevList(mics);
    signal_getPlayDevList(speakers);
    if (m_more) {
        const bool none = mics.empty() && speakers.empty();
        m_more->setMouseState(none ? 3 : 0);
        m_more->setEnabled(!none);
    }
}

void RAudioComponent::refreshAudioDevices()
{
    updateAudioDevices();
}

// The device menu and the hand-up notices belong to other components.
void RAudioComponent::onChairTransfer(int) {}
void RAudioComponent::onCoHostTransfer() {}
void RAudioComponent::onAllUserHandDown() {}
void RAudioComponent::onUserHandUp(int, bool, const std::string &) {}
void RAudioComponent::onUserReplyHandUp(int, bool) {}
void RAudioComponent::onUserMuteAudio(int, bool) {}
void RAudioComponent::hideAudioDeviceMenu() {}
void RAudioComponent::setDisconnectAudioVisible(bool) {}
void RAudioComponent::showAudioDeviceMenu(const std::string &) {}
void RAudioComponent::closeAudioDeviceMenu() {}
void RAudioComponent::changeMeetSkin()
{
    restyle();
}

} // namespace Zq::RDaveVOView
