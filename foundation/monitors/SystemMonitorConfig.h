#pragma once

#include "platform/corelib/RMutex.h"

#include <QString>

namespace ZQ {

// Reads the CPU monitor's settings, one key per call, from the "SystemMonitorConfig" INI file
// in the user's settings area (below the organisation and application names and "config").
class SystemMonitorConfig
{
public:
    static SystemMonitorConfig *instance();
    // The integer under "<group>/<key>", or under `key` alone when group is empty; 0 when
    // missing or not a number.
    int value(const QString &group, const QString &key) const;

private:
    SystemMonitorConfig() = default;
    static Zq::RMutex mutex;
    static SystemMonitorConfig *pInstance ZQ_GUARDED_BY(mutex);
};

} // namespace ZQ
