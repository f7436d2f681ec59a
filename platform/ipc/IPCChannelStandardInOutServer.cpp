#include "platform/ipc/IPCChannelStandardInOutServer.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCListener.h"
#include "platform/ipc/StdInOutHelper.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <thread>
#include <unistd.h>

class IPCChannelStandardInOutServer::Reader
{
public:
    Reader()
    {
        int fds[2] = {-1, -1};
        if (::pipe2(fds, O_CLOEXEC) == 0) {
            m_wakeRead = fds[0];
            m_wakeWrite = fds[1];
        }
    }

    ~Reader()
    {
        stop();
        releaseLoop();
        for (int fd : {m_wakeRead, m_wakeWrite, m_input})
            if (fd >= 0)
                ::close(fd);
    }

    void setListener(IPCListener *listener)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_listener = listener;
    }

    void setInput(int fd)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_inputSource = fd;
    }

    bool start()
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_thread.joinable() || m_onLoop.load())
            return true;
        // A copy of the input of our own (close-on-exec), so that children
        // do not hold the host's pipe open.
        m_input = fcntl(m_inputSource, F_DUPFD_CLOEXEC, 3);
        if (m_input < 0 || m_wakeRead < 0) {
            rtraceLog(4, "IPCChannelStandardInOutServer: no standard input to read");
            return false;
        }
        // On a thread with an event loop the input is read there: a frame
        // then reaches the listener without a wake of another thread, and
        // its answer, written in place (StdInOutHelper), leaves on the same
        // thread, as an echo through cat would. A read takes only what the
        // loop found waiting, so it never blocks the thread. Without an
        // event loop a reader thread of its own waits for the input.
        if (QAbstractEventDispatcher::instance(QThread::currentThread())) {
            m_loop.attach();
            ZQ_RUN_ON(m_loop);
            m_notifier = std::make_unique<QSocketNotifier>(m_input, QSocketNotifier::Read);
            m_readerId.store(std::this_thread::get_id());
            m_onLoop.store(true);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
                ZQ_RUN_ON(m_loop);
                if (!readOnce(m_frames))
                    endOnLoop();
            });
            return true;
        }
        m_thread = std::thread([this] { run(); });
        return true;
    }

    // Wakes the reader and waits for it; no listener call after return.
    // From the listener itself (on the reader thread, which holds the lock
    // while it calls) it only raises the stop flag: the reader makes no
    // further call and ends after the current one.
    void stop()
    {
        if (std::this_thread::get_id() == m_readerId.load()) {
            m_stop.store(true);
            // Read on the loop: no further read, and none of the frames of
            // the read under way after this one (readOnce looks at m_stop).
            if (m_onLoop.load()) {
                ZQ_RUN_ON(m_loop);
                if (m_notifier)
                    m_notifier->setEnabled(false);
            }
            return;
        }
        std::thread thread;
        {
            Zq::RMutexLocker lock(m_mutex);
            m_listener = nullptr;
            thread = std::move(m_thread);
        }
        m_stop.store(true);
        if (m_wakeWrite >= 0) {
            const char byte = 1;
            while (::write(m_wakeWrite, &byte, 1) < 0 && errno == EINTR) {
            }
        }
        // Never the reader itself here: that call returned above.
        if (thread.joinable())
            thread.join();
    }

    // The input read on the loop is read no more, its notifier gone; on
    // the loop's thread (the owner's destructor), before the input closes.
    void releaseLoop()
    {
        // Once: the destructor's own call, on whichever thread lets the
        // reader go last, then finds nothing of the loop's left.
        if (!m_onLoop.exchange(false))
            return;
        ZQ_RUN_ON(m_loop);
        m_notifier.reset();
    }

    // The writer dropped the channel to the host: told as a failed write,
    // once, unless the channel was stopped. Any thread but the reader's
    // while it holds the lock (the writer's, or a sender's).
    void writerDropped()
    {
        if (m_dropTold.exchange(true))
            return;
        Zq::RMutexLocker lock(m_mutex);
        if (m_listener && !m_stop.load())
            m_listener->OnChannelError(kWriteFailed);
    }

    static constexpr int kWriteFailed = 6;

