#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

// The before-joining information the user interface stores before a join
// and reads back, whole or in its two parts.
//
// Threads: whoever delivers the message; the record lives in the cache.
class RTCSHARED_EXPORT RBeforeJoiningInfosProcess : public RRtcRoutedProcess
{
public:
    explicit RBeforeJoiningInfosProcess(RRtcMasterControl *ctrl);
    ~RBeforeJoiningInfosProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

    virtual slothjson::RMessageResponse_t getBeforeJoiningInfos(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t setBeforeJoiningInfos(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t setRestfulInfos(slothjson::RMessage_t *msg);
};

} // namespace Zq::RRtc
