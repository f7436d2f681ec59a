/*
 * Keeps the raise-hand button and its arrow in step with the local user's role, forced mute and
 * microphone. Meeting events arrive at the on... handlers, which ask m_facts and then call
 * setHandupState for the look and setHandupVisible for both buttons. The state is stored nowhere
 * but in the button's "CurStyle" property, where getHandupState reads it back when a click has to
 * become a raise or a lower request. The request's result, not the click, changes the state.
 */
#include "meetingui/mainwindow/RHandupComponent.h"

#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>

namespace Zq::RDaveVOView {

namespace {
// The three button states: no microphone, "Raise Hand", "Lower Hand".
constexpr zqview::eHnadupState kNoMicrophone = zqview::Handup_Disable;
// The constants say what the button offers, the enum where the hand is: with the hand down the
// button offers "Raise Hand".
constexpr zqview::eHnadupState kRaise = zqview::Handup_Down;
constexpr zqview::eHnadupState kLower = zqview::Handup_Up;

RReflectBase *createHandupComponent()
{
    // The class has two bases, and the cast chooses RIHnadupView as the way to RReflectBase. With
    // several bases the pointer's value can depend on that way.
    return static_cast<RIHnadupView *>(new RHandupComponent);
}
// Constructed during static initialization, so the name and its factory are handed over before any
// code here is called.
const Reflector g_reflector("RHandupComponent", &createHandupComponent);
} // namespace

RHandupComponent::RHandupComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = Wendrill::displayRadio();
}

RHandupComponent::~RHandupComponent() = default;

QWidget *RHandupComponent::getHomePageButton(QWidget *parent)
{
    // Made once: a later call returns the same button, whatever parent it passes.
    if (m_btnHandup)
        return m_btnHandup;
    m_btnHandup = new RGraphicButton(parent);
    m_btnHandup->setObjectName(QStringLiteral("btnHandup"));
    m_btnHandup->setProperty("CurStyle", 1);
    m_btnHandup->setAttribute(Qt::WA_StyledBackground);
    m_btnHandup->setStyle(QApplication::style());
    m_btnHandup->setStretchList({33, 20});
    m_btnHandup->setOrientation(Qt::Vertical);
    m_btnHandup->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_btnHandup->setTextAndAutoResize(tr("Raise Hand"));
    // State before visibility, and both after m_btnHandup is set, since each works on that member.
    // The second call also sets m_shown to false, which an arrow made later starts from.
    setHandupState(kRaise);
    setHandupVisible(false);
    connect(m_btnHandup, &RGraphicButton::signal_clicked, this,
            &RHandupComponent::slot_handupClickd);
    return m_btnHandup;
}

QWidget *RHandupComponent::getMoreHomePageButton(QWidget *parent)
{
    if (m_btnHandupMore)
        return m_btnHandupMore;
    m_btnHandupMore = new RGraphicButton(parent);
    m_btnHandupMore->setObjectName(QStringLiteral("btnHandupMore"));
    m_btnHandupMore->setAccessibleName(QStringLiteral("m_btnHandupMore"));
    m_btnHandupMore->setStretchList({33, 20});
    m_btnHandupMore->setOrientation(Qt::Vertical);
    m_btnHandupMore->setLayoutMargins(QMargins(0, 0, 0, 0));
    m_btnHandupMore->setTextVisible(false);
    connect(m_btnHandupMore, &RGraphicButton::signal_clicked, this,
            &RHandupComponent::slot_showAudioDeviceMenu);
    // The window asks for the button first, which hides itself then: the
    // arrow follows it, or it would stand alone on the bar until the role
    // is known and the buttons after it would move when it goes.
    m_btnHandupMore->setVisible(m_shown);
    return m_btnHandupMore;
}

void RHandupComponent::setHandupVisible(bool visible)
{
    // Without connected audio the button stays hidden whatever the caller asks. The connection is
    // read only here, so a change of it shows at the next call.
    const bool shown = m_facts.isAudioConnected() && visible;
    m_shown = shown;
    for (RGraphicButton *b : {m_btnHandup, m_btnHandupMore})
        if (b)
            b->setVisible(shown);
}

void RHandupComponent::setHandupState(zqview::eHnadupState state)
{
    // A state set before the button exists is dropped, not remembered; the new button starts with
    // "Raise Hand".
    if (!m_btnHandup)
        return;
    int s = static_cast<int>(state);
    // A missing audio device overrides the requested state: kLower then still ends as the disabled
    // "Microphone" button, and getHandupState reports kNoMicrophone.
    if (!m_facts.hasAudioDevice())
        s = 0;
    switch (s) {
    case 0:
        m_btnHandup->setMouseState(3);
        m_btnHandup->setProperty("CurStyle", 0);
        m_btnHandup->setTextAndAutoResize(tr("Microphone"));
        m_btnHandup->setEnabled(false);
        break;
    case 1:
        m_btnHandup->setMouseState(0);
        m_btnHandup->setProperty("CurStyle", 1);
        m_btnHandup->setTextAndAutoResize(tr("Raise Hand"));
        m_btnHandup->setEnabled(true);
        break;
    case 2:
        m_btnHandup->setMouseState(0);
        m_btnHandup->setProperty("CurStyle", 2);
        m_btnHandup->setTextAndAutoResize(tr("Lower Hand"));
        m_btnHandup->setEnabled(true);
        break;
    default:
        break;
    }
    // Comes after the property is set, so that style sheet rules on "CurStyle" are matched against
    // the new value.
    m_btnHandup->setStyle(QApplication::style());
}

