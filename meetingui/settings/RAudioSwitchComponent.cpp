/*
 * Supplies the tool bar button for connecting audio, the prompt it opens and a short tip pointing
 * at it. A click on the button, or clickAudioSwitch, leads to onClicked, which creates the prompt
 * once and passes its choice on through signal_connectAudio. The tip can be shown at once or after
 * a delay, and takes its place from the button, or from the position saved when the button was
 * last hidden. getHomePageButton has to run first, because without a button neither the click nor
 * the tip does anything.
 */
#include "meetingui/settings/RAudioSwitchComponent.h"

#include "meetingui/settings/RAudioSwitchWidget.h"
#include "meetingui/settings/RTriangleTipWidget.h"
#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QTimer>

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createAudioSwitchComponent()
{
    return new RAudioSwitchComponent;
}
// Constructed during static initialisation, which hands over the class name and its factory before
// any component is asked for.
const Reflector g_reflector("RAudioSwitchComponent", &createAudioSwitchComponent);
constexpr int kTipShownMs = 2000;
} // namespace

RAudioSwitchComponent::RAudioSwitchComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = Wendrill::displayRadio();
    m_later = new QTimer(this);
    m_later->setSingleShot(true);
    connect(m_later, &QTimer::timeout, this, &RAudioSwitchComponent::showConnectAudioTip);
}

RAudioSwitchComponent::~RAudioSwitchComponent()
{
    // The prompt has no parent; it goes with the component.
    delete m_prompt;
}

// Falls back to the window holding the button; the result is null when there is no button either,
// so callers that use its geometry check it.
QWidget *RAudioSwitchComponent::mainWidget() const
{
    if (QWidget *main = getMainWidget())
        return main;
    return m_button ? m_button->window() : nullptr;
}

QWidget *RAudioSwitchComponent::getHomePageButton(QWidget *parent)
{
    // The button is built once; later calls return the same one and ignore their parent argument.
    if (m_button)
        return m_button;
    m_button = new RGraphicButton(parent);
    m_button->setObjectName(QStringLiteral("btnAudioSwitch"));
    m_button->setAccessibleName(QStringLiteral("btnAudioSwitch"));
    m_button->setProperty("CurStyle", 0);
    m_button->setAttribute(Qt::WA_StyledBackground);
    repolish(m_button);
    m_button->setStretchList({33, 20});
    m_button->setOrientation(Qt::Vertical);
    m_button->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_button->setTextAndAutoResize(tr("Connect Audio"));
    m_button->setMouseState(0);
    m_button->setProperty("CurStyle", 0);
    repolish(m_button);
    m_button->show();
    connect(m_button, &RGraphicButton::signal_clicked, this, &RAudioSwitchComponent::onClicked);
    connect(m_button, &RGraphicButton::signal_hideEvent, this,
            &RAudioSwitchComponent::onButtonHidden);
    return m_button;
}

// Does not create the prompt, which comes into being in onClicked.
QWidget *RAudioSwitchComponent::getHomePageWidget()
{
    return m_prompt;
}

// Keeps the place in main widget coordinates, since showConnectAudioTip needs it while the button
// is not visible.
void RAudioSwitchComponent::onButtonHidden()
{
    if (QWidget *main = mainWidget())
        m_lastButtonPos = m_button->mapTo(main, QPoint(0, 0));
}

void RAudioSwitchComponent::onClicked()
{
    if (!m_prompt) {
        m_prompt = new RAudioSwitchWidget;
        connect(m_prompt, &RAudioSwitchWidget::signal_connectAudio, this,
                [this](bool mute) { signal_connectAudio(mute); });
    }
    m_prompt->show();
    // winId() creates the native window if there is none yet, so the handle reported is a real
    // one.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_prompt->winId()), true);
    Wendrill::moveWidgetCenter(m_prompt, mainWidget());
    m_prompt->raise();
}

// Emits the button's own signal instead of calling onClicked, so anything else connected to that
// signal runs as well.
void RAudioSwitchComponent::clickAudioSwitch()
{
    // Without the button there is nothing the user could have clicked.
    if (m_button)
        Q_EMIT m_button->signal_clicked();
}

// Puts the tip's bottom edge a scaled 4 px above the button, with left edges aligned: a button at
// (200, 600), a tip 40 high and a ratio of 1.5 give (200, 554).
QPoint RAudioSwitchComponent::tipPosition(const QPoint &buttonInMain, int tipHeight, float ratio)
{
    return buttonInMain + QPoint(0, -tipHeight) + QPoint(0, -static_cast<int>(4 * ratio));
}

void RAudioSwitchComponent::showConnectAudioTip()
{
    QWidget *main = mainWidget();
    if (!m_button || !main)
        return;
    if (!m_tip) {
        m_tip = new RTriangleTipWidget(main);
        // The arrow is set to the button's middle when the tip is created and is not recomputed on
        // later calls.
        m_tip->setArrowX(m_button->width() / 2);
        m_tip->setText(tr("Click here to connect audio"));
    }
    m_tip->showFor(kTipShownMs);
    // The button's place in the main widget, counted once.
    const QPoint at = m_button->isVisible() ? m_button->mapTo(main, QPoint(0, 0)) : m_lastButtonPos;
    m_tip->move(tipPosition(at, m_tip->height(), m_ratio));
}

void RAudioSwitchComponent::hideConnectAudioTip()
{
    if (m_tip && m_tip->isVisible())
        m_tip->hideTip();
}

bool RAudioSwitchComponent::isConnectAudioTipVisible()
{
    return m_tip && m_tip->isVisible();
}

// Starting a running timer restarts it, so of several calls only the last delay counts and one tip
// appears.
void RAudioSwitchComponent::showConnectAudioTipLater(int msec)
{
    m_later->start(msec);
}

// Hides what is on screen; a tip still waiting on the timer is not cancelled.
void RAudioSwitchComponent::hideAudioSwitchTips()
{
    if (m_prompt && m_prompt->isVisible())
        m_prompt->hide();
    hideConnectAudioTip();
}

} // namespace Zq::RDaveVOView