private:
    void run()
    {
        m_readerId.store(std::this_thread::get_id());
        IPCFrameReader frames;
        while (!m_stop.load()) {
            pollfd fds[2] = {{m_input, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
            const int ready = ::poll(fds, 2, -1);
            if (ready < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (fds[1].revents != 0 || m_stop.load())
                return; // stopped: the owner needs no closed event
            if (fds[0].revents == 0)
                continue;
            if (!readOnce(frames))
                break;
        }
        tellClosed();
    }

    // One read of what the input holds, its whole frames handed to the
    // listener; false at the end of the input (the host closed its end) or
    // on a failed read.
    bool readOnce(IPCFrameReader &frames)
    {
        char buffer[4096];
        const ssize_t n = ::read(m_input, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return true;
        if (n <= 0)
            return false;
        const int overflows = frames.overflows();
        const QStringList payloads = frames.feed(buffer, static_cast<std::size_t>(n));
        // Each dropped frame is counted once, in the read that decides it.
        if (const int dropped = frames.overflows() - overflows)
            rtraceLog(3, "IPCChannelStandardInOutServer: {0} frame(s) over {1} bytes dropped",
                      dropped, IPCFrameReader::kDefaultCap);
        Zq::RMutexLocker lock(m_mutex);
        for (const QString &payload : payloads) {
            if (m_listener && !m_stop.load())
                m_listener->OnMessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
        }
        return true;
    }

    void tellClosed()
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_listener && !m_stop.load())
            m_listener->OnChannelClosed();
    }

    // The end of the input, read on the loop: told once, and the input is
    // read no more (a pipe at its end stays readable).
    void endOnLoop() ZQ_REQUIRES(m_loop)
    {
        m_notifier->setEnabled(false);
        tellClosed();
    }

    // Held while the listener is called, so stop waits for a call under way.
    Zq::RMutex m_mutex;
    IPCListener *m_listener ZQ_GUARDED_BY(m_mutex) = nullptr;
    int m_inputSource ZQ_GUARDED_BY(m_mutex) = STDIN_FILENO;
    std::thread m_thread ZQ_GUARDED_BY(m_mutex);
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dropTold{false};
    // The reader thread, once it runs.
    std::atomic<std::thread::id> m_readerId{};
    // Read on the owner's event loop (m_onLoop, set once by start): the
    // notifier of the input and the frames read so far, the loop's thread's
    // alone.
    Zq::RThreadChecker m_loop;
    std::atomic<bool> m_onLoop{false};
    std::unique_ptr<QSocketNotifier> m_notifier ZQ_GUARDED_BY(m_loop);
    IPCFrameReader m_frames ZQ_GUARDED_BY(m_loop);
    // Written before the thread starts and closed after it ended.
    int m_input = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
};

IPCChannelStandardInOutServer::IPCChannelStandardInOutServer(QObject *parent)
    : QObject(parent)
    , m_reader(std::make_shared<Reader>())
{
    StdInOutHelper::setStdOutEnable(false);
}

IPCChannelStandardInOutServer::~IPCChannelStandardInOutServer()
{
    StdInOutHelper::setDropListener(nullptr);
    m_reader->stop();
    // Here, on the owner's thread, whichever thread lets the reader go last.
    m_reader->releaseLoop();
    // The last frames (a leave's answer before the program quits) reach a
    // host that reads; one that does not keeps the program no longer than
    // this.
    if (!StdInOutHelper::drain(2000))
        rtraceLog(3, "IPCChannelStandardInOutServer: frames the host did not take are lost");
}

void IPCChannelStandardInOutServer::setInputFd(int inputFd)
{
    m_reader->setInput(inputFd);
}

void IPCChannelStandardInOutServer::setListener(IPCListener *listener)
{
    IPCChannel::setListener(listener);
    m_reader->setListener(listener);
}

bool IPCChannelStandardInOutServer::Send(const IPCMessage &message)
{
    QByteArray bytes = IPCMessage::encodeMessage(message.message()).toUtf8();
    bytes.append('\n');
    return StdInOutHelper::writeFrame(bytes.constData(), bytes.size());
}

bool IPCChannelStandardInOutServer::Open(const QString &)
{
    // A host that stopped reading, or went, is told to the owner: nothing it
    // sends is heard any more.
    std::weak_ptr<Reader> reader = m_reader;
    StdInOutHelper::setDropListener([reader] {
        if (std::shared_ptr<Reader> r = reader.lock())
            r->writerDropped();
    });
    return m_reader->start();
}

void IPCChannelStandardInOutServer::Close()
{
    m_reader->stop();
}
