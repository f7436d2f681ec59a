#pragma once

#include <QObject>
#include <QString>

class RIMainWindowView;

// Shows the meeting window through its view interface as the meeting moves:
// the joining page when a start or join is asked for, the main page when the
// engine confirms the room, and hidden and reset when the meeting is left,
// ended or refused. The window's own leave, end and cancel of a join are
// the main-screen presenter's. GUI thread only.
class RMeetingWindowDriver : public QObject
{
    Q_OBJECT
public:
    explicit RMeetingWindowDriver(RIMainWindowView *view, QObject *parent = nullptr);
    ~RMeetingWindowDriver() override;

    bool inMeeting() const { return m_inMeeting; }

public Q_SLOTS:
    void onEntering(const QString &roomId);
    // The room's name and id are peer text: the window shows them plain.
    void onJoined(bool success, const QString &roomName, const QString &roomId);
    void onLeft();
    // The host asked for the meeting on show: its window comes forward
    // (un-minimised, raised, active); a window the meeting's share hid
    // stays hidden. Once the window is in front, the program says so on its
    // error stream, which the host keeps in its log.
    void onForward(const QString &roomId);

private:
    void reportInFront(const QString &roomId);

    RIMainWindowView *m_view = nullptr;
    bool m_entering = false;
    bool m_inMeeting = false;
    // Waits for the window's activation after onForward.
    QMetaObject::Connection m_inFrontWatch;
};
