/*
 * Stands between the source of the statistics records and the window that shows them. Each update
 * method with a body first stores its record in m_latest and then passes it to the window if there
 * is one, so records that come before the first opening are not lost. The window is made on the
 * first request to show it, and fillWindow() then replays what is stored. clearStaticspageWidget()
 * ends this by dropping the store and resetting the window.
 */
#include "meetingui/settings/RStaticspageComponent.h"

#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RGraphicMenuButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createStaticspageComponent()
{
    return new RStaticspageComponent;
}
// Built during static initialisation, which hands the factory over under the class name before any
// component is made.
const Reflector g_reflector("RStaticspageComponent", &createStaticspageComponent);
} // namespace

RStaticspageComponent::RStaticspageComponent(QObject *parent)
    : IComponent(parent)
{}

RStaticspageComponent::~RStaticspageComponent()
{
    // The window has no parent; it goes with the component.
    delete m_window;
}

// The button is made once; a later call returns the same one and ignores its parent argument.
QWidget *RStaticspageComponent::getHomePageButton(QWidget *parent)
{
    if (m_button)
        return m_button;
    m_button = new RGraphicMenuButton(parent);
    m_button->setText(1, tr("statistical information"), QString());
    connect(m_button, &RGraphicMenuButton::signal_clicked, this,
            &RStaticspageComponent::slot_showPanelRecvStreamInfo);
    return m_button;
}

void RStaticspageComponent::slot_showPanelRecvStreamInfo()
{
    // Creating and connecting belong together in this branch: a connect on each call would make
    // the slot run several times for one change of visibility.
    if (!m_window) {
        m_window = new RPanelRecvStreamInfo;
        connect(m_window, &RPanelRecvStreamInfo::signals_hideStaticsWidget, this,
                &RStaticspageComponent::slot_PanelRecvStreamInfostate);
    }
    if (QWidget *main = findWidgetByName(QStringLiteral("RMainWindow")))
        Wendrill::moveWidgetCenter(m_window, main);
    m_window->show();
    // Comes after show(), because the window drops its figures when it hides and would otherwise
    // open empty until the next records.
    fillWindow();
    slot_appendExcludedWin(m_window->winId(), true);
}

// Needs m_window to exist. A record that never came is skipped. An empty list of received streams
// is still a record and is passed on, which differs from no list at all.
void RStaticspageComponent::fillWindow()
{
    for (const auto &[type, stats] : m_latest.videoSend)
        m_window->updateVideoSendStats(type, stats);
    if (m_latest.videoRecv)
        m_window->updateVideoRecvStats(*m_latest.videoRecv);
    // The user id is asked for at each call and not stored with the record, so an id that becomes
    // known later is used at the next fill.
    if (m_latest.audioSend)
        m_window->updateAudioSendStats(*m_latest.audioSend, ownUserId());
    for (const auto &sender : m_latest.audioRecv)
        m_window->updateAudioRecvStats(sender.second);
    if (m_latest.screenSend)
        m_window->updateScreenSendStats(*m_latest.screenSend);
    if (m_latest.sendBwe)
        m_window->updateSendBweStats(*m_latest.sendBwe);
    if (m_latest.recvBwe)
        m_window->updateRecvBweStats(*m_latest.recvBwe);
    if (m_latest.capture)
        m_window->updateCaptureCapability(*m_latest.capture);
}

// Turns the window's visibility into the page state for the listeners: true gives
// eStaticspage_Show, false eStaticspage_Hide.
void RStaticspageComponent::slot_PanelRecvStreamInfostate(bool bVisible)
{
    signal_staticsPageState(bVisible ? eStaticspage_Show : eStaticspage_Hide);
}

// WId is an integer type in Qt, hence the cast to the HWND that the signal carries.
void RStaticspageComponent::slot_appendExcludedWin(WId winid, bool bShow)
{
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(winid), bShow);
}

void RStaticspageComponent::setDisplayedWidgetTop()
{
    Wendrill::SetWindowTopMost(m_window);
}

void RStaticspageComponent::updateVideoSendStats(rudvane::RStreamType type,
                                                 const rudvane::RVideoSendStats &stats)
{
    // One entry per stream type: a new record replaces the last one of its own type and leaves the
    // others.
    m_latest.videoSend[int(type)] = stats;
    if (m_window)
        m_window->updateVideoSendStats(int(type), stats);
}

void RStaticspageComponent::updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats)
{
    m_latest.videoRecv = stats;
    if (m_window)
        m_window->updateVideoRecvStats(stats);
}

void RStaticspageComponent::updateAudioSendStats(const rudvane::RAudioSendStats &stats)
{
    m_latest.audioSend = stats;
    if (m_window)
        m_window->updateAudioSendStats(stats, ownUserId());
}

void RStaticspageComponent::updateAudioRecvStats(const rudvane::RAudioRecvStats &stats)
{
    // Keyed by the sender's userId, so two records of one sender leave one entry and those of two
    // senders leave two.
    m_latest.audioRecv[stats.userId] = stats;
    if (m_window)
        m_window->updateAudioRecvStats(stats);
}

void RStaticspageComponent::updateScreenSendStats(const rudvane::RScreenSendStats &stats)
{
    m_latest.screenSend = stats;
    if (m_window)
        m_window->updateScreenSendStats(stats);
}

void RStaticspageComponent::updateScreenRecvStats(const rudvane::RScreenRecvStats &) {}

void RStaticspageComponent::updateVideoSendBweStats(const rudvane::RVideoSendBweStats &stats)
{
    m_latest.sendBwe = stats;
    if (m_window)
        m_window->updateSendBweStats(stats);
}

void RStaticspageComponent::updateVideoRecvBweStats(const rudvane::RVideoRecvBweStats &stats)
{
    m_latest.recvBwe = stats;
    if (m_window)
        m_window->updateRecvBweStats(stats);
}

void RStaticspageComponent::updateCaptureCapability(
    const rudvane::RVideoCaptureCapability &capability)
{
    m_latest.capture = capability;
    if (m_window)
        m_window->updateCaptureCapability(capability);
}

// Leaves m_latest alone, so the next opening can show the stored figures.
void RStaticspageComponent::closeStaticspageWidget()
{
    if (m_window)
        m_window->close();
}

void RStaticspageComponent::clearStaticspageWidget()
{
    // The meeting is over: its figures are no next meeting's.
    m_latest = Latest();
    if (m_window)
        m_window->resetStatistics();
}

void RStaticspageComponent::showStaticspageWidget()
{
    slot_showPanelRecvStreamInfo();
}

// Does nothing before the window exists; slot_showPanelRecvStreamInfo() reports it on each
// showing.
void RStaticspageComponent::appendExcludedWin()
{
    if (m_window)
        slot_appendExcludedWin(m_window->winId(), true);
}

void RStaticspageComponent::setChangeMeetSkin() {}

} // namespace Zq::RDaveVOView
