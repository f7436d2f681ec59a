#pragma once

#include "cadrimo_export.h"
#include "platform/corelib/RThreadChecker.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class IPCChannelQt;
class IPCMessage;
class QTimer;

// The meeting client's line to the meeting program: starts the program on
// the first request (and again after it ended), sends frames once it runs,
// and hands every reply to the sink. A start that fails, or a program that
// ends, is reported through onEnded with the channel's code; a join that no
// reply answers within the time-out through onJoinTimedOut.
//
// Threads: lives on the GUI thread (m_gui); the meeting client posts to it
// and every sink call comes from it.
class CADRIMO_EXPORT RDaveVOClientChannel : public QObject
{
    Q_OBJECT
public:
    struct Sink
    {
        std::function<void(const QString &type, const QJsonObject &content)> onReply;
        std::function<void(int code)> onEnded;
        std::function<void()> onJoinTimedOut;
    };

    RDaveVOClientChannel(const QString &program, Sink sink);
    ~RDaveVOClientChannel() override;

    void setProgram(const QString &program);
    // Sends the set-up frames when they differ from the last ones sent to
    // the running program, then the request; starts the program first when
    // none runs. A join also starts the join timer.
    void send(const QStringList &setUp, const QString &payload, bool join);
    // Sends a request only to a running program (a leave needs no program).
    void sendIfRunning(const QString &payload);
    void setJoinTimeout(int milliseconds);
    // Asks the program to quit and closes its input; the channel ends it by
    // its own process id if it does not go.
    void quit();
    qint64 processId() const;

private:
    void start();
    void flush();
    void onMessage(const IPCMessage &message);
    void onError(int code);
    void onClosed();
    void drop();

    Zq::RThreadChecker m_gui;
    QString m_program ZQ_GUARDED_BY(m_gui);
    Sink m_sink ZQ_GUARDED_BY(m_gui);
    IPCChannelQt *m_channel ZQ_GUARDED_BY(m_gui) = nullptr;
    bool m_running ZQ_GUARDED_BY(m_gui) = false;
    QStringList m_pending ZQ_GUARDED_BY(m_gui);
    QStringList m_setUpSent ZQ_GUARDED_BY(m_gui);
    QTimer *m_joinTimer ZQ_GUARDED_BY(m_gui) = nullptr;
    // Joins sent and not yet answered: the timer runs while there are any.
    int m_joinsWaiting ZQ_GUARDED_BY(m_gui) = 0;
};
