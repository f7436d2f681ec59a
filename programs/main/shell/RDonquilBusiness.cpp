/*
 * Makes the business facade, registers itself for its pushes, and passes requests and pushes
 * between it and one callback. When the facade could not be made, the object can still be called:
 * requests return an empty string and no push arrives.
 */
#include "programs/main/shell/RDonquilBusiness.h"

#include "brokers/RBrokerSetting.h"
#include "platform/corelib/RLog.h"

RDonquilBusiness::RDonquilBusiness()
    : m_facade(Zq::RAppBusiness::RRazUvoda::createInterface())
{
    if (!m_facade) {
        rtraceLog(4, "RDonquilBusiness: the application business could not be made");
        return;
    }
    m_facade->addMsgCallback(this);
    Zq::RBrokerSetting setting;
    // The setting takes the addresses of member brokers, which are still alive while the
    // destructor body destroys the facade.
    setting.appendBroker(&m_databases);
    setting.appendBroker(&m_sysInfo);
    m_facade->setSetting(setting);
}

RDonquilBusiness::~RDonquilBusiness()
{
    if (!m_facade)
        return;
    // No push may reach a callback that is going away.
    m_facade->removeMsgCallback(this);
    Zq::RAppBusiness::RRazUvoda::destoryInterface(m_facade);
}

std::string RDonquilBusiness::handleRMessage(const std::string &request)
{
    if (!m_facade)
        return std::string();
    return m_facade->handleRMessage(request);
}

void RDonquilBusiness::addMsgCallback(RAppBusinessMsgCallback *callback)
{
    Zq::RMutexLocker lock(m_callbackLock);
    // The first callback keeps the place: a second one is ignored until the first is removed.
    if (!m_callback)
        m_callback = callback;
}

void RDonquilBusiness::removeMsgCallback(RAppBusinessMsgCallback *callback)
{
    Zq::RMutexLocker lock(m_callbackLock);
    if (m_callback == callback)
        m_callback = nullptr;
}

int RDonquilBusiness::on_recv_push_msg(const std::string &json)
{
    Zq::RMutexLocker lock(m_callbackLock);
    return m_callback ? m_callback->recv_video_msg(json) : 0;
}
