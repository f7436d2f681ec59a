#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RSandripDoamins_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq::RAppBusiness {

// The login manager of the application business: turns the user interface's
// password, SMS-code and directory-service logins into REST login requests
// on the long-running REST thread, forwards the version, configuration and
// code requests to the general REST thread, and turns their answers into
// pushes. It keeps the session's data (user options, domains, application
// state, company configuration) in the cache.
//
// Threads: the request operations run on the caller's thread, the result
// operations on the REST thread that ran the exchange. The push address of
// the latest login request is the only own state, under m_lock.
class RTCSHARED_EXPORT RRtcLoginMgrBusiness : public RRtc::RRtcBusiness
{
public:
    explicit RRtcLoginMgrBusiness(RRtc::RRtcBusinessConfig config);
    ~RRtcLoginMgrBusiness() override;
    RRtcLoginMgrBusiness(const RRtcLoginMgrBusiness &) = delete;
    RRtcLoginMgrBusiness &operator=(const RRtcLoginMgrBusiness &) = delete;

    std::string sign() override;

    // ---- logins and forwarding (caller's thread) ----
    slothjson::RMessageResponse_t loginIn(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t SMSloginIn(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t ADloginIn(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t checkVersion(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getCheckCode(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateConfig(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t checkCertCode(const slothjson::RMessage_t *msg);
    // The server address typed at login ({"value": address}): its version
    // check is queued on the long-running thread, ahead of the login that
    // follows, so the login goes to the checked server.
    void checkServerAddress(const slothjson::RMessage_t *msg);

    // ---- results (REST thread) ----
    void updateLoginIn(const slothjson::RMessageResponse_t &response);
    void updateSMSLoginIn(const slothjson::RMessageResponse_t &response);
    void updateADLoginIn(const slothjson::RMessageResponse_t &response);
    void updateVersion(const slothjson::RMessageResponse_t &response);
    void updateCertCode(const slothjson::RMessageResponse_t &response);
    void updateConfigFinished(const slothjson::RMessageResponse_t &response);
    void updateCheckCode(const slothjson::RMessageResponse_t &response);
    void updateCompanyConfig(const slothjson::RMessageResponse_t &response);
    void updateCompanyConfigV3(const slothjson::RMessageResponse_t &response);
    // The service's word on a token handed over by the home page.
    void updateHomePageToken(const slothjson::RMessageResponse_t &response);

    // ---- session data ----
    slothjson::RMessageResponse_t getUserOptions(const slothjson::RMessage_t *msg);
    virtual bool updateUserOptions(const std::string &json);
    bool deleteUserOptions(const std::string &json);
    std::string getDomain();
    std::string getServerAddress();
    void ConnectWs();
    void ConnectWs(const std::string &json);
    void disConnectWs();
    slothjson::RMessageResponse_t getAppState(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateAppState(const slothjson::RMessage_t *msg);
    void cleancatcheterminal();
    void cleancatcheClientCompanyConfig();
    void getClientCompanyConfig();
    void getClientCompanyConfigV3();
    slothjson::RMessageResponse_t updateAppLinkJoinMeeting(const slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateAppLoginHomePageToken(const slothjson::RMessage_t *msg);
    static bool is_equal(const slothjson::RSandripDoamins_t &a,
                         const slothjson::RSandripDoamins_t &b);

    // The push address of the latest login request.
    std::string wsserver() const;

private:
    enum class LoginKind { Password, Sms, Directory };
    slothjson::RMessageResponse_t login(const slothjson::RMessage_t *msg, LoginKind kind);
    slothjson::RMessageResponse_t forward(const slothjson::RMessage_t *msg);
    void pushLoginResult(const slothjson::RMessageResponse_t &response);
    void pushAnswer(const slothjson::RMessageResponse_t &response);
    bool loginOptionsHaveDbus();

    mutable RMutex m_lock;
    std::string m_wsserver ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RAppBusiness
