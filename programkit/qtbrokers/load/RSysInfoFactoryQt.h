#pragma once

#include "brokers/RSysInfoBrokerFactory.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QString>

#include <vector>

namespace Zq {

class RAppProcessInfoWindows;
class RProcessorInfoWindows;
class RSysInfoQt;

// The system-information broker factory: a new RSysInfoQt per request, and one shared
// processor-load and one shared process-load broker. Every operation holds the one lock.
class QUENLORBROKERS_EXPORT RSysInfoFactoryQt : public RSysInfoBrokerFactory
{
public:
    explicit RSysInfoFactoryQt(QString procRoot = QStringLiteral("/proc"));
    ~RSysInfoFactoryQt() override ZQ_EXCLUDES(m_lock);

    RSysInfoBroker *createSysInfo(const std::string &instanceName) override ZQ_EXCLUDES(m_lock);
    // False for null and for a broker of another kind; a broker of this factory is deleted in
    // its thread's event loop, one of another factory is left alone (true).
    bool destroySysInfo(RSysInfoBroker *info) override ZQ_EXCLUDES(m_lock);
    RProcessorInfoBroker *createProcessorInfo() override ZQ_EXCLUDES(m_lock);
    // Releases the shared broker only when `info` is that broker; any other pointer gives
    // false and leaves the shared one alone.
    bool destroyProcessorInfo(RProcessorInfoBroker *info) override ZQ_EXCLUDES(m_lock);
    RAppProcessInfoBroker *createAppProcessInfo() override ZQ_EXCLUDES(m_lock);
    bool destroyAppProcessInfo(RAppProcessInfoBroker *info) override ZQ_EXCLUDES(m_lock);

private:
    const QString m_procRoot;
    RMutex m_lock;
    std::vector<RSysInfoQt *> m_sysInfos ZQ_GUARDED_BY(m_lock);
    RProcessorInfoWindows *m_processorInfo ZQ_GUARDED_BY(m_lock) = nullptr;
    RAppProcessInfoWindows *m_appProcessInfo ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace Zq
