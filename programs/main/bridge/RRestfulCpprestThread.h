#pragma once

#include <QObject>

#include <atomic>
#include <string>

class RAppRestfulMgrBusiness;

// The bridge's REST worker: lives on the bridge's worker thread and runs the
// REST jobs the dispatch hands it, one after the other, in the order they
// came. Handing a job over never waits for the one that runs.
class RRestfulCpprestThread : public QObject
{
    Q_OBJECT
public:
    explicit RRestfulCpprestThread(QObject *parent = nullptr);
    ~RRestfulCpprestThread() override;

    // Keeps only the first manager it is given; any thread.
    void setRestfulMgr(RAppRestfulMgrBusiness *manager);
    // Forgets the manager when it is the one in use (it is about to go).
    void clearRestfulMgr(RAppRestfulMgrBusiness *manager);
    // Queues a job (kind 3 user change, 4 conference update, 5 personal
    // information, 6 password reset) for the worker thread; any thread.
    void setJob(int kind, const std::string &request);

public Q_SLOTS:
    void slot_start();
    void slot_onThreadFinished();

private Q_SLOTS:
    void slot_runJob(int kind, std::string request);

private:
    std::atomic<RAppRestfulMgrBusiness *> m_manager{nullptr};
};
