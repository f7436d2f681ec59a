#pragma once

#include "rtcbusiness/shared/components/RRtcBusiness.h"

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
    // Hands the received-streams query to the business and answers with an
    // envelope of the business's header and empty data when the business
    // took it (code 100); otherwise with the envelope's defaults, which the
    // pages ignore. "" for a request that is no envelope.
    std::string getRecvStreams(std::string request);

private:
    const Zq::RRtc::RRtcBusinessConfig m_config;
};
