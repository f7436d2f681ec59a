#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/components/RRtcBusinessConfig.h"
#include "rtcshared_export.h"

#include <memory>
#include <string>

namespace Zq {

class RCriticalSectionWrapper;

namespace RRtc {

// Base of every business manager: reaches the master control, the cache and
// the user-interface callback through its configuration, and talks to the
// user interface by push (answered by an int) or by request (answered by a
// response). Holds no conference data of its own.
class RTCSHARED_EXPORT RRtcBusiness
{
public:
    explicit RRtcBusiness(RRtcBusinessConfig config);
    // A copy shares the source's lock.
    RRtcBusiness(const RRtcBusiness &other);
    RRtcBusiness &operator=(const RRtcBusiness &other);
    virtual ~RRtcBusiness();

    // The name the manager signs with.
    virtual std::string sign();
    virtual RRtcMasterControl *masterCtrl();

    // The master control's push_msg; -1 without master control or message.
    int push_msg_to_davevo(const slothjson::RMessage_t *msg);

protected:
    virtual void setDaveVoCallback(RDaveVOCallback *callback);
    virtual RRazUvodaCache *cache();
    virtual RDaveVOCallback *daveVoCallback();

    // The master control's handle_message_to_davevo; without master control
    // the 102 "unknow" reply with empty data.
    slothjson::RMessageResponse_t send_message_to_davevo(const slothjson::RMessage_t *msg);

    // The manager's lock, shared by its copies; the base never takes it. It
    // lives as long as the last copy.
    RCriticalSectionWrapper &lock() const { return *m_lock; }

private:
    std::shared_ptr<RCriticalSectionWrapper> m_lock;
    RRtcBusinessConfig m_config;
};

} // namespace RRtc
} // namespace Zq
