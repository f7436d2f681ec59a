#pragma once

#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/plugincore/RQtProcess.h"
#include "programs/main/bridge/RAppBusinessFacade.h"
#include "programs/main/bridge/RAppRestfulMgrBusiness.h"
#include "programs/main/bridge/RDaveVoClientCallBackSimply.h"
#include "programs/main/bridge/RRestfulCpprestThread.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <map>
#include <string>

namespace Zq {
namespace RRtc {
class RRtcBusiness;
} // namespace RRtc
} // namespace Zq

class RAppConfigMgrBusiness;
class RDavevoBusiness;
class RAppSettingMgrBusiness;
class RAppMeetingMgrBusiness;

// The main program's message process: every plug-in sends its requests here
// (sendMessage) and hears every push through messageReceived. It forwards the
// requests the business answers, acknowledges a few device topics, and
// pushes every other request back to all plug-ins, so plug-ins reach each
// other through it. Pushes of the business and of the meeting client pass a
// topic filter first.
//
// The object lives on the GUI thread. Pushes from any thread are queued to
// it, filtered there and emitted there, in arrival order; the business table
// is guarded by its own lock, so managers may be registered from any thread.
class RAppProcess : public RQtProcess,
                    public RDaveVoClientCallBackSimply,
                    public RAppBusinessMsgCallback,
                    public RAppRestfulMgrHost
{
    Q_OBJECT
public:
    explicit RAppProcess(QObject *parent = nullptr);
    ~RAppProcess() override;

    // Stores the business and registers this bridge's push callback with it.
    // Replacing or clearing it takes the callback out of the old one and
    // waits for the REST jobs queued so far (they call the business), so its
    // owner may delete the old one afterwards, and the bridge may go while
    // the old one lives on. A bridge deleted while attached takes its
    // callback out itself: the business must outlive it or be cleared first.
    void setRazuvodaInterface(RAppBusinessFacade *face);
    RAppBusinessFacade *razuvodaInterface() const;
    // Who answers the join-result check (the shell); may stay unset.
    void setJoinStateSource(RAppJoinStateSource *source);

    // Registers a manager under its sign; a later one of the same sign
    // replaces the earlier (which stays alive: the table owns nothing).
    void addBusiness(Zq::RRtc::RRtcBusiness *business);
    // Takes the manager out of the table when it is the one registered under
    // its sign (its owner is about to delete it).
    void removeBusiness(Zq::RRtc::RRtcBusiness *business);
    // The manager registered under the sign, or null.
    Zq::RRtc::RRtcBusiness *business(const std::string &sign) const;
    // The registered managers of their classes, or null.
    RAppConfigMgrBusiness *configMgr() const;
    RDavevoBusiness *davevoBusiness() const;
    RAppSettingMgrBusiness *settingMgr() const;
    RAppRestfulMgrBusiness *restfulMgr() const;
    RAppMeetingMgrBusiness *meetingMgr() const;

    // Queues a REST job for the worker thread (started on the first job);
    // never waits for a job that runs.
    void restartRestfulThread(int kind, const std::string &request);

    QString sendMessage(const std::string &message) override;
    QString notifyMessage(const std::string *message) override;

    int recv_client_msg(const std::string &message) override;
    int recv_client_push_msg(slothjson::RMessage_t *message) override;
    int recv_video_msg(const std::string &message) override;

    // The REST manager's way up: the business attached now, and its replies through the push
    // path above.
    RAppBusinessFacade *restfulBusiness() const override;
    void pushRestfulReply(const std::string &reply) override;

    // The push filter: true when the envelope is to reach the plug-ins. Runs
    // on the GUI thread.
    bool remove(slothjson::RMessage_t *message);

Q_SIGNALS:
    // A push from any thread on its way to the GUI thread.
    void receive_msg(std::string message);
    void signal_tokenLeaveMeeting(const std::string &info = std::string(), bool bShowTip = false);

private Q_SLOTS:
    void slot_deliver(std::string message);

public:
    // Emits the text to the plug-ins: at once on the GUI thread, queued to
    // it (unfiltered) from any other. The managers' late answers come so.
    void push(const std::string &text);

private:
    std::string forward(const std::string &request);
    // Lets the REST jobs queued so far end; not on the worker thread.
    void waitForRestJobs();
    // decoded: whether the whole envelope decoded (else msg holds what was
    // read before the first bad field).
    QString dispatch(const std::string &request, const slothjson::RMessage_t &msg, bool decoded);

    // The REST worker thread and its worker; the thread runs until the
    // bridge goes.
    QThread m_restThread;
    RRestfulCpprestThread m_worker;
    mutable Zq::RMutex m_mutex;
    std::map<std::string, Zq::RRtc::RRtcBusiness *> m_business ZQ_GUARDED_BY(m_mutex);
    // Set once by the shell on the GUI thread before plug-ins send; read by
    // the dispatch from the callers' threads.
    std::atomic<RAppBusinessFacade *> m_face{nullptr};
    // The bridge's own thread (the GUI thread) sets and asks it.
    Zq::RThreadChecker m_guiThread;
    RAppJoinStateSource *m_joinState ZQ_GUARDED_BY(m_guiThread) = nullptr;
};