zqview::eHnadupState RHandupComponent::getHandupState()
{
    // With no button yet the answer is kRaise, the state a new button begins with.
    const int style = m_btnHandup ? m_btnHandup->property("CurStyle").toInt() : 1;
    if (style == 0)
        return kNoMicrophone;
    return style == 1 ? kRaise : kLower;
}

void RHandupComponent::updateMicState(zqview::eMicState state)
{
    // Role comes first, then the room's rules, then the microphone: a chair or co-host never sees
    // the button, and neither does a participant who is not under forced mute or who has the roll
    // call focus.
    if (m_facts.isChair() || m_facts.isCoHost()) {
        setHandupVisible(false);
        return;
    }
    if (!m_facts.isForceMute() || m_facts.isRollCallFocus()) {
        setHandupVisible(false);
        return;
    }
    switch (state) {
    case zqview::Mic_Mute:
        setHandupState(kRaise);
        setHandupVisible(true);
        break;
    case zqview::Mic_Unmute:
        // Reset although the button is being hidden, so that it offers "Raise Hand" when it next
        // appears.
        setHandupState(kRaise);
        setHandupVisible(false);
        break;
    case zqview::Mic_Disable:
        setHandupState(kNoMicrophone);
        setHandupVisible(true);
        break;
    default:
        break;
    }
}

// Unlike updateMicState, this takes the hand from localHandUp: a co-host who becomes a participant
// again under forced mute, with the hand still up, gets "Lower Hand".
void RHandupComponent::roleRefresh(bool chairTest)
{
    if (chairTest && m_facts.isChair()) {
        setHandupVisible(false);
        return;
    }
    if (m_facts.isCoHost()) {
        setHandupVisible(false);
    } else if (m_facts.isForceMute() && m_facts.localAudioState() != 1) {
        setHandupVisible(true);
        setHandupState(m_facts.localHandUp() ? kLower : kRaise);
    } else {
        setHandupVisible(false);
    }
}

void RHandupComponent::onChairTransfer(int)
{
    roleRefresh(true);
}

void RHandupComponent::onCoHostTransfer()
{
    roleRefresh(false);
}

void RHandupComponent::onAllUserMuteAudio(bool isMute)
{
    if (m_facts.isChair() || m_facts.isCoHost())
        return;
    // updateMicState asks isForceMute itself, so that fact has to be up to date before this event
    // is passed on; otherwise the button is hidden even for isMute true.
    updateMicState(isMute ? zqview::Mic_Mute : zqview::Mic_Unmute);
}

void RHandupComponent::onUserForceMuteAudio(bool isForceMute)
{
    if (m_facts.isChair() || m_facts.isCoHost()) {
        setHandupVisible(false);
    } else if (isForceMute) {
        // Goes by the event's argument and does not ask the isForceMute fact.
        setHandupState(kRaise);
        setHandupVisible(true);
    } else {
        setHandupVisible(false);
        setHandupState(kRaise);
    }
}

void RHandupComponent::onAllUserHandDown()
{
    if (m_facts.isChair() || m_facts.isCoHost())
        return;
    setHandupState(kRaise);
}

void RHandupComponent::onUserHandUp(int, bool, const std::string &) {}

void RHandupComponent::onUserReplyHandUp(int, bool agree)
{
    if (agree)
        setHandupVisible(false);
    else
        setHandupState(kRaise);
}

void RHandupComponent::onUserMuteAudio(int userId, bool isMute)
{
    if (userId == m_facts.localUserId())
        updateMicState(isMute ? zqview::Mic_Mute : zqview::Mic_Unmute);
}

void RHandupComponent::onHandUpResult(bool success, const std::string &)
{
    // A failed request leaves the button as it was, so the user can click again.
    if (success)
        setHandupState(kLower);
}

void RHandupComponent::onHandDownResult(bool success, const std::string &)
{
    if (success)
        setHandupState(kRaise);
}

void RHandupComponent::onRollCall(bool started)
{
    // Only the start of a roll call acts, and only for the user in its focus; its end changes
    // nothing here.
    if (started && m_facts.isRollCallFocus())
        setHandupVisible(false);
}

void RHandupComponent::slot_handupClickd()
{
    // While joining, a click asks for the reconnect window instead of sending a request; while
    // reconnecting it is dropped. In the kNoMicrophone state neither signal goes out.
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting())
        return;
    const zqview::eHnadupState state = getHandupState();
    if (state == kRaise)
        signal_handup();
    else if (state == kLower)
        signal_handDown();
}

void RHandupComponent::slot_showAudioDeviceMenu()
{
    // Receivers get the object name, "btnHandupMore", not the pointer, so renaming the button
    // changes what they are told.
    if (m_btnHandupMore)
        signal_showAudioDeviceMenu(m_btnHandupMore->objectName().toStdString());
}

} // namespace Zq::RDaveVOView
