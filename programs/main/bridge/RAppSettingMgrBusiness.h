#pragma once

#include "rtcbusiness/enginebridge/RRtcBusiness.h"

#include <string>

// Answers the settings pages' questions about the logged-in account and the
// servers from the business's REST cache; every answer is "" while there is
// no cache.
class RAppSettingMgrBusiness : public Zq::RRtc::RRtcBusiness
{
public:
    explicit RAppSettingMgrBusiness(Zq::RRtc::RRtcBusinessConfig config);
    ~RAppSettingMgrBusiness() override;

    std::string sign() override;

    std::string getDomainInfo();
    // The cached login answer without its password and token: the settings
    // pages show the account, they never need its secrets.
    std::string getGeneralSetJoinInfo();
    std::string getPersonalInfo();
    std::string getServerInfo();

private:
    const Zq::RRtc::RRtcBusinessConfig m_config;
};
