/*
 * Keeps the control bar's states on its buttons: the setters write a number into a button's
 * "CurStyle" property and set the matching text, and the getters work the state back out of that
 * number. A few flags sit beside it, for full mode, device availability and the record setting,
 * because a style number alone does not carry them. The mouse handlers time a press and turn a
 * long one into move requests. initStates has to run before the first press, since it supplies the
 * clock they call.
 */
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "qtcore/helpers/RIniSettings.h"

#include "platform/corelib/RClock.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RGraphicPromptButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QStyle>

namespace Zq::RDaveVOView {

namespace {

// A press held this long before the pointer moves starts a drag.
constexpr qint64 kDragDelayMs = 300;

} // namespace

// An empty function selects the system clock, so m_clock can be called without a check afterwards.
void PelmarkShareControlBar::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return qint64(Zq::RClock::system().nowMs()); });
}

// The record setting defaults to 0 when the key is absent, which makes setRecordVisible keep the
// button hidden.
void PelmarkShareControlBar::initStates()
{
    setClock({});
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    settings.setIniCodec("UTF-8");
    m_recordConfigured = settings.value(QStringLiteral("/TestControlBtn/BtnRecord"), 0).toInt();
}

// Looks the button up by object name on each call. Callers use the result unchecked, so a name
// passed here must belong to an existing child.
RGraphicButton *PelmarkShareControlBar::button(const char *name) const
{
    return findChild<RGraphicButton *>(QString::fromLatin1(name));
}

int PelmarkShareControlBar::curStyle(const char *name) const
{
    return button(name)->property("CurStyle").toInt();
}

// Leaving full mode also hides the sign-in, record and invite buttons, and entering it does not
// show them again; that is left to their own setters. The mode is stored because updateVideoState
// sets the camera button's visibility from it.
void PelmarkShareControlBar::setFullMode(bool full)
{
    m_fullMode = full;
    for (const char *name : {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget",
                             "audioMoreWidget", "videoMoreWidget"})
        button(name)->setVisible(full);
    button("btnPartient")->hide();
    if (!full)
        for (const char *name : {"signWidget", "recordWidget", "inviteWidget"})
            button(name)->hide();
}

void PelmarkShareControlBar::setButtonEnabled(eButtonType type, bool enabled)
{
    if (QWidget *b = buttonOf(type))
        b->setEnabled(enabled);
}

// The styles run against the states: 0 gives style 2, 1 gives style 1 and 2 gives style 0. Any
// other state returns before anything changes.
void PelmarkShareControlBar::updateAudioState(int state)
{
    RGraphicButton *mute = button("muteWidget");
    switch (state) {
    case 0:
        m_micAvailable = false;
        setStyle(mute, 2);
        mute->setMouseState(3);
        mute->setEnabled(false);
        break;
    case 1:
    case 2:
        m_micAvailable = true;
        setStyle(mute, state == 1 ? 1 : 0);
        mute->setMouseState(0);
        mute->setEnabled(true);
        break;
    default:
        return;
    }
    mute->setTextAndAutoResize(tr("Microphone"));
}

// Maps a level to a style: below 3 the plain "on" style 0, then styles 3 to 10 in steps of 200,
// and 11 from 1600 up. A level of 450 gives 3 + 450 / 200 = 5.
void PelmarkShareControlBar::updateAudioStateLevel(int level)
{
    RGraphicButton *mute = button("muteWidget");
    int style = 0;
    if (level >= 1600)
        style = 11;
    else if (level >= 3)
        style = 3 + level / 200;
    // A level replaces whatever the button showed, muted or unavailable.
    m_micAvailable = true;
    mute->setEnabled(true);
    mute->setMouseState(0);
    setStyle(mute, style);
    mute->setTextAndAutoResize(tr("Microphone"));
}

// An unknown state leaves the style, text and availability alone and only refreshes the look.
void PelmarkShareControlBar::updateVideoState(int state)
{
    RGraphicButton *video = button("stopvideoWidget");
    if (state >= 0 && state <= 2) {
        m_cameraAvailable = state != 0;
        setStyle(video, state == 0 ? 2 : state == 1 ? 1 : 0);
        video->setMouseState(state == 0 ? 3 : 0);
        video->setEnabled(state != 0);
        video->setVisible(m_fullMode);
        video->setTextAndAutoResize(tr("video"));
    }
    // Qt does not re-evaluate property selectors when a property changes; unpolishing and
    // polishing makes the style sheet apply again.
    video->style()->unpolish(video);
    video->style()->polish(video);
}

