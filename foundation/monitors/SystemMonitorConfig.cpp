/*
 * Looks up one integer at a time in an INI file in the user's settings area; SystemMonitor does
 * this once per setting while it is constructed.
 */
#include "foundation/monitors/SystemMonitorConfig.h"

#include "qtcore/helpers/RIniSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace ZQ {

Zq::RMutex SystemMonitorConfig::mutex;
SystemMonitorConfig *SystemMonitorConfig::pInstance = nullptr;

SystemMonitorConfig *SystemMonitorConfig::instance()
{
    // Held over both the test and the creation, so threads arriving together share one object.
    Zq::RMutexLocker guard(mutex);
    if (!pInstance)
        pInstance = new SystemMonitorConfig;
    return pInstance;
}

int SystemMonitorConfig::value(const QString &group, const QString &key) const
{
    // Folders are nested with '/', never joined with backslashes into one folder name.
    const QString organisation =
        QStringLiteral("%1/%2/%3")
            .arg(QCoreApplication::organizationName(), QCoreApplication::applicationName(),
                 QStringLiteral("config"));
    Wendrill::RIniSettings settings(QSettings::IniFormat, QSettings::UserScope, organisation,
                                    QStringLiteral("SystemMonitorConfig"));
    const QString path = group.isEmpty() ? key : QStringLiteral("%1/%2").arg(group, key);
    bool ok = false;
    // A missing key and text such as "abc" both leave ok false, so callers cannot tell them from a
    // stored 0.
    const int v = settings.value(path).toInt(&ok);
    return ok ? v : 0;
}

} // namespace ZQ
