#include "platform/ipc/IPCChannelStandardInOutClient.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RSecretMask.h"
#include "platform/ipc/IPCListener.h"
#include "platform/ipc/StdInOutHelper.h"

#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>

namespace {

// The children that dropped channels still give time to leave, by program.
// A start of the same program waits for them: the meeting program keeps one
// copy per user, and a second copy started while the first still leaves
// would go at once. Any other program starts at once; the earlier child's
// end stays its reaper's. At the program's end they are waited for: a child
// that stays would outlive its host, and the next start of the host would
// find the user's meeting program still there.
class Reapers : public QObject
{
    Q_OBJECT
public:
    static Reapers &instance()
    {
        static Reapers *const reapers = new Reapers();
        return *reapers;
    }
    void begin(const QString &program)
    {
        Zq::RMutexLocker lock(m_mutex);
        ++m_running;
        ++m_byProgram[program];
        // Registered after the logger's own end, so it runs before it.
        static const bool waitsAtExit = std::atexit(&waitAtExit) == 0;
        (void)waitsAtExit;
    }
    // On the reaper's thread.
    void end(const QString &program)
    {
        bool idle = false;
        bool programIdle = false;
        {
            Zq::RMutexLocker lock(m_mutex);
            idle = --m_running == 0;
            const auto found = m_byProgram.find(program);
            if (found != m_byProgram.end() && --found->second <= 0) {
                m_byProgram.erase(found);
                programIdle = true;
            }
        }
        if (idle)
            m_idle.notify_all();
        if (programIdle)
            Q_EMIT signal_idle(program);
    }
    // Whether a child of the program still leaves.
    bool busy(const QString &program) const
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_byProgram.count(program) != 0;
    }

Q_SIGNALS:
    void signal_idle(const QString &program);

private:
    // Each reaper ends its child within its own bounds (a while to leave,
    // then the kill); the limit only keeps a stuck wait from holding the
    // end for ever.
    static void waitAtExit()
    {
        Reapers &self = instance();
        Zq::RUniqueLock lock(self.m_mutex);
        if (!lock.wait_for(self.m_idle, std::chrono::seconds(10),
                           [&self]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return self.m_running == 0; }))
            rtraceLog(3, "IPCChannelStandardInOutClient: a child still leaves at the end");
    }

    mutable Zq::RMutex m_mutex;
    int m_running ZQ_GUARDED_BY(m_mutex) = 0;
    std::map<QString, int> m_byProgram ZQ_GUARDED_BY(m_mutex);
    std::condition_variable m_idle;
};

// A program by its file, however the path names it.
QString programKey(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

IPCChannelStandardInOutClient::IPCChannelStandardInOutClient(QObject *parent)
    : QObject(parent)
{
    ZQ_RUN_ON(m_owner);
    // A child gone between two writes must not kill the host.
    StdInOutHelper::ignoreSigPipe();
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this,
            &IPCChannelStandardInOutClient::onReadyRead);
    connect(m_process, &QProcess::readyReadStandardError, this,
            &IPCChannelStandardInOutClient::onReadyReadError);
    connect(m_process, &QProcess::started, this, [this] {
        if (m_listener)
            m_listener->OnChannelConnected();
    });
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &IPCChannelStandardInOutClient::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &IPCChannelStandardInOutClient::onError);
}

IPCChannelStandardInOutClient::~IPCChannelStandardInOutClient()
{
    ZQ_RUN_ON(m_owner);
    if (m_process) {
        m_process->disconnect(this);
        // The child sees its input close and leaves; one that does not is
        // ended, as nobody will read it any more. The wait happens on a
        // thread of its own, never on the owner's (the GUI's).
        m_process->closeWriteChannel();
        if (m_process->state() == QProcess::NotRunning) {
            delete m_process;
        } else {
            QProcess *process = m_process;
            process->setParent(nullptr);
            const QString program = programKey(m_program);
            Reapers::instance().begin(program);
            QThread *reaper = QThread::create([process, program] {
                if (!process->waitForFinished(3000)) {
                    rtraceLog(3, "IPCChannelStandardInOutClient: pid {0} did not leave, ended",
                              process->processId());
                    process->kill();
                    process->waitForFinished(1000);
                }
                delete process;
                Reapers::instance().end(program);
            });
            process->moveToThread(reaper);
            QObject::connect(reaper, &QThread::finished, reaper, &QObject::deleteLater);
            reaper->start();
        }
        m_process = nullptr;
    }
}

