/*
 * Turns the meeting's entering, joined and left notices into ordered calls on the window view, and
 * passes the view's leave, end and cancel signals to two callbacks. onEntering raises m_entering,
 * and onJoined acts only while it is up, so a repeated or late answer changes nothing. With a null
 * view the constructor connects nothing and each slot returns at once.
 */
#include "meeting/RMeetingWindowDriver.h"

#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"

#include <QCoreApplication>

RMeetingWindowDriver::RMeetingWindowDriver(RIMainWindowView *view, std::function<void()> leave,
                                           std::function<void()> end, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_leave(std::move(leave))
    , m_end(std::move(end))
{
    if (!m_view)
        return;
    // The lambdas capture this, so the connections are kept as scoped ones that disconnect when
    // the driver goes.
    m_connections.emplace_back(m_view->signal_leaveMeet.connect([this] {
        if (m_leave)
            m_leave();
    }));
    m_connections.emplace_back(m_view->signal_endMeet.connect([this] {
        if (m_end)
            m_end();
    }));
    // Cancelling the join on the joining page leaves the room being entered.
    m_connections.emplace_back(m_view->signal_cancelWaitToRoom.connect([this](bool &stop) {
        if (stop && m_leave)
            m_leave();
    }));
}

RMeetingWindowDriver::~RMeetingWindowDriver() = default;

void RMeetingWindowDriver::onEntering(const QString &roomId)
{
    if (!m_view)
        return;
    rtraceLog(2, "RMeetingWindowDriver: entering room {0}", roomId.toStdString());
    m_entering = true;
    m_view->resetData(false);
    // Room state 1: being joined (shows and centres a hidden window).
    m_view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    // In the user's language, as the joining page words it itself.
    m_view->updateshowLoadorMainWidget(
        QCoreApplication::translate("Zq::RDaveVOView::RTransitionWidget", "正在加入会议..."), true);
}

void RMeetingWindowDriver::onJoined(bool success, const QString &roomName, const QString &roomId)
{
    if (!m_view || !m_entering)
        return;
    m_entering = false;
    if (!success) {
        // A refused join takes the same way out as a leave, which hides the window and clears both
        // flags.
        onLeft();
        return;
    }
    m_inMeeting = true;
    // Name "Weekly review" and id "8001" give "Weekly review  8001"; an empty name gives "8001"
    // alone.
    const QString title = roomName.isEmpty() ? roomId : roomName + QStringLiteral("  ") + roomId;
    m_view->setScreenTilte(title);
    m_view->showTransitionPage(RIMainWindowView::ePage_Main, 2);
    m_view->showMainPage(std::string(), std::string(), false);
}

void RMeetingWindowDriver::onLeft()
{
    if (!m_view)
        return;
    m_entering = false;
    m_inMeeting = false;
    m_view->hideMainWidget(true);
    m_view->resetData(true);
    m_view->resetUi();
}
