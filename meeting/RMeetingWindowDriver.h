#pragma once

#include <QObject>
#include <QString>

#include <boost/signals2/connection.hpp>

#include <functional>
#include <string>
#include <vector>

class RIMainWindowView;

// Shows the meeting window through its view interface as the meeting moves:
// the joining page when a start or join is asked for, the main page when the
// engine confirms the room, and hidden and reset when the meeting is left,
// ended or refused. The window's leave and end choices go back to the
// engine. GUI thread only.
class RMeetingWindowDriver : public QObject
{
    Q_OBJECT
public:
    RMeetingWindowDriver(RIMainWindowView *view, std::function<void()> leave,
                         std::function<void()> end, QObject *parent = nullptr);
    ~RMeetingWindowDriver() override;

    bool inMeeting() const { return m_inMeeting; }

public Q_SLOTS:
    void onEntering(const QString &roomId);
    // The room's name and id are peer text: the window shows them plain.
    void onJoined(bool success, const QString &roomName, const QString &roomId);
    void onLeft();

private:
    RIMainWindowView *m_view = nullptr;
    std::function<void()> m_leave;
    std::function<void()> m_end;
    std::vector<boost::signals2::scoped_connection> m_connections;
    bool m_entering = false;
    bool m_inMeeting = false;
};
