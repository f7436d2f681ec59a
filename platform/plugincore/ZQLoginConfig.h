#pragma once

#include "foundation/config/ZQIniConfig.h"

#include "cadrimo_export.h"

// The login configuration: an INI file of the per-user configuration folder
// ("LoginConfig.ini" in "config" for the main program).
class CADRIMO_EXPORT ZQLoginConfig : public ZQ::ZQIniConfig
{
    Q_OBJECT
public:
    ZQLoginConfig(const QString &fileName, const QString &folder, QObject *parent = nullptr);
    ~ZQLoginConfig() override;

    // The login module owns the keys of this file and writes them itself.
    void writeDefaultConfig() override;

    // The service's web address for its public pages (agreement, privacy
    // policy): "/User/customServerAddress" of this file, trimmed; empty when
    // it is not set.
    QString customServerAddress() const;
    // Keeps the address the user logged in to as that web address, so the
    // about box's links lead to the service in use.
    void setCustomServerAddress(const QString &address);
};