// State and style are inverted: a raised hand (0) takes style 1 and offers "put down".
// applySpeechState inverts it again, so a state set here reads back unchanged.
void PelmarkShareControlBar::setApplySpeechState(int state)
{
    RGraphicButton *hand = button("ApplySpeechWidget");
    if (state == 0) {
        setStyle(hand, 1);
        hand->setTextAndAutoResize(tr("put down"));
    } else if (state == 1) {
        setStyle(hand, 0);
        hand->setTextAndAutoResize(tr("raise hands"));
    }
}

int PelmarkShareControlBar::applySpeechState() const
{
    return curStyle("ApplySpeechWidget") == 0 ? 1 : 0;
}

void PelmarkShareControlBar::setAttendState(int state)
{
    if (state == 0 || state == 1)
        setStyle(button("attendWidget"), state);
}

int PelmarkShareControlBar::attendState() const
{
    return curStyle("attendWidget") != 0 ? 1 : 0;
}

// The cast is unchecked, so attendWidget has to be created as an RGraphicPromptButton.
void PelmarkShareControlBar::setAttendeeCount(int count)
{
    static_cast<RGraphicPromptButton *>(button("attendWidget"))
        ->setPromptText(QString::number(count));
}

// Gives 2 for the muted and unavailable styles and 1 otherwise, so the level styles 3 to 11 count
// as a microphone that is on.
int PelmarkShareControlBar::muteClickAction() const
{
    const int style = curStyle("muteWidget");
    return style == 1 || style == 2 ? 2 : 1;
}

// Availability is tested first because the unavailable style 2 would otherwise give 2, the same as
// a camera that is merely off.
int PelmarkShareControlBar::videoClickAction() const
{
    if (!m_cameraAvailable)
        return 0;
    return curStyle("stopvideoWidget") != 0 ? 2 : 1;
}

void PelmarkShareControlBar::setPauseState(bool paused)
{
    RGraphicButton *pause = button("pauseWidget");
    setStyle(pause, paused ? 1 : 0);
    pause->setTextAndAutoResize(paused ? tr("recoverShare") : tr("PauseShare"));
}

int PelmarkShareControlBar::pauseState() const
{
    return curStyle("pauseWidget") != 0 ? 1 : 0;
}

void PelmarkShareControlBar::setRecordState(bool recording)
{
    RGraphicButton *record = button("recordWidget");
    setStyle(record, recording ? 1 : 0);
    record->setTextAndAutoResize(recording ? tr("Stop Record") : tr("Cloud Record"));
}

void PelmarkShareControlBar::setRecordVisible(bool visible)
{
    button("recordWidget")->setVisible(visible && m_recordConfigured != 0);
}

void PelmarkShareControlBar::setNotReadMessage(const bool &unread)
{
    setStyle(button("chatWidget"), unread ? 1 : 0);
    button("chatWidget")->setTextAndAutoResize(tr("chat"));
}

void PelmarkShareControlBar::setSignState(const bool &state)
{
    setStyle(button("signWidget"), state ? 1 : 0);
    button("signWidget")->setTextAndAutoResize(tr("Sign-in"));
}

void PelmarkShareControlBar::resetMeetingState()
{
    updateAudioState(2);
    updateVideoState(0);
}

QPoint PelmarkShareControlBar::moreButtonAnchor() const
{
    // The button's own bottom-left corner, wherever the frame's margins put
    // it inside the bar.
    const QWidget *b = button("moreWidget");
    return b->mapToGlobal(QPoint(0, b->height()));
}

QPoint PelmarkShareControlBar::inviteButtonAnchor() const
{
    const QWidget *b = button("inviteWidget");
    return b->mapToGlobal(QPoint(0, b->height()));
}

void PelmarkShareControlBar::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_dragStart = event->globalPos();
    m_barStart = pos();
    m_pressTime = m_clock();
    m_dragged = false;
}

// Asks for a move only once the press has lasted more than 300 ms; before the first press, held is
// -1 and fails the same test.
void PelmarkShareControlBar::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const qint64 held = m_pressTime < 0 ? -1 : m_clock() - m_pressTime;
    if (held <= kDragDelayMs)
        return;
    // Offsets are taken from the press point, not the last event, so errors do not add up. With
    // the bar at (100, 20), a press at (400, 30) and the pointer at (450, 35), the result is (150,
    // 25).
    const QPoint to = m_barStart + (event->globalPos() - m_dragStart);
    m_dragged = true;
    Q_EMIT signal_shareControlBarMove(to.x(), to.y(), true);
}

} // namespace Zq::RDaveVOView
