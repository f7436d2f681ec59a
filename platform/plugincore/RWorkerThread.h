#pragma once

#include "cadrimo_export.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class RWorkerRunner;

// A worker object on a thread of its own that its owner never waits for.
// The owner (a window, on the GUI thread) hands work to the worker as queued
// calls and hears back through the worker's queued signals; the thread runs
// until the owner goes. Then the thread is asked to end once the job it runs
// has returned, and the thread and the worker are deleted after it has
// ended, while the owner is already gone: a long read of the address book no
// longer holds up a logout or the closing of a window.
class CADRIMO_EXPORT RWorkerThread
{
public:
    // Takes the worker, which must have no parent, and starts its thread.
    // `stop` is for a worker whose job runs until it is told (a poll loop),
    // which the thread's end alone would wait for for ever: it is called on
    // the owner's thread, as the owner goes and at endAll, before the thread
    // is asked to end, and must only tell the job to return (thread-safe,
    // no wait).
    explicit RWorkerThread(QObject *worker, std::function<void()> stop = {});
    // Stops the job, asks the thread to end and returns at once.
    ~RWorkerThread();
    RWorkerThread(const RWorkerThread &) = delete;
    RWorkerThread &operator=(const RWorkerThread &) = delete;

    // Runs `call` on the worker's thread after the calls handed in before.
    // A call handed in after endAll never runs.
    template <typename Call> void post(Call call)
    {
        QMetaObject::invokeMethod(m_worker, std::move(call), Qt::QueuedConnection);
    }

    // Ends every worker thread, of owners alive or gone, and waits for them.
    // For the program's end: what the workers read (the host's address book
    // and configuration) goes after this, and no job may be left running in
    // it.
    static void endAll();
    // How many worker threads exist (ended ones included until deleted).
    static int count();

private:
    QObject *const m_worker;
    RWorkerRunner *const m_runner;
};
