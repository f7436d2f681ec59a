/*
 * Builds a floating toolbar of push buttons for a meeting's screen share and turns their clicks
 * into one signal that carries the button type. The constructor's table ties an object name to a
 * type, and from then on a button is reached by name through findChild or by type through
 * m_byType. Two methods control visibility: one switches a group between two modes, the other
 * shows or hides a single button by type. They write the same widget state, so the later call
 * wins. Microphone and camera clicks first pass an availability check.
 */
#include "meetingui/sharing/PelmarkShareControlBar.h"

#include "platform/guikit/RWindow.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

PelmarkShareControlBar::PelmarkShareControlBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("PelmarkShareControlBar");
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName("frame");
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    row->setObjectName("horizontalLayout_2");
    auto *inner = new QHBoxLayout();
    inner->setObjectName("horizontalLayout");
    row->addLayout(inner);

    // Table order is the left-to-right order in the bar. The names are also lookup keys for the
    // findChild calls below, some of which use the result without a null check, so a rename must
    // be made in both places.
    struct Button
    {
        const char *name;
        int type;
    } buttons[] = {
        {"ApplySpeechWidget", eApplySpeech},
        {"muteWidget", eMute},
        {"disconnectAudioWidget", eDisconnectAudio},
        {"audioMoreWidget", eAudioMore},
        {"stopvideoWidget", eStopVideo},
        {"videoMoreWidget", eVideoMore},
        {"attendWidget", eAttendees},
        {"pauseWidget", ePauseShare},
        {"whiteboardWidget", eWhiteboard},
        {"markWidget", eMark},
        {"chatWidget", eChat},
        {"signWidget", eSign},
        {"recordWidget", eRecord},
        {"inviteWidget", eInvite},
        {"moreWidget", eMore},
        {"btnPartient", eBecomeParticipant},
    };
    for (const Button &b : buttons) {
        QAbstractButton *button = addButton(b.name, QString());
        inner->addWidget(button);
        // An entry with a negative type would be laid out but neither mapped nor connected.
        if (b.type >= 0)
            m_byType[b.type] = button;
        // The microphone and camera buttons report through their own slots.
        if (b.type >= 0 && b.type != eMute && b.type != eStopVideo) {
            // Copied into a local so that the lambda holds its own value; b refers to an array
            // that is gone once the constructor returns.
            const auto type = static_cast<eButtonType>(b.type);
            connect(button, &QAbstractButton::clicked, this,
                    [this, type] { emit signal_buttonClicked(type); });
        }
    }

    // A window of its own, whatever owns it: it is placed in screen
    // coordinates, over the shared screen.
    setWindowFlags(windowFlags() | Qt::Window | Qt::Tool);
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);

    for (const char *name : {"ApplySpeechWidget", "muteWidget", "stopvideoWidget", "attendWidget",
                             "chatWidget", "recordWidget", "signWidget", "whiteboardWidget"})
        findChild<QWidget *>(name)->setProperty("CurStyle", 0);
    // Runs after the loop that sets CurStyle, so the style sheet finds the value 0 when the style
    // is applied.
    for (const char *name : {"ApplySpeechWidget", "muteWidget", "stopvideoWidget", "attendWidget",
                             "chatWidget", "recordWidget", "signWidget", "whiteboardWidget"})
        findChild<QWidget *>(name)->setStyle(QApplication::style());

    initControls();
    initStates();
    setControlsVisible(true);
    // An explicit hide is needed because a child that was never hidden appears together with its
    // parent.
    setButtonVisible(eApplySpeech, false);
    setButtonVisible(eDisconnectAudio, false);
    setButtonVisible(eInvite, false);
}

PelmarkShareControlBar::~PelmarkShareControlBar() = default;

// The frame becomes the Qt parent and deletes the button, so the pointers kept in m_byType own
// nothing.
QAbstractButton *PelmarkShareControlBar::addButton(const char *objectName, const QString &text)
{
    auto *button = new QPushButton(text, m_frame);
    button->setObjectName(objectName);
    return button;
}