bool IPCChannelStandardInOutClient::Open(const QString &target)
{
    ZQ_RUN_ON(m_owner);
    m_program = target;
    if (!m_process)
        return false;
    // The host's own environment (display, paths, trust settings) and the
    // program's folder as working folder.
    m_process->setWorkingDirectory(QFileInfo(target).absolutePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(m_extraEnvironment);
    m_process->setProcessEnvironment(environment);
    // Connected before the question, so that an end in between is heard.
    QObject::disconnect(m_startWhenIdle);
    m_startWhenIdle = connect(
        &Reapers::instance(), &Reapers::signal_idle, this,
        [this](const QString &program) {
            ZQ_RUN_ON(m_owner);
            if (program == programKey(m_program))
                startWaiting();
        },
        Qt::QueuedConnection);
    if (Reapers::instance().busy(programKey(target))) {
        rtraceLog(2, "IPCChannelStandardInOutClient: {0} starts once an earlier child has gone",
                  target.toStdString());
        m_startPending = true;
        return true;
    }
    QObject::disconnect(m_startWhenIdle);
    m_process->start(target, QStringList(), QIODevice::ReadWrite);
    return true;
}

void IPCChannelStandardInOutClient::startWaiting()
{
    ZQ_RUN_ON(m_owner);
    if (!m_startPending || Reapers::instance().busy(programKey(m_program)))
        return;
    m_startPending = false;
    QObject::disconnect(m_startWhenIdle);
    if (m_process)
        m_process->start(m_program, QStringList(), QIODevice::ReadWrite);
}

bool IPCChannelStandardInOutClient::Send(const IPCMessage &message)
{
    ZQ_RUN_ON(m_owner);
    if (!m_process || m_process->state() != QProcess::Running)
        return false;
    const QByteArray bytes = IPCMessage::encodeMessage(message.message()).toUtf8();
    return m_process->write(bytes) == bytes.size();
}

void IPCChannelStandardInOutClient::Close()
{
    ZQ_RUN_ON(m_owner);
    m_closing = true;
    if (m_process)
        m_process->closeWriteChannel();
}

void IPCChannelStandardInOutClient::setExtraEnvironment(const QProcessEnvironment &extra)
{
    ZQ_RUN_ON(m_owner);
    m_extraEnvironment = extra;
}

qint64 IPCChannelStandardInOutClient::processId() const
{
    ZQ_RUN_ON(m_owner);
    return m_process ? m_process->processId() : 0;
}

void IPCChannelStandardInOutClient::kill()
{
    ZQ_RUN_ON(m_owner);
    if (m_process && m_process->state() != QProcess::NotRunning)
        m_process->kill();
}

void IPCChannelStandardInOutClient::onReadyRead()
{
    ZQ_RUN_ON(m_owner);
    if (!m_process)
        return;
    const int overflows = m_frames.overflows();
    const QStringList payloads = m_frames.feed(m_process->readAllStandardOutput());
    // Each dropped frame is counted once, in the read that decides it.
    if (const int dropped = m_frames.overflows() - overflows)
        rtraceLog(3, "IPCChannelStandardInOutClient: {0} frame(s) over {1} bytes from {2} dropped",
                  dropped, IPCFrameReader::kDefaultCap, m_program.toStdString());
    for (const QString &payload : payloads) {
        if (m_listener)
            m_listener->OnMessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
    }
}

void IPCChannelStandardInOutClient::onReadyReadError()
{
    ZQ_RUN_ON(m_owner);
    if (!m_process)
        return;
    m_errorLine.append(m_process->readAllStandardError());
    const QString name = QFileInfo(m_program).fileName();
    for (;;) {
        const int end = m_errorLine.indexOf('\n');
        // A line without end is logged once it grows long.
        if (end < 0 && m_errorLine.size() < 4096)
            break;
        const int length = end < 0 ? m_errorLine.size() : end;
        const std::string line = m_errorLine.left(length).toStdString();
        m_errorLine.remove(0, end < 0 ? length : end + 1);
        if (!line.empty())
            rtraceLog(2, "{0}: {1}", name.toStdString(), Zq::RSecretMask::mask(line));
    }
}

void IPCChannelStandardInOutClient::onFinished(int exitCode, QProcess::ExitStatus status)
{
    ZQ_RUN_ON(m_owner);
    rtraceLog(2, "IPCChannelStandardInOutClient: {0} ended, code {1}, {2}", m_program.toStdString(),
              exitCode, status == QProcess::NormalExit ? "normal exit" : "crashed");
    onReadyRead();
    if (status == QProcess::NormalExit && m_listener) {
        if (m_closing)
            m_listener->OnChannelClosed();
        else
            m_listener->OnChannelError(IPCChannelError::EndedUnasked);
    }
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
}

void IPCChannelStandardInOutClient::onError(QProcess::ProcessError error)
{
    ZQ_RUN_ON(m_owner);
    IPCChannelError::Code code = IPCChannelError::Unknown;
    switch (error) {
    case QProcess::FailedToStart:
        code = QFileInfo::exists(m_program) ? IPCChannelError::FailedToStart
                                            : IPCChannelError::ProgramMissing;
        break;
    case QProcess::Crashed:
        code = IPCChannelError::Crashed;
        break;
    case QProcess::Timedout:
        code = IPCChannelError::TimedOut;
        break;
    case QProcess::ReadError:
        code = IPCChannelError::ReadError;
        break;
    case QProcess::WriteError:
        code = IPCChannelError::WriteError;
        break;
    default:
        break;
    }
    rtraceLog(3, "IPCChannelStandardInOutClient: {0}: error {1}", m_program.toStdString(), code);
    // What a crashed program wrote before it went (its last answer) is
    // taken before its end is told, as at a normal end.
    if (error == QProcess::Crashed)
        onReadyRead();
    if (m_listener)
        m_listener->OnChannelError(code);
    if (error == QProcess::FailedToStart && m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
}

#include "IPCChannelStandardInOutClient.moc"
