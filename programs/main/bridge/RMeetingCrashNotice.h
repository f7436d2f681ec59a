#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class RConfirmBox;

// The main program's notice that a meeting ended unexpectedly (its meeting
// program crashed, or ended by itself in the meeting): the user is told so
// in the program's language and offered to join the meeting again ("Join
// again" calls `rejoin`) or to close the notice. One notice at a time: a
// second end while it is on show names the latest meeting. GUI thread.
class RMeetingCrashNotice : public QObject
{
    Q_OBJECT
public:
    explicit RMeetingCrashNotice(std::function<void()> rejoin, QObject *parent = nullptr);
    ~RMeetingCrashNotice() override;

    void show(const QString &meetNumber);
    // Takes a notice on show away (its meeting is no longer the user's to
    // join again: the user logged out, or is in a meeting again).
    void withdraw();
    // The notice on show, if any.
    RConfirmBox *box() const;

private:
    std::function<void()> m_rejoin;
    QPointer<RConfirmBox> m_box;
};
