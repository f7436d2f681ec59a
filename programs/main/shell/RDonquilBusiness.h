#pragma once

#include "appmanagers/managers/RRazUvoda.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "programkit/qtbrokers/load/RSysInfoFactoryQt.h"
#include "programs/main/bridge/RAppBusinessFacade.h"

#include <string>

// The main program's application business: the business library's facade,
// made with the program's own database and system-information brokers,
// behind the interface the bridge talks to. Requests go in on the caller's
// thread; the business's pushes come out on the thread that made them and
// are handed to the bridge's callback, which queues them for the GUI thread.
class RDonquilBusiness final : public RAppBusinessFacade,
                               private Zq::RAppBusiness::RRazUvodaMsgCallback
{
public:
    RDonquilBusiness();
    ~RDonquilBusiness() override;
    RDonquilBusiness(const RDonquilBusiness &) = delete;
    RDonquilBusiness &operator=(const RDonquilBusiness &) = delete;

    std::string handleRMessage(const std::string &request) override;
    void addMsgCallback(RAppBusinessMsgCallback *callback) override;
    void removeMsgCallback(RAppBusinessMsgCallback *callback) override;

    // The library's facade, for the parts of the program that need more of
    // it than requests and pushes.
    Zq::RAppBusiness::RRazuvodaInterface *facade() const { return m_facade; }

private:
    int on_recv_push_msg(const std::string &json) override;

    // Lives as long as the facade that reads and writes through it.
    Zq::RDataBaseFactoryQt m_databases;
    Zq::RSysInfoFactoryQt m_sysInfo;
    Zq::RAppBusiness::RRazuvodaInterface *const m_facade;
    // Held while a push is handed to the callback, so that taking the
    // callback out waits for a delivery to it under way.
    Zq::RMutex m_callbackLock;
    RAppBusinessMsgCallback *m_callback ZQ_GUARDED_BY(m_callbackLock) = nullptr;
};
