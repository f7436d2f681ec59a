#pragma once

#include "programs/main/bridge/RAppBusinessFacade.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <string>

// What the REST manager needs of the bridge that runs it: the business its requests go to and
// the push path its replies go back by. The bridge implements it, so the manager, below the
// bridge and its worker, never names the bridge itself. Both are called on the REST worker
// thread.
class RAppRestfulMgrHost
{
public:
    virtual ~RAppRestfulMgrHost() = default;
    // The business attached now, or null.
    virtual RAppBusinessFacade *restfulBusiness() const = 0;
    // One reply envelope (JSON text) for the plug-ins.
    virtual void pushRestfulReply(const std::string &reply) = 0;
};

// Builds the four REST requests of the settings and meeting pages (user
// change, password reset, conference update, personal conference
// information), completes them from the cached login and runs them through
// the application business; the reply goes back to the plug-ins as a push.
// Runs on the bridge's REST worker thread.
class RAppRestfulMgrBusiness : public Zq::RRtc::RRtcBusiness
{
public:
    // host: where the business is reached and the replies are pushed; may be null (the
    // requests then run against no business and their replies go nowhere).
    RAppRestfulMgrBusiness(Zq::RRtc::RRtcBusinessConfig config, RAppRestfulMgrHost *host);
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
    RAppRestfulMgrHost *const m_host;
};
