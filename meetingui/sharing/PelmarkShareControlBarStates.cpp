/*
 * Turns meeting states into the look of the share bar's buttons and mouse input into signals.
 * Setters map a state code to a style number and, on several buttons, a caption; getters read the
 * state back from the CurStyle property, so for those buttons the look is the stored state. Device
 * availability, full mode and the record setting live in members instead. initStates has to run
 * after the child buttons exist and before the first mouse press, because it sets the clock that
 * dragging calls. A drag does not move the bar here, it reports the wanted position.
 */
#include "meetingui/sharing/PelmarkShareControlBar.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QStyle>

namespace Zq::RDaveVOView {

namespace {

// A press held this long before the pointer moves starts a drag.
constexpr qint64 kDragDelayMs = 300;

// Counts from its own first call, so a single reading means nothing and only the difference
// between two is of use.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

void PelmarkShareControlBar::initStates()
{
    m_clock = &monotonicMs;
    setPauseState(false);
    updateAudioState(1);
    for (const char *name : {"moreWidget", "inviteWidget"})
        button(name)->installEventFilter(this);
    QSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"),
                       QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // A missing key reads as 0, which makes setRecordVisible keep the record button hidden.
    m_recordConfigured = settings.value(QStringLiteral("/TestControlBtn/BtnRecord"), 0).toInt();
}

// Searches the children by object name on each call. The state methods use the result at once, so
// a button must already exist under exactly this name.
QAbstractButton *PelmarkShareControlBar::button(const char *name) const
{
    return findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// A property that was never set converts to 0, so such a button counts as style 0.
int PelmarkShareControlBar::curStyle(const char *name) const
{
    return button(name)->property("CurStyle").toInt();
}

// Leaving full mode also hides sign, record and invite; entering it leaves those three as they
// are.
void PelmarkShareControlBar::setFullMode(bool full)
{
    // Kept for updateVideoState, which would otherwise show the camera button again outside full
    // mode.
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

// State 1 becomes style 1 and state 2 becomes style 0; state 0 disables the button. An unknown
// state returns before the caption is touched.
void PelmarkShareControlBar::updateAudioState(int state)
{
    QAbstractButton *mute = button("muteWidget");
    switch (state) {
    case 0:
        m_micAvailable = false;
        setStyle(mute, 2);
        mute->setEnabled(false);
        break;
    case 1:
    case 2:
        m_micAvailable = true;
        setStyle(mute, state == 1 ? 1 : 0);
        mute->setEnabled(true);
        break;
    default:
        return;
    }
    mute->setText(tr("Microphone"));
}

// Levels 3 to 1599 map in steps of 200 to styles 3 to 10: 450 gives 3 + 2 = 5. Lower levels give 0
// and 1600 upwards gives 11. Styles 1 and 2 are never produced, as muteClickAction answers
// differently for them.
void PelmarkShareControlBar::updateAudioStateLevel(int level)
{
    QAbstractButton *mute = button("muteWidget");
    int style = 0;
    if (level >= 1600)
        style = 11;
    else if (level >= 3)
        style = 3 + level / 200;
    m_micAvailable = true;
    mute->setEnabled(true);
    setStyle(mute, style);
    mute->setText(tr("Microphone"));
}

void PelmarkShareControlBar::updateVideoState(int state)
{
    QAbstractButton *video = button("stopvideoWidget");
    if (state >= 0 && state <= 2) {
        m_cameraAvailable = state != 0;
        setStyle(video, state == 0 ? 2 : state == 1 ? 1 : 0);
        video->setEnabled(state != 0);
        video->setVisible(m_fullMode);
        video->setText(tr("video"));
    }
    // Style sheet rules on a property are matched when the widget is polished, so this makes the
    // new look take effect.
    video->style()->unpolish(video);
    video->style()->polish(video);
}

// State and style run opposite ways here, 0 to 1 and 1 to 0. applySpeechState reverses this, so it
// returns what was set.
void PelmarkShareControlBar::setApplySpeechState(int state)
{
    QAbstractButton *hand = button("ApplySpeechWidget");
    if (state == 0) {
        setStyle(hand, 1);
        hand->setText(tr("put down"));
    } else if (state == 1) {
        setStyle(hand, 0);
        hand->setText(tr("raise hands"));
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

void PelmarkShareControlBar::setAttendeeCount(int count)
{
    // The badge in the button's top-right corner reads this property.
    button("attendWidget")->setProperty("promptText", QString::number(count));
}

int PelmarkShareControlBar::muteClickAction() const
{
    const int style = curStyle("muteWidget");
    return style == 1 || style == 2 ? 2 : 1;
}

int PelmarkShareControlBar::videoClickAction() const
{
    // Checked before the style, because an unavailable camera carries style 2 and would otherwise
    // answer 2.
    if (!m_cameraAvailable)
        return 0;
    return curStyle("stopvideoWidget") != 0 ? 2 : 1;
}

void PelmarkShareControlBar::setPauseState(bool paused)
{
    QAbstractButton *pause = button("pauseWidget");
    setStyle(pause, paused ? 1 : 0);
    pause->setText(paused ? tr("recoverShare") : tr("PauseShare"));
}

int PelmarkShareControlBar::pauseState() const
{
    return curStyle("pauseWidget") != 0 ? 1 : 0;
}

void PelmarkShareControlBar::setRecordState(bool recording)
{
    QAbstractButton *record = button("recordWidget");
    setStyle(record, recording ? 1 : 0);
    record->setText(recording ? tr("Stop Record") : tr("Cloud Record"));
}

void PelmarkShareControlBar::setRecordVisible(bool visible)
{
    button("recordWidget")->setVisible(visible && m_recordConfigured != 0);
}

void PelmarkShareControlBar::setNotReadMessage(const bool &unread)
{
    setStyle(button("chatWidget"), unread ? 1 : 0);
    button("chatWidget")->setText(tr("chat"));
}

void PelmarkShareControlBar::setSignState(const bool &state)
{
    setStyle(button("signWidget"), state ? 1 : 0);
    button("signWidget")->setText(QStringLiteral("签到"));
}

void PelmarkShareControlBar::resetMeetingState()
{
    updateAudioState(2);
    updateVideoState(0);
}

QPoint PelmarkShareControlBar::moreButtonAnchor() const
{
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
    // Read again on each move to measure how long the press has lasted.
    m_pressTime = m_clock();
}

void PelmarkShareControlBar::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // A negative press time counts as no press. At exactly 300 ms nothing is sent yet, at 301 ms
    // the drag begins.
    const qint64 held = m_pressTime < 0 ? -1 : m_clock() - m_pressTime;
    if (held <= kDragDelayMs)
        return;
    // Global positions keep the distance right while the bar itself moves. A bar at (100, 50),
    // pressed at (120, 60) with the pointer now at (150, 80), is wanted at (130, 70).
    const QPoint to = m_barStart + (event->globalPos() - m_dragStart);
    Q_EMIT signal_shareControlBarMove(to.x(), to.y(), true);
}

bool PelmarkShareControlBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool enter = event->type() == QEvent::Enter;
        if (watched == button("moreWidget")) {
            if (enter)
                Q_EMIT signal_moreEnter();
            else
                Q_EMIT signal_moreLeave();
        } else if (watched == button("inviteWidget")) {
            if (enter)
                Q_EMIT signal_InviteEnter();
            else
                Q_EMIT signal_InviteLeave();
        }
    }
    // Hover events are only observed and passed on, so the buttons still get them.
    return QWidget::eventFilter(watched, event);
}

} // namespace Zq::RDaveVOView
