#pragma once

#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "platform/ipc/IPCMessage.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <utility>

class DaveVODialog;
class IPCChannelQt;
class ZQPaasEngine;

// The meeting program's manager: turns every request frame from the host
// into one meeting-engine call, and every engine report into one frame to
// the host. When the host closes the program's input (or goes away), or
// the channel's writer drops the channel to a host that stopped reading, it
// leaves the meeting and ends the program.
//
// The engine's set-up ("initialize") asks the service before it ends: it
// runs without holding the GUI thread, and every request that arrives
// meanwhile waits for it and then runs in the order it came.
//
// Threads: lives on the GUI thread; the channel's reader hands it frames
// through queued signals.
class MainManager : public QObject, public ZQPaasEngineCallBack
{
    Q_OBJECT
public:
    static MainManager *instance(QObject *parent);
    // Tests: a manager over an engine of their own, not the process's.
    MainManager(QObject *parent, ZQPaasEngine *engine);
    ~MainManager() override;

    // Opens the server end once (later calls do nothing more); shows the
    // test dialog first when "/ipc/ipctestdlg" says so.
    void start();
    void showTestDialog();
    DaveVODialog *testDialog() const { return m_testDialog.get(); }
    // Tests: a channel of their own in place of the standard streams.
    void setChannel(IPCChannelQt *channel);

    static int encodeTypeFromSettings();
    // The code of a start or join refused because another meeting runs (the
    // library's own for an entry while it is not idle).
    static constexpr int kInAnotherMeetingCode = 4;

    void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &room) override;
    void leaveMeetingCallback(zqpaas::RResult result) override;
    void endMeetingCallback(zqpaas::RResult result) override;
    void showInviteWgtCallback(std::string text) override;
    void pushServerRecvMsgCallback(const std::string &message) override;
    void pushServerIsConnectedCallback(bool connected) override;
    void cancelAppQuitConferenceCallback() override;
    void joinMeetingWaitingCallback(bool waiting) override;

public Q_SLOTS:
    bool onMessageReceived(const IPCMessage &message);
    bool parseMessage(const QString &message);

Q_SIGNALS:
    void signal_SendMessage(QString message);
    // The host closed the program's input, or stopped reading its output.
    void signal_HostGone();
    // The meeting's course, for the meeting window: a start or join asked
    // for, the engine's answer, and the meeting left or ended.
    void signal_meetingEntering(QString roomId);
    void signal_meetingJoined(bool success, QString roomName, QString roomId);
    void signal_meetingLeft();
    // The host asked again for the meeting that runs (its "Return to
    // Meeting"), or for another one while it runs: the meeting's window
    // comes forward.
    void signal_meetingForward(QString roomId);

private:
    void send(const QString &payload);
    // Each block to and from the host, into the test dialog when it is open.
    void echoToTestDialog(bool received, const QString &block);
    void onChannelClosed();
    // A channel error; the writer's drop (a failed write) ends the program.
    void onChannelError(int code);
    void leaveAndQuit();
    static constexpr int kChannelWriteFailed = 6;
    // Hands one request to the engine.
    void dispatch(const QString &type, const QJsonObject &content);
    // The engine's set-up ended: the requests held back for it run.
    void onInitialized(bool initialized);
    // A start or join asked while a meeting runs: the window of that meeting
    // comes forward and the service hears nothing; true when it was such a
    // request.
    bool answeredByTheRunningMeeting(const QString &type, const QString &roomId);

    IPCChannelQt *m_channel = nullptr;
    std::unique_ptr<DaveVODialog> m_testDialog;
    ZQPaasEngine *m_engine = nullptr;
    bool m_ownEngine = false;
    // An "initialize" under way, and the requests that came after it.
    bool m_initializing = false;
    std::deque<std::pair<QString, QJsonObject>> m_heldBack;
    // The room of the meeting that runs (the engine's join answer), empty
    // while none does.
    QString m_runningRoom;
    // The number of the last room handed to the engine to enter: the
    // running room when the join answer names none.
    QString m_enteringRoom;
    // The end asked for once.
    bool m_quitting = false;
};
