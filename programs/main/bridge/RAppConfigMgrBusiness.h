#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <QString>

#include <string>

// Keeps the general settings page's close-to-tray choice in config/davevo.ini
// ("/generalsetting/closeToTray") and answers its read and write requests.
class RAppConfigMgrBusiness : public Zq::RRtc::RRtcBusiness
{
public:
    // iniFile: empty means config/davevo.ini in the program folder.
    explicit RAppConfigMgrBusiness(Zq::RRtc::RRtcBusinessConfig config,
                                   const QString &iniFile = QString());
    ~RAppConfigMgrBusiness() override;

    std::string sign() override;
    virtual void loadConfig();
    virtual void saveConfig();

    // The request's header with {"value": closeToTray}; "" for a request
    // that does not decode.
    std::string getCloseState(const std::string &request);
    // Stores the flag the request carries; answers the request text.
    std::string setCloseState(const std::string &request);

    bool closeToTray() const;

private:
    const QString m_iniFile;
    // Asked from whichever thread a plug-in sends on.
    mutable Zq::RMutex m_mutex;
    bool m_closeToTray ZQ_GUARDED_BY(m_mutex) = true;
};
