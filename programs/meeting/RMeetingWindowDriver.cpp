#include "programs/meeting/RMeetingWindowDriver.h"

#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

RMeetingWindowDriver::RMeetingWindowDriver(RIMainWindowView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{}

RMeetingWindowDriver::~RMeetingWindowDriver()
{
    QObject::disconnect(m_inFrontWatch);
}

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
        onLeft();
        return;
    }
    m_inMeeting = true;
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

void RMeetingWindowDriver::onForward(const QString &roomId)
{
    if (!m_view)
        return;
    if (!m_inMeeting) {
        rtraceLog(2, "RMeetingWindowDriver: no meeting window on show to bring forward for {0}",
                  roomId.toStdString());
        return;
    }
    m_view->rActivateWindow();
    reportInFront(roomId);
}

void RMeetingWindowDriver::reportInFront(const QString &roomId)
{
    auto *window = dynamic_cast<QWidget *>(m_view);
    if (!window)
        return;
    QObject::disconnect(m_inFrontWatch);
    if (window->isHidden()) {
        rtraceLog(2,
                  "RMeetingWindowDriver: the window of meeting {0} stays hidden while the share "
                  "runs",
                  roomId.toStdString());
        return;
    }
    const QByteArray room = roomId.toUtf8();
    const auto inFront = [window] {
        return window->isVisible() && !window->isMinimized() && window->isActiveWindow();
    };
    const auto say = [room] { qInfo("meeting window: meeting %s in front", room.constData()); };
    if (inFront()) {
        say();
        return;
    }
    m_inFrontWatch =
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this, inFront, say] {
            if (!inFront())
                return;
            QObject::disconnect(m_inFrontWatch);
            say();
        });
}
