/*
 * Moves REST jobs onto the thread this object lives in: setJob posts a queued call, and
 * slot_runJob picks the manager's method from the job kind and the message header. The manager
 * pointer is an atomic shared by the threads; a job that runs while it is null is dropped.
 */
#include "programs/main/bridge/RRestfulCpprestThread.h"

#include "messages/RMessage_t.h"
#include "programs/main/bridge/RAppRestfulMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>

namespace RTopic = Zq::RRtc::RTopic;

RRestfulCpprestThread::RRestfulCpprestThread(QObject *parent)
    : QObject(parent)
{}

RRestfulCpprestThread::~RRestfulCpprestThread() = default;

void RRestfulCpprestThread::setRestfulMgr(RAppRestfulMgrBusiness *manager)
{
    RAppRestfulMgrBusiness *none = nullptr;
    m_manager.compare_exchange_strong(none, manager);
}

void RRestfulCpprestThread::clearRestfulMgr(RAppRestfulMgrBusiness *manager)
{
    // On a mismatch the stored pointer stays, so a manager that was never accepted can't remove
    // the one in use.
    m_manager.compare_exchange_strong(manager, nullptr);
}

void RRestfulCpprestThread::setJob(int kind, const std::string &request)
{
    QMetaObject::invokeMethod(this, "slot_runJob", Qt::QueuedConnection, Q_ARG(int, kind),
                              Q_ARG(std::string, request));
}

void RRestfulCpprestThread::slot_start()
{
    qDebug() << "RRestfulCpprestThread::slot_start() ================="
             << QThread::currentThreadId();
}

void RRestfulCpprestThread::slot_onThreadFinished()
{
    qDebug() << "threadid slot_onThreadFinished===============" << QThread::currentThreadId();
}

void RRestfulCpprestThread::slot_runJob(int kind, std::string request)
{
    RAppRestfulMgrBusiness *manager = m_manager.load();
    if (!manager)
        return;
    slothjson::RMessage_t msg;
    slothjson::load_from_string(request, msg);
    const bool personalInfo =
        msg.header.endpoint == RTopic::kRestfulsConferencesPersonalinfo && msg.header.action == 0;
    // Kinds 3 and 6 are decided by kind alone. Kind 4 needs action 1; with action 0 on the
    // personal-information endpoint it falls through to the last branch.
    if (kind == 3)
        manager->requestModifyUser(request);
    else if (kind == 6)
        manager->requestResetPassword(request);
    else if (kind == 4 && msg.header.action == 1)
        manager->requestUpdateConference(request);
    else if (kind != 0 && kind != 1 && personalInfo)
        manager->requestPersonalConfInfo(request);
}