// Shares its name with QWidget::setStyle, but the call on widget below reaches the QWidget
// version, since widget is a plain QWidget pointer.
void PelmarkShareControlBar::setStyle(QWidget *widget, int style)
{
    if (!widget)
        return;
    widget->setProperty("CurStyle", style);
    // The style sheet reads the property only when the style is set again.
    widget->setStyle(QApplication::style());
}

// Meant to run once, after the buttons exist: a second run would connect the two slots again and
// emit twice per click.
void PelmarkShareControlBar::initControls()
{
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {
        {"attendWidget", QT_TR_NOOP("Attendees")},
        {"pauseWidget", QT_TR_NOOP("PauseShare")},
        {"markWidget", QT_TR_NOOP("Mark")},
        {"whiteboardWidget", QT_TR_NOOP("Whiteboard")},
        {"chatWidget", QT_TR_NOOP("chat")},
        {"recordWidget", QT_TR_NOOP("Cloud Record")},
        {"inviteWidget", QT_TR_NOOP("invite")},
        {"moreWidget", QT_TR_NOOP("more")},
        {"stopvideoWidget", QT_TR_NOOP("turnOff")},
        {"btnPartient", QT_TR_NOOP("becomePartient")},
        {"disconnectAudioWidget", QT_TR_NOOP("connect audio")},
    };
    // QT_TR_NOOP only marks the strings for translation; tr() looks them up here.
    for (const auto &t : texts)
        if (auto *b = findChild<QAbstractButton *>(t.name))
            b->setText(tr(t.text));
    connect(findChild<QAbstractButton *>("muteWidget"), &QAbstractButton::clicked, this,
            &PelmarkShareControlBar::slot_muteWidgetButtonClicked);
    connect(findChild<QAbstractButton *>("stopvideoWidget"), &QAbstractButton::clicked, this,
            &PelmarkShareControlBar::slot_stopVideoWidgetButtonClicked);
}

// Gives null for a type that was never mapped; find() leaves the map unchanged.
QWidget *PelmarkShareControlBar::buttonOf(eButtonType type) const
{
    const auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

// Overrides earlier single-button choices: after setButtonVisible(eChat, false), a call with true
// shows chat again.
void PelmarkShareControlBar::setControlsVisible(bool visible)
{
    m_controlsVisible = visible;
    for (const char *name : {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget",
                             "audioMoreWidget", "videoMoreWidget"})
        findChild<QWidget *>(name)->setVisible(visible);
    // Takes the opposite state, so this button stands in for the group while that is hidden.
    findChild<QWidget *>("btnPartient")->setVisible(!visible);
}

void PelmarkShareControlBar::setButtonVisible(eButtonType type, bool visible)
{
    // Attendees, pause, "become a participant" and more follow the mode only.
    if (type == eAttendees || type == ePauseShare || type == eBecomeParticipant || type == eMore)
        return;
    QWidget *button = buttonOf(type);
    if (!button)
        return;
    // Reset happens on hiding too, so a raised state does not survive until the next show.
    if (type == eApplySpeech) {
        // The hand button always comes back in its raise state.
        setStyle(button, 0);
        if (auto *b = qobject_cast<QAbstractButton *>(button))
            b->setText(tr("raise hands"));
    }
    button->setVisible(visible);
}

// While m_micAvailable is false the click is dropped and no signal goes out.
void PelmarkShareControlBar::slot_muteWidgetButtonClicked()
{
    if (m_micAvailable)
        emit signal_buttonClicked(eMute);
}

void PelmarkShareControlBar::slot_stopVideoWidgetButtonClicked()
{
    if (m_cameraAvailable)
        emit signal_buttonClicked(eStopVideo);
}

} // namespace Zq::RDaveVOView
