/*
 * Builds the row of sharing buttons as a window of its own and turns clicks on them into one
 * signal carrying the button's type. A single table gives the order, object name and type of the
 * buttons; the constructor creates them from it, and later code reaches them by name or through
 * the type map. Construction runs in order: buttons, window flags, texts and connections, then the
 * starting mode and visibility. Click handlers share the drag flag, so a click seen while it is
 * set is not reported. Pointer crossings on the more and invite buttons are passed on for the
 * owner to open its menus.
 */
#include "meetingui/sharewindow/PelmarkShareControlBar.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RGraphicPromptButton.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// Ties a button's object name to its type. Creation, layout and click wiring all loop over this
// table, so a new button needs a row here before anything can find it by type.
struct ButtonRow
{
    const char *name;
    // Serves both as the key in m_byType and as the value sent with signal_buttonClicked, so each
    // type may appear in one row only; a second row would replace the first in the map.
    PelmarkShareControlBar::eButtonType type;
};

// Left to right, as the bar shows them.
const ButtonRow kButtons[] = {
    {"ApplySpeechWidget", PelmarkShareControlBar::eApplySpeech},
    {"muteWidget", PelmarkShareControlBar::eMute},
    {"disconnectAudioWidget", PelmarkShareControlBar::eDisconnectAudio},
    {"audioMoreWidget", PelmarkShareControlBar::eAudioMore},
    {"stopvideoWidget", PelmarkShareControlBar::eStopVideo},
    {"videoMoreWidget", PelmarkShareControlBar::eVideoMore},
    {"attendWidget", PelmarkShareControlBar::eAttendees},
    {"pauseWidget", PelmarkShareControlBar::ePauseShare},
    {"whiteboardWidget", PelmarkShareControlBar::eWhiteboard},
    {"markWidget", PelmarkShareControlBar::eMark},
    {"chatWidget", PelmarkShareControlBar::eChat},
    {"signWidget", PelmarkShareControlBar::eSign},
    {"recordWidget", PelmarkShareControlBar::eRecord},
    {"inviteWidget", PelmarkShareControlBar::eInvite},
    {"moreWidget", PelmarkShareControlBar::eMore},
    {"btnPartient", PelmarkShareControlBar::eBecomeParticipant},
};

// The buttons whose look the style sheet picks by "CurStyle" from the start.
const char *const kStyled[] = {"ApplySpeechWidget", "muteWidget",      "stopvideoWidget",
                               "attendWidget",      "chatWidget",      "recordWidget",
                               "signWidget",        "whiteboardWidget"};

} // namespace

// The buttons must exist before the styling loops and initControls, which use them by name. The
// three buttons hidden at the end are hidden after the mode is set, so that their hidden state is
// the last word.
PelmarkShareControlBar::PelmarkShareControlBar(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<eButtonType>("Zq::RDaveVOView::PelmarkShareControlBar::eButtonType");
    setObjectName("PelmarkShareControlBar");
    setWindowTitle(tr("Form"));
    resize(800, 69);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName("frame");
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    row->setObjectName("horizontalLayout_2");
    row->setSpacing(0);
    auto *inner = new QHBoxLayout();
    inner->setObjectName("horizontalLayout");
    inner->setSpacing(0);
    // Left and right flush; top and bottom as the style has them.
    inner->setContentsMargins(0, -1, 0, -1);
    // Equal stretch on both sides keeps the visible buttons centred, and a
    // hidden button takes no room.
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addLayout(inner);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Items 0 and 2 are the two spacers; item 1, the button row, keeps stretch 0 and so leaves
    // spare width to the sides.
    row->setStretch(0, 1);
    row->setStretch(2, 1);

    for (const ButtonRow &b : kButtons) {
        // The attendees button is the one created as a prompt button, which the cast in
        // initControls relies on. The frame owns the buttons; the map holds plain pointers.
        RGraphicButton *button =
            b.type == eAttendees ? new RGraphicPromptButton(m_frame) : new RGraphicButton(m_frame);
        button->setObjectName(QString::fromLatin1(b.name));
        inner->addWidget(button);
        m_byType[b.type] = button;
    }

    // A window of its own, whatever owns it: it is placed in screen
    // coordinates, over the shared screen.
    setWindowFlags(windowFlags() | Qt::Window | Qt::Tool);
    // The parent still owns and deletes this window. Changing the flags leaves a widget hidden
    // until it is shown again.
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);

    for (const char *name : kStyled)
        button(name)->setProperty("CurStyle", 0);
    for (const char *name : kStyled)
        button(name)->setStyle(QApplication::style());

    initControls();
    initStates();
    setFullMode(true);
    setButtonVisible(eApplySpeech, false);
    setButtonVisible(eDisconnectAudio, false);
    setButtonVisible(eInvite, false);
}

PelmarkShareControlBar::~PelmarkShareControlBar() = default;

// Hides QWidget::setStyle within this class, so the base version is reached through the widget
// pointer. A null widget is ignored.
void PelmarkShareControlBar::setStyle(QWidget *widget, int style)
{
    if (!widget)
        return;
    widget->setProperty("CurStyle", style);
    // The style sheet reads the property only when the style is set again.
    widget->setStyle(QApplication::style());
}

void PelmarkShareControlBar::setButtonText(const char *name, const QString &text)
{
    // The button's width follows its text.
    button(name)->setTextAndAutoResize(text);
}

