#include "platform/plugincore/RWorkerThread.h"

#include "platform/corelib/RMutex.h"

#include <QCoreApplication>
#include <QThread>

#include <set>
#include <vector>

namespace {

// Every runner alive, for endAll; runners are made and deleted on the GUI
// thread, but the count may be asked from anywhere.
Zq::RMutex g_runnersLock;
std::set<RWorkerRunner *> g_runners ZQ_GUARDED_BY(g_runnersLock);

} // namespace

// The thread of one worker. It owns the worker and deletes it with itself,
// after its thread has ended.
class RWorkerRunner : public QThread
{
public:
    RWorkerRunner(QObject *worker, std::function<void()> stop)
        : m_worker(worker)
        , m_stop(std::move(stop))
    {
        setObjectName(QStringLiteral("RWorkerThread ") + worker->metaObject()->className());
        {
            Zq::RMutexLocker lock(g_runnersLock);
            g_runners.insert(this);
        }
        // On the ending thread: whoever comes second of the owner's going
        // and the thread's end deletes the runner, exactly once.
        connect(
            this, &QThread::finished, this,
            [this] {
                Zq::RMutexLocker lock(m_lock);
                m_ended = true;
                if (m_orphan)
                    deleteLater();
            },
            Qt::DirectConnection);
        worker->moveToThread(this);
    }

    ~RWorkerRunner() override
    {
        // An ending thread is waited for by QThread itself: only its last
        // steps after the signal remain.
        wait();
        // Its thread has ended: nothing of it runs any more.
        delete m_worker;
        Zq::RMutexLocker lock(g_runnersLock);
        g_runners.erase(this);
    }

    // Tells a job that runs until told to return (GUI thread); the thread
    // then ends at its quit.
    void stopJob()
    {
        if (m_stop)
            m_stop();
    }

    bool isOrphan()
    {
        Zq::RMutexLocker lock(m_lock);
        return m_orphan;
    }

    // The owner went; true when the thread had ended before, so that the
    // owner deletes the runner itself.
    bool orphan()
    {
        Zq::RMutexLocker lock(m_lock);
        m_orphan = true;
        return m_ended;
    }

private:
    QObject *const m_worker;
    const std::function<void()> m_stop;
    Zq::RMutex m_lock;
    bool m_orphan ZQ_GUARDED_BY(m_lock) = false;
    bool m_ended ZQ_GUARDED_BY(m_lock) = false;
};

namespace {

// At the application's end no event loop deletes what ended after its
// owner: the threads are ended here and those runners deleted.
void endAtExit()
{
    RWorkerThread::endAll();
    std::vector<RWorkerRunner *> orphans;
    {
        Zq::RMutexLocker lock(g_runnersLock);
        orphans.assign(g_runners.begin(), g_runners.end());
    }
    for (RWorkerRunner *runner : orphans)
        if (runner->isOrphan())
            delete runner;
}

} // namespace

RWorkerThread::RWorkerThread(QObject *worker, std::function<void()> stop)
    : m_worker(worker)
    , m_runner(new RWorkerRunner(worker, std::move(stop)))
{
    static const bool atExit = [] {
        qAddPostRoutine(endAtExit);
        return true;
    }();
    Q_UNUSED(atExit)
    m_runner->start(QThread::InheritPriority);
}

RWorkerThread::~RWorkerThread()
{
    m_runner->stopJob();
    if (m_runner->orphan()) {
        delete m_runner;
        return;
    }
    m_runner->quit();
}

void RWorkerThread::endAll()
{
    std::vector<RWorkerRunner *> runners;
    {
        Zq::RMutexLocker lock(g_runnersLock);
        runners.assign(g_runners.begin(), g_runners.end());
    }
    // Runners are deleted on this (the GUI) thread only, so none goes while
    // this waits.
    for (RWorkerRunner *runner : runners) {
        runner->stopJob();
        runner->quit();
    }
    for (RWorkerRunner *runner : runners)
        runner->wait();
}

int RWorkerThread::count()
{
    Zq::RMutexLocker lock(g_runnersLock);
    return int(g_runners.size());
}
