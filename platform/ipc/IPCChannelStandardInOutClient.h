#pragma once

#include "platform/corelib/RThreadChecker.h"
#include "platform/ipc/IPCChannel.h"
#include "platform/ipc/IPCFrameReader.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "quenloripc_export.h"

// The codes the host's end reports through OnChannelError.
namespace IPCChannelError {
enum Code : int {
    FailedToStart = 1,  // a file at the path that does not run
    ProgramMissing = 2, // no file at the path
    Crashed = 3,
    TimedOut = 4,
    ReadError = 5,
    WriteError = 6,
    Unknown = 7,
    EndedUnasked = 8, // a normal exit that no Close asked for
};
} // namespace IPCChannelError

// The host's end: Open starts the program at the path (the host's own
// environment, the program's folder as working folder) and talks to its
// standard streams. Frames from its output are reassembled across reads; its
// error stream goes line by line into the trace log (masked). Send queues
// the frame with the process and returns at once: it never waits for the
// child.
//
// Threads: the channel and its process belong to the thread that made it
// (m_owner); every listener call comes from that thread's event loop. The
// destructor closes the child's input and hands the process to a thread of
// its own, which gives the child a while to leave and then ends it: the
// owner never waits for the child. An Open of the same program while such a
// child still runs starts it once the child has gone (the meeting program
// keeps one copy per user); any other program starts at once. The program's
// end waits for such children to be gone.
class QUENLORIPC_EXPORT IPCChannelStandardInOutClient : public QObject, public IPCChannel
{
    Q_OBJECT
public:
    explicit IPCChannelStandardInOutClient(QObject *parent = nullptr);
    ~IPCChannelStandardInOutClient() override;

    bool Send(const IPCMessage &message) override;
    bool Open(const QString &target) override;
    // Closes the child's standard input (which asks it to leave and quit);
    // its exit then reports OnChannelClosed.
    void Close() override;

    // Variables set in the child's environment on top of the host's own
    // (before Open).
    void setExtraEnvironment(const QProcessEnvironment &extra);

    // The child's process id, 0 when none runs.
    qint64 processId() const;
    // Ends the own child at once (by its process id, never by name).
    void kill();

private:
    void onReadyRead();
    void onReadyReadError();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onError(QProcess::ProcessError error);
    // Starts the program an Open left waiting for an earlier child's end.
    void startWaiting();

    Zq::RThreadChecker m_owner;
    QProcess *m_process ZQ_GUARDED_BY(m_owner) = nullptr;
    bool m_closing ZQ_GUARDED_BY(m_owner) = false;
    QString m_program ZQ_GUARDED_BY(m_owner);
    IPCFrameReader m_frames ZQ_GUARDED_BY(m_owner);
    QByteArray m_errorLine ZQ_GUARDED_BY(m_owner);
    QProcessEnvironment m_extraEnvironment ZQ_GUARDED_BY(m_owner);
    // An Open waiting for earlier children to end (see the destructor).
    bool m_startPending ZQ_GUARDED_BY(m_owner) = false;
    QMetaObject::Connection m_startWhenIdle;
};