void PelmarkShareControlBar::initControls()
{
    m_ratio = Wendrill::displayRadio();
    // Reads m_ratio when called, so the ratio has to be set first. Fractions are cut off: at 1.5,
    // a length of 10 gives 15 and 33 gives 49.
    const auto scaled = [this](int length) { return int(length * m_ratio); };
    setPauseState(false);

    auto *attend = static_cast<RGraphicPromptButton *>(button("attendWidget"));
    attend->setPromptPixelSize(scaled(10));
    attend->setPromptCorner(Qt::TopRightCorner);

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
        {"signWidget", QT_TR_NOOP("Sign-in")},
    };
    // QT_TR_NOOP only marks the literals for translation; the lookup happens here, in the language
    // installed at this moment.
    for (const auto &t : texts)
        setButtonText(t.name, tr(t.text));

    for (const ButtonRow &b : kButtons) {
        RGraphicButton *graphic = button(b.name);
        // Assistive tools see the untranslated object name, such as "muteWidget", whatever the
        // caption says.
        graphic->setAccessibleName(graphic->objectName());
        // This button keeps its own orientation and margins; the others place icon and text
        // vertically.
        if (b.type == eBecomeParticipant)
            continue;
        graphic->setStretchList({33, 20});
        graphic->setOrientation(Qt::Vertical);
        graphic->setLayoutMargins(QMargins(0, scaled(4), 0, scaled(4)));
    }
    button("audioMoreWidget")->setTextVisible(false);
    button("videoMoreWidget")->setTextVisible(false);

    // The microphone starts available and muted.
    updateAudioState(1);

    for (const ButtonRow &b : kButtons) {
        RGraphicButton *graphic = button(b.name);
        // These two have slots of their own that also check the device. Connecting them here as
        // well would report a click twice and skip that check.
        if (b.type == eMute || b.type == eStopVideo)
            continue;
        const eButtonType type = b.type;
        connect(graphic, &RGraphicButton::signal_clicked, this, [this, type] {
            if (!m_dragged)
                Q_EMIT signal_buttonClicked(type);
        });
    }
    connect(button("muteWidget"), &RGraphicButton::signal_clicked, this,
            &PelmarkShareControlBar::slot_muteWidgetButtonClicked);
    connect(button("stopvideoWidget"), &RGraphicButton::signal_clicked, this,
            &PelmarkShareControlBar::slot_stopVideoWidgetButtonClicked);
    connect(button("moreWidget"), &RGraphicButton::signal_enter, this,
            &PelmarkShareControlBar::signal_moreEnter);
    connect(button("moreWidget"), &RGraphicButton::signal_leave, this,
            &PelmarkShareControlBar::signal_moreLeave);
    connect(button("inviteWidget"), &RGraphicButton::signal_enter, this,
            &PelmarkShareControlBar::signal_InviteEnter);
    connect(button("inviteWidget"), &RGraphicButton::signal_leave, this,
            &PelmarkShareControlBar::signal_InviteLeave);

    m_frame->layout()->setContentsMargins(scaled(8), scaled(2), scaled(8), scaled(2));
}

QWidget *PelmarkShareControlBar::buttonOf(eButtonType type) const
{
    return graphicButton(type);
}

RGraphicButton *PelmarkShareControlBar::graphicButton(eButtonType type) const
{
    // Uses find because operator[] would add a null entry for an unknown type; callers get null
    // instead.
    const auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

// Switches between the ordinary controls and the "become a participant" button, which is shown
// exactly when the others are not. It sets the widgets directly, so it also reaches attendees and
// more, which setButtonVisible refuses.
void PelmarkShareControlBar::setControlsVisible(bool visible)
{
    m_controlsVisible = visible;
    for (const char *name : {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget",
                             "audioMoreWidget", "videoMoreWidget"})
        button(name)->setVisible(visible);
    button("btnPartient")->setVisible(!visible);
}

// Requests for the types that follow the mode are dropped silently, as are types without a button.
// Hiding the hand button resets its state too, not just showing it.
void PelmarkShareControlBar::setButtonVisible(eButtonType type, bool visible)
{
    // Attendees, pause, "become a participant" and more follow the mode only.
    if (type == eAttendees || type == ePauseShare || type == eBecomeParticipant || type == eMore)
        return;
    RGraphicButton *graphic = graphicButton(type);
    if (!graphic)
        return;
    // The hand button always comes back in its raise state.
    if (type == eApplySpeech)
        setApplySpeechState(1);
    graphic->setVisible(visible);
}

void PelmarkShareControlBar::slot_muteWidgetButtonClicked()
{
    // The button stays clickable without a microphone; the click is simply not reported.
    if (m_micAvailable && !m_dragged)
        emit signal_buttonClicked(eMute);
}

void PelmarkShareControlBar::slot_stopVideoWidgetButtonClicked()
{
    if (m_cameraAvailable && !m_dragged)
        emit signal_buttonClicked(eStopVideo);
}

QString PelmarkShareControlBar::sheetPath(const QString &skin, float ratio)
{
    // Only a ratio of exactly 1.5 takes the HD sheet; 1.0 and 2.0 both take the ordinary one. A
    // skin "x" at 1.5 gives ":/xQssHD/Resources/image/skin/x/qssHD/PelmarkShareHD.qss", a path in
    // the Qt resources.
    return ratio == 1.5f
               ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/PelmarkShareHD.qss")
                     .arg(skin, 0, QLatin1Char(' '))
                     .arg(skin, 0, QLatin1Char(' '))
               : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/PelmarkShare.qss")
                     .arg(skin, 0, QLatin1Char(' '))
                     .arg(skin, 0, QLatin1Char(' '));
}

void PelmarkShareControlBar::setChangeMeetSkin()
{
    // Uses the ratio stored by initControls, so sheet and scaled margins agree.
    QFile file(sheetPath(Zq::RDaveVOPresenter::RDaveVOContext::instance().meetSkinName(), m_ratio));
    // A sheet that cannot be read leaves the bar without one.
    setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

void PelmarkShareControlBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rtraceLog(1, "width {0} height {1}", event->size().width(), event->size().height());
}

} // namespace Zq::RDaveVOView
