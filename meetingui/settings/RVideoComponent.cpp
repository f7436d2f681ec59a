/*
 * Runs the camera button, the button beside it and the device menu that the second one opens. The
 * camera's state comes in through setCameraState() and is drawn by applyState(); a click on the
 * camera button just asks for a change by signal, and the look follows when the new state is
 * reported. The menu is made on first need, and its devices are fetched anew through signals
 * before each showing.
 */
#include "meetingui/settings/RVideoComponent.h"

#include "meetingui/settings/RVideoDeviceMenu.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createVideoComponent()
{
    return new RVideoComponent;
}
const Reflector g_reflector("RVideoComponent", &createVideoComponent);
} // namespace

RVideoComponent::RVideoComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = displayRadio();
}

RVideoComponent::~RVideoComponent()
{
    // The menu has no parent; it goes with the component.
    delete m_menu;
}

QWidget *RVideoComponent::getHomePageButton(QWidget *parent)
{
    if (m_video)
        return m_video;
    // Made once; later calls return the same button whatever parent they pass.
    m_toolBar = parent;
    m_video = new RGraphicButton(parent);
    m_video->setObjectName(QStringLiteral("btnVideo"));
    m_video->setAccessibleName(QStringLiteral("m_btnVideo"));
    m_video->setProperty("CurStyle", 0);
    m_video->setAttribute(Qt::WA_StyledBackground);
    m_video->setStyle(QApplication::style());
    m_video->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_video->setTextAndAutoResize(tr("Video"));
    connect(m_video, &RGraphicButton::signal_clicked, this, &RVideoComponent::slot_videoClicked);
    // Has an effect only once both buttons exist, so whichever of the two is made second brings
    // them to the stored state.
    applyState();
    return m_video;
}

QWidget *RVideoComponent::getMoreHomePageButton(QWidget *parent)
{
    if (m_more)
        return m_more;
    m_more = new RGraphicButton(parent);
    m_more->setObjectName(QStringLiteral("btnVideoMore"));
    m_more->setAccessibleName(QStringLiteral("m_btnVideoMore"));
    m_more->setStretchList({28, 24});
    m_more->setOrientation(Qt::Vertical);
    m_more->setLayoutMargins(QMargins(0, 0, 0, 0));
    m_more->setTextVisible(false);
    connect(m_more, &RGraphicButton::signal_clicked, this,
            &RVideoComponent::slot_showVideoDeviceMenu);
    applyState();
    return m_more;
}

// Null until the menu has been needed for the first time.
QWidget *RVideoComponent::getMoreHomePageWidget()
{
    return m_menu;
}

void RVideoComponent::slot_videoClicked()
{
    if (!m_video)
        return;
    // 0 is "camera on": the click asks to turn it off.
    const int style = m_video->property("CurStyle").toInt();
    // Reads back the style that applyState() wrote: 0 asks for off, 1 asks for on. The property is
    // left unchanged here.
    signal_changeVideoState(style == 0 ? zqview::eCamera_Off : zqview::eCamera_On);
}

void RVideoComponent::setCameraState(zqview::eCameraState state)
{
    rtraceLog(2, "RVideoComponent::setCameraState {0}", static_cast<int>(state));
    // The range test relies on the enum running from eCamera_NoExist up to eCamera_On. A value
    // outside it leaves m_state as it was, and the buttons are then redrawn from the old state.
    if (state >= zqview::eCamera_NoExist && state <= zqview::eCamera_On)
        m_state = state;
    applyState();
}

// Returns until both buttons exist; a state set before that waits in m_state.
void RVideoComponent::applyState()
{
    if (!m_video || !m_more)
        return;
    // A style of -1 marks a state with no look of its own, and then both buttons keep their style,
    // mouse state and enabling.
    int style = -1, mouse = 0;
    bool enabled = true;
    switch (m_state) {
    case zqview::eCamera_NoExist:
        style = 2;
        mouse = 3;
        // Applies to both buttons below, so without a camera the device menu cannot be opened by
        // its button either.
        enabled = false;
        break;
    case zqview::eCamera_Off:
        style = 1;
        break;
    case zqview::eCamera_On:
        style = 0;
        break;
    default:
        break;
    }
    if (style >= 0) {
        for (RGraphicButton *b : {m_video, m_more}) {
            b->setMouseState(mouse);
            b->setEnabled(enabled);
        }
        m_video->setProperty("CurStyle", style);
    }
    m_video->setStyle(QApplication::style());
    // Qt does not evaluate style sheet rules again when a dynamic property changes, so a new
    // CurStyle needs an explicit restyle to show.
    m_video->restyle();
    m_more->restyle();
    m_video->setTextAndAutoResize(tr("Video"));
}

// ---- the camera menu ----

RVideoDeviceMenu *RVideoComponent::ensureMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new RVideoDeviceMenu;
    m_menu->loadStyleSheet();
    // Connected once, at creation, so one choice in the menu gives one signal.
    connect(m_menu, &RVideoDeviceMenu::signal_itemClicked, this,
            &RVideoComponent::slot_currentCarmersChanged);
    return m_menu;
}

// The two signals return their answers in the arguments, so their receivers must run before the
// call returns. With no receiver the id and the list stay empty. The result reaches a menu that
// exists; none is made here.
void RVideoComponent::refreshDevices()
{
    std::string current;
    std::list<rudvane::RVideoInfo> list;
    signal_getCurrentDevice(current);
    signal_getDevList(list);
    rtraceLog(2, "updateVideoDevices::updateVideoDevices videosize {0} strCurrentVideoDevID {1}",
              list.size(), current);
    if (m_menu) {
        m_menu->setCurrentDeviceId(current);
        m_menu->updateDeviceList(list);
    }
}

void RVideoComponent::slot_showVideoDeviceMenu()
{
    // Has to come before refreshDevices(), which fills only an existing menu.
    ensureMenu();
    refreshDevices();
    m_menu->setAnchorName(m_more ? m_more->objectName() : QStringLiteral("btnVideoMore"));
    m_menu->show();
}

// Opens the same menu at an anchor named by the caller and also announces its window through
// signal_excludedWindowListChanged.
void RVideoComponent::showVideoTip(const std::string &anchorName)
{
    ensureMenu();
    refreshDevices();
    m_menu->setAnchorName(QString::fromStdString(anchorName));
    m_menu->show();
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_menu->winId()), true);
}

void RVideoComponent::hideVideoTip()
{
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
}

void RVideoComponent::hideVideoMenus()
{
    hideVideoTip();
}

// A menu not made yet needs nothing: ensureMenu() loads the style sheet when it makes one.
void RVideoComponent::updateVideoTipStyle()
{
    if (m_menu)
        m_menu->loadStyleSheet();
}

// An open menu is closed after the refresh, and the next showing asks for the devices again.
void RVideoComponent::onVideoDeviceListChanged()
{
    refreshDevices();
    if (m_menu)
        m_menu->hide();
}

// Passes the choice on and leaves the menu's current device alone; that is set from the answer at
// the next refreshDevices().
void RVideoComponent::slot_currentCarmersChanged(QString data)
{
    signal_setCurrentDevice(data.toStdString());
}

} // namespace Zq::RDaveVOView
