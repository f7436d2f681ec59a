#pragma once

#include "rtcshared_export.h"

#include "messages/RApp_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <list>
#include <string>

namespace Zq::RRtc {

// The options of each application id: login, invitation, FTP, meeting and
// local-screen options and the screen threshold. The login options'
// client secret is kept sealed with the user's data protection and never
// leaves the table in a JSON text: only `selectLoginClientSecret` opens it.
class RTCSHARED_EXPORT RAppOptionsTable
{
public:
    RAppOptionsTable();
    virtual ~RAppOptionsTable();
    RAppOptionsTable(const RAppOptionsTable &) = delete;
    RAppOptionsTable &operator=(const RAppOptionsTable &) = delete;

    virtual std::string sign() const;

    void setAppOptions(const slothjson::RApp_t &app);
    void setLoginOptions(const slothjson::RApp_t &app);
    void setInviteOptions(const slothjson::RApp_t &app);
    void setFtpOptions(const slothjson::RApp_t &app);
    void setMeetOptions(const slothjson::RApp_t &app);
    void setLocalScreenOptions(const slothjson::RApp_t &app);
    void setScreenThreshold(const slothjson::RApp_t &app);

    std::string selectAppOptionsStr(int appId) const;
    std::string selectLoginOptionsStr(int appId) const;
    std::string selectInviteOptionsStr(int appId) const;
    std::string selectFtpOptionsStr(int appId) const;
    std::string selectMeetOptionsStr(int appId) const;
    std::string selectScreenThresholdStr(int appId) const;
    slothjson::RLocalScreenOptions_t selectLocalScreenOptions(int appId) const;
    // The clear client secret of the application's login options, for the
    // component that signs in with it; empty when none is stored.
    std::string selectLoginClientSecret(int appId) const;

    void clear();

private:
    slothjson::RApp_t *find(int appId) ZQ_REQUIRES(m_lock);
    const slothjson::RApp_t *find(int appId) const ZQ_REQUIRES(m_lock);
    // The record as stored: the client secret sealed.
    static slothjson::RApp_t sealed(const slothjson::RApp_t &app);
    template <typename Apply> void setPart(const slothjson::RApp_t &app, Apply apply);

    mutable Zq::RRecursiveMutex m_lock;
    std::list<slothjson::RApp_t> m_apps ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
