/*
 * Creates and owns the system information objects, all reading from the same proc root. Any number
 * of RSysInfoQt objects can exist, kept in a list, whereas the processor and process brokers are
 * single shared objects made on first request. One lock guards the list and both pointers.
 */
#include "programkit/qtbrokers/load/RSysInfoFactoryQt.h"

#include "programkit/qtbrokers/load/RAppProcessInfoWindows.h"
#include "programkit/qtbrokers/load/RProcessorInfoWindows.h"
#include "programkit/qtbrokers/load/RSysInfoQt.h"

#include <algorithm>

namespace Zq {

RSysInfoFactoryQt::RSysInfoFactoryQt(QString procRoot)
    : m_procRoot(std::move(procRoot))
{}

RSysInfoFactoryQt::~RSysInfoFactoryQt()
{
    RMutexLocker lock(m_lock);
    // These are released through the event loop, while the two shared brokers below are deleted at
    // once.
    for (RSysInfoQt *info : m_sysInfos)
        info->deleteLater();
    m_sysInfos.clear();
    delete m_processorInfo;
    m_processorInfo = nullptr;
    delete m_appProcessInfo;
    m_appProcessInfo = nullptr;
}

RSysInfoBroker *RSysInfoFactoryQt::createSysInfo(const std::string &instanceName)
{
    RMutexLocker lock(m_lock);
    auto *info = new RSysInfoQt(QString::fromStdString(instanceName), m_procRoot);
    m_sysInfos.push_back(info);
    return info;
}

bool RSysInfoFactoryQt::destroySysInfo(RSysInfoBroker *info)
{
    auto *own = dynamic_cast<RSysInfoQt *>(info);
    if (!own)
        return false;
    RMutexLocker lock(m_lock);
    const auto it = std::find(m_sysInfos.begin(), m_sysInfos.end(), own);
    // An object that isn't in this factory's list is left alone, yet the call still returns true.
    // False means null or another type.
    if (it != m_sysInfos.end()) {
        own->deleteLater();
        m_sysInfos.erase(it);
    }
    return true;
}

RProcessorInfoBroker *RSysInfoFactoryQt::createProcessorInfo()
{
    RMutexLocker lock(m_lock);
    // Callers share this object without a reference count, so one successful destroy ends it for
    // all of them. The next create makes a new one.
    if (!m_processorInfo)
        m_processorInfo = new RProcessorInfoWindows(m_procRoot);
    return m_processorInfo;
}

bool RSysInfoFactoryQt::destroyProcessorInfo(RProcessorInfoBroker *info)
{
    if (!info)
        return false;
    RMutexLocker lock(m_lock);
    // Compared as broker pointers, since the broker base can sit at a different address from the
    // start of the object.
    if (!m_processorInfo || static_cast<RProcessorInfoBroker *>(m_processorInfo) != info)
        return false;
    delete m_processorInfo;
    m_processorInfo = nullptr;
    return true;
}

RAppProcessInfoBroker *RSysInfoFactoryQt::createAppProcessInfo()
{
    RMutexLocker lock(m_lock);
    if (!m_appProcessInfo)
        m_appProcessInfo = new RAppProcessInfoWindows(m_procRoot);
    return m_appProcessInfo;
}

bool RSysInfoFactoryQt::destroyAppProcessInfo(RAppProcessInfoBroker *info)
{
    if (!info)
        return false;
    RMutexLocker lock(m_lock);
    // Only the current shared object is accepted, so any other pointer is refused without being
    // dereferenced.
    if (!m_appProcessInfo || static_cast<RAppProcessInfoBroker *>(m_appProcessInfo) != info)
        return false;
    delete m_appProcessInfo;
    m_appProcessInfo = nullptr;
    return true;
}

} // namespace Zq
