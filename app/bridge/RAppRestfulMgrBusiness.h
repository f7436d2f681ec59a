#pragma once

#include "rtcbusiness/engine/RRtcBusiness.h"

#include <string>

class RAppProcess;

// Builds the four REST requests of the settings and meeting pages (user
// change, password reset, conference update, personal conference
// information), completes them from the cached login and runs them through
// the application business; the reply goes back to the plug-ins as a push.
// Runs on the bridge's REST worker thread.
class RAppRestfulMgrBusiness : public Zq::RRtc::RRtcBusiness
{
public:
    // bridge: where the business is reached and the replies are pushed.
    RAppRestfulMgrBusiness(Zq::RRtc::RRtcBusinessConfig config, RAppProcess *bridge);
    ~RAppRestfulMgrBusiness() override;

    std::string sign() override;

    // Each takes the request envelope's text and returns the reply's.
    std::string requestPersonalConfInfo(const std::string &request);
    std::string requestUpdateConference(const std::string &request);
    std::string requestResetPassword(const std::string &request);
    std::string requestModifyUser(const std::string &request);

private:
    enum class Kind { PersonalInfo, UpdateConference, ResetPassword, ModifyUser };
    std::string run(Kind kind, const std::string &request);

    const Zq::RRtc::RRtcBusinessConfig m_config;
    RAppProcess *const m_bridge;
};
